#pragma once

#include <QString>

struct EstadoOrdenPago;
struct MedioIntercambio;
namespace PosteoOrdenPago {
struct OrdenAceptada;
}

// The means of payment of an order apart from its window: the amount they assign (the means
// rows and the cash tab's cash, bonds and transfer), the duplicate test of a means, the values
// taken from the portfolio into the rows, and the own cheque of an automatic conversion.
namespace MediosOrdenPago {

// The amount assigned, summed in fixed point of four decimals so that the balance of a paid
// order is exactly 0, and the order's balance after it.
void LabelAsignado(EstadoOrdenPago &e, const PosteoOrdenPago::OrdenAceptada &caja);

// Another row in use than `fila` with the same code, branch and number.
bool Duplicado(const EstadoOrdenPago &e, int fila, const QString &codigo, const QString &sucursal,
               const QString &numero);

// The means the means dialog accepted into row `fila`; a value taken from the portfolio brings
// its signer's tax id.
void EscriboMedio(EstadoOrdenPago &e, int fila, const MedioIntercambio &m);

// What a cash-tab amount takes to pay the balance `saldo` it leaves unassigned: cash in local
// currency the balance itself; foreign cash, a foreign deposit and the bonds their units at the
// order's rate and the bond's unit price (0 without a rate or a price).
double SaldoEnCampo(const QString &campo, double saldo, const PosteoOrdenPago::OrdenAceptada &c);

// The values chosen in the portfolio picker (14 characters each: code, branch, number) into
// the rows from the first free one: a duplicate is told and skipped, one no longer in the
// portfolio table skipped silently, and the row limit told once, the values before it kept.
void TomoDeCartera(EstadoOrdenPago &e, const QString &elegidos, const QString &titulo);

// Row 0 as the own cheque of an automatic conversion for the whole balance, numbered from its
// value code's counter for the branch; nothing when the code has no counter. False when a
// number could not be taken.
bool AltaChequeAutomatico(EstadoOrdenPago &e, const PosteoOrdenPago::OrdenAceptada &o,
                          const QString &fecha);

} // namespace MediosOrdenPago
