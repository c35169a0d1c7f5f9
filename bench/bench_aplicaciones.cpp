// Applying 10,000 vouchers to 1,000 customer heads, ten applications a durable commit, on
// SQLite and (when TMOX_TEST_PG names a server) on PostgreSQL: the ledger's own write (the
// row, then the head's balance recomputed under the head row's lock) beside, in the same run,
// a plain baseline that inserts the same rows and sums and updates the head by prepared
// QSqlQuery statements with the same commits. The ratio of the two is printed per engine.

#include "BaseDePrueba.h"
#include "ClsCuentaCorriente.h"
#include "Conexiones.h"
#include "Esquema.h"
#include "RutinasBaseDatos.h"
#include "TablasRegistros.h"
#include "Transaccion.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

// Kept a multiple of kPorCommit, since both loops step by kPorCommit and always run a whole inner
// block. With these values a run makes 1,000 commits and gives each head ten applications.
constexpr int kAplicaciones = 10000;
constexpr int kPorCommit = 10;
constexpr int kCabezas = 1000;

// Twelve characters, so cabeza(7) is "000100000007". The padding never cuts, so an n of more than
// eight digits would give a longer key.
QString cabeza(int n)
{
    return QStringLiteral("0001") + QString::number(n).rightJustified(8, QLatin1Char('0'));
}

// One test database with two connections to it, one per side of the comparison. `base` is declared
// first so that both connections are destroyed before it.
struct Empresa
{
    std::unique_ptr<BaseDePrueba> base;
    clsConexion gestion;
    clsConexion piso;
    bool lista = false;

    explicit Empresa(MotorDePrueba motor) : base(std::make_unique<BaseDePrueba>(motor))
    {
        // `lista` stays false here, and empresa() then skips the case with the base's own reason.
        if (!base->lista())
            return;
        for (clsConexion *c : {&gestion, &piso}) {
            base->configuro(*c);
            c->MostrarErrores = false;
            c->ClaseServidora = true;
        }
        // The order matters: `piso` opens only once the tables exist, and the first step that
        // fails stops the rest.
        lista = gestion.OpenDB() && Esquema::CreoTablasFaltantes(gestion) && piso.OpenDB();
        Transaccion t(gestion);
        // A head is the row whose APLICADO is all zeros and whose CODAPLICAD equals its CODCABEZA.
        // The first insert that fails ends the loop and leaves the commit undone.
        for (int n = 0; lista && n < kCabezas; ++n)
            lista = gestion.Execute(
                QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                               "NROINTERNO,SIGNO,SIGNOSALDO,TOTALML,SALDOML,TOTALME,SALDOME) "
                               "VALUES ('C1',?,'FC','000000000000','FC',?,1,1,1000000,1000000,0,"
                               "0)"),
                QVariantList{cabeza(n), cabeza(n)});
        lista = lista && t.commit();
    }
};

// Made on first use and shared by both cases of an engine, so the rows one case commits are still
// there for the next.
std::map<MotorDePrueba, std::unique_ptr<Empresa>> g_empresas;

Empresa *empresa(benchmark::State &state, MotorDePrueba motor)
{
    // The lookup inserts a null pointer for a new engine, filled just below. A company that failed
    // to open is kept too, so the engine's later cases are skipped without another try.
    auto &e = g_empresas[motor];
    if (!e)
        e = std::make_unique<Empresa>(motor);
    if (!e->lista) {
        state.SkipWithError(e->base->motivo().toStdString().c_str());
        return nullptr;
    }
    // Set on every call, not only on creation, because these settings are global and the previous
    // case may have run on the other engine.
    RutinasBaseDatos::Base().BASE = e->gestion.TipoDeBase;
    RutinasBaseDatos::Base().TRANSACCIONES = true;
    return e.get();
}

// Counted across both sides, which write to the same table, so that no run repeats another's
// voucher numbers.
int g_corrida = 0;

// The voucher applied: a receipt of its own number per run, spread over the heads in turn.
QString aplicado(int corrida, int n)
{
    // Run 2, application 37 gives "000200000037". Runs start at 1, so the number never equals the
    // zeros that mark a head.
    return QString::number(corrida).rightJustified(4, QLatin1Char('0')) +
           QString::number(n).rightJustified(8, QLatin1Char('0'));
}

void Aplicaciones(benchmark::State &state, MotorDePrueba motor)
{
    Empresa *e = empresa(state, motor);
    if (!e)
        return;
    clsConexion &cn = e->gestion;
    for (auto _ : state) {
        const int corrida = ++g_corrida;
        for (int n = 0; n < kAplicaciones; n += kPorCommit) {
            Transaccion t(cn);
            for (int i = n; i < n + kPorCommit; ++i) {
                ClsCtacli f;
                f.setConexionActiva(cn);
                f.setCLIENTE(QStringLiteral("C1"));
                // Application 2,345 goes to head 345; the ten of one commit fall on ten different
                // heads.
                f.setCabeza(cabeza(i % kCabezas));
                f.setCODCABEZA(QStringLiteral("FC"));
                f.setAPLICADO(aplicado(corrida, i));
                f.setCODAPLICAD(QStringLiteral("RC"));
                f.setFECEMISION(QDate(2026, 1, 1));
                f.setTOTALML(1.25);
                f.setSigno(-1);
                if (!f.Grabar(QStringLiteral("I")))
                    state.SkipWithError("application failed");
            }
            t.commit();
        }
    }
    state.SetItemsProcessed(state.iterations() * kAplicaciones);
}

// The same rows by hand: the application, the sum of its head and the head's update.
void Piso(benchmark::State &state, MotorDePrueba motor)
{
    Empresa *e = empresa(state, motor);
    if (!e)
        return;
    QSqlDatabase db = e->piso.ConexionActiva();
    QSqlQuery alta(db), suma(db), saldo(db);
    // Prepared before the timed loop, so the baseline pays for execution only. The markers take
    // the head, the voucher number three times and the time of entry.
    alta.prepare(QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,"
                                "CODAPLICAD,NROINTERNO,NROREAL,NROREALCLI,FECEMISION,SIGNO,"
                                "SIGNOSALDO,TOTALML,SALDOML,TOTALME,SALDOME,FECALTA,USUARIO) "
                                "VALUES ('C1',?,'FC',?,'RC',?,?,'C1','2026-01-01',-1,1,1.25,0,0,"
                                "0,?,'SUPER')"));
    // The head's own row is summed as well: 1,000,000 with one application of 1.25 gives
    // 999,998.75.
    suma.prepare(QStringLiteral("SELECT SUM(TOTALML * SIGNO * SIGNOSALDO), SUM(TOTALME * SIGNO * "
                                "SIGNOSALDO) FROM CTACLI WHERE CLIENTE = 'C1' AND CABEZA = ? AND "
                                "CODCABEZA = 'FC'"));
    saldo.prepare(QStringLiteral("UPDATE CTACLI SET SALDOML = ?, SALDOME = ? WHERE CLIENTE = 'C1' "
                                 "AND CABEZA = ? AND CODCABEZA = 'FC' AND APLICADO = "
                                 "'000000000000' AND CODAPLICAD = 'FC'"));
    for (auto _ : state) {
        const int corrida = ++g_corrida;
        for (int n = 0; n < kAplicaciones; n += kPorCommit) {
            db.transaction();
            for (int i = n; i < n + kPorCommit; ++i) {
                const QString c = cabeza(i % kCabezas);
                const QString a = aplicado(corrida, i);
                // Values bind by position, in the markers' order. The insert precedes the sum so
                // that the new row counts in the balance written last.
                alta.addBindValue(c);
                alta.addBindValue(a);
                alta.addBindValue(a);
                alta.addBindValue(a);
                alta.addBindValue(QDateTime::currentDateTime());
                alta.exec();
                suma.addBindValue(c);
                suma.exec();
                const double ml = suma.next() ? suma.value(0).toDouble() : 0;
                // Reads the same row as `ml`, so it must follow next().
                const double me = suma.value(1).toDouble();
                saldo.addBindValue(ml);
                saldo.addBindValue(me);
                saldo.addBindValue(c);
                saldo.exec();
            }
            db.commit();
        }
    }
    state.SetItemsProcessed(state.iterations() * kAplicaciones);
}

// A further iteration would sum ten more rows per head. Wall time includes the waits for the disk
// and the server, which processor time leaves out.
void UnaVez(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
}

// The console report, keeping each benchmark's time for the ratio.
class Informe final : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        // A skipped case leaves no entry, so no ratio is printed for its engine. The key is the
        // bare name, such as "Piso/Sqlite", without the iteration and timing suffixes.
        for (const Run &r : runs)
            if (!r.error_occurred)
                tiempos[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> tiempos;
};

} // namespace

// The captured names form the keys that main() looks up, so renaming one here silently drops its
// ratio.
BENCHMARK_CAPTURE(Aplicaciones, Sqlite, MotorDePrueba::Sqlite)->Apply(UnaVez);
BENCHMARK_CAPTURE(Piso, Sqlite, MotorDePrueba::Sqlite)->Apply(UnaVez);
BENCHMARK_CAPTURE(Aplicaciones, Postgres, MotorDePrueba::Postgres)->Apply(UnaVez);
BENCHMARK_CAPTURE(Piso, Postgres, MotorDePrueba::Postgres)->Apply(UnaVez);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TablasRegistros::Registro();
    benchmark::Initialize(&argc, argv);
    Informe informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    for (const char *motor : {"Sqlite", "Postgres"}) {
        const auto clase = informe.tiempos.find(std::string("Aplicaciones/") + motor);
        const auto piso = informe.tiempos.find(std::string("Piso/") + motor);
        // Both times share one unit, so it cancels out: 3,000 ms against 2,000 ms prints 1.50.
        if (clase != informe.tiempos.end() && piso != informe.tiempos.end() && piso->second > 0)
            std::printf("%s: la cuenta corriente tarda %.2f veces lo que el piso\n", motor,
                        clase->second / piso->second);
    }
    // Closes the databases while the application object still exists; left to static destruction,
    // they would outlive it.
    g_empresas.clear();
    benchmark::Shutdown();
    return 0;
}
