/*
 * Fills a FuncionesSqlite table by looking up each function by name in the sqlite3 library through
 * CargaDiferida; ManejadorSqlite tests the result for null before it gives out a handle.
 */
#include "ManejadorSqlite.h"

#include "CargaDiferida.h"

const FuncionesSqlite *FuncionesDeSqlite()
{
    return CargaDiferida::CargoUnaVez<FuncionesSqlite>(
        QStringLiteral("sqlite3"), QStringLiteral("0"), [](QLibrary &b, FuncionesSqlite &f) {
            using CargaDiferida::Resuelvo;
            // The chain stops at the first name that does not resolve and yields false, so success
            // means that the whole list was found. A field added to FuncionesSqlite needs its own
            // term here, or it stays nullptr.
            return Resuelvo(b, "sqlite3_create_function_v2", f.create_function_v2) &&
                   Resuelvo(b, "sqlite3_set_authorizer", f.set_authorizer) &&
                   Resuelvo(b, "sqlite3_trace_v2", f.trace_v2) &&
                   Resuelvo(b, "sqlite3_value_type", f.value_type) &&
                   Resuelvo(b, "sqlite3_value_text", f.value_text) &&
                   Resuelvo(b, "sqlite3_value_bytes", f.value_bytes) &&
                   Resuelvo(b, "sqlite3_value_int", f.value_int) &&
                   Resuelvo(b, "sqlite3_value_double", f.value_double) &&
                   Resuelvo(b, "sqlite3_result_null", f.result_null) &&
                   Resuelvo(b, "sqlite3_result_int", f.result_int) &&
                   Resuelvo(b, "sqlite3_result_int64", f.result_int64) &&
                   Resuelvo(b, "sqlite3_result_double", f.result_double) &&
                   Resuelvo(b, "sqlite3_result_text", f.result_text) &&
                   Resuelvo(b, "sqlite3_result_value", f.result_value);
        });
}
