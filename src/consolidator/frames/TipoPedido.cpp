/*
 * Supplies the two constant descriptions, of orders and of delivery notes, that the order steps
 * read where the two differ. Each accessor builds its object on the first call and then returns a
 * reference to that same object, so a caller may keep the reference instead of copying the
 * strings.
 */
#include "TipoPedido.h"

namespace Consolidador {

const TipoPedido &TipoPedido::Pedidos()
{
    // The values are positional: eight strings in a row must follow the order of the struct's
    // fields, since two swapped ones would still compile.
    static const TipoPedido pedidos{QStringLiteral("P"),
                                    QStringLiteral("Pedidos"),
                                    QStringLiteral("Pedido Cabeza"),
                                    QStringLiteral("Pedido Items"),
                                    QStringLiteral("Actualiza Cabeza Pedido"),
                                    QStringLiteral("Cabeza Pedido"),
                                    QStringLiteral("Items Pedido"),
                                    QStringLiteral("Cliente   Comprobante    Observaciones"),
                                    10,
                                    false};
    return pedidos;
}

const TipoPedido &TipoPedido::Remitos()
{
    // Heading and width change together: "Comprobante" starts at offset 8 here and at 10 for
    // orders, with widths 7 and 10.
    static const TipoPedido remitos{QStringLiteral("R"),
                                    QStringLiteral("Remitos"),
                                    QStringLiteral("Remitos"),
                                    QStringLiteral("Remitos Items"),
                                    QStringLiteral("Actualiza Cabeza Remito"),
                                    QStringLiteral("Cabeza Remitos"),
                                    QStringLiteral("Items Remitos"),
                                    QStringLiteral("Cliente Comprobante    Observaciones"),
                                    7,
                                    true};
    return remitos;
}

} // namespace Consolidador
