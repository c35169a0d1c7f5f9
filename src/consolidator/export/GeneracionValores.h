#pragma once

#include "PasoExportacion.h"
#include "Recordset.h"

#include <QDate>

namespace Consolidador {

// The export of the values of a range of value codes whose date lies between two dates, both
// ends included; a blank upper date sets no upper bound. Values carry no stamp.
struct GeneracionValores
{
    QString desde;
    QString hasta;
    QDate desdeFecha;
    QDate hastaFecha;

    static QStringList Tablas();
    QList<TablaExportada> Copias() const;

    // A value's progress labels, in the export as in the import: its code, its branch " - " its
    // number, its date "DD/MM/YYYY".
    template <class Paso> static void Etiquetas(Paso &paso)
    {
        paso.etiqueta0 = [](const Recordset &r) -> QString {
            return r.Texto(QStringLiteral("CODVALOR")).trimmed();
        };
        paso.etiqueta1 = [](const Recordset &r) -> QString {
            return r.Texto(QStringLiteral("SUCVALOR")).trimmed() + QStringLiteral(" - ") +
                   r.Texto(QStringLiteral("NROVALOR")).trimmed();
        };
        paso.etiqueta2 = [](const Recordset &r) -> QString {
            return r.Fields(QStringLiteral("FECHA"))
                .toDate()
                .toString(QStringLiteral("dd/MM/yyyy"));
        };
    }
};

} // namespace Consolidador
