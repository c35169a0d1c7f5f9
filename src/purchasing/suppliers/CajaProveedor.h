#pragma once

#include <Qt>

class QLineEdit;

// A supplier box of a purchasing window: a right click opens the supplier lookup by its form
// name, the box waiting disabled meanwhile, and the supplier chosen (the lookup's answer in the
// shared answer text, trimmed) goes into the box. True when one was chosen; the answer is
// emptied either way. With Shift the supplier window opens instead, for a quick new supplier
// ("NUEVO"), when the user may open it from the menu; nothing is chosen then.
namespace CajaProveedor {

bool Consulto(QLineEdit &caja, Qt::KeyboardModifiers teclas = Qt::NoModifier);

} // namespace CajaProveedor
