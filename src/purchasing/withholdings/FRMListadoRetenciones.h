#pragma once

#include "CorridaEnLote.h"
#include "ListadoRetenciones.h"

#include <QDialog>

#include <array>

class ComboMultiColumna;
class EditFecha;
class ListaOpciones;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Listado Retenciones": the withholdings register of one kind and period by supplier and month,
// through the output options and the listing output.
class FRMListadoRetenciones final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMListadoRetenciones(QWidget *padre = nullptr);

    void Aceptar();
    void Cancelar();
    ListadoRetenciones::Pedido Pedido() const;

protected:
    void reject() override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void CambioTipo();

    QWidget *PANEL;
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
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    CorridaEnLote m_corrida;
};
