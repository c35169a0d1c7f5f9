// What the connection object costs over plain Qt SQL: the same 10 000 single-row inserts and
// 10 000 keyed reads through clsConexion and through QSqlQuery on one SQLite file.

#include "Recordset.h"
#include "clsConexion.h"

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

constexpr int kFilas = 10000;

struct Base
{
    QTemporaryDir carpeta;
    QString archivo = carpeta.filePath(QStringLiteral("bench.db"));
    clsConexion cn;
    QSqlDatabase qt;

    Base()
    {
        QFile(archivo).open(QIODevice::WriteOnly);
        cn.TipoDeBase = QStringLiteral("SQLITE");
        cn.DataSource = archivo;
        cn.DirectorioEmpresa = carpeta.path() + QLatin1Char('/');
        cn.OpenDB();
        cn.Execute(QStringLiteral("CREATE TABLE CLIENTES (NUMERO VARCHAR(10) PRIMARY KEY, "
                                  "RAZONSOC VARCHAR(60), SALDO NUMERIC(15,2))"));
        qt = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plano"));
        qt.setDatabaseName(archivo);
        qt.open();
        QSqlQuery(qt).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    }
    ~Base()
    {
        qt.close();
        qt = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("plano"));
    }
    void vacio() { cn.Execute(QStringLiteral("DELETE FROM CLIENTES")); }
};

Base *g_base = nullptr;

QString numero(int i)
{
    return QStringLiteral("C%1").arg(i, 6, 10, QLatin1Char('0'));
}

QString insercion(const clsConexion &cn, int i)
{
    return QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,SALDO) VALUES (") +
           cn.Comillas(numero(i)) + QStringLiteral(",") +
           cn.Comillas(QStringLiteral("Cliente ") + QString::number(i)) + QStringLiteral(",") +
           QString::number(i * 1.5) + QStringLiteral(")");
}

QString lectura(const clsConexion &cn, int i)
{
    return QStringLiteral("SELECT NUMERO, RAZONSOC, SALDO FROM CLIENTES WHERE NUMERO=") +
           cn.Comillas(numero(i));
}

void InsercionesConexion(benchmark::State &state)
{
    clsConexion &cn = g_base->cn;
    for (auto _ : state) {
        state.PauseTiming();
        g_base->vacio();
        state.ResumeTiming();
        cn.Transaction(0);
        for (int i = 0; i < kFilas; ++i)
            cn.Execute(insercion(cn, i));
        cn.Transaction(1);
    }
    state.SetItemsProcessed(state.iterations() * kFilas);
}

void InsercionesQSqlQuery(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        g_base->vacio();
        state.ResumeTiming();
        QSqlQuery q(g_base->qt);
        q.exec(QStringLiteral("BEGIN IMMEDIATE"));
        for (int i = 0; i < kFilas; ++i)
            q.exec(insercion(g_base->cn, i));
        q.exec(QStringLiteral("COMMIT"));
    }
    state.SetItemsProcessed(state.iterations() * kFilas);
}

void LecturasConexion(benchmark::State &state)
{
    clsConexion &cn = g_base->cn;
    double suma = 0;
    for (auto _ : state) {
        for (int i = 0; i < kFilas; ++i) {
            Recordset rst;
            if (cn.OpenRecordset(lectura(cn, i), rst, 3, 2))
                suma += rst.Fields(QStringLiteral("SALDO")).toDouble();
        }
    }
    benchmark::DoNotOptimize(suma);
    state.SetItemsProcessed(state.iterations() * kFilas);
}

void LecturasQSqlQuery(benchmark::State &state)
{
    double suma = 0;
    for (auto _ : state) {
        for (int i = 0; i < kFilas; ++i) {
            QSqlQuery q(g_base->qt);
            q.setForwardOnly(true);
            if (q.exec(lectura(g_base->cn, i)) && q.next())
                suma += q.value(QStringLiteral("SALDO")).toDouble();
        }
    }
    benchmark::DoNotOptimize(suma);
    state.SetItemsProcessed(state.iterations() * kFilas);
}

} // namespace

BENCHMARK(InsercionesConexion)->Apply(Comparacion);
BENCHMARK(InsercionesQSqlQuery)->Apply(Comparacion);
BENCHMARK(LecturasConexion)->Apply(Comparacion);
BENCHMARK(LecturasQSqlQuery)->Apply(Comparacion);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    InicioIntercalado(argc, argv);
    Base base;
    g_base = &base;
    InformeDeMedianas informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    for (const char *operacion : {"Inserciones", "Lecturas"}) {
        const std::string propio = std::string(operacion) + "Conexion";
        const std::string plano = std::string(operacion) + "QSqlQuery";
        if (!informe.tiempos.count(propio) || !informe.tiempos.count(plano))
            continue;
        const double tPropio = informe.tiempos[propio];
        const double tPlano = informe.tiempos[plano];
        std::printf("\n%s: clsConexion %.0f/s, QSqlQuery %.0f/s, costo de la capa %+.1f%%\n",
                    operacion, kFilas * 1000.0 / tPropio, kFilas * 1000.0 / tPlano,
                    (tPropio / tPlano - 1.0) * 100.0);
    }
    benchmark::Shutdown();
    return 0;
}
