/*
 * Runs the supplier lookup for one box, clearing the shared answer before and after so that an old
 * code is never taken as the new choice.
 */
#include "CajaProveedor.h"

#include "ParametrosConsulta.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesTeclado.h"
#include "Sistema.h"
#include "Ventanas.h"

#include <QLineEdit>

namespace CajaProveedor {

bool Consulto(QLineEdit &caja)
{
    CodigoConsulta.clear();
    RutinasGenerales::DoyFoco(&caja);
    caja.setEnabled(false);
    const bool abierta = Ventanas::AbroDialogo(RutinasGenerales::FormularioDe(&caja),
                                               QStringLiteral("FRMConsultaProveedores"));
    // Waiting events are handled while the box is still disabled, so a leftover click does not
    // find it active.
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
