/*
 * Assigns suppliers to requisition items, either one item by hand or several automatically. Listo
 * loads the items into Tabla1, and sigoItem makes the labels, the proposed suppliers and both
 * grids of assigned lines follow the current row. Menu choices, double clicks and keys are all
 * reduced to one-letter codes that Procesar carries out. Panel0 holds the items and Panel1 the
 * manual work on one of them; they are shown in turn, and VuelvoALosItems leads back with the
 * items read again. The current row of Tabla1 is the shared state that decides which item an
 * action applies to.
 */
#include "FRMAsignacionProveedores.h"

#include "AprobacionRequerimientos.h"
#include "Botonera.h"
#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "FormatoFecha.h"
#include "MenuABM.h"
#include "ModeloGrilla.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGrillaArreglo.h"
#include "Sistema.h"
#include "Ventanas.h"

#include <QCursor>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

namespace {

// Two decimals give "#########0.00"; zero gives "#########0", without a point.
QString formatoAsignacion(int decimales)
{
    return QStringLiteral("#########0") +
           (decimales > 0 ? QStringLiteral(".") + QString(decimales, u'0') : QString());
}

// The format defaults to empty, so that text columns can be listed with just a field and a
// caption.
struct ColumnaAsignacion
{
    const char *campo;
    const char *titulo;
    QString formato{};
};

// Columns are added in list order, and that order becomes the column number by which sigoItem
// reads two of them. Captions are decoded as UTF-8 because they contain accented letters.
void columnasAsignacion(BrowseGrid &grilla, std::initializer_list<ColumnaAsignacion> columnas)
{
    for (const ColumnaAsignacion &c : columnas)
        grilla.AgregoColumna({.DataField = QString::fromLatin1(c.campo),
                              .Caption = QString::fromUtf8(c.titulo),
                              .NumberFormat = c.formato});
}

// The supplier lines of an item, for the assigned grid and the items' child grid alike.
const QString kSelectLineas = QStringLiteral(
    "SELECT REQPROV.PROVEEDOR,REQPROV.FECASIG,REQPROV.ESTADO,REQPROV.BULTOS,REQPROV.CANTIDAD,"
    "REQPROV.PRESENT,REQPROV.NROPCO,REQPROV.FECHAPCO,PROVEEDO.RAZONSOC FROM REQPROV, PROVEEDO ");
// The three question marks are filled by abroLineas in the order department, number, item. The
// join drops a line whose supplier has no row in PROVEEDO.
const QString kWhereLineas =
    QStringLiteral(" WHERE REQPROV.DEPARTAMENTO=? AND REQPROV.NUMERO=? AND REQPROV.ITEM=? AND "
                   "PROVEEDO.NUMERO=REQPROV.PROVEEDOR");

} // namespace

// The controls are created without a parent and get one when the layouts below take them in. The
// states are completed before sigoItem runs as the last step, since it opens three of the four
// grids.
FRMAsignacionProveedores::FRMAsignacionProveedores(QWidget *padre)
    : QWidget(padre), Panel0(new QWidget), Panel1(new QWidget), TXTDesde(new EditFecha),
      TXTHasta(new EditFecha), COMCondicion(new ComboMultiColumna), Tabla1(new BrowseGrid),
      Tabla2(new BrowseGrid), Tabla3(new BrowseGrid),
      Tabla4(new BrowseGrid), Label{new QLabel, new QLabel, new QLabel, new QLabel, new QLabel},
      CMDContinuar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar"))),
      CMDAceptar2(new QPushButton(QStringLiteral("&Aceptar")))
{
    setObjectName(QStringLiteral("FRMAsignacionProveedores"));
    setWindowTitle(AsignacionProveedores::kTitulo);
    // Panel0 is registered under the name "Panel", without a digit, so a search by object name has
    // to use that text.
    const std::pair<QObject *, const char *> nombres[] = {{Panel0, "Panel"},
                                                          {Panel1, "Panel1"},
                                                          {TXTDesde, "TXTDesde"},
                                                          {TXTHasta, "TXTHasta"},
                                                          {COMCondicion, "COMCondicion"},
                                                          {Tabla1, "Tabla1"},
                                                          {Tabla2, "Tabla2"},
                                                          {Tabla3, "Tabla3"},
                                                          {Tabla4, "Tabla4"},
                                                          {CMDContinuar, "CMDContinuar"},
                                                          {CMDCancelar, "CMDCancelar"},
                                                          {CMDAceptar2, "CMDAceptar2"}};
    for (const auto &[objeto, nombre] : nombres)
        objeto->setObjectName(QString::fromLatin1(nombre));
    // The array counts from 0 and the object names from 1: Label[0] is found as "Label1".
    for (std::size_t i = 0; i < Label.size(); ++i)
        Label[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));

    // The items, their filters and the lines of the current one.
    for (EditFecha *f : {TXTDesde, TXTHasta})
        f->setMaximumWidth(110);
    auto *filtros = new QHBoxLayout;
    auto *fechas = new QFormLayout;
    fechas->addRow(QStringLiteral("&Desde"), TXTDesde);
    fechas->addRow(QStringLiteral("&Hasta"), TXTHasta);
    filtros->addLayout(fechas);
    auto *condicion = new QFormLayout;
    condicion->addRow(QString::fromUtf8("C&ondición"), COMCondicion);
    filtros->addLayout(condicion);
    filtros->addStretch();
    auto *principal = new QVBoxLayout(Panel0);
    principal->addLayout(filtros);
    principal->addWidget(Tabla1, 3);
    principal->addWidget(Tabla4, 1);
    principal->addLayout(Botonera(CMDContinuar, CMDCancelar));

    // The manual panel: the item, the suppliers proposed and those assigned.
    auto *datos = new QGridLayout;
    const char *titulos[] = {"Artículo", "Bultos", "Cantidad", "Fecha de Vencimiento", "Proveedor"};
    // The row number ties each title to its label, so the order of the titles must match the way
    // sigoItem fills them: article, packages, quantity, due date and supplier.
    for (int i = 0; i < 5; ++i) {
        datos->addWidget(new QLabel(QString::fromUtf8(titulos[i])), i, 0);
        datos->addWidget(Label[std::size_t(i)], i, 1);
    }
    datos->setColumnStretch(1, 1);
    auto *relacion = new QLabel(QStringLiteral("Proveedores Según Relación o Historicos:"));
    auto *asignados = new QLabel(QStringLiteral("Proveedores Asignados:"));
    relacion->setObjectName(QStringLiteral("LBLProveedor_0"));
    asignados->setObjectName(QStringLiteral("LBLProveedor_1"));
    for (QLabel *l : {relacion, asignados}) {
        QFont negrita = l->font();
        negrita.setBold(true);
        l->setFont(negrita);
    }
    auto *manual = new QVBoxLayout(Panel1);
    manual->addLayout(datos);
    manual->addWidget(relacion);
    manual->addWidget(Tabla2, 1);
    manual->addWidget(asignados);
    manual->addWidget(Tabla3, 1);
    auto *pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(CMDAceptar2);
    manual->addLayout(pie);
    // Both panels sit in the same window layout; hiding this one gives the whole space to the
    // items at the start.
    Panel1->hide();
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(Panel0, 1);
    todo->addWidget(Panel1, 1);

    const QString bultos = formatoAsignacion(DatosGenerales.DecimalBultos);
    const QString cantidad = formatoAsignacion(DatosGenerales.DecimalCantidades);
    const QString precio = formatoAsignacion(DatosGenerales.DecimalPrecios);
    // BULTOS and CANTIDAD must remain columns 6 and 7, counted from 0, because sigoItem fetches
    // their displayed text by number. A column inserted before them would put other data in the
    // labels.
    columnasAsignacion(*Tabla1, {{"DEPARTAMENTO", "Departamento"},
                                 {"NUMERO", "Número"},
                                 {"FECEMISION", "Fecha Emisión"},
                                 {"ITEM", "Item"},
                                 {"ARTICULO", "Artículo"},
                                 {"DESCRIP", "Descripción"},
                                 {"BULTOS", "Bultos", bultos},
                                 {"CANTIDAD", "Cantidad", cantidad},
                                 {"FECVENC", "Vencimiento"},
                                 {"PROVEEDOR", "Proveedor"},
                                 {"RAZONSOC", "Razón Social"},
                                 {"SECTOR", "Sector"},
                                 {"COMPRADOR", "Comprador"},
                                 {"OBSER", "Observaciones"},
                                 {"DESADIC", "Descripción Adicional"},
                                 {"SOLICITANTE", "Solicitante"}});
    columnasAsignacion(*Tabla2, {{"NUMERO", "Número"},
                                 {"RAZONSOC", "Razón Social"},
                                 {"DIRECCION", "Dirección"},
                                 {"LOCALIDAD", "Localidad"},
                                 {"CODPOSTAL", "Código Postal"},
                                 {"PROVINCIA", "Provincia"},
                                 {"TELEFONOS", "Telefonos"},
                                 {"FECULTCPRA", "Ultima Compra"},
                                 {"CANULTCPRA", "Cantidad", cantidad},
                                 {"PRECIO", "Precio", precio}});
    // The two grids share columns because they run the same query for the same item, one in each
    // panel.
    for (BrowseGrid *g : {Tabla3, Tabla4})
        columnasAsignacion(*g, {{"PROVEEDOR", "Número"},
                                {"RAZONSOC", "Razón Social"},
                                {"FECASIG", "Fecha Asignación"},
                                {"PRESENT", "Prs."},
                                {"BULTOS", "Bultos", bultos},
                                {"CANTIDAD", "Cantidad", cantidad},
                                {"ESTADO", "Estado"},
                                {"NROPCO", "Pedido Cotización"},
                                {"FECHAPCO", "Fecha Cotización"}});
    RutinasGrilla::AyudaEnColumnas(*Tabla1, {QStringLiteral("OBSER"), QStringLiteral("DESADIC")});
    RutinasGrilla::BloqueoGrilla(*Tabla4);

    RutinasGenerales::InicializoFormulario(this);
    const PeriodoArea &periodo = DatosGenerales.PeriodoStock;
    TXTDesde->setValor(periodo.IngresoDesde);
    TXTHasta->setValor(periodo.IngresoHasta);
    // The default is read from the configured period when it is needed, not when the window is
    // built, so an invalid date falls back to the period in force at that moment. The same holds
    // for the end date.
    RutinasGenerales::PreparoFecha(
        *this, *TXTDesde, CMDCancelar, Dialogos::Icono::Informacion,
        [] { return DatosGenerales.PeriodoStock.IngresoDesde; },
        RutinasGenerales::AlInvalidar::VuelveAlDefecto);
    RutinasGenerales::PreparoFecha(
        *this, *TXTHasta, CMDCancelar, Dialogos::Icono::Informacion,
        [] { return DatosGenerales.PeriodoStock.IngresoHasta; },
        RutinasGenerales::AlInvalidar::VuelveAlDefecto);
    // The order of these texts must match the `condiciones` array in Listo, which is indexed by
    // the position chosen here.
    for (const char *c : {"Todos", "Asignados", "No Asignados"})
        COMCondicion->AddItem(QString::fromLatin1(c));
    // Starts on "No Asignados", the items still waiting for a supplier.
    COMCondicion->setCurrentIndex(2);

    // Ties each state to its grid and to the name under which that grid's configuration is loaded.
    // Changing a name would make the grid look for its settings under another key.
    const std::tuple<EstadoGrilla *, BrowseGrid *, const char *> grillas[] = {
        {&m_items, Tabla1, "ASIGNACION PROVEEDORES"},
        {&m_relacion, Tabla2, "ASIGNACION PROVEEDORES MAESTRO"},
        {&m_asignados, Tabla3, "ASIGNACION PROVEEDORES ASIGNADOS"},
        {&m_lineas, Tabla4, "ASIGNACION PROVEEDORES ASIGNADOS MAS"}};
    for (const auto &[estado, grilla, nombre] : grillas) {
        estado->grilla = grilla;
        // The state stores a plain pointer and does not own the connection, which must stay open
        // as long as the window uses its grids.
        estado->conexion = ConexionGestionData.get();
        estado->nombre = QString::fromLatin1(nombre);
        RutinasGrilla::AnchoParaTitulos(*grilla);
        ConfiguracionGrilla::CargoConfiguracionGrilla(*grilla, estado->nombre);
        RutinasGrilla::ConectoGrilla(*this, *estado, grilla != Tabla4);
    }
    m_items.select = AsignacionProveedores::kSelectItems;
    m_items.orden = AsignacionProveedores::kOrdenItems;
    // The query has no WHERE of its own. sigoItem has to set one before the grid is opened, as
    // otherwise every supplier would be paired with every article row.
    m_relacion.select = QStringLiteral(
        "SELECT PROVEEDO.NUMERO,PROVEEDO.RAZONSOC,PROVEEDO.DIRECCION,PROVEEDO.LOCALIDAD,"
        "PROVEEDO.CODPOSTAL,PROVEEDO.PROVINCIA,PROVEEDO.TELEFONOS,RPAITEMS.FECULTCPRA,"
        "RPAITEMS.CANULTCPRA,RPAITEMS.PRECIO FROM PROVEEDO,RPAITEMS ");
    // The sequence last: a supplier may have several rows of one article.
    m_relacion.orden = QStringLiteral(" ORDER BY RPAITEMS.PROVEEDOR,RPAITEMS.SECUENCIA");
    for (EstadoGrilla *e : {&m_asignados, &m_lineas}) {
        e->select = kSelectLineas;
        e->orden = QStringLiteral(" ORDER BY REQPROV.PROVEEDOR");
    }

    // Moving through the items refreshes everything that depends on the current one.
    connect(Tabla1, &BrowseGrid::FilaActualCambiada, this, [this] { sigoItem(); });
    // Tabla4 is left out, so the lines below the items offer no menu and no action keys; they are
    // there to be looked at.
    for (BrowseGrid *g : {Tabla1, Tabla2, Tabla3}) {
        connect(g, &BrowseGrid::MenuPedido, this, [this, g](bool conShift) {
            // A menu request made with Shift held is not answered by this handler.
            if (!conShift)
                menu(*g);
        });
        g->Vista()->installEventFilter(this);
    }
    // A double click sends the same code as Enter in eventFilter, so both ways behave alike.
    connect(Tabla1->Vista(), &QTableView::doubleClicked, this,
            [this] { Procesar(QStringLiteral("M")); });
    connect(Tabla2->Vista(), &QTableView::doubleClicked, this,
            [this] { Procesar(QStringLiteral("N")); });
    connect(CMDContinuar, &QPushButton::clicked, this, &FRMAsignacionProveedores::Listo);
    connect(CMDCancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(CMDAceptar2, &QPushButton::clicked, this, &FRMAsignacionProveedores::VuelvoALosItems);
    // Nothing has been queried yet, so this first call takes the branch without an item and opens
    // the dependent grids empty.
    sigoItem();
}

FRMAsignacionProveedores::~FRMAsignacionProveedores() = default;

// A grid without a model, a row of -1 or one past the end gives an empty text. Callers rely on
// this and pass the current row without checking it first.
QString FRMAsignacionProveedores::valor(BrowseGrid &grilla, int fila, const char *campo) const
{
    const ModeloGrilla *m = grilla.Modelo();
    if (m == nullptr || fila < 0 || fila >= m->rowCount())
        return {};
    return m->Valor(fila, QString::fromLatin1(campo)).toString().trimmed();
}

// The department stands for the whole key: a row where it is blank counts as no item.
bool FRMAsignacionProveedores::hayItem() const
{
    return !valor(*Tabla1, Tabla1->FilaActual(), "DEPARTAMENTO").isEmpty();
}

// For a row that does not exist the result is an item with three empty parts, which sigoItem uses
// to show empty line grids.
AsignacionProveedores::Item FRMAsignacionProveedores::itemDeFila(int fila) const
{
    return {valor(*Tabla1, fila, "DEPARTAMENTO"), valor(*Tabla1, fila, "NUMERO"),
            valor(*Tabla1, fila, "ITEM")};
}

// Starts each query from a known state: selection, sorting and grid filter from the previous
// result are dropped before the new conditions are set.
void FRMAsignacionProveedores::Listo()
{
    RutinasGrilla::LimpioSeleccionGrilla(*Tabla1, m_items.orden);
    // Set again in case the user had sorted the grid by another column.
    m_items.orden = AsignacionProveedores::kOrdenItems;
    RutinasGrilla::LimpioFiltroGrilla(*Tabla1, m_items.filtro, m_items.valoresFiltro);
    const AsignacionProveedores::Condicion condiciones[] = {
        AsignacionProveedores::Condicion::Todos, AsignacionProveedores::Condicion::Asignados,
        AsignacionProveedores::Condicion::NoAsignados};
    const AsignacionProveedores::Condiciones c = AsignacionProveedores::CondicionItems(
        AprobacionRequerimientos::UsuarioActual(), TXTDesde->Valor(), TXTHasta->Valor(),
        condiciones[std::max(0, COMCondicion->currentIndex())]);
    // The text and its values come from the same call and must be replaced together, or the
    // question marks and the bound values would no longer agree.
    m_items.where = c.where;
    m_items.valoresWhere = c.valores;
    RutinasGrilla::AbroGrilla(*this, m_items);
    Tabla1->Vista()->setFocus();
    // Called directly, so that the details match the new result even if the grid does not report a
    // change of row.
    sigoItem();
}

// Serves both the assigned grid and the grid under the items. The values are listed in the order
// of the question marks in kWhereLineas.
void FRMAsignacionProveedores::abroLineas(EstadoGrilla &estado,
                                          const AsignacionProveedores::Item &item)
{
    estado.where = kWhereLineas;
    estado.valoresWhere = {item.departamento, item.numero, item.item};
    RutinasGrilla::AbroGrilla(*this, estado);
}

// Must run after anything that reloads Tabla1 or moves its current row, because the labels,
// m_relacionado and three queries are derived from that row.
void FRMAsignacionProveedores::sigoItem()
{
    const int fila = Tabla1->FilaActual();
    const AsignacionProveedores::Item item = itemDeFila(fila);
    for (QLabel *l : Label)
        l->clear();
    // Reset first, so that the restriction of the previous item does not remain when there is no
    // item now.
    m_relacionado = false;
    if (hayItem()) {
        Label[0]->setText(valor(*Tabla1, fila, "ARTICULO") + QStringLiteral(" - ") +
                          valor(*Tabla1, fila, "DESCRIP"));
        // These two labels take the text as the grid formats it, with the configured decimals, and
        // not the raw value.
        Label[1]->setText(Tabla1->Texto(fila, 6).trimmed());
        Label[2]->setText(Tabla1->Texto(fila, 7).trimmed());
        Label[3]->setText(
            FormatoFecha::Texto(Tabla1->Modelo()->Valor(fila, QStringLiteral("FECVENC")).toDate()));
        // Without a supplier the label stays blank instead of showing a lone dash.
        if (const QString proveedor = valor(*Tabla1, fila, "PROVEEDOR"); !proveedor.isEmpty())
            Label[4]->setText(proveedor + QStringLiteral(" - ") + valor(*Tabla1, fila, "RAZONSOC"));
        // RELACION is not a column of the grid; it is read from the row's data. An "S" closes the
        // free choice of suppliers in Procesar and disables it in the menu.
        m_relacionado = valor(*Tabla1, fila, "RELACION") == QLatin1String("S");
        m_relacion.where =
            QStringLiteral(" WHERE RPAITEMS.ARTICULO=? AND PROVEEDO.NUMERO=RPAITEMS.PROVEEDOR");
        m_relacion.valoresWhere = {valor(*Tabla1, fila, "ARTICULO")};
    } else {
        // The query still has to run to empty the grid, so it asks for rows without an article.
        // This text has no question mark, which is why the values are cleared as well.
        m_relacion.where = QStringLiteral(
            " WHERE RPAITEMS.ARTICULO IS NULL AND PROVEEDO.NUMERO=RPAITEMS.PROVEEDOR");
        m_relacion.valoresWhere.clear();
    }
    RutinasGrilla::AbroGrilla(*this, m_relacion);
    // A filter typed for the previous item could hide lines of the new one.
    RutinasGrilla::LimpioFiltroGrilla(*Tabla3, m_asignados.filtro, m_asignados.valoresFiltro);
    // No item: a key no line has, so that both line grids show none.
    abroLineas(m_asignados, item);
    abroLineas(m_lineas, item);
}

// Every code needs a current item. "M" opens the manual panel, "N" adds the proposed suppliers,
// "C" adds one picked in a search, "I" assigns automatically and "E" removes an assignment; any
// other code does nothing.
void FRMAsignacionProveedores::Procesar(const QString &codigo)
{
    if (!hayItem())
        return;
    const AsignacionProveedores::Item item = itemDeFila(Tabla1->FilaActual());
    if (codigo == QLatin1String("M")) {
        // The items panel is disabled as well as hidden; VuelvoALosItems undoes both.
        Panel0->setEnabled(false);
        Panel1->show();
        Panel0->hide();
        Tabla2->Vista()->setFocus();
    } else if (codigo == QLatin1String("N")) {
        // Selected rows win over the current one: with rows 2 and 5 selected and the cursor on row
        // 7, suppliers 2 and 5 are added and 7 is not. With no selection, the current row is used.
        QStringList proveedores;
        for (int f : Tabla2->FilasSeleccionadas())
            if (const QString p = valor(*Tabla2, f, "NUMERO"); !p.isEmpty())
                proveedores << p;
        if (proveedores.isEmpty())
            if (const QString p = valor(*Tabla2, Tabla2->FilaActual(), "NUMERO"); !p.isEmpty())
                proveedores << p;
        if (!proveedores.isEmpty()) {
            // The wait cursor lasts until the end of this block, that is, while the assignment
            // runs.
            const Sistema::RelojDeArena reloj;
            AsignacionProveedores::AsignoProveedores(item, proveedores);
        }
        // Just the grid in the visible panel is read again; the one under the items catches up
        // when the user goes back. Focus stays on the proposals so that more can be added.
        abroLineas(m_asignados, item);
        Tabla2->Vista()->setFocus();
    } else if (codigo == QLatin1String("C")) {
        // An article kept to its relation takes only the suppliers the relation proposes.
        if (m_relacionado)
            return;
        // The global carries a value both ways: "P" goes in, and the chosen supplier is expected
        // back in its place. Finding "P" still there, or nothing, means that no supplier was
        // picked. The exchange empties it at once, so that no later search sees a stale code.
        CodigoConsulta = QStringLiteral("P");
        Ventanas::AbroDialogo(this, QStringLiteral("FRMConsultaProveedores"));
        const QString proveedor = std::exchange(CodigoConsulta, QString()).trimmed();
        if (!proveedor.isEmpty() && proveedor != QLatin1String("P"))
            AsignacionProveedores::AsignoProveedores(item, {proveedor});
        abroLineas(m_asignados, item);
        Tabla3->Vista()->setFocus();
    } else if (codigo == QLatin1String("I")) {
        std::vector<AsignacionProveedores::Item> items;
        // With no rows selected, the automatic assignment covers the current item alone. Selected
        // rows with a blank department are skipped.
        QList<int> filas = Tabla1->FilasSeleccionadas();
        if (filas.isEmpty())
            filas << Tabla1->FilaActual();
        for (int f : std::as_const(filas))
            if (!valor(*Tabla1, f, "DEPARTAMENTO").isEmpty())
                items.push_back(itemDeFila(f));
        AsignacionProveedores::AsignoAutomatico(items);
        // The items are read again because assigning changes data they are listed by: under "No
        // Asignados", an item that has just received a supplier may no longer belong to the list.
        RutinasGrilla::RefrescoGrilla(m_items);
        sigoItem();
        Tabla1->Vista()->setFocus();
    } else if (codigo == QLatin1String("E")) {
        // The line to remove is the current row of the assigned grid; selected rows are not
        // considered. Its state goes along as the grid last read it.
        const int fila = Tabla3->FilaActual();
        const QString proveedor = valor(*Tabla3, fila, "PROVEEDOR");
        if (proveedor.isEmpty())
            return;
        AsignacionProveedores::EliminoAsignacion(item, proveedor, valor(*Tabla3, fila, "ESTADO"));
        abroLineas(m_asignados, item);
        Tabla3->Vista()->setFocus();
    }
}

// Reverses the steps of code "M". The items are refreshed before sigoItem, so that the details are
// built from the new rows and include what was assigned in the manual panel.
void FRMAsignacionProveedores::VuelvoALosItems()
{
    Panel1->hide();
    Panel0->show();
    Panel0->setEnabled(true);
    RutinasGrilla::RefrescoGrilla(m_items);
    sigoItem();
    Tabla1->Vista()->setFocus();
}

// Each grid has its own titles, but the codes go to the same Procesar. The hidden entries hold the
// places of unused actions: on Tabla1 the third place is the manual assignment, "M", and the fifth
// the automatic one, "I". Removing a hidden entry would move the others.
void FRMAsignacionProveedores::menu(BrowseGrid &grilla)
{
    // Options that act on a row are disabled when the grid is empty or has no current row.
    // "Seleccionar" does not depend on this, since it must be available to add the first supplier
    // to an empty grid.
    const bool fila = grilla.FilaActual() >= 0 && grilla.CantidadFilas() > 0;
    std::vector<MenuABM::Opcion> opciones;
    if (&grilla == Tabla1)
        opciones = {{.titulo = QStringLiteral("Nuevo"), .visible = false},
                    {.titulo = QStringLiteral("Eliminar"), .visible = false},
                    {.titulo = QString::fromUtf8("Asignación Manual"), .habilitado = fila},
                    {.titulo = QStringLiteral("Copiar"), .visible = false},
                    {.titulo = QString::fromUtf8("Asignación Automática"), .habilitado = fila}};
    else if (&grilla == Tabla2)
        opciones = {{.titulo = QStringLiteral("Agregar"), .habilitado = fila},
                    {.titulo = QStringLiteral("Eliminar"), .visible = false},
                    {.titulo = QStringLiteral("Modificar"), .visible = false},
                    {.titulo = QStringLiteral("Copiar"), .visible = false},
                    {.titulo = QStringLiteral("Imagenes o Adjuntos"), .visible = false}};
    else
        opciones = {{.titulo = QStringLiteral("Nuevo"), .visible = false},
                    {.titulo = QStringLiteral("Eliminar"), .habilitado = fila},
                    {.titulo = QStringLiteral("Modificar"), .visible = false},
                    {.titulo = QStringLiteral("Seleccionar"), .habilitado = !m_relacionado},
                    {.titulo = QStringLiteral("Imagenes o Adjuntos"), .visible = false}};
    // An empty code means that the menu was closed without a choice.
    const QString codigo = MenuABM::MuestroOpciones(QCursor::pos(), opciones);
    if (!codigo.isEmpty())
        Procesar(codigo);
}

bool FRMAsignacionProveedores::eventFilter(QObject *objeto, QEvent *evento)
{
    // The type is tested first because the cast to a key event below is valid only for key
    // presses.
    if (evento->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objeto, evento);
    const auto &tecla = static_cast<const QKeyEvent &>(*evento);
    // Both Enter keys and Insert count as the same request: on the items it opens the manual
    // panel, on the proposals it adds suppliers.
    const bool alta = tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter ||
                      tecla.key() == Qt::Key_Insert;
    if (objeto == Tabla1->Vista() && alta) {
        Procesar(QStringLiteral("M"));
        // Returning true keeps the key from the grid, which would otherwise handle it as well.
        return true;
    }
    if (objeto == Tabla2->Vista() && alta) {
        Procesar(QStringLiteral("N"));
        return true;
    }
    // Delete acts just on the assigned suppliers; in the other grids it follows its normal course.
    if (objeto == Tabla3->Vista() && tecla.key() == Qt::Key_Delete) {
        Procesar(QStringLiteral("E"));
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

// Enter is left to the three grids that have actions, so that eventFilter can turn it into a code
// on the items and the proposals. Elsewhere it moves to the next control.
EfectoEnter FRMAsignacionProveedores::AlEnter(QWidget *control)
{
    for (BrowseGrid *g : {Tabla1, Tabla2, Tabla3})
        if (control == g->Vista())
            return EfectoEnter::DelControl;
    return EfectoEnter::Siguiente;
}
