#pragma once

#include "ImpresionFactura.h"

// What the print run asks through the program's windows.
namespace SesionFacturacion {

// The suggested-numbering dialog FRMNumera, shown modally over the active window.
ServiciosImpresion ServiciosImpresionConVentanas();

} // namespace SesionFacturacion
