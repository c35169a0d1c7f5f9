#pragma once

#include "PedidoItems.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

struct RegistroListado;

// The listing of the items invoiced without its window: the items of the goods vouchers of the
// invoicing codes chosen, in a period, by date (1), customer (2), article (3), seller (4) or
// carrier (5), each valued at its net and list price with their difference, with the totals of
// the voucher, the date, the group and the listing at the level of information chosen, and at
// the end, when asked, the sums of every code by its kind. Every line gives its cells to the
// workbook and delimited outputs.
namespace ListadoItems {

// The orders, "code;text", in the order the window offers them.
const QStringList &Ordenes();
QString TextoOrden(const QString &orden);

struct Pedido : PedidoItems
{
    // The ranges as typed; Normalizo gives them their bounds.
    QString desdeCliente, hastaCliente;
    QString desdeVendedor, hastaVendedor;
};

// The upper bounds of the customer, the article and the seller filled with "z" to 7, to the
// article code's length and to 3. A user bound to a seller lists only that seller's vouchers,
// whatever the range says.
void Normalizo(Pedido &p);

// Prints the listing on the opened output, asking `cancelo` before each row, and ends the
// output: kept when something was listed and the run reached its end; discarded ("FIN") when
// nothing was listed, it was cancelled, the output failed or the last page asked for was
// passed (no totals are printed then). True when kept.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo);

} // namespace ListadoItems
