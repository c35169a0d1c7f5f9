#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <unzip.h>

// One part of a zip package (a workbook's sheet, a text document's content) read whole; empty
// when the package or the part cannot be read. For the test programs that link minizip.
inline QByteArray ParteDelPaquete(const QString &ruta, const char *parte)
{
    QByteArray datos;
    unzFile zip = unzOpen64(QFile::encodeName(ruta).constData());
    if (zip == nullptr)
        return datos;
    if (unzLocateFile(zip, parte, 1) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
        char bloque[4096];
        int leidos = 0;
        while ((leidos = unzReadCurrentFile(zip, bloque, sizeof bloque)) > 0)
            datos.append(bloque, leidos);
        unzCloseCurrentFile(zip);
    }
    unzClose(zip);
    return datos;
}
