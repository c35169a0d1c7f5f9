// How long Tmox7 and Tmo7Tmo7 take to reach their main window, beside bare Qt Widgets programs
// that show one main window, each started in turn with the repetitions interleaved, and the
// ratio of the medians printed. Every program is started with a probe loaded into it
// (sonda_ventana_principal.cpp) that ends it once its first main window is shown and its event
// loop has turned, so that what each does on closing is left out alike. They run on the
// offscreen platform, in a home, configuration and runtime folder of the run's own, with no
// company: what is measured is the start every user waits for, until the main window.
//
// Two plain sides: the bare window (a main window with nothing in it) and the same window with
// what the programs' main windows show before a company is open, ten menus and six status
// panels. A window without text never loads the fonts; one with menus does: measured side by
// side, the menus and panels took the bare window from 16 ms to 24 (from 18 to 56 million
// instructions, 30 million of them the font database's), a cost no program that shows its menus
// leaves out, so that against the bare window neither program comes near 1.5 times. What they
// map besides counts too: the bare window made to map one library more took 0.7 ms more with Qt
// Sql, 0.7 with Qt Print Support, 0.5 with SQLite and minizip together, 1.9 with Qt Network and
// the libraries under it and 1.1 with Qt Serial Port and libudev (these two the programs no
// longer map at start). The dynamic loader's own work is measured apart, in a second start of
// each program with its statistics asked for: its time at start (in cycles), its symbol
// relocations and the shared objects it maps before control reaches the program.

#include "InformeDeMedianas.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace {

struct Arranque
{
    double segundos = 0;     // until the main window is shown and the event loop turns
    double ciclos = 0;       // the loader's time at start
    double relocaciones = 0; // symbol relocations at start (relative ones aside)
    double objetos = 0;      // shared objects mapped before control reaches the program
};

std::optional<double> numeroTras(const QString &texto, const QString &rotulo)
{
    const QRegularExpression re(QRegularExpression::escape(rotulo) + QStringLiteral(":\\s+(\\d+)"));
    const QRegularExpressionMatch m = re.match(texto);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toDouble();
}

// The environment every program starts in: nothing of the user's settings nor of the display.
QProcessEnvironment g_entorno;

void preparoEntorno(const QString &carpeta)
{
    g_entorno = QProcessEnvironment::systemEnvironment();
    for (const char *nombre : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"}) {
        const QString ruta = carpeta + QLatin1Char('/') + QString::fromLatin1(nombre);
        QDir().mkpath(ruta);
        g_entorno.insert(QString::fromLatin1(nombre), ruta);
    }
    const QString ejecucion = carpeta + QStringLiteral("/run");
    QDir().mkpath(ejecucion);
    QFile::setPermissions(ejecucion,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    g_entorno.insert(QStringLiteral("XDG_RUNTIME_DIR"), ejecucion);
    g_entorno.remove(QStringLiteral("TMOX_REGISTRO"));
    g_entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    g_entorno.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TMOX_SONDA));
}

// One start of the program until its main window; its standard error when it reached it.
std::optional<QString> arranco(const QString &programa, const QStringList &argumentos,
                               bool estadisticas, double *segundos)
{
    QProcess proceso;
    QProcessEnvironment entorno = g_entorno;
    if (estadisticas)
        entorno.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("statistics,files"));
    proceso.setProcessEnvironment(entorno);
    QElapsedTimer reloj;
    reloj.start();
    proceso.start(programa, argumentos);
    const bool termino = proceso.waitForFinished(60000);
    if (segundos != nullptr)
        *segundos = reloj.nsecsElapsed() / 1e9;
    if (!termino || proceso.exitStatus() != QProcess::NormalExit || proceso.exitCode() != 0 ||
        !proceso.readAllStandardOutput().contains("ventana principal: "))
        return std::nullopt;
    return QString::fromLocal8Bit(proceso.readAllStandardError());
}

std::optional<Arranque> corro(const QString &programa, const QStringList &argumentos)
{
    Arranque a;
    if (!arranco(programa, argumentos, false, &a.segundos))
        return std::nullopt;
    const std::optional<QString> informe = arranco(programa, argumentos, true, nullptr);
    if (!informe)
        return std::nullopt;
    // What the loader mapped before it handed control to the program; plugins come later.
    const qsizetype traspaso = informe->indexOf(QStringLiteral("transferring control"));
    a.objetos = static_cast<double>(informe->left(traspaso < 0 ? informe->size() : traspaso)
                                        .count(QStringLiteral("generating link map")));
    const auto ciclos =
        numeroTras(*informe, QStringLiteral("total startup time in dynamic loader"));
    const auto relocaciones = numeroTras(*informe, QStringLiteral("number of relocations"));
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
            state.SkipWithError("the program did not reach its main window");
            return;
        }
        state.SetIterationTime(a->segundos);
        g_corridas[nombre].push_back(*a);
    }
}

double medianaDe(const char *nombre, double Arranque::*campo)
{
    std::vector<double> v;
    for (const Arranque &a : g_corridas[nombre])
        v.push_back(a.*campo);
    return Mediana(v);
}

double razon(double a, double b)
{
    return b > 0 ? a / b : 0.0;
}

void Ajustes(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(21);
    b->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK_CAPTURE(Arranco, Tmox7, "Tmox7", QStringLiteral(TMOX_PROGRAMA), QStringList{})
    ->Apply(Ajustes);
BENCHMARK_CAPTURE(Arranco, Tmo7Tmo7, "Tmo7Tmo7", QStringLiteral(TMOX_CONSOLIDADOR), QStringList{})
    ->Apply(Ajustes);
BENCHMARK_CAPTURE(Arranco, VentanaQt, "VentanaQt", QStringLiteral(TMOX_VENTANA_QT), QStringList{})
    ->Apply(Ajustes);
BENCHMARK_CAPTURE(Arranco, VentanaConMenus, "VentanaConMenus", QStringLiteral(TMOX_VENTANA_QT),
                  QStringList{QStringLiteral("--menus")})
    ->Apply(Ajustes);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir carpeta;
    if (!carpeta.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    preparoEntorno(carpeta.path());
    InicioIntercalado(argc, argv);
    InformeDeMedianas informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    const double sola = medianaDe("VentanaQt", &Arranque::segundos);
    const double conMenus = medianaDe("VentanaConMenus", &Arranque::segundos);
    std::printf("\nHasta la ventana principal (medianas): ventana Qt sola %.1f ms, con menús y "
                "barra de estado %.1f ms\n",
                sola * 1e3, conMenus * 1e3);
    for (const char *programa : {"Tmox7", "Tmo7Tmo7"}) {
        const double propio = medianaDe(programa, &Arranque::segundos);
        std::printf("%s llega a su ventana principal en %.1f ms, %.2f veces la ventana Qt sola\n",
                    programa, propio * 1e3, razon(propio, sola));
        std::printf("%s llega a su ventana principal en %.2f veces la ventana con menús y barra "
                    "de estado\n",
                    programa, razon(propio, conMenus));
        std::printf("Cargador al arrancar %s (medianas): %.0f ciclos, %.0f reubicaciones, %.0f "
                    "objetos compartidos, %.2f veces la ventana Qt sola en tiempo del cargador "
                    "(%.2f en reubicaciones)\n",
                    programa, medianaDe(programa, &Arranque::ciclos),
                    medianaDe(programa, &Arranque::relocaciones),
                    medianaDe(programa, &Arranque::objetos),
                    razon(medianaDe(programa, &Arranque::ciclos),
                          medianaDe("VentanaQt", &Arranque::ciclos)),
                    razon(medianaDe(programa, &Arranque::relocaciones),
                          medianaDe("VentanaQt", &Arranque::relocaciones)));
    }
    std::printf("Cargador de la ventana Qt sola (medianas): %.0f ciclos, %.0f reubicaciones, %.0f "
                "objetos compartidos\n",
                medianaDe("VentanaQt", &Arranque::ciclos),
                medianaDe("VentanaQt", &Arranque::relocaciones),
                medianaDe("VentanaQt", &Arranque::objetos));
    benchmark::Shutdown();
    return 0;
}
