#include "ImpresionFacturaConVentanas.h"

#include "FRMNumera.h"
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

} // namespace SesionFacturacion
