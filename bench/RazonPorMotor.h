#pragma once

#include "BaseDePrueba.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <utility>

// The rates of a comparison between the program's writing and prepared statements doing the
// same work, by engine: (engine, true for the prepared statements) -> units per second.
using TasasPorMotor = std::map<std::pair<MotorDePrueba, bool>, double>;

// One run of each case, timed by the clock on the wall.
inline void UnaCorridaReal(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
}

// For each engine whose two sides ran: the units per second of each and their ratio.
inline void ImprimoRazones(const TasasPorMotor &tasas, const char *unidades)
{
    for (MotorDePrueba motor : {MotorDePrueba::Sqlite, MotorDePrueba::Postgres}) {
        const auto programa = tasas.find({motor, false});
        const auto consultas = tasas.find({motor, true});
        if (programa == tasas.end() || consultas == tasas.end())
            continue;
        std::printf("%s: %.1f %s/s por la grabación, %.1f por consultas preparadas, razón %.2f\n",
                    motor == MotorDePrueba::Sqlite ? "SQLite" : "PostgreSQL", programa->second,
                    unidades, consultas->second, consultas->second / programa->second);
    }
}
