// Barcode values turned into the characters of the barcode fonts.

#include "CodePage.h"
#include "EncriptaBarras.h"
#include "ImpresionQt.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using EncriptaBarras::ArmoTextoBarras;

// The characters of these codes of the Windows code page.
QString codigos(std::initializer_list<int> lista)
{
    // Codes above 127 do not fit a signed char as positive values, but the byte is the same. The
    // conversion then yields the Unicode character of that code, which need not have the same
    // number.
    QByteArray bytes;
    for (int c : lista)
        bytes.append(static_cast<char>(c));
    return CodePage::desdeWindows1252(bytes);
}

// An empty country behaves like Argentina, so the tests that leave it out get the encoding.
QString barras(const char *valor, const char *fuente, const char *pais = "", const char *nmod = "")
{
    return ArmoTextoBarras(QString::fromLatin1(valor), QString::fromLatin1(fuente),
                           QString::fromLatin1(pais), QString::fromLatin1(nmod));
}

// Only the outer blanks go; the hyphen stays, whatever the font.
TEST(ArmoTextoBarras, OutsideArgentinaTheValueStaysAsItIs)
{
    for (const char *fuente : {"128AB", "PF Interleaved 2 of 5", "IIIVELDRANA3", ""})
        EXPECT_EQ(barras("  12-34 ", fuente, "P"), QStringLiteral("12-34")) << fuente;
    EXPECT_EQ(barras("   ", "128AB"), QString());
    EXPECT_EQ(barras("", ""), QString());
}

TEST(ArmoTextoBarras, Font128ABWrapsTheValue)
{
    EXPECT_EQ(barras(" 30123456789 ", "128AB"), QStringLiteral("{30123456789~ "));
}

TEST(ArmoTextoBarras, PFInterleavedPairsFromTheLeft)
{
    for (const char *fuente :
         {"PF Interleaved 2 of 5", "PF Interleaved 2 of 5 Wide", "PF Interleavev 2 of 5 Text"}) {
        // The pairs 12 and 49 give 60 and 97, the number plus 48. From 50 on the expected codes
        // are higher: 50 gives 192 and 99 gives 241, the number plus 142.
        EXPECT_EQ(barras("1249", fuente), QLatin1Char('(') + codigos({60, 97}) + QLatin1Char(')'))
            << fuente;
        EXPECT_EQ(barras("50", fuente), QLatin1Char('(') + codigos({192}) + QLatin1Char(')'));
    }
    // A last single digit goes alone; a group not starting with a digit counts as 0.
    EXPECT_EQ(barras("99125", "PF Interleaved 2 of 5"),
              QLatin1Char('(') + codigos({241, 60, 53}) + QLatin1Char(')'));
    EXPECT_EQ(barras("x1", "PF Interleaved 2 of 5"),
              QLatin1Char('(') + codigos({48}) + QLatin1Char(')'));
}

TEST(ArmoTextoBarras, VeldranaFontsPairTheDigitsPaddedToEven)
{
    // The hyphen is dropped and a zero is added at the end: 123 becomes 12 and 30, and adding 140
    // gives 152 and 170.
    EXPECT_EQ(barras("12-3", "IIIVELDRANA3"),
              QLatin1Char('<') + codigos({152, 170}) + QLatin1Char('>'));
    EXPECT_EQ(barras("0099", "IIIVELDRANA9"),
              QLatin1Char('<') + codigos({140, 239}) + QLatin1Char('>'));
    // IIIVELDRANA0 is not one of them: it is another font.
    EXPECT_EQ(barras("12", "IIIVELDRANA0"), codigos({187, 185, 186, 46, 184}));
}

TEST(ArmoTextoBarras, AnotherFontIsInterleavedWithItsOwnStartAndStop)
{
    // The first three codes are the start and the last is the stop. Between them 12 and 79 give 46
    // and 113, the number plus 34; the single 8 at the end makes the 163.
    const QString esperado = codigos({187, 185, 186, 46, 113, 163, 184});
    EXPECT_EQ(barras("12-79-8", "Arial"), esperado);
    EXPECT_EQ(barras("12798", ""), esperado);
    // Installations KOFN and BOTP encode only what follows the first ten characters.
    for (const char *nmod : {"KOFN", "BOTP"})
        EXPECT_EQ(barras("ABCDEFGHIJ12798", "", "", nmod), esperado) << nmod;
    // Nothing follows the tenth character, so only start and stop remain.
    EXPECT_EQ(barras("1234567890", "", "", "KOFN"), codigos({187, 185, 186, 184}));
}

TEST(CodificoParesDigitos, PairsBetweenBracesAndTheValueTrimmed)
{
    QString valor = QStringLiteral(" 95 ");
    EXPECT_EQ(EncriptaBarras::CodificoParesDigitos(valor),
              QLatin1Char('{') + codigos({166}) + QStringLiteral("} "));
    // The argument is a reference and is trimmed in place, so the caller's own string changes.
    EXPECT_EQ(valor, QStringLiteral("95"));
    valor = QStringLiteral("00-89-9");
    // 00 and 89 give 33 and 122, the number plus 33. The single 9 counts as 90 and gets 161, the
    // number plus 71, just as 95 gave 166.
    EXPECT_EQ(EncriptaBarras::CodificoParesDigitos(valor),
              QLatin1Char('{') + codigos({33, 122, 161}) + QStringLiteral("} "));
    valor = QStringLiteral("  ");
    EXPECT_EQ(EncriptaBarras::CodificoParesDigitos(valor), QStringLiteral("{} "));
    EXPECT_EQ(valor, QString());
}

} // namespace
