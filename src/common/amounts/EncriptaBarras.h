#pragma once

#include <QString>

// Turns the digits of a barcode into the characters of the barcode font that prints it, with
// the font's start and stop characters around them. The characters are those of the Windows
// code page, whose byte values the barcode fonts map to bars.
namespace EncriptaBarras {

// The barcode font of the print format read last (its name without the size; empty when the
// format has no barcode line), which the voucher forms hand to ArmoTextoBarras.
extern QString FuenteBarrasActual;

// The text to print in a barcode field with the format's barcode font (its name without the
// size, compared without regard to case) in an installation of that country and installation
// code:
// - outside Argentina (a country code that is not blank), the value as it is, trimmed;
// - "128AB": the value between "{" and "~ ";
// - "PF Interleaved 2 of 5", "PF Interleaved 2 of 5 Wide", "PF Interleavev 2 of 5 Text": the
//   value's pairs of digits between "(" and ")";
// - "IIIVELDRANA1" to "IIIVELDRANA9": the pairs of its digits between "<" and ">";
// - any other font, the empty name included, is taken as an interleaved 2 of 5 font whose
//   start is the three characters 187, 185, 186 and whose stop is 184, each pair nn of digits
//   being the character nn + 34 (nn + 83 from 80 on); installations "KOFN" and "BOTP" print
//   only what follows the first 10 characters of the value.
// An empty value gives the empty text.
QString ArmoTextoBarras(const QString &valor, const QString &fuenteBarras, const QString &pais,
                        const QString &nmod);

// The digits of the value in pairs between "{" and "} ", each pair nn the character nn + 33
// (nn + 71 from 90 on) of the collections barcode of customer-account documents. The value is
// trimmed in place.
QString CodificoParesDigitos(QString &valor);

} // namespace EncriptaBarras
