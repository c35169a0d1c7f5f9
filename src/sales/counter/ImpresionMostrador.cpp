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
    ServiciosImpresionFactura servicios;
    servicios.Imprimo = [](DatosPosteo &d) {
        return ImprimoComprobante(d, ServiciosImpresionConVentanas());
    };
    servicios.SinCopias = SinCopias;
    return servicios;
}

} // namespace Mostrador
