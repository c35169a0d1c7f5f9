#pragma once

#include "Esquema.h"
#include "ImpresionQt.h"
#include "NombresDePrueba.h"
#include "Recordset.h"
#include "clsConexion.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The engines that database tests run on (`MotorDePrueba`): SQLite always, PostgreSQL on the
// server that TMOX_TEST_PG names ("host=... port=... dbname=... user=... [password=...]").

// Points a connection at a test database: the SQLite file given, or the PostgreSQL server of
// TMOX_TEST_PG (in the schema that PGOPTIONS sets, and the company's database that
// TMOX_TEST_PG_EMPRESA names when it is set, as BaseDePrueba leaves them for its process and
// the processes it starts).
void ConfiguroConexionDePrueba(clsConexion &cn, MotorDePrueba motor, const QString &archivoSqlite);
// The company connection of a test's other process (another workstation), opened on the engine
// and database given without messages, with the base ini's settings it reads; false when it does
// not open.
bool AbroEmpresaDeOtroProceso(MotorDePrueba motor, const QString &archivoSqlite);

// What tests read back of a database. A query that fails fails the test with the connection's
// error, so that a failed read never passes for no rows, a count of 0 or an empty value.

// The rows of a query on the connection, with its values bound, all read at once; none when
// the query fails.
Recordset LecturaDe(clsConexion &cn, const QString &sentencia, const QVariantList &valores = {});
// The first column of the query's first row; null when it has no row or the query fails.
QVariant ValorDe(clsConexion &cn, const QString &sentencia, const QVariantList &valores = {});
// The one value of a count ("SELECT COUNT(*) ..."), with its values bound; -1 when it cannot
// be read.
int CuentaDe(clsConexion &cn, const QString &sentencia, const QVariantList &valores = {});
// The number of rows of the table on the connection, counted as CuentaDe.
int FilasDe(clsConexion &cn, const QString &tabla);

// Why tests cannot run on the engine: PostgreSQL when TMOX_TEST_PG names no server; empty when
// they can. A case that gets a reason fails with it.
QString MotorNoPedido(MotorDePrueba motor);

// A database of its own for one test: a new SQLite file in a temporary folder, or a new
// schema on the PostgreSQL server (dropped at the end), reached by every connection that
// configuro() sets up.
//
// A company's database starts as a copy of a template that holds every table described when
// the test begins, and nothing else: on SQLite a file, on PostgreSQL a database (the tables in
// one schema, which the test's search path names after its own), each made once for a
// description and kept by its hash, next to the test program or on the server. Copying is
// cheaper than creating a few hundred tables one by one, which took most of a PostgreSQL case's
// time.
class BaseDePrueba final
{
public:
    // What the database holds as the test begins.
    enum class Contenido { Vacia, TablasDeLaEmpresa };

    explicit BaseDePrueba(MotorDePrueba motor, Contenido contenido = Contenido::Vacia);
    ~BaseDePrueba();
    BaseDePrueba(const BaseDePrueba &) = delete;
    BaseDePrueba &operator=(const BaseDePrueba &) = delete;

    // False with the reason when the database could not be made, or the engine was not asked
    // for (MotorNoPedido); a server that was asked for and cannot be reached is a failure.
    bool lista() const { return m_lista; }
    QString motivo() const { return m_motivo; }

    // Sets a connection object's engine, dialect and location for this database; the
    // company folder (logs, trace) is the temporary folder.
    void configuro(clsConexion &cn) const;
    QString carpeta() const { return m_carpeta.path() + QLatin1Char('/'); }
    QString archivoSqlite() const { return m_archivo; }
    MotorDePrueba motor() const { return m_motor; }

    // Another database of the test's own, beside its company (the accounting program's): on
    // SQLite the file of that name in the test's folder, on PostgreSQL a database of the server
    // named after the test's, dropped with it. It starts as a copy of a template of the tables
    // given, as the company's does of the described ones. Where a connection finds it (the
    // file, or the database); empty, with why in motivo(), when it could not be made.
    QString otraBase(const QString &nombre, const std::vector<Esquema::Tabla> &tablas);

private:
    QSqlDatabase conexionAdministrativa(const QString &base = {}) const;
    // A database of the tables given copied from their template (made first when there is
    // none) to the file or database named; false with m_motivo set when it could not be.
    bool copioPlantillaSqlite(const std::vector<Esquema::Tabla> &tablas, const QString &archivo);
    bool copioPlantillaPostgres(const std::vector<Esquema::Tabla> &tablas, const QString &copia);
    bool construyoPlantillaPostgres(const QString &plantilla,
                                    const std::vector<Esquema::Tabla> &tablas);
    // Runs the statements in order on a session of its own on the database named; the error of
    // the first that fails, or of the connection.
    QString enSesionPropia(const QString &base, const QStringList &sentencias) const;
    // Waits until no session is left on the database (their server processes end a moment
    // after the client closes them), a few seconds at most.
    void esperoSinSesiones(const QString &base) const;

    MotorDePrueba m_motor;
    QTemporaryDir m_carpeta;
    bool m_lista = false;
    QString m_motivo;
    QString m_archivo;
    QString m_esquema;
    // On PostgreSQL, the company's own database, named as its schema; empty when the test's
    // schema lives in the database TMOX_TEST_PG names.
    QString m_baseEmpresa;
    // On PostgreSQL, the test's other databases (otraBase), dropped with its company.
    QStringList m_otrasBases;
    // The server connection that makes the test's schema or database and drops it, open from
    // the one to the other: each connection costs the server a process and an authentication.
    QSqlDatabase m_admin;
    QString m_host, m_puerto, m_base, m_usuario, m_clave;
};

// A parameterised fixture that prepares the test database and skips PostgreSQL only when no
// server was asked for. The skip comes before SetUp, so that neither SetUp nor TearDown of a
// fixture built on this one runs for a database that was never made.
class PruebaDeMotor : public testing::TestWithParam<MotorDePrueba>
{
protected:
    PruebaDeMotor();
    ~PruebaDeMotor() override;
    void SetUp() override;
    void TearDown() override;
    // An open connection on the test database.
    void abro(clsConexion &cn);

    std::unique_ptr<BaseDePrueba> base;
    // What SetUp makes the database hold.
    BaseDePrueba::Contenido contenido = BaseDePrueba::Contenido::Vacia;

private:
    // The tables described when the test began: a test that describes more (as a folder's
    // tables that its program does not register) leaves the next test the description it had.
    std::vector<Esquema::Tabla> m_tablas = Esquema::Tablas();
};

#define TMOX_MOTORES_DE_PRUEBA(suite)                                                              \
    INSTANTIATE_TEST_SUITE_P(                                                                      \
        , suite, testing::Values(MotorDePrueba::Sqlite, MotorDePrueba::Postgres), NombreDeMotor)
