/*
 * Checks how a number is written as plain text for a given count of decimals and decimal mark, and
 * how the company's own mark is read from its settings. The first part needs no database. The
 * second stores a setting through GraboParametro and reads it back through MarcaDecimalEmpresa, so
 * its cases share one stored value and run in order.
 */
#include "EmpresaDePrueba.h"
#include "FormaPlana.h"
#include "TablasFilas.h"

#include <gtest/gtest.h>

namespace {

TEST(FormaPlana, TheValueLosesTrailingZerosAndTakesTheMarkGiven)
{
    struct Caso
    {
        double valor;
        char marca;
        const char *texto;
    };
    // Rounding comes before the sign is written: -0.001 at two decimals is "0", not "-0".
    const Caso casos[] = {
        {1234.5, ',', "1234,5"},
        {1234.5, '.', "1234.5"},
        {-2016.67, ',', "-2016,67"},
        {2000, ',', "2000"},
        {0, ',', "0"},
        {-0.001, ',', "0"},
        {2.346, '.', "2.35"},
        {1234567.891, ',', "1234567,89"},
        {-3, '.', "-3"},
        {10.1, ',', "10,1"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.texto);
        EXPECT_EQ(FormaPlana::Texto(caso.valor, 2, QLatin1Char(caso.marca)),
                  QLatin1String(caso.texto));
    }
}

class MarcaDecimal : public EmpresaDePrueba
{
};

TEST_P(MarcaDecimal, TheCompanysMarkIsItsSettingAndACommaOtherwise)
{
    struct Caso
    {
        const char *guardado; // nullptr: no setting
        char marca;
    };
    // The case without a setting must come first, since later ones leave theirs stored. Blanks
    // around the mark are ignored, and ";" falls back to the comma.
    const Caso casos[] = {{nullptr, ','}, {".", '.'}, {",", ','}, {";", ','}, {" . ", '.'}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.guardado ? caso.guardado : "none");
        if (caso.guardado)
            RutinasGenerales::GraboParametro(QStringLiteral("MARCADECIMAL"),
                                             QLatin1String(caso.guardado));
        EXPECT_EQ(FormaPlana::MarcaDecimalEmpresa(), QLatin1Char(caso.marca));
    }
}

TMOX_MOTORES_DE_PRUEBA(MarcaDecimal);

} // namespace
