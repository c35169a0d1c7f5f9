// The voucher format designer offscreen: a format made with the mouse and the menu's commands,
// saved, copied and read back, a field pasted from the header into the foot, the element font
// changed, and a copy previewed on the background canvas.

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "EstacionDePrueba.h"
#include "FRMFormato.h"
#include "FRMSalida.h"
#include "LienzoFormato.h"
#include "ProgramaFalso.h"
#include "TextoDePdf.h"
#include "Twips.h"
#include "VentanasDePrueba.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The command of the menu's action with that caption, wherever it lies in the menu.
QString comandoDe(QMenu *menu, const QString &rotulo)
{
    // findChildren descends through the whole object tree, so actions held by submenus are reached
    // too. An entry without data, such as one that merely opens a submenu, is passed over even
    // when its caption matches. The first match wins.
    for (QAction *a : menu->findChildren<QAction *>())
        if (a->text() == rotulo && !a->data().isNull())
            return a->data().toString();
    // An empty string stands for "no such command"; the tests check the result before handing it
    // to Procesar.
    return {};
}

// The helpers are static and take the window, so each test keeps its own FRMFormato on the stack.
// They return void because the ASSERT_ macros need that; a failed one leaves the helper, not the
// test that called it.
class VentanaFormato : public EmpresaDePrueba
{
protected:
    // Finds the button by its object name. It must be enabled, because Qt drops mouse clicks on a
    // disabled widget and the failure would then surface later, far from its cause.
    static void clic(FRMFormato &v, const char *boton)
    {
        auto *b = v.findChild<QPushButton *>(QString::fromLatin1(boton));
        ASSERT_NE(b, nullptr) << boton;
        ASSERT_TRUE(b->isEnabled()) << boton;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // Types the code key by key, so the line edit treats it as user input, validator and editing
    // signals included. Clearing first keeps a code typed earlier from mixing with the new one.
    static void tipeoFormato(FRMFormato &v, const QString &codigo)
    {
        auto *t = v.findChild<QLineEdit *>(QStringLiteral("TXTFormato"));
        t->clear();
        QTest::keyClicks(t, codigo);
    }

    static QPoint centroDeCelda(LienzoFormato *l, int linea, int columna)
    {
        return l
            ->EnPantalla(QRectF((columna - 1) * l->AnchoColumna(), (linea - 1) * l->AltoLinea(),
                                l->AnchoColumna(), l->AltoLinea()))
            .center();
    }

    // Press, move and release all go to the viewport, the widget of a scroll area that receives
    // the mouse.
    static void arrastro(LienzoFormato *l, QPoint desde, QPoint hasta)
    {
        QWidget *vista = l->viewport();
        QTest::mousePress(vista, Qt::LeftButton, {}, desde);
        // The move is built by hand to control its buttons: none changed, the left one held, which
        // is how Qt reports a drag. sendEvent delivers it at once, so the canvas has handled it
        // before the release.
        QMouseEvent movimiento(QEvent::MouseMove, hasta, vista->mapToGlobal(hasta), Qt::NoButton,
                               Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vista, &movimiento);
        QTest::mouseRelease(vista, Qt::LeftButton, {}, hasta);
    }

    // Opens a payment order's format 1 in the designer.
    static void nuevoFormato(FRMFormato &v, const QString &codigo)
    {
        // Type and code together name the format, so both are filled in before the button is
        // pressed.
        v.COMTipoComp()->setValor(QStringLiteral("OP"));
        tipeoFormato(v, codigo);
        clic(v, "CMDNuevo");
        ASSERT_TRUE(v.Editando());
    }
};

// One window goes through the whole life of a format, so the steps depend on each other: element
// indices, the copied field and the saved rows all carry over from one block to the next.
TEST_P(VentanaFormato, UnCampoPuestoConElMouseSeGrabaSeCopiaYSeRelee)
{
    FRMFormato v;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    nuevoFormato(v, QStringLiteral("1"));
    // Tabs 1, 2 and 3 hold the header, the items and the foot, which are sections and canvases 0,
    // 1 and 2; tab 4 holds the background canvas, number 3.
    EXPECT_EQ(v.TABDatos()->currentIndex(), 1);
    EXPECT_TRUE(v.windowTitle().startsWith(QStringLiteral("Formato de Comprobante 1 ")));
    LienzoFormato *cabeza = v.Lienzo(0);
    // The canvas sits on a tab that has just come to the front, so its viewport needs its own wait
    // before mouse positions on it mean anything.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(cabeza->viewport()));

    // The right button at line 3, column 12 asks for the menu there.
    QSignalSpy pedidos(cabeza, &LienzoFormato::MenuPedido);
    // An open menu can hold up the mouse click until it closes, so the timer must be running
    // before the click. It looks for a popup every 10 ms, closes the first one it finds and stops,
    // leaving later popups alone. As a child of the window it goes away with it.
    auto *cierre = new QTimer(&v);
    QObject::connect(cierre, &QTimer::timeout, cierre, [cierre] {
        if (QWidget *menu = QApplication::activePopupWidget()) {
            cierre->stop();
            menu->close();
        }
    });
    cierre->start(10);
    QTest::mouseClick(cabeza->viewport(), Qt::RightButton, {}, centroDeCelda(cabeza, 3, 12));
    ASSERT_EQ(pedidos.size(), 1);
    // Arguments 1 and 2 of the signal are the line and the column, both counted from 1.
    EXPECT_EQ(pedidos.at(0).at(1).toInt(), 3);
    EXPECT_EQ(pedidos.at(0).at(2).toInt(), 12);
    // The menu is built a second time to read its commands without showing it. The window is its
    // parent, but the unique_ptr is declared later and so deletes it first, which also takes it
    // off the window's list of children.
    std::unique_ptr<QMenu> menu(v.ArmoMenu(u'C', &v));
    const QString comando = comandoDe(menu.get(), QStringLiteral("Cotización"));
    ASSERT_TRUE(comando.startsWith(QStringLiteral("NN"))) << comando.toStdString();
    v.Procesar(u'C', comando, 3, 12);
    // Slot 0 of the list is taken before any field is added, so the first field is element 1. The
    // canvases use the same index for their panels.
    ASSERT_EQ(v.Modelo().Elementos.size(), 2);
    // This reference is used just for the next three checks. Adding elements can move the list's
    // storage, so the later checks fetch the element again.
    const DisenoFormato::ElementoFormato &e = v.Modelo().Elementos.at(1);
    EXPECT_EQ(e.codigo, QStringLiteral("N01"));
    EXPECT_EQ(e.longitud, 12);
    EXPECT_EQ(e.decimales, u'4');

    // Dragged to line 5, column 20.
    const QPoint desde = cabeza->EnPantalla(cabeza->Panel(1)->rect()).topLeft() + QPoint(2, 2);
    // Subtracting two cell centres gives the exact shift, two lines down and eight columns right,
    // wherever inside the panel the drag starts. The start lies 2 pixels inside the corner so that
    // it hits the panel.
    arrastro(cabeza, desde, desde + centroDeCelda(cabeza, 5, 20) - centroDeCelda(cabeza, 3, 12));
    EXPECT_EQ(v.Modelo().Elementos.at(1).linea, 5);
    EXPECT_EQ(v.Modelo().Elementos.at(1).columna, 20);
    EXPECT_EQ(cabeza->Seleccionado(), 1);

    // Copied into the foot, it takes the foot's name for its code.
    v.Procesar(u'C', QStringLiteral("C"));
    v.TABDatos()->setCurrentIndex(3);
    // The paste goes to the section of the current tab, so the tab has to change between copying
    // and pasting. Tab 3 is section 2, the foot.
    ASSERT_EQ(v.Seccion(), 2);
    v.Procesar(u'C', QStringLiteral("P"), 2, 40);
    ASSERT_EQ(v.Modelo().Elementos.size(), 3);
    EXPECT_EQ(v.Modelo().Elementos.at(2).seccion, u'P');
    EXPECT_EQ(v.Modelo().Elementos.at(2).codigo, QStringLiteral("N01"));
    EXPECT_EQ(v.Modelo().Elementos.at(2).descripcion, QStringLiteral("Total Facturas Pagadas"));
    // Panel takes the index in the model's whole list, not a count within the canvas: the foot's
    // first panel is number 2.
    EXPECT_NE(v.Lienzo(2)->Panel(2), nullptr);

    // Insert on the canvas makes a literal at line 1, column 1; Delete on it takes it away.
    QTest::keyClick(cabeza, Qt::Key_Insert);
    // The key went straight to the header canvas, so the literal lands there although the foot's
    // tab is in front.
    ASSERT_EQ(v.Modelo().Elementos.size(), 4);
    EXPECT_EQ(v.Modelo().Elementos.at(3).linea, 1);
    EXPECT_EQ(v.Modelo().Elementos.at(3).codigo, QStringLiteral("L"));
    const QPoint nuevo = cabeza->EnPantalla(cabeza->Panel(3)->rect()).center();
    // Delete works on the selected panel, so the new literal is clicked first.
    QTest::mouseClick(cabeza->viewport(), Qt::LeftButton, {}, nuevo);
    ASSERT_EQ(cabeza->Seleccionado(), 3);
    QTest::keyClick(cabeza, Qt::Key_Delete);
    // Deleting marks the element as free and keeps its slot, so the indices of the others don't
    // shift; what disappears is the panel.
    EXPECT_TRUE(v.Modelo().Elementos.at(3).libre());
    EXPECT_EQ(cabeza->Panel(3), nullptr);

    // A line font on header line 5.
    v.TABDatos()->setCurrentIndex(1);
    // The first argument chooses the family of commands: u'L' acts on line fonts and u'C' on
    // fields. The line font also goes to the section in front, hence the change back to tab 1.
    v.Procesar(u'L', QStringLiteral("N"), 5);
    // As with the elements, slot 0 is already in use and the new line font is number 1.
    ASSERT_EQ(v.Modelo().Letras.size(), 2);
    v.Modelo().Letras[1].inicio = DisenoFormato::CodigoLetra::Desde(QStringLiteral("NB"));

    clic(v, "CMDAceptar");
    EXPECT_FALSE(v.Editando());
    EXPECT_EQ(funcionTablas(QStringLiteral("SI6411C005")), QStringLiteral("5000LN 02 NNB"));
    EXPECT_EQ(funcionTablas(QStringLiteral("SI6411C010")), QStringLiteral("5020N01124S"));
    EXPECT_EQ(funcionTablas(QStringLiteral("SI6411P005")), QStringLiteral("2040N01124S"));
    ASSERT_EQ(v.ListView1()->topLevelItemCount(), 1);
    // A snapshot of format 1's keys, compared again once format 2 is saved.
    const QStringList uno = clavesTablas(QStringLiteral("SI6411"));

    // Copied into format 2: format 1 stays.
    tipeoFormato(v, QStringLiteral("2"));
    clic(v, "CMDCopiar");
    ASSERT_TRUE(v.Editando());
    // The header of the copy shows one field: the literal deleted earlier does not come back with
    // it.
    EXPECT_EQ(v.Lienzo(0)->Indices().size(), 1);
    EXPECT_EQ(v.Letras(0)->Indices().size(), 1);
    clic(v, "CMDAceptar");
    EXPECT_EQ(clavesTablas(QStringLiteral("SI6411")), uno);
    EXPECT_EQ(funcionTablas(QStringLiteral("SI6412C010")), QStringLiteral("5020N01124S"));
    EXPECT_EQ(v.ListView1()->topLevelItemCount(), 2);
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(VentanaFormato, UnaLetraMasAnchaConservaLasCeldasYLaVistaSigueALaCopia)
{
    FRMFormato v;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    // A copy of payment orders that prints format 1: two lines after the header, ten items.
    filaTablas(QStringLiteral("SI141OP11"), QStringLiteral("Original").leftJustified(15) +
                                                QStringLiteral("S0210031") + QStringLiteral("1"));
    nuevoFormato(v, QStringLiteral("1"));
    // The copy's row was added when the window was already open, so the combo is filled no sooner
    // than when the voucher type is chosen. The text joins the key and the name, still padded to
    // 15 characters.
    ASSERT_EQ(v.COMCopiasComprobante()->count(), 1);
    EXPECT_EQ(v.COMCopiasComprobante()->itemText(0), QStringLiteral("OP11;Original       "));
    v.Procesar(u'C', QStringLiteral("N"), 8, 1);
    v.TABDatos()->setCurrentIndex(2);
    v.Procesar(u'C', QStringLiteral("N"), 1, 1);
    v.TABDatos()->setCurrentIndex(3);
    v.Procesar(u'C', QStringLiteral("N"), 1, 5);

    LienzoFormato *cabeza = v.Lienzo(0);
    const int antes = cabeza->AnchoColumna();
    QFont ancha(QStringLiteral("DejaVu Sans Mono"));
    ancha.setPointSize(24);
    // The answer to the font dialog is queued first, since the command asks for the font while it
    // runs.
    dialogos.respondoFuente(ancha);
    v.Procesar(u'C', QStringLiteral("15"));
    EXPECT_GT(cabeza->AnchoColumna(), antes);
    EXPECT_EQ(v.Modelo().Fuente.puntos, 24);
    EXPECT_EQ(v.Modelo().Elementos.at(1).linea, 8);
    EXPECT_EQ(cabeza->Panel(1)->rect().top(), 7 * cabeza->AltoLinea());
    EXPECT_EQ(v.Lienzo(2)->Panel(3)->rect().left(), 4 * v.Lienzo(2)->AnchoColumna());

    // The preview: the item on row 11, the foot on row 21 (counted from 1).
    v.TABDatos()->setCurrentIndex(4);
    clic(v, "CMDCargarComprobante");
    LienzoFormato *fondo = v.Lienzo(3);
    // The background canvas gathers the fields of all three sections under their model indices.
    // The header's 8 lines plus 2 blank ones put the item 10 lines down; ten item lines more put
    // the foot 20 lines down.
    ASSERT_EQ(fondo->Indices().size(), 3);
    EXPECT_EQ(fondo->Panel(2)->rect().top(), 10 * fondo->AltoLinea());
    EXPECT_EQ(fondo->Panel(3)->rect().top(), 20 * fondo->AltoLinea());
    EXPECT_EQ(fondo->Panel(1)->rect().top(), 7 * fondo->AltoLinea());

    // An unloadable picture says so and paints nothing.
    v.findChild<QLineEdit *>(QStringLiteral("TXTImagen"))->setText(QStringLiteral("no-hay.bmp"));
    // Forgetting the earlier messages lets the count of one below refer to this click alone.
    dialogos.olvido();
    clic(v, "CMDCargarImagen");
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Cargar Imagen de Fondo"));
    EXPECT_TRUE(dialogos.mostrados().first().texto.startsWith(QStringLiteral("Error Nº: ")));

    // "Cancelar" while editing writes nothing; again, the window closes.
    clic(v, "CMDCancelar");
    // The prefix covers the saved formats. The copy's row, added by the test under SI141, doesn't
    // match it and isn't counted.
    EXPECT_EQ(cuentaTablas(QStringLiteral("SI641")), 0);
    clic(v, "CMDCancelar");
    EXPECT_FALSE(v.isVisible());
}

TEST_P(VentanaFormato, LasReglasSiguenAlLienzoYAlAltoDeLosRenglones)
{
    FRMFormato v;
    // A small window leaves the canvas larger than its viewport, which the scroll checks further
    // down need.
    v.resize(640, 480);
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(s);
        ASSERT_NE(v.ReglaHorizontal(s), nullptr);
        // Each ten takes ten characters: two-digit numbers are followed by four blanks and
        // three-digit ones by three, so the fives stay in step.
        EXPECT_TRUE(
            v.ReglaHorizontal(s)->Texto().startsWith(QStringLiteral("    5   10    5   20")));
        EXPECT_TRUE(v.ReglaHorizontal(s)->Texto().endsWith(QStringLiteral("5   120   5   130")));
        EXPECT_EQ(v.ReglaVertical(s)->Lineas(), 72);
        EXPECT_TRUE(v.ReglaVertical(s)->font().bold());
        EXPECT_DOUBLE_EQ(v.ReglaVertical(s)->font().pointSizeF(), 10.52);
    }
    EXPECT_EQ(v.findChild<QLabel *>(QStringLiteral("LBLReglaLetra1"))->text(),
              QStringLiteral("Letra"));
    // The colour legend: each kind's colour beside its name, as the canvases paint them.
    const std::pair<const char *, PanelFormato::Clase> leyenda[] = {
        {"Literal Antepuesto", PanelFormato::Clase::Prefijo},
        {"Numérico", PanelFormato::Clase::Numerico},
        {"Alfanumérico", PanelFormato::Clase::Alfanumerico},
        {"Literal", PanelFormato::Clase::Literal}};
    // The number at the end of the label and panel names is the position in the table, so its
    // order matters.
    for (int i = 0; i < 4; ++i) {
        const auto *rotulo = v.findChild<QLabel *>(QStringLiteral("LBLColores%1").arg(i));
        const auto *panel = v.findChild<QLabel *>(QStringLiteral("PNLColores%1").arg(i));
        ASSERT_NE(rotulo, nullptr);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(rotulo->text(), QString::fromUtf8(leyenda[i].first));
        EXPECT_EQ(panel->palette().color(QPalette::Window),
                  PanelFormato::ColorDe(leyenda[i].second));
    }

    // Scrolled ten columns and five lines, the rulers start where the canvas does.
    v.TABDatos()->setCurrentIndex(1);
    LienzoFormato *cabeza = v.Lienzo(0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(cabeza->viewport()));
    QScrollBar *horizontal = cabeza->horizontalScrollBar();
    QScrollBar *vertical = cabeza->verticalScrollBar();
    // A step of the bars is one column or line, a large step ten.
    EXPECT_EQ(horizontal->singleStep(), Twips::APixeles(cabeza->AnchoColumna(), cabeza->Dpi()));
    EXPECT_EQ(horizontal->pageStep(), 10 * horizontal->singleStep());
    EXPECT_EQ(vertical->singleStep(), Twips::APixeles(cabeza->AltoLinea(), cabeza->Dpi()));
    // setValue clamps to the maximum, so the bars must reach beyond the positions set below or the
    // expected columns and lines would be wrong.
    ASSERT_GT(horizontal->maximum(), 11 * horizontal->singleStep());
    ASSERT_GT(vertical->maximum(), 6 * vertical->singleStep());
    EXPECT_EQ(v.ReglaHorizontal(0)->PrimeraVisible(), 1);
    horizontal->setValue(10 * horizontal->singleStep() + horizontal->singleStep() / 2);
    vertical->setValue(5 * vertical->singleStep() + vertical->singleStep() / 2);
    EXPECT_EQ(v.ReglaHorizontal(0)->PrimeraVisible(), 11);
    EXPECT_EQ(v.ReglaVertical(0)->PrimeraVisible(), 6);

    // Rows of 1/8 inch number their lines smaller.
    v.Procesar(u'C', QStringLiteral("R8"));
    // There are 1440 twips to an inch, so an eighth is 180.
    EXPECT_EQ(cabeza->AltoLinea(), 180);
    EXPECT_DOUBLE_EQ(v.ReglaVertical(0)->font().pointSizeF(), 7);
}

// Cases written with TEST_P run once their suite is instantiated with parameters, so each fixture
// here needs such a line.
TMOX_MOTORES_DE_PRUEBA(VentanaFormato);

} // namespace

namespace {

// Adds nothing to its base, but TEST_P groups cases by fixture class, so the print tests need a
// name of their own. VentanaFormato's helpers aren't available here, hence the direct findChild
// calls.
class PruebaDeFormato : public EstacionDePrueba
{
};

// The test print of a copy with two lines between header and items, three item lines and two
// after the foot, read back from the PDF it printed; answered "No", it prints again.
TEST_P(PruebaDeFormato, LaPruebaImprimeLaCopiaConSusBlancosYElNombreDeLaEmpresa)
{
    DatosGenerales.NombreEmpresa = QStringLiteral("Ferretería del Sur");
    definoPdf(QStringLiteral("Pruebas PDF"));
    // The printed document opens for the user: a stand-in of the desktop's opener notes which.
    ProgramaFalso abridor(QStringLiteral("xdg-open"));
    // After the 15-character name, "S0203021" holds 02 lines after the header, 03 item lines and
    // 02 after the foot.
    filaTablas(QStringLiteral("SI141OP11"), QStringLiteral("Original").leftJustified(15) +
                                                QStringLiteral("S0203021") + QStringLiteral("1"));
    FRMFormato v;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    v.COMTipoComp()->setValor(QStringLiteral("OP"));
    v.findChild<QLineEdit *>(QStringLiteral("TXTFormato"))->setText(QStringLiteral("1"));
    v.findChild<QPushButton *>(QStringLiteral("CMDNuevo"))->click();
    ASSERT_TRUE(v.Editando());
    // Adds a literal at column 1 of a section, bringing its tab (section plus one) to the front
    // first. The new element is the last in the list and is edited in the model directly; its
    // length follows the text so that all of it fits.
    const auto literal = [&v](int seccion, int linea, const QString &texto) {
        v.TABDatos()->setCurrentIndex(seccion + 1);
        v.Procesar(u'C', QStringLiteral("N"), linea, 1);
        DisenoFormato::ElementoFormato &e = v.Modelo().Elementos.last();
        e.texto = e.descripcion = texto;
        e.longitud = static_cast<int>(texto.size());
    };
    literal(0, 1, QStringLiteral("ORDEN DE PAGO"));
    literal(0, 2, QStringLiteral("Proveedor"));
    literal(1, 1, QStringLiteral("Factura"));
    literal(2, 1, QStringLiteral("Total"));
    v.TABDatos()->setCurrentIndex(4);
    ASSERT_TRUE(v.findChild<QPushButton *>(QStringLiteral("CMDImprimirComprobante"))->isEnabled());

    // The output dialog appears in the middle of ImprimirComprobante, so what to do with it is set
    // up beforehand. It picks the printer by its data, because findData gives -1 for an unknown
    // value and no printer would be selected.
    alMostrarse<FRMSalida>([](FRMSalida *salida) {
        auto *combo = salida->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
        combo->setCurrentIndex(combo->findData(QStringLiteral("I02")));
        salida->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
    dialogos.respondo(Dialogos::Respuesta::No); // one voucher
    dialogos.respondo(Dialogos::Respuesta::No); // it did not print right: again
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.ImprimirComprobante();
    QStringList preguntas;
    for (const Dialogos::Mensaje &m : dialogos.mostrados())
        preguntas << m.texto;
    // The question comes once per printing: after the "No" and again after the "Si" that ends it.
    EXPECT_EQ(preguntas.count(QStringLiteral("Impresión Correcta ?")), 2);
    // The opener is a separate program, so its arguments arrive some time after the call returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !abridor.argumentos().isEmpty(); }, 30000));
    // Text taken from a PDF may hold an accent as a separate character; form C joins it to its
    // letter so that "Ferretería" compares equal. Form feeds mark page ends and would stick to a
    // line.
    const QStringList lineas = TextoDePdf(abridor.argumentos().first())
                                   .normalized(QString::NormalizationForm_C)
                                   .remove(QLatin1Char('\f'))
                                   .split(QLatin1Char('\n'));
    // Two header lines, the two blank ones, "Factura" with two empty lines to fill the three item
    // lines, then the foot and the company name right after it.
    EXPECT_EQ(lineas.mid(0, 9),
              (QStringList{QStringLiteral("ORDEN DE PAGO"), QStringLiteral("Proveedor"), QString(),
                           QString(), QStringLiteral("Factura"), QString(), QString(),
                           QStringLiteral("Total"), QStringLiteral("Ferretería del Sur")}));
    EXPECT_TRUE(finales.isEmpty());
}

// An invoice's test print with a blank country: the barcode sample is announced and printed
// with the font its line names; two vouchers when asked for.
TEST_P(PruebaDeFormato, LaFacturaImprimeLaMuestraDelCodigoDeBarras)
{
    DatosGenerales.NombreEmpresa = QStringLiteral("Ferretería del Sur");
    DatosGenerales.PAIS.clear();
    definoPdf(QStringLiteral("Pruebas PDF"));
    ProgramaFalso abridor(QStringLiteral("xdg-open"));
    filaTablas(QStringLiteral("SI141FC11"), QStringLiteral("Original").leftJustified(15) +
                                                QStringLiteral("S0001011") + QStringLiteral("1"));
    FRMFormato v;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    v.COMTipoComp()->setValor(QStringLiteral("FC"));
    v.findChild<QLineEdit *>(QStringLiteral("TXTFormato"))->setText(QStringLiteral("1"));
    v.findChild<QPushButton *>(QStringLiteral("CMDNuevo"))->click();
    ASSERT_TRUE(v.Editando());
    // The command is looked up by its caption in the menu built for invoices, so the test doesn't
    // fix its text.
    std::unique_ptr<QMenu> menu(v.ArmoMenu(u'C', &v));
    const QString barras = comandoDe(menu.get(), QStringLiteral("Código de Barras AFIP"));
    ASSERT_FALSE(barras.isEmpty());
    v.Procesar(u'C', barras, 2, 1);
    v.Procesar(u'L', QStringLiteral("N"), 2);
    v.Modelo().Letras[1].inicio = DisenoFormato::CodigoLetra::Desde(QStringLiteral("128AB"));
    v.TABDatos()->setCurrentIndex(4);

    alMostrarse<FRMSalida>([](FRMSalida *salida) {
        auto *combo = salida->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
        combo->setCurrentIndex(combo->findData(QStringLiteral("I02")));
        salida->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
    dialogos.respondo(Dialogos::Respuesta::Si);      // two vouchers
    dialogos.respondo(Dialogos::Respuesta::Aceptar); // the barcode sample
    dialogos.respondo(Dialogos::Respuesta::Si);      // it printed right
    v.ImprimirComprobante();
    // Message 0 is the question about two vouchers and message 1 the barcode notice, so at least
    // two must exist before reading the second.
    ASSERT_GE(dialogos.mostrados().size(), 2);
    EXPECT_TRUE(dialogos.mostrados().at(1).texto.startsWith(
        QStringLiteral("Para simular la impresión del Código de Barras de la AFIP")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !abridor.argumentos().isEmpty(); }, 30000));
    const QString texto = TextoDePdf(abridor.argumentos().first());
    // Two vouchers were asked for, so the sample and the company name each appear twice in the one
    // document.
    EXPECT_EQ(texto.count(QStringLiteral("{1111111111101222233333333333333201112315~")), 2)
        << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("Ferretería del Sur")), 2);
    EXPECT_TRUE(finales.isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(PruebaDeFormato);

} // namespace
