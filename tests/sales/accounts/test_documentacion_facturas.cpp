// The invoice documentation: the collections barcode, the installments of a sale condition and,
// on each engine, the run: which invoices it documents, the cancellation and account vouchers,
// the numbering (country "Z" too), one transaction per invoice that a failure undoes whole, a
// balance changed meanwhile, and the window.

#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DocumentacionFacturas.h"
#include "EncriptaBarras.h"
#include "EstacionDePrueba.h"
#include "ExtremoDelPuerto.h"
#include "FRMDocumentacionFacturas.h"
#include "FilasDeFormato.h"
#include "ImpresorasEstacion.h"
#include "RutinasBaseDatos.h"
#include "SentenciaQueFalla.h"
#include "TablaDeCampos.h"
#include "clsConexion.h"

#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

using DocumentacionFacturas::Cuota;

// Digit layout, as the cases pin it: 427, eight digits of cents, two of the year, three for the
// day of the year, fifteen of the document, one for the currency (0 for L, 1 for E), then cents,
// year and day again. That makes 45 digits, and the check digit brings them to 46.
TEST(CodigoBarrasDocumentos, TheDigitsOfTheAmountTheDueDateAndTheDocumentWithTheirCheck)
{
    struct Caso
    {
        // The amount goes in as a double and the due date as dd/mm/yyyy text. An expected string
        // of 46 characters includes the check digit, while one of 45 leaves it out.
        double importe;
        const char *moneda, *vence, *comprobante, *digitos;
    };
    // In the first case 1234.56 gives 123456 cents, padded on the left to 00123456, and 5 February
    // is day 31 + 5 = 036. The document is padded on the right instead: its 14 digits gain one
    // zero, and the four of "0001" in the last case gain eleven.
    const Caso casos[] = {
        {1234.56, "L", "05/02/2024",
         "000100000017"
         "01",
         "427"
         "00123456"
         "24"
         "036"
         "000100000017010"
         "0"
         "00123456"
         "24"
         "036"
         "0"},
        // 0.29 is just under 29 cents as a double: whole cents, rounded.
        {0.29, "E", "31/12/2024", "0001000000170",
         "427"
         "00000029"
         "24"
         "366"
         "000100000017000"
         "1"
         "00000029"
         "24"
         "366"},
        // A million or more keeps the last 8 digits of the cents.
        {1000000.00, "L", "01/01/2025", "0001",
         "427"
         "00000000"
         "25"
         "001"
         "000100000000000"
         "0"
         "00000000"
         "25"
         "001"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitos);
        const QString d = DocumentacionFacturas::DigitosBarras(c.importe, QLatin1String(c.moneda),
                                                               QLatin1String(c.vence),
                                                               QLatin1String(c.comprobante));
        // Fatal on purpose: with another length, the comparison of the first 45 digits below would
        // mean little. The even count also matters, since the encoder takes the digits in pairs.
        ASSERT_EQ(d.size(), 46);
        if (QLatin1String(c.digitos).size() == 46)
            EXPECT_EQ(d, QLatin1String(c.digitos));
        else
            EXPECT_EQ(d.left(45), QLatin1String(c.digitos));
        // The barcode must equal the encoder's output for the very digits checked above, so a
        // change in CodigoBarras that builds its own digits would show here. The encoder gets a
        // named copy, which leaves d as it was checked.
        QString sinFuente = d;
        EXPECT_EQ(DocumentacionFacturas::CodigoBarras(c.importe, QLatin1String(c.moneda),
                                                      QLatin1String(c.vence),
                                                      QLatin1String(c.comprobante)),
                  EncriptaBarras::CodificoParesDigitos(sinFuente));
    }
    // Half of the weighted sum, halves to the even number.
    for (const auto &[suma, digito] : {std::pair{561, 0}, {125, 2}, {127, 4}, {128, 4}})
        EXPECT_EQ(DocumentacionFacturas::DigitoVerificador(suma), digito) << suma;
}

// Pure arithmetic with no database, so it runs once and not per engine. Each case fills a
// BaseCuotas and compares the amount, the part already paid and the due date of every installment
// that ArmoCuotas returns.
TEST(CuotasDocumentacion, TheInstallmentsOfTheConditionWithTheirTaxAndPaidParts)
{
    using DocumentacionFacturas::BaseCuotas;
    // The 31st is chosen because February has no such day: one month on is 28 February, yet two
    // months on must be 31 March again. That holds only if each due date is counted from the base
    // date and not from the previous installment.
    const QDate emision(2026, 1, 31), vence(2026, 2, 15);
    // Builds the equal-installments variant. The difference between total and neto is the tax, and
    // cuota is the number, from 1, of the installment that carries it. The last argument picks
    // whether months run from the issue date or from the due date.
    const auto iguales = [&](double a, double total, double neto, double pagado, int n, int cuota,
                             bool baseEmision = true) {
        BaseCuotas b;
        b.aDocumentar = a;
        b.total = total;
        b.neto = neto;
        b.pagado = pagado;
        b.cantidad = n;
        b.iguales = true;
        b.cuotaImpuestos = cuota;
        b.emision = emision;
        b.base = baseEmision ? emision : vence;
        return b;
    };
    // The other variant: days and shares are listed per installment, and index 1 is the first one.
    // With 100 to document, shares of 0.4 and 0.6 give 40 at 30 days and 60 at 60 days, both
    // counted from the issue date.
    BaseCuotas plan;
    plan.aDocumentar = 100;
    plan.total = plan.neto = 100;
    plan.cantidad = 2;
    plan.emision = emision;
    plan.dias[1] = 30;
    plan.dias[2] = 60;
    plan.partes[1] = 0.4;
    plan.partes[2] = 0.6;
    struct Caso
    {
        const char *nombre;
        BaseCuotas base;
        std::vector<std::tuple<double, double, QDate>> cuotas; // amount, paid, due
    };
    // Cents lost in the division go to the last installment: 100 / 3 is 33.33 twice and then
    // 33.34, so the sum stays 100. With a net of 80 and a tax of 20, each half is 40 and the one
    // carrying the tax becomes 60. A payment does not lower the installment's amount; it is only
    // noted as paid on it.
    const Caso casos[] = {
        {"three equal, from the issue date",
         iguales(100, 100, 100, 0, 3, 0),
         {{33.33, 0, emision}, {33.33, 0, QDate(2026, 2, 28)}, {33.34, 0, QDate(2026, 3, 31)}}},
        {"three equal, from the due date",
         iguales(100, 100, 100, 0, 3, 0, false),
         {{33.33, 0, vence}, {33.33, 0, QDate(2026, 3, 15)}, {33.34, 0, QDate(2026, 4, 15)}}},
        {"taxes on the first",
         iguales(100, 100, 80, 0, 2, 1),
         {{60, 0, emision}, {40, 0, QDate(2026, 2, 28)}}},
        {"taxes on an installment past the last: on the last",
         iguales(100, 100, 80, 0, 2, 5),
         {{40, 0, emision}, {60, 0, QDate(2026, 2, 28)}}},
        {"a receipt of 30 paid on the first",
         iguales(100, 100, 100, 30, 2, 0),
         {{50, 30, emision}, {50, 0, QDate(2026, 2, 28)}}},
        {"a receipt of 50 pays the first whole",
         iguales(100, 100, 100, 50, 2, 0),
         {{50, 50, emision}, {50, 0, QDate(2026, 2, 28)}}},
        {"the condition's plan of days and shares",
         plan,
         {{40, 0, emision.addDays(30)}, {60, 0, emision.addDays(60)}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::vector<Cuota> cuotas = DocumentacionFacturas::ArmoCuotas(c.base);
        // Fatal, because the loop below indexes both vectors with the same i.
        ASSERT_EQ(cuotas.size(), c.cuotas.size());
        for (std::size_t i = 0; i < cuotas.size(); ++i) {
            EXPECT_DOUBLE_EQ(cuotas[i].importe, std::get<0>(c.cuotas[i])) << i;
            EXPECT_DOUBLE_EQ(cuotas[i].pagado, std::get<1>(c.cuotas[i])) << i;
            EXPECT_EQ(cuotas[i].vence, std::get<2>(c.cuotas[i])) << i;
        }
    }
}

// Builds a fixed-width table row from pairs of position and text. Positions count from 1, so {16,
// "FC"} fills indexes 15 and 16. Whatever is not given stays blank, and the run reads a blank as a
// missing value, as in the condition without a mode.
QString filaDoc(std::initializer_list<std::pair<int, const char *>> campos)
{
    QString f(100, QLatin1Char(' '));
    for (const auto &[posicion, texto] : campos) {
        // Decoded before measuring, so an accented letter takes one column and not two, and the
        // fields after it keep their places.
        const QString t = QString::fromUtf8(texto);
        f.replace(posicion - 1, t.size(), t);
    }
    return f;
}

// Fixture of the tests that need a database. SetUp loads the codes, conditions and customer,
// factura() adds invoices, pedido() gives a valid request, and the query helpers turn what the run
// wrote into short strings that can be compared in one go.
class Documentacion : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        // A skip or a fatal failure inside the base SetUp only returns from that function. Without
        // this check the rows below would be written with the station not ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Globals that the code under test reads. Country "A" selects the ordinary numbering, and
        // the tests of country "Z" overwrite it after SetUp.
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.PAIS = QStringLiteral("A");
        // Voucher codes: column 16 holds the kind, which also names the numbering row. CA and RB
        // are of kind RC and carry a minus in column 60, while DO and DD are of kind DC.
        for (const auto &[codigo, fila] :
             {std::pair{"FA", filaDoc({{1, "Factura"}, {16, "FC"}, {19, "1"}})},
              std::pair{"RB", filaDoc({{1, "Recibo"}, {16, "RC"}, {19, "1"}, {60, "-"}})},
              std::pair{"CA", filaDoc({{1, "Cancelacion"}, {16, "RC"}, {19, "3"}, {60, "-"}})},
              std::pair{"DO", filaDoc({{1, "Documento"}, {16, "DC"}, {19, "2"}})},
              std::pair{"DD", filaDoc({{1, "Doc. Cuenta"}, {16, "DC"}, {19, "4"}})}})
            filaTablas(QStringLiteral("SI121") + QLatin1String(codigo), fila);
        // A receipt kind takes a number only if the branch has its numbering row, so the
        // cancellation depends on this one. It starts at zero, which makes the first cancellation
        // number 1.
        filaTablas(QStringLiteral("SI091RC0001"), QString(72, QLatin1Char('0')));
        // Conditions: 01 two equal installments, one account voucher each; 02 the same, one
        // account voucher for the whole; 09 nine equal installments; 00 no mode.
        filaTablas(QStringLiteral("SI08101"), filaDoc({{1, "Dos cuotas"}, {33, "C"}, {34, "02"}}));
        filaTablas(QStringLiteral("SI08102"),
                   filaDoc({{1, "Dos, una cuenta"}, {33, "D"}, {34, "02"}}));
        filaTablas(QStringLiteral("SI08109"),
                   filaDoc({{1, "Nueve cuotas"}, {33, "C"}, {34, "09"}}));
        // Column 33, where the mode goes, is left blank. The two installments in column 34 are not
        // enough for the invoice to be documented.
        filaTablas(QStringLiteral("SI08100"), filaDoc({{1, "Sin modo"}, {34, "02"}}));
        filaTablas(QStringLiteral("SI021C01"), filaDoc({{1, "Inscripto"}}));
        // The one customer of all these tests: factura() writes every row for this number.
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,CUIT) VALUES "
                               "('0000001','Cliente Uno','01','30-11111111-1')"));
    }
    void TearDown() override
    {
        // These globals outlive the test, so a country "Z" or a company name left behind would
        // change the numbering or the printed text of the next one.
        DatosGenerales.PAIS.clear();
        DatosGenerales.NombreEmpresa.clear();
        EstacionDePrueba::TearDown();
    }

    // An invoice of 100.00 of the condition given, with the receipts applied to it.
    void factura(const char *numero, const char *condicion, double total,
                 std::initializer_list<std::pair<const char *, double>> recibos = {},
                 const char *codigo = "FA")
    {
        // The balance is worked out here from the receipts, so the head row and the receipt rows
        // agree: 100 with a receipt of 30 leaves 70, and with one of 100 leaves 0.
        double saldo = total;
        for (const auto &r : recibos)
            saldo -= r.second;
        const QString n = QString::fromLatin1(numero);
        // The invoice's head row, told apart by twelve zeros in APLICADO. The rate is 2, so every
        // foreign-currency amount is half the local one. A failed ASSERT here leaves only this
        // helper, and the calling test goes on.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROINTERNO,NROREAL,LETRA,CONDCOMPRA,TOTALML,TOTALME,SALDOML,SALDOME,"
                           "SIGNO,SIGNOSALDO,MONEDAORIG,COTIZACION,FECEMISION,FECVENC) VALUES "
                           "('0000001',?,?,'000000000000',?,?,?,'A',?,?,?,?,?,1,1,'L',2,?,?)"),
            {n, QString::fromLatin1(codigo), QString::fromLatin1(codigo), n, n,
             QString::fromLatin1(condicion), total, total / 2, saldo, saldo / 2, QDate(2026, 3, 2),
             QDate(2026, 3, 20)}));
        // The voucher's detail row, under the same number and code as the head. Its taxed base is
        // 80% of the total, so an invoice of 100 has 20 above its net.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREALCLI,LETRA,"
                           "FECEMISION,GRAVT1ML,NOGRAVT1ML,MONEDAORIG,SIGNO,SIGNOSALDO) VALUES "
                           "('0000001',?,?,'0000001','A',?,?,0,'L',1,1)"),
            {n, QString::fromLatin1(codigo), QDate(2026, 3, 2), total * 0.8}));
        // Each receipt is a row under the invoice's own head, with sign -1 and its own number in
        // APLICADO. That is how the run can tell how much of the invoice was already paid.
        for (const auto &[recibo, importe] : recibos)
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                               "NROINTERNO,TOTALML,TOTALME,SIGNO,SIGNOSALDO,MONEDAORIG,FECEMISION)"
                               " VALUES ('0000001',?,?,?,'RB',?,?,?,-1,1,'L',?)"),
                {n, QString::fromLatin1(codigo), QString::fromLatin1(recibo),
                 QString::fromLatin1(recibo), importe, importe / 2, QDate(2026, 3, 5)}));
    }
    // Static so that the lambda in the test of the request's checks can call it without capturing
    // the fixture. The range of March 2026 takes in the 2 March issue date that factura() uses,
    // and the number range takes in every invoice of these tests.
    static DocumentacionFacturas::Pedido pedido(bool cuenta = true)
    {
        DocumentacionFacturas::Pedido p;
        p.sucursal = QStringLiteral("0001");
        p.generaCuenta = cuenta;
        p.desde = QDate(2026, 3, 1);
        p.hasta = QDate(2026, 3, 31);
        p.facturaDesde = QStringLiteral("1");
        p.facturaHasta = QStringLiteral("99999999");
        p.codigoCancelacion = QStringLiteral("CA");
        p.codigoDocumentoCuenta = QStringLiteral("DD");
        p.codigoDocumento = QStringLiteral("DO");
        return p;
    }
    // The ledger's rows the run wrote: head, code, applied, code, total in cents, sign, balance.
    QStringList escritas()
    {
        // Amounts are compared as whole cents, so neither the engine's decimal format nor a binary
        // fraction can alter the text. The filter on CODAPLICAD leaves out the invoices and
        // receipts the test itself inserted.
        return columna(QStringLiteral(
            "SELECT CABEZA || ' ' || CODCABEZA || ' ' || APLICADO || ' ' || CODAPLICAD || ' ' || "
            "CAST(ROUND(TOTALML*100) AS INTEGER) || ' ' || SIGNO || ' ' || "
            "CAST(ROUND(SALDOML*100) AS INTEGER) FROM CTACLI WHERE (CODAPLICAD='CA' OR "
            "CODAPLICAD='DO' OR CODAPLICAD='DD') "
            "ORDER BY CABEZA,CODCABEZA,APLICADO"));
    }
    QStringList comprobantes()
    {
        // A cancellation has no installment and no invoice here, and a NULL would turn the whole
        // concatenation into NULL. With COALESCE the row reads as number, code and two blanks,
        // which is what the expected lists spell out.
        return columna(QStringLiteral(
            "SELECT NROINTERNO || ' ' || CODIGO || ' ' || COALESCE(CUOTA,'') || ' ' || "
            "COALESCE(FACTURA,'') FROM CTACLICOMP WHERE (CODIGO='CA' OR CODIGO='DO' OR "
            "CODIGO='DD') ORDER BY CODIGO,NROINTERNO"));
    }
    QString saldoFactura(const char *numero)
    {
        // Looks only at the head row of an FA invoice. With no such row it returns an empty
        // string, which cannot be mistaken for a balance of "0".
        return columna(QStringLiteral("SELECT CAST(ROUND(SALDOML*100) AS INTEGER) FROM CTACLI "
                                      "WHERE CABEZA='") +
                       QLatin1String(numero) +
                       QStringLiteral("' AND APLICADO='000000000000' AND CODCABEZA='FA'"))
            .value(0);
    }
    QString ultimo() const
    {
        // The empty string stands for no message shown, and the test of the request's checks
        // relies on that.
        return dialogos.mostrados().isEmpty() ? QString() : dialogos.mostrados().last().texto;
    }
    // The document code prints on format "2" of the direct printer "01", laid out by the lines
    // given, at a port whose path comes back.
    QString formatoDocumento(const QStringList &cabeza)
    {
        definoMatricial();
        const QString puerto = m_dir.filePath(QStringLiteral("puerto"));
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Matricial"),
                                                 {});
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Port"),
                                                 puerto);
        // SetUp already wrote this code without a print format. The row is replaced by one with
        // format "2" in column 21, which is what makes the run print, so tests that skip this
        // helper get no printing and no question.
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SI121DO'"));
        filaTablas(QStringLiteral("SI121DO"),
                   filaDoc({{1, "Documento"}, {16, "DC"}, {19, "2"}, {21, "2"}}));
        lineasFormato(cabeza);
        filaTablas(QStringLiteral("SI141DC201"), filaDoc({{1, "PAGARE"},
                                                          {16, "S"},
                                                          {17, "01"},
                                                          {19, "01"},
                                                          {21, "01"},
                                                          {23, "1"},
                                                          {24, "2"},
                                                          {25, "0"},
                                                          {26, "S"},
                                                          {72, "1"}}));
        return puerto;
    }
    // The lines of format "2", in place of those it had.
    void lineasFormato(const QStringList &cabeza)
    {
        // Clearing first lets a test change the layout as often as it needs. An empty list leaves
        // the format with no lines.
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI6412C%'"));
        // The key carries the order of the lines: the first is SI6412C001, with the number padded
        // to three digits so that text order and line order agree.
        for (int i = 0; i < cabeza.size(); ++i)
            ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (") +
                    RutinasBaseDatos::ComillasSQL(QStringLiteral("SI6412C") +
                                                  QString::number(i + 1).rightJustified(3, u'0')) +
                    QLatin1Char(',') + RutinasBaseDatos::ComillasSQLExactas(cabeza.at(i)) +
                    QLatin1Char(')'));
    }
    // The numbering row of branch 0001 of a kind numbered without letter.
    QString numeracion(const char *tipo)
    {
        // The % leaves room for whatever follows the branch in the key. Callers read eight
        // characters from index 8, which hold the last number taken, or compare the whole row
        // before and after a run.
        return columna(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE LIKE 'SI091") +
                       QLatin1String(tipo) + QStringLiteral("0001%'"))
            .value(0);
    }
};

// Of an invoice of 100 with 30 paid, the two halves are 50 each and the receipt goes wholly to the
// first, leaving 50 - 30 = 20 and 50. Their sum, 70, is exactly what the cancellation takes off
// the invoice.
TEST_P(Documentacion, AReceiptPaidIsLaidOnTheFirstInstallmentAndTheBalanceIsCancelled)
{
    factura("000100000005", "01", 100, {{"000100000009", 30}});
    ASSERT_TRUE(DocumentacionFacturas::Proceso(pedido()));
    EXPECT_EQ(ultimo(), QStringLiteral("Proceso Terminado"));
    // The cancellation of the balance of 70 under the invoice, and the two installments' own
    // heads of what is pending of them: 20 and 50.
    EXPECT_EQ(escritas(), (QStringList{"000100000001 DO 000000000000 DO 2000 1 2000",
                                       "000100000002 DO 000000000000 DO 5000 1 5000",
                                       "000100000005 FA 000100000001 CA 7000 -1 0"}));
    // The cancellation must also lower the invoice's own balance, not just add its row; otherwise
    // the next run would document it again.
    EXPECT_EQ(saldoFactura("000100000005"), QStringLiteral("0"));
    EXPECT_EQ(comprobantes(), (QStringList{"000100000001 CA  ", "000100000001 DO 01 000100000005",
                                           "000100000002 DO 02 000100000005"}));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(Documentacion, InvoicesThatCannotBeDocumentedArePassedOverSilently)
{
    factura("000100000001", "01", 100, {{"000100000009", 100}}); // no balance
    factura("000100000002", "00", 100);                          // no mode
    factura("000100000003", "77", 100);                          // no condition
    factura("000100000004", "01", 100, {}, "RB");                // not an invoice
    ASSERT_TRUE(DocumentacionFacturas::Proceso(pedido()));
    // One message in total, the closing one: none of the four invoices may raise a warning, and
    // skipping them does not make the run fail.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(ultimo(), QStringLiteral("Proceso Terminado"));
    EXPECT_TRUE(escritas().isEmpty());
    EXPECT_TRUE(comprobantes().isEmpty());
}

// Two runs over the same tables. The first checks the single voucher of 100 for both installments,
// numbered 00 as its installment. The second adds an invoice and asks for no account; the first
// invoice has no balance by then, so only the new one is taken.
TEST_P(Documentacion, ModeDWritesOneAccountVoucherAndWithoutTheAccountOnlyNumbersAreTaken)
{
    factura("000100000005", "02", 100);
    ASSERT_TRUE(DocumentacionFacturas::Proceso(pedido()));
    EXPECT_EQ(escritas(), (QStringList{"000100000001 DD 000000000000 DD 10000 1 10000",
                                       "000100000005 FA 000100000001 CA 10000 -1 0"}));
    EXPECT_EQ(comprobantes(),
              (QStringList{"000100000001 CA  ", "000100000001 DD 00 000100000005"}));
    // Without the account: nothing written, the documents' numbers still taken (1 and 2 went
    // to the first run's documents).
    factura("000100000006", "01", 100);
    ASSERT_TRUE(DocumentacionFacturas::Proceso(pedido(false)));
    // Still the two rows of the first run. The counter below stands at 4, from two documents in
    // each run.
    EXPECT_EQ(escritas().size(), 2);
    EXPECT_EQ(numeracion("DC").mid(8, 8), QStringLiteral("00000004"));
    EXPECT_TRUE(finales.isEmpty());
}

// Here the number comes from the invoice: 000100000005 becomes 0001000005 plus a slash and a
// running digit, twelve characters in all. A tenth number would need a second digit. The
// cancellation takes /1 and the installments follow.
TEST_P(Documentacion, CountryZNumbersByTheInvoiceAndRefusesATenthNumber)
{
    DatosGenerales.PAIS = QStringLiteral("Z");
    factura("000100000005", "01", 100);
    // Nine installments plus the cancellation make ten, one above the limit.
    factura("000100000006", "09", 90);
    ASSERT_TRUE(DocumentacionFacturas::Proceso(pedido()));
    EXPECT_EQ(comprobantes(), (QStringList{"0001000005/1 CA  ", "0001000005/2 DO 01 000100000005",
                                           "0001000005/3 DO 02 000100000005"}));
    // The second invoice would take ten numbers: refused, with nothing of it written.
    EXPECT_TRUE(std::any_of(
        dialogos.mostrados().begin(), dialogos.mostrados().end(), [](const Dialogos::Mensaje &m) {
            return m.texto ==
                   DocumentacionFacturas::kDemasiadosDocumentos.arg(QStringLiteral("000100000006"));
        }));
    // The refused invoice keeps its whole balance of 90.00, while the one before it in the same
    // run stays documented: a refusal does not stop the run.
    EXPECT_EQ(saldoFactura("000100000006"), QStringLiteral("9000"));
    EXPECT_TRUE(finales.isEmpty());
}

// The limit of nine must be checked against the numbers really taken. Nine installments alone fit;
// counting the cancellation or the account voucher as well would give ten or more and refuse an
// invoice that can be documented.
TEST_P(Documentacion, CountryZCountsTheAccountVoucherOnlyWhenItsCodeNumbers)
{
    DatosGenerales.PAIS = QStringLiteral("Z");
    // Receipt kinds without a numbering row of the branch take no number: here the cancellation
    // and the account voucher, so nine installments take exactly nine numbers.
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI091RC%' OR CLAVE='SI121DD'"));
    // The account voucher moves from kind DC to RC, whose numbering row was just deleted, so it
    // stops taking a number.
    filaTablas(QStringLiteral("SI121DD"),
               filaDoc({{1, "Doc. Cuenta"}, {16, "RC"}, {19, "4"}, {60, "-"}}));
    filaTablas(QStringLiteral("SI08119"),
               filaDoc({{1, "Nueve, una cuenta"}, {33, "D"}, {34, "09"}}));
    factura("000100000005", "19", 90);
    // The return value alone would not tell, since a refused invoice also lets the run end well.
    // The balance of 0 below is what shows that the invoice was documented.
    ASSERT_TRUE(DocumentacionFacturas::Proceso(pedido()));
    EXPECT_EQ(ultimo(), QStringLiteral("Proceso Terminado"));
    EXPECT_EQ(saldoFactura("000100000005"), QStringLiteral("0"));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(Documentacion, ANumberAlreadyUsedIsPassedOverAndNoLaterRunStopsAtIt)
{
    factura("000100000005", "01", 100);
    // The documents' next number was typed by hand for the customer.
    ejecuto(QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,LETRA,SIGNO,"
                           "SIGNOSALDO,MONEDAORIG) VALUES ('0000001','000100000001','DO','A',1,1,"
                           "'L')"));
    // Number 1 is taken for code DO, so the installments get 2 and 3. The cancellation may still
    // be number 1, because the clash is looked for under the same code.
    ASSERT_TRUE(DocumentacionFacturas::Proceso(pedido()));
    EXPECT_EQ(ultimo(), QStringLiteral("Proceso Terminado"));
    EXPECT_TRUE(std::any_of(dialogos.mostrados().begin(), dialogos.mostrados().end(),
                            [](const Dialogos::Mensaje &m) {
                                return m.texto.contains(QStringLiteral("ya estaba usado"));
                            }));
    EXPECT_EQ(comprobantes(),
              (QStringList{"000100000001 CA  ", "000100000001 DO  ",
                           "000100000002 DO 01 000100000005", "000100000003 DO 02 000100000005"}));
    // The counter ends at the last number really used, so the next run starts past the one typed
    // by hand.
    EXPECT_EQ(numeracion("DC").mid(8, 8), QStringLiteral("00000003"));
    EXPECT_EQ(saldoFactura("000100000005"), QStringLiteral("0"));
    EXPECT_TRUE(finales.isEmpty());
}

// Checks that cancellation, balance, vouchers and numbering share one transaction. A first run
// finds the place of the statement to break, then a second run over the same invoice fails at it.
TEST_P(Documentacion, AFailureBetweenTheCancellationAndAnInstallmentLeavesNeither)
{
    factura("000100000005", "01", 100);
    // Kept to prove that the number taken for the cancellation is given back too.
    const QString antes = numeracion("RC");
    // The first installment's ledger row, after the cancellation's.
    const int lugar = LugarDeSentencia(
        *ConexionGestion, [&] { ASSERT_TRUE(DocumentacionFacturas::Proceso(pedido())); },
        QStringLiteral("INSERT INTO CTACLI"), 3);
    // A place of 0 or less would mean the statement was not found, and the failing run below would
    // then have nothing to break.
    ASSERT_GT(lugar, 0);
    {
        // The failure lasts only for this block, so the queries afterwards read the tables through
        // a working connection. fallo() confirms that the run returned false because of the
        // planned failure and not for some other reason.
        ConexionQueFalla falla(*ConexionGestion, lugar);
        EXPECT_FALSE(DocumentacionFacturas::Proceso(pedido()));
        EXPECT_TRUE(falla.fallo());
    }
    EXPECT_EQ(ultimo(), QStringLiteral("Proceso Interrumpido"));
    EXPECT_TRUE(escritas().isEmpty());
    EXPECT_TRUE(comprobantes().isEmpty());
    EXPECT_EQ(saldoFactura("000100000005"), QStringLiteral("10000"));
    EXPECT_EQ(numeracion("RC"), antes);
    EXPECT_TRUE(finales.isEmpty());
}

// Two documents printed twice give four pages. The counts rest on that: each number and each
// amount in words appears twice, and the company's name four times.
TEST_P(Documentacion, EachInstallmentsDocumentPrintsWithItsWordsAndEveryNoPrintsThemAgain)
{
    DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria Sur");
    // The document number and the pending amount, its words and the installment; the company's
    // name is left to the closing line.
    const QString puerto = formatoDocumento(
        {CampoDeFormato(u'1', 1, "A16", 8), CampoDeFormato(u'1', 12, "N01", 10, u'I'),
         CampoDeFormato(u'2', 1, "A29", 40), CampoDeFormato(u'3', 1, "A28", 2)});
    factura("000100000005", "01", 100, {{"000100000009", 30}});
    // Answers to the question asked after printing: No prints both documents again, and Yes ends
    // it. They are queued beforehand because the run blocks on the dialog.
    dialogos.respondo(Dialogos::Respuesta::No);
    dialogos.respondo(Dialogos::Respuesta::Si);
    QString texto;
    {
        // The reading end must be open while the run prints, and what it received is copied before
        // the block closes it.
        ExtremoDelPuerto extremo(puerto);
        ASSERT_TRUE(DocumentacionFacturas::Proceso(pedido()));
        texto = QString::fromLatin1(extremo.recibido());
    }
    EXPECT_EQ(ultimo(), QStringLiteral("Proceso Terminado"));
    // Pending 20 of the first installment and 50 of the second, each printed twice with its
    // number, and the company's name closing every document.
    EXPECT_EQ(texto.count(QStringLiteral("00000001")), 2) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("00000002")), 2) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("20,00")), 2) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("VEINTE")), 2) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("CINCUENTA")), 2) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("Ferreteria Sur")), 4) << texto.toStdString();
    // Numbered once: the reprint takes no number.
    EXPECT_EQ(numeracion("DC").mid(8, 8), QStringLiteral("00000002"));
    EXPECT_TRUE(finales.isEmpty());
}

// A printer found missing before anything is written must leave the invoice pending. The same test
// then enables the printer and runs again, which would find nothing to document if the first run
// had touched the balance.
TEST_P(Documentacion, APrinterRefusedLeavesTheInvoiceUnnumberedForTheNextRun)
{
    const QString puerto = formatoDocumento({CampoDeFormato(u'1', 1, "A16", 8)});
    factura("000100000005", "01", 100, {{"000100000009", 30}});
    // Both numbering rows are kept whole, since the cancellation draws on one and the documents on
    // the other.
    const QString rc = numeracion("RC"), dc = numeracion("DC");
    // The copy's printer is not enabled for this workstation, and this program has no
    // printers window to enable it: the listing is cancelled.
    RutinasImpresion::BorroRegistroImpresora(QStringLiteral("01"));
    EXPECT_FALSE(DocumentacionFacturas::Proceso(pedido()));
    EXPECT_TRUE(escritas().isEmpty());
    EXPECT_TRUE(comprobantes().isEmpty());
    EXPECT_EQ(saldoFactura("000100000005"), QStringLiteral("7000"));
    EXPECT_EQ(numeracion("RC"), rc);
    EXPECT_EQ(numeracion("DC"), dc);
    // Once the printer is enabled, the next run documents the invoice.
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Matricial"), {});
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Port"), puerto);
    // A single Yes accepts the first printing, so each document number must reach the port exactly
    // once.
    dialogos.respondo(Dialogos::Respuesta::Si);
    QString texto;
    {
        ExtremoDelPuerto extremo(puerto);
        ASSERT_TRUE(DocumentacionFacturas::Proceso(pedido()));
        texto = QString::fromLatin1(extremo.recibido());
    }
    EXPECT_EQ(texto.count(QStringLiteral("00000001")), 1) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("00000002")), 1) << texto.toStdString();
    EXPECT_EQ(saldoFactura("000100000005"), QStringLiteral("0"));
    // The cancellation and the two installments: the refused run left no voucher of its own to add
    // to these.
    EXPECT_EQ(comprobantes().size(), 3);
    EXPECT_TRUE(finales.isEmpty());
}

// A second copy row on a printer this workstation does not have is refused only once the
// documents are numbered and written: the user is told which stand unprinted, and the reprint
// question prints them again (here the first copy, the second refused again) until answered Yes;
// the run then goes no further.
TEST_P(Documentacion, APrinterRefusedAfterTheNumbersAreWrittenIsToldAndOffersTheReprint)
{
    // The first copy has a working printer, so the run gets past the check made before numbering.
    // Only the second copy, added next, is refused.
    const QString puerto = formatoDocumento({CampoDeFormato(u'1', 1, "A16", 8)});
    filaTablas(QStringLiteral("SI141DC202"), filaDoc({{1, "DUPLICADO"},
                                                      {16, "S"},
                                                      {19, "01"},
                                                      {23, "1"},
                                                      {24, "2"},
                                                      {25, "0"},
                                                      {26, "S"},
                                                      {72, "2"}}));
    RutinasImpresion::BorroRegistroImpresora(QStringLiteral("02"));
    factura("000100000005", "01", 100, {{"000100000009", 30}});
    // Each pass: the refused printer said, the documents told, then the question.
    for (const Dialogos::Respuesta correcta : {Dialogos::Respuesta::No, Dialogos::Respuesta::Si})
        for (const Dialogos::Respuesta r :
             {Dialogos::Respuesta::Aceptar, Dialogos::Respuesta::Aceptar, correcta})
            dialogos.respondo(r);
    QString texto;
    {
        ExtremoDelPuerto extremo(puerto);
        // False although everything was written: the checks below find the balance cancelled and
        // the three vouchers in place. Here a false result does not mean that the invoice was
        // undone.
        EXPECT_FALSE(DocumentacionFacturas::Proceso(pedido()));
        texto = QString::fromLatin1(extremo.recibido());
    }
    EXPECT_EQ(saldoFactura("000100000005"), QStringLiteral("0"));
    EXPECT_EQ(comprobantes().size(), 3);
    EXPECT_EQ(texto.count(QStringLiteral("00000001")), 2) << "printed, then printed again";
    // Printing goes document by document with all its copies, and stops at the refused copy of the
    // first. The second document is therefore never reached, in either pass.
    EXPECT_EQ(texto.count(QStringLiteral("00000002")), 0) << texto.toStdString();
    QStringList dichos;
    for (const Dialogos::Mensaje &m : dialogos.mostrados())
        dichos << m.texto;
    const QString aviso = QStringLiteral("Los documentos 00000001, 00000002 de la factura "
                                         "000100000005 quedaron grabados");
    // The notice appears once per pass and names both documents, though a first copy of number 1
    // did come out.
    EXPECT_EQ(dichos.filter(aviso).size(), 2) << dichos.join(u'|').toStdString();
    EXPECT_EQ(dichos.count(QStringLiteral("Impresión Correcta ?")), 2);
    EXPECT_TRUE(dichos.filter(QStringLiteral("Proceso")).isEmpty()) << "no closing message";
}

// The text has 18 characters: " UN MIL" is 7 and " DOSCIENTOS" is 11, each with its leading blank.
// At width 12 only the first part fits, and at 40 all of it does. Widths 7 and 11 are the exact
// fit, where an off-by-one would push a word to the next line.
TEST_P(Documentacion, TheWordsOfTheAmountWrapOverTheWidthsOfTheirOwnFields)
{
    struct Caso
    {
        int anchos[3];
        std::array<const char *, 3> lineas;
    };
    // Each installment is 1200: " UN MIL DOSCIENTOS" over the three fields, every word on the
    // first line where it fits.
    const Caso casos[] = {
        {{12, 40, 40}, {" UN MIL", " DOSCIENTOS", ""}},
        {{40, 12, 12}, {" UN MIL DOSCIENTOS", "", ""}},
        {{7, 11, 11}, {" UN MIL", " DOSCIENTOS", ""}},
    };
    // Sets up the printer and the code once. The layout is still empty here and each case supplies
    // its own three lines.
    const QString puerto = formatoDocumento({});
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.anchos[0]);
        SCOPED_TRACE(c.anchos[1]);
        // Every case uses the same invoice number, so both tables are emptied first. The numbering
        // is not reset and goes on growing between cases, which is why no document number is
        // checked here.
        ejecuto(QStringLiteral("DELETE FROM CTACLI"));
        ejecuto(QStringLiteral("DELETE FROM CTACLICOMP"));
        lineasFormato({CampoDeFormato(u'1', 1, "A29", c.anchos[0]),
                       CampoDeFormato(u'2', 1, "A30", c.anchos[1]),
                       CampoDeFormato(u'3', 1, "A31", c.anchos[2])});
        // 2400 in two installments gives the 1200 whose words are checked, on both documents
        // alike.
        factura("000100000005", "01", 2400);
        dialogos.respondo(Dialogos::Respuesta::Si);
        QString texto;
        {
            ExtremoDelPuerto extremo(puerto);
            ASSERT_TRUE(DocumentacionFacturas::Proceso(pedido()));
            texto = QString::fromLatin1(extremo.recibido());
        }
        EXPECT_EQ(ultimo(), QStringLiteral("Proceso Terminado"));
        // Both installments' documents print each line whole within its field (the first
        // after the printer's opening codes).
        QStringList impresas = texto.split(QLatin1Char('\n'));
        // Blanks that fill the field and a carriage return at the end of the line would defeat the
        // comparison by ending, so they are cut off.
        for (QString &linea : impresas) {
            while (!linea.isEmpty() && linea.back().isSpace())
                linea.chop(1);
        }
        for (const char *linea : c.lineas) {
            // An empty expected line is skipped, because every string ends with the empty string
            // and the count would be that of all lines.
            if (*linea) {
                const QString esperada = QString::fromLatin1(linea);
                // Exactly two, one per installment. Comparing endings tolerates printer codes
                // before the text, yet still notices a bad wrap: a line " UN MIL DOSCIENTOS" does
                // not end with " UN MIL".
                EXPECT_EQ(std::count_if(impresas.cbegin(), impresas.cend(),
                                        [&](const QString &l) { return l.endsWith(esperada); }),
                          2)
                    << linea << "\n"
                    << texto.toStdString();
            }
        }
    }
}

// Starts each time from a valid request and spoils one field, so the field returned can only come
// from that change. The window needs it to know where the error is.
TEST_P(Documentacion, TheRequestsChecksInTheirOrder)
{
    struct Caso
    {
        DocumentacionFacturas::Pedido pedido;
        DocumentacionFacturas::Campo campo;
        const char *mensaje;
    };
    // Hands back a changed copy of the valid request, so no case inherits the change of another.
    const auto con = [](auto cambio) {
        DocumentacionFacturas::Pedido p = pedido();
        cambio(p);
        return p;
    };
    using DocumentacionFacturas::Campo;
    using P = DocumentacionFacturas::Pedido;
    // A first invoice of "0" is refused as well as an empty one. A missing branch is reported by
    // its field alone, with no message, and the last case shows that a complete request gives
    // Ninguno and stays silent.
    const Caso casos[] = {
        {con([](P &p) { p.facturaDesde = QStringLiteral("0"); }), Campo::FacturaDesde,
         "Desde Factura Erróneo"},
        {con([](P &p) { p.facturaHasta.clear(); }), Campo::FacturaHasta, "Hasta Factura Erróneo"},
        {con([](P &p) { p.codigoCancelacion.clear(); }), Campo::Cancelacion,
         "Código de Cancelación Erróneo"},
        {con([](P &p) { p.codigoDocumento.clear(); }), Campo::Documento,
         "Código de Documento Erróneo"},
        {con([](P &p) { p.codigoDocumentoCuenta.clear(); }), Campo::DocumentoCuenta,
         "Código de Documento Cta.Cte. Erróneo"},
        {con([](P &p) { p.sucursal.clear(); }), Campo::Sucursal, ""},
        {pedido(), Campo::Ninguno, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensaje);
        // Earlier messages are dropped, or the two cases that expect none would see the text of
        // the case before.
        dialogos.olvido();
        EXPECT_EQ(DocumentacionFacturas::Controlo(c.pedido), c.campo);
        EXPECT_EQ(ultimo(), QString::fromUtf8(c.mensaje));
    }
}

// Goes through the window's own fields and its Acepto, so it covers how the form fills the
// request. The voucher codes are not set here: the run depends on the ones the window brings by
// itself.
TEST_P(Documentacion, TheWindowRunsWhatItIsGivenAndCancelCloses)
{
    factura("000100000005", "01", 100);
    filaTablas(QStringLiteral("SI2610001"), filaDoc({{1, "Central"}}));
    // Set before the window is built, so that the station's branch is already there when the form
    // takes its initial values.
    DatosGenerales.Sucursal = QStringLiteral("0001");
    FRMDocumentacionFacturas v;
    EXPECT_EQ(v.windowTitle(), DocumentacionFacturas::kTitulo);
    v.show();
    // The window has to be really on screen first, otherwise the check that Cancel hides it would
    // pass without proving anything.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    Campos::Tabla &c = v.Campos();
    c.setValor(QStringLiteral("TXTDesdeFecha"), QDate(2026, 3, 1));
    c.setValor(QStringLiteral("TXTHastaFecha"), QDate(2026, 3, 31));
    // No invoice number: refused before anything runs.
    v.Acepto();
    EXPECT_EQ(ultimo(), QStringLiteral("Desde Factura Erróneo"));
    // The dates given before the refusal are not set again, so the second attempt also shows that
    // a refused request leaves the form's fields as they were.
    c.setValor(QStringLiteral("TXTInicial0"), QStringLiteral("1"));
    c.setValor(QStringLiteral("TXTInicial1"), QStringLiteral("99999999"));
    c.setValor(QStringLiteral("CHKGenCta"), true);
    v.Acepto();
    EXPECT_EQ(ultimo(), QStringLiteral("Proceso Terminado"));
    // Condition 01 with the account ticked: the cancellation and one row for each of the two
    // installments.
    EXPECT_EQ(escritas().size(), 3);
    // The button must be usable again once a run ends, so that another range can be asked for in
    // the same window.
    EXPECT_TRUE(v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled());
    v.findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->click();
    EXPECT_FALSE(v.isVisible());
    EXPECT_TRUE(finales.isEmpty());
}

// Gives the parametrised tests their engines. Without it the TEST_P cases above would have no
// instance to run, while the two plain TEST cases would go on as before.
TMOX_MOTORES_DE_PRUEBA(Documentacion);

} // namespace
