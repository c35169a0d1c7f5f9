#pragma once

#include "PasoExportacion.h"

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
};

} // namespace Consolidador
