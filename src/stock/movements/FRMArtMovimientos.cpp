/*
 * Runs the stock movements window, which has two panels: a list of movement headers with their
 * items and serial numbers, and an entry panel with a header, an item grid and a strip of sizes.
 * List commands go through ProcesoOpcion, which asks MovimientosStock for a decision and carries
 * out the part that touches the window. In entry, Continuo checks the header and hands over to the
 * items, TeclaItems edits them, and Acepto gathers everything in movimiento() and passes it to
 * m_grabacion. The steps share m_sesion (command, code, options, view), m_cabeza (the header read)
 * and m_items (the rows). The two panels must be built before any control is looked up by name,
 * and signals are connected last.
 */
#include "FRMArtMovimientos.h"

#include "ApoyoRutinas.h"
#include "Botonera.h"
#include "BrowseGrid.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "FRMArtMovCarga.h"
#include "FRMArtMovCargaAutomatica.h"
#include "FRMComentario.h"
#include "FRMDatos99.h"
#include "FRMNumera.h"
#include "GrillaArreglo.h"
#include "ImpresionMovimiento.h"
#include "MDIMenuPrincipal.h"
#include "MenuABM.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RestriccionesUsuarios.h"
#include "RutinasDorselColumnas.h"
#include "RutinasDorselImpresion.h"
#include "RutinasDorselListas.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasDorselTotales.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGrillaArreglo.h"
#include "RutinasPemrinConsultas.h"
#include "RutinasSarvelCuentas.h"
#include "Sistema.h"
#include "TablasBusquedas.h"
#include "TablasCombos.h"
#include "TablasFilas.h"
#include "TextoComentario.h"
#include "Ventanas.h"
#include "clsConexion.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

using Campos::Tipo;
using MovimientosStock::Accion;
using MovimientosStock::ItemsMovimiento;

const QString kTituloMovimientos = QStringLiteral("Movimientos de Artículos");
const QString kSeccionOpciones = QStringLiteral("Movimientos Articulos Cabeza");
// Minimum heights of the header list, in twips. Through pixeles() they become 2295 / 15 = 153
// pixels with the items shown and 4815 / 15 = 321 without them.
constexpr int kTwipsConItems = 2295;
constexpr int kTwipsSinItems = 4815;
// The party columns of the list: party, name, seller.
constexpr int kColumnaParte = 4;

// Caption and data field of one list column. The captions carry accents and are converted with
// fromUtf8; the field names are plain ASCII and go through fromLatin1.
struct ColumnaLista
{
    const char *caption;
    const char *campo;
};
// The order matters: CLIENTE, RAZONSOC and VENDEDOR sit at indexes 4, 5 and 6, where tituloGrilla
// expects them from kColumnaParte on. A column inserted before them would make it hide or rename
// the wrong ones, so new columns belong after them or kColumnaParte must move too.
constexpr ColumnaLista kColumnasCabeza[] = {
    {"Emisión", "FECEMISION"},       {"Código", "CODMOV"},
    {"Comprobante", "NROCOMP"},      {"Letra", "LETRA"},
    {"Cliente", "CLIENTE"},          {"Razón Social", "RAZONSOC"},
    {"Vendedor", "VENDEDOR"},        {"Transporte", "TRANSPORTE"},
    {"Vencimiento", "FECVENC"},      {"Cond. Vta.", "CONDVENTA"},
    {"Actualización", "ACTUALIZA"},  {"Bonificación", "BONIFICA"},
    {"Rec. Financiero", "RECFINAN"}, {"Referencia", "NROREF"},
    {"Aplicado", "APLICADO"},        {"Comentario", "COMENTARIO"},
    {"Anulación", "FECANULACION"},   {"Orden Prod.", "NROORDPRO"},
    {"Orden Imp.", "ORDENIMP"}};
// These come first in the item grid; armoLista then appends the size quantities and the prices.
// ITEM is read back by name in cargoSeriesGrilla and elimino, so that field has to stay in the
// table.
constexpr ColumnaLista kColumnasItems[] = {{"Item", "ITEM"},
                                           {"Artículo", "ARTICULO"},
                                           {"Descripción del Artículo", "DESCRIP"},
                                           {"Depósito", "REGISTRO"},
                                           {"E/S", "ES"},
                                           {"Presentación", "PRESENTA"},
                                           {"Descuento", "DESCUENTO"},
                                           {"Comision", "COMISION"},
                                           {"Bultos", "BULTOS"},
                                           {"Unidades", "UNIDADES"},
                                           {"Operación", "OPERACION"},
                                           {"Despacho", "DESPACHO"},
                                           {"Partida", "PARTIDA"},
                                           {"Tasa", "TASA"}};

// Puts the length before the side flag, as Campos::Abierto takes them, and fills in the empty text
// between type and length. A length of 0 is what the combos, dates and amounts pass; the text
// fields pass their own, from 12 to 50.
Campos::Campo campoCabeza(const char *nombre, const char *etiqueta, Tipo tipo, bool alLado = false,
                          int largo = 0)
{
    return Campos::Abierto(nombre, etiqueta, tipo, "", largo, alLado);
}

// Integer division at 15 twips to the pixel, which matches 96 dots per inch. A remainder is
// dropped, though both heights used here divide exactly.
int pixeles(int twips)
{
    return twips / 15;
}

} // namespace

// Widgets created here without a parent get one when armoEntrada puts them in a layout. Members
// are initialised in the order the class declares them, so both panels must be declared before the
// widgets that take them as parent. servicios() runs while the object is still being built; that
// works because it just stores callbacks that capture this and calls none of them.
FRMArtMovimientos::FRMArtMovimientos(QWidget *padre)
    : QWidget(padre), m_panel0(new QWidget(this)), m_panel1(new QWidget(this)),
      m_pnlCabeza(new QWidget(m_panel1)), m_desde(new EditFecha(m_panel0)),
      m_hasta(new EditFecha(m_panel0)),
      m_continuar(new QPushButton(QStringLiteral("&Aceptar"), m_panel0)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), m_panel0)),
      m_tablaC(new BrowseGrid(m_panel0)), m_tablaI(new BrowseGrid(m_panel0)),
      m_tablaSeries(new BrowseGrid(m_panel0)), m_tabla(new GrillaArreglo),
      m_talleT(new GrillaArreglo), m_lblSuc(new QLabel), m_lblNumero(new QLabel),
      m_siguiente(new QPushButton(QStringLiteral("Cont&inuar"))),
      m_aceptar2(new QPushButton(QStringLiteral("&Aceptar"))),
      m_cancelar2(new QPushButton(QStringLiteral("&Cancelar"))), m_grabacion(servicios())
{
    const Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMArtMovimientos"));
    setWindowTitle(kTituloMovimientos);
    // Set once for the life of the window: abroMovimiento and cargoItemsGrilla read through
    // m_cabeza later without giving it a connection again.
    m_cabeza.setConexionActiva(Gestion());
    m_panel0->setObjectName(QStringLiteral("Panel0"));
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    // Both panels are built before anything else touches a control. armoEntrada creates m_campos,
    // which Control() dereferences, so a lookup by name ahead of it would go through a null
    // pointer.
    armoLista();
    armoEntrada();
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_panel0);
    todo->addWidget(m_panel1);
    // One panel shows at a time. nuevo and abroMovimiento swap to the entry panel, and
    // VuelvoALaLista swaps back.
    m_panel1->hide();
    resize(1000, 660);
    Campos::AjustoAPantalla(*this);

    RutinasGenerales::InicializoFormulario(this);
    QString usuario;
    // Barrada tests this option string by position. Here 1 and 10 bar the two transfers, 11
    // reprinting, 12 annulling and 20 loading from a file; 3 turns Modificar into Consultar, 13
    // locks the exchange rate and 18 sets a flag for the numbering dialog.
    m_sesion.opciones =
        RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("ST"), PerfilUsuario);
    // Installation extras are appended after the fixed columns, so the party columns keep their
    // indexes 4 to 6. They have to be in place before the grids are adapted and configured below,
    // and Consulto picks up a new header column by itself because it builds its column list from
    // the grid.
    const QString &instalacion = DatosGenerales.NMOD;
    if (instalacion == QLatin1String("DAST")) {
        m_tablaC->AgregoColumna({.DataField = QStringLiteral("FECHACONTROL"),
                                 .Caption = QStringLiteral("Fecha Control")});
        // armoEntrada hides this field for everyone; here the one installation that uses it gets
        // it back. Label and control are separate widgets, so each has to be shown.
        Control(QStringLiteral("TXTFechaControl"))->show();
        m_campos->Etiqueta(QStringLiteral("TXTFechaControl"))->show();
    } else if (instalacion == QLatin1String("GISP")) {
        m_tablaC->AgregoColumna(
            {.DataField = QStringLiteral("XMLFILE"), .Caption = QStringLiteral("XML File")});
    } else if (instalacion == QLatin1String("ZAPU")) {
        m_tablaI->AgregoColumna(
            {.DataField = QStringLiteral("NPI"), .Caption = QStringLiteral("NPI")});
    }
    RutinasDorsel::AdaptoColumnasGrilla(QStringLiteral("AMC"), DatosGenerales.PAIS, *m_tablaC);
    RutinasDorsel::AdaptoColumnasGrilla(QStringLiteral("AMI"), DatosGenerales.PAIS, *m_tablaI);
    m_desde->setValor(DatosGenerales.PeriodoStock.IngresoDesde);
    m_hasta->setValor(DatosGenerales.PeriodoStock.IngresoHasta);
    QFont negrita = m_lblSuc->font();
    negrita.setBold(true);
    negrita.setItalic(true);
    m_lblSuc->setFont(negrita);
    m_lblNumero->setFont(negrita);
    // Read under the same section and key that closeEvent writes, so the choice of showing the
    // items lasts from one session of the window to the next.
    m_sesion.mostrarItems =
        RutinasGenerales::LeoOpcionUsuario(kSeccionOpciones, QStringLiteral("Items"));

    // Each state ties a grid to its connection and to the name its configuration is kept under.
    // The query parts (select, where, values, order) stay empty until Consulto, cargoItemsGrilla
    // or cargoSeriesGrilla fill them just before opening the grid.
    m_estadoC = {.grilla = m_tablaC,
                 .conexion = &Gestion(),
                 .nombre = QStringLiteral("Movimientos Articulos Cabeza")};
    m_estadoI = {.grilla = m_tablaI,
                 .conexion = &Gestion(),
                 .nombre = QStringLiteral("Movimientos Articulos Items")};
    m_estadoSeries = {.grilla = m_tablaSeries,
                      .conexion = &Gestion(),
                      .nombre = QStringLiteral("Movimientos Articulos Items Series")};
    for (EstadoGrilla *e : {&m_estadoC, &m_estadoI, &m_estadoSeries}) {
        ConfiguracionGrilla::CargoConfiguracionGrilla(*e->grilla, e->nombre);
        e->grilla->Vista()->setSelectionBehavior(QAbstractItemView::SelectRows);
    }
    // The entry grid is configured apart from the other three because it has no query state: it
    // shows an array in memory, not the rows of a statement.
    ConfiguracionGrilla::CargoConfiguracionGrilla(
        *m_tabla, QStringLiteral("Movimientos Articulos Items Items"));
    m_tablaSeries->setVisible(DatosGenerales.HistorialSerie == QLatin1String("S"));
    m_tablaSeries->Vista()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without sizes on the connection the strip stays hidden, and muestroTallesItem returns early
    // on the same flag.
    m_talleT->setVisible(Gestion().Talle);

    RutinasDorsel::CargoComboTablas(*control<ComboMultiColumna>("COMTransporte"),
                                    QStringLiteral("07"), 3, 20, QString());
    // The code combo is filled by each command that opens the entry panel, with the filter of
    // that command: a company without stock codes hears so when it starts a movement.
    auto *sucursal = control<ComboMultiColumna>("COMSucursal");
    RutinasDorsel::CargoComboTablas(*sucursal, QStringLiteral("26"), 4, 20, QString());
    // Restricted branches are taken out after the combo is filled and before the default is
    // assigned, so the default is looked for in the list the user is really given.
    RutinasDorsel::QuitoItemsRestringidos(*sucursal, QStringLiteral("S"), 4);
    RutinasGenerales::AsignoCombo(*sucursal, DatosGenerales.Sucursal);
    sucursal->setEnabled(DatosGenerales.IngresaSucursal == QLatin1String("S"));
    // The first clearing needs the controls and grids from armoEntrada. conecto comes last so that
    // none of the handlers it connects runs while the window is still being set up.
    limpioMovimiento();
    veoItems();
    tituloGrilla();
    conecto();
}

FRMArtMovimientos::~FRMArtMovimientos() = default;

// Gives the list widgets their object names, by which Control() can find them through findChild,
// then adds the columns and lays out the range above the headers and the headers above the items
// and series.
void FRMArtMovimientos::armoLista()
{
    m_desde->setObjectName(QStringLiteral("TXTDesde"));
    m_hasta->setObjectName(QStringLiteral("TXTHasta"));
    m_continuar->setObjectName(QStringLiteral("CMDContinuar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    m_tablaC->setObjectName(QStringLiteral("TablaC"));
    m_tablaI->setObjectName(QStringLiteral("TablaI"));
    m_tablaSeries->setObjectName(QStringLiteral("TablaSeries"));
    for (const ColumnaLista &c : kColumnasCabeza)
        m_tablaC->AgregoColumna({.DataField = QString::fromLatin1(c.campo),
                                 .Caption = QString::fromUtf8(c.caption),
                                 .Width = qstrcmp(c.campo, "RAZONSOC") == 0  ? 3000
                                          : qstrcmp(c.campo, "NROCOMP") == 0 ? 1700
                                                                             : 1100});
    for (const ColumnaLista &c : kColumnasItems) {
        // Packages and units take the configured number formats and go to the right. The other
        // columns of this table get an empty format and go to the left.
        const bool bultos = qstrcmp(c.campo, "BULTOS") == 0;
        const bool unidades = qstrcmp(c.campo, "UNIDADES") == 0;
        m_tablaI->AgregoColumna({.DataField = QString::fromLatin1(c.campo),
                                 .Caption = QString::fromUtf8(c.caption),
                                 .Width = qstrcmp(c.campo, "DESCRIP") == 0 ? 3000 : 1000,
                                 .NumberFormat = bultos     ? DatosGenerales.FormatoBultos
                                                 : unidades ? DatosGenerales.FormatoCantidades
                                                            : QString(),
                                 .Alignment = bultos || unidades ? Qt::AlignRight : Qt::AlignLeft});
    }
    // The field number counts from 0 with two digits and the caption counts from 1: t = 0 gives
    // field CANTALLE00 under the caption Talle 1. There is one column for each of the kTalles
    // sizes.
    for (int t = 0; t < MovimientosStock::kTalles; ++t)
        m_tablaI->AgregoColumna(
            {.DataField = QStringLiteral("CANTALLE%1").arg(t, 2, 10, QLatin1Char('0')),
             .Caption = QStringLiteral("Talle %1").arg(t + 1),
             .Width = 700,
             .NumberFormat = DatosGenerales.FormatoCantidades,
             .Alignment = Qt::AlignRight});
    // Two runs of five price columns that differ in the number format: fields ending in ML use
    // FormatoPrecios, and those ending in ME, below, use FormatoPreciosME. The field name doubles
    // as the caption.
    for (const char *campo : {"PRECIOML", "PRECIOIMML", "PPPML", "PUCML", "PRECVTAML"})
        m_tablaI->AgregoColumna({.DataField = QString::fromLatin1(campo),
                                 .Caption = QString::fromLatin1(campo),
                                 .NumberFormat = DatosGenerales.FormatoPrecios,
                                 .Alignment = Qt::AlignRight});
    for (const char *campo : {"PRECIOME", "PRECIOIMME", "PPPME", "PUCME", "PRECVTAME"})
        m_tablaI->AgregoColumna({.DataField = QString::fromLatin1(campo),
                                 .Caption = QString::fromLatin1(campo),
                                 .NumberFormat = DatosGenerales.FormatoPreciosME,
                                 .Alignment = Qt::AlignRight});
    m_tablaSeries->AgregoColumna({.DataField = QStringLiteral("NROSERIE"),
                                  .Caption = QStringLiteral("Serie"),
                                  .Width = 2200});
    m_cancelar->setProperty("Tag", QStringLiteral("EXIT"));

    auto *rango = new QHBoxLayout;
    // Creates a label and ties it to its field as buddy; without that tie the letter marked with &
    // in the caption would not take the focus to the field.
    const auto par = [&](const char *caption, QWidget *campo) {
        auto *r = new QLabel(QString::fromUtf8(caption), m_panel0);
        r->setBuddy(campo);
        rango->addWidget(r);
        rango->addWidget(campo);
    };
    par("D&esde", m_desde);
    par("&Hasta", m_hasta);
    rango->addWidget(m_continuar);
    rango->addStretch();
    rango->addWidget(m_cancelar);
    // The items get four parts of the width and the series one. Headers and lower row share the
    // height equally, subject to the minimum height that veoItems sets.
    auto *abajo = new QHBoxLayout;
    abajo->addWidget(m_tablaI, 4);
    abajo->addWidget(m_tablaSeries, 1);
    auto *v = new QVBoxLayout(m_panel0);
    v->addLayout(rango);
    v->addWidget(m_tablaC, 1);
    v->addLayout(abajo, 1);
}

// Builds the entry panel. The header controls belong to the m_campos table and are found by name;
// the item grid is bound to the array inside m_items and the size strip to m_tallesFila, so both
// repaint from memory when Refresco is called.
void FRMArtMovimientos::armoEntrada()
{
    m_pnlCabeza->setObjectName(QStringLiteral("PNLCabeza"));
    m_lblSuc->setObjectName(QStringLiteral("LBLSuc"));
    m_lblNumero->setObjectName(QStringLiteral("LBLNumero"));
    m_siguiente->setObjectName(QStringLiteral("CMDSiguiente"));
    m_aceptar2->setObjectName(QStringLiteral("CMDAceptar2"));
    m_cancelar2->setObjectName(QStringLiteral("CMDCancelar2"));
    m_tabla->setObjectName(QStringLiteral("Tabla"));
    m_talleT->setObjectName(QStringLiteral("TalleT"));
    // Wraps a widget the class already holds as a field of the table: crear hands back that same
    // pointer, so m_lblSuc, m_lblNumero and m_siguiente stay usable directly. The pointer is
    // captured by value because the callback outlives this call.
    const auto propio = [](const char *nombre, QWidget *w, bool alLado) {
        Campos::Campo c = campoCabeza(nombre, "", Tipo::Propio, alLado);
        c.crear = [w] { return w; };
        return c;
    };
    // These names are keys. control<T>(name) looks fields up by them, and ControloCabeza answers
    // with one of them to say where the focus goes, so a rename must reach every use. The type
    // matters too: the rest of the class asks for Texto fields as QLineEdit, Fecha as EditFecha,
    // Moneda as EditNumero and Combo as ComboMultiColumna.
    std::vector<Campos::Campo> campos = {
        campoCabeza("COMCodMov", "Códi&go", Tipo::Combo),
        campoCabeza("COMSucursal", "Sucursa&l", Tipo::Combo, true),
        propio("LBLSuc", m_lblSuc, true),
        propio("LBLNumero", m_lblNumero, true),
        campoCabeza("COMTransporte", "&Transporte", Tipo::Combo),
        campoCabeza("TXTEmision", "&Emisión", Tipo::Fecha, true),
        campoCabeza("TXTCotizacion", "C&otización", Tipo::Moneda, true),
        campoCabeza("TXTConcepto", "Co&ncepto", Tipo::Texto, false, 50),
        campoCabeza("TXTReferencia", "&Referencia", Tipo::Texto, true, 20),
        campoCabeza("TXTCuenta", "C&uenta", Tipo::Texto, false, 20),
        campoCabeza("TXTCCosto", "Centro de Co&sto", Tipo::Texto, true, 12),
        campoCabeza("TXTANegocio", "&Area de Negocio", Tipo::Texto, true, 12),
        campoCabeza("TXTOrdenProduccion", "Orden de &Producción", Tipo::Texto, false, 12),
        campoCabeza("TXTFechaControl", "Fecha Contro&l", Tipo::Fecha, true),
        propio("CMDSiguiente", m_siguiente, true),
    };
    // From this line on Control() can find the header fields; the vector is moved in and must not
    // be used afterwards.
    m_campos = std::make_unique<Campos::Tabla>(m_pnlCabeza, std::move(campos));
    m_pnlCabeza->setLayout(m_campos->Disposicion());
    m_campos->Oculto(QStringLiteral("TXTFechaControl"));

    static const char *const kCaptions[] = {"Item",   "Artículo", "Descripción",     "Entrada",
                                            "Salida", "Cantidad", "Precio Unitario", "Importe"};
    // Grid columns follow the column numbers of ItemsMovimiento, since the grid is bound to that
    // array: a change of order there has to be repeated in kCaptions. Columns from Cantidad on
    // hold numbers and go to the right.
    for (int c = 0; c < 8; ++c) {
        const bool numero = c >= ItemsMovimiento::Cantidad;
        m_tabla->AgregoColumna({.DataField = QStringLiteral("C%1").arg(c),
                                .Caption = QString::fromUtf8(kCaptions[c]),
                                .Width = c == ItemsMovimiento::Descripcion ? 3400 : 1100,
                                .Alignment = numero ? Qt::AlignRight : Qt::AlignLeft,
                                .Locked = true});
    }
    // The grid only shows the items: every change goes through the item table's own routines.
    m_tabla->Enlazo(const_cast<ArregloLineas *>(&m_items.Tabla()));
    // The const_cast above leans on this. The grid shares the very array that m_items holds, so a
    // cell edited in place would change an item without passing through TomoRegistro or
    // EliminoFila.
    m_tabla->setSoloLectura(true);
    // Column 0 of the strip is the row's title, so size number i sits in column i + 1.
    // limpioTalles and muestroTallesItem both count with that offset.
    m_talleT->AgregoColumna({.DataField = QStringLiteral("Tipo"),
                             .Caption = QStringLiteral("Tipo"),
                             .Width = 1400,
                             .Locked = true});
    for (int t = 0; t < MovimientosStock::kTalles; ++t)
        m_talleT->AgregoColumna({.DataField = QStringLiteral("T%1").arg(t),
                                 .Width = 700,
                                 .Alignment = Qt::AlignRight,
                                 .Locked = true});
    m_talleT->Enlazo(&m_tallesFila);
    m_talleT->setSoloLectura(true);
    m_talleT->setMaximumHeight(80);

    auto *botones = FilaALaDerecha({m_aceptar2, m_cancelar2});
    auto *v = new QVBoxLayout(m_panel1);
    v->addWidget(m_pnlCabeza);
    v->addWidget(m_tabla, 1);
    v->addWidget(m_talleT);
    v->addLayout(botones);
}

// Connects the widgets to their handlers. In the list, menu, key and double click all end in
// ProcesoOpcion with a one-letter command; in the item grid, Return, Insert, Delete and the double
// click end in TeclaItems. A new way to start a command should join at those two points, so that
// it meets the same checks.
void FRMArtMovimientos::conecto()
{
    RutinasGrilla::ConectoGrilla(*this, m_estadoC, true);
    RutinasGrilla::ConectoGrilla(*this, m_estadoI, true);
    RutinasGrilla::ConectoGrilla(*this, m_estadoSeries, true);
    connect(m_continuar, &QPushButton::clicked, this, [this] { Consulto(); });
    connect(m_cancelar, &QPushButton::clicked, this, [this] { close(); });
    // Moving through the headers first records the direction of the row's code, which menuLista
    // needs to offer the transfers, and then loads that header's items.
    connect(m_tablaC, &BrowseGrid::FilaActualCambiada, this, [this] {
        const QString codigo = filaActual().codigo;
        m_sentidoFila = MovimientosStock::LeoCodigoMovimiento(codigo).sentido;
        cargoItemsGrilla();
    });
    connect(m_tablaI, &BrowseGrid::FilaActualCambiada, this, [this] { cargoSeriesGrilla(); });
    // With Shift the grid's own menu opens; without it, the menu of movement commands.
    connect(m_tablaC, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (conShift)
            RutinasGrilla::ProcesoMenuGrilla(*this, m_estadoC);
        else
            menuLista();
    });
    connect(m_tablaI, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (conShift) {
            RutinasGrilla::ProcesoMenuGrilla(*this, m_estadoI);
            return;
        }
        const MovimientosStock::FilaLista f = filaActual();
        const int fila = m_tablaI->FilaActual();
        // The row is checked against the rows the model holds at this moment, after testing that
        // there is a model at all. This runs before the menu opens, and the result decides whether
        // deleting is enabled.
        const bool hayItem =
            fila >= 0 && m_tablaI->Modelo() != nullptr && fila < m_tablaI->Modelo()->rowCount();
        const QString respuesta = MenuABM::Muestro(QCursor::pos(), false, [&](QMenu &menu) {
            const QList<QAction *> items = menu.actions();
            // Of the standard menu, the items keep just the entry at position 1, the deletion. It
            // is enabled for an existing item of a header that has no seller and is not annulled.
            for (qsizetype i = 0; i < items.size(); ++i)
                items.at(i)->setVisible(i == 1);
            items.at(1)->setEnabled(f.emision.isValid() && f.vendedor.trimmed().isEmpty() &&
                                    hayItem && !f.Anulada());
        });
        // Any other answer is dropped, an empty one from a menu closed without a choice included.
        if (respuesta == QLatin1String("E"))
            ProcesoOpcion(respuesta);
    });
    connect(m_tablaSeries, &BrowseGrid::MenuPedido, this,
            [this](bool) { RutinasGrilla::ProcesoMenuGrilla(*this, m_estadoSeries); });
    // Double click follows the same rule as Return in eventFilter: with a header under the cursor
    // it opens it, and with none it starts a new movement.
    connect(m_tablaC->Vista(), &QTableView::doubleClicked, this, [this] {
        ProcesoOpcion(filaActual().emision.isValid() ? QStringLiteral("M") : QStringLiteral("N"));
    });
    connect(m_tabla->Vista(), &QTableView::doubleClicked, this,
            [this] { TeclaItems(Qt::Key_Return); });
    // The connection is to the selection model the view has now. Qt gives a view a new one on
    // setModel, so this must come after the grid is bound, and a later setModel on the view would
    // lose it. The strip is cleared first, so that moving to an unused row leaves it blank and not
    // with the sizes of the row before.
    connect(m_tabla->Vista()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &actual) {
                limpioTalles();
                if (actual.row() >= 0 && m_items.EnUso(actual.row()))
                    muestroTallesItem(actual.row());
            });
    RutinasGrilla::ConectoMenuGrilla(*this, *m_tabla,
                                     QStringLiteral("Movimientos Articulos Items Items"),
                                     [this] { menuItems(); });
    // Key and focus events reach the view itself, while tooltip events reach its viewport, which
    // is why the header grid is watched at both.
    for (QObject *o : std::initializer_list<QObject *>{
             m_tablaC->Vista(), m_tablaC->Vista()->viewport(), m_tablaI->Vista(), m_tabla->Vista()})
        o->installEventFilter(this);
    // activated is emitted when the user picks an entry, not when the program sets one. nuevo and
    // muestroCabeza therefore call cambioCodigo themselves.
    connect(control<ComboMultiColumna>("COMCodMov"), &QComboBox::activated, this,
            [this] { cambioCodigo(); });
    connect(m_siguiente, &QPushButton::clicked, this, [this] { Continuo(); });
    connect(m_cancelar2, &QPushButton::clicked, this, [this] { VuelvoALaLista(); });
    connect(m_aceptar2, &QPushButton::clicked, this, [this] { Acepto(); });
    // An invalid issue date warns and goes back to the working date, which a double click puts
    // too; an invalid control date warns and stays as typed.
    RutinasGenerales::PreparoFecha(
        *this, *control<EditFecha>("TXTEmision"), m_cancelar2, Dialogos::Icono::Exclamacion,
        [] { return DatosGenerales.FechaTrabajo; }, RutinasGenerales::AlInvalidar::VuelveAlDefecto);
    RutinasGenerales::PreparoFecha(*this, *control<EditFecha>("TXTFechaControl"), m_cancelar2,
                                   Dialogos::Icono::Exclamacion);
    RutinasGenerales::PreparoFechasYNumeros(*this, *m_campos, m_cancelar2);
    // The movements this computer left numbered and not posted are posted as the window opens.
    QTimer::singleShot(0, this, [this] {
        // A zero timer fires once control is back in the event loop, so the constructor has
        // finished and any message has a complete window behind it. With this as context, the call
        // is dropped if the window is destroyed first.
        GrabacionMovimiento::Grabacion::ReanudoPendientes(servicios(), windowTitle());
    });
    RutinasGenerales::CalculadoraConClicDerecho({Control(QStringLiteral("TXTCotizacion"))});
    // The accounting picker on the account, the cost centre and the business area; the last
    // only when the accounts come from the accounting database.
    const struct
    {
        const char *campo;
        const char *modo;
    } imputaciones[] = {{"TXTCuenta", "CTA"}, {"TXTCCosto", "CC"}, {"TXTANegocio", "AN"}};
    for (const auto &i : imputaciones) {
        auto *campo = control<QLineEdit>(i.campo);
        const QString modo = QString::fromLatin1(i.modo);
        // campo and modo are copied into the handler because it outlives the loop. It does nothing
        // when the field is disabled, when the query dialog is not registered, or when the
        // business area is asked for and ImpProv is not C.
        AlClicDerecho(campo, [this, campo, modo](Qt::KeyboardModifiers) {
            if (!campo->isEnabled() || !Ventanas::Registrado(QStringLiteral("FRMConsultaCtaCC")) ||
                (modo == QLatin1String("AN") && DatosGenerales.ImpProv != QLatin1String("C")))
                return;
            // The global carries the mode in and the chosen code out. std::exchange below takes
            // the answer and leaves the global empty, so that it does not leak into the next
            // query.
            CodigoConsulta = modo;
            campo->setEnabled(false);
            Ventanas::AbroDialogo(this, QStringLiteral("FRMConsultaCtaCC"));
            // Enabled again before DoyFoco, since a disabled widget cannot take the focus.
            campo->setEnabled(true);
            const QString elegido = std::exchange(CodigoConsulta, QString());
            RutinasGenerales::DoyFoco(campo);
            if (elegido.trimmed().isEmpty())
                return;
            // The account code is trimmed, while the cost centre and the area keep their blanks as
            // they came. Calling AlEnter then puts the picked code through the same check as a
            // typed one, and the focus moves on if it is accepted.
            campo->setText(modo == QLatin1String("CTA") ? elegido.trimmed() : elegido);
            if (AlEnter(campo) == EfectoEnter::Siguiente)
                RutinasGenerales::PasoSiguienteControl(this);
        });
    }
    // An invalid date of the range says so and puts back that end of the stock date range.
    for (EditFecha *campo : {m_desde, m_hasta})
        RutinasGenerales::AlDejarCampo(*campo, [this, campo] {
            // No complaint when Cancel already has the focus, or when the field is blank. An
            // untouched mask such as __/__/____ loses its underscores and slashes and ends empty,
            // so it passes; 31/02/2020 leaves digits behind and is not a valid date, so it gets
            // the message.
            if (m_cancelar->hasFocus() || campo->Valor().isValid() ||
                campo->Texto()
                    .remove(QLatin1Char('_'))
                    .remove(QLatin1Char('/'))
                    .trimmed()
                    .isEmpty())
                return;
            Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Informacion,
                             windowTitle());
            const PeriodoArea &rango = DatosGenerales.PeriodoStock;
            campo->setValor(campo == m_desde ? rango.IngresoDesde : rango.IngresoHasta);
            RutinasGenerales::DoyFoco(campo);
        });
}

// Looks first in the header table and then among all the children by object name. It gives null
// for an unknown name, and callers use the result without testing it, so a mistyped name fails
// when it runs and not when it compiles.
QWidget *FRMArtMovimientos::Control(const QString &nombre) const
{
    if (QWidget *w = m_campos->Control(nombre))
        return w;
    return findChild<QWidget *>(nombre);
}

// Copies the current header out of the list. With no model or no row it returns a blank record,
// whose emission date is invalid: that is the test the rest of the class uses for no movement
// under the cursor. Callers get a copy, so it stays the same if the grid is refreshed later.
MovimientosStock::FilaLista FRMArtMovimientos::filaActual() const
{
    MovimientosStock::FilaLista f;
    // The rows shown so far, not a count of the statement's: a list of a million headers is
    // never counted to read its current row.
    const ModeloGrilla *m = m_tablaC->Modelo();
    const int fila = m_tablaC->FilaActual();
    if (m == nullptr || fila < 0 || fila >= m->rowCount())
        return f;
    // Text is trimmed here so that callers can test with isEmpty and compare without minding the
    // padding of the columns.
    const auto texto = [&](const char *campo) {
        return m->Valor(fila, QString::fromLatin1(campo)).toString().trimmed();
    };
    f.emision = m->Valor(fila, QStringLiteral("FECEMISION")).toDate();
    f.codigo = texto("CODMOV");
    f.numero = texto("NROCOMP");
    f.letra = texto("LETRA");
    f.cliente = texto("CLIENTE");
    f.vendedor = texto("VENDEDOR");
    f.condicionVenta = texto("CONDVENTA");
    f.ordenProduccion = texto("NROORDPRO");
    // Kept as text in dd/MM/yyyy form, and empty when the column is null or holds no valid date.
    const QVariant anulacion = m->Valor(fila, QStringLiteral("FECANULACION"));
    f.anulacion = anulacion.isNull() || !anulacion.toDate().isValid()
                      ? QString()
                      : anulacion.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return f;
}

// Refills the code combo with the filter of the command in course, then takes out the codes the
// user is barred from. It has to run before nuevo or abroMovimiento, which read the combo's value
// or assign one to it.
void FRMArtMovimientos::cargoCodigos(const QString &filtro)
{
    auto *codigo = control<ComboMultiColumna>("COMCodMov");
    RutinasDorsel::CargoComboTablas(*codigo, QStringLiteral("12"), 2, 15, filtro);
    RutinasDorsel::QuitoItemsRestringidos(*codigo, QStringLiteral("C"), 2);
}

// Fits columns 4, 5 and 6 to the current view: which of them show, and what the party column is
// called. Each column is copied, changed and put back, because changing the copy alone does not
// touch the grid. An empty label leaves the caption that was there.
void FRMArtMovimientos::tituloGrilla()
{
    const MovimientosStock::ColumnasPartes p = MovimientosStock::TituloGrilla(m_sesion.vista);
    const bool visibles[] = {p.parte, p.razonSocial, p.vendedor};
    for (int i = 0; i < 3; ++i) {
        ColumnaGrilla c = m_tablaC->Columna(kColumnaParte + i);
        if (i == 0 && !p.rotuloParte.isEmpty())
            c.Caption = p.rotuloParte;
        c.Visible = visibles[i];
        m_tablaC->setColumna(kColumnaParte + i, c);
    }
}

// Applies the choice of showing the items to the layout. The series need that choice and also
// serial history switched on. The query is not run here; ProcesoOpcion calls cargoItemsGrilla
// afterwards to fill the grid.
void FRMArtMovimientos::veoItems()
{
    m_tablaC->setMinimumHeight(pixeles(m_sesion.mostrarItems ? kTwipsConItems : kTwipsSinItems));
    m_tablaI->setVisible(m_sesion.mostrarItems);
    m_tablaSeries->setVisible(m_sesion.mostrarItems &&
                              DatosGenerales.HistorialSerie == QLatin1String("S"));
}

// Runs the header query for the date range and view. The order and filter the user had set on the
// grid are dropped first, and the query brings its own order. The values of the condition travel
// apart from its text, in valoresWhere, and both must be replaced together.
void FRMArtMovimientos::Consulto()
{
    RutinasGrilla::LimpioSeleccionGrilla(*m_tablaC, m_estadoC.orden);
    RutinasGrilla::LimpioFiltroGrilla(*m_tablaC, m_estadoC.filtro, m_estadoC.valoresFiltro);
    tituloGrilla();
    QStringList columnas;
    // Hidden columns are asked for as well, which filaActual depends on: it reads the client and
    // the seller even in a view that does not show them.
    for (int i = 0; i < m_tablaC->CantidadColumnas(); ++i)
        columnas << m_tablaC->Columna(i).DataField;
    const MovimientosStock::ConsultaLista c = MovimientosStock::ConsultaCabezas(
        columnas, m_desde->Valor(), m_hasta->Valor(), m_sesion.vista);
    m_estadoC.select = c.seleccion;
    m_estadoC.where = c.condicion;
    m_estadoC.valoresWhere = c.valores;
    m_estadoC.orden = c.orden;
    RutinasGrilla::AbroGrilla(*this, m_estadoC);
    RutinasGenerales::DoyFoco(m_tablaC->Vista());
    // Repeats what the row-change handler does, so that the direction and the items match the
    // first row whether or not opening the grid signals a change of row.
    m_sentidoFila = MovimientosStock::LeoCodigoMovimiento(filaActual().codigo).sentido;
    cargoItemsGrilla();
}

// Loads the items of the current header, and after them the series of the current item. It does
// nothing while the items are hidden, which spares a query for each header the user passes over.
void FRMArtMovimientos::cargoItemsGrilla()
{
    if (!m_sesion.mostrarItems)
        return;
    const Sistema::RelojDeArena reloj;
    const MovimientosStock::FilaLista f = filaActual();
    // With no header both lower grids are left without a model, so they do not go on showing the
    // items of the previous one.
    if (!f.emision.isValid()) {
        m_tablaI->TomoModelo();
        m_tablaSeries->TomoModelo();
        return;
    }
    const MovimientosStock::ConsultaLista c = MovimientosStock::ConsultaItems(f);
    m_estadoI.select = c.seleccion;
    m_estadoI.where = c.condicion;
    m_estadoI.valoresWhere = c.valores;
    m_estadoI.orden = c.orden;
    // The global that shows grid timings is switched off for this secondary load and then put back
    // as it was, so moving through the headers does not bring it up each time.
    const bool tiempo = std::exchange(MostrarTiempoGrillas, false);
    RutinasGrilla::AbroGrilla(*this, m_estadoI);
    MostrarTiempoGrillas = tiempo;
    // The header may have gone meanwhile: its items are gone with it.
    if (!m_cabeza.Existe(f.emision, f.codigo, f.numero, f.letra))
        Dialogos::MsgBox(QStringLiteral("El Movimiento fue eliminado o no puede ser leido, "
                                        "refresque la grilla para ver los nuevos cambios."),
                         Dialogos::Icono::Informacion, windowTitle());
    // Last, because the series depend on the current row of the item grid that has just been
    // opened.
    cargoSeriesGrilla();
}

// Loads the serial numbers of the current item. isVisible is also false when a parent is hidden,
// so nothing is queried while the entry panel covers the list.
void FRMArtMovimientos::cargoSeriesGrilla()
{
    if (!m_tablaSeries->isVisible())
        return;
    const ModeloGrilla *m = m_tablaI->Modelo();
    const int fila = m_tablaI->FilaActual();
    // Empty when there is no model or no row in range. That case clears the series grid below
    // instead of asking for the series of an item without a number.
    const QString item = m != nullptr && fila >= 0 && fila < m->rowCount()
                             ? m->Valor(fila, QStringLiteral("ITEM")).toString().trimmed()
                             : QString();
    if (item.isEmpty()) {
        m_tablaSeries->TomoModelo();
        return;
    }
    const MovimientosStock::ConsultaLista c = MovimientosStock::ConsultaSeries(filaActual(), item);
    m_estadoSeries.select = c.seleccion;
    m_estadoSeries.where = c.condicion;
    m_estadoSeries.valoresWhere = c.valores;
    m_estadoSeries.orden = c.orden;
    const bool tiempo = std::exchange(MostrarTiempoGrillas, false);
    RutinasGrilla::AbroGrilla(*this, m_estadoSeries);
    MostrarTiempoGrillas = tiempo;
}

// Shows the command menu for the current header. The standard menu's entries are reused by
// position: 1 deletes, 2 modifies, 3 and 4 become the two transfers, and the separator at 5
// becomes Reimprimir. If the order in MenuABM changes, these indexes must follow.
void FRMArtMovimientos::menuLista()
{
    const MovimientosStock::FilaLista f = filaActual();
    const bool hay = f.emision.isValid();
    const bool anulada = f.Anulada();
    const QString &o = m_sesion.opciones;
    const auto barrada = [&](int p) { return MovimientosStock::Barrada(o, p); };
    const QString respuesta = MenuABM::Muestro(QCursor::pos(), hay, [&](QMenu &menu) {
        const QList<QAction *> items = menu.actions();
        items[1]->setEnabled(hay && !anulada);
        items[2]->setText(barrada(3) ? QStringLiteral("Consultar") : QStringLiteral("Modificar"));
        items[3]->setText(QStringLiteral("Recepcionar Transferencia"));
        // Receiving a transfer takes a code of direction T and no sale condition; generating one,
        // below, takes direction E. A header with direction T, no condition, not annulled and with
        // option 10 free thus has the first enabled and the second disabled.
        items[3]->setEnabled(hay && !barrada(10) && f.condicionVenta.isEmpty() && !anulada &&
                             m_sentidoFila == QLatin1String("T"));
        items[4]->setText(QStringLiteral("Generar Transferencia"));
        items[4]->setEnabled(hay && !barrada(1) && !anulada && m_sentidoFila == QLatin1String("E"));
        items[5]->setSeparator(false);
        items[5]->setText(QStringLiteral("Reimprimir"));
        items[5]->setVisible(true);
        items[5]->setEnabled(hay && !barrada(11) && f.vendedor.isEmpty() && !anulada);
        menu.addAction(QStringLiteral("Anular"))
            ->setEnabled(hay && !barrada(12) && f.vendedor.isEmpty() && !anulada);
        menu.addSeparator();
        // The mark shows the present state. Items is a switch of its own, while the three view
        // entries compare against the single m_sesion.vista, so at most one of them is ticked.
        const auto marca = [&](const QString &texto, bool marcada) {
            QAction *a = menu.addAction(texto);
            a->setCheckable(true);
            a->setChecked(marcada);
        };
        marca(QStringLiteral("Mostrar Items"), m_sesion.mostrarItems);
        marca(QStringLiteral("Mostrar Razón Social Cliente"),
              m_sesion.vista == MovimientosStock::Vista::Clientes);
        marca(QStringLiteral("Mostrar Razón Social Proveedor"),
              m_sesion.vista == MovimientosStock::Vista::Proveedores);
        marca(QStringLiteral("Mostrar Movimientos por Stock"),
              m_sesion.vista == MovimientosStock::Vista::SoloStock);
        menu.addAction(QStringLiteral("Imagenes o Adjuntos"))->setEnabled(hay);
    });
    if (!respuesta.isEmpty())
        ProcesoOpcion(respuesta);
}

// Carries out one list command. MovimientosStock decides what the letter means for this row and
// session, and the switch does the window's part. Branches that leave the list, or that set the
// focus themselves, return; those that break end with the focus on the header grid.
void FRMArtMovimientos::ProcesoOpcion(const QString &comando)
{
    const MovimientosStock::FilaLista f = filaActual();
    const MovimientosStock::Decision d =
        MovimientosStock::ProcesoOpcion(m_sesion, comando, f, windowTitle());
    switch (d.accion) {
    case Accion::Nuevo:
        // The codes go in before nuevo, which calls cambioCodigo and reads the combo at once.
        cargoCodigos(d.filtroCodigos);
        nuevo();
        return;
    case Accion::Abrir:
    case Accion::Transferir:
        cargoCodigos(d.filtroCodigos);
        // The source row is kept because Continuo loads the items from it later, once the header
        // of the transfer has been accepted.
        if (d.accion == Accion::Transferir)
            m_sesion.origen = f;
        if (abroMovimiento())
            return;
        break;
    case Accion::Items:
        veoItems();
        cargoItemsGrilla();
        break;
    case Accion::Vista:
        Consulto();
        return;
    case Accion::Adjuntos: {
        // With a client, a second part is added to the key: CP when there is no seller and CC when
        // there is one. Client 123 without a seller adds ;CP123- followed by the number, a dash
        // and the code.
        QString clave = RutinasDorsel::NombreDocumentoStock(f.emision, f.codigo, f.numero, f.letra);
        if (!f.cliente.isEmpty())
            clave += (f.vendedor.isEmpty() ? QStringLiteral(";CP") : QStringLiteral(";CC")) +
                     f.cliente + QLatin1Char('-') + f.numero + QLatin1Char('-') + f.codigo;
        RutinasGenerales::AbroImagenesAdjuntos(clave);
        break;
    }
    case Accion::Eliminar:
        elimino();
        break;
    case Accion::Anular:
        anulo();
        break;
    case Accion::Reimprimir:
        reimprimo();
        return;
    case Accion::Nada:
        break;
    }
    RutinasGenerales::DoyFoco(m_tablaC->Vista());
}

// Leaves the entry panel ready for a fresh movement: no items, letter X, working date and the rate
// of that date. The code, branch and transport combos keep their value. The accounting fields end
// disabled until cambioCodigo finds a code that calls for them.
void FRMArtMovimientos::limpioMovimiento()
{
    m_items.Limpio();
    refrescoItems();
    limpioTalles();
    m_sesion.letra = QStringLiteral("X");
    for (const char *nombre : {"TXTConcepto", "TXTCuenta", "TXTCCosto", "TXTANegocio",
                               "TXTOrdenProduccion", "TXTReferencia"})
        control<QLineEdit>(nombre)->clear();
    m_lblSuc->clear();
    m_lblNumero->clear();
    control<EditFecha>("TXTFechaControl")->setValor(QDate());
    // The date goes in before cotizacionDelDia, which reads it back from this field to look the
    // rate up.
    control<EditFecha>("TXTEmision")->setValor(DatosGenerales.FechaTrabajo);
    cotizacionDelDia();
    m_siguiente->setEnabled(true);
    m_cancelar2->setEnabled(true);
    // This enables the rate for everyone, so nuevo and abroMovimiento apply option 13 after
    // calling this method; the other way round the lock would be undone.
    Control(QStringLiteral("TXTCotizacion"))->setEnabled(true);
    for (const char *nombre : {"TXTCuenta", "TXTCCosto", "TXTANegocio"})
        Control(QString::fromLatin1(nombre))->setEnabled(false);
}

// Puts in the rate for the emission date, replacing whatever was typed. A result of 0 becomes 1,
// so the amounts are not worked out with a zero rate. The second rate and the function are outputs
// the lookup asks for and are not used here.
void FRMArtMovimientos::cotizacionDelDia()
{
    double cotizacion = 0, segunda = 0;
    QString funcion;
    RutinasSarvel::BuscoCotizacionFecha(
        control<EditFecha>("TXTEmision")->Valor().toString(QStringLiteral("yyyyMMdd")), cotizacion,
        segunda, funcion);
    control<EditNumero>("TXTCotizacion")->setValor(cotizacion == 0 ? 1 : cotizacion);
}

// Opens the entry panel for a new movement. Just the header can be used at first: the item grid
// and Accept stay disabled until Continuo has checked it.
void FRMArtMovimientos::nuevo()
{
    m_panel0->hide();
    m_panel1->show();
    m_pnlCabeza->setEnabled(true);
    m_tabla->setEnabled(false);
    m_aceptar2->setEnabled(false);
    // Modifying a movement leaves code and date disabled, so they are enabled again here. The
    // branch follows the general setting instead.
    for (const char *nombre : {"COMCodMov", "TXTEmision", "TXTCotizacion"})
        Control(QString::fromLatin1(nombre))->setEnabled(true);
    Control(QStringLiteral("COMSucursal"))
        ->setEnabled(DatosGenerales.IngresaSucursal == QLatin1String("S"));
    m_cabeza.Limpiar();
    limpioMovimiento();
    if (MovimientosStock::Barrada(m_sesion.opciones, 13))
        Control(QStringLiteral("TXTCotizacion"))->setEnabled(false);
    cambioCodigo();
    RutinasGenerales::DoyFoco(Control(QStringLiteral("COMCodMov")));
}

// Opens the current header in the entry panel. It returns false, with the list still in place,
// when there is no row or the header can no longer be read; ProcesoOpcion and reimprimo depend on
// that answer. The panels are swapped after the read for the same reason.
bool FRMArtMovimientos::abroMovimiento()
{
    const MovimientosStock::FilaLista f = filaActual();
    if (!f.emision.isValid())
        return false;
    limpioMovimiento();
    if (!m_cabeza.Leer(f.emision, f.codigo, f.numero, f.letra, true))
        return false;
    m_panel0->hide();
    m_panel1->show();
    m_pnlCabeza->setEnabled(true);
    m_siguiente->setEnabled(true);
    m_aceptar2->setEnabled(false);
    m_tabla->setEnabled(false);
    muestroCabeza();
    if (MovimientosStock::Barrada(m_sesion.opciones, 13))
        Control(QStringLiteral("TXTCotizacion"))->setEnabled(false);
    // A modification has its items at once. For the other commands they wait: a transfer loads
    // them in Continuo, when the destination deposit is known, and a reprint loads them in
    // reimprimo.
    if (m_sesion.comandoActual == QLatin1String("M")) {
        m_items.CargoItems(f, m_sesion.comandoActual, {}, windowTitle());
        refrescoItems();
        // Code, branch and date are locked in a modification, so the transport is the first combo
        // the user can change.
        RutinasGenerales::DoyFoco(Control(QStringLiteral("COMTransporte")));
    } else {
        RutinasGenerales::DoyFoco(Control(QStringLiteral("COMCodMov")));
    }
    return true;
}

// Fills the header controls from m_cabeza. Concept, references, accounting codes and transport are
// copied for any command; what identifies the movement depends on the command, in the branches
// below.
void FRMArtMovimientos::muestroCabeza()
{
    const Sistema::RelojDeArena reloj;
    const ClsItcabeza &c = m_cabeza;
    auto *codigo = control<ComboMultiColumna>("COMCodMov");
    control<QLineEdit>("TXTConcepto")->setText(c.LEYENDA().trimmed());
    control<QLineEdit>("TXTOrdenProduccion")->setText(c.NROORDPRO().trimmed());
    control<QLineEdit>("TXTReferencia")->setText(c.NROREF().trimmed());
    control<QLineEdit>("TXTCuenta")->setText(c.CUENTA().trimmed());
    control<QLineEdit>("TXTCCosto")->setText(c.CCOSTOS().trimmed());
    control<QLineEdit>("TXTANegocio")->setText(c.ANEGOCIO().trimmed());
    RutinasGenerales::AsignoCombo(*control<ComboMultiColumna>("COMTransporte"),
                                  c.TRANSPORTE().trimmed());
    auto *sucursal = control<ComboMultiColumna>("COMSucursal");
    const QString &comando = m_sesion.comandoActual;
    if (comando == QLatin1String("C") || comando == QLatin1String("I")) {
        if (comando == QLatin1String("C"))
            RutinasGenerales::AsignoCombo(*codigo, c.CODMOV().trimmed());
        RutinasGenerales::AsignoCombo(*sucursal, DatosGenerales.Sucursal);
    } else {
        RutinasGenerales::AsignoCombo(*codigo, c.CODMOV().trimmed());
        control<EditNumero>("TXTCotizacion")->setValor(c.COTIZACION());
        m_sesion.letra = c.LETRA().trimmed();
        control<EditFecha>("TXTEmision")->setValor(m_cabeza.FECEMISION());
        // The stored number holds the branch in its first four characters and the number in the
        // last eight: 000100000123 shows as 0001 and 00000123.
        m_lblSuc->setText(c.NROCOMP().left(4));
        m_lblNumero->setText(c.NROCOMP().right(8));
        RutinasGenerales::AsignoCombo(*sucursal, c.NROCOMP().left(4));
        // These three are part of what identifies the stored movement, so they are shown and
        // cannot be changed.
        for (QWidget *w : {static_cast<QWidget *>(codigo), Control(QStringLiteral("TXTEmision")),
                           static_cast<QWidget *>(sucursal)})
            w->setEnabled(false);
        if (DatosGenerales.NMOD == QLatin1String("DAST"))
            control<EditFecha>("TXTFechaControl")->setValor(c.FECHACONTROL());
    }
    // Called by hand because AsignoCombo is not a choice by the user. It must come before
    // leeImputacion: this one enables all three accounting fields for a code that posts an entry,
    // and that one then narrows centre and area to what the account demands.
    cambioCodigo();
    if (!control<QLineEdit>("TXTCuenta")->text().trimmed().isEmpty())
        leeImputacion();
}

// Reads the data of the chosen code into m_sesion.codigo, where the direction, deposits and
// numbering are later taken from, and opens the accounting fields when the code posts an
// accounting entry.
void FRMArtMovimientos::cambioCodigo()
{
    m_sesion.codigo = MovimientosStock::LeoCodigoMovimiento(
        control<ComboMultiColumna>("COMCodMov")->Valor().trimmed());
    const bool asiento = m_sesion.codigo.asiento == QLatin1String("S");
    for (const char *nombre : {"TXTCuenta", "TXTCCosto", "TXTANegocio"})
        Control(QString::fromLatin1(nombre))->setEnabled(asiento);
}

// Checks the account and sets up the two fields that hang from it. It returns true when the user
// may go on, and a blank account counts as that, with centre and area cleared and disabled. On
// failure it gives the message and puts the focus back on the account.
bool FRMArtMovimientos::leeImputacion()
{
    auto *cuenta = control<QLineEdit>("TXTCuenta");
    auto *centro = control<QLineEdit>("TXTCCosto");
    auto *area = control<QLineEdit>("TXTANegocio");
    QString codigo = cuenta->text();
    if (codigo.trimmed().isEmpty()) {
        centro->clear();
        area->clear();
        centro->setEnabled(false);
        area->setEnabled(false);
        return true;
    }
    const RutinasSarvel::CuentaContable leida = RutinasSarvel::LeoCuentaContable(codigo);
    if (!leida.Ok) {
        Dialogos::MsgBox(QStringLiteral("No Existe la Cuenta o es No Imputable."),
                         Dialogos::Icono::Informacion, windowTitle());
        RutinasGenerales::DoyFoco(cuenta);
        return false;
    }
    cuenta->setText(codigo);
    centro->setEnabled(leida.ExigeCentro == QLatin1String("S"));
    area->setEnabled(leida.ExigeArea == QLatin1String("S"));
    // A field the account does not call for is emptied as well as disabled. movimiento() reads the
    // text whether or not the field is enabled, so an old code left in it would be saved.
    if (!centro->isEnabled())
        centro->clear();
    if (!area->isEnabled())
        area->clear();
    return true;
}

// Shared check for the cost centre and the business area, with the lookup passed as a function. A
// disabled field passes unread, since leeImputacion has found it is not needed. The lookup
// receives the code by reference and may change it, so the text is written back even when the
// answer is negative.
bool FRMArtMovimientos::leeCentroOArea(const char *nombre,
                                       bool (*busco)(QString &, QString &, bool))
{
    auto *caja = control<QLineEdit>(nombre);
    if (!caja->isEnabled())
        return true;
    QString codigo = caja->text();
    QString descripcion;
    const bool bien = busco(codigo, descripcion, true);
    caja->setText(codigo);
    if (!bien)
        RutinasGenerales::DoyFoco(caja);
    return bien;
}

// Takes the entry from the header to the items. Each check returns before anything is locked, so
// after a refusal the user can correct the header and press again.
void FRMArtMovimientos::Continuo()
{
    // Filled by position, so the order here has to match the fields of Cabeza.
    MovimientosStock::Cabeza cabeza{control<ComboMultiColumna>("COMCodMov")->Valor().trimmed(),
                                    control<ComboMultiColumna>("COMSucursal")->Valor().trimmed(),
                                    control<ComboMultiColumna>("COMTransporte")->Valor().trimmed(),
                                    control<EditFecha>("TXTEmision")->Valor(),
                                    control<EditNumero>("TXTCotizacion")->Valor(),
                                    control<QLineEdit>("TXTReferencia")->text().trimmed()};
    // The answer is the name of the control to go back to, and an empty one means the header is
    // accepted.
    const QString foco = MovimientosStock::ControloCabeza(m_sesion, cabeza, windowTitle());
    if (!foco.isEmpty()) {
        RutinasGenerales::DoyFoco(Control(foco));
        return;
    }
    const QString &comando = m_sesion.comandoActual;
    const bool transferencia = comando == QLatin1String("C") || comando == QLatin1String("I");
    if (transferencia) {
        m_sesion.depositoTransferencia = MovimientosStock::DepositoTransferencia(m_sesion.codigo);
        // When the code does not settle the deposit, the user picks it from a table. The QLineEdit
        // is never shown; it exists to receive the answer. Leaving the picker without a choice
        // stops here, with the focus on the code.
        if (m_sesion.depositoTransferencia.isEmpty()) {
            QLineEdit deposito;
            if (!RutinasPemrin::ConsultoTablas(deposito, QStringLiteral("SI151"), 2, 15)) {
                RutinasGenerales::DoyFoco(Control(QStringLiteral("COMCodMov")));
                return;
            }
            m_sesion.depositoTransferencia = deposito.text().trimmed();
        }
    }
    // The account goes first because it decides whether the other two are enabled. The first
    // failure stops the chain, so the focus stays where the error is.
    if (!leeImputacion() || !leeCentroOArea("TXTCCosto", RutinasSarvel::LeoCentroCostos) ||
        !leeCentroOArea("TXTANegocio", RutinasSarvel::LeoAreaNegocio))
        return;
    if (transferencia) {
        // Emptied first, so the rows of the source movement are not added to any already loaded.
        // The source is the row kept when the command was given, not whatever the list has now.
        m_items.Limpio();
        m_items.CargoItems(m_sesion.origen, comando, m_sesion.depositoTransferencia, windowTitle(),
                           cabeza.codigo, cabeza.sucursal);
        refrescoItems();
    }
    // The header is locked while the items are worked on, since they are loaded and checked with
    // its code, branch and rate. Accept is enabled if the movement can be changed at all;
    // otherwise the items can just be looked at.
    m_pnlCabeza->setEnabled(false);
    m_aceptar2->setEnabled(m_sesion.modificable);
    m_tabla->setEnabled(true);
    RutinasGenerales::DoyFoco(m_tabla->Vista());
}

QString FRMArtMovimientos::sentidoActual() const
{
    return m_sesion.codigo.sentido;
}

// Must follow any change to m_items: the grid does not notice one by itself and the totals are
// worked out here. Before a code has been read, as in the constructor, the direction is empty and
// T is used.
void FRMArtMovimientos::refrescoItems()
{
    m_tabla->Refresco();
    RutinasDorsel::TotalizoMovimientosStock(*m_tabla, m_items.Tabla(),
                                            sentidoActual().isEmpty() ? QStringLiteral("T")
                                                                      : sentidoActual());
}

// Returns the strip to one row with blank captions and all its size columns visible, since
// muestroTallesItem hides those the article lacks. That method writes just the quantities other
// than zero, so it counts on this one having run before it.
void FRMArtMovimientos::limpioTalles()
{
    m_tallesFila.Redimensiono(1, MovimientosStock::kTalles + 1);
    m_tallesFila(0, 0) = QStringLiteral("Cantidad");
    for (int i = 1; i <= MovimientosStock::kTalles; ++i) {
        ColumnaGrilla c = m_talleT->Columna(i);
        c.Caption.clear();
        c.Visible = true;
        m_talleT->setColumna(i, c);
    }
    m_talleT->Refresco();
}

// Shows the sizes of one item. The captions come from the article's size curve and the quantities
// from m_items. If the article cannot be read or has no curve, the strip stays as limpioTalles
// left it.
void FRMArtMovimientos::muestroTallesItem(int fila)
{
    if (!Gestion().Talle)
        return;
    ClsArticulo articulo;
    articulo.setConexionActiva(Gestion());
    if (articulo.Leer(m_items.Tabla()(fila, ItemsMovimiento::Articulo), false)) {
        // The key is SI191, the size code padded to five characters, and a 1. Without the padding
        // a shorter code would shift the final 1 and look up another key.
        const QString curva = RutinasPemrin::LeoFuncionTablas(
            QStringLiteral("SI191") + articulo.CODTALLE().leftJustified(5, QLatin1Char(' ')) +
            QStringLiteral("1"));
        if (!curva.isEmpty())
            for (int i = 0; i < MovimientosStock::kTalles; ++i) {
                ColumnaGrilla c = m_talleT->Columna(i + 1);
                // The curve is a run of names four characters wide. In a curve holding S, M and L,
                // each padded to four, i = 2 takes characters 8 to 11 and gives L; from i = 3 on
                // the caption is empty and the column is hidden.
                c.Caption = curva.mid(4 * i, 4).trimmed();
                c.Visible = !c.Caption.isEmpty();
                m_talleT->setColumna(i + 1, c);
                const double cantidad = ApoyoRutinas::Numero(m_items.TallesFilas(), fila, i);
                if (cantidad != 0)
                    m_tallesFila(0, i + 1) = RutinasGenerales::TextoNumero(cantidad);
            }
    }
    m_talleT->Refresco();
}

// Shows the item menu, again reusing the standard entries by position: new on an unused row,
// delete and modify on a used one. Except for the two file loads, the answers are turned into the
// keys that TeclaItems takes, so menu and keyboard share one path.
void FRMArtMovimientos::menuItems()
{
    const int fila = m_tabla->FilaActual();
    const bool enUso = m_items.EnUso(fila);
    const bool nuevoPlano = m_sesion.modoOperacion == QLatin1String("N") &&
                            m_sesion.comandoActual == QLatin1String("N");
    const QString respuesta = MenuABM::Muestro(QCursor::pos(), true, [&](QMenu &menu) {
        const QList<QAction *> items = menu.actions();
        items[0]->setVisible(!enUso);
        items[1]->setVisible(enUso && m_sesion.modificable);
        items[2]->setVisible(enUso);
        items[3]->setText(QStringLiteral("Eliminar Todo"));
        items[3]->setVisible(nuevoPlano && enUso);
        items[4]->setVisible(false);
        items[5]->setVisible(nuevoPlano);
        // A file can be loaded only into an empty movement: UltimaFila() is -1 when there are no
        // items. Option 20 must be free and the connection must not work with sizes.
        const bool archivo = !MovimientosStock::Barrada(m_sesion.opciones, 20) &&
                             m_items.UltimaFila() == -1 && !Gestion().Talle;
        for (const auto &[texto, codigo] : {std::pair{"Nuevo Según Archivo Excel", "6"},
                                            std::pair{"Nuevo Según Archivo de Texto", "7"}}) {
            QAction *a = menu.addAction(QString::fromUtf8(texto));
            a->setData(QString::fromLatin1(codigo));
            a->setVisible(nuevoPlano);
            a->setEnabled(archivo);
        }
    });
    if (respuesta == QLatin1String("6") || respuesta == QLatin1String("7"))
        nuevoSegunArchivo(respuesta == QLatin1String("6") ? QStringLiteral("E")
                                                          : QStringLiteral("T"));
    else if (respuesta == QLatin1String("N"))
        TeclaItems(Qt::Key_Insert);
    else if (respuesta == QLatin1String("E"))
        TeclaItems(Qt::Key_Delete);
    else if (respuesta == QLatin1String("M"))
        TeclaItems(Qt::Key_Return);
    else if (respuesta == QLatin1String("C"))
        TeclaItems(-1);
}

// Loads items from a file, E for a spreadsheet and T for text. Cancelling the dialog leaves the
// items untouched. The inner block ends the wait cursor before the grid is refreshed.
void FRMArtMovimientos::nuevoSegunArchivo(const QString &clase)
{
    const MovimientosStock::CodigoMovimiento &codigo = m_sesion.codigo;
    FRMArtMovCargaAutomatica dialogo(
        clase, codigo.depositoEntrada, codigo.depositoSalida,
        codigo.sentido == QLatin1String("E") ? QStringLiteral("D") : QStringLiteral("B"), this);
    CargaAutomaticaMovimiento::Eleccion eleccion;
    if (!dialogo.Mostrar(eleccion))
        return;
    {
        const Sistema::RelojDeArena reloj;
        CargaAutomaticaMovimiento::NuevoSegunArchivo(
            eleccion, clase, codigo, control<ComboMultiColumna>("COMSucursal")->Valor().trimmed(),
            control<EditNumero>("TXTCotizacion")->Valor(), m_sesion.opciones, m_items,
            windowTitle());
    }
    refrescoItems();
}

// Single entry for item commands, with a Qt key or -1, which stands for deleting everything.
// Insert, or any other key on an unused row, opens a new item; on a used row the item itself is
// opened.
void FRMArtMovimientos::TeclaItems(int tecla)
{
    // The item dialog and the message boxes run their own event loop, so another key or double
    // click could arrive before the first has finished. The flag drops it; it has to be lowered on
    // the way out, or the grid would stop answering.
    if (m_enTecla || !m_tabla->isEnabled())
        return;
    m_enTecla = true;
    const int fila = m_tabla->FilaActual();
    if (tecla == Qt::Key_Delete)
        eliminoItems();
    else if (tecla == -1)
        eliminoTodo();
    else if (tecla == Qt::Key_Insert || !m_items.EnUso(fila))
        abroItem(-1);
    else
        abroItem(fila);
    m_enTecla = false;
}

// Opens the item dialog for a row, or for a new item when the row is negative. The dialog works on
// a local record, and m_items changes in TomoRegistro, so cancelling leaves the items as they
// were.
void FRMArtMovimientos::abroItem(int fila)
{
    const double cotizacion = control<EditNumero>("TXTCotizacion")->Valor();
    MovimientosStock::RegItemMovimiento registro;
    if (fila < 0) {
        // The row asked about is the one after the last: with no items UltimaFila() is -1, so it
        // is row 0. The answer is the message to show, and an empty one allows the item.
        const QString refusal =
            m_items.ControloNuevo(m_items.UltimaFila() + 1, m_sesion.comandoActual);
        if (!refusal.isEmpty()) {
            Dialogos::MsgBox(refusal, Dialogos::Icono::Informacion, windowTitle());
            return;
        }
        registro = m_items.RegistroNuevo(m_sesion.codigo, m_sesion.modoOperacion,
                                         m_sesion.comandoActual, cotizacion);
    } else {
        // Articles with serial numbers cannot be changed inside a stored movement. The test is
        // skipped when the movement is not modifiable, because then the dialog opens just to look
        // at the item.
        if (m_sesion.modoOperacion == QLatin1String("M") && m_sesion.modificable) {
            ClsArticulo articulo;
            articulo.setConexionActiva(Gestion());
            if (articulo.Leer(m_items.Tabla()(fila, ItemsMovimiento::Articulo), false) &&
                articulo.NROSERIE() == QLatin1String("S")) {
                Dialogos::MsgBox(QStringLiteral("No se puede modificar un item de un artículo "
                                                "que trabaja con número de serie."),
                                 Dialogos::Icono::Informacion, windowTitle());
                return;
            }
        }
        registro = m_items.RegistroDe(fila, m_sesion.codigo, m_sesion.modoOperacion,
                                      m_sesion.comandoActual, cotizacion);
    }
    registro.aceptable = m_sesion.modificable;
    const FRMArtMovCarga::Movimiento movimiento{
        control<EditFecha>("TXTEmision")->Valor(),
        control<ComboMultiColumna>("COMCodMov")->Valor().trimmed(),
        control<ComboMultiColumna>("COMSucursal")->Valor().trimmed()};
    if (!FRMArtMovCarga::Muestro(registro, movimiento, this))
        return;
    const int tomada = m_items.TomoRegistro(registro);
    refrescoItems();
    // After a new item the cursor goes to the following row, ready for the next one: an item
    // stored in row 3 leaves it on row 4. At the last row allowed, or after editing an existing
    // item, it stays on the row that was stored.
    const int siguiente =
        fila < 0 && tomada < MovimientosStock::kUltimaFilaPermitida ? tomada + 1 : tomada;
    m_tabla->setFilaActual(siguiente);
}

// Deletes the selected items after one question for all of them, with No as the default answer.
// With no whole row selected, the current one is taken.
void FRMArtMovimientos::eliminoItems()
{
    const int fila = m_tabla->FilaActual();
    if (!m_items.EnUso(fila) || !m_sesion.modificable)
        return;
    if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar el(los) item(s) "
                                        "seleccionado(s) ?"),
                         Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    QList<int> filas;
    // Row numbers are copied out first, since model indexes are not meant to be kept while the
    // data under them changes.
    for (const QModelIndex &i : m_tabla->Vista()->selectionModel()->selectedRows())
        filas << i.row();
    if (filas.isEmpty())
        filas << fila;
    for (int f : filas) {
        if (!m_items.EnUso(f))
            continue;
        // For rows with an empty mark the article is read, and one that works with serial numbers
        // is refused with a message. The loop then goes on, so the rest of the selection is still
        // deleted.
        if (m_items.Marca(f).isEmpty()) {
            ClsArticulo articulo;
            articulo.setConexionActiva(Gestion());
            if (articulo.Leer(m_items.Tabla()(f, ItemsMovimiento::Articulo), false) &&
                articulo.NROSERIE() == QLatin1String("S")) {
                Dialogos::MsgBox(QStringLiteral("El item ") +
                                     m_items.Tabla()(f, ItemsMovimiento::Item) +
                                     QStringLiteral(" No será eliminado porque el artículo "
                                                    "trabaja con números de serie."),
                                 Dialogos::Icono::Informacion, windowTitle());
                continue;
            }
        }
        m_items.EliminoFila(f);
    }
    refrescoItems();
}

void FRMArtMovimientos::eliminoTodo()
{
    if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar TODOS los items."),
                         Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    m_items.EliminoTodo();
    limpioTalles();
    refrescoItems();
}

// Gathers all that the save and the print need into one record, so neither reads the window. What
// the user sees comes from the controls; the party's data, which have no control here, come from
// m_cabeza. For a transfer that is the source header, so its party is carried over.
GrabacionMovimiento::Movimiento FRMArtMovimientos::movimiento() const
{
    GrabacionMovimiento::Movimiento m;
    m.comando = m_sesion.comandoActual == QLatin1String("M") ? QStringLiteral("M")
                : m_sesion.comandoActual.isEmpty()           ? QStringLiteral("N")
                                                             : m_sesion.comandoActual;
    if (m.comando != QLatin1String("M") && m.comando != QLatin1String("C") &&
        m.comando != QLatin1String("I"))
        m.comando = QStringLiteral("N");
    m.codigoMovimiento = control<ComboMultiColumna>("COMCodMov")->Valor().trimmed();
    m.codigo = m_sesion.codigo;
    m.letra = m_sesion.letra;
    m.emision = control<EditFecha>("TXTEmision")->Valor();
    m.sucursal = control<ComboMultiColumna>("COMSucursal")->Valor().trimmed();
    // Both labels are empty for a movement not yet numbered. Acepto writes the number back to
    // them, so a second attempt finds it here.
    m.sucursalNumero = m_lblSuc->text().trimmed();
    m.numero = m_lblNumero->text().trimmed();
    m.cuenta = control<QLineEdit>("TXTCuenta")->text().trimmed();
    m.centroCostos = control<QLineEdit>("TXTCCosto")->text().trimmed();
    m.areaNegocio = control<QLineEdit>("TXTANegocio")->text().trimmed();
    m.concepto = control<QLineEdit>("TXTConcepto")->text().trimmed();
    m.transporte = control<ComboMultiColumna>("COMTransporte")->Valor().trimmed();
    m.ordenProduccion = control<QLineEdit>("TXTOrdenProduccion")->text().trimmed();
    m.referencia = control<QLineEdit>("TXTReferencia")->text().trimmed();
    m.cotizacion = control<EditNumero>("TXTCotizacion")->Valor();
    m.fechaControl = control<EditFecha>("TXTFechaControl")->Valor();
    m.origen = m_sesion.origen;
    m.opciones = m_sesion.opciones;
    m.comentario = m_cabeza.COMENTARIO();
    if (m.comando == QLatin1String("M"))
        m.ordenImportacion = m_cabeza.ORDENIMP().trimmed();
    m.parte = m_cabeza.CLIENTE().trimmed();
    m.vendedor = m_cabeza.VENDEDOR().trimmed();
    m.razonSocial = m_cabeza.RAZONSOC().trimmed();
    m.direccion = m_cabeza.DIRECCION().trimmed();
    m.localidad = m_cabeza.LOCALIDAD().trimmed();
    m.codPostal = m_cabeza.CODPOSTAL().trimmed();
    m.provincia = m_cabeza.PROVINCIA().trimmed();
    m.cuit = m_cabeza.CUIT().trimmed();
    m.ingresosBrutos = m_cabeza.IGRBRT().trimmed();
    m.condicionVenta = m_cabeza.CONDVENTA().trimmed();
    m.pedido = m_cabeza.NROPEDIDO().trimmed();
    m.comprobanteProveedor = m_cabeza.NROCOMPROV().trimmed();
    m.aplicado = m_cabeza.APLICADO().trimmed();
    m.vencimiento = m_cabeza.FECVENC();
    return m;
}

// Callbacks through which the save asks for a number and prints. They hold a plain pointer to this
// window, so they must not be used after it is gone.
GrabacionMovimiento::Servicios FRMArtMovimientos::servicios()
{
    GrabacionMovimiento::Servicios s;
    s.PidoNumero = [this](const GrabacionMovimiento::Movimiento &m)
        -> std::optional<NumeracionSugerida::Eleccion> {
        using RutinasGenerales::ParametrosEntero;
        using RutinasGenerales::ParametrosTexto;
        // The parameter arrays are global and are the dialog's input, so they are filled before
        // FRMNumera is built and emptied both before and after, to keep values of one dialog from
        // reaching another.
        RutinasGenerales::LimpioParametros();
        ParametrosTexto[1] = m.codigo.tipo;
        ParametrosTexto[2] = m.letra;
        ParametrosTexto[3] = m.sucursal;
        ParametrosTexto[4] = QStringLiteral("N");
        ParametrosTexto[5] =
            MovimientosStock::Barrada(m.opciones, 18) ? QStringLiteral("S") : QStringLiteral("N");
        ParametrosEntero[0] = qint16(m.codigo.numerador);
        ParametrosEntero[1] = 0;
        // The dialog only chooses: the save raises the counter with the header and the pending
        // row that hold the number.
        FRMNumera numera(this);
        numera.SoloEligo();
        const bool elegido = numera.exec() == QDialog::Accepted;
        RutinasGenerales::LimpioParametros();
        // Cancelling, or accepting with a blank number, gives no number, and the save has to deal
        // with nullopt.
        if (!elegido || numera.Elegido().numero.trimmed().isEmpty())
            return std::nullopt;
        return numera.Elegido();
    };
    // Inside this callback the name control is the text to fill in, and hides the window's
    // control<T>() lookup. The movement is passed so that it can be changed, because the printing
    // questions may complete the party's data in it.
    s.Imprimo = [this](GrabacionMovimiento::Movimiento &m,
                       const MovimientosStock::ItemsMovimiento &items, QString &control) {
        control = ImpresionMovimiento::ImprimoMovimiento(
            m, items,
            m.Nuevo() ? ImpresionMovimiento::Motivo::Nuevo
                      : ImpresionMovimiento::Motivo::Modificacion,
            preguntasImpresion());
    };
    s.SinCopias = ImpresionMovimiento::SinCopias;
    return s;
}

// The questions that printing may need to ask, as callbacks, so a dialog opens just when the print
// calls for it.
ImpresionMovimiento::Preguntas FRMArtMovimientos::preguntasImpresion()
{
    ImpresionMovimiento::Preguntas p;
    p.PidoComentario = [this] {
        FRMComentario dialogo(this);
        dialogo.exec();
    };
    p.EligoLado = [this] {
        MDIMenuPrincipal *principal = MDIMenuPrincipal::Instancia();
        // The answer is E or S for one side, or A for every row. A is also given when there is no
        // main window or no menu to show.
        QMenu *menu =
            principal != nullptr ? principal->MenuContextual(QStringLiteral("PopUp")) : nullptr;
        if (menu == nullptr)
            return QStringLiteral("A");
        // The answer of an earlier menu is not taken for this one: closed without a choice, it
        // prints every row.
        OpcionMenuContextual.clear();
        menu->exec(mapToGlobal(rect().center()));
        const QString lado = std::exchange(OpcionMenuContextual, QString());
        return lado == QLatin1String("E") || lado == QLatin1String("S") ? lado
                                                                        : QStringLiteral("A");
    };
    // The party's data are copied out, offered to the user and copied back. The two lists mirror
    // each other: a field added to one must be added to the other, or the edit is lost.
    p.PidoParte = [](GrabacionMovimiento::Movimiento &m) {
        DatosOcasional d;
        d.Codigo = m.parte;
        d.Vendedor = m.vendedor;
        d.RazonSocial = m.razonSocial;
        d.Direccion = m.direccion;
        d.Localidad = m.localidad;
        d.CodPostal = m.codPostal;
        d.Provincia = m.provincia;
        d.Cuit = m.cuit;
        d.IngrBrutos = m.ingresosBrutos;
        RutinasDorsel::PidoDatosOcasional(QStringLiteral("R"), d);
        m.parte = d.Codigo;
        m.vendedor = d.Vendedor;
        m.razonSocial = d.RazonSocial;
        m.direccion = d.Direccion;
        m.localidad = d.Localidad;
        m.codPostal = d.CodPostal;
        m.provincia = d.Provincia;
        m.cuit = d.Cuit;
        m.ingresosBrutos = d.IngrBrutos;
    };
    // Leaving the picker without a choice gives an empty reason.
    p.EligoMotivoTraslado = [] {
        QLineEdit motivo;
        return RutinasPemrin::ConsultoTablas(motivo, QStringLiteral("SI241"), 2, 30)
                   ? motivo.text().trimmed()
                   : QString();
    };
    return p;
}

// Prints a stored movement again without saving it. It passes through the entry panel because
// movimiento() takes the data from those controls; they are disabled while printing, and the list
// comes back at the end.
void FRMArtMovimientos::reimprimo()
{
    if (!abroMovimiento())
        return;
    // abroMovimiento loads the items when the command is M. For any other they are loaded here, in
    // the same way as for a modification.
    if (m_sesion.comandoActual != QLatin1String("M")) {
        m_items.CargoItems(filaActual(), QStringLiteral("M"), {}, windowTitle());
        refrescoItems();
    }
    m_pnlCabeza->setEnabled(false);
    m_tabla->setEnabled(false);
    m_siguiente->setEnabled(false);
    GrabacionMovimiento::Movimiento m = movimiento();
    ImpresionMovimiento::ImprimoMovimiento(m, m_items, ImpresionMovimiento::Motivo::Reimpresion,
                                           preguntasImpresion());
    VuelvoALaLista();
}

// Saves the movement and then follows the outcome: stopped goes back to the items, retained waits
// for another Accept or Cancel, and posted or failed ends this entry.
void FRMArtMovimientos::Acepto()
{
    GrabacionMovimiento::Movimiento m = movimiento();
    // Items, Accept and Cancel are disabled during the save, since the dialogs it opens let events
    // through and a second click could start it again or leave the panel halfway.
    m_tabla->setEnabled(false);
    m_aceptar2->setEnabled(false);
    m_cancelar2->setEnabled(false);
    const GrabacionMovimiento::Fin fin = m_grabacion.Acepto(m, m_items, m_cabeza);
    // The save receives m by reference and may number it or complete it. The number goes back to
    // the labels and the comment to m_cabeza, from where movimiento() takes them on the next
    // attempt.
    m_lblSuc->setText(m.sucursalNumero);
    m_lblNumero->setText(m.numero);
    m_cabeza.setCOMENTARIO(m.comentario);
    m_cancelar2->setEnabled(true);
    switch (fin) {
    case GrabacionMovimiento::Fin::Detenida: {
        // The items can be corrected unless a number is already held for them.
        m_tabla->setEnabled(!m_grabacion.Retenida());
        m_aceptar2->setEnabled(true);
        const QString foco = m_grabacion.Foco();
        // The focus may name a row of the grid: Tabla:5 loses its six-character prefix and gives
        // row 5, with the cursor on column 1, the article.
        if (foco.startsWith(QLatin1String("Tabla:")))
            m_tabla->Vista()->setCurrentIndex(
                m_tabla->Vista()->model()->index(foco.mid(6).toInt(), 1));
        RutinasGenerales::DoyFoco(m_tabla->Vista());
        return;
    }
    case GrabacionMovimiento::Fin::Retenida:
        // Numbered and not posted: the items stay as they were numbered; Accept posts them under
        // the same number, Cancel gives the reservation up.
        m_aceptar2->setEnabled(true);
        RutinasGenerales::DoyFoco(m_aceptar2);
        return;
    case GrabacionMovimiento::Fin::Grabada:
    case GrabacionMovimiento::Fin::Fallida:
        break;
    }
    // A modification or a transfer was started from one row of the list, so it returns there. A
    // new movement stays in the panel with a blank header for the next one; the item grid and
    // Accept remain disabled until Continuo runs again.
    if (m.comando != QLatin1String("N")) {
        VuelvoALaLista();
        return;
    }
    m_pnlCabeza->setEnabled(true);
    m_cabeza.Limpiar();
    limpioMovimiento();
    RutinasGenerales::DoyFoco(Control(QStringLiteral("COMCodMov")));
}

// Reads the import order of a header, or an empty text if the header cannot be read. It uses a
// header object of its own, so m_cabeza keeps whatever the entry panel has in it.
QString FRMArtMovimientos::ordenImpresion(const MovimientosStock::FilaLista &f)
{
    ClsItcabeza cabeza;
    cabeza.setConexionActiva(Gestion());
    return cabeza.Leer(f.emision, f.codigo, f.numero, f.letra) ? cabeza.ORDENIMP().trimmed()
                                                               : QString();
}

// Deletes the whole movement, or just the selected items when the item grid was the last to have
// the focus. m_grillaActiva tells the two apart, and eventFilter keeps it up to date.
void FRMArtMovimientos::elimino()
{
    const MovimientosStock::FilaLista f = filaActual();
    const QString orden = ordenImpresion(f);
    QStringList items;
    if (m_grillaActiva == 2) {
        const ModeloGrilla *modelo = m_tablaI->Modelo();
        if (modelo == nullptr)
            return;
        for (int fila : m_tablaI->FilasEnOrdenDeSeleccion())
            if (fila >= 0 && fila < modelo->rowCount())
                items << modelo->Valor(fila, QStringLiteral("ITEM")).toString().trimmed();
        // An empty list stands for the whole movement further down, so with the item grid active
        // and nothing selected it has to stop here.
        if (items.isEmpty())
            return;
    }
    if (!GrabacionMovimiento::EliminoMovimiento(f, orden, items, windowTitle()))
        return;
    // Deleting the movement changes the header list, so that is refreshed; deleting items needs
    // just the lower grids loaded again.
    if (items.isEmpty())
        RutinasGrilla::RefrescoGrilla(m_estadoC);
    else
        cargoItemsGrilla();
}

// Annuls the current movement. The list is refreshed when that was done, so the row shows its
// annulment date; a refusal leaves the list alone.
void FRMArtMovimientos::anulo()
{
    const MovimientosStock::FilaLista f = filaActual();
    const QString orden = ordenImpresion(f);
    if (!GrabacionMovimiento::Anular(f, orden, windowTitle()))
        return;
    RutinasGrilla::RefrescoGrilla(m_estadoC);
}

// Leaves the entry panel, whether by Cancel, after a save or after a reprint. Cancelo comes first
// because a number may still be held; if it answers false the user stays in the panel with
// everything as it was.
void FRMArtMovimientos::VuelvoALaLista()
{
    if (!m_grabacion.Cancelo(windowTitle()))
        return;
    m_panel1->hide();
    m_panel0->show();
    RutinasGrilla::RefrescoGrilla(m_estadoC);
    RutinasGenerales::DoyFoco(m_tablaC->Vista());
}

// Decides what Enter does in each field. A new date brings its rate, and the accounting fields
// move on only if their code is accepted. The account picker calls this too, after writing the
// chosen code.
EfectoEnter FRMArtMovimientos::AlEnter(QWidget *control)
{
    // The focus is usually on the table view inside a grid and not on the grid itself, hence the
    // test on ancestors. There Enter is left to the control, and eventFilter turns it into a
    // command.
    for (QWidget *grilla : std::initializer_list<QWidget *>{m_tablaC, m_tablaI, m_tabla})
        if (control == grilla || grilla->isAncestorOf(control))
            return EfectoEnter::DelControl;
    if (control == Control(QStringLiteral("TXTEmision"))) {
        cotizacionDelDia();
        return EfectoEnter::Siguiente;
    }
    if (control == Control(QStringLiteral("TXTCuenta")))
        return leeImputacion() ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    if (control == Control(QStringLiteral("TXTCCosto")))
        return leeCentroOArea("TXTCCosto", RutinasSarvel::LeoCentroCostos) ? EfectoEnter::Siguiente
                                                                           : EfectoEnter::Queda;
    if (control == Control(QStringLiteral("TXTANegocio")))
        return leeCentroOArea("TXTANegocio", RutinasSarvel::LeoAreaNegocio) ? EfectoEnter::Siguiente
                                                                            : EfectoEnter::Queda;
    return EfectoEnter::Siguiente;
}

// Handles tips, focus and command keys for the watched grids. Returning true consumes the event;
// false lets the view go on with it, as it must for the arrows and the other keys it uses itself.
bool FRMArtMovimientos::eventFilter(QObject *objeto, QEvent *evento)
{
    // Only the comment column shows a tip: the row's whole comment.
    if (objeto == m_tablaC->Vista()->viewport() && evento->type() == QEvent::ToolTip) {
        const auto *ayuda = static_cast<QHelpEvent *>(evento);
        // For an event sent to the viewport the position is already in viewport coordinates, which
        // is what indexAt expects.
        const QModelIndex celda = m_tablaC->Vista()->indexAt(ayuda->pos());
        const ModeloGrilla *m = m_tablaC->Modelo();
        QString texto;
        if (m != nullptr && celda.isValid() && celda.row() < m->rowCount() &&
            m_tablaC->Columna(celda.column()).DataField == QLatin1String("COMENTARIO"))
            texto = m->Valor(celda.row(), QStringLiteral("COMENTARIO")).toString().trimmed();
        if (texto.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(ayuda->globalPos(), texto, m_tablaC->Vista());
        return true;
    }
    // Remembers the last grid that had the focus. The value stays when the focus goes on to a
    // button or a message box, so elimino still knows where the command came from.
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == m_tablaC->Vista())
            m_grillaActiva = 1;
        else if (objeto == m_tablaI->Vista())
            m_grillaActiva = 2;
        return false;
    }
    if (evento->type() != QEvent::KeyPress)
        return false;
    const auto *tecla = static_cast<QKeyEvent *>(evento);
    if (objeto == m_tablaC->Vista()) {
        switch (tecla->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            ProcesoOpcion(filaActual().emision.isValid() ? QStringLiteral("M")
                                                         : QStringLiteral("N"));
            return true;
        case Qt::Key_Insert:
            ProcesoOpcion(QStringLiteral("N"));
            return true;
        case Qt::Key_Delete:
            ProcesoOpcion(QStringLiteral("E"));
            return true;
        default:
            return false;
        }
    }
    // By now the focus has set m_grillaActiva to 2, so the same letter that deletes a movement
    // from the header grid deletes the selected items here.
    if (objeto == m_tablaI->Vista() && tecla->key() == Qt::Key_Delete) {
        ProcesoOpcion(QStringLiteral("E"));
        return true;
    }
    if (objeto == m_tabla->Vista()) {
        switch (tecla->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Insert:
        case Qt::Key_Delete:
            // Enter on the numeric keypad is a key of its own in Qt; it is turned into Return so
            // that both do the same.
            TeclaItems(tecla->key() == Qt::Key_Enter ? int(Qt::Key_Return) : tecla->key());
            return true;
        default:
            return false;
        }
    }
    return false;
}

// Saves the choice of showing the items, which the constructor reads back, and then lets the base
// class handle the closing.
void FRMArtMovimientos::closeEvent(QCloseEvent *evento)
{
    RutinasGenerales::GraboOpcionUsuario(kSeccionOpciones, QStringLiteral("Items"),
                                         m_sesion.mostrarItems);
    QWidget::closeEvent(evento);
}
