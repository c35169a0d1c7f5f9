#pragma once

#include "AjustesElectronicos.h"
#include "RutinasGrilla.h"

#include <QDialog>

#include <memory>

class BrowseGrid;
class ComboMultiColumna;
class QPushButton;
class QTabWidget;
class QTextEdit;
namespace Campos {
class Tabla;
}

// The company's electronic-voucher settings ("Comprobantes Electrónicos", from the general-data
// window): the delivery-note folder, the points of sale, the switches, the web services with the
// firm's certificate, mode and hour shift, the diagnostic calls, the log of requests with the
// re-query of an issued authorisation, and the further queries. What it shows and saves is
// AjustesElectronicos; the diagnostic buttons first put what is on screen into the general data,
// which cancelling restores.
class FRMComprobantesElectronicos final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMComprobantesElectronicos(QWidget *padre = nullptr);
    ~FRMComprobantesElectronicos() override;

    // The settings as the screen holds them.
    AjustesElectronicos EnPantalla() const;

protected:
    void done(int resultado) override;

private:
    void muestro(const AjustesElectronicos &a);
    void habilitoServicio();
    void acepto();
    void diagnostico(const char *boton, int indice);
    void cargoRegistro();
    void elijoFila(int fila);
    void consultoEmitido();

    std::unique_ptr<Campos::Tabla> m_campos;
    QTabWidget *m_pestanias = nullptr;
    BrowseGrid *m_registro = nullptr;
    EstadoGrilla m_estadoRegistro;
    QTextEdit *m_devuelto = nullptr;
    QPushButton *m_aceptar = nullptr;
    QPushButton *m_cancelar = nullptr;
    AjustesElectronicos m_alCargar;
    bool m_aceptado = false;
};
