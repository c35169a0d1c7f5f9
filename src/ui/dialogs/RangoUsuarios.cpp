/*
 * Asks twice through the password prompt, using one shared text slot both to pass the mode and to
 * receive the user. An empty first answer skips the second question and leaves hasta untouched.
 */
#include "RangoUsuarios.h"

#include "FRMContrasenia.h"
#include "NumerosYParametros.h"

#include <utility>

bool PidoRangoUsuarios(QWidget *padre, QString &desde, QString &hasta)
{
    for (auto [modo, usuario] : {std::pair{"UD", &desde}, std::pair{"UH", &hasta}}) {
        RutinasGenerales::ParametrosTexto[0] = QLatin1String(modo);
        // The exchange below empties the slot, so no user name stays behind for the next reader of
        // the parameters.
        FRMContrasenia::Muestro(padre);
        *usuario = std::exchange(RutinasGenerales::ParametrosTexto[0], QString()).trimmed();
        if (usuario->isEmpty())
            return false;
    }
    return true;
}
