// Receipts confirmed as the receipt window confirms them, on SQLite and (when TMOX_TEST_PG names
// a server) on PostgreSQL: each applies 1,00 to each of five invoices and takes five cheques of
// 1,00, its number from the counter with its pending row in one durable commit, then one
// durable commit posting the customer account (an application row per invoice, the heads'
// balances read locked and recomputed, the receipt's voucher row), the fund movement (header,
// a debit line per cheque, a credit line per invoice), the values in portfolio and the pending
// row's delete. Beside it, in the same run, the same rows by prepared QSqlQuery statements
// with the same commits; receipts per second of each and their ratio are printed, from the
// medians of nine runs. Each engine runs in a process of its own.

#include "BaseDePrueba.h"
#include "ClsPlanctas.h"
#include "Conexiones.h"
#include "ConfirmacionRecibo.h"
#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "InformeDeMedianas.h"
#include "NumeroDelContador.h"
#include "ProcesoPorCaso.h"
#include "RutinasGeneralesNumeros.h"
#include "TablasAfipWs.h"
#include "TablasComunes.h"
#include "TablasRegistros.h"
#include "TablasSeguridad.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <optional>

namespace {

// Times the same receipts through the program's confirmation and through hand-written statements,
// both against one company held in a global, and compares the medians in main. The two cases write
// to the same five invoices but keep their rows apart: the program numbers from branch 0001, the
// baseline from 0009 with value code CP. That split is what lets the baseline count its own rows.
// Each iteration of either case posts this many receipts, and main divides by the same constant to
// get receipts per second.
constexpr int kRecibos = 300;
// Sets the invoices and the cheques of a receipt alike. The baseline's voucher total, written as a
// literal 5, and the word "cinco" in the printed line agree with it only while it is 5.
constexpr int kFacturas = 5;

using Col = SesionRecibo;

// The twelve characters that key an invoice: 0 gives 000100000100 and 4 gives 000100000104. The
// constructor, the sessions and the baseline all build the key here, so they meet on the same
// rows.
QString facturaRecibos(int i)
{
    return QStringLiteral("0001%1").arg(100 + i, 8, 10, QLatin1Char('0'));
}

struct EmpresaRecibos : EmpresaConPiso
{
    // Each step runs only while lista is still true, so the first failure stops the rest and the
    // error text kept at the end belongs to that failure.
    explicit EmpresaRecibos(MotorDePrueba motor) : EmpresaConPiso(motor)
    {
        if (!abierta)
            return;
        clsConexion *gestion = ConexionGestion.get();
        lista = piso.OpenDB();
        // Builds a fixed-column row from positions counted from 1. For the invoice code, "Factura"
        // fills columns 1 to 7, FC columns 16 and 17, and 1 column 19; trimming then leaves 19
        // characters. Each row needs text in column 1, since trimming also strips leading blanks
        // and would shift every column.
        const auto fila = [](std::initializer_list<std::pair<int, const char *>> campos) {
            QString f(100, QLatin1Char(' '));
            for (const auto &[posicion, texto] : campos)
                f.replace(posicion - 1, int(qstrlen(texto)), QString::fromLatin1(texto));
            return f.trimmed();
        };
        // Invoice code FA, receipt code RC posting funds, the receipts' counter of branch 0001
        // letter X (and the baseline's of branch 0009), customer 0000001, collector 001, the
        // funds accounts of the slots used.
        const std::pair<const char *, QString> tablas[] = {
            {"SI121FA", fila({{1, "Factura"}, {16, "FC"}, {19, "1"}})},
            {"SI121RC", fila({{1, "Recibo"}, {16, "RC"}, {19, "1"}, {50, "F"}, {60, "-"}})},
            {"SI091RC0001X", QStringLiteral("00000000")},
            {"SI091RC0009X", QStringLiteral("00000000")}};
        for (const auto &[clave, funcion] : tablas)
            lista = lista && gestion->Execute(
                                 QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                                 {QString::fromLatin1(clave), funcion});
        lista = lista &&
                gestion->Execute(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,CUIT) "
                                                "VALUES ('0000001','Cliente','30123456789')")) &&
                gestion->Execute(QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM,CALCCOB) "
                                                "VALUES ('001','Cobrador','N')"));
        for (const char *cuenta : {"1.1.3.01", "1.1.1.05"})
            lista = lista && gestion->Execute(
                                 QStringLiteral("INSERT INTO PLANCTAS (NROCUENTA,CTCONTABLE,"
                                                "TIPOCUENTA,NOMCUENTA,CODMONEDA,CTAEFE,GENCCOSTO,"
                                                "IMPUTABLE) VALUES (?,?,'C','Cuenta','L','N','N',"
                                                "'S')"),
                                 {QLatin1String(cuenta), QLatin1String(cuenta)});
        // Invoices that outlast every run of both: the program's and the baseline's.
        for (int i = 0; lista && i < kFacturas; ++i)
            lista = gestion->Execute(
                        QStringLiteral(
                            "INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                            "NROINTERNO,NROREAL,NROREALCLI,MONEDAORIG,TOTALML,SALDOML,TOTALME,"
                            "SALDOME,COTIZACION,SIGNO,SIGNOSALDO,FECEMISION,FECVENC) VALUES "
                            "('0000001',?,'FA','000000000000','FA',?,?,'0000001','L',1000000,"
                            "1000000,1000000,1000000,1,1,1,'2026-03-01','2026-03-31')"),
                        {facturaRecibos(i), facturaRecibos(i), facturaRecibos(i)}) &&
                    gestion->Execute(
                        QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREAL,"
                                       "MONEDAORIG,MONEDAIMP,FECEMISION,FECVENC,SIGNO,GRAVT1ML,"
                                       "TOTALML,TOTALME,COTIZACION) VALUES ('0000001',?,'FA',?,"
                                       "'L','L','2026-03-01','2026-03-31',1,1000000,1000000,"
                                       "1000000,1)"),
                        {facturaRecibos(i), facturaRecibos(i)});
        // Both descriptions are joined because either connection may be the one that failed: piso
        // when opening, gestion in the inserts.
        if (!lista)
            error = gestion->ErrDescription() + piso.ErrDescription();
    }
};

// Both cases pass this pointer to EmpresaDelCaso, and main reads the engine's name from it before
// releasing it.
std::unique_ptr<EmpresaRecibos> g_empresaRecibos;
// Shared by both cases and never reset, so no cheque number repeats within a process.
int g_cheque = 0;

// One receipt as the window leaves it, the header's reads done before the time is taken.
ReciboAceptado reciboDeBanco()
{
    // Builds a balanced receipt: five invoices at 1,00 and five cheques at 1,00 make 5,00 on each
    // side. Changing an amount on one side alone breaks that balance.
    ReciboAceptado r;
    SesionRecibo &s = r.sesion;
    QString cliente = QStringLiteral("0000001");
    s.LeoCliente(cliente, false);
    s.LeoCodMovimiento(QStringLiteral("RC"));
    // Assigned after the two reads above, so these values stand whatever the reads left in the
    // session.
    s.Emision = QDate(2026, 3, 10);
    s.Cotizacion = 1;
    s.Cobrador = QStringLiteral("001");
    s.SucursalRecibo = QStringLiteral("0001");
    s.LetraRecibo = QStringLiteral("X");
    // Sized before the slots are set, since assigning by index does not grow a list. The slots
    // other than 1 and 5 stay empty.
    s.CuentasCodigo = QStringList(91);
    s.CuentasCodigo[1] = QStringLiteral("1.1.3.01");
    s.CuentasCodigo[5] = QStringLiteral("1.1.1.05");
    r.titulo = QStringLiteral("Recibos");
    for (int f = 0; f < kFacturas; ++f) {
        s.MatrizComprobantes(f, Col::CCodigo) = QStringLiteral("FA");
        s.MatrizComprobantes(f, Col::CNumero) = facturaRecibos(f);
        s.MatrizComprobantes(f, Col::CMoneda) = QStringLiteral("L");
        s.MatrizComprobantes(f, Col::CImporte) = QStringLiteral("1,00");
        // The row f here describes the same invoice as row f of MatrizComprobantes, so both are
        // filled in the same pass. The currency and dates repeat what the constructor stored for
        // the invoice, with the dates as year, month and day run together.
        s.MatrizDatosComprobantes(f, Col::DCodigo) = QStringLiteral("FA");
        s.MatrizDatosComprobantes(f, Col::DMonedaOrig) = QStringLiteral("L");
        s.MatrizDatosComprobantes(f, Col::DCotizacion) = QStringLiteral("1");
        s.MatrizDatosComprobantes(f, Col::DVencimiento) = QStringLiteral("20260331");
        s.MatrizDatosComprobantes(f, Col::DEmision) = QStringLiteral("20260301");
        ArregloLineas &v = s.MatrizValores;
        v(f, Col::VCodigo) = QStringLiteral("CH");
        v(f, Col::VNumero) = QString::number(++g_cheque).rightJustified(8, QLatin1Char('0'));
        v(f, Col::VBanco) = QStringLiteral("7");
        v(f, Col::VMoneda) = QStringLiteral("L");
        v(f, Col::VImporteML) = QStringLiteral("1,00");
        v(f, Col::VTipo) = QStringLiteral("C");
        v(f, Col::VProcedencia) = QStringLiteral("C");
        v(f, Col::VFamilia) = QStringLiteral("SI34");
        v(f, Col::VSucursal) = QStringLiteral("0001");
    }
    return r;
}

void Recibos(benchmark::State &state)
{
    if (!EmpresaDelCaso(state, g_empresaRecibos))
        return;
    ConfirmacionDeRecibo::Servicios servicios;
    // The numbering dialog's part: the next number of the counter, taken by the confirmation.
    servicios.PidoNumero = [](const ReciboAceptado &r) {
        // Branch and letter come from the session, so 0001 and X set in reciboDeBanco lead to the
        // counter the constructor inserted for them.
        return NumeroDelContador(QStringLiteral("RC"), r.sesion.SucursalRecibo,
                                 r.sesion.LetraRecibo, 1);
    };
    ConfirmacionDeRecibo::ConfirmacionRecibo confirmacion(servicios);
    for (auto _ : state) {
        double segundos = 0;
        bool bien = true;
        for (int i = 0; bien && i < kRecibos; ++i) {
            // Built before the clock starts, so the customer and code reads are left out of the
            // time. Only Confirmo is measured, and the pieces are added up over the receipts.
            ReciboAceptado r = reciboDeBanco();
            QElapsedTimer reloj;
            reloj.start();
            if (confirmacion.Confirmo(r) != ConfirmacionDeRecibo::Fin::Registrado) {
                state.SkipWithError("receipt not posted");
                // SkipWithError does not leave the function, so this flag ends the loop at the
                // first receipt that is not posted.
                bien = false;
            }
            segundos += double(reloj.nsecsElapsed()) / 1e9;
        }
        state.SetIterationTime(segundos);
    }
    state.SetItemsProcessed(state.iterations() * kRecibos);
}

// The same rows by hand: the counter read locked and raised with the pending row in one commit;
// then per invoice its head read locked, its application row and its balance, the receipt's
// voucher row, the fund movement's header and ten lines, five values and the pending row's
// delete in another.
void PisoRecibos(benchmark::State &state)
{
    EmpresaRecibos *e = EmpresaDelCaso(state, g_empresaRecibos);
    if (!e)
        return;
    // The statements run on the baseline's own connection, not on the one the program's
    // confirmation uses.
    QSqlDatabase db = e->piso.ConexionActiva();
    // SQLite has no FOR UPDATE clause, so the text is added only for PostgreSQL, where it locks
    // the rows read until the commit.
    const QString bloqueo =
        MotorDelCaso(state) == MotorDePrueba::Postgres ? QStringLiteral(" FOR UPDATE") : QString();
    // One query object per statement, prepared once outside the loop and run again for each row.
    // Values are bound by position and exec starts the count again, so every run must bind all the
    // placeholders in the order of the text.
    QSqlQuery contador(db), sube(db), pendiente(db), cabeza(db), aplicacion(db), saldo(db),
        comprobante(db), movimiento(db), linea(db), valor(db), borro(db);
    contador.prepare(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE = 'SI091RC0009X'") +
                     bloqueo);
    sube.prepare(QStringLiteral("UPDATE TABLAS SET FUNCION = ? WHERE CLAVE = 'SI091RC0009X'"));
    pendiente.prepare(QStringLiteral("INSERT INTO FACPENDIENTES (CLAVE,CASILLA,NUMERO,CODIGO,"
                                     "LETRA,ESTADO,SESION,ORIGEN) VALUES ('SI091RC0009X',1,?,"
                                     "'RC','X','N',?,'RC')"));
    cabeza.prepare(QStringLiteral("SELECT SALDOML FROM CTACLI WHERE CLIENTE = '0000001' AND "
                                  "CABEZA = ? AND CODCABEZA = 'FA' AND APLICADO = "
                                  "'000000000000'") +
                   bloqueo);
    aplicacion.prepare(QStringLiteral(
        "INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO,LETRA,"
        "NROREAL,FECEMISION,FECVENC,VENDEDOR,SIGNO,SIGNOSALDO,TOTALML,MONEDAORIG) VALUES "
        "('0000001',?,'FA',?,'RC',?,'X',?,'2026-03-10','2026-03-10','001',-1,1,1,'L')"));
    // The sum takes every row under the invoice's head, the head's own included. With a head of
    // 1000000 and one application of 1 whose SIGNO is -1, the balance becomes 999999. Rows posted
    // by the program under the same invoice count too.
    saldo.prepare(QStringLiteral(
        "UPDATE CTACLI SET SALDOML = (SELECT SUM(TOTALML * SIGNO * SIGNOSALDO) FROM CTACLI C "
        "WHERE C.CLIENTE = '0000001' AND C.CABEZA = ? AND C.CODCABEZA = 'FA') WHERE CLIENTE = "
        "'0000001' AND CABEZA = ? AND CODCABEZA = 'FA' AND APLICADO = '000000000000'"));
    comprobante.prepare(QStringLiteral(
        "INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,LETRA,NROREAL,FECEMISION,FECVENC,"
        "VENDEDOR,SIGNO,TOTALML,MONEDAORIG,MONEDAIMP) VALUES "
        "('0000001',?,'RC','X',?,'2026-03-10','2026-03-10','001',-1,5,'L','L')"));
    movimiento.prepare(QStringLiteral("INSERT INTO MOVFDOSC (FECHA,CODIGO,CASA,NUMERO,LETRA,"
                                      "ORIGMOV) VALUES ('2026-03-10','RC','0009',?,'X','RC')"));
    linea.prepare(QStringLiteral("INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,"
                                 "CUENTA,DH,IMPLOCAL,IMPSLOCAL) VALUES ('2026-03-10','RC','0009',"
                                 "?,'X',?,?,?,1,?)"));
    valor.prepare(QStringLiteral("INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,CDE,CDT,"
                                 "IMPLOCAL,FECEMISION,MONEDA,BANCO,NUMERO,RNG) VALUES "
                                 "('CP','0001',?,'C','C',1,'2026-03-10','L','7',?,?)"));
    borro.prepare(QStringLiteral("DELETE FROM FACPENDIENTES WHERE NUMERO = ? AND ORIGEN = 'RC'"));
    // The baseline's rows so far, counted again after each run.
    const auto escritas = [&db] {
        QSqlQuery filas(db);
        filas.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM MOVFDOSI WHERE CASA = '0009') + "
                                  "(SELECT COUNT(*) FROM VALOR WHERE CODVALOR = 'CP') + "
                                  "(SELECT COUNT(*) FROM CTACLI WHERE CODAPLICAD = 'RC' AND "
                                  "APLICADO LIKE '0009%') + (SELECT COUNT(*) FROM MOVFDOSC "
                                  "WHERE CASA = '0009') + (SELECT COUNT(*) FROM CTACLICOMP "
                                  "WHERE NROINTERNO LIKE '0009%')"));
        // A failed count gives -1, which the check after the run turns into an error whether it
        // happens before or after the receipts.
        return filas.next() ? filas.value(0).toInt() : -1;
    };
    for (auto _ : state) {
        // Counted before the clock starts, and again only after the time is set, so neither count
        // is measured.
        const int antes = escritas();
        QElapsedTimer reloj;
        reloj.start();
        for (int i = 0; i < kRecibos; ++i) {
            db.transaction();
            contador.exec();
            // A counter of 00000000 gives 1, then 00000001 and the number 000900000001. If no row
            // or no number is read, the result is also 1.
            const int siguiente =
                contador.next() ? contador.value(0).toString().left(8).toInt() + 1 : 1;
            const QString ocho = QString::number(siguiente).rightJustified(8, QLatin1Char('0'));
            const QString numero = QStringLiteral("0009") + ocho;
            sube.addBindValue(ocho);
            sube.exec();
            pendiente.addBindValue(numero);
            pendiente.addBindValue(QString(3000, QLatin1Char('x')));
            pendiente.exec();
            // The number and its pending row are committed before the posting begins, so each
            // receipt pays for two commits, as the program's does.
            db.commit();
            db.transaction();
            for (int f = 0; f < kFacturas; ++f) {
                cabeza.addBindValue(facturaRecibos(f));
                cabeza.exec();
                // The balance fetched is not used, because saldo works it out from the rows. The
                // read matters for its cost and, on PostgreSQL, for the lock on the head.
                cabeza.next();
                aplicacion.addBindValue(facturaRecibos(f));
                // The receipt's number fills three columns in a row: APLICADO, NROINTERNO and
                // NROREAL.
                for (int k = 0; k < 3; ++k)
                    aplicacion.addBindValue(numero);
                aplicacion.exec();
                // Must follow the insert above, or the sum would miss this receipt's application.
                // The invoice is bound twice, once for the subquery and once for the head to
                // update.
                saldo.addBindValue(facturaRecibos(f));
                saldo.addBindValue(facturaRecibos(f));
                saldo.exec();
            }
            comprobante.addBindValue(numero);
            comprobante.addBindValue(numero);
            comprobante.exec();
            movimiento.addBindValue(ocho);
            movimiento.exec();
            for (int l = 0; l < 2 * kFacturas; ++l) {
                const bool debito = l < kFacturas;
                linea.addBindValue(ocho);
                linea.addBindValue(QString::number(l + 1).rightJustified(4, QLatin1Char('0')));
                linea.addBindValue(debito ? QStringLiteral("1.1.1.05")
                                          : QStringLiteral("1.1.3.01"));
                linea.addBindValue(debito ? QStringLiteral("D") : QStringLiteral("H"));
                linea.addBindValue(debito ? 1 : -1);
                linea.exec();
            }
            for (int v = 0; v < kFacturas; ++v) {
                valor.addBindValue(QString::number(++g_cheque).rightJustified(8, QLatin1Char('0')));
                valor.addBindValue(ocho);
                // Numbered 0001 to 0005 under the same receipt number, matching the movement's
                // five debit lines.
                valor.addBindValue(QString::number(v + 1).rightJustified(4, QLatin1Char('0')));
                valor.exec();
            }
            borro.addBindValue(numero);
            borro.exec();
            db.commit();
        }
        const double segundos = double(reloj.nsecsElapsed()) / 1e9;
        // For each receipt 22 rows remain: ten movement lines, five values, five applications, one
        // movement header and one voucher. That makes 6600 for 300 receipts. The pending row is
        // left out because it is deleted, and updates add no rows.
        state.SetIterationTime(segundos);
        // A statement that failed would make the baseline look faster than it is.
        if (antes < 0 || escritas() - antes != kRecibos * (4 * kFacturas + 2))
            state.SkipWithError("the baseline did not write every row");
    }
    state.SetItemsProcessed(state.iterations() * kRecibos);
}

} // namespace

// The function names become the benchmark names, and main looks up the medians by those same
// texts, so renaming a case means changing its key there.
BENCHMARK(Recibos)->Apply(NueveRepeticionesPorMotor);
BENCHMARK(PisoRecibos)->Apply(NueveRepeticionesPorMotor);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Every table the program's start-up registers for the receipts and what they write.
    TablasComunes::Registro();
    TablasRegistros::Registro();
    TablasSeguridad::Registro();
    TablasAfipWs::Registro();
    // Set before the cases run, since they read these globals. The working date is the same day as
    // the issue date of the receipts.
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.FechaTrabajo = QDate(2026, 3, 10);
    DatosGenerales.EstructuraClientes = QStringLiteral("17");
    DatosGenerales.VariosPreDefecto = DatosGenerales.VariosPre = QStringLiteral("S");
    RutinasSarvel::AjustoDatosGenerales(DatosGenerales);
    InformeDeMedianas informe;
    // A value here is the process's exit code and ends the run at once; without one, the medians
    // are ready to print.
    if (const std::optional<int> fin = CorroPorMotorConMedianas(argc, argv, informe))
        return *fin;
    const double programa = informe.tiempos["Recibos"];
    const double piso = informe.tiempos["PisoRecibos"];
    // The times are in milliseconds: a median of 600 gives 300 / 0.6, or 500 receipts per second.
    // The ratio divides times, so 600 against 400 prints 1.50 and a figure above 1 means the
    // program is slower. Requiring both to be positive also avoids dividing by zero.
    if (g_empresaRecibos && programa > 0 && piso > 0)
        std::printf("recibos de cinco comprobantes y cinco valores por segundo, %s: programa "
                    "%.1f, sentencias preparadas %.1f, relación %.2f\n",
                    g_empresaRecibos->base.motor() == MotorDePrueba::Sqlite ? "SQLite"
                                                                            : "PostgreSQL",
                    kRecibos / (programa / 1000), kRecibos / (piso / 1000), programa / piso);
    // Released here while the application object still exists; left to the global's own
    // destructor, it would go after main had returned. The program's connections are closed after
    // it.
    g_empresaRecibos.reset();
    CierroConexionesDelPrograma();
    benchmark::Shutdown();
    return 0;
}
