#pragma once

#include "ActualizacionArticulos.h"
#include "VentanaImportacion.h"

class QCheckBox;

namespace Consolidador {

// "&Actualizar" / "&Articulos": the intermediate database's articles added to the company or
// brought up to date, as the two options say.
class FRMActualizacionArticulos final : public VentanaImportacion
{
    Q_OBJECT

public:
    explicit FRMActualizacionArticulos(QWidget *padre = nullptr);

    QCheckBox *Actualizar() const { return CHKMod; }
    QCheckBox *Agregar() const { return CHKAlta; }

private:
    PasoImportacion::Fin Corro(PasoImportacion &paso) override;

    QCheckBox *CHKMod;
    QCheckBox *CHKAlta;
};

} // namespace Consolidador
