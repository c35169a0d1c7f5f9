// When a service contract is invoiced: the months each periodicity gives, the periodicities
// refused, the due-in-period rule, and the type and periodicity filters of the contract runs.

#include "PeriodosServicio.h"

#include <gtest/gtest.h>

namespace {

using PeriodosServicio::Contrato;

// The reference is any month in which the contract is billed, not necessarily the first: from 11
// every 4 months gives 11, 7 and 3, returned in ascending order. A reference or periodicity out of
// range gives an empty list.
TEST(PeriodosServicio, EachPeriodicityThatDividesTheYearGivesItsMonths)
{
    const struct
    {
        int referencia, periodicidad;
        std::vector<int> meses;
    } casos[] = {
        {1, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {2, 2, {2, 4, 6, 8, 10, 12}},
        {3, 3, {3, 6, 9, 12}},
        {11, 4, {3, 7, 11}},
        {9, 6, {3, 9}},
        {7, 12, {7}},
        // Periodicities that do not divide the year would bill some months twice or never.
        {1, 5, {}},
        {1, 7, {}},
        {1, 8, {}},
        {1, 11, {}},
        {1, 0, {}},
        {1, 13, {}},
        {0, 3, {}},
        {13, 3, {}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(PeriodosServicio::MesesFacturados(c.referencia, c.periodicidad), c.meses)
            << c.referencia << "/" << c.periodicidad;
    // The sweep goes one past each end of 1 to 12, so 0 and 13 are covered as well as the divisors
    // of 12.
    for (int p = 0; p <= 13; ++p)
        EXPECT_EQ(PeriodosServicio::PeriodicidadValida(p),
                  p == 1 || p == 2 || p == 3 || p == 4 || p == 6 || p == 12)
            << p;
}

// The base contract falls due in months 2, 5, 8 and 11. Being due needs all the conditions at
// once: one of those months, a period between start and expiry, a contract date no later than the
// period, and no invoice yet for that period.
TEST(PeriodosServicio, AContractIsDueWhenItsMonthComesWithinItsDatesAndAfterItsLastPeriod)
{
    // Quarterly from February 2024 (a leap year) to the end of February 2025.
    const Contrato base{QStringLiteral("02"),
                        QStringLiteral("03"),
                        QDate(2024, 1, 31),
                        QDate(2024, 2, 29),
                        QDate(2025, 2, 28),
                        QString(),
                        QString()};
    // Applies one change to a copy of the base contract, so each case differs from it by a single
    // idea and the base stays as it was for the next.
    const auto con = [&base](auto cambio) {
        Contrato c = base;
        cambio(c);
        return c;
    };
    // Dates count by month at the edges: the expiry on 28 February 2025 still allows period
    // 2/2025. A contract dated 1 March 2024 is too late for 2/2024, which ends on 29 February.
    const struct
    {
        const char *caso;
        Contrato contrato;
        int mes, anio;
        bool vence;
    } casos[] = {
        {"its first month", base, 2, 2024, true},
        {"a month between its months", base, 3, 2024, false},
        {"a later month of the year", base, 11, 2024, true},
        {"the expiry month itself", base, 2, 2025, true},
        {"after the expiry month", base, 5, 2025, false},
        {"before the start month", base, 11, 2023, false},
        {"the contract's month after the period",
         con([](Contrato &c) { c.contrato = QDate(2024, 3, 1); }), 2, 2024, false},
        {"no contract date sets no lower bound", con([](Contrato &c) { c.contrato = {}; }), 2, 2024,
         true},
        {"no start date", con([](Contrato &c) { c.inicio = {}; }), 5, 2024, false},
        {"no expiry date", con([](Contrato &c) { c.vencimiento = {}; }), 5, 2024, false},
        {"already invoiced for the period", con([](Contrato &c) {
             // The last period equals the one asked for, 5/2024, so billing it again is refused.
             c.mesUltimo = QStringLiteral("05");
             c.anioUltimo = QStringLiteral("2024");
         }),
         5, 2024, false},
        {"invoiced for the period before", con([](Contrato &c) {
             // May is one of the contract's months and 2/2024 lies before it, so the contract is
             // due.
             c.mesUltimo = QStringLiteral("02");
             c.anioUltimo = QStringLiteral("2024");
         }),
         5, 2024, true},
        {"a last period of the year before with a later month", con([](Contrato &c) {
             // The year weighs more than the month: 11/2024 comes before 2/2025 although 11 is
             // greater than 2. Comparing months alone would refuse it.
             c.mesUltimo = QStringLiteral("11");
             c.anioUltimo = QStringLiteral("2024");
         }),
         2, 2025, true},
        {"a periodicity of 5 is never due",
         con([](Contrato &c) { c.periodicidad = QStringLiteral("05"); }), 2, 2024, false},
        {"a periodicity typed as 3", con([](Contrato &c) { c.periodicidad = QStringLiteral("3"); }),
         8, 2024, true},
    };
    for (const auto &c : casos)
        EXPECT_EQ(PeriodosServicio::VenceEnPeriodo(c.contrato, c.mes, c.anio), c.vence) << c.caso;
}

// An empty filter admits any type. Otherwise the first letter of the contract's type must be among
// those typed, in either case: "MX" passes "AM" by its M, "X" does not. A blank among the letters,
// as in "A ", admits a contract without a type.
TEST(PeriodosServicio, TheTypeFilterLooksAtTheTypesFirstCharacter)
{
    const struct
    {
        const char *tipeados, *tipo;
        bool admitido;
    } casos[] = {
        {"", "", true},     {"", "M", true},    {"AM", "M", true},
        {"AM", "MX", true}, {"AM", "X", false}, {"AM", "", false},
        {"A ", "", true},   {"MX", "XM", true}, {"am", "M", true},
    };
    for (const auto &c : casos)
        EXPECT_EQ(PeriodosServicio::TipoAdmitido(QLatin1String(c.tipeados), QLatin1String(c.tipo)),
                  c.admitido)
            << "'" << c.tipeados << "' / '" << c.tipo << "'";
}

// Both sides are read as numbers, so "3" matches "03" but not "04". An empty filter, "0" and "00"
// all mean no filter.
TEST(PeriodosServicio, ThePeriodicityFilterComparesNumbers)
{
    const struct
    {
        const char *tipeada, *delContrato;
        bool admitida;
    } casos[] = {{"3", "03", true}, {"03", "03", true}, {"3", "04", false}, {"0", "07", true},
                 {"", "12", true},  {"00", "1", true},  {"12", "12", true}};
    for (const auto &c : casos)
        EXPECT_EQ(PeriodosServicio::PeriodicidadAdmitida(QLatin1String(c.tipeada),
                                                         QLatin1String(c.delContrato)),
                  c.admitida)
            << c.tipeada << " / " << c.delContrato;
}

} // namespace
