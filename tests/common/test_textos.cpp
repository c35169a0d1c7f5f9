// Texts of files and codes: digits, CSV fields, code sums, markers, line limits, the comment
// buffer.

#include "DialogosDePrueba.h"
#include "RutinasDorselTextos.h"
#include "RutinasGeneralesTextos.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace RutinasGenerales;

// Outer blanks are ignored and an empty text passes, so a false answer does not mean that there is
// a number to convert. An inner blank or a sign counts as a character that is not a digit.
TEST(Textos, DigitsOnlyAndQuotedCsvFields)
{
    EXPECT_FALSE(ContieneNoNumericos(QStringLiteral("  0123 ")));
    EXPECT_FALSE(ContieneNoNumericos(QString()));
    EXPECT_TRUE(ContieneNoNumericos(QStringLiteral("12 3")));
    EXPECT_TRUE(ContieneNoNumericos(QStringLiteral("-1")));

    EXPECT_EQ(EntrecomilloCSV(QStringLiteral(" a,b ")), QStringLiteral("\"a,b\""));
    // The text is trimmed first, and the quotes are added when the content needs them, not to each
    // field.
    EXPECT_EQ(EntrecomilloCSV(QStringLiteral("  ab  ")), QStringLiteral("ab"));
    // Embedded quotes doubled, so that a reader takes the field whole; line breaks and tabs,
    // which would split the record, are blanks.
    const struct
    {
        // Each control character becomes one blank, so "\r\n" leaves two.
        const char *texto, *campo;
    } casos[] = {{"di \"x\", y", "\"di \"\"x\"\", y\""},
                 {"P\"rez", "\"P\"\"rez\""},
                 {"a\tb\r\nc", "a b  c"},
                 {" x,\ny ", "\"x, y\""},
                 {"   ", ""}};
    for (const auto &c : casos)
        EXPECT_EQ(EntrecomilloCSV(QString::fromUtf8(c.texto)), QString::fromUtf8(c.campo))
            << c.texto;
}

// Without a second line the answer is empty. The carriage return before the line feed must not
// stay at the end of the line.
TEST(Textos, TheSecondLineOfACommentIsItsCertification)
{
    EXPECT_EQ(SegundaLinea(QStringLiteral("Una sola linea")), QString());
    EXPECT_EQ(SegundaLinea(QString()), QString());
    EXPECT_EQ(SegundaLinea(QStringLiteral("Obra\r\nCert. 12\r\nFin")),
              QStringLiteral("Cert. 12"));
}

TEST(Textos, CodeSumsAreReportedWhenTheyPassSixteenBits)
{
    EXPECT_EQ(SumoCodigos(QStringLiteral("AB")), qint16(65 + 66));
    // Windows-1252 codes, not Unicode ones: "ñ" is 241 and "€" is 128.
    EXPECT_EQ(SumoCodigos(QStringLiteral("ñ€")), qint16(241 + 128));
    // 128 * 255 = 32640 still fits in 16 signed bits. One character more makes 32895, over 32767,
    // and the result is no value instead of a wrapped sum.
    EXPECT_EQ(SumoCodigos(QString(128, QLatin1Char('\xff'))), qint16(128 * 255));
    EXPECT_FALSE(SumoCodigos(QString(129, QLatin1Char('\xff'))).has_value());

    // Positions 2, 7 and 12 of "ABCDEFGHIJKL".
    const QString texto = QStringLiteral("ABCDEFGHIJKL");
    // The second argument is a starting position counted from 1, and the sum goes on in steps of
    // five.
    EXPECT_EQ(SumoCodigosSalteados(texto, QStringLiteral("2")), qint16('B' + 'G' + 'L'));
    EXPECT_EQ(SumoCodigosSalteados(texto, QStringLiteral(" 12 ")), qint16('L'));
    // A start past the twelve characters, or at 0, adds nothing and gives a valid zero, which
    // differs from the missing value of an overflow.
    EXPECT_EQ(SumoCodigosSalteados(texto, QStringLiteral("13")), qint16(0));
    EXPECT_EQ(SumoCodigosSalteados(texto, QStringLiteral("0")), qint16(0));
    // From position 1, 700 characters give 140 terms: 140 * 255 = 35700 is out of range.
    EXPECT_FALSE(
        SumoCodigosSalteados(QString(700, QLatin1Char('\xff')), QStringLiteral("1")).has_value());
}

TEST(Textos, WeightedSumTakesTheInstallationFactor)
{
    // 1*1*65 + 2*2*66 = 329.
    qunsetenv("TMOX_INSTALACION");
    // Each code is multiplied by the square of its position. With the variable unset the factor is
    // 2.7, and the fraction is dropped.
    EXPECT_DOUBLE_EQ(CalculoSumaPonderada(QStringLiteral("AB")), 888); // 2.7 * 329 = 888.3
    QTemporaryDir carpeta;
    const QString ini = carpeta.filePath(QStringLiteral("instalacion.ini"));
    {
        // The inner block closes the file, so its content is on disk before the factor is read.
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Claves]\nFactorSumaPonderada=3.5\n");
    }
    qputenv("TMOX_INSTALACION", ini.toLocal8Bit());
    // 3.5 * 329 = 1151.5 gives 1151, so the result is cut and not rounded. The factor changed
    // within the same process, so it cannot be held from the first call.
    EXPECT_DOUBLE_EQ(CalculoSumaPonderada(QStringLiteral("AB")), 1151); // 1151.5
    EXPECT_DOUBLE_EQ(CalculoSumaPonderada(QString()), 0);
    // The environment belongs to the whole process, and the temporary folder disappears with this
    // test.
    qunsetenv("TMOX_INSTALACION");
}

// The value replaces the first run of slashes that can hold it, for its own length: four digits in
// a run of eight leave four slashes. A shorter run is left as it was.
TEST(Textos, MarkerRunsOfTheValuesLength)
{
    struct Caso
    {
        const char *plantilla;
        const char *valor;
        const char *esperado;
    };
    const Caso casos[] = {
        {"Nro //// de ////////", "0001", "Nro 0001 de ////////"},
        {"Nro ////////", "0001", "Nro 0001////"},
        {"Nro ///", "0001", "Nro ///"},
        {"sin marcas", "12", "sin marcas"},
    };
    for (const Caso &c : casos) {
        QString plantilla = QString::fromLatin1(c.plantilla);
        RutinasDorsel::ReemplazoMarcador(plantilla, QString::fromLatin1(c.valor));
        EXPECT_EQ(plantilla, QLatin1String(c.esperado)) << c.plantilla;
    }
}

TEST(Textos, LineLimitsOfAMultiLineField)
{
    DialogosDePrueba dialogos;
    // The last two arguments are the greatest number of lines and of characters per line. A zero
    // turns its limit off, and a count equal to the limit is accepted.
    EXPECT_TRUE(ControloLineasTexto(QStringLiteral("a\r\nb\r\nc"), QStringLiteral("Notas"), 3, 0));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_FALSE(ControloLineasTexto(QStringLiteral("a\nb\nc\nd"), QStringLiteral("Notas"), 3, 0));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("El campo Notas NO puede tener mas de 3 lineas."));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Notas"));

    // Both limits broken: both messages, the lines first.
    dialogos.olvido();
    EXPECT_FALSE(ControloLineasTexto(QStringLiteral("abcd\nb\nc\nd"), QStringLiteral("X"), 3, 3));
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(dialogos.mostrados()[1].texto,
              QStringLiteral("El campo X NO puede tener mas de 3 caracteres por linea."));
    dialogos.olvido();
    EXPECT_TRUE(ControloLineasTexto(QStringLiteral("abc\nabc"), QStringLiteral("X"), 0, 3));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

// The buffer is global and index 50 is its last place, so cleaning must empty the texts without
// removing them, or later access by index would be out of range.
TEST(Textos, TheCommentBufferEmptiesAndKeepsItsSize)
{
    TextoComentario[1] = QStringLiteral("línea");
    TextoComentario[50] = QStringLiteral("todo");
    RutinasDorsel::LimpioComentario();
    EXPECT_EQ(TextoComentario.size(), 51u);
    for (const QString &item : TextoComentario)
        EXPECT_TRUE(item.isEmpty());
}

} // namespace
