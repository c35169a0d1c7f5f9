#include "BaseDePrueba.h"

#include "Conexiones.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <atomic>
#include <filesystem>
#include <system_error>

namespace {

// Reads the query into the recordset; false, with the test failed, when the query fails.
bool leo(clsConexion &cn, const QString &sentencia, const QVariantList &valores, Recordset &rst)
{
    // No rows and a failure both open as false: only the connection tells them apart.
    if (valores.isEmpty())
        cn.OpenRecordset(sentencia, rst, 3, 2);
    else
        cn.OpenRecordset(sentencia, valores, rst, 3, 2);
    if (!cn.Fallo() && !rst.Fallo())
        return true;
    ADD_FAILURE() << "no se pudo leer: " << sentencia.toStdString() << ": "
                  << cn.ErrDescription().toStdString();
    rst = Recordset();
    return false;
}

} // namespace

Recordset LecturaDe(clsConexion &cn, const QString &sentencia, const QVariantList &valores)
{
    Recordset rst;
    leo(cn, sentencia, valores, rst);
    return rst;
}

QVariant ValorDe(clsConexion &cn, const QString &sentencia, const QVariantList &valores)
{
    Recordset rst;
    return leo(cn, sentencia, valores, rst) && !rst.Eof() ? rst.Fields(0) : QVariant();
}

int CuentaDe(clsConexion &cn, const QString &sentencia, const QVariantList &valores)
{
    Recordset rst;
    if (!leo(cn, sentencia, valores, rst))
        return -1;
    // A count has one row, and a number in it.
    bool ok = !rst.Eof();
    const int n = ok ? rst.Fields(0).toInt(&ok) : -1;
    if (!ok) {
        ADD_FAILURE() << "no es una cuenta: " << sentencia.toStdString();
        return -1;
    }
    return n;
}

int FilasDe(clsConexion &cn, const QString &tabla)
{
    return CuentaDe(cn, QStringLiteral("SELECT COUNT(*) FROM ") + tabla);
}

QString MotorNoPedido(MotorDePrueba motor)
{
    if (motor == MotorDePrueba::Postgres && qEnvironmentVariable("TMOX_TEST_PG").isEmpty())
        return QStringLiteral("TMOX_TEST_PG no nombra un servidor PostgreSQL");
    return {};
}

namespace {

std::atomic<int> g_esquemas{0};

QString parametro(const QString &conexion, const QString &clave)
{
    for (const QString &parte : conexion.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (parte.startsWith(clave + QLatin1Char('=')))
            return parte.mid(clave.size() + 1);
    return {};
}

// The case-blind text type that company tables use, in the schema every test's search path
// ends with; several test processes may ask for it at once.
// Answers why it is missing; empty when it is there.
QString tipoSinMayusculas(const QSqlDatabase &admin)
{
    const auto hay = [&] {
        QSqlQuery q(admin);
        return q.exec(QStringLiteral("SELECT 1 FROM pg_extension WHERE extname = 'citext'")) &&
               q.next();
    };
    if (hay())
        return {};
    QSqlQuery crea(admin);
    if (crea.exec(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext SCHEMA public")) || hay())
        return {};
    return crea.lastError().text();
}

} // namespace

namespace {

// The schema a company template holds its tables in, renamed after each test's in its copy.
const QString kEsquemaPlantilla = QStringLiteral("plantilla");
// The company database of the test that runs, for its connections and its other processes.
const char kVariableEmpresa[] = "TMOX_TEST_PG_EMPRESA";

// A short hash of the tables as the engine creates them, and of what else the template depends
// on: a template is found by it, so that a description that changes, in the code or in a fixture
// that describes more tables, gets a template of its own.
QString huellaDeLasTablas(const std::vector<Esquema::Tabla> &tablas, const QString &tipoDeBase,
                          const QString &ademas)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Changed when the way a template is made changes.
    hash.addData(QByteArrayView("plantilla 2\n"));
    hash.addData((ademas + QLatin1Char('\n')).toUtf8());
    for (const Esquema::Tabla &tabla : tablas)
        for (const QString &sentencia : Esquema::Sentencias(tabla, tipoDeBase))
            hash.addData((sentencia + QLatin1Char('\n')).toUtf8());
    return QString::fromLatin1(hash.result().toHex().left(16));
}

// Creates the tables on a connection set up for the template; why not, when it fails.
QString creoTablas(clsConexion &cn, const std::vector<Esquema::Tabla> &tablas)
{
    cn.MostrarErrores = false;
    QString error;
    if (!cn.OpenDB(QStringLiteral("Plantilla")) || !Esquema::CreoTablasFaltantes(cn, tablas))
        error = cn.ErrDescription();
    cn.CloseDB();
    return error.isEmpty() && cn.Fallo() ? QStringLiteral("error sin texto") : error;
}

// A text as an SQL literal.
QString literal(QString texto)
{
    return QLatin1Char('\'') + texto.replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

// Runs the statements in order on the connection; the error of the first that fails.
QString ejecuto(QSqlDatabase &db, const QStringList &sentencias)
{
    for (const QString &s : sentencias)
        if (QSqlQuery q(db); !q.exec(s))
            return s + QStringLiteral(": ") + q.lastError().text();
    return {};
}

} // namespace

BaseDePrueba::BaseDePrueba(MotorDePrueba motor, Contenido contenido) : m_motor(motor)
{
    if (motor == MotorDePrueba::Sqlite) {
        m_archivo = m_carpeta.filePath(QStringLiteral("empresa.db"));
        if (contenido == Contenido::TablasDeLaEmpresa) {
            m_lista = copioPlantillaSqlite(Esquema::Tablas(), m_archivo);
            return;
        }
        QFile archivo(m_archivo);
        m_lista = archivo.open(QIODevice::WriteOnly);
        if (!m_lista)
            m_motivo = QStringLiteral("No se pudo crear ") + m_archivo;
        return;
    }
    m_motivo = MotorNoPedido(motor);
    if (!m_motivo.isEmpty())
        return;
    const QString conexion = qEnvironmentVariable("TMOX_TEST_PG");
    m_host = parametro(conexion, QStringLiteral("host"));
    m_puerto = parametro(conexion, QStringLiteral("port"));
    m_base = parametro(conexion, QStringLiteral("dbname"));
    m_usuario = parametro(conexion, QStringLiteral("user"));
    m_clave = parametro(conexion, QStringLiteral("password"));
    // A random part besides the process: a test program that was killed leaves its schema, and
    // a later one with the same process number must not stumble on it.
    m_esquema = QStringLiteral("prueba_%1_%2_%3")
                    .arg(QCoreApplication::applicationPid())
                    .arg(++g_esquemas)
                    .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    // A company of an earlier test of this process is gone.
    qunsetenv(kVariableEmpresa);
    m_admin = conexionAdministrativa();
    if (!m_admin.open()) {
        m_motivo = QStringLiteral("No se pudo conectar con el servidor de TMOX_TEST_PG: ") +
                   m_admin.lastError().text();
    } else if (contenido == Contenido::TablasDeLaEmpresa) {
        m_lista = copioPlantillaPostgres(Esquema::Tablas(), m_esquema);
        if (m_lista)
            m_baseEmpresa = m_esquema;
    } else if (QSqlQuery q(m_admin); !q.exec(QStringLiteral("CREATE SCHEMA ") + m_esquema)) {
        m_motivo = q.lastError().text();
    } else if (const QString falta = tipoSinMayusculas(m_admin); !falta.isEmpty()) {
        m_motivo = QStringLiteral("No se pudo crear la extensión citext: ") + falta;
    } else {
        m_lista = true;
    }
    // Every connection of this test process sees the test's own schema first, then the
    // template's, then the database's shared one, which holds the case-blind text type. In a
    // database copied from a template (the company's, or another of the test's) the tables are
    // in the template's schema, so that the copy needs no renaming, which would cost a
    // connection to it of its own; a test that builds its tables itself makes them in its own.
    qputenv("PGOPTIONS",
            "-c search_path=" + m_esquema.toUtf8() + ',' + kEsquemaPlantilla.toUtf8() + ",public");
    if (!m_baseEmpresa.isEmpty())
        qputenv(kVariableEmpresa, m_baseEmpresa.toUtf8());
}

bool BaseDePrueba::copioPlantillaSqlite(const std::vector<Esquema::Tabla> &tablas,
                                        const QString &archivo)
{
    // Next to the test program, which every test of it can write, and which goes with the build.
    const QString carpeta = QCoreApplication::applicationDirPath() + QStringLiteral("/plantillas/");
    const QString plantilla = carpeta + QStringLiteral("plantilla-") +
                              huellaDeLasTablas(tablas, QStringLiteral("SQLITE"), {}) +
                              QStringLiteral(".db");
    if (!QFileInfo::exists(plantilla)) {
        // Made aside and renamed whole, so that a test running at the same time never copies
        // half a template; when two make it at once they make the same, and either stays.
        const QString obra = carpeta + QStringLiteral("obra-") +
                             m_carpeta.path().section(u'/', -1) + QStringLiteral(".db");
        if (QFile archivo(obra); !QDir().mkpath(carpeta) || !archivo.open(QIODevice::WriteOnly)) {
            m_motivo = QStringLiteral("No se pudo crear ") + obra;
            return false;
        }
        clsConexion cn;
        configuro(cn);
        cn.DataSource = obra;
        m_motivo = creoTablas(cn, tablas);
        // The connection's log is written back into the file as it closes: one left beside it
        // would be rows the copies lack.
        if (m_motivo.isEmpty() && QFileInfo::exists(obra + QStringLiteral("-wal")))
            m_motivo = QStringLiteral("La plantilla quedó con su registro de escritura: ") + obra;
        if (!m_motivo.isEmpty()) {
            QFile::remove(obra);
            return false;
        }
        // The system's rename puts the whole file in place at once, or over one made at the
        // same time; QFile's copies into a template already there when it cannot rename, and
        // a test copying it then would get part of it.
        std::error_code error;
        std::filesystem::rename(QFile::encodeName(obra).toStdString(),
                                QFile::encodeName(plantilla).toStdString(), error);
        if (error) {
            QFile::remove(obra);
            m_motivo = QStringLiteral("No se pudo poner la plantilla en ") + plantilla +
                       QStringLiteral(": ") + QString::fromStdString(error.message());
            return false;
        }
    }
    if (!QFile::copy(plantilla, archivo)) {
        m_motivo = QStringLiteral("No se pudo copiar la plantilla ") + plantilla;
        return false;
    }
    return true;
}

bool BaseDePrueba::copioPlantillaPostgres(const std::vector<Esquema::Tabla> &tablas,
                                          const QString &copia)
{
    // The template belongs to the database named, whose language it speaks.
    const QString plantilla = QStringLiteral("tmox_plantilla_") +
                              huellaDeLasTablas(tablas, QStringLiteral("POSTGRESQL"), m_base);
    // A template is only ever seen whole (it is renamed into place once complete), so one
    // that is there is copied without waiting for anybody.
    const QString hayPlantilla =
        QStringLiteral("SELECT current_setting('server_version_num')::int, "
                       "EXISTS (SELECT 1 FROM pg_database WHERE "
                       "datname = ") +
        literal(plantilla) + QLatin1Char(')');
    QSqlQuery hay(m_admin);
    if (!hay.exec(hayPlantilla) || !hay.next()) {
        m_motivo = hay.lastError().text();
        return false;
    }
    const int version = hay.value(0).toInt();
    if (!hay.value(1).toBool()) {
        // One process makes a template while the others that need it wait for it.
        const QString clave = QStringLiteral("hashtext('") + plantilla + QStringLiteral("')");
        m_motivo = ejecuto(m_admin, {QStringLiteral("SELECT pg_advisory_lock(") + clave + ')'});
        if (!m_motivo.isEmpty())
            return false;
        const bool bien = hay.exec(hayPlantilla) && hay.next() &&
                          (hay.value(1).toBool() || construyoPlantillaPostgres(plantilla, tablas));
        if (!bien && m_motivo.isEmpty())
            m_motivo = hay.lastError().text();
        QSqlQuery(m_admin).exec(QStringLiteral("SELECT pg_advisory_unlock(") + clave + ')');
        if (!bien)
            return false;
    }
    // From version 15 a copy is written through the log page by page unless told otherwise;
    // a template of a few hundred empty tables copies in a fraction of that time as files.
    m_motivo =
        ejecuto(m_admin, {QStringLiteral("CREATE DATABASE ") + copia +
                          QStringLiteral(" TEMPLATE ") + plantilla +
                          (version >= 150000 ? QStringLiteral(" STRATEGY FILE_COPY") : QString())});
    return m_motivo.isEmpty();
}

QString BaseDePrueba::otraBase(const QString &nombre, const std::vector<Esquema::Tabla> &tablas)
{
    if (!m_lista)
        return {};
    if (m_motor == MotorDePrueba::Sqlite) {
        const QString archivo = carpeta() + nombre + QStringLiteral(".db");
        return copioPlantillaSqlite(tablas, archivo) ? archivo : QString();
    }
    const QString copia = m_esquema + QLatin1Char('_') + nombre;
    if (!copioPlantillaPostgres(tablas, copia))
        return {};
    m_otrasBases << copia;
    return copia;
}

bool BaseDePrueba::construyoPlantillaPostgres(const QString &plantilla,
                                              const std::vector<Esquema::Tabla> &tablas)
{
    // Made under another name and renamed when complete: a process killed while it made one
    // leaves no template that lacks tables.
    const QString obra = plantilla + QStringLiteral("_obra");
    QSqlQuery idioma(m_admin);
    if (!idioma.exec(
            QStringLiteral("SELECT pg_encoding_to_char(encoding), datcollate, datctype, "
                           "to_jsonb(d)->>'datlocprovider', "
                           "COALESCE(to_jsonb(d)->>'datlocale', to_jsonb(d)->>'daticulocale') "
                           "FROM pg_database d WHERE datname = current_database()")) ||
        !idioma.next()) {
        m_motivo = idioma.lastError().text();
        return false;
    }
    QString crea = QStringLiteral("CREATE DATABASE ") + obra +
                   QStringLiteral(" TEMPLATE template0 ENCODING ") +
                   literal(idioma.value(0).toString()) + QStringLiteral(" LC_COLLATE ") +
                   literal(idioma.value(1).toString()) + QStringLiteral(" LC_CTYPE ") +
                   literal(idioma.value(2).toString());
    if (idioma.value(3).toString() == QLatin1String("i"))
        crea += QStringLiteral(" LOCALE_PROVIDER icu ICU_LOCALE ") +
                literal(idioma.value(4).toString());
    m_motivo = ejecuto(m_admin, {QStringLiteral("SET client_min_messages = warning"),
                                 QStringLiteral("DROP DATABASE IF EXISTS ") + obra +
                                     QStringLiteral(" WITH (FORCE)"),
                                 crea});
    if (!m_motivo.isEmpty())
        return false;
    m_motivo = enSesionPropia(obra, {QStringLiteral("CREATE EXTENSION citext SCHEMA public"),
                                     QStringLiteral("CREATE SCHEMA ") + kEsquemaPlantilla});
    if (!m_motivo.isEmpty())
        return false;
    clsConexion cn;
    configuro(cn);
    cn.InitialCatalog = obra;
    // Only the template's tables are made in its schema: the test's own connections, made
    // after, find the test's schema first again (a template made by otraBase, once the test has
    // begun, would otherwise leave the test's company in the database's shared schema).
    const QByteArray opciones = qgetenv("PGOPTIONS");
    const auto repongo = qScopeGuard([&opciones] {
        if (opciones.isEmpty())
            qunsetenv("PGOPTIONS");
        else
            qputenv("PGOPTIONS", opciones);
    });
    qputenv("PGOPTIONS", QByteArray("-c search_path=") + kEsquemaPlantilla.toUtf8() + ",public");
    m_motivo = creoTablas(cn, tablas);
    if (!m_motivo.isEmpty())
        return false;
    // A session begun on the complete template leaves in it the server's cache of the
    // catalogues, which creating the tables did away with: every copy then reads it on its first
    // connection instead of building it anew.
    m_motivo = enSesionPropia(obra, {});
    if (!m_motivo.isEmpty())
        return false;
    esperoSinSesiones(obra);
    // Nobody connects to it again: a session on a template stops every copy of it.
    m_motivo = ejecuto(m_admin, {QStringLiteral("ALTER DATABASE ") + obra +
                                     QStringLiteral(" RENAME TO ") + plantilla,
                                 QStringLiteral("ALTER DATABASE ") + plantilla +
                                     QStringLiteral(" WITH ALLOW_CONNECTIONS false")});
    return m_motivo.isEmpty();
}

QString BaseDePrueba::enSesionPropia(const QString &base, const QStringList &sentencias) const
{
    QString error;
    {
        QSqlDatabase db = conexionAdministrativa(base);
        error = !db.open() ? db.lastError().text() : ejecuto(db, sentencias);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_esquema + QLatin1Char('@') + base);
    return error;
}

void BaseDePrueba::esperoSinSesiones(const QString &base) const
{
    QElapsedTimer reloj;
    reloj.start();
    QSqlQuery q(m_admin);
    while (q.exec(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = ") +
                  literal(base)) &&
           q.next() && q.value(0).toInt() > 0 && reloj.elapsed() < 5000)
        QThread::msleep(2);
}

// The connection that creates and drops the test's schema or database, named after it; on the
// database given, or the one TMOX_TEST_PG names.
QSqlDatabase BaseDePrueba::conexionAdministrativa(const QString &base) const
{
    QSqlDatabase admin = QSqlDatabase::addDatabase(
        QStringLiteral("QPSQL"), base.isEmpty() ? m_esquema : m_esquema + QLatin1Char('@') + base);
    admin.setHostName(m_host);
    admin.setPort(m_puerto.toInt());
    admin.setDatabaseName(base.isEmpty() ? m_base : base);
    admin.setUserName(m_usuario);
    admin.setPassword(m_clave);
    return admin;
}

BaseDePrueba::~BaseDePrueba()
{
    if (m_esquema.isEmpty())
        return;
    // A company database copied is dropped even when a later step failed.
    if (m_lista || !m_baseEmpresa.isEmpty()) {
        // The server's notice of every table dropped with the schema is no news.
        QStringList suelto = {QStringLiteral("SET client_min_messages = warning")};
        // A session the test left open (a connection it kept, or one whose server process is
        // still ending) is ended, as the schema's drop ends whatever it held.
        for (const QString &copia : std::as_const(m_otrasBases))
            suelto << QStringLiteral("DROP DATABASE IF EXISTS ") + copia +
                          QStringLiteral(" WITH (FORCE)");
        suelto << (m_baseEmpresa.isEmpty() ? QStringLiteral("DROP SCHEMA IF EXISTS ") + m_esquema +
                                                 QStringLiteral(" CASCADE")
                                           : QStringLiteral("DROP DATABASE IF EXISTS ") +
                                                 m_baseEmpresa + QStringLiteral(" WITH (FORCE)"));
        // Once more on a new session when this one was ended meanwhile (a test that ended the
        // server's sessions, or the server's restart): what was dropped already is passed by.
        if (!ejecuto(m_admin, suelto).isEmpty()) {
            m_admin.close();
            if (m_admin.open())
                ejecuto(m_admin, suelto);
        }
    }
    m_admin.close();
    m_admin = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_esquema);
    if (!m_baseEmpresa.isEmpty() && qEnvironmentVariable(kVariableEmpresa) == m_baseEmpresa)
        qunsetenv(kVariableEmpresa);
}

void ConfiguroConexionDePrueba(clsConexion &cn, MotorDePrueba motor, const QString &archivoSqlite)
{
    cn.Concatenacion = QStringLiteral("||");
    cn.FormatoFecha = QStringLiteral("YYYY-MM-DD");
    cn.EntrecomilladorFecha = QStringLiteral("'");
    cn.DeleteFrom = QStringLiteral("DELETE FROM");
    if (motor == MotorDePrueba::Sqlite) {
        cn.TipoDeBase = QStringLiteral("SQLITE");
        cn.DataSource = archivoSqlite;
        return;
    }
    const QString conexion = qEnvironmentVariable("TMOX_TEST_PG");
    const QString puerto = parametro(conexion, QStringLiteral("port"));
    cn.TipoDeBase = QStringLiteral("POSTGRESQL");
    cn.Provider = QStringLiteral("PostgreSQL");
    cn.DataSource = parametro(conexion, QStringLiteral("host")) +
                    (puerto.isEmpty() ? QString() : QLatin1Char(':') + puerto);
    const QString empresa = qEnvironmentVariable(kVariableEmpresa);
    cn.InitialCatalog = empresa.isEmpty() ? parametro(conexion, QStringLiteral("dbname")) : empresa;
    cn.UserID = parametro(conexion, QStringLiteral("user"));
    cn.Password = parametro(conexion, QStringLiteral("password"));
}

void BaseDePrueba::configuro(clsConexion &cn) const
{
    cn.DirectorioEmpresa = carpeta();
    cn.ArchivoDeLog = carpeta() + QStringLiteral("Tmox7.log");
    ConfiguroConexionDePrueba(cn, m_motor, m_archivo);
}

namespace {

// A failure recorded while the fixture is being built: the test framework then runs neither
// its SetUp nor its TearDown. A case of an engine the run cannot reach fails rather than
// passing unseen. (The macro returns, which a constructor may not do itself.)
void FalloSi(const QString &motivo)
{
    if (!motivo.isEmpty())
        FAIL() << motivo.toStdString();
}

} // namespace

PruebaDeMotor::PruebaDeMotor()
{
    FalloSi(MotorNoPedido(GetParam()));
}

PruebaDeMotor::~PruebaDeMotor()
{
    // The description is the program's one registry, which has no way back: the test puts
    // back its own copy.
    const_cast<std::vector<Esquema::Tabla> &>(Esquema::Tablas()) = m_tablas;
}

void PruebaDeMotor::SetUp()
{
    base = std::make_unique<BaseDePrueba>(GetParam(), contenido);
    ASSERT_TRUE(base->lista()) << base->motivo().toStdString();
}

void PruebaDeMotor::TearDown()
{
    base.reset();
}

void PruebaDeMotor::abro(clsConexion &cn)
{
    base->configuro(cn);
    cn.MostrarErrores = false;
    ASSERT_TRUE(cn.OpenDB(QStringLiteral("Prueba"))) << cn.ErrDescription().toStdString();
}

bool AbroEmpresaDeOtroProceso(MotorDePrueba motor, const QString &archivoSqlite)
{
    ConstantesInicio::CreoConexiones();
    clsConexion &cn = *ConexionGestion;
    ConfiguroConexionDePrueba(cn, motor, archivoSqlite);
    cn.MostrarErrores = false;
    cn.ClaseServidora = true;
    if (!cn.OpenDB())
        return false;
    RutinasBaseDatos::Base().BASE = cn.TipoDeBase;
    RutinasBaseDatos::Base().TRANSACCIONES = true;
    RutinasBaseDatos::Base().FORMATOFECHA = cn.FormatoFecha;
    RutinasBaseDatos::Base().FECHA = cn.EntrecomilladorFecha;
    RutinasBaseDatos::Base().CONCATENACION = cn.Concatenacion;
    return true;
}
