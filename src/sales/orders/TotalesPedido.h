#pragma once

#include "TotalesDocumento.h"

// An order, quotation or delivery note totals as every order document does.
namespace SesionPedidos {

using SesionFacturacion::kEtiquetasTotales;
using SesionFacturacion::LineaTotal;
using SesionFacturacion::Operacion;
using TotalesPedido = SesionFacturacion::TotalesDocumento;

} // namespace SesionPedidos
