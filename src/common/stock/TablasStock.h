#pragma once

// The columns that the stock routines of this folder read of tables that later folders own
// (order, purchase-order and production items, bills of materials, minimum stocks, the
// history of serial numbers, the last-sale dates of parties, what the installation features
// read) and the installation's own tables of item texts, registered with the schema.
namespace TablasStock {
void Registro();
}
