#include "VentanasConfiguracion.h"

#include "AvisoDeUnAmigo.h"
#include "FRMAbout.h"
#include "FRMAgregarEmpresa.h"
#include "FRMArticulosTabla.h"
#include "FRMCompras.h"
#include "FRMConfigurarBaseIni.h"
#include "FRMImpuestos.h"
#include "FRMProvincias.h"
#include "FRMSeleccionEmpresa.h"
#include "NumerosYParametros.h"
#include "Ventanas.h"

namespace VentanasConfiguracion {

namespace {

template <class Ventana> Ventanas::Fabrica fabrica()
{
    return [](QWidget *padre) -> QWidget * { return new Ventana(padre); };
}

} // namespace

void Registro()
{
    Ventanas::Registro(QStringLiteral("FRMArticulosTabla"), fabrica<FRMArticulosTabla>());
    Ventanas::Registro(QStringLiteral("FRMProvincias"), fabrica<FRMProvincias>());
    Ventanas::Registro(QStringLiteral("FRMCompras"), fabrica<FRMCompras>());
    Ventanas::Registro(QStringLiteral("FRMImpuestos"), fabrica<FRMImpuestos>());
    Ventanas::Registro(QStringLiteral("FRMAbout"), fabrica<FRMAbout>());
    Ventanas::Registro(QStringLiteral("FRMConfigurarBaseIni"), fabrica<FRMConfigurarBaseIni>());
    Ventanas::Registro(QStringLiteral("FRMAgregarEmpresa"), fabrica<FRMAgregarEmpresa>());
    // Opened to choose a company or, from the File menu's deletion, to remove one.
    Ventanas::Registro(QStringLiteral("FRMSeleccionEmpresa"), [](QWidget *padre) -> QWidget * {
        return new FRMSeleccionEmpresa(OperacionArchivo == 3
                                           ? FRMSeleccionEmpresa::Modo::Eliminacion
                                           : FRMSeleccionEmpresa::Modo::Seleccion,
                                       padre);
    });
    for (const QString &aviso : {QStringLiteral("FRMActualizacionPemrinLoddas"),
                                 QStringLiteral("FRMActualizacionFerrund")})
        Ventanas::Registro(aviso, [aviso](QWidget *padre) -> QWidget * {
            return new AvisoDeUnAmigo(aviso, padre);
        });
}

} // namespace VentanasConfiguracion
