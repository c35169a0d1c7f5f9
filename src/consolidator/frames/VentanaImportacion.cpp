/*
 * Connects an import run to its window, so that the labels the run reports appear on the window.
 */
#include "VentanaImportacion.h"

namespace Consolidador {

VentanaImportacion::VentanaImportacion(const QString &nombre, const QString &titulo, QWidget *padre)
    : VentanaPaso(nombre, titulo, QStringLiteral("A"), 2, padre), m_paso(titulo)
{
    m_paso.AlMostrar([this](int etiqueta, const QString &texto) { Muestro(etiqueta, texto); });
}

} // namespace Consolidador
