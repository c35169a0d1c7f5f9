/*
 * Compacts the catalog by building a fresh copy beside it, checking that copy against the original
 * and only then swapping them, with the old file kept as backup. Compacto runs the steps in order
 * and carries the first failure to the end, where the copy is cleared away. The two steps that
 * touch the catalog's name come in through Archivos, so a caller can supply its own;
 * ArchivosDelSistema gives those of the file system.
 */
#include "CompactacionCatalogo.h"

#include "ArchivosCatalogo.h"
#include "ErrorBaseDatos.h"
#include "RutinasBaseDatos.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <filesystem>

namespace CompactacionCatalogo {

namespace {

std::filesystem::path rutaDe(const QString &ruta)
{
    // Goes through UTF-16 so that accented folder names do not depend on the system's 8-bit
    // encoding.
    return std::filesystem::path(ruta.toStdU16String());
}

Fallo falloDeArchivo(const std::error_code &error, const QString &que)
{
    return {error.value(), que + QStringLiteral(": ") + QString::fromLocal8Bit(error.message())};
}

std::error_code borro(const QString &ruta)
{
    std::error_code error;
    // Removing a file that is not there is no error, so a first run without copy or backup passes.
    std::filesystem::remove(rutaDe(ruta), error);
    return error;
}

// The engine's integrity verdict on the file and its tables' row counts, by table name.
struct Estado
{
    QString integridad;
    QMap<QString, qint64> filas;
    QString error;
};

Estado estadoDe(const QString &ruta)
{
    const QString nombre = QStringLiteral("CompactacionCatalogo");
    // The inner block ends the life of the database handle and its query before removeDatabase,
    // which Qt requires: a connection still in use is not released properly.
    Estado estado;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
        db.setDatabaseName(ruta);
        // Read-only also keeps SQLite from creating a missing file, which would then pass for an
        // empty database.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next())
                estado.integridad = q.value(0).toString();
            QStringList tablas;
            // The engine's own tables, such as sqlite_sequence, are left out of the comparison.
            if (q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                      "name NOT LIKE 'sqlite%' ORDER BY name")))
                while (q.next())
                    tablas.append(q.value(0).toString());
            for (const QString &tabla : tablas)
                if (q.exec(QStringLiteral("SELECT COUNT(*) FROM \"") + tabla +
                           QLatin1Char('"')) &&
                    q.next())
                    estado.filas.insert(tabla, q.value(0).toLongLong());
            if (q.lastError().isValid())
                estado.error = q.lastError().text();
        } else {
            estado.error = db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
    return estado;
}

// The copy must open, pass the integrity check and have the same tables with the same counts; 120
// rows against 119 is a failure. Of the original only the counts are required, not its integrity
// verdict.
std::optional<Fallo> verifico(const QString &catalogo, const QString &copia)
{
    const Estado antes = estadoDe(catalogo);
    const Estado despues = estadoDe(copia);
    if (!despues.error.isEmpty())
        return Fallo{NumeroError::kFalloProveedor, despues.error};
    if (despues.integridad != QLatin1String("ok"))
        return Fallo{NumeroError::kFalloProveedor,
                     QStringLiteral("La copia compactada no está sana: ") + despues.integridad};
    if (!antes.error.isEmpty() || antes.filas != despues.filas)
        return Fallo{NumeroError::kFalloProveedor,
                     QStringLiteral("La copia compactada no tiene las mismas filas que el "
                                    "catálogo.")};
    return std::nullopt;
}

} // namespace

Archivos ArchivosDelSistema()
{
    Archivos archivos;
    archivos.conservo = [](const QString &de, const QString &a) {
        std::error_code error;
        // A hard link costs no copying and leaves the catalog under its own name. Neither it nor
        // copy_file overwrites an existing target, so the old backup must be gone before this is
        // called.
        std::filesystem::create_hard_link(rutaDe(de), rutaDe(a), error);
        if (error) {
            // A folder that takes no second name for a file gets a copy of it.
            error.clear();
            std::filesystem::copy_file(rutaDe(de), rutaDe(a), error);
        }
        return error;
    };
    archivos.reemplazo = [](const QString &de, const QString &a) {
        std::error_code error;
        // Rename puts the copy in the place of the existing catalog, so there is no separate
        // deletion that could leave the folder without one.
        std::filesystem::rename(rutaDe(de), rutaDe(a), error);
        return error;
    };
    return archivos;
}

std::optional<Fallo> Compacto(const QString &carpeta, const Archivos &archivos)
{
    const QString catalogo = ArchivosCatalogo::Ruta(carpeta, ArchivosCatalogo::kCatalogo);
    const QString copia = ArchivosCatalogo::Ruta(carpeta, ArchivosCatalogo::kCompactado);
    const QString respaldo = ArchivosCatalogo::Ruta(carpeta, ArchivosCatalogo::kRespaldo);

    // A leftover of an earlier run is removed first. This is the only early return, as there is no
    // new copy to clear away yet.
    if (const std::error_code error = borro(copia))
        return falloDeArchivo(error, copia);
    const QString errorCopia = RutinasBaseDatos::CopioBaseArchivo(catalogo, copia);
    std::optional<Fallo> fallo;
    if (!errorCopia.isEmpty())
        fallo = Fallo{NumeroError::kFalloProveedor, errorCopia};
    if (!fallo)
        fallo = verifico(catalogo, copia);
    // The previous backup is given up only once the new copy has passed its checks.
    if (!fallo)
        if (const std::error_code error = borro(respaldo))
            fallo = falloDeArchivo(error, respaldo);
    if (!fallo) {
        // Order matters: the old contents get their second name first, and the rename then moves
        // only the catalog's name to the new file, leaving the backup on the old one.
        if (const std::error_code error = archivos.conservo(catalogo, respaldo)) {
            fallo = falloDeArchivo(error, respaldo);
        } else if (const std::error_code reemplazo = archivos.reemplazo(copia, catalogo)) {
            fallo = falloDeArchivo(reemplazo, catalogo);
            // The backup may be a second name of the catalog itself, which goes on changing.
            borro(respaldo);
        }
    }
    // After a success the copy's name is already gone through the rename. An error in this removal
    // is ignored, so the caller sees the failure that caused it.
    if (fallo)
        borro(copia);
    return fallo;
}

QString TextoDelFallo(const Fallo &fallo)
{
    return QStringLiteral("Error Nº: ") + QString::number(fallo.numero) +
           QStringLiteral("\n\n   ") + fallo.descripcion + QLatin1Char('\n');
}

} // namespace CompactacionCatalogo
