#pragma once

#include "DepuracionPedidos.h"
#include "VentanaCorrida.h"

#include <array>

class EditFecha;
class QLabel;
class QLineEdit;

// "Depuración de Pedidos", "de Presupuestos" or "de Remitos", in the mode the menu gives: the
// customer and number ranges and the last issue date whose finished documents go; "&Aceptar"
// asks the purge's confirmation and runs it (DepuracionPedidos::Depuro), showing the customer
// and number under way in the frame "En Proceso"; "&Cancelar" during the run asks it to stop,
// rolling it back.
class FRMDepuracionPedidosRemitos final : public VentanaCorrida
{
    Q_OBJECT
public:
    explicit FRMDepuracionPedidosRemitos(QWidget *padre = nullptr);

    void Acepto();

private:
    FRMDepuracionPedidosRemitos(QWidget *padre, DepuracionPedidos::Modo modo);

    DepuracionPedidos::Modo m_modo;
    std::array<QLineEdit *, 4> TXTCampo; // customer from, to; number from, to
    EditFecha *TXTFecha;
    std::array<QLabel *, 2> LABEL; // the progress captions (indexes 2 and 3)
};
