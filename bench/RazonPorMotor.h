#pragma once

#include "BaseDePrueba.h"

#include <QSqlError>
#include <QSqlQuery>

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

// Runs a statement of the prepared statements' side; false, the case stopped with the
// statement's error, when it fails: a side that went on past a failed statement would time less
// than the work (and on PostgreSQL every statement after it fails at once).
inline bool CorroDelPiso(benchmark::State &state, QSqlQuery &consulta)
{
    if (consulta.exec())
        return true;
    const QString error =
        QStringLiteral("a prepared statement failed: ") + consulta.lastError().text();
    state.SkipWithError(error.toStdString().c_str());
    return false;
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
