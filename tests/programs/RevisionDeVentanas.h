#pragma once

#include <QRect>
#include <QStringList>

class QWidget;

// What a user of a window on a screen would find wrong with it, each fault named by the control
// and what it shows: a label, text box or combo narrower than the text it holds (a combo, than
// the longest of its items), so that its end is cut; a control shown outside the screen; a grid
// column headed by a raw column name instead of a caption. Every page of the window's tab
// controls is looked at in turn, and each left as it was found.
QStringList FaltasDeVentana(QWidget *ventana, const QRect &pantalla);

// The same faults on what the window shows now, its tab pages left alone: for a window or
// dialog in the middle of its work, whose pages may check what they hold as they are left.
QStringList FaltasALaVista(QWidget *ventana, const QRect &pantalla);
