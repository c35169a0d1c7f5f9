#pragma once

#include <QString>

// The dates the funds windows take as raw masked texts (DDMMYYYY, "_" for what was not typed):
// completed, checked and written in the forms the bank files and listings use.
namespace RutinasPemrin {

// The day-first text with a two-digit year completed (up to 50 in this century, from 51 in the
// last one), written in the format named: "YYYYMMDD", "YYMMDD", "DDMMYY", "DD/MM/YYYY",
// "DD/MM/YY" or "MM/DD/YYYY" (any letter case); any other name gives the completed day-first
// text. The empty mask "________" comes back as it is.
QString ConviertoFormatoFecha(const QString &texto, const QString &formato);

// 0 when the day-first text is a date of the calendar, 1 when it is not: a partly typed date,
// the empty mask, a month outside 1 to 12 or a day outside its month (February 29 only in
// leap years: every fourth year but the centuries not divisible by 400).
int ControloFecha(const QString &texto);

// The day, month and year parts of a short date turned around, joined by the separator: a
// "YYMMDD" text gives "DD/MM/YY" with "/", "DDMMYY" with none. A trailing "__" is dropped; a
// non-empty flag says the text already holds separators ("YY/MM/DD").
QString FormateoFechaCorta(const QString &texto, const QString &mascara, const QString &separador);

} // namespace RutinasPemrin
