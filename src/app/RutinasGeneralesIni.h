#pragma once

#include <QString>

// One key of a profile (ini) file, read and written with the platform's profile semantics.
namespace RutinasGenerales {

// The key's text, at most 254 characters; empty when the file, section or key is missing.
QString LeoIni(const QString &seccion, const QString &clave, const QString &ruta);
// Writes the key, creating the file, section or key; false when the file cannot be written.
bool GraboIni(const QString &seccion, const QString &clave, const QString &valor,
              const QString &ruta);

} // namespace RutinasGenerales
