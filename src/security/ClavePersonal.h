#pragma once

#include <QString>

#include <optional>

// The digit form in which a customer's personal password and the order catalog's parameters
// are stored: four digits per character (a random digit 1 to 9, then the character's
// Windows-1252 code plus the code of a key letter, three digits), the whole reversed. The key,
// seven upper-case letters of which the first six are used in turn, is an installation setting
// ("Seguridad/ClavePersonal"); it is never shown nor logged.
namespace RutinasGenerales {

// The digit form of the trimmed text; nothing when the text holds a character outside
// Windows-1252 or the installation's key is not seven upper-case letters.
std::optional<QString> CodificoClavePersonal(const QString &texto);

// The text of a digit form; nothing when the form holds anything but digits, its length is
// not a multiple of four, a code falls outside 0 to 255, or the key is not valid.
std::optional<QString> DecodificoClavePersonal(const QString &digitos);

} // namespace RutinasGenerales
