#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The state and kind lists that callers hand the value picker: three letters ("CDE") or the
// same letters quoted and joined by commas ("'C','z','z'"). Only the states and kinds a value
// can have are letters of a list (C, D, E, T) and "z", which matches none and fills a list up
// to three; anything else, SQL above all, is refused.
namespace ListasValores {

// The letters of the list, in its order; nullopt when it is not such a list.
std::optional<QStringList> Letras(const QString &lista);

// " AND <columna> IN (?,?,...)", one placeholder per letter.
QString Condicion(const QString &columna, const QStringList &letras);

} // namespace ListasValores
