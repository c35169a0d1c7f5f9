#pragma once

#include "SesionRecepcion.h"

#include <QString>

// What a reception's header reads of its movement code, its purchase condition and the order or
// the supplier voucher it receives, apart from the window: each reading fills the session's
// header, and a refusal has said why (under the title given) and leaves it as it was.
namespace Recepcion {

// The movement code's row into the header: its voucher type, the price-difference and VAT
// marks, the deposit new items propose, the currency it fixes (`monedaFija`), the internal tax
// slot ("I08", or a slot that shows every line apart when the code has no row) and the cost and
// price updates, off when the user may not receive invoices. False on a code without a row.
bool LeoCodigoMovimiento(SesionRecepcion &s, bool &monedaFija, const QString &titulo);

// The purchase condition: its name, its cash flag and its longest term, which gives the due
// date from the issue date.
void LeoCondicionCompra(SesionRecepcion &s);

// Whether the logged-in user may receive an order that is not approved: only a user whose
// stored options of the reception leave option 16 open; the super user and a user without a
// stored row may not.
bool RecibeNoAprobadas();

// The purchase order of the header's number (padded 4 + 8): refused when it is missing,
// cancelled, not approved for this user, or, for an invoice, received whole; its options copied
// into the header (a frozen rate into `cotizacion`, `cotizacionFija` raised).
bool LeoOrdenCompra(SesionRecepcion &s, bool &cotizacionFija, const QString &titulo);
// Whether an invoice's order has nothing left to receive (told).
bool OCCumplida(const SesionRecepcion &s, const QString &titulo);
// The supplier voucher the reception is applied to (padded 4 + 8): its head row and voucher
// read, their settings copied into the header and the supplier voucher ticked.
bool LeoAplicacion(SesionRecepcion &s, const QString &titulo);
// The goods voucher recorded with the applied voucher, whose items a credit note returns; none
// outside a credit note applied without order.
void LeoCabezaItems(SesionRecepcion &s);

} // namespace Recepcion
