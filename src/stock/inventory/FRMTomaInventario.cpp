/*
 * Lists inventory counts in a grid and lets the user add, copy, change, view or delete them.
 * Operations reach Procesar as one letter, from the keys, the menu or the grid. A new count goes
 * through two steps: the head panel takes its key, which Continuo checks, and then abroDatos opens
 * the quantities for Acepto to save. A change enters at the second step. m_modo, m_registro and
 * m_articulo carry the operation, the count and its article from one step to the next, so
 * validoArticulo has to succeed before the quantities are opened.
 */
#include "FRMTomaInventario.h"

#include "Bloqueos.h"
#include "BrowseGrid.h"
#include "CargaMovimiento.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "MenuABM.h"
#include "ModeloGrilla.h"
#include "PerfilUsuario.h"
#include "RangoDeCodigos.h"
#include "RestriccionesUsuarios.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselColumnas.h"
#include "RutinasDorselEntidades.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesBusqueda.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasPemrinConsultas.h"
#include "RutinasSarvelStock.h"
#include "Sistema.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"
#include "TomaInventario.h"
#include "VentanaLista.h"
#include "Ventanas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Name of the control for size i, from 0 to 14: 3 gives "TXTStocKTalle3". The controls are found
// by this text, so its unusual capital K has to be the same for creating and for looking up; going
// through this function ensures it.
QString nombreTalleToma(int i)
{
    return QStringLiteral("TXTStocKTalle%1").arg(i);
}

// Article, deposit, dispatch and lot form the key of a count, the same four values that
// m_registro.Leer and Existe take. They sit in a panel of their own so that they can be locked
// apart from the quantities.
std::vector<Campos::Campo> camposCabezaToma()
{
    using Campos::Tipo;
    return {{.nombre = QStringLiteral("TXTArticulo"),
             .etiqueta = QStringLiteral("A&rtículo"),
             .largo = 20},
            {.nombre = QStringLiteral("LBLTexto"), .tipo = Tipo::Rotulo, .alLado = true},
            {.nombre = QStringLiteral("COMDeposito"),
             .etiqueta = QStringLiteral("&Depósito"),
             .tipo = Tipo::Combo},
            {.nombre = QStringLiteral("TXTDespacho"),
             .etiqueta = QStringLiteral("De&spacho"),
             .largo = 12},
            {.nombre = QStringLiteral("TXTPartida"),
             .etiqueta = QStringLiteral("Pa&rtida"),
             .largo = 12},
            {.nombre = QStringLiteral("CMDContinuar"),
             .etiqueta = QStringLiteral("C&ontinuar"),
             .tipo = Tipo::Boton}};
}

std::vector<Campos::Campo> camposDatosToma()
{
    using Campos::Tipo;
    // The mask gets as many zeros as the configured decimals: 2 gives "#########0.00". It is built
    // once with the window, so a later change of the setting does not reach an open one.
    const QString cantidad =
        QStringLiteral("#########0.") + QString(DatosGenerales.DecimalCantidades, QLatin1Char('0'));
    const QString bultos =
        QStringLiteral("#########0.") + QString(DatosGenerales.DecimalBultos, QLatin1Char('0'));
    std::vector<Campos::Campo> c{{.nombre = QStringLiteral("TXTFecha"),
                                  .etiqueta = QStringLiteral("&Fecha Toma Inventario"),
                                  .tipo = Tipo::Fecha},
                                 {.nombre = QStringLiteral("TXTStock"),
                                  .etiqueta = QStringLiteral("&Unidades"),
                                  .tipo = Tipo::Numero,
                                  .mascara = cantidad},
                                 {.nombre = QStringLiteral("TXTBultos"),
                                  .etiqueta = QStringLiteral("&Bultos"),
                                  .tipo = Tipo::Numero,
                                  .mascara = bultos}};
    // Fifteen sizes in rows of five: i % 5 is zero for 0, 5 and 10, which start a row, and the
    // others go beside the one before. The blank label is a placeholder that cargoTalles replaces
    // with the size's title.
    for (int i = 0; i < 15; ++i)
        c.push_back({.nombre = nombreTalleToma(i),
                     .etiqueta = QStringLiteral("    "),
                     .tipo = Tipo::Numero,
                     .mascara = cantidad,
                     .alLado = i % 5 != 0,
                     .marco = QStringLiteral("Talles")});
    return c;
}

} // namespace

FRMTomaInventario::FRMTomaInventario(QWidget *parent)
    : QWidget(parent), m_tabs(new QTabWidget(this)), m_grilla(new BrowseGrid),
      m_desde(new EditTexto), m_hasta(new EditTexto),
      m_listar(new QPushButton(QStringLiteral("Ac&eptar"))),
      m_cabeza(new Campos::Panel(camposCabezaToma())),
      m_datos(new Campos::Panel(camposDatosToma())),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    setObjectName(QStringLiteral("FRMTomaInventario"));
    setWindowTitle(TomaInventario::kTitulo);
    m_tabs->setObjectName(QStringLiteral("TABDatos"));
    m_grilla->setObjectName(QStringLiteral("Tabla"));
    m_desde->setObjectName(QStringLiteral("TXTDesde"));
    m_hasta->setObjectName(QStringLiteral("TXTHasta"));
    m_listar->setObjectName(QStringLiteral("CMDListar"));
    m_cabeza->setObjectName(QStringLiteral("PNLCabeza"));
    m_datos->setObjectName(QStringLiteral("PNLDatos"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));

    // Pairs of caption and database field. The captions are converted from UTF-8 for their
    // accents, while the field names are plain ASCII.
    const char *const columnas[][2] = {{"Artículo", "ARTICULO"}, {"Descripción", "DESCRIP"},
                                       {"Depósito", "DEPOSITO"}, {"Despacho", "DESPACHO"},
                                       {"Partida", "PARTIDA"},   {"Fecha", "FECHA"},
                                       {"Unidades", "STOCK"},    {"Bultos", "BULTOS"}};
    for (const auto &c : columnas)
        m_grilla->AgregoColumna(
            {.DataField = QString::fromLatin1(c[1]), .Caption = QString::fromUtf8(c[0])});
    // The field number starts at 00 and the caption at 1: i = 4 gives STKTALLE04 under "Talle 5".
    for (int i = 0; i < 15; ++i)
        m_grilla->AgregoColumna(
            {.DataField = QStringLiteral("STKTALLE%1").arg(i, 2, 10, QLatin1Char('0')),
             .Caption = QStringLiteral("Talle %1").arg(i + 1)});
    const bool talles = ConexionGestion->Talle;
    // All fifteen columns share the STKTALLE prefix, so a connection without sizes drops them in
    // one call.
    if (!talles)
        RutinasDorsel::QuitoColumnasGrilla(*m_grilla, QStringLiteral("STKTALLE"));

    auto *lista = new QWidget;
    auto *rango = new QHBoxLayout;
    rango->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Desde"), m_desde, lista));
    rango->addWidget(m_desde);
    rango->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Hasta"), m_hasta, lista));
    rango->addWidget(m_hasta);
    rango->addWidget(m_listar);
    auto *enLista = new QVBoxLayout(lista);
    enLista->setContentsMargins(0, 0, 0, 0);
    enLista->addLayout(rango);
    enLista->addWidget(m_grilla, 1);
    VentanaLista::Armo(*this, *m_tabs, *lista, QStringLiteral("&Tomas de Inventario"), *m_cabeza,
                       *m_datos, *m_aceptar, *m_cancelar);

    m_registro.setConexionActiva(Gestion());
    m_articulo.setConexionActiva(Gestion());
    RutinasGenerales::InicializoFormulario(this);
    QString usuario;
    // The user's locks for this window; Procesar consults them before adding, deleting or
    // changing.
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("TI"), PerfilUsuario);
    auto *deposito = qobject_cast<ComboMultiColumna *>(Control(QStringLiteral("COMDeposito")));
    RutinasDorsel::CargoComboTablas(*deposito, QStringLiteral("15"), 2, 15, {});
    // Filters the combo that supplies the deposit of a new count, so a restricted one cannot be
    // picked there.
    RutinasDorsel::QuitoItemsRestringidos(*deposito, QStringLiteral("D"), 2);
    Campos::Tabla &d = m_datos->TablaCampos();
    d.Control<EditFecha>(QStringLiteral("TXTFecha"))->setValor(QDate::currentDate());
    // Quantities are entered either by size or as units and packages, never both: the fields of
    // the other way are hidden but still exist, so the code that reads and clears them needs no
    // special case.
    if (talles) {
        d.Oculto(QStringLiteral("TXTStock"));
        d.Oculto(QStringLiteral("TXTBultos"));
    } else {
        d.Marco(QStringLiteral("Talles"))->hide();
    }

    // m_estado gathers what the grid needs to run its query. Listo, the sort and filter links and
    // the refreshes all work on this same object. The connection goes in as a plain pointer; the
    // window does not own it.
    m_estado.grilla = m_grilla;
    m_estado.conexion = ConexionGestionData.get();
    m_estado.nombre = QStringLiteral("TOMA INVENTARIO");
    // The left join keeps the counts whose article is not in ARTICULO, with empty joined columns.
    // DESCRIP, IMAGEN and CODTALLE are there because campoActual reads them from the current row.
    m_estado.select = QStringLiteral("SELECT INVENTAR.*, ARTICULO.DESCRIP, ARTICULO.IMAGEN, "
                                     "ARTICULO.CODTALLE FROM INVENTAR LEFT JOIN ARTICULO ON "
                                     "INVENTAR.ARTICULO=ARTICULO.NUMERO ");
    m_estado.orden = QStringLiteral(
        " ORDER BY INVENTAR.ARTICULO,INVENTAR.DEPOSITO,INVENTAR.DESPACHO,INVENTAR.PARTIDA");
    // The stored settings are looked up by m_estado.nombre, so the name has to be set first, and
    // the columns they apply to already added.
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_grilla, m_estado.nombre);

    // The record side starts locked; Procesar, Continuo and abroDatos open each part in its turn.
    m_aceptar->setEnabled(false);
    m_cabeza->setEnabled(false);
    m_datos->setEnabled(false);
    // Keys pressed in the grid arrive at the view, not at this window; the filter lets eventFilter
    // turn them into operations.
    m_grilla->Vista()->installEventFilter(this);
    connect(m_listar, &QPushButton::clicked, this, &FRMTomaInventario::Listo);
    connect(qobject_cast<QPushButton *>(Control(QStringLiteral("CMDContinuar"))),
            &QPushButton::clicked, this, &FRMTomaInventario::Continuo);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMTomaInventario::Acepto);
    connect(m_cancelar, &QPushButton::clicked, this, &FRMTomaInventario::Cancelo);
    VentanaLista::ConectoGrilla(
        *this, *m_tabs, m_estado, [this](const QString &modo) { Procesar(modo); },
        [this] { menuPropio(); });
    RutinasGrilla::ConectoOrdenYFiltro(*this, m_estado);

    // The count date takes the calendar and today, the quantities the calculator.
    RutinasGenerales::PreparoFechasYNumeros(*this, d, m_cancelar);
    // Created after the filter above is installed, so events can arrive while it is still null;
    // eventFilter tests for that.
    m_rango = std::make_unique<RangoDeCodigos>(*this, *m_desde, *m_hasta, *m_cancelar,
                                               QStringLiteral("A"));
    // The casts give the list a single pointer type. Each lambda copies the pointer, since the
    // loop variable is gone when the click comes.
    for (QLineEdit *campo :
         {static_cast<QLineEdit *>(m_desde), static_cast<QLineEdit *>(m_hasta),
          m_cabeza->TablaCampos().Control<QLineEdit>(QStringLiteral("TXTArticulo"))})
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) { consultoArticulo(*campo); });
    for (const char *nombre : {"TXTDespacho", "TXTPartida"}) {
        auto *campo = m_cabeza->TablaCampos().Control<QLineEdit>(QLatin1String(nombre));
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) { consultoDespachos(*campo); });
    }
}

// Defined here, where RangoDeCodigos is a complete type, so that m_rango can be destroyed.
FRMTomaInventario::~FRMTomaInventario() = default;

// Looks a control up by name, first in the head and then in the data panel, so callers need not
// know which one holds it.
QWidget *FRMTomaInventario::Control(const QString &nombre) const
{
    if (QWidget *c = m_cabeza->TablaCampos().Control(nombre))
        return c;
    return m_datos->TablaCampos().Control(nombre);
}

// Text of a field in the grid's current row, trimmed. It is empty when there is no model, no valid
// row or no such field, so an empty ARTICULO tells Procesar that no count is selected.
QString FRMTomaInventario::campoActual(const QString &campo) const
{
    const ModeloGrilla *m = m_grilla->Modelo();
    const int fila = m_grilla->FilaActual();
    if (m == nullptr || fila < 0 || fila >= m->Cantidad() || !m->TieneCampo(campo))
        return {};
    return m->Valor(fila, campo).toString().trimmed();
}

// Starts a fresh listing: the user's sort and filter are dropped, the order returns to the key of
// the counts, and the article range is turned into the where clause.
void FRMTomaInventario::Listo()
{
    // Receives the order still in use, so it has to run before the default one is put back.
    RutinasGrilla::LimpioSeleccionGrilla(*m_grilla, m_estado.orden);
    m_estado.orden = QStringLiteral(
        " ORDER BY INVENTAR.ARTICULO,INVENTAR.DEPOSITO,INVENTAR.DESPACHO,INVENTAR.PARTIDA");
    RutinasGrilla::LimpioFiltroGrilla(*m_grilla, m_estado.filtro, m_estado.valoresFiltro);
    // An empty upper bound is passed on as empty and does not go through HastaArticulo, so it
    // remains an open end.
    const QString hasta = m_hasta->text().trimmed().isEmpty()
                              ? QString()
                              : RutinasSarvel::HastaArticulo(m_hasta->text());
    // ArmoRangoWhere fills this list with the values of the clause it returns; those of an earlier
    // listing would no longer match it.
    m_estado.valoresWhere.clear();
    m_estado.where = RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("INVENTAR.ARTICULO"),
                                                      m_desde->text().trimmed(), hasta, {},
                                                      m_estado.valoresWhere);
    RutinasGrilla::AbroGrilla(*this, m_estado);
}

// Resolves the typed article and leaves it loaded in m_articulo, which Continuo, abroDatos and
// Acepto rely on. It also shows the description, sets up the sizes and decides whether dispatch
// and lot are typed. It returns false for an empty or unknown code, or for an article that
// TomaInventario refuses.
bool FRMTomaInventario::validoArticulo()
{
    const Campos::Tabla &c = m_cabeza->TablaCampos();
    auto *descripcion = c.Control<QLabel>(QStringLiteral("LBLTexto"));
    // Cleared first, so a code that is not found does not keep the description of the article
    // before it.
    descripcion->clear();
    // The code as typed, short or by an alternate code, resolved as every article field does;
    // the field shows the article's own code.
    QString codigo = c.Valor(QStringLiteral("TXTArticulo")).toString().trimmed();
    m_articulo.setConexionActiva(*ConexionGestion);
    // The search may change codigo: a short or alternate code goes in, and the article's own code
    // comes out.
    if (codigo.isEmpty() || !RutinasDorsel::BuscoCodigoEntidad(m_articulo, codigo, true))
        return false;
    c.Control<EditTexto>(QStringLiteral("TXTArticulo"))->setText(codigo);
    descripcion->setText(m_articulo.DESCRIP().trimmed());
    const bool bien = TomaInventario::ValidoArticulo(codigo, m_articulo, windowTitle());
    if (bien && ConexionGestion->Talle)
        cargoTalles(m_articulo.CODTALLE());
    // Dispatch and lot are each followed or not by the article. With DESPACHO "S" and PARTIDA "N",
    // the dispatch keeps what was typed, while the lot is locked and filled with kSinDespacho.
    for (const auto &[nombre, seguido] :
         {std::pair{QStringLiteral("TXTDespacho"), m_articulo.DESPACHO()},
          std::pair{QStringLiteral("TXTPartida"), m_articulo.PARTIDA()}}) {
        QWidget *campo = c.Control(nombre);
        const bool tipea = seguido == QLatin1String("S");
        campo->setEnabled(tipea);
        if (!tipea)
            c.Control<EditTexto>(nombre)->setText(TomaInventario::kSinDespacho);
    }
    return bien;
}

// Puts the titles of a size curve over the fifteen fields. A size without a title is disabled: a
// curve with six titles in a row leaves fields 0 to 5 open and 6 to 14 closed. The titles stay in
// m_titulos, which Acepto hands to CompletoCantidades.
void FRMTomaInventario::cargoTalles(const QString &curva)
{
    m_titulos = TomaInventario::TitulosTalle(curva);
    const Campos::Tabla &d = m_datos->TablaCampos();
    for (int i = 0; i < 15; ++i) {
        d.Etiqueta(nombreTalleToma(i))->setText(m_titulos[std::size_t(i)]);
        d.Control(nombreTalleToma(i))->setEnabled(!m_titulos[std::size_t(i)].isEmpty());
    }
}

// Zeroes the quantities only; date and key stay, which lets Acepto move on to the next count of
// the same day.
void FRMTomaInventario::limpioCantidades()
{
    Campos::Tabla &d = m_datos->TablaCampos();
    d.setValor(QStringLiteral("TXTStock"), 0.0);
    d.setValor(QStringLiteral("TXTBultos"), 0.0);
    for (int i = 0; i < 15; ++i)
        d.setValor(nombreTalleToma(i), 0.0);
}

// Copies m_registro into both panels, so the count must have been read before. The description and
// the size curve come from the grid's current row instead, which has to be that same count.
void FRMTomaInventario::muestro()
{
    Campos::Tabla &c = m_cabeza->TablaCampos();
    Campos::Tabla &d = m_datos->TablaCampos();
    c.setValor(QStringLiteral("TXTArticulo"), m_registro.Articulo());
    c.Control<ComboMultiColumna>(QStringLiteral("COMDeposito"))->setValor(m_registro.Deposito());
    c.setValor(QStringLiteral("TXTDespacho"), m_registro.DESPACHO());
    c.setValor(QStringLiteral("TXTPartida"), m_registro.Partida());
    d.setValor(QStringLiteral("TXTFecha"), m_registro.Fecha());
    d.setValor(QStringLiteral("TXTStock"), m_registro.Stock());
    d.setValor(QStringLiteral("TXTBultos"), m_registro.BULTOS());
    for (int i = 0; i < 15; ++i)
        d.setValor(nombreTalleToma(i), m_registro.STKTALLE(i));
    if (ConexionGestion->Talle)
        cargoTalles(campoActual(QStringLiteral("CODTALLE")));
    c.Control<QLabel>(QStringLiteral("LBLTexto"))->setText(campoActual(QStringLiteral("DESCRIP")));
}

// Second step of the entry. The key is locked so that it cannot change after being checked, and
// the quantities and the accept button open. It needs m_articulo loaded by validoArticulo.
void FRMTomaInventario::abroDatos()
{
    // Packages are typed only for articles with DOBLEMED "S".
    m_datos->TablaCampos()
        .Control(QStringLiteral("TXTBultos"))
        ->setEnabled(m_articulo.DOBLEMED() == QLatin1String("S"));
    m_cabeza->setEnabled(false);
    m_datos->setEnabled(true);
    m_aceptar->setEnabled(true);
    // Comes after the panel is enabled, because a disabled control does not take the focus.
    m_datos->TablaCampos().Control(QStringLiteral("TXTFecha"))->setFocus();
}

void FRMTomaInventario::Procesar(const QString &modo)
{
    const QString articulo = campoActual(QStringLiteral("ARTICULO"));
    if (modo != QLatin1String("N") && articulo.isEmpty())
        return;
    m_modo = modo;
    // Reads the count of the current row into m_registro by its four key fields; the flag says
    // whether a failure shows a message.
    const auto leo = [&](bool mensaje) {
        return m_registro.Leer(articulo, campoActual(QStringLiteral("DEPOSITO")),
                               campoActual(QStringLiteral("DESPACHO")),
                               campoActual(QStringLiteral("PARTIDA")), mensaje);
    };
    Campos::Tabla &c = m_cabeza->TablaCampos();
    if (modo == QLatin1String("N") || modo == QLatin1String("C")) {
        if (RutinasGenerales::VerificoInhabilitacion(1, m_bloqueos))
            return;
        // A copy skips this clearing, so the panels keep the key and quantities they show and the
        // user changes what differs.
        if (modo == QLatin1String("N")) {
            for (const char *n : {"TXTArticulo", "TXTDespacho", "TXTPartida"})
                c.setValor(QLatin1String(n), QString());
            m_datos->TablaCampos().setValor(QStringLiteral("TXTFecha"), QDate::currentDate());
            limpioCantidades();
        }
        m_registro.Limpiar();
        // From here a copy is a new count like any other; Acepto tests for "N" to decide how to
        // save it.
        m_modo = QStringLiteral("N");
        c.Control<QLabel>(QStringLiteral("LBLTexto"))->clear();
        // The tab is changed before the list tab is disabled, because Qt moves away by itself from
        // a current tab that gets disabled. With the list closed, the entry is left through the
        // buttons.
        m_tabs->setCurrentIndex(1);
        m_tabs->setTabEnabled(0, false);
        m_aceptar->setEnabled(false);
        m_cabeza->setEnabled(true);
        m_datos->setEnabled(false);
        c.Control(QStringLiteral("TXTArticulo"))->setFocus();
        return;
    }
    if (modo == QLatin1String("E")) {
        if (RutinasGenerales::VerificoInhabilitacion(2, m_bloqueos) || !leo(true))
            return;
        // The default answer is No, so a stray Enter deletes nothing.
        if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar la toma de "
                                            "Inventario\ndel Articulo ") +
                                 campoActual(QStringLiteral("DESCRIP")),
                             Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) == Dialogos::Respuesta::Si)
            TomaInventario::Elimino(m_registro);
        // Runs after either answer, so the grid also picks up changes made elsewhere.
        RutinasGrilla::RefrescoGrilla(m_estado);
    } else if (modo == QLatin1String("M")) {
        if (RutinasGenerales::VerificoInhabilitacion(3, m_bloqueos) || !leo(true))
            return;
        // Comes before validoArticulo, which takes the article from the field that muestro fills.
        muestro();
        if (!validoArticulo())
            return;
        m_tabs->setCurrentIndex(1);
        m_tabs->setTabEnabled(0, false);
        // Skips Continuo on purpose: its check for an existing key would find the very count being
        // changed.
        abroDatos();
        return;
    } else if (modo == QLatin1String("I")) {
        // Falls back to the article code when there is no image name: article 100 with an empty
        // IMAGEN opens "100A".
        const QString imagen = campoActual(QStringLiteral("IMAGEN"));
        RutinasGenerales::AbroImagenesAdjuntos((imagen.isEmpty() ? articulo : imagen) +
                                               QStringLiteral("A"));
    } else if (modo == QLatin1String("V")) {
        if (!leo(false))
            return;
        // Viewing fills the panels but leaves them locked, so nothing can be typed over the count
        // shown.
        m_cabeza->setEnabled(false);
        m_datos->setEnabled(false);
        muestro();
    } else {
        return;
    }
    m_grilla->Vista()->setFocus();
}

// First step of a new count: it checks the key part by part and sends the focus to the first one
// that fails. Only a complete key that is not yet recorded opens the quantities.
void FRMTomaInventario::Continuo()
{
    Campos::Tabla &c = m_cabeza->TablaCampos();
    if (!validoArticulo()) {
        c.Control(QStringLiteral("TXTArticulo"))->setFocus();
        return;
    }
    // Runs after validoArticulo, which has already filled in the fields that the article does not
    // follow.
    for (const char *n : {"TXTDespacho", "TXTPartida"})
        if (c.Valor(QLatin1String(n)).toString().trimmed().isEmpty()) {
            c.Control(QLatin1String(n))->setFocus();
            return;
        }
    auto *deposito = c.Control<ComboMultiColumna>(QStringLiteral("COMDeposito"));
    if (deposito->ListIndex() < 0) {
        deposito->setFocus();
        return;
    }
    // A count with the same article, deposit, dispatch and lot already exists; the focus goes to
    // the deposit so that another can be chosen.
    if (m_registro.Existe(m_articulo.NUMERO(), deposito->Valor(),
                          c.Valor(QStringLiteral("TXTDespacho")).toString(),
                          c.Valor(QStringLiteral("TXTPartida")).toString(), true)) {
        deposito->setFocus();
        return;
    }
    abroDatos();
}

// Saves the count shown, new or changed. The key was checked when the quantities were opened, so
// only the date is checked here.
void FRMTomaInventario::Acepto()
{
    const Campos::Tabla &c = m_cabeza->TablaCampos();
    const Campos::Tabla &d = m_datos->TablaCampos();
    const QDate fecha = d.Valor(QStringLiteral("TXTFecha")).toDate();
    if (!fecha.isValid()) {
        Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Exclamacion,
                         windowTitle());
        d.Control(QStringLiteral("TXTFecha"))->setFocus();
        return;
    }
    TomaInventario::Conteo conteo;
    // The number comes from the article resolved earlier and not from the text of the field.
    conteo.articulo = m_articulo.NUMERO().trimmed();
    conteo.deposito = c.Control<ComboMultiColumna>(QStringLiteral("COMDeposito"))->Valor();
    conteo.despacho = c.Valor(QStringLiteral("TXTDespacho")).toString().trimmed();
    conteo.partida = c.Valor(QStringLiteral("TXTPartida")).toString().trimmed();
    conteo.fecha = fecha;
    conteo.unidades = d.Valor(QStringLiteral("TXTStock")).toDouble();
    conteo.bultos = d.Valor(QStringLiteral("TXTBultos")).toDouble();
    for (int i = 0; i < 15; ++i)
        conteo.talles[std::size_t(i)] = d.Valor(nombreTalleToma(i)).toDouble();
    // Called once all fields are in, with the titles of the sizes and whether the connection uses
    // them.
    TomaInventario::CompletoCantidades(conteo, m_titulos, ConexionGestion->Talle);
    const bool nuevo = m_modo == QLatin1String("N");
    bool grabado = false;
    {
        // The hourglass lasts as long as this block, so it is gone before the window changes
        // state.
        const Sistema::RelojDeArena reloj;
        grabado = TomaInventario::Grabo(conteo, nuevo, m_registro);
    }
    // A count refused (the record class or the connection said why) stays as typed.
    if (!grabado)
        return;
    if (!nuevo) {
        VentanaLista::VuelvoAGrilla(*m_tabs, *m_cabeza, *m_datos, *m_aceptar, m_estado);
        return;
    }
    // After a new count the window stays ready for the next: key and date remain and the
    // quantities return to zero. Accept is disabled again, so the next key has to pass through
    // Continuo, which would catch a repeat.
    limpioCantidades();
    m_cabeza->setEnabled(true);
    m_datos->setEnabled(false);
    m_aceptar->setEnabled(false);
    c.Control(QStringLiteral("TXTArticulo"))->setFocus();
}

// Closes the window when the list is in front. From the record tab, during an entry or just
// viewing, it goes back to the grid without saving.
void FRMTomaInventario::Cancelo()
{
    if (m_tabs->isTabEnabled(0) && m_tabs->currentIndex() == 0) {
        close();
        return;
    }
    VentanaLista::VuelvoAGrilla(*m_tabs, *m_cabeza, *m_datos, *m_aceptar, m_estado);
}

void FRMTomaInventario::menuPropio()
{
    const QString opcion = MenuABM::Muestro(
        QCursor::pos(), !campoActual(QStringLiteral("ARTICULO")).isEmpty(), [](QMenu &) {});
    // contains looks for a substring, so an empty choice or "EM" would pass it; the size test
    // leaves just the single letters.
    if (QStringLiteral("NEMCI").contains(opcion) && opcion.size() == 1)
        Procesar(opcion);
}

// Choosing an article from the query counts as pressing Enter in the field: the head's article is
// checked at once, while the bounds of the list move on to the next control.
void FRMTomaInventario::consultoArticulo(QLineEdit &campo)
{
    if (!RutinasPemrin::ConsultoGeneral(campo, {}, QStringLiteral("FRMConsultaArticulos")))
        return;
    if (AlEnter(&campo) == EfectoEnter::Siguiente)
        RutinasGenerales::PasoSiguienteControl(this);
}

// Either field opens the same query, and the choice fills both, since dispatch and lot come as a
// pair. Giving up the query leaves them as they were.
void FRMTomaInventario::consultoDespachos(QLineEdit &campo)
{
    const Campos::Tabla &c = m_cabeza->TablaCampos();
    // Every dispatch and lot of the article may be counted, whatever stock it holds.
    QString despacho, partida;
    if (!CargaMovimiento::ConsultoDespachos(
            *this, campo, c.Valor(QStringLiteral("TXTArticulo")).toString().trimmed(), {},
            QStringLiteral("E"), despacho, partida))
        return;
    c.Control<QLineEdit>(QStringLiteral("TXTDespacho"))->setText(despacho);
    c.Control<QLineEdit>(QStringLiteral("TXTPartida"))->setText(partida);
    if (AlEnter(&campo) == EfectoEnter::Siguiente)
        RutinasGenerales::PasoSiguienteControl(this);
}

// Tells what Enter does in each control: the grid handles its own, the article field is checked
// first, and the rest move on to the next. Queda means the focus stays where this method left it.
EfectoEnter FRMTomaInventario::AlEnter(QWidget *control)
{
    if (control == m_grilla->Vista() || m_grilla->isAncestorOf(control))
        return EfectoEnter::DelControl;
    if (control == m_cabeza->TablaCampos().Control(QStringLiteral("TXTArticulo"))) {
        if (!validoArticulo())
            return EfectoEnter::Queda;
        auto *deposito =
            m_cabeza->TablaCampos().Control<ComboMultiColumna>(QStringLiteral("COMDeposito"));
        // With the deposit closed there is nothing else to type in its place, so Enter goes
        // straight on to the checks of Continuo.
        if (!deposito->isEnabled()) {
            Continuo();
            return EfectoEnter::Queda;
        }
        deposito->setFocus();
        return EfectoEnter::Queda;
    }
    return EfectoEnter::Siguiente;
}

// Events go to the article range first, then to the grid's keys, and last to the base. A key that
// names an operation runs it and is consumed; any other key in the grid is offered to the search,
// whose answer decides whether the grid still gets it.
bool FRMTomaInventario::eventFilter(QObject *objeto, QEvent *evento)
{
    if (m_rango && m_rango->Evento(objeto, evento))
        return true;
    if (objeto == m_grilla->Vista() && evento->type() == QEvent::KeyPress) {
        const QString modo =
            VentanaLista::OperacionDeTecla(static_cast<QKeyEvent *>(evento)->key());
        if (!modo.isEmpty()) {
            Procesar(modo);
            return true;
        }
        return RutinasGenerales::TeclaDeBusqueda(*static_cast<QKeyEvent *>(evento), *m_grilla);
    }
    return QWidget::eventFilter(objeto, evento);
}
