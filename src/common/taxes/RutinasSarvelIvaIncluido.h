#pragma once

#include <QString>

namespace RutinasSarvel {

// Splits a tax-included item total into its taxed base and its value-added tax at the rate (a
// percentage), the other components of the total being given. The base is computed last as
// the remainder, so that the seven components add up to the total exactly and any rounding
// difference lands in the base, never in the tax. In Brazil ("Z") and Bolivia ("B") the two
// outputs are left as they are.
void DesglosoIvaIncluido(const QString &pais, double tasa, qint16 decimales, double total,
                         double &gravado, double noGravado, double &iva, double recargoNoInscripto,
                         double impuestoInterno, double percepcionIva, double percepcionIibb);

} // namespace RutinasSarvel
