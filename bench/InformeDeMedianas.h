#pragma once

#include "ProcesoPorCaso.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The median of a case's run times (the upper middle one of an even count); 0 for none.
inline double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The console report of a comparison, keeping each benchmark's median time: the machine's
// other work moves single runs by more than the differences measured.
class InformeDeMedianas final : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                tiempos[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> tiempos;
};

// The settings of every benchmark of a comparison: repetitions whose median is reported.
inline void Comparacion(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(9)->ReportAggregatesOnly(true);
}

// Starts the library with the repetitions of every benchmark interleaved, so that the machine's
// other work weighs on both sides of a comparison alike.
inline void InicioIntercalado(int argc, char **argv)
{
    static std::string intercalado = "--benchmark_enable_random_interleaving=true";
    std::vector<char *> argumentos(argv, argv + argc);
    argumentos.insert(argumentos.begin() + 1, intercalado.data());
    int cantidad = static_cast<int>(argumentos.size());
    benchmark::Initialize(&cantidad, argumentos.data());
}

// A comparison's measurement: three single runs in milliseconds, of which the report keeps the
// aggregates.
inline void TresCorridasEnMilisegundos(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
}

// The cases of the engine the program was started for, run with their medians kept in
// `informe` (their repetitions interleaved when `intercalado`): nullopt. Started without a
// filter, the program runs itself once per engine ("motor" 0 and 1) instead and answers the
// status to end with; started for the cases of both engines, it runs none and answers 2.
inline std::optional<int> CorroPorMotorConMedianas(int argc, char **argv,
                                                   InformeDeMedianas &informe,
                                                   bool intercalado = false)
{
    if (!CasosFiltrados(argc, argv))
        return CorroUnProcesoPorFiltro({QStringLiteral("/motor:0/"), QStringLiteral("/motor:1/")});
    if (!FiltroDeUnMotor(argc, argv))
        return 2;
    if (intercalado)
        InicioIntercalado(argc, argv);
    else
        benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&informe);
    return std::nullopt;
}
