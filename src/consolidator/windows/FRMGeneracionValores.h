/*
 * Declares the export window for values, which plugs into VentanaExportacion by overriding its
 * check, Valido, and its run, Corro.
 */
#pragma once

#include "VentanaExportacion.h"

class ComboMultiColumna;
class EditFecha;

namespace Consolidador {

// Only declared here, so whoever uses the result of Exportacion has to include
// GeneracionValores.h.
struct GeneracionValores;

// "&Generar" / "&Valores": the values of a range of value codes dated between two dates.
class FRMGeneracionValores final : public VentanaExportacion
{
    Q_OBJECT

public:
    explicit FRMGeneracionValores(QWidget *padre = nullptr);

    ComboMultiColumna *DesdeCodigo() const { return COMDesdeCodigo; }
    ComboMultiColumna *HastaCodigo() const { return COMHastaCodigo; }
    EditFecha *DesdeFecha() const { return TXTDesdeFecha; }
    EditFecha *HastaFecha() const { return TXTHastaFecha; }
    GeneracionValores Exportacion() const;

private:
    bool Valido() override;
    PasoExportacion::Fin Corro(PasoExportacion &paso) override;

    // Created in the constructor and placed in Qt layouts, whose parent widgets then own and
    // delete them.
    ComboMultiColumna *COMDesdeCodigo;
    ComboMultiColumna *COMHastaCodigo;
    EditFecha *TXTDesdeFecha;
    EditFecha *TXTHastaFecha;
};

} // namespace Consolidador
