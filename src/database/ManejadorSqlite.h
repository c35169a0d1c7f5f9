#pragma once

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

// The functions of the SQLite library that the driver loaded with its first connection: taken
// from it rather than linked, since linking it would load the library on every start, sessions
// on other engines and a start with no company included. Named as the library's own table of
// them for its extensions names them.
struct FuncionesSqlite
{
    decltype(&sqlite3_create_function_v2) create_function_v2 = nullptr;
    decltype(&sqlite3_set_authorizer) set_authorizer = nullptr;
    decltype(&sqlite3_trace_v2) trace_v2 = nullptr;
    decltype(&sqlite3_value_type) value_type = nullptr;
    decltype(&sqlite3_value_text) value_text = nullptr;
    decltype(&sqlite3_value_bytes) value_bytes = nullptr;
    decltype(&sqlite3_value_int) value_int = nullptr;
    decltype(&sqlite3_value_double) value_double = nullptr;
    decltype(&sqlite3_result_null) result_null = nullptr;
    decltype(&sqlite3_result_int) result_int = nullptr;
    decltype(&sqlite3_result_int64) result_int64 = nullptr;
    decltype(&sqlite3_result_double) result_double = nullptr;
    decltype(&sqlite3_result_text) result_text = nullptr;
    decltype(&sqlite3_result_value) result_value = nullptr;
};

// Those functions, none when the library lacks one of them. Taken the first time they are asked
// for, which must be under a connection of the driver's (ManejadorSqlite): the library is loaded
// by then, and kept for the whole run.
const FuncionesSqlite *FuncionesDeSqlite();

// The SQLite connection under an open Qt connection, for what Qt SQL does not reach (functions
// of the program's own, the watch over a statement's compiling), called through
// FuncionesDeSqlite(), which it implies; none for another engine.
inline sqlite3 *ManejadorSqlite(const QSqlDatabase &db)
{
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0 || FuncionesDeSqlite() == nullptr)
        return nullptr;
    return *static_cast<sqlite3 *const *>(v.constData());
}
