// The one keyboard behaviour of every window: Enter and Shift+Enter, and the special keys.

#include "ComboMultiColumna.h"
#include "DialogosDePrueba.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "GrillaDeConsulta.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PuestoDePrueba.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesTeclado.h"
#include "VentanaDePrueba.h"
#include "Ventanas.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

class Teclado : public testing::Test
{
protected:
    // A preset that no lookup took stays for the next one the program opens, and a lookup's
    // code and kind stay for the window that opened it; none must reach the next test.
    void TearDown() override
    {
        AccionConsulta.clear();
        CodigoConsulta.clear();
        SubtipoConsulta.clear();
    }
    void muestro(VentanaDePrueba &v)
    {
        v.show();
        QApplication::setActiveWindow(&v);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    }
    static void tecla(QWidget *w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(w, k, m);
    }

    PuestoDePrueba puesto;
    DialogosDePrueba dialogos;
};

TEST_F(Teclado, EnterFollowsTheTabOrderWrapsAroundAndShiftGoesBack)
{
    VentanaDePrueba v;
    muestro(v);
    // The grid keeps Enter for itself; without it the last field leads back to the first.
    v.grilla->setEnabled(false);
    const QList<QWidget *> orden = v.Orden().mid(0, 7);
    orden.constFirst()->setFocus();
    for (int paso = 1; paso <= orden.size(); ++paso) {
        tecla(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), orden.at(paso % orden.size()))
            << "after " << orden.at(paso - 1)->objectName().toStdString();
    }
    EXPECT_EQ(QApplication::focusWidget(), v.codigo);
    tecla(v.codigo, Qt::Key_Enter, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), v.orden);
    tecla(v.orden, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), v.copias);
}

// A window that checks its code field as Enter leaves it: a code it cannot find keeps the focus.
class VentanaConCodigo final : public QWidget, public VentanaConEnter
{
public:
    VentanaConCodigo()
    {
        auto *columna = new QVBoxLayout(this);
        columna->addWidget(codigo);
        columna->addWidget(nombre);
        RutinasGenerales::PreparoTeclado(this);
    }
    EfectoEnter AlEnter(QWidget *control) override
    {
        if (control != codigo)
            return EfectoEnter::Siguiente;
        leidos << codigo->text();
        if (codigo->text() == QLatin1String("999"))
            return EfectoEnter::Queda;
        nombre->setText(QStringLiteral("Cliente ") + codigo->text());
        return EfectoEnter::Siguiente;
    }
    QLineEdit *codigo = new QLineEdit(this);
    QLineEdit *nombre = new QLineEdit(this);
    QStringList leidos;
};

// A code typed and left with Tab is read as Enter reads it: one not found keeps the focus, one
// found goes on with the Tab; a field left with Tab untouched is not read again.
TEST_F(Teclado, ACodeTypedAndLeftWithTabIsReadAsWithEnter)
{
    VentanaConCodigo v;
    v.show();
    QApplication::setActiveWindow(&v);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    v.codigo->setFocus();
    QTest::keyClicks(v.codigo, QStringLiteral("999"));
    tecla(v.codigo, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), v.codigo);
    EXPECT_EQ(v.leidos, QStringList{QStringLiteral("999")});
    v.codigo->clear();
    QTest::keyClicks(v.codigo, QStringLiteral("12"));
    tecla(v.codigo, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), v.nombre);
    EXPECT_EQ(v.nombre->text(), QStringLiteral("Cliente 12"));
    tecla(v.nombre, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), v.codigo);
    tecla(v.codigo, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), v.nombre);
    EXPECT_EQ(v.leidos, (QStringList{QStringLiteral("999"), QStringLiteral("12")}))
        << "an untouched field is not read again";
}

TEST_F(Teclado, ADialogOpenedOverTheWindowKeepsItsOwnKeyboard)
{
    VentanaDePrueba v;
    QDialog dialogo(&v);
    auto *numero = new EditNumero(&dialogo);
    numero->clear();
    QTest::keyClicks(numero, QStringLiteral("1"));
    tecla(numero, Qt::Key_Period);
    // Not prepared: the window's keyboard does not reach into it.
    EXPECT_EQ(numero->text(), QStringLiteral("1."));
    RutinasGenerales::PreparoTeclado(&dialogo);
    numero->clear();
    QTest::keyClicks(numero, QStringLiteral("1"));
    tecla(numero, Qt::Key_Period);
    EXPECT_EQ(numero->text(), QStringLiteral("1,"));
}

// Escape on an open list closes the list and nothing else. Where the window system delivers the
// key to the window that had the focus (as X does when the list has not taken it), the list sees
// the key first, closes, and the same key then reaches the combo and its window: that key is
// the list's, and the window stays. A later Escape closes the window as always.
TEST_F(Teclado, EscapeOnAnOpenListClosesTheListNotTheWindow)
{
    QDialog dialogo;
    auto *combo = new ComboMultiColumna(&dialogo);
    combo->AddItem(QStringLiteral("01;Uno"));
    combo->AddItem(QStringLiteral("02;Dos"));
    (new QVBoxLayout(&dialogo))->addWidget(combo);
    RutinasGenerales::PreparoTeclado(&dialogo);
    dialogo.show();
    QApplication::setActiveWindow(&dialogo);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
    combo->setFocus();
    // To the window that had the focus, as X delivers it; and to the list itself.
    for (QWindow *destino : {dialogo.windowHandle(), static_cast<QWindow *>(nullptr)}) {
        SCOPED_TRACE(destino != nullptr ? "delivered to the window" : "delivered to the list");
        combo->showPopup();
        ASSERT_TRUE(QTest::qWaitFor([combo] { return combo->view()->isVisible(); }));
        QTest::keyClick(destino != nullptr ? destino : combo->view()->window()->windowHandle(),
                        Qt::Key_Escape);
        EXPECT_FALSE(combo->view()->isVisible());
        EXPECT_TRUE(dialogo.isVisible());
        EXPECT_EQ(dialogo.focusWidget(), combo);
    }
    QTest::keyClick(combo, Qt::Key_Escape);
    EXPECT_FALSE(dialogo.isVisible());
}

TEST_F(Teclado, EnterInsideTheGridIsTheGrids)
{
    VentanaDePrueba v;
    muestro(v);
    v.grilla->Vista()->setFocus();
    v.grilla->setFilaActual(1);
    tecla(v.grilla->Vista(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), v.grilla->Vista());
}

TEST_F(Teclado, HomeEmptiesEachKindOfField)
{
    VentanaDePrueba v;
    v.codigo->setText(QStringLiteral("AB12"));
    v.cantidad->setValor(12.5);
    v.importe->setValor(-7);
    v.fecha->setValor(QDate(2024, 1, 1));
    v.copias->setValue(3);
    for (QWidget *w : QList<QWidget *>{v.codigo, v.cantidad, v.importe, v.fecha, v.copias})
        tecla(w, Qt::Key_Home);
    EXPECT_TRUE(v.codigo->text().isEmpty());
    EXPECT_EQ(v.cantidad->text(), QStringLiteral("0,00"));
    EXPECT_EQ(v.importe->text(), QStringLiteral("0,00"));
    EXPECT_EQ(v.fecha->Texto(), QStringLiteral("__/__/____"));
    EXPECT_FALSE(v.fecha->Valor().isValid());
    // Other controls keep Home for themselves.
    EXPECT_EQ(v.copias->value(), 3);
}

TEST_F(Teclado, TheKeypadStepsADateWithinItsBounds)
{
    VentanaDePrueba v;
    struct Caso
    {
        QDate desde;
        Qt::Key tecla;
        Qt::KeyboardModifiers teclas;
        QDate hasta;
    };
    const Caso casos[] = {
        {{2024, 2, 28}, Qt::Key_Plus, Qt::KeypadModifier, {2024, 2, 29}},
        {{2024, 3, 1}, Qt::Key_Minus, Qt::KeypadModifier, {2024, 2, 29}},
        {{2099, 12, 31}, Qt::Key_Plus, Qt::KeypadModifier, {2099, 12, 31}},
        {{1900, 1, 1}, Qt::Key_Minus, Qt::KeypadModifier, {1900, 1, 1}},
        // The keyboard's own "+" is no step.
        {{2024, 2, 28}, Qt::Key_Plus, Qt::NoModifier, {2024, 2, 28}},
    };
    for (const Caso &c : casos) {
        v.fecha->setValor(c.desde);
        tecla(v.fecha, c.tecla, c.teclas);
        EXPECT_EQ(v.fecha->Valor(), c.hasta) << c.desde.toString().toStdString();
    }
    v.fecha->setMaxValue(QDate(2024, 6, 30));
    v.fecha->setValor(QDate(2024, 6, 30));
    tecla(v.fecha, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(v.fecha->Valor(), QDate(2024, 6, 30));
    v.fecha->clear();
    tecla(v.fecha, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(v.fecha->Texto(), QStringLiteral("__/__/____"));
}

TEST_F(Teclado, TheFullStopTypesTheRegionalMarkInNumberFields)
{
    struct Caso
    {
        const char *decimal;
        const char *miles;
        const char *escrito;
        double valor;
    };
    const Caso casos[] = {{",", ".", "12,5", 12.5}, {".", ",", "12.5", 12.5}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.decimal);
        PuestoDePrueba marcas(QLatin1String(c.decimal), QLatin1String(c.miles));
        VentanaDePrueba v;
        for (EditNumero *campo :
             {static_cast<EditNumero *>(v.cantidad), static_cast<EditNumero *>(v.importe)}) {
            campo->clear();
            QTest::keyClicks(campo, QStringLiteral("12"));
            tecla(campo, Qt::Key_Period);
            QTest::keyClicks(campo, QStringLiteral("5"));
            EXPECT_EQ(campo->text(), QLatin1String(c.escrito));
            EXPECT_DOUBLE_EQ(campo->Valor(), c.valor);
        }
        // The keypad's decimal key too.
        v.cantidad->clear();
        QTest::keyClicks(v.cantidad, QStringLiteral("3"));
        tecla(v.cantidad, Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClicks(v.cantidad, QStringLiteral("25"));
        EXPECT_DOUBLE_EQ(v.cantidad->Valor(), 3.25);
        // A text field keeps the full stop.
        v.codigo->clear();
        tecla(v.codigo, Qt::Key_Period);
        EXPECT_EQ(v.codigo->text(), QStringLiteral("."));
    }
}

// What the article lookup saw each time it opened.
struct Consulta
{
    QString tipo;
    QString respuesta;
    double cotizacion = -1;
};

class ConsultaDeArticulos : public Teclado
{
protected:
    void SetUp() override
    {
        Ventanas::Registro(QStringLiteral("FRMConsultaArticulos"), [this](QWidget *padre) {
            consultas.append(
                {SubtipoConsulta, CodigoConsulta, RutinasGenerales::ParametrosNumero[0]});
            auto *d = new QDialog(padre);
            // The lookup answers an article, which a query does not take.
            QTimer::singleShot(0, d, [d] {
                CodigoConsulta = QStringLiteral("ART01");
                RutinasGenerales::ParametrosNumero[0] = 99;
                d->accept();
            });
            return d;
        });
    }
    void TearDown() override
    {
        Ventanas::Retiro(QStringLiteral("FRMConsultaArticulos"));
        RutinasGenerales::LimpioParametros();
        Teclado::TearDown();
    }

    QList<Consulta> consultas;
};

TEST_F(ConsultaDeArticulos, F2OnlyInTheThreeInvoiceWindowsAndNeverWithAModifier)
{
    const struct
    {
        const char *formulario;
        bool abre;
    } casos[] = {{"FRMFacturacion", true},
                 {"FRMFacturacionMostrador", true},
                 {"FRMArtFacCarga", true},
                 {"FRMPrueba", false},
                 {"FRMFacturacionX", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.formulario);
        consultas.clear();
        VentanaDePrueba v(QLatin1String(c.formulario));
        auto *cotizacion = new EditNumero(&v);
        cotizacion->setObjectName(QStringLiteral("TXTCotizacion"));
        cotizacion->setValor(1234.5);
        CodigoConsulta = QStringLiteral("previa");
        for (const Qt::KeyboardModifier m :
             {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
            tecla(v.codigo, Qt::Key_F2, m);
        EXPECT_TRUE(consultas.isEmpty());
        tecla(v.codigo, Qt::Key_F2);
        if (!c.abre) {
            EXPECT_TRUE(consultas.isEmpty());
            EXPECT_EQ(CodigoConsulta, QStringLiteral("previa"));
            continue;
        }
        ASSERT_EQ(consultas.size(), 1);
        EXPECT_EQ(consultas[0].tipo, QStringLiteral("F"));
        EXPECT_TRUE(consultas[0].respuesta.isEmpty());
        // Only the wholesale invoice hands its exchange rate over.
        EXPECT_DOUBLE_EQ(consultas[0].cotizacion,
                         QLatin1String(c.formulario) == QLatin1String("FRMFacturacion") ? 1234.5
                                                                                        : 0);
        EXPECT_TRUE(CodigoConsulta.isEmpty());
        EXPECT_DOUBLE_EQ(RutinasGenerales::ParametrosNumero[0], 0);
    }
    // The item dialog opened over the wholesale invoice hands the invoice's rate over.
    consultas.clear();
    VentanaDePrueba factura(QStringLiteral("FRMFacturacion"));
    auto *cotizacion = new EditNumero(&factura);
    cotizacion->setObjectName(QStringLiteral("TXTCotizacion"));
    cotizacion->setValor(987.25);
    VentanaDePrueba item(QStringLiteral("FRMArtFacCarga"), &factura);
    item.setWindowFlags(Qt::Dialog);
    tecla(item.codigo, Qt::Key_F2);
    ASSERT_EQ(consultas.size(), 1);
    EXPECT_DOUBLE_EQ(consultas[0].cotizacion, 987.25);
}

TEST_F(Teclado, F2WithoutTheLookupDoesNothing)
{
    VentanaDePrueba v(QStringLiteral("FRMFacturacion"));
    CodigoConsulta = QStringLiteral("previa");
    tecla(v.codigo, Qt::Key_F2);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_F(Teclado, FromF7ToF12ThePresetReachesTheRightClickAction)
{
    VentanaDePrueba v;
    const struct
    {
        Qt::Key tecla;
        const char *preset;
    } casos[] = {{Qt::Key_F7, "FE"},  {Qt::Key_F8, "BE"},  {Qt::Key_F9, "FN"},
                 {Qt::Key_F10, "FD"}, {Qt::Key_F11, "BN"}, {Qt::Key_F12, "BD"}};
    int clics = 0;
    for (const auto &c : casos) {
        AccionConsulta.clear();
        tecla(v.codigo, c.tecla);
        EXPECT_EQ(v.clicsDerechos, ++clics);
        EXPECT_EQ(v.presetAlClic, QLatin1String(c.preset));
    }
    // F6 right-clicks with the preset as it stands.
    AccionConsulta.clear();
    tecla(v.codigo, Qt::Key_F6);
    EXPECT_EQ(v.clicsDerechos, ++clics);
    EXPECT_TRUE(v.presetAlClic.isEmpty());
    // Only the control that has the key is clicked.
    tecla(v.cantidad, Qt::Key_F9);
    EXPECT_EQ(v.clicsDerechos, clics);
}

// Records the mouse events a control receives.
class Raton final : public QObject
{
public:
    QList<std::pair<QEvent::Type, Qt::MouseButton>> eventos;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
            e->type() == QEvent::MouseButtonDblClick)
            eventos.append({e->type(), static_cast<QMouseEvent *>(e)->button()});
        return false;
    }
};

TEST_F(Teclado, F5DoubleClicksTheControl)
{
    VentanaDePrueba v;
    Raton raton;
    v.codigo->installEventFilter(&raton);
    tecla(v.codigo, Qt::Key_F5);
    const QList<std::pair<QEvent::Type, Qt::MouseButton>> esperados{
        {QEvent::MouseButtonDblClick, Qt::LeftButton},
        {QEvent::MouseButtonPress, Qt::LeftButton},
        {QEvent::MouseButtonRelease, Qt::LeftButton}};
    EXPECT_EQ(raton.eventos, esperados);
}

TEST_F(Teclado, F3AndF4OpenTheGridToolsOnlyWhenInstalled)
{
    QTemporaryDir carpeta;
    {
        QSqlDatabase base =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("teclado"));
        base.setDatabaseName(carpeta.filePath(QStringLiteral("t.db")));
        ASSERT_TRUE(base.open());
        QSqlQuery q(base);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE T (CODIGO TEXT)")));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO T VALUES ('A')")));
        VentanaDePrueba v;
        GrillaDeConsulta enlazada(base, QStringLiteral("T"), {QStringLiteral("CODIGO")},
                                  QStringLiteral("%"), &v);
        int busquedas = 0;
        int menus = 0;
        int clics = 0;
        QObject::connect(v.grilla, &GrillaArreglo::ClicDerecho, [&clics] { ++clics; });

        // Nothing installed: nothing happens.
        tecla(enlazada.Vista(), Qt::Key_F3);
        tecla(v.grilla->Vista(), Qt::Key_F4);
        EXPECT_EQ(clics, 0);

        InstaloHerramientasGrilla(
            {[&busquedas](Grilla &) { ++busquedas; }, [&menus](Grilla &) { ++menus; }});
        tecla(enlazada.Vista(), Qt::Key_F3);
        EXPECT_EQ(busquedas, 1);
        // The array grid is not bound to database rows: no find dialog.
        tecla(v.grilla->Vista(), Qt::Key_F3);
        EXPECT_EQ(busquedas, 1);
        // F4 is Shift and a right click on the grid: its tools menu, not the window's.
        tecla(v.grilla->Vista(), Qt::Key_F4);
        EXPECT_EQ(menus, 1);
        EXPECT_EQ(clics, 0);
        tecla(v.grilla->Vista(), Qt::Key_F6);
        EXPECT_EQ(menus, 1);
        EXPECT_EQ(clics, 1);
        InstaloHerramientasGrilla({});
    }
    QSqlDatabase::removeDatabase(QStringLiteral("teclado"));
}

} // namespace
