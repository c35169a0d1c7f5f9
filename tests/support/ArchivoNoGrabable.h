#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A file path in the folder where nothing can be written, whoever runs the test: it lies below
// a plain file, so no folder can be made for it. Empty when the plain file cannot be made.
inline QString RutaNoGrabable(const QTemporaryDir &carpeta, const QString &nombre)
{
    QFile tapon(carpeta.filePath(QStringLiteral("tapon")));
    if (!tapon.open(QIODevice::WriteOnly))
        return {};
    return carpeta.filePath(QStringLiteral("tapon/") + nombre);
}
