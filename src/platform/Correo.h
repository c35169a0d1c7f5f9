#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The workstation's mail program (the message is handed to its outbox), and the SMTP transport
// of the notification mails. The senders that speak to a real program or server are installed
// by the program; with none installed every send fails with a clear reason.
namespace Correo {

struct Envio
{
    QString destinatarios; // joined by ";" or line breaks
    QString asunto;
    QString cuerpo;
    bool mostrar = false; // show the mail program's new-message window instead of sending
    QStringList adjuntos; // absolute file paths, one per attachment
};

struct Fallo
{
    int numero = 0;
    QString descripcion;
};

class Interfaz
{
public:
    virtual ~Interfaz() = default;
    // Nothing when the mail was handed over, else why it was not.
    virtual std::optional<Fallo> enviar(const Envio &envio) = 0;
};

void instalar(Interfaz *interfaz);

// Nothing when the text is one mail address as SMTP carries it: a local part of the characters
// an address may hold, "@", a domain of dot-separated labels (or a bracketed literal). A line
// break, a NUL, a blank, "<" or ">" would let the text end the command it goes into and start
// another, or make the desktop mail program take it for an option; such a text gets the
// message to show, which names it.
std::optional<QString> ControloDireccion(const QString &direccion);

// Sends the mail: 0 when sent, else the error number; MsgError receives the text to show.
int Send(const Envio &envio, QString &MsgError);

// One mail to one recipient over SMTP, as the program's own SMTP dialogue sends it: the
// addresses go in the envelope and the From and To lines, the priority in the "X-Priority: "
// header line, the text as the plain body.
struct MensajeSmtp
{
    QString de;
    QString para;
    QString asunto;
    QString texto;
    QString servidor; // host name or address, without the port
    int puerto = 25;
    QString prioridad = QStringLiteral("3");
};

// Speaks SMTP to the server of the message. Installed by the program; tests install a fake.
class TransporteSmtp
{
public:
    virtual ~TransporteSmtp() = default;
    // Nothing when the server took the mail, else the text to show of why it did not. The
    // text is shown as it is, so it never carries a password of the server's account.
    virtual std::optional<QString> enviar(const MensajeSmtp &mensaje) = 0;
};

// Replaces the transport; nullptr leaves none installed.
void instalarTransporte(TransporteSmtp *transporte);

// Hands the mail to the installed transport: nothing when sent, else why not (also when no
// transport is installed).
std::optional<QString> EnvioSmtp(const MensajeSmtp &mensaje);

} // namespace Correo
