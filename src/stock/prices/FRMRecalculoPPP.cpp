/*
 * Collects an article range and an until-date, runs RecalculoPPP on the GUI thread and shows its
 * progress. Acepto checks the date and locks the inputs, then Procesar hands the engine three
 * callbacks: one fills the labels, one lets pending events run and tells whether cancelling was
 * asked, one confirms it. Because the run blocks the caller, the cancel button, Escape and the
 * window's close are noticed during it only while events are processed. They then just raise
 * m_cancelacion, and the engine decides when to look at it.
 */
#include "FRMRecalculoPPP.h"

#include "Botonera.h"
#include "ClicDerecho.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RangoDeCodigos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesTeclado.h"
#include "Sistema.h"
#include "Ventanas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FRMRecalculoPPP::FRMRecalculoPPP(RecalculoPPP::Variante variante, QWidget *padre)
    : QDialog(padre), m_variante(variante), PANEL(new QWidget), TXTDesde(new QLineEdit),
      TXTHasta(new QLineEdit), TXTHastaFecha(new EditFecha), LBLArticulo(new QLabel),
      LBLDescripcion(new QLabel), LBLProceso(new QLabel), LBLMovimiento(new QLabel),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    Sistema::RelojDeArena reloj;
    setObjectName(variante == RecalculoPPP::Variante::Simple
                      ? QStringLiteral("FRMRecalculoPPP")
                      : QStringLiteral("MODRecalculoPPPZorn"));
    setWindowTitle(RecalculoPPP::Titulo());
    PANEL->setObjectName(QStringLiteral("PANEL"));
    TXTDesde->setObjectName(QStringLiteral("TXTCampo0"));
    TXTHasta->setObjectName(QStringLiteral("TXTCampo1"));
    TXTHastaFecha->setObjectName(QStringLiteral("TXTHastaFecha"));
    LBLArticulo->setObjectName(QStringLiteral("LBLArticulo"));
    LBLDescripcion->setObjectName(QStringLiteral("LBLDescripcion"));
    LBLProceso->setObjectName(QStringLiteral("LBLProceso"));
    LBLMovimiento->setObjectName(QStringLiteral("LBLMovimiento"));
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    // Push buttons inside a QDialog are auto-default unless told otherwise, and Enter in a field
    // would then click one of them.
    for (QPushButton *b : {CMDAceptar, CMDCancelar})
        b->setAutoDefault(false);
    for (QLineEdit *c : {TXTDesde, TXTHasta})
        c->setMaxLength(20);

    QGroupBox *numero = MarcoDesdeHasta(QStringLiteral("Número de Artículo"), TXTDesde, TXTHasta);
    auto *fecha = new QGroupBox(QStringLiteral("Hasta &Fecha"));
    (new QVBoxLayout(fecha))->addWidget(TXTHastaFecha);
    auto *panel = new QHBoxLayout(PANEL);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(numero);
    panel->addWidget(fecha);
    auto *proceso = new QGroupBox(QStringLiteral("En Proceso"));
    auto *lineas = new QFormLayout(proceso);
    lineas->addRow(QStringLiteral("Artículo"), LBLArticulo);
    lineas->addRow(QStringLiteral("Descripción"), LBLDescripcion);
    lineas->addRow(QStringLiteral("Proceso"), LBLProceso);
    lineas->addRow(QString(), LBLMovimiento);
    auto *botones = FilaALaDerecha({CMDAceptar, CMDCancelar});
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(PANEL);
    todo->addWidget(proceso);
    todo->addLayout(botones);

    RutinasGenerales::InicializoFormulario(this);
    TXTHastaFecha->setValor(RecalculoPPP::FechaPropuesta(variante, QDate::currentDate()));
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMRecalculoPPP::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMRecalculoPPP::Cancelo);
    for (QLineEdit *c : {TXTDesde, TXTHasta}) {
        AlClicDerecho(c, [this, c](Qt::KeyboardModifiers) { consultoArticulo(c); });
        c->installEventFilter(this);
    }
    AlClicDerecho(TXTHastaFecha, [this](Qt::KeyboardModifiers) {
        RutinasGenerales::AbroCalendario(this, *TXTHastaFecha);
    });
    TXTHastaFecha->installEventFilter(this);
}

// CodigoConsulta works both ways: it is set to "A" before the dialog opens and read afterwards as
// the chosen code. Empty on return means no choice, and the field keeps its text.
void FRMRecalculoPPP::consultoArticulo(QLineEdit *campo)
{
    CodigoConsulta = QStringLiteral("A");
    SubtipoConsulta.clear();
    RutinasGenerales::DoyFoco(campo);
    campo->setEnabled(false);
    Ventanas::AbroDialogo(this, QStringLiteral("FRMConsulta"));
    // Events still pending from the dialog are delivered while the field is disabled, so a
    // leftover click or key does not land in it.
    Sistema::DejoProcesarEventos();
    campo->setEnabled(true);
    RutinasGenerales::DoyFoco(campo);
    if (CodigoConsulta.isEmpty())
        return;
    campo->setText(CodigoConsulta);
    RutinasGenerales::PasoSiguienteControl(this);
}

bool FRMRecalculoPPP::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonDblClick) {
        if (objeto == TXTHasta)
            TXTHasta->setText(TXTDesde->text());
        else if (objeto == TXTHastaFecha)
            TXTHastaFecha->setValor(QDate::currentDate());
        if (objeto == TXTHasta || objeto == TXTHastaFecha) {
            RutinasGenerales::PasoSiguienteControl(this);
            // Consumed here, so the field does not also select a word as its own double-click
            // handling would.
            return true;
        }
    }
    // Qt has already moved the focus when it sends FocusOut, so focusWidget() names the new
    // holder. Going to the cancel button skips the checks; otherwise an invalid date would pull
    // the user back from it.
    if (evento->type() == QEvent::FocusOut && QApplication::focusWidget() != CMDCancelar) {
        if (objeto == TXTDesde || objeto == TXTHasta) {
            auto *campo = static_cast<QLineEdit *>(objeto);
            if (!campo->text().trimmed().isEmpty())
                RutinasSarvel::CompletoCodigoNiveles(*campo, QStringLiteral("A"));
        } else if (objeto == TXTHastaFecha && !TXTHastaFecha->Valor().isValid() && isVisible()) {
            Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Exclamacion,
                             windowTitle());
            RutinasGenerales::DoyFoco(TXTHastaFecha);
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void FRMRecalculoPPP::keyPressEvent(QKeyEvent *evento)
{
    // While the run lasts the cancel key asks for cancellation, as the button does.
    if (evento->key() == Qt::Key_Escape) {
        // QDialog's own Escape handling rejects the window, which during a run would hide it while
        // Procesar is still on the stack.
        Cancelo();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void FRMRecalculoPPP::closeEvent(QCloseEvent *evento)
{
    if (m_enProceso) {
        m_cancelacion = true;
        // The engine's callbacks hold this window, so it must outlive the run; closing becomes a
        // request to cancel.
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}

void FRMRecalculoPPP::Cancelo()
{
    // Acepto disables the accept button for the length of its run, so the button's state tells an
    // idle window, which closes, from a running one, where the request waits for the engine's next
    // poll.
    if (CMDAceptar->isEnabled())
        reject();
    else
        m_cancelacion = true;
}

void FRMRecalculoPPP::Acepto()
{
    const QDate hasta = TXTHastaFecha->Valor();
    if (!hasta.isValid()) {
        Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Exclamacion,
                         windowTitle());
        RutinasGenerales::DoyFoco(TXTHastaFecha);
        return;
    }
    // The run with explosion averages by whole calendar months, so it may not stop inside one: 30
    // April passes, 29 April is refused.
    if (m_variante == RecalculoPPP::Variante::Explosion && !RecalculoPPP::EsFinDeMes(hasta)) {
        Dialogos::MsgBox(QStringLiteral("El Día ingresado debe ser el último Día del Mes."),
                         Dialogos::Icono::Informacion, windowTitle());
        RutinasGenerales::DoyFoco(TXTHastaFecha);
        return;
    }
    PANEL->setEnabled(false);
    CMDAceptar->setEnabled(false);
    CMDCancelar->setFocus();
    Procesar();
    // Reached after success, failure and cancellation alike; the window stays open for another
    // run.
    PANEL->setEnabled(true);
    CMDAceptar->setEnabled(true);
}

// User input excluded in the plain run is kept by Qt, not lost: a click on cancel made during an
// article is delivered when cancelacionPedida next processes events.
void FRMRecalculoPPP::muestro(const RecalculoPPP::Avance &avance)
{
    LBLArticulo->setText(avance.articulo);
    LBLDescripcion->setText(avance.descripcion);
    LBLProceso->setText(avance.paso);
    LBLMovimiento->setText(avance.movimiento);
    // The run with explosion lets window events run before each item; the plain run only
    // between articles, where a cancellation is asked about.
    if (m_variante == RecalculoPPP::Variante::Explosion)
        Sistema::DejoProcesarEventos();
    else
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void FRMRecalculoPPP::Procesar()
{
    m_enProceso = true;
    m_cancelacion = false;
    RecalculoPPP::Avisos avisos;
    avisos.progreso = [this](const RecalculoPPP::Avance &a) { muestro(a); };
    // Pending clicks and keys have to run first, since they are what sets m_cancelacion; reading
    // the flag alone would miss a request just made.
    avisos.cancelacionPedida = [this] {
        Sistema::DejoProcesarEventos();
        return m_cancelacion;
    };
    avisos.confirmoCancelacion = [this] {
        if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea cancelar el proceso ?\r\n"
                                            "Si cancela el proceso todas las actualizaciones se "
                                            "descartarán."),
                             Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) == Dialogos::Respuesta::Si)
            return true;
        // A refusal has to clear the request, or the question would come back before each
        // following article.
        m_cancelacion = false;
        return false;
    };
    RecalculoPPP recalculo(m_variante, avisos);
    {
        // The inner block ends the wait cursor before the closing message is shown.
        Sistema::RelojDeArena reloj;
        recalculo.Procesar(TXTDesde->text(), TXTHasta->text(), TXTHastaFecha->Valor());
    }
    m_enProceso = false;
    m_cancelacion = false;
    Dialogos::MsgBox(recalculo.Mensaje(), Dialogos::Icono::Exclamacion, windowTitle());
}
