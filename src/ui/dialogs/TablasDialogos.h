#pragma once

// The columns of other folders' tables that the common dialogs read: the orders, purchase
// orders and frames and engines of the pickers, and the suppliers' mail accounts of the
// attachments window.
namespace TablasDialogos {

// Registers them with the schema; calling it again adds nothing.
void Registro();

} // namespace TablasDialogos
