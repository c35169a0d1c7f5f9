#pragma once

// A library that a few rarely used routines need is loaded the first time one of them runs, not
// by the loader at every start: its functions are looked up by name once, into pointers of the
// types its own headers declare.

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace CargaDiferida {

// False when the library has no function of that name.
template <typename Funcion> bool Resuelvo(QLibrary &biblioteca, const char *nombre, Funcion &f)
{
    f = reinterpret_cast<Funcion>(biblioteca.resolve(nombre));
    return f != nullptr;
}

// A module of the program's own: beside the program when it ships there, else where the build
// wrote it (`construido`, the path of a file generated with the build).
inline QString RutaDelModulo(const char *construido)
{
    const QString ruta = QString::fromUtf8(construido);
    const QString junto =
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + QFileInfo(ruta).fileName();
    return QFileInfo::exists(junto) ? junto : ruta;
}

} // namespace CargaDiferida
