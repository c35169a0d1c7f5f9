#pragma once

#include "ListadoItems.h"
#include "VentanaListado.h"

// The listing of the items invoiced: the period, the customer, article, seller and carrier
// ranges, the invoicing codes, the branch, the user who entered the vouchers, the order, the
// level of information, the summary by code and whether it is valued and in which currency;
// "&Aceptar" checks the dates, asks where the listing goes and prints it (ListadoItems),
// "&Cancelar" during the listing asks whether to stop it. A user bound to a seller sees that
// seller in the range, which he cannot change.
class FRMListadosItems final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMListadosItems(QWidget *padre = nullptr);
    ~FRMListadosItems() override;

    // The request as the options stand, its ranges as typed.
    ListadoItems::Pedido Pedido() const;
    void Acepto();
};
