/*
 * Ties form names to functions that build the windows, so that other code can open one by its name
 * without including its class, as CargoPercepciones does. Each lambda constructs its window when
 * it is called, with the parent it is given, and not while Registro runs. This matters because
 * some constructors read shared globals at once, which the opener has to fill beforehand. The name
 * strings are the sole link, so a change must be made on both sides.
 */
#include "VentanasImpuestos.h"

#include "FRMActualizacionAlicuotasIIBB.h"
#include "FRMAsiento.h"
#include "FRMConsultaCtaCC.h"
#include "FRMListadosLibroVentasCompras.h"
#include "FRMPercepcionIIBBConfirma.h"
#include "FRMRG1361.h"
#include "FRMRG1547.h"
#include "FRMSoporteLibroVentasCompras.h"
#include "FRMSoporteMagnetico.h"
#include "FRMSoporteMagneticoClt.h"
#include "FRMSoporteMagneticoResumen.h"
#include "FRMSoporteRetenciones.h"
#include "FRMSoporteSociedades.h"
#include "NumerosYParametros.h"
#include "VentanaSoporteJurisdicciones.h"
#include "Ventanas.h"
#include "VentanasCITI.h"

namespace VentanasImpuestos {

void Registro()
{
    using ActualizacionAlicuotasIIBB::Miembro;
    // The four members share one window class; the name under which each is registered comes from
    // its own data.
    for (const Miembro miembro : {Miembro::PercepcionBsAs, Miembro::PercepcionCABA,
                                  Miembro::RetencionBsAs, Miembro::RetencionCABA})
        Ventanas::Registro(
            QString::fromLatin1(ActualizacionAlicuotasIIBB::DatosDe(miembro).ventana),
            [miembro](QWidget *padre) -> QWidget * {
                // miembro is captured by value because the loop variable is gone by the time the
                // window is opened.
                return new FRMActualizacionAlicuotasIIBB(miembro, padre);
            });
    Ventanas::Registro(QStringLiteral("FRMCITI"),
                       [](QWidget *padre) -> QWidget * { return new FRMCITI(padre); });
    Ventanas::Registro(QStringLiteral("FRMRG1361"),
                       [](QWidget *padre) -> QWidget * { return new FRMRG1361(padre); });
    Ventanas::Registro(
        QStringLiteral("FRMSoporteLibroVentasCompras"),
        [](QWidget *padre) -> QWidget * { return new FRMSoporteLibroVentasCompras(padre); });
    Ventanas::Registro(QStringLiteral("FRMSoporteRetenciones"), [](QWidget *padre) -> QWidget * {
        return new FRMSoporteRetenciones(padre);
    });
    Ventanas::Registro(QStringLiteral("FRMRG1547"),
                       [](QWidget *padre) -> QWidget * { return new FRMRG1547(padre); });
    Ventanas::Registro(QStringLiteral("FRMSoporteSociedades"),
                       [](QWidget *padre) -> QWidget * { return new FRMSoporteSociedades(padre); });
    Ventanas::Registro(
        QStringLiteral("FRMListadosLibroVentasCompras"),
        [](QWidget *padre) -> QWidget * { return new FRMListadosLibroVentasCompras(padre); });
    Ventanas::Registro(QStringLiteral("FRMCITIVentas"),
                       [](QWidget *padre) -> QWidget * { return new FRMCITIVentas(padre); });
    // A side without a code that makes its entry has nothing to export: the user is told what
    // to set instead of being shown an empty list.
    Ventanas::Registro(QStringLiteral("FRMAsiento"), [](QWidget *padre) -> QWidget * {
        // Checked before anything is built, since a constructor could not refuse to produce a
        // window. ParametroFormulario must already hold the side asked for.
        if (!FRMAsiento::HayCodigos(ParametroFormulario)) {
            // Emptied because no window will take the parameter, and the next one opened should
            // not find it there.
            ParametroFormulario.clear();
            return nullptr;
        }
        // The declared QWidget * return type is what lets this pointer and the nullptr above come
        // from the same lambda.
        return new FRMAsiento(padre);
    });
    // The constructor consumes CodigoConsulta, so the opener sets the kind there before asking for
    // this window.
    Ventanas::Registro(QStringLiteral("FRMConsultaCtaCC"),
                       [](QWidget *padre) -> QWidget * { return new FRMConsultaCtaCC(padre); });
    // The name must equal the one CargoPercepciones opens; if the window never comes up,
    // Encontrado stays down and that call answers false.
    Ventanas::Registro(
        QStringLiteral("FRMPercepcionIIBBConfirma"),
        [](QWidget *padre) -> QWidget * { return new FRMPercepcionIIBBConfirma(padre); });
    Ventanas::Registro(QStringLiteral("FRMSoporteMagneticoClt"), [](QWidget *padre) -> QWidget * {
        return new FRMSoporteMagneticoClt(padre);
    });
    Ventanas::Registro(QStringLiteral("FRMSIRCAR"),
                       [](QWidget *padre) -> QWidget * { return new FRMSIRCAR(padre); });
    Ventanas::Registro(QStringLiteral("FRMSIFERE"),
                       [](QWidget *padre) -> QWidget * { return new FRMSIFERE(padre); });
    Ventanas::Registro(QStringLiteral("FRMSoporteMagnetico"),
                       [](QWidget *padre) -> QWidget * { return new FRMSoporteMagnetico(padre); });
    // Its constructor reads the parameter slots, so the file writer fills them before opening it.
    Ventanas::Registro(
        QStringLiteral("FRMSoporteMagneticoResumen"),
        [](QWidget *padre) -> QWidget * { return new FRMSoporteMagneticoResumen(padre); });
}

} // namespace VentanasImpuestos
