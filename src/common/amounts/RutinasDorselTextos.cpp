#include "RutinasDorselTextos.h"

namespace RutinasDorsel {

void ReemplazoMarcador(QString &plantilla, const QString &valor)
{
    if (valor.isEmpty())
        return;
    const qsizetype donde = plantilla.indexOf(QString(valor.size(), QLatin1Char('/')));
    if (donde >= 0)
        plantilla.replace(donde, valor.size(), valor);
}

void LimpioComentario()
{
    TextoComentario.fill(QString());
}

} // namespace RutinasDorsel
