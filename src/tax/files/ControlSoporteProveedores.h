#pragma once

#include "ControlSoporte.h"

#include <QString>

struct PedidoSoporteProveedores;

// The control listing of a supplier-side tax-file run: the range and the kind's choices on the
// first page under the kind's title.
class ControlSoporteProveedores final : public ControlSoporte
{
public:
    // The listing of the request's kind, under `columnas`.
    ControlSoporteProveedores(const PedidoSoporteProveedores &pedido, const QString &columnas);
};
