/*
 * Lists production orders with their items and lets the user add, modify, approve and delete them.
 * Keys, menus and double clicks reach Procesar as a letter, and m_operacion holds "N" or "M" while
 * an entry is open. AceptarCabeza closes the header and opens the items; Aplicar,
 * NuevoSegunComposicion and EliminarItem then work on m_entrada, which muestroEntrada copies to
 * the array behind the grid. Aceptar finishes the entry and Cancelar goes back to the list.
 * m_orden is the record these steps share, so it has to be read or created before the items are
 * touched.
 */
#include "FRMOrdenesProduccion.h"

#include "Bloqueos.h"
#include "BrowseGrid.h"
#include "CajaDeTexto.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "FRMExplosion.h"
#include "FRMNumera.h"
#include "GrillaArreglo.h"
#include "MenuABM.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "RestriccionesUsuarios.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesBusqueda.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGrilla.h"
#include "RutinasGrillaArreglo.h"
#include "RutinasPemrinConsultas.h"
#include "TablasCombos.h"
#include "VentanaDocumento.h"
#include "VentanaLista.h"

#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

namespace OP = OrdenesProduccion;

namespace {

// Columns of the entry's grid, in the order of the captions given in the constructor. Those from
// kEnFormula to kEnParcial are quantities, and muestroEntrada fills them from an array in this
// same order; kEnColumnas is the count and has to stay last.
enum ColumnaEntrada {
    kEnItem,
    kEnMateria,
    kEnDescripcion,
    kEnFormula,
    kEnAUtilizar,
    kEnUtilizado,
    kEnParcial,
    kEnColumnas
};
const QString kCerrada = QStringLiteral("La orden de producción esta cerrada");

// A filter date left blank, or as its mask, bounds nothing.
bool sinFecha(const EditFecha &f)
{
    // An untouched mask such as "__/__/____" is reduced to nothing and counts as blank, while
    // "1_/__/____" leaves a "1" and counts as a date typed, which Continuar then requires to be
    // valid.
    QString t = f.Texto();
    return t.remove(u'_').remove(u'/').trimmed().isEmpty();
}

QString cantidad(double valor)
{
    return RutinasGenerales::FormateoNumero(valor, DatosGenerales.DecimalCantidades);
}

// The way back from cantidad: quantities are shown through that one and read from the fields
// through this one.
double numero(const QLineEdit &campo)
{
    return RutinasGenerales::ConviertoNumero(campo.text());
}

// The code typed, completed to the article code's levels.
QString codigoTecleado(QLineEdit &campo)
{
    // A blank field is left blank, so that completing the levels does not turn it into a code.
    if (!campo.text().trimmed().isEmpty())
        RutinasSarvel::CompletoCodigoNiveles(campo, QStringLiteral("A"));
    return campo.text().trimmed();
}

// Adds the columns given as caption and field. The fields named in cantidades are aligned to the
// right with the decimals set for quantities.
void agregoColumnas(BrowseGrid &grilla, const std::vector<std::pair<const char *, const char *>> &c,
                    const QStringList &cantidades)
{
    for (const auto &[caption, campo] : c) {
        ColumnaGrilla col{.DataField = QString::fromLatin1(campo),
                          .Caption = QString::fromUtf8(caption)};
        if (col.DataField == QLatin1String("DESCRIP"))
            col.Width = 2800;
        if (cantidades.contains(col.DataField)) {
            col.NumberFormat = VentanaDocumento::MascaraNumero(DatosGenerales.DecimalCantidades);
            col.Alignment = Qt::AlignRight;
        }
        grilla.AgregoColumna(col);
    }
    // Comes after the loop because the widths are adjusted for the titles of columns already
    // added.
    RutinasGrilla::AnchoParaTitulos(grilla);
}

} // namespace

// Builds the two tabs, loads the user's restrictions and the deposits, and connects the controls.
// It ends with the list usable and both entry panels disabled; Procesar and AceptarCabeza enable
// them as an entry goes on.
FRMOrdenesProduccion::FRMOrdenesProduccion(QWidget *parent)
    : QWidget(parent), m_lineas(OP::kFilas, kEnColumnas), m_tabs(new QTabWidget(this)),
      m_listado(new QWidget), m_numeros{new QLineEdit, new QLineEdit}, m_fechas{new EditFecha,
                                                                                new EditFecha},
      m_continuar(new QPushButton(QStringLiteral("Ac&eptar"))), m_ordenes(new BrowseGrid),
      m_items(new BrowseGrid), m_cabeza(new QGroupBox(this)), m_datos(new QGroupBox(this)),
      m_numero(new QLabel), m_producto(new QLineEdit), m_descProducto(new QLabel),
      m_deposito(new ComboMultiColumna), m_aProducir(new QLineEdit), m_producida(new QLineEdit),
      m_emision(new EditFecha), m_terminacion(new EditFecha), m_referencia(new QLineEdit),
      m_observaciones(new QLineEdit), m_aceptarCabeza(new QPushButton(QStringLiteral("Ac&eptar"))),
      m_elementos(new GrillaArreglo), m_materia(new QLineEdit), m_descMateria(new QLabel),
      m_aUtilizar(new QLineEdit), m_utilizado(new QLineEdit), m_parcial(new QLineEdit),
      m_aplicar(new QPushButton(QStringLiteral("Apl&icar"))),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    setObjectName(QStringLiteral("FRMOrdenesProduccion"));
    setWindowTitle(OP::kTitulo);
    const std::pair<QObject *, const char *> nombres[] = {{m_tabs, "TABDatos"},
                                                          {m_numeros[0], "TXTDHNumero0"},
                                                          {m_numeros[1], "TXTDHNumero1"},
                                                          {m_fechas[0], "TXTDHFecha0"},
                                                          {m_fechas[1], "TXTDHFecha1"},
                                                          {m_continuar, "CMDContinuar"},
                                                          {m_ordenes, "Tabla"},
                                                          {m_items, "Tabla2"},
                                                          {m_cabeza, "PNLCabeza"},
                                                          {m_datos, "PNLDatos"},
                                                          {m_numero, "LBLNumero"},
                                                          {m_producto, "TXTProducto"},
                                                          {m_descProducto, "LBLProducto"},
                                                          {m_deposito, "COMDeposito"},
                                                          {m_aProducir, "TXTAProducir"},
                                                          {m_producida, "TXTProducida"},
                                                          {m_emision, "TXTFechaEmision"},
                                                          {m_terminacion, "TXTFechaTerminacion"},
                                                          {m_referencia, "TXTReferencia"},
                                                          {m_observaciones, "TXTObservaciones"},
                                                          {m_aceptarCabeza, "CMDAceptarCabeza"},
                                                          {m_elementos, "TBLElementos"},
                                                          {m_materia, "TXTMateriaPrima"},
                                                          {m_descMateria, "LBLMateriaPrima"},
                                                          {m_aUtilizar, "TXTAUtilizar"},
                                                          {m_utilizado, "TXTUtilizado"},
                                                          {m_parcial, "TXTParcial"},
                                                          {m_aplicar, "CMDAplicar"},
                                                          {m_aceptar, "CMDAceptar"},
                                                          {m_cancelar, "CMDCancelar"}};
    for (const auto &[objeto, nombre] : nombres)
        objeto->setObjectName(QLatin1String(nombre));
    QFont negrita = m_numero->font();
    negrita.setBold(true);
    m_numero->setFont(negrita);

    // The list tab: the filter over the orders and the items of the one shown.
    agregoColumnas(*m_ordenes,
                   {{"Numero", "NUMERO"},
                    {"Producto", "ARTICULO"},
                    {"Descripción", "DESCRIP"},
                    {"A Producir", "APRODUCIR"},
                    {"Producido", "UTILIZADO"},
                    {"Producido Parcial", "UTILIZADOP"},
                    {"Depósito", "DEPOSITO"},
                    {"Fecha Emisión", "FECEMISION"},
                    {"Terminación", "FECTERMIN"},
                    {"Fecha Cierre", "FECCIERRE"},
                    {"Observaciones", "OBSERVACIONES"},
                    {"Aprobada", "FECAPROBADA"},
                    {"Comienzo", "FECCOMIENZO"},
                    {"Referencia", "REFERENCIA"}},
                   {"APRODUCIR", "UTILIZADO", "UTILIZADOP"});
    // In the rows of items the field APRODUCIR is shown as the formula, while in the orders above
    // it is the quantity to produce.
    agregoColumnas(*m_items,
                   {{"Item", "ITEM"},
                    {"Materia Prima", "ARTICULO"},
                    {"Descripción", "DESCRIP"},
                    {"Fórmula", "APRODUCIR"},
                    {"A Utilizar", "AUTILIZAR"},
                    {"Utilizado", "UTILIZADO"},
                    {"Parcial", "UTILIZADOP"}},
                   {"APRODUCIR", "AUTILIZAR", "UTILIZADO", "UTILIZADOP"});
    auto *filtro = new QHBoxLayout;
    filtro->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Número"), m_numeros[0]));
    filtro->addWidget(m_numeros[0]);
    filtro->addWidget(m_numeros[1]);
    filtro->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Fecha"), m_fechas[0]));
    filtro->addWidget(m_fechas[0]);
    filtro->addWidget(m_fechas[1]);
    filtro->addWidget(m_continuar);
    auto *enListado = new QVBoxLayout(m_listado);
    enListado->setContentsMargins(0, 0, 0, 0);
    enListado->addLayout(filtro);
    enListado->addWidget(m_ordenes, 2);
    enListado->addWidget(m_items, 1);

    // The properties tab: the header over the items.
    auto *gc = new QGridLayout(m_cabeza);
    gc->addWidget(m_numero, 0, 1);
    const std::pair<const char *, QWidget *> cabeza[] = {{"P&roducto", m_producto},
                                                         {"&Depósito", m_deposito},
                                                         {"Ca&ntidad A Producir", m_aProducir},
                                                         {"Cant&idad Producida", m_producida},
                                                         {"&Emisión", m_emision},
                                                         {"&Terminación", m_terminacion},
                                                         {"&Referencia", m_referencia},
                                                         {"&Observaciones", m_observaciones}};
    // Row 0 belongs to the order's number, so the fields start at row 1. After the eight of them
    // fila is 9, and fila - 1 puts the accept button on row 8, beside the observations.
    int fila = 1;
    for (const auto &[rotulo, campo] : cabeza) {
        gc->addWidget(RutinasGenerales::Rotulo(QString::fromUtf8(rotulo), campo), fila, 0);
        gc->addWidget(campo, fila++, 1);
    }
    // Row 1 is the product's, the first of the list above; moving the product in that list means
    // moving its description too.
    gc->addWidget(m_descProducto, 1, 2);
    gc->addWidget(m_aceptarCabeza, fila - 1, 2);
    auto *gd = new QGridLayout(m_datos);
    gd->addWidget(m_elementos, 0, 0, 1, 4);
    gd->setRowStretch(0, 1);
    gd->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Materia Prima"), m_materia), 1, 0);
    gd->addWidget(m_materia, 1, 1);
    gd->addWidget(m_descMateria, 1, 2);
    gd->addWidget(RutinasGenerales::Rotulo(QStringLiteral("Ca&ntidad A Utilizar"), m_aUtilizar), 2,
                  0);
    gd->addWidget(m_aUtilizar, 2, 1);
    gd->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Utilizado"), m_utilizado), 3, 0);
    gd->addWidget(m_utilizado, 3, 1);
    gd->addWidget(RutinasGenerales::Rotulo(QStringLiteral("Pa&rcial"), m_parcial), 4, 0);
    gd->addWidget(m_parcial, 4, 1);
    gd->addWidget(m_aplicar, 4, 3);
    const char *const entrada[] = {"Item",       "Materia Prima", "Descripción", "Fórmula",
                                   "A Utilizar", "Utilizado",     "Parcial"};
    for (int c = 0; c < kEnColumnas; ++c) {
        ColumnaGrilla col{.Caption = QString::fromUtf8(entrada[c]),
                          .Width = c == kEnDescripcion ? 2800 : ColumnaGrilla{}.Width,
                          .Locked = true};
        if (c >= kEnFormula) {
            col.NumberFormat = VentanaDocumento::MascaraNumero(DatosGenerales.DecimalCantidades);
            col.Alignment = Qt::AlignRight;
        }
        m_elementos->AgregoColumna(col);
    }
    RutinasGrilla::AnchoParaTitulos(*m_elementos);
    // The cells are not typed in: a row is changed through the fields under the grid and Aplicar.
    m_elementos->setSoloLectura(true);
    // The grid shows the contents of m_lineas, so a change in the array needs a Refresco to be
    // seen, as muestroEntrada does.
    m_elementos->Enlazo(&m_lineas);
    VentanaLista::Armo(*this, *m_tabs, *m_listado, QStringLiteral("&Ordenes de Producción"),
                       *m_cabeza, *m_datos, *m_aceptar, *m_cancelar);

    RutinasGenerales::InicializoFormulario(this);
    QString usuario;
    // The restrictions of the user's profile for this window; Procesar consults them by number
    // before it lets an operation go on.
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("PD"), PerfilUsuario);
    RutinasDorsel::CargoComboTablas(*m_deposito, QStringLiteral("15"), 2, 15,
                                    QStringLiteral("DCPR"));
    // Has to follow the loading of the combo, since it takes out of it the deposits barred to the
    // user.
    RutinasDorsel::QuitoItemsRestringidos(*m_deposito, QStringLiteral("D"), 2);
    CorridaListado::PreparoPeriodo(*this, *m_fechas[0], *m_fechas[1], m_cancelar,
                                   DatosGenerales.PeriodoStock);
    CorridaListado::CopioDesde(*this, *m_numeros[0], *m_numeros[1]);
    for (EditFecha *f : {m_emision, m_terminacion})
        RutinasGenerales::PreparoFecha(*this, *f, m_cancelar, Dialogos::Icono::Exclamacion);

    // The state of the orders' grid gets its query in Continuar, with the filter. The items' query
    // is fixed here, and what changes with the current order is its condition.
    m_estadoOrdenes.grilla = m_ordenes;
    m_estadoOrdenes.conexion = ConexionGestion.get();
    m_estadoOrdenes.nombre = QStringLiteral("ORDENES PRODUCCION CABEZA");
    m_estadoItems.grilla = m_items;
    m_estadoItems.conexion = ConexionGestion.get();
    m_estadoItems.nombre = QStringLiteral("ORDENES PRODUCCION ITEMS");
    // The LEFT JOIN keeps an item whose article is not found in ARTICULO; its description comes
    // empty.
    m_estadoItems.select = QStringLiteral(
        "SELECT ORDPROD.*, ARTICULO.DESCRIP, ARTICULO.IMAGEN FROM ORDPROD LEFT JOIN ARTICULO ON "
        "ORDPROD.ARTICULO = ARTICULO.NUMERO");
    m_estadoItems.orden = QStringLiteral(" ORDER BY ORDPROD.ITEM");
    // Gives the fields their starting zeros and today's dates and fills the grid with blank rows,
    // before the first order is shown.
    limpioOrden();
    m_aceptar->setEnabled(false);
    m_cabeza->setEnabled(false);
    m_datos->setEnabled(false);

    connect(m_continuar, &QPushButton::clicked, this, &FRMOrdenesProduccion::Continuar);
    connect(m_aceptarCabeza, &QPushButton::clicked, this, &FRMOrdenesProduccion::AceptarCabeza);
    connect(m_aplicar, &QPushButton::clicked, this, &FRMOrdenesProduccion::Aplicar);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMOrdenesProduccion::Aceptar);
    connect(m_cancelar, &QPushButton::clicked, this, &FRMOrdenesProduccion::Cancelar);
    VentanaLista::ConectoGrilla(
        *this, *m_tabs, m_estadoOrdenes, [this](const QString &modo) { Procesar(modo); },
        [this] { menuOrdenes(); });
    // Both lists get the same sorting and filtering, each on its own state.
    for (EstadoGrilla *e : {&m_estadoOrdenes, &m_estadoItems})
        RutinasGrilla::ConectoOrdenYFiltro(*this, *e);
    // The items of the order: a double click modifies the order, the menu deletes the item (the
    // grid toolkit's menu with Shift).
    connect(m_items->Vista(), &QAbstractItemView::doubleClicked, this,
            [this] { Procesar(QStringLiteral("M")); });
    connect(m_items, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (conShift) {
            RutinasGrilla::ProcesoMenuGrilla(*this, m_estadoItems);
            return;
        }
        // Deleting needs a row with an item number in its first column; an empty list does not
        // offer it as available.
        const bool hay = !m_items->Texto(m_items->FilaActual(), 0).trimmed().isEmpty();
        const QString modo =
            MenuABM::MuestroOpciones(QCursor::pos(), {{QStringLiteral("Nuevo"), false},
                                                      {QStringLiteral("Eliminar"), true, hay}});
        if (modo == QLatin1String("E")) {
            // Procesar tells the deletion of an item from that of the whole order by the items'
            // grid having the focus, so the focus has to be given before the call.
            m_items->Vista()->setFocus(Qt::OtherFocusReason);
            Procesar(modo);
        }
    });
    // Moving through the orders reloads the items and then shows the order in the second tab. The
    // condition leaves out item '0000' and takes the number as a bound value. With no current
    // order the number is empty, and Procesar returns without reading anything.
    connect(m_ordenes, &BrowseGrid::FilaActualCambiada, this, [this] {
        const QString n = numeroActual();
        m_estadoItems.valoresWhere = {n};
        m_estadoItems.where =
            QStringLiteral(" WHERE ORDPROD.NUMERO = ? AND ORDPROD.ITEM <> '0000'");
        RutinasGrilla::AbroGrilla(*this, m_estadoItems);
        Procesar(QStringLiteral("V"));
    });
    // Choosing a row brings it to the fields below; this also happens when Aplicar moves on to the
    // next row.
    connect(m_elementos->Vista()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &actual) { cargoFila(actual.row()); });
    connect(m_elementos, &GrillaArreglo::ClicDerecho, this, [this] { menuEntrada(); });
    for (QLineEdit *f : {m_aProducir, m_producida, m_aUtilizar, m_utilizado, m_parcial})
        AlClicDerecho(f, [](Qt::KeyboardModifiers) { RutinasGenerales::AbroCalculadora(); });
    // The lambda copies the pointer, so that the click consults the field it was made on.
    for (QLineEdit *codigo : {m_producto, m_materia})
        AlClicDerecho(codigo, [this, codigo](Qt::KeyboardModifiers) { consultoArticulo(*codigo); });
    // The keys of the three grids reach the window through its eventFilter, which tells them apart
    // by the view.
    for (QTableView *v : {m_ordenes->Vista(), m_items->Vista(), m_elementos->Vista()})
        v->installEventFilter(this);
    // The grid can still be seen while an order is merely shown; the double click goes to the
    // fields when the items are open for entry.
    connect(m_elementos->Vista(), &QTableView::doubleClicked, this, [this] {
        if (m_datos->isEnabled())
            m_materia->setFocus();
    });
}

void FRMOrdenesProduccion::consultoArticulo(QLineEdit &campo)
{
    // The product is disabled while an order is modified, so the lookup cannot replace it.
    if (!campo.isEnabled())
        return;
    // The parameters are shared between windows: they are cleared before the lookup so that it
    // finds nothing left by another, and after it so that it leaves nothing behind.
    RutinasGenerales::LimpioParametros();
    const bool elegido =
        RutinasPemrin::ConsultoGeneral(campo, {}, QStringLiteral("FRMConsultaArticulos"));
    RutinasGenerales::LimpioParametros();
    campo.setFocus(Qt::OtherFocusReason);
    // The code chosen is taken as if typed.
    if (elegido && AlEnter(&campo) == EfectoEnter::Siguiente)
        RutinasGenerales::PasoSiguienteControl(this);
}

bool FRMOrdenesProduccion::eventFilter(QObject *objeto, QEvent *evento)
{
    // Key presses are what this filter handles; other events go on their usual way.
    if (evento->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objeto, evento);
    const auto &tecla = *static_cast<QKeyEvent *>(evento);
    // The lists: the order's keys, then (as the entry's grid) Ctrl for a descending sort, a
    // letter or digit for the first-letter search.
    if (objeto == m_ordenes->Vista() || objeto == m_items->Vista()) {
        QString modo = VentanaLista::OperacionDeTecla(tecla.key());
        // From the items' list the operation accepted is the deletion. A key that means another
        // operation is not lost: with the mode cleared it goes on to the search.
        if (objeto == m_items->Vista() && modo != QLatin1String("E"))
            modo.clear();
        // Answering true consumes the key, so that the view does not act on it as well.
        if (!modo.isEmpty()) {
            Procesar(modo);
            return true;
        }
        return RutinasGenerales::TeclaDeBusqueda(tecla, objeto == m_ordenes->Vista() ? *m_ordenes
                                                                                     : *m_items);
    }
    // The keys of the entry's grid count while the items are open; with an order merely shown the
    // grid keeps its normal behaviour.
    if (objeto != m_elementos->Vista() || !m_datos->isEnabled())
        return QWidget::eventFilter(objeto, evento);
    switch (tecla.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_materia->setFocus();
        return true;
    // With 3 rows in use the current row becomes index 3, the fourth one. With the grid full
    // EnUso() equals OP::kFilas, and the key is consumed without moving.
    case Qt::Key_Insert:
        // The first row after those in use, while there is one.
        if (m_entrada.EnUso() >= 0 && m_entrada.EnUso() < OP::kFilas) {
            m_elementos->Vista()->setCurrentIndex(
                m_elementos->Vista()->model()->index(m_entrada.EnUso(), 0));
            m_materia->setFocus();
        }
        return true;
    case Qt::Key_Delete:
        EliminarItem();
        return true;
    default:
        return RutinasGenerales::TeclaDeBusqueda(tecla, *m_elementos);
    }
}

FRMOrdenesProduccion::~FRMOrdenesProduccion() = default;

void FRMOrdenesProduccion::aviso(const QString &texto)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Exclamacion, windowTitle());
}

// Number of the order on the current row, read from the first column. It is empty when there is no
// current row or the row is outside the list, and the callers take an empty number as no order.
QString FRMOrdenesProduccion::numeroActual() const
{
    const int f = m_ordenes->FilaActual();
    return f < 0 || f >= m_ordenes->CantidadFilas() ? QString() : m_ordenes->Texto(f, 0).trimmed();
}

void FRMOrdenesProduccion::Continuar()
{
    // The numbers are normalised and written back before the filter is built, so the user sees the
    // range that is searched.
    for (QLineEdit *n : m_numeros)
        n->setText(OP::NumeroOrden(n->text()));
    OP::Filtro filtro{.desde = m_numeros[0]->text(),
                      .hasta = m_numeros[1]->text(),
                      .emitidaDesde = m_fechas[0]->Valor(),
                      .emitidaHasta = m_fechas[1]->Valor()};
    // A blank date leaves that end open. One typed but not valid stops here, before the state of
    // the grid is changed, so the list shown keeps its own query.
    for (int i = 0; i < 2; ++i)
        if (!sinFecha(*m_fechas[i]) && !m_fechas[i]->Valor().isValid()) {
            aviso(QStringLiteral("Fecha inválida"));
            m_fechas[i]->setFocus();
            return;
        }
    // Emptied before DondeOrdenes receives the list, so that no value of an earlier search stays
    // beside those of the new condition.
    m_estadoOrdenes.valoresWhere.clear();
    m_estadoOrdenes.select = OP::kSelectOrdenes;
    m_estadoOrdenes.where = OP::DondeOrdenes(filtro, m_estadoOrdenes.valoresWhere);
    m_estadoOrdenes.orden = OP::kOrdenOrdenes;
    RutinasGrilla::AbroGrilla(*this, m_estadoOrdenes);
    m_ordenes->Vista()->setFocus();
}

// Leaves the form as for a new order: blank texts, quantities at zero, today's dates, an empty
// record and no items. The deposit is not touched, so orders entered one after another keep the
// one last chosen.
void FRMOrdenesProduccion::limpioOrden()
{
    for (QLabel *l : {m_numero, m_descProducto, m_descMateria})
        l->clear();
    for (QLineEdit *t : {m_producto, m_referencia, m_observaciones, m_materia})
        t->clear();
    for (QLineEdit *t : {m_aProducir, m_producida, m_aUtilizar, m_utilizado, m_parcial})
        t->setText(cantidad(0));
    m_emision->setValor(QDate::currentDate());
    m_terminacion->setValor(QDate::currentDate());
    m_orden.Limpiar();
    m_entrada.Limpio();
    muestroEntrada();
}

// Shows the order already read into m_orden, then loads its items by number. Procesar has to have
// read the header first.
void FRMOrdenesProduccion::cargoOrden()
{
    m_numero->setText(m_orden.NUMERO().trimmed());
    m_producto->setText(m_orden.Articulo().trimmed());
    QString descripcion;
    // The answer is not looked at: the order is shown even if its product is not found.
    OP::BuscoProducto(m_orden.Articulo(), Gestion(), &descripcion);
    m_descProducto->setText(descripcion);
    m_deposito->setValor(m_orden.Deposito().trimmed());
    m_aProducir->setText(cantidad(m_orden.APRODUCIR()));
    m_producida->setText(cantidad(m_orden.UTILIZADO()));
    m_emision->setValor(m_orden.FECEMISION());
    m_terminacion->setValor(m_orden.FECTERMIN());
    m_referencia->setText(m_orden.REFERENCIA().trimmed());
    m_observaciones->setText(m_orden.OBSERVACIONES().trimmed());
    m_entrada.Cargo(m_orden.NUMERO(), Gestion());
    muestroEntrada();
}

// Copies the rows of m_entrada to the array behind the grid. It has to follow any change in the
// entry, or the grid goes on showing the former rows.
void FRMOrdenesProduccion::muestroEntrada()
{
    for (int f = 0; f < OP::kFilas; ++f) {
        const OP::FilaEntrada &e = m_entrada.Filas()[static_cast<std::size_t>(f)];
        m_lineas(f, kEnItem) = e.item;
        m_lineas(f, kEnMateria) = e.materiaPrima;
        m_lineas(f, kEnDescripcion) = e.descripcion;
        const double valores[] = {e.formula, e.aUtilizar, e.utilizado, e.parcial};
        // The values start at the formula's column: kEnUtilizado is 5 and kEnFormula 3, so the
        // index is 2, e.utilizado. An empty row shows blanks instead of zeros.
        for (int c = kEnFormula; c <= kEnParcial; ++c)
            m_lineas(f, c) = e.vacia() ? QString() : cantidad(valores[c - kEnFormula]);
    }
    m_elementos->Refresco();
}

// Row of the entry the user is on. Without a current row it answers 0, so the result can index the
// entry's rows.
int FRMOrdenesProduccion::filaEntrada() const
{
    const QModelIndex i = m_elementos->Vista()->currentIndex();
    return i.isValid() ? i.row() : 0;
}

void FRMOrdenesProduccion::cargoFila(int fila)
{
    // The selection model sends an invalid index, row -1, when no row is current; the fields then
    // stay as they are.
    if (fila < 0 || fila >= OP::kFilas)
        return;
    const OP::FilaEntrada &e = m_entrada.Filas()[static_cast<std::size_t>(fila)];
    m_materia->setText(e.materiaPrima);
    m_descMateria->setText(e.descripcion);
    // This field carries the row's formula, not its aUtilizar, and Aplicar reads it back as the
    // formula. The two have to change together.
    m_aUtilizar->setText(cantidad(e.formula));
    m_utilizado->setText(cantidad(e.utilizado));
    m_parcial->setText(cantidad(e.parcial));
}

// Completes the code typed and looks the product up. A failure warns and puts the focus back on
// the field; the description is rewritten either way, so that of the former product does not stay.
bool FRMOrdenesProduccion::leoProducto()
{
    QString descripcion;
    const bool hallado = OP::BuscoProducto(codigoTecleado(*m_producto), Gestion(), &descripcion);
    m_descProducto->setText(descripcion);
    if (!hallado) {
        aviso(QStringLiteral("Producto o Composición Inexistente"));
        m_producto->setFocus();
    }
    return hallado;
}

// Checks the raw material typed and leaves the outcome in Encontrado as well as in the answer.
bool FRMOrdenesProduccion::leoMateriaPrima()
{
    const QString materia = codigoTecleado(*m_materia);
    // Compared after the code is completed, so a short form of the product's own code is caught
    // too, and before the lookup, which would find it as an article.
    if (materia == m_producto->text().trimmed()) {
        aviso(QStringLiteral("La Materia Prima no puede ser igual al Producto"));
        m_materia->setFocus();
        // An assignment, not a comparison: it records the failure and returns it at once.
        return Encontrado = false;
    }
    QString descripcion;
    Encontrado = OP::BuscoProducto(materia, Gestion(), &descripcion);
    m_descMateria->setText(descripcion);
    if (!Encontrado) {
        aviso(QStringLiteral("Composición o Materia Prima Inexistente"));
        m_materia->setFocus();
    }
    return Encontrado;
}

// Takes the header's fields into m_orden. False means that a date was not valid.
bool FRMOrdenesProduccion::mandoCampos()
{
    const QDate emision = m_emision->Valor();
    const QDate terminacion = m_terminacion->Valor();
    // Both dates are checked before the record is touched, so a failure leaves m_orden as it was,
    // with the focus on the first wrong date.
    for (const auto &[fecha, campo] : {std::pair{emision, m_emision}, {terminacion, m_terminacion}})
        if (!fecha.isValid()) {
            aviso(QStringLiteral("Fecha inválida"));
            campo->setFocus();
            return false;
        }
    // Marks the record as the order's header rather than one of its items.
    m_orden.setITEM(ClsOrdprod::Cabecera);
    m_orden.setArticulo(m_producto->text().trimmed());
    m_orden.setDeposito(m_deposito->Valor());
    m_orden.setAPRODUCIR(numero(*m_aProducir));
    m_orden.setAutilizar(numero(*m_producida));
    m_orden.setUTILIZADO(numero(*m_producida));
    m_orden.setFECEMISION(emision);
    m_orden.setFECTERMIN(terminacion);
    m_orden.setREFERENCIA(m_referencia->text().trimmed());
    m_orden.setOBSERVACIONES(m_observaciones->text().trimmed());
    return true;
}

// Ends an entry and goes back to the list.
void FRMOrdenesProduccion::alListado()
{
    // An empty operation is what lets the next Cancelar close the window.
    m_operacion.clear();
    // Aplicar and EliminarItem disable this button while an order is modified, so it is restored
    // on the way out.
    m_cancelar->setEnabled(true);
    VentanaLista::VuelvoAGrilla(*m_tabs, *m_cabeza, *m_datos, *m_aceptar, m_estadoOrdenes);
    m_ordenes->Vista()->setFocus();
}

void FRMOrdenesProduccion::menuOrdenes()
{
    const QString n = numeroActual();
    const bool hay = !n.isEmpty();
    bool aprobada = false;
    if (hay) {
        // Read into a record of its own, so that opening the menu does not disturb the order held
        // in m_orden. A valid approval date means the order is approved already, and approving is
        // then not available.
        ClsOrdprod c;
        aprobada = c.Leer(n, ClsOrdprod::Cabecera) && c.FECAPROBADA().isValid();
    }
    const QString modo = MenuABM::MuestroOpciones(
        QCursor::pos(), {{QStringLiteral("Nuevo")},
                         {QStringLiteral("Eliminar"), true, hay},
                         {QStringLiteral("Modificar"), true, hay},
                         {QStringLiteral("Aprobar"), true, hay && !aprobada},
                         {QString(), true, true, true},
                         {QStringLiteral("Imagenes o Adjuntos"), true, hay}});
    if (!modo.isEmpty())
        Procesar(modo);
}

void FRMOrdenesProduccion::menuEntrada()
{
    if (!m_datos->isEnabled())
        return;
    const int fila = filaEntrada();
    // An empty row takes a new item and a row in use can be deleted or modified. Filling from the
    // composition also asks for a new order.
    const bool vacia = m_entrada.Filas()[static_cast<std::size_t>(fila)].vacia();
    const bool nueva = m_operacion == QLatin1String("N");
    const QString modo = MenuABM::MuestroOpciones(
        QCursor::pos(), {{QStringLiteral("Nuevo"), vacia},
                         {QStringLiteral("Eliminar"), !vacia},
                         {QStringLiteral("Modificar"), !vacia},
                         {QStringLiteral("Nuevo Según Composición"), vacia && nueva}});
    if (modo == QLatin1String("E"))
        EliminarItem();
    else if (modo == QLatin1String("C"))
        NuevoSegunComposicion();
    else if (!modo.isEmpty())
        m_materia->setFocus();
}

// Carries out an operation on the current order: "N" new, "M" modify, "E" delete, "C" approve, "V"
// show, "6" images and attachments. The order of the checks matters: first that there is an order,
// then the user's restrictions, then the reading, and last whether the order is closed.
void FRMOrdenesProduccion::Procesar(const QString &modo)
{
    const QString n = numeroActual();
    // Apart from a new order, the operations need one on the current row.
    if (modo != QLatin1String("N") && n.isEmpty())
        return;
    if (modo == QLatin1String("N")) {
        if (RutinasGenerales::VerificoInhabilitacion(1, m_bloqueos))
            return;
        m_operacion = modo;
        limpioOrden();
        VentanaLista::Entrada(*m_tabs, *m_cabeza, *m_datos, *m_aceptar, true);
        // The entry cannot be accepted yet: AceptarCabeza has to close the header first. It is set
        // after Entrada, which is handed the button too.
        m_aceptar->setEnabled(false);
        // Both may be disabled since an order was last modified.
        m_producto->setEnabled(true);
        m_deposito->setEnabled(true);
        m_producto->setFocus();
        return;
    }
    if (modo == QLatin1String("6")) {
        RutinasGenerales::AbroImagenesAdjuntos(QStringLiteral("OP") + n);
        return;
    }
    // Numbers of the restrictions: 2 delete, 3 modify, 4 approve; the new order used 1 above.
    // Showing gives 0 and is not checked.
    const int bloqueo = modo == QLatin1String("E")   ? 2
                        : modo == QLatin1String("M") ? 3
                        : modo == QLatin1String("C") ? 4
                                                     : 0;
    if (bloqueo > 0 && RutinasGenerales::VerificoInhabilitacion(bloqueo, m_bloqueos))
        return;
    // Noted now, before a question box can take the focus from the items' grid.
    const bool esItem = modo == QLatin1String("E") && m_items->Vista()->hasFocus();
    // The last argument is false for showing and true for the operations that change the order. If
    // the order cannot be read, nothing else is done.
    if (!m_orden.Leer(n, ClsOrdprod::Cabecera, modo != QLatin1String("V")))
        return m_ordenes->Vista()->setFocus();
    // Comes before the check for a closed order, so a closed one can still be looked at.
    if (modo == QLatin1String("V")) {
        m_cabeza->setEnabled(false);
        m_datos->setEnabled(false);
        cargoOrden();
        return;
    }
    // A valid closing date bars modifying, deleting and approving alike.
    if (m_orden.FECCIERRE().isValid()) {
        Dialogos::MsgBox(kCerrada, Dialogos::Icono::Informacion, windowTitle());
        return m_ordenes->Vista()->setFocus();
    }
    // No is the default answer, so deleting or approving takes a deliberate choice.
    const auto pregunto = [this](const QString &texto) {
        return Dialogos::MsgBox(texto, Dialogos::Icono::Pregunta, windowTitle(),
                                Dialogos::Botones::SiNo,
                                Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
    };
    if (modo == QLatin1String("M")) {
        m_operacion = modo;
        m_escrito = false;
        VentanaLista::Entrada(*m_tabs, *m_cabeza, *m_datos, *m_aceptar, true);
        m_aceptar->setEnabled(false);
        cargoOrden();
        // The product and the deposit of an existing order are fixed; what can change is the rest
        // of the header and the items.
        m_producto->setEnabled(false);
        m_deposito->setEnabled(false);
        m_aProducir->setFocus();
        return;
    }
    if (modo == QLatin1String("E") && esItem) {
        const int f = m_items->FilaActual();
        // Without a current row the item is empty and nothing is asked or deleted. This matters
        // because an empty item is how the deletion below means the whole order.
        const QString item = f < 0 ? QString() : m_items->Texto(f, 0).trimmed();
        if (!item.isEmpty() && pregunto(QStringLiteral("Está seguro que desea eliminar el Item ") +
                                        item + QStringLiteral("\nde la Orden de Produccion ") + n))
            OP::Elimino(n, item, Gestion());
        // Refreshed whatever the answer was, and the focus goes back to the items so that another
        // can be deleted.
        RutinasGrilla::RefrescoGrilla(m_estadoItems);
        return m_items->Vista()->setFocus();
    }
    // The empty item asks for the whole order to be deleted. If the answer is no, the next
    // condition fails by the mode and nothing is done.
    if (modo == QLatin1String("E") &&
        pregunto(QStringLiteral("Está seguro que desea eliminar la Orden de Producción ") + n))
        OP::Elimino(n, {}, Gestion());
    else if (modo == QLatin1String("C") &&
             pregunto(QStringLiteral("Está seguro que Aprobar la orden de producción ") + n))
        OP::Apruebo(n, Gestion());
    RutinasGrilla::RefrescoGrilla(m_estadoOrdenes);
    m_ordenes->Vista()->setFocus();
}

// Closes the header and opens the items. A new order takes its number and is written here, so that
// its items have an order to belong to; in one being modified the fields just pass to m_orden, and
// Aceptar writes them at the end.
void FRMOrdenesProduccion::AceptarCabeza()
{
    if (m_operacion == QLatin1String("N")) {
        if (!leoProducto())
            return;
        if (m_deposito->Valor().isEmpty())
            return m_deposito->setFocus();
        // The dates are checked before a number is taken.
        if (!mandoCampos())
            return;
        const NumeroNumera tomado = PidoNumeracion({.codigo = QStringLiteral("PR"),
                                                    .sucursal = DatosGenerales.Sucursal.left(4),
                                                    .casilla = 1});
        const QString n = OP::NumeroOrden(tomado.numero);
        // Without a number nothing is written and the header stays open as it was typed.
        if (n.isEmpty())
            return;
        // Clearing wipes what the first mandoCampos put in the record, hence the second call after
        // the number is set.
        m_orden.Limpiar();
        m_orden.setNUMERO(n);
        mandoCampos();
        if (!OP::AltaCabeza(m_orden, Gestion()))
            return;
        // Shown once the header is written: Cancelar takes a number in this label as the sign that
        // there is an order to discard.
        m_numero->setText(n);
    } else if (!mandoCampos()) {
        return;
    }
    VentanaLista::Paneles(*m_cabeza, *m_datos, *m_aceptar, false);
    m_elementos->Vista()->setFocus();
}

// Puts the fields into the current row of the entry. The material is checked again here because
// the button can be reached without Enter on its field.
void FRMOrdenesProduccion::Aplicar()
{
    if (!leoMateriaPrima())
        return;
    const int fila = filaEntrada();
    // The row's npi has no field of its own in the form, so it is carried over from the row being
    // replaced.
    OP::FilaEntrada datos{.materiaPrima = m_materia->text().trimmed(),
                          .descripcion = m_descMateria->text(),
                          .formula = numero(*m_aUtilizar),
                          .utilizado = numero(*m_utilizado),
                          .parcial = numero(*m_parcial),
                          .npi = m_entrada.Filas()[static_cast<std::size_t>(fila)].npi};
    // Under this NMOD the NPI is asked for each row applied, starting from the one it has. Leaving
    // the box without an answer keeps it, and the text is cut to 15 characters.
    if (Gestion().NMOD == QLatin1String("ZAPU")) {
        datos.npi = Dialogos::InputBox(QStringLiteral("Ingrese el Numero de NPI (Maximo 15 "
                                                      "Caracteres)"),
                                       QStringLiteral("NPI"), datos.npi)
                        .value_or(datos.npi)
                        .left(15);
        // Kept for the rows that NuevoSegunComposicion adds later.
        m_ultimoNpi = datos.npi;
    }
    // If the row is not taken, the fields stay as typed and the grid does not move.
    if (!m_entrada.Aplico(m_orden, fila, datos, Gestion()))
        return;
    muestroEntrada();
    // Cancelar undoes nothing in an order being modified, so after a change to its items the way
    // out is Aceptar. A new order can still be cancelled, since it is discarded whole.
    if (m_operacion == QLatin1String("M")) {
        m_escrito = true;
        m_cancelar->setEnabled(false);
    }
    // Moves to the next row, which loads it into the fields. The last one, index OP::kFilas - 1,
    // has no next and stays current.
    if (fila < OP::kFilas - 1)
        m_elementos->Vista()->setCurrentIndex(m_elementos->Vista()->model()->index(fila + 1, 0));
    m_materia->setFocus();
}

// Opens the explosion of the order's product and adds the rows marked in it as items. The data
// goes through the shared parameters: the product, its description and the quantity to produce.
void FRMOrdenesProduccion::NuevoSegunComposicion()
{
    RutinasGenerales::LimpioParametros();
    RutinasGenerales::ParametrosTexto[1] = m_producto->text().trimmed();
    RutinasGenerales::ParametrosTexto[2] = m_descProducto->text();
    RutinasGenerales::ParametrosNumero[1] = numero(*m_aProducir);
    // Emptied first, so that an answer left by an earlier lookup is not taken for this one's.
    RespuestaConsulta.clear();
    // Built here rather than through the window list: after "&Aceptar" it is only hidden, and
    // its marked rows are read before it goes.
    FRMExplosion explosion(this);
    explosion.exec();
    RutinasGenerales::LimpioParametros();
    // The answer is taken and cleared in one step, leaving nothing for the next lookup. Closing
    // the window in another way adds no rows.
    if (std::exchange(RespuestaConsulta, QString()) == QLatin1String("Aceptar"))
        m_entrada.AgregoDeExplosion(m_orden, explosion.TomoMarcadas(), m_ultimoNpi, Gestion());
    muestroEntrada();
    m_elementos->Vista()->setFocus();
}

void FRMOrdenesProduccion::EliminarItem()
{
    const int fila = filaEntrada();
    // A reference into the entry, not a copy: it is used for the question and should not be read
    // after Quito, which changes the rows.
    const OP::FilaEntrada &e = m_entrada.Filas()[static_cast<std::size_t>(fila)];
    if (e.vacia() ||
        Dialogos::MsgBox(QStringLiteral("Desea eliminar el Item ") + e.item,
                         Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    // As in Aplicar, a removal that succeeds in an order being modified takes Cancelar away.
    if (m_entrada.Quito(m_orden, fila, Gestion()) && m_operacion == QLatin1String("M")) {
        m_escrito = true;
        m_cancelar->setEnabled(false);
    }
    // Done even when the removal fails, so the grid shows the rows as the entry holds them.
    muestroEntrada();
    m_elementos->Vista()->setFocus();
}

// Finishes the entry. A modified order has its header written and goes back to the list; if that
// fails the entry stays open. A new one had its header written by AceptarCabeza, so the form is
// just cleared for the next, with the operation still "N".
void FRMOrdenesProduccion::Aceptar()
{
    if (m_operacion == QLatin1String("M")) {
        if (!mandoCampos() || !OP::ModificoCabeza(m_orden, Gestion()))
            return;
        return alListado();
    }
    m_cancelar->setEnabled(true);
    // Also clears the number's label, so a Cancelar pressed now does not discard the order just
    // finished.
    limpioOrden();
    VentanaLista::Paneles(*m_cabeza, *m_datos, *m_aceptar, true);
    m_aceptar->setEnabled(false);
    m_producto->setFocus();
}

// With the list available and no operation open it closes the window; otherwise it leaves the
// entry.
void FRMOrdenesProduccion::Cancelar()
{
    if (m_tabs->isTabEnabled(0) && m_operacion.isEmpty()) {
        close();
        return;
    }
    // A number in the label means that the header was already written, so the order has to be
    // dropped. Before that there is nothing to undo.
    if (m_operacion == QLatin1String("N") && !m_numero->text().isEmpty())
        OP::Descarto(m_numero->text(), Gestion());
    alListado();
}

// Decides whether Enter moves on: a code that fails its check keeps the user on the field.
// consultoArticulo calls it too, so a code picked from the lookup passes the same checks as one
// typed.
EfectoEnter FRMOrdenesProduccion::AlEnter(QWidget *control)
{
    if (control == m_producto)
        return leoProducto() ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    if (control == m_materia)
        return leoMateriaPrima() ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    return EfectoEnter::Siguiente;
}
