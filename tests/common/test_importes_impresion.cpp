// The amount text of listings and files, and the accents removed from outside files.

#include "RutinasImpresionImportes.h"

#include <gtest/gtest.h>

namespace {

TEST(FormateoImporte, CasosDeLosListados)
{
    struct Caso
    {
        qint16 decimales;
        double importe;
        qint16 ancho;
        qint16 grupos;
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
    };
    for (const Caso &c : casos) {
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

TEST(QuitoAcentos, SoloLasVocalesMinusculasConTilde)
{
    EXPECT_EQ(RutinasImpresion::QuitoAcentos(QStringLiteral("Árbol pingüino año ácido éxito íntimo "
                                                            "óleo único")),
              QStringLiteral("Árbol pingüino año acido exito intimo oleo unico"));
}

} // namespace
