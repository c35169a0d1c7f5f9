/*
 * Starts the consolidator and ties its form names to the code that builds each window. Main first
 * reserves the single running copy, then registers tables, services and windows, creates the
 * unopened connections and shows the main window, which takes over the reservation. Nothing here
 * opens a company: that happens later, through the functions of AperturaConsolidador. The
 * registrations store factories, so a form is built when it is asked for by name and not at start.
 */
#include "InicioConsolidador.h"

#include "ActualizacionCuenta.h"
#include "ActualizacionPreciosVentana.h"
#include "AperturaConsolidador.h"
#include "ArchivoEmpresas.h"
#include "ConexionesConsolidador.h"
#include "FRMAbout.h"
#include "FRMActualizacionArticulos.h"
#include "FRMActualizacionCuenta.h"
#include "FRMActualizacionFacturacion.h"
#include "FRMActualizacionMovStock.h"
#include "FRMActualizacionODPT.h"
#include "FRMActualizacionPartes.h"
#include "FRMActualizacionPedidos.h"
#include "FRMActualizacionValores.h"
#include "FRMCompactar.h"
#include "FRMGeneracionArticulos.h"
#include "FRMGeneracionCuenta.h"
#include "FRMGeneracionFacturacion.h"
#include "FRMGeneracionMovStock.h"
#include "FRMGeneracionPartes.h"
#include "FRMGeneracionPedidos.h"
#include "FRMGeneracionPrecios.h"
#include "FRMGeneracionSucursal.h"
#include "FRMGeneracionValores.h"
#include "FRMImpresoras.h"
#include "FRMTraspasoOrdenesCompra.h"
#include "FRMTraspasoRetenciones.h"
#include "FRMTraspasoTablaGenerica.h"
#include "InstanciaUnica.h"
#include "MenuConsolidador.h"
#include "MenusPorDerechos.h"
#include "Registro.h"
#include "RegistroInterfaz.h"
#include "Retenciones.h"
#include "ServiciosCreditoSeguridad.h"
#include "TablasComunes.h"
#include "TablasRegistros.h"
#include "TablasSeguridad.h"
#include "ValoresEstacion.h"
#include "Ventanas.h"

namespace Consolidador {

// Only descriptions are registered, so no connection is needed yet; Main calls this before the
// connections even exist.
void RegistroTablas()
{
    TablasRegistros::Registro();
    TablasComunes::Registro();
    TablasSeguridad::Registro();
}

// Each name is the key by which a window is requested, so renaming one here breaks whoever opens
// it by the old name. The explicit QWidget * return gives the lambdas one common type, whatever
// class they build, and the parent comes from the caller at the time of opening.
void RegistroVentanas()
{
    Ventanas::Registro(QStringLiteral("FRMAbout"),
                       [](QWidget *padre) -> QWidget * { return new FRMAbout(padre); });
    Ventanas::Registro(QStringLiteral("FRMGeneracionArticulos"), [](QWidget *padre) -> QWidget * {
        return new FRMGeneracionArticulos(padre);
    });
    Ventanas::Registro(
        QStringLiteral("FRMActualizacionArticulos"),
        [](QWidget *padre) -> QWidget * { return new FRMActualizacionArticulos(padre); });
    Ventanas::Registro(QStringLiteral("FRMGeneracionPrecios"),
                       [](QWidget *padre) -> QWidget * { return new FRMGeneracionPrecios(padre); });
    Ventanas::Registro(QStringLiteral("FRMActualizacionPrecios"), [](QWidget *padre) -> QWidget * {
        return new FRMActualizacionPrecios(padre);
    });
    Ventanas::Registro(QStringLiteral("FRMGeneracionCuenta"),
                       [](QWidget *padre) -> QWidget * { return new FRMGeneracionCuenta(padre); });
    Ventanas::Registro(QStringLiteral("FRMGeneracionFacturacion"), [](QWidget *padre) -> QWidget * {
        return new FRMGeneracionFacturacion(padre);
    });
    Ventanas::Registro(
        QStringLiteral("FRMActualizacionFacturacion"),
        [](QWidget *padre) -> QWidget * { return new FRMActualizacionFacturacion(padre); });
    Ventanas::Registro(QStringLiteral("FRMActualizacionCuenta"), [](QWidget *padre) -> QWidget * {
        return new FRMActualizacionCuenta(padre);
    });
    // The same class as in the entry above, built here for the suppliers' side of the accounts.
    // The two names must stay distinct for both sides to be reachable.
    Ventanas::Registro(QStringLiteral("FRMActualizacionCuentaProveedor"),
                       [](QWidget *padre) -> QWidget * {
                           return new FRMActualizacionCuenta(LadoCuenta::Proveedores(), padre);
                       });
    Ventanas::Registro(QStringLiteral("FRMGeneracionMovStock"), [](QWidget *padre) -> QWidget * {
        return new FRMGeneracionMovStock(padre);
    });
    Ventanas::Registro(QStringLiteral("FRMActualizacionMovStock"), [](QWidget *padre) -> QWidget * {
        return new FRMActualizacionMovStock(padre);
    });
    // FRMGeneracionSucursal is not registered under its own name: its static functions build
    // variants of it, here for payment orders and further down for withholdings and supplier
    // accounts.
    Ventanas::Registro(QStringLiteral("FRMGeneracionODPT"), [](QWidget *padre) -> QWidget * {
        return FRMGeneracionSucursal::OrdenesPago(padre);
    });
    Ventanas::Registro(QStringLiteral("FRMActualizacionODPT"),
                       [](QWidget *padre) -> QWidget * { return new FRMActualizacionODPT(padre); });
    Ventanas::Registro(QStringLiteral("FRMGeneracionRetenciones"), [](QWidget *padre) -> QWidget * {
        return FRMGeneracionSucursal::Retenciones(padre);
    });
    Ventanas::Registro(QStringLiteral("FRMGeneracionCuentaProveedor"),
                       [](QWidget *padre) -> QWidget * {
                           return FRMGeneracionSucursal::CuentaProveedores(padre);
                       });
    Ventanas::Registro(
        QStringLiteral("FRMActualizacionRetenciones"),
        [](QWidget *padre) -> QWidget * { return new FRMActualizacionRetenciones(padre); });
    Ventanas::Registro(QStringLiteral("FRMGeneracionOrdenCompra"), [](QWidget *padre) -> QWidget * {
        return new FRMGeneracionOrdenCompra(padre);
    });
    Ventanas::Registro(
        QStringLiteral("FRMActualizacionOrdenCompra"),
        [](QWidget *padre) -> QWidget * { return new FRMActualizacionOrdenCompra(padre); });
    // One pass per side registers an export and an import window, whose names come from the side's
    // `nombre`. If that were "Clientes", the keys would be FRMGeneracionClientes and
    // FRMActualizacionClientes, so a change to `nombre` also changes the names to open them by.
    for (const LadoParte *lado : {&LadoParte::Clientes(), &LadoParte::Proveedores()}) {
        // The lambda copies the pointer, because the loop variable is gone by the time a window is
        // opened. The side it points to must therefore outlive the registration.
        Ventanas::Registro(
            QStringLiteral("FRMGeneracion") + lado->nombre,
            [lado](QWidget *padre) -> QWidget * { return new FRMGeneracionPartes(*lado, padre); });
        Ventanas::Registro(QStringLiteral("FRMActualizacion") + lado->nombre,
                           [lado](QWidget *padre) -> QWidget * {
                               return new FRMActualizacionPartes(*lado, padre);
                           });
    }
    // Same scheme as the loop above, with orders and delivery notes sharing one pair of classes;
    // the chosen type reaches the window through the captured pointer.
    for (const TipoPedido *tipo : {&TipoPedido::Pedidos(), &TipoPedido::Remitos()}) {
        Ventanas::Registro(
            QStringLiteral("FRMGeneracion") + tipo->nombre,
            [tipo](QWidget *padre) -> QWidget * { return new FRMGeneracionPedidos(*tipo, padre); });
        Ventanas::Registro(QStringLiteral("FRMActualizacion") + tipo->nombre,
                           [tipo](QWidget *padre) -> QWidget * {
                               return new FRMActualizacionPedidos(*tipo, padre);
                           });
    }
    Ventanas::Registro(QStringLiteral("FRMGeneracionValores"),
                       [](QWidget *padre) -> QWidget * { return new FRMGeneracionValores(padre); });
    Ventanas::Registro(QStringLiteral("FRMActualizacionValores"), [](QWidget *padre) -> QWidget * {
        return new FRMActualizacionValores(padre);
    });
    Ventanas::Registro(
        QStringLiteral("FRMGeneracionTablaGenerica"),
        [](QWidget *padre) -> QWidget * { return new FRMGeneracionTablaGenerica(padre); });
    Ventanas::Registro(
        QStringLiteral("FRMActualizacionTablaGenerica"),
        [](QWidget *padre) -> QWidget * { return new FRMActualizacionTablaGenerica(padre); });
    // The logical printers, reached from the listings' output options. No fiscal command is
    // installed here: the window's fiscal buttons send nothing. When they close, the menus they
    // set anew are the step menus.
    Ventanas::Registro(QStringLiteral("FRMImpresoras"),
                       [](QWidget *padre) -> QWidget * { return new FRMImpresoras(padre); });
    // Passing HabilitoMenusDeLaSesion, and not just the user's options, keeps Actualizar closed
    // after a reset when the company has no administrator password.
    ConstantesInicio::InstaloMenusDelPrograma(&HabilitoMenusDeLaSesion);
    Ventanas::Registro(QStringLiteral("FRMCompactar"),
                       [](QWidget *padre) -> QWidget * { return new FRMCompactar(padre); });
}

bool Main()
{
    // Reserving comes before all other work, so a second copy loads and creates nothing. The
    // result is null only when another copy holds the lock; if the lock cannot be taken for some
    // other reason, an instance still comes back and the program starts.
    std::unique_ptr<InstanciaUnica> instancia =
        InstanciaUnica::Reservo(QString::fromLatin1(kNombreInstancia));
    if (!instancia) {
        // Whether or not the first copy answers, a second one never runs.
        InstanciaUnica::AvisoALaPrimera(QString::fromLatin1(kNombreInstancia));
        return false;
    }
    // Tables, services and windows are all registered before the main window exists, so that its
    // menus find them from the first click.
    RegistroTablas();
    ValoresEstacion::instalar(&Registry::LeoRegistro);
    ServiciosCreditoSeguridad::Instalo();
    RegistroInterfaz();
    RegistroVentanas();
    RutinasGenerales::CargoDirectorioEmpresas();
    // Choosing a company, and even ending a session, works on these connections, so they must be
    // created before the user can reach the menus.
    CreoConexiones();
    // The window ends the program when it closes; it deletes itself then.
    auto *ventana = new MDIMenuPrincipal;
    // No pointer to the window is kept here, so this attribute is what frees it; it also requires
    // the window to be created with new.
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    // The lock and socket must last as long as the window. Left in the local variable, the
    // reservation would be destroyed when Main returns, before the event loop runs, and a second
    // copy could then start.
    ventana->Reservo(std::move(instancia));
    ventana->showMaximized();
    return true;
}

} // namespace Consolidador
