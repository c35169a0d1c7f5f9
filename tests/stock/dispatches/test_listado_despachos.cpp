// The dispatch listing and its window on each engine, on three articles of three brands with
// five dispatch rows (two lots of one dispatch, rows without lot and without expiry, an office
// and an origin without names) and their stock in two deposits: both layouts compared byte for
// byte with their expected files, the ranges, the article shown once, the cells, the page frame
// and the window's refusals.

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EstacionDePrueba.h"
#include "FRMListadoDespachos.h"
#include "ListaDeSeleccion.h"
#include "ListadoDePrueba.h"
#include "ListadoDespachos.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutasDePrueba.h"
#include "VentanasDePrueba.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using ListadoDePrueba::Cuento;
using PedidoLD = ListadoDespachos::Pedido;

// Loads a small stock database, runs the listing against it and checks what comes out as text, as
// spreadsheet cells or through the window. Most tests start from pedido(), change a field or two
// and hand the request to enTexto() or texto(), which leave in m_impreso whether the listing was
// kept; filas() then reduces the text to the rows listed. DatosGenerales is a global object, so
// SetUp() copies it before changing it and TearDown() puts the copy back.
class ListadoDespachosPrueba : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        // A skip or a fatal failure inside the base SetUp() only returns from that function, so
        // both are asked for here. Leaving before the copy keeps m_datos empty, which tells
        // TearDown() that there is nothing to restore.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos.emplace(DatosGenerales);
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria del Sur");
        DatosGenerales.EstructuraArticulos = QStringLiteral("16");
        // Packages print whole and units with two decimals: the stock test reads "2" packages and
        // "1.200,50" units.
        DatosGenerales.DecimalBultos = 0;
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.PeriodoStock.IngresoDesde = QDate(2026, 3, 1);
        DatosGenerales.PeriodoStock.IngresoHasta = QDate(2026, 3, 31);
        // Each order gives its own sequence: by number Bulones, Tuercas, Clavos; by description
        // Bulones, Clavos, Tuercas; by equivalence Tuercas, Clavos, Bulones. Brand order alone
        // matches the number order.
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,MARCA,EQUIVALENC) VALUES "
                               "('AB0001','Bulones','001','3'),('AB0002','Tuercas','002','1'),"
                               "('AC0001','Clavos','003','2')"));
        // Each key ends in the code it names: brand 001, office 01, origin CN, deposit 02. Origin
        // BR and office 99, used by one dispatch below, get no row here.
        for (const auto &[clave, nombre] :
             {std::pair{"SI401001", "Acme"}, std::pair{"SI401002", "Beta"},
              std::pair{"SI401003", "Gamma"}, std::pair{"SI06101", "Buenos Aires"},
              std::pair{"SI101CN", "China"}, std::pair{"SI15101", "Central"},
              std::pair{"SI15102", "Norte"}})
            filaTablas(QLatin1String(clave), funcionTablas({{1, nombre}}));
        // The two lots share a dispatch number and differ in lot and expiry, so a lot or expiry
        // range can part them while a dispatch range takes both or neither.
        despacho("AB0001", "26001IC04000", "L-07", "CN", "01", QDate(2027, 3, 31));
        despacho("AB0001", "26001IC04000", "L-08", "CN", "01", QDate(2027, 6, 30));
        // The empty date is stored as a null expiry, and twelve zeros in the lot column mark a row
        // without lot.
        despacho("AB0001", "26002IC05000", "000000000000", "BR", "99", {});
        despacho("AB0002", "26003IC01000", "L-01", "CN", "01", QDate(2027, 1, 15));
        despacho("AC0001", "26004IC02000", "000000000000", "CN", "01", {});
        // Only lot L-07 gets a ship, an entry date and a supplier; the cells test reads them back
        // from its row.
        ejecuto(QStringLiteral("UPDATE DESPACHO SET EMBARQUE='MSC AURORA',FECENTRADA='2026-04-02',"
                               "COMENTRADA='000100000123',PROVEEDOR='0000001',RAZSOCPROV="
                               "'Metalurgica Andes',OBSER='Primer embarque' WHERE PARTIDA='L-07'"));
        // Lot L-07 lies in both deposits and so gives two rows in stock mode. The last row names a
        // dispatch with no DESPACHO record, which leaves five of the six to list.
        ejecuto(QStringLiteral(
            "INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,BULTOS,UNIDADES) VALUES "
            "('AB0001','01','26001IC04000','L-07',2,1200.5),"
            "('AB0001','02','26001IC04000','L-07',1,30),"
            "('AB0001','01','26001IC04000','L-08',0,1500),"
            "('AB0002','02','26003IC01000','L-01',0,10),"
            "('AC0001','01','26004IC02000','000000000000',0,5),"
            "('AB0002','01','99999IC99999','L-99',4,4)"));
    }
    void TearDown() override
    {
        // The copy exists only if SetUp() got as far as making it; dereferencing an empty optional
        // would be undefined.
        if (m_datos)
            DatosGenerales = *m_datos;
        EstacionDePrueba::TearDown();
    }

    // Returns void because ASSERT_TRUE needs it. A failed insert ends this helper only: SetUp()
    // carries on with the failure recorded.
    void despacho(const char *articulo, const char *numero, const char *partida, const char *origen,
                  const char *aduana, const QDate &vencimiento)
    {
        // An invalid date is bound as a null QVariant of date type, so the parameter keeps its
        // type while the column receives null.
        ASSERT_TRUE(Gestion().Execute(
            QStringLiteral(
                "INSERT INTO DESPACHO (ARTICULO,DESPACHO,PARTIDA,ORIGEN,ADUANA,FECHAVTO) "
                "VALUES (?,?,?,?,?,?)"),
            {QLatin1String(articulo), QLatin1String(numero), QLatin1String(partida),
             QLatin1String(origen), QLatin1String(aduana),
             vencimiento.isValid() ? QVariant(vencimiento)
                                   : QVariant(QMetaType(QMetaType::QDate))}));
    }
    // Bounds left empty set no limit, and brands 001 to 003 take in all three articles. The
    // deposits are filled only in stock mode, as the window does in its own request.
    static PedidoLD pedido(bool stock = false)
    {
        PedidoLD p;
        p.desdeMarca = QStringLiteral("001");
        p.hastaMarca = QStringLiteral("003");
        p.stock = stock;
        if (stock)
            p.depositos = QStringList{QStringLiteral("01"), QStringLiteral("02")};
        return p;
    }
    // Returns the bytes of the text file, or nothing when the listing was dropped; m_impreso is
    // set in the same run. The line count and the last page are passed on as they come, and the
    // tests of the page frame are the ones that set them.
    std::optional<QByteArray> enTexto(const PedidoLD &p, int lineas = 0, int hastaHoja = 0)
    {
        return ListadoDePrueba::EnTexto(
            m_dir.filePath(QStringLiteral("despachos.txt")),
            [&p](RegistroListado &r) {
                return ListadoDespachos::Imprimo(r, p, [] { return false; });
            },
            m_impreso, lineas, hastaHoja);
    }
    // A dropped listing becomes an empty string, so a caller that must tell it from an empty text
    // looks at m_impreso. Carriage returns go so that "$" in the patterns matches right after the
    // last printed character.
    QString texto(const PedidoLD &p, int lineas = 0)
    {
        return QString::fromLatin1(enTexto(p, lineas).value_or(QByteArray()))
            .remove(QLatin1Char('\r'));
    }
    // The dispatches and lots listed, as "dispatch/lot" in their order.
    static QStringList filas(const QString &t)
    {
        QStringList f;
        const QRegularExpression patron(QStringLiteral("(\\d{5}IC\\d{5}) +(\\S+)"));
        for (const QString &l : t.split(QLatin1Char('\n'))) {
            // Only the text from column 60 on is searched, and a shorter line gives an empty
            // string and no match. The dispatch column starts further right: the page test finds
            // 67 blanks before it when the article is not repeated.
            const QRegularExpressionMatch m = patron.match(l.mid(60));
            if (m.hasMatch())
                f << m.captured(1) + QLatin1Char('/') + m.captured(2);
        }
        return f;
    }
    // The check is a non-fatal EXPECT because ASSERT cannot be used in a function that returns a
    // value. The object name goes into the failure message, which otherwise would not say which
    // control is absent.
    template <class T> static T *control(const QWidget &v, const char *nombre)
    {
        T *c = v.findChild<T *>(QLatin1String(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }

    // The word "struct" is needed: the global object has the same name as its type and hides it.
    std::optional<struct DatosGenerales> m_datos;
    // Holds the outcome of the latest enTexto() run, so it has to be read before the next run
    // overwrites it.
    bool m_impreso = false;
};

// Uses enTexto() and not texto(), so that the line ends are compared as well.
TEST_P(ListadoDespachosPrueba, BothLayoutsPrintByteForByte)
{
    for (const bool stock : {false, true}) {
        SCOPED_TRACE(stock ? "stock" : "master");
        const std::optional<QByteArray> hecho = enTexto(pedido(stock));
        ASSERT_TRUE(hecho) << "nothing kept";
        EXPECT_TRUE(m_impreso);
        QFile esperado(RutasDePrueba::Fixture(
            QStringLiteral("listado_despachos/%1.txt").arg(stock ? "stock" : "maestro")));
        // Opened without the text flag, so Qt translates no line ends and the bytes are those on
        // disk.
        ASSERT_TRUE(esperado.open(QIODevice::ReadOnly)) << esperado.fileName().toStdString();
        EXPECT_EQ(hecho->toStdString(), esperado.readAll().toStdString());
    }
}

// Each case changes a fresh request and names the rows it must leave, in their order. An upper
// bound is completed with "z" before it is compared, so "AB" becomes "ABzzzz": AB0001 and AB0002
// fall below it and AC0001 above.
TEST_P(ListadoDespachosPrueba, TheRangesAndTheOrderSelectTheRows)
{
    const QString lote7 = QStringLiteral("26001IC04000/L-07");
    const QString lote8 = QStringLiteral("26001IC04000/L-08");
    const QString sinLote = QStringLiteral("26002IC05000/000000000000");
    const QString tuercas = QStringLiteral("26003IC01000/L-01");
    const QString clavos = QStringLiteral("26004IC02000/000000000000");
    // Bounds compare as text. With the lot starting at "L-08", both "L-07" and "000000000000" sort
    // lower and drop out; with the description ending at "C", completed with "z", Bulones and
    // Clavos stay and Tuercas goes.
    const struct
    {
        const char *nombre;
        // Edits the request in place, so a case states only what differs from pedido().
        std::function<void(PedidoLD &)> cambio;
        // The rows expected, in order; an empty list also means that no listing is kept.
        QStringList filas;
    } casos[] = {
        {"everything", [](PedidoLD &) {}, {lote7, lote8, sinLote, tuercas, clavos}},
        // A short upper article covers every code it starts.
        {"two-character article",
         [](PedidoLD &p) { p.hastaArticulo = QStringLiteral("AB"); },
         {lote7, lote8, sinLote, tuercas}},
        {"article from",
         [](PedidoLD &p) { p.desdeArticulo = QStringLiteral("AB0002"); },
         {tuercas, clavos}},
        {"description",
         [](PedidoLD &p) { p.hastaDescripcion = QStringLiteral("C"); },
         {lote7, lote8, sinLote, clavos}},
        {"brand",
         [](PedidoLD &p) { p.hastaMarca = QStringLiteral("002"); },
         {lote7, lote8, sinLote, tuercas}},
        {"dispatch",
         [](PedidoLD &p) { p.hastaDespacho = QStringLiteral("26001"); },
         {lote7, lote8}},
        {"lot", [](PedidoLD &p) { p.desdePartida = QStringLiteral("L-08"); }, {lote8}},
        // Both expiry dates: rows without expiry are left out.
        {"expiry",
         [](PedidoLD &p) {
             // Lot L-07 expires on 31/03/2027 and the lot of the Tuercas on 15/01/2027, both
             // inside; lot L-08, on 30/06/2027, lies past the end.
             p.desdeVencimiento = QDate(2027, 1, 1);
             p.hastaVencimiento = QDate(2027, 4, 30);
         },
         {lote7, tuercas}},
        {"by description",
         [](PedidoLD &p) { p.orden = QStringLiteral("D"); },
         {lote7, lote8, sinLote, clavos, tuercas}},
        {"by equivalence",
         [](PedidoLD &p) { p.orden = QStringLiteral("E"); },
         {tuercas, clavos, lote7, lote8, sinLote}},
        {"by brand",
         [](PedidoLD &p) { p.orden = QStringLiteral("M"); },
         {lote7, lote8, sinLote, tuercas, clavos}},
        // Typed bounds with apostrophes are bounds like any other.
        {"apostrophes", [](PedidoLD &p) { p.hastaArticulo = QStringLiteral("A' OR '1'='1"); }, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Built anew for each case, so that no bound carries over to the next.
        PedidoLD p = pedido();
        c.cambio(p);
        const QString t = texto(p);
        EXPECT_EQ(filas(t), c.filas) << t.toStdString();
        // Reads the flag that texto() set two lines above: a request that selects no row must not
        // leave a listing.
        EXPECT_EQ(m_impreso, !c.filas.isEmpty());
    }
    // The heading shows the upper bounds as completed.
    PedidoLD p = pedido();
    p.hastaArticulo = QStringLiteral("AB");
    const QString t = texto(p);
    // Each bound is filled to the width of its column: "AB" takes four more characters to reach
    // six, while an empty upper bound becomes 20 for the description and 12 for the dispatch or
    // the lot. An empty lower bound prints as nothing.
    EXPECT_EQ(Cuento(t, QStringLiteral("^Desde-Hasta Articulo   :  - ABzzzz$")), 1);
    EXPECT_EQ(Cuento(t, QStringLiteral("^Desde-Hasta Descripcion:  - z{20}$")), 1);
    EXPECT_EQ(Cuento(t, QStringLiteral("^Desde-Hasta Marca      : 001 - 003$")), 1);
    EXPECT_EQ(Cuento(t, QStringLiteral("^Desde-Hasta Despacho   :  - z{12}$")), 1);
    EXPECT_EQ(Cuento(t, QStringLiteral("^Desde-Hasta Partida    :  - z{12}$")), 1);
}

// In stock mode the rows come from STOCK and not from DESPACHO: a lot appears once per deposit
// that holds it, and dispatch 26002IC05000, which has no stock, does not appear.
TEST_P(ListadoDespachosPrueba, StockModeListsTheChosenDepositsRowsThatHaveADispatch)
{
    const struct
    {
        // Replaces the two deposits of pedido(true); with "02" alone, lot L-07 gives one row
        // instead of two.
        QStringList depositos;
        QStringList filas;
    } casos[] = {
        {{"01", "02"},
         {"26001IC04000/L-07", "26001IC04000/L-07", "26001IC04000/L-08", "26003IC01000/L-01",
          "26004IC02000/000000000000"}},
        {{"02"}, {"26001IC04000/L-07", "26003IC01000/L-01"}},
        // A code with an apostrophe is a code like any other: none has it.
        {{"0'"}, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.depositos.join(QLatin1Char(',')).toStdString());
        PedidoLD p = pedido(true);
        p.depositos = c.depositos;
        EXPECT_EQ(filas(texto(p)), c.filas);
    }
    // Packages and units at their decimals, thousands grouped, a zero blank.
    const QString t = texto(pedido(true));
    // Without the multiline option "^" and "$" would match only at the ends of the whole text. The
    // first match is lot L-07 in deposit 01, the only line that prints the article's name.
    const QRegularExpression primera(QStringLiteral("^AB0001 Bulones .*$"),
                                     QRegularExpression::MultilineOption);
    const QString l = primera.match(t).captured(0);
    // Fatal, since the columns below are cut by position: deposit at 96, expiry at 99, packages at
    // 107 and units at 119, twelve wide, ending at 131. No match gives an empty string and stops
    // here too.
    ASSERT_EQ(l.size(), 131) << t.toStdString();
    EXPECT_EQ(l.mid(96, 2), QStringLiteral("01"));
    EXPECT_EQ(l.mid(99, 8), QStringLiteral("31/03/27"));
    EXPECT_EQ(l.mid(107, 12), QStringLiteral("           2"));
    EXPECT_EQ(l.mid(119, 12), QStringLiteral("    1.200,50"));
}

TEST_P(ListadoDespachosPrueba, TheArticleShowsOnceAlsoAcrossAPageAndTheCellsRepeatIt)
{
    const QStringList lineas = texto(pedido(), 19).split(QLatin1Char('\n'));
    ASSERT_TRUE(m_impreso);
    // QStringList::indexOf() with a regular expression must match the whole line, hence the
    // leading ".*". It returns -1 when there is no second page, which the next check catches.
    const qsizetype segunda = lineas.indexOf(QRegularExpression(QStringLiteral(".*Hoja Nro: +2$")));
    ASSERT_GT(segunda, 0) << lineas.join(QLatin1Char('\n')).toStdString();
    // A page of 19 holds one row under the heading and its ranges: the second row, of the same
    // article, opens the second page without its name.
    EXPECT_EQ(lineas.value(segunda + 5).left(67), QString(67, QLatin1Char(' ')))
        << lineas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lineas.value(segunda + 5).contains(QStringLiteral("26001IC04000 L-08")))
        << lineas.join(QLatin1Char('\n')).toStdString();
    // Counted over all the pages together: neither the second lot nor the page break may print the
    // name again.
    EXPECT_EQ(Cuento(lineas.join(QLatin1Char('\n')), QStringLiteral("^AB0001 Bulones ")), 1);

    // The same 19-line page is asked for here, to show that page breaks add neither captions nor
    // blank rows to the sheet.
    const LibroDeCalculo::Celdas c = ListadoDePrueba::EnLibro(
        m_dir.filePath(QStringLiteral("despachos.xlsx")), dialogos,
        [](RegistroListado &r) {
            return ListadoDespachos::Imprimo(r, pedido(true), [] { return false; });
        },
        19);
    ASSERT_EQ(c.size(), 6U) << "one caption row and a row per stock row";
    EXPECT_EQ(c[0].value(0).toString(), QStringLiteral("Articulo"));
    EXPECT_EQ(c[0].value(12).toString(), QStringLiteral("Razon Social"));
    EXPECT_EQ(c[0].value(16).toString(), QStringLiteral("Unidades"));
    // The three stock rows of AB0001 are lot L-07 twice and lot L-08 once. Here each carries the
    // article, while the text shows it on the first only.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(c[std::size_t(i)].value(0).toString(), QStringLiteral("AB0001"));
        EXPECT_EQ(c[std::size_t(i)].value(1).toString(), QStringLiteral("Bulones"));
    }
    // Row 1 is lot L-07 in deposit 01; its twin in deposit 02 comes after it, which is why the
    // deposit is checked further down.
    const auto &lote7 = c[1];
    EXPECT_EQ(lote7.value(2).toString(), QStringLiteral("26001IC04000"));
    EXPECT_EQ(lote7.value(4).toString(), QStringLiteral("Buenos Aires"));
    EXPECT_EQ(lote7.value(5).toString(), QStringLiteral("CN"));
    EXPECT_EQ(lote7.value(6).toString(), QStringLiteral("China"));
    EXPECT_EQ(lote7.value(7).toString(), QStringLiteral("MSC AURORA"));
    // Cells carry the year in four digits, where the text prints 31/03/27.
    EXPECT_EQ(lote7.value(8).toString(), QStringLiteral("31/03/2027"));
    EXPECT_EQ(lote7.value(9).toString(), QStringLiteral("02/04/2026"));
    EXPECT_EQ(lote7.value(12).toString(), QStringLiteral("Metalurgica Andes"));
    EXPECT_EQ(lote7.value(14).toString(), QStringLiteral("01"));
    EXPECT_DOUBLE_EQ(lote7.value(15).toDouble(), 2);
    // The cell keeps the plain amount, without the grouping and the fixed decimals of the text.
    EXPECT_DOUBLE_EQ(lote7.value(16).toDouble(), 1200.5);
}

// Both ways of ending without a listing look the same to the caller: no text, m_impreso false and
// CodigoConsulta at "FIN".
TEST_P(ListadoDespachosPrueba, NothingListedAndTheLastPageAskedDropTheListing)
{
    PedidoLD p = pedido();
    p.desdeArticulo = QStringLiteral("ZZ");
    EXPECT_FALSE(enTexto(p));
    EXPECT_FALSE(m_impreso);
    EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
    // At 19 lines this request needs a second page, as the page test shows, so a last page of 1
    // stops it. The page already made is dropped with the rest.
    EXPECT_FALSE(enTexto(pedido(), 19, 1));
    EXPECT_FALSE(m_impreso);
    EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
}

TEST_P(ListadoDespachosPrueba, TheWindowOpensOnTheWholeBrandsAndRefusesHalfARequest)
{
    FRMListadoDespachos v;
    v.show();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Listado Maestro de Despachos"));
    // Read before any control is touched: the brands run from the first to the last one in the
    // tables, and no expiry is proposed.
    PedidoLD p = v.Pedido();
    EXPECT_EQ(p.desdeMarca, QStringLiteral("001"));
    EXPECT_EQ(p.hastaMarca, QStringLiteral("003"));
    EXPECT_EQ(p.orden, QStringLiteral("N"));
    EXPECT_FALSE(p.desdeVencimiento.isValid());
    EXPECT_FALSE(p.stock);
    EXPECT_TRUE(p.depositos.isEmpty()) << "the deposits count only in stock mode";
    auto *marco = control<QGroupBox>(v, "FRADepositos");
    EXPECT_FALSE(marco->isEnabled());
    auto *stock = control<QCheckBox>(v, "CHKListarStock");
    stock->setChecked(true);
    EXPECT_TRUE(marco->isEnabled());
    // The deposits were already selected while the frame was disabled; ticking the box only makes
    // them count.
    EXPECT_EQ(v.Pedido().depositos, (QStringList{"01", "02"}));

    // Presses accept and expects one message, under the window's title, with the focus moved to
    // the control at fault. The message is compared as UTF-8 because one of them has an accented
    // letter. An ASSERT in here leaves the lambda only, not the test.
    const auto rechazo = [&](const char *mensaje, QWidget *foco) {
        // Forgets the messages of the previous refusal, or the count below would include them.
        dialogos.olvido();
        // A marker value: if the request went further, CodigoConsulta would no longer be "x".
        CodigoConsulta = QStringLiteral("x");
        v.Aceptar();
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados()[0].texto, QString::fromUtf8(mensaje));
        EXPECT_EQ(dialogos.mostrados()[0].titulo, v.windowTitle());
        EXPECT_EQ(CodigoConsulta, QStringLiteral("x")) << "the output options were not asked";
        // Focus changes arrive through the event loop, so the check waits instead of asking once.
        EXPECT_TRUE(QTest::qWaitFor([foco] { return foco->hasFocus(); }));
    };
    auto *depositos = control<ListaDeSeleccion>(v, "LSTDepositos");
    // Stock mode is still on here, so an empty selection of deposits is a reason to refuse.
    for (int i = 0; i < depositos->ListCount(); ++i)
        depositos->setSelected(i, false);
    rechazo("No se ha seleccionado ningún deposito", depositos);
    // Turns the deposit requirement off; otherwise the empty list would be refused again before
    // the dates are looked at.
    stock->setChecked(false);
    auto *desde = control<EditFecha>(v, "TXTDesdeFecha");
    auto *hasta = control<EditFecha>(v, "TXTHastaFecha");
    hasta->setValor(QDate(2027, 4, 30));
    rechazo("Ingrese la Fecha de Vencimiento Desde la cual desea listar.", desde);
    // Clears the upper date so that only the lower one is present and the opposite message is due.
    hasta->setValor({});
    desde->setValor(QDate(2027, 1, 1));
    rechazo("Ingrese la Fecha de Vencimiento Hasta la cual desea listar.", hasta);
}

TEST_P(ListadoDespachosPrueba, TheWindowListsThroughTheOutputOptions)
{
    const QString archivo = m_dir.filePath(QStringLiteral("despachos"));
    FRMListadoDespachos v;
    v.show();
    // The same lot in both bounds leaves a single row, and its expiry of 31/03/2027 lies within
    // the dates set below.
    control<QLineEdit>(v, "TXTCampo6")->setText(QStringLiteral("L-07"));
    control<QLineEdit>(v, "TXTCampo7")->setText(QStringLiteral("L-07"));
    control<EditFecha>(v, "TXTDesdeFecha")->setValor(QDate(2027, 1, 1));
    control<EditFecha>(v, "TXTHastaFecha")->setValor(QDate(2027, 12, 31));
    // The answers for the output options have to be ready before Aceptar(), which asks for them.
    // The name is given without extension, and the file is then opened with ".txt" added.
    ListadoDePrueba::RespondoSalida(archivo);
    v.Aceptar();
    QFile hecho(archivo + QStringLiteral(".txt"));
    ASSERT_TRUE(hecho.open(QIODevice::ReadOnly));
    // Carriage returns need no removal here: the pattern in filas() takes the lot up to the first
    // white space, and they count as such.
    EXPECT_EQ(filas(QString::fromLatin1(hecho.readAll())), (QStringList{"26001IC04000/L-07"}));
    EXPECT_TRUE(control<QPushButton>(v, "CMDAceptar")->isEnabled());
}

TEST_P(ListadoDespachosPrueba, WithoutBrandsTheFillerSaysSoAndNoBrandIsBound)
{
    // Has to run before the window is built, because the message appears during construction, with
    // no show().
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI40%'"));
    FRMListadoDespachos v;
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(QStringLiteral("No existen datos")))
        << dialogos.mostrados()[0].texto.toStdString();
    const PedidoLD p = v.Pedido();
    EXPECT_TRUE(p.desdeMarca.isEmpty());
    EXPECT_TRUE(p.hastaMarca.isEmpty());
    // Empty brand bounds set no limit: all five dispatch rows come out, as with 001 to 003.
    EXPECT_EQ(filas(texto(p)).size(), 5);
}

// TEST_P only defines the tests; they run once for each parameter that an instantiation supplies.
TMOX_MOTORES_DE_PRUEBA(ListadoDespachosPrueba);

} // namespace
