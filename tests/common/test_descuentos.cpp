// Percentage discounts, the split of a voucher's discount between two chained discounts for
// its print format, and the text of the two percentages.

#include "ImpresionQt.h"
#include "RutinasDorselDescuentos.h"

#include <gtest/gtest.h>

namespace {

using RutinasDorsel::AplicoDescuento;
using RutinasDorsel::CalculoDescuento;
using RutinasDorsel::DesglosoDescuentos;
using RutinasGenerales::DecimalesEmpresa;

TEST(Descuentos, DiscountIsRoundedBeforeItIsSubtracted)
{
    // The discount is passed as a fraction, not a percentage: 99.99 * 0.10 = 9.999 rounds to
    // 10.00, and 99.99 - 10.00 leaves 89.99.
    EXPECT_DOUBLE_EQ(CalculoDescuento(99.99, 0.10, 2), 10.00);
    EXPECT_DOUBLE_EQ(AplicoDescuento(99.99, 0.10, 2), 89.99);
    // The amount is rounded before the discount is taken: 10.005 counts as 10.01.
    EXPECT_DOUBLE_EQ(CalculoDescuento(10.005, 0.5, 2), 5.01);
    // Amount after discount plus discount is the rounded amount.
    for (double importe : {0.05, 1.015, 33.335, 99.99, 1234.565, -17.125})
        for (double fraccion : {0.015, 0.1, 0.125, 0.333}) {
            const double r = RutinasGenerales::RedondeoDecimales(importe, 2);
            EXPECT_NEAR(AplicoDescuento(importe, fraccion, 2) +
                            CalculoDescuento(importe, fraccion, 2),
                        r, 1e-9)
                << importe << " " << fraccion;
        }
}

// A zero fraction skips the rounding as well: 1.23456 comes back with its five decimals although
// two are asked for.
TEST(Descuentos, NoDiscountLeavesTheAmountUnrounded)
{
    EXPECT_DOUBLE_EQ(AplicoDescuento(1.23456, 0, 2), 1.23456);
    EXPECT_DOUBLE_EQ(CalculoDescuento(1.23456, 0, 2), 0);
}

// gtest builds a new fixture object for each test, so each one starts with its 100 slots at 7.0.
// Slot 4 brings the total discount in; 63 and 64 receive the two amounts, 65 and 66 the two
// percentages.
class Desglose : public testing::Test
{
protected:
    // Slots 63 to 66 start with leftovers of another voucher, which the split must clear.
    Desglose() : totales(100, 7.0) {}

    void desgloso(const char *moneda, double factor, double p1, double p2, const char *unico)
    {
        DesglosoDescuentos(QString::fromLatin1(moneda), factor, totales, p1, p2,
                           QString::fromLatin1(unico), decimales);
    }

    QList<double> totales;
    DecimalesEmpresa decimales;
};

TEST_F(Desglose, ChainedDiscountsSplitTheTotalDiscount)
{
    decimales.DecimalImporte = 2;
    // On 100.00, 10 % and then 5 % of the remaining 90.00 make 14.50. The first share is 14.50 *
    // 10 / 14.5 = 10.00, the second is the rest.
    totales[4] = 14.50;
    desgloso("L", 1, 10, 5, "N");
    EXPECT_DOUBLE_EQ(totales[63], 10.00);
    EXPECT_DOUBLE_EQ(totales[64], 4.50);
    EXPECT_DOUBLE_EQ(totales[65], 10);
    EXPECT_DOUBLE_EQ(totales[66], 5);
    EXPECT_DOUBLE_EQ(totales[4], 14.50);
}

TEST_F(Desglose, LocalCurrencyUsesTheAmountDecimalsForeignTwo)
{
    // 20 % and 10 % chain to 28 %; the first takes 20/28 of the discount.
    decimales.DecimalImporte = 3;
    // 33.33 * 20 / 28 = 23.80714, which is 23.807 at three decimals and 23.81 at two. The second
    // amount is what remains, 33.33 - 23.81 = 9.52, so the two add up to the total.
    totales[4] = 33.33;
    desgloso("L", 1, 20, 10, "N");
    EXPECT_DOUBLE_EQ(totales[63], 23.807);
    EXPECT_DOUBLE_EQ(totales[64], 9.523);
    desgloso("E", 1, 20, 10, "N");
    EXPECT_DOUBLE_EQ(totales[63], 23.81);
    EXPECT_DOUBLE_EQ(totales[64], 9.52);
}

TEST_F(Desglose, SingleDiscountTakesItAll)
{
    totales[4] = 14.50;
    desgloso("L", 1, 10, 5, "S");
    EXPECT_DOUBLE_EQ(totales[63], 14.50);
    EXPECT_DOUBLE_EQ(totales[64], 0);
    EXPECT_DOUBLE_EQ(totales[65], 0);
    EXPECT_DOUBLE_EQ(totales[66], 0);
}

TEST_F(Desglose, NothingIsSplitWithoutAmountsOrWithoutDiscount)
{
    totales[4] = 14.50;
    desgloso("L", 0, 10, 5, "N");
    for (int slot = 63; slot <= 66; ++slot)
        EXPECT_DOUBLE_EQ(totales[slot], 0) << slot;
    // The first split left zeros in the slots, so they are filled again to show that this one
    // clears them too. The fill also overwrites slot 4, which is therefore set afterwards.
    totales.fill(7.0);
    totales[4] = 0;
    desgloso("L", 1, 10, 5, "N");
    for (int slot = 63; slot <= 66; ++slot)
        EXPECT_DOUBLE_EQ(totales[slot], 0) << slot;
}

TEST_F(Desglose, ZeroPercentagesPutTheWholeDiscountFirstInsteadOfDividingByZero)
{
    decimales.DecimalImporte = 2;
    totales[4] = 14.50;
    desgloso("L", 1, 0, 0, "N");
    EXPECT_DOUBLE_EQ(totales[63], 14.50);
    EXPECT_DOUBLE_EQ(totales[64], 0);
    EXPECT_DOUBLE_EQ(totales[65], 0);
    EXPECT_DOUBLE_EQ(totales[66], 0);
}

TEST_F(Desglose, AShortArrayIsLengthened)
{
    // Slot 4 is the last of these five; writing slot 66 takes at least 67. The size is asserted
    // before the slots are read, since an index past the end of a QList is invalid.
    totales = QList<double>(5, 0.0);
    totales[4] = 14.50;
    desgloso("E", 1, 10, 5, "N");
    ASSERT_GE(totales.size(), 67);
    EXPECT_DOUBLE_EQ(totales[63] + totales[64], 14.50);
}

TEST(FormateoBonificaciones, PercentagesJoinedWithoutZeroDecimals)
{
    struct Caso
    {
        double p1;
        double p2;
        QString esperado;
    };
    // A whole percentage loses its decimals, another keeps two after a comma, and a zero one drops
    // out together with the plus sign. 1.005 is stored slightly below its decimal value and must
    // still round up to 1,01.
    const Caso casos[] = {
        {10, 5, QStringLiteral("10+5")},
        {12.5, 3, QStringLiteral("12,50+3")},
        {12.5, 0, QStringLiteral("12,50")},
        {0, 7.25, QStringLiteral("7,25")},
        {0, 0, QString()},
        {1.005, 100, QStringLiteral("1,01+100")},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(RutinasDorsel::FormateoBonificaciones(c.p1, c.p2), c.esperado)
            << c.p1 << " " << c.p2;
}

} // namespace
