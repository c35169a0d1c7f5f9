#pragma once

#include "VentanaImportacionMaestro.h"

namespace Consolidador {

// The main program has a window of this name; the file is named for the consolidator's.
// "&Actualizar" / "&Precios": the intermediate database's prices of the articles the company
// has, added or overwritten, as the two options say.
class FRMActualizacionPrecios final : public VentanaImportacionMaestro
{
    Q_OBJECT

public:
    explicit FRMActualizacionPrecios(QWidget *padre = nullptr);

private:
    PasoImportacion::Fin Corro(PasoImportacion &paso) override;
};

} // namespace Consolidador
