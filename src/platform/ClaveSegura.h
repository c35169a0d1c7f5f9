#pragma once

#include <QString>

// Passwords are kept only as salted PBKDF2-HMAC-SHA256 verifiers, written as
// "pbkdf2-sha256$iterations$salt$hash" (salt and hash in hexadecimal), so that nobody who reads
// a stored password can recover it.
namespace ClaveSegura {

// The verifier of a text with a fresh random salt; empty when the hash could not be computed.
QString Verificador(const QString &texto);
// Whether the text is the one the verifier was made from; a malformed verifier matches nothing.
bool Coincide(const QString &texto, const QString &verificador);
// Whether a stored text has the verifier's form.
bool EsVerificador(const QString &guardado);

} // namespace ClaveSegura
