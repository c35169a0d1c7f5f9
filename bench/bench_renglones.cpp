// Accepting 10,000 value lines of fund movements, each line with the cheque it creates in one
// durable commit, on SQLite and (when TMOX_TEST_PG names a server) on PostgreSQL: the line
// write of the movements window (the account read, the line and its value, the rows affected
// checked) beside, in the same run, a plain baseline that writes the same two rows by prepared
// QSqlQuery statements with the same commits.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "PerfilUsuario.h"
#include "RenglonFondos.h"
#include "RutinasBaseDatos.h"
#include "TablasComunes.h"
#include "TablasRegistros.h"
#include "TablasSeguridad.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include "InformeDeMedianas.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kRenglones = 10000;
// A movement holds at most 9999 lines: the lines go in movements of a thousand.
constexpr int kPorMovimiento = 1000;

// The company database with the values account and the cheque's value code.
struct EmpresaDeRenglones
{
    BaseDePrueba base;
    bool lista = false;
    QString error;

    explicit EmpresaDeRenglones(MotorDePrueba motor) : base(motor)
    {
        if (!AbroEmpresaDelMotor(base, error))
            return;
        lista = ConexionGestion->Execute(QStringLiteral(
                    "INSERT INTO PLANCTAS (NROCUENTA,TIPOCUENTA,NOMCUENTA,CODMONEDA) VALUES "
                    "('VAL','V','Valores','L')")) &&
                ConexionGestion->Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) "
                                                        "VALUES ('SI341CH','Cheques       C C')"));
        if (!lista)
            error = ConexionGestion->ErrDescription();
    }
    ~EmpresaDeRenglones()
    {
        DirectorioEmpresaActual.clear();
        ConstantesInicio::CierroConexiones();
    }
};

std::unique_ptr<EmpresaDeRenglones> g_empresa;

int g_corrida = 0;

QString numeroDe(int i)
{
    return QString::number(i + 1).rightJustified(8, QLatin1Char('0'));
}

void Renglones(benchmark::State &state)
{
    if (!EmpresaDelCaso(state, g_empresa))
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
}

// The same two rows by hand on the program's second connection, one commit each line.
void Piso(benchmark::State &state)
{
    if (!EmpresaDelCaso(state, g_empresa))
        return;
    QSqlDatabase db = ConexionGestionData->ConexionActiva();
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
}

// One timed run per repetition and engine, the medians of three reported: a run is ten
// thousand durable commits.
void TresVecesPorMotor(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"motor"})->Arg(0)->Arg(1);
    b->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();
    b->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK(Renglones)->Apply(TresVecesPorMotor);
BENCHMARK(Piso)->Apply(TresVecesPorMotor);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TablasComunes::Registro();
    TablasRegistros::Registro();
    TablasSeguridad::Registro();
    DatosGenerales.DecimalImporte = 2;
    PerfilUsuario = QStringLiteral("ANA     9");
    if (!CasosFiltrados(argc, argv))
        return CorroUnProcesoPorFiltro({QStringLiteral("/motor:0/"), QStringLiteral("/motor:1/")});
    // The disk's speed changes with the machine's other work: the repetitions of both sides are
    // interleaved, and the medians compared.
    InicioIntercalado(argc, argv);
    InformeDeMedianas informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    const double renglones = informe.tiempos["Renglones"];
    const double piso = informe.tiempos["Piso"];
    if (renglones > 0 && piso > 0)
        std::printf("Renglones por segundo: la grabacion %.0f, piso %.0f; la grabacion tarda %.2f "
                    "veces el piso\n",
                    kRenglones / (renglones / 1000), kRenglones / (piso / 1000), renglones / piso);
    g_empresa.reset();
    benchmark::Shutdown();
    return 0;
}
