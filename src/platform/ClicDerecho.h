#pragma once

#include <Qt>

#include <functional>

class QWidget;

// The right-button action of a control: a lookup on code fields, a pop-up menu on lists. The
// action runs when the right button goes down on the control (on the viewport of a list or a
// grid) with the modifiers then held, and as long as the control lives.
void AlClicDerecho(QWidget *control, std::function<void(Qt::KeyboardModifiers)> accion);

// The double-click action of a field (a lookup, a value put in), run instead of the control's
// own handling of the double click, as long as the control lives.
void AlDobleClic(QWidget *control, std::function<void()> accion);

// Where mouse events for the control go: the viewport of a list or a grid, else the control.
QWidget *DestinoDelRaton(QWidget *control);
