#include "TablasRegistros.h"

#include "ClsArticulo.h"
#include "ClsDespacho.h"
#include "ClsItcabeza.h"
#include "ClsItitems.h"
#include "ClsNroserie.h"
#include "ClsStock.h"

namespace TablasRegistros {

void Registro()
{
    Esquema::Registro({ClsArticulo::Descripcion(), ClsItcabeza::Descripcion(),
                       ClsItitems::Descripcion(), ClsStock::Descripcion(),
                       ClsDespacho::Descripcion(), ClsNroserie::Descripcion()});
}

} // namespace TablasRegistros
