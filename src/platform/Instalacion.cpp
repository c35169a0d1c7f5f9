#include "Instalacion.h"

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

QString Fabricante()
{
    return valor(QStringLiteral("Fabricante/Nombre"), QStringLiteral("Brenfold Software"));
}

int valorEntero(const QString &clave, int porDefecto)
{
    bool ok = false;
    const int v = valor(clave, QString::number(porDefecto)).toInt(&ok);
    return ok ? v : porDefecto;
}

} // namespace Instalacion
