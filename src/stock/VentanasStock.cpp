/*
 * Ties each stock form name to a factory that creates its window, so that the program can open
 * windows by name. Registro only stores the factories: a window is built when its factory runs,
 * with the parent given at that moment. Most names match the class they create, but two classes
 * serve two names each and are told apart by a constructor argument. The table registrations of
 * movements and production orders are made in the same pass, so start-up needs a single call.
 */
#include "VentanasStock.h"

#include "ClsOrdprod.h"
#include "FRMActualizacionAutomaticaPrecios.h"
#include "FRMActualizacionPrecios.h"
#include "FRMAltaAutomComposiciones.h"
#include "FRMAltaAutomInventario.h"
#include "FRMArtMovimientos.h"
#include "FRMArticulos.h"
#include "FRMCierreOrdenes.h"
#include "FRMClasificacionABC.h"
#include "FRMComposiciones.h"
#include "FRMConsDespachos.h"
#include "FRMConsultaArticulos.h"
#include "FRMConsultaOrdProd.h"
#include "FRMDepuracionDespachos.h"
#include "FRMDepuracionInventario.h"
#include "FRMDepuracionMovimientosStock.h"
#include "FRMDepuracionNumerosSerie.h"
#include "FRMDepuracionOrdenesProduccion.h"
#include "FRMDespachos.h"
#include "FRMGenDifinv.h"
#include "FRMListadoDespachos.h"
#include "FRMListadoHistorialSerie.h"
#include "FRMListadoNumerosSerie.h"
#include "FRMListadosArticulos.h"
#include "FRMListadosComposiciones.h"
#include "FRMListadosMovArticulos.h"
#include "FRMListadosMovDespachos.h"
#include "FRMListadosOrdenesProduccion.h"
#include "FRMListadosVales.h"
#include "FRMNumerosSerie.h"
#include "FRMOrdenesProduccion.h"
#include "FRMRecalculoPPP.h"
#include "FRMRelacionCompArt.h"
#include "FRMTomaInventario.h"
#include "FRMValesMovimientos.h"
#include "GrabacionMovimiento.h"
#include "Ventanas.h"

namespace VentanasStock {

// The name is plain text that the compiler does not check against the class, so renaming a class
// leaves its registered name as it was. A new window needs both its include and an entry here.
void Registro()
{
    // This registers tables, not a window; GrabacionMovimiento and ClsOrdprod each bring their own
    // registration.
    GrabacionMovimiento::RegistroTablas();
    // The return type is spelled out because the lambda would otherwise return a pointer to the
    // concrete class; written this way, every factory has the same signature. Each run creates
    // another window, and under Qt's ownership rules a widget built with a parent is deleted along
    // with it.
    Ventanas::Registro(
        QStringLiteral("FRMAltaAutomComposiciones"),
        [](QWidget *padre) -> QWidget * { return new FRMAltaAutomComposiciones(padre); });
    Ventanas::Registro(QStringLiteral("FRMAltaAutomInventario"), [](QWidget *padre) -> QWidget * {
        return new FRMAltaAutomInventario(padre);
    });
    // The second table registration, that of the production orders, stands among the windows but
    // has no form name.
    ClsOrdprod::RegistroTablas();
    Ventanas::Registro(QStringLiteral("FRMArtMovimientos"),
                       [](QWidget *padre) -> QWidget * { return new FRMArtMovimientos(padre); });
    Ventanas::Registro(QStringLiteral("FRMArticulos"),
                       [](QWidget *padre) -> QWidget * { return new FRMArticulos(padre); });
    Ventanas::Registro(
        QStringLiteral("FRMActualizacionAutomaticaPrecios"),
        [](QWidget *padre) -> QWidget * { return new FRMActualizacionAutomaticaPrecios(padre); });
    Ventanas::Registro(QStringLiteral("FRMActualizacionPrecios"), [](QWidget *padre) -> QWidget * {
        return new FRMActualizacionPrecios(padre);
    });
    Ventanas::Registro(QStringLiteral("FRMComposiciones"),
                       [](QWidget *padre) -> QWidget * { return new FRMComposiciones(padre); });
    // The factory can pass only the parent, so the article, the exit deposit and the sense reach
    // this lookup through the shared lookup text.
    Ventanas::Registro(QStringLiteral("FRMConsDespachos"),
                       [](QWidget *padre) -> QWidget * { return new FRMConsDespachos(padre); });
    Ventanas::Registro(QStringLiteral("FRMConsultaArticulos"),
                       [](QWidget *padre) -> QWidget * { return new FRMConsultaArticulos(padre); });
    Ventanas::Registro(QStringLiteral("FRMCierreOrdenes"),
                       [](QWidget *padre) -> QWidget * { return new FRMCierreOrdenes(padre); });
    // The constructor of this lookup clears CodigoConsulta, so whatever the text held is gone as
    // soon as the factory runs. The answer has to be read after the dialog closes and before
    // another lookup reuses the text.
    Ventanas::Registro(QStringLiteral("FRMConsultaOrdProd"),
                       [](QWidget *padre) -> QWidget * { return new FRMConsultaOrdProd(padre); });
    Ventanas::Registro(QStringLiteral("FRMOrdenesProduccion"),
                       [](QWidget *padre) -> QWidget * { return new FRMOrdenesProduccion(padre); });
    Ventanas::Registro(QStringLiteral("FRMDespachos"),
                       [](QWidget *padre) -> QWidget * { return new FRMDespachos(padre); });
    Ventanas::Registro(QStringLiteral("FRMDepuracionDespachos"), [](QWidget *padre) -> QWidget * {
        return new FRMDepuracionDespachos(padre);
    });
    Ventanas::Registro(QStringLiteral("FRMDepuracionInventario"), [](QWidget *padre) -> QWidget * {
        return new FRMDepuracionInventario(padre);
    });
    Ventanas::Registro(
        QStringLiteral("FRMDepuracionMovimientosStock"),
        [](QWidget *padre) -> QWidget * { return new FRMDepuracionMovimientosStock(padre); });
    Ventanas::Registro(
        QStringLiteral("FRMDepuracionOrdenesProduccion"),
        [](QWidget *padre) -> QWidget * { return new FRMDepuracionOrdenesProduccion(padre); });
    Ventanas::Registro(QStringLiteral("FRMListadoDespachos"),
                       [](QWidget *padre) -> QWidget * { return new FRMListadoDespachos(padre); });
    Ventanas::Registro(QStringLiteral("FRMListadoHistorialSerie"), [](QWidget *padre) -> QWidget * {
        return new FRMListadoHistorialSerie(padre);
    });
    Ventanas::Registro(QStringLiteral("FRMListadoNumerosSerie"), [](QWidget *padre) -> QWidget * {
        return new FRMListadoNumerosSerie(padre);
    });
    Ventanas::Registro(QStringLiteral("FRMListadosArticulos"),
                       [](QWidget *padre) -> QWidget * { return new FRMListadosArticulos(padre); });
    Ventanas::Registro(QStringLiteral("FRMListadosComposiciones"), [](QWidget *padre) -> QWidget * {
        return new FRMListadosComposiciones(padre);
    });
    Ventanas::Registro(
        QStringLiteral("FRMListadosOrdenesProduccion"),
        [](QWidget *padre) -> QWidget * { return new FRMListadosOrdenesProduccion(padre); });
    Ventanas::Registro(QStringLiteral("FRMListadosMovArticulos"), [](QWidget *padre) -> QWidget * {
        return new FRMListadosMovArticulos(padre);
    });
    Ventanas::Registro(QStringLiteral("FRMClasificacionABC"),
                       [](QWidget *padre) -> QWidget * { return new FRMClasificacionABC(padre); });
    Ventanas::Registro(QStringLiteral("FRMListadosVales"),
                       [](QWidget *padre) -> QWidget * { return new FRMListadosVales(padre); });
    Ventanas::Registro(QStringLiteral("FRMListadosMovDespachos"), [](QWidget *padre) -> QWidget * {
        return new FRMListadosMovDespachos(padre);
    });
    Ventanas::Registro(QStringLiteral("FRMGenDifinv"),
                       [](QWidget *padre) -> QWidget * { return new FRMGenDifinv(padre); });
    Ventanas::Registro(
        QStringLiteral("FRMDepuracionNumerosSerie"),
        [](QWidget *padre) -> QWidget * { return new FRMDepuracionNumerosSerie(padre); });
    Ventanas::Registro(QStringLiteral("FRMNumerosSerie"),
                       [](QWidget *padre) -> QWidget * { return new FRMNumerosSerie(padre); });
    // The class takes its variant before the parent. This name opens the Simple one; the same
    // class is registered at the end with Explosion.
    Ventanas::Registro(QStringLiteral("FRMRecalculoPPP"), [](QWidget *padre) -> QWidget * {
        return new FRMRecalculoPPP(RecalculoPPP::Variante::Simple, padre);
    });
    Ventanas::Registro(QStringLiteral("FRMRelacionCompArt"),
                       [](QWidget *padre) -> QWidget * { return new FRMRelacionCompArt(padre); });
    Ventanas::Registro(QStringLiteral("FRMTomaInventario"),
                       [](QWidget *padre) -> QWidget * { return new FRMTomaInventario(padre); });
    // The flag picks the behaviour of a class shared by two names: false here, true for
    // FRMValesTransferencias just below.
    Ventanas::Registro(QStringLiteral("FRMValesMovimientos"), [](QWidget *padre) -> QWidget * {
        return new FRMValesMovimientos(false, padre);
    });
    // No class bears this name: it opens FRMValesMovimientos with the flag set to true, so a
    // change in that class affects both entries.
    Ventanas::Registro(QStringLiteral("FRMValesTransferencias"), [](QWidget *padre) -> QWidget * {
        return new FRMValesMovimientos(true, padre);
    });
    // The other name of FRMRecalculoPPP, with the Explosion variant. It starts with MOD instead of
    // FRM, and has to be requested exactly as written.
    Ventanas::Registro(QStringLiteral("MODRecalculoPPPZorn"), [](QWidget *padre) -> QWidget * {
        return new FRMRecalculoPPP(RecalculoPPP::Variante::Explosion, padre);
    });
}

} // namespace VentanasStock
