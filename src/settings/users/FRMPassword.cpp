/*
 * Builds and runs the dialog that maintains users, their passwords, rights and code restrictions,
 * plus the password rules in the file's header. Everything read goes into m_estado, and edits pass
 * from the boxes into m_estado on Aplicar() and from there to the file on Aceptar(). The grid
 * shows m_filas, a sorted text copy of the users, so a row is tied to its user by name and never
 * by position. m_modo says whether an edit is in progress, and m_flagAdmin decides which boxes and
 * commands are open.
 */
#include "FRMPassword.h"

#include "Auditoria.h"
#include "CodePage.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EmpresaActual.h"
#include "EsquemaSeguridad.h"
#include "FRMSalida.h"
#include "FormatoFecha.h"
#include "GrillaArreglo.h"
#include "ListaDeSeleccion.h"
#include "MDIMenuPrincipal.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RegistroListado.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesVentanas.h"
#include "RutinasGrillaArreglo.h"
#include "RutinasImpresionListado.h"
#include "Sistema.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"
#include "Ventanas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kTituloUsuarios = QStringLiteral("Usuarios y Contraseñas");
// Shown in a password box in place of the stored password. A box that still holds this text on
// Aplicar() or Aceptar() is taken as unchanged, so the stored password and its date stay as they
// are.
const QString kMarcadorClave = QStringLiteral("00000000");
const QLatin1String kUsuarioSuper("SUPER");
// Name, profile and creation date, then one column for each history slot: 3 + 10 = 13. armoFilas()
// writes history slot h into column 3 + h, so a change of ArchivoUsuarios::kHistorial has to be
// matched here.
constexpr int kColumnasUsuarios = 13;

// Whole numbers that the rule boxes accept: minimum digits, expiry days, passwords that may not
// be repeated (the history holds ten), login attempts.
struct ReglaCabecera
{
    const char *nombre;
    const char *etiqueta;
    // Inclusive upper limit; the lower one is 0, because ReglasValidas() accepts digits only. It
    // must stay within the range of qint16, the type in which the rules are stored.
    int maximo;
};
// The order of these rows is shared by m_reglasTexto, by the array in muestroCabecera() and by
// reglas[0] to reglas[3] in Aceptar(). Moving a row here without moving those would store one
// rule's value as another's.
constexpr ReglaCabecera kReglasCabecera[] = {
    {"TxtCantidadDigitos", "Nº mínimo de dígitos en contraseñas", 20},
    {"TxtDiasExpiracion", "Nº Días de expiración (0 no expiran)", 9999},
    {"TxtCantHistPass", "Nº de contraseñas no repetibles", ArchivoUsuarios::kHistorial},
    {"TxtCantidadReintentos", "Nº de intentos de ingreso permitidos", 99},
};

// A serial of zero or less stands for no date and gives an empty text, so unused history slots
// appear as blank cells in the grid.
QString fechaHoraUsuario(double serial)
{
    return serial > 0 ? Dialecto::DesdeNumeroSerial(serial).toString(FormatoFecha::Patron() +
                                                                     QStringLiteral(" HH:mm"))
                      : QString();
}

QString fechaUsuario(double serial)
{
    return serial > 0 ? FormatoFecha::Texto(Dialecto::DesdeNumeroSerial(serial).date()) : QString();
}

double ahoraSerial()
{
    return Dialecto::NumeroSerial(QDateTime::currentDateTime());
}

// The pictures of the tree: barred, allowed, closed and open group.
QIcon imagenNodo(int numero)
{
    // Each picture is painted on a transparent 16 by 16 pixmap, so no image resources are needed.
    // pintoArbol() asks for new ones at every repaint.
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    switch (numero) {
    case ImagenNodo::Barrado:
        pintor.setPen(QPen(QColor(190, 30, 30), 2.5));
        pintor.drawLine(4, 4, 12, 12);
        pintor.drawLine(12, 4, 4, 12);
        break;
    case ImagenNodo::Permitido:
        pintor.setPen(QPen(QColor(20, 140, 40), 2.5));
        pintor.drawLine(3, 9, 7, 13);
        pintor.drawLine(7, 13, 13, 3);
        break;
    // Any other number is drawn as a group: a folder body, over which the open group gets an extra
    // lighter flap. A closed group is therefore also the picture for a value that has no case of
    // its own.
    default:
        pintor.setPen(QColor(150, 110, 20));
        pintor.setBrush(QColor(240, 200, 80));
        pintor.drawRect(1, 4, 14, 10);
        if (numero == ImagenNodo::GrupoAbierto) {
            pintor.setBrush(QColor(255, 230, 140));
            pintor.drawPolygon(QPolygon({{3, 7}, {15, 7}, {13, 14}, {1, 14}}));
        }
        break;
    }
    return QIcon(p);
}

QCheckBox *casillaUsuario(const char *nombre, const char *texto, QWidget *padre)
{
    auto *c = new QCheckBox(QString::fromUtf8(texto), padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

QPushButton *botonUsuario(const char *nombre, const char *texto, QWidget *padre)
{
    auto *b = new QPushButton(QString::fromUtf8(texto), padre);
    b->setObjectName(QString::fromLatin1(nombre));
    // Push buttons in a QDialog are auto-default, so Enter pressed in an edit box would click one
    // of them. With this off, Enter in a box does not apply or accept by accident.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The steps depend on each other. The widgets come first, then the options and the tree, because
// reading the users needs both to interpret their locks; then the users, then the header, which
// settles m_flagAdmin. Only after that can HabilitarCampos() and PonePermisos() give the right
// state.
FRMPassword::FRMPassword(QWidget *parent) : QDialog(parent)
{
    const Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMPassword"));
    setWindowTitle(QStringLiteral("Definición de Usuarios y Contraseñas"));
    // Kept so that reject() can put the global back to the value it had when the window opened.
    m_controlAlCargar = ControlDeClaves;
    armoVentana();
    RutinasGenerales::InicializoFormulario(this);

    RutinasSarvel::CargoComboVendedores(*m_vendedor);
    // The code part is three blanks, which is what PonePermisos() looks for when a user has no
    // seller, since it pads the stored code to three characters.
    m_vendedor->AddItem(QStringLiteral("   ;Sin Asignar"));
    m_vendedor->setCurrentIndex(0);

    // m_bloqueos has to be filled before ArmaTreeView(), which receives it to build the tree.
    m_bloqueos.CargaOpciones(DatosGenerales.PAIS);
    const MDIMenuPrincipal *principal = MDIMenuPrincipal::Instancia();
    // Without a main window the tree is built from the options alone, with a lookup that finds
    // nothing for any of them.
    MantenimientoUsuarios::ArmaTreeView(m_arbol,
                                        principal != nullptr
                                            ? MenuDe(*principal)
                                            : MenuDeOpciones([](int, int) { return std::nullopt; }),
                                        m_bloqueos, DatosGenerales.NMOD);
    // A parent must come before its children in Nodos(): the child looks it up in m_items, and a
    // missing parent would give a null pointer and an item that belongs to no tree. The node's key
    // is kept in the item's user data, from where clicks and keys get back to m_arbol.
    for (const NodoArbol &n : m_arbol.Nodos()) {
        auto *item = n.padre.isEmpty() ? new QTreeWidgetItem(m_arbolVista)
                                       : new QTreeWidgetItem(m_items.value(n.padre));
        item->setText(0, n.texto);
        item->setData(0, Qt::UserRole, n.clave);
        m_items.insert(n.clave, item);
    }
    pintoArbol();

    // The index k has one meaning throughout the class: the same k selects the list, its buttons,
    // the entry of kClasesRestriccion, the codes in m_estado.codigos and, as k + 2, the tab page.
    // The lists are filled here, before the first PonePermisos() unselects codes in them.
    for (int k = 0; k < 3; ++k) {
        static const char *const familias[] = {"12", "26", "15"};
        RutinasSarvel::CargoListaTablas(*m_listas[k], QString::fromLatin1(familias[k]),
                                        MantenimientoUsuarios::kClasesRestriccion[k].ancho, 15);
        Marcar(k, true);
    }
    CargaUsuariosX();
    muestroCabecera();
    // A file that could not be read is never written over from here.
    m_aceptar->setEnabled(m_cargado);
    HabilitarCampos(false);
    PonePermisos();
}

FRMPassword::~FRMPassword() = default;

void FRMPassword::armoVentana()
{
    using Campos::Tipo;
    // Shorthand for one field of the kit's panel. A length of 0 is what fields without a stated
    // length get, and bloque 1 is used for the rules and their button, apart from the password
    // boxes in block 0.
    const auto en = [](Tipo tipo, const char *nombre, const char *etiqueta, int largo = 0,
                       int bloque = 0, bool alLado = false) {
        return Campos::Campo{.nombre = QLatin1String(nombre),
                             .etiqueta = QString::fromUtf8(etiqueta),
                             .tipo = tipo,
                             .largo = largo,
                             .alLado = alLado,
                             .bloque = bloque};
    };
    // The header: the administrator's password and its switches beside the rules and their
    // button, in a frame without caption (the kit's frames have one).
    auto *cabeza = new QGroupBox(this);
    // Kept as a member because Listar() disables the whole header while a listing runs.
    m_cabeza = cabeza;
    std::vector<Campos::Campo> campos = {
        en(Tipo::Clave, "TxtPassAdmin", "Contraseña del ADMIN"),
        en(Tipo::Clave, "TxtConfirmAdmin", "Confirmar la Contraseña"),
        en(Tipo::Texto, "TxtFechaAdmin", "Fecha de la contraseña")};
    for (const ReglaCabecera &r : kReglasCabecera)
        campos.push_back(en(Tipo::Texto, r.nombre, r.etiqueta, 4, 1));
    campos.push_back(en(Tipo::Casilla, "ChkInhabilitadoAP", "Inhabilitar el usuario ADMINP"));
    campos.push_back(en(Tipo::Casilla, "ChkInhabilitadoTodos",
                        "Inhabilitar momentáneamente el ingreso al sistema para todos los "
                        "usuarios"));
    campos.push_back(en(Tipo::Boton, "CMDReglas", "&Reglas de Seguridad ...", 0, 1));
    auto *panelCabeza = new Campos::Panel(std::move(campos));
    (new QVBoxLayout(cabeza))->addWidget(panelCabeza);
    const Campos::Tabla &c = panelCabeza->TablaCampos();
    m_etiquetaAdmin = c.Etiqueta(QStringLiteral("TxtPassAdmin"));
    m_claveAdmin = c.Control<QLineEdit>(QStringLiteral("TxtPassAdmin"));
    m_confirmaAdmin = c.Control<QLineEdit>(QStringLiteral("TxtConfirmAdmin"));
    m_fechaAdmin = c.Control<QLineEdit>(QStringLiteral("TxtFechaAdmin"));
    // The date is derived from the stored password date and is only shown, never read back from
    // the box.
    m_fechaAdmin->setReadOnly(true);
    for (int i = 0; i < 4; ++i)
        m_reglasTexto[i] = c.Control<QLineEdit>(QLatin1String(kReglasCabecera[i].nombre));
    m_inhabilitoAdminP = c.Control<QCheckBox>(QStringLiteral("ChkInhabilitadoAP"));
    m_inhabilitoTodos = c.Control<QCheckBox>(QStringLiteral("ChkInhabilitadoTodos"));
    m_reglas = c.Control<QPushButton>(QStringLiteral("CMDReglas"));

    // The users' grid, the option tree and the lists of codes are placed by hand: each spans
    // the columns of the switches or buttons around it, which a control of the kit cannot.
    auto *izquierda = new QVBoxLayout;
    auto *titulo = new QHBoxLayout;
    m_cantidad = new QLabel(this);
    m_cantidad->setObjectName(QStringLiteral("LBLCantidad"));
    titulo->addWidget(new QLabel(QStringLiteral("Usuarios:"), this));
    titulo->addWidget(m_cantidad);
    titulo->addStretch();
    m_tabla = new GrillaArreglo(this);
    m_tabla->setObjectName(QStringLiteral("Tabla"));
    m_tabla->setSoloLectura(true);
    const char *const columnas[] = {"Usuario", "Perfil", "Fecha Alta"};
    // The first three captions come from the array; from column 3 on they are numbered by c - 2,
    // so column 3 is "Alta Contraseña 1" and column 12 is "Alta Contraseña 10". The DataField is
    // the column number, the same index that m_filas uses.
    for (int c = 0; c < kColumnasUsuarios; ++c)
        m_tabla->AgregoColumna({.DataField = QString::number(c),
                                .Caption = c < 3 ? QString::fromUtf8(columnas[c])
                                                 : QStringLiteral("Alta Contraseña %1").arg(c - 2),
                                .Width = c < 2 ? 1200 : 1700});
    m_tabla->Vista()->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be selected because deleting, disabling, enabling and listing work on the
    // whole selection. Editing works on the current row alone.
    m_tabla->Vista()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    izquierda->addLayout(titulo);
    izquierda->addWidget(m_tabla);
    izquierda->addWidget(new QLabel(QStringLiteral("Haciendo Click en la columna de titulo se "
                                                   "podra ordenar la lista por la columna "
                                                   "seleccionada. "),
                                    this));

    // The order in which pages are added is relied on elsewhere: 0 properties, 1 options, 2 to 4
    // the lists of codes. eventFilter() and aviso() switch pages by these numbers.
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("TABDatos"));
    // The seller's row is made by armoVendedor() through the crear callback, which is also what
    // sets m_vendedor. The constructor uses that pointer as soon as armoVentana() returns.
    auto *propiedades = new Campos::Panel({
        en(Tipo::Texto, "TXTNombre", "Usuario", ArchivoUsuarios::kLargoNombre),
        en(Tipo::Texto, "TXTNombreCompleto", "Nombre", 30),
        en(Tipo::Texto, "TxtNivel", "Nivel", 1),
        en(Tipo::Texto, "TXTPerfil", "Perfil", ArchivoUsuarios::kLargoNombre),
        en(Tipo::Texto, "TXTEMail", "E-Mail", 30),
        en(Tipo::Clave, "TXTPassword", "Contraseña", 20),
        en(Tipo::Clave, "TxtConfirm", "Confirmación", 20),
        en(Tipo::Texto, "TxtFecha", "Fecha contraseña"),
        en(Tipo::Fecha, "TXTFechaVto", "Fecha vencimiento"),
        Campos::Campo{.nombre = QStringLiteral("PNLVendedor"),
                      .tipo = Tipo::Propio,
                      .crear = [this] { return armoVendedor(); }},
        en(Tipo::Casilla, "ChkPassLogin",
           "El usuario debe cambiar la contraseña en el siguiente ingreso al sistema"),
        en(Tipo::Casilla, "ChkCambiarPass", "El usuario no puede cambiar la contraseña"),
        en(Tipo::Casilla, "ChkExpiraPass", "La contraseña nunca expira"),
        en(Tipo::Casilla, "ChkInhabilitado", "Usuario inhabilitado"),
    });
    propiedades->layout()->unsetContentsMargins();
    const Campos::Tabla &p = propiedades->TablaCampos();
    m_nombre = p.Control<QLineEdit>(QStringLiteral("TXTNombre"));
    m_nombreCompleto = p.Control<QLineEdit>(QStringLiteral("TXTNombreCompleto"));
    m_nivel = p.Control<QLineEdit>(QStringLiteral("TxtNivel"));
    m_perfil = p.Control<QLineEdit>(QStringLiteral("TXTPerfil"));
    m_email = p.Control<QLineEdit>(QStringLiteral("TXTEMail"));
    m_clave = p.Control<QLineEdit>(QStringLiteral("TXTPassword"));
    m_confirma = p.Control<QLineEdit>(QStringLiteral("TxtConfirm"));
    m_fecha = p.Control<QLineEdit>(QStringLiteral("TxtFecha"));
    m_fecha->setReadOnly(true);
    m_vencimiento = p.Control<EditFecha>(QStringLiteral("TXTFechaVto"));
    m_debeCambiar = p.Control<QCheckBox>(QStringLiteral("ChkPassLogin"));
    m_noPuedeCambiar = p.Control<QCheckBox>(QStringLiteral("ChkCambiarPass"));
    m_nuncaExpira = p.Control<QCheckBox>(QStringLiteral("ChkExpiraPass"));
    m_inhabilitado = p.Control<QCheckBox>(QStringLiteral("ChkInhabilitado"));
    m_tabs->addTab(propiedades, QStringLiteral("&Propiedades"));

    auto *opciones = new QWidget(m_tabs);
    auto *go = new QGridLayout(opciones);
    // The order matches the flags arrays in PonePermisos() and Aplicar(): grid export, listings on
    // screen, listings on the printer, listing export. A box moved here would read and write
    // another flag.
    const char *const salidas[][2] = {{"CHKExportarGrillas", "Exportar Grillas"},
                                      {"CHKListarPantalla", "Listados Por Pantalla"},
                                      {"CHKListarImpresora", "Listados Por Impresora"},
                                      {"CHKExportarListados", "Exportar Listados"}};
    // Two boxes to a row: i = 3 falls in row 3 / 2 = 1, column 3 % 2 = 1. The tree then takes row
    // 2 across both columns.
    for (int i = 0; i < 4; ++i) {
        m_salidas[i] = casillaUsuario(salidas[i][0], salidas[i][1], opciones);
        go->addWidget(m_salidas[i], i / 2, i % 2);
    }
    m_arbolVista = new QTreeWidget(opciones);
    m_arbolVista->setObjectName(QStringLiteral("TreeView"));
    m_arbolVista->setHeaderHidden(true);
    m_arbolVista->setContextMenuPolicy(Qt::CustomContextMenu);
    go->addWidget(m_arbolVista, 2, 0, 1, 2);
    m_tabs->addTab(opciones, QStringLiteral("&Opciones"));
    m_menuArbol = new QMenu(QStringLiteral("Opciones"), this);
    m_menuArbol->setObjectName(QStringLiteral("MnuOpcX"));
    const char *const itemsArbol[] = {"&Habilitar Rama",
                                      "&Deshabilitar Rama",
                                      "Valores &Anteriores",
                                      "Habilitar &Todo",
                                      "De&shabilitar Todo",
                                      "-",
                                      "Aplicar a Todos los Usuarios"};
    // The menu passes its position plus one to MnuOpc(), so the entries are 1 to 5 and 7. The
    // separator takes position 5, which is why there is no case 6 there and why alClicArbol()
    // finds the last entry at index 6.
    for (int i = 0; i < 7; ++i) {
        if (i == 5) {
            m_menuArbol->addSeparator();
            continue;
        }
        QAction *a = m_menuArbol->addAction(QString::fromUtf8(itemsArbol[i]));
        connect(a, &QAction::triggered, this, [this, i] { MnuOpc(i + 1); });
    }

    const char *const pestanias[][2] = {{"Códi&gos", "Códigos Habilitados"},
                                        {"&Sucursales", "Sucursales Habilitadas"},
                                        {"Depósitos", "Depósitos Habilitados"}};
    for (int k = 0; k < 3; ++k) {
        auto *pagina = new QWidget(m_tabs);
        auto *marco = new QGroupBox(QString::fromUtf8(pestanias[k][1]), pagina);
        auto *gl = new QGridLayout(marco);
        m_listas[k] = new ListaDeSeleccion(marco);
        m_listas[k]->setObjectName(QStringLiteral("LSTCodigos%1").arg(k));
        m_marcar[k] = botonUsuario("CMDMarcar", "&Habilitar Todos", marco);
        m_desmarcar[k] = botonUsuario("CMDDesmarca", "&Deshabilitar Todos", marco);
        // Replaces the name given on creation, which would be the same on the three pages, by one
        // that carries the index k.
        m_marcar[k]->setObjectName(QStringLiteral("CMDMarcar%1").arg(k));
        m_desmarcar[k]->setObjectName(QStringLiteral("CMDDesmarca%1").arg(k));
        gl->addWidget(m_listas[k], 0, 0, 1, 2);
        gl->addWidget(m_marcar[k], 1, 0);
        gl->addWidget(m_desmarcar[k], 1, 1);
        (new QVBoxLayout(pagina))->addWidget(marco);
        m_tabs->addTab(pagina, QString::fromUtf8(pestanias[k][0]));
        connect(m_marcar[k], &QPushButton::clicked, this, [this, k] { Marcar(k, true); });
        connect(m_desmarcar[k], &QPushButton::clicked, this, [this, k] { Marcar(k, false); });
        // The filter watches for the list getting the focus, so that its page is brought to the
        // front.
        m_listas[k]->installEventFilter(this);
    }

    m_aplicar = botonUsuario("CMDGrabar0", "A&plicar", this);
    m_cancelarEdicion = botonUsuario("CMDGrabar1", "Ca&ncelar", this);
    m_aceptar = botonUsuario("CMDAceptar2", "&Aceptar", this);
    m_cancelar = botonUsuario("CMDCancelar", "&Cancelar", this);
    auto *derecha = new QVBoxLayout;
    derecha->addWidget(m_tabs);
    auto *edicion = new QHBoxLayout;
    edicion->addStretch();
    edicion->addWidget(m_aplicar);
    edicion->addWidget(m_cancelarEdicion);
    derecha->addLayout(edicion);
    auto *medio = new QHBoxLayout;
    medio->addLayout(izquierda, 1);
    medio->addLayout(derecha, 1);
    auto *pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(m_aceptar);
    pie->addWidget(m_cancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(cabeza);
    todo->addLayout(medio, 1);
    todo->addLayout(pie);
    resize(1100, 720);

    connect(m_aplicar, &QPushButton::clicked, this, [this] { Aplicar(); });
    connect(m_cancelarEdicion, &QPushButton::clicked, this, [this] { CancelarEdicion(); });
    connect(m_aceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    // Goes through the virtual reject(), the same way that Esc and the window's close button take
    // in a QDialog, so the checks there hold for all three.
    connect(m_cancelar, &QPushButton::clicked, this, &FRMPassword::reject);
    connect(m_reglas, &QPushButton::clicked, this,
            [this] { Ventanas::AbroDialogo(this, QStringLiteral("FRMReglasSeguridad")); });
    // Turns the name into capitals while it is typed. setText() would leave the cursor at the end,
    // so its position is put back; and since textEdited is not emitted for setText(), this handler
    // does not call itself.
    connect(m_nombre, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t != t.toUpper()) {
            const int pos = m_nombre->cursorPosition();
            m_nombre->setText(t.toUpper());
            m_nombre->setCursorPosition(pos);
        }
    });
    // textChanged also fires when the program fills the box, so the tree and the code lists are
    // locked or unlocked again each time another user is shown, not only while someone types.
    connect(m_perfil, &QLineEdit::textChanged, this, [this] { recalculoArbolEditable(); });
    QTableView *vista = m_tabla->Vista();
    vista->installEventFilter(this);
    vista->horizontalHeader()->setSectionsClickable(true);
    connect(vista->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { Ordeno(c); });
    // A double click on a row with a user modifies that user, and one that leaves no valid current
    // user starts a new one.
    connect(vista, &QAbstractItemView::doubleClicked, this,
            [this] { Procesar(indiceActual() >= 0 ? QStringLiteral("M") : QStringLiteral("N")); });
    // Moving to another row shows its user (an edit in progress keeps the grid disabled).
    connect(vista->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!Editando())
            PonePermisos();
    });
    connect(m_tabla, &GrillaArreglo::ClicDerecho, this, [this] {
        OpcionMenuContextual.clear();
        MenuUsuarios()->exec(QCursor::pos());
    });
    // Mouse events of an item view arrive at its viewport, while keys and focus arrive at the view
    // itself. Both need the filter, or either the clicks or the keys on the tree would be missed.
    m_arbolVista->viewport()->installEventFilter(this);
    m_arbolVista->installEventFilter(this);
    connect(m_arbolVista, &QTreeWidget::itemExpanded, this,
            [](QTreeWidgetItem *i) { i->setIcon(0, imagenNodo(ImagenNodo::GrupoAbierto)); });
    // Only top-level items have the folder picture. A nested item keeps the picture of its own
    // state when it collapses.
    connect(m_arbolVista, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem *i) {
        if (i->parent() == nullptr)
            i->setIcon(0, imagenNodo(ImagenNodo::GrupoCerrado));
    });
    for (QWidget *w : {static_cast<QWidget *>(m_nombre), static_cast<QWidget *>(m_nivel),
                       static_cast<QWidget *>(m_clave), static_cast<QWidget *>(m_inhabilitado),
                       static_cast<QWidget *>(m_salidas[0])})
        w->installEventFilter(this);
    m_vencimiento->installEventFilter(this);
}

// The header's rules and the administrator's password boxes, as the file read holds them.
void FRMPassword::muestroCabecera()
{
    if (m_cargado) {
        // One pair of boxes serves both administrators. m_flagAdmin chooses whether they stand for
        // ADMIN's password or ADMINP's, and Aceptar() makes the same choice when it stores them,
        // so the label and the target always agree.
        const ArchivoUsuarios::Cabecera &c = m_estado.cabecera;
        m_flagAdmin = Permisos::FlagAdmin(PerfilUsuario, c.ClaveAdmin.isEmpty());
        const qint16 reglas[] = {c.LargoMinimo, c.DiasVencimiento, c.ClavesNoRepetibles,
                                 c.IntentosPermitidos};
        for (int i = 0; i < 4; ++i)
            m_reglasTexto[i]->setText(QString::number(reglas[i]));
        if (!m_flagAdmin)
            m_etiquetaAdmin->setText(QStringLiteral("Contraseña del ADMINP"));
        const bool tiene = m_flagAdmin ? !c.ClaveAdmin.isEmpty() : !c.ClaveAdminP.isEmpty();
        // Only the fact that a password exists is shown, through the placeholder. An empty box
        // means that there is none.
        m_claveAdmin->setText(tiene ? kMarcadorClave : QString());
        m_confirmaAdmin->setText(m_claveAdmin->text());
        m_fechaAdmin->setText(fechaUsuario(m_flagAdmin ? c.FechaClaveAdmin : c.FechaClaveAdminP));
        m_inhabilitoAdminP->setChecked(c.AdminPInhabilitado);
        m_inhabilitoTodos->setChecked(c.SistemaBloqueado);
    }
    // Runs even when the file could not be read; m_flagAdmin then still has its earlier value.
    for (QLineEdit *r : m_reglasTexto)
        r->setEnabled(m_flagAdmin);
    m_inhabilitoAdminP->setEnabled(m_flagAdmin);
    m_inhabilitoTodos->setEnabled(m_flagAdmin);
}

// The fixed seller, its caption above the list: the kit has no row of captions.
QWidget *FRMPassword::armoVendedor()
{
    // Created without a parent, since the kit's panel takes it over when it places the field.
    auto *panel = new QWidget;
    auto *v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(new QLabel(
        QStringLiteral("Asignar un vendedor fijo para las opciones de Facturación"), panel));
    m_vendedor = new ComboMultiColumna(panel);
    m_vendedor->setObjectName(QStringLiteral("COMVendedor"));
    v->addWidget(m_vendedor);
    return panel;
}

void FRMPassword::CargaUsuariosX()
{
    // Drops everything held in memory, including changes not yet written. Aceptar() counts on this
    // when the file has to be read again.
    m_estado = {};
    QList<ArchivoUsuarios::Usuario> usuarios;
    m_cargado = ArchivoUsuarios::Leo(DirectorioEmpresaActual, m_estado.cabecera, usuarios,
                                     QStringLiteral("Cargando Usuarios"));
    if (!m_cargado)
        return;
    // As read, before SUPER is completed below: completing it is this window's change.
    m_estado.cabeceraLeida = m_estado.cabecera;
    m_estado.leidos = usuarios;
    bool conSuper = false;
    // The loop variable is a copy on purpose: what is completed for SUPER goes into
    // m_estado.usuarios, while m_estado.leidos keeps the record as the file has it.
    for (ArchivoUsuarios::Usuario u : std::as_const(usuarios)) {
        if (u.Nombre == kUsuarioSuper) {
            conSuper = true;
            u.Nivel = QStringLiteral("9");
            u.Perfil.clear();
            u.Vendedor.clear();
            // Rights are held in the record as Windows-1252 text. They are converted on the way in
            // and out: here and in Aplicar() with aWindows1252(), and in permisosDe() with
            // desdeWindows1252().
            u.Derechos = CodePage::aWindows1252(Permisos::DerechosDeSuper());
            u.ExportaGrillas = u.ListadosPantalla = u.ListadosImpresora = u.ExportaListados =
                QStringLiteral("S");
        }
        // Agrego() receives the user with its locks and its codes, so that usuarios, bloqueos and
        // codigos stay parallel: one index reads all three. Adding to only one of them would shift
        // the rights of the users that follow.
        m_estado.Agrego(u, MantenimientoUsuarios::LeeTablaBloqueos(u.Nombre, m_arbol, m_bloqueos),
                        MantenimientoUsuarios::CargoCodigosUsuarios(u.Nombre));
        // What the tables hold for this user at load time, kept under the trimmed name.
        // LeeTablaBloqueos() and CargoCodigosUsuarios() above give the same user's data in the
        // form the window edits.
        m_estado.filasLeidas.insert(u.Nombre.trimmed(), MantenimientoUsuarios::FilasDe(u.Nombre));
    }
    // A file without SUPER, such as one with no users, still gets that user in the window, with
    // level 9, SUPER's full rights and today's date for creation and history.
    if (!conSuper) {
        ArchivoUsuarios::Usuario s;
        s.Nombre = s.NombreCompleto = kUsuarioSuper;
        s.Nivel = QStringLiteral("9");
        s.Derechos = CodePage::aWindows1252(Permisos::DerechosDeSuper());
        s.FechaCreacion = ahoraSerial();
        s.Historial.fill(ArchivoUsuarios::ClaveFaltante());
        s.FechasHistorial.fill(ahoraSerial());
        m_estado.Agrego(s, MantenimientoUsuarios::BloqueosIniciales(m_arbol, m_bloqueos), {});
    }
    // Rows first, then the sort: Ordeno() works on m_filas and is also what binds the array to the
    // grid and refreshes it.
    armoFilas();
    Ordeno(-1);
}

// Rebuilds the text rows from m_estado.usuarios in that list's order, losing the sort. Each caller
// therefore follows it with Ordeno(-1).
void FRMPassword::armoFilas()
{
    m_filas.Redimensiono(int(m_estado.usuarios.size()), kColumnasUsuarios);
    for (int i = 0; i < m_filas.Filas(); ++i) {
        const ArchivoUsuarios::Usuario &u = m_estado.usuarios[i];
        m_filas(i, 0) = u.Nombre;
        m_filas(i, 1) = u.Perfil;
        m_filas(i, 2) = fechaHoraUsuario(u.FechaCreacion);
        for (int h = 0; h < ArchivoUsuarios::kHistorial; ++h)
            m_filas(i, 3 + h) = fechaHoraUsuario(u.FechasHistorial[h]);
    }
    m_cantidad->setText(QString::number(m_filas.Filas()));
}

// Stable on equal texts, compared in upper case; -1 sorts again by the sort column in the
// current direction without changing it (after the rows were rebuilt).
void FRMPassword::Ordeno(int columna)
{
    // A column number of 0 or more is a click on a header; only a click changes the sort column
    // and the direction.
    const bool clic = columna >= 0;
    const int c = clic ? columna : m_columnaOrden;
    // The rows are copied out whole, sorted and written back, so the cells of a user stay
    // together. m_estado is not reordered, and from here on row numbers and user indexes differ.
    std::vector<QStringList> filas;
    for (int i = 0; i < m_filas.Filas(); ++i) {
        QStringList fila;
        for (int k = 0; k < kColumnasUsuarios; ++k)
            fila << m_filas(i, k);
        filas.push_back(fila);
    }
    const bool ascendente = m_ascendente;
    std::stable_sort(filas.begin(), filas.end(), [c, ascendente](const auto &a, const auto &b) {
        const QString x = a[c].toUpper();
        const QString y = b[c].toUpper();
        return ascendente ? x < y : y < x;
    });
    for (int i = 0; i < m_filas.Filas(); ++i)
        for (int k = 0; k < kColumnasUsuarios; ++k)
            m_filas(i, k) = filas[std::size_t(i)][k];
    if (clic) {
        // Turned after the sort, so the next click gives the opposite direction, whichever column
        // it falls on.
        m_ascendente = !m_ascendente;
        m_columnaOrden = c;
    }
    m_tabla->Enlazo(&m_filas);
    m_tabla->Refresco();
}

// Goes from the current row to the name in its first cell and from there to the index in m_estado.
// Returns -1 for no current row, a row beyond the array, an empty row or a name that is not found,
// and callers test for that before indexing.
qsizetype FRMPassword::indiceActual() const
{
    const int fila = m_tabla->FilaActual();
    if (fila < 0 || fila >= m_filas.Filas() || m_filas.Vacia(fila))
        return -1;
    return m_estado.Indice(m_filas(fila, 0));
}

// Gives names rather than rows or indexes, because the caller may remove users on the way and that
// shifts the indexes. With nothing selected the current row counts as the selection, so the result
// is empty only if there is no usable row.
QStringList FRMPassword::nombresSeleccionados() const
{
    QStringList nombres;
    QList<int> filas = m_tabla->FilasSeleccionadas();
    if (filas.isEmpty() && m_tabla->FilaActual() >= 0)
        filas << m_tabla->FilaActual();
    for (int f : filas)
        if (f < m_filas.Filas() && !m_filas.Vacia(f))
            nombres << m_filas(f, 0).trimmed();
    return nombres;
}

// Returns a copy with the rights already decoded. Changes made to it have no effect until derechos
// and bloqueos are put back into m_estado, as Aplicar() and MnuOpc() do. The index must be valid;
// it is not checked here.
PermisosUsuario FRMPassword::permisosDe(qsizetype indice) const
{
    const ArchivoUsuarios::Usuario &u = m_estado.usuarios[indice];
    return {u.Nombre, CodePage::desdeWindows1252(u.Derechos), m_estado.bloqueos[indice]};
}

void FRMPassword::PoneTreeView(qsizetype indice)
{
    MantenimientoUsuarios::PoneTreeView(m_arbol, m_bloqueos, permisosDe(indice));
    pintoArbol();
}

// Copies the state of m_arbol to the icons and changes nothing in the model. It has to follow each
// change to m_arbol, since the visible tree does not update by itself. Top-level nodes show
// whether they are open, and the others show their own image.
void FRMPassword::pintoArbol()
{
    for (const NodoArbol &n : m_arbol.Nodos()) {
        QTreeWidgetItem *item = m_items.value(n.clave);
        if (item == nullptr)
            continue;
        item->setIcon(0,
                      imagenNodo(n.padre.isEmpty() ? (item->isExpanded() ? ImagenNodo::GrupoAbierto
                                                                         : ImagenNodo::GrupoCerrado)
                                                   : n.imagen));
    }
}

// Shows the current row's user in the boxes, the tree and the code lists, all taken from m_estado,
// which overwrites whatever was typed. With no valid row it shows the blank defaults instead.
void FRMPassword::PonePermisos()
{
    const qsizetype i = indiceActual();
    if (i < 0) {
        LimpiaPermisos();
        return;
    }
    const ArchivoUsuarios::Usuario &u = m_estado.usuarios[i];
    m_nombre->setText(u.Nombre.trimmed());
    m_nombreCompleto->setText(u.NombreCompleto.trimmed());
    m_perfil->setText(u.Perfil.trimmed());
    m_email->setText(u.Email.trimmed());
    // Only the first character counts, forced into 1 to 9: "95" gives 9, while an empty text or a
    // letter converts to 0 and becomes 1.
    m_nivel->setText(QString::number(std::clamp(u.Nivel.left(1).toInt(), 1, 9)));
    m_clave->setText(kMarcadorClave);
    m_confirma->setText(kMarcadorClave);
    m_fecha->setText(fechaUsuario(u.FechaClave));
    m_vencimiento->setValor(u.VencimientoCuenta > 0
                                ? Dialecto::DesdeNumeroSerial(u.VencimientoCuenta).date()
                                : QDate());
    // Padded to the three characters that the list's codes have: an empty seller becomes three
    // blanks and finds "Sin Asignar". If the code matches no entry, the first entry is chosen
    // below.
    m_vendedor->setValor(u.Vendedor.leftJustified(3));
    if (m_vendedor->currentIndex() < 0 && m_vendedor->count() > 0)
        m_vendedor->setCurrentIndex(0);
    m_debeCambiar->setChecked(u.DebeCambiar);
    m_nuncaExpira->setChecked(u.NuncaVence);
    m_noPuedeCambiar->setChecked(u.NoPuedeCambiar);
    m_inhabilitado->setChecked(u.Inhabilitado);
    const QString *flags[] = {&u.ExportaGrillas, &u.ListadosPantalla, &u.ListadosImpresora,
                              &u.ExportaListados};
    // Anything but "N" counts as allowed, so a blank flag ticks the box. Aplicar() then writes an
    // explicit "S" or "N".
    for (int k = 0; k < 4; ++k)
        m_salidas[k]->setChecked(*flags[k] != QLatin1String("N"));
    // Remembered for Procesar(), which opens the disabled box for reason 2.
    m_motivo = u.Motivo;
    const qsizetype perfil = u.Perfil.trimmed().isEmpty() ? -1 : m_estado.Indice(u.Perfil);
    // A user with a profile is shown with the rights and codes of the user named there. If that
    // name is not found, the user's own are shown.
    const qsizetype gobierna = perfil >= 0 ? perfil : i;
    PoneTreeView(gobierna);
    // What is stored is the list of codes that are not allowed, joined at a fixed width. So the
    // whole list is selected first and the stored codes are then cleared: with a width of 2,
    // "0307" clears 03 and 07. A remainder shorter than the width is ignored, and so is a code
    // that is no longer in the list.
    for (int k = 0; k < 3; ++k) {
        Marcar(k, true);
        const int ancho = MantenimientoUsuarios::kClasesRestriccion[k].ancho;
        const QString &codigos = m_estado.codigos[gobierna][k];
        for (qsizetype p = 0; p + ancho <= codigos.size(); p += ancho)
            for (int item = 0; item < m_listas[k]->count(); ++item)
                if (m_listas[k]->List(item).left(ancho) == codigos.mid(p, ancho)) {
                    m_listas[k]->setSelected(item, false);
                    break;
                }
    }
}

// Sets the starting point for a new user, also shown when no user is current: level 9, password to
// be changed at the next login, all four outputs allowed, all codes allowed, but each option of
// the tree barred. Rights have to be granted one by one, while codes have to be taken away.
void FRMPassword::LimpiaPermisos()
{
    for (QLineEdit *c : {m_nombre, m_nombreCompleto, m_perfil, m_email, m_fecha})
        c->clear();
    m_vencimiento->setValor(QDate());
    m_nivel->setText(QStringLiteral("9"));
    m_clave->setText(kMarcadorClave);
    m_confirma->setText(kMarcadorClave);
    m_debeCambiar->setChecked(true);
    for (QCheckBox *c : {m_nuncaExpira, m_noPuedeCambiar, m_inhabilitado})
        c->setChecked(false);
    if (m_vendedor->count() > 0)
        m_vendedor->setCurrentIndex(0);
    for (QCheckBox *c : m_salidas)
        c->setChecked(true);
    m_arbol.PongoTodo(ImagenNodo::Barrado);
    pintoArbol();
    for (int k = 0; k < 3; ++k)
        Marcar(k, true);
    m_motivo = 0;
}

void FRMPassword::Marcar(int lista, bool seleccionado)
{
    for (int i = 0; i < m_listas[lista]->count(); ++i)
        m_listas[lista]->setSelected(i, seleccionado);
    // Puts the list back on its first row after the loop; an empty list has no row 0 to go to.
    if (m_listas[lista]->count() > 0)
        m_listas[lista]->setListIndex(0);
}

// Switches between browsing and editing. m_modo has to be set before the call, because the last
// step works out from it whether the tree can be edited. Procesar() closes some boxes again
// afterwards, so those lines must stay after this call.
void FRMPassword::HabilitarCampos(bool editando)
{
    const bool a = m_flagAdmin;
    m_aplicar->setEnabled(editando);
    m_cancelarEdicion->setEnabled(editando);
    // Accepting is blocked during an edit, so values typed but not applied cannot be left behind.
    // A file that was not read keeps it blocked as well.
    m_aceptar->setEnabled(!editando && m_cargado);
    m_cancelar->setEnabled(!editando);
    // These are open to ADMIN alone. The three controls in the next loop, password, confirmation
    // and forced change, are open in any edit, so ADMINP can give a user a new password.
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_nombre, m_nombreCompleto, m_nivel, m_perfil, m_email, m_nuncaExpira,
             m_noPuedeCambiar, m_inhabilitado, m_vendedor, m_vencimiento, m_salidas[0],
             m_salidas[1], m_salidas[2], m_salidas[3]})
        w->setEnabled(editando && a);
    for (QWidget *w : {static_cast<QWidget *>(m_clave), static_cast<QWidget *>(m_confirma),
                       static_cast<QWidget *>(m_debeCambiar)})
        w->setEnabled(editando);
    // With the grid disabled the current row cannot move, so the user found by indiceActual()
    // remains the one being edited.
    m_tabla->setEnabled(!editando);
    recalculoArbolEditable();
}

void FRMPassword::recalculoArbolEditable()
{
    // Depends on four things: an edit in progress, the administrator, the profile and the name. It
    // is worked out again whenever the profile's text changes. Bold type in the tree is the sign
    // that clicks will change it.
    m_arbolEditable = Permisos::ArbolEditable(m_modo != Modo::Ninguno, m_flagAdmin,
                                              m_perfil->text(), m_nombre->text());
    QFont letra = m_arbolVista->font();
    letra.setBold(m_arbolEditable);
    m_arbolVista->setFont(letra);
    // The code lists follow the tree: where a profile or the mode closes the tree, the codes are
    // closed with it.
    for (int k = 0; k < 3; ++k)
        for (QWidget *w : {static_cast<QWidget *>(m_listas[k]), static_cast<QWidget *>(m_marcar[k]),
                           static_cast<QWidget *>(m_desmarcar[k])})
            w->setEnabled(m_arbolEditable);
}

// A disabled control is skipped and the focus stays where it was, so callers need not know what
// the current administrator may edit.
void FRMPassword::foco(QWidget *control)
{
    if (control->isEnabled())
        control->setFocus();
}

// The message comes first, and only when it is closed is the page turned and the control focused,
// since a modal box takes the focus. Returning nothing lets Aplicar() leave with "return
// aviso(...)".
void FRMPassword::aviso(const QString &texto, QWidget *control, int tab)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, kTituloUsuarios);
    m_tabs->setCurrentIndex(tab);
    foco(control);
}

void FRMPassword::Procesar(const QString &opcion)
{
    m_comando = opcion;
    const qsizetype actual = indiceActual();
    if (opcion == QLatin1String("10") || opcion == QLatin1String("11")) {
        // Listing all needs no current row, unlike listing the selection.
        if (Permisos::ControlOpciones(m_flagAdmin) &&
            (actual >= 0 || opcion == QLatin1String("11")))
            Listar(opcion == QLatin1String("11"));
        return;
    }
    if (opcion != QLatin1String("N") && actual < 0)
        return;
    if (opcion == QLatin1String("N") || opcion == QLatin1String("C") ||
        opcion == QLatin1String("I")) {
        if (!Permisos::ControlOpciones(m_flagAdmin))
            return;
        // Checked before the edit begins, so nobody fills in a user for whom there is no room.
        if (m_estado.usuarios.size() >= ArchivoUsuarios::kMaximoUsuarios) {
            Dialogos::MsgBox(QStringLiteral("No se pueden definir más de %1 usuarios.")
                                 .arg(ArchivoUsuarios::kMaximoUsuarios),
                             Dialogos::Icono::Exclamacion, kTituloUsuarios);
            return;
        }
        if (opcion == QLatin1String("N")) {
            LimpiaPermisos();
        } else if (opcion == QLatin1String("C")) {
            // Copying clears only what identifies the user. The level, switches, tree and codes on
            // screen stay and become the new user's on Aplicar(). The placeholder is put back, and
            // a new user is refused with it, so the password is not copied.
            for (QLineEdit *c : {m_nombre, m_nombreCompleto, m_perfil, m_email})
                c->clear();
            m_clave->setText(kMarcadorClave);
            m_confirma->setText(kMarcadorClave);
        } else {
            // The chosen user becomes the profile of the new one. The profile box is filled last
            // because LimpiaPermisos() empties it.
            const QString perfil = m_estado.usuarios[actual].Nombre;
            LimpiaPermisos();
            for (int k = 0; k < 3; ++k)
                Marcar(k, false);
            m_perfil->setText(perfil);
        }
        m_tabs->setCurrentIndex(0);
        // From here copying is no different from creating: Aplicar() sees only Modo::Nuevo and
        // takes the values from the boxes.
        m_comando = QStringLiteral("N");
        m_modo = Modo::Nuevo;
        HabilitarCampos(true);
        // Has to follow HabilitarCampos(true), which opens this box for ADMIN. The profile of a
        // new user is therefore the one set by "I", or none.
        m_perfil->setEnabled(false);
        foco(m_nombre);
        return;
    }
    if (opcion == QLatin1String("M")) {
        const bool esSuper = m_estado.usuarios[actual].Nombre == kUsuarioSuper;
        if (esSuper && !m_flagAdmin) {
            Dialogos::MsgBox(QStringLiteral("El usuario ADMINP no puede Modificar al usuario "
                                            "SUPER."),
                             Dialogos::Icono::Exclamacion, kTituloUsuarios);
            m_tabla->Vista()->setFocus();
            return;
        }
        m_modo = Modo::Modifico;
        HabilitarCampos(true);
        // The name is the key by which rows, locks, codes and profiles find the user, so it is
        // fixed once the user exists.
        m_nombre->setEnabled(false);
        // HabilitarCampos() opens this box only for ADMIN. A user disabled for reason 2 can also
        // be enabled again by ADMINP.
        if (m_motivo == 2)
            m_inhabilitado->setEnabled(true);
        if (esSuper) {
            // SUPER has neither profile, seller nor expiry date, and its outputs are not editable.
            // Aplicar() clears the first three again when it stores SUPER, so both places must
            // agree.
            for (QWidget *w : std::initializer_list<QWidget *>{
                     m_nivel, m_perfil, m_vendedor, m_vencimiento, m_salidas[0], m_salidas[1],
                     m_salidas[2], m_salidas[3]})
                w->setEnabled(false);
            m_vendedor->setCurrentIndex(0);
            m_vencimiento->setValor(QDate());
        }
        foco(m_nombreCompleto);
        return;
    }
    if (opcion == QLatin1String("E") || opcion == QLatin1String("7") ||
        opcion == QLatin1String("8")) {
        if (Permisos::ControlOpciones(m_flagAdmin)) {
            if (opcion == QLatin1String("E"))
                EliminoUsuarios();
            else
                CambioInhabilitacion(opcion == QLatin1String("7"));
        }
        m_tabla->Vista()->setFocus();
        return;
    }
}

void FRMPassword::Listar(bool todos)
{
    // Cleared first so that an "ACEPTAR" left by an earlier dialog is not taken for this one's
    // answer.
    CodigoConsulta.clear();
    FRMSalida::Muestro(this);
    if (CodigoConsulta != QLatin1String("ACEPTAR"))
        return;
    RegistroListado listado = ListadoGlobal;
    // While this is set, reject() does not close the window but asks the listing to stop. That
    // matters because events are processed during the listing, and a click on Cancelar would
    // otherwise close the dialog in the middle of it.
    m_listando = true;
    // The listing lets events through, so anything that could change the users or the current row
    // is disabled. Cancelar stays usable and gets the focus.
    for (QWidget *w : {m_cabeza, static_cast<QWidget *>(m_tabla), static_cast<QWidget *>(m_tabs),
                       static_cast<QWidget *>(m_aceptar)})
        w->setEnabled(false);
    m_cancelar->setFocus();
    RutinasImpresion::AbroListado(listado);
    if (!listado.Cancelado)
        Listado(todos, listado);
    for (QWidget *w : {m_cabeza, static_cast<QWidget *>(m_tabla), static_cast<QWidget *>(m_tabs)})
        w->setEnabled(true);
    // Goes back to the state the file allows rather than simply to enabled.
    m_aceptar->setEnabled(m_cargado);
    // Both flags are cleared together, so a cancel request that arrived too late does not stop the
    // next listing.
    m_listando = m_cancelarListado = false;
}

// Every row in the grid's order, or the selected ones in the order they were selected; each
// becomes the current row while it is listed, so that the detail and the tree show its user.
void FRMPassword::Listado(bool todos, RegistroListado &listado)
{
    const Sistema::RelojDeArena reloj;
    const int inicial = m_tabla->FilaActual();
    QList<int> filas;
    if (todos)
        for (int f = 0; f < m_filas.Filas(); ++f)
            filas << f;
    else
        filas = m_tabla->FilasEnOrdenDeSeleccion();
    if (filas.isEmpty() && inicial >= 0)
        filas << inicial;
    // The two lists are filled in step: filasUsuarios[i] is the grid row of usuarios[i]. Rows
    // without a known user are left out of both, so the callback can go from user to row.
    QList<ArchivoUsuarios::Usuario> usuarios;
    QList<int> filasUsuarios;
    for (int f : std::as_const(filas)) {
        const qsizetype i =
            f < m_filas.Filas() && !m_filas.Vacia(f) ? m_estado.Indice(m_filas(f, 0)) : -1;
        if (i < 0)
            continue;
        usuarios << m_estado.usuarios[i];
        filasUsuarios << f;
    }
    // Moving the current row makes the selection handler call PonePermisos(). A row that is
    // already current sends no signal, so the call is made directly. Either way m_arbol holds this
    // user's rights when it is returned.
    const auto muestro = [this, &filasUsuarios](qsizetype i) -> const ArbolOpciones & {
        if (m_tabla->FilaActual() != filasUsuarios[i])
            m_tabla->setFilaActual(filasUsuarios[i]);
        else
            PonePermisos();
        Sistema::DejoProcesarEventos();
        return m_arbol;
    };
    EsquemaSeguridad::Listado(listado, usuarios, muestro, [this] {
        Sistema::DejoProcesarEventos();
        // The request is read and cleared in one step. If the user answers No, the listing goes on
        // and the question returns only after another click on Cancelar.
        if (!std::exchange(m_cancelarListado, false))
            return false;
        return Dialogos::MsgBox(QStringLiteral("Está seguro que desea cancelar el listado ?"),
                                Dialogos::Icono::Pregunta, kTituloUsuarios, Dialogos::Botones::SiNo,
                                Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
    });
    // The listing has moved the current row, so the one from before is restored. With a single
    // selected user this is not done.
    if (todos || usuarios.size() > 1) {
        m_tabla->Refresco();
        m_tabla->setFilaActual(inicial);
    }
}

// Checks the boxes and moves them into m_estado. Nothing is written to the file here; that waits
// for Aceptar(). The checks that can fail all come before the first change to m_estado, so a
// refused value leaves the user as it was and the edit open.
void FRMPassword::Aplicar()
{
    const QString nombre = m_nombre->text().trimmed().toUpper();
    if (nombre.isEmpty())
        return aviso(QStringLiteral("Falta ingresar el nombre del usuario."), m_nombre);
    if (nombre == QLatin1String("ADMIN") || nombre == QLatin1String("ADMINP"))
        return aviso(QStringLiteral("Los usuarios ADMIN y ADMINP están reservados para tareas de "
                                    "seguridad, utilice otro nombre."),
                     m_nombre);
    static const QRegularExpression nivelValido(QStringLiteral("^[1-9]$"));
    if (m_nivel->text().trimmed().isEmpty())
        return aviso(QStringLiteral("Falta ingresar el nivel."), m_nivel);
    if (!nivelValido.match(m_nivel->text().trimmed()).hasMatch())
        return aviso(QStringLiteral("El nivel debe ser un dígito del 1 al 9."), m_nivel);
    if (m_clave->text() != m_confirma->text())
        return aviso(QStringLiteral("La contraseña y su confirmación no coinciden, por favor "
                                    "reingrese ambas."),
                     m_clave);
    const bool nueva = m_modo == Modo::Nuevo;
    const bool cambiaClave = m_clave->text() != kMarcadorClave;
    // A new user needs a password of its own: the placeholder would leave it none.
    if (nueva && !cambiaClave)
        return aviso(QStringLiteral("Ingrese la contraseña del nuevo usuario."), m_clave);
    // The minimum is the one in the header box at this moment, not the one in the file. With 6
    // there, a password of 5 characters is refused; a box without a number converts to 0 and sets
    // no minimum. An unchanged password is not measured.
    if (cambiaClave && m_clave->text().trimmed().size() < m_reglasTexto[0]->text().toInt())
        return aviso(QStringLiteral("La contraseña no puede tener menos de ") +
                         m_reglasTexto[0]->text() + QStringLiteral(" Dígitos."),
                     m_clave);
    // A text made only of underscores, slashes and blanks, such as "__/__/____", is an empty date
    // and is accepted as no expiry. Anything else has to be a valid date.
    if (!m_vencimiento->Texto().contains(QRegularExpression(QStringLiteral("^[_/ ]*$"))) &&
        !m_vencimiento->Valor().isValid()) {
        Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Informacion,
                         kTituloUsuarios);
        m_tabs->setCurrentIndex(0);
        foco(m_vencimiento);
        return;
    }
    qsizetype indice = m_estado.Indice(nombre);
    if (nueva && indice >= 0)
        return aviso(QStringLiteral("El usuario ") + nombre + QStringLiteral(" ya existe"),
                     m_nombre);
    if (!nueva && indice < 0) {
        Dialogos::MsgBox(QStringLiteral("No se encuentra usuario"), Dialogos::Icono::Informacion,
                         kTituloUsuarios);
        return;
    }
    QString verificador;
    if (cambiaClave) {
        // An empty result means that no new password could be made. This is settled before the
        // record is touched, so leaving here changes nothing.
        verificador = ArchivoUsuarios::NuevaClave(m_clave->text().trimmed(), kTituloUsuarios);
        if (verificador.isEmpty()) {
            m_tabs->setCurrentIndex(0);
            foco(m_clave);
            return;
        }
    }
    m_aplicar->setEnabled(false);
    const Sistema::RelojDeArena reloj;
    // An existing user starts from the stored record, so what has no box, such as the creation
    // date, the record number and the history, is carried over.
    ArchivoUsuarios::Usuario u = nueva ? ArchivoUsuarios::Usuario() : m_estado.usuarios[indice];
    u.Nombre = nombre;
    u.NombreCompleto = m_nombreCompleto->text().trimmed().left(30);
    u.Perfil = m_perfil->text().trimmed().toUpper().left(ArchivoUsuarios::kLargoNombre);
    u.Email = m_email->text().trimmed().left(30);
    u.Nivel = m_nivel->text().trimmed().left(1);
    if (nueva) {
        u.FechaCreacion = ahoraSerial();
        u.Historial.fill(QString());
        u.FechasHistorial.fill(0);
        u.Clave = verificador;
        u.FechaClave = u.FechaCreacion;
        u.Motivo = 0;
    } else if (cambiaClave && !ArchivoUsuarios::CoincideClave(m_clave->text(), u.Clave)) {
        // Reached only if the typed password differs from the current one, so retyping the same
        // password renews neither date nor history. The shift runs from the last slot down, so
        // that each is read before it is overwritten: 8 goes to 9, 0 to 1, the oldest drops out,
        // and the password being replaced takes slot 0.
        for (int h = ArchivoUsuarios::kHistorial - 1; h > 0; --h) {
            u.Historial[h] = u.Historial[h - 1];
            u.FechasHistorial[h] = u.FechasHistorial[h - 1];
        }
        u.Historial[0] = u.Clave;
        u.FechasHistorial[0] = u.FechaClave;
        u.Clave = verificador;
        u.FechaClave = ahoraSerial();
    }
    u.DebeCambiar = m_debeCambiar->isChecked();
    u.NoPuedeCambiar = m_noPuedeCambiar->isChecked();
    u.NuncaVence = m_nuncaExpira->isChecked();
    // The reason changes only when the box does, so an untouched user keeps reason 2. The
    // comparison needs the old value of Inhabilitado and must stay before the line that overwrites
    // it.
    if (u.Inhabilitado != m_inhabilitado->isChecked())
        u.Motivo = m_inhabilitado->isChecked() ? 1 : 0;
    u.Inhabilitado = m_inhabilitado->isChecked();
    u.Vendedor = m_vendedor->Valor().trimmed();
    // Stored as the serial number of the start of that day, with 0 for no expiry, which is how
    // PonePermisos() reads it back.
    u.VencimientoCuenta = m_vencimiento->Valor().isValid()
                              ? Dialecto::NumeroSerial(m_vencimiento->Valor().startOfDay())
                              : 0;
    QString *flags[] = {&u.ExportaGrillas, &u.ListadosPantalla, &u.ListadosImpresora,
                        &u.ExportaListados};
    for (int k = 0; k < 4; ++k)
        *flags[k] = m_salidas[k]->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    if (nueva) {
        // A new user enters with the initial locks, and the tree on screen is written over them
        // below. Agrego() puts it at the end, hence the index.
        m_estado.Agrego(u, MantenimientoUsuarios::BloqueosIniciales(m_arbol, m_bloqueos), {});
        indice = m_estado.usuarios.size() - 1;
    } else {
        m_estado.usuarios[indice] = u;
    }
    PermisosUsuario permisos = permisosDe(indice);
    // SUPER's rights are not taken from the tree but set in full each time, and profile, seller
    // and expiry are emptied whatever the boxes held.
    if (u.Nombre == kUsuarioSuper) {
        m_estado.usuarios[indice].Derechos = CodePage::aWindows1252(Permisos::DerechosDeSuper());
        m_estado.usuarios[indice].Perfil.clear();
        m_estado.usuarios[indice].Vendedor.clear();
        m_estado.usuarios[indice].VencimientoCuenta = 0;
    } else {
        MantenimientoUsuarios::EscriboArbol(m_arbol, m_bloqueos, permisos);
        m_estado.usuarios[indice].Derechos = CodePage::aWindows1252(permisos.derechos);
        m_estado.bloqueos[indice] = permisos.bloqueos;
    }
    // The reverse of PonePermisos(): the codes not selected are collected, each cut or padded to
    // the exact width. With a width of 3, a code "7" is stored as "7" and two blanks; without the
    // padding the codes after it would be read at the wrong position.
    for (int k = 0; k < 3; ++k) {
        const int ancho = MantenimientoUsuarios::kClasesRestriccion[k].ancho;
        QString codigos;
        for (int item = 0; item < m_listas[k]->count(); ++item)
            if (!m_listas[k]->Selected(item))
                codigos += m_listas[k]->List(item).left(ancho).leftJustified(ancho);
        m_estado.codigos[indice][k] = codigos;
    }
    // Marks this user as one to be written. It comes after the record, the locks and the codes are
    // in place.
    m_estado.MarcoCambiado(indice);
    // The list has grown, so the rows are built and sorted again. The new user may land on any row
    // and is looked up by name.
    if (nueva) {
        armoFilas();
        Ordeno(-1);
        for (int f = 0; f < m_filas.Filas(); ++f)
            if (m_filas(f, 0) == nombre)
                m_tabla->setFilaActual(f);
    }
    // Ends the edit before HabilitarCampos(), which looks at the mode to lock the tree.
    m_modo = Modo::Ninguno;
    m_comando.clear();
    m_aplicar->setEnabled(true);
    HabilitarCampos(false);
    m_tabla->Vista()->setFocus();
}

// Typing changes only the boxes and the tree on screen, so showing the user again from m_estado is
// enough to undo it.
void FRMPassword::CancelarEdicion()
{
    m_comando.clear();
    m_modo = Modo::Ninguno;
    PonePermisos();
    HabilitarCampos(false);
    m_tabla->Vista()->setFocus();
}

void FRMPassword::EliminoUsuarios()
{
    if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea Eliminar al(los) Usuario(s) "
                                        "Seleccionado(s) ?\n\nEl Usuario SUPER no será "
                                        "Eliminado."),
                         Dialogos::Icono::Pregunta, kTituloUsuarios, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    // The index is looked up again for each name, because Quito() moves the users that follow.
    // SUPER is passed over without a message, as the question has announced.
    for (const QString &nombre : nombresSeleccionados()) {
        const qsizetype i = m_estado.Indice(nombre);
        if (i < 0 || nombre == kUsuarioSuper)
            continue;
        // The name is noted before the user is removed, while the index still points to it. Users
        // already in the file are deleted there when Aceptar() saves.
        m_estado.eliminados << m_estado.usuarios[i].Nombre;
        m_estado.Quito(i);
    }
    m_estado.cambiado = true;
    armoFilas();
    Ordeno(-1);
    LimpiaPermisos();
}

// Unlike the other edits, this one goes to the file at once, user by user. If one update fails the
// loop stops: those done before it stay changed, and the rest are left alone.
void FRMPassword::CambioInhabilitacion(bool inhabilito)
{
    if (Dialogos::MsgBox(inhabilito ? QStringLiteral("Está seguro que desea Inhabilitar al(los) "
                                                     "Usuario(s) Seleccionado(s) ?")
                                    : QStringLiteral("Está seguro que desea Habilitar al(los) "
                                                     "Usuario(s) Seleccionado(s) ?"),
                         Dialogos::Icono::Pregunta, kTituloUsuarios, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    const Sistema::RelojDeArena reloj;
    for (const QString &nombre : nombresSeleccionados()) {
        const qsizetype i = m_estado.Indice(nombre);
        if (i < 0)
            continue;
        ArchivoUsuarios::Usuario &u = m_estado.usuarios[i];
        // One function makes the change in the file's record, in the window's copy and in the copy
        // of what was read, so the three cannot differ. Reason 1 is the one given by hand here,
        // and 0 goes with an enabled user.
        const auto cambio = [inhabilito](ArchivoUsuarios::Usuario &r) {
            r.Inhabilitado = inhabilito;
            r.Motivo = inhabilito ? 1 : 0;
        };
        // A user not yet in the file (created in this session) reaches it at accept.
        if (u.Registro > 0 &&
            !ArchivoUsuarios::ActualizoUsuario(DirectorioEmpresaActual, u.Registro, u.Nombre,
                                               cambio, kTituloUsuarios))
            break;
        cambio(u);
        // The file has this change already: at accept it is not this window's to write, and
        // another workstation's change of the user meanwhile still counts as theirs.
        for (ArchivoUsuarios::Usuario &leido : m_estado.leidos)
            if (leido.Nombre.trimmed() == u.Nombre.trimmed())
                cambio(leido);
    }
    PonePermisos();
}

// Reads the four boxes in the order of kReglasCabecera. Empty text, signs and more than four
// digits are refused, and so is a value above the row's limit: 25 as minimum length fails because
// the limit is 20. On failure the array may be partly filled, so it is to be used only when the
// result is true.
bool FRMPassword::ReglasValidas(std::array<qint16, 4> &reglas)
{
    static const QRegularExpression entero(QStringLiteral("^\\d{1,4}$"));
    for (int i = 0; i < 4; ++i) {
        const QString texto = m_reglasTexto[i]->text().trimmed();
        if (!entero.match(texto).hasMatch() || texto.toInt() > kReglasCabecera[i].maximo) {
            Dialogos::MsgBox(QString::fromUtf8(kReglasCabecera[i].etiqueta) +
                                 QStringLiteral(": ingrese un número entero de 0 a %1.")
                                     .arg(kReglasCabecera[i].maximo),
                             Dialogos::Icono::Informacion, kTituloUsuarios);
            foco(m_reglasTexto[i]);
            return false;
        }
        reglas[i] = qint16(texto.toInt());
    }
    return true;
}

// The administrator's password as the header box leaves it: unchanged (the placeholder), a new
// password (digits, never 0), or none at all, which switches password control off and is
// therefore asked for explicitly by clearing the box.
bool FRMPassword::claveAdministradorNueva(QString &verificador, bool &sinClave)
{
    verificador.clear();
    sinClave = false;
    const QString texto = m_claveAdmin->text().trimmed();
    // Compared without trimming, against the exact text that muestroCabecera() put there.
    if (m_claveAdmin->text() == kMarcadorClave)
        return true;
    if (texto.isEmpty()) {
        // ADMINP cannot remove a password: an empty box leaves what is stored as it is.
        if (!m_flagAdmin)
            return true;
        sinClave =
            Dialogos::MsgBox(QStringLiteral("Sin contraseña del ADMIN no habrá control de "
                                            "contraseñas: cualquiera podrá ingresar como "
                                            "SUPER.\n\nDesea quitar la contraseña del "
                                            "ADMIN ?"),
                             Dialogos::Icono::Pregunta, kTituloUsuarios, Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
        // Answering No returns false, which makes Aceptar() stop and go back to the box, so an
        // emptied box is never taken for "unchanged" with ADMIN.
        return sinClave;
    }
    verificador = ArchivoUsuarios::NuevaClave(texto, kTituloUsuarios);
    return !verificador.isEmpty();
}

// Writes the header and the users to the file and closes the window only if that succeeds. The new
// header is first put together in a copy, so a check that fails on the way leaves m_estado
// untouched.
void FRMPassword::Aceptar()
{
    if (m_claveAdmin->text() != m_confirmaAdmin->text()) {
        Dialogos::MsgBox(m_etiquetaAdmin->text() +
                             QStringLiteral(" y su confirmación no coinciden, por favor reingrese "
                                            "ambas."),
                         Dialogos::Icono::Critico, kTituloUsuarios);
        return;
    }
    std::array<qint16, 4> reglas{};
    // For ADMINP the rules are neither checked nor stored, since their boxes are disabled; the
    // header keeps the values read.
    if (m_flagAdmin && !ReglasValidas(reglas))
        return;
    QString verificador;
    bool sinClave = false;
    if (!claveAdministradorNueva(verificador, sinClave)) {
        foco(m_claveAdmin);
        return;
    }
    m_aceptar->setEnabled(false);
    const Sistema::RelojDeArena reloj;
    ArchivoUsuarios::Cabecera cabecera = m_estado.cabecera;
    // References into the copied header, so that the code below stores the password and its date
    // for the administrator who is working.
    QString &clave = m_flagAdmin ? cabecera.ClaveAdmin : cabecera.ClaveAdminP;
    double &fechaClave = m_flagAdmin ? cabecera.FechaClaveAdmin : cabecera.FechaClaveAdminP;
    // A password equal to the stored one is not stored again and keeps its date. Removing it, in
    // the other branch, does renew the date.
    if (!verificador.isEmpty() && !ArchivoUsuarios::CoincideClave(m_claveAdmin->text(), clave)) {
        clave = verificador;
        fechaClave = ahoraSerial();
    } else if (sinClave) {
        clave.clear();
        fechaClave = ahoraSerial();
    }
    if (m_flagAdmin) {
        cabecera.LargoMinimo = reglas[0];
        cabecera.DiasVencimiento = reglas[1];
        cabecera.ClavesNoRepetibles = reglas[2];
        cabecera.IntentosPermitidos = reglas[3];
        cabecera.SistemaBloqueado = m_inhabilitoTodos->isChecked();
        cabecera.AdminPInhabilitado = m_inhabilitoAdminP->isChecked();
    }
    const ArchivoUsuarios::Cabecera anterior = m_estado.cabecera;
    // GrabaPermisos() takes the header from m_estado, so it has to be placed there before the
    // call. On failure the previous one is restored, and the next attempt starts from the same
    // header.
    m_estado.cabecera = cabecera;
    bool releer = false;
    if (!MantenimientoUsuarios::GrabaPermisos(DirectorioEmpresaActual, m_estado, m_bloqueos,
                                              kTituloUsuarios, &releer)) {
        m_estado.cabecera = anterior;
        // The changes made in this window are dropped in this case: users, header, buttons and
        // current user are all shown again from the file, and the dialog stays open.
        if (releer) {
            // The file as it is now, in place of what was typed.
            CargaUsuariosX();
            muestroCabecera();
            m_aceptar->setEnabled(m_cargado);
            PonePermisos();
            return;
        }
        Dialogos::MsgBox(QStringLiteral("No se grabaron los cambios; siguen en esta ventana."),
                         Dialogos::Icono::Exclamacion, kTituloUsuarios);
        m_aceptar->setEnabled(true);
        return;
    }
    // Password control depends on ADMIN's password alone, not on ADMINP's. When it is switched
    // off, the main window's panel 2 is emptied, if that window and panel exist.
    ControlDeClaves = !cabecera.ClaveAdmin.isEmpty();
    if (!ControlDeClaves)
        if (MDIMenuPrincipal *principal = MDIMenuPrincipal::Instancia())
            if (QLabel *panel = principal->Panel(2))
                panel->clear();
    accept();
}

// Each way of closing without saving ends here. During a listing it only asks that listing to
// stop, and during an edit it does nothing, so the edit has to be applied or cancelled first. The
// question appears only if there are unsaved changes.
void FRMPassword::reject()
{
    if (m_listando) {
        m_cancelarListado = true;
        return;
    }
    if (Editando())
        return;
    if (m_estado.cambiado &&
        Dialogos::MsgBox(QStringLiteral("Está seguro que desea Cancelar?\n\nSi confirma la opción "
                                        "de Cancelar NO SERAN grabadas las ultimas "
                                        "modificaciónes realizadas."),
                         Dialogos::Icono::Pregunta, kTituloUsuarios, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    ControlDeClaves = m_controlAlCargar;
    QDialog::reject();
}

// The menu is built on the first call and found again by its object name later, so actions and
// connections are not duplicated. What is enabled depends on the current row and is worked out at
// each call.
QMenu *FRMPassword::MenuUsuarios()
{
    auto *menu = findChild<QMenu *>(QStringLiteral("PopUpABM"));
    if (menu == nullptr) {
        menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("PopUpABM"));
        const std::pair<const char *, const char *> items[] = {
            {"Nuevo", "N"},       {"Eliminar", "E"},          {"Modificar", "M"},
            {"Copiar", "C"},      {"Copiar con Perfil", "I"}, {"-", ""},
            {"Inhabilitar", "7"}, {"Habilitar", "8"},         {"-", ""},
            {"Listar", "10"},     {"Listar Todos", "11"}};
        for (const auto &[texto, codigo] : items) {
            if (qstrcmp(texto, "-") == 0) {
                menu->addSeparator();
                continue;
            }
            QAction *a = menu->addAction(QString::fromUtf8(texto));
            a->setData(QString::fromLatin1(codigo));
            connect(a, &QAction::triggered, this,
                    [this, c = QString::fromLatin1(codigo)] { Procesar(c); });
        }
    }
    const qsizetype actual = indiceActual();
    const bool elegido = actual >= 0;
    const bool esSuper = elegido && m_estado.usuarios[actual].Nombre == kUsuarioSuper;
    for (QAction *a : menu->actions()) {
        const QString c = a->data().toString();
        // Separators carry no code and are recognised by that.
        if (c.isEmpty())
            continue;
        // New and list all need ADMIN but no row; modify needs only a row, as ADMINP may change
        // passwords; the rest need both, and delete is also closed for SUPER. Procesar() checks
        // again, because keys and double clicks do not pass through this menu.
        if (c == QLatin1String("N") || c == QLatin1String("11"))
            a->setEnabled(m_flagAdmin);
        else if (c == QLatin1String("M"))
            a->setEnabled(elegido);
        else
            a->setEnabled(elegido && m_flagAdmin && !(c == QLatin1String("E") && esSuper));
    }
    return menu;
}

// A left click on a node switches its permission, and a right click opens the branch menu. Both
// need an editable tree.
void FRMPassword::alClicArbol(QTreeWidgetItem *item, Qt::MouseButton boton, const QPoint &donde)
{
    if (boton == Qt::LeftButton) {
        if (item != nullptr && m_arbolEditable) {
            m_arbol.Alterno(item->data(0, Qt::UserRole).toString());
            pintoArbol();
        }
        return;
    }
    if (boton != Qt::RightButton)
        return;
    // MnuOpc() works on the current item, so the node under the mouse has to become current before
    // the menu opens. A right click on empty space leaves the earlier current node in place.
    if (item != nullptr)
        m_arbolVista->setCurrentItem(item);
    if (!m_arbolEditable)
        return;
    const QList<QAction *> acciones = m_menuArbol->actions();
    const bool conNodo = m_arbolVista->currentItem() != nullptr;
    const ClaseNodo clase = item != nullptr
                                ? ArbolOpciones::Clase(item->data(0, Qt::UserRole).toString())
                                : ClaseNodo::Ninguna;
    acciones[0]->setEnabled(conNodo);
    acciones[1]->setEnabled(conNodo);
    // Applying to all users makes sense for a single option or lock only, so it depends on the
    // node clicked and is closed for groups and empty space.
    acciones[6]->setEnabled(clase == ClaseNodo::Opcion || clase == ClaseNodo::Bloqueo);
    m_menuArbol->popup(m_arbolVista->viewport()->mapToGlobal(donde));
}

// The number is the menu position plus one, and the Insert and Delete keys call it with 1 and 2.
// The changes are made in m_arbol, and the repaint at the end shows them.
void FRMPassword::MnuOpc(int indice)
{
    QTreeWidgetItem *item = m_arbolVista->currentItem();
    const QString clave = item != nullptr ? item->data(0, Qt::UserRole).toString() : QString();
    switch (indice) {
    case 1:
    case 2:
        if (!clave.isEmpty())
            m_arbol.Children(clave, indice == 1 ? ImagenNodo::Permitido : ImagenNodo::Barrado);
        break;
    case 3: {
        const int fila = m_tabla->FilaActual();
        const qsizetype i =
            fila >= 0 && fila < m_filas.Filas() ? m_estado.Indice(m_filas(fila, 0)) : -1;
        if (i >= 0) {
            // Reads the user's locks again from the tables and redraws the tree from m_estado,
            // which discards the changes made to the tree since the last Aplicar().
            m_estado.bloqueos[i] = MantenimientoUsuarios::LeeTablaBloqueos(
                m_estado.usuarios[i].Nombre, m_arbol, m_bloqueos);
            PoneTreeView(i);
        }
        break;
    }
    case 4:
    case 5:
        m_arbol.PongoTodo(indice == 4 ? ImagenNodo::Permitido : ImagenNodo::Barrado);
        break;
    // Gives the state of one node to the users as a whole. It works on m_estado directly and not
    // through the boxes, so it does not wait for Aplicar(), though the file is still written only
    // by Aceptar().
    case 7: {
        if (clave.isEmpty())
            break;
        const Sistema::RelojDeArena reloj;
        QList<PermisosUsuario> permisos;
        QStringList nombres;
        // permisos and nombres are built in the order of m_estado.usuarios, so index i means the
        // same user in the three when the results are copied back. Only users that really changed
        // are stored and marked, which keeps the rest out of the save.
        for (qsizetype i = 0; i < m_estado.usuarios.size(); ++i) {
            permisos << permisosDe(i);
            nombres << m_estado.usuarios[i].Nombre;
        }
        const QStringList cambiados = MantenimientoUsuarios::AplicarAtodos(
            clave, m_arbol.Imagen(clave), m_arbol.ImagenPadre(clave), m_bloqueos, nombres,
            permisos);
        for (qsizetype i = 0; i < permisos.size(); ++i) {
            if (!cambiados.contains(m_estado.usuarios[i].Nombre))
                continue;
            m_estado.usuarios[i].Derechos = CodePage::aWindows1252(permisos[i].derechos);
            m_estado.bloqueos[i] = permisos[i].bloqueos;
            m_estado.MarcoCambiado(i);
        }
        break;
    }
    default:
        break;
    }
    pintoArbol();
}

// Gathers the keys of the grid, the mouse and keys of the tree, the page changes on focus and the
// double click on the expiry date. Returning true keeps the event from the widget; whatever is not
// handled goes on to QDialog.
bool FRMPassword::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_tabla->Vista() && evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        QString codigo;
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
            codigo = QStringLiteral("M");
        else if (tecla->key() == Qt::Key_Insert)
            codigo = QStringLiteral("N");
        else if (tecla->key() == Qt::Key_Delete)
            codigo = QStringLiteral("E");
        else if (tecla->key() == Qt::Key_C && tecla->modifiers() & Qt::ControlModifier)
            codigo = QStringLiteral("C");
        if (!codigo.isEmpty()) {
            Procesar(codigo);
            return true;
        }
        // Comes after the command keys, so it sees only what they left. A letter or digit goes to
        // the search by initial in the grid, and is consumed so that the view does not also start
        // its own keyboard search.
        if (!tecla->text().isEmpty() && tecla->text().at(0).isLetterOrNumber()) {
            RutinasGrilla::BuscoPorInicial(tecla->text().at(0), *m_tabla);
            return true;
        }
    }
    if (objeto == m_arbolVista->viewport() && evento->type() == QEvent::MouseButtonPress) {
        const auto *raton = static_cast<QMouseEvent *>(evento);
        alClicArbol(m_arbolVista->itemAt(raton->position().toPoint()), raton->button(),
                    raton->position().toPoint());
        // A left click that switched a node is consumed, so the tree does not act on it too. In a
        // tree that is not editable, or on empty space, the click goes through and the view
        // behaves as usual.
        return raton->button() == Qt::LeftButton &&
               m_arbolVista->itemAt(raton->position().toPoint()) != nullptr && m_arbolEditable;
    }
    if (objeto == m_arbolVista && evento->type() == QEvent::KeyPress && m_arbolEditable) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        QTreeWidgetItem *item = m_arbolVista->currentItem();
        if (item != nullptr && tecla->key() == Qt::Key_Space) {
            m_arbol.Alterno(item->data(0, Qt::UserRole).toString());
            pintoArbol();
            return true;
        }
        if (item != nullptr && (tecla->key() == Qt::Key_Insert || tecla->key() == Qt::Key_Delete)) {
            MnuOpc(tecla->key() == Qt::Key_Insert ? 1 : 2);
            return true;
        }
    }
    // A control on a hidden page can be given the focus by its shortcut or by code. The page that
    // holds it is brought forward, using the tab numbers from armoVentana(): list k is on page k +
    // 2.
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == m_arbolVista && m_tabs->currentIndex() != 1)
            m_tabs->setCurrentIndex(1);
        else if (objeto == m_salidas[0])
            m_tabs->setCurrentIndex(1);
        else if (objeto == m_nombre || objeto == m_nivel || objeto == m_clave ||
                 objeto == m_inhabilitado)
            m_tabs->setCurrentIndex(0);
        for (int k = 0; k < 3; ++k)
            if (objeto == m_listas[k])
                m_tabs->setCurrentIndex(k + 2);
    }
    // A double click on the expiry box enters today's date, and the event is consumed.
    if (objeto == m_vencimiento && evento->type() == QEvent::MouseButtonDblClick) {
        m_vencimiento->setValor(QDate::currentDate());
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
