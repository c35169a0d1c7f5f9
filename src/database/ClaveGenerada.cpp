/*
 * Chooses, by engine name, the query that reads back the key just generated. Engine names are
 * matched in upper case, and an unknown one gets the SQLite form. Several forms do not name the
 * table, so the query must run on the inserting connection, before another insert.
 */
#include "ClaveGenerada.h"

namespace ClaveGenerada {

QString Consulta(const QString &motor, const QString &tabla, const QString &columna)
{
    const QString t = tabla.toLower();
    const QString c = columna.toLower();
    const QString como = QStringLiteral(" AS ") + columna;
    // PostgreSQL takes the column name here literally, so it must be lower case, as unquoted names
    // are stored.
    if (motor == QLatin1String("POSTGRESQL"))
        return QStringLiteral("SELECT CURRVAL(PG_GET_SERIAL_SEQUENCE('%1','%2'))").arg(t, c) + como;
    if (motor.startsWith(QLatin1String("MYSQL")))
        return QStringLiteral("SELECT LAST_INSERT_ID()") + como;
    if (motor == QLatin1String("SQL SERVER") || motor.startsWith(QLatin1String("SYBASE")))
        return QStringLiteral("SELECT @@IDENTITY") + como;
    // Relies on a sequence named table_column: LISTAS and ID read LISTAS_ID.CURRVAL.
    if (motor.startsWith(QLatin1String("ORACLE")))
        return QStringLiteral("SELECT %1_%2.CURRVAL").arg(tabla, columna) + como +
               QStringLiteral(" FROM DUAL");
    if (motor == QLatin1String("DB2 EXPRESS"))
        return QStringLiteral("SELECT IDENTITY_VAL_LOCAL()") + como +
               QStringLiteral(" FROM SYSIBM.SYSDUMMY1");
    // SQLite, and the Jet files that open as SQLite.
    return QStringLiteral("SELECT LAST_INSERT_ROWID()") + como;
}

} // namespace ClaveGenerada
