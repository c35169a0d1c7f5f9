// Tax-inclusive prices by country, the article's taxes adjusted by the party's tax class, and
// the split of a tax-included item total into base and value-added tax.

#include "ImpresionQt.h"
#include "RutinasDorselImpuestos.h"
#include "RutinasSarvelIvaIncluido.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using RutinasDorsel::ConviertoPrecioImpuestos;

// Each row is checked in both directions: "N" adds the taxes to the net price, and "S" takes them
// off the result to get the same net back. A change to one direction therefore has to be mirrored
// in the other.
TEST(PrecioImpuestos, ConversionByCountry)
{
    struct Caso
    {
        const char *pais;
        // With "S" the internal tax is the amount in interno and r3 is ignored: 100 * 1.21 + 5 =
        // 126. With "N" it is the rate r3, added to r1: 100 * (1 + 0.21 + 0.08) = 129.
        const char *fijo;
        double interno;
        double r1, r2, r3;
        double neto;
        double conImpuestos;
    };
    // The fixed internal tax overrides the country rules: Bolivia then adds r1 like the others,
    // and Paraguay's r2 no longer reduces it. Without it, Paraguay taxes only the share that is
    // not free: 100 * (1 + 0.10 * (1 - 0.5)) = 105.
    const Caso casos[] = {
        {"", "N", 0, 0.21, 0, 0, 100, 121},
        {"R", "N", 0, 0.21, 0, 0, 100, 121},
        // A percentage internal tax adds to the value-added tax rate.
        {"", "N", 0, 0.21, 0, 0.08, 100, 129},
        // Paraguay: tax 2 is the share free of tax 1, and tax 3 does not count.
        {"P", "N", 0, 0.10, 0.5, 0.08, 100, 105},
        // Bolivia: prices carry no separate tax.
        {"B", "N", 0, 0.13, 0, 0, 113, 113},
        // A fixed internal tax goes after the value-added tax in every country.
        {"", "S", 5, 0.21, 0, 0.08, 100, 126},
        {"B", "S", 5, 0.21, 0, 0, 100, 126},
        {"P", "S", 5, 0.21, 0.5, 0, 100, 126},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string("pais '") + c.pais + "' fijo " + c.fijo);
        const QString pais = QString::fromLatin1(c.pais);
        const QString fijo = QString::fromLatin1(c.fijo);
        EXPECT_DOUBLE_EQ(ConviertoPrecioImpuestos(pais, QStringLiteral("N"), c.neto, fijo,
                                                  c.interno, c.r1, c.r2, c.r3),
                         c.conImpuestos);
        EXPECT_DOUBLE_EQ(ConviertoPrecioImpuestos(pais, QStringLiteral("S"), c.conImpuestos, fijo,
                                                  c.interno, c.r1, c.r2, c.r3),
                         c.neto);
    }
}

// Both tables are indexed by column, article or party class, and then by tax number from 1 to 5.
// Every test starts with article letters "D", class letters "A" and class rates of zero.
class AjusteImpuestos : public testing::Test
{
protected:
    AjusteImpuestos()
    {
        for (int i = 1; i <= 5; ++i) {
            letras[RutinasDorsel::kColumnaArticulo][i] = QStringLiteral("D");
            // A different rate for each tax, so that a value copied from the wrong one shows up.
            tasas[RutinasDorsel::kColumnaArticulo][i] = 0.01 * i;
            letras[RutinasDorsel::kColumnaClase][i] = QStringLiteral("A");
        }
    }

    // The adjustment rewrites the article column in place, so a second call in the same test
    // starts from the first one's result unless the test restores it.
    void ajusto(const char *pais, const char *lado)
    {
        RutinasDorsel::AjustoImpuestosArticulo(QString::fromLatin1(pais), QString::fromLatin1(lado),
                                               letras, tasas);
    }

    double articulo(int impuesto) const { return tasas[RutinasDorsel::kColumnaArticulo][impuesto]; }
    QString letraArticulo(int impuesto) const
    {
        return letras[RutinasDorsel::kColumnaArticulo][impuesto];
    }
    void clase(int impuesto, const char *letra, double tasa)
    {
        letras[RutinasDorsel::kColumnaClase][impuesto] = QString::fromLatin1(letra);
        tasas[RutinasDorsel::kColumnaClase][impuesto] = tasa;
    }

    LetrasImpuestos letras;
    // The braces zero the class rates, and a zero class rate leaves the article's rate alone.
    TasasImpuestos tasas{};
};

TEST_F(AjusteImpuestos, OnSalesTheClassRatesOfTaxes245ReplaceTheArticles)
{
    // Taxes 1 and 3 get a class rate as well, so their unchanged article rates show that it is
    // ignored for them.
    for (int i = 1; i <= 5; ++i)
        clase(i, "A", 0.5);
    clase(4, "A", 0); // a zero class rate leaves the article's
    ajusto("", "C");
    EXPECT_DOUBLE_EQ(articulo(1), 0.01);
    EXPECT_DOUBLE_EQ(articulo(2), 0.5);
    EXPECT_DOUBLE_EQ(articulo(3), 0.03);
    EXPECT_DOUBLE_EQ(articulo(4), 0.04);
    EXPECT_DOUBLE_EQ(articulo(5), 0.5);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(letraArticulo(i), QStringLiteral("D")) << i;
}

TEST_F(AjusteImpuestos, PurchasesOutsideParaguayAreLeftAlone)
{
    // The class rates differ from the article's, so an adjustment made by mistake would alter the
    // tables.
    for (int i = 1; i <= 5; ++i)
        clase(i, "A", 0.5);
    const auto letrasAntes = letras;
    const auto tasasAntes = tasas;
    ajusto("", "P");
    EXPECT_EQ(letras, letrasAntes);
    EXPECT_EQ(tasas, tasasAntes);
}

TEST_F(AjusteImpuestos, ParaguaySalesKeepTheExemptShareOnlyForAComputingClass)
{
    // With the class letter "C" the share drops to 0, even though the class carries a rate of 0.3.
    clase(2, "C", 0.3);
    ajusto("P", "C");
    EXPECT_DOUBLE_EQ(articulo(2), 0);

    // Restored because the previous call left it at 0.
    tasas[RutinasDorsel::kColumnaArticulo][2] = 0.02;
    clase(2, "A", 0.3);
    ajusto("P", "C");
    EXPECT_DOUBLE_EQ(articulo(2), 0.3);

    tasas[RutinasDorsel::kColumnaArticulo][2] = 0.02;
    clase(2, "A", 0);
    ajusto("P", "C");
    EXPECT_DOUBLE_EQ(articulo(2), 0.02);
    // Taxes 4 and 5 are not taken from the class in Paraguay.
    clase(4, "A", 0.5);
    ajusto("P", "C");
    EXPECT_DOUBLE_EQ(articulo(4), 0.04);
}

TEST_F(AjusteImpuestos, ParaguayTax3OnBothSidesFreesTheArticleOfTax1)
{
    for (const char *lado : {"C", "P"}) {
        // Put back on every pass, since the adjustment for the first side has already turned it
        // into "C".
        letras[RutinasDorsel::kColumnaArticulo][1] = QStringLiteral("D");
        // The class rate is zero, so it is the letters that decide here.
        clase(3, "A", 0);
        ajusto("P", lado);
        EXPECT_EQ(letraArticulo(1), QStringLiteral("C")) << lado;
    }
    letras[RutinasDorsel::kColumnaArticulo][1] = QStringLiteral("D");
    // The class still has its "A" for tax 3, but the article no longer has its "D", and one side
    // alone does not free tax 1.
    letras[RutinasDorsel::kColumnaArticulo][3] = QStringLiteral("C");
    ajusto("P", "P");
    EXPECT_EQ(letraArticulo(1), QStringLiteral("D"));
    // Outside Paraguay tax 3 does not touch tax 1.
    letras[RutinasDorsel::kColumnaArticulo][3] = QStringLiteral("D");
    ajusto("", "C");
    EXPECT_EQ(letraArticulo(1), QStringLiteral("D"));
}

struct Desglose
{
    // Starts at -1, a value no split here produces, so an output left unwritten can be told apart
    // from a computed zero.
    double gravado = -1;
    double iva = -1;
};

Desglose desgloso(const char *pais, double tasa, double total, double noGravado = 0,
                  double recargo = 0, double interno = 0, double percIva = 0, double percIb = 0)
{
    Desglose d;
    // The rate is a percentage, 21 and not 0.21, and the base and tax are written through their
    // arguments, which sit among the input amounts.
    RutinasSarvel::DesglosoIvaIncluido(QString::fromLatin1(pais), tasa, 2, total, d.gravado,
                                       noGravado, d.iva, recargo, interno, percIva, percIb);
    return d;
}

TEST(IvaIncluido, BaseTakesTheRoundingDifferenceNeverTheTax)
{
    Desglose d = desgloso("", 21, 121);
    EXPECT_DOUBLE_EQ(d.gravado, 100.00);
    EXPECT_DOUBLE_EQ(d.iva, 21.00);
    // The first base, 82.64, gives the tax 17.35; the base is then what remains.
    d = desgloso("", 21, 100);
    // 100 / 1.21 rounds to 82.64, whose tax is 17.35, and 100 - 17.35 leaves 82.65. Recomputing
    // the tax from that final base would give 17.36 and break the total.
    EXPECT_DOUBLE_EQ(d.iva, 17.35);
    EXPECT_DOUBLE_EQ(d.gravado, 82.65);
}

TEST(IvaIncluido, OtherComponentsComeOffTheTotalFirst)
{
    // 150 - 10 - 5 - 8 - 3 - 3 leaves 121, which then splits as 100 plus 21.
    const Desglose d = desgloso("P", 21, 150, 10, 5, 8, 3, 3);
    EXPECT_DOUBLE_EQ(d.gravado, 100.00);
    EXPECT_DOUBLE_EQ(d.iva, 21.00);
}

TEST(IvaIncluido, BrazilAndBoliviaLeaveTheOutputs)
{
    for (const char *pais : {"Z", "B"}) {
        const Desglose d = desgloso(pais, 21, 121);
        EXPECT_DOUBLE_EQ(d.gravado, -1) << pais;
        EXPECT_DOUBLE_EQ(d.iva, -1) << pais;
    }
}

} // namespace
