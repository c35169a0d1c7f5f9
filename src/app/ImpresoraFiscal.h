#pragma once

#include <functional>

// Whether a fiscal printer serves this terminal: noted when a company opens, read by the menus
// and by the invoicing windows. False until a company is open.
extern bool ImpresoraFiscalTerminal;
// What kind it is, as its finder notes: a slip printer (vouchers on pre-printed forms), and
// one that issues credit notes.
extern bool ImpresoraFiscalHojaSuelta;
extern bool ImpresoraFiscalNotasCredito;

// The fiscal printers live in their own subsystem, built above this folder; the opening of a
// company only asks it whether this terminal has one. That subsystem installs its finder here
// when the program starts.
namespace FISCAL {

// True when a logical printer of the fiscal kind is enabled for this terminal, as the finder
// installed by the fiscal-printer subsystem answers; false while none is installed.
bool BuscoImpresoraFiscal();

// Installed by the fiscal-printer subsystem; an empty function removes the finder.
void InstaloBuscador(std::function<bool()> buscador);

} // namespace FISCAL
