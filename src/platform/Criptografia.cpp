/*
 * Fills a table of pointers to libcrypto functions by looking each one up by name at run time, and
 * holds the text for the user when that fails. Callers ask for the table, test it for null, and
 * call the library through its fields rather than directly, since a direct call would tie the
 * program to the library at link time.
 */
#include "Criptografia.h"

#include "CargaDiferida.h"

#include <QLibrary>

#include <openssl/opensslv.h>

namespace Criptografia {

// The table is complete or not given at all, so one test for null covers all its fields and
// callers need not test them one by one.
const Funciones *Cargo()
{
    // The major version comes from the OpenSSL headers used to build, with 3.x headers "3", so
    // that the library asked for matches the declarations from which the field types are taken.
    return CargaDiferida::CargoUnaVez<Funciones>(
        QStringLiteral("crypto"), QString::number(OPENSSL_VERSION_MAJOR),
        [](QLibrary &b, Funciones &f) {
            using CargaDiferida::Resuelvo;
            // The chain stops at the first name not found and the whole load counts as failed. A
            // function added to the struct needs its line here too, or its pointer is not looked
            // up. The compiler cannot check the quoted name against the field beside it, so both
            // must name the same function. Only exported functions can be found this way, not
            // macros: that is why BIO_ctrl and CRYPTO_clear_free are here, which OpenSSL's
            // BIO_get_mem_data and OPENSSL_clear_free expand to.
            return Resuelvo(b, "PKCS5_PBKDF2_HMAC", f.PKCS5_PBKDF2_HMAC) &&
                   Resuelvo(b, "EVP_sha256", f.EVP_sha256) &&
                   Resuelvo(b, "RAND_bytes", f.RAND_bytes) &&
                   Resuelvo(b, "CRYPTO_memcmp", f.CRYPTO_memcmp) &&
                   Resuelvo(b, "CRYPTO_clear_free", f.CRYPTO_clear_free) &&
                   Resuelvo(b, "ERR_peek_last_error", f.ERR_peek_last_error) &&
                   Resuelvo(b, "ERR_clear_error", f.ERR_clear_error) &&
                   Resuelvo(b, "ERR_error_string_n", f.ERR_error_string_n) &&
                   Resuelvo(b, "BIO_new", f.BIO_new) &&
                   Resuelvo(b, "BIO_new_mem_buf", f.BIO_new_mem_buf) &&
                   Resuelvo(b, "BIO_s_mem", f.BIO_s_mem) && Resuelvo(b, "BIO_ctrl", f.BIO_ctrl) &&
                   Resuelvo(b, "BIO_free_all", f.BIO_free_all) &&
                   Resuelvo(b, "OPENSSL_sk_pop_free", f.OPENSSL_sk_pop_free) &&
                   Resuelvo(b, "X509_free", f.X509_free) &&
                   Resuelvo(b, "X509_check_private_key", f.X509_check_private_key) &&
                   Resuelvo(b, "X509_cmp_current_time", f.X509_cmp_current_time) &&
                   Resuelvo(b, "X509_get0_notAfter", f.X509_get0_notAfter) &&
                   Resuelvo(b, "X509_get0_notBefore", f.X509_get0_notBefore) &&
                   Resuelvo(b, "EVP_PKEY_free", f.EVP_PKEY_free) &&
                   Resuelvo(b, "d2i_PKCS12_bio", f.d2i_PKCS12_bio) &&
                   Resuelvo(b, "PKCS12_parse", f.PKCS12_parse) &&
                   Resuelvo(b, "PKCS12_free", f.PKCS12_free) &&
                   Resuelvo(b, "PEM_read_bio_X509", f.PEM_read_bio_X509) &&
                   Resuelvo(b, "PEM_read_bio_PrivateKey", f.PEM_read_bio_PrivateKey) &&
                   Resuelvo(b, "CMS_sign", f.CMS_sign) &&
                   Resuelvo(b, "i2d_CMS_bio", f.i2d_CMS_bio) &&
                   Resuelvo(b, "CMS_ContentInfo_free", f.CMS_ContentInfo_free) &&
                   Resuelvo(b, "i2d_PrivateKey", f.i2d_PrivateKey) &&
                   Resuelvo(b, "EVP_PKEY_CTX_new_id", f.EVP_PKEY_CTX_new_id) &&
                   Resuelvo(b, "EVP_PKEY_CTX_free", f.EVP_PKEY_CTX_free) &&
                   Resuelvo(b, "EVP_PKEY_derive_init", f.EVP_PKEY_derive_init) &&
                   Resuelvo(b, "EVP_PKEY_CTX_set_hkdf_md", f.EVP_PKEY_CTX_set_hkdf_md) &&
                   Resuelvo(b, "EVP_PKEY_CTX_set1_hkdf_key", f.EVP_PKEY_CTX_set1_hkdf_key) &&
                   Resuelvo(b, "EVP_PKEY_CTX_add1_hkdf_info", f.EVP_PKEY_CTX_add1_hkdf_info) &&
                   Resuelvo(b, "EVP_PKEY_derive", f.EVP_PKEY_derive) &&
                   Resuelvo(b, "EVP_aes_256_gcm", f.EVP_aes_256_gcm) &&
                   Resuelvo(b, "EVP_CIPHER_CTX_new", f.EVP_CIPHER_CTX_new) &&
                   Resuelvo(b, "EVP_CIPHER_CTX_free", f.EVP_CIPHER_CTX_free) &&
                   Resuelvo(b, "EVP_CIPHER_CTX_ctrl", f.EVP_CIPHER_CTX_ctrl) &&
                   Resuelvo(b, "EVP_EncryptInit_ex", f.EVP_EncryptInit_ex) &&
                   Resuelvo(b, "EVP_EncryptUpdate", f.EVP_EncryptUpdate) &&
                   Resuelvo(b, "EVP_EncryptFinal_ex", f.EVP_EncryptFinal_ex) &&
                   Resuelvo(b, "EVP_DecryptInit_ex", f.EVP_DecryptInit_ex) &&
                   Resuelvo(b, "EVP_DecryptUpdate", f.EVP_DecryptUpdate) &&
                   Resuelvo(b, "EVP_DecryptFinal_ex", f.EVP_DecryptFinal_ex);
        });
}

// A fixed text that tests nothing itself; it is meant for after Cargo has given null, which does
// not tell a missing library from a missing function.
QString FaltaLaBiblioteca()
{
    return QStringLiteral("No se pudo cargar la biblioteca criptográfica (libcrypto): las claves "
                          "y los certificados digitales no pueden verificarse.");
}

} // namespace Criptografia
