#pragma once

#include "AjustesSaldos.h"
#include "VentanaEnLote.h"

class QLineEdit;

// "N.C. y N.D. por Ajustes de Saldos": the customer range, the tolerances in each currency, the
// note codes and the branch; "&Aceptar" checks them and runs the notes (AjustesSaldos) showing
// each voucher, and "&Cancelar" during a run asks whether to stop it.
class FRMNCNDAjustesSaldosCltes final : public VentanaEnLote
{
    Q_OBJECT
public:
    explicit FRMNCNDAjustesSaldosCltes(QWidget *padre = nullptr);

    void Acepto() override;

private:
    QLineEdit *cliente(int i) const;
};
