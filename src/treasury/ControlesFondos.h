#pragma once

class EditFecha;
class QLineEdit;
class QString;
class QWidget;

// The field checks that the funds windows share.
namespace RutinasPemrin {

// Non-zero, after "Fecha Inválida" titled "Control de Fecha", when the field holds a whole date
// that is not on the calendar; an empty field is valid (0).
int ValidoFechaMascara(const EditFecha &campo);

// The check of a date field as it is left, towards anything but the window's cancel button:
// an invalid date keeps the focus. True when the field may be left.
bool DejoFecha(EditFecha &campo, const QWidget *cancelar);

// Whether the customer ("C") or supplier ("P") of that number exists; a missing one is said
// ("El Código no existe"), a blank kind answers false without a word. An empty name field
// takes the first 20 characters of the name.
bool ValidoClienteProveedor(const QString &tipo, const QString &numero, QLineEdit &nombre);

} // namespace RutinasPemrin
