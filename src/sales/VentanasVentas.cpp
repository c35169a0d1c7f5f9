/*
 * Registro prepares the sales module at start-up: four modules register their tables, the order
 * session gets its window-based confirmation, and each form name is tied to a factory for its
 * window. The factories come from one template that turns a window class into a function taking
 * the parent widget. No window is built here; a factory constructs one when it is called. Form
 * names are plain strings, so the compiler cannot check them against the classes or against the
 * code that asks for them.
 */
#include "VentanasVentas.h"

#include "AsignacionPedidos.h"
#include "ConfirmacionConVentanas.h"
#include "ConfirmacionFactura.h"
#include "FRMActCredito.h"
#include "FRMActualizacionEstadisticas.h"
#include "FRMActualizacionImportes.h"
#include "FRMClientes.h"
#include "FRMConsultaClientes.h"
#include "FRMConsultaItems.h"
#include "FRMCtaCteClientes.h"
#include "FRMDepuracionCtaCte.h"
#include "FRMDepuracionEstadisticas.h"
#include "FRMDepuracionPedidosRemitos.h"
#include "FRMDepuracionServicios.h"
#include "FRMDocumentacionFacturas.h"
#include "FRMFacturacion.h"
#include "FRMFacturacionBatch.h"
#include "FRMFacturacionMostrador.h"
#include "FRMFacturacionServicios.h"
#include "FRMFacturasCredito.h"
#include "FRMProcesoFacturasCredito.h"
#include "FRMGeneracionCatalogoPedidos.h"
#include "FRMGraficacion.h"
#include "FRMImpresionFacturas.h"
#include "FRMImpresionNCND.h"
#include "FRMInstantaneas.h"
#include "FRMListadoEstadistica.h"
#include "FRMListadoServicios.h"
#include "FRMListadosItems.h"
#include "FRMListadosPedidos.h"
#include "FRMListadosVendedores.h"
#include "FRMNCNDAjustesSaldosCltes.h"
#include "FRMNCNDSaldosImp.h"
#include "FRMPedidos.h"
#include "FRMPreciosArticulosClientes.h"
#include "FRMReaplicacion.h"
#include "FRMRiesgoCrediticio.h"
#include "FRMServicios.h"
#include "FRMListadosSubdiariosClientes.h"
#include "FRMSubdiarioFacturaCredito.h"
#include "FRMVendedores.h"
#include "GeneracionCatalogo.h"
#include "RiesgoCrediticio.h"
#include "SpoolServicios.h"
#include "Ventanas.h"

namespace VentanasVentas {

namespace {

// Gives the factory of one window class: fabrica<FRMPedidos>() returns a function that, given a
// parent, builds a new FRMPedidos on it. The class must derive from QWidget and accept a QWidget
// pointer in its constructor, or the line that names it does not compile.
template <class Ventana> Ventanas::Fabrica fabrica()
{
    // The lambda captures nothing, so it can be stored and called long after fabrica has returned.
    // Its declared return type turns each window pointer into a QWidget pointer, which gives all
    // the factories one signature. The new window belongs to its Qt parent or, when the parent is
    // null, to the caller.
    return [](QWidget *padre) -> QWidget * { return new Ventana(padre); };
}

} // namespace

void Registro()
{
    // The tables are registered ahead of the names below, so they are already in place when a
    // window can first be asked for by name.
    RiesgoCrediticio::RegistroTablas();
    AsignacionPedidos::RegistroTablas();
    GeneracionCatalogo::RegistroTablas();
    SpoolServicios::RegistroTablas();
    // Installed in the same start-up step, so the confirmation is ready before an order window is
    // opened through its registered name.
    SesionPedidos::InstaloConfirmacionConVentanas();
    // Each entry states the class twice, as text and as template argument. A copied line changed
    // in only one of the two places still compiles and opens the wrong window under that name. A
    // new window needs its header included above and one more line here.
    Ventanas::Registro(QStringLiteral("FRMActCredito"), fabrica<FRMActCredito>());
    Ventanas::Registro(QStringLiteral("FRMActualizacionEstadisticas"),
                       fabrica<FRMActualizacionEstadisticas>());
    Ventanas::Registro(QStringLiteral("FRMActualizacionImportes"),
                       fabrica<FRMActualizacionImportes>());
    Ventanas::Registro(QStringLiteral("FRMClientes"), fabrica<FRMClientes>());
    Ventanas::Registro(QStringLiteral("FRMConsultaClientes"), fabrica<FRMConsultaClientes>());
    Ventanas::Registro(QStringLiteral("FRMConsultaItems"), fabrica<FRMConsultaItems>());
    Ventanas::Registro(QStringLiteral("FRMCtaCteClientes"), fabrica<FRMCtaCteClientes>());
    Ventanas::Registro(QStringLiteral("FRMImpresionFacturas"), fabrica<FRMImpresionFacturas>());
    Ventanas::Registro(QStringLiteral("FRMDepuracionCtaCte"), fabrica<FRMDepuracionCtaCte>());
    Ventanas::Registro(QStringLiteral("FRMDepuracionServicios"), fabrica<FRMDepuracionServicios>());
    Ventanas::Registro(QStringLiteral("FRMDepuracionEstadisticas"),
                       fabrica<FRMDepuracionEstadisticas>());
    Ventanas::Registro(QStringLiteral("FRMDepuracionPedidosRemitos"),
                       fabrica<FRMDepuracionPedidosRemitos>());
    Ventanas::Registro(QStringLiteral("FRMDocumentacionFacturas"),
                       fabrica<FRMDocumentacionFacturas>());
    Ventanas::Registro(QStringLiteral("FRMFacturacion"), fabrica<FRMFacturacion>());
    Ventanas::Registro(QStringLiteral("FRMGraficacion"), fabrica<FRMGraficacion>());
    Ventanas::Registro(QStringLiteral("FRMInstantaneas"), fabrica<FRMInstantaneas>());
    Ventanas::Registro(QStringLiteral("FRMListadoEstadistica"), fabrica<FRMListadoEstadistica>());
    Ventanas::Registro(QStringLiteral("FRMFacturacionBatch"), fabrica<FRMFacturacionBatch>());
    Ventanas::Registro(QStringLiteral("FRMFacturacionMostrador"),
                       fabrica<FRMFacturacionMostrador>());
    Ventanas::Registro(QStringLiteral("FRMFacturacionServicios"),
                       fabrica<FRMFacturacionServicios>());
    Ventanas::Registro(QStringLiteral("FRMGeneracionCatalogoPedidos"),
                       fabrica<FRMGeneracionCatalogoPedidos>());
    Ventanas::Registro(QStringLiteral("FRMImpresionNCND"), fabrica<FRMImpresionNCND>());
    Ventanas::Registro(QStringLiteral("FRMListadosItems"), fabrica<FRMListadosItems>());
    Ventanas::Registro(QStringLiteral("FRMListadosPedidos"), fabrica<FRMListadosPedidos>());
    Ventanas::Registro(QStringLiteral("FRMListadoServicios"), fabrica<FRMListadoServicios>());
    Ventanas::Registro(QStringLiteral("FRMListadosVendedores"), fabrica<FRMListadosVendedores>());
    // Similar names are separate entries: FRMFacturasCredito, FRMProcesoFacturasCredito and
    // FRMSubdiarioFacturaCredito each build their own class.
    Ventanas::Registro(QStringLiteral("FRMFacturasCredito"), fabrica<FRMFacturasCredito>());
    Ventanas::Registro(QStringLiteral("FRMProcesoFacturasCredito"),
                       fabrica<FRMProcesoFacturasCredito>());
    Ventanas::Registro(QStringLiteral("FRMListadosSubdiariosClientes"),
                       fabrica<FRMListadosSubdiariosClientes>());
    Ventanas::Registro(QStringLiteral("FRMSubdiarioFacturaCredito"),
                       fabrica<FRMSubdiarioFacturaCredito>());
    Ventanas::Registro(QStringLiteral("FRMNCNDAjustesSaldosCltes"),
                       fabrica<FRMNCNDAjustesSaldosCltes>());
    Ventanas::Registro(QStringLiteral("FRMNCNDSaldosImp"), fabrica<FRMNCNDSaldosImp>());
    Ventanas::Registro(QStringLiteral("FRMPedidos"), fabrica<FRMPedidos>());
    Ventanas::Registro(QStringLiteral("FRMPreciosArticulosClientes"),
                       fabrica<FRMPreciosArticulosClientes>());
    Ventanas::Registro(QStringLiteral("FRMReaplicacion"), fabrica<FRMReaplicacion>());
    Ventanas::Registro(QStringLiteral("FRMRiesgoCrediticio"), fabrica<FRMRiesgoCrediticio>());
    Ventanas::Registro(QStringLiteral("FRMServicios"), fabrica<FRMServicios>());
    Ventanas::Registro(QStringLiteral("FRMVendedores"), fabrica<FRMVendedores>());
}

} // namespace VentanasVentas
