#pragma once

#include <QStringList>

struct EstadoOrdenPago;
namespace PosteoOrdenPago {
struct OrdenAceptada;
}

// The money side of a definitive payment order, inside the posting's transaction: one fund
// movement that credits every means of payment and withholding and debits the supplier's
// accounts for the vouchers paid (or, for the occasional party, the accounts of its
// imputation), the received values it hands over taken out of the portfolio, the documents it
// gives the supplier opened in the supplier's account, the rounding absorbed by the largest
// debit line, and the bond currencies remembered for the movement code.
namespace FondosOrdenPago {

// True when everything was written, or nothing had to be (a movement code that posts to the
// supplier account only); false at the first write that failed or a value no longer in
// portfolio, with its reason shown. `avisos` receives what the user is to be told once the
// posting's transaction has ended (a blank funds account).
bool GraboMovimientoFondos(const PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e,
                           QStringList &avisos);

} // namespace FondosOrdenPago
