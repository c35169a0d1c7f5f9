#pragma once

#include "VentanaImportacionMaestro.h"

namespace Consolidador {

// "&Actualizar" / "&Articulos": the intermediate database's articles added to the company or
// brought up to date, as the two options say.
class FRMActualizacionArticulos final : public VentanaImportacionMaestro
{
    Q_OBJECT

public:
    explicit FRMActualizacionArticulos(QWidget *padre = nullptr);

private:
    PasoImportacion::Fin Corro(PasoImportacion &paso) override;
};

} // namespace Consolidador
