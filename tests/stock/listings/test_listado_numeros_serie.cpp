// The serial-number master listing and its window on each engine: a drill with four serials (in
// stock, gone out with a date, gone out by its voucher alone and without an entry date, in the
// second deposit), a grinder with one, a saw with one in the second deposit only, and an article
// that keeps no serials. The listing compared byte for byte, the conditions, deposits, bounds and
// orders as a table, the cells, an interrupted run and the window.

#include "DatosGenerales.h"
#include "FRMListadoNumerosSerie.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "ListadoDePrueba.h"
#include "ListadoNumerosSerie.h"
#include "ParametrosConsulta.h"
#include "PruebaDeListado.h"
#include "RegistroListado.h"
#include "RutasDePrueba.h"
#include "TablaDeCampos.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

using ListadoDePrueba::Cuento;
using PedidoSerie = ListadoNumerosSerie::Pedido;

// Lists the serial master from seven serials and checks the printed bytes, the selection, the
// workbook, a cancelled run and the window. SetUp fills the names, four articles and the serials,
// each written through serie(). pedido() gives a request wide enough for the serials of the three
// articles that keep them, which the tests then narrow; enTexto() runs it and series() reduces the
// text to the serials printed. m_impreso tells about the latest run, so each test runs the listing
// before reading it.
class ListadoNumerosSeriePrueba : public PruebaDeListado
{
protected:
    void SetUp() override
    {
        PruebaDeListado::SetUp();
        // The base's SetUp may have skipped or failed without stopping this one; going on would
        // add insert failures to the real cause.
        if (IsSkipped() || HasFatalFailure())
            return;
        filaTablas(QStringLiteral("SI15101"), funcionTablas({{1, "Central"}}));
        filaTablas(QStringLiteral("SI15102"), funcionTablas({{1, "Norte"}}));
        filaTablas(QStringLiteral("SI40101"), funcionTablas({{1, "Marca Uno"}}));
        filaTablas(QStringLiteral("SI40102"), funcionTablas({{1, "Marca Dos"}}));
        // The three articles with serials sort differently by each key, so an order that is
        // ignored shows up: by number 1, 2, 3; by description Amoladora, Sierra, Taladro, that is
        // 2, 3, 1; by equivalence A, B, C, that is 3, 2, 1.
        ejecuto(
            QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,MARCA,EQUIVALENC,NROSERIE) VALUES "
                           "('SE0001','Taladro','01','C','S'),('SE0002','Amoladora','02','B','S'),"
                           "('SE0003','Sierra','01','A','S'),('AB0001','Harina','01','D','N')"));
        // An invalid date stands for "no date" and reaches the table as a null.
        const QDate nada;
        const QString proveedor = QStringLiteral("Herramientas del Sur");
        // The one serial with an expiry date; the cells test looks for it in the first row under
        // the titles.
        serie({"SE0001", "A100", {2026, 3, 1}, "000100000001", "01", proveedor, {2027, 12, 31}});
        // The serial with every column of its exit filled in, used to check a whole row of the
        // workbook.
        serie({"SE0001",
               "A101",
               {2026, 3, 2},
               "000100000002",
               "01",
               proveedor,
               nada,
               {2026, 3, 10},
               "000200000005",
               "Juan Perez"});
        // Gone out by its voucher, with no date; entered with no date.
        serie({"SE0001", "A102", nada, "", "01", {}, nada, nada, "000200000006"});
        // The drill's only serial in deposit 02. With only that deposit and the serials in stock
        // chosen, it and the saw's Z1 are what remains.
        serie({"SE0001", "B200", {2026, 3, 5}, "000100000003", "02", proveedor});
        serie({"SE0002", "X1", {2026, 3, 1}, "000100000004", "01"});
        serie({"SE0003", "Z1", {2026, 3, 6}, "000100000007", "02"});
        // Its article keeps no serials.
        serie({"AB0001", "Q1", {2026, 3, 1}, "000100000008", "01"});
    }
    // The members after the deposit have defaults, so a serial that has not gone out is written
    // without naming its exit. The order matters because the values are given by position.
    struct Serie
    {
        const char *articulo, *numero;
        QDate entrada;
        const char *comprobante, *deposito;
        QString proveedor = {};
        QDate vencimiento = {}, salida = {};
        // Independent of the exit date: A102 has this voucher and no date, and it still has to
        // count as gone out.
        const char *comprobanteSalida = "";
        QString cliente = {};
    };
    void serie(const Serie &s)
    {
        // An invalid date is turned into a null of date type, so the column receives NULL and the
        // parameter keeps its type.
        const auto fecha = [](const QDate &d) {
            return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
        };
        // The codes follow from the names: a supplier's name brings P000001 and a customer's
        // C000001, while an empty name leaves its code empty. The dispatch is built from the
        // serial, so A101 is expected later with DS-A101.
        ASSERT_TRUE(Gestion().Execute(
            QStringLiteral("INSERT INTO NROSERIE (ARTICULO,NUMERO,FECENTRADA,COMENTRADA,DEPOSITO,"
                           "PROVEEDOR,RAZSOCPROV,FECHAVTO,FECSALIDA,COMSALIDA,CLIENTE,RAZSOCCLI,"
                           "DESPACHO,PARTIDA,OBSER) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            {QLatin1String(s.articulo), QLatin1String(s.numero), fecha(s.entrada),
             QLatin1String(s.comprobante), QLatin1String(s.deposito),
             s.proveedor.isEmpty() ? QString() : QStringLiteral("P000001"), s.proveedor,
             fecha(s.vencimiento), fecha(s.salida), QLatin1String(s.comprobanteSalida),
             s.cliente.isEmpty() ? QString() : QStringLiteral("C000001"), s.cliente,
             QString(QStringLiteral("DS-") + QLatin1String(s.numero)), QStringLiteral("PT-1"),
             QStringLiteral("Garantia")}));
    }

    static PedidoSerie pedido()
    {
        // The condition and the order are left at the request's own defaults, which the "both"
        // case shows to be serials in stock and gone out, ordered by article number.
        PedidoSerie p;
        p.desdeMarca = QStringLiteral("01");
        p.hastaMarca = QStringLiteral("02");
        p.depositos = QStringList{"01", "02"};
        return p;
    }
    std::optional<QByteArray> enTexto(
        const PedidoSerie &p, const std::function<bool()> &cancelo = [] { return false; })
    {
        return listo(&ListadoNumerosSerie::Imprimo, p, cancelo);
    }
    // The serials listed, each after its article when it is the first of it.
    QStringList series(const PedidoSerie &p)
    {
        // After ten heading lines, a serial's line is known by a blank at 31 and text at 32, dash
        // lines excluded. The length is tested first because at() may not go past the end. The
        // article stands only on its first serial, so the drill gives "SE0001 A100" and then just
        // "A101".
        const QString t = lineas(enTexto(p));
        QStringList s;
        for (const QString &l : t.split(u'\n').mid(10))
            if (l.size() > 32 && l.at(31) == u' ' && l.at(32) != u' ' && !l.startsWith(u'-'))
                s << QString(l.left(6).trimmed() + u' ' + l.mid(32, 15).trimmed()).trimmed();
        return s;
    }
};

TEST_P(ListadoNumerosSeriePrueba, TheMasterPrintsByteForByte)
{
    const std::optional<QByteArray> hecho = enTexto(pedido());
    // Checked before the value is dereferenced in the comparison.
    ASSERT_TRUE(hecho) << "nothing kept";
    EXPECT_TRUE(m_impreso);
    QFile esperado(RutasDePrueba::Fixture(QStringLiteral("listado_numeros_serie/maestro.txt")));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly)) << esperado.fileName().toStdString();
    EXPECT_EQ(hecho->toStdString(), esperado.readAll().toStdString());
}

TEST_P(ListadoNumerosSeriePrueba, TheConditionTheDepositsTheBoundsAndTheOrderChooseTheSerials)
{
    // Works on its own copy of the base request, so a change made by one case does not reach the
    // next.
    const auto con = [](const std::function<void(PedidoSerie &)> &cambio) {
        PedidoSerie p = pedido();
        cambio(p);
        return p;
    };
    const struct
    {
        const char *caso;
        PedidoSerie pedido;
        // The expected serials in printed order. Q1 is in none of the lists, because its article
        // AB0001 is marked as keeping no serials.
        QStringList series;
    } casos[] = {
        {"both", pedido(), {"SE0001 A100", "A101", "A102", "B200", "SE0002 X1", "SE0003 Z1"}},
        // A serial gone out by its voucher alone is not in stock.
        {"in stock",
         con([](PedidoSerie &p) { p.condicion = QStringLiteral("E"); }),
         {"SE0001 A100", "B200", "SE0002 X1", "SE0003 Z1"}},
        {"gone out",
         con([](PedidoSerie &p) { p.condicion = QStringLiteral("S"); }),
         {"SE0001 A101", "A102"}},
        // The saw has none in the first deposit: not even its title.
        {"the first deposit",
         con([](PedidoSerie &p) { p.depositos = QStringList{"01"}; }),
         {"SE0001 A100", "A101", "A102", "SE0002 X1"}},
        // "A1" as the upper bound takes every serial that begins with it.
        {"up to A1",
         con([](PedidoSerie &p) { p.hastaSerie = QStringLiteral("A1"); }),
         {"SE0001 A100", "A101", "A102"}},
        {"from B",
         con([](PedidoSerie &p) { p.desdeSerie = QStringLiteral("B"); }),
         {"SE0001 B200", "SE0002 X1", "SE0003 Z1"}},
        {"by description",
         con([](PedidoSerie &p) { p.orden = QStringLiteral("D"); }),
         {"SE0002 X1", "SE0003 Z1", "SE0001 A100", "A101", "A102", "B200"}},
        {"by equivalence",
         con([](PedidoSerie &p) { p.orden = QStringLiteral("E"); }),
         {"SE0003 Z1", "SE0002 X1", "SE0001 A100", "A101", "A102", "B200"}},
        {"the second brand",
         con([](PedidoSerie &p) { p.desdeMarca = QStringLiteral("02"); }),
         {"SE0002 X1"}},
        {"one article",
         con([](PedidoSerie &p) { p.desdeArticulo = p.hastaArticulo = QStringLiteral("SE0003"); }),
         {"SE0003 Z1"}},
        // Bound values, not statement text; no article reached lists nothing.
        {"apostrophes",
         con([](PedidoSerie &p) { p.desdeSerie = p.desdeArticulo = QStringLiteral("Z'"); }),
         {}},
        {"no deposit", con([](PedidoSerie &p) { p.depositos.clear(); }), {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(series(c.pedido), c.series);
        // Depends on the run made by series() just above. "apostrophes" and "no deposit" expect
        // nothing listed and therefore no output kept.
        EXPECT_EQ(m_impreso, !c.series.isEmpty());
    }
}

TEST_P(ListadoNumerosSeriePrueba, TheCellsCarryEverySerialColumnAndTheTotalsOnlyWhenAsked)
{
    for (const bool totales : {false, true}) {
        SCOPED_TRACE(totales);
        // The file name carries the flag as 0 or 1, so each pass writes a workbook of its own.
        const LibroDeCalculo::Celdas c = ListadoDePrueba::EnLibro(
            m_dir.filePath(QStringLiteral("series%1.xlsx").arg(int(totales))), dialogos,
            [totales](RegistroListado &r) {
                // Set on the output before the listing runs, since it decides whether total rows
                // are written to the cells.
                r.ExportarTotales = totales ? 1 : 0;
                return ListadoNumerosSerie::Imprimo(r, pedido(), [] { return false; });
            },
            0);
        // The titles, six serials and the drill's count when asked.
        ASSERT_EQ(c.size(), totales ? 8U : 7U);
        const QStringList titulos{"Articulo",     "Descripcion",  "Numero de Serie", "Entrada",
                                  "Comprobante",  "Deposito",     "Descripcion",     "Fecha Vto.",
                                  "Proveedor",    "Razon Social", "Salida",          "Comprobante",
                                  "Cliente",      "Razon Social", "Despacho",        "Partida",
                                  "Observaciones"};
        for (int i = 0; i < titulos.size(); ++i)
            EXPECT_EQ(c[0].value(i).toString(), titulos[i]) << i;
        // Row 2 is A101, the second serial of the drill. The empty text in the middle is the
        // expiry date it does not have.
        const QStringList salida{
            "SE0001",     "Taladro",      "A101",    "02/03/2026", "000100000002",
            "01",         "Central",      "",        "P000001",    "Herramientas del Sur",
            "10/03/2026", "000200000005", "C000001", "Juan Perez", "DS-A101",
            "PT-1",       "Garantia"};
        for (int i = 0; i < salida.size(); ++i)
            EXPECT_EQ(c[2].value(i).toString(), salida[i]) << i;
        EXPECT_EQ(c[1].value(7).toString(), QStringLiteral("31/12/2027"));
        // The drill's serials fill rows 1 to 4, so its total is row 5. The grinder and the saw
        // have one serial each and add no total: 1 + 6 + 1 = 8 rows.
        if (totales) {
            EXPECT_EQ(c[5].value(0).toString(), QStringLiteral("TOTAL SE0001 Taladro"));
            EXPECT_DOUBLE_EQ(c[5].value(1).toDouble(), 4);
        }
    }
}

TEST_P(ListadoNumerosSeriePrueba, AnInterruptedRunLeavesNoFile)
{
    int preguntas = 0;
    CodigoConsulta.clear();
    // The fourth question is answered with a stop, as 4 > 3 is the first that holds. Exactly four
    // questions are expected, so nothing may ask again after the refusal.
    EXPECT_FALSE(enTexto(pedido(), [&preguntas] { return ++preguntas > 3; }));
    EXPECT_FALSE(m_impreso);
    EXPECT_EQ(preguntas, 4);
    EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
}

TEST_P(ListadoNumerosSeriePrueba, TheWindowOpensOnEveryDepositAndWantsOneChosen)
{
    FRMListadoNumerosSerie v;
    v.show();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Listado Maestro de Números de Serie"));
    auto *depositos = v.findChild<ListaDeSeleccion *>(QStringLiteral("LSTDepositos"));
    ASSERT_TRUE(depositos);
    // One entry for each of the two deposit rows written in SetUp; the loop and the later choice
    // by index depend on it.
    ASSERT_EQ(depositos->ListCount(), 2);
    for (int i = 0; i < depositos->ListCount(); ++i)
        EXPECT_TRUE(depositos->Selected(i));
    const PedidoSerie p = v.Pedido();
    EXPECT_EQ(p.condicion, QStringLiteral("A"));
    EXPECT_EQ(p.orden, QStringLiteral("N"));
    // The brand range opens on the first and last brands of the table, the same bounds pedido()
    // sets by hand.
    EXPECT_EQ(p.desdeMarca, QStringLiteral("01"));
    EXPECT_EQ(p.hastaMarca, QStringLiteral("02"));

    // No deposit chosen: no message, no output asked, the focus on the list.
    QTest::mouseClick(depositos->viewport(), Qt::RightButton);
    // This marker has to survive the refused run, which shows that Aceptar went back before
    // starting a listing.
    CodigoConsulta = QStringLiteral("x");
    v.Aceptar();
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([depositos] { return depositos->hasFocus(); }));
    EXPECT_EQ(CodigoConsulta, QStringLiteral("x"));

    // The second deposit, serials in stock, by description.
    depositos->setSelected(1, true);
    // Index 0 of the condition is "in stock" and index 1 of the order is "by description", as the
    // text read below confirms.
    v.findChild<ListaOpciones *>(QStringLiteral("OPTCondicion"))->setListIndex(0);
    v.findChild<ListaOpciones *>(QStringLiteral("OPTOrden"))->setListIndex(1);
    const QString archivo = m_dir.filePath(QStringLiteral("ventana"));
    // Prepared beforehand because the output is asked for inside Aceptar.
    ListadoDePrueba::RespondoSalida(archivo);
    v.Aceptar();
    QFile hecho(archivo + QStringLiteral(".txt"));
    ASSERT_TRUE(hecho.open(QIODevice::ReadOnly));
    const QString t = QString::fromLatin1(hecho.readAll()).remove(QLatin1Char('\r'));
    // Two article lines are expected, the saw's and the drill's; the grinder has nothing in
    // deposit 02.
    EXPECT_EQ(Cuento(t, QStringLiteral("^SE000")), 2) << t.toStdString();
    // Sierra comes before Taladro by description, while by number the drill would be first. The
    // count above has already shown that both are present, so a position of -1 cannot pass for an
    // early one.
    EXPECT_LT(t.indexOf(QLatin1String("SE0003 Sierra")), t.indexOf(QLatin1String("SE0001")));
    EXPECT_EQ(Cuento(t, QStringLiteral("B200")), 1);
}

// Gives the suite its engines; without an instantiation none of the tests above would run.
TMOX_MOTORES_DE_PRUEBA(ListadoNumerosSeriePrueba);

} // namespace
