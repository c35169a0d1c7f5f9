/*
 * Runs the article import and describes its listing. The name, header, columns, line builder and
 * two result callbacks are gathered in one Novedades, which travels with the import's step to
 * CorroListando.
 */
#include "FRMActualizacionArticulos.h"

#include "ActualizacionArticulos.h"

#include <QCheckBox>

namespace Consolidador {

FRMActualizacionArticulos::FRMActualizacionArticulos(QWidget *padre)
    : VentanaImportacionMaestro(QStringLiteral("FRMActualizacionArticulos"),
                                QStringLiteral("Actualización de Articulos"), padre)
{
}

PasoImportacion::Fin FRMActualizacionArticulos::Corro(PasoImportacion &paso)
{
    ActualizacionArticulos articulos;
    articulos.Actualizar = Actualizar()->isChecked();
    articulos.Agregar = Agregar()->isChecked();
    Novedades novedades;
    novedades.que = QStringLiteral("Articulos");
    novedades.cabecera = ActualizacionArticulos::Cabecera();
    novedades.columnas = {QStringLiteral("Articulo"), QStringLiteral("Descripcion"),
                          QStringLiteral("Observaciones")};
    novedades.linea = &ActualizacionArticulos::LineaNovedad;
    // Both lambdas refer to the local articulos, so they must not be called after Corro returns.
    // They read the results when called, not the values held at this point.
    novedades.modificados = [&articulos] { return articulos.Modificados(); };
    novedades.altas = [&articulos] { return articulos.Altas(); };
    return CorroListando(paso, articulos.Paso(), novedades);
}

} // namespace Consolidador
