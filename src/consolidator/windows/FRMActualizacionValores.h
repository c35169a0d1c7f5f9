#pragma once

#include "VentanaImportacionListada.h"

namespace Consolidador {

// "&Actualizar" / "&Valores": the intermediate database's values added to the company.
class FRMActualizacionValores final : public VentanaImportacionListada
{
    Q_OBJECT

public:
    explicit FRMActualizacionValores(QWidget *padre = nullptr);

private:
    PasoImportacion::Fin Corro(PasoImportacion &paso) override;
};

} // namespace Consolidador
