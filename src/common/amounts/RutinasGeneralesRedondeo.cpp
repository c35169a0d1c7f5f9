#include "RutinasGeneralesRedondeo.h"

#include "DatosGenerales.h"

#include <cmath>

namespace RutinasGenerales {

double RedondeoEnUnidades(double valor, qint16 decimales)
{
    if (valor == 0)
        return 0;
    const double unidades =
        std::trunc(std::fabs(valor) * std::pow(10.0, decimales) + 0.5 + 0.00000025);
    return valor < 0 ? -unidades : unidades;
}

double RedondeoDecimales(double valor, qint16 decimales)
{
    return RedondeoEnUnidades(valor, decimales) / std::pow(10.0, decimales);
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
