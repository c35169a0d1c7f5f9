#pragma once

#include "ListadoPedidosCotizacion.h"
#include "VentanaListado.h"

#include <array>

class EditFecha;
class QLineEdit;

// "Listado Pedidos de Cotización": the ranges of suppliers, request numbers, request dates and
// articles whose requests for quotation are listed (ListadoPedidosCotizacion), through the
// output options and the listing output.
class FRMListadosPedCotizacion final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMListadosPedCotizacion(QWidget *padre = nullptr);

    void Aceptar();
    // The request as the fields stand; a blank upper number becomes "zzzzzzzz" in its field.
    ListadoPedidosCotizacion::Pedido Pedido();

private:
    std::array<QLineEdit *, 6> TXTCampo{};
    EditFecha *TXTDesdeFecha;
    EditFecha *TXTHastaFecha;
};
