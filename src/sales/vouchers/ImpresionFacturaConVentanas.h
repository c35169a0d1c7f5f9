#pragma once

#include "ImpresionFactura.h"
#include "ServiciosImpresionFactura.h"

// What the print run asks through the program's windows, and the printing the invoice window's
// confirmation runs.
namespace SesionFacturacion {

// The suggested-numbering dialog FRMNumera, shown modally over the active window.
ServiciosImpresion ServiciosImpresionConVentanas();

// The voucher's print run and its credit invoices for the confirmation: the print order of its
// items, the delivery note printed with it, the authorisation's observations and the export
// comments taken from the voucher; what the run numbered and its control row handed back.
ServiciosImpresionFactura ImpresionConVentanas();

} // namespace SesionFacturacion
