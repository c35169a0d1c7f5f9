#pragma once

#include "PedidoItems.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

struct RegistroListado;

// The listing of the goods received from suppliers without its window: the items of the goods
// vouchers of the reception codes chosen, in a period, by date (1), supplier (2), article (3) or
// carrier (5), with the totals of the voucher, the date, the group and the listing at the level
// of information chosen, valued or not, and at the end, when asked, the sums of every code by
// its kind. Every line gives its cells to the workbook and delimited outputs.
namespace ListadoItemsRecibidos {

// The orders, "code;text", in the order the window offers them.
const QStringList &Ordenes();
QString TextoOrden(const QString &orden);

struct Pedido : PedidoItems
{
    // The suppliers' range as typed; Normalizo gives it its bounds.
    QString desdeProveedor, hastaProveedor;
};

// The upper bounds of the supplier and the article filled with "z" to 7 and to the article
// code's length.
void Normalizo(Pedido &p);

// Prints the listing on the opened output, asking `cancelo` before each row, and ends the
// output: kept when something was listed and the run reached its end; discarded ("FIN") when
// nothing was listed, it was cancelled, the output failed or the last page asked for was
// passed. True when kept.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo);

} // namespace ListadoItemsRecibidos
