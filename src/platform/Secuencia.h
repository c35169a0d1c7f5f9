#pragma once

#include <QString>

#include <optional>

// The utility library's sequence: a zero-filled number text turned into the next number of
// the same width ("0009" -> "0010"). The values window and the fund-movement lines count with
// it (value numbers of 8 digits, line numbers of 4).
namespace Secuencia {

// The next number, as wide as the text; nullopt when the text is not all digits or its last
// number is already the widest the text holds ("9999"): a counter is never wrapped to zeros.
std::optional<QString> Sequence(const QString &digitos);

} // namespace Secuencia
