#pragma once

#include "VentanaImportacionListada.h"

namespace Consolidador {

// "&Actualizar" / "&Ordenes Pago Transitorias": the intermediate database's payment orders the
// company lacks, with their items.
class FRMActualizacionODPT final : public VentanaImportacionListada
{
    Q_OBJECT

public:
    explicit FRMActualizacionODPT(QWidget *padre = nullptr);

private:
    PasoImportacion::Fin Corro(PasoImportacion &paso) override;
};

} // namespace Consolidador
