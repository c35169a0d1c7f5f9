#pragma once

#include <QString>

#include <optional>

class QVariant;

// Numbers written for windows and files under the workstation's regional marks (the decimal and
// thousands marks of RutinasGenerales::MarcasRegionales): values with a count of decimals, with
// the number patterns of the general data's display formats, and as fixed-width file fields.
namespace RutinasGenerales {

// The value with exactly that many decimals (rounded half away from zero), the regional decimal
// mark, no thousands marks, at least one integer digit and "-" before a negative value.
QString FormateoNumero(double valor, qint16 decimales);

// The value as the program keeps a number in a text cell: its digits with the regional decimal
// mark, no thousands marks and no trailing zeros (21 for 21.00, 10,5 for 10.50).
QString TextoNumero(double valor);

// The larger and the smaller of two numbers; the second when they are equal.
double Maximo(double a, double b);
double Minimo(double a, double b);

// A number written by a display pattern ("##########,##0.00", "#########,##0"): the regional
// thousands mark between groups of three when the pattern holds ",", as many decimals as the
// pattern has digits after ".", and at least as many integer digits as it has "0" before it.
QString FormateoPatron(double valor, const QString &patron);

// A text over a mask of "&" placeholders ("&&&&-&&&&&&&&"): each "&" takes one character,
// filled from the right; the mask's other characters stand as they are, and characters beyond
// the placeholders go before the first one.
QString FormateoMascara(const QString &texto, const QString &mascara);

// Whether a display format is a mask of characters ("&" or "@") rather than a number pattern.
bool EsMascaraDeTexto(const QString &formato);

// Whether a value read from the database holds a number (an integer or a floating type).
bool EsNumero(const QVariant &valor);

} // namespace RutinasGenerales

// The separator of the fields of the text files that listings and exports write: ";" when the
// regional decimal mark is ",", else ",". Set at start-up by the regional-settings check.
extern QString SeparadorLista;

namespace RutinasDorsel {

// A numeric field of a tax-authority or bank file: the value rounded to the decimals, its
// integer part zero-padded to `enteros` digits, the decimals after the mark the caller names
// ("." or ","; empty leaves them implied; "CR" keeps the regional mark), and a negative value
// marked by "-" in place of its first (padding) zero, so the width never changes. A value that
// does not fit the width (too many integer digits, or a negative one without a padding zero
// for its sign) is shown as a message and answered with an empty text, which the caller checks
// before writing anything.
QString FormateoNumeroFijo(double valor, qint16 enteros, qint16 decimales, const QString &marca);
// The same form without the message: nothing when the value does not fit, for writers that
// refuse a whole record with the field's position.
std::optional<QString> ArmoNumeroFijo(double valor, qint16 enteros, qint16 decimales,
                                      const QString &marca);

} // namespace RutinasDorsel
