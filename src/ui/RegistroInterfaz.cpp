#include "RegistroInterfaz.h"

#include "AvisosDeEventos.h"
#include "CorreoEventos.h"
#include "FRMContrasenia.h"
#include "FRMWebServiceInet.h"
#include "MDIMenuPrincipal.h"
#include "ModificacionesControles.h"
#include "ModificacionesMenus.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesRegional.h"
#include "RutinasGeneralesVentanas.h"

void RegistroInterfaz()
{
    RutinasGenerales::InstaloComportamientoVentanas();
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
