// How many voucher numbers one workstation takes per second from one numbering row, with every
// number committed durably, on SQLite and (when TMOX_TEST_PG names a server) on PostgreSQL;
// beside it, in the same run, the floor of the disk and the engine: one prepared single-row
// insert committed on its own, through plain Qt on a connection of the same kind. The ratio of
// the two is printed; and the time of one empty committed transaction on the connection.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "Esquema.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselNumeracion.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include "InformeDeMedianas.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

// A company database on one engine, with its own company connection; the one being measured
// is the program's (the routines take numbers on it).
struct Empresa
{
    std::unique_ptr<BaseDePrueba> base;
    std::unique_ptr<clsConexion> gestion = std::make_unique<clsConexion>();
    clsConexion piso; // whose database plain Qt uses for the floor
    bool lista = false;

    explicit Empresa(MotorDePrueba motor) : base(std::make_unique<BaseDePrueba>(motor))
    {
        if (!base->lista())
            return;
        for (clsConexion *c : {gestion.get(), &piso}) {
            base->configuro(*c);
            c->MostrarErrores = false;
        }
        clsConexion &cn = *gestion;
        lista = cn.OpenDB() && Esquema::CreoTablasFaltantes(cn) &&
                cn.Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE) VALUES ('SI091FC0001A')")) &&
                cn.Execute(QStringLiteral("CREATE TABLE PISO (N INTEGER, TEXTO VARCHAR(100))")) &&
                piso.OpenDB();
    }
};

std::map<MotorDePrueba, std::unique_ptr<Empresa>> g_empresas;
Empresa *g_activa = nullptr;

// The company of the engine, its connection made the program's company connection.
Empresa *empresa(benchmark::State &state, MotorDePrueba motor)
{
    auto &e = g_empresas[motor];
    if (!e)
        e = std::make_unique<Empresa>(motor);
    if (!e->lista) {
        state.SkipWithError(e->base->motivo().toStdString().c_str());
        return nullptr;
    }
    if (g_activa != e.get()) {
        if (g_activa)
            g_activa->gestion = std::move(ConexionGestion);
        ConexionGestion = std::move(e->gestion);
        RutinasBaseDatos::Base().BASE = ConexionGestion->TipoDeBase;
        g_activa = e.get();
    }
    return e.get();
}

void Numeros(benchmark::State &state, MotorDePrueba motor)
{
    if (!empresa(state, motor))
        return;
    for (auto _ : state) {
        QString clave = QStringLiteral("SI091FC0001A");
        int casilla = 1;
        benchmark::DoNotOptimize(RutinasDorsel::ObtengoProximoNumero(clave, casilla, 0));
    }
    state.SetItemsProcessed(state.iterations());
}

void Piso(benchmark::State &state, MotorDePrueba motor)
{
    Empresa *e = empresa(state, motor);
    if (!e)
        return;
    QSqlQuery q(e->piso.ConexionActiva());
    q.prepare(QStringLiteral("INSERT INTO PISO (N, TEXTO) VALUES (?, ?)"));
    int n = 0;
    for (auto _ : state) {
        q.bindValue(0, ++n);
        q.bindValue(1, QStringLiteral("00000001"));
        benchmark::DoNotOptimize(q.exec());
    }
    state.SetItemsProcessed(state.iterations());
}

void TransaccionVacia(benchmark::State &state, MotorDePrueba motor)
{
    if (!empresa(state, motor))
        return;
    for (auto _ : state) {
        ConexionGestion->Transaction(0);
        ConexionGestion->Transaction(1);
    }
    state.SetItemsProcessed(state.iterations());
}

// The disk's speed changes with the machine's other work: the repetitions of every benchmark
// are interleaved, and the medians compared.
void Numeracion(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMicrosecond)
        ->MinTime(0.3)
        ->UseRealTime()
        ->Repetitions(9)
        ->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK_CAPTURE(Numeros, Sqlite, MotorDePrueba::Sqlite)->Apply(Numeracion);
BENCHMARK_CAPTURE(Piso, Sqlite, MotorDePrueba::Sqlite)->Apply(Numeracion);
BENCHMARK_CAPTURE(TransaccionVacia, Sqlite, MotorDePrueba::Sqlite)->Apply(Numeracion);
BENCHMARK_CAPTURE(Numeros, Postgres, MotorDePrueba::Postgres)->Apply(Numeracion);
BENCHMARK_CAPTURE(Piso, Postgres, MotorDePrueba::Postgres)->Apply(Numeracion);
BENCHMARK_CAPTURE(TransaccionVacia, Postgres, MotorDePrueba::Postgres)->Apply(Numeracion);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    InicioIntercalado(argc, argv);
    InformeDeMedianas informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    for (const char *motor : {"Sqlite", "Postgres"}) {
        const std::string numeros = std::string("Numeros/") + motor;
        const std::string piso = std::string("Piso/") + motor;
        if (!informe.tiempos.count(numeros) || !informe.tiempos.count(piso))
            continue;
        const double tNumero = informe.tiempos[numeros];
        const double tPiso = informe.tiempos[piso];
        std::printf("\n%s: %.0f numeros/s, piso (una insercion preparada y confirmada) %.0f/s, "
                    "un numero rinde %.2f del piso\n",
                    motor, 1e6 / tNumero, 1e6 / tPiso, tPiso / tNumero);
    }
    if (g_activa)
        g_activa->gestion = std::move(ConexionGestion);
    g_empresas.clear();
    benchmark::Shutdown();
    return 0;
}
