#pragma once

#include <QString>

class ArchivosDeSalida;
class QIODevice;

// Opens a file of a tax-file run, customer or supplier side, in the run's folder: a folder that
// is missing or cannot be written says so under "Abrir Archivo" naming the file. A file that
// takes appended records keeps its old content unless the user starts it anew; one of fewer
// than 10 bytes cannot hold a record and is started anew without asking. Nothing when the file
// cannot be opened.
QIODevice *AbroArchivoSoporte(ArchivosDeSalida &archivos, const QString &carpeta,
                              const QString &nombre, bool agrego = false);
