#include "Secuencia.h"

#include <algorithm>

namespace Secuencia {

std::optional<QString> Sequence(const QString &digitos)
{
    const auto esDigito = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    if (digitos.isEmpty() || !std::all_of(digitos.cbegin(), digitos.cend(), esDigito))
        return std::nullopt;
    QString siguiente = digitos;
    for (qsizetype i = siguiente.size() - 1; i >= 0; --i) {
        if (siguiente.at(i) != QLatin1Char('9')) {
            siguiente[i] = QChar(siguiente.at(i).unicode() + 1);
            return siguiente;
        }
        siguiente[i] = QLatin1Char('0');
    }
    return std::nullopt;
}

} // namespace Secuencia
