#pragma once

#include <QString>

#include <array>

namespace RutinasDorsel {

// Spells an amount in Spanish, or in English when the language is "I", followed by the
// currency name and the cents as a fraction of 100 ("UN MIL DOSCIENTOS TREINTA Y CUATRO PESOS
// CON 50/100"), and wraps the words over the four lines by their widths: every line starts with
// a blank, a word that does not fit goes to the next line, and words beyond the fourth line are
// lost. A width below 1 becomes 30, in the caller's array too. The sign is not spelled, and the
// amount is taken to the cent by the program's rounding rule, so that 0.995 reads as one unit.
// An amount of a million millions or more (or no number at all) cannot be spelled: the user is
// told, the lines stay empty and the result is false.
bool ArmoImporteEnLetras(double importe, const QString &moneda, std::array<qint16, 4> &anchos,
                         std::array<QString, 4> &lineas, const QString &idioma);

} // namespace RutinasDorsel
