#pragma once

#include <QString>

#include <optional>

// The small routines that the bank payment files share: the account forms the banks read, their
// check digits, a supplier's first telephone and the folder the user typed.
namespace RutinasSoporte {

// A 22-digit CBU in the 26-character account form some banks read: "0", the first 8 characters,
// "000" and the rest from the ninth on, for a trimmed text of 22 to 26 characters; any other
// text trimmed, as it stands.
QString CBUa26Carateres(const QString &cbu);

// The company's CBU as the Galicia tab keeps it, in its 26-character account form: the tab stores
// the CBU typed zero-filled to 26, so four leading zeros (no bank's code makes a 26-character form
// begin so) mark a 22-digit CBU to widen; a text of 26 already is that form, any other text is
// widened by CBUa26Carateres.
QString CBUDeLaEmpresa(const QString &cbu);

// Banco Galicia's 14-character account drawn from a CBU in its 26-character form c, by position:
// "C" when c(13) is "2", else "A"; "2" when c(14) is "2", else "1"; c(17-23); c(24); c(6-8);
// c(25).
QString CuentaGalicia(const QString &cbu26);

// The sum of two modulo-10 check digits, between 0 and 18: the first over the first 15
// characters of the account (weights 713971397139713), the second over the first 13 of the
// amount (weights 3971397139713); a non-digit or a missing character counts 0.
int Modulo9713(const QString &cuenta, const QString &importe);

// The first of the telephone numbers of a text that may hold several, separated by "/" or "\",
// reduced to its digits.
QString PrimerTelefono(const QString &texto);

// The folder as typed, trimmed, with its separator at the end (none for an empty text). A file
// path (`esArchivo`) is only trimmed.
QString ControloPath(const QString &ruta, bool esArchivo = false);

// The amount's absolute value as a plain decimal number (a point before the decimals, only the
// decimals it has, none for a whole amount) zero-filled to `ancho`; nothing when it is longer.
std::optional<QString> ImporteDecimal(double importe, int ancho);

// The trimmed text right-aligned and zero-filled to `ancho`; nothing when it is longer, since a
// code that lost its first characters reads as another one.
std::optional<QString> Ceros(const QString &texto, int ancho);

} // namespace RutinasSoporte
