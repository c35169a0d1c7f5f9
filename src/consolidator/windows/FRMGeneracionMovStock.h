#pragma once

#include "VentanaExportacion.h"

class ComboMultiColumna;
class EditFecha;

namespace Consolidador {

// "&Generar" / "&Movimientos de Stock": the stock vouchers of a date range and a range of
// movement codes; a central house sends only the items of the receiving deposit of its
// transfers.
class FRMGeneracionMovStock final : public VentanaExportacion
{
    Q_OBJECT

public:
    explicit FRMGeneracionMovStock(QWidget *padre = nullptr);

    ComboMultiColumna *DesdeCodigo() const { return COMDesdeCodigo; }
    ComboMultiColumna *HastaCodigo() const { return COMHastaCodigo; }
    ComboMultiColumna *Deposito() const { return COMDeposito; }
    EditFecha *DesdeFecha() const { return TXTDesdeFecha; }
    EditFecha *HastaFecha() const { return TXTHastaFecha; }

protected:
    void showEvent(QShowEvent *evento) override;

private:
    bool Valido() override;
    PasoExportacion::Fin Corro(PasoExportacion &paso) override;

    ComboMultiColumna *COMDesdeCodigo;
    ComboMultiColumna *COMHastaCodigo;
    ComboMultiColumna *COMDeposito;
    EditFecha *TXTDesdeFecha;
    EditFecha *TXTHastaFecha;
    bool m_activada = false;
};

} // namespace Consolidador
