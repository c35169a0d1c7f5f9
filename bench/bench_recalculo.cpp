// The weighted-average cost recalculation over 100,000 goods-voucher items (100 stock-managed
// articles of 1,000 purchases each, every one re-averaging the cost), on SQLite and on the
// PostgreSQL server that TMOX_TEST_PG names (skipped without one), beside a plain SQL baseline
// in the same run: one SELECT of the items, the same arithmetic, one prepared UPDATE per item,
// one transaction. Each engine runs in a process of its own, which creates its rows once; before
// each timed run the articles' cost closings are put back, so that every run replays all items.
// The ratio of the two medians is printed.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "Esquema.h"
#include "InformeDeMedianas.h"
#include "RecalculoPPP.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "TablasSeguridad.h"
#include "VentanasConfiguracion.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <vector>

namespace {

// Both benchmarks and the rows they replay depend on these sizes: 100 articles times 1,000 items
// is the 100,000 that sizes the baseline's vector and goes out as the "items" counter. Every
// purchase is dated after kCierre, and kCierreML is the cost both runs start each article from, so
// a change here reaches the two sides together.
constexpr int kArticulos = 100;
constexpr int kItems = 1000;
const QDate kCierre(2024, 1, 31);
constexpr double kCierreML = 10;

// A company database with the whole schema, the purchase code "CO" (stock in, re-averages),
// and the articles with their closing and their purchases after it.
struct EmpresaDeRecalculo
{
    // Declared first, so it is destroyed last, once the destructor's body has closed the
    // connections to the database it holds.
    BaseDePrueba base;
    // Turns true only on the constructor's last line; a return on the way leaves it false, with
    // the reason in error.
    bool lista = false;
    QString error;

    explicit EmpresaDeRecalculo(MotorDePrueba motor) : base(motor)
    {
        if (!AbroEmpresaDelMotor(base, error))
            return;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalPreciosME = 2;
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.EstructuraArticulos.clear();
        // FUNCION is read by position, so the two flags go into a blank text of fixed length, at
        // indexes 21 and 22 counted from zero.
        QString funcion(100, QLatin1Char(' '));
        funcion[21] = QLatin1Char('E');
        funcion[22] = QLatin1Char('S');
        if (!ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121CO',?)"),
                     {funcion}))
            return;
        for (int a = 0; a < kArticulos; ++a) {
            const QString n = numero(a);
            // The stock written with each article equals its purchases, 1,000 of one unit each,
            // which leaves no units for the closing itself.
            if (!ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,INVENTARIO,PPPML,"
                                        "PPPME,PPPLBATCH,PPPEBATCH,FECPPBATCH) VALUES "
                                        "(?,?,'S',0,0,?,0,?)"),
                         {n, QString(QStringLiteral("ARTICULO ") + n), kCierreML, kCierre}) ||
                !ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,"
                                        "UNIDADES,BULTOS) VALUES (?,'01','0','0',?,0)"),
                         {n, kItems}))
                return;
            // One statement inserts all the items of an article, with four bound values a row:
            // 4,000 for 1,000 items. Database engines cap the parameters of a statement, so a much
            // larger kItems would need the insert split.
            QString sentencia = QStringLiteral(
                "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,ES,UNIDADES,"
                "SIGNO,GRAVT1ML,NOGRAVT1ML,GRAVT1ME,NOGRAVT1ME,PPPML,PPPME) VALUES ");
            QVariantList valores;
            for (int i = 0; i < kItems; ++i) {
                if (i > 0)
                    sentencia += QLatin1Char(',');
                sentencia += QStringLiteral("(?,'CO',?,'A','0001',?,'E',1,1,?,0,0,0,0,0)");
                // Dates cycle through the 300 days after the closing and net amounts through 10 to
                // 16. For article R000, i = 8 gives 2024-02-09, number R000-00008 and a net of 11;
                // with one unit an item, the net is also its unit cost. The article's number
                // inside the voucher's keeps vouchers distinct between articles.
                valores << kCierre.addDays(1 + i % 300)
                        << QString(n + QStringLiteral("-%1").arg(i, 5, 10, QLatin1Char('0'))) << n
                        << 10 + i % 7;
            }
            if (!ejecuto(sentencia, valores))
                return;
        }
        lista = true;
    }
    ~EmpresaDeRecalculo()
    {
        DirectorioEmpresaActual.clear();
        ConstantesInicio::CierroConexiones();
    }

    static QString numero(int a) { return QStringLiteral("R%1").arg(a, 3, 10, QLatin1Char('0')); }

    bool ejecuto(const QString &sentencia, const QVariantList &valores)
    {
        if (ConexionGestion->Execute(sentencia, valores))
            return true;
        error = ConexionGestion->ErrDescription();
        return false;
    }
};

// Shared by both benchmarks of a process, which therefore rewrite the same item rows in turn.
std::unique_ptr<EmpresaDeRecalculo> g_empresa;

// Every article back at its closing, so that the next run replays all its items again.
bool vuelvoAlCierre(benchmark::State &state)
{
    // Only the articles go back: the averages on the items stay from the run before until the next
    // one overwrites them.
    if (ConexionGestion->Execute(
            QStringLiteral("UPDATE ARTICULO SET FECPPBATCH = ?, PPPLBATCH = ?, PPPEBATCH = 0"),
            {kCierre, kCierreML}))
        return true;
    state.SkipWithError("no se pudo volver al cierre");
    return false;
}

// The average written on the last item of the last article: both runs must agree on it.
double ultimoPromedio()
{
    QSqlQuery q(ConexionGestion->ConexionActiva());
    q.prepare(QStringLiteral("SELECT PPPML FROM ITITEMS WHERE NROCOMP = ?"));
    // The highest-numbered item, R099-00999, is dated 2024-05-10 (999 % 300 = 99, so day 100),
    // which makes it the 400th its article replays by date, not the final one. -1 stands for a
    // failed or empty read.
    q.addBindValue(QString(EmpresaDeRecalculo::numero(kArticulos - 1) +
                           QStringLiteral("-%1").arg(kItems - 1, 5, 10, QLatin1Char('0'))));
    return q.exec() && q.next() ? q.value(0).toDouble() : -1;
}

void RecalculoPPPCienMilItems(benchmark::State &state)
{
    if (!EmpresaDelCaso(state, g_empresa))
        return;
    DialogosDePrueba dialogos;
    for (auto _ : state) {
        if (!vuelvoAlCierre(state))
            return;
        // Built before the clock starts, so only Procesar is timed.
        RecalculoPPP recalculo(RecalculoPPP::Variante::Simple);
        QElapsedTimer reloj;
        reloj.start();
        // The closing date given lies beyond the latest purchase, 2024-11-26, so no item falls
        // outside it.
        const bool terminado = recalculo.Procesar({}, {}, QDate(2024, 12, 31));
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
        if (!terminado) {
            const QByteArray motivo = recalculo.Mensaje().toUtf8();
            state.SkipWithError(motivo.constData());
            return;
        }
    }
    state.counters["items"] = kArticulos * kItems;
    // Read after the loop, off the clock, and before another benchmark can overwrite the column.
    state.counters["ultimoPPP"] = ultimoPromedio();
}

// One item as the baseline reads it.
struct Item
{
    QString articulo;
    // Kept as QVariant because they are only handed back to the UPDATE as its key, in the form the
    // driver read them.
    QVariant fecha, codmov, nrocomp, letra, item;
    double unidades = 0;
    double signo = 0;
    double netoML = 0;
    double netoME = 0;
};

void SQLPlanoDeReferencia(benchmark::State &state)
{
    if (!EmpresaDelCaso(state, g_empresa))
        return;
    const RutinasGenerales::DecimalesEmpresa d = RutinasGenerales::DecimalesDeLaEmpresa();
    QSqlDatabase db = ConexionGestion->ConexionActiva();
    for (auto _ : state) {
        if (!vuelvoAlCierre(state))
            return;
        QElapsedTimer reloj;
        reloj.start();
        if (!db.transaction()) {
            state.SkipWithError("no se pudo empezar la transacción");
            return;
        }
        std::vector<Item> items;
        items.reserve(kArticulos * kItems);
        {
            QSqlQuery lectura(db);
            lectura.setForwardOnly(true);
            // The loop below carries a single running average, so an article's rows must come
            // together and in date order.
            if (!lectura.exec(QStringLiteral(
                    "SELECT ARTICULO,FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,UNIDADES,SIGNO,GRAVT1ML,"
                    "NOGRAVT1ML,GRAVT1ME,NOGRAVT1ME FROM ITITEMS ORDER BY ARTICULO,FECEMISION,"
                    "COALESCE(ES,''),CODMOV,NROCOMP,LETRA,ITEM"))) {
                state.SkipWithError(lectura.lastError().text().toUtf8().constData());
                return;
            }
            while (lectura.next())
                items.push_back({lectura.value(0).toString(), lectura.value(1), lectura.value(2),
                                 lectura.value(3), lectura.value(4), lectura.value(5),
                                 lectura.value(6).toDouble(), lectura.value(7).toDouble(),
                                 lectura.value(8).toDouble() + lectura.value(9).toDouble(),
                                 lectura.value(10).toDouble() + lectura.value(11).toDouble()});
        }
        QSqlQuery escritura(db);
        // ARTICULO can stay out of the key because NROCOMP already contains it; each execution
        // touches one row.
        escritura.prepare(QStringLiteral("UPDATE ITITEMS SET PPPML = ?, PPPME = ? WHERE "
                                         "FECEMISION = ? AND CODMOV = ? AND NROCOMP = ? AND "
                                         "LETRA = ? AND ITEM = ?"));
        QString articulo;
        double stock = 0;
        double pppML = 0;
        double pppME = 0;
        bool bien = true;
        for (const Item &i : items) {
            // The article starts out empty, so the first item also enters here and sets the
            // starting cost.
            if (i.articulo != articulo) {
                articulo = i.articulo;
                stock = 0;
                pppML = kCierreML;
                pppME = 0;
            }
            const double costoML = RutinasDorsel::RedondeoPrecios(i.netoML / i.unidades, d);
            const double costoME = RutinasDorsel::RedondeoPreciosME(i.netoME / i.unidades, d);
            // The value held must be taken before stock changes. In R000 the first item costs 10
            // on no stock: value 0, stock 1, average 10. The next by date is i = 300, at 16: value
            // 10, stock 2, new value 26, average 13.
            const double valorML = RutinasGenerales::RedondeoImportes(pppML * stock, d);
            const double valorME = RutinasGenerales::RedondeoDosDecimales(pppME * stock);
            stock = RutinasDorsel::RedondeoCantidades(stock + i.unidades * i.signo, d);
            const double nuevoML =
                RutinasGenerales::RedondeoImportes(valorML + i.unidades * costoML * i.signo, d);
            const double nuevoME =
                RutinasGenerales::RedondeoDosDecimales(valorME + i.unidades * costoME * i.signo);
            // With no stock left or a negative value there is nothing to average, so the item's
            // own cost is taken; this also keeps a zero stock out of the division.
            if (stock <= 0 || valorML < 0 || valorME < 0) {
                pppML = costoML;
                pppME = costoME;
            } else {
                pppML = RutinasDorsel::RedondeoPrecios(nuevoML / stock, d);
                pppME = RutinasDorsel::RedondeoPreciosME(nuevoME / stock, d);
            }
            // Bound by position: this order must follow the placeholders of the UPDATE.
            for (const QVariant &v :
                 {QVariant(pppML), QVariant(pppME), i.fecha, i.codmov, i.nrocomp, i.letra, i.item})
                escritura.addBindValue(v);
            if (!escritura.exec()) {
                bien = false;
                break;
            }
        }
        // The commit is tried only when every update succeeded, and its time counts in the
        // measure.
        if (!bien || !db.commit()) {
            db.rollback();
            state.SkipWithError("la referencia no pudo grabar");
            return;
        }
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
    }
    state.counters["items"] = kArticulos * kItems;
    state.counters["ultimoPPP"] = ultimoPromedio();
}

// Fewer repetitions than the browse benchmarks: a run takes seconds on the server.
void CincoRepeticionesPorMotor(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"motor"})->Arg(0)->Arg(1);
    // UseManualTime makes the report use what each loop passes to SetIterationTime, which leaves
    // the return to the closing out.
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(5);
    b->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK(RecalculoPPPCienMilItems)->Apply(CincoRepeticionesPorMotor);
BENCHMARK(SQLPlanoDeReferencia)->Apply(CincoRepeticionesPorMotor);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    VentanasConfiguracion::Registro();
    TablasSeguridad::Registro();
    InformeDeMedianas informe;
    if (const std::optional<int> fin = CorroPorMotorConMedianas(argc, argv, informe))
        return *fin;
    benchmark::Shutdown();
    // The keys are the functions' names as BENCHMARK registers them, so renaming one means
    // changing it here too. Without both times no ratio is printed.
    const double programa = informe.tiempos["RecalculoPPPCienMilItems"];
    const double plano = informe.tiempos["SQLPlanoDeReferencia"];
    if (programa > 0 && plano > 0)
        std::printf("recálculo / SQL plano: %.2f veces el tiempo\n", programa / plano);
    g_empresa.reset();
    return 0;
}
