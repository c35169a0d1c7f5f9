/*
 * Turns two typed codes into a bound condition, stretching the upper one to the full code length.
 */
#include "RangoCodigos.h"

#include "DatosGenerales.h"
#include "RutinasBaseDatos.h"

namespace RangoCodigos {

int LongitudCodigo(const QString &tipo)
{
    // The call leaves its result in the global LongitudNiveles, so the length must be read right
    // after it.
    RutinasSarvel::LeoEstructuraNiveles(tipo == QLatin1String("P")
                                            ? DatosGenerales.EstructuraProveedores
                                            : DatosGenerales.EstructuraClientes);
    return LongitudNiveles > 0 ? LongitudNiveles : 7;
}

QString Hasta(const QString &tipo, const QString &hasta)
{
    // With length 7, "12" becomes "12zzzzz"; a longer code is cut to the length.
    return hasta.trimmed().leftJustified(LongitudCodigo(tipo), QLatin1Char('z'), true);
}

QString Condicion(const QString &tipo, const QString &columna, const QString &desde,
                  const QString &hasta, QVariantList &valores, const QString &whereExistente)
{
    return RutinasBaseDatos::ArmoRangoWhere(columna, desde.trimmed(), Hasta(tipo, hasta),
                                            whereExistente, valores);
}

} // namespace RangoCodigos
