// The compositions window, offscreen on SQLite and on PostgreSQL: the grid of a range, a new
// composition entered with its checks and saved audited, the structure list and its operations,
// a modification that takes every item away refused, and the view kept for the user.

#include "BrowseGrid.h"
#include "Composiciones.h"
#include "DatosGenerales.h"
#include "EmpresaAuditada.h"
#include "FRMComposiciones.h"
#include "FocoDePrueba.h"
#include "GrillaArreglo.h"
#include "MDIMenuPrincipal.h"
#include "PerfilUsuario.h"
#include "RutinasGeneralesOpciones.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Gives each test a company with five articles and one saved composition, 10000, made of 20000 and
// 30000. SetUp copies the globals before changing them and TearDown writes the copies back before
// the base class takes down its part. The tests drive the window through its own fields and
// handlers, then compare three things: the dialogs recorded in dialogos, the rows that columna
// reads from the tables, and what the window shows. Answers to a dialog are given before the step
// that opens it.
class VentanaComposiciones : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        // Returning from the base SetUp does not end this one, so a skipped or failed start has to
        // be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The variable names a file inside m_dir, which belongs to one test and is deleted with
        // it, so options stored there do not reach the next test.
        qputenv("TMOX_REGISTRO", m_dir.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
        m_datos = DatosGenerales;
        m_perfil = PerfilUsuario;
        PerfilUsuario = QStringLiteral("ANA");
        // Codes of one level of five digits.
        DatosGenerales.EstructuraArticulos = QStringLiteral("15");
        DatosGenerales.DecimalComposiciones = 2;
        DatosGenerales.DecimalCantidades = 2;
        // 50000 is an article without a composition, free for a new one; 99999 is left out of the
        // table, so it serves as the article that does not exist.
        for (const char *a : {"10000", "20000", "30000", "40000", "50000"})
            ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('%1','Art %1')")
                        .arg(QLatin1String(a)));
        // The vector has the full kFilas rows; those after the second stay as constructed, which
        // is how an empty row looks.
        std::vector<Composiciones::Item> items(Composiciones::kFilas);
        items[0] = {QStringLiteral("001"), QStringLiteral("20000"), {}, {}, QStringLiteral("2")};
        items[1] = {QStringLiteral("002"), QStringLiteral("30000"), {}, {}, QStringLiteral("1")};
        // The tests count on this composition; a fatal failure in SetUp keeps the test body from
        // running without it.
        ASSERT_TRUE(Composiciones::Grabo(QStringLiteral("10000"), 4, items, {}, true, Gestion(),
                                         QStringLiteral("Composiciones")));
    }
    void TearDown() override
    {
        DatosGenerales = m_datos;
        PerfilUsuario = m_perfil;
        qunsetenv("TMOX_REGISTRO");
        EmpresaAuditada::TearDown();
    }
    QString ultimo() const
    {
        // An empty list gives an empty text, so a missing dialog fails the comparison instead of
        // calling last() on nothing.
        return dialogos.mostrados().isEmpty() ? QString() : dialogos.mostrados().last().texto;
    }
    static QStringList filasDeLaGrilla(const FRMComposiciones &v)
    {
        // Each row is reduced to columns 0 and 3, product and raw material, as in "10000 20000".
        QStringList f;
        for (int i = 0; i < v.Tabla()->CantidadFilas(); ++i)
            f << v.Tabla()->Texto(i, 0) + QLatin1Char(' ') + v.Tabla()->Texto(i, 3);
        return f;
    }

    QTemporaryDir m_dir;
    // The word struct is needed: the global variable of the same name hides the type.
    struct DatosGenerales m_datos;
    QString m_perfil;
};

TEST_P(VentanaComposiciones, UnaComposicionNuevaPasaSusControlesYQuedaEnLaGrillaYLaEstructura)
{
    FRMComposiciones v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    v.CHKEstructura()->setChecked(false);
    // Only the lower end of the range is typed; 10000 shows twice because the grid has one row for
    // each raw material.
    v.TXTDesde()->setText(QStringLiteral("10000"));
    v.Continuar();
    EXPECT_EQ(filasDeLaGrilla(v), (QStringList{"10000 20000", "10000 30000"}));

    v.Procesar(QStringLiteral("N"));
    // While an entry is open the list's tab is shut, and accepting stays off until the header has
    // been passed.
    EXPECT_FALSE(v.TABDatos()->isTabEnabled(0));
    EXPECT_FALSE(v.CMDAceptar()->isEnabled());
    // Each refusal keeps the focus where it is; the texts are the window's own.
    const auto campo = [&v](QLineEdit *(FRMComposiciones::*de)() const) { return (v.*de)(); };
    // Each row holds the accessor of the field, the text typed and the message expected; campo
    // calls the accessor on v.
    const std::vector<
        std::tuple<QLineEdit *(FRMComposiciones::*)() const, const char *, const char *>>
        rechazos{
            {&FRMComposiciones::TXTNumero, "10000", "Ya existe una Composición para el Producto"},
            {&FRMComposiciones::TXTUnidades, "0",
             "Las unidades de la composición no puede ser Cero o menor."},
        };
    v.TXTNumero()->setText(QStringLiteral("50000"));
    // A number still free answers Queda as well, so in the loop it is the message, not the effect,
    // that shows a refusal.
    ASSERT_EQ(v.AlEnter(v.TXTNumero()), EfectoEnter::Queda);
    for (const auto &[de, texto, mensaje] : rechazos) {
        QLineEdit *c = campo(de);
        const QString antes = c->text();
        c->setText(QLatin1String(texto));
        // Forgetting the earlier dialogs makes ultimo() speak of this Enter alone; otherwise an
        // old message could pass for a new one.
        dialogos.olvido();
        EXPECT_EQ(v.AlEnter(c), EfectoEnter::Queda);
        EXPECT_EQ(ultimo(), QString::fromUtf8(mensaje));
        // The bad value must not reach the next case: the text before it comes back, or 5 if the
        // field was empty.
        c->setText(antes.isEmpty() ? QStringLiteral("5") : antes);
    }
    v.TXTNumero()->setText(QStringLiteral("50000"));
    v.TXTUnidades()->setText(QStringLiteral("5"));
    // Enter on valid units closes the header and opens the items, which is also what makes
    // accepting possible.
    v.AlEnter(v.TXTUnidades());
    EXPECT_TRUE(v.CMDAceptar()->isEnabled());
    EXPECT_FALSE(v.PNLCabeza()->isEnabled());
    EXPECT_TRUE(v.PNLDatos()->isEnabled());

    const std::vector<std::pair<const char *, const char *>> materias{
        {"50000", "La Materia Prima no puede ser igual al Producto"},
        {"99999", "Composición o Materia Prima Inexistente"},
    };
    for (const auto &[materia, mensaje] : materias) {
        v.TXTMateriaPrima()->setText(QLatin1String(materia));
        dialogos.olvido();
        EXPECT_EQ(v.AlEnter(v.TXTMateriaPrima()), EfectoEnter::Queda);
        EXPECT_EQ(ultimo(), QString::fromUtf8(mensaje));
    }
    // A composition is a raw material too, described as such.
    for (const char *materia : {"40000", "10000"}) {
        v.TXTMateriaPrima()->setText(QLatin1String(materia));
        v.TXTCantidad()->setText(QStringLiteral("3"));
        // Applied in this order, 40000 takes row 0 and 10000 row 1, which is why the description
        // is read from Items()[1].
        v.Aplicar();
    }
    EXPECT_EQ(v.Items()[1].descripcion, QStringLiteral("Art 10000"));
    v.TXTMateriaPrima()->setText(QStringLiteral("40000"));
    dialogos.olvido();
    // 40000 is already in row 0, so applying it again is refused and the composition keeps its two
    // items.
    v.Aplicar();
    EXPECT_EQ(ultimo(),
              QStringLiteral("Ya existe la Materia Prima ingresada para esta Composicion."));
    v.Aceptar();
    // 10000 was entered second but is saved as 001: the sequence stored does not follow the order
    // of entry.
    EXPECT_EQ(columna(QStringLiteral("SELECT SECUENCIA || ' ' || MATPRIMA FROM COMPOSIC WHERE "
                                     "PRODUCTO = '50000' ORDER BY SECUENCIA")),
              (QStringList{"001 10000", "002 40000"}));
    // The whole list is compared, so this also proves that saving left a single audit row for the
    // product.
    EXPECT_EQ(columna(QStringLiteral("SELECT OPERACION FROM AUDITA WHERE MENU = 'CM' AND CLAVE = "
                                     "'50000'")),
              QStringList{QStringLiteral("N")});
    // A new entry follows at once.
    EXPECT_TRUE(v.TXTNumero()->isEnabled());
    EXPECT_TRUE(v.TXTNumero()->text().isEmpty());

    v.Cancelar();
    EXPECT_TRUE(v.TABDatos()->isTabEnabled(0));
    v.CHKEstructura()->setChecked(true);
    // The structure has one top item for each product, 10000 and then 50000, not one for each raw
    // material.
    ASSERT_EQ(v.ListView1()->topLevelItemCount(), 2);
    const QTreeWidgetItem *nueva = v.ListView1()->topLevelItem(1);
    EXPECT_EQ(nueva->text(0), QStringLiteral("50000"));
    EXPECT_TRUE(nueva->font(0).bold());
    ASSERT_EQ(nueva->childCount(), 2);
    const QTreeWidgetItem *sub = nueva->child(0);
    EXPECT_EQ(sub->text(2), QStringLiteral("10000"));
    EXPECT_TRUE(sub->font(2).bold()) << "a raw material with a composition of its own";
    // 10000 is opened again below 50000, so its own 20000 and 30000 appear as grandchildren.
    ASSERT_EQ(sub->childCount(), 2);
    // At the second level the 2 stands in the second place of the level column and the code is led
    // by two dots; one level up, the code 10000 has none.
    EXPECT_EQ(sub->child(0)->text(1), QStringLiteral(".2........"));
    EXPECT_EQ(sub->child(0)->text(2), QStringLiteral("..20000"));
}

// The browse grid: a first letter finds its row, Ctrl and a heading dropped sort descending, the
// filter bar narrows the rows; the raw material's description, another article's, neither sorts
// nor filters; Insert starts a new composition.
TEST_P(VentanaComposiciones, LaGrillaBuscaPorLetraOrdenaYFiltraSalvoPorLaDescripcionDeMateria)
{
    std::vector<Composiciones::Item> items(Composiciones::kFilas);
    // A second composition adds the only raw material that begins with 5, the one the letter
    // search has to find.
    items[0] = {QStringLiteral("001"), QStringLiteral("50000"), {}, {}, QStringLiteral("1")};
    ASSERT_TRUE(Composiciones::Grabo(QStringLiteral("40000"), 1, items, {}, true, Gestion(),
                                     QStringLiteral("Composiciones")));
    FRMComposiciones v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    v.CHKEstructura()->setChecked(false);
    v.Continuar();
    BrowseGrid &g = *v.Tabla();
    ASSERT_EQ(filasDeLaGrilla(v), (QStringList{"10000 20000", "10000 30000", "40000 50000"}));
    constexpr int kMateria = 3, kDescripcionMateria = 4;
    // The search goes by the column of the current cell: no product begins with 5, so the hit on
    // row 2 comes from the raw material.
    g.setCeldaActual(0, kMateria);
    QTest::keyClick(g.Vista(), Qt::Key_5);
    EXPECT_EQ(g.FilaActual(), 2);

    QTest::keyClick(g.Vista(), Qt::Key_Control, Qt::ControlModifier);
    // The drop is played by hand: the column is added to the grouped ones and the signal sent. The
    // window answers through deshago, which turns true when it wants the drop undone.
    g.AgregoAgrupada(kMateria, false);
    bool deshago = false;
    Q_EMIT g.ColumnaAgrupada(kMateria, deshago);
    EXPECT_FALSE(deshago);
    EXPECT_EQ(filasDeLaGrilla(v), (QStringList{"40000 50000", "10000 30000", "10000 20000"}));
    Q_EMIT g.ColumnaAgrupada(kDescripcionMateria, deshago);
    EXPECT_TRUE(deshago);

    // The two filters contradict each other: were the description used, no row would have both
    // "Art 30000" and 20000. One row left and an emptied description filter show that it was
    // dropped without a dialog.
    g.setFilterText(kDescripcionMateria, QStringLiteral("Art 30000"));
    g.setFilterText(kMateria, QStringLiteral("20000"));
    dialogos.olvido();
    Q_EMIT g.FiltroConfirmado();
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << ultimo().toStdString();
    EXPECT_EQ(filasDeLaGrilla(v), QStringList{QStringLiteral("10000 20000")});
    EXPECT_TRUE(g.FilterText(kDescripcionMateria).isEmpty());

    QTest::keyClick(g.Vista(), Qt::Key_Insert);
    EXPECT_FALSE(v.TABDatos()->isTabEnabled(0));
    EXPECT_TRUE(v.TXTNumero()->isEnabled());
}

// The items grid's own menu by the right button: "Eliminar" and "Modificar" on a filled row,
// "Nuevo" alone on an empty one, acting as Delete, Enter and Insert.
TEST_P(VentanaComposiciones, ElMenuDeLosItemsOfreceLoQuePermiteSuFila)
{
    MDIMenuPrincipal principal;
    FRMComposiciones v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    v.Continuar();
    // The modification takes its product from the current item of the structure, here 10000, so an
    // item must be chosen first.
    v.ListView1()->setCurrentItem(v.ListView1()->topLevelItem(0));
    v.Procesar(QStringLiteral("M"));
    v.AlEnter(v.TXTUnidades());
    QTableView *items = v.TBLElementos()->Vista();
    // Answers the next menu with the code given and notes the captions it showed.
    QStringList vistos;
    const auto elijo = [&](int fila, const char *codigo) {
        // The row is chosen by making it current; the click that follows goes to the middle of the
        // viewport, wherever that falls.
        items->setCurrentIndex(items->model()->index(fila, 1));
        // The menu runs inside the click, which does not return until it closes, so the answer has
        // to be queued beforehand.
        QTimer::singleShot(0, [&vistos, codigo] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            // ASSERT leaves only this lambda; the test itself goes on after it.
            ASSERT_NE(menu, nullptr);
            vistos.clear();
            for (QAction *a : menu->actions())
                if (a->isVisible() && !a->isSeparator())
                    vistos << a->text();
            for (QAction *a : menu->actions())
                if (a->isVisible() && a->data().toString() == QLatin1String(codigo))
                    a->trigger();
            // Closing is needed even when no action carried the code, or the click would go on
            // waiting for the menu.
            menu->close();
        });
        QTest::mouseClick(items->viewport(), Qt::RightButton);
    };
    // The confirmation opens while the menu's action runs, so its answer is given before the menu
    // is.
    dialogos.respondo(Dialogos::Respuesta::Si);
    elijo(1, "E");
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("Eliminar"), QStringLiteral("Modificar")}));
    EXPECT_EQ(ultimo(), QStringLiteral("Está seguro que desea eliminar el item 002?"));
    EXPECT_TRUE(v.Items()[1].vacio());
    elijo(1, "N");
    // The field the entry gives the focus to is the window's, which takes it back from the
    // closed menu.
    const auto enMateria = [&v] { return v.focusWidget() == v.TXTMateriaPrima(); };
    EXPECT_EQ(vistos, QStringList{QStringLiteral("Nuevo")});
    EXPECT_TRUE(enMateria());
    // The focus goes back to the table first; otherwise the next check would hold from the step
    // before, whatever "Modificar" did.
    v.TBLElementos()->Vista()->setFocus();
    elijo(0, "M");
    EXPECT_TRUE(enMateria());
    EXPECT_EQ(v.TXTMateriaPrima()->text(), QStringLiteral("20000"));
}

TEST_P(VentanaComposiciones, UnaModificacionSinItemsSeRechazaYLaVistaQuedaParaElUsuario)
{
    {
        // The inner block destroys this window before the option is read back and a second window
        // is built.
        FRMComposiciones v;
        ASSERT_TRUE(FocoDePrueba::Activa(v));
        EXPECT_TRUE(v.CHKEstructura()->isChecked())
            << "the structure unless the user chose the grid";
        v.Continuar();
        ASSERT_EQ(v.ListView1()->topLevelItemCount(), 1);
        // The current item is the raw material 30000, not the product, to show that a modification
        // started there still applies to 10000.
        v.ListView1()->setCurrentItem(v.ListView1()->topLevelItem(0)->child(1));
        EXPECT_EQ(v.TomoProducto(), QStringLiteral("10000")) << "the block's product";
        v.Procesar(QStringLiteral("M"));
        EXPECT_FALSE(v.TXTNumero()->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), v.TXTUnidades());
        v.AlEnter(v.TXTUnidades());
        // Both items deleted from the grid, each confirmed.
        QTableView *items = v.TBLElementos()->Vista();
        for (int fila = 0; fila < 2; ++fila) {
            items->setCurrentIndex(items->model()->index(fila, 1));
            // Each Delete asks once, so an answer is supplied on every turn.
            dialogos.respondo(Dialogos::Respuesta::Si);
            QTest::keyClick(items, Qt::Key_Delete);
        }
        EXPECT_TRUE(v.Items()[0].vacio());
        dialogos.olvido();
        v.Aceptar();
        EXPECT_EQ(ultimo(), QStringLiteral("La composición no tiene items."));
        // Deleting in the grid changes only the window's rows; with the saving refused, both
        // stored items are still there.
        EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM COMPOSIC WHERE PRODUCTO='10000'")),
                  QStringList{QStringLiteral("2")});
        v.Cancelar();
        v.CHKEstructura()->setChecked(false);
        // The check and the width are changed with no entry open, just before the second Cancelar,
        // so they are what the view should keep.
        v.ListView1()->setColumnWidth(3, 123);
        v.Cancelar();
    }
    EXPECT_FALSE(RutinasGenerales::LeoOpcionUsuario(QStringLiteral("Composiciones\\"),
                                                    QStringLiteral("Ver Estructura")));
    // The second window is never shown or filled, so what it has comes from its construction
    // alone.
    FRMComposiciones otra;
    EXPECT_FALSE(otra.CHKEstructura()->isChecked());
    EXPECT_EQ(otra.ListView1()->columnWidth(3), 123);
}

// The TEST_P bodies run only for the engines this instantiation supplies; without it none of them
// would.
TMOX_MOTORES_DE_PRUEBA(VentanaComposiciones);

} // namespace
