/*
 * Binds form names to factories for the purchasing windows, so that a window can be opened knowing
 * only its name. Registro() hands each name and factory to Ventanas, and no window is built until
 * a factory is called. Most classes go through the fabricaCompras() template; the four padron
 * updates share one class and are told apart by the list their factory carries. Each window's
 * header is included because a factory needs the complete class to construct it.
 */
#include "VentanasCompras.h"

#include "FRMActualizacionPadron.h"
#include "FRMAgrupacion.h"
#include "FRMAltaOrdCompras.h"
#include "FRMAltaReq.h"
#include "FRMAprobadores.h"
#include "FRMAprobarCotizaciones.h"
#include "FRMAsientoImp.h"
#include "FRMAsignacionProveedores.h"
#include "FRMConsultaOrdenes.h"
#include "FRMConsultaProveedores.h"
#include "FRMCtaCteProveedores.h"
#include "FRMDeducciones.h"
#include "FRMDepuracionCompras.h"
#include "FRMDepuracionOrdenCompra.h"
#include "FRMDepuracionOrdenesImportacion.h"
#include "FRMDepuracionRetenciones.h"
#include "FRMEmisionCertificados.h"
#include "FRMEmisionPedCotizacion.h"
#include "FRMIngresoCotizaciones.h"
#include "FRMListadoOPTran.h"
#include "FRMListadoReqRecibidos.h"
#include "FRMListadosOrdenes.h"
#include "FRMListadoRetenciones.h"
#include "FRMListadosItemsRecibidos.h"
#include "FRMListadosNovedades.h"
#include "FRMListadosOrdenesCompras.h"
#include "FRMListadosPedCotizacion.h"
#include "FRMListadosSubdiarios.h"
#include "FRMNCNDSaldosImpPro.h"
#include "FRMNumeraOP.h"
#include "FRMOPCarga1.h"
#include "FRMOrdenPago.h"
#include "FRMOrdenesCompra.h"
#include "FRMOrdenesImportacion.h"
#include "FRMPercepciones.h"
#include "FRMProveedores.h"
#include "FRMProveedoresSoc.h"
#include "FRMProyeccionCtaCteProveedores.h"
#include "FRMReciboFC.h"
#include "FRMRecepcion.h"
#include "FRMRecepcionOrden.h"
#include "FRMRelacionProvArt.h"
#include "FRMRequerimientos.h"
#include "FRMRetenciones.h"
#include "FRMRevertirOrdenPago.h"
#include "Ventanas.h"

namespace VentanasCompras {

namespace {

// Makes the factory for a class whose constructor can be called with the parent alone:
// fabricaCompras<FRMAltaReq>() yields a function that returns a new FRMAltaReq under the parent
// given. A class that needs another argument cannot use it and takes a lambda of its own, as in
// the loop of Registro().
template <class Ventana> Ventanas::Fabrica fabricaCompras()
{
    // The lambda captures nothing, so every call builds a separate window. A parent that is not
    // null owns the window by Qt's rules. The stated return type turns the derived pointer into
    // the QWidget * that factories of all classes have in common.
    return [](QWidget *padre) -> QWidget * { return new Ventana(padre); };
}

} // namespace

void Registro()
{
    using L = ActualizacionPadrones::Lista;
    // std::pair deduces const char * from the literals, whatever their lengths, so the four
    // entries have one type, as the braced list requires. A further list is added as one more pair
    // with its own form name.
    for (const auto &[nombre, lista] : {std::pair{"FRMActualizacionRegimenes", L::Regimenes},
                                        std::pair{"FRMActualizacionExcGanancias", L::ExcGanancias},
                                        std::pair{"FRMActualizacionExcRetIVA", L::ExcRetIVA},
                                        std::pair{"FRMActualizacionAgenteRetIVA", L::AgenteRetIVA}})
        Ventanas::Registro(QString::fromLatin1(nombre),
                           [lista = lista](QWidget *padre) -> QWidget * {
                               // The list is copied into the lambda, because the loop variable is
                               // gone when the window is finally asked for. The capture is written
                               // lista = lista since C++17 does not let a structured binding be
                               // captured by name. FRMActualizacionRegimenes thus opens a
                               // FRMActualizacionPadron built with L::Regimenes.
                               return new FRMActualizacionPadron(lista, padre);
                           });
    // From here on the registered name is the class name, written twice: as text and as template
    // argument. The compiler checks only the argument, so a misspelt text still builds and the
    // window is then registered under the wrong name. No name is registered twice in this
    // function.
    Ventanas::Registro(QStringLiteral("FRMAprobadores"), fabricaCompras<FRMAprobadores>());
    Ventanas::Registro(QStringLiteral("FRMRequerimientos"), fabricaCompras<FRMRequerimientos>());
    Ventanas::Registro(QStringLiteral("FRMOrdenesImportacion"),
                       fabricaCompras<FRMOrdenesImportacion>());
    Ventanas::Registro(QStringLiteral("FRMConsultaOrdenes"), fabricaCompras<FRMConsultaOrdenes>());
    Ventanas::Registro(QStringLiteral("FRMAsientoImp"), fabricaCompras<FRMAsientoImp>());
    Ventanas::Registro(QStringLiteral("FRMAgrupacion"), fabricaCompras<FRMAgrupacion>());
    Ventanas::Registro(QStringLiteral("FRMDepuracionOrdenesImportacion"),
                       fabricaCompras<FRMDepuracionOrdenesImportacion>());
    Ventanas::Registro(QStringLiteral("FRMIngresoCotizaciones"),
                       fabricaCompras<FRMIngresoCotizaciones>());
    Ventanas::Registro(QStringLiteral("FRMAprobarCotizaciones"),
                       fabricaCompras<FRMAprobarCotizaciones>());
    Ventanas::Registro(QStringLiteral("FRMAltaReq"), fabricaCompras<FRMAltaReq>());
    Ventanas::Registro(QStringLiteral("FRMDepuracionCompras"),
                       fabricaCompras<FRMDepuracionCompras>());
    Ventanas::Registro(QStringLiteral("FRMListadoReqRecibidos"),
                       fabricaCompras<FRMListadoReqRecibidos>());
    // Several names differ only in their ending, such as this one and FRMListadosOrdenesCompras
    // below; they are separate entries with separate classes, so text and class must be changed
    // together.
    Ventanas::Registro(QStringLiteral("FRMListadosOrdenes"), fabricaCompras<FRMListadosOrdenes>());
    Ventanas::Registro(QStringLiteral("FRMListadosPedCotizacion"),
                       fabricaCompras<FRMListadosPedCotizacion>());
    Ventanas::Registro(QStringLiteral("FRMEmisionPedCotizacion"),
                       fabricaCompras<FRMEmisionPedCotizacion>());
    Ventanas::Registro(QStringLiteral("FRMRelacionProvArt"), fabricaCompras<FRMRelacionProvArt>());
    Ventanas::Registro(QStringLiteral("FRMAsignacionProveedores"),
                       fabricaCompras<FRMAsignacionProveedores>());
    Ventanas::Registro(QStringLiteral("FRMConsultaProveedores"),
                       fabricaCompras<FRMConsultaProveedores>());
    // This class also derives from VentanaConEnter, but its factory returns it as a plain QWidget.
    // Code that needs the window's own methods, such as Nuevo(), has to cast the result.
    Ventanas::Registro(QStringLiteral("FRMCtaCteProveedores"),
                       fabricaCompras<FRMCtaCteProveedores>());
    Ventanas::Registro(QStringLiteral("FRMDeducciones"), fabricaCompras<FRMDeducciones>());
    Ventanas::Registro(QStringLiteral("FRMRevertirOrdenPago"),
                       fabricaCompras<FRMRevertirOrdenPago>());
    Ventanas::Registro(QStringLiteral("FRMDepuracionRetenciones"),
                       fabricaCompras<FRMDepuracionRetenciones>());
    Ventanas::Registro(QStringLiteral("FRMDepuracionOrdenCompra"),
                       fabricaCompras<FRMDepuracionOrdenCompra>());
    Ventanas::Registro(QStringLiteral("FRMAltaOrdCompras"), fabricaCompras<FRMAltaOrdCompras>());
    Ventanas::Registro(QStringLiteral("FRMListadoOPTran"), fabricaCompras<FRMListadoOPTran>());
    Ventanas::Registro(QStringLiteral("FRMEmisionCertificados"),
                       fabricaCompras<FRMEmisionCertificados>());
    Ventanas::Registro(QStringLiteral("FRMListadoRetenciones"),
                       fabricaCompras<FRMListadoRetenciones>());
    Ventanas::Registro(QStringLiteral("FRMListadosItemsRecibidos"),
                       fabricaCompras<FRMListadosItemsRecibidos>());
    Ventanas::Registro(QStringLiteral("FRMListadosNovedades"),
                       fabricaCompras<FRMListadosNovedades>());
    Ventanas::Registro(QStringLiteral("FRMListadosOrdenesCompras"),
                       fabricaCompras<FRMListadosOrdenesCompras>());
    Ventanas::Registro(QStringLiteral("FRMListadosSubdiarios"),
                       fabricaCompras<FRMListadosSubdiarios>());
    Ventanas::Registro(QStringLiteral("FRMNCNDSaldosImpPro"),
                       fabricaCompras<FRMNCNDSaldosImpPro>());
    Ventanas::Registro(QStringLiteral("FRMNumeraOP"), fabricaCompras<FRMNumeraOP>());
    Ventanas::Registro(QStringLiteral("FRMOPCarga1"), fabricaCompras<FRMOPCarga1>());
    Ventanas::Registro(QStringLiteral("FRMOrdenPago"), fabricaCompras<FRMOrdenPago>());
    Ventanas::Registro(QStringLiteral("FRMOrdenesCompra"), fabricaCompras<FRMOrdenesCompra>());
    Ventanas::Registro(QStringLiteral("FRMPercepciones"), fabricaCompras<FRMPercepciones>());
    Ventanas::Registro(QStringLiteral("FRMProveedores"), fabricaCompras<FRMProveedores>());
    Ventanas::Registro(QStringLiteral("FRMProveedoresSoc"), fabricaCompras<FRMProveedoresSoc>());
    Ventanas::Registro(QStringLiteral("FRMProyeccionCtaCteProveedores"),
                       fabricaCompras<FRMProyeccionCtaCteProveedores>());
    Ventanas::Registro(QStringLiteral("FRMReciboFC"), fabricaCompras<FRMReciboFC>());
    Ventanas::Registro(QStringLiteral("FRMRecepcion"), fabricaCompras<FRMRecepcion>());
    Ventanas::Registro(QStringLiteral("FRMRecepcionOrden"), fabricaCompras<FRMRecepcionOrden>());
    // No call here uses the result of an earlier one, so a new window can be entered beside
    // related ones.
    Ventanas::Registro(QStringLiteral("FRMRetenciones"), fabricaCompras<FRMRetenciones>());
}

} // namespace VentanasCompras
