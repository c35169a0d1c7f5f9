#pragma once

class QLineEdit;

// A supplier box of a purchasing window: a right click opens the supplier lookup by its form
// name, the box waiting disabled meanwhile, and the supplier chosen (the lookup's answer in the
// shared answer text, trimmed) goes into the box. True when one was chosen; the answer is
// emptied either way.
namespace CajaProveedor {

bool Consulto(QLineEdit &caja);

} // namespace CajaProveedor
