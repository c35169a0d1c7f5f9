#pragma once

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "NombresDePrueba.h"
#include "ProcesoPorCaso.h"
#include "RutinasBaseDatos.h"

#include <QByteArray>
#include <QString>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

// Benchmarks that measure one company database per engine, made once by the first case of the
// engine's process and shared by the others: argument "motor" 0 is SQLite, 1 the PostgreSQL
// server that TMOX_TEST_PG names.

inline MotorDePrueba MotorDelCaso(const benchmark::State &state)
{
    return state.range(0) == 0 ? MotorDePrueba::Sqlite : MotorDePrueba::Postgres;
}

// Both engines, one timed run per repetition, the medians of `repeticiones` reported.
inline void RepeticionesPorMotor(benchmark::internal::Benchmark *b, int repeticiones)
{
    b->ArgNames({"motor"})->Arg(0)->Arg(1);
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(repeticiones);
    b->ReportAggregatesOnly(true);
}

inline void NueveRepeticionesPorMotor(benchmark::internal::Benchmark *b)
{
    RepeticionesPorMotor(b, 9);
}

// For runs of a minute or more, whose nine repetitions would keep the machine for hours.
inline void TresRepeticionesPorMotor(benchmark::internal::Benchmark *b)
{
    RepeticionesPorMotor(b, 3);
}

// The company of the case's engine, made on the first call (Empresa(MotorDePrueba) with
// `base`, `lista` and `error`); null with the case skipped when PostgreSQL was not asked for
// or the company could not be made.
template <class Empresa>
Empresa *EmpresaDelCaso(benchmark::State &state, std::unique_ptr<Empresa> &empresa)
{
    if (const QString no = MotorNoPedido(MotorDelCaso(state)); !no.isEmpty()) {
        state.SkipWithError(no.toUtf8().constData());
        return nullptr;
    }
    if (!empresa)
        empresa = std::make_unique<Empresa>(MotorDelCaso(state));
    if (!empresa->lista) {
        const QByteArray motivo = ("no se pudo preparar la base: " + empresa->error).toUtf8();
        state.SkipWithError(motivo.constData());
        return nullptr;
    }
    return empresa.get();
}

// Started without a filter, runs the program once per engine (the program's connections are
// one set); started for an engine, runs its cases; for the cases of both, none (2). 0 when all
// ended well.
inline int CorroPorMotor(int argc, char **argv)
{
    if (!CasosFiltrados(argc, argv))
        return CorroUnProcesoPorFiltro({QStringLiteral("/motor:0/"), QStringLiteral("/motor:1/")});
    if (!FiltroDeUnMotor(argc, argv))
        return 2;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The company of the engine for a benchmark that keeps one per engine, each with a program
// connection of its own (`gestion`), made on the first call (Empresa(MotorDePrueba) with
// `lista` and `error`): its connection is swapped in as the program's, for the case to swap back
// at its end. Null with the case skipped when the company could not be made.
template <class Empresa>
Empresa *EmpresaConSuConexion(benchmark::State &state,
                              std::map<MotorDePrueba, std::unique_ptr<Empresa>> &empresas,
                              MotorDePrueba motor)
{
    auto &e = empresas[motor];
    if (!e)
        e = std::make_unique<Empresa>(motor);
    if (!e->lista) {
        state.SkipWithError(e->error.toStdString().c_str());
        return nullptr;
    }
    ConexionGestion.swap(e->gestion);
    RutinasBaseDatos::Base().BASE = ConexionGestion->TipoDeBase;
    return e.get();
}
