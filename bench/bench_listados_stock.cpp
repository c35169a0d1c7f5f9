// Two article listings printed into a text file, on SQLite and (when TMOX_TEST_PG names a
// server) on PostgreSQL, over 20,000 articles with their stock rows and 200,000 items in four
// deposits within the last 180 days: the valued stock by the historical weighted cost ("B"),
// and the stock up to a date by deposit. Beside each, in the same run, a plain baseline by
// QSqlQuery that reads the same rows (for the first the articles in order with their stock and
// their items after the date summed alongside, then per article its newest items of the window;
// for the second the same grouped statement) and writes a line per row. Three runs of each side, interleaved; each
// side's median time and their ratio are printed.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaPorMotor.h"
#include "Esquema.h"
#include "InformeDeMedianas.h"
#include "ListadosArticulos.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasImpresionListado.h"
#include "TablasComunes.h"
#include "TablasRegistros.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// kArticulos has to stay a multiple of kPorSentencia: inserto always writes a full batch, so a
// remainder would run past the last article. With these figures the constructor makes 40 calls of
// 500 articles, and ten items per article give the 200,000.
constexpr int kArticulos = 20000;
constexpr int kItemsPorArticulo = 10;
constexpr int kPorSentencia = 500;
// The newest date an item can have, and also the cutoff of both listings and both baselines. No
// generated item is later, so units at the date equal the units in stock.
const QDate kFecha(2026, 6, 30);

// Seven digits with leading zeros make the text order of the keys the same as their numeric order,
// which the ORDER BY clauses depend on.
QString numero(int i)
{
    return QString::number(i).rightJustified(7, u'0');
}

// One engine's test company: its database and the connection to it, filled once in the
// constructor. lista stays false if any step fails, and error then holds the reason.
struct EmpresaListados
{
    // Declared before gestion so that it is destroyed after it: members go in reverse order, and
    // the connection must be gone before the database under it.
    std::unique_ptr<BaseDePrueba> base;
    std::unique_ptr<clsConexion> gestion = std::make_unique<clsConexion>();
    bool lista = false;
    QString error;

    explicit EmpresaListados(MotorDePrueba motor) : base(std::make_unique<BaseDePrueba>(motor))
    {
        if (!base->lista()) {
            error = base->motivo();
            return;
        }
        base->configuro(*gestion);
        gestion->MostrarErrores = false;
        // The tables must exist before the first batch. The loop below tests lista before each
        // batch, so nothing is inserted after a failed open, a failed schema or a failed batch.
        lista = gestion->OpenDB() && Esquema::CreoTablasFaltantes(*gestion);
        for (int desde = 0; lista && desde < kArticulos; desde += kPorSentencia)
            lista = inserto(desde);
        // A failed insert has already left its text in error through ejecuto; only a failure to
        // open or to create the tables still needs it read here.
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

    // Writes the articles from desde to desde + kPorSentencia - 1 with twelve multi-row
    // statements: one for the articles, one for their stock and one for each of the ten item
    // rounds. The placeholders and the value lists grow in the same loop, so a column added to one
    // needs its value at the same position in the other.
    bool inserto(int desde)
    {
        QString articulos =
            QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,INVENTARIO,PPPML) VALUES ");
        QString stock = QStringLiteral(
            "INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,BULTOS,UNIDADES) VALUES ");
        QVariantList va, vs;
        for (int i = desde; i < desde + kPorSentencia; ++i) {
            const QString coma = i > desde ? QStringLiteral(",") : QString();
            articulos += coma + QStringLiteral("(?,'Articulo','S',10)");
            stock += coma + QStringLiteral("(?,'01','','',0,?)");
            va << numero(i);
            // Stock goes from 1 to 7 units, all in deposit 01, although the items are spread over
            // four deposits. Article 20 gets 1 + 20 % 7 = 7 units.
            vs << numero(i) << double(1 + i % 7);
        }
        if (!ejecuto(articulos, va) || !ejecuto(stock, vs))
            return false;
        // One statement per round keeps the bound values at 3,000, six for each of 500 rows; a
        // single statement for all ten rounds would bind 30,000.
        for (int k = 0; k < kItemsPorArticulo; ++k) {
            QString items =
                QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,"
                               "ITEM,ARTICULO,REGISTRO,ES,SIGNO,UNIDADES,PPPML) VALUES ");
            QVariantList vi;
            for (int i = desde; i < desde + kPorSentencia; ++i) {
                items += (i > desde ? QStringLiteral(",") : QString()) +
                         QStringLiteral("(?,'EN',?,'X',?,?,?,'E',1,1,?)");
                // Dates fall 0 to 169 days before kFecha, inside the 180-day window. An article's
                // ten dates are 17 days apart modulo 170, so no two coincide and its newest item
                // is unambiguous. For article 20, round 0 is 20 days back and round 9 is (20 +
                // 153) % 170 = 3 days back, the newest, with cost 5 + 29 % 11 = 12. Ten
                // consecutive rounds over four deposits also give every article items in all of
                // them.
                vi << kFecha.addDays(-((i + 17 * k) % 170)) << numero(i) << k + 1 << numero(i)
                   << QString::number(1 + (i + k) % 4).rightJustified(2, u'0')
                   << double(5 + (i + k) % 11);
            }
            if (!ejecuto(items, vi))
                return false;
        }
        return true;
    }
};

// Companies are kept per engine so that the repetitions and the four benchmarks of an engine share
// one filled database instead of inserting the rows again.
std::map<MotorDePrueba, std::unique_ptr<EmpresaListados>> g_empresas;
// (engine, baseline, which listing) -> the time of each run, in milliseconds
std::map<std::tuple<MotorDePrueba, bool, bool>, std::vector<double>> g_milisegundos;

// `porDeposito`: the stock up to a date by deposit, else the valued stock.
void anoto(benchmark::State &state, MotorDePrueba motor, bool consultas, const QElapsedTimer &reloj,
           int lineas, bool porDeposito = false)
{
    // The benchmarks are registered with manual time, so the library takes this figure, in
    // seconds, as the iteration's time. The same clock is stored in milliseconds for the medians
    // main prints.
    state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
    state.counters["lineas"] = lineas;
    g_milisegundos[{motor, consultas, porDeposito}].push_back(double(reloj.nsecsElapsed()) / 1e6);
}

// Counts newline bytes, so a CRLF ending counts once and a last line without a newline is not
// counted. A file that can't be opened gives 0.
int lineasDe(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return int(f.readAll().count('\n'));
}

// Times the program's own listing, from opening the print job onwards; the temporary folder and
// the request are made before the clock starts. Its samples are stored as the listing side, which
// main pairs with those of ConsultasValorizado.
void StockValorizado(benchmark::State &state, MotorDePrueba motor)
{
    EmpresaListados *e = EmpresaConSuConexion(state, g_empresas, motor);
    // Without a company no sample is stored, and main leaves out the comparison for that engine.
    if (!e)
        return;
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("valorizado.txt"));
    ListadosArticulos::Pedido p;
    p.pestania = ListadosArticulos::Pestania::StockValorizado;
    p.base = QStringLiteral("B");
    p.hastaFecha = kFecha;
    p.nivel = 0;
    int lineas = 0;
    for (auto _ : state) {
        QElapsedTimer reloj;
        reloj.start();
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = ruta;
        RutinasImpresion::AbroListado(r);
        if (!ListadosArticulos::ImprimoListadoStock(r, p, [] { return false; })) {
            state.SkipWithError("el listado no quedo");
            // SkipWithError does not leave the loop by itself. A break, not a return, is needed so
            // that the swap after the loop still runs.
            break;
        }
        anoto(state, motor, false, reloj, lineas = lineasDe(ruta));
    }
    // Hands the connection back to its company, where the next benchmark on this engine looks for
    // it. Every path that got a company has to reach this line.
    ConexionGestion.swap(e->gestion);
}

// The plain side of the valued stock: one statement gives every article with its units at the
// date, then a prepared statement per article finds its cost. Both are prepared inside the timed
// part.
void ConsultasValorizado(benchmark::State &state, MotorDePrueba motor)
{
    EmpresaListados *e = EmpresaConSuConexion(state, g_empresas, motor);
    if (!e)
        return;
    QSqlDatabase db = ConexionGestion->ConexionActiva();
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("consultas.txt"));
    for (auto _ : state) {
        QElapsedTimer reloj;
        reloj.start();
        QSqlQuery articulos(db), historia(db);
        historia.prepare(QStringLiteral(
            "SELECT PPPML,PPPME,PUCML,PUCME FROM ITITEMS WHERE ARTICULO=? AND FECEMISION<=? AND "
            "FECEMISION>=? ORDER BY FECEMISION DESC,ES,CODMOV DESC,NROCOMP DESC,LETRA DESC,ITEM "
            "DESC"));
        // Each article's units at the date summed in the statement over the articles.
        articulos.prepare(QStringLiteral(
            "SELECT ARTICULO.*, (SELECT SUM(STOCK.UNIDADES) FROM STOCK WHERE STOCK.ARTICULO="
            "ARTICULO.NUMERO) AS UNIDADES, (SELECT SUM(ITITEMS.UNIDADES*ITITEMS.SIGNO) FROM ITITEMS "
            "WHERE ITITEMS.ARTICULO=ARTICULO.NUMERO AND ITITEMS.FECEMISION>?) AS POSTERIORES FROM "
            "ARTICULO ORDER BY NUMERO"));
        // Binds the date in the second subquery, which sums what moved afterwards. Two subqueries
        // keep one row per article; joining stock and items directly would repeat the stock units
        // once per item.
        articulos.addBindValue(kFecha);
        QFile salida(ruta);
        if (!articulos.exec() || !salida.open(QIODevice::WriteOnly)) {
            state.SkipWithError("no se pudo leer");
            break;
        }
        QTextStream texto(&salida);
        int lineas = 0;
        // Read whole before the other statements run: a driver's pending rows would be dropped.
        std::vector<std::pair<QString, double>> leidos;
        while (articulos.next())
            leidos.emplace_back(articulos.value(QStringLiteral("NUMERO")).toString(),
                                articulos.value(QStringLiteral("UNIDADES")).toDouble() -
                                    articulos.value(QStringLiteral("POSTERIORES")).toDouble());
        for (const auto &[n, cantidad] : leidos) {
            historia.addBindValue(n);
            historia.addBindValue(kFecha);
            historia.addBindValue(kFecha.addDays(-180));
            historia.exec();
            // The order is newest first, so only the first row is read, and an article without
            // items in the window costs 0. Article 20 gives cost 12, 7 units and a value of 84.
            const double costo = historia.next() ? historia.value(0).toDouble() : 0;
            texto << n << ' ' << costo << ' ' << cantidad << ' ' << costo * cantidad << "\r\n";
            ++lineas;
        }
        // Pushes the buffered text out to the file before anoto reads the clock, so that the
        // writing is part of the measured time.
        texto.flush();
        anoto(state, motor, true, reloj, lineas);
    }
    ConexionGestion.swap(e->gestion);
}

// Times the listing up to a date over the four deposits that inserto fills. The true passed to
// anoto files the sample under this listing; without it the time would mix with those of the
// valued stock.
void StockPorDeposito(benchmark::State &state, MotorDePrueba motor)
{
    EmpresaListados *e = EmpresaConSuConexion(state, g_empresas, motor);
    if (!e)
        return;
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("hastafecha.txt"));
    ListadosArticulos::Pedido p;
    p.pestania = ListadosArticulos::Pestania::StockHastaFecha;
    p.orden = QStringLiteral("P");
    p.hastaFecha = kFecha;
    p.nivel = 0;
    p.depositos = {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                   QStringLiteral("04")};
    for (auto _ : state) {
        QElapsedTimer reloj;
        reloj.start();
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = ruta;
        RutinasImpresion::AbroListado(r);
        if (!ListadosArticulos::ImprimoListadoStock(r, p, [] { return false; })) {
            state.SkipWithError("el listado no quedo");
            break;
        }
        anoto(state, motor, false, reloj, lineasDe(ruta), true);
    }
    ConexionGestion.swap(e->gestion);
}

// The plain side of the listing by deposit, a single grouped statement. Every article has items in
// each of the four deposits, none after kFecha, so it writes 80,000 lines, one per article and
// deposit.
void ConsultaPorDeposito(benchmark::State &state, MotorDePrueba motor)
{
    EmpresaListados *e = EmpresaConSuConexion(state, g_empresas, motor);
    if (!e)
        return;
    QSqlDatabase db = ConexionGestion->ConexionActiva();
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("consulta.txt"));
    for (auto _ : state) {
        QElapsedTimer reloj;
        reloj.start();
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral(
            "SELECT ARTICULO.NUMERO,MAX(ARTICULO.DESCRIP),SUM(ITITEMS.UNIDADES*ITITEMS.SIGNO),"
            "ITITEMS.REGISTRO FROM ARTICULO,ITITEMS WHERE ARTICULO.NUMERO=ITITEMS.ARTICULO AND "
            "ARTICULO.INVENTARIO='S' AND ITITEMS.REGISTRO IN (?,?,?,?) AND ITITEMS.FECEMISION<=? "
            "GROUP BY ITITEMS.REGISTRO,ARTICULO.NUMERO ORDER BY ITITEMS.REGISTRO,ARTICULO.NUMERO"));
        // The placeholders are positional: the four deposits of the IN list come first, then the
        // date.
        for (const char *d : {"01", "02", "03", "04"})
            q.addBindValue(QLatin1String(d));
        q.addBindValue(kFecha);
        QFile salida(ruta);
        if (!q.exec() || !salida.open(QIODevice::WriteOnly)) {
            state.SkipWithError("no se pudo leer");
            break;
        }
        QTextStream texto(&salida);
        int lineas = 0;
        while (q.next()) {
            texto << q.value(3).toString() << ' ' << q.value(0).toString() << ' '
                  << q.value(1).toString() << ' ' << q.value(2).toDouble() << "\r\n";
            ++lineas;
        }
        texto.flush();
        anoto(state, motor, true, reloj, lineas, true);
    }
    ConexionGestion.swap(e->gestion);
}

// One iteration in each of three repetitions leaves three samples per benchmark in g_milisegundos,
// so the median is the middle run.
void TresVeces(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
    b->ReportAggregatesOnly(true);
}

} // namespace

// The captured engine is part of the key in g_milisegundos, so a listing and its baseline must be
// registered for the same engine to be compared.
BENCHMARK_CAPTURE(StockValorizado, Sqlite, MotorDePrueba::Sqlite)->Apply(TresVeces);
BENCHMARK_CAPTURE(ConsultasValorizado, Sqlite, MotorDePrueba::Sqlite)->Apply(TresVeces);
BENCHMARK_CAPTURE(StockValorizado, Postgres, MotorDePrueba::Postgres)->Apply(TresVeces);
BENCHMARK_CAPTURE(ConsultasValorizado, Postgres, MotorDePrueba::Postgres)->Apply(TresVeces);
BENCHMARK_CAPTURE(StockPorDeposito, Sqlite, MotorDePrueba::Sqlite)->Apply(TresVeces);
BENCHMARK_CAPTURE(ConsultaPorDeposito, Sqlite, MotorDePrueba::Sqlite)->Apply(TresVeces);
BENCHMARK_CAPTURE(StockPorDeposito, Postgres, MotorDePrueba::Postgres)->Apply(TresVeces);
BENCHMARK_CAPTURE(ConsultaPorDeposito, Postgres, MotorDePrueba::Postgres)->Apply(TresVeces);

int main(int argc, char **argv)
{
    // Qt picks its platform plugin when QApplication is constructed, so this has to be set first;
    // the program then runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The registrations and the decimals below come before the run, because the companies are
    // created and the listings printed inside the benchmarks.
    TablasRegistros::Registro();
    TablasComunes::Registro();
    DatosGenerales.EstructuraArticulos = QStringLiteral("17");
    DatosGenerales.DecimalCantidades = 2;
    DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.DecimalImporte = 2;
    InicioIntercalado(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (MotorDePrueba motor : {MotorDePrueba::Sqlite, MotorDePrueba::Postgres})
        for (const bool porDeposito : {false, true}) {
            const auto listado = g_milisegundos.find({motor, false, porDeposito});
            const auto consultas = g_milisegundos.find({motor, true, porDeposito});
            // A pair is compared only if both sides left samples, so an engine that is not
            // available, or a filter that picks one side, prints nothing here.
            if (listado == g_milisegundos.end() || consultas == g_milisegundos.end())
                continue;
            const double l = Mediana(listado->second);
            const double c = Mediana(consultas->second);
            std::printf("%s (medianas): %.0f ms por %s, %.0f ms por consultas preparadas, "
                        "razón %.2f\n",
                        motor == MotorDePrueba::Sqlite ? "SQLite" : "PostgreSQL", l,
                        porDeposito ? "el stock a fecha por depósito" : "el stock valorizado", c,
                        c > 0 ? l / c : 0.0);
        }
    // The companies are globals and would otherwise outlive app; clearing them here closes their
    // connections while the Qt application still exists.
    g_empresas.clear();
    ConexionGestion.reset();
    benchmark::Shutdown();
    return 0;
}
