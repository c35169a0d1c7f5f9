/*
 * Drives the article master window: a browse grid on the first tab and the data of its current row
 * on the others. A change of row reads the article into m_articulo and the field tables, while
 * prices, deposits and extras wait until a tab needs them, under flags that tell what was already
 * read. EjecutoOperacion starts an edit and closes the browse tab; CMDAceptar_Click checks the
 * boxes, copies them into the record and hands it with m_edicion to the save. The editable grids
 * are pictures of m_edicion, refreshed by the "muestro" methods and taken back by the "tomo" ones.
 * Tabs are addressed by number, so the order in which the constructor builds them matters.
 */
#include "FRMArticulos.h"

#include "Auditoria.h"
#include "Bloqueos.h"
#include "BrowseGrid.h"
#include "CamposAuxiliares.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "FRMAsignarDespachoPartida.h"
#include "ConfiguracionGrilla.h"
#include "ConsultasTablas.h"
#include "ControlPorNombre.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "FRMContrasenia.h"
#include "FichasArticulo.h"
#include "GrillaArreglo.h"
#include "ListaOpciones.h"
#include "ModeloGrilla.h"
#include "NavegacionArticulos.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RangoDeCodigos.h"
#include "Registro.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCliProv.h"
#include "RutinasDorselColumnas.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasDorselStock.h"
#include "RutinasDorselTotales.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGrillaArreglo.h"
#include "RutinasGrillaMaestros.h"
#include "RutinasPemrinConsultas.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"
#include "Ventanas.h"
#include "clsConexion.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using Campos::Tipo;

namespace {

// The name the browse grid's layout is kept under. The other grids add a suffix of their own, such
// as "/LISTAS" or "/SERIE", so that two grids of this window do not share one layout.
const QString kDiseno = QStringLiteral("ARTICULOS");

// The rows the supplier numbers' grid (21) or the substitutes' grid (16) offers.
int filasExtras(bool proveedores)
{
    return proveedores ? 21 : 16;
}

// The browse grid's columns: caption and field, in the grid's order.
const char *const kColumnas[][2] = {
    {"Número", "NUMERO"},
    {"Descripción", "DESCRIP"},
    {"Equivalencia", "EQUIVALENC"},
    {"Agrupamiento", "AGRUPMIEN"},
    {"Código Barras", "CODBARRAS"},
    {"Marca", "MARCA"},
    {"Proveedor", "PROVEEDOR"},
    {"Fabricante", "FABRICANTE"},
    {"Pres. Venta", "PRESVENTA"},
    {"Pres. Compra", "PRESCOMPRA"},
    {"D.Unid.", "DOBLEMED"},
    {"Lista", "LISTA"},
    {"Descuento", "DESCUENTO"},
    {"Impuestos", "IMPUESTOS"},
    {"Grupo", "GRCOMISION"},
    {"Tipo", "TIPO"},
    {"Origen", "ORIGEN"},
    {"Irrelevante", "IRRELEVANT"},
    {"Existencia", "EXISTENCIA"},
    {"Explosión", "EXPLOSION"},
    {"Imputación Compra", "IMPCOMPRA"},
    {"Imputación Venta", "IMPVENTA"},
    {"Costos Compra", "CCCOMPRA"},
    {"Costos Venta", "CCVENTAS"},
    {"Stock Mínimo", "STKMINIMO"},
    {"Stock Máximo", "STKMAXIMO"},
    {"Stock Reposición", "STKREPOSIC"},
    {"Código Talle", "CODTALLE"},
    {"PPP ML", "PPPML"},
    {"PPP ME", "PPPME"},
    {"Lote de Compra", "LOTECOMPRA"},
    {"Tiempo Reposición", "TIEMPOREP"},
    {"Última Venta", "FECULTVTA"},
    {"Última Compra", "FECULTCPA"},
    {"Cant. Última Compra", "CANTULTCPA"},
    {"Precio Última Compra ML", "PRULTCPAML"},
    {"Precio Última Compra ME", "PRULTCPAME"},
    {"Interno Fijo", "INTERNOFIJO"},
    {"Interno Valor", "INTERNOVALOR"},
    {"Márgen Compra", "MARGENCPA"},
    {"Inventario", "INVENTARIO"},
    {"Precio Standard", "PRECIOSTD"},
    {"Precio Reposición", "PRECIOREP"},
    {"PPP ML Batch", "PPPLBATCH"},
    {"PPP ME Batch", "PPPEBATCH"},
    {"PPP Batch", "FECPPBATCH"},
    {"Serie", "NROSERIE"},
    {"Despacho", "DESPACHO"},
    {"Partida", "PARTIDA"},
    {"Modifica Descr.", "MODIFDESCR"},
    {"Imágen", "IMAGEN"},
    {"Imp. Costo Vta.", "IMPCOSTVTA"},
    {"CC Costo Vta.", "COSCOSTVTA"},
    {"Facturable", "FACTURABLE"},
    {"Genera Estadísticas", "GENERAEST"},
    {"Kit", "KIT"},
    {"Inhabilitación", "FECINHAB"},
    {"Fecha Alta", "FECALTA"},
    {"Usuario Alta", "USUARIO"},
    {"Fecha Modificación", "FECMOD"},
    {"Usuario Modificación", "USRMOD"},
    {"Auxiliar 1", "AUXILIAR1"},
    {"Auxiliar 2", "AUXILIAR2"},
    {"Auxiliar 3", "AUXILIAR3"},
    {"Auxiliar 4", "AUXILIAR4"},
    {"Posición Arancelaria", "POSICIONARAN"},
    {"FOB/CIF M.E.", "FOB"},
    {"Peso por Bulto", "PESO"},
    {"Volumen por Bulto", "VOLUMEN"},
    {"Dec.Bultos", "DECBULTOS"},
    {"Dec.Unidades", "DECUNIDADES"},
    {"Nomenclador Mercosur", "NOMMERCOSUR"},
    {"Código Otro Sistema", "CODOTRSIS"},
    {"Catálogo", "CATALOGO"},
};

// Chooses a column's display pattern by its field name, from the decimals the company works with:
// PPPML gets the price pattern and PPPME the one for foreign currency prices. A field in none of
// the groups, a text or a date for instance, gets an empty pattern.
QString formatoDe(const QString &campo)
{
    static const QStringList cantidades{QStringLiteral("STKMINIMO"), QStringLiteral("STKMAXIMO"),
                                        QStringLiteral("STKREPOSIC"), QStringLiteral("LOTECOMPRA"),
                                        QStringLiteral("CANTULTCPA")};
    static const QStringList preciosML{QStringLiteral("PPPML"), QStringLiteral("PRULTCPAML"),
                                       QStringLiteral("PPPLBATCH")};
    static const QStringList preciosME{QStringLiteral("PPPME"), QStringLiteral("PRULTCPAME"),
                                       QStringLiteral("PPPEBATCH")};
    if (cantidades.contains(campo))
        return DatosGenerales.FormatoCantidades;
    if (campo == QLatin1String("PRECIOSTD") || campo == QLatin1String("PRECIOREP"))
        return DatosGenerales.FormatoImportes;
    if (preciosML.contains(campo))
        return DatosGenerales.FormatoPrecios;
    if (preciosME.contains(campo))
        return DatosGenerales.FormatoPreciosME;
    if (campo == QLatin1String("PESO") || campo == QLatin1String("VOLUMEN"))
        return QStringLiteral("##,##0.0000");
    return {};
}

// A number box's pattern with the decimals given.
QString numero(int decimales)
{
    // Two decimals give "#########0.00" and none gives "#########0", without the point. The whole
    // part has ten digits in either case.
    return QStringLiteral("#########0") +
           (decimales > 0 ? QStringLiteral(".") + QString(decimales, QLatin1Char('0')) : QString());
}

// Describes a text box tied to a column, with the most characters it takes. The caption is read as
// UTF-8 because it can carry accents, while the control and column names are plain ASCII.
Campos::Campo texto(const char *nombre, const char *etiqueta, const char *columna, int largo)
{
    return {QString::fromLatin1(nombre), QString::fromUtf8(etiqueta), Tipo::Texto, {}, largo,
            QString::fromLatin1(columna)};
}
// Describes a box of any other kind. The decimals count only for Tipo::Numero, where they become
// the pattern; the default of 4 serves the weight and the volume. An empty column name marks a
// figure that is displayed and not stored.
Campos::Campo de(const char *nombre, const char *etiqueta, Tipo tipo, const char *columna,
                 int decimales = 4)
{
    return {QString::fromLatin1(nombre),
            QString::fromUtf8(etiqueta),
            tipo,
            tipo == Tipo::Numero ? numero(decimales) : QString(),
            0,
            QString::fromLatin1(columna)};
}

// The combos of the classification: control, coded-table family, code and description widths,
// filter mode; in the order a save checks that each has a choice.
struct ComboDeTabla
{
    const char *control;
    const char *familia;
    int codigo;
    int descripcion;
    const char *modo;
};
// ValidoDatos stops at the first combo without a choice, so this order is also the order in which
// the user is sent to them. The purchase and sale units are two combos on the same family, "01".
const ComboDeTabla kCombos[] = {{"COMPresCompra", "01", 2, 20, ""},
                                {"COMPresVenta", "01", 2, 20, ""},
                                {"COMImpuestos", "02", 2, 15, "IA"},
                                {"COMMarca", "40", 3, 20, ""},
                                {"COMOrigen", "10", 2, 20, ""}};

// The controls each option position from 4 to 13 locks.
struct Bloqueo
{
    int posicion;
    const char *controles;
};
// The names are parted by blanks and looked up one by one. COMCodTalle has no control where the
// fifth tab shows something other than sizes, and is then passed over. Positions 8 and 13 act on
// the price grid and not on boxes, so HabilitarCampos handles them apart from this table.
const Bloqueo kBloqueos[] = {
    {4, "TXTDescuento"},
    {5, "TXTMinimo TXTMaximo TXTReposicion TXTLoteCompra COMCodTalle"},
    {6, "TXTMargen"},
    {7, "TXTPrecioRep"},
    {9, "TXTFecUltCpa TXTCantUltCpa TXTPrecioUltCpaML TXTPrecioUltCpaME"},
    {10, "TXTPPPPrecioML TXTPPPPrecioME TXTPPPFechaCierre TXTPPPCierreML TXTPPPCierreME"},
    {11, "CHKIrrelevante SPNExplosion TXTPrecioStandard TXTTipoExistencia"},
};

// The cost data that option positions 14 and 15 bar: the browse columns removed and the fields
// hidden (their labels stay).
struct Oculto
{
    int posicion;
    const char *columnas;
    const char *campos;
};
// The two lists of a row go together: construyoBrowse takes the columns out of the select and
// PreparoGrillaOpciones hides the boxes. A column added to one list alone would still show its
// figure in the other place. Each name among the fields must belong to one of the field tables,
// because its control is used without asking whether it exists.
const Oculto kOcultos[] = {
    {14, "FECULTCPA CANTULTCPA PRULTCPAML PRULTCPAME PRECIOSTD PRECIOREP",
     "TXTFecUltCpa TXTCantUltCpa TXTPrecioUltCpaML TXTPrecioUltCpaME TXTPrecioRep "
     "TXTPrecioStandard"},
    {15, "PPPML PPPME PPPLBATCH PPPEBATCH FECPPBATCH",
     "TXTPPPPrecioML TXTPPPPrecioME TXTPPPFechaCierre TXTPPPCierreML TXTPPPCierreME"},
};

// The deposits grid: five rows per deposit (stock, committed, pending, reserved and a blank one),
// the limits in the stock row, then the total and one column per size.
constexpr int kFilasDeposito = 5;
// Columns of the deposits array: 0 is the code, 1 the name, 2 the kind of figure, then minimum,
// maximum and total. Size t, counted from 0, stands at kTotal + 1 + t, so the 15 sizes take
// columns 6 to 20.
constexpr int kMinimo = 3;
constexpr int kMaximo = 4;
constexpr int kTotal = 5;
// The price-list grid's date of the last change.
constexpr int kFecha = 4;

} // namespace

// Builds the tabs, applies the user's options and connects the signals last. The member grids and
// buttons are created without a parent here and get one when a layout or a tab takes them.
FRMArticulos::FRMArticulos(QWidget *padre)
    : QWidget(padre), m_tabs(new QTabWidget(this)), m_desde(new QLineEdit), m_hasta(new QLineEdit),
      m_continuar(new QPushButton(QStringLiteral("Ac&eptar"))),
      m_excluir(new QCheckBox(QStringLiteral("E&xcluir Artículos Inhabilitados"))),
      m_tabla(new BrowseGrid), m_titulo(new QLabel), m_disponible(new QLabel),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"))), m_listas(new GrillaArreglo),
      m_depositos(new GrillaArreglo)
{
    setObjectName(QStringLiteral("FRMArticulos"));
    setWindowTitle(QStringLiteral("Artículos"));
    m_tabs->setObjectName(QStringLiteral("TABDatos"));
    m_desde->setObjectName(QStringLiteral("TXTDHArticulo0"));
    m_hasta->setObjectName(QStringLiteral("TXTDHArticulo1"));
    m_continuar->setObjectName(QStringLiteral("CMDContinuar"));
    m_excluir->setObjectName(QStringLiteral("CHKNoMostrarInhabilitados"));
    m_tabla->setObjectName(QStringLiteral("Tabla"));
    m_disponible->setObjectName(QStringLiteral("LBLDisponible"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    m_articulo.setConexionActiva(*ConexionGestion);
    m_usuario.clear();
    // The options are read before any tab is built, since construyoBrowse already leaves out the
    // columns they bar.
    m_opciones = RutinasDorsel::LeoOpcionesUsuario(m_usuario, QStringLiteral("AR"), PerfilUsuario);
    // These calls fix the tab numbers used in the rest of the code: 0 browse, 1 general data, 2
    // prices, 3 other data, 4 sizes or the installation's own extras, 5 deposits, 6 dispatches, 7
    // serial numbers, 8 reserved. construyoListas fills a page that construyoFichas has already
    // added, so it has to follow it.
    construyoBrowse();
    construyoFichas();
    construyoListas();
    construyoExtras();
    construyoDepositos();
    construyoDetalles();
    auto *pie = new QHBoxLayout;
    pie->addWidget(m_titulo, 1);
    pie->addWidget(m_aceptar);
    pie->addWidget(m_cancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_tabs, 1);
    todo->addLayout(pie);
    resize(980, 600);
    Campos::AjustoAPantalla(*this);
    RutinasGenerales::InicializoFormulario(this);

    m_operacion.clear();
    PreparoGrillaOpciones();
    HabilitarCampos();
    ModoEdicion(false);
    // Looks its boxes up by name, so the field tables of all the tabs must exist by now.
    conectoCampos();

    // Connected after the tabs are in place: a QTabWidget announces a current tab as soon as it
    // receives its first page, and TABDatos_Click would then run against grids not yet built.
    connect(m_tabs, &QTabWidget::currentChanged, this, &FRMArticulos::TABDatos_Click);
    connect(m_continuar, &QPushButton::clicked, this, &FRMArticulos::CMDContinuar_Click);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMArticulos::CMDAceptar_Click);
    connect(m_cancelar, &QPushButton::clicked, this, &FRMArticulos::CMDCancelar_Click);
}

FRMArticulos::~FRMArticulos() = default;

// Sets the browse grid up in a strict order: the columns, what the country and the user's options
// take away, and then the select built from what is left. The grid itself is opened by
// CMDContinuar_Click.
void FRMArticulos::construyoBrowse()
{
    auto *ficha = new QWidget;
    for (const auto &d : kColumnas) {
        ColumnaGrilla c;
        c.Caption = QString::fromUtf8(d[0]);
        c.DataField = QString::fromLatin1(d[1]);
        c.NumberFormat = formatoDe(c.DataField);
        m_tabla->AgregoColumna(c);
    }
    m_tabla->setFilterBar(true);
    auto *rango = new QHBoxLayout;
    rango->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Desde"), m_desde));
    rango->addWidget(m_desde);
    rango->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Hasta"), m_hasta));
    rango->addWidget(m_hasta);
    rango->addWidget(m_continuar);
    rango->addWidget(m_excluir);
    rango->addStretch();
    auto *disposicion = new QVBoxLayout(ficha);
    disposicion->addLayout(rango);
    disposicion->addWidget(m_tabla, 1);
    m_tabs->addTab(ficha, QStringLiteral("A&rtículos"));

    // The company's country keeps the columns it uses; cost data barred to the user is not
    // even read.
    RutinasDorsel::AdaptoColumnasGrilla(QStringLiteral("A"), DatosGenerales.PAIS, *m_tabla);
    // The position is looked up again for each name, since taking out a column shifts those after
    // it. A column that is no longer there gives a negative position and is passed over.
    for (const Oculto &o : kOcultos)
        if (NavegacionArticulos::Barrada(m_opciones, o.posicion))
            for (const QString &campo :
                 QString::fromLatin1(o.columnas).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                if (const int c = m_tabla->ColumnaDe(campo); c >= 0)
                    m_tabla->QuitoColumna(c);
    // The select names the grid's columns; the grid stays empty until a range is asked for.
    QStringList campos;
    // The select is made from the grid's own columns, so a field taken out above is not asked of
    // the database. CampoActual answers with an empty text for it.
    for (int i = 0; i < m_tabla->CantidadColumnas(); ++i)
        campos << m_tabla->Columna(i).DataField.trimmed();
    m_estado.grilla = m_tabla;
    // The browse reads through the separate data connection when there is one, else through the
    // main one. construyoDetalles hands the same connection to the detail grids, while m_articulo
    // and the save stay on ConexionGestion.
    m_estado.conexion = ConexionGestionData ? ConexionGestionData.get() : ConexionGestion.get();
    m_estado.select = QStringLiteral("SELECT ") + campos.join(QLatin1Char(',')) +
                      QStringLiteral(" FROM ARTICULO ");
    m_estado.orden = QStringLiteral("ORDER BY NUMERO");
    m_estado.nombre = kDiseno;
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_tabla, kDiseno);
    // The choice is remembered per user profile, under the first eight characters of its name.
    // Anything but "S", a value not yet written included, leaves the box unticked; closeEvent
    // writes it back under the same key.
    m_excluir->setChecked(
        Registry::LeoRegistro(QStringLiteral("Articulos\\") + PerfilUsuario.left(8).trimmed(),
                              QStringLiteral("Inhabilitados")) == QLatin1String("S"));
    // A first condition for the grid until CMDContinuar_Click replaces it with the one made from
    // the range and this same box.
    if (m_excluir->isChecked())
        m_estado.where = QStringLiteral(" WHERE FECINHAB IS NULL");
    RutinasGrilla::ConectoGrilla(*this, m_estado, true);
    // The article menu opens on a plain request; one made with Shift does nothing in this handler.
    connect(m_tabla, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (!conShift)
            MenuPropio();
    });
    m_rango = std::make_unique<RangoDeCodigos>(*this, *m_desde, *m_hasta, *m_cancelar,
                                               QStringLiteral("A"));
    // The custom policy replaces the line edit's standard editing menu, so that the right button
    // opens the article lookup on either end of the range.
    for (QLineEdit *caja : {m_desde, m_hasta}) {
        caja->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(caja, &QLineEdit::customContextMenuRequested, this,
                [this, caja] { ConsultoArticulo(*caja); });
    }
    connect(m_tabla->Vista(), &QTableView::doubleClicked, this,
            [this] { EjecutoOperacion(QStringLiteral("M")); });
    // Brings the view's keys to eventFilter, where Enter, Insert and Delete become operations.
    m_tabla->Vista()->installEventFilter(this);
}

// Creates the general and other data tabs from two lists of field descriptions, then sets up what
// a description cannot say: combo contents, ranges, boxes that depend on others and boxes that
// cannot be typed in.
void FRMArticulos::construyoFichas()
{
    // The boxes show the decimals the company keeps for each kind of figure.
    const int cantidades = DatosGenerales.DecimalCantidades;
    const int precios = DatosGenerales.DecimalPrecios;
    const int preciosME = DatosGenerales.DecimalPreciosME;
    // Each entry ties a control name to its caption, kind and column of the article, and the table
    // made from them both shows the record and takes it back. The names are keys elsewhere too, in
    // kBloqueos, kOcultos, kConCalculadora and LimpiaCampos, so renaming one here means following
    // it there.
    std::vector<Campos::Campo> generales{
        texto("TXTNumero", "&Número", "NUMERO", 20),
        texto("TXTDescripcion", "D&escripción", "DESCRIP", 50),
        texto("TXTEquivalencia", "&Equivalencia", "EQUIVALENC", 20),
        texto("TXTCodBarras", "Código &Barras", "CODBARRAS", 18),
        texto("TXTAgrupamiento", "Agr&upamiento", "AGRUPMIEN", 20),
        de("COMPresCompra", "Pr&es. Compra", Tipo::Combo, "PRESCOMPRA"),
        de("COMPresVenta", "Pres. &Venta", Tipo::Combo, "PRESVENTA"),
        de("COMImpuestos", "&Impuestos", Tipo::Combo, "IMPUESTOS"),
        de("COMOrigen", "Or&igen", Tipo::Combo, "ORIGEN"),
        de("COMMarca", "&Marca", Tipo::Combo, "MARCA"),
        texto("TXTLista", "Có&digo de Lista", "LISTA", 1),
        de("SPNGrpComision", "Gr&upo de Comisión", Tipo::Giro, "GRCOMISION"),
        de("TXTDescuento", "D&escuento", Tipo::Numero, "DESCUENTO", 2),
        de("CHKInventario", "&Item Inventario", Tipo::Casilla, "INVENTARIO"),
        de("CHKDespacho", "D&espacho", Tipo::Casilla, "DESPACHO"),
        de("CHKPartida", "Par&tida", Tipo::Casilla, "PARTIDA"),
        de("CHKSerie", "S&erie", Tipo::Casilla, "NROSERIE"),
        de("CHKModifica", "&Modifica Descripción", Tipo::Casilla, "MODIFDESCR"),
        de("CHKDobleUnidad", "Doble &Unidad", Tipo::Casilla, "DOBLEMED"),
        de("CHKRelacion", "Restringir Compra a Relación", Tipo::Casilla, "RELACION"),
        // Made by the company itself ("1") or by third parties ("2").
        {.nombre = QStringLiteral("OPTTipo"),
         .etiqueta = QStringLiteral("&Fabricación"),
         .tipo = Tipo::Opciones,
         .columna = QStringLiteral("TIPO"),
         .letras = QStringLiteral("12")},
        de("TXTMinimo", "&Mínimo", Tipo::Numero, "STKMINIMO", cantidades),
        de("TXTMaximo", "&Máximo", Tipo::Numero, "STKMAXIMO", cantidades),
        de("TXTReposicion", "R&eposición", Tipo::Numero, "STKREPOSIC", cantidades),
        de("TXTLoteCompra", "Lot&e de Compra", Tipo::Numero, "LOTECOMPRA", cantidades),
        texto("TXTImputacion0", "Co&mpra", "IMPCOMPRA", 12),
        texto("TXTImputacion1", "&Venta", "IMPVENTA", 12),
        texto("TXTImputacion2", "Costo &Venta", "IMPCOSTVTA", 12),
        texto("TXTCCosto0", "C. Costo Compra", "CCCOMPRA", 12),
        texto("TXTCCosto1", "C. Costo Venta", "CCVENTAS", 12),
        texto("TXTCCosto2", "C. Costo Costo Venta", "COSCOSTVTA", 12),
        texto("TXTANegocio0", "A. Negocio Compra", "ANCOMPRA", 12),
        texto("TXTANegocio1", "A. Negocio Venta", "ANVENTAS", 12),
        texto("TXTANegocio2", "A. Negocio Costo Venta", "ANCOSTVTA", 12),
        de("TXTPeso", "&Peso por Bulto", Tipo::Numero, "PESO"),
        de("TXTVolumen", "&Volumen por Bulto", Tipo::Numero, "VOLUMEN"),
        de("SPNDecBultos", "Decimales &Bultos", Tipo::Giro, "DECBULTOS"),
        de("SPNDecUnidades", "Decimales &Unidades", Tipo::Giro, "DECUNIDADES"),
        texto("TXTNomMercosur", "&Nomenclador Mercosur", "NOMMERCOSUR", 6),
        texto("TXTCodOtrSis", "Código Otro Sistema", "CODOTRSIS", 26),
        // The stock figures, shown and never stored.
        de("TXTStock", "Ca&ntidad", Tipo::Numero, "", cantidades),
        de("TXTComprometido", "Co&mprometido", Tipo::Numero, "", cantidades),
        de("TXTPendiente", "P&endiente", Tipo::Numero, "", cantidades),
        de("TXTReservado", "R&eservado", Tipo::Numero, "", cantidades),
    };
    std::vector<Campos::Campo> otros{
        de("TXTMargen", "&Márgen", Tipo::Numero, "MARGENCPA", 2),
        de("TXTPrecioRep", "Precio R&eposición", Tipo::Numero, "PRECIOREP", precios),
        // A small integer column: four digits always fit, where the ten of a number box would
        // be cut to garbage on the way in.
        {QStringLiteral("TXTTiempoReposicion"), QStringLiteral("Tiempo R&eposición"), Tipo::Numero,
         QStringLiteral("###0"), 0, QStringLiteral("TIEMPOREP")},
        texto("TXTProveedor", "Có&digo", "PROVEEDOR", 7),
        texto("TXTArtProv", "Ar&tículo", "FABRICANTE", 30),
        de("CHKIrrelevante", "Artículo &Irrelevante", Tipo::Casilla, "IRRELEVANT"),
        de("SPNExplosion", "&Nivel de Explosión", Tipo::Giro, "EXPLOSION"),
        de("TXTPrecioStandard", "Pr&ecio Standard", Tipo::Numero, "PRECIOSTD", precios),
        texto("TXTTipoExistencia", "&Tipo Existencia", "EXISTENCIA", 1),
        de("TXTFechaInha", "Fecha &Inhabilitación", Tipo::Fecha, "FECINHAB"),
        de("TXTFecUltVta", "Fecha &Ultima Venta", Tipo::Fecha, "FECULTVTA"),
        de("TXTPPPPrecioML", "Precio &ML", Tipo::Numero, "PPPML", precios),
        de("TXTPPPPrecioME", "Precio M&E", Tipo::Numero, "PPPME", preciosME),
        de("TXTPPPFechaCierre", "C&ierre", Tipo::Fecha, "FECPPBATCH"),
        de("TXTPPPCierreML", "Cierre &ML", Tipo::Numero, "PPPLBATCH", precios),
        de("TXTPPPCierreME", "Cierre M&E", Tipo::Numero, "PPPEBATCH", preciosME),
        de("TXTFecUltCpa", "&Fecha", Tipo::Fecha, "FECULTCPA"),
        de("TXTCantUltCpa", "Ca&ntidad", Tipo::Numero, "CANTULTCPA", cantidades),
        de("TXTPrecioUltCpaML", "Precio ML", Tipo::Numero, "PRULTCPAML", precios),
        de("TXTPrecioUltCpaME", "Precio ME", Tipo::Numero, "PRULTCPAME", preciosME),
        texto("TXTImagen", "&Imagen", "IMAGEN", 7),
        de("CHKImpInt", "&Impuesto Interno Fijo", Tipo::Casilla, "INTERNOFIJO"),
        de("TXTImpIntValor", "&Valor", Tipo::Numero, "INTERNOVALOR", precios),
        de("CHKFacturable", "&Facturable", Tipo::Casilla, "FACTURABLE"),
        de("CHKGeneraEst", "&Estadísticas", Tipo::Casilla, "GENERAEST"),
        de("CHKKit", "&Kit", Tipo::Casilla, "KIT"),
        de("CHKCatalogo", "Ca&tálogo", Tipo::Casilla, "CATALOGO"),
    };
    auto *fichaGenerales = new QWidget;
    auto *fichaOtros = new QWidget;
    m_generales = std::make_unique<Campos::Tabla>(fichaGenerales, std::move(generales));
    m_otros = std::make_unique<Campos::Tabla>(fichaOtros, std::move(otros));
    for (const Campos::Tabla *t : {m_generales.get(), m_otros.get()})
        RutinasGenerales::LimitoAColumnas(*t, QStringLiteral("ARTICULO"));
    auto *g = new QVBoxLayout(fichaGenerales);
    g->addLayout(m_generales->Disposicion());
    g->addWidget(m_disponible);
    auto *o = new QVBoxLayout(fichaOtros);
    o->addLayout(m_otros->Disposicion());
    m_auxiliares = new CamposAuxiliares(QStringLiteral("A"));
    o->addWidget(m_auxiliares);
    RutinasGrilla::PongoTitulosAuxiliares(QLatin1Char('A'), *m_tabla);
    // The general and other data are longer than a screen: their tabs scroll.
    m_tabs->addTab(Campos::Desplazable(fichaGenerales), QStringLiteral(" Datos &Generales"));
    // An empty page that keeps position 2 for the prices; construyoListas fetches it by that
    // number and fills it.
    m_tabs->addTab(new QWidget, QStringLiteral("&Lista de Precios"));
    m_tabs->addTab(Campos::Desplazable(fichaOtros), QStringLiteral("&Otros Datos"));

    for (const ComboDeTabla &c : kCombos)
        if (auto *combo = m_generales->Control<ComboMultiColumna>(QString::fromLatin1(c.control)))
            RutinasDorsel::CargoComboTablas(*combo, QString::fromLatin1(c.familia), c.codigo,
                                            c.descripcion, QString::fromLatin1(c.modo));
    // The items must follow the letters "12" given in the field's description: the first, index 0,
    // is stored as "1" and the second, index 1, as "2". ArticuloCarga relies on the same "2" when
    // it enables the supplier boxes.
    if (auto *tipo = m_generales->Control<ListaOpciones>(QStringLiteral("OPTTipo"))) {
        tipo->AddItem(QStringLiteral("Propia"));
        tipo->AddItem(QStringLiteral("Terceros"));
        // Until an article is shown, one of the company's own making, without a supplier.
        tipo->setListIndex(0);
        for (const char *proveedor : {"TXTProveedor", "TXTArtProv"})
            m_otros->Control(QString::fromLatin1(proveedor))->setEnabled(false);
        // Made by third parties: their supplier is typed afresh, and only then can be.
        connect(tipo, &ListaOpciones::Cambio, this, [this](int indice) {
            // Changing to third parties empties both supplier boxes and enables them. Changing
            // back disables them and leaves their texts alone. The handler answers the control's
            // change signal, which is why ArticuloCarga blocks it while it shows a record.
            const bool terceros = indice == 1;
            for (const char *proveedor : {"TXTProveedor", "TXTArtProv"}) {
                if (terceros)
                    m_otros->setValor(QString::fromLatin1(proveedor), QString());
                m_otros->Control(QString::fromLatin1(proveedor))->setEnabled(terceros);
            }
        });
    }
    // An installation of its own names five of the stock figures otherwise.
    if (ConexionGestion->NMOD == QLatin1String("ETOQ"))
        for (const auto &[control, etiqueta] :
             {std::pair{"TXTReposicion", "Consumo Acum."},
              std::pair{"TXTLoteCompra", "Consumo Ant."}, std::pair{"COMMarca", "Categoria"},
              std::pair{"TXTMinimo", "Pto. Pedido"}, std::pair{"TXTMaximo", "L.E.C."}})
            m_generales->Etiqueta(QString::fromLatin1(control))
                ->setText(QString::fromLatin1(etiqueta));
    const auto giro = [](Campos::Tabla &t, const char *nombre, int minimo, int maximo) {
        if (auto *s = t.Control<QSpinBox>(QString::fromLatin1(nombre)))
            s->setRange(minimo, maximo);
    };
    // The two decimal counts of an article are held within those of the company: if the company
    // keeps 2 decimals for quantities, an article can have 0, 1 or 2.
    giro(*m_generales, "SPNGrpComision", 0, 99);
    giro(*m_generales, "SPNDecBultos", 0, DatosGenerales.DecimalBultos);
    giro(*m_generales, "SPNDecUnidades", 0, DatosGenerales.DecimalCantidades);
    giro(*m_otros, "SPNExplosion", 0, 99);
    if (auto *s = m_generales->Control<QSpinBox>(QStringLiteral("SPNGrpComision")))
        s->setToolTip(QStringLiteral("Grupo 0 (Cero) NO calcula comisión"));
    // These boxes are for display. The four stock figures are worked out by ArticuloCarga and have
    // no column, whereas CHKDobleUnidad has one and so goes back into the record as it was shown.
    for (const char *figura :
         {"CHKDobleUnidad", "TXTStock", "TXTComprometido", "TXTPendiente", "TXTReservado"})
        m_generales->Control(QString::fromLatin1(figura))->setEnabled(false);
    // The fixed internal tax is shown just where the company's country code is empty. The boxes
    // are hidden, not left out, so their values still travel with the record.
    if (!DatosGenerales.PAIS.isEmpty())
        for (const char *interno : {"CHKImpInt", "TXTImpIntValor"})
            m_otros->Control(QString::fromLatin1(interno))->setVisible(false);
    // "&Facturable" takes "Ca&tálogo" with it; an unticked fixed internal tax has no value.
    connect(m_otros->Control<QCheckBox>(QStringLiteral("CHKFacturable")), &QCheckBox::clicked, this,
            [this](bool marcada) { m_otros->setValor(QStringLiteral("CHKCatalogo"), marcada); });
    // The clicked signal comes from the user and not from values set by code. Showing an article
    // therefore does not run this handler, and ArticuloCarga has to enable or disable the amount
    // box itself.
    connect(m_otros->Control<QCheckBox>(QStringLiteral("CHKImpInt")), &QCheckBox::clicked, this,
            [this](bool marcada) {
                if (!marcada)
                    m_otros->setValor(QStringLiteral("TXTImpIntValor"), 0.0);
                m_otros->Control(QStringLiteral("TXTImpIntValor"))->setEnabled(marcada);
            });
}

// Prepares the price grid: one row per list of the catalogue, with the article's own prices filled
// in later by cargoFichas. Row i of the array stands for m_edicion.listas[i], a pairing that
// muestroListas and tomoListas depend on.
void FRMArticulos::construyoListas()
{
    m_listas->setObjectName(QStringLiteral("TListas"));
    // A column of prices mixes currencies, as each list has its own, so one pattern has to serve
    // both. The one with more decimals is taken: with 2 for local and 4 for foreign prices, all
    // the rows are shown with the foreign pattern.
    const QString precios = DatosGenerales.DecimalPrecios >= DatosGenerales.DecimalPreciosME
                                ? DatosGenerales.FormatoPrecios
                                : DatosGenerales.FormatoPreciosME;
    struct Columna
    {
        const char *titulo;
        bool editable;
        bool precio;
    };
    // The date and the price in the list's currency are the two columns that can be typed. The
    // last one is calculated from the price, and the rest come from the catalogue.
    for (const Columna &c :
         {Columna{"Lista", false, false}, Columna{"Nombre", false, false},
          Columna{"Moneda", false, false}, Columna{"Impuestos", false, false},
          Columna{"Ultima Actualización", true, false}, Columna{"Precio Moneda Lista", true, true},
          Columna{"Precio Moneda Contraria", false, true}}) {
        ColumnaGrilla g;
        g.Caption = QString::fromUtf8(c.titulo);
        g.Locked = !c.editable;
        g.NumberFormat = c.precio ? precios : QString();
        // Wide enough for their headings.
        if (c.editable || c.precio)
            g.Width = 2400;
        m_listas->AgregoColumna(g);
    }
    // The day's rate is read when the window is built and kept in m_cotizacion, so the converted
    // prices shown later all use that one rate.
    m_cotizacion = FichasArticulo::CotizacionDelDia(QDate::currentDate());
    m_edicion.listas = FichasArticulo::CatalogoListas(*ConexionGestion);
    // The array has at least one row even with an empty catalogue; the grid is disabled further
    // down in that case, so the spare row cannot be typed in.
    m_arregloListas.Redimensiono(std::max<int>(1, int(m_edicion.listas.size())), 7);
    m_listas->Enlazo(&m_arregloListas);
    // A date typed that is none is refused (the check says why) and stays in its cell to be
    // mended: read day first, it would be stored as another day.
    m_listas->setControlCelda([](int, int columna, const QString &texto) {
        // An empty date passes, and so does any text in another column: the check looks at kFecha
        // alone.
        bool valida = true;
        qint16 codigo = 0;
        if (columna == kFecha && !texto.trimmed().isEmpty())
            RutinasGenerales::ValidoFecha(texto.trimmed(), valida, codigo);
        return valida;
    });
    RutinasGrilla::FiltroNumericoEnCeldas(*m_listas);
    const QString diseno = kDiseno + QStringLiteral("/LISTAS");
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_listas, diseno);
    RutinasGrilla::ConectoMenuGrilla(*this, *m_listas, diseno);
    // Without price lists the grid has nothing to edit.
    m_listas->setEnabled(!m_edicion.listas.empty());
    muestroListas();
    // From here on a change in a cell makes tomoListas take the whole grid and mark the lists as
    // modified. The connection is made after the first fill, which is not the user's work.
    connect(m_listas->Vista()->model(), &QAbstractItemModel::dataChanged, this,
            [this] { tomoListas(); });
    auto *ficha = m_tabs->widget(2);
    auto *disposicion = new QVBoxLayout(ficha);
    disposicion->addWidget(m_listas);
}

// Prepares the deposits grid, with five rows for each deposit of the catalogue and 21 columns, six
// fixed and fifteen for sizes.
void FRMArticulos::construyoDepositos()
{
    m_depositos->setObjectName(QStringLiteral("TablaDepT"));
    QStringList titulos{QStringLiteral("Código"), QStringLiteral("Depósito"),
                        QStringLiteral("Tipo"),   QStringLiteral("Minimo"),
                        QStringLiteral("Maximo"), QStringLiteral("Total")};
    // The size captions start empty. TallesCarga writes the labels of the article's curve into
    // them and makes visible those that have one.
    for (int n = 1; n <= 15; ++n)
        titulos << QString();
    for (int c = 0; c < titulos.size(); ++c) {
        ColumnaGrilla g;
        g.Caption = titulos.at(c);
        // The limits can be typed in any row of these two columns, since the lock works by column.
        // tomoDepositos then reads the first row of each deposit and has the others drawn again.
        g.Locked = c != kMinimo && c != kMaximo;
        g.NumberFormat = c >= kMinimo ? DatosGenerales.FormatoCantidades : QString();
        // The size columns show only once a curve gives them a label.
        if (c > kTotal) {
            g.Width = 630;
            g.Visible = false;
        }
        m_depositos->AgregoColumna(g);
    }
    m_edicion.depositos = FichasArticulo::CatalogoDepositos(*ConexionGestion);
    // Three deposits need 15 rows, and the one at position i starts at row 5 * i. With no deposits
    // a single row remains, in a grid that is disabled below.
    m_arregloDepositos.Redimensiono(
        std::max<int>(1, kFilasDeposito * int(m_edicion.depositos.size())), int(titulos.size()));
    m_depositos->Enlazo(&m_arregloDepositos);
    RutinasGrilla::FiltroNumericoEnCeldas(*m_depositos);
    const QString diseno = kDiseno + QStringLiteral("/DEPOSITOSTALLES");
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_depositos, diseno);
    RutinasGrilla::ConectoMenuGrilla(*this, *m_depositos, diseno);
    m_depositos->setEnabled(!m_edicion.depositos.empty());
    muestroDepositos();
    connect(m_depositos->Vista()->model(), &QAbstractItemModel::dataChanged, this,
            [this] { tomoDepositos(); });
    auto *ficha = new QWidget;
    auto *disposicion = new QVBoxLayout(ficha);
    disposicion->addWidget(m_depositos);
    m_tabs->addTab(ficha, QStringLiteral("De&pósitos"));
}

namespace {

// A detail grid's columns: caption, field and whether it shows a quantity.
struct ColumnaDetalle
{
    const char *titulo;
    const char *campo;
    bool cantidad = false;
};
// A voucher number is laid out as four characters, a hyphen and eight more. grillaDetalle gives
// this mask to the columns whose field begins with "COM".
const QString kMascaraComprobante = QStringLiteral("&&&&-&&&&&&&&");

// Creates a grid without a parent; the layout or tab that construyoDetalles puts it in becomes its
// owner. A column marked as a quantity takes the quantity pattern, and the voucher mask is tried
// just for the rest.
BrowseGrid *grillaDetalle(const char *nombre, std::initializer_list<ColumnaDetalle> columnas)
{
    auto *g = new BrowseGrid;
    g->setObjectName(QString::fromLatin1(nombre));
    for (const ColumnaDetalle &c : columnas) {
        ColumnaGrilla col;
        col.Caption = QString::fromUtf8(c.titulo);
        col.DataField = QString::fromLatin1(c.campo);
        if (c.cantidad)
            col.NumberFormat = DatosGenerales.FormatoCantidades;
        else if (col.DataField.startsWith(QLatin1String("COM")))
            col.NumberFormat = kMascaraComprobante;
        g->AgregoColumna(col);
    }
    return g;
}

} // namespace

// Sets up the four grids of the last three tabs with their columns, statements and saved layouts,
// without opening them. The reading waits for TABDatos_Click, because these queries depend on the
// article of the current row.
void FRMArticulos::construyoDetalles()
{
    m_despacho.grilla = grillaDetalle("TablaDespacho", {{"Despacho", "DESPACHO"},
                                                        {"Partida", "PARTIDA"},
                                                        {"Origen", "ORIGEN"},
                                                        {"Aduana", "ADUANA"},
                                                        {"Embarque", "EMBARQUE"},
                                                        {"Vencimiento", "FECHAVTO"},
                                                        {"Entrada", "FECENTRADA"},
                                                        {"Comprobante", "COMENTRADA"},
                                                        {"Proveedor", "PROVEEDOR"},
                                                        {"Razón Social", "RAZSOCPROV"},
                                                        {"Observaciones", "OBSER"}});
    m_despacho.select = QStringLiteral("SELECT * FROM DESPACHO");
    m_despacho.orden = QStringLiteral(" ORDER BY ARTICULO,DESPACHO,PARTIDA");
    m_despacho.nombre = kDiseno + QStringLiteral("/DESPACHO");
    // The stock of a dispatch: units and every size in the quantity format; no packages.
    m_despachoStock.grilla = grillaDetalle("TablaDespachoStock",
                                           {{"Depósito", "REGISTRO"}, {"Unidades", "STOCK", true}});
    // The captions count from 1 and the fields from 00: "StockTalle 1" is STKTALLE00 and
    // "StockTalle 15" is STKTALLE14. The fields have to match the aliases that DespachoStock
    // writes in its select.
    for (int n = 0; n < 15; ++n) {
        ColumnaGrilla col;
        col.Caption = QStringLiteral("StockTalle %1").arg(n + 1);
        col.DataField =
            QStringLiteral("STKTALLE") + QString::number(n).rightJustified(2, QLatin1Char('0'));
        col.NumberFormat = DatosGenerales.FormatoCantidades;
        m_despachoStock.grilla->AgregoColumna(col);
    }
    RutinasGrilla::BloqueoGrilla(*m_despachoStock.grilla);
    m_despachoStock.nombre = kDiseno + QStringLiteral("/DESPACHO/STOCK");
    m_serie.grilla = grillaDetalle("TablaSerie", {{"Serie", "NUMERO"},
                                                  {"Entrada", "FECENTRADA"},
                                                  {"Comprobante", "COMENTRADA"},
                                                  {"Proveedor", "PROVEEDOR"},
                                                  {"Razón Social", "RAZSOCPROV"},
                                                  {"Salida", "FECSALIDA"},
                                                  {"Comprobante", "COMSALIDA"},
                                                  {"Cliente", "CLIENTE"},
                                                  {"Razón Social", "RAZSOCCLI"},
                                                  {"Depósito", "DEPOSITO"},
                                                  {"Vencimiento", "FECHAVTO"},
                                                  {"Despacho", "DESPACHO"},
                                                  {"Partida", "PARTIDA"},
                                                  {"Observaciones", "OBSER"}});
    m_serie.select = QStringLiteral("SELECT * FROM NROSERIE ");
    m_serie.orden = QStringLiteral(" ORDER BY ARTICULO,NUMERO");
    m_serie.nombre = kDiseno + QStringLiteral("/SERIE");
    m_reservado.grilla = grillaDetalle("TablaReservado", {{"Orden", "NUMERO"},
                                                          {"Depósito", "DEPOSITO"},
                                                          {"Fecha Emisión", "FECEMISION"},
                                                          {"Terminación", "FECTERMIN"},
                                                          {"Aprobada", "FECAPROBADA"},
                                                          {"Comienzo", "FECCOMIENZO"},
                                                          {"A Utilizar", "APRODUCIR", true},
                                                          {"Utilizado", "UTILIZADO", true},
                                                          {"Utilizado Parcial", "UTILIZADOP", true},
                                                          {"Reservado", "RESERVADO", true}});
    // RESERVADO is worked out by the database as what is still to be used: a line of 100 with 30
    // used shows 70.
    m_reservado.select = QStringLiteral(
        "SELECT APRODUCIR,DEPOSITO,FECEMISION,FECTERMIN,NUMERO,UTILIZADO,UTILIZADOP,FECAPROBADA,"
        "FECCOMIENZO,(APRODUCIR-UTILIZADO) AS RESERVADO FROM ORDPROD ");
    m_reservado.orden = QStringLiteral(" ORDER BY NUMERO,ITEM");
    m_reservado.nombre = kDiseno + QStringLiteral("/RESERVADO");
    // The stock grid of a dispatch has no select at this point; DespachoStock writes it each time
    // it opens the grid.
    for (EstadoGrilla *e : {&m_despacho, &m_despachoStock, &m_serie, &m_reservado}) {
        e->conexion = m_estado.conexion;
        ConfiguracionGrilla::CargoConfiguracionGrilla(*e->grilla, e->nombre);
        RutinasGrilla::ConectoGrilla(*this, *e);
    }
    auto *despachos = new QWidget;
    auto *d = new QVBoxLayout(despachos);
    d->addWidget(m_despacho.grilla, 2);
    d->addWidget(m_despachoStock.grilla, 1);
    m_tabs->addTab(despachos, QStringLiteral("Despac&hos"));
    m_tabs->addTab(m_serie.grilla, QStringLiteral("&Series"));
    m_tabs->addTab(m_reservado.grilla, QStringLiteral("&Reservado"));
    // The dispatch and serial number tabs stay closed until MuestroActual finds a row whose
    // article uses them. The reserved tab, number 8, is left open.
    m_tabs->setTabEnabled(6, false);
    m_tabs->setTabEnabled(7, false);
}

// Opens a detail grid with a new condition. The values go apart from the text, one for each
// question mark, in the same order. The filter typed for the previous contents is dropped, or it
// would go on narrowing the rows of another article.
void FRMArticulos::abroDetalle(EstadoGrilla &estado, const QString &where,
                               const QVariantList &valores)
{
    estado.where = where;
    estado.valoresWhere = valores;
    estado.filtro.clear();
    estado.valoresFiltro.clear();
    // MostrarTiempoGrillas is a setting shared by the whole program. It is turned off just while
    // this grid opens and then put back to what it was, not simply to true.
    const bool tiempo = MostrarTiempoGrillas;
    MostrarTiempoGrillas = false;
    RutinasGrilla::AbroGrilla(*this, estado);
    MostrarTiempoGrillas = tiempo;
}

// Reads what a tab needs when it is chosen, at most once per article: cargoFichas has its own flag
// and each detail tab has one too. MuestroActual lowers the flags for a new row, and LimpiaCampos
// raises them so that a new article reads nothing.
void FRMArticulos::TABDatos_Click(int indice)
{
    // The prices tab starts on the first list's date, the deposits tab on the first minimum.
    if (indice == 2 || indice == 5) {
        QTableView *vista = (indice == 2 ? m_listas : m_depositos)->Vista();
        vista->setCurrentIndex(vista->model()->index(0, indice == 2 ? kFecha : kMinimo));
    }
    const QString articulo = NumeroActual();
    // Two things are asked: that the grid has a current row, and that its article could be read.
    // MuestroActual empties m_numeroActual when the reading fails, and then the tabs have nothing
    // to look for.
    if (articulo.isEmpty() || m_numeroActual.isEmpty())
        return;
    const QVariantList valor{RutinasBaseDatos::ValorTexto(articulo)};
    if (indice >= 2 && indice <= 5)
        cargoFichas();
    else if (indice == 6 && !m_despachosLeidos &&
             (CampoActual(QStringLiteral("DESPACHO")) == QLatin1String("S") ||
              CampoActual(QStringLiteral("PARTIDA")) == QLatin1String("S"))) {
        abroDetalle(m_despacho, QStringLiteral(" WHERE ARTICULO = ?"), valor);
        m_despachosLeidos = true;
        // Connected after opening, when the view has a selection model for its rows. The tab can
        // be read again for many articles, and UniqueConnection keeps one change of row from
        // calling DespachoStock several times; it needs a member function, so a lambda would not
        // do here.
        if (QItemSelectionModel *s = m_despacho.grilla->Vista()->selectionModel())
            connect(s, &QItemSelectionModel::currentRowChanged, this, &FRMArticulos::DespachoStock,
                    Qt::UniqueConnection);
        // The opening came before the connection, so the stock of the first dispatch is asked for
        // by hand.
        DespachoStock();
    } else if (indice == 7 && !m_seriesLeidas &&
               CampoActual(QStringLiteral("NROSERIE")) == QLatin1String("S")) {
        abroDetalle(m_serie, QStringLiteral(" WHERE ARTICULO = ?"), valor);
        m_seriesLeidas = true;
    } else if (indice == 8 && !m_reservadoLeido) {
        // Component lines of open orders; line "0000" is the order's own product.
        abroDetalle(m_reservado,
                    QStringLiteral(" WHERE ARTICULO = ? AND ITEM <> '0000' AND FECCIERRE IS NULL "
                                   "AND APRODUCIR > UTILIZADO"),
                    valor);
        m_reservadoLeido = true;
    }
}

// Shows the stock per deposit of the dispatch and lot under the cursor. It does nothing when there
// is no current row or when either of the two columns is not in the grid.
void FRMArticulos::DespachoStock()
{
    BrowseGrid &g = *m_despacho.grilla;
    const int fila = g.FilaActual();
    const int cDespacho = g.ColumnaDe(QStringLiteral("DESPACHO"));
    const int cPartida = g.ColumnaDe(QStringLiteral("PARTIDA"));
    if (fila < 0 || fila >= g.CantidadFilas() || cDespacho < 0 || cPartida < 0)
        return;
    const QString despacho = g.Texto(fila, cDespacho).trimmed();
    if (despacho.isEmpty())
        return;
    QString select =
        QStringLiteral("SELECT DEPOSITO AS REGISTRO,SUM(UNIDADES) AS STOCK,SUM(BULTOS) AS BULTO");
    // Adds one sum per size. The same number fills both places of the pattern, so the first turn
    // adds ",SUM(TALLE00) AS STKTALLE00" and the last one ends in 14.
    for (int n = 0; n < 15; ++n)
        select += QStringLiteral(",SUM(TALLE%1) AS STKTALLE%1")
                      .arg(QString::number(n).rightJustified(2, QLatin1Char('0')));
    m_despachoStock.select = select + QStringLiteral(" FROM STOCK ");
    // Only the deposits whose units or packages, rounded to their decimals, are not zero. The
    // grouping stands in the order part, where the grid toolkit looks for it and a filter
    // still goes before it.
    m_despachoStock.orden = QStringLiteral(" GROUP BY ARTICULO,DEPOSITO HAVING "
                                           "(ROUND(SUM(UNIDADES),%1) <> 0 OR "
                                           "ROUND(SUM(BULTOS),%2) <> 0) ORDER BY ARTICULO,DEPOSITO")
                                .arg(DatosGenerales.DecimalCantidades)
                                .arg(DatosGenerales.DecimalBultos);
    abroDetalle(m_despachoStock,
                QStringLiteral(" WHERE ARTICULO = ? AND DESPACHO = ? AND PARTIDA = ?"),
                {RutinasBaseDatos::ValorTexto(m_numeroActual.trimmed()),
                 RutinasBaseDatos::ValorTexto(despacho),
                 RutinasBaseDatos::ValorTexto(g.Texto(fila, cPartida).trimmed())});
}

// Empties the detail grids with a condition that no row meets, which keeps their columns. The
// flags are raised, though nothing was read, so that choosing one of these tabs during the entry
// of a new article does not fill it with the current row's data.
void FRMArticulos::LimpiaGrillas()
{
    for (EstadoGrilla *e : {&m_despacho, &m_serie, &m_reservado})
        abroDetalle(*e, QStringLiteral(" WHERE 1=2"), {});
    m_despachosLeidos = m_seriesLeidas = m_reservadoLeido = true;
}

// Builds the fifth tab, whose contents depend on the installation: supplier numbers for "MEGO",
// substitutes for "WERN" and the size curve for any other. As a result either m_curva and m_talles
// exist or m_extras does, and code that touches them has to allow for a null pointer.
void FRMArticulos::construyoExtras()
{
    auto *ficha = new QWidget;
    const QString nmod = ConexionGestion->NMOD;
    const bool proveedores = nmod == QLatin1String("MEGO");
    if (!proveedores && nmod != QLatin1String("WERN")) {
        m_curva = std::make_unique<Campos::Tabla>(
            ficha, std::vector<Campos::Campo>{
                       de("COMCodTalle", "Cód&igo de Talle", Tipo::Combo, "CODTALLE")});
        auto *combo = m_curva->Control<ComboMultiColumna>(QStringLiteral("COMCodTalle"));
        RutinasDorsel::CargoComboTablas(*combo, QStringLiteral("19"), 5, 30, {});
        // The signal comes when the user chooses a curve and also when showing an article changes
        // the combo's index. ArticuloCarga calls TallesCarga as well; the second call for the same
        // curve returns at once.
        connect(combo, &QComboBox::currentIndexChanged, this,
                [this] { TallesCarga(m_curva->Valor(QStringLiteral("COMCodTalle")).toString()); });
        m_talles = new GrillaArreglo;
        m_talles->setObjectName(QStringLiteral("TTalles"));
        for (const char *titulo : {"Talle", "Stock", "Comprometido", "Pendiente", "Reservado"}) {
            ColumnaGrilla g;
            g.Caption = QString::fromLatin1(titulo);
            g.Width = 1500;
            g.Locked = true;
            g.NumberFormat =
                g.Caption == QLatin1String("Talle") ? QString() : DatosGenerales.FormatoCantidades;
            m_talles->AgregoColumna(g);
        }
        // Fifteen rows, one per size, with the label in column 0 and the four stock figures in
        // columns 1 to 4, in the order that m_figuras has them.
        m_arregloTalles.Redimensiono(15, 5);
        m_talles->Enlazo(&m_arregloTalles);
        const QString diseno = kDiseno + QStringLiteral("/TALLES");
        ConfiguracionGrilla::CargoConfiguracionGrilla(*m_talles, diseno);
        RutinasGrilla::ConectoMenuGrilla(*this, *m_talles, diseno);
        m_talles->setSoloLectura(true);
        // Disabled until TallesCarga finds the labels of a curve.
        m_talles->setEnabled(false);
        auto *disposicion = new QVBoxLayout(ficha);
        disposicion->addLayout(m_curva->Disposicion());
        disposicion->addWidget(m_talles, 1);
        m_tabs->addTab(ficha, QStringLiteral("&Talles"));
        return;
    }
    m_extras = new GrillaArreglo;
    // The object name is more than a label here: muestroExtras and tomoExtras compare it to tell
    // supplier numbers from substitutes, so it cannot change alone.
    m_extras->setObjectName(proveedores ? QStringLiteral("TNrosProveedor")
                                        : QStringLiteral("TSustitutos"));
    const QStringList titulos = proveedores ? QStringList{QStringLiteral("Nros de Artículo del "
                                                                         "Proveedor")}
                                            : QStringList{QStringLiteral("Artículo Sustituto"),
                                                          QStringLiteral("Descripción")};
    for (const QString &titulo : titulos) {
        ColumnaGrilla g;
        g.Caption = titulo;
        m_extras->AgregoColumna(g);
    }
    m_arregloExtras.Redimensiono(filasExtras(proveedores), int(titulos.size()));
    m_extras->Enlazo(&m_arregloExtras);
    connect(m_extras->Vista()->model(), &QAbstractItemModel::dataChanged, this,
            [this] { tomoExtras(); });
    auto *disposicion = new QHBoxLayout(ficha);
    disposicion->addStretch();
    disposicion->addWidget(m_extras, 2);
    disposicion->addStretch();
    m_tabs->addTab(ficha,
                   proveedores ? QStringLiteral("Nros.Prov.") : QStringLiteral("Sustitutos"));
}

// Draws the supplier numbers or the substitutes from memory into the grid. Where the fifth tab
// holds the size curve there is no such grid and the method does nothing.
void FRMArticulos::muestroExtras()
{
    if (m_extras == nullptr)
        return;
    // An article with more rows on file than the grid's own keeps them all: the save rewrites
    // the article's rows from this table.
    const bool proveedores = m_extras->objectName() == QLatin1String("TNrosProveedor");
    const std::size_t guardadas =
        proveedores ? std::size_t(m_edicion.nrosProveedor.size()) : m_sustitutos.size();
    // The grid grows for an article with many rows and comes back to its usual size for the next:
    // 30 supplier numbers give 30 rows, while 5 give the usual 21.
    m_arregloExtras.Redimensiono(std::max<int>(filasExtras(proveedores), int(guardadas)),
                                 m_arregloExtras.Columnas());
    // Cleared first, because an article with fewer rows than the last one would otherwise keep the
    // tail of that one's list.
    for (int f = 0; f < m_arregloExtras.Filas(); ++f)
        for (int c = 0; c < m_arregloExtras.Columnas(); ++c)
            m_arregloExtras(f, c).clear();
    if (proveedores)
        for (int f = 0;
             f < std::min<int>(int(m_edicion.nrosProveedor.size()), m_arregloExtras.Filas()); ++f)
            m_arregloExtras(f, 0) = m_edicion.nrosProveedor.at(f);
    else
        for (int f = 0; f < std::min<int>(int(m_sustitutos.size()), m_arregloExtras.Filas()); ++f) {
            m_arregloExtras(f, 0) = m_sustitutos[std::size_t(f)].first;
            m_arregloExtras(f, 1) = m_sustitutos[std::size_t(f)].second;
        }
    m_extras->Refresco();
}

// Takes the whole grid back after a change in a cell and marks the extras as modified. The
// substitutes are kept twice: the codes alone in m_edicion, for the save, and the codes with their
// descriptions in m_sustitutos, for drawing. Both are rebuilt here so that they stay in step.
void FRMArticulos::tomoExtras()
{
    const bool proveedores = m_extras->objectName() == QLatin1String("TNrosProveedor");
    m_edicion.nrosProveedor.clear();
    m_edicion.sustitutos.clear();
    m_sustitutos.clear();
    // Every row as typed, blank ones included, so that a row keeps its place; the supplier
    // numbers in capitals.
    for (int f = 0; f < m_arregloExtras.Filas(); ++f) {
        const QString numero =
            proveedores ? m_arregloExtras(f, 0).toUpper() : m_arregloExtras(f, 0);
        if (proveedores)
            m_edicion.nrosProveedor.append(numero);
        else {
            m_edicion.sustitutos.append(numero);
            m_sustitutos.emplace_back(numero, m_arregloExtras(f, 1));
        }
    }
    m_edicion.extrasModificados = true;
    // Drawn again so that the grid shows what was kept, such as a supplier number typed in small
    // letters and turned into capitals.
    muestroExtras();
}

namespace {

// A figure of a tab's grid as the user types it: the workstation's decimal mark, no thousands.
QString cifra(double valor)
{
    // A zero is shown as an empty cell, which makes the figures that matter stand out in grids
    // that are mostly empty. Anything else is written with up to four decimals, and the column's
    // pattern decides how many are seen.
    return valor == 0 ? QString() : RutinasGenerales::FormateoNumero(valor, 4);
}

} // namespace

// Copies the lists into the grid's array, row by row. Locked columns are written as well, so
// whatever stands in them is replaced by the catalogue's values.
void FRMArticulos::muestroListas()
{
    for (std::size_t i = 0; i < m_edicion.listas.size(); ++i) {
        const GrabacionArticulo::PrecioLista &l = m_edicion.listas[i];
        const int f = int(i);
        m_arregloListas(f, 0) = l.lista;
        m_arregloListas(f, 1) = l.nombre;
        m_arregloListas(f, 2) = l.moneda;
        m_arregloListas(f, 3) = l.incluyeImpuestos;
        m_arregloListas(f, kFecha) = l.fecha;
        m_arregloListas(f, 5) = cifra(l.precio);
        // Worked out again on each drawing from the price, the list's currency and the day's rate.
        // That is how the last column follows at once when tomoListas takes a new price.
        m_arregloListas(f, 6) =
            cifra(FichasArticulo::PrecioContrario(l.precio, l.moneda, m_cotizacion));
    }
    m_listas->Refresco();
}

// Takes the date and the price of each list after a change in a cell. It does not ask which cell
// changed: all the rows are read and the lists are marked as modified together.
void FRMArticulos::tomoListas()
{
    for (std::size_t i = 0; i < m_edicion.listas.size(); ++i) {
        GrabacionArticulo::PrecioLista &l = m_edicion.listas[i];
        l.fecha = m_arregloListas(int(i), kFecha).trimmed();
        l.precio = RutinasGenerales::ConviertoNumero(m_arregloListas(int(i), 5));
    }
    m_edicion.listasModificadas = true;
    muestroListas();
}

// Draws the deposits from m_edicion. The array is emptied first, so that the blank fifth row and
// the sizes without a figure hold nothing from an earlier drawing.
void FRMArticulos::muestroDepositos()
{
    for (int f = 0; f < m_arregloDepositos.Filas(); ++f)
        for (int c = 0; c < m_arregloDepositos.Columnas(); ++c)
            m_arregloDepositos(f, c).clear();
    for (std::size_t i = 0; i < m_edicion.depositos.size(); ++i) {
        const GrabacionArticulo::LimiteDeposito &d = m_edicion.depositos[i];
        const int f = kFilasDeposito * int(i);
        m_arregloDepositos(f, 0) = d.deposito;
        m_arregloDepositos(f, 1) = d.nombre;
        m_arregloDepositos(f, kMinimo) = cifra(d.minimo);
        m_arregloDepositos(f, kMaximo) = cifra(d.maximo);
        // The counter goes through the four kinds of figure. For the second deposit the stock is
        // in row 5, the committed in 6, the pending in 7 and the reserved in 8, and row 9 stays
        // blank. The limits were written in row 5, the one tomoDepositos reads.
        int fila = f;
        for (const auto &[tipo, cantidades] :
             {std::pair{"Stock", &d.stock}, std::pair{"Comprometido", &d.comprometido},
              std::pair{"Pendiente", &d.pendiente}, std::pair{"Reservado", &d.reservado}}) {
            m_arregloDepositos(fila, 2) = QString::fromLatin1(tipo);
            m_arregloDepositos(fila, kTotal) = cifra(cantidades->unidades);
            for (std::size_t t = 0; t < cantidades->talles.size(); ++t)
                m_arregloDepositos(fila, kTotal + 1 + int(t)) = cifra(cantidades->talles[t]);
            ++fila;
        }
    }
    m_depositos->Refresco();
}

void FRMArticulos::tomoDepositos()
{
    // Only the limits of a deposit's first row are taken; whatever else was typed is put back.
    const auto cifras = qint16(DatosGenerales.DecimalCantidades);
    for (std::size_t i = 0; i < m_edicion.depositos.size(); ++i) {
        GrabacionArticulo::LimiteDeposito &d = m_edicion.depositos[i];
        const int f = kFilasDeposito * int(i);
        // The limits are rounded to the decimals the company keeps for quantities, so with two
        // decimals a typed 10.126 is kept, and shown again, as 10.13.
        d.minimo = RutinasGenerales::RedondeoDecimales(
            RutinasGenerales::ConviertoNumero(m_arregloDepositos(f, kMinimo)), cifras);
        d.maximo = RutinasGenerales::RedondeoDecimales(
            RutinasGenerales::ConviertoNumero(m_arregloDepositos(f, kMaximo)), cifras);
    }
    m_edicion.depositosModificados = true;
    muestroDepositos();
}

// Reads the prices, deposits and extras of m_numeroActual in one go and draws them. The flag makes
// later calls return at once, until a change of row or the end of an edit lowers it.
void FRMArticulos::cargoFichas()
{
    if (m_fichasLeidas)
        return;
    // Each reading also receives the matching "Leidos" member of m_edicion, which goes to the save
    // together with the edited values.
    FichasArticulo::ListasCarga(*ConexionGestion, m_numeroActual, m_edicion.listas,
                                m_edicion.listasLeidas);
    // The size labels passed here come from TallesCarga, so ArticuloCarga has to run for the
    // article before its deposits are read.
    FichasArticulo::DepositosCarga(*ConexionGestion, m_numeroActual, m_edicion.depositos,
                                   m_etiquetas, &m_edicion.depositosLeidos);
    if (ConexionGestion->NMOD == QLatin1String("MEGO"))
        m_edicion.nrosProveedor = FichasArticulo::NrosProveedorCarga(
            *ConexionGestion, m_numeroActual, m_edicion.nrosProveedorLeidos);
    else if (ConexionGestion->NMOD == QLatin1String("WERN")) {
        // This list keeps the descriptions for the grid. The codes are copied apart into m_edicion
        // just below, in the same order.
        m_sustitutos = FichasArticulo::SustitutosCarga(*ConexionGestion, m_numeroActual,
                                                       m_edicion.sustitutosLeidos);
        m_edicion.sustitutos.clear();
        for (const auto &[sustituto, descripcion] : m_sustitutos)
            m_edicion.sustitutos.append(sustituto);
    }
    muestroListas();
    muestroDepositos();
    muestroExtras();
    m_fichasLeidas = true;
}

// Empties the article's figures but keeps the rows themselves, since list codes, names and
// deposits belong to the catalogues read when the window was built. It leaves m_fichasLeidas
// alone, and each caller sets it: LimpiaCampos to true, so nothing is read, and MuestroActual to
// false, so the tabs are read when needed.
void FRMArticulos::limpioFichas()
{
    for (GrabacionArticulo::PrecioLista &l : m_edicion.listas) {
        l.fecha.clear();
        l.precio = l.precioLeido = 0;
    }
    for (GrabacionArticulo::LimiteDeposito &d : m_edicion.depositos) {
        d.minimo = d.maximo = 0;
        d.stock = d.comprometido = d.pendiente = d.reservado = {};
    }
    m_edicion.nrosProveedor.clear();
    m_edicion.sustitutos.clear();
    m_sustitutos.clear();
    m_edicion.listasModificadas = m_edicion.depositosModificados = m_edicion.extrasModificados =
        false;
    muestroListas();
    muestroDepositos();
    muestroExtras();
}

// Finds a box by name in the general data, the other data and the curve, in that order. The answer
// is null when none has it, as happens with COMCodTalle in an installation without the size tab.
QWidget *FRMArticulos::Control(const QString &nombre) const
{
    for (const Campos::Tabla *t : {m_generales.get(), m_otros.get(), m_curva.get()})
        if (QWidget *c = t ? t->Control(nombre) : nullptr)
            return c;
    return nullptr;
}

// Hides the boxes of the cost data that the user may not see. Once, from the constructor, is
// enough, since the code that shows or edits articles changes whether boxes are enabled and not
// whether they are visible.
void FRMArticulos::PreparoGrillaOpciones()
{
    for (const Oculto &o : kOcultos)
        if (NavegacionArticulos::Barrada(m_opciones, o.posicion))
            for (const QString &nombre :
                 QString::fromLatin1(o.campos).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                Control(nombre)->setVisible(false);
}

// Locks what the user's options bar. It takes permissions away and gives none back, so it can run
// before each operation without undoing other locks. The boxes that ArticuloCarga enables
// according to the article are not in kBloqueos, or that call would reopen them.
void FRMArticulos::HabilitarCampos()
{
    using NavegacionArticulos::Barrada;
    for (const Bloqueo &b : kBloqueos) {
        if (!Barrada(m_opciones, b.posicion))
            continue;
        for (const QString &nombre :
             QString::fromLatin1(b.controles).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (QWidget *c = Control(nombre))
                c->setEnabled(false);
    }
    // Position 8 lets the prices be seen but not typed, while position 13 closes the whole tab.
    if (Barrada(m_opciones, 8))
        m_listas->setSoloLectura(true);
    if (Barrada(m_opciones, 13)) {
        m_listas->setEnabled(false);
        m_tabs->setTabEnabled(2, false);
    }
}

// Gives the trimmed text of a column in the current row, or an empty text when there are no rows,
// no current row or no such column. A caller that compares it with "S" therefore takes an absent
// column as not ticked.
QString FRMArticulos::CampoActual(const QString &columna) const
{
    const int c = m_tabla->ColumnaDe(columna);
    if (m_tabla->CantidadFilas() == 0 || m_tabla->FilaActual() < 0 || c < 0)
        return {};
    return m_tabla->Texto(m_tabla->FilaActual(), c).trimmed();
}

QString FRMArticulos::NumeroActual() const
{
    return CampoActual(QStringLiteral("NUMERO"));
}

// Shows the record in m_articulo, which the caller has to read first. It fills the boxes, the
// stock figures, the auxiliary fields and the size grid; prices, deposits and extras are left to
// cargoFichas.
void FRMArticulos::ArticuloCarga()
{
    // Showing an article made by third parties keeps the supplier it has.
    const QSignalBlocker tipo(m_generales->Control(QStringLiteral("OPTTipo")));
    for (Campos::Tabla *t : {m_generales.get(), m_otros.get(), m_curva.get()})
        if (t != nullptr)
            t->Muestro(m_articulo);
    const QString n = m_articulo.NUMERO();
    const Cantidades stock = RutinasDorsel::SumoStockArticulo(n, {}, {}, {});
    const Cantidades comprometido = RutinasDorsel::SumoPendientePedidos(n, {});
    const Cantidades pendiente = RutinasDorsel::SumoPendienteCompras(n, {});
    const Cantidades reservado = RutinasDorsel::SumoPendienteProduccion(n, {});
    m_generales->setValor(QStringLiteral("TXTStock"), stock.unidades);
    m_generales->setValor(QStringLiteral("TXTComprometido"), comprometido.unidades);
    m_generales->setValor(QStringLiteral("TXTPendiente"), pendiente.unidades);
    m_generales->setValor(QStringLiteral("TXTReservado"), reservado.unidades);
    // The pending purchases are shown in their own box but do not enter into what is available.
    PoneStockDisponible(stock.unidades, comprometido.unidades, reservado.unidades);
    // The order has to be that of the size grid's columns: stock, committed, pending and reserved.
    // muestroTalles writes figure f into column 1 + f.
    m_figuras = {stock, comprometido, pendiente, reservado};
    m_auxiliares->Muestro(m_articulo);
    // The labels come before the figures, because muestroTalles fills just the rows that have a
    // label. The second call is needed even so: with the same curve as the last article
    // TallesCarga returns at once and would leave that article's quantities.
    TallesCarga(m_articulo.CODTALLE());
    muestroTalles();
    m_otros->Control(QStringLiteral("TXTImpIntValor"))
        ->setEnabled(m_articulo.INTERNOFIJO() == QLatin1String("S"));
    // The signal of OPTTipo is blocked in this method, so its handler does not set these boxes;
    // they are enabled here for an article of type "2".
    for (const char *proveedor : {"TXTProveedor", "TXTArtProv"})
        m_otros->Control(QString::fromLatin1(proveedor))
            ->setEnabled(m_articulo.TIPO() == QLatin1String("2"));
}

// The way back from ArticuloCarga: the boxes and the auxiliary fields go into the record. What was
// typed in the grids is not copied here, as it already stands in m_edicion and goes to the save by
// that road.
void FRMArticulos::ArticuloDescarga()
{
    for (const Campos::Tabla *t : {m_generales.get(), m_otros.get(), m_curva.get()})
        if (t != nullptr)
            t->Tomo(m_articulo);
    m_auxiliares->Asigno(m_articulo);
}

// Puts the size labels of a curve into both the size grid and the deposits grid. The last curve
// asked for is remembered, so moving between articles with the same curve does not look the labels
// up again.
void FRMArticulos::TallesCarga(const QString &curva)
{
    if (m_curvaCargada == curva)
        return;
    m_curvaCargada = curva;
    if (m_talles) {
        m_talles->setEnabled(false);
        m_arregloTalles.Redimensiono(15, 5);
        m_talles->Refresco();
    }
    const std::optional<QStringList> etiquetas = FichasArticulo::EtiquetasTalle(curva);
    // Without labels for the curve the size grid stays disabled, as it was left a few lines above.
    if (!etiquetas)
        return;
    m_etiquetas = *etiquetas;
    for (int n = 0; n < int(m_etiquetas.size()); ++n) {
        if (m_talles)
            m_arregloTalles(n, 0) = m_etiquetas.at(n);
        // Label n heads column kTotal + 1 + n of the deposits, so the first is in column 6. The
        // column is shown when its label has a text and hidden when it is empty, which takes away
        // sizes that the previous curve had and this one does not.
        ColumnaGrilla c = m_depositos->Columna(kTotal + 1 + n);
        c.Caption = m_etiquetas.at(n);
        c.Width = 630;
        c.Visible = !c.Caption.isEmpty();
        m_depositos->setColumna(kTotal + 1 + n, c);
    }
    m_depositos->Refresco();
    if (m_talles) {
        m_talles->setEnabled(true);
        RutinasDorsel::TotalizoColumnasGrilla(*m_talles, m_arregloTalles, 1);
        m_talles->Refresco();
    }
}

void FRMArticulos::muestroTalles()
{
    if (m_talles == nullptr)
        return;
    for (int n = 0; n < 15; ++n) {
        // A size without a label shows nothing, even when the article has a quantity under that
        // position.
        const bool conEtiqueta = !m_arregloTalles(n, 0).isEmpty();
        for (std::size_t f = 0; f < m_figuras.size(); ++f)
            m_arregloTalles(n, 1 + int(f)) =
                conEtiqueta ? cifra(m_figuras[f].talles[std::size_t(n)]) : QString();
    }
    RutinasDorsel::TotalizoColumnasGrilla(*m_talles, m_arregloTalles, 1);
    m_talles->Refresco();
}

// Shows what is left to promise, from the stock, the committed and the reserved quantities,
// rounded as quantities are. LimpiaCampos calls it with zeros for a new article.
void FRMArticulos::PoneStockDisponible(double stock, double comprometido, double reservado)
{
    const double disponible = FichasArticulo::Disponible(stock, comprometido, reservado,
                                                         DatosGenerales.DecimalCantidades);
    m_disponible->setText(QStringLiteral("Disponible ") +
                          TextoMostrado(ColumnaGrilla{{}, {}, 0, DatosGenerales.FormatoCantidades},
                                        RutinasGenerales::FormateoNumero(
                                            disponible, DatosGenerales.DecimalCantidades)));
    m_disponible->setAutoFillBackground(true);
    // Nothing available already counts as a warning: 0 and negative figures appear in white on
    // red, and anything above 0 on green.
    m_disponible->setStyleSheet(disponible <= 0
                                    ? QStringLiteral("background-color: #FF0000; color: #FFFFFF;")
                                    : QStringLiteral("background-color: #80FF80;"));
}

// Prepares the boxes for a new article, whether blank or copied. It works on what is on the
// screen, so for a copy the source article has to be shown already.
void FRMArticulos::LimpiaCampos(bool copia)
{
    // A new article keeps the classification, accounts, options and choices of the last one
    // shown; a copy keeps everything but its number and other-system code.
    static const QStringList nuevos{
        QStringLiteral("TXTDescripcion"),      QStringLiteral("TXTEquivalencia"),
        QStringLiteral("TXTCodBarras"),        QStringLiteral("TXTArtProv"),
        QStringLiteral("TXTFecUltCpa"),        QStringLiteral("TXTFecUltVta"),
        QStringLiteral("TXTPPPFechaCierre"),   QStringLiteral("TXTFechaInha"),
        QStringLiteral("TXTImagen"),           QStringLiteral("TXTNomMercosur"),
        QStringLiteral("TXTTiempoReposicion"), QStringLiteral("TXTTipoExistencia")};
    for (const QString &n : {QStringLiteral("TXTNumero"), QStringLiteral("TXTCodOtrSis")})
        m_generales->setValor(n, QString());
    for (const char *figura : {"TXTStock", "TXTComprometido", "TXTPendiente", "TXTReservado"})
        m_generales->setValor(QString::fromLatin1(figura), 0.0);
    if (!copia) {
        // Of the boxes listed above, a date gets a null date and a text an empty one; the other
        // numbers go to zero except the internal tax amount. Combos, ticks and texts outside the
        // list are not touched, so the brand or an account stays for the next article. The size
        // curve is in neither of these two tables and stays as well.
        for (Campos::Tabla *t : {m_generales.get(), m_otros.get()})
            for (const Campos::Campo &c : t->Definiciones()) {
                if (nuevos.contains(c.nombre))
                    t->setValor(c.nombre, c.tipo == Tipo::Fecha ? QVariant(QDate()) : QString());
                else if (c.tipo == Tipo::Numero && c.nombre != QLatin1String("TXTImpIntValor"))
                    t->setValor(c.nombre, 0.0);
            }
        // These are spin boxes and not number boxes, so the loop passed them by. A new article
        // starts with the company's decimals, the most that their ranges allow.
        m_generales->setValor(QStringLiteral("SPNDecBultos"), DatosGenerales.DecimalBultos);
        m_generales->setValor(QStringLiteral("SPNDecUnidades"), DatosGenerales.DecimalCantidades);
    }
    limpioFichas();
    // The emptied tables are the new article's: nothing of the article shown before is read
    // into them when their tabs are shown.
    m_fichasLeidas = true;
    m_auxiliares->Limpio();
    m_figuras = {};
    muestroTalles();
    // Also raises the three flags of the detail tabs, so that none of them is read while the
    // article is being entered.
    LimpiaGrillas();
    PoneStockDisponible(0, 0, 0);
}

// Switches between browsing and editing. The browse tab is closed during an edit, which keeps the
// current row from moving under it; CMDCancelar_Click looks at that same tab to know which of the
// two is going on.
void FRMArticulos::ModoEdicion(bool edicion)
{
    m_tabs->setTabEnabled(0, !edicion);
    m_aceptar->setEnabled(edicion);
    if (edicion)
        m_tabs->setCurrentIndex(1);
}

void FRMArticulos::VuelvoAlBrowse()
{
    ModoEdicion(false);
    // The tabs show the current row's article again when next chosen, not what the edit left.
    m_fichasLeidas = false;
    m_tabs->setCurrentIndex(0);
    // There is no model until a range has been asked for, and a new article can be entered before
    // that.
    if (m_tabla->Modelo() != nullptr)
        RutinasGrilla::RefrescoGrilla(m_estado);
}

// Shows the article of the current row, on each change of row and after a range is opened. Without
// a current row it clears the title and changes nothing else.
void FRMArticulos::MuestroActual()
{
    m_titulo->clear();
    const QString numero = NumeroActual();
    if (numero.isEmpty())
        return;
    m_titulo->setText(numero + QLatin1Char(' ') + CampoActual(QStringLiteral("DESCRIP")));
    // Lowered before the article is read, so that each detail tab asks again for the new row when
    // it is chosen.
    m_despachosLeidos = m_seriesLeidas = m_reservadoLeido = false;
    m_tabs->setTabEnabled(6, CampoActual(QStringLiteral("DESPACHO")) == QLatin1String("S") ||
                                 CampoActual(QStringLiteral("PARTIDA")) == QLatin1String("S"));
    // Dispatches need one of two marks, dispatch or lot, whereas this tab depends on the serial
    // number mark alone.
    m_tabs->setTabEnabled(7, CampoActual(QStringLiteral("NROSERIE")) == QLatin1String("S"));
    if (!m_articulo.Leer(numero)) {
        Dialogos::MsgBox(QStringLiteral("El artículo fue eliminado o no puede ser leido, "
                                        "refresque la grilla para ver los nuevos cambios."),
                         Dialogos::Icono::Informacion, windowTitle());
        // The price, deposit and extra tabs read nothing of the article displayed before
        // under this row.
        m_numeroActual.clear();
        limpioFichas();
        return;
    }
    // The number identifies the record and is locked while browsing. EjecutoOperacion opens it for
    // a new article and a copy.
    m_generales->Control(QStringLiteral("TXTNumero"))->setEnabled(false);
    ArticuloCarga();
    m_numeroActual = m_articulo.NUMERO();
    // The tabs read the new article's figures when next shown.
    m_fichasLeidas = false;
    limpioFichas();
    // Rows usually change with the browse tab in front, and then the reading is put off. If a
    // later tab is the one being shown, no click on it will come, so its data is read now.
    if (m_tabs->currentIndex() >= 2)
        cargoFichas();
}

void FRMArticulos::EjecutoOperacion(const QString &codigo)
{
    using NavegacionArticulos::Barrada;
    m_operacion = codigo;
    HabilitarCampos();
    const QString numero = NumeroActual();
    // A new article is the one operation that needs no current row.
    if (numero.isEmpty() && codigo != QLatin1String("N"))
        return;
    if (codigo == QLatin1String("N") || codigo == QLatin1String("C")) {
        // The number is an option position: 1 bars new articles and copies, 3 changes, 2 deletions
        // and 12 renumbering. A true answer ends the operation.
        if (RutinasGenerales::VerificoInhabilitacion(1, m_opciones))
            return;
        // A copy starts from the row's article: when it is not the one shown (it could not be
        // read when the row was reached) it is read now, and one deleted meanwhile is not copied.
        if (codigo == QLatin1String("C") && m_numeroActual.trimmed() != numero) {
            if (!m_articulo.Leer(numero, true))
                return;
            ArticuloCarga();
            m_numeroActual = m_articulo.NUMERO();
        }
        // The boxes hold the starting values and the record is emptied behind them. On saving,
        // ArticuloDescarga fills the record from the boxes, so nothing of the source article stays
        // in it unseen.
        LimpiaCampos(codigo == QLatin1String("C"));
        m_articulo.Limpiar();
        // A copy is a new article from here on; CMDAceptar_Click compares with "N" to decide on
        // the checks that a new number needs.
        m_operacion = QStringLiteral("N");
        ModoEdicion(true);
        m_generales->Control(QStringLiteral("TXTNumero"))->setEnabled(true);
        m_generales->Control(QStringLiteral("TXTNumero"))->setFocus();
        return;
    }
    if (codigo == QLatin1String("M")) {
        if (RutinasGenerales::VerificoInhabilitacion(3, m_opciones))
            return;
        // Read again and not taken from the browse, whose row may be out of date. If it cannot be
        // read, the edit does not begin.
        if (!m_articulo.Leer(numero, true))
            return;
        ArticuloCarga();
        m_numeroActual = m_articulo.NUMERO();
        m_fichasLeidas = false;
        // The price, deposit and extra data are read before the edit starts, even if their tabs
        // are not opened, so the save has them at hand.
        cargoFichas();
        // Lowered after the reading, so that just what the user types from now on counts as a
        // change.
        m_edicion.listasModificadas = m_edicion.depositosModificados = m_edicion.extrasModificados =
            false;
        ModoEdicion(true);
        m_generales->Control(QStringLiteral("TXTNumero"))->setEnabled(false);
        m_generales->Control(QStringLiteral("TXTDescripcion"))->setFocus();
        return;
    }
    if (codigo == QLatin1String("V"))
        MuestroActual();
    else if (codigo == QLatin1String("E"))
        Elimino();
    else if (codigo == QLatin1String("I"))
        RutinasGenerales::AbroImagenesAdjuntos(QStringLiteral("A") +
                                               (CampoActual(QStringLiteral("IMAGEN")).isEmpty()
                                                    ? numero
                                                    : CampoActual(QStringLiteral("IMAGEN"))));
    else if (codigo == QLatin1String("6"))
        Renumero();
    else if (codigo == QLatin1String("8")) {
        if (!Barrada(m_opciones, 16))
            EliminoIncondicional();
    } else if (codigo == QLatin1String("9")) {
        if (!Barrada(m_opciones, 17))
            AsignoDespacho();
    } else
        m_edicion.listasModificadas = m_edicion.depositosModificados = m_edicion.extrasModificados =
            false;
    m_tabla->setFocus();
}

// Builds the menu for the current row; the texts and the permissions come from
// NavegacionArticulos. Whether the article still exists is asked of the database, as another
// workstation may have deleted it since the grid was read.
std::unique_ptr<QMenu> FRMArticulos::ArmoMenu()
{
    NavegacionArticulos::FilaActual fila;
    fila.numero = NumeroActual();
    fila.existe = !fila.numero.isEmpty() && m_articulo.Existe(fila.numero);
    fila.despacho = CampoActual(QStringLiteral("DESPACHO"));
    fila.partida = CampoActual(QStringLiteral("PARTIDA"));
    auto menu = std::make_unique<QMenu>(this);
    int item = 0;
    for (const NavegacionArticulos::ItemMenu &i :
         NavegacionArticulos::ItemsMenu(fila, m_opciones, DatosGenerales.PAIS)) {
        // Separators are counted too. The operation is found by the item's position, starting from
        // 1, so the list in ItemsMenu and the table behind OperacionDeItem have to keep the same
        // order.
        ++item;
        QAction *a =
            i.texto == QLatin1String("-") ? menu->addSeparator() : menu->addAction(i.texto);
        a->setVisible(i.visible);
        a->setEnabled(i.habilitado);
        a->setData(NavegacionArticulos::OperacionDeItem(item));
    }
    return menu;
}

void FRMArticulos::MenuPropio()
{
    const std::unique_ptr<QMenu> menu = ArmoMenu();
    const QAction *elegida = menu->exec(QCursor::pos());
    // Closing the menu without a choice gives an empty code, which runs no operation but still
    // lowers the modified flags and returns the focus to the grid. The menu has to live until this
    // line because it owns the chosen action.
    EjecutoOperacion(elegida != nullptr ? elegida->data().toString() : QString());
}

// Opens the browse for the range in the two boxes. The earlier filter and selection are dropped
// and the order goes back to the number, so that the rows seen are those of the range and nothing
// else.
void FRMArticulos::CMDContinuar_Click()
{
    m_numeroActual.clear();
    RutinasGrilla::LimpioSeleccionGrilla(*m_tabla, m_estado.orden);
    RutinasGrilla::LimpioFiltroGrilla(*m_tabla, m_estado.filtro, m_estado.valoresFiltro);
    RutinasSarvel::LeoEstructuraNiveles(DatosGenerales.EstructuraArticulos);
    // The completion of the codes depends on the lengths of the levels in the company's article
    // structure, which is read just above. The text comes with its values apart, and both have to
    // be stored together.
    const NavegacionArticulos::Where w = NavegacionArticulos::WhereRango(
        m_desde->text(), m_hasta->text(), LongitudNiveles, m_excluir->isChecked());
    m_estado.where = w.texto;
    m_estado.valoresWhere = w.valores;
    m_estado.orden = QStringLiteral("ORDER BY NUMERO");
    RutinasGrilla::AbroGrilla(*this, m_estado);
    // Each opening can bring another selection model, so the connection is made again each time;
    // UniqueConnection avoids a second one when it is the same.
    if (QItemSelectionModel *s = m_tabla->Vista()->selectionModel())
        connect(s, &QItemSelectionModel::currentRowChanged, this, &FRMArticulos::MuestroActual,
                Qt::UniqueConnection);
    // The first row was current before the connection existed, so it is shown by hand.
    MuestroActual();
}

// Checks what does not need the database: the combos, the size curve and the marks that a kit
// cannot have. At the first failure it brings the tab forward, puts the focus on the box and
// returns false, so the user mends one thing at a time.
bool FRMArticulos::ValidoDatos()
{
    for (const ComboDeTabla &c : kCombos) {
        const QString nombre = QString::fromLatin1(c.control);
        // No message is given for an empty combo; the focus on it is the sign.
        if (m_generales->Valor(nombre).toString().isEmpty()) {
            m_tabs->setCurrentIndex(1);
            m_generales->Control(nombre)->setFocus();
            return false;
        }
    }
    // A company without size curves has none to choose.
    if (m_curva) {
        auto *curva = m_curva->Control<ComboMultiColumna>(QStringLiteral("COMCodTalle"));
        if (curva->ListCount() > 0 && curva->Valor().isEmpty()) {
            m_tabs->setCurrentIndex(4);
            curva->setFocus();
            return false;
        }
    }
    if (!m_otros->Valor(QStringLiteral("CHKKit")).toBool())
        return true;
    struct Kit
    {
        const char *control;
        const char *mensaje;
    };
    // A kit cannot be tracked by dispatch, serial number or lot. These marks are boxes of the
    // general data, while the kit mark is in the other data, hence the change of tab before the
    // focus is moved.
    for (const Kit &k :
         {Kit{"CHKDespacho", "El Artículo marcado como Kit no puede tener Despachos."},
          Kit{"CHKSerie", "El Artículo marcado como Kit no puede tener Números de Serie."},
          Kit{"CHKPartida", "El Artículo marcado como Kit no puede tener Partidas."}}) {
        const QString nombre = QString::fromLatin1(k.control);
        if (m_generales->Valor(nombre).toBool()) {
            Dialogos::MsgBox(QString::fromUtf8(k.mensaje), Dialogos::Icono::Informacion,
                             windowTitle());
            m_tabs->setCurrentIndex(1);
            m_generales->Control(nombre)->setFocus();
            return false;
        }
    }
    return true;
}

// Checks and saves the edit. The checks go from the boxes to the database, and the record is not
// touched until all have passed, so a refusal leaves both the screen and m_articulo as they were.
void FRMArticulos::CMDAceptar_Click()
{
    // Saved from the keyboard, the number box is not left first: its code is completed here.
    if (Control(QStringLiteral("TXTNumero"))->hasFocus() && !DejoNumero(m_aceptar))
        return;
    const QString numero = m_generales->Valor(QStringLiteral("TXTNumero")).toString().trimmed();
    const bool nuevo = m_operacion == QLatin1String("N");
    // Brings the tab of the box forward and then gives the box the focus. Tab 1 is the general
    // data and 3 the other data, the two tables it can be called with.
    const auto vuelvoA = [this](Campos::Tabla &t, const QString &nombre) {
        m_tabs->setCurrentIndex(&t == m_generales.get() ? 1 : 3);
        t.Control(nombre)->setFocus();
    };
    if (numero.isEmpty()) {
        vuelvoA(*m_generales, QStringLiteral("TXTNumero"));
        return;
    }
    if (!ValidoDatos())
        return;
    clsConexion &cn = *ConexionGestion;
    // An article that exists may have stock or serial numbers already, so a change in these three
    // marks is put to DespachoSerie. A text in the answer is the reason for refusing, and it is
    // shown as it comes.
    if (!nuevo) {
        const auto marcada = [this](const char *casilla) {
            return m_generales->Valor(QString::fromLatin1(casilla)).toBool();
        };
        if (const std::optional<QString> falta = GrabacionArticulo::DespachoSerie(
                cn, numero, marcada("CHKSerie"), marcada("CHKDespacho"), marcada("CHKPartida"))) {
            Dialogos::MsgBox(*falta, Dialogos::Icono::Informacion, windowTitle());
            vuelvoA(*m_generales, QStringLiteral("CHKDespacho"));
            return;
        }
    }
    // In this installation the equivalence is compulsory, for new articles and for changed ones.
    if (cn.NMOD == QLatin1String("QUIB") &&
        m_generales->Valor(QStringLiteral("TXTEquivalencia")).toString().trimmed().isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("Falta ingresar la Equivalencia."),
                         Dialogos::Icono::Informacion, windowTitle());
        vuelvoA(*m_generales, QStringLiteral("TXTEquivalencia"));
        return;
    }
    // A match here is refused outright, while a repeated bar code further down can be accepted by
    // the user. It is asked for new articles alone, since an existing number cannot be changed in
    // this window's box.
    if (nuevo && cn.NMOD == QLatin1String("TEVO")) {
        if (const std::optional<QString> otro = GrabacionArticulo::MismoFinal(cn, numero)) {
            Dialogos::MsgBox(QStringLiteral("Artículo Duplicado: ") + *otro,
                             Dialogos::Icono::Critico, windowTitle());
            return;
        }
    }
    const QString barras = m_generales->Valor(QStringLiteral("TXTCodBarras")).toString().trimmed();
    if (!barras.isEmpty()) {
        // The article's own number goes along with the bar code, so that saving an article again
        // is not taken as a repetition of itself. An empty bar code is not checked at all.
        const std::optional<QString> otro = GrabacionArticulo::MismasBarras(cn, barras, numero);
        if (otro &&
            Dialogos::MsgBox(QStringLiteral("Ya existe un Artículo ") + *otro +
                                 QStringLiteral(" con el mismo Código de Barras.\n\nDesea "
                                                "Continuar?"),
                             Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) != Dialogos::Respuesta::Si) {
            vuelvoA(*m_generales, QStringLiteral("TXTCodBarras"));
            return;
        }
    }
    // AlEnter makes the same check when the number is left with Enter, but the mouse can take the
    // user elsewhere without it, so it is repeated before saving.
    if (nuevo && m_articulo.Existe(numero, true)) {
        vuelvoA(*m_generales, QStringLiteral("TXTNumero"));
        return;
    }
    if (cn.NMOD == QLatin1String("MEGO"))
        if (const auto repetido =
                GrabacionArticulo::NrosProveedorControl(cn, numero, m_edicion.nrosProveedor)) {
            Dialogos::MsgBox(QStringLiteral("El Número de Artículo del Proveedor ") +
                                 m_edicion.nrosProveedor.at(repetido->fila).trimmed() +
                                 QStringLiteral(" Ya Existe para el Artículo ") +
                                 repetido->articulo,
                             Dialogos::Icono::Informacion, QStringLiteral("Control de Números"));
            // Tab 4 holds the supplier numbers in this installation. The control answers with the
            // row that is repeated, and the cursor is placed on it.
            m_tabs->setCurrentIndex(4);
            m_extras->Vista()->setCurrentIndex(
                m_extras->Vista()->model()->index(int(repetido->fila), 0));
            m_extras->setFocus();
            return;
        }
    // First point at which the record changes: all the checks have passed. The grids' data is in
    // m_edicion already, which still needs to be told whether the article is new.
    ArticuloDescarga();
    m_edicion.nuevo = nuevo;
    const GrabacionRegistro::Resultado grabado = GrabacionArticulo::Grabar(m_articulo, m_edicion);
    // Another workstation changed the article: shown as it now stands, when the user asks.
    if (grabado.releer() && m_articulo.Leer(m_numeroActual, true)) {
        // The edit goes on with the figures just read; the modified flags are lowered because what
        // the user had typed in the grids has been replaced by them.
        ArticuloCarga();
        m_fichasLeidas = false;
        cargoFichas();
        m_edicion.listasModificadas = m_edicion.depositosModificados = m_edicion.extrasModificados =
            false;
        return;
    }
    if (!grabado) {
        // The edit stays as the user left it, to be mended and saved again; another
        // workstation's change has been told already.
        if (!grabado.porOtroPuesto())
            Dialogos::MsgBox(QStringLiteral("El Artículo no fue grabado."),
                             Dialogos::Icono::Critico, windowTitle());
        return;
    }
    // After a new article the window stays ready for another: m_operacion is still "N", the boxes
    // keep the classification just used and the cursor returns to the number. The user leaves with
    // the cancel button.
    if (nuevo) {
        LimpiaCampos(false);
        m_articulo.Limpiar();
        vuelvoA(*m_generales, QStringLiteral("TXTNumero"));
        return;
    }
    VuelvoAlBrowse();
}

// One button with two uses. With the browse tab open there is no edit going on, and the window
// closes; during an edit it is dropped without asking and the browse comes back.
void FRMArticulos::CMDCancelar_Click()
{
    if (m_tabs->isTabEnabled(0)) {
        close();
        return;
    }
    m_operacion.clear();
    VuelvoAlBrowse();
}

void FRMArticulos::Elimino()
{
    if (RutinasGenerales::VerificoInhabilitacion(2, m_opciones))
        return;
    const QString numero = NumeroActual();
    // The article is read again before anything is asked, so that the question shows its present
    // description. One that cannot be read, or that VerificarEliminacion refuses, goes no further.
    if (!m_articulo.Leer(numero, true) || !m_articulo.VerificarEliminacion(numero, true))
        return;
    if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar el Articulo\n") +
                             m_articulo.NUMERO() + QLatin1Char(' ') + m_articulo.DESCRIP(),
                         Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    GrabacionArticulo::Eliminar(m_articulo, numero);
    RutinasGrilla::RefrescoGrilla(m_estado);
}

// Deletes the selected articles together with their history. Two barriers stand before it, a
// question that has "No" as its default answer and a password; EjecutoOperacion has already looked
// at option 16.
void FRMArticulos::EliminoIncondicional()
{
    if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar TODO el Historial "
                                        "del(los) Articulo(s) Seleccionado(s)"),
                         Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    // The whole history of an article goes only with the administrator's consent.
    RutinasGenerales::LimpioParametros();
    // The password window receives its request through the shared parameters. They are emptied
    // before and after, so that it finds nothing left by another window and leaves nothing for the
    // next one.
    RutinasGenerales::ParametrosTexto[0] = QStringLiteral("A");
    const bool autorizado = FRMContrasenia::Muestro(this);
    RutinasGenerales::LimpioParametros();
    if (!autorizado)
        return;
    // The numbers are collected while the grid still has its selection, before the refresh reads
    // the rows again.
    QStringList numeros;
    const int columna = m_tabla->ColumnaDe(QStringLiteral("NUMERO"));
    for (const int fila : m_tabla->FilasEnOrdenDeSeleccion())
        numeros << m_tabla->Texto(fila, columna).trimmed();
    GrabacionArticulo::EliminarIncondicional(m_articulo, numeros);
    RutinasGrilla::RefrescoGrilla(m_estado);
}

// Changes the number of the current article by means of a separate window. The two talk through
// the shared parameters: 0 to 2 carry the kind, the present number and the description, and 3
// brings back the new number.
void FRMArticulos::Renumero()
{
    if (RutinasGenerales::VerificoInhabilitacion(12, m_opciones))
        return;
    const QString anterior = NumeroActual();
    RutinasGenerales::LimpioParametros();
    RutinasGenerales::ParametrosTexto[0] = QStringLiteral("A");
    RutinasGenerales::ParametrosTexto[1] = anterior;
    RutinasGenerales::ParametrosTexto[2] = CampoActual(QStringLiteral("DESCRIP"));
    // The flag is shared with other windows, so it is lowered first. Without that, a true left by
    // an earlier one would count as an answer, and a renumbering that did not happen could be
    // written to the audit.
    Encontrado = false;
    if (Ventanas::AbroDialogo(this, QStringLiteral("FRMRenumera")) && Encontrado) {
        // Written before the parameters are emptied below, since the new number is in one of them.
        RutinasSarvel::GraboAuditoria(QStringLiteral("AR"), QStringLiteral("U"), anterior,
                                      RutinasGenerales::ParametrosTexto[3].trimmed(),
                                      QStringLiteral("ARTICULO"));
        RutinasGrilla::RefrescoGrilla(m_estado);
    }
    RutinasGenerales::LimpioParametros();
}

// Hands the current row's article over for the assignment, with its dispatch and lot marks turned
// into booleans. The audit entry and the refresh follow only when the window reports that
// something was assigned.
void FRMArticulos::AsignoDespacho()
{
    const QString numero = NumeroActual();
    if (FRMAsignarDespachoPartida::Asigno(
            this, {numero, CampoActual(QStringLiteral("DESCRIP")),
                   CampoActual(QStringLiteral("DESPACHO")) == QLatin1String("S"),
                   CampoActual(QStringLiteral("PARTIDA")) == QLatin1String("S"),
                   CampoActual(QStringLiteral("ORIGEN"))})) {
        RutinasSarvel::GraboAuditoria(QStringLiteral("AR"), QStringLiteral("U"), numero, {},
                                      QStringLiteral("ARTICULO"));
        RutinasGrilla::RefrescoGrilla(m_estado);
    }
}

namespace {

// These boxes share three habits: the right button opens a calendar, a double click puts today's
// date, and an invalid date is refused on leaving. conectoCampos sets up the first and eventFilter
// the other two.
const char *const kFechas[] = {"TXTFechaInha", "TXTFecUltCpa", "TXTFecUltVta", "TXTPPPFechaCierre"};

// The number boxes whose right button opens the calculator.
const char *const kConCalculadora[] = {
    "TXTDescuento",   "TXTMinimo",         "TXTMaximo",         "TXTReposicion",  "TXTLoteCompra",
    "TXTMargen",      "TXTPrecioRep",      "TXTPrecioStandard", "TXTPeso",        "TXTVolumen",
    "TXTCantUltCpa",  "TXTPrecioUltCpaML", "TXTPrecioUltCpaME", "TXTPPPPrecioML", "TXTPPPPrecioME",
    "TXTPPPCierreML", "TXTPPPCierreME"};

// Boxes of the general and other data that bring their tab forward when they take the focus.
const char *const kTraenSuFicha[] = {"TXTImputacion0", "TXTImputacion1", "TXTImputacion2",
                                     "TXTCCosto0",     "TXTCCosto1",     "TXTCCosto2",
                                     "TXTANegocio0",   "TXTANegocio1",   "TXTANegocio2",
                                     "TXTFecUltCpa",   "COMCodTalle"};

} // namespace

// Gives the boxes what their descriptions do not include: event filters, lookups on the right
// button, the calculator and the tab that comes forward with the focus. It runs once, at the end
// of the construction.
void FRMArticulos::conectoCampos()
{
    for (const char *nombre : {"TXTNumero", "TXTCodOtrSis"})
        Control(QString::fromLatin1(nombre))->installEventFilter(this);
    for (const char *nombre : kFechas) {
        QWidget *fecha = Control(QString::fromLatin1(nombre));
        fecha->installEventFilter(this);
        fecha->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(fecha, &QWidget::customContextMenuRequested, this, [this, fecha] {
            RutinasGenerales::AbroCalendario(this, *qobject_cast<EditFecha *>(fecha));
        });
    }
    auto *numero = qobject_cast<QLineEdit *>(Control(QStringLiteral("TXTNumero")));
    // By the time this runs, the widget that has the focus is where the user went. DejoNumero
    // needs it, because going to the cancel button must not force the code to be completed.
    RutinasGenerales::AlDejarCampo(*numero, [this] { DejoNumero(QApplication::focusWidget()); });
    // The right button looks a code up: the number among the article categories, the supplier
    // among the suppliers, the accounts, cost centres and business areas in the accounting.
    AlClicDerecho(numero, [numero](Qt::KeyboardModifiers) {
        if (numero->isEnabled())
            RutinasPemrin::ConsultoTablas(*numero, QStringLiteral("SI801"), 12, 20);
    });
    auto *proveedor = qobject_cast<QLineEdit *>(Control(QStringLiteral("TXTProveedor")));
    AlClicDerecho(proveedor, [this, proveedor](Qt::KeyboardModifiers) {
        // A disabled box, that of an article of the company's own making, opens no lookup. When a
        // supplier is chosen the focus goes on to the next control, as after Enter.
        if (proveedor->isEnabled() &&
            RutinasPemrin::ConsultoGeneral(*proveedor, QStringLiteral("P")))
            RutinasGenerales::PasoSiguienteControl(this);
    });
    // The names are put together from a stem and a number, so this covers the nine boxes from
    // TXTImputacion0 to TXTANegocio2: 0 for purchases, 1 for sales and 2 for the cost of sales.
    for (int i = 0; i < 3; ++i)
        for (const auto &[caja, tipo] :
             {std::pair{"TXTImputacion", "CTA"}, std::pair{"TXTCCosto", "CC"},
              std::pair{"TXTANegocio", "AN"}})
            ConsultasTablas::ConConsultaContable(
                qobject_cast<QLineEdit *>(Control(QLatin1String(caja) + QString::number(i))),
                QString::fromLatin1(tipo));
    QList<QWidget *> calculadora;
    for (const char *nombre : kConCalculadora)
        calculadora << Control(QString::fromLatin1(nombre));
    // The auxiliary fields of number kind, by their names.
    for (int i = 0; i < 4; ++i)
        calculadora << ControlPorNombre<EditNumero>(*this, QStringLiteral("TXTAuxiliarN"), i);
    RutinasGenerales::CalculadoraConClicDerecho(calculadora);
    // The tabs' grids, and the boxes an edit may send the focus to from another tab.
    QList<QWidget *> traen{m_listas, m_depositos, m_extras};
    // The list can contain null pointers: m_extras and COMCodTalle belong to different contents of
    // the fifth tab, so one of the two is absent.
    for (const char *nombre : kTraenSuFicha)
        traen << Control(QString::fromLatin1(nombre));
    RutinasGenerales::TraigoFichaConFoco(*m_tabs, traen);
}

// Decides what Enter does in a control. In the grids it belongs to the grid, the editor of a cell
// included, as this is a descendant of it. In the other boxes it moves on, except in the number,
// which can keep the focus.
EfectoEnter FRMArticulos::AlEnter(QWidget *control)
{
    for (QWidget *grilla :
         std::initializer_list<QWidget *>{m_listas, m_depositos, m_extras, m_talles})
        if (grilla != nullptr && (control == grilla || grilla->isAncestorOf(control)))
            return EfectoEnter::DelControl;
    if (control == Control(QStringLiteral("TXTNumero"))) {
        // The number looked up is the one the box will hold once left.
        if (!DejoNumero(nullptr))
            return EfectoEnter::Queda;
        const QString numero = m_generales->Valor(QStringLiteral("TXTNumero")).toString().trimmed();
        // A number that already exists holds the user in the box, so that the rest of the article
        // is not typed for nothing.
        if (!numero.isEmpty() && m_articulo.Existe(numero, true))
            return EfectoEnter::Queda;
    }
    return EfectoEnter::Siguiente;
}

// Tells whether the date box may be left. The blanks and bars of the mask do not count as content:
// "__/__/____" is empty and passes, whereas "3_/__/____" leaves a "3", is not a date and brings
// the focus back. Going to the cancel button is allowed with any content.
bool FRMArticulos::DejoFecha(EditFecha &fecha, const QWidget *destino)
{
    const bool vacia =
        fecha.Texto().remove(QLatin1Char('_')).remove(QLatin1Char('/')).trimmed().isEmpty();
    if (vacia || fecha.Valor().isValid() || destino == m_cancelar)
        return true;
    Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Informacion, windowTitle());
    fecha.setFocus();
    return false;
}

// Tells whether the number box may be left, completing its code by levels on the way. A disabled
// or empty box passes; CMDAceptar_Click refuses the empty one when saving. AlEnter passes a null
// destination, which is not the cancel button, so the code is completed then.
bool FRMArticulos::DejoNumero(const QWidget *destino)
{
    auto *caja = qobject_cast<QLineEdit *>(Control(QStringLiteral("TXTNumero")));
    if (destino == m_cancelar || !caja->isEnabled() || caja->text().trimmed().isEmpty())
        return true;
    // Completing also trims the code.
    return RutinasSarvel::CompletoCodigoNiveles(*caja, QStringLiteral("A"));
}

// Receives the events of the watched boxes and of the browse grid. The range boxes have the first
// say, the dates come next, then the double clicks on two text boxes, and last the keys of the
// grid. Returning true stops an event, so whatever is not used here has to go to the base class.
bool FRMArticulos::eventFilter(QObject *objeto, QEvent *evento)
{
    if (m_rango && m_rango->Evento(objeto, evento))
        return true;
    if (auto *fecha = qobject_cast<EditFecha *>(objeto)) {
        if (evento->type() == QEvent::MouseButtonDblClick) {
            fecha->setValor(QDate::currentDate());
            RutinasGenerales::PasoSiguienteControl(this);
            return true;
        }
        // The timer is tied to the date box, so the call is dropped if the box is destroyed in the
        // meantime. If the focus is back in the box by then, the date is not checked.
        if (evento->type() == QEvent::FocusOut)
            // The focus has not moved yet: look once it has.
            QTimer::singleShot(0, fecha, [this, fecha] {
                if (!fecha->hasFocus())
                    DejoFecha(*fecha, QApplication::focusWidget());
            });
        return QWidget::eventFilter(objeto, evento);
    }
    if (evento->type() == QEvent::MouseButtonDblClick) {
        auto *caja = qobject_cast<QLineEdit *>(objeto);
        if (caja == Control(QStringLiteral("TXTNumero")) && caja->isEnabled()) {
            const QString tipeado = caja->text().trimmed();
            // Proposes the next free code from what has been typed or, with the box empty, from
            // the last article shown. An empty proposal leaves the box as it was, but the double
            // click is still consumed.
            const QString propuesto = RutinasDorsel::PropongoProximoCodigo(
                QStringLiteral("A"), tipeado, tipeado.isEmpty() ? m_numeroActual : QString());
            if (!propuesto.isEmpty())
                caja->setText(propuesto);
            return true;
        }
        // A double click on the other system's code copies the article's own number into it.
        if (caja == Control(QStringLiteral("TXTCodOtrSis"))) {
            caja->setText(m_generales->Valor(QStringLiteral("TXTNumero")).toString().trimmed());
            return true;
        }
    }
    // From here on only key presses in the browse grid matter. Enter does the same as a double
    // click on a row, and a key that is not listed goes on to the view, which needs the arrows to
    // move.
    if (objeto != m_tabla->Vista() || evento->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objeto, evento);
    const auto *tecla = static_cast<QKeyEvent *>(evento);
    switch (tecla->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        EjecutoOperacion(QStringLiteral("M"));
        return true;
    case Qt::Key_Insert:
        EjecutoOperacion(QStringLiteral("N"));
        return true;
    case Qt::Key_Delete:
        EjecutoOperacion(QStringLiteral("E"));
        return true;
    default:
        return QWidget::eventFilter(objeto, evento);
    }
}

// Opens the article lookup for one end of the range. Where that window is not registered the right
// button does nothing.
void FRMArticulos::ConsultoArticulo(QLineEdit &caja)
{
    const QString lookup = QStringLiteral("FRMConsultaArticulos");
    if (!Ventanas::Registrado(lookup))
        return;
    // The box and the grid are disabled while the lookup is open and enabled again before the
    // focus returns, because a disabled box cannot take it.
    caja.setEnabled(false);
    m_tabla->setEnabled(false);
    // The lookup answers through this shared text, so it is emptied first; otherwise a lookup
    // closed without a choice could seem to return an older answer.
    CodigoConsulta.clear();
    Ventanas::AbroDialogo(this, lookup);
    caja.setEnabled(true);
    m_tabla->setEnabled(true);
    caja.setFocus();
    // The answer is taken, so that no other window reads it; a chosen article acts as Enter.
    const QString elegido = std::exchange(CodigoConsulta, QString()).trimmed();
    if (elegido.isEmpty())
        return;
    caja.setText(elegido);
    RutinasGenerales::PasoSiguienteControl(this);
}

// Remembers the box that leaves disabled articles out, as "S" or "N", for the next time the same
// profile opens the window. construyoBrowse reads it under the same key.
void FRMArticulos::closeEvent(QCloseEvent *evento)
{
    Registry::GraboRegistro(QStringLiteral("Articulos\\") + PerfilUsuario.left(8).trimmed(),
                            QStringLiteral("Inhabilitados"),
                            m_excluir->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    QWidget::closeEvent(evento);
}
