#include "RegistroInterfaz.h"

#include "MDIMenuPrincipal.h"
#include "RutinasGeneralesRegional.h"
#include "RutinasGeneralesVentanas.h"

void RegistroInterfaz()
{
    RutinasGenerales::InstaloComportamientoVentanas();
    MDIMenuPrincipal::InstaloControlRegional(
        [] { return RutinasGenerales::ControloConfiguracionRegional(); });
}
