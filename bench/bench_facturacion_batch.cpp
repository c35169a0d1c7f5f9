// The batch invoicing run over 10,000 pending orders of 5 items (100 customers of 100 orders,
// one invoice an order), on SQLite and on the PostgreSQL server that TMOX_TEST_PG names
// (skipped without one), beside the same rows by plain prepared QSqlQuery in the same run, one
// transaction an invoice (its number raised, header, items, order items and header, stock,
// account voucher, head row and rate row), with the rate of each, their ratio and the
// resident memory before and after printed.
//
// The plain side writes again the rows the program's first invoice left and sends nothing else; the
// run reads what it invoices and posts each invoice through the one posting of the counter and
// wholesale invoices. Counted on its connection, the run sends 86 statements an invoice on SQLite
// and 82 on PostgreSQL, where a document's coded rows come in one statement: 48 and 44 reads, and
// 38 writes besides its transaction controls, against the plain side's 21 writes and one commit.
// The reads are the order and its items, their articles and prices, the customer with its mails,
// balances and perceptions, the seller, the code, the condition, the taxes, the price list and the
// order's state, once each, the date controls and the rate of the day, and the posting's own (each
// article again, the customer's account columns and its delivery-note copies, the rows it writes
// looked for first); 106 and 108 statements before the code was no longer read four times, the
// condition and the taxes twice, each item's tax and price list for each item, the customer three
// times after three searches by its other numbers, and the rate breakdown for each invoice instead
// of once a run. The date controls and the rate are read again for each invoice: another
// workstation may close the dates or enter the day's rate while the run goes on, and the next
// invoice takes it. Measured with callgrind over a run of 200 of these orders on SQLite, the run
// takes 12.5 M instructions an invoice against the plain side's 2.5 M, 1.4 M of which is Qt naming
// each value it binds by position; 14.6 M before each order item's update was joined from its
// thirty-four columns instead of formatting each one (1.3 M) and the delivery note's check read the
// customer's copies alone, not its wide row (0.7 M), and 16.5 M before its rows were read once. Of
// the 12.5 M, 7.6 M is confirming and posting it (4.8 M writing its rows, account voucher, stock
// and audit, 0.9 M of that the order items' updates, 1.6 M taking its number in a transaction of
// its own with the invoice's pending state, 0.6 M the printed state, 0.5 M copies of what is
// posted), 1.9 M the invoice's header (0.6 M of it the customer's wide row, then its reader's
// checks, the seller, the condition, the date controls and the rate), 1.4 M fetching the rows of
// the selection, the items and their articles, and the rest each item's record, its price and the
// tax walk.
// The number's own transaction, the pending state, the audit rows and every read are the
// run's work that the plain side leaves out, so no program reaches 1.5 x of it.

#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "ImpresoraFiscal.h"
#include "MemoriaDelProceso.h"
#include "PerfilUsuario.h"
#include "ProcesoBatch.h"
#include "TablasComunes.h"
#include "TablasRegistros.h"
#include "TablasSeguridad.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int kClientes = 100;
constexpr int kPorCliente = 100;
constexpr int kPedidos = kClientes * kPorCliente;
constexpr int kItems = 5;

// The resident set of the process, in kB.
long memoriaResidente()
{
    return MemoriaDelProceso::Figura("VmRSS");
}

struct EmpresaDeBatch
{
    BaseDePrueba base;
    bool lista = false;
    QString error;
    bool sqlite;

    explicit EmpresaDeBatch(MotorDePrueba motor)
        : base(motor), sqlite(motor == MotorDePrueba::Sqlite)
    {
        lista = AbroEmpresaDelMotor(base, error);
        DatosGenerales = {};
        RutinasSarvel::PongoValoresIniciales(DatosGenerales);
        const QString decimales =
            FilaDeTablas({{18, "2"}, {21, "2"}, {22, "2"}, {23, "2"}, {24, "2"}});
        RutinasSarvel::CargoFilaDatosGenerales(DatosGenerales, QStringLiteral("06"), decimales);
        RutinasSarvel::AjustoDatosGenerales(DatosGenerales);
        DatosGenerales.FechaTrabajo = QDate(2026, 3, 10);
        DatosGenerales.EstructuraClientes = QStringLiteral("17");
        DatosGenerales.Audit = true;
        DatosGenerales.VariosPre = QStringLiteral("S");
        DatosGenerales.StockFact = QStringLiteral("N");
        ImpresoraFiscalTerminal = false;
        PerfilUsuario = QStringLiteral("VENTAS");
        const QString cliente =
            NumeroEnSerie(sqlite, QStringLiteral("I / %1 + 1").arg(kPorCliente), 7);
        const QString pedido = NumeroEnSerie(sqlite, QStringLiteral("I + 1"), 12);
        const QString clientePedido = NumeroEnSerie(
            sqlite, QStringLiteral("I / %1 / %2 + 1").arg(kItems).arg(kPorCliente), 7);
        const QString pedidoItem =
            NumeroEnSerie(sqlite, QStringLiteral("I / %1 + 1").arg(kItems), 12);
        const QString item = NumeroEnSerie(sqlite, QStringLiteral("I % %1 + 1").arg(kItems), 3);
        const QString articulo =
            sqlite ? QStringLiteral("'A' || (I % %1 + 1)").arg(kItems)
                   : QStringLiteral("'A' || CAST(I % %1 + 1 AS TEXT)").arg(kItems);
        const QStringList sentencias{
            InsertoEnSerie(sqlite,
                           QStringLiteral("CLIENTES (NUMERO,RAZONSOC,IMPUESTO,FACTURABLE,CODFACT,"
                                          "CONDVTA,VENDEDOR)"),
                           NumeroEnSerie(sqlite, QStringLiteral("I + 1"), 7) +
                               QStringLiteral(",'Cliente','01','S','FA','01','V1'"),
                           kClientes),
            InsertoEnSerie(sqlite, QStringLiteral("ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO)"),
                           articulo + QStringLiteral(",'Articulo','01','S'"), kItems),
            InsertoEnSerie(sqlite,
                           QStringLiteral("STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                                          "BULTOS)"),
                           articulo + QStringLiteral(",'01','0','0',1000000,1000000"), kItems),
            InsertoEnSerie(sqlite,
                           QStringLiteral("PDCABEZA (TIPO,CLIENTE,NROPED,CODIGO,CONDVENTA,"
                                          "VENDEDOR,ESTADO,CONGELA,CONGELACOT,COTIZACION,"
                                          "MONEDAINGR,MONEDAEMIS)"),
                           QStringLiteral("'P',") + cliente + QLatin1Char(',') + pedido +
                               QStringLiteral(",'FA','01','V1','PE','S','N',4,'L','L'"),
                           kPedidos),
            InsertoEnSerie(sqlite,
                           QStringLiteral("PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,PRESENTA,"
                                          "LISTA,DESCUENTO,PRECIO,CANTPED,BULTPED,CANTFAC,"
                                          "BULTFAC,CANTFRE,BULTFRE,CANTREM,BULTREM,CANTARE,"
                                          "BULTARE,DEPSALIDA,CUMPLIDO)"),
                           QStringLiteral("'P',") + clientePedido + QLatin1Char(',') + pedidoItem +
                               QLatin1Char(',') + item + QLatin1Char(',') + articulo +
                               QStringLiteral(",'01','01',0,100,1,1,0,0,0,0,0,0,0,0,'01','N'"),
                           kPedidos * kItems),
            QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM,MAXDESC) VALUES ('V1','Uno',50)"),
        };
        lista = lista && CorroSentencias(sentencias, error);
        const std::pair<const char *, QString> tablas[] = {
            {"SI00106", decimales},
            {"SI021A01", FilaDeTablas({{1, "IVA 21"}, {19, "DAA D"}, {26, "  21.00"}, {61, "1"}})},
            {"SI581VFA00",
             FilaDeTablas({{1, "1.3.01"}, {13, "1.3.02"}, {25, "1.1.01"}, {49, "1.1.05"}})},
            {"SI121FA", FilaDeTablas({{1, "Factura"},
                                      {16, "FC"},
                                      {19, "1"},
                                      {21, "A"},
                                      {22, "S"},
                                      {45, "FA"},
                                      {60, "+"}})},
            {"SI021I08", FilaDeTablas({{1, "Interno"}, {19, "A"}})},
            {"SI021C01", FilaDeTablas({{1, "Inscripto"}, {16, "01"}, {18, "A"}, {19, "A"}})},
            {"SI08101", FilaDeTablas({{1, "Cuenta Corriente"}})},
            {"SI041PE", FilaDeTablas({{1, "Pendiente"}})},
            {"SI041FA", FilaDeTablas({{1, "Facturado"}})}};
        lista = lista && GraboFilasTablas(*ConexionGestion, tablas) &&
                ConexionGestion->Execute(
                    QStringLiteral("UPDATE TABLAS SET ALFA02 = 'F' WHERE CLAVE = 'SI041PE'"));
        if (!lista && error.isEmpty())
            error = ConexionGestion->ErrDescription();
    }
    ~EmpresaDeBatch()
    {
        PerfilUsuario.clear();
        DirectorioEmpresaActual.clear();
        ConstantesInicio::CierroConexiones();
    }

    // Nothing invoiced yet, the orders pending again.
    bool limpio()
    {
        QSqlQuery q(ConexionGestion->ConexionActiva());
        for (const char *s :
             {"DELETE FROM ITITEMS", "DELETE FROM ITCABEZA", "DELETE FROM CTACLICOMP",
              "DELETE FROM CTACLI", "DELETE FROM CTACLITASAS", "DELETE FROM AUDITA",
              "DELETE FROM FACPENDIENTES", "DELETE FROM TABLAS WHERE CLAVE LIKE 'SI091%'",
              "UPDATE PDITEMS SET CANTFAC=0, BULTFAC=0, CANTREM=0, BULTREM=0, CUMPLIDO='N'",
              "UPDATE PDCABEZA SET ESTADO='PE', FACTURA=NULL",
              "UPDATE STOCK SET UNIDADES=1000000, BULTOS=1000000"})
            if (!q.exec(QLatin1String(s))) {
                error = q.lastError().text();
                return false;
            }
        return true;
    }
};

std::unique_ptr<EmpresaDeBatch> g_batch;

} // namespace

namespace {

QString clienteDe(int factura)
{
    return QString::number(factura / kPorCliente + 1).rightJustified(7, u'0');
}
QString pedidoDe(int factura)
{
    return QString::number(factura + 1).rightJustified(12, u'0');
}
QString numeroDe(int factura)
{
    return QStringLiteral("0001") + QString::number(factura + 1).rightJustified(8, u'0');
}

// One row that the program's first invoice left, written again for each invoice: its insert
// over every column of the table, prepared, with the invoice's number, customer and order bound
// anew wherever the first invoice's stood.
struct FilaDeLaPrimera
{
    enum class Dato { Fijo, Numero, Cliente, Pedido };
    QSqlQuery insercion;
    QVariantList valores;
    std::vector<Dato> datos; // what each column holds, told once from the first invoice's

    void tomo(const QVariant &valor)
    {
        const QString v = valor.toString();
        valores << valor;
        datos.push_back(v == numeroDe(0)    ? Dato::Numero
                        : v == clienteDe(0) ? Dato::Cliente
                        : v == pedidoDe(0)  ? Dato::Pedido
                                            : Dato::Fijo);
    }
    bool grabo(const QString &numero, const QString &cliente, const QString &pedido)
    {
        for (int k = 0; k < valores.size(); ++k)
            switch (datos[size_t(k)]) {
            case Dato::Fijo:
                insercion.bindValue(k, valores[k]);
                break;
            case Dato::Numero:
                insercion.bindValue(k, numero);
                break;
            case Dato::Cliente:
                insercion.bindValue(k, cliente);
                break;
            case Dato::Pedido:
                insercion.bindValue(k, pedido);
                break;
            }
        return insercion.exec();
    }
};

// The rows of each table the program wrote for its first invoice, read back from where the
// column given holds its number; false when a table holds none.
bool leoFilasDeLaPrimera(std::vector<FilaDeLaPrimera> &filas)
{
    QSqlDatabase db = ConexionGestion->ConexionActiva();
    const std::pair<const char *, const char *> tablas[] = {{"ITCABEZA", "NROCOMP"},
                                                            {"ITITEMS", "NROCOMP"},
                                                            {"CTACLICOMP", "NROINTERNO"},
                                                            {"CTACLI", "NROINTERNO"},
                                                            {"CTACLITASAS", "NROINTERNO"}};
    for (const auto &[tabla, columna] : tablas) {
        QSqlQuery q(db);
        if (!q.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                           .arg(QLatin1String(tabla), QLatin1String(columna))))
            return false;
        q.addBindValue(numeroDe(0));
        if (!q.exec() || !q.next())
            return false;
        do {
            const QSqlRecord r = q.record();
            QStringList columnas;
            FilaDeLaPrimera f{QSqlQuery(db), {}, {}};
            for (int k = 0; k < r.count(); ++k) {
                columnas << r.fieldName(k);
                f.tomo(q.value(k));
            }
            if (!f.insercion.prepare(
                    QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(QLatin1String(tabla), columnas.join(u','),
                             QStringList(columnas.size(), QStringLiteral("?")).join(u','))))
                return false;
            filas.push_back(std::move(f));
        } while (q.next());
    }
    return true;
}

// The same rows by prepared statements, one transaction an invoice: the counter raised, the
// rows of the first invoice written again, each order item invoiced and delivered, its stock
// taken, the order marked invoiced.
bool facturoConQSqlQuery(std::vector<FilaDeLaPrimera> &filas)
{
    QSqlDatabase db = ConexionGestion->ConexionActiva();
    QSqlQuery contador(db), item(db), cabeza(db), stock(db);
    if (!contador.prepare(
            QStringLiteral("UPDATE TABLAS SET FUNCION=? WHERE CLAVE='SI091FC0001A'")) ||
        !item.prepare(QStringLiteral(
            "UPDATE PDITEMS SET CANTFAC=CANTFAC+1, BULTFAC=BULTFAC+1, CANTREM=CANTREM+1, "
            "BULTREM=BULTREM+1, CUMPLIDO='S' WHERE TIPO='P' AND CLIENTE=? AND NROPED=? AND "
            "ITEM=? AND BULTPED-BULTFAC>=1")) ||
        !cabeza.prepare(QStringLiteral("UPDATE PDCABEZA SET ESTADO='FA', FACTURA=? WHERE "
                                       "TIPO='P' AND CLIENTE=? AND NROPED=?")) ||
        !stock.prepare(QStringLiteral("UPDATE STOCK SET UNIDADES=UNIDADES-1, BULTOS=BULTOS-1 "
                                      "WHERE ARTICULO=? AND DEPOSITO='01' AND DESPACHO='0' AND "
                                      "PARTIDA='0'")))
        return false;
    QSqlQuery alta(db);
    if (!alta.exec(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES "
                                  "('SI091FC0001A','00000000')")))
        return false;
    for (int factura = 0; factura < kPedidos; ++factura) {
        const QString numero = numeroDe(factura), cliente = clienteDe(factura),
                      pedido = pedidoDe(factura);
        if (!db.transaction())
            return false;
        contador.bindValue(0, numero.mid(4));
        bool bien = contador.exec() && contador.numRowsAffected() == 1;
        for (FilaDeLaPrimera &f : filas)
            bien = bien && f.grabo(numero, cliente, pedido);
        for (int k = 1; bien && k <= kItems; ++k) {
            item.bindValue(0, cliente);
            item.bindValue(1, pedido);
            item.bindValue(2, QString::number(k).rightJustified(3, u'0'));
            stock.bindValue(0, QString(QLatin1Char('A') + QString::number(k)));
            bien = item.exec() && item.numRowsAffected() == 1 && stock.exec();
        }
        cabeza.bindValue(0, numero);
        cabeza.bindValue(1, cliente);
        cabeza.bindValue(2, pedido);
        if (!bien || !cabeza.exec()) {
            db.rollback();
            return false;
        }
        if (!db.commit())
            return false;
    }
    return true;
}

void FacturacionEnBatch(benchmark::State &state)
{
    EmpresaDeBatch *e = EmpresaDelCaso(state, g_batch);
    if (e == nullptr)
        return;
    DialogosDePrueba dialogos;
    FacturacionBatch::Opciones o;
    o.sucursal = QStringLiteral("0001");
    o.emision = QDate(2026, 3, 10);
    double programa = 0, base = 0;
    long antes = 0, memoria = 0;
    for (auto _ : state) {
        if (!e->limpio()) {
            state.SkipWithError(e->error.toUtf8().constData());
            return;
        }
        antes = memoriaResidente();
        QElapsedTimer reloj;
        reloj.start();
        const FacturacionBatch::Resultado r = FacturacionBatch::ProcesoBatch(o, {});
        programa = double(reloj.nsecsElapsed()) / 1e9;
        state.SetIterationTime(programa);
        if (r.fin != FacturacionBatch::Fin::Terminado || r.facturas.size() != kPedidos) {
            state.SkipWithError("el proceso batch no facturó todos los pedidos");
            return;
        }
        memoria = memoriaResidente();
        std::vector<FilaDeLaPrimera> filas;
        if (!leoFilasDeLaPrimera(filas)) {
            state.SkipWithError("no se leyeron las filas de la primera factura");
            return;
        }
        if (!e->limpio()) {
            state.SkipWithError(e->error.toUtf8().constData());
            return;
        }
        reloj.restart();
        if (!facturoConQSqlQuery(filas)) {
            state.SkipWithError("la facturación con QSqlQuery falló");
            return;
        }
        base = double(reloj.nsecsElapsed()) / 1e9;
    }
    state.counters["facturas_por_s"] = kPedidos / programa;
    state.counters["qsqlquery_por_s"] = kPedidos / base;
    std::printf("%s: batch %.1f facturas/s, QSqlQuery %.1f facturas/s, razón %.2f; memoria "
                "%ld kB antes, %ld kB después\n",
                MotorDelCaso(state) == MotorDePrueba::Sqlite ? "SQLite" : "PostgreSQL",
                kPedidos / programa, kPedidos / base, programa / base, antes, memoria);
}

} // namespace

BENCHMARK(FacturacionEnBatch)->Apply([](benchmark::internal::Benchmark *b) {
    b->ArgNames({"motor"})->Arg(0)->Arg(1);
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(1);
});

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TablasComunes::Registro();
    TablasSeguridad::Registro();
    TablasRegistros::Registro();
    const int estado = CorroPorMotor(argc, argv);
    g_batch.reset();
    return estado;
}
