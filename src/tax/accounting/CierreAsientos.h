#pragma once

#include "ModelosAsiento.h"

#include <QString>

#include <optional>
#include <vector>

// The closing of the entry lines of an accounting export into entries: the difference line of a
// summarised customer run, debit and credit made positive, the lines in key order, the rounding
// differences absorbed by a net line, the final balance check and the entry numbers. The side of
// a line is the "D" or "H" at its side position of the key (0-based here): 22 for customers
// and stock, 0 for suppliers.
namespace CierreAsientos {

using ModelosAsiento::Renglon;
using ModelosAsiento::RenglonesAsiento;

inline constexpr int kLadoClientes = 22;
inline constexpr int kLadoProveedores = 0;
inline constexpr int kLargoIdentidad = 22;

// What the customer vouchers' nets differ from their items' nets goes into the largest sales
// line (a debit one takes the differences with their signs changed when the local one is
// negative). Zero differences add nothing.
void AgregoDiferencia(RenglonesAsiento &renglones, const QString &claveMayorVenta, double local,
                      double extranjera);

// A line with a negative local amount (or a zero local amount and a negative foreign one) goes to
// the other side with that amount positive; the other amount changes sign with it.
void Normalizo(Renglon &renglon, int lado);

// The lines normalised, in the order of their keys without trailing blanks.
std::vector<Renglon> Ordeno(const RenglonesAsiento &renglones, int lado);

// Absorbs the rounding of each entry (the whole table when summarised, else each run of lines of
// one document identity) into its balancing candidate, a line of a net selector ("1", "2", "c"
// to "j", or blank): when summarised the first with the largest positive local amount, when
// detailed the last one. A local difference above the tolerance (10, or 100 without amount
// decimals) is left as it is.
void Balanceo(std::vector<Renglon> &lineas, bool resumido, int lado);

// Whether the lines' debits and credits are equal in both currencies, as the final control
// adds them up.
bool Balancea(const std::vector<Renglon> &lineas, int lado);

// The entry number after the one given: the digits after the prefix plus one, zero-padded to
// the rest of the 6 characters. Nothing when the next one does not fit.
std::optional<QString> SiguienteAsiento(const QString &numero, const QString &prefijo);

} // namespace CierreAsientos
