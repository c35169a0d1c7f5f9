// Numbers read and written under the regional marks, and the fixed-width fields of files.

#include "DialogosDePrueba.h"
#include "MarcasDePrueba.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesNumeros.h"

#include <gtest/gtest.h>

namespace {

using RutinasGenerales::ConviertoNumero;
using RutinasGenerales::ConviertoNumeroComa;
using RutinasGenerales::ConviertoNumeroPunto;

// Checks how text becomes a number and how a number becomes text, with the comma and then the
// point as the decimal mark. Tables pair an input with its expected result under each mark, and
// loops run the rows with a MarcasDePrueba object alive around the call, since the routines take
// no mark as an argument unless their name or a parameter fixes it. The fixed-width tests also
// keep a DialogosDePrueba, because a value that does not fit is reported by a dialog as well as by
// an empty result.
TEST(ConviertoNumero, TypedTextsUnderEachMarkAndUnreadableOnesAreZero)
{
    struct Caso
    {
        const char *texto;
        double conComa;  // decimal mark ","
        double conPunto; // decimal mark "."
    };
    // The other mark counts as a thousands mark and is dropped, so "1.5" reads 15 under the comma
    // and " 12,5 " reads 125 under the point. In "1.234,56" under the point, a thousands mark
    // follows the decimal one, which makes the text unreadable. A trailing minus or parentheses
    // negate, and 1e999, beyond the range of a double, gives 0 rather than infinity.
    const Caso casos[] = {
        {"", 0, 0},
        {"   ", 0, 0},
        {"abc", 0, 0},
        {" 12,5 ", 12.5, 125},
        {"1.5", 15, 1.5},
        {"1.234,56", 1234.56, 0},
        {"-3", -3, -3},
        {"3-", -3, -3},
        {"(12,5)", -12.5, -125},
        {"1E3", 1000, 1000},
        {"1e999", 0, 0},
        {"12,5x", 0, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        {
            // The inner block ends this object's life before the one for the point is built, so
            // the two settings never overlap.
            const MarcasDePrueba marcas(QLatin1Char(','));
            EXPECT_DOUBLE_EQ(ConviertoNumero(QString::fromUtf8(c.texto)), c.conComa);
        }
        const MarcasDePrueba marcas(QLatin1Char('.'));
        EXPECT_DOUBLE_EQ(ConviertoNumero(QString::fromUtf8(c.texto)), c.conPunto);
    }
}

TEST(ConviertoNumero, TextsWrittenWithFixedMarksReadAlikeUnderBothMarks)
{
    for (const QChar decimal : {QLatin1Char(','), QLatin1Char('.')}) {
        const MarcasDePrueba marcas(decimal);
        EXPECT_DOUBLE_EQ(ConviertoNumeroPunto(QStringLiteral("1,234.56")), 1234.56);
        EXPECT_DOUBLE_EQ(ConviertoNumeroComa(QStringLiteral("1.234,56")), 1234.56);
        EXPECT_DOUBLE_EQ(ConviertoNumeroPunto(QStringLiteral(" -0.5 ")), -0.5);
        EXPECT_DOUBLE_EQ(ConviertoNumeroComa(QStringLiteral("abc")), 0);
    }
}

TEST(FormateoNumero, ExactDecimalsNoThousandsRegionalMark)
{
    struct Caso
    {
        double valor;
        qint16 decimales;
        const char *conComa;
        const char *conPunto;
    };
    // Halves round away from zero on the decimal value as written: 1.005 gives 1,01 although its
    // nearest double lies slightly below, and -2.5 gives -3. A negative that rounds to zero loses
    // its sign.
    const Caso casos[] = {
        {999.999, 2, "1000,00", "1000.00"}, {1234.5, 2, "1234,50", "1234.50"},
        {-0.5, 2, "-0,50", "-0.50"},        {0.5, 0, "1", "1"},
        {1.005, 2, "1,01", "1.01"},         {-2.5, 0, "-3", "-3"},
        {-0.001, 2, "0,00", "0.00"},        {1234567.891, 1, "1234567,9", "1234567.9"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.valor));
        {
            const MarcasDePrueba marcas(QLatin1Char(','));
            EXPECT_EQ(RutinasGenerales::FormateoNumero(c.valor, c.decimales),
                      QLatin1String(c.conComa));
        }
        const MarcasDePrueba marcas(QLatin1Char('.'));
        EXPECT_EQ(RutinasGenerales::FormateoNumero(c.valor, c.decimales),
                  QLatin1String(c.conPunto));
    }
}

TEST(FormateoNumeroFijo, FieldsKeepTheirWidthUnderBothMarks)
{
    struct Caso
    {
        double valor;
        qint16 enteros;
        qint16 decimales;
        const char *marca;
        const char *conComa;
        const char *conPunto;
    };
    // The width is enteros plus decimales, plus one for a mark if there is one. The sign uses up
    // an integer place: -12.5 with 5 and 2 gives -001250, seven characters. An empty mark leaves
    // the decimals implied, and "CR" stands for the regional mark, the one case here where the two
    // columns differ.
    const Caso casos[] = {
        {12.345, 4, 2, "", "001235", "001235"},
        {12.345, 4, 2, ".", "0012.35", "0012.35"},
        {12.345, 4, 2, ",", "0012,35", "0012,35"},
        {12.345, 4, 2, "CR", "0012,35", "0012.35"},
        {-12.5, 5, 2, "", "-001250", "-001250"},
        {-3, 4, 0, "", "-003", "-003"},
        {9999.994, 4, 2, "", "999999", "999999"},
        {0.35, 0, 2, ".", ".35", ".35"},
        {0, 3, 0, "", "000", "000"},
        {0, 4, 2, "", "000000", "000000"},
        {-0.0, 3, 2, ".", "000.00", "000.00"},
        {-0.001, 3, 2, "CR", "000,00", "000.00"},
    };
    DialogosDePrueba dialogos;
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.valor) + " " + c.marca);
        {
            const MarcasDePrueba marcas(QLatin1Char(','));
            EXPECT_EQ(RutinasDorsel::FormateoNumeroFijo(c.valor, c.enteros, c.decimales,
                                                        QLatin1String(c.marca)),
                      QLatin1String(c.conComa));
        }
        const MarcasDePrueba marcas(QLatin1Char('.'));
        EXPECT_EQ(RutinasDorsel::FormateoNumeroFijo(c.valor, c.enteros, c.decimales,
                                                    QLatin1String(c.marca)),
                  QLatin1String(c.conPunto));
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST(FormateoNumeroFijo, AValueThatDoesNotFitIsRefusedNeverWidenedOrCut)
{
    struct Caso
    {
        double valor;
        qint16 enteros;
        qint16 decimales;
    };
    // Too many integer digits (also once rounded), and negatives that fill the width, where
    // the sign would take a digit's place.
    const Caso casos[] = {{12345, 4, 2}, {9999.995, 4, 2}, {-1234, 4, 0}, {-0.35, 0, 2}};
    const MarcasDePrueba marcas(QLatin1Char(','));
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.valor));
        // Built anew for each case, so the count of one below belongs to this value alone.
        DialogosDePrueba dialogos;
        EXPECT_TRUE(
            RutinasDorsel::FormateoNumeroFijo(c.valor, c.enteros, c.decimales, {}).isEmpty());
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Formato de Número"));
        EXPECT_EQ(dialogos.mostrados()[0].icono, Dialogos::Icono::Critico);
    }
}

TEST(FormateoPatron, DisplayPatternsAndCharacterMasks)
{
    const MarcasDePrueba marcas(QLatin1Char(','));
    // In a pattern the comma groups and the point separates decimals whatever the regional marks
    // are; the result swaps them for the regional ones.
    EXPECT_EQ(RutinasGenerales::FormateoPatron(1234567.005, QStringLiteral("##########,##0.00")),
              QStringLiteral("1.234.567,01"));
    EXPECT_EQ(RutinasGenerales::FormateoPatron(0.5, QStringLiteral("###########,##0")),
              QStringLiteral("1"));
    EXPECT_EQ(RutinasGenerales::FormateoPatron(-20, QStringLiteral("#########,##0.000")),
              QStringLiteral("-20,000"));
    // With # as the only integer place, a zero whole part prints nothing.
    EXPECT_EQ(RutinasGenerales::FormateoPatron(0.25, QStringLiteral("#.00")),
              QStringLiteral(",25"));

    struct Caso
    {
        const char *texto;
        const char *mascara;
        const char *esperado;
    };
    // Each & takes one character and the hyphens are inserted. A text with fewer or more
    // characters than the mask has places comes back unchanged, not padded or cut.
    const Caso casos[] = {
        {"000100001234", "&&&&-&&&&&&&&", "0001-00001234"},
        {"000100001234", "&&-&&-&&&&&&&&", "00-01-00001234"},
        {"000100001234", "&&&&&&&&&&&&", "000100001234"},
        {"12", "&&&&", "12"},
        {"12345", "&&&&", "12345"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(
            RutinasGenerales::FormateoMascara(QLatin1String(c.texto), QLatin1String(c.mascara)),
            QLatin1String(c.esperado))
            << c.texto << " " << c.mascara;
}

} // namespace
