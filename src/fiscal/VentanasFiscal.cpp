/*
 * Connects the fiscal folder to the rest of the program through one call to Registro. It registers
 * the tables, installs the printer search, the printers window's command and the step run at
 * company open, and gives each form name a factory. Nothing here creates a window: a factory does
 * so when it is called.
 */
#include "VentanasFiscal.h"

#include "AFIPWSAutorizacion.h"
#include "AperturaEmpresa.h"
#include "BusquedaFiscal.h"
#include "ComandosFiscales.h"
#include "FRMCAI.h"
#include "FRMCierreFiscal.h"
#include "FRMComprobantesElectronicos.h"
#include "FRMComprobantesElectronicosII.h"
#include "FRMImpresoras.h"
#include "FRMRECE.h"
#include "FRMValidezCompbte.h"
#include "ImpresionRECE.h"
#include "ImpresoraFiscal.h"
#include "ProcesoFiscal.h"
#include "RegistroListado.h"
#include "RespuestaRECE.h"
#include "SoporteRECE.h"
#include "TablasAfipWs.h"
#include "ValidezComprobantes.h"
#include "Ventanas.h"

namespace VentanasFiscal {

namespace {

// The lambda captures nothing; the window type is fixed by the template argument, and the new
// window receives the caller's parent.
template <class Ventana> Ventanas::Fabrica fabricaFiscal()
{
    return [](QWidget *padre) -> QWidget * { return new Ventana(padre); };
}

// A command of the printers window: the arrays built anew, blank but for the command's input,
// for a final consumer's invoice of letter B.
bool comandoDelPanel(const QString &operacion, const QString &entrada, RegistroListado &r)
{
    // The sizes make 70 the last index of totales and textos, 30 of valores and 10 of datos. Unset
    // numbers start at 0 and texts empty, so nothing carries over from an earlier command.
    QList<double> totales(71);
    QList<double> valores(31);
    QStringList textos(71);
    QStringList datos(11);
    textos[0] = entrada;
    datos[1] = QStringLiteral("B");
    datos[2] = QStringLiteral("05");
    datos[4] = QStringLiteral("FC");
    bool resultado = false;
    FISCAL::ProcesoImpresoraFiscal(operacion, totales, valores, textos, datos, resultado, r);
    return resultado;
}

} // namespace

void Registro()
{
    TablasAfipWs::Registro();
    ValidezComprobantes::RegistroTablas();
    RespuestaRECE::RegistroTablas();
    ImpresionRECE::RegistroTablas();
    FISCAL::InstaloBuscador(FISCAL::BuscadorImpresoraFiscal);
    ComandosFiscales::Instalo(comandoDelPanel);
    // The lambda drops the count of completed rows that RecuperoPendientes returns.
    ConstantesInicio::InstaloAperturaFiscal([] { AFIPWS::RecuperoPendientes(); });
    Ventanas::Registro(QStringLiteral("FRMCAI"), fabricaFiscal<FRMCAI>());
    Ventanas::Registro(QStringLiteral("FRMCierreFiscal"), fabricaFiscal<FRMCierreFiscal>());
    Ventanas::Registro(QStringLiteral("FRMComprobantesElectronicos"),
                       fabricaFiscal<FRMComprobantesElectronicos>());
    Ventanas::Registro(QStringLiteral("FRMComprobantesElectronicosII"),
                       fabricaFiscal<FRMComprobantesElectronicosII>());
    Ventanas::Registro(QStringLiteral("FRMImpresoras"), fabricaFiscal<FRMImpresoras>());
    Ventanas::Registro(QStringLiteral("FRMRECE"), fabricaFiscal<FRMRECE>());
    Ventanas::Registro(QStringLiteral("FRMValidezCompbte"), fabricaFiscal<FRMValidezCompbte>());
}

} // namespace VentanasFiscal
