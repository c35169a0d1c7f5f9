#include "ConfirmacionConVentanas.h"

#include "FRMComentario.h"
#include "FRMNumera.h"
#include "FRMPedidos.h"
#include "ImpresionPedido.h"
#include "RutinasDorselTextos.h"
#include "TextoComentario.h"

namespace SesionPedidos {

ServiciosConfirmacion ServiciosConVentanas(QWidget *ventana)
{
    ServiciosConfirmacion s;
    s.comentario = [ventana](const QString &comentario) {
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
