#include "ManejadorSqlite.h"

#include <dlfcn.h>

#include <optional>

namespace {

template <typename Funcion> bool tomoFuncion(void *biblioteca, const char *nombre, Funcion &f)
{
    f = reinterpret_cast<Funcion>(dlsym(biblioteca, nombre));
    return f != nullptr;
}

std::optional<FuncionesSqlite> funcionesDelDriver()
{
    void *biblioteca = dlopen("libsqlite3.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (biblioteca == nullptr)
        return std::nullopt;
    FuncionesSqlite f;
    const bool todas =
        tomoFuncion(biblioteca, "sqlite3_create_function_v2", f.create_function_v2) &&
        tomoFuncion(biblioteca, "sqlite3_set_authorizer", f.set_authorizer) &&
        tomoFuncion(biblioteca, "sqlite3_trace_v2", f.trace_v2) &&
        tomoFuncion(biblioteca, "sqlite3_value_type", f.value_type) &&
        tomoFuncion(biblioteca, "sqlite3_value_text", f.value_text) &&
        tomoFuncion(biblioteca, "sqlite3_value_bytes", f.value_bytes) &&
        tomoFuncion(biblioteca, "sqlite3_value_int", f.value_int) &&
        tomoFuncion(biblioteca, "sqlite3_value_double", f.value_double) &&
        tomoFuncion(biblioteca, "sqlite3_result_null", f.result_null) &&
        tomoFuncion(biblioteca, "sqlite3_result_int", f.result_int) &&
        tomoFuncion(biblioteca, "sqlite3_result_int64", f.result_int64) &&
        tomoFuncion(biblioteca, "sqlite3_result_double", f.result_double) &&
        tomoFuncion(biblioteca, "sqlite3_result_text", f.result_text) &&
        tomoFuncion(biblioteca, "sqlite3_result_value", f.result_value);
    // The reference NOLOAD took is let go: the driver keeps the library loaded.
    dlclose(biblioteca);
    if (!todas)
        return std::nullopt;
    return f;
}

} // namespace

const FuncionesSqlite *FuncionesDeSqlite()
{
    static const std::optional<FuncionesSqlite> f = funcionesDelDriver();
    return f ? &*f : nullptr;
}
