#include "Criptografia.h"

#include "CargaDiferida.h"

#include <QLibrary>

#include <openssl/opensslv.h>

#include <optional>
#include <type_traits>

namespace Criptografia {

const Funciones *Cargo()
{
    // Plain function pointers: never destroyed, so still there for whatever frees a key at exit.
    static_assert(std::is_trivially_destructible_v<std::optional<Funciones>>);
    static const std::optional<Funciones> cargada = []() -> std::optional<Funciones> {
        using CargaDiferida::Resuelvo;
        QLibrary biblioteca(QStringLiteral("crypto"), OPENSSL_VERSION_MAJOR);
        Funciones f{};
        const bool lista =
            biblioteca.load() && Resuelvo(biblioteca, "PKCS5_PBKDF2_HMAC", f.PKCS5_PBKDF2_HMAC) &&
            Resuelvo(biblioteca, "EVP_sha256", f.EVP_sha256) &&
            Resuelvo(biblioteca, "RAND_bytes", f.RAND_bytes) &&
            Resuelvo(biblioteca, "CRYPTO_memcmp", f.CRYPTO_memcmp) &&
            Resuelvo(biblioteca, "CRYPTO_clear_free", f.CRYPTO_clear_free) &&
            Resuelvo(biblioteca, "ERR_peek_last_error", f.ERR_peek_last_error) &&
            Resuelvo(biblioteca, "ERR_clear_error", f.ERR_clear_error) &&
            Resuelvo(biblioteca, "ERR_error_string_n", f.ERR_error_string_n) &&
            Resuelvo(biblioteca, "BIO_new", f.BIO_new) &&
            Resuelvo(biblioteca, "BIO_new_mem_buf", f.BIO_new_mem_buf) &&
            Resuelvo(biblioteca, "BIO_s_mem", f.BIO_s_mem) &&
            Resuelvo(biblioteca, "BIO_ctrl", f.BIO_ctrl) &&
            Resuelvo(biblioteca, "BIO_free_all", f.BIO_free_all) &&
            Resuelvo(biblioteca, "OPENSSL_sk_pop_free", f.OPENSSL_sk_pop_free) &&
            Resuelvo(biblioteca, "X509_free", f.X509_free) &&
            Resuelvo(biblioteca, "X509_check_private_key", f.X509_check_private_key) &&
            Resuelvo(biblioteca, "X509_cmp_current_time", f.X509_cmp_current_time) &&
            Resuelvo(biblioteca, "X509_get0_notAfter", f.X509_get0_notAfter) &&
            Resuelvo(biblioteca, "X509_get0_notBefore", f.X509_get0_notBefore) &&
            Resuelvo(biblioteca, "EVP_PKEY_free", f.EVP_PKEY_free) &&
            Resuelvo(biblioteca, "d2i_PKCS12_bio", f.d2i_PKCS12_bio) &&
            Resuelvo(biblioteca, "PKCS12_parse", f.PKCS12_parse) &&
            Resuelvo(biblioteca, "PKCS12_free", f.PKCS12_free) &&
            Resuelvo(biblioteca, "PEM_read_bio_X509", f.PEM_read_bio_X509) &&
            Resuelvo(biblioteca, "PEM_read_bio_PrivateKey", f.PEM_read_bio_PrivateKey) &&
            Resuelvo(biblioteca, "CMS_sign", f.CMS_sign) &&
            Resuelvo(biblioteca, "i2d_CMS_bio", f.i2d_CMS_bio) &&
            Resuelvo(biblioteca, "CMS_ContentInfo_free", f.CMS_ContentInfo_free) &&
            Resuelvo(biblioteca, "i2d_PrivateKey", f.i2d_PrivateKey) &&
            Resuelvo(biblioteca, "EVP_PKEY_CTX_new_id", f.EVP_PKEY_CTX_new_id) &&
            Resuelvo(biblioteca, "EVP_PKEY_CTX_free", f.EVP_PKEY_CTX_free) &&
            Resuelvo(biblioteca, "EVP_PKEY_derive_init", f.EVP_PKEY_derive_init) &&
            Resuelvo(biblioteca, "EVP_PKEY_CTX_set_hkdf_md", f.EVP_PKEY_CTX_set_hkdf_md) &&
            Resuelvo(biblioteca, "EVP_PKEY_CTX_set1_hkdf_key", f.EVP_PKEY_CTX_set1_hkdf_key) &&
            Resuelvo(biblioteca, "EVP_PKEY_CTX_add1_hkdf_info", f.EVP_PKEY_CTX_add1_hkdf_info) &&
            Resuelvo(biblioteca, "EVP_PKEY_derive", f.EVP_PKEY_derive) &&
            Resuelvo(biblioteca, "EVP_aes_256_gcm", f.EVP_aes_256_gcm) &&
            Resuelvo(biblioteca, "EVP_CIPHER_CTX_new", f.EVP_CIPHER_CTX_new) &&
            Resuelvo(biblioteca, "EVP_CIPHER_CTX_free", f.EVP_CIPHER_CTX_free) &&
            Resuelvo(biblioteca, "EVP_CIPHER_CTX_ctrl", f.EVP_CIPHER_CTX_ctrl) &&
            Resuelvo(biblioteca, "EVP_EncryptInit_ex", f.EVP_EncryptInit_ex) &&
            Resuelvo(biblioteca, "EVP_EncryptUpdate", f.EVP_EncryptUpdate) &&
            Resuelvo(biblioteca, "EVP_EncryptFinal_ex", f.EVP_EncryptFinal_ex) &&
            Resuelvo(biblioteca, "EVP_DecryptInit_ex", f.EVP_DecryptInit_ex) &&
            Resuelvo(biblioteca, "EVP_DecryptUpdate", f.EVP_DecryptUpdate) &&
            Resuelvo(biblioteca, "EVP_DecryptFinal_ex", f.EVP_DecryptFinal_ex);
        if (!lista)
            return std::nullopt;
        return f;
    }();
    return cargada ? &*cargada : nullptr;
}

QString FaltaLaBiblioteca()
{
    return QStringLiteral("No se pudo cargar la biblioteca criptográfica (libcrypto): las claves "
                          "y los certificados digitales no pueden verificarse.");
}

} // namespace Criptografia
