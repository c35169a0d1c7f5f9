#pragma once

#include "SubdiarioFacturasCredito.h"
#include "VentanaListado.h"

// The credit-invoice sub-journal's request: the real customers and the issue dates, the
// credit-invoice codes (all chosen), the branch ("Todas" for every one), the currency the amounts
// print in and the level of information; "&Aceptar" checks the dates, asks where the listing goes
// and prints it (SubdiarioFacturasCredito), "&Cancelar" during the listing asks whether to stop.
class FRMSubdiarioFacturaCredito final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMSubdiarioFacturaCredito(QWidget *padre = nullptr);
    ~FRMSubdiarioFacturaCredito() override;

    // The request as the fields stand.
    SubdiarioFacturasCredito::Pedido Pedido() const;
    void Acepto();
};
