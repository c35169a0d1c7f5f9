// The stock slip listings and their window on each engine, against a month of production slips
// built by hand: exits and an entry of raw materials on two production orders, a purchase among
// the codes chosen, a slip of a code and an article that no longer exist, a slip without a
// production order and one after the period. The three types compared byte for byte, the
// levels, the production-order bounds and the other filters, the cells, a starred overflow, an
// interrupted run and the window.

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "FRMListadosVales.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "ListadoDePrueba.h"
#include "ListadosVales.h"
#include "ParametrosConsulta.h"
#include "PruebaDeListado.h"
#include "RegistroListado.h"
#include "RutasDePrueba.h"
#include "TablaDeCampos.h"

#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

using ListadoDePrueba::Cuento;
using PedidoVales = ListadosVales::Pedido;

class ListadosValesPrueba : public PruebaDeListado
{
protected:
    void SetUp() override
    {
        PruebaDeListado::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.DecimalCantidades = 0;
        DatosGenerales.PAIS = QStringLiteral("A");
        DatosGenerales.PeriodoStock.IngresoDesde = QDate(2026, 3, 1);
        DatosGenerales.PeriodoStock.IngresoHasta = QDate(2026, 3, 31);
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,MARCA) VALUES "
                               "('AB0001','Harina','01'),('AB0002','Azucar','02')"));
        filaTablas(QStringLiteral("SI121VE"),
                   funcionTablas({{1, "Vale Entrada"}, {16, "VP"}, {22, "E"}}));
        filaTablas(QStringLiteral("SI121VS"),
                   funcionTablas({{1, "Vale Salida"}, {16, "VP"}, {22, "S"}}));
        filaTablas(QStringLiteral("SI121VT"),
                   funcionTablas({{1, "Vale Traslado"}, {16, "VP"}, {22, "T"}}));
        filaTablas(QStringLiteral("SI121CO"),
                   funcionTablas({{1, "Compra"}, {16, "FP"}, {22, "E"}}));
        filaTablas(QStringLiteral("SI15101"), funcionTablas({{1, "Central"}}));
        filaTablas(QStringLiteral("SI15102"), funcionTablas({{1, "Norte"}}));
        filaTablas(QStringLiteral("SI40101"), funcionTablas({{1, "Marca Uno"}}));
        filaTablas(QStringLiteral("SI40102"), funcionTablas({{1, "Marca Dos"}}));

        const QDate dos(2026, 3, 2), cuatro(2026, 3, 4);
        vale(dos, "VS", "000100000011", "00000015",
             {{"001", "AB0001", "01", "S", 5}, {"002", "AB0002", "01", "S", 3}});
        vale(dos, "VE", "000100000012", "00000015", {{"001", "AB0002", "02", "E", 4}});
        vale(cuatro, "VS", "000100000013", "00000015", {{"001", "AB0001", "01", "S", 2}});
        // Not a production slip's code, though chosen.
        vale(cuatro, "CO", "000100000014", "00000020", {{"001", "AB0001", "01", "E", 10}});
        // Its code and its article are gone.
        vale(cuatro, "VX", "000100000015", "00000020", {{"001", "XX9999", "02", "E", 1}});
        // No production order: never listed.
        vale(QDate(2026, 3, 6), "VS", "000100000016", "", {{"001", "AB0001", "01", "S", 9}});
        vale(QDate(2026, 4, 1), "VS", "000100000017", "00000015",
             {{"001", "AB0001", "01", "S", 7}});
    }
    struct Item
    {
        const char *item, *articulo, *deposito, *es;
        double unidades;
    };
    void vale(const QDate &fecha, const char *cm, const char *numero, const char *orden,
              std::initializer_list<Item> items)
    {
        ASSERT_TRUE(Gestion().Execute(
            QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,NROORDPRO) "
                           "VALUES (?,?,?,'X',?)"),
            {fecha, QLatin1String(cm), QLatin1String(numero), QLatin1String(orden)}));
        for (const Item &i : items)
            ASSERT_TRUE(Gestion().Execute(
                QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                               "ARTICULO,REGISTRO,ES,UNIDADES,DESPACHO,PARTIDA) VALUES "
                               "(?,?,?,'X',?,?,?,?,?,?,?)"),
                {fecha, QLatin1String(cm), QLatin1String(numero), QLatin1String(i.item),
                 QLatin1String(i.articulo), QLatin1String(i.deposito), QLatin1String(i.es),
                 i.unidades, QString(u'D' + QLatin1String(i.item)),
                 QString(u'P' + QLatin1String(numero).right(2))}));
    }

    // The month, the four codes of the slips and the purchase, every range open.
    static PedidoVales pedido(const QString &tipo = QStringLiteral("1"), int nivel = 1)
    {
        PedidoVales p;
        p.tipo = tipo;
        p.nivel = nivel;
        p.desde = QDate(2026, 3, 1);
        p.hasta = QDate(2026, 3, 31);
        p.codigos = QStringList{"CO", "VE", "VS", "VX"};
        return p;
    }
    std::optional<QByteArray> enTexto(
        const PedidoVales &p, const std::function<bool()> &cancelo = [] { return false; })
    {
        return listo(&ListadosVales::Imprimo, p, cancelo);
    }
    QString texto(const PedidoVales &p) { return lineas(enTexto(p)); }
    LibroDeCalculo::Celdas enLibro(const PedidoVales &p, const QString &nombre, bool totales)
    {
        return ListadoDePrueba::EnLibro(
            m_dir.filePath(nombre), dialogos,
            [&p, totales](RegistroListado &r) {
                r.ExportarTotales = totales ? 1 : 0;
                return ListadosVales::Imprimo(r, p, [] { return false; });
            },
            0);
    }
    // The voucher numbers of the item lines of the listings by date and by order.
    static QStringList vales(const QString &t)
    {
        QStringList v;
        for (const QString &l : t.split(u'\n'))
            if (l.size() > 107 && l.mid(53, 1) == u" " && l.mid(56, 1) == u" " &&
                !l.startsWith(u' ') && !l.startsWith(QLatin1String("Mat.Prima")) &&
                !l.startsWith(QLatin1String("Fecha")))
                v << l.mid(54, 2) + u' ' + l.mid(73, 6).trimmed();
        return v;
    }
};

TEST_P(ListadosValesPrueba, EachTypePrintsByteForByte)
{
    for (const auto &[tipo, archivo] :
         {std::pair{"1", "por_fecha.txt"}, std::pair{"2", "por_materia_prima.txt"},
          std::pair{"3", "por_orden.txt"}}) {
        SCOPED_TRACE(archivo);
        const std::optional<QByteArray> hecho = enTexto(pedido(QLatin1String(tipo)));
        ASSERT_TRUE(hecho) << "nothing kept";
        EXPECT_TRUE(m_impreso);
        QFile esperado(
            RutasDePrueba::Fixture(QStringLiteral("listados_vales/") + QLatin1String(archivo)));
        ASSERT_TRUE(esperado.open(QIODevice::ReadOnly)) << esperado.fileName().toStdString();
        EXPECT_EQ(hecho->toStdString(), esperado.readAll().toStdString());
    }
}

TEST_P(ListadosValesPrueba, EachLevelPrintsItsTotalsAndATotalsOnlyRunStands)
{
    const struct
    {
        const char *tipo;
        int nivel;
        QStringList totales;
    } casos[] = {
        {"1", 2, {"TOTAL FECHA 02/03/2026", "TOTAL FECHA 04/03/2026", "TOTAL GENERAL"}},
        {"3",
         2,
         {"TOTAL ORDEN PRODUCCION 00000015", "TOTAL ORDEN PRODUCCION 00000020", "TOTAL GENERAL"}},
        {"2", 2, {"TOTAL Harina", "TOTAL Azucar", "TOTAL GENERAL"}},
        // The general total alone is a listing.
        {"1", 3, {"TOTAL GENERAL"}},
        {"2", 3, {"TOTAL GENERAL"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " level " + std::to_string(c.nivel));
        const QString t = texto(pedido(QLatin1String(c.tipo), c.nivel));
        EXPECT_TRUE(m_impreso);
        QStringList totales;
        for (const QString &l : t.split(u'\n'))
            if (l.startsWith(QLatin1String(" TOTAL ")))
                totales << l.left(40).trimmed();
        EXPECT_EQ(totales, c.totales);
        // No item, no raw material's title.
        EXPECT_EQ(Cuento(t, QStringLiteral("^AB000|^XX9999|^ \\d\\d/03/2026")), 0)
            << t.toStdString();
        EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL GENERAL +5 +10$|^ TOTAL GENERAL +4 +10$")), 1);
    }
    // At level 2 with one group its total and the general total stand.
    PedidoVales p = pedido(QStringLiteral("3"), 2);
    p.desdeOrden = QStringLiteral("20");
    const QString una = texto(p);
    EXPECT_TRUE(m_impreso);
    EXPECT_EQ(Cuento(una, QStringLiteral("^ TOTAL ORDEN PRODUCCION 00000020 +1$")), 1);
    EXPECT_EQ(Cuento(una, QStringLiteral("^ TOTAL GENERAL +1$")), 1);
}

TEST_P(ListadosValesPrueba, TheBoundsTheBrandsAndTheCodesChooseTheItems)
{
    const auto con = [](const std::function<void(PedidoVales &)> &cambio) {
        PedidoVales p = pedido();
        cambio(p);
        return p;
    };
    const struct
    {
        const char *caso;
        PedidoVales pedido;
        QStringList vales;
    } casos[] = {
        {"every order",
         pedido(),
         {"VE 000012", "VS 000011", "VS 000011", "VS 000013", "VX 000015"}},
        // A typed order is zero-filled: "15" is 00000015.
        {"from order 16",
         con([](PedidoVales &p) { p.desdeOrden = QStringLiteral("16"); }),
         {"VX 000015"}},
        {"up to order 15",
         con([](PedidoVales &p) { p.hastaOrden = QStringLiteral("15"); }),
         {"VE 000012", "VS 000011", "VS 000011", "VS 000013"}},
        {"one article",
         con([](PedidoVales &p) {
             p.desdeArticulo = QStringLiteral("AB0002");
             p.hastaArticulo = QStringLiteral("AB0002");
         }),
         {"VE 000012", "VS 000011"}},
        // The description is its first 20 characters against the bounds, the upper one
        // completed with "z" (the missing article's stars come before every letter); a missing
        // article stands under the lower brand.
        {"descriptions from H",
         con([](PedidoVales &p) { p.desdeDescripcion = QStringLiteral("H"); }),
         {"VS 000011", "VS 000013"}},
        {"descriptions up to Az",
         con([](PedidoVales &p) { p.hastaDescripcion = QStringLiteral("Az"); }),
         {"VE 000012", "VS 000011", "VX 000015"}},
        {"the second brand",
         con([](PedidoVales &p) {
             p.desdeMarca = QStringLiteral("02");
             p.hastaMarca = QStringLiteral("02");
         }),
         {"VE 000012", "VS 000011", "VX 000015"}},
        {"the entries' code",
         con([](PedidoVales &p) { p.codigos = QStringList{"VE"}; }),
         {"VE 000012"}},
        // With an apostrophe in every bound the statement still runs and lists nothing.
        {"apostrophes",
         con([](PedidoVales &p) {
             p.desdeArticulo = p.desdeOrden = p.desdeDescripcion = QStringLiteral("O'Hara");
         }),
         {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(vales(texto(c.pedido)), c.vales);
        EXPECT_EQ(m_impreso, !c.vales.isEmpty());
    }
    // By raw material a range that no item falls in is left as typed and lists nothing.
    PedidoVales p = pedido(QStringLiteral("2"));
    p.desdeArticulo = QStringLiteral("AC");
    p.hastaArticulo = QStringLiteral("AD");
    EXPECT_FALSE(enTexto(p));
    EXPECT_FALSE(m_impreso);
    // By raw material the order shows the articles by brand, the second first when its brand
    // comes first.
    ejecuto(QStringLiteral("UPDATE ARTICULO SET MARCA='00' WHERE NUMERO='AB0002'"));
    p = pedido(QStringLiteral("2"));
    p.orden = QStringLiteral("M");
    const QString t = texto(p);
    EXPECT_LT(t.indexOf(QLatin1String("AB0002 - Azucar")),
              t.indexOf(QLatin1String("AB0001 - Harina")));
}

TEST_P(ListadosValesPrueba, AFigureWiderThanItsColumnIsStarredAndItsCellKeepsIt)
{
    vale(QDate(2026, 3, 20), "VE", "000100000020", "00000030",
         {{"001", "AB0001", "01", "E", 1234567890123}});
    PedidoVales p = pedido();
    p.desdeOrden = QStringLiteral("30");
    const QString t = texto(p);
    const QString linea = t.section(u'\n', 10, 10);
    ASSERT_TRUE(linea.startsWith(QLatin1String("AB0001"))) << t.toStdString();
    EXPECT_EQ(linea.mid(107, 12), QString(12, u'*'));
    // The total's 16 columns hold it, with the formatter's thousands marks.
    EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL GENERAL +1234\\.567\\.890\\.123$")), 1)
        << t.toStdString();
    const LibroDeCalculo::Celdas c = enLibro(p, QStringLiteral("ancho.xlsx"), false);
    ASSERT_EQ(c.size(), 2U);
    EXPECT_DOUBLE_EQ(c[1].value(11).toDouble(), 1234567890123);
}

TEST_P(ListadosValesPrueba, TheCellsCarryEveryColumnAndTheTotalsOnlyWhenAsked)
{
    for (const bool totales : {false, true}) {
        SCOPED_TRACE(totales);
        const LibroDeCalculo::Celdas c =
            enLibro(pedido(QStringLiteral("2")), QStringLiteral("celdas%1.xlsx").arg(int(totales)),
                    totales);
        // The titles, four items, and the two raw materials' totals and the general total.
        ASSERT_EQ(c.size(), totales ? 8U : 5U);
        const QStringList titulos{
            "Articulo",    "Descripcion",      "Fecha",    "CM",      "Descripcion", "Numero", "DP",
            "Descripcion", "Orden Produccion", "Despacho", "Partida", "Entradas",    "Salidas"};
        for (int i = 0; i < titulos.size(); ++i)
            EXPECT_EQ(c[0].value(i).toString(), titulos[i]) << i;
        const QStringList salida{"AB0001",      "Harina",       "02/03/2026", "VS",
                                 "Vale Salida", "000100000011", "01",         "Central",
                                 "00000015",    "D001",         "P11"};
        for (int i = 0; i < salida.size(); ++i)
            EXPECT_EQ(c[1].value(i).toString(), salida[i]) << i;
        EXPECT_DOUBLE_EQ(c[1].value(11).toDouble(), 0);
        EXPECT_DOUBLE_EQ(c[1].value(12).toDouble(), 5);
        if (totales) {
            EXPECT_EQ(c[3].value(0).toString(), QStringLiteral("TOTAL Harina"));
            EXPECT_DOUBLE_EQ(c[3].value(12).toDouble(), 7);
            EXPECT_EQ(c[7].value(0).toString(), QStringLiteral("TOTAL GENERAL"));
            EXPECT_DOUBLE_EQ(c[7].value(11).toDouble(), 4);
            EXPECT_DOUBLE_EQ(c[7].value(12).toDouble(), 10);
        }
    }
    // By date the date leads the cells.
    const LibroDeCalculo::Celdas c = enLibro(pedido(), QStringLiteral("fecha.xlsx"), false);
    ASSERT_GE(c.size(), 2U);
    EXPECT_EQ(c[0].value(1).toString(), QStringLiteral("Mat.Prima"));
    EXPECT_EQ(c[1].value(0).toString(), QStringLiteral("02/03/2026"));
    EXPECT_EQ(c[1].value(1).toString(), QStringLiteral("AB0002"));
    EXPECT_DOUBLE_EQ(c[1].value(11).toDouble(), 4);
}

TEST_P(ListadosValesPrueba, AnInterruptedRunLeavesNoFile)
{
    // Stopped at the third question; by raw material it is asked at each article too.
    for (const char *tipo : {"1", "2", "3"}) {
        SCOPED_TRACE(tipo);
        int preguntas = 0;
        CodigoConsulta.clear();
        EXPECT_FALSE(
            enTexto(pedido(QLatin1String(tipo)), [&preguntas] { return ++preguntas > 2; }));
        EXPECT_FALSE(m_impreso);
        EXPECT_EQ(preguntas, 3);
        EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
    }
}

TEST_P(ListadosValesPrueba, TheWindowOffersTheSlipsCodesAndListsAsItsFieldsStand)
{
    FRMListadosVales v;
    v.show();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Listados Vales de Movimientos"));
    auto *tipo = v.findChild<ListaOpciones *>(QStringLiteral("OPTTipo"));
    auto *codigos = v.findChild<ListaDeSeleccion *>(QStringLiteral("LSTCodigos"));
    auto *nivel = v.findChild<QSpinBox *>(QStringLiteral("SPNNivel"));
    auto *orden = v.findChild<ComboMultiColumna *>(QStringLiteral("COMOrden"));
    auto *desde = v.findChild<EditFecha *>(QStringLiteral("TXTDesdeFecha"));
    auto *hasta = v.findChild<EditFecha *>(QStringLiteral("TXTHastaFecha"));
    ASSERT_TRUE(tipo && codigos && nivel && orden && desde && hasta);
    QGroupBox *marcoOrden = v.Campos().Marco(QStringLiteral("&Ordenado"));
    ASSERT_TRUE(marcoOrden);

    // Only the slips' codes that move stock in or out, every one chosen.
    QStringList ofrecidos;
    for (int i = 0; i < codigos->ListCount(); ++i) {
        ofrecidos << codigos->List(i).left(2);
        EXPECT_TRUE(codigos->Selected(i));
    }
    EXPECT_EQ(ofrecidos, (QStringList{"VE", "VS"}));
    EXPECT_EQ(desde->Valor(), QDate(2026, 3, 1));
    EXPECT_EQ(hasta->Valor(), QDate(2026, 3, 31));
    EXPECT_EQ(nivel->minimum(), 1);
    EXPECT_EQ(nivel->maximum(), 3);
    EXPECT_EQ(orden->Valor(), QStringLiteral("N"));
    EXPECT_EQ(orden->currentText(), QStringLiteral("Numero"));
    // The order goes with the listing by raw material alone.
    for (const auto &[indice, habilitado] :
         {std::pair{0, false}, std::pair{1, true}, std::pair{2, false}, std::pair{1, true}}) {
        SCOPED_TRACE(indice);
        tipo->setListIndex(indice);
        EXPECT_EQ(marcoOrden->isEnabled(), habilitado);
    }
    const ListadosVales::Pedido p = v.Pedido();
    EXPECT_EQ(p.tipo, QStringLiteral("2"));
    EXPECT_EQ(p.desdeMarca, QStringLiteral("01"));
    EXPECT_EQ(p.hastaMarca, QStringLiteral("02"));

    // A period upside down is refused before the output is asked.
    desde->setValor(QDate(2026, 3, 31));
    hasta->setValor(QDate(2026, 3, 1));
    CodigoConsulta = QStringLiteral("x");
    v.Aceptar();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("La Fecha Hasta es Menor a la Desde."));
    EXPECT_TRUE(QTest::qWaitFor([hasta] { return hasta->hasFocus(); }));
    EXPECT_EQ(CodigoConsulta, QStringLiteral("x"));

    // By raw material, the entries alone, at the totals' level.
    desde->setValor(QDate(2026, 3, 1));
    hasta->setValor(QDate(2026, 3, 31));
    codigos->setSelected(1, false);
    nivel->setValue(2);
    const QString archivo = m_dir.filePath(QStringLiteral("ventana"));
    ListadoDePrueba::RespondoSalida(archivo);
    dialogos.olvido();
    v.Aceptar();
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    QFile hecho(archivo + QStringLiteral(".txt"));
    ASSERT_TRUE(hecho.open(QIODevice::ReadOnly));
    const QString t = QString::fromLatin1(hecho.readAll()).remove(QLatin1Char('\r'));
    EXPECT_EQ(Cuento(t, QStringLiteral("Listado de Vales de Movimientos Por Materia Prima$")), 1);
    EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL ")), 2) << t.toStdString();
    EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL Azucar +4$")), 1);
}

TMOX_MOTORES_DE_PRUEBA(ListadosValesPrueba);

} // namespace
