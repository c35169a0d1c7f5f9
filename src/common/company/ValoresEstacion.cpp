/*
 * Keeps one replaceable reader function and forwards each lookup to it.
 */
#include "ValoresEstacion.h"

namespace ValoresEstacion {

namespace {
Lector &lectorInstalado()
{
    // Built on first use, so it exists even if called during static initialisation.
    static Lector lector;
    return lector;
}
} // namespace

void instalar(Lector lector)
{
    lectorInstalado() = std::move(lector);
}

QString leo(const QString &seccion, const QString &valor)
{
    const Lector &lector = lectorInstalado();
    // Calling an empty std::function would throw, hence the test.
    return lector ? lector(seccion, valor) : QString();
}

} // namespace ValoresEstacion
