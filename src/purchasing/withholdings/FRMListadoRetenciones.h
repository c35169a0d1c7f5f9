#pragma once

#include "ListadoRetenciones.h"
#include "VentanaListado.h"

#include <array>

class ComboMultiColumna;
class EditFecha;
class ListaOpciones;
class QGroupBox;
class QLineEdit;
class QSpinBox;

// "Listado Retenciones": the withholdings register of one kind and period by supplier and month,
// through the output options and the listing output.
class FRMListadoRetenciones final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMListadoRetenciones(QWidget *padre = nullptr);

    void Aceptar();
    ListadoRetenciones::Pedido Pedido() const;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void CambioTipo();

    ComboMultiColumna *COMTipo;
    EditFecha *TXTDesdeFecha;
    EditFecha *TXTHastaFecha;
    std::array<QLineEdit *, 2> TXTCampo{};
    ComboMultiColumna *COMSucursal;
    QGroupBox *FRAJurisdiccion;
    ComboMultiColumna *COMJurisdiccion;
    QGroupBox *FRACodigos;
    QLineEdit *TXTCodigos;
    ListaOpciones *OPTCondicion;
    QSpinBox *SPNNivel;
    ListaOpciones *OPTSalto;
};
