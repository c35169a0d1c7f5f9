#include "VentanaPaso.h"

#include "Botonera.h"
#include "FRMPathBD.h"
#include "RutinasGeneralesFormularios.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Consolidador {

namespace {

QLabel *etiquetaDeProceso(int indice)
{
    auto *etiqueta = new QLabel;
    etiqueta->setObjectName(QStringLiteral("Label1_%1").arg(indice));
    etiqueta->setAlignment(Qt::AlignCenter);
    // The progress shows on pale yellow, as in every step.
    etiqueta->setAutoFillBackground(true);
    QPalette paleta = etiqueta->palette();
    paleta.setColor(QPalette::Window, QColor(255, 255, 128));
    etiqueta->setPalette(paleta);
    return etiqueta;
}

} // namespace

VentanaPaso::VentanaPaso(const QString &nombre, const QString &titulo, const QString &modo,
                         int etiquetas, QWidget *padre)
    : VentanaCorrida(padre, nombre, titulo, QStringLiteral("PANEL")), Panel(m_panel), m_modo(modo)
{
    for (int i = 0; i < etiquetas; ++i)
        m_etiquetas << etiquetaDeProceso(i);
    connect(m_aceptar, &QPushButton::clicked, this, &VentanaPaso::Acepto);
}

void VentanaPaso::Rotulos(const QStringList &rotulos)
{
    m_rotulos = rotulos;
    while (m_etiquetas.size() > rotulos.size())
        delete m_etiquetas.takeLast();
    while (m_etiquetas.size() < rotulos.size())
        m_etiquetas << etiquetaDeProceso(int(m_etiquetas.size()));
}

void VentanaPaso::Armo(QWidget *debajo)
{
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(Panel, 1);
    if (debajo)
        todo->addWidget(debajo);
    if (m_rotulos.isEmpty()) {
        for (QLabel *etiqueta : m_etiquetas)
            todo->addWidget(etiqueta);
    } else {
        auto *proceso = new QGroupBox(QStringLiteral("En Proceso"));
        auto *filas = new QFormLayout(proceso);
        for (int i = 0; i < m_etiquetas.size(); ++i) {
            auto *rotulo = new QLabel(m_rotulos[i]);
            rotulo->setObjectName(QStringLiteral("Rotulo_%1").arg(i));
            filas->addRow(rotulo, m_etiquetas[i]);
        }
        todo->addWidget(proceso);
    }
    todo->addLayout(Botonera(m_aceptar, m_cancelar));
    RutinasGenerales::InicializoFormulario(this);
}

void VentanaPaso::Muestro(int etiqueta, const QString &texto)
{
    if (QLabel *l = m_etiquetas.value(etiqueta)) {
        l->setText(texto);
        l->repaint();
    }
}

void VentanaPaso::Acepto()
{
    if (EnProceso() || !Valido())
        return;
    m_corrida.Corro([this](const std::function<bool()> &pedida) {
        AbroBaseTemporaria(m_modo, this);
        Ejecuto(pedida);
    });
    if (!m_quedaAbierta)
        accept();
}

} // namespace Consolidador
