// The article movement listings and their window on each engine, against a month of goods
// vouchers built by hand: a purchase, a sale, a cancelled invoice and an invoice line whose goods
// left with an earlier delivery note, a customer return, a price-difference note, a transfer, a
// purchase of another branch and a line of an unknown code and article. The listings by date,
// by deposit, by article and the cost of exits compared byte for byte, the valuations, the
// levels, the listing by code, the article master's order and bounds, the filters, the cells and
// the window's dependencies and checks.

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EstacionDePrueba.h"
#include "FRMListadosMovArticulos.h"
#include "ListaDeSeleccion.h"
#include "ListadoDePrueba.h"
#include "ListadosMovimientos.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutasDePrueba.h"
#include "TextoDePdf.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

namespace {

using ListadoDePrueba::Cuento;
using PedidoMov = ListadosMovimientos::Pedido;

// Builds one known month of vouchers, runs the listing over it as text or as spreadsheet cells,
// and cuts the result into pieces the tests compare. SetUp fills the tables and the global
// settings; a test takes the whole-month request of pedido(), narrows it and runs it through
// enTexto(), texto() or enLibro(). The helpers linea(), movimientos() and cifras() then pick lines
// and figures by their fixed columns, so a change of layout breaks them together. The expected
// figures are sums of the items inserted in SetUp: changing one item moves totals in many tests.
class ListadosMovimientosPrueba : public EstacionDePrueba
{
protected:
    // The base step runs first because the inserts need its database. A skip or a fatal failure
    // inside it does not end this method by itself, hence the explicit check; on that early return
    // m_datos is still empty and TearDown leaves the settings as they are.
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The settings are one global object shared with the code under test, so the copy is taken
        // before the first assignment below. Taken later, TearDown would put back values of this
        // test and pass them on to the next.
        m_datos.emplace(DatosGenerales);
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria del Sur");
        DatosGenerales.EstructuraArticulos = QStringLiteral("16");
        // These four settings fix how the expected figures are written: quantities without
        // decimals, amounts and local prices with two, foreign prices with three. That is why one
        // cost reads "9,00" in local currency and "0,900" in foreign.
        DatosGenerales.DecimalCantidades = 0;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalPreciosME = 3;
        // The window opens with this period, and its test expects these two dates in the request.
        // pedido() sets the same dates by itself, so the listings run without the window do not
        // depend on them.
        DatosGenerales.PeriodoStock.IngresoDesde = QDate(2026, 3, 1);
        DatosGenerales.PeriodoStock.IngresoHasta = QDate(2026, 3, 31);
        // Every cost of an article has a value of its own, so a valuation that reads the wrong
        // column shows in the figures. For the bolts: average 11, last purchase 12, replacement
        // 14, standard 15, and 30 in the price list inserted next. The foreign costs are a tenth
        // of the local ones.
        ejecuto(QStringLiteral(
            "INSERT INTO ARTICULO (NUMERO,DESCRIP,MARCA,PPPML,PPPME,PRULTCPAML,PRULTCPAME,"
            "PRECIOSTD,PRECIOREP) VALUES ('AB0001','Bulones','01',11,1.1,12,1.2,15,14),"
            "('AB0002','Tuercas','02',6,0.6,7,0.7,8,9)"));
        ejecuto(QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,PRECIO) VALUES "
                               "('AB0001','0','01',30)"));
        // The voucher codes are defined here, field 1 being the name the listings print. Only DP
        // carries field 39, and only DP is listed as a price-difference note. ZZ gets no
        // definition, so the item posted under it comes out as a code that does not exist.
        filaTablas(QStringLiteral("SI121CO"),
                   funcionTablas({{1, "Compra"}, {16, "FP"}, {22, "E"}}));
        filaTablas(QStringLiteral("SI121FC"),
                   funcionTablas({{1, "Factura"}, {16, "FC"}, {22, "S"}}));
        filaTablas(QStringLiteral("SI121NC"),
                   funcionTablas({{1, "Nota Credito"}, {16, "NC"}, {22, "E"}}));
        filaTablas(QStringLiteral("SI121DP"),
                   funcionTablas({{1, "Dif. Precio"}, {16, "NC"}, {22, "E"}, {39, "S"}}));
        filaTablas(QStringLiteral("SI121TR"),
                   funcionTablas({{1, "Transferencia"}, {16, "TR"}, {22, "T"}}));
        // Names for the deposits, the branches, the price list and the brands. The window fills
        // its combos and lists from these rows, so its test counts them: two branches, one price
        // list, two brands and two deposits.
        filaTablas(QStringLiteral("SI15101"), funcionTablas({{1, "Central"}}));
        filaTablas(QStringLiteral("SI15102"), funcionTablas({{1, "Norte"}}));
        filaTablas(QStringLiteral("SI2610001"), funcionTablas({{1, "Casa Central"}}));
        filaTablas(QStringLiteral("SI2610002"), funcionTablas({{1, "Sucursal Sur"}}));
        filaTablas(QStringLiteral("SI20101"), funcionTablas({{1, "Mayorista"}}));
        filaTablas(QStringLiteral("SI40101"), funcionTablas({{1, "Marca Uno"}}));
        filaTablas(QStringLiteral("SI40102"), funcionTablas({{1, "Marca Dos"}}));

        const QDate tres(2026, 3, 3), cinco(2026, 3, 5);
        // The net amounts give each voucher its own price: 100 / 10 = 10 for the purchase and 60 /
        // 3 = 20 for the sale. The signs of the items also explain the stock inserted below.
        // Bolts: 10 before the period, then +10 -3 +1 +2 +7 and +50 in April make 77. Nuts in the
        // first deposit: 6 before, -2 for the cancelled invoice and nothing for the delivered
        // line, leaving 4.
        item({tres, "CO", "000100000001", "AB0001", "01", "E", 10, 100, 9});
        item({tres, "FC", "000100000002", "AB0001", "01", "S", 3, 60, 9.5});
        // Cancelled on its own date. It keeps its sign of -1, so it counts when the stock before
        // the period is worked back, though the listing by date adds neither its quantity nor its
        // amount.
        item({tres, "FC", "000100000003", "AB0002", "01", "S", 2, 40, 5, true});
        // Operation FR marks the line whose goods left with an earlier delivery note. item() posts
        // it with sign 0, so its 4 units are printed but change no stock.
        item({cinco, "FC", "000100000004", "AB0002", "01", "S", 4, 80, 5, false, "FR"});
        item({cinco, "NC", "000100000005", "AB0001", "01", "E", 1, 20, 9.5});
        item({cinco, "DP", "000100000006", "AB0001", "01", "E", 2, 10, 9.5});
        item({cinco, "TR", "000100000007", "AB0002", "02", "E", 5, 0, 5});
        // The only item with another branch and another user: the branch is the first four digits
        // of the voucher number, 0002 here. Both filters are therefore expected to find this
        // voucher alone.
        item({cinco, "CO", "000200000008", "AB0001", "01", "E", 7, 70, 9, false, "", "ANA"});
        // Neither the code nor the article has a master row. The listings by date and by code
        // still print it, while the listing by article, which follows the article master, leaves
        // it out.
        item({cinco, "ZZ", "000100000009", "XX9999", "01", "E", 1, 0, 0});
        // After the period.
        item({QDate(2026, 4, 1), "CO", "000100000010", "AB0001", "01", "E", 50, 500, 9});
        // The stock those movements leave: before the period 10 bolts and 6 nuts in the first
        // deposit.
        ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES) "
                               "VALUES ('AB0001','01','','',77),('AB0002','01','','',4),"
                               "('AB0002','02','','',5)"));
    }
    void TearDown() override
    {
        // Empty when SetUp returned early. Restoring without this check would read an optional
        // that holds nothing. The settings go back before the base class takes its own station
        // down.
        if (m_datos)
            DatosGenerales = *m_datos;
        EstacionDePrueba::TearDown();
    }

    // One voucher line as the tests write it, filled by position, so the order of the fields
    // matters. `neto` is the amount of the whole line and `ppp` its average unit cost; item()
    // derives the remaining costs from these. The defaults make a live line of no special
    // operation, posted by the usual user.
    struct Item
    {
        QDate fecha;
        const char *cm, *numero, *articulo, *deposito, *es;
        double unidades, neto, ppp;
        bool anulado = false;
        const char *operacion = "";
        const char *usuario = "JUAN";
    };
    // Its stock sign as the posting leaves it: none for a line whose goods left before.
    void item(const Item &i)
    {
        // The operation is looked at before the entry or exit letter, so an FR line gets 0
        // although its letter is S. Otherwise E gives 1 and any other letter -1. The stock before
        // the period depends on these signs.
        const int signo = qstrcmp(i.operacion, "FR") == 0 ? 0 : qstrcmp(i.es, "E") == 0 ? 1 : -1;
        // The other costs follow from the item's average: last purchase is one more, and every
        // foreign figure is a tenth. An average of 9 gives 10 for the last purchase, 0.9 and 1 in
        // foreign currency. A live line binds a null that still carries the date type. A failed
        // insert ends only item(), not the test that called it.
        ASSERT_TRUE(Gestion().Execute(
            QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,"
                           "REGISTRO,ES,UNIDADES,SIGNO,GRAVT1ML,NOGRAVT1ML,GRAVT1ME,NOGRAVT1ME,"
                           "PPPML,PPPME,PUCML,PUCME,OPERACION,USUARIO,FECANULACION) VALUES "
                           "(?,?,?,'X','001',?,?,?,?,?,?,0,?,0,?,?,?,?,?,?,?)"),
            {i.fecha, QLatin1String(i.cm), QLatin1String(i.numero), QLatin1String(i.articulo),
             QLatin1String(i.deposito), QLatin1String(i.es), i.unidades, signo, i.neto, i.neto / 10,
             i.ppp, i.ppp / 10, i.ppp + 1, (i.ppp + 1) / 10, QLatin1String(i.operacion),
             QLatin1String(i.usuario),
             i.anulado ? QVariant(i.fecha) : QVariant(QMetaType(QMetaType::QDate))}));
    }

    // The month, every code and deposit, valued at the items' average cost.
    static PedidoMov pedido(int nivel = 1, const QString &tipo = QStringLiteral("1"))
    {
        // The valuation, the currency and the order are left at the request's own defaults; a test
        // that needs others sets them afterwards. Only what every run here must know is filled in.
        PedidoMov p;
        p.tipo = tipo;
        p.nivel = nivel;
        p.desde = QDate(2026, 3, 1);
        p.hasta = QDate(2026, 3, 31);
        // ZZ is named although it has no definition, because the listing takes only the codes
        // asked for. The window offers just the defined ones, so its request has five codes where
        // this has six.
        p.codigos = QStringList{"CO", "DP", "FC", "NC", "TR", "ZZ"};
        p.depositos = QStringList{"01", "02"};
        p.leyendaCodigos = p.leyendaDepositos = QStringLiteral("Todos");
        return p;
    }
    // Runs the listing into a text file and returns its bytes, or nothing when no file was kept.
    // m_impreso receives the listing's own answer and is overwritten by every run, so a test must
    // look at it before it runs another listing.
    std::optional<QByteArray> enTexto(const PedidoMov &p)
    {
        return ListadoDePrueba::EnTexto(
            m_dir.filePath(QStringLiteral("movimientos.txt")),
            [&p](RegistroListado &r) {
                // The listing asks this function now and then whether to stop. Answering false
                // lets it run to its end; the interrupted test passes one that says yes at the
                // third question.
                return ListadosMovimientos::Imprimo(r, p, [] { return false; });
            },
            m_impreso);
    }
    // The listing's cells, with its totals when asked.
    LibroDeCalculo::Celdas enLibro(const PedidoMov &p, const QString &nombre, bool totales = true)
    {
        // Exports the same listing to a workbook and reads its cells back, one list of values for
        // each row. The first row holds the column titles, so movements start at index 1, or later
        // when rows of size labels come before them.
        return ListadoDePrueba::EnLibro(
            m_dir.filePath(nombre), dialogos,
            [&p, totales](RegistroListado &r) {
                // Without the totals the workbook holds only titles and movements, which changes
                // the row numbers a test may rely on: 10 rows instead of 13 for the whole month by
                // date.
                r.ExportarTotales = totales ? 1 : 0;
                return ListadosMovimientos::Imprimo(r, p, [] { return false; });
            },
            0);
    }
    QString texto(const PedidoMov &p)
    {
        // A run that kept nothing becomes an empty string, so the searches find nothing instead of
        // failing on a missing value. The carriage returns go away because the patterns end lines
        // with `$` or `\n`, and one left before the break would stop them from matching.
        return QString::fromLatin1(enTexto(p).value_or(QByteArray())).remove(QLatin1Char('\r'));
    }
    // Gives the first line that begins with the text, or an empty string if there is none. Where
    // several articles print the same line, such as the stock before the period, this is the line
    // of the first article listed.
    static QString linea(const QString &texto, const QString &inicio)
    {
        // The order of the lines is what decides the answer when a beginning is repeated, so the
        // prefixes passed in usually run as far as the voucher number.
        for (const QString &l : texto.split(QLatin1Char('\n')))
            if (l.startsWith(inicio))
                return l;
        return {};
    }
    // The movement lines, as their code, mark and voucher number.
    static QStringList movimientos(const QString &t)
    {
        // A movement line of the listings by date and by code is known by its shape: it starts
        // with the article, has a two-letter code at column 41, a mark at 43, six digits of the
        // number at 44 and a blank at 50. Totals start with a blank and the heading with
        // "Articulo", so both are passed over. The nine characters kept read like "FC*000003".
        // Lines by article or deposit start with the date and are not meant for this.
        QStringList m;
        for (const QString &l : t.split(QLatin1Char('\n')))
            if (l.size() > 53 && l.mid(50, 1) == u" " && l.mid(41, 2).trimmed().size() == 2 &&
                !l.startsWith(u' ') && !l.startsWith(QLatin1String("Articulo")))
                m << l.mid(41, 9);
        return m;
    }
    // The figures of a line from column `desde` (counted from 0), split at the blanks.
    static QStringList cifras(const QString &l, int desde = 53)
    {
        // Empty columns vanish in the split, so the number of figures is part of what is compared:
        // {"14", "104,50", "10,00"} is a day with entries, debits and credits but no exits.
        // Movement figures begin after the deposit, at 53; the date totals are read from 49.
        return l.mid(desde).split(u' ', Qt::SkipEmptyParts);
    }

    // The word `struct` is needed because the global variable has the same name as its type and
    // hides it. The value is optional so that TearDown can tell whether SetUp got as far as saving
    // the settings.
    std::optional<struct DatosGenerales> m_datos;
    // Whether the last run through enTexto() printed anything. A listing that finds no movement
    // sets it to false.
    bool m_impreso = false;
};

// The whole month by date against a stored file, carriage returns included, since enTexto() gives
// the raw bytes. Both sides are turned into std::string so that a difference is shown as text.
TEST_P(ListadosMovimientosPrueba, TheListingByDatePrintsByteForByte)
{
    const std::optional<QByteArray> hecho = enTexto(pedido());
    ASSERT_TRUE(hecho) << "nothing kept";
    EXPECT_TRUE(m_impreso);
    QFile esperado(RutasDePrueba::Fixture(QStringLiteral("listados_movimientos/por_fecha.txt")));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly)) << esperado.fileName().toStdString();
    EXPECT_EQ(hecho->toStdString(), esperado.readAll().toStdString());
}

// By code every movement's quantities count, the cancelled ones' too; the line whose goods left
// before is not marked.
TEST_P(ListadosMovimientosPrueba, TheListingByCodePrintsByteForByte)
{
    const std::optional<QByteArray> hecho = enTexto(pedido(1, QStringLiteral("4")));
    ASSERT_TRUE(hecho) << "nothing kept";
    QFile esperado(RutasDePrueba::Fixture(QStringLiteral("listados_movimientos/por_codigo.txt")));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly)) << esperado.fileName().toStdString();
    EXPECT_EQ(hecho->toStdString(), esperado.readAll().toStdString());
}

// Runs one request several times, changing its order and level between runs, so every block starts
// from what the one before left in `p`. The price-difference note and the unknown code are left
// out, which makes the bolts' entries 10 + 1 + 7 = 18.
TEST_P(ListadosMovimientosPrueba, TheListingByDepositPrintsByteForByteWithTheStockBeforeAndAfter)
{
    PedidoMov p = pedido(1, QStringLiteral("3"));
    p.codigos = QStringList{"CO", "FC", "NC", "TR"};
    p.leyendaCodigos = QStringLiteral("CO-FC-NC-TR");
    const std::optional<QByteArray> hecho = enTexto(p);
    ASSERT_TRUE(hecho) << "nothing kept";
    QFile esperado(RutasDePrueba::Fixture(QStringLiteral("listados_movimientos/por_deposito.txt")));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly)) << esperado.fileName().toStdString();
    EXPECT_EQ(hecho->toStdString(), esperado.readAll().toStdString());

    // Deposit by deposit: each article's total, then the deposit's; no stock line.
    p.orden = QStringLiteral("D");
    // With the deposit as the outer group, the nuts have a total in each deposit. In the first it
    // has no figures, because their only lines there are the cancelled invoice and the goods
    // delivered before.
    const QString t = texto(p);
    QStringList totales;
    for (const QString &l : t.split(u'\n'))
        if (l.startsWith(QLatin1String(" TOTAL ")) || l.startsWith(QLatin1String(" SALDO")))
            totales << l.left(35).trimmed();
    EXPECT_EQ(totales, (QStringList{"TOTAL Bulones", "TOTAL Tuercas", "TOTAL DEPOSITO 01 Central",
                                    "TOTAL Tuercas", "TOTAL DEPOSITO 02 Norte", "TOTAL GENERAL"}));
    // The amounts of the first deposit: 100 bought, 9,50 for the returned bolt at its average cost
    // and 70 from the other branch make 179,50. The exit is 3 x 9.5 = 28,50.
    EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL DEPOSITO 01 Central {23}18 {12}3 +179,50 +28,50$")),
              1)
        << t.toStdString();
    // At the second level the totals alone, no article titles.
    p.orden = QStringLiteral("A");
    // The stock lines go with each article in each deposit: bolts in 01, nuts in 01 and nuts in
    // 02, which makes three.
    p.nivel = 2;
    const QString nivel2 = texto(p);
    EXPECT_EQ(Cuento(nivel2, QStringLiteral("^AB000")), 0);
    EXPECT_EQ(Cuento(nivel2, QStringLiteral("^ SALDO ANTERIOR y ACTUAL")), 3);
    // At the third level the totals by deposit inside an article are gone. The two article totals
    // and the general one remain.
    p.nivel = 3;
    EXPECT_EQ(Cuento(texto(p), QStringLiteral("^ TOTAL (DEPOSITO|GENERAL|Bulones|Tuercas)")), 3);

    // Its cells: the article before the date; an article's total names its article.
    p.nivel = 1;
    // With the article as the outer group, rows 1 to 4 are the four bolt movements. Row 5 is their
    // total in the first deposit and row 6 the article's total; the two agree because the bolts
    // moved in that deposit alone.
    const LibroDeCalculo::Celdas c = enLibro(p, QStringLiteral("deposito.xlsx"));
    ASSERT_GE(c.size(), 8U);
    EXPECT_EQ(c[0].value(0).toString(), QStringLiteral("Articulo"));
    EXPECT_EQ(c[0].value(2).toString(), QStringLiteral("Fecha"));
    EXPECT_EQ(c[1].value(0).toString(), QStringLiteral("AB0001"));
    EXPECT_EQ(c[1].value(2).toString(), QStringLiteral("03/03/2026"));
    EXPECT_EQ(c[5].value(0).toString(), QStringLiteral("TOTAL DEPOSITO 01 Central"));
    EXPECT_EQ(c[6].value(0).toString(), QStringLiteral("TOTAL AB0001 - Bulones"));
    EXPECT_DOUBLE_EQ(c[6].value(10).toDouble(), 18);
}

// Runs the same month under every valuation and reads one entry and one exit. The purchase keeps
// its invoice amount, 100, unless the entries are revalued; the sale is valued at 3 times the
// chosen cost. An item average of 9.5 gives 28,50 and an article average of 11 gives 33,00.
TEST_P(ListadosMovimientosPrueba, EachValuationPricesTheMovementsItsOwnWay)
{
    // `cambio` edits a fresh request, so the cases do not depend on each other. For the two item
    // costs the purchase and the sale differ, 9 and 9.5 on average, since the cost is read from
    // each line; for the article costs and the list one price serves both.
    const struct
    {
        const char *nombre;
        std::function<void(PedidoMov &)> cambio;
        const char *titulo;
        // The purchase of the 3rd: its debits, valuation and own prices; the sale's credits.
        QStringList compra;
        QString creditoVenta;
    } casos[] = {
        {"item's average cost",
         [](PedidoMov &) {},
         "P.P.P.Hist.",
         {"10", "100,00", "9,00", "10,00"},
         "28,50"},
        {"article's average cost",
         [](PedidoMov &p) { p.valorizacion = QStringLiteral("2"); },
         "P.P.P.Actu.",
         {"10", "100,00", "11,00", "10,00"},
         "33,00"},
        {"item's last purchase",
         [](PedidoMov &p) { p.valorizacion = QStringLiteral("3"); },
         "P.U.C.Hist.",
         {"10", "100,00", "10,00", "10,00"},
         "31,50"},
        {"article's last purchase",
         [](PedidoMov &p) { p.valorizacion = QStringLiteral("4"); },
         "P.U.C.Actu.",
         {"10", "100,00", "12,00", "10,00"},
         "36,00"},
        {"replacement",
         [](PedidoMov &p) { p.valorizacion = QStringLiteral("5"); },
         "Pr.Reposic.",
         {"10", "100,00", "14,00", "10,00"},
         "42,00"},
        {"standard",
         [](PedidoMov &p) { p.valorizacion = QStringLiteral("6"); },
         "Pr.Standard",
         {"10", "100,00", "15,00", "10,00"},
         "45,00"},
        {"price list",
         [](PedidoMov &p) {
             // A valuation of two digits is the code of a price list. Its name takes the place of
             // the column title and is cut to the 11 columns it has, so "Mayorista de Obras"
             // prints as "Mayorista d".
             p.valorizacion = QStringLiteral("01");
             p.nombreLista = QStringLiteral("Mayorista de Obras");
         },
         "Mayorista d",
         {"10", "100,00", "30,00", "10,00"},
         "90,00"},
        // Every entry at the valuation price instead of the invoice's.
        {"revalued",
         [](PedidoMov &p) { p.revalorizo = true; },
         "P.P.P.Hist.",
         {"10", "90,00", "9,00", "9,00"},
         "28,50"},
        {"foreign currency",
         [](PedidoMov &p) {
             // The foreign figures are a tenth of the local ones: the sale's 3 units at 0.95 give
             // 2,85. The prices take three decimals and the amounts two, as SetUp defines them.
             p.moneda = QStringLiteral("2");
             p.etiquetaMoneda = QStringLiteral("Moneda Extranjera");
         },
         "P.P.P.Hist.",
         {"10", "10,00", "0,900", "1,000"},
         "2,85"},
        // Blanks for the title, the prices and the amounts.
        {"not valued",
         [](PedidoMov &p) { p.valorizacion = QStringLiteral("0"); },
         "           ",
         {"10"},
         ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        PedidoMov p = pedido();
        c.cambio(p);
        const QString t = texto(p);
        ASSERT_TRUE(m_impreso);
        // The title of the valuation column is read at its fixed place, 11 characters wide.
        // Unvalued, those columns must hold eleven blanks, which is why the text is compared
        // untrimmed.
        EXPECT_EQ(linea(t, QStringLiteral("Articulo")).mid(108, 11), QLatin1String(c.titulo));
        // The search text carries the blanks between the columns and goes as far as the voucher
        // number, so it picks this purchase and not the other branch's, which has the same article
        // and code.
        EXPECT_EQ(cifras(linea(t, QStringLiteral("AB0001    Bulones                        CO "
                                                 "000001"))),
                  c.compra);
        EXPECT_EQ(linea(t, QStringLiteral("AB0001    Bulones                        FC "
                                          "000002"))
                      .mid(92, 15)
                      .trimmed(),
                  c.creditoVenta);
    }
}

// Prints the listing by date or by code for each case, checks the mark of the movement and then
// reads the total of its day, where the movement's share shows. By date the 5th has 1 + 5 + 7 + 1
// = 14 entries, without the note's 2; the credits of 10,00 are the note's amount alone.
TEST_P(ListadosMovimientosPrueba, MarkedMovementsAddNoQuantitiesAndOnlyTheNoteItsAmount)
{
    // Listing by date and by code: the mark, the quantities and the amounts of each movement
    // that moves no stock, as the totals of its day take them.
    const struct
    {
        const char *tipo;
        const char *movimiento;
        const char *marca;
        // The 3rd's or 5th's date total: entries, exits, debits, credits.
        const char *total;
        // Blank columns are dropped by cifras(), so a case lists only the figures that are
        // printed. By code the cancelled invoice gives its day 3 + 2 = 5 exits but leaves the
        // credits at 28,50.
        QStringList cifras;
    } casos[] = {
        {"1", "FC*000003", "*", " TOTAL FECHA 03/03/2026", {"10", "3", "100,00", "28,50"}},
        {"1", "FC*000004", "*", " TOTAL FECHA 05/03/2026", {"14", "104,50", "10,00"}},
        // By code the cancelled invoice and the delivered line add their quantities, no amounts.
        {"4", "FC*000003", "*", " TOTAL FECHA 03/03/2026", {"5", "28,50"}},
        {"4", "FC 000004", " ", " TOTAL FECHA 05/03/2026", {"4"}},
        // The price-difference note: its amount to the credits of a credit-type code.
        {"4", "DP*000006", "*", " TOTAL FECHA 05/03/2026", {"2", "10,00"}},
    };
    // The listing is run anew in every round, as the type changes between the cases and the text
    // differs with it.
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.movimiento);
        const QString t = texto(pedido(1, QLatin1String(c.tipo)));
        ASSERT_TRUE(m_impreso);
        EXPECT_TRUE(movimientos(t).contains(QLatin1String(c.movimiento))) << t.toStdString();
        // The day's total that follows the movement.
        const qsizetype donde = t.indexOf(QLatin1String(c.movimiento));
        // The search for the total starts at the movement because by code the same date has a
        // total under several codes. From the beginning of the text it would find the purchases'
        // total of the 3rd and not the invoices'.
        ASSERT_GE(donde, 0);
        const qsizetype total = t.indexOf(QLatin1String(c.total), donde);
        ASSERT_GE(total, 0);
        // Only the line of the total is cut out, up to its line break; with the following lines
        // included, the split would take their words for figures.
        EXPECT_EQ(cifras(t.mid(total, t.indexOf(u'\n', total) - total), 49), c.cifras);
    }
}

// Level 1 prints movements and totals, and every later level drops the innermost that is left
// until only the general total stands. By code there are eight date totals, as CO and FC moved on
// two days and DP, NC, TR and ZZ on one, and six code totals.
TEST_P(ListadosMovimientosPrueba, EachLevelPrintsItsTotals)
{
    const struct
    {
        const char *tipo;
        int nivel;
        // How many movements, date totals and code totals the level must print. By date there are
        // no code totals at any level.
        int movimientos, fechas, codigos;
    } casos[] = {
        {"1", 1, 9, 2, 0}, {"1", 2, 0, 2, 0}, {"1", 3, 0, 0, 0}, {"1", 4, 0, 0, 0},
        {"4", 1, 9, 8, 6}, {"4", 2, 0, 8, 6}, {"4", 3, 0, 0, 6}, {"4", 4, 0, 0, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.nivel));
        const QString t = texto(pedido(c.nivel, QLatin1String(c.tipo)));
        // Totals alone are a listing.
        ASSERT_TRUE(m_impreso);
        // The general total is checked at every level: hiding the detail must not change the sums.
        // Debits are 100 + 9,50 + 25 + 70 = 204,50 and credits 28,50 + 10 = 38,50 in both
        // listings; only the quantities depend on the type.
        EXPECT_EQ(movimientos(t).size(), c.movimientos) << t.toStdString();
        EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL FECHA ")), c.fechas);
        EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL CODIGO ")), c.codigos);
        // By code the marked movements add their quantities.
        EXPECT_EQ(
            Cuento(t, c.tipo == std::string("1")
                          ? QStringLiteral("^ TOTAL GENERAL {35} {14}24 {11}3 +204,50 +38,50$")
                          : QStringLiteral("^ TOTAL GENERAL {35} {14}26 {11}9 +204,50 +38,50$")),
            1)
            << t.toStdString();
        // A rule of its own before each date total at the first level, never one doubled.
        if (c.nivel == 1)
            EXPECT_EQ(Cuento(t, QStringLiteral("^-{131}\n TOTAL FECHA ")), c.fechas);
        else
            EXPECT_EQ(Cuento(t, QStringLiteral("^-{131}\n-{131}$")), 0);
    }
    // Two code totals of special form: the price-difference note, with its 2 units and its 10,00
    // in the credits, and the undefined code, which prints a notice in place of its name and one
    // unit without an amount.
    const QString t = texto(pedido(1, QStringLiteral("4")));
    EXPECT_EQ(
        Cuento(t, QStringLiteral("^ TOTAL CODIGO DP Dif\\. Precio {4} {17} {15}2 {37}10,00$")), 1)
        << t.toStdString();
    EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL CODIGO ZZ \\*\\* INEXISTENTE {33}1 *$")), 1);
    // By code its movements go code after code.
    EXPECT_EQ(movimientos(t),
              (QStringList{"CO 000001", "CO 000008", "DP*000006", "FC 000002", "FC*000003",
                           "FC 000004", "NC 000005", "TR 000007", "ZZ 000009"}));
}

// Applies one filter at a time to the whole month and compares which movements are left, in the
// order of the listing. Texts with an apostrophe are among them: they must be taken as plain
// values, so the run ends normally and finds only what really matches.
TEST_P(ListadosMovimientosPrueba, TheBranchTheUserTheRangesAndTheBrandsChooseTheMovements)
{
    const struct
    {
        const char *nombre;
        // Changes a new request for every case. An empty list of codes selects nothing; it does
        // not stand for all of them.
        std::function<void(PedidoMov &)> cambio;
        QStringList movimientos;
    } casos[] = {
        {"branch", [](PedidoMov &p) { p.sucursal = QStringLiteral("0002"); }, {"CO 000008"}},
        {"user", [](PedidoMov &p) { p.usuario = QStringLiteral("ANA"); }, {"CO 000008"}},
        {"user with an apostrophe", [](PedidoMov &p) { p.usuario = QStringLiteral("O'Hara"); }, {}},
        {"article range",
         [](PedidoMov &p) {
             p.desdeArticulo = QStringLiteral("AB0002");
             p.hastaArticulo = QStringLiteral("AB0002");
         },
         {"FC*000003", "FC*000004", "TR 000007"}},
        {"article bound with an apostrophe",
         [](PedidoMov &p) { p.hastaArticulo = QStringLiteral("AB'"); },
         {}},
        {"description",
         [](PedidoMov &p) { p.desdeDescripcion = QStringLiteral("T"); },
         {"FC*000003", "FC*000004", "TR 000007"}},
        {"brand",
         [](PedidoMov &p) {
             // The unknown article has no master row and so no brand, yet a range of brands keeps
             // it. The description filter above does leave it out.
             p.desdeMarca = QStringLiteral("01");
             p.hastaMarca = QStringLiteral("01");
         },
         {"CO 000001", "FC 000002", "CO 000008", "DP*000006", "NC 000005", "ZZ 000009"}},
        {"codes",
         [](PedidoMov &p) {
             // The second code matches no voucher. The first must still be found, so the
             // apostrophe must not spoil the rest of the list.
             p.codigos = QStringList{"TR", "A'"};
         },
         {"TR 000007"}},
        {"deposit", [](PedidoMov &p) { p.depositos = QStringList{"02"}; }, {"TR 000007"}},
        {"no code", [](PedidoMov &p) { p.codigos.clear(); }, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        PedidoMov p = pedido();
        c.cambio(p);
        const QString t = texto(p);
        EXPECT_EQ(movimientos(t), c.movimientos) << t.toStdString();
        // No movement means nothing printed, and the run then also leaves "FIN" in CodigoConsulta,
        // as it does when it is interrupted.
        EXPECT_EQ(m_impreso, !c.movimientos.isEmpty());
        if (c.movimientos.isEmpty())
            EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
    }
}

// One unit for 1e12 fits neither the debits, 15 columns wide, nor the own price, 12 columns wide.
// The text fills both with stars so that no cut figure can be taken for a real one; the cell has
// no such width and holds the whole amount.
TEST_P(ListadosMovimientosPrueba, AFigureWiderThanItsColumnIsStarredAndItsCellKeepsIt)
{
    item({QDate(2026, 3, 20), "CO", "000100000011", "AB0002", "01", "E", 1, 1e12, 0});
    PedidoMov p = pedido();
    // Together with the lower bound this leaves the new item as the only movement, because the
    // other purchases are of bolts. Its cells are therefore in row 1, right after the titles.
    p.codigos = QStringList{"CO"};
    p.desdeArticulo = QStringLiteral("AB0002");
    const QString l = linea(texto(p), QStringLiteral("AB0002    Tuercas                        CO "
                                                     "000011"));
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(l.mid(77, 15), QString(15, u'*'));
    EXPECT_EQ(l.mid(119, 12), QString(12, u'*'));
    const LibroDeCalculo::Celdas c = enLibro(p, QStringLiteral("ancho.xlsx"), false);
    ASSERT_GE(c.size(), 2U);
    EXPECT_DOUBLE_EQ(c[1].value(12).toDouble(), 1e12);
}

// First stops three types of listing halfway, then lists a line of zero units, whose own price
// cannot be worked out as amount over units.
TEST_P(ListadosMovimientosPrueba, AnInterruptedRunLeavesNoFileAndNoQuantityDividesNothing)
{
    // Stopped at the third question (by article and the cost of exits ask at each article too):
    // nothing kept.
    for (const char *tipo : {"1", "2", "5"}) {
        SCOPED_TRACE(tipo);
        // Both are given values the run must change: the counter has to reach exactly 3, so no
        // further question comes after a yes, and `impreso` starts as true to show that the run
        // itself sets it to false.
        int preguntas = 0;
        bool impreso = true;
        // Cleared in every round, because the run before leaves "FIN" here and the check below
        // would pass without this one having set it.
        CodigoConsulta.clear();
        const std::optional<QByteArray> cortado = ListadoDePrueba::EnTexto(
            m_dir.filePath(QStringLiteral("cortado.txt")),
            [&preguntas, tipo](RegistroListado &r) {
                return ListadosMovimientos::Imprimo(r, pedido(1, QLatin1String(tipo)),
                                                    [&preguntas] { return ++preguntas > 2; });
            },
            impreso);
        EXPECT_FALSE(cortado);
        EXPECT_FALSE(impreso);
        EXPECT_EQ(preguntas, 3);
        EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
    }
    // A line of no units has an own price of nothing.
    item({QDate(2026, 3, 25), "CO", "000100000012", "AB0002", "02", "E", 0, 40, 5});
    // Only the valuation price of 5,00 is left on the line. The zero quantity, the amount and the
    // own price are all blank.
    PedidoMov p = pedido();
    p.depositos = QStringList{"02"};
    const QString l = linea(texto(p), QStringLiteral("AB0002    Tuercas                        CO "
                                                     "000012"));
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(cifras(l), (QStringList{"5,00"}));
}

// The rows by date: titles at 0, the movements of the 3rd at 1 to 3, their total at 4, the six of
// the 5th at 5 to 10, their total at 11 and the general one at 12. Without totals the nine
// movements follow each other, so rows 1 to 3 are the same in both runs.
TEST_P(ListadosMovimientosPrueba, TheCellsCarryEveryColumnAndTheTotalsOnlyWhenAsked)
{
    for (const bool totales : {false, true}) {
        SCOPED_TRACE(totales);
        const LibroDeCalculo::Celdas c =
            enLibro(pedido(), QStringLiteral("celdas%1.xlsx").arg(int(totales)), totales);
        // The titles, nine movements, and two date totals and the general total when asked.
        ASSERT_EQ(c.size(), totales ? 13U : 10U);
        const QStringList titulos{"Fecha",       "Articulo", "Descripcion", "CM",
                                  "Descripcion", "Numero",   "DP",          "Descripcion",
                                  "Despacho",    "Partida",  "Entradas",    "Salidas",
                                  "DEBITOS",     "CREDITOS", "P.P.P.Hist.", "Pr.Unitario"};
        for (int i = 0; i < titulos.size(); ++i)
            EXPECT_EQ(c[0].value(i).toString(), titulos[i]) << i;
        // The sale at 9,50 average cost: 3 units out, 28.5 of credit and an own price of 60 / 3 =
        // 20. The date is written as text, while the figures are read back as numbers.
        const QVariantList &venta = c[2];
        EXPECT_EQ(venta.value(0).toString(), QStringLiteral("03/03/2026"));
        EXPECT_EQ(venta.value(1).toString(), QStringLiteral("AB0001"));
        EXPECT_EQ(venta.value(4).toString(), QStringLiteral("Factura"));
        EXPECT_EQ(venta.value(5).toString(), QStringLiteral("000100000002"));
        EXPECT_EQ(venta.value(7).toString(), QStringLiteral("Central"));
        EXPECT_DOUBLE_EQ(venta.value(11).toDouble(), 3);
        EXPECT_DOUBLE_EQ(venta.value(13).toDouble(), 28.5);
        EXPECT_DOUBLE_EQ(venta.value(14).toDouble(), 9.5);
        EXPECT_DOUBLE_EQ(venta.value(15).toDouble(), 20);
        // The cell carries the whole voucher number with the mark before it, where the text line
        // prints the mark and the last six digits.
        EXPECT_EQ(c[3].value(5).toString(), QStringLiteral("*000100000003"));
        if (totales) {
            EXPECT_EQ(c[4].value(0).toString(), QStringLiteral("TOTAL FECHA 03/03/2026"));
            EXPECT_DOUBLE_EQ(c[4].value(10).toDouble(), 10);
            EXPECT_DOUBLE_EQ(c[4].value(12).toDouble(), 100);
            EXPECT_EQ(c[12].value(0).toString(), QStringLiteral("TOTAL GENERAL"));
            EXPECT_DOUBLE_EQ(c[12].value(13).toDouble(), 38.5);
        }
    }
}

// Walks one window through a chain of clicks and compares its whole state after each. The steps
// build on one another: several expect a value an earlier step left, so they can be neither
// reordered nor run alone.
TEST_P(ListadosMovimientosPrueba, TheWindowFollowsItsTypeStockSizesAndValuation)
{
    FRMListadosMovArticulos v;
    v.show();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Listados de Movimientos de Artículos"));
    auto *tipo = v.findChild<ComboMultiColumna *>(QStringLiteral("COMTipo"));
    auto *orden = v.findChild<ComboMultiColumna *>(QStringLiteral("COMOrden"));
    auto *valorizacion = v.findChild<ComboMultiColumna *>(QStringLiteral("COMValorizacion"));
    auto *marcoOrden = v.findChild<QGroupBox *>(QStringLiteral("Frame3"));
    const auto casilla = [&v](const char *nombre) {
        return v.findChild<QCheckBox *>(QLatin1String(nombre));
    };
    QCheckBox *sinMovimientos = casilla("CHKArtSM"), *stock = casilla("CHKStock"),
              *talles = casilla("CHKLTalles"), *revalorizo = casilla("CHKValoEnt");
    // The controls are looked up by name, and a lookup that finds nothing gives null. The test
    // stops here before any of them is used.
    ASSERT_TRUE(tipo && orden && valorizacion && marcoOrden && sinMovimientos && stock && talles &&
                revalorizo);
    // What the window shows at one moment, filled by position. `articuloHabilitado` stands for two
    // boxes, the articles without movements and the running stock, and is true only when both can
    // be used.
    struct Estado
    {
        QString tipo, orden, valorizacion;
        bool ordenHabilitado, articuloHabilitado, stock, talles, tallesHabilitado, revalorizo,
            revalorizoHabilitado, valorizacionHabilitada;
    };
    // Reads the state afresh after every step. The order counts as blank while its frame is
    // disabled, because the combo may keep a value that has no effect then.
    const auto estado = [&] {
        return Estado{tipo->Valor(),
                      marcoOrden->isEnabled() ? orden->Valor() : QString(),
                      valorizacion->Valor(),
                      marcoOrden->isEnabled(),
                      sinMovimientos->isEnabled() && stock->isEnabled(),
                      stock->isChecked(),
                      talles->isChecked(),
                      talles->isEnabled(),
                      revalorizo->isChecked(),
                      revalorizo->isEnabled(),
                      valorizacion->isEnabled()};
    };
    // The rules behind the table: by article the order goes to N and by deposit to A; the running
    // stock or the sizes set the valuation to "0", clear the revaluation and lock both; the
    // running stock also clears and locks the sizes. Releasing the box opens the controls again
    // but leaves the valuation at "0" until someone chooses another.
    const struct
    {
        const char *accion;
        std::function<void()> hago;
        Estado espero;
    } pasos[] = {
        {"opening", [] {}, {"1", "", "1", false, false, false, false, true, false, true, true}},
        {"by article",
         [&] { tipo->setValor(QStringLiteral("2")); },
         {"2", "N", "1", true, true, false, false, true, false, true, true}},
        {"revalued",
         [&] { revalorizo->setChecked(true); },
         {"2", "N", "1", true, true, false, false, true, true, true, true}},
        {"running stock",
         [&] { stock->setChecked(true); },
         {"2", "N", "0", true, true, true, false, false, false, false, false}},
        // Every one of the three open again, the valuation left where it was.
        {"running stock off",
         [&] { stock->setChecked(false); },
         {"2", "N", "0", true, true, false, false, true, false, true, true}},
        {"a valuation again",
         [&] { valorizacion->setValor(QStringLiteral("6")); },
         {"2", "N", "6", true, true, false, false, true, false, true, true}},
        {"by deposit",
         [&] { tipo->setValor(QStringLiteral("3")); },
         {"3", "A", "6", true, false, false, false, true, false, true, true}},
        {"revalued by deposit",
         [&] { revalorizo->setChecked(true); },
         {"3", "A", "6", true, false, false, false, true, true, true, true}},
        // Unvalued and the revaluation off, both locked.
        {"sizes",
         [&] { talles->setChecked(true); },
         {"3", "A", "0", true, false, false, true, true, false, false, false}},
        {"sizes kept by article",
         [&] { tipo->setValor(QStringLiteral("2")); },
         {"2", "N", "0", true, true, false, true, true, false, false, false}},
        {"running stock over the sizes",
         [&] { stock->setChecked(true); },
         {"2", "N", "0", true, true, true, false, false, false, false, false}},
        {"running stock off, the sizes open again",
         [&] { stock->setChecked(false); },
         {"2", "N", "0", true, true, false, false, true, false, true, true}},
        {"sizes again",
         [&] { talles->setChecked(true); },
         {"2", "N", "0", true, true, false, true, true, false, false, false}},
        {"sizes kept by deposit",
         [&] { tipo->setValor(QStringLiteral("3")); },
         {"3", "A", "0", true, false, false, true, true, false, false, false}},
        {"sizes off",
         [&] { talles->setChecked(false); },
         {"3", "A", "0", true, false, false, false, true, false, true, true}},
        {"a valuation once the sizes are off",
         [&] { valorizacion->setValor(QStringLiteral("6")); },
         {"3", "A", "6", true, false, false, false, true, false, true, true}},
        {"by article and stock, then back by date",
         [&] {
             // Both boxes belong to the listing by article only. Going back to the one by date
             // must clear them as well as disable them, and it frees the sizes and the valuation
             // that the running stock had locked.
             tipo->setValor(QStringLiteral("2"));
             stock->setChecked(true);
             sinMovimientos->setChecked(true);
             tipo->setValor(QStringLiteral("1"));
         },
         {"1", "", "0", false, false, false, false, true, false, true, true}},
    };
    for (const auto &p : pasos) {
        SCOPED_TRACE(p.accion);
        p.hago();
        const Estado e = estado();
        EXPECT_EQ(e.tipo, p.espero.tipo);
        EXPECT_EQ(e.orden, p.espero.orden);
        EXPECT_EQ(e.valorizacion, p.espero.valorizacion);
        EXPECT_EQ(e.ordenHabilitado, p.espero.ordenHabilitado);
        EXPECT_EQ(e.articuloHabilitado, p.espero.articuloHabilitado);
        EXPECT_EQ(e.stock, p.espero.stock);
        EXPECT_EQ(e.talles, p.espero.talles);
        EXPECT_EQ(e.tallesHabilitado, p.espero.tallesHabilitado);
        EXPECT_EQ(e.revalorizo, p.espero.revalorizo);
        EXPECT_EQ(e.revalorizoHabilitado, p.espero.revalorizoHabilitado);
        EXPECT_EQ(e.valorizacionHabilitada, p.espero.valorizacionHabilitada);
        // A box ticked but disabled would still go into the request, and the user could not take
        // it off. This is checked after every step.
        EXPECT_FALSE(sinMovimientos->isChecked() && !sinMovimientos->isEnabled());
    }
    // The valuations, then the price lists; the branch "Todas" first; the brands from first to
    // last; every code and deposit chosen; the stock voucher-entry period.
    EXPECT_EQ(valorizacion->ListCount(), 8);
    // Seven valuations, "0" to "6", take rows 0 to 6, so row 7 is the one price list of SetUp,
    // known by its code.
    EXPECT_EQ(valorizacion->Columna(7, 1), QStringLiteral("01"));
    const PedidoMov p = v.Pedido();
    EXPECT_EQ(p.sucursal, QString());
    auto *sucursal = v.findChild<ComboMultiColumna *>(QStringLiteral("COMSucursal"));
    EXPECT_EQ(sucursal->ListIndex(), 0);
    EXPECT_EQ(sucursal->Columna(0, 1), QStringLiteral("Todas"));
    EXPECT_EQ(sucursal->ListCount(), 3);
    EXPECT_EQ(p.desdeMarca, QStringLiteral("01"));
    EXPECT_EQ(p.hastaMarca, QStringLiteral("02"));
    // Only the codes with a definition are offered, so ZZ, which the other tests ask for by hand,
    // is not among them.
    EXPECT_EQ(p.codigos, (QStringList{"CO", "DP", "FC", "NC", "TR"}));
    EXPECT_EQ(p.depositos, (QStringList{"01", "02"}));
    EXPECT_EQ(p.leyendaDepositos, QStringLiteral("Todos"));
    EXPECT_EQ(p.desde, QDate(2026, 3, 1));
    EXPECT_EQ(p.hasta, QDate(2026, 3, 31));
    EXPECT_EQ(p.usuario, QStringLiteral("Todos"));
}

// Every movement line shows the stock after it: the bolts start at 10, the purchase makes 20 and
// the sale 17. The stock before the period stays at 10 although the note's 2 units are not listed,
// since it is worked back from the items and not from the codes chosen.
TEST_P(ListadosMovimientosPrueba, TheListingByArticleWithTheRunningStockPrintsByteForByte)
{
    PedidoMov p = pedido(1, QStringLiteral("2"));
    p.orden = QStringLiteral("N");
    p.stockPorRenglon = true;
    p.codigos = QStringList{"CO", "FC", "NC", "TR"};
    p.leyendaCodigos = QStringLiteral("CO-FC-NC-TR");
    const std::optional<QByteArray> hecho = enTexto(p);
    ASSERT_TRUE(hecho) << "nothing kept";
    QFile esperado(
        RutasDePrueba::Fixture(QStringLiteral("listados_movimientos/por_articulo_stock.txt")));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly)) << esperado.fileName().toStdString();
    EXPECT_EQ(hecho->toStdString(), esperado.readAll().toStdString());

    // Its cells: the running stock in the fourteenth, the stock before and after in the totals.
    const LibroDeCalculo::Celdas c = enLibro(p, QStringLiteral("articulo.xlsx"));
    // Row 1 is the purchase, row 2 the sale, rows 3 and 4 the other two bolt movements and row 5
    // the article's total.
    ASSERT_GE(c.size(), 6U);
    EXPECT_EQ(c[0].value(0).toString(), QStringLiteral("Articulo"));
    EXPECT_EQ(c[0].value(10).toString(), QString());
    EXPECT_EQ(c[0].value(13).toString(), QStringLiteral("Saldo"));
    EXPECT_EQ(c[2].value(0).toString(), QStringLiteral("AB0001"));
    EXPECT_DOUBLE_EQ(c[2].value(12).toDouble(), 3);
    EXPECT_DOUBLE_EQ(c[2].value(13).toDouble(), 17);
    EXPECT_EQ(c[5].value(0).toString(), QStringLiteral("TOTAL AB0001 - Bulones"));
    // Stock before, entries, exits and stock after, in four cells side by side: 10 + 18 - 3 = 25.
    // The first of them has no column title.
    const double total[] = {10, 18, 3, 25};
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(c[5].value(10 + i).toDouble(), total[i]) << i;
}

TEST_P(ListadosMovimientosPrueba,
       TheListingByArticleWithoutTheRunningStockEndsEachArticleWithItsStock)
{
    PedidoMov p = pedido(1, QStringLiteral("2"));
    p.orden = QStringLiteral("N");
    p.codigos = QStringList{"CO", "FC", "NC", "TR"};
    const QString t = texto(p);
    // The lines of the listing by deposit, the deposits of an article together.
    EXPECT_EQ(Cuento(t, QStringLiteral("^05/03/2026 TR Transferencia  000007 02 {12}5 {24}25,00 ")),
              1)
        << t.toStdString();
    // Blanks are simplified, so this compares the texts, the figures and their order, while the
    // pattern after it checks the columns. The nuts go from 6 to 11: neither the cancelled invoice
    // nor the goods delivered before count between the two stocks.
    QStringList totales;
    for (const QString &l : t.split(u'\n'))
        if (l.startsWith(QLatin1String(" TOTAL ")) || l.startsWith(QLatin1String(" SALDO")))
            totales << l.simplified();
    EXPECT_EQ(totales,
              (QStringList{"TOTAL Bulones 18 3 179,50 28,50", "SALDO ANTERIOR y ACTUAL 10 25",
                           "TOTAL Tuercas 5 25,00", "SALDO ANTERIOR y ACTUAL 6 11",
                           "TOTAL GENERAL 23 3 204,50 28,50"}))
        << t.toStdString();
    EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL Bulones {35}18 {12}3 {10}179,50 {13}28,50$")), 1);

    // The levels: totals and stock lines without titles, then the general total alone.
    p.nivel = 2;
    const QString nivel2 = texto(p);
    EXPECT_EQ(Cuento(nivel2, QStringLiteral("^AB000|^0[35]/03")), 0) << nivel2.toStdString();
    EXPECT_EQ(Cuento(nivel2, QStringLiteral("^ SALDO ANTERIOR y ACTUAL")), 2);
    p.nivel = 3;
    const QString nivel3 = texto(p);
    EXPECT_EQ(Cuento(nivel3, QStringLiteral("^ (TOTAL|SALDO)")), 1) << nivel3.toStdString();
    EXPECT_EQ(Cuento(nivel3, QStringLiteral("^ TOTAL GENERAL")), 1);
}

// The listing takes its articles from the master and their movements afterwards, so order, bounds
// and articles that did not move are decided by master rows. The third article is added so that
// each of the four orders gives a different sequence.
TEST_P(ListadosMovimientosPrueba, TheListingByArticleFollowsTheMasterInItsOrderAndBounds)
{
    // An article that does not move in the period, first by its description.
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,MARCA,EQUIVALENC) VALUES "
                           "('AB0003','Arandelas','01','A')"));
    ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES) "
                           "VALUES ('AB0003','02','','',4)"));
    // The equivalences are set to run against the article numbers: C, B and, for the new article,
    // A. An order by equivalence that fell back to the number would be noticed.
    ejecuto(QStringLiteral("UPDATE ARTICULO SET EQUIVALENC=CASE NUMERO WHEN 'AB0001' THEN 'C' "
                           "WHEN 'AB0002' THEN 'B' ELSE EQUIVALENC END"));
    struct Caso
    {
        const char *nombre, *orden, *desde, *hasta, *sucursal;
        bool sinMovimientos;
        QStringList titulos;
        // The range as the heading prints it. Where the articles that moved decide, an empty bound
        // becomes the first or last of them; with the still ones included it stays open, blank to
        // "zzzzzz".
        const char *rango;
    };
    const Caso casos[] = {
        {"moved only", "N", "", "", "", false, {"AB0001", "AB0002"}, "AB0001 - XX9999"},
        {"with the still", "N", "", "", "", true, {"AB0001", "AB0002", "AB0003"}, " - zzzzzz"},
        {"by description", "D", "", "", "", true, {"AB0003", "AB0001", "AB0002"}, " - zzzzzz"},
        {"by brand", "M", "", "", "", true, {"AB0001", "AB0003", "AB0002"}, " - zzzzzz"},
        {"by equivalence", "E", "", "", "", true, {"AB0003", "AB0002", "AB0001"}, " - zzzzzz"},
        {"typed bounds",
         "N",
         "AB0002",
         "AB0003",
         "",
         true,
         {"AB0002", "AB0003"},
         "AB0002 - AB0003"},
        {"typed lower", "N", "AB0002", "", "", false, {"AB0002"}, "AB0002 - XX9999"},
        {"typed upper", "N", "", "AB0001", "", false, {"AB0001"}, "AB0001 - AB0001"},
        {"other branch", "N", "", "", "0002", false, {"AB0001"}, "AB0001 - XX9999"},
    };
    // The unknown article can be the upper bound in the heading without having a title below,
    // because it moved but has no master row. The branch does not narrow the bounds either: its
    // case lists the bolts alone and still prints "AB0001 - XX9999".
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        PedidoMov p = pedido(1, QStringLiteral("2"));
        p.orden = QLatin1String(caso.orden);
        p.desdeArticulo = QLatin1String(caso.desde);
        p.hastaArticulo = QLatin1String(caso.hasta);
        p.sucursal = QLatin1String(caso.sucursal);
        p.sinMovimientos = caso.sinMovimientos;
        const QString t = texto(p);
        QStringList titulos;
        for (const QString &l : t.split(u'\n'))
            if (l.startsWith(QLatin1String("AB000")))
                titulos << l.left(6);
        EXPECT_EQ(titulos, caso.titulos) << t.toStdString();
        // One total for each article plus the general one, which also shows that an article
        // without movements gets its total.
        EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL ")), caso.titulos.size() + 1);
        // The range goes into the pattern escaped, so its characters are compared as they are.
        EXPECT_EQ(Cuento(t, QStringLiteral("^Desde-Hasta Articulo   : ") +
                                QRegularExpression::escape(QLatin1String(caso.rango)) +
                                QStringLiteral("$")),
                  1);
    }
    // The still article prints its title, an empty total and its stock, unchanged.
    PedidoMov p = pedido(1, QStringLiteral("2"));
    p.sinMovimientos = true;
    const QString t = texto(p);
    EXPECT_EQ(Cuento(t, QStringLiteral("^AB0003 - Arandelas\n\n-+\n TOTAL Arandelas *\n-+\n SALDO "
                                       "ANTERIOR y ACTUAL {26}4 {12}4\n")),
              1)
        << t.toStdString();
}

// An empty or blank bound is replaced by the first or last article with an item between the two
// dates; a typed one is returned as it is. In April only the bolts moved, on the 1st, so both ends
// are the same article, and a period without items gives empty bounds.
TEST_P(ListadosMovimientosPrueba, TheArticleBoundsFallBackToTheArticlesMovedInThePeriod)
{
    const QDate marzo(2026, 3, 1), fin(2026, 3, 31), abril(2026, 4, 1), mayo(2026, 5, 1);
    struct Caso
    {
        const char *cota;
        QDate desde, hasta;
        const char *primero, *ultimo;
    };
    const Caso casos[] = {
        {"", marzo, fin, "AB0001", "XX9999"},
        {"  ", marzo, fin, "AB0001", "XX9999"},
        {"AB0002", marzo, fin, "AB0002", "AB0002"},
        {"", abril, mayo, "AB0001", "AB0001"},
        {"", mayo, mayo, "", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.cota);
        EXPECT_EQ(ListadosMovimientos::DesdeArticulo(QLatin1String(c.cota), c.desde, c.hasta),
                  QLatin1String(c.primero));
        EXPECT_EQ(ListadosMovimientos::HastaArticulo(QLatin1String(c.cota), c.desde, c.hasta),
                  QLatin1String(c.ultimo));
    }
    // Only "z", as many as typed, stands for the last one.
    for (const char *z : {"z", "zzzzzz"})
        EXPECT_EQ(ListadosMovimientos::HastaArticulo(QLatin1String(z), marzo, fin),
                  QStringLiteral("XX9999"));
    EXPECT_EQ(ListadosMovimientos::HastaArticulo(QStringLiteral("zZ"), marzo, fin),
              QStringLiteral("zZ"));
}

// Compares what left with what it brought in: quantity, value at cost, amount sold for, and the
// difference between the two. The bolts: 3 sold and 1 returned leave 2 units, worth 28,50 - 9,50 =
// 19, sold for 60 - 20 - 10 = 30, a difference of 11.
TEST_P(ListadosMovimientosPrueba, TheCostOfExitsSetsWhatTheExitsSoldForAgainstTheirValue)
{
    // A code its definition leaves out of the cost of exits, and a sale below its value.
    filaTablas(QStringLiteral("SI121FX"),
               funcionTablas({{1, "Factura Exp."}, {16, "FC"}, {22, "S"}, {25, "N"}}));
    const QDate cinco(2026, 3, 5);
    item({cinco, "FX", "000100000011", "AB0001", "01", "S", 5, 50, 9.5});
    item({cinco, "FC", "000100000012", "AB0002", "01", "S", 1, 3, 5});
    PedidoMov p = pedido(1, QStringLiteral("5"));
    // The code is asked for on purpose, so its absence from this listing comes from its definition
    // and not from the selection.
    p.codigos << QStringLiteral("FX");
    // Purchases, transfers, the cancelled invoice and the left-out code are not there; the
    // returns of credit-type vouchers take their exits back.
    const std::optional<QByteArray> hecho = enTexto(p);
    ASSERT_TRUE(hecho) << "nothing kept";
    QFile esperado(RutasDePrueba::Fixture(QStringLiteral("listados_movimientos/costo_salida.txt")));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly)) << esperado.fileName().toStdString();
    EXPECT_EQ(hecho->toStdString(), esperado.readAll().toStdString());

    // At the second level the article totals and the general total, at the third the latter.
    for (const auto &[nivel, totales] : {std::pair{2, 3}, std::pair{3, 1}}) {
        p.nivel = nivel;
        const QString t = texto(p);
        EXPECT_EQ(Cuento(t, QStringLiteral("^AB000|^0[35]/03")), 0) << t.toStdString();
        EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL ")), totales) << nivel;
        EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL GENERAL {35}3 {25}24,00 {29}33,00 {13}9,00$")),
                  1);
    }
    p.nivel = 1;

    // The left-out code is still listed by article.
    p.tipo = QStringLiteral("2");
    EXPECT_EQ(Cuento(texto(p), QStringLiteral("^05/03/2026 FX Factura Exp. ")), 1);

    // Its cells: the six figures of a line, and the totals' four.
    p.tipo = QStringLiteral("5");
    const LibroDeCalculo::Celdas c = enLibro(p, QStringLiteral("salida.xlsx"));
    ASSERT_GE(c.size(), 5U);
    const QStringList titulos{"Cantidad",         "P.P.P.Hist.",       "Valorizacion",
                              "Precio de Salida", "Importe de Salida", "Diferencia"};
    // The return, in row 3: its quantity and amounts are negative, its two prices are not. The
    // difference is -20 - (-9.5) = -10.5.
    const double linea[] = {-1, 9.5, -9.5, 20, -20, -10.5};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(c[0].value(10 + i).toString(), titulos[i]);
        EXPECT_DOUBLE_EQ(c[3].value(10 + i).toDouble(), linea[i]) << i;
    }
    EXPECT_EQ(c[4].value(0).toString(), QStringLiteral("TOTAL AB0001 - Bulones"));
    // The total cells as pairs of column and value. The two price columns, 11 and 13, read as
    // zero, because unit prices are not added up.
    const std::pair<int, double> total[] = {{10, 2}, {11, 0},  {12, 19},
                                            {13, 0}, {14, 30}, {15, 11}};
    for (const auto &[celda, valor] : total)
        EXPECT_DOUBLE_EQ(c[4].value(celda).toDouble(), valor) << celda;
}

// Drives the window from refused requests to finished files. "x" is put in CodigoConsulta as a
// marker: a listing would change it, so finding it untouched shows that none was started.
TEST_P(ListadosMovimientosPrueba, TheWindowChecksThePeriodAndTheDepositsBeforeItLists)
{
    FRMListadosMovArticulos v;
    v.show();
    auto *desde = v.findChild<EditFecha *>(QStringLiteral("TXTDesdeFecha"));
    auto *hasta = v.findChild<EditFecha *>(QStringLiteral("TXTHastaFecha"));
    // The dates are turned round, the end before the beginning. The window must say so once and
    // put the cursor on the second date. Focus arrives with the event loop, so the test waits for
    // it.
    desde->setValor(QDate(2026, 3, 31));
    hasta->setValor(QDate(2026, 3, 1));
    CodigoConsulta = QStringLiteral("x");
    v.Aceptar();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("La Fecha Hasta es Menor a la Desde."));
    EXPECT_TRUE(QTest::qWaitFor([hasta] { return hasta->hasFocus(); }));
    EXPECT_EQ(CodigoConsulta, QStringLiteral("x"));
    desde->setValor(QDate(2026, 3, 1));
    hasta->setValor(QDate(2026, 3, 31));
    auto *depositos = v.findChild<ListaDeSeleccion *>(QStringLiteral("LSTDepositos"));
    // A right click deselects them all.
    QTest::mouseClick(depositos->viewport(), Qt::RightButton);
    for (int i = 0; i < depositos->ListCount(); ++i)
        EXPECT_FALSE(depositos->Selected(i));
    // Forgets the message about the dates, so the check that follows sees only what the second
    // attempt showed.
    dialogos.olvido();
    v.Aceptar();
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << "no message: the focus goes to the list";
    EXPECT_TRUE(QTest::qWaitFor([depositos] { return depositos->hasFocus(); }));
    EXPECT_EQ(CodigoConsulta, QStringLiteral("x"));

    // Position 1 is the second deposit. It saw only the transfer of 5 nuts, so the lists run from
    // here on have one movement.
    depositos->setSelected(1, true);
    auto *tipo = v.findChild<ComboMultiColumna *>(QStringLiteral("COMTipo"));
    auto *talles = v.findChild<QCheckBox *>(QStringLiteral("CHKLTalles"));
    // By size the window lists unvalued, the sizes' heading in place of the valued one.
    tipo->setValor(QStringLiteral("2"));
    talles->setChecked(true);
    const QString porTalle = m_dir.filePath(QStringLiteral("talles"));
    // Gives the answer for the output before the listing asks for it. It has to be repeated before
    // every Aceptar() that is expected to print, each time with a file name of its own; the
    // listing adds the extension.
    ListadoDePrueba::RespondoSalida(porTalle);
    dialogos.olvido();
    v.Aceptar();
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    QFile tallesHecho(porTalle + QStringLiteral(".txt"));
    ASSERT_TRUE(tallesHecho.open(QIODevice::ReadOnly));
    const QString tt = QString::fromLatin1(tallesHecho.readAll()).remove(QLatin1Char('\r'));
    EXPECT_EQ(Cuento(tt, QStringLiteral("^  Fecha    CM Descripcion    Numero DP E/S {69}Total$")),
              1)
        << tt.toStdString();
    EXPECT_EQ(Cuento(tt, QStringLiteral("^ SALDO ACTUAL")), 1);
    // The sizes are released before the type is changed, as they stay ticked from one type to the
    // next and the listing by date would also come out by size.
    talles->setChecked(false);
    tipo->setValor(QStringLiteral("1"));
    const QString archivo = m_dir.filePath(QStringLiteral("ventana"));
    ListadoDePrueba::RespondoSalida(archivo);
    v.Aceptar();
    QFile hecho(archivo + QStringLiteral(".txt"));
    ASSERT_TRUE(hecho.open(QIODevice::ReadOnly));
    const QString t = QString::fromLatin1(hecho.readAll()).remove(QLatin1Char('\r'));
    EXPECT_EQ(movimientos(t), (QStringList{"TR 000007"}));
    EXPECT_EQ(Cuento(t, QStringLiteral("^Depositos: 02$")), 1);

    // By article with the running stock, as the boxes stand.
    talles->setChecked(false);
    tipo->setValor(QStringLiteral("2"));
    v.findChild<QCheckBox *>(QStringLiteral("CHKStock"))->setChecked(true);
    const QString porArticulo = m_dir.filePath(QStringLiteral("articulo"));
    ListadoDePrueba::RespondoSalida(porArticulo);
    dialogos.olvido();
    v.Aceptar();
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    QFile articulo(porArticulo + QStringLiteral(".txt"));
    ASSERT_TRUE(articulo.open(QIODevice::ReadOnly));
    const QString a = QString::fromLatin1(articulo.readAll()).remove(QLatin1Char('\r'));
    // The deposit holds 5 nuts and all came in with the transfer, so the stock before was zero and
    // prints blank. Entries and final stock are both 5.
    EXPECT_EQ(Cuento(a, QStringLiteral("^ TOTAL Tuercas {62}5 {31}5$")), 1) << a.toStdString();
}

// Prints by code to a PDF and reads its text back. The patterns accept any number of blanks
// between figures, because the distances in the extracted text are not those of the text file.
TEST_P(ListadosMovimientosPrueba, ThePdfKeepsEveryColumnOfTheLinesAndTheTotals)
{
    const QString carpeta =
        definoPdfAutomatico(QStringLiteral("Listados PDF"), {{62, QStringLiteral("L")}});
    bool impreso = false;
    const QString t = ListadoEnPdf(
        carpeta,
        [](RegistroListado &r) {
            return ListadosMovimientos::Imprimo(r, pedido(1, QStringLiteral("4")),
                                                [] { return false; });
        },
        impreso);
    ASSERT_TRUE(impreso);
    // By code: the purchase's line to its last price, its code's total and the general one.
    EXPECT_EQ(Cuento(t, QStringLiteral("^AB0001 +Bulones +CO 000001 01 +10 +100,00 +9,00 +10,00$")),
              1)
        << t.toStdString();
    // The two purchases of the month: 10 + 7 = 17 units and 100 + 70 = 170,00.
    EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL CODIGO CO Compra +17 +170,00$")), 1);
    EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL GENERAL")), 1);
    // Every page titled.
    EXPECT_EQ(Cuento(t, QStringLiteral("Listado de Movimientos Por C.digo$")),
              Cuento(t, QStringLiteral("Hoja Nro: +\\d+$")));
    EXPECT_GE(Cuento(t, QStringLiteral("Hoja Nro: +\\d+$")), 1);
}

// The sizes of two curves: the bolts in S, M, L and XL, the nuts in 36, 38 and 40.
class ListadosMovimientosTallesPrueba : public ListadosMovimientosPrueba
{
protected:
    // Adds sizes to the month the base class built, so the same vouchers serve both. The check is
    // repeated here because the return in the base SetUp ends only that method.
    void SetUp() override
    {
        ListadosMovimientosPrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The labels of a curve are one text cut every four characters, so "  36  38  40" is three
        // sizes. A label not padded to four would shift all those after it.
        filaTablas(QStringLiteral("SI191CH   1"), funcionTablas({{1, "   S   M   L  XL"}}));
        filaTablas(QStringLiteral("SI191NU   1"), funcionTablas({{1, "  36  38  40"}}));
        ejecuto(QStringLiteral("UPDATE ARTICULO SET CODTALLE='CH' WHERE NUMERO='AB0001'"));
        ejecuto(QStringLiteral("UPDATE ARTICULO SET CODTALLE='NU' WHERE NUMERO='AB0002'"));
        // The quantities by size in their order, starting at the first; they add up to the units
        // of the item, as 4 + 6 = 10. The price-difference note and the purchase of April get
        // none, so the bolts' stock by size comes to 25 and not to the 77 units of its row.
        const std::pair<const char *, std::initializer_list<double>> talles[] = {
            {"000100000001", {4, 6}},    {"000100000002", {0, 3}}, {"000100000003", {2}},
            {"000200000008", {0, 0, 7}}, {"000100000004", {0, 4}}, {"000100000005", {1}},
            {"000100000007", {2, 3}},    {"000100000009", {1}}};
        for (const auto &[numero, cantidades] : talles)
            pongoTalles(QStringLiteral("UPDATE ITITEMS SET CANTALLE%1=? WHERE NROCOMP=?"),
                        cantidades, {QLatin1String(numero)});
        // The stock by size today: what stood before the period (bolts 3 S, 2 M and 5 XL; nuts
        // 2 of 36 and 4 of 38 in the first deposit, none in the second) plus every later item
        // by its stock sign. Bolts: +4 S +6 M bought, -3 M sold, +7 L of the other branch, +1 S
        // returned; nuts: -2 of 36 of the cancelled invoice, +2 of 36 and +3 of 38 moved in.
        const struct
        {
            const char *articulo, *deposito;
            std::initializer_list<double> cantidades;
        } stock[] = {
            {"AB0001", "01", {8, 5, 7, 5}}, {"AB0002", "01", {0, 4}}, {"AB0002", "02", {2, 3}}};
        // One row is found by article and deposit, and only the sizes listed are written; the
        // others keep what the row had. The nuts' second deposit is set to exactly what the
        // transfer brought, 2 and 3.
        for (const auto &[articulo, deposito, cantidades] : stock)
            pongoTalles(
                QStringLiteral("UPDATE STOCK SET TALLE%1=? WHERE ARTICULO=? AND DEPOSITO=?"),
                cantidades, {QLatin1String(articulo), QLatin1String(deposito)});
    }
    // The sizes from the first on, set by `sentencia` (its size numbered by %1) on its rows.
    void pongoTalles(const QString &sentencia, std::initializer_list<double> cantidades,
                     const QVariantList &fila)
    {
        // Sizes are numbered from zero with two digits, so the first is CANTALLE00 or TALLE00 and
        // the fourth ends in 03.
        int t = 0;
        // Each size is an update of its own. Its quantity goes in first, because the SET comes
        // before the WHERE in the sentence, and the values that find the row follow.
        for (const double q : cantidades)
            ASSERT_TRUE(Gestion().Execute(sentencia.arg(t++, 2, 10, QLatin1Char('0')),
                                          QVariantList{q} + fila));
    }
    // The month by size, unvalued, which is the state the window itself forces when the sizes are
    // ticked. The tests keep to requests a user could make.
    static PedidoMov talles(const QString &tipo)
    {
        PedidoMov p = pedido(1, tipo);
        p.valorizacion = QStringLiteral("0");
        p.talles = true;
        return p;
    }
};

// By article, by deposit and the cost of exits the stock before the period is the sizes set
// above; the unknown article has no stock row, so before the period it had its later entry less.
// The cost of exits prices each exit at its voucher's own price against no valuation.
TEST_P(ListadosMovimientosTallesPrueba, EachTypeBySizePrintsByteForByte)
{
    // Type, order and the file to compare with. The listing by deposit appears twice, once with
    // the article as the outer group and once with the deposit.
    const struct
    {
        const char *tipo, *orden, *archivo;
    } casos[] = {{"1", "A", "por_fecha_talles.txt"},
                 {"4", "A", "por_codigo_talles.txt"},
                 {"2", "A", "por_articulo_talles.txt"},
                 {"3", "A", "por_deposito_talles.txt"},
                 {"3", "D", "por_deposito_articulo_talles.txt"},
                 {"5", "A", "costo_salida_talles.txt"}};
    for (const auto &[tipo, orden, archivo] : casos) {
        SCOPED_TRACE(archivo);
        PedidoMov p = talles(QLatin1String(tipo));
        p.orden = QLatin1String(orden);
        const std::optional<QByteArray> hecho = enTexto(p);
        ASSERT_TRUE(hecho) << "nothing kept";
        QFile esperado(RutasDePrueba::Fixture(QStringLiteral("listados_movimientos/") +
                                              QLatin1String(archivo)));
        ASSERT_TRUE(esperado.open(QIODevice::ReadOnly)) << esperado.fileName().toStdString();
        EXPECT_EQ(hecho->toStdString(), esperado.readAll().toStdString());
    }
}

// Puts 12345 in the fourth size of the purchase, which has four columns for it. The size is
// starred and leaves the others in place, and the total of the line, 4 + 6 + 12345 = 12.355, still
// counts it in full.
TEST_P(ListadosMovimientosTallesPrueba, ASizeWiderThanItsColumnIsStarredAndTheCellsCarryTheSizes)
{
    ejecuto(QStringLiteral("UPDATE ITITEMS SET CANTALLE03=12345 WHERE NROCOMP='000100000001'"));
    const QString t = texto(talles(QStringLiteral("1")));
    const QString l =
        linea(t, QStringLiteral("AB0001    Bulones                        CO 000001"));
    ASSERT_FALSE(l.isEmpty()) << t.toStdString();
    // In the listing by date the sizes begin at column 65, four columns each, and the fifteen of
    // them end where the total starts, at 125.
    EXPECT_EQ(l.mid(65, 16), QStringLiteral("   4   6    ****"));
    // The sum fits its 6 columns with its thousands mark.
    EXPECT_EQ(l.mid(125, 6), QStringLiteral("12.355"));

    // The cells: the titles with the first curve, the second curve's row, each size of an exit
    // negated, the totals' sizes when asked.
    const LibroDeCalculo::Celdas c = enLibro(talles(QStringLiteral("1")), QStringLiteral("t.xlsx"));
    // Two rows of titles, one per curve, come before the first movement at row 2. Sizes fill cells
    // 12 to 26 and the total is in 27, so the fourth size is in 15. The total of the 3rd comes
    // after its three movements, in row 5.
    ASSERT_GE(c.size(), 6U);
    EXPECT_EQ(c[0].value(10).toString(), QStringLiteral("E/S"));
    EXPECT_EQ(c[0].value(11).toString(), QStringLiteral("[ 1]"));
    EXPECT_EQ(c[0].value(12).toString(), QStringLiteral("S"));
    EXPECT_EQ(c[0].value(15).toString(), QStringLiteral("XL"));
    EXPECT_EQ(c[0].value(27).toString(), QStringLiteral("Total"));
    EXPECT_EQ(c[1].value(11).toString(), QStringLiteral("[ 2]"));
    EXPECT_EQ(c[1].value(12).toString(), QStringLiteral("36"));
    EXPECT_EQ(c[2].value(10).toString(), QStringLiteral("E"));
    EXPECT_DOUBLE_EQ(c[2].value(15).toDouble(), 12345);
    EXPECT_DOUBLE_EQ(c[2].value(27).toDouble(), 12355);
    EXPECT_EQ(c[3].value(10).toString(), QStringLiteral("S"));
    EXPECT_DOUBLE_EQ(c[3].value(13).toDouble(), -3);
    EXPECT_EQ(c[5].value(0).toString(), QStringLiteral("TOTAL FECHA 03/03/2026"));
    EXPECT_EQ(c[5].value(10).toString(), QStringLiteral("E"));
    EXPECT_DOUBLE_EQ(c[5].value(27).toDouble(), 12355);
}

// By size the article titles, with their curve's labels, head the totals at every level; the
// movement lines only at the first.
TEST_P(ListadosMovimientosTallesPrueba, BySizeTheTitlesHeadTheTotalsAtEveryLevel)
{
    const struct
    {
        const char *tipo;
        // By article there are 8 movements and not 9, since the unknown article is not in the
        // master. By deposit it is listed, and a title stands for each article in each deposit,
        // which makes 4 with the nuts in both. Stock lines come in pairs, before and after.
        int nivel, titulos, movimientos, totales, saldos;
    } casos[] = {{"1", 2, 0, 0, 5, 0}, {"2", 1, 2, 8, 5, 4},  {"2", 2, 2, 0, 5, 4},
                 {"2", 3, 2, 0, 2, 0}, {"3", 2, 4, 0, 10, 8}, {"3", 3, 4, 0, 6, 0},
                 {"5", 2, 2, 0, 3, 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.nivel));
        PedidoMov p = talles(QLatin1String(c.tipo));
        p.nivel = c.nivel;
        const QString t = texto(p);
        EXPECT_EQ(Cuento(t, QStringLiteral("^(AB|XX)\\d{4} - ")), c.titulos) << t.toStdString();
        EXPECT_EQ(Cuento(t, QStringLiteral("^AB0001 - Bulones {36}S   M   L  XL$")),
                  c.titulos > 0 ? 1 : 0);
        // Takes both shapes of a movement line: the date first, as by article, by deposit and in
        // the cost of exits, or the article followed by blanks, as by date.
        EXPECT_EQ(Cuento(t, QStringLiteral("^(\\d\\d/\\d\\d/\\d{4} |(AB|XX)\\d{4}    )")),
                  c.movimientos);
        EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL ")), c.totales);
        EXPECT_EQ(Cuento(t, QStringLiteral("^ SALDO ")), c.saldos);
    }
}

// Beyond 50 curves the run says so once and lists with the first 50: the nuts' curve, the
// 51st in key order, is none of them.
TEST_P(ListadosMovimientosTallesPrueba, MoreThanFiftyCurvesAreToldAndTheFirstFiftyListed)
{
    // With the two curves of SetUp these make 51. The codes M01 to M49 fall between CH and NU, so
    // the nuts' curve is the one beyond the limit. The blanks keep all the keys at the same
    // length.
    for (int c = 1; c <= 49; ++c)
        filaTablas(QStringLiteral("SI191M%1  1").arg(c, 2, 10, QLatin1Char('0')),
                   funcionTablas({{1, "  T1"}}));
    dialogos.olvido();
    // One run must tell the user once, however many lines the missing curve has, and still give a
    // listing.
    const QString t = texto(talles(QStringLiteral("1")));
    ASSERT_EQ(dialogos.mostrados().size(), 1) << t.toStdString();
    const Dialogos::Mensaje &m = dialogos.mostrados().first();
    EXPECT_EQ(m.texto,
              QStringLiteral("La cantidad de códigos de talles excede el límite de 50 elementos."));
    EXPECT_EQ(m.titulo, QStringLiteral("Códigos de talles"));
    EXPECT_EQ(m.icono, Dialogos::Icono::Informacion);
    // Each page's heading has a line per curve loaded, the column names on the fiftieth.
    const int hojas = Cuento(t, QStringLiteral("Hoja Nro: +\\d+$"));
    EXPECT_GE(hojas, 1);
    EXPECT_EQ(Cuento(t, QStringLiteral("^ {58}\\[(\\d| )\\d\\]")), 49 * hojas);
    EXPECT_EQ(Cuento(t, QStringLiteral("^Articulo  Descripcion .*\\[50\\]     T1 {57}Total$")),
              hojas);
    EXPECT_EQ(Cuento(t, QStringLiteral("\\[51\\]")), 0);
    // All five bolt movements point to curve 1. The nuts' movements have blanks where the curve
    // number goes, yet their quantities are still printed, as in the transfer of 2 and 3.
    EXPECT_EQ(Cuento(t, QStringLiteral("^AB0001 .*\\[ 1\\]")), 5);
    EXPECT_EQ(Cuento(t, QStringLiteral("^AB0002 .*\\[  \\]      2   3")), 1);
    // By article the nuts' title has no labels.
    const QString a = texto(talles(QStringLiteral("2")));
    EXPECT_EQ(linea(a, QStringLiteral("AB0002 - Tuercas")), QStringLiteral("AB0002 - Tuercas"));

    // Without sizes no curve is read and nothing is said.
    dialogos.olvido();
    // The same 51 curves are in the tables here, so the silence comes from the request alone.
    PedidoMov p = talles(QStringLiteral("1"));
    p.talles = false;
    EXPECT_FALSE(texto(p).isEmpty());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

// Size by size, what a line of quantities from column 49 holds.
QList<int> tallesDe(const QString &l)
{
    QList<int> t;
    // Fifteen sizes of four columns, up to the total at 109. A blank or starred size reads as 0,
    // and so does one beyond the end of a short line. This is the layout of the listings with
    // article titles; by date the sizes start further right.
    for (int i = 0; i < 15; ++i)
        t << l.mid(49 + 4 * i, 4).trimmed().toInt();
    return t;
}

// Reads one listing of each of the three types. The bolts' entries are 4 + 1 of S, 6 of M and 7 of
// L, and their only exit is 3 of M.
TEST_P(ListadosMovimientosTallesPrueba, ByArticleByDepositAndTheCostOfExitsTheSizesGoUnderTheTitles)
{
    // By article: the title with its curve's labels, each movement's sizes, the entries' and
    // exits' totals and the stock before and after, size by size.
    const QString t = texto(talles(QStringLiteral("2")));
    EXPECT_EQ(linea(t, QStringLiteral("AB0001 - Bulones")),
              QStringLiteral("AB0001 - Bulones").leftJustified(49) +
                  QStringLiteral("   S   M   L  XL"))
        << t.toStdString();
    EXPECT_EQ(linea(t, QStringLiteral("AB0002 - Tuercas")).mid(49), QStringLiteral("  36  38  40"));
    const QString compra = linea(t, QStringLiteral("03/03/2026 CO Compra         000001 01"));
    EXPECT_EQ(compra.mid(38, 11), QStringLiteral("  E        "));
    EXPECT_EQ(tallesDe(compra).mid(0, 3), (QList<int>{4, 6, 0}));
    EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL Bulones {34}E   5   6   7 {48}    18$")), 1);
    EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL Bulones {34}S       3 {52}     3$")), 1);
    // The nuts' exits were annulled or left before: only their entry.
    EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL Tuercas {34}S")), 0);
    // Both lines are the bolts', the first article listed. The stock after less the stock before
    // has to be entries less exits, size by size: 5, 6 - 3 = 3 and 7.
    const QList<int> antes = tallesDe(linea(t, QStringLiteral(" SALDO ANTERIOR")));
    const QList<int> despues = tallesDe(linea(t, QStringLiteral(" SALDO ACTUAL")));
    const QList<int> movido{5, 3, 7};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(despues[i] - antes[i], movido[i]) << i;

    // By deposit: each article's deposit total is named by its deposit.
    const QString d = texto(talles(QStringLiteral("3")));
    // The nuts have a total in the second deposit only, named by the deposit because the title
    // above already names the article.
    EXPECT_EQ(Cuento(d, QStringLiteral("^ TOTAL 02 Norte {33}E   2   3")), 1) << d.toStdString();
    EXPECT_EQ(Cuento(d, QStringLiteral("^ SALDO ANTERIOR")), 4);

    // The cost of exits: an article's sizes are what went out less what came back.
    const QString c = texto(talles(QStringLiteral("5")));
    const QString total = linea(c, QStringLiteral(" TOTAL Bulones"));
    ASSERT_FALSE(total.isEmpty()) << c.toStdString();
    // One of S came back and three of M went out, so S is negative and the total is 2. This sign
    // is the reverse of the stock's: what leaves is positive here.
    EXPECT_EQ(tallesDe(total).mid(0, 3), (QList<int>{-1, 3, 0}));
    EXPECT_EQ(total.mid(109, 6), QStringLiteral("     2"));
    EXPECT_EQ(Cuento(c, QStringLiteral("^  Fecha    CM Descripcion   Numero DP E/S {69}Total      "
                                       "Diferencia$")),
              1);
}

// By article and in the cost of exits the cells of the title (its curve's labels), the
// movements (each size negated for an exit), the totals and the stock lines, the totals only when
// asked.
TEST_P(ListadosMovimientosTallesPrueba, ByArticleAndTheCostOfExitsTheCellsCarryTheSizes)
{
    // One expected row: its first cell, the letter in cell 10, the first four sizes from cell 12
    // and the total in cell 27. `diferencia` is set only for the cost of exits, the one listing
    // with a cell 28.
    struct Fila
    {
        const char *primera, *letra;
        std::array<double, 4> talles;
        double total;
        std::optional<double> diferencia = std::nullopt;
    };
    // An exit's sizes are negative on its own row but positive in the exits' total. The cancelled
    // and delivered rows of the nuts are present, yet no total counts them, which is why the nuts
    // have no row of exits.
    const std::vector<Fila> porArticulo{{"AB0001", "E", {4, 6, 0, 0}, 10},
                                        {"AB0001", "S", {0, -3, 0, 0}, -3},
                                        {"AB0001", "E", {0, 0, 7, 0}, 7},
                                        {"AB0001", "E", {0, 0, 0, 0}, 0},
                                        {"AB0001", "E", {1, 0, 0, 0}, 1},
                                        {"TOTAL AB0001 - Bulones", "E", {5, 6, 7, 0}, 18},
                                        {"TOTAL AB0001 - Bulones", "S", {0, 3, 0, 0}, 3},
                                        {"SALDO ANTERIOR", "", {3, 2, 0, 5}, 10},
                                        {"SALDO ACTUAL", "", {8, 5, 7, 5}, 25},
                                        {"AB0002", "S", {-2, 0, 0, 0}, -2},
                                        {"AB0002", "S", {0, -4, 0, 0}, -4},
                                        {"AB0002", "E", {2, 3, 0, 0}, 5},
                                        {"TOTAL AB0002 - Tuercas", "E", {2, 3, 0, 0}, 5},
                                        {"SALDO ANTERIOR", "", {2, 4, 0, 0}, 6},
                                        {"SALDO ACTUAL", "", {4, 7, 0, 0}, 11},
                                        {"TOTAL GENERAL", "E", {7, 9, 7, 0}, 23},
                                        {"TOTAL GENERAL", "S", {0, 3, 0, 0}, 3}};
    // Unvalued, the difference is the whole amount of the exit: 60 for the sale, -10 for the note
    // and -20 for the return, 30 in all. Here the totals count what left as positive, so the row
    // with -3 adds 3. The nuts' line adds nothing, its goods having left before.
    const std::vector<Fila> costoSalida{{"AB0001", "S", {0, -3, 0, 0}, -3, 60},
                                        {"AB0001", "E", {0, 0, 0, 0}, 0, -10},
                                        {"AB0001", "E", {1, 0, 0, 0}, 1, -20},
                                        {"TOTAL AB0001 - Bulones", "", {-1, 3, 0, 0}, 2, 30},
                                        {"AB0002", "S", {0, -4, 0, 0}, -4, 0},
                                        {"TOTAL AB0002 - Tuercas", "", {0, 0, 0, 0}, 0, 0},
                                        {"TOTAL GENERAL", "", {-1, 3, 0, 0}, 2, 30}};
    for (const auto &[tipo, filas] : {std::pair{"2", &porArticulo}, std::pair{"5", &costoSalida}}) {
        SCOPED_TRACE(tipo);
        for (const bool totales : {true, false}) {
            const LibroDeCalculo::Celdas c =
                enLibro(talles(QLatin1String(tipo)), QStringLiteral("t.xlsx"), totales);
            // The titles, then each article's labels before its lines.
            ASSERT_FALSE(c.empty());
            EXPECT_EQ(c[0].value(10).toString(), QStringLiteral("E/S"));
            EXPECT_EQ(c[0].value(27).toString(), QStringLiteral("Total"));
            EXPECT_EQ(c[0].value(28).toString(),
                      *tipo == '5' ? QStringLiteral("Diferencia") : QString());
            // Leaves out the rows of totals and stock when the run did not ask for them, known by
            // the word they start with. The movements keep their order.
            std::vector<Fila> esperadas;
            for (const Fila &f : *filas) {
                const QLatin1String primera(f.primera);
                const bool total = primera.startsWith(QLatin1String("TOTAL")) ||
                                   primera.startsWith(QLatin1String("SALDO"));
                if (totales || !total)
                    esperadas.push_back(f);
            }
            std::vector<const QList<QVariant> *> lineas;
            QStringList rotulos;
            // Rows with an empty first cell are the labels of a curve, kept apart so that the
            // others match the expected rows one to one. The pointers refer to rows of `c`, which
            // does not change while they are in use.
            for (std::size_t r = 1; r < c.size(); ++r) {
                if (c[r].value(0).toString().isEmpty())
                    rotulos << c[r].value(12).toString() + u'-' + c[r].value(13).toString();
                else
                    lineas.push_back(&c[r]);
            }
            EXPECT_EQ(rotulos, (QStringList{"S-M", "36-38"}));
            // A different number of rows must end the test here, because the loop below reaches
            // into both lists with the same index.
            ASSERT_EQ(lineas.size(), esperadas.size()) << totales;
            for (std::size_t r = 0; r < esperadas.size(); ++r) {
                SCOPED_TRACE(r);
                const QList<QVariant> &fila = *lineas[r];
                const Fila &f = esperadas[r];
                EXPECT_EQ(fila.value(0).toString(), QLatin1String(f.primera));
                EXPECT_EQ(fila.value(10).toString(), QLatin1String(f.letra));
                for (int t = 0; t < 4; ++t)
                    EXPECT_DOUBLE_EQ(fila.value(12 + t).toDouble(), f.talles[std::size_t(t)]) << t;
                EXPECT_DOUBLE_EQ(fila.value(27).toDouble(), f.total);
                if (f.diferencia)
                    EXPECT_DOUBLE_EQ(fila.value(28).toDouble(), *f.diferencia);
            }
        }
    }
}

// Each fixture needs a line of its own: the tests of a TEST_P suite run only once the suite is
// instantiated, and the derived fixture takes over the helpers of its base but not its tests or
// its engines.
TMOX_MOTORES_DE_PRUEBA(ListadosMovimientosPrueba);
TMOX_MOTORES_DE_PRUEBA(ListadosMovimientosTallesPrueba);

} // namespace
