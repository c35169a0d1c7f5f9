// What the dynamic loader does before Tmox7's first line runs, beside a bare Qt Widgets program
// that shows one main window, in the same run: the loader's own time at start (its statistics,
// in cycles), its symbol relocations and the shared objects it maps, each program started in
// turn with the repetitions interleaved, and the ratio of the medians printed. Tmox7 is started
// with "--ventanas-pendientes", which ends after its windows are registered: the loader's work
// is that of every start, and no company nor login is needed.

#include "InformeDeMedianas.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace {

struct Arranque
{
    double ciclos = 0;       // the loader's time at start
    double relocaciones = 0; // symbol relocations at start (relative ones aside)
    double objetos = 0;      // shared objects mapped before control reaches the program
    double segundos = 0;     // the whole run
};

std::optional<double> numeroTras(const QString &texto, const QString &rotulo)
{
    const QRegularExpression re(QRegularExpression::escape(rotulo) + QStringLiteral(":\\s+(\\d+)"));
    const QRegularExpressionMatch m = re.match(texto);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toDouble();
}

// One run of the program with the loader's report asked for; nothing when it failed.
std::optional<Arranque> corro(const QString &programa, const QStringList &argumentos)
{
    QProcess proceso;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("statistics,files"));
    proceso.setProcessEnvironment(entorno);
    proceso.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer reloj;
    reloj.start();
    proceso.start(programa, argumentos);
    if (!proceso.waitForFinished(60000) || proceso.exitStatus() != QProcess::NormalExit ||
        proceso.exitCode() != 0)
        return std::nullopt;
    Arranque a;
    a.segundos = reloj.nsecsElapsed() / 1e9;
    const QString informe = QString::fromLocal8Bit(proceso.readAllStandardError());
    // What the loader mapped before it handed control to the program; plugins come later.
    const qsizetype traspaso = informe.indexOf(QStringLiteral("transferring control"));
    a.objetos = static_cast<double>(informe.left(traspaso < 0 ? informe.size() : traspaso)
                                        .count(QStringLiteral("generating link map")));
    const auto ciclos = numeroTras(informe, QStringLiteral("total startup time in dynamic loader"));
    const auto relocaciones = numeroTras(informe, QStringLiteral("number of relocations"));
    if (!ciclos || !relocaciones)
        return std::nullopt;
    a.ciclos = *ciclos;
    a.relocaciones = *relocaciones;
    return a;
}

std::map<std::string, std::vector<Arranque>> g_corridas;

void Arranco(benchmark::State &state, const char *nombre, const QString &programa,
             const QStringList &argumentos)
{
    for (auto _ : state) {
        const std::optional<Arranque> a = corro(programa, argumentos);
        if (!a) {
            state.SkipWithError("the program did not start and end well");
            return;
        }
        state.SetIterationTime(a->segundos);
        g_corridas[nombre].push_back(*a);
    }
}

double mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

double medianaDe(const char *nombre, double Arranque::*campo)
{
    std::vector<double> v;
    for (const Arranque &a : g_corridas[nombre])
        v.push_back(a.*campo);
    return mediana(v);
}

void Ajustes(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(15);
    b->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK_CAPTURE(Arranco, Tmox7, "Tmox7", QStringLiteral(TMOX_PROGRAMA),
                  QStringList{QStringLiteral("--ventanas-pendientes")})
    ->Apply(Ajustes);
BENCHMARK_CAPTURE(Arranco, VentanaQt, "VentanaQt", QStringLiteral(TMOX_VENTANA_QT), QStringList{})
    ->Apply(Ajustes);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    InicioIntercalado(argc, argv);
    InformeDeMedianas informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    const double ciclos = medianaDe("Tmox7", &Arranque::ciclos);
    const double ciclosQt = medianaDe("VentanaQt", &Arranque::ciclos);
    const double relocaciones = medianaDe("Tmox7", &Arranque::relocaciones);
    const double relocacionesQt = medianaDe("VentanaQt", &Arranque::relocaciones);
    std::printf("\nCargador al arrancar (medianas): Tmox7 %.0f ciclos, %.0f reubicaciones, %.0f "
                "objetos compartidos; ventana Qt sola %.0f ciclos, %.0f reubicaciones, %.0f "
                "objetos; Tmox7 cuesta %.2f veces la ventana sola en tiempo del cargador y %.2f "
                "en reubicaciones\n",
                ciclos, relocaciones, medianaDe("Tmox7", &Arranque::objetos), ciclosQt,
                relocacionesQt, medianaDe("VentanaQt", &Arranque::objetos),
                ciclosQt > 0 ? ciclos / ciclosQt : 0.0,
                relocacionesQt > 0 ? relocaciones / relocacionesQt : 0.0);
    benchmark::Shutdown();
    return 0;
}
