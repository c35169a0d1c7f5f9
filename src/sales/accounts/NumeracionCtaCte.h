#pragma once

#include <QString>

// Numbers for the customer vouchers that the account runs issue on their own.
namespace NumeracionCtaCte {

// The next number of a numbering slot that the customer's ledger and vouchers do not hold yet,
// taken inside the caller's transaction, which keeps the numbering row locked. A number already
// used (typed by hand, imported) is passed over with the user told, so the counter ends past it
// and no later run stops at it again. Empty when no number can be taken.
QString ProximoLibre(QString &clave, int &casilla, const QString &cliente, const QString &sucursal,
                     const QString &codigo, const QString &letra, const QString &tipo,
                     const QString &titulo);

} // namespace NumeracionCtaCte
