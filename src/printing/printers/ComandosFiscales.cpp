/*
 * Keeps one replaceable callable and forwards requests to it.
 */
#include "ComandosFiscales.h"

#include <utility>

namespace ComandosFiscales {

namespace {

Operacion &instalada()
{
    // Built on first use, so an install made during static initialisation already finds it
    // constructed.
    static Operacion o;
    return o;
}

} // namespace

void Instalo(Operacion operacion)
{
    instalada() = std::move(operacion);
}

bool Instalado()
{
    return static_cast<bool>(instalada());
}

bool Ejecuto(const QString &operacion, const QString &entrada, RegistroListado &r)
{
    return instalada() ? instalada()(operacion, entrada, r) : false;
}

} // namespace ComandosFiscales
