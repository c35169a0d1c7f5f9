#include "CajaProveedor.h"

#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesTeclado.h"
#include "Sistema.h"
#include "TablasCombos.h"
#include "Ventanas.h"

#include <QLineEdit>

namespace CajaProveedor {

bool Consulto(QLineEdit &caja)
{
    RespuestaConsulta.clear();
    RutinasGenerales::DoyFoco(&caja);
    caja.setEnabled(false);
    const bool abierta = Ventanas::AbroDialogo(RutinasGenerales::FormularioDe(&caja),
                                               QStringLiteral("FRMConsultaProveedores"));
    Sistema::DejoProcesarEventos();
    caja.setEnabled(true);
    RutinasGenerales::DoyFoco(&caja);
    const QString numero =
        abierta ? std::exchange(RespuestaConsulta, QString()).trimmed() : QString();
    RespuestaConsulta.clear();
    if (numero.isEmpty())
        return false;
    caja.setText(numero);
    return true;
}

} // namespace CajaProveedor
