// What the value lifecycle costs over plain Qt SQL: 10 000 value lines of one movement written
// with their values, ten lines per durable commit, then the movement deleted with its values
// undone; the same rows written and deleted by prepared QSqlQuery statements in the same run.

#include "ClsMovfdosc.h"
#include "ClsMovfdosi.h"
#include "Conexiones.h"
#include "Esquema.h"
#include "RutinasBaseDatos.h"
#include "TablasRegistros.h"
#include "Transaccion.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "InformeDeMedianas.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// The batch loops run from i to i + kPorCommit without testing kLineas again, so kLineas has to
// stay a multiple of kPorCommit. 10000 / 10 gives 1000 commits per cycle.
constexpr int kLineas = 10000;
constexpr int kPorCommit = 10;
const QDate kFecha(2026, 11, 2);

QString rng(int i)
{
    return QStringLiteral("%1").arg(i % 10000, 4, 10, QLatin1Char('0'));
}
// Not wrapped, so each line has a value number of its own: 42 gives "00000042".
QString numeroValor(int i)
{
    return QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'));
}
// The movement number of line i: a line number has four digits.
QString movimiento(int i)
{
    return QStringLiteral("%1").arg(1 + i / 10000, 8, 10, QLatin1Char('0'));
}

// Second connection to the same database file as ConexionGestion, opened and released in main;
// only CicloQSqlQuery runs statements on it.
QSqlDatabase g_plano;

// One iteration writes every line and then deletes the movement, so the tables end as they began
// and the next repetition can use the same keys again.
void CicloClsMovfdosi(benchmark::State &state)
{
    clsConexion &cn = *ConexionGestion;
    for (auto _ : state) {
        for (int i = 0; i < kLineas; i += kPorCommit) {
            Transaccion t(cn);
            for (int k = i; k < i + kPorCommit; ++k) {
                // A new object for each line, so its construction and setters are part of the
                // measured cost.
                ClsMovfdosi l;
                l.setConexionActiva(cn);
                l.setFecha(kFecha);
                l.setCODIGO(QStringLiteral("RC"));
                l.setCASA(QStringLiteral("0001"));
                l.setNUMERO(movimiento(k));
                l.setLetra(QStringLiteral("X"));
                l.setRNG(rng(k));
                l.setCuenta(QStringLiteral("VAL"));
                l.setDH(QStringLiteral("D"));
                l.setIMPLOCAL(100 + k);
                l.setIMPSLOCAL(100 + k);
                l.setCodComp(QStringLiteral("CH"));
                l.setNROCOMP(numeroValor(k));
                l.setCOPASOC(QStringLiteral("C"));
                l.setCTAASOC(QStringLiteral("0000001"));
                l.setORIGDEST(QStringLiteral("CLIENTE UNO"));
                l.setTALON(QStringLiteral("000000004567"));
                l.setBANCO(QStringLiteral("011"));
                // ActualizarValores runs only once Grabar has answered true. SkipWithError marks
                // the run as failed but does not leave the function, so the rest of this iteration
                // still executes.
                if (!l.Grabar(QStringLiteral("I")) ||
                    !l.ActualizarValores(QStringLiteral("A"), QStringLiteral("C"),
                                         QStringLiteral("E"), QStringLiteral("C"),
                                         QStringLiteral("L")))
                    state.SkipWithError("no se grabó un renglón");
            }
            t.commit();
        }
        // The deletion has a single commit for the whole movement, against the thousand of the
        // writing.
        Transaccion t(cn);
        ClsMovfdosc c;
        c.setConexionActiva(cn);
        // The step is the number of lines a movement holds, as in movimiento(). With 10000 lines
        // the loop runs once, for "00000001".
        for (int m = 0; m < kLineas; m += 10000)
            if (!c.Borrar(kFecha, QStringLiteral("RC"), QStringLiteral("0001"), movimiento(m),
                          QStringLiteral("X"), false))
                state.SkipWithError("no se borró el movimiento");
        t.commit();
    }
    // A line counts as one item although its time covers both writing and deleting it.
    state.SetItemsProcessed(state.iterations() * kLineas);
}

// The same rows by statements prepared once, every column bound.
void CicloQSqlQuery(benchmark::State &state)
{
    // Builds an INSERT that names every column of the table's schema and returns the names beside
    // the query. Placeholder c belongs to name c, and the binding loops below rely on that order.
    const auto preparo = [](const QString &tabla) {
        QStringList nombres;
        for (const Esquema::Columna &c : Esquema::Busco(tabla)->columnas)
            nombres << c.nombre;
        auto q = std::make_unique<QSqlQuery>(g_plano);
        q->prepare(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") +
                   nombres.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                   QStringList(nombres.size(), QStringLiteral("?")).join(QLatin1Char(',')) +
                   QLatin1Char(')'));
        return std::make_pair(std::move(q), nombres);
    };
    // All the statements are prepared before the state loop starts, so preparing them is not
    // timed.
    auto [linea, columnasLinea] = preparo(QStringLiteral("MOVFDOSI"));
    auto [valor, columnasValor] = preparo(QStringLiteral("VALOR"));
    // Reads back what each deletion needs: the first three columns identify the value, and RNG the
    // line within the movement.
    QSqlQuery lineas(g_plano);
    lineas.prepare(QStringLiteral("SELECT CODCOMP, SUCCOMP, NROCOMP, RNG FROM MOVFDOSI WHERE "
                                  "FECHA = ? AND CODIGO = ? AND CASA = ? AND NUMERO = ? AND "
                                  "LETRA = ?"));
    // The fixed CDE = 'C' matches the CDE that the insert below gives each value.
    QSqlQuery borroValor(g_plano);
    borroValor.prepare(QStringLiteral("DELETE FROM VALOR WHERE CODVALOR = ? AND SUCVALOR = ? AND "
                                      "NROVALOR = ? AND CDE = 'C'"));
    QSqlQuery borroLinea(g_plano);
    borroLinea.prepare(QStringLiteral("DELETE FROM MOVFDOSI WHERE FECHA = ? AND CODIGO = ? AND "
                                      "CASA = ? AND NUMERO = ? AND LETRA = ? AND RNG = ?"));
    const QString fecha = kFecha.toString(Qt::ISODate);
    for (auto _ : state) {
        for (int i = 0; i < kLineas; i += kPorCommit) {
            g_plano.transaction();
            for (int k = i; k < i + kPorCommit; ++k) {
                // Taken anew for each line, so reading and formatting the clock is part of this
                // side's cost too.
                const QString ahora =
                    QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                // Columns that both tables receive with the same content. The copies l and v then
                // add their own without changing this one.
                const QHash<QString, QVariant> comunes{
                    {QStringLiteral("FECHA"), fecha},
                    {QStringLiteral("CODIGO"), QStringLiteral("RC")},
                    {QStringLiteral("CASA"), QStringLiteral("0001")},
                    {QStringLiteral("NUMERO"), movimiento(k)},
                    {QStringLiteral("LETRA"), QStringLiteral("X")},
                    {QStringLiteral("RNG"), rng(k)},
                    {QStringLiteral("IMPLOCAL"), 100.0 + k},
                    {QStringLiteral("TALON"), QStringLiteral("000000004567")},
                    {QStringLiteral("BANCO"), QStringLiteral("011")},
                    {QStringLiteral("FECALTA"), ahora},
                    {QStringLiteral("USUARIO"), QStringLiteral("SUPER")}};
                QHash<QString, QVariant> l = comunes;
                l.insert({{QStringLiteral("CUENTA"), QStringLiteral("VAL")},
                          {QStringLiteral("DH"), QStringLiteral("D")},
                          {QStringLiteral("IMPSLOCAL"), 100.0 + k},
                          {QStringLiteral("CODCOMP"), QStringLiteral("CH")},
                          {QStringLiteral("NROCOMP"), numeroValor(k)},
                          {QStringLiteral("COPASOC"), QStringLiteral("C")},
                          {QStringLiteral("CTAASOC"), QStringLiteral("0000001")},
                          {QStringLiteral("ORIGDEST"), QStringLiteral("CLIENTE UNO")}});
                QHash<QString, QVariant> v = comunes;
                v.insert({{QStringLiteral("CODVALOR"), QStringLiteral("CH")},
                          {QStringLiteral("SUCVALOR"), QStringLiteral("0001")},
                          {QStringLiteral("NROVALOR"), numeroValor(k)},
                          {QStringLiteral("COPORIGEN"), QStringLiteral("C")},
                          {QStringLiteral("CTAORIGEN"), QStringLiteral("0000001")},
                          {QStringLiteral("ORIGEN"), QStringLiteral("CLIENTE UNO")},
                          {QStringLiteral("CDE"), QStringLiteral("C")},
                          {QStringLiteral("CDT"), QStringLiteral("C")},
                          {QStringLiteral("MONEDA"), QStringLiteral("L")}});
                // A column missing from the hash yields an invalid QVariant, which Qt binds as
                // NULL. Binding every position also replaces whatever the previous line left
                // there.
                for (int c = 0; c < columnasLinea.size(); ++c)
                    linea->bindValue(c, l.value(columnasLinea[c]));
                for (int c = 0; c < columnasValor.size(); ++c)
                    valor->bindValue(c, v.value(columnasValor[c]));
                if (!linea->exec() || !valor->exec())
                    state.SkipWithError("no se grabó un renglón");
            }
            g_plano.commit();
        }
        g_plano.transaction();
        for (int m = 0; m < kLineas; m += 10000) {
            const QVariantList clave{fecha, QStringLiteral("RC"), QStringLiteral("0001"),
                                     movimiento(m), QStringLiteral("X")};
            for (int c = 0; c < clave.size(); ++c)
                lineas.bindValue(c, clave[c]);
            lineas.exec();
            // The rows are copied out before any is deleted, so the SELECT has been read to its
            // end when its own table starts to change.
            std::vector<QVariantList> leidas;
            while (lineas.next())
                leidas.push_back(
                    {lineas.value(0), lineas.value(1), lineas.value(2), lineas.value(3)});
            for (const QVariantList &r : leidas) {
                borroValor.bindValue(0, r[0]);
                // The insert gives SUCCOMP no content, so it comes back NULL and its text is
                // empty. The value was stored with SUCVALOR "0001", and without this substitution
                // the DELETE would match no row.
                borroValor.bindValue(1, r[1].toString().isEmpty() ? QStringLiteral("0001") : r[1]);
                borroValor.bindValue(2, r[2]);
                for (int c = 0; c < clave.size(); ++c)
                    borroLinea.bindValue(c, clave[c]);
                // Positions 0 to 4 hold the movement's key; RNG is the sixth placeholder and
                // narrows the deletion to one line.
                borroLinea.bindValue(5, r[3]);
                if (!borroValor.exec() || !borroLinea.exec())
                    state.SkipWithError("no se borró un renglón");
            }
        }
        g_plano.commit();
    }
    state.SetItemsProcessed(state.iterations() * kLineas);
}

// Each repetition is one full cycle of writing and deleting. Five are run, and only their
// aggregates are reported.
void Ciclo(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK(CicloClsMovfdosi)->Apply(Ciclo);
BENCHMARK(CicloQSqlQuery)->Apply(Ciclo);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    InicioIntercalado(argc, argv);

    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath(QStringLiteral("valores.db"));
    // Leaves an empty file in place before the connection opens it; SQLite takes a file of zero
    // length as an empty database.
    QFile(archivo).open(QIODevice::WriteOnly);
    TablasRegistros::Registro();
    // Has to come before ConexionGestion is dereferenced on the next line.
    ConstantesInicio::CreoConexiones();
    clsConexion &cn = *ConexionGestion;
    cn.TipoDeBase = QStringLiteral("SQLITE");
    cn.DataSource = archivo;
    cn.DeleteFrom = QStringLiteral("DELETE FROM");
    cn.DirectorioEmpresa = carpeta.path() + QLatin1Char('/');
    // The tables must exist before CicloQSqlQuery prepares its statements against them.
    if (!cn.OpenDB() || !Esquema::CreoTablasFaltantes(cn))
        return 1;
    RutinasBaseDatos::Base().BASE = QStringLiteral("SQLITE");
    RutinasBaseDatos::Base().TRANSACCIONES = true;
    // The account that every line names in CUENTA.
    cn.Execute(QStringLiteral("INSERT INTO PLANCTAS (NROCUENTA,TIPOCUENTA,CODMONEDA) VALUES "
                              "('VAL','V','L')"));
    // The key ends in CH, the CODCOMP of the lines. The fifteen blanks put the two letters C at
    // the 16th and 18th characters of FUNCION.
    cn.Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI341CH','") +
               QString(15, QLatin1Char(' ')) + QStringLiteral("C C')"));
    g_plano = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plano"));
    g_plano.setDatabaseName(archivo);
    g_plano.open();
    // Two connections share the file: one that finds it locked waits up to five seconds instead of
    // failing at once.
    QSqlQuery(g_plano).exec(QStringLiteral("PRAGMA busy_timeout=5000"));

    InformeDeMedianas informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    const double propio = informe.tiempos["CicloClsMovfdosi"];
    const double plano = informe.tiempos["CicloQSqlQuery"];
    // Times are in milliseconds, hence the 1000: a cycle of 500 ms gives 20000 lines per second.
    // The ratio is of times, so 2.00 means the class took twice as long. Without both times
    // nothing is printed, which also avoids dividing by zero.
    if (propio > 0 && plano > 0)
        std::printf("\nClsMovfdosi %.0f renglones/s, QSqlQuery %.0f renglones/s, razón %.2f\n",
                    kLineas * 1000.0 / propio, kLineas * 1000.0 / plano, propio / plano);
    g_plano.close();
    // removeDatabase expects no handle to the connection to remain, so the global one is replaced
    // by an empty one first.
    g_plano = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("plano"));
    // Closed before main returns, when the destructor of carpeta deletes the folder holding the
    // database.
    ConstantesInicio::CierroConexiones();
    benchmark::Shutdown();
    return 0;
}
