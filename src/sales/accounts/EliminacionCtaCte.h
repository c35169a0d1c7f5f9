#pragma once

#include "SesionCtaCteClientes.h"

// Deleting ("E") or annulling ("A") the customer voucher of the selected ledger row, apart from
// the window: the refusals first (vouchers applied to it, values it received that have left the
// company, the user's No), then in one real transaction its ledger and voucher rows (with those
// a receipt generated, but for electronic vouchers with their authorisation), its credit
// invoice, its fund movement, its goods voucher undone (serial numbers, order quantities,
// stock, kit slips) and the audit row; the notice mail only after the commit.
namespace CtaCteClientes {

// True when removed. `fila` is the selected ledger row; the session's voucher record holds the
// voucher as the list read it.
bool Elimina(SesionCtaCteClientes &s, const FilaLista &fila, const QString &modo);

// The goods voucher of the voucher in the session's record undone inside the caller's
// transaction; false at the first statement that fails, after its message.
bool EliminaItems(SesionCtaCteClientes &s, const FilaLista &fila, const QString &modo,
                  const QString &letra);

} // namespace CtaCteClientes
