#pragma once

#include "CorridaEnLote.h"

#include <QDialog>

class EditNumero;
class ListaOpciones;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Actualización del Monto de Crédito": the ranges of customers and groups, the kind of update
// and its value; "&Aceptar" runs the update (ActualizacionCredito) showing each customer, and
// "&Cancelar" during a run asks whether to discard it.
class FRMActCredito final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMActCredito(QWidget *padre = nullptr);

    bool EnProceso() const { return m_corrida.EnProceso(); }

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void reject() override;

private:
    void Acepto();
    void Cancelo();
    void CambioTipo(int indice);
    void ConsultoCliente(QLineEdit &campo);

    QWidget *Panel;
    QLineEdit *TXTCampo[2];
    QLineEdit *TXTAgrupamiento[2];
    ListaOpciones *OPTTipo;
    QGroupBox *FRAValor;
    EditNumero *TXTValor;
    QLabel *LBLCliente;
    QLabel *LBLRazonSocial;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    CorridaEnLote m_corrida;
};
