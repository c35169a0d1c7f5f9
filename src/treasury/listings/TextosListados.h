#pragma once

#include "FormatoFecha.h"

#include <QDate>
#include <QString>

#include <algorithm>

// The pieces of text the funds listings' lines are made of: blanks, and dates in the three
// widths they print (a missing date as blanks of its width).
namespace TextosListados {

inline QString Blancos(int n)
{
    return QString(std::max(0, n), QLatin1Char(' '));
}
inline QString FechaLarga(const QDate &d)
{
    return d.isValid() ? FormatoFecha::Digitos(d, QLatin1Char('/')) : Blancos(10);
}
inline QString FechaCorta(const QDate &d)
{
    return d.isValid() ? FormatoFecha::Digitos(d, QLatin1Char('/'), true) : Blancos(8);
}
inline QString FechaLinea(const QDate &d)
{
    return d.isValid() ? FormatoFecha::Digitos(d, QChar(), true) : Blancos(6);
}

} // namespace TextosListados
