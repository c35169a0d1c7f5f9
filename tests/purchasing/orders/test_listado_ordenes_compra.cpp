// The purchase-order listings on each engine, on a small company of two suppliers, three
// articles and three orders (a frozen price and an unfrozen one, foreign prices at a frozen rate
// and at today's, a fulfilled item and an item pending in units only): each kind's text compared
// byte for byte with its expected file, the lines each level prints, the valuation, the ranges,
// the reception sheets, the sizes, the workbook's cells and the page frame.

#include "ArchivoNoGrabable.h"
#include "DatosGenerales.h"
#include "EstacionDePrueba.h"
#include "ListadoDePrueba.h"
#include "ListadoOrdenesCompra.h"
#include "ModificacionesTextos.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutasDePrueba.h"
#include "VentanasDePrueba.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

namespace {

using ListadoDePrueba::Cuento;
using PedidoOC = ListadoOrdenesCompra::Pedido;

class ListadosOrdenesCompra : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos.emplace(DatosGenerales);
        m_talle = Gestion().Talle;
        Gestion().Talle = true;
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria del Sur");
        DatosGenerales.NMOD.clear();
        DatosGenerales.PAIS.clear();
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalPreciosME = 3;
        DatosGenerales.DecimalCantidades = 0;
        DatosGenerales.DecimalBultos = 0;
        DatosGenerales.EstructuraArticulos = QStringLiteral("16");
        DatosGenerales.EstructuraProveedores = QStringLiteral("17");

        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES "
                               "('0000001','Metalurgica Andes')"));
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES "
                               "('0000002','Papelera Rio')"));
        for (const char *a : {"'A00001','Clavos','T1',80,2", "'A00002','Tornillos','',30,3",
                              "'A00003','Tuercas','',40,5"})
            ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,CODTALLE,PRULTCPAML,"
                                   "PRULTCPAME,STKMINIMO) VALUES (%1,5)")
                        .arg(QLatin1String(a)));
        filaTablas(QStringLiteral("SI121OC"), funcionTablas({{1, "Orden Compra"}}));
        filaTablas(QStringLiteral("SI08101"), funcionTablas({{1, "Contado"}}));
        filaTablas(QStringLiteral("SI071001"), funcionTablas({{1, "Expreso Sur"}}));
        filaTablas(QStringLiteral("SI15101"), funcionTablas({{1, "Central"}}));
        filaTablas(QStringLiteral("SI011UN"), funcionTablas({{1, "Unidad"}}));
        filaTablas(QStringLiteral("SI191T1   1"), QStringLiteral("S   M   L   "));
        // Today's rate: 10 the first, 8 the second, which the listing takes.
        filaTablas(QStringLiteral("SI371") +
                       QDate::currentDate().toString(QStringLiteral("yyyyMMdd")),
                   QStringLiteral("        10          8"));

        // Metalurgica Andes: a frozen local order (ten nails in two sizes, three received;
        // five screws pending in units only; a fulfilled item) and an unfrozen foreign one at
        // today's rate; Papelera Rio: a frozen foreign order at its own rate of 4.
        cabecera("0000001", "000100000001", "S", "L", "N", 0, QDate(2026, 3, 10),
                 QDate(2026, 3, 20), 10, 5, 0);
        item("0000001", "000100000001", "001", "A00001", 100, 0, 10, 3, 10, 3, {4, 6}, {0, 3});
        item("0000001", "000100000001", "002", "A00002", 20, 0, 5, 0, 0, 0);
        item("0000001", "000100000001", "003", "A00003", 7, 0, 9, 1, 9, 1, {}, {}, "S");
        cabecera("0000001", "000100000002", "N", "E", "N", 0, QDate(2026, 3, 12),
                 QDate(2026, 3, 15), 0, 0, 0);
        item("0000001", "000100000002", "001", "A00003", 4, 10, 2, 0, 2, 0);
        cabecera("0000002", "000100000003", "S", "E", "S", 4, QDate(2026, 3, 11),
                 QDate(2026, 3, 18), 0, 0, 5);
        item("0000002", "000100000003", "001", "A00002", 10, 0, 4, 0, 4, 0);

        m_pedido.desde = QDate(2026, 3, 1);
        m_pedido.hasta = QDate(2026, 3, 31);
        ListadoOrdenesCompra::Normalizo(m_pedido);
    }
    void TearDown() override
    {
        if (m_datos) {
            DatosGenerales = *m_datos;
            Gestion().Talle = m_talle;
        }
        EstacionDePrueba::TearDown();
    }

    void cabecera(const char *proveedor, const char *numero, const char *congela,
                  const char *moneda, const char *congelaCotizacion, double cotizacion,
                  const QDate &emision, const QDate &entrega, double bonifica1, double bonifica2,
                  double actualiza)
    {
        ASSERT_TRUE(Gestion().Execute(
            QStringLiteral("INSERT INTO OCCABEZA (PROVEEDOR,NUMERO,CODIGO,CONDCOMPRA,TRANSPORTE,"
                           "CONGELA,MONEDAINGR,MONEDAEMIS,CONGELACOT,COTIZACION,FECEMISION,"
                           "FECRECEP,BONIFICA1,BONIFICA2,ACTUALIZA,REFERENCIA,ENTREGA) VALUES "
                           "(?,?,'OC','01','001',?,?,?,?,?,?,?,?,?,?,'R-7','Deposito Central')"),
            {QLatin1String(proveedor), QLatin1String(numero), QLatin1String(congela),
             QLatin1String(moneda), QLatin1String(moneda), QLatin1String(congelaCotizacion),
             cotizacion, emision, entrega, bonifica1, bonifica2, actualiza}));
    }
    // An item with its units and packages ordered and received, and the sizes it is kept by.
    void item(const char *proveedor, const char *numero, const char *it, const char *articulo,
              double precio, double descuento, double pedidas, double recibidas, double bPedidos,
              double bRecibidos, std::initializer_list<double> tallesPedidos = {},
              std::initializer_list<double> tallesRecibidos = {}, const char *cumplido = "N")
    {
        QString columnas, marcas;
        QVariantList valores{QLatin1String(proveedor),
                             QLatin1String(numero),
                             QLatin1String(it),
                             QLatin1String(articulo),
                             precio,
                             descuento,
                             QLatin1String(cumplido),
                             QDate(2026, 3, 20),
                             pedidas,
                             recibidas,
                             bPedidos,
                             bRecibidos};
        for (const auto &[par, talles] :
             {std::pair{"PED", tallesPedidos}, std::pair{"REC", tallesRecibidos}}) {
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
            QStringLiteral("INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,PRECIO,DESCUENTO,"
                           "CUMPLIDO,FECRECEP,CANTPED,CANTREC,BULTPED,BULTREC,PRESENTA,"
                           "DEPENTRADA") +
                columnas + QStringLiteral(") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,'UN','01'") + marcas +
                QLatin1Char(')'),
            valores));
    }

    // The listing in a text file; nothing when no file was kept.
    std::optional<QByteArray> enTexto(const PedidoOC &p, int lineas = 0, int hastaHoja = 0)
    {
        return ListadoDePrueba::EnTexto(
            m_dir.filePath(QStringLiteral("ordenes.txt")),
            [&p](RegistroListado &r) {
                return ListadoOrdenesCompra::Imprimo(r, p, [] { return false; });
            },
            m_impreso, lineas, hastaHoja);
    }
    QString texto(const PedidoOC &p, int lineas = 0)
    {
        return QString::fromLatin1(enTexto(p, lineas).value_or(QByteArray()))
            .remove(QLatin1Char('\r'));
    }
    PedidoOC pedido(const char *tipo, int nivel = 1) const
    {
        PedidoOC p = m_pedido;
        p.tipo = QLatin1String(tipo);
        p.nivel = nivel;
        return p;
    }
    // The line that starts with `inicio`; empty when there is none.
    static QString linea(const QString &texto, const QString &inicio)
    {
        for (const QString &l : texto.split(QLatin1Char('\n')))
            if (l.startsWith(inicio))
                return l;
        return {};
    }

    std::optional<struct DatosGenerales> m_datos;
    bool m_talle = false;
    PedidoOC m_pedido;
    bool m_impreso = false;
};

TEST_P(ListadosOrdenesCompra, EachKindPrintsItsLayoutByteForByte)
{
    for (const char *tipo : {"2", "3", "4", "5", "6"}) {
        SCOPED_TRACE(tipo);
        const std::optional<QByteArray> hecho = enTexto(pedido(tipo));
        ASSERT_TRUE(hecho) << "nothing kept";
        EXPECT_TRUE(m_impreso);
        QFile esperado(RutasDePrueba::Fixture(
            QStringLiteral("listados_ordenes_compra/tipo%1.txt").arg(QLatin1String(tipo))));
        ASSERT_TRUE(esperado.open(QIODevice::ReadOnly)) << esperado.fileName().toStdString();
        EXPECT_EQ(hecho->toStdString(), esperado.readAll().toStdString());
    }
}

TEST_P(ListadosOrdenesCompra, EachLevelPrintsItsLinesOfTheKind)
{
    struct Caso
    {
        const char *tipo;
        int nivel;
        int ordenes, items, totalesOrden, totalesProveedor, totalesArticulo, general, reglas;
    };
    const Caso casos[] = {
        {"2", 1, 3, 4, 3, 2, 0, 1, 5},
        {"2", 2, 0, 0, 3, 2, 0, 1, 2},
        {"2", 3, 0, 0, 0, 2, 0, 1, 2},
        // Level 4 and above: the page's heading and the general total alone.
        {"2", 4, 0, 0, 0, 0, 0, 1, 2},
        {"2", 7, 0, 0, 0, 0, 0, 1, 2},
        {"3", 1, 3, 4, 3, 0, 0, 1, 5},
        {"3", 2, 0, 0, 3, 0, 0, 1, 2},
        {"4", 3, 0, 0, 0, 0, 0, 1, 2},
        {"5", 1, 0, 4, 0, 0, 3, 1, 6},
        {"5", 2, 0, 0, 0, 0, 3, 1, 3},
        {"5", 3, 0, 0, 0, 0, 0, 1, 3},
        // A reception sheet: a rule after each order and no total.
        {"6", 1, 3, 3, 0, 0, 0, 0, 5},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " at level " + std::to_string(c.nivel));
        const QString t = texto(pedido(c.tipo, c.nivel));
        ASSERT_TRUE(m_impreso);
        EXPECT_EQ(Cuento(t, QStringLiteral("^000000[12] ")), c.ordenes);
        EXPECT_EQ(Cuento(t, QStringLiteral("^ (00[12] A|000100)")), c.items);
        EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL ORDEN DE COMPRA ")), c.totalesOrden);
        EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL PROVEEDOR ")), c.totalesProveedor);
        EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL ARTICULO ")), c.totalesArticulo);
        EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL GENERAL ")), c.general);
        EXPECT_EQ(Cuento(t, QStringLiteral("^-{131}$")), c.reglas);
        EXPECT_EQ(Cuento(t, QStringLiteral("Hoja Nro:")), 1);
    }
}

TEST_P(ListadosOrdenesCompra, TheValuedPriceFollowsTheOrdersPricesRatesAndDiscounts)
{
    // Base 100, no bonification, an item discount of 10 and an update of 5.
    ejecuto(QStringLiteral("UPDATE OCCABEZA SET BONIFICA1=0,BONIFICA2=0,ACTUALIZA=5 WHERE "
                           "NUMERO='000100000001'"));
    ejecuto(QStringLiteral("UPDATE OCITEMS SET DESCUENTO=10 WHERE NUMERO='000100000001' AND "
                           "ITEM='001'"));
    const auto precio = [this](const PedidoOC &p, const char *inicio) {
        return linea(texto(p), QLatin1String(inicio)).mid(45, 12).trimmed();
    };
    EXPECT_EQ(precio(pedido("2"), " 001 A00001"), QStringLiteral("94,50"));
    // Unfrozen, the article's last purchase price in the order's currency: 5 at today's 8 less
    // 10 %; ZAPU keeps the order's own 4.
    EXPECT_EQ(precio(pedido("2"), " 001 A00003"), QStringLiteral("36,00"));
    DatosGenerales.NMOD = QStringLiteral("ZAPU");
    EXPECT_EQ(precio(pedido("2"), " 001 A00003"), QStringLiteral("28,80"));
    DatosGenerales.NMOD.clear();
    // Converted to the foreign currency, each order's price is divided by its own rate, with
    // the foreign prices' decimals and amounts in 2.
    PedidoOC p = pedido("2");
    p.moneda = 2;
    const QString t = texto(p);
    EXPECT_TRUE(
        t.contains(QStringLiteral("Moneda                  : Convertido a Moneda Extanjera")));
    EXPECT_EQ(linea(t, QStringLiteral(" 001 A00003")).mid(45, 12).trimmed(),
              QStringLiteral("4,500"));
    EXPECT_TRUE(linea(t, QStringLiteral(" 001 A00003")).endsWith(QStringLiteral(" 9,00")));
    // 21,00 of the local order at today's 8; 42,00 of the foreign one at its own 4.
    EXPECT_EQ(linea(t, QStringLiteral(" 002 A00002")).mid(45, 12).trimmed(),
              QStringLiteral("2,625"));
    EXPECT_EQ(linea(t, QStringLiteral(" 001 A00002")).mid(45, 12).trimmed(),
              QStringLiteral("10,500"));
}

TEST_P(ListadosOrdenesCompra, WithSizesTheAmountTakesTheSizesQuantityChosen)
{
    filaTablas(QStringLiteral("SI191T2   1"), QStringLiteral("XS  XL  "));
    filaTablas(QStringLiteral("SI191T3   1"), QStringLiteral("38  40  42  "));
    const struct
    {
        const char *cantidad;
        const char *talles;
        double total, importe;
    } casos[] = {
        {"P", "   4   6", 10, 855}, {"R", "       3", 3, 256.5}, {"E", "   4   3", 7, 598.5}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cantidad);
        PedidoOC p = pedido("2");
        p.talles = true;
        p.cantidad = QLatin1String(c.cantidad);
        const QString t = texto(p);
        ASSERT_TRUE(m_impreso);
        const QString clavos = linea(t, QStringLiteral(" 001 A00001 Clavos"));
        EXPECT_EQ(clavos.mid(47, 6), QStringLiteral(" [ 1] ")) << clavos.toStdString();
        EXPECT_EQ(clavos.mid(53, 8), QLatin1String(c.talles));
        EXPECT_EQ(clavos.mid(113, 6).trimmed(), QString::number(c.total));
        EXPECT_EQ(clavos.mid(119).trimmed(), QLocale(QLocale::Spanish).toString(c.importe, 'f', 2));
        // Three curves: three heading lines on the page, the captions on the last.
        const QString blancos(48, QLatin1Char(' '));
        EXPECT_EQ(Cuento(t, QStringLiteral("^") + blancos + QStringLiteral("\\[ 1\\] S   M   L$")),
                  1);
        EXPECT_EQ(Cuento(t, QStringLiteral("^") + blancos + QStringLiteral("\\[ 2\\] XS  XL$")), 1);
        EXPECT_EQ(Cuento(t, QStringLiteral("^ IT Articulo              % Dto Fec.Ent. Precio "
                                           "\\[ 3\\] 38  40  42 .* Total     Importe$")),
                  1);
        // The order's total lines up its sizes with the items'.
        EXPECT_EQ(linea(t, QStringLiteral(" TOTAL ORDEN DE COMPRA 000100000001")).mid(53, 8),
                  QLatin1String(c.talles));
    }
}

TEST_P(ListadosOrdenesCompra, TotalsLineUpWithTheItemsAndALongArticleLeavesNoDescription)
{
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES "
                           "('ABCDEFGHIJKLMNOPQRS','Arandelas')"));
    item("0000002", "000100000003", "002", "ABCDEFGHIJKLMNOPQRS", 1, 0, 3, 0, 3, 0);
    const QString t = texto(pedido("2"));
    const QString clavos = linea(t, QStringLiteral(" 001 A00001"));
    const QString total = linea(t, QStringLiteral(" TOTAL ORDEN DE COMPRA 000100000001"));
    ASSERT_EQ(clavos.size(), 131);
    ASSERT_EQ(total.size(), 131);
    // Ordered from column 58, the amount ending at 131.
    EXPECT_EQ(clavos.mid(57, 10), QStringLiteral("        10"));
    EXPECT_EQ(total.mid(57, 10), QStringLiteral("        15"));
    EXPECT_EQ(total.right(14), QStringLiteral("        684,00"));
    EXPECT_EQ(Cuento(t, QStringLiteral("^ 002 ABCDEFGHIJKLMNOPQRS UN ")), 1) << t.toStdString();
}

TEST_P(ListadosOrdenesCompra, TheRangesShowTheirBoundsAndListOnlyWhatTheyHold)
{
    DatosGenerales.EstructuraProveedores = QStringLiteral("16");
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('109999','Diez')"));
    cabecera("109999", "000100000009", "S", "L", "N", 0, QDate(2026, 3, 10), QDate(2026, 3, 20), 0,
             0, 0);
    item("109999", "000100000009", "001", "A00002", 1, 0, 1, 0, 1, 0);
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('110000','Once')"));
    cabecera("110000", "000100000008", "S", "L", "N", 0, QDate(2026, 3, 10), QDate(2026, 3, 20), 0,
             0, 0);
    item("110000", "000100000008", "001", "A00002", 1, 0, 1, 0, 1, 0);
    PedidoOC p;
    p.desde = m_pedido.desde;
    p.hasta = m_pedido.hasta;
    p.hastaProveedor = QStringLiteral("10");
    ListadoOrdenesCompra::Normalizo(p);
    EXPECT_EQ(p.hastaProveedor, QStringLiteral("10zzzz"));
    EXPECT_EQ(p.desdeNumero, QStringLiteral("000000000000"));
    EXPECT_EQ(p.hastaNumero, QStringLiteral("zzzzzzzzzzzz"));
    p.tipo = QStringLiteral("2");
    QString t = texto(p);
    EXPECT_EQ(Cuento(t, QStringLiteral("^Desde-Hasta Proveedor   :  - 10zzzz$")), 1);
    EXPECT_EQ(Cuento(t, QStringLiteral("^Desde-Hasta Orden Compra: 000000000000 - zzzzzzzzzzzz$")),
              1);
    EXPECT_EQ(Cuento(t, QStringLiteral("^109999 ")), 1);
    EXPECT_EQ(Cuento(t, QStringLiteral("^110000 ")), 0);
    EXPECT_EQ(Cuento(t, QStringLiteral("^000000[12] ")), 3);
    // A typed bound with apostrophes is a bound like any other: below every code.
    p.hastaProveedor = QStringLiteral("0' OR '1'='1");
    EXPECT_FALSE(enTexto(p));
    EXPECT_FALSE(m_impreso);
    EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
    // By article, the article range.
    p = pedido("5");
    p.desdeArticulo = QStringLiteral("A00002");
    p.hastaArticulo = QStringLiteral("A00002");
    t = texto(p);
    EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL ARTICULO ")), 1);
    EXPECT_EQ(Cuento(t, QStringLiteral("^Desde-Hasta Articulo   : A00002 - A00002$")), 1);
    // A cancelled order is left out.
    ejecuto(QStringLiteral("UPDATE OCCABEZA SET USRANULACION='ANA' WHERE NUMERO='000100000003'"));
    EXPECT_EQ(Cuento(texto(pedido("2")), QStringLiteral("^0000002 ")), 0);
}

TEST_P(ListadosOrdenesCompra, AReceptionSheetDropsWhatHasNoPackagesToCome)
{
    // The second order's nuts come in units only now: that order prints nothing at all.
    ejecuto(QStringLiteral("UPDATE OCITEMS SET BULTPED=0 WHERE NUMERO='000100000002'"));
    const QString t = texto(pedido("6"));
    EXPECT_EQ(Cuento(t, QStringLiteral("^0000001 .*000100000002")), 0);
    EXPECT_EQ(Cuento(t, QStringLiteral("^ 002 A00002")), 0) << "the screws come in units only";
    EXPECT_EQ(Cuento(t, QStringLiteral("^ 001 A00001 .*  \\.{11}$")), 1);
    // Nothing left to receive in packages: nothing listed.
    ejecuto(QStringLiteral("UPDATE OCITEMS SET BULTPED=BULTREC"));
    EXPECT_FALSE(enTexto(pedido("6")));
    EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
}

TEST_P(ListadosOrdenesCompra, PendingReceptionCountsWhatHasPackagesToComeInTheDepositsListed)
{
    // Six more screws to come into deposit 02, on an order outside the dates listed; and a
    // voided item there, which counts nowhere.
    for (const auto &[it, cantidad, deposito, anulado] :
         {std::tuple{"001", 6, "02", ""}, std::tuple{"002", 50, "01", "ANA"}})
        ASSERT_TRUE(Gestion().Execute(
            QStringLiteral("INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,CUMPLIDO,FECRECEP,"
                           "CANTPED,CANTREC,BULTPED,BULTREC,DEPENTRADA,USRANULACION) VALUES "
                           "('0000002','000100000009',?,'A00002','N',?,?,0,?,0,?,?)"),
            {QLatin1String(it), QDate(2026, 5, 1), cantidad, cantidad, QLatin1String(deposito),
             QLatin1String(anulado)}));
    struct Caso
    {
        const char *tipo, *inicio;
        int desde, ancho;
        const char *pendiente;
    };
    // The first order's five screws come in units only, their packages complete: they are
    // pending on their own line and not in the figure; the third order's four are.
    const Caso casos[] = {
        {"2", " 002 A00002", 107, 10, "4"},
        {"2", " 001 A00002", 107, 10, "4"},
        {"3", " 002 A00002", 107, 10, "4"},
        {"2", " 001 A00001", 107, 10, "7"},
        // By article, every deposit's.
        {"5", "A00002 ", 62, 12, "10"},
        {"5", "A00001 ", 62, 12, "7"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + c.inicio);
        const QString l = linea(texto(pedido(c.tipo)), QLatin1String(c.inicio));
        ASSERT_FALSE(l.isEmpty());
        EXPECT_EQ(l.mid(c.desde, c.ancho).trimmed(), QLatin1String(c.pendiente)) << l.toStdString();
    }
}

TEST_P(ListadosOrdenesCompra, SuldPrintsTheItemsTextsInTheListingsByDate)
{
    DatosGenerales.NMOD = QStringLiteral("SULD");
    Gestion().NMOD = DatosGenerales.NMOD;
    ASSERT_TRUE(Gestion().Execute(
        QStringLiteral("INSERT INTO SULD (TIPO,PROVEEDOR,ORDENCOMPRA,ITEM,TEXTO01,TEXTO03) VALUES "
                       "('O','0000001','000100000001','01','Rosca fina','Entregar en caja')")));
    for (const char *tipo : {"3", "4", "2"}) {
        SCOPED_TRACE(tipo);
        const QString t = texto(pedido(tipo));
        const int esperadas = QLatin1String(tipo) == QLatin1String("2") ? 0 : 1;
        EXPECT_EQ(Cuento(t, QStringLiteral("^ 001 A00001.*\n   Rosca fina\n   Entregar en caja$")),
                  esperadas)
            << t.toStdString();
    }
    Gestion().NMOD.clear();
}

TEST_P(ListadosOrdenesCompra, SuldTextsGoUnderTheItemOfTheirTwoDigitNumber)
{
    DatosGenerales.NMOD = QStringLiteral("SULD");
    Gestion().NMOD = DatosGenerales.NMOD;
    struct Caso
    {
        const char *item, *articulo, *texto; // texto: the item's first text, none when null
    };
    // The texts keep the item in two digits, the order in three: an item numbered past 99 has
    // none, whatever the texts of the first two digits of its number.
    const Caso casos[] = {
        {"010", "A00001", "Diez"},
        {"099", "A00003", "Noventa y nueve"},
        {"100", "A00002", nullptr},
    };
    for (const Caso &c : casos) {
        item("0000001", "000100000001", c.item, c.articulo, 1, 0, 2, 0, 2, 0);
        if (c.texto)
            ASSERT_TRUE(Gestion().Execute(
                QStringLiteral("INSERT INTO SULD (TIPO,PROVEEDOR,ORDENCOMPRA,ITEM,TEXTO01) VALUES "
                               "('O','0000001','000100000001',?,?)"),
                {QString::fromLatin1(c.item).right(2), QLatin1String(c.texto)}));
    }
    const QString t = texto(pedido("3"));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.item);
        const QString inicio = QStringLiteral("^ ") + QLatin1String(c.item) + QLatin1Char(' ') +
                               QLatin1String(c.articulo) + QStringLiteral(".*\\n");
        EXPECT_EQ(Cuento(t, inicio), 1);
        EXPECT_EQ(Cuento(t, inicio + QStringLiteral("   \\S")), c.texto ? 1 : 0) << t.toStdString();
        if (c.texto)
            EXPECT_EQ(Cuento(t, inicio + QStringLiteral("   ") + QLatin1String(c.texto) +
                                    QLatin1Char('$')),
                      1);
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    Gestion().NMOD.clear();
}

TEST_P(ListadosOrdenesCompra, TheWorkbookTakesTitlesOnceNumbersAsNumbersAndDatesAsDates)
{
    // Two pages' headings, the titles only with the first.
    const LibroDeCalculo::Celdas celdas = ListadoDePrueba::EnLibro(
        m_dir.filePath(QStringLiteral("ordenes.xlsx")), dialogos,
        [this](RegistroListado &r) {
            return ListadoOrdenesCompra::Imprimo(r, pedido("2"), [] { return false; });
        },
        24);
    ASSERT_GE(celdas.size(), 8U);
    int titulos = 0;
    for (const auto &fila : celdas)
        titulos += fila.value(0).toString() == QLatin1String("Proveedor");
    EXPECT_EQ(titulos, 1);
    EXPECT_EQ(celdas[0].value(26).toString(), QStringLiteral("Precio"));
    EXPECT_EQ(celdas[0].value(33).toString(), QStringLiteral("Importe"));
    const auto &clavos = celdas[1];
    EXPECT_EQ(clavos.value(0).toString(), QStringLiteral("0000001"));
    EXPECT_EQ(clavos.value(4).toString(), QStringLiteral("Orden Compra"));
    EXPECT_EQ(clavos.value(7).toDate(), QDate(2026, 3, 10));
    EXPECT_EQ(clavos.value(18).toString(), QStringLiteral("A00001"));
    EXPECT_EQ(clavos.value(10).typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(clavos.value(10).toDouble(), 14.5);
    EXPECT_DOUBLE_EQ(clavos.value(26).toDouble(), 85.5);
    EXPECT_DOUBLE_EQ(clavos.value(27).toDouble(), 10);
    EXPECT_DOUBLE_EQ(clavos.value(33).toDouble(), 598.5);
    EXPECT_DOUBLE_EQ(clavos.value(36).toDouble(), 7);
    const auto &total = celdas[3];
    EXPECT_EQ(total.value(0).toString(), QStringLiteral("TOTAL ORDEN DE COMPRA 000100000001"));
    EXPECT_DOUBLE_EQ(total.value(27).toDouble(), 15);
    EXPECT_DOUBLE_EQ(total.value(33).toDouble(), 684);
    EXPECT_EQ(celdas.back().value(0).toString(), QStringLiteral("TOTAL GENERAL"));
    EXPECT_DOUBLE_EQ(celdas.back().value(33).toDouble(), 924);
}

TEST_P(ListadosOrdenesCompra, ThePageFrameOpensPagesAtItsLengthAndStopsAtTheLastPageAsked)
{
    const QStringList lineas = texto(pedido("2"), 20).split(QLatin1Char('\n'));
    ASSERT_TRUE(m_impreso);
    const auto hoja = [&lineas](int n) {
        return lineas.indexOf(QRegularExpression(QStringLiteral(".*Hoja Nro: +%1$").arg(n)));
    };
    const qsizetype segunda = hoja(2);
    ASSERT_GT(segunda, 0);
    // A page of 20 lines is full at its 14th line: the order's line and the blank under it end
    // the first page, and the nails open the second under its heading, without the ranges.
    EXPECT_TRUE(lineas.value(hoja(1) + 10).startsWith(QStringLiteral("0000001 Metalurgica")))
        << lineas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lineas.value(hoja(1) + 12).isEmpty());
    EXPECT_TRUE(lineas.value(segunda + 6).startsWith(QStringLiteral(" 001 A00001")));
    EXPECT_FALSE(
        lineas.mid(segunda).join(QLatin1Char('\n')).contains(QStringLiteral("Desde-Hasta")));
    // The last page asked stops the listing: nothing stands.
    EXPECT_FALSE(enTexto(pedido("2"), 20, 1));
    EXPECT_FALSE(m_impreso);
    EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
    // An output that cannot be written ends the run, closed, with nothing kept.
    const QString ruta = RutaNoGrabable(m_dir, QStringLiteral("ordenes.txt"));
    ASSERT_FALSE(ruta.isEmpty());
    const PedidoOC p = pedido("2");
    EXPECT_FALSE(ListadoDePrueba::EnTexto(
        ruta,
        [&p](RegistroListado &r) {
            return ListadoOrdenesCompra::Imprimo(r, p, [] { return false; });
        },
        m_impreso));
    EXPECT_FALSE(m_impreso);
    EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
}

TEST_P(ListadosOrdenesCompra, RoundingTakesTheDecimalsOfTheCurrencyListed)
{
    DatosGenerales.DecimalImporte = 3;
    DatosGenerales.DecimalCantidades = 1;
    const struct
    {
        int moneda;
        double valor, importe, precio, cantidad;
    } casos[] = {
        // Halves away from zero on the decimal value written.
        {1, 2.675, 2.675, 2.68, 2.7},
        {1, -2.675, -2.675, -2.68, -2.7},
        {1, 1.0005, 1.001, 1.0, 1.0},
        // In the foreign currency, amounts in 2 and prices in the foreign prices' decimals.
        {2, 2.6745, 2.67, 2.675, 2.7},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.valor);
        const ListadoOrdenesCompra::Redondeo r(c.moneda);
        EXPECT_DOUBLE_EQ(r.Importe(c.valor), c.importe);
        EXPECT_DOUBLE_EQ(r.Precio(c.valor), c.precio);
        EXPECT_DOUBLE_EQ(r.Cantidad(c.valor), c.cantidad);
    }
}

TEST_P(ListadosOrdenesCompra, WhatIsMissingPrintsItsReplacementAndValuesNothing)
{
    // An order of a supplier that is gone, its item of an article, a presentation and a
    // deposit without rows, under a code, a condition and a carrier without rows.
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE IN ('SI121OC','SI08101','SI071001')"));
    cabecera("0000009", "000100000009", "N", "L", "N", 0, QDate(2026, 3, 10), QDate(2026, 3, 20), 0,
             0, 0);
    item("0000009", "000100000009", "001", "X99999", 50, 0, 2, 0, 2, 0);
    ejecuto(QStringLiteral("UPDATE OCITEMS SET PRESENTA='ZZ',DEPENTRADA='99' WHERE "
                           "NUMERO='000100000009'"));
    PedidoOC p = pedido("2");
    p.desdeProveedor = QStringLiteral("0000009");
    QString t = texto(p);
    ASSERT_TRUE(m_impreso);
    EXPECT_EQ(Cuento(t, QStringLiteral("^0000009 \\*\\*\\*\\* PROVEEDOR INEXISTENTE \\*\\*\\* ")),
              1)
        << t.toStdString();
    // Unfrozen, the missing article's last price is nothing: the item is worth nothing.
    EXPECT_EQ(
        Cuento(t, QStringLiteral("^ 001 X99999 \\*\\*\\*\\* ARTICUL ZZ {8}20032026 {23}2 {19}2 "
                                 "{29}2$")),
        1)
        << t.toStdString();
    EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL GENERAL *$")), 1);
    t = texto(pedido("6"));
    EXPECT_EQ(
        Cuento(t, QStringLiteral("^ 001 X99999 \\*\\*\\*\\* ARTICULO INEXISTENTE \\*\\*\\*\\* +ZZ  "
                                 "\\* PRS\\.INEXISTENTE \\*  99 ")),
        1)
        << t.toStdString();
    const LibroDeCalculo::Celdas celdas = ListadoDePrueba::EnLibro(
        m_dir.filePath(QStringLiteral("faltantes.xlsx")), dialogos,
        [&p](RegistroListado &r) {
            return ListadoOrdenesCompra::Imprimo(r, p, [] { return false; });
        },
        0);
    ASSERT_GE(celdas.size(), 2U);
    EXPECT_EQ(celdas[1].value(4).toString(), QStringLiteral("** INEXISTENTE"));
    EXPECT_EQ(celdas[1].value(6).toString(), QStringLiteral("** INEXISTENTE"));
    EXPECT_EQ(celdas[1].value(23).toString(), QStringLiteral("** INEXISTENTE"));
}

TMOX_MOTORES_DE_PRUEBA(ListadosOrdenesCompra);

} // namespace
