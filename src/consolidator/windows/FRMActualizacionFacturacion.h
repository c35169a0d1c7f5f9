#pragma once

#include "VentanaImportacionListada.h"

namespace Consolidador {

// "&Actualizar" / "&Facturacion Diaria": the intermediate database's sales vouchers added to the
// company with their items, stock, order lines and serials.
class FRMActualizacionFacturacion final : public VentanaImportacionListada
{
    Q_OBJECT

public:
    explicit FRMActualizacionFacturacion(QWidget *padre = nullptr);

private:
    PasoImportacion::Fin Corro(PasoImportacion &paso) override;
};

} // namespace Consolidador
