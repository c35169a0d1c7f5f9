#pragma once

#include "ListadosTarjetas.h"
#include "VentanaListado.h"

class EditFecha;
class ListaOpciones;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;

// "Listados de Tarjetas": the card coupon listings (ListadosTarjetas) from one window of the
// funds family. The projection reads the currency, the reference date and the analysis type;
// the presentation listing the dates and the summary; "&Aceptar" checks them, asks for the output
// and runs the listing, ending with "Proceso Terminado" or "Proceso Interrumpido".
class FRMListTarjetas final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMListTarjetas(QWidget *padre = nullptr);

    void Aceptar();
    bool Presentacion() const;
    QString Titulo() const;
    QPushButton *CMDAceptar() const { return m_aceptar; }

    ListaOpciones *OPTListado;
    ListaOpciones *OPTMoneda;
    EditFecha *TXTFechaD;
    EditFecha *TXTFechaH;
    QLineEdit *TXTCodD;
    QLineEdit *TXTCodH;
    QPushButton *CMDLupCD;
    QPushButton *CMDLupCH;
    QSpinBox *SPNNivel;
    EditFecha *TXTFechaRef;
    QLineEdit *TXTAnalisis;
    QCheckBox *CHKDetalle;
    QGroupBox *FRAMoneda;
    QGroupBox *FRAFecha;
    QGroupBox *FRAProyeccion;

private:
    void Habilito();
    bool Controlo();

    ListadosTarjetas::Pedido m_pedido;
};
