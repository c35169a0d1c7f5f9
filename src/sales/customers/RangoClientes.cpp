/*
 * Turns the two codes typed for a customer range into the bounds of a WHERE condition, the upper
 * one filled to the company's code length, which is read again at each call.
 */
#include "RangoClientes.h"

#include "DatosGenerales.h"
#include "RutinasBaseDatos.h"

namespace RangoClientes {

int LongitudCodigo()
{
    RutinasSarvel::LeoEstructuraNiveles(DatosGenerales.EstructuraClientes);
    return LongitudNiveles > 0 ? LongitudNiveles : 7;
}

QString Hasta(const QString &hasta)
{
    // With length 7, "12" becomes "12zzzzz"; the last argument, true, cuts a longer text to that
    // length.
    return hasta.trimmed().leftJustified(LongitudCodigo(), QLatin1Char('z'), true);
}

QString Condicion(const QString &columna, const QString &desde, const QString &hasta,
                  QVariantList &valores, const QString &whereExistente)
{
    return RutinasBaseDatos::ArmoRangoWhere(columna, desde.trimmed(), Hasta(hasta), whereExistente,
                                            valores);
}

} // namespace RangoClientes
