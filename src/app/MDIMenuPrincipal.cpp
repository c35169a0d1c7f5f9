/*
 * Builds and runs the application's main frame: an MDI area, a menu bar, pop-up menus and a status
 * bar, tied to the session state kept in shared globals. Construction makes the widgets first,
 * then sets the no-company state, takes the single-instance lock, restores the position and runs
 * the regional check; a failure in the lock or the check leaves m_cargada false, which closing
 * later consults. Menu actions are stored in numbered arrays that the rest of the code addresses
 * by position, counting from 1. File operations pass through ControlFormularios first and mark
 * themselves in OperacionArchivo while they run.
 */
#include "MDIMenuPrincipal.h"

#include "AperturaEmpresa.h"
#include "ArchivoEmpresas.h"
#include "ArchivoUsuarios.h"
#include "Auditoria.h"
#include "BaseIni.h"
#include "CerrojoDeArchivo.h"
#include "Complementos.h"
#include "ConstantesInicio.h"
#include "CorreoEventos.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "EstadosSesion.h"
#include "FRMLogin.h"
#include "FRMUbicacion.h"
#include "FormatoFecha.h"
#include "Instalacion.h"
#include "MenuPrincipalOpciones.h"
#include "MenusPorDerechos.h"
#include "NumerosYParametros.h"
#include "PiezasVentanaPrincipal.h"
#include "Registro.h"
#include "Sistema.h"
#include "Twips.h"
#include "UltimaEmpresaUsuario.h"
#include "Ventanas.h"
#include "VentanasDelSistema.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTimer>

#include <utility>

#include <optional>

QString OpcionMenuContextual;

namespace {

// Set at the start of the constructor and cleared by the destructor. Instancia() returns it
// without a check, so callers must allow for nullptr.
MDIMenuPrincipal *g_instancia = nullptr;

// Registry section shared by the window position, the Maximizado flag and the MultiplesInstancias
// flag; reading and writing must use the same name or the saved position is lost.
const QString kVarios = QStringLiteral("Varios");

// Told on items whose window is not part of the program yet.
const QString kNoDisponible = QStringLiteral("Esta opción aún no está disponible.");

// The top menus in menu-bar order; those that hold business functions wait for a company.
struct MenuDeBarra
{
    // Object name given to both the menu and its action; MenuSuperior finds the menu by it.
    const char *nombre;
    const char *texto;
    // Number of the item array the menu fills. 1 is built by ArmoMenuArchivo, 0 means the Help
    // menu, which keeps no array, and the others come from the options table. The numbers do not
    // follow the bar's order: Importación is 9 and stands before Complementos, 8.
    int arreglo;
};
constexpr MenuDeBarra kBarra[] = {
    {"MNUArchivo", "&Archivo", 1},         {"MNUStock", "&Stock", 2},
    {"MNUCtasCtes", "&Clientes", 3},       {"MNUFacturacion", "&Facturación", 4},
    {"MNUProveedores", "&Proveedores", 5}, {"MNUFondos", "Fon&dos", 6},
    {"MNUImportacion", "&Importación", 9}, {"MNUComplementos", "Co&mplementos", 8},
    {"MNUOpciones", "&Opciones", 7},       {"MNUAyuda", "A&yuda", 0},
};

// Window positions are kept in twips, as whole numbers.
QString numeroDeTwips(int pixeles, int dpi)
{
    // The result depends on the dpi of the axis measured. At 96 dpi a pixel is 15 twips, so a
    // width of 1024 pixels is kept as 15360.
    return QString::number(Twips::DePixeles(pixeles, dpi));
}

// Holds the regional check in a function-local static, created on first use, so it can be
// installed before any window exists. While nothing is installed the function is empty, tests
// false, and the constructor skips the check.
std::function<bool()> &controlRegional()
{
    static std::function<bool()> control;
    return control;
}

// Marks an item whose window is not part of the program yet: it stays disabled whatever the
// session state or the user's rights say.
const char *const kPropiedadNoDisponible = "noDisponible";

} // namespace

MDIMenuPrincipal::MDIMenuPrincipal(QWidget *parent) : QMainWindow(parent)
{
    // Set first so that routines called further down, while the window is still being built, can
    // already reach it through Instancia().
    g_instancia = this;
    setObjectName(QStringLiteral("MDIMenuPrincipal"));
    m_area = new QMdiArea(this);
    // Taken before any user colour is applied; PongoColorDeFondo goes back to this brush when
    // there is no colour to show.
    m_fondoSistema = m_area->background();
    // Mouse presses on an MDI area arrive at its viewport, not at the area itself, so the filter
    // goes there.
    m_area->viewport()->installEventFilter(this);
    setCentralWidget(m_area);
    resize(1024, 700);
    ArmoBarraDeEstado();
    ArmoMenusContextuales();

    PreparoMenu();
    // The search is recursive, so submenus get the filter too, and it must come after PreparoMenu
    // has created them. The filter is what shows the status tip of disabled items.
    for (QMenu *menu : menuBar()->findChildren<QMenu *>())
        menu->installEventFilter(this);
    // The letters of the child window in use come before the menu bar's (see eventFilter).
    qApp->installEventFilter(this);
    // Runs after the menus and status panels exist and before the checks that may end the load, so
    // even a refused window is left in the no-company state.
    ConstantesInicio::EstadoSesion(ConstantesInicio::SinEmpresa);
    if (!ReservoInstancia())
        return;
    const Sistema::Aplicacion app = Sistema::aplicacionActual();
    // The version is added only once the instance is reserved, so the duplicate-instance message
    // carries the title without it.
    setWindowTitle(windowTitle() + QStringLiteral(" Versión ") + QString::number(app.Major) +
                   QLatin1Char('.') + QString::number(app.Minor) + QLatin1Char('.') +
                   QString::number(app.Revision));
    RestauroPosicion();
    if (controlRegional() && !controlRegional()())
        return;
    // Reached only when both checks passed. Until then closeEvent accepts at once and saves
    // nothing.
    m_cargada = true;
}

void MDIMenuPrincipal::InstaloControlRegional(std::function<bool()> control)
{
    // The constructor reads the check once, so it has to be installed before the window is
    // created; installing it later has no effect on that window.
    controlRegional() = std::move(control);
}

MDIMenuPrincipal::~MDIMenuPrincipal()
{
    // Clears the pointer only if it still refers to this window, so destroying one window does not
    // hide another that was built after it.
    if (g_instancia == this)
        g_instancia = nullptr;
}

MDIMenuPrincipal *MDIMenuPrincipal::Instancia()
{
    return g_instancia;
}

// Fills the menu bar in the order of kBarra. The recent companies come last because they are
// appended to the File array, which ArmoMenuArchivo must have filled by then.
void MDIMenuPrincipal::PreparoMenu()
{
    setWindowTitle(QLatin1Char(' ') + Instalacion::Fabricante().toUpper() + QStringLiteral(" - ") +
                   ConstantesInicio::TituloPrograma());
    for (const MenuDeBarra &m : kBarra) {
        QMenu *menu = menuBar()->addMenu(QString::fromUtf8(m.texto));
        menu->setObjectName(QString::fromLatin1(m.nombre));
        menu->menuAction()->setObjectName(QString::fromLatin1(m.nombre));
        if (m.arreglo == 1)
            ArmoMenuArchivo(menu);
        else if (m.arreglo == 0)
            ArmoMenuAyuda(menu, this);
        else {
            ArmoArreglo(m.arreglo, menu);
            // Business functions wait for a company and a logged-in user.
            menu->menuAction()->setEnabled(false);
        }
    }
    AgregoUltimasEmpresas();
}

// Builds the fixed part of the File menu as array 1. Positions matter: the handlers below use
// indices counted from 1 with separators included, so Salir is 12 and the final separator is 13.
// Inserting an entry means renumbering the calls to alElegir and sobreLaLista, the administracion
// table, and the uses of arreglo[12] here and in AgregoUltimasEmpresas.
void MDIMenuPrincipal::ArmoMenuArchivo(QMenu *menu)
{
    struct ItemArchivo
    {
        const char *texto;
        QKeySequence atajo;
    };
    const ItemArchivo items[] = {
        {"&Seleccionar Empresa", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"&Agregar Empresa", {}},
        {"&Eliminar Empresa", {}},
        {"-", {}},
        {"&Usuarios y Contraseñas", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"&Nuevo Login", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"&Cambiar Contraseña", QKeySequence(Qt::CTRL | Qt::Key_W)},
        {"Ce&rrar Sesión", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"Configurar Conexión a la &Base de Datos", QKeySequence(Qt::CTRL | Qt::Key_B)},
        {"Configurar Ubicación Archivo de E&mpresas", {}},
        {"-", {}},
        {"Sa&lir", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"-", {}},
    };
    QList<QAction *> &arreglo = m_arreglos[1];
    for (const ItemArchivo &item : items) {
        QAction *accion = qstrcmp(item.texto, "-") == 0
                              ? menu->addSeparator()
                              : menu->addAction(QString::fromUtf8(item.texto));
        accion->setShortcut(item.atajo);
        arreglo.append(accion);
    }
    // Adding a company, the user maintenance and the connection settings are windows of the
    // settings folder: an item whose window is not registered stays unavailable.
    const std::pair<int, QString> administracion[] = {{2, QStringLiteral("FRMAgregarEmpresa")},
                                                      {5, QStringLiteral("FRMPassword")},
                                                      {9, QStringLiteral("FRMConfigurarBaseIni")}};
    for (const auto &[indice, formulario] : administracion)
        if (!Ventanas::Registrado(formulario))
            NoDisponible(arreglo[indice - 1]);
    // No File operation runs while other windows are open: it would pull the company from
    // under them. The operation in progress is known to the forms it opens until it ends.
    const auto alElegir = [this, &arreglo](int indice, auto &&operacion) {
        // Wraps each operation in the same frame: skipped when other windows are open, and
        // OperacionArchivo set back to 0 afterwards on every path, including an early return
        // inside the operation.
        connect(arreglo[indice - 1], &QAction::triggered, this, [this, operacion] {
            if (!ControlFormularios())
                operacion();
            OperacionArchivo = 0;
        });
    };
    alElegir(1, [this] {
        // When the company file cannot be opened the user is asked for its location; only if that
        // is refused as well does the operation end.
        if (!RutinasGenerales::AbroArchivoEmpresas() && !FRMUbicacion::Muestro(this))
            return;
        OperacionArchivo = 1;
        // Two conditions are needed to open a company: the dialog must have been accepted and the
        // shared flag Encontrado must be set.
        if (Ventanas::AbroDialogo(this, QStringLiteral("FRMSeleccionEmpresa")) && Encontrado)
            ConstantesInicio::AbroEmpresa();
        activateWindow();
    });
    alElegir(6, [this] { NuevoLogin(); });
    alElegir(7, [this] { CambioContrasenia(); });
    alElegir(8, [this] { CierroSesion(); });
    // Removing and adding a company work on the company file, which the selection creates.
    const auto sobreLaLista = [this, &alElegir](int indice, const QString &formulario) {
        // The index doubles as the operation code, set before the dialog opens. Item 3 shows the
        // same selection window as item 1, so the code, 3 instead of 1, is what tells the two uses
        // apart.
        alElegir(indice, [this, indice, formulario] {
            OperacionArchivo = indice;
            if (RutinasGenerales::AbroArchivoEmpresas())
                Ventanas::AbroDialogo(this, formulario);
            else
                Dialogos::MsgBox(QStringLiteral("No existe el archivo de empresas. Ingrese a la "
                                                "opción Seleccionar Empresa para definir la "
                                                "ubicación del mismo."),
                                 Dialogos::Icono::Informacion, ConstantesInicio::TituloPrograma());
            activateWindow();
        });
    };
    sobreLaLista(3, QStringLiteral("FRMSeleccionEmpresa"));
    sobreLaLista(2, QStringLiteral("FRMAgregarEmpresa"));
    alElegir(5, [this] {
        OperacionArchivo = 5;
        Ventanas::AbroDialogo(this, QStringLiteral("FRMPassword"));
        activateWindow();
    });
    alElegir(9, [this] {
        OperacionArchivo = 9;
        Ventanas::AbroDialogo(this, QStringLiteral("FRMConfigurarBaseIni"));
        activateWindow();
    });
    alElegir(10, [this] {
        FRMUbicacion::Muestro(this);
        activateWindow();
    });
    // Leaving goes through closeEvent, so the menu and the window's own close button share the
    // same saving steps.
    alElegir(12, [this] { close(); });
    // The separator before the last companies shows only when there are some.
    arreglo[12]->setVisible(false);
}

// Fills one item array from the rows of the options table that carry its number, in table order. A
// row with a submenu recurses into that other array: a row of array 2 with submenu 21 adds one
// entry to array 2, while the items inside it go to array 21. Rows must not lead back to their own
// array, or the recursion would not end.
void MDIMenuPrincipal::ArmoArreglo(int numero, QMenu *menu)
{
    QList<QAction *> &arreglo = m_arreglos[numero];
    for (const MenuPrincipalOpciones::FilaMenu &fila : MenuPrincipalOpciones::Filas()) {
        if (fila.arreglo != numero)
            continue;
        const QString texto = QString::fromUtf8(fila.texto);
        if (texto == QLatin1String("-")) {
            // Separators are stored as well, because positions in the array count them.
            arreglo.append(menu->addSeparator());
        } else if (fila.submenu != 0) {
            QMenu *submenu = menu->addMenu(texto);
            ArmoArreglo(fila.submenu, submenu);
            // A submenu takes a single position in its parent's array, represented by the action
            // that opens it.
            arreglo.append(submenu->menuAction());
        } else if (!MenuPrincipalOpciones::Disponible(fila)) {
            // Rows without a window still get an item, so the positions of those after them do not
            // shift.
            arreglo.append(NoDisponible(menu->addAction(texto)));
        } else {
            QAction *accion = menu->addAction(texto);
            // The table lives as long as the program, so the row can be held by reference.
            connect(accion, &QAction::triggered, this, [this, &fila] {
                // Only the window a company's variant selects can be missing here.
                if (!MenuPrincipalOpciones::Ejecuto(fila, m_area, this))
                    Dialogos::MsgBox(kNoDisponible, Dialogos::Icono::Informacion,
                                     ConstantesInicio::TituloPrograma());
            });
            arreglo.append(accion);
        }
    }
}

void MDIMenuPrincipal::CargoMenuComplementos()
{
    QMenu *menu = MenuSuperior(QStringLiteral("MNUComplementos"));
    if (menu == nullptr)
        return;
    // Clearing deletes the actions the menu owns, so the array that points to them is emptied
    // right after.
    menu->clear();
    QList<QAction *> &arreglo = m_arreglos[8];
    arreglo.clear();
    const QList<ConstantesInicio::Complemento> &tabla = ConstantesInicio::TablaComplementos;
    if (tabla.isEmpty()) {
        arreglo.append(menu->addAction(QString()));
        return;
    }
    for (qsizetype i = 0; i < tabla.size(); ++i) {
        if (tabla[i].separador()) {
            arreglo.append(menu->addSeparator());
            continue;
        }
        QAction *accion = menu->addAction(tabla[i].caption);
        accion->setEnabled(false);
        // Each item keeps only its position in the table, and separators count in it: with a
        // separator at position 1, the command after it runs entry 2. If the table changes, the
        // menu has to be rebuilt or items would run the wrong entry.
        connect(accion, &QAction::triggered, this,
                [i] { ConstantesInicio::EjecutoComplemento(static_cast<int>(i)); });
        arreglo.append(accion);
    }
}

// Static and given its window, so that it does not depend on this class's state. That window is
// both the parent of the about box and the context of the connection, which ends when the window
// is destroyed.
void MDIMenuPrincipal::ArmoMenuAyuda(QMenu *menu, QWidget *ventana)
{
    // The program has no help to search yet.
    NoDisponible(menu->addAction(QStringLiteral("&Buscar ayuda sobre ...")));
    menu->addSeparator();
    QAction *acerca = menu->addAction(QStringLiteral("&Acerca de ..."));
    if (!Ventanas::Registrado(QStringLiteral("FRMAbout")))
        NoDisponible(acerca);
    connect(acerca, &QAction::triggered, ventana,
            [ventana] { Ventanas::AbroDialogo(ventana, QStringLiteral("FRMAbout")); });
}

// Creates the three pop-up menus once and files them by name for MenuContextual. Each entry pairs
// a caption with the code that identifies it, so changing a code affects whoever compares it with
// OpcionMenuContextual.
void MDIMenuPrincipal::ArmoMenusContextuales()
{
    const auto armo = [this](const QString &nombre,
                             std::initializer_list<PiezasVentanaPrincipal::ItemContextual> items) {
        QMenu *menu = PiezasVentanaPrincipal::ArmoMenuContextual(this, nombre, items);
        m_contextuales.insert(nombre, menu);
        return menu;
    };
    armo(QStringLiteral("PopUp"),
         {{"Listar Entradas y Salidas", "A"}, {"Listar Entradas", "E"}, {"Listar Salidas", "S"}});
    QMenu *abm = armo(QStringLiteral("PopUpABM"), {{"Nuevo", "N"},
                                                   {"Eliminar", "E"},
                                                   {"Modificar", "M"},
                                                   {"Copiar", "C"},
                                                   {"Imagenes o Adjuntos", "I"},
                                                   {"-", "6"}});
    // The closing separator starts hidden, since nothing follows it yet in this menu.
    abm->actions().constLast()->setVisible(false);
    armo(QStringLiteral("PopUpGrilla"), {{"&Ordenar", "O"},
                                         {"&Buscar", "B"},
                                         {"&Filtrar", "F"},
                                         {"&Eliminar Filtros", "L"},
                                         {"&Refrescar", "R"},
                                         {"-", ""},
                                         {"Oc&ultar Columna", "I"},
                                         {"Re&stablecer Columnas", "V"},
                                         {"Co&nfigurar Grilla", "C"},
                                         {"&Guardar Configuración", "G"},
                                         {"-", ""},
                                         {"Exportar a E&xcel", "E"},
                                         {"Exportar a &Archivo", "T"}});
}

void MDIMenuPrincipal::ArmoBarraDeEstado()
{
    // The session panels must exist before the constructor sets the session state and before
    // Panel() is used.
    m_sesion = PiezasVentanaPrincipal::ArmoPanelesDeSesion(*this);
    m_panelFecha = new QLabel(this);
    m_panelHora = new QLabel(this);
    statusBar()->addPermanentWidget(m_panelFecha);
    statusBar()->addPermanentWidget(m_panelHora);
    const auto muestroHora = [this] {
        const QDateTime ahora = QDateTime::currentDateTime();
        const QLocale local = QLocale::system();
        m_panelFecha->setText(FormatoFecha::Texto(ahora.date()));
        m_panelHora->setText(local.toString(ahora.time(), QLocale::ShortFormat));
    };
    // Called once directly so that date and time do not stay blank until the timer first fires, a
    // second later.
    muestroHora();
    auto *reloj = new QTimer(this);
    connect(reloj, &QTimer::timeout, this, muestroHora);
    reloj->start(1000);
}

// Appends the remembered companies after the fixed entries, so the first is item 14 of array 1.
// With an empty list the loop does not run and the separator at position 13 stays hidden.
void MDIMenuPrincipal::AgregoUltimasEmpresas()
{
    QList<QAction *> &arreglo = m_arreglos[1];
    QMenu *archivo = MenuSuperior(QStringLiteral("MNUArchivo"));
    const QStringList nombres = ConstantesInicio::LeoUltimasEmpresas();
    for (qsizetype k = 0; k < nombres.size(); ++k) {
        arreglo[12]->setVisible(true);
        QAction *item = archivo->addAction(QLatin1Char('&') + QString::number(k + 1) +
                                           QLatin1Char(' ') + nombres[k]);
        // The name is taken from the item's own text when it is chosen, not stored apart, so the
        // caption's format and the parsing in AbroUltimaEmpresa must change together.
        connect(item, &QAction::triggered, this, [this, item] {
            if (!ControlFormularios())
                AbroUltimaEmpresa(item->text());
            OperacionArchivo = 0;
        });
        arreglo.append(item);
    }
}

void MDIMenuPrincipal::AbroUltimaEmpresa(const QString &caption)
{
    // Undoes the caption built in AgregoUltimasEmpresas: from "&2 Norte", dropping two characters
    // leaves " Norte", and trimming gives "Norte".
    const QString nombre = caption.mid(2).trimmed();
    const QString carpeta = RutinasGenerales::BuscoDirectorioEmpresa(nombre);
    // A company whose folder is not found leaves the current company globals untouched.
    if (carpeta.isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("No se Encontró la Carpeta o Directorio para la Empresa ") +
                             nombre,
                         Dialogos::Icono::Critico, QStringLiteral("Abrir Empresa"));
        return;
    }
    // The company and its folder are put in the shared globals before AbroEmpresa is called, since
    // it receives no arguments. The operation code is 1, as when a company is picked with
    // Seleccionar Empresa.
    EmpresaActual = nombre;
    DirectorioEmpresaActual = RutinasGenerales::ResuelvoCarpetaEmpresa(carpeta);
    ConstantesInicio::GraboUltimaEmpresa(nombre);
    OperacionArchivo = 1;
    ConstantesInicio::AbroEmpresa();
}

// Logs in another user without leaving the program. If the login is refused or cancelled the
// method returns before touching the session or the panel; otherwise the session is prepared
// first, and the panel, the audit entry and the mail follow.
void MDIMenuPrincipal::NuevoLogin()
{
    OperacionArchivo = 6;
    if (!FRMLogin::Muestro(ConstantesInicio::LeoUltimoUsuario(), this))
        return;
    ConstantesInicio::PreparoSesion(ArchivoUsuarios::UsuarioConectado());
    m_sesion.usuario->setText(ConstantesInicio::TextoPanelUsuario());
    RutinasSarvel::GraboAuditoria(QStringLiteral("LG"), QStringLiteral("N"),
                                  QStringLiteral("Nuevo Login"), {}, {});
    FRMMailWinsock::SendMail(QStringLiteral("0010105"), {});
}

void MDIMenuPrincipal::CambioContrasenia()
{
    // The same login window serves Nuevo Login and this operation; the code 7 instead of 6, set
    // before showing it, is the difference. The session is not prepared again here, because only
    // the password changes.
    OperacionArchivo = 7;
    if (!FRMLogin::Muestro(ConstantesInicio::LeoUltimoUsuario(), this))
        return;
    RutinasSarvel::GraboAuditoria(QStringLiteral("LG"), QStringLiteral("P"),
                                  QStringLiteral("Cambio de Contraseña"), {}, {});
    FRMMailWinsock::SendMail(QStringLiteral("0010103"), {});
}

void MDIMenuPrincipal::CierroSesion()
{
    // No is the preselected answer, and anything other than an explicit Sí keeps the session open.
    if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea cerrar la sesión de ") +
                             ArchivoUsuarios::UsuarioConectado().trimmed() + QStringLiteral(" ?."),
                         Dialogos::Icono::Pregunta, QStringLiteral("Cerrar Sesión"),
                         Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    // The audit entry and the mail go out while the user is still logged in; the state changes
    // only after them.
    RutinasSarvel::GraboAuditoria(QStringLiteral("LG"), QStringLiteral("C"),
                                  QStringLiteral("Cerrar Sesión"), {}, {});
    FRMMailWinsock::SendMail(QStringLiteral("0010106"), {});
    ConstantesInicio::EstadoSesion(ConstantesInicio::Desconectado);
    PerfilUsuario.clear();
}

void MDIMenuPrincipal::PongoColorDeFondo(std::optional<qint32> color)
{
    const std::optional<QColor> elegido = PiezasVentanaPrincipal::ColorDeFondo(color);
    // Without a usable colour the brush saved at construction returns, which undoes an earlier
    // user colour.
    m_area->setBackground(elegido ? QBrush(*elegido) : m_fondoSistema);
}

namespace {

// The one control of the child window whose letter the key with Alt is: a button shown and
// enabled, or the box a label names; nothing when none or more than one answer it.
QWidget *controlDeLaLetra(QWidget &ventana, const QKeyEvent &tecla)
{
    // QKeySequence::mnemonic gives Alt plus the marked letter, so the key is put in the same form
    // to compare: a button "&Guardar" answers Alt+G.
    const QKeySequence pedida(QKeyCombination(Qt::AltModifier, Qt::Key(tecla.key())));
    QWidget *hallado = nullptr;
    int cuantos = 0;
    for (QAbstractButton *b : ventana.findChildren<QAbstractButton *>())
        if (b->isVisible() && b->isEnabled() && QKeySequence::mnemonic(b->text()) == pedida) {
            hallado = b;
            ++cuantos;
        }
    for (QLabel *l : ventana.findChildren<QLabel *>())
        if (l->isVisible() && l->buddy() != nullptr && l->buddy()->isVisible() &&
            l->buddy()->isEnabled() && QKeySequence::mnemonic(l->text()) == pedida) {
            hallado = l->buddy();
            ++cuantos;
        }
    // With two candidates, such as "&Guardar" and "&Grabar" shown together, neither is chosen and
    // the key goes on to the menu bar.
    return cuantos == 1 ? hallado : nullptr;
}

} // namespace

// Installed on the whole application, on the area's viewport and on the menus, so it sees the
// events of every widget and each branch first narrows down the type or the object. Returning true
// stops the event there; the rest goes on to the base class.
bool MDIMenuPrincipal::eventFilter(QObject *objeto, QEvent *evento)
{
    // Alt and a letter in a child window press its own button or go to its own box of that
    // letter, as the user at it expects, before the menu bar's menu of the same letter.
    // The press that follows a letter taken so is not typed into the box that had the focus.
    if (evento->type() == QEvent::KeyPress && m_letraTomada != 0) {
        const auto *tecla = static_cast<const QKeyEvent *>(evento);
        // The remembered key is cleared by the first key press that comes, whether or not it
        // matches, so it can swallow one press at most.
        if (tecla->key() == std::exchange(m_letraTomada, 0) &&
            tecla->modifiers() == Qt::AltModifier)
            return true;
    }
    // Qt sends this event to the focused widget before it looks for a matching shortcut, which is
    // the moment to get ahead of the menu bar.
    if (evento->type() == QEvent::ShortcutOverride) {
        auto *tecla = static_cast<QKeyEvent *>(evento);
        auto *foco = qobject_cast<QWidget *>(objeto);
        QMdiSubWindow *hija = m_area->activeSubWindow();
        // Exactly Alt is required, so Alt+Shift or AltGr combinations pass. The focus must lie
        // inside the active child's content and no modal dialog may be open, or a key meant for
        // the dialog could press a button behind it.
        if (tecla->modifiers() == Qt::AltModifier && foco != nullptr && hija != nullptr &&
            hija->widget() != nullptr && hija->widget()->isAncestorOf(foco) &&
            QApplication::activeModalWidget() == nullptr) {
            if (QWidget *control = controlDeLaLetra(*hija->widget(), *tecla)) {
                // Accepting the override tells Qt that the key is not a shortcut, so it is
                // delivered as an ordinary key press. Remembering it lets the branch above discard
                // that press.
                evento->accept();
                m_letraTomada = tecla->key();
                // A button is clicked; any other control, reached through its label, only receives
                // the focus.
                if (auto *boton = qobject_cast<QAbstractButton *>(control))
                    boton->click();
                else
                    control->setFocus(Qt::ShortcutFocusReason);
                return true;
            }
        }
    }
    if (objeto == m_area->viewport() && evento->type() == QEvent::MouseButtonPress) {
        const auto *raton = static_cast<const QMouseEvent *>(evento);
        // A press that a child window let through is not one on the background.
        if (raton->button() == Qt::RightButton &&
            m_area->viewport()->childAt(raton->position().toPoint()) == nullptr) {
            ElijoColorDeFondo();
            return true;
        }
    }
    // A menu never makes a disabled item active, so it shows no status tip for one: the tip of
    // an item whose window is still to come is shown as the pointer passes over it.
    if (evento->type() == QEvent::MouseMove) {
        if (const auto *menu = qobject_cast<const QMenu *>(objeto)) {
            const QAction *accion =
                menu->actionAt(static_cast<const QMouseEvent *>(evento)->position().toPoint());
            // Enabled items are left to Qt, which shows their tips itself.
            if (accion != nullptr && !accion->isEnabled())
                statusBar()->showMessage(accion->statusTip());
        }
    }
    return QMainWindow::eventFilter(objeto, evento);
}

void MDIMenuPrincipal::ElijoColorDeFondo()
{
    const std::optional<QColor> color = Dialogos::ElijoColor(m_area->background().color());
    // Cancelling the colour dialog gives no colour and leaves the background as it was.
    if (!color)
        return;
    // The base ini keeps the platform's colour number: red, green and blue from the low byte up.
    const qint32 valor = color->red() | (color->green() << 8) | (color->blue() << 16);
    // A colour that cannot be kept for the user (nobody logged in, the file not writable)
    // changes nothing.
    if (!BaseIni::GraboColorDeFondo(DirectorioEmpresaActual, ArchivoUsuarios::UsuarioConectado(),
                                    valor))
        return;
    // Painted from the stored number rather than from the chosen colour, so the user sees now what
    // a later load of that number will show.
    PongoColorDeFondo(valor);
}

// Answers whether this copy may go on. The lock is kept in m_instancia, so it is held as long as
// the window lives.
bool MDIMenuPrincipal::ReservoInstancia()
{
    // A copy that died leaves its file behind, but not its lock: only a live holder refuses us.
    bool deOtro = false;
    m_instancia = CerrojoDeArchivo::Tomo(ConstantesInicio::ArchivoInstancia(), &deOtro);
    // Without a lock, and with no other holder reported, the program still starts: failing to
    // create the file does not keep the user out.
    if (m_instancia || !deOtro)
        return true;
    // The registry value "S" allows several copies; this one then runs without holding the lock.
    if (Registry::LeoRegistro(kVarios, QStringLiteral("MultiplesInstancias")) == QLatin1String("S"))
        return true;
    Dialogos::MsgBox(QStringLiteral("Instancia Duplicada"), Dialogos::Icono::Critico,
                     windowTitle());
    Sistema::TerminoPrograma(0);
    return false;
}

void MDIMenuPrincipal::RestauroPosicion()
{
    // Only an explicit "N" leads to the saved position; a missing or different value opens the
    // window maximized.
    if (Registry::LeoRegistro(kVarios, QStringLiteral("Maximizado")).trimmed() !=
        QLatin1String("N")) {
        setWindowState(Qt::WindowMaximized);
        return;
    }
    setWindowState(Qt::WindowNoState);
    // Yields nothing when the text gives no usable number, and that measure then keeps its present
    // value, such as the 1024 by 700 set in the constructor.
    const auto leo = [](const char *valor, int dpi) {
        return Twips::PixelesDeTexto(Registry::LeoRegistro(kVarios, QString::fromLatin1(valor)),
                                     dpi);
    };
    // Each coordinate is applied alone, keeping the other, so one missing value does not discard
    // the rest.
    if (const auto x = leo("Left", logicalDpiX()))
        move(*x, pos().y());
    if (const auto y = leo("Top", logicalDpiY()))
        move(pos().x(), *y);
    // Sizes must be positive, while Left and Top may be negative, as on a monitor to the left of
    // the main one.
    if (const auto alto = leo("Height", logicalDpiY()); alto && *alto > 0)
        resize(width(), *alto);
    if (const auto ancho = leo("Width", logicalDpiX()); ancho && *ancho > 0)
        resize(*ancho, height());
}

// Writes the four measures in twips under the names RestauroPosicion reads. Maximizado is not
// written here, so closing does not change how the next start chooses between maximized and
// placed.
void MDIMenuPrincipal::GraboPosicion()
{
    Registry::GraboRegistro(kVarios, QStringLiteral("Left"), numeroDeTwips(x(), logicalDpiX()));
    Registry::GraboRegistro(kVarios, QStringLiteral("Top"), numeroDeTwips(y(), logicalDpiY()));
    Registry::GraboRegistro(kVarios, QStringLiteral("Height"),
                            numeroDeTwips(height(), logicalDpiY()));
    Registry::GraboRegistro(kVarios, QStringLiteral("Width"),
                            numeroDeTwips(width(), logicalDpiX()));
}

bool MDIMenuPrincipal::ControlFormularios()
{
    const QList<QMdiSubWindow *> otras = m_area->subWindowList();
    if (otras.isEmpty())
        return false;
    // The hidden windows are noted before the message is shown, so that those, and only those, are
    // brought back afterwards.
    QList<QMdiSubWindow *> ocultas;
    for (QMdiSubWindow *ventana : otras)
        if (ventana->isHidden())
            ocultas.append(ventana);
    // Restores the frame from minimized to the state resizeEvent last recorded, so the message
    // does not appear over a minimized window.
    if (isMinimized())
        setWindowState(m_estadoRecordado);
    Dialogos::MsgBox(QStringLiteral("Hay Formularios o Procesos ejecutándose. Cierre los "
                                    "Formularios o termine los Procesos antes de seleccionar "
                                    "esta opción."),
                     Dialogos::Icono::Informacion, ConstantesInicio::TituloPrograma());
    // A window hidden by a running process comes back so that the user can close it.
    for (QMdiSubWindow *ventana : ocultas)
        ventana->show();
    // When hidden windows were just shown the frame is not activated, so it does not take the
    // focus from them.
    if (ocultas.isEmpty())
        activateWindow();
    Sistema::DejoProcesarEventos();
    return true;
}

QAction *MDIMenuPrincipal::NoDisponible(QAction *accion)
{
    accion->setEnabled(false);
    accion->setStatusTip(kNoDisponible);
    // The property is the lasting mark; the disabled state alone could be reversed by any later
    // setEnabled. Code that enables items must therefore go through Habilito.
    accion->setProperty(kPropiedadNoDisponible, true);
    return accion;
}

bool MDIMenuPrincipal::Disponible(const QAction *item)
{
    // An action that was never marked has no such property, which reads as false, so it counts as
    // available.
    return !item->property(kPropiedadNoDisponible).toBool();
}

void MDIMenuPrincipal::Habilito(QAction *item, bool habilitado)
{
    item->setEnabled(habilitado && Disponible(item));
}

QMenu *MDIMenuPrincipal::MenuSuperior(const QString &nombre) const
{
    // Only direct children of the bar are searched, so a submenu cannot be returned in place of a
    // top menu.
    return menuBar()->findChild<QMenu *>(nombre, Qt::FindDirectChildrenOnly);
}

QAction *MDIMenuPrincipal::Item(int arreglo, int indice) const
{
    // Reading with value() gives an empty list for an unknown array instead of adding one. Item(1,
    // 1) is Seleccionar Empresa; Item(1, 0), Item(0, 1) and an index past the end give nullptr.
    const QList<QAction *> items = m_arreglos.value(arreglo);
    return indice >= 1 && indice <= items.size() ? items[indice - 1] : nullptr;
}

QMenu *MDIMenuPrincipal::MenuContextual(const QString &nombre) const
{
    // An unknown name gives nullptr.
    return m_contextuales.value(nombre);
}

QLabel *MDIMenuPrincipal::Panel(int panel) const
{
    return m_sesion.Panel(panel);
}

// A window whose load was refused closes without saving. A loaded one stays open while child
// windows exist; otherwise the position, the closing routine and the company lists are handled in
// that order before the close is accepted.
void MDIMenuPrincipal::closeEvent(QCloseEvent *evento)
{
    if (!m_cargada) {
        evento->accept();
        return;
    }
    if (ControlFormularios()) {
        evento->ignore();
        return;
    }
    GraboPosicion();
    ConstantesInicio::FinalizoPrograma();
    // The count is loaded with a company's general data: a run that opened none leaves the
    // list as it was.
    ConstantesInicio::GraboUltimasEmpresas(EmpresaActual, DatosGenerales.UltimasEmpresas);
    ConstantesInicio::GraboUltimaEmpresa(EmpresaActual);
    evento->accept();
}

// Remembers the last state that was not minimized. A maximized window that is then minimized keeps
// maximized here, and ControlFormularios brings it back that way.
void MDIMenuPrincipal::resizeEvent(QResizeEvent *evento)
{
    QMainWindow::resizeEvent(evento);
    if (isMinimized())
        return;
    m_estadoRecordado = windowState();
}

MenuDeOpciones MenuDe(const MDIMenuPrincipal &ventana)
{
    // An empty result marks the end of an array, so a reader can count up from 1 until it gets
    // one. The window is held by reference and each call reads the menu as it stands then, so
    // later caption or visibility changes are seen.
    return [&ventana](int arreglo, int indice) -> std::optional<ItemDeMenu> {
        const QAction *accion = ventana.Item(arreglo, indice);
        if (!accion)
            return std::nullopt;
        // The window's separators have no caption; the tree knows them by "-".
        return ItemDeMenu{accion->isSeparator() ? QStringLiteral("-") : accion->text(),
                          accion->isVisible()};
    };
}
