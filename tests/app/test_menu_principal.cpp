/*
 * Exercises the main window itself: the menus it builds, the settings it reads when built and
 * writes when closed, the refusal of a second copy, and the background colour. The cases prepare
 * the store through guardo() before building a MDIMenuPrincipal and read it back through leo()
 * after closing it. The open company, the profile and the folders are globals shared with the
 * window, so SetUp and TearDown reset them, and a case that changes others clears them itself.
 * Cargada() tells whether a window really loaded, since a refused one still exists as an object.
 */
#include "ArchivoEmpresas.h"
#include "BaseIni.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "MDIMenuPrincipal.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "Registro.h"
#include "Sistema.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <optional>

namespace {

// The settings section that holds the window's position, the count of latest companies, the last
// company opened and the permission for several copies.
const QString kVarios = QStringLiteral("Varios");

// Each case on a workstation of its own, with no company open and the end of the program
// recorded instead of done.
class MenuPrincipal : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The path is kept because some cases delete the file or check that it was not created.
        registro = dir.filePath(QStringLiteral("Tmox7.ini"));
        qputenv("TMOX_REGISTRO", registro.toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
        // With no open company, closing a window leaves the saved list of companies as it was.
        EmpresaActual.clear();
        DatosGenerales.UltimasEmpresas = 0;
        // The code is kept in an optional, so a program that ended with 0 differs from one that
        // did not end.
        Sistema::reemplazoFinDelPrograma([this](int codigo) { fin = codigo; });
    }
    void TearDown() override
    {
        // The colour case logs a user in and sets a company folder; neither may reach the next
        // case.
        PerfilUsuario.clear();
        DirectorioEmpresaActual.clear();
        // The replacement captures this and must not outlive the fixture.
        Sistema::reemplazoFinDelPrograma({});
        qunsetenv("TMOX_REGISTRO");
        qunsetenv("XDG_RUNTIME_DIR");
    }

    static void guardo(const QString &seccion, const QString &valor, const QString &texto)
    {
        Registry::GraboRegistro(seccion, valor, texto);
    }
    static QString leo(const QString &seccion, const QString &valor)
    {
        return Registry::LeoRegistro(seccion, valor);
    }
    // Sections count from 1: n = 1 gives "Ultimas Empresas\1".
    static QString seccionUltima(int n)
    {
        return QStringLiteral("Ultimas Empresas\\") + QString::number(n);
    }
    static QStringList ultimasEnMenu(const MDIMenuPrincipal &v)
    {
        QStringList textos;
        // The latest companies follow the separator at item 13 of the File array. Item() returns
        // null past the end, so with three companies the loop reads 14, 15 and 16 and stops at 17.
        for (int i = 14; QAction *a = v.Item(1, i); ++i)
            textos << a->text();
        return textos;
    }

    QTemporaryDir dir;
    QString registro;
    DialogosDePrueba dialogos;
    std::optional<int> fin;
};

TEST_F(MenuPrincipal, SinEmpresaSoloFuncionanArchivoYAyuda)
{
    MDIMenuPrincipal v;
    ASSERT_TRUE(v.Cargada());
    const std::pair<const char *, bool> menus[] = {
        {"&Archivo", true},      {"&Stock", false},        {"&Clientes", false},
        {"&Facturación", false}, {"&Proveedores", false},  {"Fon&dos", false},
        {"&Importación", false}, {"Co&mplementos", false}, {"&Opciones", false},
        {"A&yuda", true},
    };
    const QList<QAction *> barra = v.menuBar()->actions();
    // The sizes must match before the loop uses one index for both lists.
    ASSERT_EQ(barra.size(), qsizetype(std::size(menus)));
    for (qsizetype i = 0; i < barra.size(); ++i) {
        EXPECT_EQ(barra[i]->text(), QString::fromUtf8(menus[i].first));
        EXPECT_EQ(barra[i]->isEnabled(), menus[i].second) << menus[i].first;
    }
    // File menu, items 1 to 13: the no-company state; the commands whose windows are still to
    // come say so.
    const struct
    {
        const char *texto;
        bool habilitado;
        // Kept apart from habilitado: "&Nuevo Login" is disabled only because no company is open,
        // while "&Agregar Empresa" has no window to open and carries a tip saying so.
        bool disponible;
    } archivo[] = {
        {"&Seleccionar Empresa", true, true},
        {"&Agregar Empresa", false, false},
        {"&Eliminar Empresa", true, true},
        {"", false, true},
        {"&Usuarios y Contraseñas", false, false},
        {"&Nuevo Login", false, true},
        {"&Cambiar Contraseña", false, true},
        {"Ce&rrar Sesión", false, true},
        {"Configurar Conexión a la &Base de Datos", false, false},
        {"Configurar Ubicación Archivo de E&mpresas", true, true},
        {"", false, true},
        {"Sa&lir", true, true},
    };
    // Items count from 1 and the table from 0, hence the i - 1. Item 13, the separator before the
    // latest companies, is checked further down.
    for (int i = 1; i <= 12; ++i) {
        QAction *a = v.Item(1, i);
        ASSERT_NE(a, nullptr) << i;
        EXPECT_EQ(a->text(), QString::fromUtf8(archivo[i - 1].texto)) << i;
        if (a->isSeparator())
            continue;
        EXPECT_EQ(a->isEnabled(), archivo[i - 1].habilitado) << i;
        EXPECT_EQ(MDIMenuPrincipal::Disponible(a), archivo[i - 1].disponible) << i;
        EXPECT_EQ(a->statusTip().isEmpty(), archivo[i - 1].disponible) << i;
    }
    EXPECT_EQ(v.Item(1, 1)->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
    EXPECT_EQ(v.Item(1, 12)->shortcut(), QKeySequence(QStringLiteral("Ctrl+X")));
    EXPECT_TRUE(v.Item(1, 13)->isSeparator());
    // The separator exists from the start but stays hidden while there are no latest companies
    // below it.
    EXPECT_FALSE(v.Item(1, 13)->isVisible());
    EXPECT_TRUE(v.Panel(1)->text().isEmpty());
    EXPECT_TRUE(v.Panel(2)->text().isEmpty());
    // TMOX_VERSION has to be a string literal for QStringLiteral to accept it.
    EXPECT_EQ(v.windowTitle(), QStringLiteral(" BRENFOLD SOFTWARE - Ormiva Versión ") +
                                   QStringLiteral(TMOX_VERSION));
}

// A menu never makes a disabled item active, so it shows no status tip for one by itself.
// A letter of the settings menu opens its one item at once: no two items answer the same one,
// which would only move between them.
TEST_F(MenuPrincipal, CadaLetraDelMenuOpcionesEsDeUnSoloItem)
{
    MDIMenuPrincipal v;
    ASSERT_TRUE(v.Cargada());
    QMenu *opciones = v.MenuSuperior(QStringLiteral("MNUOpciones"));
    ASSERT_NE(opciones, nullptr);
    QHash<QChar, QStringList> porLetra;
    for (QAction *a : opciones->actions()) {
        // The letter after the ampersand is the one that answers the keyboard; for "&Opciones" it
        // is "o".
        const qsizetype y = a->text().indexOf(u'&');
        // The bound leaves out a text that ends in an ampersand, where no letter follows. Lower
        // case makes "&A" and "&a" the same key, as they are when typed.
        if (!a->isSeparator() && y >= 0 && y + 1 < a->text().size())
            porLetra[a->text().at(y + 1).toLower()] << a->text();
    }
    // Without any letter the loop below would check nothing and pass.
    EXPECT_FALSE(porLetra.isEmpty());
    for (auto it = porLetra.cbegin(); it != porLetra.cend(); ++it)
        EXPECT_EQ(it.value().size(), 1) << it.value().join(u'|').toStdString();
}

// Alt and a letter in a child window press its own button of that letter, or go to the box its
// label names, before the menu bar's menu of the same letter ("&Archivo"); the letter is not
// typed into the box that had the focus. A letter of none of its controls is the menu's.
TEST_F(MenuPrincipal, LaLetraDeUnBotonDeLaVentanaActivaGanaALaDelMenu)
{
    MDIMenuPrincipal v;
    ASSERT_TRUE(v.Cargada());
    v.show();
    auto *formulario = new QWidget;
    auto *caja = new QLineEdit(formulario);
    auto *otra = new QLineEdit(formulario);
    auto *rotulo = new QLabel(QStringLiteral("&Nombre"), formulario);
    // The buddy is what sends Alt+N on the label to the second box.
    rotulo->setBuddy(otra);
    auto *boton = new QPushButton(QStringLiteral("&Aceptar"), formulario);
    auto *disposicion = new QVBoxLayout(formulario);
    // The element type is spelled out because pointers to different widget classes do not give a
    // common type by themselves.
    for (QWidget *w : std::initializer_list<QWidget *>{caja, rotulo, otra, boton})
        disposicion->addWidget(w);
    QMdiSubWindow *hija = v.Area()->addSubWindow(formulario);
    hija->show();
    v.Area()->setActiveSubWindow(hija);
    // Focus and shortcuts work only in an active window, and activation may come some time after
    // show().
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    int pulsado = 0;
    QObject::connect(boton, &QPushButton::clicked, [&pulsado] { ++pulsado; });
    // The focus starts in the first box, so a letter that was typed instead of taken as a shortcut
    // would appear there.
    caja->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(caja, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(pulsado, 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the File menu stays closed";
    EXPECT_TRUE(caja->text().isEmpty());
    // The focus goes back to the first box, so that finding it in the second one afterwards is the
    // work of Alt+N alone.
    caja->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(caja, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), otra);
    EXPECT_TRUE(otra->text().isEmpty());
    // Alt+N only moves the focus; the count stays at the one press from Alt+A.
    EXPECT_EQ(pulsado, 1);
}

TEST_F(MenuPrincipal, UnItemQueAunNoEstaDisponibleLoDiceEnLaBarraDeEstadoAlPasarSobreEl)
{
    MDIMenuPrincipal v;
    v.show();
    QAction *agregar = v.Item(1, 2);
    // The case means nothing if this item is available, since it would then have no tip to show.
    ASSERT_FALSE(MDIMenuPrincipal::Disponible(agregar));
    QAction *deBarra = v.menuBar()->actions().first();
    QMenu *archivo = deBarra->menu();
    // The menu is opened with a real click, so that the mouse moves below reach it as an open
    // popup.
    QTest::mouseClick(v.menuBar(), Qt::LeftButton, {},
                      v.menuBar()->actionGeometry(deBarra).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(archivo));
    QTest::mouseMove(archivo, archivo->actionGeometry(agregar).center());
    // The message follows the mouse move through events, so it is waited for instead of being read
    // at once.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return v.statusBar()->currentMessage() == agregar->statusTip(); }));
    EXPECT_FALSE(agregar->statusTip().isEmpty());
    // An item that works has nothing to say there.
    QTest::mouseMove(archivo, archivo->actionGeometry(v.Item(1, 12)).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return v.statusBar()->currentMessage().isEmpty(); }));
    // The popup is put away before the window that owns it is destroyed.
    archivo->hide();
}

TEST_F(MenuPrincipal, LaBarraDeEstadoMuestraLaFechaConElDiaPrimero)
{
    // The date is taken before and after the window is built, so that a run crossing midnight can
    // match either day.
    const QDate hoy = QDate::currentDate();
    MDIMenuPrincipal v;
    const QDate despues = QDate::currentDate();
    QStringList textos;
    // The date is looked for among all the labels of the bar, so the case does not depend on its
    // position.
    for (const QLabel *panel : v.statusBar()->findChildren<QLabel *>())
        textos << panel->text();
    // Whatever the workstation's language: "18/12/2026", never "12/18/26" or "18 Dec 2026".
    EXPECT_TRUE(textos.contains(hoy.toString(QStringLiteral("dd/MM/yyyy"))) ||
                textos.contains(despues.toString(QStringLiteral("dd/MM/yyyy"))))
        << textos.join(QLatin1Char('|')).toStdString();
}

TEST_F(MenuPrincipal, LosArreglosDelMenuSiguenElOrdenDeSusItems)
{
    MDIMenuPrincipal v;
    // Array, an item, its caption, and how many items the array holds.
    const std::tuple<int, int, const char *, int> items[] = {
        {2, 17, "Control de &Inventario", 17},
        {21, 4, "Re&cálculo del P.P.P.", 7},
        {2101, 3, "&Usuario/Departamento", 3},
        {3, 30, "Ajuste Automático de Saldos", 30},
        {317, 6, "Si.&Fe.Re.", 7},
        {4, 12, "&Distribución", 16},
        {516, 8, "&Validez de Comprobantes", 8},
        {6, 16, "Listados de  &Tarjetas", 18},
        {9, 7, "&Recepción", 7},
        {7, 27, "Generación del Catálogo", 27},
    };
    // Finding the item at the total and none at the next index fixes the size of the array: array
    // 2 has an item 17 and no item 18.
    for (const auto &[arreglo, indice, texto, total] : items) {
        QAction *a = v.Item(arreglo, indice);
        ASSERT_NE(a, nullptr) << arreglo << "/" << indice;
        EXPECT_EQ(a->text(), QString::fromUtf8(texto));
        EXPECT_NE(v.Item(arreglo, total), nullptr) << arreglo;
        EXPECT_EQ(v.Item(arreglo, total + 1), nullptr) << arreglo;
    }
    // A submenu parent is the menu of its array.
    EXPECT_EQ(v.Item(3, 18)->menu()->actions().first(), v.Item(317, 1));
    EXPECT_TRUE(v.MenuSuperior(QStringLiteral("MNUComplementos"))->actions().isEmpty());
}

TEST_F(MenuPrincipal, ElMenuArchivoListaLasUltimasEmpresas)
{
    struct Caso
    {
        const char *cantidad; // nullptr: no value stored
        QStringList guardadas;
        QStringList items;
    };
    // Without a stored count nothing is listed, even though a company is saved. With "3" the empty
    // name is skipped, " Gama " loses its blanks and the numbers run over what is shown, so the
    // third saved name becomes "&2 Gama". A stored "12" counts as 5, so F is left out.
    const Caso casos[] = {
        {nullptr, {QStringLiteral("A")}, {}},
        {"3",
         {QStringLiteral("Alfa"), QString(), QStringLiteral(" Gama ")},
         {QStringLiteral("&1 Alfa"), QStringLiteral("&2 Gama")}},
        {"12",
         {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
          QStringLiteral("E"), QStringLiteral("F")},
         {QStringLiteral("&1 A"), QStringLiteral("&2 B"), QStringLiteral("&3 C"),
          QStringLiteral("&4 D"), QStringLiteral("&5 E")}},
    };
    for (const Caso &c : casos) {
        // The store is removed each round, or names saved by the previous round would still be
        // there for the next.
        QFile::remove(registro);
        if (c.cantidad)
            guardo(kVarios, QStringLiteral("Ultimas Empresas"), QString::fromLatin1(c.cantidad));
        for (qsizetype n = 0; n < c.guardadas.size(); ++n)
            guardo(seccionUltima(int(n) + 1), QStringLiteral("Nombre"), c.guardadas[n]);
        MDIMenuPrincipal v;
        EXPECT_EQ(ultimasEnMenu(v), c.items);
        EXPECT_EQ(v.Item(1, 13)->isVisible(), !c.items.isEmpty());
    }
}

TEST_F(MenuPrincipal, AlSalirLaEmpresaAbiertaPasaPrimeraEnLaLista)
{
    guardo(kVarios, QStringLiteral("Ultimas Empresas"), QStringLiteral("3"));
    guardo(kVarios, QStringLiteral("Empresa"), QStringLiteral("A"));
    // The code unit of A plus n - 1 gives A, B and C for sections 1 to 3.
    for (int n = 1; n <= 3; ++n)
        guardo(seccionUltima(n), QStringLiteral("Nombre"), QString(QChar(u'A' + n - 1)));
    {
        // In its own block so that this window is gone before the second one is built.
        MDIMenuPrincipal v;
        v.show();
        // A run that opened no company leaves the list and the last company alone.
        v.close();
    }
    EXPECT_EQ(leo(seccionUltima(1), QStringLiteral("Nombre")), QStringLiteral("A"));
    EXPECT_EQ(leo(seccionUltima(2), QStringLiteral("Nombre")), QStringLiteral("B"));
    EXPECT_EQ(leo(kVarios, QStringLiteral("Empresa")), QStringLiteral("A"));

    MDIMenuPrincipal v;
    v.show();
    // Stands in for opening a company: closing reads these globals. B moves ahead of A, C keeps
    // the third place, and B also becomes the last company opened.
    DatosGenerales.UltimasEmpresas = 3;
    EmpresaActual = QStringLiteral("B");
    v.close();
    EXPECT_EQ(leo(seccionUltima(1), QStringLiteral("Nombre")), QStringLiteral("B"));
    EXPECT_EQ(leo(seccionUltima(2), QStringLiteral("Nombre")), QStringLiteral("A"));
    EXPECT_EQ(leo(seccionUltima(3), QStringLiteral("Nombre")), QStringLiteral("C"));
    EXPECT_EQ(leo(kVarios, QStringLiteral("Empresa")), QStringLiteral("B"));
}

TEST_F(MenuPrincipal, UnaSegundaCopiaSeRechazaSalvoQueElPuestoPermitaVarias)
{
    // The test holds the lock itself and so plays the first copy. A wait of 0 makes tryLock()
    // answer at once.
    QLockFile otraCopia(ConstantesInicio::ArchivoInstancia());
    ASSERT_TRUE(otraCopia.tryLock(0));
    {
        MDIMenuPrincipal v;
        // The constructor finishes even when the copy is refused, so the object must be asked
        // whether it loaded.
        EXPECT_FALSE(v.Cargada());
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        const Dialogos::Mensaje &m = dialogos.mostrados().first();
        EXPECT_EQ(m.texto, QStringLiteral("Instancia Duplicada"));
        EXPECT_EQ(m.icono, Dialogos::Icono::Critico);
        EXPECT_EQ(m.titulo, QStringLiteral(" BRENFOLD SOFTWARE - Ormiva"));
        // Fails as well if the end was not asked for, because an empty optional is not equal to 0.
        EXPECT_EQ(fin, 0);
        // Closing a refused window must not save its position or the companies, which the check on
        // the file below confirms.
        v.close();
    }
    // Nothing was written on the way out.
    EXPECT_FALSE(QFileInfo::exists(registro));

    dialogos.olvido();
    fin.reset();
    // otraCopia still holds the lock at this point, so only this setting lets the next window
    // load.
    guardo(kVarios, QStringLiteral("MultiplesInstancias"), QStringLiteral("S"));
    MDIMenuPrincipal v;
    EXPECT_TRUE(v.Cargada());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_FALSE(fin.has_value());
}

// A copy killed while it was making its instance file leaves it empty, and holds nothing: the
// next copy starts, and then holds the instance itself.
TEST_F(MenuPrincipal, ElArchivoVacioDeUnaCopiaMuertaNoRechazaLaSiguiente)
{
    // Creates the file with nothing in it, so it names no owner although it exists.
    QFile dejado(ConstantesInicio::ArchivoInstancia());
    ASSERT_TRUE(dejado.open(QIODevice::WriteOnly | QIODevice::Truncate));
    dejado.close();
    MDIMenuPrincipal v;
    EXPECT_TRUE(v.Cargada());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_FALSE(fin.has_value());

    // The first window is still alive, so this refusal shows that it took the lock over the empty
    // file.
    MDIMenuPrincipal segunda;
    EXPECT_FALSE(segunda.Cargada());
    EXPECT_EQ(dialogos.titulos().size(), 1);
    EXPECT_EQ(fin, 0);
    segunda.close();
}

TEST_F(MenuPrincipal, LaPosicionSeRestauraSoloFueraDeMaximizadoYSeGrabaAlCerrar)
{
    {
        // Left alone does not place the window: with no Maximizado stored it opens maximized.
        guardo(kVarios, QStringLiteral("Left"), QStringLiteral("1500"));
        MDIMenuPrincipal v;
        EXPECT_TRUE(v.windowState().testFlag(Qt::WindowMaximized));
    }
    // The blanks around the N must not keep it from being recognised.
    guardo(kVarios, QStringLiteral("Maximizado"), QStringLiteral(" N "));
    guardo(kVarios, QStringLiteral("Top"), QStringLiteral("no"));
    int yPropia = 0;
    {
        // Without a stored size the window keeps its own.
        MDIMenuPrincipal v;
        EXPECT_EQ(v.size(), QSize(1024, 700));
        // Taken with the unreadable Top already stored; it is the height on the screen that the
        // next window should have as well.
        yPropia = v.pos().y();
    }
    guardo(kVarios, QStringLiteral("Height"), QStringLiteral("9000"));
    guardo(kVarios, QStringLiteral("Width"), QStringLiteral("12000"));
    MDIMenuPrincipal w;
    EXPECT_FALSE(w.windowState().testFlag(Qt::WindowMaximized));
    // Positions are stored in twips, 1440 to the inch. At 96 dpi a Left of 1500 is 100 pixels, a
    // Height of 9000 is 600 and a Width of 12000 is 800.
    const auto pixeles = [](int twips, int dpi) { return qRound(twips * dpi / 1440.0); };
    EXPECT_EQ(w.pos().x(), pixeles(1500, w.logicalDpiX()));
    // The unreadable Top is skipped.
    EXPECT_EQ(w.pos().y(), yPropia);
    // Vertical measures use the vertical resolution and horizontal ones the horizontal, as the two
    // may differ.
    EXPECT_EQ(w.height(), pixeles(9000, w.logicalDpiY()));
    EXPECT_EQ(w.width(), pixeles(12000, w.logicalDpiX()));

    w.show();
    // Sized in pixels so that saving has to convert back: at 96 dpi 400 by 300 pixels must be
    // written as 6000 and 4500.
    w.resize(pixeles(6000, w.logicalDpiX()), pixeles(4500, w.logicalDpiY()));
    w.close();
    EXPECT_EQ(leo(kVarios, QStringLiteral("Width")), QStringLiteral("6000"));
    EXPECT_EQ(leo(kVarios, QStringLiteral("Height")), QStringLiteral("4500"));
    EXPECT_FALSE(leo(kVarios, QStringLiteral("Top")).isEmpty());
}

TEST_F(MenuPrincipal, ConOtrasVentanasAbiertasSalirSeRechazaYLasOcultasReaparecen)
{
    MDIMenuPrincipal v;
    v.show();
    QMdiSubWindow *hija = v.Area()->addSubWindow(new QWidget);
    hija->show();
    // The window is minimized and its child hidden so that the refusal has something to bring
    // back; otherwise the user would be told of open forms without seeing any.
    v.showMinimized();
    hija->hide();

    v.Item(1, 12)->trigger();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("Hay Formularios o Procesos ejecutándose. Cierre los Formularios o "
                             "termine los Procesos antes de seleccionar esta opción."));
    EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Ormiva"));
    EXPECT_EQ(dialogos.mostrados().first().icono, Dialogos::Icono::Informacion);
    EXPECT_TRUE(v.isVisible());
    EXPECT_FALSE(v.isMinimized());
    EXPECT_TRUE(hija->isVisible());
    // Nor does the close box end the program.
    EXPECT_FALSE(v.close());
    EXPECT_TRUE(v.isVisible());
    // Every File command is held back the same way.
    dialogos.olvido();
    v.Item(1, 10)->trigger();
    EXPECT_EQ(dialogos.mostrados().size(), 1);

    // Once the child frame is gone nothing holds the window, and the same close is accepted.
    delete hija;
    EXPECT_TRUE(v.close());
}

TEST_F(MenuPrincipal, EliminarEmpresaSinArchivoDeEmpresasLoExplica)
{
    MDIMenuPrincipal v;
    // No companies folder has been set in this case, so there is no file to delete a company from.
    v.Item(1, 3)->trigger();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("No existe el archivo de empresas. Ingrese a la opción Seleccionar "
                             "Empresa para definir la ubicación del mismo."));
    EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Ormiva"));
}

TEST_F(MenuPrincipal, UnaUltimaEmpresaQueYaNoEstaEnLaListaNoSeAbre)
{
    // Ends in a slash because the file name is appended to it directly.
    const QString lista = dir.filePath(QStringLiteral("lista/"));
    ASSERT_TRUE(QDir().mkpath(lista));
    QFile empresas(lista + QStringLiteral("Tmo7Emp.dat"));
    ASSERT_TRUE(empresas.open(QIODevice::WriteOnly));
    // One line for each company, with the name before the comma and its folder after it. "Perdida"
    // is saved among the latest companies below but has no line here.
    empresas.write("Otra,/tmp/otra/\r\n");
    // Closing writes the buffered text out, so that the window finds the line when it reads the
    // list.
    empresas.close();
    RutinasGenerales::FijoDirectorioEmpresas(lista);
    guardo(kVarios, QStringLiteral("Ultimas Empresas"), QStringLiteral("1"));
    guardo(seccionUltima(1), QStringLiteral("Nombre"), QStringLiteral("Perdida"));
    // Another company is open, which makes it visible if the failed opening loses it.
    EmpresaActual = QStringLiteral("Abierta");
    MDIMenuPrincipal v;
    ASSERT_NE(v.Item(1, 14), nullptr);
    v.Item(1, 14)->trigger();
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    // Only the last message is checked, which allows for others shown before it.
    EXPECT_EQ(dialogos.mostrados().constLast().texto,
              QStringLiteral("No se Encontró la Carpeta o Directorio para la Empresa Perdida"));
    EXPECT_EQ(dialogos.mostrados().constLast().titulo, QStringLiteral("Abrir Empresa"));
    EXPECT_EQ(EmpresaActual, QStringLiteral("Abierta"));
    EXPECT_EQ(OperacionArchivo, 0);
    // TearDown() does not reset these folders, so they are cleared here to keep them from later
    // cases.
    DirectorioEmpresas.clear();
    DirectorioModelo.clear();
}

// Sends a single press straight to the widget, without a release and without depending on what
// lies under the mouse on the screen. sendEvent() returns after the press has been handled, so the
// result can be checked on the next line.
void presiono(QWidget *w, Qt::MouseButton boton)
{
    const QPointF punto(5, 5);
    QMouseEvent evento(QEvent::MouseButtonPress, punto, w->mapToGlobal(punto), boton, boton,
                       Qt::NoModifier);
    QApplication::sendEvent(w, &evento);
}

TEST_F(MenuPrincipal, ElBotonDerechoSobreElFondoEligeYGuardaElColorDelUsuario)
{
    DirectorioEmpresaActual = dir.path() + QLatin1Char('/');
    const QString baseIni = DirectorioEmpresaActual + QStringLiteral("Tmo7Base.ini");
    QFile f(baseIni);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[DATABASE]\r\nBASE=SQLite\r\n");
    f.close();
    // Reads the file anew at each call; a file that cannot be opened gives an empty array.
    const auto contenido = [&baseIni] {
        QFile archivo(baseIni);
        return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
    };
    const QByteArray antes = contenido();
    MDIMenuPrincipal v;
    ASSERT_TRUE(v.Cargada());
    QWidget *fondo = v.Area()->viewport();
    // The brush before any choice, which the background must keep in the steps that change
    // nothing.
    const QBrush sistema = v.Area()->background();

    // Nobody logged in: a colour chosen has no user to be kept for, and nothing changes.
    PerfilUsuario.clear();
    dialogos.respondoColor(QColor(1, 2, 3));
    presiono(fondo, Qt::RightButton);
    EXPECT_EQ(v.Area()->background(), sistema);
    EXPECT_EQ(contenido(), antes);

    // The profile begins with the user's name padded with blanks; "ANA" is the name under which
    // the colour is looked up below.
    PerfilUsuario = QStringLiteral("ANA     300000000   JEFE    SSSS");
    presiono(fondo, Qt::LeftButton);
    presiono(fondo, Qt::RightButton); // cancelled
    // The two requests are the press with nobody logged in and the cancelled one just above; the
    // left press in between added none.
    ASSERT_EQ(dialogos.coloresPedidos().size(), 2) << "the left button asks nothing";
    EXPECT_EQ(dialogos.coloresPedidos()[1], sistema.color());
    EXPECT_EQ(v.Area()->background(), sistema);
    EXPECT_EQ(contenido(), antes);

    dialogos.respondoColor(QColor(10, 20, 30));
    presiono(fondo, Qt::RightButton);
    EXPECT_EQ(v.Area()->background().color(), QColor(10, 20, 30));
    // Red is in the lowest byte and blue in the highest of the three, so 10, 20, 30 is stored as
    // 1971210.
    EXPECT_EQ(BaseIni::LeoColorDeFondo(DirectorioEmpresaActual, QStringLiteral("ANA")),
              30 * 65536 + 20 * 256 + 10);
    EXPECT_TRUE(contenido().startsWith(antes)) << "the database section stays as it was";

    // What is read back at the next login shows the same colour, which the dialog starts from.
    v.PongoColorDeFondo(std::nullopt);
    v.PongoColorDeFondo(BaseIni::LeoColorDeFondo(DirectorioEmpresaActual, QStringLiteral("ANA")));
    EXPECT_EQ(v.Area()->background().color(), QColor(10, 20, 30));
    presiono(fondo, Qt::RightButton);
    EXPECT_EQ(dialogos.coloresPedidos().constLast(), QColor(10, 20, 30));
    EXPECT_EQ(v.Area()->background().color(), QColor(10, 20, 30));

    // A press on a child window is not one on the background.
    auto *hija = new QWidget;
    v.Area()->addSubWindow(hija)->setGeometry(0, 0, 200, 200);
    const qsizetype pedidos = dialogos.coloresPedidos().size();
    // Qt passes a mouse event that a widget does not accept on to its parent, so a press on a form
    // can travel up towards the background.
    presiono(hija, Qt::RightButton);
    EXPECT_EQ(dialogos.coloresPedidos().size(), pedidos);
}

TEST_F(MenuPrincipal, LosMenusContextualesInformanElCodigoElegido)
{
    MDIMenuPrincipal v;
    QMenu *grilla = v.MenuContextual(QStringLiteral("PopUpGrilla"));
    ASSERT_NE(grilla, nullptr);
    ASSERT_EQ(grilla->actions().size(), 13);
    // Fourteen more actions after the original 13 give 27, so item 15 in the table is an added
    // one.
    for (int i = 0; i < 14; ++i)
        grilla->addAction(QStringLiteral("Agregado"));
    // Items count from 1. An original item reports its letter, and item 6 of PopUpGrilla an empty
    // code. An added item has no letter and reports its position, so item 15 gives "15".
    const std::tuple<const char *, int, const char *> casos[] = {
        {"PopUp", 1, "A"},        {"PopUp", 3, "S"},         {"PopUpABM", 1, "N"},
        {"PopUpABM", 5, "I"},     {"PopUpGrilla", 4, "L"},   {"PopUpGrilla", 6, ""},
        {"PopUpGrilla", 13, "T"}, {"PopUpGrilla", 15, "15"},
    };
    for (const auto &[menu, item, codigo] : casos) {
        // The marker tells a click that sets an empty code from one that sets nothing.
        OpcionMenuContextual = QStringLiteral("?");
        v.MenuContextual(QString::fromLatin1(menu))->actions().at(item - 1)->trigger();
        EXPECT_EQ(OpcionMenuContextual, QString::fromLatin1(codigo)) << menu << " " << item;
    }
    EXPECT_FALSE(v.MenuContextual(QStringLiteral("PopUpABM"))->actions().at(5)->isVisible());
}

} // namespace
