#pragma once

#include "Grilla.h"

#include <QString>

#include <vector>

// The browse grid of the supplier window: its 75 columns and the select part that reads them,
// with the two account balances (local and foreign currency) computed by the query itself when
// the user asks to see balances.
namespace GrillaProveedores {

const std::vector<ColumnaGrilla> &Columnas();
// Whether the column is one of the two computed balances, which are not sorted.
bool EsSaldo(const QString &dataField);
// "SELECT " + every table column of the grid + (the two balances) + " FROM PROVEEDO ".
QString Select(bool verSaldo);

} // namespace GrillaProveedores
