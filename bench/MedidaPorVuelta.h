#pragma once

#include "Conexiones.h"
#include "EmpresaPorMotor.h"
#include "clsConexion.h"

#include <QElapsedTimer>
#include <QSqlDatabase>

#include <benchmark/benchmark.h>

#include <memory>

// Each iteration times one run of `corrida`, which changes nothing that the next one reads; a
// run that fails skips the case with `falla`.
template <class Corrida>
void MidoCorridas(benchmark::State &state, const char *falla, const Corrida &corrida)
{
    for (auto _ : state) {
        QElapsedTimer reloj;
        reloj.start();
        const bool hecho = corrida();
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
        if (!hecho) {
            state.SkipWithError(falla);
            return;
        }
    }
}

// Each iteration times one run of `corrida` after the company put its data back as they were
// before any run (`deshago()`, its reason in `error`); a run that fails skips the case with
// `falla`.
template <class Empresa, class Corrida>
void MidoVueltas(benchmark::State &state, Empresa &e, const char *falla, const Corrida &corrida)
{
    for (auto _ : state) {
        if (!e.deshago()) {
            state.SkipWithError(qPrintable(e.error));
            return;
        }
        QElapsedTimer reloj;
        reloj.start();
        const bool hecho = corrida();
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
        if (!hecho) {
            state.SkipWithError(falla);
            return;
        }
    }
}

// The plain baseline's case: its statements (`Sentencias`, built on the company connection's
// database, `ok` when all were prepared) made once, and each run (`corrida(sentencias, db)`)
// rolled back when it fails.
template <class Sentencias, class Empresa, class Corrida>
void MidoPlano(benchmark::State &state, std::unique_ptr<Empresa> &empresa, const Corrida &corrida)
{
    Empresa *e = EmpresaDelCaso(state, empresa);
    if (e == nullptr)
        return;
    QSqlDatabase db = ConexionGestion->ConexionActiva();
    Sentencias s(db);
    if (!s.ok) {
        state.SkipWithError("no se prepararon las sentencias planas");
        return;
    }
    MidoVueltas(state, *e, "la corrida plana falló", [&] {
        if (corrida(s, db))
            return true;
        db.rollback();
        return false;
    });
}
