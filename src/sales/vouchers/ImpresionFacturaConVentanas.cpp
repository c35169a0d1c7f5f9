#include "ImpresionFacturaConVentanas.h"

#include "ConfirmacionFactura.h"
#include "DatosGenerales.h"
#include "FRMNumera.h"
#include "ImpresionFacturaCredito.h"
#include "NumerosYParametros.h"

#include <QApplication>

namespace SesionFacturacion {

ServiciosImpresion ServiciosImpresionConVentanas()
{
    ServiciosImpresion servicios;
    servicios.pidoNumero = [](const PedidoNumero &pedido) {
        using RutinasGenerales::ParametrosEntero;
        using RutinasGenerales::ParametrosTexto;
        ParametrosTexto[1] = pedido.tipo;
        ParametrosTexto[2] = pedido.letra;
        ParametrosTexto[3] = pedido.sucursal;
        ParametrosTexto[4] = pedido.grupoFacturas;
        ParametrosEntero[0] = pedido.casilla;
        ParametrosEntero[1] = pedido.hojas;
        {
            FRMNumera numera(QApplication::activeWindow());
            numera.exec();
        }
        NumeroTomado tomado{ParametrosTexto[3], ParametrosTexto[4], ParametrosTexto[5]};
        for (int i = 3; i <= 5; ++i)
            ParametrosTexto[i].clear();
        return tomado;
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
        const ResultadoCorrida corrida =
            ImprimoComprobante(d, pedido, ServiciosImpresionConVentanas());
        if (!corrida.numeroRemito.isEmpty())
            d.comprobante.numeroRemito = corrida.numeroRemito;
        return ResultadoImpresion{!corrida.abortada, d.confirmacion.numeroComprobante,
                                  d.confirmacion.numeroHasta, corrida.numeroControl};
    };
    servicios.ImprimoFacturasCredito = [](DatosPosteo &d) {
        return SesionFacturacion::ImprimoFacturasCredito(d);
    };
    return servicios;
}

} // namespace SesionFacturacion
