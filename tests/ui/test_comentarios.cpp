// The comment and legend dialogs over the coded table of a company on each engine: saved
// comments by title, the buffer the comment dialog takes and gives back, the standing legends
// and their automatic loading, and the lines a legend hands back.

#include "Comentarios.h"
#include "EmpresaDePrueba.h"
#include "FRMComentario.h"
#include "FRMLeyenda.h"
#include "NumerosYParametros.h"
#include "RutinasDorselTextos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class ComentariosYLeyendas : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        // The hand-off values are process-wide and outlive a test, so they are emptied before the
        // company is opened. Standing ahead of the base SetUp, the clearing is done even when that
        // one ends early.
        RutinasGenerales::LimpioParametros();
        RutinasDorsel::LimpioComentario();
        Encontrado = false;
        EmpresaDePrueba::SetUp();
    }

    // The button is found by its object name, and a name that does not exist gives a null pointer
    // that is dereferenced here. click() runs directly connected slots before it returns, so the
    // callers can check the result on the next line.
    static void pulso(QWidget &ventana, const char *boton)
    {
        ventana.findChild<QPushButton *>(QString::fromLatin1(boton))->click();
    }
    // The boxes are numbered from 0, so i runs from 0 to 3.
    static QLineEdit *linea(QWidget &ventana, int i)
    {
        return ventana.findChild<QLineEdit *>(QStringLiteral("TXTComentario%1").arg(i));
    }
};

TEST_P(ComentariosYLeyendas, SavedCommentsAreFoundByTitleWithoutRegardToCase)
{
    ASSERT_TRUE(Comentarios::Grabo(QStringLiteral("Entrega"),
                                   {QStringLiteral("  a  "), QStringLiteral("b"), {}, {}}));
    ASSERT_TRUE(Comentarios::Grabo(QStringLiteral("Pago"), {QStringLiteral("c"), {}, {}, {}}));
    EXPECT_EQ(Comentarios::Titulos(),
              (QStringList{QStringLiteral("Entrega"), QStringLiteral("Pago")}));
    EXPECT_EQ(Comentarios::Numero(QStringLiteral("pago")), QStringLiteral("01"));
    // The same title in other letters replaces the lines under its number.
    ASSERT_TRUE(Comentarios::Grabo(QStringLiteral("ENTREGA"),
                                   {QString(), QStringLiteral("x"), QString(), QString()}));
    EXPECT_EQ(Comentarios::Numero(QStringLiteral("Entrega")), QStringLiteral("00"));
    // The first line was "  a  " and was saved again as empty. It must read back empty, which
    // shows that the second save replaces the four lines and does not merge them with the earlier
    // ones.
    const Comentarios::Lineas leidas = Comentarios::Leo(QStringLiteral("entrega"));
    EXPECT_EQ(leidas, (Comentarios::Lineas{QString(), QStringLiteral("x"), QString(), QString()}));
    // A comment takes five rows, its title and four lines, even when lines are empty. Two comments
    // make 10, so saving ENTREGA again added none, and deleting one below leaves 5.
    EXPECT_EQ(cuentaTablas(QStringLiteral("SI111")), 10);
    Comentarios::Borro(QStringLiteral("Entrega"));
    EXPECT_EQ(Comentarios::Titulos(), QStringList{QStringLiteral("Pago")});
    EXPECT_EQ(cuentaTablas(QStringLiteral("SI111")), 5);
    // A free number is the first one without a title row.
    ASSERT_TRUE(Comentarios::Grabo(QStringLiteral("Otro"), {}));
    // Deleting Entrega freed "00" while Pago still holds "01", so the new title takes the gap
    // instead of "02".
    EXPECT_EQ(Comentarios::Numero(QStringLiteral("Otro")), QStringLiteral("00"));
}

TEST_P(ComentariosYLeyendas, TheDialogTakesFourLinesAndGivesBackTheWholeComment)
{
    struct Caso
    {
        QStringList lineas; // typed into the four boxes
        QString todo;
    };
    // Four lines are joined by three line breaks. With " uno " in the second box the break of the
    // empty first line is lost and the blanks are trimmed, which leaves "uno" and two breaks.
    // Breaks after the text stay, and four empty boxes give an empty text, not three breaks.
    const std::vector<Caso> casos = {
        {{{}, {}, {}, {}}, {}},
        {{{}, QStringLiteral(" uno "), {}, {}}, QStringLiteral("uno\r\n\r\n")},
        {{QStringLiteral("a"), {}, QStringLiteral("c"), {}}, QStringLiteral("a\r\n\r\nc\r\n")},
    };
    for (const Caso &c : casos) {
        // The window opens with what the previous round left in item 50, so the loop fills the
        // four boxes, the empty ones included, to overwrite it.
        FRMComentario ventana;
        for (int i = 0; i < 4; ++i)
            linea(ventana, i)->setText(c.lineas[i]);
        pulso(ventana, "CMDAceptar");
        EXPECT_EQ(TextoComentario[50], c.todo);
    }
    // A comment of five lines shows and gives back its first four; the caption is item 49's.
    RutinasDorsel::LimpioComentario();
    // Both items are set before the window is built, because the title and the boxes are checked
    // without showing it.
    TextoComentario[49] = QStringLiteral("Comentario E-Mail Aviso de Pago");
    TextoComentario[50] = QStringLiteral("1\r\n2\r\n3\r\n4\r\n5");
    FRMComentario ventana;
    EXPECT_EQ(ventana.windowTitle(), TextoComentario[49]);
    EXPECT_EQ(linea(ventana, 3)->text(), QStringLiteral("4"));
    pulso(ventana, "CMDAceptar");
    EXPECT_EQ(TextoComentario[50], QStringLiteral("1\r\n2\r\n3\r\n4"));
}

TEST_P(ComentariosYLeyendas, TheDialogAddsPicksAndDeletesSavedComments)
{
    FRMComentario ventana;
    auto *combo = ventana.findChild<QComboBox *>(QStringLiteral("COMComentario"));
    // This title has 19 characters, over the limit of 15, so the button must show one message and
    // save nothing.
    combo->setEditText(QStringLiteral("Un titulo muy largo"));
    pulso(ventana, "CMDAgregar");
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(
        dialogos.mostrados()[0].texto,
        QStringLiteral("El titulo del comentario disponible no puede tener mas de 15 caracteres"));
    EXPECT_TRUE(Comentarios::Titulos().isEmpty());
    combo->setEditText(QStringLiteral("Flete"));
    linea(ventana, 0)->setText(QStringLiteral("Flete pago"));
    pulso(ventana, "CMDAgregar");
    ASSERT_EQ(combo->count(), 1);
    // The box is emptied so that the text found in it afterwards can come only from the saved
    // comment.
    linea(ventana, 0)->clear();
    combo->setCurrentIndex(0);
    // setCurrentIndex() does not emit activated(), which Qt sends for a choice made by the user,
    // so the test emits it by hand.
    Q_EMIT combo->activated(0);
    EXPECT_EQ(linea(ventana, 0)->text(), QStringLiteral("Flete pago"));
    pulso(ventana, "CMDBorrar");
    EXPECT_EQ(combo->count(), 0);
    EXPECT_EQ(cuentaTablas(QStringLiteral("SI111")), 0);
}

TEST_P(ComentariosYLeyendas, LegendLineCountsAndAutomaticLoading)
{
    // Zero or a negative count gives 20 lines, and a positive count below 5 is raised to 5: 3
    // becomes 5, while 5 and 8 stay as asked.
    for (const auto &[pedida, tomada] :
         std::vector<std::pair<int, int>>{{3, 5}, {0, 20}, {-2, 20}, {5, 5}, {8, 8}})
        EXPECT_EQ(Comentarios::CantidadLineas(pedida), tomada) << pedida;

    Comentarios::GraboLeyenda(QStringLiteral("P"), QStringLiteral("Linea uno   \r\nLinea dos"));
    // Opens the window for a type and returns the text it starts with. The type goes into
    // ParametrosTexto[100] after the clearing and before the window is built, since the window
    // decides on loading as it opens.
    const auto abro = [](const char *tipo) {
        RutinasGenerales::LimpioParametros();
        RutinasGenerales::ParametrosTexto[100] = QString::fromLatin1(tipo);
        auto ventana = std::make_unique<FRMLeyenda>();
        return ventana->findChild<QPlainTextEdit *>(QStringLiteral("TXTLeyenda"))->toPlainText();
    };
    // Without the "00" row the saved legend does not load by itself.
    EXPECT_EQ(abro("PN"), QString());
    Comentarios::MarcoCargaAutomatica(QStringLiteral("P"));
    // The legend was saved under "P" and loads for "PN", not for "P" alone. The blanks that ended
    // the first line are gone, and the edit box gives plain line feeds where the saved text has CR
    // LF.
    EXPECT_EQ(abro("PN"), QStringLiteral("Linea uno\nLinea dos"));
    EXPECT_EQ(abro("P"), QString());
    EXPECT_EQ(abro("CA"), QString());

    // Saving again and answering No turns automatic loading off.
    RutinasGenerales::LimpioParametros();
    RutinasGenerales::ParametrosTexto[100] = QStringLiteral("PN");
    FRMLeyenda ventana;
    // The answer is queued before the click, because the question comes up inside it.
    dialogos.respondo(Dialogos::Respuesta::No);
    ventana.findChild<QPushButton *>(QStringLiteral("CMDGrabar"))->click();
    EXPECT_FALSE(Comentarios::CargaAutomatica(QStringLiteral("P")));
    // Answering No takes away the automatic loading and leaves the saved text in place.
    EXPECT_EQ(Comentarios::CargoLeyenda(QStringLiteral("P"), 20),
              QStringLiteral("Linea uno\r\nLinea dos"));
}

TEST_P(ComentariosYLeyendas, AShortenedLegendLeavesNoneOfTheCallersOldLines)
{
    // The caller hands over six lines in ParametrosTexto[1] to [6], with their count in
    // ParametrosEntero[0].
    RutinasGenerales::ParametrosEntero[0] = 6;
    RutinasGenerales::ParametrosTexto[100] = QStringLiteral("CN");
    for (int i = 1; i <= 6; ++i)
        RutinasGenerales::ParametrosTexto[i] = QStringLiteral("vieja %1").arg(i);
    FRMLeyenda ventana;
    ventana.findChild<QPlainTextEdit *>(QStringLiteral("TXTLeyenda"))
        ->setPlainText(QStringLiteral("nueva 1\nnueva 2"));
    ventana.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    EXPECT_TRUE(Encontrado);
    EXPECT_EQ(RutinasGenerales::ParametrosEntero[0], 6);
    EXPECT_EQ(RutinasGenerales::ParametrosTexto[1], QStringLiteral("nueva 1"));
    EXPECT_EQ(RutinasGenerales::ParametrosTexto[2], QStringLiteral("nueva 2"));
    // Two lines came back for six places. The other four must be emptied, or the caller would
    // print "vieja 3" to "vieja 6" under the new text, since the count stays at 6.
    for (int i = 3; i <= 6; ++i)
        EXPECT_TRUE(RutinasGenerales::ParametrosTexto[i].isEmpty()) << i;

    // Encontrado is still true from the accepted window, so the checks below show that cancelling
    // sets it to false and also empties the lines, without giving back the "x".
    RutinasGenerales::ParametrosTexto[1] = QStringLiteral("x");
    FRMLeyenda cancelada;
    cancelada.findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->click();
    EXPECT_FALSE(Encontrado);
    EXPECT_TRUE(RutinasGenerales::ParametrosTexto[1].isEmpty());
}

// A TEST_P suite runs nothing until it is instantiated; this line gives the cases above their
// engines.
TMOX_MOTORES_DE_PRUEBA(ComentariosYLeyendas);

} // namespace
