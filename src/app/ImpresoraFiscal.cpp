#include "ImpresoraFiscal.h"

#include <utility>

bool ImpresoraFiscalTerminal = false;
bool ImpresoraFiscalHojaSuelta = false;
bool ImpresoraFiscalNotasCredito = false;

namespace FISCAL {

namespace {

// Built on first use, so that the subsystem may install its finder from any static start-up.
std::function<bool()> &buscadorInstalado()
{
    static std::function<bool()> buscador;
    return buscador;
}

} // namespace

bool BuscoImpresoraFiscal()
{
    const std::function<bool()> &buscador = buscadorInstalado();
    return buscador ? buscador() : false;
}

void InstaloBuscador(std::function<bool()> buscador)
{
    buscadorInstalado() = std::move(buscador);
}

} // namespace FISCAL
