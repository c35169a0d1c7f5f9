// A browse grid over 10,000, 100,000 and 1,000,000 customers of a company database, on SQLite
// and on the PostgreSQL server that TMOX_TEST_PG names (skipped without one), beside a
// QSqlQueryModel under a QSortFilterProxyModel over the same rows: the time to the first screen
// shown, to the last row made current, to a sort on a column without an index and to a filter,
// and the peak memory of the process; and the opening of the grid's configuration dialog over
// 1,000,000 customers beside its opening over none, in the same run; and the customer movements
// window's ledger over 1,000,000 rows, its first screen with and without the marked rows. Each case
// runs in a process of its own (the program starts itself once per case, engine and size), so that
// the peak memory is that case's alone. Last, the orders window's header grid over 1,000,000
// orders beside a plain QSqlQueryModel over the same statement, in the same run.

#include "BaseDePrueba.h"
#include "BrowseGrid.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeBenchmark.h"
#include "FRMConfigurar.h"
#include "FRMCtaCteClientes.h"
#include "FRMPedidos.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "ProcesoPorCaso.h"
#include "RutinasGrilla.h"
#include "TablasSeguridad.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"
#include "VentanasVentas.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QSortFilterProxyModel>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

const QString kSelect = QStringLiteral("SELECT NUMERO, NOMBRE, SALDO, ZONA FROM CLIENTES");

void picoDeMemoria(benchmark::State &state)
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    state.counters["pico_MiB"] = static_cast<double>(uso.ru_maxrss) / 1024.0;
}

double ms(QElapsedTimer &reloj)
{
    const double t = double(reloj.nsecsElapsed()) / 1e6;
    reloj.restart();
    return t;
}

// Lets the view lay out and paint what it shows.
void muestro(QWidget &ventana)
{
    ventana.repaint();
    QApplication::processEvents();
}

// The process's first drawing of text loads the fonts; that is the program's start, not the
// grid's, so both cases draw once before they are timed.
void caliento()
{
    QWidget ventana;
    auto *vista = new QTableView(&ventana);
    (new QVBoxLayout(&ventana))->addWidget(vista);
    QStandardItemModel filas(3, 3);
    filas.setData(filas.index(0, 0), QStringLiteral("Cliente 0,00"));
    vista->setModel(&filas);
    ventana.resize(800, 600);
    ventana.show();
    muestro(ventana);
}

// A company database of `cantidad` customers on the engine; NOMBRE and SALDO have no index.
struct EmpresaDeClientes
{
    BaseDePrueba base;
    bool lista = false;

    EmpresaDeClientes(MotorDePrueba motor, int cantidad) : base(motor)
    {
        ConstantesInicio::CreoConexiones();
        clsConexion &cn = *ConexionGestionData;
        base.configuro(cn);
        cn.MostrarErrores = false;
        // The same rows on each engine, generated where they are stored.
        const QString filas =
            motor == MotorDePrueba::Sqlite
                ? QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N "
                                 "WHERE I < ?) SELECT printf('C%07d', I), 'Cliente ' || ((I * "
                                 "7919) % ?), (I * 37) % 10007 + 0.5, I % 50 FROM N")
                : QStringLiteral("SELECT 'C' || lpad(I::text, 7, '0'), 'Cliente ' || ((I * 7919) "
                                 "% ?), (I * 37) % 10007 + 0.5, I % 50 FROM generate_series(1::"
                                 "bigint, ?) AS N(I)");
        const QVariantList valores = motor == MotorDePrueba::Sqlite
                                         ? QVariantList{cantidad, cantidad}
                                         : QVariantList{qint64(cantidad), qint64(cantidad)};
        lista = base.lista() && cn.OpenDB() &&
                cn.Execute(QStringLiteral("CREATE TABLE CLIENTES (NUMERO VARCHAR(8) PRIMARY KEY, "
                                          "NOMBRE VARCHAR(40), SALDO DOUBLE PRECISION, ZONA "
                                          "INTEGER)")) &&
                cn.Execute(QStringLiteral("INSERT INTO CLIENTES (NUMERO, NOMBRE, SALDO, ZONA) ") +
                               filas,
                           valores) &&
                (motor == MotorDePrueba::Sqlite || cn.Execute(QStringLiteral("ANALYZE CLIENTES")));
    }
    ~EmpresaDeClientes() { ConstantesInicio::CierroConexiones(); }
};

MotorDePrueba motorDe(const benchmark::State &state)
{
    return state.range(0) == 0 ? MotorDePrueba::Sqlite : MotorDePrueba::Postgres;
}

// The database of the case, or the reason it cannot run (PostgreSQL not asked for).
std::unique_ptr<EmpresaDeClientes> preparo(benchmark::State &state)
{
    if (const QString no = MotorNoPedido(motorDe(state)); !no.isEmpty()) {
        state.SkipWithError(no.toUtf8().constData());
        return nullptr;
    }
    caliento();
    auto empresa = std::make_unique<EmpresaDeClientes>(motorDe(state), int(state.range(1)));
    if (!empresa->lista) {
        state.SkipWithError("no se pudo preparar la base");
        return nullptr;
    }
    return empresa;
}

// The customers' browse grid filling a shown window of 800 x 600, as a list window holds it.
struct VentanaDeGrilla
{
    explicit VentanaDeGrilla(QString where = {})
        : e{.grilla = grilla,
            .conexion = ConexionGestionData.get(),
            .select = kSelect,
            .where = std::move(where),
            .orden = QStringLiteral("ORDER BY NUMERO"),
            .nombre = QStringLiteral("Clientes")}
    {
        (new QVBoxLayout(&ventana))->addWidget(grilla);
        ventana.resize(800, 600);
        ventana.show();
    }
    QWidget ventana;
    BrowseGrid *grilla = new BrowseGrid(&ventana);
    EstadoGrilla e;
};

void GrillaPaginada(benchmark::State &state)
{
    const auto empresa = preparo(state);
    if (!empresa)
        return;
    DialogosDePrueba dialogos;
    for (auto _ : state) {
        VentanaDeGrilla v;
        QWidget &ventana = v.ventana;
        BrowseGrid *grilla = v.grilla;
        EstadoGrilla &e = v.e;
        grilla->setFilterBar(true);
        QElapsedTimer reloj;
        reloj.start();
        RutinasGrilla::AbroGrilla(ventana, e);
        muestro(ventana);
        state.counters["primera_ms"] = ms(reloj);
        grilla->VoyAFila(grilla->Modelo()->Cantidad() - 1);
        muestro(ventana);
        state.counters["ultima_ms"] = ms(reloj);
        grilla->AgregoAgrupada(1, false);
        RutinasGrilla::OrdenoPorColumna(ventana, e);
        muestro(ventana);
        state.counters["orden_ms"] = ms(reloj);
        grilla->setFilterText(1, QStringLiteral("Cliente 12 | LIKE [%]"));
        RutinasGrilla::AplicoFiltroGrilla(ventana, e, QStringLiteral("F"));
        muestro(ventana);
        state.counters["filtro_ms"] = ms(reloj);
        if (grilla->Modelo() == nullptr || grilla->Modelo()->Cantidad() == 0)
            state.SkipWithError("el filtro no dejó filas");
    }
    picoDeMemoria(state);
}

void QSqlQueryModelConProxy(benchmark::State &state)
{
    const auto empresa = preparo(state);
    if (!empresa)
        return;
    for (auto _ : state) {
        QWidget ventana;
        auto *vista = new QTableView(&ventana);
        (new QVBoxLayout(&ventana))->addWidget(vista);
        ventana.resize(800, 600);
        ventana.show();
        QSqlQueryModel modelo;
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&modelo);
        vista->setModel(&proxy);
        QElapsedTimer reloj;
        reloj.start();
        modelo.setQuery(kSelect + QStringLiteral(" ORDER BY NUMERO"),
                        ConexionGestionData->ConexionActiva());
        muestro(ventana);
        state.counters["primera_ms"] = ms(reloj);
        while (modelo.canFetchMore())
            modelo.fetchMore();
        vista->scrollToBottom();
        vista->setCurrentIndex(proxy.index(proxy.rowCount() - 1, 0));
        muestro(ventana);
        state.counters["ultima_ms"] = ms(reloj);
        proxy.sort(1);
        muestro(ventana);
        state.counters["orden_ms"] = ms(reloj);
        proxy.setFilterKeyColumn(1);
        proxy.setFilterRegularExpression(QStringLiteral("^Cliente 12"));
        muestro(ventana);
        state.counters["filtro_ms"] = ms(reloj);
        if (proxy.rowCount() == 0)
            state.SkipWithError("el filtro no dejó filas");
    }
    picoDeMemoria(state);
}

// The configuration dialog of the grid shown and painted, as the grid's menu opens it; the
// milliseconds it took.
double abroConfiguracion(BrowseGrid &grilla)
{
    RecordsetDialogo = grilla.Modelo();
    GrillaDialogo = &grilla;
    RutinasGenerales::ParametrosTexto[0] = QStringLiteral("Clientes");
    QElapsedTimer reloj;
    reloj.start();
    double t = 0;
    {
        FRMConfigurar dialogo(&grilla, grilla.window());
        dialogo.show();
        muestro(dialogo);
        t = ms(reloj);
    }
    RutinasGenerales::ParametrosTexto[0].clear();
    GrillaDialogo = nullptr;
    RecordsetDialogo = nullptr;
    return t;
}

void ConfiguracionGrilla(benchmark::State &state)
{
    const auto empresa = preparo(state);
    if (!empresa)
        return;
    DialogosDePrueba dialogos;
    for (auto _ : state) {
        VentanaDeGrilla v(QStringLiteral("WHERE 1=2"));
        QWidget &ventana = v.ventana;
        BrowseGrid *grilla = v.grilla;
        EstadoGrilla &e = v.e;
        RutinasGrilla::AbroGrilla(ventana, e);
        muestro(ventana);
        // The dialog's first showing loads what every later one reuses: it is not timed.
        abroConfiguracion(*grilla);
        const double vacia = abroConfiguracion(*grilla);
        e.where.clear();
        RutinasGrilla::AbroGrilla(ventana, e);
        muestro(ventana);
        const double llena = abroConfiguracion(*grilla);
        state.counters["vacia_ms"] = vacia;
        state.counters["config_ms"] = llena;
        state.counters["razon"] = vacia > 0 ? llena / vacia : 0;
        if (grilla->Modelo() == nullptr || grilla->Modelo()->Cantidad() != state.range(1))
            state.SkipWithError("la grilla no tiene todas las filas");
    }
    picoDeMemoria(state);
}

// The ledger of 1,000 customers with 1,000 vouchers each, heads with balances of either sign,
// as the customer movements window lists it.
void LibroCuentaCorriente(benchmark::State &state)
{
    const MotorDePrueba motor = motorDe(state);
    if (const QString no = MotorNoPedido(motor); !no.isEmpty()) {
        state.SkipWithError(no.toUtf8().constData());
        return;
    }
    caliento();
    // The company's tables as the program's start-up registers them.
    TablasSeguridad::Registro();
    VentanasConfiguracion::Registro();
    VentanasVentas::Registro();
    BaseDePrueba base(motor);
    QString error;
    if (!AbroEmpresaDelMotor(base, error)) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    const QString filas =
        motor == MotorDePrueba::Sqlite
            ? QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N "
                             "WHERE I < ?) SELECT printf('%07d', I % 1000), printf('0001%08d', I), "
                             "'FA', '000000000000', 'FA', printf('0001%08d', I), '2026-01-01', "
                             "'L', (I % 7) - 3, 0 FROM N")
            : QStringLiteral("SELECT lpad((I % 1000)::text, 7, '0'), '0001' || lpad(I::text, 8, "
                             "'0'), 'FA', '000000000000', 'FA', '0001' || lpad(I::text, 8, '0'), "
                             "DATE '2026-01-01', 'L', (I % 7) - 3, 0 FROM generate_series(1::"
                             "bigint, ?) AS N(I)");
    const QVariant cantidad = motor == MotorDePrueba::Sqlite ? QVariant(int(state.range(1)))
                                                             : QVariant(qint64(state.range(1)));
    if (!ConexionGestion->Execute(QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,"
                                                 "APLICADO,CODAPLICAD,NROINTERNO,FECEMISION,"
                                                 "MONEDAORIG,SALDOML,SALDOME) ") +
                                      filas,
                                  {cantidad}) ||
        (motor == MotorDePrueba::Postgres &&
         !ConexionGestion->Execute(QStringLiteral("ANALYZE CTACLI")))) {
        state.SkipWithError("no se pudo preparar la base");
        ConstantesInicio::CierroConexiones();
        return;
    }
    DialogosDePrueba dialogos;
    for (auto _ : state) {
        FRMCtaCteClientes ventana;
        ventana.resize(800, 600);
        ventana.show();
        ventana.control<QCheckBox>("CHKComprobantes")->setChecked(false);
        muestro(ventana);
        QElapsedTimer reloj;
        reloj.start();
        ventana.ArmoLista();
        muestro(ventana);
        state.counters["primera_ms"] = ms(reloj);
        ventana.Procesar(QStringLiteral("10"));
        ventana.Procesar(QStringLiteral("11"));
        muestro(ventana);
        state.counters["marcas_ms"] = ms(reloj);
        if (ventana.Tabla()->Modelo() == nullptr ||
            ventana.Tabla()->Modelo()->Cantidad() != state.range(1))
            state.SkipWithError("el libro no tiene todas las filas");
    }
    picoDeMemoria(state);
    ConstantesInicio::CierroConexiones();
}

// The orders window's browse over 1,000,000 orders of 1,000 customers, every one in the browse's
// date range: the first screen of its header grid (with the current order's items, none here),
// and then, in the same process, a plain QSqlQueryModel's first screen of the statement the grid
// runs, and their ratio; the peak memory is taken before the plain grid runs.
// What the plain model leaves out is the browse's own grid over the statement. Measured with perf
// on SQLite (the samples from the consultation to its first screen, three runs; the window is
// built, shown and laid out before the clock starts, so none of that weighs), it sits near 2.4
// times the plain model in samples (624 to 261) for these reasons: the first screen painted is
// 33 % of it (205 samples to the plain side's 189, the painting both do alike); the grid's first
// page opened over the statement is the other 67 %: the engine 29 % (the statement's first
// step 19 %, the page's rows stepped 10 %, where the plain model's reading takes 35 samples in
// all), the rows taken into the recordset 9 %, the grid's model and columns 21 %, and around
// them 8 % (the order's unique tie-break looked up, the focus moved to the grid, the range's
// condition built).
void BrowsePedidos(benchmark::State &state)
{
    const MotorDePrueba motor = motorDe(state);
    if (const QString no = MotorNoPedido(motor); !no.isEmpty()) {
        state.SkipWithError(no.toUtf8().constData());
        return;
    }
    caliento();
    TablasSeguridad::Registro();
    VentanasConfiguracion::Registro();
    VentanasVentas::Registro();
    BaseDePrueba base(motor);
    QString error;
    if (!AbroEmpresaDelMotor(base, error)) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    const QString filas =
        motor == MotorDePrueba::Sqlite
            ? QStringLiteral(
                  "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N "
                  "WHERE I < ?) SELECT 'P', printf('%07d', I % 1000), printf('0001%08d', "
                  "I), '2026-03-01', '01', '01' FROM N")
            : QStringLiteral("SELECT 'P', lpad((I % 1000)::text, 7, '0'), '0001' || lpad(I::text, "
                             "8, '0'), DATE '2026-03-01', '01', '01' FROM generate_series(1::"
                             "bigint, ?) AS N(I)");
    const QVariant cantidad = motor == MotorDePrueba::Sqlite ? QVariant(int(state.range(1)))
                                                             : QVariant(qint64(state.range(1)));
    if (!ConexionGestion->Execute(QStringLiteral("INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,"
                                                 "FECEMISION,ESTADO,CODIGO) ") +
                                      filas,
                                  {cantidad}) ||
        (motor == MotorDePrueba::Postgres &&
         !ConexionGestion->Execute(QStringLiteral("ANALYZE PDCABEZA")))) {
        state.SkipWithError("no se pudo preparar la base");
        ConstantesInicio::CierroConexiones();
        return;
    }
    DatosGenerales.PeriodoClientes.IngresoDesde = QDate(2026, 1, 1);
    DatosGenerales.PeriodoClientes.IngresoHasta = QDate(2026, 12, 31);
    DialogosDePrueba dialogos;
    for (auto _ : state) {
        double ventanaMs = 0;
        {
            ParametroFormulario = QStringLiteral("P");
            FRMPedidos ventana;
            ventana.resize(800, 600);
            ventana.show();
            muestro(ventana);
            QElapsedTimer reloj;
            reloj.start();
            ventana.ConsultoDocumentos();
            muestro(ventana);
            ventanaMs = ms(reloj);
            const auto *grilla = ventana.findChild<BrowseGrid *>(QStringLiteral("TablaC"));
            // The bench company has no coded tables: the combos' messages are answered.
            if (grilla == nullptr || grilla->Modelo() == nullptr ||
                grilla->Modelo()->Cantidad() != state.range(1))
                state.SkipWithError("el browse no mostró todos los pedidos");
        }
        picoDeMemoria(state);
        QWidget ventana;
        auto *vista = new QTableView(&ventana);
        (new QVBoxLayout(&ventana))->addWidget(vista);
        ventana.resize(800, 600);
        ventana.show();
        QSqlQueryModel modelo;
        vista->setModel(&modelo);
        QElapsedTimer reloj;
        reloj.start();
        QSqlQuery consulta(ConexionGestionData->ConexionActiva());
        consulta.prepare(QStringLiteral("SELECT * FROM PDCABEZA WHERE TIPO = ? AND FECEMISION >= "
                                        "? AND FECEMISION <= ? ORDER BY TIPO, CLIENTE, NROPED"));
        consulta.addBindValue(QStringLiteral("P"));
        consulta.addBindValue(QDate(2026, 1, 1));
        consulta.addBindValue(QDate(2026, 12, 31));
        consulta.exec();
        modelo.setQuery(std::move(consulta));
        muestro(ventana);
        const double plana = ms(reloj);
        state.SetIterationTime(ventanaMs / 1000.0);
        state.counters["primera_ms"] = ventanaMs;
        state.counters["plana_ms"] = plana;
        state.counters["razon"] = plana > 0 ? ventanaMs / plana : 0;
    }
    ConstantesInicio::CierroConexiones();
}

const char *const kCasos[] = {"GrillaPaginada", "QSqlQueryModelConProxy"};
// Engines by number: 0 SQLite, 1 PostgreSQL.
const int kMotores[] = {0, 1};
const int kTamanios[] = {10000, 100000, 1000000};

void casos(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"motor", "filas"});
    for (int motor : kMotores)
        for (int tamanio : kTamanios)
            b->Args({motor, tamanio});
    b->Unit(benchmark::kMillisecond)->Iterations(1);
}

} // namespace

BENCHMARK(GrillaPaginada)->Apply(casos);
BENCHMARK(QSqlQueryModelConProxy)->Apply(casos);
BENCHMARK(LibroCuentaCorriente)
    ->ArgNames({"motor", "filas"})
    ->Args({0, 1000000})
    ->Args({1, 1000000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BrowsePedidos)
    ->ArgNames({"motor", "filas"})
    ->Args({0, 1000000})
    ->Args({1, 1000000})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);
BENCHMARK(ConfiguracionGrilla)
    ->ArgNames({"motor", "filas"})
    ->Args({0, 1000000})
    ->Args({1, 1000000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (!CasosFiltrados(argc, argv)) {
        // One process per case and size: the peak memory of a process is all it can report.
        QStringList filtros;
        for (int motor : kMotores)
            for (const char *caso : kCasos)
                for (int tamanio : kTamanios)
                    filtros << QStringLiteral("^") + QLatin1String(caso) +
                                   QStringLiteral("/motor:%1/filas:%2/").arg(motor).arg(tamanio);
        for (int motor : kMotores)
            for (const char *caso :
                 {"ConfiguracionGrilla", "LibroCuentaCorriente", "BrowsePedidos"})
                filtros << QStringLiteral("^") + QLatin1String(caso) +
                               QStringLiteral("/motor:%1/filas:1000000/").arg(motor);
        return CorroUnProcesoPorFiltro(filtros);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
