/*
 * Imports stock vouchers through the shared listing window: the constructor names, titles and
 * arranges it, and Corro lends CorroDocumentos an importer and the five column titles of its
 * listing.
 */
#include "FRMActualizacionMovStock.h"

#include "ActualizacionMovStock.h"

namespace Consolidador {

FRMActualizacionMovStock::FRMActualizacionMovStock(QWidget *padre)
    : VentanaImportacionListada(QStringLiteral("FRMActualizacionMovStock"),
                                QStringLiteral("Actualización de Movimientos de Stock"), padre)
{
    ArmoConOpciones();
}

PasoImportacion::Fin FRMActualizacionMovStock::Corro(PasoImportacion &paso)
{
    // Built anew for each run, so one run's state never reaches the next.
    ActualizacionMovStock movimientos;
    return CorroDocumentos(paso, movimientos, QStringLiteral("Movimientos de Stock"),
                           {QStringLiteral("Fecha"), QStringLiteral("CM"), QStringLiteral("Letra"),
                            QStringLiteral("Comprobante"), QStringLiteral("Observaciones")});
}

} // namespace Consolidador
