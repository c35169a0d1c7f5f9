/*
 * Keeps one sender for the whole program: Instalo replaces it, Aviso calls it.
 */
#include "AvisosDeEventos.h"

namespace AvisosDeEventos {

namespace {
Envio &instalado()
{
    // Built on first use, whatever the start-up order.
    static Envio envio;
    return envio;
}
} // namespace

void Instalo(Envio envio)
{
    instalado() = std::move(envio);
}

void Aviso(const QString &codigo, const QString &texto)
{
    if (instalado())
        instalado()(codigo, texto);
}

} // namespace AvisosDeEventos
