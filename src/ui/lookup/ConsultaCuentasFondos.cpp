#include "ConsultaCuentasFondos.h"

#include "RutinasGeneralesControles.h"
#include "TablasCombos.h"
#include "Ventanas.h"

#include <QWidget>

namespace RutinasPemrin {

bool HayConsultaCuentasFondos()
{
    return Ventanas::Registrado(kConsultaCuentasFondos);
}

bool ConsultoCuentasFondos(QWidget *control)
{
    // The mode a caller left ("SV" for several accounts) is the lookup's to take.
    if (!HayConsultaCuentasFondos()) {
        RespuestaConsulta.clear();
        return false;
    }
    RutinasGenerales::DoyFoco(control);
    control->setEnabled(false);
    Ventanas::AbroDialogo(control->window(), kConsultaCuentasFondos);
    control->setEnabled(true);
    RutinasGenerales::DoyFoco(control);
    return true;
}

} // namespace RutinasPemrin
