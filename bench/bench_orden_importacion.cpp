// New import orders of 500 items saved as the entry window saves them, on SQLite and (when
// TMOX_TEST_PG names a server) on PostgreSQL: the header, one container, the 500 items with
// their sizes, the 40 concepts and the audit row in one durable commit. Beside it, in the same
// run, the same rows (every column of each table) by prepared QSqlQuery statements with the
// same commit; orders per second of each and their ratio are printed, from the medians of nine
// runs. Each engine runs in a process of its own.

#include "Auditoria.h"
#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "InformeDeMedianas.h"
#include "ProcesoPorCaso.h"
#include "SesionOrdenImportacion.h"
#include "TablasSeguridad.h"
#include "VentanasCompras.h"
#include "VentanasConfiguracion.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Both benchmarks save this many orders in each iteration. The ratio printed at the end divides
// one time by the other, so the two counts must stay equal.
constexpr int kOrdenes = 10;

struct EmpresaImportaciones : EmpresaConPiso
{
    // Prepares both paths: piso is the baseline's connection and ConexionGestion the program's.
    // Article A1 is the one that the items of either side refer to, so without it lista stays
    // false.
    explicit EmpresaImportaciones(MotorDePrueba motor) : EmpresaConPiso(motor)
    {
        if (!abierta)
            return;
        lista = piso.OpenDB() && ConexionGestion->Execute(QStringLiteral(
                                     "INSERT INTO ARTICULO (NUMERO,DESCRIP,EQUIVALENC,FABRICANTE) "
                                     "VALUES ('A1','Remera','EQ','FAB')"));
        if (!lista)
            error = ConexionGestion->ErrDescription() + piso.ErrDescription();
    }
};

std::unique_ptr<EmpresaImportaciones> g_empresa;
// Shared by both benchmarks and raised before each use, so an order number does not repeat within
// the process, although nothing here deletes the orders of earlier iterations.
int g_numero = 0;

// Builds one order in memory without saving it. The caller owns the pointer; Ordenes hands it
// straight to a unique_ptr. PisoOrdenes writes these same values by column name, so a change here
// has to be made there too.
OrdenesImportacion::SesionOrdenImportacion *orden(int numero)
{
    auto *s = new OrdenesImportacion::SesionOrdenImportacion;
    s->cabeza.setORDENIMP(QString::number(numero).rightJustified(8, u'0'));
    s->cabeza.setSECUENCIA(QStringLiteral("01"));
    s->cabeza.setHISTORICO(QStringLiteral("00"));
    // Item i asks for i + 1 units at 2 each, all in the first size: the first item has quantity 1
    // and total 2, the tenth quantity 10 and total 20. The quantity to receive equals the quantity
    // ordered, both for the item and for its size.
    for (int i = 0; i < OrdenesImportacion::kFilasArticulos; ++i) {
        RutinasImportacion::ArticuloImportacion a;
        a.articulo = QStringLiteral("A1");
        a.cantidadARecibir = a.cantidadPedida = i + 1;
        a.precio = 2;
        a.total = 2 * (i + 1);
        a.tallesARecibir[0] = a.talles[0] = i + 1;
        s->TomoArticulo(i, a);
    }
    s->TomoContenedor(0, {{}, QStringLiteral("Caja"), QStringLiteral("C"), {}});
    return s;
}

void Ordenes(benchmark::State &state)
{
    EmpresaImportaciones *e = EmpresaDelCaso(state, g_empresa);
    if (!e)
        return;
    for (auto _ : state) {
        // The orders are typed before the clock starts: what is measured is the save.
        std::vector<std::unique_ptr<OrdenesImportacion::SesionOrdenImportacion>> ordenes;
        for (int o = 0; o < kOrdenes; ++o)
            ordenes.emplace_back(orden(++g_numero));
        QElapsedTimer reloj;
        reloj.start();
        // A failed save leaves before the iteration's time is set, so a partial batch is not taken
        // for a fast one. The sessions are destroyed at the end of the iteration, after the clock
        // has been read.
        for (const auto &s : ordenes)
            if (!s->Grabo(true)) {
                state.SkipWithError("an order was not saved");
                return;
            }
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
    }
    state.SetItemsProcessed(state.iterations() * kOrdenes);
}

// An INSERT of every column of the table, prepared.
QSqlQuery insercion(QSqlDatabase &db, const QString &tabla, QStringList &columnas)
{
    // The table is looked up in lower case first, the form PostgreSQL gives unquoted names, and as
    // written if that finds no columns. The names then go to upper case because the values are
    // looked up by upper-case keys. columnas keeps the order in which they must be bound.
    const QSqlRecord r = db.record(tabla.toLower());
    const QSqlRecord registro = r.isEmpty() ? db.record(tabla) : r;
    columnas.clear();
    for (int c = 0; c < registro.count(); ++c)
        columnas << registro.fieldName(c).toUpper();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") +
              columnas.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
              QStringList(columnas.size(), QStringLiteral("?")).join(QLatin1Char(',')) +
              QLatin1Char(')'));
    return q;
}

// The same rows by hand, with the same commit an order.
void PisoOrdenes(benchmark::State &state)
{
    EmpresaImportaciones *e = EmpresaDelCaso(state, g_empresa);
    if (!e)
        return;
    QSqlDatabase db = e->piso.ConexionActiva();
    QString fallo;
    QStringList cCabeza, cItems, cGastos, cCont;
    QSqlQuery cabeza = insercion(db, QStringLiteral("OICABEZA"), cCabeza);
    QSqlQuery items = insercion(db, QStringLiteral("OIITEMS"), cItems);
    QSqlQuery gastos = insercion(db, QStringLiteral("OIGASTOS"), cGastos);
    QSqlQuery cont = insercion(db, QStringLiteral("OICONT"), cCont);
    QSqlQuery audita(db);
    audita.prepare(QStringLiteral("INSERT INTO AUDITA (USUARIO,FECHA,MENU,OPERACION,CLAVE,TABLA) "
                                  "VALUES ('BANCO',?,'OI','N',?,'OICABEZA')"));
    // Keeps the first failure and lets the run go on. On PostgreSQL a failed statement makes the
    // later ones of its transaction fail too, so the first text is the one that names the cause.
    const auto corro = [&fallo](QSqlQuery &q) {
        if (!q.exec() && fallo.isEmpty())
            fallo = q.lastError().text();
    };
    // Every column bound: the key and the values a row of the program holds, the rest as the
    // program leaves them (blank texts, zero numbers, no dates).
    const auto ato = [](QSqlQuery &q, const QStringList &columnas,
                        const QHash<QString, QVariant> &valores) {
        // Walks the table's columns, not the hash: a column without a value is bound as an invalid
        // QVariant, sent as NULL, and a key that is no column of the table is ignored.
        // addBindValue fills the placeholders from left to right and starts over after each exec.
        for (const QString &c : columnas)
            q.addBindValue(valores.value(c, QVariant()));
    };
    for (auto _ : state) {
        QElapsedTimer reloj;
        reloj.start();
        for (int o = 0; o < kOrdenes; ++o) {
            const QString numero = QString::number(++g_numero).rightJustified(8, u'0');
            const QHash<QString, QVariant> clave{
                {QStringLiteral("ORDENIMP"), numero},
                {QStringLiteral("SECUENCIA"), QStringLiteral("01")},
                {QStringLiteral("HISTORICO"), QStringLiteral("00")}};
            db.transaction();
            ato(cabeza, cCabeza, clave);
            corro(cabeza);
            QHash<QString, QVariant> c = clave;
            c.insert(QStringLiteral("ITEM"), QStringLiteral("01"));
            c.insert(QStringLiteral("DESCRIPCION"), QStringLiteral("Caja"));
            c.insert(QStringLiteral("TIPO"), QStringLiteral("C"));
            ato(cont, cCont, c);
            corro(cont);
            for (int i = 0; i < OrdenesImportacion::kFilasArticulos; ++i) {
                QHash<QString, QVariant> v = clave;
                v.insert(QStringLiteral("ITEM"), QString::number(i + 1).rightJustified(3, u'0'));
                v.insert(QStringLiteral("ARTICULO"), QStringLiteral("A1"));
                v.insert(QStringLiteral("CANTIDAD"), i + 1);
                v.insert(QStringLiteral("CANTAREC"), i + 1);
                v.insert(QStringLiteral("TALLE01"), i + 1);
                v.insert(QStringLiteral("CANTARECT01"), i + 1);
                v.insert(QStringLiteral("PRECIO"), 2.0);
                v.insert(QStringLiteral("TOTAL"), 2.0 * (i + 1));
                ato(items, cItems, v);
                corro(items);
            }
            // Counts from 1 because g is also the ITEM text, from 01 on. The first concept alone
            // takes ATRIBUTO 0 and 100 percent; the others take ATRIBUTO 1 and 0 percent.
            for (int g = 1; g <= RutinasImportacion::kConceptos; ++g) {
                QHash<QString, QVariant> v = clave;
                v.insert(QStringLiteral("ITEM"), QString::number(g).rightJustified(2, u'0'));
                v.insert(QStringLiteral("ATRIBUTO"),
                         g == 1 ? QStringLiteral("0") : QStringLiteral("1"));
                v.insert(QStringLiteral("PORCENTAJE"), g == 1 ? 100.0 : 0.0);
                v.insert(QStringLiteral("DISTRIBUIBLE"), QStringLiteral("S"));
                ato(gastos, cGastos, v);
                corro(gastos);
            }
            audita.addBindValue(QDateTime::currentDateTime());
            // The audited key is ORDENIMP, SECUENCIA and HISTORICO run together: order 00000007
            // gives 000000070100.
            audita.addBindValue(QString(numero + QStringLiteral("0100")));
            corro(audita);
            db.commit();
        }
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
        if (!fallo.isEmpty())
            state.SkipWithError(
                (QStringLiteral("the baseline failed: ") + fallo).toUtf8().constData());
    }
    state.SetItemsProcessed(state.iterations() * kOrdenes);
}

} // namespace

// main looks the medians up by these function names, so renaming a benchmark means changing its
// key there as well.
BENCHMARK(Ordenes)->Apply(NueveRepeticionesPorMotor);
BENCHMARK(PisoOrdenes)->Apply(NueveRepeticionesPorMotor);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TablasSeguridad::Registro();
    VentanasConfiguracion::Registro();
    VentanasCompras::Registro();
    DatosGenerales.DecimalCantidades = 2;
    DatosGenerales.DecimalBultos = 2;
    DatosGenerales.DecimalImporteImp = 2;
    DatosGenerales.DecimalPreciosImp = 3;
    DatosGenerales.DecimalCantidadesImp = 2;
    DatosGenerales.Audit = true;
    ControlDeClaves = true;
    InformeDeMedianas informe;
    // A value here is the process's exit code; the report and the closing steps below are then
    // skipped.
    if (const std::optional<int> fin = CorroPorMotorConMedianas(argc, argv, informe))
        return *fin;
    const double programa = informe.tiempos["Ordenes"];
    const double piso = informe.tiempos["PisoOrdenes"];
    // The times are in milliseconds: 500 for the program's 10 orders is 20 orders per second. The
    // ratio is time over time, so 2.00 means that the program takes twice as long as the baseline.
    // The checks for zero also keep the divisions valid.
    if (g_empresa && programa > 0 && piso > 0)
        std::printf("órdenes de importación de %d items por segundo, %s: programa %.1f, "
                    "sentencias preparadas %.1f, relación %.2f\n",
                    OrdenesImportacion::kFilasArticulos,
                    g_empresa->base.motor() == MotorDePrueba::Sqlite ? "SQLite" : "PostgreSQL",
                    kOrdenes / (programa / 1000), kOrdenes / (piso / 1000), programa / piso);
    // The company is a global, so without this reset it would be destroyed after main returns,
    // when the QCoreApplication that Qt's database drivers rely on is already gone.
    g_empresa.reset();
    CierroConexionesDelPrograma();
    benchmark::Shutdown();
    return 0;
}
