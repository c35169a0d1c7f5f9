#pragma once

#include <QSqlQuery>
#include <QString>

#include <optional>
#include <vector>

// One column of the rows a PostgreSQL result holds: its name, and the number in the catalogue of
// the table it comes from (0 for none: an expression).
struct ColumnaPostgres
{
    QString nombre;
    quint32 tabla = 0;
};

// The columns of the PostgreSQL result under an executed Qt query, read from the result itself
// (what Qt SQL does not reach: the tables); none for another engine, or when the driver's
// PostgreSQL library is not at hand.
std::optional<std::vector<ColumnaPostgres>> ColumnasPostgres(const QSqlQuery &consulta);
