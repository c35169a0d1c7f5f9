#include "ImpresionFacturaConVentanas.h"

#include "ConfirmacionFactura.h"
#include "DatosGenerales.h"
#include "FRMNumera.h"
#include "ImpresionFacturaCredito.h"

namespace SesionFacturacion {

ServiciosImpresion ServiciosImpresionConVentanas()
{
    ServiciosImpresion servicios;
    servicios.pidoNumero = [](const PedidoNumero &pedido) {
        const NumeroNumera n = PidoNumeracion({.codigo = pedido.tipo,
                                               .letra = pedido.letra,
                                               .sucursal = pedido.sucursal,
                                               .rango = pedido.grupoFacturas == u"S",
                                               .casilla = static_cast<qint16>(pedido.casilla),
                                               .cantidad = static_cast<qint16>(pedido.hojas)});
        return NumeroTomado{n.sucursal, n.numero, n.hasta};
    };
    return servicios;
}

ServiciosImpresionFactura ImpresionConVentanas()
{
    ServiciosImpresionFactura servicios;
    servicios.Imprimo = [](DatosPosteo &d) {
        PedidoImpresion pedido;
        pedido.imprimeRemito = d.confirmacion.imprimeRemito == QLatin1String("S");
        pedido.numeroRemito = d.comprobante.numeroRemito;
        pedido.orden = OrdenoItems(d.lineas, DatosGenerales.Orden);
        pedido.motivoElectronico = d.confirmacion.motivoCae;
        pedido.comentarioExportacion = d.confirmacion.comentarioExportacion;
        pedido.tipoFacturacion = d.cabecera.tipoFacturacion;
        const ResultadoCorrida corrida =
            ImprimoComprobante(d, pedido, ServiciosImpresionConVentanas());
        if (!corrida.numeroRemito.isEmpty())
            d.comprobante.numeroRemito = corrida.numeroRemito;
        return ResultadoImpresion{!corrida.abortada, d.confirmacion.numeroComprobante,
                                  d.confirmacion.numeroHasta, corrida.numeroControl};
    };
    servicios.SinCopias = SinCopias;
    servicios.ImprimoFacturasCredito = [](DatosPosteo &d) {
        return SesionFacturacion::ImprimoFacturasCredito(d);
    };
    return servicios;
}

} // namespace SesionFacturacion
