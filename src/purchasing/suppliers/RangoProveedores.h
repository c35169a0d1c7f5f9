#pragma once

class QLineEdit;
class QPushButton;
class QWidget;

// The two supplier-number fields of a range in a batch or listing window: a right click opens
// the supplier lookup (the field disabled meanwhile) and a chosen code moves on; leaving a
// field with a code completes it to the levels of the suppliers' codes (unless the focus is
// going to Cancel); a double click on the upper bound copies the lower one and moves on.
namespace RangoProveedores {

void Preparo(QWidget *ventana, QLineEdit *desde, QLineEdit *hasta, QPushButton *cancelar);

} // namespace RangoProveedores
