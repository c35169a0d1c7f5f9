#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <system_error>

// The end of every generation: the catalog copied compact by the engine, the copy checked
// (the engine's integrity check, every table's row count against the catalog's), the catalog
// as it was kept as the backup and the copy put in its place in one rename. At no moment is
// there no sound catalog under its name, whatever fails or whenever the program is ended.
namespace CompactacionCatalogo {

struct Fallo
{
    qint32 numero = 0;
    QString descripcion;
};

// The two file operations the compaction makes, replaceable where a test needs one to fail.
struct Archivos
{
    // Makes the second name hold the first file as it is now.
    std::function<std::error_code(const QString &, const QString &)> conservo;
    // Gives the first file the second name, replacing what had it, in one step.
    std::function<std::error_code(const QString &, const QString &)> reemplazo;
};
Archivos ArchivosDelSistema();

// Nothing when the catalog of the folder was compacted; else what failed, with the catalog
// as before and no compacted copy left.
std::optional<Fallo> Compacto(const QString &carpeta, const Archivos &archivos = ArchivosDelSistema());

// The failure as the user is told it.
QString TextoDelFallo(const Fallo &fallo);

} // namespace CompactacionCatalogo
