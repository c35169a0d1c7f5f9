#pragma once

// A library that a few rarely used routines need is loaded the first time one of them runs, not
// by the loader at every start: its functions are looked up by name once, into pointers of the
// types its own headers declare.

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include <optional>
#include <type_traits>

namespace CargaDiferida {

// False when the library has no function of that name.
template <typename Funcion> bool Resuelvo(QLibrary &biblioteca, const char *nombre, Funcion &f)
{
    f = reinterpret_cast<Funcion>(biblioteca.resolve(nombre));
    return f != nullptr;
}

// The table of a library's functions, filled by `resuelvo` (false when one is missing) the first
// time it is asked for; from then on nothing when the library or a function was missing. Each
// site's `resuelvo` is a lambda of its own, so each site keeps its own table. The table holds
// plain function pointers and is never destroyed: whatever frees the library's objects at exit
// still finds it.
template <typename Tabla, typename Resolucion>
const Tabla *CargoUnaVez(const QString &nombre, const QString &version, Resolucion resuelvo)
{
    static_assert(std::is_trivially_destructible_v<Tabla>);
    static const std::optional<Tabla> cargada = [&]() -> std::optional<Tabla> {
        QLibrary biblioteca(nombre, version);
        Tabla tabla{};
        if (!biblioteca.load() || !resuelvo(biblioteca, tabla))
            return std::nullopt;
        return tabla;
    }();
    return cargada ? &*cargada : nullptr;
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
