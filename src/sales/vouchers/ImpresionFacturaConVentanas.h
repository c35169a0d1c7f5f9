#pragma once

#include "ImpresionFactura.h"
#include "ServiciosImpresionFactura.h"

// What the print run asks through the program's windows, and the printing the invoice window's
// confirmation runs.
namespace SesionFacturacion {

// The suggested-numbering dialog FRMNumera, shown modally over the active window, and the box
// that tells why the printing stopped and offers "Reintentar" or "Cancelar".
ServiciosImpresion ServiciosImpresionConVentanas();

// The wholesale voucher's print run (ImprimoParaConfirmacion with the services of windows) and
// its credit invoices for the confirmation.
ServiciosImpresionFactura ImpresionConVentanas();

} // namespace SesionFacturacion
