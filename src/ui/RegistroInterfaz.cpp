#include "RegistroInterfaz.h"

#include "AvisosDeEventos.h"
#include "BrowseGrid.h"
#include "CorreoEventos.h"
#include "ExportacionGrilla.h"
#include "FRMContrasenia.h"
#include "FRMExcel.h"
#include "FRMExportar.h"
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
#include "TablasDialogos.h"

void RegistroInterfaz()
{
    // The purchase orders' print routines name the approving users.
    RutinasDorsel::InstaloNombresUsuarios(&RutinasGenerales::LeoNombreCompletoUsuario);
    RutinasGrilla::InstaloExportacionExcel(
        [](QWidget *padre, Grilla &grilla, QAbstractItemModel &filas) {
            FRMExcel(grilla, filas, padre).exec();
        });
    RutinasGrilla::InstaloExportacionArchivo(
        [](QWidget *padre, Grilla &grilla, QAbstractItemModel &filas) {
            FRMExportar(grilla, filas, padre).exec();
        });
    // F3 and F4 on a browse grid: its find dialog and its menu, which the window runs on the
    // grid's statement; a grid over a window's lines has the menu of its exports.
    InstaloHerramientasGrilla({.Busqueda =
                                   [](Grilla &g) {
                                       if (auto *b = dynamic_cast<BrowseGrid *>(&g))
                                           RutinasGrilla::BuscoEnGrilla(*b);
                                   },
                               .Menu =
                                   [](Grilla &g) {
                                       if (auto *b = dynamic_cast<BrowseGrid *>(&g))
                                           Q_EMIT b->MenuPedido(true);
                                       else
                                           RutinasGrilla::ProcesoMenuGrilla(*g.Control()->window(),
                                                                            g);
                                   }});
    RutinasGenerales::InstaloComportamientoVentanas();
    TablasConsulta::Registro();
    TablasDialogos::Registro();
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
