#pragma once

#include <QString>

#include <functional>

class BrowseGrid;
class QKeyEvent;
class QMenu;

// What the funds windows read of a browse grid's rows.
namespace FilasGrilla {

// The field of a row, trimmed; empty when the grid shows no such row or field.
QString Campo(const BrowseGrid &grilla, int fila, const QString &campo);
// The same on the current row.
QString CampoActual(const BrowseGrid &grilla, const QString &campo);

// The keys of a list grid, given to the window's action by its letter: Enter modifies the
// current row ("M", or starts a new one, "N", on an empty row), Insert starts a new one, Delete
// deletes ("E"), a letter or digit finds the next row. True when the key was one of them.
bool TeclaDeLista(const QKeyEvent &tecla, BrowseGrid &grilla, bool hayFila,
                  const std::function<void(const QString &)> &procesar);

// The main window's shared list menu over the grid: its items past "Nuevo" enabled only with a
// current row, then what the window changes in it; the option chosen ("N", "E", "M", "C", "I",
// or the number of an item the window added), empty when none.
QString OpcionDelMenuDeLista(bool hayFila, const std::function<void(QMenu &)> &ajusto);

} // namespace FilasGrilla
