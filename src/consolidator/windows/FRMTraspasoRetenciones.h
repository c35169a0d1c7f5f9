#pragma once

#include "VentanaImportacionListada.h"

class ComboMultiColumna;

namespace Consolidador {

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
