/*
 * Rounds a value to the number of decimals the given settings hold for its kind, through
 * RedondeoDecimales, or to a multiple by arithmetic of its own.
 */
#include "RutinasDorselRedondeo.h"

#include <cmath>

using RutinasGenerales::DecimalesEmpresa;
using RutinasGenerales::RedondeoDecimales;

namespace RutinasDorsel {

double RedondeoPrecios(double valor, const DecimalesEmpresa &decimales)
{
    return RedondeoDecimales(valor, decimales.DecimalPrecios);
}

double RedondeoPreciosME(double valor, const DecimalesEmpresa &decimales)
{
    return RedondeoDecimales(valor, decimales.DecimalPreciosME);
}

double RedondeoCantidades(double valor, const DecimalesEmpresa &decimales)
{
    return RedondeoDecimales(valor, decimales.DecimalCantidades);
}

double RedondeoBultos(double valor, const DecimalesEmpresa &decimales)
{
    return RedondeoDecimales(valor, decimales.DecimalBultos);
}

double RedondeoMultiplo(double valor, double multiplo, const QString &direccion)
{
    // Written as a negation so that a multiple that is NaN leaves the value alone too.
    if (!(multiplo > 0) || valor == 0)
        return valor;
    const double cociente = std::fabs(valor) / multiplo;
    // With 12 and a multiple of 5 the quotient is 2.4: "+" gives 3 and so 15, another direction 2
    // and so 10.
    const double veces = direccion == QLatin1String("+") ? std::trunc(cociente + 0.9999999)
                                                         : std::trunc(cociente + 0.0000001);
    return (valor < 0 ? -veces : veces) * multiplo;
}

} // namespace RutinasDorsel
