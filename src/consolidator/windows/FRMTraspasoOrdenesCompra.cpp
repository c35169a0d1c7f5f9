/*
 * Moves purchase orders out of and into the company through two windows. The export window
 * collects a supplier range, a date range and a condition, and passes them in one call to
 * OrdenesCompra::Generacion. The import window adds no controls of its own and leaves the work to
 * CorroDocumentos, giving it an OrdenesCompra::Actualizacion. Both create that worker inside
 * Corro, so no state passes from one run to the next.
 */
#include "FRMTraspasoOrdenesCompra.h"

#include "EditFecha.h"
#include "OrdenesCompra.h"
#include "RangoDeCodigos.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace Consolidador {

FRMGeneracionOrdenCompra::FRMGeneracionOrdenCompra(QWidget *padre)
    : VentanaExportacion(QStringLiteral("FRMGeneracionOrdenCompra"),
                         QStringLiteral("Generación de Ordenes de Compras"), padre),
      TXTCampo{new QLineEdit, new QLineEdit}, TXTDesdeFecha(new EditFecha),
      TXTHastaFecha(new EditFecha)
{
    TXTCampo[0]->setObjectName(QStringLiteral("TXTCampo_0"));
    TXTCampo[1]->setObjectName(QStringLiteral("TXTCampo_1"));
    TXTDesdeFecha->setObjectName(QStringLiteral("TXTDesdeFecha"));
    TXTHastaFecha->setObjectName(QStringLiteral("TXTHastaFecha"));
    TXTDesdeFecha->setValor(QDate::currentDate());
    TXTHastaFecha->setValor(QDate::currentDate());
    auto *disposicion = new QVBoxLayout(Panel);
    disposicion->setContentsMargins(0, 0, 0, 0);
    // Index 0 is the lower supplier and index 1 the upper one, here and in Corro.
    disposicion->addWidget(
        MarcoDesdeHasta(QStringLiteral("Proveedores"), TXTCampo[0], TXTCampo[1]));
    disposicion->addWidget(MarcoDesdeHasta(QStringLiteral("Fecha"), TXTDesdeFecha, TXTHastaFecha));
    disposicion->addWidget(MarcoCondicion());
    Armo();
    PreparoRangoConConsulta(this, TXTCampo[0], TXTCampo[1], BotonCancelar(), QStringLiteral("P"));
    // Neither date gets the extra flag that the values window passes for its optional upper date.
    for (EditFecha *fecha : {TXTDesdeFecha, TXTHastaFecha})
        PreparoFecha(*fecha);
}

PasoExportacion::Fin FRMGeneracionOrdenCompra::Corro(PasoExportacion &paso)
{
    OrdenesCompra::Generacion ordenes;
    // The order is supplier from, supplier to, date from, date to, condition. Neighbours share a
    // type, so two swapped values would still compile and select the wrong orders.
    return ordenes.Corro(paso, {TXTCampo[0]->text(), TXTCampo[1]->text(), TXTDesdeFecha->Valor(),
                                TXTHastaFecha->Valor(), CondicionElegida()});
}

FRMActualizacionOrdenCompra::FRMActualizacionOrdenCompra(QWidget *padre)
    : VentanaImportacionListada(QStringLiteral("FRMActualizacionOrdenCompra"),
                                QStringLiteral("Actualización de Ordenes de Compras"), padre)
{
    ArmoConOpciones();
}

PasoImportacion::Fin FRMActualizacionOrdenCompra::Corro(PasoImportacion &paso)
{
    OrdenesCompra::Actualizacion ordenes;
    return CorroDocumentos(paso, ordenes, QStringLiteral("Ordenes de Compra"),
                           {QStringLiteral("Proveedor"), QStringLiteral("Comprobante"),
                            QStringLiteral("Observaciones")});
}

} // namespace Consolidador
