/*
 * Checks the conversion between Unicode text and Windows-1252 bytes, first for single texts and
 * then for lists of lines. Characters that fit are tested in both directions from one table, while
 * those that do not fit are tested only towards bytes, since the way back cannot recover them.
 * Writing lines uses one line end; reading accepts two.
 */
#include "CodePage.h"

#include "ImpresionQt.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

TEST(PaginaDeCodigos, CaracteresDeWindows1252EnAmbosSentidos)
{
    const struct
    {
        QString texto;
        QByteArray bytes;
    } casos[] = {
        {QStringLiteral("ABC 123"), QByteArray("ABC 123")},
        {QStringLiteral("Compa\u00f1\u00eda \u00c1\u00c9\u00cd\u00d3\u00da\u00fc\u00bf\u00a1"),
         QByteArray("Compa\xf1\xed"
                    "a \xc1\xc9\xcd\xd3\xda\xfc\xbf\xa1")},
        // The 0x80-0x9F block is where Windows-1252 differs from Latin-1.
        {QStringLiteral("\u20ac\u201c\u201d\u2122\u0160\u2026"),
         QByteArray("\x80\x93\x94\x99\x8a\x85")},
        {QStringLiteral("N\u00ba \u00b0"), QByteArray("N\xba \xb0")},
        // Past the first eight bytes, as a record's later fields hold them.
        {QStringLiteral("Total en euros: \u20ac 120 \u201cneto\u201d"),
         QByteArray("Total en euros: \x80 120 \x93neto\x94")},
        {QString(), QByteArray()},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.texto.toStdString());
        EXPECT_EQ(CodePage::aWindows1252(caso.texto), caso.bytes);
        EXPECT_EQ(CodePage::desdeWindows1252(caso.bytes), caso.texto);
    }
}

TEST(PaginaDeCodigos, LoQueNoCabeSeEscribeComoInterrogacion)
{
    // One '?' stands for each character that has no place in the code page, so the letters around
    // it keep their positions.
    EXPECT_EQ(CodePage::aWindows1252(QStringLiteral("a\u03a9b\u65e5c")), QByteArray("a?b?c"));
}

TEST(PaginaDeCodigos, LineasTerminanEnCrLf)
{
    // An empty text in the list is a line of its own and gives a bare CR LF; the last line is
    // ended too.
    EXPECT_EQ(
        CodePage::lineasWindows({QStringLiteral("uno"), QString(), QStringLiteral("a\u00f1o")}),
        QByteArray("uno\r\n\r\na\xf1o\r\n"));
    EXPECT_TRUE(CodePage::lineasWindows({}).isEmpty());
}

TEST(PaginaDeCodigos, LecturaAceptaCrLfOLf)
{
    // A final line end closes the last line and does not start an empty one, while a last line
    // without it still counts. No bytes give no lines, not one empty line.
    const struct
    {
        QByteArray bytes;
        QStringList lineas;
    } casos[] = {
        {QByteArray("uno\r\ndos\r\n"), {QStringLiteral("uno"), QStringLiteral("dos")}},
        {QByteArray("uno\ndos\n"), {QStringLiteral("uno"), QStringLiteral("dos")}},
        {QByteArray("uno\r\ndos\ntres"),
         {QStringLiteral("uno"), QStringLiteral("dos"), QStringLiteral("tres")}},
        {QByteArray("uno\r\n\r\ndos"), {QStringLiteral("uno"), QString(), QStringLiteral("dos")}},
        {QByteArray("a\xf1o\r\n"), {QStringLiteral("a\u00f1o")}},
        {QByteArray(), {}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.bytes.toStdString());
        EXPECT_EQ(CodePage::lineasDesdeWindows(caso.bytes), caso.lineas);
    }
}
