#pragma once

#include "MovimientosStock.h"

#include <QString>

// What the dispatch lookup lists, apart from its window. The request in the shared lookup text
// is the article in 20, the deposit in 2 (blank: every deposit) and the sense of the calling
// document ("S" exit, "T" transfer, anything else an entry).
namespace ConsultaDespachos {

struct Pedido
{
    QString articulo;
    QString deposito;
    QString sentido;
};
Pedido LeoPedido(const QString &texto);

// The article's dispatches and lots, one row per deposit that holds each (a dispatch without
// stock once, with no deposit), in the deposit asked for only when one was; oldest expiry
// first, then entry, dispatch, lot and deposit. An exit or a transfer lists only positive
// units, or, when invoices are made against orders and no deposit was asked for, anything but
// negative units (no stock at all included). Every value is bound.
MovimientosStock::ConsultaLista Lista(const Pedido &pedido, bool contraPedidos);

} // namespace ConsultaDespachos
