/*
 * Runs a modal article lookup: a list of articles and, in further tabs, the prices, deposits,
 * dispatches, serial numbers, movements and components of the current one. A row change in the
 * list goes through HagoActual, which raises the m_recargar flags, and a detail tab queries its
 * data when it is shown with its flag up. The request comes in and the answer goes out through
 * shared globals such as CodigoConsulta and ParametrosTexto, which Elijo wraps in a single call.
 * Two pairs of switches decide whether the article and dispatch rows are split by deposit or carry
 * stock; the constructor reads them and done stores them.
 */
#include "FRMConsultaArticulos.h"

#include "Botonera.h"
#include "BrowseGrid.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "FichasArticulo.h"
#include "GrillaArreglo.h"
#include "MenuABM.h"
#include "ModeloGrilla.h"
#include "NavegacionArticulos.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RangoDeCodigos.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesBusqueda.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesVentanas.h"
#include "RutinasGrillaArreglo.h"
#include "RutinasGrillaMaestros.h"
#include "Sistema.h"
#include "clsConexion.h"

#include <QCheckBox>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using ConsultaArticulos::Modo;

const QString kSeccionConsulta = QStringLiteral("Consulta Articulos\\");
const QString kOpciones = QStringLiteral("CONSULTA ARTICULOS\\DESPACHO\\");
const QString kComprobante = QStringLiteral("&&&&-&&&&&&&&");
// Four rows for the kinds of stock and a fifth that is left blank between deposits. The third
// deposit, index 2, therefore starts at row 5 * 2 = 10.
constexpr int kFilasPorDeposito = 5;
// Columns 0 to 3 hold code, name, kind and total, so size n of the curve goes in column 4 + n, the
// last of the fifteen in column 18.
constexpr int kPrimerTalle = 4;
// The articles grid's columns read by name.
constexpr int kDeposito = 17;
// These positions follow the column list in construyoArticulos, where BULTO is the nineteenth
// entry and so has index 18. A column inserted before them there shifts them all.
constexpr int kBultos = 18;
constexpr int kUnidades = 19;
// The dispatch grid's stock columns.
constexpr int kDepositoDespacho = 11;
// Counted in the same way over the list given to m_despacho in construyoFichas: DEPOSITO, BULTO
// and UNIDAD are its last three entries, 11 to 13.
constexpr int kBultosDespacho = 12;
constexpr int kUnidadesDespacho = 13;

// The format has an empty default, so a column list can give just the field and the caption where
// no number pattern is wanted.
struct Columna
{
    const char *campo;
    const char *titulo;
    QString formato{};
};

// Adds the columns after those the grid already has, in the order given. That order fixes the
// indexes used elsewhere to read cells or to hide columns.
void Columnas(BrowseGrid &grilla, std::initializer_list<Columna> columnas)
{
    // Descriptions and names are wider than codes.
    static const QStringList largos{QStringLiteral("DESCRIP"), QStringLiteral("RAZSOCPROV"),
                                    QStringLiteral("RAZSOCCLI"), QStringLiteral("OBSER"),
                                    QStringLiteral("DESCMARCA")};
    for (const Columna &c : columnas) {
        const QString campo = QString::fromLatin1(c.campo);
        grilla.AgregoColumna({.DataField = campo,
                              .Caption = QString::fromUtf8(c.titulo),
                              .Width = largos.contains(campo) ? 3000 : 1200,
                              .NumberFormat = c.formato});
    }
}

// Changes one column through a copy that is handed back with setColumna, so its caption, width and
// format stay as they were. Without the last step the grid would not learn of the change.
void Visible(BrowseGrid &grilla, int columna, bool visible)
{
    ColumnaGrilla c = grilla.Columna(columna);
    c.Visible = visible;
    grilla.setColumna(columna, c);
}

// A figure of a detail table: the regional decimal mark, empty for 0.
QString Cifra(double valor)
{
    return valor == 0 ? QString() : RutinasGenerales::TextoNumero(valor);
}

// The price pattern with more decimals of the two currencies'.
QString FormatoPrecio()
{
    // With 2 decimals in DecimalPrecios and 4 in DecimalPreciosME the result is FormatoPreciosME;
    // with equal counts it is FormatoPrecios.
    return DatosGenerales.DecimalPreciosME > DatosGenerales.DecimalPrecios
               ? DatosGenerales.FormatoPreciosME
               : DatosGenerales.FormatoPrecios;
}

// Stacks the widgets with equal stretch on a new page. The page is created without a parent and
// belongs to the tab widget once addTab receives it; the layout makes the grids children of the
// page.
QWidget *Pagina(std::initializer_list<QWidget *> grillas)
{
    auto *pagina = new QWidget;
    auto *todo = new QVBoxLayout(pagina);
    for (QWidget *g : grillas)
        todo->addWidget(g, 1);
    return pagina;
}

// A grid of the window, on the browse connection, with its saved layout's name.
void Preparo(EstadoGrilla &e, BrowseGrid *grilla, const char *nombre)
{
    e.grilla = grilla;
    // Without a separate data connection the grids read through the main one. The choice is made
    // once, when the window is built, and just the raw pointer is kept, so that connection has to
    // outlive the window.
    e.conexion = ConexionGestionData ? ConexionGestionData.get() : ConexionGestion.get();
    e.nombre = QString::fromLatin1(nombre);
}

} // namespace

// Opens a grid with MostrarTiempoGrillas lowered for the length of the call. The flag is shared by
// the other grids, so its earlier value is put back instead of a fixed true.
void AbroSinTiempo(QWidget &ventana, EstadoGrilla &estado, const ConsultaArticulos::Partes &p)
{
    estado.select = p.select;
    estado.where = p.where;
    estado.orden = p.orden;
    estado.valoresWhere = p.valores;
    const bool tiempo = std::exchange(MostrarTiempoGrillas, false);
    RutinasGrilla::AbroGrilla(ventana, estado);
    MostrarTiempoGrillas = tiempo;
}

void ColumnasStockPorDeposito(BrowseGrid &grilla, bool conBultos)
{
    Columnas(grilla,
             {{"REGISTRO", "Depósito"}, {"STOCK", "Unidades", DatosGenerales.FormatoCantidades}});
    if (conBultos)
        Columnas(grilla, {{"BULTO", "Bultos", DatosGenerales.FormatoBultos}});
    // Fields count from 0 with two digits and captions count from 1: n = 9 gives the field
    // STKTALLE09 under the caption "StockTalle 10".
    for (int n = 0; n < 15; ++n)
        grilla.AgregoColumna(
            {.DataField = QStringLiteral("STKTALLE%1").arg(n, 2, 10, QLatin1Char('0')),
             .Caption = QStringLiteral("StockTalle %1").arg(n + 1),
             .NumberFormat = DatosGenerales.FormatoCantidades});
    grilla.Bloqueo();
}

// The order of the steps matters. The request globals are read first, and m_sustitutosEnUso is set
// before the grids that depend on it are built. Saved layouts are loaded once the columns exist,
// and PreparaArticulos and PreparaDespachos come after them so that the current mode has the last
// word on which columns show. The article query comes last, when the row changes it causes find
// everything built.
FRMConsultaArticulos::FRMConsultaArticulos(QWidget *padre)
    : QDialog(padre), m_tabs(new QTabWidget), m_tabla(new BrowseGrid), m_stock(new BrowseGrid),
      m_sustitutos(new BrowseGrid), m_listas(new GrillaArreglo), m_depositos(new GrillaArreglo),
      m_despacho(new BrowseGrid), m_stockDespacho(new BrowseGrid), m_serie(new BrowseGrid),
      m_movimientos(new BrowseGrid), m_componentes(new BrowseGrid),
      CHKPedirRangos(new QCheckBox(QStringLiteral("&Solicitar Rango"))), FRARango(new QGroupBox),
      CMDContinuar(new QPushButton(QStringLiteral("Ac&eptar"))),
      LBLTexto(new QLabel(QStringLiteral("Solo los Facturables"))), LBLStock(new QLabel),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMConsultaArticulos"));
    setWindowTitle(QStringLiteral("Consulta de Artículos"));
    setSizeGripEnabled(true);
    // CodigoConsulta brings the client in and later takes the chosen article out, so it is emptied
    // as soon as it is read.
    m_cliente = std::exchange(CodigoConsulta, QString()).trimmed();
    m_facturacion = SubtipoConsulta.trimmed() == QLatin1String("F");
    // The caller's rate is taken and set back to 0, so a later lookup that gives none does not
    // inherit it.
    m_cotizacion = ConsultaArticulos::Cotizacion(
        std::exchange(RutinasGenerales::ParametrosNumero[0], 0.0), QDate::currentDate());
    // This switch governs the substitutes' grid, its query and the total in LBLStock. The grid and
    // its columns are built in any case, so the code that handles both grids in one loop needs no
    // check.
    m_sustitutosEnUso = ConexionGestion->NMOD == QLatin1String("WERN");
    m_depositosPorRenglon =
        RutinasGenerales::LeoOpcionUsuario(kOpciones, QStringLiteral("Depositos Articulos"));
    m_stockPorRenglon =
        RutinasGenerales::LeoOpcionUsuario(kOpciones, QStringLiteral("Stock Articulos"));
    // This second pair belongs to the dispatch grid and is independent of the article list's pair
    // above; ModoDe turns either pair into a mode.
    m_despachoDepositos =
        RutinasGenerales::LeoOpcionUsuario(kOpciones, QStringLiteral("Depositos"));
    m_despachoStock = RutinasGenerales::LeoOpcionUsuario(kOpciones, QStringLiteral("Stock"));
    QString usuario;
    m_opciones = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("AR"), PerfilUsuario);

    m_tabs->setObjectName(QStringLiteral("TabDatos"));
    construyoArticulos();
    construyoFichas();
    QHBoxLayout *botones = Botonera(CMDAceptar, CMDCancelar, {CMDContinuar});
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_tabs, 1);
    todo->addLayout(botones);
    // The default size is set before LeoPosicionVentana, so that it cannot overwrite a stored one.
    resize(900, 560);
    RutinasGenerales::InicializoFormulario(this);
    RutinasGenerales::LeoPosicionVentana(this, kSeccionConsulta);
    RutinasGenerales::LeoSolicitudRango(*CHKPedirRangos, kSeccionConsulta);
    // A check box emits toggled only when its state changes, so a stored setting equal to the
    // initial state would not reach the connection made in construyoArticulos. The frame is
    // therefore set here explicitly.
    FRARango->setEnabled(CHKPedirRangos->isChecked());

    // These names are the ones Preparo gives the grid states, so a renamed layout has to change in
    // both places.
    const std::pair<BrowseGrid *, const char *> disenios[] = {
        {m_tabla, "CONSULTA ARTICULOS"},
        {m_stock, "CONSULTA ARTICULOS\\STOCK"},
        {m_despacho, "CONSULTA ARTICULOS\\DESPACHO"},
        {m_stockDespacho, "CONSULTA ARTICULOS\\DESPACHO\\STOCK"},
        {m_serie, "CONSULTA ARTICULOS\\SERIE"},
        {m_movimientos, "CONSULTA ARTICULOS\\MOVIMIENTOS"},
        {m_componentes, "CONSULTA ARTICULOS\\COMPONENTES"}};
    for (const auto &[grilla, nombre] : disenios)
        ConfiguracionGrilla::CargoConfiguracionGrilla(*grilla, QString::fromLatin1(nombre));
    // The substitutes have the same columns as the article list, so they load the layout saved
    // under the list's name.
    if (m_sustitutosEnUso)
        ConfiguracionGrilla::CargoConfiguracionGrilla(*m_sustitutos,
                                                      QStringLiteral("CONSULTA ARTICULOS"));
    for (BrowseGrid *g : {m_tabla, m_sustitutos})
        RutinasGrilla::PongoTitulosAuxiliares(QLatin1Char('A'), *g);
    LBLTexto->setVisible(m_facturacion);

    PreparaArticulos();
    PreparaDespachos();
    CargoListas();
    CargoDepositos();
    // The user's option string can bar the price lists. Nothing enables this tab again later:
    // HagoActual touches only Despachos, Series and Componentes.
    if (NavegacionArticulos::Barrada(m_opciones, 13)) {
        m_tabs->setTabEnabled(Listas, false);
        m_listas->setEnabled(false);
    }
    // These three depend on the flags of an article, so they stay disabled until HagoActual has
    // one to read.
    for (int ficha : {Despachos, Series, Componentes})
        m_tabs->setTabEnabled(ficha, false);
    m_recargar.fill(true);
    // With the range box ticked nothing is queried yet. The list stays empty until CMDContinuar
    // runs AbroRango, and with no current article Aceptar does nothing.
    if (!CHKPedirRangos->isChecked())
        AbroArticulos();
}

// Defined where RangoDeCodigos is a complete type, which destroying the object held in m_rango
// requires.
FRMConsultaArticulos::~FRMConsultaArticulos() = default;

// Fills the columns that do not depend on the article and leaves 4 to 8 for ListasPrecios. Both
// methods put list i of m_precios in row i, so the vector must keep its order between the two.
void FRMConsultaArticulos::CargoListas()
{
    m_precios = ConsultaArticulos::CatalogoPrecios(*ConexionGestion);
    // An empty catalogue still gets one blank row; three lists get three rows of ten columns.
    m_arregloListas.Redimensiono(std::max<int>(1, int(m_precios.size())), 10);
    for (std::size_t i = 0; i < m_precios.size(); ++i) {
        const GrabacionArticulo::PrecioLista &l = m_precios[i].lista;
        const int f = int(i);
        m_arregloListas(f, 0) = l.lista;
        m_arregloListas(f, 1) = l.nombre;
        m_arregloListas(f, 2) = l.moneda;
        m_arregloListas(f, 3) = l.incluyeImpuestos;
        m_arregloListas(f, 9) = l.vigencia;
    }
    m_listas->Refresco();
}

// Lays out the fixed part of the deposits grid: code and name on the first row of each block, and
// the kind of figure on its first four rows. StockDepositos fills in the numbers later at the same
// positions.
void FRMConsultaArticulos::CargoDepositos()
{
    m_catalogoDepositos = FichasArticulo::CatalogoDepositos(*ConexionGestion);
    // Three deposits give 5 * 3 + 1 = 16 rows and 4 + 15 = 19 columns; with no deposits one blank
    // row remains.
    m_arregloDepositos.Redimensiono(kFilasPorDeposito * int(m_catalogoDepositos.size()) + 1,
                                    kPrimerTalle + 15);
    for (std::size_t i = 0; i < m_catalogoDepositos.size(); ++i) {
        const int f = kFilasPorDeposito * int(i);
        m_arregloDepositos(f, 0) = m_catalogoDepositos[i].deposito;
        m_arregloDepositos(f, 1) = m_catalogoDepositos[i].nombre;
        int fila = f;
        // StockDepositos writes its figures in this same order, so a kind added or moved here has
        // to be added or moved there too.
        for (const char *tipo : {"Stock", "Comprometido", "Pendiente", "Reservado"})
            m_arregloDepositos(fila++, 2) = QString::fromLatin1(tipo);
    }
    m_depositos->Refresco();
}

// Builds the first tab and its connections. It must run before construyoFichas, because the order
// in which pages are added decides the tab indexes.
void FRMConsultaArticulos::construyoArticulos()
{
    m_tabla->setObjectName(QStringLiteral("Tabla"));
    m_stock->setObjectName(QStringLiteral("TablaStock"));
    m_sustitutos->setObjectName(QStringLiteral("TablaSustitutos"));
    CHKPedirRangos->setObjectName(QStringLiteral("CHKPedirRangos"));
    FRARango->setObjectName(QStringLiteral("FRARango"));
    CMDContinuar->setObjectName(QStringLiteral("CMDContinuar"));
    LBLTexto->setObjectName(QStringLiteral("LBLTexto"));
    LBLStock->setObjectName(QStringLiteral("LBLStock"));
    QFont negrita = LBLTexto->font();
    negrita.setBold(true);
    LBLTexto->setFont(negrita);
    LBLStock->setFont(negrita);
    LBLStock->setAutoFillBackground(true);
    LBLStock->setVisible(m_sustitutosEnUso);
    auto *rango = new QHBoxLayout(FRARango);
    for (int i = 0; i < 2; ++i) {
        TXTDHArticulo[i] = new QLineEdit;
        TXTDHArticulo[i]->setObjectName(QStringLiteral("TXTDHArticulo_") + QString::number(i));
        TXTDHArticulo[i]->setMaxLength(20);
        auto *etiqueta = new QLabel(i == 0 ? QStringLiteral("&Desde") : QStringLiteral("&Hasta"));
        etiqueta->setBuddy(TXTDHArticulo[i]);
        rango->addWidget(etiqueta);
        rango->addWidget(TXTDHArticulo[i]);
    }
    // eventFilter and keyPressEvent use m_rango without testing it, so it has to exist before the
    // event filter is installed at the end of this method.
    m_rango = std::make_unique<RangoDeCodigos>(*this, *TXTDHArticulo[0], *TXTDHArticulo[1],
                                               *CMDCancelar, QStringLiteral("A"));
    rango->addWidget(CMDContinuar);
    auto *arriba = new QHBoxLayout;
    arriba->addWidget(CHKPedirRangos);
    arriba->addWidget(FRARango, 1);
    arriba->addWidget(LBLTexto);

    // Both grids get the same list, so number and description are in columns 0 and 1 of either,
    // where CambioArticulo and CambioSustituto read them.
    for (BrowseGrid *g : {m_tabla, m_sustitutos})
        Columnas(*g, {{"NUMERO", "Número"},
                      {"DESCRIP", "Descripción"},
                      {"EQUIVALENC", "Equivalencia"},
                      {"AGRUPMIEN", "Agrupamiento"},
                      {"CODBARRAS", "Código Barras"},
                      {"MARCA", "Marca"},
                      {"DESCUENTO", "Descuento"},
                      {"ORIGEN", "Origen"},
                      {"FECINHAB", "Inhabilitación"},
                      {"DOBLEMED", "D.Unid."},
                      {"DESPACHO", "Despacho"},
                      {"PARTIDA", "Partida"},
                      {"NROSERIE", "Serie"},
                      {"AUXILIAR1", "Auxiliar 1"},
                      {"AUXILIAR2", "Auxiliar 2"},
                      {"AUXILIAR3", "Auxiliar 3"},
                      {"AUXILIAR4", "Auxiliar 4"},
                      {"DEPOSITO", "Depósito"},
                      {"BULTO", "Bultos", DatosGenerales.FormatoBultos},
                      {"UNIDAD", "Unidades", DatosGenerales.FormatoCantidades},
                      {"DESCMARCA", "Descripción Marca"}});
    ColumnasStockPorDeposito(*m_stock);
    m_sustitutos->setEnabled(m_sustitutosEnUso);
    m_sustitutos->setVisible(m_sustitutosEnUso);

    Preparo(m_estado, m_tabla, "CONSULTA ARTICULOS");
    Preparo(m_estadoStock, m_stock, "CONSULTA ARTICULOS\\STOCK");
    Preparo(m_estadoSustitutos, m_sustitutos, "CONSULTA ARTICULOS");
    RutinasGrilla::ConectoGrilla(*this, m_estado, true);
    RutinasGrilla::ConectoGrilla(*this, m_estadoStock);
    RutinasGrilla::ConectoGrilla(*this, m_estadoSustitutos, true);

    auto *grillas = new QSplitter(Qt::Vertical);
    grillas->addWidget(m_tabla);
    grillas->addWidget(m_stock);
    grillas->addWidget(m_sustitutos);
    grillas->setStretchFactor(0, 3);
    auto *pagina = new QWidget;
    auto *disposicion = new QVBoxLayout(pagina);
    disposicion->addLayout(arriba);
    disposicion->addWidget(grillas, 1);
    disposicion->addWidget(LBLStock);
    m_tabs->addTab(pagina, QStringLiteral("A&rtículos"));

    connect(CHKPedirRangos, &QCheckBox::toggled, FRARango, &QWidget::setEnabled);
    connect(CMDContinuar, &QPushButton::clicked, this, &FRMConsultaArticulos::AbroRango);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMConsultaArticulos::Aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_tabla->Vista(), &QTableView::doubleClicked, this, &FRMConsultaArticulos::Aceptar);
    connect(m_tabla, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (!conShift)
            MenuArticulos();
    });
    connect(m_tabla, &BrowseGrid::FilaActualCambiada, this, &FRMConsultaArticulos::CambioArticulo);
    // A substitute the user clicks, or moves to in its grid, becomes the article shown.
    connect(m_sustitutos->Vista(), &QTableView::clicked, this,
            &FRMConsultaArticulos::CambioSustituto);
    // The focus test keeps out row changes that do not come from the user working in this grid. A
    // click has its own connection above.
    connect(m_sustitutos, &BrowseGrid::FilaActualCambiada, this, [this] {
        if (m_sustitutos->Vista()->hasFocus())
            CambioSustituto();
    });
    // The substitute is made current first, so that Aceptar answers with it and not with the
    // article of the list.
    connect(m_sustitutos->Vista(), &QTableView::doubleClicked, this, [this] {
        CambioSustituto();
        Aceptar();
    });
    m_tabla->Vista()->installEventFilter(this);
}

// Builds the six detail tabs with their columns, layouts, grid states and connections. The price
// and deposit grids show arrays held in memory, while the others are opened on queries.
void FRMConsultaArticulos::construyoFichas()
{
    m_listas->setObjectName(QStringLiteral("TListas"));
    m_depositos->setObjectName(QStringLiteral("TablaDepT"));
    m_despacho->setObjectName(QStringLiteral("TablaDespacho"));
    m_stockDespacho->setObjectName(QStringLiteral("TablaStockDesp"));
    m_serie->setObjectName(QStringLiteral("TablaSerie"));
    m_movimientos->setObjectName(QStringLiteral("TablaMovimientos"));
    m_componentes->setObjectName(QStringLiteral("TablaComponentes"));

    const QString precio = FormatoPrecio();
    // The place in this list is the column index that CargoListas and ListasPrecios write to:
    // "Precio Lista" is 5, "Precio M.Contraria" is 8 and "Vigencia" is 9.
    const std::pair<const char *, QString> listas[] = {{"Lista", {}},
                                                       {"Nombre", {}},
                                                       {"M", {}},
                                                       {"Impuestos", {}},
                                                       {"Actualización", {}},
                                                       {"Precio Lista", precio},
                                                       {"Precio Cliente", precio},
                                                       {"Descuento", {}},
                                                       {"Precio M.Contraria", precio},
                                                       {"Vigencia", {}}};
    for (const auto &[titulo, formato] : listas)
        m_listas->AgregoColumna(
            {.Caption = QString::fromUtf8(titulo), .NumberFormat = formato, .Locked = true});
    // The grid is linked to the array itself, which is filled afterwards; the methods that change
    // cells call Refresco to show them.
    m_listas->Enlazo(&m_arregloListas);
    m_listas->setSoloLectura(true);
    // titulo is a plain character pointer, so it is wrapped in QByteArray to compare the text and
    // not the address.
    for (const char *titulo : {"Código", "Depósito", "Tipo", "Total"})
        m_depositos->AgregoColumna({.Caption = QString::fromUtf8(titulo),
                                    .Width = QByteArray(titulo) == "Tipo" ? 1700 : 1200,
                                    .NumberFormat = QByteArray(titulo) == "Total"
                                                        ? DatosGenerales.FormatoCantidades
                                                        : QString(),
                                    .Locked = true});
    // The size columns take the labels of the article's curve; none is shown before one is read.
    for (int n = 0; n < 15; ++n)
        m_depositos->AgregoColumna(
            {.NumberFormat = DatosGenerales.FormatoCantidades, .Visible = false, .Locked = true});
    m_depositos->Enlazo(&m_arregloDepositos);
    m_depositos->setSoloLectura(true);
    // The user's layout, and the toolkit's menu on the right button, its printed pages headed
    // by the layout's name.
    for (const auto &[grilla, nombre] : {std::pair{m_listas, "CONSULTA ARTICULOS\\PRECIOS"},
                                         std::pair{m_depositos, "CONSULTA ARTICULOS\\DEPOSITO"}}) {
        ConfiguracionGrilla::CargoConfiguracionGrilla(*grilla, QString::fromLatin1(nombre));
        RutinasGrilla::ConectoMenuGrilla(*this, *grilla, QString::fromLatin1(nombre));
    }

    Columnas(*m_despacho, {{"DESPACHO", "Despacho"},
                           {"PARTIDA", "Partida"},
                           {"ORIGEN", "Origen"},
                           {"ADUANA", "Aduana"},
                           {"EMBARQUE", "Embarque"},
                           {"FECHAVTO", "Vencimiento"},
                           {"FECENTRADA", "Entrada"},
                           {"COMENTRADA", "Comprobante", kComprobante},
                           {"PROVEEDOR", "Proveedor"},
                           {"RAZSOCPROV", "Razón Social"},
                           {"OBSER", "Observaciones"},
                           {"DEPOSITO", "Depósito"},
                           {"BULTO", "Bultos", DatosGenerales.FormatoBultos},
                           {"UNIDAD", "Unidades", DatosGenerales.FormatoCantidades}});
    ColumnasStockPorDeposito(*m_stockDespacho);
    Columnas(*m_serie, {{"NUMERO", "Serie"},
                        {"FECENTRADA", "Entrada"},
                        {"COMENTRADA", "Comprobante", kComprobante},
                        {"PROVEEDOR", "Proveedor"},
                        {"RAZSOCPROV", "Razón Social"},
                        {"FECSALIDA", "Salida"},
                        {"COMSALIDA", "Comprobante", kComprobante},
                        {"CLIENTE", "Cliente"},
                        {"RAZSOCCLI", "Razón Social"},
                        {"DEPOSITO", "Depósito"},
                        {"FECHAVTO", "Vencimiento"},
                        {"DESPACHO", "Despacho"},
                        {"PARTIDA", "Partida"},
                        {"OBSER", "Observaciones"}});
    // A zero shows as an empty cell.
    const QString movida = DatosGenerales.FormatoCantidades + QLatin1Char(';') +
                           DatosGenerales.FormatoCantidades + QStringLiteral(";#");
    Columnas(*m_movimientos, {{"FECEMISION", "Emisión"},
                              {"CODMOV", "Código"},
                              {"NROCOMP", "Comprobante", kComprobante},
                              {"LETRA", "Letra"},
                              {"REGISTRO", "Depósito"},
                              {"ENTRADAS", "Entradas", movida},
                              {"SALIDAS", "Salidas", movida},
                              {"DESPACHO", "Despacho"},
                              {"PARTIDA", "Partida"},
                              {"OPERACION", "Operación"},
                              {"FECANULACION", "Anulación"}});
    Columnas(*m_componentes, {{"MATPRIMA", "Artículo"},
                              {"DESCRIP", "Descripción"},
                              {"CANTIDAD", "Cantidad", DatosGenerales.FormatoComposiciones}});

    Preparo(m_estadoDespacho, m_despacho, "CONSULTA ARTICULOS\\DESPACHO");
    Preparo(m_estadoStockDespacho, m_stockDespacho, "CONSULTA ARTICULOS\\DESPACHO\\STOCK");
    Preparo(m_estadoSerie, m_serie, "CONSULTA ARTICULOS\\SERIE");
    Preparo(m_estadoMovimientos, m_movimientos, "CONSULTA ARTICULOS\\MOVIMIENTOS");
    Preparo(m_estadoComponentes, m_componentes, "CONSULTA ARTICULOS\\COMPONENTES");
    // The two indexes given are those of the Bultos and Unidades columns declared above.
    RutinasGrilla::ConectoGrilla(*this, m_estadoDespacho, true,
                                 {kBultosDespacho, kUnidadesDespacho});
    RutinasGrilla::ConectoGrilla(*this, m_estadoStockDespacho);
    RutinasGrilla::ConectoGrilla(*this, m_estadoSerie);
    // Indexes 5 and 6 are Entradas and Salidas in the column list above and have to move with
    // them.
    RutinasGrilla::ConectoGrilla(*this, m_estadoMovimientos, false, {5, 6});
    RutinasGrilla::ConectoGrilla(*this, m_estadoComponentes);
    connect(m_despacho, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (!conShift)
            MenuDespachos();
    });
    connect(m_despacho, &BrowseGrid::FilaActualCambiada, this,
            &FRMConsultaArticulos::AbroStockDespacho);
    // On these views eventFilter handles the Ctrl key; the article list gets its filter in
    // construyoArticulos.
    for (BrowseGrid *g : {m_despacho, m_serie, m_movimientos, m_componentes})
        g->Vista()->installEventFilter(this);

    auto *despachos = new QSplitter(Qt::Vertical);
    despachos->addWidget(m_despacho);
    despachos->addWidget(m_stockDespacho);
    despachos->setStretchFactor(0, 3);
    // The pages are added in the order of the tab constants that setTabEnabled, MuestroFicha and
    // m_recargar use. A page inserted between two others shifts the indexes of those after it.
    m_tabs->addTab(Pagina({m_listas}), QStringLiteral("&Listas de Precios"));
    m_tabs->addTab(Pagina({m_depositos}), QStringLiteral("&Stock por Depósitos"));
    m_tabs->addTab(Pagina({despachos}), QStringLiteral("&Despachos"));
    m_tabs->addTab(Pagina({m_serie}), QStringLiteral("S&eries"));
    m_tabs->addTab(Pagina({m_movimientos}), QStringLiteral("&Movimientos"));
    m_tabs->addTab(Pagina({m_componentes}), QStringLiteral("C&omponentes"));
    // Connected after the pages are added, because a tab widget already emits currentChanged when
    // it receives its first page. Pending events are let through before the query, so the chosen
    // page can be painted first.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int ficha) {
        Sistema::DejoProcesarEventos();
        MuestroFicha(ficha);
    });
}

// Wraps the lookup's globals in a call: the request is written to them, the window runs modally
// and the answer is read back. A cancelled lookup returns nullopt.
std::optional<FRMConsultaArticulos::Eleccion> FRMConsultaArticulos::Elijo(QWidget *padre,
                                                                          const Pedido &pedido)
{
    // The three globals must be set before the window is constructed, since the constructor reads
    // them.
    CodigoConsulta = pedido.cliente;
    SubtipoConsulta = pedido.facturacion ? QStringLiteral("F") : QString();
    RutinasGenerales::ParametrosNumero[0] = pedido.cotizacion;
    FRMConsultaArticulos consulta(padre);
    if (consulta.exec() != QDialog::Accepted)
        return std::nullopt;
    // Aceptar pads the description with spaces, so they are trimmed off here.
    return Eleccion{CodigoConsulta, RutinasGenerales::ParametrosTexto[0].trimmed()};
}

void FRMConsultaArticulos::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // Only the first showing starts the caller's action; a later show event finds m_activada
    // already true and stops here.
    if (std::exchange(m_activada, true))
        return;
    // A zero timer fires once control is back in the event loop, so a dialog opened by the action
    // does not run inside the show event.
    QTimer::singleShot(0, this, &FRMConsultaArticulos::AccionInicial);
}

void FRMConsultaArticulos::AccionInicial()
{
    // The function key's action of the caller: the filter or the find dialog on the number, the
    // description or the equivalence; nothing while a range is asked for.
    const QString accion = std::exchange(AccionConsulta, QString());
    // The action has been taken out of its global even when it is not carried out, so it cannot
    // reach the next lookup.
    if (!CHKPedirRangos->isChecked())
        RutinasGrilla::AccionDeConsulta(*this, m_estado, accion, u"NDE");
}

// Fits both article grids to the current mode and drops their filters. It runs before
// AbroArticulos whenever a switch or the range changes, so that the columns shown agree with the
// query.
void FRMConsultaArticulos::PreparaArticulos()
{
    const Modo modo = ConsultaArticulos::ModoDe(m_depositosPorRenglon, m_stockPorRenglon);
    const std::pair<BrowseGrid *, EstadoGrilla *> grillas[] = {{m_tabla, &m_estado},
                                                               {m_sustitutos, &m_estadoSustitutos}};
    for (const auto &[grilla, estado] : grillas) {
        // Unidades shows in both modes that carry stock, Depósito only with one row per deposit,
        // and Bultos in none of them.
        Visible(*grilla, kUnidades, modo != Modo::Articulos);
        Visible(*grilla, kDeposito, modo == Modo::DepositosPorRenglon);
        Visible(*grilla, kBultos, false);
        RutinasGrilla::LimpioFiltroGrilla(*grilla, estado->filtro, estado->valoresFiltro);
    }
    // One row per deposit leaves nothing for the stock grid of a row to show.
    m_stock->setVisible(modo != Modo::DepositosPorRenglon);
}

// Turns the range, the invoicing restriction and the row mode into a query and opens the list on
// it. The range boxes count only while the range box is ticked.
void FRMConsultaArticulos::AbroArticulos()
{
    ConsultaArticulos::Pedido pedido;
    pedido.conRango = CHKPedirRangos->isChecked();
    if (pedido.conRango) {
        // LongitudNiveles is a shared value that goes with the structure last read, so the article
        // structure is read immediately before it is used.
        RutinasSarvel::LeoEstructuraNiveles(DatosGenerales.EstructuraArticulos);
        pedido.desde = TXTDHArticulo[0]->text();
        pedido.hasta = TXTDHArticulo[1]->text();
        pedido.largoCodigo = LongitudNiveles;
    }
    pedido.facturables = m_facturacion;
    pedido.hoy = QDate::currentDate();
    const ConsultaArticulos::Partes p = ConsultaArticulos::Articulos(
        ConsultaArticulos::ModoDe(m_depositosPorRenglon, m_stockPorRenglon), pedido);
    m_estado.select = p.select;
    m_estado.where = p.where;
    m_estado.orden = p.orden;
    m_estado.valoresWhere = p.valores;
    // The grid's rows opened make its current row the article shown.
    RutinasGrilla::AbroGrilla(*this, m_estado);
}

void FRMConsultaArticulos::AbroRango()
{
    PreparaArticulos();
    AbroArticulos();
    m_tabla->setFocus();
}

// Makes an article the one shown, whether it comes from the list or from the substitutes. Fields
// are read by name from the model given; with no model or an empty number they read as empty text.
void FRMConsultaArticulos::HagoActual(const QString &numero, const ModeloGrilla *filas, int fila)
{
    m_actual = numero;
    const auto campo = [&](const char *nombre) {
        return filas != nullptr && !numero.isEmpty()
                   ? filas->Valor(fila, QString::fromLatin1(nombre)).toString().trimmed()
                   : QString();
    };
    const auto si = [&](const char *nombre) { return campo(nombre) == QLatin1String("S"); };
    // Either control opens the dispatch tab: an article with PARTIDA "S" and DESPACHO blank has it
    // enabled. With no article the three tabs stay as they were.
    if (!numero.isEmpty()) {
        m_tabs->setTabEnabled(Despachos, si("DESPACHO") || si("PARTIDA"));
        m_tabs->setTabEnabled(Series, si("NROSERIE"));
        m_tabs->setTabEnabled(Componentes, si("KIT"));
    }
    m_curvaActual = campo("CODTALLE");
    // No tab keeps what it showed of another article.
    m_recargar.fill(true);
    // AbroStockArticulo reads m_actual, so it comes after the assignment above.
    AbroStockArticulo();
}

void FRMConsultaArticulos::CambioArticulo()
{
    const int fila = m_tabla->FilaActual();
    // An empty list has no valid current row. Number and description then become blank, which also
    // empties the stock grid below.
    const bool conFila = fila >= 0 && fila < m_tabla->CantidadFilas();
    const QString numero = conFila ? m_tabla->Texto(fila, 0).trimmed() : QString();
    m_descripcionActual = conFila ? m_tabla->Texto(fila, 1) : QString();
    HagoActual(numero, m_tabla->Modelo(), fila);
    // The substitutes are read again only when the row of the list changes. CambioSustituto does
    // not do it, so choosing a substitute leaves the grid it was chosen from as it is.
    ArticulosSustitutos();
}

void FRMConsultaArticulos::CambioSustituto()
{
    const int fila = m_sustitutos->FilaActual();
    // A missing row or a blank number leaves the current article untouched, whereas CambioArticulo
    // clears it.
    if (fila < 0 || fila >= m_sustitutos->CantidadFilas())
        return;
    const QString numero = m_sustitutos->Texto(fila, 0).trimmed();
    if (numero.isEmpty())
        return;
    // The substitute answers with its own description.
    m_descripcionActual = m_sustitutos->Texto(fila, 1);
    HagoActual(numero, m_sustitutos->Modelo(), fila);
}

// Shows the current article's stock by deposit under the list. When the rows are already split by
// deposit the grid is hidden, so no query is made.
void FRMConsultaArticulos::AbroStockArticulo()
{
    if (ConsultaArticulos::ModoDe(m_depositosPorRenglon, m_stockPorRenglon) ==
        Modo::DepositosPorRenglon)
        return;
    // Without an article the grid is detached from its model, so it does not go on showing the
    // stock of the previous one.
    if (m_actual.isEmpty()) {
        m_stock->Enlazo(nullptr);
        return;
    }
    AbroSinTiempo(*this, m_estadoStock, ConsultaArticulos::StockDeArticulo(m_actual));
}

// Reloads the substitutes of the current article and, in LBLStock, the stock that it and they add
// up to. It does nothing where substitutes are not in use.
void FRMConsultaArticulos::ArticulosSustitutos()
{
    if (!m_sustitutosEnUso)
        return;
    const ConsultaArticulos::Partes p = ConsultaArticulos::Sustitutos(
        ConsultaArticulos::ModoDe(m_depositosPorRenglon, m_stockPorRenglon), m_actual);
    m_estadoSustitutos.select = p.select;
    m_estadoSustitutos.where = p.where;
    m_estadoSustitutos.orden = p.orden;
    m_estadoSustitutos.valoresWhere = p.valores;
    {
        // Its rows opening make no substitute current.
        const QSignalBlocker quieto(m_sustitutos);
        RutinasGrilla::AbroGrilla(*this, m_estadoSustitutos);
    }
    // Cleared before the test below, so the total of an earlier article does not remain when there
    // is none now.
    LBLStock->clear();
    if (m_actual.isEmpty())
        return;
    const double total = ConsultaArticulos::StockConSustitutos(*ConexionGestion, m_actual);
    LBLStock->setText(QStringLiteral("Stock Total = ") +
                      RutinasGenerales::FormateoPatron(total, DatosGenerales.FormatoCantidades));
    // A total of 12 gives a light green background with the window's usual text colour; 0 or a
    // negative total gives red with white text. The background shows because construyoArticulos
    // turned on the label's automatic fill.
    QPalette colores = LBLStock->palette();
    colores.setColor(QPalette::Window, total > 0 ? QColor(0x80, 0xFF, 0x80) : QColor(255, 0, 0));
    colores.setColor(QPalette::WindowText,
                     total > 0 ? palette().color(QPalette::WindowText) : QColor(Qt::white));
    LBLStock->setPalette(colores);
}

// Leaves the answer in the globals and closes the window. Without a current article it does
// nothing and the window stays open.
void FRMConsultaArticulos::Aceptar()
{
    if (m_actual.isEmpty())
        return;
    CodigoConsulta = m_actual;
    // Padding does not cut: a description of 30 characters gets 170 spaces, and one longer than
    // 200 goes whole.
    RutinasGenerales::ParametrosTexto[0] = m_descripcionActual.leftJustified(200, QLatin1Char(' '));
    Encontrado = true;
    accept();
}

namespace {

// The shared pop-up of the list and the dispatch grids: its first two items show and switch
// one row per deposit and one row per article with its stock; the images item only where asked.
QString MenuDeRenglones(bool depositos, bool stock, bool imagenes, bool conNumero)
{
    return MenuABM::Muestro(QCursor::pos(), conNumero, [&](QMenu &menu) {
        const QList<QAction *> items = menu.actions();
        // Items 0 to 4 are addressed by position below, so a menu with fewer is left as it came.
        if (items.size() < 5)
            return;
        const std::pair<const char *, bool> marcados[] = {
            {"Mostrar Depósitos Por Renglón", depositos}, {"Mostrar Stock Por Renglón", stock}};
        for (int i = 0; i < 2; ++i) {
            items[i]->setText(QString::fromUtf8(marcados[i].first));
            items[i]->setCheckable(true);
            items[i]->setChecked(marcados[i].second);
            // The two switches are enabled whatever conNumero says, because changing the row mode
            // needs no article.
            items[i]->setEnabled(true);
        }
        // Items 2 and 3 are hidden in both grids; item 4, the images, shows only when imagenes is
        // true.
        for (int i = 2; i < 5; ++i)
            items[i]->setVisible(i == 4 && imagenes);
    });
}

} // namespace

void FRMConsultaArticulos::MenuArticulos()
{
    ProcesoOpcion(
        MenuDeRenglones(m_depositosPorRenglon, m_stockPorRenglon, true, !m_actual.isEmpty()));
}

// Carries out a menu choice on the article list. InviertoOpcion flips the matching switch itself
// and returns whether it did, and the list is then prepared and reopened; "I" opens the images.
void FRMConsultaArticulos::ProcesoOpcion(const QString &opcion)
{
    if (ConsultaArticulos::InviertoOpcion(opcion, m_depositosPorRenglon, m_stockPorRenglon)) {
        PreparaArticulos();
        AbroArticulos();
    } else if (opcion == QLatin1String("I")) {
        const int fila = m_tabla->FilaActual();
        const QString numero = MenuABM::CodigoActual(*m_tabla);
        if (numero.isEmpty() || m_tabla->Modelo() == nullptr)
            return;
        // The article's own image code has priority over its number: article 100 opens "A100" when
        // IMAGEN is blank and "A55" when IMAGEN is 55.
        const QString imagen =
            m_tabla->Modelo()->Valor(fila, QStringLiteral("IMAGEN")).toString().trimmed();
        RutinasGenerales::AbroImagenesAdjuntos(QStringLiteral("A") +
                                               (imagen.isEmpty() ? numero : imagen));
    }
}

void FRMConsultaArticulos::MenuDespachos()
{
    ProcesoOpcionDespacho(MenuDeRenglones(m_despachoDepositos, m_despachoStock, false, false));
}

void FRMConsultaArticulos::ProcesoOpcionDespacho(const QString &opcion)
{
    if (!ConsultaArticulos::InviertoOpcion(opcion, m_despachoDepositos, m_despachoStock))
        return;
    PreparaDespachos();
    // The flag has to be raised first, because CargoDespachos returns at once when the tab counts
    // as read.
    m_recargar[Despachos] = true;
    CargoDespachos();
}

// Does for the dispatch grid what PreparaArticulos does for the list: columns by mode, filter
// dropped, and the lower stock grid hidden when each row already stands for one deposit.
void FRMConsultaArticulos::PreparaDespachos()
{
    const Modo modo = ConsultaArticulos::ModoDe(m_despachoDepositos, m_despachoStock);
    Visible(*m_despacho, kUnidadesDespacho, modo != Modo::Articulos);
    Visible(*m_despacho, kDepositoDespacho, modo == Modo::DepositosPorRenglon);
    Visible(*m_despacho, kBultosDespacho, false);
    RutinasGrilla::LimpioFiltroGrilla(*m_despacho, m_estadoDespacho.filtro,
                                      m_estadoDespacho.valoresFiltro);
    m_stockDespacho->setVisible(modo != Modo::DepositosPorRenglon);
}

void FRMConsultaArticulos::CargoDespachos()
{
    // Tests and lowers the flag in one step, so returning to the tab with the same article makes
    // no second query.
    if (!std::exchange(m_recargar[Despachos], false))
        return;
    abroDetalle(m_estadoDespacho,
                ConsultaArticulos::Despachos(
                    ConsultaArticulos::ModoDe(m_despachoDepositos, m_despachoStock), m_actual));
}

// Follows the current row of the dispatch grid and shows the stock by deposit of its dispatch and
// lot. With one row per deposit the lower grid is hidden and is not read.
void FRMConsultaArticulos::AbroStockDespacho()
{
    if (ConsultaArticulos::ModoDe(m_despachoDepositos, m_despachoStock) ==
        Modo::DepositosPorRenglon)
        return;
    const int fila = m_despacho->FilaActual();
    const bool conFila = fila >= 0 && fila < m_despacho->CantidadFilas();
    const QString despacho = conFila ? m_despacho->Texto(fila, 0).trimmed() : QString();
    if (despacho.isEmpty()) {
        m_stockDespacho->Enlazo(nullptr);
        return;
    }
    // The row index is valid at this point, because a row out of range gives an empty dispatch and
    // has already returned.
    AbroSinTiempo(
        *this, m_estadoStockDespacho,
        ConsultaArticulos::StockDeDespacho(m_actual, despacho, m_despacho->Texto(fila, 1)));
}

// Unlike AbroSinTiempo, this leaves MostrarTiempoGrillas alone, so the detail grids follow the
// general setting.
void FRMConsultaArticulos::abroDetalle(EstadoGrilla &estado, const ConsultaArticulos::Partes &p)
{
    estado.select = p.select;
    estado.where = p.where;
    estado.orden = p.orden;
    estado.valoresWhere = p.valores;
    RutinasGrilla::AbroGrilla(*this, estado);
}

// Brings the chosen tab up to date for the current article. The first tab has nothing pending,
// since HagoActual refreshes its stock at once, so it just takes the focus.
void FRMConsultaArticulos::MuestroFicha(int ficha)
{
    if (ficha == Articulos) {
        RutinasGenerales::DoyFoco(m_tabla->Vista());
        return;
    }
    // CargoDespachos tests and lowers this tab's flag itself. If the general test below ran first,
    // the flag would already be down and nothing would be read.
    if (ficha == Despachos) {
        CargoDespachos();
        return;
    }
    // The bounds are tested before the flag is touched; currentChanged reports -1 when there is no
    // current tab.
    if (ficha < 0 || ficha >= int(m_recargar.size()) ||
        !std::exchange(m_recargar[std::size_t(ficha)], false))
        return;
    switch (ficha) {
    case Listas:
        ListasPrecios();
        break;
    case Depositos:
        StockDepositos();
        break;
    case Series:
        abroDetalle(m_estadoSerie, ConsultaArticulos::Series(m_actual));
        break;
    case Movimientos:
        abroDetalle(m_estadoMovimientos, ConsultaArticulos::Movimientos(m_actual));
        break;
    case Componentes:
        abroDetalle(m_estadoComponentes, ConsultaArticulos::Componentes(m_actual));
        break;
    default:
        break;
    }
}

// PreciosCarga updates m_precios in place for the article, the client and the rate, and the loop
// then copies the figures into columns 4 to 8. The rest of each row keeps what CargoListas wrote.
void FRMConsultaArticulos::ListasPrecios()
{
    ConsultaArticulos::PreciosCarga(*ConexionGestion, m_actual, m_cliente, m_cotizacion, m_precios);
    for (std::size_t i = 0; i < m_precios.size(); ++i) {
        const ConsultaArticulos::PrecioConsulta &p = m_precios[i];
        const int f = int(i);
        m_arregloListas(f, 4) = p.actualizacion;
        m_arregloListas(f, 5) = Cifra(p.general);
        m_arregloListas(f, 6) = Cifra(p.cliente);
        m_arregloListas(f, 7) = Cifra(p.descuento);
        // This price is optional. It is blank only when absent, while Cifra also blanks a value of
        // 0.
        m_arregloListas(f, 8) =
            p.contraria ? RutinasGenerales::TextoNumero(*p.contraria) : QString();
    }
    m_listas->Refresco();
}

// Fills the rows laid out by CargoDepositos with the current article's figures, after fitting the
// size columns to its curve.
void FRMConsultaArticulos::StockDepositos()
{
    Sistema::RelojDeArena reloj;
    // The labels are looked up only when the curve differs from the last one read, so moving
    // between articles of one curve leaves the columns alone.
    if (m_curvaActual != m_curvaLeida) {
        m_curvaLeida = m_curvaActual;
        if (const std::optional<QStringList> etiquetas =
                FichasArticulo::EtiquetasTalle(m_curvaLeida)) {
            m_etiquetas = *etiquetas;
            for (int n = 0; n < 15; ++n) {
                ColumnaGrilla c = m_depositos->Columna(kPrimerTalle + n);
                c.Caption = m_etiquetas.value(n);
                // Three labels show columns 4 to 6 and hide 7 to 18, because value gives an empty
                // text past the end of the list.
                c.Visible = !c.Caption.isEmpty();
                m_depositos->setColumna(kPrimerTalle + n, c);
            }
        }
    }
    // The labels are an argument here, so the curve has to be settled before this call.
    FichasArticulo::DepositosCarga(*ConexionGestion, m_actual, m_catalogoDepositos, m_etiquetas);
    for (std::size_t i = 0; i < m_catalogoDepositos.size(); ++i) {
        const GrabacionArticulo::LimiteDeposito &d = m_catalogoDepositos[i];
        int fila = kFilasPorDeposito * int(i);
        // The same order as the kind texts in CargoDepositos. For the second deposit fila starts
        // at 5 and the four figures go in rows 5 to 8; row 9 is left blank.
        for (const Cantidades *c : {&d.stock, &d.comprometido, &d.pendiente, &d.reservado}) {
            m_arregloDepositos(fila, 3) = Cifra(c->unidades);
            for (std::size_t t = 0; t < c->talles.size(); ++t)
                m_arregloDepositos(fila, kPrimerTalle + int(t)) = Cifra(c->talles[t]);
            ++fila;
        }
    }
    m_depositos->Refresco();
}

bool FRMConsultaArticulos::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        if (objeto == m_tabla->Vista()) {
            if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
                // The key is consumed here, so it does not travel on to keyPressEvent, where Enter
                // belongs to the range boxes.
                Aceptar();
                return true;
            }
            if (RutinasGenerales::TeclaDeBusqueda(*tecla, *m_tabla))
                return true;
        } else if (tecla->key() == Qt::Key_Control &&
                   qobject_cast<QTableView *>(objeto) != nullptr) {
            // Applies to the detail grids alone: keys pressed in the article list enter the branch
            // above and never reach this one.
            ModoOperacion = QStringLiteral("DESC");
            return true;
        }
    }
    // Whatever was not consumed above is offered to m_rango, including events that are not key
    // presses, before the base class sees it.
    if (m_rango->Evento(objeto, evento))
        return true;
    return QDialog::eventFilter(objeto, evento);
}

void FRMConsultaArticulos::keyPressEvent(QKeyEvent *evento)
{
    // Enter moves on from a range box and does nothing elsewhere.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        // QDialog's own handling is skipped for Enter, since it would press the default button and
        // could close the window.
        m_rango->Enter();
        return;
    }
    QDialog::keyPressEvent(evento);
}

// Accepting, cancelling, Escape and the window's close button all end here, so the position, the
// range box and the four switches are saved however the lookup finishes.
void FRMConsultaArticulos::done(int resultado)
{
    // A lookup that was not accepted answers with an empty code and Encontrado false; an accepted
    // one keeps what Aceptar left.
    if (resultado != QDialog::Accepted) {
        CodigoConsulta.clear();
        Encontrado = false;
    }
    RutinasGenerales::GraboPosicionVentana(this, kSeccionConsulta);
    RutinasGenerales::GraboSolicitudRango(*CHKPedirRangos, kSeccionConsulta);
    // The constructor reads these same four names under kOpciones, so a name changed in one place
    // alone would lose the setting.
    const std::pair<const char *, bool> opciones[] = {
        {"Depositos Articulos", m_depositosPorRenglon},
        {"Stock Articulos", m_stockPorRenglon},
        {"Depositos", m_despachoDepositos},
        {"Stock", m_despachoStock}};
    for (const auto &[nombre, valor] : opciones)
        RutinasGenerales::GraboOpcionUsuario(kOpciones, QString::fromLatin1(nombre), valor);
    // The constructor only reads this value, so it is emptied here; otherwise the next lookup
    // could open restricted to invoicing.
    SubtipoConsulta.clear();
    QDialog::done(resultado);
}
