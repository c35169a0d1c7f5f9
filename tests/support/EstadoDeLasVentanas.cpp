// The windows' shared values, kept from case to case (EstadoDeCadaCaso.h) in every test program
// that links the window library: the registry of the windows that menus and lookups open (a
// stand-in a case registers, or the program's windows that it registers whole, goes with it),
// the texts a lookup or a dialog hands back to its caller, the companies' folders, the
// password control and the fiscal printer's settings of the workstation, where the mouse
// pointer is (a menu takes no notice of a pointer back where it was as the menu opened), and the
// mouse buttons and keyboard modifiers held.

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
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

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
    // The application reads the buttons and modifiers held from the simulated input as it
    // passes, and keeps them until the next: a press given without its release (a right button
    // that acts on its press) leaves them held for the cases after. A row that a later case
    // selects in a grid, with no event of its own, reads them: with Shift or Control held it
    // extends or toggles the selection instead of being the one selected. A case begins with none
    // held, as the program does: whatever is left is let go on a widget of no window, which takes
    // the events and does nothing with them.
    Agrego([]() -> EstadoDeCadaCaso::Reposicion {
        return [] {
            const Qt::MouseButtons botones = QGuiApplication::mouseButtons();
            if (botones == Qt::NoButton && QGuiApplication::keyboardModifiers() == Qt::NoModifier)
                return;
            QWidget nadie;
            for (uint boton = Qt::LeftButton; boton <= Qt::MaxMouseButton; boton <<= 1)
                if (botones.testFlag(Qt::MouseButton(boton)))
                    QTest::mouseRelease(&nadie, Qt::MouseButton(boton));
            // The modifiers are those of the last event: a key let go with none held.
            if (QGuiApplication::keyboardModifiers() != Qt::NoModifier)
                QTest::keyRelease(&nadie, Qt::Key_Shift);
        };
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
