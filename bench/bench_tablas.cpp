// What reading the coded table through its row reader costs over plain Qt SQL: the same
// 10 000 keyed reads of FUNCION through LeoFuncionTablas and through QSqlQuery.

#include "Conexiones.h"
#include "Esquema.h"
#include "RutinasBaseDatos.h"
#include "TablasFilas.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "InformeDeMedianas.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Each iteration goes 20 times round the 500 keys.
constexpr int kLecturas = 10000;
constexpr int kFilas = 500;

// Wraps the index and pads it to three digits: 507 gives SI121007. The load in main uses it as
// well, so each key read has its row.
QString clave(int i)
{
    return QStringLiteral("SI121%1").arg(i % kFilas, 3, 10, QLatin1Char('0'));
}

// A second connection to the same file, so the plain reads share nothing with the program's own
// connection.
QSqlDatabase g_plano;

void LecturasLeoFuncionTablas(benchmark::State &state)
{
    qsizetype largo = 0;
    for (auto _ : state)
        for (int i = 0; i < kLecturas; ++i)
            largo += RutinasPemrin::LeoFuncionTablas(clave(i)).size();
    benchmark::DoNotOptimize(largo);
    state.SetItemsProcessed(state.iterations() * kLecturas);
}

void LecturasQSqlQuery(benchmark::State &state)
{
    qsizetype largo = 0;
    for (auto _ : state)
        for (int i = 0; i < kLecturas; ++i) {
            // A new query with its text built anew per read: parsing the statement is part of the
            // plain cost.
            QSqlQuery q(g_plano);
            q.setForwardOnly(true);
            // The value is padded with 100 spaces and cut at 100, so a row found adds exactly 100
            // whatever its text: "COMPROBANTE 7" has 13 characters, grows to 113 and is cut. A
            // failed read adds nothing.
            if (q.exec(QStringLiteral("SELECT TABLAS.FUNCION FROM TABLAS WHERE CLAVE = '") +
                       clave(i) + QLatin1Char('\'')) &&
                q.next())
                largo += QString(q.value(0).toString() + QString(100, QLatin1Char(' ')))
                             .left(100)
                             .size();
        }
    benchmark::DoNotOptimize(largo);
    state.SetItemsProcessed(state.iterations() * kLecturas);
}

} // namespace

BENCHMARK(LecturasLeoFuncionTablas)->Apply(Comparacion);
BENCHMARK(LecturasQSqlQuery)->Apply(Comparacion);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    InicioIntercalado(argc, argv);

    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath(QStringLiteral("tablas.db"));
    // Creates an empty file, which SQLite takes as a new database; the temporary QFile closes it
    // at the end of the statement.
    QFile(archivo).open(QIODevice::WriteOnly);
    ConstantesInicio::CreoConexiones();
    clsConexion &cn = *ConexionGestion;
    cn.TipoDeBase = QStringLiteral("SQLITE");
    cn.DataSource = archivo;
    cn.DirectorioEmpresa = carpeta.path() + QLatin1Char('/');
    if (!cn.OpenDB() || !Esquema::CreoTablasFaltantes(cn))
        return 1;
    RutinasBaseDatos::Base().BASE = QStringLiteral("SQLITE");
    // The rows are loaded as one unit and finished before the plain connection opens, since that
    // one can see only committed rows.
    cn.Transaction(0);
    for (int i = 0; i < kFilas; ++i)
        cn.Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('") + clave(i) +
                   QStringLiteral("','COMPROBANTE ") + QString::number(i) + QStringLiteral("')"));
    cn.Transaction(1);
    g_plano = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plano"));
    g_plano.setDatabaseName(archivo);
    g_plano.open();

    InformeDeMedianas informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    // The names must match the functions registered above. The check that both are positive keeps
    // a missing measurement out of the divisions.
    const double propio = informe.tiempos["LecturasLeoFuncionTablas"];
    const double plano = informe.tiempos["LecturasQSqlQuery"];
    // Times are in milliseconds per iteration: 50 ms for 10,000 reads prints 200000/s. A ratio
    // above 1 means the program's reader is the slower one.
    if (propio > 0 && plano > 0)
        std::printf("\nLeoFuncionTablas %.0f/s, QSqlQuery %.0f/s, razón %.2f\n",
                    kLecturas * 1000.0 / propio, kLecturas * 1000.0 / plano, propio / plano);
    g_plano.close();
    // Qt warns that a connection is still in use if a QSqlDatabase refers to it when it is
    // removed, so the global is emptied first.
    g_plano = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("plano"));
    ConstantesInicio::CierroConexiones();
    benchmark::Shutdown();
    return 0;
}
