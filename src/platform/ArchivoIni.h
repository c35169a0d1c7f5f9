#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// A profile (ini) file read and written as the platform's profile functions do: sections and
// keys compared without regard to case, values trimmed, and on writing every other line (its
// order, comments, unknown keys) kept as it stood. Windows-1252 text; CR LF or LF on reading,
// CR LF on writing. Each call reads the file afresh, so other workstations' writes are seen.
namespace ArchivoIni {

// The value of the key, or nothing when the file, the section or the key is missing.
std::optional<QString> leo(const QString &ruta, const QString &seccion, const QString &clave);

// The value, or the default when there is none.
QString leo(const QString &ruta, const QString &seccion, const QString &clave,
            const QString &porDefecto);

// The key names of a section, in file order.
QStringList claves(const QString &ruta, const QString &seccion);

// The keys of a section and their values, in file order, from one reading of the file: for a
// reader that needs many keys of one section, where reading each afresh would read the whole
// file once per key. A key written twice is there twice; leo answers the first.
QList<std::pair<QString, QString>> valores(const QString &ruta, const QString &seccion);

// Writes the key, creating the file, the section or the key when missing, under the file's
// lock, into the file as it stands then. False when the file cannot be written (the file is
// then left as it was) or another workstation held it too long (that is reported).
bool grabo(const QString &ruta, const QString &seccion, const QString &clave, const QString &valor);

// One key to write.
struct Valor
{
    QString seccion;
    QString clave;
    QString valor;
};
// Writes every key as the one-key form does, in their order, in one reading and one writing of
// the file under its lock: the file holds all of them or, on failure, none.
bool grabo(const QString &ruta, const QList<Valor> &valores);

} // namespace ArchivoIni
