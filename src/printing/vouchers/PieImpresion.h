#pragma once

#include <QList>

class ArregloLineas;

namespace PieImpresion {

// The foot amounts of a voucher's print that follow from its VAT and its rates: slots 45 and 46
// the VAT and non-registered rates over the taxed amount, 51-55 and 56-60 the taxed amount, VAT
// and non-registered VAT of the first and second rate of `tasas` (times `factor`) with their
// rates; no VAT leaves no breakdown by rate. With country "U", slots 9 and 21 add the tax to
// the subtotals and 45 is the rate over the first. `importes` holds slots 1-21 already.
void CargoTasas(QList<double> &importes, const ArregloLineas &tasas, double factor);

} // namespace PieImpresion
