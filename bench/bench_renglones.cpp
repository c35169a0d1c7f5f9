// Accepting 10,000 value lines of fund movements, each line with the cheque it creates in one
// durable commit, on SQLite and (when TMOX_TEST_PG names a server) on PostgreSQL: the line
// write of the movements window (the account read, the line and its value, the rows affected
// checked) beside, in the same run, a plain baseline that writes the same two rows by prepared
// QSqlQuery statements with the same commits.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Esquema.h"
#include "PerfilUsuario.h"
#include "RenglonFondos.h"
#include "RutinasBaseDatos.h"
#include "TablasComunes.h"
#include "TablasRegistros.h"
#include "TablasSeguridad.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

constexpr int kRenglones = 10000;
// A movement holds at most 9999 lines: the lines go in movements of a thousand.
constexpr int kPorMovimiento = 1000;

struct Empresa
{
    std::unique_ptr<BaseDePrueba> base;
    std::unique_ptr<clsConexion> gestion = std::make_unique<clsConexion>();
    clsConexion piso;
    bool lista = false;

    explicit Empresa(MotorDePrueba motor) : base(std::make_unique<BaseDePrueba>(motor))
    {
        if (!base->lista())
            return;
        for (clsConexion *c : {gestion.get(), &piso}) {
            base->configuro(*c);
            c->MostrarErrores = false;
        }
        lista = gestion->OpenDB() && Esquema::CreoTablasFaltantes(*gestion) && piso.OpenDB() &&
                gestion->Execute(QStringLiteral(
                    "INSERT INTO PLANCTAS (NROCUENTA,TIPOCUENTA,NOMCUENTA,CODMONEDA) VALUES "
                    "('VAL','V','Valores','L')")) &&
                gestion->Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES "
                                                "('SI341CH','Cheques       C C')"));
    }
};

std::map<MotorDePrueba, std::unique_ptr<Empresa>> g_empresas;

Empresa *empresa(benchmark::State &state, MotorDePrueba motor)
{
    auto &e = g_empresas[motor];
    if (!e)
        e = std::make_unique<Empresa>(motor);
    if (!e->lista) {
        state.SkipWithError(e->base->motivo().toStdString().c_str());
        return nullptr;
    }
    ConexionGestion.swap(e->gestion);
    RutinasBaseDatos::Base().BASE = ConexionGestion->TipoDeBase;
    RutinasBaseDatos::Base().TRANSACCIONES = true;
    return e.get();
}

void devuelvo(Empresa *e)
{
    ConexionGestion.swap(e->gestion);
}

int g_corrida = 0;

QString numeroDe(int i)
{
    return QString::number(i + 1).rightJustified(8, QLatin1Char('0'));
}

void Renglones(benchmark::State &state, MotorDePrueba motor)
{
    Empresa *e = empresa(state, motor);
    if (!e)
        return;
    for (auto _ : state) {
        const int corrida = ++g_corrida;
        for (int i = 0; i < kRenglones; ++i) {
            const MovimientoFondos::Clave clave{
                QDate(2026, 1, 1), QStringLiteral("OP"), QStringLiteral("0001"),
                numeroDe(corrida * 100 + i / kPorMovimiento).replace(0, 1, u'R'),
                QStringLiteral("F")};
            RenglonFondos::Datos d;
            d.rng = QString::number(i % kPorMovimiento + 1).rightJustified(4, QLatin1Char('0'));
            d.cuenta = QStringLiteral("VAL");
            d.local = 100 + i;
            d.codComp = QStringLiteral("CH");
            d.sucComp = clave.numero.right(4);
            d.nroComp = numeroDe(i);
            d.fvto = clave.fecha;
            d.fecEmision = clave.fecha;
            if (!RenglonFondos::Grabar(clave, d, QStringLiteral("N"), {}))
                state.SkipWithError("line write failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * kRenglones);
    devuelvo(e);
}

// The same two rows by hand, one commit each line.
void Piso(benchmark::State &state, MotorDePrueba motor)
{
    Empresa *e = empresa(state, motor);
    if (!e)
        return;
    QSqlDatabase db = e->piso.ConexionActiva();
    QSqlQuery linea(db), valor(db);
    linea.prepare(QStringLiteral(
        "INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CUENTA,DH,IMPLOCAL,IMPEXTR,"
        "IMPSLOCAL,IMPSEXTR,CODCOMP,SUCCOMP,NROCOMP,FVTO,FECEMISION,USUARIO,FECALTA) VALUES "
        "('2026-01-01','OP','0001',?,'F',?,'VAL','D',?,0,?,0,'CH',?,?,'2026-01-01',"
        "'2026-01-01','ANA','2026-01-01')"));
    valor.prepare(QStringLiteral(
        "INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CDE,"
        "CDT,IMPLOCAL,IMPEXTR,FVTO,FECEMISION,MONEDA) VALUES ('CH',?,?,'2026-01-01','OP','0001',"
        "?,'F',?,'C','C',?,0,'2026-01-01','2026-01-01','L')"));
    for (auto _ : state) {
        const int corrida = ++g_corrida;
        for (int i = 0; i < kRenglones; ++i) {
            const QString numero = numeroDe(corrida * 100 + i / kPorMovimiento).replace(0, 1, u'P');
            const QString rng =
                QString::number(i % kPorMovimiento + 1).rightJustified(4, QLatin1Char('0'));
            db.transaction();
            for (const QVariant &v :
                 {QVariant(numero), QVariant(rng), QVariant(100 + i), QVariant(100 + i),
                  QVariant(numero.right(4)), QVariant(numeroDe(i))})
                linea.addBindValue(v);
            for (const QVariant &v : {QVariant(numero.right(4)), QVariant(numeroDe(i)),
                                      QVariant(numero), QVariant(rng), QVariant(100 + i)})
                valor.addBindValue(v);
            if (!linea.exec() || !valor.exec())
                state.SkipWithError("baseline write failed");
            db.commit();
        }
    }
    state.SetItemsProcessed(state.iterations() * kRenglones);
    devuelvo(e);
}

void UnaVez(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
}

} // namespace

BENCHMARK_CAPTURE(Renglones, Sqlite, MotorDePrueba::Sqlite)->Apply(UnaVez);
BENCHMARK_CAPTURE(Piso, Sqlite, MotorDePrueba::Sqlite)->Apply(UnaVez);
BENCHMARK_CAPTURE(Renglones, Postgres, MotorDePrueba::Postgres)->Apply(UnaVez);
BENCHMARK_CAPTURE(Piso, Postgres, MotorDePrueba::Postgres)->Apply(UnaVez);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TablasComunes::Registro();
    TablasRegistros::Registro();
    TablasSeguridad::Registro();
    DatosGenerales.DecimalImporte = 2;
    PerfilUsuario = QStringLiteral("ANA     9");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_empresas.clear();
    ConexionGestion.reset();
    benchmark::Shutdown();
    return 0;
}
