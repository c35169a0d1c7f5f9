#pragma once

struct RegistroListado;

namespace RutinasPemrin {

// Feeds a printed listing on to its next page: a page printer ("W") starts a new page, a
// direct printer ("D") gets that many empty lines, one at a time, stopping as soon as the
// listing is cancelled (Cancelado then tells it). Nothing for any other destination than the
// printer, for no lines, or for other kinds of printer.
void SaltoPagina(RegistroListado &r, int lineas);

} // namespace RutinasPemrin
