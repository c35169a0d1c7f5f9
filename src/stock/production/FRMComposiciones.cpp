/*
 * Browses, edits and stores product compositions: the raw materials, substitutes and quantities
 * that make up a product. The first tab lists them as a flat grid or a tree, and TomoProducto
 * tells which product is current in either; Procesar turns a mode letter from a menu, key or click
 * into an operation on it. During an entry AlEnter opens the panels step by step, Aplicar moves
 * the entry fields into m_items and Aceptar saves them. m_items holds the data, m_lineas is its
 * copy for the items grid, renewed by muestroItems, and m_cargadas keeps the rows as loaded.
 */
#include "FRMComposiciones.h"

#include "Bloqueos.h"
#include "BrowseGrid.h"
#include "ClicDerecho.h"
#include "ClsComposic.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "GrillaArreglo.h"
#include "MenuABM.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "Registro.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesBusqueda.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGrilla.h"
#include "RutinasGrillaArreglo.h"
#include "RutinasPemrinConsultas.h"
#include "VentanaDocumento.h"
#include "VentanaLista.h"
#include "Ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

namespace CO = Composiciones;

namespace {

// Section and value under which the choice between grid and tree is remembered: read by the
// constructor, written by closeEvent.
const QString kSeccionComposiciones = QStringLiteral("Composiciones\\");
const QString kVerEstructura = QStringLiteral("Ver Estructura");
// Column order of m_lineas, which must match the captions given to the items grid in the
// constructor. The last name is the number of columns and sizes the table.
enum ColumnaItem { kItNumero, kItMateria, kItDescripcion, kItSustituto, kItCantidad, kItColumnas };
// The browse grid's column of the raw material's description.
constexpr int kColumnaDescripcionMateria = 4;

// Column widths are kept per user, under the first eight characters of the user's profile name.
QString seccionAnchos()
{
    return QStringLiteral("COMPOSICIONES\\Estructura\\") + PerfilUsuario.left(8).trimmed();
}

// The range's upper bound padded with "z" to the code's length: all "z", no upper limit.
QString hastaDelRango(const QLineEdit &hasta)
{
    // The article level structure is read before LongitudNiveles is used, so that the padding
    // follows the length of an article code.
    RutinasSarvel::LeoEstructuraNiveles(DatosGenerales.EstructuraArticulos);
    // With a length of 8, "AB12" becomes "AB12zzzz", which takes in the codes that begin with
    // AB12, and a blank field becomes "zzzzzzzz".
    return QString(hasta.text().trimmed() + QString(LongitudNiveles, QLatin1Char('z')))
        .left(LongitudNiveles);
}

// Completes the code inside the field itself and returns what the field then holds. A blank field
// is left blank, so callers can tell "nothing typed" from a code.
QString codigoCompleto(QLineEdit &campo)
{
    if (!campo.text().trimmed().isEmpty())
        RutinasSarvel::CompletoCodigoNiveles(campo, QStringLiteral("A"));
    return campo.text().trimmed();
}

} // namespace

// Widgets are built, laid out and given the user's saved choices before the signals further down
// are connected, so those handlers do not run on a half-built window. Widgets created without a
// parent get one when a layout or tab takes them in.
FRMComposiciones::FRMComposiciones(QWidget *parent)
    : QWidget(parent), m_items(CO::kFilas), m_lineas(CO::kFilas, kItColumnas),
      m_tabs(new QTabWidget(this)), m_browse(new QWidget), m_desde(new QLineEdit),
      m_hasta(new QLineEdit),
      m_conEstructura(new QCheckBox(QStringLiteral("&Estructura Jerárquica"))),
      m_continuar(new QPushButton(QStringLiteral("Ac&eptar"))), m_grilla(new BrowseGrid),
      m_estructura(new QTreeWidget), m_cabeza(new QGroupBox(this)), m_datos(new QGroupBox(this)),
      m_producto(new QLineEdit), m_descProducto(new QLabel), m_unidades(new QLineEdit),
      m_entrada(new QGroupBox), m_materia(new QLineEdit), m_descMateria(new QLabel),
      m_sustituto(new QLineEdit), m_descSustituto(new QLabel), m_cantidad(new QLineEdit),
      m_aplicar(new QPushButton(QStringLiteral("Apl&icar"))),
      m_ordenar(new QPushButton(QStringLiteral("&Ordenar"))), m_elementos(new GrillaArreglo),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    setObjectName(QStringLiteral("FRMComposiciones"));
    setWindowTitle(QStringLiteral("Composiciones"));
    const std::pair<QObject *, const char *> nombres[] = {{m_tabs, "TABDatos"},
                                                          {m_desde, "TXTDHArticulo0"},
                                                          {m_hasta, "TXTDHArticulo1"},
                                                          {m_conEstructura, "CHKEstructura"},
                                                          {m_continuar, "CMDContinuar"},
                                                          {m_grilla, "Tabla"},
                                                          {m_estructura, "ListView1"},
                                                          {m_cabeza, "PNLCabeza"},
                                                          {m_datos, "PNLDatos"},
                                                          {m_producto, "TXTNumero"},
                                                          {m_descProducto, "LBLProducto"},
                                                          {m_unidades, "TXTUnidades"},
                                                          {m_materia, "TXTMateriaPrima"},
                                                          {m_descMateria, "LBLMateriaPrima"},
                                                          {m_sustituto, "TXTSustituto"},
                                                          {m_descSustituto, "LBLSustituto"},
                                                          {m_cantidad, "TXTCantidad"},
                                                          {m_aplicar, "CMDAplicar"},
                                                          {m_ordenar, "CMDOrdenar"},
                                                          {m_elementos, "TBLElementos"},
                                                          {m_aceptar, "CMDAceptar"},
                                                          {m_cancelar, "CMDCancelar"}};
    for (const auto &[objeto, nombre] : nombres)
        objeto->setObjectName(QLatin1String(nombre));

    // The browse tab: the range, the choice of view, and the grid or the structure list.
    const char *const columnas[][2] = {{"Producto", "PRODUCTO"},
                                       {"Descripción", "DESCRIP"},
                                       {"Unidades", "UNIDADES"},
                                       {"Materia Prima", "MATPRIMA"},
                                       {"Descripción Materia Prima ", "DESCRIMP"},
                                       {"Sustituto", "SUSTITUTO"},
                                       {"Cantidad", "CANTIDAD"}};
    for (const auto &c : columnas) {
        ColumnaGrilla col{.DataField = QString::fromLatin1(c[1]),
                          .Caption = QString::fromUtf8(c[0])};
        // Units are shown with the decimals of quantities, but the amount of a raw material has
        // its own setting, the decimals of compositions. The same split is kept in the tree and in
        // the entry fields.
        if (col.DataField == QLatin1String("UNIDADES"))
            col.NumberFormat = VentanaDocumento::MascaraNumero(DatosGenerales.DecimalCantidades);
        else if (col.DataField == QLatin1String("CANTIDAD"))
            col.NumberFormat = VentanaDocumento::MascaraNumero(DatosGenerales.DecimalComposiciones);
        m_grilla->AgregoColumna(col);
    }
    m_estructura->setHeaderLabels({QStringLiteral("Producto"), QStringLiteral("Nivel"),
                                   QStringLiteral("Materia Prima"), QStringLiteral("Descripción"),
                                   QStringLiteral("Sustituto"), QStringLiteral("Cantidad")});
    const int anchos[] = {1300, 700, 1300, 4000, 1300, 900};
    for (int c = 0; c < 6; ++c) {
        // A width that was never saved reads as 0 and gives way to the default: 1300 twips, for
        // instance, become 86 pixels.
        const int guardado = Registry::LeoRegistro(seccionAnchos(), QStringLiteral("Columna") +
                                                                        QString::number(c + 1))
                                 .toInt();
        // Widths are kept in twips, fifteen to a pixel.
        m_estructura->setColumnWidth(c, (guardado > 0 ? guardado : anchos[c]) / 15);
    }
    m_estructura->setRootIsDecorated(true);
    auto *rango = new QHBoxLayout;
    rango->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Desde"), m_desde));
    rango->addWidget(m_desde);
    rango->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Hasta"), m_hasta));
    rango->addWidget(m_hasta);
    rango->addWidget(m_conEstructura);
    rango->addWidget(m_continuar);
    auto *enBrowse = new QVBoxLayout(m_browse);
    enBrowse->setContentsMargins(0, 0, 0, 0);
    enBrowse->addLayout(rango);
    enBrowse->addWidget(m_grilla, 1);
    enBrowse->addWidget(m_estructura, 1);

    // The data tab: the product over the items.
    auto *gc = new QGridLayout(m_cabeza);
    gc->addWidget(RutinasGenerales::Rotulo(QStringLiteral("P&roducto"), m_producto), 0, 0);
    gc->addWidget(m_producto, 0, 1);
    gc->addWidget(m_descProducto, 0, 2);
    gc->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Unidades"), m_unidades), 1, 0);
    gc->addWidget(m_unidades, 1, 1);
    auto *ge = new QGridLayout(m_entrada);
    ge->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Materia Prima"), m_materia), 0, 0);
    ge->addWidget(m_materia, 0, 1);
    ge->addWidget(m_descMateria, 0, 2);
    ge->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Sustituto"), m_sustituto), 1, 0);
    ge->addWidget(m_sustituto, 1, 1);
    ge->addWidget(m_descSustituto, 1, 2);
    ge->addWidget(RutinasGenerales::Rotulo(QStringLiteral("Ca&ntidad"), m_cantidad), 2, 0);
    ge->addWidget(m_cantidad, 2, 1);
    ge->addWidget(m_aplicar, 2, 3);
    ge->addWidget(m_ordenar, 2, 4);
    auto *gd = new QVBoxLayout(m_datos);
    gd->addWidget(m_entrada);
    gd->addWidget(m_elementos, 1);
    const struct
    {
        const char *titulo;
        int ancho;
    } items[] = {{"", 500},
                 {"Materia Prima", 1600},
                 {"Descripción", 4000},
                 {"Sustituto", 1600},
                 {"Cantidad", 1400}};
    for (const auto &c : items) {
        ColumnaGrilla col;
        col.Caption = QString::fromUtf8(c.titulo);
        col.Width = c.ancho;
        col.Locked = true;
        m_elementos->AgregoColumna(col);
    }
    // The items grid is for looking and choosing a row. Its contents change through the entry
    // fields and Aplicar, or by deleting or sorting, and these work on m_items first.
    m_elementos->setSoloLectura(true);
    m_elementos->Enlazo(&m_lineas);
    VentanaLista::Armo(*this, *m_tabs, *m_browse, QStringLiteral("Compos&iciones"), *m_cabeza,
                       *m_datos, *m_aceptar, *m_cancelar);

    RutinasGenerales::InicializoFormulario(this);
    QString usuario;
    // The user's restrictions, kept as one string, are consulted by Procesar before it adds,
    // deletes or modifies.
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("CO"), PerfilUsuario);
    m_conEstructura->setChecked(
        RutinasGenerales::LeoOpcionUsuario(kSeccionComposiciones, kVerEstructura));
    // Set by hand because the check box is not connected yet, so restoring its saved state has not
    // switched the views.
    m_grilla->setVisible(!m_conEstructura->isChecked());
    m_estructura->setVisible(m_conEstructura->isChecked());

    // The fixed part of the browse query's state; Continuar adds the statement and the range each
    // time it opens the grid.
    m_estado.grilla = m_grilla;
    m_estado.conexion = ConexionGestionData.get();
    m_estado.nombre = QStringLiteral("COMPOSICIONES");
    m_estado.orden = QStringLiteral(" ORDER BY PRODUCTO,SECUENCIA");

    // Nothing can be edited on opening. Procesar and AlEnter enable the panels as an operation
    // advances.
    m_aceptar->setEnabled(false);
    m_cabeza->setEnabled(false);
    m_datos->setEnabled(false);
    connect(m_continuar, &QPushButton::clicked, this, &FRMComposiciones::Continuar);
    connect(m_conEstructura, &QCheckBox::toggled, this, [this](bool estructura) {
        m_grilla->setVisible(!estructura);
        m_estructura->setVisible(estructura);
        // Before the first browse the box merely swaps the visible view. Afterwards it also loads
        // the one now shown, because the two are filled separately and the hidden one may hold an
        // older range.
        if (!m_browseCorrido)
            return;
        if (estructura) {
            m_estructuraCargada = true;
            cargoEstructura();
        } else {
            Continuar();
        }
    });
    connect(m_aceptar, &QPushButton::clicked, this, &FRMComposiciones::Aceptar);
    connect(m_cancelar, &QPushButton::clicked, this, &FRMComposiciones::Cancelar);
    connect(m_aplicar, &QPushButton::clicked, this, &FRMComposiciones::Aplicar);
    connect(m_ordenar, &QPushButton::clicked, this, &FRMComposiciones::Ordenar);
    VentanaLista::ConectoGrilla(
        *this, *m_tabs, m_estado, [this](const QString &modo) { Procesar(modo); },
        [this] { menuDeLista(true); });
    // The raw material's description is the other article's, joined: the statement neither
    // orders nor filters by it.
    RutinasGrilla::ConectoOrdenYFiltro(*this, m_estado, {kColumnaDescripcionMateria});
    RutinasGrilla::ConectoMenuGrilla(*this, *m_elementos, QStringLiteral("COMPOSICIONES ITEMS"),
                                     [this] { menuDeItems(); });
    // The tree's menu leaves out the images entry that the grid's menu offers.
    m_estructura->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_estructura, &QTreeWidget::customContextMenuRequested, this,
            [this] { menuDeLista(false); });
    // One click shows the composition without opening it for changes; a double click goes on to
    // modify it.
    connect(m_estructura, &QTreeWidget::itemClicked, this,
            [this] { Procesar(QStringLiteral("V")); });
    connect(m_estructura, &QTreeWidget::itemDoubleClicked, this,
            [this] { Procesar(QStringLiteral("M")); });
    // Viewing leaves the entry panel disabled, and then a double click on an item must not try to
    // move into it.
    connect(m_elementos->Vista(), &QTableView::doubleClicked, this, [this] {
        if (m_entrada->isEnabled())
            m_materia->setFocus();
    });
    // Moving through the items loads the entry fields from the row reached. The connection is to
    // the selection model the view has now: giving the view another model later would replace it
    // and lose this.
    connect(m_elementos->Vista()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &actual) { cargoEntrada(actual.row()); });
    connect(m_hasta, &QLineEdit::editingFinished, this, [this] { codigoCompleto(*m_hasta); });
    connect(m_desde, &QLineEdit::editingFinished, this, [this] { codigoCompleto(*m_desde); });
    // Rewrites the quantity as it will be stored, so text that is not in the composition format is
    // normalised on leaving the field.
    connect(m_cantidad, &QLineEdit::editingFinished, this, [this] {
        m_cantidad->setText(
            RutinasGenerales::FormateoNumero(RutinasGenerales::ConviertoNumero(m_cantidad->text()),
                                             DatosGenerales.DecimalComposiciones));
    });
    for (QLineEdit *campo : {m_producto, m_materia, m_sustituto})
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) { consulto(campo); });
    for (QLineEdit *rango : {m_desde, m_hasta})
        AlClicDerecho(rango, [this, rango](Qt::KeyboardModifiers) {
            if (RutinasPemrin::ConsultoGeneral(*rango, QStringLiteral("F")))
                RutinasGenerales::PasoSiguienteControl(this);
        });
    AlClicDerecho(m_cantidad, [](Qt::KeyboardModifiers) { RutinasGenerales::AbroCalculadora(); });
    // These four are the objects eventFilter tests for: keys on the three views and the double
    // click on the upper bound.
    m_estructura->installEventFilter(this);
    m_grilla->Vista()->installEventFilter(this);
    m_elementos->Vista()->installEventFilter(this);
    m_hasta->installEventFilter(this);
}

FRMComposiciones::~FRMComposiciones() = default;

void FRMComposiciones::aviso(const QString &texto)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Exclamacion, windowTitle());
}

void FRMComposiciones::consulto(QLineEdit *campo)
{
    if (!campo->isEnabled())
        return;
    // CodigoConsulta is a global used in both directions: it carries "A" into the dialog and the
    // chosen code out of it. It is emptied on reading, so the code does not linger for another
    // lookup.
    CodigoConsulta = QStringLiteral("A");
    Ventanas::AbroDialogo(this, QStringLiteral("FRMConsulta"));
    const QString codigo = std::exchange(CodigoConsulta, QString()).trimmed();
    campo->setFocus();
    if (codigo.isEmpty())
        return;
    campo->setText(codigo);
    // The chosen code passes the same checks as one typed and entered. Focus was given back to the
    // field first, so the step forward starts from it.
    if (AlEnter(campo) == EfectoEnter::Siguiente)
        RutinasGenerales::PasoSiguienteControl(this);
}

void FRMComposiciones::menuDeLista(bool conImagenes)
{
    // Without a current product the entries that act on one receive a false flag; "Nuevo" does not
    // depend on it.
    const bool hay = !TomoProducto().isEmpty();
    const QString modo = MenuABM::MuestroOpciones(
        QCursor::pos(), {{QStringLiteral("Nuevo")},
                         {QStringLiteral("Eliminar"), true, hay},
                         {QStringLiteral("Modificar"), true, hay},
                         {QStringLiteral("Copiar"), true, hay},
                         {QStringLiteral("Imagenes o Adjuntos"), conImagenes, hay}});
    if (!modo.isEmpty())
        Procesar(modo);
}

void FRMComposiciones::Continuar()
{
    // Marks that a browse has been run. The later refreshes test it, so that they do not refresh a
    // grid that was never opened.
    m_browseCorrido = true;
    if (m_conEstructura->isChecked()) {
        m_estructuraCargada = true;
        cargoEstructura();
        m_estructura->setFocus();
        return;
    }
    const QString hasta = hastaDelRango(*m_hasta);
    // ARTICULO is joined twice, once for the product and once as ARTMP for the raw material. Left
    // joins keep a composition row whose article is not found; its description is then null.
    m_estado.select = QStringLiteral(
        "SELECT COMPOSIC.*, ARTICULO.DESCRIP, ARTMP.DESCRIP AS DESCRIMP, ARTICULO.IMAGEN FROM "
        "(COMPOSIC LEFT JOIN ARTICULO ON COMPOSIC.PRODUCTO=ARTICULO.NUMERO) LEFT JOIN ARTICULO "
        "ARTMP ON COMPOSIC.MATPRIMA=ARTMP.NUMERO ");
    // Emptied before the new range is built, or the bounds of the previous browse would stay among
    // the values of this one.
    m_estado.valoresWhere.clear();
    m_estado.where = RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("COMPOSIC.PRODUCTO"),
                                                      m_desde->text().trimmed(), hasta, {},
                                                      m_estado.valoresWhere);
    RutinasGrilla::AbroGrilla(*this, m_estado);
    m_grilla->Vista()->setFocus();
}

void FRMComposiciones::cargoEstructura()
{
    // The tree is not filled until it has been asked for once, through Continuar or the check box.
    // Refreshes after saving, deleting or cancelling therefore do nothing before that.
    if (!m_estructuraCargada)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString hasta = hastaDelRango(*m_hasta);
    m_estructura->clear();
    // Each row hangs from the last row one level up.
    std::vector<QTreeWidgetItem *> padres;
    for (const CO::FilaEstructura &f :
         CO::Estructura(m_desde->text().trimmed(), hasta, Gestion())) {
        auto *item = new QTreeWidgetItem(
            {f.producto, f.nivel, f.materiaPrima, f.descripcion, f.sustituto,
             RutinasGenerales::FormateoNumero(
                 f.cantidad, f.profundidad == 0 ? DatosGenerales.DecimalCantidades
                                                : DatosGenerales.DecimalComposiciones)});
        item->setTextAlignment(1, Qt::AlignCenter);
        item->setTextAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
        if (f.negrita) {
            QFont negrita = item->font(0);
            negrita.setBold(true);
            for (int c = 0; c < 4; ++c)
                item->setFont(c, negrita);
        }
        // padres holds the path from the top row to the last one added, and is cut back to this
        // row's ancestors. With depths 0, 1, 2, 1 the last row finds three entries, keeps one and
        // hangs from the depth 0 row. A row may be at most one level deeper than the one before
        // it, or the resize would add null parents.
        padres.resize(std::size_t(f.profundidad));
        if (padres.empty())
            m_estructura->addTopLevelItem(item);
        else
            padres.back()->addChild(item);
        padres.push_back(item);
    }
    m_estructura->expandAll();
    QApplication::restoreOverrideCursor();
    if (m_estructura->topLevelItemCount() > 0) {
        // The first product is made current and shown at once, so the data tab agrees with the
        // tree. The wait cursor has already been restored by then.
        m_estructura->setCurrentItem(m_estructura->topLevelItem(0));
        Procesar(QStringLiteral("V"));
    }
}

QString FRMComposiciones::TomoProducto() const
{
    // In the tree the product belongs to the top-level row, so the search climbs there from
    // whatever row is current. With the tree off or empty, the grid's current row answers, and an
    // empty string means there is none.
    if (m_conEstructura->isChecked() && m_estructura->topLevelItemCount() > 0) {
        const QTreeWidgetItem *item = m_estructura->currentItem();
        while (item != nullptr && item->parent() != nullptr)
            item = item->parent();
        return item != nullptr ? item->text(0).trimmed() : QString();
    }
    const int fila = m_grilla->FilaActual();
    if (fila < 0 || fila >= m_grilla->CantidadFilas())
        return {};
    return m_grilla->Texto(fila, 0).trimmed();
}

void FRMComposiciones::muestroItems()
{
    // Copies the whole of m_items, so it must follow any change to them. The vector has to hold
    // kFilas entries, since the rows are indexed without a check.
    for (int f = 0; f < CO::kFilas; ++f) {
        const CO::Item &it = m_items[std::size_t(f)];
        m_lineas(f, kItNumero) = it.numero;
        m_lineas(f, kItMateria) = it.materiaPrima;
        m_lineas(f, kItDescripcion) = it.descripcion;
        m_lineas(f, kItSustituto) = it.sustituto;
        m_lineas(f, kItCantidad) = it.cantidad;
    }
    m_elementos->Refresco();
}

int FRMComposiciones::filaActual() const
{
    const QModelIndex i = m_elementos->Vista()->currentIndex();
    // Row 0 stands in when the view has no current row, which lets callers index m_items with the
    // result.
    return i.isValid() ? i.row() : 0;
}

void FRMComposiciones::cargoEntrada(int fila)
{
    // The row is -1 when the grid loses its current row; the entry fields then keep what they had.
    if (fila < 0 || fila >= CO::kFilas)
        return;
    const CO::Item &it = m_items[std::size_t(fila)];
    m_materia->setText(it.materiaPrima);
    m_descMateria->setText(it.descripcion);
    m_sustituto->setText(it.sustituto);
    // An item carries the description of its raw material but not that of its substitute, which is
    // read again for each row.
    m_descSustituto->setText(CO::LeoDescripcion(it.sustituto, Gestion()));
    m_cantidad->setText(it.cantidad);
}

void FRMComposiciones::cargoComposicion(const QString &producto)
{
    // The rows are kept as loaded beside the editable items made from them, because Grabo receives
    // both.
    m_cargadas = CO::LeoComposicion(producto, Gestion());
    m_items = CO::ItemsDe(m_cargadas, Gestion());
    // When no rows are found the product and units fields are left untouched, but the items are
    // still replaced and redrawn.
    if (!m_cargadas.empty()) {
        m_producto->setText(producto);
        m_unidades->setText(RutinasGenerales::FormateoNumero(m_cargadas.front().unidades,
                                                             DatosGenerales.DecimalCantidades));
        m_descProducto->setText(CO::LeoDescripcion(producto, Gestion()));
    }
    muestroItems();
}

void FRMComposiciones::limpioDatos()
{
    m_producto->clear();
    m_unidades->setText(QStringLiteral("1"));
    m_descProducto->clear();
    m_descMateria->clear();
    m_descSustituto->clear();
    // A blank composition still has its kFilas rows, blank ones, as muestroItems and the row index
    // of Aplicar require.
    m_items.assign(CO::kFilas, {});
    m_cargadas.clear();
    muestroItems();
}

void FRMComposiciones::Procesar(const QString &modo)
{
    const QString producto = TomoProducto();
    // A new composition is the one mode that needs no current product; the others do nothing
    // without one.
    if (modo != QLatin1String("N") && producto.isEmpty())
        return;
    const bool tiene = !producto.isEmpty() && ClsComposic().Existe(producto);
    if (modo == QLatin1String("V")) {
        if (!tiene)
            return;
        cargoComposicion(producto);
        // The data panel stays enabled so that the items can be scrolled through, while the
        // disabled entry panel marks them as not editable. eventFilter and menuDeItems test that
        // panel before acting.
        m_cabeza->setEnabled(false);
        m_entrada->setEnabled(false);
        m_datos->setEnabled(true);
        return;
    }
    if (modo == QLatin1String("N") || modo == QLatin1String("C")) {
        if (RutinasGenerales::VerificoInhabilitacion(1, m_bloqueos))
            return;
        // A copy also runs as "N": it needs an unused product code and is saved as new, with
        // m_cargadas emptied so that nothing of the source counts as loaded.
        m_operacion = QStringLiteral("N");
        if (modo == QLatin1String("N")) {
            limpioDatos();
        } else {
            // The units and items shown stay; the copy is a new composition.
            m_producto->clear();
            m_descProducto->clear();
            m_cargadas.clear();
        }
        VentanaLista::Entrada(*m_tabs, *m_cabeza, *m_datos, *m_aceptar, true);
        // Accepting stays off after the panels are prepared; AlEnter turns it on once the units
        // have been approved.
        m_aceptar->setEnabled(false);
        m_producto->setEnabled(true);
        m_producto->setFocus();
        return;
    }
    if (modo == QLatin1String("M")) {
        if (RutinasGenerales::VerificoInhabilitacion(3, m_bloqueos))
            return;
        if (!tiene)
            return alBrowse();
        m_operacion = QStringLiteral("M");
        VentanaLista::Entrada(*m_tabs, *m_cabeza, *m_datos, *m_aceptar, true);
        m_aceptar->setEnabled(false);
        cargoComposicion(producto);
        // The product identifies the composition, so it is fixed while modifying, and entry starts
        // at the units.
        m_producto->setEnabled(false);
        m_unidades->setFocus();
        return;
    }
    if (modo == QLatin1String("E")) {
        if (RutinasGenerales::VerificoInhabilitacion(2, m_bloqueos))
            return;
        // "No" is the default answer. The list is refreshed afterwards whatever was answered,
        // which also drops a product whose composition had already gone.
        if (tiene &&
            Dialogos::MsgBox(
                QStringLiteral("Está seguro que desea eliminar la Composición del Producto ") +
                    producto,
                Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                Dialogos::Respuesta::No) == Dialogos::Respuesta::Si)
            CO::Elimino(producto, Gestion());
        if (m_conEstructura->isChecked())
            cargoEstructura();
        else if (m_browseCorrido)
            RutinasGrilla::RefrescoGrilla(m_estado);
        return alBrowse();
    }
    if (modo == QLatin1String("I")) {
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(
            rst, QStringLiteral("SELECT IMAGEN FROM ARTICULO WHERE NUMERO = ?"),
            {RutinasBaseDatos::ValorTexto(producto)}, Gestion().TipoDeCursor,
            Gestion().UbicacionCursor, Gestion());
        const QString imagen =
            rst.Eof() ? QString() : rst.Texto(QStringLiteral("IMAGEN")).trimmed();
        // The attachments are filed under "A" and the article's IMAGEN, or under the product's own
        // code when IMAGEN is blank or the article is not found.
        RutinasGenerales::AbroImagenesAdjuntos(QStringLiteral("A") +
                                               (imagen.isEmpty() ? producto : imagen));
    }
}

void FRMComposiciones::alBrowse()
{
    if (m_conEstructura->isChecked())
        m_estructura->setFocus();
    else
        m_grilla->Vista()->setFocus();
}

// Tells whether a new composition may use the product typed. A blank code is refused without a
// message, an existing composition with one; the description is shown in both remaining cases,
// free or taken.
bool FRMComposiciones::productoLibre()
{
    const QString producto = codigoCompleto(*m_producto);
    if (producto.isEmpty())
        return false;
    m_descProducto->setText(CO::LeoDescripcion(producto, Gestion()));
    if (!ClsComposic().Existe(producto))
        return true;
    aviso(QStringLiteral("Ya existe una Composición para el Producto"));
    return false;
}

bool FRMComposiciones::codigoValido(const QString &codigo, QLabel &descripcion,
                                    const QString &inexistente)
{
    QString texto;
    // The result goes to the global Encontrado as well as to the caller. The description is
    // written even when the code is not found, so the label does not keep the text of the previous
    // code.
    Encontrado = CO::ArticuloOComposicion(codigo, Gestion(), &texto);
    descripcion.setText(texto);
    if (!Encontrado)
        aviso(inexistente);
    return Encontrado;
}

bool FRMComposiciones::leoMateriaPrima()
{
    const QString materia = codigoCompleto(*m_materia);
    // A blank raw material is refused silently. The assignments in the returns of this method keep
    // Encontrado in step with its answer.
    if (materia.isEmpty())
        return Encontrado = false;
    if (materia == m_producto->text().trimmed()) {
        aviso(QStringLiteral("La Materia Prima no puede ser igual al Producto"));
        return Encontrado = false;
    }
    return codigoValido(materia, *m_descMateria,
                        QStringLiteral("Composición o Materia Prima Inexistente"));
}

bool FRMComposiciones::leoSustituto()
{
    // Callers must rule out a blank substitute first, since it is optional; here a blank would be
    // compared and looked up like a code.
    const QString sustituto = codigoCompleto(*m_sustituto);
    if (sustituto == m_materia->text().trimmed()) {
        aviso(QStringLiteral("El Sustituto no puede ser igual a la Materia Prima"));
        return Encontrado = false;
    }
    if (sustituto == m_producto->text().trimmed()) {
        aviso(QStringLiteral("El Sustituto no puede ser igual al Producto"));
        return Encontrado = false;
    }
    return codigoValido(sustituto, *m_descSustituto, QStringLiteral("Composición Inexistente"));
}

EfectoEnter FRMComposiciones::AlEnter(QWidget *control)
{
    // Enter on the product moves the focus to the units itself, so it answers Queda even on
    // success; answering Siguiente would move one control too far.
    if (control == m_producto) {
        if (!productoLibre())
            return EfectoEnter::Queda;
        m_unidades->setFocus();
        return EfectoEnter::Queda;
    }
    if (control == m_unidades) {
        // Checked again for a new composition, because the units can be reached with the mouse
        // without pressing Enter on the product. When modifying, the composition exists by
        // definition and the check would refuse it.
        if (m_operacion == QLatin1String("N") && !productoLibre())
            return EfectoEnter::Queda;
        if (RutinasGenerales::ConviertoNumero(m_unidades->text()) <= 0) {
            aviso(QStringLiteral("Las unidades de la composición no puede ser Cero o menor."));
            return EfectoEnter::Queda;
        }
        // Approved units close the header and open the items: from here product and units no
        // longer change, so the comparisons of raw material and substitute with the product stay
        // valid.
        m_aceptar->setEnabled(true);
        m_cabeza->setEnabled(false);
        m_datos->setEnabled(true);
        m_entrada->setEnabled(true);
        m_materia->setFocus();
        return EfectoEnter::Queda;
    }
    if (control == m_materia)
        return leoMateriaPrima() ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    if (control == m_sustituto)
        return m_sustituto->text().trimmed().isEmpty() || leoSustituto() ? EfectoEnter::Siguiente
                                                                         : EfectoEnter::Queda;
    return EfectoEnter::Siguiente;
}

void FRMComposiciones::Aplicar()
{
    // Both codes are checked again, since a field may have been changed and left without Enter.
    // The checks also renew the descriptions, and that of the raw material is stored in the item
    // below.
    if (!leoMateriaPrima())
        return m_materia->setFocus();
    if (!m_sustituto->text().trimmed().isEmpty() && !leoSustituto())
        return m_sustituto->setFocus();
    const int fila = filaActual();
    if (fila < 0 || fila >= CO::kFilas ||
        !CO::ControloMPDuplicada(m_items, fila, m_materia->text()))
        return;
    // The item takes the number of its row, so row 0 is "001" and row 11 is "012". Applying on a
    // filled row replaces it.
    m_items[std::size_t(fila)] = {
        QString::number(fila + 1).rightJustified(3, QLatin1Char('0')), m_materia->text().trimmed(),
        m_descMateria->text(), m_sustituto->text().trimmed(),
        RutinasGenerales::FormateoNumero(RutinasGenerales::ConviertoNumero(m_cantidad->text()),
                                         DatosGenerales.DecimalComposiciones)};
    muestroItems();
    // Moving to the next row loads that row into the entry fields through the selection signal. On
    // the last row the selection stays put.
    if (fila + 1 < CO::kFilas)
        m_elementos->Vista()->setCurrentIndex(m_elementos->Vista()->model()->index(fila + 1, 1));
    m_materia->setFocus();
}

void FRMComposiciones::Ordenar()
{
    CO::OrdenoItems(m_items);
    muestroItems();
}

void FRMComposiciones::Aceptar()
{
    // The answer is the row of the item at fault, which is then selected for correction, or a
    // negative number when the items pass.
    const int mala = CO::ControlMateriaPrima(m_producto->text(), m_items, windowTitle());
    if (mala >= 0) {
        m_elementos->Vista()->setCurrentIndex(m_elementos->Vista()->model()->index(mala, 1));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool nueva = m_operacion == QLatin1String("N");
    const auto r =
        CO::Grabo(m_producto->text(), RutinasGenerales::ConviertoNumero(m_unidades->text()),
                  m_items, m_cargadas, nueva, Gestion(), windowTitle());
    QApplication::restoreOverrideCursor();
    // The grid is redrawn from m_items whatever the result, before the outcomes are told apart.
    muestroItems();
    // Tested ahead of failure: here the composition is read again, replacing the changes on
    // screen, and the entry remains open on the fresh rows.
    if (r.releer()) {
        cargoComposicion(m_producto->text().trimmed());
        return;
    }
    // After any other failure the items stay as typed and accepting stays enabled, so the user can
    // try again.
    if (!r)
        return;
    m_aceptar->setEnabled(false);
    // A new composition leads straight to the next one, with the fields cleared and the browse tab
    // still closed. The list is not refreshed here; Cancelar does that when the user leaves.
    if (nueva) {
        limpioDatos();
        VentanaLista::Paneles(*m_cabeza, *m_datos, *m_aceptar, true);
        m_aceptar->setEnabled(false);
        m_producto->setFocus();
        return;
    }
    m_tabs->setTabEnabled(0, true);
    m_tabs->setCurrentIndex(0);
    m_cabeza->setEnabled(false);
    m_datos->setEnabled(false);
    if (m_conEstructura->isChecked())
        cargoEstructura();
    else if (m_browseCorrido)
        RutinasGrilla::RefrescoGrilla(m_estado);
    alBrowse();
}

void FRMComposiciones::Cancelar()
{
    // The browse tab is enabled when no entry is open, and then the button closes the window
    // instead of abandoning an entry.
    if (m_tabs->isTabEnabled(0)) {
        close();
        return;
    }
    m_aceptar->setEnabled(false);
    m_tabs->setTabEnabled(0, true);
    m_tabs->setCurrentIndex(0);
    m_cabeza->setEnabled(false);
    m_datos->setEnabled(false);
    // Several compositions may have been saved in a row before leaving an "N" entry, so the list
    // is brought up to date here. An abandoned modification has changed nothing in it.
    if (m_operacion == QLatin1String("N")) {
        if (m_conEstructura->isChecked())
            cargoEstructura();
        else if (m_browseCorrido)
            RutinasGrilla::RefrescoGrilla(m_estado);
    }
    alBrowse();
}

bool FRMComposiciones::eventFilter(QObject *objeto, QEvent *evento)
{
    // A double click on the upper bound copies the lower one, for a range of a single product, and
    // moves on.
    if (evento->type() == QEvent::MouseButtonDblClick && objeto == m_hasta) {
        m_hasta->setText(m_desde->text());
        RutinasGenerales::PasoSiguienteControl(this);
        return true;
    }
    if (evento->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objeto, evento);
    const int tecla = static_cast<QKeyEvent *>(evento)->key();
    // On the tree a key without an operation returns false and goes on to the widget itself, so
    // the arrows still move through it.
    if (objeto == m_estructura || objeto == m_grilla->Vista()) {
        const QString modo = VentanaLista::OperacionDeTecla(tecla);
        if (!modo.isEmpty()) {
            Procesar(modo);
            return true;
        }
        // On the grid, Ctrl for a descending sort, a letter or digit for the first-letter
        // search.
        return objeto == m_grilla->Vista() &&
               RutinasGenerales::TeclaDeBusqueda(*static_cast<QKeyEvent *>(evento), *m_grilla);
    }
    // The operations on an item are tried first, and a key they do not take goes to the search.
    // While the entry panel is disabled neither applies and the key follows its usual course.
    if (objeto == m_elementos->Vista() && m_entrada->isEnabled())
        return teclaDeItems(tecla) ||
               RutinasGenerales::TeclaDeBusqueda(*static_cast<QKeyEvent *>(evento), *m_elementos);
    return QWidget::eventFilter(objeto, evento);
}

bool FRMComposiciones::teclaDeItems(int tecla)
{
    const int fila = filaActual();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        m_materia->setFocus();
        return true;
    }
    if (tecla == Qt::Key_Insert) {
        // Nothing is inserted between items: from a filled row the selection moves to the one
        // below, whether or not that is blank. On a blank row, or the last one, it stays.
        if (fila < CO::kFilas - 1 && !m_items[std::size_t(fila)].vacio())
            m_elementos->Vista()->setCurrentIndex(
                m_elementos->Vista()->model()->index(fila + 1, 1));
        m_materia->setFocus();
        return true;
    }
    // On a blank row the key is not consumed, so there is no question about an item that does not
    // exist.
    if (tecla == Qt::Key_Delete && !m_items[std::size_t(fila)].vacio()) {
        if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar el item ") +
                                 m_items[std::size_t(fila)].numero + QLatin1Char('?'),
                             Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) == Dialogos::Respuesta::Si) {
            // The row is blanked in place and the ones below do not move up, so the others keep
            // their numbers.
            m_items[std::size_t(fila)] = {};
            muestroItems();
        }
        return true;
    }
    return false;
}

void FRMComposiciones::menuDeItems()
{
    if (!m_entrada->isEnabled())
        return;
    const bool lleno = !m_items[std::size_t(filaActual())].vacio();
    const QString modo =
        MenuABM::MuestroOpciones(QCursor::pos(), {{QStringLiteral("Nuevo"), !lleno},
                                                  {QStringLiteral("Eliminar"), lleno},
                                                  {QStringLiteral("Modificar"), lleno}});
    // The menu reuses the keyboard's paths, so the question before deleting and the moves of focus
    // are the same from both.
    if (!modo.isEmpty())
        teclaDeItems(modo == QLatin1String("N")   ? Qt::Key_Insert
                     : modo == QLatin1String("E") ? Qt::Key_Delete
                                                  : Qt::Key_Return);
}

void FRMComposiciones::closeEvent(QCloseEvent *evento)
{
    RutinasGenerales::GraboOpcionUsuario(kSeccionComposiciones, kVerEstructura,
                                         m_conEstructura->isChecked());
    // The inverse of the constructor's conversion: a default of 1300 twips is shown as 86 pixels
    // and saved as 1290, which reads back as 86, so widths do not drift from one session to the
    // next.
    for (int c = 0; c < 6; ++c)
        Registry::GraboRegistro(seccionAnchos(), QStringLiteral("Columna") + QString::number(c + 1),
                                QString::number(m_estructura->columnWidth(c) * 15));
    QWidget::closeEvent(evento);
}
