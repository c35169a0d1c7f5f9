#include "VentanasFiscal.h"

#include "BusquedaFiscal.h"
#include "ImpresoraFiscal.h"

namespace VentanasFiscal {

void Registro()
{
    FISCAL::InstaloBuscador(FISCAL::BuscadorImpresoraFiscal);
}

} // namespace VentanasFiscal
