// The amount text of listings and files, and the accents removed from outside files.

#include "RutinasImpresionImportes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// Each row gives the arguments in call order, then the expected text and overflow flag. Rows that
// differ in a single argument isolate its effect: 0.001 comes out as blanks when zero is not
// forced, and as 0,00 when it is.
TEST(FormateoImporte, CasosDeLosListados)
{
    struct Caso
    {
        qint16 decimales;
        double importe;
        // A width of 0 gives a field of 16 characters, as the first row shows: four blanks and the
        // twelve of 1.234.567,89.
        qint16 ancho;
        // How many thousands marks may be placed, counted from the right: 1 turns 1234567,89 into
        // 1234.567,89, a negative number places none, and 0 asks for the default.
        qint16 grupos;
        // Only matters when the amount rounds to zero at the requested decimals.
        bool forzar;
        const char *esperado;
        bool excedido;
    };
    const Caso casos[] = {
        {2, 1234567.891, 0, 0, false, "    1.234.567,89", false},
        {2, 0.125, 0, 0, false, "            0,13", false},
        {2, -0.125, 0, 0, false, "           -0,13", false},
        {2, 0, 0, 0, false, "                ", false},
        {2, 0, 0, 0, true, "            0,00", false},
        {2, 1234567.891, 0, -5, false, "      1234567,89", false},
        {0, 1234.5, 0, 0, false, "           1.235", false},
        {2, 0.001, 0, 0, false, "                ", false},
        {2, 0.001, 0, 0, true, "            0,00", false},
        {2, -0.001, 8, 0, true, "    0,00", false},
        {2, 1234567890123.0, 0, 3, false, "*****************", true},
        {2, 1234.56, 8, 0, false, "1.234,56", false},
        // Wider than its field: never the right digits of another amount.
        {2, 1234.56, 5, 0, false, "*****", true},
        {2, -1234.56, 8, 0, false, "********", true},
        {4, 1.5, 10, 1, false, "    1,5000", false},
        {2, 1234567.891, 0, 1, false, "     1234.567,89", false},
        {2, 0.05, 6, 0, false, "  0,05", false},
        {6, 0.000001, 0, 0, false, "        0,000001", false},
        {2, 999.99, 0, 0, false, "          999,99", false},
        {2, -1000, 0, 0, false, "       -1.000,00", false},
        {0, 100000, 7, 0, false, "100.000", false},
        {0, -100000, 7, 0, false, "*******", true},
    };
    for (const Caso &c : casos) {
        // Starts as the opposite of the expected value, so a call that never writes the flag fails
        // the check in both directions.
        bool excedido = !c.excedido;
        const QString texto = RutinasImpresion::FormateoImporte(c.decimales, c.importe, c.ancho,
                                                                c.grupos, c.forzar, &excedido);
        const QString esperado = QString::fromUtf8(c.esperado);
        if (c.importe == 1234567890123.0) {
            // 1.234.567.890.123,00 needs 20 characters: the default 16 cannot hold it.
            EXPECT_EQ(texto, QString(16, QLatin1Char('*')));
        } else {
            EXPECT_EQ(texto, esperado) << c.importe << " " << c.ancho;
        }
        EXPECT_EQ(excedido, c.excedido) << c.importe << " " << c.ancho;
    }
}

// The amount as the figure's text cut into its whole part and fraction and joined with its
// marks: what each listing printed before the amount was written in place.
QString ArmadoPorPartes(qint16 decimales, double importe, int largo, int marcas)
{
    // Rounds halves away from zero on the absolute value. The little above 0.5 lifts products that
    // binary arithmetic leaves just under a half: 1.005 times 100 is about 100.49999999999999,
    // which still becomes 101 and prints 1,01.
    const double escalado = std::trunc(std::fabs(importe * std::pow(10.0, decimales)) + 0.50000025);
    QString cifras = QString::number(static_cast<qint64>(escalado));
    // Guarantees at least one whole digit before the cut: 0.05 with two decimals is the figure
    // "5", padded to "005" and split into "0" and "05".
    if (cifras.size() <= decimales)
        cifras = cifras.rightJustified(decimales + 1, QLatin1Char('0'));
    QString entera = cifras.left(cifras.size() - decimales);
    // Marks go in from right to left, so an insertion never shifts the positions still to come:
    // 1234567 becomes 1234.567 at position 4, then 1.234.567 at position 1. Stopping at 0 keeps
    // 999 from gaining a leading mark.
    for (qsizetype corte = entera.size() - 3, puestas = 0; corte > 0 && puestas < marcas;
         corte -= 3, ++puestas)
        entera.insert(corte, QLatin1Char('.'));
    QString texto = entera;
    if (decimales > 0)
        texto += QLatin1Char(',') + cifras.right(decimales);
    // The sign depends on the rounded figure too, so -0.001 with two decimals gives 0,00 and not
    // -0,00.
    if (importe < 0 && escalado != 0)
        texto.prepend(QLatin1Char('-'));
    // The sign and the marks count towards the width, and an overflow fills exactly that width
    // with asterisks.
    return texto.size() > largo ? QString(largo, QLatin1Char('*'))
                                : texto.rightJustified(largo, QLatin1Char(' '));
}

// The fixed seed makes the sequence repeat from run to run, so a failing amount can be reproduced.
TEST(FormateoImporte, CualquierImporteSaleComoArmadoPorPartes)
{
    std::mt19937_64 azar(20261231);
    std::uniform_int_distribution<int> exponente(-8, 15), decimales(0, 6), ancho(4, 24),
        grupos(-1, 5);
    std::uniform_real_distribution<double> mantisa(-10, 10);
    for (int n = 0; n < 200000; ++n) {
        const double importe = mantisa(azar) * std::pow(10.0, exponente(azar));
        const auto d = qint16(decimales(azar));
        const auto a = qint16(ancho(azar));
        const auto g = qint16(grupos(azar));
        // Zero is forced because the reference always writes its digits, even for amounts that
        // round to zero.
        const QString texto = RutinasImpresion::FormateoImporte(d, importe, a, g, true);
        // The reference takes a plain count of marks, so the default 0 is translated to 3 here; -1
        // passes through and places none.
        ASSERT_EQ(texto, ArmadoPorPartes(d, importe, a, g == 0 ? 3 : g))
            << importe << " " << d << " " << a << " " << g;
    }
}

// An exchange rate in a narrow column: the decimals it has room for, the whole part always, and
// "*" only when the whole part alone does not fit.
TEST(FormateoCotizacion, PierdeDecimalesAntesQueSuParteEntera)
{
    struct Caso
    {
        const char *caso;
        qint16 decimales;
        double cotizacion;
        qint16 ancho;
        const char *esperado;
    };
    // For 39.72 in six characters, 39,7200 needs seven, so one decimal is dropped. For 1000, even
    // 1.000,0 needs seven, so none remain and a blank fills the field.
    const Caso casos[] = {
        {"fits with its decimals", 4, 1.5, 6, "1,5000"},
        {"three decimals of four", 4, 39.72, 6, "39,720"},
        {"two decimals", 4, 999.95, 6, "999,95"},
        {"none, the thousands marked", 4, 1000, 6, " 1.000"},
        {"rounded to what it shows", 4, 1234.56, 6, " 1.235"},
        {"the whole part does not fit", 4, 1234567, 6, "******"},
        {"no rate, blanks", 4, 0, 6, "      "},
        {"wide enough, as FormateoImporte", 2, 1000, 10, "  1.000,00"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(RutinasImpresion::FormateoCotizacion(c.decimales, c.cotizacion, c.ancho),
                  QString::fromUtf8(c.esperado));
    }
}

TEST(QuitoAcentos, SoloLasVocalesMinusculasConTilde)
{
    // The capital Á, the ü and the ñ must come through untouched; only á, é, í, ó and ú change.
    EXPECT_EQ(RutinasImpresion::QuitoAcentos(QStringLiteral("Árbol pingüino año ácido éxito íntimo "
                                                            "óleo único")),
              QStringLiteral("Árbol pingüino año acido exito intimo oleo unico"));
}

} // namespace
