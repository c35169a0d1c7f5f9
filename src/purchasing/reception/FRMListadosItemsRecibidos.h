#pragma once

#include "ListadoItemsRecibidos.h"
#include "VentanaListado.h"

// The listing of the items received: the period, the supplier, article and carrier ranges, the
// branch, the reception codes, the creating user, the order, the level of information, whether
// it is valued and in which currency, and the summary by code; "&Aceptar" checks the dates, asks
// where the listing goes and prints it (ListadoItemsRecibidos), "&Cancelar" during the listing
// asks whether to stop it.
class FRMListadosItemsRecibidos final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMListadosItemsRecibidos(QWidget *padre = nullptr);
    ~FRMListadosItemsRecibidos() override;

    // The request as the options stand, its ranges as typed.
    ListadoItemsRecibidos::Pedido Pedido() const;
    void Acepto();
};
