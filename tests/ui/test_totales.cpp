// The totals of entry grids (the jurisdiction grid of the party windows among them), and deleting,
// pasting and preparing their lines.

#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "GrillaArreglo.h"
#include "PuestoDePrueba.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselPercepcionesGrilla.h"
#include "RutinasDorselTotales.h"

#include <QApplication>
#include <QClipboard>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// Checks the routines that total a grid's lines into its footers, and those that prepare, delete
// and paste such lines. A grid test binds an ArregloLineas to a GrillaArreglo through armo, writes
// cells as regional text, calls a routine, then reads the footers with Pie or the array itself;
// pasting works on the array alone. Decimals and country come from the global DatosGenerales,
// which outlives a test, so SetUp gives two decimals for amounts and quantities and TearDown
// clears the country and sets both counts to zero.
class Totales : public testing::Test
{
protected:
    void SetUp() override { decimales(2, 2); }
    void TearDown() override
    {
        DatosGenerales.PAIS.clear();
        decimales(0, 0);
    }
    // Both counts are written before AjustoDatosGenerales receives the structure, so it works on
    // the new values.
    static void decimales(qint16 importes, qint16 cantidades)
    {
        DatosGenerales.DecimalImporte = importes;
        DatosGenerales.DecimalCantidades = cantidades;
        RutinasSarvel::AjustoDatosGenerales(DatosGenerales);
    }
    // A grid of `columnas` columns over the array.
    static void armo(GrillaArreglo &g, ArregloLineas &a, int columnas)
    {
        // Columns from index 5 on are right-aligned and the earlier ones left-aligned. The tests
        // of footer alignment lean on this split, so moving it changes what they prove.
        for (int c = 0; c < columnas; ++c)
            g.AgregoColumna({.DataField = QStringLiteral("C%1").arg(c),
                             .Caption = QStringLiteral("C%1").arg(c),
                             .Alignment = c >= 5 ? Qt::AlignRight : Qt::AlignLeft});
        g.Enlazo(&a);
    }

    // The expected texts need a decimal comma and a full stop for thousands, as in "3.000,001".
    PuestoDePrueba puesto;
    DialogosDePrueba dialogos;
};

// The figures tell rounding per line from rounding once at the end. Column 8 goes 10,004 to 10,00,
// then 20,004 to 20,00, where a single final rounding of 20,008 would give 20,01. Column 9 goes
// 1,005 to 1,01, then 2,015 to 2,02, where the plain sum is 2,01.
TEST_F(Totales, PaymentsRoundAfterEveryLine)
{
    ArregloLineas a(4, 10);
    GrillaArreglo g;
    armo(g, a, 10);
    for (int f : {0, 1}) {
        a(f, 0) = QStringLiteral("EF");
        a(f, 8) = QStringLiteral("10,004");
        a(f, 9) = QStringLiteral("1,005");
    }
    // A line without its first column does not count.
    a(2, 8) = QStringLiteral("500");
    RutinasDorsel::TotalizoMediosPago(g, a);
    EXPECT_EQ(g.Pie(8), QStringLiteral("20,00"));
    EXPECT_EQ(g.Pie(9), QStringLiteral("2,02"));
    EXPECT_EQ(g.Pie(5), QStringLiteral("Totales"));
    EXPECT_EQ(g.Columna(5).FooterAlignment, Qt::AlignHCenter);
    EXPECT_EQ(g.Columna(8).FooterAlignment, Qt::AlignRight);
}

TEST_F(Totales, RetentionsAndTheirCountryLayout)
{
    GrillaArreglo g;
    // Left without a size, because PreparoGrillaRetenciones gives the array its lines: 31 with no
    // country, 11 for "B" or "P".
    ArregloLineas a;
    armo(g, a, 8);
    const struct
    {
        const char *pais;
        int lineas;
        bool columnas13;
        bool columna5;
    } casos[] = {{"", 31, true, false}, {"B", 11, false, false}, {"P", 11, false, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.pais);
        DatosGenerales.PAIS = QLatin1String(c.pais);
        // One grid serves the three countries, so its columns are made visible again before each
        // call; otherwise a column hidden for the previous country could pass for the result of
        // this one.
        for (int col = 0; col < 8; ++col) {
            ColumnaGrilla columna = g.Columna(col);
            columna.Visible = true;
            g.setColumna(col, columna);
        }
        RutinasDorsel::PreparoGrillaRetenciones(a, g);
        EXPECT_EQ(a.Filas(), c.lineas);
        EXPECT_EQ(g.CantidadFilas(), c.lineas);
        EXPECT_EQ(g.Columna(1).Visible, c.columnas13);
        EXPECT_EQ(g.Columna(3).Visible, c.columnas13);
        EXPECT_EQ(g.Vista()->isColumnHidden(3), !c.columnas13);
        EXPECT_EQ(g.Columna(5).Visible, c.columna5);
        EXPECT_EQ(g.Pie(2), QStringLiteral("Total"));
        EXPECT_EQ(g.Pie(4), QStringLiteral("0,00"));
    }
    // The array and the country are still those of the last case, "P", whose 11 lines make row 7
    // valid. Two amounts of 10,004 give 20,00 and not 20,01, so retentions also round line by
    // line.
    a(0, 4) = QStringLiteral("10,004");
    a(7, 4) = QStringLiteral("10,004");
    a(7, 5) = QStringLiteral("1,234");
    RutinasDorsel::TotalizoRetenciones(g, a);
    EXPECT_EQ(g.Pie(4), QStringLiteral("20,00"));
    EXPECT_EQ(g.Pie(5), QStringLiteral("1,23"));
}

TEST_F(Totales, AnImputationBalancesItsDebitsAndCredits)
{
    ArregloLineas a(5, 7);
    GrillaArreglo g;
    armo(g, a, 7);
    // Each line gives the account, the side, the local amount and the foreign amount. "D" adds and
    // "H" subtracts: local is 100 - 100 + 0,005, which rounds to 0,01, and foreign is 10 - 10 +
    // 0,004, which rounds to 0.
    const char *const lineas[][4] = {
        {"111", "D", "100", "10"}, {"222", "H", "100", "10"}, {"333", "D", "0,005", "0,004"}};
    for (int f = 0; f < 3; ++f) {
        a(f, 0) = QLatin1String(lineas[f][0]);
        a(f, 4) = QLatin1String(lineas[f][1]);
        a(f, 5) = QLatin1String(lineas[f][2]);
        a(f, 6) = QLatin1String(lineas[f][3]);
    }
    // Starting at -1, a value no case expects, shows that the routine writes both results even
    // when the balance is zero.
    double local = -1;
    double extranjero = -1;
    RutinasDorsel::TotalizoImputaciones(g, a, local, extranjero);
    EXPECT_DOUBLE_EQ(local, 0.01);
    EXPECT_DOUBLE_EQ(extranjero, 0);
    EXPECT_EQ(g.Pie(1), QStringLiteral("Saldo del Asiento"));
    EXPECT_EQ(g.Pie(5), QStringLiteral("0,01"));
    // Emptying the third line leaves one debit and one equal credit, so a second call must reach
    // zero and carry nothing over from the first.
    a.VacioFila(2);
    RutinasDorsel::TotalizoImputaciones(g, a, local, extranjero);
    EXPECT_DOUBLE_EQ(local, 0);
    EXPECT_DOUBLE_EQ(extranjero, 0);
    EXPECT_EQ(g.Pie(6), QStringLiteral("0,00"));
}

TEST_F(Totales, StockMovementsCountAmountsOfTheirKindOnly)
{
    ArregloLineas a(4, 8);
    GrillaArreglo g;
    armo(g, a, 8);
    // An entry line, an exit line and a transfer line with both deposits.
    const char *const lineas[][5] = {
        {"A1", "01", "", "3", "100"}, {"A2", "", "02", "1", "40"}, {"A3", "01", "02", "2", "7"}};
    for (int f = 0; f < 3; ++f) {
        a(f, 0) = QLatin1String(lineas[f][0]);
        a(f, 3) = QLatin1String(lineas[f][1]);
        a(f, 4) = QLatin1String(lineas[f][2]);
        a(f, 5) = QLatin1String(lineas[f][3]);
        a(f, 7) = QLatin1String(lineas[f][4]);
    }
    // Quantities do not depend on the kind: entries 3 + 2 = 5, exits 1 + 2 = 3, difference 2.
    // Amounts do: "E" and "T" take the lines with an entry deposit, 100 + 7 = 107, and "S" those
    // with an exit deposit, 40 + 7 = 47. The transfer line counts on both sides.
    const struct
    {
        const char *tipo;
        const char *importe;
    } casos[] = {{"E", "107,00"}, {"T", "107,00"}, {"S", "47,00"}};
    for (const auto &c : casos) {
        RutinasDorsel::TotalizoMovimientosStock(g, a, QLatin1String(c.tipo));
        EXPECT_EQ(g.Pie(3), QStringLiteral("5,00")) << c.tipo;
        EXPECT_EQ(g.Pie(4), QStringLiteral("3,00"));
        EXPECT_EQ(g.Pie(5), QStringLiteral("2,00"));
        EXPECT_EQ(g.Pie(7), QLatin1String(c.importe)) << c.tipo;
        EXPECT_EQ(g.Pie(2), QStringLiteral("Totales"));
        // The quantities stand as the quantity column does.
        EXPECT_EQ(g.Columna(3).FooterAlignment, Qt::AlignRight);
    }
}

TEST_F(Totales, PlainSumsFromAColumnWithEachColumnsFormat)
{
    ArregloLineas a(3, 4);
    GrillaArreglo g;
    armo(g, a, 4);
    // Columna's result is held in a local copy, so the new format reaches the grid through
    // setColumna.
    ColumnaGrilla c3 = g.Columna(3);
    c3.NumberFormat = QStringLiteral("#########,##0.000");
    g.setColumna(3, c3);
    for (int f = 0; f < 3; ++f) {
        a(f, 2) = QStringLiteral("1,5");
        // Three times 1000,0004 is 3000,0012, shown as 3.000,001. Rounding each line to three
        // decimals first would lose the last digit and give 3.000,000.
        a(f, 3) = QStringLiteral("1000,0004");
    }
    RutinasDorsel::TotalizoColumnasGrilla(g, a, 2);
    // The label goes in the column just before the first one summed.
    EXPECT_EQ(g.Pie(1), QStringLiteral("Totales"));
    EXPECT_EQ(g.Pie(2), QStringLiteral("4,5"));
    EXPECT_EQ(g.Pie(3), QStringLiteral("3.000,001"));
    EXPECT_TRUE(g.Pie(0).isEmpty());
}

TEST_F(Totales, DeletingSelectedLinesClosesTheGaps)
{
    ArregloLineas a(6, 2);
    ArregloLineas paralela(6, 1);
    for (int f = 0; f < 6; ++f) {
        a(f, 0) = QStringLiteral("L%1").arg(f);
        a(f, 1) = QStringLiteral("x%1").arg(f);
        paralela(f, 0) = QStringLiteral("p%1").arg(f);
    }
    GrillaArreglo g;
    armo(g, a, 2);
    // Replaces the selection with whole rows and makes the first one listed the current row. The
    // list must not be empty, since its first element is read.
    const auto selecciono = [&g](std::initializer_list<int> filas) {
        g.Vista()->clearSelection();
        for (int f : filas)
            g.Vista()->selectionModel()->select(g.Vista()->model()->index(f, 0),
                                                QItemSelectionModel::Select |
                                                    QItemSelectionModel::Rows);
        g.setFilaActual(*filas.begin());
    };

    // "No" keeps every line.
    selecciono({2, 4});
    // The answer is set before the call because the question is asked inside it.
    dialogos.respondo(Dialogos::Respuesta::No);
    RutinasSarvel::EliminoRenglonesGrilla(g, a, &paralela, QStringLiteral("S"));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    const Dialogos::Mensaje &pregunta = dialogos.mostrados()[0];
    EXPECT_EQ(pregunta.texto,
              QStringLiteral("Está seguro que desea eliminar el(los) item(s) seleccionado(s) ?"));
    EXPECT_EQ(pregunta.titulo, QStringLiteral("Eliminar Renglónes"));
    EXPECT_EQ(pregunta.porDefecto, Dialogos::Respuesta::No);
    EXPECT_EQ(a(2, 0), QStringLiteral("L2"));

    dialogos.respondo(Dialogos::Respuesta::Si);
    RutinasSarvel::EliminoRenglonesGrilla(g, a, &paralela, QStringLiteral("S"));
    QStringList quedan;
    QStringList paralelas;
    for (int f = 0; f < 6; ++f) {
        quedan << a(f, 0) + a(f, 1);
        paralelas << paralela(f, 0);
    }
    // Rows 2 and 4 go, the later rows move up with both their cells, and the array keeps its six
    // rows, the last two now empty. The parallel array follows because of the "S".
    EXPECT_EQ(quedan, QStringList({"L0x0", "L1x1", "L3x3", "L5x5", "", ""}));
    EXPECT_EQ(paralelas, QStringList({"p0", "p1", "p3", "p5", "", ""}));

    // The parallel array stays when not asked to follow; an empty current line asks nothing.
    selecciono({0});
    dialogos.respondo(Dialogos::Respuesta::Si);
    RutinasSarvel::EliminoRenglonesGrilla(g, a, &paralela, QStringLiteral("N"));
    EXPECT_EQ(a(0, 0), QStringLiteral("L1"));
    EXPECT_EQ(paralela(0, 0), QStringLiteral("p0"));
    // Earlier messages are forgotten first, so the empty list below speaks for the last call
    // alone. Row 5 is empty by then, as three lines have been deleted.
    dialogos.olvido();
    selecciono({5});
    RutinasSarvel::EliminoRenglonesGrilla(g, a, &paralela, QStringLiteral("S"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

// A row holds two pairs, columns 0-1 and 2-3, filled from left to right and then downwards. With
// the first pair taken, A1 goes to columns 2-3 of row 0, A2 to the start of row 1 with no date,
// and A3 beside it. Blank lines use up no pair, and spaces around the values are dropped.
TEST_F(Totales, PastingFillsTheFreePairs)
{
    ArregloLineas a(20, 4);
    a(0, 0) = QStringLiteral("OCUPADO");
    a(0, 1) = QStringLiteral("01/01/2030");
    QApplication::clipboard()->setText(
        QStringLiteral("A1\t01/01/2025\r\nA2\r\n \r\n\t\r\nA3 \t 02/02/2026 \r\n"));
    EXPECT_EQ(RutinasDorsel::PegoDesdePortapapeles(a), 0);
    EXPECT_EQ(a(0, 0), QStringLiteral("OCUPADO"));
    EXPECT_EQ(a(0, 2), QStringLiteral("A1"));
    EXPECT_EQ(a(0, 3), QStringLiteral("01/01/2025"));
    EXPECT_EQ(a(1, 0), QStringLiteral("A2"));
    EXPECT_TRUE(a(1, 1).isEmpty());
    EXPECT_EQ(a(1, 2), QStringLiteral("A3"));
    EXPECT_EQ(a(1, 3), QStringLiteral("02/02/2026"));
    EXPECT_TRUE(a(2, 0).isEmpty());

    // An empty clipboard changes nothing; lines beyond the last free pair are dropped, and
    // counted.
    QApplication::clipboard()->clear();
    EXPECT_EQ(RutinasDorsel::PegoDesdePortapapeles(a), 0);
    EXPECT_TRUE(a(2, 0).isEmpty());
    ArregloLineas lleno(20, 4);
    // Only the first cell of each pair is filled, which is enough to make the pair taken. Clearing
    // the one at row 19, column 2 leaves a single free pair: B1 takes it, while B2 and B3 are
    // counted as dropped.
    for (int f = 0; f < 20; ++f)
        for (int c : {0, 2})
            lleno(f, c) = QStringLiteral("X");
    lleno(19, 2).clear();
    QApplication::clipboard()->setText(QStringLiteral("B1\r\nB2\r\n\r\nB3"));
    EXPECT_EQ(RutinasDorsel::PegoDesdePortapapeles(lleno), 2) << "a blank line is no serial";
    EXPECT_EQ(lleno(19, 2), QStringLiteral("B1"));
    EXPECT_TRUE(lleno(19, 3).isEmpty());
}

TEST_F(Totales, TheAddressTypesOfCustomersAndSuppliers)
{
    ArregloLineas a(2, 5);
    GrillaArreglo g;
    armo(g, a, 2);
    RutinasDorsel::PreparoGrillaMails(QStringLiteral("C"), a, g);
    // The array started as 2 by 5; preparing it resizes it to six lines of two columns.
    EXPECT_EQ(a.Filas(), 6);
    EXPECT_EQ(a.Columnas(), 2);
    const ColumnaGrilla tipos = g.Columna(0);
    EXPECT_TRUE(tipos.ListaDesplegable);
    ASSERT_EQ(tipos.ValueItems.size(), 5);
    EXPECT_EQ(tipos.ValueItems[3],
              qMakePair(QStringLiteral("FE"), QStringLiteral("Comprobante Electrónico")));
    a(0, 0) = QStringLiteral("RC");
    // The cell was written straight into the array, so the grid is refreshed before its model is
    // read. The view shows the description while Texto still gives the stored code.
    g.Refresco();
    EXPECT_EQ(g.Vista()->model()->index(0, 0).data().toString(), QStringLiteral("Recibos"));
    EXPECT_EQ(g.Texto(0, 0), QStringLiteral("RC"));

    RutinasDorsel::PreparoGrillaMails(QStringLiteral("P"), a, g);
    ASSERT_EQ(g.Columna(0).ValueItems.size(), 3);
    EXPECT_EQ(g.Columna(0).ValueItems[0].second, QStringLiteral("Aviso de Pago"));
    // Preparing the grid again empties the array, so the "RC" typed for a customer does not stay
    // under the supplier's list.
    EXPECT_TRUE(a(0, 0).isEmpty());
}

TEST_F(Totales, TheJurisdictionsOfAPartyCountTheirProvincesAndCoefficients)
{
    ArregloLineas a(3, RutinasDorsel::kColumnasProvincias);
    GrillaArreglo g;
    armo(g, a, 5);
    ColumnaGrilla coeficientes = g.Columna(3);
    coeficientes.NumberFormat = QStringLiteral("##0.0000");
    // armo aligns column 3 to the left, so the right alignment expected of its footer is set here.
    coeficientes.Alignment = Qt::AlignRight;
    g.setColumna(3, coeficientes);
    RutinasDorsel::CargoSituacionesIIBB(g, 4);
    EXPECT_EQ(g.Columna(4).ValueItems.size(), 7);
    EXPECT_EQ(g.Columna(4).ValueItems[6].second,
              QStringLiteral("No Inscripto, No obligado a inscribirse"));

    RutinasDorsel::TotalizoProvincias(g, a);
    EXPECT_EQ(g.Pie(1), QStringLiteral("Total 0 Pcia(s)"));
    EXPECT_TRUE(g.Pie(3).isEmpty()) << "no coefficient, no footer";
    // Both "1" and "-1" in the first column mark a province as selected; an empty cell does not.
    // The count is therefore 2, and 60 + 40,00004 shows as 100,0000 with the column's four
    // decimals, leaving out the 90.
    a(0, 0) = QStringLiteral("1");
    a(0, 3) = QStringLiteral("60");
    a(1, 0) = QStringLiteral("-1");
    a(1, 3) = QStringLiteral("40,00004");
    a(2, 3) = QStringLiteral("90"); // not selected
    RutinasDorsel::TotalizoProvincias(g, a);
    EXPECT_EQ(g.Pie(1), QStringLiteral("Total 2 Pcia(s)"));
    EXPECT_EQ(g.Pie(3), QStringLiteral("100,0000"));
    EXPECT_EQ(g.Columna(1).FooterAlignment, Qt::AlignHCenter);
    EXPECT_EQ(g.Columna(3).FooterAlignment, Qt::AlignRight);
}

} // namespace
