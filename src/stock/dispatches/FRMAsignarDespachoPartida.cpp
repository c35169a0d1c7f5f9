/*
 * Asks for the dispatch and lot of one article, checks them and runs AsignacionDespacho::Asigno on
 * the Gestion() connection. Callers come in through the static Asigno, which holds the dialog for
 * its modal life; the constructor builds the field table that Acepto reads back. Acepto goes from
 * the blank checks to the existence check, the confirmation and the run, and hands the entry back
 * when anything before the run refuses. While the run lets events through, m_enCurso keeps
 * reject() from closing the dialog, and m_completado carries the outcome to the caller.
 */
#include "FRMAsignarDespachoPartida.h"

#include "AsignacionDespacho.h"
#include "Botonera.h"
#include "ClsDespacho.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTitulo = QStringLiteral("Asignar Despacho/Partida");
const QString kNumero = QStringLiteral("TXTNumero");
const QString kPartida = QStringLiteral("TXTPartida");
const QString kOrigen = QStringLiteral("COMOrigen");
const QString kAduana = QStringLiteral("COMAduana");
const QString kFecha = QStringLiteral("TXTFechaDespacho");
const QString kAnio = QStringLiteral("TXTAnio");

} // namespace

FRMAsignarDespachoPartida::FRMAsignarDespachoPartida(const Pedido &pedido, QWidget *padre)
    : QDialog(padre), m_pedido(pedido)
{
    setObjectName(QStringLiteral("FRMAsignarDespachoPartida"));
    setWindowTitle(kTitulo);
    using Campos::Tipo;
    // Leaving the dispatch date puts its year into the year's field.
    const auto anioDeLaFecha = [this](QWidget &) {
        // m_campos is read when the lambda is called, not when it is made: the table is built
        // further down, out of the very fields that hold this lambda. A date of 15/03/2021 puts
        // "2021" in the year; an invalid one leaves the year as it stands, and the answer is true
        // in both cases.
        const QDate fecha = m_campos->Control<EditFecha>(kFecha)->Valor();
        if (fecha.isValid())
            m_campos->setValor(kAnio, fecha.toString(QStringLiteral("yyyy")));
        return true;
    };
    std::vector<Campos::Campo> campos{
        {.nombre = kNumero,
         .etiqueta = QStringLiteral("&Despacho"),
         .largo = 12,
         .modos = Campos::kSiempre},
        {.nombre = kPartida,
         .etiqueta = QStringLiteral("Par&tida"),
         .largo = 12,
         .modos = Campos::kSiempre},
        {.nombre = kOrigen,
         .etiqueta = QStringLiteral("&Origen"),
         .tipo = Tipo::Combo,
         .modos = Campos::kSiempre},
        {.nombre = kAduana,
         .etiqueta = QStringLiteral("Aduana &Ingreso"),
         .tipo = Tipo::Combo,
         .modos = Campos::kSiempre},
        {.nombre = kFecha,
         .etiqueta = QStringLiteral("&Fecha del Despacho"),
         .tipo = Tipo::Fecha,
         .control = anioDeLaFecha,
         .modos = Campos::kSiempre},
        {.nombre = kAnio,
         .etiqueta = QStringLiteral("Año del &Despacho"),
         .largo = 4,
         .modos = Campos::kSiempre},
    };
    // Holds the article's labels and the fields but not the "En Proceso" frame, so that Acepto can
    // disable the entry with one call while the text of the step under way keeps its normal look.
    // It gets its parent when it is added to the dialog's layout.
    m_panel = new QWidget;
    m_panel->setObjectName(QStringLiteral("PANEL"));
    auto *articulo = new QLabel(pedido.articulo.trimmed());
    articulo->setObjectName(QStringLiteral("LBLArticulo"));
    auto *descripcion = new QLabel(pedido.descripcion.trimmed());
    descripcion->setObjectName(QStringLiteral("LBLDescripcion"));
    auto *disposicion = new QVBoxLayout(m_panel);
    disposicion->addWidget(articulo);
    disposicion->addWidget(descripcion);
    m_campos = std::make_unique<Campos::Tabla>(m_panel, std::move(campos));
    disposicion->addLayout(m_campos->Disposicion());
    auto *marco = new QGroupBox(QStringLiteral("En Proceso"));
    m_proceso = new QLabel;
    m_proceso->setObjectName(QStringLiteral("LBLProceso"));
    (new QVBoxLayout(marco))->addWidget(m_proceso);
    auto *aceptar = new QPushButton(QStringLiteral("&Aceptar"));
    auto *cancelar = new QPushButton(QStringLiteral("&Cancelar"));
    aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_panel);
    todo->addWidget(marco);
    todo->addLayout(Botonera(aceptar, cancelar));
    RutinasGenerales::InicializoFormulario(this);
    RutinasGenerales::PreparoFechasYNumeros(*this, *m_campos, cancelar,
                                            Dialogos::Icono::Exclamacion);

    // Both lists are loaded before the article's origin is set at the end of the constructor, so
    // that the value meets a filled combo.
    RutinasDorsel::CargoComboTablas(*m_campos->Control<ComboMultiColumna>(kOrigen),
                                    QStringLiteral("10"), 2, 20, {});
    RutinasDorsel::CargoComboTablas(*m_campos->Control<ComboMultiColumna>(kAduana),
                                    QStringLiteral("06"), 2, 30, {});
    m_campos->Control<EditFecha>(kFecha)->setValor(QDate::currentDate());
    // The year is set here too because anioDeLaFecha answers to the user leaving the date, which
    // has not happened yet.
    m_campos->setValor(kAnio, QDate::currentDate().toString(QStringLiteral("yyyy")));
    m_campos->Control<QWidget>(kNumero)->setToolTip(
        QStringLiteral("Si el artículo no debe usar despacho deje este campo en banco o "
                       "completelo con ceros"));
    m_campos->Control<QWidget>(kPartida)->setToolTip(
        QStringLiteral("Si el artículo no debe usar partida deje este campo en banco o "
                       "completelo con ceros"));
    // An article kept by dispatch already can only be given a lot, and the other way round.
    for (const auto &[nombre, marcado] :
         {std::pair{kNumero, pedido.conDespacho}, std::pair{kPartida, pedido.conPartida}}) {
        // For an article with conDespacho true and conPartida false, the dispatch shows kSinDato
        // and is disabled, while the lot starts blank and open.
        m_campos->setValor(nombre,
                           marcado ? QString::fromLatin1(ClsDespacho::kSinDato) : QString());
        m_campos->Control(nombre)->setEnabled(!marcado);
    }
    m_campos->setValor(kOrigen, pedido.origen.trimmed());
    connect(aceptar, &QPushButton::clicked, this, &FRMAsignarDespachoPartida::Acepto);
    connect(cancelar, &QPushButton::clicked, this, &FRMAsignarDespachoPartida::reject);
}

FRMAsignarDespachoPartida::~FRMAsignarDespachoPartida() = default;

// The result of exec() is not used, because Acepto closes with accept() even after a run that
// failed. Completado() is what tells a finished assignment from a cancelled dialog or a failed
// run.
bool FRMAsignarDespachoPartida::Asigno(QWidget *padre, const Pedido &pedido)
{
    FRMAsignarDespachoPartida dialogo(pedido, padre);
    dialogo.exec();
    return dialogo.Completado();
}

// A disabled field cannot take the focus, so for an article already kept by dispatch the cursor
// goes to the lot instead.
void FRMAsignarDespachoPartida::vuelvoAlNumero()
{
    QWidget *numero = m_campos->Control(kNumero);
    (numero->isEnabled() ? numero : m_campos->Control(kPartida))->setFocus();
}

void FRMAsignarDespachoPartida::Acepto()
{
    const QString numero = m_campos->Valor(kNumero).toString().trimmed();
    const QString partida = m_campos->Valor(kPartida).toString().trimmed();
    if (numero.isEmpty() && partida.isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("Ingrese el Despacho o Partida según corresponda."),
                         Dialogos::Icono::Informacion, kTitulo);
        vuelvoAlNumero();
        return;
    }
    // Origin and customs office are both required. A blank one gets the focus without a message,
    // origin first.
    for (const QString &combo : {kOrigen, kAduana})
        if (m_campos->Valor(combo).toString().trimmed().isEmpty()) {
            m_campos->Control(combo)->setFocus();
            return;
        }
    // The values go in by position and nearly all are strings, so two of them swapped would still
    // compile. Both codes pass through Normalizado, the blank one of the pair included, and the
    // existence check below uses the same values as the run.
    AsignacionDespacho::Asignacion a{m_pedido.articulo.trimmed(),
                                     AsignacionDespacho::Normalizado(numero),
                                     AsignacionDespacho::Normalizado(partida),
                                     m_campos->Valor(kOrigen).toString().trimmed(),
                                     m_campos->Valor(kAduana).toString().trimmed(),
                                     m_campos->Control<EditFecha>(kFecha)->Valor(),
                                     m_campos->Valor(kAnio).toString().trimmed()};
    ClsDespacho despacho;
    despacho.setConexionActiva(Gestion());
    // An assignment that exists already ends here without the question being asked, as || stops at
    // the first true. The question defaults to No, so a stray Enter does not start the run.
    if (despacho.Existe(a.articulo, a.despacho, a.partida, true) ||
        Dialogos::MsgBox(
            QStringLiteral("Esta seguro que desea asignar el Despacho/Partida al Artículo ?"),
            Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
            Dialogos::Respuesta::No) != Dialogos::Respuesta::Si) {
        vuelvoAlNumero();
        return;
    }
    // The run cannot be stopped once it began.
    m_panel->setEnabled(false);
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setEnabled(false);
    {
        // The inner block ends the hourglass before the closing message is shown.
        const Sistema::RelojDeArena reloj;
        m_enCurso = true;
        // processEvents() lets the label repaint between steps, but it also delivers clicks and
        // keys. That is why the panel and the buttons are disabled first and m_enCurso is set
        // around the call.
        m_completado = AsignacionDespacho::Asigno(Gestion(), a, [this](const QString &paso) {
            m_proceso->setText(paso);
            QCoreApplication::processEvents();
        });
        m_enCurso = false;
    }
    Dialogos::MsgBox(m_completado ? QStringLiteral("Proceso Terminado.")
                                  : QStringLiteral("Proceso Cancelado."),
                     Dialogos::Icono::Informacion, kTitulo);
    // Closes after a failed run as well, so another try needs a new dialog.
    accept();
}

void FRMAsignarDespachoPartida::reject()
{
    // QDialog also sends the window's close button through reject(), so this one test covers it as
    // well. Disabled buttons alone would not stop Esc.
    if (!m_enCurso)
        QDialog::reject();
}
