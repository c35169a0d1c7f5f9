#pragma once

#include <QDate>
#include <QString>

// The hand-off texts of the modal windows: the caller clears and fills them, shows the window
// and reads the answer when it closes. Every lookup of the program speaks through these three.
// A lookup's request in (its kind, a key) and the chosen code out, empty when nothing was
// chosen; "ACEPTAR" from the output options, "FIN" ends a listing, "C" continues it from the
// screen viewer, "X" asks the output options for a printer.
extern QString CodigoConsulta;
// Narrows a lookup or marks a mode ("F": invoicing, invoiceable rows only); "F" while the
// screen viewer shows a listing's last showing. A lookup empties it when it closes.
extern QString SubtipoConsulta;
// The initial action a function key leaves for the lookup it opens: "F" (the filter dialog) or
// "B" (the find dialog), then the column, "N" the code, "D" the description, "E" the
// equivalence code. The lookup empties it once it has acted on it.
extern QString AccionConsulta;
// The output entry a listing wants preselected ("EE"), or "CR" for the certificates' memory.
extern QString SalidaPreseleccionada;
// The date a modal window is handed beside the parameter texts (RutinasGenerales::ParametrosTexto):
// the issue date of the voucher whose items the items lookup shows.
extern QDate ParametroFecha;
