/*
 * Runs the window that lists serial numbers and adds, copies, changes, deletes, views and
 * renumbers them. The grid's current row names the serial, and Procesar turns a menu option into a
 * mode that opens the panels or acts at once. A new serial passes through the heading, where
 * Continuo checks article and number, and then the data panel, which Acepto moves into m_serie and
 * saves. m_modo, m_serie and m_articulo are shared along that path, and validoArticulo must load
 * m_articulo before HabilitoDesPar reads it.
 */
#include "FRMNumerosSerie.h"

#include "Auditoria.h"
#include "Bloqueos.h"
#include "BrowseGrid.h"
#include "CargaMovimiento.h"
#include "ClicDerecho.h"
#include "ClsClientes.h"
#include "ClsProveedo.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "MenuABM.h"
#include "NumerosSerie.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RestriccionesUsuarios.h"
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
#include "Ventanas.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Text for the dispatch or lot box that an article does not use while it uses the other one; see
// HabilitoDesPar.
const QString kSinControlSerie = QStringLiteral("000000000000");

// The voucher-number boxes: branch (4) and number (8), each padded with zeros when left.
const std::pair<const char *, int> kComprobantesSerie[] = {
    {"TXTCompEntradaS", 4}, {"TXTCompEntrada", 8}, {"TXTCompSalidaS", 4}, {"TXTCompSalida", 8}};

} // namespace

FRMNumerosSerie::FRMNumerosSerie(QWidget *parent)
    : VentanaListaRango(parent, {.ventana = "FRMNumerosSerie",
                                 .desde = "TXTDesde",
                                 .hasta = "TXTHasta",
                                 .listo = "CMDListo",
                                 .textoListo = QStringLiteral("Ac&eptar"),
                                 .continuar = "CMDContinuar"})
{
    setWindowTitle(NumerosSerie::kTitulo);

    // The order is relied on elsewhere: actual() reads the article from column 0 and the serial
    // from column 2, and the description is taken from column 1. A column inserted among the first
    // three would make the window act on the wrong values.
    const char *const columnas[][2] = {{"Artículo", "ARTICULO"},
                                       {"Descripción", "DESCRIP"},
                                       {"Serie", "NUMERO"},
                                       {"Entrada", "FECENTRADA"},
                                       {"Comprobante Entrada", "COMENTRADA"},
                                       {"Depósito", "DEPOSITO"},
                                       {"Vencimiento", "FECHAVTO"},
                                       {"Proveedor", "PROVEEDOR"},
                                       {"Razón Social", "RAZSOCPROV"},
                                       {"Salida", "FECSALIDA"},
                                       {"Comprobante Salida", "COMSALIDA"},
                                       {"Cliente", "CLIENTE"},
                                       {"Razón Social", "RAZSOCCLI"},
                                       {"Despacho", "DESPACHO"},
                                       {"Partida", "PARTIDA"},
                                       {"Observaciones", "OBSER"}};
    for (const auto &c : columnas)
        m_grilla->AgregoColumna(
            {.DataField = QString::fromLatin1(c[1]), .Caption = QString::fromUtf8(c[0])});
    ArmoLista()->addWidget(m_grilla);

    using Campos::Tipo;
    m_camposCabeza =
        std::make_unique<Campos::Tabla>(this, std::vector<Campos::Campo>{
                                                  {.nombre = QStringLiteral("TXTArticulo"),
                                                   .etiqueta = QStringLiteral("A&rtículo"),
                                                   .largo = 20,
                                                   .columna = QStringLiteral("ARTICULO")},
                                                  CampoDescripcion(),
                                                  {.nombre = QStringLiteral("TXTNumero"),
                                                   .etiqueta = QStringLiteral("&Serie"),
                                                   .largo = 15,
                                                   .columna = QStringLiteral("NUMERO")},
                                                  CampoContinuar(),
                                              });
    m_cabeza->setLayout(m_camposCabeza->Disposicion());
    const QString entrada = QStringLiteral("Entrada");
    const QString salida = QStringLiteral("Salida");
    // The four voucher boxes have no column, because each stored voucher number is spread over two
    // of them. muestroRegistro splits it and Acepto joins it again; the fields with a column
    // travel through Muestro and Tomo.
    m_camposDatos =
        std::make_unique<Campos::Tabla>(this, std::vector<Campos::Campo>{
                                                  {.nombre = QStringLiteral("TXTFechaEntrada"),
                                                   .etiqueta = QStringLiteral("&Fecha"),
                                                   .tipo = Tipo::Fecha,
                                                   .columna = QStringLiteral("FECENTRADA"),
                                                   .marco = entrada},
                                                  {.nombre = QStringLiteral("TXTCompEntradaS"),
                                                   .etiqueta = QStringLiteral("C&omprobante"),
                                                   .largo = 4,
                                                   .marco = entrada},
                                                  {.nombre = QStringLiteral("TXTCompEntrada"),
                                                   .largo = 8,
                                                   .alLado = true,
                                                   .marco = entrada,
                                                   .enCelda = true},
                                                  {.nombre = QStringLiteral("TXTNroProveedor"),
                                                   .etiqueta = QStringLiteral("P&roveedor"),
                                                   .largo = 7,
                                                   .columna = QStringLiteral("PROVEEDOR"),
                                                   .marco = entrada},
                                                  {.nombre = QStringLiteral("TXTProveedor"),
                                                   .etiqueta = QStringLiteral("&Razón Social"),
                                                   .largo = 50,
                                                   .columna = QStringLiteral("RAZSOCPROV"),
                                                   .marco = entrada},
                                                  {.nombre = QStringLiteral("TXTFechaSalida"),
                                                   .etiqueta = QStringLiteral("&Fecha"),
                                                   .tipo = Tipo::Fecha,
                                                   .columna = QStringLiteral("FECSALIDA"),
                                                   .alLado = true,
                                                   .marco = salida},
                                                  {.nombre = QStringLiteral("TXTCompSalidaS"),
                                                   .etiqueta = QStringLiteral("C&omprobante"),
                                                   .largo = 4,
                                                   .marco = salida},
                                                  {.nombre = QStringLiteral("TXTCompSalida"),
                                                   .largo = 8,
                                                   .alLado = true,
                                                   .marco = salida,
                                                   .enCelda = true},
                                                  {.nombre = QStringLiteral("TXTNroCliente"),
                                                   .etiqueta = QStringLiteral("C&liente"),
                                                   .largo = 7,
                                                   .columna = QStringLiteral("CLIENTE"),
                                                   .marco = salida},
                                                  {.nombre = QStringLiteral("TXTCliente"),
                                                   .etiqueta = QStringLiteral("&Razón Social"),
                                                   .largo = 50,
                                                   .columna = QStringLiteral("RAZSOCCLI"),
                                                   .marco = salida},
                                                  {.nombre = QStringLiteral("COMDeposito"),
                                                   .etiqueta = QStringLiteral("&Depósito"),
                                                   .tipo = Tipo::Combo,
                                                   .columna = QStringLiteral("DEPOSITO")},
                                                  {.nombre = QStringLiteral("TXTFechaVto"),
                                                   .etiqueta = QStringLiteral("&Vencimiento"),
                                                   .tipo = Tipo::Fecha,
                                                   .columna = QStringLiteral("FECHAVTO")},
                                                  {.nombre = QStringLiteral("TXTDespacho"),
                                                   .etiqueta = QStringLiteral("&Despacho"),
                                                   .largo = 12,
                                                   .columna = QStringLiteral("DESPACHO")},
                                                  {.nombre = QStringLiteral("TXTPartida"),
                                                   .etiqueta = QStringLiteral("Pa&rtida"),
                                                   .largo = 12,
                                                   .columna = QStringLiteral("PARTIDA"),
                                                   .alLado = true},
                                                  {.nombre = QStringLiteral("TXTObservacion"),
                                                   .etiqueta = QStringLiteral("&Observaciones"),
                                                   .largo = 60,
                                                   .columna = QStringLiteral("OBSER"),
                                                   .celdas = 3},
                                              });
    m_datos->setLayout(m_camposDatos->Disposicion());
    VentanaLista::Armo(*this, *m_tabs, *m_lista, QStringLiteral("&Números de Serie"), *m_cabeza,
                       *m_datos, *m_aceptar, *m_cancelar);

    m_serie.setConexionActiva(Gestion());
    m_articulo.setConexionActiva(Gestion());
    RutinasGenerales::InicializoFormulario(this);
    RutinasGenerales::PreparoFechasYNumeros(*this, *m_camposDatos, m_cancelar);
    QString usuario;
    // One character per right, read by position: 1 for adding and copying, 2 for deleting, 3 for
    // changing, 4 and 5 for the entry and exit frames, 6 for renumbering.
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("NS"), PerfilUsuario);
    // The deposits the user may use: a serial is put by hand only where its user works.
    auto *depositos = qobject_cast<ComboMultiColumna *>(Control(QStringLiteral("COMDeposito")));
    RutinasDorsel::CargoComboTablas(*depositos, QStringLiteral("15"), 2, 15, QString());
    // This must follow the load, since it takes the restricted deposits out of the items already
    // in the combo.
    RutinasDorsel::QuitoItemsRestringidos(*depositos, QStringLiteral("D"), 2);

    EstadoLista(QStringLiteral("NUMEROS SERIE"), NumerosSerie::kSelectLista,
                NumerosSerie::kOrdenLista);
    ConectoLista();
    RellenoConCeros(kComprobantesSerie);
    // A blank bound is left blank when focus moves away; only typed text is completed as an
    // article code.
    for (QLineEdit *rango : {m_desde, m_hasta})
        RutinasGenerales::AlDejarCampo(*rango, [rango] {
            if (!rango->text().trimmed().isEmpty())
                RutinasSarvel::CompletoCodigoNiveles(*rango, QStringLiteral("A"));
        });
    conectoConsultas();
    auto *articulo = qobject_cast<QLineEdit *>(Control(QStringLiteral("TXTArticulo")));
    articulo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(articulo, &QLineEdit::customContextMenuRequested, this, [this, articulo] {
        // The subtype is shared state, so it is set right before each lookup opens. Set once in
        // the constructor, it could have been changed by another lookup in the meantime.
        SubtipoConsulta = QStringLiteral("S");
        if (RutinasPemrin::ConsultoGeneral(*articulo, QStringLiteral("A")))
            RutinasGenerales::PasoSiguienteControl(this);
    });
}

FRMNumerosSerie::~FRMNumerosSerie() = default;

// Wires the right-click lookups of the customer, supplier, dispatch and lot boxes. A chosen value
// then goes through AlEnter as if it had been typed and Enter pressed, so it meets the same checks
// before the focus moves on.
void FRMNumerosSerie::conectoConsultas()
{
    for (const auto &[nombre, tipo] :
         {std::pair{"TXTNroCliente", "C"}, std::pair{"TXTNroProveedor", "P"}}) {
        auto *campo = qobject_cast<QLineEdit *>(Control(QString::fromLatin1(nombre)));
        const QString pedido = QString::fromLatin1(tipo);
        AlClicDerecho(campo, [this, campo, pedido](Qt::KeyboardModifiers) {
            if (!RutinasPemrin::ConsultoGeneral(*campo, pedido))
                return;
            // For a customer or supplier this runs validoParte, which also fills in the name. The
            // focus stays where it is when the code is refused.
            if (AlEnter(campo) == EfectoEnter::Siguiente)
                RutinasGenerales::PasoSiguienteControl(this);
        });
    }
    // A range bound's Enter always moves on: a chosen code does.
    ConsultaDeRango();
    // Lets eventFilter see the double click that copies the lower bound into this one.
    m_hasta->installEventFilter(this);
    for (const char *nombre : {"TXTDespacho", "TXTPartida"}) {
        auto *campo = qobject_cast<QLineEdit *>(Control(QString::fromLatin1(nombre)));
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) {
            // Every dispatch and lot of the article, wherever its units are.
            QString despacho, partida;
            if (!CargaMovimiento::ConsultoDespachos(
                    *this, *campo,
                    m_camposCabeza->Valor(QStringLiteral("TXTArticulo")).toString().trimmed(), {},
                    QStringLiteral("E"), despacho, partida))
                return;
            // Dispatch and lot come as a pair, so both boxes are filled whichever of them was
            // clicked.
            m_camposDatos->setValor(QStringLiteral("TXTDespacho"), despacho);
            m_camposDatos->setValor(QStringLiteral("TXTPartida"), partida);
            // The step forward starts from the dispatch box even when the lookup was opened from
            // the lot, so both clicks continue from the same place.
            QWidget *primero = Control(QStringLiteral("TXTDespacho"));
            primero->setFocus(Qt::OtherFocusReason);
            if (AlEnter(primero) == EfectoEnter::Siguiente)
                RutinasGenerales::PasoSiguienteControl(this);
        });
    }
}

// The article and serial of the grid's current row, trimmed. With no valid current row both are
// empty, and callers test the article to learn that nothing is selected.
QPair<QString, QString> FRMNumerosSerie::actual() const
{
    const int fila = m_grilla->FilaActual();
    if (fila < 0 || fila >= m_grilla->CantidadFilas())
        return {};
    return {m_grilla->Texto(fila, 0).trimmed(), m_grilla->Texto(fila, 2).trimmed()};
}

void FRMNumerosSerie::Listo()
{
    AbroRango(NumerosSerie::WhereLista, NumerosSerie::kOrdenLista);
}

// Enables the entry and exit frames. When `habilitar` is true both are enabled whatever the user's
// options say; when it is false each frame depends on its own position in m_bloqueos.
void FRMNumerosSerie::HabilitarCampos(bool habilitar)
{
    const auto barrado = [this](int posicion) {
        // Positions count from 1: with "NNNSN", position 4 reads index 3, finds "S" and bars the
        // entry frame. A string too short for the position yields empty text, which bars nothing.
        return m_bloqueos.mid(posicion - 1, 1) == QLatin1String("S");
    };
    m_camposDatos->Marco(QStringLiteral("Entrada"))->setEnabled(habilitar || !barrado(4));
    m_camposDatos->Marco(QStringLiteral("Salida"))->setEnabled(habilitar || !barrado(5));
}

// Fits the dispatch and lot boxes to the article in m_articulo, so validoArticulo must have loaded
// that article first. A box the article uses is enabled and keeps its contents.
void FRMNumerosSerie::HabilitoDesPar()
{
    auto *despacho = qobject_cast<QLineEdit *>(Control(QStringLiteral("TXTDespacho")));
    auto *partida = qobject_cast<QLineEdit *>(Control(QStringLiteral("TXTPartida")));
    const bool conDespacho = m_articulo.DESPACHO() == QLatin1String("S");
    const bool conPartida = m_articulo.PARTIDA() == QLatin1String("S");
    for (auto [campo, usa] : {std::pair{despacho, conDespacho}, std::pair{partida, conPartida}}) {
        // Three cases: an article using neither has both boxes emptied; one using only dispatches
        // keeps the dispatch typed and gets the filler in the lot; one using both has neither text
        // touched. The filler therefore appears only beside a box that is in use.
        if (!conDespacho && !conPartida)
            campo->clear();
        else if (!usa)
            campo->setText(kSinControlSerie);
        campo->setEnabled(usa);
    }
}

// Looks up the article typed in the heading and leaves it in m_articulo for HabilitoDesPar. The
// code is written back as the search returns it, and the description is emptied when nothing is
// found. True needs both an existing article and one marked as carrying serial numbers.
bool FRMNumerosSerie::validoArticulo()
{
    auto *campo = qobject_cast<QLineEdit *>(Control(QStringLiteral("TXTArticulo")));
    QString codigo = campo->text();
    const bool encontrado = RutinasDorsel::BuscoCodigoEntidad(m_articulo, codigo, true);
    campo->setText(codigo);
    m_descripcion->setText(encontrado ? m_articulo.DESCRIP().trimmed() : QString());
    // The article exists but does not carry serials. Its description has already been shown, so
    // the user can see which article the message is about.
    if (encontrado && m_articulo.NROSERIE() != QLatin1String("S")) {
        Dialogos::MsgBox(QStringLiteral("Articulo No Corresponde Número de Serie"),
                         Dialogos::Icono::Informacion, windowTitle());
        return false;
    }
    return encontrado;
}

// Checks the customer or supplier code and writes it back as the search returns it. The name is
// replaced only when the code is found, so a failed search leaves the name already in the box.
// Callers skip blank codes, which are allowed.
bool FRMNumerosSerie::validoParte(bool cliente)
{
    auto *codigo = qobject_cast<QLineEdit *>(
        Control(cliente ? QStringLiteral("TXTNroCliente") : QStringLiteral("TXTNroProveedor")));
    auto *nombre = qobject_cast<QLineEdit *>(
        Control(cliente ? QStringLiteral("TXTCliente") : QStringLiteral("TXTProveedor")));
    QString texto = codigo->text();
    bool encontrado = false;
    QString razonSocial;
    if (cliente) {
        ClsClientes c;
        c.setConexionActiva(Gestion());
        encontrado = RutinasDorsel::BuscoCodigoEntidad(c, texto, true);
        razonSocial = c.RAZONSOC();
    } else {
        ClsProveedo p;
        p.setConexionActiva(Gestion());
        encontrado = RutinasDorsel::BuscoCodigoEntidad(p, texto, true);
        razonSocial = p.RAZONSOC();
    }
    codigo->setText(texto);
    if (encontrado)
        nombre->setText(razonSocial.trimmed());
    return encontrado;
}

void FRMNumerosSerie::limpioCampos()
{
    // Covers heading and data alike. Fields of type Propio are passed over, and the description is
    // emptied separately below.
    for (const Campos::Tabla *t : {m_camposCabeza.get(), m_camposDatos.get()})
        for (const Campos::Campo &c : t->Definiciones())
            if (c.tipo != Campos::Tipo::Propio)
                const_cast<Campos::Tabla *>(t)->setValor(c.nombre, {});
    m_descripcion->clear();
}

// Shows the serial held in m_serie, which the caller must have read just before. Fields with a
// column fill themselves; the voucher numbers and the description are set by hand.
void FRMNumerosSerie::muestroRegistro()
{
    m_camposCabeza->Muestro(m_serie);
    m_camposDatos->Muestro(m_serie);
    // The first four characters are the branch and the rest the number: "000100000123" shows as
    // "0001" and "00000123". An empty voucher leaves both boxes empty.
    const auto partes = [this](const QString &comprobante, const char *sucursal,
                               const char *numero) {
        m_camposDatos->setValor(QString::fromLatin1(sucursal), comprobante.left(4));
        m_camposDatos->setValor(QString::fromLatin1(numero), comprobante.mid(4));
    };
    partes(m_serie.COMENTRADA().trimmed(), "TXTCompEntradaS", "TXTCompEntrada");
    partes(m_serie.COMSALIDA().trimmed(), "TXTCompSalidaS", "TXTCompSalida");
    // The description comes from the grid row, not from a read of the article. In a change,
    // validoArticulo then replaces it with the article's own.
    const int fila = m_grilla->FilaActual();
    m_descripcion->setText(fila >= 0 ? m_grilla->Texto(fila, 1).trimmed() : QString());
}

// Carries out one menu option on the current row: "N" adds, "C" copies, "M" changes, "E" deletes,
// "I" opens the images, "6" renumbers and "V" views. Options that open an entry set `foco` to its
// first field; the others leave it on the grid. An early return leaves the focus untouched.
void FRMNumerosSerie::Procesar(const QString &modo)
{
    m_modo = modo;
    HabilitarCampos(true);
    const auto [articulo, numero] = actual();
    // Only adding makes sense without a current row; the other options need its article and
    // serial.
    if (modo != QLatin1String("N") && articulo.isEmpty())
        return;
    QWidget *foco = m_grilla->Vista();
    // Adding and copying share one path. A new serial starts from empty boxes, while a copy keeps
    // what they hold and loses only the number, which has to be different.
    if (modo == QLatin1String("N") || modo == QLatin1String("C")) {
        if (RutinasGenerales::VerificoInhabilitacion(1, m_bloqueos))
            return;
        if (modo == QLatin1String("N"))
            limpioCampos();
        else
            m_camposCabeza->setValor(QStringLiteral("TXTNumero"), {});
        m_serie.Limpiar();
        // A copy is saved as a new serial, so Acepto must find "N" here. It also makes Acepto stay
        // in the window for the next number instead of returning to the grid.
        m_modo = QStringLiteral("N");
        VentanaLista::Entrada(*m_tabs, *m_cabeza, *m_datos, *m_aceptar, true);
        foco = Control(QStringLiteral("TXTArticulo"));
    } else if (modo == QLatin1String("M")) {
        if (RutinasGenerales::VerificoInhabilitacion(3, m_bloqueos))
            return;
        if (!m_serie.Leer(articulo, numero, true))
            return;
        muestroRegistro();
        // The article is checked again because this check loads m_articulo for HabilitoDesPar. If
        // it fails, the entry is not opened and the focus goes back to the grid.
        if (validoArticulo()) {
            VentanaLista::Entrada(*m_tabs, *m_cabeza, *m_datos, *m_aceptar, false);
            HabilitoDesPar();
            foco = Control(QStringLiteral("TXTFechaEntrada"));
        }
    } else if (modo == QLatin1String("E")) {
        if (RutinasGenerales::VerificoInhabilitacion(2, m_bloqueos))
            return;
        // The grid is reread only when the deletion went through.
        if (NumerosSerie::Elimino(articulo, numero, m_grilla->Texto(m_grilla->FilaActual(), 1),
                                  windowTitle()))
            RutinasGrilla::RefrescoGrilla(m_estado);
    } else if (modo == QLatin1String("I")) {
        ClsArticulo a;
        a.setConexionActiva(Gestion());
        // An article may name the image key it uses; without that name, or when the article cannot
        // be read, its own code serves. The suffix "A" is added in both cases.
        const QString clave =
            a.Leer(articulo) && !a.IMAGEN().trimmed().isEmpty() ? a.IMAGEN().trimmed() : articulo;
        RutinasGenerales::AbroImagenesAdjuntos(clave + QStringLiteral("A"));
    } else if (modo == QLatin1String("6")) {
        if (RutinasGenerales::VerificoInhabilitacion(6, m_bloqueos))
            return;
        // The renumbering dialog is driven through shared parameters: slot 0 says what is
        // renumbered, slot 1 the present number and slot 2 the article. They are emptied first so
        // that nothing from an earlier use reaches the dialog.
        RutinasGenerales::LimpioParametros();
        RutinasGenerales::ParametrosTexto[0] = QStringLiteral("NS");
        RutinasGenerales::ParametrosTexto[1] = numero;
        RutinasGenerales::ParametrosTexto[2] = articulo;
        // This shared flag is the dialog's answer. It is lowered beforehand because a value left
        // true by an earlier search would pass for a completed renumbering.
        Encontrado = false;
        Ventanas::AbroDialogo(this, QStringLiteral("FRMRenumera"));
        if (Encontrado) {
            // Slot 3 is not filled here, so the audit records beside the old number whatever the
            // dialog left in it. That is why the parameters are emptied only after this call.
            RutinasSarvel::GraboAuditoria(QStringLiteral("AR"), QStringLiteral("U"), numero,
                                          RutinasGenerales::ParametrosTexto[3],
                                          QStringLiteral("NROSERIE"));
            RutinasGrilla::RefrescoGrilla(m_estado);
        }
        RutinasGenerales::LimpioParametros();
    } else if (modo == QLatin1String("V")) {
        // Viewing disables both panels before reading, so the boxes cannot be edited even when the
        // read fails. It returns without moving the focus, which lets the user go on through the
        // grid.
        m_cabeza->setEnabled(false);
        m_datos->setEnabled(false);
        if (!m_serie.Leer(articulo, numero)) {
            // Another workstation deleted it since the grid was read: nothing of it is shown.
            limpioCampos();
            VentanaLista::AvisoFilaEliminada(QStringLiteral("el Número de Serie"), *this);
            return;
        }
        muestroRegistro();
        return;
    } else {
        return;
    }
    RutinasGenerales::DoyFoco(foco);
}

// Leaves the heading of a new serial for its data. It needs an article that carries serials and a
// number that is not blank and not already in use for that article; otherwise the focus goes to
// the field at fault. AlEnter calls it when Enter is pressed in the number.
void FRMNumerosSerie::Continuo()
{
    if (!validoArticulo()) {
        Control(QStringLiteral("TXTArticulo"))->setFocus();
        return;
    }
    const QString numero = m_camposCabeza->Valor(QStringLiteral("TXTNumero")).toString().trimmed();
    ClsNroserie existente;
    existente.setConexionActiva(Gestion());
    // The blank test comes first, so an empty number is refused without a search.
    if (numero.isEmpty() ||
        existente.Existe(m_camposCabeza->Valor(QStringLiteral("TXTArticulo")).toString(), numero,
                         true)) {
        Control(QStringLiteral("TXTNumero"))->setFocus();
        return;
    }
    VentanaLista::Paneles(*m_cabeza, *m_datos, *m_aceptar, false);
    // Relies on the validoArticulo call above having just loaded m_articulo.
    HabilitoDesPar();
    RutinasGenerales::DoyFoco(Control(QStringLiteral("TXTFechaEntrada")));
}

// Checks the data panel, moves it into m_serie and saves it under m_modo. The deposit is
// compulsory, while customer and supplier may be blank but must exist when typed. What follows a
// successful save depends on the mode: a change returns to the grid, a new serial prepares for
// another.
void FRMNumerosSerie::Acepto()
{
    if (m_camposDatos->Valor(QStringLiteral("COMDeposito")).toString().trimmed().isEmpty()) {
        Control(QStringLiteral("COMDeposito"))->setFocus();
        return;
    }
    // Repeated here because the button can be pressed without Enter ever having been pressed in
    // these boxes, and that is where AlEnter checks them.
    for (bool cliente : {true, false}) {
        QWidget *codigo =
            Control(cliente ? QStringLiteral("TXTNroCliente") : QStringLiteral("TXTNroProveedor"));
        if (!qobject_cast<QLineEdit *>(codigo)->text().trimmed().isEmpty() &&
            !validoParte(cliente)) {
            codigo->setFocus();
            return;
        }
    }
    bool grabada = false;
    {
        // The inner block ends the hourglass's life right after the save, before the window
        // changes panels or returns to the grid.
        const Sistema::RelojDeArena reloj;
        m_camposCabeza->Tomo(m_serie);
        m_camposDatos->Tomo(m_serie);
        const auto texto = [this](const char *n) {
            return m_camposDatos->Valor(QString::fromLatin1(n)).toString();
        };
        // Tomo does not cover the voucher boxes, so their parts are joined here: "0001" and
        // "00000123" become "000100000123". The join adds no zeros and relies on the boxes' own
        // padding for the fixed widths that muestroRegistro splits by.
        m_serie.setCOMENTRADA(texto("TXTCompEntradaS") + texto("TXTCompEntrada"));
        m_serie.setCOMSALIDA(texto("TXTCompSalidaS") + texto("TXTCompSalida"));
        grabada = NumerosSerie::Grabo(m_serie, m_modo);
    }
    // Refused, the window stays in its mode with what was typed (the class said why).
    if (!grabada)
        return;
    if (m_modo != QLatin1String("N")) {
        VentanaLista::VuelvoAGrilla(*m_tabs, *m_cabeza, *m_datos, *m_aceptar, m_estado);
        return;
    }
    // The next serial of the same article and entry voucher needs only its number.
    m_camposCabeza->setValor(QStringLiteral("TXTNumero"), {});
    m_camposDatos->setValor(QStringLiteral("TXTObservacion"), {});
    // The record just saved is emptied, while the boxes keep the article, vouchers and remaining
    // data; the next Acepto takes them from there.
    m_serie.Limpiar();
    VentanaLista::Paneles(*m_cabeza, *m_datos, *m_aceptar, true);
    RutinasGenerales::DoyFoco(Control(QStringLiteral("TXTArticulo")));
}

void FRMNumerosSerie::Cancelo()
{
    // An enabled first tab is taken to mean that no entry is under way, so cancelling closes the
    // window. Otherwise it only gives up the entry and goes back to the grid.
    if (m_tabs->isTabEnabled(0)) {
        close();
        return;
    }
    VentanaLista::VuelvoAGrilla(*m_tabs, *m_cabeza, *m_datos, *m_aceptar, m_estado);
}

// Decides what Enter does in a control: the control handles it, the focus stays, or it moves to
// the next one. The lookups and the double click also call it, so a check placed here applies to
// chosen values as well as typed ones.
EfectoEnter FRMNumerosSerie::AlEnter(QWidget *control)
{
    if (control == m_grilla->Vista() || m_grilla->isAncestorOf(control))
        return EfectoEnter::DelControl;
    if (control == m_desde || control == m_hasta)
        return EfectoEnter::Siguiente;
    const QString nombre = control->objectName();
    if (nombre == QLatin1String("TXTArticulo") && !validoArticulo())
        return EfectoEnter::Queda;
    // Continuo has already put the focus where it belongs, on the entry date or on the field at
    // fault. Answering Siguiente would move it one control too far.
    if (nombre == QLatin1String("TXTNumero")) {
        Continuo();
        return EfectoEnter::Queda;
    }
    // A blank code goes through without a search; a typed one that is not found holds the focus.
    for (bool cliente : {true, false})
        if (nombre ==
                (cliente ? QLatin1String("TXTNroCliente") : QLatin1String("TXTNroProveedor")) &&
            !qobject_cast<QLineEdit *>(control)->text().trimmed().isEmpty() &&
            !validoParte(cliente))
            return EfectoEnter::Queda;
    return EfectoEnter::Siguiente;
}

// Opens the grid's menu on the current row and passes the chosen option to Procesar. The serial is
// looked up first because its row may no longer be in the table, and only an existing one can be
// renumbered.
void FRMNumerosSerie::menuGrilla()
{
    const auto [articulo, numero] = actual();
    bool existe = false;
    if (!articulo.isEmpty()) {
        ClsNroserie s;
        s.setConexionActiva(Gestion());
        existe = s.Existe(articulo, numero);
    }
    const QString opcion = MenuABM::Muestro(QCursor::pos(), !articulo.isEmpty(), [&](QMenu &menu) {
        // The shared menu's sixth item becomes "Renumerar", for a serial that is there.
        QAction *renumerar = menu.actions().at(5);
        renumerar->setSeparator(false);
        renumerar->setText(QStringLiteral("Renumerar"));
        renumerar->setVisible(existe);
        renumerar->setEnabled(existe);
    });
    // An empty answer means nothing was chosen.
    if (!opcion.isEmpty())
        Procesar(opcion);
}

bool FRMNumerosSerie::eventFilter(QObject *objeto, QEvent *evento)
{
    // A double click in the upper bound takes the lower one, as if typed and Enter pressed.
    if (objeto == m_hasta && evento->type() == QEvent::MouseButtonDblClick) {
        m_hasta->setText(m_desde->text());
        if (AlEnter(m_hasta) == EfectoEnter::Siguiente)
            RutinasGenerales::PasoSiguienteControl(this);
        // Consuming the event keeps the text box from applying its own double click, which would
        // select a word.
        return true;
    }
    // The list's keys get the event first, and the base filter sees only what they did not take.
    return TeclaDeLista(objeto, evento) || QWidget::eventFilter(objeto, evento);
}
