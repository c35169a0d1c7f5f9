#pragma once

#include <QByteArray>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <optional>
#include <vector>

class QSqlDatabase;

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

// A value of a statement's parameter as the server reads it: text, or bytes sent as they are
// (binary); none for NULL.
struct ParametroPostgres
{
    std::optional<QByteArray> valor;
    bool binario = false;
};

// Whether statements with parameters can be run on the PostgreSQL session of the database's
// driver past it (its library at hand and the session there).
bool ParametrosPostgresDisponibles(const QSqlDatabase &db);

// Runs one statement that answers no rows (a cursor's declaration) on the driver's session,
// with its "$n" parameters bound to the values given, in order: the values travel apart from
// the text. The driver must have no result pending. The error the server answered, as the
// driver reports one; none when it ran.
std::optional<QSqlError> EjecutoConParametros(const QSqlDatabase &db, const QByteArray &sentencia,
                                              const std::vector<ParametroPostgres> &parametros);
