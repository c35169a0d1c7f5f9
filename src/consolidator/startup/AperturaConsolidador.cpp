/*
 * Moves the consolidator from one company to the next: it ends the session, lets the user choose,
 * opens the connections, loads the general data, logs the user in and sets the menus. The choice
 * travels from SeleccionoYAbroEmpresa to AbroEmpresaElegida in the globals EmpresaActual and
 * DirectorioEmpresaActual, while the selection window and the login both report through
 * Encontrado. The steps of AbroEmpresaElegida depend on their order, and an early return leaves
 * the menus as terminoSesion left them.
 */
#include "AperturaConsolidador.h"

#include "AperturaEmpresa.h"
#include "ArchivoUsuarios.h"
#include "Auditoria.h"
#include "BaseIni.h"
#include "CargaDatosGenerales.h"
#include "Conexiones.h"
#include "ConexionesConsolidador.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "EstadosSesion.h"
#include "FRMSeleccionEmpresa.h"
#include "MenuConsolidador.h"
#include "NumerosYParametros.h"
#include "RutinasBaseDatos.h"
#include "RutinasSarvelTiposComprobante.h"

#include <QAction>
#include <QDate>
#include <QLabel>
#include <QMenu>

namespace Consolidador {

namespace {

const QString kSinClaveAdministrador =
    QStringLiteral("La empresa no tiene clave de administrador; defínala en el sistema de "
                   "gestión para actualizar.");

// The user is logged out and every connection closed; the steps wait for the next company.
void terminoSesion()
{
    // The exit is audited first, while the company's connections are still open.
    RutinasSarvel::RegistroEgreso();
    CierroConexiones();
    if (MDIMenuPrincipal *ventana = MDIMenuPrincipal::Instancia())
        ventana->SinEmpresa();
}

} // namespace

void SeleccionoYAbroEmpresa(QWidget *padre)
{
    // Ending the session before the window appears means that cancelling leaves no company open.
    terminoSesion();
    {
        FRMSeleccionEmpresa seleccion(FRMSeleccionEmpresa::Modo::Consolidacion, padre);
        seleccion.exec();
        // Clearing the folder makes AbroEmpresaElegida below return at once, and clearing the name
        // empties the panel.
        if (!Encontrado) {
            EmpresaActual.clear();
            DirectorioEmpresaActual.clear();
        }
    }
    if (MDIMenuPrincipal *ventana = MDIMenuPrincipal::Instancia())
        ventana->Panel(1)->setText(EmpresaActual);
    AbroEmpresaElegida();
}

bool PermiteActualizar()
{
    return ControlDeClaves;
}

void HabilitoMenusDeLaSesion(const QString &usuario)
{
    MDIMenuPrincipal *ventana = MDIMenuPrincipal::Instancia();
    if (ventana == nullptr)
        return;
    // The user's own options go first; Actualizar is closed after them so that they cannot open it
    // again.
    ventana->HabilitoMenusProcesos(usuario);
    // Without an administrator password nobody logged in: such a company is read, never
    // written.
    if (!PermiteActualizar()) {
        QAction *actualizar = ventana->Menu(MDIMenuPrincipal::Actualizar)->menuAction();
        actualizar->setEnabled(false);
        actualizar->setStatusTip(kSinClaveAdministrador);
    }
}

void AbroEmpresaElegida()
{
    if (DirectorioEmpresaActual.isEmpty())
        return;
    // Repeated here so that a caller who sets the two globals directly also starts from closed
    // connections.
    terminoSesion();
    const std::optional<BaseIni::Configuracion> leida =
        BaseIni::LeoBaseIni(DirectorioEmpresaActual);
    // The return also keeps the empty optional from being dereferenced below.
    if (!leida) {
        CierroConexiones();
        RutinasBaseDatos::FinPorErrorFatal();
        return;
    }
    if (!ConstantesInicio::AbroConexionesEmpresa(*leida))
        return;
    // The general data must be loaded first: its PAIS is copied to the shared company record and
    // selects the voucher types.
    RutinasSarvel::CargoDatosGenerales();
    RutinasBaseDatos::Empresa().PAIS = DatosGenerales.PAIS;
    RutinasSarvel::CargoTiposComprobante(DatosGenerales.PAIS);
    // Nobody may work on a date that disagrees with the server's: the loader has said so.
    if (DatosGenerales.SincronizaFecha && QDate::currentDate() != DatosGenerales.FechaTrabajo)
        return;
    RutinasDorsel::InicioSesion();
    // Encontrado now holds the login's result, no longer that of the selection window.
    if (!Encontrado)
        return;
    // A profile named "ADMINISTRADOR" becomes "ADMINIST" on the connections and for the menus; the
    // background colour below is looked up by the full trimmed name.
    const QString usuario = ArchivoUsuarios::UsuarioConectado().left(8);
    // Traspasos later takes the USUARIO of an export from ConexionGestion's stamp. ConexionModelo
    // gets none here.
    for (clsConexion *cn :
         {ConexionGestion.get(), ConexionGestionData.get(), ConexionTemporaria.get()}) {
        cn->AppUserLoggin = usuario;
        cn->Talle = true;
    }
    // With no main window the panels, menus and notice are skipped, but the entry is still
    // audited.
    MDIMenuPrincipal *ventana = MDIMenuPrincipal::Instancia();
    if (ventana != nullptr) {
        ventana->Panel(1)->setText(EmpresaActual);
        ventana->Panel(2)->setText(ConstantesInicio::TextoPanelUsuario());
        ventana->MuestroLogo(false);
        ventana->PongoColorDeFondo(BaseIni::LeoColorDeFondo(
            DirectorioEmpresaActual, ArchivoUsuarios::UsuarioConectado().trimmed()));
        HabilitoMenusDeLaSesion(usuario);
        if (!PermiteActualizar())
            Dialogos::MsgBox(kSinClaveAdministrador, Dialogos::Icono::Informacion,
                             ventana->windowTitle());
    }
    RutinasSarvel::GraboAuditoria(QStringLiteral("LG"), QStringLiteral("I"),
                                  QStringLiteral("Ingreso al Sistema"), {}, {});
}

void LiberoConexionesSalida()
{
    RutinasSarvel::RegistroEgreso();
    CierroConexiones();
}

} // namespace Consolidador
