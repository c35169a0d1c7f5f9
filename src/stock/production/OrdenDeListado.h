#pragma once

#include "ListadoComposiciones.h"

#include <QDate>
#include <QString>

#include <array>
#include <vector>

// The production order a production sheet describes, written once the sheet was printed in
// full: the header for the product and an item for each component of the sheet, in one
// transaction, so that either the whole order or nothing of it is stored.
namespace OrdenDeListado {

struct Orden
{
    QString numero;
    QString producto;
    QString deposito;
    double cantidad = 0;
    QString texto; // its first 30 characters are the order's observations
    QString referencia;
    QDate terminacion;
    bool aprobada = false;
    // The size quantities entered for this run; 0 for a size left empty.
    std::array<double, 15> talles{};
};

// Header "0000" and items "0001" onwards in table order, each with the component's total
// quantity to use; issued today and, when approved, approved today on every row. A number
// another workstation took meanwhile is refused by the header's own check ("Orden de
// Producción ... Existente.") and nothing is stored; so is a failed insert. True when committed.
bool Grabo(const Orden &orden, const std::vector<ListadoComposiciones::MateriaPrima> &materias);

} // namespace OrdenDeListado
