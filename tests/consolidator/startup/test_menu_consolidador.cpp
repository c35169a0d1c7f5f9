// The consolidator's main window on SQLite and on PostgreSQL: which items work in each state,
// the users' "CS" locks on the steps, and the refusals while another window is loaded.

#include "Auditoria.h"
#include "ComandosFiscales.h"
#include "ConexionesConsolidador.h"
#include "EmpresaDePrueba.h"
#include "FRMSalida.h"
#include "InicioConsolidador.h"
#include "MenuConsolidador.h"
#include "MenusPorDerechos.h"
#include "PanelFiscal.h"
#include "PerfilUsuario.h"
#include "PiezasVentanaPrincipal.h"
#include "RegistroListado.h"
#include "TablasFilas.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <memory>
#include <optional>

namespace {

using Consolidador::MDIMenuPrincipal;

// The step windows the test registers: the others are not part of the program.
const std::pair<MDIMenuPrincipal::Arreglo, int> kRegistrados[] = {
    {MDIMenuPrincipal::Generar, 1},
    {MDIMenuPrincipal::Generar, 2},
    {MDIMenuPrincipal::Actualizar, 1},
};

// Each test gets a main window of its own, built over the company that the base fixture prepares.
// The step windows are plain dialogs registered under the form names the menu asks for, so the
// steps that can be enabled here are the ones in kRegistrados.
class MenuDelConsolidador : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A fatal failure in the base SetUp returns from that function alone. Without this check
        // the window would be built over a company that was not prepared.
        if (HasFatalFailure())
            return;
        // The forms are registered before the window is built, so it finds them whether it looks
        // them up while building its menus or later, when a user enables them.
        for (const auto &[arreglo, item] : kRegistrados)
            Ventanas::Registro(MDIMenuPrincipal::FormularioPaso(arreglo, item),
                               [](QWidget *padre) -> QWidget * { return new QDialog(padre); });
        ventana = std::make_unique<MDIMenuPrincipal>();
        // The user profile is a global. Emptying it keeps a user set elsewhere from deciding which
        // steps are enabled.
        PerfilUsuario.clear();
    }
    void TearDown() override
    {
        // The window goes first, while the registered forms and the base fixture's connections
        // still exist. Only then are the forms withdrawn and the company taken down.
        ventana.reset();
        // The registry outlives the fixture, so an entry left in it would make a step available to
        // tests that did not register it.
        for (const auto &[arreglo, item] : kRegistrados)
            Ventanas::Retiro(MDIMenuPrincipal::FormularioPaso(arreglo, item));
        EmpresaDePrueba::TearDown();
    }

    // The enabled items of a step menu, by number.
    QList<int> habilitados(MDIMenuPrincipal::Arreglo arreglo) const
    {
        QList<int> items;
        // Items are numbered from 1. The ascending walk gives a sorted list, which the tests
        // compare with literals such as {1, 2}.
        for (int item = 1; item <= MDIMenuPrincipal::kPasos; ++item)
            if (ventana->Item(arreglo, item)->isEnabled())
                items << item;
        return items;
    }

    // Held by pointer so that TearDown can destroy it before the base TearDown runs; a plain
    // member would live until the fixture's destructor, which runs later.
    std::unique_ptr<MDIMenuPrincipal> ventana;
};

// Walks one window through three states: no company, a session of SUPER, and the company left
// again. The last state must match the first.
TEST_P(MenuDelConsolidador, SinEmpresaSoloArchivoYAyudaYLosPasosEsperanUnUsuario)
{
    // The menu's own action is its entry in the bar. Its state is separate from that of the items
    // inside, which habilitados reads one by one.
    EXPECT_FALSE(ventana->Menu(MDIMenuPrincipal::Generar)->menuAction()->isEnabled());
    EXPECT_FALSE(ventana->Menu(MDIMenuPrincipal::Actualizar)->menuAction()->isEnabled());
    EXPECT_TRUE(ventana->Item(MDIMenuPrincipal::Archivo, 1)->isEnabled());
    EXPECT_FALSE(ventana->Item(MDIMenuPrincipal::Archivo, 3)->isEnabled());
    EXPECT_TRUE(ventana->Item(MDIMenuPrincipal::Archivo, 5)->isEnabled());
    // Every step is listed, those still to come disabled with their status tip.
    for (MDIMenuPrincipal::Arreglo arreglo :
         {MDIMenuPrincipal::Generar, MDIMenuPrincipal::Actualizar}) {
        // The count must be exact, so a separator or an additional entry in a step menu would also
        // fail here.
        EXPECT_EQ(ventana->Menu(arreglo)->actions().size(), MDIMenuPrincipal::kPasos);
        // An action's visibility is its own property, so this holds although the window has not
        // been shown.
        EXPECT_TRUE(ventana->Item(arreglo, 9)->isVisible());
        EXPECT_EQ(ventana->Item(arreglo, 9)->statusTip(),
                  QStringLiteral("Esta opción aún no está disponible."));
    }

    // Panel 1 is filled by hand so that the check after SinEmpresa proves it was emptied, not that
    // it had been empty from the start.
    ventana->Panel(1)->setText(QStringLiteral("Prueba"));
    ventana->HabilitoMenusProcesos(QStringLiteral("SUPER"));
    EXPECT_TRUE(ventana->Menu(MDIMenuPrincipal::Generar)->menuAction()->isEnabled());
    // SUPER has no locks here, so what comes on is what SetUp registered: steps 1 and 2 to
    // generate, step 1 to update. The remaining items stay off.
    EXPECT_EQ(habilitados(MDIMenuPrincipal::Generar), (QList<int>{1, 2}));
    EXPECT_EQ(habilitados(MDIMenuPrincipal::Actualizar), QList<int>{1});
    // Compaction waits for the intermediate database, whatever the session.
    EXPECT_FALSE(ventana->Item(MDIMenuPrincipal::Archivo, 3)->isEnabled());

    ventana->SinEmpresa();
    EXPECT_FALSE(ventana->Menu(MDIMenuPrincipal::Generar)->menuAction()->isEnabled());
    EXPECT_FALSE(ventana->Menu(MDIMenuPrincipal::Actualizar)->menuAction()->isEnabled());
    EXPECT_TRUE(ventana->Panel(1)->text().isEmpty());
}

// Runs one window through several users and lock rows, reading after each which steps remain
// enabled.
TEST_P(MenuDelConsolidador, LosBloqueosCSDelUsuarioApaganSusPasos)
{
    // Position N locks item N of "&Generar", position 15 + N item N of "&Actualizar".
    const auto bloqueo = [](std::initializer_list<int> posiciones) {
        QString f(100, u'N');
        // Positions count from 1 and string indexes from 0. For example, {2, 16} puts an S at
        // indexes 1 and 15, which locks item 2 of the first menu and item 1 of the second.
        for (int p : posiciones)
            f[p - 1] = u'S';
        return f;
    };
    struct Caso
    {
        const char *usuario;
        // No value means that no row is written at all, which is a different case from a row
        // without locks. Both must leave the steps enabled.
        std::optional<QString> bloqueos;
        QList<int> generar;
        QList<int> actualizar;
    };
    // The last case gives SUPER locks on the three registered steps and still expects them
    // enabled: that user's locks are not applied. Position 17 is item 2 of the update menu, which
    // has no registered window, so it is off with or without the lock.
    const Caso casos[] = {
        {"VENTAS", std::nullopt, {1, 2}, {1}},
        {"VENTAS", bloqueo({1}), {2}, {1}},
        {"VENTAS", bloqueo({2, 16}), {1}, {}},
        // A lock on an item still to come changes nothing.
        {"VENTAS", bloqueo({3, 17}), {1, 2}, {1}},
        {"SUPER", bloqueo({1, 2, 16}), {1, 2}, {1}},
    };
    for (const Caso &caso : casos) {
        const QString usuario = QString::fromLatin1(caso.usuario);
        // The VENTAS cases share one key, so the previous row has to go before the next is
        // written, and the case without a row needs the table empty.
        ejecuto(QStringLiteral("DELETE FROM TABLAS"));
        // The key is SI051, the user name filled up to eight characters, and CS. A name of another
        // length would miss the row and its locks.
        if (caso.bloqueos)
            filaTablas(QStringLiteral("SI051") + RutinasPemrin::CompletoEspacios(usuario, 8) +
                           QStringLiteral("CS"),
                       *caso.bloqueos);
        // Going through the state without a company first keeps the previous case's enabled steps
        // from passing as this one's result.
        ventana->SinEmpresa();
        ventana->HabilitoMenusProcesos(usuario);
        // Twenty characters of the row are enough for the failure message, as the highest position
        // used in the cases is 17.
        const std::string donde =
            usuario.toStdString() + " " +
            caso.bloqueos.value_or(QStringLiteral("-")).left(20).toStdString();
        EXPECT_EQ(habilitados(MDIMenuPrincipal::Generar), caso.generar) << donde;
        EXPECT_EQ(habilitados(MDIMenuPrincipal::Actualizar), caso.actualizar) << donde;
    }
}

// First drives three refusals with a second window loaded, then closes the main window once it is
// alone.
TEST_P(MenuDelConsolidador, ConOtraVentanaCargadaArchivoYElCierreSeRehusan)
{
    ventana->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
    // A window loaded and hidden counts as one shown.
    auto otra = std::make_unique<QDialog>(ventana.get());
    // The three refusals share this beginning and differ in the ending: the two menu items speak
    // of choosing the option, the control box of leaving the system.
    const QString antesDe = QStringLiteral(
        "Hay Formularios o Procesos ejecutándose. Cierre los Formularios o termine los Procesos "
        "antes de ");

    ventana->Item(MDIMenuPrincipal::Archivo, 5)->trigger();
    ventana->Item(MDIMenuPrincipal::Archivo, 1)->trigger();
    // The control box.
    ventana->close();
    // The texts are compared as an ordered list, so this also proves that each action gave exactly
    // one message: items 5 and 1, then the close.
    EXPECT_EQ(dialogos.textos(), (QStringList{antesDe + QStringLiteral("seleccionar esta opción."),
                                              antesDe + QStringLiteral("seleccionar esta opción."),
                                              antesDe + QStringLiteral("salir del sistema.")}));
    // A refused close must leave the session usable, with the window on screen and the company's
    // connection open.
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_TRUE(ConexionGestion->State());

    // Alone, the control box closes it, and the connections go with it.
    otra.reset();
    // Drops the three refusals already recorded, so that the empty list checked below speaks for
    // the second close alone.
    dialogos.olvido();
    ventana->close();
    // Waiting runs the event loop, so the check also holds if the window is hidden a little after
    // close() returns.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !ventana->isVisible(); }));
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_FALSE(ConexionGestion->State());
}

// Fires each menu entry without opening the menu on screen and reads the code it leaves in
// OpcionMenuContextual.
TEST_P(MenuDelConsolidador, CadaItemDeLosMenusContextualesDejaSuCodigo)
{
    struct Caso
    {
        const char *menu;
        // Counts from 1 over the menu's actions, whatever their kind. Positions 6 and 11 of
        // PopUpGrilla have no case in the table.
        int item;
        const char *texto;
        const char *codigo;
    };
    const Caso casos[] = {
        {"PopUpABM", 1, "Nuevo", "N"},
        {"PopUpABM", 2, "Eliminar", "E"},
        {"PopUpABM", 3, "Modificar", "M"},
        {"PopUpABM", 4, "Copiar", "C"},
        {"PopUpABM", 5, "Imagen", "I"},
        {"PopUpGrilla", 1, "Ordenar", "O"},
        {"PopUpGrilla", 2, "Buscar", "B"},
        {"PopUpGrilla", 3, "Filtrar", "F"},
        {"PopUpGrilla", 4, "Eliminar Filtros", "L"},
        {"PopUpGrilla", 5, "Refrescar", "R"},
        {"PopUpGrilla", 7, "Ocultar Columna", "I"},
        {"PopUpGrilla", 8, "Restablecer Columnas", "V"},
        {"PopUpGrilla", 9, "Configurar Grilla", "C"},
        {"PopUpGrilla", 10, "Guardar Configuración", "G"},
        {"PopUpGrilla", 12, "Exportar a Excel", "E"},
        {"PopUpGrilla", 13, "Exportar a Archivo", "T"},
    };
    for (const Caso &caso : casos) {
        QMenu *menu = ventana->MenuContextual(QString::fromLatin1(caso.menu));
        ASSERT_NE(menu, nullptr) << caso.menu;
        // value() gives null when the position is past the end, so a menu that lost an item fails
        // at the assertion below instead of reading outside the list.
        QAction *accion = menu->actions().value(caso.item - 1);
        ASSERT_NE(accion, nullptr) << caso.menu << " " << caso.item;
        EXPECT_EQ(accion->text(), QString::fromUtf8(caso.texto)) << caso.menu << " " << caso.item;
        // This text is none of the codes. An entry that leaves the variable untouched therefore
        // fails, and cannot pass on the code of the previous case.
        OpcionMenuContextual = QStringLiteral("sin elegir");
        menu->triggered(accion);
        EXPECT_EQ(OpcionMenuContextual, QString::fromLatin1(caso.codigo))
            << caso.menu << " " << caso.item;
    }
    // The edit menu's separator is hidden; an item another window adds reports its position.
    QMenu *abm = ventana->MenuContextual(QStringLiteral("PopUpABM"));
    // Five entries and the hidden separator make six, so the action added next is the seventh and
    // reports 7: hidden actions count in the position.
    ASSERT_EQ(abm->actions().size(), 6);
    EXPECT_FALSE(abm->actions().at(5)->isVisible());
    QAction *agregado = abm->addAction(QStringLiteral("Propio"));
    abm->triggered(agregado);
    EXPECT_EQ(OpcionMenuContextual, QStringLiteral("7"));
    EXPECT_EQ(ventana->MenuContextual(QStringLiteral("PopUp")), nullptr);
    // The chosen option is a global and must not reach another test with the value left here.
    OpcionMenuContextual.clear();
}

// Sends key events to an unrelated line edit and checks that the main window's two lock panels
// follow them.
TEST_P(MenuDelConsolidador, LosPanelesMayusYNumSiguenLosBloqueosDeCadaTecla)
{
    QLabel *mayusculas = ventana->Panel(3);
    QLabel *numeros = ventana->Panel(4);
    ASSERT_NE(mayusculas, nullptr);
    ASSERT_NE(numeros, nullptr);
    // The texts stay fixed; a panel shows its lock as on by being enabled. Both start off, before
    // any key has been seen.
    EXPECT_EQ(mayusculas->text(), QStringLiteral("MAYÚS"));
    EXPECT_EQ(numeros->text(), QStringLiteral("NÚM"));
    EXPECT_FALSE(mayusculas->isEnabled());
    EXPECT_FALSE(numeros->isEnabled());

    // The window system's modifier bits: shift 0x01, lock 0x02, control 0x04, number lock
    // 0x10. A key pressed in any window of the program tells them.
    struct Caso
    {
        QEvent::Type tipo;
        quint32 nativos;
        bool mayusculas;
        bool numeros;
    };
    // Shift and control must not matter: 0x11 is number lock with shift and lights one panel, 0x05
    // is shift with control and lights none, 0x17 has the four bits and lights both. Releases
    // count as presses do.
    const Caso casos[] = {
        {QEvent::KeyPress, 0x02, true, false},  {QEvent::KeyRelease, 0x12, true, true},
        {QEvent::KeyPress, 0x11, false, true},  {QEvent::KeyPress, 0x05, false, false},
        {QEvent::KeyRelease, 0x17, true, true}, {QEvent::KeyPress, 0x00, false, false},
    };
    QLineEdit otraVentana;
    for (const Caso &caso : casos) {
        // The Qt modifiers stay empty in each case, so the panels can learn the locks only from
        // the native bits.
        QKeyEvent tecla(caso.tipo, Qt::Key_A, Qt::NoModifier, 38, 97, caso.nativos,
                        QStringLiteral("a"));
        // sendEvent delivers before it returns, so the panels can be checked at once. The line
        // edit is no child of the main window, which must therefore see keys sent elsewhere.
        QCoreApplication::sendEvent(&otraVentana, &tecla);
        EXPECT_EQ(mayusculas->isEnabled(), caso.mayusculas) << caso.nativos;
        EXPECT_EQ(numeros->isEnabled(), caso.numeros) << caso.nativos;
    }
}

// Resizes the window down and up, checking the logo's place each time, and then hides it and
// brings it back.
TEST_P(MenuDelConsolidador, ElLogoQuedaCentradoSobreLaBarraDeEstadoAlCambiarDeTamanio)
{
    ventana->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
    const QWidget *logo = ventana->Logo();
    const QWidget *registrado = ventana->findChild<QWidget *>(QStringLiteral("LBLRegistrado"));
    ASSERT_NE(registrado, nullptr);
    EXPECT_TRUE(logo->isVisible());
    EXPECT_TRUE(registrado->isVisible());
    for (const QSize tamanio : {QSize(1000, 700), QSize(640, 480), QSize(1366, 768)}) {
        ventana->resize(tamanio);
        // The window system may apply a resize later, so the positions are read only once the
        // window has the size asked for.
        ASSERT_TRUE(QTest::qWaitFor([&] { return ventana->size() == tamanio; }));
        const int barra = ventana->statusBar()->height();
        // Centred across, and raised from the middle by twice the status bar. A logo of 200 by 100
        // with a bar of 20, in 1000 by 700, would lie at x 400 and y 300 - 40 = 260.
        EXPECT_EQ(logo->x(), (tamanio.width() - logo->width()) / 2) << tamanio.width();
        EXPECT_EQ(logo->y(), (tamanio.height() - logo->height()) / 2 - 2 * barra)
            << tamanio.height();
        // The label's top left corner sits on the logo's bottom right corner, so it has to move
        // with the logo.
        EXPECT_EQ(registrado->pos(), logo->pos() + QPoint(logo->width(), logo->height()));
    }
    ventana->MuestroLogo(false);
    EXPECT_FALSE(logo->isVisible());
    EXPECT_FALSE(registrado->isVisible());
    // A company left behind brings the logo back.
    ventana->SinEmpresa();
    EXPECT_TRUE(logo->isVisible());
}

TEST_P(MenuDelConsolidador, LasOpcionesDeSalidaAbrenLasImpresorasQueNoEnvianComandosFiscales)
{
    Consolidador::RegistroVentanas();
    QString abierta;
    // The handler is in place before the click, since it must catch the dialog as it appears. It
    // notes the name and rejects the dialog, so that nothing waits for a person.
    alMostrarse<QDialog>([&abierta](QDialog *impresoras) {
        abierta = impresoras->objectName();
        impresoras->reject();
    });
    {
        FRMSalida salida;
        auto *boton = salida.findChild<QPushButton *>(QStringLiteral("CMDImpresoras"));
        ASSERT_NE(boton, nullptr);
        ASSERT_TRUE(boton->isEnabled());
        boton->click();
    }
    EXPECT_EQ(abierta, QStringLiteral("FRMImpresoras"));
    // No fiscal printer is reached from here: its test answers failure having sent nothing.
    EXPECT_FALSE(ComandosFiscales::Instalado());
    // With no fiscal commands installed, as just checked, a complete printer record still makes
    // Pruebo answer false.
    RegistroListado r = PanelFiscal::Registro(QStringLiteral("EPSON"), QStringLiteral("TM-U220"),
                                              QStringLiteral("COM1"), QStringLiteral("S"));
    EXPECT_FALSE(PanelFiscal::Pruebo(r));
    Ventanas::Retiro(QStringLiteral("FRMImpresoras"));
}

// Opens and closes the printers once for each value of ControlDeClaves and checks that the menus
// are rebuilt for the user and the company.
TEST_P(MenuDelConsolidador, AlCerrarLasImpresorasLosPasosSiguenAlUsuarioYALaClaveDeLaEmpresa)
{
    Consolidador::RegistroVentanas();
    // VENTAS may not export step 2.
    QString bloqueos(100, u'N');
    // Index 1 is position 2, the lock on item 2 of the first step menu, which leaves item 1 as its
    // sole enabled step.
    bloqueos[1] = u'S';
    filaTablas(QStringLiteral("SI051") +
                   RutinasPemrin::CompletoEspacios(QStringLiteral("VENTAS"), 8) +
                   QStringLiteral("CS"),
               bloqueos);
    PerfilUsuario = QStringLiteral("VENTAS");
    for (const bool conClave : {true, false}) {
        SCOPED_TRACE(conClave ? "con clave de administrador" : "sin clave de administrador");
        ControlDeClaves = conClave;
        // Whatever the menus showed while the printers were open.
        ventana->SinEmpresa();
        // The menus were switched off just before, so whatever is enabled below was enabled by
        // closing this dialog.
        alMostrarse<QDialog>([](QDialog *impresoras) { impresoras->reject(); });
        {
            FRMSalida salida;
            salida.findChild<QPushButton *>(QStringLiteral("CMDImpresoras"))->click();
        }
        EXPECT_TRUE(ventana->Menu(MDIMenuPrincipal::Generar)->menuAction()->isEnabled());
        EXPECT_EQ(habilitados(MDIMenuPrincipal::Generar), QList<int>{1});
        // A company that may not be updated stays so.
        const QAction *actualizar = ventana->Menu(MDIMenuPrincipal::Actualizar)->menuAction();
        // The user has no lock on this menu in either pass, so the difference comes from the
        // company: enabled with the administrator key, and off with an explaining status tip
        // without it.
        EXPECT_EQ(actualizar->isEnabled(), conClave);
        EXPECT_EQ(actualizar->statusTip().startsWith(
                      QStringLiteral("La empresa no tiene clave de administrador")),
                  !conClave);
    }
    // The key control, the profile and the installed menus are shared by the whole program, so
    // they are reset before this test's window is destroyed.
    ControlDeClaves = false;
    PerfilUsuario.clear();
    ConstantesInicio::InstaloMenusDelPrograma({});
    Ventanas::Retiro(QStringLiteral("FRMImpresoras"));
}

// Gives the parameterized tests above the engines to run on; without an instantiation a TEST_P has
// no parameter and does not run.
TMOX_MOTORES_DE_PRUEBA(MenuDelConsolidador);

} // namespace
