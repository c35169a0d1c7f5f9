#pragma once

#include "CorridaEnLote.h"
#include "ListadoOPTran.h"

#include <QDialog>

#include <array>

class EditFecha;
class ListaOpciones;
class QLineEdit;
class QPushButton;
class QWidget;

// "Ordenes de Pago Transitorias": the listing of transitory payment orders of a range of
// suppliers, dates and a branch, through the output options and the listing output.
class FRMListadoOPTran final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMListadoOPTran(QWidget *padre = nullptr);

    void Aceptar();
    void Cancelar();
    ListadoOPTran::Pedido Pedido() const;

protected:
    void reject() override;

private:
    QWidget *PANEL;
    std::array<QLineEdit *, 2> TXTCampo{};
    EditFecha *TXTDesdeFecha;
    EditFecha *TXTHastaFecha;
    QLineEdit *TXTSucursal;
    ListaOpciones *OPTOrden;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    CorridaEnLote m_corrida;
};
