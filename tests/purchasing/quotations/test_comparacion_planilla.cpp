// The purchase sheet laid out supplier against supplier, on SQLite and on PostgreSQL: the
// blocks and their cells from the two queries, a missing quotation left blank, the local price
// stored or converted, the three sums per block and the sheet's total, the marks that toggle only
// in the mode's column, the header that adopts the suggestion, and the selection checks.

#include "ComparacionPlanilla.h"
#include "PlanillaDePrueba.h"

namespace {

using Color = ComparacionPlanilla::Color;
using Dialogos::Respuesta;

// Each test starts from one seeded sheet, 00000050, where three suppliers quote two items, and
// reads the grid that LlenoGrilla builds in memory. Rows 0 and 1 are headers, then comes one row
// per item, then the totals. Columns 0 to 7 describe the item, and supplier block b takes the
// seven columns from 8 + 7b, with its marks at 13 + 7b (suggested) and 14 + 7b (buy). Tests change
// marks through Alterno or DobleClickTitulo and then read back the totals or call Controlar. The
// seeded amounts are shared, so changing one shifts the sums expected in several tests.
class ComparacionDePlanilla : public EmpresaDeCotizaciones
{
protected:
    void SetUp() override
    {
        EmpresaDeCotizaciones::SetUp();
        // Returning from the base SetUp does not stop this one, so without the check the inserts
        // below would run after a skipped or failed set-up.
        if (IsSkipped() || HasFatalFailure())
            return;
        // ConviertoAML takes no date, so the currency rows are filed under the current day; a
        // fixed date here would tie the tests to one day.
        const QString hoy = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
        // Dollars at coefficient 1 and a daily rate of 850; euros without a coefficient.
        filaTablas(QStringLiteral("SI841D") + hoy, funcionTablas({{1, "1.00"}, {12, "1.00"}}));
        filaTablas(QStringLiteral("SI841E") + hoy, funcionTablas({{1, "0"}, {12, "0"}}));
        filaTablas(QStringLiteral("SI371") + hoy, funcionTablas({{1, "850.00"}}));
        articulo(QStringLiteral("A1"));
        articulo(QStringLiteral("A2"), QStringLiteral("N"));
        for (const char *p : {"P1", "P2", "P3"})
            proveedor(QLatin1String(p));
        item(QStringLiteral("01"), QStringLiteral("A1"), 10);
        item(QStringLiteral("02"), QStringLiteral("A2"), 2);
        const QString s = QStringLiteral("00000050");
        // Gives each supplier one request of its own, "P1" becoming "P10", with every line already
        // in sheet 00000050 and under the known condition CO. Marks and stored local prices are
        // added afterwards by direct updates.
        const auto en = [&](const char *i, const char *p, double precio, double cantidad,
                            const char *moneda) {
            linea({.item = QLatin1String(i),
                   .proveedor = QLatin1String(p),
                   .pedido = QLatin1String(p) + QStringLiteral("0"),
                   .condicion = QStringLiteral("CO"),
                   .precio = precio,
                   .cantidad = cantidad,
                   .moneda = QLatin1String(moneda),
                   .planilla = s});
        };
        en("01", "P1", 10, 10, "P");
        en("02", "P1", 20.5, 2, "P");
        en("01", "P2", 2, 10, "D");
        en("02", "P2", 1, 2, "D");
        en("01", "P3", 7, 10, "E"); // P3 quotes nothing for item 02
        // The stored local price stands unconverted.
        ejecuto(QStringLiteral("UPDATE REQPROV SET PRECIOML=900 WHERE PROVEEDOR='P2' AND "
                               "ITEM='02'"));
        // P1 is suggested on both items while P2 is bought on item 01, so the suggested and buy
        // sums differ and a column mix-up would show.
        ejecuto(QStringLiteral("UPDATE REQPROV SET SUGERIDO='S' WHERE PROVEEDOR='P1'"));
        ejecuto(
            QStringLiteral("UPDATE REQPROV SET COMPRAR='S' WHERE PROVEEDOR='P2' AND ITEM='01'"));
    }
    // The cells of a row, from the column given, for `n` columns, joined by "|".
    static QString fila(const ComparacionPlanilla &g, int f, int desde, int n)
    {
        QStringList t;
        for (int c = desde; c < desde + n; ++c)
            t << g.Texto(f, c);
        return t.join(u'|');
    }
    // Uses EXPECT because an ASSERT needs a function returning void; after a failed load the test
    // goes on with whatever the grid holds.
    ComparacionPlanilla abierta(const char *modo)
    {
        ComparacionPlanilla g;
        EXPECT_TRUE(g.LlenoGrilla(QStringLiteral("00000050"), QLatin1String(modo)));
        return g;
    }
};

TEST_P(ComparacionDePlanilla, EachSupplierIsABlockOfItsQuotationsInLocalCurrency)
{
    const ComparacionPlanilla g = abierta("N");
    // Two headers, two items and the totals row make 5; eight item columns and three blocks of
    // seven make 29.
    ASSERT_EQ(g.Filas(), 5);
    ASSERT_EQ(g.Columnas(), 8 + 3 * 7);
    // Each supplier code is padded to seven characters before its semicolon, so the slots have a
    // fixed width.
    EXPECT_EQ(g.SlotsProveedores(), QStringLiteral("P1     ;P2     ;P3     ;"));
    EXPECT_EQ(g.ProveedorDeBloque(1), QStringLiteral("P2"));
    EXPECT_EQ(fila(g, 0, 0, 9),
              QStringLiteral("Artículo|Descripción|Descripción Adicional|Departamento|"
                             "Requerimiento|Item|Cantidad|Vencimiento|P1 - Proveedor P1"));
    EXPECT_EQ(fila(g, 1, 0, 15),
              QStringLiteral("Artículo|Descripción|Descripción Adicional|Departamento|"
                             "Requerimiento|Item|Cantidad|Vencimiento|Cantidad|M|Precio|"
                             "Precio M.L.|Importe M.L.|Sugerido|Comprar"));
    EXPECT_EQ(g.Texto(0, 22), QStringLiteral("P3 - Proveedor P3"));
    EXPECT_EQ(fila(g, 2, 0, 7),
              QStringLiteral("A1|Articulo A1|linea uno linea dos|D01|00000001|01|10"));
    // Each case names a grid row and a block; block 1 starts at column 8 + 7 × 1 = 15 and ends
    // with its buy mark at 21.
    const struct
    {
        int fila, bloque;
        const char *celdas; // quantity|currency|price|local price|amount|suggested|buy
    } casos[] = {
        {2, 0, "10|P|10,00|10,00|100,00|Si|No"},
        {3, 0, "2|P|20,50|20,50|41,00|Si|No"},
        {2, 1, "10|D|2,00|1700,00|17000,00|No|Si"}, // converted at 1 × 850
        {3, 1, "2|D|1,00|900,00|1800,00|No|No"},    // stored: not converted
        {2, 2, "10|E|7,00|7,00|70,00|No|No"},       // no coefficient: unconverted
        {3, 2, "||||||"},                           // no quotation
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::to_string(c.fila) + "/" + std::to_string(c.bloque));
        EXPECT_EQ(fila(g, c.fila, 8 + 7 * c.bloque, 7), QLatin1String(c.celdas));
    }
    // The totals row: all, suggested and bought per block; the sheet's total to buy.
    EXPECT_EQ(fila(g, 4, 12, 3), QStringLiteral("141,00|141,00|0,00"));
    // The sums stand under the amount, suggested and buy columns. For P2, 17000 + 1800 gives
    // 18800, nothing is suggested, and item 01 alone is bought for 17000.
    EXPECT_EQ(fila(g, 4, 19, 3), QStringLiteral("18800,00|0,00|17000,00"));
    EXPECT_EQ(fila(g, 4, 26, 3), QStringLiteral("70,00|0,00|0,00"));
    EXPECT_DOUBLE_EQ(g.TotalAComprar(), 17000);
    EXPECT_EQ(g.MarcaInventario(), QStringLiteral("N")) << "the last item row's article";
    // The colour follows the mark's value: row 2 of P1 is suggested but not bought, while the
    // blank cell of P3 keeps the background.
    EXPECT_EQ(g.ColorDe(2, 13), Color::Si);
    EXPECT_EQ(g.ColorDe(2, 14), Color::No);
    EXPECT_EQ(g.ColorDe(3, 27), Color::Fondo);
    EXPECT_EQ(g.ColorDe(1, 13), Color::Fondo) << "a header reading \"Sugerido\" is no mark";
}

TEST_P(ComparacionDePlanilla, TheConversionNeedsACoefficientAndADailyRate)
{
    EXPECT_DOUBLE_EQ(ComparacionPlanilla::ConviertoAML(QString(), 3), 3);
    EXPECT_DOUBLE_EQ(ComparacionPlanilla::ConviertoAML(QStringLiteral("E"), 3), 3);
    EXPECT_DOUBLE_EQ(ComparacionPlanilla::ConviertoAML(QStringLiteral("X"), 3), 3)
        << "a currency without rows has coefficient 0";
    // 1.005 × 850 = 854.25. Rounding the price to 1.01 before multiplying would give 858.50, so
    // the conversion must keep its third decimal.
    EXPECT_DOUBLE_EQ(ComparacionPlanilla::ConviertoAML(QStringLiteral("D"), 1.005), 854.25);
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI371%'"));
    // A missing rate is not treated like a missing coefficient: the dollar keeps its coefficient
    // of 1, so the product with an absent rate is 0 rather than the price unchanged.
    EXPECT_DOUBLE_EQ(ComparacionPlanilla::ConviertoAML(QStringLiteral("D"), 3), 0);
}

TEST_P(ComparacionDePlanilla, MarksToggleOnlyInTheModesColumnAndTheTotalsFollow)
{
    const struct
    {
        const char *modo;
        bool sugerido, comprar;
    } modos[] = {{"N", false, false},
                 {"M", true, false},
                 {"6", false, true},
                 {"7", false, false},
                 {"10", false, false}};
    // Every mode opens the sheet again and expects row 2 of P1 to begin as "Si" and "No", which
    // also shows that the toggles of the mode before were not written to the database.
    for (const auto &m : modos) {
        SCOPED_TRACE(m.modo);
        ComparacionPlanilla g = abierta(m.modo);
        // Columns 13 and 20 are the suggested marks of two different blocks, so the permission
        // must hold for every block and not for a fixed column.
        EXPECT_EQ(g.Editable(13), m.sugerido);
        EXPECT_EQ(g.Editable(20), m.sugerido);
        EXPECT_EQ(g.Editable(14), m.comprar);
        EXPECT_EQ(g.Editable(12), false);
        // Alterno reports whether it changed the cell, so its result must agree with Editable and
        // the text must stay as loaded when it is false.
        EXPECT_EQ(g.Alterno(2, 13), m.sugerido);
        EXPECT_EQ(g.Texto(2, 13), m.sugerido ? QStringLiteral("No") : QStringLiteral("Si"));
        EXPECT_EQ(g.Alterno(2, 14), m.comprar);
        EXPECT_EQ(g.Texto(2, 14), m.comprar ? QStringLiteral("Si") : QStringLiteral("No"));
        // A blank cell, the header rows and the totals row never change.
        EXPECT_FALSE(g.Alterno(3, 27));
        EXPECT_FALSE(g.Alterno(3, 28));
        EXPECT_FALSE(g.Alterno(1, 13));
        EXPECT_FALSE(g.Alterno(4, 13));
    }
    ComparacionPlanilla g = abierta("6");
    // Buying item 02 from P2 adds 1800 to the 17000 already marked.
    ASSERT_TRUE(g.Alterno(3, 21));
    EXPECT_EQ(fila(g, 4, 19, 3), QStringLiteral("18800,00|0,00|18800,00"));
    EXPECT_DOUBLE_EQ(g.TotalAComprar(), 18800);
    // P1 is now marked on a row where P2 is marked too, and Alterno accepts it: 18800 + 100 =
    // 18900. Refusing two suppliers in a row is left to Controlar.
    ASSERT_TRUE(g.Alterno(2, 14));
    EXPECT_EQ(fila(g, 4, 12, 3), QStringLiteral("141,00|141,00|100,00"));
    EXPECT_DOUBLE_EQ(g.TotalAComprar(), 18900);
}

TEST_P(ComparacionDePlanilla, TheBuyHeaderAdoptsTheSuggestionAndTheSuggestHeaderTogglesAll)
{
    ComparacionPlanilla g = abierta("6");
    EXPECT_FALSE(g.DobleClickTitulo(13)) << "not editable in this mode";
    // The buy column copies the suggested one beside it, so both P1 rows become "Si" and the
    // block's bought sum reaches 141.
    ASSERT_TRUE(g.DobleClickTitulo(14));
    EXPECT_EQ(g.Texto(2, 14) + g.Texto(3, 14), QStringLiteral("SiSi"));
    EXPECT_EQ(fila(g, 4, 12, 3), QStringLiteral("141,00|141,00|141,00"));
    // P2 has no suggestion, so adopting it also clears the buy mark that item 01 was loaded with.
    // The sheet's total is then P1's 141 alone.
    ASSERT_TRUE(g.DobleClickTitulo(21));
    EXPECT_EQ(g.Texto(2, 21) + g.Texto(3, 21), QStringLiteral("NoNo"));
    ASSERT_TRUE(g.DobleClickTitulo(28));
    EXPECT_EQ(g.Texto(3, 28), QString()) << "a blank stays blank";
    EXPECT_DOUBLE_EQ(g.TotalAComprar(), 141);

    ComparacionPlanilla s = abierta("M");
    // The suggested header inverts the column: the "No" of P3 on item 01 becomes "Si", and the
    // item it did not quote stays blank.
    ASSERT_TRUE(s.DobleClickTitulo(27));
    EXPECT_EQ(s.Texto(2, 27) + u'|' + s.Texto(3, 27), QStringLiteral("Si|"));
}

TEST_P(ComparacionDePlanilla, TheChecksRefuseTwoMarksInARowAndAskWhenThereIsNone)
{
    ComparacionPlanilla g = abierta("6");
    ASSERT_TRUE(g.Alterno(2, 14)); // row 3 of the grid: P1 and P2 both "Si"
    dialogos.olvido();
    EXPECT_FALSE(g.Controlar());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    // The message counts grid rows from 1 with the headers included, so row index 2 is told as 3.
    EXPECT_EQ(dialogos.mostrados().front().texto,
              QStringLiteral("El renglón 3 está aprobado para mas de un proveedor."));
    EXPECT_EQ(dialogos.mostrados().front().titulo, QStringLiteral("Aprobar Compra"));
    ASSERT_TRUE(g.Alterno(2, 14));
    dialogos.olvido();
    EXPECT_TRUE(g.Controlar()) << "one mark in one row";
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    // This removes the last buy mark of the sheet. Having none is no error but a question, and the
    // answer decides what Controlar returns.
    ASSERT_TRUE(g.Alterno(2, 21));
    for (const Respuesta r : {Respuesta::No, Respuesta::Si}) {
        dialogos.olvido();
        dialogos.respondo(r);
        EXPECT_EQ(g.Controlar(), r == Respuesta::Si);
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados().front().texto,
                  QStringLiteral("No se ha aprobado ningún renglón. Desea continuar con el "
                                 "proceso ?."));
        dialogos.sinRespuestas();
    }
    ComparacionPlanilla s = abierta("M");
    dialogos.olvido();
    EXPECT_TRUE(s.Controlar()) << "P1 alone suggested on each row";
    // P1 is already suggested on item 02, so marking P2 there gives row index 3 two suppliers,
    // told as row 4.
    ASSERT_TRUE(s.Alterno(3, 20));
    EXPECT_FALSE(s.Controlar());
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("El renglón 4 está sugerido para mas de un proveedor."));
    // The other modes check nothing.
    EXPECT_TRUE(abierta("N").Controlar());
}

TEST_P(ComparacionDePlanilla, ASheetWithoutItemLinesIsRefusedAndAnUnknownConditionLeftOut)
{
    ejecuto(QStringLiteral("UPDATE REQPROV SET CONDCOMPRA='ZZ' WHERE ITEM='02'"));
    const ComparacionPlanilla g = abierta("N");
    // The line under condition ZZ drops out, leaving two headers, one item and the totals. The
    // last item is now A1, which turns the inventory mark to "S".
    EXPECT_EQ(g.Filas(), 4) << "one item row";
    EXPECT_EQ(g.MarcaInventario(), QStringLiteral("S"));
    ejecuto(QStringLiteral("UPDATE REQPROV SET CONDCOMPRA='ZZ'"));
    ComparacionPlanilla vacia;
    dialogos.olvido();
    // With no item left the load fails with one message and leaves the grid without even its
    // header rows.
    EXPECT_FALSE(vacia.LlenoGrilla(QStringLiteral("00000050"), QStringLiteral("N")));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().front().texto,
              QStringLiteral("No se encontaron Items para la planilla de compras 00000050."));
    EXPECT_EQ(vacia.Filas(), 0);
}

// TEST_P bodies run only through an instantiation, which supplies the engine as the parameter.
TMOX_MOTORES_DE_PRUEBA(ComparacionDePlanilla);

} // namespace
