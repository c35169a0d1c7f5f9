#pragma once

#include "DeclaracionControles.h"
#include "ListadoDespachos.h"
#include "VentanaListado.h"

#include <array>

// "Listado Maestro de Despachos": the ranges of article, description, brand, dispatch, lot and
// expiry, the order and, with "&Listar Stock", the deposits of the dispatch listing
// (ListadoDespachos), through the output options and the listing output.
class FRMListadoDespachos final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMListadoDespachos(QWidget *padre = nullptr);

    void Aceptar();
    // The request as the fields stand.
    ListadoDespachos::Pedido Pedido() const;

private:
    // The fields are right to run: a deposit chosen in stock mode, both expiry dates or none.
    bool Controlo();

    std::array<QLineEdit *, 8> TXTCampo{};
    ComboMultiColumna *COMDesdeMarca;
    ComboMultiColumna *COMHastaMarca;
    EditFecha *TXTDesdeFecha;
    EditFecha *TXTHastaFecha;
    ListaOpciones *OPTOrden;
    QCheckBox *CHKListarStock;
    QGroupBox *FRADepositos;
    ListaDeSeleccion *LSTDepositos;
};
