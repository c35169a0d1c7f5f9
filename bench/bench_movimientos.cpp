// The stock movement window's list over 1,000,000 movement headers of one year, on SQLite and on
// the PostgreSQL server that TMOX_TEST_PG names (skipped without one): the time from "&Aceptar"
// to the first screen of the whole year shown, and the peak memory of the process, which stays
// that of a screen of rows since the grid reads its pages as they are shown.

#include "BrowseGrid.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "FRMArtMovimientos.h"
#include "ModeloGrilla.h"
#include "PerfilUsuario.h"
#include "RutinasGeneralesVentanas.h"
#include "TablasSeguridad.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

// Times the movements window from its query to its first painted screen, over a company database
// filled once in bulk. The fixture opens the company, inserts the coded rows and the headers, and
// sets its ready flag only if every step worked. The benchmark then builds a new window per
// iteration, runs the query under a manual clock and checks that rows came and no dialog did. The
// fixture sits in a global pointer shared by the iterations, and main frees it while the
// application object still exists.
constexpr int kCabezas = 1'000'000;

// A company database with the whole schema and kCabezas headers of 2026, three codes, numbered
// "000100000001" onwards.
struct EmpresaDeMovimientos
{
    BaseDePrueba base;
    // True only after the last constructor step; every early return leaves it false, with the
    // reason in error where a step supplies one.
    bool lista = false;
    QString error;

    explicit EmpresaDeMovimientos(MotorDePrueba motor) : base(motor)
    {
        // Set before the company is opened, and unset in the destructor along with the other
        // process-wide state.
        qputenv("TMOX_REGISTRO", (base.carpeta() + QStringLiteral("puesto.ini")).toLocal8Bit());
        PerfilUsuario = QStringLiteral("BENCH");
        if (!AbroEmpresaDelMotor(base, error))
            return;
        // Same year as the generated dates below, so the period covers every header.
        DatosGenerales.PeriodoStock.IngresoDesde = QDate(2026, 1, 1);
        DatosGenerales.PeriodoStock.IngresoHasta = QDate(2026, 12, 31);
        // The coded tables the window's combos read: a carrier and a branch.
        if (!ConexionGestion->Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE, FUNCION) VALUES "
                                                     "('SI071001', 'PROPIO'), ('SI2610001', "
                                                     "'CASA CENTRAL')"))) {
            error = ConexionGestion->ErrDescription();
            return;
        }
        const bool sqlite = motor == MotorDePrueba::Sqlite;
        const QString columnas = QStringLiteral(
            "INSERT INTO ITCABEZA (FECEMISION, CODMOV, NROCOMP, LETRA, TRANSPORTE, NROREF) ");
        // Both dialects build the same rows from I = 1 to :n. I = 1 gives 2026-01-02, 'SA',
        // '000100000001' and 'R1'; I = 365 wraps round to 2026-01-01, and the remainder 364 is
        // 2026-12-31, so no date leaves the year.
        const QString filas =
            sqlite ? QStringLiteral(
                         "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I "
                         "< :n) SELECT date('2026-01-01', '+' || (I % 365) || ' days'), "
                         "CASE I % 3 WHEN 0 THEN 'EN' WHEN 1 THEN 'SA' ELSE 'TR' END, "
                         "printf('0001%08d', I), 'X', '001', 'R' || (I % 10000) FROM N")
                   : QStringLiteral(
                         "SELECT DATE '2026-01-01' + CAST(I % 365 AS INTEGER), CASE I % 3 WHEN 0 "
                         "THEN 'EN' WHEN 1 THEN 'SA' ELSE 'TR' END, '0001' || lpad(CAST(I AS "
                         "TEXT), 8, '0'), 'X', '001', 'R' || (I % 10000) FROM generate_series(1, "
                         "CAST(:n "
                         "AS BIGINT)) AS N(I)");
        QSqlQuery q(ConexionGestion->ConexionActiva());
        q.prepare(columnas + filas);
        q.bindValue(QStringLiteral(":n"), kCabezas);
        // ANALYZE gives the planner statistics for the rows just inserted; without them its plans
        // could rest on an empty table.
        if (!q.exec() || !q.exec(QStringLiteral("ANALYZE ITCABEZA"))) {
            error = q.lastError().text();
            return;
        }
        lista = true;
    }
    // Runs even when the constructor returned early. The connections close here, before the member
    // base is destroyed.
    ~EmpresaDeMovimientos()
    {
        PerfilUsuario.clear();
        DirectorioEmpresaActual.clear();
        qunsetenv("TMOX_REGISTRO");
        ConstantesInicio::CierroConexiones();
    }
};

std::unique_ptr<EmpresaDeMovimientos> g_empresa;

void muestroVentana(QWidget &ventana)
{
    // repaint() draws at once instead of queueing, and processEvents() then handles what is
    // pending, so the drawing falls inside the measured time.
    ventana.repaint();
    QApplication::processEvents();
}

void ListaDeMovimientosPrimeraPantalla(benchmark::State &state)
{
    if (!EmpresaDelCaso(state, g_empresa))
        return;
    DialogosDePrueba dialogos;
    int filas = 0;
    for (auto _ : state) {
        FRMArtMovimientos ventana;
        ventana.resize(1000, 660);
        ventana.show();
        // The empty window is built and painted before the clock starts, leaving only the query
        // and its screen to be timed.
        muestroVentana(ventana);
        QElapsedTimer reloj;
        reloj.start();
        ventana.Consulto();
        muestroVentana(ventana);
        // Nanoseconds to the seconds that SetIterationTime takes: 250,000,000 becomes 0.25.
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
        const ModeloGrilla *m = ventana.TablaC()->Modelo();
        filas = m != nullptr ? m->Cantidad() : 0;
        // An empty list or a dialog would give a quick but meaningless time, so either one marks
        // the case as failed, with the first dialog's text if there is one.
        if (filas == 0 || !dialogos.mostrados().isEmpty()) {
            const QString motivo =
                QStringLiteral("la lista no mostró los movimientos") +
                (dialogos.mostrados().isEmpty()
                     ? QString()
                     : QStringLiteral(": ") + dialogos.mostrados().first().texto);
            state.SkipWithError(motivo.toUtf8().constData());
        }
    }
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    // On Linux ru_maxrss is in KiB, so 204,800 reads as 200 MiB. It is the peak of the whole
    // process life, loading included, and never falls between cases.
    state.counters["pico_MiB"] = static_cast<double>(uso.ru_maxrss) / 1024.0;
    state.counters["filas"] = filas;
}

} // namespace

BENCHMARK(ListaDeMovimientosPrimeraPantalla)->Apply(NueveRepeticionesPorMotor);

int main(int argc, char **argv)
{
    // Must precede QApplication, which picks its platform when constructed; a value already set is
    // respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    VentanasConfiguracion::Registro();
    TablasSeguridad::Registro();
    RutinasGenerales::InstaloComportamientoVentanas();
    const int estado = CorroPorMotor(argc, argv);
    // Left to static destruction, the company would close its connections after app is gone.
    g_empresa.reset();
    return estado;
}
