#pragma once

#include "DatosGenerales.h"
#include "RutinasGeneralesRedondeo.h"

#include <QDate>
#include <QString>

// What both sides' projection listings print alike: amounts rounded to the listing's decimals,
// dates short (DDMMYY, blanks when none) and long ("DD/MM/YYYY"), and the installation asked.
namespace TextosProyeccion {

inline double Redondeo(double v, int decimales)
{
    return RutinasGenerales::RedondeoDecimales(v, qint16(decimales));
}

inline QString FechaCorta(const QDate &f)
{
    return f.isValid() ? f.toString(QStringLiteral("ddMMyy")) : QString(6, QLatin1Char(' '));
}

inline QString FechaLarga(const QDate &f)
{
    return f.isValid() ? f.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

inline bool Instalacion(const char *codigo)
{
    return DatosGenerales.NMOD.trimmed() == QLatin1String(codigo);
}

} // namespace TextosProyeccion
