/*
 * Builds the consolidator's main window and decides which of its menu items can be used. The
 * constructor fills the menus, the step ones from a single table, and ends in the state without a
 * company, with both step menus disabled. HabilitoMenusProcesos later enables them and applies the
 * user's locks item by item. A chosen step opens its window by the name in the table, while the
 * items of the file menu first require that no other window exists. Closing goes through
 * closeEvent, which releases the connections only once the exit is certain.
 */
#include "MenuConsolidador.h"

#include "AperturaConsolidador.h"
#include "ConexionesConsolidador.h"
#include "ConstantesPrograma.h"
#include "Dialogos.h"
#include "InstanciaUnica.h"
#include "MDIMenuPrincipal.h"
#include "PerfilUsuario.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "Sistema.h"
#include "Ventanas.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

namespace Consolidador {

namespace {

// Set by the constructor and cleared by the destructor, so Instancia() gives null when no main
// window exists.
MDIMenuPrincipal *g_instancia = nullptr;

// The form code of the users' locks on the consolidator's steps.
const QString kFormaOpciones = QStringLiteral("CS");

// Row N of both step menus: the caption of "&Generar" and the names of the two windows. The
// first item of "&Actualizar" is captioned without the accent.
struct Paso
{
    const char *texto;
    const char *generacion;
    const char *actualizacion;
};
// The order of the rows is part of the data: row N is menu item N and also gives the position of
// that step's locks in the user's options. "Re&tenciones" is row 8, so its locks are read at index
// 7 for generating and kPasos + 7 for updating. Moving a row would hand its locks to another step.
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

// Ends in "de " because ControlFormularios appends what the user was trying to do, such as "salir
// del sistema.".
const QString kOtrasVentanas = QStringLiteral(
    "Hay Formularios o Procesos ejecutándose. Cierre los Formularios o termine los Procesos antes "
    "de ");

} // namespace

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
    // Has to come after the menus and the status bar are built, since it uses both step menus, the
    // third item of the file menu and the two panels.
    SinEmpresa();
}

MDIMenuPrincipal::~MDIMenuPrincipal()
{
    if (g_instancia == this)
        g_instancia = nullptr;
}

MDIMenuPrincipal *MDIMenuPrincipal::Instancia()
{
    return g_instancia;
}

// Items count from 1, as in the menus; a number outside 1 to kPasos, or a menu other than the two
// step menus, gives an empty name.
QString MDIMenuPrincipal::FormularioPaso(Arreglo arreglo, int item)
{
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
    QList<QAction *> &items = m_items[Archivo];
    items.append(menu->addAction(QStringLiteral("&Seleccionar Empresa")));
    items.append(menu->addSeparator());
    items.append(menu->addAction(QStringLiteral("&Compactar base de datos")));
    items.append(menu->addSeparator());
    items.append(menu->addAction(QStringLiteral("Sa&lir")));
    // Separators take a place in the list too, so the five entries are select, separator, compact,
    // separator, exit, and index 4 is "Sa&lir".
    items[4]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    // Items 2 and 4 are the separators and get no handler; ElijoArchivo receives the number
    // counted from 1.
    for (int item : {1, 3, 5})
        connect(items[item - 1], &QAction::triggered, this, [this, item] { ElijoArchivo(item); });
    // The leading :: reaches the global MDIMenuPrincipal instead of this class. The mark left on
    // the action is what HabilitoCompactar checks later, so an unregistered window stays disabled
    // whatever is asked.
    if (!Ventanas::Registrado(QStringLiteral("FRMCompactar")))
        ::MDIMenuPrincipal::NoDisponible(items[2]);
}

void MDIMenuPrincipal::ArmoMenuPasos(Arreglo arreglo, const QString &nombre, const QString &titulo)
{
    QMenu *menu = menuBar()->addMenu(titulo);
    menu->setObjectName(nombre);
    m_menus[arreglo] = menu;
    for (int item = 1; item <= kPasos; ++item) {
        // The captions hold accented letters and are read as UTF-8; the window names are plain
        // ASCII, so FormularioPaso can read them as Latin-1.
        QString texto = QString::fromUtf8(kPasosMenu[item - 1].texto);
        if (arreglo == Actualizar && item == 1)
            texto = QStringLiteral("&Articulos");
        QAction *accion = menu->addAction(texto);
        const QString formulario = FormularioPaso(arreglo, item);
        if (!Ventanas::Registrado(formulario))
            ::MDIMenuPrincipal::NoDisponible(accion);
        // The window name is captured by value because the local is gone by the time the item is
        // chosen.
        connect(accion, &QAction::triggered, this,
                [this, formulario] { Ventanas::AbroDialogo(this, formulario); });
        // Appended for unavailable steps as well, so that item N stays at index N - 1 as
        // HabilitoMenusProcesos expects.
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
    m_panelEmpresa = new QLabel(this);
    m_panelUsuario = new QLabel(this);
    statusBar()->addWidget(m_panelEmpresa, 2);
    statusBar()->addWidget(m_panelUsuario, 1);
}

// The index counts from 1 and includes separators; outside the list the answer is null.
QAction *MDIMenuPrincipal::Item(Arreglo arreglo, int indice) const
{
    const QList<QAction *> &items = m_items[arreglo];
    return indice >= 1 && indice <= items.size() ? items[indice - 1] : nullptr;
}

QMenu *MDIMenuPrincipal::Menu(Arreglo arreglo) const
{
    return m_menus[arreglo];
}

// Panel 1 is the company's; any other number gives the user's.
QLabel *MDIMenuPrincipal::Panel(int panel) const
{
    return panel == 1 ? m_panelEmpresa : m_panelUsuario;
}

void MDIMenuPrincipal::SinEmpresa()
{
    // Disabling the menu's own action closes the whole menu and leaves the state of its items as
    // it was.
    for (Arreglo arreglo : {Generar, Actualizar})
        m_menus[arreglo]->menuAction()->setEnabled(false);
    HabilitoCompactar(false);
    m_panelEmpresa->clear();
    m_panelUsuario->clear();
}

// Reads one string of locks for the user, with a character for each step of each menu, where 'S'
// disables the item. The string must hold at least 2 * kPasos characters, because at() accepts no
// index past the end.
void MDIMenuPrincipal::HabilitoMenusProcesos(const QString &usuario)
{
    QString nombre = usuario.left(8);
    const QString bloqueos =
        RutinasDorsel::LeoOpcionesUsuario(nombre, kFormaOpciones, PerfilUsuario);
    for (Arreglo arreglo : {Generar, Actualizar}) {
        m_menus[arreglo]->menuAction()->setEnabled(true);
        // The locks of "&Generar" come first and those of "&Actualizar" follow from position
        // kPasos.
        const int desde = arreglo == Generar ? 0 : kPasos;
        for (int item = 1; item <= kPasos; ++item) {
            QAction *accion = m_items[arreglo][item - 1];
            // Both conditions are needed: a step without a registered window stays disabled even
            // when the user has no lock on it.
            accion->setEnabled(::MDIMenuPrincipal::Disponible(accion) &&
                               bloqueos.at(desde + item - 1) != QLatin1Char('S'));
        }
    }
}

void MDIMenuPrincipal::HabilitoCompactar(bool habilitado)
{
    QAction *compactar = m_items[Archivo][2];
    compactar->setEnabled(habilitado && ::MDIMenuPrincipal::Disponible(compactar));
}

// Returns true when the action must not go on, after telling the user so. Any other top-level
// dialog or main window counts, even a hidden one, since topLevelWidgets() lists those too.
bool MDIMenuPrincipal::ControlFormularios(const QString &texto)
{
    bool otras = false;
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
        // Tells closeEvent that the other windows were already checked, so the question is not
        // repeated. close() delivers its event before returning, and the flag is then lowered so
        // that the control box is checked again.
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
    // The window owns the instance from here on, and the signal is connected through the member
    // because the parameter is empty after the move.
    m_instancia = std::move(instancia);
    connect(m_instancia.get(), &InstanciaUnica::Pedida, this, &MDIMenuPrincipal::VengoAdelante);
}

void MDIMenuPrincipal::VengoAdelante()
{
    // Only the minimized flag is removed and the maximized one added; the other state flags are
    // kept.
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
    // Reached only when the close goes ahead; an ignored close returns earlier and keeps the
    // connections open for the windows still in use.
    LiberoConexionesSalida();
    evento->accept();
}

} // namespace Consolidador
