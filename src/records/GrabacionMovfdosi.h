#pragma once

#include <QDate>
#include <QString>

class ClsMovfdosi;
class ClsPlanctas;
class clsConexion;

// A line of a voucher's fund movement as the postings of receipts and payment orders write it:
// its funds account read, or created under the voucher's name for accounts nobody defined, and
// the MOVFDOSI row with the columns the account keeps (cost centre, business area, cash-flow
// item) and, on the accounts of a party (banks, values, coupons, withholdings, other funds,
// contra accounts), the party it belongs to.

// The voucher the lines belong to.
struct CabeceraMovfdosi
{
    QString codigo, casa, numero, letra;
    QDate fecha;
    QString codEfe;         // the cash-flow item, on the accounts that keep one
    QString alta;           // the name an account created for a line is given
    QString asociado;       // "C" a customer, "P" a supplier
    QString cuentaAsociada; // the party's code
};

// One line, its amounts rounded and not negative, on its side "D" or "H"; `cotizacion` is
// written when the line has both amounts.
struct RenglonMovfdosi
{
    QString cuenta, ccosto, anegocio, dh, tipo, origen;
    double local = 0, extranjero = 0, cotizacion = 0;
    QString codComp, sucComp, nroComp, talon, banco, clearing, cuotas, autoriz, numTarj;
    QString concepto, cuitFirm, ordenCheque;
    QDate vencimiento, emision;
    QDate conciliacion; // a line born reconciled with the statement of that date
    QString codEfe;     // the line's own cash-flow item, written whatever its account keeps
};

namespace GrabacionMovfdosi {

// The line written as row `rng`, inside the caller's transaction; `cuenta` receives its funds
// account and `linea` the row as written. An absent account is created once, whatever other
// workstation needs it meanwhile. False at the first failure (the connection has told it).
bool Grabo(clsConexion &cn, const CabeceraMovfdosi &comprobante, const RenglonMovfdosi &renglon,
           const QString &rng, ClsPlanctas &cuenta, ClsMovfdosi &linea);

} // namespace GrabacionMovfdosi
