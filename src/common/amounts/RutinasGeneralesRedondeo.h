#pragma once

#include <QtGlobal>

// The one rounding rule of the program. Every amount that is stored or printed passes through
// it, so that two windows that compute the same amount agree to the last decimal.
namespace RutinasGenerales {

// The decimals that the company's general data sets for each kind of amount. The general-data
// loader fills them when a company is opened and callers hand them to the rounding routines;
// the initial values are those of a blank general-data row (a blank digit reads 0, and
// foreign-currency price decimals outside 0 to 4 load as 2).
struct DecimalesEmpresa
{
    qint16 DecimalImporte = 0;    // amounts in local currency
    qint16 DecimalPrecios = 0;    // prices in local currency
    qint16 DecimalPreciosME = 2;  // prices in foreign currency
    qint16 DecimalCantidades = 0; // quantities
    qint16 DecimalBultos = 0;     // packages
};

// The value rounded to that many decimals and counted in units of its last decimal: a whole
// number, sign(x) * trunc(|x| * 10^d + 0.5 + 0.00000025). The constant after the half makes a
// value stored slightly below a half (1.005, 2.675) round up, as a person reading it expects.
double RedondeoEnUnidades(double valor, qint16 decimales);

// The value rounded to that many decimals by the rule above; halves go away from zero.
double RedondeoDecimales(double valor, qint16 decimales);

// A local-currency amount, to the amount decimals.
double RedondeoImportes(double valor, const DecimalesEmpresa &decimales);

// The same to the open company's amount decimals (DatosGenerales).
double RedondeoImportes(double valor);

// Foreign-currency amounts always have two decimals, whatever the general data says.
double RedondeoDosDecimales(double valor);

} // namespace RutinasGenerales
