#pragma once

#include "FilasDeFormato.h"

#include <QString>

// A copy row of the purchase orders ("SI141OC" + letter + sequence): its name, whether it
// prints amounts, `lineasItems` item lines on printer 01, one copy of format 1, by mail or not.
inline QString CopiaDeOrden(const char *nombre, const char *valorizada, bool mail,
                            const char *lineasItems)
{
    return FilaCodificada({{1, QLatin1String(nombre)},
                           {16, QLatin1String(valorizada)},
                           {17, QStringLiteral("00")},
                           {19, QLatin1String(lineasItems)},
                           {21, QStringLiteral("01")},
                           {23, QStringLiteral("1")},
                           {24, QStringLiteral("1")},
                           {25, QStringLiteral("0")},
                           {26, QStringLiteral("S")},
                           {71, mail ? QStringLiteral("S") : QStringLiteral("N")},
                           {72, QStringLiteral("1")}});
}
