#pragma once

#include <QString>
#include <QStringList>

// The secrets this run of the program holds (database passwords, an account's or a
// certificate's password), so that whatever is shown or written down can be cleared of them:
// a driver's message, a traced statement or a log line may carry one that no one meant to write.
namespace Secretos {

// Remembers a secret for the rest of the run; an empty one is no secret.
void Conozco(const QString &secreto);

// The text with every secret known replaced by "********".
QString Oculto(const QString &texto);

// The text with each of `secretos` replaced by "********", the longest first so that a secret
// inside another goes with it. A secret of a few characters is replaced where it stands as a
// word of its own (a value after "=", quoted, between separators), not inside another word or
// number, where such a text turns up by chance all along ("a" in every name, "12" in every
// amount) and no reader takes it for the secret; a longer one wherever it appears, glued to
// a name or a number too.
QString Oculto(const QString &texto, const QStringList &secretos);

} // namespace Secretos
