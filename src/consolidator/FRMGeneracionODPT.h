#pragma once

#include "VentanaExportacion.h"

class EditFecha;
class QLineEdit;

namespace Consolidador {

// "&Generar" / "&Ordenes Pago Transitorias": the payment orders of an issue-date range, of one
// branch or of all, with their items.
class FRMGeneracionODPT final : public VentanaExportacion
{
    Q_OBJECT

public:
    explicit FRMGeneracionODPT(QWidget *padre = nullptr);

    EditFecha *DesdeFecha() const { return TXTDesdeFecha; }
    EditFecha *HastaFecha() const { return TXTHastaFecha; }
    QLineEdit *Sucursal() const { return TXTSucursal; }

private:
    PasoExportacion::Fin Corro(PasoExportacion &paso) override;

    EditFecha *TXTDesdeFecha;
    EditFecha *TXTHastaFecha;
    QLineEdit *TXTSucursal;
};

} // namespace Consolidador
