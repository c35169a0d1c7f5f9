#pragma once

#include <QDateTime>
#include <QString>

// Dates are shown day first, as the program's users write and type them ("18/12/2026"),
// whatever language the workstation speaks: every date shown to the user is written here.
namespace FormatoFecha {

inline QString Patron()
{
    return QStringLiteral("dd/MM/yyyy");
}

// Empty for a missing date.
inline QString Texto(const QDate &fecha)
{
    return fecha.toString(Patron());
}

inline QString Texto(const QDateTime &momento)
{
    return momento.toString(Patron() + QStringLiteral(" HH:mm:ss"));
}

} // namespace FormatoFecha
