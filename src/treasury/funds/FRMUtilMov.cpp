/*
 * Asks for a date range and a currency choice, confirms, lets the user pick the output and prints
 * the control of fund movements. The report runs inside Aceptar on the GUI thread, so the dialog
 * reacts during it only because the callback handed to ControlMovimientos::Imprimo pumps events. A
 * cancel that arrives then just raises m_pedido, and interrumpo turns that flag into a question
 * whose answer goes back to the report. m_corriendo decides whether Cancelar closes the dialog or
 * asks for the interruption.
 */
#include "FRMUtilMov.h"

#include "Botonera.h"
#include "ClicDerecho.h"
#include "ControlMovimientos.h"
#include "ControlesFondos.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "FRMSalida.h"
#include "ListaOpciones.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasImpresionListado.h"
#include "Sistema.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTituloUtil = QStringLiteral("Control de Movimientos");

} // namespace

// m_panel must be built before m_aceptar, which takes it as parent. m_cancelar hangs from the
// dialog instead, so disabling the panel during a run leaves that button usable.
FRMUtilMov::FRMUtilMov(QWidget *padre)
    : QDialog(padre), m_desde(new EditFecha(this)), m_hasta(new EditFecha(this)),
      m_moneda(new ListaOpciones(this)), m_panel(new QWidget(this)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), m_panel)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    setObjectName(QStringLiteral("FRMUtilMov"));
    setWindowTitle(QStringLiteral("Control de Movimientos de Fondos"));
    m_desde->setObjectName(QStringLiteral("TXTFechaD"));
    m_hasta->setObjectName(QStringLiteral("TXTFechaH"));
    m_moneda->setObjectName(QStringLiteral("OPTMoneda"));
    NombroAceptarCancelar(m_aceptar, m_cancelar, true);
    m_moneda->AddItem(QStringLiteral("Local"));
    m_moneda->AddItem(QStringLiteral("Ambas"));
    // Aceptar reads the choice by position, so the order of the two items matters: index 1 is
    // "Ambas".
    m_moneda->setListIndex(0);
    auto *fecha = new QGroupBox(QStringLiteral("Fecha"), m_panel);
    auto *g = new QGridLayout(fecha);
    for (EditFecha *campo : {m_desde, m_hasta}) {
        auto *rotulo = new QLabel(
            campo == m_desde ? QStringLiteral("&Desde") : QStringLiteral("&Hasta"), fecha);
        rotulo->setBuddy(campo);
        const int columna = campo == m_desde ? 0 : 2;
        g->addWidget(rotulo, 0, columna);
        g->addWidget(campo, 0, columna + 1);
    }
    m_desde->setParent(fecha);
    m_hasta->setParent(fecha);
    auto *moneda = new QGroupBox(QStringLiteral("Moneda"), m_panel);
    m_moneda->setParent(moneda);
    (new QVBoxLayout(moneda))->addWidget(m_moneda);
    auto *enPanel = new QVBoxLayout(m_panel);
    enPanel->addWidget(fecha);
    enPanel->addWidget(moneda);
    enPanel->addWidget(m_aceptar);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_panel);
    todo->addWidget(m_cancelar);
    RutinasGenerales::InicializoFormulario(this);
    for (EditFecha *campo : {m_desde, m_hasta}) {
        // campo is captured by value because the handlers run long after the loop variable is
        // gone.
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) {
            RutinasGenerales::AbroCalendario(this, *campo);
        });
        RutinasGenerales::AlDejarCampo(
            *campo, [this, campo] { RutinasPemrin::DejoFecha(*campo, m_cancelar); });
    }
    connect(m_aceptar, &QPushButton::clicked, this, &FRMUtilMov::Aceptar);
    connect(m_cancelar, &QPushButton::clicked, this, &FRMUtilMov::Cancelar);
}

void FRMUtilMov::Aceptar()
{
    ControlMovimientos::Pedido p{m_desde->Valor(), m_hasta->Valor(), m_moneda->ListIndex() == 1};
    // The substitutes for a missing date serve this comparison only; p keeps the invalid date and
    // passes it to the report. With no Desde and a Hasta of 5 March 2020, 1900-01-01 is compared
    // and the range is accepted.
    const QDate desde = p.desde.isValid() ? p.desde : QDate(1900, 1, 1);
    const QDate hasta = p.hasta.isValid() ? p.hasta : QDate(2099, 12, 31);
    if (desde > hasta) {
        Dialogos::MsgBox(QStringLiteral("Fecha Desde Mayor a Hasta"), Dialogos::Icono::Exclamacion,
                         kTituloUtil);
        RutinasGenerales::DoyFoco(m_desde);
        return;
    }
    if (Dialogos::MsgBox(QStringLiteral("Está Seguro?"), Dialogos::Icono::Pregunta, kTituloUtil,
                         Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si) {
        RutinasGenerales::DoyFoco(m_cancelar);
        return;
    }
    // Cleared first, so that an "ACEPTAR" left by an earlier dialog cannot pass for an acceptance
    // of this one.
    CodigoConsulta.clear();
    FRMSalida::Muestro(this);
    if (CodigoConsulta != QLatin1String("ACEPTAR"))
        return;
    // Starting as Interrumpido makes a listing that could not be opened end with the "Proceso
    // Interrumpido" message.
    ControlMovimientos::Final final = ControlMovimientos::Final::Interrumpido;
    {
        const Sistema::RelojDeArena reloj;
        m_panel->setEnabled(false);
        RutinasGenerales::DoyFoco(m_cancelar);
        RegistroListado r = ListadoGlobal;
        RutinasImpresion::AbroListado(r);
        m_corriendo = true;
        if (!r.Cancelado)
            final = ControlMovimientos::Imprimo(
                r, p, [this] { return interrumpo(); }, windowTitle());
        m_corriendo = false;
    }
    Dialogos::MsgBox(final == ControlMovimientos::Final::Interrumpido
                         ? QStringLiteral("Proceso Interrumpido")
                         : QStringLiteral("Proceso Terminado"),
                     Dialogos::Icono::Exclamacion, kTituloUtil);
    // A request raised after the report's last call to interrumpo is dropped here, or the next run
    // would start with a stale question.
    m_pedido = false;
    m_panel->setEnabled(true);
}

bool FRMUtilMov::interrumpo()
{
    // Without this call no click or key would be delivered while the report runs, and m_pedido
    // could not change.
    QApplication::processEvents();
    // The request is consumed before asking, so after a No the report goes on and a later cancel
    // asks again.
    if (!std::exchange(m_pedido, false))
        return false;
    return Dialogos::MsgBox(QStringLiteral("Desea Interrumpir el Proceso?"),
                            Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

void FRMUtilMov::Cancelar()
{
    if (m_corriendo)
        m_pedido = true;
    else
        QDialog::reject();
}

// QDialog sends Esc and the closing of the window here. Cancelar calls QDialog::reject by its
// qualified name, which avoids coming back to this override.
void FRMUtilMov::reject()
{
    Cancelar();
}
