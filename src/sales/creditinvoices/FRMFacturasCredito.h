#pragma once

#include "GeneracionFacturasCredito.h"
#include "VentanaEnLote.h"

class QLineEdit;

// "Emisión y Generación de Facturas de Crédito": the customer, invoice-number and date ranges,
// the overdue run, the branch, the credit-invoice code, their currency and issue date;
// "&Aceptar" checks the code and branch and runs the issue (GeneracionFacturasCredito) showing
// each voucher, and "&Cancelar" during a run asks whether to stop it.
class FRMFacturasCredito final : public VentanaEnLote
{
    Q_OBJECT
public:
    explicit FRMFacturasCredito(QWidget *padre = nullptr);

    // The request as the fields stand.
    GeneracionFacturasCredito::Pedido Pedido() const;
    void Acepto() override;

private:
    QLineEdit *texto(const QString &nombre) const;
};
