#include "BaseDePrueba.h"

#include "Conexiones.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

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

BaseDePrueba::BaseDePrueba(MotorDePrueba motor) : m_motor(motor)
{
    if (motor == MotorDePrueba::Sqlite) {
        m_archivo = m_carpeta.filePath(QStringLiteral("empresa.db"));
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
    {
        QSqlDatabase admin = conexionAdministrativa();
        if (!admin.open()) {
            m_motivo = QStringLiteral("No se pudo conectar con el servidor de TMOX_TEST_PG: ") +
                       admin.lastError().text();
        } else if (QSqlQuery q(admin); !q.exec(QStringLiteral("CREATE SCHEMA ") + m_esquema)) {
            m_motivo = q.lastError().text();
        } else if (const QString falta = tipoSinMayusculas(admin); !falta.isEmpty()) {
            m_motivo = QStringLiteral("No se pudo crear la extensión citext: ") + falta;
        } else {
            m_lista = true;
        }
        admin.close();
    }
    QSqlDatabase::removeDatabase(m_esquema);
    // Every connection of this test process sees the test's own schema first, then the
    // database's shared one, which holds the case-blind text type.
    qputenv("PGOPTIONS", QByteArray("-c search_path=") + m_esquema.toUtf8() + ",public");
}

// The connection that creates and drops the test's schema, named after it.
QSqlDatabase BaseDePrueba::conexionAdministrativa() const
{
    QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_esquema);
    admin.setHostName(m_host);
    admin.setPort(m_puerto.toInt());
    admin.setDatabaseName(m_base);
    admin.setUserName(m_usuario);
    admin.setPassword(m_clave);
    return admin;
}

BaseDePrueba::~BaseDePrueba()
{
    if (m_esquema.isEmpty() || !m_lista)
        return;
    {
        QSqlDatabase admin = conexionAdministrativa();
        if (admin.open()) {
            QSqlQuery q(admin);
            // The server's notice of every table dropped with the schema is no news.
            q.exec(QStringLiteral("SET client_min_messages = warning"));
            q.exec(QStringLiteral("DROP SCHEMA ") + m_esquema + QStringLiteral(" CASCADE"));
        }
        admin.close();
    }
    QSqlDatabase::removeDatabase(m_esquema);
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
    cn.InitialCatalog = parametro(conexion, QStringLiteral("dbname"));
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

// A skip recorded while the fixture is being built: the test framework then runs neither its
// SetUp nor its TearDown. (The skip macro returns, which a constructor may not do itself.)
void SaltoSi(const QString &motivo)
{
    if (!motivo.isEmpty())
        GTEST_SKIP() << motivo.toStdString();
}

} // namespace

PruebaDeMotor::PruebaDeMotor()
{
    SaltoSi(MotorNoPedido(GetParam()));
}

PruebaDeMotor::~PruebaDeMotor()
{
    // The description is the program's one registry, which has no way back: the test puts
    // back its own copy.
    const_cast<std::vector<Esquema::Tabla> &>(Esquema::Tablas()) = m_tablas;
}

void PruebaDeMotor::SetUp()
{
    base = std::make_unique<BaseDePrueba>(GetParam());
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
