// The number and text forms the printers read, whatever the workstation's marks.

#include "FormatosFiscales.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Pins down the text forms on which the printer packets depend: amounts, plain integers, cleaned
// text, status words and the model and responsibility tables. The functions are called directly,
// with no port or printer. The one shared state is Qt's default locale, which the first test
// changes and puts back.
TEST(FormatosFiscales, AmountsTakeAPointAndRoundHalfAwayFromZeroWhateverTheLocale)
{
    const QLocale antes;
    // This locale writes a decimal comma, so a formatter that followed it would fail on the first
    // row.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    struct Caso
    {
        double valor;
        int decimales;
        const char *texto;
    };
    // The rows cover the edges: 0.005 goes up to 0.01 and -0.005 down to -0.01, -0.0001 loses its
    // sign with its digits, 2.5 without decimals becomes 3 and not the even 2, and 1e7 has neither
    // grouping nor exponent.
    const Caso casos[] = {{1234.5, 2, "1234.50"},  {0.005, 2, "0.01"}, {-0.005, 2, "-0.01"},
                          {-0.0001, 2, "0.00"},    {2.5, 0, "3"},      {1e7, 2, "10000000.00"},
                          {0.125, 8, "0.12500000"}};
    for (const Caso &c : casos)
        EXPECT_EQ(FISCAL::FormateoImporteFiscal(c.valor, c.decimales), QLatin1String(c.texto))
            << c.valor;
    // The value is scaled first and rounded after: 0.555 by 100 is 55.5, which gives 56.
    EXPECT_EQ(FISCAL::FormateoEnteroFiscal(0.555, 100), QStringLiteral("56"));
    EXPECT_EQ(FISCAL::FormateoEnteroFiscal(2, 1000), QStringLiteral("2000"));
    // The default locale belongs to the whole process. The checks above are EXPECTs, so a failure
    // still reaches this line.
    QLocale::setDefault(antes);
}

TEST(FormatosFiscales, OnlyTheFramedBrandGetsItsControlAndHighCharactersBlanked)
{
    const QString texto = QStringLiteral("Perez\nPeña\t1");
    // Line feed, n with tilde and tab each become one blank, so the text keeps its length and
    // columns.
    EXPECT_EQ(FISCAL::LimpioTextoFiscal(texto, QStringLiteral("EPSON"), QStringLiteral("LX-300F")),
              QStringLiteral("Perez Pe a 1"));
    EXPECT_EQ(
        FISCAL::LimpioTextoFiscal(texto, QStringLiteral("HASAR"), QStringLiteral("SMH/P-320F")),
        texto);
}

TEST(FormatosFiscales, StatusWordsReadOnlyUpperCaseHexadecimalDigits)
{
    EXPECT_EQ(FISCAL::PalabraEstado(QStringLiteral("0880")), 0x0880);
    EXPECT_EQ(FISCAL::PalabraEstado(QStringLiteral("C004")), 0xC004);
    // The "a" counts as 0 but still holds its place, so the 8 after it stays in bit 7.
    EXPECT_EQ(FISCAL::PalabraEstado(QStringLiteral("0a80")), 0x0080);
    EXPECT_EQ(FISCAL::PalabraEstado(QStringLiteral("zz")), 0);
    EXPECT_EQ(FISCAL::PalabraEstado(QString()), 0);
}

TEST(FormatosFiscales, ModelsBelongToTheirBrandsGroup)
{
    // The same model text gives a group under one brand and none under another, so both arguments
    // take part in the lookup.
    EXPECT_EQ(FISCAL::GrupoDeModelo(QStringLiteral("NCR"), QStringLiteral("2008")),
              FISCAL::Grupo::H4);
    EXPECT_EQ(FISCAL::GrupoDeModelo(QStringLiteral("EPSON"), QStringLiteral("2008")),
              FISCAL::Grupo::Ninguno);
    EXPECT_EQ(FISCAL::GrupoDeModelo(QStringLiteral("EPSON"), QStringLiteral("TM-U220AF")),
              FISCAL::Grupo::E3);
    EXPECT_EQ(FISCAL::GrupoDeModelo(QStringLiteral("OTRA"), QStringLiteral("LX-300F")),
              FISCAL::Grupo::Ninguno);
    EXPECT_EQ(FISCAL::LetraResponsabilidad(QStringLiteral("02"), true), QStringLiteral("R"));
    EXPECT_EQ(FISCAL::LetraResponsabilidad(QStringLiteral("02"), false), QStringLiteral("N"));
    // A code outside the table falls back to "F".
    EXPECT_EQ(FISCAL::LetraResponsabilidad(QStringLiteral("99"), true), QStringLiteral("F"));
}

} // namespace
