#pragma once

#include "ProcesoFacturasCredito.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"

#include <QWidget>

#include <vector>

class BrowseGrid;
class EditFecha;
class QLineEdit;
class QPushButton;
namespace Campos {
class Panel;
}

// "Facturas de Crédito": the credit invoices of a customer and issue-date range in a browse
// grid ("&Aceptar" reads them), and on its rows the cancels, reprints and the purge of
// ProcesoFacturasCredito, by its pop-up menu, its keys and a double click, each barred by the
// user's rights of the window.
class FRMProcesoFacturasCredito final : public QWidget, public VentanaConEnter
{
    Q_OBJECT
public:
    explicit FRMProcesoFacturasCredito(QWidget *padre = nullptr);
    ~FRMProcesoFacturasCredito() override;

    // The rows of the range in the fields.
    void Acepto();
    // One operation on the grid's rows: "N" cancel the chosen ones, "E" those of the current
    // row's invoice, "M" reprint the chosen ones, "C" those of the current row's invoice, "6"
    // purge the range last read.
    void Procesar(const QString &operacion);
    BrowseGrid *Tabla() const { return m_tabla; }

    EfectoEnter AlEnter(QWidget *control) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    ProcesoFacturasCredito::Rango rango() const;
    ProcesoFacturasCredito::Fila fila(int indice) const;
    std::vector<ProcesoFacturasCredito::Fila> elegidas() const;

    QString m_bloqueos;
    EstadoGrilla m_estado;
    // The range the grid shows, which the purge deletes.
    ProcesoFacturasCredito::Rango m_leido;
    Campos::Panel *m_panel;
    BrowseGrid *m_tabla;
    QLineEdit *TXTDHCliente0;
    QLineEdit *TXTDHCliente1;
    EditFecha *TXTDesde;
    EditFecha *TXTHasta;
    QPushButton *CMDContinuar;
    QPushButton *CMDCancelar;
};
