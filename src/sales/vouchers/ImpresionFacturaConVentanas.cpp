/*
 * Fills two service structs with lambdas, so that the print run can ask for numbers and retries
 * through dialogs and the confirmation can start the printing without handling those dialogs
 * itself. The second struct builds on the first: its Imprimo makes a new set of dialog services on
 * each call and passes it on with the posting data. The lambdas capture nothing, so the structs
 * hold no reference to any window.
 */
#include "ImpresionFacturaConVentanas.h"

#include "Dialogos.h"
#include "FRMNumera.h"
#include "ImpresionFacturaCredito.h"

namespace SesionFacturacion {

ServiciosImpresion ServiciosImpresionConVentanas()
{
    ServiciosImpresion servicios;
    servicios.pidoNumero = [](const PedidoNumero &pedido) {
        // The range flag is set only for "S"; box and sheet count are narrowed to 16 bits for the
        // dialog.
        const NumeroNumera n = PidoNumeracion({.codigo = pedido.tipo,
                                               .letra = pedido.letra,
                                               .sucursal = pedido.sucursal,
                                               .rango = pedido.grupoFacturas == u"S",
                                               .casilla = static_cast<qint16>(pedido.casilla),
                                               .cantidad = static_cast<qint16>(pedido.hojas)});
        return NumeroTomado{n.sucursal, n.numero, n.hasta};
    };
    servicios.reintento = [](const QString &motivo) {
        // Only Reintentar gives true, so any other answer counts as giving up.
        return Dialogos::MsgBox(motivo + QStringLiteral("\n\n¿Intenta de nuevo?"),
                                Dialogos::Icono::Exclamacion, QStringLiteral("Impresión"),
                                Dialogos::Botones::ReintentarCancelar,
                                Dialogos::Respuesta::Cancelar) == Dialogos::Respuesta::Reintentar;
    };
    return servicios;
}

ServiciosImpresionFactura ImpresionConVentanas()
{
    ServiciosImpresionFactura servicios;
    servicios.Imprimo = [](DatosPosteo &d) {
        return ImprimoParaConfirmacion(d, ServiciosImpresionConVentanas());
    };
    servicios.SinCopias = SinCopias;
    servicios.ImprimoFacturasCredito = [](DatosPosteo &d) {
        return SesionFacturacion::ImprimoFacturasCredito(d);
    };
    return servicios;
}

} // namespace SesionFacturacion
