#pragma once

#include "ActualizacionPrecios.h"
#include "ArregloLineas.h"

#include <QDialog>

class ComboMultiColumna;
class GrillaArreglo;
class ListaOpciones;
class QCheckBox;
class QEventLoop;
class QLabel;
class QLineEdit;
class QPushButton;

// The window of the bulk price update: the ranges, the price to update and its base, the form,
// the customer, and the run, automatic or by pages reviewed in a grid. The computing and writing
// are ActualizacionPrecios'.
class FRMActualizacionPrecios final : public QDialog
{
    Q_OBJECT

public:
    explicit FRMActualizacionPrecios(QWidget *padre = nullptr);
    ~FRMActualizacionPrecios() override;

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Acepto();
    void Cancelo();
    void ajustoControles();
    ActualizacionPrecios::Parametros parametros() const;
    bool muestroPagina(std::vector<ActualizacionPrecios::Fila> &filas,
                       const ActualizacionPrecios::Parametros &p);
    ActualizacionPrecios::Avisos avisos(const QString &descartan);

    QWidget *m_parametros;
    QWidget *m_revision;
    QLineEdit *TXTCampo[5];
    ComboMultiColumna *COMDesdeMarca;
    ComboMultiColumna *COMHastaMarca;
    ComboMultiColumna *COMDesdeOrigen;
    ComboMultiColumna *COMHastaOrigen;
    QLineEdit *TXTCodigosListas;
    ComboMultiColumna *COMLista;
    ComboMultiColumna *COMBaseCalculo;
    ListaOpciones *OPTForma;
    QLineEdit *TXTPorcentaje;
    QCheckBox *CHKGenerarlistas;
    ListaOpciones *OPTProceso;
    QLabel *LBLArticulo;
    QLabel *LBLDescripcion;
    GrillaArreglo *TBLPrecios;
    ArregloLineas m_precios{ActualizacionPrecios::kFilasPorPagina, 7};
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    QPushButton *CMDSegunArchivo;
    QEventLoop *m_espera = nullptr;
    bool m_aceptada = false;
    bool m_cancelacion = false;
    bool m_enProceso = false;
};
