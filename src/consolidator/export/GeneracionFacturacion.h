#pragma once

#include "GeneracionCuenta.h"

namespace Consolidador {

// The daily sales export: the goods vouchers of the sales kinds issued between two dates, each
// header with its items and, where the company keeps serial numbers per item, the items' serial
// numbers and the masters of those serials; each header stamped once it is in the file. A code
// the company lacks, another kind, a delivery note without a customer and, when the file's rows
// are kept, a voucher the file already holds are skipped and not stamped. With `cuenta`, the
// customer current-account export of the same dates and choice follows, with its own branch.
struct GeneracionFacturacion
{
    QDate desde;
    QDate hasta;
    QString condicion = QStringLiteral("S");
    bool cuenta = true;
    QString sucursal;

    QStringList Tablas() const;
    QList<TablaExportada> Copias() const;
    // Whether the voucher code is of a sales kind a voucher of `cliente` is sent with.
    static bool Enviado(const QString &codigo, const QString &cliente);
    // Whether a voucher of the kind and customer travels: the sales kinds, a delivery note
    // only with a customer.
    static bool Viaja(const QString &tipo, const QString &cliente);

private:
    GeneracionCuenta Cuenta() const;
};

} // namespace Consolidador
