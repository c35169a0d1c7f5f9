#pragma once

#include "DeclaracionControles.h"
#include "ListadosArticulos.h"
#include "VentanaListado.h"

#include <array>

// "Listados Artículos": the article filters over the eight tabs `SSTabDatos`, the tab chosen
// deciding the listing (ListadosArticulos, the price lists and labels of ListasPrecios), through
// the output options and the listing output.
class FRMListadosArticulos final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMListadosArticulos(QWidget *padre = nullptr);

    void Aceptar();
    // The request of the tab chosen, as the fields stand.
    ListadosArticulos::Pedido Pedido() const;

private:
    // The run's checks: a deposit chosen where the tab lists by deposit, the closing
    // coefficient of the base "G"; each with its message and the focus on its field.
    bool Controlo();
    // The enabling that follows the valuation base and the deposit box of a tab.
    void SigoBase(int pestania);
    void SigoDepositos(int pestania);
    void SigoOrden(int pestania);

    int pestania() const;
    QString codigoOrden(int pestania) const;
    static QString base(const ComboMultiColumna &combo);

    std::array<QLineEdit *, 10> TXTCampo{};
    ComboMultiColumna *COMDesdeMarca;
    ComboMultiColumna *COMHastaMarca;
    QTabWidget *SSTabDatos;
    std::array<ListaOpciones *, 8> OPTOrden{};
    std::array<QStringList, 8> m_ordenes;
    std::array<ListaOpciones *, 8> OPTCondicion{};
    std::array<QCheckBox *, 8> CHKListaDepositos{};
    std::array<ListaDeSeleccion *, 8> LSTDepositos{};
    std::array<QGroupBox *, 8> FRADepositos{};
    std::array<EditFecha *, 8> TXTHastaFecha{};
    std::array<QSpinBox *, 8> SPNNivel{};
    ComboMultiColumna *COMValorizacion;
    ComboMultiColumna *COMValo;
    EditFecha *TXTFechaCierre;
    EditNumero *TXTCotizacion;
    EditNumero *TXTCotizacion2;
    ComboMultiColumna *COMDesdeOrigen;
    ComboMultiColumna *COMHastaOrigen;
    QCheckBox *CHKListarTalles;
    // The price lists' and labels' tabs, by their place among the tabs' arrays.
    std::array<ListaOpciones *, 8> OPTMoneda{};
    std::array<QCheckBox *, 8> CHKIncluyeImpuestos{};
    std::array<QLineEdit *, 8> TXTCodigosListas{};
    std::array<QSpinBox *, 8> SPNCopias{};
    std::array<ComboMultiColumna *, 5> COMLista{};
    QSpinBox *SPNEspaciado;
    ListaOpciones *OPTFormatoEtiqueta;
    // The closing coefficient that the last check of the base "G" read.
    double m_coeficienteCierre = 0;
};
