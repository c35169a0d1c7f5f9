#include "RegistroInterfaz.h"

#include "AvisosDeEventos.h"
#include "BrowseGrid.h"
#include "CorreoEventos.h"
#include "ExportacionGrilla.h"
#include "FRMBuscar.h"
#include "FRMConfigurar.h"
#include "FRMConsulta.h"
#include "FRMContrasenia.h"
#include "FRMExcel.h"
#include "FRMExportar.h"
#include "FRMFiltro.h"
#include "FRMOrdenar.h"
#include "FRMWebServiceInet.h"
#include "Grilla.h"
#include "MDIMenuPrincipal.h"
#include "ModificacionesControles.h"
#include "ModificacionesMenus.h"
#include "NumerosYParametros.h"
#include "RutinasDorselCompras.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesRegional.h"
#include "RutinasGeneralesVentanas.h"
#include "RutinasGrilla.h"
#include "TablasConsulta.h"
#include "Ventanas.h"

void RegistroInterfaz()
{
    // The purchase orders' print routines name the approving users.
    RutinasDorsel::InstaloNombresUsuarios(&RutinasGenerales::LeoNombreCompletoUsuario);
    // The grid dialogs, which read what the grid toolkit hands them (GrillaDialogo and the
    // rows it shows).
    Ventanas::Registro(QStringLiteral("FRMBuscar"), [](QWidget *p) { return new FRMBuscar(p); });
    Ventanas::Registro(QStringLiteral("FRMConfigurar"),
                       [](QWidget *p) { return new FRMConfigurar(p); });
    Ventanas::Registro(QStringLiteral("FRMFiltro"), [](QWidget *p) { return new FRMFiltro(p); });
    Ventanas::Registro(QStringLiteral("FRMOrdenar"), [](QWidget *p) { return new FRMOrdenar(p); });
    Ventanas::Registro(QStringLiteral("FRMConsulta"),
                       [](QWidget *p) { return new FRMConsulta(p); });
    RutinasGrilla::InstaloExportacionExcel([](QWidget *padre, QAbstractItemModel *modelo) {
        FRMExcel(*GrillaDialogo, *modelo, padre).exec();
    });
    RutinasGrilla::InstaloExportacionArchivo([](QWidget *padre, QAbstractItemModel *modelo) {
        FRMExportar(*GrillaDialogo, *modelo, padre).exec();
    });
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
    TablasConsulta::Registro();
    MDIMenuPrincipal::InstaloControlRegional(
        [] { return RutinasGenerales::ControloConfiguracionRegional(); });
    Modificaciones::InstaloModificaciones();
    FRMWebServiceInet::Instalo();
    // The routines below the mail and the password prompt reach them through these.
    AvisosDeEventos::Instalo([](const QString &codigo, const QString &texto) {
        FRMMailWinsock::SendMail(codigo, texto);
    });
    Modificaciones::InstaloAprobacionSupervisor([] {
        Encontrado = false;
        RutinasGenerales::ParametrosTexto[1] = QStringLiteral("S");
        const bool aprobado = FRMContrasenia::Muestro(MDIMenuPrincipal::Instancia());
        RutinasGenerales::ParametrosTexto[1].clear();
        return aprobado;
    });
}
