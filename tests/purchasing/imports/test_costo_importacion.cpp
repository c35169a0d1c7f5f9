// The working tables of an import order and its costing: the concepts with their legends, a
// stored version loaded into the tables, the footers, and the costing against tables worked out
// by hand, each cell checked.

#include "CostoOrdenImportacion.h"
#include "DatosGenerales.h"
#include "DecimalesDeImportacion.h"
#include "EmpresaDePrueba.h"
#include "MarcasDePrueba.h"
#include "TablasOrdenImportacion.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace RutinasImportacion;

// The forty concepts as they stand before any legend: "01" not prorated at 100 percent.
VectorGastos conceptos()
{
    // A concept's index is its code less one: g[0] is "01", the FOB, and g[3] is "04", the duty.
    // The tests below rely on that offset throughout.
    VectorGastos g(kConceptos);
    for (std::size_t i = 0; i < g.size(); ++i)
        g[i].item = QString::number(i + 1).rightJustified(2, u'0');
    g[0].atributo = QStringLiteral("0");
    g[0].porcentaje = 100;
    return g;
}

// Sets only what the costing takes as input. The FOB total, the cost and the unit cost stay at
// their defaults, since CostoOrden has to fill them.
ArticuloImportacion item(const char *numero, double cantidad, double precio, double derecho = 0,
                         double estadistica = 0)
{
    ArticuloImportacion a;
    a.item = QString::fromLatin1(numero);
    a.cantidadARecibir = cantidad;
    a.precio = precio;
    a.derecho = derecho;
    a.estadistica = estadistica;
    return a;
}

// A concept's amounts: calculated, additional and total, local then foreign.
void esperoImportes(const GastoImportacion &g, const ImportesConcepto &i, const char *caso)
{
    // These are EXPECTs and not ASSERTs so that one run shows each amount that differs, labelled
    // with the case and the concept's code.
    EXPECT_DOUBLE_EQ(g.calculadoML, i.calculadoML) << caso << " " << g.item.toStdString();
    EXPECT_DOUBLE_EQ(g.adicionalML, i.adicionalML) << caso << " " << g.item.toStdString();
    EXPECT_DOUBLE_EQ(g.totalML, i.totalML) << caso << " " << g.item.toStdString();
    EXPECT_DOUBLE_EQ(g.calculadoME, i.calculadoME) << caso << " " << g.item.toStdString();
    EXPECT_DOUBLE_EQ(g.adicionalME, i.adicionalME) << caso << " " << g.item.toStdString();
    EXPECT_DOUBLE_EQ(g.totalME, i.totalME) << caso << " " << g.item.toStdString();
}

// An item's costed total, its percentage over the FOB total and its unit cost.
struct Costo
{
    // For 10 units at 5 that cost 55: total 50, calculado 55, diferencia 10 (55 over 50, less 100
    // percent) and unitario 5.5.
    double total, calculado, diferencia, unitario;
};

void esperoCosto(const ArticuloImportacion &a, const Costo &c, const char *caso)
{
    EXPECT_DOUBLE_EQ(a.total, c.total) << caso << " " << a.item.toStdString();
    EXPECT_DOUBLE_EQ(a.calculado, c.calculado) << caso << " " << a.item.toStdString();
    EXPECT_DOUBLE_EQ(a.diferencia, c.diferencia) << caso << " " << a.item.toStdString();
    EXPECT_DOUBLE_EQ(a.precioCalculado, c.unitario) << caso << " " << a.item.toStdString();
}

TEST(CostoImportacion, UnConceptoPorcentualSeReparteSobreElFob)
{
    // CostoOrden takes no decimals as an argument; this object sets them, first those of local
    // amounts and then those of foreign ones.
    const DecimalesDeImportacion decimales(2, 2);
    VectorGastos g = conceptos();
    g[1].porcentaje = 10;
    VectorArticulos a{item("001", 10, 5)};
    // Asked before costing, while duty and statistics have no total yet, so the offer stands. The
    // costing then gets false as its last argument, the user's no, and concept 04 stays at zero.
    EXPECT_TRUE(OfrezcoEstimarDerechos(g));
    // One foreign unit per unit of the order's currency and 100 local ones per foreign unit: 10 x
    // 5 is 50 foreign and 5000 local, and the 10 percent of freight is 5 and 500.
    const TotalesOrden t = CostoOrden(g, a, 1, 100, false);
    esperoImportes(g[0], {5000, 0, 5000, 50, 0, 50}, "FOB");
    esperoImportes(g[1], {500, 0, 500, 5, 0, 5}, "flete");
    esperoImportes(g[3], {0, 0, 0, 0, 0, 0}, "sin estimar");
    esperoCosto(a[0], {50, 55, 10, 5.5}, "flete");
    EXPECT_DOUBLE_EQ(t.items.total, 50);
    EXPECT_DOUBLE_EQ(t.items.calculado, 55);
    EXPECT_DOUBLE_EQ(t.gastos.totalML, 5500);
    // Percentages are written with three decimals although amounts have two here; the marks object
    // makes the comma the decimal sign for the text compared below.
    const MarcasDePrueba comas(QLatin1Char(','));
    EXPECT_EQ(Texto(a[0].diferencia, Clase::Porcentajes), QStringLiteral("10,000"));
}

// Two items with duty and statistics rates, freight and insurance with additional amounts, the
// order's currency at 2 foreign units and the foreign one at 10 local ones:
// F = 10 x 5 x 2 x 10 + 4 x 25 x 2 x 10 = 3000; freight 3000 x 10 % + 100 = 400, insurance
// 3000 x 1 % + 15 = 45; CIF 1000 + 445/3 = 1148.33 and 2000 + 2 x 445/3 = 2296.67; duty
// 114.83 + 459.33 = 574.16, statistics 22.97 + 11.48 = 34.45, their foreign halves 57.42 and
// 3.45 (3.445 through the rounding's epsilon).
TEST(CostoImportacion, LaEstimacionDeDerechosYEstadisticasQuedaEnElAdicional)
{
    const DecimalesDeImportacion decimales(2, 2);
    VectorGastos g = conceptos();
    g[1].porcentaje = 10;
    // The additional amount is entered in local currency only and is not converted: freight goes
    // from 300 to 400 local but stays at 30 foreign. The items are costed from the foreign side,
    // so these 100 reach them only through the CIF value on which duty and statistics are
    // estimated.
    g[1].adicionalML = 100;
    g[2].porcentaje = 1;
    g[2].adicionalML = 15;
    // The third row is empty, with quantity and FOB total at zero. Its percentage and unit cost
    // must come out as 0 and not as a division by zero.
    VectorArticulos a{item("001", 10, 5, 10, 2), item("002", 4, 25, 20, 0.5), {}};
    CostoOrden(g, a, 2, 10, true);
    esperoImportes(g[0], {3000, 0, 3000, 300, 0, 300}, "FOB");
    esperoImportes(g[1], {300, 100, 400, 30, 0, 30}, "flete");
    esperoImportes(g[2], {30, 15, 45, 3, 0, 3}, "seguro");
    // The estimate is written as an additional amount, so the calculated one, which comes from the
    // concept's percentage, stays at 0.
    esperoImportes(g[3], {0, 574.16, 574.16, 0, 57.42, 57.42}, "derecho");
    esperoImportes(g[4], {0, 34.45, 34.45, 0, 3.45, 3.45}, "estadisticas");
    // Each item takes freight and insurance by its FOB total, the duty and statistics by its
    // own: 50 + 5 + 0.5 + 57.42 x 5/25 / 2 + 3.45 x 1/1.5 / 2 = 62.392.
    esperoCosto(a[0], {50, 62.39, 24.78, 6.239}, "derechos");
    // 100 + 10 + 1 + 57.42 x 20/25 / 2 + 3.45 x 0.5/1.5 / 2 = 134.543, kept as 134.54. The unit
    // cost divides the rounded figure: 134.54 / 4 = 33.635, where the unrounded one would give
    // 33.63575.
    esperoCosto(a[1], {100, 134.54, 34.54, 33.635}, "derechos");
    esperoCosto(a[2], {0, 0, 0, 0}, "fila vacia");

    // Costed again once both have a total: nothing is estimated again, answer or not.
    VectorGastos otra = g;
    CostoOrden(otra, a, 2, 10, true);
    EXPECT_FALSE(OfrezcoEstimarDerechos(otra));
    esperoImportes(otra[3], {0, 574.16, 574.16, 0, 57.42, 57.42}, "de nuevo");
}

// Two items of FOB 100 and 200 at rates of 1, the first with 10 % duty and 1 % statistics, the
// second with 0.5 % statistics; attributable values 2 to 5 of (3, 0, 0, 0) and (1, 3, 4, 0).
TEST(CostoImportacion, CadaBaseDeProrrateoYLosConceptosQueNoSeReparten)
{
    const DecimalesDeImportacion decimales(2, 2);
    struct Caso
    {
        // Each case names what it changes in the default concepts, whether the user accepts the
        // estimate, the cost of both items with the first one's percentage, and the local
        // additional amounts of duty and statistics.
        const char *nombre;
        std::function<void(VectorGastos &)> conceptos;
        bool estimo;
        double calculado1, calculado2, diferencia1;
        double adicionalDerecho, adicionalEstadisticas;
    };
    const Caso casos[] = {
        {"todo en cero", [](VectorGastos &) {}, false, 100, 200, 0, 0, 0},
        // 30 by values 2 of 3 and 1.
        {"base 2",
         [](VectorGastos &g) {
             // 10 percent of the FOB total of 300 is 30. Values 2 are 3 and 1, so the first item
             // takes 30 x 3/4 = 22.5 and the second 7.5, whatever their prices.
             g[8].atributo = QStringLiteral("2");
             g[8].porcentaje = 10;
         },
         false, 122.5, 207.5, 22.5, 0, 0},
        // 18 by values 3, 8 by values 4, both only the second's; values 5 are all 0 and the
        // 150 of their concept go nowhere.
        {"bases 3 a 5",
         [](VectorGastos &g) {
             // 6 percent of 300 is 18 and the additional 8 is added as it is: 200 + 18 + 8 = 226
             // for the second item. The last base adds up to zero, so there is no share to compute
             // and neither item may change.
             g[9].atributo = QStringLiteral("3");
             g[9].porcentaje = 6;
             g[10].atributo = QStringLiteral("4");
             g[10].adicionalME = 8;
             g[11].atributo = QStringLiteral("5");
             g[11].porcentaje = 50;
         },
         false, 100, 226, 0, 0, 0},
        {"no distribuible",
         [](VectorGastos &g) {
             // The concept still has its 30, but marked "N" it stays out of the items' costs.
             g[6].porcentaje = 10;
             g[6].distribuible = QStringLiteral("N");
         },
         false, 100, 200, 0, 0, 0},
        // The duty already has a total: not estimated again though the user said yes. The
        // statistics are (1 + 1 over the CIF values), and each concept goes by the items' own
        // rates: the duty's 5 all to the first, the statistics' 2 half and half.
        {"derecho dado",
         [](VectorGastos &g) {
             // Local 50 and foreign 5 differ on purpose although the rates are 1: the items must
             // take the foreign 5. The first ends at 100 + 5 + 1 = 106, the second at 200 + 1 =
             // 201.
             g[3].adicionalML = 50;
             g[3].totalML = 50;
             g[3].adicionalME = 5;
         },
         true, 106, 201, 6, 50, 2},
    };
    for (const Caso &k : casos) {
        VectorGastos g = conceptos();
        k.conceptos(g);
        // Rebuilt for each case because the costing writes its results into these tables. With
        // both rates at 1 an amount calculated from a percentage is the same in local and foreign
        // currency.
        VectorArticulos a{item("001", 1, 100, 10, 1), item("002", 2, 100, 0, 0.5)};
        // The array starts at value 2, so a concept whose attribute is n is shared by position n -
        // 2.
        a[0].valorAtribuible = {3, 0, 0, 0};
        a[1].valorAtribuible = {1, 3, 4, 0};
        CostoOrden(g, a, 1, 1, k.estimo);
        EXPECT_DOUBLE_EQ(a[0].calculado, k.calculado1) << k.nombre;
        EXPECT_DOUBLE_EQ(a[1].calculado, k.calculado2) << k.nombre;
        EXPECT_DOUBLE_EQ(a[0].diferencia, k.diferencia1) << k.nombre;
        EXPECT_DOUBLE_EQ(g[3].adicionalML, k.adicionalDerecho) << k.nombre;
        EXPECT_DOUBLE_EQ(g[4].adicionalML, k.adicionalEstadisticas) << k.nombre;
    }
}

TEST(CostoImportacion, ElRedondeoVaLejosDelCeroYLosPiesRedondeanCadaSuma)
{
    const DecimalesDeImportacion decimales(0, 2);
    // Concept 02 at 10 % of a FOB total of 1.25, -1.25 and 26.75, in foreign currency at 2
    // decimals: 0.125, -0.125 and 2.675 (stored a little below its half).
    const std::pair<double, double> casos[] = {{1.25, 0.13}, {-1.25, -0.13}, {26.75, 2.68}};
    for (const auto &[precio, flete] : casos) {
        VectorGastos g = conceptos();
        g[1].porcentaje = 10;
        VectorArticulos a{item("001", 1, precio)};
        CostoOrden(g, a, 1, 1, false);
        // 0.125 is exact in binary, so 0.13 rules out rounding halves to the even digit, and -0.13
        // rules out rounding them upwards. 2.675 is held slightly below its half and would give
        // 2.67 without a correction.
        EXPECT_DOUBLE_EQ(g[1].calculadoME, flete) << precio;
    }

    // Local amounts without decimals: 0.5 + 0.5 is 1 rounded once, 2 rounded after each
    // addition, as the footers are.
    VectorGastos g = conceptos();
    g[0].totalML = 0.5;
    g[1].totalML = 0.5;
    // The running total goes 0.5 to 1, then 1.5 to 2. Each concept's share is 0.5 over that 2, or
    // 25 percent, so the shares add up to 50 and not to 100. The call also writes the shares into
    // the rows of g.
    const TotalesGastos t = TotalizoGastos(g);
    EXPECT_DOUBLE_EQ(t.totalML, 2);
    EXPECT_DOUBLE_EQ(g[1].sobreTotal, 25);
    EXPECT_DOUBLE_EQ(g[1].sobreFob, 50) << "over concept 01's total rounded: 1";
    EXPECT_DOUBLE_EQ(t.sobreTotal, 50) << "the shares as computed, not as the rows show them";
}

TEST(CostoImportacion, LosPiesDeLasGrillas)
{
    const DecimalesDeImportacion decimales(2, 2);
    const MarcasDePrueba comas(QLatin1Char(','));
    VectorGastos g = conceptos();
    // The footers are keyed by grid column. With no expenses the share's divisor is zero, and the
    // footer has to show a plain zero.
    EXPECT_EQ(TotalizoGastos(g).Pies().value(10), QStringLiteral("0,000")) << "all at zero";
    for (GastoImportacion &c : g)
        c.totalML = 1;
    const TotalesGastos t = TotalizoGastos(g);
    const QHash<int, QString> pies = t.Pies();
    EXPECT_EQ(pies.value(2), QStringLiteral("Totales"));
    EXPECT_EQ(pies.value(6), QStringLiteral("40,00"));
    // Forty shares of 1 over 40, 2.5 percent each.
    EXPECT_EQ(pies.value(10), QStringLiteral("100,000"));
    EXPECT_DOUBLE_EQ(g[7].sobreFob, 100);
    // Concept 01 is the divisor of the share over the FOB. Totalled again with it at zero, the
    // rows must drop the 100 percent left by the previous call.
    g[0].totalML = 0;
    TotalizoGastos(g);
    EXPECT_DOUBLE_EQ(g[7].sobreFob, 0) << "concept 01 at 0";

    VectorArticulos a{item("001", 1.5, 2), item("002", 2.25, 4)};
    // Totals are given by hand because item() leaves them unset and no costing runs here.
    a[0].total = 3;
    a[1].total = 9;
    a[1].bultosPedidos = 3;
    const QHash<int, QString> items = TotalizoItems(a).Pies();
    EXPECT_EQ(items.value(5), QStringLiteral("3,75"));
    EXPECT_EQ(items.value(7), QStringLiteral("12,00"));
    // Packages are shown as whole numbers, without the two decimals of quantities and amounts.
    EXPECT_EQ(items.value(22), QStringLiteral("3"));
    EXPECT_EQ(items.size(), 13);
}

class CargaOrdenImportacion : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // gtest skips the test's body after a failed or skipped SetUp but still runs TearDown,
        // which then resets an empty pointer without effect.
        if (IsSkipped() || HasFatalFailure())
            return;
        decimales = std::make_unique<DecimalesDeImportacion>(2, 2);
    }
    void TearDown() override
    {
        // Released before the company is taken down, the reverse of the order in SetUp.
        decimales.reset();
        EmpresaDePrueba::TearDown();
    }
    // Stores a line of order 00000007, version 01/00, with a cost 10 percent above its total, so a
    // loaded line must show a difference of 10. An empty description is stored as NULL, which is
    // why the quotes are added here and not in the statement. The numbers go through arg(), which
    // writes a decimal point whatever the locale, as SQL needs.
    void itemGuardado(const QString &item, const QString &articulo, const QString &descripcion,
                      double cantidad, double precio)
    {
        ejecuto(
            QStringLiteral("INSERT INTO OIITEMS (ORDENIMP,SECUENCIA,HISTORICO,ITEM,ARTICULO,"
                           "DESCART,CANTAREC,PRECIO,TOTAL,CALCULADO,PROVEEDOR,TALLE02,"
                           "CANTARECT02,CANTRECT15) VALUES ('00000007','01','00','%1','%2',%3,"
                           "%4,%5,%6,%7,'0000042',3,2,1)")
                .arg(item, articulo,
                     descripcion.isEmpty() ? QStringLiteral("NULL") : u'\'' + descripcion + u'\'')
                .arg(cantidad)
                .arg(precio)
                .arg(cantidad * precio)
                .arg(cantidad * precio * 1.1));
    }
    std::unique_ptr<DecimalesDeImportacion> decimales;
};

TEST_P(CargaOrdenImportacion, LosConceptosTomanSusLeyendasYLosGastosGuardados)
{
    // The key ends in the concept's code, so 07 fills g[6]. Code 41 lies past the forty concepts
    // and must not add a row.
    filaTablas(QStringLiteral("SI69107"), QStringLiteral("CONTAINER 40 PIES"));
    filaTablas(QStringLiteral("SI69103"), QStringLiteral("   "));
    filaTablas(QStringLiteral("SI69141"), QStringLiteral("NO EXISTE"));
    VectorGastos g = CargoGastosImportacion();
    ASSERT_EQ(g.size(), 40u);
    EXPECT_EQ(g[6].descripcion, QStringLiteral("CONTAINER 40 PIES"));
    EXPECT_EQ(g[7].descripcion, QStringLiteral("PUERTO"));
    EXPECT_EQ(g[2].descripcion, QString()) << "a legend of blanks";
    EXPECT_EQ(g[39].descripcion, QStringLiteral("GASTOS ADICIONALES"));
    EXPECT_EQ(g[39].item, QStringLiteral("40"));

    // A version without stored expenses shows the defaults.
    const TotalesGastos vacio =
        CargoGastosOrden(QStringLiteral("00000007"), QStringLiteral("01"), QStringLiteral("00"), g);
    EXPECT_EQ(g[0].atributo, QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(g[0].porcentaje, 100);
    for (const GastoImportacion &c : g)
        EXPECT_EQ(c.distribuible, QStringLiteral("S")) << c.item.toStdString();
    EXPECT_DOUBLE_EQ(vacio.sobreTotal, 0);

    // Each row brings its own opening parenthesis, which mid(1) drops because the statement
    // already ends in one. Row 41 carries 999 so that it would show in the total if it were
    // loaded.
    for (const char *fila : {"('07','3',12.5,100,20,120,10,2,12,'N','Flete local','OTRO NOMBRE')",
                             "('41','1',0,999,0,999,0,0,0,'S',NULL,NULL)"})
        ejecuto(QStringLiteral("INSERT INTO OIGASTOS (ORDENIMP,SECUENCIA,HISTORICO,ITEM,"
                               "ATRIBUTO,PORCENTAJE,CALCULADOML,ADICIONALML,TOTALML,CALCULADOME,"
                               "ADICIONALME,TOTALME,DISTRIBUIBLE,OBSERVACIONES,DESCRIPCION) "
                               "VALUES ('00000007','01','00',") +
                QString::fromLatin1(fila).mid(1));
    const TotalesGastos t =
        CargoGastosOrden(QStringLiteral("00000007"), QStringLiteral("01"), QStringLiteral("00"), g);
    EXPECT_EQ(g[6].descripcion, QStringLiteral("CONTAINER 40 PIES")) << "names stay the legends";
    EXPECT_EQ(g[6].atributo, QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(g[6].porcentaje, 12.5);
    EXPECT_DOUBLE_EQ(g[6].totalML, 120);
    EXPECT_DOUBLE_EQ(g[6].totalME, 12);
    EXPECT_EQ(g[6].distribuible, QStringLiteral("N"));
    EXPECT_EQ(g[6].observaciones, QStringLiteral("Flete local"));
    EXPECT_DOUBLE_EQ(t.totalML, 120) << "code 41 is no concept";
    EXPECT_DOUBLE_EQ(g[6].sobreTotal, 100);
    EXPECT_DOUBLE_EQ(g[6].sobreFob, 0) << "concept 01 has no total";
}

TEST_P(CargaOrdenImportacion, LosItemsSeNumeranEnOrdenConLaDescripcionQueCorresponde)
{
    // The line's description counts only if the article lets it be changed: A1 does and B1 does
    // not.
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,MODIFDESCR,EQUIVALENC,FABRICANTE) "
                           "VALUES ('A1','Propia A1','S','EQ1','F-1')"));
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,MODIFDESCR) VALUES "
                           "('B1','Propia B1','N')"));
    ejecuto(
        QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000042','Exterior SA')"));
    // Stored out of order and with gaps: 002, 005 and 009 must load in that order and be
    // renumbered 001 to 003, so a[0] is the line of 10 x 5 and a[2] the one of 4 x 2.5.
    itemGuardado(QStringLiteral("009"), QStringLiteral("A1"), {}, 4, 2.5);
    itemGuardado(QStringLiteral("002"), QStringLiteral("A1"), QStringLiteral("De la linea"), 10, 5);
    itemGuardado(QStringLiteral("005"), QStringLiteral("B1"), QStringLiteral("Ignorada"), 0, 3);
    VectorArticulos a;
    const TotalesItems t =
        CargoItemsOrden(QStringLiteral("00000007"), QStringLiteral("01"), QStringLiteral("00"), a);
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].item, QStringLiteral("001"));
    EXPECT_EQ(a[1].item, QStringLiteral("002"));
    EXPECT_EQ(a[2].item, QStringLiteral("003"));
    EXPECT_EQ(a[0].descripcion, QStringLiteral("De la linea"));
    EXPECT_EQ(a[1].descripcion, QStringLiteral("Propia B1")) << "the article's may not change";
    EXPECT_EQ(a[2].descripcion, QStringLiteral("Propia A1")) << "the line has none";
    EXPECT_EQ(a[0].equivalencia, QStringLiteral("EQ1"));
    EXPECT_EQ(a[0].articuloProveedor, QStringLiteral("F-1"));
    EXPECT_EQ(a[0].razonSocial, QStringLiteral("Exterior SA"));
    EXPECT_DOUBLE_EQ(a[0].diferencia, 10);
    EXPECT_DOUBLE_EQ(a[0].precioCalculado, 5.5);
    // The quantity is the divisor of the unit cost, so a line with zero needs its own answer.
    EXPECT_DOUBLE_EQ(a[1].precioCalculado, 0) << "nothing to receive";
    // Sizes are numbered from 01 in the columns and from 0 in the arrays: TALLE02 goes to position
    // 1 and CANTRECT15 to position 14.
    EXPECT_DOUBLE_EQ(a[2].talles[1], 3);
    EXPECT_DOUBLE_EQ(a[2].tallesARecibir[1], 2);
    EXPECT_DOUBLE_EQ(a[2].tallesRecibidos[14], 1);
    EXPECT_DOUBLE_EQ(t.total, 60);
    EXPECT_DOUBLE_EQ(t.cantidadARecibir, 14);

    // An order as large as a grouping makes loads whole.
    ejecuto(QStringLiteral("DELETE FROM OIITEMS"));
    // The vector still holds the three earlier lines, so a size of exactly 600 also shows that a
    // load replaces its contents and does not append to them.
    for (int n = 1; n <= 600; ++n)
        itemGuardado(QString::number(n).rightJustified(3, u'0'), QStringLiteral("B1"), {}, 1, 1);
    CargoItemsOrden(QStringLiteral("00000007"), QStringLiteral("01"), QStringLiteral("00"), a);
    ASSERT_EQ(a.size(), 600u);
    EXPECT_EQ(a.back().item, QStringLiteral("600"));
}

TEST_P(CargaOrdenImportacion, LosContenedoresSeNumeranEnOrden)
{
    // Items 04 and 09 are renumbered 01 and 02 like the order's lines, and a NULL column loads as
    // an empty text.
    for (const char *fila : {"'04','Caja',NULL,'Fragil'", "'09',NULL,'R',NULL"})
        ejecuto(QStringLiteral("INSERT INTO OICONT (ORDENIMP,SECUENCIA,HISTORICO,ITEM,DESCRIPCION,"
                               "TIPO,OBSERVACIONES) VALUES ('00000007','01','00',") +
                QLatin1String(fila) + QLatin1Char(')'));
    const VectorContenedores c = CargoContenedoresOrden(QStringLiteral("00000007"),
                                                        QStringLiteral("01"), QStringLiteral("00"));
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].item, QStringLiteral("01"));
    EXPECT_EQ(c[0].descripcion, QStringLiteral("Caja"));
    EXPECT_EQ(c[0].observaciones, QStringLiteral("Fragil"));
    EXPECT_EQ(c[1].item, QStringLiteral("02"));
    EXPECT_EQ(c[1].tipo, QStringLiteral("R"));
    EXPECT_TRUE(c[1].descripcion.isEmpty());
}

// Only the loading tests run on each engine; the costing ones above are plain TESTs that need no
// database and run once.
TMOX_MOTORES_DE_PRUEBA(CargaOrdenImportacion);

} // namespace
