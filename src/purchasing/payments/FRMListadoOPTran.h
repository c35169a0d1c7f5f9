#pragma once

#include "ListadoOPTran.h"
#include "VentanaListado.h"

#include <array>

class EditFecha;
class ListaOpciones;
class QLineEdit;

// "Ordenes de Pago Transitorias": the listing of transitory payment orders of a range of
// suppliers, dates and a branch, through the output options and the listing output.
class FRMListadoOPTran final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMListadoOPTran(QWidget *padre = nullptr);

    void Aceptar();
    ListadoOPTran::Pedido Pedido() const;

private:
    std::array<QLineEdit *, 2> TXTCampo{};
    EditFecha *TXTDesdeFecha;
    EditFecha *TXTHastaFecha;
    QLineEdit *TXTSucursal;
    ListaOpciones *OPTOrden;
};
