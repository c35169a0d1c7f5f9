#pragma once

#include <QByteArray>
#include <QString>

// The single-byte code page of the files that other programs read and that earlier
// installations wrote (Windows-1252). Characters it cannot hold are written as "?".
namespace CodePage {

QByteArray aWindows1252(const QString &texto);
QString desdeWindows1252(const QByteArray &bytes);

// Lines joined with CR LF, the line end of those files.
QByteArray lineasWindows(const QStringList &lineas);

// Splits a file's bytes into lines, accepting CR LF or LF.
QStringList lineasDesdeWindows(const QByteArray &bytes);

} // namespace CodePage
