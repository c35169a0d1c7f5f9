#pragma once

#include "ListadoMovDespachos.h"
#include "VentanaListado.h"

#include <array>

class EditFecha;
class ListaDeSeleccion;
class QCheckBox;
class QLineEdit;
class QSpinBox;

// "Listados de Movimientos de Despachos": the branch, the period, the ranges of article,
// dispatch and lot, the movement codes and deposits, the level and the balances or sizes of the
// dispatch movement listing (ListadoMovDespachos), through the output options and the listing
// output.
class FRMListadosMovDespachos final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMListadosMovDespachos(QWidget *padre = nullptr);

    void Aceptar();
    // The request as the fields stand.
    ListadoMovDespachos::Pedido Pedido() const;

private:
    QCheckBox *CHKSaldos;
    QCheckBox *CHKLTalles;
    QCheckBox *CHKBultos;
    QLineEdit *TXTSucursal;
    EditFecha *TXTDesdeFecha;
    EditFecha *TXTHastaFecha;
    std::array<QLineEdit *, 6> TXTCampo{};
    ListaDeSeleccion *LSTCodigos;
    ListaDeSeleccion *LSTDepositos;
    QSpinBox *SPNNivel;
};
