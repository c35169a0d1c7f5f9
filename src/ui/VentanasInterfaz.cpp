/*
 * Links form names to functions that build the dialogs, so that other code can open a dialog by
 * its name without including its class. Registration creates no window: each lambda runs its `new`
 * only when it is called, with the parent given then. The names must be registered before anything
 * asks for them.
 */
#include "VentanasInterfaz.h"

#include "FRMBuscar.h"
#include "FRMComentario.h"
#include "FRMConfigurar.h"
#include "FRMConsVarias.h"
#include "FRMConsulta.h"
#include "FRMFiltro.h"
#include "FRMGrafico.h"
#include "FRMLeyenda.h"
#include "FRMMailMain.h"
#include "FRMMovProvCli.h"
#include "FRMOrdenar.h"
#include "FRMSeleccion.h"
#include "FRMSeleccionarImagen.h"
#include "Ventanas.h"

namespace VentanasInterfaz {

// The name is the only link between a dialog and whoever opens it. The compiler does not check it,
// so a name changed here must change in the callers' texts too. Each function returns a bare
// pointer from `new`, and nothing here keeps or deletes it.
void Registro()
{
    // Besides the mail window: the grid dialogs, which read what the grid toolkit hands them
    // (GrillaDialogo and the rows it shows), and the general lookup, the document pickers and the
    // comment and legend dialogs, a record's attachments and the chart.
    Ventanas::Registro(QStringLiteral("FRMBuscar"),
                       [](QWidget *padre) { return new FRMBuscar(padre); });
    Ventanas::Registro(QStringLiteral("FRMComentario"),
                       [](QWidget *padre) { return new FRMComentario(padre); });
    Ventanas::Registro(QStringLiteral("FRMConfigurar"),
                       [](QWidget *padre) { return new FRMConfigurar(padre); });
    Ventanas::Registro(QStringLiteral("FRMConsVarias"),
                       [](QWidget *padre) { return new FRMConsVarias(padre); });
    Ventanas::Registro(QStringLiteral("FRMConsulta"),
                       [](QWidget *padre) { return new FRMConsulta(padre); });
    Ventanas::Registro(QStringLiteral("FRMFiltro"),
                       [](QWidget *padre) { return new FRMFiltro(padre); });
    Ventanas::Registro(QStringLiteral("FRMGrafico"),
                       [](QWidget *padre) { return new FRMGrafico(padre); });
    Ventanas::Registro(QStringLiteral("FRMLeyenda"),
                       [](QWidget *padre) { return new FRMLeyenda(padre); });
    Ventanas::Registro(QStringLiteral("FRMMailMain"),
                       [](QWidget *padre) { return new FRMMailMain(padre); });
    Ventanas::Registro(QStringLiteral("FRMMovProvCli"),
                       [](QWidget *padre) { return new FRMMovProvCli(padre); });
    Ventanas::Registro(QStringLiteral("FRMOrdenar"),
                       [](QWidget *padre) { return new FRMOrdenar(padre); });
    Ventanas::Registro(QStringLiteral("FRMSeleccion"),
                       [](QWidget *padre) { return new FRMSeleccion(padre); });
    // AbroImagenesAdjuntos opens this one by name, after leaving the record's key in
    // CodigoConsulta.
    Ventanas::Registro(QStringLiteral("FRMSeleccionarImagen"),
                       [](QWidget *padre) { return new FRMSeleccionarImagen(padre); });
}

} // namespace VentanasInterfaz
