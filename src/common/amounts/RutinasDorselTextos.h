#pragma once

#include "TextoComentario.h"

#include <QString>

#include <functional>

namespace RutinasDorsel {

// Overwrites, in place, the first run of "/" exactly as long as the value (a run of that many
// "/" anywhere in the template, also inside a longer run) with the value; a template without
// such a run stays as it is.
void ReemplazoMarcador(QString &plantilla, const QString &valor);

// Empties every entry of the comment buffer, which keeps its size.
void LimpioComentario();

// The comment buffer loaded with a voucher's comment (its first four lines and the whole text),
// the comment dialog run on it when given, and the comment as the dialog left it.
QString PidoComentario(const QString &comentario, const std::function<void()> &dialogo);

} // namespace RutinasDorsel
