#pragma once

#include "SesionRecepcion.h"

#include <QString>

#include <functional>
#include <optional>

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

// The supplier typed (installation VORP: its tax id, bound as a text): found by its code or an
// alternate one, its name, address, identifiers, authorisation and fiscal kind into the header,
// its purchase tax row into the supplier slot ("Provincia Inexistente." and "Impuesto
// Inexistente." told and let through); with `proponeCodigo` the supplier's movement code, and
// always its condition, carrier and discount. False, told, when there is no such supplier.
bool LeoDatosProveedor(SesionRecepcion &s, const QString &tecleado, bool proponeCodigo,
                       const QString &titulo);

// What the header's acceptance leaves for the window to lock.
struct CabeceraAceptada
{
    bool monedaFija = false;     // the code fixes the voucher's currency
    bool cotizacionFija = false; // the order froze its rate
};

// The header's "Ac&eptar" apart from the window, in its order: the supplier, the movement code,
// the branch, the supplier's disabling date, the accounting date's range, the supplier's
// perceptions, the order, the application, the rate and the goods voucher applied, the supplier
// voucher ticked by the code, the letter of the supplier's tax row, what option 12 bars, the
// condition's due date and, in Paraguay, whether prices come with VAT (`pregunto`). A credit
// note's gross-income perception lines, when one has a jurisdiction, go to
// `confirmoPercepciones`, whose No stops at "CMDContinuar". A refusal has been told (but a missing
// branch and an unconfirmed perception) and names the field to mend; nothing when accepted.
std::optional<QString>
AceptoCabecera(SesionRecepcion &s, const QString &proveedorTecleado, CabeceraAceptada &aceptada,
               const std::function<bool(const QString &)> &pregunto, const QString &titulo,
               const std::function<bool(ArregloLineas &)> &confirmoPercepciones = {});

} // namespace Recepcion
