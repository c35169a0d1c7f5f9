#pragma once

#include "ProyeccionSaldos.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class Recordset;

// The open vouchers of a party's ledger as both sides' projections and the cash flow pick them:
// the rows that qualify by branch, balance, voucher code and kind of account, each with the
// amounts of the voucher's later instalment-bearing rows added and its condition's instalments
// read.
namespace AbiertosProyeccion {

// A ledger row: the amounts in the currency listed, as the side rounds them.
struct Fila
{
    QString cabeza, codCabeza, codAplicado, condicion, moneda, nroReal, letra;
    QDate emision, vencimiento;
    double total = 0, saldo = 0;
    double saldoML = 0, saldoME = 0; // the balance in each currency, as stored
};

// The ledger columns `LeoFila` takes, in its order, each after `prefijo` ("CTACLI." when the
// statement joins another table).
QString Columnas(const QString &prefijo = {});
// The row where the recordset stands, read from those columns: the total and the balance in the
// local currency (`local`) or the foreign one, rounded to `decimales`.
Fila LeoFila(const Recordset &rst, bool local, int decimales);

// What the side asks of a voucher.
struct Reglas
{
    QString sucursal; // empty: every branch
    double saldosMayores = 0;
    QString cuentas;       // "C" current, "D" documented, "A" both
    QString documentada;   // the side's documented kind
    QStringList sinCuotas; // the kinds whose rows add nothing to the amount to spread
    bool conSigno = false; // the voucher's code must give the account a sign, not only exist
    int decimales = 2;
    // Where the cash flow, which reads both sides at once, asks otherwise:
    bool anticipos = true; // a negative balance (an advance) qualifies
    // Both sides' documented kinds ("DA", "DC") fall on the voucher's own due date, not the
    // side's alone.
    bool ambosDocumentados = false;
    // A voucher of the `sinCuotas` kinds paid in one instalment falls on its plan's day, not on
    // its own due date.
    bool unaCuotaEnSuPlan = false;
    // A later row whose code the table lacks adds its amount, as a code of positive sign would.
    bool sinCodigoSuma = false;
};

struct Comprobante
{
    ProyeccionSaldos::Abierto abierto;
    double totalPropio = 0; // the voucher's own amount, before the later rows
    QString codigo;         // the voucher code's row
    QString condicion;      // the condition's row
};

// The row, when it qualifies, with its code's and condition's rows and its instalments.
std::optional<Comprobante> Califico(const Fila &f, const Reglas &r);
// A later row of the voucher: its amount, by its sign, added when it bears an instalment.
void Sumo(Comprobante &c, const Fila &g, const Reglas &r);

// The voucher at row `i` when it qualifies, with its later rows added and `i` left on its last
// row; a row that does not qualify leaves `i` where it is.
template <class F>
std::optional<Comprobante> Leo(const std::vector<F> &filas, std::size_t &i, const Reglas &r)
{
    const F &f = filas[i];
    std::optional<Comprobante> c = Califico(f, r);
    if (!c)
        return c;
    for (; i + 1 < filas.size() && filas[i + 1].cabeza == f.cabeza &&
           filas[i + 1].codCabeza == f.codCabeza;
         ++i)
        Sumo(*c, filas[i + 1], r);
    return c;
}

} // namespace AbiertosProyeccion
