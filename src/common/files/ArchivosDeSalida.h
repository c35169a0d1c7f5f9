#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class QIODevice;
class QSaveFile;

// The files of one run, each written under a temporary name beside its own and named together at
// the end, or not at all: a run that fails or is cancelled leaves every old file as it was, and a
// run that succeeds never leaves some of its files new and others old.
class ArchivosDeSalida final
{
public:
    enum class Modo {
        Nuevo,   // the file's old bytes are replaced
        Agregado // the temporary file starts from the old bytes, and the run writes after them
    };

    // `titulo`: the title of the messages, the window's caption.
    explicit ArchivosDeSalida(const QString &titulo);
    // What was not confirmed is discarded.
    ~ArchivosDeSalida();
    ArchivosDeSalida(const ArchivosDeSalida &) = delete;
    ArchivosDeSalida &operator=(const ArchivosDeSalida &) = delete;

    // Opens a file of the run; the path passes the check of the program's own file names first.
    // Nothing, after a message, when it is refused or cannot be opened.
    QIODevice *Abro(const QString &ruta, Modo modo = Modo::Nuevo);

    // Names every file of the run. False, after a message, when one of them could not be written
    // or named: then none is, and the old files stay.
    bool Confirmo();

    // Drops every file of the run: the old files stay.
    void Descarto();

private:
    static void restauro(const std::vector<std::pair<QString, QString>> &nombrados);
    void informo(const QString &ruta, const QString &error) const;

    QString m_titulo;
    std::vector<std::unique_ptr<QSaveFile>> m_archivos;
};

// Writes a record at its record number (from 1) of a file of records of the record's length, as
// the random-access files of earlier installations were written. False when the file refuses it.
bool GraboRegistroNumerado(QIODevice &archivo, qint64 numero, const QByteArray &registro);
