#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// The firm's certificate and private key as the login ticket needs them: the ticket request
// signed as CMS SignedData (content attached, DER), and a key of its own derived from the
// private key, with which the tickets kept in the database are encrypted, so that only a
// workstation holding the firm's key reads them. The file is PKCS#12 or PEM (certificate and
// key, the key optionally encrypted); the password opens either.
class CertificadoFirma final
{
public:
    ~CertificadoFirma();
    CertificadoFirma(const CertificadoFirma &) = delete;
    CertificadoFirma &operator=(const CertificadoFirma &) = delete;

    // The certificate of the file; nothing, with the reason in `error` (Spanish, for the
    // user), when the file is missing or unreadable, the password is wrong, the key is not the
    // certificate's or the certificate is not valid now.
    // `claveErronea`, when given, tells whether it was the password that did not open it.
    static std::unique_ptr<CertificadoFirma> Abro(const QString &archivo, const QString &clave,
                                                  QString &error, bool *claveErronea = nullptr);

    // The content signed; empty with the reason in `error` when signing fails.
    QByteArray Firmo(const QByteArray &contenido, QString &error) const;

    // 32 bytes derived from the private key (HKDF-SHA256), the same on every workstation.
    QByteArray ClaveDeCifrado() const;

    // AES-256-GCM of the text with a fresh nonce: "gcm:" and the base64 of nonce, text and tag.
    static QString Cifro(const QByteArray &clave, const QString &texto);
    // The text back; nothing when it was not encrypted with that key or was altered.
    static std::optional<QString> Descifro(const QByteArray &clave, const QString &cifrado);

private:
    struct Datos;
    explicit CertificadoFirma(std::unique_ptr<Datos> datos);
    std::unique_ptr<Datos> m_datos;
};
