/*
 * Fills the window registry with one factory per form name and has the tables behind those windows
 * described. Nothing is opened here: a window is built when its factory is called, with the parent
 * it is given then. Most entries use the fabrica template, while the company selection and the two
 * notices need further constructor arguments and bring their own lambdas. The table registrations
 * in the middle depend on their order.
 */
#include "VentanasConfiguracion.h"

#include "AvisoDeUnAmigo.h"
#include "FRMAbout.h"
#include "FRMAgregarEmpresa.h"
#include "FRMArticulosTabla.h"
#include "FRMAuditoria.h"
#include "FRMConsultaSQL.h"
#include "FRMCodigosOtrosSist.h"
#include "FRMCompras.h"
#include "FRMComprobantes.h"
#include "FRMConfigurarBaseIni.h"
#include "FRMContabilidad.h"
#include "FRMDatosGenerales.h"
#include "FRMDescripcionesArticulosClientesProveedores.h"
#include "FRMImpuestos.h"
#include "FRMNumeroControl.h"
#include "FRMOtros.h"
#include "FRMOtrosImp.h"
#include "FRMPassword.h"
#include "FRMProvincias.h"
#include "FRMReglasSeguridad.h"
#include "FRMRelacionUsuarioDepartamentos.h"
#include "FRMRenumera.h"
#include "FRMRenumerar.h"
#include "FRMSeleccionEmpresa.h"
#include "FRMTablasGeneral.h"
#include "FRMValores.h"
#include "NumerosYParametros.h"
#include "Renumeracion.h"
#include "ReportesSQL.h"
#include "TablasComunes.h"
#include "TablasConsulta.h"
#include "TablasDialogos.h"
#include "TablasRegistros.h"
#include "Ventanas.h"

namespace VentanasConfiguracion {

namespace {

// Makes the factory for a window class that can be built from its parent alone. The lambda
// captures nothing, so it can outlive Registro; the new window is handed the parent, through which
// Qt destroys it unless it is deleted earlier.
template <class Ventana> Ventanas::Fabrica fabrica()
{
    return [](QWidget *padre) -> QWidget * { return new Ventana(padre); };
}

} // namespace

void Registro()
{
    // The text is the key by which the window is asked for, and it is not derived from the class:
    // renaming a class leaves the key as it is, and changing the key breaks whoever opens the
    // window by it.
    Ventanas::Registro(QStringLiteral("FRMArticulosTabla"), fabrica<FRMArticulosTabla>());
    Ventanas::Registro(QStringLiteral("FRMProvincias"), fabrica<FRMProvincias>());
    Ventanas::Registro(QStringLiteral("FRMCompras"), fabrica<FRMCompras>());
    Ventanas::Registro(QStringLiteral("FRMImpuestos"), fabrica<FRMImpuestos>());
    Ventanas::Registro(QStringLiteral("FRMValores"), fabrica<FRMValores>());
    Ventanas::Registro(QStringLiteral("FRMOtrosImp"), fabrica<FRMOtrosImp>());
    Ventanas::Registro(QStringLiteral("FRMContabilidad"), fabrica<FRMContabilidad>());
    Ventanas::Registro(QStringLiteral("FRMAbout"), fabrica<FRMAbout>());
    Ventanas::Registro(QStringLiteral("FRMAuditoria"), fabrica<FRMAuditoria>());
    Ventanas::Registro(QStringLiteral("FRMConsultaSQL"), fabrica<FRMConsultaSQL>());
    Ventanas::Registro(QStringLiteral("FRMPassword"), fabrica<FRMPassword>());
    Ventanas::Registro(QStringLiteral("FRMReglasSeguridad"), fabrica<FRMReglasSeguridad>());
    Ventanas::Registro(QStringLiteral("FRMRelacionUsuarioDepartamentos"),
                       fabrica<FRMRelacionUsuarioDepartamentos>());
    Ventanas::Registro(QStringLiteral("FRMCodigosOtrosSist"), fabrica<FRMCodigosOtrosSist>());
    Ventanas::Registro(QStringLiteral("FRMOtros"), fabrica<FRMOtros>());
    Ventanas::Registro(QStringLiteral("FRMComprobantes"), fabrica<FRMComprobantes>());
    Ventanas::Registro(QStringLiteral("FRMDatosGenerales"), fabrica<FRMDatosGenerales>());
    Ventanas::Registro(QStringLiteral("FRMNumeroControl"), fabrica<FRMNumeroControl>());
    Ventanas::Registro(QStringLiteral("FRMTablasGeneral"), fabrica<FRMTablasGeneral>());
    Ventanas::Registro(QStringLiteral("FRMRenumera"), fabrica<FRMRenumera>());
    Ventanas::Registro(QStringLiteral("FRMRenumerar"), fabrica<FRMRenumerar>());
    Ventanas::Registro(QStringLiteral("FRMConfigurarBaseIni"), fabrica<FRMConfigurarBaseIni>());
    Ventanas::Registro(QStringLiteral("FRMAgregarEmpresa"), fabrica<FRMAgregarEmpresa>());
    Ventanas::Registro(QStringLiteral("FRMDescripcionesArticulosClientesProveedores"),
                       fabrica<FRMDescripcionesArticulosClientesProveedores>());
    // The renumberings name columns of tables that other folders own; those folders describe
    // them first, so that their descriptions stand and the renumberings' only add to them.
    TablasRegistros::Registro();
    // These calls, too, have to stay ahead of Renumeracion's, which comes last.
    TablasComunes::Registro();
    TablasConsulta::Registro();
    TablasDialogos::Registro();
    ReportesSQL::RegistroTablas();
    Renumeracion::RegistroTablas();
    // Opened to choose a company or, from the File menu's deletion, to remove one.
    Ventanas::Registro(QStringLiteral("FRMSeleccionEmpresa"), [](QWidget *padre) -> QWidget * {
        // OperacionArchivo is read each time the window is opened, not at registration, so whoever
        // opens it must set the value beforehand: 3 gives the deletion mode, and any other value
        // the selection mode.
        return new FRMSeleccionEmpresa(OperacionArchivo == 3
                                           ? FRMSeleccionEmpresa::Modo::Eliminacion
                                           : FRMSeleccionEmpresa::Modo::Seleccion,
                                       padre);
    });
    for (const QString &aviso : {QStringLiteral("FRMActualizacionPemrinLoddas"),
                                 QStringLiteral("FRMActualizacionFerrund")})
        Ventanas::Registro(aviso, [aviso](QWidget *padre) -> QWidget * {
            // The name is captured by copy, since the list that the loop walks is gone when the
            // factory runs. It becomes the dialog's object name, which tells the two notices
            // apart.
            return new AvisoDeUnAmigo(aviso, padre);
        });
}

} // namespace VentanasConfiguracion
