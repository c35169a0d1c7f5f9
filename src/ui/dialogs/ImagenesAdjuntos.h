#pragma once

#include <QString>
#include <QStringList>

// The image and attachment files of a record, apart from their window: plain files of the
// company's images folder whose name is one of the record's stems, a dot and any extension.
// A stem never leads out of the folder: one holding "/", "\" or ".." lists nothing, and every
// file listed lies inside the folder.
namespace ImagenesAdjuntos {

// The images folder (the general data's, else the company's), ending in "/".
QString CarpetaImagenes();

// Whether a stem can name files of the folder.
bool StemValido(const QString &stem);

// The files of the stems (joined by ";"), in the order of the stems and then of the folder's
// listing; names only. A missing folder lists nothing.
QStringList Archivos(const QString &carpeta, const QString &stems);

// The extension part of each file (from its first "." on), upper-cased, joined.
QString Extensiones(const QStringList &archivos);

// The new-document kinds offered: those whose extension no listed file has.
QStringList DocumentosNuevos(const QString &extensiones);

// The party of a record key: "C" customer or "P" supplier and its code; empty when the key
// names none.
struct Parte
{
    QString tipo;
    QString codigo;
};
Parte ParteDeClave(const QString &clave);

// The mail accounts of the party, one entry per row in the order of their kind: the kind's
// caption and the addresses joined by ";".
QStringList CuentasMail(const Parte &parte);

// A program to start and its arguments, never a command line for a shell.
struct Orden
{
    QString programa;
    QStringList argumentos;
};

// How a listed file opens: a ".txt" in the editor of the workstation's "Editor" setting when
// there is one, anything else (and a text without it) by the desktop's program for it.
// Nothing when the file does not lie inside the folder.
Orden OrdenApertura(const QString &carpeta, const QString &archivo, const QString &editor);

// The program that starts an empty document of the kind chosen (by the last five characters
// of its entry: "(TXT)", "(DOC)", "(XLS)"), from the workstation's settings.
Orden OrdenNuevo(const QString &entrada);

// Starts the program, not waiting for it; false with the error's number and text when it could
// not start.
bool Lanzo(const Orden &orden, int &numero, QString &error);

// The recipients of the accounts chosen: the text after each entry's first "=", trimmed, the
// non-empty ones joined by ";".
QString Destinatarios(const QStringList &cuentas);
// The full paths of the files chosen.
QStringList Adjuntos(const QString &carpeta, const QStringList &archivos);

} // namespace ImagenesAdjuntos
