#include "RutinasPemrinConsultas.h"

#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesTeclado.h"
#include "Sistema.h"
#include "Ventanas.h"

#include <QLineEdit>

namespace RutinasPemrin {

bool ConsultoTablas(QLineEdit &campo, const QString &prefijo, int largoCodigo, int largoDescripcion)
{
    CodigoConsulta = QStringLiteral("G");
    SubtipoConsulta.clear();
    RutinasGenerales::ParametrosTexto[0] = prefijo;
    RutinasGenerales::ParametrosEntero[0] = largoCodigo;
    RutinasGenerales::ParametrosEntero[1] = largoDescripcion;
    RutinasGenerales::DoyFoco(&campo);
    campo.setEnabled(false);
    Ventanas::AbroDialogo(RutinasGenerales::FormularioDe(&campo), QStringLiteral("FRMConsulta"));
    Sistema::DejoProcesarEventos();
    campo.setEnabled(true);
    RutinasGenerales::DoyFoco(&campo);
    if (CodigoConsulta.isEmpty())
        return false;
    campo.setText(CodigoConsulta);
    return true;
}

bool ConsultoCodigosComprobante(QLineEdit &campo)
{
    return ConsultoTablas(campo, QStringLiteral("SI121"), 2, 17);
}

} // namespace RutinasPemrin
