#include "Instalacion.h"

#include "ClaveSegura.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace Instalacion {

namespace {
QString rutaArchivo()
{
    const QString ruta = qEnvironmentVariable("TMOX_INSTALACION");
    if (!ruta.isEmpty())
        return ruta;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("instalacion.ini"));
}
} // namespace

QString valor(const QString &clave, const QString &porDefecto)
{
    const QSettings ajustes(rutaArchivo(), QSettings::IniFormat);
    return ajustes.value(clave, porDefecto).toString();
}

bool grabo(const QString &clave, const QString &dato)
{
    QSettings ajustes(rutaArchivo(), QSettings::IniFormat);
    ajustes.setValue(clave, dato);
    ajustes.sync();
    return ajustes.status() == QSettings::NoError;
}

QString Fabricante()
{
    return valor(QStringLiteral("Fabricante/Nombre"), QStringLiteral("Brenfold Software"));
}

bool EsClaveMaestra(const QString &clave)
{
    // The hash of the master password the program has always had, unless the installation
    // sets another.
    const QString guardada =
        valor(QStringLiteral("Seguridad/ClaveMaestra"),
              QStringLiteral("pbkdf2-sha256$120000$546d6f78372d636c6176652d6d616573747261$"
                             "9196a0b8047e1290127e732fd1e4dadf9bc123818fba793764c887d0289ab312"));
    return ClaveSegura::Coincide(clave, guardada);
}

int valorEntero(const QString &clave, int porDefecto)
{
    bool ok = false;
    const int v = valor(clave, QString::number(porDefecto)).toInt(&ok);
    return ok ? v : porDefecto;
}

} // namespace Instalacion
