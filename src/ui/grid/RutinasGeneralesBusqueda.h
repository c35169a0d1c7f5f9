#pragma once

#include <QChar>

#include <functional>

class Grilla;
class QEvent;
class QKeyEvent;
class QObject;

namespace RutinasGenerales {

// The first-character search of a browse grid, from its key presses: a digit, a letter or
// "Ñ" (in either case) moves to the next row, in the grid's order, whose value in the current
// column begins with it. Past the last one the user is told, and the search starts again from
// the first row. Other keys and an empty grid do nothing.
void BuscoPorLetra(QChar caracter, Grilla &grilla);

// The keys a browse grid's window answers alike: Control makes the next heading dropped into
// the grouping area sort descending, and a plain letter or digit runs BuscoPorLetra. True when
// the key was one of them.
bool TeclaDeBusqueda(const QKeyEvent &tecla, Grilla &grilla);
// A lookup's list, through its window's event filter: Enter chooses the current row (`elijo`)
// and the keys above search it. True when the event was a key of the list it took.
bool TeclaDeListaConsulta(QObject *objeto, QEvent *evento, Grilla &lista,
                          const std::function<void()> &elijo);

} // namespace RutinasGenerales
