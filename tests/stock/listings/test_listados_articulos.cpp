// The article listings on each engine, on a company of a three-level code structure: the master
// line and heading laid out by hand from their column tables, the stock below minimum of the
// worked example, the articles not sold against their last sale, the auxiliary fields' widths and
// dates, the valued stock by base (the update factor, the converted rate, the historical search),
// the condition, the deposit breakdown, the stock up to a date in one column and by deposit
// column, the workbook's cells, and the levels of information against the subtotals and totals
// they print; then the window's tabs, enabling, look-ups and checks.

#include "ComboMultiColumna.h"
#include "ConsultaFalsa.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "FRMListadosArticulos.h"
#include "FRMSalida.h"
#include "FilasDeArticulo.h"
#include "FocoDePrueba.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "ListadoDePrueba.h"
#include "ListadosArticulos.h"
#include "ListasPrecios.h"
#include "MarcasDePrueba.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RegistroListado.h"
#include "TablasFilas.h"
#include "VentanasDePrueba.h"
#include "VentanasInterfaz.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using PedidoArticulos = ListadosArticulos::Pedido;
using PestaniaArticulos = ListadosArticulos::Pestania;

// Prints the article listings from rows each test writes itself and compares whole lines, worked
// amounts or workbook cells. articulo(), stock() and tablas() write the data, pedido() gives a
// request for one tab, listo() runs the listing and returns its lines, and detalle() drops the
// heading. The layout depends on the global DatosGenerales, which SetUp replaces and TearDown
// restores. The price and window suites further down inherit all of this and add their own data.
class ListadosDeArticulos : public FilasDeArticulo
{
protected:
    void SetUp() override
    {
        FilasDeArticulo::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Saved only once the base is ready, so m_datos stays empty after a skip and TearDown
        // knows there is nothing to put back.
        m_datos.emplace(DatosGenerales);
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria del Sur");
        // Three levels of 2, 2 and 3 digits: codes of 7, a code column of 8.
        DatosGenerales.EstructuraArticulos =
            QStringLiteral("3223     Rubro     Subrubro  Articulo  ");
        // Local amounts print with two decimals and foreign prices with three, which is why a cost
        // of 2 is expected as "2,00" in one base and "2,000" in another.
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalPreciosME = 3;
        DatosGenerales.DecimalImporte = 2;
        CodigoConsulta.clear();
    }
    void TearDown() override
    {
        // The company data is global and tests change it, NMOD for instance, so it is put back
        // before the next test starts.
        if (m_datos)
            DatosGenerales = *m_datos;
        FilasDeArticulo::TearDown();
    }

    void articulo(const char *numero, const char *descripcion, const QVariantMap &extra = {})
    {
        // The description is written in every case, over one given in the extra values. INVENTARIO
        // becomes "S" only when the test does not choose it, so articles are kept in stock unless
        // a test says otherwise.
        QVariantMap valores = extra;
        valores.insert(QStringLiteral("DESCRIP"), QString::fromUtf8(descripcion));
        if (!valores.contains(QStringLiteral("INVENTARIO")))
            valores.insert(QStringLiteral("INVENTARIO"), QStringLiteral("S"));
        fila(QStringLiteral("ARTICULO"), QStringLiteral("NUMERO"), QLatin1String(numero), valores);
    }
    void stock(const char *numero, const char *deposito, double unidades)
    {
        // The lot columns are empty and the packages 0, so a stock row is told apart by its
        // article and deposit alone.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,BULTOS,UNIDADES) "
                           "VALUES (?,?,'','',0,?)"),
            {QLatin1String(numero), QLatin1String(deposito), unidades}));
    }
    void tablas(const QString &clave, const QString &funcion)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"), {clave, funcion}));
    }

    using Imprimo = bool (*)(RegistroListado &, const PedidoArticulos &,
                             const std::function<bool()> &);
    // The listing's lines (the empty ones dropped unless `conVacias`, the blanks a line ends
    // in always); none when it left no output.
    std::optional<QStringList> listo(const PedidoArticulos &p,
                                     Imprimo imprimo = &ListadosArticulos::ImprimoListadoStock,
                                     bool conVacias = false)
    {
        // Filled in by the run. It must agree with the presence of the text: an output reported as
        // printed has to exist, and a run that listed nothing must not report one.
        bool impreso = false;
        const std::optional<QByteArray> texto = ListadoDePrueba::EnTexto(
            m_dir.filePath(QStringLiteral("articulos.txt")),
            [&p, imprimo](RegistroListado &r) { return imprimo(r, p, [] { return false; }); },
            impreso);
        EXPECT_EQ(impreso, texto.has_value());
        if (!texto)
            return std::nullopt;
        // The file is Latin-1 with CR LF line ends; decoding it that way keeps accented names such
        // as "Bulonería" comparable.
        QStringList lineas = QString::fromLatin1(*texto).split(QStringLiteral("\r\n"));
        if (!conVacias) {
            // Most tests compare only lines with text. Dropping the empty ones also removes the
            // blank filling of the page.
            lineas.removeAll(QString());
            return lineas;
        }
        // With the empty lines kept, the layout itself is under test, so only the blanks at the
        // end of each line are removed.
        for (QString &l : lineas)
            while (l.endsWith(u' '))
                l.chop(1);
        // The file ends in a line end, and a page in the empty lines that fill it.
        while (!lineas.isEmpty() && lineas.back().isEmpty())
            lineas.removeLast();
        return lineas;
    }
    static PedidoArticulos pedido(PestaniaArticulos pestania)
    {
        PedidoArticulos p;
        // The closing date and deposits 01 and 02 are shared by the tests. Several of them also
        // write to deposit 03, or after 31/12/2024, to see what is left out.
        p.pestania = pestania;
        p.hastaFecha = QDate(2024, 12, 31);
        p.depositos = {QStringLiteral("01"), QStringLiteral("02")};
        return p;
    }
    // The lines after the heading's last dash line.
    static QStringList detalle(const QStringList &lineas)
    {
        // The heading holds two full dash lines, above and below the column titles, and the detail
        // begins after the second. The match is on exactly 131 dashes, so this suits only the
        // listings of that width.
        const QString raya(131, u'-');
        const qsizetype titulos = lineas.indexOf(raya, lineas.indexOf(raya) + 1);
        return lineas.mid(titulos + 1);
    }

    // A directory for each test, deleted with the fixture, so the fixed file names used inside it
    // cannot meet those of another test.
    QTemporaryDir m_dir;
    // The word struct is needed: a variable has the same name as the type and hides it.
    std::optional<struct DatosGenerales> m_datos;
};

TEST_P(ListadosDeArticulos, ElMaestroConSuEncabezadoYSuLineaDispuestosPorColumnas)
{
    articulo("0101001", "Bulones",
             {{QStringLiteral("EQUIVALENC"), QStringLiteral("B-12")},
              {QStringLiteral("PRESCOMPRA"), QStringLiteral("01")},
              {QStringLiteral("PRESVENTA"), QStringLiteral("02")},
              {QStringLiteral("IMPUESTOS"), QStringLiteral("21")},
              {QStringLiteral("GRCOMISION"), QStringLiteral("G1")},
              {QStringLiteral("MARCA"), QStringLiteral("001")},
              {QStringLiteral("ORIGEN"), QStringLiteral("AR")},
              {QStringLiteral("TIPO"), QStringLiteral("N")},
              {QStringLiteral("IMPCOMPRA"), QStringLiteral("1101")},
              {QStringLiteral("IMPVENTA"), QStringLiteral("4101")},
              {QStringLiteral("IMPCOSTVTA"), QStringLiteral("5101")}});
    const std::optional<QStringList> lineas = listo(pedido(PestaniaArticulos::Maestro));
    ASSERT_TRUE(lineas);
    const QString raya(131, u'-');
    const QStringList esperadas{
        QStringLiteral("Ferreteria del Sur"),
        QStringLiteral("Fecha : 17/12/2026") + QString(98, u' ') + QStringLiteral("Hoja Nro:    1"),
        // "Listado Maestro " centred in 132.
        QString(58, u' ') + QStringLiteral("Listado Maestro"),
        raya,
        QStringLiteral("Articulo") + QString(0, u' ') + QStringLiteral("Equivale. ") +
            QStringLiteral("Descripcion") + QString(44, u' ') +
            QStringLiteral("PC PV CI GC Marca Or I TA Imp.Cpra.  Imp.Vta.  Imp.CMV"),
        raya,
        // Number in 8, equivalence in 9, a blank, the description, to 72; then the codes.
        QStringLiteral("0101001 B-12      Bulones") + QString(47, u' ') +
            QStringLiteral(" 01 02 21 G1   001  AR S N  1101       4101       5101"),
    };
    EXPECT_EQ(*lineas, esperadas);

    // SULD prints the article's additional description under it, a line for each text that
    // holds anything.
    for (const auto &[item, texto] :
         {std::pair{1, "Acero templado"}, std::pair{2, "   "}, std::pair{3, "Zincado"}})
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO DESCRIP (ARTICULO,ITEM,DESCRIPCION) VALUES (?,?,?)"),
            {QStringLiteral("0101001"), item, QLatin1String(texto)}));
    // Changed after the first run so that both layouts come from the same article. TearDown
    // restores the value.
    DatosGenerales.NMOD = QStringLiteral("SULD");
    const std::optional<QStringList> suld = listo(pedido(PestaniaArticulos::Maestro));
    ASSERT_TRUE(suld);
    // The article's own line is expected unchanged, followed by texts 1 and 3; text 2 holds only
    // blanks and takes no line.
    EXPECT_EQ(detalle(*suld), (QStringList{esperadas.back(), QStringLiteral("   Acero templado"),
                                           QStringLiteral("   Zincado")}));
}

// The first page names the ranges the listing was narrowed to, the upper bound padded with "z";
// a range left open, both bounds blank, is not named.
TEST_P(ListadosDeArticulos, ElEncabezadoNombraLosRangosAcotados)
{
    // Every range below contains this article. A run that lists nothing leaves no output, so
    // without it there would be no heading to read.
    articulo("0101001", "Bulones");
    struct Caso
    {
        const char *caso;
        const char *desdeArticulo, *hastaArticulo, *desdeDescripcion, *hastaDescripcion;
        QStringList rangos;
    };
    // Bounds are padded to the width of their column: "0102" becomes "0102zzz" to fill the code's
    // 7, and an empty upper bound becomes "zzzzzzz" once the lower one is set. The blank before
    // the B in the last case has gone from the printed range.
    const Caso casos[] = {
        {"nothing narrowed", "", "", "", "", {}},
        {"the articles from one on",
         "0101",
         "",
         "",
         "",
         {QStringLiteral("Desde-Hasta Articulo   : 0101 - zzzzzzz")}},
        {"the articles up to one",
         "",
         "0102",
         "",
         "",
         {QStringLiteral("Desde-Hasta Articulo   :  - 0102zzz")}},
        {"both ranges",
         "0101",
         "0199",
         " B",
         "Bz",
         {QStringLiteral("Desde-Hasta Articulo   : 0101 - 0199zzz"),
          QStringLiteral("Desde-Hasta Descripcion: B - Bzzzzzzzzzzzzzzzzzzz")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        PedidoArticulos p = pedido(PestaniaArticulos::Maestro);
        p.desdeArticulo = QLatin1String(c.desdeArticulo);
        p.hastaArticulo = QLatin1String(c.hastaArticulo);
        p.desdeDescripcion = QLatin1String(c.desdeDescripcion);
        p.hastaDescripcion = QLatin1String(c.hastaDescripcion);
        const std::optional<QStringList> lineas = listo(p);
        ASSERT_TRUE(lineas);
        // Between the title and the first dash line.
        EXPECT_EQ(lineas->mid(3, lineas->indexOf(QString(131, u'-')) - 3), c.rangos);
    }
}

TEST_P(ListadosDeArticulos, BajoMinimoDelEjemploYSusCondiciones)
{
    // The purchase lot of 6 belongs to the example: the last quantity expected, 12, is two whole
    // lots.
    articulo(
        "0101001", "Bulones",
        {{QStringLiteral("ORIGEN"), QStringLiteral("AR")}, {QStringLiteral("LOTECOMPRA"), 6.0}});
    stock("0101001", "01", 10);
    // Committed 4 to customers, 3 to receive from suppliers, 1 reserved by production.
    fila(QStringLiteral("PDITEMS"), QStringLiteral("ARTICULO"), QStringLiteral("0101001"),
         {{QStringLiteral("TIPO"), QStringLiteral("P")},
          {QStringLiteral("DEPSALIDA"), QStringLiteral("01")},
          {QStringLiteral("BULTPED"), 1},
          {QStringLiteral("BULTREM"), 0},
          {QStringLiteral("CANTPED"), 4},
          {QStringLiteral("CANTREM"), 0},
          {QStringLiteral("CUMPLIDO"), QStringLiteral("N")}});
    // Ordered 3 and received 0 with the line not fulfilled, so all 3 count as still to be
    // received.
    fila(QStringLiteral("OCITEMS"), QStringLiteral("ARTICULO"), QStringLiteral("0101001"),
         {{QStringLiteral("DEPENTRADA"), QStringLiteral("01")},
          {QStringLiteral("BULTPED"), 1},
          {QStringLiteral("BULTREC"), 0},
          {QStringLiteral("CANTPED"), 3},
          {QStringLiteral("CANTREC"), 0},
          {QStringLiteral("CUMPLIDO"), QStringLiteral("N")}});
    // To produce 1 and used 0 leaves 1 reserved. It joins the 4 committed to customers, which
    // gives the 5,00 of the second column.
    fila(QStringLiteral("ORDPROD"), QStringLiteral("ARTICULO"), QStringLiteral("0101001"),
         {{QStringLiteral("ITEM"), QStringLiteral("0001")},
          {QStringLiteral("DEPOSITO"), QStringLiteral("01")},
          {QStringLiteral("APRODUCIR"), 1},
          {QStringLiteral("UTILIZADO"), 0}});
    // The minimum and maximum are kept by deposit, and this row is for 01, where the stock is.
    fila(QStringLiteral("DEPOSITOS"), QStringLiteral("ARTICULO"), QStringLiteral("0101001"),
         {{QStringLiteral("DEPOSITO"), QStringLiteral("01")},
          {QStringLiteral("STKMINIMO"), 12},
          {QStringLiteral("STKMAXIMO"), 20}});
    // The columns agree with each other: 10 in stock - 5 committed + 3 to receive = 8. That is 12
    // - 8 = 4 under the minimum and 20 - 8 = 12 under the maximum, the last two figures.
    const QString linea = QStringLiteral("0101001 Bulones").leftJustified(48) +
                          QStringLiteral("      10,00        5,00        3,00       12,00       "
                                         "20,00        4,00       12,00");
    // The article has 12 to buy, so it stays under "T" and "C" and drops out under "S". Being the
    // only article, its absence means that no output is left.
    const struct
    {
        const char *condicion;
        bool listado;
    } casos[] = {{"T", true}, {"C", true}, {"S", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.condicion);
        PedidoArticulos p = pedido(PestaniaArticulos::BajoMinimo);
        p.condicion = QLatin1String(c.condicion);
        const std::optional<QStringList> lineas = listo(p);
        EXPECT_EQ(lineas.has_value(), c.listado) << "a run that lists no article leaves nothing";
        if (lineas)
            EXPECT_EQ(detalle(*lineas), QStringList{linea});
    }

    // ETOQ's last columns are the replenishment stock and the production reserve, the stock
    // read as the number it is on a workstation whose decimal mark is ",".
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("UPDATE ARTICULO SET STKREPOSIC=2.5 WHERE NUMERO='0101001'")));
    // Sets the decimal mark while it is in scope, so it has to be alive during the run below. A
    // 2.5 passed through text under the wrong mark would not print as 2,50.
    const MarcasDePrueba marcas(QLatin1Char(','));
    // The same request and data as before; only this setting changes the titles and the last two
    // columns.
    DatosGenerales.NMOD = QStringLiteral("ETOQ");
    const std::optional<QStringList> etoq = listo(pedido(PestaniaArticulos::BajoMinimo));
    ASSERT_TRUE(etoq);
    EXPECT_TRUE(etoq->contains(QStringLiteral("ArticuloDescripcion").leftJustified(45) +
                               QStringLiteral("     St.Actual St.comptido   Pend.Ent.   "
                                              "St.Minimo   St.Maximo Consumo Acu.  Reservado")))
        << etoq->join(u'\n').toStdString();
    // The last two columns take 12 places each, so 24 characters are cut from the line above and
    // replaced. The first five columns must not change, the committed 5,00 included, even though
    // the reserved 1,00 now has a column too.
    EXPECT_EQ(detalle(*etoq), QStringList{linea.left(linea.size() - 24) +
                                          QStringLiteral("        2,50        1,00")});
}

TEST_P(ListadosDeArticulos, NoVendidosHastaLaFechaYLosNuncaVendidos)
{
    // Sold after the date asked for, so it is the one left out. The next was sold on that very day
    // and still counts as not sold since, and the third has no sale date at all.
    articulo("0101001", "Vendido despues", {{QStringLiteral("FECULTVTA"), QDate(2025, 1, 15)}});
    articulo("0101002", "Vendido el dia", {{QStringLiteral("FECULTVTA"), QDate(2024, 12, 31)}});
    articulo("0101003", "Nunca vendido");
    PedidoArticulos p = pedido(PestaniaArticulos::NoVendidos);
    // Level 0 prints the articles without group subtotals, which keeps the detail down to their
    // lines and the closing lines.
    p.nivel = 0;
    const std::optional<QStringList> lineas = listo(p);
    ASSERT_TRUE(lineas);
    QStringList articulos;
    // The dash and total lines do not begin with a code, so the prefix picks out the articles.
    for (const QString &l : detalle(*lineas))
        if (l.startsWith(QStringLiteral("0101")))
            articulos << l.left(7);
    EXPECT_EQ(articulos, (QStringList{QStringLiteral("0101002"), QStringLiteral("0101003")}));
    // The date is searched for only in the detail, as the heading may carry it too. One line has
    // it, since the article never sold has none to print.
    EXPECT_TRUE(detalle(*lineas).filter(QStringLiteral("31/12/2024")).size() == 1);
}

TEST_P(ListadosDeArticulos, CamposAuxiliaresConSusAnchosYLaFecha)
{
    // A number of length 8 takes 16 and a blank; a text of 30 takes 20 and a blank; a date 16.
    tablas(QStringLiteral("SI511A01"),
           QStringLiteral("Peso").leftJustified(20) + QStringLiteral("N0820"));
    // After a name of 20 columns come a letter for the kind and the length: here text of 30, and
    // in the next row a date of 8.
    tablas(QStringLiteral("SI511A02"),
           QStringLiteral("Notas").leftJustified(20) + QStringLiteral("A300"));
    tablas(QStringLiteral("SI511A03"),
           QStringLiteral("Alta").leftJustified(20) + QStringLiteral("F080"));
    // The values are stored as plain text: the number without separators and the date as day,
    // month and year run together, 05032024. The listing has to format them as 1.234,00 and
    // 05/03/2024.
    articulo("0101001", "Bulones",
             {{QStringLiteral("AUXILIAR1"), QStringLiteral("1234")},
              {QStringLiteral("AUXILIAR2"), QStringLiteral("Texto de treinta caracteres ok")},
              {QStringLiteral("AUXILIAR3"), QStringLiteral("05032024")}});
    const std::optional<QStringList> lineas = listo(pedido(PestaniaArticulos::CamposAuxiliares));
    ASSERT_TRUE(lineas);
    // The number is right-aligned in 17, the text of 30 is cut at 21 and the date is padded to 17,
    // 55 columns in all.
    const QString partes = QStringLiteral("1.234,00").rightJustified(17) +
                           QStringLiteral("Texto de treinta caracteres ok").left(21) +
                           QStringLiteral("05/03/2024").leftJustified(17);
    // The code and the description get what the fields leave of the line: 131 - 55 = 76 columns.
    const QString esperada =
        QStringLiteral("0101001 Bulones").leftJustified(131 - int(partes.size())) + partes;
    ASSERT_EQ(detalle(*lineas).size(), 1);
    // The blanks after the date are removed from the expected line, because the printed one ends
    // at its last character.
    EXPECT_EQ(detalle(*lineas)[0],
              QString(esperada).remove(QRegularExpression(QStringLiteral(" +$"))));
    EXPECT_EQ(partes.size(), 17 + 21 + 17);
}

TEST_P(ListadosDeArticulos, ValorizadoPorBaseConElFactorLaCotizacionYLaBusquedaHistorica)
{
    // Each cost has a different value, so the unit price printed tells which one the base took.
    articulo("0101001", "Bulones",
             {{QStringLiteral("PPPML"), 50.0},
              {QStringLiteral("PPPME"), 2.0},
              {QStringLiteral("PRULTCPAML"), 100.0},
              {QStringLiteral("FECULTCPA"), QDate(2024, 6, 10)}});
    stock("0101001", "01", 10);
    // The month of the last purchase has the coefficient 2.0; the closing one is 2.5.
    tablas(QStringLiteral("SI551202406"), QStringLiteral("2.0"));
    // An item 400 days before the stock date, with a cost of its own: base "B" reaches it in the
    // 730-day window; base "I" takes the article's own.
    fila(QStringLiteral("ITITEMS"), QStringLiteral("ARTICULO"), QStringLiteral("0101001"),
         {{QStringLiteral("FECEMISION"), QDate(2024, 12, 31).addDays(-400)},
          {QStringLiteral("PPPML"), 120.0}});
    // With 10 in stock: "G" is 100 x 2.5 / 2.0 = 125, "N" is 2 x 350 = 700, "B" takes the 120 of
    // the old item, "I" the article's own 50, and "C" the foreign cost 2 with three decimals.
    const struct
    {
        const char *base;
        double cotizacion;
        const char *unitario;
        const char *importe;
    } casos[] = {{"G", 1, "125,00", "1.250,00"},
                 {"N", 350, "700,00", "7.000,00"},
                 {"B", 1, "120,00", "1.200,00"},
                 {"I", 1, "50,00", "500,00"},
                 {"C", 1, "2,000", "20,00"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.base);
        PedidoArticulos p = pedido(PestaniaArticulos::StockValorizado);
        p.base = QLatin1String(c.base);
        p.etiquetaBase = QStringLiteral("Base ") + p.base;
        p.cotizacion = c.cotizacion;
        // The heading shows the rate as the window's field had it, so the request carries the text
        // as well as the number: "350,0000".
        p.textoCotizacion = QString::number(c.cotizacion) + QStringLiteral(",0000");
        // The coefficient of the closing month. Divided by the 2.0 of the purchase month it gives
        // 1.25, the factor expected as 1,250 for base "G".
        p.coeficienteCierre = 2.5;
        p.nivel = 0;
        const std::optional<QStringList> lineas = listo(p);
        ASSERT_TRUE(lineas);
        // The rate of a converted base, as its field shows it.
        EXPECT_EQ(lineas->contains(QStringLiteral("Cotizacion : 350,0000")), p.base == u'N');
        const QStringList d = detalle(*lineas);
        ASSERT_GE(d.size(), 1);
        const QString &l = d[0];
        // The blanks around the price keep it from being found inside a larger number: "50,00" is
        // also the end of "1.250,00".
        EXPECT_TRUE(
            l.contains(QStringLiteral(" ") + QLatin1String(c.unitario) + QStringLiteral(" ")))
            << l.toStdString();
        EXPECT_TRUE(l.endsWith(QLatin1String(c.importe))) << l.toStdString();
        if (p.base == QLatin1String("G"))
            EXPECT_TRUE(l.contains(QStringLiteral("   1,250  "))) << "the factor in three decimals";
        // With a single article the general total equals its amount. value(0) gives an empty text
        // when the total is missing, so the check fails without reading past the list.
        EXPECT_TRUE(
            d.filter(QStringLiteral(" TOTAL GENERAL")).value(0).endsWith(QLatin1String(c.importe)));
    }
}

TEST_P(ListadosDeArticulos, ElValorizadoAUnaFechaConSusUnidadesYLosCostosDeLosItemsHastaEsaFecha)
{
    articulo("0101001", "Bulones", {{QStringLiteral("PPPML"), 50.0}});
    // The stock as it is now. The exit of 4 on 5 January is added back to reach the date asked
    // for: 10 + 4 = 14 units.
    stock("0101001", "01", 10);
    // Not kept in stock: its stock rows count for nothing.
    articulo("0101002", "Servicio",
             {{QStringLiteral("PPPML"), 3.0}, {QStringLiteral("INVENTARIO"), QStringLiteral("N")}});
    // These 5 units must not appear, although the article itself is still listed.
    stock("0101002", "01", 5);
    // Newest first up to the date: the first item has no local cost, so the walk of base "B"
    // goes on to the second; base "C" ends at the first. The exit after the date is taken back
    // from the stock and its costs are never reached.
    const struct
    {
        int item;
        QDate fecha;
        // The sign tells an entry, 1, from an exit, -1, while the units are written as positive
        // numbers.
        double signo, unidades, pppml, pppme;
    } items[] = {{1, QDate(2024, 12, 20), 1, 3, 0, 4},
                 {2, QDate(2024, 12, 10), 1, 2, 40, 9},
                 {3, QDate(2025, 1, 5), -1, 4, 99, 99}};
    // All the rows belong to one article, so their costs compete. The 99 of the last one would be
    // seen at once if the item after the date were used.
    for (const auto &i : items)
        fila(QStringLiteral("ITITEMS"), QStringLiteral("ARTICULO"), QStringLiteral("0101001"),
             {{QStringLiteral("ITEM"), i.item},
              {QStringLiteral("FECEMISION"), i.fecha},
              {QStringLiteral("SIGNO"), i.signo},
              {QStringLiteral("UNIDADES"), i.unidades},
              {QStringLiteral("PPPML"), i.pppml},
              {QStringLiteral("PPPME"), i.pppme}});
    const struct
    {
        // 14 units at 40 give 560 in base "B", and at 4 give 56 in base "C". The last text is the
        // unit price of the article outside the stock, which has a local cost of 3 and no foreign
        // one.
        const char *base, *unitario, *importe, *servicio;
    } casos[] = {{"B", "40,00", "560,00", "3,00"}, {"C", "4,000", "56,00", ""}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.base);
        PedidoArticulos p = pedido(PestaniaArticulos::StockValorizado);
        p.base = QLatin1String(c.base);
        p.nivel = 0;
        const std::optional<QStringList> lineas = listo(p);
        ASSERT_TRUE(lineas);
        const QStringList d = detalle(*lineas);
        ASSERT_GE(d.size(), 2);
        EXPECT_TRUE(d[0].startsWith(QStringLiteral("0101001 Bulones")));
        EXPECT_TRUE(d[0].contains(u' ' + QLatin1String(c.unitario) +
                                  QStringLiteral("           "
                                                 "14,00  ")))
            << d[0].toStdString();
        EXPECT_TRUE(d[0].endsWith(u' ' + QLatin1String(c.importe))) << d[0].toStdString();
        // Its stock and amount are zero, printed blank; only base "B" has a cost of its own.
        const QString servicio = QStringLiteral("0101002 Servicio");
        // An empty text in the case means that nothing follows the name, and then the line ends
        // there. Otherwise the unit price is right-aligned in 11 places from column 86, with stock
        // and amount blank.
        EXPECT_EQ(d[1], *c.servicio == 0 ? servicio
                                         : servicio.leftJustified(86) +
                                               QString::fromLatin1(c.servicio).rightJustified(11));
        // The article outside the stock adds nothing, so the general total is the amount of the
        // first one.
        EXPECT_TRUE(
            d.filter(QStringLiteral(" TOTAL GENERAL")).value(0).endsWith(QLatin1String(c.importe)));
    }
}

TEST_P(ListadosDeArticulos, ElDesgloseEnDepositosSumaLosElegidosYNoLosTotales)
{
    articulo("0101001", "Bulones", {{QStringLiteral("PPPML"), 2.0}});
    tablas(QStringLiteral("SI15101"), QStringLiteral("Central"));
    // Deposit 02 has no row of its own: its name is missing.
    const std::pair<const char *, double> porDeposito[] = {{"01", 5}, {"02", 3}, {"03", 2}};
    // The current stock and one entry of the same quantity are written for each deposit, so both
    // sources agree at the closing date. The deposit's number doubles as the item number and keeps
    // the rows distinct.
    for (const auto &[deposito, unidades] : porDeposito) {
        stock("0101001", deposito, unidades);
        fila(QStringLiteral("ITITEMS"), QStringLiteral("ARTICULO"), QStringLiteral("0101001"),
             {{QStringLiteral("REGISTRO"), QLatin1String(deposito)},
              {QStringLiteral("ITEM"), QString::fromLatin1(deposito).toInt()},
              {QStringLiteral("FECEMISION"), QDate(2024, 3, 1)},
              {QStringLiteral("UNIDADES"), unidades},
              {QStringLiteral("SIGNO"), 1}});
    }
    PedidoArticulos p = pedido(PestaniaArticulos::StockValorizado);
    p.base = QStringLiteral("I");
    p.nivel = 0;
    // Opens the breakdown under each article and adds the second line of titles checked below.
    p.listaDepositos = true;
    const std::optional<QStringList> lineas = listo(p);
    ASSERT_TRUE(lineas);
    EXPECT_TRUE(lineas->contains(QString(30, u' ') +
                                 QStringLiteral("Depto Descripcion       Precio Unitario  "
                                                "Stock Actual   I m p o r t e")));
    const QString raya = QString(30, u' ') + QString(72, u'-');
    // The article's line counts every deposit, 5 + 3 + 2 = 10 units at 2,00, while the breakdown
    // adds only the two chosen, 5 + 3 = 8 units for 16,00. The general total repeats the 10 and
    // the 20,00, so it follows the article and not the breakdown.
    const QStringList esperadas{
        QStringLiteral("0101001 Bulones").leftJustified(86) + QStringLiteral("       2,00") +
            QStringLiteral("           10,00") + QStringLiteral("  ") +
            QStringLiteral("20,00").rightJustified(16),
        QString(32, u' ') + QStringLiteral("01   Central        ") + QString(7, u' ') +
            QStringLiteral("       2,00  ") + QStringLiteral("5,00").rightJustified(11) + u' ' +
            QStringLiteral("10,00").rightJustified(16),
        QString(32, u' ') + QStringLiteral("02   * INEXISTENTE *") + QString(7, u' ') +
            QStringLiteral("       2,00  ") + QStringLiteral("3,00").rightJustified(11) + u' ' +
            QStringLiteral("6,00").rightJustified(16),
        raya,
        QString(39, u' ') + QStringLiteral("TOTAL DEPOSITOS") + QString(18, u' ') +
            QStringLiteral("8,00").rightJustified(11) + u' ' +
            QStringLiteral("16,00").rightJustified(16),
        raya,
        QString(131, u'-'),
        QStringLiteral(" TOTAL GENERAL").leftJustified(97) +
            QStringLiteral("10,00").rightJustified(16) + QStringLiteral("  ") +
            QStringLiteral("20,00").rightJustified(16),
        QString(131, u'-')};
    EXPECT_EQ(detalle(*lineas), esperadas);
}

TEST_P(ListadosDeArticulos, StockHastaFechaEnUnaColumnaYPorColumnaDeDeposito)
{
    articulo("0101001", "Bulones");
    // It has 7 units further down and is still expected in no case, because it is not kept in
    // stock.
    articulo("0101002", "Sin inventario", {{QStringLiteral("INVENTARIO"), QStringLiteral("N")}});
    // Without stock or movements: listed with a blank quantity when every article is asked for,
    // and left out when zero is excluded.
    articulo("0101003", "Agotado");
    tablas(QStringLiteral("SI15101"), QStringLiteral("Central"));
    tablas(QStringLiteral("SI15102"), QStringLiteral("Norte"));
    // Deposit 01 received 4 more the day after the stock date: they do not count; an item on
    // the date does.
    const struct
    {
        const char *deposito;
        // The stock today. Deposit 01 has 9, of which 4 came in after the date, so 5 are expected
        // in its column.
        double ahora;
        QDate fecha;
        double unidades;
    } movimientos[] = {{"01", 9, QDate(2024, 12, 31), 5},
                       {"02", 3, QDate(2024, 5, 1), 3},
                       {"03", 2, QDate(2024, 5, 1), 2}};
    int item = 0;
    // Numbers the items through a shared counter, so no two rows have the same one whatever the
    // deposit and the date.
    const auto movimiento = [&](const char *deposito, const QDate &fecha, double unidades) {
        fila(QStringLiteral("ITITEMS"), QStringLiteral("ARTICULO"), QStringLiteral("0101001"),
             {{QStringLiteral("REGISTRO"), QLatin1String(deposito)},
              {QStringLiteral("ITEM"), ++item},
              {QStringLiteral("FECEMISION"), fecha},
              {QStringLiteral("UNIDADES"), unidades},
              {QStringLiteral("SIGNO"), 1}});
    };
    for (const auto &m : movimientos) {
        stock("0101001", m.deposito, m.ahora);
        movimiento(m.deposito, m.fecha, m.unidades);
    }
    // No stock is added for this entry: the 9 written for deposit 01 already include it.
    movimiento("01", QDate(2025, 1, 1), 4);
    stock("0101002", "01", 7);
    const QString cabeza = QStringLiteral("0101001  Bulones");
    // The single column counts all three deposits, 5 + 3 + 2 = 10. By deposit, STOCK is again 10
    // while TOTAL adds only the chosen ones, 5 + 3 = 8, followed by each of them.
    const struct
    {
        const char *caso;
        bool porDeposito;
        const char *condicion;
        QStringList lineas;
    } casos[] = {
        {"one column",
         false,
         "T",
         {cabeza.leftJustified(116) + QStringLiteral("10,00").rightJustified(15),
          QStringLiteral("0101003  Agotado")}},
        {"one column, not zero",
         false,
         "D",
         {cabeza.leftJustified(116) + QStringLiteral("10,00").rightJustified(15)}},
        {"by deposit",
         true,
         "D",
         {cabeza.leftJustified(91) + QStringLiteral("     10,00      8,00      5,00      3,00")}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        PedidoArticulos p = pedido(PestaniaArticulos::StockHastaFecha);
        p.nivel = 0;
        p.condicion = QLatin1String(c.condicion);
        p.listaDepositos = c.porDeposito;
        const std::optional<QStringList> lineas = listo(p);
        ASSERT_TRUE(lineas);
        // Keeps the article lines only, so the dash lines and the total do not have to be spelled
        // out in each case.
        EXPECT_EQ(detalle(*lineas).filter(QRegularExpression(QStringLiteral("^0101"))), c.lineas);
        if (c.porDeposito)
            EXPECT_TRUE(
                lineas->contains(QStringLiteral("ArticuloDescripcion").leftJustified(91) +
                                 QStringLiteral("     STOCK     TOTAL   Central     Norte")));
        // The stock of all the deposits is totalled in every case, whether or not the columns by
        // deposit are printed.
        const QString total = detalle(*lineas).filter(QStringLiteral(" TOTAL GENERAL")).value(0);
        EXPECT_TRUE(total.contains(QStringLiteral("10,00"))) << total.toStdString();
    }
}

TEST_P(ListadosDeArticulos, PorDepositoCadaDepositoConSuTotalYSinTotalGeneral)
{
    articulo("0101001", "Bulones", {{QStringLiteral("PPPML"), 2.0}});
    articulo("0101002", "Tuercas", {{QStringLiteral("PPPML"), 1.0}});
    // Only 01 gets a name; deposit 02 has to be printed as nonexistent and still have its total.
    tablas(QStringLiteral("SI15101"), QStringLiteral("Central"));
    int item = 0;
    // No stock rows are written in this test: the movements alone say which article belongs under
    // which deposit.
    const auto movimiento = [&](const char *articulo, const char *deposito, double unidades) {
        fila(QStringLiteral("ITITEMS"), QStringLiteral("ARTICULO"), QLatin1String(articulo),
             {{QStringLiteral("REGISTRO"), QLatin1String(deposito)},
              {QStringLiteral("ITEM"), ++item},
              {QStringLiteral("FECEMISION"), QDate(2024, 6, 1)},
              {QStringLiteral("UNIDADES"), unidades},
              {QStringLiteral("SIGNO"), 1}});
    };
    movimiento("0101001", "01", 5);
    // A movement of zero units puts the article under deposit 01 with nothing in stock, which is
    // the line that condition "S" looks for.
    movimiento("0101002", "01", 0);
    movimiento("0101001", "02", 3);
    movimiento("0101002", "03", 9) /* a deposit not chosen */;
    // Under "T" deposit 01 has both articles and 02 just the first. "S" keeps the zero one, and
    // deposit 02, left without lines, prints no total. "C" on the valued stock drops it, since its
    // amount is 0. The last case narrows the range to that article and 02 disappears again.
    const struct
    {
        PestaniaArticulos pestania;
        const char *condicion;
        QStringList filas;
        QStringList totales;
        // Both bounds of the article range; none when empty.
        const char *articulo = "";
    } casos[] = {
        {PestaniaArticulos::StockHastaFecha,
         "T",
         {"0101001", "0101002", "0101001"},
         {" TOTAL DEPOSITO 01 - Central", " TOTAL DEPOSITO 02 - * INEXISTENTE *"}},
        {PestaniaArticulos::StockHastaFecha, "S", {"0101002"}, {" TOTAL DEPOSITO 01 - Central"}},
        {PestaniaArticulos::StockValorizado,
         "C",
         {"0101001", "0101001"},
         {" TOTAL DEPOSITO 01 - Central", " TOTAL DEPOSITO 02 - * INEXISTENTE *"}},
        {PestaniaArticulos::StockHastaFecha,
         "T",
         {"0101002"},
         {" TOTAL DEPOSITO 01 - Central"},
         "0101002"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::to_string(int(c.pestania)) + c.condicion + c.articulo);
        PedidoArticulos p = pedido(c.pestania);
        // An empty text leaves both bounds open; otherwise the range is that one article.
        p.desdeArticulo = p.hastaArticulo = QLatin1String(c.articulo);
        p.orden = QStringLiteral("P");
        p.base = QStringLiteral("I");
        p.nivel = 0;
        p.condicion = QLatin1String(c.condicion);
        const std::optional<QStringList> lineas = listo(p);
        ASSERT_TRUE(lineas);
        const QStringList d = detalle(*lineas);
        QStringList filas;
        for (const QString &l : d)
            if (l.startsWith(QStringLiteral("0101")))
                filas << l.left(7);
        EXPECT_EQ(filas, c.filas);
        // Each total is cut to the length of the longest expected title and trimmed, which removes
        // the figures and leaves the deposit's number and name.
        QStringList totales;
        for (const QString &l : d)
            if (l.startsWith(QStringLiteral(" TOTAL")))
                totales << l.left(
                                int(QStringLiteral(" TOTAL DEPOSITO 02 - * INEXISTENTE *").size()))
                               .trimmed();
        // The titles are written with their leading blank but compared trimmed, like those read
        // from the listing.
        QStringList esperados;
        for (const QString &t : c.totales)
            esperados << t.trimmed();
        EXPECT_EQ(totales, esperados) << "no general total in the deposit order";
    }
}

TEST_P(ListadosDeArticulos, StockHastaFechaPorTalleConSusCurvas)
{
    // Two curves: the second is the article's.
    tablas(QStringLiteral("SI191CH   1"), QStringLiteral("   S   M   L"));
    // The text after the curve's code holds one label for every four columns, so this curve has
    // the sizes 38, 40, 42 and 44.
    tablas(QStringLiteral("SI191NUM  1"), QStringLiteral("  38  40  42  44"));
    articulo("0101001", "Remeras", {{QStringLiteral("CODTALLE"), QStringLiteral("NUM")}});
    // TALLE02 is not given, so the third size has nothing to print. The other sizes add up to the
    // 6 units of the row, 1 + 2 + 3.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,BULTOS,UNIDADES,"
                       "TALLE00,TALLE01,TALLE03) VALUES ('0101001','01','','',0,6,1,2,3)")));
    PedidoArticulos p = pedido(PestaniaArticulos::StockHastaFecha);
    p.listaTalles = true;
    p.nivel = 0;
    const std::optional<QStringList> lineas = listo(p);
    ASSERT_TRUE(lineas);
    EXPECT_TRUE(lineas->contains(QString(58, u' ') + QStringLiteral("[ 1]      S   M   L")))
        << "the first curve heads the titles";
    // The last curve shares its line with the column titles. The widths fill the page: 57 + 8 + 60
    // for fifteen sizes of 4 + 6 for the total = 131.
    EXPECT_TRUE(lineas->contains(
        QStringLiteral("ArticuloDescripcion").leftJustified(57) + QStringLiteral(" [ 2]   ") +
        QStringLiteral("  38  40  42  44").leftJustified(60) + QStringLiteral(" Total")));
    QString tallas;
    // The four sizes of the curve; a zero becomes four blanks, so the 3,00 stays under 44. The
    // eleven sizes the curve lacks are blank as well.
    for (double t : {1.0, 2.0, 0.0, 3.0})
        tallas += t == 0 ? QString(4, u' ') : QString::number(t, 'f', 2).replace(u'.', u',');
    // Each size in 4: "1,00" fills it.
    const QString esperada = QStringLiteral("0101001  Remeras").leftJustified(57) +
                             QStringLiteral(" [ 2]   ") + tallas + QString(11 * 4, u' ') +
                             QStringLiteral("  6,00");
    EXPECT_EQ(detalle(*lineas).filter(QRegularExpression(QStringLiteral("^0101"))),
              QStringList{esperada});

    // In the workbook the first curve's line carries the titles, the second's its number and
    // labels in the cells of the sizes.
    const LibroDeCalculo::Celdas c = ListadoDePrueba::EnLibro(
        m_dir.filePath(QStringLiteral("talles.xlsx")), dialogos,
        [&p](RegistroListado &r) {
            return ListadosArticulos::ImprimoListadoStock(r, p, [] { return false; });
        },
        72);
    // Two rows of titles, one for each curve, and the article.
    ASSERT_GE(c.size(), 3U);
    // Reads a run of cells of one row as text. value() gives an empty one past the end of the row,
    // so a short row fails the comparison without stopping the test.
    const auto textos = [&c](std::size_t fila, int desde, int cuantas) {
        QStringList t;
        for (int i = desde; i < desde + cuantas; ++i)
            t << c[fila].value(i).toString();
        return t;
    };
    // The number of the curve stands in cell 2 and its labels from cell 3 on, without the blanks
    // that align them on paper.
    EXPECT_EQ(textos(0, 0, 6), (QStringList{"Articulo", "Descripcion", "[ 1]", "S", "M", "L"}));
    EXPECT_EQ(textos(1, 2, 5), (QStringList{"[ 2]", "38", "40", "42", "44"}));
    EXPECT_EQ(c[2].value(0).toString(), QStringLiteral("0101001"));
}

TEST_P(ListadosDeArticulos, LaCondicionDelValorizadoYSusTotales)
{
    // The amounts are 3 x 10 = 30, -2 x 10 = -20 and, for the article without a cost, 5 x 0 = 0.
    // Together they make the total of 10.
    articulo("0101001", "Positivo", {{QStringLiteral("PPPML"), 10.0}});
    articulo("0101002", "Negativo", {{QStringLiteral("PPPML"), 10.0}});
    articulo("0101003", "Sin costo");
    stock("0101001", "01", 3);
    stock("0101002", "01", -2);
    stock("0101003", "01", 5);
    // "T" takes the three, "C" those with an amount other than 0, "S" those at 0 and "N" the
    // negative ones. A null total marks the case that must leave no output.
    const struct
    {
        const char *base;
        const char *condicion;
        QStringList articulos;
        const char *total;
    } casos[] = {{"I", "T", {"0101001", "0101002", "0101003"}, "10,00"},
                 {"I", "C", {"0101001", "0101002"}, "10,00"},
                 {"I", "S", {"0101003"}, ""},
                 {"I", "N", {"0101002"}, "-20,00"},
                 // Everything at 0: nothing is valued, so nothing qualifies.
                 {"A", "C", {}, nullptr}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.base) + c.condicion);
        PedidoArticulos p = pedido(PestaniaArticulos::StockValorizado);
        p.base = QLatin1String(c.base);
        p.condicion = QLatin1String(c.condicion);
        p.nivel = 0;
        const std::optional<QStringList> lineas = listo(p);
        // Base "A" values nothing, so no article passes condition "C". The case ends here because
        // there are no lines to read.
        if (c.total == nullptr) {
            EXPECT_FALSE(lineas) << "no article qualified: no total, no output";
            continue;
        }
        ASSERT_TRUE(lineas);
        QStringList articulos;
        for (const QString &l : detalle(*lineas))
            if (l.startsWith(QStringLiteral("0101")))
                articulos << l.left(7);
        EXPECT_EQ(articulos, c.articulos);
        const QString total = detalle(*lineas).filter(QStringLiteral(" TOTAL GENERAL")).value(0);
        EXPECT_EQ(total.trimmed().endsWith(QLatin1String(c.total)), true) << total.toStdString();
    }
}

TEST_P(ListadosDeArticulos, NivelesDeInformacionYOrdenesContraLosTotales)
{
    // Two groups of the first level (01, 02), three of the second (0101, 0102, 0201), two brands.
    for (const auto &[numero, marca] : {std::pair{"0101001", "001"}, std::pair{"0101002", "002"},
                                        std::pair{"0102001", "001"}, std::pair{"0201001", "002"}}) {
        // The brands cross the groups, 0101 holding one article of each, so the brand subtotals
        // cannot be mistaken for those of the code.
        articulo(numero, "Articulo",
                 {{QStringLiteral("PPPML"), 1.0}, {QStringLiteral("MARCA"), QLatin1String(marca)}});
        // One unit at a cost of 1,00 for each article, so the general total must be 4,00 at every
        // level.
        stock(numero, "01", 1);
    }
    // Names just the first-level group 01, and with an accent, which has to come through the
    // output intact.
    tablas(QStringLiteral("SI80101"), QStringLiteral("Bulonería"));
    // In code order level 0 prints only articles, 1 adds both subtotals, 2 drops the articles, 3
    // keeps the first level alone and 4 just the general total. By brand, level 1 gives two brand
    // subtotals and level 3 none; by description there are no subtotals at all.
    const struct
    {
        int nivel;
        const char *orden;
        int detalles, subtotalesSubrubro, subtotalesRubro, subtotalesMarca;
    } casos[] = {
        {0, "N", 4, 0, 0, 0}, {1, "N", 4, 3, 2, 0}, {2, "N", 0, 3, 2, 0}, {3, "N", 0, 0, 2, 0},
        {4, "N", 0, 0, 0, 0}, {1, "M", 4, 0, 0, 2}, {3, "M", 0, 0, 0, 0}, {1, "D", 4, 0, 0, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::to_string(c.nivel) + c.orden);
        PedidoArticulos p = pedido(PestaniaArticulos::StockValorizado);
        p.base = QStringLiteral("I");
        p.nivel = c.nivel;
        p.orden = QLatin1String(c.orden);
        // The brand range is given in every case and covers both brands, so it does not leave any
        // article out.
        p.desdeMarca = QStringLiteral("001");
        p.hastaMarca = QStringLiteral("002");
        const std::optional<QStringList> lineas = listo(p);
        ASSERT_TRUE(lineas) << "totals alone are a listing";
        const QStringList d = detalle(*lineas);
        // The pattern is anchored at the start of the line; subtotals begin with a blank, so codes
        // inside them are not counted as articles.
        EXPECT_EQ(d.filter(QRegularExpression(QStringLiteral("^0[12]0"))).size(), c.detalles);
        EXPECT_EQ(d.filter(QStringLiteral(" TOTAL Subrubro ")).size(), c.subtotalesSubrubro);
        EXPECT_EQ(d.filter(QStringLiteral(" TOTAL Rubro ")).size(), c.subtotalesRubro);
        EXPECT_EQ(d.filter(QStringLiteral(" TOTAL MARCA ")).size(), c.subtotalesMarca);
        EXPECT_EQ(d.filter(QStringLiteral(" TOTAL GENERAL")).size(), 1);
        EXPECT_TRUE(
            d.filter(QStringLiteral(" TOTAL GENERAL")).value(0).endsWith(QStringLiteral("4,00")));
        // Only the cases that print first-level subtotals have a line to look for.
        if (c.subtotalesRubro > 0)
            EXPECT_TRUE(d.filter(QStringLiteral(" TOTAL Rubro 01 "))
                            .value(0)
                            .startsWith(QStringLiteral(" TOTAL Rubro 01 Bulonería ")));
    }
}

TEST_P(ListadosDeArticulos, LasCeldasDelLibroConLosTitulosUnaVezYLosTotalesSiSePiden)
{
    // Four articles with 2 units at 1.5 give 3 each, which makes the totals 8 units and 12. The
    // codes form three second-level groups and two first-level ones.
    for (const char *numero : {"0101001", "0101002", "0102001", "0201001"}) {
        articulo(numero, "Articulo", {{QStringLiteral("PPPML"), 1.5}});
        stock(numero, "01", 2);
    }
    for (const bool totales : {false, true}) {
        SCOPED_TRACE(totales ? "with totals" : "without totals");
        PedidoArticulos p = pedido(PestaniaArticulos::StockValorizado);
        p.base = QStringLiteral("I");
        // The label of the base becomes the title of the price column in the workbook.
        p.etiquetaBase = QStringLiteral("P.P.P. M.L.Art.");
        // Pages of 16 lines: the heading takes most of each, so the rows span several pages.
        const LibroDeCalculo::Celdas c = ListadoDePrueba::EnLibro(
            m_dir.filePath(QStringLiteral("articulos%1.xlsx").arg(int(totales))), dialogos,
            [&p, totales](RegistroListado &r) {
                // Has to be set before the listing runs. The rows grow from 5, the titles and four
                // articles, to 11 with the 3 + 2 + 1 totals.
                r.ExportarTotales = totales ? 1 : 0;
                return ListadosArticulos::ImprimoListadoStock(r, p, [] { return false; });
            },
            16);
        // Three sub-group totals, two group totals and the general total.
        ASSERT_EQ(c.size(), totales ? 11U : 5U);
        EXPECT_EQ(c[0],
                  (QList<QVariant>{QStringLiteral("Articulo"), QStringLiteral("Descripcion"),
                                   QStringLiteral("P.P.P. M.L.Art."), QStringLiteral("Stock"),
                                   QStringLiteral("Importe"), QStringLiteral("Codigo Barras")}));
        // Counted over the whole sheet, because titles repeated on each page would turn up among
        // the rows of articles.
        int titulos = 0;
        for (const QList<QVariant> &fila : c)
            titulos += fila.value(0).toString() == QLatin1String("Articulo");
        EXPECT_EQ(titulos, 1) << "the titles on the first page only";
        const QList<QVariant> &primera = c[1];
        EXPECT_EQ(primera.value(0).toString(), QStringLiteral("0101001"));
        EXPECT_EQ(primera.value(2).typeId(), QMetaType::Double) << "a number as a number";
        EXPECT_DOUBLE_EQ(primera.value(2).toDouble(), 1.5);
        EXPECT_DOUBLE_EQ(primera.value(3).toDouble(), 2);
        EXPECT_DOUBLE_EQ(primera.value(4).toDouble(), 3);
        if (totales) {
            // The general total closes the sheet, after the last subtotals.
            const QList<QVariant> &general = c.back();
            EXPECT_EQ(general.value(0).toString(), QStringLiteral("TOTAL GENERAL"));
            EXPECT_DOUBLE_EQ(general.value(3).toDouble(), 8);
            EXPECT_DOUBLE_EQ(general.value(4).toDouble(), 12);
        }
    }
}

// Instantiates this suite on its engines. The suites derived from it need a line of their own,
// because an instantiation does not reach them.
TMOX_MOTORES_DE_PRUEBA(ListadosDeArticulos);

// The price lists and the labels on the same company: two lists (one in pesos without the
// taxes, one in dollars with them), a tax code of 21 %, today's rate of 100, the groups of the
// code's first two levels.
class PreciosDeArticulos : public ListadosDeArticulos
{
protected:
    void SetUp() override
    {
        ListadosDeArticulos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The first three letters of these names are the marks expected beside the prices, "Pes"
        // and "Dol".
        DatosGenerales.MonedaLocal = QStringLiteral("Pesos");
        DatosGenerales.MonedaExt = QStringLiteral("Dolares");
        // After the name in 16 columns come the currency, L for local or E for foreign, and
        // whether the prices include the taxes, S or N.
        tablas(QStringLiteral("SI20101"), QStringLiteral("Lista Uno       L N"));
        tablas(QStringLiteral("SI20102"), QStringLiteral("Dolar           E S"));
        // A list for which no price is written; it still has to get its column, left blank.
        tablas(QStringLiteral("SI20103"), QStringLiteral("Mayorista       L N"));
        tablas(QStringLiteral("SI021A01"), QString(25, u' ') + QStringLiteral("  21.00"));
        // The row is keyed by the day the test runs, so that there is a rate for today whatever
        // the date is.
        tablas(QStringLiteral("SI371") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")),
               QStringLiteral("    100.00"));
        tablas(QStringLiteral("SI80101"), QStringLiteral("Ferreteria"));
        tablas(QStringLiteral("SI8010101"), QStringLiteral("Bulones y tuercas"));
        tablas(QStringLiteral("SI8010102"), QStringLiteral("Clavos"));
        tablas(QStringLiteral("SI401B01"), QStringLiteral("Acme"));
        const QVariantMap comun{{QStringLiteral("IMPUESTOS"), QStringLiteral("01")},
                                {QStringLiteral("MARCA"), QStringLiteral("B01")}};
        articulo("0101001", "Bulones", comun);
        articulo("0101002", "Tuercas", comun);
        articulo("0102001", "Clavos", comun);
        // The prices are uneven on purpose: 0101001 is in both lists, 0101002 only in the first
        // and 0102001 in none.
        precio("0101001", "01", 100);
        precio("0101001", "02", 2);
        precio("0101002", "01", 50);
    }
    void precio(const char *articulo, const char *lista, double importe)
    {
        // Every price is written under customer '0', so none of them belongs to a particular
        // customer.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,PRECIO) VALUES (?,'0',?,?)"),
            {QLatin1String(articulo), QLatin1String(lista), importe}));
    }
    static PedidoArticulos precios(const QStringList &listas)
    {
        PedidoArticulos p = pedido(PestaniaArticulos::ListasPrecios);
        p.listas = listas;
        p.conImpuestos = true;
        return p;
    }
    std::optional<QStringList> lineas(const PedidoArticulos &p)
    {
        // Keeps the empty lines, because the gaps around groups and between labels are part of
        // what is compared.
        return listo(p, &ListadosArticulos::ImprimoListasPrecios, true);
    }
    // The article's line: its code (of 7, in a column of 8), its empty equivalence (9) and its
    // description in `texto`, then each price
    // after its blank and its currency mark.
    static QString linea(const char *articulo, const char *descripcion, int texto,
                         std::initializer_list<std::pair<const char *, const char *>> precios)
    {
        // The 7 of the code and 11 blanks stand for 8 of code, 9 of equivalence and a separating
        // blank.
        QString l =
            QString(QLatin1String(articulo) + QString(11, u' ') + QLatin1String(descripcion))
                .leftJustified(texto);
        // Each price takes 1 + 3 + 12 = 16 columns. A missing price is passed as an empty text and
        // keeps its place.
        for (const auto &[marca, importe] : precios)
            l += u' ' + QLatin1String(marca) + QString::fromLatin1(importe).rightJustified(12);
        // listo() removes the blanks at the end of the lines when it keeps the empty ones, so the
        // expected line must lose them too.
        while (l.endsWith(u' '))
            l.chop(1);
        return l;
    }
};

TEST(MuestroPrecio, CadaPrecioEnLaMonedaYConLosImpuestosPedidos)
{
    // This test has no fixture to restore the company data, so it keeps its own copy and puts it
    // back at the end.
    const auto datos = DatosGenerales;
    DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.DecimalPreciosME = 3;
    // The two flags say whether the list is in foreign currency and whether it already includes
    // the taxes: neither here, both in the next one.
    const ListadosArticulos::ListaDePrecios pesos{QStringLiteral("01"), {}, false, false};
    const ListadosArticulos::ListaDePrecios dolaresConIva{QStringLiteral("02"), {}, true, true};
    const ListadosArticulos::ImpuestosPrecio iva{0.21, 0.05, false, 0};
    // The same rates, but with the internal tax as a fixed amount of 10 in local currency in place
    // of the 5 %.
    const ListadosArticulos::ImpuestosPrecio internoFijo{0.21, 0.05, true, 10};
    // At a rate of 100: pesos taxed are 100 x 1.26 = 126, and dollars untaxed 1.26 / 1.26 x 100 =
    // 100. With the fixed tax 100 x 1.21 + 10 = 131, or 1.21 + 0.10 = 1.31 in dollars. Taken out
    // of 131 dollars it is (131 - 0.10) / 1.21 = 108.182.
    const struct
    {
        const char *caso;
        double precio;
        const ListadosArticulos::ListaDePrecios &lista;
        const char *moneda;
        bool conImpuestos;
        const ListadosArticulos::ImpuestosPrecio &impuestos;
        double valor;
        int decimales;
    } casos[] = {
        {"pesos taxed by both rates", 100, pesos, "1", true, iva, 126, 2},
        {"pesos untaxed as stored", 100, pesos, "1", false, iva, 100, 2},
        {"dollars at today's rate, already taxed", 1.5, dolaresConIva, "1", true, iva, 150, 2},
        {"dollars untaxed in pesos", 1.26, dolaresConIva, "1", false, iva, 100, 2},
        {"pesos in dollars", 126, pesos, "2", false, iva, 1.26, 3},
        {"the list's own currency", 1.2345, dolaresConIva, "3", true, iva, 1.235, 3},
        {"a fixed internal tax in pesos", 100, pesos, "1", true, internoFijo, 131, 2},
        {"a fixed internal tax in dollars adds a hundredth", 100, pesos, "2", true, internoFijo,
         1.31, 3},
        {"a fixed internal tax taken out", 131, dolaresConIva, "3", false, internoFijo, 108.182, 3},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const ListadosArticulos::PrecioMostrado m = ListadosArticulos::MuestroPrecio(
            c.precio, c.lista, QLatin1String(c.moneda), c.conImpuestos, c.impuestos, 100);
        // The expected values are already rounded, 1.2345 to 1.235 for instance, so the function
        // has to return the rounded price and not just the number of decimals.
        EXPECT_DOUBLE_EQ(m.valor, c.valor);
        EXPECT_EQ(m.decimales, c.decimales);
    }
    DatosGenerales = datos;
}

TEST_P(PreciosDeArticulos, DosListasEnOchentaColumnasConSusGruposEnLaNormal)
{
    const std::optional<QStringList> l = lineas(precios({"01", "02"}));
    ASSERT_TRUE(l);
    // Two lists fit a narrower page: 47 columns of text and 2 x 16 of prices make 79.
    const QString raya(79, u'-');
    // The first list has its tax added, 100 x 1.21 = 121 and 50 x 1.21 = 60,50. The second already
    // includes it and is only converted, 2 x 100 = 200. The second article has no price there and
    // its column stays blank.
    const QStringList esperadas{
        QStringLiteral("Ferreteria del Sur"),
        QStringLiteral("Fecha : 17/12/2026").leftJustified(63) + QStringLiteral("Hoja Nro:    1"),
        QString(31, u' ') + QStringLiteral("Listas de Precios"),
        QStringLiteral("Desde-Hasta Articulo   :  - zzzzzzz"),
        QStringLiteral("Moneda Emision: Pesos -- Cambio: 100"),
        QStringLiteral("Incluye Impuestos"),
        raya,
        QStringLiteral("ArticuloEquivale. Descripcion").leftJustified(47) +
            QStringLiteral("       Lista Uno           Dolar"),
        raya,
        QString(),
        QStringLiteral("01 - Ferreteria"),
        QString(),
        QStringLiteral("   0101 - Bulones y tuercas"),
        QString(),
        linea("0101001", "Bulones", 47, {{"   ", "121,00"}, {"   ", "200,00"}}),
        linea("0101002", "Tuercas", 47, {{"   ", "60,50"}, {"   ", ""}}),
        // An article without a price is left out; the group it opens is not.
        QString(),
        QStringLiteral("   0102 - Clavos"),
    };
    EXPECT_EQ(*l, esperadas) << l->join(u'\n').toStdString();
}

TEST_P(PreciosDeArticulos, TresListasEnCientoTreintaYUnaConLaMarcaDeLaMonedaDeCadaLista)
{
    PedidoArticulos p = precios({"01", "02", "03"});
    // Each price is shown in the currency of its own list, which is why the lines carry a currency
    // mark here and none when everything is in pesos.
    p.moneda = QStringLiteral("3");
    // The dollar list includes the tax, so it has to be taken out: 2 / 1.21 = 1,653 to three
    // decimals. The peso list is printed as stored.
    p.conImpuestos = false;
    p.orden = QStringLiteral("D");
    p.espaciado = 1;
    const std::optional<QStringList> l = lineas(p);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->value(1), QStringLiteral("Fecha : 17/12/2026").leftJustified(115) +
                               QStringLiteral("Hoja Nro:    1"));
    EXPECT_EQ(l->value(4), QStringLiteral("Moneda Emision: Moneda Lista -- Cambio: 100"));
    EXPECT_EQ(l->value(5), QStringLiteral("No Incluye Impuestos"));
    // Three lists need the wide page: 83 columns of text and 3 x 16 of prices make 131. This is
    // the first of the two dash lines, and the articles start after the nine lines of the heading.
    EXPECT_EQ(l->value(6), QString(131, u'-'));
    // The description order groups nothing; a blank line follows each article.
    EXPECT_EQ(l->mid(9), (QStringList{linea("0101001", "Bulones", 83,
                                            {{"Pes", "100,00"}, {"Dol", "1,653"}, {"   ", ""}}),
                                      QString(),
                                      linea("0101002", "Tuercas", 83,
                                            {{"Pes", "50,00"}, {"   ", ""}, {"   ", ""}})}));
}

TEST_P(PreciosDeArticulos, ElFiltroDeListasYLasCopiasNumeradasDesdeLaMismaHoja)
{
    // Only this article gets a LISTA value, so it is the only one the filter "B" can let through.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("UPDATE ARTICULO SET LISTA='B' WHERE NUMERO='0101002'")));
    PedidoArticulos p = precios({"01"});
    p.codigosListas = QStringLiteral("B");
    p.copias = 2;
    const std::optional<QStringList> l = lineas(p);
    ASSERT_TRUE(l);
    // Each copy starts again at page 1, so the same page number is expected twice.
    EXPECT_EQ(l->filter(QStringLiteral("Hoja Nro:    1")).size(), 2);
    // The ranges go on the first page, and each copy has one of its own.
    EXPECT_EQ(l->filter(QStringLiteral("Desde-Hasta Articulo")).size(), 2);
    EXPECT_EQ(l->filter(QStringLiteral("0101002 ")).size(), 2);
    EXPECT_TRUE(l->filter(QStringLiteral("0101001 ")).isEmpty())
        << "its LISTA does not hold the filter";
}

TEST_P(PreciosDeArticulos, LasEtiquetasDeADosConLasLineasDeSuFormato)
{
    // With a price the third article gets a label as well. An odd number leaves the last label
    // alone in its row.
    precio("0102001", "01", 10);
    struct Caso
    {
        const char *formato;
        // The blank lines after the four lines of text: a row of labels takes 5 lines in format 1
        // and 8 in format 2.
        int blancas;
    };
    for (const Caso &c : {Caso{"1", 1}, Caso{"2", 4}}) {
        SCOPED_TRACE(c.formato);
        PedidoArticulos p = precios({"01"});
        p.pestania = PestaniaArticulos::Etiquetas;
        p.conImpuestos = false;
        p.formatoEtiqueta = QLatin1String(c.formato);
        const std::optional<QStringList> l =
            listo(p, &ListadosArticulos::ImprimoListasPrecios, true);
        ASSERT_TRUE(l);
        // The second label of a row begins at column 37. The price is untaxed and right-aligned in
        // 12 places after its caption.
        QStringList esperadas{
            QStringLiteral("Codigo: 0101001").leftJustified(37) + QStringLiteral("Codigo: 0101002"),
            QStringLiteral("Bulones").leftJustified(37) + QStringLiteral("Tuercas"),
            QStringLiteral("Marca : Acme").leftJustified(37) + QStringLiteral("Marca : Acme"),
            QStringLiteral("Precio:      100,00").leftJustified(37) +
                QStringLiteral("Precio:       50,00")};
        for (int b = 0; b < c.blancas; ++b)
            esperadas << QString();
        // Nothing is expected after the last label, since listo() drops the empty lines at the end
        // of the file.
        esperadas << QStringLiteral("Codigo: 0102001") << QStringLiteral("Clavos")
                  << QStringLiteral("Marca : Acme") << QStringLiteral("Precio:       10,00");
        EXPECT_EQ(*l, esperadas) << l->join(u'\n').toStdString();
    }
}

TEST_P(PreciosDeArticulos, ElLibroTomaLasCeldasDeCadaListaYSusTitulosUnaVez)
{
    const LibroDeCalculo::Celdas c = ListadoDePrueba::EnLibro(
        m_dir.filePath(QStringLiteral("precios.xlsx")), dialogos,
        [](RegistroListado &r) {
            return ListadosArticulos::ImprimoListasPrecios(r, precios({"01", "02"}),
                                                           [] { return false; });
        },
        72);
    // The article without a price has no row, and the groups printed on paper add none to the
    // cells.
    ASSERT_EQ(c.size(), 3U) << "the titles and two articles";
    QStringList titulos;
    for (const QVariant &v : c[0])
        titulos << v.toString();
    // Each list brings two cells, the currency and the price, so the prices are at 4 and 6 and the
    // barcode comes last.
    EXPECT_EQ(titulos, (QStringList{"Articulo", "Equivalencia", "Descripcion", "Moneda",
                                    "Lista Uno", "Moneda", "Dolar", "Codigo Barras"}));
    EXPECT_EQ(c[1].value(0).toString(), QStringLiteral("0101001"));
    EXPECT_EQ(c[1].value(3).toString(), QStringLiteral("Pesos"));
    // A price is stored as a number with the tax included, 100 x 1.21; the other list's 2 dollars
    // become 200 at today's rate.
    EXPECT_DOUBLE_EQ(c[1].value(4).toDouble(), 121);
    EXPECT_DOUBLE_EQ(c[1].value(6).toDouble(), 200);
}

// The instantiation for the price tests; the derived suite needs it even though its parent has
// one.
TMOX_MOTORES_DE_PRUEBA(PreciosDeArticulos);

// The window on the same company: its tabs as the user's locks and the company's definitions
// leave them, the enabling by base, and the run's checks with their messages and focus.
class VentanaListadosArticulos : public ListadosDeArticulos
{
protected:
    void SetUp() override
    {
        ListadosDeArticulos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The user's name is global too, so the one in force is kept for TearDown. The tests run
        // as ANA, whose locks one of them writes.
        m_perfil = PerfilUsuario;
        PerfilUsuario = QStringLiteral("ANA");
        // The only deposit these windows offer, so clearing it is enough to have none chosen.
        tablas(QStringLiteral("SI15101"), QStringLiteral("Central"));
    }
    void TearDown() override
    {
        PerfilUsuario = m_perfil;
        ListadosDeArticulos::TearDown();
    }
    template <class T> static T *control(const QWidget &v, const QString &nombre)
    {
        // A control that is missing is reported under the name asked for, which says more than the
        // failed use that would follow.
        T *c = v.findChild<T *>(nombre);
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }

    QString m_perfil;
};

TEST_P(VentanaListadosArticulos, LasPestaniasSegunLosBloqueosYLosCamposAuxiliares)
{
    // The user's third position locks the valued stock.
    tablas(QStringLiteral("SI051") + QStringLiteral("ANA").leftJustified(8) + QStringLiteral("LA"),
           QStringLiteral("NNS"));
    {
        // The window is closed at the end of this block, and the one opened after the field is
        // defined is a new one. The checks on the tabs are made on windows that have just been
        // built.
        FRMListadosArticulos v;
        auto *pestanias = control<QTabWidget>(v, QStringLiteral("SSTabDatos"));
        // The tabs are reached through the numbers of the enum, so their count is settled first.
        ASSERT_EQ(pestanias->count(), 8);
        EXPECT_FALSE(pestanias->isTabEnabled(int(PestaniaArticulos::StockValorizado)));
        // Two tabs whose positions hold "N" or no value at all, to show that a lock does not
        // spread to the others.
        EXPECT_TRUE(pestanias->isTabEnabled(int(PestaniaArticulos::Maestro)));
        EXPECT_TRUE(pestanias->isTabEnabled(int(PestaniaArticulos::BajoMinimo)));
        EXPECT_FALSE(pestanias->isTabEnabled(int(PestaniaArticulos::CamposAuxiliares)))
            << "no auxiliary field is defined for the articles";
    }
    // One numeric field for the articles is enough for the tab to be offered.
    tablas(QStringLiteral("SI511A01"),
           QStringLiteral("Peso").leftJustified(20) + QStringLiteral("N0820"));
    FRMListadosArticulos v;
    EXPECT_TRUE(control<QTabWidget>(v, QStringLiteral("SSTabDatos"))
                    ->isTabEnabled(int(PestaniaArticulos::CamposAuxiliares)));
}

TEST_P(VentanaListadosArticulos, ElOrdenPorDepositoMarcaYFijaListarDepositos)
{
    FRMListadosArticulos v;
    // The number at the end of a control's name tells its tab; 2 is the valued stock and 7 the
    // stock up to a date, the two that can be ordered by deposit.
    for (const char *t : {"2", "7"}) {
        SCOPED_TRACE(t);
        auto *orden = control<ListaOpciones>(v, QStringLiteral("OPTOrden") + QLatin1String(t));
        auto *casilla =
            control<QCheckBox>(v, QStringLiteral("CHKListaDepositos") + QLatin1String(t));
        // "P;Depósito" stands between the brand and the barcode.
        ASSERT_EQ(orden->ListCount(), 6);
        // Index 4 is the order by deposit. It needs the deposits listed, so the box is ticked and
        // the user cannot untick it.
        orden->setListIndex(4);
        EXPECT_TRUE(casilla->isChecked());
        EXPECT_FALSE(casilla->isEnabled());
        // Leaving that order has to undo both effects, the tick and the lock, or the box would
        // stay as the order had set it.
        orden->setListIndex(1);
        EXPECT_FALSE(casilla->isChecked());
        EXPECT_TRUE(casilla->isEnabled());
    }
    // The master has no deposits to order by, so its list has one entry fewer.
    EXPECT_EQ(control<ListaOpciones>(v, QStringLiteral("OPTOrden0"))->ListCount(), 5);
    // On the stock up to a date the deposit columns leave no room for the sizes, unless by
    // deposit.
    auto *orden = control<ListaOpciones>(v, QStringLiteral("OPTOrden7"));
    auto *depositos = control<QCheckBox>(v, QStringLiteral("CHKListaDepositos7"));
    auto *talles = control<QCheckBox>(v, QStringLiteral("CHKListarTalles"));
    orden->setListIndex(0);
    // Ticked before the deposits, because the point is that choosing the deposit columns takes the
    // sizes away again.
    talles->setChecked(true);
    depositos->setChecked(true);
    EXPECT_FALSE(talles->isChecked());
    EXPECT_FALSE(talles->isEnabled());
    // With the order by deposit each deposit has lines of its own and not a column, so there is
    // room for the sizes again.
    orden->setListIndex(4);
    EXPECT_TRUE(talles->isEnabled()) << "the deposit order lists sizes";
}

TEST_P(VentanaListadosArticulos, LaBaseHabilitaLaFechaDeCierreYLaCotizacion)
{
    FRMListadosArticulos v;
    auto *base = control<ComboMultiColumna>(v, QStringLiteral("COMValorizacion"));
    auto *cierre = control<QWidget>(v, QStringLiteral("TXTFechaCierre"));
    auto *cotizacion = control<QWidget>(v, QStringLiteral("TXTCotizacion"));
    EXPECT_EQ(base->Valor(), QStringLiteral("A")) << "starts without valuation";
    // "G" needs a closing date to find its coefficient, "N" and "R" convert and need a rate, and
    // "B" needs neither.
    const struct
    {
        const char *base;
        bool cierre, cotizacion;
    } casos[] = {{"G", true, false}, {"N", false, true}, {"R", false, true}, {"B", false, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.base);
        // All the cases use one window, so each also checks that what the previous base had
        // enabled is disabled: "N" after "G" has to turn the closing date off.
        base->setValor(QLatin1String(c.base));
        EXPECT_EQ(cierre->isEnabled(), c.cierre);
        EXPECT_EQ(cotizacion->isEnabled(), c.cotizacion);
    }
}

TEST_P(VentanaListadosArticulos, LosControlesDeLaCorridaConSuMensajeYSuFoco)
{
    // January 2026 is the only month with a coefficient. February 2026 and December 2025, used
    // below, must therefore be refused.
    tablas(QStringLiteral("SI551202601"), QStringLiteral("2.0"));
    // One window serves all the cases in order, and each case starts from what the earlier ones
    // left in the controls.
    FRMListadosArticulos v;
    v.show();
    auto *pestanias = control<QTabWidget>(v, QStringLiteral("SSTabDatos"));
    bool salida = false;
    const struct
    {
        const char *caso;
        PestaniaArticulos pestania;
        // Puts the window in the state of its case. It is called after the tab is selected and
        // before Aceptar.
        std::function<void()> preparo;
        const char *mensaje;
        const char *foco;
    } casos[] = {
        {"no deposit on the tab below minimum", PestaniaArticulos::BajoMinimo,
         [&v] {
             auto *l = v.findChild<ListaDeSeleccion *>(QStringLiteral("LSTDepositos3"));
             for (int i = 0; i < l->ListCount(); ++i)
                 l->setSelected(i, false);
         },
         "No se ha seleccionado ningún deposito", "LSTDepositos3"},
        {"valued stock by deposit without one", PestaniaArticulos::StockValorizado,
         [&v] {
             // On this tab a missing deposit is refused only with the breakdown asked for, so the
             // box is ticked before the list is cleared.
             v.findChild<QCheckBox *>(QStringLiteral("CHKListaDepositos2"))->setChecked(true);
             auto *l = v.findChild<ListaDeSeleccion *>(QStringLiteral("LSTDepositos2"));
             for (int i = 0; i < l->ListCount(); ++i)
                 l->setSelected(i, false);
         },
         "No se ha seleccionado ningún deposito", "LSTDepositos2"},
        {"stock up to a date by deposit without one", PestaniaArticulos::StockHastaFecha,
         [&v] {
             v.findChild<QCheckBox *>(QStringLiteral("CHKListaDepositos7"))->setChecked(true);
             auto *l = v.findChild<ListaDeSeleccion *>(QStringLiteral("LSTDepositos7"));
             for (int i = 0; i < l->ListCount(); ++i)
                 l->setSelected(i, false);
         },
         "No se ha seleccionado ningún deposito", "LSTDepositos7"},
        {"updated base on a month without coefficient", PestaniaArticulos::StockValorizado,
         [&v] {
             // The first valued case left the breakdown ticked and no deposit chosen. Unticking it
             // lets the run get as far as the check of the coefficient.
             v.findChild<QCheckBox *>(QStringLiteral("CHKListaDepositos2"))->setChecked(false);
             v.findChild<ComboMultiColumna *>(QStringLiteral("COMValorizacion"))
                 ->setValor(QStringLiteral("G"));
             v.findChild<EditFecha *>(QStringLiteral("TXTFechaCierre"))
                 ->setValor(QDate(2026, 2, 1));
         },
         "Coeficiente Inexistente en Tablas", "TXTFechaCierre"},
        // The articles not sold read the coefficient of their own closing date's month.
        {"not sold, updated base, no coefficient", PestaniaArticulos::NoVendidos,
         [&v] {
             // This tab has a base of its own, apart from the one of the valued stock that the
             // previous case set.
             v.findChild<ComboMultiColumna *>(QStringLiteral("COMValo"))
                 ->setValor(QStringLiteral("G"));
             v.findChild<EditFecha *>(QStringLiteral("TXTHastaFecha4"))
                 ->setValor(QDate(2025, 12, 31));
         },
         "Coeficiente Inexistente en Tablas", "TXTHastaFecha4"},
        {"not sold, updated base with its coefficient", PestaniaArticulos::NoVendidos,
         [&v] {
             // Only the date changes; the base "G" is still the one chosen by the previous case.
             // January has its coefficient, so the run is accepted.
             v.findChild<EditFecha *>(QStringLiteral("TXTHastaFecha4"))
                 ->setValor(QDate(2026, 1, 31));
         },
         nullptr, nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // Messages pile up between cases, and the count below has to be of this case alone.
        dialogos.olvido();
        pestanias->setCurrentIndex(int(c.pestania));
        c.preparo();
        // The hook goes in before Aceptar, since the output window opens from inside it.
        // Cancelling there ends the run without printing.
        if (c.mensaje == nullptr)
            alMostrarse<FRMSalida>([&salida](FRMSalida *s) {
                salida = true;
                s->findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->click();
            });
        v.Aceptar();
        if (c.mensaje == nullptr) {
            EXPECT_TRUE(dialogos.mostrados().empty());
            EXPECT_TRUE(salida) << "the checks passed: the output options are asked";
            continue;
        }
        // A refused run must stop before it asks for the output, so no modal window may be open.
        EXPECT_FALSE(QApplication::activeModalWidget()) << "nothing is asked after a refusal";
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados()[0].texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Listados Artículos"));
        EXPECT_EQ(dialogos.mostrados()[0].icono, Dialogos::Icono::Critico);
        QWidget *foco = v.findChild<QWidget *>(QLatin1String(c.foco));
        ASSERT_NE(foco, nullptr);
        // The refusal leaves the user on the control that has to be corrected; the wait gives the
        // focus time to move.
        EXPECT_TRUE(QTest::qWaitFor([foco] { return foco->hasFocus(); }));
    }
}

// The labels' tab prints through the output asked and stores its format, alone in its row,
// for the next opening; the second list starts on "No Imprimir", which the labels' list lacks.
TEST_P(VentanaListadosArticulos, LasEtiquetasGuardanSuFormatoParaLaProximaApertura)
{
    tablas(QStringLiteral("SI20101"), QStringLiteral("Lista Uno       L N"));
    // A row that holds the format in its 28th character with other content on both sides, so that
    // a save that touches more than that character can be noticed.
    tablas(QStringLiteral("SI00106"), QString(27, u'X') + QStringLiteral("1") + QString(10, u'Y'));
    articulo("0101001", "Bulones");
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,PRECIO) VALUES "
                       "('0101001','0','01',10)")));
    const QString archivo = m_dir.filePath(QStringLiteral("etiquetas"));
    {
        FRMListadosArticulos v;
        v.show();
        // The stored "1" opens the window on the first format.
        EXPECT_EQ(control<ListaOpciones>(v, QStringLiteral("OPTFormatoEtiqueta"))->ListIndex(), 0);
        // Reads the value of the list combo with that number. The stored values are compared
        // without their padding.
        const auto valor = [&v](int l) {
            return control<ComboMultiColumna>(v, QStringLiteral("COMLista%1").arg(l))
                ->Valor()
                .trimmed();
        };
        EXPECT_EQ(valor(0), QStringLiteral("01")) << "the first list";
        EXPECT_EQ(valor(1), QString()) << "No Imprimir";
        EXPECT_EQ(valor(4), QStringLiteral("01")) << "the labels offer no No Imprimir";
        control<QTabWidget>(v, QStringLiteral("SSTabDatos"))
            ->setCurrentIndex(int(PestaniaArticulos::Etiquetas));
        // The second format, which has to be stored as "2" by the run.
        control<ListaOpciones>(v, QStringLiteral("OPTFormatoEtiqueta"))->setListIndex(1);
        ListadoDePrueba::RespondoSalida(archivo);
        v.Aceptar();
        QFile f(archivo + QStringLiteral(".txt"));
        // Waits for the file to exist before opening it.
        ASSERT_TRUE(QTest::qWaitFor([&f] { return f.exists(); }));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().contains("Codigo: 0101001"));
    }
    // The 38 characters are 27 + 1 + 10: only the one in the middle may have changed.
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00106")).left(38),
              QString(27, u'X') + QStringLiteral("2") + QString(10, u'Y'));
    // A window built after the first has closed, so the format it shows comes from the stored row
    // and not from the earlier control.
    FRMListadosArticulos otra;
    EXPECT_EQ(control<ListaOpciones>(otra, QStringLiteral("OPTFormatoEtiqueta"))->ListIndex(), 1);
}

TEST_P(VentanaListadosArticulos, LosRangosConSuConsultaSuCompletadoYElDobleClic)
{
    articulo("0101001", "Bulones de acero");
    // Takes the place of the look-up window: it gives the answer set by the test and keeps the
    // requests it received.
    ConsultaFalsa consulta(QStringLiteral("FRMConsulta"), [] { VentanasInterfaz::Registro(); });
    FRMListadosArticulos v;
    v.show();
    // The focus can move between controls only in an active window, and the end of this test
    // depends on that.
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    auto *desde = control<QLineEdit>(v, QStringLiteral("TXTCampo0"));
    auto *hasta = control<QLineEdit>(v, QStringLiteral("TXTCampo1"));
    auto *descripcion = control<QLineEdit>(v, QStringLiteral("TXTCampo3"));
    consulta.respondo(QStringLiteral("0101001"));
    // The article's code into a code bound, its description into a description bound.
    QTest::mousePress(hasta, Qt::RightButton);
    // The code goes into the bound that was clicked.
    EXPECT_EQ(hasta->text(), QStringLiteral("0101001"));
    EXPECT_TRUE(desde->text().isEmpty()) << "the look-up fills its own bound only";
    QTest::mousePress(descripcion, Qt::RightButton);
    // The look-up answered with the code again, so the description was read from the article
    // before it was written here.
    EXPECT_EQ(descripcion->text(), QStringLiteral("Bulones de acero"));
    EXPECT_EQ(consulta.pedidos(), (QStringList{QStringLiteral("A/"), QStringLiteral("A/")}));
    // A double click copies the lower bound, an empty one too.
    QTest::mouseDClick(hasta, Qt::LeftButton);
    // The upper bound held 0101001, so copying the empty lower one has to clear it.
    EXPECT_TRUE(hasta->text().isEmpty());
    // A code typed is completed by the levels of the structure; an empty one is left silently.
    const struct
    {
        // The structure has levels of 2, 2 and 3 digits, and each part typed is filled with zeros
        // to its level: 1.1.1 gives 01, 01 and 001.
        const char *tecleado, *completo;
    } casos[] = {{"1.1.1", "0101001"}, {"", ""}};
    ASSERT_TRUE(FocoDePrueba::Activa(v)) << "back from the look-up";
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tecleado);
        dialogos.olvido();
        // The completion happens when the field loses the focus, so the field must have it before
        // the text is set.
        desde->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([desde] { return desde->hasFocus(); }));
        desde->setText(QLatin1String(c.tecleado));
        // Leaving the lower bound is what starts the completion; the text is compared only after
        // the focus has arrived here.
        hasta->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([hasta] { return hasta->hasFocus(); }));
        EXPECT_EQ(desde->text(), QLatin1String(c.completo));
        // Neither a completed code nor an empty one may bring up a message.
        EXPECT_TRUE(dialogos.mostrados().empty());
    }
}

// Without this line the window tests would be compiled but run on no engine.
TMOX_MOTORES_DE_PRUEBA(VentanaListadosArticulos);

} // namespace
