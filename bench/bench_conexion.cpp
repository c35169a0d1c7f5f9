// What the connection object costs over plain Qt SQL: the same 10 000 single-row inserts and
// 10 000 keyed reads through clsConexion and through QSqlQuery on one SQLite file (the reads
// find every row, whichever repetition runs first); and, when
// TMOX_TEST_PG names a server, 2 000 inserts in one transaction on PostgreSQL, where each of
// the connection's statements keeps the transaction usable after a failure, as plain
// statements and as statements with bound values; and 2 000 keyed forward-only reads outside a
// transaction there, bound or as text, beside the same reads as plain Qt SQL streams them: read
// as any read, and asked to be walked once, when each is a cursor of the server (declared, its
// one block fetched, closed with the next statement). That costs a short read a round trip more
// with its key bound (+140 % against +2 %, measured side by side) and a fifth more as text, which
// is why only the walks that ask for it get a cursor.

#include "BaseDePrueba.h"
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
#include <memory>
#include <string>
#include <utility>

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

constexpr int kEnTransaccion = 2000;

// A schema of its own on the server, reached by the connection object and by a plain Qt
// connection of the same kind.
struct Servidor
{
    BaseDePrueba base{MotorDePrueba::Postgres};
    clsConexion cn;
    clsConexion otra; // whose database plain Qt uses
    bool lista = false;

    Servidor()
    {
        if (!base.lista())
            return;
        for (clsConexion *c : {&cn, &otra}) {
            base.configuro(*c);
            c->MostrarErrores = false;
        }
        lista = cn.OpenDB() && otra.OpenDB() &&
                cn.Execute(QStringLiteral("CREATE TABLE CLIENTES (NUMERO VARCHAR(10) PRIMARY KEY, "
                                          "RAZONSOC VARCHAR(60), SALDO NUMERIC(15,2))"));
    }
    void vacio() { cn.Execute(QStringLiteral("DELETE FROM CLIENTES")); }
};

Servidor *g_servidor = nullptr;

bool sinServidor(benchmark::State &state)
{
    if (g_servidor && g_servidor->lista)
        return false;
    state.SkipWithError("TMOX_TEST_PG no nombra un servidor PostgreSQL disponible");
    return true;
}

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

// Empties the table, then times the inserts of one transaction of the connection.
template <typename Vacio, typename Inserto>
void enUnaTransaccion(benchmark::State &state, clsConexion &cn, int filas, Vacio vacio,
                      Inserto inserto)
{
    for (auto _ : state) {
        state.PauseTiming();
        vacio();
        state.ResumeTiming();
        cn.Transaction(0);
        for (int i = 0; i < filas; ++i)
            inserto(i);
        cn.Transaction(1);
    }
    state.SetItemsProcessed(state.iterations() * filas);
}

void InsercionesConexion(benchmark::State &state)
{
    clsConexion &cn = g_base->cn;
    enUnaTransaccion(
        state, cn, kFilas, [] { g_base->vacio(); }, [&](int i) { cn.Execute(insercion(cn, i)); });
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

int filasLeibles()
{
    QSqlQuery q(g_base->qt);
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM CLIENTES")) && q.next() ? q.value(0).toInt()
                                                                               : -1;
}

// Before a repetition of reads, untimed: the table holds the rows the inserts write, as the
// repetitions run in any order. A fill that did not leave them skips the run: reading an empty
// table would measure nothing.
bool sinFilasParaLeer(benchmark::State &state)
{
    if (filasLeibles() == kFilas)
        return false;
    g_base->vacio();
    QSqlQuery q(g_base->qt);
    q.exec(QStringLiteral("BEGIN IMMEDIATE"));
    for (int i = 0; i < kFilas; ++i)
        q.exec(insercion(g_base->cn, i));
    q.exec(QStringLiteral("COMMIT"));
    if (filasLeibles() == kFilas)
        return false;
    state.SkipWithError("la tabla no quedó con las filas a leer");
    return true;
}

void LecturasConexion(benchmark::State &state)
{
    if (sinFilasParaLeer(state))
        return;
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
    if (sinFilasParaLeer(state))
        return;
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

void TransaccionConexion(benchmark::State &state)
{
    if (sinServidor(state))
        return;
    clsConexion &cn = g_servidor->cn;
    enUnaTransaccion(
        state, cn, kEnTransaccion, [] { g_servidor->vacio(); },
        [&](int i) { cn.Execute(insercion(cn, i)); });
}

void TransaccionConexionEnlazada(benchmark::State &state)
{
    if (sinServidor(state))
        return;
    clsConexion &cn = g_servidor->cn;
    const QString sql =
        QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,SALDO) VALUES (?,?,?)");
    enUnaTransaccion(
        state, cn, kEnTransaccion, [] { g_servidor->vacio(); },
        [&](int i) {
            cn.Execute(sql, {numero(i), QString(QStringLiteral("Cliente ") + QString::number(i)),
                             i * 1.5});
        });
}

// The server's table holds the rows the reads find, whichever case ran before.
bool sinFilasEnElServidor(benchmark::State &state)
{
    clsConexion &cn = g_servidor->cn;
    if (CuentaDe(cn, QStringLiteral("SELECT COUNT(*) FROM CLIENTES")) == kEnTransaccion)
        return false;
    g_servidor->vacio();
    cn.Transaction(0);
    for (int i = 0; i < kEnTransaccion; ++i)
        cn.Execute(insercion(cn, i));
    cn.Transaction(1);
    if (CuentaDe(cn, QStringLiteral("SELECT COUNT(*) FROM CLIENTES")) == kEnTransaccion)
        return false;
    state.SkipWithError("la tabla del servidor no quedó con las filas a leer");
    return true;
}

const QString kLecturaEnlazada =
    QStringLiteral("SELECT NUMERO, RAZONSOC, SALDO FROM CLIENTES WHERE NUMERO=?");

// Keyed forward-only reads through the connection, with the key bound or written in the text;
// asked to be walked once, each is a cursor of the server.
void lecturasAdelanteConexion(benchmark::State &state, bool enlazada, bool unSoloRecorrido)
{
    if (sinServidor(state) || sinFilasEnElServidor(state))
        return;
    clsConexion &cn = g_servidor->cn;
    double suma = 0;
    for (auto _ : state)
        for (int i = 0; i < kEnTransaccion; ++i) {
            Recordset rst;
            if (unSoloRecorrido)
                rst.UnSoloRecorrido();
            if (enlazada ? cn.OpenRecordset(kLecturaEnlazada, {numero(i)}, rst, 0, 2)
                         : cn.OpenRecordset(lectura(cn, i), rst, 0, 2))
                suma += rst.Fields(QStringLiteral("SALDO")).toDouble();
        }
    benchmark::DoNotOptimize(suma);
    state.SetItemsProcessed(state.iterations() * kEnTransaccion);
}

// The same reads as plain Qt SQL streams them: the statement prepared once, or each text run.
void lecturasAdelanteQSqlQuery(benchmark::State &state, bool enlazada)
{
    if (sinServidor(state) || sinFilasEnElServidor(state))
        return;
    QSqlDatabase db = g_servidor->otra.ConexionActiva();
    double suma = 0;
    for (auto _ : state) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (enlazada)
            q.prepare(kLecturaEnlazada);
        for (int i = 0; i < kEnTransaccion; ++i) {
            if (enlazada)
                q.bindValue(0, numero(i));
            if ((enlazada ? q.exec() : q.exec(lectura(g_servidor->cn, i))) && q.next())
                suma += q.value(QStringLiteral("SALDO")).toDouble();
            q.finish();
        }
    }
    benchmark::DoNotOptimize(suma);
    state.SetItemsProcessed(state.iterations() * kEnTransaccion);
}

void LecturasAdelanteConexion(benchmark::State &state)
{
    lecturasAdelanteConexion(state, true, false);
}
void LecturasAdelanteTextoConexion(benchmark::State &state)
{
    lecturasAdelanteConexion(state, false, false);
}
void LecturasUnaVezConexion(benchmark::State &state)
{
    lecturasAdelanteConexion(state, true, true);
}
void LecturasUnaVezTextoConexion(benchmark::State &state)
{
    lecturasAdelanteConexion(state, false, true);
}
void LecturasAdelanteQSqlQuery(benchmark::State &state)
{
    lecturasAdelanteQSqlQuery(state, true);
}
void LecturasAdelanteTextoQSqlQuery(benchmark::State &state)
{
    lecturasAdelanteQSqlQuery(state, false);
}

void TransaccionQSqlQuery(benchmark::State &state)
{
    if (sinServidor(state))
        return;
    QSqlDatabase db = g_servidor->otra.ConexionActiva();
    for (auto _ : state) {
        state.PauseTiming();
        g_servidor->vacio();
        state.ResumeTiming();
        QSqlQuery q(db);
        db.transaction();
        for (int i = 0; i < kEnTransaccion; ++i)
            q.exec(insercion(g_servidor->cn, i));
        db.commit();
    }
    state.SetItemsProcessed(state.iterations() * kEnTransaccion);
}

} // namespace

BENCHMARK(InsercionesConexion)->Apply(Comparacion);
BENCHMARK(InsercionesQSqlQuery)->Apply(Comparacion);
BENCHMARK(LecturasConexion)->Apply(Comparacion);
BENCHMARK(LecturasQSqlQuery)->Apply(Comparacion);
BENCHMARK(TransaccionConexion)->Apply(Comparacion);
BENCHMARK(TransaccionConexionEnlazada)->Apply(Comparacion);
BENCHMARK(TransaccionQSqlQuery)->Apply(Comparacion);
BENCHMARK(LecturasAdelanteConexion)->Apply(Comparacion);
BENCHMARK(LecturasAdelanteQSqlQuery)->Apply(Comparacion);
BENCHMARK(LecturasAdelanteTextoConexion)->Apply(Comparacion);
BENCHMARK(LecturasUnaVezConexion)->Apply(Comparacion);
BENCHMARK(LecturasUnaVezTextoConexion)->Apply(Comparacion);
BENCHMARK(LecturasAdelanteTextoQSqlQuery)->Apply(Comparacion);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    InicioIntercalado(argc, argv);
    Base base;
    g_base = &base;
    std::unique_ptr<Servidor> servidor;
    if (!qEnvironmentVariableIsEmpty("TMOX_TEST_PG"))
        servidor = std::make_unique<Servidor>();
    g_servidor = servidor.get();
    InformeDeMedianas informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    // A read walked once is a server cursor: beside the same plain reads as one not asked so.
    const std::pair<const char *, const char *> comparadas[] = {
        {"Inserciones", "Inserciones"},
        {"Lecturas", "Lecturas"},
        {"LecturasAdelante", "LecturasAdelante"},
        {"LecturasAdelanteTexto", "LecturasAdelanteTexto"},
        {"LecturasUnaVez", "LecturasAdelante"},
        {"LecturasUnaVezTexto", "LecturasAdelanteTexto"}};
    for (const auto &[operacion, comparada] : comparadas) {
        const std::string propio = std::string(operacion) + "Conexion";
        const std::string plano = std::string(comparada) + "QSqlQuery";
        if (!informe.tiempos.count(propio) || !informe.tiempos.count(plano))
            continue;
        const double tPropio = informe.tiempos[propio];
        const double tPlano = informe.tiempos[plano];
        const int cuantas =
            std::string(propio) != "LecturasConexion" && std::string(operacion) != "Inserciones"
                ? kEnTransaccion
                : kFilas;
        std::printf("\n%s: clsConexion %.0f/s, QSqlQuery %.0f/s, costo de la capa %+.1f%%\n",
                    operacion, cuantas * 1000.0 / tPropio, cuantas * 1000.0 / tPlano,
                    (tPropio / tPlano - 1.0) * 100.0);
    }
    for (const char *forma : {"TransaccionConexion", "TransaccionConexionEnlazada"}) {
        if (!informe.tiempos.count(forma) || !informe.tiempos.count("TransaccionQSqlQuery"))
            continue;
        const double tPropio = informe.tiempos[forma];
        const double tPlano = informe.tiempos["TransaccionQSqlQuery"];
        std::printf("\nPostgreSQL, %d inserciones en una transaccion (%s): clsConexion %.0f/s, "
                    "QSqlQuery %.0f/s, la capa cuesta %.2f veces lo plano\n",
                    kEnTransaccion,
                    std::string(forma) == "TransaccionConexion" ? "sentencias de texto"
                                                                : "valores enlazados",
                    kEnTransaccion * 1000.0 / tPropio, kEnTransaccion * 1000.0 / tPlano,
                    tPropio / tPlano);
    }
    benchmark::Shutdown();
    return 0;
}
