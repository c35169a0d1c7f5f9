/*
 * Runs the article import from its window, giving CorroListando the importer, its step and the
 * layout of the novelties listing.
 */
#include "FRMActualizacionArticulos.h"

#include "ActualizacionArticulos.h"

namespace Consolidador {

FRMActualizacionArticulos::FRMActualizacionArticulos(QWidget *padre)
    : VentanaImportacionMaestro(QStringLiteral("FRMActualizacionArticulos"),
                                QStringLiteral("Actualización de Articulos"), padre)
{
}

PasoImportacion::Fin FRMActualizacionArticulos::Corro(PasoImportacion &paso)
{
    ActualizacionArticulos articulos;
    Novedades novedades;
    novedades.que = QStringLiteral("Articulos");
    novedades.cabecera = ActualizacionArticulos::Cabecera();
    novedades.columnas = {QStringLiteral("Articulo"), QStringLiteral("Descripcion"),
                          QStringLiteral("Observaciones")};
    // LineaNovedad needs no object here, so its address is enough and the callback holds nothing
    // that could go out of scope.
    novedades.linea = &ActualizacionArticulos::LineaNovedad;
    return CorroListando(paso, articulos, articulos.Paso(), novedades);
}

} // namespace Consolidador
