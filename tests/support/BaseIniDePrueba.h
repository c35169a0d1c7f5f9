#pragma once

#include "ArchivoUsuarios.h"
#include "BaseDePrueba.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

// The files a company folder holds for its opening, written for the test database.
namespace BaseIniDePrueba {

// The base ini of the test database in its folder, with extra lines of section DATABASE and
// the engine named `motor` (the database's own when null); with `contabilidad` the accounting
// database is the same one.
inline void Escribo(BaseDePrueba &base, const QStringList &extra, const QString &motor = {},
                    bool contabilidad = false)
{
    clsConexion cn;
    base.configuro(cn);
    QStringList donde;
    if (base.motor() == MotorDePrueba::Sqlite) {
        donde << QStringLiteral("ARCHIVO=") + base.archivoSqlite();
    } else {
        donde << QStringLiteral("SERVER=") + cn.DataSource
              << QStringLiteral("ARCHIVO=") + cn.InitialCatalog
              << QStringLiteral("PROVEEDOR=") + cn.Provider
              << QStringLiteral("USUARIO=") + cn.UserID
              << QStringLiteral("PWD=") + RutinasBaseDatos::CodificoClave(cn.Password, true);
    }
    QStringList lineas{QStringLiteral("[DATABASE]"),
                       QStringLiteral("BASE=") + (motor.isNull() ? cn.TipoDeBase : motor)};
    // The dialect every company on these engines writes in its base ini.
    lineas << donde << QStringLiteral("FECHA=") + cn.EntrecomilladorFecha
           << QStringLiteral("FORMATOFECHA=") + cn.FormatoFecha
           << QStringLiteral("CONCATENACION=") + cn.Concatenacion
           << QStringLiteral("DELETE_FROM=") + cn.DeleteFrom << QStringLiteral("TRANSACCIONES=S")
           << extra << QString() << QStringLiteral("[CONTABILIDAD]");
    if (contabilidad)
        lineas << QStringLiteral("BASE=") + cn.TipoDeBase << donde;
    else
        lineas << QStringLiteral("BASE=Sin Conexion");
    QFile ini(base.carpeta() + QStringLiteral("Tmo7Base.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(lineas.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
}

// A users file with ADMIN's password (none when empty) and one user, ANA, password 4321.
inline void EscriboUsuarios(const QString &carpeta, const QString &claveAdmin)
{
    ArchivoUsuarios::Cabecera cabecera;
    if (!claveAdmin.isEmpty())
        cabecera.ClaveAdmin = ArchivoUsuarios::NuevaClave(claveAdmin, {});
    ArchivoUsuarios::Usuario ana;
    ana.Nombre = QStringLiteral("ANA");
    ana.Nivel = QStringLiteral("5");
    ana.Clave = ArchivoUsuarios::NuevaClave(QStringLiteral("4321"), {});
    ana.NuncaVence = true;
    ana.Derechos = QByteArray(ArchivoUsuarios::kLargoDerechos, char(0x80));
    ASSERT_TRUE(ArchivoUsuarios::GraboArchivo(carpeta, cabecera, {ana}, {}));
}

} // namespace BaseIniDePrueba
