#pragma once

#include "PasoExportacion.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace Consolidador {

// The stock movement export: the goods vouchers of a date range and a movement-code range that
// move stock, each copied whole into the intermediate database (header, items, their serial
// numbers with the serial-number master rows and the articles they name) and then stamped as
// transferred in the company. What is taken follows the house type: a branch ("S") every stock
// voucher of the codes, the central house ("C") only transfers, and of them only the items of
// the receiving deposit. Each voucher is written into the file in one transaction of the file
// and stamped in one of the company, committed once its rows are in the file, so an
// interrupted run leaves whole vouchers, each stamped only when it was copied.
class GeneracionMovStock final
{
public:
    struct Seleccion
    {
        QString tipoCasa;
        QDate desde;
        QDate hasta;
        QString codigoDesde;
        QString codigoHasta;
        // The receiving deposit of a central house.
        QString deposito;
        // The transfer condition: "S" not transferred, "T" transferred, "A" both.
        QString condicion = QStringLiteral("S");
    };

    // The movement codes the house type offers, each the code, ";" and its name, in code order:
    // a central house only transfers, a branch every stock code, any other house none.
    static QStringList Codigos(const QString &tipoCasa);

    PasoExportacion::Fin Corro(PasoExportacion &paso, const Seleccion &seleccion);

    // Vouchers copied in the last run.
    int Copiados() const { return m_copiados; }

private:
    bool CopioComprobante(PasoExportacion &paso, const Seleccion &s, Recordset &cabeza,
                          bool soloDeposito);

    int m_copiados = 0;
};

} // namespace Consolidador
