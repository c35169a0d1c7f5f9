#pragma once

#include "Conexiones.h"
#include "DialogosDePrueba.h"
#include "InformeDeMedianas.h"
#include "ProcesoPorCaso.h"

#include <QApplication>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

// The program of comparisons between the program's runs (the benchmarks "Programa/" + case) and
// plain baselines' ("Plano/" + case; both without the suffix for the case ""), one process per
// engine, their repetitions interleaved: `registro` names the tables the company is made with
// (those the program registers) and may keep the dialogs' answerer; `resumen` prints each case's
// comparison from its two medians in milliseconds, when both ran; `suelto` lets the cases'
// company go before the connections close.
inline int ComparoCasosConPlano(
    int argc, char **argv, const std::function<void(DialogosDePrueba &)> &registro,
    const std::vector<std::string> &casos,
    const std::function<void(const std::string &caso, double programa, double plano)> &resumen,
    const std::function<void()> &suelto)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!CasosFiltrados(argc, argv))
        return CorroUnProcesoPorFiltro({QStringLiteral("/motor:0"), QStringLiteral("/motor:1")});
    DialogosDePrueba dialogos;
    registro(dialogos);
    InicioIntercalado(argc, argv);
    InformeDeMedianas informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    for (const std::string &caso : casos) {
        const std::string sufijo = caso.empty() ? std::string() : "/" + caso;
        const auto programa = informe.tiempos.find("Programa" + sufijo);
        const auto plano = informe.tiempos.find("Plano" + sufijo);
        if (programa != informe.tiempos.end() && plano != informe.tiempos.end())
            resumen(caso, programa->second, plano->second);
    }
    suelto();
    ConstantesInicio::CierroConexiones();
    benchmark::Shutdown();
    return 0;
}

// The program of one comparison, the benchmarks "Programa" and "Plano".
inline int ComparoConPlano(int argc, char **argv,
                           const std::function<void(DialogosDePrueba &)> &registro,
                           const std::function<void(double programa, double plano)> &resumen,
                           const std::function<void()> &suelto)
{
    return ComparoCasosConPlano(
        argc, argv, registro, {std::string()},
        [&resumen](const std::string &, double programa, double plano) {
            resumen(programa, plano);
        },
        suelto);
}

// The rows of an executed plain query walked to their end, every value taken as a program
// would take it; how many there were.
inline qint64 RecorroFilasPlanas(QSqlQuery &q)
{
    const int columnas = q.record().count();
    qint64 filas = 0;
    while (q.next()) {
        for (int c = 0; c < columnas; ++c)
            benchmark::DoNotOptimize(q.value(c));
        ++filas;
    }
    return filas;
}
