#pragma once

#include "ComprobantePendiente.h"
#include "PosteoDocumento.h"

#include <QElapsedTimer>
#include <QString>

#include <benchmark/benchmark.h>

#include <vector>

// Documents built before the clock starts, posted as their windows post them and timed as the
// iteration: each numbered with its pending row of the origin (`pendiente(sesion)` the row) in
// one commit, then posted through the frame (`registro(sesion, fila)`) in another. False, with
// the case skipped, when one was not posted.
template <class Sesion, class Pendiente, class Registro>
bool PosteoMedido(benchmark::State &state, const std::vector<Sesion> &sesiones,
                  const QString &origen, Pendiente pendiente, Registro registro)
{
    QElapsedTimer reloj;
    reloj.start();
    for (const Sesion &s : sesiones) {
        ComprobantePendiente fila(origen);
        if (!PosteoDocumento::Numero(
                fila, [] { return true; }, [&] { return pendiente(s); }, QStringLiteral("Banco")) ||
            registro(s, fila) != PosteoDocumento::Fin::Registrado) {
            state.SkipWithError("a document was not posted");
            return false;
        }
    }
    state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
    return true;
}
