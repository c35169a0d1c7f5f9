#pragma once

#include "PasoExportacion.h"

#include <QDate>
#include <QString>

namespace Consolidador {

// The supplier current-account export: first the ledger rows of an accounting-date range, then
// the vouchers with their rates, perceptions and expense allocations, of one branch when one is
// given. Each row or voucher is copied whole into the file and then stamped in the company; one
// of another branch is neither copied nor stamped. The vouchers are not read after a cancelled
// ledger phase.
class GeneracionCuentaProveedor final
{
public:
    struct Seleccion
    {
        QDate desde;
        QDate hasta;
        QString sucursal; // completed to 4 digits; blank for every branch
        QString condicion = QStringLiteral("S");
    };

    static const QStringList &Tablas();
    PasoExportacion::Fin Corro(PasoExportacion &paso, const Seleccion &seleccion);

    int Filas() const { return m_filas; }
    int Copiados() const { return m_comprobantes; }

private:
    bool Libro(PasoExportacion &paso, const Seleccion &s, const QString &sucursal);
    bool Comprobantes(PasoExportacion &paso, const Seleccion &s, const QString &sucursal);

    int m_filas = 0;
    int m_comprobantes = 0;
};

} // namespace Consolidador
