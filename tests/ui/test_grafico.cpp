// The chart window over the shared chart data: points shown at once, values and percentages
// (a zero total among them), the scroll range within the 2000 entries, the figures copied and
// the picture saved as PNG and SVG.

#include "DatosGrafico.h"
#include "DialogosDePrueba.h"
#include "FRMGrafico.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class Grafico : public testing::Test
{
protected:
    // The chart figures are shared globals, so they are emptied before and after each test and
    // nothing leaks into the next one.
    void SetUp() override { lleno(0); }
    void TearDown() override { lleno(0); }
    // Points "P1".. with values 10, 20, ...
    static void lleno(int cantidad, const char *variable = "Articulo")
    {
        // Both arrays are blanked first, so entries left by a longer filling cannot show up behind
        // a shorter one. Filling starts at index 1 and leaves entry 0 blank.
        EtiquetasGrafico.fill(QString());
        ValoresGrafico.fill(0);
        TotalGrafico = 0;
        for (int i = 1; i <= cantidad; ++i) {
            EtiquetasGrafico[i] = QStringLiteral("P%1").arg(i);
            // The odd thousandths make rounding visible: the second value is 20.008 and has to
            // come back as 20.01.
            ValoresGrafico[i] = i * 10.004;
            TotalGrafico += ValoresGrafico[i];
        }
        CantidadGrafico = qint16(cantidad);
        VariableGrafico = QString::fromLatin1(variable);
        ValorGrafico = QStringLiteral("Importe");
        TituloGrafico = QStringLiteral("Ventas");
    }
    DialogosDePrueba dialogos;
};

TEST_F(Grafico, PointsAtOnceAndTheirValuesOrShares)
{
    struct Caso
    {
        int cantidad;
        const char *variable;
        int puntos;
    };
    // A variable of "periodo", whatever its case or outer blanks, allows 12 points at once and the
    // others here 8. Fewer entries lower the figure, as with 5, but not below 2, even with none.
    for (const Caso &c : {Caso{20, " periodo ", 12}, Caso{20, "Articulo", 8}, Caso{1, "x", 2},
                          Caso{5, "Periodo", 5}, Caso{0, "x", 2}}) {
        lleno(c.cantidad, c.variable);
        EXPECT_EQ(DatosGrafico::PuntosALaVez(), c.puntos) << c.cantidad << c.variable;
    }
    // One point: two shown, the second without a point.
    lleno(1);
    EXPECT_EQ(DatosGrafico::Puntos(1, 2, false).size(), 1u);
    lleno(3);
    // Asking for 8 points from entry 2 of 3 gives just entries 2 and 3.
    const auto valores = DatosGrafico::Puntos(2, 8, false);
    ASSERT_EQ(valores.size(), 2u);
    EXPECT_EQ(valores[0].posicion, 1);
    EXPECT_DOUBLE_EQ(valores[0].valor, 20.01);
    // As shares, the first value is 10.004 of 60.024, or 16.667 rounded to three decimals.
    const auto partes = DatosGrafico::Puntos(1, 8, true);
    EXPECT_DOUBLE_EQ(partes[0].valor, 16.667);
    EXPECT_TRUE(partes[0].leyenda.endsWith(QLatin1Char('%')));
    // With no total to divide by, the shares must come out as 0 and not as infinity or NaN.
    TotalGrafico = 0;
    for (const auto &p : DatosGrafico::Puntos(1, 8, true))
        EXPECT_EQ(p.valor, 0);
    EXPECT_EQ(DatosGrafico::TituloInferior(), QStringLiteral("Articulo   (3 Elementos)"));
}

TEST_F(Grafico, TheScrollNeverReachesPastTheLastEntry)
{
    lleno(kPuntosGrafico);
    // Eight points ending at entry 2000 start at 1993, hence the 7.
    EXPECT_EQ(DatosGrafico::UltimoInicio(8), kPuntosGrafico - 7);
    EXPECT_EQ(DatosGrafico::Puntos(kPuntosGrafico - 1, 8, false).size(), 2u);
    FRMGrafico ventana;
    ventana.Desplazamiento()->setValue(ventana.Desplazamiento()->maximum());
    EXPECT_EQ(ventana.Desplazamiento()->value(), kPuntosGrafico - 7);
    // With few entries the limit is their count: the last of 10 can stand first on the chart,
    // alone.
    lleno(10);
    EXPECT_EQ(DatosGrafico::UltimoInicio(8), 10);
}

TEST_F(Grafico, FiguresToTheClipboardAndThePictureToFiles)
{
    lleno(10);
    FRMGrafico ventana;
    ventana.resize(640, 480);
    // Starting at point 9 of 10 leaves P9 and P10 in view, so two lines are copied, both ended by
    // CR LF.
    ventana.Desplazamiento()->setValue(9);
    ventana.DatosAlPortaPapeles();
    const QString texto = QApplication::clipboard()->text();
    EXPECT_TRUE(texto.startsWith(QStringLiteral("P9\t")));
    EXPECT_EQ(texto.count(QStringLiteral("\r\n")), 2);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("Se ha(n) copiado 2 Registro(s) al PortaPapeles."));
    QTemporaryDir dir;
    for (const char *nombre : {"grafico.png", "grafico.svg"}) {
        const QString archivo = dir.filePath(QString::fromLatin1(nombre));
        // Both chart types are saved under the same name, so the second save also has to replace
        // an existing file.
        for (int tipo : {1, 3}) {
            ventana.setTipo(tipo);
            ASSERT_TRUE(ventana.GraboImagen(archivo)) << nombre;
            QFile f(archivo);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray contenido = f.readAll();
            // Index 8 is the first letter after "grafico.", which tells the PNG from the SVG.
            EXPECT_TRUE(nombre[8] == 'p' ? contenido.startsWith("\x89PNG")
                                         : contenido.contains("<svg"))
                << nombre;
        }
    }
}

} // namespace
