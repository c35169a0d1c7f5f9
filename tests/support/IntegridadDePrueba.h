#pragma once

#include "BaseDePrueba.h"
#include "Conexiones.h"

#include <QString>

// Whether the company's database is sound, as the tests that kill a workstation look at it
// after each kill: SQLite's integrity check, or on PostgreSQL every b-tree index of the test's
// schema checked against its table by amcheck, created in the public schema when it is not there
// yet. A server without amcheck is not sound: the check could not be run.
inline bool BaseIntegra(MotorDePrueba motor)
{
    clsConexion &cn = *ConexionGestion;
    if (motor == MotorDePrueba::Sqlite)
        return ValorDe(cn, QStringLiteral("PRAGMA integrity_check")).toString() ==
               QLatin1String("ok");
    if (CuentaDe(
            cn, QStringLiteral("SELECT COUNT(*) FROM pg_extension WHERE extname = 'amcheck'")) != 1)
        cn.Execute(QStringLiteral("CREATE EXTENSION IF NOT EXISTS amcheck SCHEMA public"));
    return CuentaDe(cn, QStringLiteral(
                            "SELECT COUNT(public.bt_index_parent_check(c.oid, true)) FROM pg_index "
                            "i JOIN pg_class c ON c.oid = i.indexrelid JOIN pg_am a ON a.oid = "
                            "c.relam JOIN pg_namespace n ON n.oid = c.relnamespace WHERE "
                            "a.amname = 'btree' AND n.nspname = current_schema()")) > 0;
}
