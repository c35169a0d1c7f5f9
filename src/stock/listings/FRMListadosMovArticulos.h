#pragma once

#include "ListadosMovimientos.h"
#include "VentanaListado.h"

#include <array>

class ComboMultiColumna;
class EditFecha;
class ListaDeSeleccion;
class ListaOpciones;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;

// "Listados de Movimientos de Artículos": the twelve frames of the movement listings' selection
// (articles, descriptions, period, order, level, codes, valuation, brands, deposits, branch,
// type and user) with the dependencies between them, through the output options and the
// listing output (ListadosMovimientos).
class FRMListadosMovArticulos final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMListadosMovArticulos(QWidget *padre = nullptr);

    void Aceptar();
    // The request as the fields stand.
    ListadosMovimientos::Pedido Pedido() const;

private:
    void SigoTipo();
    void SigoStock(bool tildado);
    void SigoTalles(bool tildado);
    void SigoValorizacion();

    std::array<QLineEdit *, 4> TXTCampo{};
    EditFecha *TXTDesdeFecha;
    EditFecha *TXTHastaFecha;
    ComboMultiColumna *COMOrden;
    QSpinBox *SPNNivel;
    ListaDeSeleccion *LSTCodigos;
    QCheckBox *CHKArtSM;
    QCheckBox *CHKLTalles;
    QCheckBox *CHKValoEnt;
    ComboMultiColumna *COMValorizacion;
    ListaOpciones *OPTMoneda;
    ComboMultiColumna *COMDesdeMarca;
    ComboMultiColumna *COMHastaMarca;
    ListaDeSeleccion *LSTDepositos;
    ComboMultiColumna *COMSucursal;
    ComboMultiColumna *COMTipo;
    QCheckBox *CHKStock;
    ComboMultiColumna *COMUsuario;
    // The frames, by their place in the panel.
    std::array<QGroupBox *, 12> Frame{};
};
