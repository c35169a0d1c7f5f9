#include "ControlesFondos.h"

#include "Dialogos.h"
#include "EditFecha.h"
#include "RutinasGeneralesControles.h"

namespace RutinasPemrin {

int ValidoFechaMascara(const EditFecha &campo)
{
    if (!campo.Completa() || campo.Valor().isValid())
        return 0;
    Dialogos::MsgBox(QStringLiteral("Fecha Inválida"), Dialogos::Icono::Exclamacion,
                     QStringLiteral("Control de Fecha"));
    return 1;
}

bool DejoFecha(EditFecha &campo, const QWidget *cancelar)
{
    if ((cancelar != nullptr && cancelar->hasFocus()) || ValidoFechaMascara(campo) == 0)
        return true;
    RutinasGenerales::DoyFoco(&campo);
    return false;
}

} // namespace RutinasPemrin
