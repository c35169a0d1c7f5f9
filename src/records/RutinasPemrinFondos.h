#pragma once

#include <QDate>
#include <QString>

class ClsPlanctas;
class Recordset;

// The funds routines that lines and documents share: which way a value goes, the value code of
// a line, the account a user typed and an account's balance.
namespace RutinasPemrin {

// "S" when a line takes its value out of the portfolio (a customer's value credited, an own
// value debited), "E" when it brings it in (also for values of neither side).
QString SentidoDeValor(const QString &lado, const QString &dh);

// Reads the value code (Encontrado, and the current value code's settings) and, when it
// exists, sets the line's direction ValorSentido: blank but for values "V" and card-coupon "T"
// accounts, there SentidoDeValor. An unknown code leaves the settings as they were.
bool ValidoCodigoValor(const QString &codigo, const QString &dh, const QString &tipoCuenta);

// The account number of what a user typed (a number, or "=" and an equivalence code), the
// record then holding the account; empty when there is none. Sets Encontrado; no message.
QString LeoCuentaFondos(ClsPlanctas &cuenta, const QString &texto);

// 0 when the funds account exists; while it does not, asks "La Cuenta ... No Existe" with Retry
// and Cancel until it does (0) or the user cancels (2).
int VerificoCuentaFondos(const QString &cuenta);

// Opens the funds accounts of a text, left open for the caller: every account for an empty text,
// the one account for a text of up to 12 characters, and for a longer one the range from its
// first 12 characters to the rest (each trimmed). The tail (an ORDER BY, say) follows the
// condition; the text is bound, never written into the statement. Positive when rows exist.
qint16 AbroPlanCuentas(Recordset &rst, const QString &texto, const QString &cola = {});

// How many rows a recordset of the company's connection holds, read to its end (the current row
// goes back to the first).
qint32 CuentoRegistros(Recordset &rst);

// The text of the fund movement of that key, empty when there is none.
QString LeoTextoMovimiento(const QDate &fecha, const QString &codigo, const QString &casa,
                           const QString &numero, const QString &letra);

// The account's balances up to the date (31/12/3099: all of them), in local and foreign
// currency, for the kinds of accounts that have one (or every account under "KOSP"); true when
// they were read.
bool CalculoSaldoCuentaFondos(const QDate &fecha, const QString &cuenta, double &local,
                              double &extranjero, const QString &tipoCuenta);

} // namespace RutinasPemrin
