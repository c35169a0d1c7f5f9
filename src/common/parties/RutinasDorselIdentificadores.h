#pragma once

#include <QString>

// Check digits of identifiers and numbers, and the print form of Brazilian identifiers.
namespace RutinasDorsel {

// The check digit of a Paraguayan R.U.C. (without its check digit) by the published
// modulus-11 rule, the weights running from 2 up to the highest weight and again from 2. A
// character that is not a digit counts by the digits of its character code once upper-cased.
QString CalculoDigitoRuc(const QString &identificador, int pesoMaximo);

// The modulus-10 check digit of a digit string, weights 1, 3, 1, 3 ... from the left: for 12
// digits the EAN-13 check digit.
QString CalculoDigitoVerificador(const QString &digitos);

// The identifier laid out for print by the class of its document type (position 21 of the
// type's row in TABLAS, "C" when the type has no row): "C" the company mask
// "&&.&&&.&&&/&&&&-&&", "P" the individual mask "&&&.&&&.&&&-&&", any other class unchanged.
// The masks are filled from the right: places left empty by a shorter identifier are left out
// with the separators before them, and characters beyond the mask stand in front of it. The row
// is read on the main connection.
QString FormateoCuit(const QString &identificador, const QString &tipoDocumento);

} // namespace RutinasDorsel
