// The perceptions a voucher suffered, as their dialog receives them from its opener's slots,
// computes an amount from a rate, refuses an amount without a rate and hands them back.

#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "FRMPercepciones.h"
#include "GrillaArreglo.h"
#include "NumerosYParametros.h"
#include "PercepcionesSufridas.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasGeneralesNumeros.h"

#include <QAbstractItemModel>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

using namespace PercepcionesSufridas;
using namespace RutinasGenerales;

// Drives the perceptions dialog and its calculation through the global Parametros slots that
// openers use. A test fills the slots with a list of Linea, then either takes them with Recibo and
// recalculates one row, or builds the dialog, edits cells and accepts or cancels. What comes back
// is read from the same slots and from the Encontrado flag. All of these are globals, so the
// fixture clears them around each test, and the slots must be filled before the dialog is built.
struct Linea
{
    const char *nombre;
    // Rate and coefficient are percentages: 3 means 3 %.
    float alicuota;
    float coeficiente;
    double importe;
};

class PercepcionesDeUnComprobante : public testing::Test
{
protected:
    void SetUp() override
    {
        LimpioParametros();
        Encontrado = false;
        // The decimals and format are process-wide settings, kept here so that TearDown can put
        // them back for the tests that follow.
        m_decimales = DatosGenerales.DecimalImporte;
        m_formato = DatosGenerales.FormatoImportes;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
    }
    void TearDown() override
    {
        LimpioParametros();
        Encontrado = false;
        DatosGenerales.DecimalImporte = m_decimales;
        DatosGenerales.FormatoImportes = m_formato;
    }
    // What an opener leaves: its lines, the currency and the voucher's base.
    static void Entrego(std::initializer_list<Linea> lineas, const char *moneda, double base,
                        bool soloLectura = false)
    {
        std::size_t i = 0;
        for (const Linea &l : lineas) {
            // Names go through UTF-8 because of their accents: read as Latin-1, "Córdoba" would
            // not match the message the refusal test compares.
            ParametrosTexto[i] = QString::fromUtf8(l.nombre);
            ParametrosTexto[RutinasDorsel::kSlotPercSituacion + i] = QStringLiteral("2");
            ParametrosSimple[i] = l.alicuota;
            ParametrosSimple[RutinasDorsel::kSlotPercCoeficiente + i] = l.coeficiente;
            ParametrosNumero[i] = l.importe;
            ++i;
        }
        // The slot holds the last index, not the count: three lines leave 2 and an empty list
        // leaves -1.
        ParametrosEntero[0] = int(i) - 1;
        ParametrosTexto[RutinasDorsel::kSlotPercMoneda] = QString::fromLatin1(moneda);
        ParametrosNumero[RutinasDorsel::kSlotPercBase] = base;
        ParametrosEntero[1] = soloLectura ? 1 : 0;
    }
    static void CambioCelda(FRMPercepciones &d, int fila, int columna, const QString &texto)
    {
        QAbstractItemModel *m = d.Grilla()->Vista()->model();
        // The fatal assertion returns from this helper only; the calling test carries on after a
        // failed edit.
        ASSERT_TRUE(m->setData(m->index(fila, columna), texto, Qt::EditRole));
    }
    DialogosDePrueba dialogos;
    qint16 m_decimales = 2;
    QString m_formato;
};

TEST_F(PercepcionesDeUnComprobante, ARateGivesTheCoefficientsShareOfTheBaseInTheDialogsDecimals)
{
    struct Caso
    {
        const char *moneda;
        qint16 decimalesLocales;
        float coeficiente;
        float alicuota;
        double base;
        double importe;
    };
    // Amount = base x coefficient % x rate %, rounded: 1000 x 50 % x 3 % = 15, and 1001 x 3.5 % =
    // 35.035 gives 35 without decimals. The last case tells foreign rounding from local: 100.01 x
    // 33.3333 % x 2 % = 0.6667 gives 0.67, where three decimals would give 0.667.
    const Caso casos[] = {
        {"L", 2, 50, 3, 1000, 15},
        // A coefficient of 0 is the whole base.
        {"L", 2, 0, 3, 1000, 30},
        {"L", 0, 100, 3.5f, 1001, 35},
        {"L", 3, 100, 1.5f, 333.33, 5},
        // Foreign amounts have two decimals, whatever the local ones.
        {"E", 0, 100, 1.5f, 333.33, 5},
        {"E", 3, 33.3333f, 2, 100.01, 0.67},
    };
    for (const Caso &c : casos) {
        DatosGenerales.DecimalImporte = c.decimalesLocales;
        Entrego({{"Córdoba", 0, c.coeficiente, 0}}, c.moneda, c.base);
        Percepciones p = Recibo();
        EXPECT_TRUE(ParametrosTexto[RutinasDorsel::kSlotPercMoneda].isEmpty())
            << "the opener's slots emptied";
        // The base slot has to be empty by now, since an accepted dialog returns its total in that
        // same slot.
        EXPECT_EQ(ParametrosNumero[RutinasDorsel::kSlotPercBase], 0);
        p.filas(0, kAlicuota) = TextoNumero(c.alicuota);
        CambioAlicuota(p, 0);
        EXPECT_DOUBLE_EQ(ConviertoNumero(p.filas(0, kImporte)), c.importe)
            << c.moneda << " " << c.coeficiente << " " << c.alicuota;
    }
}

TEST_F(PercepcionesDeUnComprobante, EachRowGoesBackToTheLineItCameFromWithTheTotal)
{
    // The unnamed line in the middle makes grid rows and slots differ: Santa Fe is row 1 of the
    // grid but slot 2, and its results must return to slot 2.
    Entrego({{"Buenos Aires", 3, 60, 18}, {"", 0, 0, 0}, {"Santa Fe", 2.5f, 40, 10}}, "L", 1000);
    FRMPercepciones d;
    ASSERT_EQ(d.Grilla()->Vista()->model()->rowCount(), 2) << "a line without a name is none";
    EXPECT_EQ(d.Grilla()->Pie(kImporte), QStringLiteral("28,00"));
    // Santa Fe's rate changed: its amount follows, and the total.
    CambioCelda(d, 1, kAlicuota, QStringLiteral("3"));
    // 1000 x 40 % x 3 % = 12, so the footer goes from 18 + 10 = 28 to 18 + 12 = 30.
    EXPECT_EQ(d.Grilla()->Texto(1, kImporte).trimmed(), QStringLiteral("12"));
    EXPECT_EQ(d.Grilla()->Pie(kImporte), QStringLiteral("30,00"));
    // An amount typed stays as typed.
    CambioCelda(d, 0, kImporte, QStringLiteral("17,5"));
    // 17.5 + 12: typing an amount moves the total but leaves the row's rate at 3, as slot 0 shows
    // after accepting.
    EXPECT_EQ(d.Grilla()->Pie(kImporte), QStringLiteral("29,50"));
    d.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    EXPECT_TRUE(Encontrado);
    EXPECT_DOUBLE_EQ(ParametrosNumero[0], 17.5);
    EXPECT_FLOAT_EQ(ParametrosSimple[0], 3);
    EXPECT_DOUBLE_EQ(ParametrosNumero[2], 12);
    EXPECT_FLOAT_EQ(ParametrosSimple[2], 3);
    EXPECT_DOUBLE_EQ(ParametrosNumero[1], 0) << "the unnamed line is not written";
    EXPECT_DOUBLE_EQ(ParametrosNumero[RutinasDorsel::kSlotPercBase], 29.5);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_F(PercepcionesDeUnComprobante, AnAmountWithoutARateIsRefusedAndCancelHandsNothingBack)
{
    Entrego({{"Buenos Aires", 3, 100, 30}, {"Córdoba", 0, 100, 12}}, "L", 1000);
    FRMPercepciones d;
    d.show();
    d.Acepto();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("La Alicuota para la jurisdicción Córdoba es Cero."));
    EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Percepciones"));
    // The refusal also selects the offending row, the second one, with an amount of 12 and a rate
    // of 0.
    EXPECT_EQ(d.Grilla()->Vista()->currentIndex().row(), 1);
    EXPECT_FALSE(Encontrado);
    EXPECT_TRUE(d.isVisible());
    d.findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->click();
    EXPECT_FALSE(Encontrado);
    EXPECT_DOUBLE_EQ(ParametrosNumero[RutinasDorsel::kSlotPercBase], 0) << "nothing handed back";
    // The line's slot still holds the 12 the opener put there, whereas the base slot was emptied
    // when the dialog took it.
    EXPECT_DOUBLE_EQ(ParametrosNumero[1], 12);
}

TEST_F(PercepcionesDeUnComprobante, NoLinesOrReadOnlyShowWithoutEditing)
{
    Entrego({}, "E", 500);
    {
        FRMPercepciones vacio;
        EXPECT_FALSE(vacio.Grilla()->isEnabled());
        EXPECT_EQ(vacio.Grilla()->Columna(kImporte).Caption, QStringLiteral("Importe ME"));
        // With no lines there is nothing to refuse, so accepting succeeds and returns a total of
        // 0.
        vacio.Acepto();
        EXPECT_TRUE(Encontrado);
        EXPECT_DOUBLE_EQ(ParametrosNumero[RutinasDorsel::kSlotPercBase], 0);
    }
    Entrego({{"Buenos Aires", 3, 0, 30}}, "L", 1000, true);
    FRMPercepciones consulta;
    EXPECT_FALSE(consulta.Grilla()->isEnabled());
    EXPECT_FALSE(consulta.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled());
    EXPECT_EQ(consulta.Grilla()->Columna(kImporte).Caption, QStringLiteral("Importe ML"));
    // A coefficient handed over as 0 is shown as 100, in line with the calculation, which takes 0
    // as the whole base.
    EXPECT_EQ(consulta.Grilla()->Texto(0, kCoeficiente).trimmed(), QStringLiteral("100"));
}

} // namespace
