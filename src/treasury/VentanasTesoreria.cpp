/*
 * Connects the treasury windows to the rest of the program without the callers having to include
 * them. Registro gives the window registry one factory for each form name, and a window is built
 * only when its factory is called. It also fills two hooks, Conciliacion::Generador and
 * ConfirmacionDeRecibo::ResumenDeCuentaPorMail, which return references that are assigned here.
 * Both the names and the hooks have to be in place before code that relies on them runs.
 */
#include "VentanasTesoreria.h"

#include "ConfirmacionRecibo.h"
#include "FRMCashFlow.h"
#include "FRMCierres.h"
#include "FRMCobranza.h"
#include "FRMCobranzaMostrador.h"
#include "FRMCobranzas.h"
#include "FRMConciliacion.h"
#include "FRMConsMov.h"
#include "FRMConsValor.h"
#include "FRMConsultaCtaFondos.h"
#include "FRMConsultaFC.h"
#include "FRMCtaFondos.h"
#include "FRMExtractos.h"
#include "FRMFondoFijo.h"
#include "FRMGenBancos.h"
#include "FRMImputacionCarga.h"
#include "FRMListCostos.h"
#include "FRMListFondos.h"
#include "FRMListTarjetas.h"
#include "FRMListValores.h"
#include "FRMListadoCtaFondos.h"
#include "FRMListadoHojaCobranza.h"
#include "FRMMovimientos.h"
#include "FRMOPCarga2.h"
#include "FRMRecCarga1.h"
#include "FRMRecibos.h"
#include "FRMRetencionesCarga.h"
#include "FRMUtilMov.h"
#include "FRMValor.h"
#include "GeneracionConciliacion.h"
#include "ResumenDeCuenta.h"
#include "Ventanas.h"

namespace VentanasTesoreria {

namespace {

// Makes the factory for one window class. The class must derive from QWidget and have a
// constructor that takes the parent widget; otherwise the instantiation does not compile.
template <class Ventana> Ventanas::Fabrica fabricaFondos()
{
    // The spelled-out return type gives every class the same signature, QWidget pointer from
    // QWidget pointer. The lambda captures nothing, so the stored factory depends on no object
    // that could go away. Each call builds a new window.
    return [](QWidget *padre) -> QWidget * { return new Ventana(padre); };
}

} // namespace

void Registro()
{
    // The payment dialogs of invoicing, which the invoicing windows open by name.
    Ventanas::Registro(QStringLiteral("FRMCierres"), fabricaFondos<FRMCierres>());
    Ventanas::Registro(QStringLiteral("FRMCobranza"), fabricaFondos<FRMCobranza>());
    Ventanas::Registro(QStringLiteral("FRMCobranzaMostrador"),
                       fabricaFondos<FRMCobranzaMostrador>());
    Ventanas::Registro(QStringLiteral("FRMCobranzas"), fabricaFondos<FRMCobranzas>());
    Ventanas::Registro(QStringLiteral("FRMConciliacion"), fabricaFondos<FRMConciliacion>());
    // The automatic update books the statement lines it left unmatched as fund movements.
    Conciliacion::Generador() = GeneracionConciliacion::GeneroDeLaConciliacion;
    // Each text repeats its class name letter for letter. The compiler checks the class but not
    // the text, so a misspelt name builds and is then not found by whoever opens the window by its
    // right name.
    Ventanas::Registro(QStringLiteral("FRMConsValor"), fabricaFondos<FRMConsValor>());
    Ventanas::Registro(QStringLiteral("FRMConsultaCtaFondos"),
                       fabricaFondos<FRMConsultaCtaFondos>());
    Ventanas::Registro(QStringLiteral("FRMConsultaFC"), fabricaFondos<FRMConsultaFC>());
    Ventanas::Registro(QStringLiteral("FRMConsMov"), fabricaFondos<FRMConsMov>());
    Ventanas::Registro(QStringLiteral("FRMCtaFondos"), fabricaFondos<FRMCtaFondos>());
    Ventanas::Registro(QStringLiteral("FRMExtractos"), fabricaFondos<FRMExtractos>());
    Ventanas::Registro(QStringLiteral("FRMFondoFijo"), fabricaFondos<FRMFondoFijo>());
    Ventanas::Registro(QStringLiteral("FRMGenBancos"), fabricaFondos<FRMGenBancos>());
    Ventanas::Registro(QStringLiteral("FRMImputacionCarga"), fabricaFondos<FRMImputacionCarga>());
    Ventanas::Registro(QStringLiteral("FRMListCostos"), fabricaFondos<FRMListCostos>());
    Ventanas::Registro(QStringLiteral("FRMListFondos"), fabricaFondos<FRMListFondos>());
    Ventanas::Registro(QStringLiteral("FRMCashFlow"), fabricaFondos<FRMCashFlow>());
    Ventanas::Registro(QStringLiteral("FRMListTarjetas"), fabricaFondos<FRMListTarjetas>());
    Ventanas::Registro(QStringLiteral("FRMListValores"), fabricaFondos<FRMListValores>());
    Ventanas::Registro(QStringLiteral("FRMListadoCtaFondos"), fabricaFondos<FRMListadoCtaFondos>());
    Ventanas::Registro(QStringLiteral("FRMListadoHojaCobranza"),
                       fabricaFondos<FRMListadoHojaCobranza>());
    Ventanas::Registro(QStringLiteral("FRMMovimientos"), fabricaFondos<FRMMovimientos>());
    Ventanas::Registro(QStringLiteral("FRMOPCarga2"), fabricaFondos<FRMOPCarga2>());
    Ventanas::Registro(QStringLiteral("FRMRecCarga1"), fabricaFondos<FRMRecCarga1>());
    Ventanas::Registro(QStringLiteral("FRMRecibos"), fabricaFondos<FRMRecibos>());
    Ventanas::Registro(QStringLiteral("FRMRetencionesCarga"), fabricaFondos<FRMRetencionesCarga>());
    Ventanas::Registro(QStringLiteral("FRMValor"), fabricaFondos<FRMValor>());
    // What a posted receipt mails its customer.
    ConfirmacionDeRecibo::ResumenDeCuentaPorMail() = ResumenDeCuenta::PorMail;
}

} // namespace VentanasTesoreria
