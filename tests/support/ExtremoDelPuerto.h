#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <atomic>
#include <thread>

// What a direct printer's port receives: a FIFO made at the path, whose other end is read as a
// printer reads it. The reader stays at the port across jobs, so a listing that opens and closes
// the port several times finds it there each time, and it reads slowly, a little at a time,
// through a pipe of one page: a job longer than that waits for the printer.
class ExtremoDelPuerto final
{
public:
    explicit ExtremoDelPuerto(const QString &ruta);
    // Removes the FIFO.
    ~ExtremoDelPuerto();
    ExtremoDelPuerto(const ExtremoDelPuerto &) = delete;
    ExtremoDelPuerto &operator=(const ExtremoDelPuerto &) = delete;

    // Every byte the port received, once the listing has closed it; a port still open after a
    // while fails the test.
    QByteArray recibido();
    // What the pipe holds at most before the writer has to wait.
    int capacidad() const { return m_capacidad; }

private:
    void leo();

    QString m_ruta;
    int m_fd = -1;
    int m_capacidad = 0;
    QByteArray m_recibido;
    std::atomic<bool> m_fin{false};
    bool m_abierto = false;
    std::thread m_lector;
};

// The lines a direct printer received, its control codes dropped.
inline QStringList LineasDelPuerto(const QByteArray &bytes)
{
    QString texto = QString::fromLatin1(bytes);
    texto.remove(QRegularExpression(QStringLiteral("\x1b.")));
    texto.remove(QRegularExpression(QStringLiteral("[\\x00-\\x09\\x0b\\x0c\\x0e-\\x1f]")));
    return texto.split(QStringLiteral("\r\n"));
}

// The same lines without their trailing blanks, and without the blank lines at the end.
inline QStringList LineasRecortadasDelPuerto(const QByteArray &bytes)
{
    QStringList lineas;
    for (QString l : LineasDelPuerto(bytes)) {
        while (l.endsWith(u' '))
            l.chop(1);
        lineas << l;
    }
    while (!lineas.isEmpty() && lineas.last().isEmpty())
        lineas.removeLast();
    return lineas;
}
