#pragma once

#include "RutinasGeneralesRedondeo.h"

#include <QString>

// Rounding of prices, quantities and packages to the decimals of the general data, and of
// list prices to a multiple.
namespace RutinasDorsel {

double RedondeoPrecios(double valor, const RutinasGenerales::DecimalesEmpresa &decimales);
double RedondeoPreciosME(double valor, const RutinasGenerales::DecimalesEmpresa &decimales);
double RedondeoCantidades(double valor, const RutinasGenerales::DecimalesEmpresa &decimales);
double RedondeoBultos(double valor, const RutinasGenerales::DecimalesEmpresa &decimales);

// The value as a whole number of multiples: away from zero for the direction "+", towards zero
// for any other. A quotient within 0.0000001 of a whole number counts as that number, so an
// exact multiple comes back unchanged either way although its quotient is seldom exact in
// binary. The result is not rounded to any decimals. A multiple that is not positive leaves the
// value as it is.
double RedondeoMultiplo(double valor, double multiplo, const QString &direccion);

} // namespace RutinasDorsel
