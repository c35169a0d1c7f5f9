#pragma once

#include <QString>
#include <QStringList>

// The mail that users send: to the company's SMTP server from the user's address, or through
// the desktop's mail program (xdg-email) when the user wants to see it first, when no
// recipient is given, or when the server or the user's address is missing.
namespace RutinasGenerales {

// 0 when the mail went out (or was handed to the mail program), else the error number;
// MsgError gets the text to show. Recipients are joined by ";" or line breaks, "CC:" and
// "CCO:" mark copies and blind copies, a name ending in "@" takes the company's mail domain;
// every address must be one address (Correo::ControloDireccion), and each attachment an
// absolute path. Goes through the mail that InstaloCorreo installed.
qint32 EnvioMailMAPI(const QString &ListName, const QString &Subject, const QString &Body,
                     bool ShowOutlook, QString &MsgError, const QStringList &Attachment);

} // namespace RutinasGenerales

namespace CorreoUsuario {

// Installs the mail of this program in the platform: the desktop mail and SMTP for the
// program's own mails (errors, vouchers), the SMTP transport for the notification mails.
void InstaloCorreo();

} // namespace CorreoUsuario
