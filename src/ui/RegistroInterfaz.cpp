#include "RegistroInterfaz.h"

#include "BrowseGrid.h"
#include "FRMBuscar.h"
#include "FRMConfigurar.h"
#include "FRMFiltro.h"
#include "FRMOrdenar.h"
#include "Grilla.h"
#include "MDIMenuPrincipal.h"
#include "RutinasGeneralesRegional.h"
#include "RutinasGeneralesVentanas.h"
#include "RutinasGrilla.h"
#include "Ventanas.h"

void RegistroInterfaz()
{
    // The grid dialogs, which read what the grid toolkit hands them (GrillaDialogo and the
    // rows it shows).
    Ventanas::Registro(QStringLiteral("FRMBuscar"), [](QWidget *p) { return new FRMBuscar(p); });
    Ventanas::Registro(QStringLiteral("FRMConfigurar"),
                       [](QWidget *p) { return new FRMConfigurar(p); });
    Ventanas::Registro(QStringLiteral("FRMFiltro"), [](QWidget *p) { return new FRMFiltro(p); });
    Ventanas::Registro(QStringLiteral("FRMOrdenar"), [](QWidget *p) { return new FRMOrdenar(p); });
    // F3 and F4 on a browse grid: its find dialog and its menu.
    InstaloHerramientasGrilla({.Busqueda =
                                   [](Grilla &g) {
                                       if (auto *b = dynamic_cast<BrowseGrid *>(&g))
                                           RutinasGrilla::BuscoEnGrilla(*b);
                                   },
                               .Menu =
                                   [](Grilla &g) {
                                       if (auto *b = dynamic_cast<BrowseGrid *>(&g))
                                           Q_EMIT b->MenuPedido(true);
                                   }});
    RutinasGenerales::InstaloComportamientoVentanas();
    MDIMenuPrincipal::InstaloControlRegional(
        [] { return RutinasGenerales::ControloConfiguracionRegional(); });
}
