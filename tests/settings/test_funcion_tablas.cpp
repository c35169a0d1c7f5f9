// The packing of the fields of a coded-table row: every writer and reader of FUNCION goes
// through it, so one table of cases covers what the windows store.

#include "CamposFijos.h"
#include "FuncionTablas.h"

#include <gtest/gtest.h>

namespace {

// Checks how values are packed into a 100-character row: numbers as text, right- and left-aligned
// numbers, plain text, yes/no letters and dates. A case writes with one of the Escribo functions
// and reads the characters back with Leo, or the value with its typed reader, so both directions
// are held to the same layout. Positions count from 1, and a write that does not fit returns false
// and leaves the row as it was.
TEST(FuncionTablas, ElTextoStrDeLosNumeros)
{
    // A number that is not negative starts with a blank where the minus would go. Decimals are
    // rounded to four (1234.56789 gives 1234.5679) and the zero before the point is dropped. -1e-9
    // rounds to zero and loses its sign as well.
    const struct
    {
        double valor;
        const char *texto;
    } casos[] = {{21, " 21"},
                 {10.5, " 10.5"},
                 {0, " 0"},
                 {-2, "-2"},
                 {0.5, " .5"},
                 {-0.25, "-.25"},
                 {1234.56789, " 1234.5679"},
                 {0.00004, " 0"},
                 {100, " 100"},
                 {-1e-9, " 0"}};
    for (const auto &c : casos)
        EXPECT_EQ(FuncionTablas::TextoStr(c.valor), QString::fromLatin1(c.texto)) << c.valor;
}

TEST(FuncionTablas, NumerosAlineadosYLoQueNoCabe)
{
    // The leading blank does not count against the width: 1234567 fills 7 positions exactly. The
    // minus does count, so -1234567 needs 8 and is refused. 123.45 needs 6 positions and is
    // refused in 5 instead of losing a decimal.
    const struct
    {
        double valor;
        int ancho;
        bool cabe;
        const char *campo;
    } casos[] = {
        {21, 7, true, "     21"},      {10.5, 7, true, "   10.5"},    {0, 7, true, "      0"},
        {-2, 5, true, "   -2"},        {0.5, 4, true, "  .5"},        {1234567, 7, true, "1234567"},
        {12345678, 7, false, nullptr}, {-123456, 7, true, "-123456"}, {-1234567, 7, false, nullptr},
        {123.45, 5, false, nullptr},
    };
    for (const auto &c : casos) {
        // Filling the row with x makes a write outside the field show up.
        QString f = QString(100, QLatin1Char('x'));
        EXPECT_EQ(FuncionTablas::EscriboNumero(f, 10, c.ancho, c.valor), c.cabe) << c.valor;
        if (c.cabe) {
            EXPECT_EQ(FuncionTablas::Leo(f, 10, c.ancho), QString::fromLatin1(c.campo)) << c.valor;
            EXPECT_DOUBLE_EQ(FuncionTablas::LeoNumero(f, 10, c.ancho), c.valor);
        } else {
            EXPECT_EQ(f, QString(100, QLatin1Char('x'))) << "nothing written for " << c.valor;
        }
        EXPECT_EQ(f.size(), 100);
        // Position 10 is index 9, so the nine characters before it must be intact.
        EXPECT_EQ(f.left(9), QString(9, QLatin1Char('x')));
    }
}

TEST(FuncionTablas, PorcentajeALaIzquierdaYTextos)
{
    QString f = blancos(100);
    ASSERT_TRUE(FuncionTablas::EscriboNumeroIzquierda(f, 16, 5, 2.5));
    EXPECT_EQ(FuncionTablas::Leo(f, 16, 5), QStringLiteral("2.5  "));
    // 123.456 takes 7 characters and the field has 5, so the earlier 2.5 has to survive.
    EXPECT_FALSE(FuncionTablas::EscriboNumeroIzquierda(f, 16, 5, 123.456));
    EXPECT_EQ(FuncionTablas::Leo(f, 16, 5), QStringLiteral("2.5  "));

    FuncionTablas::EscriboTexto(f, 1, 5, QStringLiteral("O'Brien%_"));
    // Text that is too long is cut to the width, and the quote is stored as typed, not doubled.
    EXPECT_EQ(FuncionTablas::Leo(f, 1, 5), QStringLiteral("O'Bri"));
    FuncionTablas::EscriboTexto(f, 1, 5, {});
    EXPECT_EQ(FuncionTablas::Leo(f, 1, 5), blancos(5));
    // Outer blanks are trimmed before aligning, so " 7 " fits in 2 positions. Unlike EscriboTexto,
    // this one refuses long text instead of cutting it.
    ASSERT_TRUE(FuncionTablas::EscriboTextoDerecha(f, 35, 2, QStringLiteral(" 7 ")));
    EXPECT_EQ(FuncionTablas::Leo(f, 35, 2), QStringLiteral(" 7"));
    EXPECT_FALSE(FuncionTablas::EscriboTextoDerecha(f, 35, 2, QStringLiteral("123")));

    // A stored row shorter or longer than 100 is taken as 100.
    EXPECT_EQ(FuncionTablas::Completo(QStringLiteral("abc")), QStringLiteral("abc") + blancos(97));
    EXPECT_EQ(FuncionTablas::Completo(QString(130, QLatin1Char('z'))).size(), 100);
    // A field that runs past the end of the row still comes back at its full width.
    EXPECT_EQ(FuncionTablas::Leo(QStringLiteral("abc"), 99, 5), blancos(5));
}

TEST(FuncionTablas, LecturaDeNumerosGuardados)
{
    // Blanks inside a number are skipped ("1 0.5" is 10.5), and reading stops at the first
    // character that cannot continue it: a letter, a second point or a comma. With no digits the
    // value is 0.
    const struct
    {
        const char *campo;
        double valor;
    } casos[] = {{"   21", 21},   {"1 0.5", 10.5}, {"     ", 0}, {"12abc", 12}, {"abc", 0},
                 {"-.5  ", -0.5}, {"1.2.3", 1.2},  {"  -  ", 0}, {" 3,5 ", 3}};
    for (const auto &c : casos)
        EXPECT_DOUBLE_EQ(FuncionTablas::LeoNumero(QString::fromLatin1(c.campo), 1, 5), c.valor)
            << c.campo;
}

TEST(FuncionTablas, CasillasYFechas)
{
    QString f = blancos(100);
    // Invertida stores the opposite letter, so true becomes N and the three boxes read NSN.
    FuncionTablas::EscriboCasilla(f, 21, true, FuncionTablas::Casilla::Invertida);
    FuncionTablas::EscriboCasilla(f, 22, true);
    FuncionTablas::EscriboCasilla(f, 23, false);
    EXPECT_EQ(FuncionTablas::Leo(f, 21, 3), QStringLiteral("NSN"));
    EXPECT_TRUE(FuncionTablas::LeoCasilla(f, 21, FuncionTablas::Casilla::Invertida));
    // Position 24 was never written: BlancoEsSi turns the blank into yes, the default into no. A
    // stored N stays no either way.
    EXPECT_TRUE(FuncionTablas::LeoCasilla(f, 24, FuncionTablas::Casilla::BlancoEsSi));
    EXPECT_FALSE(FuncionTablas::LeoCasilla(f, 24));
    EXPECT_FALSE(FuncionTablas::LeoCasilla(f, 23, FuncionTablas::Casilla::BlancoEsSi));

    FuncionTablas::EscriboFecha(f, 31, QDate(2025, 3, 9), FuncionTablas::OrdenFecha::DiaPrimero);
    EXPECT_EQ(FuncionTablas::Leo(f, 31, 8), QStringLiteral("09032025"));
    EXPECT_EQ(FuncionTablas::LeoFecha(f, 31, FuncionTablas::OrdenFecha::DiaPrimero),
              QDate(2025, 3, 9));
    EXPECT_EQ(FuncionTablas::TextoFecha(QDate(2025, 3, 9), FuncionTablas::OrdenFecha::AnioPrimero),
              QStringLiteral("20250309"));
    // An invalid date blanks all 8 positions, which erases the date written before.
    FuncionTablas::EscriboFecha(f, 31, QDate(), FuncionTablas::OrdenFecha::DiaPrimero);
    EXPECT_EQ(FuncionTablas::Leo(f, 31, 8), blancos(8));
    EXPECT_FALSE(FuncionTablas::LeoFecha(f, 31, FuncionTablas::OrdenFecha::DiaPrimero).isValid());
    // Eight digits are not enough: 31 February is rejected, and so are letters in the month.
    EXPECT_FALSE(FuncionTablas::FechaDeTexto(QStringLiteral("31022025"),
                                             FuncionTablas::OrdenFecha::DiaPrimero)
                     .isValid());
    EXPECT_FALSE(FuncionTablas::FechaDeTexto(QStringLiteral("2025AB01"),
                                             FuncionTablas::OrdenFecha::AnioPrimero)
                     .isValid());
}

} // namespace
