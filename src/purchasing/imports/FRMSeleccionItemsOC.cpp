/*
 * Builds the two queries behind the choice of pending purchase orders and the modal dialog that
 * shows them. The columns set up in each grid supply the field list of its query, so grid and
 * SELECT change together. Opening the dialog lists the orders; moving to another order rebuilds
 * the items query from that row's supplier and number and reopens the lower grid. Accepting stores
 * a supplier, a number and item numbers in `m_eleccion`, while rejecting empties it. `Elijo`
 * returns that member once the modal loop ends, so it must be settled before the dialog closes.
 */
#include "FRMSeleccionItemsOC.h"

#include "Botonera.h"
#include "BrowseGrid.h"
#include "Conexiones.h"
#include "ModeloGrilla.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesBusqueda.h"
#include "RutinasGeneralesFormularios.h"
#include "clsConexion.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace OrdenesImportacion {

namespace {

// An item still pending: packages to receive, neither fulfilled nor cancelled. A purchase-order
// item nobody received yet may hold no received packages at all.
const QString kItemPendiente =
    QStringLiteral("OCITEMS.BULTPED > COALESCE(OCITEMS.BULTREC, 0) AND (OCITEMS.CUMPLIDO = 'N' "
                   "OR OCITEMS.CUMPLIDO = '' OR OCITEMS.CUMPLIDO IS NULL)");

// Prefixes each column with its table, since the joined tables share field names. The one column
// named in `excepcion` takes the other table: ITEM and DESCRIP with OCITEMS, DESCRIP and ARTICULO
// give "OCITEMS.ITEM,ARTICULO.DESCRIP". Without an exception every column takes `tabla`.
QString calificadas(const QStringList &columnas, const QString &tabla,
                    const QString &excepcion = {}, const QString &tablaExcepcion = {})
{
    QStringList l;
    for (const QString &c : columnas)
        l << (c == excepcion ? tablaExcepcion : tabla) + u'.' + c;
    return l.join(u',');
}

} // namespace

// The join yields one row per pending item, so an order with three of them would come three times;
// DISTINCT folds them into one, as only OCCABEZA columns are selected.
MovimientosStock::ConsultaLista ConsultaComprasPendientes(const QStringList &columnas,
                                                          const QString &proveedor,
                                                          const QString &numero)
{
    MovimientosStock::ConsultaLista c;
    c.seleccion = QStringLiteral("SELECT DISTINCT ") +
                  calificadas(columnas, QStringLiteral("OCCABEZA")) +
                  QStringLiteral(" FROM OCCABEZA, OCITEMS ");
    QStringList donde;
    // Conditions and values are appended in pairs, because the placeholders are positional:
    // supplier first, then number. The number is nested here since it is applied only within a
    // supplier.
    if (!proveedor.trimmed().isEmpty()) {
        donde << QStringLiteral("OCCABEZA.PROVEEDOR = ?");
        c.valores << RutinasBaseDatos::ValorTexto(proveedor.trimmed());
        if (!numero.trimmed().isEmpty()) {
            donde << QStringLiteral("OCCABEZA.NUMERO = ?");
            c.valores << RutinasBaseDatos::ValorTexto(numero.trimmed());
        }
    }
    // These conditions carry no placeholder, so they can follow the optional ones without
    // disturbing the order of the values. Supplier and number together link an item to its order;
    // a number alone would mix the orders of different suppliers.
    donde << QStringLiteral("(OCCABEZA.USRANULACION IS NULL OR OCCABEZA.USRANULACION = '')")
          << QStringLiteral("OCCABEZA.PROVEEDOR = OCITEMS.PROVEEDOR")
          << QStringLiteral("OCCABEZA.NUMERO = OCITEMS.NUMERO") << kItemPendiente;
    c.condicion = QStringLiteral("WHERE ") + donde.join(QStringLiteral(" AND "));
    c.orden = QStringLiteral("ORDER BY OCCABEZA.PROVEEDOR, OCCABEZA.NUMERO");
    return c;
}

MovimientosStock::ConsultaLista ConsultaItemsPendientes(const QStringList &columnas,
                                                        const QString &proveedor,
                                                        const QString &numero)
{
    MovimientosStock::ConsultaLista c;
    c.seleccion = QStringLiteral("SELECT ") +
                  calificadas(columnas, QStringLiteral("OCITEMS"), QStringLiteral("DESCRIP"),
                              QStringLiteral("ARTICULO")) +
                  QStringLiteral(" FROM OCITEMS, ARTICULO ");
    c.orden = QStringLiteral("ORDER BY OCITEMS.ITEM");
    // A condition that is never true keeps the query valid, so the grid still opens with its
    // columns and no rows. It has no placeholders, hence `valores` stays empty.
    if (proveedor.trimmed().isEmpty()) {
        c.condicion = QStringLiteral("WHERE 1 = 0");
        return c;
    }
    // The inner join with ARTICULO supplies the description, and it also leaves out an item whose
    // article has no row there.
    c.condicion = QStringLiteral("WHERE OCITEMS.PROVEEDOR = ? AND OCITEMS.NUMERO = ? AND "
                                 "OCITEMS.ARTICULO = ARTICULO.NUMERO AND ") +
                  kItemPendiente +
                  QStringLiteral(" AND (OCITEMS.USRANULACION IS NULL OR OCITEMS.USRANULACION = "
                                 "'')");
    c.valores = {RutinasBaseDatos::ValorTexto(proveedor), RutinasBaseDatos::ValorTexto(numero)};
    return c;
}

} // namespace OrdenesImportacion

namespace {

// Reads the fields in column order, so it has to run after the columns are added; a column missing
// from the grid is never selected.
QStringList camposDe(const BrowseGrid &grilla)
{
    QStringList campos;
    for (int c = 0; c < grilla.CantidadColumnas(); ++c)
        campos << grilla.Columna(c).DataField;
    return campos;
}

} // namespace

// The order of the steps matters: columns first, then the queries that read them, then the grid
// states, and only then connecting and opening. The grids are children of the dialog, which
// deletes them.
FRMSeleccionItemsOC::FRMSeleccionItemsOC(const QString &proveedor, const QString &numero,
                                         QWidget *padre)
    : QDialog(padre), m_cabezas(new BrowseGrid(this)), m_items(new BrowseGrid(this))
{
    setObjectName(QStringLiteral("FRMSeleccionItemsOC"));
    setWindowTitle(QStringLiteral("Selección"));
    m_cabezas->setObjectName(QStringLiteral("Tabla"));
    m_items->setObjectName(QStringLiteral("Tabla1"));
    auto *todos = new QPushButton(QStringLiteral("&Seleccionar Todos"), this);
    todos->setObjectName(QStringLiteral("CMDTodos"));
    auto *aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    auto *cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_cabezas, 1);
    todo->addWidget(m_items, 1);
    auto *pie = Botonera(aceptar, cancelar, {todos});
    pie->insertWidget(1, todos);
    todo->addLayout(pie);

    const QString comprobante = QStringLiteral("&&&&-&&&&&&&&");
    const QString porcentaje = QStringLiteral("##0.00");
    const struct
    {
        const char *campo, *caption;
        QString formato;
    } cabezas[] = {
        {"PROVEEDOR", "Proveedor", {}},
        {"RAZONSOC", "Razón Social", {}},
        {"NUMERO", "Número", comprobante},
        {"CODIGO", "Código", {}},
        {"FECEMISION", "Fecha Emisión", {}},
        {"FECRECEP", "Fecha Recepción", {}},
        {"CONDCOMPRA", "Cond.Compra", {}},
        {"ACTUALIZA", "% Actualización", porcentaje},
        {"BONIFICA1", "Bonificación 1", porcentaje},
        {"BONIFICA2", "Bonificación 2", porcentaje},
        {"TRANSPORTE", "Transporte", {}},
        {"REFERENCIA", "Referencia", {}},
        {"CONGELA", "Congela Precios", {}},
        {"ENTREGA", "Entrega", {}},
        {"MONEDAINGR", "M.Ingreso", {}},
        {"MONEDAEMIS", "M.Emisión", {}},
        {"REMITO", "Remito", comprobante},
        {"FACTURA", "Factura", comprobante},
    };
    // Captions hold accented letters and are decoded as UTF-8; the field names are plain ASCII.
    for (const auto &c : cabezas)
        m_cabezas->AgregoColumna({.DataField = QString::fromLatin1(c.campo),
                                  .Caption = QString::fromUtf8(c.caption),
                                  .NumberFormat = c.formato});
    // Quantities are taken per size, so the packages are not shown; sizes only where the
    // company keeps them.
    const auto item = [this](const QString &campo, const QString &caption) {
        m_items->AgregoColumna({.DataField = campo, .Caption = caption});
    };
    for (const auto &[campo, caption] :
         {std::pair{"ITEM", "Item"}, std::pair{"ARTICULO", "Artículo"},
          std::pair{"DESCRIP", "Descripción"}, std::pair{"PRESENTA", "Prs."},
          std::pair{"DESCUENTO", "Descuento"}, std::pair{"PRECIO", "Precio"},
          std::pair{"CANTPED", "Pedido"}})
        item(QString::fromLatin1(campo), QString::fromUtf8(caption));
    const bool conTalles = Gestion().Talle;
    // Adds fifteen columns whose field suffix counts from 00 and whose caption counts from 01:
    // CANTPEDT00 is shown as "Pedido T 01" and CANTPEDT14 as "Pedido T 15". Without sizes nothing
    // is added, so the query does not ask for those fields either.
    const auto talles = [&](const char *campo, const char *caption) {
        if (!conTalles)
            return;
        for (int t = 0; t < 15; ++t)
            item(QString::fromLatin1(campo) + QString::number(t).rightJustified(2, u'0'),
                 QString::fromLatin1(caption) + QString::number(t + 1).rightJustified(2, u'0'));
    };
    talles("CANTPEDT", "Pedido T ");
    item(QStringLiteral("CANTREC"), QStringLiteral("Recibido"));
    talles("CANTRECT", "Recibido T ");
    item(QStringLiteral("DEPENTRADA"), QStringLiteral("Depósito"));
    item(QStringLiteral("FECRECEP"), QStringLiteral("Recepción"));
    // In this mode a click toggles a row and leaves the others selected, so several items can be
    // picked without holding a key.
    m_items->Vista()->setSelectionMode(QAbstractItemView::MultiSelection);
    m_items->Vista()->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_cabezas->Vista()->setSelectionBehavior(QAbstractItemView::SelectRows);

    resize(900, 560);
    RutinasGenerales::InicializoFormulario(this);
    const MovimientosStock::ConsultaLista c =
        OrdenesImportacion::ConsultaComprasPendientes(camposDe(*m_cabezas), proveedor, numero);
    m_estadoCabezas = {.grilla = m_cabezas,
                       .conexion = &Gestion(),
                       .select = c.seleccion,
                       .where = c.condicion,
                       .orden = c.orden,
                       .valoresWhere = c.valores,
                       .nombre = QStringLiteral("Seleccion Cabeza OC")};
    // The query parts are left out here because they depend on the current order; `muestroItems`
    // fills them before each opening.
    m_estadoItems = {
        .grilla = m_items, .conexion = &Gestion(), .nombre = QStringLiteral("Seleccion Items OC")};
    connect(m_cabezas, &BrowseGrid::FilaActualCambiada, this, &FRMSeleccionItemsOC::muestroItems);
    RutinasGrilla::ConectoGrilla(*this, m_estadoCabezas);
    RutinasGrilla::ConectoGrilla(*this, m_estadoItems);
    RutinasGrilla::AbroGrilla(*this, m_estadoCabezas);
    // Called directly so that the items grid is opened even when there are no orders and no row
    // change is signalled.
    muestroItems(m_cabezas->FilaActual());
    connect(m_items->Vista(), &QTableView::doubleClicked, this, [this] { Acepto(); });
    connect(m_cabezas->Vista(), &QTableView::doubleClicked, this, [this] { SeleccionoTodos(); });
    connect(aceptar, &QPushButton::clicked, this, [this] { Acepto(); });
    connect(todos, &QPushButton::clicked, this, [this] { SeleccionoTodos(); });
    connect(cancelar, &QPushButton::clicked, this, [this] { reject(); });
    m_cabezas->Vista()->installEventFilter(this);
}

FRMSeleccionItemsOC::~FRMSeleccionItemsOC() = default;

// The result code of `exec` is not needed: an empty optional already means cancelled.
std::optional<OrdenesImportacion::EleccionCompra>
FRMSeleccionItemsOC::Elijo(const QString &proveedor, const QString &numero, QWidget *padre)
{
    FRMSeleccionItemsOC dialogo(proveedor, numero, padre);
    dialogo.exec();
    return dialogo.Eleccion();
}

// Without a valid current row the arguments are left untouched, so callers pass empty strings and
// may ignore the result. A row with a blank supplier also gives false, though both arguments have
// then been written.
bool FRMSeleccionItemsOC::cabezaActual(QString &proveedor, QString &numero) const
{
    const ModeloGrilla *m = m_cabezas->Modelo();
    const int fila = m_cabezas->FilaActual();
    if (m == nullptr || fila < 0 || fila >= m->Cantidad())
        return false;
    proveedor = m->Valor(fila, QStringLiteral("PROVEEDOR")).toString().trimmed();
    numero = m->Valor(fila, QStringLiteral("NUMERO")).toString().trimmed();
    return !proveedor.isEmpty();
}

// The row received is ignored and the current one is read from the grid, so the signal and the
// constructor's call follow the same path. Without an order the supplier stays empty and the list
// comes out empty.
void FRMSeleccionItemsOC::muestroItems(int)
{
    QString proveedor, numero;
    cabezaActual(proveedor, numero);
    const MovimientosStock::ConsultaLista c =
        OrdenesImportacion::ConsultaItemsPendientes(camposDe(*m_items), proveedor, numero);
    // All four parts are replaced together: values left from an earlier order would not match the
    // placeholders of the new condition.
    m_estadoItems.select = c.seleccion;
    m_estadoItems.where = c.condicion;
    m_estadoItems.orden = c.orden;
    m_estadoItems.valoresWhere = c.valores;
    // Opened for the grid itself, so that its load time never goes into the dialog's caption.
    RutinasGrilla::AbroGrilla(*m_items, m_estadoItems);
}

// The choice is stored even with no item selected, which keeps it distinct from a cancelled
// dialog. Selecting the fifth row and then the second lists the fifth row's item first.
void FRMSeleccionItemsOC::Acepto()
{
    OrdenesImportacion::EleccionCompra e;
    cabezaActual(e.proveedor, e.numero);
    if (const ModeloGrilla *m = m_items->Modelo())
        for (int fila : m_items->FilasEnOrdenDeSeleccion())
            e.items << m->Valor(fila, QStringLiteral("ITEM")).toString().trimmed();
    m_eleccion = std::move(e);
    accept();
}

void FRMSeleccionItemsOC::SeleccionoTodos()
{
    const ModeloGrilla *m = m_items->Modelo();
    // Leaves the dialog open and the choice unset, unlike `Acepto`, which closes it even with an
    // empty list.
    if (m == nullptr || m->Cantidad() == 0)
        return;
    OrdenesImportacion::EleccionCompra e;
    cabezaActual(e.proveedor, e.numero);
    // Goes through the rows of the model, so what is selected in the view has no effect.
    for (int fila = 0; fila < m->Cantidad(); ++fila)
        e.items << m->Valor(fila, QStringLiteral("ITEM")).toString().trimmed();
    m_eleccion = std::move(e);
    accept();
}

// Control in the orders' grid makes the next sort by heading descending.
bool FRMSeleccionItemsOC::eventFilter(QObject *objeto, QEvent *evento)
{
    // The routine's result becomes the filter's answer, and true keeps the key from reaching the
    // view. Other events take the base class path.
    if (objeto == m_cabezas->Vista() && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Control)
        return RutinasGenerales::TeclaDeBusqueda(*static_cast<QKeyEvent *>(evento), *m_cabezas);
    return QDialog::eventFilter(objeto, evento);
}

// The Cancel button, Escape and the window's close button all end here, so the choice is dropped
// whichever way the dialog is cancelled.
void FRMSeleccionItemsOC::reject()
{
    m_eleccion.reset();
    QDialog::reject();
}
