/*
 * Runs the closings dialog, from which the user purges fund movements, generates their accounting
 * entry, or imports or exports them. The chosen option, numbered "1" to "4", decides which frames
 * are enabled, which checks apply and which run is called. Aceptar() validates through controlo(),
 * locks the input panel and hands over to corro(), which fills the run's parameters from the
 * fields. The run reports back through the callbacks built by seguimiento(), and one of them
 * returns the flag that Cancelar() sets, so a running process is asked to stop and not cut off.
 */
#include "FRMCierres.h"

#include "AsientoCierre.h"
#include "Bloqueos.h"
#include "Botonera.h"
#include "CargaDatosGenerales.h"
#include "ClicDerecho.h"
#include "ClsPlanctas.h"
#include "Conexiones.h"
#include "ConsultaCuentasFondos.h"
#include "ConsultasFondos.h"
#include "ControlesFondos.h"
#include "DatosGenerales.h"
#include "DepuracionFondos.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EmpresaActual.h"
#include "FRMSalida.h"
#include "ListaOpciones.h"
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
#include "RutinasPemrinAsientos.h"
#include "RutinasPemrinConsultas.h"
#include "RutinasPemrinFondos.h"
#include "Sistema.h"
#include "TablasCombos.h"
#include "TablasFilas.h"
#include "TransferenciaFondos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("Cierres");
// These two bounds replace empty date fields in controlo(). The upper one is the same day as
// Cierres::kDepuracionTotal.
const QDate kPrimerDia(1900, 1, 1);
const QDate kUltimoDia(2099, 12, 31);
// Each name is caption, part of the label's object name and key in m_valores. The runs report
// counters by these names, so a renamed one would no longer find its label.
const char *const kContadores[] = {"Max.Cant.Movimientos", "Reg.Anulados", "Agregados",
                                   "Alta Cuentas",         "Movtos",       "Movtos Leidos"};
// Same use as above, but seguimiento() looks these four up by literal and uses the label without a
// null test, so the names must match there exactly.
const char *const kMovimiento[] = {"Fecha", "Comprobante", "Cant.Registros", "Cuenta"};

QString fechaVista(const QDate &fecha)
{
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

void aviso(const QString &texto, const QString &titulo,
           Dialogos::Icono icono = Dialogos::Icono::Exclamacion)
{
    Dialogos::MsgBox(texto, icono, titulo);
}

// The grid installed here is what pongo() expects to find when it casts the frame's layout.
QGroupBox *marco(const QString &titulo, QWidget *padre)
{
    auto *m = new QGroupBox(titulo, padre);
    new QGridLayout(m);
    return m;
}

// The control with its caption in the next free row of the frame, or beside the last one.
void pongo(QGroupBox *m, const QString &rotulo, QWidget *control, bool alLado = false)
{
    auto *g = static_cast<QGridLayout *>(m->layout());
    control->setParent(m);
    // rowCount() is one past the last row, so it opens a new row, while rowCount() - 1 is the row
    // of the control placed last.
    const int fila = alLado ? std::max(0, g->rowCount() - 1) : g->rowCount();
    int columna = 0;
    // Looks for the first free column, so several controls can be put beside each other by
    // repeated calls, as with code, branch and number.
    while (alLado && g->itemAtPosition(fila, columna) != nullptr)
        ++columna;
    if (!rotulo.isEmpty()) {
        auto *r = new QLabel(rotulo, m);
        // The buddy makes the & shortcut of the caption move the focus to the control.
        r->setBuddy(control);
        g->addWidget(r, fila, columna++);
    }
    g->addWidget(control, fila, columna);
}

} // namespace

// A length of 0 sets no limit, which is how the file name fields are made.
QLineEdit *FRMCierres::texto(const char *nombre, int largo, QWidget *padre)
{
    auto *t = new QLineEdit(padre);
    t->setObjectName(QLatin1String(nombre));
    if (largo > 0)
        t->setMaxLength(largo);
    return t;
}

// Creates the controls, lays them out, loads settings and the data of the last purge, and connects
// the handlers at the end. The two buttons are not placed in m_panel, so disabling the panel
// during a run leaves Cancel usable.
FRMCierres::FRMCierres(QWidget *padre)
    : QDialog(padre), m_opcion(new ListaOpciones(this)), m_desde(new EditFecha(this)),
      m_hasta(new EditFecha(this)), m_panel(new QWidget(this)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    setObjectName(QStringLiteral("FRMCierres"));
    setWindowTitle(kCaption);
    m_titulo = kCaption;
    NombroAceptarCancelar(m_aceptar, m_cancelar, true);

    m_opcion->setObjectName(QStringLiteral("OPTListado"));
    for (const char *o : {"Depuración Movimientos", "Generación Asiento Cont.",
                          "Importación Movimientos", "Exportación Movimientos"})
        m_opcion->AddItem(QString::fromUtf8(o));
    // The change signals are connected near the end of the constructor, so presetting a choice
    // here runs no handler on controls that do not exist yet. The closing call to
    // DisposicionOpcion() applies it.
    m_opcion->setListIndex(1);
    auto *opciones = marco(QStringLiteral("&Opciones"), m_panel);
    pongo(opciones, {}, m_opcion);

    auto *fecha = marco(QStringLiteral("Fecha"), m_panel);
    m_desde->setObjectName(QStringLiteral("TXTFechaD"));
    m_hasta->setObjectName(QStringLiteral("TXTFechaH"));
    m_desde->setToolTip(QStringLiteral("Con Doble Click coloca la Fecha Período Desde"));
    m_hasta->setToolTip(QStringLiteral("Con Doble Click coloca la Fecha Período Hasta"));
    pongo(fecha, QStringLiteral("&Desde"), m_desde);
    pongo(fecha, QStringLiteral("&Hasta"), m_hasta, true);

    m_asiento = marco(QStringLiteral("Generación Asiento Contable"), m_panel);
    m_salida = new ListaOpciones(this);
    m_salida->setObjectName(QStringLiteral("OPTSalida"));
    m_salida->AddItem(QStringLiteral("Genera Archivo"));
    m_salida->AddItem(QStringLiteral("No Genera Archivo"));
    m_salida->setListIndex(0);
    m_nivel = new ListaOpciones(this);
    m_nivel->setObjectName(QStringLiteral("OPTNivel"));
    m_nivel->AddItem(QStringLiteral("Resumido"));
    m_nivel->AddItem(QStringLiteral("Detallado"));
    m_nivel->setListIndex(0);
    m_fuerzaFecha = new QCheckBox(QStringLiteral("&Fecha Cierre"), this);
    m_fuerzaFecha->setObjectName(QStringLiteral("CHKFzaFecha"));
    m_codigoD = texto("TXTCodigoD", 2, this);
    m_codigoH = texto("TXTCodigoH", 2, this);
    pongo(m_asiento, QStringLiteral("&Genera Archivo"), m_salida);
    pongo(m_asiento, QStringLiteral("&Tipo Asiento"), m_nivel, true);
    pongo(m_asiento, {}, m_fuerzaFecha, true);
    pongo(m_asiento, QStringLiteral("&Desde Código"), m_codigoD);
    pongo(m_asiento, QStringLiteral("&Hasta Código"), m_codigoH, true);
    auto *datosAsiento = marco(QStringLiteral("Asiento"), m_asiento);
    m_ctaD = texto("TXTCtaD", 6, this);
    m_ccCont = texto("TXTCCCont", 2, this);
    m_suCont = texto("TXTSUCont", 4, this);
    m_ncCont = texto("TXTNCCont", 8, this);
    m_texto = texto("TXTTexto", 50, this);
    pongo(datosAsiento, QStringLiteral("&Número Asiento"), m_ctaD);
    pongo(datosAsiento, QStringLiteral("&Comprobante"), m_ccCont);
    pongo(datosAsiento, {}, m_suCont, true);
    pongo(datosAsiento, {}, m_ncCont, true);
    pongo(datosAsiento, QStringLiteral("&Texto"), m_texto);
    // The number of items in the grid serves as a row below those in use: nine items fill two rows
    // here, so the inner frame goes to row 9. Later calls of pongo() continue beneath it.
    static_cast<QGridLayout *>(m_asiento->layout())
        ->addWidget(datosAsiento, m_asiento->layout()->count(), 0, 1, 6);
    // The data of each item is the format number that corro() passes on and DisposicionTipo()
    // tests, so the items can be reordered without touching either.
    m_formato = new QComboBox(this);
    m_formato->setObjectName(QStringLiteral("COMFormato"));
    m_formato->addItem(QStringLiteral("Versión 6.0/7.0 Windows"), 6);
    m_formato->addItem(QStringLiteral("Versión 5.0 Windows"), 5);
    m_formato->addItem(QStringLiteral("Versión 3.0 Windows"), 3);
    m_formato->setCurrentIndex(0);
    m_archAsto = texto("TXTArchAsto", 0, this);
    auto *examinar = new QPushButton(QStringLiteral("...."), this);
    examinar->setObjectName(QStringLiteral("CMDExaminar"));
    // The letters stored with the items are the values of ParametrosAsiento::condicion; the
    // preselected one is "N", the same as that field's default.
    m_condicion = new QComboBox(this);
    m_condicion->setObjectName(QStringLiteral("COMCondicion"));
    m_condicion->addItem(QStringLiteral("Generados"), QStringLiteral("G"));
    m_condicion->addItem(QStringLiteral("No Generados"), QStringLiteral("N"));
    m_condicion->addItem(QStringLiteral("Ambos"), QStringLiteral("A"));
    m_condicion->setCurrentIndex(1);
    m_renumera = new QCheckBox(QStringLiteral("&Renumera"), this);
    m_renumera->setObjectName(QStringLiteral("CHKRenumera"));
    pongo(m_asiento, QStringLiteral("&Formato Asto.Cont."), m_formato);
    pongo(m_asiento, QStringLiteral("&Arch."), m_archAsto);
    pongo(m_asiento, {}, examinar, true);
    pongo(m_asiento, QStringLiteral("Cond&ición"), m_condicion);
    pongo(m_asiento, {}, m_renumera, true);

    m_transferencia = marco(QStringLiteral("Importación/Exportación"), m_panel);
    m_archivo = texto("TXTArchivo", 0, this);
    m_examImport = new QPushButton(QStringLiteral("...."), this);
    m_examImport->setObjectName(QStringLiteral("CMDExamImport"));
    m_suc = texto("TXTSuc", 4, this);
    pongo(m_transferencia, QStringLiteral("&Nombre Archivo"), m_archivo);
    pongo(m_transferencia, {}, m_examImport, true);
    pongo(m_transferencia, QStringLiteral("&Sucursal"), m_suc);
    m_rango = marco(QStringLiteral("Comprobante"), m_transferencia);
    m_codD = texto("TXTCodD", 2, this);
    m_casaD = texto("TXTCasaD", 4, this);
    m_nroD = texto("TXTNroD", 8, this);
    m_codH = texto("TXTCodH", 2, this);
    m_casaH = texto("TXTCasaH", 4, this);
    m_nroH = texto("TXTNroH", 8, this);
    pongo(m_rango, QStringLiteral("&Desde"), m_codD);
    pongo(m_rango, {}, m_casaD, true);
    pongo(m_rango, {}, m_nroD, true);
    pongo(m_rango, QStringLiteral("&Hasta"), m_codH);
    pongo(m_rango, {}, m_casaH, true);
    pongo(m_rango, {}, m_nroH, true);
    // Same placing as for the entry data: five items are in the grid by now, so the range frame
    // takes row 5.
    static_cast<QGridLayout *>(m_transferencia->layout())
        ->addWidget(m_rango, m_transferencia->layout()->count(), 0, 1, 4);

    m_depuracion = marco(QStringLiteral("Depuración Movimientos"), m_panel);
    auto *unico = marco(QStringLiteral("Movimiento Unico de Depuración"), m_depuracion);
    m_depuCod = texto("TXTDepuCod", 2, this);
    m_depuCasa = texto("TXTDepuCasa", 4, this);
    m_depuNro = texto("TXTDepuNro", 8, this);
    m_depuCta = texto("TXTDepuCta", 12, this);
    m_nombreCuenta = new QLabel(this);
    m_nombreCuenta->setObjectName(QStringLiteral("LBLTexto"));
    pongo(unico, QStringLiteral("&Código"), m_depuCod);
    pongo(unico, QStringLiteral("&Número"), m_depuCasa);
    pongo(unico, {}, m_depuNro, true);
    pongo(unico, QStringLiteral("&Cuenta de Contrapartida"), m_depuCta);
    pongo(unico, {}, m_nombreCuenta, true);
    pongo(m_depuracion, {}, unico);

    m_panelMovimiento = marco(QString(), this);
    for (const char *n : kMovimiento) {
        auto *valor = new QLabel(this);
        valor->setObjectName(QStringLiteral("LBL") + QString::fromLatin1(n));
        m_valores.insert(QString::fromLatin1(n), valor);
        pongo(m_panelMovimiento, QString::fromLatin1(n), valor);
    }
    m_panelContadores = marco(QString(), this);
    for (const char *n : kContadores) {
        auto *valor = new QLabel(this);
        valor->setObjectName(QStringLiteral("LBL") + QString::fromLatin1(n));
        m_valores.insert(QString::fromLatin1(n), valor);
        pongo(m_panelContadores, QString::fromLatin1(n), valor);
    }
    m_panelProceso = marco(QStringLiteral("Proceso"), this);
    m_estado = new QLabel(this);
    m_estado->setObjectName(QStringLiteral("LBLEstado"));
    m_progreso = new QProgressBar(this);
    m_progreso->setObjectName(QStringLiteral("PGBImportando"));
    m_progreso->setRange(0, 100);
    pongo(m_panelProceso, {}, m_estado);
    pongo(m_panelProceso, {}, m_progreso);

    // Three columns: the operation and the entry, the transfer and the purge, the panels of a
    // run; the buttons below them.
    auto *enPanel = new QHBoxLayout(m_panel);
    auto *primera = new QVBoxLayout;
    auto *segunda = new QVBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(opciones), static_cast<QWidget *>(fecha),
                       static_cast<QWidget *>(m_asiento)})
        primera->addWidget(w);
    primera->addStretch();
    segunda->addWidget(m_transferencia);
    segunda->addWidget(m_depuracion);
    segunda->addStretch();
    enPanel->addLayout(primera);
    enPanel->addLayout(segunda);
    // The panels of a run stand beside m_panel and not inside it, so they stay enabled while the
    // input is locked.
    auto *paneles = new QVBoxLayout;
    for (QWidget *w : {m_panelMovimiento, m_panelContadores, m_panelProceso})
        paneles->addWidget(w);
    paneles->addStretch();
    auto *fila = new QHBoxLayout;
    fila->addWidget(m_panel);
    fila->addLayout(paneles);
    auto *botones = new QHBoxLayout;
    botones->addWidget(m_aceptar);
    botones->addWidget(m_cancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(fila);
    todo->addLayout(botones);
    // The settings as stored now: another workstation may have changed them since the start.
    RutinasSarvel::CargoDatosGenerales();
    QString usuario;
    // Both results are strings of one-letter flags read by position: the fifth letter of the MF
    // one restricts the import to the entry period when it is "N", and in the CI one the letter at
    // the option's position disables that option when it is "S".
    m_bloqueosMF = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("MF"), PerfilUsuario);
    usuario.clear();
    m_bloqueosCI = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("CI"), PerfilUsuario);
    // The fields of the last purge are proposed again, from the offsets at which the purge writes
    // them to this row: code at 10, branch at 15, number at 20, account at 30. Padding to 100
    // makes a missing or short row give blanks, which are trimmed to empty fields.
    const QString ultima =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00130")).leftJustified(100, u' ');
    m_depuCod->setText(ultima.mid(10, 2).trimmed());
    m_depuCasa->setText(ultima.mid(15, 4).trimmed());
    m_depuNro->setText(ultima.mid(20, 8).trimmed());
    m_depuCta->setText(ultima.mid(30, 12).trimmed());
    limpioPaneles();

    RutinasGenerales::InicializoFormulario(this);
    for (EditFecha *campo : {m_desde, m_hasta}) {
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) {
            RutinasGenerales::AbroCalendario(this, *campo);
        });
        RutinasGenerales::AlDejarCampo(
            *campo, [this, campo] { RutinasPemrin::DejoFecha(*campo, m_cancelar); });
        // A double click fills in the start or the end of the entry period, depending on the
        // field, and goes on to the next control.
        AlDobleClic(campo, [this, campo] {
            campo->setValor(campo == m_desde ? DatosGenerales.PeriodoFondos.IngresoDesde
                                             : DatosGenerales.PeriodoFondos.IngresoHasta);
            RutinasGenerales::PasoSiguienteControl(this);
        });
    }
    // The code lookup is shared by five fields. After a choice, a range code moves on to its
    // branch, and the purge code is checked at once instead of waiting for the field to be left.
    for (QLineEdit *campo : {m_codigoD, m_codigoH, m_codD, m_codH, m_depuCod})
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) {
            if (!RutinasPemrin::ConsultoCodigosComprobante(*campo))
                return;
            if (campo == m_codD || campo == m_codH)
                RutinasGenerales::DoyFoco(campo == m_codD ? m_casaD : m_casaH);
            else if (campo == m_depuCod)
                ControloCodigo();
        });
    // Copying the from-code gives a range of a single code.
    AlDobleClic(m_codigoH, [this] { m_codigoH->setText(m_codigoD->text()); });
    for (QLineEdit *campo : {m_codD, m_codH})
        AlDobleClic(campo, [this, campo] {
            // The lookup answers through globals: Encontrado tells whether a movement was chosen,
            // and ParametrosTexto holds its code, branch and number in that order.
            RutinasPemrin::ConsultoMovimientosRango(campo, *m_desde, *m_hasta);
            if (Encontrado) {
                const bool desde = campo == m_codD;
                (desde ? m_codD : m_codH)->setText(RutinasGenerales::ParametrosTexto[0].trimmed());
                (desde ? m_casaD : m_casaH)
                    ->setText(RutinasGenerales::ParametrosTexto[1].trimmed());
                (desde ? m_nroD : m_nroH)->setText(RutinasGenerales::ParametrosTexto[2].trimmed());
            }
            // The focus moves on even when nothing was chosen: from the start of the range to its
            // end, and from the end to Accept.
            RutinasGenerales::DoyFoco(campo == m_codD ? static_cast<QWidget *>(m_codH)
                                                      : static_cast<QWidget *>(m_aceptar));
        });
    // The filter sees the field receive the focus, which is when eventFilter() proposes a number.
    m_ctaD->installEventFilter(this);
    // The next entry number is worked out for the end date, so nothing happens until that date is
    // valid.
    AlDobleClic(m_ctaD, [this] {
        if (!m_hasta->Valor().isValid())
            return;
        m_ctaD->setText(RutinasPemrin::ProximoNumeroAsiento(m_hasta->Valor(), m_ctaD->text()));
        RutinasGenerales::PasoSiguienteControl(this);
    });
    // A blank number stays blank, so that controloAsiento() can still report it as missing; zeros
    // filled in here would pass that check.
    RutinasGenerales::AlDejarCampo(*m_ncCont, [this] {
        if (!m_ncCont->text().trimmed().isEmpty())
            m_ncCont->setText(Cierres::ConCeros(m_ncCont->text(), 8));
    });
    AlDobleClic(m_suCont, [this] { m_suCont->setText(DatosGenerales.Sucursal.left(4)); });
    AlClicDerecho(m_texto, [this](Qt::KeyboardModifiers) {
        if (RutinasPemrin::ConsultoTablas(*m_texto, QStringLiteral("SI731"), 3, 50)) {
            m_texto->setText(RutinasGenerales::ParametrosTexto[0].trimmed());
            RutinasGenerales::PasoSiguienteControl(this);
        }
    });
    // Fills in zeros for an empty branch, which the purge demands; a typed one is left alone. The
    // number below works the same way.
    AlDobleClic(m_depuCasa, [this] {
        if (m_depuCasa->text().isEmpty())
            m_depuCasa->setText(QStringLiteral("0000"));
    });
    AlDobleClic(m_depuNro, [this] {
        if (m_depuNro->text().isEmpty())
            m_depuNro->setText(QStringLiteral("00000000"));
    });
    RutinasGenerales::AlDejarCampo(*m_depuCod, [this] { ControloCodigo(); });
    // The check can show a message and clear the field, so it is skipped when FocoEnSalida()
    // holds.
    RutinasGenerales::AlDejarCampo(*m_depuCta, [this] {
        if (!RutinasGenerales::FocoEnSalida())
            ControloCuenta();
    });
    AlClicDerecho(m_depuCta, [this](Qt::KeyboardModifiers) {
        // The answer comes back in a global. It is emptied before the lookup and again when taken,
        // so that a choice made for another field is not read as this one's.
        RespuestaConsulta.clear();
        if (!RutinasPemrin::ConsultoCuentasFondos(m_depuCta))
            return;
        const QString elegida = std::exchange(RespuestaConsulta, QString()).trimmed();
        if (!elegida.isEmpty()) {
            m_depuCta->setText(elegida);
            // Text set by code does not pass through the leaving of the field, so the check is
            // called here; it also shows the account's name.
            ControloCuenta();
        }
    });
    // The entry file keeps its full name, while the import below takes the name without its
    // extension.
    connect(examinar, &QPushButton::clicked, this, [this] {
        examino(m_archAsto, QStringLiteral("Asientos (ACFDOS*.DAT);;Todos los .DAT (*.DAT)"),
                false);
    });
    connect(m_examImport, &QPushButton::clicked, this,
            [this] { examino(m_archivo, QStringLiteral("Todos los .DAT (*.DAT)"), true); });
    // Option, level and format each decide what can be edited. The last two go straight to
    // DisposicionTipo(), which DisposicionOpcion() also calls at its end.
    connect(m_opcion, &ListaOpciones::Cambio, this, [this] { DisposicionOpcion(); });
    connect(m_nivel, &ListaOpciones::Cambio, this, [this] { DisposicionTipo(); });
    connect(m_formato, &QComboBox::currentIndexChanged, this, [this] { DisposicionTipo(); });
    connect(m_aceptar, &QPushButton::clicked, this, &FRMCierres::Aceptar);
    connect(m_cancelar, &QPushButton::clicked, this, &FRMCierres::Cancelar);
    DisposicionOpcion();
}

// The event is passed on in every case, so the field still handles its focus normally after the
// text is set.
bool FRMCierres::eventFilter(QObject *objeto, QEvent *evento)
{
    // An empty entry number takes the prefix of the funds entries, zeros after it.
    if (objeto == m_ctaD && evento->type() == QEvent::FocusIn && m_ctaD->text().isEmpty()) {
        const QString prefijo = DatosGenerales.PeriodoFondos.Prefijo.trimmed();
        // With prefix "12" the field shows "120000". Without a prefix it stays empty, and
        // controloAsiento() will ask for the number.
        if (!prefijo.isEmpty())
            m_ctaD->setText(prefijo.leftJustified(6, u'0'));
    }
    return QDialog::eventFilter(objeto, evento);
}

// Opens the file chooser with the company's folder and the current text. When the user gives up,
// the field keeps its content and the focus stays.
void FRMCierres::examino(QLineEdit *campo, const QString &filtro, bool sinExtension)
{
    const std::optional<QString> elegido = Dialogos::ElijoArchivo(
        {m_titulo, DirectorioEmpresaActual, campo->text().trimmed(), filtro, false});
    if (!elegido)
        return;
    const QFileInfo f(*elegido);
    // Only the last extension is dropped: MOV.01.DAT in folder C:/DATOS becomes C:/DATOS/MOV.01.
    campo->setText(sinExtension ? f.absolutePath() + u'/' + f.completeBaseName() : *elegido);
    RutinasGenerales::PasoSiguienteControl(this);
}

// "1" purge, "2" accounting entry, "3" import, "4" export. The number follows from the order in
// which the constructor adds the items, and the titles in Aceptar() and the user's flags use that
// order too.
QString FRMCierres::opcion() const
{
    return QString::number(m_opcion->ListIndex() + 1);
}

// Shows and enables the frames for the chosen option. The transfer frame is visible for import and
// export and the purge frame for the other two, so one of them is on view at a time.
void FRMCierres::DisposicionOpcion()
{
    const QString o = opcion();
    // The purge takes everything up to the end date, so the start date is closed for it.
    m_desde->setEnabled(o != QLatin1String("1"));
    m_asiento->setEnabled(o == QLatin1String("2"));
    const bool transfiere = o == QLatin1String("3") || o == QLatin1String("4");
    m_transferencia->setVisible(transfiere);
    m_transferencia->setEnabled(transfiere);
    m_rango->setEnabled(o == QLatin1String("4"));
    m_examImport->setVisible(o == QLatin1String("3"));
    m_depuracion->setEnabled(o == QLatin1String("1"));
    m_depuracion->setVisible(o == QLatin1String("1") || o == QLatin1String("2"));
    // A user limited to the entry period gets its dates proposed. The limit itself travels with
    // the run, in soloPeriodoFondos.
    if (o == QLatin1String("3") && m_bloqueosMF.mid(4, 1) == QLatin1String("N")) {
        m_desde->setValor(DatosGenerales.PeriodoFondos.IngresoDesde);
        m_hasta->setValor(DatosGenerales.PeriodoFondos.IngresoHasta);
    }
    // Each return to this option puts back the default file name, replacing whatever was typed
    // before.
    if (o == QLatin1String("2")) {
        m_archAsto->setText(DirectorioEmpresaActual + QStringLiteral("ACFDOS.DAT"));
        // The path of the company's folder is seen whole.
        m_archAsto->setMinimumWidth(
            m_archAsto->fontMetrics().horizontalAdvance(m_archAsto->text()) + 16);
    }
    DisposicionTipo();
}

// Called after a change of option, level or format. Voucher and text belong to a summary entry;
// the forced closing date belongs to a detailed one.
void FRMCierres::DisposicionTipo()
{
    const bool resumido = m_nivel->ListIndex() == 0;
    for (QLineEdit *campo : {m_ccCont, m_ncCont, m_suCont, m_texto})
        campo->setEnabled(resumido);
    m_fuerzaFecha->setEnabled(!resumido);
    // Choosing movements by their generated state needs a detailed entry, a format other than 3
    // and direct entry in the settings. controloAsiento() looks at this enabled state before it
    // asks for confirmation.
    m_condicion->setEnabled(!resumido && m_formato->currentData().toInt() != 3 &&
                            DatosGenerales.PeriodoFondos.AsientoDirecto == QLatin1String("S"));
}

// True when the code exists and its type suits a funds movement. A blank code gives false without
// a message, which controloDepuracion() tells the user itself; a rejected one is reported and
// cleared.
bool FRMCierres::ControloCodigo()
{
    const QString codigo = m_depuCod->text().trimmed();
    if (codigo.isEmpty())
        return false;
    const QString fila = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo);
    QString mensaje;
    if (fila.isEmpty())
        mensaje = QStringLiteral("No existe el Código de movimiento ") + codigo;
    else if (!QStringLiteral("OP/CP/DP/FP/BD/CF/DF/RF/FC/ND/NC/RC")
                  .split(u'/')
                  .contains(fila.mid(15, 2)))
        mensaje = QStringLiteral("El Código de movimiento ") + codigo +
                  QStringLiteral(" no corresponde a un tipo válido para Movimiento de Fondos.");
    if (mensaje.isEmpty())
        return true;
    aviso(mensaje, windowTitle());
    m_depuCod->clear();
    return false;
}

// True when the account exists, takes postings and is of kind "Y". That kind is required because
// the purge leaves such lines out of its summary, so the balancing line does not pile up again in
// a later purge. A blank field gives false without a message.
bool FRMCierres::ControloCuenta()
{
    if (m_depuCta->text().trimmed().isEmpty()) {
        m_nombreCuenta->clear();
        return false;
    }
    ClsPlanctas cuenta;
    cuenta.setConexionActiva(*ConexionGestion);
    // An empty result means that no account was found, so the tests on its other data come after
    // this one.
    const QString numero = RutinasPemrin::LeoCuentaFondos(cuenta, m_depuCta->text());
    QString mensaje;
    if (numero.isEmpty())
        mensaje = QStringLiteral("La Cuenta No Existe.");
    else if (cuenta.IMPUTABLE().trimmed() == QLatin1String("N"))
        mensaje = QStringLiteral("Cuenta No Imputable.");
    else if (cuenta.TIPOCUENTA().trimmed() != QLatin1String("Y"))
        mensaje = QStringLiteral("La Cuenta No es de Contrapartida.");
    if (!mensaje.isEmpty()) {
        aviso(mensaje, windowTitle(), Dialogos::Icono::Informacion);
        m_depuCta->clear();
        m_nombreCuenta->clear();
        return false;
    }
    // The field takes the number as it was found, which may differ from what was typed, and
    // corro() passes it on from there.
    m_depuCta->setText(numero);
    m_nombreCuenta->setText(cuenta.NOMCUENTA().trimmed());
    return true;
}

// Hides the panels and empties their labels, so nothing of a previous run is left; Aceptar() then
// shows those the option uses.
void FRMCierres::limpioPaneles()
{
    for (QGroupBox *p : {m_panelMovimiento, m_panelContadores, m_panelProceso})
        p->hide();
    for (QLabel *valor : std::as_const(m_valores))
        valor->clear();
    m_estado->clear();
    m_progreso->setValue(0);
}

// Checks the data of the accounting entry in order, puts the focus where the user can correct it,
// and as its last step asks for the output of the listing.
bool FRMCierres::controloAsiento()
{
    const QString sistema = DatosGenerales.PeriodoFondos.TipoContab;
    if (sistema != QLatin1String("C") && sistema != QLatin1String("B")) {
        aviso(QStringLiteral("Sistema de Contabilidad no indicado"), m_titulo);
        RutinasGenerales::DoyFoco(m_cancelar);
        return false;
    }
    // The entry number is needed at both levels. A summary entry also needs voucher code and
    // number, while its branch may stay blank.
    const bool resumido = m_nivel->ListIndex() == 0;
    if (m_ctaD->text().trimmed().isEmpty() ||
        (resumido &&
         (m_ccCont->text().trimmed().isEmpty() || m_ncCont->text().trimmed().isEmpty()))) {
        aviso(QStringLiteral("Datos del Asiento Incompletos"), m_titulo);
        RutinasGenerales::DoyFoco(m_ctaD);
        return false;
    }
    // An empty to-code is below any from-code.
    if (m_codigoD->text().trimmed() > m_codigoH->text().trimmed()) {
        aviso(QStringLiteral("Código Desde Mayor al Hasta"), m_titulo);
        RutinasGenerales::DoyFoco(m_codigoD);
        return false;
    }
    // A disabled list can still hold an earlier choice, so the question is asked only when the
    // list can be used and takes in movements already generated.
    if (m_condicion->isEnabled() && m_condicion->currentData().toString() != QLatin1String("N") &&
        Dialogos::MsgBox(QStringLiteral("Está seguro que desea volver a generar el asiento para "
                                        "los comprobantes ya generados ?"),
                         Dialogos::Icono::Pregunta, m_titulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si) {
        RutinasGenerales::DoyFoco(m_condicion);
        return false;
    }
    // The output window answers through this global. Clearing it first keeps an "ACEPTAR" left by
    // another window from passing as the user's consent.
    CodigoConsulta.clear();
    FRMSalida::Muestro(this);
    return CodigoConsulta == QLatin1String("ACEPTAR");
}

// Checks the purge data in the order in which it is shown. The first failure stops with the focus
// on Cancel.
bool FRMCierres::controloDepuracion(const QDate &hasta)
{
    // An empty message means that the check just called has already told the user what is wrong.
    const auto paro = [this](const QString &mensaje, Dialogos::Icono icono) {
        if (!mensaje.isEmpty())
            aviso(mensaje, m_titulo, icono);
        RutinasGenerales::DoyFoco(m_cancelar);
        return false;
    };
    const auto atencion = Dialogos::Icono::Exclamacion;
    const QDate ultimo = DatosGenerales.PeriodoFondos.AsientoHasta;
    // A typed date may not pass the last accounting entry, and without such an entry any typed
    // date is refused. An empty date means a total purge: it skips this test, and the run asks for
    // its own confirmation.
    if (m_hasta->Valor().isValid() && (!ultimo.isValid() || hasta > ultimo))
        return paro(QStringLiteral("Fecha Depuración Mayor a Ultimo Asiento"), atencion);
    if (m_depuCod->text().trimmed().isEmpty())
        return paro(QStringLiteral("Debe ingresar el Código de movimiento."), atencion);
    if (!ControloCodigo())
        return paro({}, atencion);
    if (m_depuCasa->text().trimmed().isEmpty() || m_depuNro->text().trimmed().isEmpty())
        return paro(QStringLiteral("Debe ingresar Casa y Número para el movimiento único."),
                    atencion);
    // corro() passes these two fields as they stand, so the padding must be in place before the
    // run builds the summary movement's key.
    m_depuCasa->setText(Cierres::ConCeros(m_depuCasa->text(), 4));
    m_depuNro->setText(Cierres::ConCeros(m_depuNro->text(), 8));
    if (m_depuCta->text().trimmed().isEmpty())
        return paro(QStringLiteral("Falta ingresar la Cuenta"), Dialogos::Icono::Informacion);
    if (!ControloCuenta())
        return paro({}, atencion);
    return true;
}

// Decides whether the run may start, and leaves in desde and hasta the dates it will use. The
// user's permission comes first, then the dates, then the checks of the option; the general
// confirmation is last, so it is not asked for data that would be refused.
bool FRMCierres::controlo(QDate &desde, QDate &hasta)
{
    const QString o = opcion();
    const int posicion = o.toInt();
    // Options count from 1 and the letters from 0, so option 2 looks at the second letter. A
    // string too short to reach it blocks nothing.
    if (m_bloqueosCI.mid(posicion - 1, 1) == QLatin1String("S")) {
        RutinasGenerales::VerificoInhabilitacion(posicion, m_bloqueosCI);
        aviso(QStringLiteral("Opción No habilitada para el usuario"), m_titulo);
        return false;
    }
    // An empty field opens that side of the range: with both empty it runs from 1900-01-01 to
    // 2099-12-31.
    desde = m_desde->Valor().isValid() ? m_desde->Valor() : kPrimerDia;
    hasta = m_hasta->Valor().isValid() ? m_hasta->Valor() : kUltimoDia;
    if (desde > hasta) {
        aviso(QStringLiteral("Fecha Desde Mayor a Hasta"), m_titulo);
        RutinasGenerales::DoyFoco(m_desde);
        return false;
    }
    if (o == QLatin1String("2") && !controloAsiento())
        return false;
    if ((o == QLatin1String("3") || o == QLatin1String("4")) &&
        m_archivo->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Falta Nombre de Archivo"), m_titulo);
        RutinasGenerales::DoyFoco(m_archivo);
        return false;
    }
    if (o == QLatin1String("4")) {
        // The export range starts from a code set to the right in two places, so "A" becomes " A",
        // and from padded branch and number. The fields are rewritten so that the user sees the
        // values used.
        m_codD->setText(m_codD->text().trimmed().rightJustified(2, u' '));
        m_casaD->setText(Cierres::ConCeros(m_casaD->text(), 4));
        m_nroD->setText(Cierres::ConCeros(m_nroD->text(), 8));
    }
    if (o == QLatin1String("1") && !controloDepuracion(hasta))
        return false;
    if (Dialogos::MsgBox(QStringLiteral("Está Seguro?"), Dialogos::Icono::Pregunta, m_titulo,
                         Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si) {
        RutinasGenerales::DoyFoco(m_cancelar);
        return false;
    }
    return true;
}

// Ties the run to this window through callbacks, so the run needs to know nothing of its labels.
// They hold this window's pointer and therefore must not outlive it.
Cierres::Seguimiento FRMCierres::seguimiento()
{
    Cierres::Seguimiento s;
    // Reads the flag at each call and does not copy it, so a cancellation made during the run is
    // seen at the run's next question.
    s.cancelo = [this] { return m_cancelado; };
    s.movimiento = [this](const QDate &fecha, const QString &comprobante, int renglones,
                          const QString &cuenta) {
        m_valores.value(QStringLiteral("Fecha"))->setText(fechaVista(fecha));
        m_valores.value(QStringLiteral("Comprobante"))->setText(comprobante);
        m_valores.value(QStringLiteral("Cant.Registros"))->setText(QString::number(renglones));
        m_valores.value(QStringLiteral("Cuenta"))->setText(cuenta.trimmed());
    };
    s.contador = [this](const QString &nombre, int valor) {
        // A counter without a label is ignored, because the lookup then gives a null pointer.
        if (QLabel *l = m_valores.value(nombre))
            l->setText(QString::number(valor));
    };
    s.avance = [this](int porcentaje) { m_progreso->setValue(porcentaje); };
    s.estado = [this](const QString &texto) { m_estado->setText(texto); };
    return s;
}

// Fills the parameters of the chosen option and runs it. False means that it was stopped, refused
// or failed, and Aceptar() shows that as interrupted.
bool FRMCierres::corro(const QDate &desde, const QDate &hasta)
{
    const QString o = opcion();
    const Cierres::Seguimiento s = seguimiento();
    if (o == QLatin1String("1"))
        return Cierres::DepuroMovimientos(
            {m_hasta->Valor().isValid() ? hasta : Cierres::kDepuracionTotal,
             m_depuCod->text().trimmed(), m_depuCasa->text(), m_depuNro->text(),
             m_depuCta->text().trimmed()},
            s);
    if (o == QLatin1String("2")) {
        Cierres::ParametrosAsiento p;
        p.desde = desde;
        p.hasta = hasta;
        p.generaArchivo = m_salida->ListIndex() == 0;
        p.resumido = m_nivel->ListIndex() == 0;
        p.fechaCierre = m_fuerzaFecha->isChecked();
        p.codigoDesde = m_codigoD->text();
        p.codigoHasta = m_codigoH->text();
        p.asiento = m_ctaD->text();
        p.codigoComp = m_ccCont->text();
        p.sucursalComp = m_suCont->text();
        p.numeroComp = m_ncCont->text();
        p.texto = m_texto->text();
        p.formato = m_formato->currentData().toInt();
        p.archivo = m_archAsto->text().trimmed();
        p.condicion = m_condicion->currentData().toString();
        p.renumera = m_renumera->isChecked();
        // Works on a copy of the global listing settings, with its cancel mark cleared so that an
        // earlier listing does not stop this one.
        RegistroListado r = ListadoGlobal;
        r.Cancelado = false;
        RutinasImpresion::AbroListado(r);
        // If the user cancels while the listing is being opened, the entry is not generated at
        // all.
        const bool bien = !r.Cancelado && Cierres::GeneroAsiento(p, s, &r);
        // The run writes back the entry number it starts with and the padded voucher data, so the
        // fields show what was used, even when it was stopped.
        m_ctaD->setText(p.asiento);
        m_ncCont->setText(p.numeroComp);
        m_ccCont->setText(p.codigoComp);
        m_suCont->setText(p.sucursalComp);
        return bien;
    }
    // Import and export share dates, file and branch; the voucher range is added for the export
    // only.
    Cierres::ParametrosTransferencia p;
    p.desde = desde;
    p.hasta = hasta;
    p.archivo = m_archivo->text();
    p.sucursal = m_suc->text();
    if (o == QLatin1String("3")) {
        // The same flag that proposes the dates in DisposicionOpcion(). Passing it lets the run
        // hold to the period even if the user changes them.
        p.soloPeriodoFondos = m_bloqueosMF.mid(4, 1) == QLatin1String("N");
        return Cierres::ImportoMovimientos(p, s);
    }
    p.codigoDesde = m_codD->text();
    p.casaDesde = m_casaD->text();
    p.numeroDesde = m_nroD->text();
    p.codigoHasta = m_codH->text();
    p.casaHasta = m_casaH->text();
    p.numeroHasta = m_nroH->text();
    return Cierres::ExportoMovimientos(p, s);
}

// The course of a run: clear, check, lock, run, report, unlock. A failed check returns before
// anything is locked, so the user can correct the data and try again.
void FRMCierres::Aceptar()
{
    m_cancelado = false;
    limpioPaneles();
    const QString o = opcion();
    const char *const titulos[] = {"Depurar Movimientos", "Generar Asiento Contable",
                                   "Importar Movimientos", "Exportar Movimientos"};
    // Set before the checks so that their messages carry the title of the operation.
    m_titulo = QString::fromUtf8(titulos[o.toInt() - 1]);
    QDate desde, hasta;
    if (!controlo(desde, hasta))
        return;
    bool bien = false;
    {
        // The hourglass lasts to the end of this block, so it is gone before the closing message
        // appears.
        const Sistema::RelojDeArena reloj;
        // With panel and Accept disabled, neither can the parameters change under the run nor can
        // a second one be started.
        m_panel->setEnabled(false);
        m_aceptar->setEnabled(false);
        RutinasGenerales::DoyFoco(m_cancelar);
        m_panelProceso->show();
        // The purge reports movements and no counters, the transfers show counters only, and the
        // accounting entry uses both panels.
        m_panelMovimiento->setVisible(o == QLatin1String("1") || o == QLatin1String("2"));
        m_panelContadores->setVisible(o != QLatin1String("1"));
        // While this is set, Cancelar() asks about interrupting instead of closing the window.
        m_corriendo = true;
        // A cancellation confirmed too late for the run to notice is still reported as an
        // interruption.
        bien = corro(desde, hasta) && !m_cancelado;
        m_corriendo = false;
    }
    m_estado->setText(bien ? QStringLiteral("Terminado") : QStringLiteral("Interrumpido"));
    aviso(bien ? QStringLiteral("Proceso Terminado") : QStringLiteral("Proceso Interrumpido"),
          m_titulo);
    m_cancelado = false;
    m_panel->setEnabled(true);
    m_aceptar->setEnabled(true);
}

void FRMCierres::Cancelar()
{
    if (!m_corriendo) {
        // The base class is named explicitly: this class's own reject() calls Cancelar(), so an
        // unqualified call would recurse without end.
        QDialog::reject();
        return;
    }
    if (Dialogos::MsgBox(QStringLiteral("Desea Interrumpir el Proceso?"), Dialogos::Icono::Pregunta,
                         kCaption, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) == Dialogos::Respuesta::Si) {
        m_estado->setText(QStringLiteral("Interrumpido"));
        // Only the flag is set. The run ends when it next asks for it, and Aceptar() then unlocks
        // the window.
        m_cancelado = true;
    }
}

// Qt sends Escape and the window's close button here too, so they also go through the question and
// cannot close the dialog under a running process.
void FRMCierres::reject()
{
    Cancelar();
}
