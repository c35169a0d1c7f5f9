#pragma once

// The cryptography library's functions that the password verifiers and the fiscal certificate
// use. The library, the largest the program would otherwise map at its start, is loaded the
// first time one of them is needed (the first login, the first certificate opened).

#include <QString>

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

namespace Criptografia {

struct Funciones
{
    decltype(&::PKCS5_PBKDF2_HMAC) PKCS5_PBKDF2_HMAC;
    decltype(&::EVP_sha256) EVP_sha256;
    decltype(&::RAND_bytes) RAND_bytes;
    decltype(&::CRYPTO_memcmp) CRYPTO_memcmp;
    decltype(&::CRYPTO_clear_free) CRYPTO_clear_free;
    decltype(&::ERR_peek_last_error) ERR_peek_last_error;
    decltype(&::ERR_clear_error) ERR_clear_error;
    decltype(&::ERR_error_string_n) ERR_error_string_n;
    decltype(&::BIO_new) BIO_new;
    decltype(&::BIO_new_mem_buf) BIO_new_mem_buf;
    decltype(&::BIO_s_mem) BIO_s_mem;
    decltype(&::BIO_ctrl) BIO_ctrl;
    decltype(&::BIO_free_all) BIO_free_all;
    decltype(&::OPENSSL_sk_pop_free) OPENSSL_sk_pop_free;
    decltype(&::X509_free) X509_free;
    decltype(&::X509_check_private_key) X509_check_private_key;
    decltype(&::X509_cmp_current_time) X509_cmp_current_time;
    decltype(&::X509_get0_notAfter) X509_get0_notAfter;
    decltype(&::X509_get0_notBefore) X509_get0_notBefore;
    decltype(&::EVP_PKEY_free) EVP_PKEY_free;
    decltype(&::d2i_PKCS12_bio) d2i_PKCS12_bio;
    decltype(&::PKCS12_parse) PKCS12_parse;
    decltype(&::PKCS12_free) PKCS12_free;
    decltype(&::PEM_read_bio_X509) PEM_read_bio_X509;
    decltype(&::PEM_read_bio_PrivateKey) PEM_read_bio_PrivateKey;
    decltype(&::CMS_sign) CMS_sign;
    decltype(&::i2d_CMS_bio) i2d_CMS_bio;
    decltype(&::CMS_ContentInfo_free) CMS_ContentInfo_free;
    decltype(&::i2d_PrivateKey) i2d_PrivateKey;
    decltype(&::EVP_PKEY_CTX_new_id) EVP_PKEY_CTX_new_id;
    decltype(&::EVP_PKEY_CTX_free) EVP_PKEY_CTX_free;
    decltype(&::EVP_PKEY_derive_init) EVP_PKEY_derive_init;
    decltype(&::EVP_PKEY_CTX_set_hkdf_md) EVP_PKEY_CTX_set_hkdf_md;
    decltype(&::EVP_PKEY_CTX_set1_hkdf_key) EVP_PKEY_CTX_set1_hkdf_key;
    decltype(&::EVP_PKEY_CTX_add1_hkdf_info) EVP_PKEY_CTX_add1_hkdf_info;
    decltype(&::EVP_PKEY_derive) EVP_PKEY_derive;
    decltype(&::EVP_aes_256_gcm) EVP_aes_256_gcm;
    decltype(&::EVP_CIPHER_CTX_new) EVP_CIPHER_CTX_new;
    decltype(&::EVP_CIPHER_CTX_free) EVP_CIPHER_CTX_free;
    decltype(&::EVP_CIPHER_CTX_ctrl) EVP_CIPHER_CTX_ctrl;
    decltype(&::EVP_EncryptInit_ex) EVP_EncryptInit_ex;
    decltype(&::EVP_EncryptUpdate) EVP_EncryptUpdate;
    decltype(&::EVP_EncryptFinal_ex) EVP_EncryptFinal_ex;
    decltype(&::EVP_DecryptInit_ex) EVP_DecryptInit_ex;
    decltype(&::EVP_DecryptUpdate) EVP_DecryptUpdate;
    decltype(&::EVP_DecryptFinal_ex) EVP_DecryptFinal_ex;
};

// The library's functions; nothing when it or one of them is missing.
const Funciones *Cargo();

// What the user is told when the library could not be loaded.
QString FaltaLaBiblioteca();

} // namespace Criptografia
