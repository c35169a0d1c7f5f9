#pragma once

#include <QString>

// Passwords are kept only as salted PBKDF2-HMAC-SHA256 verifiers, written as
// "pbkdf2-sha256$iterations$salt$hash" (salt and hash in hexadecimal), so that nobody who reads
// a stored password can recover it. A stored verifier comes from a file that anybody may have
// changed, and its iteration count and hash length set the cost of every check: only the forms
// this program has written are taken, so that no file can make a login take minutes.
namespace ClaveSegura {

// The verifier of a text with a fresh random salt, at the current iteration count; empty when
// the hash could not be computed.
QString Verificador(const QString &texto);
// Whether the text is the one the verifier was made from; a verifier of another form matches
// nothing and costs no hashing.
bool Coincide(const QString &texto, const QString &verificador);
// Whether a stored text has the form of a verifier this program writes or has written.
bool EsVerificador(const QString &guardado);
// Whether the verifier was made at the current iteration count; an older one still verifies
// and is to be made again when the text it comes from is at hand.
bool EsActual(const QString &verificador);

} // namespace ClaveSegura
