// The two small dialogs of single installations: the six discounts of "KURV", each a percentage
// checked where it is typed, and the header and footer comment lines of "TOLN", whose tabs follow
// the focus from one group of lines to the other.

#include "DialogosDePrueba.h"
#include "EditNumero.h"
#include "MODBonificacionesKurvel.h"
#include "MODComentarioTessolin.h"
#include "NumerosYParametros.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Works both dialogs through their named child widgets and checks what reaches the globals that
// carry their values. BonificacionesKurvel and ParametrosTexto are filled before a dialog is
// built, because its boxes load from them on construction; Acepto writes them back and closing
// leaves them alone. The two fixtures save and restore those globals around each test and record
// the messages shown. Tests of focus first show the window and wait until it is active, since Qt
// gives keyboard focus only inside an active window.
EditNumero *Bonificacion(const MODBonificacionesKurvel &d, int i)
{
    return d.findChild<EditNumero *>(QStringLiteral("TXTBonificacion_") + QString::number(i));
}

// The discounts handed to the dialog, put back when the test ends.
class Bonificaciones : public testing::Test
{
protected:
    void SetUp() override { m_antes = BonificacionesKurvel; }
    void TearDown() override { BonificacionesKurvel = m_antes; }

    DialogosDePrueba dialogos;

private:
    std::array<double, 6> m_antes{};
};

TEST_F(Bonificaciones, LasQueSeEntreganVuelvenSinCambiosYNoHayCancelar)
{
    BonificacionesKurvel = {10, 5, 0, 0, 0, 0};
    // Both passes can expect the same six values because the first one writes back exactly what it
    // was given.
    for (bool acepto : {true, false}) {
        MODBonificacionesKurvel d;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Bonificaciones"));
        EXPECT_DOUBLE_EQ(Bonificacion(d, 0)->Valor(), 10);
        EXPECT_DOUBLE_EQ(Bonificacion(d, 1)->Valor(), 5);
        EXPECT_EQ(d.findChild<QPushButton *>(QStringLiteral("CMDCancelar")), nullptr);
        ASSERT_NE(d.findChild<QPushButton *>(QStringLiteral("CMDAceptar")), nullptr);
        Bonificacion(d, 2)->setValor(7);
        if (acepto) {
            // Undoes the 7 just entered, so accepting returns the array unchanged; the other pass
            // leaves the 7 in the box to show that closing discards it.
            Bonificacion(d, 2)->setValor(0);
            d.Acepto();
        } else {
            d.close(); // the close box: what was typed is dropped
        }
        EXPECT_EQ(BonificacionesKurvel, (std::array<double, 6>{10, 5, 0, 0, 0, 0})) << acepto;
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_F(Bonificaciones, UnValorFueraDeRangoSeAvisaYElFocoQuedaEnSuCaja)
{
    BonificacionesKurvel = {10, 5, 0, 0, 0, 0};
    MODBonificacionesKurvel d;
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EditNumero *tercera = Bonificacion(d, 2);
    tercera->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tercera->hasFocus(); }));
    // Selecting the content makes the typed digits replace it instead of joining the number
    // already there.
    tercera->selectAll();
    QTest::keyClicks(tercera, QStringLiteral("120"));
    // Enter sets off the range check; the refusal shows one message and keeps the focus from
    // moving on.
    QTest::keyClick(tercera, Qt::Key_Return);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Valor fuera de rango"));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Bonificaciones"));
    EXPECT_EQ(dialogos.mostrados()[0].icono, Dialogos::Icono::Critico);
    EXPECT_TRUE(tercera->hasFocus());

    // Accepting with it is refused the same way and writes nothing.
    Bonificacion(d, 0)->setFocus();
    // The focus was moved to the first box beforehand, so finding it in the third afterwards shows
    // that the refusal took it back. The count rises from 1 to 2: leaving the box and accepting
    // give one message between them.
    d.Acepto();
    EXPECT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return tercera->hasFocus(); }));
    EXPECT_EQ(BonificacionesKurvel, (std::array<double, 6>{10, 5, 0, 0, 0, 0}));

    // Within range, Enter moves on and the value is taken.
    tercera->selectAll();
    // 100 is accepted where 120 was refused, so a discount of the whole amount is within range.
    QTest::keyClicks(tercera, QStringLiteral("100"));
    QTest::keyClick(tercera, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Bonificacion(d, 3)->hasFocus(); }));
    d.Acepto();
    // Still the two earlier messages: neither Enter nor accepting adds one for a valid value.
    EXPECT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(BonificacionesKurvel, (std::array<double, 6>{10, 5, 100, 0, 0, 0}));
}

QLineEdit *Comentario(const MODComentarioTessolin &d, int i)
{
    return d.findChild<QLineEdit *>(QStringLiteral("TXTComentario_") + QString::number(i));
}

// The parameter texts handed to the dialog, put back when the test ends.
class Comentarios : public testing::Test
{
protected:
    // Saves the whole array, not just the dialog's lines, because the tests also write texts
    // beyond them.
    void SetUp() override { m_antes = RutinasGenerales::ParametrosTexto; }
    void TearDown() override { RutinasGenerales::ParametrosTexto = m_antes; }

    DialogosDePrueba dialogos;

private:
    std::array<QString, RutinasGenerales::kParametros> m_antes;
};

TEST_F(Comentarios, LasPestaniasSiguenAlFocoDeUnGrupoDeLineasAlOtro)
{
    // The texts go in with blanks at both ends, and the boxes are expected to show them trimmed.
    for (int i = 0; i < MODComentarioTessolin::kLineas; ++i)
        RutinasGenerales::ParametrosTexto[std::size_t(i)] = QStringLiteral(" línea %1 ").arg(i);
    // The first text past the dialog's 18 lines (0 to 17), which accepting must leave as it is.
    RutinasGenerales::ParametrosTexto[18] = QStringLiteral("ajeno");
    MODComentarioTessolin d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Comentario Facturación"));
    auto *fichas = d.findChild<QTabWidget *>(QStringLiteral("SSTab1"));
    ASSERT_NE(fichas, nullptr);
    ASSERT_EQ(fichas->count(), 2);
    EXPECT_EQ(fichas->tabText(0), QStringLiteral("Comentario en el &encabezamiento"));
    EXPECT_EQ(fichas->tabText(1), QStringLiteral("Comentario al &pie"));
    EXPECT_EQ(Comentario(d, 0)->text(), QStringLiteral("línea 0"));
    EXPECT_EQ(Comentario(d, 17)->text(), QStringLiteral("línea 17"));
    EXPECT_TRUE(fichas->widget(0)->isAncestorOf(Comentario(d, 8)));
    EXPECT_TRUE(fichas->widget(1)->isAncestorOf(Comentario(d, 9)));
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));

    struct Paso
    {
        const char *nombre;
        int desde;
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        int hasta; // -1: the button
        int ficha;
    };
    const Paso pasos[] = {
        {"Tab from the last header line", 8, Qt::Key_Tab, Qt::NoModifier, 9, 1},
        {"back to it", 9, Qt::Key_Backtab, Qt::ShiftModifier, 8, 0},
        {"Enter from the last header line", 8, Qt::Key_Return, Qt::NoModifier, 9, 1},
        {"within the footer", 9, Qt::Key_Return, Qt::NoModifier, 10, 1},
        {"from the last footer line", 17, Qt::Key_Tab, Qt::NoModifier, -1, 1},
        {"round to the first header line", -1, Qt::Key_Tab, Qt::NoModifier, 0, 0},
        {"back from it", 0, Qt::Key_Backtab, Qt::ShiftModifier, -1, 0},
        {"back to the last footer line", -1, Qt::Key_Backtab, Qt::ShiftModifier, 17, 1},
    };
    auto *aceptar = d.findChild<QPushButton *>(QStringLiteral("CMDAceptar"));
    ASSERT_NE(aceptar, nullptr);
    // The return type is spelled out so that the button and a line box are both handed back as a
    // plain QWidget, with -1 standing for the button.
    const auto control = [&](int i) -> QWidget * {
        return i < 0 ? static_cast<QWidget *>(aceptar) : Comentario(d, i);
    };
    for (const Paso &p : pasos) {
        // A step from a line the last one did not reach starts there, on the tab showing.
        if (!control(p.desde)->hasFocus())
            control(p.desde)->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return control(p.desde)->hasFocus(); })) << p.nombre;
        QTest::keyClick(control(p.desde), p.tecla, p.modificadores);
        EXPECT_TRUE(QTest::qWaitFor([&] { return control(p.hasta)->hasFocus(); })) << p.nombre;
        EXPECT_EQ(fichas->currentIndex(), p.ficha) << p.nombre;
    }

    Comentario(d, 10)->setText(QStringLiteral("Embarque en Zárate"));
    d.Acepto();
    EXPECT_EQ(RutinasGenerales::ParametrosTexto[10], QStringLiteral("Embarque en Zárate"));
    EXPECT_EQ(RutinasGenerales::ParametrosTexto[0], QStringLiteral("línea 0"))
        << "each line as the box holds it";
    EXPECT_EQ(RutinasGenerales::ParametrosTexto[18], QStringLiteral("ajeno")) << "only 18 lines";
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

// Installation "BEFU" asks the footer's nine lines only, from and back to the first nine texts.
TEST_F(Comentarios, ElPieSoloTomaLasNueveLineasDeLosPrimerosTextos)
{
    // Ten texts, one more than the footer takes, so that text 9 can show whether accepting goes
    // past its nine lines.
    for (int i = 0; i < 10; ++i)
        RutinasGenerales::ParametrosTexto[std::size_t(i)] = QStringLiteral("texto %1").arg(i);
    // In this mode the footer's boxes are numbered from 0 and map to texts 0 to 8; in the full
    // dialog the footer starts at 9.
    MODComentarioTessolin d(nullptr, MODComentarioTessolin::Grupos::Pie);
    auto *fichas = d.findChild<QTabWidget *>(QStringLiteral("SSTab1"));
    ASSERT_NE(fichas, nullptr);
    ASSERT_EQ(fichas->count(), 1);
    EXPECT_EQ(fichas->tabText(0), QStringLiteral("Comentario al &pie"));
    ASSERT_NE(Comentario(d, 8), nullptr);
    EXPECT_EQ(Comentario(d, 9), nullptr);
    EXPECT_EQ(Comentario(d, 8)->text(), QStringLiteral("texto 8"));
    Comentario(d, 0)->setText(QStringLiteral("Retira en depósito"));
    d.Acepto();
    EXPECT_EQ(RutinasGenerales::ParametrosTexto[0], QStringLiteral("Retira en depósito"));
    EXPECT_EQ(RutinasGenerales::ParametrosTexto[9], QStringLiteral("texto 9"));
}

TEST_F(Comentarios, CerrarSinAceptarDejaLasLineasComoEstaban)
{
    // The trailing blank would be lost if the line were written back from its box, so finding it
    // afterwards shows that closing wrote nothing.
    RutinasGenerales::ParametrosTexto[3] = QStringLiteral("Puerto de Buenos Aires ");
    MODComentarioTessolin d;
    Comentario(d, 3)->setText(QStringLiteral("otro"));
    d.close();
    EXPECT_EQ(RutinasGenerales::ParametrosTexto[3], QStringLiteral("Puerto de Buenos Aires "));
}

} // namespace
