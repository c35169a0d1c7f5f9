#pragma once

#include "VentanaImportacionListada.h"

namespace Consolidador {

// "&Actualizar" / "&Movimientos de Stock": the intermediate database's stock vouchers added to
// the company with their stock, costs, purchase-order receipts and serial numbers.
class FRMActualizacionMovStock final : public VentanaImportacionListada
{
    Q_OBJECT

public:
    explicit FRMActualizacionMovStock(QWidget *padre = nullptr);

private:
    PasoImportacion::Fin Corro(PasoImportacion &paso) override;
};

} // namespace Consolidador
