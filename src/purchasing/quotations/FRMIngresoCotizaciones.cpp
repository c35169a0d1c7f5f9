/*
 * Lets a buyer find quotation requests by date, type in the prices a supplier quoted and gather
 * requests into purchase sheets. Consulto fills the upper grid and muestroLineas the lower one;
 * double click, Enter and the menus of both lead to Procesar, which acts on the current row of the
 * upper grid. Entering quotations loads the lines into m_lineas, the working copy that EditoFila
 * changes and Grabo saves. The entry grid shows m_tabla, a text image of m_lineas, so
 * refrescoLineas has to run after each change. Saving or cancelling returns to the browse through
 * vuelvoAlBrowse.
 */
#include "FRMIngresoCotizaciones.h"

#include "BrowseGrid.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "FRMArtCotCarga.h"
#include "GrillaArreglo.h"
#include "LineasDePedido.h"
#include "MenuABM.h"
#include "ModeloGrilla.h"
#include "PerfilUsuario.h"
#include "RutinasGeneralesBusqueda.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGrillaArreglo.h"
#include "TablaDeCampos.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace {

using LineasDePedido::Columna;

// The lines table's columns.
enum ColumnaCotizacion {
    // The order is shared by three places: this enum, the elementos titles in the constructor and
    // the celdas array in refrescoLineas. A column added or moved in one has to be changed in the
    // others too, or values appear under the wrong title.
    kCotDepartamento,
    kCotNumero,
    kCotItem,
    kCotArticulo,
    kCotDescripcion,
    kCotDesAdic,
    kCotPresentacion,
    kCotBultos,
    kCotCantidad,
    kCotVencimiento,
    kCotCondicion,
    kCotPrecio,
    kCotImporte,
    kCotSector,
    kCotEntrega,
    kCotMoneda,
    kCotEstado,
    kCotIngreso,
    // Being last, it equals the number of columns, 18, and sizes both m_tabla and the row arrays.
    kCotColumnas
};

QString numeroCotizacion(double v, const QString &patron)
{
    return RutinasGenerales::FormateoPatron(v, patron);
}

} // namespace

FRMIngresoCotizaciones::FRMIngresoCotizaciones(QWidget *padre)
    : VentanaDosPaneles(padre), m_tabla(1, kCotColumnas)
{
    setObjectName(QStringLiteral("FRMIngresoCotizaciones"));
    setWindowTitle(IngresoCotizaciones::kTitulo);

    // The returned layout belongs to the entry pane; the heading labels and TBLElementos are added
    // to it further down.
    QVBoxLayout *entrada = ArmoPaneles(LineasDePedido::ArmoPanelConsulta(false));

    LBLProveedor = new QLabel;
    LBLProveedor->setObjectName(QStringLiteral("LBLProveedor"));
    LBLNumero = new QLabel;
    LBLNumero->setObjectName(QStringLiteral("LBLNumero"));
    LBLFecha = new QLabel;
    LBLFecha->setObjectName(QStringLiteral("LBLFecha"));
    auto *cabeza = new QHBoxLayout;
    for (const auto &[titulo, rotulo] :
         {std::pair{"Proveedor", LBLProveedor}, std::pair{"Numero", LBLNumero},
          std::pair{"Fecha Emisión", LBLFecha}}) {
        cabeza->addWidget(new QLabel(QString::fromUtf8(titulo)));
        cabeza->addWidget(rotulo);
    }
    cabeza->addStretch();
    TBLElementos = new GrillaArreglo;
    TBLElementos->setObjectName(QStringLiteral("TBLElementos"));
    // One entry per ColumnaCotizacion value, in the same order. A non-empty format also
    // right-aligns the column. Estado and Ingreso, the last two, are filled like the others but
    // stay hidden, because only columns before kCotEstado are visible.
    const struct
    {
        const char *titulo;
        QString formato;
    } elementos[] = {{"Departamento", {}},
                     {"Requerimiento", {}},
                     {"Item", {}},
                     {"Artículo", {}},
                     {"Descripción", {}},
                     {"Descripción Adicional", {}},
                     {"Prs.", {}},
                     {"Bultos", DatosGenerales.FormatoBultos},
                     {"Cantidad", DatosGenerales.FormatoCantidades},
                     {"Vencimiento", {}},
                     {"Cond.Compra", {}},
                     {"Precio", DatosGenerales.FormatoPrecios},
                     {"Importe", DatosGenerales.FormatoImportes},
                     {"Sector", {}},
                     {"Entrega", {}},
                     {"Moneda", {}},
                     {"Estado", {}},
                     {"Ingreso", {}}};
    // The amounts as the company writes them; the texts wide enough to read.
    for (int c = 0; c < kCotColumnas; ++c)
        TBLElementos->AgregoColumna(
            {.DataField = QString::number(c),
             .Caption = QString::fromUtf8(elementos[c].titulo),
             .Width = c == kCotDescripcion || c == kCotDesAdic ? 2800 : 1200,
             .NumberFormat = elementos[c].formato,
             .Alignment = elementos[c].formato.isEmpty() ? Qt::AlignLeft : Qt::AlignRight,
             .Visible = c < kCotEstado,
             .Locked = true});
    // Cells are not typed into directly: a line changes through EditoFila, which keeps m_lineas
    // and the grid text in step.
    TBLElementos->setSoloLectura(true);
    TBLElementos->setAyudaEnColumnas({kCotDesAdic});
    // The grid is given the address of m_tabla, so the table must live as long as the grid uses
    // it, and new contents need a Refresco to show.
    TBLElementos->Enlazo(&m_tabla);
    entrada->addLayout(cabeza);
    entrada->addWidget(TBLElementos, 1);

    for (const auto &[c, t] :
         {std::pair{"PROVEEDOR", "Proveedor"}, std::pair{"RAZONSOC", "Razón Social"},
          std::pair{"NROPCO", "Pedido Cotización"}, std::pair{"FECHAPCO", "Fecha Cotización"},
          std::pair{"PLANILLA", "Planilla"}, std::pair{"FECPLANILLA", "Fecha Planilla"}})
        Tabla->AgregoColumna(Columna(c, t));
    // The lower grid starts with the item columns provided by LineasDePedido and then adds the
    // quotation's own.
    for (const ColumnaGrilla &c : LineasDePedido::ColumnasDelItem())
        Tabla2->AgregoColumna(c);
    for (const ColumnaGrilla &c :
         {Columna("PRECIO", "Precio", DatosGenerales.FormatoPrecios), Columna("MONEDA", "Moneda"),
          Columna("IMPORTE", "Importe", DatosGenerales.FormatoImportes),
          Columna("SECTOR", "Sector"), Columna("ESTADO", "Estado"), Columna("SUGERIDO", "Sugerido"),
          Columna("COMPRAR", "Comprar"),
          [] {
              // The mask shows the order number as four characters, a hyphen and eight more. The
              // column is built in a lambda because Columna's result needs its NumberFormat
              // changed before it goes into the list.
              ColumnaGrilla o = Columna("NROOCPRA", "Orden Compra");
              o.NumberFormat = QStringLiteral("&&&&-&&&&&&&&");
              return o;
          }(),
          Columna("FECENTREGA", "Entrega")})
        Tabla2->AgregoColumna(c);
    RutinasGrilla::AyudaEnColumnas(*Tabla2, {QStringLiteral("DESADIC")});

    // A request partly gathered shows once per sheet: the sheet completes the key.
    m_estadoC = DosPaneles::Estado(
        Tabla,
        QStringLiteral(
            "SELECT DISTINCT REQPROV.PROVEEDOR,REQPROV.NROPCO,REQPROV.FECHAPCO,PROVEEDO.RAZONSOC,"
            "REQPROV.PLANILLA,REQPROV.FECPLANILLA FROM REQPROV,PROVEEDO,REQITEMS,REQCABEZA"),
        QStringLiteral(" ORDER BY REQPROV.PROVEEDOR,REQPROV.NROPCO,REQPROV.PLANILLA"),
        QStringLiteral("INGRESO COTIZACIONES CABEZA"));
    // IMPORTE is worked out by the query and not stored: a price of 12.50 for a quantity of 4
    // gives 50. The three tables are listed here without join conditions, so a condition has to be
    // supplied before the lines are opened.
    m_estadoI = DosPaneles::Estado(
        Tabla2,
        QStringLiteral(
            "SELECT REQPROV.DEPARTAMENTO,REQPROV.NUMERO,REQPROV.ITEM,REQPROV.CONDCOMPRA,"
            "REQPROV.BULTOS,REQPROV.CANTIDAD,REQPROV.PRESENT,REQPROV.FECINGCOT,REQPROV.PRECIO,"
            "(REQPROV.PRECIO * REQPROV.CANTIDAD) AS IMPORTE,REQPROV.ESTADO,REQPROV.COMPRAR,"
            "REQPROV.SUGERIDO,REQPROV.NROOCPRA,REQPROV.FECENTREGA,REQPROV.MONEDA,REQITEMS.ARTICULO,"
            "REQITEMS.DESADIC,REQITEMS.SECTOR,REQITEMS.FECVENC,ARTICULO.DESCRIP FROM REQPROV, "
            "REQITEMS, ARTICULO "),
        QStringLiteral(" ORDER BY REQPROV.DEPARTAMENTO,REQPROV.NUMERO,REQPROV.ITEM"),
        QStringLiteral("INGRESO COTIZACIONES ITEMS"));

    // The three callbacks are the refill of the lower grid and the context menus of the upper and
    // lower grids.
    DosPaneles::Conecto(
        *this, m_estadoC, m_estadoI, [this] { muestroLineas(); }, [this] { menuPedidos(); },
        [this] { menuLineas(); });
    connect(TBLElementos, &GrillaArreglo::ClicDerecho, this, [this] { menuElementos(); });
    // Double click does not pass through the menus, so their disabled options do not hold it back;
    // Procesar checks the supplier and the sheet again for that reason. In the lower grid it also
    // opens the whole request, not just the line clicked.
    for (BrowseGrid *g : {Tabla, Tabla2})
        connect(g->Vista(), &QTableView::doubleClicked, this,
                [this] { Procesar(QStringLiteral("M")); });
    // Enter on a line is handled in eventFilter, which sees the keys of this view only because of
    // this call.
    TBLElementos->Vista()->installEventFilter(this);
    connect(TBLElementos->Vista(), &QTableView::doubleClicked, this,
            [this](const QModelIndex &i) { EditoFila(i.row()); });
    connect(CMDContinuar, &QPushButton::clicked, this, &FRMIngresoCotizaciones::Consulto);
    connect(CMDCancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(CMDAceptar2, &QPushButton::clicked, this, &FRMIngresoCotizaciones::Grabo);
    connect(CMDCancelar2, &QPushButton::clicked, this, &FRMIngresoCotizaciones::Cancelo);
    // The line dialog sits behind a replaceable function that edits the item in place and returns
    // true only when accepted. EditoFila depends on that result to decide whether to keep the
    // changes.
    PidoLinea = [this](ItemCompra &item) {
        FRMArtCotCarga dialogo(item, this);
        return dialogo.exec() == QDialog::Accepted;
    };
    // Widths are fitted to the titles once all three grids have their columns.
    for (Grilla *g : std::initializer_list<Grilla *>{Tabla, Tabla2, TBLElementos})
        RutinasGrilla::AnchoParaTitulos(*g);
    DosPaneles::Inicializo(*this, m_estadoC, m_estadoI);
    // Loaded last, so that whatever the stored configuration sets is applied over the columns and
    // widths prepared above.
    ConfiguracionGrilla::CargoConfiguracionGrilla(
        *TBLElementos, QStringLiteral("INGRESO COTIZACIONES ITEMS ITEMS"));
}

FRMIngresoCotizaciones::~FRMIngresoCotizaciones() = default;

QString FRMIngresoCotizaciones::valor(const BrowseGrid &grilla, const char *campo) const
{
    return LineasDePedido::Valor(grilla, campo);
}

// Starts a fresh query: invalid dates stop it before the grid is touched, and the selection, order
// and filter left from the previous one are cleared before the new condition is set.
void FRMIngresoCotizaciones::Consulto()
{
    if (!LineasDePedido::FechasValidas(*m_filtros, windowTitle()))
        return;
    RutinasGrilla::LimpioSeleccionGrilla(*Tabla, m_estadoC.orden);
    RutinasGrilla::LimpioFiltroGrilla(*Tabla, m_estadoC.filtro, m_estadoC.valoresFiltro);
    // Each request matches once per item, and the DISTINCT of the SELECT folds those rows
    // together. Besides the buyer's own items, those under the buyer GENERICO are included. Both
    // ends of the date range count.
    m_estadoC.where = QStringLiteral(
        " WHERE REQITEMS.DEPARTAMENTO=REQPROV.DEPARTAMENTO AND REQITEMS.NUMERO=REQPROV.NUMERO"
        " AND REQITEMS.ITEM=REQPROV.ITEM AND REQPROV.PROVEEDOR=PROVEEDO.NUMERO"
        " AND (REQITEMS.COMPRADOR=? OR REQITEMS.COMPRADOR='GENERICO')"
        " AND REQCABEZA.DEPARTAMENTO=REQPROV.DEPARTAMENTO AND REQCABEZA.NUMERO=REQPROV.NUMERO"
        " AND REQPROV.FECHAPCO>=? AND REQPROV.FECHAPCO<=?");
    // The values follow the order of the question marks: buyer, first date, last date. The buyer
    // code is the first 8 characters of the user profile, without surrounding blanks.
    m_estadoC.valoresWhere = {PerfilUsuario.left(8).trimmed(),
                              m_filtros->Valor(QStringLiteral("TXTDesde")).toDate(),
                              m_filtros->Valor(QStringLiteral("TXTHasta")).toDate()};
    RutinasGrilla::AbroGrilla(*this, m_estadoC);
    Tabla->Vista()->setFocus();
    // The lower grid is refilled explicitly so that it matches the row now current, also when the
    // query finds nothing.
    muestroLineas();
}

// Supplier and request number identify the lines; the sheet number is not passed.
void FRMIngresoCotizaciones::muestroLineas()
{
    LineasDePedido::AbroLineas(*this, m_estadoI, valor(*Tabla, "PROVEEDOR"),
                               valor(*Tabla, "NROPCO"), 13);
}

// Rebuilds the whole text table from m_lineas and then the footer. It only reads m_lineas, so it
// can be called after any change to them.
void FRMIngresoCotizaciones::refrescoLineas()
{
    m_tabla.Redimensiono(int(m_lineas.size()), kCotColumnas);
    const auto fechaTexto = [](const QDate &d) {
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    };
    for (int f = 0; f < int(m_lineas.size()); ++f) {
        const IngresoCotizaciones::Linea &l = m_lineas[std::size_t(f)];
        // A line without a department is a blank row: its quantities and amounts are left empty
        // instead of showing zeros. EditoFila and menuElementos treat the same empty department as
        // a line that can't be edited.
        const QString celdas[kCotColumnas] = {
            l.departamento,
            l.numero,
            l.item,
            l.articulo,
            l.descripcion,
            l.desAdic,
            l.presentacion,
            l.departamento.isEmpty() ? QString() : RutinasGenerales::TextoNumero(l.bultos),
            l.departamento.isEmpty() ? QString() : RutinasGenerales::TextoNumero(l.cantidad),
            fechaTexto(l.vencimiento),
            l.condCompra,
            l.departamento.isEmpty() ? QString() : RutinasGenerales::TextoNumero(l.precio),
            l.departamento.isEmpty() ? QString() : RutinasGenerales::TextoNumero(l.importe),
            l.sector,
            l.entrega,
            l.moneda,
            l.estado,
            fechaTexto(l.fecIngCot)};
        for (int c = 0; c < kCotColumnas; ++c)
            m_tabla(f, c) = celdas[c];
    }
    TBLElementos->Refresco();
    // The word Total goes under the price column so that it stands just left of the sum, which is
    // in the amount column.
    TBLElementos->PongoPie(kCotPrecio, QStringLiteral("Total"));
    TBLElementos->PongoPie(kCotImporte,
                           numeroCotizacion(IngresoCotizaciones::CalcularTotal(m_lineas),
                                            DatosGenerales.FormatoImportes),
                           kCotImporte);
}

// Takes the request from the current row of the upper grid, so it has to run while that row is
// still the one chosen.
void FRMIngresoCotizaciones::cargoLineas()
{
    // The supplier is kept because EditoFila and Grabo need it later; they use this copy and don't
    // read the grid again.
    m_proveedor = valor(*Tabla, "PROVEEDOR");
    m_lineas = IngresoCotizaciones::LeoLineas(m_proveedor, valor(*Tabla, "NROPCO"));
    LBLProveedor->setText(m_proveedor + u' ' + valor(*Tabla, "RAZONSOC"));
    LBLNumero->setText(valor(*Tabla, "NROPCO"));
    // The date is read from the model as a date, not as displayed text; without a model the label
    // is left empty.
    const ModeloGrilla *m = Tabla->Modelo();
    LBLFecha->setText(m != nullptr ? m->Valor(Tabla->FilaActual(), QStringLiteral("FECHAPCO"))
                                         .toDate()
                                         .toString(QStringLiteral("dd/MM/yyyy"))
                                   : QString());
    refrescoLineas();
}

// Runs a command by its code: "M" enters quotations for the current request, "N" makes a sheet
// from the selected ones and "E" releases the current one's sheet. An empty supplier means there
// is no request to work on, and then nothing happens for any code.
void FRMIngresoCotizaciones::Procesar(const QString &codigo)
{
    const QString proveedor = valor(*Tabla, "PROVEEDOR");
    if (proveedor.isEmpty())
        return;
    const QString planilla = valor(*Tabla, "PLANILLA");
    if (codigo == QLatin1String("M")) {
        // A request already on a sheet is refused with a message, and the browse stays in view.
        if (!planilla.isEmpty()) {
            Dialogos::MsgBox(QStringLiteral("No se puede modificar un Pedido de Cotización "
                                            "asignado a una Planilla de Compras."),
                             Dialogos::Icono::Informacion, windowTitle());
            Tabla->Vista()->setFocus();
            return;
        }
        MuestroEntrada();
        // Grabo and Cancelo leave these controls disabled when they go back to the browse, so each
        // entry has to enable them again.
        CMDAceptar2->setEnabled(true);
        CMDCancelar2->setEnabled(true);
        TBLElementos->setEnabled(true);
        cargoLineas();
        TBLElementos->Vista()->setFocus();
        return;
    }
    if (codigo == QLatin1String("N")) {
        std::vector<IngresoCotizaciones::Pedido> pedidos;
        // This command takes every selected row, unlike the others, which use the current one. The
        // keys are copied out first, since the refresh afterwards reloads the grid they come from.
        if (const ModeloGrilla *m = Tabla->Modelo())
            for (int f : Tabla->FilasSeleccionadas())
                pedidos.push_back({m->Valor(f, QStringLiteral("PROVEEDOR")).toString().trimmed(),
                                   m->Valor(f, QStringLiteral("NROPCO")).toString().trimmed()});
        if (pedidos.empty())
            return;
        IngresoCotizaciones::GeneroPlanilla(pedidos);
        // The refresh brings in the new PLANILLA values, on which the menus and the "M" check
        // depend.
        RutinasGrilla::RefrescoGrilla(m_estadoC);
    } else if (codigo == QLatin1String("E")) {
        if (planilla.isEmpty())
            return;
        // The sheet number alone is passed, not the request, so the command addresses the sheet
        // and not just the current row.
        IngresoCotizaciones::DesasignoPlanilla(planilla);
        RutinasGrilla::RefrescoGrilla(m_estadoC);
    }
    Tabla->Vista()->setFocus();
}

// Edits one line through a separate ItemCompra, so a cancelled dialog leaves m_lineas as it was.
// An accepted item is put back with TomoItem and the grid is rebuilt. A row out of range, such as
// -1 for no current row, or a blank row does nothing.
void FRMIngresoCotizaciones::EditoFila(int fila)
{
    if (fila < 0 || fila >= int(m_lineas.size()) ||
        m_lineas[std::size_t(fila)].departamento.isEmpty())
        return;
    ItemCompra item = IngresoCotizaciones::ItemDeLinea(m_lineas, fila, m_proveedor);
    if (PidoLinea && PidoLinea(item)) {
        IngresoCotizaciones::TomoItem(m_lineas, fila, item);
        refrescoLineas();
        // The row is made current again after the rebuild, so the user carries on from the line
        // just edited.
        TBLElementos->setFilaActual(fila);
    }
    TBLElementos->Vista()->setFocus();
}

void FRMIngresoCotizaciones::Grabo()
{
    // Everything is disabled while saving, so the lines can't change and the save can't be started
    // twice. On success it stays that way until the next entry.
    CMDAceptar2->setEnabled(false);
    CMDCancelar2->setEnabled(false);
    TBLElementos->setEnabled(false);
    // Refused or failed (already told), the lines stay as typed for another try.
    if (IngresoCotizaciones::GraboCotizacion(m_proveedor, m_lineas) !=
        IngresoCotizaciones::Resultado::Hecho) {
        CMDAceptar2->setEnabled(true);
        CMDCancelar2->setEnabled(true);
        TBLElementos->setEnabled(true);
        TBLElementos->Vista()->setFocus();
        return;
    }
    vuelvoAlBrowse();
}

void FRMIngresoCotizaciones::Cancelo()
{
    // The edited lines are dropped simply by leaving: m_lineas is read again by cargoLineas at the
    // next entry.
    CMDAceptar2->setEnabled(false);
    CMDCancelar2->setEnabled(false);
    TBLElementos->setEnabled(false);
    vuelvoAlBrowse();
}

// Common end of saving and cancelling. The lower grid is opened again so that it shows the prices
// just saved; the upper grid is not queried again and keeps its current row.
void FRMIngresoCotizaciones::vuelvoAlBrowse()
{
    VuelvoAConsulta();
    muestroLineas();
    Tabla->Vista()->setFocus();
}

void FRMIngresoCotizaciones::menuPedidos()
{
    const bool conProveedor = !valor(*Tabla, "PROVEEDOR").isEmpty();
    const bool enPlanilla = !valor(*Tabla, "PLANILLA").isEmpty();
    // The position of an option decides the code returned: first "N", second "E", third "M"; the
    // hidden entries only hold places. For a request without a sheet the first and third are
    // enabled, for one on a sheet only the second, and with no request none.
    const QString opcion = MenuABM::MuestroOpciones(
        QCursor::pos(), {{.titulo = QStringLiteral("Generar Planilla de Compras"),
                          .habilitado = conProveedor && !enPlanilla},
                         {.titulo = QStringLiteral("Desasignar Planilla de Compras"),
                          .habilitado = conProveedor && enPlanilla},
                         {.titulo = QStringLiteral("Ingresar Cotizaciones"),
                          .habilitado = conProveedor && !enPlanilla},
                         {.titulo = {}, .visible = false},
                         {.titulo = {}, .visible = false}});
    if (!opcion.isEmpty())
        Procesar(opcion);
}

void FRMIngresoCotizaciones::menuLineas()
{
    // The line comes from the lower grid but the sheet from the upper one, since the sheet is what
    // blocks entering quotations.
    const bool habilitado =
        !valor(*Tabla2, "DEPARTAMENTO").isEmpty() && valor(*Tabla, "PLANILLA").isEmpty();
    // The hidden entries keep the visible option in third place, which is what makes it return
    // "M".
    const QString opcion = MenuABM::MuestroOpciones(
        QCursor::pos(),
        {{.titulo = {}, .visible = false},
         {.titulo = {}, .visible = false},
         {.titulo = QStringLiteral("Ingresar Cotizaciones"), .habilitado = habilitado},
         {.titulo = {}, .visible = false},
         {.titulo = {}, .visible = false}});
    if (opcion == QLatin1String("M"))
        Procesar(opcion);
}

void FRMIngresoCotizaciones::menuElementos()
{
    const int fila = TBLElementos->FilaActual();
    // The same conditions as in EditoFila, so the option is enabled only where choosing it would
    // open the dialog.
    const bool habilitado = fila >= 0 && fila < int(m_lineas.size()) &&
                            !m_lineas[std::size_t(fila)].departamento.isEmpty();
    const QString opcion = MenuABM::MuestroOpciones(
        QCursor::pos(), {{.titulo = {}, .visible = false},
                         {.titulo = {}, .visible = false},
                         {.titulo = QStringLiteral("Modificar"), .habilitado = habilitado},
                         {.titulo = {}, .visible = false},
                         {.titulo = {}, .visible = false}});
    if (opcion == QLatin1String("M"))
        EditoFila(fila);
}

// Gives the grids their Enter key: on an entry line it opens the dialog, on either browse grid it
// starts the entry. Returning true consumes the key, so the view does not act on it as well.
bool FRMIngresoCotizaciones::eventFilter(QObject *objeto, QEvent *evento)
{
    // The cast to QKeyEvent below relies on this test; other events go straight to the base class.
    if (evento->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objeto, evento);
    const auto &tecla = *static_cast<QKeyEvent *>(evento);
    // Qt reports the main key as Key_Return and the one on the numeric keypad as Key_Enter, so
    // both are tested.
    const bool enter = tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
    if (objeto == TBLElementos->Vista()) {
        if (enter) {
            EditoFila(TBLElementos->FilaActual());
            return true;
        }
        return QWidget::eventFilter(objeto, evento);
    }
    for (BrowseGrid *g : {Tabla, Tabla2}) {
        if (objeto != g->Vista())
            continue;
        if (enter) {
            Procesar(QStringLiteral("M"));
            return true;
        }
        // Other keys are offered to the grid's search, and those it does not take continue to the
        // base class.
        if (RutinasGenerales::TeclaDeBusqueda(tecla, *g))
            return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

// Enter normally moves on to the next control. In the three grids it is left to the control
// itself, so that eventFilter can use it to open a request or a line.
EfectoEnter FRMIngresoCotizaciones::AlEnter(QWidget *control)
{
    if (control == Tabla->Vista() || control == Tabla2->Vista() || control == TBLElementos->Vista())
        return EfectoEnter::DelControl;
    return EfectoEnter::Siguiente;
}
