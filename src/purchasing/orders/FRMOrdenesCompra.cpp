/*
 * Runs the purchase order window: one panel lists the orders and their items, the other holds the
 * order being entered, changed, copied or reprinted. The working order lives in m_documento;
 * limpioOrden replaces it, cargoOrden fills it, the muestro methods copy it to the widgets and
 * tomoCabecera reads the header fields back. A new order goes from NuevaOrden to AceptoCabecera,
 * which already writes its header, then through dejoCabecera and the item dialog to GraboOrden or
 * CanceloOrden. Actions on the list arrive at ProcesoOpcion as menu codes. m_bloqueos holds the
 * user's bars and m_editable says whether the open order may change.
 */
#include "FRMOrdenesCompra.h"

#include "AccionesOrdenCompra.h"
#include "Bloqueos.h"
#include "Botonera.h"
#include "BrowseGrid.h"
#include "ClicDerecho.h"
#include "ClsArticulo.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "FRMComentario.h"
#include "FRMLeyenda.h"
#include "FRMNumera.h"
#include "FRMOCCarga.h"
#include "GrillaArreglo.h"
#include "ImpresionOrdenCompra.h"
#include "ListaOpciones.h"
#include "MenuABM.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "PlanillaOrdenCompra.h"
#include "RestriccionesUsuarios.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselListas.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasDorselPrecios.h"
#include "RutinasDorselTextos.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesVentanas.h"
#include "RutinasGrillaArreglo.h"
#include "RutinasGrillaMaestros.h"
#include "RutinasPemrinConsultas.h"
#include "Sistema.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"
#include "VentanaDocumento.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace OrdenesCompra;

namespace {

// The user's options "Items" and "NoCumplidos" are read and written under this text, so another
// text would look for them in another section.
const QString kSeccionOpciones = QStringLiteral("Ordenes de Compra Cabeza");

using VentanaDocumento::Campo;
using VentanaDocumento::Numero;
using VentanaDocumento::Texto;

// The names given here are the keys by which cargoCombos, muestroCabecera, tomoCabecera and
// habilitoCampos reach each field. They are looked up as strings at run time, so a renamed field
// has to be renamed in those methods too; the compiler will not notice.
std::vector<Campos::Campo> camposCabecera()
{
    std::vector<Campos::Campo> c{
        Campo("COMCodMov", "&Movimiento", Campos::Tipo::Combo),
        Campo("TXTEmision", "Fecha de &Emisión", Campos::Tipo::Fecha),
        Campo("TXTRecepcion", "Fecha de &Recepción", Campos::Tipo::Fecha, "", true),
        Campo("COMCondicionCpa", "C&ondición de Compra", Campos::Tipo::Combo),
        Campo("COMTransporte", "T&ransporte", Campos::Tipo::Combo, "", true),
        Texto("TXTReferencia", "&Nro. de Referencia", 20),
        Texto("TXTEntrega", "&Lugar de Entrega", 40, true),
        Campo("COMOperacion", "Tipo de &Operación", Campos::Tipo::Combo),
        Campo("CHKCongela", "Congela &Precio", Campos::Tipo::Casilla, "", true),
        Numero("TXTActualizacion", "Ac&tualización", "##0.00"),
        Numero("TXTBonificacion1", "&Bonificación 1", "##0.00", true),
        Numero("TXTBonificacion2", "Bonificación 2", "##0.00", true),
        Campo("OPTMonedaO", "Moneda &Origen", Campos::Tipo::Opciones),
        Campo("OPTMonedaI", "Moneda I&mpresión", Campos::Tipo::Opciones, "", true),
        Campo("CHKCongelaCot", "C&ongela Cotización", Campos::Tipo::Casilla),
        Numero("TXTCotizacion", "Coti&zación", "#####0.0000", true),
        Texto("TXTRemitoS", "&Remito", 4),
        Texto("TXTRemito", "", 8, true),
        Texto("TXTFacturaS", "&Factura", 4, true),
        Texto("TXTFactura", "", 8, true),
    };
    // Ties option 0 to the letter L and option 1 to E. tomoCabecera stores the letter,
    // muestroCabecera turns "E" back into 1 and anything else into 0, and cargoCombos adds "Local"
    // before "Extranjera" to match.
    for (Campos::Campo &k : c)
        if (k.nombre.startsWith(QLatin1String("OPTMoneda")))
            k.letras = QStringLiteral("LE");
    return c;
}

// The item table's columns, in the order of the array's, after the six every document shows.
const std::vector<VentanaDocumento::ColumnaItem> kColumnasItems =
    VentanaDocumento::ColumnasItems({{"Recepción"},
                                     {"Precio", 1500, true},
                                     {"Pedido", 1000, true},
                                     {"Recibido", 1000, true},
                                     {"Importe", 1500, true},
                                     {"Cumplido"},
                                     {"Pendiente", 1000, true}});
// Taken from the list itself, so the grid's width and the cell loop of muestroItems follow it.
// With the six common columns and the seven above it comes to 13, and muestroItems must build as
// many cells.
const int kColumnasTabla = int(kColumnasItems.size());

const std::array<const char *, VentanaDocumento::Totales::kEtiquetas> kTitulosTotales =
    VentanaDocumento::TitulosTotales("Percepción de I.B.", "TOTAL");

} // namespace

// The order of the steps matters: Armo creates the widgets the rest configures, the columns come
// before anything that sizes or restores them, and the combos are filled before limpioOrden reads
// what they show.
FRMOrdenesCompra::FRMOrdenesCompra(QWidget *padre)
    : VentanaDocumento::Ventana(padre, kFilasOrden, kColumnasTabla),
      m_documento(std::make_unique<DocumentoOrdenCompra>())
{
    setWindowTitle(kTitulo);
    m_seccionOpciones = kSeccionOpciones;
    QString usuario;
    // The bars are numbered positions: barrada(n) and VerificoInhabilitacion(n, m_bloqueos) ask
    // about one of them throughout the window, so they are read before any field is enabled.
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("OC"), PerfilUsuario);
    Armo({.nombre = "FRMOrdenesCompra",
          .prefijoRango = "TXTDHProveedor",
          .tercero = "Proveedor",
          .campoTercero = "TXTProveedor",
          .etiquetaTercero = "&Proveedor",
          .campos = camposCabecera(),
          .columnas = kColumnasItems,
          .titulosTotales = kTitulosTotales,
          .debajoDeItems = [this](QVBoxLayout &columna) {
              // Created from inside Armo, since it needs the layout column under the items grid;
              // the statement after Armo already dereferences m_talles. The first label is row 0,
              // ordered, and the second row 1, received, the same numbers muestroTalles gets as
              // tipo.
              m_talles = std::make_unique<VentanaDocumento::Talles>(
                  columna, QStringList{QStringLiteral("Pedido"), QStringLiteral("Recibido")});
          }});
    // The sizes grid is hidden, not left out, when the company does not work with sizes, so
    // AlEnter and tallesConFondoDeItems can use it without asking.
    m_talles->Grilla()->setVisible(Gestion().Talle);
    // The connection belongs to the selection model the view has at this moment. Giving the view
    // another model later would replace that selection model, and the sizes would stop following
    // the current row.
    connect(Tabla->Vista()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &actual) { muestroTalles(actual.row()); });
    QFont negrita = LBLNumero->font();
    negrita.setBold(true);
    LBLNumero->setFont(negrita);
    // Only the captions depend on the country here: "U" renames title 5, while "Z" renames title 4
    // and hides 5. The amounts come from the document's totals in muestroTotales.
    if (DatosGenerales.PAIS == QLatin1String("U"))
        m_totales->Titulo(5)->setText(QStringLiteral("C.O.F.I.S."));
    if (DatosGenerales.PAIS == QLatin1String("Z")) {
        m_totales->Titulo(4)->setText(QStringLiteral("I.C.M.S."));
        m_totales->Oculto(5);
    }
    CMDContinuar->setObjectName(QStringLiteral("CMDContinuar"));
    connect(CMDContinuar, &QPushButton::clicked, this, &FRMOrdenesCompra::ConsultoOrdenes);
    // The signal brings no position, so the menu opens at the mouse pointer, which QCursor gives
    // in the global coordinates a menu needs. With Shift held this handler does nothing.
    connect(TablaC, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (!conShift)
            MenuCabecera(QCursor::pos());
    });
    // The name with " Items Items" is the one under which this grid's configuration is loaded
    // further down, so the two texts must stay equal. The last callback copies the background to
    // the sizes grid again, as the constructor does after loading.
    RutinasGrilla::ConectoMenuGrilla(
        *this, *Tabla, kTitulo + QStringLiteral(" Items Items"),
        [this] { MenuItems(QCursor::pos()); }, [this] { tallesConFondoDeItems(); });
    TablaI->Vista()->installEventFilter(this);
    // Without this policy Qt never emits customContextMenuRequested, and the items menu of the
    // list would not open.
    TablaI->Vista()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TablaI->Vista(), &QWidget::customContextMenuRequested, this,
            &FRMOrdenesCompra::menuItemsConsulta);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMOrdenesCompra::AceptoCabecera);
    connect(CMDAceptar2, &QPushButton::clicked, this, &FRMOrdenesCompra::GraboOrden);
    connect(CMDCancelar2, &QPushButton::clicked, this, &FRMOrdenesCompra::CanceloOrden);
    // A purchase takes the day's second rate.
    CongeloCotizacion(true, [this] {
        // The rate can be typed only while it is frozen and bar 22 is not set. habilitoCampos
        // applies the same two conditions when an order is opened, so a change to one belongs in
        // both.
        m_datos->Control(QStringLiteral("TXTCotizacion"))
            ->setEnabled(m_datos->Valor(QStringLiteral("CHKCongelaCot")).toBool() && !barrada(22));
    });
    // The columns must exist before their widths are fitted to the titles and before the stored
    // configuration is applied. That configuration is loaded after the fitting, so the fitting
    // cannot overwrite what it restores.
    columnasBrowse();
    for (Grilla *g : std::initializer_list<Grilla *>{TablaC, TablaI})
        RutinasGrilla::AnchoParaTitulos(*g);
    conectoConsultas();
    RutinasGenerales::InicializoFormulario(this);
    for (const auto &[grilla, nombre] :
         {std::pair{static_cast<GrillaConfigurable *>(TablaC), QStringLiteral(" Cabeza")},
          std::pair{static_cast<GrillaConfigurable *>(TablaI), QStringLiteral(" Items")},
          std::pair{static_cast<GrillaConfigurable *>(Tabla), QStringLiteral(" Items Items")}})
        ConfiguracionGrilla::CargoConfiguracionGrilla(*grilla, kTitulo + nombre);
    // Runs after the stored configuration is loaded, because the background of the items grid may
    // come from it.
    tallesConFondoDeItems();
    cargoCombos();
    // The range of dates starts as the entry period of the stock settings; the user can change it
    // before pressing the button that lists the orders.
    m_rango->setValor(QStringLiteral("TXTDesde"), DatosGenerales.PeriodoStock.IngresoDesde);
    m_rango->setValor(QStringLiteral("TXTHasta"), DatosGenerales.PeriodoStock.IngresoHasta);
    veoItems();
    limpioOrden();
}

// Being defined here, it destroys m_documento and m_talles where their full types are included,
// which a unique_ptr needs.
FRMOrdenesCompra::~FRMOrdenesCompra() = default;

// Sets TXTProveedor and TablaConsulta, which AlEnter dereferences without a check, so it has to
// run before the window takes its first key. The list is a child of the window, and Qt deletes it
// with it.
void FRMOrdenesCompra::conectoConsultas()
{
    TXTProveedor = m_cabeza->Control<QLineEdit>(QStringLiteral("TXTProveedor"));
    TablaConsulta = new BrowseGrid(this);
    TablaConsulta->setObjectName(QStringLiteral("TablaConsulta"));
    RutinasGrilla::PreparoConsultaRapida(*this, *TablaConsulta, m_estadoConsulta, *TXTProveedor);
    // A supplier chosen in the lookup goes straight on to AceptoCabecera, as Enter on a typed code
    // does; closing the lookup without a choice leaves everything as it was.
    AlClicDerecho(TXTProveedor, [this](Qt::KeyboardModifiers) {
        if (RutinasPemrin::ConsultoGeneral(*TXTProveedor, QStringLiteral("P"),
                                           QStringLiteral("FRMConsultaProveedores")))
            AceptoCabecera();
    });
    // The list waits while a bound of its range is looked up.
    for (const char *n : {"TXTDHProveedor_0", "TXTDHProveedor_1"}) {
        // The handler runs long after this loop has ended, so it captures the pointer by value; a
        // reference to this local would dangle.
        auto *campo = m_rango->Control<QLineEdit>(QString::fromLatin1(n));
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) {
            TablaC->setEnabled(false);
            const bool elegido = RutinasPemrin::ConsultoGeneral(
                *campo, QStringLiteral("P"), QStringLiteral("FRMConsultaProveedores"));
            // Enabled again whether or not a supplier was chosen, and before the focus moves, so
            // that the list can be the next control.
            TablaC->setEnabled(true);
            if (elegido)
                RutinasGenerales::PasoSiguienteControl(this);
        });
    }
}

// Decides what Enter does by the control that has it: the grids treat the key themselves, other
// controls pass the focus on, and the supplier field either opens the list of matches or accepts
// the header.
EfectoEnter FRMOrdenesCompra::AlEnter(QWidget *control)
{
    if (control == TablaConsulta->Vista() || control == TablaC->Vista() ||
        control == TablaI->Vista() || control == Tabla->Vista() ||
        control == m_talles->Grilla()->Vista())
        return EfectoEnter::DelControl;
    if (control != TXTProveedor)
        return EfectoEnter::Siguiente;
    // The bottom left corner of the field, in the coordinates of the list's parent, so that the
    // list opens right under it: a field at 10,40 with a height of 25 gives 10,65. mapTo requires
    // that parent to be an ancestor of the field.
    const QPoint abajo =
        TXTProveedor->mapTo(TablaConsulta->parentWidget(), QPoint(0, TXTProveedor->height()));
    if (!RutinasGrilla::BuscoPorDescripcion(*this, m_estadoConsulta, QLatin1Char('P'),
                                            *TXTProveedor, QStringLiteral("OC"), abajo.x(),
                                            abajo.y()))
        AceptoCabecera();
    // The focus stays under the control of what was just called: AceptoCabecera puts it on the
    // tabs or back on the supplier, and moving it on from here would undo that.
    return EfectoEnter::Queda;
}

// Tab 2 works on fresh figures: the rows are recalculated on entering it, and the items are
// redrawn along with the totals because their amounts may have changed as well.
void FRMOrdenesCompra::alCambiarPestania(int pestania)
{
    if (pestania == 2) {
        m_documento->RecalculoItems();
        muestroItems();
        muestroTotales();
    }
}

// Defines the columns of both lists and, from the same names, the SELECT that fills the items
// list, so that a column and its place in the query cannot drift apart. RefrescoItemsConsulta adds
// the WHERE later.
void FRMOrdenesCompra::columnasBrowse()
{
    ColumnasCabezas(
        {{"PROVEEDOR", "Proveedor"},
         {"RAZONSOC", "Razón Social"},
         {"NUMERO", "Número"},
         {"CODIGO", "Código"},
         {"FECEMISION", "Emisión"},
         {"FECRECEP", "Recepción"},
         {"CONDCOMPRA", "Cond. Compra"},
         {"ACTUALIZA", "Actualización"},
         {"BONIFICA1", "Bonificación 1"},
         {"BONIFICA2", "Bonificación 2"},
         {"TRANSPORTE", "Transporte"},
         {"REFERENCIA", "Referencia"},
         {"CONGELA", "Congela"},
         {"ENTREGA", "Lugar de Entrega"},
         {"MONEDAINGR", "M.Ingreso"},
         {"MONEDAEMIS", "M. Emisión"},
         {"OPERACION", "T.O."},
         {"REMITO", "Remito"},
         {"FACTURA", "Factura"}},
        {{"USRAPROB", "Usuario Aprobó"}, {"FECAPROB", "Fecha Aprobación"}},
        {QStringLiteral("NUMERO"), QStringLiteral("REMITO"), QStringLiteral("FACTURA")});

    // The items: the units ordered and received, per size when the company works with sizes
    // (then without packages), and what is still pending.
    const bool talles = Gestion().Talle;
    // columnas and titulos run in parallel: the title at a position belongs to the column at the
    // same position. Whatever is added to one must be added to the other at once, or all the
    // titles after it shift.
    QStringList columnas{QStringLiteral("ITEM"),     QStringLiteral("ARTICULO"),
                         QStringLiteral("DESCRIP"),  QStringLiteral("DEPENTRADA"),
                         QStringLiteral("PRESENTA"), QStringLiteral("DESCUENTO"),
                         QStringLiteral("PRECIO")};
    QStringList titulos{QStringLiteral("Item"),
                        QStringLiteral("Artículo"),
                        QStringLiteral("Descripción del Artículo"),
                        QStringLiteral("Depósito"),
                        QStringLiteral("Presentación"),
                        QStringLiteral("Descuento"),
                        QStringLiteral("Precio")};
    // One pass for what was ordered and one for what was received. The suffix completes the column
    // names, so PED gives BULTPED and CANTPED, and REC gives BULTREC and CANTREC.
    for (const auto &[sufijo, bultos, unidades, talle] :
         {std::tuple{"PED", "Bultos Pedidos", "Unidades Pedidas", "Pedido T %1"},
          std::tuple{"REC", "Bultos Recibidos", "Unidades Recibidas", "Recibido T %1"}}) {
        const QString s = QString::fromLatin1(sufijo);
        if (!talles) {
            columnas << QStringLiteral("BULT") + s;
            titulos << QString::fromLatin1(bultos);
        }
        columnas << QStringLiteral("CANT") + s;
        titulos << QString::fromLatin1(unidades);
        if (talles)
            for (int t = 0; t < kTallesOrden; ++t) {
                // The column counts sizes from 0 and the title from 1, both in two digits: for
                // PED, t = 0 gives the column CANTPEDT00 under the title "Pedido T 01".
                columnas << QStringLiteral("CANT%1T%2").arg(s).arg(t, 2, 10, QLatin1Char('0'));
                titulos << QString::fromLatin1(talle).arg(t + 1, 2, 10, QLatin1Char('0'));
            }
    }
    for (const auto &[c, t] :
         {std::pair{"FECRECEP", "Recepción"}, std::pair{"CUMPLIDO", "Cumplido"},
          std::pair{"DEPARTAMENTO", "Departamento"}, std::pair{"NROREQ", "Requerimiento"},
          std::pair{"ITEMREQ", "Item Req."}, std::pair{"PLANILLA", "Planilla Compras"}}) {
        columnas << QString::fromLatin1(c);
        // Read as UTF-8 because titles such as "Recepción" carry accents, which fromLatin1 would
        // turn into two wrong characters. The column names are plain ASCII, where both readings
        // agree.
        titulos << QString::fromUtf8(t);
    }
    if (!talles) {
        columnas << QStringLiteral("BULTPEN");
        titulos << QStringLiteral("Bultos Pendientes");
    }
    columnas << QStringLiteral("CANTPEN");
    titulos << QStringLiteral("Unidades Pendientes");
    for (const auto &[c, t] : VentanaDocumento::ColumnasAltaItems()) {
        columnas << QString::fromLatin1(c);
        titulos << QString::fromUtf8(t);
    }
    QStringList select;
    for (int i = 0; i < columnas.size(); ++i) {
        const QString &c = columnas[i];
        // Packages and units ordered, received and pending as the company writes them, the
        // discount as a percentage.
        ColumnaGrilla columna{.DataField = c, .Caption = titulos[i]};
        if (c == QLatin1String("BULTPED") || c == QLatin1String("BULTREC") ||
            c == QLatin1String("BULTPEN"))
            columna.NumberFormat = DatosGenerales.FormatoBultos;
        else if (c == QLatin1String("CANTPED") || c == QLatin1String("CANTREC") ||
                 c == QLatin1String("CANTPEN"))
            columna.NumberFormat = DatosGenerales.FormatoCantidades;
        else if (c == QLatin1String("DESCUENTO"))
            columna.NumberFormat = QStringLiteral("##0.00");
        else if (c == QLatin1String("DESCRIP"))
            columna.Width = 2800;
        // Only the columns given a pattern go to the right. The comparisons above are with whole
        // names, so size columns such as CANTPEDT00 get neither pattern nor alignment, and neither
        // does PRECIO.
        if (!columna.NumberFormat.isEmpty())
            columna.Alignment = Qt::AlignRight;
        TablaI->AgregoColumna(columna);
        // The description comes from the article file and the pending columns are computed; the
        // rest must be columns of OCITEMS. The first four letters pick the pair: BULTPEN becomes
        // BULTPED less BULTREC and CANTPEN becomes CANTPED less CANTREC. COALESCE counts a null as
        // zero, since a null on either side would make the whole difference null.
        if (c == QLatin1String("DESCRIP"))
            select << QStringLiteral("ARTICULO.DESCRIP");
        else if (c == QLatin1String("BULTPEN") || c == QLatin1String("CANTPEN"))
            select << QStringLiteral(
                          "COALESCE(OCITEMS.%1PED, 0) - COALESCE(OCITEMS.%1REC, 0) AS %2")
                          .arg(c.left(4), c);
        else
            select << QStringLiteral("OCITEMS.") + c;
    }
    // Both states keep the pointer that get() returns now, so a connection opened anew would have
    // to be set here again.
    m_estadoC.grilla = TablaC;
    m_estadoC.conexion = ConexionGestionData.get();
    m_estadoC.select = QStringLiteral("SELECT * FROM OCCABEZA ");
    m_estadoC.orden = QStringLiteral(" ORDER BY PROVEEDOR,NUMERO");
    m_estadoC.nombre = QStringLiteral("Ordenes de Compra Cabeza");
    m_estadoI.grilla = TablaI;
    m_estadoI.conexion = ConexionGestionData.get();
    // The supplier and number lead the query although they are not columns of this grid. The LEFT
    // JOIN keeps an item whose article is no longer on file; it is listed with an empty
    // description.
    m_estadoI.select = QStringLiteral("SELECT OCITEMS.PROVEEDOR, OCITEMS.NUMERO, ") +
                       select.join(QStringLiteral(", ")) +
                       QStringLiteral(" FROM OCITEMS LEFT JOIN ARTICULO ON OCITEMS.ARTICULO = "
                                      "ARTICULO.NUMERO ");
    m_estadoI.orden = QStringLiteral(" ORDER BY OCITEMS.ITEM");
    m_estadoI.nombre = QStringLiteral("Ordenes de Compra Items");
}

// Fills the lists once, when the window is built. limpioOrden later reads their current values and
// dejoCabecera asks whether they have any entry.
void FRMOrdenesCompra::cargoCombos()
{
    const auto combo = [](const Campos::Tabla &t, const char *nombre) {
        return t.Control<ComboMultiColumna>(QString::fromLatin1(nombre));
    };
    RutinasDorsel::CargoComboTablas(*combo(*m_datos, "COMCodMov"), QStringLiteral("12"), 2, 15,
                                    QStringLiteral("OC"));
    RutinasDorsel::CargoComboTablas(*combo(*m_datos, "COMCondicionCpa"), QStringLiteral("08"), 2,
                                    30, QStringLiteral("C"));
    RutinasDorsel::CargoComboTablas(*combo(*m_datos, "COMTransporte"), QStringLiteral("07"), 3, 30,
                                    {});
    RutinasDorsel::CargoComboTablas(*combo(*m_datos, "COMOperacion"), QStringLiteral("25"), 2, 20,
                                    {});
    RutinasDorsel::CargoComboTablas(*combo(*m_cabeza, "COMSucursal"), QStringLiteral("26"), 4, 20,
                                    QStringLiteral("NFE"));
    // Has to follow the filling of the branch list, because it takes out of it the branches this
    // user may not use.
    RutinasDorsel::QuitoItemsRestringidos(*combo(*m_cabeza, "COMSucursal"), QStringLiteral("S"), 4);
    // The order fixes the index of each currency: "Local" is 0 and "Extranjera" is 1, as the
    // letters LE of the two fields and muestroCabecera expect.
    for (const char *moneda : {"OPTMonedaO", "OPTMonedaI"})
        for (const char *nombre : {"Local", "Extranjera"})
            m_datos->Control<ListaOpciones>(QString::fromLatin1(moneda))
                ->AddItem(QString::fromLatin1(nombre));
}

// Reads a column of the current row of the orders list, trimmed, and gives an empty text when
// nothing has been listed or no row was found. Callers build on that: an empty PROVEEDOR means
// there is no order to act on, and a blank USRAPROB or USRANULACION means not approved or not
// annulled.
QString FRMOrdenesCompra::valorConsulta(const char *campo) const
{
    if (TablaC->CantidadFilas() == 0 || TablaC->Modelo() == nullptr)
        return {};
    return TablaC->Modelo()
        ->Valor(TablaC->FilaActual(), QString::fromLatin1(campo))
        .toString()
        .trimmed();
}

void FRMOrdenesCompra::ConsultoOrdenes()
{
    ConsultoRango(QStringLiteral("PROVEEDOR"), DatosGenerales.EstructuraProveedores, {}, {}, {});
}

// Lists the items of the order on the current row. A list that is hidden is not queried, so after
// showing it again this has to be called, as ProcesoOpcion does after veoItems.
void FRMOrdenesCompra::RefrescoItemsConsulta()
{
    if (!TablaI->isVisibleTo(this))
        return;
    // Assigned from scratch on each call, so the condition that may be appended below does not
    // pile up. The two values must keep the order of the question marks.
    m_estadoI.where = QStringLiteral(" WHERE OCITEMS.PROVEEDOR = ? AND OCITEMS.NUMERO = ?");
    m_estadoI.valoresWhere = {valorConsulta("PROVEEDOR"), valorConsulta("NUMERO")};
    // What is still open: not fulfilled, and packages still to receive.
    if (RutinasGenerales::LeoOpcionUsuario(kSeccionOpciones, QStringLiteral("NoCumplidos")))
        m_estadoI.where +=
            QStringLiteral(" AND OCITEMS.CUMPLIDO <> 'S' AND "
                           "COALESCE(OCITEMS.BULTPED, 0) > COALESCE(OCITEMS.BULTREC, 0)");
    RutinasGrilla::AbroGrilla(*this, m_estadoI);
}

// Puts a fresh document in the place of the current one and keeps only its action. The old object
// is destroyed here, so a reference to *m_documento taken before this call, or before NuevaOrden,
// cargoOrden or vuelvoAlBrowse, which call it, must not be used afterwards.
void FRMOrdenesCompra::limpioOrden()
{
    const QString accion = m_documento->accion;
    const QString primera = m_documento->primeraAccion;
    // The combos and "Congela Precio" keep what they show for the next order.
    m_documento = std::make_unique<DocumentoOrdenCompra>();
    m_documento->accion = accion;
    m_documento->primeraAccion = primera;
    Cabecera &c = m_documento->cabecera;
    const auto combo = [this](const char *nombre) {
        return m_datos->Valor(QString::fromLatin1(nombre)).toString().trimmed();
    };
    // Read from the widgets before muestroCabecera writes the new document over them; in the other
    // order the combos would be blanked.
    c.codigo = combo("COMCodMov");
    c.condicion = combo("COMCondicionCpa");
    c.transporte = combo("COMTransporte");
    c.operacion = combo("COMOperacion");
    c.congelaPrecio = m_datos->Valor(QStringLiteral("CHKCongela")).toBool();
    // The fresh header has no pending change, so the next dejoCabecera will not recalculate on
    // account of the previous order.
    m_cambioCabecera = false;
    muestroCabecera();
    muestroItems();
    muestroTotales();
}

// Copies the header from the document to the widgets and changes nothing in the document. It is
// the counterpart of tomoCabecera: a new header field has to be added to both.
void FRMOrdenesCompra::muestroCabecera()
{
    const Cabecera &c = m_documento->cabecera;
    m_cabeza->setValor(QStringLiteral("TXTProveedor"), c.proveedor);
    // The transitory branch of an order not yet numbered is not put in the combo, which goes on
    // showing the branch the user chose.
    if (c.sucursal != kSucursalTransitoria)
        m_cabeza->setValor(QStringLiteral("COMSucursal"), c.sucursal);
    // The label is empty while the order has no number, for example "0001-00000012" otherwise.
    // CanceloOrden relies on this to tell whether a header has already been written.
    LBLNumero->setText(c.numero.isEmpty() ? QString() : c.sucursal + QLatin1Char('-') + c.numero);
    MuestroTercero(c.razonSocial, c.direccion,
                   c.localidad.isEmpty() && c.codPostal.isEmpty()
                       ? QString()
                       : c.localidad + QStringLiteral(" - ") + c.codPostal);
    Campos::Tabla &t = *m_datos;
    // The currency lists take an index and not a letter: "E" selects 1, and "L" or a blank selects
    // 0.
    for (const auto &[nombre, valor] :
         {std::pair{"COMCodMov", QVariant(c.codigo)},
          std::pair{"TXTEmision", QVariant(c.emision)},
          std::pair{"TXTRecepcion", QVariant(c.recepcion)},
          std::pair{"COMCondicionCpa", QVariant(c.condicion)},
          std::pair{"COMTransporte", QVariant(c.transporte)},
          std::pair{"TXTReferencia", QVariant(c.referencia)},
          std::pair{"TXTEntrega", QVariant(c.entrega)},
          std::pair{"COMOperacion", QVariant(c.operacion)},
          std::pair{"CHKCongela", QVariant(c.congelaPrecio)},
          std::pair{"TXTActualizacion", QVariant(c.actualiza)},
          std::pair{"TXTBonificacion1", QVariant(c.bonificacion1)},
          std::pair{"TXTBonificacion2", QVariant(c.bonificacion2)},
          std::pair{"OPTMonedaO", QVariant(c.monedaOrigen == QLatin1String("E") ? 1 : 0)},
          std::pair{"OPTMonedaI", QVariant(c.monedaImpresion == QLatin1String("E") ? 1 : 0)},
          std::pair{"CHKCongelaCot", QVariant(c.congelaCotizacion)},
          std::pair{"TXTCotizacion", QVariant(c.cotizacion)},
          std::pair{"TXTRemitoS", QVariant(c.remitoS)},
          std::pair{"TXTRemito", QVariant(c.remito)},
          std::pair{"TXTFacturaS", QVariant(c.facturaS)},
          std::pair{"TXTFactura", QVariant(c.factura)}})
        t.setValor(QString::fromLatin1(nombre), valor);
    if (m_documento->Nuevo())
        PropongoUnicas({"COMCodMov", "COMCondicionCpa", "COMTransporte", "COMOperacion"});
}

// Brings the typed fields into the document's header. It leaves out the supplier and the branch,
// which AceptoCabecera sets, and it notes whether anything that affects the items was changed.
void FRMOrdenesCompra::tomoCabecera()
{
    Cabecera &c = m_documento->cabecera;
    const Campos::Tabla &t = *m_datos;
    const auto txt = [&](const char *n) {
        return t.Valor(QString::fromLatin1(n)).toString().trimmed();
    };
    const auto num = [&](const char *n) { return t.Valor(QString::fromLatin1(n)).toDouble(); };
    // Copied before the fields are read, since the comparison at the end needs the values from
    // before.
    const Cabecera antes = c;
    c.codigo = txt("COMCodMov");
    c.emision = t.Valor(QStringLiteral("TXTEmision")).toDate();
    c.recepcion = t.Valor(QStringLiteral("TXTRecepcion")).toDate();
    c.condicion = txt("COMCondicionCpa");
    c.transporte = txt("COMTransporte");
    c.referencia = txt("TXTReferencia");
    c.entrega = txt("TXTEntrega");
    c.operacion = txt("COMOperacion");
    c.congelaPrecio = t.Valor(QStringLiteral("CHKCongela")).toBool();
    c.actualiza = num("TXTActualizacion");
    c.bonificacion1 = num("TXTBonificacion1");
    c.bonificacion2 = num("TXTBonificacion2");
    c.monedaOrigen = t.Letra(QStringLiteral("OPTMonedaO"));
    c.monedaImpresion = t.Letra(QStringLiteral("OPTMonedaI"));
    c.congelaCotizacion = t.Valor(QStringLiteral("CHKCongelaCot")).toBool();
    c.cotizacion = num("TXTCotizacion");
    c.remitoS = txt("TXTRemitoS");
    c.remito = txt("TXTRemito");
    c.facturaS = txt("TXTFacturaS");
    c.factura = txt("TXTFactura");
    // The mark accumulates: once the emission date, the update, a discount or the condition
    // changes, it stays set through later calls that find no difference, until dejoCabecera takes
    // it. Going from a discount of 5 to 10 and reading the header twice therefore still
    // recalculates the items.
    m_cambioCabecera = m_cambioCabecera || c.emision != antes.emision ||
                       c.actualiza != antes.actualiza || c.bonificacion1 != antes.bonificacion1 ||
                       c.bonificacion2 != antes.bonificacion2 || c.condicion != antes.condicion;
}

// First applies what the order itself allows and then the user's bars, so a bar wins over the
// order. With habilito false it turns off the barred fields and the origin currency, and enables
// nothing.
void FRMOrdenesCompra::habilitoCampos(bool habilito)
{
    const auto pongo = [this](const char *nombre, bool si) {
        if (QWidget *w = m_datos->Control(QString::fromLatin1(nombre)))
            w->setEnabled(si);
    };
    if (habilito) {
        // The origin currency is open only when the movement code does not fix one, so the code
        // has to be read into the document before this is called.
        pongo("TXTCotizacion", m_datos->Valor(QStringLiteral("CHKCongelaCot")).toBool());
        pongo("OPTMonedaO", m_documento->codigo.monedaFija.isEmpty());
    }
    const struct
    {
        int posicion;
        const char *campo;
    } bloqueos[] = {{4, "COMCodMov"},         {5, "COMCondicionCpa"},   {6, "TXTEmision"},
                    {7, "TXTRecepcion"},      {8, "COMTransporte"},     {9, "TXTEntrega"},
                    {10, "CHKCongela"},       {11, "OPTMonedaI"},       {12, "TXTActualizacion"},
                    {13, "TXTBonificacion1"}, {13, "TXTBonificacion2"}, {14, "TXTReferencia"},
                    {21, "CHKCongelaCot"},    {22, "TXTCotizacion"}};
    // Bars only take away: a field whose bar is not set keeps the state it had. Position 13
    // governs both discounts, which is why it appears twice.
    for (const auto &b : bloqueos)
        if (barrada(b.posicion))
            pongo(b.campo, false);
    if (!habilito)
        pongo("OPTMonedaO", false);
}

// Redraws the whole grid from the document and is called after each change to the rows, because
// the cells are plain texts and do not follow the document by themselves.
void FRMOrdenesCompra::muestroItems()
{
    const DocumentoOrdenCompra &d = *m_documento;
    const auto [formatoPrecio, formatoImporte] =
        FormatosItems(d.cabecera.monedaOrigen == QLatin1String("E"));
    m_lineas.Redimensiono(kFilasOrden, kColumnasTabla);
    // Rows not in use are passed over, so their cells stay as Redimensiono leaves them.
    for (int f = 0; f < kFilasOrden; ++f) {
        if (!d.items.EnUso(f))
            continue;
        const FilaOrden &r = d.items.filas[std::size_t(f)];
        // These cells follow the order of kColumnasItems. The loop below reads one for each column
        // without checking the length, so a column added there needs its cell here. An amount
        // marked as empty shows a blank, not a zero.
        const QStringList celdas =
            VentanaDocumento::PrimerasCeldas(
                r, RutinasGenerales::FormateoPatron(r.descuento, QStringLiteral("##0.00"))) +
            QStringList{r.recepcion.toString(QStringLiteral("dd/MM/yyyy")),
                        RutinasGenerales::FormateoPatron(r.precio, formatoPrecio),
                        VentanaDocumento::Cantidad(r.pedido),
                        VentanaDocumento::Cantidad(r.recibido),
                        r.importeVacio
                            ? QString()
                            : RutinasGenerales::FormateoPatron(r.importe, formatoImporte),
                        r.cumplido,
                        VentanaDocumento::Cantidad(Pendiente(r))};
        for (int c = 0; c < kColumnasTabla; ++c)
            m_lineas(f, c) = celdas[c];
    }
    Tabla->Refresco();
    // The current row may keep its position while its contents change, and then no row signal
    // arrives; the sizes are therefore refreshed by hand.
    muestroTalles(Tabla->FilaActual());
}

void FRMOrdenesCompra::tallesConFondoDeItems()
{
    // The whole style is read, one value is changed and all of it is applied again, so the sizes
    // grid keeps the rest of its own appearance.
    GrillaConfigurable &talles = *m_talles->Grilla();
    GrillaConfigurable::Estilo estilo = talles.EstiloActual();
    estilo.fondo = Tabla->EstiloActual().fondo;
    talles.AplicoEstilo(estilo);
}

// Shows the units per size of one row. The labels come from the size code of its article, so the
// article is read each time the row changes; a row not in use, an article not found or one without
// labels clears the grid.
void FRMOrdenesCompra::muestroTalles(int fila)
{
    if (!Gestion().Talle)
        return;
    const DocumentoOrdenCompra &d = *m_documento;
    ClsArticulo articulo;
    articulo.setConexionActiva(Gestion());
    // EnUso comes first on purpose: with no current row the index is -1, and filas must not be
    // reached with it.
    const QStringList rotulos =
        d.items.EnUso(fila) && articulo.Leer(d.items.filas[std::size_t(fila)].articulo, false)
            ? RutinasDorsel::RotulosTalles(articulo.CODTALLE().trimmed())
            : QStringList();
    if (rotulos.isEmpty()) {
        m_talles->Limpio();
        return;
    }
    const FilaOrden &f = d.items.filas[std::size_t(fila)];
    m_talles->Muestro(rotulos, [&f](int tipo, int talle) {
        return (tipo == 0 ? f.tallesPedidos : f.tallesRecibidos)[std::size_t(talle)];
    });
}

void FRMOrdenesCompra::muestroTotales()
{
    const DocumentoOrdenCompra &d = *m_documento;
    // ultimaFila is the index of the last row and is negative when the order has no items, which
    // is what the last argument reports.
    m_totales->Muestro(d.totales.Etiquetas(), d.cabecera.monedaOrigen == QLatin1String("E"),
                       d.items.ultimaFila < 0);
}

// Checks the header before it is left and brings the items in line with it. GraboOrden also calls
// it, with 0, when saving from the header tab. On failure it returns false, with the user taken
// back to the field that ControloCabecera named.
bool FRMOrdenesCompra::dejoCabecera(int pestania)
{
    tomoCabecera();
    DocumentoOrdenCompra &d = *m_documento;
    const auto lista = [this](const char *combo) {
        return m_datos->Control<ComboMultiColumna>(QString::fromLatin1(combo))->count() > 0;
    };
    // The check is told which lists have entries at all, so it can tell a value not chosen from a
    // list that offers nothing to choose.
    const ContextoCabecera contexto{.nuevo = d.Nuevo(),
                                    .inhabilitacion = d.proveedor.FECINHAB(),
                                    .hayCodigos = lista("COMCodMov"),
                                    .hayCondiciones = lista("COMCondicionCpa"),
                                    .hayTransportes = lista("COMTransporte")};
    if (const std::optional<QString> foco = ControloCabecera(d.cabecera, contexto)) {
        VuelvoACabecera(*foco);
        return false;
    }
    // Once the order has items, its currency and rate stand.
    if (d.items.ultimaFila >= 0)
        for (const char *nombre : {"OPTMonedaO", "CHKCongelaCot", "TXTCotizacion"})
            m_datos->Control(QString::fromLatin1(nombre))->setEnabled(false);
    // The code and the condition are read again before the recalculation below, which has to work
    // with the ones just chosen.
    d.LeoCodigo();
    d.LeoCondicion();
    // std::exchange reads the mark and clears it in one step, so a change is applied once. Without
    // a change the rows are not recalculated and only the working data is prepared.
    if (std::exchange(m_cambioCabecera, false))
        d.RecalculoItems();
    else
        d.PreparoDatos();
    muestroItems();
    muestroTotales();
    if (pestania == 1)
        Tabla->Vista()->setFocus();
    return true;
}

// Opens the panel with only the supplier, and the branch where the installation lets it be typed,
// ready for input. The tabs stay disabled until AceptoCabecera has a supplier and a written
// header.
void FRMOrdenesCompra::NuevaOrden()
{
    if (RutinasGenerales::VerificoInhabilitacion(1, m_bloqueos))
        return;
    // Set before limpioOrden, which carries the action over into the new document.
    m_documento->accion = m_documento->primeraAccion = QStringLiteral("N");
    m_editable = true;
    limpioOrden();
    Panel_0->hide();
    Panel_1->show();
    // Kept in step with the tab shown, because GraboOrden takes a 0 here to mean that the header
    // tab still has to be checked.
    m_pestania = 0;
    TabDatos->setCurrentIndex(0);
    TabDatos->setEnabled(false);
    m_cabeza->Control(QStringLiteral("TXTProveedor"))->setEnabled(true);
    m_cabeza->Control(QStringLiteral("COMSucursal"))
        ->setEnabled(DatosGenerales.IngresaSucursal == QLatin1String("S"));
    CMDAceptar->setEnabled(true);
    CMDAceptar2->setEnabled(false);
    m_cabeza->Control(QStringLiteral("TXTProveedor"))->setFocus();
}

// For a new order, reads the supplier, combines its usual values with what the user chose and
// writes the header at once; then, for any order, opens the tabs. Each failure returns false with
// the focus on the supplier and the tabs still closed.
bool FRMOrdenesCompra::AceptoCabecera()
{
    DocumentoOrdenCompra &d = *m_documento;
    QWidget *proveedor = m_cabeza->Control(QStringLiteral("TXTProveedor"));
    if (d.Nuevo()) {
        tomoCabecera();
        // Kept because LeoProveedor puts the supplier's own code, condition and carrier over the
        // ones chosen. Both versions are needed to decide between them.
        const Cabecera elegida = d.cabecera;
        if (!d.LeoProveedor(m_cabeza->Valor(QStringLiteral("TXTProveedor")).toString())) {
            proveedor->setFocus();
            return false;
        }
        // The supplier's code, condition and carrier where the lists offer them; what is
        // chosen stands otherwise.
        const Cabecera propuesta = d.cabecera;
        // The chosen values go to the widgets first and the supplier's are proposed over them. If
        // the user had code A and the supplier has B, the combo ends on B when its list offers it
        // and stays on A when not; tomoCabecera then reads back whichever stands.
        d.cabecera.codigo = elegida.codigo;
        d.cabecera.condicion = elegida.condicion;
        d.cabecera.transporte = elegida.transporte;
        // Read before muestroCabecera, which may put the document's branch into the combo. It goes
        // into the header after tomoCabecera, which does not read the branch.
        const QString sucursal = m_cabeza->Valor(QStringLiteral("COMSucursal")).toString();
        muestroCabecera();
        for (const auto &[combo, valor] : {std::pair{"COMCodMov", propuesta.codigo},
                                           std::pair{"COMCondicionCpa", propuesta.condicion},
                                           std::pair{"COMTransporte", propuesta.transporte}})
            RutinasGenerales::PropongoCombo(
                *m_datos->Control<ComboMultiColumna>(QString::fromLatin1(combo)), valor);
        tomoCabecera();
        d.cabecera.sucursal = sucursal;
        d.LeoCondicion();
        // The order may be started with no code yet: the header tab asks for it when it is
        // left. A code chosen whose row is gone is said now, nothing written.
        if (!d.cabecera.codigo.trimmed().isEmpty() && !d.LeoCodigo()) {
            Dialogos::MsgBox(QStringLiteral("Código de Movimiento Inexistente"),
                             Dialogos::Icono::Exclamacion, kTitulo);
            proveedor->setFocus();
            return false;
        }
        // From here on the order exists in the database, before it has any item. That is why
        // CanceloOrden has to abandon it and cannot just clear the window.
        if (!GraboCabecera(Gestion(), d.registro, QStringLiteral("A"), d.cabecera, false)) {
            proveedor->setFocus();
            return false;
        }
        d.PreparoDatos();
        d.LimpioTotales();
    }
    // Shown again after the writing, so that the label and the fields match the header as it
    // stands now.
    muestroCabecera();
    // The supplier and the branch close here, since the order has been written under them. The
    // button that accepts the header gives way to the one that saves, which is enabled only if the
    // order may change.
    proveedor->setEnabled(false);
    m_cabeza->Control(QStringLiteral("COMSucursal"))->setEnabled(false);
    CMDAceptar->setEnabled(false);
    CMDAceptar2->setEnabled(m_editable);
    TabDatos->setEnabled(true);
    habilitoCampos(true);
    TabDatos->setFocus();
    return true;
}

// Runs the action a menu code stands for. The first four codes work without an order on the
// current row, or check it themselves; the rest are reached only when there is one.
void FRMOrdenesCompra::ProcesoOpcion(const QString &codigo)
{
    const QString proveedor = valorConsulta("PROVEEDOR");
    const QString numero = valorConsulta("NUMERO");
    // Starts out as true for each action; AbroOrden and reimprimo lower it once they know the
    // order, while a new order or a copy keeps it.
    m_editable = true;
    if (codigo == QLatin1String("N")) {
        NuevaOrden();
    } else if (codigo == QLatin1String("M")) {
        AbroOrden();
    } else if (codigo == QLatin1String("11")) {
        inviertoOpcion("Items");
        veoItems();
        RefrescoItemsConsulta();
    } else if (codigo == QLatin1String("12")) {
        inviertoOpcion("NoCumplidos");
        RefrescoItemsConsulta();
    } else if (proveedor.isEmpty()) {
        // Every other action needs an order on the current row.
    } else if (codigo == QLatin1String("C")) {
        copio(proveedor, numero);
    } else if (codigo == QLatin1String("I")) {
        reimprimo(proveedor, numero);
    } else if (codigo == QLatin1String("13")) {
        RutinasGenerales::AbroImagenesAdjuntos(QStringLiteral("OC") + proveedor + QLatin1Char('-') +
                                               numero);
    } else if (CambioDeCodigo(codigo)) {
        // The test just made guarantees that the code stands for a change, so cambioEstado
        // dereferences the optional without asking again.
        cambioEstado(codigo, proveedor, numero);
    }
    // Loading an order does not count as the user changing its header, so the first dejoCabecera
    // will not recalculate because of it.
    m_cambioCabecera = false;
}

// Gathers the state of the current row, the user's bars and the two options, from which the menu
// decides its entries. An empty code means that nothing was chosen.
void FRMOrdenesCompra::MenuCabecera(const QPoint &donde)
{
    FilaMenu fila;
    fila.actual = hayDocumento();
    fila.usuarioAnulacion = valorConsulta("USRANULACION");
    fila.usuarioAprobacion = valorConsulta("USRAPROB");
    ContextoMenu contexto;
    contexto.bloqueos = m_bloqueos;
    contexto.usuario = Gestion().AppUserLoggin;
    contexto.mostrarItems =
        RutinasGenerales::LeoOpcionUsuario(kSeccionOpciones, QStringLiteral("Items"));
    contexto.ocultarCumplidos =
        RutinasGenerales::LeoOpcionUsuario(kSeccionOpciones, QStringLiteral("NoCumplidos"));
    // The qualification is needed: inside this class the plain name MenuCabecera is the method
    // itself and hides the function of the namespace.
    const QString codigo =
        MenuABM::MuestroOpciones(donde, OrdenesCompra::MenuCabecera(fila, contexto));
    if (!codigo.isEmpty())
        ProcesoOpcion(codigo);
}

// Asks for confirmation and applies a change of state to the order on the current row. It must be
// called only with a code CambioDeCodigo knows.
void FRMOrdenesCompra::cambioEstado(const QString &codigo, const QString &proveedor,
                                    const QString &numero)
{
    const Cambio cambio = *CambioDeCodigo(codigo);
    // The user's bars of each change; its state is checked again inside its posting.
    const struct
    {
        Cambio cambio;
        int posicion;
    } barras[] = {{Cambio::Eliminar, 2},
                  {Cambio::Anular, 23},
                  {Cambio::Cumplida, 20},
                  {Cambio::Aprobar, 27},
                  {Cambio::Desaprobar, 27}};
    for (const auto &b : barras)
        if (b.cambio == cambio && RutinasGenerales::VerificoInhabilitacion(b.posicion, m_bloqueos))
            return;
    // Only deletion looks at the state shown in the list beforehand. An order both annulled and
    // approved gets the two messages, one after the other, before the method gives up.
    if (cambio == Cambio::Eliminar) {
        const QString orden = QStringLiteral("La Orden de Compra ") + numero;
        const bool anulada = !valorConsulta("USRANULACION").isEmpty();
        const bool aprobada = !valorConsulta("USRAPROB").isEmpty();
        if (anulada)
            Dialogos::MsgBox(orden + QStringLiteral(" está Anulada, No se puede eliminar."),
                             Dialogos::Icono::Informacion, kTitulo);
        if (aprobada)
            Dialogos::MsgBox(orden + QStringLiteral(" está Aprobada, No se puede eliminar."),
                             Dialogos::Icono::Informacion, kTitulo);
        if (anulada || aprobada)
            return;
    }
    // "No" is the default answer, so an Enter pressed without reading changes nothing.
    if (Dialogos::MsgBox(Pregunta(cambio) + numero, Dialogos::Icono::Pregunta, kTitulo,
                         Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) == Dialogos::Respuesta::Si) {
        {
            // The inner block ends the hourglass as soon as the change is done, before the lists
            // are refreshed.
            const Sistema::RelojDeArena reloj;
            CambioEstado(cambio, proveedor, numero, Gestion().AppUserLoggin);
        }
        if (TablaC->Modelo() != nullptr)
            RutinasGrilla::RefrescoGrilla(m_estadoC);
        RefrescoItemsConsulta();
    }
    TablaC->Vista()->setFocus();
}

// Empties the window and loads an order into it. The caller sets the action first, because
// limpioOrden keeps it, and must take its own reference to the document after this returns.
bool FRMOrdenesCompra::cargoOrden(const QString &proveedor, const QString &numero)
{
    limpioOrden();
    DocumentoOrdenCompra &d = *m_documento;
    if (!d.Cargo(proveedor, numero, true)) {
        // Deleted or purged elsewhere: the list shows what is left.
        if (TablaC->Modelo() != nullptr)
            RutinasGrilla::RefrescoGrilla(m_estadoC);
        return false;
    }
    muestroCabecera();
    muestroItems();
    muestroTotales();
    return true;
}

// Expects the order to be loaded and m_editable to be decided, since both calls depend on it.
void FRMOrdenesCompra::muestroPanel()
{
    MuestroDocumentoAbierto(m_editable);
    habilitoCampos(m_editable);
    TabDatos->setFocus();
}

void FRMOrdenesCompra::AbroOrden()
{
    const QString proveedor = valorConsulta("PROVEEDOR");
    const QString numero = valorConsulta("NUMERO");
    if (proveedor.isEmpty())
        return;
    // Set before loading: cargoOrden goes through limpioOrden, which hands the action on to the
    // new document.
    m_documento->accion = m_documento->primeraAccion = QStringLiteral("M");
    if (!cargoOrden(proveedor, numero))
        return;
    const DocumentoOrdenCompra &d = *m_documento;
    EstadoOrden estado;
    // The state is taken from the record just loaded and not from the list, which may have been
    // queried some time ago.
    estado.anulada = !d.registro.USRANULACION().trimmed().isEmpty();
    estado.aprobada = !d.registro.USRAPROB().trimmed().isEmpty();
    // One item with a planilla is enough to mark the whole order.
    for (int f = 0; f <= d.items.ultimaFila; ++f)
        estado.dePlanilla = estado.dePlanilla ||
                            (d.items.EnUso(f) && !d.items.filas[std::size_t(f)].planilla.isEmpty());
    // An order that may not be edited is still opened, only with its fields and the saving button
    // closed.
    m_editable = OrdenesCompra::Editable(numero, estado, m_bloqueos);
    muestroPanel();
}

void FRMOrdenesCompra::copio(const QString &proveedor, const QString &numero)
{
    // Copying makes a new order, so it obeys the same bar, 1, as NuevaOrden.
    if (RutinasGenerales::VerificoInhabilitacion(1, m_bloqueos))
        return;
    const std::optional<QString> copia = CopioOrden(proveedor, numero);
    if (!copia) {
        if (TablaC->Modelo() != nullptr)
            RutinasGrilla::RefrescoGrilla(m_estadoC);
        return;
    }
    // The copy goes on as a new order, under its temporary number until it is saved.
    m_documento->accion = m_documento->primeraAccion = QStringLiteral("N");
    if (!cargoOrden(proveedor, *copia))
        return;
    muestroPanel();
}

// Loads the order only to print it and returns to the list, whether or not it could be loaded.
// Everything in the panel is closed meanwhile.
void FRMOrdenesCompra::reimprimo(const QString &proveedor, const QString &numero)
{
    if (RutinasGenerales::VerificoInhabilitacion(25, m_bloqueos))
        return;
    m_documento->accion = m_documento->primeraAccion = QStringLiteral("I");
    if (cargoOrden(proveedor, numero)) {
        m_editable = false;
        MuestroDocumentoAbierto(false);
        TabDatos->setEnabled(false);
        // A cancel during the printing would reach limpioOrden and destroy the document
        // ImprimoOrden is still using, so the button stays off until it ends.
        CMDCancelar2->setEnabled(false);
        ImprimoOrden(*m_documento, pidoComentario());
        CMDCancelar2->setEnabled(true);
    }
    vuelvoAlBrowse();
}

// The option is stored at once and read again wherever it is needed, so no member has to be kept
// in step with it.
void FRMOrdenesCompra::inviertoOpcion(const char *opcion)
{
    const QString o = QString::fromLatin1(opcion);
    RutinasGenerales::GraboOpcionUsuario(kSeccionOpciones, o,
                                         !RutinasGenerales::LeoOpcionUsuario(kSeccionOpciones, o));
}

// Changes only whether the list is seen; filling it is the task of RefrescoItemsConsulta, which
// must come afterwards.
void FRMOrdenesCompra::veoItems()
{
    TablaI->setVisible(
        RutinasGenerales::LeoOpcionUsuario(kSeccionOpciones, QStringLiteral("Items")));
}

PidoComentario FRMOrdenesCompra::pidoComentario()
{
    // The function returned keeps a pointer to this window, so it must not be called after the
    // window is gone. Each call opens a new dialog.
    return [this] {
        FRMComentario dialogo(this);
        dialogo.exec();
    };
}

// Prints the order just saved, and then does what some installations add: DAST sends it by mail,
// and QELM may ask for a legend, only for new orders and only when LeyendaAPedir finds one to ask
// for.
void FRMOrdenesCompra::imprimoGuardada()
{
    DocumentoOrdenCompra &d = *m_documento;
    ImprimoOrden(d, pidoComentario());
    if (DatosGenerales.NMOD == QLatin1String("DAST"))
        EnvioOCporMailDastrel(d);
    if (DatosGenerales.NMOD != QLatin1String("QELM") || !d.Nuevo())
        return;
    const std::optional<PedidoLeyenda> pedido = LeyendaAPedir(d);
    if (!pedido)
        return;
    auto &p = RutinasGenerales::ParametrosTexto;
    // The legend dialog shares its data with this method through the global parameters: the number
    // of lines and the title go in, and the lines typed come back from position 1 on. They are
    // cleared first so that nothing from an earlier use remains.
    RutinasGenerales::LimpioParametros();
    RutinasGenerales::ParametrosEntero[0] = pedido->lineas;
    p[0] = pedido->titulo;
    p[100] = QStringLiteral("P");
    // Read below as the sign that the dialog was accepted; lowered first, or a true left over from
    // another search would pass for an acceptance.
    Encontrado = false;
    QStringList leyenda;
    {
        FRMLeyenda dialogo(this);
        dialogo.exec();
        // Position 0 held the title, so the lines begin at 1: a dialog with 3 lines is read from
        // 1, 2 and 3. The second limit keeps the index inside the parameters.
        for (int i = 1; i <= dialogo.Lineas() && i < RutinasGenerales::kParametros; ++i)
            leyenda << p[std::size_t(i)];
    }
    const bool aceptada = Encontrado;
    RutinasGenerales::LimpioParametros();
    if (aceptada)
        ImprimoLeyenda(d, leyenda);
}

// Saves the order and chooses where the user goes next. The asking for a number and a comment is
// passed to Grabo as functions, so the document can request them when it needs them without
// knowing the window.
void FRMOrdenesCompra::GraboOrden()
{
    // The other tabs were reached through dejoCabecera, so its checks are run here only when the
    // header tab is the one showing.
    if (!m_editable || (m_pestania == 0 && !dejoCabecera(0)))
        return;
    tomoCabecera();
    DocumentoOrdenCompra &d = *m_documento;
    // Filled with zeros on the left to four characters: "3" becomes "0003". A longer code is not
    // cut.
    const QString sucursal = DatosGenerales.Sucursal.trimmed().rightJustified(4, QLatin1Char('0'));
    const auto pido = [&] {
        return EligoNumeracion({.codigo = QStringLiteral("OC"),
                                .letra = QStringLiteral("X"),
                                .sucursal = sucursal,
                                .bloqueo = barrada(24),
                                .casilla = qint16(d.codigo.numerador)});
    };
    const auto comento = [this](const QString &comentario) {
        return RutinasDorsel::PidoComentario(comentario, [this] {
            FRMComentario dialogo(this);
            dialogo.exec();
        });
    };
    // The outcome decides the rest: Detenida stays in the order, SinCopias goes back to the
    // movement code, Grabada prints, and Sigue returns to the list without printing.
    const DocumentoOrdenCompra::Fin fin = d.Grabo(pido, comento);
    if (fin == DocumentoOrdenCompra::Fin::SinCopias)
        VuelvoACabecera(QStringLiteral("COMCodMov"));
    if (fin == DocumentoOrdenCompra::Fin::Detenida || fin == DocumentoOrdenCompra::Fin::SinCopias)
        return;
    if (fin == DocumentoOrdenCompra::Fin::Grabada) {
        // Put back to the action the order was opened with, because the printing asks Nuevo() to
        // know whether this is a new order.
        d.accion = d.primeraAccion;
        imprimoGuardada();
    }
    // primeraAccion has to be read before either exit, since both replace the document that d
    // refers to.
    if (fin == DocumentoOrdenCompra::Fin::Sigue || d.primeraAccion != QLatin1String("N")) {
        vuelvoAlBrowse();
        return;
    }
    // A new order saved: the panel is ready for the next one.
    NuevaOrden();
}

// On a new order whose header is already written, abandons it and offers an empty one; with
// nothing written yet, returns to the list. Cancelling twice therefore first drops the order and
// then leaves the panel. A copy counts as a new order here.
void FRMOrdenesCompra::CanceloOrden()
{
    DocumentoOrdenCompra &d = *m_documento;
    if (d.Nuevo() && !d.cabecera.proveedor.isEmpty() && !LBLNumero->text().isEmpty()) {
        AbandonoOrden(Gestion(), d.cabecera.proveedor, d.cabecera.Numero());
        NuevaOrden();
        return;
    }
    vuelvoAlBrowse();
}

void FRMOrdenesCompra::vuelvoAlBrowse()
{
    Panel_1->hide();
    Panel_0->show();
    // Cleared before limpioOrden, which would otherwise carry the action over and leave the list
    // with a document that still looks new or open.
    m_documento->accion.clear();
    limpioOrden();
    if (TablaC->Modelo() != nullptr)
        RutinasGrilla::RefrescoGrilla(m_estadoC);
    TablaC->Vista()->setFocus();
}

// Edits a row in the item dialog. fila changes only when the dialog is accepted, so on false the
// caller still has what it passed.
bool FRMOrdenesCompra::abroDialogo(FilaOrden &fila, bool nuevo)
{
    ItemOC item;
    item.fila = fila;
    item.modo = nuevo ? QStringLiteral("N") : QStringLiteral("M");
    item.moneda = m_documento->cabecera.monedaOrigen;
    // A deposit fixed by the movement code cannot be changed in the item; only an order whose code
    // leaves it blank allows that.
    item.cambiaDeposito =
        m_documento->codigo.deposito.isEmpty() ? QStringLiteral("S") : QStringLiteral("N");
    item.aceptaHabilitado = m_editable;
    // Installation SULD hands the row's texts over in the shared lines, and takes them back.
    const bool textos = DatosGenerales.NMOD.trimmed() == QLatin1String("SULD");
    if (textos) {
        // Emptied first, so that lines left by another item do not show up in this one.
        LineasTexto = {};
        std::copy(fila.textos.begin(), fila.textos.end(), LineasTexto.begin());
    }
    // The dialog keeps a reference to item, so item is declared before it and outlives it.
    FRMOCCarga dialogo(item, this);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    fila = item.fila;
    if (textos)
        std::copy_n(LineasTexto.begin(), kLineasTexto, fila.textos.begin());
    return true;
}

void FRMOrdenesCompra::AgregoItem()
{
    DocumentoOrdenCompra &d = *m_documento;
    // ultimaFila counts from 0, so the order is full when it reaches kFilasOrden - 1, and no
    // dialog is opened then.
    if (!m_editable || d.items.ultimaFila + 1 >= kFilasOrden)
        return;
    // A new item takes the deposit the movement code fixes, else the one of the row above, and
    // the header's reception date.
    FilaOrden f;
    const FilaOrden *anterior =
        d.items.ultimaFila >= 0 ? &d.items.filas[std::size_t(d.items.ultimaFila)] : nullptr;
    f.deposito = !d.codigo.deposito.isEmpty() ? d.codigo.deposito
                 : anterior != nullptr        ? anterior->deposito
                                              : QString();
    // With QELM the date is left blank for the user to type; elsewhere it starts as the header's.
    if (DatosGenerales.NMOD != QLatin1String("QELM"))
        f.recepcion = d.cabecera.recepcion;
    if (anterior != nullptr && DatosGenerales.NMOD == QLatin1String("ZAPU"))
        f.npi = anterior->npi;
    if (!abroDialogo(f, true))
        return;
    bool inexistente = false;
    // The -1 asks for a new row where CambioItem passes an existing one. If GraboFila raises the
    // mark, the order is no longer worked on: the panel closes and the list is queried again.
    d.GraboFila(-1, f, inexistente);
    if (inexistente) {
        vuelvoAlBrowse();
        return;
    }
    muestroItems();
    muestroTotales();
}

// Edits a copy of the row, so a cancelled dialog leaves the document untouched.
void FRMOrdenesCompra::CambioItem(int fila)
{
    DocumentoOrdenCompra &d = *m_documento;
    if (!d.items.EnUso(fila))
        return;
    FilaOrden f = d.items.filas[std::size_t(fila)];
    // The dialog opens on an order that cannot be edited as well, to let the item be seen;
    // whatever it returns is then discarded.
    if (!abroDialogo(f, false) || !m_editable)
        return;
    bool inexistente = false;
    d.GraboFila(fila, f, inexistente);
    if (inexistente) {
        vuelvoAlBrowse();
        return;
    }
    muestroItems();
    muestroTotales();
}

void FRMOrdenesCompra::EliminoItemsOrden()
{
    QList<int> filas = Tabla->FilasSeleccionadas();
    // With nothing selected, the current row is the one meant.
    if (filas.isEmpty())
        filas << Tabla->FilaActual();
    // The question comes last, so a read-only order or an empty row ends the method without asking
    // anything.
    if (!m_editable || !m_documento->items.EnUso(filas.first()) ||
        Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar el(los) item(s) "
                                        "seleccionado(s) ?"),
                         Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    m_documento->EliminoFilas(filas);
    muestroItems();
    muestroTotales();
}

void FRMOrdenesCompra::EliminoTodosItems()
{
    if (!m_editable ||
        Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar TODOS los items."),
                         Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    m_documento->EliminoTodos();
    muestroItems();
    muestroTotales();
}

void FRMOrdenesCompra::MenuItems(const QPoint &donde)
{
    const int fila = Tabla->FilaActual();
    // A row is either free, and offers only a new item, or in use, and offers changing or deleting
    // it.
    const bool item = m_documento->items.EnUso(fila);
    const QString codigo =
        MenuABM::MuestroOpciones(donde, {{QStringLiteral("Nuevo"), !item},
                                         {QStringLiteral("Eliminar"), item && m_editable},
                                         {QStringLiteral("Modificar"), item},
                                         {QStringLiteral("Eliminar Todo"), item && m_editable},
                                         {QString::fromUtf8("Ordenar Por Artículo"), true}});
    if (codigo == QLatin1String("N"))
        AgregoItem();
    else if (codigo == QLatin1String("E"))
        EliminoItemsOrden();
    else if (codigo == QLatin1String("M"))
        CambioItem(fila);
    else if (codigo == QLatin1String("C"))
        EliminoTodosItems();
    else if (codigo == QLatin1String("I") && m_editable && m_documento->Ordeno()) {
        muestroItems();
        muestroTotales();
    }
    Tabla->Vista()->setFocus();
}

// Deletes items of the order on the current row of the list, directly in the database and without
// opening it. Deleting items obeys the same bar, 2, as deleting a whole order.
void FRMOrdenesCompra::EliminoItemsConsulta(bool todos)
{
    if (RutinasGenerales::VerificoInhabilitacion(2, m_bloqueos) || TablaI->CantidadFilas() == 0)
        return;
    if (Dialogos::MsgBox(todos ? QStringLiteral("Está seguro que desea eliminar TODOS los items ?")
                               : QStringLiteral("Está seguro que desea eliminar el(los) item(s) "
                                                "seleccionado(s) ?"),
                         Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    QStringList items;
    if (!todos)
        for (int f : TablaI->FilasSeleccionadas())
            items << TablaI->Modelo()->Valor(f, QStringLiteral("ITEM")).toString().trimmed();
    // The supplier and number come from the orders list, whose current row has not moved since the
    // items were shown.
    EliminoItems(Gestion(), valorConsulta("PROVEEDOR"), valorConsulta("NUMERO"), items);
    RefrescoItemsConsulta();
    TablaI->Vista()->setFocus();
}

// Marks the selected items as fulfilled. Bar 20 and the state of the order are looked at by
// menuItemsConsulta when it enables the entry, so another caller would have to check them itself.
void FRMOrdenesCompra::DoyPorCumplidoConsulta()
{
    if (TablaI->CantidadFilas() == 0 ||
        Dialogos::MsgBox(QStringLiteral("Está seguro que desea Dar Por Cumplido el(los) item(s) "
                                        "seleccionado(s) ?"),
                         Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    QStringList items;
    // Items are named by their ITEM value and not by their place in the grid: with the fulfilled
    // ones hidden, the first row may well be item 3.
    for (int f : TablaI->FilasSeleccionadas())
        items << TablaI->Modelo()->Valor(f, QStringLiteral("ITEM")).toString().trimmed();
    DoyPorCumplido(Gestion(), valorConsulta("PROVEEDOR"), valorConsulta("NUMERO"), items);
    // The orders are refreshed before the items, because the items are queried for whichever order
    // is then current.
    RutinasGrilla::RefrescoGrilla(m_estadoC);
    RefrescoItemsConsulta();
    TablaI->Vista()->setFocus();
}

// Adapts the standard five-entry menu to the items of the list: two entries are hidden and two are
// given another text.
void FRMOrdenesCompra::menuItemsConsulta(const QPoint &donde)
{
    const bool hayItem = TablaI->CantidadFilas() > 0;
    const bool anulada = !valorConsulta("USRANULACION").isEmpty();
    const bool aprobada = !valorConsulta("USRAPROB").isEmpty();
    // With no rows hayItem stops the expression before the model is asked for one.
    const bool cumplido =
        hayItem && TablaI->Modelo()
                           ->Valor(TablaI->FilaActual(), QStringLiteral("CUMPLIDO"))
                           .toString()
                           .trimmed() == QLatin1String("S");
    // For a table view Qt gives the position relative to its viewport, so the viewport has to
    // translate it; the view itself would be off by its headers.
    const QString codigo = MenuABM::Muestro(
        TablaI->Vista()->viewport()->mapToGlobal(donde), hayItem, [&](QMenu &menu) {
            const QList<QAction *> a = menu.actions();
            // The entries are reached by index up to 4, so a shorter menu is left as it is.
            if (a.size() < 5)
                return;
            a[0]->setVisible(false);
            // Deleting needs an order neither annulled nor approved.
            a[1]->setEnabled(hayItem && !anulada && !aprobada);
            a[2]->setText(QStringLiteral("Eliminar Todo"));
            a[2]->setEnabled(hayItem && !anulada && !aprobada);
            a[3]->setVisible(false);
            a[4]->setText(QStringLiteral("Dar por Cumplido"));
            // An approved order can still have its items marked as fulfilled; only an annulled
            // order, bar 20 or an item already marked prevents it.
            a[4]->setEnabled(hayItem && !barrada(20) && !anulada && !cumplido);
        });
    if (codigo == QLatin1String("E"))
        EliminoItemsConsulta(false);
    else if (codigo == QLatin1String("M"))
        EliminoItemsConsulta(true);
    else if (codigo == QLatin1String("I"))
        DoyPorCumplidoConsulta();
}

// Gives the Delete key a meaning in the two lists. On the orders it follows the same path as the
// menu's deletion, with its bars and its question. Returning true keeps the view from handling the
// key too; everything else goes on to the base class.
bool FRMOrdenesCompra::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == TablaC->Vista() && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Delete) {
        ProcesoOpcion(QStringLiteral("E"));
        return true;
    }
    if (objeto == TablaI->Vista() && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Delete) {
        EliminoItemsConsulta(false);
        return true;
    }
    return VentanaDocumento::Ventana::eventFilter(objeto, evento);
}
