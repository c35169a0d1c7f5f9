/*
 * Imports orders or delivery notes with one window class, where the TipoPedido given at
 * construction supplies the name, the title and the listing's heading.
 */
#include "FRMActualizacionPedidos.h"

#include "ActualizacionPedidos.h"

namespace Consolidador {

// The kind is held by reference and read again at each run, so it must outlive the window.
FRMActualizacionPedidos::FRMActualizacionPedidos(const TipoPedido &tipo, QWidget *padre)
    : VentanaImportacionListada(QStringLiteral("FRMActualizacion") + tipo.nombre,
                                QStringLiteral("Actualización de ") + tipo.nombre, padre),
      m_tipo(tipo)
{
    Rotulos({QStringLiteral("Cliente"), QStringLiteral("Comprobante")});
    ArmoConOpciones();
}

PasoImportacion::Fin FRMActualizacionPedidos::Corro(PasoImportacion &paso)
{
    ActualizacionPedidos pedidos(m_tipo);
    // The novelties are built from the same importer whose step runs, which stays alive until this
    // call returns.
    return CorroListando(paso, pedidos.Paso(),
                         NovedadesDe(pedidos, m_tipo.nombre, pedidos.Cabecera(),
                                     {QStringLiteral("Cliente"), QStringLiteral("Comprobante"),
                                      QStringLiteral("Observaciones")},
                                     3));
}

} // namespace Consolidador
