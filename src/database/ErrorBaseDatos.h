#pragma once

#include <QString>

// The first error of a failed database operation, with the items that messages, the error
// log and the error mail show.
struct ErrorBaseDatos
{
    qint32 Number = 0;
    QString Description;
    QString Source;
    QString HelpFile;
    qint32 HelpContext = 0;
    QString SQLState;
    QString NativeError;

    bool vacio() const { return Number == 0 && Description.isEmpty(); }
};

// Error numbers that callers test.
namespace NumeroError {
// The row to save was changed or deleted by another workstation since it was read.
inline constexpr qint32 kFilaCambiada = static_cast<qint32>(0x80040E38);
inline constexpr qint32 kFilaCambiadaDao = 3197;
// A generic failure of the provider (what the data-access layer gives when it has no number).
inline constexpr qint32 kFalloProveedor = static_cast<qint32>(0x80004005);
// The database file named does not exist.
inline constexpr qint32 kArchivoInexistente = 3024;
} // namespace NumeroError
