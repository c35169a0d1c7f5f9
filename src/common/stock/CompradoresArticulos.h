#pragma once

#include <QString>

// Which articles each buyer may buy, as the windows that check a buyer against an article ask
// it: one RCAITEMS row per buyer and article, both reaching SQL as bound values.
namespace RelacionCompradorArticulo {

// Whether the pair is related.
bool Existe(const QString &comprador, const QString &articulo);

} // namespace RelacionCompradorArticulo
