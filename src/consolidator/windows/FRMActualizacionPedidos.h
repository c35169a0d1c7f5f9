#pragma once

#include "TipoPedido.h"
#include "VentanaImportacionListada.h"

namespace Consolidador {

// "&Actualizar" / "&Pedidos" and "&Remitos": the intermediate database's orders or delivery
// notes added to the company with their items.
class FRMActualizacionPedidos final : public VentanaImportacionListada
{
    Q_OBJECT

public:
    explicit FRMActualizacionPedidos(const TipoPedido &tipo, QWidget *padre = nullptr);

private:
    PasoImportacion::Fin Corro(PasoImportacion &paso) override;

    const TipoPedido &m_tipo;
};

} // namespace Consolidador
