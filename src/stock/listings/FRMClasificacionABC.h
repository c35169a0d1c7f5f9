#pragma once

#include "ClasificacionABC.h"
#include "VentanaListado.h"

#include <array>

class ComboMultiColumna;
class EditNumero;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;

// "Clasificación ABC": on the tab "Datos" the article and brand ranges, the price and quantity
// sources, the sectors' percentages of the value or of the articles (the two groups exclude each
// other) and what is printed; on the tab "Planilla Resúmen" what the last run came to
// (ClasificacionABC).
class FRMClasificacionABC final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMClasificacionABC(QWidget *padre = nullptr);

    void Aceptar();
    // The request as the fields stand.
    ClasificacionABC::Pedido Pedido() const;

private:
    // A percentage typed in one group closes the other; all of them 0 open it again.
    void SigoPorcentajes();
    void BlanqueoLabels();
    void MuestroResumen(const ClasificacionABC::Resumen &r);

    QTabWidget *TABDatos;
    std::array<QLineEdit *, 2> TXTCampo{};
    ComboMultiColumna *COMDesdeMarca;
    ComboMultiColumna *COMHastaMarca;
    ComboMultiColumna *COMValorizacion;
    ComboMultiColumna *COMCantidad;
    QCheckBox *CHKListarBultos;
    std::array<EditNumero *, 6> TXTPorcentaje{};
    std::array<QCheckBox *, 3> CHKListarSector{};
    QCheckBox *CHKRechazados;
    QCheckBox *CHKPlanilla;
    std::array<QLabel *, 5> LBLValor{};
    std::array<QLabel *, 3> LBLPE{};
    std::array<QLabel *, 3> LBLPR{};
    std::array<QLabel *, 3> LBLPA{};
    std::array<QLabel *, 5> LBLCantidad{};
};
