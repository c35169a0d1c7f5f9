#pragma once

#include "PasoExportacion.h"

#include <QString>

namespace Consolidador {

// The article export: ARTICULO, then DEPOSITOS, of the articles from `desde` to `hasta` (a
// blank bound is no bound; a typed upper one takes in every code that begins with it).
struct GeneracionArticulos
{
    static QStringList Tablas();
    static QList<TablaExportada> Copias(const QString &desde, const QString &hasta);
    // The upper bound as the range compares it: padded with "z" to the article code's length.
    static QString Tope(const QString &hasta);
};

} // namespace Consolidador
