#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <vector>

// The order assignment table of installation GELB (ASIGNAPD): the items an order listing with
// sizes printed, size by size with their net price, and one total row per customer, for use
// outside the program (nothing here reads it back).
namespace AsignacionPedidos {

// The table's description, which the sales folder registers.
void RegistroTablas();

struct Fila
{
    QString articulo; // blank-filled to the article code's length
    QString cliente;  // blank-filled to 7
    QString pedido;
    QString item;
    QDate emision;
    QDate fechaItem;
    std::array<double, 15> talles{};
    double precio = 0;
};

// The table rewritten in one transaction: emptied, the item rows written and, when `totales`,
// one row per customer with the sum of each item's sizes times its price (rounded to the
// amount decimals after each item). A statement that fails is reported and rolls the whole
// rewrite back, so the table keeps what it held; false then.
bool Grabo(const std::vector<Fila> &items, bool totales);

} // namespace AsignacionPedidos
