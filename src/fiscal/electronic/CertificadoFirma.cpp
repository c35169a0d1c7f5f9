/*
 * Opens a certificate with its private key, signs content with it, and encrypts short texts under
 * a key derived from that private key. OpenSSL is reached through the function table that
 * Criptografia::Cargo returns, which can be null when the library is not available. Abro hands out
 * an object only after the key matches and the dates are valid, so Firmo and ClaveDeCifrado can
 * rely on both being present. Cifro and Descifro need no certificate, just the 32 bytes from
 * ClaveDeCifrado.
 */
#include "CertificadoFirma.h"

#include "Criptografia.h"

#include <QFile>

namespace {

// Only a certificate that opened holds anything to free: the library is loaded by then.
const Criptografia::Funciones &cripto()
{
    return *Criptografia::Cargo();
}

// A deleter that calls, through the loaded table, the free function chosen by the member pointer
// F. Being stateless, it adds nothing to the unique_ptr, which calls it only for a pointer that is
// not null.
template <typename T, auto Criptografia::Funciones::*F> struct Libero
{
    void operator()(T *p) const { (cripto().*F)(p); }
};
using Bio = std::unique_ptr<BIO, Libero<BIO, &Criptografia::Funciones::BIO_free_all>>;
using Cms =
    std::unique_ptr<CMS_ContentInfo,
                    Libero<CMS_ContentInfo, &Criptografia::Funciones::CMS_ContentInfo_free>>;
using Pkcs12 = std::unique_ptr<PKCS12, Libero<PKCS12, &Criptografia::Funciones::PKCS12_free>>;
using Contexto =
    std::unique_ptr<EVP_CIPHER_CTX,
                    Libero<EVP_CIPHER_CTX, &Criptografia::Funciones::EVP_CIPHER_CTX_free>>;
using ContextoKdf =
    std::unique_ptr<EVP_PKEY_CTX,
                    Libero<EVP_PKEY_CTX, &Criptografia::Funciones::EVP_PKEY_CTX_free>>;

// Frees the stack and each certificate in it. The usual sk_X509_pop_free macro would call the
// library's symbol directly, so its expansion is written out here against the table.
void liberoPila(const Criptografia::Funciones &c, STACK_OF(X509) * p)
{
    c.OPENSSL_sk_pop_free(ossl_check_X509_sk_type(p), ossl_check_X509_freefunc_type(c.X509_free));
}

// Takes the most recent error and empties the queue, so that a later failure does not report this
// one again. An empty text means the library had recorded nothing.
QString ultimoErrorOpenSsl(const Criptografia::Funciones &c)
{
    char texto[256] = {};
    const unsigned long e = c.ERR_peek_last_error();
    c.ERR_clear_error();
    if (e == 0)
        return {};
    c.ERR_error_string_n(e, texto, sizeof texto);
    return QString::fromLatin1(texto);
}

// The BIO reads the caller's bytes without copying them, so `datos` must outlive it.
Bio memoria(const Criptografia::Funciones &c, const QByteArray &datos)
{
    return Bio(c.BIO_new_mem_buf(datos.constData(), static_cast<int>(datos.size())));
}

// OpenSSL calls this when a PEM key is encrypted. It expects the number of bytes copied, not a
// terminated string, and the password is cut to the buffer it offers.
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

// Owns the three objects. The free functions accept null, so an instance that Abro filled only in
// part is released correctly when it returns early.
struct CertificadoFirma::Datos
{
    X509 *certificado = nullptr;
    EVP_PKEY *clave = nullptr;
    STACK_OF(X509) *cadena = nullptr;
    ~Datos()
    {
        const Criptografia::Funciones &c = cripto();
        c.X509_free(certificado);
        c.EVP_PKEY_free(clave);
        liberoPila(c, cadena);
    }
};

CertificadoFirma::CertificadoFirma(std::unique_ptr<Datos> datos) : m_datos(std::move(datos))
{
}
CertificadoFirma::~CertificadoFirma() = default;

// Tries PKCS#12 first and PEM when the file does not decode as that. On any failure it returns
// null with the reason in `error`; `claveErronea` is set only where the password may be the cause,
// so a caller can tell when asking for it again makes sense.
std::unique_ptr<CertificadoFirma> CertificadoFirma::Abro(const QString &archivo,
                                                         const QString &clave, QString &error,
                                                         bool *claveErronea)
{
    if (claveErronea)
        *claveErronea = false;
    const Criptografia::Funciones *cargada = Criptografia::Cargo();
    if (cargada == nullptr) {
        error = Criptografia::FaltaLaBiblioteca();
        return nullptr;
    }
    const Criptografia::Funciones &c = *cargada;
    c.ERR_clear_error();
    QFile f(archivo);
    if (archivo.trimmed().isEmpty() || !f.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("No se puede leer el certificado digital \"%1\".").arg(archivo);
        return nullptr;
    }
    const QByteArray contenido = f.readAll();
    QByteArray claveUtf8 = clave.toUtf8();
    auto d = std::make_unique<Datos>();
    Bio bio = memoria(c, contenido);
    if (Pkcs12 p12(c.d2i_PKCS12_bio(bio.get(), nullptr)); p12) {
        if (c.PKCS12_parse(p12.get(), claveUtf8.constData(), &d->clave, &d->certificado,
                           &d->cadena) != 1) {
            error = QStringLiteral("La contraseña del certificado digital no es correcta.");
            if (claveErronea)
                *claveErronea = true;
            c.ERR_clear_error();
            return nullptr;
        }
    } else {
        c.ERR_clear_error();
        // Reading uses up a BIO, so each PEM search starts from a fresh one; the certificate and
        // the key may then come in either order in the file. This branch leaves the chain null.
        bio = memoria(c, contenido);
        d->certificado = c.PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr);
        bio = memoria(c, contenido);
        d->clave = c.PEM_read_bio_PrivateKey(bio.get(), nullptr, pidoClave, &claveUtf8);
        if (!d->certificado) {
            error = QStringLiteral("El archivo \"%1\" no es un certificado digital.").arg(archivo);
            c.ERR_clear_error();
            return nullptr;
        }
        if (!d->clave) {
            error = QStringLiteral("No se puede leer la clave privada del certificado digital: "
                                   "falta en el archivo o la contraseña no es correcta.");
            if (claveErronea)
                *claveErronea = true;
            c.ERR_clear_error();
            return nullptr;
        }
    }
    claveUtf8.fill('\0');
    // A PKCS#12 file can parse correctly and still lack the key or the certificate, leaving a null
    // pointer that the checks below could not take.
    if (!d->certificado || !d->clave) {
        error = QStringLiteral("El certificado digital no trae su clave privada.");
        return nullptr;
    }
    if (c.X509_check_private_key(d->certificado, d->clave) != 1) {
        error = QStringLiteral("La clave privada no corresponde al certificado digital.");
        c.ERR_clear_error();
        return nullptr;
    }
    // The comparison gives -1 for a time already reached, 1 for a later one and 0 when the date
    // cannot be read, so <= 0 refuses an expired certificate and also one with an unreadable end
    // date.
    if (c.X509_cmp_current_time(c.X509_get0_notAfter(d->certificado)) <= 0) {
        error = QStringLiteral("El certificado digital está vencido.");
        return nullptr;
    }
    if (c.X509_cmp_current_time(c.X509_get0_notBefore(d->certificado)) > 0) {
        error = QStringLiteral("El certificado digital todavía no es válido.");
        return nullptr;
    }
    return std::unique_ptr<CertificadoFirma>(new CertificadoFirma(std::move(d)));
}

// Returns the signed message in DER form with the content inside it, as no detached flag is given.
// CMS_BINARY signs the bytes exactly as received; without it line ends would be converted first.
// An empty result means failure, with the reason in `error`.
QByteArray CertificadoFirma::Firmo(const QByteArray &contenido, QString &error) const
{
    const Criptografia::Funciones &c = cripto();
    c.ERR_clear_error();
    Bio entrada = memoria(c, contenido);
    Cms cms(c.CMS_sign(m_datos->certificado, m_datos->clave, m_datos->cadena, entrada.get(),
                       CMS_BINARY));
    if (!cms) {
        error = QStringLiteral("No se pudo firmar el pedido de acceso: ") + ultimoErrorOpenSsl(c);
        return {};
    }
    Bio salida(c.BIO_new(c.BIO_s_mem()));
    if (c.i2d_CMS_bio(salida.get(), cms.get()) != 1) {
        error = QStringLiteral("No se pudo firmar el pedido de acceso: ") + ultimoErrorOpenSsl(c);
        return {};
    }
    char *datos = nullptr;
    // The pointer obtained belongs to the BIO, so the bytes are copied into the QByteArray before
    // `salida` is freed on return.
    const long largo = c.BIO_ctrl(salida.get(), BIO_CTRL_INFO, 0, reinterpret_cast<char *>(&datos));
    return QByteArray(datos, static_cast<qsizetype>(largo));
}

// Derives 32 bytes with HKDF over SHA-256 from the DER form of the private key. The same key gives
// the same result each time, so a text encrypted earlier can be read after the certificate is
// opened again; a different private key makes it unreadable. A failure gives an empty array, which
// Cifro and Descifro refuse by its size.
QByteArray CertificadoFirma::ClaveDeCifrado() const
{
    const Criptografia::Funciones &c = cripto();
    unsigned char *der = nullptr;
    const int largo = c.i2d_PrivateKey(m_datos->clave, &der);
    if (largo <= 0)
        return {};
    QByteArray clave(32, '\0');
    ContextoKdf ctx(c.EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr));
    // This text takes part in the derivation: changing it changes the key and leaves existing
    // encrypted texts unreadable. Its terminating null is left out by the `- 1` below.
    static const char info[] = "Tmox7 AFIPWSAA token y sign";
    size_t n = static_cast<size_t>(clave.size());
    const bool bien =
        ctx && c.EVP_PKEY_derive_init(ctx.get()) == 1 &&
        c.EVP_PKEY_CTX_set_hkdf_md(ctx.get(), c.EVP_sha256()) == 1 &&
        c.EVP_PKEY_CTX_set1_hkdf_key(ctx.get(), der, largo) == 1 &&
        c.EVP_PKEY_CTX_add1_hkdf_info(ctx.get(), reinterpret_cast<const unsigned char *>(info),
                                      static_cast<int>(sizeof info - 1)) == 1 &&
        c.EVP_PKEY_derive(ctx.get(), reinterpret_cast<unsigned char *>(clave.data()), &n) == 1;
    // The DER copy of the private key is overwritten before being freed, whether or not the
    // derivation succeeded.
    c.CRYPTO_clear_free(der, static_cast<size_t>(largo), OPENSSL_FILE, OPENSSL_LINE);
    return bien ? clave : QByteArray();
}

// The result is "gcm:" and the Base64 of nonce, ciphertext and tag in that order. A text of 5
// bytes takes 12 + 5 + 16 = 33 bytes, or 44 Base64 characters, 48 with the prefix. Any failure
// gives an empty text.
QString CertificadoFirma::Cifro(const QByteArray &clave, const QString &texto)
{
    const Criptografia::Funciones *cargada = Criptografia::Cargo();
    if (clave.size() != 32 || cargada == nullptr)
        return {};
    const Criptografia::Funciones &c = *cargada;
    const QByteArray plano = texto.toUtf8();
    QByteArray salida(kNonce + plano.size() + kEtiqueta, '\0');
    auto *p = reinterpret_cast<unsigned char *>(salida.data());
    // Each call draws a new nonce, so the same text encrypts differently every time. GCM loses its
    // protection if a nonce is repeated under the same key.
    if (c.RAND_bytes(p, kNonce) != 1)
        return {};
    Contexto ctx(c.EVP_CIPHER_CTX_new());
    int n = 0;
    int fin = 0;
    if (!ctx ||
        c.EVP_EncryptInit_ex(ctx.get(), c.EVP_aes_256_gcm(), nullptr,
                             reinterpret_cast<const unsigned char *>(clave.constData()), p) != 1 ||
        c.EVP_EncryptUpdate(ctx.get(), p + kNonce, &n,
                            reinterpret_cast<const unsigned char *>(plano.constData()),
                            static_cast<int>(plano.size())) != 1 ||
        c.EVP_EncryptFinal_ex(ctx.get(), p + kNonce + n, &fin) != 1 ||
        c.EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kEtiqueta,
                              p + kNonce + plano.size()) != 1)
        return {};
    return QStringLiteral("gcm:") + QString::fromLatin1(salida.toBase64());
}

std::optional<QString> CertificadoFirma::Descifro(const QByteArray &clave, const QString &cifrado)
{
    const Criptografia::Funciones *cargada = Criptografia::Cargo();
    if (clave.size() != 32 || cargada == nullptr || !cifrado.startsWith(QLatin1String("gcm:")))
        return std::nullopt;
    const Criptografia::Funciones &c = *cargada;
    QByteArray datos = QByteArray::fromBase64(cifrado.mid(4).toLatin1());
    // 28 bytes, nonce plus tag, is the encryption of an empty text, which is valid and comes back
    // as an empty string; only a failure gives nullopt.
    if (datos.size() < kNonce + kEtiqueta)
        return std::nullopt;
    const qsizetype largo = datos.size() - kNonce - kEtiqueta;
    auto *p = reinterpret_cast<unsigned char *>(datos.data());
    QByteArray plano(largo, '\0');
    Contexto ctx(c.EVP_CIPHER_CTX_new());
    int n = 0;
    int fin = 0;
    // The tag must be set before the final call, which is the one that verifies it. Until that
    // succeeds the decrypted bytes are unverified, so a wrong key or an altered text returns
    // nullopt and none of them.
    if (!ctx ||
        c.EVP_DecryptInit_ex(ctx.get(), c.EVP_aes_256_gcm(), nullptr,
                             reinterpret_cast<const unsigned char *>(clave.constData()), p) != 1 ||
        c.EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(plano.data()), &n,
                            p + kNonce, static_cast<int>(largo)) != 1 ||
        c.EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kEtiqueta, p + kNonce + largo) !=
            1 ||
        c.EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(plano.data()) + n,
                              &fin) != 1)
        return std::nullopt;
    return QString::fromUtf8(plano);
}
