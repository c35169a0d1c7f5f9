/*
 * Reaches past Qt SQL to libpq, to run a statement with bound parameters and to read which table
 * each result column comes from. Both tasks take their raw pointer from the QVariant that Qt's
 * handle() returns and call libpq through one table of function pointers, filled once per process.
 * The session and the query's result stay the property of the driver and of the query; what
 * EjecutoConParametros frees is the result it obtained itself. When the engine is another or the
 * library is not loaded, the functions answer false, an error or nullopt, so no null pointer is
 * called.
 */
#include "ResultadoPostgres.h"

#include <QSqlDatabase>
#include <QSqlDriver>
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
    decltype(&PQexecParams) ejecuto = nullptr;
    decltype(&PQresultStatus) estado = nullptr;
    decltype(&PQresultErrorField) campoError = nullptr;
    decltype(&PQerrorMessage) mensaje = nullptr;
    decltype(&PQclear) libero = nullptr;
};

const FuncionesResultado &funciones()
{
    // Filled by the first call and kept for the life of the process, whatever that call found; C++
    // makes the initialisation of a local static safe between threads.
    static const FuncionesResultado f = [] {
        FuncionesResultado r;
        // RTLD_NOLOAD gives a handle only when the library is already in the process. Otherwise it
        // answers null, the table stays all null and the checks of the callers refuse the work.
        void *biblioteca = dlopen("libpq.so.5", RTLD_LAZY | RTLD_NOLOAD);
        if (biblioteca == nullptr)
            return r;
        r.columnas = reinterpret_cast<decltype(&PQnfields)>(dlsym(biblioteca, "PQnfields"));
        r.nombre = reinterpret_cast<decltype(&PQfname)>(dlsym(biblioteca, "PQfname"));
        r.tabla = reinterpret_cast<decltype(&PQftable)>(dlsym(biblioteca, "PQftable"));
        r.ejecuto = reinterpret_cast<decltype(&PQexecParams)>(dlsym(biblioteca, "PQexecParams"));
        r.estado = reinterpret_cast<decltype(&PQresultStatus)>(dlsym(biblioteca, "PQresultStatus"));
        r.campoError = reinterpret_cast<decltype(&PQresultErrorField)>(
            dlsym(biblioteca, "PQresultErrorField"));
        r.mensaje =
            reinterpret_cast<decltype(&PQerrorMessage)>(dlsym(biblioteca, "PQerrorMessage"));
        r.libero = reinterpret_cast<decltype(&PQclear)>(dlsym(biblioteca, "PQclear"));
        // The reference NOLOAD took is let go: the driver keeps the library loaded.
        dlclose(biblioteca);
        return r;
    }();
    return f;
}

// The driver's session: the driver names the type by the structure of its own.
PGconn *sesion(const QSqlDatabase &db)
{
    const QSqlDriver *driver = db.driver();
    if (driver == nullptr)
        return nullptr;
    const QVariant v = driver->handle();
    // The type name is compared before the cast because the variant is read as raw memory: another
    // engine's handle would be taken for a PGconn.
    if (!v.isValid() || qstrcmp(v.typeName(), "pg_conn*") != 0)
        return nullptr;
    // constData() points at the pointer stored in the variant, hence the double indirection. The
    // session is borrowed and must not be closed here.
    return *static_cast<PGconn *const *>(v.constData());
}

// Covers just the functions EjecutoConParametros calls; the three that describe columns are tested
// in ColumnasPostgres, so a lack in one group does not disable the other.
bool conParametros(const FuncionesResultado &f)
{
    return f.ejecuto != nullptr && f.estado != nullptr && f.campoError != nullptr &&
           f.mensaje != nullptr && f.libero != nullptr;
}

} // namespace

bool ParametrosPostgresDisponibles(const QSqlDatabase &db)
{
    return conParametros(funciones()) && sesion(db) != nullptr;
}

std::optional<QSqlError> EjecutoConParametros(const QSqlDatabase &db, const QByteArray &sentencia,
                                              const std::vector<ParametroPostgres> &parametros)
{
    const FuncionesResultado &f = funciones();
    PGconn *conexion = sesion(db);
    if (conexion == nullptr || !conParametros(f))
        return QSqlError(QString(), QStringLiteral("La sesión con el servidor no está disponible."),
                         QSqlError::ConnectionError);
    // Three parallel arrays, one entry per parameter: entry 0 is $1. An entry left at nullptr is
    // sent as NULL, which differs from an empty value, whose pointer is not null.
    std::vector<const char *> valores(parametros.size(), nullptr);
    std::vector<int> largos(parametros.size(), 0);
    std::vector<int> formatos(parametros.size(), 0);
    for (std::size_t i = 0; i < parametros.size(); ++i) {
        if (!parametros[i].valor)
            continue;
        // Points into the caller's bytes without copying them, so `parametros` has to stay
        // unchanged until the call returns.
        valores[i] = parametros[i].valor->constData();
        // libpq uses the length for binary values only; a text value is read up to its closing
        // zero byte.
        largos[i] = int(parametros[i].valor->size());
        formatos[i] = parametros[i].binario ? 1 : 0;
    }
    // With no types given, the server infers each parameter's from the statement. The final 0 asks
    // for results in text format.
    PGresult *resultado = f.ejecuto(conexion, sentencia.constData(), int(parametros.size()),
                                    nullptr, valores.data(), largos.data(), formatos.data(), 0);
    // libpq answers a null result when it could not even send the statement or lacked memory; it
    // is treated as a fatal error, with no SQLSTATE to report.
    const ExecStatusType estado = resultado != nullptr ? f.estado(resultado) : PGRES_FATAL_ERROR;
    std::optional<QSqlError> error;
    if (estado != PGRES_COMMAND_OK && estado != PGRES_TUPLES_OK) {
        // Told as the driver tells a failed statement: the session's message, the state's code.
        const char *codigo =
            resultado != nullptr ? f.campoError(resultado, PG_DIAG_SQLSTATE) : nullptr;
        // The code points inside the result, so it is copied into the error before the result is
        // released below.
        error = QSqlError(QStringLiteral("No se pudo ejecutar la sentencia"),
                          QString::fromUtf8(f.mensaje(conexion)), QSqlError::StatementError,
                          codigo != nullptr ? QString::fromLatin1(codigo) : QString());
    }
    if (resultado != nullptr)
        f.libero(resultado);
    return error;
}

std::optional<std::vector<ColumnaPostgres>> ColumnasPostgres(const QSqlQuery &consulta)
{
    const QSqlResult *resultado = consulta.result();
    if (resultado == nullptr)
        return std::nullopt;
    const QVariant v = resultado->handle();
    // The driver names the type by the structure of its own.
    if (!v.isValid() || qstrcmp(v.typeName(), "pg_result*") != 0)
        return std::nullopt;
    // Borrowed from the query: it is valid while the query keeps this result, and is not to be
    // cleared here.
    const PGresult *pg = *static_cast<const PGresult *const *>(v.constData());
    const FuncionesResultado &f = funciones();
    if (pg == nullptr || f.columnas == nullptr || f.nombre == nullptr || f.tabla == nullptr)
        return std::nullopt;
    // A result without columns gives an empty vector, which is not the nullopt of a result that
    // could not be read.
    std::vector<ColumnaPostgres> columnas(std::size_t(f.columnas(pg)));
    for (std::size_t i = 0; i < columnas.size(); ++i) {
        columnas[i].nombre = QString::fromUtf8(f.nombre(pg, int(i)));
        columnas[i].tabla = f.tabla(pg, int(i));
    }
    return columnas;
}
