/*
 * Checks the output folder, settles between starting a file anew and adding to it, and leaves the
 * opening itself to `ArchivosDeSalida`.
 */
#include "ArchivoSoporte.h"

#include "ArchivosDeSalida.h"
#include "Dialogos.h"

#include <QDir>
#include <QFileInfo>

// Answers null once the user has been told the folder is unusable; otherwise the result is
// whatever `Abro` returns.
QIODevice *AbroArchivoSoporte(ArchivosDeSalida &archivos, const QString &carpeta,
                              const QString &nombre, bool agrego)
{
    const QString ruta = QDir(carpeta).filePath(nombre);
    const QFileInfo donde(carpeta);
    // A blank folder must be refused here, since QDir takes an empty path as the current
    // directory.
    if (carpeta.trimmed().isEmpty() || !donde.isDir() || !donde.isWritable()) {
        // A folder that exists but is not writable gives 75, a missing one 76.
        const bool existe = donde.isDir();
        Dialogos::MsgBox(QStringLiteral("Error Nº: ") +
                             (existe ? QStringLiteral("75") : QStringLiteral("76")) +
                             QStringLiteral("\n\n") +
                             (existe ? QStringLiteral("Error de acceso a la ruta o el archivo")
                                     : QStringLiteral("No se ha encontrado la ruta de acceso")) +
                             QStringLiteral("\n\nArchivo: ") + ruta,
                         Dialogos::Icono::Critico, QStringLiteral("Abrir Archivo"));
        return nullptr;
    }
    ArchivosDeSalida::Modo modo = ArchivosDeSalida::Modo::Nuevo;
    const QFileInfo archivo(ruta);
    // Without `agrego` nothing is asked and the mode stays `Nuevo`. With it, a 9-byte file is also
    // `Nuevo` unasked, while a 10-byte one is added to unless the user answers `Si`.
    if (agrego && archivo.exists() && archivo.size() > 9 &&
        Dialogos::MsgBox(QStringLiteral("El Archivo ") + ruta +
                             QStringLiteral(" ya Existe.\n\nDesea Borrarlo ?."),
                         Dialogos::Icono::Pregunta, QStringLiteral("Abrir Archivo"),
                         Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        modo = ArchivosDeSalida::Modo::Agregado;
    return archivos.Abro(ruta, modo);
}
