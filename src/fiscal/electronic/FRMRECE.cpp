/*
 * Runs a three-tab dialog that writes the electronic-voucher request file for a month, processes
 * the answer file and lists the vouchers it rejected. Aceptar acts on the current tab through
 * generoSoporte or impresion, and an impresion that was not cancelled goes on to load the rejected
 * vouchers from the same file. Both jobs are given cancelo as a callback; it lets pending events
 * through, so a click on the cancel button can raise m_pedidoDeCancelar in the middle of a job.
 * corro brackets each job and locks the tabs and the accept button meanwhile. Global variables
 * carry the mode in and pass data to and from the windows opened here.
 */
#include "FRMRECE.h"

#include "Botonera.h"
#include "ClsCuentaCorriente.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "ImpresionRECE.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RespuestaRECE.h"
#include "RutinasDorselCodigosAfip.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasSarvelTiposComprobante.h"
#include "Sistema.h"
#include "SoporteRECE.h"
#include "TablasFilas.h"
#include "Ventanas.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Key of the remembered output folder: the constructor reads it and generoSoporte writes it.
const QString kParametroCarpetaRECE = QStringLiteral("00117");

QGroupBox *marcoRECE(const QString &titulo, QWidget *padre)
{
    return new QGroupBox(titulo, padre);
}

// Day first, with two digits for day and month; an invalid date gives an empty cell.
QString fechaRechazo(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

// The controls are created without a parent. Adding them to the layouts and tabs below gives them
// one, and with it their owner, so a control left out of the layouts would not be deleted with the
// dialog.
FRMRECE::FRMRECE(QWidget *parent)
    : QDialog(parent), m_tabs(new QTabWidget(this)), m_mes(new QLineEdit), m_anio(new QLineEdit),
      m_carpeta(new QLineEdit), m_progresoSoporte(new QProgressBar), m_estadoSoporte(new QLabel),
      m_archivo(new QLineEdit), m_elijoArchivo(new QPushButton(QStringLiteral("..."))),
      m_todos(new QCheckBox(QStringLiteral("&Reprocesar Todos"))),
      m_reprocesar(new QPushButton(QStringLiteral("Reprocesar"))),
      m_acumular(new QCheckBox(QStringLiteral("Ac&umular Artículos"))),
      m_progresoRespuesta(new QProgressBar), m_estadoRespuesta(new QLabel),
      m_rechazados(new QTableWidget), m_aceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    // Lives until the constructor ends, so it covers the loading of messages and parameters below.
    const Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMRECE"));
    for (auto [w, nombre] : std::initializer_list<std::pair<QWidget *, const char *>>{
             {m_tabs, "TABDatos"},
             {m_mes, "TXTMes"},
             {m_anio, "TXTAnio"},
             {m_carpeta, "TXTPath"},
             {m_progresoSoporte, "ProgressBar1"},
             {m_archivo, "TXTArchivo"},
             {m_elijoArchivo, "CMDArchivo"},
             {m_todos, "CHKReprocesar"},
             {m_reprocesar, "CMDReprocesar"},
             {m_acumular, "CHKAcumularArticulos"},
             {m_progresoRespuesta, "ProgressBar2"},
             {m_rechazados, "MSFRechazados"},
             {m_aceptar, "CMDAceptar"},
             {m_cancelar, "CMDCancelar"}})
        w->setObjectName(QLatin1String(nombre));

    // The request file.
    auto *soporte = new QWidget;
    auto *periodo = marcoRECE(QStringLiteral("Período de Información"), soporte);
    auto *gp = new QGridLayout(periodo);
    m_mes->setMaxLength(2);
    m_anio->setMaxLength(4);
    gp->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Mes"), m_mes, periodo), 0, 0);
    gp->addWidget(m_mes, 0, 1);
    gp->addWidget(RutinasGenerales::Rotulo(QStringLiteral("Añ&o"), m_anio, periodo), 0, 2);
    gp->addWidget(m_anio, 0, 3);
    auto *ubicacion = marcoRECE(QStringLiteral("&Ubicación del Archivo a Generar"), soporte);
    (new QHBoxLayout(ubicacion))->addWidget(m_carpeta);
    auto *enProceso1 = marcoRECE(QStringLiteral("En Proceso"), soporte);
    auto *v1 = new QVBoxLayout(enProceso1);
    v1->addWidget(m_progresoSoporte);
    v1->addWidget(m_estadoSoporte);
    auto *vs = new QVBoxLayout(soporte);
    vs->addWidget(periodo);
    vs->addWidget(ubicacion);
    vs->addWidget(enProceso1);
    vs->addStretch();

    // The answer file.
    auto *respuesta = new QWidget;
    auto *archivo = marcoRECE(QStringLiteral("Archivo a &Procesar"), respuesta);
    auto *ha = new QHBoxLayout(archivo);
    ha->addWidget(m_archivo, 1);
    ha->addWidget(m_elijoArchivo);
    auto *opciones = new QHBoxLayout;
    opciones->addWidget(m_todos);
    opciones->addWidget(m_reprocesar);
    opciones->addWidget(m_acumular);
    opciones->addStretch();
    auto *enProceso2 = marcoRECE(QStringLiteral("En Proceso"), respuesta);
    auto *v2 = new QVBoxLayout(enProceso2);
    v2->addWidget(m_progresoRespuesta);
    v2->addWidget(m_estadoRespuesta);
    auto *vr = new QVBoxLayout(respuesta);
    vr->addWidget(archivo);
    vr->addLayout(opciones);
    vr->addWidget(enProceso2);
    vr->addStretch();

    // The rejected vouchers.
    m_rechazados->setColumnCount(7);
    m_rechazados->setHorizontalHeaderLabels(
        {QStringLiteral("Tipo de Comprobante"), QStringLiteral("Numero de Comprobante"),
         QStringLiteral("Fecha de Emisión"), QStringLiteral("Cod.Documento"),
         QStringLiteral("Nro.Documento"), QStringLiteral("Fecha de Rechazo"),
         QStringLiteral("Motivo")});
    // Dividing by 15 gives pixels: 1710 becomes 114 for the first column, unless its heading asks
    // for more.
    const int anchos[] = {1710, 1905, 1440, 1350, 1395, 1500, 1590};
    // The original's widths, widened where the heading's font needs more.
    for (int c = 0; c < 7; ++c)
        m_rechazados->setColumnWidth(
            c, std::max(anchos[c] / 15, m_rechazados->horizontalHeader()->sectionSizeHint(c)));
    m_rechazados->verticalHeader()->hide();
    m_rechazados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rechazados->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_rechazados->setFocusPolicy(Qt::StrongFocus);
    m_rechazados->setMouseTracking(true);

    // The order of the tabs matters: Aceptar tells the jobs apart by index 0 and 1, and
    // CargoComprobantesRechazados jumps to index 2.
    m_tabs->addTab(soporte, QStringLiteral("Generación del Soporte"));
    m_tabs->addTab(respuesta, QStringLiteral("Actualización e Impresion"));
    m_tabs->addTab(m_rechazados, QStringLiteral("Comprobantes Rechazados"));

    auto *botones = FilaALaDerecha({m_aceptar, m_cancelar});
    auto *v = new QVBoxLayout(this);
    v->addWidget(m_tabs);
    v->addLayout(botones);

    connect(m_aceptar, &QPushButton::clicked, this, &FRMRECE::Aceptar);
    connect(m_cancelar, &QPushButton::clicked, this, &FRMRECE::Cancelar);
    connect(m_elijoArchivo, &QPushButton::clicked, this, &FRMRECE::ElijoArchivo);
    connect(m_reprocesar, &QPushButton::clicked, this, &FRMRECE::Reprocesar);
    // Reprocessing everything and reprocessing a chosen set exclude each other: ticking the box
    // drops the chosen set and blocks the button that picks one. Unticking it gives the button
    // back, but not the set.
    connect(m_todos, &QCheckBox::toggled, this, [this](bool todos) {
        if (todos)
            m_reproceso.clear();
        m_reprocesar->setEnabled(!todos);
    });

    RutinasGenerales::InicializoFormulario(this);
    RutinasDorsel::CargoMensajesRechazoAfip(m_motivos);
    const QDate hoy = QDate::currentDate();
    m_anio->setText(QString::number(hoy.year()));
    // Pads the month to two digits, so March shows as 03.
    m_mes->setText(QString::number(hoy.month()).rightJustified(2, u'0'));
    // With no folder remembered, the current company's directory is offered.
    const QString carpeta = RutinasGenerales::LeoParametro(kParametroCarpetaRECE);
    m_carpeta->setText(carpeta.isEmpty() ? DirectorioEmpresaActual : carpeta);

    // Takes the mode out of the global and leaves it empty, so a later opening that sets no mode
    // does not inherit this one.
    m_modo = std::exchange(ParametroFormulario, QString()).trimmed();
    // Anything other than C or S, an empty value included, falls back to A.
    if (m_modo != QLatin1String("C") && m_modo != QLatin1String("S"))
        m_modo = QStringLiteral("A");
    setWindowTitle(QStringLiteral("Comprobante Electrónico [") +
                   (m_modo == QLatin1String("A")   ? QStringLiteral("Facturación")
                    : m_modo == QLatin1String("C") ? QStringLiteral("Movimientos")
                                                   : QStringLiteral("Servicios")) +
                   QLatin1Char(']'));
    // Only an N unticks the box; a blank setting leaves it ticked. Outside mode A the user cannot
    // change it, yet impresion still passes on its state.
    m_acumular->setChecked(DatosGenerales.AcumularArticulosFE.trimmed() != QLatin1String("N"));
    m_acumular->setEnabled(m_modo == QLatin1String("A"));
}

// Looks only at the first two characters: "07" and "0712" both give entry 7. Text that is not a
// number, or a number outside 1 to 20, gives an empty string, which also keeps the index within
// that range.
QString FRMRECE::TextoMotivo(const QString &motivo) const
{
    bool numero = false;
    const int n = motivo.left(2).trimmed().toInt(&numero);
    return numero && n >= 1 && n <= 20 ? m_motivos[std::size_t(n)] : QString();
}

// The jobs call this between steps to learn whether to stop.
bool FRMRECE::cancelo()
{
    // Must come before the flag is read: the job holds the event loop, and a waiting click on the
    // cancel button reaches Cancelar only here.
    Sistema::DejoProcesarEventos();
    if (!m_pedidoDeCancelar)
        return false;
    // Lowered before asking, so if the user decides to go on, the job continues and the question
    // returns only after another click.
    m_pedidoDeCancelar = false;
    return Dialogos::ConfirmoCancelarProceso(windowTitle());
}

// Called with true when a job starts and with false when it ends. m_enProceso is what makes
// Cancelar ask for a stop instead of closing the dialog.
void FRMRECE::corro(bool enCurso)
{
    m_enProceso = enCurso;
    m_tabs->setEnabled(!enCurso);
    m_aceptar->setEnabled(!enCurso);
    // The accept button has just been disabled, so the focus moves to the button that still works.
    if (enCurso)
        m_cancelar->setFocus();
}

void FRMRECE::Aceptar()
{
    switch (m_tabs->currentIndex()) {
    case 0: {
        // Letters convert to 0, so "abcd" and "0000" both fail here although they have four
        // characters.
        if (m_anio->text().trimmed().size() != 4 || m_anio->text().trimmed().toInt() < 1) {
            Dialogos::MsgBox(QStringLiteral("El año ingesado no tiene 4 digitos"),
                             Dialogos::Icono::Informacion, windowTitle());
            m_anio->setFocus();
            return;
        }
        // "3" becomes "03" and an empty field becomes "00", which the range test below turns away.
        // The padded text goes back to the field because generoSoporte reads the month from there.
        const QString mes = m_mes->text().trimmed().rightJustified(2, u'0').right(2);
        m_mes->setText(mes);
        // A month the calendar does not have would select nothing and still take a number.
        if (mes.toInt() < 1 || mes.toInt() > 12) {
            Dialogos::MsgBox(QStringLiteral("El mes ingresado no es válido"),
                             Dialogos::Icono::Informacion, windowTitle());
            m_mes->setFocus();
            return;
        }
        generoSoporte();
        break;
    }
    case 1:
        // Only an empty name is stopped here; the name is otherwise handed on as typed, without
        // the blanks around it.
        if (m_archivo->text().trimmed().isEmpty()) {
            Dialogos::MsgBox(QStringLiteral("No se ha ingresado el Archivo a Procesar"),
                             Dialogos::Icono::Informacion, windowTitle());
            m_archivo->setFocus();
            return;
        }
        impresion();
        break;
    default:
        break;
    }
}

// Writes the request file for the month on screen. Aceptar has to check year and month first, as
// they are converted here without another test.
void FRMRECE::generoSoporte()
{
    QString carpeta = m_carpeta->text().trimmed();
    // Brings the folder to one form, with forward slashes and one at the end: C:\rece becomes
    // C:/rece/. An empty folder stays empty, since adding a slash would turn it into the root.
    carpeta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!carpeta.isEmpty() && !carpeta.endsWith(QLatin1Char('/')))
        carpeta += QLatin1Char('/');
    m_carpeta->setText(carpeta);
    // Saved before the job starts, so the folder is remembered even when the job is cancelled.
    RutinasGenerales::GraboParametro(kParametroCarpetaRECE, carpeta);
    corro(true);
    // Drops any earlier request, so a leftover click cannot stop this run.
    m_pedidoDeCancelar = false;
    m_progresoSoporte->setValue(0);
    m_estadoSoporte->setText(QStringLiteral("Generando Soporte R.E.C.E."));
    SoporteRECE::Resultado r;
    const bool escrito = SoporteRECE::Genero(
        carpeta, m_anio->text().trimmed().toInt(), m_mes->text().toInt(),
        [this] { return cancelo(); }, r);
    m_pedidoDeCancelar = false;
    // The summary opens only for a file that was written in full; a failed or cancelled run just
    // frees the window again.
    if (escrito && !r.cancelado) {
        m_estadoSoporte->setText(QStringLiteral("Proceso Terminado"));
        using RutinasGenerales::ParametrosEntero;
        using RutinasGenerales::ParametrosTexto;
        // The summary window takes its data from these shared arrays. They are cleared before, so
        // no older value shows in it, and after, so nothing stays for the next window.
        RutinasGenerales::LimpioParametros();
        ParametrosTexto[1] = r.archivo;
        ParametrosTexto[51] = QStringLiteral("Facturación Electrónica (R.E.C.E. V3.0)");
        ParametrosEntero[1] = r.registros;
        Ventanas::AbroDialogo(this, QStringLiteral("FRMSoporteMagneticoResumen"));
        RutinasGenerales::LimpioParametros();
    }
    m_estadoSoporte->clear();
    corro(false);
}

// Processes the answer file, printing through ImpresionRECE, then reports the counts and loads the
// rejected vouchers.
void FRMRECE::impresion()
{
    corro(true);
    m_pedidoDeCancelar = false;
    m_progresoRespuesta->setValue(0);
    m_estadoRespuesta->clear();
    RespuestaRECE::Resultado r;
    {
        RespuestaRECE::Opciones o{m_modo, m_reproceso, m_todos->isChecked()};
        // The printing callback holds pedido by reference, so pedido has to live until
        // ProcesoArchivo returns. Its estado function also serves ProcesoArchivo, so both write to
        // the same status label.
        const ImpresionRECE::Pedido pedido{
            m_modo, m_acumular->isChecked(),
            [this](const QString &texto) { m_estadoRespuesta->setText(texto); }};
        RespuestaRECE::ProcesoArchivo(
            m_archivo->text().trimmed(), o,
            [&pedido](const ClsCtaclicomp &c, const RespuestaRECE::Aceptado &a, qint64 servicio) {
                return ImpresionRECE::Imprimo(c, a, servicio, pedido);
            },
            [this] {
                // Each call moves the bar one step and then polls for a cancellation.
                m_progresoRespuesta->setValue(m_progresoRespuesta->value() + 1);
                return cancelo();
            },
            r, pedido.estado,
            [this](qint64 lineas) {
                // A file of 100 lines sets the maximum to 99. The lower bound of 1 matters for
                // files of one line or none, because a QProgressBar whose range is 0 to 0 turns
                // into a busy indicator; the upper bound keeps the 64-bit count within an int.
                m_progresoRespuesta->setMaximum(
                    int(std::clamp<qint64>(lineas - 1, 1, std::numeric_limits<int>::max())));
            });
    }
    if (r.cancelado) {
        Dialogos::MsgBox(QStringLiteral("Proceso Cancelado."), Dialogos::Icono::Critico,
                         windowTitle());
    } else {
        Dialogos::MsgBox(QStringLiteral("Proceso Terminado.\n\nCantidad de Registros Aprobados "
                                        "Leidos: ") +
                             QString::number(r.leidos) +
                             QStringLiteral("\n\nCantidad de Registros Aprobados Actualizados: ") +
                             QString::number(r.actualizados),
                         Dialogos::Icono::Informacion, windowTitle());
        // What the rejected list says of itself stays in sight.
        m_estadoRespuesta->clear();
        // Runs before corro(false), so the accept button cannot start another job while the list
        // loads.
        CargoComprobantesRechazados();
    }
    m_pedidoDeCancelar = false;
    // The chosen set serves a single run, cancelled or not; the next run needs a new choice.
    m_reproceso.clear();
    if (r.cancelado)
        m_estadoRespuesta->clear();
    corro(false);
}

void FRMRECE::CargoComprobantesRechazados()
{
    std::vector<RespuestaRECE::Rechazado> rechazados;
    if (!RespuestaRECE::Rechazados(m_archivo->text().trimmed(), rechazados))
        return;
    if (rechazados.empty()) {
        m_estadoRespuesta->setText(QStringLiteral("No Existen Comprobantes Rechazados"));
        return;
    }
    m_estadoRespuesta->setText(QStringLiteral("Cargando los Comprobantes Rechazados"));
    // The rows must exist before the cells are set, because setItem does not add rows.
    m_rechazados->setRowCount(int(rechazados.size()));
    int fila = 0;
    for (const RespuestaRECE::Rechazado &x : rechazados) {
        // The same seven columns, in the same order, as the headings set in the constructor; the
        // loop bound below counts on that too.
        const QString columnas[] = {x.tipo,
                                    RutinasDorsel::FormateoNumeroComprobante(x.numero, {}),
                                    fechaRechazo(x.emision),
                                    x.tipoDocumento,
                                    x.documento,
                                    fechaRechazo(x.fecha),
                                    x.motivo};
        // Every cell of the row carries the text of the reason, so it shows wherever the pointer
        // rests.
        const QString ayuda = TextoMotivo(x.motivo);
        for (int c = 0; c < 7; ++c) {
            // setItem hands the cell over to the table, which deletes it.
            auto *celda = new QTableWidgetItem(columnas[c]);
            celda->setTextAlignment(c == 6 ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                                           : Qt::Alignment(Qt::AlignCenter));
            celda->setToolTip(ayuda);
            m_rechazados->setItem(fila, c, celda);
        }
        ++fila;
    }
    m_tabs->setCurrentIndex(2);
    Dialogos::MsgBox(QStringLiteral("Cantidad de Registros Rechazados: ") +
                         QString::number(rechazados.size()),
                     Dialogos::Icono::Informacion, windowTitle());
    m_rechazados->setFocus();
}

// Searching starts in the output folder of the first tab. The focus moves on only when a file was
// chosen.
void FRMRECE::ElijoArchivo()
{
    if (RutinasGenerales::ElijoArchivo(
            QStringLiteral("A"), *m_archivo, m_carpeta->text().trimmed(),
            QStringLiteral("Archivos de Respuesta (F136_*.*) (F136_*.*);;Archivos de Respuesta "
                           "(F136_*.txt) (F136_*.txt)")))
        RutinasGenerales::PasoSiguienteControl(this);
}

void FRMRECE::Reprocesar()
{
    // Cleared first, so leaving the query window without a choice ends with an empty set and not
    // the former one.
    m_reproceso.clear();
    // These globals tell the query window what to show, and CodigoConsulta also brings the answer
    // back.
    CodigoConsulta = QStringLiteral("V");
    SubtipoConsulta = QStringLiteral("F");
    Ventanas::AbroDialogo(this, QStringLiteral("FRMConsultaClientes"));
    SubtipoConsulta.clear();
    // Read at once and emptied, so the answer cannot reach a later query. This relies on
    // AbroDialogo returning only after the window has closed.
    const QString respuesta = std::exchange(CodigoConsulta, QString()).trimmed();
    // An answer starts with a slash: "/12/15" gives 12 and 15, the empty piece before the first
    // slash being skipped. If the window leaves the V in place, there is no slash and nothing is
    // chosen.
    if (respuesta.startsWith(QLatin1Char('/')))
        m_reproceso = respuesta.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

void FRMRECE::Cancelar()
{
    if (m_enProceso) {
        // The job is still on the stack, so the window stays open; the request is taken up the
        // next time the job calls cancelo.
        m_pedidoDeCancelar = true;
        return;
    }
    reject();
}
