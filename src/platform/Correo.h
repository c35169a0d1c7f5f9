#pragma once

#include <QString>

#include <optional>

// The workstation's mail program (the message is handed to its outbox). The sender that
// speaks to a real transport is installed by the program; with none installed every send
// fails with a clear reason.
namespace Correo {

struct Envio
{
    QString destinatarios; // joined by ";" or line breaks
    QString asunto;
    QString cuerpo;
    bool mostrar = false; // show the mail program's new-message window instead of sending
    QString adjuntos;     // file paths joined by ";"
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

// Sends the mail: 0 when sent, else the error number; MsgError receives the text to show.
int Send(const Envio &envio, QString &MsgError);

} // namespace Correo
