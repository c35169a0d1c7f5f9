#pragma once

#include "CorridaEnLote.h"

#include <QDialog>

class EditFecha;
class ListaOpciones;
class QLabel;
class QPushButton;

// "Depuración de Cuentas Corrientes" of the customers or, opened with "P", of the suppliers:
// the purge date (up to the side's last accounting export) and how a head counts as settled;
// "&Aceptar" asks for the purge's confirmation and runs it (DepuracionCtaCte) showing each head,
// and "&Cancelar" during a run asks whether to discard it.
class FRMDepuracionCtaCte final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMDepuracionCtaCte(QWidget *padre = nullptr);

    bool Proveedores() const { return m_proveedores; }
    bool EnProceso() const { return m_corrida.EnProceso(); }
    void Acepto();
    void Cancelo();

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void reject() override;

private:
    bool m_proveedores;
    QWidget *Panel;
    EditFecha *TXTHastaFecha;
    ListaOpciones *OPTControl;
    QLabel *LABEL0; // the run's step
    QLabel *LABEL2; // the party being read
    QLabel *LABEL3; // its head voucher
    QLabel *LABEL5; // "Cliente" or "Proveedor"
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    CorridaEnLote m_corrida;
};
