/*
 * Gives a test a MariaDB database of its own: the constructor creates it, configuro points a
 * clsConexion at it and the destructor drops it. The server's details are read from
 * TMOX_TEST_MYSQL again at each use, so the variable must not change while the object lives. An
 * empty m_base means that nothing was created, and then nothing is dropped.
 */
#include "BaseMariaDB.h"

#include "clsConexion.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// A part of the server's description in TMOX_TEST_MYSQL.
QString parteMariaDB(const char *clave)
{
    // With the '=' in the prefix a key matches only whole: "port" takes "3307" from "port=3307"
    // but passes over "portal=x".
    const QString prefijo = QLatin1String(clave) + QLatin1Char('=');
    for (const QString &parte :
         qEnvironmentVariable("TMOX_TEST_MYSQL").split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (parte.startsWith(prefijo))
            return parte.mid(prefijo.size());
    return {};
}

// Runs a statement of its own on the server; what went wrong, empty when nothing did.
QString administroMariaDB(const QString &sentencia)
{
    const QString nombre = QStringLiteral("administracion_mariadb");
    QString falla;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), nombre);
        db.setHostName(parteMariaDB("host"));
        db.setPort(parteMariaDB("port").toInt());
        db.setUserName(parteMariaDB("user"));
        db.setPassword(parteMariaDB("password"));
        if (!db.open())
            falla = db.lastError().text();
        else if (QSqlQuery q(db); !q.exec(sentencia))
            falla = q.lastError().text();
        db.close();
    }
    // The block above has ended, so db and its query are gone; removeDatabase needs that, or Qt
    // warns that the connection is still in use.
    QSqlDatabase::removeDatabase(nombre);
    return falla;
}

} // namespace

BaseMariaDB::BaseMariaDB()
{
    if (qEnvironmentVariable("TMOX_TEST_MYSQL").isEmpty()) {
        m_motivo = QStringLiteral("TMOX_TEST_MYSQL no nombra un servidor MariaDB (scripts/test "
                                  "lo inicia)");
        return;
    }
    // Process id plus eight zero-padded hex digits: process 812 drawing 0x2f gives
    // prueba_812_0000002f.
    const QString base = QStringLiteral("prueba_%1_%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    m_motivo = administroMariaDB(QStringLiteral("CREATE DATABASE ") + base);
    if (m_motivo.isEmpty())
        m_base = base;
}

BaseMariaDB::~BaseMariaDB()
{
    if (!m_base.isEmpty())
        EXPECT_EQ(administroMariaDB(QStringLiteral("DROP DATABASE ") + m_base), QString());
}

void BaseMariaDB::configuro(clsConexion &cn, const QString &carpeta) const
{
    cn.DirectorioEmpresa = carpeta;
    // Joined without a separator, so carpeta must end in one: "/tmp/x/" gives "/tmp/x/Tmox7.log".
    cn.ArchivoDeLog = carpeta + QStringLiteral("Tmox7.log");
    cn.TipoDeBase = QStringLiteral("MYSQL");
    cn.Provider = QStringLiteral("MySQL");
    cn.DataSource = parteMariaDB("host") + QLatin1Char(':') + parteMariaDB("port");
    cn.InitialCatalog = m_base;
    cn.UserID = parteMariaDB("user");
    cn.Password = parteMariaDB("password");
    cn.FormatoFecha = QStringLiteral("YYYY-MM-DD");
    cn.EntrecomilladorFecha = QStringLiteral("'");
    cn.DeleteFrom = QStringLiteral("DELETE FROM");
}
