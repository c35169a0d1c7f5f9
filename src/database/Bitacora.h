#pragma once

#include "ErrorBaseDatos.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// The error log and the SQL trace: plain-text files that are only appended to, one record at
// a time, in the single-byte code page with CR LF line ends.
namespace Bitacora {

struct Identidad
{
    QString version; // "major.minor.revision" of the calling program
    QString usuario; // the application user
    QString computadora;
    QString usuarioDeRed;
};

// The header line of an error record.
QString Cabecera(const Identidad &quien, const QDateTime &cuando);

// A number as the platform's Str$ writes it: a blank in place of the sign when not negative.
QString NumeroConSigno(qint64 n);

// The lines of an error record (header, operation, origin, statement when not blank, empty).
QStringList RegistroError(const QString &cabecera, const QString &titulo,
                          const ErrorBaseDatos &error, const QString &sentencia);

// The lines of a trace record.
QStringList RegistroTraza(const QString &sentencia, const QString &resultado);

// Appends the lines, every secret known to the run masked (Secretos): nothing when written,
// else the reason.
std::optional<ErrorBaseDatos> Agrego(const QString &ruta, const QStringList &lineas);

} // namespace Bitacora
