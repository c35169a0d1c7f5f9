/*
 * Takes the tax out of a gross amount in three roundings: a provisional base, the tax on it, then
 * the final base.
 */
#include "RutinasSarvelIvaIncluido.h"

#include "RutinasGeneralesRedondeo.h"

using RutinasGenerales::RedondeoDecimales;

namespace RutinasSarvel {

void DesglosoIvaIncluido(const QString &pais, double tasa, qint16 decimales, double total,
                         double &gravado, double noGravado, double &iva, double recargoNoInscripto,
                         double impuestoInterno, double percepcionIva, double percepcionIibb)
{
    if (pais == QLatin1String("Z") || pais == QLatin1String("B"))
        return;
    const double baseMasIva = RedondeoDecimales(
        total - noGravado - recargoNoInscripto - impuestoInterno - percepcionIva - percepcionIibb,
        decimales);
    // This base only serves to compute the tax. With a total of 100 at 21 % and two decimals it is
    // 82.64, the tax 17.35, and the final base 82.65.
    gravado = RedondeoDecimales(baseMasIva / (1 + tasa / 100), decimales);
    iva = RedondeoDecimales(gravado * tasa / 100, decimales);
    gravado = RedondeoDecimales(total - noGravado - iva - recargoNoInscripto - impuestoInterno -
                                    percepcionIva - percepcionIibb,
                                decimales);
}

} // namespace RutinasSarvel
