#pragma once

#include "Dialogos.h"

#include <QColor>
#include <QFont>

// What the window system shows for the routines that know no window: message boxes, file,
// folder, colour and font dialogs, the hourglass pointer, the desktop's opening of a file.
namespace VentanasDelSistema {

// Installs them under Dialogos and Sistema; every program that opens windows (and every test
// program that does) calls it once, after creating its application.
void Instalo();

} // namespace VentanasDelSistema

namespace Dialogos {

// Asks for a colour in the colour dialog; nothing when the user cancels.
std::optional<QColor> ElijoColor(const QColor &inicial);
// Asks for a font (screen fonts) in the font dialog; nothing when the user cancels.
std::optional<QFont> ElijoFuente(const QFont &inicial);

} // namespace Dialogos
