#pragma once

#include "VentanaImportacion.h"

class QCheckBox;

namespace Consolidador {

// The window of a master-data import: the options "Actualizar" and "Agregar Nuevos", both
// ticked when it opens.
class VentanaImportacionMaestro : public VentanaImportacion
{
    Q_OBJECT

public:
    QCheckBox *Actualizar() const { return CHKMod; }
    QCheckBox *Agregar() const { return CHKAlta; }

protected:
    VentanaImportacionMaestro(const QString &nombre, const QString &titulo, QWidget *padre);

private:
    QCheckBox *CHKMod;
    QCheckBox *CHKAlta;
};

} // namespace Consolidador
