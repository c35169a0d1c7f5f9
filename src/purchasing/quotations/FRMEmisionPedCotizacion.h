#pragma once

#include "VentanaCorrida.h"

#include <array>

class EditFecha;
class QCheckBox;
class QLineEdit;

// "Emisión Pedidos de Cotización": the range of the assignment date, "A&grupar Artículos
// Iguales" and four comment lines; "&Aceptar" issues the requests of the range
// (PedidosCotizacion::EmitoPedidos), each printed and mailed after its stamp; "&Cancelar" during
// the run asks it to stop between requests.
class FRMEmisionPedCotizacion final : public VentanaCorrida
{
    Q_OBJECT
public:
    explicit FRMEmisionPedCotizacion(QWidget *padre = nullptr);

    void Acepto();

private:
    EditFecha *TXTDesdeFecha;
    EditFecha *TXTHastaFecha;
    QCheckBox *CHKAgrupar;
    std::array<QLineEdit *, 4> TXTComentario;
};
