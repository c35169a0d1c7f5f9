// The routines of grids over a table of texts: the buffer the grid reads and writes, the check
// of a typed cell, the keys of item-entry grids, the highlight of a column, the grid menu's
// exports of the lines and the user's layout of the grid.

#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DialogosDePrueba.h"
#include "ExportacionGrilla.h"
#include "FRMConfigurar.h"
#include "GrillaArreglo.h"
#include "ImpresionesEnPdf.h"
#include "ListaOpciones.h"
#include "MarcasDePrueba.h"
#include "MenuDePrueba.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "PuestoDePrueba.h"
#include "Registro.h"
#include "RutinasGrilla.h"
#include "RutinasGrillaArreglo.h"
#include "TextoDePdf.h"
#include "Twips.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <tuple>

#include <gtest/gtest.h>

namespace {

// A table of `filas` rows whose cell (f, c) holds "fc".
ArregloLineas tabla(int filas, int columnas)
{
    ArregloLineas t(filas, columnas);
    for (int f = 0; f < filas; ++f)
        for (int c = 0; c < columnas; ++c)
            t(f, c) = QString::number(f) + QString::number(c);
    return t;
}

QString bookmarks(const RutinasGrilla::BufferFilas &b)
{
    QStringList t;
    for (const RutinasGrilla::BufferFilas::Fila &f : b.Filas)
        t << QLatin1Char('[') + f.Bookmark + QLatin1Char(']');
    return t.join(QLatin1Char(' '));
}

TEST(BufferDeGrilla, ReadsForwardsAndBackwardsFromAStartOrFromNone)
{
    const ArregloLineas t = tabla(5, 2);
    const struct
    {
        std::optional<QString> inicio;
        bool atras;
        int pedidas;
        const char *bookmarks;
    } casos[] = {
        {std::nullopt, false, 3, "[ 0] [ 1] [ 2]"},
        {std::nullopt, true, 3, "[ 4] [ 3] [ 2]"},
        {QStringLiteral(" 3"), false, 10, "[ 4]"},
        {QStringLiteral(" 2"), true, 10, "[ 1] [ 0]"},
        {QStringLiteral(" 4"), false, 3, ""},
        {QStringLiteral("-1"), false, 2, "[ 0] [ 1]"},
        // A start that is no row of the table supplies nothing.
        {QStringLiteral("x"), false, 3, ""},
        {QStringLiteral("x"), true, 3, ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.inicio.value_or(QStringLiteral("Null")).toStdString());
        RutinasGrilla::BufferFilas b{c.pedidas, 2, {}, -1};
        RutinasGrilla::LlenoBufferGrilla(t, b, c.inicio, c.atras);
        EXPECT_EQ(bookmarks(b).toStdString(), c.bookmarks);
        EXPECT_EQ(b.FilasEntregadas, int(b.Filas.size()));
    }
    RutinasGrilla::BufferFilas b{1, 3, {}, 0};
    RutinasGrilla::LlenoBufferGrilla(t, b, QStringLiteral(" 4"), true);
    ASSERT_EQ(b.FilasEntregadas, 1);
    // Columns beyond the table's are empty, never read outside it.
    EXPECT_EQ(b.Filas[0].Valores, (QStringList{QStringLiteral("30"), QStringLiteral("31"), {}}));
}

TEST(BufferDeGrilla, BookmarksAndWritesReachTheLastRowAndColumn)
{
    EXPECT_EQ(RutinasGrilla::FilaDeBookmark(5, std::nullopt, true), 5);
    EXPECT_EQ(RutinasGrilla::FilaDeBookmark(5, std::nullopt, false), -1);
    EXPECT_EQ(RutinasGrilla::FilaDeBookmark(5, QStringLiteral(" 4"), false), 4);
    EXPECT_EQ(RutinasGrilla::FilaDeBookmark(5, QStringLiteral(" 5"), false), -9999);
    EXPECT_EQ(RutinasGrilla::FilaDeBookmark(5, QStringLiteral("-1"), false), -9999);
    EXPECT_EQ(RutinasGrilla::FilaDeBookmark(5, QStringLiteral("abc"), false), -9999);
    EXPECT_EQ(RutinasGrilla::BookmarkDeFila(3), QStringLiteral(" 3"));

    ArregloLineas t = tabla(3, 2);
    EXPECT_TRUE(RutinasGrilla::GraboBufferGrilla(t, RutinasGrilla::BookmarkDeFila(2), 1,
                                                 QStringLiteral("ultima")));
    EXPECT_EQ(t(2, 1), QStringLiteral("ultima"));
    EXPECT_TRUE(
        RutinasGrilla::GraboBufferGrilla(t, QStringLiteral(" 0"), 0, QStringLiteral("primera")));
    EXPECT_EQ(t(0, 0), QStringLiteral("primera"));
    const ArregloLineas antes = t;
    for (const auto &[bookmark, columna] :
         std::initializer_list<std::pair<std::optional<QString>, int>>{{QStringLiteral(" 3"), 0},
                                                                       {QStringLiteral(" 1"), 2},
                                                                       {QStringLiteral(" 1"), -1},
                                                                       {std::nullopt, 0}}) {
        EXPECT_FALSE(RutinasGrilla::GraboBufferGrilla(t, bookmark, columna, QStringLiteral("no")));
    }
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ(t(f, c), antes(f, c));
}

TEST(BufferDeGrilla, TheGridEditsItsLastCellThroughTheSameRule)
{
    ArregloLineas t = tabla(2, 2);
    GrillaArreglo g;
    g.AgregoColumna({.DataField = QStringLiteral("A")});
    g.AgregoColumna({.DataField = QStringLiteral("B"), .Locked = true});
    g.Enlazo(&t);
    QAbstractItemModel *m = g.Vista()->model();
    EXPECT_TRUE(m->setData(m->index(1, 0), QStringLiteral("nuevo")));
    EXPECT_EQ(t(1, 0), QStringLiteral("nuevo"));
    EXPECT_FALSE(m->flags(m->index(1, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->flags(m->index(1, 0)) & Qt::ItemIsEditable);
}

// Notes that a letter reached the object (after every filter installed before it).
class EspiaDeTeclas final : public QObject
{
public:
    EspiaDeTeclas(QObject *objeto, bool &visto) : QObject(objeto), m_visto(visto)
    {
        objeto->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Q)
            m_visto = true;
        return false;
    }

private:
    bool &m_visto;
};

class TeclasDeGrilla : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *campo : {"CODIGO", "DESCRIP", "CANTIDAD", "OCULTA"})
            g->AgregoColumna({.DataField = QLatin1String(campo)});
        const QStringList codigos{"A1", "b2", "C3", "B4", " b5", ""};
        t.Redimensiono(int(codigos.size()), 4);
        for (int f = 0; f < codigos.size(); ++f) {
            t(f, 0) = codigos[f];
            t(f, 1) = codigos[f].trimmed().isEmpty() ? QString() : QStringLiteral("x");
        }
        g->Enlazo(&t);
        ventana.resize(400, 300);
        ventana.show();
    }

    // The cell editors the grid shows.
    QList<QLineEdit *> abiertos() const
    {
        QList<QLineEdit *> e;
        for (QLineEdit *x : g->Vista()->viewport()->findChildren<QLineEdit *>())
            if (x->isVisible())
                e << x;
        return e;
    }

    PuestoDePrueba puesto;
    ArregloLineas t; // outlives the grid that shows it
    QWidget ventana;
    QVBoxLayout *columna = new QVBoxLayout(&ventana);
    GrillaArreglo *g = [this] {
        auto *grilla = new GrillaArreglo(&ventana);
        columna->addWidget(grilla);
        return grilla;
    }();
    QLineEdit *siguiente = [this] {
        auto *e = new QLineEdit(&ventana);
        columna->addWidget(e);
        return e;
    }();
};

TEST_F(TeclasDeGrilla, TheInitialMovesForwardWithoutWrapping)
{
    g->setCeldaActual(0, 0);
    RutinasGrilla::BuscoPorInicial(QLatin1Char('b'), *g);
    EXPECT_EQ(g->FilaActual(), 1);
    RutinasGrilla::BuscoPorInicial(QLatin1Char('B'), *g);
    EXPECT_EQ(g->FilaActual(), 3);
    // The text is trimmed first.
    RutinasGrilla::BuscoPorInicial(QLatin1Char('b'), *g);
    EXPECT_EQ(g->FilaActual(), 4);
    // No later match: nothing moves, no wrap to the top.
    RutinasGrilla::BuscoPorInicial(QLatin1Char('a'), *g);
    EXPECT_EQ(g->FilaActual(), 4);
    g->setCeldaActual(0, 0);
    RutinasGrilla::BuscoPorInicial(QLatin1Char('?'), *g);
    EXPECT_EQ(g->FilaActual(), 0);
    // An empty current row searches nothing.
    g->setCeldaActual(5, 0);
    t(5, 1) = QStringLiteral("Z");
    RutinasGrilla::BuscoPorInicial(QLatin1Char('Z'), *g);
    EXPECT_EQ(g->FilaActual(), 5);
}

TEST_F(TeclasDeGrilla, NumericCellsKeepDigitsSignsAndTheRegionalMark)
{
    for (const auto &[decimal, esperada] : {std::pair{',', int(',')}, std::pair{'.', int('.')}}) {
        RutinasGenerales::MarcasRegionales().decimal = QLatin1Char(decimal);
        EXPECT_EQ(RutinasGrilla::FiltroTeclaNumerica(','), esperada);
        EXPECT_EQ(RutinasGrilla::FiltroTeclaNumerica('.'), esperada);
    }
    for (const int pasa : {8, int('-'), int('/'), int('0'), int('9')})
        EXPECT_EQ(RutinasGrilla::FiltroTeclaNumerica(pasa), pasa);
    for (const int cae : {int('a'), int(' '), int('+'), int(':'), 13})
        EXPECT_EQ(RutinasGrilla::FiltroTeclaNumerica(cae), 0);
}

TEST_F(TeclasDeGrilla, TheNumericFilterTypesOnlyWhatANumberTakesIntoEditedCells)
{
    RutinasGenerales::MarcasRegionales().decimal = QLatin1Char(',');
    ColumnaGrilla fija = g->Columna(1);
    fija.Locked = true;
    g->setColumna(1, fija);
    RutinasGrilla::FiltroNumericoEnCeldas(*g);
    const auto editor = [this]() -> QLineEdit * {
        for (QLineEdit *e : g->Vista()->viewport()->findChildren<QLineEdit *>())
            if (e->isVisible())
                return e;
        return nullptr;
    };
    // The key that starts the edit goes through the filter as well as those typed in the cell;
    // "." types the regional mark.
    g->setCeldaActual(0, 2);
    QTest::keyClick(g->Vista(), Qt::Key_Period, Qt::NoModifier);
    QLineEdit *celda = editor();
    ASSERT_NE(celda, nullptr);
    QTest::keyClicks(celda, QStringLiteral("1a2.5x-"));
    EXPECT_EQ(celda->text(), QStringLiteral(",12,5-"));
    QTest::keyClick(celda, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(t(0, 2), QStringLiteral(",12,5-"));
    // A letter on the very first key opens no editor.
    g->setCeldaActual(1, 2);
    QTest::keyClick(g->Vista(), Qt::Key_Q);
    EXPECT_EQ(editor(), nullptr);
    // A cell that is not edited keeps its keys (the first-letter search reads them).
    bool vista = false;
    auto *espia = new EspiaDeTeclas(g->Vista(), vista);
    g->setCeldaActual(2, 1);
    QTest::keyClick(g->Vista(), Qt::Key_Q);
    EXPECT_TRUE(vista);
    delete espia;
}

// A cell of a column of numbers takes a number written with the marks in force, as it was
// typed, or nothing: a text set into it (as a paste does) that is no number is refused with a
// message naming the marks and the cell keeps its value, and keys that can make no number are
// refused as they are typed. Under "," decimals "9.25" is never 925.
TEST_F(TeclasDeGrilla, ACellOfNumbersTakesANumberAsTypedOrRefusesIt)
{
    DialogosDePrueba dialogos;
    ventana.setWindowTitle(QStringLiteral("Precios"));
    ColumnaGrilla cantidad = g->Columna(2);
    cantidad.NumberFormat = QStringLiteral("#########,##0.00");
    g->setColumna(2, cantidad);
    QAbstractItemModel *m = g->Vista()->model();
    const struct
    {
        char decimal;
        const char *texto;
        bool tomado;
    } casos[] = {
        {',', "9,25", true},  {',', "9.25", false},   {',', "1.234,5", true},
        {',', "-3,5", true},  {',', "9,2,5", false},  {',', "9,255", false},
        {',', "12a", false},  {',', "1.23,5", false}, {',', "", true},
        {'.', "9.25", true},  {'.', "9,25", false},   {'.', "1,234.5", true},
        {'.', "12,5", false}, {'.', "1.2.3", false},  {'.', " 7.5 ", true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.decimal << " " << c.texto);
        MarcasDePrueba marcas{QLatin1Char(c.decimal)};
        dialogos.olvido();
        t(0, 2) = QStringLiteral("ANTES");
        const QString texto = QString::fromLatin1(c.texto);
        EXPECT_EQ(m->setData(m->index(0, 2), texto), c.tomado);
        EXPECT_EQ(t(0, 2), c.tomado ? texto : QStringLiteral("ANTES"));
        if (c.tomado) {
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
            continue;
        }
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        const QString miles = c.decimal == ',' ? QStringLiteral(".") : QStringLiteral(",");
        EXPECT_EQ(dialogos.mostrados().front().texto,
                  QStringLiteral("El valor '") + texto +
                      QStringLiteral("' no es un número válido: los decimales van después de '") +
                      QLatin1Char(c.decimal) + QStringLiteral("' y los miles se separan con '") +
                      miles + QStringLiteral("'."));
        EXPECT_EQ(dialogos.mostrados().front().titulo, QStringLiteral("Precios"));
    }
    // A column of texts takes any text.
    EXPECT_TRUE(m->setData(m->index(0, 1), QStringLiteral("9.25")));

    // Typed in the cell's editor: a key that makes no number types nothing, and a number left
    // half-way is not taken by Enter.
    MarcasDePrueba marcas{QLatin1Char(',')};
    t(1, 2) = QStringLiteral("1,00");
    g->setCeldaActual(1, 2);
    g->Vista()->edit(m->index(1, 2));
    QLineEdit *celda = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (QLineEdit *e : g->Vista()->viewport()->findChildren<QLineEdit *>())
            if (e->isVisible())
                celda = e;
        return celda != nullptr;
    }));
    celda->clear();
    QTest::keyClicks(celda, QStringLiteral("9,2,5x7"));
    EXPECT_EQ(celda->text(), QStringLiteral("9,25"));
    dialogos.olvido();
    celda->setText(QStringLiteral("9.25"));
    QTest::keyClick(celda, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(t(1, 2), QStringLiteral("1,00"));
    EXPECT_TRUE(celda->isVisible()) << "still in editing";
    EXPECT_EQ(dialogos.mostrados().size(), 1) << "told once, not again as the editor loses focus";
    celda->setText(QStringLiteral("9,25"));
    QTest::keyClick(celda, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return t(1, 2) == QLatin1String("9,25"); }));
}

TEST_F(TeclasDeGrilla, EnterWalksTheEditableColumnsThenTheRowsThenLeaves)
{
    ColumnaGrilla oculta = g->Columna(3);
    oculta.Visible = false;
    g->setColumna(3, oculta);
    ColumnaGrilla fija = g->Columna(1);
    fija.Locked = true;
    g->setColumna(1, fija);

    // The size grid: onwards while a visible column follows.
    bool cancelo = true;
    int tecla = 13;
    g->setCeldaActual(0, 1);
    RutinasGrilla::AvanzoGrillaTalles(*g, cancelo, tecla);
    EXPECT_FALSE(cancelo);
    EXPECT_EQ(tecla, 13);
    g->setCeldaActual(0, 2);
    RutinasGrilla::AvanzoGrillaTalles(*g, cancelo, tecla);
    EXPECT_TRUE(cancelo);
    EXPECT_EQ(tecla, 0);

    // The editable grid: CODIGO and CANTIDAD are editable, DESCRIP locked, OCULTA hidden.
    g->setCeldaActual(0, 0);
    tecla = 13;
    RutinasGrilla::AvanzoColumnaGrilla(&ventana, *g, tecla);
    EXPECT_EQ(tecla, 0);
    EXPECT_EQ(g->ColumnaActual(), 2);
    tecla = 13;
    RutinasGrilla::AvanzoColumnaGrilla(&ventana, *g, tecla);
    EXPECT_EQ(g->FilaActual(), 1);
    EXPECT_EQ(g->ColumnaActual(), 0);
    // Any other key is left alone.
    tecla = 65;
    RutinasGrilla::AvanzoColumnaGrilla(&ventana, *g, tecla);
    EXPECT_EQ(tecla, 65);
    // From the last editable column of the last row, to the window's next control.
    g->Vista()->setFocus();
    g->setCeldaActual(t.Filas() - 1, 2);
    tecla = 13;
    RutinasGrilla::AvanzoColumnaGrilla(&ventana, *g, tecla);
    EXPECT_EQ(g->FilaActual(), t.Filas() - 1);
    EXPECT_EQ(ventana.focusWidget(), siguiente);
}

// The check may mend what it accepts: the array takes the text as the check leaves it, and a
// text refused leaves the cell as it was whatever the check made of it.
TEST_F(TeclasDeGrilla, ACellTakesTheTextAsItsCheckLeavesIt)
{
    g->setControlCelda([](int, int, QString &texto) {
        texto = texto.trimmed().toUpper();
        return !texto.isEmpty();
    });
    QAbstractItemModel *m = g->Vista()->model();
    for (const auto &[tecleado, acepta, guardado] :
         {std::tuple{"  abc ", true, "ABC"}, std::tuple{"Xy", true, "XY"},
          std::tuple{"   ", false, "XY"}}) {
        SCOPED_TRACE(tecleado);
        EXPECT_EQ(m->setData(m->index(0, 1), QString::fromLatin1(tecleado)), acepta);
        EXPECT_EQ(t(0, 1), QString::fromLatin1(guardado));
        EXPECT_EQ(m->index(0, 1).data().toString(), QString::fromLatin1(guardado));
    }
}

// A text the grid's check refuses is not stored: typed in a cell, the cell stays in editing with
// it until it is mended. Though the window shows its lines again at every change, a cell
// confirmed leaves no editor behind, and a Tab goes on to edit the next one.
TEST_F(TeclasDeGrilla, ARefusedCellStaysInEditingAndAConfirmedOneLeavesNoEditor)
{
    QStringList vistos;
    g->setControlCelda([&vistos](int fila, int columna, const QString &texto) {
        vistos << QStringLiteral("%1 %2 %3").arg(fila).arg(columna).arg(texto);
        return texto != QLatin1String("MAL");
    });
    QObject::connect(g->Vista()->model(), &QAbstractItemModel::dataChanged, g,
                     [this] { g->Refresco(); });
    QAbstractItemModel *m = g->Vista()->model();
    EXPECT_FALSE(m->setData(m->index(0, 1), QStringLiteral("MAL")));
    EXPECT_EQ(t(0, 1), QStringLiteral("x"));
    EXPECT_EQ(vistos, QStringList{QStringLiteral("0 1 MAL")});

    g->setCeldaActual(0, 1);
    QTest::keyClicks(g->Vista(), QStringLiteral("M"));
    ASSERT_EQ(abiertos().size(), 1);
    QTest::keyClicks(abiertos().first(), QStringLiteral("AL"));
    QTest::keyClick(abiertos().first(), Qt::Key_Return);
    // The refused cell is edited again once the view has closed its editor.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return vistos.size() == 2 && abiertos().size() == 1 &&
               abiertos().first()->text() == QLatin1String("MAL");
    }));
    ASSERT_EQ(abiertos().size(), 1) << "still in editing";
    EXPECT_EQ(g->Vista()->currentIndex(), m->index(0, 1));
    EXPECT_EQ(abiertos().first()->text(), QStringLiteral("MAL"));
    EXPECT_EQ(t(0, 1), QStringLiteral("x"));
    // Mended and confirmed with Tab, the editor goes on to the next cell.
    abiertos().first()->setText(QStringLiteral("BIEN"));
    QTest::keyClick(abiertos().first(), Qt::Key_Tab);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return abiertos().size() == 1 && g->Vista()->currentIndex() == m->index(0, 2); }));
    EXPECT_EQ(t(0, 1), QStringLiteral("BIEN"));
    ASSERT_EQ(abiertos().size(), 1) << "the next cell is being edited";
    EXPECT_EQ(g->Vista()->currentIndex(), m->index(0, 2));
    QTest::keyClicks(abiertos().first(), QStringLiteral("7"));
    QTest::keyClick(abiertos().first(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return abiertos().isEmpty(); }));
    EXPECT_EQ(t(0, 2), QStringLiteral("7"));
}

// What Qt warns while the test runs.
class AvisosDeQt
{
public:
    AvisosDeQt() { s_anterior = qInstallMessageHandler(&guardo); }
    ~AvisosDeQt() { qInstallMessageHandler(s_anterior); }
    AvisosDeQt(const AvisosDeQt &) = delete;
    AvisosDeQt &operator=(const AvisosDeQt &) = delete;
    QStringList vistos() const { return s_vistos; }

private:
    static void guardo(QtMsgType tipo, const QMessageLogContext &contexto, const QString &texto)
    {
        s_vistos << texto;
        s_anterior(tipo, contexto, texto);
    }
    static inline QtMessageHandler s_anterior = nullptr;
    static inline QStringList s_vistos;
};

// A window that adds a line as each cell's value is taken (the grid then has a line more to
// show): the editor confirmed is closed by its own view, which moves on as the key asked, and the
// new line is shown after that; whether the cell is left with Enter, Tab or a click elsewhere.
TEST_F(TeclasDeGrilla, ALineAddedAsACellIsConfirmedIsShownOnceTheCellsEditorHasClosed)
{
    QObject::connect(g->Vista()->model(), &QAbstractItemModel::dataChanged, g, [this] {
        t.AmplioFilas(t.Filas() + 1);
        g->Refresco();
    });
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    QAbstractItemModel *m = g->Vista()->model();
    const AvisosDeQt avisos;
    for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_Tab, Qt::Key_unknown}) {
        SCOPED_TRACE(QKeySequence(tecla).toString().toStdString());
        const int filas = t.Filas();
        g->Vista()->setFocus();
        g->setCeldaActual(0, 1);
        QTest::keyClicks(g->Vista(), QStringLiteral("N"));
        ASSERT_EQ(abiertos().size(), 1);
        if (tecla == Qt::Key_unknown)
            siguiente->setFocus();
        else
            QTest::keyClick(abiertos().first(), tecla);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return g->Vista()->verticalHeader()->count() == filas + 1; }));
        EXPECT_EQ(t(0, 1), QStringLiteral("N"));
        if (tecla == Qt::Key_Tab) {
            EXPECT_EQ(g->Vista()->currentIndex(), m->index(0, 2));
            ASSERT_EQ(abiertos().size(), 1) << "the next cell is being edited";
            QTest::keyClick(abiertos().first(), Qt::Key_Escape);
        }
    }
    EXPECT_EQ(avisos.vistos().filter(QStringLiteral("does not belong")), QStringList());
}

TEST_F(TeclasDeGrilla, TheHighlightPaintsTheMatchingCellsAndGoesAway)
{
    QTableView *vista = g->Vista();
    QAbstractItemDelegate *propio = vista->itemDelegate();
    const auto fondo = [&](int fila) {
        auto *d = qobject_cast<QStyledItemDelegate *>(
            vista->itemDelegateForIndex(vista->model()->index(fila, 0)));
        QStyleOptionViewItem o;
        struct Abierto : QStyledItemDelegate
        {
            using QStyledItemDelegate::initStyleOption;
        };
        static_cast<Abierto *>(d)->initStyleOption(&o, vista->model()->index(fila, 0));
        return o.backgroundBrush.color();
    };
    bool encendido = false;
    RutinasGrilla::ResaltoCeldasGrilla(*g, encendido, Qt::white, Qt::red, QStringLiteral("codigo"),
                                       false, QStringLiteral("^[bB]"));
    EXPECT_TRUE(encendido);
    EXPECT_EQ(fondo(1), QColor(Qt::red));
    EXPECT_EQ(fondo(3), QColor(Qt::red));
    EXPECT_NE(fondo(0), QColor(Qt::red));
    // Editing stays with the grid's own delegate.
    QWidget *editor = vista->itemDelegateForIndex(vista->model()->index(1, 0))
                          ->createEditor(vista->viewport(), {}, vista->model()->index(1, 0));
    EXPECT_NE(editor, nullptr);
    delete editor;
    // Kept on, a new pattern replaces the old one.
    RutinasGrilla::ResaltoCeldasGrilla(*g, encendido, Qt::white, Qt::blue, QStringLiteral("CODIGO"),
                                       true, QStringLiteral("^A"));
    EXPECT_TRUE(encendido);
    EXPECT_EQ(fondo(0), QColor(Qt::blue));
    EXPECT_NE(fondo(1), QColor(Qt::red));
    RutinasGrilla::ResaltoCeldasGrilla(*g, encendido, Qt::white, Qt::blue, QStringLiteral("CODIGO"),
                                       false, {});
    EXPECT_FALSE(encendido);
    EXPECT_EQ(vista->itemDelegateForIndex(vista->model()->index(0, 0)), propio);
    // A column the grid does not have changes nothing.
    RutinasGrilla::ResaltoCeldasGrilla(*g, encendido, Qt::white, Qt::blue, QStringLiteral("NADA"),
                                       false, QStringLiteral("."));
    EXPECT_FALSE(encendido);
}

TEST(MenuDeGrillaDeLineas, OffersTheExportsOfTheLinesAndUnderANameTheirLayoutAndRunsThem)
{
    PuestoDePrueba puesto;
    DialogosDePrueba dialogos;
    ArregloLineas t = tabla(4, 2);
    QWidget ventana;
    auto *g = new GrillaArreglo(&ventana);
    (new QVBoxLayout(&ventana))->addWidget(g);
    g->AgregoColumna({.DataField = QStringLiteral("A"), .Caption = QStringLiteral("Código")});
    g->AgregoColumna({.DataField = QStringLiteral("B"), .Caption = QStringLiteral("Nombre")});
    g->Enlazo(&t);
    ventana.show();
    const auto elijo = [g](const QList<int> &filas) {
        g->Vista()->clearSelection();
        for (int f : filas)
            g->Vista()->selectionModel()->select(g->Vista()->model()->index(f, 0),
                                                 QItemSelectionModel::Select |
                                                     QItemSelectionModel::Rows);
    };
    const auto habilitados = [&ventana, g](const QString &nombre) {
        const auto menu = RutinasGrilla::ArmoMenuGrilla(ventana, *g, nombre);
        QStringList codigos;
        for (QAction *a : menu->actions())
            if (!a->isSeparator() && a->isEnabled())
                codigos << a->data().toString();
        return codigos.join(QLatin1Char(' ')).toStdString();
    };
    const auto archivo = [](QWidget *, Grilla &, QAbstractItemModel &) {};
    // Under a layout name the grid is also configured and its layout saved.
    const struct
    {
        QList<int> filas;
        bool exporta;
        bool conArchivo;
        const char *nombre;
        const char *codigos;
    } casos[] = {{{}, true, true, "", "15"},
                 {{1, 3}, true, false, "", "14 15"},
                 {{1, 3}, true, true, "", "T 14 15"},
                 {{1, 3}, false, true, "", ""},
                 {{}, true, true, "ARTICULOS/TALLES", "C G 15"},
                 {{1, 3}, false, true, "ARTICULOS/TALLES", "C G"}};
    for (const auto &c : casos) {
        elijo(c.filas);
        PerfilUsuario =
            c.exporta ? QString() : QStringLiteral("ANA").leftJustified(28) + QLatin1Char('N');
        RutinasGrilla::InstaloExportacionArchivo(
            c.conArchivo ? archivo : RutinasGrilla::DialogoExportacion{});
        EXPECT_EQ(habilitados(QString::fromLatin1(c.nombre)), c.codigos)
            << c.filas.size() << c.exporta << c.conArchivo << c.nombre;
    }
    PerfilUsuario.clear();

    // The lines selected go to the clipboard as shown, the captions declined.
    elijo({1, 3});
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::No);
    RutinasGrilla::EjecutoMenuGrilla(ventana, *g, QStringLiteral("14"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("10\t11\r\n30\t31\r\n"));
    EXPECT_EQ(g->FilaActual(), 3);

    // The file export is handed this grid and its lines.
    const Grilla *recibida = nullptr;
    int lineas = 0;
    RutinasGrilla::InstaloExportacionArchivo(
        [&](QWidget *, Grilla &grilla, QAbstractItemModel &filas) {
            recibida = &grilla;
            lineas = filas.rowCount();
        });
    RutinasGrilla::EjecutoMenuGrilla(ventana, *g, QStringLiteral("T"));
    RutinasGrilla::InstaloExportacionArchivo({});
    EXPECT_EQ(recibida, g);
    EXPECT_EQ(lineas, 4);

    // Every line is printed under the captions.
    QTemporaryDir carpeta;
    const QString pdf = carpeta.filePath(QStringLiteral("lineas.pdf"));
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(pdf);
    ASSERT_TRUE(RutinasGrilla::ImprimoGrilla(*g, {}, impresora));
    const QString leido = TextoDePdf(pdf);
    for (const char *visto : {"Código", "Nombre", "00", "31", "Página 1"})
        EXPECT_TRUE(leido.contains(QString::fromUtf8(visto))) << visto << "\n"
                                                              << leido.toStdString();
}

TEST(MenuDeGrillaDeLineas, TheRightButtonAndTheMenuKeyOpenItUnderTheGridsName)
{
    PuestoDePrueba puesto;
    DialogosDePrueba dialogos;
    ArregloLineas t = tabla(2, 2);
    QWidget ventana;
    auto *g = new GrillaArreglo(&ventana);
    (new QVBoxLayout(&ventana))->addWidget(g);
    g->AgregoColumna({.DataField = QStringLiteral("A"), .Caption = QStringLiteral("Talle")});
    g->AgregoColumna({.DataField = QStringLiteral("B"), .Caption = QStringLiteral("Stock")});
    g->Enlazo(&t);
    bool propio = false;
    QObject::connect(g, &GrillaArreglo::ClicDerecho, [&propio] { propio = true; });
    RutinasGrilla::ConectoMenuGrilla(ventana, *g, QStringLiteral("ARTICULOS/TALLES"));
    ventana.show();
    const ImpresionesEnPdf impresiones;
    // Each way opens the toolkit's menu, whose printing is headed by the grid's name.
    const auto imprimo = [&](const char *como, const std::function<void()> &pido) {
        SCOPED_TRACE(como);
        impresiones.ImprimoDesdeElMenuDeGrilla(QStringLiteral("ARTICULOS/TALLES"), pido);
    };
    imprimo("right button", [&] { QTest::mouseClick(g->Vista()->viewport(), Qt::RightButton); });
    EXPECT_FALSE(propio) << "the window's own menu is not asked for";
    imprimo("right button with Shift",
            [&] { QTest::mouseClick(g->Vista()->viewport(), Qt::RightButton, Qt::ShiftModifier); });
    imprimo("menu key", [&] { QTest::keyClick(g->Vista(), Qt::Key_Menu); });
    EXPECT_EQ(impresiones.Cantidad(), 3);
}

TEST(MenuDeGrillaDeLineas, TheMenuKeyAsksForTheWindowsOwnMenuAsTheRightButtonDoes)
{
    ArregloLineas t = tabla(2, 2);
    QWidget ventana;
    auto *g = new GrillaArreglo(&ventana);
    (new QVBoxLayout(&ventana))->addWidget(g);
    g->AgregoColumna({.DataField = QStringLiteral("A")});
    g->Enlazo(&t);
    int pedidos = 0;
    QObject::connect(g, &GrillaArreglo::ClicDerecho, [&pedidos] { ++pedidos; });
    ventana.show();
    QTest::mouseClick(g->Vista()->viewport(), Qt::RightButton);
    EXPECT_EQ(pedidos, 1);
    QTest::keyClick(g->Vista(), Qt::Key_Menu);
    EXPECT_EQ(pedidos, 2);
}

TEST(SeleccionDeGrillaDeLineas, KeepsTheOrderOfTheUsersClicksUntilTheLinesAreRefreshed)
{
    ArregloLineas t = tabla(4, 2);
    QWidget ventana;
    auto *g = new GrillaArreglo(&ventana);
    (new QVBoxLayout(&ventana))->addWidget(g);
    g->AgregoColumna({.DataField = QStringLiteral("A")});
    g->AgregoColumna({.DataField = QStringLiteral("B")});
    g->Enlazo(&t);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    const auto clic = [g](int fila, Qt::KeyboardModifiers teclas) {
        const QRect celda = g->Vista()->visualRect(g->Vista()->model()->index(fila, 1));
        QTest::mouseClick(g->Vista()->viewport(), Qt::LeftButton, teclas, celda.center());
    };
    clic(2, {});
    clic(0, Qt::ControlModifier);
    clic(3, Qt::ControlModifier);
    EXPECT_EQ(g->FilasEnOrdenDeSeleccion(), (QList<int>{2, 0, 3}));
    EXPECT_EQ(g->FilasSeleccionadas(), (QList<int>{0, 2, 3}));
    clic(0, Qt::ControlModifier);
    EXPECT_EQ(g->FilasEnOrdenDeSeleccion(), (QList<int>{2, 3})) << "a row let go leaves the order";
    clic(1, {});
    EXPECT_EQ(g->FilasEnOrdenDeSeleccion(), (QList<int>{1})) << "a plain click starts again";
    g->Refresco();
    EXPECT_TRUE(g->FilasSeleccionadas().isEmpty());
    EXPECT_TRUE(g->FilasEnOrdenDeSeleccion().isEmpty()) << "refreshed lines are new rows";
}

// The lines sorted by the columns asked: numbers by value under the regional marks, dates as
// dates, texts regardless of case, empty cells first, equal lines in the order they had; the
// window's own data per line told the same order; an empty grid refuses with its message.
TEST(OrdenDeGrillaDeLineas, SortsByValueAndMovesTheWindowsDataWithTheLines)
{
    PuestoDePrueba puesto;
    DialogosDePrueba dialogos;
    MarcasDePrueba marcas{QLatin1Char(',')};
    ArregloLineas t(5, 3);
    const char *celdas[5][3] = {{"1.000,50", "02/01/2026", "beta"},
                                {"9", "15/12/2025", "Alfa"},
                                {"", "02/01/2026", "alfa"},
                                {"9", "01/02/2026", ""},
                                {"-2,5", "", "Beta"}};
    QWidget ventana;
    auto *g = new GrillaArreglo(&ventana);
    (new QVBoxLayout(&ventana))->addWidget(g);
    for (const char *campo : {"IMPORTE", "FECHA", "NOMBRE"})
        g->AgregoColumna({.DataField = QLatin1String(campo)});
    g->Enlazo(&t);
    QStringList propios; // what the window keeps beside each line
    const auto muevo = [&propios](const std::vector<int> &orden) {
        QStringList nuevos;
        for (int f : orden)
            nuevos << propios.at(f);
        propios = nuevos;
    };
    struct Caso
    {
        QList<int> columnas;
        bool descendente;
        QStringList propios;
    } casos[] = {
        {{0}, false, {"c", "e", "b", "d", "a"}}, {{0}, true, {"a", "b", "d", "e", "c"}},
        {{1}, false, {"e", "b", "a", "c", "d"}}, {{2, 0}, false, {"d", "c", "b", "e", "a"}},
        {{2}, true, {"a", "e", "b", "c", "d"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.propios.join(u' ').toStdString());
        // Each case from the lines as they were first.
        for (int f = 0; f < 5; ++f)
            for (int k = 0; k < 3; ++k)
                t(f, k) = QString::fromLatin1(celdas[f][k]);
        propios = QStringList{"a", "b", "c", "d", "e"};
        g->Refresco();
        if (c.descendente)
            ModoOperacion = QStringLiteral("DESC");
        EXPECT_FALSE(RutinasGrilla::OrdenoPorColumna(*g, c.columnas, muevo));
        EXPECT_TRUE(ModoOperacion.isEmpty());
        EXPECT_EQ(propios, c.propios);
        // The array's lines moved with the window's data.
        for (int f = 0; f < 5; ++f) {
            const int origen = int(QStringLiteral("abcde").indexOf(propios.at(f)));
            EXPECT_EQ(t(f, 2), QString::fromLatin1(celdas[origen][2])) << f;
            EXPECT_EQ(g->Texto(f, 0), QString::fromLatin1(celdas[origen][0])) << f;
        }
    }

    ArregloLineas vacio;
    g->Enlazo(&vacio);
    dialogos.olvido();
    ModoOperacion = QStringLiteral("DESC");
    bool llamado = false;
    EXPECT_TRUE(RutinasGrilla::OrdenoPorColumna(
        *g, {0}, [&llamado](const std::vector<int> &) { llamado = true; }));
    EXPECT_FALSE(llamado);
    EXPECT_TRUE(ModoOperacion.isEmpty());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto, QStringLiteral("No hay registros para ordenar"));
}

// The layout a user gives a grid of lines (a column widened on the screen, the alignments the
// configuration dialog sets, which offers no automatic alignment without rows of a statement,
// the look, another order of the columns) is kept through its refreshes and saved from its menu
// under its name; another grid of that design opens with it for that user, and as designed for
// another user.
// A column narrower than its heading widens to show it whole, bold too, its longest line for a
// heading of two; one already wide enough keeps its width.
TEST(DisenioDeGrillaDeLineas, EachColumnIsAtLeastAsWideAsItsHeading)
{
    QWidget ventana;
    auto *columna = new QVBoxLayout(&ventana);
    auto *g = new GrillaArreglo(&ventana);
    columna->addWidget(g);
    const struct
    {
        const char *titulo;
        int ancho;
        bool ensancha;
    } casos[] = {{"Descripción Adicional", 1200, true},
                 {"Importe\nM.L.", 300, true},
                 {"Item", 3000, false},
                 {"", 600, false}};
    for (const auto &c : casos)
        g->AgregoColumna({.Caption = QString::fromUtf8(c.titulo), .Width = c.ancho});
    ArregloLineas t = tabla(1, 4);
    g->Enlazo(&t);
    ventana.show();
    RutinasGrilla::AnchoParaTitulos(*g);
    QFont negrita = g->Vista()->horizontalHeader()->font();
    negrita.setBold(true);
    const QFontMetrics letras(negrita);
    for (int i = 0; i < 4; ++i) {
        const auto &c = casos[i];
        const int visto = g->Vista()->columnWidth(i);
        if (c.ensancha) {
            int titulo = 0;
            for (const QString &linea : QString::fromUtf8(c.titulo).split(u'\n'))
                titulo = std::max(titulo, letras.horizontalAdvance(linea));
            EXPECT_GT(visto, titulo) << c.titulo;
            EXPECT_GT(visto, Twips::APixeles(c.ancho, g->logicalDpiX())) << c.titulo;
            EXPECT_EQ(g->Columna(i).Width, Twips::DePixeles(visto, g->logicalDpiX())) << c.titulo;
        } else {
            EXPECT_EQ(g->Columna(i).Width, c.ancho) << c.titulo;
        }
    }
}

TEST(DisenioDeGrillaDeLineas, ItKeepsWhatTheUserGaveTheColumnsAndOpensWithItForThatUser)
{
    PuestoDePrueba puesto;
    DialogosDePrueba dialogos;
    PerfilUsuario = QStringLiteral("ANA");
    const QString nombre = QStringLiteral("ARTICULOS/TALLES");
    QWidget ventana;
    auto *columna = new QVBoxLayout(&ventana);
    const auto grilla = [&](ArregloLineas &t) {
        auto *g = new GrillaArreglo(&ventana);
        columna->addWidget(g);
        for (const char *titulo : {"Talle", "Stock", "Pendiente"})
            g->AgregoColumna({.Caption = QString::fromLatin1(titulo)});
        g->Enlazo(&t);
        return g;
    };
    ArregloLineas t = tabla(3, 3);
    GrillaArreglo *g = grilla(t);
    ventana.show();
    RutinasGenerales::ParametrosTexto[0] = nombre;
    {
        FRMConfigurar d(g, nullptr);
        EXPECT_FALSE(d.OPTAlineacion()->ItemEnabled(3));
        d.LSTColumnas()->item(2)->setSelected(true);
        d.OPTAlineacion()->setListIndex(2);
        d.OPTSector()->setListIndex(2);
        d.CMDAceptar()->click();
    }
    RutinasGenerales::ParametrosTexto[0].clear();
    EXPECT_EQ(g->AlineaTitulo(2), Qt::AlignRight);
    EXPECT_EQ(g->Columna(2).Alignment, Qt::AlignRight);
    GrillaConfigurable::Estilo e = g->EstiloActual();
    e.alternar = true;
    g->AplicoEstilo(e);
    g->setPosicion(2, 0);
    g->Vista()->horizontalHeader()->resizeSection(1, Twips::APixeles(2400, g->logicalDpiX()));
    EXPECT_EQ(g->Columna(1).Width, 2400);
    g->Refresco();
    EXPECT_EQ(g->Columna(1).Width, 2400) << "kept through a refresh";
    EXPECT_EQ(g->Posicion(2), 0);
    RutinasGrilla::EjecutoMenuGrilla(ventana, *g, QStringLiteral("G"), nombre);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("La configuración de la grilla ARTICULOS/TALLES\r\nha sido guardada "
                             "para el usuario ANA"));
    EXPECT_EQ(Registry::LeoRegistro(ConfiguracionGrilla::Seccion(nombre), QStringLiteral("Orden")),
              QStringLiteral("001002000"));

    for (const char *usuario : {"ANA", "BETO"}) {
        SCOPED_TRACE(usuario);
        PerfilUsuario = QString::fromLatin1(usuario);
        const bool suyo = PerfilUsuario == QLatin1String("ANA");
        ArregloLineas otras = tabla(2, 3);
        GrillaArreglo *h = grilla(otras);
        ConfiguracionGrilla::CargoConfiguracionGrilla(*h, nombre);
        // More lines than it showed: the grid shows them afresh.
        otras.Redimensiono(6, 3);
        h->Refresco();
        EXPECT_EQ(h->Vista()->verticalHeader()->count(), 6);
        EXPECT_EQ(h->Columna(1).Width, suyo ? 2400 : 1200);
        EXPECT_EQ(h->Posicion(2), suyo ? 0 : 2);
        EXPECT_EQ(h->AlineaTitulo(2), suyo ? Qt::AlignRight : Qt::AlignHCenter);
        EXPECT_EQ(
            h->Vista()->model()->headerData(2, Qt::Horizontal, Qt::TextAlignmentRole),
            QVariant::fromValue((suyo ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter));
        EXPECT_EQ(h->Columna(2).Alignment, suyo ? Qt::AlignRight : Qt::AlignLeft);
        EXPECT_EQ(h->Columna(2).FooterAlignment, suyo ? Qt::AlignRight : Qt::AlignLeft);
        EXPECT_EQ(h->Vista()->alternatingRowColors(), suyo);
    }
    PerfilUsuario.clear();
}

} // namespace
