#pragma once

#include "GrabacionComprobante.h"

// The credit-invoice documents that go with an invoice ("Factura de Crédito"), apart from any
// window: one per instalment of the invoice's sale condition, each with its own number of the
// credit-invoice kind, its due date and its amount.
namespace SesionFacturacion {

// Prints the documents through the priced copies of the general data's credit-invoice code and
// reprints them with the same numbers until the user says the printing was right. Numbers are
// taken only when a copy can print them, and only the documents that printed reach the
// confirmation's credit invoices, which the posting records; instalments are rounded one by one
// and the last takes what the others leave of the total. Nothing happens for a code without a
// row or a format. False when the output failed: nothing after it ran.
bool ImprimoFacturasCredito(DatosPosteo &datos);

} // namespace SesionFacturacion
