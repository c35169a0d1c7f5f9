/*
 * Ties three form names to functions that build the window only when called, so registering
 * creates no widget; whoever opens a form must use the very name given here, as the names are
 * plain text.
 */
#include "VentanasReportes.h"

#include "FRMListadoCtaCte.h"
#include "FRMListadoProvCli.h"
#include "FRMProyeccionCtaCteClientes.h"
#include "Ventanas.h"

namespace VentanasReportes {

void Registro()
{
    Ventanas::Registro(QStringLiteral("FRMListadoCtaCte"),
                       [](QWidget *padre) -> QWidget * { return new FRMListadoCtaCte(padre); });
    Ventanas::Registro(QStringLiteral("FRMListadoProvCli"),
                       [](QWidget *padre) -> QWidget * { return new FRMListadoProvCli(padre); });
    Ventanas::Registro(
        QStringLiteral("FRMProyeccionCtaCteClientes"),
        [](QWidget *padre) -> QWidget * { return new FRMProyeccionCtaCteClientes(padre); });
}

} // namespace VentanasReportes
