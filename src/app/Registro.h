#pragma once

#include <QString>

// The workstation's settings, kept under the product's root as sections (key paths whose
// parts are separated by "\") holding named text values. Sections and value names compare
// without regard to case; sections are stored with every part in proper case. The store is an
// ini file in the user's configuration folder, or the file that TMOX_REGISTRO names. No
// routine here shows a message: a failure reads as empty text or comes back as a result code.
namespace Registry {

// The value's text; empty when the section or the value is missing or is not text.
QString LeoRegistro(const QString &seccion, const QString &valor);
// Writes the text, creating the section when needed; a failure is ignored.
void GraboRegistro(const QString &seccion, const QString &valor, const QString &texto);
// Deletes the section when it has no sub-sections: 0 on success, else the system's code.
qint32 BorroClaveRegistro(const QString &seccion);
// Deletes the value when it holds non-empty text; nothing otherwise.
void BorroValorRegistro(const QString &seccion, const QString &valor);
// The value's text, or the default when it is empty.
QString LeoRegistroDefecto(const QString &seccion, const QString &valor, const QString &porDefecto);
// The file that holds the store, as the user is shown where these settings live.
QString RutaAlmacen();
// Whether what was written so far is in the file: false when the store refuses writes.
bool AlmacenGrabado();

} // namespace Registry
