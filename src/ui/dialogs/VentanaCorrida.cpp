/*
 * Builds the common body of a window that runs over records and sends each way of closing it
 * through one decision. The constructor makes the panel and the buttons but does not place them; a
 * derived window then calls one of the layout methods, once, since a widget takes a single layout.
 * The button, Escape and the close box end in Cancelo, where `m_corrida` answers whether the
 * window may close.
 */
#include "VentanaCorrida.h"

#include "Botonera.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesFormularios.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

// `m_corrida` is built from the panel and both buttons, so these must stay declared before it in
// the class. They have no parent until a layout method takes them in.
VentanaCorrida::VentanaCorrida(QWidget *padre, const QString &nombre, const QString &titulo,
                               const QString &panel)
    : QDialog(padre), m_panel(new QWidget), m_aceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"))),
      m_corrida(m_panel, m_aceptar, m_cancelar)
{
    setObjectName(nombre);
    setWindowTitle(titulo);
    m_panel->setObjectName(panel);
    connect(m_cancelar, &QPushButton::clicked, this, &VentanaCorrida::Cancelo);
}

VentanaCorrida::~VentanaCorrida() = default;

void VentanaCorrida::Cancelo()
{
    // The base's reject is named explicitly: the override calls Cancelo, so an unqualified call
    // would recurse without end.
    if (m_corrida.Cancelo())
        QDialog::reject();
}

QProgressBar *VentanaCorrida::DisposicionConAvance(QLayout *datos, QWidget *proceso)
{
    auto *avance = new QProgressBar(this);
    avance->setObjectName(QStringLiteral("ProgressBar1"));
    avance->setValue(0);
    auto *marco = new QGroupBox(QStringLiteral("En Proceso"), this);
    auto *enProceso = new QVBoxLayout(marco);
    enProceso->addWidget(avance);
    if (proceso != nullptr)
        enProceso->addWidget(proceso);
    Disposicion(datos, marco);
    return avance;
}

void VentanaCorrida::Disposicion(QLayout *datos, QWidget *debajo)
{
    auto *panel = new QVBoxLayout(m_panel);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addLayout(datos);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_panel);
    if (debajo != nullptr)
        todo->addWidget(debajo);
    todo->addLayout(Botonera(m_aceptar, m_cancelar));
}

void VentanaCorrida::Disposicion(std::initializer_list<QWidget *> marcos,
                                 std::initializer_list<QWidget *> debajo)
{
    auto *datos = new QVBoxLayout(m_panel);
    datos->setContentsMargins(0, 0, 0, 0);
    for (QWidget *marco : marcos)
        datos->addWidget(marco);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_panel);
    for (QWidget *w : debajo)
        todo->addWidget(w);
    todo->addLayout(Botonera(m_aceptar, m_cancelar));
}

// The frame is answered without a parent; the layout it is added to gives it one.
QGroupBox *VentanaCorrida::MarcoHastaFecha(QWidget *fecha)
{
    auto *marco = new QGroupBox(QStringLiteral("&Hasta Fecha"));
    (new QVBoxLayout(marco))->addWidget(fecha);
    return marco;
}

bool VentanaCorrida::DepuracionConfirmada()
{
    // Left empty so that the purge's own question is filled in. Both texts are local variables
    // because the call may write to them.
    QString pregunta;
    QString titulo = windowTitle();
    if (RutinasDorsel::ConfirmoDepuracion(pregunta, titulo) == 6)
        return true;
    m_cancelar->setFocus();
    return false;
}

// Stops at the first invalid date: with the second of three wrong there is one message and no
// question. An empty list goes straight to the confirmation.
bool VentanaCorrida::DepuracionPedida(std::initializer_list<EditFecha *> fechas)
{
    for (EditFecha *fecha : fechas)
        if (!fecha->Valor().isValid()) {
            Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Exclamacion,
                             windowTitle());
            fecha->setFocus();
            return false;
        }
    return DepuracionConfirmada();
}

void VentanaCorrida::keyPressEvent(QKeyEvent *evento)
{
    // Enter is consumed here, so QDialog does not press its default button with it. Escape goes on
    // to the base, which calls the virtual reject.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        RutinasGenerales::PasoSiguienteControl(this);
        return;
    }
    QDialog::keyPressEvent(evento);
}

void VentanaCorrida::reject()
{
    // The close box and Escape during a run ask to stop it, as the button does.
    Cancelo();
}
