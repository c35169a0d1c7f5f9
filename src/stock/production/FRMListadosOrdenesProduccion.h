#pragma once

#include "DeclaracionControles.h"
#include "ListadoOrdenesProduccion.h"
#include "VentanaListado.h"

#include <array>

// "Listados de Ordenes de Producción": the kind of listing with the options each kind takes, the
// order, article and date ranges, the level, the valuation and, for the availability, the
// deposits of the production order listings (ListadoOrdenesProduccion), through the output
// options and the listing output.
class FRMListadosOrdenesProduccion final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMListadosOrdenesProduccion(QWidget *padre = nullptr);

    void Aceptar();
    // The request as the fields stand.
    ListadoOrdenesProduccion::Pedido Pedido() const;

private:
    ListadoOrdenesProduccion::Tipo tipo() const;
    QString valorizacion() const;
    // Every element enabled as the kind takes it.
    void CambioTipo();
    // The run's checks after the period's, in their order; false, with the focus where it
    // fails, stops it.
    bool Controlo();

    ComboMultiColumna *COMTipo;
    std::array<QLineEdit *, 4> TXTCampo{};
    EditFecha *TXTDesdeFecha;
    EditFecha *TXTHastaFecha;
    QCheckBox *CHKFecha;
    QSpinBox *SPNNivel;
    ComboMultiColumna *COMValorizacion;
    EditFecha *TXTFechaCierre;
    ListaOpciones *OPTCondicion;
    ListaOpciones *OPTOrden;
    ListaOpciones *OPTCantidades;
    ListaDeSeleccion *LSTDepositos;
    QGroupBox *FRAArticulo;
    QGroupBox *FRAValorizacion;
    QGroupBox *FRADepositos;
    double m_indiceCierre = 0;
};
