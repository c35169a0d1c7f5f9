#pragma once

#include "TipoPedido.h"
#include "VentanaExportacionPeriodo.h"

class QLineEdit;

namespace Consolidador {

struct GeneracionPedidos;

// "&Generar" / "&Pedidos" and "&Remitos": the documents of a customer range issued between two
// dates with items still to invoice; FRMGeneracionPedidos or FRMGeneracionRemitos as its kind
// says.
class FRMGeneracionPedidos final : public VentanaExportacionPeriodo
{
    Q_OBJECT

public:
    explicit FRMGeneracionPedidos(const TipoPedido &tipo, QWidget *padre = nullptr);

    QLineEdit *Campo(int indice) const { return TXTCampo[indice]; }
    // The export the window's fields describe.
    GeneracionPedidos Exportacion() const;

private:
    PasoExportacion::Fin Corro(PasoExportacion &paso) override;

    const TipoPedido &m_tipo;
    QLineEdit *TXTCampo[2];
};

} // namespace Consolidador
