/*
 * Runs a long job on the window's own thread while still letting the user cancel it. Corro hands
 * the job a callback; calling it processes pending events, during which Cancelo may set
 * m_cancelacion, and then reports that flag. A job that never calls it cannot notice a cancel.
 */
#include "CorridaEnLote.h"

#include "Dialogos.h"
#include "Sistema.h"

#include <QPushButton>
#include <QWidget>

#include <utility>

CorridaEnLote::CorridaEnLote(QWidget *panel, QPushButton *aceptar, QPushButton *cancelar)
    : m_panel(panel), m_aceptar(aceptar), m_cancelar(cancelar)
{
}

void CorridaEnLote::Corro(
    const std::function<void(const std::function<bool()> &cancelacionPedida)> &corrida)
{
    m_panel->setEnabled(false);
    m_aceptar->setEnabled(false);
    m_cancelar->setFocus();
    m_cancelacion = false;
    m_enProceso = true;
    {
        Sistema::RelojDeArena reloj;
        corrida([this] {
            Sistema::DejoProcesarEventos();
            // Reading the request also clears it, so if the user then declines the confirmation,
            // the run goes on until Cancel is pressed again.
            return std::exchange(m_cancelacion, false);
        });
    }
    m_enProceso = false;
    m_cancelacion = false;
    m_panel->setEnabled(true);
    m_aceptar->setEnabled(true);
}

bool CorridaEnLote::Cancelo()
{
    if (!m_enProceso)
        return true;
    if (!m_confirmoAlPedir || m_confirmoAlPedir())
        m_cancelacion = true;
    return false;
}

bool CorridaEnLote::CancelacionConfirmada(const std::function<bool()> &cancelacionPedida,
                                          const QString &titulo)
{
    return CancelacionConfirmada(cancelacionPedida, titulo,
                                 QStringLiteral("Está seguro que desea cancelar el proceso ?\n"
                                                "Si cancela el proceso todas las actualizaciones "
                                                "se descartarán."));
}

bool CorridaEnLote::CancelacionConfirmada(const std::function<bool()> &cancelacionPedida,
                                          const QString &titulo, const QString &pregunta)
{
    // The order matters: the question appears only after a cancel was asked, and an empty function
    // counts as none.
    return cancelacionPedida && cancelacionPedida() &&
           Dialogos::MsgBox(pregunta, Dialogos::Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}
