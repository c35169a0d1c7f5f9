// The article lookup offscreen on SQLite and on PostgreSQL, as its callers use it: the customer,
// the invoicing filter and the rate handed in, the article handed back (or nothing), the list in
// its three modes with the user's options, the range, the disabled articles, the function keys'
// first action, the substitutes of one installation, and the six detail tabs with their figures.

#include "BrowseGrid.h"
#include "ClsDespacho.h"
#include "ConsultaArticulos.h"
#include "DatosGenerales.h"
#include "EditNumero.h"
#include "EmpresaActual.h"
#include "FRMArticulos.h"
#include "FRMBuscar.h"
#include "FRMConsultaArticulos.h"
#include "FRMFiltro.h"
#include "FilasDeArticulo.h"
#include "GrillaArreglo.h"
#include "ImpresionesEnPdf.h"
#include "MenuDePrueba.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesTeclado.h"
#include "SentenciaGrilla.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"
#include "VentanasStock.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

using ConsultaArticulos::Modo;

// Each case fills a Pedido for the plain list and compares the whole WHERE text, so the order of
// the conditions counts too: lower bound, upper bound, invoiceable, disabling date. No database is
// needed, since only the text and its values are built.
TEST(ConsultaArticulos, ElWhereJuntaRangoFacturablesEInhabilitacion)
{
    struct Caso
    {
        // While this is false the two bounds are ignored: the second case carries 01 and 02 and
        // still gets no condition on ARTICULO.NUMERO.
        bool conRango;
        const char *desde;
        const char *hasta;
        bool facturables;
        const char *where;
        int valores; // bound values, today's date last
    };
    // An empty bound adds neither a condition nor a value. The third case has a lower bound and no
    // upper one, so it binds two values, the bound and the date; the fifth has both bounds and
    // binds three. FACTURABLE is compared with a literal and adds no value.
    const Caso casos[] = {
        {false, "", "", false, " WHERE (ARTICULO.FECINHAB>? OR ARTICULO.FECINHAB IS NULL)", 1},
        {false, "01", "02", true,
         " WHERE ARTICULO.FACTURABLE = 'S' AND (ARTICULO.FECINHAB>? OR ARTICULO.FECINHAB IS NULL)",
         1},
        {true, "01", "", true,
         " WHERE ARTICULO.NUMERO >= ? AND ARTICULO.FACTURABLE = 'S' AND (ARTICULO.FECINHAB>? OR "
         "ARTICULO.FECINHAB IS NULL)",
         2},
        {true, "", "", false, " WHERE (ARTICULO.FECINHAB>? OR ARTICULO.FECINHAB IS NULL)", 1},
        {true, "O'Brien", "02", false,
         " WHERE ARTICULO.NUMERO >= ? AND ARTICULO.NUMERO <= ? AND (ARTICULO.FECINHAB>? OR "
         "ARTICULO.FECINHAB IS NULL)",
         3},
    };
    // A fixed day, so that the comparison with the last bound value does not depend on when the
    // test runs.
    const QDate hoy(2026, 5, 4);
    for (const Caso &c : casos) {
        ConsultaArticulos::Pedido p;
        p.conRango = c.conRango;
        p.desde = QString::fromLatin1(c.desde);
        p.hasta = QString::fromLatin1(c.hasta);
        p.largoCodigo = 5;
        p.facturables = c.facturables;
        p.hoy = hoy;
        const auto partes = ConsultaArticulos::Articulos(Modo::Articulos, p);
        EXPECT_EQ(partes.where, QString::fromLatin1(c.where)) << c.desde << "-" << c.hasta;
        // A wrong count stops the test here, before last() is called on a list that could be
        // empty.
        ASSERT_EQ(partes.valores.size(), c.valores);
        EXPECT_EQ(partes.valores.last().toDate(), hoy);
    }
    // Typed text reaches the statement only as a bound value.
    ConsultaArticulos::Pedido p;
    p.conRango = true;
    p.desde = QStringLiteral("O'Brien");
    p.hoy = hoy;
    // The mode that brings in the stock per deposit puts no value of its own ahead of the range,
    // so the lower bound is still the first one. Values are bound by position: a new one in the
    // select part would shift them.
    EXPECT_EQ(ConsultaArticulos::Articulos(Modo::DepositosPorRenglon, p).valores.first(),
              QStringLiteral("O'Brien"));
    // The first flag stands for deposits per row and the second for stock per row. Deposits win
    // when both are set, and with neither set the list shows the articles alone.
    EXPECT_EQ(ConsultaArticulos::ModoDe(true, true), Modo::DepositosPorRenglon);
    EXPECT_EQ(ConsultaArticulos::ModoDe(false, true), Modo::StockPorRenglon);
    EXPECT_EQ(ConsultaArticulos::ModoDe(false, false), Modo::Articulos);
}

// The small company that the window tests share: A1, A2 and A3 can be offered, A4 and A5 are
// disabled, and A1 alone has stock, 10, 20 and 30 units in three deposits, 60 in total. The window
// takes its input from global variables and answers through them, so they are emptied before and
// after each test. Tests add their own rows before the step that reads them.
class ConsultasArticulos : public FilasDeArticulo
{
protected:
    void SetUp() override
    {
        FilasDeArticulo::SetUp();
        // A skip or a fatal failure inside the base's SetUp returns from that function and not
        // from this one. Without this check the rows below would be written with no company ready
        // to take them.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The setting belongs to the whole process, so TearDown removes it. It names a file in
        // this test's own temporary folder, which starts empty, so one test's options do not reach
        // the next.
        qputenv("TMOX_REGISTRO", m_dir.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
        // The window reads the users file of the company's folder, never of the working one.
        DirectorioEmpresaActual = m_dir.path() + QLatin1Char('/');
        // The name matters to some tests: the barred operations row is keyed by ANA, and the saved
        // grid layouts are looked for under this user and then under another.
        PerfilUsuario = QStringLiteral("ANA");
        DatosGenerales.EstructuraArticulos.clear();
        // Two decimals are part of what is tested: 0.001 units must round to 0 for a deposit to be
        // left out of an article's stock.
        DatosGenerales.DecimalCantidades = DatosGenerales.DecimalBultos = 2;
        DatosGenerales.DecimalPrecios = DatosGenerales.DecimalPreciosME = 2;
        DatosGenerales.FormatoCantidades = QStringLiteral("##,##0.00");
        DatosGenerales.FormatoPrecios = DatosGenerales.FormatoPreciosME =
            QStringLiteral("##,##0.00");
        // The dates are relative to the real day because the window compares FECINHAB with today's
        // date using a strict "greater than". A2, disabled from tomorrow, is still offered; a date
        // equal to today already fails the comparison.
        const QDate hoy = QDate::currentDate();
        articulo("A1", "Tornillo", {{QStringLiteral("FACTURABLE"), QStringLiteral("S")}});
        articulo("A2", "Tuerca",
                 {{QStringLiteral("FACTURABLE"), QStringLiteral("S")},
                  {QStringLiteral("FECINHAB"), hoy.addDays(1)}});
        // The one article with the dispatch, serial number and kit flags, which open three of the
        // detail tabs. It is also the one offered article that cannot be invoiced, so it drops out
        // under the invoicing filter.
        articulo("A3", "Arandela",
                 {{QStringLiteral("FACTURABLE"), QStringLiteral("N")},
                  {QStringLiteral("DESPACHO"), QStringLiteral("S")},
                  {QStringLiteral("NROSERIE"), QStringLiteral("S")},
                  {QStringLiteral("KIT"), QStringLiteral("S")}});
        // Disabled from today on, and since yesterday: neither is offered.
        articulo("A4", "Hoy", {{QStringLiteral("FECINHAB"), hoy}});
        articulo("A5", "Ayer", {{QStringLiteral("FECINHAB"), hoy.addDays(-1)}});
        // The units come from the deposit's code, 10 times its number: "03" gives 30. Different
        // figures show at once which deposit a row belongs to.
        for (const char *d : {"01", "02", "03"})
            stock("A1", d, 10 * QByteArray(d).toInt());
        CodigoConsulta.clear();
        SubtipoConsulta.clear();
        AccionConsulta.clear();
        RutinasGenerales::LimpioParametros();
    }
    // Runs even when SetUp skipped or failed, so nothing here may count on the company having been
    // opened.
    void TearDown() override
    {
        qunsetenv("TMOX_REGISTRO");
        DirectorioEmpresaActual.clear();
        CodigoConsulta.clear();
        SubtipoConsulta.clear();
        AccionConsulta.clear();
        PerfilUsuario.clear();
        // The connection may be missing after a skipped SetUp. NMOD is emptied because the
        // substitutes test sets it, and it changes what the window shows.
        if (ConexionGestion)
            ConexionGestion->NMOD.clear();
        DatosGenerales.DecimalCantidades = DatosGenerales.DecimalBultos = 0;
        DatosGenerales.DecimalPrecios = DatosGenerales.DecimalPreciosME = 0;
        DatosGenerales.FormatoCantidades.clear();
        DatosGenerales.FormatoPrecios.clear();
        DatosGenerales.FormatoPreciosME.clear();
        FilasDeArticulo::TearDown();
    }
    // The extra columns come by value, so the caller's map stays as it was. DESCRIP is inserted
    // last and would replace one given in the map.
    void articulo(const char *numero, const char *descripcion, QVariantMap extra = {})
    {
        extra.insert(QStringLiteral("DESCRIP"), QString::fromUtf8(descripcion));
        fila(QStringLiteral("ARTICULO"), QStringLiteral("NUMERO"), QString::fromLatin1(numero),
             extra);
    }
    // Writes one stock row. A PARTIDA given in the extra columns is respected, but DEPOSITO,
    // UNIDADES, BULTOS and DESPACHO come from the arguments or are fixed here, and replace the
    // same keys in the map.
    void stock(const char *numero, const char *deposito, double unidades, const char *despacho = "",
               QVariantMap extra = {})
    {
        extra.insert(QStringLiteral("DEPOSITO"), QString::fromLatin1(deposito));
        extra.insert(QStringLiteral("UNIDADES"), unidades);
        extra.insert(QStringLiteral("BULTOS"), 0);
        // A blank dispatch or lot as the stock keeps it.
        extra.insert(QStringLiteral("DESPACHO"),
                     *despacho ? QString::fromLatin1(despacho) : QStringLiteral("0"));
        if (!extra.contains(QStringLiteral("PARTIDA")))
            extra.insert(QStringLiteral("PARTIDA"), QStringLiteral("0"));
        fila(QStringLiteral("STOCK"), QStringLiteral("ARTICULO"), QString::fromLatin1(numero),
             extra);
    }
    // The article list's rows as "number|deposit|units".
    static QStringList renglones(const FRMConsultaArticulos &c)
    {
        // Columns 0, 17 and 19 hold the number, the deposit and the units. The units go from
        // formatted text to a number and back, so the expected values do not depend on the
        // decimals or the regional marks: 10 with two decimals reads "10".
        QStringList v;
        const BrowseGrid *t = c.Tabla();
        for (int f = 0; f < t->CantidadFilas(); ++f)
            v << t->Texto(f, 0).trimmed() + QLatin1Char('|') + t->Texto(f, 17).trimmed() +
                     QLatin1Char('|') +
                     QString::number(RutinasGenerales::ConviertoNumero(t->Texto(f, 19)));
        return v;
    }
    // Reads the first column of a grid, whatever code it holds: the tests use it for articles,
    // dispatches, deposits and serial numbers.
    static QStringList numeros(const BrowseGrid *t)
    {
        QStringList v;
        for (int f = 0; f < t->CantidadFilas(); ++f)
            v << t->Texto(f, 0).trimmed();
        return v;
    }
    // Makes the article's row the current one, which is what refreshes the detail tables. With
    // deposits per row an article has several rows and this takes the first. A failed ASSERT
    // leaves this function but not the calling test, which goes on with the row it had.
    static void voyA(FRMConsultaArticulos &c, const QString &numero)
    {
        const int fila = int(numeros(c.Tabla()).indexOf(numero));
        ASSERT_GE(fila, 0) << numero.toStdString();
        c.Tabla()->setFilaActual(fila);
    }
    // Compares a cell as a number, free of the regional marks. Tests for which an empty cell
    // differs from a zero look at Texto instead.
    static double numero(const Grilla *g, int fila, int columna)
    {
        return RutinasGenerales::ConviertoNumero(g->Texto(fila, columna));
    }
    // Holds the registry file and serves as the company's folder. It is deleted along with the
    // fixture object, which the framework creates anew for each test.
    QTemporaryDir m_dir;
};

// In every mode the list is read a page at a time, the stock per deposit included, which is
// summed apart from the articles: a statement the grid cannot page would be read whole.
TEST(ConsultaArticulos, LaListaDeCadaModoSeLeePorPaginas)
{
    ConsultaArticulos::Pedido p;
    p.hoy = QDate(2026, 3, 1);
    // The three modes build different statements, so each must pass on its own; the message gives
    // the mode's number to tell which one did not.
    for (const Modo modo : {Modo::Articulos, Modo::StockPorRenglon, Modo::DepositosPorRenglon}) {
        const ConsultaArticulos::Partes partes = ConsultaArticulos::Articulos(modo, p);
        EXPECT_TRUE(SentenciaGrilla::Desempate(
                        SentenciaGrilla::Compongo(partes.select, partes.where, {}, partes.orden))
                        .paginable)
            << int(modo);
    }
}

// The two options are toggles that affect each other. From deposits per row, N leaves stock per
// row, E turns that off, E turns it on again, N goes back to deposits and turns stock per row off,
// and a last N leaves the plain list. The test follows that path and then opens a second window to
// see that the last state was kept.
TEST_P(ConsultasArticulos, LaListaPorDepositoPorStockOSinStockSegunLasOpcionesDelUsuario)
{
    {
        FRMConsultaArticulos c;
        // Both options on the first time: deposits rule.
        EXPECT_EQ(renglones(c), (QStringList{"A1|01|10", "A1|02|20", "A1|03|30", "A2||0", "A3||0"}))
            << "three deposits give three rows, no stock one row";
        // With a row per deposit the side table of stock is hidden. isVisibleTo is asked because
        // the window has not been shown, and isVisible would be false for its children in any
        // case.
        EXPECT_FALSE(c.TablaStock()->isVisibleTo(&c));
        EXPECT_TRUE(c.Tabla()->Columna(17).Visible);
        c.ProcesoOpcion(QStringLiteral("N"));
        EXPECT_EQ(renglones(c), (QStringList{"A1||60", "A2||0", "A3||0"}))
            << "deposits off leaves stock per row as it was";
        // Hiding the deposit column goes with the change of mode: the units in column 19 now are
        // the sum of the deposits, 10 + 20 + 30 = 60.
        EXPECT_FALSE(c.Tabla()->Columna(17).Visible);
        EXPECT_TRUE(c.Tabla()->Columna(19).Visible);
        c.ProcesoOpcion(QStringLiteral("E"));
        EXPECT_EQ(numeros(c.Tabla()), (QStringList{"A1", "A2", "A3"}));
        EXPECT_FALSE(c.Tabla()->Columna(19).Visible);
        c.ProcesoOpcion(QStringLiteral("E"));
        c.ProcesoOpcion(QStringLiteral("N"));
        // Five rows are the three deposits of A1 plus one each for A2 and A3, so the list is back
        // to deposits.
        EXPECT_EQ(renglones(c).size(), 5) << "deposits on turns stock per row off";
        c.ProcesoOpcion(QStringLiteral("N"));
        EXPECT_EQ(numeros(c.Tabla()), (QStringList{"A1", "A2", "A3"}));
        // The first window is closed before the second one opens, so what the second lists comes
        // from the options that were kept and not from a shared window.
        c.reject();
    }
    // Kept per user: the next opening lists one row per article.
    FRMConsultaArticulos otra;
    EXPECT_EQ(numeros(otra.Tabla()), (QStringList{"A1", "A2", "A3"}));
    EXPECT_FALSE(otra.Tabla()->Columna(19).Visible);
    EXPECT_TRUE(finales.isEmpty());
}

// A deposit whose stock is kept by dispatch and lot is one row, with the sum of all of them.
TEST_P(ConsultasArticulos, PorDepositoUnRenglonSumaLosDespachosYPartidasDelDeposito)
{
    // In deposit 01 the units are 5 + 7 + 1 = 13, over two dispatches and one separate lot;
    // deposit 02 has 2. A join straight to the stock rows would give three rows for deposit 01.
    stock("A3", "01", 5, "D2");
    stock("A3", "01", 7, "D1");
    stock("A3", "01", 1, "D1", {{QStringLiteral("PARTIDA"), QStringLiteral("P1")}});
    stock("A3", "02", 2, "D1");
    FRMConsultaArticulos c;
    EXPECT_EQ(renglones(c),
              (QStringList{"A1|01|10", "A1|02|20", "A1|03|30", "A2||0", "A3|01|13", "A3|02|2"}));
    c.reject();
}

// Sorting and filtering add column names to a statement that now brings in the stock as well. A
// name shared by both tables must point to the article's, or the engine rejects it as ambiguous
// and a message appears; that is why the test checks that no message was shown.
TEST_P(ConsultasArticulos, ConStockPorRenglonSeOrdenaYFiltraPorLasColumnasDelArticulo)
{
    // As the article's record writes them (the engines order a missing flag apart).
    ejecuto(QStringLiteral("UPDATE ARTICULO SET DESPACHO='N' WHERE DESPACHO IS NULL"));
    FRMConsultaArticulos c;
    c.ProcesoOpcion(QStringLiteral("N"));
    BrowseGrid *t = c.Tabla();
    ASSERT_TRUE(t->Columna(19).Visible) << "stock per row";
    // "Despacho" and "Partida" are the article's flags, though the stock has columns of the
    // same names.
    for (int columna : {11, 10}) {
        dialogos.olvido();
        // The groups are emptied on each turn so that the column is sorted alone, not under the
        // one before.
        t->LimpioAgrupadas();
        t->AgregoAgrupada(columna, true);
        ModoOperacion = QStringLiteral("DESC");
        // Starts as true so that the window has to clear it: a handler that did nothing would fail
        // the check below.
        bool cancelar = true;
        Q_EMIT t->ColumnaAgrupada(columna, cancelar);
        EXPECT_FALSE(cancelar) << columna;
        EXPECT_TRUE(dialogos.mostrados().isEmpty()) << columna;
    }
    ASSERT_EQ(t->CantidadFilas(), 3);
    // The dispatch flag is the last column of the loop, so it is the order in force here. A3 has S
    // and the UPDATE above gave N to the others, so descending order puts A3 first on both
    // engines.
    EXPECT_EQ(numeros(t).first(), QStringLiteral("A3")) << "the dispatch flag, descending";
    t->LimpioAgrupadas();
    t->setFilterText(10, QStringLiteral("S"));
    Q_EMIT t->FiltroConfirmado();
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(numeros(t), QStringList{"A3"}) << "only the article tracked by dispatch";
    EXPECT_TRUE(finales.isEmpty());
}

// The side table gives the deposits of the current article when the list has a row per article,
// hence the change of mode before looking at it.
TEST_P(ConsultasArticulos, ElStockDeUnRenglonDejaFueraLosDepositosEnCero)
{
    // The units are not zero in the table, but they are at two decimals. A condition of "not equal
    // to 0" without rounding would let this deposit in.
    stock("A1", "04", 0.001);
    FRMConsultaArticulos c;
    c.ProcesoOpcion(QStringLiteral("N"));
    voyA(c, QStringLiteral("A1"));
    QStringList depositos;
    for (int f = 0; f < c.TablaStock()->CantidadFilas(); ++f)
        depositos << c.TablaStock()->Texto(f, 0).trimmed() + QLatin1Char('=') +
                         QString::number(numero(c.TablaStock(), f, 1));
    EXPECT_EQ(depositos, (QStringList{"01=10", "02=20", "03=30"}))
        << "a deposit whose units round to 0 is left out";
    // Moving to an article without stock must empty the side table, not leave the deposits of A1
    // in it.
    voyA(c, QStringLiteral("A2"));
    EXPECT_EQ(c.TablaStock()->CantidadFilas(), 0);
    EXPECT_TRUE(finales.isEmpty());
}

// The same global carries the customer in and the article out, so the window has to empty it when
// it opens; otherwise a cancelled lookup would hand the customer's code back as if it were an
// article. The description goes in ParametrosTexto[0], and Encontrado tells whether there was a
// choice.
TEST_P(ConsultasArticulos, ElArticuloElegidoVuelveConSuDescripcionYCancelarNoDevuelveNada)
{
    {
        CodigoConsulta = QStringLiteral("0000012");
        FRMConsultaArticulos c;
        EXPECT_TRUE(CodigoConsulta.isEmpty()) << "the customer is taken and emptied";
        c.show();
        voyA(c, QStringLiteral("A3"));
        QTest::mouseClick(c.findChild<QPushButton *>(QStringLiteral("CMDAceptar")), Qt::LeftButton);
        EXPECT_EQ(c.result(), QDialog::Accepted);
        EXPECT_EQ(CodigoConsulta, QStringLiteral("A3"));
        // The description comes back filled up to 200 characters, so a caller that wants the bare
        // text has to trim it, as the next line does.
        EXPECT_EQ(RutinasGenerales::ParametrosTexto[0].size(), 200);
        EXPECT_EQ(RutinasGenerales::ParametrosTexto[0].trimmed(), QStringLiteral("Arandela"));
        EXPECT_TRUE(Encontrado);
    }
    {
        // Enter on the list accepts too.
        FRMConsultaArticulos c;
        c.show();
        voyA(c, QStringLiteral("A2"));
        // The key goes to the inner view and not to the grid around it, as the view is the widget
        // that takes the keyboard.
        QTest::keyClick(c.Tabla()->Vista(), Qt::Key_Return);
        EXPECT_EQ(CodigoConsulta, QStringLiteral("A2"));
    }
    // Both inputs are set so that cancelling can be seen to clear them: the customer must not come
    // back, nor the invoicing filter stay on for the next opening.
    CodigoConsulta = QStringLiteral("0000012");
    SubtipoConsulta = QStringLiteral("F");
    FRMConsultaArticulos c;
    c.show();
    QTest::mouseClick(c.findChild<QPushButton *>(QStringLiteral("CMDCancelar")), Qt::LeftButton);
    EXPECT_EQ(CodigoConsulta, QString()) << "never the caller's own customer back";
    EXPECT_FALSE(Encontrado);
    EXPECT_TRUE(SubtipoConsulta.isEmpty()) << "closing empties the context";

    // The typed answer of new callers.
    alMostrarse<FRMConsultaArticulos>([](FRMConsultaArticulos *v) {
        // Runs while Elijo waits for the user, so it has to be registered before that call. Row 0
        // is A1 in its first deposit.
        v->Tabla()->setFilaActual(0);
        v->Aceptar();
    });
    const auto elegido = FRMConsultaArticulos::Elijo(nullptr, {});
    // Stops here when nothing came back, since reading through an empty optional is undefined.
    ASSERT_TRUE(elegido.has_value());
    EXPECT_EQ(elegido->numero, QStringLiteral("A1"));
    EXPECT_EQ(elegido->descripcion, QStringLiteral("Tornillo"));
    alMostrarse<FRMConsultaArticulos>([](FRMConsultaArticulos *v) { v->reject(); });
    EXPECT_FALSE(FRMConsultaArticulos::Elijo(nullptr, {}).has_value());
    EXPECT_TRUE(finales.isEmpty());
}

// Three openings in a row that build on each other: the first with the invoicing filter, the
// second without it and with a range, the third to see that the range box was kept.
TEST_P(ConsultasArticulos, SoloFacturablesNiInhabilitadosYUnRangoParcial)
{
    // The F does two things: it limits the list to invoiceable articles and shows the label
    // LBLTexto. It lasts for one opening, so the second window below shows no label.
    SubtipoConsulta = QStringLiteral("F");
    {
        FRMConsultaArticulos c;
        c.show();
        EXPECT_TRUE(c.findChild<QLabel *>(QStringLiteral("LBLTexto"))->isVisible());
        // Leaves stock per row as the kept option, which is why the second window lists one row
        // per article without asking again.
        c.ProcesoOpcion(QStringLiteral("N"));
        // A3 is dropped because its FACTURABLE is N, and A4 and A5 because of their dates.
        EXPECT_EQ(numeros(c.Tabla()), (QStringList{"A1", "A2"}))
            << "invoiceable, and not disabled today or yesterday";
        c.reject();
    }
    articulo("B10", "Otro");
    articulo("B20", "Otro mas");
    FRMConsultaArticulos c;
    c.show();
    EXPECT_FALSE(c.findChild<QLabel *>(QStringLiteral("LBLTexto"))->isVisible());
    c.findChild<QCheckBox *>(QStringLiteral("CHKPedirRangos"))->setChecked(true);
    c.findChild<QLineEdit *>(QStringLiteral("TXTDHArticulo_0"))->setText(QStringLiteral("A2"));
    auto *hasta = c.findChild<QLineEdit *>(QStringLiteral("TXTDHArticulo_1"));
    QTest::mouseDClick(hasta, Qt::LeftButton);
    EXPECT_EQ(hasta->text(), QStringLiteral("A2")) << "a double click copies Desde";
    // The expected rows show how the range works: A1 falls below A2, B10 begins with B1 and stays
    // in, B20 is past it. A plain comparison with "B1" would leave B10 out, since the longer text
    // sorts after it.
    hasta->setText(QStringLiteral("B1"));
    // Writing in the boxes does not read the list; this call does.
    c.AbroRango();
    EXPECT_EQ(numeros(c.Tabla()), (QStringList{"A2", "A3", "B10"}))
        << "a partial upper bound takes every number beginning with it";
    c.reject();
    // The range box is kept: the next opening waits for a range.
    FRMConsultaArticulos espera;
    EXPECT_EQ(espera.Tabla()->CantidadFilas(), 0);
    EXPECT_TRUE(espera.ArticuloActual().isEmpty());
    // With no current row, accepting has no article to give, and the code returned has to stay
    // empty.
    espera.Aceptar();
    EXPECT_TRUE(CodigoConsulta.isEmpty()) << "nothing to accept";
    EXPECT_TRUE(finales.isEmpty());
}

// The action's first letter chooses the filter or the search and the second the column it starts
// on: FD gives column 1, FE column 2 and BN column 0.
TEST_P(ConsultasArticulos, LasTeclasDeFuncionAbrenElFiltroOLaBusquedaEnSuColumna)
{
    struct Caso
    {
        const char *accion;
        int columna;
        bool filtro;
    };
    for (const Caso &caso : {Caso{"FD", 1, true}, Caso{"FE", 2, true}, Caso{"BN", 0, false}}) {
        AccionConsulta = QString::fromLatin1(caso.accion);
        // Starts at -1 so that a callback that did not run cannot be taken for column 0.
        int columna = -1;
        bool abierto = false;
        if (caso.filtro) {
            alMostrarse<FRMFiltro>([&](FRMFiltro *filtro) {
                // The column travels to the filter window in a shared parameter, so it is read
                // while that window is open, before other code can use the same slot.
                columna = RutinasGenerales::ParametrosEntero[0];
                abierto = true;
                filtro->reject();
            });
        } else {
            alMostrarse<FRMBuscar>([&](FRMBuscar *buscar) {
                abierto = true;
                buscar->reject();
            });
        }
        FRMConsultaArticulos c;
        c.show();
        // The action's window may open only once events are processed after the show, so the test
        // waits for the callback, for up to three seconds, instead of looking at once.
        ASSERT_TRUE(QTest::qWaitFor([&abierto] { return abierto; }, 3000)) << caso.accion;
        if (caso.filtro) {
            EXPECT_EQ(columna, caso.columna) << caso.accion;
        }
        EXPECT_EQ(c.Tabla()->ColumnaActual(), caso.columna) << caso.accion;
        // The action is used up on opening; left in place, the next lookup would start with the
        // same filter or search.
        EXPECT_TRUE(AccionConsulta.isEmpty());
        c.reject();
    }
    EXPECT_TRUE(finales.isEmpty());
}

// Checks the converted price in column 8. It starts from the customer's price, or from the general
// one when the customer has none, and crosses to the other currency: a local list is divided by
// the rate and a foreign one multiplied by it.
TEST_P(ConsultasArticulos, LosPreciosConElClienteLaCotizacionYLaVigencia)
{
    // Lists: local without dates, foreign with both dates, local with only an end date.
    filaTablas(QStringLiteral("SI20101"), QStringLiteral("MINORISTA       L N"));
    // The catalogue's text goes by position: the name fills 16 characters, L or E is the 17th, the
    // start date as day, month and year begins at the 21st and the end date at the 31st. A changed
    // number of blanks would move a date out of its place.
    filaTablas(QStringLiteral("SI20102"), QStringLiteral("DOLARES         E S 01012026  31122026"));
    filaTablas(QStringLiteral("SI20103"), QStringLiteral("MAYORISTA       L N           30062026"));
    // Writes one price row. Customer "0" marks the general price of the list; another code marks
    // that customer's own price or discount.
    const auto precio = [this](const char *lista, const char *cliente, double p, double d) {
        fila(QStringLiteral("LISTAS"), QStringLiteral("ARTICULO"), QStringLiteral("A1"),
             {{QStringLiteral("LISTA"), QString::fromLatin1(lista)},
              {QStringLiteral("CLIENTE"), QString::fromLatin1(cliente)},
              {QStringLiteral("PRECIO"), p},
              {QStringLiteral("DESCTO"), d},
              {QStringLiteral("FECULTACT"), QDate(2026, 3, 2)}});
    };
    precio("01", "0", 100, 0);
    precio("02", "0", 100, 0);
    precio("03", "0", 90, 0);
    precio("03", "0000012", 0, 5); // a discount only
    precio("01", "0000012", 80, 0);
    precio("01", "0000099", 70, 0); // another customer's
    precio("09", "0", 1, 0);        // a list not in the catalogue
    CodigoConsulta = QStringLiteral("0000012");
    // The caller's rate goes in a shared parameter that the window sets back to 0 on opening, so a
    // later window has to be given its own.
    RutinasGenerales::ParametrosNumero[0] = 4;
    FRMConsultaArticulos c;
    EXPECT_EQ(RutinasGenerales::ParametrosNumero[0], 0) << "the rate is taken";
    EXPECT_EQ(c.CotizacionUsada(), 4);
    c.ProcesoOpcion(QStringLiteral("N"));
    voyA(c, QStringLiteral("A1"));
    c.TabDatos()->setCurrentIndex(FRMConsultaArticulos::Listas);
    const GrillaArreglo *t = c.TListas();
    // The seven price rows give three lines: the general and the customer's rows of a list are
    // joined in one, the other customer's is ignored, and list 09 has no catalogue entry.
    ASSERT_EQ(t->CantidadFilas(), 3);
    EXPECT_EQ(t->Texto(0, 0), QStringLiteral("01"));
    EXPECT_EQ(t->Texto(0, 4), QStringLiteral("02/03/2026"));
    EXPECT_EQ(numero(t, 0, 5), 100);
    EXPECT_EQ(numero(t, 0, 6), 80);
    // List 01 is local and the customer pays 80, so 80 / 4 = 20; the general price would have
    // given 25.
    EXPECT_EQ(numero(t, 0, 8), 20) << "the customer's price converted";
    EXPECT_EQ(numero(t, 1, 5), 100);
    // The customer has no price in list 02, so the general one is used: 100 x 4 = 400.
    EXPECT_EQ(numero(t, 1, 8), 400) << "a foreign list times the rate";
    EXPECT_TRUE(t->Texto(2, 6).isEmpty()) << "a customer price of 0 shows nothing";
    EXPECT_EQ(numero(t, 2, 7), 5);
    // Here the customer has a discount and no price. The result is 90 / 4 = 22.5, so the 5 percent
    // is shown in its own column and not taken off the converted figure.
    EXPECT_EQ(numero(t, 2, 8), 22.5) << "converted from the general price";
    EXPECT_EQ(t->Texto(0, 9), QString());
    EXPECT_EQ(t->Texto(1, 9), QStringLiteral("Desde 01/01/2026 al 31/12/2026"));
    // The text begins with a blank because the "Desde" part is left out when there is no start
    // date.
    EXPECT_EQ(t->Texto(2, 9), QStringLiteral(" al 30/06/2026"));

    // Without a customer only the general prices; without a rate the day's, and 1 without one.
    voyA(c, QStringLiteral("A2"));
    // The tabs are changed there and back because choosing the tab that is already current emits
    // no change, and the price list might not be read again.
    c.TabDatos()->setCurrentIndex(FRMConsultaArticulos::Articulos);
    c.TabDatos()->setCurrentIndex(FRMConsultaArticulos::Listas);
    EXPECT_TRUE(t->Texto(0, 5).isEmpty()) << "another article's prices are not kept";
    c.reject();
    {
        // Set again because the first window used it up. With no customer the general price is
        // converted: 100 / 4 = 25.
        RutinasGenerales::ParametrosNumero[0] = 4;
        FRMConsultaArticulos general;
        // The option kept from the first window was stock per row, so this N goes back to deposits
        // and A1 has three rows again. The prices belong to the article, so the row chosen makes
        // no difference.
        general.ProcesoOpcion(QStringLiteral("N"));
        voyA(general, QStringLiteral("A1"));
        general.TabDatos()->setCurrentIndex(FRMConsultaArticulos::Listas);
        EXPECT_TRUE(general.TListas()->Texto(0, 6).isEmpty());
        EXPECT_EQ(numero(general.TListas(), 0, 8), 25) << "the general price converted";
        general.reject();
    }
    EXPECT_EQ(FRMConsultaArticulos().CotizacionUsada(), 1) << "no rate of the day";
    // A rate row like the capture of any other catalogue entry: the key ends in the date and the
    // value is aligned right in ten characters. With no rate from the caller the window uses it,
    // and 100 / 2.5 = 40.
    filaTablas(QStringLiteral("SI37120260101"), QStringLiteral("       2.5"));
    FRMConsultaArticulos sinCliente;
    EXPECT_EQ(sinCliente.CotizacionUsada(), 2.5);
    sinCliente.ProcesoOpcion(QStringLiteral("N"));
    voyA(sinCliente, QStringLiteral("A1"));
    sinCliente.TabDatos()->setCurrentIndex(FRMConsultaArticulos::Listas);
    EXPECT_TRUE(sinCliente.TListas()->Texto(0, 6).isEmpty());
    EXPECT_EQ(numero(sinCliente.TListas(), 0, 8), 40);

    // Position 13 of the user's barred operations closes the price tab.
    filaTablas(QStringLiteral("SI051ANA     AR"), QStringLiteral("NNNNNNNNNNNNS"));
    FRMConsultaArticulos barrada;
    EXPECT_FALSE(barrada.TabDatos()->isTabEnabled(FRMConsultaArticulos::Listas));
    EXPECT_TRUE(finales.isEmpty());
}

// The price row is stored under C00012 and the caller hands in c00012. The engine returns the row
// either way, so the window's own comparison has to ignore case as well; otherwise it would not
// recognise the row as the customer's.
TEST_P(ConsultasArticulos, ElClienteTomaSuPrecioAunqueLoHayanEscritoEnMinusculas)
{
    filaTablas(QStringLiteral("SI20101"), QStringLiteral("MINORISTA       L N"));
    for (const auto &[cliente, precio] : {std::pair{"0", 100}, std::pair{"C00012", 80}})
        fila(QStringLiteral("LISTAS"), QStringLiteral("ARTICULO"), QStringLiteral("A1"),
             {{QStringLiteral("LISTA"), QStringLiteral("01")},
              {QStringLiteral("CLIENTE"), QString::fromLatin1(cliente)},
              {QStringLiteral("PRECIO"), precio}});
    // The engines find the customer's row without regard to case; so does the price tab.
    CodigoConsulta = QStringLiteral("c00012");
    FRMConsultaArticulos c;
    c.ProcesoOpcion(QStringLiteral("N"));
    voyA(c, QStringLiteral("A1"));
    c.TabDatos()->setCurrentIndex(FRMConsultaArticulos::Listas);
    // Both columns are checked because a row wrongly told apart could end up in the general price,
    // not just be missing from the customer's.
    EXPECT_EQ(numero(c.TListas(), 0, 5), 100) << "the general price stays the list's";
    EXPECT_EQ(numero(c.TListas(), 0, 6), 80);
    EXPECT_TRUE(finales.isEmpty());
}

// The toolkit's menu of the price and deposit tabs prints its pages headed by the tab's name.
// The prices and deposits grids open with the layout their user saved from their menu; another
// user's open as designed.
TEST_P(ConsultasArticulos, LasFichasDePreciosYDepositosAbrenConElDisenioDeSuUsuario)
{
    // Pointers to the window's methods and not to grids, since each turn opens a new window and
    // the same pair has to be found in it. The text is the name the layout is saved under.
    const std::pair<GrillaArreglo *(FRMConsultaArticulos::*)() const, const char *> grillas[] = {
        {&FRMConsultaArticulos::TListas, "CONSULTA ARTICULOS\\PRECIOS"},
        {&FRMConsultaArticulos::TablaDepT, "CONSULTA ARTICULOS\\DEPOSITO"}};
    const int ancho = 3000;
    std::vector<int> disenados;
    {
        FRMConsultaArticulos c;
        c.show();
        for (const auto &[grilla, nombre] : grillas) {
            // The designed width is noted before the menu changes it, as it is what the second
            // user must find.
            disenados.push_back((c.*grilla)()->Columna(1).Width);
            GuardoAnchoDesdeSuMenu(*(c.*grilla)(), 1, ancho, QString::fromLatin1(nombre), dialogos);
        }
        c.reject();
    }
    for (const char *quien : {"ANA", "BETO"}) {
        // The user has to be set before the window is created, since the layout is read as it
        // opens. ANA, who saved it, gets 3000; BETO gets the width noted above.
        PerfilUsuario = QString::fromLatin1(quien);
        FRMConsultaArticulos c;
        for (std::size_t i = 0; i < std::size(grillas); ++i)
            EXPECT_EQ((c.*grillas[i].first)()->Columna(1).Width,
                      PerfilUsuario == u"ANA" ? ancho : disenados[i])
                << quien << " " << grillas[i].second;
    }
}

TEST_P(ConsultasArticulos, LasFichasDePreciosYDepositosImprimenConSuNombre)
{
    // One list and one deposit in the catalogues, so that both grids have rows to print.
    filaTablas(QStringLiteral("SI20101"), QStringLiteral("MINORISTA       L N"));
    filaTablas(QStringLiteral("SI15101"), QStringLiteral("CENTRAL"));
    FRMConsultaArticulos c;
    c.show();
    c.ProcesoOpcion(QStringLiteral("N"));
    voyA(c, QStringLiteral("A1"));
    const ImpresionesEnPdf impresiones;
    const std::tuple<int, GrillaArreglo *, const char *> fichas[] = {
        {FRMConsultaArticulos::Listas, c.TListas(), "CONSULTA ARTICULOS\\PRECIOS"},
        {FRMConsultaArticulos::Depositos, c.TablaDepT(), "CONSULTA ARTICULOS\\DEPOSITO"}};
    for (const auto &[ficha, grilla, nombre] : fichas) {
        // The tab must be the current one for its grid to be on view and receive the right click
        // that opens the menu.
        c.TabDatos()->setCurrentIndex(ficha);
        // The grid is copied into the lambda under its own name because C++17 does not allow
        // capturing a structured binding directly.
        impresiones.ImprimoDesdeElMenuDeGrilla(QString::fromLatin1(nombre), [grilla = grilla] {
            QTest::mouseClick(grilla->Vista()->viewport(), Qt::RightButton);
        });
    }
    c.reject();
    EXPECT_TRUE(finales.isEmpty());
}

// Follows the four figures of a deposit, each from its own table: stock from STOCK, committed from
// customers' order lines, pending from purchase order lines and reserved from production orders.
// The expected numbers are what remains to be done, not what was ordered.
TEST_P(ConsultasArticulos, ElStockPorDepositoConComprometidoPendienteYReservadoPorTalle)
{
    filaTablas(QStringLiteral("SI15101"), QStringLiteral("CENTRAL"));
    filaTablas(QStringLiteral("SI15102"), QStringLiteral("SUCURSAL"));
    // Labels take four characters each: S, M, four blanks and XL. Size n goes to grid column 4 +
    // n, so the blank third label is column 6 and XL is column 7.
    filaTablas(QStringLiteral("SI191CUR  1"), QStringLiteral("S   M       XL"));
    ejecuto(QStringLiteral("UPDATE ARTICULO SET CODTALLE='CUR' WHERE NUMERO='A1'"));
    ejecuto(QStringLiteral("UPDATE STOCK SET TALLE00=4, TALLE01=6, TALLE02=1 WHERE "
                           "ARTICULO='A1' AND DEPOSITO='01'"));
    // One helper for both kinds of order line, whose columns differ in the ending of the quantity
    // done, REM or REC, and in the name of the deposit. TIPO is written for the customers' lines
    // alone.
    const auto pedido = [this](const char *tabla, const char *item, double ped, double hecho,
                               double bultosPed, double bultosHechos, double talle2) {
        const bool cliente = QByteArray(tabla) == "PDITEMS";
        const QString h = cliente ? QStringLiteral("REM") : QStringLiteral("REC");
        QVariantMap v{{QStringLiteral("ITEM"), QString::fromLatin1(item)},
                      {cliente ? QStringLiteral("DEPSALIDA") : QStringLiteral("DEPENTRADA"),
                       QStringLiteral("01")},
                      {QStringLiteral("CANTPED"), ped},
                      {QStringLiteral("CANT") + h, hecho},
                      {QStringLiteral("BULTPED"), bultosPed},
                      {QStringLiteral("BULT") + h, bultosHechos},
                      {QStringLiteral("CANTPEDT02"), talle2},
                      {QStringLiteral("CUMPLIDO"), QStringLiteral("N")}};
        if (cliente)
            v.insert(QStringLiteral("TIPO"), QStringLiteral("P"));
        fila(QString::fromLatin1(tabla), QStringLiteral("ARTICULO"), QStringLiteral("A1"), v);
    };
    // This line leaves 5 - 1 = 4 units and 2 - 1 = 1 package to deliver, so it counts as
    // committed. The next has 8 units left but no packages, and adding it would give 12.
    pedido("PDITEMS", "001", 5, 1, 2, 1, 3);
    pedido("PDITEMS", "002", 9, 1, 2, 2, 0); // every package delivered: not committed
    pedido("OCITEMS", "0001", 7, 0, 1, 0, 0);
    const auto orden = [this](const char *item, double aProducir, double utilizado) {
        fila(QStringLiteral("ORDPROD"), QStringLiteral("ARTICULO"), QStringLiteral("A1"),
             {{QStringLiteral("ITEM"), QString::fromLatin1(item)},
              {QStringLiteral("DEPOSITO"), QStringLiteral("02")},
              {QStringLiteral("APRODUCIR"), aProducir},
              {QStringLiteral("UTILIZADO"), utilizado}});
    };
    // Reserved is 10 - 4 = 6. Counting item 0000 as well would give 56, as that line is what the
    // order makes and not what it uses up.
    orden("0001", 10, 4);
    orden("0000", 50, 0); // the order's own product
    FRMConsultaArticulos c;
    voyA(c, QStringLiteral("A1"));
    c.TabDatos()->setCurrentIndex(FRMConsultaArticulos::Depositos);
    const GrillaArreglo *t = c.TablaDepT();
    // Deposits 01 and 02 are in the catalogue, so 2 x 5 + 1 = 11. The second block starts at row
    // 5, which puts its reserved figure at row 5 + 3 = 8.
    ASSERT_EQ(t->CantidadFilas(), 11) << "five rows per deposit and one more";
    EXPECT_EQ(t->Texto(0, 0), QStringLiteral("01"));
    EXPECT_EQ(t->Texto(0, 1), QStringLiteral("CENTRAL"));
    EXPECT_EQ(t->Texto(5, 0), QStringLiteral("02"));
    for (int f = 0; f < 4; ++f)
        EXPECT_EQ(t->Texto(f, 2),
                  (QStringList{"Stock", "Comprometido", "Pendiente", "Reservado"}.at(f)));
    EXPECT_EQ(numero(t, 0, 3), 10);
    EXPECT_EQ(numero(t, 1, 3), 4) << "only the line with packages still to deliver";
    EXPECT_EQ(numero(t, 2, 3), 7);
    EXPECT_EQ(numero(t, 8, 3), 6) << "to produce less used, item 0000 left out";
    EXPECT_EQ(numero(t, 5, 3), 20) << "deposit 03 is not in the catalogue";
    // The curve's labels name the size columns; a blank label hides its column and leaves the
    // orders' figures of that size empty, while the stock shows every size.
    EXPECT_EQ(t->Columna(4).Caption, QStringLiteral("S"));
    EXPECT_TRUE(t->Columna(4).Visible);
    EXPECT_FALSE(t->Columna(6).Visible);
    EXPECT_EQ(t->Columna(7).Caption, QStringLiteral("XL"));
    // The stock has 1 unit in the unlabelled size and shows it although the column is hidden; the
    // order's 3 units of the same size are left out, as the next line checks.
    EXPECT_EQ(numero(t, 0, 6), 1);
    EXPECT_TRUE(t->Texto(1, 6).isEmpty());
    EXPECT_TRUE(finales.isEmpty());
}

// Gives A3 a dispatch, a serial number, a component and two movements, then goes through the tabs
// in turn. The stock rows are split over two deposits so that the sum per dispatch differs from
// its parts.
TEST_P(ConsultasArticulos, DespachosSeriesMovimientosYComponentesSoloDondeElArticuloLosTiene)
{
    fila(QStringLiteral("DESPACHO"), QStringLiteral("ARTICULO"), QStringLiteral("A3"),
         {{QStringLiteral("DESPACHO"), QStringLiteral("D1")},
          {QStringLiteral("PARTIDA"), QString::fromLatin1(ClsDespacho::kSinDato)},
          {QStringLiteral("ORIGEN"), QStringLiteral("CH")}});
    stock("A3", "01", 5, "D1");
    stock("A3", "02", 2, "D1");
    fila(QStringLiteral("NROSERIE"), QStringLiteral("ARTICULO"), QStringLiteral("A3"),
         {{QStringLiteral("NUMERO"), QStringLiteral("S-1")}});
    fila(QStringLiteral("COMPOSIC"), QStringLiteral("PRODUCTO"), QStringLiteral("A3"),
         {{QStringLiteral("MATPRIMA"), QStringLiteral("A1")},
          {QStringLiteral("CANTIDAD"), 2},
          {QStringLiteral("SECUENCIA"), 1}});
    // Both movements share code, letter and item and differ in date and number, which is what
    // tells them apart when matched with their headers.
    const auto item = [this](const char *fecha, const char *comprobante, const char *es,
                             double unidades) {
        fila(QStringLiteral("ITITEMS"), QStringLiteral("ARTICULO"), QStringLiteral("A3"),
             {{QStringLiteral("FECEMISION"), QDate::fromString(QLatin1String(fecha), Qt::ISODate)},
              {QStringLiteral("CODMOV"), QStringLiteral("MV")},
              {QStringLiteral("NROCOMP"), QString::fromLatin1(comprobante)},
              {QStringLiteral("LETRA"), QStringLiteral("X")},
              {QStringLiteral("ITEM"), QStringLiteral("0001")},
              {QStringLiteral("ES"), QString::fromLatin1(es)},
              {QStringLiteral("UNIDADES"), unidades}});
    };
    item("2026-02-01", "000100000001", "E", 8);
    item("2026-03-01", "000100000002", "S", 3);
    // Only the second movement gets a header, with the same date, code, letter and number and a
    // voiding date. The first has none and must still be listed, so the list cannot require one.
    fila(QStringLiteral("ITCABEZA"), QStringLiteral("NROCOMP"), QStringLiteral("000100000002"),
         {{QStringLiteral("FECEMISION"), QDate(2026, 3, 1)},
          {QStringLiteral("CODMOV"), QStringLiteral("MV")},
          {QStringLiteral("LETRA"), QStringLiteral("X")},
          {QStringLiteral("FECANULACION"), QDate(2026, 3, 5)}});

    FRMConsultaArticulos c;
    c.ProcesoOpcion(QStringLiteral("N"));
    QTabWidget *tabs = c.TabDatos();
    // The tabs follow the flags of the current article, so the same window is checked on one
    // article without them and then on one that has them.
    voyA(c, QStringLiteral("A1"));
    for (int ficha : {FRMConsultaArticulos::Despachos, FRMConsultaArticulos::Series,
                      FRMConsultaArticulos::Componentes})
        EXPECT_FALSE(tabs->isTabEnabled(ficha)) << ficha;
    voyA(c, QStringLiteral("A3"));
    for (int ficha : {FRMConsultaArticulos::Despachos, FRMConsultaArticulos::Series,
                      FRMConsultaArticulos::Componentes})
        EXPECT_TRUE(tabs->isTabEnabled(ficha)) << ficha;

    tabs->setCurrentIndex(FRMConsultaArticulos::Despachos);
    EXPECT_EQ(numeros(c.TablaDespacho()), (QStringList{"D1", "D1"}))
        << "one row per dispatch, lot and deposit";
    EXPECT_EQ(numero(c.TablaDespacho(), 1, 13), 2);
    // This tab has its own option for deposits, apart from the article list's. Turned off, the two
    // rows of D1 become one with 5 + 2 = 7 units.
    c.ProcesoOpcionDespacho(QStringLiteral("N"));
    ASSERT_EQ(numeros(c.TablaDespacho()), QStringList{"D1"});
    EXPECT_EQ(numero(c.TablaDespacho(), 0, 13), 7);
    // The dispatch's stock per deposit, its blank lot meeting the stock's blank one.
    c.TablaDespacho()->setFilaActual(0);
    c.AbroStockDespacho();
    EXPECT_EQ(numeros(c.TablaStockDesp()), (QStringList{"01", "02"}));

    tabs->setCurrentIndex(FRMConsultaArticulos::Series);
    EXPECT_EQ(numeros(c.TablaSerie()), QStringList{"S-1"});
    tabs->setCurrentIndex(FRMConsultaArticulos::Movimientos);
    const BrowseGrid *m = c.TablaMovimientos();
    ASSERT_EQ(m->CantidadFilas(), 2);
    EXPECT_EQ(m->Texto(0, 2).trimmed(), QStringLiteral("000100000002")) << "newest first";
    // Units that leave go in column 6 and those that enter in column 5, according to ES, so a
    // movement fills one of the two and the other reads 0.
    EXPECT_EQ(numero(m, 0, 6), 3);
    EXPECT_EQ(numero(m, 0, 5), 0);
    EXPECT_EQ(numero(m, 1, 5), 8);
    EXPECT_FALSE(m->Texto(0, 10).trimmed().isEmpty()) << "a voided item shows its date";
    EXPECT_TRUE(m->Texto(1, 10).trimmed().isEmpty());
    // The computed figures are neither sorted nor filtered.
    bool cancelar = false;
    Q_EMIT c.TablaMovimientos()->ColumnaAgrupada(5, cancelar);
    EXPECT_TRUE(cancelar);
    // Not through the filter bar either.
    dialogos.olvido();
    // Column 5 holds an 8 in one of the two rows, so a filter that took effect would leave one row
    // and one passed to the engine would bring a message. Two rows and no message show it was
    // dropped.
    c.TablaMovimientos()->setFilterText(5, QStringLiteral("8"));
    Q_EMIT c.TablaMovimientos()->FiltroConfirmado();
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(m->CantidadFilas(), 2);
    tabs->setCurrentIndex(FRMConsultaArticulos::Componentes);
    ASSERT_EQ(numeros(c.TablaComponentes()), QStringList{"A1"});
    EXPECT_EQ(c.TablaComponentes()->Texto(0, 1).trimmed(), QStringLiteral("Tornillo"));
    EXPECT_TRUE(finales.isEmpty());
}

// The substitutes table follows the mode of the main list, and a click on it changes which article
// the window gives back. A2 has no stock of its own, so the figures seen next to it come from A1.
TEST_P(ConsultasArticulos, ConSustitutosElElegidoVuelveConSuPropiaDescripcion)
{
    // The substitutes belong to the installation with this value. It is set before the window is
    // created and TearDown empties it.
    ConexionGestion->NMOD = QStringLiteral("WERN");
    fila(QStringLiteral("SUSTITUTOS"), QStringLiteral("ARTICULO"), QStringLiteral("A2"),
         {{QStringLiteral("SUSTITUTO"), QStringLiteral("A1")}});
    FRMConsultaArticulos c;
    c.show();
    voyA(c, QStringLiteral("A2"));
    EXPECT_EQ(numeros(c.TablaSustitutos()), (QStringList{"A1", "A1", "A1"}))
        << "a row per deposit of the substitute";
    c.ProcesoOpcion(QStringLiteral("N"));
    // The change of mode reads the list again, so A2 has to be chosen anew before looking at its
    // substitutes.
    voyA(c, QStringLiteral("A2"));
    EXPECT_EQ(numeros(c.TablaSustitutos()), QStringList{"A1"});
    EXPECT_EQ(numero(c.TablaSustitutos(), 0, 19), 60);
    const auto *total = c.findChild<QLabel *>(QStringLiteral("LBLStock"));
    // The expected text is written with a point and then given the decimal mark of the machine, so
    // the test passes under other regional settings.
    EXPECT_EQ(total->text(),
              QStringLiteral("Stock Total = 60.00")
                  .replace(QLatin1Char('.'), RutinasGenerales::MarcasRegionales().decimal));
    EXPECT_EQ(total->palette().color(QPalette::Window), QColor(0x80, 0xFF, 0x80));
    voyA(c, QStringLiteral("A3"));
    EXPECT_EQ(c.TablaSustitutos()->CantidadFilas(), 0);
    EXPECT_EQ(total->palette().color(QPalette::Window), QColor(255, 0, 0)) << "no stock";
    voyA(c, QStringLiteral("A2"));
    const QModelIndex primera = c.TablaSustitutos()->Vista()->model()->index(0, 0);
    c.TablaSustitutos()->Vista()->setCurrentIndex(primera);
    // The click needs real coordinates, which is why the window was shown: the centre of the first
    // cell is worked out from the view itself.
    QTest::mouseClick(c.TablaSustitutos()->Vista()->viewport(), Qt::LeftButton, {},
                      c.TablaSustitutos()->Vista()->visualRect(primera).center());
    EXPECT_EQ(c.ArticuloActual(), QStringLiteral("A1"));
    c.Aceptar();
    EXPECT_EQ(CodigoConsulta, QStringLiteral("A1"));
    // The current row of the main list is still A2, so a description read from there would be that
    // of another article.
    EXPECT_EQ(RutinasGenerales::ParametrosTexto[0].trimmed(), QStringLiteral("Tornillo"))
        << "the substitute's own description, not the list row's";
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(ConsultasArticulos, LaVentanaDeArticulosLaAbrePorSuNombreYTomaElNumero)
{
    // The article window asks for the lookup by name, so the names have to be registered before it
    // is used.
    VentanasStock::Registro();
    FRMArticulos articulos;
    articulos.show();
    auto *desde = articulos.findChild<QLineEdit *>(QStringLiteral("TXTDHArticulo0"));
    ASSERT_NE(desde, nullptr);
    alMostrarse<FRMConsultaArticulos>([](FRMConsultaArticulos *v) {
        // Must be registered before the signal below, which opens the lookup and returns once it
        // is closed. Row 1 is A1 again, in deposit 02, so the number returned does not depend on
        // which of its rows was taken.
        v->Tabla()->setFilaActual(1);
        v->Aceptar();
    });
    Q_EMIT desde->customContextMenuRequested({});
    EXPECT_EQ(desde->text(), QStringLiteral("A1")) << "deposits per row: A1's second deposit";
    EXPECT_TRUE(desde->isEnabled());
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(ConsultasArticulos, LasImagenesDeUnRenglonPorSuImagenOSuNumero)
{
    ejecuto(QStringLiteral("UPDATE ARTICULO SET IMAGEN='foto' WHERE NUMERO='A3'"));
    FRMConsultaArticulos c;
    c.ProcesoOpcion(QStringLiteral("N"));
    voyA(c, QStringLiteral("A1"));
    // The code handed over is an A followed by the image's name, or by the article's number when
    // it has no image: "A" + "A1" gives AA1 and "A" + "foto" gives Afoto.
    c.ProcesoOpcion(QStringLiteral("I"));
    EXPECT_EQ(CodigoConsulta, QStringLiteral("AA1")) << "no image: the article's number";
    voyA(c, QStringLiteral("A3"));
    c.ProcesoOpcion(QStringLiteral("I"));
    EXPECT_EQ(CodigoConsulta, QStringLiteral("Afoto"));
    EXPECT_TRUE(finales.isEmpty());
}

// Opens the lookup with the key and not with a call, to see what the key routine gathers from the
// window around the field: the rate and the invoicing filter.
TEST_P(ConsultasArticulos, F2EnLaFacturaEsUnaConsultaConSuCotizacionYNoTomaLaRespuesta)
{
    VentanasStock::Registro();
    QWidget factura;
    // The object names are what make this plain widget pass for the invoice and its box pass for
    // the rate, so changing them would leave the lookup without its rate.
    factura.setObjectName(QStringLiteral("FRMFacturacion"));
    auto *cotizacion = new EditNumero(&factura);
    cotizacion->setObjectName(QStringLiteral("TXTCotizacion"));
    cotizacion->setValor(4);
    auto *codigo = new QLineEdit(&factura);
    factura.show();
    double usada = 0;
    bool facturables = false;
    alMostrarse<FRMConsultaArticulos>([&](FRMConsultaArticulos *v) {
        // Noted while the lookup is open, since it is gone by the time the key routine returns and
        // the checks run.
        usada = v->CotizacionUsada();
        facturables = v->findChild<QLabel *>(QStringLiteral("LBLTexto"))->isVisibleTo(v);
        v->Tabla()->setFilaActual(0);
        v->Aceptar();
    });
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    EXPECT_TRUE(RutinasGenerales::ProcesoTeclasEspeciales(codigo, f2));
    EXPECT_EQ(usada, 4);
    EXPECT_TRUE(facturables);
    // The lookup was accepted with a row chosen, so the empty answer comes from the key routine
    // clearing it and not from a cancelled window.
    EXPECT_TRUE(CodigoConsulta.isEmpty()) << "a consultation: the invoice takes nothing";
    EXPECT_TRUE(RutinasGenerales::ParametrosTexto[0].isEmpty());
    EXPECT_TRUE(finales.isEmpty());
}

// Runs the tests written with TEST_P once per engine; without it they would be compiled but not
// run.
TMOX_MOTORES_DE_PRUEBA(ConsultasArticulos);

} // namespace
