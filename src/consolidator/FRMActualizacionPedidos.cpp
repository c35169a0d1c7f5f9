/*
 * Runs the order import for whichever kind the window was built with. The kind's name completes
 * the two texts given to the base and also names the listing, while the kind itself configures the
 * import object.
 */
#include "FRMActualizacionPedidos.h"

#include "ActualizacionPedidos.h"

namespace Consolidador {

FRMActualizacionPedidos::FRMActualizacionPedidos(const TipoPedido &tipo, QWidget *padre)
    : VentanaImportacionListada(QStringLiteral("FRMActualizacion") + tipo.nombre,
                                QStringLiteral("Actualización de ") + tipo.nombre, padre),
      m_tipo(tipo)
{
    ArmoConOpciones();
}

PasoImportacion::Fin FRMActualizacionPedidos::Corro(PasoImportacion &paso)
{
    ActualizacionPedidos pedidos(m_tipo);
    Novedades novedades;
    novedades.que = m_tipo.nombre;
    // Header and lines come from the object and not from static functions, since the object is
    // built for one kind of order. The lambdas below must therefore not outlive pedidos.
    novedades.cabecera = pedidos.Cabecera();
    novedades.columnas = {QStringLiteral("Cliente"), QStringLiteral("Comprobante"),
                          QStringLiteral("Observaciones")};
    novedades.linea = [&pedidos](const Recordset &fila, const QString &nota, QStringList &celdas) {
        return pedidos.LineaNovedad(fila, nota, celdas);
    };
    novedades.totales = [&pedidos] { return pedidos.Totales(); };
    novedades.celdaTotales = 3;
    return CorroListando(paso, pedidos.Paso(), novedades);
}

} // namespace Consolidador
