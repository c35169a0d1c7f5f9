#pragma once

#include "RecorridoImpuestos.h"

#include <QList>

#include <span>

class ArregloLineas;

namespace PieImpresion {

// The foot amounts of a voucher's print that follow from its VAT and its rates: slots 45 and 46
// the VAT and non-registered rates over the taxed amount, 51-55 and 56-60 the taxed amount, VAT
// and non-registered VAT of the first and second rate of `tasas` (times `factor`) with their
// rates; no VAT leaves no breakdown by rate. With country "U", slots 9 and 21 add the tax to
// the subtotals and 45 is the rate over the first. `importes` holds slots 1-21 already.
void CargoTasas(QList<double> &importes, const ArregloLineas &tasas, double factor);

// Where a voucher's amounts of one currency keep what the tax walk does not place: the
// surcharge, the bonus and the total.
struct PosicionesMoneda
{
    int recargo, bonificacion, total;
};

// The foot amounts of one currency after slot `base`: 1 the subtotal, rounded; 2 the surcharge;
// 3 their sum; 4 the bonus; 5 the sum less the bonus; 6 to 9 the VAT, the non-registered VAT,
// the internal taxes and the VAT perception, `factor` of each (the part shown apart); 10 the
// total; 11 and 12 the taxed and untaxed nets. `v` holds the currency's amounts, the taxes at
// the tax walk's positions.
void CargoMoneda(QList<double> &importes, int base, std::span<const double> v, double subtotal,
                 double factor, const PosicionesMoneda &posiciones);

} // namespace PieImpresion
