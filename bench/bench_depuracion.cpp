// The current-account purge of 100,000 settled customer heads (each an invoice with the
// receipt that paid it and the invoice's voucher and rate row), on SQLite and on the PostgreSQL
// server that TMOX_TEST_PG names (skipped without one): the program's purge, one transaction
// that holds the heads it reads, beside, in the same run, the same deletes by plain prepared
// QSqlQuery statements in one transaction; heads per second of each and their ratio are
// printed.

#include "DatosGenerales.h"
#include "DepuracionCtaCte.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "TablasComunes.h"
#include "TablasRegistros.h"
#include "TablasSeguridad.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Loads settled heads into an engine's test company, then times two ways of purging them within
// one iteration. EmpresaDeDepuracion opens the company and its cargo() rebuilds the same rows
// before each purge, so both sides start from equal tables. The benchmark function runs
// DepuracionCtaCte::Proceso first and depuroConQSqlQuery second, both over the shared
// ConexionGestion connection. The company is kept in a global that main empties once the cases
// have run.
constexpr int kCabezasDepuradas = 100'000;
// Later than both dates cargo() writes (10 and 20 January 2026), so the date limit excludes no
// loaded row. The plain side repeats this date as a literal in its SQL, so the two must change
// together.
const QDate kHastaBench(2026, 2, 28);

struct EmpresaDeDepuracion
{
    // Declared first, so it is destroyed last: the destructor body closes the connections while
    // the test database still exists.
    BaseDePrueba base;
    bool lista = false;
    QString error;

    explicit EmpresaDeDepuracion(MotorDePrueba motor) : base(motor)
    {
        lista = AbroEmpresaDelMotor(base, error);
        DatosGenerales.DecimalImporte = 2;
        // The same date that is later passed to Proceso. These settings are process-wide and the
        // destructor does not restore them.
        DatosGenerales.PeriodoClientes.AsientoHasta = kHastaBench;
    }
    ~EmpresaDeDepuracion()
    {
        DirectorioEmpresaActual.clear();
        ConstantesInicio::CierroConexiones();
    }

    // The settled heads again, with their rows.
    bool cargo()
    {
        const bool sqlite = base.motor() == MotorDePrueba::Sqlite;
        const QString serie =
            sqlite ? QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 "
                                    "FROM N WHERE I < %1) ")
                         .arg(kCabezasDepuradas)
                   : QString();
        const QString desde =
            sqlite ? QStringLiteral(" FROM N")
                   : QStringLiteral(" FROM generate_series(1, %1) AS N(I)").arg(kCabezasDepuradas);
        const QString numero = sqlite ? QStringLiteral("printf('0001%08d', I)")
                                      : QStringLiteral("'0001' || lpad(CAST(I AS TEXT), 8, '0')");
        const QString recibo = sqlite ? QStringLiteral("printf('0002%08d', I)")
                                      : QStringLiteral("'0002' || lpad(CAST(I AS TEXT), 8, '0')");
        const QString cliente = QStringLiteral("'C' || (I % 500)");
        // The deletes come first so that a reload also works over rows left by an earlier load.
        // Each head gets two CTACLI rows under one CABEZA: the invoice, applied to the all-zero
        // number, and the receipt with sign -1. Both balances are 0, which is what makes the head
        // settled.
        const QStringList sentencias{
            QStringLiteral("DELETE FROM CTACLI"),
            QStringLiteral("DELETE FROM CTACLICOMP"),
            QStringLiteral("DELETE FROM CTACLITASAS"),
            QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROINTERNO,FECEMISION,MONEDAORIG,TOTALML,SALDOML,SALDOME,SIGNO,"
                           "SIGNOSALDO) ") +
                serie + QStringLiteral("SELECT ") + cliente + QLatin1Char(',') + numero +
                QStringLiteral(",'FA','000000000000','FA',") + numero +
                QStringLiteral(",'2026-01-10','L',100,0,0,1,1") + desde,
            QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROINTERNO,FECEMISION,MONEDAORIG,TOTALML,SALDOML,SALDOME,SIGNO,"
                           "SIGNOSALDO) ") +
                serie + QStringLiteral("SELECT ") + cliente + QLatin1Char(',') + numero +
                QStringLiteral(",'FA',") + recibo + QStringLiteral(",'RC',") + recibo +
                QStringLiteral(",'2026-01-20','L',100,0,0,-1,1") + desde,
            QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,FECEMISION) ") +
                serie + QStringLiteral("SELECT ") + cliente + QLatin1Char(',') + numero +
                QStringLiteral(",'FA','2026-01-10'") + desde,
            QStringLiteral("INSERT INTO CTACLITASAS (CLIENTE,NROINTERNO,CODIGO,TASA) ") + serie +
                QStringLiteral("SELECT ") + cliente + QLatin1Char(',') + numero +
                QStringLiteral(",'FA','1'") + desde,
        };
        QSqlQuery q(ConexionGestion->ConexionActiva());
        for (const QString &s : sentencias)
            if (!q.exec(s)) {
                error = q.lastError().text();
                return false;
            }
        return true;
    }
};

std::unique_ptr<EmpresaDeDepuracion> g_depuracion;

// The same deletes by prepared statements: each head with its rows, then the vouchers and rate
// rows left without them.
bool depuroConQSqlQuery()
{
    // On failure this returns with the transaction still open; the caller must roll it back.
    QSqlDatabase db = ConexionGestion->ConexionActiva();
    QSqlQuery cabezas(db);
    if (!db.transaction() ||
        !cabezas.exec(QStringLiteral("SELECT CLIENTE,CABEZA,CODCABEZA FROM CTACLI WHERE "
                                     "APLICADO='000000000000' AND SALDOML=0 ORDER BY "
                                     "CLIENTE,CABEZA,CODCABEZA")))
        return false;
    QSqlQuery borro(db);
    borro.prepare(QStringLiteral("DELETE FROM CTACLI WHERE CLIENTE=? AND CABEZA=? AND "
                                 "CODCABEZA=?"));
    // The keys are read to the end before the first delete, so no row is removed from CTACLI under
    // a read still in progress.
    std::vector<std::array<QString, 3>> claves;
    while (cabezas.next())
        claves.push_back({cabezas.value(0).toString(), cabezas.value(1).toString(),
                          cabezas.value(2).toString()});
    // One execution removes both the invoice and its receipt, since they share client, CABEZA and
    // CODCABEZA.
    for (const auto &k : claves) {
        for (int i = 0; i < 3; ++i)
            borro.bindValue(i, k[std::size_t(i)]);
        if (!borro.exec())
            return false;
    }
    QSqlQuery huerfanos(db);
    // The order matters: a voucher counts as orphaned only once its CTACLI row is gone, and a rate
    // row only once its voucher is gone. Run earlier, either delete would find its parent and keep
    // the row.
    return huerfanos.exec(QStringLiteral(
               "DELETE FROM CTACLICOMP WHERE FECEMISION<='2026-02-28' AND NOT EXISTS (SELECT 1 "
               "FROM CTACLI WHERE CTACLI.CLIENTE=CTACLICOMP.CLIENTE AND "
               "CTACLI.NROINTERNO=CTACLICOMP.NROINTERNO AND "
               "CTACLI.CODAPLICAD=CTACLICOMP.CODIGO)")) &&
           huerfanos.exec(QStringLiteral(
               "DELETE FROM CTACLITASAS WHERE NOT EXISTS (SELECT 1 FROM CTACLICOMP WHERE "
               "CTACLICOMP.CLIENTE=CTACLITASAS.CLIENTE AND "
               "CTACLICOMP.NROINTERNO=CTACLITASAS.NROINTERNO AND "
               "CTACLICOMP.CODIGO=CTACLITASAS.CODIGO)")) &&
           db.commit();
}

void DepuracionDeCabezasSaldadas(benchmark::State &state)
{
    EmpresaDeDepuracion *e = EmpresaDelCaso(state, g_depuracion);
    if (e == nullptr)
        return;
    DialogosDePrueba dialogos;
    double programa = 0, base = 0;
    for (auto _ : state) {
        // Loading stays outside the measured time, because the clock starts after it.
        if (!e->cargo()) {
            state.SkipWithError(e->error.toUtf8().constData());
            return;
        }
        QElapsedTimer reloj;
        reloj.start();
        const bool bien = DepuracionCtaCte::Proceso(
            {false, kHastaBench, DepuracionCtaCte::Control::MonedaOrigen});
        programa = double(reloj.nsecsElapsed()) / 1e9;
        // Only the program's seconds become the benchmark's reported time; the plain side appears
        // in the counter and the printed line.
        state.SetIterationTime(programa);
        if (!bien) {
            state.SkipWithError("la depuración no terminó");
            return;
        }
        // The first purge has consumed the heads, so they are loaded again for the plain side.
        if (!e->cargo()) {
            state.SkipWithError(e->error.toUtf8().constData());
            return;
        }
        reloj.restart();
        if (!depuroConQSqlQuery()) {
            ConexionGestion->ConexionActiva().rollback();
            state.SkipWithError("la depuración con QSqlQuery falló");
            return;
        }
        base = double(reloj.nsecsElapsed()) / 1e9;
    }
    state.counters["cabezas_por_s"] = kCabezasDepuradas / programa;
    state.counters["qsqlquery_por_s"] = kCabezasDepuradas / base;
    // The ratio divides times, not speeds: 2 s against 1 s prints 50,000 and 100,000 heads per
    // second and 2.00, so above 1 the program is the slower.
    std::printf("%s: programa %.0f cabezas/s, QSqlQuery %.0f cabezas/s, razón %.2f\n",
                MotorDelCaso(state) == MotorDePrueba::Sqlite ? "SQLite" : "PostgreSQL",
                kCabezasDepuradas / programa, kCabezasDepuradas / base, programa / base);
}

} // namespace

BENCHMARK(DepuracionDeCabezasSaldadas)->Apply([](benchmark::internal::Benchmark *b) {
    b->ArgNames({"motor"})->Arg(0)->Arg(1);
    // Manual time makes the library use the value given to SetIterationTime. With one iteration
    // per repetition, the figures kept after the loop belong to that single run.
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
});

int main(int argc, char **argv)
{
    // Qt's SQL drivers need an application object before a connection is opened.
    QCoreApplication app(argc, argv);
    TablasComunes::Registro();
    TablasSeguridad::Registro();
    TablasRegistros::Registro();
    const int estado = CorroPorMotor(argc, argv);
    // Emptied here so the connections close while the application object is alive; left to static
    // destruction, that would happen after main had destroyed it.
    g_depuracion.reset();
    return estado;
}
