#pragma once

#include <QStringList>

// The expense concepts of import orders.
namespace RutinasImportacion {

// The names of the 40 concepts, "01" first: the default names, each replaced by the legend of
// its row of the expense-legend family when there is one (its first 20 characters, trimmed).
QStringList CargoGastosImportacion();

} // namespace RutinasImportacion
