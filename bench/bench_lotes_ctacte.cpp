// Two batch runs of the customer account, on SQLite and on the PostgreSQL server that
// TMOX_TEST_PG names (skipped without one), each beside the same statements by plain prepared
// QSqlQuery in the same run, with the rate of each and their ratio printed:
// - the purge of 100,000 settled heads (each an invoice with the receipt that paid it and the
//   invoice's voucher and rate row), one transaction that holds the heads it reads;
// - the documentation of 1,000 invoices in two installments with the account, each invoice its
//   numbers, cancellation voucher and two installment vouchers in one transaction.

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

#include <cstdio>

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
        return CorroSentencias(sentencias, error);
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

// The same rows by prepared statements, one transaction an invoice: the counters raised, the
// cancellation under the invoice with its voucher, the two installments with theirs, the
// invoice's balance.
bool documentoConQSqlQuery()
{
    QSqlDatabase db = ConexionGestion->ConexionActiva();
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
        for (const char *clave : {"SI091RC0001", "SI091DC0001", "SI091DC0001"}) {
            contador.bindValue(0, QString::number(++numero).rightJustified(72, u'0'));
            contador.bindValue(1, QLatin1String(clave));
            bien = bien && contador.exec();
        }
        const QString n = QStringLiteral("0001") + QString::number(i).rightJustified(8, u'0');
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
// rows left without them.
bool depuroConQSqlQuery()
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
    for (const auto &k : claves) {
        for (int i = 0; i < 3; ++i)
            borro.bindValue(i, k[std::size_t(i)]);
        if (!borro.exec())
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

} // namespace

BENCHMARK(DocumentacionDeFacturas)->Apply([](benchmark::internal::Benchmark *b) {
    b->ArgNames({"motor"})->Arg(0)->Arg(1);
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
});
BENCHMARK(DepuracionDeCabezasSaldadas)->Apply([](benchmark::internal::Benchmark *b) {
    b->ArgNames({"motor"})->Arg(0)->Arg(1);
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
