#pragma once

#include <QString>

// The secrets this run of the program holds (database passwords, an account's or a
// certificate's password), so that whatever is shown or written down can be cleared of them:
// a driver's message, a traced statement or a log line may carry one that no one meant to write.
namespace Secretos {

// Remembers a secret for the rest of the run; an empty one is no secret.
void Conozco(const QString &secreto);

// The text with every secret known replaced by "********".
QString Oculto(const QString &texto);

} // namespace Secretos
