/*
 * Runs the price import from its window: it sets up the listing's headings and line format, then
 * leaves the run to CorroListando.
 */
#include "ActualizacionPreciosVentana.h"

#include "Precios.h"

namespace Consolidador {

FRMActualizacionPrecios::FRMActualizacionPrecios(QWidget *padre)
    : VentanaImportacionMaestro(QStringLiteral("FRMActualizacionPrecios"),
                                QStringLiteral("Actualización de Precios"), padre)
{
}

PasoImportacion::Fin FRMActualizacionPrecios::Corro(PasoImportacion &paso)
{
    ActualizacionPrecios precios;
    Novedades novedades;
    novedades.que = QStringLiteral("Precios");
    novedades.cabecera = ActualizacionPrecios::Cabecera();
    novedades.columnas = {QStringLiteral("Articulo"), QStringLiteral("Descripcion"),
                          QStringLiteral("Lista"), QStringLiteral("Observaciones")};
    // The callback borrows precios, a local of this method, so it must not be kept or called after
    // Corro returns.
    novedades.linea = [&precios](const Recordset &fila, const QString &novedad,
                                 QStringList &celdas) {
        return precios.LineaNovedad(fila, novedad, celdas);
    };
    return CorroListando(paso, precios, precios.Paso(), novedades);
}

} // namespace Consolidador
