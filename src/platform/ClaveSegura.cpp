#include "ClaveSegura.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <optional>

namespace ClaveSegura {

namespace {

const QLatin1String kMetodo("pbkdf2-sha256");
constexpr int kIteraciones = 120000;
constexpr int kLargoSal = 16;
constexpr int kLargoHash = 32;

struct Partes
{
    int iteraciones;
    QByteArray sal;
    QByteArray hash;
};

std::optional<Partes> separo(const QString &verificador)
{
    const QStringList partes = verificador.split(QLatin1Char('$'));
    if (partes.size() != 4 || partes[0] != kMetodo)
        return std::nullopt;
    bool ok = false;
    Partes p{partes[1].toInt(&ok), QByteArray::fromHex(partes[2].toLatin1()),
             QByteArray::fromHex(partes[3].toLatin1())};
    if (!ok || p.iteraciones < 1 || p.hash.isEmpty())
        return std::nullopt;
    return p;
}

std::optional<QByteArray> pbkdf2(const QString &texto, const QByteArray &sal, int iteraciones,
                                 qsizetype largo)
{
    const QByteArray bytes = texto.toUtf8();
    QByteArray salida(largo, '\0');
    if (PKCS5_PBKDF2_HMAC(bytes.constData(), static_cast<int>(bytes.size()),
                          reinterpret_cast<const unsigned char *>(sal.constData()),
                          static_cast<int>(sal.size()), iteraciones, EVP_sha256(),
                          static_cast<int>(salida.size()),
                          reinterpret_cast<unsigned char *>(salida.data())) != 1)
        return std::nullopt;
    return salida;
}

} // namespace

QString Verificador(const QString &texto)
{
    QByteArray sal(kLargoSal, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(sal.data()), kLargoSal) != 1)
        return QString();
    const std::optional<QByteArray> hash = pbkdf2(texto, sal, kIteraciones, kLargoHash);
    if (!hash)
        return QString();
    return kMetodo + QLatin1Char('$') + QString::number(kIteraciones) + QLatin1Char('$') +
           QString::fromLatin1(sal.toHex()) + QLatin1Char('$') + QString::fromLatin1(hash->toHex());
}

bool Coincide(const QString &texto, const QString &verificador)
{
    const std::optional<Partes> p = separo(verificador);
    if (!p)
        return false;
    const std::optional<QByteArray> calculado =
        pbkdf2(texto, p->sal, p->iteraciones, p->hash.size());
    return calculado && CRYPTO_memcmp(calculado->constData(), p->hash.constData(),
                                      static_cast<std::size_t>(p->hash.size())) == 0;
}

bool EsVerificador(const QString &guardado)
{
    return separo(guardado).has_value();
}

} // namespace ClaveSegura
