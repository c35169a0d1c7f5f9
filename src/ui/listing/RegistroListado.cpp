/*
 * Defines the shared listing record and current cells, and fills those cells.
 */
#include "RegistroListado.h"

#include "SalidaListado.h"

RegistroListado ListadoGlobal;
std::vector<CeldaListado> CeldasListado;

void PongoCeldas(const QStringList &celdas)
{
    // Three texts need size 4; a longer line keeps its later cells.
    if (CeldasListado.size() <= std::size_t(celdas.size()))
        CeldasListado.resize(std::size_t(celdas.size()) + 1);
    for (qsizetype i = 0; i < celdas.size(); ++i)
        CeldasListado[std::size_t(i) + 1] = celdas[i];
}
