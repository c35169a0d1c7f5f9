// The digit form of personal passwords: every Windows-1252 character comes back, the form's
// shape, the key's letters in turn and the installation's own key, and what is refused.

#include "ClavePersonal.h"
#include "CodePage.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using RutinasGenerales::CodificoClavePersonal;
using RutinasGenerales::DecodificoClavePersonal;

// The 3-digit sums of a digit form, character by character.
QStringList sumas(QString forma)
{
    // The parameter is a copy, so reversing it in place leaves the caller's form alone.
    std::reverse(forma.begin(), forma.end());
    QStringList lista;
    // Each character takes four digits. After the reversal the first digit of a group is skipped
    // and the next three are kept: "12345678" becomes "87654321" and yields "765" and "321".
    // Comparing sums therefore ignores the skipped digit.
    for (qsizetype i = 0; i < forma.size(); i += 4)
        lista << forma.mid(i + 1, 3);
    return lista;
}

TEST(ClavePersonal, CadaCaracterDeLaPaginaDeCodigosVuelve)
{
    QByteArray todos;
    // The int counter can pass 255 and end the loop. Code 0 is left out, so 255 codes and the two
    // end letters make the 257 characters counted below.
    for (int c = 1; c <= 255; ++c)
        todos += static_cast<char>(c);
    // Letters at both ends: the text is trimmed, and the blanks among the codes must stay.
    const QString texto = QStringLiteral("a") + CodePage::desdeWindows1252(todos) + u'z';
    const auto forma = CodificoClavePersonal(texto);
    ASSERT_TRUE(forma);
    EXPECT_EQ(forma->size(), 4 * 257);
    EXPECT_EQ(DecodificoClavePersonal(*forma), texto);
    EXPECT_EQ(DecodificoClavePersonal(*CodificoClavePersonal(QStringLiteral("  Clave Ñandú "))),
              QStringLiteral("Clave Ñandú"));
}

TEST(ClavePersonal, CuatroDigitosPorCaracterYElUltimoNuncaCero)
{
    for (int vez = 0; vez < 300; ++vez) {
        const auto forma = CodificoClavePersonal(QStringLiteral("x1"));
        ASSERT_TRUE(forma);
        ASSERT_EQ(forma->size(), 8);
        ASSERT_NE(forma->back(), u'0') << forma->toStdString();
        ASSERT_TRUE(std::all_of(forma->begin(), forma->end(), [](QChar c) { return c.isDigit(); }));
    }
    // Blank text is not refused: the answer holds an empty string, unlike the answer without a
    // value that a malformed form gets.
    for (const QString &vacio : {QString(), QStringLiteral("   ")}) {
        EXPECT_EQ(CodificoClavePersonal(vacio), QString());
        EXPECT_EQ(DecodificoClavePersonal(vacio), QString());
    }
}

TEST(ClavePersonal, LaLlaveVuelveASuPrimeraLetraEnElSeptimoCaracter)
{
    // With the same letter throughout, sums differ only through the key, so equal sums at 0 and 6
    // show the key starting over.
    const QStringList s = sumas(*CodificoClavePersonal(QStringLiteral("AAAAAAAA")));
    ASSERT_EQ(s.size(), 8);
    EXPECT_EQ(s[6], s[0]);
    EXPECT_EQ(s[7], s[1]);
    EXPECT_NE(s[5], s[0]) << "the default key's first six letters differ";
}

TEST(ClavePersonal, FormasQueNoSonDeDigitosSeRechazan)
{
    // "9999" has four digits and is refused all the same; the others hold a letter, a blank or a
    // sign, or have a length that is no multiple of four.
    for (const char *forma : {"12a4", "123", "12345", "9999", "0000 1", "-123"})
        EXPECT_FALSE(DecodificoClavePersonal(QString::fromLatin1(forma))) << forma;
    EXPECT_FALSE(CodificoClavePersonal(QStringLiteral("clave \u65e5")));
}

TEST(ClavePersonal, LaLlaveEsDeLaInstalacion)
{
    const QString propia = *CodificoClavePersonal(QStringLiteral("Secreto"));
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("instalacion.ini"));
    const auto conLlave = [&](const char *llave) {
        // WriteOnly empties the file, so each call replaces the former key; f closes it on leaving
        // the lambda, before the next reading.
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("[Seguridad]\nClavePersonal=") + llave + '\n');
    };
    qputenv("TMOX_INSTALACION", ini.toLocal8Bit());
    conLlave("BCDEFGH");
    const auto otra = CodificoClavePersonal(QStringLiteral("Secreto"));
    ASSERT_TRUE(otra);
    EXPECT_NE(sumas(*otra), sumas(propia));
    EXPECT_EQ(DecodificoClavePersonal(*otra), QStringLiteral("Secreto"));
    EXPECT_NE(DecodificoClavePersonal(propia), QStringLiteral("Secreto"));
    // One key is too short, one is in lower case and one holds a digit. A key that is not accepted
    // stops both directions, even for a form made earlier with a good key.
    for (const char *mala : {"ABC", "abcdefg", "ABCDEF1"}) {
        conLlave(mala);
        EXPECT_FALSE(CodificoClavePersonal(QStringLiteral("Secreto"))) << mala;
        EXPECT_FALSE(DecodificoClavePersonal(*otra)) << mala;
    }
    qunsetenv("TMOX_INSTALACION");
}

} // namespace
