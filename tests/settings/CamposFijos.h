#pragma once

#include <QString>

// A run of blanks: the empty part of a fixed-width text, as the tables' rows keep it.
inline QString blancos(int n)
{
    return QString(n, QLatin1Char(' '));
}
