#pragma once

#include "ListadosValores.h"
#include "VentanaListado.h"

class EditFecha;
class ListaOpciones;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;

// "Listados de Valores": the values listings (ListadosValores) from one window of the funds
// family. Each listing enables the frames it reads; "&Aceptar" checks them, asks for the output
// and runs the listing, ending with "Proceso Terminado" or "Proceso Interrumpido".
class FRMListValores final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMListValores(QWidget *padre = nullptr);

    void Aceptar();
    // The listing chosen, 1 to 7.
    int Listado() const;
    // The currency chosen: "L", "E" or "O".
    QString Moneda() const;
    // The title of the run and of its messages.
    QString Titulo() const;
    QPushButton *CMDAceptar() const { return m_aceptar; }

    ListaOpciones *OPTListado;
    ListaOpciones *OPTMoneda;
    EditFecha *TXTFechaD;
    EditFecha *TXTFechaH;
    EditFecha *TXTFecBase;
    QLineEdit *TXTImporte;
    QCheckBox *CHKDestino;
    QLineEdit *TXTHDesde;
    QLineEdit *TXTHHasta;
    QLineEdit *TXTCodD;
    QLineEdit *TXTCodH;
    QPushButton *CMDLupCD;
    QPushButton *CMDLupCH;
    QLineEdit *TXTSucD;
    QLineEdit *TXTOPD;
    QLineEdit *TXTSucH;
    QLineEdit *TXTOPH;
    ListaOpciones *OPTCDE;
    ListaOpciones *OPTCDT;
    QSpinBox *SPNNivel;
    QLineEdit *TXTClrD;
    QLineEdit *TXTClrH;
    ListaOpciones *OPTHabCorr;
    EditFecha *TXTFechaRef;
    QLineEdit *TXTAnalisis;
    QLineEdit *TXTCasaD;
    QLineEdit *TXTCasaH;
    QCheckBox *CHKHasta;
    QCheckBox *CHKDetalle;
    QGroupBox *FRASeleccion;
    QGroupBox *FRAFecha;
    QGroupBox *FRAOrigen;
    QGroupBox *FRACodigo;
    QGroupBox *FRANivel;
    QGroupBox *FRANumero;
    QGroupBox *FRAClearing;
    QGroupBox *FRAProyeccion;
    QGroupBox *FRASucursal;

private:
    void Habilito();
    void MonedaOrigen(bool ofrecida);
    bool Controlo();
    // The values picker of the states and kinds chosen; true when a value was chosen.
    bool ConsultoValor(QWidget *control);

    ListadosValores::Pedido m_pedido;
};
