/*
 * Runs the import of valores, a window with three captions of its own set through Rotulos. Corro
 * leaves the assembly of the listing to NovedadesDe instead of filling in the fields one by one.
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
    // The step and the listing are arguments of one call, so C++ does not fix which is evaluated
    // first: neither may rely on the other.
    return CorroListando(paso, valores.Paso(),
                         NovedadesDe(valores, QStringLiteral("Valores"),
                                     ActualizacionValores::Cabecera(),
                                     {QStringLiteral("Codigo Valor"), QStringLiteral("Numero"),
                                      QStringLiteral("Fecha"), QStringLiteral("Cliente"),
                                      QStringLiteral("Observaciones")},
                                     5));
}

} // namespace Consolidador
