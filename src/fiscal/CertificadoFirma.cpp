/*
 * Loads a signing certificate with its private key from a PKCS#12 or PEM file, signs content with
 * them as CMS, and encrypts short texts under a key derived from that same private key. Abro
 * checks the pair and its dates before building an object, so Firmo and ClaveDeCifrado use m_datos
 * without testing for null. Cifro and Descifro touch no certificate state: the caller passes them
 * the 32 bytes that ClaveDeCifrado returns. Texts encrypted with one private key can therefore be
 * read back only while that same key is in use.
 */
#include "CertificadoFirma.h"

#include <QFile>

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

namespace {

// Stateless deleter that binds the OpenSSL free function at compile time, so each alias below
// releases its object on every return path.
template <typename T, void (*F)(T *)> struct Libero
{
    void operator()(T *p) const { F(p); }
};
using Bio = std::unique_ptr<BIO, Libero<BIO, BIO_free_all>>;
using Cms = std::unique_ptr<CMS_ContentInfo, Libero<CMS_ContentInfo, CMS_ContentInfo_free>>;
using Pkcs12 = std::unique_ptr<PKCS12, Libero<PKCS12, PKCS12_free>>;
using Contexto = std::unique_ptr<EVP_CIPHER_CTX, Libero<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free>>;
using ContextoKdf = std::unique_ptr<EVP_PKEY_CTX, Libero<EVP_PKEY_CTX, EVP_PKEY_CTX_free>>;

// Frees the certificates in the stack as well as the stack itself; sk_X509_free alone would leak
// the elements.
void liberoPila(STACK_OF(X509) * p)
{
    sk_X509_pop_free(p, X509_free);
}

// Takes the most recent queued error and then empties the queue, so a later failure cannot report
// this one. Gives an empty string when nothing was queued.
QString ultimoErrorOpenSsl()
{
    char texto[256] = {};
    const unsigned long e = ERR_peek_last_error();
    ERR_clear_error();
    if (e == 0)
        return {};
    ERR_error_string_n(e, texto, sizeof texto);
    return QString::fromLatin1(texto);
}

// The BIO reads the array's bytes in place without copying them, so datos must outlive it.
Bio memoria(const QByteArray &datos)
{
    return Bio(BIO_new_mem_buf(datos.constData(), static_cast<int>(datos.size())));
}

// Password callback for PEM keys; u points to the UTF-8 password. OpenSSL takes the returned
// length, so no terminator is written, and qMin keeps the copy inside its buffer. Without a
// callback or password, OpenSSL would prompt on the terminal for an encrypted key.
int pidoClave(char *buf, int tamanio, int, void *u)
{
    const QByteArray &clave = *static_cast<const QByteArray *>(u);
    const int n = qMin(tamanio, static_cast<int>(clave.size()));
    memcpy(buf, clave.constData(), static_cast<size_t>(n));
    return n;
}

constexpr int kNonce = 12;
constexpr int kEtiqueta = 16;

} // namespace

// Owns the three OpenSSL objects. They are raw pointers because PKCS12_parse fills them through
// their addresses; the destructor accepts those still null, as after a partial load.
struct CertificadoFirma::Datos
{
    X509 *certificado = nullptr;
    EVP_PKEY *clave = nullptr;
    STACK_OF(X509) *cadena = nullptr;
    ~Datos()
    {
        X509_free(certificado);
        EVP_PKEY_free(clave);
        liberoPila(cadena);
    }
};

CertificadoFirma::CertificadoFirma(std::unique_ptr<Datos> datos) : m_datos(std::move(datos))
{
}
// Defined here, where Datos is complete, because unique_ptr needs the full type to delete it.
CertificadoFirma::~CertificadoFirma() = default;

std::unique_ptr<CertificadoFirma> CertificadoFirma::Abro(const QString &archivo,
                                                         const QString &clave, QString &error,
                                                         bool *claveErronea)
{
    if (claveErronea)
        *claveErronea = false;
    ERR_clear_error();
    QFile f(archivo);
    if (archivo.trimmed().isEmpty() || !f.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("No se puede leer el certificado digital \"%1\".").arg(archivo);
        return nullptr;
    }
    const QByteArray contenido = f.readAll();
    QByteArray claveUtf8 = clave.toUtf8();
    auto d = std::make_unique<Datos>();
    Bio bio = memoria(contenido);
    // PKCS#12 is tried first; if the bytes do not decode as that, the queued error is dropped and
    // the content is read as PEM.
    if (Pkcs12 p12(d2i_PKCS12_bio(bio.get(), nullptr)); p12) {
        if (PKCS12_parse(p12.get(), claveUtf8.constData(), &d->clave, &d->certificado,
                         &d->cadena) != 1) {
            error = QStringLiteral("La contraseña del certificado digital no es correcta.");
            if (claveErronea)
                *claveErronea = true;
            ERR_clear_error();
            return nullptr;
        }
    } else {
        ERR_clear_error();
        bio = memoria(contenido);
        d->certificado = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr);
        // Reading consumes the BIO, so the key search restarts from the first byte. Certificate
        // and key may then appear in either order in the file.
        bio = memoria(contenido);
        d->clave = PEM_read_bio_PrivateKey(bio.get(), nullptr, pidoClave, &claveUtf8);
        if (!d->certificado) {
            error = QStringLiteral("El archivo \"%1\" no es un certificado digital.").arg(archivo);
            ERR_clear_error();
            return nullptr;
        }
        if (!d->clave) {
            error = QStringLiteral("No se puede leer la clave privada del certificado digital: "
                                   "falta en el archivo o la contraseña no es correcta.");
            if (claveErronea)
                *claveErronea = true;
            ERR_clear_error();
            return nullptr;
        }
    }
    claveUtf8.fill('\0');
    // PKCS12_parse can succeed on a container holding only a certificate or only a key, leaving
    // the other pointer null.
    if (!d->certificado || !d->clave) {
        error = QStringLiteral("El certificado digital no trae su clave privada.");
        return nullptr;
    }
    if (X509_check_private_key(d->certificado, d->clave) != 1) {
        error = QStringLiteral("La clave privada no corresponde al certificado digital.");
        ERR_clear_error();
        return nullptr;
    }
    // The comparison gives 0 when the date cannot be read, so "<= 0" rejects an unreadable expiry
    // as well as a past one.
    if (X509_cmp_current_time(X509_get0_notAfter(d->certificado)) <= 0) {
        error = QStringLiteral("El certificado digital está vencido.");
        return nullptr;
    }
    if (X509_cmp_current_time(X509_get0_notBefore(d->certificado)) > 0) {
        error = QStringLiteral("El certificado digital todavía no es válido.");
        return nullptr;
    }
    return std::unique_ptr<CertificadoFirma>(new CertificadoFirma(std::move(d)));
}

QByteArray CertificadoFirma::Firmo(const QByteArray &contenido, QString &error) const
{
    ERR_clear_error();
    Bio entrada = memoria(contenido);
    // CMS_BINARY keeps the content byte for byte, with no line-ending translation. As CMS_DETACHED
    // is not set, the content travels inside the signed message, along with the chain
    // certificates.
    Cms cms(
        CMS_sign(m_datos->certificado, m_datos->clave, m_datos->cadena, entrada.get(), CMS_BINARY));
    if (!cms) {
        error = QStringLiteral("No se pudo firmar el pedido de acceso: ") + ultimoErrorOpenSsl();
        return {};
    }
    Bio salida(BIO_new(BIO_s_mem()));
    if (i2d_CMS_bio(salida.get(), cms.get()) != 1) {
        error = QStringLiteral("No se pudo firmar el pedido de acceso: ") + ultimoErrorOpenSsl();
        return {};
    }
    char *datos = nullptr;
    const long largo = BIO_get_mem_data(salida.get(), &datos);
    // The memory belongs to salida, so the bytes are copied out before it is released.
    return QByteArray(datos, static_cast<qsizetype>(largo));
}

// Runs HKDF-SHA256 over the DER form of the private key. No random input takes part, so the same
// key gives the same 32 bytes each time and nothing has to be stored. Returns an empty array on
// failure, which Cifro and Descifro reject by size.
QByteArray CertificadoFirma::ClaveDeCifrado() const
{
    unsigned char *der = nullptr;
    const int largo = i2d_PrivateKey(m_datos->clave, &der);
    if (largo <= 0)
        return {};
    QByteArray clave(32, '\0');
    ContextoKdf ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr));
    // Part of the derivation: changing this text changes the resulting key and makes earlier
    // encrypted values unreadable. The terminating zero is left out of the length.
    static const char info[] = "Tmox7 AFIPWSAA token y sign";
    size_t n = static_cast<size_t>(clave.size());
    const bool bien =
        ctx && EVP_PKEY_derive_init(ctx.get()) == 1 &&
        EVP_PKEY_CTX_set_hkdf_md(ctx.get(), EVP_sha256()) == 1 &&
        EVP_PKEY_CTX_set1_hkdf_key(ctx.get(), der, largo) == 1 &&
        EVP_PKEY_CTX_add1_hkdf_info(ctx.get(), reinterpret_cast<const unsigned char *>(info),
                                    static_cast<int>(sizeof info - 1)) == 1 &&
        EVP_PKEY_derive(ctx.get(), reinterpret_cast<unsigned char *>(clave.data()), &n) == 1;
    OPENSSL_clear_free(der, static_cast<size_t>(largo));
    return bien ? clave : QByteArray();
}

// AES-256-GCM. The result is "gcm:" plus the Base64 of nonce, ciphertext and tag, in that order.
// For "hola", 12 + 4 + 16 = 32 bytes become 44 Base64 characters, 48 with the prefix. An empty
// return means failure, since a success carries at least the prefix.
QString CertificadoFirma::Cifro(const QByteArray &clave, const QString &texto)
{
    if (clave.size() != 32)
        return {};
    const QByteArray plano = texto.toUtf8();
    QByteArray salida(kNonce + plano.size() + kEtiqueta, '\0');
    auto *p = reinterpret_cast<unsigned char *>(salida.data());
    // A fresh nonce for each call, because repeating one under the same key breaks GCM's
    // protection.
    if (RAND_bytes(p, kNonce) != 1)
        return {};
    Contexto ctx(EVP_CIPHER_CTX_new());
    int n = 0;
    int fin = 0;
    if (!ctx ||
        EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr,
                           reinterpret_cast<const unsigned char *>(clave.constData()), p) != 1 ||
        EVP_EncryptUpdate(ctx.get(), p + kNonce, &n,
                          reinterpret_cast<const unsigned char *>(plano.constData()),
                          static_cast<int>(plano.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), p + kNonce + n, &fin) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kEtiqueta,
                            p + kNonce + plano.size()) != 1)
        return {};
    return QStringLiteral("gcm:") + QString::fromLatin1(salida.toBase64());
}

// Reverses Cifro. nullopt covers a wrong key, altered data or a foreign format, and so stays
// distinct from a text that is really empty.
std::optional<QString> CertificadoFirma::Descifro(const QByteArray &clave, const QString &cifrado)
{
    if (clave.size() != 32 || !cifrado.startsWith(QLatin1String("gcm:")))
        return std::nullopt;
    QByteArray datos = QByteArray::fromBase64(cifrado.mid(4).toLatin1());
    if (datos.size() < kNonce + kEtiqueta)
        return std::nullopt;
    // What remains between nonce and tag: 32 decoded bytes leave 4 of text.
    const qsizetype largo = datos.size() - kNonce - kEtiqueta;
    auto *p = reinterpret_cast<unsigned char *>(datos.data());
    QByteArray plano(largo, '\0');
    Contexto ctx(EVP_CIPHER_CTX_new());
    int n = 0;
    int fin = 0;
    // The tag must be set before the final call, which is where it is verified. Until that
    // succeeds, plano holds unauthenticated bytes and must not be returned.
    if (!ctx ||
        EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr,
                           reinterpret_cast<const unsigned char *>(clave.constData()), p) != 1 ||
        EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(plano.data()), &n,
                          p + kNonce, static_cast<int>(largo)) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kEtiqueta, p + kNonce + largo) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(plano.data()) + n, &fin) !=
            1)
        return std::nullopt;
    return QString::fromUtf8(plano);
}
