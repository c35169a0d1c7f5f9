#pragma once

#include "Conexiones.h"
#include "DialogosDePrueba.h"
#include "InformeDeMedianas.h"
#include "ProcesoPorCaso.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <functional>

// The program of a comparison between the program's runs (the benchmark "Programa") and a plain
// baseline's ("Plano"), one process per engine, their repetitions interleaved: `registro` names
// the tables the company is made with (those the program registers) and may keep the dialogs'
// answerer; `resumen` prints the comparison from the two medians in milliseconds, when both
// ran; `suelto` lets the case's company go before the connections close.
inline int ComparoConPlano(int argc, char **argv,
                           const std::function<void(DialogosDePrueba &)> &registro,
                           const std::function<void(double programa, double plano)> &resumen,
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
    if (informe.tiempos.count("Programa") && informe.tiempos.count("Plano"))
        resumen(informe.tiempos["Programa"], informe.tiempos["Plano"]);
    suelto();
    ConstantesInicio::CierroConexiones();
    benchmark::Shutdown();
    return 0;
}
