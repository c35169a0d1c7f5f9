/*
 * Exports orders or delivery notes for a range of customers and a period. The constructor adds the
 * customer range to the shared period window, Exportacion collects all the fields into a
 * GeneracionPedidos, and Corro runs its copies.
 */
#include "FRMGeneracionPedidos.h"

#include "EditFecha.h"
#include "GeneracionPedidos.h"
#include "RangoDeCodigos.h"

#include <QGroupBox>
#include <QLineEdit>

namespace Consolidador {

// The kind is held by reference and handed to every export description, so it must outlive the
// window.
FRMGeneracionPedidos::FRMGeneracionPedidos(const TipoPedido &tipo, QWidget *padre)
    : VentanaExportacionPeriodo(QStringLiteral("FRMGeneracion") + tipo.nombre,
                                QStringLiteral("Generación de ") + tipo.nombre, padre),
      m_tipo(tipo), TXTCampo{new QLineEdit, new QLineEdit}
{
    TXTCampo[0]->setObjectName(QStringLiteral("TXTCampo_0"));
    TXTCampo[1]->setObjectName(QStringLiteral("TXTCampo_1"));
    Rotulos({QStringLiteral("Cliente"), QStringLiteral("Comprobante")});
    // No extra option box is passed here, unlike the daily sales window; the customer range goes
    // in as the second argument.
    ArmoPeriodo(nullptr,
                MarcoDesdeHasta(QStringLiteral("Número de Cliente"), TXTCampo[0], TXTCampo[1]));
    PreparoRangoConConsulta(this, TXTCampo[0], TXTCampo[1], BotonCancelar(), QStringLiteral("C"));
}

GeneracionPedidos FRMGeneracionPedidos::Exportacion() const
{
    GeneracionPedidos pedidos(m_tipo);
    // These two are customer codes; the dates have their own fields below.
    pedidos.desde = TXTCampo[0]->text();
    pedidos.hasta = TXTCampo[1]->text();
    pedidos.desdeFecha = DesdeFecha()->Valor();
    pedidos.hastaFecha = HastaFecha()->Valor();
    pedidos.condicion = CondicionElegida();
    pedidos.sucursal = Sucursal()->text();
    return pedidos;
}

PasoExportacion::Fin FRMGeneracionPedidos::Corro(PasoExportacion &paso)
{
    return paso.Corro(GeneracionPedidos::Tablas(), QStringLiteral("PDCABEZA"),
                      Exportacion().Copias());
}

} // namespace Consolidador
