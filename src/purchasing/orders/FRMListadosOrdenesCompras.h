#pragma once

#include "ListadoOrdenesCompra.h"
#include "VentanaListado.h"

// The listings of open purchase orders: the kind, the supplier, number and article ranges, the
// dates, the level of information, the currency and, when the company keeps sizes, which
// quantity the sizes list; "&Aceptar" checks the dates, asks where the listing goes and prints
// it (ListadoOrdenesCompra), "&Cancelar" during the listing asks whether to stop it.
class FRMListadosOrdenesCompras final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMListadosOrdenesCompras(QWidget *padre = nullptr);
    ~FRMListadosOrdenesCompras() override;

    // The request as the options stand, its ranges as typed.
    ListadoOrdenesCompra::Pedido Pedido() const;
    void Acepto();

private:
    void CambioTipo();
};
