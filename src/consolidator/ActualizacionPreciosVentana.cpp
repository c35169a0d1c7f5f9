/*
 * Runs the price import: the window's two ticks are copied into the import object before its step
 * goes to the runner passed in, with no Novedades listing attached.
 */
#include "ActualizacionPreciosVentana.h"

#include "Precios.h"

#include <QCheckBox>

namespace Consolidador {

FRMActualizacionPrecios::FRMActualizacionPrecios(QWidget *padre)
    : VentanaImportacionMaestro(QStringLiteral("FRMActualizacionPrecios"),
                                QStringLiteral("Actualización de Precios"), padre)
{
}

PasoImportacion::Fin FRMActualizacionPrecios::Corro(PasoImportacion &paso)
{
    ActualizacionPrecios precios;
    precios.Actualizar = Actualizar()->isChecked();
    precios.Agregar = Agregar()->isChecked();
    return paso.Corro(precios.Paso());
}

} // namespace Consolidador
