#pragma once

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

// What the plain sides of the consolidator's import benchmarks write: a statement inserting every
// column of a file table into the company's table of the same name, prepared.
inline bool PreparoCopia(QSqlQuery &agrego, const QSqlRecord &columnas, const QString &tabla)
{
    QStringList nombres, marcas;
    for (int i = 0; i < columnas.count(); ++i) {
        nombres << columnas.fieldName(i);
        marcas << QStringLiteral("?");
    }
    return agrego.prepare(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") +
                          nombres.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                          marcas.join(QLatin1Char(',')) + QLatin1Char(')'));
}
