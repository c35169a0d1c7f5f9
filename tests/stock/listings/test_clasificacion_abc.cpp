// The ABC classification and its window on each engine: eight articles of hardware with their
// last purchase price and their stock in two deposits, one of no value, one of a negative stock
// and one without stock. The sectors, the rejected articles and the summary sheet compared byte
// for byte; the value and article rules as a table, the last sector that keeps what follows, each
// price and quantity source, the percentages' check, the cells, an interrupted run and the window.

#include "ClasificacionABC.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditNumero.h"
#include "FRMClasificacionABC.h"
#include "ListadoDePrueba.h"
#include "ParametrosConsulta.h"
#include "PruebaDeListado.h"
#include "RegistroListado.h"
#include "RutasDePrueba.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

using ClasificacionABC::Pedido;
using ClasificacionABC::Resumen;

class ClasificacionABCPrueba : public PruebaDeListado
{
protected:
    void SetUp() override
    {
        PruebaDeListado::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalPreciosME = 3;
        DatosGenerales.DecimalCantidades = 0;
        filaTablas(QStringLiteral("SI15101"), funcionTablas({{1, "Central"}}));
        filaTablas(QStringLiteral("SI15102"), funcionTablas({{1, "Norte"}}));
        filaTablas(QStringLiteral("SI20101"), funcionTablas({{1, "Mayorista"}}));
        filaTablas(QStringLiteral("SI40101"), funcionTablas({{1, "Marca Uno"}}));
        filaTablas(QStringLiteral("SI40102"), funcionTablas({{1, "Marca Dos"}}));
        // Values 50, 30, 10, 5 and 5; 0 and -6 rejected; the last one has no stock.
        const struct
        {
            const char *numero, *descripcion;
            double precio;
            std::initializer_list<std::pair<const char *, double>> stock;
        } articulos[] = {{"AR0001", "Tornillos", 10, {{"01", 3}, {"02", 2}}},
                         {"AR0002", "Clavos", 6, {{"01", 5}}},
                         {"AR0003", "Arandelas", 2, {{"01", 5}}},
                         {"AR0004", "Bisagras", 5, {{"02", 1}}},
                         {"AR0005", "Candados", 1, {{"01", 5}}},
                         {"AR0006", "Cerrojos", 0, {{"01", 4}}},
                         {"AR0007", "Pestillos", 3, {{"01", -2}}},
                         {"AR0008", "Sin Stock", 9, {}}};
        for (const auto &a : articulos) {
            ASSERT_TRUE(Gestion().Execute(
                QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,MARCA,PRULTCPAML) "
                               "VALUES (?,?,'01',?)"),
                {QLatin1String(a.numero), QLatin1String(a.descripcion), a.precio}));
            for (const auto &[deposito, unidades] : a.stock)
                ASSERT_TRUE(Gestion().Execute(
                    QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,"
                                   "UNIDADES,BULTOS) VALUES (?,?,'','',?,?)"),
                    {QLatin1String(a.numero), QLatin1String(deposito), unidades, unidades / 5}));
        }
    }
    // The last purchase price times the stock, by 80, 15 and 5 of the value, every section
    // printed.
    static Pedido pedido()
    {
        Pedido p;
        p.desdeMarca = QStringLiteral("01");
        p.hastaMarca = QStringLiteral("02");
        p.importes = {80, 15, 5};
        p.listoSector = {true, true, true};
        p.rechazados = p.planilla = true;
        return p;
    }
    // The classification alone, nothing printed.
    static Resumen clasifico(Pedido p)
    {
        p.listoSector = {};
        p.rechazados = p.planilla = false;
        return ClasificacionABC::Clasifico(nullptr, p, [] { return false; });
    }
    std::optional<QByteArray> enTexto(
        const Pedido &p, Resumen &resumen,
        const std::function<bool()> &cancelo = [] { return false; })
    {
        bool impreso = false;
        return ListadoDePrueba::EnTexto(
            m_dir.filePath(QStringLiteral("abc.txt")),
            [&](RegistroListado &r) {
                resumen = ClasificacionABC::Clasifico(&r, p, cancelo);
                return resumen.calculado;
            },
            impreso);
    }
    // Each article's value as `valor` gives it (price 1, the value as the minimum stock), the
    // others' stock left out.
    void valores(std::initializer_list<double> valores)
    {
        ejecuto(QStringLiteral("DELETE FROM ARTICULO"));
        int n = 0;
        for (const double v : valores)
            ASSERT_TRUE(Gestion().Execute(
                QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,MARCA,STKMINIMO) VALUES "
                               "(?,'Articulo','01',?)"),
                {QStringLiteral("V%1").arg(++n, 5, 10, QLatin1Char('0')), v}));
    }
    // The sectors' counts of a run.
    static std::array<int, 3> cantidades(const Resumen &r)
    {
        return {r.sectores[0].cantidad, r.sectores[1].cantidad, r.sectores[2].cantidad};
    }
};

TEST_P(ClasificacionABCPrueba, TheSectorsTheRejectedAndTheSummaryPrintByteForByte)
{
    Resumen r;
    const std::optional<QByteArray> hecho = enTexto(pedido(), r);
    ASSERT_TRUE(hecho) << "nothing kept";
    QFile esperado(RutasDePrueba::Fixture(QStringLiteral("clasificacion_abc/sectores.txt")));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly)) << esperado.fileName().toStdString();
    EXPECT_EQ(hecho->toStdString(), esperado.readAll().toStdString());
    ASSERT_TRUE(r.calculado);
    EXPECT_DOUBLE_EQ(r.total, 100);
    EXPECT_EQ(r.cantidad, 5);
    EXPECT_DOUBLE_EQ(r.rechazado, -6);
    EXPECT_EQ(r.rechazados, 2);
    EXPECT_EQ(cantidades(r), (std::array{3, 2, 0}));
    EXPECT_DOUBLE_EQ(r.sectores[0].real, 90);
    EXPECT_DOUBLE_EQ(r.sectores[1].realArticulos, 40);

    // Only the sector asked for: its page alone, the first, with the selection.
    Pedido p = pedido();
    p.listoSector = {false, true, false};
    p.rechazados = p.planilla = false;
    const QString t = QString::fromLatin1(enTexto(p, r).value_or(QByteArray()));
    EXPECT_EQ(ListadoDePrueba::Cuento(t, QStringLiteral("^Molino del Plata")), 1);
    EXPECT_EQ(ListadoDePrueba::Cuento(t, QStringLiteral("S E C T O R   B\r$")), 1);
    EXPECT_EQ(ListadoDePrueba::Cuento(t, QStringLiteral("^Desde-Hasta Articulo")), 1);
    EXPECT_EQ(ListadoDePrueba::Cuento(t, QStringLiteral("^AR000[45] ")), 2);
}

TEST_P(ClasificacionABCPrueba, EachRuleCutsTheSectorsWhereItsLimitIsPassed)
{
    const struct
    {
        const char *caso;
        std::initializer_list<double> valores;
        std::array<double, 3> importes, articulos;
        std::array<int, 3> sectores;
        int rechazados;
    } casos[] = {
        // A passes its 80 with the third article, B stays within its 15, C gets nothing.
        {"80/15/5 of the value", {50, 30, 10, 5, 5}, {80, 15, 5}, {}, {3, 2, 0}, 0},
        // Two articles allowed in A: it closes on the third; three in B, closing on the fourth.
        {"20/30/50 of the articles",
         {10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
         {0, 0, 0},
         {20, 30, 50},
         {3, 4, 3},
         0},
        // Zero and negative values are rejected, the positive ones classified alone.
        {"rejected", {40, 0, -3, 60}, {50, 50, 0}, {}, {1, 1, 0}, 2},
        // Values by 0 for A take the articles' rule, none allowed to any sector: each is full
        // with one article and the last one keeps the rest.
        {"the last sector keeps what follows", {5, 4, 3, 2, 1}, {0, 50, 50}, {}, {1, 1, 3}, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        valores(c.valores);
        Pedido p;
        p.precio = QStringLiteral("A");
        p.cantidad = QStringLiteral("C");
        p.importes = c.importes;
        p.articulos = c.articulos;
        const Resumen r = clasifico(p);
        ASSERT_TRUE(r.calculado);
        EXPECT_EQ(cantidades(r), c.sectores);
        EXPECT_EQ(r.rechazados, c.rechazados);
        EXPECT_EQ(r.sectores[0].cantidad + r.sectores[1].cantidad + r.sectores[2].cantidad,
                  r.cantidad);
    }
    // No article at all: nothing to show.
    ejecuto(QStringLiteral("DELETE FROM ARTICULO"));
    EXPECT_FALSE(clasifico(pedido()).calculado);
}

TEST_P(ClasificacionABCPrueba, EachPriceAndQuantitySourceValuesTheArticle)
{
    ejecuto(QStringLiteral("UPDATE ARTICULO SET PPPML=2,PPPME=3,PRULTCPAML=4,PRULTCPAME=5,"
                           "PRECIOREP=6,PRECIOSTD=7,STKMINIMO=2,STKMAXIMO=3,STKREPOSIC=4,"
                           "LOTECOMPRA=5 WHERE NUMERO='AR0001'"));
    ejecuto(QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,PRECIO) VALUES "
                           "('AR0001','0','01',8),('AR0001','C1','01',99)"));
    // AR0001 has 3 units (0.6 packages) in deposit 01 and 2 (0.4) in 02.
    const struct
    {
        const char *precio, *cantidad;
        bool bultos;
        double valor;
    } casos[] = {{"A", "A", false, 1}, {"B", "A", false, 2},   {"C", "A", false, 3},
                 {"D", "A", false, 4}, {"E", "A", false, 5},   {"F", "A", false, 6},
                 {"H", "A", false, 7}, {"01", "A", false, 8},  {"A", "C", false, 2},
                 {"A", "D", false, 3}, {"A", "E", false, 4},   {"A", "H", false, 5},
                 {"A", "B", false, 5}, {"A", "01", false, 3},  {"A", "02", false, 2},
                 {"A", "B", true, 1},  {"D", "01", false, 12}, {"01", "B", false, 40}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.precio) + " x " + c.cantidad + (c.bultos ? " packages" : ""));
        Pedido p;
        p.desdeArticulo = p.hastaArticulo = QStringLiteral("AR0001");
        p.precio = QLatin1String(c.precio);
        p.cantidad = QLatin1String(c.cantidad);
        p.bultos = c.bultos;
        p.importes = {100, 0, 0};
        const Resumen r = clasifico(p);
        ASSERT_TRUE(r.calculado);
        EXPECT_DOUBLE_EQ(r.total, c.valor);
        EXPECT_EQ(r.cantidad, 1);
    }
    // A deposit holds only the articles stocked in it; the brands bound the master.
    Pedido p = pedido();
    p.cantidad = QStringLiteral("02");
    EXPECT_EQ(clasifico(p).cantidad, 2);
    p.desdeMarca = p.hastaMarca = QStringLiteral("02");
    EXPECT_FALSE(clasifico(p).calculado);
    // Bounds with an apostrophe are values, not statement text.
    p = pedido();
    p.desdeArticulo = QStringLiteral("AR0006'");
    const Resumen r = clasifico(p);
    EXPECT_EQ(r.cantidad + r.rechazados, 1);
}

TEST_P(ClasificacionABCPrueba, ThePercentagesMustAddUpToAHundredWithTwoDecimals)
{
    const struct
    {
        std::array<double, 3> porcentajes;
        bool cien;
    } casos[] = {{{80, 15, 5}, true},           {{33.33, 33.33, 33.33}, false},
                 {{33.33, 33.33, 33.34}, true}, {{0, 0, 0}, false},
                 {{50, 50, 0.001}, true},       {{120, -10, -10}, true},
                 {{100.01, 0, 0}, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.porcentajes[2]);
        EXPECT_EQ(ClasificacionABC::SumaCien(c.porcentajes), c.cien);
    }
}

TEST_P(ClasificacionABCPrueba, TheCellsCarryTheArticlesTheSectorTotalsWhenAskedAndTheSummary)
{
    for (const bool totales : {false, true}) {
        SCOPED_TRACE(totales);
        Pedido p = pedido();
        p.rechazados = false;
        const LibroDeCalculo::Celdas c = ListadoDePrueba::EnLibro(
            m_dir.filePath(QStringLiteral("abc%1.xlsx").arg(int(totales))), dialogos,
            [&p, totales](RegistroListado &r) {
                r.ExportarTotales = totales ? 1 : 0;
                return ClasificacionABC::Clasifico(&r, p, [] { return false; }).calculado;
            },
            0);
        // The titles, five articles and two sector totals when asked; the summary's titles,
        // three sectors, the totals and the rejected.
        ASSERT_EQ(c.size(), totales ? 14U : 12U);
        const QStringList titulos{"Sector", "Articulo", "Equivalencia",   "Descripcion", "Marca",
                                  "Origen", "Stock",    "Ult.Cpra. M.L.", "Importe"};
        for (int i = 0; i < titulos.size(); ++i)
            EXPECT_EQ(c[0].value(i).toString(), titulos[i]) << i;
        EXPECT_EQ(c[1].value(0).toString(), QStringLiteral("A"));
        EXPECT_EQ(c[1].value(1).toString(), QStringLiteral("AR0001"));
        EXPECT_EQ(c[1].value(3).toString(), QStringLiteral("Tornillos"));
        EXPECT_EQ(c[1].value(4).toString(), QStringLiteral("01"));
        EXPECT_DOUBLE_EQ(c[1].value(6).toDouble(), 5);
        EXPECT_DOUBLE_EQ(c[1].value(7).toDouble(), 10);
        EXPECT_DOUBLE_EQ(c[1].value(8).toDouble(), 50);
        const std::size_t planilla = totales ? 8 : 6;
        if (totales) {
            EXPECT_EQ(c[4].value(2).toString(), QStringLiteral("TOTAL SECTOR A"));
            EXPECT_DOUBLE_EQ(c[4].value(7).toDouble(), 100);
            EXPECT_DOUBLE_EQ(c[4].value(8).toDouble(), 90);
        }
        EXPECT_EQ(c[planilla].value(1).toString(), QStringLiteral("% Elegido"));
        EXPECT_EQ(c[planilla + 1].value(0).toString(), QStringLiteral("A"));
        EXPECT_DOUBLE_EQ(c[planilla + 1].value(1).toDouble(), 80);
        EXPECT_DOUBLE_EQ(c[planilla + 1].value(2).toDouble(), 90);
        EXPECT_DOUBLE_EQ(c[planilla + 1].value(5).toDouble(), 3);
        EXPECT_EQ(c[planilla + 4].value(0).toString(), QStringLiteral("TOTALES"));
        EXPECT_DOUBLE_EQ(c[planilla + 4].value(3).toDouble(), 100);
        EXPECT_EQ(c[planilla + 5].value(0).toString(), QStringLiteral("RECHAZADOS"));
        EXPECT_DOUBLE_EQ(c[planilla + 5].value(5).toDouble(), 2);
    }
}

TEST_P(ClasificacionABCPrueba, AnInterruptedRunLeavesNoFileAndNoSummary)
{
    int preguntas = 0;
    Resumen r;
    CodigoConsulta.clear();
    EXPECT_FALSE(enTexto(pedido(), r, [&preguntas] { return ++preguntas > 4; }));
    EXPECT_FALSE(r.calculado);
    EXPECT_EQ(preguntas, 5);
    EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
}

TEST_P(ClasificacionABCPrueba, TheWindowChecksThePercentagesAndShowsTheSummary)
{
    FRMClasificacionABC v;
    v.show();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Clasificación ABC"));
    std::array<EditNumero *, 6> porcentaje{};
    for (int i = 0; i < 6; ++i) {
        porcentaje[std::size_t(i)] =
            v.findChild<EditNumero *>(QStringLiteral("TXTPorcentaje%1").arg(i));
        ASSERT_TRUE(porcentaje[std::size_t(i)]);
    }
    auto *tab = v.findChild<QTabWidget *>(QStringLiteral("TABDatos"));
    auto *valorizacion = v.findChild<ComboMultiColumna *>(QStringLiteral("COMValorizacion"));
    auto *cantidad = v.findChild<ComboMultiColumna *>(QStringLiteral("COMCantidad"));
    ASSERT_TRUE(tab && valorizacion && cantidad);
    // The sources at opening, the price lists and the deposits after the fixed ones.
    EXPECT_EQ(valorizacion->Valor(), QStringLiteral("D"));
    EXPECT_EQ(valorizacion->currentText(), QStringLiteral("Ult.Cpra. M.L."));
    EXPECT_EQ(valorizacion->Columna(valorizacion->ListCount() - 1, 0), QStringLiteral("Mayorista"));
    EXPECT_EQ(cantidad->Valor(), QStringLiteral("B"));
    EXPECT_EQ(cantidad->Columna(cantidad->ListCount() - 1, 1), QStringLiteral("02"));

    // A figure in one group closes the other; back to 0 opens it.
    const auto habilitados = [&porcentaje] {
        QString h;
        for (const EditNumero *c : porcentaje)
            h += c->isEnabled() ? u'1' : u'0';
        return h;
    };
    EXPECT_EQ(habilitados(), QStringLiteral("111111"));
    porcentaje[4]->setValor(30);
    EXPECT_EQ(habilitados(), QStringLiteral("000111"));
    porcentaje[4]->setValor(0);
    EXPECT_EQ(habilitados(), QStringLiteral("111111"));
    porcentaje[1]->setValor(15);
    EXPECT_EQ(habilitados(), QStringLiteral("111000"));

    // 33.33 three times is not a hundred: told, the focus on the first value's field.
    for (int i = 0; i < 3; ++i)
        porcentaje[std::size_t(i)]->setValor(33.33);
    v.Aceptar();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("La suma de los porentajes debe ser 100."));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Clasificación ABC"));
    EXPECT_TRUE(QTest::qWaitFor([&porcentaje] { return porcentaje[0]->hasFocus(); }));
    EXPECT_EQ(tab->currentIndex(), 0);

    // Nothing to print: no output asked, the summary filled.
    porcentaje[0]->setValor(80);
    porcentaje[1]->setValor(15);
    porcentaje[2]->setValor(5);
    dialogos.olvido();
    CodigoConsulta = QStringLiteral("x");
    v.Aceptar();
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(CodigoConsulta, QStringLiteral("x")) << "the output options were not asked";
    EXPECT_EQ(tab->currentIndex(), 1);
    const auto texto = [&v](const QString &nombre) {
        return v.findChild<QLabel *>(nombre)->text();
    };
    EXPECT_EQ(texto(QStringLiteral("LBLValor0")), QStringLiteral("           90,00"));
    EXPECT_EQ(texto(QStringLiteral("LBLPE0")), QStringLiteral(" 80,00"));
    EXPECT_EQ(texto(QStringLiteral("LBLPR1")), QStringLiteral(" 10,00"));
    EXPECT_EQ(texto(QStringLiteral("LBLPA0")), QStringLiteral(" 60,00"));
    EXPECT_EQ(texto(QStringLiteral("LBLCantidad1")), QStringLiteral("       2"));
    EXPECT_EQ(texto(QStringLiteral("LBLCantidad2")), QString(8, u' '));
    EXPECT_EQ(texto(QStringLiteral("LBLValor3")), QStringLiteral("          100,00"));
    EXPECT_EQ(texto(QStringLiteral("LBLValor4")), QStringLiteral("           -6,00"));
    EXPECT_EQ(texto(QStringLiteral("LBLCantidad4")), QStringLiteral("       2"));

    // The summary sheet asked: through the output options into a text file.
    tab->setCurrentIndex(0);
    v.findChild<QCheckBox *>(QStringLiteral("CHKPlanilla"))->setChecked(true);
    const QString archivo = m_dir.filePath(QStringLiteral("ventana"));
    ListadoDePrueba::RespondoSalida(archivo);
    v.Aceptar();
    QFile hecho(archivo + QStringLiteral(".txt"));
    ASSERT_TRUE(hecho.open(QIODevice::ReadOnly));
    const QString t = QString::fromLatin1(hecho.readAll());
    EXPECT_EQ(ListadoDePrueba::Cuento(t, QStringLiteral("PLANILLA DE VALORES Y PORCENTAJES\r$")),
              1);
    EXPECT_EQ(ListadoDePrueba::Cuento(t, QStringLiteral("^AR000")), 0);
    EXPECT_EQ(tab->currentIndex(), 1);
    // A cancelled output ends the click: the labels stay as the last run left them.
    ListadoDePrueba::RespondoSalida(std::nullopt);
    v.Aceptar();
    EXPECT_EQ(texto(QStringLiteral("LBLValor0")), QStringLiteral("           90,00"));
}

TMOX_MOTORES_DE_PRUEBA(ClasificacionABCPrueba);

} // namespace
