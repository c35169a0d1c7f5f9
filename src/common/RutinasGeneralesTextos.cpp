#include "RutinasGeneralesTextos.h"

namespace RutinasGenerales {

QString DejoSoloDigitos(const QString &texto, const QString &pais)
{
    const bool conLetras = pais == QLatin1String("P");
    QString digitos;
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        const bool letra = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
        if ((u >= '0' && u <= '9') || (conLetras && letra))
            digitos.append(c);
    }
    return digitos;
}

} // namespace RutinasGenerales
