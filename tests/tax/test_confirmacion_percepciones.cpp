// The confirmation of a voucher's gross-income perceptions: the amounts the user corrects come
// back into the voucher's lines, and a cancelled confirmation changes nothing.

#include "ConfirmacionPercepciones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "FRMPercepcionIIBBConfirma.h"
#include "GrillaArreglo.h"
#include "NumerosYParametros.h"
#include "VentanasDePrueba.h"
#include "VentanasImpuestos.h"

#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// Two jurisdictions, as the voucher builds them: jurisdiction, name, situation, minimum, rate,
// amounts in local and foreign currency, coefficient.
ArregloLineas lineas()
{
    ArregloLineas l(2, 8);
    const QStringList filas[] = {
        {"901", "Buenos Aires", "1", "100", "2.5", "25", "0", "100"},
        {"902", "Córdoba", "1", "0", "1.5", "0", "0", "100"},
    };
    for (int f = 0; f < 2; ++f)
        for (int c = 0; c < 8; ++c)
            l(f, c) = filas[f][c];
    return l;
}

class ConfirmacionDePercepciones : public testing::Test
{
protected:
    void SetUp() override
    {
        DatosGenerales.DecimalImporte = 2;
        VentanasImpuestos::Registro();
    }
    void TearDown() override { DatosGenerales.DecimalImporte = 0; }
    DialogosDePrueba dialogos;
};

TEST_F(ConfirmacionDePercepciones, TheAmountsComeBackWithTheDecimalsOfTheirCurrency)
{
    ArregloLineas confirmadas = lineas();
    confirmadas(0, 5) = QStringLiteral("30,456");
    confirmadas(1, 5) = QString();
    confirmadas(1, 6) = QStringLiteral("1,5");
    confirmadas(1, 1) = QStringLiteral("otra provincia");
    ArregloLineas l = lineas();
    ASSERT_TRUE(ConfirmacionPercepciones::CopioImportes(confirmadas, l));
    EXPECT_EQ(RutinasGenerales::ConviertoNumero(l(0, 5)), 30.46);
    EXPECT_EQ(RutinasGenerales::ConviertoNumero(l(1, 5)), 0) << "a blank amount is 0";
    EXPECT_EQ(RutinasGenerales::ConviertoNumero(l(1, 6)), 1.5);
    EXPECT_EQ(l(1, 1), QString::fromUtf8("Córdoba")) << "only the amounts come back";

    ArregloLineas una(1, 8);
    EXPECT_FALSE(ConfirmacionPercepciones::CopioImportes(una, l));
    EXPECT_EQ(RutinasGenerales::ConviertoNumero(l(0, 5)), 30.46) << "nothing changed";
}

TEST_F(ConfirmacionDePercepciones, TheDialogShowsTheLinesAndOnlyAcceptingChangesThem)
{
    for (const bool acepto : {true, false}) {
        SCOPED_TRACE(acepto);
        ArregloLineas l = lineas();
        alMostrarse<FRMPercepcionIIBBConfirma>([acepto](FRMPercepcionIIBBConfirma *d) {
            GrillaArreglo *g = d->Grilla();
            EXPECT_EQ(g->Vista()->model()->rowCount(), 2);
            EXPECT_TRUE(g->Columna(4).Locked) << "the rate is not the user's to change";
            EXPECT_FALSE(g->Columna(5).Locked);
            g->Arreglo()->operator()(0, 5) = QStringLiteral("12");
            d->findChild<QPushButton *>(acepto ? QStringLiteral("CMDAceptar")
                                               : QStringLiteral("CMDCancelar"))
                ->click();
        });
        EXPECT_EQ(FRMPercepcionIIBBConfirma::CargoPercepciones(l), acepto);
        EXPECT_EQ(Encontrado, acepto);
        EXPECT_EQ(RutinasGenerales::ConviertoNumero(l(0, 5)), acepto ? 12 : 25);
        EXPECT_EQ(ConfirmacionPercepciones::Lineas().Filas(), 0) << "nothing is left handed over";
    }
}

} // namespace
