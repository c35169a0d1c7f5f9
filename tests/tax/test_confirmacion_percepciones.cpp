// The confirmation of a credit note's gross-income perceptions: the jurisdictions offered, the
// rates of those the user leaves unselected made "0", and a cancel that changes nothing.

#include "ConfirmacionPercepciones.h"
#include "DialogosDePrueba.h"
#include "FRMPercepcionIIBBConfirma.h"
#include "ListaDeSeleccion.h"
#include "NumerosYParametros.h"
#include "VentanasDePrueba.h"
#include "VentanasImpuestos.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Two jurisdictions and an empty row, as the voucher builds them: jurisdiction, name, situation,
// minimum, rate, amounts in local and foreign currency, coefficient.
ArregloLineas lineas()
{
    ArregloLineas l(3, 8);
    const QStringList filas[] = {
        {"901", "Buenos Aires", "1", "100", "2.5", "0", "0", "100"},
        {"902", "Córdoba", "1", "0", "1.5", "0", "0", "100"},
        {"", "", "", "", "", "", "", ""},
    };
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 8; ++c)
            l(f, c) = filas[f][c];
    return l;
}

QStringList alicuotas(const ArregloLineas &l)
{
    QStringList a;
    for (int f = 0; f < l.Filas(); ++f)
        a << l(f, ConfirmacionPercepciones::kAlicuota);
    return a;
}

class ConfirmacionDePercepciones : public testing::Test
{
protected:
    void SetUp() override { VentanasImpuestos::Registro(); }
    DialogosDePrueba dialogos;
};

// What the user does in the dialog, in order: the items he selects, then his presses.
struct Caso
{
    const char *nombre;
    QList<int> elegidos;
    QList<const char *> botones;           // "A" accept, "C" cancel
    QList<Dialogos::Respuesta> respuestas; // to "NO corresponde calcular ninguna"
    bool encontrado;
    QStringList alicuotas;
    int preguntas;
};

TEST_F(ConfirmacionDePercepciones, LasNoElegidasQuedanEnCeroYCancelarNoCambiaNada)
{
    using R = Dialogos::Respuesta;
    const Caso casos[] = {
        {"every item accepted", {0, 1}, {"A"}, {}, true, {"2.5", "1.5", ""}, 0},
        {"one of two accepted", {1}, {"A"}, {}, true, {"0", "1.5", ""}, 0},
        {"none, Yes", {}, {"A"}, {R::Si}, true, {"0", "0", ""}, 1},
        // A No keeps the dialog open; the Cancel after it leaves every rate as it was.
        {"none, No, then cancel", {}, {"A", "C"}, {R::No}, false, {"2.5", "1.5", ""}, 1},
        {"cancelled with a choice", {0}, {"C"}, {}, false, {"2.5", "1.5", ""}, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ArregloLineas l = lineas();
        for (const R r : c.respuestas)
            dialogos.respondo(r);
        dialogos.olvido();
        QStringList items;
        alMostrarse<FRMPercepcionIIBBConfirma>([&c, &items](FRMPercepcionIIBBConfirma *d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Percepciones de IIBB"));
            ListaDeSeleccion *lista = d->Lista();
            for (int i = 0; i < lista->ListCount(); ++i) {
                items << lista->List(i);
                EXPECT_FALSE(lista->Selected(i)) << "none starts selected";
            }
            for (const int i : c.elegidos)
                lista->setSelected(i, true);
            for (const char *b : c.botones)
                d->findChild<QPushButton *>(*b == 'A' ? QStringLiteral("CMDAceptar")
                                                      : QStringLiteral("CMDCancelar"))
                    ->click();
        });
        EXPECT_EQ(FRMPercepcionIIBBConfirma::CargoPercepciones(l), c.encontrado);
        EXPECT_EQ(Encontrado, c.encontrado);
        EXPECT_EQ(items, (QStringList{QStringLiteral("901 - Buenos Aires"),
                                      QString::fromUtf8("902 - Córdoba")}));
        EXPECT_EQ(alicuotas(l), c.alicuotas);
        EXPECT_EQ(dialogos.mostrados().size(), c.preguntas);
        if (c.preguntas > 0) {
            EXPECT_EQ(dialogos.mostrados().first().texto,
                      QString::fromUtf8("Esta seguro que NO corresponde calcular ninguna "
                                        "Percepción de IIBB al comprobante que esta emitiendo ?"));
            EXPECT_EQ(dialogos.mostrados().first().porDefecto, R::No);
        }
        // The other columns never change, and nothing is left handed over.
        EXPECT_EQ(l(0, 5), QStringLiteral("0"));
        EXPECT_EQ(l(1, 1), QString::fromUtf8("Córdoba"));
        EXPECT_EQ(ConfirmacionPercepciones::Lineas().Filas(), 0);
    }
}

TEST_F(ConfirmacionDePercepciones, SinJurisdiccionesNoPreguntaNada)
{
    ArregloLineas vacias(2, 8);
    bool mostrado = false;
    alMostrarse<FRMPercepcionIIBBConfirma>([&mostrado](FRMPercepcionIIBBConfirma *d) {
        mostrado = true;
        d->reject();
    });
    Encontrado = false;
    EXPECT_TRUE(FRMPercepcionIIBBConfirma::CargoPercepciones(vacias));
    EXPECT_TRUE(Encontrado);
    EXPECT_FALSE(mostrado);
    EXPECT_EQ(alicuotas(vacias), (QStringList{QString(), QString()}));
    // The answer waited for a dialog that never opened.
    EXPECT_EQ(DescartoRespuestasPendientes(), 1);
}

TEST_F(ConfirmacionDePercepciones, ClicDerechoInvierteLaListaSegunLaPrimera)
{
    ConfirmacionPercepciones::Lineas() = lineas();
    FRMPercepcionIIBBConfirma d;
    d.show();
    ListaDeSeleccion *lista = d.Lista();
    ASSERT_EQ(lista->ListCount(), 2);
    // First not selected: every item selected; first selected: every item cleared.
    lista->setSelected(1, true);
    QTest::mouseClick(lista->viewport(), Qt::RightButton);
    EXPECT_TRUE(lista->Selected(0));
    EXPECT_TRUE(lista->Selected(1));
    lista->setSelected(1, false);
    QTest::mouseClick(lista->viewport(), Qt::RightButton);
    EXPECT_FALSE(lista->Selected(0));
    EXPECT_FALSE(lista->Selected(1));
    ConfirmacionPercepciones::Lineas() = ArregloLineas();
}

} // namespace
