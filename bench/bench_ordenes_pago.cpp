// Definitive payment orders posted as their Accept posts them, on SQLite and (when TMOX_TEST_PG
// names a server) on PostgreSQL: each pays 1,00 of an invoice, withholding 0,10 of income tax,
// the rest in cash; its number from the counter in one durable commit, then one durable commit
// posting the supplier account (the paid head locked and checked, the order's voucher, the
// application row and the head's balance), the register row with its number, the fund
// movement (header and three lines) and the bond currencies of the code. Beside it, in the same
// run, the same rows by prepared QSqlQuery statements with the same commits; orders per second
// of each and their ratio are printed, from the medians of nine runs. Each engine runs in a
// process of its own.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "EstadoOrdenPago.h"
#include "InformeDeMedianas.h"
#include "NumeracionOrdenPago.h"
#include "NumeracionSugerida.h"
#include "PosteoOrdenPago.h"
#include "ProcesoPorCaso.h"
#include "RutinasGeneralesNumeros.h"
#include "TablasSeguridad.h"
#include "VentanasCompras.h"
#include "VentanasConfiguracion.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

// Orders in one iteration of both benchmarks, and a factor in the check of the baseline's rows and
// in the printed rates.
constexpr int kOrdenes = 300;

struct EmpresaOrdenes : EmpresaConPiso
{
    // lista is carried from step to step, so the first failure skips the rest. The invoice is
    // worth 1,000,000 and an order takes 1 from it, so an iteration of 300 orders uses 300.
    explicit EmpresaOrdenes(MotorDePrueba motor) : EmpresaConPiso(motor)
    {
        if (!abierta)
            return;
        clsConexion *gestion = ConexionGestion.get();
        lista = piso.OpenDB();
        const auto fila = FilaDeTablas;
        // The order's code posting account and funds, its funds accounts (cash 3, income tax
        // 11), the counters of branch 0002 (and the baseline's of branch 0009), the code's
        // currencies row.
        const std::pair<const char *, QString> tablas[] = {
            {"SI121OP", fila({{1, "Orden de Pago"}, {16, "OP"}, {50, "O"}, {60, "-"}})},
            {"SI581POP00", fila({{25, "111001"}})},
            {"SI581POP01", fila({{49, "215011"}})},
            {"SI091OP0002", QStringLiteral("00000000")},
            {"SI091RG0002", QStringLiteral("00000000")},
            {"SI091OP0009", QStringLiteral("00000000")},
            {"SI091RG0009", QStringLiteral("00000000")},
            {"SI581POPMM", QString()}};
        lista = lista && GraboFilasTablas(*gestion, tablas);
        lista = lista &&
                gestion->Execute(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT) "
                                                "VALUES ('0000010','Diez S.A.','30712345671')"));
        // These are the accounts of the movement's three lines: 111001 and 215011 on the H side,
        // 211001 on the D side.
        for (const char *cuenta : {"111001", "215011", "211001"})
            lista = lista && gestion->Execute(
                                 QStringLiteral("INSERT INTO PLANCTAS (NROCUENTA,CTCONTABLE,"
                                                "TIPOCUENTA,NOMCUENTA,CODMONEDA,CTAEFE,GENCCOSTO,"
                                                "IMPUTABLE) VALUES (?,?,'Y','Cuenta','L','N','N',"
                                                "'S')"),
                                 {QLatin1String(cuenta), QLatin1String(cuenta)});
        // An invoice that outlasts every run of both: the program's and the baseline's.
        lista = lista &&
                gestion->Execute(QStringLiteral(
                    "INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO,"
                    "NROREAL,MONEDAORIG,TOTALML,SALDOML,TOTALME,SALDOME,COTIZACION,SIGNO,"
                    "SIGNOSALDO,FECEMISION,FECCONTAB) VALUES ('0000010','000100000001','FC',"
                    "'000000000000','FC','000100000001','000100000001','L',1000000,1000000,"
                    "1000000,1000000,1,1,1,'2026-12-01','2026-12-01')")) &&
                gestion->Execute(QStringLiteral(
                    "INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,TOTALML,SIGNO,"
                    "SIGNOSALDO) VALUES ('0000010','000100000001','FC',1000000,1,1)"));
        if (!lista)
            error = gestion->ErrDescription() + piso.ErrDescription();
    }
};

std::unique_ptr<EmpresaOrdenes> g_empresaOrdenes;

// An order that applies 1 to invoice 000100000001 and withholds 0.10. The caller puts the
// remaining 0.90 in difML, so these amounts have to change together, along with the literals in
// the baseline's statements.
EstadoOrdenPago ordenDeBanco()
{
    EstadoOrdenPago e;
    e.ModoProceso = QStringLiteral("7");
    e.Proveedor = QStringLiteral("0000010");
    e.TipoImputacion = QStringLiteral("O");
    e.SignoComprobante = QStringLiteral("-");
    e.NumeracionSecundaria = 1;
    e.NombreRegimen = QStringLiteral("Servicios");
    e.Comprobantes(0, 0) = e.DatosComprobantes(0, 0) = QStringLiteral("FC");
    e.Comprobantes(0, 2) = QStringLiteral("000100000001");
    e.Comprobantes(0, 3) = QStringLiteral("L");
    // The amount goes in as text, formatted with FormatoImportes, which main sets before the
    // benchmarks run.
    e.Comprobantes(0, 4) = RutinasGenerales::FormateoPatron(1, DatosGenerales.FormatoImportes);
    e.DatosComprobantes(0, 5) = QStringLiteral("FP");
    e.TotalComprobantesML = e.TotalComprobantesME = 1;
    e.Retenciones.RetencionGanancias = 0.10;
    e.Retenciones.BaseGanancias = e.Retenciones.SujetoGanancias = 1;
    return e;
}

void OrdenesDePago(benchmark::State &state)
{
    if (!EmpresaDelCaso(state, g_empresaOrdenes))
        return;
    for (auto _ : state) {
        double segundos = 0;
        bool bien = true;
        // Only the numbering and the posting are timed: each order's state and data are built
        // before its clock starts, and segundos adds up the separate stretches. The loop stops at
        // the first order that fails.
        for (int i = 0; bien && i < kOrdenes; ++i) {
            EstadoOrdenPago e = ordenDeBanco();
            PosteoOrdenPago::OrdenAceptada o;
            o.proveedor = QStringLiteral("0000010");
            o.codMov = QStringLiteral("OP");
            o.sucursal = QStringLiteral("0002");
            o.letra = QStringLiteral("A");
            o.codRetGan = QStringLiteral("5");
            o.emision = QDate(2026, 12, 15);
            o.razonSocial = QStringLiteral("Diez S.A.");
            o.imputacion = QStringLiteral("211001");
            o.difML = 0.90;
            QElapsedTimer reloj;
            reloj.start();
            NumeracionSugerida::Sugerencia s;
            NumeracionSugerida::Eleccion eleccion;
            // Each step needs the one before it: Propongo fills the suggestion, Elijo accepts its
            // number unchanged and leaves it in o.numero, TomoNumero takes it, and Posteo writes
            // the order under it. Because of the && chain nothing is posted unless the answer was
            // Tomado.
            bien = NumeracionOrdenPago::Propongo(QStringLiteral("OP"), o.sucursal, 1, s) &&
                   NumeracionOrdenPago::Elijo(s, o.sucursal, 1, s.numero, o.numero, eleccion) &&
                   NumeracionSugerida::TomoNumero(
                       eleccion, [] { return false; }, [] { return true; }) ==
                       NumeracionSugerida::Toma::Tomado &&
                   PosteoOrdenPago::Posteo(o, e, QStringLiteral("Ordenes de Pago"));
            segundos += double(reloj.nsecsElapsed()) / 1e9;
            if (!bien)
                state.SkipWithError("order not posted");
        }
        state.SetIterationTime(segundos);
    }
    state.SetItemsProcessed(state.iterations() * kOrdenes);
}

// The same rows by hand: the counter read locked and raised in one commit; then the head read
// locked, the duplicate checks, the order's voucher, its application row and the head's
// balance, the register's counter and row, the movement's header and three lines and the
// currencies row in another.
void PisoOrdenesDePago(benchmark::State &state)
{
    EmpresaOrdenes *emp = EmpresaDelCaso(state, g_empresaOrdenes);
    if (!emp)
        return;
    QSqlDatabase db = emp->piso.ConexionActiva();
    // On PostgreSQL the row read stays locked until the commit. SQLite has no FOR UPDATE clause; a
    // writer there locks the whole database.
    const QString bloqueo =
        MotorDelCaso(state) == MotorDePrueba::Postgres ? QStringLiteral(" FOR UPDATE") : QString();
    QSqlQuery contador(db), sube(db), cabeza(db), duplicado(db), comprobante(db), aplicacion(db),
        saldo(db), retencion(db), movimiento(db), linea(db), monedas(db);
    contador.prepare(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE = ?") + bloqueo);
    sube.prepare(QStringLiteral("UPDATE TABLAS SET FUNCION = ? WHERE CLAVE = ?"));
    cabeza.prepare(QStringLiteral("SELECT SALDOML FROM CTAPRO WHERE PROVEEDOR = '0000010' AND "
                                  "CABEZA = '000100000001' AND CODCABEZA = 'FC' AND APLICADO = "
                                  "'000000000000'") +
                   bloqueo);
    duplicado.prepare(QStringLiteral("SELECT 1 FROM CTAPROCOMP WHERE PROVEEDOR = '0000010' AND "
                                     "NROINTERNO = ? AND CODIGO = 'OP'"));
    comprobante.prepare(QStringLiteral(
        "INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,NROREAL,CODIGO,MONEDAIMP,MONEDAORIG,"
        "FECEMISION,FECCONTAB,FECVENC,SIGNO,SIGNOSALDO,TOTALML,TOTALME,COTIZACION) VALUES "
        "('0000010',?,?,'OP','L','L','2026-12-15','2026-12-15','2026-12-15',-1,1,1,1,1)"));
    aplicacion.prepare(QStringLiteral(
        "INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO,NROREAL,"
        "MONEDAORIG,FECEMISION,FECCONTAB,FECVENC,SIGNO,SIGNOSALDO,TOTALML,TOTALME) VALUES "
        "('0000010','000100000001','FC',?,'OP',?,?,'L','2026-12-15','2026-12-15','2026-12-15',"
        "-1,1,1,1)"));
    // Works the balance out again from the head and the rows applied to it, instead of
    // subtracting. With one order applied the sum is 1000000 * 1 * 1 + 1 * -1 * 1 = 999999. It
    // must run after the application row is inserted, or that order would be missing from the
    // balance. Both benchmarks pay the same invoice, so the sum takes in the rows of both.
    saldo.prepare(QStringLiteral(
        "UPDATE CTAPRO SET SALDOML = (SELECT SUM(TOTALML * SIGNO * SIGNOSALDO) FROM CTAPRO C "
        "WHERE C.PROVEEDOR = '0000010' AND C.CABEZA = '000100000001' AND C.CODCABEZA = 'FC') "
        "WHERE PROVEEDOR = '0000010' AND CABEZA = '000100000001' AND CODCABEZA = 'FC' AND "
        "APLICADO = '000000000000'"));
    retencion.prepare(QStringLiteral(
        "INSERT INTO RETENCIO (TIPO,PROVEEDOR,FECRETEN,NRORETEN,CODMOV,NROOP,CONCEPTO,"
        "IMPABONADO,IMPSUJRET,IMPRETEN,CODRET) VALUES ('G','0000010','2026-12-15',?,'OP',?,"
        "'Servicios',1,1,0.1,'5')"));
    movimiento.prepare(QStringLiteral("INSERT INTO MOVFDOSC (FECHA,CODIGO,CASA,NUMERO,LETRA,"
                                      "ORIGMOV) VALUES ('2026-12-15','OP','0009',?,'A','OP')"));
    linea.prepare(QStringLiteral("INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,"
                                 "CUENTA,DH,IMPLOCAL,IMPSLOCAL) VALUES ('2026-12-15','OP','0009',"
                                 "?,'A',?,?,?,?,?)"));
    monedas.prepare(QStringLiteral("UPDATE TABLAS SET FUNCION = ' ' WHERE CLAVE = 'SI581POPMM'"));
    // The first statement that failed, for the report.
    QString fallo;
    const auto corro = [&fallo](QSqlQuery &q) {
        if (!q.exec() && fallo.isEmpty())
            fallo = q.lastError().text();
    };
    // Takes the next number of a counter: the first eight characters of FUNCION plus one, so
    // 00000041 is written back and returned as 00000042. It opens no transaction; the caller must
    // hold one, so that the lock of the read lasts until the new value is committed. If the key
    // has no row it returns 00000001 and the UPDATE changes nothing.
    const auto tomo = [&](const QString &clave) {
        contador.addBindValue(clave);
        corro(contador);
        const int siguiente =
            contador.next() ? contador.value(0).toString().left(8).toInt() + 1 : 1;
        const QString ocho = QString::number(siguiente).rightJustified(8, QLatin1Char('0'));
        sube.addBindValue(ocho);
        sube.addBindValue(clave);
        corro(sube);
        return ocho;
    };
    // The baseline's rows so far, counted again after each run.
    const auto escritas = [&db] {
        // Counts branch 0009 alone, which leaves out the program's orders in 0002. A result of -1
        // means that no count could be read.
        QSqlQuery filas(db);
        filas.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM MOVFDOSI WHERE CASA = '0009') + "
                                  "(SELECT COUNT(*) FROM MOVFDOSC WHERE CASA = '0009') + "
                                  "(SELECT COUNT(*) FROM CTAPROCOMP WHERE NROINTERNO LIKE "
                                  "'0009%') + (SELECT COUNT(*) FROM CTAPRO WHERE APLICADO LIKE "
                                  "'0009%') + (SELECT COUNT(*) FROM RETENCIO WHERE NROOP LIKE "
                                  "'0009%')"));
        return filas.next() ? filas.value(0).toInt() : -1;
    };
    for (auto _ : state) {
        // Earlier iterations leave their rows behind, so the check below compares the growth. An
        // order adds seven rows: the voucher, the application, the register row, the movement's
        // header and its three lines, so 300 orders must add 2100. The updates of counters,
        // balance and currencies add none. Both counts are taken outside the clock.
        const int antes = escritas();
        QElapsedTimer reloj;
        reloj.start();
        for (int i = 0; i < kOrdenes; ++i) {
            // The number is committed on its own before the posting begins, so it stays used even
            // if the posting does not go through.
            db.transaction();
            const QString ocho = tomo(QStringLiteral("SI091OP0009"));
            db.commit();
            const QString numero = QStringLiteral("0009") + ocho;
            db.transaction();
            corro(cabeza);
            // Fetches the locked head. Its balance is not used, since the saldo statement works
            // the new one out from the rows.
            cabeza.next();
            duplicado.addBindValue(numero);
            corro(duplicado);
            comprobante.addBindValue(numero);
            comprobante.addBindValue(numero);
            corro(comprobante);
            // APLICADO, NROINTERNO and NROREAL all take the order's number, while CABEZA is fixed
            // to the invoice being paid.
            for (int k = 0; k < 3; ++k)
                aplicacion.addBindValue(numero);
            corro(aplicacion);
            corro(saldo);
            // The register row has a counter of its own, raised inside the posting transaction,
            // unlike the order's number. NROOP, bound next, ties the row to its order.
            retencion.addBindValue(
                QString(QStringLiteral("0009") + tomo(QStringLiteral("SI091RG0009"))));
            retencion.addBindValue(numero);
            corro(retencion);
            // Movements keep the branch in CASA, so they take the eight digits alone; the tables
            // above take twelve characters, with 0009 in front.
            movimiento.addBindValue(ocho);
            corro(movimiento);
            const std::tuple<const char *, const char *, double> lineas[] = {
                {"111001", "H", 0.9}, {"215011", "H", 0.1}, {"211001", "D", 1}};
            int rng = 0;
            for (const auto &[cuenta, dh, importe] : lineas) {
                linea.addBindValue(ocho);
                linea.addBindValue(QString::number(++rng).rightJustified(4, QLatin1Char('0')));
                linea.addBindValue(QLatin1String(cuenta));
                linea.addBindValue(QLatin1String(dh));
                linea.addBindValue(importe);
                // IMPLOCAL holds the plain amount and IMPSLOCAL the same with H negative, so a
                // movement's signed lines cancel out: -0.9 - 0.1 + 1 = 0.
                linea.addBindValue(*dh == 'H' ? -importe : importe);
                corro(linea);
            }
            corro(monedas);
            db.commit();
        }
        const double segundos = double(reloj.nsecsElapsed()) / 1e9;
        state.SetIterationTime(segundos);
        // A statement that failed would make the baseline look faster than it is.
        if (antes < 0 || escritas() - antes != kOrdenes * 7)
            state.SkipWithError((QStringLiteral("the baseline did not write every row: ") + fallo)
                                    .toUtf8()
                                    .constData());
    }
    state.SetItemsProcessed(state.iterations() * kOrdenes);
}

} // namespace

BENCHMARK(OrdenesDePago)->Apply(NueveRepeticionesPorMotor);
BENCHMARK(PisoOrdenesDePago)->Apply(NueveRepeticionesPorMotor);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Every table the program's start-up registers for the orders and what they write.
    TablasSeguridad::Registro();
    VentanasConfiguracion::Registro();
    VentanasCompras::Registro();
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.FormatoImportes = QStringLiteral("##########0.00");
    // The same day as the orders' emision and the date literals in the baseline's statements.
    DatosGenerales.FechaTrabajo = QDate(2026, 12, 15);
    DatosGenerales.EstructuraProveedores = QStringLiteral("17");
    InformeDeMedianas informe;
    if (const std::optional<int> fin = CorroPorMotorConMedianas(argc, argv, informe))
        return *fin;
    const double programa = informe.tiempos["OrdenesDePago"];
    const double piso = informe.tiempos["PisoOrdenesDePago"];
    // Times are in milliseconds: 1500 for 300 orders prints 200.0 per second. The ratio divides
    // the program's time by the baseline's, so above 1 the program is the slower one.
    if (g_empresaOrdenes && programa > 0 && piso > 0)
        std::printf("órdenes de pago definitivas por segundo, %s: programa %.1f, sentencias "
                    "preparadas %.1f, relación %.2f\n",
                    g_empresaOrdenes->base.motor() == MotorDePrueba::Sqlite ? "SQLite"
                                                                            : "PostgreSQL",
                    kOrdenes / (programa / 1000), kOrdenes / (piso / 1000), programa / piso);
    // Released while app still exists and before the program's connections are closed; left to the
    // global's own destructor, it would happen after main has returned.
    g_empresaOrdenes.reset();
    CierroConexionesDelPrograma();
    benchmark::Shutdown();
    return 0;
}
