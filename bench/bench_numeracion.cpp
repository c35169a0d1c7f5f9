// How many voucher numbers one workstation takes per second from one numbering row, with every
// number committed durably, on SQLite and (when TMOX_TEST_PG names a server) on PostgreSQL;
// beside it, the time of one empty committed transaction on the same connection.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "Esquema.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselNumeracion.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

struct Empresa
{
    std::unique_ptr<BaseDePrueba> base;
    bool lista = false;

    explicit Empresa(MotorDePrueba motor) : base(std::make_unique<BaseDePrueba>(motor))
    {
        if (!base->lista())
            return;
        ConstantesInicio::CreoConexiones();
        clsConexion &cn = *ConexionGestion;
        base->configuro(cn);
        cn.MostrarErrores = false;
        RutinasBaseDatos::Base().BASE = cn.TipoDeBase;
        lista = cn.OpenDB() && Esquema::CreoTablasFaltantes(cn) &&
                cn.Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE) VALUES ('SI091FC0001A')"));
    }
    ~Empresa() { ConstantesInicio::CierroConexiones(); }
};

void Numeros(benchmark::State &state, MotorDePrueba motor)
{
    Empresa empresa(motor);
    if (!empresa.lista) {
        state.SkipWithError(empresa.base->motivo().toStdString().c_str());
        return;
    }
    for (auto _ : state) {
        QString clave = QStringLiteral("SI091FC0001A");
        int casilla = 1;
        benchmark::DoNotOptimize(RutinasDorsel::ObtengoProximoNumero(clave, casilla, 0));
    }
    state.SetItemsProcessed(state.iterations());
}

void TransaccionVacia(benchmark::State &state, MotorDePrueba motor)
{
    Empresa empresa(motor);
    if (!empresa.lista) {
        state.SkipWithError(empresa.base->motivo().toStdString().c_str());
        return;
    }
    for (auto _ : state) {
        ConexionGestion->Transaction(0);
        ConexionGestion->Transaction(1);
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK_CAPTURE(Numeros, Sqlite, MotorDePrueba::Sqlite)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0)
    ->UseRealTime();
BENCHMARK_CAPTURE(TransaccionVacia, Sqlite, MotorDePrueba::Sqlite)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0)
    ->UseRealTime();
BENCHMARK_CAPTURE(Numeros, Postgres, MotorDePrueba::Postgres)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0)
    ->UseRealTime();
BENCHMARK_CAPTURE(TransaccionVacia, Postgres, MotorDePrueba::Postgres)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0)
    ->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
