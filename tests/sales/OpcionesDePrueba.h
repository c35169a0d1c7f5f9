#pragma once

#include <QString>

#include <initializer_list>

// A user's options of one area: "S" (barred) at the positions given, from 1, "N" elsewhere.
inline QString OpcionesBarradas(std::initializer_list<int> posiciones)
{
    QString o(100, QLatin1Char('N'));
    for (int p : posiciones)
        o[p - 1] = QLatin1Char('S');
    return o;
}
