#pragma once

// A library that a few rarely used routines need is loaded the first time one of them runs, not
// by the loader at every start: its functions are looked up by name once, into pointers of the
// types its own headers declare.

#include <QLibrary>

namespace CargaDiferida {

// False when the library has no function of that name.
template <typename Funcion> bool Resuelvo(QLibrary &biblioteca, const char *nombre, Funcion &f)
{
    f = reinterpret_cast<Funcion>(biblioteca.resolve(nombre));
    return f != nullptr;
}

} // namespace CargaDiferida
