// The listing of the items invoiced on each engine, on a small company of two customers, two
// sellers and five goods vouchers (an invoice, a credit note, a price difference, one of a code
// whose row is gone and a cancelled one): each order's text compared byte for byte with its
// expected file, the lines each order and level prints, the signs and the difference to the
// list price, the unvalued listing, the vouchers without a rate, the codes and the seller bound
// to the user, the summary by kind and code under each country's heading, the certification
// and the workbook's cells, a cancel and the last page asked for.

#include "DatosGenerales.h"
#include "ItemsDePrueba.h"
#include "ListadoDePrueba.h"
#include "ListadoItems.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RegistroListado.h"
#include "RutasDePrueba.h"

#include <QFile>

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <vector>

namespace {

using ListadoDePrueba::Cuento;
using PedidoLI = ListadoItems::Pedido;

// The base supplies the request, the run and the captured text or cells, given the request type
// and the printing function; this class adds the company's rows that the expected figures below
// are worked out from.
class ListadosItems : public ItemsDePrueba::Listado<ListadoItems::Pedido, &ListadoItems::Imprimo>
{
protected:
    ListadosItems() : Listado("items") {}

    void SetUp() override
    {
        Listado::SetUp();
        // A skip or a fatal failure in the base's SetUp only returns from that function, so it has
        // to be tested here before any row is inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        // One test sets this global to DOZE to get the certification column; clearing it here
        // keeps that value from reaching the next test.
        DatosGenerales.NMOD.clear();

        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES "
                               "('0000001','Ferreteria Norte')"));
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES "
                               "('0000002','Bazar Oeste')"));
        ejecuto(
            QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('V01','Perez Juan')"));
        // The numbers are positions in the settings row of a code. 1 holds the name printed on the
        // voucher's total, 16 the kind the summary groups by, and 60 the sign, where "-" turns the
        // listed figures negative.
        filaTablas(QStringLiteral("SI121FA"),
                   funcionTablas({{1, "Factura A"}, {16, "FC"}, {22, "S"}, {60, "+"}}));
        filaTablas(QStringLiteral("SI121NA"),
                   funcionTablas({{1, "Credito A"}, {16, "NC"}, {22, "E"}, {60, "-"}}));
        // The only row with position 39 set, and the only code whose lines print without
        // quantities or list price.
        filaTablas(
            QStringLiteral("SI121DP"),
            funcionTablas({{1, "Dif. Precio"}, {16, "ND"}, {22, "S"}, {39, "S"}, {60, "+"}}));

        // The second seller has no row: its name is the placeholder.
        comprobante("2026-03-10", "FA", "000100000001", "0000001", "V01", "001");
        // The figures are packages, units, price, total, list price and two discounts. The net
        // price is (100 - 5 - 5) / 10 = 9.
        item("2026-03-10", "FA", "000100000001", "0001", "A00001", 2, 10, 10, 100, 11, 5, 5);
        // Price and list price are both 5, so this item adds nothing to the difference totals.
        item("2026-03-10", "FA", "000100000001", "0002", "A00002", 1, 4, 5, 20, 5);
        comprobante("2026-03-10", "NA", "000100000002", "0000002", "V02", "002");
        item("2026-03-10", "NA", "000100000002", "0001", "A00001", 1, 2, 10, 20, 12);
        comprobante("2026-03-11", "DP", "000100000003", "0000001", "V01", "001");
        item("2026-03-11", "DP", "000100000003", "0001", "A00002", 1, 3, 2, 6, 9);
        // Code ZZ gets no settings row. Its item is of A00003, like the cancelled voucher's, so
        // either one listed by mistake shows up in the item counts.
        comprobante("2026-03-12", "ZZ", "000200000004", "0000001", "V01", "001");
        item("2026-03-12", "ZZ", "000200000004", "0001", "A00003", 0, 1, 7, 7, 7);
        comprobante("2026-03-12", "FA", "000100000005", "0000002", "V01", "001");
        item("2026-03-12", "FA", "000100000005", "0001", "A00003", 0, 9, 1, 9, 1);
        ejecuto(QStringLiteral("UPDATE ITCABEZA SET FECANULACION='2026-03-13' WHERE "
                               "NROCOMP='000100000005'"));

        // ZZ is not among the codes chosen; the selection test adds it to show that choosing it
        // changes nothing.
        m_pedido.codigos = {QStringLiteral("FA"), QStringLiteral("NA"), QStringLiteral("DP")};
        ListadoItems::Normalizo(m_pedido);
    }
    void TearDown() override
    {
        // The profile is a global that binds the listing to a seller. Left set, it would narrow
        // the listings of the tests that follow.
        PerfilUsuario.clear();
        Listado::TearDown();
    }

    void comprobante(const char *fecha, const char *codigo, const char *numero, const char *cliente,
                     const char *vendedor, const char *transporte)
    {
        // Two of these values are looked for later: the delivery note number ending in 00000077
        // marks a voucher's heading line, and the comment's second line, "Cert. 001" for number
        // 000100000001, is the certification in the workbook. A failed ASSERT leaves only this
        // helper, not the test that called it.
        ASSERT_TRUE(Gestion().Execute(
            QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,"
                           "VENDEDOR,TRANSPORTE,CONDVENTA,ACTUALIZA,BONIFICA,COTIZACION,USUARIO,"
                           "MONEDAORIG,NROREMITO,COMENTARIO) VALUES (?,?,?,'A',?,?,?,'01',0,0,1,"
                           "'ANA','L','000100000077',?)"),
            {QDate::fromString(QLatin1String(fecha), Qt::ISODate), QLatin1String(codigo),
             QLatin1String(numero), QLatin1String(cliente), QLatin1String(vendedor),
             QLatin1String(transporte),
             QString(QStringLiteral("Entrega en obra\r\nCert. ") +
                     QLatin1String(numero).right(3))}));
    }
    void item(const char *fecha, const char *codigo, const char *numero, const char *it,
              const char *articulo, double bultos, double unidades, double precio, double total,
              double lista, double bonificacion = 0, double descuento = 0)
    {
        // The taxed base and the tax add up to the total: 100 gives 82.64 and 17.36. The foreign
        // currency columns are a quarter of the local ones, so a price of 10 is stored as 2.5 and
        // a list price of 11 as 2.75.
        ASSERT_TRUE(Gestion().Execute(
            QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,"
                           "REGISTRO,BULTOS,UNIDADES,PRECIOML,TOTALML,BONIFICML,DESCARTML,"
                           "GRAVT1ML,IVAT1ML,PRECVTAML,PRECIOME,TOTALME,PRECVTAME) VALUES "
                           "(?,?,?,'A',?,?,'01',?,?,?,?,?,?,?,?,?,?,?,?)"),
            {QDate::fromString(QLatin1String(fecha), Qt::ISODate), QLatin1String(codigo),
             QLatin1String(numero), QLatin1String(it), QLatin1String(articulo), bultos, unidades,
             precio, total, bonificacion, descuento, total / 1.21, total - total / 1.21, lista,
             precio / 4, total / 4, lista / 4}));
    }
};

// Each order at level 1, and by date with its summary, against its expected file.
TEST_P(ListadosItems, CadaOrdenImprimeSuDisenoByteAByte)
{
    for (const char *orden : {"1", "2", "3", "4", "5"}) {
        SCOPED_TRACE(orden);
        PedidoLI p = pedido(orden);
        // Both sides are wrapped because comparing two const char pointers would compare
        // addresses, not the text.
        p.resumen = QLatin1String(orden) == QLatin1String("1");
        const std::optional<QByteArray> hecho = enTexto(p);
        ASSERT_TRUE(hecho) << "nothing kept";
        QFile esperado(RutasDePrueba::Fixture(
            QStringLiteral("listado_items/orden%1.txt").arg(QLatin1String(orden))));
        ASSERT_TRUE(esperado.open(QIODevice::ReadOnly)) << esperado.fileName().toStdString();
        // Compared as std::string, which keeps the bytes as they are and lets a failure print both
        // texts.
        EXPECT_EQ(hecho->toStdString(), esperado.readAll().toStdString());
    }
}

TEST_P(ListadosItems, CadaOrdenYNivelImprimeSusLineas)
{
    struct Caso
    {
        const char *orden;
        int nivel;
        // How many lines of each sort are expected. Order 1 has two date totals, for 10 and 11
        // March. Orders 2 to 5 have three, because 10 March falls in both of their groups. Raising
        // the level removes first the headings and items, then the voucher totals, then the date
        // totals.
        int comprobantes, items, totalesComprobante, totalesFecha, totalesGrupo, general;
    };
    const Caso casos[] = {
        {"1", 1, 3, 4, 3, 2, 0, 1}, {"1", 2, 0, 0, 3, 2, 0, 1}, {"1", 3, 0, 0, 0, 2, 0, 1},
        {"1", 4, 0, 0, 0, 0, 0, 1}, {"2", 1, 3, 4, 3, 3, 2, 1}, {"2", 2, 0, 0, 3, 3, 2, 1},
        {"2", 3, 0, 0, 0, 3, 2, 1}, {"2", 4, 0, 0, 0, 0, 2, 1}, {"3", 1, 0, 4, 0, 3, 2, 1},
        {"3", 2, 0, 0, 0, 3, 2, 1}, {"3", 3, 0, 0, 0, 3, 2, 1}, {"3", 4, 0, 0, 0, 0, 2, 1},
        {"4", 1, 3, 4, 3, 3, 2, 1}, {"4", 2, 0, 0, 3, 3, 2, 1}, {"4", 3, 0, 0, 0, 3, 2, 1},
        {"4", 4, 0, 0, 0, 0, 2, 1}, {"5", 1, 3, 4, 3, 3, 2, 1}, {"5", 4, 0, 0, 0, 0, 2, 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.orden) + " at level " + std::to_string(c.nivel));
        const QString t = texto(pedido(c.orden, c.nivel));
        // Without a printed text, the cases that expect zero lines would pass for the wrong
        // reason.
        ASSERT_TRUE(m_impreso);
        EXPECT_EQ(Cuento(t, QStringLiteral("^1[01]/03/2026 (FA|NA|DP) .*00000077$")),
                  c.comprobantes);
        // An item line begins with its article, or with a date when it ends in an amount. Voucher
        // headings also begin with a date but end in 00000077, so they are not counted here.
        EXPECT_EQ(Cuento(t, QStringLiteral("^( A0000[12] |1[01]/03/2026 .*,\\d\\d$)")), c.items)
            << t.toStdString();
        EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL (Credito|Factura|Dif\\.) ")),
                  c.totalesComprobante);
        EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL FECHA ")), c.totalesFecha);
        // A group's total is known by how its code begins: customer, article, a three-digit code
        // or seller.
        EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL (0000|A0000|00[12] |V0)")), c.totalesGrupo);
        EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL GENERAL ")), c.general);
    }
    // From level 9 nothing prints: without the summary nothing is kept.
    for (const char *orden : {"1", "2", "3", "4", "5"}) {
        EXPECT_FALSE(enTexto(pedido(orden, 9))) << orden;
        EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
        PedidoLI p = pedido(orden, 9);
        p.resumen = true;
        const QString t = texto(p);
        // The leading space tells the two apart: totals of the listing are indented by one column,
        // while the summary's totals by kind start at the margin.
        EXPECT_EQ(Cuento(t, QStringLiteral("^ (A0000|TOTAL )")), 0) << t.toStdString();
        EXPECT_EQ(Cuento(t, QStringLiteral("^TOTAL (FC|NC|ND) ")), 3) << t.toStdString();
    }
}

TEST_P(ListadosItems, SignosDiferenciaYValorizacionDicenQueMuestraCadaLinea)
{
    // In these patterns a plus after a space means a run of spaces, so " +-20,00" is blanks and
    // then -20,00. The first line's difference is units times net less list price, 10 x (9 - 11) =
    // -20, and long runs such as {40,} stand for columns left blank.
    QString t = texto(pedido("2", 1));
    // Net 9,00 against the list's 11,00.
    EXPECT_EQ(Cuento(t, QStringLiteral("^ A00001 Clavos +2 +10 +100,00 +9,00 +11,00 +-20,00$")), 1)
        << t.toStdString();
    // The credit note: every figure negative, and -1 x 2 x (10 - 12) as its difference.
    EXPECT_EQ(Cuento(t, QStringLiteral("^ A00001 Clavos +-1 +-2 +-20,00 +-10,00 +-12,00 +4,00$")),
              1);
    // The price difference: no quantities, no list price, its amount all difference.
    EXPECT_EQ(Cuento(t, QStringLiteral("^ A00002 Tornillos {40,}6,00 +2,00 {15,}6,00$")), 1);
    // 2 + 1 packages and 10 + 4 units, without the price difference's 1 and 3. Its amount does
    // count: 100 + 20 + 6 = 126, and -20 + 0 + 6 = -14.
    EXPECT_EQ(
        Cuento(t, QStringLiteral("^ TOTAL 0000001 Ferreteria Norte +3 +14 +126,00 {30,}-14,00$")),
        1);
    EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL 0000002 Bazar Oeste +-1 +-2 +-20,00 {30,}4,00$")),
              1);
    // The summary keeps the credit's figures as stored.
    PedidoLI p = pedido("1", 8);
    p.resumen = true;
    t = texto(p);
    EXPECT_EQ(Cuento(t, QStringLiteral("^ NC    NA +1 +2 +20,00 ")), 1) << t.toStdString();
    // The gap of ten or more blanks is where the quantities would be; the price difference shows
    // none in the summary either.
    EXPECT_EQ(Cuento(t, QStringLiteral("^ ND    DP {10,}6,00 ")), 1);
    // Not valued: no amount, price or difference anywhere, and the summary's totals alone.
    p = pedido("2", 1);
    p.valorizado = false;
    p.resumen = true;
    t = texto(p);
    // Amounts print with a decimal comma and quantities without one, so a comma in an item or
    // total line would be an amount.
    EXPECT_EQ(Cuento(t, QStringLiteral("^ (A0000|TOTAL ).*,")), 0) << t.toStdString();
    EXPECT_EQ(Cuento(t, QStringLiteral("^ A00001 Clavos +2 +10$")), 1);
    EXPECT_EQ(Cuento(t, QStringLiteral("^ (FC|NC|ND)    ")), 0);
    EXPECT_EQ(Cuento(t, QStringLiteral("^TOTAL (FC|NC|ND)$")), 3);
}

TEST_P(ListadosItems, LaSeleccionGuardaSoloLoQueNombra)
{
    // Counts lines that begin with an article, which includes A00003, the article of the two
    // vouchers that must not appear.
    const auto items = [this](const PedidoLI &p) {
        return Cuento(texto(p), QStringLiteral("^ A0000[123] "));
    };
    PedidoLI p = pedido("1");
    EXPECT_EQ(items(p), 4) << "the cancelled voucher and the code without a row are left out";
    p.codigos << QStringLiteral("ZZ");
    EXPECT_EQ(items(p), 4);
    p.codigos = {QStringLiteral("NA")};
    EXPECT_EQ(items(p), 1);
    // A code with an apostrophe selects its rows as any other.
    ejecuto(QStringLiteral("UPDATE ITCABEZA SET CODMOV = 'N''' WHERE CODMOV = 'NA'"));
    // Headers, items and the settings row below all take the new code, so they still agree with
    // each other. The doubled apostrophe is SQL's way of writing one, and the stored code is N'.
    ejecuto(QStringLiteral("UPDATE ITITEMS SET CODMOV = 'N''' WHERE CODMOV = 'NA'"));
    filaTablas(QStringLiteral("SI121N'"),
               funcionTablas({{1, "Credito B"}, {16, "NC"}, {22, "E"}, {60, "-"}}));
    p.codigos = {QStringLiteral("N'")};
    EXPECT_EQ(items(p), 1);
    p.codigos.clear();
    EXPECT_FALSE(enTexto(p)) << "no code chosen lists nothing";
    EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
    p = pedido("1");
    p.hastaCliente = QStringLiteral("0000001");
    // Customer 0000001 has the invoice's two items and the price difference's one.
    EXPECT_EQ(items(p), 3);
    p = pedido("1");
    p.desdeVendedor = p.hastaVendedor = QStringLiteral("V02");
    // The only voucher of V02 is the credit note, now under code N', which this request does not
    // choose.
    EXPECT_EQ(items(p), 0);
    p.usuario = QStringLiteral("PEDRO");
    EXPECT_FALSE(enTexto(p));
    // Local currency leaves out a foreign voucher without a rate; foreign, a local one.
    ejecuto(QStringLiteral("UPDATE ITCABEZA SET COTIZACION=0, MONEDAORIG='E' WHERE "
                           "NROCOMP='000100000003'"));
    ejecuto(QStringLiteral("UPDATE ITCABEZA SET COTIZACION=0 WHERE NROCOMP='000100000002'"));
    p = pedido("1");
    p.codigos = {QStringLiteral("FA"), QStringLiteral("N'"), QStringLiteral("DP")};
    // The invoice's two items and the credit note's one. The credit note has no rate either, but
    // it is in local currency and needs none; the price difference is now foreign and drops out.
    EXPECT_EQ(items(p), 3);
    p.moneda = 2;
    const QString t = texto(p);
    // Again three, but not the same ones: the credit note drops out and the price difference comes
    // in.
    EXPECT_EQ(Cuento(t, QStringLiteral("^ A0000[12] ")), 3);
    // The stored foreign price is used as it is, without the local discounts: 10 / 4 = 2,500
    // against 11 / 4 = 2,750, and 10 x (2.5 - 2.75) = -2,50.
    EXPECT_EQ(Cuento(t, QStringLiteral("^ A00001 Clavos +2 +10 +25,00 +2,500 +2,750 +-2,50$")), 1)
        << t.toStdString();
}

// A user bound to a seller lists that seller's vouchers whatever the range typed.
TEST_P(ListadosItems, ElUsuarioDeUnVendedorListaSoloLoSuyo)
{
    PedidoLI p = pedido("1");
    p.desdeVendedor = QStringLiteral("V02");
    p.hastaVendedor = QStringLiteral("V02");
    // The seller's code starts after 17 characters of the profile, so the blanks in front of it
    // matter.
    PerfilUsuario = QString(17, QLatin1Char(' ')) + QStringLiteral("V01");
    // Has to run after the profile is set, as this is the call that replaces the typed range V02
    // with V01.
    ListadoItems::Normalizo(p);
    EXPECT_EQ(p.desdeVendedor, QStringLiteral("V01"));
    EXPECT_EQ(p.hastaVendedor, QStringLiteral("V01"));
    // The invoice's two items and the price difference's one, all sold by V01. The range as typed
    // would have asked for the credit note.
    EXPECT_EQ(Cuento(texto(p), QStringLiteral("^ A0000[123] ")), 3);
}

TEST_P(ListadosItems, ElResumenLlevaElEncabezadoDelPais)
{
    std::vector<ItemsDePrueba::ColaDelPais> casos(std::begin(ItemsDePrueba::kColasDelPais),
                                                  std::end(ItemsDePrueba::kColasDelPais));
    // A copy of the shared list, so that country P can be added for this test alone.
    casos.push_back({"P", "Neto Gravado      Neto Exento           I.V.A."});
    for (const auto &c : casos) {
        SCOPED_TRACE(c.pais);
        DatosGenerales.PAIS = QLatin1String(c.pais);
        PedidoLI p = pedido("1", 8);
        p.resumen = true;
        const QString t = texto(p);
        EXPECT_EQ(ItemsDePrueba::EncabezadosDelResumen(t, c.cola), 1) << t.toStdString();
        EXPECT_EQ(Cuento(t, QStringLiteral("^Totales Por Comprobantes")), 0)
            << "the title is centred";
        // Goes with the check above: the title must be there once with blanks before it, since a
        // missing title would also give zero at the margin.
        EXPECT_EQ(Cuento(t, QStringLiteral("^ +Totales Por Comprobantes$")), 1);
    }
}

// The workbook's cells: titles once, numbers as numbers, the totals' labels and the
// certification of installation DOZE.
TEST_P(ListadosItems, ElLibroTomaLasCeldasYLaCertificacion)
{
    DatosGenerales.NMOD = QStringLiteral("DOZE");
    PedidoLI p = pedido("1");
    const LibroDeCalculo::Celdas celdas = enLibro(p);
    // Stops the test before rows are read by index. Row 0 holds the titles, rows 1 and 2 the
    // invoice's items and row 3 its total.
    ASSERT_GE(celdas.size(), 6U);
    EXPECT_EQ(celdas[0].value(0).toString(), QStringLiteral("Fecha Emision"));
    EXPECT_EQ(celdas[0].value(29).toString(), QStringLiteral("Diferencia"));
    EXPECT_EQ(celdas[0].value(32).toString(), QStringLiteral("Certificacion"));
    const auto &clavos = celdas[1];
    EXPECT_EQ(clavos.value(0).toDate(), QDate(2026, 3, 10));
    EXPECT_EQ(clavos.value(1).toString(), QStringLiteral("FA"));
    EXPECT_EQ(clavos.value(3).toString(), QStringLiteral("0001-00000001"));
    EXPECT_EQ(clavos.value(5).toString(), QStringLiteral("Ferreteria Norte"));
    EXPECT_EQ(clavos.value(7).toString(), QStringLiteral("Perez Juan"));
    EXPECT_EQ(clavos.value(25).typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(clavos.value(25).toDouble(), 10);
    EXPECT_DOUBLE_EQ(clavos.value(27).toDouble(), 9);
    EXPECT_DOUBLE_EQ(clavos.value(28).toDouble(), 11);
    EXPECT_DOUBLE_EQ(clavos.value(29).toDouble(), -20);
    EXPECT_EQ(clavos.value(32).toString(), QStringLiteral("Cert. 001"));
    EXPECT_EQ(celdas[3].value(0).toString(),
              QStringLiteral("TOTAL Factura A       0001-00000001 A"));
    // The total of both items: -20 for the first and 0 for the second, which was sold at its list
    // price.
    EXPECT_DOUBLE_EQ(celdas[3].value(29).toDouble(), -20);
}

// A cancel asked during the run and the last page asked for end the listing without its totals;
// nothing is kept.
TEST_P(ListadosItems, CanceladoOHastaLaUltimaHojaTerminaSinTotales)
{
    int filas = 0;
    // The function passed in is asked during the run and cancels by returning true, here on the
    // third call.
    EXPECT_FALSE(enTexto(pedido("1"), [&filas] { return ++filas == 3; }));
    EXPECT_FALSE(m_impreso);
    EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
    // This function never cancels, so what ends the listing early is the last page given as the
    // final argument.
    EXPECT_FALSE(enTexto(
        pedido("1"), [] { return false; }, 16, 1));
    EXPECT_FALSE(m_impreso);
}

// The TEST_P bodies above run only through an instantiation of the suite, which repeats them for
// each engine.
TMOX_MOTORES_DE_PRUEBA(ListadosItems);

} // namespace
