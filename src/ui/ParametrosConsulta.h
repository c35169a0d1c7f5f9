#pragma once

#include <QString>

// The hand-off texts of the modal windows: the caller clears and fills them, shows the window
// and reads the answer when it closes.
// A lookup's request in and the answer out; "ACEPTAR" from the output options, "FIN" ends a
// listing, "C" continues it from the screen viewer, "X" asks the output options for a printer.
extern QString CodigoConsulta;
// Narrows a lookup or marks a mode; "F" while the screen viewer shows a listing's last showing.
extern QString SubtipoConsulta;
// The output entry a listing wants preselected ("EE"), or "CR" for the certificates' memory.
extern QString SalidaPreseleccionada;
