/*
 * GoogleTest finds these printers by argument-dependent lookup, so they must stay in the global
 * namespace, beside Qt's types.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// Failed assertions print Qt texts as text.
inline void PrintTo(const QString &texto, std::ostream *os)
{
    *os << '"' << texto.toStdString() << '"';
}

inline void PrintTo(const QStringList &lista, std::ostream *os)
{
    *os << '[';
    // Items a and b print as ["a", "b"], an empty list as [].
    for (qsizetype i = 0; i < lista.size(); ++i)
        *os << (i ? ", \"" : "\"") << lista[i].toStdString() << '"';
    *os << ']';
}
