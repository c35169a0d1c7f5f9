#include "MDIMenuPrincipal.h"

#include "ArchivoEmpresas.h"
#include "Complementos.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "FRMSeleccionEmpresa.h"
#include "FRMUbicacion.h"
#include "Instalacion.h"
#include "Registro.h"
#include "Sistema.h"
#include "UltimaEmpresaUsuario.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QLabel>
#include <QLocale>
#include <QLockFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

#include <cmath>
#include <optional>

QString OpcionMenuContextual;

namespace {

const QString kVarios = QStringLiteral("Varios");

// Told on items whose window is not part of the program yet.
const QString kNoDisponible = QStringLiteral("Esta opción aún no está disponible.");

// One item of a menu array; a submenu parent names the array of its items.
struct FilaMenu
{
    int arreglo;
    const char *texto;
    int submenu = 0;
};

// The business menus, each array in menu order; "-" is a separator.
constexpr FilaMenu kFilas[] = {
    {2, "&Artículos", 21},
    {2, "&Despachos", 22},
    {2, "&Números de  Serie", 23},
    {2, "-"},
    {2, "&Movimientos", 25},
    {2, "-"},
    {2, "&Ordenes de Compra", 27},
    {2, "&Recepción"},
    {2, "-"},
    {2, "&Gestión de Compras", 210},
    {2, "-"},
    {2, "&Composiciones", 212},
    {2, "Ordenes de &Producción", 213},
    {2, "&Vales de Movimientos", 214},
    {2, "Actualización y C&ierre"},
    {2, "-"},
    {2, "Control de &Inventario", 217},

    {21, "&Artículos"},
    {21, "&Listados de Artículos"},
    {21, "Actualización de &Precios"},
    {21, "Re&cálculo del P.P.P."},
    {21, "&Precios Artículos/Clientes"},
    {21, "Cla&sificación ABC"},
    {21, "&Descripción Cliente/Proveedor"},

    {22, "D&espachos"},
    {22, "&Listado de Despachos"},
    {22, "Listado de &Movimientos"},
    {22, "&Depuración"},

    {23, "&Números de  Serie"},
    {23, "&Listado de Números de Serie"},
    {23, "Listado &Historial"},
    {23, "&Depuración"},

    {25, "&Movimientos"},
    {25, "&Listados de Movimientos"},
    {25, "&Depuración"},
    {25, "&Asiento Contable"},
    {25, "&Listados de Items Recibidos"},

    {27, "&Ordenes de Compra"},
    {27, "&Listados de Ordenes de Compra"},
    {27, "&Depuración"},

    {210, "&Relaciones", 2101},
    {210, "&Aprobadores"},
    {210, "R&equerimientos", 2104},
    {210, "&Asignación de Proveedores"},
    {210, "Pedidos de &Cotización", 2106},
    {210, "&Planilla de Compras"},
    {210, "&Generación Ordenes de Compras"},
    {210, "&Depuración"},

    {2101, "&Proveedor/Artículo"},
    {2101, "&Comprador/Artículo"},
    {2101, "&Usuario/Departamento"},

    {2104, "R&equerimientos"},
    {2104, "&Listado de Requerimientos Recibidos"},
    {2104, "&Alta Automática de Requerimientos"},

    {2106, "&Emisión Pedidos de Cotización"},
    {2106, "&Ingreso de Cotizaciones"},
    {2106, "&Listado Pedidos de Cotización"},

    {212, "&Composiciones"},
    {212, "&Alta Automática de Composiciones"},
    {212, "&Listados de Composiciones"},

    {213, "&Ordenes de Producción"},
    {213, "&Listados de Ordenes de Producción"},
    {213, "&Depuración Ordenes de Producción"},

    {214, "&Vales de Movimientos"},
    {214, "&Listados de Vales de Movimientos"},
    {214, "Vales de &Transferencias"},

    {217, "&Toma de Inventario"},
    {217, "&Alta Automática"},
    {217, "&Listado y Generación"},
    {217, "&Depuración"},

    {3, "&Vendedores", 31},
    {3, "C&lientes", 32},
    {3, "Servici&os", 33},
    {3, "-"},
    {3, "&Movimientos"},
    {3, "&Documentación de Facturas"},
    {3, "&Gestión de Cobranzas", 37},
    {3, "&Recibos"},
    {3, "D&epuración de Movimientos"},
    {3, "-"},
    {3, "&Composición y Resúmen"},
    {3, "&Novedades"},
    {3, "Proyección y Antig&uedad"},
    {3, "&Subdiarios"},
    {3, "&Asiento Contable"},
    {3, "Cash&Flow"},
    {3, "-"},
    {3, "Soportes Magné&ticos", 317},
    {3, "-"},
    {3, "N.C. y N.D. D&iferencias de Cambio", 318},
    {3, "-"},
    {3, "&Estadísticas", 320},
    {3, "-"},
    {3, "&Cierre Impresora Fiscal"},
    {3, "-"},
    {3, "&Facturas de Crédito", 321},
    {3, "-"},
    {3, "Comprobante &Electrónico"},
    {3, "-"},
    {3, "Ajuste Automático de Saldos"},

    {31, "&Vendedores"},
    {31, "&Listados de Vendedores"},

    {32, "&Clientes"},
    {32, "&Listados de Clientes"},
    {32, "Actualización &Monto de Crédito"},
    {32, "&Riesgo Crediticio"},
    {32, "Actualización &Percepción IIBB Bs.As."},
    {32, "Actualización &Percepción IIBB CABA"},

    {33, "&Servicios"},
    {33, "&Listado Maestro"},
    {33, "Actualización de &Importes"},
    {33, "&Facturación"},
    {33, "I&mpresión de Facturas"},
    {33, "Comprobante &Electrónico"},
    {33, "&Depuración"},

    {37, "&Asignación de Cobranza"},
    {37, "&Hoja de Cobranza"},

    {317, "&Soportes Magnéticos"},
    {317, "&C.I.T.I. Compras"},
    {317, "S.&I.R.C.A.R."},
    {317, "&R.G. 1361/02"},
    {317, "C.I.&T.I. Ventas"},
    {317, "Si.&Fe.Re."},
    {317, "S&ociedades"},

    {318, "&Generación Saldos Impagos"},
    {318, "&Impresión N.C. y N.D."},

    {320, "&Generación"},
    {320, "&Listado"},
    {320, "Gra&ficación"},
    {320, "&Instantáneas"},
    {320, "&Depuración"},

    {321, "&Emisión de Facturas de Crédito"},
    {321, "&Subdiario de Facturas de Crédito"},
    {321, "&Facturas de Crédito"},

    {4, "&Facturación Mayorista"},
    {4, "Facturación &Mostrador"},
    {4, "Facturación en &Batch"},
    {4, "&Listados de Items"},
    {4, "-"},
    {4, "&Pedidos", 46},
    {4, "-"},
    {4, "&Remitos", 48},
    {4, "-"},
    {4, "Pr&esupuestos", 410},
    {4, "-"},
    {4, "&Distribución"},
    {4, "-"},
    {4, "&Cierre Impresora Fiscal"},
    {4, "-"},
    {4, "Comprobante &Electrónico"},

    {46, "&Pedidos"},
    {46, "&Listado de Pedidos"},
    {46, "&Depuración"},

    {48, "&Consulta de Remitos"},
    {48, "&Listado de Remitos"},
    {48, "&Depuración"},

    {410, "&Presupuestos"},
    {410, "&Listado de Presupuestos"},
    {410, "&Depuración"},

    {5, "&Proveedores", 51},
    {5, "-"},
    {5, "&Movimientos"},
    {5, "&Ordenes de Pago"},
    {5, "&Listado de O.P."},
    {5, "&Depuración de Movimientos"},
    {5, "-"},
    {5, "&Composición y Resúmen"},
    {5, "&Novedades"},
    {5, "Proyección y Antig&uedad"},
    {5, "&Subdiarios"},
    {5, "&Asiento Contable"},
    {5, "Cash&Flow"},
    {5, "-"},
    {5, "&Retenciones", 515},
    {5, "Sopor&tes Magnéticos", 516},
    {5, "-"},
    {5, "NC. y ND. por Saldos &Impagos"},
    {5, "-"},
    {5, "&Estadísticas", 520},
    {5, "-"},
    {5, "&Facturas de Crédito", 522},

    {51, "&Proveedores"},
    {51, "&Listados de Proveedores"},
    {51, "&Actualización Regímen Retención de I.V.A."},
    {51, "Actualización &Retención IIBB Bs.As."},
    {51, "Actualización Exclusión &Ganancias (RG 830)"},
    {51, "Actualización &Retención IIBB CABA"},
    {51, "Actualización Exclusión &I.V.A. (RG 17)"},
    {51, "Actualización Agente Retención de &I.V.A. (RG 18)"},

    {515, "&Retenciones"},
    {515, "&Listado Maestro"},
    {515, "&Emisión de Certificados"},
    {515, "&Depuración"},

    {516, "&Soportes Magnéticos"},
    {516, "&C.I.T.I. - Compras"},
    {516, "S.&I.R.C.A.R."},
    {516, "&R.G. 1361/02"},
    {516, "R.&G. 1547/03"},
    {516, "Si.&Fe.Re."},
    {516, "S&ociedades"},
    {516, "&Validez de Comprobantes"},

    {520, "&Generación"},
    {520, "&Listado"},
    {520, "Gra&ficación"},
    {520, "&Instantáneas"},
    {520, "&Depuración"},

    {522, "&Recibo Factura de Crédito"},

    {6, "&Cuentas"},
    {6, "Listado de C&uentas"},
    {6, "&Movimientos"},
    {6, "&Fondo Fijo"},
    {6, "-"},
    {6, "&Listados de Movimientos"},
    {6, "List&ados de Centros de Costo"},
    {6, "Listados de Areas de &Negocio"},
    {6, "C&ierres"},
    {6, "-"},
    {6, "&Extractos"},
    {6, "C&onciliación"},
    {6, "-"},
    {6, "&Valores"},
    {6, "Lista&dos de Valores"},
    {6, "Listados de  &Tarjetas"},
    {6, "-"},
    {6, "Soportes Magnéticos &Bancos"},

    {9, "&Ordenes de Importación"},
    {9, "&Listado de Ordenes"},
    {9, "&Agrupación de Ordenes"},
    {9, "&Depuración"},
    {9, "Asiento &Contable"},
    {9, "-"},
    {9, "&Recepción"},

    {7, "&Datos Generales"},
    {7, "&Impresoras"},
    {7, "-"},
    {7, "&Artículos y Destinación "},
    {7, "&Provincias, Transportes, Aduanas y Países"},
    {7, "Compra&s"},
    {7, "-"},
    {7, "I&mpuestos"},
    {7, "&Comprobantes"},
    {7, "Co&ntabilidad "},
    {7, "&Fondos "},
    {7, "&Reportes"},
    {7, "&Otros"},
    {7, "&Importación"},
    {7, "-"},
    {7, "&General"},
    {7, "&Editar Conexión a la Base de Datos"},
    {7, "Ver Archivo de &Log de Errores"},
    {7, "-"},
    {7, "Consultas S&QL"},
    {7, "Repor&tes SQL"},
    {7, "Núme&ros de Control"},
    {7, "A&uditoría"},
    {7, "-"},
    {7, "En&viar E-Mail"},
    {7, "-"},
    {7, "Generación del Catálogo"},
};

// The top menus in menu-bar order; those that hold business functions wait for a company.
struct MenuDeBarra
{
    const char *nombre;
    const char *texto;
    int arreglo;
};
constexpr MenuDeBarra kBarra[] = {
    {"MNUArchivo", "&Archivo", 1},         {"MNUStock", "&Stock", 2},
    {"MNUCtasCtes", "&Clientes", 3},       {"MNUFacturacion", "&Facturación", 4},
    {"MNUProveedores", "&Proveedores", 5}, {"MNUFondos", "Fon&dos", 6},
    {"MNUImportacion", "&Importación", 9}, {"MNUComplementos", "Co&mplementos", 8},
    {"MNUOpciones", "&Opciones", 7},       {"MNUAyuda", "A&yuda", 0},
};

// Items of a pop-up menu with the code each one reports.
struct ItemContextual
{
    const char *texto;
    const char *codigo;
};

// Window positions are kept in twips, 1440 to the inch.
constexpr double kTwipsPorPulgada = 1440.0;

QString numeroDeTwips(int pixeles, int dpi)
{
    return QString::number(std::lround(pixeles * kTwipsPorPulgada / dpi));
}

// The stored twips in pixels; nothing when the value is not a number.
std::optional<int> pixelesDe(const QString &valor, int dpi)
{
    bool ok = false;
    const double twips = valor.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return int(std::lround(twips * dpi / kTwipsPorPulgada));
}

// Marks an item whose window is not part of the program yet: it stays disabled whatever the
// session state or the user's rights say.
const char *const kPropiedadNoDisponible = "noDisponible";

QAction *noDisponible(QAction *accion)
{
    accion->setEnabled(false);
    accion->setStatusTip(kNoDisponible);
    accion->setProperty(kPropiedadNoDisponible, true);
    return accion;
}

} // namespace

MDIMenuPrincipal::MDIMenuPrincipal(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDIMenuPrincipal"));
    m_area = new QMdiArea(this);
    setCentralWidget(m_area);
    resize(1024, 700);
    ArmoBarraDeEstado();
    ArmoMenusContextuales();

    PreparoMenu();
    if (!ReservoInstancia())
        return;
    const Sistema::Aplicacion app = Sistema::aplicacionActual();
    setWindowTitle(windowTitle() + QStringLiteral(" Versión ") + QString::number(app.Major) +
                   QLatin1Char('.') + QString::number(app.Minor) + QLatin1Char('.') +
                   QString::number(app.Revision));
    RestauroPosicion();
    m_cargada = true;
}

MDIMenuPrincipal::~MDIMenuPrincipal() = default;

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
            ArmoMenuAyuda(menu);
        else {
            ArmoArreglo(m.arreglo, menu);
            // Business functions wait for a company and a logged-in user.
            menu->menuAction()->setEnabled(false);
        }
    }
    AgregoUltimasEmpresas();
}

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
    // Adding a company, the user commands and the connection settings wait for their windows.
    for (int indice : {2, 5, 6, 7, 8, 9})
        noDisponible(arreglo[indice - 1]);
    // No File operation runs while other windows are open: it would pull the company from
    // under them.
    const auto alElegir = [this, &arreglo](int indice, auto &&operacion) {
        connect(arreglo[indice - 1], &QAction::triggered, this, [this, operacion] {
            if (!ControlFormularios())
                operacion();
        });
    };
    alElegir(1, [this] {
        if (!RutinasGenerales::AbroArchivoEmpresas() && !FRMUbicacion::Muestro(this))
            return;
        // Opening the chosen company waits for the company opening.
        FRMSeleccionEmpresa::Muestro(FRMSeleccionEmpresa::Modo::Seleccion, this);
        activateWindow();
    });
    alElegir(3, [this] {
        if (RutinasGenerales::AbroArchivoEmpresas())
            FRMSeleccionEmpresa::Muestro(FRMSeleccionEmpresa::Modo::Eliminacion, this);
        else
            Dialogos::MsgBox(QStringLiteral("No existe el archivo de empresas. Ingrese a la "
                                            "opción Seleccionar Empresa para definir la "
                                            "ubicación del mismo."),
                             Dialogos::Icono::Informacion, ConstantesInicio::TituloPrograma());
        activateWindow();
    });
    alElegir(10, [this] {
        FRMUbicacion::Muestro(this);
        activateWindow();
    });
    alElegir(12, [this] { close(); });
    // The separator before the last companies shows only when there are some.
    arreglo[12]->setVisible(false);
}

void MDIMenuPrincipal::ArmoArreglo(int numero, QMenu *menu)
{
    QList<QAction *> &arreglo = m_arreglos[numero];
    for (const FilaMenu &fila : kFilas) {
        if (fila.arreglo != numero)
            continue;
        const QString texto = QString::fromUtf8(fila.texto);
        if (texto == QLatin1String("-")) {
            arreglo.append(menu->addSeparator());
        } else if (fila.submenu != 0) {
            QMenu *submenu = menu->addMenu(texto);
            ArmoArreglo(fila.submenu, submenu);
            arreglo.append(submenu->menuAction());
        } else {
            arreglo.append(noDisponible(menu->addAction(texto)));
        }
    }
}

void MDIMenuPrincipal::CargoMenuComplementos()
{
    QMenu *menu = MenuSuperior(QStringLiteral("MNUComplementos"));
    if (menu == nullptr)
        return;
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
        connect(accion, &QAction::triggered, this,
                [i] { ConstantesInicio::EjecutoComplemento(static_cast<int>(i)); });
        arreglo.append(accion);
    }
}

void MDIMenuPrincipal::ArmoMenuAyuda(QMenu *menu)
{
    QAction *buscar = menu->addAction(QStringLiteral("&Buscar ayuda sobre ..."));
    connect(buscar, &QAction::triggered, this, [] {
        QDesktopServices::openUrl(
            QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                ConstantesInicio::CodigoProducto + QStringLiteral(".HLP")));
    });
    menu->addSeparator();
    noDisponible(menu->addAction(QStringLiteral("&Acerca de ...")));
}

void MDIMenuPrincipal::ArmoMenusContextuales()
{
    const auto armo = [this](const QString &nombre, std::initializer_list<ItemContextual> items) {
        auto *menu = new QMenu(nombre, this);
        menu->setObjectName(nombre);
        for (const ItemContextual &item : items) {
            QAction *accion = qstrcmp(item.texto, "-") == 0
                                  ? menu->addSeparator()
                                  : menu->addAction(QString::fromUtf8(item.texto));
            accion->setData(QString::fromLatin1(item.codigo));
        }
        // Items that other windows add report their position, in decimal digits.
        connect(menu, &QMenu::triggered, this, [menu](QAction *accion) {
            OpcionMenuContextual = accion->data().isValid()
                                       ? accion->data().toString()
                                       : QString::number(menu->actions().indexOf(accion) + 1);
        });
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
    m_panelEmpresa = new QLabel(this);
    m_panelUsuario = new QLabel(this);
    m_panelFecha = new QLabel(this);
    m_panelHora = new QLabel(this);
    statusBar()->addWidget(m_panelEmpresa, 2);
    statusBar()->addWidget(m_panelUsuario, 1);
    statusBar()->addPermanentWidget(m_panelFecha);
    statusBar()->addPermanentWidget(m_panelHora);
    const auto muestroHora = [this] {
        const QDateTime ahora = QDateTime::currentDateTime();
        const QLocale local = QLocale::system();
        m_panelFecha->setText(local.toString(ahora.date(), QLocale::ShortFormat));
        m_panelHora->setText(local.toString(ahora.time(), QLocale::ShortFormat));
    };
    muestroHora();
    auto *reloj = new QTimer(this);
    connect(reloj, &QTimer::timeout, this, muestroHora);
    reloj->start(1000);
}

void MDIMenuPrincipal::AgregoUltimasEmpresas()
{
    QList<QAction *> &arreglo = m_arreglos[1];
    QMenu *archivo = MenuSuperior(QStringLiteral("MNUArchivo"));
    const QStringList nombres = ConstantesInicio::LeoUltimasEmpresas();
    for (qsizetype k = 0; k < nombres.size(); ++k) {
        arreglo[12]->setVisible(true);
        // Opening a company from here waits for the company opening.
        arreglo.append(noDisponible(archivo->addAction(QLatin1Char('&') + QString::number(k + 1) +
                                                       QLatin1Char(' ') + nombres[k])));
    }
}

bool MDIMenuPrincipal::ReservoInstancia()
{
    m_instancia = std::make_unique<QLockFile>(ConstantesInicio::ArchivoInstancia());
    // A copy that died leaves its lock behind; only a live holder refuses us.
    m_instancia->setStaleLockTime(0);
    if (m_instancia->tryLock(0) || m_instancia->error() != QLockFile::LockFailedError)
        return true;
    if (Registry::LeoRegistro(kVarios, QStringLiteral("MultiplesInstancias")) == QLatin1String("S"))
        return true;
    Dialogos::MsgBox(QStringLiteral("Instancia Duplicada"), Dialogos::Icono::Critico,
                     windowTitle());
    Sistema::TerminoPrograma(0);
    return false;
}

void MDIMenuPrincipal::RestauroPosicion()
{
    if (Registry::LeoRegistro(kVarios, QStringLiteral("Maximizado")).trimmed() !=
        QLatin1String("N")) {
        setWindowState(Qt::WindowMaximized);
        return;
    }
    setWindowState(Qt::WindowNoState);
    const auto leo = [](const char *valor, int dpi) {
        return pixelesDe(Registry::LeoRegistro(kVarios, QString::fromLatin1(valor)), dpi);
    };
    if (const auto x = leo("Left", logicalDpiX()))
        move(*x, pos().y());
    if (const auto y = leo("Top", logicalDpiY()))
        move(pos().x(), *y);
    if (const auto alto = leo("Height", logicalDpiY()); alto && *alto > 0)
        resize(width(), *alto);
    if (const auto ancho = leo("Width", logicalDpiX()); ancho && *ancho > 0)
        resize(*ancho, height());
}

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
    QList<QMdiSubWindow *> ocultas;
    for (QMdiSubWindow *ventana : otras)
        if (ventana->isHidden())
            ocultas.append(ventana);
    if (isMinimized())
        setWindowState(m_estadoRecordado);
    Dialogos::MsgBox(QStringLiteral("Hay Formularios o Procesos ejecutándose. Cierre los "
                                    "Formularios o termine los Procesos antes de seleccionar "
                                    "esta opción."),
                     Dialogos::Icono::Informacion, ConstantesInicio::TituloPrograma());
    // A window hidden by a running process comes back so that the user can close it.
    for (QMdiSubWindow *ventana : ocultas)
        ventana->show();
    if (ocultas.isEmpty())
        activateWindow();
    Sistema::DejoProcesarEventos();
    return true;
}

bool MDIMenuPrincipal::Disponible(const QAction *item)
{
    return !item->property(kPropiedadNoDisponible).toBool();
}

void MDIMenuPrincipal::Habilito(QAction *item, bool habilitado)
{
    item->setEnabled(habilitado && Disponible(item));
}

QMenu *MDIMenuPrincipal::MenuSuperior(const QString &nombre) const
{
    return menuBar()->findChild<QMenu *>(nombre, Qt::FindDirectChildrenOnly);
}

QAction *MDIMenuPrincipal::Item(int arreglo, int indice) const
{
    const QList<QAction *> items = m_arreglos.value(arreglo);
    return indice >= 1 && indice <= items.size() ? items[indice - 1] : nullptr;
}

QMenu *MDIMenuPrincipal::MenuContextual(const QString &nombre) const
{
    return m_contextuales.value(nombre);
}

QLabel *MDIMenuPrincipal::Panel(int panel) const
{
    switch (panel) {
    case 1:
        return m_panelEmpresa;
    case 2:
        return m_panelUsuario;
    default:
        return nullptr;
    }
}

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
    ConstantesInicio::CierroConexiones();
    for (auto *cn :
         {&ConexionGestion, &ConexionGestionData, &ConexionContabilidad, &ConexionContabilidadData})
        cn->reset();
    // The count is loaded with a company's general data: a run that opened none leaves the
    // list as it was.
    ConstantesInicio::GraboUltimasEmpresas(EmpresaActual, DatosGenerales.UltimasEmpresas);
    ConstantesInicio::GraboUltimaEmpresa(EmpresaActual);
    evento->accept();
}

void MDIMenuPrincipal::resizeEvent(QResizeEvent *evento)
{
    QMainWindow::resizeEvent(evento);
    if (isMinimized())
        return;
    m_estadoRecordado = windowState();
}

MenuDeOpciones MenuDe(const MDIMenuPrincipal &ventana)
{
    return [&ventana](int arreglo, int indice) -> std::optional<ItemDeMenu> {
        const QAction *accion = ventana.Item(arreglo, indice);
        if (!accion)
            return std::nullopt;
        // The window's separators have no caption; the tree knows them by "-".
        return ItemDeMenu{accion->isSeparator() ? QStringLiteral("-") : accion->text(),
                          accion->isVisible()};
    };
}
