/*
 * Connects an export run to its window, so that the labels the run reports appear on the window,
 * and offers document steps a frame of three radio buttons whose choice comes back as a one-letter
 * code.
 */
#include "VentanaExportacion.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace Consolidador {

VentanaExportacion::VentanaExportacion(const QString &nombre, const QString &titulo, QWidget *padre)
    : VentanaPaso(nombre, titulo, QStringLiteral("G"), 3, padre), m_paso(titulo)
{
    m_paso.AlMostrar([this](int etiqueta, const QString &texto) { Muestro(etiqueta, texto); });
}

QGroupBox *VentanaExportacion::MarcoCondicion()
{
    auto *marco = new QGroupBox(QStringLiteral("Condición"));
    auto *opciones = new QHBoxLayout(marco);
    const char *textos[] = {"No Transmitidos", "Transmitidos", "Ambos"};
    for (int i = 0; i < 3; ++i) {
        OPTCondicion[i] = new QRadioButton(QString::fromLatin1(textos[i]));
        OPTCondicion[i]->setObjectName(QStringLiteral("OPTCondicion_%1").arg(i));
        opciones->addWidget(OPTCondicion[i]);
    }
    OPTCondicion[0]->setChecked(true);
    return marco;
}

QString VentanaExportacion::CondicionElegida() const
{
    // The buttons are null until MarcoCondicion has run, so each is tested before use; a step
    // without the frame gets "S".
    if (OPTCondicion[1] && OPTCondicion[1]->isChecked())
        return QStringLiteral("T");
    if (OPTCondicion[2] && OPTCondicion[2]->isChecked())
        return QStringLiteral("A");
    return QStringLiteral("S");
}

} // namespace Consolidador
