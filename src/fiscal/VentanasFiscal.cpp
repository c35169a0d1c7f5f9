#include "VentanasFiscal.h"

#include "AFIPWSAutorizacion.h"
#include "AperturaEmpresa.h"
#include "FRMCAI.h"
#include "FRMComprobantesElectronicos.h"
#include "FRMComprobantesElectronicosII.h"
#include "TablasAfipWs.h"
#include "Ventanas.h"

namespace VentanasFiscal {

namespace {

template <class Ventana> Ventanas::Fabrica fabricaFiscal()
{
    return [](QWidget *padre) -> QWidget * { return new Ventana(padre); };
}

} // namespace

void Registro()
{
    TablasAfipWs::Registro();
    ConstantesInicio::InstaloAperturaFiscal([] { AFIPWS::RecuperoPendientes(); });
    Ventanas::Registro(QStringLiteral("FRMCAI"), fabricaFiscal<FRMCAI>());
    Ventanas::Registro(QStringLiteral("FRMComprobantesElectronicos"),
                       fabricaFiscal<FRMComprobantesElectronicos>());
    Ventanas::Registro(QStringLiteral("FRMComprobantesElectronicosII"),
                       fabricaFiscal<FRMComprobantesElectronicosII>());
}

} // namespace VentanasFiscal
