#pragma once

#include <QString>

#include <functional>

// The notification mail of an audited event, as the routines of this folder send it: the mail
// lives in a folder above, which installs its sender at start-up. Until one is installed
// nothing is sent; a failure never reaches the caller.
namespace AvisosDeEventos {

using Envio = std::function<void(const QString &codigo, const QString &texto)>;

// Installs the sender (an empty one takes it away again).
void Instalo(Envio envio);
// Sends the notice of the event (7-digit code) with its text.
void Aviso(const QString &codigo, const QString &texto);

} // namespace AvisosDeEventos
