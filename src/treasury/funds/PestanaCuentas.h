#pragma once

class BrowseGrid;
class QTabWidget;
struct EstadoGrilla;

// The accounts tab that the funds-accounts window and its picker share: the accounts grid
// over the balances grid of the current account.
namespace PestanaCuentas {

// Adds the tab "C&uentas" holding both grids, and the balances grid's two columns.
void Armo(QTabWidget &tabs, BrowseGrid &cuentas, BrowseGrid &saldos);

// The balances grid's statement: the sums of the lines of the account in the where part.
void PreparoSaldos(EstadoGrilla &estado, BrowseGrid &saldos, const char *nombre);

} // namespace PestanaCuentas
