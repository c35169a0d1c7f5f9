#pragma once

#include "SesionRecepcion.h"

#include <QString>

#include <optional>

// The accounting entry of the supplier voucher a reception records: built item by item from the
// movement code's entry model, edited line by line, checked before the confirmation posts it.
namespace Recepcion {

// Whether the reception's voucher carries an entry: the code's option "P", its model, and the
// supplier voucher recorded.
bool ConAsiento(const Cabecera &c);

// The entry rebuilt from the items (the lines of the mode in force: "Parcial" leaves out the
// model's lines without amounts, "Total" keeps them); without an entry only marked generated.
void GeneroAsiento(SesionRecepcion &s);
// A rebuild asked for in the mode given, and the whole entry deleted.
void ReconstruyoAsiento(SesionRecepcion &s, bool total);
void BorroAsiento(SesionRecepcion &s);
// The row a new line takes; nothing (told) when every row holds one.
std::optional<int> LineaNueva(const SesionRecepcion &s, const QString &titulo);

// Whether the entry lets the reception be posted: items changed since it was generated, an
// entry never generated, unbalanced, with an account or cost centre marked not found, or whose
// debits do not make the voucher's total refuse (told, but for the entry not generated).
bool AsientoCheck(SesionRecepcion &s, const QString &titulo);

// The entry's 79-column sheet on the copy rows "SI141IM11", after asking whether to print it;
// nothing without those rows or an entry.
void AsientoImprime(const SesionRecepcion &s, const QString &titulo);

} // namespace Recepcion
