#include "FRMActualizacionArticulos.h"

#include "ActualizacionArticulos.h"

#include <QCheckBox>

namespace Consolidador {

FRMActualizacionArticulos::FRMActualizacionArticulos(QWidget *padre)
    : VentanaImportacionMaestro(QStringLiteral("FRMActualizacionArticulos"),
                                QStringLiteral("Actualización de Articulos"), padre)
{
}

PasoImportacion::Fin FRMActualizacionArticulos::Corro(PasoImportacion &paso)
{
    ActualizacionArticulos articulos;
    articulos.Actualizar = Actualizar()->isChecked();
    articulos.Agregar = Agregar()->isChecked();
    return paso.Corro(articulos.Paso());
}

} // namespace Consolidador
