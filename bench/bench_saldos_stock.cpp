// The stock of one article rebuilt from its 100,000 goods-voucher items (five deposits, twenty
// dispatches, ten lots, blank and NULL ones among them), on SQLite and (when TMOX_TEST_PG names
// a server) on PostgreSQL: the rebuild of the dispatch assignment beside, in the same run, a
// plain baseline of the same statements by QSqlQuery (the grouped read, the delete, one
// prepared insert per stock row) in the same kind of transaction. Five runs of each side,
// interleaved; each side's median time and their ratio are printed; both must leave the same
// stock.

#include "AsignacionDespacho.h"
#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaPorMotor.h"
#include "Esquema.h"
#include "InformeDeMedianas.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasComunes.h"
#include "TablasRegistros.h"
#include "Transaccion.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

// Rebuilds one article's stock from its items in two ways, through AsignacionDespacho::SaldosStock
// and through plain statements, and compares their times. EmpresaSaldos fills a database for each
// engine; each case borrows its connection as ConexionGestion, runs one rebuild in a transaction,
// and hands the connection back in termino. Both sides delete and write the same STOCK rows, so
// every run replaces what the one before it left. The times gather in g_milisegundos, from which
// main takes the medians once all the cases have run.
constexpr int kItems = 100000;
// Must divide kItems exactly, because insertoItems always writes a full batch: 1200 items would
// end up as 1500. Each item binds eleven values, so a statement carries 5500, and a larger batch
// comes closer to the engines' limit on bound parameters.
constexpr int kPorSentencia = 500;
constexpr int kTalles = 15;
const QString kArticulo = QStringLiteral("A1");

// Builds a size column's name with two digits, counted from zero: talle("TALLE", 3) is TALLE03,
// and the last of the fifteen is TALLE14.
QString talle(const char *prefijo, int n)
{
    return QString::fromLatin1(prefijo) + QString::number(n).rightJustified(2, u'0');
}

// A dispatch or lot of an item: every seventh blank, every eleventh NULL.
QVariant numeroDeItem(const char *prefijo, int i, int cuantos)
{
    // Tested before the NULL case, so a number divisible by both, such as 77, is blank. The NULL
    // below keeps its string type, so it is bound as a text parameter.
    if (i % 7 == 0)
        return QString();
    if (i % 11 == 0)
        return QVariant(QMetaType::fromType<QString>());
    return QString(QString::fromLatin1(prefijo) +
                   QString::number(i % cuantos).rightJustified(10, u'0'));
}

struct EmpresaSaldos
{
    // Declared before gestion and therefore destroyed after it: the connection goes first, then
    // the database it was configured from.
    std::unique_ptr<BaseDePrueba> base;
    std::unique_ptr<clsConexion> gestion = std::make_unique<clsConexion>();
    bool lista = false;
    QString error;

    explicit EmpresaSaldos(MotorDePrueba motor) : base(std::make_unique<BaseDePrueba>(motor))
    {
        if (!base->lista()) {
            error = base->motivo();
            return;
        }
        base->configuro(*gestion);
        gestion->MostrarErrores = false;
        // Sizes kept, so that the rebuild writes them as the baseline does.
        gestion->Talle = true;
        lista = gestion->OpenDB() && Esquema::CreoTablasFaltantes(*gestion) &&
                ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,INVENTARIO) VALUES "
                                       "(?,'Articulo','S')"),
                        {kArticulo});
        for (int desde = 0; lista && desde < kItems; desde += kPorSentencia)
            lista = insertoItems(desde);
        // A failed insert has already left its message through ejecuto; this covers the opening of
        // the database and the creation of its tables, which leave theirs in the connection.
        if (!lista && error.isEmpty())
            error = gestion->ErrDescription();
    }

    bool ejecuto(const QString &sentencia, const QVariantList &valores)
    {
        if (gestion->Execute(sentencia, valores))
            return true;
        error = gestion->ErrDescription();
        return false;
    }

    // Entries and exits (one in four), with packages and the first two sizes.
    bool insertoItems(int desde)
    {
        QString sentencia = QStringLiteral(
            "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,REGISTRO,DESPACHO,"
            "PARTIDA,ES,SIGNO,UNIDADES,PIEZAS,CANTALLE00,CANTALLE01) VALUES ");
        QVariantList valores;
        for (int i = desde; i < desde + kPorSentencia; ++i) {
            if (i > desde)
                sentencia += QLatin1Char(',');
            sentencia += QStringLiteral("('2026-05-04','EN',?,'X','0001',?,?,?,?,?,?,?,?,?,?)");
            // Item 7 is an exit: 8 units and 1 package with SIGNO -1, which take 8 and 1 from its
            // balance. The quantities are stored positive and the sign apart, so every sum has to
            // multiply by SIGNO.
            const bool salida = i % 4 == 3;
            const double unidades = 1 + i % 9;
            valores << QString::number(i).rightJustified(12, u'0') << kArticulo
                    << QString::number(1 + i % 5).rightJustified(2, u'0')
                    << numeroDeItem("D", i, 20) << numeroDeItem("L", i / 20, 10)
                    << QString::fromLatin1(salida ? "S" : "E") << (salida ? -1 : 1) << unidades
                    << i % 3 << unidades - 1 << 1.0;
        }
        return ejecuto(sentencia, valores);
    }
};

std::map<MotorDePrueba, std::unique_ptr<EmpresaSaldos>> g_empresas;
// (engine, baseline) -> the time of each run, in milliseconds
std::map<std::pair<MotorDePrueba, bool>, std::vector<double>> g_milisegundos;

EmpresaSaldos *empresa(benchmark::State &state, MotorDePrueba motor)
{
    EmpresaSaldos *e = EmpresaConSuConexion(state, g_empresas, motor);
    if (e != nullptr)
        RutinasBaseDatos::Base().TRANSACCIONES = true;
    return e;
}

// What the rebuild left, for both sides to agree on: rows and their units, packages and sizes.
void cuentoStock(benchmark::State &state)
{
    QSqlQuery q(ConexionGestion->ConexionActiva());
    if (!q.exec(QStringLiteral("SELECT COUNT(*),SUM(UNIDADES),SUM(BULTOS),SUM(TALLE00) FROM "
                               "STOCK")) ||
        !q.next()) {
        state.SkipWithError("no se pudo leer el stock");
        return;
    }
    // An aggregate query returns one row even over an empty table; its sums are then NULL and read
    // here as 0.
    state.counters["filas"] = q.value(0).toDouble();
    state.counters["unidades"] = q.value(1).toDouble();
    state.counters["bultos"] = q.value(2).toDouble();
    state.counters["talle1"] = q.value(3).toDouble();
}

// A run's time, for the report and for the median of its side.
void anoto(benchmark::State &state, MotorDePrueba motor, bool consultas, const QElapsedTimer &reloj)
{
    // Called after the commit, so the cost of committing counts for both sides. The library takes
    // seconds, while the median's list holds milliseconds.
    state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
    g_milisegundos[{motor, consultas}].push_back(double(reloj.nsecsElapsed()) / 1e6);
}

// The case's end: what it left, and the company's connection given back.
void termino(benchmark::State &state, EmpresaSaldos &e)
{
    state.SetItemsProcessed(state.iterations() * kItems);
    // The count needs the company's connection, so it comes before the swap. Since empresa() has
    // lent that connection, every path after it must reach this function: the loops leave by break
    // on an error, not by return.
    cuentoStock(state);
    ConexionGestion.swap(e.gestion);
}

void SaldosStock(benchmark::State &state, MotorDePrueba motor)
{
    EmpresaSaldos *e = empresa(state, motor);
    if (!e)
        return;
    for (auto _ : state) {
        QElapsedTimer reloj;
        reloj.start();
        Transaccion transaccion(*ConexionGestion);
        if (!AsignacionDespacho::SaldosStock(*ConexionGestion, kArticulo) ||
            !transaccion.commit()) {
            state.SkipWithError("no se pudo rehacer el stock");
            break;
        }
        anoto(state, motor, false, reloj);
    }
    termino(state, *e);
}

struct Saldo
{
    double unidades = 0;
    double bultos = 0;
    std::array<double, kTalles> talles{};
};

bool rehagoConConsultas(QSqlDatabase &db)
{
    // The select's order fixes the indexes used below: 0 to 2 are the key, 3 the packages, 4 the
    // units, and 5 + n the size n.
    QString sumas = QStringLiteral("SUM(PIEZAS*SIGNO),SUM(UNIDADES*SIGNO)");
    for (int n = 0; n < kTalles; ++n)
        sumas += QStringLiteral(",SUM(") + talle("CANTALLE", n) + QStringLiteral("*SIGNO)");
    QSqlQuery lectura(db);
    // Set before the query runs, so that Qt need not keep rows already passed.
    lectura.setForwardOnly(true);
    lectura.prepare(QStringLiteral("SELECT REGISTRO,DESPACHO,PARTIDA,") + sumas +
                    QStringLiteral(" FROM ITITEMS WHERE ARTICULO=? GROUP BY ARTICULO,REGISTRO,"
                                   "DESPACHO,PARTIDA ORDER BY ARTICULO,REGISTRO,DESPACHO,PARTIDA"));
    lectura.addBindValue(kArticulo);
    if (!lectura.exec())
        return false;
    const qint16 cantidades = DatosGenerales.DecimalCantidades;
    const qint16 bultos = DatosGenerales.DecimalBultos;
    const auto redondeo = RutinasGenerales::RedondeoDecimales;
    // Blank and NULL both become "0" in the stock, though GROUP BY returns them as separate
    // groups.
    const auto enStock = [](const QVariant &v) {
        const QString t = v.toString().trimmed();
        return t.isEmpty() ? QStringLiteral("0") : t;
    };
    QMap<QStringList, Saldo> saldos;
    while (lectura.next()) {
        const double u = redondeo(lectura.value(4).toDouble(), cantidades);
        const double b = redondeo(lectura.value(3).toDouble(), bultos);
        // Tested after rounding: with two decimals a balance of 0.004 counts as zero. A group with
        // neither units nor packages leaves no row, whatever its sizes hold.
        if (u == 0 && b == 0)
            continue;
        // Groups whose keys become equal add up in one entry. For example, one with a blank
        // dispatch and one with a NULL dispatch, in the same deposit and lot, both fall on
        // dispatch "0". A new entry starts with every amount at zero.
        Saldo &s = saldos[{lectura.value(0).toString().trimmed(), enStock(lectura.value(1)),
                           enStock(lectura.value(2))}];
        s.unidades = redondeo(s.unidades + u, cantidades);
        s.bultos = redondeo(s.bultos + b, bultos);
        for (int n = 0; n < kTalles; ++n) {
            auto &t = s.talles[static_cast<std::size_t>(n)];
            t = redondeo(t + lectura.value(5 + n).toDouble(), cantidades);
        }
    }
    // The deletion and the inserts rely on the caller's transaction; this function neither opens
    // nor closes one, so a false return leaves the undoing to the caller.
    QSqlQuery borrado(db);
    borrado.prepare(QStringLiteral("DELETE FROM STOCK WHERE ARTICULO=?"));
    borrado.addBindValue(kArticulo);
    if (!borrado.exec())
        return false;
    QString columnas = QStringLiteral("ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,BULTOS");
    QString marcas = QStringLiteral("?,?,?,?,?,?");
    for (int n = 0; n < kTalles; ++n) {
        columnas += QLatin1Char(',') + talle("TALLE", n);
        marcas += QStringLiteral(",?");
    }
    QSqlQuery alta(db);
    alta.prepare(QStringLiteral("INSERT INTO STOCK (") + columnas + QStringLiteral(") VALUES (") +
                 marcas + QLatin1Char(')'));
    for (auto s = saldos.cbegin(); s != saldos.cend(); ++s) {
        // Values are bound by position, six here and then fifteen sizes, in the order of columnas.
        // Running the statement starts the count again, so each row must bind all 21.
        for (const QVariant &v :
             {QVariant(kArticulo), QVariant(s.key().value(0)), QVariant(s.key().value(1)),
              QVariant(s.key().value(2)), QVariant(s->unidades), QVariant(s->bultos)})
            alta.addBindValue(v);
        for (double t : s->talles)
            alta.addBindValue(t);
        if (!alta.exec())
            return false;
    }
    return true;
}

void ConsultasSaldos(benchmark::State &state, MotorDePrueba motor)
{
    EmpresaSaldos *e = empresa(state, motor);
    if (!e)
        return;
    QSqlDatabase db = ConexionGestion->ConexionActiva();
    for (auto _ : state) {
        QElapsedTimer reloj;
        reloj.start();
        if (!db.transaction() || !rehagoConConsultas(db) || !db.commit()) {
            const QByteArray motivo = db.lastError().text().toUtf8();
            // Undone before termino reads the stock on this same connection; PostgreSQL refuses
            // further statements in a transaction that has failed.
            db.rollback();
            state.SkipWithError(motivo.constData());
            break;
        }
        anoto(state, motor, true, reloj);
    }
    termino(state, *e);
}

void CincoVeces(benchmark::internal::Benchmark *b)
{
    // One iteration per repetition, so each of the five times is a single full rebuild. Manual
    // time makes the library use what anoto reports instead of its own clock.
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(5);
    b->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK_CAPTURE(SaldosStock, Sqlite, MotorDePrueba::Sqlite)->Apply(CincoVeces);
BENCHMARK_CAPTURE(ConsultasSaldos, Sqlite, MotorDePrueba::Sqlite)->Apply(CincoVeces);
BENCHMARK_CAPTURE(SaldosStock, Postgres, MotorDePrueba::Postgres)->Apply(CincoVeces);
BENCHMARK_CAPTURE(ConsultasSaldos, Postgres, MotorDePrueba::Postgres)->Apply(CincoVeces);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TablasRegistros::Registro();
    TablasComunes::Registro();
    // The baseline rounds with these decimals, so they are set before any case runs.
    DatosGenerales.DecimalCantidades = 2;
    DatosGenerales.DecimalBultos = 2;
    InicioIntercalado(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (MotorDePrueba motor : {MotorDePrueba::Sqlite, MotorDePrueba::Postgres}) {
        const auto programa = g_milisegundos.find({motor, false});
        const auto consultas = g_milisegundos.find({motor, true});
        // An engine is reported only when both of its sides left times, which drops one that could
        // not be opened or whose cases were filtered out.
        if (programa == g_milisegundos.end() || consultas == g_milisegundos.end())
            continue;
        const double p = Mediana(programa->second);
        const double c = Mediana(consultas->second);
        std::printf("%s (medianas): %.0f ms por SaldosStock, %.0f ms por consultas preparadas, "
                    "razón %.2f\n",
                    motor == MotorDePrueba::Sqlite ? "SQLite" : "PostgreSQL", p, c,
                    c > 0 ? p / c : 0.0);
    }
    // The databases and the global connection are released here, while app still exists, instead
    // of at static destruction after main.
    g_empresas.clear();
    ConexionGestion.reset();
    benchmark::Shutdown();
    return 0;
}
