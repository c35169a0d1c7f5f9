#pragma once

#include <QList>

// The control numbers of the vouchers registered before they were numbered (table CONTROL),
// deleted by the control-number window.
namespace NumerosControl {

// Deletes the rows of the numbers, in the order given, in one transaction, with an audit row
// each; the first statement that fails (reported under "Eliminar Número de Control") stops
// the run and rolls it back. True when all were deleted.
bool Elimino(const QList<qint64> &numeros);
// Deletes every row in one transaction, with one audit row of an empty key.
bool EliminoTodos();

} // namespace NumerosControl
