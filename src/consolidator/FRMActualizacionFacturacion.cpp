/*
 * Runs the daily invoicing import in a window that adds no fields of its own, so its constructor
 * goes straight to ArmoConOpciones. Corro creates a fresh import object for each run and passes
 * its step to CorroListando with the listing's description.
 */
#include "FRMActualizacionFacturacion.h"

#include "ActualizacionFacturacion.h"

namespace Consolidador {

FRMActualizacionFacturacion::FRMActualizacionFacturacion(QWidget *padre)
    : VentanaImportacionListada(QStringLiteral("FRMActualizacionFacturacion"),
                                QStringLiteral("Actualización de Facturacion Diaria"), padre)
{
    ArmoConOpciones();
}

PasoImportacion::Fin FRMActualizacionFacturacion::Corro(PasoImportacion &paso)
{
    ActualizacionFacturacion facturacion;
    Novedades novedades;
    novedades.que = QStringLiteral("Facturacion");
    novedades.cabecera = ActualizacionFacturacion::Cabecera();
    novedades.columnas = {QStringLiteral("Fecha"), QStringLiteral("CM"), QStringLiteral("Letra"),
                          QStringLiteral("Comprobante"), QStringLiteral("Observaciones")};
    novedades.linea = &ActualizacionFacturacion::LineaNovedad;
    // The totals belong to this run's object, captured by reference, whereas the line builder
    // above needs no object.
    novedades.totales = [&facturacion] { return facturacion.Totales(); };
    novedades.celdaTotales = 5;
    return CorroListando(paso, facturacion.Paso(), novedades);
}

} // namespace Consolidador
