#pragma once

#include <QDate>
#include <QString>

namespace RutinasGenerales {

// The digits of a text, in their order; in Paraguay ("P"), whose identifiers may hold letters,
// the letters A to Z of either case stay as well.
QString DejoSoloDigitos(const QString &texto, const QString &pais);

// The digits of a text read as a date: order "D" day first (DDMMYY or DDMMYYYY), any other
// order year first (YYMMDD or YYYYMMDD). Two-digit years 00 to 29 are 2000 to 2029, the others
// 1930 to 1999; a month or day beyond its range rolls over into the following ones. A text
// without digits is the empty date.
QDate ConviertoFecha(const QString &texto, const QString &orden);

} // namespace RutinasGenerales
