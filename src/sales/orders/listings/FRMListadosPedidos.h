#pragma once

#include "ListadoPedidos.h"
#include "VentanaListado.h"

// The listings of orders, quotations or delivery notes, in the mode the menu opened it in: the
// kind, the customer, number, article, seller, date, state, transport and condition ranges,
// the quantity listed and the condition it must meet, the sizes, the level of information and
// the currency; "&Aceptar" checks the dates, asks where the listing goes and prints it
// (ListadoPedidos), "&Cancelar" during the listing asks whether to stop it. A user bound to a
// seller lists only that seller's documents.
class FRMListadosPedidos final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMListadosPedidos(QWidget *padre = nullptr);
    ~FRMListadosPedidos() override;

    const ListadoPedidos::Modo &Modo() const { return m_modo; }
    // The request as the options stand, its ranges as typed.
    ListadoPedidos::Pedido Pedido() const;
    void Acepto();

private:
    void CambioTipo();
    void PreparoRangos();

    const ListadoPedidos::Modo &m_modo;
};
