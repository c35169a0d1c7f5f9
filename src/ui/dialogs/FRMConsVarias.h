#pragma once

#include "ConsultasVarias.h"

#include <QDialog>

class BrowseGrid;
class QGroupBox;
class QPushButton;
class QRadioButton;

// "Consulta Varias": picks one order, quotation or delivery note of a customer, one purchase
// order of a supplier, one frame and engine of a model, or one or several serial numbers of an
// article. The mode comes in SubtipoConsulta, the request in CodigoConsulta (and "SM" in
// ParametroTexto(0) for several serial numbers); the answer goes back in CodigoConsulta, empty
// when nothing was chosen.
class FRMConsVarias final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMConsVarias(QWidget *padre = nullptr);
    ~FRMConsVarias() override;

    BrowseGrid *Tabla() const { return Table1; }
    const ConsultasVarias::Pedido &PedidoActual() const { return m_pedido; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void Acepto();
    void CambioOpcion();
    void DisenoGrilla();

    ConsultasVarias::Pedido m_pedido;
    EstadoGrilla m_estado;
    BrowseGrid *Table1;
    QGroupBox *Frame;
    QRadioButton *OPTOpcion0;
    QRadioButton *OPTOpcion1;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};
