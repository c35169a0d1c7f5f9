/*
 * Provides the frame of a step window: panel, progress labels, buttons and the run started by the
 * accept button. A derived constructor fills Panel and then calls Armo; accepting validates, opens
 * the intermediate base and calls Ejecuto.
 */
#include "VentanaPaso.h"

#include "Botonera.h"
#include "FRMPathBD.h"
#include "RutinasGeneralesFormularios.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Consolidador {

VentanaPaso::VentanaPaso(const QString &nombre, const QString &titulo, const QString &modo,
                         int etiquetas, QWidget *padre)
    : VentanaCorrida(padre, nombre, titulo, QStringLiteral("PANEL")), Panel(m_panel), m_modo(modo)
{
    for (int i = 0; i < etiquetas; ++i) {
        auto *etiqueta = new QLabel;
        etiqueta->setObjectName(QStringLiteral("Label1_%1").arg(i));
        etiqueta->setAlignment(Qt::AlignCenter);
        // The progress shows on pale yellow, as in every step.
        etiqueta->setAutoFillBackground(true);
        QPalette paleta = etiqueta->palette();
        paleta.setColor(QPalette::Window, QColor(255, 255, 128));
        etiqueta->setPalette(paleta);
        m_etiquetas << etiqueta;
    }
    connect(m_aceptar, &QPushButton::clicked, this, &VentanaPaso::Acepto);
}

// Stacks the panel, the optional widget, the labels and the buttons, in that order.
void VentanaPaso::Armo(QWidget *debajo)
{
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(Panel, 1);
    if (debajo)
        todo->addWidget(debajo);
    for (QLabel *etiqueta : m_etiquetas)
        todo->addWidget(etiqueta);
    todo->addLayout(Botonera(m_aceptar, m_cancelar));
    RutinasGenerales::InicializoFormulario(this);
}

void VentanaPaso::Muestro(int etiqueta, const QString &texto)
{
    // An index without a label gives null and is ignored. repaint() draws at once, without waiting
    // for the event loop that the run keeps busy.
    if (QLabel *l = m_etiquetas.value(etiqueta)) {
        l->setText(texto);
        l->repaint();
    }
}

void VentanaPaso::Acepto()
{
    // A second click during a run does nothing.
    if (EnProceso() || !Valido())
        return;
    m_corrida.Corro([this](const std::function<bool()> &pedida) {
        AbroBaseTemporaria(m_modo, this);
        Ejecuto(pedida);
    });
    // The window closes after the run unless m_quedaAbierta is set.
    if (!m_quedaAbierta)
        accept();
}

} // namespace Consolidador
