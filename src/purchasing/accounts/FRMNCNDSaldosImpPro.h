#pragma once

#include "VentanaSaldosImpagos.h"

// The suppliers' "N.C. y N.D. por Saldos Impagos", with whether to list and whether to write;
// "&Aceptar" checks the request, asks where the listing goes and runs the notes
// (NotasSaldosImpagos) showing each voucher, and "&Cancelar" during a run asks whether to stop.
class FRMNCNDSaldosImpPro final : public VentanaSaldosImpagos
{
    Q_OBJECT
public:
    explicit FRMNCNDSaldosImpPro(QWidget *padre = nullptr);

    void Acepto() override;
};
