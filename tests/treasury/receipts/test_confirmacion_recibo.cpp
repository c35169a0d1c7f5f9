// The confirmation of a receipt on SQLite and on PostgreSQL: what one transaction leaves in the
// customer account, the fund movement, the values and the discount notes for each kind of
// receipt; the checks that stop it; and a writer failing at each place of the posting, which
// leaves nothing of the receipt and is posted by the retry under the same number, unprinted.

#include "AFIPWSTicket.h"
#include "ArchivoUsuarios.h"
#include "CedeAlInterbloqueo.h"
#include "ClsCuentaCorriente.h"
#include "ClsPlanctas.h"
#include "ClsVendedor.h"
#include "ConexionQueFalla.h"
#include "ConfirmacionRecibo.h"
#include "ConsultaGestion.h"
#include "Correo.h"
#include "DatosGenerales.h"
#include "DialogosEnTransaccion.h"
#include "EnvioMailMAPI.h"
#include "EsperaDeFila.h"
#include "EstacionDePrueba.h"
#include "ExtremoDelPuerto.h"
#include "FilaFormato.h"
#include "ImpresionNotasRecibo.h"
#include "ImpresionRecibo.h"
#include "ImpresorasEstacion.h"
#include "IntegridadDePrueba.h"
#include "OtroPuesto.h"
#include "PerfilUsuario.h"
#include "ReciboDePrueba.h"
#include "RutasDePrueba.h"
#include "RutinasDorselControl.h"
#include "RutinasDorselFormatos.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasSarvelTiposComprobante.h"
#include "ServidorQueCae.h"
#include "ServidorSmtpDePrueba.h"
#include "ServidorSoapAfip.h"
#include "SesionesDelServidor.h"
#include "SinCerrojosDePendientes.h"
#include "TextoDePdf.h"
#include "Transaccion.h"

#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlError>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace {

using Col = SesionRecibo;
using namespace ConfirmacionDeRecibo;

// The voucher code row: name, kind, counter slot 1, funds switch, sign and the collection
// commission switch when asked.
QString codigoComprobante(const char *nombre, const char *tipo, bool fondos, const char *signo,
                          bool comision = false)
{
    // Works on a row of 100 blanks and writes each piece at its zero-based column: name at 0, kind
    // at 15, counter slot at 18, commission at 27, funds at 49, sign at 59. The final trim makes
    // the length depend on the last piece written. With the sign "-" the row has 60 characters,
    // with a blank sign and no funds switch it ends at column 18, so a caller that sets a later
    // column in such a row must pad it again first.
    QString f(100, QLatin1Char(' '));
    // leftJustified pads but does not cut: a name of more than 15 characters would push the later
    // columns to the right. "NOTA CREDITO FE", the longest used here, fills the 15 exactly.
    f.replace(0, 15, QString::fromLatin1(nombre).leftJustified(15));
    f.replace(15, 2, QLatin1String(tipo));
    f[18] = QLatin1Char('1');
    if (comision)
        f[27] = QLatin1Char('S');
    if (fondos)
        f[49] = QLatin1Char('F');
    f.replace(59, 1, QLatin1String(signo));
    return f.trimmed();
}

// The company the confirmation tests share: voucher codes, a customer, two collectors, the funds
// accounts, a bank and one open invoice. A test builds a ReciboAceptado with recibo, aplico and
// valor, runs it through the object that confirmacion returns and reads the tables back with
// valorDe, cuenta and lineas. The suites are parameterised by database engine. The derived
// fixtures add deadlocks, printed notes and electronic notes on top of this setup.
class ConfirmacionDeRecibos : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        // The base opens the company and may skip the test or fail. A fatal failure there returns
        // from the base's SetUp alone, so without the check that follows this function would go on
        // to write to a connection that may not be there.
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The general data are global to the program, so they start from their defaults here and
        // are put back in TearDown: a setting changed by one test, such as the country or the note
        // codes, does not reach the next.
        DatosGenerales = {};
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.EstructuraClientes = QStringLiteral("17");
        DatosGenerales.VariosPre = DatosGenerales.VariosPreDefecto = QStringLiteral("S");
        RutinasSarvel::AjustoDatosGenerales(DatosGenerales);
        // Four codes: the invoice FA, the receipt RC, the receipt RK that also has the commission
        // switch, and the credit note NC used for discounts. The receipts have the funds switch
        // on. The invoice's sign is blank and the others' is "-".
        filaTablas(QStringLiteral("SI121FA"), codigoComprobante("FACTURA A", "FC", false, " "));
        filaTablas(QStringLiteral("SI121RC"), codigoComprobante("RECIBO", "RC", true, "-"));
        filaTablas(QStringLiteral("SI121RK"),
                   codigoComprobante("RECIBO COM", "RC", true, "-", true));
        filaTablas(QStringLiteral("SI121NC"), codigoComprobante("NOTA CREDITO", "NC", false, "-"));
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,CUIT) VALUES "
                               "('0000001','Ferretería Sur','30123456789')"));
        // Collector 001 earns no commission and 002 earns 5 %. A commission shows up in a receipt
        // that names 002 under code RK, as the case on the advance's net does.
        vendedor(QStringLiteral("001"), QStringLiteral("N"), 0);
        vendedor(QStringLiteral("002"), QStringLiteral("S"), 5);
        for (const auto &[numero, tipo] :
             {std::pair{"1.1.3.01", "C"}, std::pair{"1.1.1.01", "E"}, std::pair{"1.1.1.05", "V"},
              std::pair{"1.1.1.07", "T"}, std::pair{"4.1.1.15", "R"}, std::pair{"1.1.2.01", "B"},
              std::pair{"4.2.0.01", "N"}}) {
            ClsPlanctas cuenta;
            cuenta.setConexionActiva(Gestion());
            cuenta.Limpiar();
            cuenta.setNroCuenta(QLatin1String(numero));
            cuenta.setCTCONTABLE(QLatin1String(numero));
            cuenta.setTIPOCUENTA(QLatin1String(tipo));
            cuenta.setNOMCUENTA(QStringLiteral("Cuenta ") + QLatin1String(numero));
            cuenta.setCODMONEDA(QStringLiteral("L"));
            cuenta.setCTAEFE(QStringLiteral("N"));
            cuenta.setGENCCOSTO(QStringLiteral("N"));
            cuenta.setIMPUTABLE(QStringLiteral("S"));
            ASSERT_TRUE(cuenta.Grabar(QStringLiteral("I")));
        }
        // The bank of the deposits, with its local funds account.
        QString banco(70, QLatin1Char(' '));
        // The bank's row has its name in the first 30 columns and its local funds account from
        // column 31. No foreign account is filled in, which the test of the blank funds account
        // relies on.
        banco.replace(0, 30, QStringLiteral("Banco Sur").leftJustified(30));
        banco.replace(31, 12, QStringLiteral("1.1.2.01").leftJustified(12));
        filaTablas(QStringLiteral("SI351007"), banco.trimmed());
        // Invoice 000100000010, of 1000 without VAT and wholly open, is there for the tests that
        // need nothing special. One that needs another amount or VAT adds its own.
        factura(QStringLiteral("000100000010"), 1000, 0, 1000);
    }
    void TearDown() override
    {
        // The mail hook is global, and a test may leave in it a lambda that refers to one of its
        // local variables. It is cleared here, before another receipt could call it.
        ResumenDeCuentaPorMail() = {};
        DatosGenerales = {};
        EstacionDePrueba::TearDown();
    }

    // After workstations confirmed receipts of the invoices 000100000100 to 109: every receipt
    // whole (its fund movement, its application row), each invoice's balance what its rows leave
    // and none below zero, every number the counter gave once, a receipt posted, one voided after
    // it printed (which keeps its number as an annulled row) or the one row still pending. How
    // many receipts are posted.
    int enteros()
    {
        // The checks use EXPECT because the function returns a value, which ASSERT does not allow.
        // They are written for receipts that pay exactly one invoice each: a receipt with two
        // applications would break the count of application rows. The value returned leaves
        // annulled receipts out, while the numbering check at the end counts them in.
        const int registrados = cuenta(QStringLiteral(
            "SELECT COUNT(*) FROM CTACLICOMP WHERE CODIGO='RC' AND FECANULACION IS NULL"));
        const int numerados =
            cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE CODIGO='RC'"));
        // As many distinct numbers as rows means that no number was given twice, annulled receipts
        // included.
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(DISTINCT NROINTERNO) FROM CTACLICOMP WHERE "
                                        "CODIGO='RC'")),
                  numerados);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE CODIGO='RC' AND "
                                        "FECANULACION IS NOT NULL AND TOTALML<>0")),
                  0);
        // Compared with the receipts that are not annulled: an annulled one keeps its number but
        // has no fund movement.
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(DISTINCT NUMERO) FROM MOVFDOSC")),
                  registrados);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLI WHERE CODCABEZA='FA' AND "
                                        "APLICADO<>'000000000000'")),
                  registrados);
        // Counts the invoice heads that do not add up. An invoice of 50 with three receipts of 1
        // must show 47. COALESCE covers the invoice nobody has paid, whose SUM is null, and the
        // comparison with null would otherwise let a wrong balance through unseen.
        EXPECT_EQ(cuenta(QStringLiteral(
                      "SELECT COUNT(*) FROM CTACLI h WHERE h.APLICADO='000000000000' AND "
                      "h.CODCABEZA='FA' AND h.CABEZA BETWEEN '000100000100' AND '000100000109' "
                      "AND (h.SALDOML < 0 OR h.SALDOML <> h.TOTALML - "
                      "COALESCE((SELECT SUM(a.TOTALML) FROM CTACLI a WHERE a.CABEZA=h.CABEZA AND "
                      "a.CODCABEZA='FA' AND a.APLICADO<>'000000000000'), 0))")),
                  0);
        // One pending row may remain, for a receipt that was cut off between taking its number and
        // being posted.
        const int pendientes = FilasDe(Gestion(), QStringLiteral("FACPENDIENTES"));
        EXPECT_LE(pendientes, 1);
        // The first eight characters of the row hold the last number given. With 120 receipts
        // posted, one annulled and one pending it must read 122. While the row does not exist the
        // text is empty and converts to 0, which agrees with a company without receipts.
        EXPECT_EQ(valorDe(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE='SI091RC0001'"))
                      .toString()
                      .left(8)
                      .toInt(),
                  numerados + pendientes);
        return registrados;
    }

    void vendedor(const QString &numero, const QString &calculo, float comision)
    {
        ClsVendedor v;
        v.setConexionActiva(Gestion());
        v.Limpiar();
        v.setNUMERO(numero);
        v.setAPEYNOM(QStringLiteral("Cobrador ") + numero);
        v.setCALCCOB(calculo);
        v.setCOMISCOB(comision);
        ASSERT_TRUE(v.Grabar(QStringLiteral("I")));
    }
    // An invoice of the customer: its head row with the whole total open and its voucher row.
    void factura(const QString &numero, double gravado, double iva, double saldo,
                 const QString &moneda = QStringLiteral("L"), double cotizacion = 1)
    {
        // The head row's amounts are worked out from the currency: "E" with 100 at 3,5 is stored
        // as 350 local and 100 foreign, "L" with 1000 at 1 as 1000 in both. The balance is
        // converted in the same way. A local invoice divides by the rate, so the rate passed must
        // not be zero.
        const double total = gravado + iva;
        const double totalME = moneda == QLatin1String("E") ? total : total / cotizacion;
        // The head of a voucher is the row whose APLICADO is twelve zeros. The balances read in
        // these tests come from that row, and what receipts and notes apply goes in further rows
        // with the same CABEZA. The first arg call fills both texts together, so the later calls
        // with numbers find markers 3 to 7 in order.
        ejecuto(QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                               "NROINTERNO,NROREAL,NROREALCLI,MONEDAORIG,TOTALML,SALDOML,TOTALME,"
                               "SALDOME,COTIZACION,SIGNO,SIGNOSALDO,FECEMISION,FECVENC) VALUES "
                               "('0000001','%1','FA','000000000000','FA','%1','%1','0000001','%2',"
                               "%3,%4,%5,%6,%7,1,1,'2026-03-01','2026-03-31')")
                    .arg(numero, moneda)
                    .arg(moneda == QLatin1String("E") ? total * cotizacion : total)
                    .arg(moneda == QLatin1String("E") ? saldo * cotizacion : saldo)
                    .arg(totalME)
                    .arg(moneda == QLatin1String("E") ? saldo : saldo / cotizacion)
                    .arg(cotizacion));
        // The voucher row goes through the table's own class after Limpiar, so the columns not set
        // here hold what that class writes for an empty record. The discount notes take their
        // split of net and VAT from amounts like these.
        ClsCtaclicomp c;
        c.setConexionActiva(Gestion());
        c.Limpiar();
        c.setCLIENTE(QStringLiteral("0000001"));
        c.setNROINTERNO(numero);
        c.setNroReal(numero);
        c.setCODIGO(QStringLiteral("FA"));
        c.setMONEDAORIG(moneda);
        c.setMONEDAIMP(moneda);
        c.setFECEMISION(QDate(2026, 3, 1));
        c.setFECVENC(QDate(2026, 3, 31));
        c.setSigno(1);
        c.setGRAVT1ML(gravado);
        c.setIVAT1ML(iva);
        c.setTOTALML(total);
        c.setPropiedad(QStringLiteral("GRAVT1ME"), gravado / cotizacion);
        c.setPropiedad(QStringLiteral("IVAT1ME"), iva / cotizacion);
        c.setPropiedad(QStringLiteral("TOTALME"), totalME);
        c.setPropiedad(QStringLiteral("COTIZACION"), cotizacion);
        ASSERT_TRUE(c.Grabar(QStringLiteral("I")));
    }

    // A receipt of the customer on code RC at rate 1, its funds accounts by slot.
    static ReciboAceptado recibo(const QString &codigo = QStringLiteral("RC"))
    {
        // The receipt comes from the same helper that the program recibidor_de_prueba uses, so the
        // tests in this process and the workstations they start confirm receipts of one shape.
        // EXPECT is used because the function has to return the receipt.
        bool leido = false;
        ReciboAceptado r = ReciboDePrueba::Recibo(codigo, leido);
        EXPECT_TRUE(leido);
        return r;
    }
    static void aplico(ReciboAceptado &r, int fila, const QString &numero, const char *importe,
                       const QString &moneda = QStringLiteral("L"), double cotizacion = 1)
    {
        // The amount is text with a decimal comma, as typed in the window's grid. Cotizacion is
        // the rate of the voucher being collected, which may differ from the receipt's own rate.
        ReciboDePrueba::Aplico(r, fila, numero, importe, moneda, cotizacion);
    }
    static void valor(ReciboAceptado &r, int fila, const QString &numero, const char *importe,
                      const char *tipo = "C", const char *vencimiento = "")
    {
        // Fills one row of the receipt's values with what the grid would hold. The type decides
        // the funds account: "C" goes to the cheques' account and "T" to the cards'. The bank is
        // typed as "7" although its row is stored under 007. Without a due date the cell stays
        // empty.
        ArregloLineas &v = r.sesion.MatrizValores;
        v(fila, Col::VCodigo) = QStringLiteral("CH");
        v(fila, Col::VNumero) = numero;
        v(fila, Col::VBanco) = QStringLiteral("7");
        v(fila, Col::VMoneda) = QStringLiteral("L");
        v(fila, Col::VImporteML) = QLatin1String(importe);
        v(fila, Col::VTipo) = QLatin1String(tipo);
        v(fila, Col::VProcedencia) = QStringLiteral("C");
        v(fila, Col::VFamilia) = QStringLiteral("SI34");
        v(fila, Col::VSucursal) = QStringLiteral("0001");
        v(fila, Col::VVencimiento) = QLatin1String(vencimiento);
    }

    // The confirmation with the number given, a print that registers its control row and
    // counts itself, and the notes' print counted.
    ConfirmacionRecibo confirmacion(const QString &numero)
    {
        // The number is captured by value, since the service is called after this function has
        // returned. An empty optional in its place would mean that the user cancelled the dialog.
        Servicios s;
        s.PidoNumero = [numero](const ReciboAceptado &r) {
            NumeracionSugerida::Eleccion e;
            e.sucursal = r.sesion.SucursalRecibo;
            e.numero = numero;
            return std::optional(e);
        };
        // Stands in for the paper: it counts the print and registers the control row, whose number
        // the receipt carries from then on. A posted receipt leaves CONTROL empty again, which the
        // tests check. The service runs when the number is already taken and the posting has not
        // begun.
        s.Imprimo = [this](ReciboAceptado &r) {
            ++impresiones;
            r.control = RutinasDorsel::GraboControl(
                r.sesion.CodigoRecibo.codigo, r.sesion.CodigoRecibo.nombre,
                QStringLiteral("Recibos"), r.sesion.Emision, r.sesion.CodigoRecibo.tipo,
                r.sesion.LetraRecibo, r.Interno(), r.sesion.ClienteCuenta, r.sesion.NombreCliente,
                r.sesion.TotalAplicadoML, r.sesion.TotalAplicadoME);
            // The place where a test steps in between the print and the posting, to use the number
            // from another workstation, to collect the invoice, or to make a later statement fail.
            if (alImprimir)
                alImprimir();
        };
        s.ImprimoNotas = [this](ReciboAceptado &, const Servicios::NotaCompletada &) {
            ++impresionesNotas;
            return false;
        };
        return ConfirmacionRecibo(std::move(s));
    }

    QVariant valorDe(const QString &sentencia, const QVariantList &valores = {})
    {
        return ValorDe(Gestion(), sentencia, valores);
    }

    // A receipt held by a window now closed, its pending row keeping the numbering key of the
    // version that named the receipts' row with the customer's letter ("SI091RC0001X", a row
    // that does not exist): taken up by the next window, which posts it through `confirmo`
    // without printing it again.
    void reanudoConClaveAntigua(
        const std::function<Fin(ConfirmacionRecibo &, ReciboAceptado &)> &confirmo)
    {
        // The receipts' numbering row has to exist, since the test of the lock holds it from
        // another connection. The confirmation used here brings its number fixed and may not have
        // created the row.
        if (cuenta(QStringLiteral("SELECT COUNT(*) FROM TABLAS WHERE CLAVE='SI091RC0001'")) == 0) {
            ASSERT_TRUE(Gestion().Execute(
                QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI091RC0001','')")));
        }
        // Refusing the insert of the voucher row makes the posting fail after the receipt was
        // numbered and printed, which is what leaves it held. Returning nullopt lets the other
        // statements run.
        Gestion().setInterceptor([](const QString &sentencia) -> std::optional<QSqlError> {
            if (!sentencia.startsWith(QLatin1String("INSERT INTO CTACLICOMP")))
                return std::nullopt;
            return QSqlError(QStringLiteral("rechazada"), QStringLiteral("rechazada"),
                             QSqlError::StatementError, QStringLiteral("99999"));
        });
        // Held by pointer so that it can be destroyed halfway, which stands for closing the
        // window: a pending receipt is not taken up by another confirmation while its own lives.
        auto primera =
            std::make_unique<ConfirmacionRecibo>(confirmacion(QStringLiteral("00000700")));
        ReciboAceptado r = recibo();
        aplico(r, 0, QStringLiteral("000100000010"), "1000,00");
        valor(r, 0, QStringLiteral("00000701"), "1000,00");
        EXPECT_EQ(primera->Confirmo(r), Fin::Retenido);
        Gestion().setInterceptor({});
        // No condition is needed, as the receipt just held is the one pending row.
        ASSERT_TRUE(
            Gestion().Execute(QStringLiteral("UPDATE FACPENDIENTES SET CLAVE='SI091RC0001X'")));
        primera.reset();

        // The second confirmation would suggest 00000799. The receipt must keep 00000700, so a
        // number ending in 799 would show that it was numbered again.
        ConfirmacionRecibo otra = confirmacion(QStringLiteral("00000799"));
        ASSERT_TRUE(otra.Reanudo(QStringLiteral("Recibos")));
        ReciboAceptado reanudado;
        // The way of confirming comes from the caller: one test simply confirms, the other does so
        // while the numbering row is locked elsewhere.
        EXPECT_EQ(confirmo(otra, reanudado), Fin::Registrado);
        EXPECT_EQ(reanudado.numero, QStringLiteral("00000700"));
        EXPECT_EQ(impresiones, 1);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE NROINTERNO="
                                        "'000100000700' AND CODIGO='RC'")),
                  1);
        EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("FACPENDIENTES")), 0);
    }
    int cuenta(const QString &sentencia, const QVariantList &valores = {})
    {
        return CuentaDe(Gestion(), sentencia, valores);
    }
    // The fund movement's lines of a receipt, "RNG DH CUENTA IMPLOCAL IMPEXTR COPASOC" each.
    QStringList lineas(const QString &numero)
    {
        // The lines come back as text so that a whole entry can be compared at once. The amounts
        // are written with QString's default of six significant digits, so 49218.13 reads 49218.1,
        // and trailing blanks of the account are trimmed. A line without an associated code ends
        // in a blank, which the expected texts keep.
        QStringList l;
        Recordset r =
            LecturaDe(Gestion(),
                      QStringLiteral("SELECT RNG,DH,CUENTA,IMPLOCAL,IMPEXTR,COPASOC FROM MOVFDOSI "
                                     "WHERE NUMERO=? ORDER BY RNG"),
                      {numero});
        for (r.MoveFirst(); !r.Eof(); r.MoveNext())
            l << QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(r.Texto(QStringLiteral("RNG")), r.Texto(QStringLiteral("DH")),
                          r.Texto(QStringLiteral("CUENTA")).trimmed())
                     .arg(r.Fields(QStringLiteral("IMPLOCAL")).toDouble())
                     .arg(r.Fields(QStringLiteral("IMPEXTR")).toDouble())
                     .arg(r.Texto(QStringLiteral("COPASOC")).trimmed());
        return l;
    }
    // How many rows any table holds of the receipt's number.
    int filasDelRecibo(const QString &interno)
    {
        // The internal number is the branch of four digits followed by the number of eight. The
        // funds and values tables are searched by the eight alone, the account tables by all
        // twelve. A receipt can be in CTACLI as the voucher applied or, for an advance or an
        // annulled receipt, as a head of its own, and both are counted.
        const QString numero = interno.right(8);
        return cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLI WHERE CABEZA=? OR APLICADO=?"),
                      {interno, interno}) +
               cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE NROINTERNO=?"),
                      {interno}) +
               cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLIRETEN WHERE NROINTERNO=?"),
                      {interno}) +
               cuenta(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSC WHERE NUMERO=?"), {numero}) +
               cuenta(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE NUMERO=?"), {numero}) +
               cuenta(QStringLiteral("SELECT COUNT(*) FROM VALOR WHERE NUMERO=?"), {numero});
    }

    // Counts the prints of all the confirmations a test makes through confirmacion, those that act
    // as another workstation included. Tests compare it to show that a retry does not print again.
    int impresiones = 0;
    int impresionesNotas = 0;
    // Empty means nothing happens at the print. Its lambdas refer to locals of the test, so it
    // must not run once those are gone.
    std::function<void()> alImprimir;
};

// Runs a table of receipts through the same confirmation and checks the rows each one leaves. The
// cases share one company without a reset between them, so an invoice collected by one is not used
// by another and each takes the next receipt number.
TEST_P(ConfirmacionDeRecibos, CadaReciboDejaSuCuentaSusFondosYSusNotas)
{
    // Armo turns a blank receipt into the case and may add its own invoices. Controlo gets the
    // internal number and checks the tables. The name is more than a label: the loop chooses the
    // receipt code by looking for "neto" in it.
    struct Caso
    {
        const char *nombre;
        std::function<void(ReciboAceptado &)> armo;
        std::function<void(const QString &interno)> controlo;
    };
    // Reads the head's balance. Given a receipt's own internal number it finds the head that an
    // advance leaves, so the same helper serves both.
    const auto saldoFactura = [this](const QString &numero) {
        return valorDe(QStringLiteral("SELECT SALDOML FROM CTACLI WHERE CABEZA=? AND "
                                      "APLICADO='000000000000'"),
                       {numero})
            .toDouble();
    };
    // The column's name is put into the text because a column cannot be a bound value. Code RK is
    // included for the commission case.
    const auto columnaRecibo = [this](const QString &interno, const char *columna) {
        return valorDe(QStringLiteral("SELECT %1 FROM CTACLICOMP WHERE NROINTERNO=? AND "
                                      "CODIGO IN ('RC','RK')")
                           .arg(QLatin1String(columna)),
                       {interno});
    };
    // Expects a single credit note in the company, which is why the loop deletes the notes after
    // each case.
    const auto nota = [this](const char *columna) {
        return valorDe(QStringLiteral("SELECT %1 FROM CTACLICOMP WHERE CODIGO='NC'")
                           .arg(QLatin1String(columna)))
            .toDouble();
    };
    const std::vector<Caso> casos{
        {"un cheque de 1000 sobre una factura de 1000",
         [](ReciboAceptado &r) {
             aplico(r, 0, QStringLiteral("000100000010"), "1000,00");
             valor(r, 0, QStringLiteral("00004711"), "1000,00");
         },
         [&](const QString &interno) {
             // The application row carries the invoice as CABEZA and the receipt as APLICADO, with
             // sign -1, since it lowers the debt.
             EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLI WHERE "
                                             "CABEZA='000100000010' AND APLICADO=? AND "
                                             "TOTALML=1000 AND SIGNO=-1"),
                              {interno}),
                       1);
             EXPECT_DOUBLE_EQ(saldoFactura(QStringLiteral("000100000010")), 0);
             // The entry debits the cheques and credits the customer for the same 1000. The
             // cheque's line has no foreign amount, while the customer's shows 1000 at rate 1.
             EXPECT_EQ(lineas(interno.right(8)),
                       (QStringList{QStringLiteral("0001 D 1.1.1.05 1000 0 C"),
                                    QStringLiteral("0002 H 1.1.3.01 1000 1000 ")}));
             EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM VALOR WHERE NUMERO=? AND "
                                             "RNG='0001' AND CDE='C' AND NROVALOR='00004711'"),
                              {interno.right(8)}),
                       1);
             EXPECT_EQ(valorDe(QStringLiteral("SELECT ORIGMOV FROM MOVFDOSC WHERE NUMERO=?"),
                               {interno.right(8)}),
                       QStringLiteral("RC"));
             EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("CONTROL")), 0);
         }},
        {"un anticipo es la cabeza del propio recibo",
         [](ReciboAceptado &r) {
             // An advance pays no voucher, so the receipt becomes a head of its own with a balance
             // of -500, credit left for later vouchers.
             aplico(r, 0, SesionRecibo::kAnticipo, "500,00");
             r.efectivo.localML = 500;
         },
         [&](const QString &interno) {
             EXPECT_DOUBLE_EQ(saldoFactura(interno), -500);
             EXPECT_EQ(lineas(interno.right(8)),
                       (QStringList{QStringLiteral("0001 D 1.1.1.01 500 500 "),
                                    QStringLiteral("0002 H 1.1.3.01 500 500 ")}));
         }},
        {"dos comprobantes y un anticipo dan tres filas",
         [this](ReciboAceptado &r) {
             factura(QStringLiteral("000100000022"), 1000, 0, 1000);
             factura(QStringLiteral("000100000011"), 300, 0, 300);
             aplico(r, 0, QStringLiteral("000100000022"), "1000,00");
             aplico(r, 1, QStringLiteral("000100000011"), "300,00");
             aplico(r, 2, SesionRecibo::kAnticipo, "200,00");
             r.efectivo.localML = 1500;
         },
         [&](const QString &interno) {
             // Two application rows with the receipt in APLICADO and one head with it in CABEZA
             // for the advance make the three rows, and 1000 + 300 + 200 the total of 1500.
             EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLI WHERE APLICADO=? OR "
                                             "CABEZA=?"),
                              {interno, interno}),
                       3);
             EXPECT_DOUBLE_EQ(columnaRecibo(interno, "TOTALML").toDouble(), 1500);
         }},
        {"100 en moneda extranjera a 3,5 son 350",
         [this](ReciboAceptado &r) {
             // The voucher is applied in its own currency: 100 at 3,5 is 350 local, so the cash
             // must be 350 for the receipt to balance.
             factura(QStringLiteral("000100000012"), 100, 0, 100, QStringLiteral("E"), 3.5);
             aplico(r, 0, QStringLiteral("000100000012"), "100,00", QStringLiteral("E"), 3.5);
             r.sesion.CuentasCodigo[2] = QStringLiteral("1.1.3.01");
             r.efectivo.localML = 350;
         },
         [&](const QString &interno) {
             EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLI WHERE APLICADO=? AND "
                                             "TOTALML=350 AND TOTALME=100"),
                              {interno}),
                       1);
             EXPECT_EQ(lineas(interno.right(8)).value(1),
                       QStringLiteral("0002 H 1.1.3.01 350 100 "));
         }},
        {"la comision de tarjetas de 30 sobre 20 y 50 deja 0 y 40",
         [this](ReciboAceptado &r) {
             // The card commission is worked out under this company mode, which the loop clears
             // before each case so that the others run without it.
             DatosGenerales.NMOD = QStringLiteral("PEMU");
             factura(QStringLiteral("000100000013"), 20, 0, 20);
             factura(QStringLiteral("000100000014"), 50, 0, 50);
             aplico(r, 0, QStringLiteral("000100000013"), "20,00");
             aplico(r, 1, QStringLiteral("000100000014"), "50,00");
             valor(r, 0, QStringLiteral("00000077"), "70,00", "T");
             r.sesion.ComisionTarjetas = 30;
         },
         [&](const QString &interno) {
             // The 30 of commission is taken from the vouchers in order: the first gives its whole
             // 20 and the second the 10 that remain, leaving 0 and 40. The card's 70 is then
             // matched by 40 to the customer and 30 to the commission's account.
             EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLI WHERE APLICADO=? AND "
                                             "((CABEZA='000100000013' AND TOTALML=0) OR "
                                             "(CABEZA='000100000014' AND TOTALML=40))"),
                              {interno}),
                       2);
             EXPECT_DOUBLE_EQ(columnaRecibo(interno, "TOTALML").toDouble(), 40);
             EXPECT_EQ(lineas(interno.right(8)),
                       (QStringList{QStringLiteral("0001 D 1.1.1.07 70 0 C"),
                                    QStringLiteral("0002 H 1.1.3.01 40 40 "),
                                    QStringLiteral("0003 H 4.1.1.15 30 30 C")}));
         }},
        {"la comision sobre el neto de un anticipo de 826,45 al 5 %",
         [](ReciboAceptado &r) {
             // Three things have to meet for a commission: the collector with 5 %, the code RK
             // that the loop picks by the case's name, and a net amount for the advance. 5 % of
             // 826,45 is 41,3225, kept as 41,32.
             r.sesion.Cobrador = QStringLiteral("002");
             aplico(r, 0, SesionRecibo::kAnticipo, "1000,00");
             r.sesion.MatrizDatosComprobantes(0, Col::DNetoAnticipo) = QStringLiteral("826,45");
             r.efectivo.localML = 1000;
         },
         [&](const QString &interno) {
             EXPECT_DOUBLE_EQ(columnaRecibo(interno, "NOGRAVT1ML").toDouble(), 826.45);
             EXPECT_DOUBLE_EQ(columnaRecibo(interno, "COMISIONML").toDouble(), 41.32);
         }},
        {"efectivo de -5 es un credito de 5 en la casilla de caja",
         [this](ReciboAceptado &r) {
             factura(QStringLiteral("000100000017"), 1000, 0, 1000);
             aplico(r, 0, QStringLiteral("000100000017"), "1000,00");
             valor(r, 0, QStringLiteral("00000078"), "1005,00");
             // The cheque exceeds the invoice by 5, given back in cash. The cash line keeps its
             // place at the head of the entry and changes side, with the amount written positive,
             // and 1005 of debit meets 5 + 1000 of credit.
             r.efectivo.localML = -5;
         },
         [&](const QString &interno) {
             EXPECT_EQ(lineas(interno.right(8)),
                       (QStringList{QStringLiteral("0001 H 1.1.1.01 5 5 "),
                                    QStringLiteral("0002 D 1.1.1.05 1005 0 C"),
                                    QStringLiteral("0003 H 1.1.3.01 1000 1000 ")}));
         }},
        {"un centavo de diferencia va a la linea de credito mayor",
         [this](ReciboAceptado &r) {
             factura(QStringLiteral("000100000015"), 10, 0, 10);
             factura(QStringLiteral("000100000016"), 10, 0, 10);
             // At rate 3 the cash of 20 is 6,67 and each voucher of 10 is 3,33, which add up to
             // 6,66. The missing cent is added to a credit line so that the foreign amounts
             // balance too. With both credits equal, the second takes it and reads 3,34.
             r.sesion.Cotizacion = 3;
             aplico(r, 0, QStringLiteral("000100000015"), "10,00", QStringLiteral("L"), 3);
             aplico(r, 1, QStringLiteral("000100000016"), "10,00", QStringLiteral("L"), 3);
             r.efectivo.localML = 20;
         },
         [&](const QString &interno) {
             EXPECT_EQ(lineas(interno.right(8)),
                       (QStringList{QStringLiteral("0001 D 1.1.1.01 20 6.67 "),
                                    QStringLiteral("0002 H 1.1.3.01 10 3.33 "),
                                    QStringLiteral("0003 H 1.1.3.01 10 3.34 ")}));
         }},
        // The rate each line was converted at: the receipt's for the cash, however its
        // foreign amount rounds, and the voucher's own for the voucher it collects.
        {"cada linea lleva la cotizacion a la que se convirtio",
         [this](ReciboAceptado &r) {
             factura(QStringLiteral("000100000031"), 39718.13, 0, 39718.13, QStringLiteral("L"),
                     1000);
             factura(QStringLiteral("000100000032"), 10, 0, 10, QStringLiteral("E"), 950);
             r.sesion.Cotizacion = 1000;
             r.sesion.CuentasCodigo[2] = QStringLiteral("1.1.3.01");
             aplico(r, 0, QStringLiteral("000100000031"), "39718,13", QStringLiteral("L"), 1000);
             aplico(r, 1, QStringLiteral("000100000032"), "10,00", QStringLiteral("E"), 950);
             // In local currency 39718,13 plus 10 at 950 is 49218,13, so the entry balances. In
             // foreign currency the cash is 49,22 and the credits 49,72, as the rates differ.
             r.efectivo.localML = 49218.13;
         },
         [&](const QString &interno) {
             // The rate column is compared besides the amounts. Dividing the rounded amounts back,
             // 49218,13 / 49,22, would give about 999,96 instead of the 1000 that was used. The
             // local amounts show six significant digits here.
             QStringList cotizaciones;
             Recordset l = LecturaDe(
                 Gestion(),
                 QStringLiteral("SELECT RNG, CUENTA, IMPLOCAL, IMPEXTR, COTIZACION FROM MOVFDOSI "
                                "WHERE NUMERO=? ORDER BY RNG"),
                 {interno.right(8)});
             for (l.MoveFirst(); !l.Eof(); l.MoveNext())
                 cotizaciones << QStringLiteral("%1 %2 %3 %4")
                                     .arg(l.Texto(QStringLiteral("CUENTA")).trimmed())
                                     .arg(l.Fields(QStringLiteral("IMPLOCAL")).toDouble())
                                     .arg(l.Fields(QStringLiteral("IMPEXTR")).toDouble())
                                     .arg(l.Fields(QStringLiteral("COTIZACION")).toDouble());
             EXPECT_EQ(cotizaciones, (QStringList{QStringLiteral("1.1.1.01 49218.1 49.22 1000"),
                                                  QStringLiteral("1.1.3.01 39718.1 39.72 1000"),
                                                  QStringLiteral("1.1.3.01 9500 10 950")}));
         }},
        {"una cotizacion cero deja el importe extranjero en cero",
         [this](ReciboAceptado &r) {
             factura(QStringLiteral("000100000019"), 100, 0, 100);
             // A rate of zero cannot be divided by, so the foreign amount is left at zero and the
             // receipt is still posted in local currency.
             aplico(r, 0, QStringLiteral("000100000019"), "100,00", QStringLiteral("L"), 0);
             r.efectivo.localML = 100;
         },
         [&](const QString &interno) {
             EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLI WHERE APLICADO=? AND "
                                             "TOTALML=100 AND TOTALME=0"),
                              {interno}),
                       1);
             EXPECT_EQ(lineas(interno.right(8)).value(1), QStringLiteral("0002 H 1.1.3.01 100 0 "));
         }},
        {"el cliente ocasional va a fondos con origen MF",
         [this](ReciboAceptado &r) {
             ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES "
                                    "('9999999','Ocasional')"));
             QString ocasional = SesionRecibo::kOcasional;
             // The receipt was built for the usual customer, so the session reads the occasional
             // one over it. This ASSERT leaves the lambda and not the test.
             ASSERT_TRUE(r.sesion.LeoCliente(ocasional, false));
             // The occasional customer has no vouchers to apply: the cash is balanced by a credit
             // entered by hand on a funds account. So the movement has the origin MF, and the
             // customer account must get no rows.
             r.sesion.MatrizImputaciones(0, Col::ICuenta) = QStringLiteral("4.2.0.01");
             r.sesion.MatrizImputaciones(0, Col::ILado) = QStringLiteral("H");
             r.sesion.MatrizImputaciones(0, Col::IImporteML) = QStringLiteral("500,00");
             r.efectivo.localML = 500;
         },
         [&](const QString &interno) {
             EXPECT_EQ(valorDe(QStringLiteral("SELECT ORIGMOV FROM MOVFDOSC WHERE NUMERO=?"),
                               {interno.right(8)}),
                       QStringLiteral("MF"));
             EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLI WHERE CLIENTE="
                                             "'9999999'")),
                       0);
             EXPECT_EQ(lineas(interno.right(8)),
                       (QStringList{QStringLiteral("0001 D 1.1.1.01 500 500 "),
                                    QStringLiteral("0002 H 4.2.0.01 500 0 ")}));
         }},
        {"1210 pagada con 1000 en modo S deja una nota de 210",
         [this](ReciboAceptado &r) {
             factura(QStringLiteral("000100000020"), 1000, 210, 1210);
             // Mode S forgives whatever the payment leaves open: 1210 - 1000 is a note of 210, tax
             // included. At the invoice's 21 % that is 173,55 net and 36,45 VAT, and the invoice
             // ends at zero.
             aplico(r, 0, QStringLiteral("000100000020"), "1000,00");
             r.sesion.MatrizDatosComprobantes(0, Col::DModoNota) = QStringLiteral("S");
             r.sesion.MatrizDatosComprobantes(0, Col::DCodigoNota) = QStringLiteral("NC");
             r.efectivo.localML = 1000;
         },
         [&](const QString &) {
             EXPECT_DOUBLE_EQ(nota("GRAVT1ML"), 173.55);
             EXPECT_DOUBLE_EQ(nota("IVAT1ML"), 36.45);
             EXPECT_DOUBLE_EQ(nota("TOTALML"), 210);
             EXPECT_EQ(valorDe(QStringLiteral("SELECT CONCEPTO FROM CTACLICOMP WHERE "
                                              "CODIGO='NC'")),
                       QStringLiteral("Descuento"));
             EXPECT_DOUBLE_EQ(saldoFactura(QStringLiteral("000100000020")), 0);
         }},
        {"el modo P con 5 deja una nota de 60,50",
         [this](ReciboAceptado &r) {
             factura(QStringLiteral("000100000021"), 1000, 210, 1210);
             // Mode P takes the percentage of the invoice's total, not of the payment: 5 % of 1210
             // is 60,50. The balance is then 1210 - 500 - 60,50 = 649,50.
             aplico(r, 0, QStringLiteral("000100000021"), "500,00");
             r.sesion.MatrizDatosComprobantes(0, Col::DModoNota) = QStringLiteral("P");
             r.sesion.MatrizDatosComprobantes(0, Col::DPorcentaje) = QStringLiteral("5");
             r.sesion.MatrizDatosComprobantes(0, Col::DCodigoNota) = QStringLiteral("NC");
             r.efectivo.localML = 500;
         },
         [&](const QString &) {
             EXPECT_DOUBLE_EQ(nota("TOTALML"), 60.5);
             EXPECT_DOUBLE_EQ(saldoFactura(QStringLiteral("000100000021")), 649.5);
         }},
        {"valores a 30 dias y un deposito del dia vencen a los 15",
         [this](ReciboAceptado &r) {
             factura(QStringLiteral("000100000018"), 2000, 0, 2000);
             aplico(r, 0, QStringLiteral("000100000018"), "2000,00");
             // The receipt's due date is the average of its means weighted by amount: 1000 at 30
             // days and 1000 at 0 days give 15 days, and 15 days after the emission on 10 March is
             // the 25th.
             valor(r, 0, QStringLiteral("00000079"), "1000,00", "C", "09/04/2026");
             r.efectivo.deposito = 1000;
             r.banco = QStringLiteral("007");
             r.valorDeposito = QStringLiteral("TR");
             r.fechaDeposito = r.sesion.Emision;
         },
         [&](const QString &interno) {
             EXPECT_EQ(columnaRecibo(interno, "FECVENC").toDate(), QDate(2026, 3, 25));
             EXPECT_EQ(lineas(interno.right(8)).value(0),
                       QStringLiteral("0001 D 1.1.2.01 1000 1000 C"));
         }},
    };
    int numero = 100;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        DatosGenerales.NMOD.clear();
        // The one case whose name holds "neto" goes out under RK, the code with the commission
        // switch. Renaming it would send it out under RC.
        ReciboAceptado r = recibo(QString::fromLatin1(c.nombre).contains(QLatin1String("neto"))
                                      ? QStringLiteral("RK")
                                      : QStringLiteral("RC"));
        c.armo(r);
        const QString numeroRecibo = QStringLiteral("%1").arg(++numero, 8, 10, QLatin1Char('0'));
        ConfirmacionRecibo confirmacion = this->confirmacion(numeroRecibo);
        EXPECT_EQ(confirmacion.Confirmo(r), Fin::Registrado);
        // None of these receipts should ask or warn about something, so each dialog shown is
        // reported with its text, and the list is emptied for the next case.
        for (const auto &m : dialogos.mostrados())
            ADD_FAILURE() << m.texto.toStdString();
        dialogos.olvido();
        c.controlo(QStringLiteral("0001") + numeroRecibo);
        // Clears the note so that the helper that reads notes finds one row at most in the next
        // case. The invoice's balance is left as the note put it.
        ejecuto(QStringLiteral("DELETE FROM CTACLICOMP WHERE CODIGO='NC'"));
    }
}

TEST_P(ConfirmacionDeRecibos, UnaCuentaDeFondosEnBlancoSeAvisaYVaALaCuentaUno)
{
    // A deposit in foreign currency at a bank with no foreign funds account.
    ReciboAceptado r = recibo();
    // At rate 2 the deposit of 500 foreign is worth the 1000 of the invoice, so the receipt
    // balances and reaches the search for the bank's foreign funds account, which is blank.
    r.sesion.Cotizacion = 2;
    aplico(r, 0, QStringLiteral("000100000010"), "1000,00");
    r.efectivo.deposito = 500;
    r.efectivo.depositoExtranjero = true;
    r.banco = QStringLiteral("007");
    r.valorDeposito = QStringLiteral("TR");
    r.fechaDeposito = r.sesion.Emision;
    EXPECT_EQ(confirmacion(QStringLiteral("00000600")).Confirmo(r), Fin::Registrado);
    QStringList vistos;
    for (const auto &m : dialogos.mostrados())
        vistos << m.texto;
    EXPECT_EQ(vistos, QStringList{QStringLiteral(
                          "Hay una cuenta de Fondos que no se definio en Opciones/Fondos/Cuentas "
                          "de Fondos o Opciones/Fondos/Bancos. Para no cancelar el proceso el "
                          "sistema asignara el número 000000000001 a esta cuenta.")});
    // The entry is not refused: its deposit line goes to the account of twelve digits ending in 1,
    // which is created on the spot, with 1000 local and 500 foreign.
    EXPECT_EQ(lineas(QStringLiteral("00000600")).value(0),
              QStringLiteral("0001 D 000000000001 1000 500 C"));
    EXPECT_EQ(valorDe(QStringLiteral("SELECT NOMCUENTA FROM PLANCTAS WHERE "
                                     "NROCUENTA='000000000001'"))
                  .toString()
                  .trimmed(),
              QStringLiteral("ALTA POR RECIBOS"));
}

TEST_P(ConfirmacionDeRecibos, LosControlesDetienenSinTomarNumeroNiImprimir)
{
    // Each case breaks one condition and leaves the rest in order, so that the check it aims at is
    // the one that stops it. A null message means the stop is shown by the focus alone, with no
    // dialog. A null focus goes with tab -1, for stops that no control of the window can mend.
    struct Caso
    {
        const char *nombre;
        std::function<void(ReciboAceptado &)> armo;
        const char *mensaje;
        const char *foco;
        int pestania;
    };
    const std::vector<Caso> casos{
        {"saldo distinto de cero",
         [](ReciboAceptado &r) {
             aplico(r, 0, QStringLiteral("000100000010"), "1000,00");
             // One cent short of the invoice's 1000 is enough to stop the receipt.
             r.efectivo.localML = 999.99;
         },
         "El Saldo del recibo no es Cero.", "Tabla2", 0},
        {"un deposito sin banco",
         [](ReciboAceptado &r) {
             aplico(r, 0, QStringLiteral("000100000010"), "1000,00");
             r.efectivo.deposito = 1000;
         },
         nullptr, "COMBanco", 1},
        {"un deposito sin codigo de valor",
         [](ReciboAceptado &r) {
             aplico(r, 0, QStringLiteral("000100000010"), "1000,00");
             r.efectivo.deposito = 1000;
             r.banco = QStringLiteral("007");
         },
         nullptr, "COMValor", 1},
        {"retenciones sin la sucursal de la orden de pago",
         [](ReciboAceptado &r) {
             aplico(r, 0, QStringLiteral("000100000010"), "1000,00");
             r.sesion.MatrizRetenciones(0, Col::RTipo) = QStringLiteral("G");
             r.sesion.MatrizRetenciones(0, Col::RImporteML) = QStringLiteral("30");
             // 970 in cash and 30 withheld add up to 1000, so the balance check passes and the
             // receipt gets as far as the payment order's data.
             r.efectivo.localML = 970;
             r.numeroOP = QStringLiteral("00000001");
         },
         "No se ingreso el número de Orden de Pago.", "TXTOrdenPagoS", 4},
        {"retenciones con la orden de pago sin fecha",
         [](ReciboAceptado &r) {
             aplico(r, 0, QStringLiteral("000100000010"), "1000,00");
             r.sesion.MatrizRetenciones(0, Col::RTipo) = QStringLiteral("G");
             r.sesion.MatrizRetenciones(0, Col::RImporteML) = QStringLiteral("30");
             r.efectivo.localML = 970;
             r.sucursalOP = QStringLiteral("0001");
             r.numeroOP = QStringLiteral("00000001");
         },
         "Fecha de emisión de la Orden de Pago inválida.", "TXTFecODP", 4},
        {"un cliente sin letra de comprobante",
         [](ReciboAceptado &r) {
             aplico(r, 0, QStringLiteral("000100000010"), "1000,00");
             r.efectivo.localML = 1000;
             r.sesion.LetraRecibo.clear();
         },
         "El cliente no tiene letra de comprobante: revise su categoría de IVA antes de emitir "
         "el recibo.",
         nullptr, -1},
        {"un asiento de fondos que no balancea: una retencion de un tipo sin cuenta",
         [](ReciboAceptado &r) {
             aplico(r, 0, QStringLiteral("000100000010"), "1000,00");
             // Type "Z" has no funds account, so its 30 reach the receipt's balance but no line of
             // the entry: 970 of debit against 1000 of credit. The payment order is complete here,
             // to get past the two checks before.
             r.sesion.MatrizRetenciones(0, Col::RTipo) = QStringLiteral("Z");
             r.sesion.MatrizRetenciones(0, Col::RImporteML) = QStringLiteral("30");
             r.efectivo.localML = 970;
             r.sucursalOP = QStringLiteral("0001");
             r.numeroOP = QStringLiteral("00000001");
             r.fechaOP = QDate(2026, 3, 9);
         },
         "El asiento de fondos del recibo no balancea.", "Tabla2", 0},
        {"un codigo cuyo formato no tiene copias",
         [](ReciboAceptado &r) {
             aplico(r, 0, QStringLiteral("000100000010"), "1000,00");
             r.efectivo.localML = 1000;
             r.sesion.CodigoRecibo.codigo = QStringLiteral("RZ");
             r.sesion.CodigoRecibo.formato = QStringLiteral("Z");
         },
         "El código RZ se imprime con el formato Z, que no tiene copias definidas: el "
         "comprobante se numeraría y registraría sin imprimirse.\n\nDefina sus copias en "
         "Opciones > Comprobantes, pestaña Copias de Comprobantes, o deje el código sin formato "
         "de impresión.",
         nullptr, -1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ReciboAceptado r = recibo();
        c.armo(r);
        int pedidos = 0;
        Servicios s;
        // This service answers "cancelled", which would also end in Detenido. So the result alone
        // cannot tell whether the check worked, and the count of requests, expected to be 0, is
        // what does.
        s.PidoNumero = [&pedidos](const ReciboAceptado &) {
            ++pedidos;
            return std::optional<NumeracionSugerida::Eleccion>();
        };
        // The check for copies is a service that the fixture's confirmacion leaves out. It is
        // given here for the case of format Z, and the other cases must stop with it in place too.
        s.SinCopias = ImpresionRecibo::SinCopias;
        ConfirmacionRecibo confirmacion(std::move(s));
        EXPECT_EQ(confirmacion.Confirmo(r), Fin::Detenido);
        EXPECT_FALSE(confirmacion.Retenido());
        EXPECT_EQ(pedidos, 0);
        // A null text makes an empty QLatin1String, so the cases without a focus compare with an
        // empty name.
        EXPECT_EQ(confirmacion.Foco(), QLatin1String(c.foco));
        EXPECT_EQ(confirmacion.Pestania(), c.pestania);
        QStringList esperados;
        if (c.mensaje != nullptr)
            esperados << QString::fromUtf8(c.mensaje);
        QStringList vistos;
        for (const auto &m : dialogos.mostrados())
            vistos << m.texto;
        EXPECT_EQ(vistos, esperados);
        dialogos.olvido();
    }
    // With everything in order, a cancelled number stops too, and keeps nothing.
    ReciboAceptado r = recibo();
    aplico(r, 0, QStringLiteral("000100000010"), "1000,00");
    r.efectivo.localML = 1000;
    Servicios s;
    s.PidoNumero = [](const ReciboAceptado &) {
        return std::optional<NumeracionSugerida::Eleccion>();
    };
    s.Imprimo = [this](ReciboAceptado &) { ++impresiones; };
    ConfirmacionRecibo cancelada(std::move(s));
    EXPECT_EQ(cancelada.Confirmo(r), Fin::Detenido);
    EXPECT_EQ(impresiones, 0);
    // A number already used in the account is refused after the dialog.
    ReciboAceptado otro = recibo();
    aplico(otro, 0, QStringLiteral("000100000010"), "1000,00");
    otro.efectivo.localML = 1000;
    // The first receipt uses up 00000500. The second is built in order and differs in what it
    // pays, so the repeated number is what stops it, and the print count stays at 1 because the
    // refusal comes before printing.
    ASSERT_EQ(confirmacion(QStringLiteral("00000500")).Confirmo(otro), Fin::Registrado);
    ReciboAceptado repetido = recibo();
    aplico(repetido, 0, SesionRecibo::kAnticipo, "10,00");
    repetido.efectivo.localML = 10;
    EXPECT_EQ(confirmacion(QStringLiteral("00000500")).Confirmo(repetido), Fin::Detenido);
    EXPECT_EQ(impresiones, 1);
}

TEST_P(ConfirmacionDeRecibos, UnEscritorQueFallaNoDejaNadaYElReintentoRegistraSinReimprimir)
{
    // An invoice large enough for every run to pay part of it and leave a discount note.
    factura(QStringLiteral("000100000030"), 100000, 0, 100000);
    // A receipt that makes the posting write to as many tables as it can: 60 in a cheque, 30 in
    // cash and 10 withheld pay 100 of the invoice, and a note of 1 % adds 1000. Each run takes
    // 1100 from the 100000, so the balance lasts for the whole loop. The cheque's number follows
    // the receipt's, so the values do not repeat.
    const auto armo = [](int numero) {
        ReciboAceptado r = recibo();
        aplico(r, 0, QStringLiteral("000100000030"), "100,00");
        r.sesion.MatrizDatosComprobantes(0, Col::DModoNota) = QStringLiteral("P");
        r.sesion.MatrizDatosComprobantes(0, Col::DPorcentaje) = QStringLiteral("1");
        r.sesion.MatrizDatosComprobantes(0, Col::DCodigoNota) = QStringLiteral("NC");
        valor(r, 0, QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0')), "60,00");
        r.efectivo.localML = 30;
        r.sesion.MatrizRetenciones(0, Col::RTipo) = QStringLiteral("G");
        r.sesion.MatrizRetenciones(0, Col::RImporteML) = QStringLiteral("10");
        r.sesion.MatrizRetenciones(0, Col::RJurisdiccion) = QStringLiteral("00");
        r.sucursalOP = QStringLiteral("0001");
        r.numeroOP = QStringLiteral("00000001");
        r.fechaOP = r.sesion.Emision;
        r.sesion.CuentasCodigo[11] = QStringLiteral("4.1.1.15");
        return r;
    };
    // One receipt posted first leaves the note's numbering row as every later run finds it,
    // so that each run writes the same statements.
    {
        ReciboAceptado r = armo(2);
        ASSERT_EQ(confirmacion(QStringLiteral("00000002")).Confirmo(r), Fin::Registrado);
    }
    int mails = 0;
    // The hook keeps a reference to this local counter, which is why the fixture's TearDown clears
    // it.
    ResumenDeCuentaPorMail() = [&mails](const ReciboAceptado &) { ++mails; };

    // The statements of one posting, counted from the print on.
    std::optional<ConexionQueFalla> falla;
    // A position no posting reaches, so the first run records the statements without failing one.
    int enesima = 1 << 30;
    // The failing connection is put in place at the moment of the print, so the numbering done
    // before it is not counted. Enesima is read by reference, and the loop below chooses the
    // failing statement by changing it before each run.
    alImprimir = [&] { falla.emplace(Gestion(), enesima); };
    QStringList sentencias;
    {
        // The recorded run happens inside an outer transaction that is rolled back, so it gives
        // the list of statements and leaves no receipt, note or balance behind. The recorder is
        // removed before the rollback, after its list has been copied.
        Transaccion exterior(Gestion());
        ReciboAceptado r = armo(1);
        const Fin fin = confirmacion(QStringLiteral("00000001")).Confirmo(r);
        for (const auto &m : dialogos.mostrados())
            ADD_FAILURE() << m.texto.toStdString();
        ASSERT_EQ(fin, Fin::Registrado);
        sentencias = falla->sentencias();
        falla.reset();
        exterior.rollback();
    }
    mails = 0;
    impresiones = 0;
    std::vector<int> escritores;
    // The numbering takes its number again after a refused statement, as it does after
    // another workstation's, and the pending row's note that the receipt was printed comes
    // before the posting: neither write is a failure of the posting.
    for (int i = 0; i < sentencias.size(); ++i)
        for (const char *inicio : {"INSERT", "UPDATE", "DELETE"})
            if (sentencias[i].trimmed().startsWith(QLatin1String(inicio), Qt::CaseInsensitive) &&
                !sentencias[i].contains(QLatin1String("INTO TABLAS")) &&
                !sentencias[i].startsWith(QLatin1String("UPDATE FACPENDIENTES")))
                escritores.push_back(i + 1);
    // Keeps the test honest: should the filter above match next to nothing, the loop would pass
    // without having tried the posting's writes.
    ASSERT_GE(escritores.size(), 8U);

    int numero = 10;
    // Positions count from 1, as the failing connection does, hence the lugar - 1 when the
    // statement's text is looked up.
    for (const int lugar : escritores) {
        SCOPED_TRACE(sentencias[lugar - 1].toStdString());
        const QString nro = QStringLiteral("%1").arg(++numero, 8, 10, QLatin1Char('0'));
        const QString interno = QStringLiteral("0001") + nro;
        // The notes are counted before the run, since those of earlier runs stay in the company.
        const int notas = cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE "
                                                "CODIGO='NC'"));
        enesima = lugar;
        impresiones = mails = 0;
        ConfirmacionRecibo confirmacion = this->confirmacion(nro);
        ReciboAceptado r = armo(numero);
        // A refused write leaves the receipt held rather than stopped: it has a number and is on
        // paper, so it has to be posted and not made again.
        EXPECT_EQ(confirmacion.Confirmo(r), Fin::Retenido);
        // Shows that the chosen statement was really reached. Otherwise a run held for some other
        // reason would count as a pass.
        EXPECT_TRUE(falla && falla->fallo());
        // The connection is restored before the rows are counted and before the retry. The retry
        // does not print, so the hook does not break it again.
        falla.reset();
        EXPECT_TRUE(confirmacion.Retenido());
        EXPECT_EQ(filasDelRecibo(interno), 0);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE CODIGO='NC'")),
                  notas);
        // The account summary is mailed after a receipt is posted, so a failed posting must not
        // have sent one.
        EXPECT_EQ(mails, 0);
        // The control row of the print stays until the receipt is posted.
        EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("CONTROL")), 1);
        dialogos.olvido();

        // The next Accept posts the receipt held, as it was numbered, without printing it.
        ReciboAceptado otro = recibo();
        // The receipt passed in is blank. While one is held, Confirmo posts that one and hands it
        // back through the argument, as its number shows.
        EXPECT_EQ(confirmacion.Confirmo(otro), Fin::Registrado);
        EXPECT_FALSE(confirmacion.Retenido());
        EXPECT_EQ(otro.numero, nro);
        EXPECT_EQ(impresiones, 1);
        EXPECT_EQ(mails, 1);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE NROINTERNO=? AND "
                                        "CODIGO='RC'"),
                         {interno}),
                  1);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM VALOR WHERE NUMERO=?"), {nro}), 1);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE CODIGO='NC'")),
                  notas + 1);
        EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("CONTROL")), 0);
    }
}

TEST_P(ConfirmacionDeRecibos, UnNumeroUsadoPorOtroPuestoAlRegistrarSeDejaYElReciboSeNumeraDeNuevo)
{
    factura(QStringLiteral("000100000031"), 1000, 0, 1000);
    const auto armo = [] {
        ReciboAceptado r = recibo();
        aplico(r, 0, QStringLiteral("000100000031"), "1000,00");
        valor(r, 0, QStringLiteral("00000077"), "1000,00");
        return r;
    };
    // Another workstation posts a receipt under the same number while this one prints.
    alImprimir = [this] {
        ejecuto(QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO) VALUES "
                               "('0000001','000100000005','RC')"));
    };
    ConfirmacionRecibo c = confirmacion(QStringLiteral("00000005"));
    ReciboAceptado r = armo();
    // The stop is final, unlike a refused write: each retry would find the same number used. So
    // the receipt is let go, and its pending row and its control row go with it.
    EXPECT_EQ(c.Confirmo(r), Fin::Detenido);
    EXPECT_FALSE(c.Retenido()) << "a receipt held under a used number could never be posted";
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("FACPENDIENTES")), 0);
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("CONTROL")), 0);
    EXPECT_TRUE(dialogos.mostrados().last().texto.startsWith(
        QStringLiteral("El número 000100000005 ya fue usado por otro puesto")));

    // The next Accept numbers and prints it again, and posts it.
    alImprimir = {};
    // The second Accept starts from a new receipt with the next number, and the print count of 2
    // shows that the paper with the used number was replaced by a new one.
    ConfirmacionRecibo otra = confirmacion(QStringLiteral("00000006"));
    ReciboAceptado r2 = armo();
    EXPECT_EQ(otra.Confirmo(r2), Fin::Registrado);
    EXPECT_EQ(impresiones, 2);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE NROINTERNO=? AND "
                                    "CODIGO='RC'"),
                     {QStringLiteral("000100000006")}),
              1);
}

TEST_P(ConfirmacionDeRecibos, UnaFacturaCobradaPorOtroPuestoMientrasSeImprimeNoSeAplicaDosVeces)
{
    const auto armo = [](const char *cheque) {
        ReciboAceptado r = recibo();
        aplico(r, 0, QStringLiteral("000100000010"), "1000,00");
        valor(r, 0, QLatin1String(cheque), "1000,00");
        return r;
    };
    // Between this workstation's checks and its posting, another one posts a receipt of the
    // whole invoice through its own connection.
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    bool cobrada = false;
    alImprimir = [&] {
        // The other workstation's receipt is printed through the same hook. Without this guard
        // that print would start another receipt, and so on without end.
        if (std::exchange(cobrada, true))
            return;
        otro.actuo([&] {
            ReciboAceptado delOtro = armo("00000901");
            EXPECT_EQ(confirmacion(QStringLiteral("00000901")).Confirmo(delOtro), Fin::Registrado);
        });
    };
    ConfirmacionRecibo c = confirmacion(QStringLiteral("00000900"));
    ReciboAceptado r = armo("00000900");
    // The invoice's balance has dropped from 1000 to 0 since this receipt was loaded. A retry
    // would meet the same balance, so the receipt is stopped for good and not held.
    EXPECT_EQ(c.Confirmo(r), Fin::Detenido);
    EXPECT_FALSE(c.Retenido()) << "a receipt refused on every retry would stay held for good";
    EXPECT_DOUBLE_EQ(valorDe(QStringLiteral("SELECT SALDOML FROM CTACLI WHERE "
                                            "CABEZA='000100000010' AND APLICADO='000000000000'"))
                         .toDouble(),
                     0);
    // One application, the other workstation's: the invoice of 1000 was collected once.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLI WHERE CABEZA='000100000010' AND "
                                    "APLICADO<>'000000000000'")),
              1);
    // The printed number stays accounted for: the receipt annulled, with no amounts, its voucher
    // and head rows and nothing else.
    EXPECT_EQ(filasDelRecibo(QStringLiteral("000100000900")), 2);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE CODIGO='RC' AND "
                                    "NROINTERNO='000100000900' AND FECANULACION IS NOT NULL AND "
                                    "TOTALML=0")),
              1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLI WHERE CABEZA='000100000900' AND "
                                    "CODCABEZA='RC' AND APLICADO='000000000000' AND "
                                    "FECANULACION IS NOT NULL AND TOTALML=0 AND SALDOML=0")),
              1);
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("FACPENDIENTES")), 0);
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("CONTROL")), 0);
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(dialogos.mostrados().last().texto.startsWith(
        QStringLiteral("Otro puesto cobró el comprobante 000100000010")))
        << dialogos.mostrados().last().texto.toStdString();
}

// A receipt may apply more than a voucher's balance: 150 of a balance of 100 is posted at its
// first Accept, under one number and with one print, and leaves the voucher 50 in favour.
TEST_P(ConfirmacionDeRecibos, UnReciboQueAplicaMasQueElSaldoSeRegistraConUnNumeroYUnaImpresion)
{
    factura(QStringLiteral("000100000040"), 100, 0, 100);
    ConfirmacionRecibo c = confirmacion(QStringLiteral("00000041"));
    ReciboAceptado r = recibo();
    aplico(r, 0, QStringLiteral("000100000040"), "150,00");
    valor(r, 0, QStringLiteral("00000041"), "150,00");
    EXPECT_EQ(c.Confirmo(r), Fin::Registrado);
    EXPECT_EQ(impresiones, 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE CODIGO='RC'")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE CODIGO='RC' AND "
                                    "NROINTERNO='000100000041'")),
              1);
    // The application keeps the 150 that was typed and is not cut to the voucher's 100, which is
    // how the head gets to -50.
    EXPECT_DOUBLE_EQ(valorDe(QStringLiteral("SELECT TOTALML FROM CTACLI WHERE "
                                            "CABEZA='000100000040' AND APLICADO='000100000041'"))
                         .toDouble(),
                     150);
    EXPECT_DOUBLE_EQ(valorDe(QStringLiteral("SELECT SALDOML FROM CTACLI WHERE "
                                            "CABEZA='000100000040' AND APLICADO='000000000000'"))
                         .toDouble(),
                     -50);
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("FACPENDIENTES")), 0);
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("CONTROL")), 0);
}

// Another workstation collects part of an invoice after this one loaded it in a receipt: the
// receipt is stopped at its checks, before it takes a number or prints, and nothing of it is
// written; loaded again, it is posted.
TEST_P(ConfirmacionDeRecibos, UnaFacturaCobradaPorOtroPuestoDespuesDeCargarlaSeAvisaAntesDeNumerar)
{
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    const auto armo = [](const char *cheque, const char *importe) {
        ReciboAceptado r = recibo();
        aplico(r, 0, QStringLiteral("000100000010"), importe);
        valor(r, 0, QLatin1String(cheque), importe);
        return r;
    };
    // Loaded first, with the balance of 1000 as it stands. The receipt carries that balance with
    // it, and the check later compares it with the table.
    ReciboAceptado r = armo("00000950", "1000,00");
    otro.actuo([&] {
        ReciboAceptado delOtro = armo("00000951", "400,00");
        EXPECT_EQ(confirmacion(QStringLiteral("00000951")).Confirmo(delOtro), Fin::Registrado);
    });
    ASSERT_EQ(impresiones, 1) << "the other workstation's receipt";
    bool numerado = false;
    Servicios s;
    // Answers "cancelled", so the flag and not the result tells whether the number was asked for.
    s.PidoNumero = [&numerado](const ReciboAceptado &) {
        numerado = true;
        return std::optional<NumeracionSugerida::Eleccion>();
    };
    s.Imprimo = [this](ReciboAceptado &) { ++impresiones; };
    ConfirmacionRecibo c(std::move(s));
    EXPECT_EQ(c.Confirmo(r), Fin::Detenido);
    EXPECT_FALSE(numerado) << "no number is asked for";
    EXPECT_EQ(impresiones, 1);
    EXPECT_FALSE(c.Retenido());
    // The focus returns to the grid of vouchers, where the invoice has to be loaded again.
    EXPECT_EQ(c.Foco(), QStringLiteral("Tabla2"));
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(dialogos.mostrados().last().texto.startsWith(
        QStringLiteral("Otro puesto cobró el comprobante 000100000010")))
        << dialogos.mostrados().last().texto.toStdString();
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE CODIGO='RC'")), 1);
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("FACPENDIENTES")), 0);

    ConfirmacionRecibo otra = confirmacion(QStringLiteral("00000952"));
    // The receipt is the same as the one refused, 1000 over a balance of now 600, and it is
    // posted, leaving -400. So the stop was for a balance that changed after loading and not for
    // an amount above it.
    ReciboAceptado cargado = armo("00000952", "1000,00");
    EXPECT_EQ(otra.Confirmo(cargado), Fin::Registrado) << "its balance as it now stands";
    EXPECT_DOUBLE_EQ(valorDe(QStringLiteral("SELECT SALDOML FROM CTACLI WHERE "
                                            "CABEZA='000100000010' AND APLICADO='000000000000'"))
                         .toDouble(),
                     -400);
}

TEST_P(ConfirmacionDeRecibos, UnReciboQueQuedoDeUnaVentanaCerradaSeRegistraSinReimprimir)
{
    const auto armo = [] {
        ReciboAceptado r = recibo();
        aplico(r, 0, QStringLiteral("000100000010"), "1000,00");
        valor(r, 0, QStringLiteral("00000701"), "1000,00");
        return r;
    };
    // The receipt's voucher row refused: the receipt stays with its confirmation.
    Gestion().setInterceptor([](const QString &sentencia) -> std::optional<QSqlError> {
        // The print has been made by the time this statement comes, so the refusal leaves a
        // receipt that is on paper and not in the account.
        if (!sentencia.startsWith(QLatin1String("INSERT INTO CTACLICOMP")))
            return std::nullopt;
        return QSqlError(QStringLiteral("rechazada"), QStringLiteral("rechazada"),
                         QSqlError::StatementError, QStringLiteral("99999"));
    });
    // The pointer lets the test end this confirmation while the other goes on, as closing its
    // window would.
    auto primera = std::make_unique<ConfirmacionRecibo>(confirmacion(QStringLiteral("00000700")));
    ReciboAceptado r = armo();
    EXPECT_EQ(primera->Confirmo(r), Fin::Retenido);
    Gestion().setInterceptor({});
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("FACPENDIENTES")), 1);

    // While its window lives, no other takes it up.
    ConfirmacionRecibo otra = confirmacion(QStringLiteral("00000799"));
    // The pending row belongs to the confirmation that made it while that one lives. Taking it up
    // here as well could post one receipt from two windows.
    EXPECT_FALSE(otra.Reanudo(QStringLiteral("Recibos")));
    primera.reset();

    ASSERT_TRUE(otra.Reanudo(QStringLiteral("Recibos")));
    // After Reanudo the receipt can be looked at before it is posted, and it already has its first
    // number.
    ASSERT_NE(otra.ReciboRetenido(), nullptr);
    EXPECT_EQ(otra.ReciboRetenido()->numero, QStringLiteral("00000700"));
    ReciboAceptado reanudado;
    // The control row and the number were saved with the receipt, so the posting goes through
    // without a print and clears both the pending and the control tables.
    EXPECT_EQ(otra.Confirmo(reanudado), Fin::Registrado);
    EXPECT_EQ(reanudado.numero, QStringLiteral("00000700"));
    EXPECT_EQ(impresiones, 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE NROINTERNO="
                                    "'000100000700' AND CODIGO='RC'")),
              1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM VALOR WHERE NROVALOR='00000701'")), 1);
    EXPECT_DOUBLE_EQ(valorDe(QStringLiteral("SELECT SALDOML FROM CTACLI WHERE "
                                            "CABEZA='000100000010' AND APLICADO='000000000000'"))
                         .toDouble(),
                     0);
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("FACPENDIENTES")), 0);
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("CONTROL")), 0);
}

TEST_P(ConfirmacionDeRecibos, ElReciboGuardadoSeLeeComoSeEscribio)
{
    ReciboAceptado r = recibo();
    aplico(r, 0, QStringLiteral("000100000010"), "1000,00");
    valor(r, 0, QStringLiteral("00000702"), "900,00", "C", "09/04/2026");
    // Different values in each field, so that two of them exchanged on writing or reading would
    // show.
    r.efectivo = {100, 2, 3, 4, 5, true};
    r.numero = QStringLiteral("00000042");
    r.vencimiento = QDate(2026, 3, 25);
    r.fechaOP = QDate(2026, 3, 9);
    r.cantidadItems = 6;
    // Written in the second row with the first left empty, so that rows have to keep their
    // positions.
    r.sesion.MatrizRetenciones(1, Col::RTipo) = QStringLiteral("I");
    const std::optional<ReciboAceptado> leido = ReciboDeTexto(ReciboEnTexto(r));
    ASSERT_TRUE(leido);
    // The text of the receipt read back is compared with the text of the one written. A field
    // missing from the text would be missing on both sides and still compare equal, so the lines
    // below look at several fields by themselves.
    EXPECT_EQ(ReciboEnTexto(*leido), ReciboEnTexto(r));
    EXPECT_EQ(leido->Interno(), QStringLiteral("000100000042"));
    EXPECT_EQ(leido->sesion.MatrizValores(0, Col::VVencimiento), QStringLiteral("09/04/2026"));
    EXPECT_EQ(leido->sesion.CuentasCodigo.value(5), QStringLiteral("1.1.1.05"));
    EXPECT_TRUE(leido->efectivo.depositoExtranjero);
    // Valid JSON of another shape gives no receipt, instead of an empty one that could be posted.
    EXPECT_FALSE(ReciboDeTexto(QByteArrayLiteral("{\"factura\":1}")));
}

TEST_P(ConfirmacionDeRecibos, ElCuerpoDeDiezLineasLlevaOchoFilasYTransporteEntrePaginas)
{
    // A format of one header line (the reprint counter and control number), one body line
    // (voucher, value, both amounts) and one foot line (the new balance).
    const auto elemento = [](QChar grupo, int columna, const char *codigo, int largo,
                             char decimales = ' ') {
        FilaFormato::Elemento e;
        e.linea = 1;
        e.columna = columna;
        e.codigo = QLatin1String(codigo);
        e.longitud = largo;
        e.decimales = QLatin1Char(decimales);
        e.marca = QLatin1Char('I');
        return RutinasDorsel::FilaDeFormato{grupo, 0, FilaFormato::Armo(e)};
    };
    ImpresionRecibo::CopiaRecibo copia;
    // Ten body lines a page do not mean ten vouchers, as lines are kept for the amounts carried
    // from page to page.
    copia.copia.lineasItems = 10;
    copia.copia.lineasPie = 1;
    copia.copia.copias = 1;
    copia.copia.formato = QStringLiteral("SI641RC");
    copia.nombre = QStringLiteral("ORIGINAL");
    RutinasDorsel::InterpretoFormato(
        {elemento(u'C', 1, "A37", 12), elemento(u'I', 1, "A01", 14), elemento(u'I', 20, "A06", 12),
         elemento(u'I', 40, "N01", 12, '2'), elemento(u'I', 55, "N02", 12, '2'),
         elemento(u'P', 1, "N14", 12, '2')},
        copia.formato);

    ReciboAceptado r = recibo();
    // Twenty vouchers of 10, numbered 100 to 119, add up to the 200 of cash.
    for (int fila = 0; fila < 20; ++fila) {
        const QString numero = QStringLiteral("0001%1").arg(100 + fila, 8, 10, QLatin1Char('0'));
        factura(numero, 10, 0, 10);
        aplico(r, fila, numero, "10,00");
    }
    r.efectivo.localML = 200;
    r.numero = QStringLiteral("00000900");
    r.control = QStringLiteral("00000007");
    // The lines are asked for without going through a confirmation, so the totals they print have
    // to be worked out first.
    CalculoTotales(r);
    const std::vector<ImpresionRecibo::LineaRecibo> lineas =
        ImpresionRecibo::LineasCopia(r, copia, 2, QStringLiteral("10:00:00"), 1210);

    // The pages, each from its header line on, with what the body printed.
    std::vector<QStringList> paginas;
    // A page begins at its header line, recognised by the counter and control number. Blank lines
    // are dropped, so first, last and value(1) below mean printed lines.
    for (const auto &l : lineas) {
        if (l.texto.startsWith(QLatin1String("2/00000007")))
            paginas.emplace_back();
        else if (!paginas.empty() && !l.texto.trimmed().isEmpty())
            paginas.back() << l.texto.trimmed();
    }
    ASSERT_EQ(paginas.size(), 3U);
    const auto filas = [](const QStringList &p) {
        int n = 0;
        for (const QString &l : p)
            n += l.startsWith(QLatin1String("0001-")) ? 1 : 0;
        return n;
    };
    // The first page holds 8 vouchers and closes with the 80,00 carried over. The second spends
    // one more line on the amount brought in, so it holds 7, from voucher 108 on. The 5 that
    // remain go on the third.
    EXPECT_EQ(filas(paginas[0]), 8);
    EXPECT_TRUE(paginas[0].last().startsWith(QLatin1String("Transporte")));
    EXPECT_TRUE(paginas[0].last().contains(QLatin1String("80,00")));
    EXPECT_TRUE(paginas[1].first().startsWith(QLatin1String("Transporte")));
    EXPECT_TRUE(paginas[1].value(1).startsWith(QLatin1String("0001-00000108")));
    EXPECT_EQ(filas(paginas[1]), 7);
    EXPECT_EQ(filas(paginas[2]), 5);
    // The cash goes beside the first voucher, and the foot's balance is the account's less the
    // receipt: 1210 - 200.
    EXPECT_TRUE(paginas[0].first().contains(QLatin1String("200,00")));
    EXPECT_EQ(paginas[2].last(), QStringLiteral("1.010,00"));
}

// The customer's fields of the header and foot (VAT condition, auxiliary fields, a date one as
// day/month/year, the gross-income number under country "Z"), a credit-invoice receipt's
// invoice amounts in the header, and Paraguay's amount in words filled with dashes.
TEST_P(ConfirmacionDeRecibos, LosCamposDelClienteYDeLaFacturaDeCreditoSeImprimen)
{
    filaTablas(QStringLiteral("SI021C01"), QStringLiteral("Resp. Inscripto 01 A"));
    filaTablas(QStringLiteral("SI511C1"), QStringLiteral("Zona"));
    // The "F" after the 20 columns of the name marks the auxiliary field as a date, so 01032026
    // comes out as 01/03/2026, while the first auxiliary prints as it is stored.
    QString fecha = QStringLiteral("Alta").leftJustified(20) + QLatin1Char('F');
    filaTablas(QStringLiteral("SI511C2"), fecha);
    filaTablas(QStringLiteral("SI121RR"), codigoComprobante("RECIBO FC", "RR", true, "-"));
    ejecuto(QStringLiteral("UPDATE CLIENTES SET IMPUESTO='01',AUXILIAR1='Norte',"
                           "AUXILIAR2='01032026',IGRBRT='901234567' WHERE NUMERO='0000001'"));
    // Amounts that appear nowhere else on the invoice, so that 5,00, 7,00 and 3,00 in the header
    // can only come from these columns.
    ejecuto(QStringLiteral("UPDATE CTACLICOMP SET NOGRAVT1ML=5,IVANOIT1ML=7,PERCIBML=3 WHERE "
                           "NROINTERNO='000100000010'"));
    const auto elemento = [](QChar grupo, int columna, const char *codigo, int largo,
                             char decimales = ' ') {
        FilaFormato::Elemento e;
        e.linea = 1;
        e.columna = columna;
        e.codigo = QLatin1String(codigo);
        e.longitud = largo;
        e.decimales = QLatin1Char(decimales);
        e.marca = QLatin1Char('I');
        return RutinasDorsel::FilaDeFormato{grupo, 0, FilaFormato::Armo(e)};
    };
    ImpresionRecibo::CopiaRecibo copia;
    copia.copia.lineasItems = 2;
    copia.copia.lineasPie = 1;
    copia.copia.copias = 1;
    copia.copia.formato = QStringLiteral("SI641RC");
    RutinasDorsel::InterpretoFormato(
        {elemento(u'C', 1, "A09", 16), elemento(u'C', 18, "A10", 6), elemento(u'C', 25, "A11", 10),
         elemento(u'C', 36, "A08", 12), elemento(u'C', 50, "N03", 8, '2'),
         elemento(u'C', 60, "N06", 8, '2'), elemento(u'C', 70, "N09", 8, '2'),
         elemento(u'P', 1, "A06", 6), elemento(u'P', 8, "A07", 10), elemento(u'P', 20, "A10", 30)},
        copia.formato);
    // The four cases print with one format. Cabecera lists the texts in the order they must appear
    // on the header line, and pie those the foot must hold in whatever order.
    struct Caso
    {
        const char *nombre, *codigo, *pais;
        QStringList cabecera, pie; // the texts each line holds, in order
    };
    const Caso casos[] = {
        {"a receipt",
         "RC",
         "",
         {QStringLiteral("Resp. Inscripto"), QStringLiteral("Norte"), QStringLiteral("01/03/2026"),
          QStringLiteral("901234567")},
         {QStringLiteral("Norte"), QStringLiteral("01/03/2026")}},
        {"a credit-invoice receipt",
         "RR",
         "",
         {QStringLiteral("5,00"), QStringLiteral("7,00"), QStringLiteral("3,00")},
         {}},
        {"country Z", "RC", "Z", {QStringLiteral("901.234.567")}, {}},
        {"country P", "RC", "P", {}, {QStringLiteral("-----")}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        // The country is read from the general data when the lines are made, so it is set before
        // the receipt is built.
        DatosGenerales.PAIS = QLatin1String(k.pais);
        ReciboAceptado r = recibo(QLatin1String(k.codigo));
        aplico(r, 0, QStringLiteral("000100000010"), "1000,00");
        r.numero = QStringLiteral("00000950");
        CalculoTotales(r);
        const std::vector<ImpresionRecibo::LineaRecibo> lineas =
            ImpresionRecibo::LineasCopia(r, copia, 0, QStringLiteral("10:00:00"), 1000);
        ASSERT_FALSE(lineas.empty());
        const QString cabecera = lineas.front().texto;
        QString pie;
        // "Norte" is printed by the foot as well as by the header, so the foot is the line with it
        // that is not the first one.
        for (const auto &l : lineas)
            if (l.texto.contains(QLatin1String("Norte")) && &l != &lineas.front())
                pie = l.texto;
        // Each text is looked for after the end of the one before, so texts printed in the wrong
        // order fail. When one is missing, the search for the next goes on from the same place.
        qsizetype desde = 0;
        for (const QString &t : k.cabecera) {
            const qsizetype en = cabecera.indexOf(t, desde);
            EXPECT_GE(en, desde) << t.toStdString() << " in " << cabecera.toStdString();
            desde = en < 0 ? desde : en + t.size();
        }
        for (const QString &t : k.pie)
            EXPECT_TRUE(pie.contains(t)) << t.toStdString() << " in " << pie.toStdString();
    }
    DatosGenerales.PAIS.clear();
}

// Two workstations confirm 300 receipts each, numbered from the one numbering row, each paying
// 1,00 of one of ten invoices of 50,00 in turn: 500 are posted and 100 stopped for want of
// balance, every number once, no invoice paid beyond its total, each head's balance what its
// rows leave, and the database sound.
TEST_P(ConfirmacionDeRecibos, DosPuestosRegistranSinRepetirNumeroNiCobrarDosVecesUnaFactura)
{
    constexpr int kPorPuesto = 300;
    // Ten invoices of 50 hold 500 units of 1,00 and the two workstations try 600, so they are
    // bound to run out and to meet on the same invoice.
    for (int i = 0; i < 10; ++i)
        factura(QStringLiteral("00010000%1").arg(100 + i, 4, 10, QLatin1Char('0')), 50, 0, 50);
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    std::array<QProcess, 2> puestos;
    for (QProcess &p : puestos)
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("recibidor_de_prueba")),
                {sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"),
                 base->archivoSqlite(), QString::number(kPorPuesto)});
    int registrados = 0, detenidos = 0;
    for (QProcess &p : puestos) {
        ASSERT_TRUE(p.waitForFinished(900000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        // The program ends by writing two numbers, the receipts posted and those not posted, with
        // a blank between them.
        const QStringList cuentas = QString::fromLatin1(p.readAllStandardOutput()).split(u' ');
        ASSERT_EQ(cuentas.size(), 2);
        registrados += cuentas[0].toInt();
        detenidos += cuentas[1].trimmed().toInt();
    }
    // An invoice collected by the other workstation after it was loaded is not collected: at
    // most its whole balance is, one unit at a time.
    EXPECT_EQ(registrados + detenidos, 2 * kPorPuesto);
    EXPECT_LE(registrados, 500);
    EXPECT_GT(registrados, 0);
    // The rows are counted in the company and compared with what the programs said they posted.
    EXPECT_EQ(enteros(), registrados);
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("FACPENDIENTES")), 0);
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("CONTROL")), 0);
    EXPECT_TRUE(BaseIntegra(GetParam()));
}

// The database dies under a workstation confirming receipts of 1,00 of the ten invoices, again
// and again, as a power cut leaves it: the server stopped in immediate mode, or the writes cut
// before the disk has them. Told that the connection was lost, the workstation ends; after each
// death the database is sound, every receipt whole and every number a receipt or the one row
// pending, which the next start takes up and posts; at the end every number is there once.
class RecibosConServidorQueCae : public ServidorQueCae, public ConfirmacionDeRecibos
{
};

TEST_P(RecibosConServidorQueCae, LaBaseQueCaeEnMedioDeUnReciboNoDejaNadaAMediasNiNumeros)
{
    constexpr int kRecibos = 300;
    // The balances of the ten invoices come to 500, more than the 300 receipts asked for, so the
    // program does not stop short for want of balance.
    for (int i = 0; i < 10; ++i)
        factura(QStringLiteral("00010000%1").arg(100 + i, 4, 10, QLatin1Char('0')), 50, 0, 50);
    const QString programa = RutasDePrueba::ProgramaVecino(QStringLiteral("recibidor_de_prueba"));
    // With --total the program counts what the company already holds, so the same arguments serve
    // for each start: it goes on from where the last one was cut off.
    const QStringList argumentos = {Motor(), base->archivoSqlite(), QString::number(kRecibos),
                                    QStringLiteral("--total")};
    ASSERT_NO_FATAL_FAILURE(
        CaigoVariasVeces(programa, argumentos, [this] { return kRecibos - enteros(); }));
    EXPECT_EQ(enteros(), kRecibos);
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("FACPENDIENTES")), 0);
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("CONTROL")), 0);
    // The numbers are padded with zeros, so their order as text is their order as numbers. The
    // receipt in place i must have the number i + 1: a gap or a repetition moves the rest and
    // fails here.
    const QStringList numeros = columna(
        QStringLiteral("SELECT NROINTERNO FROM CTACLICOMP WHERE CODIGO='RC' ORDER BY NROINTERNO"));
    for (int i = 0; i < numeros.size(); ++i)
        ASSERT_EQ(numeros[i],
                  QStringLiteral("0001") + QString::number(i + 1).rightJustified(8, u'0'));
}

TMOX_MOTORES_DE_PRUEBA(RecibosConServidorQueCae);

// A workstation ended while it confirms a receipt numbered from the counter: inside the taking
// of its number, with the counter raised and the pending row being written, it leaves the
// counter as it was, and the same number is the next one given; once the number is taken, its
// pending row holds it and the next opening posts it. After each end the counter counts the
// receipts posted and the numbers the pending rows hold, no more.
TEST_P(ConfirmacionDeRecibos, UnPuestoTerminadoAlNumerarNoDejaNumerosQueNadaTenga)
{
    for (int i = 0; i < 3; ++i)
        factura(QStringLiteral("00010000%1").arg(100 + i, 4, 10, QLatin1Char('0')), 50, 0, 50);
    // The last number given, from the first eight characters of the numbering row. It is 0 while
    // the row does not exist.
    const auto contador = [this] {
        return valorDe(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE='SI091RC0001'"))
            .toString()
            .left(8)
            .toInt();
    };
    const auto recibos = [this] {
        return cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE CODIGO='RC'"));
    };
    const auto pendientes = [] { return FilasDe(Gestion(), QStringLiteral("FACPENDIENTES")); };
    // The two statements lie on either side of the point where the number becomes the receipt's:
    // the insert is inside the transaction that takes it, and the update comes once it is
    // committed.
    struct Caso
    {
        const char *nombre;
        const char *sentencia; // where the workstation is ended
        int pendientes;        // the pending rows it leaves
    };
    const std::vector<Caso> casos{
        {"dentro de la toma del numero", "INSERT INTO FACPENDIENTES", 0},
        {"con el numero tomado, al anotar la impresion", "UPDATE FACPENDIENTES", 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The cases run one after the other on the same company, so what each one adds is measured
        // from here.
        const int antes = recibos();
        // Made before the process starts, so that the sessions the workstation opens on the server
        // can be told from those that were there.
        const SesionesDelServidor::Anotadas sesiones(GetParam());
        QProcess puesto;
        // The 2 asks for two receipts, and a statement as last argument makes the program confirm
        // one more and stop when it reaches that statement.
        puesto.start(RutasDePrueba::ProgramaVecino(QStringLiteral("recibidor_de_prueba")),
                     {GetParam() == MotorDePrueba::Sqlite ? QStringLiteral("sqlite")
                                                          : QStringLiteral("postgres"),
                      base->archivoSqlite(), QStringLiteral("2"), QLatin1String(c.sentencia)});
        ASSERT_TRUE(puesto.waitForStarted());
        // The program writes one line when it has stopped. Until then its output is waited for,
        // and what it wrote as an error is shown if nothing comes.
        while (!puesto.canReadLine())
            ASSERT_TRUE(puesto.waitForReadyRead(60000))
                << puesto.readAllStandardError().toStdString();
        ASSERT_EQ(QString::fromLatin1(puesto.readLine()).trimmed(), QStringLiteral("detenido"));
        ASSERT_TRUE(sesiones.Mato(puesto));
        EXPECT_EQ(recibos(), antes + 2);
        EXPECT_EQ(pendientes(), c.pendientes);
        // With the first case the counter reads 2, for two receipts and nothing pending. With the
        // second it reads 6, for five receipts and one pending.
        EXPECT_EQ(contador(), recibos() + pendientes());
        // The pending row names the row its number came from, as the dialog resolved it.
        if (c.pendientes != 0) {
            EXPECT_EQ(valorDe(QStringLiteral("SELECT CLAVE FROM FACPENDIENTES")).toString(),
                      QStringLiteral("SI091RC0001"));
        }

        // The next receipt of this computer: the one left is taken up and posted under its
        // number, or a new one takes the number the ended workstation did not keep.
        Servicios servicios;
        servicios.PidoNumero = ReciboDePrueba::NumeroSugerido;
        ConfirmacionRecibo siguiente(std::move(servicios));
        ReciboAceptado r = recibo();
        // In the second case this receipt is not the one posted: the one taken up goes first and
        // replaces it in r. In either case the number has to be the third after those there
        // before, so no number is lost or jumped.
        aplico(r, 0, QStringLiteral("000100000102"), "1,00");
        r.efectivo.localML = 1;
        EXPECT_EQ(siguiente.Reanudo(QStringLiteral("Recibos")), c.pendientes != 0);
        ASSERT_EQ(siguiente.Confirmo(r), Fin::Registrado);
        EXPECT_EQ(r.Interno(),
                  QStringLiteral("00010000%1").arg(antes + 3, 4, 10, QLatin1Char('0')));
        EXPECT_EQ(pendientes(), 0);
        EXPECT_EQ(contador(), recibos());
    }
}

// The number the dialog gives found used by the taking: told once its transaction has let go,
// with no pending row; the counter rises to the used number, so that the next Accept is offered
// the one after it and posts.
TEST_P(ConfirmacionDeRecibos, UnNumeroSugeridoYaUsadoSeAvisaFueraDeLaTransaccionYSeSaltea)
{
    // A number in use that the counter does not know of: the row is put straight into the table,
    // so the dialog still suggests 1.
    ejecuto(QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO) VALUES "
                           "('0000001','000100000001','RC')"));
    int pedidos = 0;
    Servicios servicios;
    servicios.PidoNumero = [&pedidos](const ReciboAceptado &r) {
        ++pedidos;
        return ReciboDePrueba::NumeroSugerido(r);
    };
    ConfirmacionRecibo confirmacion(std::move(servicios));
    const auto armo = [] {
        ReciboAceptado r = recibo();
        aplico(r, 0, QStringLiteral("000100000010"), "100,00");
        r.efectivo.localML = 100;
        return r;
    };
    // Notes for each dialog shown whether a transaction was open at that moment. A dialog inside
    // one would keep rows locked for as long as the user takes to answer.
    DialogosEnTransaccion vigia(dialogos);
    ReciboAceptado r = armo();
    EXPECT_EQ(confirmacion.Confirmo(r), Fin::Detenido);
    EXPECT_FALSE(confirmacion.Retenido());
    EXPECT_EQ(pedidos, 1);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(
        QStringLiteral("No puede utilizar esta numeración")))
        << dialogos.mostrados()[0].texto.toStdString();
    EXPECT_EQ(vigia.enTransaccion, QList<bool>{false});
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("FACPENDIENTES")), 0);
    // The receipt was refused but the counter did move to 1. Without that the next Accept would be
    // offered the same used number again.
    EXPECT_EQ(valorDe(QStringLiteral("SELECT SUBSTR(FUNCION,1,8) FROM TABLAS WHERE "
                                     "CLAVE='SI091RC0001'"))
                  .toString(),
              QStringLiteral("00000001"));

    ReciboAceptado otro = armo();
    // Same confirmation, new receipt: the number offered is now 2, and the posting leaves the
    // counter there.
    EXPECT_EQ(confirmacion.Confirmo(otro), Fin::Registrado);
    EXPECT_EQ(otro.Interno(), QStringLiteral("000100000002"));
    EXPECT_EQ(valorDe(QStringLiteral("SELECT SUBSTR(FUNCION,1,8) FROM TABLAS WHERE "
                                     "CLAVE='SI091RC0001'"))
                  .toString(),
              QStringLiteral("00000002"));
}

// A pending row that cannot be owned (its lock file cannot be made) is told before the number
// is taken, never while the numbering row is locked, and the receipt takes nothing.
TEST_P(ConfirmacionDeRecibos, UnaFilaPendienteSinDuenioSeAvisaAntesDeTomarElNumero)
{
    ConfirmacionRecibo c = confirmacion(QStringLiteral("00000700"));
    ReciboAceptado r = recibo();
    aplico(r, 0, QStringLiteral("000100000010"), "1000,00");
    valor(r, 0, QStringLiteral("00000701"), "1000,00");
    {
        // The lock files cannot be made while this object lives, so the block ends before the
        // tables are looked at.
        SinCerrojosDePendientes sinCerrojos;
        DialogosEnTransaccion vigia(dialogos);
        EXPECT_EQ(c.Confirmo(r), Fin::Detenido);
        // The list must hold something, or the check that follows would pass with no dialog shown.
        ASSERT_FALSE(vigia.enTransaccion.isEmpty());
        EXPECT_FALSE(vigia.enTransaccion.contains(true));
    }
    EXPECT_TRUE(dialogos.mostrados().first().texto.startsWith(
        QStringLiteral("No se puede crear el archivo")))
        << dialogos.mostrados().first().texto.toStdString();
    EXPECT_FALSE(c.Retenido());
    EXPECT_EQ(impresiones, 0);
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("FACPENDIENTES")), 0);
    EXPECT_EQ(filasDelRecibo(QStringLiteral("000100000700")), 0);
}

TEST_P(ConfirmacionDeRecibos, UnReciboPendienteConLaClaveAntiguaSeRetomaYSeRegistra)
{
    // The plain way of confirming: the key stored in the pending row has no numbering row behind
    // it, and the receipt must still be posted under its first number.
    reanudoConClaveAntigua([](ConfirmacionRecibo &c, ReciboAceptado &r) { return c.Confirmo(r); });
}

TMOX_MOTORES_DE_PRUEBA(ConfirmacionDeRecibos);

// Adds nothing to its base. It is a suite by itself so that it can be run on PostgreSQL alone,
// while the tests of the base run on both engines.
class BloqueoNumeracionRecibos : public ConfirmacionDeRecibos
{
};

// Taken up from a row with the old key, the receipt's posting waits for the receipts' row that
// the dialog raises while another workstation holds it: the key its row kept names no row, and
// locking it would hold nothing.
TEST_P(BloqueoNumeracionRecibos, UnReciboRetomadoBloqueaLaFilaQueLoNumero)
{
    reanudoConClaveAntigua([this](ConfirmacionRecibo &c, ReciboAceptado &r) {
        // Starts as Detenido, so that a posting that did not get to run is seen as a failure when
        // reanudoConClaveAntigua compares the result.
        Fin fin = Fin::Detenido;
        bool sostenida = false;
        // The posting runs while the row is held through another connection, and the result tells
        // whether it had to wait. Sostenida confirms that the row was really held, as without that
        // a posting that waits for nothing would prove nothing.
        EXPECT_TRUE(EsperaLaFila(
            *base, QStringLiteral("SI091RC0001"), [&] { fin = c.Confirmo(r); }, sostenida))
            << "the posting waited for the receipts' row";
        EXPECT_TRUE(sostenida);
        return fin;
    });
}

// Only a server that holds row locks lets a posting wait for one row: SQLite's transaction
// holds the whole database from its begin.
INSTANTIATE_TEST_SUITE_P(, BloqueoNumeracionRecibos, testing::Values(MotorDePrueba::Postgres),
                         NombreDeMotor);

// A posting the server gives up for another workstation's (a deadlock; SQLite's transactions
// take the whole database at their begin, so only the server has them) is made again from the
// receipt as it was printed: given up once, the receipt and its discount note are posted as a
// receipt posted at its first attempt is; given up at every attempt, it stays held with nothing
// written, the program going on, and the next Accept posts it under its one number, unprinted.
class InterbloqueoRecibos : public ConfirmacionDeRecibos
{
protected:
    // The first fund line refused as a deadlock `rechazos` times; how many attempts began.
    Fin confirmoCediendo(ConfirmacionRecibo &c, ReciboAceptado &r, int rechazos, int &intentos)
    {
        // The insert of the movement's head marks the beginning of an attempt and the insert of
        // its first line is the one refused. So each refusal comes with part of the posting
        // written, which has to be undone before the next attempt.
        CedeAlInterbloqueo cede(Gestion(), QStringLiteral("INSERT INTO MOVFDOSC"),
                                QStringLiteral("INSERT INTO MOVFDOSI"), rechazos);
        const Fin fin = c.Confirmo(r);
        intentos = cede.Intentos();
        return fin;
    }
    // A receipt of part of a large invoice, with a discount note of 1 % and a cheque.
    static ReciboAceptado conNota(int cheque)
    {
        // The note is 1 % of the 100000 of the invoice, so it is 1000 in each receipt and the
        // notes can be compared with one another. The cheque's number is the one thing that
        // changes.
        ReciboAceptado r = recibo();
        aplico(r, 0, QStringLiteral("000100000030"), "100,00");
        r.sesion.MatrizDatosComprobantes(0, Col::DModoNota) = QStringLiteral("P");
        r.sesion.MatrizDatosComprobantes(0, Col::DPorcentaje) = QStringLiteral("1");
        r.sesion.MatrizDatosComprobantes(0, Col::DCodigoNota) = QStringLiteral("NC");
        valor(r, 0, QStringLiteral("%1").arg(cheque, 8, 10, QLatin1Char('0')), "100,00");
        return r;
    }
    // What a posted receipt left: its rows and its fund lines.
    QStringList dejado(const QString &numero)
    {
        // The count of rows and the fund lines leave out the receipt's number, so what two
        // receipts left can be compared directly.
        return {QString::number(filasDelRecibo(QStringLiteral("0001") + numero)),
                lineas(numero).join(u';')};
    }
    // The discount notes of the invoice: how many, and their amounts one by one.
    QStringList notas()
    {
        // Looks for the applications on the invoice whose code is NC. One note too many, from an
        // attempt that was not undone, would add an entry.
        QStringList n;
        Recordset r =
            LecturaDe(Gestion(), QStringLiteral("SELECT TOTALML FROM CTACLI WHERE CODAPLICAD='NC' "
                                                "AND CABEZA='000100000030' ORDER BY APLICADO"));
        for (r.MoveFirst(); !r.Eof(); r.MoveNext())
            n << QString::number(r.Fields(QStringLiteral("TOTALML")).toDouble());
        return n;
    }
};

TEST_P(InterbloqueoRecibos, UnReciboCedidoPorUnInterbloqueoSeRegistraComoEnSuPrimerIntento)
{
    factura(QStringLiteral("000100000030"), 100000, 0, 100000);
    {
        ReciboAceptado r = conNota(1);
        ASSERT_EQ(confirmacion(QStringLiteral("00000001")).Confirmo(r), Fin::Registrado);
    }
    // The receipt posted without a refusal is the measure for the two that follow.
    const QStringList primero = dejado(QStringLiteral("00000001"));
    ASSERT_EQ(notas().size(), 1) << "the note was posted";
    const QString nota = notas().first();

    int intentos = 0;
    {
        ConfirmacionRecibo c = confirmacion(QStringLiteral("00000002"));
        ReciboAceptado r = conNota(2);
        // Refused once: the second attempt posts it, and two attempts are counted. The caller sees
        // Registrado, as if nothing had happened.
        EXPECT_EQ(confirmoCediendo(c, r, 1, intentos), Fin::Registrado);
        EXPECT_EQ(intentos, 2);
    }
    EXPECT_EQ(dejado(QStringLiteral("00000002")), primero);
    EXPECT_EQ(notas(), QStringList(2, nota)) << "one note, as at the first attempt";
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("FACPENDIENTES")), 0);

    ConfirmacionRecibo c = confirmacion(QStringLiteral("00000003"));
    ReciboAceptado r = conNota(3);
    // Three refusals use up the three attempts, so the receipt is held with its pending row and
    // without a row in the account.
    EXPECT_EQ(confirmoCediendo(c, r, 3, intentos), Fin::Retenido);
    EXPECT_EQ(intentos, 3);
    EXPECT_TRUE(finales.isEmpty()) << "the program goes on";
    EXPECT_EQ(filasDelRecibo(QStringLiteral("000100000003")), 0);
    EXPECT_EQ(notas().size(), 2);
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("FACPENDIENTES")), 1);
    ReciboAceptado siguiente;
    // Accepting again posts the receipt held, with the refusals over. Three prints for three
    // receipts show that none was printed twice.
    EXPECT_EQ(c.Confirmo(siguiente), Fin::Registrado);
    EXPECT_EQ(siguiente.numero, QStringLiteral("00000003")) << "no second number";
    EXPECT_EQ(impresiones, 3) << "printed once each";
    EXPECT_EQ(dejado(QStringLiteral("00000003")), primero);
    EXPECT_EQ(notas(), QStringList(3, nota));
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("FACPENDIENTES")), 0);
}

INSTANTIATE_TEST_SUITE_P(, InterbloqueoRecibos, testing::Values(MotorDePrueba::Postgres),
                         NombreDeMotor);

// A coded row: the texts at their positions (from 1), blanks elsewhere.
QString filaNota(const QList<std::pair<int, QString>> &campos)
{
    // Positions are given from 1, as in the printed layout of the row, so 1 is taken off for the
    // string's index. The row comes back with its 100 columns, and callers trim the blanks at the
    // end before storing it.
    QString f(100, QLatin1Char(' '));
    for (const auto &[posicion, texto] : campos)
        f.replace(posicion - 1, texto.size(), texto);
    return f;
}

// A format entry: line, column, field, length, decimals.
QString campoNota(int columna, const char *id, int largo, QChar decimales = u' ')
{
    // One digit for the line, three for the column, three for the field, two for the length, then
    // the decimals and a blank: campoNota(45, "N10", 10, u'I') gives "1045N1010I ". Columns go up
    // to 999 and lengths up to 99, or the fields after them would move.
    return QStringLiteral("1") + QString::number(columna).rightJustified(3, u'0') +
           QString::fromLatin1(id).leftJustified(3) +
           QString::number(largo).rightJustified(2, u'0') + decimales + QLatin1Char(' ');
}

// The notes a receipt leaves, printed on the workstation's dot-matrix printer: the discount note
// code "NP" prints with copies code "1", one copy row of one repetition whose format carries the
// note's number, its reprint counter and control number, the applied voucher, a legend line
// per body line with the net on the first, and the total.
class NotasDeRecibos : public ConfirmacionDeRecibos
{
protected:
    void SetUp() override
    {
        // The base has its own checks, and it may have skipped or failed, so the same question is
        // asked again before more rows are written.
        ConfirmacionDeRecibos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria Sur");
        QString nota = codigoComprobante("NOTA CRED DTO", "NC", false, "-");
        // Column 20 holds the copies code. The row reaches that far without padding because the
        // sign "-" stands at column 59.
        nota[20] = QLatin1Char('1');
        filaTablas(QStringLiteral("SI121NP"), nota);
        // How many times each copy row is printed comes from the customer, so it is fixed at one
        // here. One of the tests raises it to two.
        ejecuto(QStringLiteral("UPDATE CLIENTES SET COPIASFACT='1'"));
        // The invoice has 21 % of VAT, so that a note on it has both a net and a tax to split.
        factura(QStringLiteral("000100000020"), 1000, 210, 1210);
        // The port's name is kept so that a test can open its other end and read what the printer
        // was sent.
        m_puerto = definoMatricialEnPuerto();
        const auto formato = [this](const char *seccion, const QStringList &entradas) {
            formatoDePrueba(QStringLiteral("1"), seccion, entradas);
        };
        // A37 is the receipt's reprint counter and control number (a note's copy legend).
        formato("C", {campoNota(1, "A15", 13), campoNota(20, "A47", 12), campoNota(35, "A38", 13),
                      campoNota(50, "A37", 12)});
        formato("I", {campoNota(1, "A02", 40), campoNota(45, "N10", 10, u'I')});
        formato("P", {campoNota(20, "N10", 10, u'I')});
        // The same copy row under two kinds: NC for the ordinary notes and CE for the electronic
        // ones. Without the row for its kind a note has no copy to print.
        for (const char *tipo : {"NC", "CE"})
            filaTablas(QStringLiteral("SI141") + QLatin1String(tipo) + QStringLiteral("101"),
                       filaNota({{1, QStringLiteral("ORIGINAL")},
                                 {16, QStringLiteral("S")},
                                 {17, QStringLiteral("01")},
                                 {19, QStringLiteral("02")},
                                 {21, QStringLiteral("01")},
                                 {23, QStringLiteral("1")},
                                 {24, QStringLiteral("1")},
                                 {25, QStringLiteral("0")},
                                 {26, QStringLiteral("S")},
                                 {72, QStringLiteral("1")}})
                           .trimmed());
    }

    void TearDown() override
    {
        // A test that mails leaves the user's mail installed.
        Correo::instalar(nullptr);
        // The mail classes are reached through global pointers, as is the user's profile through a
        // global text. They are cleared before the base ends the workstation.
        Correo::instalarTransporte(nullptr);
        PerfilUsuario.clear();
        ConfirmacionDeRecibos::TearDown();
    }

    // A receipt of 1000 on the invoice of 1210 that forgives the rest with a note of `codigo`.
    ReciboAceptado conDescuento(const QString &codigo = QStringLiteral("NP"),
                                const QString &factura = QStringLiteral("000100000020"))
    {
        // Mode S with 1000 paid on 1210 gives a note of 210. An invoice given by the caller must
        // have the same amounts for that to hold. The cash equals the payment because the note is
        // not a means of payment.
        ReciboAceptado r = recibo();
        aplico(r, 0, factura, "1000,00");
        r.sesion.MatrizDatosComprobantes(0, Col::DModoNota) = QStringLiteral("S");
        r.sesion.MatrizDatosComprobantes(0, Col::DCodigoNota) = codigo;
        r.sesion.LetraCliente = QStringLiteral("A");
        r.efectivo.localML = 1000;
        return r;
    }

    // The confirmation whose notes print for real, with the legend given and the pre-printed
    // form's number answered (nothing: cancelled).
    ConfirmacionRecibo conNotas(const QString &numero, const QStringList &leyenda,
                                std::optional<QString> formulario = std::nullopt)
    {
        // Differs from the fixture's confirmacion in that the notes are really printed and the
        // receipt's own print is not given. So impresiones stays at 0 in the tests that use it.
        Servicios s;
        s.PidoNumero = [numero](const ReciboAceptado &r) {
            NumeracionSugerida::Eleccion e;
            e.sucursal = r.sesion.SucursalRecibo;
            e.numero = numero;
            return std::optional(e);
        };
        s.ImprimoNotas = [this, leyenda, formulario](ReciboAceptado &r,
                                                     const Servicios::NotaCompletada &completada) {
            // The lambdas copy the legend and the form's number, since they are called long after
            // this function has ended, and they leave in the fixture's counters how they were
            // called.
            ImpresionNotasRecibo::Servicios n;
            n.PidoLeyenda = [this, leyenda](const QString &, int lineas) {
                lineasPedidas = lineas;
                return std::optional<QStringList>(leyenda);
            };
            n.PidoNumero = [this, formulario](const QString &, const QString &, const QString &,
                                              const QString &) {
                // Counted even when the answer is a cancellation, so a test can tell a form that
                // was refused from one that was not asked for.
                ++formulariosPedidos;
                return formulario;
            };
            // The confirmation is told through this function when a note is complete. It is passed
            // on as it came.
            n.AlCompletar = completada;
            return ImpresionNotasRecibo::Impresion(r, n);
        };
        return ConfirmacionRecibo(std::move(s));
    }
    QVariant columnaNota(const char *columna)
    {
        // Reads the discount note whatever its code, NP or NE. It suits tests that leave a single
        // note.
        return valorDe(QStringLiteral("SELECT %1 FROM CTACLICOMP WHERE CODIGO IN ('NP','NE')")
                           .arg(QLatin1String(columna)));
    }
    QStringList textosMostrados()
    {
        QStringList t;
        for (const auto &m : dialogos.mostrados())
            t << m.texto;
        return t;
    }
    // The debit note "DD" of an exchange difference in local currency, printed as the credit
    // note "NC" is, asked about by the company's mode given.
    void notaDeDebitoDD(const QString &modo)
    {
        // Two modes are used by the tests: with "G" the note is made without a question, with "C"
        // the user is asked about each one.
        DatosGenerales.SolicitaCnfRC = modo;
        DatosGenerales.NDRExt = QStringLiteral("DD");
        // The debit note has a blank sign, so the row came back trimmed to 19 characters. It is
        // padded again because column 20 lies past that end.
        QString nd = codigoComprobante("DIF CAMBIO ND", "ND", false, " ").leftJustified(100);
        nd[20] = QLatin1Char('1');
        filaTablas(QStringLiteral("SI121DD"), nd);
        // A copy of the credit note's copy row under the kind ND, so both kinds print on the same
        // printer with the same format.
        filaTablas(QStringLiteral("SI141ND101"),
                   valorDe(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE='SI141NC101'"))
                       .toString());
    }
    // A foreign invoice of 100 at 3 and a receipt collecting it whole at 3,5.
    ReciboAceptado aTresYMedio(const QString &numero)
    {
        factura(numero, 300, 0, 100, QStringLiteral("E"), 3);
        ReciboAceptado r = recibo();
        r.sesion.LetraCliente = QStringLiteral("A");
        r.sesion.Cotizacion = 3.5;
        // The 100 are collected at 3,5 and so paid with 350. At the invoice's rate of 3 they were
        // worth 300, and the 50 between the two is the exchange difference that a note has to
        // cover.
        aplico(r, 0, numero, "100,00", QStringLiteral("E"), 3.5);
        r.efectivo.localML = 350;
        return r;
    }

    QString m_puerto;
    // How many legend lines the print offered the last time it asked.
    int lineasPedidas = 0;
    int formulariosPedidos = 0;
};

TEST_P(NotasDeRecibos, LaNotaDeDescuentoSeImprimeConSuLeyendaHastaQueSaleBienYSeCompleta)
{
    ReciboAceptado r = conDescuento();
    ConfirmacionRecibo c =
        conNotas(QStringLiteral("00000801"), {QStringLiteral("Descuento s/ /////////////"),
                                              QStringLiteral("Ref ////////////")});
    // The answers in the order of the questions: yes to printing the notes, no to the first print
    // being right, yes to the second.
    for (auto respuesta :
         {Dialogos::Respuesta::Si, Dialogos::Respuesta::No, Dialogos::Respuesta::Si})
        dialogos.respondo(respuesta);
    QByteArray recibido;
    {
        // The port's other end is opened before the confirmation, so that it is there when the
        // printer writes. The answer is taken while it is still open.
        ExtremoDelPuerto extremo(m_puerto);
        ASSERT_EQ(c.Confirmo(r), Fin::Registrado);
        recibido = extremo.recibido();
    }
    EXPECT_EQ(lineasPedidas, 6);
    const QStringList mostrados = textosMostrados();
    // The question whether to print the notes comes once, and the one about the result once for
    // each print.
    EXPECT_EQ(mostrados.count(QStringLiteral("Desea imprimir las Notas de Crédito")), 1);
    EXPECT_EQ(mostrados.count(QStringLiteral("Impresión Correcta ?")), 2)
        << mostrados.join(u'|').toStdString();
    const QString interno = columnaNota("NROINTERNO").toString();
    ASSERT_EQ(interno.left(4), QStringLiteral("0001"));
    const QString texto = QString::fromLatin1(recibido);
    // Printed twice, the reprint counted on the control number; the run of 13 "/" is the
    // applied invoice's number, the run of 12 stays as typed.
    EXPECT_EQ(texto.count(QStringLiteral("Descuento s/ 0001-00000020")), 2) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("Ref ////////////")), 2);
    // The paper shows the number as branch, dash and number, while the table keeps the twelve
    // digits together.
    EXPECT_EQ(texto.count(QStringLiteral("0001-") + interno.mid(4)), 2);
    // The first print carries the counter 0 and the second 1, before the same kind of eight-digit
    // control number.
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("0/\\d{8}"))));
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("1/\\d{8}"))));
    // The net without its VAT on the body's first line, the total on the foot.
    EXPECT_EQ(texto.count(QStringLiteral("173,55")), 2);
    EXPECT_EQ(texto.count(QStringLiteral("210,00")), 2);
    // Completed: its legend as printed, no control row, nothing pending.
    EXPECT_EQ(columnaNota("CONCEPTO").toString(),
              QStringLiteral("Descuento s/ 0001-00000020\r\nRef ////////////"));
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("CONTROL")), 0);
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("FACPENDIENTES")), 0);
}

TEST_P(NotasDeRecibos, CadaFilaDeCopiaSeImprimeTantasVecesComoCopiasDeFacturaTieneElCliente)
{
    ejecuto(QStringLiteral("UPDATE CLIENTES SET COPIASFACT='2'"));
    ReciboAceptado r = conDescuento();
    ConfirmacionRecibo c = conNotas(QStringLiteral("00000805"), {QStringLiteral("Descuento")});
    // Two answers are enough for two sheets: one for printing the notes and one for the result, as
    // both repetitions belong to one print.
    for (auto respuesta : {Dialogos::Respuesta::Si, Dialogos::Respuesta::Si})
        dialogos.respondo(respuesta);
    QString texto;
    {
        ExtremoDelPuerto extremo(m_puerto);
        ASSERT_EQ(c.Confirmo(r), Fin::Registrado);
        texto = QString::fromLatin1(extremo.recibido());
    }
    EXPECT_EQ(texto.count(QStringLiteral("Descuento")), 2) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("210,00")), 2);
}

TEST_P(NotasDeRecibos, ElFormularioPreimpresoSePideAntesODespuesYCancelarloDejaLaNotaConSuControl)
{
    // The pre-printed form's number can be asked for before or after the print. Asked before, it
    // is on the paper; asked after, the paper shows the posted number. An empty text in nroreal or
    // impreso stands for that posted number.
    struct Caso
    {
        const char *nombre;
        bool antes; // "Pedir numeración antes de imprimir"
        std::optional<QString> formulario;
        const char *nroreal; // empty: the posted number stays
        const char *impreso; // the number the print shows; empty: the posted number on the
                             // paid invoice's branch
        int controles;
    };
    const Caso casos[] = {
        {"after, given", false, QStringLiteral("000300000077"), "000300000077", "", 0},
        {"after, cancelled", false, std::nullopt, "", "", 1},
        {"before, given", true, QStringLiteral("000300000078"), "000300000078", "0003-00000078", 0},
    };
    // The fixture's setup has "S" here. With "N" the notes use pre-printed forms, so their number
    // is asked for and their internal number begins with 8888.
    DatosGenerales.VariosPre = DatosGenerales.VariosPreDefecto = QStringLiteral("N");
    int vez = 0;
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        DatosGenerales.FactNum = k.antes ? QStringLiteral("S") : QString();
        // The cancelled case leaves its control row, which would be counted in the case after it.
        ejecuto(QStringLiteral("DELETE FROM CONTROL"));
        const QString factura = QStringLiteral("00010000003%1").arg(vez);
        this->factura(factura, 1000, 210, 1210);
        ReciboAceptado r = conDescuento(QStringLiteral("NP"), factura);
        ConfirmacionRecibo c = conNotas(QStringLiteral("0000081%1").arg(vez++),
                                        {QStringLiteral("Descuento")}, k.formulario);
        for (auto respuesta : {Dialogos::Respuesta::Si, Dialogos::Respuesta::Si})
            dialogos.respondo(respuesta);
        QString texto;
        {
            ExtremoDelPuerto extremo(m_puerto);
            ASSERT_EQ(c.Confirmo(r), Fin::Registrado) << textosMostrados().join(u'|').toStdString();
            texto = QString::fromLatin1(extremo.recibido());
        }
        // After the posting the receipt's own matrix holds the internal number of the note that
        // the voucher in row 0 gave rise to.
        const QString interno = r.sesion.MatrizDatosComprobantes(0, 10);
        ASSERT_EQ(interno.left(4), QStringLiteral("8888"));
        // Looks at the first character of the text, which is the terminator when the text is
        // empty.
        const QString esperado = *k.nroreal ? QLatin1String(k.nroreal) : interno;
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE NROREAL=? AND "
                                        "CODIGO='NP'"),
                         {esperado}),
                  1);
        // The branch 8888 is not shown to the customer: the paper has the branch of the invoice
        // paid, followed by the note's own number.
        const QString impreso =
            *k.impreso ? QLatin1String(k.impreso)
                       : RutinasDorsel::FormateoNumeroComprobante(factura.left(4) + interno.mid(4),
                                                                  DatosGenerales.PAIS);
        EXPECT_TRUE(texto.contains(impreso)) << texto.toStdString();
        // Cancelling keeps the control row, as a sheet was printed without a form number, and yet
        // nothing stays pending to be printed again.
        EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("CONTROL")), k.controles);
        EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("FACPENDIENTES")), 0);
        dialogos.olvido();
    }
    DatosGenerales.FactNum.clear();
    // One request per case: the cancellation is not asked a second time.
    EXPECT_EQ(formulariosPedidos, 3);
}

TEST_P(NotasDeRecibos, ElReciboEnPdfSeReimprimeConSuContadorHastaQueSaleBien)
{
    const QString carpeta = definoPdfAutomatico(QStringLiteral("PDF Recibos"));
    QString recibo = codigoComprobante("RECIBO PDF", "RC", true, "-");
    recibo[20] = QLatin1Char('1');
    filaTablas(QStringLiteral("SI121RP"), recibo);
    filaTablas(QStringLiteral("SI141RC101"), filaNota({{1, QStringLiteral("ORIGINAL")},
                                                       {19, QStringLiteral("02")},
                                                       {21, QStringLiteral("01")},
                                                       {23, QStringLiteral("1")},
                                                       {24, QStringLiteral("1")},
                                                       {25, QStringLiteral("0")},
                                                       {26, QStringLiteral("S")},
                                                       {72, QStringLiteral("2")}})
                                                 .trimmed());
    // The local text recibo hides the fixture's function, hence the this.
    ReciboAceptado r = this->recibo(QStringLiteral("RP"));
    aplico(r, 0, QStringLiteral("000100000020"), "1000,00");
    r.efectivo.localML = 1000;
    // The print is called directly, without a confirmation, so the number and the totals that one
    // would fill in are set here.
    r.numero = QStringLiteral("00000970");
    CalculoTotales(r);
    // Two refusals and an acceptance make three prints, with counters 0, 1 and 2.
    for (auto respuesta :
         {Dialogos::Respuesta::No, Dialogos::Respuesta::No, Dialogos::Respuesta::Si})
        dialogos.respondo(respuesta);
    ImpresionRecibo::Impresion(r);
    ASSERT_FALSE(r.control.isEmpty());
    EXPECT_EQ(textosMostrados().count(QStringLiteral("Impresión Correcta ?")), 3);
    // The name is made of the customer, the internal number and the receipt's code, so a reprint
    // writes over the same file.
    const QString pdf = carpeta + QStringLiteral("CC0000001-000100000970-RP.pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    const QString texto = TextoDePdf(pdf);
    // The file kept is the last print's: the counter at 2 on the same control number.
    EXPECT_TRUE(texto.contains(QStringLiteral("0001-00000970"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("2/") + r.control)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Ferreteria Sur"))) << texto.toStdString();
    // The control number is given at the first print and kept by the reprints, which raise the
    // counter alone.
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("CONTROL")), 1) << "registered once";
}

// The PDF printer mailing what it saves, through the logged user's mail server: a local SMTP
// server that keeps what it receives.
TEST_P(NotasDeRecibos, CadaImpresionDelReciboEnPdfSeEnviaALaDireccionDeComprobantes)
{
    ServidorSmtp servidor{{}};
    ASSERT_TRUE(servidor.listo());
    ArchivoUsuarios::Usuario u;
    u.Nombre = QStringLiteral("COBRANZAS");
    u.Email = QStringLiteral("cobranzas@firma.com.ar");
    PerfilUsuario = ArchivoUsuarios::ArmoPerfil(u);
    // The mail server is read from this row as address and port. The port changes with each run,
    // as the test's own server chooses it.
    filaTablas(QStringLiteral("SI1710000000"),
               QStringLiteral("127.0.0.1:") + QString::number(servidor.puerto()));
    // Reads the user and the server set above, so it comes after both.
    CorreoUsuario::InstaloCorreo();
    definoPdfAutomatico(QStringLiteral("PDF Recibos"));
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("02"), QStringLiteral("EnviarMail"),
                                             QStringLiteral("S"));
    // The mark is replaced by the name of the copy when the mail is sent, so the subject that
    // arrives is ORIGINAL.
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("02"), QStringLiteral("Asunto"),
                                             QStringLiteral("#DC#"));
    // No address for receipts: the vouchers' one is used.
    ejecuto(QStringLiteral("INSERT INTO EMAILSCLTE (CLIENTE,TIPO,EMAIL) VALUES "
                           "('0000001','CO','pagos@ferreteriasur.com.ar')"));
    QString recibo = codigoComprobante("RECIBO PDF", "RC", true, "-");
    recibo[20] = QLatin1Char('1');
    filaTablas(QStringLiteral("SI121RP"), recibo);
    filaTablas(QStringLiteral("SI141RC101"), filaNota({{1, QStringLiteral("ORIGINAL")},
                                                       {19, QStringLiteral("02")},
                                                       {21, QStringLiteral("01")},
                                                       {23, QStringLiteral("1")},
                                                       {24, QStringLiteral("1")},
                                                       {25, QStringLiteral("0")},
                                                       {26, QStringLiteral("S")},
                                                       {72, QStringLiteral("2")}})
                                                 .trimmed());
    ReciboAceptado r = this->recibo(QStringLiteral("RP"));
    aplico(r, 0, QStringLiteral("000100000020"), "1000,00");
    r.efectivo.localML = 1000;
    r.numero = QStringLiteral("00000980");
    CalculoTotales(r);
    // The first print is refused and the second accepted. The mail goes out with the print and
    // does not wait for the answer, so two are expected.
    for (auto respuesta : {Dialogos::Respuesta::No, Dialogos::Respuesta::Si})
        dialogos.respondo(respuesta);
    ImpresionRecibo::Impresion(r);
    const QList<QJsonObject> recibidos = servidor.recibidos();
    ASSERT_EQ(recibidos.size(), 2) << "one mail each time the copy is printed";
    for (const QJsonObject &m : recibidos) {
        const QString texto = m[QStringLiteral("texto")].toString();
        EXPECT_TRUE(texto.contains(QStringLiteral("pagos@ferreteriasur.com.ar")));
        EXPECT_TRUE(texto.contains(QStringLiteral("Subject: ORIGINAL")));
        EXPECT_TRUE(texto.contains(QStringLiteral("CC0000001-000100000980-RP.pdf")));
    }
}

// Country "P" splits a note's net into its exempt part and its two rates, each rate with its VAT
// when the taxes are not apart (the note code's "B"); elsewhere the foot carries the usual
// amounts and the body no split. The note is 10 % of an invoice whose rate lines are given.
TEST_P(NotasDeRecibos, ElPaisPDesglosaElNetoDeLaNotaEnExentoYTasas)
{
    struct Tasa
    {
        int numero;
        double alicuota, gravado, iva;
    };
    // The expected figures are 10 % of the invoice's. With taxes apart the rates of 600 and 300
    // give 60,00 and 30,00, the exempt 100 gives 10,00 and the VAT of 157,50 gives 15,75. With
    // taxes included 700 at 21 % gives 84,70, 300 at 10,5 % gives 33,15, and together they are
    // 117,85.
    struct Caso
    {
        const char *nombre, *pais;
        bool incluidos; // the note's code prints the taxes included
        std::vector<Tasa> tasas;
        // N16, N17, N18, N20, N22, N23 of the body; N01, N02, N03, N05, N06, N08 of the foot;
        // a zero prints blank
        std::array<const char *, 6> cuerpo, pie;
    };
    const Caso casos[] = {
        {"P, an exempt part, taxes apart",
         "P",
         false,
         {{1, 21, 600, 126}, {2, 10.5, 300, 31.5}, {3, 0, 100, 0}},
         {"10,00", "10,00", "60,00", "30,00", "", ""},
         {"100,00", "10,00", "60,00", "100,00", "15,75", "30,00"}},
        {"P, no exempt part, taxes included",
         "P",
         true,
         {{1, 21, 700, 147}, {2, 10.5, 300, 31.5}},
         {"", "", "84,70", "33,15", "117,85", "117,85"},
         {"117,85", "", "84,70", "117,85", "17,85", "33,15"}},
        {"another country",
         "",
         false,
         {{1, 21, 600, 126}, {2, 10.5, 300, 31.5}, {3, 0, 100, 0}},
         {"", "", "", "", "", ""},
         {"100,00", "", "100,00", "100,00", "15,75", ""}},
    };
    // The body and foot that the fixture defined are removed, since their rows have the same keys
    // as those of the format made here.
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI6411I%' OR CLAVE LIKE "
                           "'SI6411P%'"));
    // Each line opens with a text that serves as marker, and the six amounts stand at columns 10
    // to 60, ten apart and nine wide. The helper importes depends on these positions.
    const QStringList cuerpo{campoNota(1, "A02", 8),        campoNota(10, "N16", 9, u'I'),
                             campoNota(20, "N17", 9, u'I'), campoNota(30, "N18", 9, u'I'),
                             campoNota(40, "N20", 9, u'I'), campoNota(50, "N22", 9, u'I'),
                             campoNota(60, "N23", 9, u'I')};
    const QStringList pie{campoNota(1, "A21", 8),        campoNota(10, "N01", 9, u'I'),
                          campoNota(20, "N02", 9, u'I'), campoNota(30, "N03", 9, u'I'),
                          campoNota(40, "N05", 9, u'I'), campoNota(50, "N06", 9, u'I'),
                          campoNota(60, "N08", 9, u'I')};
    for (int i = 0; i < cuerpo.size(); ++i) {
        const QString orden = QString::number(i + 1).rightJustified(3, u'0');
        filaTablas(QStringLiteral("SI6411I") + orden, cuerpo.at(i));
        filaTablas(QStringLiteral("SI6411P") + orden, pie.at(i));
    }
    // The six amounts of the line that begins with the marker, at the columns above.
    const auto importes = [](const QString &texto, const QString &marca) {
        // Takes the first line with the marker and cuts six pieces of nine characters, counting
        // columns from 1 at the marker. Without such a line the list is empty, and the comparison
        // fails.
        QStringList leidos;
        for (const QString &l : texto.split(u'\n')) {
            const qsizetype en = l.indexOf(marca);
            if (en < 0)
                continue;
            for (int c = 10; c <= 60; c += 10)
                leidos << l.mid(en + c - 1, 9).trimmed();
            break;
        }
        return leidos;
    };
    int vez = 0;
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        DatosGenerales.PAIS = QLatin1String(k.pais);
        // Padded to the full width because columns 20 and 48 are written afterwards, whatever the
        // last column in use.
        QString nota = codigoComprobante("NOTA CRED DTO", "NC", false, "-").leftJustified(100);
        nota[20] = QLatin1Char('1');
        nota[48] = k.incluidos ? QLatin1Char('B') : QLatin1Char(' ');
        // The note's code changes with the case, and its row is inserted, so the one from the case
        // before has to go first.
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SI121NP'"));
        filaTablas(QStringLiteral("SI121NP"), nota);
        const QString numero = QStringLiteral("00010000004%1").arg(vez);
        double gravado = 0, iva = 0;
        ArregloLineas ml = RutinasDorsel::TablaTasasVacia(), me = RutinasDorsel::TablaTasasVacia();
        for (std::size_t f = 0; f < k.tasas.size(); ++f) {
            const Tasa &t = k.tasas[f];
            // The rate is 1, so the local and the foreign table of rates hold the same amounts.
            for (ArregloLineas *tabla : {&ml, &me}) {
                ArregloLineas &l = *tabla;
                const int fila = int(f);
                l(fila, RutinasDorsel::kTasaNumero) = QString::number(t.numero);
                l(fila, RutinasDorsel::kTasaAlicuota) = RutinasGenerales::TextoNumero(t.alicuota);
                l(fila, RutinasDorsel::kTasaGravado) = RutinasGenerales::TextoNumero(t.gravado);
                l(fila, RutinasDorsel::kTasaIva) = RutinasGenerales::TextoNumero(t.iva);
            }
            gravado += t.gravado;
            iva += t.iva;
        }
        factura(numero, gravado, iva, gravado + iva);
        // The rate lines are stored apart from the voucher, under its kind, customer, number and
        // code. The note takes its shares from them, so they are needed before the confirmation.
        ASSERT_TRUE(RutinasDorsel::GraboTasasComprobante(QStringLiteral("C"),
                                                         QStringLiteral("0000001"), numero,
                                                         QStringLiteral("FA"), ml, me, {}));
        ReciboAceptado r = conDescuento(QStringLiteral("NP"), numero);
        // Changes what conDescuento prepared: the note is a percentage of the invoice and no
        // longer what the payment leaves open.
        r.sesion.MatrizDatosComprobantes(0, Col::DModoNota) = QStringLiteral("P");
        r.sesion.MatrizDatosComprobantes(0, Col::DPorcentaje) = QStringLiteral("10");
        ConfirmacionRecibo c =
            conNotas(QStringLiteral("0000082%1").arg(vez++), {QStringLiteral("Pais")});
        for (auto respuesta : {Dialogos::Respuesta::Si, Dialogos::Respuesta::Si})
            dialogos.respondo(respuesta);
        QString texto;
        {
            ExtremoDelPuerto extremo(m_puerto);
            ASSERT_EQ(c.Confirmo(r), Fin::Registrado) << textosMostrados().join(u'|').toStdString();
            texto = QString::fromLatin1(extremo.recibido());
        }
        QStringList cuerpoEsperado, pieEsperado;
        for (int i = 0; i < 6; ++i) {
            cuerpoEsperado << QLatin1String(k.cuerpo[std::size_t(i)]);
            pieEsperado << QLatin1String(k.pie[std::size_t(i)]);
        }
        EXPECT_EQ(importes(texto, QStringLiteral("Pais")), cuerpoEsperado) << texto.toStdString();
        EXPECT_EQ(importes(texto, QStringLiteral("ORIGINAL")), pieEsperado) << texto.toStdString();
        dialogos.olvido();
    }
    DatosGenerales.PAIS.clear();
}

// A note on the mailing PDF printer, its number final before the print, is mailed to the
// customer's voucher address with its copy name, number, date, customer code and business name
// put into the mail's texts, under the note's own file name.
TEST_P(NotasDeRecibos, LaNotaEnPdfSeEnviaConSuNumeroFechaYCliente)
{
    ServidorSmtp servidor{{}};
    ASSERT_TRUE(servidor.listo());
    ArchivoUsuarios::Usuario u;
    u.Nombre = QStringLiteral("COBRANZAS");
    u.Email = QStringLiteral("cobranzas@firma.com.ar");
    PerfilUsuario = ArchivoUsuarios::ArmoPerfil(u);
    filaTablas(QStringLiteral("SI1710000000"),
               QStringLiteral("127.0.0.1:") + QString::number(servidor.puerto()));
    CorreoUsuario::InstaloCorreo();
    const QString carpeta = definoPdfAutomatico(QStringLiteral("PDF Notas"));
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("02"), QStringLiteral("EnviarMail"),
                                             QStringLiteral("S"));
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("02"), QStringLiteral("Asunto"),
                                             QStringLiteral("#DC# #NC# #EC# #CN# #RS#"));
    ejecuto(QStringLiteral("INSERT INTO EMAILSCLTE (CLIENTE,TIPO,EMAIL) VALUES "
                           "('0000001','CO','pagos@ferreteriasur.com.ar')"));
    // The fixture's copy row sends the notes to the dot-matrix printer. It is replaced by one for
    // the PDF printer.
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI141NC%'"));
    filaTablas(QStringLiteral("SI141NC101"), filaNota({{1, QStringLiteral("ORIGINAL")},
                                                       {16, QStringLiteral("S")},
                                                       {19, QStringLiteral("02")},
                                                       {21, QStringLiteral("01")},
                                                       {23, QStringLiteral("1")},
                                                       {24, QStringLiteral("1")},
                                                       {25, QStringLiteral("0")},
                                                       {26, QStringLiteral("S")},
                                                       {72, QStringLiteral("2")}})
                                                 .trimmed());
    const QString factura = QStringLiteral("000100000050");
    this->factura(factura, 1000, 210, 1210);
    ReciboAceptado r = conDescuento(QStringLiteral("NP"), factura);
    // The customer's code goes into the subject as it was typed, so the mail says 1 and not
    // 0000001.
    r.clienteTipeado = QStringLiteral("1");
    ConfirmacionRecibo c = conNotas(QStringLiteral("00000830"), {QStringLiteral("Descuento")});
    for (auto respuesta : {Dialogos::Respuesta::Si, Dialogos::Respuesta::Si})
        dialogos.respondo(respuesta);
    ASSERT_EQ(c.Confirmo(r), Fin::Registrado) << textosMostrados().join(u'|').toStdString();
    const QList<QJsonObject> recibidos = servidor.recibidos();
    ASSERT_EQ(recibidos.size(), 1);
    const QString interno = r.sesion.MatrizDatosComprobantes(0, 10);
    // The number the customer sees has the invoice's branch with the note's own eight digits. The
    // file and the subject both use it.
    const QString numero = factura.left(4) + interno.mid(4);
    const QString archivo = QStringLiteral("CC0000001-") + numero + QStringLiteral("-NP.pdf");
    EXPECT_TRUE(QFile::exists(carpeta + archivo));
    const QString texto = recibidos.front()[QStringLiteral("texto")].toString();
    EXPECT_TRUE(texto.contains(QStringLiteral("pagos@ferreteriasur.com.ar")));
    // The subject as sent, its UTF-8 word decoded.
    QString enviado = texto.section(QStringLiteral("\nSubject: "), 1).section(u'\r', 0, 0);
    // A subject with an accent travels as an encoded word. Its ten-character prefix and the two
    // characters at its end are removed, and the rest is Base64 of UTF-8. A plain subject is
    // compared as it is.
    if (enviado.startsWith(QLatin1String("=?UTF-8?B?")))
        enviado = QString::fromUtf8(QByteArray::fromBase64(enviado.mid(10).chopped(2).toLatin1()));
    const QString asunto =
        QStringLiteral("ORIGINAL ") +
        RutinasDorsel::FormateoNumeroComprobante(numero, DatosGenerales.PAIS) + QLatin1Char(' ') +
        r.sesion.Emision.toString(QStringLiteral("dd/MM/yy")) + QLatin1Char(' ') +
        r.clienteTipeado + QLatin1Char(' ') + r.sesion.NombreCliente;
    EXPECT_EQ(enviado, asunto);
    EXPECT_TRUE(texto.contains(archivo)) << texto.toStdString();
}

TEST_P(NotasDeRecibos, LasDiferenciasDeCambioSeImprimenCreditosPrimeroCadaUnaConSuLeyenda)
{
    // The credit and debit notes of exchange differences a posted receipt left, as the account
    // posting writes them: applied to the invoice, marked with the receipt.
    DatosGenerales.NCRExt = QStringLiteral("DC");
    DatosGenerales.NDRExt = QStringLiteral("DD");
    for (const auto &[codigo, nombre, tipo, signo] :
         {std::tuple{"DC", "DIF CAMBIO NC", "NC", "-"},
          std::tuple{"DD", "DIF CAMBIO ND", "ND", " "}}) {
        // Padded again because the debit note's blank sign leaves the trimmed row shorter than
        // column 20.
        QString f = codigoComprobante(nombre, tipo, false, signo).leftJustified(100);
        f[20] = QLatin1Char('1');
        filaTablas(QStringLiteral("SI121") + QLatin1String(codigo), f);
    }
    filaTablas(
        QStringLiteral("SI141ND101"),
        valorDe(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE='SI141NC101'")).toString());
    // No receipt is posted here: the number, branch and letter are filled in by hand, and the
    // notes below are written as if its posting had left them.
    ReciboAceptado r = recibo();
    r.numero = QStringLiteral("00000860");
    r.sesion.LetraCliente = QStringLiteral("A");
    r.sucursalCombo = QStringLiteral("0001");
    r.clienteTipeado = QStringLiteral("1");
    // Writes both halves of a note: its voucher row and its application to the invoice. USOINTERNO
    // holds the receipt's internal number and code together, 000100000860RC, and that is how the
    // print finds the notes that belong to this receipt.
    const auto nota = [&](const char *codigo, const QString &interno, double total) {
        ClsCtaclicomp c;
        c.setConexionActiva(Gestion());
        c.Limpiar();
        c.setCLIENTE(QStringLiteral("0000001"));
        c.setNROINTERNO(interno);
        c.setNroReal(interno);
        c.setCODIGO(QLatin1String(codigo));
        c.setLetra(QStringLiteral("A"));
        c.setMONEDAORIG(QStringLiteral("L"));
        c.setMONEDAIMP(QStringLiteral("L"));
        c.setFECEMISION(r.sesion.Emision);
        c.setFECVENC(r.sesion.Emision);
        c.setGRAVT1ML(total);
        c.setTOTALML(total);
        ASSERT_TRUE(c.Grabar(QStringLiteral("I")));
        ejecuto(QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                               "NROINTERNO,NROREAL,MONEDAORIG,TOTALML,SIGNO,SIGNOSALDO,FECEMISION,"
                               "FECVENC,USOINTERNO) VALUES ('0000001','000100000020','FA','%1',"
                               "'%2','%1','%1','L',%3,1,1,'2026-03-10','2026-03-10',"
                               "'000100000860RC')")
                    .arg(interno, QLatin1String(codigo))
                    .arg(total));
    };
    // The debit note is written first and has the lower number, so finding the credit note first
    // on the paper shows that the print orders them by kind.
    nota("DD", QStringLiteral("000100000901"), 11);
    nota("DC", QStringLiteral("000100000902"), 22);
    QStringList pedidas;
    ImpresionNotasRecibo::Servicios n;
    n.PidoLeyenda = [&pedidas](const QString &descripcion, int) {
        pedidas << descripcion;
        // The legend takes the last two letters of the description, so each note's text can be
        // told apart on the paper and in its row.
        return std::optional<QStringList>(
            QStringList{QStringLiteral("Dif. ") + descripcion.right(2)});
    };
    for (auto respuesta :
         {Dialogos::Respuesta::Si, Dialogos::Respuesta::Si, Dialogos::Respuesta::Si})
        dialogos.respondo(respuesta);
    QString texto;
    {
        ExtremoDelPuerto extremo(m_puerto);
        // Called by itself, without a confirmation. The two notes done are listed in the receipt
        // afterwards, and none is left to print.
        EXPECT_FALSE(ImpresionNotasRecibo::ImpresionNCND(r, n));
        texto = QString::fromLatin1(extremo.recibido());
    }
    EXPECT_EQ(pedidas,
              (QStringList{QStringLiteral("DIF CAMBIO NC"), QStringLiteral("DIF CAMBIO ND")}));
    EXPECT_EQ(
        textosMostrados().value(0),
        QStringLiteral("Desea imprimir las Notas de Debito o Crédito por Diferencia de Cambio"));
    const qsizetype credito = texto.indexOf(QStringLiteral("Dif. NC"));
    const qsizetype debito = texto.indexOf(QStringLiteral("Dif. ND"));
    EXPECT_GE(credito, 0) << texto.toStdString();
    EXPECT_GT(debito, credito) << "the credit note first";
    EXPECT_EQ(
        valorDe(QStringLiteral("SELECT CONCEPTO FROM CTACLICOMP WHERE CODIGO='DD'")).toString(),
        QStringLiteral("Dif. ND"));
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("CONTROL")), 0);
    EXPECT_EQ(r.notasHechas.size(), 2);
    EXPECT_FALSE(ImpresionNotasRecibo::QuedanNotas(r));
}

TEST_P(NotasDeRecibos, LaDiferenciaDeCambioQueDejaElPosteoSeImprimeTrasElRegistro)
{
    // A foreign invoice of 100 at 3 collected at 3,5: the posting leaves a debit note of the
    // difference in local currency, which is printed after the commit.
    notaDeDebitoDD(QStringLiteral("G"));
    ReciboAceptado r = aTresYMedio(QStringLiteral("000100000040"));
    ConfirmacionRecibo c = conNotas(QStringLiteral("00000870"), {QStringLiteral("Diferencia")});
    for (auto respuesta : {Dialogos::Respuesta::Si, Dialogos::Respuesta::Si})
        dialogos.respondo(respuesta);
    QString texto;
    {
        ExtremoDelPuerto extremo(m_puerto);
        ASSERT_EQ(c.Confirmo(r), Fin::Registrado) << textosMostrados().join(u'|').toStdString();
        texto = QString::fromLatin1(extremo.recibido());
    }
    // The note was not prepared by the test: finding it shows that the posting made it from the
    // difference of rates.
    ASSERT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE CODIGO='DD'")), 1)
        << textosMostrados().join(u'|').toStdString();
    EXPECT_TRUE(textosMostrados().contains(
        QStringLiteral("Desea imprimir las Notas de Debito o Crédito por Diferencia de Cambio")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Diferencia"))) << texto.toStdString();
    EXPECT_EQ(
        valorDe(QStringLiteral("SELECT CONCEPTO FROM CTACLICOMP WHERE CODIGO='DD'")).toString(),
        QStringLiteral("Diferencia"));
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("CONTROL")), 0);
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("FACPENDIENTES")), 0);
}

// The same invoice collected where the company asks about each note: the question is asked
// before the posting opens its transaction, and the answer, carried in, decides whether the
// posting writes the note.
TEST_P(NotasDeRecibos, LaDiferenciaDeCambioSePreguntaAntesDelPosteoYSuRespuestaDecide)
{
    notaDeDebitoDD(QStringLiteral("C"));
    // The same collection twice, on two invoices, with the answer as the one difference: yes
    // leaves one note, no leaves none, and the receipt is posted both times.
    const struct
    {
        const char *factura, *numero;
        Dialogos::Respuesta respuesta;
        int notas;
    } casos[] = {{"000100000041", "00000871", Dialogos::Respuesta::Si, 1},
                 {"000100000042", "00000872", Dialogos::Respuesta::No, 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.factura);
        const QString numero = QString::fromLatin1(c.factura);
        ReciboAceptado r = aTresYMedio(numero);
        ConfirmacionRecibo confirmacion =
            conNotas(QLatin1String(c.numero), {QStringLiteral("Diferencia")});
        // The note's question, then the question of printing the notes when there is one.
        for (auto respuesta : {c.respuesta, Dialogos::Respuesta::Si})
            dialogos.respondo(respuesta);
        {
            ExtremoDelPuerto extremo(m_puerto);
            DialogosEnTransaccion vigia(dialogos);
            ASSERT_EQ(confirmacion.Confirmo(r), Fin::Registrado)
                << textosMostrados().join(u'|').toStdString();
            // No dialog may open while the transaction holds rows, as the others would wait for
            // this user's answer.
            EXPECT_FALSE(vigia.enTransaccion.contains(true));
            extremo.recibido();
        }
        EXPECT_EQ(textosMostrados()
                      .filter(QStringLiteral("Desea generar la Diferencia de Cambio"))
                      .size(),
                  1)
            << textosMostrados().join(u'|').toStdString();
        // Looked for by invoice in the application rows, as the note of the first case is still in
        // the company during the second.
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLI WHERE CABEZA=? AND "
                                        "CODAPLICAD='DD'"),
                         {numero}),
                  c.notas);
        EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("FACPENDIENTES")), 0);
        dialogos.olvido();
    }
}

// A note that appears only once the posting runs (the company's note code set meanwhile) was
// asked about by nobody: the posting writes nothing and says so once it has let go its rows,
// the receipt stays held, and the next Accept asks and posts it.
TEST_P(NotasDeRecibos, UnaDiferenciaDeCambioQueNadiePreguntoDetieneElPosteo)
{
    notaDeDebitoDD(QStringLiteral("C"));
    // Without a code for debit notes there is no note to ask about when the confirmation makes its
    // questions.
    DatosGenerales.NDRExt.clear();
    ReciboAceptado r = aTresYMedio(QStringLiteral("000100000043"));
    ConfirmacionRecibo c = conNotas(QStringLiteral("00000873"), {QStringLiteral("Diferencia")});
    Gestion().setInterceptor([](const QString &sentencia) -> std::optional<QSqlError> {
        // The blank at the end tells this table from CTACLICOMP, whose name begins in the same
        // way. By the time the statement comes the questions are over and the posting has begun.
        if (sentencia.startsWith(QLatin1String("INSERT INTO CTACLI ")))
            DatosGenerales.NDRExt = QStringLiteral("DD");
        return std::nullopt;
    });
    {
        DialogosEnTransaccion vigia(dialogos);
        // The receipt is held and not stopped: its number is taken and the condition can be met at
        // the next Accept, when the question is asked.
        EXPECT_EQ(c.Confirmo(r), Fin::Retenido);
        EXPECT_FALSE(vigia.enTransaccion.contains(true));
    }
    Gestion().setInterceptor({});
    EXPECT_TRUE(textosMostrados().contains(
        QStringLiteral("La diferencia de cambio de un comprobante cambió mientras se grababa el "
                       "recibo: acepte otra vez.")))
        << textosMostrados().join(u'|').toStdString();
    EXPECT_TRUE(textosMostrados().filter(QStringLiteral("Desea generar")).isEmpty());
    EXPECT_EQ(filasDelRecibo(QStringLiteral("000100000873")), 0);
    dialogos.olvido();
    // The first answer is for making the note and the second for printing it. The interceptor is
    // gone, but the code it set remains, so the question comes before the posting this time.
    for (auto respuesta : {Dialogos::Respuesta::Si, Dialogos::Respuesta::Si})
        dialogos.respondo(respuesta);
    {
        ExtremoDelPuerto extremo(m_puerto);
        ASSERT_EQ(c.Confirmo(r), Fin::Registrado) << textosMostrados().join(u'|').toStdString();
        extremo.recibido();
    }
    EXPECT_EQ(textosMostrados().filter(QStringLiteral("Desea generar")).size(), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE CODIGO='DD'")), 1);
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("FACPENDIENTES")), 0);
}

TMOX_MOTORES_DE_PRUEBA(NotasDeRecibos);

// Discount notes of code "NE", electronic, authorised by the test's tax-authority service on
// the electronic branch 0002.
class NotasElectronicasDeRecibos : public NotasDeRecibos
{
protected:
    void SetUp() override
    {
        // The run's certificates are made once, before the workstation points the temporary
        // folder at this test's own, which goes with the test.
        static_cast<void>(ServidorAfip::certificados());
        NotasDeRecibos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The service keeps its files in the test's own folder, which exists once the base setup
        // has run. It must be answering before the switches below send requests to it.
        servidor = std::make_unique<ServidorAfip>(m_dir.path() + QLatin1Char('/'));
        ASSERT_FALSE(servidor->direccion().isEmpty());
        servidor->apunto(3); // a silent service is given up soon
        DatosGenerales.HabilitarFE = QStringLiteral("S");
        DatosGenerales.UsarWS = QStringLiteral("S");
        DatosGenerales.SucursalFE = QStringLiteral("0002");
        ServidorAfip::firmoEnLaEmpresa();
        QString nota = codigoComprobante("NOTA CREDITO FE", "NC", false, "-");
        nota[20] = QLatin1Char('1');
        // Column 25 is the switch that makes the note electronic, so its number and its branch
        // follow the electronic settings.
        nota[25] = QLatin1Char('S');
        filaTablas(QStringLiteral("SI121NE"), nota);
        ejecuto(QStringLiteral("INSERT INTO EMAILSCLTE (CLIENTE,TIPO,EMAIL) VALUES "
                               "('0000001','FE','cobranzas@ferreteriasur.com.ar')"));
        ejecuto(QStringLiteral("UPDATE CLIENTES SET CUIT='20-12345678-6'"));
    }
    void TearDown() override
    {
        // The service ends first, and then the access ticket it gave is thrown away: kept in
        // memory, it would be used against the service of the next test, which did not issue it.
        servidor.reset();
        AFIPWS::DescartoTicket();
        NotasDeRecibos::TearDown();
    }
    ReciboAceptado electronica() { return conDescuento(QStringLiteral("NE")); }
    // Counts the requests to the invoicing address alone, leaving out those made for the access
    // ticket.
    int pedidosAfip() { return int(servidor->pedidosA(QStringLiteral("/wsfe/")).size()); }
    std::unique_ptr<ServidorAfip> servidor;
};

TEST_P(NotasElectronicasDeRecibos, LaNotaSeAutorizaYSuCodigoQuedaGuardadoAlObtenerlo)
{
    // The note has no copy of its own kind printed: its code is kept all the same.
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SI141CE101'"));
    ReciboAceptado r = electronica();
    ConfirmacionRecibo c = conNotas(QStringLiteral("00000821"), {QStringLiteral("Descuento")});
    // One answer is enough: no sheet is printed, so there is no question about its result.
    dialogos.respondo(Dialogos::Respuesta::Si);
    ASSERT_EQ(c.Confirmo(r), Fin::Registrado) << textosMostrados().join(u'|').toStdString();
    const QString interno = columnaNota("NROINTERNO").toString();
    // The note takes the electronic branch and not the receipt's, which is 0001.
    EXPECT_EQ(interno.left(4), QStringLiteral("0002"));
    EXPECT_EQ(columnaNota("FISCAL").toString(), QStringLiteral("E"));
    const QString cai = columnaNota("CAI").toString();
    EXPECT_EQ(cai.trimmed().size(), 14) << textosMostrados().join(u'|').toStdString();
    EXPECT_TRUE(columnaNota("VTOCAI").toDate().isValid());
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("FACPENDIENTES")), 0);
    // Asked again, the stored code answers without a request.
    const int antes = pedidosAfip();
    ClsCtaclicomp nota;
    nota.setConexionActiva(Gestion());
    ASSERT_TRUE(nota.Leer(QStringLiteral("0000001"), interno, QStringLiteral("NE")));
    // A fresh authorisation and an empty account row: what it returns can come only from the note
    // as read back from the table.
    ImpresionNotasRecibo::Autorizacion a;
    EXPECT_TRUE(ImpresionNotasRecibo::ObtenerCAE(r, nota, ClsCtacli(), a));
    EXPECT_EQ(a.cai, cai);
    EXPECT_EQ(pedidosAfip(), antes);
}

TEST_P(NotasElectronicasDeRecibos, UnServicioCalladoDejaLaNotaRegistradaYSeAutorizaAlReanudar)
{
    servidor->ordeno({{"wsfe", QStringLiteral("silencio")}});
    auto primera = std::make_unique<ConfirmacionRecibo>(
        conNotas(QStringLiteral("00000831"), {QStringLiteral("Descuento")}));
    ReciboAceptado r = electronica();
    dialogos.respondo(Dialogos::Respuesta::Si);
    // The receipt is posted even though its note got no code: the money was received, and the
    // authorisation can follow.
    ASSERT_EQ(primera->Confirmo(r), Fin::Registrado);
    EXPECT_TRUE(columnaNota("CAI").toString().trimmed().isEmpty());
    EXPECT_EQ(impresiones, 0);
    // One pending row stays, this time for the notes and not for the receipt.
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("FACPENDIENTES")), 1) << "the notes kept";
    // Ending the first confirmation frees the pending row, so that the next can take it up.
    primera.reset();
    dialogos.olvido();

    servidor->ordeno({});
    // The note's header carries the tax authority's barcode, which opens with the company's
    // tax number, on its second line.
    filaTablas(QStringLiteral("SI6411C005"), QStringLiteral("2001A4840  "));
    filaTablas(QStringLiteral("SI00104"), QStringLiteral("  30-71234567-1"));
    ConfirmacionRecibo otra = conNotas(QStringLiteral("00000899"), {QStringLiteral("Descuento")});
    ASSERT_TRUE(otra.Reanudo(QStringLiteral("Recibos")));
    // Tells this resumption from one of a receipt not yet posted: what is left to do is authorise
    // and print the note.
    EXPECT_TRUE(otra.NotasPendientes());
    for (auto respuesta : {Dialogos::Respuesta::Si, Dialogos::Respuesta::Si})
        dialogos.respondo(respuesta);
    ReciboAceptado reanudado;
    QString texto;
    {
        ExtremoDelPuerto extremo(m_puerto);
        // Confirmo is called as for a receipt but posts none: the counts at the end find one
        // receipt and one note.
        EXPECT_EQ(otra.Confirmo(reanudado), Fin::Registrado);
        texto = QString::fromLatin1(extremo.recibido());
    }
    EXPECT_TRUE(texto.contains(QStringLiteral("Descuento")));
    const QStringList mostrados = textosMostrados();
    EXPECT_FALSE(mostrados.join(u'|').contains(QStringLiteral("Vencimiento del C.A.I")))
        << mostrados.join(u'|').toStdString();
    // The barcode: the company's tax number, the kind, the branch, the code and its expiry
    // year first, then the check digit.
    const QString cai = columnaNota("CAI").toString().trimmed();
    EXPECT_EQ(cai.size(), 14);
    // 11 digits of tax number, 2 of kind, 4 of branch, 14 of code, 8 of date and the check digit
    // make 40. The conditions on both sides refuse a longer run of digits, so the fields cut out
    // below cannot be out of place.
    const QRegularExpressionMatch barras =
        QRegularExpression(QStringLiteral("(?<!\\d)\\d{40}(?!\\d)")).match(texto);
    ASSERT_TRUE(barras.hasMatch()) << texto.toStdString();
    const QString codigo = barras.captured();
    EXPECT_EQ(codigo.left(11), QStringLiteral("30712345671"));
    EXPECT_EQ(codigo.mid(11, 2), QStringLiteral("03")) << "a credit note A";
    EXPECT_EQ(codigo.mid(13, 4), QStringLiteral("0002"));
    EXPECT_EQ(codigo.mid(17, 14), cai);
    EXPECT_EQ(codigo.mid(31, 8),
              columnaNota("VTOCAI").toDate().toString(QStringLiteral("yyyyMMdd")));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE CODIGO='RC'")), 1)
        << "the receipt posted once";
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE CODIGO='NE'")), 1);
    // With the note authorised and printed, neither the pending row nor the control row has a
    // reason to stay.
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("FACPENDIENTES")), 0);
    EXPECT_EQ(FilasDe(Gestion(), QStringLiteral("CONTROL")), 0);
}

TMOX_MOTORES_DE_PRUEBA(NotasElectronicasDeRecibos);

} // namespace
