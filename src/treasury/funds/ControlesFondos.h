#pragma once

#include <QDate>
#include <QString>

class EditFecha;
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

// The date n working days later: Saturdays and Sundays are skipped, holidays are not known.
QDate SumoDiasHabiles(const QDate &fecha, int dias);

// Whether the customer ("C") or supplier ("P") of that number exists: "El Código no existe"
// titled "Clientes" or "Proveedores" when it does not; its name comes back. A blank kind is
// false without a message.
bool ValidoClienteProveedor(const QString &tipo, const QString &numero, QString &nombre);

} // namespace RutinasPemrin
