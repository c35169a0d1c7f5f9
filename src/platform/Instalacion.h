#pragma once

#include <QString>

// Settings of the installation (not of a workstation or a company): the maker's name, the
// support addresses, the constants of stored scrambled passwords. They live in the file named
// by TMOX_INSTALACION, or else "instalacion.ini" beside the executable; a missing value is the
// default the caller gives.
namespace Instalacion {

QString valor(const QString &clave, const QString &porDefecto);
// Writes one value into the installation's file; false when the file cannot be written.
bool grabo(const QString &clave, const QString &dato);

// The maker's name, as messages and the support mail name it.
QString Fabricante();
int valorEntero(const QString &clave, int porDefecto);

// Whether a password is the installation's master password. Only a salted PBKDF2-HMAC-SHA256
// hash of it is kept ("Seguridad/ClaveMaestra": "pbkdf2-sha256$iterations$salt$hash", salt and
// hash in hexadecimal).
bool EsClaveMaestra(const QString &clave);

} // namespace Instalacion
