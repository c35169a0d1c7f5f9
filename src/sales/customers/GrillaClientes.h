#pragma once

#include "Grilla.h"

#include <QDate>
#include <QString>

#include <vector>

// The browse grid of the customer window: its 65 columns and the select part that reads them,
// with the four balance columns (account balances and values at risk, in local and foreign
// currency) computed by the query itself when the user asks to see balances.
namespace GrillaClientes {

const std::vector<ColumnaGrilla> &Columnas();
// Whether the column is one of the four computed balances, which are not sorted.
bool EsSaldo(const QString &dataField);
// "SELECT " + every table column of the grid + (the four balances) + " FROM CLIENTES ". The
// values still at risk follow the company's four options on values, at the date given.
QString Select(bool verSaldo, const QDate &hoy = QDate::currentDate());

} // namespace GrillaClientes
