// Where windows stand per user, the shared pop-up menu, the regional check at start-up and the
// wait that lets windows answer.

#include "ArchivoUsuarios.h"
#include "DialogosDePrueba.h"
#include "FRMResolucion.h"
#include "MDIMenuPrincipal.h"
#include "MenuABM.h"
#include "PuestoDePrueba.h"
#include "Registro.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRegional.h"
#include "RutinasGeneralesVentanas.h"
#include "Sistema.h"
#include "Twips.h"
#include "VentanasDePrueba.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {

class VentanasComunes : public testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("XDG_RUNTIME_DIR", puesto.carpeta().toLocal8Bit());
        // Records the exit code in place of ending the process. `fin` without a value means that
        // the program was not told to stop.
        Sistema::reemplazoFinDelPrograma([this](int codigo) { fin = codigo; });
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it has to go before the fixture does.
        Sistema::reemplazoFinDelPrograma({});
        qunsetenv("XDG_RUNTIME_DIR");
        PerfilUsuario.clear();
    }
    // A twip is 1/1440 of an inch, so the result depends on the screen: 120 pixels at 96 dpi are
    // 120 * 1440 / 96 = 1800 twips.
    static QString twips(int pixeles, int dpi)
    {
        return QString::number(Twips::DePixeles(pixeles, dpi));
    }

    PuestoDePrueba puesto;
    DialogosDePrueba dialogos;
    std::optional<int> fin;
};

TEST_F(VentanasComunes, APositionIsKeptPerUserInTwipsButNeverMaximised)
{
    const QString seccion = QStringLiteral("Consulta Articulos\\");
    // Only the name takes part in the key: the place is stored under "ANA", without the padding or
    // the digit after it.
    PerfilUsuario = QStringLiteral("ANA     9");
    QWidget w;
    w.move(120, 60);
    w.resize(300, 200);
    RutinasGenerales::GraboPosicionVentana(&w, seccion);
    const QString deAna = seccion + QStringLiteral("ANA");
    EXPECT_EQ(Registry::LeoRegistro(deAna, QStringLiteral("Left")), twips(120, w.logicalDpiX()));
    EXPECT_EQ(Registry::LeoRegistro(deAna, QStringLiteral("Top")), twips(60, w.logicalDpiY()));
    EXPECT_EQ(Registry::LeoRegistro(deAna, QStringLiteral("Width")), twips(300, w.logicalDpiX()));

    // Closed while maximised or minimised: the place kept before stays.
    for (const Qt::WindowState estado : {Qt::WindowMaximized, Qt::WindowMinimized}) {
        // Left is set to 5 so that a wrong save would show: the stored value has to remain that of
        // 120 pixels.
        QWidget otra;
        otra.move(5, 5);
        otra.setWindowState(estado);
        RutinasGenerales::GraboPosicionVentana(&otra, seccion);
        EXPECT_EQ(Registry::LeoRegistro(deAna, QStringLiteral("Left")),
                  twips(120, w.logicalDpiX()));
    }

    // Starts with a place and a size different from the stored ones, so that matching them proves
    // they were read.
    QWidget nueva;
    nueva.move(1, 2);
    nueva.resize(50, 40);
    RutinasGenerales::LeoPosicionVentana(&nueva, seccion);
    EXPECT_EQ(nueva.pos(), QPoint(120, 60));
    EXPECT_EQ(nueva.size(), QSize(300, 200));

    // Another user has no place of his own yet; values not above 0 are not applied.
    PerfilUsuario = QStringLiteral("BETO    9");
    Registry::GraboRegistro(seccion + QStringLiteral("BETO"), QStringLiteral("Left"),
                            QStringLiteral("0"));
    Registry::GraboRegistro(seccion + QStringLiteral("BETO"), QStringLiteral("Top"),
                            QStringLiteral("-300"));
    QWidget deBeto;
    deBeto.move(7, 8);
    RutinasGenerales::LeoPosicionVentana(&deBeto, seccion);
    EXPECT_EQ(deBeto.pos(), QPoint(7, 8));

    // A window of fixed size keeps only its place; an empty text keeps nothing.
    QWidget fija;
    fija.setFixedSize(80, 80);
    fija.move(30, 30);
    // The current user is still BETO, hence the keys read below.
    RutinasGenerales::GraboPosicionVentana(&fija, QStringLiteral("Fija\\"));
    EXPECT_FALSE(
        Registry::LeoRegistro(QStringLiteral("Fija\\BETO"), QStringLiteral("Left")).isEmpty());
    EXPECT_TRUE(
        Registry::LeoRegistro(QStringLiteral("Fija\\BETO"), QStringLiteral("Width")).isEmpty());
    RutinasGenerales::GraboPosicionVentana(&fija, QStringLiteral("  "));
    EXPECT_TRUE(Registry::LeoRegistro(QStringLiteral("  BETO"), QStringLiteral("Left")).isEmpty());
}

TEST_F(VentanasComunes, ThePopUpMenuOfListsIsPutBackAsDesigned)
{
    // The pop-up menu belongs to the main window, so one has to exist and be loaded before the
    // menu can be asked for.
    MDIMenuPrincipal principal;
    ASSERT_TRUE(principal.Cargada());
    QMenu *menu = principal.MenuContextual(QStringLiteral("PopUpABM"));
    ASSERT_NE(menu, nullptr);
    QList<QAction *> items = menu->actions();
    ASSERT_EQ(items.size(), 6);
    // Each item is spoiled in a different way: hidden, disabled, checked, renamed, and the
    // separator turned into a plain item. Two more are added at the end, making eight where the
    // restored menu must have six.
    items[0]->setVisible(false);
    items[1]->setEnabled(false);
    items[2]->setCheckable(true);
    items[2]->setChecked(true);
    items[3]->setText(QStringLiteral("Otra cosa"));
    // A list window makes the separator an item of its own.
    items[5]->setSeparator(false);
    items[5]->setText(QStringLiteral("Eliminar por Cliente"));
    items[5]->setVisible(true);
    menu->addAction(QStringLiteral("Propio 1"));
    menu->addAction(QStringLiteral("Propio 2"));

    RutinasGenerales::RestablezcoMenuContextual();
    // The list is fetched again, since the one taken before still names the items as they stood
    // before the reset.
    items = menu->actions();
    ASSERT_EQ(items.size(), 6);
    const QStringList textos{"Nuevo", "Eliminar", "Modificar", "Copiar", "Imagenes o Adjuntos"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(items[i]->text(), textos[i]);
        EXPECT_TRUE(items[i]->isVisible());
        EXPECT_TRUE(items[i]->isEnabled());
        EXPECT_FALSE(items[i]->isChecked());
    }
    EXPECT_TRUE(items[5]->isSeparator());
    EXPECT_EQ(items[5]->text(), QStringLiteral("-"));
    EXPECT_FALSE(items[5]->isVisible());
}

// A window's separator in one of the menu's own places keeps no caption of that place: the style
// would draw a separator with a caption as a titled section ("Copiar" between two items).
TEST_F(VentanasComunes, AWindowsMenuShowsItsOwnItemsAndSeparatorsWithoutTheDesignedCaptions)
{
    MDIMenuPrincipal principal;
    ASSERT_TRUE(principal.Cargada());
    QMenu *menu = principal.MenuContextual(QStringLiteral("PopUpABM"));
    ASSERT_NE(menu, nullptr);
    // After the text come visible, enabled, separator and checked. There are seven options for the
    // menu's six places, so the last needs one of its own, and the first separator falls on the
    // fourth place, where the menu has "Copiar".
    const std::vector<MenuABM::Opcion> opciones{
        {QStringLiteral("Nuevo"), false, false},
        {QStringLiteral("Eliminar"), true, true},
        {QStringLiteral("Eliminar Todo"), true, false},
        {{}, true, true, true},
        {QStringLiteral("Dar por Cumplido"), true, true},
        {{}, true, true, true},
        {QStringLiteral("Propio"), true, true, false, true}};
    QStringList vistos;
    // MuestroOpciones does not return while the menu is open, so this runs from inside it: it
    // notes the visible items, with "(no)" for a disabled one and "(x)" for a checked one, and
    // then closes the menu. Closed with nothing chosen, the answer is empty.
    QTimer::singleShot(0, menu, [&] {
        for (QAction *a : menu->actions())
            if (a->isVisible())
                vistos << (a->isSeparator() ? QStringLiteral("|") + a->text() : a->text()) +
                              (a->isEnabled() ? QString() : QStringLiteral("(no)")) +
                              (a->isChecked() ? QStringLiteral("(x)") : QString());
        menu->close();
    });
    EXPECT_TRUE(MenuABM::MuestroOpciones(QPoint(10, 10), opciones).isEmpty());
    EXPECT_EQ(vistos, (QStringList{"Eliminar", "Eliminar Todo(no)", "|", "Dar por Cumplido", "|",
                                   "Propio(x)"}));
    // The menu is as the other windows find it.
    EXPECT_EQ(menu->actions().at(3)->text(), QStringLiteral("Copiar"));
    // This same place was a separator a moment ago; left so, the next window would find no
    // "Copiar" there.
    EXPECT_FALSE(menu->actions().at(3)->isSeparator());
}

TEST_F(VentanasComunes, ALookupAtTheTopOfTheMainWindow)
{
    MDIMenuPrincipal principal;
    principal.resize(900, 600);
    principal.show();
    auto *hija = new QWidget;
    hija->resize(300, 200);
    // The subwindow takes ownership of the widget and goes with the main window, so the test
    // deletes neither.
    QMdiSubWindow *sub = principal.Area()->addSubWindow(hija);
    sub->show();
    // Moved after being shown, and away from the top, so that ending at 0 is the routine's doing.
    sub->move(40, 150);
    RutinasGenerales::UbicoFormularioArriba(hija);
    EXPECT_EQ(sub->y(), 0);
    EXPECT_EQ(sub->x(), (principal.Area()->viewport()->width() - sub->width()) / 2);
}

TEST_F(VentanasComunes, RegionalSettingsThatCannotBeWorkedWithStopTheProgramAfterTheNotice)
{
    // Equal separators are refused whichever character they are, and so is "0" for the leading
    // zero, while "1" or an empty value is accepted. The list separator depends on the decimal
    // one: ";" when decimals use a comma, "," when they use a point.
    const struct
    {
        const char *decimal;
        const char *miles;
        const char *iLZero;
        const char *aviso; // nullptr: the program goes on
        const char *separador;
    } casos[] = {
        {".", ".", "", "Ud. se encuentra utilizando dos caracteres similares", nullptr},
        {",", ",", "", "Ud. se encuentra utilizando dos caracteres similares", nullptr},
        {",", ".", "0",
         "Debe modificar en la Configuración Regional dentro del Panel de "
         "Control para utilizar ceros a la izquierda.",
         nullptr},
        {",", ".", "1", nullptr, ";"},
        {".", ",", "", nullptr, ","},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.decimal) + c.miles + c.iLZero);
        // Has to exist before the value is written below, so that the value goes to this case's
        // workstation.
        PuestoDePrueba otro(QLatin1String(c.decimal), QLatin1String(c.miles));
        Registry::GraboRegistro(QStringLiteral("Intl"), QStringLiteral("iLZero"),
                                QLatin1String(c.iLZero));
        fin.reset();
        QString mostrado;
        QString titulo;
        // The answer is arranged only where a notice is due; otherwise it would be left waiting
        // for a window that never comes.
        if (c.aviso != nullptr)
            alMostrarse<FRMResolucion>([&](FRMResolucion *aviso) {
                mostrado = aviso->Mensaje()->text();
                titulo = aviso->windowTitle();
                aviso->CMDAceptar()->click();
            });
        // The exit hook returns here, unlike a real exit, so the function comes back with false
        // and both the result and the code 1 can be checked.
        const bool sigue = RutinasGenerales::ControloConfiguracionRegional();
        EXPECT_EQ(sigue, c.aviso == nullptr);
        if (c.aviso == nullptr) {
            EXPECT_FALSE(fin.has_value());
            EXPECT_EQ(SeparadorLista, QLatin1String(c.separador));
            continue;
        }
        EXPECT_TRUE(mostrado.startsWith(QString::fromUtf8(c.aviso))) << mostrado.toStdString();
        EXPECT_EQ(titulo, QStringLiteral("Internacional"));
        EXPECT_EQ(fin, 1);
    }
}

TEST_F(VentanasComunes, TheMainWindowStopsItsLoadWhenTheRegionalCheckRefuses)
{
    // Installed before any main window is built, because the check takes place while the window
    // loads.
    MDIMenuPrincipal::InstaloControlRegional(
        [] { return RutinasGenerales::ControloConfiguracionRegional(); });
    {
        // Lives only inside this block. The window in the next block is built after it is gone,
        // and then loads with the same check in place.
        PuestoDePrueba iguales(QStringLiteral("."), QStringLiteral("."));
        alMostrarse<FRMResolucion>([](FRMResolucion *aviso) { aviso->CMDAceptar()->click(); });
        MDIMenuPrincipal principal;
        EXPECT_FALSE(principal.Cargada());
        EXPECT_EQ(fin, 1);
    }
    fin.reset();
    {
        MDIMenuPrincipal principal;
        EXPECT_TRUE(principal.Cargada());
        EXPECT_FALSE(fin.has_value());
    }
    // The check is kept by the class, not by a window, so left installed it would also run for the
    // main windows of later tests.
    MDIMenuPrincipal::InstaloControlRegional({});
}

TEST_F(VentanasComunes, TheWaitLetsEventsRunOnAClockTheTimeOfDayDoesNotMove)
{
    bool atendido = false;
    // Due well inside the one-second wait. A wait that merely slept would return with `atendido`
    // still false.
    QTimer::singleShot(100, [&atendido] { atendido = true; });
    QElapsedTimer reloj;
    reloj.start();
    RutinasGenerales::EsperoSegundos(1);
    EXPECT_GE(reloj.elapsed(), 1000);
    EXPECT_LT(reloj.elapsed(), 3000);
    EXPECT_TRUE(atendido);
    reloj.restart();
    // Zero and negative waits must return promptly; the limit of 500 ms covers both calls
    // together.
    RutinasGenerales::EsperoSegundos(0);
    RutinasGenerales::EsperoSegundos(-4);
    EXPECT_LT(reloj.elapsed(), 500);
}

} // namespace
