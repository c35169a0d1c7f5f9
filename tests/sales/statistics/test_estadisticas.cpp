// The vocabulary the statistics share: period keys, grouping keys by letter and kind of
// record, the values a value code names, and the formulas of a definition.

#include "Estadisticas.h"

#include <gtest/gtest.h>

namespace {

using Estadisticas::Origen;

// Runs a table of dates against the eight-character key: year, then two digits for the month,
// quarter or half-year, then two for the week or fortnight, with 00 where a part does not apply.
// Keys sort in time only within one periodicity: 14 March gives 20240100 both by quarter and by
// half-year. An unknown letter or a null date gives an empty key.
TEST(ClavesPeriodo, EachPeriodicityKeysTheDateSoThatKeysSortInTime)
{
    struct Caso
    {
        QDate fecha;
        char periodicidad;
        const char *clave;
    };
    // The 14th closes the second week (days 8 to 14) and lies in the first fortnight, so W ends in
    // 02 and Q in 01. The later cases sit on the edges: 15 and 16 for the fortnight, 21 and 22 for
    // the last week.
    const QDate marzo(2024, 3, 14);
    const Caso casos[] = {
        {marzo, 'D', "20240314"},
        {marzo, 'W', "20240302"},
        {marzo, 'Q', "20240301"},
        {marzo, 'M', "20240300"},
        {marzo, 'T', "20240100"},
        {marzo, 'S', "20240100"},
        {marzo, 'A', "20240000"},
        // There is no fifth week: the days after the 21st are the fourth.
        {QDate(2024, 1, 31), 'W', "20240104"},
        {QDate(2024, 1, 22), 'W', "20240104"},
        {QDate(2024, 1, 21), 'W', "20240103"},
        {QDate(2024, 2, 15), 'Q', "20240201"},
        {QDate(2024, 2, 16), 'Q', "20240202"},
        {QDate(2024, 6, 30), 'S', "20240100"},
        {QDate(2024, 7, 1), 'S', "20240200"},
        {QDate(2024, 10, 1), 'T', "20240400"},
        {QDate(2024, 3, 14), 'X', ""},
        {QDate(), 'M', ""},
    };
    for (const Caso &c : casos) {
        // Names the date and letter in a failure message, since all the cases share one
        // expectation.
        SCOPED_TRACE(c.fecha.toString(Qt::ISODate).toStdString() + " " + c.periodicidad);
        EXPECT_EQ(Estadisticas::ClavePeriodo(c.fecha, QChar::fromLatin1(c.periodicidad)),
                  QLatin1String(c.clave));
    }
}

// One record with a different value in every part, so a key built from the wrong part cannot match
// by chance. The article carries trailing blanks and the presentation is a single character, to
// show how padding is treated.
Estadisticas::Componentes componentes()
{
    Estadisticas::Componentes c;
    c.parte = QStringLiteral("0000001");
    c.vendedor = QStringLiteral("V01");
    c.condicion = QStringLiteral("CON");
    c.codigo = QStringLiteral("FA");
    c.tipo = QStringLiteral("FC");
    c.provincia = QStringLiteral("B");
    c.codigoPostal = QStringLiteral("1900");
    c.provinciaEntrega = QStringLiteral("C");
    c.codigoPostalEntrega = QStringLiteral("1000");
    c.sucursal = QStringLiteral("0003");
    c.articulo = QStringLiteral("ART1  ");
    c.deposito = QStringLiteral("01");
    c.tipoArticulo = QStringLiteral("2");
    c.marca = QStringLiteral("MK");
    c.auxiliarArticulo = QStringLiteral("RUBRO");
    c.presentacion = QStringLiteral("7");
    c.auxiliarComprobante = QStringLiteral("ZONA");
    return c;
}

// Checks three things that decide a key: the letter, the kind of record and side, and the
// installation text. Z shows the last one: with ETOQ an item gives " 7ART1", while with QOTU a
// purchase item gives "BRUBRO" and a customer voucher "BZONA". Blanks at the end of a key are
// dropped, as in "ART1" for F, but those between parts stay, as in "ART1  0000001" for G.
TEST(ClavesAgrupacion, EachLetterJoinsItsPartsAndLeavesOutTheKindsItDoesNotTake)
{
    struct Caso
    {
        char letra;
        Origen origen;
        bool ventas;
        const char *instalacion;
        const char *clave; // nullptr: the record is left out of the statistic
    };
    // Short names that keep each row of the table on one line.
    const Origen cliente = Origen::ComprobanteCliente;
    const Origen proveedor = Origen::ComprobanteProveedor;
    const Origen item = Origen::Item;
    const Caso casos[] = {
        {'A', cliente, true, "", "0000001"},
        {'B', proveedor, false, "", "B1900"},
        {'C', cliente, true, "", "V010000001"},
        {'C', proveedor, false, "", nullptr},
        {'E', cliente, true, "", "FCFA"},
        {'F', cliente, true, "", nullptr},
        {'F', item, true, "", "ART1"},
        {'G', item, false, "", "ART1  0000001"},
        {'K', item, true, "", "01ART1"},
        {'N', item, true, "", "B2"},
        {'R', item, true, "", " 7"},
        {'S', cliente, true, "", "C1000"},
        {'S', proveedor, false, "", nullptr},
        {'U', item, true, "", "00030000001"},
        {'U', item, false, "", nullptr},
        {'A', item, false, "", nullptr},
        {'X', item, true, "", nullptr},
        {'X', item, true, "ETOQ", "ROART1"},
        {'Y', item, true, "ETOQ", "FAART1"},
        {'Z', item, true, "ETOQ", " 7ART1"},
        {'Z', cliente, true, "ETOQ", nullptr},
        {'Z', cliente, true, "QOTU", "BZONA"},
        {'Z', item, false, "QOTU", "BRUBRO"},
        {'Z', proveedor, false, "QOTU", nullptr},
        {'W', item, true, "", nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(1, c.letra) + " " + std::to_string(int(c.origen)) + " " +
                     c.instalacion);
        const auto clave =
            Estadisticas::ClaveAgrupacion(QChar::fromLatin1(c.letra), c.origen, c.ventas,
                                          componentes(), QLatin1String(c.instalacion));
        if (c.clave == nullptr)
            EXPECT_FALSE(clave.has_value()) << clave.value_or(QString()).toStdString();
        else
            EXPECT_EQ(clave.value_or(QStringLiteral("<none>")), QLatin1String(c.clave));
    }
    // The province is still filled in here, so this proves that the key is refused whole and not
    // cut down to "B".
    Estadisticas::Componentes sinAuxiliar = componentes();
    sinAuxiliar.auxiliarComprobante = QStringLiteral("  ");
    EXPECT_FALSE(
        Estadisticas::ClaveAgrupacion(u'Z', cliente, true, sinAuxiliar, QStringLiteral("QOTU")))
        << "a blank auxiliary keys nothing";
}

// Works out the values three times from the same columns: for a plain item, for a price
// difference, and for a supplier voucher with paisZ. Only the origin and the options change
// between them.
TEST(ValoresEstadisticas, EachCodeNamesItsValueAndAPriceDifferenceCountsNoQuantities)
{
    const QMap<QString, double> columnas{
        {"BULTOS", 2},     {"UNIDADES", 10},  {"GRAVT1ML", 100}, {"NOGRAVT1ML", 20},
        {"BONIFICML", 5},  {"DESCARTML", 3},  {"RECFINML", 4},   {"IVAT1ML", 21},
        {"IVANOIT1ML", 1}, {"IMPINTML", 2},   {"TOTALML", 150},  {"COMISIONML", 6},
        {"GRAVT1ME", 10},  {"IVAT1ME", 2.1},  {"TOTALME", 15},   {"PPPML", 1.234},
        {"PUCML", 2.5},    {"PPPME", 0.1234}, {"PUCME", 0.25},
    };
    // A column missing from the map reads as 0, so a misspelt name shows up as a wrong amount and
    // not as an error.
    const Estadisticas::Columna columna = [&](const QString &n) { return columnas.value(n); };
    // Looks a value up by its code. Unknown codes share index 0, so that slot has to stay 0, as
    // checked further down.
    const auto v = [](const Estadisticas::Valores &valores, char codigo) {
        return valores[Estadisticas::IndiceValor(QChar::fromLatin1(codigo))];
    };
    const Estadisticas::Valores item = Estadisticas::ValoresDe(Origen::Item, columna, {});
    // Some values combine columns: 9 is 100 + 20 = 120, and 7 adds the 5 of BONIFICML to reach
    // 125. Q is 1.234 x 10 units = 12.34 and R is 2.5 x 10 = 25, while S is the unit figure 1.234
    // rounded to 1.23.
    const std::pair<char, double> esperados[] = {
        {'1', 1},   {'2', 2},    {'3', 10},  {'4', 124}, {'5', 3},  {'6', 4},
        {'7', 125}, {'8', 5},    {'9', 120}, {'A', 21},  {'B', 1},  {'C', 2},
        {'D', 150}, {'E', 6},    {'K', 10},  {'L', 2.1}, {'O', 15}, {'Q', 12.34},
        {'R', 25},  {'S', 1.23}, {'T', 2.5}, {'U', 0},
    };
    for (const auto &[codigo, valor] : esperados) {
        SCOPED_TRACE(codigo);
        EXPECT_DOUBLE_EQ(v(item, codigo), valor);
    }
    EXPECT_EQ(Estadisticas::IndiceValor(u' '), 0);
    EXPECT_EQ(Estadisticas::IndiceValor(u'V'), 0) << "a code past the list names no value";
    EXPECT_EQ(item[0], 0);

    const Estadisticas::Valores nota =
        Estadisticas::ValoresDe(Origen::Item, columna, {.diferenciaPrecio = true});
    // Besides the two quantities, the costs go to 0, including the unit figures S and T.
    for (const char codigo : {'2', '3', 'Q', 'R', 'S', 'T'})
        EXPECT_EQ(v(nota, codigo), 0) << codigo;
    EXPECT_DOUBLE_EQ(v(nota, 'D'), 150) << "the amounts stay";

    const Estadisticas::Valores z =
        Estadisticas::ValoresDe(Origen::ComprobanteProveedor, columna, {.paisZ = true});
    // 120 - 21 = 99 in the ML columns; K does the same with the ME ones, 10 - 2.1 = 7.9.
    EXPECT_DOUBLE_EQ(v(z, '9'), 99) << "the net loses its VAT";
    EXPECT_DOUBLE_EQ(v(z, 'K'), 7.9);
    EXPECT_EQ(v(z, '3'), 0) << "a voucher has no quantities";
    EXPECT_EQ(v(z, 'Q'), 0);
    EXPECT_EQ(v(z, 'E'), 0) << "a supplier voucher has no commission";
    EXPECT_DOUBLE_EQ(v(Estadisticas::ValoresDe(Origen::ComprobanteCliente, columna, {}), 'E'), 6);
}

// Each formula takes five characters: target field, first operand, operation, second operand and a
// mark, where T means it is also worked out on totals. Fields count from 1, so field 3 is
// valores[2].
TEST(FormulasEstadisticas, FormulasRunInOrderUntilABadFieldAndOnTotalsOnlyTheMarked)
{
    // 3 = 1 / 2 worked out again on totals; 4 = 3 * 5 not; then a formula naming field 6.
    const Estadisticas::Formulas f = Estadisticas::LeoFormulas(QStringLiteral("31/2T43*5  1+6 "));
    // 10 / 4 leaves 2.5 in field 3, and the next formula reads that fresh result: 2.5 x 2 = 5.
    // With the order reversed, field 4 would be 0.
    std::array<double, 5> valores{10, 4, 0, 0, 2};
    Estadisticas::AplicoFormulas(valores, f, false);
    EXPECT_EQ(valores, (std::array<double, 5>{10, 4, 2.5, 5, 2}));

    // Two rows of 10/4 and 30/6: the totals' ratio is 40/10, not the sum of the ratios.
    std::array<double, 5> totales{40, 10, 2.5 + 5, 5 + 10, 4};
    // Field 4 keeps its summed 15 because its formula has no T; working it out again would give 4
    // x 4 = 16.
    Estadisticas::AplicoFormulas(totales, f, true);
    EXPECT_EQ(totales, (std::array<double, 5>{40, 10, 4, 15, 4}));

    // The 9 is there to show that the division by 0 overwrites an old value. The last formula
    // would put 7 + 0 = 7 in field 4, so the 0 left there proves that it did not run.
    std::array<double, 5> cero{7, 0, 9, 0, 0};
    Estadisticas::AplicoFormulas(cero, Estadisticas::LeoFormulas(QStringLiteral("31/2 01+1 41+5 ")),
                                 false);
    EXPECT_EQ(cero, (std::array<double, 5>{7, 0, 0, 0, 0}))
        << "a division by 0 gives 0, and a field 0 ends the formulas";

    // The blank operation still writes its target, replacing the 9. The T mark does not keep a
    // formula from running on ordinary rows.
    std::array<double, 5> otra{1, 2, 3, 9, 0};
    Estadisticas::AplicoFormulas(otra, Estadisticas::LeoFormulas(QStringLiteral("41 2T")), false);
    EXPECT_EQ(otra[3], 0) << "an unknown operation gives 0";
}

} // namespace
