#include "RegistroInterfaz.h"

#include "MDIMenuPrincipal.h"
#include "RutinasGeneralesRegional.h"
#include "RutinasGeneralesVentanas.h"
#include "TablasConsulta.h"

void RegistroInterfaz()
{
    RutinasGenerales::InstaloComportamientoVentanas();
    TablasConsulta::Registro();
    MDIMenuPrincipal::InstaloControlRegional(
        [] { return RutinasGenerales::ControloConfiguracionRegional(); });
}
