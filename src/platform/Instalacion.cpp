#include "Instalacion.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>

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

bool EsClaveMaestra(const QString &clave)
{
    // The hash of the master password the program has always had, unless the installation
    // sets another.
    const QString guardada =
        valor(QStringLiteral("Seguridad/ClaveMaestra"),
              QStringLiteral("pbkdf2-sha256$120000$546d6f78372d636c6176652d6d616573747261$"
                             "9196a0b8047e1290127e732fd1e4dadf9bc123818fba793764c887d0289ab312"));
    const QStringList partes = guardada.split(QLatin1Char('$'));
    if (partes.size() != 4 || partes[0] != QLatin1String("pbkdf2-sha256"))
        return false;
    bool ok = false;
    const int iteraciones = partes[1].toInt(&ok);
    const QByteArray sal = QByteArray::fromHex(partes[2].toLatin1());
    const QByteArray esperado = QByteArray::fromHex(partes[3].toLatin1());
    if (!ok || iteraciones < 1 || esperado.isEmpty())
        return false;
    const QByteArray texto = clave.toUtf8();
    QByteArray calculado(esperado.size(), '\0');
    if (PKCS5_PBKDF2_HMAC(texto.constData(), static_cast<int>(texto.size()),
                          reinterpret_cast<const unsigned char *>(sal.constData()),
                          static_cast<int>(sal.size()), iteraciones, EVP_sha256(),
                          static_cast<int>(calculado.size()),
                          reinterpret_cast<unsigned char *>(calculado.data())) != 1)
        return false;
    return CRYPTO_memcmp(calculado.constData(), esperado.constData(),
                         static_cast<std::size_t>(esperado.size())) == 0;
}

int valorEntero(const QString &clave, int porDefecto)
{
    bool ok = false;
    const int v = valor(clave, QString::number(porDefecto)).toInt(&ok);
    return ok ? v : porDefecto;
}

} // namespace Instalacion
