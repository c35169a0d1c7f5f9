#pragma once

#include <QString>

class EditFecha;
class QWidget;

// The openings of the funds pickers that other windows share.
namespace RutinasPemrin {

// The value picker for a single choice among the values of those states and kinds due within
// the company's period; on acceptance Encontrado is true and ParametrosTexto[0] to [2] hold
// the value's code, branch and number.
void ConsultoValores(QWidget *padre, const QString &estados, const QString &tipos);

// The movement browser in the context given, from the field's date (the period start when it
// is empty) to 31/12/2099, around the disabled control.
void ConsultoMovimientosDesde(QWidget *control, const EditFecha &fecha, const QString &contexto);

// The movement browser over the two fields' dates (an empty one gives the period's start or
// end), around the disabled control.
void ConsultoMovimientosRango(QWidget *control, const EditFecha &desde, const EditFecha &hasta);

} // namespace RutinasPemrin
