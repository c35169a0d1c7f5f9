// The services invoicing run posting 10,000 contracts due (100 customers of 100 contracts, one
// concept line each), on SQLite and on the PostgreSQL server that TMOX_TEST_PG names (skipped
// without one), beside the same rows by plain prepared QSqlQuery in the same run, one
// transaction a voucher (its number raised, voucher, head row, rate row and the contract
// marked), with the rate of each and their ratio printed.
//
// What the plain side leaves out, measured with callgrind on SQLite over a run of 200 contracts
// (the program's run 1.88 M instructions a voucher, the plain side's 0.25 M): the number is taken
// in a transaction of its own that checks it against the vouchers, the ledger and the control
// numbers already there, reads the code's authorisations for the control text and writes the
// voucher as pending with its whole state, committed before the voucher posts, so that a voucher
// numbered and not posted is taken up again by the next run. That step is 34 % of the run's
// instructions (the pending state's text 11 %, the number with its checks 10 %, the pending row
// written 6 %); the posting's record 39 % (every row through its record class, the head row's
// balance summed and written back 4 %, the rate and perception rows 7 %, cleared before they are
// written since the number's checks do not look at them, and the pending row deleted 6 %); the
// checks of the contract's customer, code and condition 9 %, its amounts and taxes 7 %. Among
// all of these the settings rows take 9 %, each read once a voucher by its key (the concepts'
// tax rows, the branches and the conditions' instalments once a run); those read by a key's
// beginning, the code's authorisations, are a range of the key that stays prepared (1 %). And
// the run makes two durable commits a voucher against the plain side's one, its transactions'
// statements 7 % of the instructions: on a slow disk the commits alone keep the ratio near 2.
//
// On PostgreSQL the run pays for each of its round trips, and it makes 15 a voucher against the
// plain side's 7, counted on the wire: the contract's lines, its settings rows (all in one
// statement), the number's transaction with its checks, the code's authorisations and the
// pending voucher (8 with its commit), the posting (4 with its commit) and the pending row let
// go. Beside the waits, the program's own work is 1.58 M instructions a voucher against the
// plain side's 0.08 M: of it 36 % the number's step (the pending state's text 13 %), 37 % the
// posting's record, 9 % the checks of the contract, 9 % its amounts and taxes and 9 % the
// settings' reads.

#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "FacturacionServicios.h"
#include "SpoolServicios.h"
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

constexpr int kClientes = 100;
constexpr int kPorCliente = 100;
constexpr int kContratos = kClientes * kPorCliente;

struct EmpresaDeServicios
{
    BaseDePrueba base;
    bool lista = false;
    QString error;

    explicit EmpresaDeServicios(MotorDePrueba motor) : base(motor)
    {
        lista = AbroEmpresaDelMotor(base, error);
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalPreciosME = 2;
        const bool sqlite = motor == MotorDePrueba::Sqlite;
        const QString cliente = NumeroEnSerie(sqlite, QStringLiteral("I / 100 + 1"), 7);
        const QString item = NumeroEnSerie(sqlite, QStringLiteral("I % 100"), 2);
        const QStringList sentencias{
            InsertoEnSerie(sqlite, QStringLiteral("CLIENTES (NUMERO,RAZONSOC,IMPUESTO,GENERAFC)"),
                           NumeroEnSerie(sqlite, QStringLiteral("I + 1"), 7) +
                               QStringLiteral(",'Cliente','RI','N'"),
                           kClientes),
            InsertoEnSerie(sqlite,
                           QStringLiteral("SERVICIO (CLIENTE,ITEM,CODMOV,CONDVTA,FECCONTRAT,"
                                          "FECINICIO,FECVENC,MONEDAORIG,MONEDAEMIS,NROCANON,"
                                          "PERIODICID,TIPOSERV,MESREF,FORMALIQ)"),
                           cliente + QLatin1Char(',') + item +
                               QStringLiteral(",'FS','30','2025-12-01','2026-01-01','2026-12-31',"
                                              "'L','L','00','01','M','01','M'"),
                           kContratos),
            InsertoEnSerie(sqlite,
                           QStringLiteral("SERVICIOIT (CLIENTE,ITEM,RENGLON,CONCEPTO,CODIMP,"
                                          "INCIMP,MONORIG,IMPORTE)"),
                           cliente + QLatin1Char(',') + item +
                               QStringLiteral(",'01','Abono // @','21','N','L',1000"),
                           kContratos),
        };
        lista = lista && CorroSentencias(sentencias, error);
        const std::pair<const char *, QString> tablas[] = {
            {"SI021CRI", FilaDeTablas({{1, "Inscripto"}, {16, "01A"}, {19, "AAAAA"}})},
            {"SI021I08", FilaDeTablas({{1, "Interno"}, {19, "AAAAA"}})},
            {"SI021A21", FilaDeTablas({{1, "IVA 21"}, {19, "D"}, {26, "21.00"}, {61, "1"}})},
            {"SI121FS", FilaDeTablas({{1, "Factura Serv."}, {16, "FC"}, {19, "1"}, {60, "+"}})},
            {"SI08130", FilaDeTablas({{1, "Contado"}})}};
        lista = lista && GraboFilasTablas(*ConexionGestion, tablas);
        if (!lista && error.isEmpty())
            error = ConexionGestion->ErrDescription();
    }
    ~EmpresaDeServicios()
    {
        DirectorioEmpresaActual.clear();
        ConstantesInicio::CierroConexiones();
    }

    // Nothing invoiced yet.
    bool limpio()
    {
        QSqlQuery q(ConexionGestion->ConexionActiva());
        for (const char *s :
             {"DELETE FROM CTACLI", "DELETE FROM CTACLICOMP", "DELETE FROM CTACLITASAS",
              "DELETE FROM FACPENDIENTES", "DELETE FROM TABLAS WHERE CLAVE LIKE 'SI091%'",
              "UPDATE SERVICIO SET MESULTLIQ=NULL, ANOULTLIQ=NULL, NROCANON='00', "
              "FECULTFACT=NULL"})
            if (!q.exec(QLatin1String(s))) {
                error = q.lastError().text();
                return false;
            }
        return true;
    }
};

std::unique_ptr<EmpresaDeServicios> g_servicios;

// The same rows by prepared statements, one transaction a voucher.
bool facturoConQSqlQuery()
{
    QSqlDatabase db = ConexionGestion->ConexionActiva();
    QSqlQuery contratos(db);
    if (!contratos.exec(QStringLiteral("SELECT CLIENTE,ITEM FROM SERVICIO ORDER BY CLIENTE,ITEM")))
        return false;
    std::vector<std::pair<QString, QString>> claves;
    while (contratos.next())
        claves.emplace_back(contratos.value(0).toString(), contratos.value(1).toString());
    QSqlQuery contador(db), comprobante(db), libro(db), tasa(db), marca(db);
    contador.prepare(QStringLiteral("UPDATE TABLAS SET FUNCION=? WHERE CLAVE='SI091FC0001A'"));
    comprobante.prepare(QStringLiteral(
        "INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREAL,LETRA,CONDCOMPRA,FECEMISION,"
        "FECENTREGA,FECVENC,FECLIQCOM,MONEDAORIG,MONEDAIMP,GRAVT1ML,IVAT1ML,TOTALML,GRAVT1ME,"
        "IVAT1ME,TOTALME,COTIZACION,RAZSOCIAL,NROREALCLI,CONCEPTO,SIGNO,SIGNOSALDO,PEDIDO,"
        "IMPUESTO,FISCAL,ESTADOFC) VALUES (?,?,'FS',?,'A','30','2026-03-10','2026-03-10',"
        "'2026-03-10','2026-03-10','L','L',1000,210,1210,5,1.05,6.05,200,'Cliente',?,"
        "'Abono 01 MARZO',1,1,?,'RI','N','N')"));
    libro.prepare(QStringLiteral(
        "INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO,NROREAL,"
        "LETRA,CONDCOMPRA,FECEMISION,FECVENC,MONEDAORIG,TOTALML,TOTALME,SALDOML,SALDOME,"
        "COTIZACION,RAZSOCIAL,NROREALCLI,SIGNO,SIGNOSALDO) VALUES (?,?,'FS','000000000000','FS',"
        "?,?,'A','30','2026-03-10','2026-03-10','L',1210,6.05,1210,6.05,200,'Cliente',?,1,1)"));
    tasa.prepare(QStringLiteral(
        "INSERT INTO CTACLITASAS (CLIENTE,NROINTERNO,CODIGO,TASA,ALICUOTA,GRAVADOML,IVAML,"
        "GRAVADOME,IVAME) VALUES (?,?,'FS','1',21,1000,210,5,1.05)"));
    marca.prepare(QStringLiteral(
        "UPDATE SERVICIO SET FECULTFACT='2026-03-10', NROCANON='01', MESULTLIQ='03', "
        "ANOULTLIQ='2026' WHERE CLIENTE=? AND ITEM=? AND MESULTLIQ IS NULL"));
    QSqlQuery alta(db);
    if (!alta.exec(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES "
                                  "('SI091FC0001A','00000000')")))
        return false;
    int numero = 0;
    for (const auto &[cliente, item] : claves) {
        const QString n =
            QStringLiteral("0001") + QString::number(++numero).rightJustified(8, u'0');
        if (!db.transaction())
            return false;
        contador.bindValue(0, n.mid(4));
        for (int k : {0, 1, 2})
            comprobante.bindValue(k, k == 0 ? cliente : n);
        comprobante.bindValue(3, cliente);
        comprobante.bindValue(4, item);
        for (int k = 0; k < 5; ++k)
            libro.bindValue(k, k == 0 || k == 4 ? cliente : n);
        tasa.bindValue(0, cliente);
        tasa.bindValue(1, n);
        marca.bindValue(0, cliente);
        marca.bindValue(1, item);
        if (!contador.exec() || !comprobante.exec() || !libro.exec() || !tasa.exec() ||
            !marca.exec() || marca.numRowsAffected() != 1) {
            db.rollback();
            return false;
        }
        if (!db.commit())
            return false;
    }
    return true;
}

void FacturacionDeServicios(benchmark::State &state)
{
    EmpresaDeServicios *e = EmpresaDelCaso(state, g_servicios);
    if (e == nullptr)
        return;
    DialogosDePrueba dialogos;
    FacturacionServicios::Pedido p;
    p.emision = QDate(2026, 3, 10);
    p.mes = 3;
    p.anio = 2026;
    p.sucursal = QStringLiteral("0001");
    p.cotizacion = 200;
    p.genera = true;
    double programa = 0, base = 0;
    for (auto _ : state) {
        if (!e->limpio()) {
            state.SkipWithError(e->error.toUtf8().constData());
            return;
        }
        QElapsedTimer reloj;
        reloj.start();
        const FacturacionServicios::Resultado r = FacturacionServicios::Proceso(p);
        programa = double(reloj.nsecsElapsed()) / 1e9;
        state.SetIterationTime(programa);
        if (r.interrumpido || r.emitidos != kContratos) {
            state.SkipWithError("la facturación no emitió todos los comprobantes");
            return;
        }
        if (!e->limpio()) {
            state.SkipWithError(e->error.toUtf8().constData());
            return;
        }
        reloj.restart();
        if (!facturoConQSqlQuery()) {
            state.SkipWithError("la facturación con QSqlQuery falló");
            return;
        }
        base = double(reloj.nsecsElapsed()) / 1e9;
    }
    state.counters["comprobantes_por_s"] = kContratos / programa;
    state.counters["qsqlquery_por_s"] = kContratos / base;
    std::printf("%s: facturación %.0f comprobantes/s, QSqlQuery %.0f comprobantes/s, razón %.2f\n",
                MotorDelCaso(state) == MotorDePrueba::Sqlite ? "SQLite" : "PostgreSQL",
                kContratos / programa, kContratos / base, programa / base);
}

} // namespace

BENCHMARK(FacturacionDeServicios)->Apply([](benchmark::internal::Benchmark *b) {
    b->ArgNames({"motor"})->Arg(0)->Arg(1);
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(1);
});

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TablasComunes::Registro();
    TablasSeguridad::Registro();
    TablasRegistros::Registro();
    // The run records each voucher it spools, as the program's sales windows register.
    SpoolServicios::RegistroTablas();
    const int estado = CorroPorMotor(argc, argv);
    g_servicios.reset();
    return estado;
}
