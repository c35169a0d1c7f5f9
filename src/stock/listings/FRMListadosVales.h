#pragma once

#include "ListadosVales.h"
#include "VentanaListado.h"

// "Listados Vales de Movimientos": the type, the period, the article and description ranges, the
// raw materials' order (by raw material only), the production orders, the level, the brands and
// the production slips' movement codes of the slip listings (ListadosVales), through the output
// options and the listing output.
class FRMListadosVales final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMListadosVales(QWidget *padre = nullptr);
    ~FRMListadosVales() override;

    void Aceptar();
    // The request as the fields stand.
    ListadosVales::Pedido Pedido() const;

private:
    // The order is asked only of the listing by raw material.
    void SigoTipo();
};
