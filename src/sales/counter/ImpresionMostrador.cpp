#include "ImpresionMostrador.h"

#include "ImpresionFacturaConVentanas.h"

namespace Mostrador {

using namespace SesionFacturacion;

ResultadoImpresion ImprimoComprobante(DatosPosteo &datos, const ServiciosImpresion &servicios)
{
    return ImprimoParaConfirmacion(datos, servicios);
}

ServiciosImpresionFactura ImpresionMostrador()
{
    // The wholesale voucher's services print the counter's by its variant; a counter sale
    // documents no credit invoices.
    ServiciosImpresionFactura servicios = ImpresionConVentanas();
    servicios.ImprimoFacturasCredito = {};
    return servicios;
}

} // namespace Mostrador
