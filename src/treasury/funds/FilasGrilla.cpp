/*
 * Reads one cell of a browse grid as trimmed text, checking model, row and field first, and routes
 * the current row through the same checks.
 */
#include "FilasGrilla.h"

#include "BrowseGrid.h"
#include "ModeloGrilla.h"

namespace FilasGrilla {

QString Campo(const BrowseGrid &grilla, int fila, const QString &campo)
{
    const ModeloGrilla *m = grilla.Modelo();
    if (m == nullptr || fila < 0 || fila >= m->Cantidad() || !m->TieneCampo(campo))
        return {};
    return m->Valor(fila, campo).toString().trimmed();
}

QString CampoActual(const BrowseGrid &grilla, const QString &campo)
{
    return Campo(grilla, grilla.FilaActual(), campo);
}

} // namespace FilasGrilla
