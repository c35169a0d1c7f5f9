/*
 * Runs the supplier lookup for a text box and hands the chosen code back through the shared
 * CodigoConsulta, which is emptied before the dialog and again after it, so neither an old answer
 * nor a leftover one reaches another caller.
 */
#include "CajaProveedor.h"

#include "MDIMenuPrincipal.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesTeclado.h"
#include "Sistema.h"
#include "Ventanas.h"

#include <QAction>
#include <QLineEdit>

namespace CajaProveedor {

bool Consulto(QLineEdit &caja, Qt::KeyboardModifiers teclas)
{
    if (teclas & Qt::ShiftModifier) {
        MDIMenuPrincipal *principal = MDIMenuPrincipal::Instancia();
        QAction *maestro = principal != nullptr ? principal->Item(51, 1) : nullptr;
        if (maestro != nullptr && maestro->isEnabled())
            Ventanas::AbroHija(principal->Area(), QStringLiteral("FRMProveedores"),
                               {.variante = QStringLiteral("NUEVO")});
        return false;
    }
    CodigoConsulta.clear();
    RutinasGenerales::DoyFoco(&caja);
    caja.setEnabled(false);
    const bool abierta = Ventanas::AbroDialogo(RutinasGenerales::FormularioDe(&caja),
                                               QStringLiteral("FRMConsultaProveedores"));
    // Events still pending are handled while the box is disabled, so it does not yet take as its
    // own input what was clicked or typed during the dialog.
    Sistema::DejoProcesarEventos();
    caja.setEnabled(true);
    RutinasGenerales::DoyFoco(&caja);
    const QString numero =
        abierta ? std::exchange(CodigoConsulta, QString()).trimmed() : QString();
    CodigoConsulta.clear();
    if (numero.isEmpty())
        return false;
    caja.setText(numero);
    return true;
}

} // namespace CajaProveedor
