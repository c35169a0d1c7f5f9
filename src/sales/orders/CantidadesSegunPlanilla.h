#pragma once

#include <QString>

// Installation "NESK": the quantities to invoice of order items, set from the first sheet of a
// spreadsheet (customer in column D, order number in F, quantity in L, item in N).
namespace CantidadesSegunPlanilla {

// Every row with a customer and an order number gives its quantity, rounded to the quantity
// decimals, to the packages and units to invoice of that order's item; a row that names no
// item changes nothing. One transaction: true when every row was written, and otherwise (the
// sheet unreadable, a quantity that is no number or past an order's, a statement refused, each
// shown) nothing is.
bool Actualizo(const QString &ruta);

} // namespace CantidadesSegunPlanilla
