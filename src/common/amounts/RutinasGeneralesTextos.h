#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace RutinasGenerales {

// The text without the white space at its end (blanks, tabs, line ends).
QString SinEspaciosFinales(const QString &texto);

// The digits of a text, in their order; in Paraguay ("P"), whose identifiers may hold letters,
// the letters A to Z of either case stay as well.
QString DejoSoloDigitos(const QString &texto, const QString &pais);

// The digits of a text read as a date: order "D" day first (DDMMYY or DDMMYYYY), any other
// order year first (YYMMDD or YYYYMMDD). Two-digit years 00 to 29 are 2000 to 2029, the others
// 1930 to 1999; a month or day beyond its range rolls over into the following ones. A text
// without digits is the empty date.
QDate ConviertoFecha(const QString &texto, const QString &orden);

// Whether the trimmed text holds any character other than "0" to "9" (false when empty).
bool ContieneNoNumericos(const QString &texto);

// The trimmed text as one comma-separated field: tabs and line breaks become blanks, and a text
// holding a "," or a double quote goes between double quotes, its own quotes doubled.
QString EntrecomilloCSV(const QString &texto);

// The second line of a text whose lines end in CR LF (a voucher's comment holds its
// certification there); empty when it has one line or none.
QString SegundaLinea(const QString &texto);

// The sum of the Windows-1252 codes of every character; nothing when it passes 32767, the most a
// 16-bit code sum holds (callers pass short codes).
std::optional<qint16> SumoCodigos(const QString &texto);
// The same over the characters at the start position (1-based, a text holding a whole number)
// and every fifth position after it; 0 when the start lies beyond the text or before it.
std::optional<qint16> SumoCodigosSalteados(const QString &texto, const QString &inicio);

// The whole part of the installation's factor times the sum, over every position i from 1, of
// i * i * the Windows-1252 code at i: the personal password number of a customer. The factor is
// the installation setting "Claves/FactorSumaPonderada" (2.7 when unset); it is never shown or
// logged.
double CalculoSumaPonderada(const QString &texto);

// Whether a multi-line text keeps at most that many lines and characters per line (0 or less:
// no limit); otherwise an information message titled with the caption and false.
bool ControloLineasTexto(const QString &texto, const QString &caption, qint16 maximoLineas,
                         qint16 maximoCaracteres);

} // namespace RutinasGenerales
