/*
 * Supplies the confirmation's steps that need the user or the printer as callable services built
 * on the application's dialogs. Each service carries values from the document into a dialog's own
 * structure or shared text and brings the answer back. InstaloConfirmacionConVentanas must run
 * before the orders window can confirm through them.
 */
#include "ConfirmacionConVentanas.h"

#include "FRMComentario.h"
#include "FRMDatos99.h"
#include "FRMNumera.h"
#include "FRMPedidos.h"
#include "ImpresionPedido.h"
#include "RutinasDorselTextos.h"
#include "TextoComentario.h"

namespace SesionPedidos {

ServiciosConfirmacion ServiciosConVentanas(QWidget *ventana)
{
    ServiciosConfirmacion s;
    s.ocasional = [](const QString &contexto, Cabecera &c) {
        // A reference, so the assignment after the dialog writes into the header itself. Its
        // values are positional and must follow the order of the Ocasional fields. The customer
        // code and the seller go in but are not read back.
        Cabecera::Ocasional &o = c.ocasional;
        DatosOcasional datos;
        datos.Codigo = c.cliente;
        datos.RazonSocial = c.razonSocial;
        datos.Direccion = o.direccion;
        datos.Localidad = o.localidad;
        datos.CodPostal = o.codPostal;
        datos.Cuit = o.cuit;
        datos.IngrBrutos = o.ingresosBrutos;
        datos.Vendedor = c.vendedor;
        datos.DireEnt = o.direccionEntrega;
        datos.LocEnt = o.localidadEntrega;
        datos.CPOEnt = o.postalEntrega;
        datos.Provincia = o.provinciaEntrega;
        RutinasDorsel::PidoDatosOcasional(contexto, datos);
        c.razonSocial = datos.RazonSocial;
        o = {datos.Direccion, datos.Localidad, datos.CodPostal, datos.Cuit,     datos.IngrBrutos,
             datos.DireEnt,   datos.LocEnt,    datos.CPOEnt,    datos.Provincia};
    };
    s.comentario = [ventana](const QString &comentario) {
        // The dialog works on the shared slot 50, so clearing must precede filling it, and the
        // text is read only once the dialog is gone.
        RutinasDorsel::LimpioComentario();
        TextoComentario[50] = comentario;
        {
            FRMComentario dialogo(ventana);
            dialogo.exec();
        }
        return TextoComentario[50];
    };
    s.numero = [](const PedidoNumero &p) {
        return EligoNumeracion({.codigo = p.tipo,
                                .letra = QStringLiteral("X"),
                                .sucursal = p.sucursal,
                                .bloqueo = p.bloqueado,
                                .casilla = qint16(p.casilla)});
    };
    s.imprimo = [](DocumentoPedido &d) { Impresion(d); };
    return s;
}

void InstaloConfirmacionConVentanas()
{
    FRMPedidos::InstaloConfirmacion(
        [](FRMPedidos &v) { v.ConfirmoDocumento(ServiciosConVentanas(&v)); });
}

} // namespace SesionPedidos
