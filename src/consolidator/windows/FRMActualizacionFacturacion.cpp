/*
 * Runs the daily invoicing import from its window, which shows each document's date and voucher
 * and lists the novelties in five columns.
 */
#include "FRMActualizacionFacturacion.h"

#include "ActualizacionFacturacion.h"

namespace Consolidador {

FRMActualizacionFacturacion::FRMActualizacionFacturacion(QWidget *padre)
    : VentanaImportacionListada(QStringLiteral("FRMActualizacionFacturacion"),
                                QStringLiteral("Actualización de Facturacion Diaria"), padre)
{
    Rotulos({QStringLiteral("Fecha"), QStringLiteral("Comprobante")});
    // Called with no frame of its own, since this window adds no choice of kinds.
    ArmoConOpciones();
}

PasoImportacion::Fin FRMActualizacionFacturacion::Corro(PasoImportacion &paso)
{
    // Made anew for each run, so nothing is carried over from an earlier one.
    ActualizacionFacturacion facturacion;
    return CorroDocumentos(paso, facturacion, QStringLiteral("Facturacion"),
                           {QStringLiteral("Fecha"), QStringLiteral("CM"), QStringLiteral("Letra"),
                            QStringLiteral("Comprobante"), QStringLiteral("Observaciones")});
}

} // namespace Consolidador
