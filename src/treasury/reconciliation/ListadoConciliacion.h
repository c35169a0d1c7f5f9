#pragma once

struct RegistroListado;

namespace Conciliacion {

struct Corrida;

// The two listings of the reconciliation on the output the window opened, 80 columns a line
// under six heading lines a page, closed here (discarded when nothing was printed or the run
// was interrupted). Option "1" lists the statements dated from the run's statement date to its
// book date, of its account or of every account when it is blank, each line with the running
// balance. Option "2" runs the matching without stamping and prints why the book balance and
// the statement's differ, down to the proof line, zero when the account is reconciled. False
// when the run was interrupted (the user, a cancelled output, or a limit of the matching).
bool ImprimoListado(RegistroListado &r, Corrida &c);

} // namespace Conciliacion
