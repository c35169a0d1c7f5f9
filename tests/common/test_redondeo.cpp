// The one rounding rule, the routines that take their decimals from the general data, and the
// rounding of list prices to a multiple.

#include "RutinasDorselRedondeo.h"
#include "RutinasGeneralesRedondeo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using RutinasGenerales::DecimalesEmpresa;
using RutinasGenerales::RedondeoDecimales;

// Many decimals are stored a hair off what is written: 1.005 * 100 comes to 100.49999999999999 in
// binary, so plain rounding would give 1.00 where 1.01 is expected. The two rows near 0.5 pin the
// tolerance: 0.49999975, which is 0.00000025 below the half, still goes up, while 0.4999997, which
// is 0.0000003 below it, goes down.
TEST(Redondeo, HalvesGoAwayFromZeroEvenWhenStoredBelowTheHalf)
{
    struct Caso
    {
        double valor;
        qint16 decimales;
        double esperado;
    };
    const Caso casos[] = {
        {1.005, 2, 1.01},   {2.675, 2, 2.68},
        {-2.675, 2, -2.68}, {0.125, 2, 0.13},
        {-0.125, 2, -0.13}, {2.5, 0, 3},
        {-2.5, 0, -3},      {-0.5, 0, -1},
        {0.49999975, 0, 1}, {0.4999997, 0, 0},
        {2.4949, 2, 2.49},  {0, 2, 0},
        {0, 0, 0},          {1234.5678, 3, 1234.568},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.valor) + " a " + std::to_string(c.decimales));
        EXPECT_DOUBLE_EQ(RedondeoDecimales(c.valor, c.decimales), c.esperado);
        // Every row must hold with its sign flipped as well. For the zero rows this passes -0.0,
        // which EXPECT_DOUBLE_EQ takes as equal to 0.
        EXPECT_DOUBLE_EQ(RedondeoDecimales(-c.valor, c.decimales), -c.esperado);
    }
}

TEST(Redondeo, EachKindOfAmountTakesItsOwnDecimals)
{
    // The five settings differ from one another, so a routine that reads a neighbour's field gives
    // another result: 1.234567 becomes 1.235 with 3 decimals, 1.2 with 1, 1.2346 with 4 and 1 with
    // 0.
    DecimalesEmpresa d;
    d.DecimalImporte = 3;
    d.DecimalPrecios = 1;
    d.DecimalPreciosME = 4;
    d.DecimalCantidades = 0;
    d.DecimalBultos = 2;
    const double v = 1.234567;
    EXPECT_DOUBLE_EQ(RutinasGenerales::RedondeoImportes(v, d), 1.235);
    EXPECT_DOUBLE_EQ(RutinasGenerales::RedondeoDosDecimales(v), 1.23);
    EXPECT_DOUBLE_EQ(RutinasDorsel::RedondeoPrecios(v, d), 1.2);
    EXPECT_DOUBLE_EQ(RutinasDorsel::RedondeoPreciosME(v, d), 1.2346);
    EXPECT_DOUBLE_EQ(RutinasDorsel::RedondeoCantidades(v, d), 1);
    EXPECT_DOUBLE_EQ(RutinasDorsel::RedondeoBultos(v, d), 1.23);
    // Foreign-currency amounts keep two decimals whatever the amount decimals say.
    d.DecimalImporte = 0;
    EXPECT_DOUBLE_EQ(RutinasGenerales::RedondeoDosDecimales(2.675), 2.68);
    EXPECT_DOUBLE_EQ(RutinasGenerales::RedondeoImportes(2.675, d), 3);
}

TEST(Redondeo, UnitsAreTheRoundedValueCountedInItsLastDecimal)
{
    EXPECT_DOUBLE_EQ(RutinasGenerales::RedondeoEnUnidades(1.005, 2), 101);
    EXPECT_DOUBLE_EQ(RutinasGenerales::RedondeoEnUnidades(-2.675, 2), -268);
    // Scaled by 100 this is 99999999999999.4, so it also shows that the tolerance for halves does
    // not push a large value up to the next unit.
    EXPECT_DOUBLE_EQ(RutinasGenerales::RedondeoEnUnidades(999999999999.994, 2), 99999999999999);
}

// The direction works on the magnitude: 12.31 / 0.05 is 246.2, which gives 247 * 0.05 = 12.35 with
// "+" and 246 * 0.05 = 12.30 with "-". The negative rows mirror this, so "+" is not a ceiling and
// "-" is not a floor.
TEST(RedondeoMultiplo, UpwardsAwayFromZeroDownwardsTowardsIt)
{
    struct Caso
    {
        double valor;
        double multiplo;
        const char *direccion;
        double esperado;
    };
    const Caso casos[] = {
        {12.31, 0.05, "+", 12.35},
        {12.31, 0.05, "-", 12.30},
        {-12.31, 0.05, "+", -12.35},
        {-12.31, 0.05, "-", -12.30},
        {1234, 10, "+", 1240},
        {1234, 10, "-", 1230},
        // Any direction other than "+" rounds down.
        {1234, 10, "", 1230},
        {1234, 10, "x", 1230},
        // A quotient less than 0.0000001 above a whole number stays there.
        {1230.00001, 10, "+", 1240},
        {1230.0000001, 10, "+", 1230},
        // Exact multiples come back unchanged both ways, although 12.35 / 0.05 is a hair below
        // 247 in binary.
        {12.35, 0.05, "+", 12.35},
        {12.35, 0.05, "-", 12.35},
        {1240, 10, "+", 1240},
        {1240, 10, "-", 1240},
        {0, 0.05, "+", 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.valor) + " " + c.direccion + " " +
                     std::to_string(c.multiplo));
        EXPECT_DOUBLE_EQ(
            RutinasDorsel::RedondeoMultiplo(c.valor, c.multiplo, QString::fromLatin1(c.direccion)),
            c.esperado);
    }
}

TEST(RedondeoMultiplo, AMultipleThatIsNotPositiveLeavesTheValue)
{
    // A zero multiple cannot be divided by, so the value comes back as it went in, whatever the
    // direction.
    EXPECT_DOUBLE_EQ(RutinasDorsel::RedondeoMultiplo(12.31, 0, QStringLiteral("+")), 12.31);
    EXPECT_DOUBLE_EQ(RutinasDorsel::RedondeoMultiplo(12.31, -5, QStringLiteral("-")), 12.31);
}

} // namespace
