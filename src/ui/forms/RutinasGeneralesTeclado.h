#pragma once

#include <QString>

class Grilla;
class QKeyEvent;
class QWidget;

namespace RutinasGenerales {

// The keyboard behaviour of every window, put on it by its preparation: the window sees each key
// before its controls do. Enter checks the field it leaves (VentanaConEnter) and moves to the
// next control, Shift and Enter to the previous one; inside a grid or a text of several lines
// it is the control's. Every other key goes through ProcesoTeclasEspeciales. Put once per
// window; the controls added later are covered too.
void PreparoTeclado(QWidget *ventana);

// The special keys of a control that has the focus: Home empties a number, text or date field;
// the numeric pad's + and - step a date by a day within its bounds; "." is the regional mark
// in number fields while that mark is ","; F2 opens the article lookup as a query in the three
// invoice windows; F3 opens the find dialog on a grid bound to its data, F4 the grid's tools
// menu; F5 double-clicks the control and F6 right-clicks it, F7 to F12 leave the lookup preset
// "FE", "BE", "FN", "FD", "BN" or "BD" and right-click it. True when the key was handled and
// must not reach the control as it came.
bool ProcesoTeclasEspeciales(QWidget *control, const QKeyEvent &tecla);

// The window a control belongs to: the form inside a child window of the main window, or the
// top-level window.
QWidget *FormularioDe(QWidget *control);
// The grid a control is (or is inside of); nullptr when none.
Grilla *GrillaDe(QWidget *control);

} // namespace RutinasGenerales
