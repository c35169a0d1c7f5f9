#pragma once

#include "CierreOrdenes.h"

// The product-entry voucher of a closing printed on the one print run, once its posting is
// committed: the copies of kind "VM" of its code's copy setting, the order's product and the
// further products of the table with their serials four to a field, carried totals between
// sheets, and the reprint while "Impresión Correcta ?" is answered No. A closing whose code has
// no copy setting, of no quantity or of a product that is no article prints nothing.
namespace CierreOrdenes {

void ImprimoComprobante(const Cierre &c, const QString &titulo);

} // namespace CierreOrdenes
