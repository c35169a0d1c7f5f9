/*
 * Looks up a deposit row by its four leading key parts and words the warnings about it.
 */
#include "FilaDeposito.h"

bool FilaDeposito::Existe(const QString &IDArticulo, const QString &IDDeposito,
                          const QString &IDDespacho, const QString &IDPartida,
                          bool MensajeExistente)
{
    return ExistePorClave({IDArticulo, IDDeposito, IDDespacho, IDPartida}, MensajeExistente);
}

// The keys are ignored, so the text does not tell which article or deposit was looked for.
QString FilaDeposito::Aviso(bool existente, const QStringList & /*claves*/) const
{
    return entidad() +
           (existente ? QStringLiteral(" Existente.") : QStringLiteral(" Inexistente."));
}
