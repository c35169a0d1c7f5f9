/*
 * Builds an export window with three progress labels and sends the texts of the export run to
 * them.
 */
#include "VentanaExportacion.h"

namespace Consolidador {

VentanaExportacion::VentanaExportacion(const QString &nombre, const QString &titulo, QWidget *padre)
    : VentanaPaso(nombre, titulo, QStringLiteral("G"), 3, padre), m_paso(titulo)
{
    m_paso.AlMostrar([this](int etiqueta, const QString &texto) { Muestro(etiqueta, texto); });
}
} // namespace Consolidador
