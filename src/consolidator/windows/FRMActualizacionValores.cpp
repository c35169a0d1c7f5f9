/*
 * Imports values: the constructor sets the window's three labels and arranges it, and Corro gives
 * CorroDocumentos an importer and the columns of the listing.
 */
#include "FRMActualizacionValores.h"

#include "ActualizacionValores.h"

namespace Consolidador {

FRMActualizacionValores::FRMActualizacionValores(QWidget *padre)
    : VentanaImportacionListada(QStringLiteral("FRMActualizacionValores"),
                                QStringLiteral("Actualización de Valores"), padre)
{
    Rotulos({QStringLiteral("Código"), QStringLiteral("Número"), QStringLiteral("Fecha")});
    ArmoConOpciones();
}

PasoImportacion::Fin FRMActualizacionValores::Corro(PasoImportacion &paso)
{
    ActualizacionValores valores;
    // The listing has five columns, two more than the window's labels: customer and remarks are
    // added, so changing one set does not change the other.
    return CorroDocumentos(paso, valores, QStringLiteral("Valores"),
                           {QStringLiteral("Codigo Valor"), QStringLiteral("Numero"),
                            QStringLiteral("Fecha"), QStringLiteral("Cliente"),
                            QStringLiteral("Observaciones")});
}

} // namespace Consolidador
