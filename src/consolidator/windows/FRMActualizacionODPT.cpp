/*
 * Imports payment orders: the constructor names, titles and arranges the window, and Corro gives
 * CorroDocumentos an importer with the three columns to list.
 */
#include "FRMActualizacionODPT.h"

#include "ActualizacionODPT.h"

namespace Consolidador {

FRMActualizacionODPT::FRMActualizacionODPT(QWidget *padre)
    : VentanaImportacionListada(QStringLiteral("FRMActualizacionODPT"),
                                QStringLiteral("Actualización de Ordenes de Pago Transitorias"),
                                padre)
{
    ArmoConOpciones();
}

PasoImportacion::Fin FRMActualizacionODPT::Corro(PasoImportacion &paso)
{
    // Local to the run, so nothing may keep a reference to it after Corro returns.
    ActualizacionODPT ordenes;
    return CorroDocumentos(
        paso, ordenes, QStringLiteral("Ordenes Pago Transitorias"),
        {QStringLiteral("Proveedor"), QStringLiteral("Numero"), QStringLiteral("Observaciones")});
}

} // namespace Consolidador
