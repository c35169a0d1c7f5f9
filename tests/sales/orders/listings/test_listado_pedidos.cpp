// The order listings on each engine, on a small company of two customers, three articles and
// three orders: each kind's text compared byte for byte with its expected file, the lines each
// level prints, the listed quantity and its condition, the sign of a negative code, frozen and
// list prices, the foreign currency, the credit excess, the sizes, the workbook's cells, the page
// frame and the order assignment table.

#include "AsignacionPedidos.h"
#include "ConexionQueFalla.h"
#include "DatosGenerales.h"
#include "EstacionDePrueba.h"
#include "FRMPantalla.h"
#include "LibroDeCalculo.h"
#include "ListadoDePrueba.h"
#include "ListadoPedidos.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PreciosDePrueba.h"
#include "RegistroListado.h"
#include "RutasDePrueba.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasImpresionListado.h"
#include "TextoDePdf.h"
#include "VentanasDePrueba.h"

#include <QFile>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <optional>

namespace {

using ListadoDePrueba::Cuento;
using ListadoPedidos::Pedido;

// Each item gets this one date, apart from the delivery date of its header (15, 18 or 20 March).
// The item patterns below look for it as 20032026.
const QDate kEntregaItem(2026, 3, 20);

// A test takes a copy of m_pedido through pedido(), changes that copy, and prints it through
// texto() or enTexto(), which leave the outcome in m_impreso. Tests may change DatosGenerales
// freely because TearDown puts it back. By default three of the five items are listed, since one
// was invoiced past its order and one is fulfilled. The general total they give is 630 - 110 + 100
// = 620.
class ListadosPedidos : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        // A skip or fatal failure in the base only returns from the base's SetUp, so it has to be
        // asked for here. Leaving now keeps m_datos empty, which tells TearDown that no global was
        // touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The whole struct is copied before the first assignment below. Any setting changed above
        // this line would be saved as if it were the original value and would leak into later
        // tests.
        m_datos.emplace(DatosGenerales);
        m_talle = Gestion().Talle;
        Gestion().Talle = true;
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria del Sur");
        // The layouts depend on this code: two tests further down set it and get other lines and
        // an extra table. It has to start empty for the plain layouts to come out.
        DatosGenerales.NMOD.clear();
        DatosGenerales.PAIS.clear();
        // These decimals fix the text that the patterns expect: 90,00 for a price, 22,500 for a
        // price in foreign currency and a bare 10 for a quantity.
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalPreciosME = 3;
        DatosGenerales.DecimalCantidades = 0;
        DatosGenerales.DecimalBultos = 0;
        DatosGenerales.MontoCred = 1;
        DatosGenerales.EstructuraArticulos = QStringLiteral("16");
        DatosGenerales.EstructuraClientes = QStringLiteral("17");

        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPCREDITO) VALUES "
                               "('0000001','Almacen Norte',1000)"));
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPCREDITO) VALUES "
                               "('0000002','Bazar Sur',0)"));
        ejecuto(QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('001','Ana Paz')"));
        // Each literal holds the first three values of a row, and the minimum stock of 5 is common
        // to all. Only A00001 names a size curve, so it is the only article whose quantities can
        // be split by size.
        for (const char *a :
             {"'A00001','Clavos','T1'", "'A00002','Tornillos',''", "'A00003','Tuercas',''"})
            ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,CODTALLE,STKMINIMO) "
                                   "VALUES (%1,5)")
                        .arg(QLatin1String(a)));
        // This is the only list price loaded here, and it is for the article of the return. The
        // other orders are frozen and use the price kept in their items.
        ejecuto(QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,PRECIO) VALUES "
                               "('A00003','0','1',50)"));
        filaTablas(QStringLiteral("SI121FA"), funcionTablas({{1, "Pedido Normal"}}));
        // The minus at position 60 makes the documents of this code negative: the two units of the
        // return print as -2 and its amount is subtracted from the totals.
        filaTablas(QStringLiteral("SI121NC"), funcionTablas({{1, "Devolucion"}, {60, "-"}}));
        // The 10.00 at position 40 is a percentage added to list prices: the 50 of A00003 becomes
        // 55,00. Frozen prices do not take it, so the nails stay at 100 less their own discount.
        filaTablas(QStringLiteral("SI08101"),
                   funcionTablas({{1, "Cuenta Corriente"}, {40, "10.00"}}));
        filaTablas(QStringLiteral("SI071001"), funcionTablas({{1, "Expreso Sur"}}));
        filaTablas(QStringLiteral("SI15101"), funcionTablas({{1, "Central"}}));
        filaTablas(QStringLiteral("SI011UN"), funcionTablas({{1, "Unidad"}}));
        // Size names sit in cells of four characters, so the padding is part of the data. Dropping
        // the blanks would run S, M and L together into one name.
        filaTablas(QStringLiteral("SI191T1   1"), QStringLiteral("S   M   L   "));

        // Almacen Norte: a frozen order (ten nails in two sizes, three invoiced; five screws
        // invoiced past their order) and a return at list price; Bazar Sur: an order with a
        // fulfilled item, on a condition and a transport that have no rows.
        cabecera("0000001", "000100000001", "FA", "01", "001", "S", QDate(2026, 3, 10),
                 QDate(2026, 3, 20), 10);
        // With the header's 10 % discount the price is 90. By size 4 - 0 and 6 - 3 are pending,
        // that is 4 and 3, seven in all, for an amount of 7 x 90 = 630.
        item("0000001", "000100000001", "001", "A00001", 100, 10, 3, {4, 6}, {0, 3});
        item("0000001", "000100000001", "002", "A00002", 20, 5, 6);
        cabecera("0000001", "000100000002", "NC", "01", "001", "N", QDate(2026, 3, 12),
                 QDate(2026, 3, 15), 0);
        // The header is not frozen, so the price of 1 kept here is passed over for the list's 50
        // plus 10 %. The line comes to -2 x 55 = -110.
        item("0000001", "000100000002", "001", "A00003", 1, 2, 0);
        cabecera("0000002", "000100000003", "FA", "02", "002", "S", QDate(2026, 3, 11),
                 QDate(2026, 3, 18), 0);
        item("0000002", "000100000003", "001", "A00002", 25, 4, 0);
        // Three units are ordered and none invoiced, but the fulfilled mark leaves nothing
        // pending. The second order therefore adds only its screws, 4 x 25 = 100.
        item("0000002", "000100000003", "002", "A00001", 100, 3, 0, {3}, {}, "S");

        // The limits take in all three orders. Normalizo runs once, after every limit is set;
        // tests that change a copy later do not run it again, so they must write values in their
        // final form, such as a customer code at full width.
        m_pedido.desde = QDate(2026, 3, 1);
        m_pedido.hasta = QDate(2026, 3, 31);
        m_pedido.desdeEstado = m_pedido.desdeTransporte = m_pedido.desdeCondicion = QString();
        m_pedido.hastaEstado = QStringLiteral("99");
        m_pedido.hastaTransporte = QStringLiteral("999");
        m_pedido.hastaCondicion = QStringLiteral("99");
        ListadoPedidos::Normalizo(m_pedido);
    }
    // The globals go back before the base's TearDown because Gestion() is still used here. The
    // check on m_datos covers a SetUp that left early, when there is nothing to restore.
    void TearDown() override
    {
        if (m_datos) {
            DatosGenerales = *m_datos;
            Gestion().Talle = m_talle;
        }
        EstacionDePrueba::TearDown();
    }

    // Every header shares seller 001, local currency and a frozen rate of 4, which the foreign
    // currency test divides by. The nine marks follow the order of the parameters. A failed ASSERT
    // returns from this helper only, and the caller goes on with the test already marked as
    // failed.
    void cabecera(const char *cliente, const char *numero, const char *codigo,
                  const char *condicion, const char *transporte, const char *congela,
                  const QDate &emision, const QDate &entrega, double bonifica)
    {
        ASSERT_TRUE(Gestion().Execute(
            QStringLiteral("INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,CODIGO,CONDVENTA,TRANSPORTE,"
                           "CONGELA,FECEMISION,FECRECEP,BONIFICA1,BONIFICA2,ACTUALIZA,VENDEDOR,"
                           "REFERENCIA,ENTREGA,MONEDAINGR,ESTADO,CONGELACOT,COTIZACION) VALUES "
                           "('P',?,?,?,?,?,?,?,?,?,0,0,'001','R-7','Deposito Central','L','01',"
                           "'S',4)"),
            {QLatin1String(cliente), QLatin1String(numero), QLatin1String(codigo),
             QLatin1String(condicion), QLatin1String(transporte), QLatin1String(congela), emision,
             entrega, bonifica}));
    }
    // An item with its units and packages ordered and invoiced, and the sizes it is kept by
    // (none for an item kept without sizes).
    void item(const char *cliente, const char *numero, const char *it, const char *articulo,
              double precio, double pedidas, double facturadas,
              std::initializer_list<double> tallesPedidos = {},
              std::initializer_list<double> tallesFacturados = {}, const char *cumplido = "N")
    {
        // Column names, marks and values grow together, one of each per size, because the
        // statement binds by position. The size columns come after DESCUENTO, so their values must
        // follow the eleven fixed ones.
        QString columnas, marcas;
        QVariantList valores{QLatin1String(cliente),
                             QLatin1String(numero),
                             QLatin1String(it),
                             QLatin1String(articulo),
                             precio,
                             QLatin1String(cumplido),
                             kEntregaItem,
                             pedidas,
                             pedidas,
                             facturadas,
                             facturadas};
        // The size number starts again at 0 for each pair: {4, 6} ordered and {0, 3} invoiced give
        // CANTPEDT00, CANTPEDT01, CANTFACT00 and CANTFACT01. An empty list adds no column and
        // leaves those fields to the table's default.
        for (const auto &[par, talles] :
             {std::pair{"PED", tallesPedidos}, std::pair{"FAC", tallesFacturados}}) {
            int s = 0;
            for (double v : talles) {
                columnas += QStringLiteral(",CANT%1T%2")
                                .arg(QLatin1String(par))
                                .arg(s++, 2, 10, QLatin1Char('0'));
                marcas += QStringLiteral(",?");
                valores << v;
            }
        }
        ASSERT_TRUE(Gestion().Execute(
            QStringLiteral("INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,PRECIO,CUMPLIDO,"
                           "FECRECEP,CANTPED,BULTPED,CANTFAC,BULTFAC,LISTA,PRESENTA,DEPSALIDA,"
                           "DESCUENTO") +
                columnas + QStringLiteral(") VALUES ('P',?,?,?,?,?,?,?,?,?,?,?,'1','UN','01',0") +
                marcas + QLatin1Char(')'),
            valores));
    }

    // The listing in a text file, as its lines; nothing when no file was kept.
    std::optional<QByteArray> enTexto(const Pedido &p, int lineas = 0, int hastaHoja = 0)
    {
        return ListadoDePrueba::EnTexto(
            m_dir.filePath(QStringLiteral("pedidos.txt")),
            [&p](RegistroListado &r) {
                return ListadoPedidos::Imprimo(r, p, [] { return false; });
            },
            m_impreso, lineas, hastaHoja);
    }
    // A listing that was not kept comes back as an empty text, the same as one with no matching
    // line. A test that expects zero matches should therefore check m_impreso as well.
    QString texto(const Pedido &p)
    {
        return QString::fromLatin1(enTexto(p).value_or(QByteArray()));
    }
    Pedido pedido(const char *tipo, int nivel = 1) const
    {
        Pedido p = m_pedido;
        p.tipo = QLatin1String(tipo);
        p.nivel = nivel;
        return p;
    }

    // The word struct is needed because a variable of the same name hides the type. The optional
    // is filled only once SetUp has got past the base, so it also serves as the flag that there is
    // something to restore.
    std::optional<struct DatosGenerales> m_datos;
    bool m_talle = false;
    Pedido m_pedido;
    // Every call to enTexto(), also through texto(), overwrites this, so it speaks of the last
    // listing only and has to be checked before the next one.
    bool m_impreso = false;
};

TEST_P(ListadosPedidos, EachKindPrintsItsLayoutByteForByte)
{
    // The expected files are named by kind and not by engine, so every engine has to give the same
    // bytes, row order and line ends included. A change to the fixture's data or settings can
    // alter all seven files.
    for (const char *tipo : {"2", "3", "4", "5", "6", "7", "8"}) {
        SCOPED_TRACE(tipo);
        const std::optional<QByteArray> hecho = enTexto(pedido(tipo));
        ASSERT_TRUE(hecho) << "nothing kept";
        EXPECT_TRUE(m_impreso);
        QFile esperado(RutasDePrueba::Fixture(
            QStringLiteral("listados_pedidos/tipo%1.txt").arg(QLatin1String(tipo))));
        ASSERT_TRUE(esperado.open(QIODevice::ReadOnly)) << esperado.fileName().toStdString();
        EXPECT_EQ(hecho->toStdString(), esperado.readAll().toStdString());
    }
}

TEST_P(ListadosPedidos, EachLevelPrintsItsLinesOfTheKind)
{
    struct Caso
    {
        const char *tipo;
        int nivel;
        int documentos, items, totalesPedido, totalesCliente, totalesGrupo, totalesArticulo,
            general, reglas;
    };
    // In every row but the packing one, the rules are three plus one for each total by order,
    // customer, group or article, and three more at level 1. Kind 2 at level 1 gives 3 + 3 + 2 + 3
    // = 11, and kind 8 at level 3 gives 3 + 2 + 2 = 7. A new row can be worked out the same way.
    const Caso casos[] = {
        {"2", 1, 3, 3, 3, 2, 0, 0, 1, 11},
        {"2", 2, 0, 0, 3, 2, 0, 0, 1, 8},
        {"2", 3, 0, 0, 0, 2, 0, 0, 1, 5},
        {"2", 5, 0, 0, 0, 0, 0, 0, 1, 3},
        {"3", 2, 0, 0, 3, 0, 0, 0, 1, 6},
        {"7", 3, 0, 0, 0, 0, 2, 0, 1, 5},
        {"7", 4, 0, 0, 0, 0, 0, 0, 1, 3},
        {"8", 3, 0, 0, 0, 2, 2, 0, 1, 7},
        {"8", 4, 0, 0, 0, 0, 2, 0, 1, 5},
        {"5", 1, 0, 3, 0, 0, 0, 3, 1, 9},
        {"5", 2, 0, 0, 0, 0, 0, 3, 1, 6},
        {"5", 3, 0, 0, 0, 0, 0, 0, 1, 3},
        // The packing orders always print everything, a rule after each document and no total.
        {"6", 1, 3, 3, 0, 0, 0, 0, 0, 5},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " at level " + std::to_string(c.nivel));
        const QString t = texto(pedido(c.tipo, c.nivel)).remove(QLatin1Char('\r'));
        ASSERT_TRUE(m_impreso);
        // Document lines start with the customer code in the first column, while items and totals
        // start with a blank. That blank is what keeps the two counts apart.
        EXPECT_EQ(Cuento(t, QStringLiteral("^000000[12] ")), c.documentos);
        // An item line opens with its item number and article, except in the listing by article,
        // where the order number comes first. The pattern takes either form.
        EXPECT_EQ(Cuento(t, QStringLiteral("^ (00[12] A|000100)")), c.items);
        EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL PEDIDO ")), c.totalesPedido);
        EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL CLIENTE ")), c.totalesCliente);
        EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL (TRANSPORTE|CONDICION VENTA) ")),
                  c.totalesGrupo);
        EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL ARTICULO ")), c.totalesArticulo);
        EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL GENERAL ")), c.general);
        EXPECT_EQ(Cuento(t, QStringLiteral("^-{131}$")), c.reglas);
        // One heading means one page. A second page would repeat the heading's rules and upset the
        // count above.
        EXPECT_EQ(Cuento(t, QStringLiteral("Hoja Nro:")), 1);
    }
}

TEST_P(ListadosPedidos, TheConditionKeepsItemsByTheirListedQuantity)
{
    // The screws were invoiced past their order: nothing is pending of them.
    const QString tornillos =
        QStringLiteral("^ 002 A00002 Tornillos +UN +20032026 +18,00 +5 +6 *$");
    const QString clavos = QStringLiteral("^ 001 A00001 Clavos .* 7 ");
    // Condition 0 keeps both items, 1 keeps those with something listed and 2 those with nothing.
    // The screws stand at 5 - 6, yet they count as nothing pending and not as -1: their pattern
    // allows only blanks after the invoiced 6.
    const struct
    {
        const char *condicion;
        int tornillos, clavos;
    } casos[] = {{"0", 1, 1}, {"1", 0, 1}, {"2", 1, 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.condicion);
        Pedido p = pedido("2");
        p.condicion = QLatin1String(c.condicion);
        const QString t = texto(p).remove(QLatin1Char('\r'));
        EXPECT_EQ(Cuento(t, tornillos), c.tornillos) << t.toStdString();
        EXPECT_EQ(Cuento(t, clavos), c.clavos);
        // A fulfilled item has nothing pending either.
        EXPECT_EQ(Cuento(t, QStringLiteral("^ 002 A00001")), c.tornillos);
    }
    // With the invoiced quantity chosen, the same screws do have something to list: 5 ordered, 6
    // invoiced and 6 listed. The condition is left at its default here.
    Pedido p = pedido("2");
    p.cantidad = QStringLiteral("F");
    p.textoCantidad = QStringLiteral("Facturada");
    EXPECT_EQ(Cuento(texto(p).remove(QLatin1Char('\r')),
                     QStringLiteral("^ 002 A00002 Tornillos .* 5 +6 +6 +")),
              1)
        << "the invoiced quantity lists what was invoiced";
    // The starting customer lies past both customers on file, so no order is selected whatever the
    // condition. The run must then leave no file, report false and set CodigoConsulta to FIN.
    p.condicion = QStringLiteral("2");
    p.desdeCliente = QStringLiteral("0000009");
    EXPECT_FALSE(enTexto(p)) << "nothing selected prints nothing";
    EXPECT_FALSE(m_impreso);
    EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
}

TEST_P(ListadosPedidos, ForeignCurrencyTakesEachDocumentsRateAndTodaysForCredit)
{
    // The rate is stored under today's date because the listing looks it up by the day it runs. A
    // fixed date here would leave the return and the credit without a rate.
    filaTablas(QStringLiteral("SI371") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")),
               QStringLiteral("10"));
    // The return keeps no rate of its own: it takes today's.
    ejecuto(QStringLiteral("UPDATE PDCABEZA SET CONGELACOT='N' WHERE NROPED='000100000002'"));
    // The first order divides by its own rate of 4: 90 / 4 = 22,500, and 7 x 22,50 = 157,50. The
    // return divides by today's 10: 55 / 10 = 5,500, times -2 is -11,00. The credit of 1000 also
    // takes today's rate and prints 100,00.
    Pedido p = pedido("2");
    p.moneda = 2;
    const QString t = texto(p).remove(QLatin1Char('\r'));
    EXPECT_TRUE(t.contains(QStringLiteral("Moneda              : Convertido a Moneda Extanjera")));
    EXPECT_EQ(Cuento(t, QStringLiteral("^ 001 A00001 Clavos .* 22,500 +10 +3 +7 +157,50$")), 1)
        << t.toStdString();
    EXPECT_EQ(Cuento(t, QStringLiteral("^ 001 A00003 Tuercas .* 5,500 +-2 +-2 +-11,00$")), 1);
    EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL CLIENTE 0000001 .*Credito= +100,00 Saldo= ")), 1);
}

TEST_P(ListadosPedidos, ADocumentsListPricesComeFromOneReadWithTheRowThatWinsOneByOne)
{
    // The articles and the expected rows are matched by index: article n becomes item n + 2, since
    // 001 is the return's own, and is checked against esperados[n]. Both lists must keep the same
    // order.
    const QStringList articulos = PreciosDePrueba::Articulos();
    std::vector<PreciosDePrueba::Esperado> esperados;
    ASSERT_TRUE(PreciosDePrueba::Escribo(Gestion(), QStringLiteral("1"), QStringLiteral("0000001"),
                                         QStringLiteral("0000077"), esperados));
    // The return at list price takes them as items after its own; its condition adds 10 %.
    for (int n = 0; n < articulos.size(); ++n)
        item("0000001", "000100000002",
             qPrintable(QStringLiteral("%1").arg(n + 2, 3, 10, QLatin1Char('0'))),
             qPrintable(articulos[n]), 1, 1, 0);
    // The counter is created after the rows are written and just before the listing, so that the
    // count belongs to the listing alone.
    const PreciosDePrueba::LecturasDeListas lecturas(Gestion());
    const QString t = texto(pedido("2")).remove(QLatin1Char('\r'));
    ASSERT_TRUE(m_impreso);
    for (std::size_t n = 0; n < esperados.size(); ++n) {
        // The price is escaped because its separators may mean something in a pattern. A price of
        // 50 is looked for as 55,00 followed by blanks; a price of zero leaves the pattern empty,
        // so the date must be followed by blanks and then the -1 of the negative code.
        const PreciosDePrueba::Esperado &e = esperados[n];
        // No price prints blank.
        const QString precio =
            e.precio == 0
                ? QString()
                : QRegularExpression::escape(RutinasGenerales::FormateoNumero(e.precio * 1.1, 2)) +
                      QStringLiteral(" +");
        EXPECT_EQ(Cuento(t, QStringLiteral("^ %1 %2 .* 20032026 +%3-1 ")
                                .arg(n + 2, 3, 10, QLatin1Char('0'))
                                .arg(e.articulo, precio)),
                  1)
            << e.fila << "\n"
            << t.toStdString();
    }
    // The two frozen orders read no prices; the return reads its six items' at once.
    EXPECT_EQ(lecturas.Cuantas(), 1);
}

TEST_P(ListadosPedidos, TheCustomerTotalTellsTheExcessOverTheCredit)
{
    // Bazar Sur owes 30 and lists 100.
    ejecuto(QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "MONEDAORIG,SALDOML) VALUES ('0000002','000100000009','FA',"
                           "'000100000009','FA','L',30)"));
    // The debt and the listed orders together make 130. A limit of 200 is not exceeded, a limit of
    // exactly 130 is not either, and a limit of 100 is exceeded by 30.
    const struct
    {
        double limite;
        const char *exceso;
    } casos[] = {
        {200, " No Excede Credito"}, {130, " No Excede Credito"}, {100, " Excede=         30,00"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.limite);
        ASSERT_TRUE(Gestion().Execute(
            QStringLiteral("UPDATE CLIENTES SET IMPCREDITO=? WHERE NUMERO='0000002'"), {c.limite}));
        // Level 3 is enough, as it still prints the customer totals. The balance shown is the debt
        // of 30 alone, although the excess also counts the 100 listed.
        const QString t = texto(pedido("2", 3)).remove(QLatin1Char('\r'));
        const QString linea =
            t.section(QStringLiteral(" TOTAL CLIENTE 0000002"), 1).section(QLatin1Char('\n'), 0, 0);
        EXPECT_EQ(linea.section(QStringLiteral(" Saldo="), 1).left(14),
                  QStringLiteral("         30,00"));
        // The offset of 21 is the seven characters of the balance label plus the fourteen of its
        // amount, so the text compared starts right after the balance.
        EXPECT_EQ(
            linea.mid(linea.indexOf(QStringLiteral(" Saldo=")) + 21).left(int(qstrlen(c.exceso))),
            QLatin1String(c.exceso))
            << linea.toStdString();
    }
}

TEST_P(ListadosPedidos, TheCustomerBalanceAddsHisAccountAndHisValuesAtRiskInBothCurrencies)
{
    filaTablas(QStringLiteral("SI371") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")),
               QStringLiteral("10"));
    DatosGenerales.SaldoValores = QStringLiteral("SNNN");
    const QDate hoy = QDate::currentDate();
    // The second row is kept in foreign currency, so its 3 counts at today's rate of 10. The last
    // row belongs to the other customer and shows that the balances are kept apart.
    for (const char *s :
         {"INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,MONEDAORIG,SALDOML,"
          "SALDOME) VALUES ('0000001','000100000011','FA','000100000011','FA','L',100,0)",
          "INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,MONEDAORIG,SALDOML,"
          "SALDOME) VALUES ('0000001','000100000012','FA','000100000012','FA','E',30,3)",
          "INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,MONEDAORIG,SALDOML,"
          "SALDOME) VALUES ('0000002','000100000013','FA','000100000013','FA','L',30,0)"})
        ejecuto(QString::fromLatin1(s));
    // In portfolio in each currency, deposited today (still at risk) and a week ago (no more),
    // and a supplier's value under the same code.
    const struct
    {
        // The amounts differ so that a value wrongly added shows up in the total: the 1000
        // deposited a week ago and the supplier's 500 must both stay out of the 162. A value in
        // portfolio has no deposit date, and its invalid QDate is bound as a null.
        const char *numero, *origen, *cuenta, *estado;
        QDate depositado;
        const char *moneda;
        double local, extranjero;
    } valores[] = {{"00000001", "C", "0000001", "C", {}, "L", 7, 0},
                   {"00000002", "C", "0000001", "C", {}, "E", 0, 2},
                   {"00000003", "C", "0000001", "D", hoy, "L", 5, 0},
                   {"00000004", "C", "0000001", "D", hoy.addDays(-7), "L", 1000, 0},
                   {"00000005", "P", "0000001", "C", {}, "L", 500, 0},
                   {"00000006", "C", "0000002", "C", {}, "L", 40, 0}};
    for (const auto &v : valores)
        ASSERT_TRUE(Gestion().Execute(
            QStringLiteral("INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,COPORIGEN,CTAORIGEN,CDE,"
                           "FECDEN,MONEDA,IMPLOCAL,IMPEXTR) VALUES ('CH','0001',?,?,?,?,?,?,?,?)"),
            {QLatin1String(v.numero), QLatin1String(v.origen), QLatin1String(v.cuenta),
             QLatin1String(v.estado), v.depositado.isValid() ? QVariant(v.depositado) : QVariant(),
             QLatin1String(v.moneda), v.local, v.extranjero}));
    const QString t = texto(pedido("2", 3)).remove(QLatin1Char('\r'));
    // Each customer's own: 100 + 7 + 5 + (3 + 2) x 10 today's rate, and 30 + 40.
    for (const auto &[cliente, saldo] :
         {std::pair{"0000001", "        162,00"}, std::pair{"0000002", "         70,00"}}) {
        SCOPED_TRACE(cliente);
        const QString linea =
            t.section(QStringLiteral(" TOTAL CLIENTE ") + QLatin1String(cliente), 1)
                .section(QLatin1Char('\n'), 0, 0);
        EXPECT_EQ(linea.section(QStringLiteral(" Saldo="), 1).left(14), QLatin1String(saldo))
            << t.toStdString();
    }
}

TEST_P(ListadosPedidos, SizesListUnderEveryLoadedCurve)
{
    // With the T1 of the fixture there are now three curves, numbered 1 to 3 in the heading. The
    // first two take a line each and the last shares the line of the column titles.
    filaTablas(QStringLiteral("SI191T2   1"), QStringLiteral("XS  XL  "));
    filaTablas(QStringLiteral("SI191T3   1"), QStringLiteral("38  40  42  "));
    // The screws name a curve that is not loaded.
    ejecuto(QStringLiteral("UPDATE ARTICULO SET CODTALLE='T9' WHERE NUMERO='A00002'"));
    Pedido p = pedido("2");
    p.talles = true;
    const QString t = texto(p).remove(QLatin1Char('\r'));
    ASSERT_TRUE(m_impreso);
    // The 48 blanks are the width of the titles to the left of the sizes, up to the space after
    // Precio, so the three curves line up one under another.
    const QString blancos(48, QLatin1Char(' '));
    EXPECT_EQ(Cuento(t, QStringLiteral("^") + blancos + QStringLiteral("\\[ 1\\] S   M   L$")), 1)
        << t.toStdString();
    EXPECT_EQ(Cuento(t, QStringLiteral("^") + blancos + QStringLiteral("\\[ 2\\] XS  XL$")), 1);
    EXPECT_EQ(Cuento(t, QStringLiteral("^ IT  Articulo             % Dto Fec.Ent. Precio \\[ 3\\] "
                                       "38  40  42  .* Total     Importe$")),
              1);
    // Four and three pending of the nails' two sizes, seven in all, at 90.
    EXPECT_EQ(
        Cuento(t, QStringLiteral("^ 001 A00001 Clavos +20032026  90,00 \\[ 1\\]    4   3 {52} "
                                 "{5}7 +630,00$")),
        1);
    // An unknown curve leaves the brackets empty and the line ends there, with neither quantity
    // nor amount, although four screws are pending.
    EXPECT_EQ(Cuento(t, QStringLiteral("^ 001 A00002 Tornillos .* \\[  \\]$")), 1);
    EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL PEDIDO 000100000001 {30}4   3 {52} {5}7 +630,00$")),
              1);
}

TEST_P(ListadosPedidos, TheWorkbookTakesTitlesOnceAndNumbersAsNumbers)
{
    // VersionExcel lies outside the settings that SetUp saves, so TearDown does not restore it and
    // the test puts it back to 0 itself once the listing is printed.
    VersionExcel = 5;
    const QString ruta = m_dir.filePath(QStringLiteral("pedidos.xlsx"));
    // The answer is queued first because AbroListado asks for the file's name while it runs.
    dialogos.respondoArchivo(ruta);
    RegistroListado r;
    r.Destino = QStringLiteral("E");
    r.Fecha = QStringLiteral("17/12/2026");
    RutinasImpresion::AbroListado(r);
    ASSERT_FALSE(r.Cancelado);
    // Two pages' headings, the titles only with the first.
    r.Lineas = 24;
    Pedido p = pedido("2");
    // The column titles take the last word of this text: A Facturar gives Facturar and Bultos
    // Facturar.
    p.cantidad = QStringLiteral("A");
    p.textoCantidad = QStringLiteral("A Facturar");
    // Condition 0 also keeps the screws that have nothing pending. This fixes the rows read below:
    // titles in 0, nails in 1, screws in 2 and the order's total in 3, with 10 + 5 = 15 ordered.
    p.condicion = QStringLiteral("0");
    ASSERT_TRUE(ListadoPedidos::Imprimo(r, p, [] { return false; }));
    VersionExcel = 0;
    LibroDeCalculo libro;
    ASSERT_TRUE(libro.abro(ruta)) << libro.error().toStdString();
    LibroDeCalculo::Celdas celdas;
    ASSERT_TRUE(libro.leoHoja(libro.hojas().value(0), celdas));
    ASSERT_GE(celdas.size(), 6U);
    int titulos = 0;
    for (const auto &fila : celdas)
        titulos += fila.value(0).toString() == QLatin1String("Cliente");
    EXPECT_EQ(titulos, 1);
    const auto &t = celdas[0];
    EXPECT_EQ(t.value(33).toString(), QStringLiteral("Facturar"));
    EXPECT_EQ(t.value(40).toString(), QStringLiteral("Bultos Facturar"));
    EXPECT_EQ(t.value(30).toString(), QStringLiteral("Precio"));
    const auto &clavos = celdas[1];
    EXPECT_EQ(clavos.value(0).toString(), QStringLiteral("0000001"));
    // The customer code has to stay a string, since as a number it would lose its leading zeros.
    // The price, in contrast, must be a real number.
    EXPECT_EQ(clavos.value(0).typeId(), QMetaType::QString);
    EXPECT_EQ(clavos.value(4).toString(), QStringLiteral("Pedido Normal"));
    EXPECT_EQ(clavos.value(22).toString(), QStringLiteral("A00001"));
    EXPECT_DOUBLE_EQ(clavos.value(12).toDouble(), 10);
    EXPECT_EQ(clavos.value(30).typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(clavos.value(30).toDouble(), 90);
    EXPECT_DOUBLE_EQ(clavos.value(31).toDouble(), 10);
    EXPECT_DOUBLE_EQ(clavos.value(32).toDouble(), 3);
    // The nails and the screws of the first order, then its total.
    const auto &total = celdas[3];
    EXPECT_EQ(total.value(0).toString(), QStringLiteral("TOTAL PEDIDO 000100000001"));
    EXPECT_DOUBLE_EQ(total.value(31).toDouble(), 15);
    EXPECT_EQ(celdas.back().value(0).toString(), QStringLiteral("TOTAL GENERAL"));
}

TEST_P(ListadosPedidos, ThePdfKeepsEveryColumnOfTheLine)
{
    const QString carpeta = definoPdfAutomatico(QStringLiteral("Pedidos PDF"));
    bool impreso = false;
    // The lines are checked up to their last character, so a right edge cut off by the page would
    // lose the end of an amount and fail the match.
    const QString t = ListadoEnPdf(
        carpeta,
        [this](RegistroListado &r) {
            return ListadoPedidos::Imprimo(r, pedido("2"), [] { return false; });
        },
        impreso);
    ASSERT_TRUE(impreso);
    // The amount ends at column 131, the page number at 130.
    EXPECT_EQ(Cuento(t, QStringLiteral("Clavos .* 630,00$")), 1) << t.toStdString();
    EXPECT_EQ(Cuento(t, QStringLiteral("Hoja Nro: +1$")), 1);
    EXPECT_EQ(Cuento(t, QStringLiteral("TOTAL GENERAL +620,00$")), 1);
}

TEST_P(ListadosPedidos,
       APageOfTwentyLinesClosesAtItsFourteenthAndAScreenStopOrThePageLimitDropsTheListing)
{
    const QString t = QString::fromLatin1(enTexto(pedido("2"), 20).value_or(QByteArray()))
                          .remove(QLatin1Char('\r'));
    ASSERT_TRUE(m_impreso);
    // The company's name opens each page, so splitting on it gives one piece per page that starts
    // at the page's second line. Index n in a piece is therefore line n + 2 of the page.
    const QStringList hojas = t.split(QStringLiteral("Ferreteria del Sur\n"), Qt::SkipEmptyParts);
    ASSERT_GE(hojas.size(), 3);
    EXPECT_TRUE(hojas[1].startsWith(QStringLiteral("Fecha : 17/12/2026")));
    EXPECT_FALSE(hojas[1].contains(QStringLiteral("Desde-Hasta"))) << "the filters are the first's";
    // Each page counts its lines from 1 at its heading: a document or item line is printed only
    // while fewer than fourteen stand, and the lines after the company's are counted here from 0.
    for (qsizetype i = 1; i < hojas.size(); ++i) {
        // Index 12 is the fourteenth line, the first where no document or item may stand. Totals
        // and rules may still follow there, so only the two kinds of line are looked for.
        const QStringList lineas = hojas[i].split(QLatin1Char('\n'));
        for (qsizetype n = 12; n < lineas.size(); ++n)
            EXPECT_FALSE(lineas[n].startsWith(QStringLiteral(" 00")) ||
                         lineas[n].startsWith(QStringLiteral("000000")))
                << "page " << i + 1 << ", line " << n + 2 << ": " << lineas[n].toStdString();
    }
    const QStringList segunda = hojas[1].split(QLatin1Char('\n'));
    ASSERT_GE(segunda.size(), 12);
    EXPECT_TRUE(segunda[6].startsWith(QStringLiteral(" 001 A00001 Clavos")));
    EXPECT_TRUE(segunda[10].startsWith(QStringLiteral("0000001 Almacen Norte")));
    EXPECT_TRUE(segunda[11].isEmpty()) << "an empty line opens no page";
    EXPECT_TRUE(
        hojas[2].split(QLatin1Char('\n')).value(6).startsWith(QStringLiteral(" 001 A00003")))
        << "the document's item waits for the next page";

    // The listing needs at least three pages, as asserted above, so a limit of two cuts it short.
    // No partial file may be left behind.
    EXPECT_FALSE(enTexto(pedido("2"), 20, 2)) << "a listing past its last page is dropped";
    EXPECT_FALSE(m_impreso);
    EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));

    // On the screen, page by page: stopping at the first page ends the listing there.
    // Every page shown is answered, so that a run that went on fails instead of waiting.
    int vistas = 0;
    // It is a std::function because the handler has to call itself. It and the counter are
    // captured by reference, so no answer may stay pending once this test returns.
    std::function<void()> atiendo = [&] {
        alMostrarse<FRMPantalla>([&](FRMPantalla *v) {
            // The next answer is registered before the click, as the click may let the listing go
            // on to another window. The limit of five keeps a run that does not stop from being
            // answered for ever.
            if (++vistas < 5)
                atiendo();
            v->findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->click();
        });
    };
    atiendo();
    RegistroListado r;
    r.Destino = QStringLiteral("P");
    r.PararPorHoja = 1;
    r.Lineas = 20;
    r.Fecha = QStringLiteral("17/12/2026");
    RutinasImpresion::AbroListado(r);
    EXPECT_FALSE(ListadoPedidos::Imprimo(r, pedido("2"), [] { return false; }));
    EXPECT_EQ(vistas, 1);
    EXPECT_EQ(r.HojaActual, 1) << "no page after the one the user stopped at";
    EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
    // The answer left for a page that never came must not answer a later test's window.
    DescartoRespuestasPendientes();
}

TEST_P(ListadosPedidos, TheAssignmentTableTakesTheSizedItemsAndOneTotalPerCustomer)
{
    DatosGenerales.NMOD = QStringLiteral("GELB");
    // This row stands for an earlier run and belongs to a customer who is not on file. It must be
    // gone afterwards, which shows that the table is emptied before it is filled.
    ejecuto(QStringLiteral("INSERT INTO ASIGNAPD (ARTICULO,CLIENTE,PEDIDO,ITEM,PRECIO) VALUES "
                           "('VIEJO','0000009','000000000001','001',5)"));
    Pedido p = pedido("2");
    p.talles = true;
    // The table is offered here with this NMOD and the sizes listed. The offer alone does not
    // write it: asignacion has to be set as well.
    EXPECT_TRUE(ListadoPedidos::OfreceAsignacion(p));
    p.asignacion = true;
    ASSERT_TRUE(enTexto(p));
    // The casts and the trim give every engine the same text, whatever decimals or padding it
    // returns.
    const QStringList filas = columna(QStringLiteral(
        "SELECT CLIENTE || '|' || PEDIDO || '|' || ITEM || '|' || TRIM(ARTICULO) || '|' || "
        "CAST(CANT00 AS INTEGER) || '|' || CAST(CANT01 AS INTEGER) || '|' || "
        "CAST(PRECIO AS INTEGER) FROM ASIGNAPD ORDER BY CLIENTE,PEDIDO,ITEM"));
    // The nails carry their pending 4 and 3 at the net 90. Items without a curve have zero in both
    // sizes and add nothing to the customer's total, so the first customer shows 630 and not 520,
    // and the second 0. The total sits in the price column of a row filled with z, which sorts
    // after the customer's orders.
    EXPECT_EQ(filas, (QStringList{
                         QStringLiteral("0000001|000100000001|001|A00001|4|3|90"),
                         QStringLiteral("0000001|000100000002|001|A00003|0|0|55"),
                         QStringLiteral("0000001|zzzzzzzzzzzz|zzz|zzzzzzzzzzzzzzzzzzzz|0|0|630"),
                         QStringLiteral("0000002|000100000003|001|A00002|0|0|25"),
                         QStringLiteral("0000002|zzzzzzzzzzzz|zzz|zzzzzzzzzzzzzzzzzzzz|0|0|0"),
                     }));

    // A rewrite whose emptying fails keeps what the table held and writes nothing.
    {
        // The failing connection lives only inside these braces, so the count after them runs on a
        // working one. The five rows it must find are the ones just checked.
        ConexionQueFalla falla(Gestion(), 1);
        EXPECT_FALSE(AsignacionPedidos::Grabo({{.articulo = QStringLiteral("NUEVO"),
                                                .cliente = QStringLiteral("0000003"),
                                                .pedido = QStringLiteral("000000000002"),
                                                .item = QStringLiteral("001")}},
                                              true));
    }
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ASIGNAPD")),
              QStringList{QStringLiteral("5")});
    EXPECT_FALSE(dialogos.mostrados().isEmpty()) << "the failure is told";
}

TEST_P(ListadosPedidos, SkewShowsTheNoteThePhonesAndTheItemsAmount)
{
    DatosGenerales.NMOD = QStringLiteral("SKEW");
    ejecuto(QStringLiteral("UPDATE PDCABEZA SET FILLER='Entregar por la tarde' WHERE "
                           "NROPED='000100000001'"));
    // The blanks around the number are there on purpose: the packing order has to print it
    // trimmed.
    ejecuto(QStringLiteral("UPDATE CLIENTES SET TELEFONOS=' 4555-1234 ' WHERE NUMERO='0000001'"));
    const auto lineas = [this](const char *tipo) {
        return texto(pedido(tipo)).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    };
    // Gives the n lines that follow the first line with this beginning. When no line has it the
    // list is empty, so a missing document fails the comparison.
    const auto despues = [](const QStringList &l, const QString &inicio, int n) {
        for (qsizetype i = 0; i < l.size(); ++i)
            if (l[i].startsWith(inicio))
                return l.mid(i + 1, n);
        return QStringList{};
    };
    // By customer: the note between the document line and its empty line, only where it has one.
    const QStringList porCliente = lineas("2");
    EXPECT_EQ(despues(porCliente,
                      QStringLiteral("0000001 Almacen Norte                  0001000000"
                                     "01"),
                      3),
              (QStringList{QString(), QStringLiteral("Entregar por la tarde"), QString()}));
    EXPECT_TRUE(despues(porCliente, QStringLiteral("0000002 Bazar Sur"), 2)
                    .value(1)
                    .startsWith(QStringLiteral(" 001 A00002 Tornillos")))
        << "no note, no note line";
    // Packing orders: by customer and delivery date, the phones and a note line always.
    const QStringList empaque = lineas("6");
    QStringList documentos;
    for (const QString &l : empaque)
        if (l.startsWith(QStringLiteral("000000")))
            documentos << l;
    // Builds the expected document line: customer code and name padded to 38 characters, four
    // blanks, then the rest. A customer without phones has no trailing blanks, so the line ends at
    // the reference.
    const auto documento = [](const char *cliente, const char *resto) -> QString {
        return QString::fromLatin1(cliente).leftJustified(38) + QStringLiteral("    ") +
               QLatin1String(resto);
    };
    // Within the first customer the return comes first, as it is due on 15 March and the order on
    // the 20th, though its number is higher.
    EXPECT_EQ(
        documentos,
        (QStringList{documento("0000001 Almacen Norte",
                               "000100000002  01  12032026  15032026  R-7       4555-1234"),
                     documento("0000001 Almacen Norte",
                               "000100000001  01  10032026  20032026  R-7       4555-1234"),
                     documento("0000002 Bazar Sur", "000100000003  02  11032026  18032026  R-7")}));
    // The second document is the order that has the note, which prints 24 characters in. In the
    // listing by customer the same note starts at the first column.
    EXPECT_EQ(despues(empaque, documentos.value(1), 2),
              (QStringList{QString(24, QLatin1Char(' ')) + QStringLiteral("Entregar por la tarde"),
                           QString()}));
    // By article: the item's amount where the item's date stood.
    const QStringList porArticulo = lineas("5");
    EXPECT_EQ(porArticulo.filter(QStringLiteral("Fec.Ent.  Importe CV Pr")).size(), 1);
    EXPECT_EQ(porArticulo
                  .filter(QRegularExpression(
                      QStringLiteral("^ 000100000001 0000001 .* 20032026   630,00 01 UN ")))
                  .size(),
              1);
}

// A TEST_P body does not run until its fixture is given parameters. Each test then runs once per
// parameter on a new fixture object, so SetUp loads the data again each time.
TMOX_MOTORES_DE_PRUEBA(ListadosPedidos);

} // namespace
