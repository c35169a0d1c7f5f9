#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// A mail as the SMTP server receives it: MIME, UTF-8, the headers free of line breaks, the
// date with the workstation's real zone, the attachments in base64.
namespace MensajeCorreo {

struct Mensaje
{
    QString de;
    QStringList para;
    QStringList conCopia; // the blind copies go only in the envelope
    QString asunto;
    QString texto;
    QString prioridad; // "X-Priority", none when empty
    QStringList adjuntos;
};

// "Sun, 3 Mar 2024 09:05:07 -0300" for the time given, in its own zone.
QString FechaEncabezado(const QDateTime &momento);

// The message text; nothing when an attachment cannot be read (its path in `faltante`).
std::optional<QByteArray> Armo(const Mensaje &mensaje, QString &faltante);

} // namespace MensajeCorreo
