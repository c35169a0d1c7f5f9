#pragma once

#include "DialogoRenumeracion.h"
#include "Renumeracion.h"

class QLineEdit;

// "Renumerar" of a customer voucher: a new branch and number for it in the account, goods,
// serial-number, order and funds tables, in one transaction. The customer account window fills
// ParametroTexto(0) to (7) and the voucher's issue date in FechaDesdeParametro; Encontrado is
// true only after a committed renumbering.
class FRMRenumerar final : public DialogoRenumeracion
{
    Q_OBJECT
public:
    explicit FRMRenumerar(QWidget *padre = nullptr);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Acepto() override;

    Renumeracion::Comprobante m_comprobante;
    QLineEdit *TXTSucursal;
    QLineEdit *TXTNumeracion;
};
