#pragma once

#include "VentanaSaldosImpagos.h"

// The customers' "N.C. y N.D. por Saldos Impagos": "&Aceptar" checks the request and runs the
// notes (SaldosImpagosClientes) showing each voucher; "&Cancelar" during a run asks whether to
// stop.
class FRMNCNDSaldosImp final : public VentanaSaldosImpagos
{
    Q_OBJECT
public:
    explicit FRMNCNDSaldosImp(QWidget *padre = nullptr);

    void Acepto() override;
};
