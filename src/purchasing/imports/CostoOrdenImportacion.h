#pragma once

#include "TablasOrdenImportacion.h"

#include <QString>

// The costing of an import order: each concept's amounts from the order's FOB total and its
// percentage, and each item's costed total, its FOB total with its share of every
// distributable concept.
namespace RutinasImportacion {

// Whether the costing offers to estimate the duty and statistics: either concept has no local
// total yet. The window asks this question, and hands the costing the answer.
bool OfrezcoEstimarDerechos(const VectorGastos &gastos);
QString PreguntaEstimoDerechos();

struct TotalesOrden
{
    TotalesItems items;
    TotalesGastos gastos;
};

// `cotizacion1` turns the order's currency into the foreign currency, `cotizacion2` the foreign
// currency into the local one; the caller refuses a rate of 0 (here every division by 0 gives
// 0). With `estimoDerechos` the duty and statistics of a concept without a local total are
// estimated over each item's CIF value and left as the concept's additional amounts.
TotalesOrden CostoOrden(VectorGastos &gastos, VectorArticulos &articulos, double cotizacion1,
                        double cotizacion2, bool estimoDerechos);

} // namespace RutinasImportacion
