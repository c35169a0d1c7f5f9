#include "ClaveSegura.h"

#include "Criptografia.h"
#include "Dialogos.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <optional>

namespace ClaveSegura {

namespace {

const QLatin1String kMetodo("pbkdf2-sha256");
constexpr int kIteraciones = 600000;
// The counts of the verifiers written by earlier versions, which still verify.
constexpr int kIteracionesAnteriores[] = {120000};
constexpr int kLargoSal = 16;
// The installation's own master-password hash has a longer salt of its own.
constexpr int kLargoSalMaximo = 32;
constexpr int kLargoHash = 32;

bool iteracionesAceptadas(int iteraciones)
{
    return iteraciones == kIteraciones ||
           std::find(std::begin(kIteracionesAnteriores), std::end(kIteracionesAnteriores),
                     iteraciones) != std::end(kIteracionesAnteriores);
}

bool esHexadecimal(const QString &texto, qsizetype minimo, qsizetype maximo)
{
    if (texto.size() % 2 != 0 || texto.size() < 2 * minimo || texto.size() > 2 * maximo)
        return false;
    return std::all_of(texto.cbegin(), texto.cend(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
               (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
    });
}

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
    const int iteraciones = partes[1].toInt(&ok);
    // The count exactly as written ("0600000" or "+600000" are no verifier of ours).
    if (!ok || !iteracionesAceptadas(iteraciones) || partes[1] != QString::number(iteraciones) ||
        !esHexadecimal(partes[2], kLargoSal, kLargoSalMaximo) ||
        !esHexadecimal(partes[3], kLargoHash, kLargoHash))
        return std::nullopt;
    return Partes{iteraciones, QByteArray::fromHex(partes[2].toLatin1()),
                  QByteArray::fromHex(partes[3].toLatin1())};
}

// The cryptography library; nothing when it could not be loaded, once the user has been told.
const Criptografia::Funciones *cripto()
{
    const Criptografia::Funciones *c = Criptografia::Cargo();
    // Told once: converting the users file checks every stored password in a row.
    if (c == nullptr) {
        [[maybe_unused]] static const bool dicho =
            (Dialogos::MsgBox(Criptografia::FaltaLaBiblioteca(), Dialogos::Icono::Critico,
                              QStringLiteral("Claves")),
             true);
    }
    return c;
}

std::optional<QByteArray> pbkdf2(const Criptografia::Funciones &c, const QString &texto,
                                 const QByteArray &sal, int iteraciones, qsizetype largo)
{
    const QByteArray bytes = texto.toUtf8();
    QByteArray salida(largo, '\0');
    if (c.PKCS5_PBKDF2_HMAC(bytes.constData(), static_cast<int>(bytes.size()),
                            reinterpret_cast<const unsigned char *>(sal.constData()),
                            static_cast<int>(sal.size()), iteraciones, c.EVP_sha256(),
                            static_cast<int>(salida.size()),
                            reinterpret_cast<unsigned char *>(salida.data())) != 1)
        return std::nullopt;
    return salida;
}

} // namespace

QString Verificador(const QString &texto)
{
    const Criptografia::Funciones *c = cripto();
    if (c == nullptr)
        return QString();
    QByteArray sal(kLargoSal, '\0');
    if (c->RAND_bytes(reinterpret_cast<unsigned char *>(sal.data()), kLargoSal) != 1)
        return QString();
    const std::optional<QByteArray> hash = pbkdf2(*c, texto, sal, kIteraciones, kLargoHash);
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
    const Criptografia::Funciones *c = cripto();
    if (c == nullptr)
        return false;
    const std::optional<QByteArray> calculado =
        pbkdf2(*c, texto, p->sal, p->iteraciones, p->hash.size());
    return calculado && c->CRYPTO_memcmp(calculado->constData(), p->hash.constData(),
                                         static_cast<std::size_t>(p->hash.size())) == 0;
}

bool EsVerificador(const QString &guardado)
{
    return separo(guardado).has_value();
}

bool EsActual(const QString &verificador)
{
    const std::optional<Partes> p = separo(verificador);
    return p && p->iteraciones == kIteraciones;
}

} // namespace ClaveSegura
