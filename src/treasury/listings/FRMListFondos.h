#pragma once

#include "ListadosFondos.h"
#include "ReportesFondos.h"
#include "VentanaListado.h"

#include <QStringList>

class ComboMultiColumna;
class EditFecha;
class ListaOpciones;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
struct RegistroListado;

// "Listados de Movimientos": the fund movement listings from one window (ListadosFondos), on
// the listing-window frame. Each kind enables the fields it reads; "&Aceptar" checks them, asks
// for the output and runs the kind, ending with "Proceso Terminado" or "Proceso Interrumpido".
class FRMListFondos final : public VentanaListado
{
    Q_OBJECT
public:
    explicit FRMListFondos(QWidget *padre = nullptr);

    void Aceptar();
    // The kind of the listing chosen (its item's code).
    int Tipo() const;
    // The item's text, which titles the run and its messages.
    QString Titulo() const;
    // The accounts of the multiple selection, each padded to 12 characters and concatenated.
    const QString &Seleccion() const { return m_seleccion; }
    QPushButton *CMDAceptar() const { return m_aceptar; }

    ListaOpciones *OPTListado;
    EditFecha *TXTFechaD;
    EditFecha *TXTFechaH;
    QLineEdit *TXTCtaD;
    QLineEdit *TXTCtaH;
    QPushButton *CMDSelMul;
    ListaOpciones *OPTNivel;
    QLineEdit *TXTTipo;
    ComboMultiColumna *COMTabla;
    ComboMultiColumna *COMOrden;
    ComboMultiColumna *COMCodD;
    ComboMultiColumna *COMCodH;
    QLineEdit *TXTCasaD;
    QLineEdit *TXTOPD;
    QLineEdit *TXTCasaH;
    QLineEdit *TXTOPH;
    QLineEdit *TXTCodCH;
    QCheckBox *CHKBalanceo;
    QCheckBox *CHKCbioH;
    QCheckBox *CHKTotMes;
    QCheckBox *CHKConSal;
    QCheckBox *CHKDetalle;
    QCheckBox *CHKSinMov;
    QCheckBox *CHKForm;
    QCheckBox *CHKCopias;
    ListaOpciones *OPTOPRC;
    ComboMultiColumna *COMModelo;
    QLineEdit *TXTChCom;
    QCheckBox *CHKRenum;
    QLineEdit *TXTTalon;
    QGroupBox *FRACheques;
    ComboMultiColumna *COMReporte;
    ListaOpciones *OPTImpGra;
    ListaOpciones *OPTValPor;
    QGroupBox *FRAReportes;
    ListaOpciones *OPTMoneda;
    QProgressBar *PGBImportando;
    QGroupBox *FRACuenta;
    QGroupBox *FRACuentas;
    QGroupBox *FRACodigo;
    QGroupBox *FRAComprobantes;

private:
    void Habilito();
    void SeleccionMultiple();
    void ConsultoMovimiento(QLineEdit *campo);
    bool Controlo(ListadosFondos::Pedido &p);
    // The user report chosen, on the run's line width and decimals.
    ReportesFondos::Pedido Reporte(const ListadosFondos::Pedido &p, const RegistroListado &r) const;
    void Aviso(const QString &texto, QWidget *foco);

    QStringList m_codigos;
    QString m_seleccion;
    QString m_bloqueos;
    int m_tipoAnterior = 0;
    bool m_interrumpir = false;
    bool m_renumeraBarrado = false;
};
