#pragma once

#include "CabeceraProveedor.h"
#include "ClsCuentaCorriente.h"

#include <QString>

// Deleting ("E") or annulling ("A") a supplier voucher from the browser, apart from the window:
// the refusals first (petty cash, vouchers applied to it, a transitory payment order that
// lists it, the user's No), then in one real transaction, with the voucher's heads locked and
// its rows read again, everything it wrote: its ledger rows and vouchers (a payment order's
// exchange notes with it), its withholdings and fund movement, the received goods it invoiced,
// the audit row. A voucher another workstation changed or removed since the browser read it
// is refused with its message; the notice mail goes only after the commit.
namespace CtaCteProveedores {

// The voucher and the ledger row as the browser read them (`fila` is the row selected, or the
// voucher's head). True when removed.
bool Elimina(const ClsCtaprocomp &comprobante, const ClsCtapro &fila, const TipoComprobante &tipo,
             const QString &modo, const QString &titulo);

} // namespace CtaCteProveedores
