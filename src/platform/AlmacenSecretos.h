#pragma once

#include <QString>

#include <optional>

// The secrets the program keeps between sessions (a certificate's password), in the desktop's
// secret store (the Secret Service over the session bus) and never in a file of ours. Where
// there is no store (no session bus, no service answering), a secret lives in memory for the
// rest of the session, so that it is asked for once. Every secret read or kept is also made
// known to Secretos, which masks it in logs.
namespace AlmacenSecretos {

// Whether the desktop's store answered the last time it was asked.
bool HayAlmacen();

// Keeps the secret under the name (replacing one kept before); true when the desktop's store
// took it, false when only memory holds it.
bool Guardo(const QString &nombre, const QString &secreto);
// The secret kept under the name, in the store or in memory; nothing when there is none.
std::optional<QString> Leo(const QString &nombre);
void Borro(const QString &nombre);

} // namespace AlmacenSecretos
