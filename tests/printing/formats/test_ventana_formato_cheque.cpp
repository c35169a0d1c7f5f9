// The cheque format designer offscreen: models created, refused and saved through the window,
// its menu's commands, and panels dragged and widened with the mouse on the sheet.

#include "EmpresaDePrueba.h"
#include "FRMFormatoCheque.h"
#include "LienzoFormato.h"
#include "Twips.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRubberBand>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Helpers for the cheque window. The drag works on the same kind of canvas as the voucher
// designer, but this window has a single sheet instead of one per section.
class VentanaFormatoCheque : public EmpresaDePrueba
{
protected:
    // Replaces the text of a field key by key, as a user would, so that its input rules apply.
    static void tipeo(FRMFormatoCheque &v, const char *campo, const QString &texto)
    {
        auto *linea = v.findChild<QLineEdit *>(QString::fromLatin1(campo));
        ASSERT_NE(linea, nullptr);
        linea->clear();
        QTest::keyClicks(linea, texto);
    }

    // A disabled button would ignore the click, so the tests check the window's state afterwards
    // to know whether the command ran.
    static void clic(FRMFormatoCheque &v, const char *boton)
    {
        auto *b = v.findChild<QPushButton *>(QString::fromLatin1(boton));
        ASSERT_NE(b, nullptr) << boton;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // Presses the left button at one point of the sheet, moves with it held and releases it at
    // another, as a user drags.
    static void arrastro(LienzoFormato *lienzo, QPoint desde, QPoint hasta,
                         bool *conBanda = nullptr)
    {
        QWidget *vista = lienzo->viewport();
        QTest::mousePress(vista, Qt::LeftButton, {}, desde);
        QMouseEvent movimiento(QEvent::MouseMove, hasta, vista->mapToGlobal(hasta), Qt::NoButton,
                               Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vista, &movimiento);
        // The band is looked at between the move and the release, since it belongs to the drag in
        // progress. Callers that don't need it leave the pointer null.
        if (conBanda != nullptr)
            *conBanda = lienzo->Banda() != nullptr && lienzo->Banda()->isVisible();
        QTest::mouseRelease(vista, Qt::LeftButton, {}, hasta);
    }

    // Twips to screen pixels at the canvas's own resolution, so that drags cover whole cells on
    // any display.
    static int pixeles(int twips, const LienzoFormato *lienzo)
    {
        return Twips::APixeles(twips, lienzo->Dpi());
    }
};

TEST_P(VentanaFormatoCheque, UnModeloNuevoSeControlaYSeGraba)
{
    FRMFormatoCheque v;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    tipeo(v, "TXTFormato", QStringLiteral("1234"));
    clic(v, "CMDNuevo");
    // With no description the window refuses to start, and the same button works once one is
    // typed.
    EXPECT_FALSE(v.Editando()) << "no description yet";
    tipeo(v, "TXTNombreFormato", QStringLiteral("Banco del Sur"));
    clic(v, "CMDNuevo");
    ASSERT_TRUE(v.Editando());
    // Of the four digits typed, the last three remain: 1234 becomes 234. The title and the saved
    // keys use the short code.
    EXPECT_EQ(v.findChild<QLineEdit *>(QStringLiteral("TXTFormato"))->text(),
              QStringLiteral("234"));
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Formato de Cheques 234 Banco del Sur"));
    EXPECT_EQ(v.TABDatos()->currentIndex(), 1);

    // The numeric list holds both amounts.
    std::unique_ptr<QMenu> menu(v.ArmoMenu(&v));
    QStringList numericos;
    // Goes down two levels, "Nuevo" and then "Numérico". An action without a submenu returns a
    // null menu, so that is tested before the caption.
    for (QAction *a : menu->actions())
        if (a->menu() != nullptr && a->text() == QLatin1String("Nuevo"))
            for (QAction *sub : a->menu()->actions())
                if (sub->text() == QStringLiteral("Numérico"))
                    for (QAction *n : sub->menu()->actions())
                        numericos << n->text();
    EXPECT_EQ(numericos, (QStringList{QStringLiteral("Importe"), QStringLiteral("Importe Talón")}));

    // Column 120 is chosen to break the limit: with the field's length of 14 the sum is 134, over
    // the 132 allowed.
    v.Procesar(QStringLiteral("NN0"), 3, 120);
    ASSERT_EQ(v.Modelo().Elementos.size(), 2);
    EXPECT_EQ(v.Modelo().Elementos.at(1).longitud, 14);
    dialogos.olvido();
    clic(v, "CMDAceptar");
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("La columna mas la longitud del Campo Importe no puede ser mayor a "
                             "132."));
    EXPECT_TRUE(v.Editando());
    // 118 plus 14 is exactly 132, which is accepted. The saved row begins with that column.
    v.Modelo().Elementos[1].columna = 118;
    clic(v, "CMDAceptar");
    EXPECT_FALSE(v.Editando());
    EXPECT_EQ(funcionTablas(QStringLiteral("SI74123400")).left(3), QStringLiteral("118"));
    ASSERT_EQ(v.ListView1()->topLevelItemCount(), 1);
    EXPECT_EQ(v.ListView1()->topLevelItem(0)->text(0), QStringLiteral("234"));

    // The same code again is refused.
    tipeo(v, "TXTFormato", QStringLiteral("1234"));
    tipeo(v, "TXTNombreFormato", QStringLiteral("Otro"));
    dialogos.olvido();
    clic(v, "CMDNuevo");
    // Typed again, 1234 is shortened to 234 and collides with the model just saved.
    EXPECT_FALSE(v.Editando());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("Ya existe el Formato de Cheque 234"));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(VentanaFormatoCheque, ElMouseMueveYEnsanchaLosCamposDeCeldaEnCelda)
{
    FRMFormatoCheque v;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    tipeo(v, "TXTFormato", QStringLiteral("7"));
    tipeo(v, "TXTNombreFormato", QStringLiteral("Arrastre"));
    clic(v, "CMDNuevo");
    ASSERT_TRUE(v.Editando());
    LienzoFormato *lienzo = v.Lienzo();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lienzo->viewport()));
    v.Procesar(QStringLiteral("NN0"), 3, 10);
    // The pointer is kept through the whole test, which relies on the canvas updating its panels
    // rather than replacing them.
    const PanelFormato *panel = lienzo->Panel(1);
    ASSERT_NE(panel, nullptr);

    // Moved five columns right and two lines down.
    const QRect antes = lienzo->EnPantalla(panel->rect());
    const QPoint desde = antes.topLeft() + QPoint(3, 3);
    bool conBanda = false;
    arrastro(lienzo, desde, desde + QPoint(pixeles(5 * 105, lienzo), pixeles(2 * 210, lienzo)),
             &conBanda);
    EXPECT_TRUE(conBanda) << "the band shows while dragging";
    const DisenoFormato::ElementoFormato &e = v.Modelo().Elementos.at(1);
    EXPECT_EQ(e.columna, 15);
    EXPECT_EQ(e.linea, 5);
    EXPECT_EQ(e.longitud, 14);
    EXPECT_EQ(panel->toolTip(), QStringLiteral("Importe Línea = 5 Columna = 15 Ancho = 14"));
    EXPECT_EQ(lienzo->Seleccionado(), 1);

    // Handle 3 (the right side) widens it by four columns; aligning keeps the same panel.
    v.Procesar(QStringLiteral("7"));
    ASSERT_EQ(lienzo->Panel(1), panel);
    // The handles belong to the selected panel, so it is selected before one is grabbed. The
    // rectangle is read again because aligning may have moved it.
    lienzo->Selecciono(1);
    QRect r = lienzo->EnPantalla(panel->rect());
    // Two pixels beyond the edge falls on the handle; a point inside the panel would move it
    // instead.
    const QPoint derecha(r.right() + 2, r.center().y());
    arrastro(lienzo, derecha, derecha + QPoint(pixeles(4 * 105, lienzo), 0));
    EXPECT_EQ(v.Modelo().Elementos.at(1).columna, 15);
    // The length grows from 14 to 18 while the column stays at 15.
    EXPECT_EQ(v.Modelo().Elementos.at(1).longitud, 18);

    // Handle 7 dragged past the right side: the rectangle is normalised, its left the old
    // right edge.
    v.Procesar(QStringLiteral("7"));
    lienzo->Selecciono(1);
    r = lienzo->EnPantalla(panel->rect());
    const QPoint izquierda(r.left() - 2, r.center().y());
    arrastro(lienzo, izquierda, QPoint(r.left() + pixeles(20 * 105, lienzo) + 2, r.center().y()));
    // The field covered columns 15 to 32, so its old right edge is where column 33 starts. The
    // left side went 20 columns to the right, to column 35, leaving a field of 2 columns from 33.
    EXPECT_EQ(v.Modelo().Elementos.at(1).columna, 15 + 18);
    EXPECT_EQ(v.Modelo().Elementos.at(1).longitud, 2);

    // A shift right with a field at column 132 moves nothing.
    v.Procesar(QStringLiteral("7"));
    v.Procesar(QStringLiteral("NA0"), 10, 132);
    dialogos.olvido();
    v.Procesar(QStringLiteral("DD"));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    // Column 132 is the last one, so the whole shift is called off with a message, including for
    // fields that had room. Once field 2 is removed, the same command moves the first from 33 to
    // 34.
    EXPECT_EQ(v.Modelo().Elementos.at(1).columna, 33);
    v.Modelo().EliminoCampo(2);
    v.Procesar(QStringLiteral("DD"));
    EXPECT_EQ(v.Modelo().Elementos.at(1).columna, 34);

    // Dropped partly off the sheet's left: the coordinates turn red while dragging, and the
    // save refuses the column.
    v.Procesar(QStringLiteral("7"));
    // The spy is created after aligning, so it records the coordinates of this drag alone.
    QSignalSpy coordenadas(lienzo, &LienzoFormato::Coordenadas);
    const QRect fuera = lienzo->EnPantalla(panel->rect());
    arrastro(lienzo, fuera.center(), fuera.center() - QPoint(pixeles(40 * 105, lienzo), 0));
    ASSERT_GE(coordenadas.size(), 2);
    // Argument 1 is the out-of-sheet flag. Either of the last two signals may carry it, so the
    // check holds whether or not the release sends one more.
    EXPECT_TRUE(coordenadas.at(coordenadas.size() - 1).at(1).toBool() ||
                coordenadas.at(coordenadas.size() - 2).at(1).toBool());
    // Forty columns left of 34 is below 1. The drag itself is allowed to leave the field there; it
    // is Aceptar that refuses, returning false.
    EXPECT_LE(v.Modelo().Elementos.at(1).columna, 0);
    dialogos.olvido();
    EXPECT_FALSE(v.Aceptar());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("La columna del Campo Importe no puede ser menor a 1."));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(VentanaFormatoCheque, ModificarAvisaLaSuperposicionUnaVezYAbreElModelo)
{
    // The model is built and saved without the window. Its first field starts at column 10 and is
    // long enough to run over the literal at column 40 on the same line, which causes the warning
    // below.
    DisenoCheque::ModeloCheque m;
    QString error;
    m.CreaCampo(DisenoCheque::ModeloCheque::CampoDelCatalogo(QStringLiteral("Orden;A0050"), 5, 10),
                error);
    DisenoFormato::ElementoFormato literal =
        DisenoCheque::ModeloCheque::CampoDelCatalogo(QStringLiteral("Literal;L  20"), 5, 40);
    literal.texto = literal.descripcion = QStringLiteral("Hola");
    m.CreaCampo(literal, error);
    // Saving comes before the window is created, so the model is already there for its list to
    // show.
    ASSERT_TRUE(
        m.Grabo(QStringLiteral("003"), QStringLiteral("Superpuesto"), QStringLiteral("Cheques")));
    FRMFormatoCheque v;
    v.show();
    dialogos.olvido();
    clic(v, "CMDModificar");
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Superposición de Campos"));
    // The overlap is a warning, not a refusal: after one message the model opens with both fields
    // on the sheet.
    EXPECT_TRUE(v.Editando());
    EXPECT_EQ(v.Lienzo()->Indices().size(), 2);
    // Cancelled, nothing is written and the list comes back; a second cancel closes.
    clic(v, "CMDCancelar");
    EXPECT_FALSE(v.Editando());
    EXPECT_TRUE(v.isVisible());
    // Queued before the click, because deleting asks for confirmation.
    dialogos.respondo(Dialogos::Respuesta::Si);
    clic(v, "CMDEliminar");
    EXPECT_EQ(cuentaTablas(QStringLiteral("SI741003")), 0);
    clic(v, "CMDCancelar");
    EXPECT_FALSE(v.isVisible());
}

TEST_P(VentanaFormatoCheque, LasReglasCuentanLasColumnasYLasLineasDeLaHoja)
{
    FRMFormatoCheque v;
    v.resize(640, 480);
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    // One digit per column, the last of its number, so columns 131 and 132 end the text with "12".
    EXPECT_EQ(v.ReglaHorizontal()->Texto().size(), 132);
    EXPECT_TRUE(v.ReglaHorizontal()->Texto().startsWith(QStringLiteral("12345678901234")));
    EXPECT_EQ(v.ReglaHorizontal()->Texto().right(2), QStringLiteral("12"));
    EXPECT_EQ(v.ReglaVertical()->Lineas(), 24);
    tipeo(v, "TXTFormato", QStringLiteral("7"));
    tipeo(v, "TXTNombreFormato", QStringLiteral("Reglas"));
    clic(v, "CMDNuevo");
    LienzoFormato *lienzo = v.Lienzo();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lienzo->viewport()));
    QScrollBar *barra = lienzo->horizontalScrollBar();
    // The bar has to reach past the position set below, or setValue would clamp it.
    ASSERT_GT(barra->maximum(), 20 * barra->singleStep());
    EXPECT_EQ(barra->singleStep(), Twips::APixeles(105, lienzo->Dpi()));
    // The ruler's text starts at the column the sheet shows first.
    barra->setValue(15 * barra->singleStep() + barra->singleStep() / 2);
    // Fifteen and a half columns are scrolled away, so column 16 is the first in view; the half
    // step keeps rounding from tipping it into a neighbour.
    EXPECT_EQ(v.ReglaHorizontal()->PrimeraVisible(), 16);
}

TMOX_MOTORES_DE_PRUEBA(VentanaFormatoCheque);

} // namespace
