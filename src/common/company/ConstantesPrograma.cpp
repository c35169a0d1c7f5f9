/*
 * Reads the program title from the installation settings at each call.
 */
#include "ConstantesPrograma.h"

#include "Instalacion.h"

namespace ConstantesInicio {

QString TituloPrograma()
{
    return Instalacion::valor(QStringLiteral("Programa/Titulo"), QStringLiteral("Ormiva"));
}

} // namespace ConstantesInicio
