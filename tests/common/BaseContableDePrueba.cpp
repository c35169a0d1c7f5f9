#include "BaseContableDePrueba.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString kBase = QStringLiteral("tmox_contabilidad");

QString parametro(const QString &clave)
{
    for (const QString &parte :
         qEnvironmentVariable("TMOX_TEST_PG").split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (parte.startsWith(clave + QLatin1Char('=')))
            return parte.mid(clave.size() + 1);
    return {};
}

QSqlDatabase conexion(const QString &nombre, const QString &base)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nombre);
    db.setHostName(parametro(QStringLiteral("host")));
    db.setPort(parametro(QStringLiteral("port")).toInt());
    db.setUserName(parametro(QStringLiteral("user")));
    db.setPassword(parametro(QStringLiteral("password")));
    db.setDatabaseName(base);
    return db;
}

// Runs the statement; an error that another process's identical statement explains (the
// object made meanwhile) is no error.
QString ejecuto(QSqlDatabase &db, const QString &sentencia, const QString &yaHecho = {})
{
    QSqlQuery q(db);
    if (q.exec(sentencia))
        return {};
    const QString error = q.lastError().text();
    if (!yaHecho.isEmpty() && error.contains(yaHecho, Qt::CaseInsensitive))
        return {};
    return error.isEmpty() ? QStringLiteral("error sin texto") : error;
}

} // namespace

BaseContableDePrueba::BaseContableDePrueba(const BaseDePrueba &empresa) : m_empresa(empresa)
{
    if (empresa.motor() == MotorDePrueba::Sqlite) {
        QFile archivo(empresa.carpeta() + QStringLiteral("contabilidad.db"));
        m_lista = archivo.open(QIODevice::WriteOnly);
        if (!m_lista)
            m_motivo = QStringLiteral("No se pudo crear ") + archivo.fileName();
        return;
    }
    const QString opciones = qEnvironmentVariable("PGOPTIONS");
    const qsizetype desde = opciones.indexOf(QStringLiteral("search_path="));
    m_esquema = opciones.mid(desde + 12).section(QLatin1Char(','), 0, 0);
    if (desde < 0 || m_esquema.isEmpty()) {
        m_motivo = QStringLiteral("PGOPTIONS no nombra el esquema de la prueba");
        return;
    }
    const QString nombre = QStringLiteral("contable_") + m_esquema;
    {
        QSqlDatabase servidor = conexion(nombre, parametro(QStringLiteral("dbname")));
        if (!servidor.open()) {
            m_motivo = servidor.lastError().text();
        } else {
            // Several test processes may create it at once: the copy of template0 needs no
            // exclusive use of a template that others are connected to.
            m_motivo = ejecuto(servidor,
                               QStringLiteral("CREATE DATABASE ") + kBase +
                                   QStringLiteral(" TEMPLATE template0 ENCODING 'UTF8'"),
                               QStringLiteral("already exists"));
            if (m_motivo.contains(QStringLiteral("duplicate key"), Qt::CaseInsensitive))
                m_motivo.clear();
        }
        servidor.close();
    }
    QSqlDatabase::removeDatabase(nombre);
    if (!m_motivo.isEmpty())
        return;
    {
        QSqlDatabase db = conexion(nombre, kBase);
        if (!db.open())
            m_motivo = db.lastError().text();
        else if (m_motivo = ejecuto(db, QStringLiteral("CREATE SCHEMA ") + m_esquema);
                 m_motivo.isEmpty() &&
                 (m_motivo = ejecuto(db, QStringLiteral("SET client_min_messages = warning")))
                     .isEmpty())
            m_motivo = ejecuto(db,
                               QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext SCHEMA "
                                              "public"),
                               QStringLiteral("duplicate key"));
        db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
    m_lista = m_motivo.isEmpty();
}

BaseContableDePrueba::~BaseContableDePrueba()
{
    if (m_esquema.isEmpty())
        return;
    const QString nombre = QStringLiteral("contable_fin_") + m_esquema;
    {
        QSqlDatabase db = conexion(nombre, kBase);
        if (db.open()) {
            ejecuto(db, QStringLiteral("SET client_min_messages = warning"));
            ejecuto(db, QStringLiteral("DROP SCHEMA IF EXISTS ") + m_esquema +
                            QStringLiteral(" CASCADE"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
}

void BaseContableDePrueba::configuro(clsConexion &cn) const
{
    m_empresa.configuro(cn);
    if (m_empresa.motor() == MotorDePrueba::Sqlite)
        cn.DataSource = m_empresa.carpeta() + QStringLiteral("contabilidad.db");
    else
        cn.InitialCatalog = kBase;
}
