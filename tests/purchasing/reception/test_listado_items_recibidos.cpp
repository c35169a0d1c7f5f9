// The listing of the items received on each engine, on a small company of two suppliers and
// five goods vouchers (an invoice, a credit, a price difference, one of a code whose row is gone
// and a cancelled one): the text by date compared byte for byte with its expected file, the
// lines each order and level prints, the signs, the unvalued listing, the branch and the codes
// chosen, the summary by kind and code under each country's heading, and the workbook's cells.

#include "DatosGenerales.h"
#include "ItemsDePrueba.h"
#include "ListadoDePrueba.h"
#include "ListadoItemsRecibidos.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutasDePrueba.h"
#include "VentanasDePrueba.h"

#include <QFile>

#include <gtest/gtest.h>

#include <optional>

namespace {

using ListadoDePrueba::Cuento;
using PedidoIR = ListadoItemsRecibidos::Pedido;

// Each test reads the same small set of vouchers, which SetUp() writes through comprobante() and
// item(). A test builds its request with pedido(), runs it through texto(), enTexto() or
// enLibro(), and mostly counts the lines matching a pattern with Cuento(). The expected numbers
// follow from the rows in SetUp(): the default codes FP, CP and DP give three vouchers and four
// items. A row added or changed there can shift the counts in several tests and the expected text
// file as well.
class ListadosItemsRecibidos
    : public ItemsDePrueba::Listado<PedidoIR, &ListadoItemsRecibidos::Imprimo>
{
protected:
    ListadosItemsRecibidos() : Listado("recibidos") {}

    void SetUp() override
    {
        // The base step can skip the test or fail fatally, and in googletest either one only
        // leaves the function it happens in. The check after it keeps the inserts from running in
        // those cases.
        Listado::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;

        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES "
                               "('0000001','Metalurgica Andes')"));
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES "
                               "('0000002','Papelera Rio')"));
        // The three code rows differ where their lines differ: position 60 holds the sign, minus
        // for the credit alone, and only the price difference has an S at 39. No row is written
        // for ZZ, although a voucher below uses it.
        filaTablas(QStringLiteral("SI121FP"),
                   funcionTablas({{1, "Factura Prov."}, {16, "FP"}, {60, "+"}}));
        filaTablas(QStringLiteral("SI121CP"),
                   funcionTablas({{1, "Credito Prov."}, {16, "CP"}, {60, "-"}}));
        filaTablas(QStringLiteral("SI121DP"),
                   funcionTablas({{1, "Dif. Precio"}, {16, "DP"}, {39, "S"}, {60, "+"}}));

        // Supplier 0000001 gets 100 + 20 on the 10th and 6 on the 11th, supplier 0000002 a credit
        // of 20 on the 10th. That makes two dates overall but three pairs of supplier and date,
        // which is why the date totals expected further down are 2 in order 1 and 3 in order 2.
        comprobante("2026-03-10", "FP", "000100000001", "0000001", "001");
        item("2026-03-10", "FP", "000100000001", "0001", "A00001", 2, 10, 10, 100, 5, 5);
        item("2026-03-10", "FP", "000100000001", "0002", "A00002", 1, 4, 5, 20);
        comprobante("2026-03-10", "CP", "000100000002", "0000002", "002");
        item("2026-03-10", "CP", "000100000002", "0001", "A00001", 1, 2, 10, 20);
        comprobante("2026-03-11", "DP", "000100000003", "0000001", "001");
        item("2026-03-11", "DP", "000100000003", "0001", "A00002", 1, 3, 2, 6);
        // The one voucher numbered under 0002, so the branch selection can be told apart from the
        // selection by code.
        comprobante("2026-03-12", "ZZ", "000200000004", "0000001", "001");
        item("2026-03-12", "ZZ", "000200000004", "0001", "A00003", 0, 1, 7, 7);
        comprobante("2026-03-12", "FP", "000100000005", "0000002", "001");
        item("2026-03-12", "FP", "000100000005", "0001", "A00003", 0, 9, 1, 9);
        // comprobante() writes no cancellation date, so it is set afterwards. The voucher's code
        // FP is among the chosen ones, which leaves this date as the reason its item stays out of
        // the counts.
        ejecuto(QStringLiteral("UPDATE ITCABEZA SET FECANULACION='2026-03-13' WHERE "
                               "NROCOMP='000100000005'"));

        // The requests of the tests start from these three codes. ZZ stays out until a test adds
        // it.
        m_pedido.codigos = {QStringLiteral("FP"), QStringLiteral("CP"), QStringLiteral("DP")};
        ListadoItemsRecibidos::Normalizo(m_pedido);
    }

    // The fixed values matter to the tests: the delivery note ending in 00000077 is how a voucher
    // line is recognised, and the user ANA, the local currency L and the rate of 1 are what the
    // selection test plays against. A failed insert leaves only this helper, but a fatal failure
    // during SetUp() keeps the test body from running.
    void comprobante(const char *fecha, const char *codigo, const char *numero,
                     const char *proveedor, const char *transporte)
    {
        ASSERT_TRUE(Gestion().Execute(
            QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,"
                           "TRANSPORTE,CONDVENTA,ACTUALIZA,BONIFICA,COTIZACION,USUARIO,"
                           "MONEDAORIG,NROREMITO,NROCOMPROV) VALUES (?,?,?,'A',?,?,'01',0,0,1,"
                           "'ANA','L','000100000077','000300000099')"),
            {QDate::fromString(QLatin1String(fecha), Qt::ISODate), QLatin1String(codigo),
             QLatin1String(numero), QLatin1String(proveedor), QLatin1String(transporte)}));
    }
    // An item repeats the date, code, number and letter of its voucher. The total is split as if
    // it held 21% tax, so 100 becomes about 82.64 and 17.36. The foreign price and total are a
    // quarter of the local ones although the voucher's rate is 1, which shows whether a listing
    // reads those columns or converts by the rate.
    void item(const char *fecha, const char *codigo, const char *numero, const char *it,
              const char *articulo, double bultos, double unidades, double precio, double total,
              double bonificacion = 0, double descuento = 0)
    {
        ASSERT_TRUE(Gestion().Execute(
            QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,"
                           "REGISTRO,BULTOS,UNIDADES,PRECIOML,TOTALML,BONIFICML,DESCARTML,"
                           "GRAVT1ML,IVAT1ML,PRECIOME,TOTALME) VALUES (?,?,?,'A',?,?,'01',?,?,?,?,"
                           "?,?,?,?,?,?)"),
            {QDate::fromString(QLatin1String(fecha), Qt::ISODate), QLatin1String(codigo),
             QLatin1String(numero), QLatin1String(it), QLatin1String(articulo), bultos, unidades,
             precio, total, bonificacion, descuento, total / 1.21, total - total / 1.21, precio / 4,
             total / 4}));
    }
};

TEST_P(ListadosItemsRecibidos, TheListingByDateWithItsSummaryPrintsItsLayoutByteForByte)
{
    // ZZ is added so that the expected text also covers a voucher whose code has no row.
    PedidoIR p = pedido("1");
    p.resumen = true;
    p.codigos << QStringLiteral("ZZ");
    const std::optional<QByteArray> hecho = enTexto(p);
    ASSERT_TRUE(hecho) << "nothing kept";
    QFile esperado(RutasDePrueba::Fixture(QStringLiteral("listado_items_recibidos/fecha.txt")));
    // Opened without the Text flag, so line endings are compared as they are stored and not
    // translated.
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly)) << esperado.fileName().toStdString();
    EXPECT_EQ(hecho->toStdString(), esperado.readAll().toStdString());
}

TEST_P(ListadosItemsRecibidos, EachOrderAndLevelPrintsItsLines)
{
    // One row per order and level, with the number of lines of each sort that must be printed.
    struct Caso
    {
        const char *orden;
        int nivel;
        int comprobantes, items, totalesComprobante, totalesFecha, totalesGrupo, general, reglas;
    };
    // The rules add up as two fixed ones plus one per voucher total at level 1, 2 + 3 = 5. By
    // article there are no voucher totals, and the three date totals bring the other three.
    const Caso casos[] = {
        {"1", 1, 3, 4, 3, 2, 0, 1, 5},
        // Level 2: the vouchers' totals without their items and without the rule above them.
        {"1", 2, 0, 0, 3, 2, 0, 1, 2},
        {"1", 3, 0, 0, 0, 2, 0, 1, 2},
        {"1", 8, 0, 0, 0, 0, 0, 1, 2},
        {"2", 1, 3, 4, 3, 3, 2, 1, 5},
        {"2", 4, 0, 0, 0, 0, 2, 1, 2},
        // By article: no voucher lines and no voucher totals, a rule before each date's.
        {"3", 1, 0, 4, 0, 3, 2, 1, 5},
        {"3", 3, 0, 0, 0, 3, 2, 1, 2},
        {"5", 1, 3, 4, 3, 3, 2, 1, 5},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.orden) + " at level " + std::to_string(c.nivel));
        const QString t = texto(pedido(c.orden, c.nivel));
        ASSERT_TRUE(m_impreso);
        // A voucher line ends on its delivery note, an item line by article on its price.
        EXPECT_EQ(Cuento(t, QStringLiteral("^1[01]/03/2026 [CFD]P .*00000077$")), c.comprobantes);
        // The first alternative takes item lines that begin with the article, the second those
        // that begin with the date when the article is the group. Voucher lines begin with a date
        // too, but end in the delivery note and not in two decimals, so they are not counted here.
        EXPECT_EQ(Cuento(t, QStringLiteral("^( A0000[12] |1[01]/03/2026 .*,\\d\\d$)")), c.items)
            << t.toStdString();
        EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL (Credito|Factura|Dif\\.) ")),
                  c.totalesComprobante);
        EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL FECHA ")), c.totalesFecha);
        // The three alternatives are the beginnings of a supplier, an article and a transport
        // code, so one pattern serves orders 2, 3 and 5.
        EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL (0000|A0000|00[12] )")), c.totalesGrupo);
        EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL GENERAL ")), c.general);
        EXPECT_EQ(Cuento(t, QStringLiteral("^-{131}$")), c.reglas);
    }
    // Level 9 prints nothing at all.
    EXPECT_FALSE(enTexto(pedido("1", 9)));
    // A request that lists nothing still ends with this code, as it does further down when no code
    // is chosen.
    EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
}

TEST_P(ListadosItemsRecibidos, CodesSignsAndValuationSayWhatEachLineShows)
{
    QString t = texto(pedido("2", 1));
    // The credit lists negatives, the price difference its amount alone.
    EXPECT_EQ(Cuento(t, QStringLiteral("^ A00001 Clavos +-1 +-2 +-20,00 +-10,00$")), 1);
    // The wide run of blanks stands where the quantities would be, so a printed quantity would
    // break the match.
    EXPECT_EQ(Cuento(t, QStringLiteral("^ A00002 Tornillos {80,}6,00 +2,00$")), 1);
    // The price difference adds its amount but not its quantities: packages 2 + 1 = 3, units 10 +
    // 4 = 14, amount 100 + 20 + 6 = 126.
    EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL 0000001 Metalurgica Andes +3 +14 +126,00$")), 1);
    // Not valued: no amount and no price anywhere.
    PedidoIR p = pedido("2", 1);
    p.valorizado = false;
    t = texto(p);
    // A comma appears in these lines only as the decimal mark of an amount or a price, so finding
    // none proves both are gone.
    EXPECT_EQ(Cuento(t, QStringLiteral("^ (A0000|TOTAL ).*,")), 0) << t.toStdString();
    EXPECT_EQ(Cuento(t, QStringLiteral("^ A00001 Clavos +2 +10$")), 1);
}

TEST_P(ListadosItemsRecibidos, TheSelectionKeepsOnlyWhatItNames)
{
    const auto items = [this](const PedidoIR &p) {
        return Cuento(texto(p), QStringLiteral("^ A0000[123] "));
    };
    PedidoIR p = pedido("1");
    EXPECT_EQ(items(p), 4) << "the cancelled voucher and the unchosen code are left out";
    p.codigos = {QStringLiteral("CP")};
    EXPECT_EQ(items(p), 1);
    // A code with an apostrophe is a code like any other.
    p.codigos = {QStringLiteral("F'"), QStringLiteral("DP")};
    EXPECT_EQ(items(p), 1);
    p.codigos.clear();
    EXPECT_FALSE(enTexto(p)) << "no code chosen lists nothing";
    EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
    p = pedido("1");
    p.sucursal = QStringLiteral("0002");
    p.codigos << QStringLiteral("ZZ");
    // The four codes are all chosen here, so it is the branch that narrows the list to the ZZ
    // item.
    EXPECT_EQ(items(p), 1) << "the branch's vouchers alone";
    p = pedido("1");
    p.hastaProveedor = QStringLiteral("0000001");
    // Two invoice items and the price difference belong to the first supplier. The credit of the
    // second falls beyond the limit.
    EXPECT_EQ(items(p), 3);
    p.usuario = QStringLiteral("PEDRO");
    EXPECT_FALSE(enTexto(p));
    // In the foreign currency, a local voucher without a rate is left out.
    ejecuto(QStringLiteral("UPDATE ITCABEZA SET COTIZACION=0 WHERE NROCOMP='000100000002'"));
    p = pedido("1");
    p.moneda = 2;
    const QString t = texto(p);
    EXPECT_EQ(Cuento(t, QStringLiteral("^ A0000[12] ")), 3);
    // 100 / 4 = 25 and 10 / 4 = 2.5, the stored foreign amounts. Converting by the voucher's rate
    // of 1 would have given 100 and 10. The price shows three decimals in this currency.
    EXPECT_EQ(Cuento(t, QStringLiteral("^ A00001 Clavos +2 +10 +25,00 +2,500$")), 1)
        << t.toStdString();
}

TEST_P(ListadosItemsRecibidos, TheSummaryTakesTheHeadingOfTheCountry)
{
    for (const auto &c : ItemsDePrueba::kColasDelPais) {
        SCOPED_TRACE(c.pais);
        DatosGenerales.PAIS = QLatin1String(c.pais);
        // Level 8 leaves just the general total of the listing, so the lines matched below come
        // from the summary.
        PedidoIR p = pedido("1", 8);
        p.resumen = true;
        const QString t = texto(p);
        EXPECT_EQ(ItemsDePrueba::EncabezadosDelResumen(t, c.cola), 1) << t.toStdString();
        EXPECT_EQ(Cuento(t, QStringLiteral("^TOTAL DP +6,00 ")), 1)
            << "a price difference counts no quantities";
    }
}

TEST_P(ListadosItemsRecibidos, TheWorkbookTakesTitlesOnceNumbersAsNumbersAndDatesAsDates)
{
    PedidoIR p = pedido("1");
    p.resumen = true;
    const LibroDeCalculo::Celdas celdas = enLibro(p);
    ASSERT_GE(celdas.size(), 10U);
    int titulos = 0;
    for (const auto &fila : celdas)
        titulos += fila.value(0).toString() == QLatin1String("Fecha Emision");
    EXPECT_EQ(titulos, 1);
    EXPECT_EQ(celdas[0].value(27).toString(), QStringLiteral("Deposito"));
    // The credit comes straight after the titles: it shares the first date with the invoice, and
    // CP sorts before FP.
    const auto &credito = celdas[1];
    EXPECT_EQ(credito.value(0).toDate(), QDate(2026, 3, 10));
    EXPECT_EQ(credito.value(1).toString(), QStringLiteral("CP"));
    EXPECT_EQ(credito.value(3).toString(), QStringLiteral("0001-00000002"));
    EXPECT_EQ(credito.value(22).typeId(), QMetaType::Double);
    // Units, amount and price carry the credit's sign in the cells too, so the stored 2, 20 and 10
    // are read as negatives.
    EXPECT_DOUBLE_EQ(credito.value(23).toDouble(), -2);
    EXPECT_DOUBLE_EQ(credito.value(24).toDouble(), -20);
    EXPECT_DOUBLE_EQ(credito.value(25).toDouble(), -10);
    // The credit has a single item, so its total is the next row and repeats that item's -20.
    EXPECT_EQ(celdas[2].value(0).toString(),
              QStringLiteral("TOTAL Credito Prov.   0001-00000002 A"));
    EXPECT_DOUBLE_EQ(celdas[2].value(24).toDouble(), -20);
    QStringList resumen;
    for (const auto &fila : celdas)
        if (fila.value(1).toString() == QLatin1String("==>"))
            resumen << fila.value(0).toString();
    // This is not plain alphabetical order, which would put DP second: the codes are grouped by
    // kind first.
    EXPECT_EQ(resumen, (QStringList{"CP", "FP", "DP"}));
}

// The TEST_P cases have no parameter of their own and run through this instantiation, once for
// each engine.
TMOX_MOTORES_DE_PRUEBA(ListadosItemsRecibidos);

} // namespace
