#include "ResultadoPostgres.h"

#include <QSqlResult>
#include <QVariant>

#include <dlfcn.h>
#include <libpq-fe.h>

namespace {

// The functions of the PostgreSQL library that the driver loaded with its first connection:
// taken from it rather than linked, since linking it would load the library and its
// cryptography on every start, sessions on other engines included.
struct FuncionesResultado
{
    decltype(&PQnfields) columnas = nullptr;
    decltype(&PQfname) nombre = nullptr;
    decltype(&PQftable) tabla = nullptr;
};

const FuncionesResultado &funciones()
{
    static const FuncionesResultado f = [] {
        FuncionesResultado r;
        void *biblioteca = dlopen("libpq.so.5", RTLD_LAZY | RTLD_NOLOAD);
        if (biblioteca == nullptr)
            return r;
        r.columnas = reinterpret_cast<decltype(&PQnfields)>(dlsym(biblioteca, "PQnfields"));
        r.nombre = reinterpret_cast<decltype(&PQfname)>(dlsym(biblioteca, "PQfname"));
        r.tabla = reinterpret_cast<decltype(&PQftable)>(dlsym(biblioteca, "PQftable"));
        // The reference NOLOAD took is let go: the driver keeps the library loaded.
        dlclose(biblioteca);
        return r;
    }();
    return f;
}

} // namespace

std::optional<std::vector<ColumnaPostgres>> ColumnasPostgres(const QSqlQuery &consulta)
{
    const QSqlResult *resultado = consulta.result();
    if (resultado == nullptr)
        return std::nullopt;
    const QVariant v = resultado->handle();
    // The driver names the type by the structure of its own.
    if (!v.isValid() || qstrcmp(v.typeName(), "pg_result*") != 0)
        return std::nullopt;
    const PGresult *pg = *static_cast<const PGresult *const *>(v.constData());
    const FuncionesResultado &f = funciones();
    if (pg == nullptr || f.columnas == nullptr || f.nombre == nullptr || f.tabla == nullptr)
        return std::nullopt;
    std::vector<ColumnaPostgres> columnas(std::size_t(f.columnas(pg)));
    for (std::size_t i = 0; i < columnas.size(); ++i) {
        columnas[i].nombre = QString::fromUtf8(f.nombre(pg, int(i)));
        columnas[i].tabla = f.tabla(pg, int(i));
    }
    return columnas;
}
