// Amounts spelled in Spanish and English and wrapped over the print format's four lines.

#include "DialogosDePrueba.h"
#include "RutinasDorselImporteEnLetras.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Resultado
{
    bool ok = false;
    std::array<QString, 4> lineas;
    std::array<qint16, 4> anchos;
    // The lines joined, without the blank that starts each.
    QString texto() const
    {
        QStringList partes;
        for (const QString &l : lineas)
            if (!l.isEmpty())
                partes << l.mid(1);
        return partes.join(QLatin1Char(' '));
    }
};

Resultado enLetras(double importe, const char *moneda = "PESOS", const char *idioma = "",
                   std::array<qint16, 4> anchos = {200, 200, 200, 200})
{
    Resultado r;
    r.anchos = anchos;
    r.lineas = {QStringLiteral("viejo"), QStringLiteral("viejo"), QStringLiteral("viejo"),
                QStringLiteral("viejo")};
    r.ok = RutinasDorsel::ArmoImporteEnLetras(importe, QString::fromLatin1(moneda), r.anchos,
                                              r.lineas, QString::fromLatin1(idioma));
    return r;
}

struct Caso
{
    double importe;
    const char *esperado;
};

TEST(ImporteEnLetras, Spanish)
{
    const Caso casos[] = {
        {1, "UNO PESOS"},
        {21, "VEINTIUNO PESOS"},
        {100, "CIEN PESOS"},
        {101, "CIENTO UNO PESOS"},
        {115, "CIENTO QUINCE PESOS"},
        {120, "CIENTO VEINTE PESOS"},
        {10, "DIEZ PESOS"},
        {16, "DIECISEIS PESOS"},
        {99, "NOVENTA Y NUEVE PESOS"},
        {500, "QUINIENTOS PESOS"},
        {1000, "UN MIL PESOS"},
        {1001, "UN MIL UNO PESOS"},
        {21000, "VEINTIUN MIL PESOS"},
        {31000, "TREINTA Y UN MIL PESOS"},
        {100000, "CIEN MIL PESOS"},
        {1000000, "UN MILLON PESOS"},
        {2000000, "DOS MILLONES PESOS"},
        {2100000, "DOS MILLONES CIEN MIL PESOS"},
        {1000000000, "UN MIL MILLONES PESOS"},
        {5000000000, "CINCO MIL MILLONES PESOS"},
        {999999999999, "NOVECIENTOS NOVENTA Y NUEVE MIL NOVECIENTOS NOVENTA Y NUEVE MILLONES "
                       "NOVECIENTOS NOVENTA Y NUEVE MIL NOVECIENTOS NOVENTA Y NUEVE PESOS"},
        {1234.50, "UN MIL DOSCIENTOS TREINTA Y CUATRO PESOS CON 50/100"},
        {0.05, "CERO PESOS CON 5/100"},
        {0, "CERO PESOS"},
        {12.07, "DOCE PESOS CON 7/100"},
        // The sign is not spelled.
        {-1234.50, "UN MIL DOSCIENTOS TREINTA Y CUATRO PESOS CON 50/100"},
        // The cents carry into the units rather than reading 100/100.
        {0.995, "UNO PESOS"},
        {41.999, "CUARENTA Y DOS PESOS"},
    };
    for (const Caso &c : casos) {
        const Resultado r = enLetras(c.importe);
        EXPECT_TRUE(r.ok) << c.importe;
        EXPECT_EQ(r.texto(), QString::fromLatin1(c.esperado)) << c.importe;
    }
}

// One million inside thousands of millions reads "MIL UN MILLONES" (1.001.000.000 is UN MIL UN
// MILLONES, never UN MIL UN MILLON); the table walks the millions group through each of its
// classes beside thousands of millions, so that the mend of that one class changes no other.
TEST(ImporteEnLetras, SpanishMillionsBesideThousandsOfMillions)
{
    const Caso casos[] = {
        {1001000000, "UN MIL UN MILLONES PESOS"},
        {2001000000, "DOS MIL UN MILLONES PESOS"},
        {2001000001, "DOS MIL UN MILLONES UNO PESOS"},
        {21001021021, "VEINTIUN MIL UN MILLONES VEINTIUN MIL VEINTIUNO PESOS"},
        {999001999999.5, "NOVECIENTOS NOVENTA Y NUEVE MIL UN MILLONES NOVECIENTOS NOVENTA Y NUEVE "
                         "MIL NOVECIENTOS NOVENTA Y NUEVE PESOS CON 50/100"},
        // The other classes of the millions group, unchanged.
        {1000000, "UN MILLON PESOS"},
        {1001000, "UN MILLON UN MIL PESOS"},
        {2000000000, "DOS MIL MILLONES PESOS"},
        {2000001000, "DOS MIL MILLONES UN MIL PESOS"},
        {2002000000, "DOS MIL DOS MILLONES PESOS"},
        {2011000000, "DOS MIL ONCE MILLONES PESOS"},
        {2021000000, "DOS MIL VEINTIUN MILLONES PESOS"},
        {2100000000, "DOS MIL CIEN MILLONES PESOS"},
        {2101000000, "DOS MIL CIENTO UN MILLONES PESOS"},
        {1000000000, "UN MIL MILLONES PESOS"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(enLetras(c.importe).texto(), QString::fromLatin1(c.esperado))
            << QString::number(c.importe, 'f', 2).toStdString();
    // English keeps its one word for millions.
    EXPECT_EQ(enLetras(2001000000, "DOLLARS", "I").texto(),
              QStringLiteral("TWO THOUSAND ONE MILLON DOLLARS"));
}

TEST(ImporteEnLetras, English)
{
    const Caso casos[] = {
        {1, "ONE DOLLARS"},
        {21, "TWENTY ONE DOLLARS"},
        {40, "FOURTY DOLLARS"},
        {45, "FOURTY FIVE DOLLARS"},
        {100, "ONE HUNDRED DOLLARS"},
        {115, "ONE HUNDRED FIFTEEN DOLLARS"},
        {1000, "ONE THOUSAND DOLLARS"},
        {1000000, "ONE MILLON DOLLARS"},
        {3000000, "THREE MILLON DOLLARS"},
        {0.5, "ZERO DOLLARS WITH 50/100 CENTS"},
        {2001.07, "TWO THOUSAND ONE DOLLARS WITH 7/100 CENTS"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(enLetras(c.importe, "DOLLARS", "I").texto(), QString::fromLatin1(c.esperado))
            << c.importe;
}

TEST(ImporteEnLetras, WordsWrapOverTheLinesEachStartingWithABlank)
{
    const Resultado r = enLetras(1234.50, "PESOS", "", {30, 30, 30, 30});
    EXPECT_EQ(r.lineas[0], QStringLiteral(" UN MIL DOSCIENTOS TREINTA Y"));
    EXPECT_EQ(r.lineas[1], QStringLiteral(" CUATRO PESOS CON 50/100"));
    EXPECT_EQ(r.lineas[2], QString());
    EXPECT_EQ(r.lineas[3], QString());
}

TEST(ImporteEnLetras, ZeroWidthsBecomeThirtyInTheCallersArray)
{
    const Resultado r = enLetras(1234.50, "PESOS", "", {0, -4, 0, 12});
    EXPECT_EQ(r.anchos, (std::array<qint16, 4>{30, 30, 30, 12}));
    EXPECT_EQ(r.lineas[0], QStringLiteral(" UN MIL DOSCIENTOS TREINTA Y"));
}

TEST(ImporteEnLetras, WordsBeyondTheLastLineAreLostAndNothingAfterThem)
{
    // "SETENTA Y" does not fit in the fourth line and is lost; the "$" that would fit after it
    // is lost too, or the line would read SETECIENTOS $.
    const Resultado r = enLetras(777777.77, "$", "", {12, 12, 12, 14});
    EXPECT_EQ(r.lineas[0], QStringLiteral(" SETECIENTOS"));
    EXPECT_EQ(r.lineas[1], QStringLiteral(" SETENTA Y"));
    EXPECT_EQ(r.lineas[2], QStringLiteral(" SIETE MIL"));
    EXPECT_EQ(r.lineas[3], QStringLiteral(" SETECIENTOS"));
}

TEST(ImporteEnLetras, AWordLongerThanItsLineGoesOnAtMostOneLineFurther)
{
    // On an empty line it stays, rather than leaving that line blank.
    Resultado r = enLetras(700, "PESOS", "", {5, 5, 5, 5});
    EXPECT_EQ(r.lineas[0], QStringLiteral(" SETECIENTOS"));
    EXPECT_EQ(r.lineas[1], QStringLiteral(" PESOS"));
    r = enLetras(1, "PESOS ARGENTINOS", "", {5, 5, 5, 5});
    EXPECT_EQ(r.lineas[0], QStringLiteral(" UNO"));
    EXPECT_EQ(r.lineas[1], QStringLiteral(" PESOS ARGENTINOS"));
    EXPECT_EQ(r.lineas[2], QString());
}

TEST(ImporteEnLetras, AMillionMillionsOrMoreIsRefused)
{
    DialogosDePrueba dialogos;
    for (double importe : {1e12, 1234567890123.0, -1e12, 999999999999.995, std::nan("")}) {
        const Resultado r = enLetras(importe);
        EXPECT_FALSE(r.ok) << importe;
        for (const QString &linea : r.lineas)
            EXPECT_TRUE(linea.isEmpty()) << importe;
    }
    EXPECT_EQ(dialogos.mostrados().size(), 5);
    EXPECT_TRUE(enLetras(999999999999.99).ok);
}

} // namespace
