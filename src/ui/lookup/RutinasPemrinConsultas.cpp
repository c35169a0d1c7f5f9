/*
 * Opens a modal lookup for an entry field and copies the chosen code into it. The request and the
 * answer travel through the same global text, and the table lookups set their extra parameters
 * before delegating to the general one.
 */
#include "RutinasPemrinConsultas.h"

#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesTeclado.h"
#include "Sistema.h"
#include "Ventanas.h"

#include <QLineEdit>

namespace RutinasPemrin {

bool ConsultoGeneral(QLineEdit &campo, const QString &tipo, const QString &formulario)
{
    CodigoConsulta = tipo;
    RutinasGenerales::DoyFoco(&campo);
    campo.setEnabled(false);
    Ventanas::AbroDialogo(RutinasGenerales::FormularioDe(&campo), formulario);
    // Events still queued from the dialog are handled while the field is disabled, so stray keys
    // do not reach it.
    Sistema::DejoProcesarEventos();
    campo.setEnabled(true);
    RutinasGenerales::DoyFoco(&campo);
    // Reads and empties the answer in one step; a blank one leaves the field's text untouched.
    const QString codigo = std::exchange(CodigoConsulta, QString()).trimmed();
    if (codigo.isEmpty())
        return false;
    campo.setText(codigo);
    return true;
}

bool ConsultoTablas(QLineEdit &campo, const QString &prefijo, int largoCodigo, int largoDescripcion)
{
    // Clears any mode left by an earlier lookup.
    SubtipoConsulta.clear();
    RutinasGenerales::ParametrosTexto[0] = prefijo;
    RutinasGenerales::ParametrosEntero[0] = largoCodigo;
    RutinasGenerales::ParametrosEntero[1] = largoDescripcion;
    return ConsultoGeneral(campo, QStringLiteral("G"));
}

bool ConsultoCodigosComprobante(QLineEdit &campo)
{
    return ConsultoTablas(campo, QStringLiteral("SI121"), 2, 17);
}

} // namespace RutinasPemrin
