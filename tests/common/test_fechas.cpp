// Dates typed and checked, the names of months and the months proposed.

#include "DialogosDePrueba.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasPemrinFechas.h"

#include <gtest/gtest.h>

namespace {

using namespace RutinasGenerales;

// A refusal reports in three ways: a bad day leaves the code at 0 with a message, a bad month sets
// it to 3 with another message, and a text that is empty or lacks the two-digit day is refused in
// silence. Callers therefore can't take code 0 as acceptance; only the flag tells.
TEST(ValidoFecha, RealDatesOnlyWithTheMessageAndCodeOfEachRefusal)
{
    struct Caso
    {
        const char *texto;
        bool valida;
        qint16 codigo;
        const char *mensaje; // nullptr: none
    };
    const char *const kDia = "Dia inválido para el mes especificado";
    const Caso casos[] = {
        {"29/02/2000", true, 0, nullptr},
        {"29/02/2024", true, 0, nullptr},
        {"29/02/1900", false, 0, kDia},
        {"31/04/2024", false, 0, kDia},
        {"31/12/2024", true, 0, nullptr},
        {"31/13/2024", false, 3, "Mes Inválido"},
        // Day 0 and month 0 are no dates either.
        {"00/01/2024", false, 0, kDia},
        {"01/00/2024", false, 3, "Mes Inválido"},
        {"__/__/____", false, 3, "Mes Inválido"},
        {"1/01/2024", false, 0, nullptr},
        {"", false, 0, nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        // A fresh recorder for each case keeps the count of messages to that case alone.
        DialogosDePrueba dialogos;
        // Both outputs start at values the case does not expect, the flag reversed and the code at
        // -1, so a call that leaves either of them unwritten fails the test.
        bool valida = !c.valida;
        qint16 codigo = -1;
        ValidoFecha(QString::fromUtf8(c.texto), valida, codigo);
        EXPECT_EQ(valida, c.valida);
        EXPECT_EQ(codigo, c.codigo);
        // No message covers two outcomes, a real date and a silent refusal such as "1/01/2024";
        // the flag checked above is what separates them.
        if (c.mensaje == nullptr) {
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
            continue;
        }
        // The assertion stops the test here because the next lines index the first message, which
        // must exist.
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados()[0].texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Control de Fecha"));
    }
}

TEST(Fechas, MonthsAndTheirDays)
{
    EXPECT_EQ(NombreMes(1), QStringLiteral("ENERO"));
    EXPECT_EQ(NombreMes(9), QStringLiteral("SEPTIEMBRE"));
    EXPECT_EQ(NombreMes(12), QStringLiteral("DICIEMBRE"));
    // Month 13 is accepted and wraps to January, while 0 and 14 give an empty name.
    EXPECT_EQ(NombreMes(13), QStringLiteral("ENERO"));
    EXPECT_EQ(NombreMes(0), QString());
    EXPECT_EQ(NombreMes(14), QString());

    EXPECT_EQ(UltimoDiaMes(2, 2024), QDate(2024, 2, 29));
    EXPECT_EQ(UltimoDiaMes(2, 1900), QDate(1900, 2, 28));
    // Month 13 of 2024 rolls into the next year, giving 31 January 2025, in step with the name of
    // month 13 above.
    EXPECT_EQ(UltimoDiaMes(13, 2024), QDate(2025, 1, 31));
    // The arguments run year then month here, the reverse of UltimoDiaMes. Both are plain numbers,
    // so a swap would compile.
    EXPECT_EQ(DiasDelMes(2023, 2), 28);
    EXPECT_EQ(DiasDelMes(2024, 4), 30);

    EXPECT_EQ(FormateoFechaAMD(QStringLiteral("20241231")), QStringLiteral("31/12/2024"));
}

TEST(Fechas, RangesAndDueDatesWarnWhenReversed)
{
    DialogosDePrueba dialogos;
    const QDate d(2024, 5, 10);
    // Equal dates form a valid range; only an end before its start is refused.
    EXPECT_TRUE(ControloRangoFechas(d, d));
    EXPECT_TRUE(ControloVencimiento(d, d.addDays(1)));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_FALSE(ControloRangoFechas(d, d.addDays(-1)));
    // A null QDate sorts before every valid date, so a missing due date is refused with the same
    // warning as an earlier one.
    EXPECT_FALSE(ControloVencimiento(d, QDate()));
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("La Fecha Hasta es Menor a la Desde."));
    EXPECT_EQ(dialogos.mostrados()[1].texto,
              QStringLiteral("La Fecha de Vencimiento es Menor a la de Emisión."));
    EXPECT_EQ(dialogos.titulos(), QStringList({"Control de Fechas", "Control de Fechas"}));
}

TEST(Fechas, ThePreviousMonthOfAnyDay)
{
    struct Caso
    {
        QDate hoy;
        QDate desde;
        QDate hasta;
    };
    // The three days cover the turn of the year, a 31st whose previous month is shorter and ends
    // on a leap day, and the first of a month. Going back from 31 March must give 1 to 29 February
    // 2024.
    const Caso casos[] = {
        {{2025, 1, 15}, {2024, 12, 1}, {2024, 12, 31}},
        {{2024, 3, 31}, {2024, 2, 1}, {2024, 2, 29}},
        {{2024, 5, 1}, {2024, 4, 1}, {2024, 4, 30}},
    };
    for (const Caso &c : casos) {
        const auto [desde, hasta] = RutinasDorsel::MesAnterior(c.hoy);
        EXPECT_EQ(desde, c.desde) << c.hoy.toString().toStdString();
        EXPECT_EQ(hasta, c.hasta) << c.hoy.toString().toStdString();
    }
}

TEST(FechasDeFondos, RawDayFirstTextsCompletedAndWrittenInEachFormat)
{
    struct Caso
    {
        const char *texto;
        const char *formato;
        const char *esperado;
    };
    // Two-digit years turn at 50: "010350" becomes 2050 and "010351" becomes 1951. The blank
    // places typed as "_" may follow a short year, so "010325__" still reads as 1 March 2025, and
    // a wholly blank text keeps its blanks in the shape of the format.
    const Caso casos[] = {
        {"010350", "DD/MM/YYYY", "01/03/2050"},
        {"010351", "DD/MM/YYYY", "01/03/1951"},
        // The year of a half-typed date is completed as the text stands; the check refuses it.
        {"0103____", "ddmmyyyy", "010319__"},
        {"010325__", "YYYYMMDD", "20250301"},
        {"31122024", "YYYYMMDD", "20241231"},
        {"31122024", "YYMMDD", "241231"},
        {"31122024", "DDMMYY", "311224"},
        {"31122024", "DD/MM/YY", "31/12/24"},
        {"31122024", "MM/DD/YYYY", "12/31/2024"},
        {"010399", "DDMMYYYY", "01031999"},
        {"________", "DD/MM/YYYY", "__/__/____"},
        {"________", "DDMMYYYY", "________"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(RutinasPemrin::ConviertoFormatoFecha(QString::fromLatin1(c.texto),
                                                       QString::fromLatin1(c.formato)),
                  QString::fromLatin1(c.esperado))
            << c.texto << ' ' << c.formato;
}

TEST(FechasDeFondos, OnlyCalendarDatesPassTheCheckWithTheGregorianLeapYears)
{
    struct Caso
    {
        const char *texto;
        int esperado;
    };
    // The result is 0 for a real date and 1 for a refusal. Years 1900 and 2100 divide by 100 but
    // not by 400, so their 29 February is refused while that of 2000 passes. Six digits are
    // enough, as "290224" shows.
    const Caso casos[] = {
        {"29022000", 0}, {"29022024", 0}, {"290224", 0},   {"29021900", 1},
        {"29022100", 1}, {"29022023", 1}, {"31042024", 1}, {"30042024", 0},
        {"01002024", 1}, {"01132024", 1}, {"00012024", 1}, {"3112____", 1},
        {"0103____", 1}, {"________", 1}, {"31122024", 0}, {"x3122024", 1},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(RutinasPemrin::ControloFecha(QString::fromLatin1(c.texto)), c.esperado)
            << c.texto;
}

TEST(FechasDeFondos, ShortDatesTurnedDayFirst)
{
    using RutinasPemrin::FormateoFechaCorta;
    // The text comes year first and leaves day first, so "241231" becomes 31, 12, 24 joined by the
    // third argument; an empty one joins them directly.
    EXPECT_EQ(FormateoFechaCorta(QStringLiteral("241231"), {}, QStringLiteral("/")),
              QStringLiteral("31/12/24"));
    EXPECT_EQ(FormateoFechaCorta(QStringLiteral("241231"), {}, {}), QStringLiteral("311224"));
    EXPECT_EQ(
        FormateoFechaCorta(QStringLiteral("24/12/31"), QStringLiteral("S"), QStringLiteral("-")),
        QStringLiteral("31-12-24"));
}

} // namespace
