#pragma once

#include <QString>

#include <array>

// The comment buffer through which windows hand a free comment to the comment dialog and get it
// back: items 1 to 48 are its lines, item 49 the dialog's caption, item 50 the whole comment with
// its lines joined by line breaks (item 0 is unused).
inline constexpr int kItemsComentario = 51;
extern std::array<QString, kItemsComentario> TextoComentario;

namespace RutinasDorsel {

// Overwrites, in place, the first run of "/" exactly as long as the value (a run of that many
// "/" anywhere in the template, also inside a longer run) with the value; a template without
// such a run stays as it is.
void ReemplazoMarcador(QString &plantilla, const QString &valor);

// Empties every item of the comment buffer.
void LimpioComentario();

} // namespace RutinasDorsel
