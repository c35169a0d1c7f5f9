#include "RutinasGeneralesIni.h"

#include "ArchivoIni.h"

namespace RutinasGenerales {

namespace {
// The profile functions answer into a buffer of 255 characters, one of them the terminator.
constexpr qsizetype kLargoMaximo = 254;
} // namespace

QString LeoIni(const QString &seccion, const QString &clave, const QString &ruta)
{
    return ArchivoIni::leo(ruta, seccion, clave, QString()).left(kLargoMaximo);
}

bool GraboIni(const QString &seccion, const QString &clave, const QString &valor,
              const QString &ruta)
{
    return ArchivoIni::grabo(ruta, seccion, clave, valor);
}

} // namespace RutinasGenerales
