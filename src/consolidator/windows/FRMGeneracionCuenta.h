#pragma once

#include "VentanaExportacionPeriodo.h"

namespace Consolidador {

struct GeneracionCuenta;

// "&Generar" / "C&uentas Corrientes Deudoras": the customer ledger and vouchers issued between
// two dates, as the transfer choice says, of every branch or of the one typed.
class FRMGeneracionCuenta final : public VentanaExportacionPeriodo
{
    Q_OBJECT

public:
    explicit FRMGeneracionCuenta(QWidget *padre = nullptr);

    // The export the window's fields describe.
    GeneracionCuenta Exportacion() const;

private:
    PasoExportacion::Fin Corro(PasoExportacion &paso) override;
};

} // namespace Consolidador
