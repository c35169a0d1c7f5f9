#pragma once

#include <QString>

#include <array>

// The comment buffer through which the comment dialog hands a typed comment to the invoicing
// and purchasing windows and gets one from them: entry 49 the dialog's caption, entry 50 the
// whole comment with its lines joined by CR LF, the entries before them the lines. It has its
// 51 entries, all empty, from the start of the program.
extern std::array<QString, 51> TextoComentario;
