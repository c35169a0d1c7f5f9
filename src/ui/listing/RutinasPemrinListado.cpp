/*
 * Moves a printed listing on to its next page through the calls of RutinasImpresion.
 */
#include "RutinasPemrinListado.h"

#include "RegistroListado.h"
#include "RutinasImpresionListado.h"

namespace RutinasPemrin {

void SaltoPagina(RegistroListado &r, int lineas)
{
    if (r.Destino != QLatin1String("I") || lineas <= 0)
        return;
    if (r.TipoImpresora == QLatin1String("W")) {
        // The old page must end first, because the heading sets LineaActual back to 1.
        RutinasImpresion::CierroPagina(r);
        RutinasImpresion::ImprimoEncabezado(r);
        return;
    }
    if (r.TipoImpresora != QLatin1String("D"))
        return;
    for (int i = 0; i < lineas && !r.Cancelado; ++i) {
        r.Linea.clear();
        RutinasImpresion::ImprimoLinea(r);
    }
}

} // namespace RutinasPemrin
