/*
 * Imports customers or suppliers with one window class, where the LadoParte given at construction
 * supplies the window's name, its title and the wording of the listing.
 */
#include "FRMActualizacionPartes.h"

#include "ActualizacionPartes.h"

namespace Consolidador {

// The side is held by reference, so it must outlive the window.
FRMActualizacionPartes::FRMActualizacionPartes(const LadoParte &lado, QWidget *padre)
    : VentanaImportacionMaestro(QStringLiteral("FRMActualizacion") + lado.nombre,
                                QStringLiteral("Actualización de ") + lado.nombre, padre),
      m_lado(lado)
{
}

PasoImportacion::Fin FRMActualizacionPartes::Corro(PasoImportacion &paso)
{
    ActualizacionPartes partes(m_lado);
    Novedades novedades;
    novedades.que = m_lado.titulo;
    novedades.cabecera = partes.Cabecera();
    novedades.columnas = {m_lado.singular, QStringLiteral("Razon Social"),
                          QStringLiteral("Observaciones")};
    novedades.linea = &ActualizacionPartes::LineaNovedad;
    // Captures the local importer by reference, so novedades must not be used once Corro has
    // returned.
    novedades.nota = [&partes] { return partes.Nota(); };
    return CorroListando(paso, partes, partes.Paso(), novedades);
}

} // namespace Consolidador
