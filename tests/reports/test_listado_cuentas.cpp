// The current-account listings of both sides on each engine, printed into a text file and read
// back: the rows decoded, the voucher groups of the period by their balance, the account by
// number with its stored balances, the totals by level, order and code structure, the heads
// that are missing, and ranges typed with the characters of a statement.

#include "CuentasDePrueba.h"
#include "LibroDeCalculo.h"
#include "Recordset.h"
#include "TextosDePrueba.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <tuple>

namespace {

using Lado = PedidoCuentas::Lado;

// A row as the ledger's statement gives it, in memory.
Recordset FilaEnMemoria(Lado lado, const char *moneda, double totalML, double totalME,
                        double cotizacion, const QVariant &anulacion, const QString &codigo,
                        const QString &condicion)
{
    // The side decides the party's column and the tenth one: customers carry a seller there,
    // suppliers a second date. The other columns are shared, so one case table can serve both
    // sides.
    const bool clientes = lado == Lado::Cliente;
    // Names and values are paired by position alone: the entry at a given place in this list names
    // the value at the same place in the row below. Adding, dropping or moving a column has to be
    // done in both lists at once, or the decoder would read a neighbour's value.
    const QStringList columnas{clientes ? QStringLiteral("CLIENTE") : QStringLiteral("PROVEEDOR"),
                               QStringLiteral("CABEZA"),
                               QStringLiteral("CODCABEZA"),
                               QStringLiteral("APLICADO"),
                               QStringLiteral("CODAPLICAD"),
                               QStringLiteral("CONDCOMPRA"),
                               QStringLiteral("FECEMISION"),
                               QStringLiteral("NROREAL"),
                               QStringLiteral("FECVENC"),
                               clientes ? QStringLiteral("VENDEDOR") : QStringLiteral("FECCONTAB"),
                               QStringLiteral("MONEDAORIG"),
                               QStringLiteral("LETRA"),
                               QStringLiteral("USUARIO"),
                               QStringLiteral("TOTALML"),
                               QStringLiteral("SALDOML"),
                               QStringLiteral("TOTALME"),
                               QStringLiteral("SALDOME"),
                               QStringLiteral("COTIZACION"),
                               QStringLiteral("XFILLER"),
                               QStringLiteral("FECANULACION"),
                               QStringLiteral("FUNSI12"),
                               QStringLiteral("FUNSI08")};
    // One date serves as issue date, due date and, for suppliers, the posting date, since the
    // decoding test looks at amounts, signs and the party and not at dates.
    const QDate dia(2026, 3, 10);
    // The voucher is its own head: the applied number is twelve zeros, which is what EsCabeza is
    // expected to recognise. The party is given short, as "12", so that its padding can be
    // checked, and each amount is stored twice, as total and as balance, so that both must come
    // out decoded alike.
    std::vector<QList<QVariant>> filas{{QStringLiteral("12"),
                                        QStringLiteral("000100000001"),
                                        QStringLiteral("FA"),
                                        QStringLiteral("000000000000"),
                                        QStringLiteral("FA"),
                                        QStringLiteral("01"),
                                        dia,
                                        QStringLiteral("000100000001"),
                                        dia,
                                        clientes ? QVariant(QStringLiteral("007")) : QVariant(dia),
                                        QLatin1String(moneda),
                                        QStringLiteral("A"),
                                        QStringLiteral("ANA"),
                                        totalML,
                                        totalML,
                                        totalME,
                                        totalME,
                                        cotizacion,
                                        QString(),
                                        anulacion,
                                        codigo,
                                        condicion}};
    return Recordset::EnMemoria(columnas, std::move(filas), Recordset::Acceso::SoloLectura);
}

// The same table runs on both sides, so a rule that held for customers alone would show up with
// "(suppliers)" in its trace. The row is built in memory, with no engine involved, which is why
// this is a plain TEST and not one of the parametrised ones below.
TEST(MovimientoCuentaLeo, EachSideDecodesItsRowsAsTheListingsCountThem)
{
    // A coded row is one fixed-position text: the description starts at position 1, the two-letter
    // kind at 16 and the sign at 60. The decoder finds each part by its position, so a number
    // moved here would give a voucher without kind or sign and not an error.
    const QString factura = FilaCodificada(
        {{1, QStringLiteral("Factura")}, {16, QStringLiteral("FC")}, {60, QStringLiteral("+")}});
    // The receipt differs from the invoice in its sign, "-", which must give a signo of -1 and,
    // with a current-account condition, a weight of -1.
    const QString recibo = FilaCodificada(
        {{1, QStringLiteral("Recibo")}, {16, QStringLiteral("RC")}, {60, QStringLiteral("-")}});
    // Nothing follows the kind: trimmed, the row has no sign at all.
    const QString sinSigno =
        FilaCodificada({{1, QStringLiteral("Interno")}, {16, QStringLiteral("XX")}});
    // The two conditions differ in the "S" at position 31, the mark of a cash sale. The row
    // without it ends after its description, so the decoder also has to cope with a text shorter
    // than the position it looks at.
    const QString cuenta = FilaCodificada({{1, QStringLiteral("Cta Cte")}});
    const QString contado =
        FilaCodificada({{1, QStringLiteral("Contado")}, {31, QStringLiteral("S")}});
    // The first members are what goes into the row; from ml on they are what must come out. signo
    // is the voucher's own sign, while peso is the weight it has in the listings, which a cash
    // condition brings down to 0.
    struct Caso
    {
        const char *nombre;
        const char *moneda;
        double totalML, totalME, cotizacion;
        QVariant anulacion;
        QString codigo, condicion;
        double ml, me;
        int signo, peso;
        bool tieneCodigo;
    };
    // Amounts are rounded to two decimals, so 121.004 gives 121 and 0.004 gives 0. An annulled
    // voucher keeps its sign but counts 0 in both currencies. At a rate of 0 just the voucher's
    // own currency survives: 80 and 10 give 0 and 10 for "E", but 80 and 0 for "L". The cash sale
    // keeps its 50 and its sign, yet weighs 0.
    const Caso casos[] = {
        {"an invoice, rounded", "L", 121.004, 0.004, 1, {}, factura, cuenta, 121, 0, 1, 1, true},
        {"annulled", "L", 121, 3, 1, QDate(2026, 3, 11), factura, cuenta, 0, 0, 1, 1, true},
        {"a cash condition", "L", 50, 0, 1, {}, factura, contado, 50, 0, 1, 0, true},
        {"foreign at rate 0", "E", 80, 10, 0, {}, factura, cuenta, 0, 10, 1, 1, true},
        {"local at rate 0", "L", 80, 10, 0, {}, factura, cuenta, 80, 0, 1, 1, true},
        {"a receipt", "L", 30, 0, 1, {}, recibo, cuenta, 30, 0, -1, -1, true},
        {"no sign", "L", 30, 0, 1, {}, sinSigno, cuenta, 30, 0, 0, 0, true},
        {"no voucher code row", "L", 30, 0, 1, {}, QString(), QString(), 30, 0, 0, 0, false},
    };
    for (const Lado lado : {Lado::Cliente, Lado::Proveedor})
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.nombre) +
                         (lado == Lado::Cliente ? " (customers)" : " (suppliers)"));
            const Recordset rst = FilaEnMemoria(lado, c.moneda, c.totalML, c.totalME, c.cotizacion,
                                                c.anulacion, c.codigo, c.condicion);
            // Leo has to be told the side because the row does not have the same columns on both:
            // asking a supplier's row for the seller, or a customer's for the posting date, would
            // name a column that is not there.
            const MovimientoCuenta m = MovimientoCuenta::Leo(rst, lado);
            EXPECT_DOUBLE_EQ(m.totalML, c.ml);
            EXPECT_DOUBLE_EQ(m.totalME, c.me);
            EXPECT_DOUBLE_EQ(m.saldoML, c.ml) << "the balances are decoded as the amounts";
            EXPECT_EQ(m.signo, c.signo);
            EXPECT_EQ(m.Peso(), c.peso);
            EXPECT_EQ(m.tieneCodigo, c.tieneCodigo);
            EXPECT_TRUE(m.EsCabeza());
            EXPECT_EQ(m.parte, QStringLiteral("12     ")) << "the party held as 7 characters";
        }
}

// FallaCondicion answers whether a pair of balances must be left out, so true means "not printed".
// The two flags choose what is tested: both currencies together, or else the single balance of the
// head's own currency.
TEST(FallaCondicion, TheBalanceConditionTestsBothCurrenciesOrTheHeadsOwn)
{
    struct Caso
    {
        const char *condicion;
        double ml, me;
        bool ambas, extranjera, falla;
    };
    // Condition "1" lets everything here through. "2" asks for zero, "3" for below zero, "4" for
    // above zero and "5" for other than zero. With both currencies one balance that meets the
    // condition is enough: 0 and 5 pass "2" thanks to the 0, and pass "5" thanks to the 5, while 3
    // and 5 fail "2". With one currency, 0 and 5 pass "2" for a local head and fail it for a
    // foreign one.
    const Caso casos[] = {
        {"1", 5, 5, false, false, false}, {"2", 0, 5, false, false, false},
        {"2", 0, 5, false, true, true},   {"2", 0, 5, true, false, false},
        {"2", 3, 5, true, false, true},   {"3", -1, 0, false, false, false},
        {"3", 0, -1, false, false, true}, {"3", 0, -1, true, false, false},
        {"4", 1, 0, false, false, false}, {"4", 0, 0, true, false, true},
        {"5", 0, 0, true, false, true},   {"5", 0, 5, true, false, false},
        {"5", 0, 5, false, false, true},  {"5", 0, 5, false, true, false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(LadoListado::FallaCondicion(QLatin1String(c.condicion), c.ml, c.me, c.ambas,
                                              c.extranjera),
                  c.falla)
            << c.condicion << " " << c.ml << "/" << c.me << (c.ambas ? " both" : "")
            << (c.extranjera ? " foreign head" : "");
}

// The base fixture supplies the connection, the request m_pedido, the recorded dialogs and the
// helpers that insert rows and print. This class adds one customer whose three invoices cover the
// cases that tell the listings apart: settled in the period, open, and issued before it but partly
// paid in it.
class ListadoCtaCte : public CuentasDePrueba
{
protected:
    void SetUp() override
    {
        CuentasDePrueba::SetUp();
        // A skip or a fatal failure in the base ends just that function, so control comes back
        // here. Without this check the inserts below would go ahead on a connection that may not
        // have been set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The customer goes in before his vouchers. Telephone, seller and other data come from the
        // helper's defaults, which the expected lines below rely on: 4444-5555 and seller 007.
        cliente("0000001", "Cliente Uno");
        // A settled invoice, an open one and, before the period, one whose receipt falls in it.
        cli({"0000001", "000100000001", "FA", "", "", QDate(2026, 3, 10), 121, 0});
        // An application repeats the number and code of its head and adds its own, so invoice 1
        // and receipt 9 form one group. The receipt gives no balance: what is still owed is stored
        // in the head's row, here 0 after 121 paid.
        cli({"0000001", "000100000001", "FA", "000100000009", "RC", QDate(2026, 3, 20), 121});
        // Issue dates and numbers run in different orders on purpose: head 2 is of March 15, but
        // receipt 9 of March 20 belongs to head 1. A listing sorted by group and one sorted by
        // date therefore give different sequences.
        cli({"0000001", "000100000002", "FA", "", "", QDate(2026, 3, 15), 50, 50});
        cli({"0000001", "000100000003", "FA", "", "", QDate(2026, 2, 10), 80, 50});
        // The numbers to remember for the tests below: 80 less 30 leaves the 50 stored in the
        // head. In the period only the receipt's -30 is seen, since the invoice is of February.
        cli({"0000001", "000100000003", "FA", "000100000010", "RC", QDate(2026, 3, 5), 30});
        m_pedido.tipo = QStringLiteral("F");
    }
};

// The detail lines of the listing: those that begin with an internal number.
QStringList Detalles(const QStringList &lineas)
{
    // The number must be followed by a blank or by the "*" that marks a supplier's voucher in a
    // payment order. Headings, totals and rules do not begin with twelve digits. Lines of the
    // account by date begin with the issue date, so they do not match either until that date has
    // been removed.
    QStringList d;
    static const QRegularExpression numero(QStringLiteral("^\\d{12}[ *]"));
    for (const QString &l : lineas)
        if (numero.match(l).hasMatch())
            d << l;
    return d;
}

// The first line that begins with `inicio`; -1 for none.
qsizetype Linea(const QStringList &lineas, const QString &inicio)
{
    // Callers mostly pass the result to QList::value, which gives an empty text for -1. A missing
    // line then fails as a plain comparison instead of indexing out of range; where operator[] is
    // used, an ASSERT on the index comes first.
    for (qsizetype i = 0; i < lineas.size(); ++i)
        if (lineas[i].startsWith(inicio))
            return i;
    return -1;
}

// A line of the listing as the text file keeps it, without the blanks it ends in (an amount of
// 0 prints as blanks).
QString Renglon(const QString &texto)
{
    // Expected lines are written with the full width of their columns, zero amounts included, and
    // trimmed here, so the table shows which columns are blank while the comparison matches the
    // trimmed line of the file.
    QString t = texto;
    while (t.endsWith(u' '))
        t.chop(1);
    return t;
}

// Fourteen blanks, the width of one amount column. A detail line of customers has 75 characters
// before the amounts and four amount columns after them, 75 + 4 * 14 = 131, which is also the
// length of the dashed rules.
const QString kCero(14, u' ');

// The cells of a workbook's row as texts.
QStringList Textos(const QList<QVariant> &fila)
{
    // Comparing a whole row as texts gives one readable difference when a cell moves. Figures are
    // checked apart as doubles, so that their text form does not matter.
    QStringList t;
    for (const QVariant &v : fila)
        t << v.toString();
    return t;
}

// The balance of each group starts at zero and adds just the rows of the period. Head 1 shows 121
// and then blank, as 121 - 121 = 0. Head 3 is of February and is not printed, so its receipt shows
// -30 and not the 50 that is really owed.
TEST_P(ListadoCtaCte, MovementsByDatePrintEachGroupWithItsBalanceFromZero)
{
    // "1" is the condition that keeps groups at zero; without it the settled invoice and its
    // receipt could be left out of the expected list.
    m_pedido.condicion = QStringLiteral("1");
    const QStringList l = lineas(m_pedido);
    // Condition, seller, currency and rate are the same for the four rows. They take 16
    // characters, from 59 to 74, which is the slice that other tests cut out with mid(59, ...).
    const QString f = QStringLiteral(" 01 007 L 1,0000");
    EXPECT_EQ(Detalles(l),
              (QStringList{
                  Renglon(QStringLiteral("000100000001 0001-00000001 FA Factura         100326 "
                                         "100426") +
                          f + QStringLiteral("        121,00") + kCero +
                          QStringLiteral("        121,00") + kCero),
                  Renglon(QStringLiteral("000100000009 0001-00000009 RC Recibo          200326 "
                                         "200426") +
                          f + QStringLiteral("       -121,00") + kCero + kCero + kCero),
                  Renglon(QStringLiteral("000100000002 0001-00000002 FA Factura         150326 "
                                         "150426") +
                          f + QStringLiteral("         50,00") + kCero +
                          QStringLiteral("         50,00") + kCero),
                  Renglon(QStringLiteral("000100000010 0001-00000010 RC Recibo          050326 "
                                         "050426") +
                          f + QStringLiteral("        -30,00") + kCero +
                          QStringLiteral("        -30,00") + kCero),
              }));
    // The heading, and an empty line before each group but the first.
    const qsizetype cabecera = Linea(l, QStringLiteral("0000001 - "));
    // An ASSERT and not an EXPECT, because the next line indexes the list with it: a heading not
    // found would be -1.
    ASSERT_GE(cabecera, 0);
    EXPECT_EQ(l[cabecera], QStringLiteral("0000001 - Cliente Uno    4444-5555"));
    EXPECT_EQ(l.value(cabecera + 1), QString());
    EXPECT_TRUE(l.value(cabecera + 2).startsWith(QStringLiteral("000100000001")));
    const qsizetype recibo = Linea(l, QStringLiteral("000100000009"));
    EXPECT_EQ(l.value(recibo + 1), QString());
    EXPECT_TRUE(l.value(recibo + 2).startsWith(QStringLiteral("000100000002")));
    // The party's total, after a line of "-" at this level, and the general one.
    const qsizetype total = Linea(l, QStringLiteral(" TOTAL CLIENTE "));
    // Strictly greater than 0, since the line before it is indexed too. The amount begins at
    // character 103, after 75 of text and two amount columns, so it falls under the local
    // balances: 121 - 121 + 50 - 30 = 20. With one party the general total is the same.
    ASSERT_GT(total, 0);
    EXPECT_EQ(l[total - 1], QString(131, u'-'));
    EXPECT_EQ(l[total], QStringLiteral(" TOTAL CLIENTE 0000001 Cliente Uno").leftJustified(103) +
                            QStringLiteral("         20,00"));
    EXPECT_EQ(l.value(total + 1), QString(131, u'-'));
    EXPECT_EQ(l.value(total + 2), QStringLiteral(" TOTAL GENERAL").leftJustified(103) +
                                      QStringLiteral("         20,00"));
    // The page's heading.
    EXPECT_EQ(l.value(0), QStringLiteral("Ferreteria del Sur"));
    EXPECT_EQ(l.value(1), QStringLiteral("Fecha : 17/12/2026").leftJustified(116) +
                              QStringLiteral("Hoja Nro:    1"));
    // The title is centred in 132 columns although the rules measure 131. It has 49 characters, so
    // (132 - 49) / 2 leaves 41 blanks before it; the division drops the half.
    const QString titulo = QStringLiteral("Listado de Cuentas Corrientes ordenado por Numero");
    EXPECT_EQ(l.value(2), QString((132 - titulo.size()) / 2, u' ') + titulo);
    // Ranges left empty still print their label and the dash between two empty limits. The six
    // lines sit at fixed places, 3 to 8, so a range added to the heading moves the rule and the
    // column titles checked next.
    EXPECT_EQ(l.mid(3, 6),
              (QStringList{QStringLiteral("Desde-Hasta Numero       :  -"),
                           QStringLiteral("Desde-Hasta Razon Social :  -"),
                           QStringLiteral("Desde-Hasta Agrupamiento :  -"),
                           QStringLiteral("Moneda                   : Moneda Origen"),
                           QStringLiteral("Desde-Hasta Fecha        : 01/03/2026 - 31/03/2026"),
                           QStringLiteral("Desde-Hasta Vendedor     :  -")}));
    EXPECT_EQ(l.value(9), QString(131, u'-'));
    EXPECT_EQ(l.value(10), QStringLiteral("Nro. Interno Comprobante   CM Referencia      F.Emi. "
                                          "F.Vto. CV Ven M  Cambio Imp. M.Local  Imp. M.Extr. "
                                          "Saldo M.Local Saldo M.Extr."));
}

// The rate's column is six characters wide: a rate that does not fit with its four decimals
// shows fewer, never stars for a figure its whole part fits.
TEST_P(ListadoCtaCte, ARateWiderThanItsColumnLosesDecimalsNotItsFigure)
{
    // Six characters decide how many decimals remain. 1.5 fits with four as 1,5000; 39.72 would
    // need seven with four, so it shows three, 39,720; 1000 with its thousands point takes five by
    // itself and no decimal fits, so it is set to the right after one blank.
    struct Caso
    {
        double cotizacion;
        const char *columna;
    };
    const Caso casos[] = {{1000, " 1.000"}, {39.72, "39,720"}, {1.5, "1,5000"}};
    cliente("0000002", "Cliente Dos");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.cotizacion);
        // Emptying the table removes both the fixture's vouchers and the one of the previous
        // round. Each round inserts the same number again, and the ASSERT on a single detail line
        // depends on it being alone.
        ASSERT_TRUE(ConexionGestion->Execute(QStringLiteral("DELETE FROM CTACLI")));
        cli({"0000002", "000100000030", "FA", "", "", QDate(2026, 3, 12), 1000, 1000, "L", 1, 1,
             c.cotizacion});
        const QStringList d = Detalles(lineas(m_pedido));
        ASSERT_EQ(d.size(), 1);
        // The slice takes ten characters of condition, seller and currency and the six of the
        // rate. Checking them together shows that a wide rate does not push its neighbours out of
        // place either.
        EXPECT_EQ(d[0].mid(59, 16), QStringLiteral(" 01 007 L ") + QLatin1String(c.columna))
            << d[0].toStdString();
    }
}

// Two kinds of balance are tested with one set of rows. Type "F" judges a group by what its rows
// of the period add up to; type "C" by number judges a head by the balances stored in it. The
// customer added here gives different answers under each.
TEST_P(ListadoCtaCte, TheConditionLeavesOutTheGroupsAndHeadsThatFailIt)
{
    // A head with a local balance of 0 and a foreign one of 5.
    cliente("0000002", "Cliente Dos");
    // 100 in local currency is 5 at a rate of 20. The stored local balance is 0, so by number this
    // head counts as settled in its own currency, yet the movements listing adds its 100 and finds
    // it open.
    cli({"0000002", "000100000020", "FA", "", "", QDate(2026, 3, 12), 100, 0, "L", 5, 5, 20});
    struct Caso
    {
        const char *tipo;
        const char *condicion;
        const char *moneda;
        bool noAplicados;
        QStringList vistos;
    };
    const QString saldada = QStringLiteral("000100000001");
    const QString recibo = QStringLiteral("000100000009");
    const QString abierta = QStringLiteral("000100000002");
    const QString anterior = QStringLiteral("000100000003");
    const QString aplicacion = QStringLiteral("000100000010");
    const QString dos = QStringLiteral("000100000020");
    // A row reads as type, condition, currency and heads only, then the numbers expected in
    // printed order. "C" by number includes the February invoice, as the period does not limit it,
    // while "F" shows just its receipt. The voucher of the second customer is last because parties
    // come before numbers in the order.
    const Caso casos[] = {
        // The settled invoice: left out under "Distinto a Cero", printed under "Todos".
        {"F", "5", "1", false, {abierta, aplicacion, dos}},
        {"F", "1", "1", false, {saldada, recibo, abierta, aplicacion, dos}},
        {"F", "2", "1", false, {saldada, recibo}},
        // In voucher order, a head left out with its applications.
        {"C", "5", "1", false, {abierta, anterior, aplicacion}},
        {"C", "1", "1", false, {saldada, recibo, abierta, anterior, aplicacion, dos}},
        // The head with 0 and 5: both balances under "Ambas Monedas", its own one else; a
        // local voucher's foreign balance is 0, so it is equal to zero in both currencies.
        {"C", "2", "2", true, {saldada, abierta, anterior, dos}},
        {"C", "2", "1", true, {saldada, dos}},
        {"C", "5", "2", true, {abierta, anterior, dos}},
        {"C", "5", "1", true, {abierta, anterior}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " condition " + c.condicion + " currency " + c.moneda +
                     (c.noAplicados ? " heads only" : ""));
        // Each case works on a copy of the fixture's request, so what one case sets cannot reach
        // the next.
        PedidoCuentas p = m_pedido;
        p.tipo = QLatin1String(c.tipo);
        p.condicion = QLatin1String(c.condicion);
        p.moneda = QLatin1String(c.moneda);
        p.noAplicados = c.noAplicados;
        QStringList vistos;
        for (const QString &d : Detalles(lineas(p)))
            vistos << d.left(12);
        EXPECT_EQ(vistos, c.vistos);
    }
}

// By number nothing is accumulated: the head prints the balance held in its row and an application
// prints none. Invoice 3 shows its total of 80 and a balance of 50, and receipt 10 ends after its
// -30.
TEST_P(ListadoCtaCte, TheAccountByNumberShowsTheStoredBalances)
{
    m_pedido.tipo = QStringLiteral("C");
    m_pedido.condicion = QStringLiteral("1");
    const QStringList l = lineas(m_pedido);
    // Columns as in the movements but for the condition, right-aligned in 3; the balances are
    // the rows' own.
    EXPECT_EQ(l.value(Linea(l, QStringLiteral("000100000003"))),
              Renglon(QStringLiteral("000100000003 0001-00000003 FA Factura         100226 "
                                     "100326 01 007 L 1,0000         80,00") +
                      kCero + QStringLiteral("         50,00")));
    EXPECT_EQ(l.value(Linea(l, QStringLiteral("000100000010"))),
              Renglon(QStringLiteral("000100000010 0001-00000010 RC Recibo          050326 "
                                     "050426 01 007 L 1,0000        -30,00")));
    // The stored balances are what the totals add.
    EXPECT_EQ(l.value(Linea(l, QStringLiteral(" TOTAL CLIENTE "))),
              QStringLiteral(" TOTAL CLIENTE 0000001 Cliente Uno").leftJustified(103) +
                  QStringLiteral("        100,00"));
    EXPECT_EQ(Linea(l, QStringLiteral("Desde-Hasta Fecha")), -1)
        << "the period is not the account's by number";
}

// Beside a customer's total goes the sum of his cheques that have not yet cleared, by currency.
// Here it is 150 in portfolio plus 25 deposited today, 175 local, and 7 foreign; the 1000
// deposited a week ago is no longer counted.
TEST_P(ListadoCtaCte, ACustomersTotalShowsHisOwnValuesThatStillCarryRisk)
{
    cliente("0000002", "Cliente Dos");
    cli({"0000002", "000100000004", "FA", "", "", QDate(2026, 3, 12), 10, 10});
    // The test takes the real date because the risk of a deposited value depends on how many days
    // have passed. With fixed dates the one deposited "today" would leave the sum as time goes by.
    const QDate hoy = QDate::currentDate();
    // One date fills both the entry and the deposit, and the due date is 30 days later. The state,
    // "C" or "D", tells a value in portfolio from a deposited one; the origin, "C" or "P", says
    // whether the account number is a customer's or a supplier's.
    const auto valor = [](const char *numero, const char *origen, const char *cuenta,
                          const char *estado, const QDate &deposito, const char *moneda,
                          double local, double extranjero) {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,COPORIGEN,CTAORIGEN,"
                           "FECHA,FVTO,FECDEN,CDE,CDT,MONEDA,IMPLOCAL,IMPEXTR) VALUES "
                           "('CH','0001',?,?,?,?,?,?,?,'C',?,?,?)"),
            {QLatin1String(numero), QLatin1String(origen), QLatin1String(cuenta), deposito,
             deposito.addDays(30), deposito, QLatin1String(estado), QLatin1String(moneda), local,
             extranjero}));
    };
    // In portfolio in each currency, deposited today (still at risk) and a week ago (no more);
    // the second number's only value is a supplier's.
    valor("00000001", "C", "0000001", "C", hoy, "L", 150, 0);
    valor("00000002", "C", "0000001", "C", hoy, "E", 0, 7);
    valor("00000003", "C", "0000001", "D", hoy, "L", 25, 0);
    valor("00000004", "C", "0000001", "D", hoy.addDays(-7), "L", 1000, 0);
    // Customers and suppliers are numbered apart, so 0000002 can be one of each. This value comes
    // from the supplier with that number and must not show beside the customer's total, which is
    // why the second expected line has no values text.
    valor("00000005", "P", "0000002", "C", hoy, "L", 40, 0);
    const QString antes = DatosGenerales.SaldoValores;
    // DatosGenerales is shared by the whole program, so the setting has to go back to what it was.
    // The guard restores it on leaving the function by any path, an early return from a failed
    // assertion included.
    const auto restauro = qScopeGuard([&antes] { DatosGenerales.SaldoValores = antes; });
    DatosGenerales.SaldoValores = QStringLiteral("SNNN");
    for (const char *tipo : {"F", "C"}) {
        SCOPED_TRACE(tipo);
        m_pedido.tipo = QLatin1String(tipo);
        m_pedido.condicion = QStringLiteral("1");
        const QStringList l = lineas(m_pedido);
        // Only the first 103 characters are compared, the text before the balance. The balance
        // itself depends on the type, 20 for "F" and 100 for "C", and is covered by other tests.
        EXPECT_EQ(l.value(Linea(l, QStringLiteral(" TOTAL CLIENTE 0000001"))).left(103),
                  QStringLiteral(" TOTAL CLIENTE 0000001 Cliente Uno  Valores M.L./M.E.:175,00 "
                                 "/ 7,00")
                      .leftJustified(103));
        EXPECT_EQ(l.value(Linea(l, QStringLiteral(" TOTAL CLIENTE 0000002"))).left(103),
                  QStringLiteral(" TOTAL CLIENTE 0000002 Cliente Dos").leftJustified(103));
    }
}

// In this form one running balance goes through the whole account, in date order and across
// groups. It opens with what was owed before the period, the full 80 of February, and goes 80 - 30
// = 50, + 121 = 171, + 50 = 221, - 121 = 100. The 50 stored in the invoice plays no part in it.
TEST_P(ListadoCtaCte, TheAccountByDateRunsFromTheBalanceBeforeThePeriod)
{
    m_pedido.tipo = QStringLiteral("C");
    m_pedido.forma = QStringLiteral("F");
    m_pedido.condicion = QStringLiteral("1");
    // A customer with a balance before the period and nothing in it is not listed.
    cliente("0000003", "Cliente Tres");
    cli({"0000003", "000100000030", "FA", "", "", QDate(2026, 2, 1), 70, 70});
    const QStringList l = lineas(m_pedido);
    const QString f = QStringLiteral(" 01 007 L 1,0000");
    // The lines begin with a six-digit date and a blank, which is removed so that Detalles can
    // recognise the number. It works on a copy because replaceInStrings changes the list it is
    // called on, and the checks below need the dates still in l. A party's heading starts with
    // seven digits, so the pattern leaves it alone.
    EXPECT_EQ(Detalles(QStringList(l).replaceInStrings(
                  QRegularExpression(QStringLiteral("^\\d{6} ")), QString())),
              (QStringList{
                  QStringLiteral("000100000010 0001-00000010 RC Recibo          050426") + f +
                      QStringLiteral("        -30,00") + kCero + QStringLiteral("         50,00"),
                  QStringLiteral("000100000001 0001-00000001 FA Factura         100426") + f +
                      QStringLiteral("        121,00") + kCero + QStringLiteral("        171,00"),
                  QStringLiteral("000100000002 0001-00000002 FA Factura         150426") + f +
                      QStringLiteral("         50,00") + kCero + QStringLiteral("        221,00"),
                  QStringLiteral("000100000009 0001-00000009 RC Recibo          200426") + f +
                      QStringLiteral("       -121,00") + kCero + QStringLiteral("        100,00"),
              }));
    EXPECT_TRUE(l.value(Linea(l, QStringLiteral("050326 000100000010")))
                    .startsWith(QStringLiteral("050326 000100000010 ")))
        << "the issue date comes first";
    // The opening balance shares the line of the party's heading: 84 characters of text and 19 of
    // label put the amount at 103, the same column as the running balance below it.
    EXPECT_EQ(l.value(Linea(l, QStringLiteral("0000001 - "))),
              QStringLiteral("0000001 - Cliente Uno    4444-5555").leftJustified(84) +
                  QStringLiteral(" Saldo Anterior ==>         80,00"));
    // The closing line takes the place of the party's total, and its amount repeats the last
    // running balance, 100.
    EXPECT_EQ(l.value(Linea(l, QStringLiteral(" SALDO ACTUAL "))),
              QStringLiteral(" SALDO ACTUAL 0000001 Cliente Uno").leftJustified(103) +
                  QStringLiteral("        100,00"));
    // The 70 owed before the period is not enough to list the customer: without a movement in the
    // period his heading is not printed, and neither is his opening balance.
    EXPECT_EQ(Linea(l, QStringLiteral("0000003 - ")), -1);
    EXPECT_EQ(l.value(Linea(l, QStringLiteral("F.Emi."))),
              QStringLiteral("F.Emi. Nro. Interno Comprobante   CM Referencia      F.Vto. CV Ven M "
                             " Cambio Imp. M.Local  Imp. M.Extr. Saldo M.Local Saldo M.Extr."));
    EXPECT_GE(Linea(l, QStringLiteral("Desde-Hasta Fecha        : 01/03/2026 - 31/03/2026")), 0);
}

// A party is kept or left out by the closing balance that goes on the paper. Three situations are
// set side by side: the fixture's customer ends at 100, the second at 40 - 40 = 0 and the fourth
// at 40 + 15 = 55, where the 15 belongs to branch 0002.
TEST_P(ListadoCtaCte, TheAccountByDateTestsTheBalanceItPrints)
{
    // A customer of local vouchers settled in the period, and one whose only row in the period
    // is of another branch.
    cliente("0000002", "Cliente Dos");
    cli({"0000002", "000100000021", "FA", "", "", QDate(2026, 3, 2), 40, 0});
    cli({"0000002", "000100000021", "FA", "000100000022", "RC", QDate(2026, 3, 3), 40});
    cliente("0000004", "Cliente Cuatro");
    cli({"0000004", "000100000041", "FA", "", "", QDate(2026, 2, 2), 40, 40});
    cli({"0000004", "000200000042", "FA", "", "", QDate(2026, 3, 4), 15, 15});
    struct Caso
    {
        const char *condicion;
        const char *moneda;
        const char *sucursal;
        QStringList actuales;
    };
    // Each result is joined as the first 21 characters of the line, 14 of label and 7 of number, a
    // bar and the amount. A zero balance prints as blanks, so for the settled customer nothing
    // follows the bar.
    const auto actual = [](const char *numero, const char *importe) -> QString {
        return QString(QStringLiteral(" SALDO ACTUAL ") + QLatin1String(numero)).left(21) +
               QLatin1Char('|') + QLatin1String(importe);
    };
    // Under "2" with both currencies the three are listed, because their foreign balance is 0 and
    // one zero is enough. With branch 0001 the fourth customer loses his only row of the period
    // and keeps just a previous balance, so he drops out even under "1".
    const Caso casos[] = {
        // Local vouchers alone: "Igual a Cero" tests the local balance, not a foreign 0.
        {"2", "1", "", {actual("0000002", "")}},
        {"2",
         "2",
         "",
         {actual("0000001", "100,00"), actual("0000002", ""), actual("0000004", "55,00")}},
        {"5", "1", "", {actual("0000001", "100,00"), actual("0000004", "55,00")}},
        // The other branch's row is out of the tested balance and of the printed one alike.
        {"1", "1", "0001", {actual("0000001", "100,00"), actual("0000002", "")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string("condition ") + c.condicion + " currency " + c.moneda +
                     " branch " + c.sucursal);
        PedidoCuentas p = m_pedido;
        p.tipo = QStringLiteral("C");
        p.forma = QStringLiteral("F");
        p.condicion = QLatin1String(c.condicion);
        p.moneda = QLatin1String(c.moneda);
        p.sucursal = QLatin1String(c.sucursal);
        QStringList vistos;
        // The pattern is anchored at the leading blank, so just the closing lines are taken.
        // mid(103, 14) is the local balance's column.
        for (const QString &t :
             lineas(p).filter(QRegularExpression(QStringLiteral("^ SALDO ACTUAL "))))
            vistos << t.left(21) + QLatin1Char('|') + t.mid(103, 14).trimmed();
        EXPECT_EQ(vistos, c.actuales);
    }
}

// The same routine that prints the text listing fills the workbook here, so the rows come in the
// same order: invoice 1, receipt 9, invoice 2, receipt 10. Headings and page titles are not
// repeated, and party data is carried in each row instead.
TEST_P(ListadoCtaCte, TheWorkbookHoldsTitlesOnceADetailRowEachAndTotalsWhenAsked)
{
    m_pedido.condicion = QStringLiteral("1");
    // The choice about totals is set inside the callback because the RegistroListado exists only
    // once EnLibro hands it over. Called twice, the lambda gives the same listing with and without
    // totals.
    const auto libro = [this](bool totales) {
        return ListadoDePrueba::EnLibro(
            QDir(m_dir.path()).filePath(QStringLiteral("cuentas.xlsx")), dialogos,
            [&](RegistroListado &r) {
                r.ExportarTotales = totales ? 1 : 0;
                return LadoListado::ListoMovimientos(r, m_pedido, [] { return false; });
            },
            72);
    };
    const LibroDeCalculo::Celdas celdas = libro(false);
    ASSERT_EQ(celdas.size(), 5U) << "the titles and four movements";
    EXPECT_EQ(Textos(celdas[0]), (QStringList{"Cliente",
                                              "Razon Social",
                                              "Telefono",
                                              "Cabeza",
                                              "Aplicado",
                                              "Letra",
                                              "Comprobante",
                                              "CM",
                                              "Referencia",
                                              "CC",
                                              "Descripcion",
                                              "Fecha Emision",
                                              "Fecha Vencimiento",
                                              "Vendedor/Cobrador",
                                              "Apellido y Nombre",
                                              "",
                                              "Moneda",
                                              "Cambio",
                                              "Importe M.L.",
                                              "Importe M.E.",
                                              "Saldo M.L.",
                                              "Saldo M.E."}));
    // Row 2 is the receipt, the better one to check: unlike a head it has both a head number and
    // an applied number, a negative amount and a balance of zero.
    const QList<QVariant> &recibo = celdas[2];
    ASSERT_GE(recibo.size(), 22);
    EXPECT_EQ(Textos(recibo).mid(0, 17),
              (QStringList{"0000001", "Cliente Uno", "4444-5555", "000100000001", "000100000009",
                           "A", "0001-00000009", "RC", "Recibo", "01", "Cta Cte", "20/03/2026",
                           "20/04/2026", "007", "Siete", "", "L"}));
    // Cells 18 to 22 are rate, two amounts and two balances. A zero that is blank on paper must be
    // read here as the number 0. The cast of characters is complete with the ASSERT above, which
    // ensures there are 22 cells to index.
    const double numeros[] = {1, -121, 0, 0, 0};
    for (int n = 0; n < 5; ++n)
        EXPECT_DOUBLE_EQ(recibo[17 + n].toDouble(), numeros[n]) << "cell " << 18 + n;
    // Seven rows: the five from before and two totals at the end. The total goes in cell 21, the
    // local balance, and its label in the first cell, in the same 20 that the text listing prints.
    const LibroDeCalculo::Celdas conTotales = libro(true);
    ASSERT_EQ(conTotales.size(), 7U) << "the party's total and the general one";
    EXPECT_EQ(conTotales[5].value(0).toString(), QStringLiteral("TOTAL CLIENTE 0000001"));
    EXPECT_EQ(conTotales[5].value(1).toString(), QStringLiteral("Cliente Uno"));
    EXPECT_DOUBLE_EQ(conTotales[5].value(20).toDouble(), 20);
    EXPECT_EQ(conTotales[6].value(0).toString(), QStringLiteral("TOTAL GENERAL"));
    EXPECT_DOUBLE_EQ(conTotales[6].value(20).toDouble(), 20);
}

// DOZE's workbook carries two cells more: the certification on the second line of each
// voucher's comment (none for a one-line comment or a voucher without its row) and its order.
TEST_P(ListadoCtaCte, DozesWorkbookCarriesEachVouchersCertificationAndOrder)
{
    m_pedido.condicion = QStringLiteral("1");
    // The order is the reference of the voucher's own row, not of its head: just the receipt gets
    // one, and the invoice of the same group must stay without it.
    ejecuto(QStringLiteral("UPDATE CTACLI SET REFERENCIA='OC-55' WHERE APLICADO='000100000009'"));
    // The three-line comment shows that the certification is the second line alone, without "Pago"
    // or "Fin" or the line ends. The single-line comment has no second line, so it must give an
    // empty cell and not its own text.
    for (const auto &[numero, codigo, comentario] :
         {std::tuple{"000100000009", "RC", "Pago\r\nCert. 7\r\nFin"},
          std::tuple{"000100000001", "FA", "Una sola linea"}})
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,COMENTARIO) VALUES "
                           "('0000001',?,?,?)"),
            {QLatin1String(numero), QLatin1String(codigo), QLatin1String(comentario)}));
    // NMOD names the installation and is global, so it is put back right after the workbook is
    // written and before the ASSERT below, which could leave the function early and pass the
    // setting on to later tests.
    DatosGenerales.NMOD = QStringLiteral("DOZE");
    const LibroDeCalculo::Celdas celdas = ListadoDePrueba::EnLibro(
        QDir(m_dir.path()).filePath(QStringLiteral("doze.xlsx")), dialogos,
        [&](RegistroListado &r) {
            return LadoListado::ListoMovimientos(r, m_pedido, [] { return false; });
        },
        72);
    DatosGenerales.NMOD.clear();
    ASSERT_EQ(celdas.size(), 5U) << "the titles and four movements";
    EXPECT_EQ(Textos(celdas[0]).mid(21), (QStringList{"Saldo M.E.", "Certificacion", "Orden"}));
    // Each row's head, voucher, certification and order.
    const auto doze = [&](std::size_t fila) {
        // Two cells identify the row and the last two are the ones under test. QStringList::value
        // gives an empty text when a row is shorter, so a missing cell and a blank one look the
        // same here; the titles are what proves the two columns exist.
        const QStringList t = Textos(celdas[fila]);
        return QStringList{t.value(3), t.value(4), t.value(22), t.value(23)};
    };
    EXPECT_EQ(doze(1), (QStringList{"000100000001", "000000000000", "", ""}))
        << "a one-line comment carries no certification";
    EXPECT_EQ(doze(2), (QStringList{"000100000001", "000100000009", "Cert. 7", "OC-55"}));
}

// Some installations give a column of the detail line to another piece of data. The line is
// compared from its start up to the issue date, so a column that grew instead of replacing its
// neighbour would be noticed.
TEST_P(ListadoCtaCte, TheInstallationsShowTheirOwnColumns)
{
    // Thirteen characters, more than any of these columns holds, so the cuts can be seen. NANS
    // shows the eight after "OBRA-", and SUSF the first twelve, "OBRA-1234567", in the place of
    // the internal number.
    ejecuto(QStringLiteral("UPDATE CTACLI SET XFILLER='OBRA-12345678' WHERE "
                           "CABEZA='000100000002'"));
    struct Caso
    {
        const char *instalacion;
        QString inicio;
    };
    // The first case, with no installation, is the reference for the others. NANS and GISP cut the
    // description to six letters to make room for their eight-character column; GISP fills it with
    // the user, ANA, and two characters of the row's extra text are not involved.
    const Caso casos[] = {
        {"", QStringLiteral("000100000002 0001-00000002 FA Factura         150326")},
        {"NANS", QStringLiteral("000100000002 0001-00000002 FA Factur 12345678 150326")},
        {"GISP", QStringLiteral("000100000002 0001-00000002 FA Factur ANA      150326")},
        {"SUSF", QStringLiteral("OBRA-1234567 0001-00000002 FA Factura         150326")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.instalacion);
        DatosGenerales.NMOD = QLatin1String(c.instalacion);
        const QStringList l = lineas(m_pedido);
        EXPECT_GE(Linea(l, c.inicio), 0) << l.join(u'\n').toStdString();
    }
    // KURV's comment of the voucher takes the foreign amount's column, right-aligned in its 14.
    ejecuto(QStringLiteral("UPDATE CTACLI SET KURVELCOMEN='Entrega lunes' WHERE "
                           "CABEZA='000100000002'"));
    // The run without an installation comes first to show that the comment, though stored in the
    // row, stays hidden. "Entrega lunes" has 13 letters, so in a column of 14 one blank separates
    // it from the 50,00.
    for (const char *instalacion : {"", "KURV"}) {
        SCOPED_TRACE(instalacion);
        DatosGenerales.NMOD = QLatin1String(instalacion);
        const QStringList l = lineas(m_pedido);
        const qsizetype factura = Linea(l, QStringLiteral("000100000002 "));
        ASSERT_GE(factura, 0);
        // The expected value is whether the installation's name is not empty, so one assertion
        // checks presence for KURV and absence for the other.
        EXPECT_EQ(l[factura].contains(QStringLiteral("    50,00 Entrega lunes")), *instalacion != 0)
            << l[factura].toStdString();
    }
    DatosGenerales.NMOD.clear();
}

// This installation is asked for a first and a last code before listing. The answers are queued in
// advance, and an empty optional stands for a cancelled question.
TEST_P(ListadoCtaCte, TheCodesAskedForNarrowTheRowsAndACancelAsksNone)
{
    DatosGenerales.NMOD = QStringLiteral("SKEW");
    m_pedido.condicion = QStringLiteral("1");
    struct Caso
    {
        QList<std::optional<QString>> respuestas;
        QStringList vistos;
    };
    const QString factura1 = QStringLiteral("000100000001");
    const QString recibo9 = QStringLiteral("000100000009");
    const QString factura2 = QStringLiteral("000100000002");
    const QString recibo10 = QStringLiteral("000100000010");
    // FA to FA keeps the two invoices, without their receipts. RC with an empty second answer
    // keeps the two receipts. Cancelling the second question also drops the FA already given, so
    // the four rows are printed and not just the invoices.
    const Caso casos[] = {
        {{QStringLiteral("FA"), QStringLiteral("FA")}, {factura1, factura2}},
        {{QStringLiteral("RC"), QString()}, {recibo9, recibo10}},
        {{QStringLiteral("FA"), std::nullopt}, {factura1, recibo9, factura2, recibo10}},
    };
    for (const Caso &c : casos) {
        // A new object for each case starts with its own queue of answers and an empty record of
        // questions, so pedidos[0] is the first question of this run.
        TextosDePrueba textos;
        textos.respuestas = c.respuestas;
        QStringList vistos;
        for (const QString &d : Detalles(lineas(m_pedido)))
            vistos << d.left(12);
        EXPECT_EQ(vistos, c.vistos);
        ASSERT_FALSE(textos.pedidos.isEmpty());
        EXPECT_EQ(textos.pedidos[0].texto, QStringLiteral("Desde Codigo"));
        EXPECT_EQ(textos.pedidos[0].titulo, QStringLiteral("Cuentas Corrientes"));
    }
    DatosGenerales.NMOD.clear();
}

// The days are counted between two due dates, the invoice's and the receipt's, and not from the
// day the receipt was issued. From March 10 to April 5 there are 21 + 5 = 26, although the receipt
// itself is of March 5, before the invoice fell due.
TEST_P(ListadoCtaCte, AReceiptShowsTheDaysAfterItsVoucherWasDue)
{
    DatosGenerales.NMOD = QStringLiteral("MEGO");
    m_pedido.tipo = QStringLiteral("C");
    m_pedido.condicion = QStringLiteral("1");
    // The invoice of February 10 fell due on March 10; its receipt on April 5.
    const QStringList l = lineas(m_pedido);
    // The count takes the place of the condition, characters 59 to 62 with a blank on either side.
    // An invoice keeps its condition there, so the same column has two meanings in one listing.
    EXPECT_EQ(l.value(Linea(l, QStringLiteral("000100000010"))).mid(59, 4), QStringLiteral(" 26 "));
    // The receipt of the invoice of March 10, due April 10, came on April 20.
    EXPECT_EQ(l.value(Linea(l, QStringLiteral("000100000009"))).mid(59, 4), QStringLiteral(" 10 "));
    EXPECT_EQ(l.value(Linea(l, QStringLiteral("000100000001"))).mid(59, 4), QStringLiteral(" 01 "))
        << "a voucher shows its condition";
    DatosGenerales.NMOD.clear();
}

// An application points at a head that has no row of its own. Printing on would give a group that
// cannot be explained, so the listing stops, says which head is missing and leaves no output. Both
// routes are tried: movements, and the account by date.
TEST_P(ListadoCtaCte, AnApplicationWithoutItsHeadStopsTheListingWithNothingLeft)
{
    cli({"0000001", "000100000077", "FA", "000100000078", "RC", QDate(2026, 3, 8), 10});
    for (const auto &[tipo, forma] : {std::pair{"F", "N"}, std::pair{"C", "F"}}) {
        SCOPED_TRACE(std::string(tipo) + forma);
        m_pedido.tipo = QLatin1String(tipo);
        m_pedido.forma = QLatin1String(forma);
        // The recorded messages are cleared between rounds; otherwise the second would find two
        // and the size check would fail.
        dialogos.olvido();
        // It starts as true, so the false expected afterwards can only have been written by the
        // call.
        bool impreso = true;
        EXPECT_FALSE(listo(m_pedido, impreso).has_value()) << "the output is discarded";
        EXPECT_FALSE(impreso);
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        const Dialogos::Mensaje &m = dialogos.mostrados()[0];
        EXPECT_EQ(m.texto, QStringLiteral("No existe el movimiento cabeza:\n\nCliente: 0000001\n"
                                          "Cabeza : 000100000077\nCodigo : FA"));
        EXPECT_EQ(m.icono, Dialogos::Icono::Critico);
        EXPECT_EQ(m.titulo, m_pedido.titulo);
    }
}

// The two names differ in their last character alone. If "_" acted as a wildcard, "100%x" would
// match too; if the quote ended the text inside the statement, the query would fail. With both
// limits equal, just the customer typed may come back.
TEST_P(ListadoCtaCte, RangesTypedWithQuotesAndWildcardsSelectAsTyped)
{
    cliente("0000005", "O'Brien 100%_");
    cli({"0000005", "000100000050", "FA", "", "", QDate(2026, 3, 12), 70, 70});
    cliente("0000006", "O'Brien 100%x");
    cli({"0000006", "000100000060", "FA", "", "", QDate(2026, 3, 12), 60, 60});
    m_pedido.desdeNombre = QStringLiteral("O'Brien 100%_");
    m_pedido.hastaNombre = QStringLiteral("O'Brien 100%_");
    QStringList vistos;
    for (const QString &d : Detalles(lineas(m_pedido)))
        vistos << d.left(12);
    EXPECT_EQ(vistos, QStringList{QStringLiteral("000100000050")});
}

// The range starts after the only customer there is. An empty selection ends like a discarded
// listing, with no text and impreso false, and not as a file with headings alone.
TEST_P(ListadoCtaCte, NoPartyInTheRangeLeavesNoFile)
{
    m_pedido.desdeNumero = QStringLiteral("0000009");
    bool impreso = true;
    EXPECT_FALSE(listo(m_pedido, impreso).has_value());
    EXPECT_FALSE(impreso);
}

TMOX_MOTORES_DE_PRUEBA(ListadoCtaCte);

// Four customers in two zones and three branches of a three-level structure, two of seller 007
// and two of 008, each with an open invoice of 10, 20, 30 and 40.
class TotalesCtaCte : public CuentasDePrueba
{
protected:
    // The amounts are chosen so that each group's sum tells which customers are in it: 10 + 20 =
    // 30 for branch 0101, 60 for zone 01, 40 for zone 02 and 100 in all. By seller it is 30 and
    // 70.
    void SetUp() override
    {
        CuentasDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The number itself carries the structure: the first two digits are the zone, the first
        // four the branch, and the last three the customer. No other column says which group a
        // customer is in.
        const std::tuple<const char *, const char *, double> clientes[] = {{"0101001", "007", 10},
                                                                           {"0101002", "007", 20},
                                                                           {"0102001", "008", 30},
                                                                           {"0201001", "008", 40}};
        int n = 0;
        for (const auto &[numero, vendedor, importe] : clientes) {
            cliente(numero, "Cliente", vendedor);
            // Eleven characters and a digit from 1 to 4 make the twelve of an internal number. The
            // array is a named variable because the row receives a pointer into it, which must
            // stay valid until the insert is done.
            const QByteArray cabeza = QByteArray("00010000000") + char('1' + n++);
            cli({numero, cabeza.constData(), "FA", "", "", QDate(2026, 3, 10), importe, importe});
        }
        // The key of a group's name ends in the group's own code, 01 for the zone and 0101 for the
        // branch. Zone 02 gets no row, so that a total without a name can be checked too.
        filaTablas(QStringLiteral("SI82101"), QStringLiteral("Norte"));
        filaTablas(QStringLiteral("SI8210101"), QStringLiteral("Ferreterias"));
        m_pedido.tipo = QStringLiteral("F");
    }
};

// Three structures, five orders and five levels, with and without page breaks, make 150 listings.
// The expected counts are worked out from the rules below and not listed one by one, so a change
// of rule is made in one place.
TEST_P(TotalesCtaCte, EachLevelAndOrderPrintsItsTotalsAndBreaksThePage)
{
    const char *const ordenes = "NRAVC";
    for (int niveles = 1; niveles <= 3; ++niveles)
        for (const char *o = ordenes; *o; ++o)
            for (int nivel = 1; nivel <= 5; ++nivel)
                for (const bool salto : {false, true}) {
                    SCOPED_TRACE(QStringLiteral("%1 levels, order %2, level %3%4")
                                     .arg(niveles)
                                     .arg(QLatin1Char(*o))
                                     .arg(nivel)
                                     .arg(salto ? QStringLiteral(", page break") : QString())
                                     .toStdString());
                    estructura(niveles);
                    PedidoCuentas p = m_pedido;
                    p.orden = QString(QLatin1Char(*o));
                    p.nivel = nivel;
                    p.salto = salto;
                    const QStringList l = lineas(p);
                    // Higher levels print less: details at 1, customers' totals up to 2, branches
                    // up to 3, zones, sellers and collectors up to 4, and at 5 just the general
                    // total. Zones and branches exist only in order of number, with at least two
                    // and three levels in the structure.
                    const bool numero = *o == 'N';
                    const int ramos = numero && niveles > 2 && nivel <= 3 ? 3 : 0;
                    const int zonas = numero && niveles >= 2 && nivel <= 4 ? 2 : 0;
                    const int vendedores = *o == 'V' && nivel <= 4 ? 2 : 0;
                    const int cobradores = *o == 'C' && nivel <= 4 ? 2 : 0;
                    EXPECT_EQ(Detalles(l).size(), nivel == 1 ? 4 : 0);
                    EXPECT_EQ(cuento(l, QStringLiteral(" TOTAL CLIENTE ")), nivel <= 2 ? 4 : 0);
                    EXPECT_EQ(cuento(l, QStringLiteral(" TOTAL Ramo ")), ramos);
                    EXPECT_EQ(cuento(l, QStringLiteral(" TOTAL Zona ")), zonas);
                    EXPECT_EQ(cuento(l, QStringLiteral(" TOTAL VENDEDOR ")), vendedores);
                    EXPECT_EQ(cuento(l, QStringLiteral(" TOTAL COBRADOR ")), cobradores);
                    // Each group total with a page break opens one more page. With three levels,
                    // order N and level 1 that is 1 + 3 + 2 = 6. Without breaks one page must be
                    // enough, which holds because four customers are few lines.
                    EXPECT_EQ(l.filter(QStringLiteral("Hoja Nro:")).size(),
                              1 + (salto ? ramos + zonas + vendedores + cobradores : 0));
                    // The general total is 100 in each combination: a level that prints less must
                    // still add up the rows it does not show.
                    EXPECT_EQ(l.value(Linea(l, QStringLiteral(" TOTAL GENERAL"))),
                              QStringLiteral(" TOTAL GENERAL").leftJustified(103) +
                                  QStringLiteral("        100,00"));
                }
}

// A total's label is the name of the level, the code of the group and the text of its row. The
// code grows with the level, 01 for a zone and 0101 for a branch, since it is the start of the
// customer's number.
TEST_P(TotalesCtaCte, AGroupTotalNamesItsLevelAndItsCodedRow)
{
    estructura(3);
    const QStringList l = lineas(m_pedido);
    EXPECT_EQ(l.value(Linea(l, QStringLiteral(" TOTAL Ramo 0101"))),
              QStringLiteral(" TOTAL Ramo 0101 Ferreterias").leftJustified(103) +
                  QStringLiteral("         30,00"));
    EXPECT_EQ(l.value(Linea(l, QStringLiteral(" TOTAL Zona 01"))),
              QStringLiteral(" TOTAL Zona 01 Norte").leftJustified(103) +
                  QStringLiteral("         60,00"));
    EXPECT_EQ(l.value(Linea(l, QStringLiteral(" TOTAL Zona 02"))),
              QStringLiteral(" TOTAL Zona 02").leftJustified(103) +
                  QStringLiteral("         40,00"))
        << "a group without its row";
    // The same request in order of seller groups by the customer's seller and no longer by his
    // number: 10 + 20 = 30 for 007.
    m_pedido.orden = QStringLiteral("V");
    const QStringList v = lineas(m_pedido);
    EXPECT_EQ(v.value(Linea(v, QStringLiteral(" TOTAL VENDEDOR "))),
              QStringLiteral(" TOTAL VENDEDOR 007 Siete").leftJustified(103) +
                  QStringLiteral("         30,00"));
}

// Stopping at the last page asked for is a normal end, unlike a missing head: the text is kept and
// impreso is true. The page breaks are what makes the listing long enough to be cut.
TEST_P(TotalesCtaCte, TheLastPageAskedForEndsTheListingWithWhatItPrinted)
{
    estructura(3);
    m_pedido.salto = true;
    bool impreso = false;
    // The last argument is the page to stop at. With a break after each branch and zone the whole
    // listing would take six pages, so the general total, which comes at the very end, must not be
    // there.
    const std::optional<QByteArray> texto = ListadoDePrueba::EnTexto(
        m_ruta,
        [this](RegistroListado &r) {
            return LadoListado::ListoMovimientos(r, m_pedido, [] { return false; });
        },
        impreso, 72, 2);
    ASSERT_TRUE(texto.has_value()) << "the pages printed stand";
    EXPECT_TRUE(impreso);
    const QStringList l = QString::fromLatin1(*texto).split(QStringLiteral("\r\n"));
    EXPECT_EQ(l.filter(QStringLiteral("Hoja Nro:")).size(), 2);
    EXPECT_EQ(cuento(l, QStringLiteral(" TOTAL GENERAL")), 0);
}

TMOX_MOTORES_DE_PRUEBA(TotalesCtaCte);

// Suppliers: two of them, a voucher of the first in a payment order, a documented one, and a
// receipt applied in the period to a voucher of February.
class ProveedoresCtaCte : public CuentasDePrueba
{
protected:
    // These rows repeat the customers' pattern on the other side of the ledger. Supplier 2 has a
    // February voucher with a receipt in the period, and supplier 1 has two open vouchers of
    // different codes, FA and DP, which the account kind tells apart.
    void SetUp() override
    {
        CuentasDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        proveedor("0000001", "Proveedor Uno");
        proveedor("0000002", "Proveedor Dos");
        pro({"0000001", "000100000001", "FA", "", "", QDate(2026, 3, 10), 121, 121});
        pro({"0000001", "000100000002", "DP", "", "", QDate(2026, 3, 11), 60, 60});
        pro({"0000002", "000100000003", "FA", "", "", QDate(2026, 2, 10), 80, 50});
        pro({"0000002", "000100000003", "FA", "000100000009", "RC", QDate(2026, 3, 5), 30});
        // A payment order's item names the voucher by supplier, number and code. It matches the
        // first invoice alone, so just that line may carry the mark.
        ejecuto(QStringLiteral("INSERT INTO OPITEMS (PROVEEDOR,NUMERO,ITEM,NROCOMP,CODCOMP) "
                               "VALUES ('0000001','000000000001','0001','000100000001','FA')"));
        m_pedido.lado = Lado::Proveedor;
        m_pedido.tipo = QStringLiteral("F");
        m_pedido.titulo = QStringLiteral("Listados de Cuentas Corrientes de Proveedores");
    }
};

// The "*" takes the place of the blank after the internal number, so no column moves. Suppliers
// have no seller, and the blanks left for it are one fewer, which is why totals are set at 102
// here and at 103 for customers.
TEST_P(ProveedoresCtaCte, MovementsByDateMarkTheVouchersOfAPaymentOrder)
{
    const QStringList l = lineas(m_pedido);
    const QString f = QStringLiteral(" 01    L 1,0000");
    EXPECT_EQ(Detalles(l),
              (QStringList{
                  Renglon(QStringLiteral("000100000001*0001-00000001 FA Factura         100326 "
                                         "100426") +
                          f + QStringLiteral("        121,00") + kCero +
                          QStringLiteral("        121,00") + kCero),
                  Renglon(QStringLiteral("000100000002 0001-00000002 DP Pagare          110326 "
                                         "110426") +
                          f + QStringLiteral("         60,00") + kCero +
                          QStringLiteral("         60,00") + kCero),
                  Renglon(QStringLiteral("000100000009 0001-00000009 RC Recibo          050326 "
                                         "050426") +
                          f + QStringLiteral("        -30,00") + kCero +
                          QStringLiteral("        -30,00") + kCero),
              }));
    EXPECT_EQ(l.value(Linea(l, QStringLiteral("0000001 - "))),
              QStringLiteral("0000001 - Proveedor Uno  Tel.: 4444-5555"));
    EXPECT_EQ(l.value(Linea(l, QStringLiteral("Nro. Interno"))),
              QStringLiteral("Nro. Interno Comprobante   CM Referencia      F.Emi. F.Vto. CV    M "
                             " Cambio Imp. M.Local  Imp. M.Extr. Saldo M.Local Saldo M.Extr."));
    // 121 + 60 = 181 for the first supplier. The second adds just the -30 of his receipt, as his
    // invoice is of February, so the general total is 181 - 30 = 151.
    EXPECT_EQ(l.value(Linea(l, QStringLiteral(" TOTAL PROVEEDOR 0000001"))),
              QStringLiteral(" TOTAL PROVEEDOR 0000001 Proveedor Uno").leftJustified(102) +
                  QStringLiteral("        181,00"));
    EXPECT_EQ(l.value(Linea(l, QStringLiteral(" TOTAL GENERAL"))),
              QStringLiteral(" TOTAL GENERAL").leftJustified(102) +
                  QStringLiteral("        151,00"));
    EXPECT_EQ(Linea(l, QStringLiteral("Desde-Hasta Vendedor")), -1) << "suppliers have none";
}

// "D" keeps the vouchers of code DP, "C" the rest and "A" both, so the first two lists together
// must make up the third, with no row in both.
TEST_P(ProveedoresCtaCte, TheAccountKindKeepsTheDocumentedVouchersOrTheOthers)
{
    const std::pair<const char *, QStringList> casos[] = {
        {"D", {QStringLiteral("000100000002")}},
        {"C", {QStringLiteral("000100000001"), QStringLiteral("000100000009")}},
        {"A",
         {QStringLiteral("000100000001"), QStringLiteral("000100000002"),
          QStringLiteral("000100000009")}},
    };
    for (const auto &[tica, vistos] : casos) {
        SCOPED_TRACE(tica);
        PedidoCuentas p = m_pedido;
        p.tica = QLatin1String(tica);
        QStringList v;
        for (const QString &d : Detalles(lineas(p)))
            v << d.left(12);
        EXPECT_EQ(v, vistos);
    }
}

// The user's class is the ninth character of the profile. Suppliers created without a class are
// seen in the three cases. Class "5X" is seen by a user of class 5, so it is its first character
// that counts: compared whole, "5X" would come after "5".
TEST_P(ProveedoresCtaCte, AUserSeesTheSuppliersOfHisClassAndBelow)
{
    DatosGenerales.NMOD = QStringLiteral("KEMA");
    proveedor("0000003", "Proveedor Tres", QStringLiteral("5X"));
    proveedor("0000004", "Proveedor Cuatro", QStringLiteral("9"));
    pro({"0000003", "000100000031", "FA", "", "", QDate(2026, 3, 10), 10, 10});
    pro({"0000004", "000100000041", "FA", "", "", QDate(2026, 3, 10), 10, 10});
    // The five blanks after ANA matter: they fill the user's eight positions so that the class
    // falls on the ninth. A blank there leaves just the suppliers without a class.
    const std::pair<const char *, QStringList> casos[] = {
        // Positions 1-8 the user, 9 the class.
        {"ANA     5",
         {QStringLiteral("0000001"), QStringLiteral("0000002"), QStringLiteral("0000003")}},
        {"ANA     9",
         {QStringLiteral("0000001"), QStringLiteral("0000002"), QStringLiteral("0000003"),
          QStringLiteral("0000004")}},
        {"ANA      ", {QStringLiteral("0000001"), QStringLiteral("0000002")}},
    };
    for (const auto &[perfil, vistos] : casos) {
        SCOPED_TRACE(perfil);
        PerfilUsuario = QLatin1String(perfil);
        const QStringList l = lineas(m_pedido);
        QStringList v;
        // The label measures 17 characters with its blanks, so mid(17, 7) is the supplier's
        // number. Totals are used and not details because a detail line does not name its party.
        for (const QString &t : l.filter(QRegularExpression(QStringLiteral("^ TOTAL PROVEEDOR "))))
            v << t.mid(17, 7);
        EXPECT_EQ(v, vistos);
    }
    // Both globals were changed, the installation and the profile, and either one left behind
    // could narrow what later tests see.
    DatosGenerales.NMOD.clear();
    PerfilUsuario.clear();
}

// Against the 22 cells of customers, the seller's code, his name and the blank cell are gone, and
// the posting date is added before the issue date: 22 - 3 + 1 = 20. From the due date on, the
// positions are therefore not those of the customers' workbook.
TEST_P(ProveedoresCtaCte, TheWorkbookHoldsTheSuppliersTwentyCells)
{
    const LibroDeCalculo::Celdas celdas = ListadoDePrueba::EnLibro(
        QDir(m_dir.path()).filePath(QStringLiteral("proveedores.xlsx")), dialogos,
        [this](RegistroListado &r) {
            return LadoListado::ListoMovimientos(r, m_pedido, [] { return false; });
        },
        72);
    ASSERT_EQ(celdas.size(), 4U);
    EXPECT_EQ(Textos(celdas[0]), (QStringList{"Proveedor",     "Razon Social",
                                              "Telefono",      "Cabeza",
                                              "Aplicado",      "Letra",
                                              "Comprobante",   "CM",
                                              "Referencia",    "CC",
                                              "Descripcion",   "Fecha Contabilizacion",
                                              "Fecha Emision", "Fecha Vencimiento",
                                              "Moneda",        "Cambio",
                                              "Importe M.L.",  "Importe M.E.",
                                              "Saldo M.L.",    "Saldo M.E."}));
    const QList<QVariant> &factura = celdas[1];
    ASSERT_EQ(factura.size(), 20);
    EXPECT_EQ(factura[0].toString(), QStringLiteral("0000001"));
    EXPECT_EQ(factura[9].toString(), QStringLiteral("01"));
    EXPECT_EQ(factura[11].toString(), QStringLiteral("10/03/2026"));
    EXPECT_EQ(factura[14].toString(), QStringLiteral("L"));
    EXPECT_DOUBLE_EQ(factura[16].toDouble(), 121);
    EXPECT_DOUBLE_EQ(factura[18].toDouble(), 121);
}

// The column titles are checked with the lines because two of these installations rename what they
// replace: BOMU puts the work and its destination under the voucher, and TUGA a settlement under
// currency and rate.
TEST_P(ProveedoresCtaCte, TheInstallationsShowTheirOwnColumnsAndTitles)
{
    ejecuto(QStringLiteral("UPDATE CTAPRO SET XFILLER='OBRA-1234567X' WHERE "
                           "CABEZA='000100000002'"));
    struct Caso
    {
        const char *instalacion;
        QString linea, titulo;
    };
    // From the same stored text BOMU prints six characters, a blank and the next six, which fills
    // the 13 of a voucher number, and TUGA prints the first twelve together. The final X is left
    // out by both. GISP does not use it and shows the user instead.
    const Caso casos[] = {
        {"GISP", QStringLiteral("000100000002 0001-00000002 DP Pagare ANA      110326 110426 01"),
         QStringLiteral("Nro. Interno Comprobante   CM Referencia      F.Emi. F.Vto. CV    M ")},
        {"BOMU", QStringLiteral("000100000002 OBRA-1 234567 DP Pagare          110326 110426 01"),
         QStringLiteral("Nro. Interno Obra   Desti. CM Referencia      F.Emi. F.Vto. CV    M ")},
        {"TUGA",
         QStringLiteral("000100000002 0001-00000002 DP Pagare          110326 110426 01 "
                        "OBRA-1234567        60,00"),
         QStringLiteral("Nro. Interno Comprobante   CM Referencia      F.Emi. F.Vto. CV "
                        "Liquidacion  Imp. M.Local")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.instalacion);
        DatosGenerales.NMOD = QLatin1String(c.instalacion);
        const QStringList l = lineas(m_pedido);
        EXPECT_GE(Linea(l, c.linea), 0) << l.join(u'\n').toStdString();
        EXPECT_GE(Linea(l, c.titulo), 0);
    }
    DatosGenerales.NMOD.clear();
}

// The answer is typed with blanks around it and in small letters, while the row holds "Tiburon":
// the match ignores both. A cancelled question leaves the listing whole and does not stop it.
TEST_P(ProveedoresCtaCte, AFilmAskedForKeepsItsRowsAndNoAnswerKeepsAll)
{
    ejecuto(QStringLiteral("UPDATE CTAPRO SET XFILLER='Tiburon' WHERE CABEZA='000100000002'"));
    DatosGenerales.NMOD = QStringLiteral("GUXO");
    const std::pair<std::optional<QString>, QStringList> casos[] = {
        {QStringLiteral(" tiburon "), {QStringLiteral("000100000002")}},
        {std::nullopt,
         {QStringLiteral("000100000001"), QStringLiteral("000100000002"),
          QStringLiteral("000100000009")}},
    };
    for (const auto &[respuesta, vistos] : casos) {
        TextosDePrueba textos;
        textos.respuestas = {respuesta};
        QStringList v;
        for (const QString &d : Detalles(lineas(m_pedido)))
            v << d.left(12);
        EXPECT_EQ(v, vistos);
        // Exactly one question per listing; the check also protects the indexing of pedidos[0]
        // below it.
        ASSERT_EQ(textos.pedidos.size(), 1);
        EXPECT_EQ(textos.pedidos[0].texto,
                  QStringLiteral("Ingrese el Nombre de la Pelicula a Listar"));
        EXPECT_EQ(textos.pedidos[0].titulo, QStringLiteral("Pelicula"));
    }
    DatosGenerales.NMOD.clear();
}

TMOX_MOTORES_DE_PRUEBA(ProveedoresCtaCte);

} // namespace
