#pragma once

#include "NotasSaldosImpagos.h"
#include "VentanaEnLote.h"

class QLineEdit;

// "N.C. y N.D. por Saldos Impagos": the supplier range, the currency of the difference, the
// note codes, the branch, the closing date with its exchange rate, whether to list and whether
// to write; "&Aceptar" checks them, asks where the listing goes and runs the notes
// (NotasSaldosImpagos) showing each voucher, and "&Cancelar" during a run asks whether to stop.
class FRMNCNDSaldosImpPro final : public VentanaEnLote
{
    Q_OBJECT
public:
    explicit FRMNCNDSaldosImpPro(QWidget *padre = nullptr);

    void Acepto() override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QLineEdit *proveedor(int i) const;
    void CodigosDelModo();
    void LeoCotizacion();
};
