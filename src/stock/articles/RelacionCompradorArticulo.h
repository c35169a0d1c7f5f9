#pragma once

#include "CompradoresArticulos.h"

#include <QString>

// Which articles each buyer may buy: one RCAITEMS row per buyer and article. Buyers and
// articles reach SQL as bound values; every write goes in one transaction with its audit row.
namespace RelacionCompradorArticulo {

// Relates the article to the buyer (a new relation is not audited). False when the pair already
// exists (after "Ya existe la Relación.", titled `titulo`) or a statement failed; nothing is
// then written.
bool Grabo(const QString &comprador, const QString &articulo, const QString &titulo);

// Records the audit row and takes the article from the buyer, or every article of the buyer
// when `articulo` is empty, in one transaction.
bool Elimino(const QString &comprador, const QString &articulo);

} // namespace RelacionCompradorArticulo
