// The windows' shared values, kept from case to case (EstadoDeCadaCaso.h) in every test program
// that links the window library: the registry of the windows that menus and lookups open (a
// stand-in a case registers, or the program's windows that it registers whole, goes with it),
// the texts a lookup or a dialog hands back to its caller, the companies' folders, the
// password control and the fiscal printer's settings of the workstation, and where the mouse
// pointer is (a menu takes no notice of a pointer back where it was as the menu opened).

#include "ArchivoEmpresas.h"
#include "Auditoria.h"
#include "Complementos.h"
#include "DatosGrafico.h"
#include "EstadoDeCadaCaso.h"
#include "FRMCalendario.h"
#include "FRMDatos99.h"
#include "ImpresoraFiscal.h"
#include "ParametrosConsulta.h"
#include "PiezasVentanaPrincipal.h"
#include "RutinasGrilla.h"
#include "Ventanas.h"

#include <QCursor>

namespace {

using EstadoDeCadaCaso::Agrego;
using EstadoDeCadaCaso::DeValor;

[[maybe_unused]] const bool kVentanas = [] {
    Agrego([]() -> EstadoDeCadaCaso::Reposicion {
        return [registros = Ventanas::Registrados()] { Ventanas::Repongo(registros); };
    });
    Agrego([]() -> EstadoDeCadaCaso::Reposicion {
        return [puntero = QCursor::pos()] { QCursor::setPos(puntero); };
    });
    for (QString *texto :
         {&CodigoConsulta, &SubtipoConsulta, &AccionConsulta, &SalidaPreseleccionada,
          &VariableGrafico, &ValorGrafico, &TituloGrafico, &ContextoOcasional, &DirectorioEmpresas,
          &DirectorioModelo, &OpcionMenuContextual})
        Agrego(DeValor(*texto));
    Agrego(DeValor(ParametroFecha));
    Agrego(DeValor(FechaCalendario));
    Agrego(DeValor(EtiquetasGrafico));
    Agrego(DeValor(ValoresGrafico));
    Agrego(DeValor(CantidadGrafico));
    Agrego(DeValor(TotalGrafico));
    Agrego(DeValor(IntercambioOcasional));
    Agrego(DeValor(GrillaDialogo));
    Agrego(DeValor(RecordsetDialogo));
    Agrego(DeValor(ConstantesInicio::TablaComplementos));
    for (bool *marca : {&ControlDeClaves, &ImpresoraFiscalTerminal, &ImpresoraFiscalHojaSuelta,
                        &ImpresoraFiscalNotasCredito})
        Agrego(DeValor(*marca));
    return true;
}();

} // namespace
