#include "RutinasGeneralesRedondeo.h"

#include "DatosGenerales.h"

#include <cmath>
#include <iterator>

namespace RutinasGenerales {

namespace {

// 10 to the power of the decimals: the powers a company's amounts use are exact doubles, read
// from a table, since every amount of every record and line is rounded here.
double potenciaDeDiez(qint16 decimales)
{
    static constexpr double kPotencias[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (decimales >= 0 && decimales < qint16(std::size(kPotencias)))
        return kPotencias[decimales];
    return std::pow(10.0, decimales);
}

} // namespace

double RedondeoEnUnidades(double valor, qint16 decimales)
{
    if (valor == 0)
        return 0;
    const double unidades =
        std::trunc(std::fabs(valor) * potenciaDeDiez(decimales) + 0.5 + 0.00000025);
    return valor < 0 ? -unidades : unidades;
}

double RedondeoDecimales(double valor, qint16 decimales)
{
    return RedondeoEnUnidades(valor, decimales) / potenciaDeDiez(decimales);
}

double RedondeoImportes(double valor, const DecimalesEmpresa &decimales)
{
    return RedondeoDecimales(valor, decimales.DecimalImporte);
}

double RedondeoImportes(double valor)
{
    return RedondeoDecimales(valor, DatosGenerales.DecimalImporte);
}

double RedondeoDosDecimales(double valor)
{
    return RedondeoDecimales(valor, 2);
}

} // namespace RutinasGenerales
