// The fund movement listings on each engine, printed into text files and compared with the
// layouts composed by hand; the journal's balance check, the ledger's account loop and the
// balances with the values to clear, each told from its neighbours by a table of cases.

#include "DiasHabiles.h"
#include "FRMPantalla.h"
#include "ParametrosConsulta.h"
#include "PruebaListadosFondos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselImporteEnLetras.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasImpresionImportes.h"
#include "RutinasImpresionListado.h"
#include "TextoDePdf.h"
#include "VentanasDePrueba.h"
#include "clsConexion.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

// This empty subclass gives the general listing tests a suite of their own; the helpers come from
// PruebaListadosFondos. The expected values below rest on its sample figures: cash 1001 opens with
// 1000 and takes in 1200 in May, bank 2001 opens with 2000 and pays out 500 in March, and 3001
// goes 0 + 500 - 1200 = -700. A change to those vouchers moves most of the numbers in these tests.
class ListadosFondosPrueba : public PruebaListadosFondos
{
};

// The number given to pedido chooses the listing: 1 is the journal by date, 5 the journal by
// voucher code, 2 the ledger, 4 the balance and 6 the accounting entry. Further down, 0 is the
// cash flow statement, 3 the balances and cheques, 8 the cheques and 9 the payment orders and
// receipts.
TEST_P(ListadosFondosPrueba, EachKindPrintsItsLayoutByteForByte)
{
    const struct
    {
        // The name serves twice, as the trace label and as the layout that esperado loads, so a
        // new case needs a layout stored under the same name.
        const char *archivo;
        ListadosFondos::Pedido pedido;
    } casos[] = {
        {"diario.txt", pedido(1, QStringLiteral("Listado por Fecha"))},
        {"diario_codigo.txt",
         [] {
             // The same code at both ends of the range narrows the run to the OP vouchers.
             auto p = pedido(5, QString::fromUtf8("Listado por Cód.Comprobante"));
             p.nivel = 2;
             p.codDesde = p.codHasta = QStringLiteral("OP");
             return p;
         }()},
        {"mayor.txt",
         [] {
             auto p = pedido(2, QStringLiteral("Mayor de Cuentas"));
             p.totalMes = p.conSaldo = true;
             return p;
         }()},
        {"balance.txt", pedido(4, QStringLiteral("Balance de Sumas y Saldos"))},
        {"asiento.txt", pedido(6, QStringLiteral("Asiento Contable"))},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.archivo);
        bool impreso = false;
        const std::optional<QByteArray> hecho = enTexto(c.pedido, impreso);
        // The optional is empty when the run keeps no file, so this has to stop the test before
        // the value is dereferenced below.
        ASSERT_TRUE(hecho.has_value()) << "nothing kept";
        EXPECT_TRUE(impreso);
        // Both sides become std::string so that a mismatch shows as readable text, while the
        // comparison still covers each byte, blanks and line ends included.
        EXPECT_EQ(hecho->toStdString(), esperado(c.archivo).toStdString());
    }
}

// Two vouchers sit on either side of the tolerance: 100.004 - 100 leaves 0.004 and counts as
// balanced, while 100.005 - 100 leaves 0.005 and is reported. The sample vouchers are in the run
// too, and the count of three lines also shows that they balance.
TEST_P(ListadosFondosPrueba, UnbalancedVouchersOnlyFromHalfAUnitOfTheLastDecimal)
{
    const QDate dia(2026, 6, 1);
    cabeza(dia, QStringLiteral("AJ"), QStringLiteral("00000010"), QStringLiteral("Casi"));
    linea({dia, "AJ", "00000010", "0001", "1001", 100.004});
    linea({dia, "AJ", "00000010", "0002", "2001", -100});
    cabeza(dia, QStringLiteral("AJ"), QStringLiteral("00000011"), QStringLiteral("Descuadre"));
    linea({dia, "AJ", "00000011", "0001", "1001", 100.005});
    linea({dia, "AJ", "00000011", "0002", "2001", -100});
    auto p = pedido(1, QStringLiteral("Listado por Fecha"));
    p.sinBalanceo = true;
    const QStringList l = lineas(p);
    // Only the voucher off by 0.005 is listed: its voucher line and its totals, no detail.
    ASSERT_EQ(l.size(), 3) << l.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(l[0].contains(QStringLiteral("NRO.COMPR.: 0001-00000011"))) << l[0].toStdString();
    // The debit of 100.005 is rounded up to 100,01 when printed, so the two totals visibly differ.
    // The concept takes 78 columns, then come two amounts of 19 with a blank between them, 117
    // columns in all.
    EXPECT_EQ(l[1], QStringLiteral("Descuadre").leftJustified(78) +
                        QStringLiteral("100,01").rightJustified(19) + QLatin1Char(' ') +
                        QStringLiteral("100,00").rightJustified(19));
    EXPECT_TRUE(l[2].startsWith(QStringLiteral("TOTAL DEBITOS Y CREDITOS:")));
}

TEST_P(ListadosFondosPrueba, ZeroLinesAndMissingAccountsInTheJournal)
{
    const QDate dia(2026, 7, 1);
    cabeza(dia, QStringLiteral("CE"), QStringLiteral("00000020"), QStringLiteral("Todo cero"));
    linea({dia, "CE", "00000020", "0001", "1001", 0});
    cabeza(dia, QStringLiteral("FA"), QStringLiteral("00000021"), QStringLiteral("Sin cuenta"));
    linea({dia, "FA", "00000021", "0001", "9999", 75});
    auto p = pedido(1, QStringLiteral("Listado por Fecha"));
    // Starting on the vouchers' own day leaves the sample vouchers out, so the first line printed
    // belongs to the voucher with the missing account and its detail is at index 1.
    p.desde = dia;
    const QStringList l = lineas(p);
    EXPECT_FALSE(l.join(QLatin1Char('\n')).contains(QStringLiteral("00000020")))
        << "a voucher of zero lines prints nothing";
    ASSERT_GE(l.size(), 2);
    // Account 9999 has no row in the chart of accounts. The line is still printed with a fixed
    // text in place of the name, so that its amount is not lost from the totals.
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("9999         CUENTA INEXISTENTE ")))
        << l[1].toStdString();
    EXPECT_TRUE(l.last().contains(QStringLiteral("75,00"))) << "its amount still counts";
}

// One table drives the account loop through ranges, currency, an explicit selection, the order and
// groups, and compares only which accounts come out and in what order. The amounts of a group run
// are checked once, after the table.
TEST_P(ListadosFondosPrueba, TheAccountLoopTakesGroupsTypesAndSelections)
{
    // A group row names its account and its currency, whatever the run says.
    fila(QStringLiteral("SI7210501"), QStringLiteral("2001         L"));
    // Account 8888 is in the group but not in the chart of accounts, so the group's run has to
    // show it as nonexistent instead of skipping it.
    fila(QStringLiteral("SI7210502"), QStringLiteral("8888         L"));
    fila(QStringLiteral("SI7210503"), QStringLiteral("1001         E"));
    // The currency code is what the tipoCta case filters on, and 1001 is the one account the test
    // sets to E. The other cases name no currency, so the change does not affect which accounts
    // they list.
    inserto(QStringLiteral("UPDATE PLANCTAS SET CODMONEDA='E' WHERE NROCUENTA='1001'"), {});
    // Each cash movement gets 10 in foreign currency, so the group's E row gives 10 from the
    // opening, 10 from May and a balance of 20. The local amounts would give 1000, 1200 and 2200,
    // which tells the two currencies apart.
    inserto(QStringLiteral("UPDATE MOVFDOSI SET IMPEXTR=10, IMPSEXTR=10 WHERE CUENTA='1001'"), {});
    const struct
    {
        const char *nombre;
        // Each case starts from a fresh balance request and changes only the field it is about, so
        // no selection carries over to the next case.
        std::function<void(ListadosFondos::Pedido &)> cambio;
        // The order matters in this list. The chosen accounts are given as 3001, 1001 and come out
        // by code as 1001, 3001; ordering by name puts Banco Uno before Caja and Proveedores; a
        // group keeps the order of its rows.
        QStringList cuentas;
    } casos[] = {
        {"every account", [](ListadosFondos::Pedido &) {}, {"1001", "2001", "3001"}},
        {"a range",
         [](ListadosFondos::Pedido &p) { p.ctaDesde = QStringLiteral("2"); },
         {"2001", "3001"}},
        {"a short upper bound takes the codes it begins",
         [](ListadosFondos::Pedido &p) { p.ctaHasta = QStringLiteral("2"); },
         {"1001", "2001"}},
        {"the currency code",
         [](ListadosFondos::Pedido &p) { p.tipoCta = QStringLiteral("E"); },
         {"1001"}},
        {"the accounts chosen",
         [](ListadosFondos::Pedido &p) {
             p.seleccion = {QStringLiteral("3001"), QStringLiteral("1001")};
         },
         {"1001", "3001"}},
        {"by name",
         [](ListadosFondos::Pedido &p) { p.orden = QStringLiteral("A"); },
         {"2001", "1001", "3001"}},
        {"a group, in its rows' order",
         [](ListadosFondos::Pedido &p) { p.grupo = QStringLiteral("5"); },
         {"2001", "8888", "1001"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        auto p = pedido(4, QStringLiteral("Balance de Sumas y Saldos"));
        c.cambio(p);
        QStringList cuentas;
        // Account lines are the ones that start with a digit, and their first four characters are
        // the code. Lines that begin with text, such as the total, drop out here.
        for (const QString &l : lineas(p))
            if (!l.isEmpty() && l.at(0).isDigit())
                cuentas << l.left(4);
        EXPECT_EQ(cuentas, c.cuentas);
    }
    auto p = pedido(4, QStringLiteral("Balance de Sumas y Saldos"));
    // The group is written with its leading zero this time, while the table above asks for it as
    // "5". Both forms must reach the rows SI7210501 to SI7210503.
    p.grupo = QStringLiteral("05");
    const QStringList l = lineas(p);
    ASSERT_EQ(l.size(), 5) << l.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(l[1], QStringLiteral("8888          CUENTA INEXISTENTE"));
    // Local in its group row: 2000 before, 500 out; foreign for the cash: 10 in before, 10 more.
    EXPECT_TRUE(l[0].endsWith(QStringLiteral("2.000,00                0,00              500,00 "
                                             "           1.500,00")))
        << l[0].toStdString();
    EXPECT_TRUE(l[2].endsWith(QStringLiteral("10,00               10,00                0,00 "
                                             "              20,00")))
        << l[2].toStdString();
}

// The ledger is run twice: over a period in which the bank does not move, and at level 2 over the
// default period.
TEST_P(ListadosFondosPrueba, TheLedgerWithoutMovementsAndAtLevelTwo)
{
    auto p = pedido(2, QStringLiteral("Mayor de Cuentas"));
    // June starts after the last sample movement, so what the accounts hold by then is all opening
    // balance: 2000 - 500 = 1500 for the bank.
    p.desde = QDate(2026, 6, 1);
    // The bank has a balance and no movement after May: only its total line, opening equal to
    // closing. Nothing at all for an account that keeps no balance.
    p.ctaDesde = QStringLiteral("2001");
    QStringList l = lineas(p);
    ASSERT_EQ(l.size(), 4) << l.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(l[0], QStringLiteral("2001         Banco Uno"));
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("     TOT. 2001 Banco Uno")));
    EXPECT_EQ(l[1].mid(50), QStringLiteral("           1.500,00              0,00               "
                                           "0,00               1.500,00"));
    // At level 2 the movement lines and the underline go.
    p = pedido(2, QStringLiteral("Mayor de Cuentas"));
    p.nivel = 2;
    l = lineas(p);
    // One total line for each of the three accounts that have movements must survive at level 2,
    // though the detail above it is gone. The count of "=" then shows that no underline is left.
    EXPECT_EQ(ListadoDePrueba::Cuento(l.join(QLatin1Char('\n')), QStringLiteral("^ +TOT\\. ")), 3);
    EXPECT_EQ(ListadoDePrueba::Cuento(l.join(QLatin1Char('\n')), QStringLiteral("=")), 0);
    EXPECT_EQ(l.size(), 8) << l.join(QLatin1Char('\n')).toStdString();
}

// The callback is the run's way of being stopped: it is asked during the printing, and it answers
// true from its third call on. Stopping has to return false and discard what was already written,
// so that a partial listing is not taken for a complete one.
TEST_P(ListadosFondosPrueba, AnInterruptedRunLeavesNoFile)
{
    int filas = 0;
    // It starts as true so that the false expected below can only come from the run itself.
    bool impreso = true;
    const auto hecho = enTexto(pedido(1, QStringLiteral("Listado por Fecha")), impreso,
                               [&filas] { return ++filas > 2; });
    EXPECT_FALSE(hecho.has_value());
    EXPECT_FALSE(impreso);
    // The run also leaves FIN in the global CodigoConsulta, which a caller can read after the
    // stop.
    EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
}

// The detail goes to the workbook in both passes and the total row only with ExportarTotales set.
// That gives four rows, the titles and three accounts, or five with the total.
TEST_P(ListadosFondosPrueba, TheWorkbookTakesTheDetailAndTheTotalsOnlyWhenAsked)
{
    for (const bool totales : {false, true}) {
        SCOPED_TRACE(totales);
        // The pass's 0 or 1 goes into the file name, so the second workbook does not land on the
        // first.
        const auto celdas = ListadoDePrueba::EnLibro(
            m_dir.filePath(QStringLiteral("balance%1.xlsx").arg(int(totales))), dialogos,
            [&](RegistroListado &r) {
                r.ExportarTotales = totales ? 1 : 0;
                return ListadosFondos::Imprimo(
                    r, pedido(4, QStringLiteral("Balance de Sumas y Saldos")),
                    [] { return false; });
            },
            0);
        // The size is asserted first because the rows below are read by index.
        ASSERT_EQ(celdas.size(), totales ? 5u : 4u);
        QStringList titulos;
        for (int i = 0; i < 6; ++i)
            titulos << celdas[0].value(i).toString();
        EXPECT_EQ(titulos, (QStringList{"NRO.CTA.", "NOMBRE", "SDO ANTERIOR", "DEBITOS", "CREDITOS",
                                        "SDO ACTUAL"}));
        EXPECT_EQ(celdas[3].value(0).toString(), QStringLiteral("3001"));
        EXPECT_EQ(celdas[3].value(1).toString(), QStringLiteral("Proveedores"));
        // The balance must be stored as a number and not as formatted text, or a spreadsheet could
        // not add it up.
        EXPECT_EQ(celdas[3].value(5).typeId(), QMetaType::Double);
        EXPECT_DOUBLE_EQ(celdas[3].value(5).toDouble(), -700);
        if (totales) {
            EXPECT_EQ(celdas[4].value(0).toString(), QStringLiteral("TOTAL GENERAL"));
            // The opening total is 1000 for cash plus 2000 for the bank, with nothing for 3001.
            // The debits are the 1200 received in cash plus the 500 charged to 3001, which makes
            // 1700.
            EXPECT_DOUBLE_EQ(celdas[4].value(2).toDouble(), 3000);
            EXPECT_DOUBLE_EQ(celdas[4].value(3).toDouble(), 1700);
        }
    }
}

// On the printer the journal breaks by month: the totals restart and a new page begins. The totals
// show the restart, since a running sum would give 500 and 1700 instead of 500 and 1200.
TEST_P(ListadosFondosPrueba, OnThePrinterEachMonthOfTheJournalEndsWithItsTotalsAndItsPage)
{
    impresoraEnArchivo();
    const QStringList l = impresoEnArchivo([&](RegistroListado &r) {
        return ListadosFondos::Imprimo(r, pedido(1, QStringLiteral("Listado por Fecha")),
                                       [] { return false; });
    });
    const QString texto = l.join(u'\n');
    // March's voucher and its total, then May's on a page of its own.
    EXPECT_EQ(ListadoDePrueba::Cuento(texto, QStringLiteral("Pag\\.N\\.: 00000[12]$")), 2);
    // The whole print is searched as one string, so the multiline option is needed for ^ and $ to
    // match at each line. Only the first amount, the debits, is collected.
    const QRegularExpression total(QStringLiteral("^TOTAL DEBITOS Y CREDITOS: +([0-9.,]+) +"
                                                  "([0-9.,]+)$"),
                                   QRegularExpression::MultilineOption);
    QStringList sumas;
    for (auto it = total.globalMatch(texto); it.hasNext();)
        sumas << it.next().captured(1);
    EXPECT_EQ(sumas, (QStringList{"500,00", "1.200,00"})) << texto.toStdString();
    // March's total has to come before the heading of page 2; after it, the total would have
    // slipped onto May's page.
    EXPECT_LT(texto.indexOf(QStringLiteral("500,00\n")),
              texto.indexOf(QStringLiteral("Pag.N.: 000002")));
}

// Three bank lines are set up and only the first is a cheque issued: the second is a debit under
// CH and the third is a credit under another code. With the 500 of March's cheque the total is 500
// + 1234.50 = 1734.50.
TEST_P(ListadosFondosPrueba, TheChequesIssuedOnTheBankWithTheirTotal)
{
    const QDate dia(2026, 4, 2);
    cabeza(dia, QStringLiteral("OP"), QStringLiteral("00000060"), QStringLiteral("Pago"));
    linea({dia, "OP", "00000060", "0001", "2001", -1234.5, {}, "", "CH", "00000124"});
    linea({dia, "OP", "00000060", "0002", "2001", 99, {}, "", "CH", "00000900"});
    linea({dia, "OP", "00000060", "0003", "2001", -10, {}, "", "TR", "00000125"});
    // The payee goes on the lines numbered 0001 of this voucher alone, and it is longer than its
    // column on purpose.
    inserto(QStringLiteral("UPDATE MOVFDOSI SET ORDENCHEQ=? WHERE RNG='0001' AND NUMERO=?"),
            {QStringLiteral("Ferreteria Norte S.A. de Quilmes"), QStringLiteral("00000060")});
    auto p = pedido(8, QStringLiteral("Cheques"));
    p.ctaDesde = QStringLiteral("2001");
    p.codigoCheque = QStringLiteral("CH");
    // The false keeps the page heading in the result, which lineas(p) leaves out, because the
    // heading's lines are checked here as well.
    const QStringList todo = lineas(p, false);
    ASSERT_GE(todo.size(), 9) << todo.join(u'\n').toStdString();
    EXPECT_EQ(todo[0], QStringLiteral("Ferreteria del Sur").leftJustified(64) +
                           QStringLiteral("Pag.N.:      1"));
    EXPECT_EQ(todo[2], QString()) << "the currency's own line";
    EXPECT_EQ(todo[3].trimmed(), QStringLiteral("Listado de Cheques"));
    EXPECT_EQ(todo[4], QString(79, u'-'));
    // The debit and the transfer are not cheques issued; the payee is cut to its column.
    const QStringList esperado{
        QStringLiteral("2001         Banco Uno"),
        QStringLiteral("100326 OP 0001-00000001 00000123 160326                        ") +
            QStringLiteral("500,00").rightJustified(16),
        QStringLiteral("020426 OP 0001-00000060 00000124        Ferreteria Norte S.A.  ") +
            QStringLiteral("1.234,50").rightJustified(16),
        QString(),
        QStringLiteral("TOTAL CHEQUES:").leftJustified(61) +
            QStringLiteral("1.734,50").rightJustified(18),
    };
    EXPECT_EQ(todo.mid(todo.indexOf(QString(), 3) + 1), esperado);
}

TMOX_MOTORES_DE_PRUEBA(ListadosFondosPrueba);

// Holidays are written as month and day without a year. DesdeEl takes a date to the first business
// day on or after it, and Siguiente moves on by the given number of business days, where 0 stays
// on that day.
TEST(DiasHabiles, HolidaysFallOnTheirDayOfEveryYear)
{
    const DiasHabiles dias({QStringLiteral("0817"), QStringLiteral("1225")});
    const struct
    {
        QDate desde, esperado;
        // With 3 further days, Saturday 15/08/2026 first becomes Tuesday the 18th, because Monday
        // the 17th is a holiday, and then goes through the 19th and 20th to Friday the 21st. From
        // Friday 24/12/2027 one day on is Monday the 27th.
        int siguientes;
    } casos[] = {
        // A Saturday, then Sunday and the Monday holiday.
        {QDate(2026, 8, 15), QDate(2026, 8, 18), 0},
        {QDate(2026, 8, 15), QDate(2026, 8, 21), 3},
        // Christmas on a Friday of another year; the walk crosses the weekend.
        {QDate(2027, 12, 24), QDate(2027, 12, 27), 1},
        {QDate(2027, 12, 25), QDate(2027, 12, 27), 0},
        {QDate(2026, 8, 14), QDate(2026, 8, 14), 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.desde.toString().toStdString());
        EXPECT_EQ(dias.Siguiente(dias.DesdeEl(c.desde), c.siguientes), c.esperado);
    }
    // This 25 December is a Thursday, so the false can only come from the holiday and not from a
    // weekend.
    EXPECT_FALSE(dias.EsHabil(QDate(2031, 12, 25)));
    // The same Monday that is a holiday above is a business day when the list is empty, so
    // holidays come from the list alone.
    EXPECT_TRUE(DiasHabiles().EsHabil(QDate(2026, 8, 17)));
}

// The bank's values around a Saturday to-date whose Monday is a holiday: a cheque received due
// on the day after D0 and one issued due after D3, besides March's cheque long due.
class SaldosYCheques : public PruebaListadosFondos
{
protected:
    void SetUp() override
    {
        PruebaListadosFondos::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so without
        // this check the rows below would be written to a database that is not ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The key ends in 0817, month and day, and so makes Monday 17/08 a holiday. This is what
        // pushes the first bucket from Saturday the 15th to Tuesday the 18th.
        fila(QStringLiteral("SI7010817"), QStringLiteral("Feriado"));
        const QDate dia(2026, 8, 10);
        cabeza(dia, QStringLiteral("VA"), QStringLiteral("00000030"), QStringLiteral("Valores"));
        // The three lines add up to zero, 300 - 200 - 100, so the voucher balances. The bank ends
        // at 1500 + 300 - 200 = 1600.
        linea({dia, "VA", "00000030", "0001", "2001", 300, QDate(2026, 8, 19), "Recibido", "CH",
               "00000777"});
        linea({dia, "VA", "00000030", "0002", "2001", -200, QDate(2026, 8, 25), "Emitido", "CH",
               "00000778"});
        linea({dia, "VA", "00000030", "0003", "1001", -100});
    }
    static ListadosFondos::Pedido saldos()
    {
        auto p = pedido(3, QStringLiteral("Listado de Saldos y Cheques"));
        // The listing is asked for as of one date, so the from-date is left null and the heading
        // shows only "al 15/08/2026".
        p.desde = {};
        p.hasta = QDate(2026, 8, 15);
        return p;
    }
    // Joins amounts with two decimals in columns of 19, as the listing prints them, so the
    // expected lines can be written as plain numbers.
    static QString baldes(std::initializer_list<double> importes)
    {
        QString t;
        for (double v : importes)
            t += RutinasImpresion::FormateoImporte(2, v, 19, 0, true);
        return t;
    }
};

// Four dated buckets, from the first business day on, stand between the opening figure and the
// full balance. The 300 due on the 19th enters from the second date on, 1500 to 1800; the -200 due
// on the 25th falls after the last date, so it shows only in the final 1600.
TEST_P(SaldosYCheques, TheBucketsFollowTheBusinessDays)
{
    const QStringList todo = lineas(saldos(), false);
    ASSERT_EQ(todo.size(), 10) << todo.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(todo[2].trimmed(), QStringLiteral("Listado de Saldos y Cheques  al 15/08/2026"));
    // The day's label is the Tuesday, not the Saturday.
    QString rotulos = QString(36, QLatin1Char(' '));
    // The labels stand over the second to the fifth amount. The account takes 17 columns and the
    // first amount 19, which makes the 36 blanks, and each label is right-aligned in a column of
    // 19 like the amounts under it.
    for (const char *d : {"18/08/2026", "19/08/2026", "20/08/2026", "21/08/2026"})
        rotulos += QString::fromLatin1(d).rightJustified(19);
    EXPECT_EQ(todo[5], rotulos);
    const QStringList l = todo.mid(todo.indexOf(QString()) + 1);
    // 1600 in all; the cheque received out of the first two, the one issued in all but the last.
    ASSERT_EQ(l.size(), 2) << l.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(l[0],
              QStringLiteral("2001         Banc") + baldes({1500, 1500, 1800, 1800, 1800, 1600}));
    EXPECT_EQ(l[1],
              QStringLiteral("TOTALES:         ") + baldes({1500, 1500, 1800, 1800, 1800, 1600}));
}

// The values still to clear are grouped by due date, starting from a balance of 1500 without them:
// the 300 of the 19th raises it to 1800 and the 200 of the 25th lowers it to 1600. March's cheque
// was due long before the to-date, so it is already in the 1500 and has no group.
TEST_P(SaldosYCheques, TheDetailGroupsTheValuesStillToClearByDueDate)
{
    const struct
    {
        const char *nombre;
        int nivel;
        // detalle asks for the groups by due date, and sinMovimientos replaces each group's lines
        // with its total and the running balance.
        bool detalle, sinMovimientos;
        QStringList esperado;
    } casos[] = {
        {"level 2 without detail prints nothing", 2, false, false, {}},
        {"level 2 with detail: the detail alone",
         2,
         true,
         false,
         {QStringLiteral("2001         Banco Uno").leftJustified(77) +
              QStringLiteral("SALDO ANTERIOR: ") + baldes({1500}),
          QStringLiteral("FECHA: 19/08/26"),
          QString(18, QLatin1Char(' ')) +
              QStringLiteral("100826 VA 0001-00000030    CH 00000777            300,00") +
              QString(20, QLatin1Char(' ')) + QStringLiteral("Recibido"),
          QString(), QStringLiteral("FECHA: 25/08/26"),
          QString(18, QLatin1Char(' ')) + QStringLiteral("100826 VA 0001-00000030    CH 00000778") +
              QString(19, QLatin1Char(' ')) + QStringLiteral("            200,00 Emitido"),
          QString()}},
        {"without the movements: each due date's totals and balance",
         1,
         true,
         true,
         {QStringLiteral("2001         Banco Uno").leftJustified(77) +
              QStringLiteral("SALDO ANTERIOR: ") + baldes({1500}),
          QStringLiteral("FECHA: 19/08/26"),
          QStringLiteral("                           TOTAL").leftJustified(55) +
              baldes({300, 0, 1800}),
          QStringLiteral("FECHA: 25/08/26"),
          QStringLiteral("                           TOTAL").leftJustified(55) +
              baldes({0, 200, 1600}),
          QStringLiteral("2001         Banc") + baldes({1500, 1500, 1800, 1800, 1800, 1600}),
          QStringLiteral("TOTALES:         ") + baldes({1500, 1500, 1800, 1800, 1800, 1600})}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        auto p = saldos();
        p.nivel = c.nivel;
        p.detalle = c.detalle;
        p.sinMovimientos = c.sinMovimientos;
        bool impreso = false;
        const auto hecho = enTexto(p, impreso);
        // A case without lines means more than an empty text: no file may be kept and the run must
        // report that it printed nothing.
        if (c.esperado.isEmpty()) {
            EXPECT_FALSE(hecho.has_value());
            EXPECT_FALSE(impreso);
            continue;
        }
        EXPECT_EQ(lineas(p), c.esperado);
    }
}

TMOX_MOTORES_DE_PRUEBA(SaldosYCheques);

// The cash account's flows by concept: a customer's cash and a cash payment this year, a loan
// and the opening the year before, and a code no concept has.
class FlujoDeEfectivo : public PruebaListadosFondos
{
protected:
    void SetUp() override
    {
        PruebaListadosFondos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // This mark makes 1001 the account whose movements the statement follows; the counterpart
        // lines on 3001 stay out of it.
        inserto(QStringLiteral("UPDATE PLANCTAS SET CTAEFE='S' WHERE NROCUENTA='1001'"), {});
        fila(QStringLiteral("SI911AC1"), QStringLiteral("Cobranzas"));
        fila(QStringLiteral("SI911AF1"), QStringLiteral("Prestamos"));
        fila(QStringLiteral("SI911EC1"), QStringLiteral("Pagos a proveedores"));
        // The sample receipt of 1200 gets the collections concept. The cash opening of the year
        // before is left without a code, which is where the 1000 under "Sin Codigo" comes from.
        inserto(QStringLiteral("UPDATE MOVFDOSI SET CODEFE='AC1' WHERE CODIGO='RC' AND "
                               "CUENTA='1001'"),
                {});
        movimiento(QDate(2026, 9, 1), "EC1", -300, "00000040");
        movimiento(QDate(2026, 9, 2), "ZZZ", 50, "00000041");
        movimiento(QDate(2025, 3, 1), "AF1", 400, "00000042");
    }
    // Writes a cash line and its counterpart on 3001, then sets the concept on the cash line. That
    // update finds the line by number and account, so each call needs a voucher number not used
    // elsewhere, or it would also recode the earlier movement.
    void movimiento(const QDate &fecha, const char *concepto, double importe, const char *numero)
    {
        linea({fecha, "CJ", numero, "0001", "1001", importe});
        linea({fecha, "CJ", numero, "0002", "3001", -importe});
        inserto(QStringLiteral("UPDATE MOVFDOSI SET CODEFE=? WHERE NUMERO=? AND CUENTA='1001'"),
                {QString::fromLatin1(concepto), QString::fromLatin1(numero)});
    }
    // A line of the statement: 36 columns of text, then this period and the year before in 21
    // columns each with a blank between them, 79 in all.
    static QString par(const QString &cabeza, double actual, double anterior)
    {
        return cabeza.leftJustified(36) +
               RutinasImpresion::FormateoImporte(2, actual, 21, 0, true) + QLatin1Char(' ') +
               RutinasImpresion::FormateoImporte(2, anterior, 21, 0, true);
    }
    static QString concepto(const char *codigo, const char *nombre, double actual, double anterior)
    {
        return par(QString::fromLatin1(codigo) + QStringLiteral("  ") + QString::fromLatin1(nombre),
                   actual, anterior);
    }
};

// AC1 and EC1 meet in the operating activities, 1200 - 300 = 900, and AF1 gives the 400 of
// financing the year before. That year's increase is 1000 + 400 = 1400, which opens this period,
// and the closing balance is 1400 + 900 + 50 = 2350.
TEST_P(FlujoDeEfectivo, TheStatementComparesThePeriodWithTheYearBefore)
{
    auto p = pedido(0, QStringLiteral(" Estado de Flujo de Efectivo"));
    const QStringList todo = lineas(p, false);
    ASSERT_GE(todo.size(), 8);
    EXPECT_EQ(todo[0].size(), 77) << "the page is 79 columns wide";
    EXPECT_EQ(todo[2].trimmed(), QStringLiteral("Estado de Flujo de Efectivo"));
    // The dates end where the amounts under them end: 47 + 10 is column 57, the end of 36 + 21,
    // and 12 blanks and 10 more characters reach column 79.
    EXPECT_EQ(todo[5], QString(47, u' ') + QStringLiteral("31/12/2026") + QString(12, u' ') +
                           QStringLiteral("31/12/2025"));
    const QString raya = QString(36, u' ') + QString(21, u'-') + u' ' + QString(21, u'-');
    const QStringList esperado{
        QStringLiteral("     SIN CODIGO"),
        concepto("   ", "Sin Codigo", 0, 1000),
        raya,
        QStringLiteral("     INGRESOS"),
        concepto("AC1", "Cobranzas", 1200, 0),
        concepto("AF1", "Prestamos", 0, 400),
        raya,
        QStringLiteral("     EGRESOS"),
        concepto("EC1", "Pagos a proveedores", 300, 0),
        raya,
        par(QStringLiteral("     ACT. OPERATIVAS"), 900, 0),
        par(QStringLiteral("     ACT. FINANCIACION"), 0, 400),
        QString(36, u' ') + QString(21, u'=') + u' ' + QString(21, u'='),
        par(QStringLiteral("     INCREMENTO/DISMINUCION NETO"), 900, 1400),
        QString(),
        par(QStringLiteral("     SALDO INICIO PERIODO"), 1400, 0),
        // The unknown code's 50 is in the balance only.
        par(QStringLiteral("     SALDO FIN PERIODO"), 2350, 1400),
    };
    EXPECT_EQ(todo.mid(todo.indexOf(QString()) + 1), esperado);
}

// A period that starts on 29 February has no such day the year before. The two movements around
// 28/02/2023 show where the comparison starts: 70 is right, 75 would mean a day too early and 0 a
// day too late.
TEST_P(FlujoDeEfectivo, ALeapDayPeriodAndTheUncodedMovements)
{
    movimiento(QDate(2023, 2, 28), "AF1", 70, "00000050");
    movimiento(QDate(2023, 2, 27), "AF1", 5, "00000051");
    auto p = pedido(0, QStringLiteral(" Estado de Flujo de Efectivo"));
    p.desde = QDate(2024, 2, 29);
    p.hasta = QDate(2024, 12, 31);
    const QStringList l = lineas(p);
    // The year before starts on 28/02/2023: 70 in, 5 out.
    EXPECT_TRUE(l.contains(concepto("AF1", "Prestamos", 0, 70))) << l.join(u'\n').toStdString();

    p = pedido(0, QStringLiteral(" Estado de Flujo de Efectivo"));
    // At level 2 this request prints the cash movements of the period that have no concept instead
    // of the statement.
    p.nivel = 2;
    // Every cash line has a code, the unknown one too: nothing is listed and no file is kept.
    bool impreso = true;
    EXPECT_FALSE(enTexto(p, impreso).has_value());
    EXPECT_FALSE(impreso);
    // Both lines of the voucher lose their code, yet the listing must show the cash line alone,
    // since 3001 is not marked as a cash account.
    inserto(QStringLiteral("UPDATE MOVFDOSI SET CODEFE=NULL WHERE NUMERO='00000040'"), {});
    const QStringList todo = lineas(p, false);
    ASSERT_GE(todo.size(), 3);
    EXPECT_EQ(todo[2].trimmed(), QStringLiteral("Estado de Flujo de Efectivo - Sin Codigo"));
    EXPECT_EQ(todo.mid(todo.indexOf(QString()) + 1),
              QStringList{QStringLiteral("010926 CJ 0001-00000040  X   1 1001         Caja")});
}

TMOX_MOTORES_DE_PRUEBA(FlujoDeEfectivo);

// The bank's cheques on the forms of a model written into the coded table, on the direct
// printer whose port is a file.
class FormulariosDeCheque : public PruebaListadosFondos
{
protected:
    void SetUp() override
    {
        PruebaListadosFondos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        impresoraEnArchivo();
        const QDate dia(2026, 3, 20);
        cabeza(dia, QStringLiteral("OP"), QStringLiteral("00000070"), QStringLiteral("Pagos"));
        // Three cheques that differ in what matters to a form: one with a due date, one of zero
        // and one without a due date. Together with March's cheque of 500 the run meets four and
        // prints three.
        linea({dia, "OP", "00000070", "0001", "2001", -250, QDate(2026, 4, 5), "", "CH"});
        linea({dia, "OP", "00000070", "0002", "2001", 0, {}, "", "CH"});
        linea({dia, "OP", "00000070", "0003", "2001", -75.5, {}, "", "CH"});
        // The payee goes on all the cheques, March's included, so one name is expected on each
        // form.
        inserto(QStringLiteral("UPDATE MOVFDOSI SET ORDENCHEQ='Proveedor SA' WHERE CODCOMP='CH'"),
                {});
    }
    // Row "00" with the amount at `columnaImporte`, the due date at 10 (month at 15, year at
    // 30), the payee at 10 and the words at 5; row "01" puts them on lines 1 to 4.
    void modelo(int columnaImporte, const QString &fila02 = {})
    {
        QString f0(100, u' ');
        // Positions count from 1, so 1 is taken off for the string index. Numbers are filled with
        // zeros to their width: column 60 in three places is written as "060".
        const auto pongo = [](QString &f, int posicion, int valor, int largo) {
            f.replace(posicion - 1, largo, QString::number(valor).rightJustified(largo, u'0'));
        };
        pongo(f0, 1, columnaImporte, 3);
        pongo(f0, 4, 10, 3);
        pongo(f0, 7, 10, 3);
        pongo(f0, 10, 5, 3);
        pongo(f0, 40, 15, 3);
        pongo(f0, 43, 30, 3);
        QString f1(100, u' ');
        for (int k = 1; k <= 4; ++k)
            pongo(f1, 1 + 2 * (k - 1), k, 2);
        fila(QStringLiteral("SI74100100"), f0);
        fila(QStringLiteral("SI74100101"), f1);
        if (!fila02.isEmpty())
            fila(QStringLiteral("SI74100102"), fila02);
    }
    ListadosFondos::Pedido formularios() const
    {
        auto p = pedido(8, QStringLiteral("Cheques"));
        p.ctaDesde = QStringLiteral("2001");
        p.codigoCheque = QStringLiteral("CH");
        p.formulario = true;
        // Model "001" is the one whose rows modelo writes under the keys SI74100100 to SI74100102,
        // so modelo has to run before a print with this request.
        p.modelo = QStringLiteral("001");
        return p;
    }
    QStringList imprimo(const ListadosFondos::Pedido &p)
    {
        return impresoEnArchivo([&p](RegistroListado &r) {
            return ListadosFondos::Imprimo(r, p, [] { return false; });
        });
    }
    // Takes the amount in words from the same routine as the print, in up to two lines of 50, and
    // returns the first, so the tests need not spell the words out.
    static QString palabras(double importe)
    {
        std::array<qint16, 4> anchos{50, 50, 0, 0};
        std::array<QString, 4> lineas;
        RutinasDorsel::ArmoImporteEnLetras(importe, QString(), anchos, lineas, QString());
        return lineas[0];
    }
};

// Follows each field of the model to its place on the paper. A cheque without a due date keeps its
// date line empty, while a cheque of zero takes no space at all, so the third printed one starts
// exactly 36 lines after the first.
TEST_P(FormulariosDeCheque, EachFieldAtItsColumnAndLineAndAZeroChequeNotPrinted)
{
    modelo(60);
    const QStringList l = imprimo(formularios());
    // Without row "02": 18 lines a cheque, three cheques of an amount.
    const qsizetype primera = l.indexOf(QRegularExpression(QStringLiteral(".*\\.-")));
    ASSERT_GE(primera, 0) << l.join(u'\n').toStdString();
    // The last cheque has text on 4 of its 18 lines at most, so the 14 lines after them are not
    // required to be there.
    ASSERT_GE(l.size(), primera + 3 * 18 - 14) << l.join(u'\n').toStdString();
    const QStringList cheque = l.mid(primera, 4);
    // Column 60 means 59 blanks before the amount, which is filled with asterisks to 14
    // characters: eight before 500,00 and nine before 75,50.
    EXPECT_EQ(cheque[0], QString(59, u' ') + QStringLiteral("********500,00.-"));
    // The day is at column 10, the month at 15 and the year at 30, as the model says: 9 blanks and
    // 2 digits, 3 blanks, the five letters of the month and 10 blanks.
    EXPECT_EQ(cheque[1], QString(9, u' ') + QStringLiteral("16   MARZO") + QString(10, u' ') +
                             QStringLiteral("26"));
    EXPECT_EQ(cheque[2], QString(9, u' ') + QStringLiteral("Proveedor SA"));
    EXPECT_EQ(cheque[3], QString(4, u' ') + palabras(500).leftJustified(50, u'-'));
    EXPECT_EQ(l.value(primera + 18), QString(59, u' ') + QStringLiteral("********250,00.-"));
    EXPECT_EQ(l.value(primera + 19), QString(9, u' ') + QStringLiteral("05   ABRIL") +
                                         QString(10, u' ') + QStringLiteral("26"));
    // The third has no due date, and the zero cheque between them printed nothing.
    EXPECT_EQ(l.value(primera + 36), QString(59, u' ') + QStringLiteral("*********75,50.-"));
    EXPECT_EQ(l.value(primera + 37), QString());
    EXPECT_EQ(ListadoDePrueba::Cuento(l.join(u'\n'), QStringLiteral("\\.-$")), 3);
}

TEST_P(FormulariosDeCheque, AColumnBeyondTheFormIsNotPrinted)
{
    modelo(140);
    const QStringList l = imprimo(formularios());
    EXPECT_EQ(ListadoDePrueba::Cuento(l.join(u'\n'), QStringLiteral("\\*\\.-")), 0);
    // The other fields keep their places when the amount's column is off the form: the payee
    // appears on the three cheques, and the zero one still prints nothing.
    EXPECT_EQ(ListadoDePrueba::Cuento(l.join(u'\n'), QStringLiteral("^ {9}Proveedor SA$")), 3);
}

TEST_P(FormulariosDeCheque, SheetsOfThreeFromTheThirdPlaceAndTheStubNumbers)
{
    // Two lines a cheque, three a sheet, four empty lines after a full sheet.
    modelo(60, QStringLiteral("020304"));
    auto p = formularios();
    p.comienzo = 3;
    // Renumbering writes back to the movements: each printed cheque takes the next number from
    // 1500 on, both as its own number and as its stub. March's cheque changes from 00000123 to
    // 00001500.
    p.renumero = true;
    p.talon = 1500;
    const QStringList l = imprimo(p);
    const qsizetype primera = l.indexOf(QRegularExpression(QStringLiteral(".*\\.-")));
    ASSERT_GE(primera, 0);
    const QStringList esperado{
        QString(59, u' ') + QStringLiteral("********500,00.-"),
        QString(9, u' ') + QStringLiteral("16   MARZO") + QString(10, u' ') + QStringLiteral("26"),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(59, u' ') + QStringLiteral("********250,00.-"),
        QString(9, u' ') + QStringLiteral("05   ABRIL") + QString(10, u' ') + QStringLiteral("26"),
        QString(59, u' ') + QStringLiteral("*********75,50.-"),
        QString(),
    };
    EXPECT_EQ(l.mid(primera, esperado.size()), esperado) << l.join(u'\n').toStdString();
    // Numbered in print order, the zero cheque left as it was.
    QStringList numeros;
    Recordset rst;
    clsConexion &cn = *ConexionGestion;
    ASSERT_GT(RutinasBaseDatos::AbroRecordset(
                  rst,
                  QStringLiteral("SELECT NROCOMP, TALON FROM MOVFDOSI WHERE CODCOMP='CH' ORDER BY "
                                 "FECHA, NUMERO, RNG"),
                  {}, cn.TipoDeCursor, cn.UbicacionCursor, cn),
              0);
    for (; !rst.Eof(); rst.MoveNext())
        numeros << rst.Texto(QStringLiteral("NROCOMP")).trimmed() + u'/' +
                       rst.Texto(QStringLiteral("TALON")).trimmed();
    // The third entry is the zero cheque, still blank in both fields. It does not use up a number
    // either, so the next one takes 1502 and not 1503.
    EXPECT_EQ(numeros,
              (QStringList{"00001500/00001500", "00001501/00001501", "/", "00001502/00001502"}));
}

TEST_P(FormulariosDeCheque, OnTheDirectPrinterTheModelsSpacingAndPitchHoldForTheFormsAlone)
{
    codigosDeImpresora();
    const struct
    {
        const char *fila02;
        // These are printer codes: 0x12 returns to the normal pitch and 0x0F starts the compressed
        // one, while ESC 0 sets eight lines an inch and ESC 2 six.
        QByteArray pagina;
        bool ancha;
    } casos[] = {
        // Eight lines an inch on the normal pitch: the compressed print takes the normal font
        // and the page starts with the eighth-of-an-inch spacing; 80 columns.
        {"0200008 ",
         QByteArray("\x12\x1b"
                    "0"),
         false},
        // Compressed at six lines an inch: 131 columns.
        {"020000 C",
         QByteArray("\x0f\x1b"
                    "2"),
         true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.fila02);
        // The rows of the model from the pass before are removed first, because modelo adds its
        // rows under the same keys.
        inserto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI741001%'"), {});
        modelo(100, QString::fromLatin1(c.fila02));
        imprimo(formularios());
        const QByteArray b = bytesRecibidos();
        // The literal is split after the escape because a hex escape takes in all the digits that
        // follow: "\x1b2" would be read as one character and not as ESC and "2".
        const QByteArray normal("\x12\x1b"
                                "2");
        // The listing opens with its own font and spacing, and the form's page then sets the ones
        // of the model, so both sequences are expected in that order at the very start.
        ASSERT_TRUE(b.startsWith(QByteArray(normal + c.pagina)))
            << b.left(12).toHex().toStdString();
        // The listing's own spacing and font put back once the forms are done.
        EXPECT_GT(b.lastIndexOf(normal), b.indexOf(c.pagina, normal.size()));
        EXPECT_EQ(b.count("\x1b"
                          "0"),
                  c.ancha ? 0 : 1);
        // The amount at column 100 fits the compressed pitch alone.
        EXPECT_EQ(ListadoDePrueba::Cuento(recibido().join(u'\n'),
                                          QStringLiteral(" {99}\\*{8}500,00\\.-$")),
                  c.ancha ? 1 : 0);
    }
}

// The rest of a line of words is normally filled with dashes. For country "P" the first line is
// left with blanks when a second one follows, while the second is still filled with dashes to its
// 50 columns.
TEST_P(FormulariosDeCheque, ParaguaysFirstLineOfWordsEndsInBlanksWhenASecondFollows)
{
    modelo(60);
    // The words' first line 12 wide and their second at column 5 of line 5.
    const auto cambio = [this](const char *fila, int posicion, const char *texto) {
        const QString clave = QStringLiteral("SI741001") + QLatin1String(fila);
        QString f = campo(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE = ?"), {clave})
                        .toString()
                        .leftJustified(100);
        f.replace(posicion - 1, int(qstrlen(texto)), QString::fromLatin1(texto));
        inserto(QStringLiteral("UPDATE TABLAS SET FUNCION = ? WHERE CLAVE = ?"), {f, clave});
    };
    cambio("00", 13, "005");
    cambio("01", 9, "05");
    cambio("01", 33, "12");
    std::array<qint16, 4> anchos{12, 50, 0, 0};
    std::array<QString, 4> letras;
    RutinasDorsel::ArmoImporteEnLetras(250, QString(), anchos, letras, QString());
    // The case is only worth something if the words really run onto a second line at this width,
    // so that is checked before printing.
    ASSERT_FALSE(letras[1].trimmed().isEmpty()) << "250 takes two lines of words";
    const struct
    {
        const char *pais;
        QString primera;
    } casos[] = {
        {"", letras[0].leftJustified(12, u'-')},
        {"P", RutinasGenerales::SinEspaciosFinales(letras[0])},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.pais);
        DatosGenerales.PAIS = QString::fromLatin1(c.pais);
        const QStringList l = imprimo(formularios());
        const qsizetype primera = l.indexOf(QRegularExpression(QStringLiteral(".*250,00\\.-")));
        ASSERT_GE(primera, 0) << l.join(u'\n').toStdString();
        EXPECT_EQ(l.value(primera + 3), QString(4, u' ') + c.primera);
        EXPECT_EQ(l.value(primera + 4), QString(4, u' ') + letras[1].leftJustified(50, u'-'));
    }
}

// With three cheques the screen shows two pages, the first with 500 and 250 and the last with
// 75,50. The button of each case decides whether the run goes on to the second page and whether it
// counts as done.
TEST_P(FormulariosDeCheque, OnTheScreenEverySecondChequeEndsItsPage)
{
    modelo(60);
    for (const auto &c : kDosPaginas) {
        SCOPED_TRACE(c.boton);
        const auto [paginas, bien] = enPantalla(formularios(), c.boton);
        EXPECT_EQ(bien, c.bien);
        ASSERT_EQ(paginas.size(), c.vistas);
        EXPECT_EQ(DescartoRespuestasPendientes(), 1);
        // The first page holds the first two cheques, the last the third.
        EXPECT_TRUE(paginas[0].contains(QStringLiteral("********500,00.-")));
        EXPECT_TRUE(paginas[0].contains(QStringLiteral("********250,00.-")));
        EXPECT_FALSE(paginas[0].contains(QStringLiteral("75,50")));
        if (c.vistas > 1)
            EXPECT_TRUE(paginas[1].contains(QStringLiteral("*********75,50.-")));
    }
}

// A PDF is made without asking for a name, then its text is read back. Only the fields and their
// order are compared, since the columns are not kept when runs of blanks are reduced.
TEST_P(FormulariosDeCheque, OnAPdfPrinterEachChequeKeepsItsLines)
{
    modelo(60);
    const QString carpeta = definoPdfAutomatico(QStringLiteral("Cheques PDF"));
    RegistroListado r;
    r.Destino = QStringLiteral("I");
    r.Impresora = QStringLiteral("02");
    RutinasImpresion::AbroListado(r);
    ASSERT_FALSE(r.Cancelado);
    // The name is given without its extension; the file looked for below is cheques.pdf in the
    // folder set up for the PDF printer.
    r.PDFArchivo = QStringLiteral("cheques");
    ASSERT_TRUE(ListadosFondos::Imprimo(r, formularios(), [] { return false; }));
    const QString archivo = carpeta + QStringLiteral("cheques.pdf");
    ASSERT_TRUE(QFileInfo::exists(archivo))
        << QDir(carpeta).entryList(QDir::Files).join(u' ').toStdString();
    QStringList lineas;
    for (const QString &l : TextoDePdf(archivo).split(u'\n'))
        if (!l.trimmed().isEmpty())
            lineas << l.simplified();
    // Each cheque's amount, due date, payee and words, in the order of their lines; the one
    // without a due date prints none.
    const auto enPalabras = [](double importe) {
        return palabras(importe).leftJustified(50, u'-').simplified();
    };
    EXPECT_EQ(lineas,
              (QStringList{"********500,00.-", "16 MARZO 26", "Proveedor SA", enPalabras(500),
                           "********250,00.-", "05 ABRIL 26", "Proveedor SA", enPalabras(250),
                           "*********75,50.-", "Proveedor SA", enPalabras(75.5)}));
}

TMOX_MOTORES_DE_PRUEBA(FormulariosDeCheque);

// The voucher codes with their kind, and a second payment order in April under a code of its own.
class OrdenesPagoRecibos : public PruebaListadosFondos
{
protected:
    void SetUp() override
    {
        PruebaListadosFondos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The description takes 15 places and the voucher's kind the next two. PP has a code of
        // its own but the kind OP, and that is what brings it in among the payment orders.
        fila(QStringLiteral("SI121AP"), QStringLiteral("Apertura       AP"));
        fila(QStringLiteral("SI121OP"), QStringLiteral("Orden de Pago  OP"));
        fila(QStringLiteral("SI121PP"), QStringLiteral("Pago Servicios OP"));
        fila(QStringLiteral("SI121RC"), QStringLiteral("Recibo         RC"));
        const QDate abril(2026, 4, 2);
        cabeza(abril, QStringLiteral("PP"), QStringLiteral("00000004"),
               QStringLiteral("Pago de servicios"));
        linea({abril, "PP", "00000004", "0001", "3001", 250, {}, "Luz"});
        linea({abril, "PP", "00000004", "0002", "1001", -250});
    }
    // Hides the base's pedido, which is called here by its full name, and leaves recibos to choose
    // between payment orders and receipts.
    static ListadosFondos::Pedido pedido(bool recibos)
    {
        auto p = PruebaListadosFondos::pedido(9, QStringLiteral("Ordenes de Pago/Recibos"));
        p.recibos = recibos;
        return p;
    }
};

TEST_P(OrdenesPagoRecibos, EachJournalPrintsItsLayoutByteForByte)
{
    // The orders' months each end with their totals and the next starts a page, on a text file
    // as on the printer; the receipts show no address.
    const struct
    {
        const char *archivo;
        bool recibos;
    } casos[] = {{"ordenes_pago.txt", false}, {"recibos.txt", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.archivo);
        bool impreso = false;
        const std::optional<QByteArray> hecho = enTexto(pedido(c.recibos), impreso);
        ASSERT_TRUE(hecho.has_value()) << "nothing kept";
        EXPECT_TRUE(impreso);
        EXPECT_EQ(hecho->toStdString(), esperado(c.archivo).toStdString());
    }
}

// The codes are gathered from the voucher lines in date order, so the list shows both which
// vouchers were taken and that each was printed once. Some installations take the vouchers of both
// kinds, whichever listing is asked for, and one changes the receipts' title and shows the
// address.
TEST_P(OrdenesPagoRecibos, TheVoucherKindChoosesTheCodesBarTheInstallationsThatTakeEveryOne)
{
    const QString instalacion = ConexionGestion->NMOD;
    // The installation is kept in the global connection, which outlives this test. The guard puts
    // it back at any exit, including the early return of a failed ASSERT.
    const auto vuelta = qScopeGuard([instalacion] { ConexionGestion->NMOD = instalacion; });
    const struct
    {
        const char *instalacion;
        bool recibos;
        QStringList codigos;
        const char *titulo;
        bool domicilio;
    } casos[] = {
        {"", false, {"OP", "PP"}, "Listado de Ordenes de Pago", true},
        {"", true, {"RC"}, "Listado de Recibos", false},
        {"NOIZ", true, {"RC"}, "Subdiario de Cobranzas", true},
        {"BOMU", false, {"OP", "PP", "RC"}, "Listado de Ordenes de Pago", true},
        {"LOSK", true, {"OP", "PP", "RC"}, "Listado de Recibos", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.instalacion) + (c.recibos ? " receipts" : " orders"));
        ConexionGestion->NMOD = QString::fromLatin1(c.instalacion);
        const QStringList l = lineas(pedido(c.recibos), false);
        QStringList codigos;
        for (const QString &t : l)
            if (const qsizetype i = t.indexOf(QStringLiteral("COD.COMP.: ")); i >= 0)
                codigos << t.mid(i + 11, 2);
        EXPECT_EQ(codigos, c.codigos);
        ASSERT_GE(l.size(), 4);
        EXPECT_EQ(l[3].trimmed(), QString::fromLatin1(c.titulo));
        EXPECT_EQ(l[1].startsWith(QStringLiteral("Av. Mitre 100")), c.domicilio) << l[1].toStdString();
        EXPECT_EQ(l[2].isEmpty(), !c.domicilio) << "the town's line stands, empty without the address";
    }
}

TEST_P(OrdenesPagoRecibos, AtLevelTwoOnlyTheVoucherLinesAndTotals)
{
    auto p = pedido(false);
    p.nivel = 2;
    // A single day leaves March's order alone in the run, so the four lines are its heading, its
    // concept with the totals, a blank and the month's total.
    p.desde = p.hasta = QDate(2026, 3, 10);
    const QStringList l = lineas(p);
    ASSERT_EQ(l.size(), 4) << l.join(u'\n').toStdString();
    EXPECT_TRUE(l[0].contains(QStringLiteral("NRO.COMPR.: 0001-00000001")));
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("Pago a proveedor")));
    EXPECT_TRUE(l[2].isEmpty());
    EXPECT_TRUE(l[3].startsWith(QStringLiteral("TOTAL DEBITOS Y CREDITOS:")));
}

// The framed forms: the company's block, the accounts settled beside what pays them, the total
// in words and the signatures.
TEST_P(OrdenesPagoRecibos, TheWorkbookTakesTheJournalsLinesAndItsTotalsOnlyWhenAsked)
{
    for (const bool totales : {false, true}) {
        SCOPED_TRACE(totales);
        const auto celdas = ListadoDePrueba::EnLibro(
            m_dir.filePath(QStringLiteral("ordenes%1.xlsx").arg(int(totales))), dialogos,
            [&](RegistroListado &r) {
                r.ExportarTotales = totales ? 1 : 0;
                return ListadosFondos::Imprimo(r, pedido(false), [] { return false; });
            },
            0);
        // The titles, the two lines of each order, and with the totals each order's and each
        // month's.
        ASSERT_EQ(celdas.size(), totales ? 9u : 5u);
        EXPECT_EQ(celdas[0].value(0).toString(), QStringLiteral("FECHA"));
        EXPECT_EQ(celdas[0].value(13).toString(), QStringLiteral("CONCEPTO"));
        EXPECT_EQ(celdas[1].value(4).toString(), QStringLiteral("3001"));
        EXPECT_DOUBLE_EQ(celdas[1].value(11).toDouble(), 500);
        EXPECT_EQ(celdas[2].value(9).toString(), QStringLiteral("00000123"));
        EXPECT_DOUBLE_EQ(celdas[2].value(12).toDouble(), 500);
        if (totales) {
            EXPECT_EQ(celdas[3].value(0).toString(), QStringLiteral("Pago a proveedor"));
            EXPECT_EQ(celdas[4].value(0).toString(), QStringLiteral("TOTAL"));
            // Row 8 is the total of April, the last month, so it holds that order's 250 and not
            // the 750 of both.
            EXPECT_DOUBLE_EQ(celdas[8].value(12).toDouble(), 250);
        }
    }
}

// The same orders and receipts on framed forms instead of the journal: the accounts settled on one
// side, what pays them on the other. The company's data and two more accounts are added so that a
// form has several entries.
class FormulariosOrdenesRecibos : public OrdenesPagoRecibos
{
protected:
    void SetUp() override
    {
        OrdenesPagoRecibos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.Cp = QStringLiteral("1878");
        DatosGenerales.Telefonos = QStringLiteral("4253-0000");
        DatosGenerales.Cuit = QStringLiteral("30-12345678-9");
        DatosGenerales.MonedaLocal = QStringLiteral("PESOS");
        // The March order pays three accounts with its one cheque.
        plan(QStringLiteral("3002"), QStringLiteral("C"), QStringLiteral("Acreedores Varios"),
             QStringLiteral("2.1.02"));
        plan(QStringLiteral("3003"), QStringLiteral("C"), QStringLiteral("Impuestos"),
             QStringLiteral("2.1.03"));
        const QDate pago(2026, 3, 10);
        linea({pago, "OP", "00000001", "0003", "3002", 100});
        linea({pago, "OP", "00000001", "0004", "3003", 50});
        // The line that pays has to cover the accounts added above: 500 + 100 + 50 = 650. Without
        // this the order would no longer balance.
        inserto(QStringLiteral("UPDATE MOVFDOSI SET IMPLOCAL=650, IMPSLOCAL=-650 WHERE "
                               "CODIGO='OP' AND RNG='0002'"),
                {});
    }
    static ListadosFondos::Pedido pedido(bool recibos)
    {
        auto p = OrdenesPagoRecibos::pedido(recibos);
        p.formulario = true;
        // The period is the day of the one sample voucher of that kind, so a request gives a
        // single form unless a test widens the dates.
        p.desde = p.hasta = recibos ? QDate(2026, 5, 15) : QDate(2026, 3, 10);
        return p;
    }
};

TEST_P(FormulariosOrdenesRecibos, EachFormPrintsItsLayoutByteForByte)
{
    // Without a copies row: one copy of eleven entry lines; the receipt in this installation
    // takes its debits as the accounts and its credits as what pays them.
    const QString instalacion = ConexionGestion->NMOD;
    const auto vuelta = qScopeGuard([instalacion] { ConexionGestion->NMOD = instalacion; });
    const struct
    {
        const char *archivo;
        bool recibos;
        const char *instalacion;
    } casos[] = {{"orden_pago_formulario.txt", false, ""}, {"recibo_formulario.txt", true, "BILT"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.archivo);
        ConexionGestion->NMOD = QString::fromLatin1(c.instalacion);
        bool impreso = false;
        const std::optional<QByteArray> hecho = enTexto(pedido(c.recibos), impreso);
        ASSERT_TRUE(hecho.has_value()) << "nothing kept";
        EXPECT_TRUE(impreso);
        EXPECT_EQ(hecho->toStdString(), esperado(c.archivo).toStdString());
    }
}

// A form's length is its entry lines plus 30 fixed ones: 11 + 30 = 41. The lines to skip after a
// copy are not written to a text file, so two copies of 20 lines give exactly 2 x 50 = 100.
TEST_P(FormulariosOrdenesRecibos, TheCopiesAndTheirLinesFromTheVoucherKindsRow)
{
    // Returns the number of copies and of lines. The copies are counted by the column titles,
    // which are printed once on each.
    const auto formularios = [this](const ListadosFondos::Pedido &p) {
        const QStringList l = lineas(p, false);
        return std::pair{int(l.count(QStringLiteral("|NRO.DE CTA   NOMBRE             IMPORTE|"
                                                    "CHEQUE BANCO                  IMPORTE|"))),
                         int(l.size())};
    };
    auto p = pedido(false);
    // One copy is 11 entry lines and 30 others.
    EXPECT_EQ(formularios(p), std::pair(1, 41));
    p.dosCopias = true;
    EXPECT_EQ(formularios(p), std::pair(2, 82));
    // The row says 2 copies of 20 lines: the two copies asked for are no longer read.
    fila(QStringLiteral("SI141OPF1"), QString(18, u' ') + QStringLiteral("20052"));
    EXPECT_EQ(formularios(p), std::pair(2, 100));
    // More entries than a copy's lines: every one printed, on further lines before the total.
    inserto(QStringLiteral("UPDATE TABLAS SET FUNCION=? WHERE CLAVE='SI141OPF1'"),
            {QString(QString(18, u' ') + QStringLiteral("02051"))});
    const QStringList l = lineas(p, false);
    // The row now allows 2 entry lines and one copy, but the order settles three accounts. The
    // form grows by a line instead of dropping one: 3 + 30 = 33.
    EXPECT_EQ(l.size(), 33);
    EXPECT_TRUE(l.contains(QStringLiteral("|3003         Impuestos            50,00|") +
                           QString(37, u' ') + QLatin1Char('|')));
}

TEST_P(FormulariosOrdenesRecibos, AReceiptsValuesWithTheirStubAndBankAndTheDateAloneAtItsHead)
{
    const QString instalacion = ConexionGestion->NMOD;
    const auto vuelta = qScopeGuard([instalacion] { ConexionGestion->NMOD = instalacion; });
    ConexionGestion->NMOD = QStringLiteral("BRAX");
    plan(QStringLiteral("1100"), QStringLiteral("V"), QStringLiteral("Valores a depositar"),
         QStringLiteral("1.1.04"));
    // The bank's code 07 on the movement is looked up in this row, and the form has room for only
    // the first nine characters of the name.
    fila(QStringLiteral("SI35107"), QStringLiteral("Banco Provincia de Buenos Aires"));
    const QDate cobro(2026, 5, 15);
    linea({cobro, "RC", "00000002", "0003", "1100", 300, QDate(2026, 5, 20)});
    // The new value gets a stub number and a bank but no cheque number, so the form has to show
    // the stub, cut to its last six digits: 00004567 becomes 004567.
    inserto(QStringLiteral("UPDATE MOVFDOSI SET TALON='00004567', BANCO='07' WHERE RNG='0003' AND "
                           "CODIGO='RC'"),
            {});
    // The settled account is raised to match what pays it, 1200 in cash and 300 in values, so the
    // receipt still balances at 1500.
    inserto(QStringLiteral("UPDATE MOVFDOSI SET IMPLOCAL=1500, IMPSLOCAL=-1500 WHERE RNG='0002' "
                           "AND CODIGO='RC'"),
            {});
    const QStringList l = lineas(pedido(true), false);
    // The date alone instead of the company's block, one framed blank line before the total.
    ASSERT_EQ(l.size(), 33) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0], QStringLiteral("| ").leftJustified(61) + QStringLiteral("Fecha: 15/05/26  |"));
    EXPECT_EQ(l[11],
              QStringLiteral("|3001         Proveedores       1.500,00|       Caja            "
                             "      1.200,00|"));
    EXPECT_EQ(l[12], QString(QLatin1Char('|') + QString(39, u' ') +
                             QStringLiteral("|004567 Banco Pro 200526        300,00|")));
    EXPECT_EQ(l[23], QString(QLatin1Char('|') + QString(77, u' ') + QLatin1Char('|')));
    EXPECT_TRUE(l[24].startsWith(QStringLiteral("|            | T O T A L :      1.500,00|")))
        << l[24].toStdString();
}

// Unlike the text file, the printer does get the skipped lines. From one signature line to the
// next there are 5 skipped lines and a whole copy of 20 + 30, which makes 55.
TEST_P(FormulariosOrdenesRecibos, OnThePrinterEachCopyIsFollowedByTheLinesItSkips)
{
    // Two copies of 20 entry lines, 5 lines skipped after each; the cheque due on the day of
    // its order shows no due date.
    fila(QStringLiteral("SI141OPF1"), QString(18, u' ') + QStringLiteral("20052"));
    // With the due date equal to the order's date, the form must leave that place blank. The last
    // check of this test looks for those blanks after the bank's name.
    inserto(QStringLiteral("UPDATE MOVFDOSI SET FVTO=FECHA WHERE CODIGO='OP'"), {});
    impresoraEnArchivo();
    const QStringList l = impresoEnArchivo([&](RegistroListado &r) {
        return ListadosFondos::Imprimo(r, pedido(false), [] { return false; });
    });
    const QString firmas =
        QStringLiteral("      Firma           Nro Documento           V. emisor         Firma Autor.");
    QList<qsizetype> finales;
    for (qsizetype i = 0; i < l.size(); ++i)
        if (l[i].trimmed() == firmas.trimmed())
            finales << i;
    ASSERT_EQ(finales.size(), 2) << l.join(u'\n').toStdString();
    for (qsizetype k = 1; k <= 5; ++k)
        EXPECT_TRUE(l.value(finales[0] + k).trimmed().isEmpty()) << k;
    EXPECT_TRUE(l.value(finales[0] + 6).contains(QStringLiteral("|-----"))) << "the second copy";
    EXPECT_EQ(finales[1] - finales[0], 20 + 30 + 5);
    EXPECT_TRUE(l.join(u'\n').contains(QStringLiteral("|000123 Banco Uno       ")))
        << "no due date on the order's own day";
}

// The printer codes are counted in the bytes sent. The journal sets the compressed pitch on each
// of its two pages and the normal font at the start and the end, while the forms use the normal
// font on their two pages as well, 4 times in all.
TEST_P(FormulariosOrdenesRecibos, OnThePrinterEachFormStartsOnTheNormalPitch)
{
    // The journal's pages start compressed; each form's on the normal font.
    impresoraEnArchivo();
    codigosDeImpresora();
    const QByteArray comprimida("\x0f\x1b"
                                "2"),
        normal("\x12\x1b"
               "2");
    for (const bool formulario : {true, false}) {
        SCOPED_TRACE(formulario);
        auto p = pedido(false);
        p.formulario = formulario;
        // The whole year brings in April's order beside March's, because one form alone would not
        // show that the font is set again on each page.
        p.desde = QDate(2026, 1, 1);
        p.hasta = QDate(2026, 12, 31);
        impresoEnArchivo([&](RegistroListado &r) {
            return ListadosFondos::Imprimo(r, p, [] { return false; });
        });
        const QByteArray b = bytesRecibidos();
        // Opened and closed on the normal font; between them a page for each of the two orders.
        EXPECT_EQ(b.count(comprimida), formulario ? 0 : 2);
        EXPECT_EQ(b.count(normal), formulario ? 4 : 2);
    }
}

// Each order's form must be shown once, when it is printed, and closing the listing must not show
// the last one again. The answer left over at the end is the proof: one more showing would have
// used it up.
TEST_P(FormulariosOrdenesRecibos, OnTheScreenEachFormIsShownAndClosingShowsNothingMore)
{
    // March's order and April's, each shown once printed; a stop at the first ends the run.
    for (const auto &c : kDosPaginas) {
        SCOPED_TRACE(c.boton);
        auto p = pedido(false);
        p.desde = QDate(2026, 1, 1);
        p.hasta = QDate(2026, 12, 31);
        const auto [paginas, bien] = enPantalla(p, c.boton);
        EXPECT_EQ(bien, c.bien);
        EXPECT_EQ(paginas.size(), c.vistas);
        // The answer armed for a showing that never came.
        EXPECT_EQ(DescartoRespuestasPendientes(), 1);
    }
}

TMOX_MOTORES_DE_PRUEBA(OrdenesPagoRecibos);
// The derived fixture needs its own line: a parameterised suite belongs to the class named in its
// tests and does not take over the engines set for its base.
TMOX_MOTORES_DE_PRUEBA(FormulariosOrdenesRecibos);

} // namespace
