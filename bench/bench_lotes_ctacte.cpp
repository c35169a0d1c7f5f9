// Two batch runs of the customer account, on SQLite and on the PostgreSQL server that
// TMOX_TEST_PG names (skipped without one), each beside the same statements by plain prepared
// QSqlQuery in the same run, with the rate of each and their ratio printed:
// - the purge of 100,000 settled heads (each an invoice with the receipt that paid it and the
//   invoice's voucher and rate row), one transaction that holds the heads it reads;
// - the documentation of 1,000 invoices in two installments with the account, each invoice its
//   numbers, cancellation voucher and two installment vouchers in one transaction.
// And, on PostgreSQL only, what the purge costs another workstation of the same server: a second
// session of its own posts invoices by plain statements (its counter raised, the head, five items
// each taking its article's stock read under lock, one commit an invoice) without pause; its
// rate alone for a few seconds is printed beside its rate while the program's purge goes, and
// beside its rate while the same deletes go with a savepoint each (as a transaction whose
// statements each may fail alone is sent), with how often it was found waiting on the server's
// subtransactions' log. A transaction of more than 64 subtransactions makes every snapshot of
// the server look each recent transaction up in that log; the neighbour's stock rows, written
// again by each invoice, keep every version while the long transaction goes (the versions a run
// still may see are never pruned), so each of its reads meets many of them, each looked up in
// that log while the snapshot overflows. Measured on a loaded machine against a server of its
// own (fsync on, six rounds): during the program's purge, now without a savepoint per delete,
// the neighbour posts 1.4 times slower (median; 0.85-2.7), never seen waiting on that log, on
// the processor in 30-36 % of the samples and on the disk (WALSync) in about as many: what is
// left is the long transaction holding back the pruning of its rows and the disk they share.
// While the purge still sent each delete under a savepoint, it posted 2.2 times slower (median;
// 1.95-3.4), seen on that log in 4-8 samples a round and on the processor in 56-75 % of them.
// On a server busy with many other sessions (three rounds) the neighbour posted 4.8 times slower
// during the purge sent with a savepoint per delete, waiting on that log in 11-31 % of the
// samples, and 2.6 times slower (1.5-3.8) during the whole purge, in 1-2 % of them (what other
// sessions' transactions made overflow).
// On SQLite a transaction that writes holds every other workstation's commit till it ends:
// there the neighbour has no rate to measure.
//
// The purge's first repeat on PostgreSQL could run many times slower than its plain side, the
// next two near it: the server's statistics of the account's tables may be taken before the
// heads are loaded (during the documentation's runs, which leave a few thousand rows dated
// after the purge date in them, or none between a run's deletes and its loads), and the program
// ran on them before the server's autovacuum analyzed the tables again, the plain side, minutes
// later, after it. The delete of the vouchers no ledger row names then expected one voucher
// dated up to the purge date and took a nested loop with the ledger, which has no index on the
// columns a voucher is named by, as its inner side: the whole ledger read again for each of the
// 100,000 vouchers. Measured against a server of its own, its autovacuum off and the tables
// analyzed while they were empty (reltuples 0; 196,279 ledger rows and 100,000 vouchers live at
// the purge's start): that delete alone was still running after 21 minutes, when it was
// stopped, where with no statistics taken at all it took 0.55-0.61 s (a merge anti join); by
// hand, on the statistics of 1,000 rows dated after the purge date, more than 60 s (stopped)
// against 0.10 s with nested loops off (a hash anti join) and 0.12 s after an ANALYZE. The
// program's other statements keep their plans on such statistics (the heads' read, each head's
// read and delete by the leading columns of its key, the detail rows' deletes by their
// vouchers' whole key). The program now keeps that delete off nested loops on PostgreSQL: in
// the same state its run ended within 6 s, while the plain side's same delete was still running
// after 58 s. A purge run right after a big import meets the same statistics. The set-up
// analyzes the loaded tables on PostgreSQL so that both sides plan on the rows they purge,
// whenever the server's autovacuum comes; its passes over the tables still fall on either side
// (seen in the sampled activity), and with the machine's load the purge's ratio swings:
// 0.93-1.89 on PostgreSQL (median 1.28, three runs of three on a loaded machine, against a
// server of its own that waits for the disk) and 1.25-1.53 on SQLite (median 1.37).
//
// What the documentation's ratio is made of, measured with callgrind on SQLite (three runs of
// 1,000 invoices): the program 3.70 M instructions an invoice, the plain side, with the reads any
// program that documents must make (its balance again under the transaction, its voucher's
// amounts, its customer, each counter read and each number looked for), 0.52 M. Of the program's,
// 1.25 M go to reading the invoice's voucher and its customer as whole rows of their record
// classes (0.35 M of it filling the record from the row, 0.26 M the SQLite driver lower-casing
// each of the row's column names), 0.56 M to writing the four vouchers through their record
// classes, which bind every column, and 0.53 M to taking the three numbers, each looked for in
// every place a number may stand. Both are the record layer's; on a disk whose commits are fast
// the ratio follows them (2.0-2.9 on SQLite, one loaded machine), on a slow one the commit of
// each invoice, which both sides make, brings it near 1.
// On PostgreSQL each side now sends 24 statements an invoice, counted on the server's log: the
// settings rows an invoice's steps look up (its code, its condition and installments, its
// customer's tax condition and province) come in one read of their families, where they were
// 13 reads of their own and the ratio 1.7-2.7 (median 1.9); now 1.1-1.8 (median 1.6, three runs
// of three on a loaded machine, against a server of its own that waits for the disk). What is
// left is the same record layer: in the profile the program takes 4,335 samples to the plain
// side's 2,041, waiting on the server's answers in 22 % of them where the plain side waits in
// 41 %; of the program's, 31 % go to taking the three numbers, 29 % to writing the four
// vouchers through their record classes and 15 % to reading the invoice's voucher and its
// customer as whole rows.

#include "DatosGenerales.h"
#include "DepuracionCtaCte.h"
#include "DialogosDePrueba.h"
#include "DocumentacionFacturas.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "TablasComunes.h"
#include "TablasRegistros.h"
#include "TablasSeguridad.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>

namespace {

constexpr int kCabezasDepuradas = 100'000;
constexpr int kFacturasDocumentadas = 1000;
const QDate kHastaBench(2026, 2, 28);

struct EmpresaDeLotes
{
    BaseDePrueba base;
    bool lista = false;
    QString error;

    explicit EmpresaDeLotes(MotorDePrueba motor) : base(motor)
    {
        lista = AbroEmpresaDelMotor(base, error);
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.PeriodoClientes.AsientoHasta = kHastaBench;
        // The documentation's codes (invoice, cancellation, document), its sale condition of two
        // installments, the tax row and the customer.
        const auto fila = [](const char *clave,
                             std::initializer_list<std::pair<int, const char *>> c) {
            QString f(100, QLatin1Char(' '));
            for (const auto &[posicion, texto] : c)
                f.replace(posicion - 1, int(qstrlen(texto)), QLatin1String(texto));
            return ConexionGestion->Execute(
                QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                {QString::fromLatin1(clave), f});
        };
        lista = lista && fila("SI121FA", {{1, "Factura"}, {16, "FC"}, {19, "1"}}) &&
                fila("SI121CA", {{1, "Cancelacion"}, {16, "RC"}, {19, "3"}, {60, "-"}}) &&
                fila("SI121DO", {{1, "Documento"}, {16, "DC"}, {19, "2"}}) &&
                fila("SI08101", {{1, "Dos cuotas"}, {33, "C"}, {34, "02"}}) &&
                fila("SI021C01", {{1, "Inscripto"}}) &&
                ConexionGestion->Execute(QStringLiteral(
                    "INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO) VALUES ('C1','Uno','01')"));
        if (!lista)
            error = ConexionGestion->ErrDescription();
    }
    ~EmpresaDeLotes()
    {
        DirectorioEmpresaActual.clear();
        ConstantesInicio::CierroConexiones();
    }

    // The settled heads again, with their rows.
    bool cargo()
    {
        const bool sqlite = base.motor() == MotorDePrueba::Sqlite;
        const QString serie =
            sqlite ? QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 "
                                    "FROM N WHERE I < %1) ")
                         .arg(kCabezasDepuradas)
                   : QString();
        const QString desde =
            sqlite ? QStringLiteral(" FROM N")
                   : QStringLiteral(" FROM generate_series(1, %1) AS N(I)").arg(kCabezasDepuradas);
        const QString numero = sqlite ? QStringLiteral("printf('0001%08d', I)")
                                      : QStringLiteral("'0001' || lpad(CAST(I AS TEXT), 8, '0')");
        const QString recibo = sqlite ? QStringLiteral("printf('0002%08d', I)")
                                      : QStringLiteral("'0002' || lpad(CAST(I AS TEXT), 8, '0')");
        const QString cliente = QStringLiteral("'C' || (I % 500)");
        const QStringList sentencias{
            QStringLiteral("DELETE FROM CTACLI"),
            QStringLiteral("DELETE FROM CTACLICOMP"),
            QStringLiteral("DELETE FROM CTACLITASAS"),
            QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROINTERNO,FECEMISION,MONEDAORIG,TOTALML,SALDOML,SALDOME,SIGNO,"
                           "SIGNOSALDO) ") +
                serie + QStringLiteral("SELECT ") + cliente + QLatin1Char(',') + numero +
                QStringLiteral(",'FA','000000000000','FA',") + numero +
                QStringLiteral(",'2026-01-10','L',100,0,0,1,1") + desde,
            QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROINTERNO,FECEMISION,MONEDAORIG,TOTALML,SALDOML,SALDOME,SIGNO,"
                           "SIGNOSALDO) ") +
                serie + QStringLiteral("SELECT ") + cliente + QLatin1Char(',') + numero +
                QStringLiteral(",'FA',") + recibo + QStringLiteral(",'RC',") + recibo +
                QStringLiteral(",'2026-01-20','L',100,0,0,-1,1") + desde,
            QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,FECEMISION) ") +
                serie + QStringLiteral("SELECT ") + cliente + QLatin1Char(',') + numero +
                QStringLiteral(",'FA','2026-01-10'") + desde,
            QStringLiteral("INSERT INTO CTACLITASAS (CLIENTE,NROINTERNO,CODIGO,TASA) ") + serie +
                QStringLiteral("SELECT ") + cliente + QLatin1Char(',') + numero +
                QStringLiteral(",'FA','1'") + desde,
        };
        // On PostgreSQL both sides plan on the statistics of the rows they purge: the server
        // gathers them of its own when its autovacuum comes to the tables, which may be before
        // one side runs and after the other (see the head of the file).
        const QStringList analisis = sqlite ? QStringList()
                                            : QStringList{QStringLiteral("ANALYZE CTACLI"),
                                                          QStringLiteral("ANALYZE CTACLICOMP"),
                                                          QStringLiteral("ANALYZE CTACLITASAS")};
        return CorroSentencias(sentencias + analisis, error);
    }
};

std::unique_ptr<EmpresaDeLotes> g_lotes;

// The invoices to document, and no numbering rows: each run numbers from 1.
bool cargoFacturas(QString &error)
{
    QSqlQuery q(ConexionGestion->ConexionActiva());
    for (const char *s : {"DELETE FROM CTACLI", "DELETE FROM CTACLICOMP",
                          "DELETE FROM TABLAS WHERE CLAVE LIKE 'SI091%'"})
        if (!q.exec(QLatin1String(s))) {
            error = q.lastError().text();
            return false;
        }
    if (!q.exec(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI091RC0001', ") +
                QStringLiteral("'") + QString(72, QLatin1Char('0')) + QStringLiteral("')"))) {
        error = q.lastError().text();
        return false;
    }
    QSqlDatabase db = ConexionGestion->ConexionActiva();
    QSqlQuery cabeza(db), comprobante(db);
    cabeza.prepare(QStringLiteral(
        "INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO,NROREAL,"
        "LETRA,CONDCOMPRA,TOTALML,TOTALME,SALDOML,SALDOME,SIGNO,SIGNOSALDO,MONEDAORIG,"
        "COTIZACION,FECEMISION,FECVENC) VALUES ('C1',?,'FA','000000000000','FA',?,?,'A','01',"
        "100,50,100,50,1,1,'L',2,'2026-03-02','2026-03-20')"));
    comprobante.prepare(QStringLiteral(
        "INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREALCLI,LETRA,FECEMISION,GRAVT1ML,"
        "NOGRAVT1ML,MONEDAORIG,SIGNO,SIGNOSALDO) VALUES ('C1',?,'FA','C1','A','2026-03-02',80,0,"
        "'L',1,1)"));
    if (!db.transaction())
        return false;
    for (int i = 1; i <= kFacturasDocumentadas; ++i) {
        const QString n = QStringLiteral("0001") + QString::number(i).rightJustified(8, u'0');
        for (int k = 0; k < 3; ++k)
            cabeza.bindValue(k, n);
        comprobante.bindValue(0, n);
        if (!cabeza.exec() || !comprobante.exec()) {
            error = cabeza.lastError().text() + comprobante.lastError().text();
            db.rollback();
            return false;
        }
    }
    return db.commit();
}

// The same rows by prepared statements, one transaction an invoice, with the reads any program
// that documents them must make: the invoices of the period read once; for each its balance
// read again inside its transaction (another workstation may have paid it since), its voucher's
// amounts and its customer's row; for each number its counter read before it is raised and
// looked for in the account and among the vouchers (a number in use is skipped); then the
// cancellation under the invoice with its voucher, the two installments with theirs, the
// invoice's balance.
bool documentoConQSqlQuery()
{
    QSqlDatabase db = ConexionGestion->ConexionActiva();
    QSqlQuery facturas(db), vigente(db), importes(db), cliente(db), leoContador(db), enCuenta(db),
        enComprobantes(db);
    facturas.setForwardOnly(true);
    if (!facturas.exec(QStringLiteral(
            "SELECT CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,CONDCOMPRA,NROREAL,MONEDAORIG,"
            "LETRA,FECEMISION,FECVENC,COTIZACION,TOTALML,SALDOML,TOTALME,SALDOME FROM CTACLI WHERE "
            "FECEMISION>='2026-03-01' AND FECEMISION<='2026-03-31' ORDER BY CLIENTE,CABEZA,"
            "CODCABEZA,APLICADO,CODAPLICAD")))
        return false;
    QStringList cabezas;
    while (facturas.next())
        cabezas << facturas.value(1).toString();
    if (cabezas.size() != kFacturasDocumentadas)
        return false;
    vigente.prepare(QStringLiteral("SELECT SALDOML,SALDOME FROM CTACLI WHERE CLIENTE='C1' AND "
                                   "CABEZA=? AND CODCABEZA='FA' AND APLICADO='000000000000' AND "
                                   "CODAPLICAD='FA'"));
    importes.prepare(QStringLiteral("SELECT GRAVT1ML,NOGRAVT1ML,NROREALCLI FROM CTACLICOMP WHERE "
                                    "CLIENTE='C1' AND NROINTERNO=? AND CODIGO='FA'"));
    cliente.prepare(
        QStringLiteral("SELECT RAZONSOC,IMPUESTO,PROVINCIA FROM CLIENTES WHERE NUMERO=?"));
    leoContador.prepare(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE=?"));
    enCuenta.prepare(QStringLiteral("SELECT 1 FROM CTACLI WHERE CLIENTE='C1' AND CABEZA=? AND "
                                    "CODCABEZA=? AND APLICADO='000000000000' AND CODAPLICAD=?"));
    enComprobantes.prepare(QStringLiteral(
        "SELECT 1 FROM CTACLICOMP WHERE CLIENTE='C1' AND NROINTERNO=? AND CODIGO=?"));
    const auto leo = [](QSqlQuery &q, const QVariantList &valores) {
        for (int k = 0; k < valores.size(); ++k)
            q.bindValue(k, valores[k]);
        const bool bien = q.exec();
        q.next();
        return bien;
    };
    QSqlQuery contador(db), libro(db), comprobante(db), saldo(db);
    contador.prepare(QStringLiteral("UPDATE TABLAS SET FUNCION=? WHERE CLAVE=?"));
    libro.prepare(QStringLiteral(
        "INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO,NROREAL,"
        "LETRA,MONEDAORIG,COTIZACION,FECEMISION,FECVENC,TOTALML,TOTALME,SALDOML,SALDOME,SIGNO,"
        "SIGNOSALDO,RAZSOCIAL) VALUES ('C1',?,?,?,?,?,?,'A','L',2,'2026-03-02',?,?,?,0,0,?,1,"
        "'Uno')"));
    comprobante.prepare(QStringLiteral(
        "INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREAL,LETRA,MONEDAORIG,COTIZACION,"
        "FECEMISION,FECENTREGA,FECVENC,TOTALML,TOTALME,SIGNO,SIGNOSALDO,RAZSOCIAL,CUOTA,FACTURA,"
        "CODFACTURA) VALUES ('C1',?,?,?,'A','L',2,'2026-03-02','2026-03-02',?,?,?,?,1,'Uno',?,?,"
        "'FA')"));
    saldo.prepare(QStringLiteral("UPDATE CTACLI SET SALDOML=0,SALDOME=0 WHERE CLIENTE='C1' AND "
                                 "CABEZA=? AND CODCABEZA='FA' AND APLICADO='000000000000'"));
    int numero = 0;
    for (int i = 1; i <= kFacturasDocumentadas; ++i) {
        const QString factura = QStringLiteral("0001") + QString::number(i).rightJustified(8, u'0');
        if (!db.transaction())
            return false;
        bool bien = true;
        const auto voucher = [&](const QString &cabeza, const QString &codCabeza,
                                 const QString &interno, const QString &codigo, double total,
                                 int signo, const QString &cuota, const char *vence) {
            const QVariantList l{cabeza,
                                 codCabeza,
                                 codCabeza == QLatin1String("FA") ? interno
                                                                  : QStringLiteral("000000000000"),
                                 codigo,
                                 interno,
                                 interno,
                                 QLatin1String(vence),
                                 total,
                                 total / 2,
                                 signo};
            for (int k = 0; k < l.size(); ++k)
                libro.bindValue(k, l[k]);
            const QVariantList c{interno, codigo, interno, QLatin1String(vence), total, total / 2,
                                 signo,   cuota,  factura};
            for (int k = 0; k < c.size(); ++k)
                comprobante.bindValue(k, c[k]);
            bien = bien && libro.exec() && comprobante.exec();
        };
        const QString n = QStringLiteral("0001") + QString::number(i).rightJustified(8, u'0');
        bien = leo(vigente, {cabezas[i - 1]}) && leo(importes, {factura}) &&
               leo(cliente, {QStringLiteral("C1")});
        for (const auto &[clave, codigo, interno] :
             {std::tuple{"SI091RC0001", "CA", n}, std::tuple{"SI091DC0001", "DO", n},
              std::tuple{"SI091DC0001", "DO", QString(QStringLiteral("0002") + n.mid(4))}}) {
            bien = bien && leo(leoContador, {QLatin1String(clave)});
            contador.bindValue(0, QString::number(++numero).rightJustified(72, u'0'));
            contador.bindValue(1, QLatin1String(clave));
            bien = bien && contador.exec() &&
                   leo(enCuenta, {interno, QLatin1String(codigo), QLatin1String(codigo)}) &&
                   leo(enComprobantes, {interno, QLatin1String(codigo)});
        }
        voucher(factura, QStringLiteral("FA"), n, QStringLiteral("CA"), 100, -1, QString(),
                "2026-03-02");
        voucher(n, QStringLiteral("DO"), n, QStringLiteral("DO"), 50, 1, QStringLiteral("01"),
                "2026-03-02");
        voucher(QStringLiteral("0002") + n.mid(4), QStringLiteral("DO"),
                QStringLiteral("0002") + n.mid(4), QStringLiteral("DO"), 50, 1,
                QStringLiteral("02"), "2026-04-02");
        saldo.bindValue(0, factura);
        bien = bien && saldo.exec();
        if (!bien) {
            db.rollback();
            return false;
        }
        if (!db.commit())
            return false;
    }
    return true;
}

void DocumentacionDeFacturas(benchmark::State &state)
{
    EmpresaDeLotes *e = EmpresaDelCaso(state, g_lotes);
    if (e == nullptr)
        return;
    DialogosDePrueba dialogos;
    DocumentacionFacturas::Pedido p;
    p.sucursal = QStringLiteral("0001");
    p.generaCuenta = true;
    p.desde = QDate(2026, 3, 1);
    p.hasta = QDate(2026, 3, 31);
    p.facturaDesde = QStringLiteral("1");
    p.facturaHasta = QStringLiteral("99999999");
    p.codigoCancelacion = QStringLiteral("CA");
    p.codigoDocumentoCuenta = p.codigoDocumento = QStringLiteral("DO");
    double programa = 0, base = 0;
    for (auto _ : state) {
        if (!cargoFacturas(e->error)) {
            state.SkipWithError(e->error.toUtf8().constData());
            return;
        }
        QElapsedTimer reloj;
        reloj.start();
        const bool bien = DocumentacionFacturas::Proceso(p);
        programa = double(reloj.nsecsElapsed()) / 1e9;
        state.SetIterationTime(programa);
        QSqlQuery cuenta(ConexionGestion->ConexionActiva());
        if (!bien || !cuenta.exec(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP")) ||
            !cuenta.next() || cuenta.value(0).toInt() != 4 * kFacturasDocumentadas) {
            state.SkipWithError("la documentación no escribió todos los comprobantes");
            return;
        }
        if (!cargoFacturas(e->error)) {
            state.SkipWithError(e->error.toUtf8().constData());
            return;
        }
        reloj.restart();
        if (!documentoConQSqlQuery()) {
            state.SkipWithError("la documentación con QSqlQuery falló");
            return;
        }
        base = double(reloj.nsecsElapsed()) / 1e9;
    }
    state.counters["facturas_por_s"] = kFacturasDocumentadas / programa;
    state.counters["qsqlquery_por_s"] = kFacturasDocumentadas / base;
    std::printf("%s: documentación %.0f facturas/s, QSqlQuery %.0f facturas/s, razón %.2f\n",
                MotorDelCaso(state) == MotorDePrueba::Sqlite ? "SQLite" : "PostgreSQL",
                kFacturasDocumentadas / programa, kFacturasDocumentadas / base, programa / base);
}

// The same deletes by prepared statements: each head with its rows, then the vouchers and rate
// rows left without them; each head's delete under a savepoint of its own when asked.
bool depuroConQSqlQuery(bool resguardoPorFila = false)
{
    QSqlDatabase db = ConexionGestion->ConexionActiva();
    QSqlQuery cabezas(db);
    if (!db.transaction() ||
        !cabezas.exec(QStringLiteral("SELECT CLIENTE,CABEZA,CODCABEZA FROM CTACLI WHERE "
                                     "APLICADO='000000000000' AND SALDOML=0 ORDER BY "
                                     "CLIENTE,CABEZA,CODCABEZA")))
        return false;
    QSqlQuery borro(db);
    borro.prepare(QStringLiteral("DELETE FROM CTACLI WHERE CLIENTE=? AND CABEZA=? AND "
                                 "CODCABEZA=?"));
    std::vector<std::array<QString, 3>> claves;
    while (cabezas.next())
        claves.push_back({cabezas.value(0).toString(), cabezas.value(1).toString(),
                          cabezas.value(2).toString()});
    QSqlQuery resguardo(db);
    for (const auto &k : claves) {
        for (int i = 0; i < 3; ++i)
            borro.bindValue(i, k[std::size_t(i)]);
        if (resguardoPorFila && !resguardo.exec(QStringLiteral("SAVEPOINT fila")))
            return false;
        if (!borro.exec())
            return false;
        if (resguardoPorFila && !resguardo.exec(QStringLiteral("RELEASE SAVEPOINT fila")))
            return false;
    }
    QSqlQuery huerfanos(db);
    return huerfanos.exec(QStringLiteral(
               "DELETE FROM CTACLICOMP WHERE FECEMISION<='2026-02-28' AND NOT EXISTS (SELECT 1 "
               "FROM CTACLI WHERE CTACLI.CLIENTE=CTACLICOMP.CLIENTE AND "
               "CTACLI.NROINTERNO=CTACLICOMP.NROINTERNO AND "
               "CTACLI.CODAPLICAD=CTACLICOMP.CODIGO)")) &&
           huerfanos.exec(QStringLiteral(
               "DELETE FROM CTACLITASAS WHERE NOT EXISTS (SELECT 1 FROM CTACLICOMP WHERE "
               "CTACLICOMP.CLIENTE=CTACLITASAS.CLIENTE AND "
               "CTACLICOMP.NROINTERNO=CTACLITASAS.NROINTERNO AND "
               "CTACLICOMP.CODIGO=CTACLITASAS.CODIGO)")) &&
           db.commit();
}

void DepuracionDeCabezasSaldadas(benchmark::State &state)
{
    EmpresaDeLotes *e = EmpresaDelCaso(state, g_lotes);
    if (e == nullptr)
        return;
    DialogosDePrueba dialogos;
    double programa = 0, base = 0;
    for (auto _ : state) {
        if (!e->cargo()) {
            state.SkipWithError(e->error.toUtf8().constData());
            return;
        }
        QElapsedTimer reloj;
        reloj.start();
        const bool bien = DepuracionCtaCte::Proceso(
            {false, kHastaBench, DepuracionCtaCte::Control::MonedaOrigen});
        programa = double(reloj.nsecsElapsed()) / 1e9;
        state.SetIterationTime(programa);
        if (!bien) {
            state.SkipWithError("la depuración no terminó");
            return;
        }
        if (!e->cargo()) {
            state.SkipWithError(e->error.toUtf8().constData());
            return;
        }
        reloj.restart();
        if (!depuroConQSqlQuery()) {
            ConexionGestion->ConexionActiva().rollback();
            state.SkipWithError("la depuración con QSqlQuery falló");
            return;
        }
        base = double(reloj.nsecsElapsed()) / 1e9;
    }
    state.counters["cabezas_por_s"] = kCabezasDepuradas / programa;
    state.counters["qsqlquery_por_s"] = kCabezasDepuradas / base;
    std::printf("%s: programa %.0f cabezas/s, QSqlQuery %.0f cabezas/s, razón %.2f\n",
                MotorDelCaso(state) == MotorDePrueba::Sqlite ? "SQLite" : "PostgreSQL",
                kCabezasDepuradas / programa, kCabezasDepuradas / base, programa / base);
}

// Another workstation on the same PostgreSQL server: a connection of its own, in a thread of its
// own, posting invoices by plain statements until it is told to stop, each invoice counted as it
// commits; beside it another connection notes, every few milliseconds, what the posting session
// waits for on the server.
class SesionVecina
{
public:
    static constexpr int kArticulos = 5;

    // The neighbour's tables, empty, and its articles' stock, on the program's connection.
    static bool preparo(QString &error)
    {
        QSqlQuery q(ConexionGestion->ConexionActiva());
        for (const char *s :
             {"DROP TABLE IF EXISTS VECINAITEMS", "DROP TABLE IF EXISTS VECINACABEZA",
              "DROP TABLE IF EXISTS VECINASTOCK", "DROP TABLE IF EXISTS VECINACONTADOR",
              "CREATE TABLE VECINACONTADOR (CLAVE VARCHAR(4) PRIMARY KEY, NUMERO INTEGER)",
              "CREATE TABLE VECINASTOCK (ARTICULO VARCHAR(10) PRIMARY KEY, UNIDADES NUMERIC)",
              "CREATE TABLE VECINACABEZA (NUMERO INTEGER PRIMARY KEY, CLIENTE VARCHAR(7), "
              "FECHA DATE, TOTAL NUMERIC)",
              "CREATE TABLE VECINAITEMS (NUMERO INTEGER, ITEM INTEGER, ARTICULO VARCHAR(10), "
              "CANTIDAD NUMERIC, PRECIO NUMERIC, PRIMARY KEY (NUMERO, ITEM))",
              "INSERT INTO VECINACONTADOR VALUES ('FA', 0)",
              "INSERT INTO VECINASTOCK SELECT 'A' || CAST(I AS TEXT), 1000000 FROM "
              "generate_series(1, 5) AS N(I)"})
            if (!q.exec(QLatin1String(s))) {
                error = q.lastError().text();
                return false;
            }
        return true;
    }

    // The versions of its rows that no transaction sees any longer cleared, so that each
    // measure starts from the same tables.
    static bool barro(QString &error)
    {
        QSqlQuery q(ConexionGestion->ConexionActiva());
        for (const char *s : {"VACUUM VECINASTOCK", "VACUUM VECINACONTADOR"})
            if (!q.exec(QLatin1String(s))) {
                error = q.lastError().text();
                return false;
            }
        return true;
    }

    explicit SesionVecina(const QSqlDatabase &modelo)
        : m_servidor(modelo.hostName()), m_base(modelo.databaseName()),
          m_usuario(modelo.userName()), m_clave(modelo.password()),
          m_opciones(modelo.connectOptions()), m_puerto(modelo.port())
    {
        m_posteo = std::thread([this] { posteo(); });
        m_muestras = std::thread([this] { muestreo(); });
    }
    ~SesionVecina() { paro(); }

    // Till the posting session has its connection and the first invoice committed.
    bool espero()
    {
        while (m_facturas.load() == 0 && !m_termino.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return !m_termino.load();
    }
    void paro()
    {
        m_parar = true;
        if (m_posteo.joinable())
            m_posteo.join();
        if (m_muestras.joinable())
            m_muestras.join();
    }

    // What the session did since the mark was taken.
    struct Marca
    {
        long facturas;
        std::map<QString, long> esperas; // samples by what the session waited for
        std::chrono::steady_clock::time_point cuando;
    };
    Marca marca() const
    {
        const std::lock_guard<std::mutex> cerrojo(m_cerrojo);
        return {m_facturas.load(), m_esperas, std::chrono::steady_clock::now()};
    }
    struct Tramo
    {
        double facturasPorSegundo;
        long muestras = 0;
        std::map<QString, long> esperas;
        long de(const QString &espera) const
        {
            const auto it = esperas.find(espera);
            return it == esperas.end() ? 0 : it->second;
        }
        // The three waits most sampled, with their share of the samples.
        QString principales() const
        {
            std::vector<std::pair<long, QString>> orden;
            for (const auto &[espera, veces] : esperas)
                orden.emplace_back(veces, espera);
            std::sort(orden.rbegin(), orden.rend());
            QStringList texto;
            for (std::size_t i = 0; i < orden.size() && i < 3; ++i)
                texto << QStringLiteral("%1 %2 %")
                             .arg(orden[i].second)
                             .arg(100.0 * double(orden[i].first) / double(std::max(1L, muestras)),
                                  0, 'f', 0);
            return texto.join(QStringLiteral(", "));
        }
    };
    Tramo desde(const Marca &m) const
    {
        const Marca ahora = marca();
        const double segundos = std::chrono::duration<double>(ahora.cuando - m.cuando).count();
        Tramo t{double(ahora.facturas - m.facturas) / segundos, 0, {}};
        for (const auto &[espera, veces] : ahora.esperas) {
            const auto antes = m.esperas.find(espera);
            const long aqui = veces - (antes == m.esperas.end() ? 0 : antes->second);
            if (aqui > 0)
                t.esperas[espera] = aqui;
            t.muestras += aqui;
        }
        return t;
    }
    QString error() const { return m_error; }

private:
    // The connection opened; its error kept when asked.
    QSqlDatabase abro(const QString &nombre, QString *error)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nombre);
        db.setHostName(m_servidor);
        db.setDatabaseName(m_base);
        db.setUserName(m_usuario);
        db.setPassword(m_clave);
        db.setConnectOptions(m_opciones);
        db.setPort(m_puerto);
        if (!db.open() && error != nullptr)
            *error = db.lastError().text();
        return db;
    }

    // One invoice a transaction: the counter raised, its head, and five items, each reading its
    // article's stock under lock and writing it lowered.
    void posteo()
    {
        const QString nombre = QStringLiteral("vecina_posteo");
        {
            QSqlDatabase db = abro(nombre, &m_error);
            QSqlQuery pid(db), contador(db), cabeza(db), stock(db), baja(db), item(db);
            bool bien =
                db.isOpen() && pid.exec(QStringLiteral("SELECT pg_backend_pid()")) && pid.next() &&
                contador.prepare(QStringLiteral("UPDATE VECINACONTADOR SET NUMERO = NUMERO + 1 "
                                                "WHERE CLAVE = 'FA' RETURNING NUMERO")) &&
                cabeza.prepare(QStringLiteral("INSERT INTO VECINACABEZA (NUMERO,CLIENTE,FECHA,"
                                              "TOTAL) VALUES (?,?,?,?)")) &&
                stock.prepare(QStringLiteral(
                    "SELECT UNIDADES FROM VECINASTOCK WHERE ARTICULO = ? FOR UPDATE")) &&
                baja.prepare(
                    QStringLiteral("UPDATE VECINASTOCK SET UNIDADES = ? WHERE ARTICULO = ?")) &&
                item.prepare(QStringLiteral("INSERT INTO VECINAITEMS (NUMERO,ITEM,ARTICULO,"
                                            "CANTIDAD,PRECIO) VALUES (?,?,?,?,?)"));
            if (bien)
                m_pid = pid.value(0).toInt();
            const QDate fecha(2026, 3, 10);
            while (bien && !m_parar.load()) {
                bien = db.transaction() && contador.exec() && contador.next();
                const int numero = bien ? contador.value(0).toInt() : 0;
                contador.finish();
                cabeza.bindValue(0, numero);
                cabeza.bindValue(1, QStringLiteral("C1"));
                cabeza.bindValue(2, fecha);
                cabeza.bindValue(3, 500);
                bien = bien && cabeza.exec();
                for (int k = 1; bien && k <= kArticulos; ++k) {
                    const QString articulo = QLatin1Char('A') + QString::number(k);
                    stock.bindValue(0, articulo);
                    bien = stock.exec() && stock.next();
                    const double unidades = bien ? stock.value(0).toDouble() : 0;
                    stock.finish();
                    baja.bindValue(0, unidades - 1);
                    baja.bindValue(1, articulo);
                    item.bindValue(0, numero);
                    item.bindValue(1, k);
                    item.bindValue(2, articulo);
                    item.bindValue(3, 1);
                    item.bindValue(4, 100);
                    bien = bien && baja.exec() && item.exec();
                }
                bien = bien && db.commit();
                if (bien)
                    ++m_facturas;
            }
            if (!bien && !m_parar.load()) {
                if (m_error.isEmpty())
                    m_error = db.lastError().text();
                db.rollback();
            }
        }
        QSqlDatabase::removeDatabase(nombre);
        m_termino = true;
    }

    // What the posting session waits for, every 5 ms.
    void muestreo()
    {
        const QString nombre = QStringLiteral("vecina_muestras");
        {
            QSqlDatabase db = abro(nombre, nullptr);
            QSqlQuery q(db);
            const bool bien =
                db.isOpen() &&
                q.prepare(QStringLiteral("SELECT wait_event FROM pg_stat_activity WHERE pid = ?"));
            while (bien && !m_parar.load()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                const int pid = m_pid.load();
                if (pid == 0)
                    continue;
                q.bindValue(0, pid);
                if (!q.exec() || !q.next())
                    continue;
                // A session that waits for nothing is running on the processor.
                const QString espera =
                    q.value(0).isNull() ? QStringLiteral("CPU") : q.value(0).toString();
                const std::lock_guard<std::mutex> cerrojo(m_cerrojo);
                ++m_esperas[espera];
                q.finish();
            }
        }
        QSqlDatabase::removeDatabase(nombre);
    }

    const QString m_servidor, m_base, m_usuario, m_clave, m_opciones;
    const int m_puerto;
    std::atomic<bool> m_parar{false}, m_termino{false};
    std::atomic<long> m_facturas{0};
    mutable std::mutex m_cerrojo; // over m_esperas
    std::map<QString, long> m_esperas;
    std::atomic<int> m_pid{0};
    QString m_error; // written by the posting thread before it ends
    std::thread m_posteo, m_muestras;
};

// The rate of the neighbour's posting alone, then while a long run goes; the run answers false
// when it failed.
bool midoVecina(benchmark::State &state, EmpresaDeLotes &e, SesionVecina &vecina, const char *que,
                const std::function<bool()> &corrida)
{
    constexpr int kSegundosSola = 3;
    if (!e.cargo() || !SesionVecina::barro(e.error)) {
        state.SkipWithError(e.error.toUtf8().constData());
        return false;
    }
    const SesionVecina::Marca sola = vecina.marca();
    std::this_thread::sleep_for(std::chrono::seconds(kSegundosSola));
    const SesionVecina::Tramo aislada = vecina.desde(sola);
    if (!SesionVecina::barro(e.error)) {
        state.SkipWithError(e.error.toUtf8().constData());
        return false;
    }
    const SesionVecina::Marca durante = vecina.marca();
    if (!corrida()) {
        ConexionGestion->ConexionActiva().rollback();
        state.SkipWithError("la depuración no terminó");
        return false;
    }
    const SesionVecina::Tramo conCorrida = vecina.desde(durante);
    std::printf("PostgreSQL: vecina sola %.0f facturas/s, durante %s %.0f facturas/s, razón "
                "%.2f; esperando SubtransSLRU %ld de %ld muestras (sola %ld de %ld); sus esperas "
                "durante: %s\n",
                aislada.facturasPorSegundo, que, conCorrida.facturasPorSegundo,
                aislada.facturasPorSegundo / conCorrida.facturasPorSegundo,
                conCorrida.de(QStringLiteral("SubtransSLRU")), conCorrida.muestras,
                aislada.de(QStringLiteral("SubtransSLRU")), aislada.muestras,
                conCorrida.principales().toUtf8().constData());
    return true;
}

void VecinaDuranteLaDepuracion(benchmark::State &state)
{
    EmpresaDeLotes *e = EmpresaDelCaso(state, g_lotes);
    if (e == nullptr)
        return;
    DialogosDePrueba dialogos;
    if (!SesionVecina::preparo(e->error)) {
        state.SkipWithError(e->error.toUtf8().constData());
        return;
    }
    SesionVecina vecina(ConexionGestion->ConexionActiva());
    if (!vecina.espero()) {
        state.SkipWithError(("la sesión vecina no posteó: " + vecina.error()).toUtf8().constData());
        return;
    }
    for (auto _ : state) {
        QElapsedTimer reloj;
        reloj.start();
        const bool bien =
            midoVecina(state, *e, vecina, "la depuración del programa",
                       [] {
                           return DepuracionCtaCte::Proceso(
                               {false, kHastaBench, DepuracionCtaCte::Control::MonedaOrigen});
                       }) &&
            midoVecina(state, *e, vecina, "las mismas bajas con un punto de resguardo por fila",
                       [] { return depuroConQSqlQuery(true); });
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
        if (!bien)
            return;
    }
    vecina.paro();
    if (!vecina.error().isEmpty())
        state.SkipWithError(("la sesión vecina falló: " + vecina.error()).toUtf8().constData());
}

} // namespace

BENCHMARK(DocumentacionDeFacturas)->Apply([](benchmark::internal::Benchmark *b) {
    b->ArgNames({"motor"})->Arg(0)->Arg(1);
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
});
BENCHMARK(DepuracionDeCabezasSaldadas)->Apply([](benchmark::internal::Benchmark *b) {
    b->ArgNames({"motor"})->Arg(0)->Arg(1);
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
});

// PostgreSQL only: see the head of the file.
BENCHMARK(VecinaDuranteLaDepuracion)->Apply([](benchmark::internal::Benchmark *b) {
    b->ArgNames({"motor"})->Arg(1);
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
});

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TablasComunes::Registro();
    TablasSeguridad::Registro();
    TablasRegistros::Registro();
    const int estado = CorroPorMotor(argc, argv);
    g_lotes.reset();
    return estado;
}
