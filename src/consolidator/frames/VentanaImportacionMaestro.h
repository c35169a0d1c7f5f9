#pragma once

#include "ImportacionMaestro.h"
#include "VentanaImportacionListada.h"

class QCheckBox;

namespace Consolidador {

// The window of a master-data import: the options "Listar Novedades" (not ticked when it
// opens), "Actualizar" and "Agregar Nuevos" (both ticked).
class VentanaImportacionMaestro : public VentanaImportacionListada
{
    Q_OBJECT

public:
    QCheckBox *Actualizar() const { return CHKMod; }
    QCheckBox *Agregar() const { return CHKAlta; }

protected:
    // `antes` goes over the options and `debajo` under the panel, when given.
    VentanaImportacionMaestro(const QString &nombre, const QString &titulo, QWidget *padre,
                              QWidget *antes = nullptr, QWidget *debajo = nullptr);

    // The step's run with the window's options, listed when the user asked for it, with the
    // counts of rows updated and added as its totals.
    PasoImportacion::Fin CorroListando(PasoImportacion &paso, ImportacionMaestro &importacion,
                                       const PasoImportacion::Paso &pasos, Novedades novedades);

private:
    QCheckBox *CHKMod;
    QCheckBox *CHKAlta;
};

} // namespace Consolidador
