// The card coupon listings on each engine, printed into text files and compared with the
// layouts composed by hand; the installments' payment dates, the columns they fall in and the
// totals that stay silent when they are zero, each told by a table of cases.

#include "PruebaListadosTarjetas.h"

#include <gtest/gtest.h>

namespace {

using ListadosTarjetas::PlanPago;
using PedidoTarjetas = ListadosTarjetas::Pedido;

// Adds nothing to its base: the name gives the TEST_P cases below a suite of their own, which the
// macro at the end runs on each engine. The request builders, the printing helpers and the
// expected layouts are inherited. FechasCuotas is a plain TEST because it works on dates alone and
// needs no engine.
class ListadosTarjetasPrueba : public PruebaListadosTarjetas
{
};

// Both requests go through the same Imprimo; the flag presentacion chooses the listing. The bytes
// are compared whole, so a change of one blank or line end fails here even where the column checks
// further down would still pass.
TEST_P(ListadosTarjetasPrueba, EachListingPrintsItsLayoutByteForByte)
{
    PedidoTarjetas presentacion;
    presentacion.presentacion = true;
    presentacion.desde = QDate(2026, 3, 1);
    presentacion.hasta = QDate(2026, 3, 31);
    presentacion.resumen = true;
    const struct
    {
        const char *archivo;
        PedidoTarjetas pedido;
    } casos[] = {{"tarjetas_proyeccion.txt", proyeccion()},
                 {"tarjetas_presentacion.txt", presentacion}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.archivo);
        bool impreso = false;
        const std::optional<QByteArray> hecho =
            enTexto(&ListadosTarjetas::Imprimo, c.pedido, impreso);
        // Must stop the test, not just note the failure, since the next line dereferences the
        // optional.
        ASSERT_TRUE(hecho.has_value()) << "nothing kept";
        EXPECT_EQ(hecho->toStdString(), esperado(c.archivo).toStdString());
    }
}

// Each date is counted in days and then moved to the first payment day, in the plan's order, that
// is not before it. In the first case 10/03 plus 30 is 09/04, moved to 20/04; 30 more is 20/05,
// which stands; 30 more is 19/06, moved to 20/06.
TEST(FechasCuotas, EachInstallmentOnThePaymentDayNotBeforeIt)
{
    // Takes day, month and year, the reverse of QDate's order, so that the table reads like the
    // dates in the case names.
    const auto d = [](int dia, int mes, int anio = 2026) { return QDate(anio, mes, dia); };
    const struct
    {
        const char *nombre;
        QDate presentacion;
        int cuotas;
        // In order: commission, days to the first payment, days between installments and the four
        // payment days. A zero in the last four is an empty place, not a day; four zeros leave the
        // counted dates unmoved, as 15/03 plus 10 gives 25/03 and 30 more gives 24/04.
        PlanPago plan;
        QList<QDate> fechas;
    } casos[] = {
        {"09/04 to the 20th, 20/05 stays, 19/06 to the 20th",
         d(10, 3),
         3,
         {0, 30, 30, {5, 20, 0, 0}},
         {d(20, 4), d(20, 5), d(20, 6)}},
        {"past the last payment day: the first of the next month",
         d(25, 3),
         1,
         {0, 0, 0, {5, 20, 0, 0}},
         {d(5, 4)}},
        {"December goes to January", d(28, 12), 1, {0, 0, 0, {5, 20, 0, 0}}, {d(5, 1, 2027)}},
        {"the days in their order, not sorted", d(12, 3), 1, {0, 0, 0, {15, 10, 0, 0}}, {d(15, 3)}},
        {"a day past the month's end is its last",
         d(20, 4),
         1,
         {0, 0, 0, {31, 0, 0, 0}},
         {d(30, 4)}},
        {"no payment days: the dates as counted",
         d(15, 3),
         2,
         {0, 10, 30, {0, 0, 0, 0}},
         {d(25, 3), d(24, 4)}},
        {"no installments count as one", d(15, 3), 0, {0, 10, 30, {0, 0, 0, 0}}, {d(25, 3)}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(ListadosTarjetas::FechasCuotas(c.presentacion, c.cuotas, c.plan), c.fechas);
    }
}

// The other tests' amounts and dates rest on these values: 3 % is what turns 100 into 97, and the
// days 5 and 20 are what put payments on the 20th.
TEST_P(ListadosTarjetasPrueba, ThePlanIsReadFromItsPlaces)
{
    const PlanPago p = ListadosTarjetas::LeoPlan(QStringLiteral("TJ"));
    EXPECT_DOUBLE_EQ(p.comision, 3);
    EXPECT_EQ(p.primerPago, 30);
    EXPECT_EQ(p.entreCuotas, 30);
    // The extra parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the commas within the braces.
    EXPECT_EQ(p.diasDePago, (std::array<int, 4>{5, 20, 0, 0}));
}

TEST_P(ListadosTarjetasPrueba, ColumnsCurrencyAndSilentZeros)
{
    // Visa's payments all after the last limit: neither its coupons nor its card's total.
    {
        PedidoTarjetas p = proyeccion();
        p.referencia = QDate(2026, 1, 1); // limits 01/02, 01/03, 01/04
        const QStringList l = lineas(p);
        EXPECT_TRUE(l.filter(QStringLiteral("VIS")).isEmpty()) << l.join(u'\n').toStdString();
        EXPECT_TRUE(l.filter(QStringLiteral("TJ ")).isEmpty());
        // value(0) gives an empty string when no line matches, so a missing total fails the
        // comparison instead of reading past the list.
        const QString master = l.filter(QStringLiteral(" TOTAL MAS")).value(0);
        // The label takes 30 characters and each column 16 plus a blank between them, so column k
        // starts at 30 + 17 * (k - 1): 30, 47 and 64. A change of the layout's widths has to be
        // followed in each of these cuts.
        EXPECT_EQ(master.mid(30 + 17 * 2, 16).trimmed(), QStringLiteral("50,00"))
            << "25/03 within the third column";
        // Equal to the MAS total, which shows that the VIS payments left out of the columns are
        // left out of the general total too.
        EXPECT_EQ(l.filter(QStringLiteral("TOTAL GENERAL")).value(0).mid(30 + 17 * 2, 16).trimmed(),
                  QStringLiteral("50,00"));
    }
    // Before the first limit a payment goes into the first column, as the values' projection
    // does.
    {
        PedidoTarjetas p = proyeccion();
        p.referencia = QDate(2026, 5, 1); // limits 01/06, 01/07, 01/08
        const QStringList l = lineas(p);
        const QString master = l.filter(QStringLiteral(" TOTAL MAS")).value(0);
        EXPECT_EQ(master.mid(30, 16).trimmed(), QStringLiteral("50,00"))
            << "paid before the first limit: in the first column";
        // 97 + 97 on 20/04 and 97 on 20/05 before 01/06, 97 on 20/06.
        EXPECT_EQ(l.filter(QStringLiteral(" TOTAL VIS"))
                      .value(0)
                      .mid(30, 33)
                      .split(u' ', Qt::SkipEmptyParts),
                  (QStringList{"291,00", "97,00"}));
    }
    // The foreign amounts with two decimals: 3 less 3 % is 2.91, three installments of 0.97.
    {
        // A global setting that outlasts this block; the next block sets it to 2 before it prints.
        // With no decimals for the amounts, the foreign ones must still show two.
        DatosGenerales.DecimalImporte = 0;
        PedidoTarjetas p = proyeccion();
        p.moneda = QStringLiteral("E");
        p.tarjetaDesde = p.tarjetaHasta = QStringLiteral("VIS");
        const QStringList l = lineas(p);
        const QString total = l.filter(QStringLiteral(" TOTAL VIS")).value(0);
        // 50 characters span the three columns, 16 * 3 + 2. The first holds the 0,97 of the first
        // installment and 1,21 more, the others one installment each.
        EXPECT_EQ(total.mid(30, 50).split(u' ', Qt::SkipEmptyParts),
                  (QStringList{"2,18", "0,97", "0,97"}))
            << total.toStdString();
    }
    // Every payment after the last limit: nothing printed, nothing kept.
    {
        DatosGenerales.DecimalImporte = 2;
        // Defines analysis 03, chosen below, with a single column of 5. The padding matters, as it
        // puts the N at position 30 of the text. Counted from 01/01, that limit falls well before
        // the earliest payment, 25/03.
        fila(QStringLiteral("SI221030"),
             QStringLiteral("Corto").leftJustified(30) + QLatin1Char('N'));
        fila(QStringLiteral("SI221031"), QStringLiteral("  5 Cinco"));
        PedidoTarjetas p = proyeccion();
        p.referencia = QDate(2026, 1, 1);
        p.analisis = QStringLiteral("03");
        // Starts as true so that the check below proves the call cleared it.
        bool impreso = true;
        EXPECT_FALSE(enTexto(&ListadosTarjetas::Imprimo, p, impreso).has_value());
        EXPECT_FALSE(impreso);
    }
}

// Each level drops one more kind of line: 2 the coupons, 3 the cards' totals as well. The general
// total is printed once at all three. With no dates in the request, all three coupons are listed.
TEST_P(ListadosTarjetasPrueba, LevelsOfThePresentation)
{
    const struct
    {
        int nivel;
        int cupones, tarjetas;
    } casos[] = {{1, 3, 2}, {2, 0, 2}, {3, 0, 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nivel);
        PedidoTarjetas p;
        p.presentacion = true;
        p.nivel = c.nivel;
        const QStringList l = lineas(p);
        int cupones = 0, tarjetas = 0;
        for (const QString &linea : l) {
            cupones +=
                linea.startsWith(QLatin1String("VIS ")) || linea.startsWith(QLatin1String("MAS "));
            // The general total shares the cards' indent and prefix, so it has to be excluded or
            // each count would be one too high.
            tarjetas += linea.startsWith(QLatin1String("    TOTAL ")) &&
                        !linea.startsWith(QLatin1String("    TOTAL GENERAL"));
        }
        EXPECT_EQ(cupones, c.cupones);
        EXPECT_EQ(tarjetas, c.tarjetas);
        EXPECT_EQ(l.filter(QStringLiteral("    TOTAL GENERAL")).size(), 1);
    }
    PedidoTarjetas p;
    p.presentacion = true;
    p.desde = QDate(2026, 3, 11);
    p.hasta = QDate(2026, 3, 31);
    // VIS sorts after a bare V, so the upper bound has to work as a prefix. Only one of the three
    // coupons is a MAS one, so two lines cannot come out unless VIS is let in.
    p.tarjetaHasta = QStringLiteral("V");
    const QStringList l = lineas(p);
    EXPECT_EQ(l.filter(QRegularExpression(QStringLiteral("^(VIS|MAS) "))).size(), 2)
        << "presented from 11/03, cards up to those beginning with V";
}

TEST_P(ListadosTarjetasPrueba, TheWorkbookTakesTheCouponsTheSummaryAndTheTotalsWhenAsked)
{
    for (const bool totales : {false, true}) {
        SCOPED_TRACE(totales);
        const auto celdas = ListadoDePrueba::EnLibro(
            m_dir.filePath(QStringLiteral("presentacion%1.xlsx").arg(int(totales))), dialogos,
            [&](RegistroListado &r) {
                // The totals are optional in the workbook, and the rows after them shift when they
                // are on; hence the two passes, each with its own file name.
                r.ExportarTotales = totales ? 1 : 0;
                PedidoTarjetas p;
                p.presentacion = true;
                p.resumen = true;
                return ListadosTarjetas::Imprimo(r, p, [] { return false; });
            },
            0);
        // The titles, three coupons (and with the totals each card's and the general one), the
        // summary's titles and its three entries.
        ASSERT_EQ(celdas.size(), totales ? 11u : 8u);
        EXPECT_EQ(celdas[0].size(), 17);
        EXPECT_EQ(celdas[0].value(0).toString(), QStringLiteral("TAR."));
        EXPECT_EQ(celdas[0].value(16).toString(), QStringLiteral("SUC."));
        EXPECT_EQ(celdas[1].value(0).toString(), QStringLiteral("MAS"));
        EXPECT_EQ(celdas[1].value(8).toString(), QStringLiteral("4569"));
        EXPECT_DOUBLE_EQ(celdas[1].value(14).toDouble(), 50);
        EXPECT_DOUBLE_EQ(celdas[1].value(15).toDouble(), 0.5);
        if (totales) {
            EXPECT_EQ(celdas[2].value(1).toString(), QStringLiteral("TOTAL MAS"));
            EXPECT_EQ(celdas[6].value(1).toString(), QStringLiteral("TOTAL GENERAL"));
            EXPECT_DOUBLE_EQ(celdas[6].value(14).toDouble(), 450);
        }
        // Row of the summary's titles. With totals, rows 1 to 6 are MAS, its total, two VIS, their
        // total and the general one, so the summary starts at 7; without them the three coupons
        // end at 3 and it starts at 4.
        const std::size_t resumen = totales ? 7 : 4;
        EXPECT_EQ(celdas[resumen].value(0).toString(), QStringLiteral("Tarj."));
        EXPECT_EQ(celdas[resumen + 2].value(0).toString(), QStringLiteral("VIS"));
        EXPECT_EQ(celdas[resumen + 2].value(1).toString(), QStringLiteral("3"));
        EXPECT_DOUBLE_EQ(celdas[resumen + 2].value(2).toDouble(), 300);
    }
}

// Gives the TEST_P cases their engines; without an instantiation none of them would run.
TMOX_MOTORES_DE_PRUEBA(ListadosTarjetasPrueba);

} // namespace
