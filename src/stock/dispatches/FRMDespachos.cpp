/*
 * Maintains the dispatches and lots of a range of articles: a list with the stock of its current
 * row, and an entry form split into a key panel and a data panel. Procesar takes the action's
 * letter and either acts on the row or opens the form. A new record goes through Continuo, which
 * checks the key and opens the data, and then Acepto, which saves it and returns to the key; a
 * change opens the data directly. m_modo holds the kind of entry, and m_despacho is the record
 * shared by reading, showing and saving.
 */
#include "FRMDespachos.h"

#include "Bloqueos.h"
#include "BrowseGrid.h"
#include "ClicDerecho.h"
#include "ClsProveedo.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "ConsultaArticulos.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "FRMConsultaArticulos.h"
#include "MantenimientoDespachos.h"
#include "MenuABM.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RutinasDorselEntidades.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasPemrinConsultas.h"
#include "Sistema.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"
#include "VentanaLista.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The voucher of entry: branch (4) and number (8), each padded with zeros when left.
const std::pair<const char *, int> kComprobanteEntrada[] = {{"TXTCompEntradaS", 4},
                                                            {"TXTCompEntrada", 8}};

// columna is the record's column that Muestro shows and Tomo takes back. A field with an empty one
// is filled and read by hand, as the two halves of the voucher of entry are.
Campos::Campo campoDeTexto(const char *nombre, const QString &etiqueta, int largo,
                           const char *columna, bool alLado = false)
{
    return {.nombre = QString::fromLatin1(nombre),
            .etiqueta = etiqueta,
            .largo = largo,
            .columna = QString::fromLatin1(columna),
            .alLado = alLado};
}

Campos::Campo campoDeFecha(const char *nombre, const QString &etiqueta, const char *columna,
                           bool alLado = false)
{
    return {.nombre = QString::fromLatin1(nombre),
            .etiqueta = etiqueta,
            .tipo = Campos::Tipo::Fecha,
            .columna = QString::fromLatin1(columna),
            .alLado = alLado};
}

// Describes the field without its choices; the constructor loads the lists of origins and customs
// offices once the tables exist.
Campos::Campo campoDeCombo(const char *nombre, const QString &etiqueta, const char *columna,
                           bool alLado = false)
{
    return {.nombre = QString::fromLatin1(nombre),
            .etiqueta = etiqueta,
            .tipo = Campos::Tipo::Combo,
            .columna = QString::fromLatin1(columna),
            .alLado = alLado};
}

} // namespace

// The base class receives the object names of its controls here and creates the grids, so m_stock
// is just another name for its detail grid. The field tables come next, then the connections of
// the records, the states of the two grids and last the event wiring, which relies on all of them.
FRMDespachos::FRMDespachos(QWidget *parent)
    : VentanaListaRango(parent, {.ventana = "FRMDespachos",
                                 .desde = "TXTDHArticulo_0",
                                 .hasta = "TXTDHArticulo_1",
                                 .listo = "CMDContinuar",
                                 .textoListo = QStringLiteral("Acep&tar"),
                                 .continuar = "CMDConti",
                                 .detalle = "TablaStock"}),
      m_stock(m_detalle)
{
    setWindowTitle(MantenimientoDespachos::kTitulo);
    m_desde->setMaxLength(20);
    m_hasta->setMaxLength(20);

    const char *const columnas[][2] = {
        {"Artículo", "ARTICULO"},   {"Descripción", "DESCRIP"},      {"Despacho", "DESPACHO"},
        {"Partida", "PARTIDA"},     {"Entrada", "FECENTRADA"},       {"Comprobante", "COMENTRADA"},
        {"Proveedor", "PROVEEDOR"}, {"Razón Social", "RAZSOCPROV"},  {"Origen", "ORIGEN"},
        {"Aduana", "ADUANA"},       {"Embarque", "EMBARQUE"},        {"Vencimiento", "FECHAVTO"},
        {"Observaciones", "OBSER"}, {"Fecha Despacho", "FECHADESP"}, {"Año Despacho", "ANIODESP"},
        {"Imagen", "IMAGEN"}};
    for (const auto &c : columnas) {
        const QString campo = QString::fromLatin1(c[1]);
        // COMENTRADA is one text of 12 characters, shown as branch and number: "000100001234"
        // reads 0001-00001234. IMAGEN is hidden but must stay a column, because Procesar reads it
        // from the row through deFila.
        m_grilla->AgregoColumna(
            {.DataField = campo,
             .Caption = QString::fromUtf8(c[0]),
             .NumberFormat = campo == u"COMENTRADA" ? QStringLiteral("&&&&-&&&&&&&&") : QString(),
             .Visible = campo != u"IMAGEN"});
    }
    ColumnasStockPorDeposito(*m_stock);
    QVBoxLayout *lista = ArmoLista();
    lista->addWidget(m_grilla, 3);
    lista->addWidget(m_stock, 1);

    m_camposCabeza = std::make_unique<Campos::Tabla>(
        this, std::vector<Campos::Campo>{
                  campoDeTexto("TXTArticulo", QStringLiteral("A&rtículo"), 20, "ARTICULO"),
                  CampoDescripcion(),
                  campoDeTexto("TXTNumero", QStringLiteral("&Despacho"), 12, "DESPACHO"),
                  campoDeTexto("TXTPartida", QStringLiteral("Par&tida"), 12, "PARTIDA", true),
                  CampoContinuar(),
              });
    m_cabeza->setLayout(m_camposCabeza->Disposicion());
    // Both halves of the voucher have an empty column, since the record keeps them joined in
    // COMENTRADA. muestroRegistro splits them and Acepto joins them again.
    Campos::Campo sucursal = campoDeTexto("TXTCompEntradaS", QStringLiteral("C&omprobante"), 4, "");
    Campos::Campo numero = campoDeTexto("TXTCompEntrada", {}, 8, "", true);
    numero.enCelda = true;
    m_camposDatos = std::make_unique<Campos::Tabla>(
        this,
        std::vector<Campos::Campo>{
            campoDeCombo("COMOrigen", QStringLiteral("&Origen"), "ORIGEN"),
            campoDeCombo("COMAduana", QStringLiteral("Aduana &Ingreso"), "ADUANA", true),
            campoDeTexto("TXTEmbarque", QStringLiteral("E&mbarque"), 13, "EMBARQUE"),
            campoDeFecha("TXTFechaVto", QStringLiteral("Fecha de &Vencimiento"), "FECHAVTO", true),
            campoDeTexto("TXTNroProveedor", QStringLiteral("P&roveedor"), 15, "PROVEEDOR"),
            campoDeTexto("TXTProveedor", QStringLiteral("&Razón Social"), 40, "RAZSOCPROV", true),
            sucursal,
            numero,
            campoDeFecha("TXTFechaEntrada", QStringLiteral("&Fecha de Ingreso"), "FECENTRADA",
                         true),
            campoDeTexto("TXTObservaciones", QStringLiteral("&Observaciones"), 50, "OBSER"),
            campoDeFecha("TXTFechaDespacho", QStringLiteral("&Fecha del Despacho"), "FECHADESP"),
            campoDeTexto("TXTAnio", QStringLiteral("Año del &Despacho"), 4, "ANIODESP", true),
        });
    m_datos->setLayout(m_camposDatos->Disposicion());
    VentanaLista::Armo(*this, *m_tabs, *m_lista, QStringLiteral("D&espachos"), *m_cabeza, *m_datos,
                       *m_aceptar, *m_cancelar);

    // Set before any lookup can run: validoArticulo searches with m_articulo, and Procesar reads
    // with m_despacho.
    m_despacho.setConexionActiva(Gestion());
    m_articulo.setConexionActiva(Gestion());
    RutinasGenerales::InicializoFormulario(this);
    RutinasGenerales::PreparoFechasYNumeros(*this, *m_camposDatos, m_cancelar);
    QString usuario;
    // m_bloqueos keeps what this user may not do; Procesar consults it with 1 for new and copy, 2
    // for delete and 3 for change.
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("DS"), PerfilUsuario);
    RutinasDorsel::CargoComboTablas(*qobject_cast<ComboMultiColumna *>(Control(u"COMOrigen"_s)),
                                    QStringLiteral("10"), 2, 20, QString());
    RutinasDorsel::CargoComboTablas(*qobject_cast<ComboMultiColumna *>(Control(u"COMAduana"_s)),
                                    QStringLiteral("06"), 2, 30, QString());
    // Nothing chosen until the user or the article chooses: a save asks for both.
    m_camposDatos->setValor(QStringLiteral("COMOrigen"), {});
    m_camposDatos->setValor(QStringLiteral("COMAduana"), {});
    // The date of the dispatch and its year start from today here and are not reset by
    // limpioCampos, so a later new entry finds the last values shown.
    m_camposDatos->setValor(QStringLiteral("TXTFechaDespacho"), QDate::currentDate());
    m_camposDatos->setValor(QStringLiteral("TXTAnio"),
                            QDate::currentDate().toString(QStringLiteral("yyyy")));

    EstadoLista(QStringLiteral("DESPACHOS"), MantenimientoDespachos::kSelectLista,
                MantenimientoDespachos::kOrdenLista);
    m_estadoStock.grilla = m_stock;
    m_estadoStock.conexion = ConexionGestionData.get();
    m_estadoStock.nombre = QStringLiteral("DESPACHOS/STOCK");
    // The states are filled first, because the settings of both grids are looked up by the names
    // kept in them.
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_grilla, m_estado.nombre);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_stock, m_estadoStock.nombre);

    ConectoLista();
    RutinasGrilla::ConectoGrilla(*this, m_estadoStock);
    m_rango = std::make_unique<RangoDeCodigos>(*this, *m_desde, *m_hasta, *m_cancelar,
                                               QStringLiteral("A"));
    m_desde->installEventFilter(this);
    m_hasta->installEventFilter(this);
    RellenoConCeros(kComprobanteEntrada);
    // The dispatch's year follows its date, when it is left or on a double click in the year.
    auto *fechaDespacho = qobject_cast<EditFecha *>(Control(u"TXTFechaDespacho"_s));
    RutinasGenerales::AlDejarCampo(*fechaDespacho, [this, fechaDespacho] {
        if (fechaDespacho->Valor().isValid())
            texto("TXTAnio")->setText(fechaDespacho->Valor().toString(QStringLiteral("yyyy")));
    });
    texto("TXTAnio")->installEventFilter(this);
    conectoConsultas();
}

FRMDespachos::~FRMDespachos() = default;

// Gives null for a name that is not a line edit of this window. The callers use the result at
// once, so a field renamed in the tables has to be renamed in those calls too.
QLineEdit *FRMDespachos::texto(const char *nombre) const
{
    return qobject_cast<QLineEdit *>(Control(QString::fromLatin1(nombre)));
}

void FRMDespachos::conectoConsultas()
{
    // Only articles kept by dispatch or by lot.
    QLineEdit *articulo = texto("TXTArticulo");
    AlClicDerecho(articulo, [this, articulo](Qt::KeyboardModifiers) {
        // SubtipoConsulta is shared with other lookups, so it is set right before this one, on
        // each click.
        SubtipoConsulta = QStringLiteral("D");
        // A chosen code goes through AlEnter, the same check as a typed one, and the focus moves
        // on only when that check lets it pass.
        if (RutinasPemrin::ConsultoGeneral(*articulo, QStringLiteral("A")) &&
            AlEnter(articulo) == EfectoEnter::Siguiente)
            RutinasGenerales::PasoSiguienteControl(this);
    });
    QLineEdit *proveedor = texto("TXTNroProveedor");
    AlClicDerecho(proveedor, [this, proveedor](Qt::KeyboardModifiers) {
        if (RutinasPemrin::ConsultoGeneral(*proveedor, QStringLiteral("P")) &&
            AlEnter(proveedor) == EfectoEnter::Siguiente)
            RutinasGenerales::PasoSiguienteControl(this);
    });
    ConsultaDeRango();
}

// Reads the current row of the list by column name, trimmed. No current row, a row past the end
// and an unknown column all give an empty text, which callers cannot tell from a blank cell.
QString FRMDespachos::deFila(const char *campo) const
{
    const int fila = m_grilla->FilaActual();
    const int columna = m_grilla->ColumnaDe(QString::fromLatin1(campo));
    if (fila < 0 || fila >= m_grilla->CantidadFilas() || columna < 0)
        return {};
    return m_grilla->Texto(fila, columna).trimmed();
}

// A blank article means there is no usable row. Dispatch and lot may be blank in a valid key, so
// whoever needs them tests them, as muestroStock does.
std::optional<FRMDespachos::Clave> FRMDespachos::actual() const
{
    Clave c{deFila("ARTICULO"), deFila("DESPACHO"), deFila("PARTIDA")};
    if (c.articulo.isEmpty())
        return std::nullopt;
    return c;
}

void FRMDespachos::Listo()
{
    // WhereLista is handed over as a function, so the base class builds the condition when the
    // range is accepted; the order is the one the list was set up with.
    AbroRango(MantenimientoDespachos::WhereLista, MantenimientoDespachos::kOrdenLista);
}

void FRMDespachos::muestroStock()
{
    const std::optional<Clave> c = actual();
    // A row without a dispatch leaves the stock as it was shown.
    if (!c || c->despacho.isEmpty())
        return;
    AbroSinTiempo(*this, m_estadoStock,
                  ConsultaArticulos::StockDeDespacho(c->articulo, c->despacho, c->partida));
}

// Runs on Enter in the article, in Continuo and when a change is opened. The search works on a
// copy of the code that is written back to the field even when nothing is found. False means an
// unknown article, or one kept neither by dispatch nor by lot. On success it also settles which
// key fields can be typed.
bool FRMDespachos::validoArticulo()
{
    QLineEdit *campo = texto("TXTArticulo");
    QString codigo = campo->text();
    const bool encontrado = RutinasDorsel::BuscoCodigoEntidad(m_articulo, codigo, true);
    campo->setText(codigo);
    if (!encontrado) {
        m_descripcion->clear();
        return false;
    }
    m_descripcion->setText(m_articulo.DESCRIP().trimmed());
    m_camposDatos->setValor(QStringLiteral("COMOrigen"), m_articulo.ORIGEN().trimmed());
    const bool porDespacho = m_articulo.DESPACHO() == u"S";
    const bool porPartida = m_articulo.PARTIDA() == u"S";
    if (!porDespacho && !porPartida) {
        Dialogos::MsgBox(QStringLiteral("Articulo No Corresponde Despachos/Partida"),
                         Dialogos::Icono::Informacion, windowTitle());
        return false;
    }
    // What the article is not kept by stands as "none", and cannot be typed.
    for (auto [nombre, usa] :
         {std::pair{"TXTNumero", porDespacho}, std::pair{"TXTPartida", porPartida}}) {
        // An article kept just by lot gets kSinDato in the dispatch, which is disabled, and an
        // open lot field. A field that is in use keeps its text.
        QLineEdit *c = texto(nombre);
        if (!usa)
            c->setText(QString::fromLatin1(ClsDespacho::kSinDato));
        c->setEnabled(usa);
    }
    return true;
}

// The search may complete the code, so the copy is written back to the field. The company name is
// replaced only when the supplier is found. Callers skip this for a blank code, which leaves room
// for a name typed without one.
bool FRMDespachos::validoProveedor()
{
    QLineEdit *codigo = texto("TXTNroProveedor");
    QString t = codigo->text();
    ClsProveedo p;
    p.setConexionActiva(Gestion());
    const bool encontrado = RutinasDorsel::BuscoCodigoEntidad(p, t, true);
    codigo->setText(t);
    if (encontrado)
        texto("TXTProveedor")->setText(p.RAZONSOC().trimmed());
    return encontrado;
}

// Origin, customs office, dispatch date and year are left out on purpose of the list below, so
// they carry over from one entry to the next.
void FRMDespachos::limpioCampos()
{
    for (const char *nombre :
         {"TXTArticulo", "TXTNumero", "TXTPartida", "TXTNroProveedor", "TXTProveedor",
          "TXTCompEntradaS", "TXTCompEntrada", "TXTFechaEntrada", "TXTEmbarque", "TXTFechaVto",
          "TXTObservaciones"}) {
        // The key fields live in one table and the rest in the other; the table that has the
        // control gets the blank value.
        const QString n = QString::fromLatin1(nombre);
        (m_camposCabeza->Control(n) ? *m_camposCabeza : *m_camposDatos).setValor(n, {});
    }
    m_descripcion->clear();
}

// Expects m_despacho to have been read already. The description is taken from the list's current
// row, so that row must be the one that was read.
void FRMDespachos::muestroRegistro()
{
    m_camposCabeza->Muestro(m_despacho);
    m_camposDatos->Muestro(m_despacho);
    const QString comprobante = m_despacho.COMENTRADA().trimmed();
    // The first 4 characters are the branch and the rest the number: "000100001234" gives "0001"
    // and "00001234". A blank voucher leaves both halves empty.
    m_camposDatos->setValor(QStringLiteral("TXTCompEntradaS"), comprobante.left(4));
    m_camposDatos->setValor(QStringLiteral("TXTCompEntrada"), comprobante.mid(4));
    m_descripcion->setText(deFila("DESCRIP"));
}

void FRMDespachos::Procesar(const QString &modo)
{
    const std::optional<Clave> c = actual();
    if (modo != u"N" && !c)
        return;
    QWidget *foco = m_grilla->Vista();
    if (modo == u"N" || modo == u"C") {
        // True means that the user is barred from the option, and the action ends before anything
        // has been touched.
        if (RutinasGenerales::VerificoInhabilitacion(1, m_bloqueos))
            return;
        // A copy starts from the row as it is shown.
        if (modo == u"N")
            limpioCampos();
        // The record is emptied for a copy too, and the mode becomes N, so Acepto saves the copy
        // as a new row instead of changing the one it came from.
        m_despacho.Limpiar();
        m_modo = QStringLiteral("N");
        VentanaLista::Entrada(*m_tabs, *m_cabeza, *m_datos, *m_aceptar, true);
        foco = texto("TXTArticulo");
    } else if (modo == u"E") {
        if (RutinasGenerales::VerificoInhabilitacion(2, m_bloqueos))
            return;
        // The list is read again only when a row was really deleted; otherwise it stays as it was.
        if (MantenimientoDespachos::Elimino(c->articulo, c->despacho, c->partida,
                                            deFila("DESCRIP")))
            RutinasGrilla::RefrescoGrilla(m_estado);
    } else if (modo == u"M") {
        if (RutinasGenerales::VerificoInhabilitacion(3, m_bloqueos))
            return;
        // A change starts from the record as it is now in the database, not from the list, which
        // may be older. If it cannot be read, no entry is opened.
        if (!m_despacho.Leer(c->articulo, c->despacho, c->partida, true))
            return;
        muestroRegistro();
        // m_modo is set only once the article has passed. Otherwise the entry stays closed and the
        // focus returns to the list.
        if (validoArticulo()) {
            m_modo = modo;
            VentanaLista::Entrada(*m_tabs, *m_cabeza, *m_datos, *m_aceptar, false);
            foco = Control(u"COMOrigen"_s);
        }
    } else if (modo == u"I") {
        const QString imagen = deFila("IMAGEN");
        // The attachment's key is the letter A followed by the row's IMAGEN or, when that is
        // blank, by the article: article "X100" without an image gives "AX100".
        RutinasGenerales::AbroImagenesAdjuntos(QLatin1Char('A') +
                                               (imagen.isEmpty() ? c->articulo : imagen));
    } else if (modo == u"V") {
        // Showing a row leaves both panels disabled, and the branch returns before DoyFoco, so
        // that moving along the list does not take the focus away from it.
        m_cabeza->setEnabled(false);
        m_datos->setEnabled(false);
        const Sistema::RelojDeArena reloj;
        if (!m_despacho.Leer(c->articulo, c->despacho, c->partida)) {
            // Another workstation deleted it since the list was read: nothing of it is shown.
            limpioCampos();
            VentanaLista::AvisoFilaEliminada(QStringLiteral("el Despacho/Partida"), *this);
            return;
        }
        muestroRegistro();
        muestroStock();
        return;
    } else {
        return;
    }
    RutinasGenerales::DoyFoco(foco);
}

// The step from the key to the data of a new record. The article is checked again because the
// button can be pressed without Enter in its field. The search uses a record of its own, so
// m_despacho is left alone, and a key that exists already sends the user back to the number.
void FRMDespachos::Continuo()
{
    if (!validoArticulo()) {
        texto("TXTArticulo")->setFocus();
        return;
    }
    ClsDespacho existente;
    existente.setConexionActiva(Gestion());
    if (existente.Existe(texto("TXTArticulo")->text(), texto("TXTNumero")->text(),
                         texto("TXTPartida")->text(), true)) {
        texto("TXTNumero")->setFocus();
        return;
    }
    // False opens the data and closes the key, so the key just checked can no longer be changed;
    // Acepto passes true to go back to it.
    VentanaLista::Paneles(*m_cabeza, *m_datos, *m_aceptar, false);
    RutinasGenerales::DoyFoco(Control(u"COMOrigen"_s));
}

// Checks origin, customs office and supplier in that order, putting the focus on the first that
// fails, and then saves. A saved change returns to the list, while a saved new record stays in the
// form for the next one.
void FRMDespachos::Acepto()
{
    for (const char *nombre : {"COMOrigen", "COMAduana"})
        if (m_camposDatos->Valor(QString::fromLatin1(nombre)).toString().trimmed().isEmpty()) {
            Control(QString::fromLatin1(nombre))->setFocus();
            return;
        }
    if (!texto("TXTNroProveedor")->text().trimmed().isEmpty() && !validoProveedor()) {
        texto("TXTNroProveedor")->setFocus();
        return;
    }
    const bool nuevo = m_modo == u"N";
    GrabacionRegistro::Resultado grabado;
    {
        const Sistema::RelojDeArena reloj;
        // Tomo must run before the voucher is set, as its two halves have no column to be taken
        // from. They are joined without a separator, so the branch needs its 4 characters for
        // muestroRegistro to cut at the right place; RellenoConCeros pads it when the field is
        // left, turning "1" into "0001".
        m_camposCabeza->Tomo(m_despacho);
        m_camposDatos->Tomo(m_despacho);
        m_despacho.setCOMENTRADA(texto("TXTCompEntradaS")->text() +
                                 texto("TXTCompEntrada")->text());
        grabado = MantenimientoDespachos::Grabo(m_despacho, nuevo);
    }
    // Another workstation changed the row: shown as it now stands, when the user asks.
    if (grabado.releer() &&
        m_despacho.Leer(m_despacho.Articulo(), m_despacho.DESPACHO(), m_despacho.Partida(), true)) {
        muestroRegistro();
        return;
    }
    // Refused, the window stays in its mode with what was typed (the user was told why).
    if (!grabado)
        return;
    // Clearing m_modo ends the entry, and VuelvoAGrilla gets the list's state to go back to.
    if (!nuevo) {
        m_modo.clear();
        VentanaLista::VuelvoAGrilla(*m_tabs, *m_cabeza, *m_datos, *m_aceptar, m_estado);
        return;
    }
    // The next lot of the same dispatch needs only its key changed.
    m_camposDatos->setValor(QStringLiteral("TXTObservaciones"), {});
    // Emptied so that the next save does not start from the row just written; m_modo stays N.
    m_despacho.Limpiar();
    VentanaLista::Paneles(*m_cabeza, *m_datos, *m_aceptar, true);
    RutinasGenerales::DoyFoco(texto("TXTArticulo"));
}

void FRMDespachos::Cancelo()
{
    // The list's tab is disabled while an entry is open, so an enabled one means there is nothing
    // to abandon and the window itself closes. During an entry the same button drops it and goes
    // back to the list.
    if (m_tabs->isTabEnabled(0)) {
        close();
        return;
    }
    m_modo.clear();
    VentanaLista::VuelvoAGrilla(*m_tabs, *m_cabeza, *m_datos, *m_aceptar, m_estado);
}

// Decides what Enter does, and the order matters: the grids keep the key for themselves, then the
// range fields get their turn, then article and supplier are checked. Queda holds the focus on a
// field that failed. A blank supplier passes.
EfectoEnter FRMDespachos::AlEnter(QWidget *control)
{
    // The grids' inner widgets count as the grids themselves, hence isAncestorOf.
    if (control == m_grilla->Vista() || m_grilla->isAncestorOf(control) ||
        m_stock->isAncestorOf(control))
        return EfectoEnter::DelControl;
    if (m_rango->Enter())
        return EfectoEnter::Queda;
    if (control == texto("TXTArticulo") && !validoArticulo())
        return EfectoEnter::Queda;
    if (control == texto("TXTNroProveedor") &&
        !texto("TXTNroProveedor")->text().trimmed().isEmpty() && !validoProveedor())
        return EfectoEnter::Queda;
    return EfectoEnter::Siguiente;
}

void FRMDespachos::menuGrilla()
{
    // The menu is told whether there is a current row, since without one Procesar accepts just N.
    // Closing it without a choice gives an empty text and nothing is done.
    const QString opcion = MenuABM::Muestro(QCursor::pos(), actual().has_value());
    if (!opcion.isEmpty())
        Procesar(opcion);
}

bool FRMDespachos::eventFilter(QObject *objeto, QEvent *evento)
{
    // m_rango is null until late in the constructor, and events may pass through this filter
    // before that.
    if (m_rango && m_rango->Evento(objeto, evento))
        return true;
    if (objeto == texto("TXTAnio") && evento->type() == QEvent::MouseButtonDblClick) {
        // An invalid date leaves the year untouched, but the focus moves on all the same.
        // Returning true keeps the double click from also selecting the text in the field.
        const QDate d = qobject_cast<EditFecha *>(Control(u"TXTFechaDespacho"_s))->Valor();
        if (d.isValid())
            texto("TXTAnio")->setText(d.toString(QStringLiteral("yyyy")));
        RutinasGenerales::PasoSiguienteControl(this);
        return true;
    }
    // The list's own keys come after the range and the year; what none of them takes goes on to
    // Qt's default handling.
    return TeclaDeLista(objeto, evento) || QWidget::eventFilter(objeto, evento);
}
