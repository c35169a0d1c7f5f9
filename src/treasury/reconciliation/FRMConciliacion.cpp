/*
 * Collects the fields of one reconciliation run, checks them and carries it out while the window
 * stays able to answer. Accept builds a Conciliacion::Corrida, which the checks complete with
 * dates and account before the option picks a listing, a working window or the matching with
 * optional booking. The option is a digit taken from the list position, so the order of the list
 * decides what runs. Long work polls a callback that processes events; a cancel confirmed
 * meanwhile sets a flag that the same callback returns. The matching's work arrays are shared
 * outside the dialog and are released after the closing message.
 */
#include "FRMConciliacion.h"

#include "Bloqueos.h"
#include "Botonera.h"
#include "CargaDatosGenerales.h"
#include "ClicDerecho.h"
#include "ClsExtractc.h"
#include "ClsMovfdosc.h"
#include "Conexiones.h"
#include "ConsultaCuentasFondos.h"
#include "ConsultasFondos.h"
#include "ControlesFondos.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "FRMConcDirecta.h"
#include "FRMConcManual.h"
#include "FRMSalida.h"
#include "ListaOpciones.h"
#include "ListadoConciliacion.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RegistroListado.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasImpresionListado.h"
#include "RutinasPemrinConciliacion.h"
#include "RutinasPemrinConsultas.h"
#include "RutinasPemrinFondos.h"
#include "Sistema.h"
#include "TablasCombos.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace {

const QString kCaption = QStringLiteral("Conciliación");
// The position decides the option: the entry at index 3 is "4", the automatic update. Reordering
// the texts without changing the comparisons with "1" to "5" would run another process under the
// chosen caption. The text also becomes the title of the run's messages.
const char *const kOpciones[] = {"Listado de Extractos", "Listado de Conciliación",
                                 "Conciliación Manual", "Actualización Automática",
                                 "Conciliación Directa"};

QLineEdit *texto(const char *nombre, int largo, QWidget *padre)
{
    auto *t = new QLineEdit(padre);
    t->setObjectName(QLatin1String(nombre));
    t->setMaxLength(largo);
    return t;
}

// Pads with zeros on the left and keeps the rightmost characters: with a length of 4, "12" gives
// "0012" and "123456" gives "3456". Empty text comes out as all zeros, so a caller that wants a
// blank field to stay blank must test it first.
QString conCeros(const QString &texto, int largo)
{
    return texto.trimmed().rightJustified(largo, u'0').right(largo);
}

} // namespace

// The fields start as children of the dialog and the layouts then move them under m_panel, while
// the two buttons stay outside it. Aceptar relies on that split: one call turns off the whole
// input area and "&Cancelar" still works during the run.
FRMConciliacion::FRMConciliacion(QWidget *padre)
    : QDialog(padre), m_opcion(new ListaOpciones(this)), m_banco(texto("TXTBanco", 12, this)),
      m_desde(new EditFecha(this)), m_hasta(new EditFecha(this)), m_rotuloDesde(new QLabel(this)),
      m_rotuloHasta(new QLabel(this)),
      m_generacion(new QGroupBox(QStringLiteral("Generación Movimiento"), this)),
      m_genera(new QCheckBox(QStringLiteral("&Genera Movimiento"), this)),
      m_movimiento(new QGroupBox(this)), m_codD(texto("TXTCodD", 2, this)),
      m_casaD(texto("TXTCasaD", 4, this)), m_nroD(texto("TXTNroD", 8, this)),
      m_generados(new QLabel(this)), m_panel(new QWidget(this)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    setObjectName(QStringLiteral("FRMConciliacion"));
    setWindowTitle(kCaption);
    m_titulo = kCaption;
    NombroAceptarCancelar(m_aceptar, m_cancelar, true);
    m_opcion->setObjectName(QStringLiteral("OPTListado"));
    for (const char *o : kOpciones)
        m_opcion->AddItem(QString::fromUtf8(o));
    m_opcion->setListIndex(0);
    m_desde->setObjectName(QStringLiteral("TXTFechaD"));
    m_hasta->setObjectName(QStringLiteral("TXTFechaH"));
    m_genera->setObjectName(QStringLiteral("CHKGenera"));
    m_generados->setObjectName(QStringLiteral("LBLGenerados"));
    m_codD->setToolTip(QStringLiteral("Con Doble Click consulta Movimientos"));
    m_rotuloDesde->setBuddy(m_desde);
    m_rotuloHasta->setBuddy(m_hasta);

    auto *opciones = new QGroupBox(QStringLiteral("Opciones"), m_panel);
    (new QVBoxLayout(opciones))->addWidget(m_opcion);
    auto *datos = new QWidget(m_panel);
    auto *rejilla = new QGridLayout(datos);
    auto *rotuloBanco = new QLabel(QStringLiteral("Cuenta &Banco"), datos);
    rotuloBanco->setBuddy(m_banco);
    rejilla->addWidget(rotuloBanco, 0, 0);
    rejilla->addWidget(m_banco, 0, 1);
    rejilla->addWidget(m_rotuloDesde, 1, 0);
    rejilla->addWidget(m_desde, 1, 1);
    rejilla->addWidget(m_rotuloHasta, 2, 0);
    rejilla->addWidget(m_hasta, 2, 1);
    auto *enMovimiento = new QHBoxLayout(m_movimiento);
    auto *rotuloDesde = new QLabel(QStringLiteral("D&esde"), m_movimiento);
    rotuloDesde->setBuddy(m_codD);
    enMovimiento->addWidget(rotuloDesde);
    for (QLineEdit *t : {m_codD, m_casaD, m_nroD}) {
        t->setParent(m_movimiento);
        enMovimiento->addWidget(t);
    }
    auto *enGeneracion = new QVBoxLayout(m_generacion);
    enGeneracion->addWidget(m_genera);
    enGeneracion->addWidget(m_movimiento);
    auto *contador = new QHBoxLayout;
    contador->addWidget(new QLabel(QStringLiteral("Reng.Generados"), m_generacion));
    contador->addWidget(m_generados, 1);
    enGeneracion->addLayout(contador);
    auto *enPanel = new QHBoxLayout(m_panel);
    enPanel->addWidget(opciones);
    auto *derecha = new QVBoxLayout;
    derecha->addWidget(datos);
    derecha->addWidget(m_generacion);
    derecha->addStretch();
    enPanel->addLayout(derecha);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(m_aceptar);
    botones->addWidget(m_cancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_panel);
    todo->addLayout(botones);

    RutinasGenerales::InicializoFormulario(this);
    // The settings as stored now: another workstation may have changed them since the start.
    RutinasSarvel::CargoDatosGenerales();
    QString usuario;
    // The user's option locks are read once per window and looked up again by controlo at each
    // Accept, so a lock changed later is noticed when the window is next opened.
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("XF"), PerfilUsuario);

    AlClicDerecho(m_banco, [this](Qt::KeyboardModifiers) {
        // The answer travels in a global. It is emptied before the lookup so that an earlier
        // answer is not taken for this one, and emptied again when read so that it does not leak
        // into the next lookup.
        RespuestaConsulta.clear();
        if (!RutinasPemrin::ConsultoCuentasFondos(m_banco))
            return;
        const QString elegida = std::exchange(RespuestaConsulta, QString()).trimmed();
        if (!elegida.isEmpty()) {
            m_banco->setText(elegida);
            RutinasGenerales::PasoSiguienteControl(this);
        }
    });
    for (EditFecha *campo : {m_desde, m_hasta}) {
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) {
            RutinasGenerales::AbroCalendario(this, *campo);
        });
        RutinasGenerales::AlDejarCampo(
            *campo, [this, campo] { RutinasPemrin::DejoFecha(*campo, m_cancelar); });
    }
    // Option "5" works on a single day and needs no statement, so the shortcut gives today. For
    // the others it looks up statements, and the one found fills both dates with the same day and
    // also the bank account.
    AlDobleClic(m_desde, [this] {
        if (opcion() == QLatin1String("5")) {
            m_desde->setValor(QDate::currentDate());
        } else {
            RutinasPemrin::ConsultoMovimientosDesde(m_desde, *m_desde, QStringLiteral("EXT"));
            if (Encontrado) {
                m_desde->setValor(FechaDesdeParametro);
                m_hasta->setValor(FechaDesdeParametro);
                m_banco->setText(RutinasGenerales::ParametrosTexto[0].trimmed());
            }
        }
        RutinasGenerales::PasoSiguienteControl(this);
    });
    AlDobleClic(m_hasta, [this] {
        m_hasta->setValor(m_desde->Valor());
        RutinasGenerales::PasoSiguienteControl(this);
    });
    AlClicDerecho(m_codD, [this](Qt::KeyboardModifiers) {
        if (RutinasPemrin::ConsultoCodigosComprobante(*m_codD))
            RutinasGenerales::DoyFoco(m_casaD);
    });
    // The search starts from the date in m_desde, and a movement found returns its code, branch
    // and number in positions 0, 1 and 2 of the shared text parameters. When nothing is found the
    // three fields keep what they had, but the focus still moves on.
    AlDobleClic(m_codD, [this] {
        RutinasPemrin::ConsultoMovimientosDesde(m_codD, *m_desde, QStringLiteral("MOV"));
        if (Encontrado) {
            const auto &t = RutinasGenerales::ParametrosTexto;
            m_codD->setText(t[0].trimmed());
            m_casaD->setText(t[1].trimmed());
            m_nroD->setText(t[2].trimmed());
        }
        RutinasGenerales::PasoSiguienteControl(this);
    });
    AlDobleClic(m_casaD, [this] {
        m_casaD->setText(DatosGenerales.Sucursal.left(4));
        RutinasGenerales::DoyFoco(m_nroD);
    });
    // A blank branch is left blank, so that controloMovimiento can still refuse it as missing; "7"
    // becomes "0007".
    RutinasGenerales::AlDejarCampo(*m_casaD, [this] {
        if (!m_casaD->text().trimmed().isEmpty())
            m_casaD->setText(conCeros(m_casaD->text(), 4));
    });
    RutinasGenerales::AlDejarCampo(*m_nroD,
                                   [this] { m_nroD->setText(conCeros(m_nroD->text(), 8)); });
    // The signal also comes when code changes the box, so the focus moves on only if the user is
    // on it.
    connect(m_genera, &QCheckBox::toggled, this, [this](bool marcado) {
        m_movimiento->setEnabled(marcado);
        if (m_genera->hasFocus())
            RutinasGenerales::PasoSiguienteControl(this);
    });
    // Without the routines that book statement lines there is nothing to generate.
    m_genera->setEnabled(static_cast<bool>(Conciliacion::Generador()));
    // The box starts unchecked and toggled is emitted on changes only, so the initial state of the
    // frame has to be set by hand.
    m_movimiento->setEnabled(false);
    connect(m_opcion, &ListaOpciones::Cambio, this, [this] { CambioOpcion(); });
    connect(m_aceptar, &QPushButton::clicked, this, &FRMConciliacion::Aceptar);
    connect(m_cancelar, &QPushButton::clicked, this, &FRMConciliacion::Cancelar);
    // The first option was selected before the signal was connected; this call gives the captions
    // and the generation frame their starting state.
    CambioOpcion();
}

QString FRMConciliacion::opcion() const
{
    return QString::number(m_opcion->ListIndex() + 1);
}

// The two date fields serve every option with different meanings: a from-to range for "1", the
// statement date and the accounting date for the rest. Leaving "4" disables the generation box but
// does not untick it; that does no harm because the code that reads it is reached by option "4"
// alone.
void FRMConciliacion::CambioOpcion()
{
    const bool extractos = opcion() == QLatin1String("1");
    m_generacion->setEnabled(opcion() == QLatin1String("4"));
    m_rotuloDesde->setText(extractos ? QStringLiteral("Fecha &Desde")
                                     : QStringLiteral("Fecha &Extracto"));
    m_rotuloHasta->setText(extractos ? QStringLiteral("Fecha &Hasta")
                                     : QStringLiteral("&Fecha Contable"));
}

// Returns false in every case, so that a check can warn, place the focus and fail in a single
// return statement.
bool FRMConciliacion::paro(const QString &mensaje, QWidget *foco)
{
    Dialogos::MsgBox(mensaje, Dialogos::Icono::Exclamacion, m_titulo);
    RutinasGenerales::DoyFoco(foco);
    return false;
}

// Refuses a movement with a blank part, one whose header already exists, or one whose code has no
// row under "SI121". The key tested, statement date plus code, branch, number and letter "F", is
// the one the generation later writes.
bool FRMConciliacion::controloMovimiento(const QDate &fecha)
{
    const QString codigo = m_codD->text().trimmed();
    if (codigo.isEmpty() || m_casaD->text().trimmed().isEmpty() ||
        m_nroD->text().trimmed().isEmpty())
        return paro(QStringLiteral("Error en Datos del Movimiento"), m_codD);
    ClsMovfdosc movimiento;
    movimiento.setConexionActiva(*ConexionGestion);
    if (movimiento.Leer(fecha, codigo, m_casaD->text().trimmed(), m_nroD->text().trimmed(),
                        QStringLiteral("F")))
        return paro(QStringLiteral("Movimiento Ya Existe"), m_codD);
    if (RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo).isEmpty())
        return paro(QStringLiteral("Código de Movimiento No Existe"), m_codD);
    return true;
}

// Besides checking, it fills in missing dates on screen and completes the run with the dates,
// account and decimals that corro uses. A false result means the user has already been told why.
bool FRMConciliacion::controlo(Conciliacion::Corrida &c)
{
    const QString o = c.opcion;
    if (RutinasGenerales::VerificoInhabilitacion(o.toInt(), m_bloqueos)) {
        Dialogos::MsgBox(QStringLiteral("Opción No habilitada para el usuario"),
                         Dialogos::Icono::Exclamacion, m_titulo);
        return false;
    }
    // This copy has to come before the defaults of option "1". With both dates empty it copies
    // nothing and the listing covers 1990 to 2099; with only the first date typed it lists that
    // single day. Were the 1990 default set first, two empty dates would end up as a range of one
    // day in 1990.
    if (!m_hasta->Valor().isValid())
        m_hasta->setValor(m_desde->Valor());
    if (o == QLatin1String("1")) {
        if (!m_desde->Valor().isValid())
            m_desde->setValor(QDate(1990, 1, 1));
        if (!m_hasta->Valor().isValid())
            m_hasta->setValor(QDate(2099, 12, 31));
        if (m_desde->Valor() > m_hasta->Valor())
            return paro(QStringLiteral("Fecha Desde Mayor a Hasta"), m_desde);
        c.fechaExtracto = m_desde->Valor();
        c.fechaContable = m_hasta->Valor();
        // The listing takes the account padded to twelve characters and without checking it; an
        // empty field becomes twelve spaces.
        c.cuenta = m_banco->text().trimmed().leftJustified(12, u' ');
        c.decimales = int(DatosGenerales.DecimalImporte);
        return true;
    }
    // The direct reconciliation has one date, so whatever was typed in the second field is
    // replaced.
    if (o == QLatin1String("5"))
        m_hasta->setValor(m_desde->Valor());
    if (!m_desde->Valor().isValid() || !m_hasta->Valor().isValid())
        return paro(QStringLiteral("Fecha Extracto o Fecha Contable Inválidas"), m_desde);
    c.fechaExtracto = m_desde->Valor();
    c.fechaContable = m_hasta->Valor();
    // The statement may not be older than the accounting date: a statement of 5 May against 10 May
    // is refused, equal dates pass. Option "5" and connections whose NMOD is "TUGA" skip the test.
    if (ConexionGestion->NMOD != QLatin1String("TUGA") && o != QLatin1String("5") &&
        c.fechaExtracto < c.fechaContable)
        return paro(QStringLiteral("Fecha Extracto Menor a la Contable"), m_desde);
    c.cuenta = m_banco->text();
    if (!Conciliacion::PreparoCuenta(c))
        return paro(QStringLiteral("Nro. de Cuenta Inválida"), m_banco);
    // PreparoCuenta receives the run and may rewrite its account, so the field is refreshed to
    // show the account that will really be used.
    m_banco->setText(c.cuenta.trimmed());
    // Options "2", "3" and "4" work against a stored statement and need its header; the direct
    // reconciliation does not.
    if (o != QLatin1String("5")) {
        ClsExtractc cabeza;
        cabeza.setConexionActiva(*ConexionGestion);
        if (!cabeza.Leer(c.fechaExtracto, c.cuenta.trimmed()))
            return paro(QStringLiteral("Extracto No Existe"), m_desde);
    }
    return o != QLatin1String("4") || !m_genera->isChecked() || controloMovimiento(c.fechaExtracto);
}

// True means the option ran to its end, false that it failed or was stopped. The hourglass comes
// by reference so that the options with a window of their own can drop it before opening that
// window.
bool FRMConciliacion::corro(Conciliacion::Corrida &c, std::optional<Sistema::RelojDeArena> &reloj)
{
    const QString o = c.opcion;
    if (o == QLatin1String("1") || o == QLatin1String("2")) {
        RegistroListado r = ListadoGlobal;
        // A cancel left over from an earlier listing must not stop this one. If the flag is set
        // once AbroListado returns, nothing is printed.
        r.Cancelado = false;
        RutinasImpresion::AbroListado(r);
        return !r.Cancelado && Conciliacion::ImprimoListado(r, c);
    }
    if (o == QLatin1String("5")) {
        reloj.reset();
        FRMConcDirecta directa(this, c.fechaExtracto, c.cuenta);
        directa.exec();
        return true;
    }
    // Options "3" and "4" share the matching, which has to come first: the manual window shows the
    // lines it leaves in the work arrays, and the generation books from them.
    if (!Conciliacion::ApareoMovimientos(c))
        return false;
    if (o == QLatin1String("3")) {
        // The user works in the window: the pointer is the usual one there.
        reloj.reset();
        FRMConcManual manual(this, c.decimales, c.fechaExtracto, c.cuenta);
        manual.exec();
        return true;
    }
    // Lines that could not be stamped are reported without stopping the run, so the generation can
    // still follow.
    if (c.sellosRechazados > 0)
        Dialogos::MsgBox(QString::number(c.sellosRechazados) +
                             QStringLiteral(" renglones no se sellaron: otra terminal los "
                                            "concilió con otra fecha mientras tanto."),
                         Dialogos::Icono::Informacion, m_titulo);
    if (!m_genera->isChecked() || !Conciliacion::Generador())
        return true;
    // The count is passed back while the lines are being written and shown in the window; the
    // generator's own result becomes the result of the run.
    return Conciliacion::Generador()(
        c, {m_codD->text().trimmed(), m_casaD->text().trimmed(), m_nroD->text().trimmed()},
        [this](int generados) { m_generados->setText(QString::number(generados)); });
}

void FRMConciliacion::Aceptar()
{
    m_cancelado = false;
    Conciliacion::Corrida c;
    c.opcion = opcion();
    c.titulo = QString::fromUtf8(kOpciones[c.opcion.toInt() - 1]);
    m_titulo = c.titulo;
    if (!controlo(c))
        return;
    if (c.opcion == QLatin1String("1") || c.opcion == QLatin1String("2")) {
        // The output window answers through a global, cleared first so that an old "ACEPTAR"
        // cannot start the listing. Any other answer leaves without a message and with nothing
        // run.
        CodigoConsulta.clear();
        FRMSalida::Muestro(this);
        if (CodigoConsulta != QLatin1String("ACEPTAR"))
            return;
    }
    // The long routines call this between steps. Processing the events lets a click or Esc reach
    // Cancelar, and the flag it may set is returned at once. Without this call the window would
    // not react until the work ended.
    c.interrumpo = [this] {
        QCoreApplication::processEvents();
        return m_cancelado;
    };
    bool bien = false;
    {
        // Running before anything else: moving the focus lets events through, Esc among them.
        m_corriendo = true;
        // The optional lets corro end the hourglass early. Otherwise it ends with this block,
        // before the closing message is shown.
        std::optional<Sistema::RelojDeArena> reloj;
        reloj.emplace();
        m_panel->setEnabled(false);
        m_aceptar->setEnabled(false);
        RutinasGenerales::DoyFoco(m_cancelar);
        m_generados->clear();
        // Three things must agree for a good ending: the option's own result, no cancel confirmed
        // by the user, and no interruption noted in the run itself.
        bien = corro(c, reloj) && !m_cancelado && !c.interrumpido;
        m_corriendo = false;
    }
    Dialogos::MsgBox(bien ? QStringLiteral("Proceso Terminado")
                          : QStringLiteral("Proceso Interrumpido"),
                     Dialogos::Icono::Exclamacion, m_titulo);
    m_cancelado = false;
    // The arrays are released before the panel and "&Aceptar" come back on, so a new run cannot
    // start on the lines of this one.
    RutinasPemrin::RenglonesExtracto.Libero();
    RutinasPemrin::RenglonesMovimientos.Libero();
    m_panel->setEnabled(true);
    m_aceptar->setEnabled(true);
}

// With nothing running it closes the window. During a run it just raises a flag, after a question
// whose default is No, and the work stops when it next polls interrumpo; the window itself stays
// open.
void FRMConciliacion::Cancelar()
{
    if (!m_corriendo) {
        QDialog::reject();
        return;
    }
    if (Dialogos::MsgBox(QStringLiteral("Desea Interrumpir el Proceso?"), Dialogos::Icono::Pregunta,
                         kCaption, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) == Dialogos::Respuesta::Si)
        m_cancelado = true;
}

// Esc and the window's close button arrive here, so neither can close the dialog in the middle of
// a run. Cancelar has to call QDialog::reject by its full name, since a plain reject would come
// back here without end.
void FRMConciliacion::reject()
{
    Cancelar();
}
