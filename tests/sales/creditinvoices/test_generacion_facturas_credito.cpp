// The issue of credit invoices on each engine: how a voucher's debt is split into instalments
// with the advances first, which vouchers are passed over, the overdue run, the reprint with the
// same numbers, a stop, a failed statement undoing only its own voucher, another workstation
// taking a voucher between the read and the mark, and two workstations issuing one range.

#include "BaseDePrueba.h"
#include "ComboMultiColumna.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EstacionDePrueba.h"
#include "ExtremoDelPuerto.h"
#include "FRMFacturasCredito.h"
#include "GeneracionFacturasCredito.h"
#include "ImpresorasEstacion.h"
#include "ListaOpciones.h"
#include "OtroPuesto.h"
#include "Recordset.h"
#include "RutasDePrueba.h"
#include "SentenciaQueFalla.h"
#include "TablaDeCampos.h"
#include "clsConexion.h"

#include <QDate>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <array>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace {

namespace GenFC = GeneracionFacturasCredito;

// Default issue date of the vouchers. Due dates are counted from it: 30, 60 and 90 days give 31
// March, 30 April and 30 May.
const QDate kEmitido(2026, 3, 1);

// A voucher to be inserted by comprobante(). The defaults describe one that the normal run takes:
// a local FA of 900, waiting with S, under condition 30. A test names only the fields that make
// its case, and designated initialisers must keep the order of declaration. The text pointers are
// not owned, so what they point to must outlive the insert.
struct ComprobanteACredito
{
    const char *cliente = "0000001";
    const char *numero = "00000010";
    const char *codigo = "FA";
    const char *estado = "S";
    // What is still owed, in the voucher's own currency. Receipts already applied are not part of
    // it, so 500 with 400 in receipts stands for a debt of 900.
    double saldo = 900;
    const char *moneda = "L";
    // Zero means that there is no rate. That matters only when the request asks for a currency
    // other than the voucher's, and then the voucher is passed over.
    double cotizacion = 0;
    const char *condicion = "30";
    QDate emision = kEmitido;
    QDate vencimiento = kEmitido.addDays(90);
    // Null stands for the same customer as `cliente`.
    const char *realCliente = nullptr;
};

// Station with the codes, conditions and customers that the issue run reads, plus helpers that
// write vouchers and read back the results as text. The writing helpers are public because the
// cases' lambdas call them through a reference to this fixture, from outside the class.
class EmisionFacturasCredito : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        // A skip or a fatal failure in the base set-up returns only from that function, so it has
        // to be tested here before anything is written to the company.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The same number of decimals that the separate issuing program sets, so that both work
        // with equal amounts.
        DatosGenerales.DecimalImporte = 2;
        // ComprobanteACredito codes: kind at 16-17; the credit invoices' numbering slot at 19 and
        // print group at 21.
        for (const auto &[codigo, tipo] :
             {std::pair{"FA", "FC"}, std::pair{"DB", "ND"}, std::pair{"CR", "NC"},
              std::pair{"RB", "RC"}, std::pair{"OT", "OT"}})
            filaTablas(QStringLiteral("SI121") + QLatin1String(codigo),
                       funcionTablas({{1, tipo}, {16, tipo}}));
        filaTablas(QStringLiteral("SI121FR"),
                   funcionTablas({{1, "Fact. Credito"}, {16, "FR"}, {19, "1"}, {21, "A"}}));
        // Only tax condition 01 gets a row. Customer 0000003 is given 09 below, which has none, so
        // its vouchers must be passed over.
        filaTablas(QStringLiteral("SI021C01"), funcionTablas({{1, "Inscripto"}}));
        // Condition 30 is three thirds at 30, 60 and 90 days; CO has no instalment rows; XX is
        // one the run does not take.
        filaTablas(QStringLiteral("SI08130"), funcionTablas({{1, "30/60/90"}}));
        // Each instalment takes nine characters, three for the days and six for the percentage,
        // hence the positions 1, 10 and 19. "06033.333" is 60 days and 33.333 per cent. The three
        // add up to 99.999, yet a debt of 900 must still come out as three times 300.00.
        filaTablas(QStringLiteral("SI16130"),
                   funcionTablas({{1, "03033.333"}, {10, "06033.333"}, {19, "09033.333"}}));
        filaTablas(QStringLiteral("SI081CO"), funcionTablas({{1, "Contado"}}));
        filaTablas(QStringLiteral("SI081XX"), funcionTablas({{1, "Especial"}, {33, "S"}}));
        cliente("0000001", "01");
        cliente("0000002", "01");
        cliente("0000003", "09");
    }

public:
    // The assertion inside returns only from this helper. The test goes on after a failed insert,
    // though it is reported as failed.
    void cliente(const char *numero, const char *impuesto)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO) VALUES (?,?,?)"),
            {QString::fromLatin1(numero),
             QString(QStringLiteral("Cliente ") + QLatin1String(numero)),
             QString::fromLatin1(impuesto)}));
    }

    // Writes the voucher as two rows sharing customer, number and code: the account row with its
    // balance in CTACLI, and the row in CTACLICOMP that holds its credit-invoice state. The zeros
    // in APLICADO set the account row apart from the rows written by aplicacion().
    void comprobante(const ComprobanteACredito &v)
    {
        // Branch and number make the twelve-digit key, for instance 000100000010, which later
        // appears as FACTURA in the credit invoices.
        const QString cabeza = QStringLiteral("0001") + QLatin1String(v.numero);
        // The balance goes into the columns of one currency and the other pair stays at zero, so
        // an amount in the other currency can only come from the rate.
        const bool extranjera = QLatin1String(v.moneda) == QLatin1String("E");
        const QString real = QString::fromLatin1(v.realCliente ? v.realCliente : v.cliente);
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROINTERNO,LETRA,NROREAL,CONDCOMPRA,MONEDAORIG,FECEMISION,FECVENC,"
                           "TOTALML,SALDOML,TOTALME,SALDOME,COTIZACION,SIGNO,SIGNOSALDO,"
                           "NROREALCLI) VALUES (?,?,?,'000000000000',?,?,'A',?,?,?,?,?,?,?,?,?,?,1,"
                           "1,?)"),
            QVariantList{QString::fromLatin1(v.cliente), cabeza, QString::fromLatin1(v.codigo),
                         QString::fromLatin1(v.codigo), cabeza, cabeza,
                         QString::fromLatin1(v.condicion), QString::fromLatin1(v.moneda), v.emision,
                         v.vencimiento, extranjera ? 0.0 : v.saldo, extranjera ? 0.0 : v.saldo,
                         extranjera ? v.saldo : 0.0, extranjera ? v.saldo : 0.0, v.cotizacion,
                         real}));
        // The run chooses vouchers by ESTADOFC and changes it to G once their credit invoices are
        // written.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,ESTADOFC) VALUES "
                           "(?,?,?,?)"),
            {QString::fromLatin1(v.cliente), cabeza, QString::fromLatin1(v.codigo),
             QString::fromLatin1(v.estado)}));
    }

    // An application row of the voucher: a receipt (or another code) that took `importe` off
    // its balance.
    void aplicacion(const char *numero, const char *aplicado, const char *codigo, double importe,
                    double importeME = 0)
    {
        // The row is tied to customer 0000001 and code FA, so it suits only vouchers with those
        // defaults. It leaves the voucher's balance as it is: the test must give a `saldo` that
        // already has the receipts taken off.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROINTERNO,TOTALML,TOTALME,SIGNO,FECEMISION) VALUES "
                           "('0000001',?,'FA',?,?,?,?,?,-1,?)"),
            QVariantList{QString(QStringLiteral("0001") + QLatin1String(numero)),
                         QString::fromLatin1(aplicado), QString::fromLatin1(codigo),
                         QString::fromLatin1(aplicado), importe, importeME, kEmitido}));
    }

protected:
    // A request for the whole of 2026 with the customer and number ranges left blank, which sets
    // no limit on either. With X the local vouchers of these tests come out in L.
    static GenFC::Pedido pedido(const char *moneda = "X")
    {
        GenFC::Pedido p;
        p.desde = QDate(2026, 1, 1);
        p.hasta = QDate(2026, 12, 31);
        p.sucursal = QStringLiteral("0001");
        p.codigo = QStringLiteral("FR");
        p.moneda = QString::fromLatin1(moneda);
        // Later than the vouchers on purpose: the due dates expected in the tests start from the
        // voucher's own date, not from this one.
        p.emision = QDate(2026, 6, 1);
        return p;
    }

    // Each credit invoice: number, instalment, due date, gross, advance and total in local and
    // foreign currency, currency and state.
    QStringList facturas()
    {
        // One line of text for each row, so that a whole result is compared at once and a failure
        // shows the rows that differ. The order of the fields here is the order in the expected
        // texts.
        QStringList r;
        Recordset rst;
        ConexionGestion->OpenRecordset(
            QStringLiteral("SELECT * FROM FACCRED ORDER BY CLIENTE,NUMERO"), rst, 0, 0);
        // A failed query would also give an empty list, and the tests that expect no credit
        // invoices would then pass for the wrong reason.
        EXPECT_FALSE(ConexionGestion->Fallo());
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
            QStringList f;
            for (const char *c : {"CLIENTE", "NUMERO", "CUOTA"})
                f << rst.Texto(QLatin1String(c)).trimmed();
            // Day and month only; the year of the due date is not compared.
            f << rst.Fields(QStringLiteral("FECVENC")).toDate().toString(QStringLiteral("dd/MM"));
            // Fixed to two decimals, so that both engines give the same text whatever type they
            // return for an amount.
            for (const char *c :
                 {"IMPORTEML", "ANTICIPOML", "TOTALML", "IMPORTEME", "ANTICIPOME", "TOTALME"})
                f << QString::number(rst.Fields(QLatin1String(c)).toDouble(), 'f', 2);
            for (const char *c : {"MONEDAIMP", "ESTADO", "FACTURA", "CODFACTURA"})
                f << rst.Texto(QLatin1String(c)).trimmed();
            r << f.join(QLatin1Char(' '));
        }
        return r;
    }
    QStringList estados()
    {
        // Sorted by customer first and then by number, so the states in an expected list follow
        // that order and not the order of insertion.
        return columna(
            QStringLiteral("SELECT ESTADOFC FROM CTACLICOMP ORDER BY CLIENTE,NROINTERNO"));
    }
    // The last credit-invoice number issued in the branch's counter.
    QString ultimoNumero() { return funcionTablas(QStringLiteral("SI091FR0001")).left(8); }
};

// One voucher with its receipts, the currency asked for and what the run must leave behind.
struct CasoCuotas
{
    const char *nombre;
    ComprobanteACredito voucher;
    const char *moneda;
    // Applies the receipts once the voucher is written. It may be empty, when there are none.
    std::function<void(EmisionFacturasCredito &)> anticipos;
    // Lines in the form given by facturas(). An empty list also tells the test to expect the
    // notice about the missing rate.
    QStringList esperadas;
    // The voucher's state after the run: G when it was issued, S when it is still waiting.
    const char *estado;
};

// The gross is the balance plus the receipts. In the first case 500 + 400 = 900 gives three
// instalments of 300; the 400 covers the first whole and 100 of the second, which leaves 0, 200
// and 300 to pay, again the balance of 500.
TEST_P(EmisionFacturasCredito, ReparteLoAdeudadoEnCuotasConLosAnticiposPrimero)
{
    // The end shared by the expected lines: the voucher's key and code.
    const QString fa = QStringLiteral("000100000010 FA");
    // In the currency cases the rate of 10 links both sets of columns. A local 250 with a receipt
    // of 50 gives 300, 50 and 250, and 30, 5 and 25 in foreign currency. A foreign 25 with a
    // receipt of 5 reaches the same figures from the other side; only MONEDAIMP differs.
    const std::vector<CasoCuotas> casos{
        {"three thirds after receipts of 400",
         {.saldo = 500},
         "X",
         [](EmisionFacturasCredito &g) {
             g.aplicacion("00000010", "000100000090", "RB", 300);
             g.aplicacion("00000010", "000100000091", "RB", 100);
             // Only receipts are advances: a credit note applied lowers the balance alone.
             g.aplicacion("00000010", "000100000092", "CR", 50);
         },
         {"0000001 000100000001 01 31/03 300.00 300.00 0.00 0.00 0.00 0.00 L EMITIDA " + fa,
          "0000001 000100000002 02 30/04 300.00 100.00 200.00 0.00 0.00 0.00 L EMITIDA " + fa,
          "0000001 000100000003 03 30/05 300.00 0.00 300.00 0.00 0.00 0.00 L EMITIDA " + fa},
         "G"},
        {"a condition without instalment rows",
         {.saldo = 250, .condicion = "CO"},
         "X",
         {},
         {"0000001 000100000001 01 01/03 250.00 0.00 250.00 0.00 0.00 0.00 L EMITIDA " + fa},
         "G"},
        {"a local voucher in foreign currency",
         {.saldo = 250, .cotizacion = 10, .condicion = "CO"},
         "E",
         [](EmisionFacturasCredito &g) { g.aplicacion("00000010", "000100000090", "RB", 50); },
         {"0000001 000100000001 01 01/03 300.00 50.00 250.00 30.00 5.00 25.00 E EMITIDA " + fa},
         "G"},
        {"a foreign voucher in local currency",
         {.saldo = 25, .moneda = "E", .cotizacion = 10, .condicion = "CO"},
         "L",
         [](EmisionFacturasCredito &g) { g.aplicacion("00000010", "000100000090", "RB", 50, 5); },
         {"0000001 000100000001 01 01/03 300.00 50.00 250.00 30.00 5.00 25.00 L EMITIDA " + fa},
         "G"},
        {"a local voucher in foreign currency without a rate", {.saldo = 250}, "E", {}, {}, "S"},
    };
    for (const CasoCuotas &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // The cases share one company. The rows under SI091 hold the number counter, and unless
        // they go too the second case would start at 4 and not at the expected 1.
        ejecuto(QStringLiteral("DELETE FROM CTACLI"));
        ejecuto(QStringLiteral("DELETE FROM CTACLICOMP"));
        ejecuto(QStringLiteral("DELETE FROM FACCRED"));
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI091%'"));
        comprobante(caso.voucher);
        // Calling an empty std::function throws.
        if (caso.anticipos)
            caso.anticipos(*this);
        // Clears the messages of the case before, so that the last one read below belongs to this
        // run.
        dialogos.olvido();
        const GenFC::Resultado r = GenFC::Genero(pedido(caso.moneda));
        // A voucher passed over for want of a rate does not interrupt the run, so this holds for
        // the last case as well.
        EXPECT_TRUE(r.terminado);
        EXPECT_EQ(facturas(), caso.esperadas);
        EXPECT_EQ(estados(), QStringList{QString::fromLatin1(caso.estado)});
        // Fatal, because last() must not be called on an empty list.
        ASSERT_FALSE(dialogos.mostrados().isEmpty());
        const QString final = dialogos.mostrados().last().texto;
        EXPECT_TRUE(final.startsWith(QStringLiteral("Proceso Terminado")));
        // Checks both directions: the notice names the voucher, as 0001-00000010, when nothing was
        // issued, and is absent when something was.
        EXPECT_EQ(final.contains(GenFC::kSinCotizacion + QStringLiteral("0001-00000010")),
                  caso.esperadas.isEmpty())
            << final.toStdString();
    }
}

// Each voucher departs from one that would be issued in a single respect, so none is left out for
// two reasons. They go through one run together, and if a credit invoice does appear, its FACTURA
// tells which voucher let it through.
TEST_P(EmisionFacturasCredito, PasaPorAltoSinAvisoLoQueNoCorresponde)
{
    const std::vector<std::pair<const char *, ComprobanteACredito>> casos{
        {"nothing owed", {.numero = "00000001", .saldo = 0}},
        {"a credit note", {.numero = "00000002", .codigo = "CR"}},
        {"a code without its row", {.numero = "00000003", .codigo = "ZZ"}},
        {"no credit invoices asked", {.numero = "00000004", .estado = "N"}},
        {"already generated", {.numero = "00000005", .estado = "G"}},
        {"only for the overdue run", {.numero = "00000006", .estado = "V"}},
        {"a condition marked at 33", {.numero = "00000007", .condicion = "XX"}},
        {"a condition without its row", {.numero = "00000008", .condicion = "99"}},
        {"a real customer missing", {.numero = "00000009", .realCliente = "0000099"}},
        {"a tax condition missing", {.cliente = "0000003", .numero = "00000011"}},
        {"issued out of the dates", {.numero = "00000012", .emision = QDate(2025, 12, 31)}},
    };
    for (const auto &[nombre, v] : casos)
        comprobante(v);
    // Read before the run, since the states differ from voucher to voucher and each must stay as
    // it was.
    const QStringList antes = estados();
    dialogos.olvido();
    EXPECT_TRUE(GenFC::Genero(pedido()).terminado);
    EXPECT_TRUE(facturas().isEmpty()) << facturas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(estados(), antes);
    // The exact text matters: unlike a missing rate, none of these reasons adds anything to the
    // closing message.
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Proceso Terminado")});
}

TEST_P(EmisionFacturasCredito, LaCorridaDeVencidosComparaVencimientosYTomaLosV)
{
    // Issued before the range but due within it, and the other way round.
    comprobante({.numero = "00000001",
                 .estado = "V",
                 .condicion = "CO",
                 .emision = QDate(2025, 11, 1),
                 .vencimiento = QDate(2026, 2, 1)});
    // Issued within the range but due in 2027, so it must keep its V.
    comprobante({.numero = "00000002",
                 .estado = "V",
                 .condicion = "CO",
                 .emision = QDate(2026, 2, 1),
                 .vencimiento = QDate(2027, 2, 1)});
    // Same dates as the first, but its S belongs to the normal run, so the overdue run leaves it
    // alone.
    comprobante({.numero = "00000003",
                 .estado = "S",
                 .condicion = "CO",
                 .emision = QDate(2025, 11, 1),
                 .vencimiento = QDate(2026, 2, 1)});
    GenFC::Pedido p = pedido();
    // Changes two things at once: the range is compared with the due date instead of the issue
    // date, and state V is taken instead of S.
    p.vencidas = true;
    EXPECT_TRUE(GenFC::Genero(p).terminado);
    EXPECT_EQ(columna(QStringLiteral("SELECT FACTURA FROM FACCRED")),
              QStringList{QStringLiteral("000100000001")});
    EXPECT_EQ(estados(), (QStringList{"G", "V", "S"}));
}

// Two lower limits and no upper ones. The first voucher falls outside by customer and the third by
// number, 5 being below 6; the second has the highest number there is and must still be reached.
TEST_P(EmisionFacturasCredito, LosRangosVaciosLleganHastaElFinal)
{
    comprobante({.cliente = "0000001", .numero = "00000001", .condicion = "CO"});
    comprobante({.cliente = "0000002", .numero = "99999999", .condicion = "CO"});
    comprobante({.cliente = "0000002", .numero = "00000005", .condicion = "CO"});
    GenFC::Pedido p = pedido();
    p.clienteDesde = QStringLiteral("0000002");
    // Given short on purpose: it must act as 00000006.
    p.numeroDesde = QStringLiteral("6");
    EXPECT_TRUE(GenFC::Genero(p).terminado);
    EXPECT_EQ(columna(QStringLiteral("SELECT FACTURA FROM FACCRED")),
              QStringList{QStringLiteral("000199999999")});
    // The same step that fills in the limits, called directly to show both results: the lower
    // number padded to eight digits and the blank upper one turned into the highest.
    const GenFC::Pedido n = GenFC::Normalizado(p);
    EXPECT_EQ(n.numeroDesde, QStringLiteral("00000006"));
    EXPECT_EQ(n.numeroHasta, QStringLiteral("99999999"));
}

// The printing callback stands in for the printer, and the queued answers say whether each print
// came out well. The first part covers a reprint, the second a print that fails.
TEST_P(EmisionFacturasCredito, SeImprimeTrasGrabarYSeReimprimeConLosMismosNumeros)
{
    comprobante({.numero = "00000001"});
    comprobante({.numero = "00000002", .condicion = "CO"});
    std::vector<QStringList> impresos;
    GenFC::Avance avance;
    // Called once for each print, so a reprint calls it again with the same voucher.
    avance.imprimo = [&](const GenFC::Comprobante &c) {
        // What prints is already written.
        EXPECT_EQ(columna(QStringLiteral("SELECT NUMERO FROM FACCRED WHERE FACTURA='") + c.cabeza +
                          QLatin1Char('\''))
                      .size(),
                  qsizetype(c.cuotas.size()));
        QStringList numeros;
        // These numbers have eight digits, without the branch that NUMERO carries in front of them
        // in the table.
        for (const GenFC::Cuota &q : c.cuotas)
            numeros << q.numero;
        impresos.push_back(numeros);
        return GenFC::Impresion::Impresa;
    };
    // The answers are used in order: the first print is refused and so repeated, the repeat is
    // accepted, and then the second voucher's print is accepted. That makes three prints for two
    // vouchers.
    dialogos.respondo(Dialogos::Respuesta::No);
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_TRUE(GenFC::Genero(pedido(), avance).terminado);
    const QStringList primero{"00000001", "00000002", "00000003"};
    ASSERT_EQ(impresos.size(), 3u);
    EXPECT_EQ(impresos[0], primero);
    EXPECT_EQ(impresos[1], primero) << "a reprint keeps the numbers";
    EXPECT_EQ(impresos[2], QStringList{QStringLiteral("00000004")});
    // Three instalments and one make four; the reprint took no numbers from the counter.
    EXPECT_EQ(ultimoNumero(), QStringLiteral("00000004"));

    // A print that fails ends the run; the voucher keeps its rows, to be reprinted.
    comprobante({.numero = "00000003", .condicion = "CO"});
    comprobante({.numero = "00000004", .condicion = "CO"});
    // Replaces the recording callback, so the prints collected above stay as they were.
    avance.imprimo = [](const GenFC::Comprobante &) { return GenFC::Impresion::Fallida; };
    dialogos.olvido();
    EXPECT_FALSE(GenFC::Genero(pedido(), avance).terminado);
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Proceso Interrumpido"));
    // The third voucher was marked before its print failed, and the fourth was never begun. The
    // table then holds 3 + 1 + 1 = 5 rows.
    EXPECT_EQ(estados(), (QStringList{"G", "G", "G", "S"}));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("FACCRED")), 5);
}

// The request to stop appears when the third voucher is announced. That voucher is still finished,
// and the stop leaves the other two waiting: three vouchers of three instalments give nine rows,
// and the counter stands at 9.
TEST_P(EmisionFacturasCredito, UnaParadaConfirmadaDejaEnterosLosComprobantesHechos)
{
    for (const char *numero : {"00000001", "00000002", "00000003", "00000004", "00000005"})
        comprobante({.numero = numero});
    int vistos = 0;
    GenFC::Avance avance;
    // Called as each voucher comes up, which makes it a count of the vouchers begun.
    avance.enProceso = [&vistos](const QString &, const QString &) { ++vistos; };
    avance.cancelacionPedida = [&vistos] { return vistos == 3; };
    // Answers the question whether to cancel; without a yes the request alone is not meant to end
    // the run.
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_FALSE(GenFC::Genero(pedido(), avance).terminado);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("Está seguro que desea cancelar el proceso ?"));
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Proceso Interrumpido"));
    EXPECT_EQ(estados(), (QStringList{"G", "G", "G", "S", "S"}));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("FACCRED")), 9);
    EXPECT_EQ(ultimoNumero(), QStringLiteral("00000009"));
}

// The first voucher has one instalment, so the first insert and the first mark are its own.
// Inserts 2, 3 and 4 and mark 2 therefore belong to the second, and each is made to fail in turn.
TEST_P(EmisionFacturasCredito, UnaSentenciaQueFallaDeshaceSoloSuComprobante)
{
    comprobante({.numero = "00000001", .condicion = "CO"});
    comprobante({.numero = "00000002"});
    // The second voucher's three inserts and its mark.
    const std::vector<std::pair<const char *, int>> pasos{{"INSERT INTO FACCRED", 2},
                                                          {"INSERT INTO FACCRED", 3},
                                                          {"INSERT INTO FACCRED", 4},
                                                          {"UPDATE CTACLICOMP", 2}};
    for (const auto &[inicio, vez] : pasos) {
        SCOPED_TRACE(std::string(inicio) + " " + std::to_string(vez));
        // The statement is found by its opening words and its occurrence, not by a fixed position,
        // so the test does not depend on how many other statements the run sends.
        const int lugar = LugarDeSentencia(
            *ConexionGestion, [] { GenFC::Genero(pedido()); }, QString::fromLatin1(inicio), vez);
        // Without a place there would be nothing to make fail, and the step would prove nothing.
        ASSERT_GT(lugar, 0);
        dialogos.olvido();
        {
            // Kept in a block of its own, so that it is gone before the checks below use the same
            // connection.
            ConexionQueFalla falla(*ConexionGestion, lugar);
            EXPECT_FALSE(GenFC::Genero(pedido()).terminado);
            // Confirms that the planned failure really took place and that the run was not
            // interrupted by something else.
            EXPECT_TRUE(falla.fallo());
        }
        EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Proceso Interrumpido"));
        // Holds also for the later steps, where one, two or all three of the second voucher's rows
        // had been written before the failure.
        EXPECT_EQ(columna(QStringLiteral("SELECT FACTURA FROM FACCRED")),
                  QStringList{QStringLiteral("000100000001")});
        EXPECT_EQ(estados(), (QStringList{"G", "S"}));
        // The counter goes back together with the rows: 2, 3 and 4 do not count as issued.
        EXPECT_EQ(ultimoNumero(), QStringLiteral("00000001")) << "its numbers go unused";
        // Back to the start for the next step.
        ejecuto(QStringLiteral("DELETE FROM FACCRED"));
        // The counter goes too, so that the first voucher gets number 1 again in the next step.
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI091%'"));
        ejecuto(QStringLiteral("UPDATE CTACLICOMP SET ESTADOFC='S'"));
    }
}

TEST_P(EmisionFacturasCredito, ElComprobanteQueTomaOtroPuestoNoSeGeneraDosVeces)
{
    comprobante({.numero = "00000001"});
    comprobante({.numero = "00000002", .condicion = "CO"});
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    bool hecho = false;
    // Once this workstation has read the first voucher as waiting, the other generates the
    // whole range.
    ConexionGestion->setInterceptor([&](const QString &sentencia) -> std::optional<QSqlError> {
        // The flag is set before the other run starts, so that the same statement seen again
        // cannot start it a second time.
        if (!hecho && sentencia.startsWith(QStringLiteral("SELECT CODAPLICAD"))) {
            hecho = true;
            otro.actuo([] { EXPECT_TRUE(GenFC::Genero(pedido()).terminado); });
        }
        // No error: the statement goes on as usual.
        return std::nullopt;
    });
    const GenFC::Resultado r = GenFC::Genero(pedido());
    // The interceptor refers to local variables, so it is removed before they end and before the
    // checks send statements of their own.
    ConexionGestion->setInterceptor({});
    EXPECT_TRUE(r.terminado);
    // The run ends normally with nothing issued. Having read the first voucher as waiting is not
    // enough; it has to find out at the time of writing that another took it.
    EXPECT_TRUE(r.generados.empty());
    // Three instalments and one, all from the other workstation, with no number repeated or
    // skipped.
    EXPECT_EQ(columna(QStringLiteral("SELECT NUMERO FROM FACCRED ORDER BY NUMERO")),
              (QStringList{"000100000001", "000100000002", "000100000003", "000100000004"}));
    EXPECT_EQ(estados(), (QStringList{"G", "G"}));
    EXPECT_EQ(ultimoNumero(), QStringLiteral("00000004"));
}

// Two workstations issuing one range at the same moment, each in a process of its own: every
// voucher's credit invoices once, every number once and in sequence, the counter at the last.
TEST_P(EmisionFacturasCredito, DosPuestosALaVezEmitenCadaComprobanteYCadaNumeroUnaVez)
{
    // Each voucher has three instalments, so 60 vouchers must use exactly the numbers 1 to 180.
    constexpr int kComprobantes = 60;
    for (int n = 1; n <= kComprobantes; ++n) {
        const QByteArray numero = QByteArray::number(n).rightJustified(8, '0');
        // Odd numbers go to the first customer and even ones to the second. The pointer stays
        // valid because `numero` lives until the insert has finished.
        comprobante({.cliente = n % 2 == 0 ? "0000002" : "0000001", .numero = numero.constData()});
    }
    // Engine name and file, in the order in which the issuing program reads its two arguments.
    const QStringList argumentos{GetParam() == MotorDePrueba::Sqlite ? QStringLiteral("sqlite")
                                                                     : QStringLiteral("postgres"),
                                 base->archivoSqlite()};
    std::array<QProcess, 2> puestos;
    for (QProcess &p : puestos) {
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("emisor_facturas_credito_de_prueba")),
                argumentos);
        ASSERT_TRUE(p.waitForStarted());
    }
    // Both start their runs once both have the company open.
    for (QProcess &p : puestos)
        ASSERT_TRUE(
            QTest::qWaitFor([&p] { return p.canReadLine() || p.waitForReadyRead(100); }, 120000) &&
            p.readLine() == "listo\n");
    // Each program is blocked reading its input until this line arrives.
    for (QProcess &p : puestos)
        p.write("\n");
    int emitidos = 0;
    for (QProcess &p : puestos) {
        ASSERT_TRUE(p.waitForFinished(300000));
        // The program returns 0 only when its run ended; an interrupted run gives 4.
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        // The "listo" line was already read, so what remains of the output is just the count.
        emitidos += p.readAllStandardOutput().trimmed().toInt();
    }
    // Only the sum is fixed. How the vouchers are shared between the two depends on timing and is
    // not checked.
    EXPECT_EQ(emitidos, kComprobantes);
    QStringList esperados;
    // Compared as a whole list, so a gap, a repeated number or one too many all show: 000100000001
    // up to 000100000180.
    for (int n = 1; n <= 3 * kComprobantes; ++n)
        esperados << QStringLiteral("0001") + QString::number(n).rightJustified(8, u'0');
    EXPECT_EQ(columna(QStringLiteral("SELECT NUMERO FROM FACCRED ORDER BY NUMERO")), esperados);
    // Lists the pairs of voucher and instalment that occur more than once; there must be none.
    EXPECT_EQ(columna(QStringLiteral("SELECT FACTURA FROM FACCRED GROUP BY FACTURA,CUOTA HAVING "
                                     "COUNT(*) > 1")),
              QStringList());
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(DISTINCT FACTURA) FROM FACCRED")),
              QStringList{QString::number(kComprobantes)});
    EXPECT_EQ(estados(), QStringList(kComprobantes, QStringLiteral("G")));
    // A counter behind the last number would make a later run issue numbers already used.
    EXPECT_EQ(ultimoNumero(), QString::number(3 * kComprobantes).rightJustified(8, u'0'));
}

// The window over the run: its boxes loaded, its two refusals, and a run of its fields.
class VentanaEmisionFacturasCredito : public EmisionFacturasCredito
{
protected:
    void SetUp() override
    {
        EmisionFacturasCredito::SetUp();
        // The parent's set-up may have returned early for the same reasons, so the test is
        // repeated here.
        if (IsSkipped() || HasFatalFailure())
            return;
        filaTablas(QStringLiteral("SI2610001"), funcionTablas({{1, "Central"}}));
        filaTablas(QStringLiteral("SI2610002"), funcionTablas({{1, "Norte"}}));
        // An electronic-voucher branch is not one to issue credit invoices in.
        filaTablas(QStringLiteral("SI2610009"), funcionTablas({{1, "Electronica"}, {35, "S"}}));
        // Its code is not FR but its kind at 16-17 is, which shows that the window picks codes by
        // kind.
        filaTablas(QStringLiteral("SI121FX"),
                   funcionTablas({{1, "Fact. Cred. 2"}, {16, "FR"}, {19, "2"}}));
        // Must be in place before a test builds the window, which reads them in its constructor.
        DatosGenerales.Sucursal = QStringLiteral("0001");
        DatosGenerales.IngresaSucursal = QStringLiteral("S");
        DatosGenerales.CodDoc = QStringLiteral("FR");
    }

    // Column 0 of each box holds the code. Blanks at the ends are removed so that padded codes
    // compare equal.
    static QStringList codigosDe(const ComboMultiColumna &combo)
    {
        QStringList r;
        for (int i = 0; i < combo.ListCount(); ++i)
            r << combo.Columna(i, 0).trimmed();
        return r;
    }
};

TEST_P(VentanaEmisionFacturasCredito, CargaLosCodigosFRYLasSucursalesNoElectronicas)
{
    FRMFacturasCredito v;
    EXPECT_EQ(v.windowTitle(), GenFC::kTitulo);
    Campos::Tabla &c = v.Campos();
    const auto &codigos = *c.Control<ComboMultiColumna>(QStringLiteral("COMCodDoc"));
    // The voucher codes FA, DB, CR, RB and OT are in the same table but have other kinds, so they
    // are not offered.
    EXPECT_EQ(codigosDe(codigos), (QStringList{"FR", "FX"}));
    EXPECT_EQ(codigos.Valor(), QStringLiteral("FR"));
    const auto &sucursales = *c.Control<ComboMultiColumna>(QStringLiteral("COMSucursal"));
    // Branch 0009 is left out because of its S at position 35.
    EXPECT_EQ(codigosDe(sucursales), (QStringList{"0001", "0002"}));
    EXPECT_EQ(sucursales.Valor(), QStringLiteral("0001"));
    EXPECT_TRUE(sucursales.isEnabled());
    // The dates start at today, so a test that runs the window has to set them itself to reach the
    // vouchers of 2026.
    for (const char *fecha : {"TXTDesdeFecha", "TXTHastaFecha", "TXTFecEmision"})
        EXPECT_EQ(c.Valor(QLatin1String(fecha)).toDate(), QDate::currentDate()) << fecha;

    // A blank credit-invoice code of the general data chooses none; a fixed branch is not
    // open to change.
    DatosGenerales.CodDoc = QStringLiteral("  ");
    DatosGenerales.IngresaSucursal = QStringLiteral("N");
    // A new window is needed, as the first one had already taken the earlier values.
    FRMFacturasCredito fija;
    EXPECT_TRUE(fija.Campos().Valor(QStringLiteral("COMCodDoc")).toString().trimmed().isEmpty());
    EXPECT_FALSE(fija.Campos().Control(QStringLiteral("COMSucursal"))->isEnabled());
}

// Gives each field a value different from its default, so that a field not carried over to the
// request is noticed. Nothing is run.
TEST_P(VentanaEmisionFacturasCredito, LosCamposLleganAlPedidoConSuMonedaYSuCorrida)
{
    FRMFacturasCredito v;
    Campos::Tabla &c = v.Campos();
    c.setValor(QStringLiteral("TXTCliente0"), QStringLiteral("0000002"));
    c.setValor(QStringLiteral("TXTCliente1"), QStringLiteral("0000003"));
    c.setValor(QStringLiteral("TXTDesdeFecha"), QDate(2026, 2, 1));
    c.setValor(QStringLiteral("TXTHastaFecha"), QDate(2026, 2, 28));
    c.setValor(QStringLiteral("TXTFecEmision"), QDate(2026, 3, 5));
    c.setValor(QStringLiteral("CHKVencidas"), true);
    c.Control<ComboMultiColumna>(QStringLiteral("COMCodDoc"))->setValor(QStringLiteral("FX"));
    c.Control<ComboMultiColumna>(QStringLiteral("COMSucursal"))->setValor(QStringLiteral("0002"));
    const GenFC::Pedido p = v.Pedido();
    EXPECT_EQ(p.clienteDesde, QStringLiteral("0000002"));
    EXPECT_EQ(p.clienteHasta, QStringLiteral("0000003"));
    EXPECT_EQ(p.desde, QDate(2026, 2, 1));
    EXPECT_EQ(p.hasta, QDate(2026, 2, 28));
    EXPECT_EQ(p.emision, QDate(2026, 3, 5));
    EXPECT_TRUE(p.vencidas);
    EXPECT_EQ(p.codigo, QStringLiteral("FX"));
    EXPECT_EQ(p.sucursal, QStringLiteral("0002"));
    auto *moneda = c.Control<ListaOpciones>(QStringLiteral("OPTComprobante"));
    // The request is built afresh from the controls at each call, so changing the option is enough
    // to see its letter: 0 gives L, 1 gives E and 2 gives X.
    for (const auto &[indice, letra] : {std::pair{0, "L"}, std::pair{1, "E"}, std::pair{2, "X"}}) {
        moneda->setListIndex(indice);
        EXPECT_EQ(v.Pedido().moneda, QLatin1String(letra)) << indice;
    }
}

TEST_P(VentanaEmisionFacturasCredito, ElDobleClicPoneHoyOCopiaElNumeroDesde)
{
    FRMFacturasCredito v;
    v.show();
    // The double clicks and the focus need a window that is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    Campos::Tabla &c = v.Campos();
    for (const char *fecha : {"TXTDesdeFecha", "TXTHastaFecha", "TXTFecEmision"}) {
        SCOPED_TRACE(fecha);
        // An old date, so that today can only have come from the double click.
        c.setValor(QLatin1String(fecha), QDate(2001, 1, 1));
        QWidget *campo = c.Control(QLatin1String(fecha));
        QTest::mouseDClick(campo, Qt::LeftButton);
        EXPECT_EQ(c.Valor(QLatin1String(fecha)).toDate(), QDate::currentDate());
    }
    c.setValor(QStringLiteral("TXTInicial0"), QStringLiteral("00000042"));
    QTest::mouseDClick(c.Control(QStringLiteral("TXTInicial1")), Qt::LeftButton);
    EXPECT_EQ(c.Valor(QStringLiteral("TXTInicial1")).toString(), QStringLiteral("00000042"));
    // Waits, because the focus may leave the field only after pending events are handled.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !c.Control(QStringLiteral("TXTInicial1"))->hasFocus(); }));
}

TEST_P(VentanaEmisionFacturasCredito, SinCodigoOSucursalNoCorreYEnfocaElCampo)
{
    comprobante({.numero = "00000001", .condicion = "CO"});
    FRMFacturasCredito v;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    Campos::Tabla &c = v.Campos();
    // A field left without a choice and the message expected; an empty message means that the
    // window refuses without a dialog.
    struct Caso
    {
        const char *campo;
        const char *mensaje;
    };
    for (const Caso &caso :
         {Caso{"COMCodDoc", "Código de Factura de Crédito Erróneo"}, Caso{"COMSucursal", ""}}) {
        SCOPED_TRACE(caso.campo);
        // Both boxes are made valid again for each case, so that the one cleared below is the only
        // reason to refuse.
        c.Control<ComboMultiColumna>(QStringLiteral("COMCodDoc"))->setValor(QStringLiteral("FR"));
        c.Control<ComboMultiColumna>(QStringLiteral("COMSucursal"))
            ->setValor(QStringLiteral("0001"));
        // Index -1 leaves the box with nothing chosen.
        c.Control<ComboMultiColumna>(QLatin1String(caso.campo))->setListIndex(-1);
        dialogos.olvido();
        v.Acepto();
        // No message at all is expected for the branch, which is different from a dialog with an
        // empty text.
        const QStringList esperados =
            *caso.mensaje ? QStringList{QString::fromUtf8(caso.mensaje)} : QStringList{};
        EXPECT_EQ(dialogos.textos(), esperados);
        if (*caso.mensaje)
            EXPECT_EQ(dialogos.mostrados()[0].titulo, GenFC::kTitulo);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return c.Control(QLatin1String(caso.campo))->hasFocus(); }));
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("FACCRED")), 0);
    }
}

// The lower number 5 leaves out voucher 1, so the run issues 7 and 9, both of customer 0000002.
TEST_P(VentanaEmisionFacturasCredito, CorreLosCamposMostrandoCadaComprobanteYCancelarCierra)
{
    comprobante({.cliente = "0000001", .numero = "00000001", .condicion = "CO"});
    comprobante({.cliente = "0000002", .numero = "00000007", .condicion = "CO"});
    comprobante({.cliente = "0000002", .numero = "00000009", .condicion = "CO"});
    FRMFacturasCredito v;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    Campos::Tabla &c = v.Campos();
    c.setValor(QStringLiteral("TXTDesdeFecha"), QDate(2026, 1, 1));
    c.setValor(QStringLiteral("TXTHastaFecha"), QDate(2026, 12, 31));
    c.setValor(QStringLiteral("TXTFecEmision"), QDate(2026, 6, 1));
    c.setValor(QStringLiteral("TXTInicial0"), QStringLiteral("5"));
    // Returns once the run is over, so the checks can follow directly.
    v.Acepto();
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Proceso Terminado")});
    // The range as it was run: zero-filled, a blank "to" reaching the last number.
    EXPECT_EQ(c.Valor(QStringLiteral("TXTInicial0")).toString(), QStringLiteral("00000005"));
    EXPECT_EQ(c.Valor(QStringLiteral("TXTInicial1")).toString(), QStringLiteral("99999999"));
    EXPECT_EQ(columna(QStringLiteral("SELECT FACTURA FROM FACCRED ORDER BY NUMERO")),
              (QStringList{"000100000007", "000100000009"}));
    EXPECT_EQ(columna(QStringLiteral("SELECT FECEMISION FROM FACCRED")).size(), 2);
    EXPECT_EQ(estados(), (QStringList{"S", "G", "G"}));
    // The labels keep the last voucher handled after the run has ended.
    EXPECT_EQ(v.findChild<QLabel *>(QStringLiteral("LBLCliente"))->text(),
              QStringLiteral("0000002"));
    EXPECT_FALSE(v.findChild<QLabel *>(QStringLiteral("LBLComprobante"))->text().isEmpty());
    auto *aceptar = v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"));
    // The button and the panel must be usable again, so that another run can be started from the
    // same window.
    EXPECT_TRUE(aceptar->isEnabled());
    EXPECT_TRUE(v.findChild<QWidget *>(QStringLiteral("Panel"))->isEnabled());
    // With no run in progress this button closes the window; during a run it only asks to stop.
    v.findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->click();
    EXPECT_FALSE(v.isVisible());
}

TEST_P(VentanaEmisionFacturasCredito, CancelarDuranteLaCorridaPreguntaYDetieneLaEmision)
{
    for (const char *numero : {"00000001", "00000002", "00000003", "00000004"})
        comprobante({.numero = numero, .condicion = "CO"});
    FRMFacturasCredito v;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    Campos::Tabla &c = v.Campos();
    c.setValor(QStringLiteral("TXTDesdeFecha"), QDate(2026, 1, 1));
    c.setValor(QStringLiteral("TXTHastaFecha"), QDate(2026, 12, 31));
    auto *cancelar = v.findChild<QPushButton *>(QStringLiteral("CMDCancelar"));
    int marcas = 0;
    // The user presses "&Cancelar" once the second voucher is marked.
    ConexionGestion->setInterceptor([&](const QString &sentencia) -> std::optional<QSqlError> {
        // The count rises only for statements that mark a voucher. The click is queued and not
        // made here, so it arrives when the run lets the window handle events and not in the
        // middle of a statement.
        if (sentencia.startsWith(QStringLiteral("UPDATE CTACLICOMP")) && ++marcas == 2)
            QTimer::singleShot(0, cancelar, &QPushButton::click);
        return std::nullopt;
    });
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Acepto();
    ConexionGestion->setInterceptor({});
    EXPECT_EQ(dialogos.textos(),
              (QStringList{"Está seguro que desea cancelar el proceso ?", "Proceso Interrumpido"}));
    // The second voucher was already being marked, so it is completed; the stop acts before the
    // third.
    EXPECT_EQ(estados(), (QStringList{"G", "G", "S", "S"}));
    EXPECT_TRUE(v.isVisible()) << "a cancel during the run stops it without closing";
}

// Three runs of one window, each with the printer in a different situation. With the printer and
// the form's rows in place the run asks after each print; the window tests above, which set up
// neither, see no such question.
TEST_P(VentanaEmisionFacturasCredito, LaCorridaImprimeLoGrabadoYUnaImpresoraQueFaltaLaDetiene)
{
    const QString puerto = definoMatricialEnPuerto();
    filaTablas(QStringLiteral("SI6412C001"), QStringLiteral("1001A1608  "));
    filaTablas(QStringLiteral("SI141FRA01"), funcionTablas({{1, "ORIGINAL"},
                                                            {16, "S"},
                                                            {17, "01"},
                                                            {21, "01"},
                                                            {23, "1"},
                                                            {24, "2"},
                                                            {25, "0"},
                                                            {26, "S"},
                                                            {72, "1"}}));
    comprobante({.numero = "00000001", .condicion = "CO"});
    comprobante({.numero = "00000002", .condicion = "CO"});
    FRMFacturasCredito v;
    Campos::Tabla &c = v.Campos();
    c.setValor(QStringLiteral("TXTDesdeFecha"), QDate(2026, 1, 1));
    c.setValor(QStringLiteral("TXTHastaFecha"), QDate(2026, 12, 31));
    // Refused, then accepted on the repeat, then accepted for the second voucher: three questions
    // in all.
    dialogos.respondo(Dialogos::Respuesta::No);
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Si);
    QString texto;
    {
        // Must be listening before the run begins to print; what arrived is read after it ends.
        ExtremoDelPuerto extremo(puerto);
        v.Acepto();
        texto = QString::fromLatin1(extremo.recibido());
    }
    EXPECT_EQ(dialogos.textos().filter(QStringLiteral("Impresión Correcta ?")).size(), 3);
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Proceso Terminado"));
    // The first printed twice with the same number, the second once.
    EXPECT_EQ(texto.count(QStringLiteral("00000001")), 2) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("00000002")), 1) << texto.toStdString();

    // The printer's settings changed between runs: the next run prints where they say now.
    const QString otroPuerto = m_dir.filePath(QStringLiteral("otro puerto"));
    // The same window is used again, so this also shows that it does not hold on to the port of
    // its first run.
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Port"),
                                             otroPuerto);
    // Vouchers 1 and 2 are already marked G, so this is the only one the next run takes.
    comprobante({.numero = "00000003", .condicion = "CO"});
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    {
        ExtremoDelPuerto extremo(otroPuerto);
        v.Acepto();
        texto = QString::fromLatin1(extremo.recibido());
    }
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Proceso Terminado"));
    EXPECT_EQ(texto.count(QStringLiteral("00000003")), 1) << texto.toStdString();

    // A printer this workstation does not have stops the run after the voucher is written: it
    // keeps its credit invoice, to be reprinted, and the next voucher waits.
    RutinasImpresion::BorroRegistroImpresora(QStringLiteral("01"));
    comprobante({.numero = "00000004", .condicion = "CO"});
    comprobante({.numero = "00000005", .condicion = "CO"});
    dialogos.olvido();
    v.Acepto();
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Proceso Interrumpido"));
    EXPECT_EQ(estados(), (QStringList{"G", "G", "G", "G", "S"}));
    // One row for each of the four vouchers marked G, since condition CO gives a single
    // instalment.
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("FACCRED")), 4);
}

// Tests written with TEST_P run only once their fixture is instantiated. Each fixture needs its
// own line, the derived one included, and the engine arrives through GetParam().
TMOX_MOTORES_DE_PRUEBA(EmisionFacturasCredito);
TMOX_MOTORES_DE_PRUEBA(VentanaEmisionFacturasCredito);

} // namespace
