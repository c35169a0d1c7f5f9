#pragma once

#include "VentanaExportacion.h"
#include "VentanaImportacionListada.h"

class ComboMultiColumna;
class EditFecha;
class QLineEdit;

namespace Consolidador {

// "&Generar" / "Re&tenciones": the withholdings of a date range ("Hasta" may stay blank), of one
// branch or of all.
class FRMGeneracionRetenciones final : public VentanaExportacion
{
    Q_OBJECT

public:
    explicit FRMGeneracionRetenciones(QWidget *padre = nullptr);

    EditFecha *DesdeFecha() const { return TXTDesdeFecha; }
    EditFecha *HastaFecha() const { return TXTHastaFecha; }
    QLineEdit *Sucursal() const { return TXTSucursal; }

private:
    bool Valido() override;
    PasoExportacion::Fin Corro(PasoExportacion &paso) override;

    EditFecha *TXTDesdeFecha;
    EditFecha *TXTHastaFecha;
    QLineEdit *TXTSucursal;
};

// "&Actualizar" / "Re&tenciones": the file's withholdings of the type chosen, "Todas" first.
class FRMActualizacionRetenciones final : public VentanaImportacionListada
{
    Q_OBJECT

public:
    explicit FRMActualizacionRetenciones(QWidget *padre = nullptr);

    ComboMultiColumna *Tipos() const { return OPTTipo; }
    // The chosen type's code, empty for "Todas".
    QString TipoElegido() const;

private:
    PasoImportacion::Fin Corro(PasoImportacion &paso) override;

    ComboMultiColumna *OPTTipo;
};

} // namespace Consolidador
