#pragma once

#include <QString>

class ComboMultiColumna;
class ListaDeSeleccion;

// Per-user restrictions of codes: a row "SI631" + user (8) + kind letter + code hides that code
// of that kind (deposits "D", ...) from the user until an administrator allows it.
namespace RutinasDorsel {

// Removes from a filled combo (entries that begin with the code) the codes of the kind that the
// logged-in user may not use: the rows of the user's profile user when it has one, else its
// own; SUPER, logged in or as the profile, keeps every entry. The first entry left is selected.
void QuitoItemsRestringidos(ComboMultiColumna &combo, const QString &tipo, int ancho);
// The same for a list of several choices; what stays keeps its selection.
void QuitoItemsRestringidos(ListaDeSeleccion &lista, const QString &tipo, int ancho);

// Whether password control is on and some restriction row has the kind letter.
bool ExistenRestricciones(const QString &tipo);

// "B" removes every restriction row of the kind and code (the code is open to every user);
// "A" adds one for every user of the users file but SUPER that lacks it. False, with every row
// as it was, when a write failed.
bool ActualizoRestriccionesUsuarios(const QString &accion, const QString &tipo,
                                    const QString &codigo);

} // namespace RutinasDorsel
