/*
 * Words a run's totals: 10 read and 7 added give 3 ignored.
 */
#include "ConteoDocumentos.h"

#include "ListadoNovedades.h"

namespace Consolidador {

QString ConteoDocumentos::Totales() const
{
    return ListadoNovedades::TotalesDeDocumentos(Ignorados(), m_altas);
}

} // namespace Consolidador
