#pragma once

#include "DocumentacionFacturas.h"
#include "VentanaEnLote.h"

class QLineEdit;

// "Documentación de Facturas": the branch, the invoice, customer and issue-date ranges, the
// installment that carries the taxes, the printing currency and the three voucher codes;
// "&Aceptar" checks them and runs the documentation (DocumentacionFacturas) showing each ledger
// row, and "&Cancelar" during a run asks whether to stop it.
class FRMDocumentacionFacturas final : public VentanaEnLote
{
    Q_OBJECT
public:
    explicit FRMDocumentacionFacturas(QWidget *padre = nullptr);

    void Acepto() override;

private:
    QLineEdit *texto(const QString &nombre) const;
};
