#pragma once

#include "ListadosNovedades.h"
#include "VentanaNovedades.h"

// "Novedades": the kind of listing, the ledger's rows instead of the vouchers, the order of the
// imputation listing, the currency, the supplier, account, cost-centre and date ranges, the
// branch, the voucher codes, the detail level and the imputation lines under each voucher;
// "&Aceptar" checks the dates, asks where the listing goes and prints it (ListadosNovedades),
// "&Cancelar" during the listing asks whether to stop it.
class FRMListadosNovedades final : public VentanaNovedades
{
    Q_OBJECT
public:
    explicit FRMListadosNovedades(QWidget *padre = nullptr);
    ~FRMListadosNovedades() override;

    ListadosNovedades::Pedido Pedido() const;
    void Acepto() override;

private:
    void CambioTipo() override;
};
