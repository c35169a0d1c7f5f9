#include "VentanasInterfaz.h"

#include "FRMBuscar.h"
#include "FRMConfigurar.h"
#include "FRMConsulta.h"
#include "FRMFiltro.h"
#include "FRMMailMain.h"
#include "FRMOrdenar.h"
#include "Ventanas.h"

namespace VentanasInterfaz {

void Registro()
{
    // Besides the mail window: the grid dialogs, which read what the grid toolkit hands them
    // (GrillaDialogo and the rows it shows), and the general lookup.
    Ventanas::Registro(QStringLiteral("FRMBuscar"),
                       [](QWidget *padre) { return new FRMBuscar(padre); });
    Ventanas::Registro(QStringLiteral("FRMConfigurar"),
                       [](QWidget *padre) { return new FRMConfigurar(padre); });
    Ventanas::Registro(QStringLiteral("FRMConsulta"),
                       [](QWidget *padre) { return new FRMConsulta(padre); });
    Ventanas::Registro(QStringLiteral("FRMFiltro"),
                       [](QWidget *padre) { return new FRMFiltro(padre); });
    Ventanas::Registro(QStringLiteral("FRMMailMain"),
                       [](QWidget *padre) { return new FRMMailMain(padre); });
    Ventanas::Registro(QStringLiteral("FRMOrdenar"),
                       [](QWidget *padre) { return new FRMOrdenar(padre); });
}

} // namespace VentanasInterfaz
