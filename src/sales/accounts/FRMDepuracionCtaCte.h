#pragma once

#include "VentanaCorrida.h"

class EditFecha;
class ListaOpciones;
class QLabel;
class QPushButton;

// "Depuración de Cuentas Corrientes" of the customers or, opened with "P", of the suppliers:
// the purge date (up to the side's last accounting export) and how a head counts as settled;
// "&Aceptar" asks for the purge's confirmation and runs it (DepuracionCtaCte) showing each head,
// and "&Cancelar" during a run asks whether to discard it.
class FRMDepuracionCtaCte final : public VentanaCorrida
{
    Q_OBJECT
public:
    explicit FRMDepuracionCtaCte(QWidget *padre = nullptr);

    bool Proveedores() const { return m_proveedores; }
    void Acepto();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    bool m_proveedores;
    EditFecha *TXTHastaFecha;
    ListaOpciones *OPTControl;
    QLabel *LABEL0; // the run's step
    QLabel *LABEL2; // the party being read
    QLabel *LABEL3; // its head voucher
    QLabel *LABEL5; // "Cliente" or "Proveedor"
};
