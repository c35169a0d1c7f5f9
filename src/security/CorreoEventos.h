#pragma once

#include <QString>

// The notification mails of audited events, and the plain mail the security rules send to test
// their server, over the program's SMTP transport.
namespace FRMMailWinsock {

// The server of a mail row: "host" or "host:port"; an empty port is 25. The text itself never
// goes into a message: an installation may have written an account into it.
struct Servidor
{
    QString host;
    int puerto = 25;
    QString fallo; // why the text names no server that can be reached; empty when it does
};
Servidor LeoServidor(const QString &texto);

// The mail of an audited event (7-digit code) with an extra text, driven by the company's mail
// rules (rows "SI1710000000" and "SI171" + code), from the logged-in user's address to the
// rule's recipients: user codes become their addresses, the sender's own is left out. Nothing
// is sent when a rule, the server or the user's address is missing, and nothing is shown; a
// mail that fails (an address that is not one address, a refused recipient) shows why.
// Callers rely on nothing returned.
void SendMail(const QString &codigo, const QString &texto);

// One mail per non-blank recipient (joined by ";") when the sender, the server ("host" or
// "host:port", 25 by default) and the recipients are given; the priority ("3" when blank) goes
// into the X-Priority header. Every failure is shown (also a port that is not a number or an
// address that is not one address, which send nothing); with `muestroResultado` each mail
// sent is also reported.
void SendMailGenerico(const QString &de, const QString &para, const QString &asunto,
                      const QString &texto, const QString &servidor, const QString &prioridad,
                      bool muestroResultado);

// The mail address of a user who is neither disabled nor expired; empty otherwise.
QString EmailUsuario(const QString &usuario);

} // namespace FRMMailWinsock
