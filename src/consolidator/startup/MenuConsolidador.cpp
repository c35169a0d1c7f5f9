/*
 * Builds the consolidator's main window and governs when its menus can be used. The constructor
 * assembles the menus, status bar, background and pop-ups, then enters the state without a
 * company; HabilitoMenusProcesos and HabilitoCompactar later open what the user and the databases
 * allow. One table of steps supplies the captions, the window names and, through its row order,
 * the positions of the user's locks. The "&Archivo" items and the closing of the window go through
 * ControlFormularios, which refuses while another window is loaded. An event filter on the whole
 * application keeps the two key-lock panels current.
 */
#include "MenuConsolidador.h"

#include "AperturaConsolidador.h"
#include "ConexionesConsolidador.h"
#include "ConstantesPrograma.h"
#include "Dialogos.h"
#include "InstanciaUnica.h"
#include "MDIMenuPrincipal.h"
#include "PerfilUsuario.h"
#include "PiezasVentanaPrincipal.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "Sistema.h"
#include "Ventanas.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QStatusBar>

namespace Consolidador {

namespace {

// Set by the constructor and cleared by the destructor; Instancia() hands it out without owning
// it.
MDIMenuPrincipal *g_instancia = nullptr;

// The form code of the users' locks on the consolidator's steps.
const QString kFormaOpciones = QStringLiteral("CS");

// Row N of both step menus: the caption of "&Generar" and the names of the two windows. The
// first item of "&Actualizar" is captioned without the accent.
struct Paso
{
    // Decoded as UTF-8, since captions carry accents; the two window names below are decoded as
    // Latin-1 and so must stay plain ASCII.
    const char *texto;
    const char *generacion;
    const char *actualizacion;
};
// The order is part of the data: row N - 1 is item N of both menus and also fixes which character
// of the user's locks governs it. Moving a row without moving the stored locks would bar the wrong
// step.
constexpr Paso kPasosMenu[MDIMenuPrincipal::kPasos] = {
    {"&Artículos", "FRMGeneracionArticulos", "FRMActualizacionArticulos"},
    {"&Precios", "FRMGeneracionPrecios", "FRMActualizacionPrecios"},
    {"&Clientes", "FRMGeneracionClientes", "FRMActualizacionClientes"},
    {"&Facturacion Diaria", "FRMGeneracionFacturacion", "FRMActualizacionFacturacion"},
    {"C&uentas Corrientes Deudoras", "FRMGeneracionCuenta", "FRMActualizacionCuenta"},
    {"P&roveedores", "FRMGeneracionProveedores", "FRMActualizacionProveedores"},
    {"Cu&entas Corrientes Acreedoras", "FRMGeneracionCuentaProveedor",
     "FRMActualizacionCuentaProveedor"},
    {"Re&tenciones", "FRMGeneracionRetenciones", "FRMActualizacionRetenciones"},
    {"&Ordenes Pago Transitorias", "FRMGeneracionODPT", "FRMActualizacionODPT"},
    {"&Movimientos de Stock", "FRMGeneracionMovStock", "FRMActualizacionMovStock"},
    {"Or&denes de Compra", "FRMGeneracionOrdenCompra", "FRMActualizacionOrdenCompra"},
    {"&Remitos", "FRMGeneracionRemitos", "FRMActualizacionRemitos"},
    {"&Pedidos", "FRMGeneracionPedidos", "FRMActualizacionPedidos"},
    {"&Valores", "FRMGeneracionValores", "FRMActualizacionValores"},
    {"&Tabla Generica", "FRMGeneracionTablaGenerica", "FRMActualizacionTablaGenerica"},
};

// Ends in "de " because ControlFormularios appends the caller's text, which must therefore read on
// from it, as "salir del sistema." does.
const QString kOtrasVentanas = QStringLiteral(
    "Hay Formularios o Procesos ejecutándose. Cierre los Formularios o termine los Procesos antes "
    "de ");

// The lock bits of the modifiers a key event carries from the window system (its lock and
// second modifier, the number lock on every usual keyboard map).
constexpr quint32 kBloqueoMayusculas = 0x02;
constexpr quint32 kBloqueoNumerico = 0x10;

} // namespace

// The order of the calls matters: SinEmpresa touches the step menus, the compaction item, the
// session panels and the logo, so it has to come after all the Armo calls that create them.
MDIMenuPrincipal::MDIMenuPrincipal(QWidget *parent) : QMainWindow(parent)
{
    g_instancia = this;
    setObjectName(QStringLiteral("MDIMenuPrincipal"));
    const Sistema::Aplicacion aplicacion = Sistema::aplicacionActual();
    setWindowTitle(QStringLiteral(" BRENFOLD SOFTWARE - Consolidador ") +
                   ConstantesInicio::TituloPrograma() + QStringLiteral(" Versión ") +
                   aplicacion.Version());
    ArmoMenuArchivo();
    ArmoMenuPasos(Generar, QStringLiteral("MNUGenerar"), QStringLiteral("&Generar"));
    ArmoMenuPasos(Actualizar, QStringLiteral("MNUActualizar"), QStringLiteral("&Actualizar"));
    ArmoMenuAyuda();
    ArmoBarraDeEstado();
    ArmoFondo();
    ArmoMenusContextuales();
    SinEmpresa();
    // Installed last because eventFilter uses both key panels without a null check. On the
    // application object it sees the keys of every window, dialogs included.
    qApp->installEventFilter(this);
}

MDIMenuPrincipal::~MDIMenuPrincipal()
{
    // Clears the pointer only if it still names this window, so a window built later would keep
    // its own registration.
    if (g_instancia == this)
        g_instancia = nullptr;
}

MDIMenuPrincipal *MDIMenuPrincipal::Instancia()
{
    return g_instancia;
}

QString MDIMenuPrincipal::FormularioPaso(Arreglo arreglo, int item)
{
    // Rejects Archivo as well as numbers outside the table, giving an empty name. For example,
    // Actualizar with item 2 reads row 1 and gives "FRMActualizacionPrecios".
    if (item < 1 || item > kPasos || (arreglo != Generar && arreglo != Actualizar))
        return {};
    const Paso &paso = kPasosMenu[item - 1];
    return QString::fromLatin1(arreglo == Generar ? paso.generacion : paso.actualizacion);
}

void MDIMenuPrincipal::ArmoMenuArchivo()
{
    QMenu *menu = menuBar()->addMenu(QStringLiteral("&Archivo"));
    menu->setObjectName(QStringLiteral("MNUArchivo"));
    m_menus[Archivo] = menu;
    // Separators are stored too, so list positions match the 1-based item numbers: compaction is
    // item 3 at index 2, and "Sa&lir" is item 5 at index 4. Inserting an entry shifts the fixed
    // indices used here, in ElijoArchivo and in HabilitoCompactar.
    QList<QAction *> &items = m_items[Archivo];
    items.append(menu->addAction(QStringLiteral("&Seleccionar Empresa")));
    items.append(menu->addSeparator());
    items.append(menu->addAction(QStringLiteral("&Compactar base de datos")));
    items.append(menu->addSeparator());
    items.append(menu->addAction(QStringLiteral("Sa&lir")));
    items[4]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    // Items 2 and 4 are the separators and get no handler. The number is captured by value, since
    // the loop variable is gone when the action fires.
    for (int item : {1, 3, 5})
        connect(items[item - 1], &QAction::triggered, this, [this, item] { ElijoArchivo(item); });
    // The leading "::" is required: inside this class the bare name means the class itself, not
    // the global scope that holds the shared menu helpers.
    if (!Ventanas::Registrado(QStringLiteral("FRMCompactar")))
        ::MDIMenuPrincipal::NoDisponible(items[2]);
}

void MDIMenuPrincipal::ArmoMenuPasos(Arreglo arreglo, const QString &nombre, const QString &titulo)
{
    QMenu *menu = menuBar()->addMenu(titulo);
    menu->setObjectName(nombre);
    m_menus[arreglo] = menu;
    for (int item = 1; item <= kPasos; ++item) {
        QString texto = QString::fromUtf8(kPasosMenu[item - 1].texto);
        if (arreglo == Actualizar && item == 1)
            texto = QStringLiteral("&Articulos");
        QAction *accion = menu->addAction(texto);
        const QString formulario = FormularioPaso(arreglo, item);
        if (!Ventanas::Registrado(formulario))
            ::MDIMenuPrincipal::NoDisponible(accion);
        // The form name is captured by value, because the local string ends with this turn of the
        // loop while the connection lives on.
        connect(accion, &QAction::triggered, this,
                [this, formulario] { Ventanas::AbroDialogo(this, formulario); });
        m_items[arreglo].append(accion);
    }
}

void MDIMenuPrincipal::ArmoMenuAyuda()
{
    QMenu *menu = menuBar()->addMenu(QStringLiteral("A&yuda"));
    menu->setObjectName(QStringLiteral("MNUAyuda"));
    ::MDIMenuPrincipal::ArmoMenuAyuda(menu, this);
}

void MDIMenuPrincipal::ArmoBarraDeEstado()
{
    m_sesion = PiezasVentanaPrincipal::ArmoPanelesDeSesion(*this);
    // Until a key arrives the locks are not known: both panels show off.
    m_panelMayusculas = new QLabel(QStringLiteral("MAYÚS"), this);
    m_panelNumeros = new QLabel(QStringLiteral("NÚM"), this);
    for (QLabel *panel : {m_panelMayusculas, m_panelNumeros}) {
        panel->setEnabled(false);
        statusBar()->addPermanentWidget(panel);
    }
}

void MDIMenuPrincipal::ArmoFondo()
{
    m_fondo = new QWidget(this);
    m_fondo->setObjectName(QStringLiteral("Picture1"));
    m_fondo->setAutoFillBackground(true);
    setCentralWidget(m_fondo);
    // The logo is a child of the background with no layout around it, so its place comes from
    // UbicoLogo alone.
    m_logo =
        new QLabel(QStringLiteral("Consolidador ") + ConstantesInicio::TituloPrograma(), m_fondo);
    m_logo->setObjectName(QStringLiteral("Picture2"));
    QFont grande = m_logo->font();
    grande.setPointSize(grande.pointSize() * 3);
    grande.setBold(true);
    m_logo->setFont(grande);
    // Has to follow setFont: UbicoLogo centres by the label's size, which must be that of the
    // enlarged text.
    m_logo->adjustSize();
    m_registrado = new QLabel(QStringLiteral("®"), m_fondo);
    m_registrado->setObjectName(QStringLiteral("LBLRegistrado"));
    m_registrado->setFont(QFont(QStringLiteral("Symbol")));
    m_registrado->adjustSize();
    // With no user colour yet this applies the window's own dark palette colour; m_fondo must
    // already exist.
    PongoColorDeFondo(std::nullopt);
}

void MDIMenuPrincipal::ArmoMenusContextuales()
{
    m_menuABM = PiezasVentanaPrincipal::ArmoMenuContextual(this, QStringLiteral("PopUpABM"),
                                                           {{"Nuevo", "N"},
                                                            {"Eliminar", "E"},
                                                            {"Modificar", "M"},
                                                            {"Copiar", "C"},
                                                            {"Imagen", "I"},
                                                            {"-", "6"}});
    // Hides whichever entry comes last, here the "-" one; an entry appended after it would be
    // hidden in its place.
    m_menuABM->actions().constLast()->setVisible(false);
    m_menuGrilla = PiezasVentanaPrincipal::ArmoMenuContextual(this, QStringLiteral("PopUpGrilla"),
                                                              {{"Ordenar", "O"},
                                                               {"Buscar", "B"},
                                                               {"Filtrar", "F"},
                                                               {"Eliminar Filtros", "L"},
                                                               {"Refrescar", "R"},
                                                               {"-", ""},
                                                               {"Ocultar Columna", "I"},
                                                               {"Restablecer Columnas", "V"},
                                                               {"Configurar Grilla", "C"},
                                                               {"Guardar Configuración", "G"},
                                                               {"-", ""},
                                                               {"Exportar a Excel", "E"},
                                                               {"Exportar a Archivo", "T"}});
}

QMenu *MDIMenuPrincipal::MenuContextual(const QString &nombre) const
{
    // The comparison is with the exact object names given when the menus were built; any other
    // name yields nullptr.
    if (nombre == m_menuABM->objectName())
        return m_menuABM;
    return nombre == m_menuGrilla->objectName() ? m_menuGrilla : nullptr;
}

QWidget *MDIMenuPrincipal::Logo() const
{
    return m_logo;
}

void MDIMenuPrincipal::MuestroLogo(bool visible)
{
    m_logo->setVisible(visible);
    m_registrado->setVisible(visible);
}

void MDIMenuPrincipal::PongoColorDeFondo(std::optional<qint32> color)
{
    // The palette is a copy, so the change takes effect only when it is set back. The fallback
    // colour is read from the window's palette, not from this one, so an earlier user colour
    // cannot linger.
    QPalette paleta = m_fondo->palette();
    paleta.setColor(QPalette::Window, PiezasVentanaPrincipal::ColorDeFondo(color).value_or(
                                          palette().color(QPalette::Dark)));
    m_fondo->setPalette(paleta);
}

// For a 1000 x 700 window, a 400 x 100 logo and a status bar 20 high, the logo goes to 300, 260
// (300 less 40) and the trademark sign to 700, 360, the logo's lower right corner.
void MDIMenuPrincipal::UbicoLogo()
{
    // Centred across, and raised above the middle by twice the status bar's height.
    const int izquierda = (width() - m_logo->width()) / 2;
    const int arriba = (height() - m_logo->height()) / 2 - 2 * statusBar()->height();
    m_logo->move(izquierda, arriba);
    m_registrado->move(izquierda + m_logo->width(), arriba + m_logo->height());
}

void MDIMenuPrincipal::resizeEvent(QResizeEvent *evento)
{
    QMainWindow::resizeEvent(evento);
    UbicoLogo();
}

// Only looks at key events and passes them on to the base class, so no key is swallowed here. With
// native modifiers 0x12 both panels light; with 0x10 only the number panel does. Releases count as
// well as presses.
bool MDIMenuPrincipal::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress || evento->type() == QEvent::KeyRelease) {
        const quint32 nativos = static_cast<const QKeyEvent *>(evento)->nativeModifiers();
        m_panelMayusculas->setEnabled((nativos & kBloqueoMayusculas) != 0);
        m_panelNumeros->setEnabled((nativos & kBloqueoNumerico) != 0);
    }
    return QMainWindow::eventFilter(objeto, evento);
}

QAction *MDIMenuPrincipal::Item(Arreglo arreglo, int indice) const
{
    const QList<QAction *> &items = m_items[arreglo];
    // Callers count from 1, so 0 and anything past the end give nullptr instead of reading outside
    // the list.
    return indice >= 1 && indice <= items.size() ? items[indice - 1] : nullptr;
}

QMenu *MDIMenuPrincipal::Menu(Arreglo arreglo) const
{
    return m_menus[arreglo];
}

QLabel *MDIMenuPrincipal::Panel(int panel) const
{
    switch (panel) {
    case 3:
        return m_panelMayusculas;
    case 4:
        return m_panelNumeros;
    default:
        return m_sesion.Panel(panel);
    }
}

// Disables the step menus through their menu-bar entries and leaves the single items as they were;
// HabilitoMenusProcesos recomputes each item when it enables the entries again. It can be called
// repeatedly.
void MDIMenuPrincipal::SinEmpresa()
{
    for (Arreglo arreglo : {Generar, Actualizar})
        m_menus[arreglo]->menuAction()->setEnabled(false);
    HabilitoCompactar(false);
    m_sesion.empresa->clear();
    m_sesion.usuario->clear();
    MuestroLogo(true);
}

void MDIMenuPrincipal::HabilitoMenusProcesos(const QString &usuario)
{
    QString nombre = usuario.left(8);
    const QString bloqueos =
        RutinasDorsel::LeoOpcionesUsuario(nombre, kFormaOpciones, PerfilUsuario);
    for (Arreglo arreglo : {Generar, Actualizar}) {
        m_menus[arreglo]->menuAction()->setEnabled(true);
        // The locks form one string: positions 0 to 14 belong to "&Generar" and 15 to 29 to
        // "&Actualizar". Item 2 of "&Actualizar" is thus read at 15 + 2 - 1 = 16.
        const int desde = arreglo == Generar ? 0 : kPasos;
        for (int item = 1; item <= kPasos; ++item) {
            QAction *accion = m_items[arreglo][item - 1];
            // An 'S' bars the item; any other character leaves it open. The position must exist in
            // the string, which therefore needs 30 characters when all items are available. An
            // item whose window is not in the program stays disabled whatever its lock says.
            accion->setEnabled(::MDIMenuPrincipal::Disponible(accion) &&
                               bloqueos.at(desde + item - 1) != QLatin1Char('S'));
        }
    }
}

void MDIMenuPrincipal::HabilitoCompactar(bool habilitado)
{
    // Index 2 is item 3 of "&Archivo", the separator before it being counted. Permission alone is
    // not enough: the item also has to be available in the program.
    QAction *compactar = m_items[Archivo][2];
    compactar->setEnabled(habilitado && ::MDIMenuPrincipal::Disponible(compactar));
}

bool MDIMenuPrincipal::ControlFormularios(const QString &texto)
{
    bool otras = false;
    // Menus and tooltips can be top-level widgets too, so only dialogs and main windows count.
    // Hidden ones are in the list as well, which is why a loaded but unshown window also blocks.
    for (const QWidget *ventana : QApplication::topLevelWidgets())
        if (ventana != this && (qobject_cast<const QDialog *>(ventana) != nullptr ||
                                qobject_cast<const QMainWindow *>(ventana) != nullptr))
            otras = true;
    if (!otras)
        return false;
    Dialogos::MsgBox(kOtrasVentanas + texto, Dialogos::Icono::Informacion, windowTitle());
    activateWindow();
    return true;
}

void MDIMenuPrincipal::ElijoArchivo(int item)
{
    // Checked before the choice is examined, so it covers "Sa&lir" too; that is what lets
    // closeEvent skip its own check.
    if (ControlFormularios(QStringLiteral("seleccionar esta opción.")))
        return;
    switch (item) {
    case 1:
        SeleccionoYAbroEmpresa(this);
        break;
    case 3:
        Ventanas::AbroDialogo(this, QStringLiteral("FRMCompactar"));
        break;
    case 5:
        // close() runs closeEvent before it returns, so the flag covers exactly that call. It is
        // reset afterwards so that, if the window remains, a later close from the control box is
        // checked again.
        m_saliendo = true;
        close();
        m_saliendo = false;
        break;
    default:
        break;
    }
}

void MDIMenuPrincipal::Reservo(std::unique_ptr<InstanciaUnica> instancia)
{
    // The window takes ownership, so the hold on the program lasts as long as the window unless it
    // is replaced. The parameter is empty after the move, so the connection below must use the
    // member, which must not be null.
    m_instancia = std::move(instancia);
    connect(m_instancia.get(), &InstanciaUnica::Pedida, this, &MDIMenuPrincipal::VengoAdelante);
}

void MDIMenuPrincipal::VengoAdelante()
{
    // Drops the minimized bit and adds the maximized one, keeping the other state bits: a
    // minimized window comes back maximized, not in its former size.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    show();
    raise();
    activateWindow();
}

void MDIMenuPrincipal::closeEvent(QCloseEvent *evento)
{
    // The control box cannot close the program over another window; "Sa&lir" has already
    // asked for that.
    if (!m_saliendo && ControlFormularios(QStringLiteral("salir del sistema."))) {
        evento->ignore();
        return;
    }
    // Reached only once the close is certain to be accepted; releasing the connections before the
    // check would leave a refused window open without them.
    LiberoConexionesSalida();
    evento->accept();
}

} // namespace Consolidador
