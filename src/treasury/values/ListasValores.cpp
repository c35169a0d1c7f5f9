/*
 * Turns a caller's list into checked single letters and builds the matching IN condition with
 * placeholders, so that the letters can be bound instead of written into the SQL.
 */
#include "ListasValores.h"

#include <QRegularExpression>

namespace ListasValores {

namespace {

bool esLetra(QChar c)
{
    return QStringLiteral("CDETz").contains(c);
}

} // namespace

std::optional<QStringList> Letras(const QString &lista)
{
    const QString t = lista.trimmed();
    QStringList letras;
    // A three-character text that contains a quote, such as 'C', goes on to the quoted form below
    // and yields one letter.
    if (t.size() == 3 && !t.contains(QLatin1Char('\''))) {
        for (QChar c : t) {
            if (!esLetra(c))
                return std::nullopt;
            letras << QString(c);
        }
        return letras;
    }
    static const QRegularExpression elemento(QStringLiteral("^\\s*'(.)'\\s*$"));
    // An empty text splits into one empty part, which fails the pattern, so a returned list is
    // never empty.
    for (const QString &parte : t.split(QLatin1Char(','))) {
        const QRegularExpressionMatch m = elemento.match(parte);
        if (!m.hasMatch() || !esLetra(m.captured(1).at(0)))
            return std::nullopt;
        letras << m.captured(1);
    }
    return letras;
}

QString Condicion(const QString &columna, const QStringList &letras)
{
    QStringList marcas;
    for (qsizetype i = 0; i < letras.size(); ++i)
        marcas << QStringLiteral("?");
    return QStringLiteral(" AND ") + columna + QStringLiteral(" IN (") +
           marcas.join(QLatin1Char(',')) + QLatin1Char(')');
}

} // namespace ListasValores
