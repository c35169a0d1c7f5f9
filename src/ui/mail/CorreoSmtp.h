#pragma once

#include "Correo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The program's SMTP client, over libcurl: STARTTLS whenever the server offers it (required
// when an account is used), the server's certificate checked, AUTH with the account the
// workstation names and the password of the user's netrc file, bounded waits.
namespace CorreoSmtp {

struct Opciones
{
    int segundos = 30;    // for the connection and again for the whole conversation
    QString usuario;      // the account; none: no AUTH
    QString archivoNetrc; // where its password is (0600); never read into the program
    QString certificados; // a CA file besides the system's, for a company's own server
};

// The workstation's settings: "Varios" values "UsuarioSMTP" and "CertificadosSMTP", the netrc
// file of the user's home folder.
Opciones OpcionesDeEstacion();

// Sends the message to every recipient of the envelope; nothing when the server took it
// (for at least one recipient), else the text to show, which never holds the password. An
// address that is not one address (Correo::ControloDireccion) sends nothing.
std::optional<QString> Envio(const QString &servidor, int puerto, const QString &de,
                             const QStringList &destinatarios, const QByteArray &mensaje,
                             const Opciones &opciones);

// The transport of the notification mails: one message per call.
class Transporte final : public Correo::TransporteSmtp
{
public:
    explicit Transporte(Opciones opciones = OpcionesDeEstacion()) : m_opciones(std::move(opciones))
    {
    }
    std::optional<QString> enviar(const Correo::MensajeSmtp &mensaje) override;

private:
    Opciones m_opciones;
};

} // namespace CorreoSmtp
