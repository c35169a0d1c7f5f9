#pragma once

#include "ConsultasVarias.h"
#include "DialogoDeGrilla.h"

class QGroupBox;
class QLineEdit;
class QRadioButton;

// "Consulta Varias": picks one order, quotation or delivery note of a customer, one purchase
// order of a supplier, one frame and engine of a model, or one or several serial numbers of an
// article. The mode comes in SubtipoConsulta, the request in CodigoConsulta (and "SM" in
// ParametroTexto(0) for several serial numbers); the answer goes back in CodigoConsulta, empty
// when nothing was chosen.
class FRMConsVarias final : public DialogoDeGrilla
{
    Q_OBJECT
public:
    explicit FRMConsVarias(QWidget *padre = nullptr);
    ~FRMConsVarias() override;

    // Opens the dialog (the one registered under its name) in mode `subtipo` over the request
    // `pedido`, several serial numbers at once when `varias`: its answer, empty when nothing
    // was chosen. The shared values it is asked and answered through are left empty.
    static QString Consulto(QWidget *padre, const QString &subtipo, const QString &pedido,
                            bool varias = false);
    // The pick of an order or delivery note for a document's two number boxes (branch and
    // number), both disabled while the dialog is open and the focus back on the number after:
    // the answer, empty when nothing was chosen.
    static QString EligoDocumento(QWidget *padre, QLineEdit &sucursal, QLineEdit &numero,
                                  const QString &subtipo, const QString &pedido);

    const ConsultasVarias::Pedido &PedidoActual() const { return m_pedido; }

protected:
    bool TeclaDeGrilla(const QKeyEvent &tecla) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void Acepto();
    void CambioOpcion();
    void DisenoGrilla();

    ConsultasVarias::Pedido m_pedido;
    QGroupBox *Frame;
    QRadioButton *OPTOpcion0;
    QRadioButton *OPTOpcion1;
};
