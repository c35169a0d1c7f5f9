#pragma once

#include <QChar>

class Grilla;

namespace RutinasGenerales {

// The first-character search of a browse grid, from its key presses: a digit, a letter or
// "Ñ" (in either case) moves to the next row, in the grid's order, whose value in the current
// column begins with it. Past the last one the user is told, and the search starts again from
// the first row. Other keys and an empty grid do nothing.
void BuscoPorLetra(QChar caracter, Grilla &grilla);

} // namespace RutinasGenerales
