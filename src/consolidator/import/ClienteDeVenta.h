#pragma once

#include <QString>

namespace Consolidador {

// What the company lacks of a sales document's customer and sale condition, the customer read
// inside the document's transaction: "Cliente Inexistente [c]" or "Condicion de Venta
// Inexistente [c]" in `falta`, empty when it has both. False when the customer could not be read
// (`titulo` names the statement).
bool FaltaClienteOCondicion(const QString &cliente, const QString &condicion, const QString &titulo,
                            QString &falta);

} // namespace Consolidador
