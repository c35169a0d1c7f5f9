// How long Tmox7 and Tmo7Tmo7 take to reach their main window, beside bare Qt Widgets programs
// that show one main window, each started in turn with the repetitions interleaved, and the
// ratio of the medians printed. Every program is started with a probe loaded into it
// (sonda_ventana_principal.cpp) that ends it once its first main window is shown and its event
// loop has turned, so that what each does on closing is left out alike. They run on the
// offscreen platform, in a home, configuration and runtime folder of the run's own, with no
// company: what is measured is the start every user waits for, until the main window.
//
// Two plain sides: the bare window (a main window with nothing in it) and the same window with what
// the programs' main windows show before a company is open, ten menus and six status panels. A
// window without text never loads the fonts; one with menus does: measured side by side, the menus
// and panels took the bare window from 16 ms to 24 (from 18 to 56 million instructions, 30 million
// of them the font database's), a cost no program that shows its menus leaves out, so that against
// the bare window neither program comes near 1.5 times. What they map besides counts too: the bare
// window made to map one library more took 0.7 ms more with Qt Sql, 0.7 with Qt Print Support, 0.5
// with SQLite and minizip together, 1.9 with Qt Network and the libraries under it and 1.1 with Qt
// Serial Port and libudev (the programs no longer map these two, nor SQLite and minizip, at start).
// The dynamic loader's own work is measured apart, in a second start of each program with its
// statistics asked for: its time at start (in cycles), its symbol relocations and the shared
// objects it maps before control reaches the program.
//
// What the programs do beyond the window with menus, counted by callgrind in instructions until the
// main window (the bare window 17.9 million, the window with menus 56.1): Tmox7 65.5 million,
// Tmo7Tmo7 63.5. They took 76.6 and 70.2 while every folder's tables were described at the start,
// where nothing reads them, twice over for the folders two callers register (they are now described
// when a company is opened, which also took 174 of Tmox7's 1,801 page faults off), and 70.7 and
// 67.7 while the programs named the libraries that only later windows call before Qt's and the C
// library, so that the loader passed those first in its lookup of every symbol Qt's libraries
// import, and while they mapped SQLite and minizip at start, which the first company on SQLite and
// the first workbook now load (the order took 3.2 and 2.3 off, SQLite 1.6 and 1.7, minizip 0.5 and
// 0.2). Of Tmox7's 9.4 million more, the dynamic loader takes 4.3 (46 %): 1,947 symbol lookups more
// than the window's 10,685, of which 1,285 are the three Qt modules it maps besides (Print Support
// 923, Sql 238, Xml 124) and 662 its own, and 21,635 more answered from the loader's cache, its
// 21,302 symbol relocations (the virtual tables' and type information's entries) naming only 540
// symbols of Qt's and the C++ library's. The window with menus made to map those three modules
// where the programs name them took 2.2 million more (Print Support 1.3): Qt Sql is what the
// database layer stands on and printing is reached from windows of every folder, so that neither
// could be left to a module loaded on first use without splitting the program in two; Qt Xml (0.4
// in Tmox7, measured linking it without) is the web services' and the installation's documents,
// read through its classes in 67 places of six files, which such a module could only offer behind
// functions of its own. Nor is there anything for hidden symbols to take off: the project's code is
// linked into each program, which exports a dozen symbols, and the programs are bound lazily (Qt's
// libraries bind all their imports at once by their own build). Tmox7's menus take 3.9 more (41 %):
// 26 submenus, 74 items and 37 separators below the ten menus, the 3.5 that building them costs
// within the 8.2 of the menu bar. They are still built at the start, though their menus wait for a
// company: a user's rights enable and disable their items by place when the user logs in, and the
// tests find them by name, each of which would have to build a menu before it reached into it. The
// texts of its menus and panels, laid out when the session's state lets the events through before
// the window is shown, take 2.1 (22 %) more than the window's showing; its status bar costs 2.3
// less than the window's six labels, and the plugins loaded after the start now cost what the
// window's do (4.0). Of Tmo7Tmo7's 7.4 million more, the loader takes 2.8 (38 %) and the two titles
// of its background 5.0 (68 %): the product's name, bold and three times the menus' size, 3.4 (a
// font engine of its own, whose rendering settings fontconfig matches apart, 1.5; its glyphs loaded
// and laid out at that size, 1.9), and the registered sign in the Symbol face 1.5, 1.4 of it
// fontconfig's search for the faces that stand in for one this machine does not have. Both are
// shown with the window, in the face and size the user sees, and a picture of them drawn once would
// still need the same engines the first time. What the loader was offered besides changed nothing
// measurable: the 20,800 relative relocations packed (GNU ld 2.40 writes them so that glibc 2.36
// loads them; lld 14's packed ones are refused) took 58 of Tmox7's 1,624 page faults off and no
// instruction, and -O1, --gc-sections and --icf=all left its instructions within 0.1 %. In time, on
// a machine others loaded (medians of 21 starts, three runs, each with the programs as built before
// the order and the two libraries started beside them): Tmox7 took 1.23 to 1.30 times the window
// with menus (1.25 to 1.38 before; 1.37 to 1.48 before the tables), Tmo7Tmo7 1.16 to 1.21 (1.18 to
// 1.32; 1.24 to 1.30), a median 0.5 to 2.2 ms and 0.3 to 1.9 ms shorter in each run; the window
// with menus itself took 1.42 to 1.67 times the bare window, so that against the bare window Tmox7
// took 1.78 to 2.07 (1.96 to 2.12 before) and Tmo7Tmo7 1.71 to 1.94 (1.87 to 1.97).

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
