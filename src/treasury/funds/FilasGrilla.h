#pragma once

#include <QString>

class BrowseGrid;

// What the funds windows read of a browse grid's rows.
namespace FilasGrilla {

// The field of a row, trimmed; empty when the grid shows no such row or field.
QString Campo(const BrowseGrid &grilla, int fila, const QString &campo);
// The same on the current row.
QString CampoActual(const BrowseGrid &grilla, const QString &campo);

} // namespace FilasGrilla
