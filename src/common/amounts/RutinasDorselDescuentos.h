#pragma once

#include "RutinasGeneralesRedondeo.h"

#include <QList>
#include <QString>

// Percentage discounts of an amount, and the two chained discounts of a voucher as its print
// format shows them.
namespace RutinasDorsel {

// The discount of an amount: the amount rounded, times the fraction (0.10 for 10 %), rounded.
double CalculoDescuento(double importe, double fraccion, qint16 decimales);

// The amount after the discount. The discount is rounded before it is subtracted from the
// rounded amount, so that amount after discount plus discount is always the rounded amount. A
// fraction of 0 gives the amount itself, not rounded.
double AplicoDescuento(double importe, double fraccion, qint16 decimales);

// Splits the voucher's total discount (slot 4 of the print-totals array) between a first and a
// second chained discount: their amounts go to slots 63 and 64, their percentages to 65 and
// 66. Amounts are in the print currency ("L" local, with the amount decimals; any other with
// two). With the single-discount flag "S", or when the chained percentage is 0 and so tells
// nothing of the split, the whole discount goes to slot 63. A valued-print factor of 0 (a copy
// that prints no amounts) or no total discount leaves the four slots at 0. The array is
// lengthened when it has no slot 66.
void DesglosoDescuentos(const QString &monedaImpresion, double factorValorizado,
                        QList<double> &totalesImpresion, double porcentaje1, double porcentaje2,
                        const QString &descuentoUnico,
                        const RutinasGenerales::DecimalesEmpresa &decimales);

// The two header discounts one after the other, as one percentage rounded to 2 decimals (10 and
// 5 give 14.5).
double BonificacionCombinada(double bonificacion1, double bonificacion2);

// The two percentages as a voucher prints them: "10+5", "12,50+3"; a zero percentage is left
// out, and two zeros give the empty text.
QString FormateoBonificaciones(double porcentaje1, double porcentaje2);

} // namespace RutinasDorsel
