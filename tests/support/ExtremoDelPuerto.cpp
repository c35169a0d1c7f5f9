#include "ExtremoDelPuerto.h"

#include <QElapsedTimer>
#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

// A slow printer: a few bytes at a time, with a pause after each read.
constexpr int kTrozo = 128;
constexpr auto kPausa = std::chrono::milliseconds(5);
// How long a port may stay open once the test asks for what it received.
constexpr int kEsperaDelCierreMs = 10000;

} // namespace

ExtremoDelPuerto::ExtremoDelPuerto(const QString &ruta) : m_ruta(ruta)
{
    const QByteArray archivo = QFile::encodeName(ruta);
    if (::mkfifo(archivo.constData(), 0600) != 0 && errno != EEXIST) {
        ADD_FAILURE() << "mkfifo " << archivo.constData() << ": " << std::strerror(errno);
        return;
    }
    // Open before any job, as a printer is there before it is printed to: the listing never
    // waits to open the port, and the pipe keeps its one page between jobs.
    m_fd = ::open(archivo.constData(), O_RDONLY | O_NONBLOCK);
    if (m_fd < 0) {
        ADD_FAILURE() << "open " << archivo.constData() << ": " << std::strerror(errno);
        return;
    }
    m_capacidad = ::fcntl(m_fd, F_SETPIPE_SZ, 4096);
    if (m_capacidad < 0)
        m_capacidad = ::fcntl(m_fd, F_GETPIPE_SZ);
    m_lector = std::thread([this] { leo(); });
}

ExtremoDelPuerto::~ExtremoDelPuerto()
{
    m_fin = true;
    if (m_lector.joinable())
        m_lector.join();
    if (m_fd >= 0)
        ::close(m_fd);
    QFile::remove(m_ruta);
}

void ExtremoDelPuerto::leo()
{
    char trozo[kTrozo];
    QElapsedTimer desdeElFin;
    for (;;) {
        // The end is taken as asked before the read: an end of file read before the test asked
        // may come before the listing's bytes, and only one read after it says they are all in.
        const bool finPedido = m_fin;
        const ssize_t n = ::read(m_fd, trozo, sizeof trozo);
        if (n > 0) {
            m_recibido.append(trozo, qsizetype(n));
            std::this_thread::sleep_for(kPausa);
            continue;
        }
        const bool escritorConectado = n < 0 && errno == EAGAIN;
        if (n < 0 && !escritorConectado && errno != EINTR)
            return;
        // Nothing left and no listing at the port: the end, once the test asks for it.
        if (finPedido && n == 0)
            return;
        if (finPedido) {
            if (!desdeElFin.isValid())
                desdeElFin.start();
            if (desdeElFin.elapsed() > kEsperaDelCierreMs) {
                m_abierto = true;
                return;
            }
        }
        if (escritorConectado) {
            pollfd espera{m_fd, POLLIN, 0};
            ::poll(&espera, 1, 5);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
}

QByteArray ExtremoDelPuerto::recibido()
{
    m_fin = true;
    if (m_lector.joinable())
        m_lector.join();
    if (m_abierto)
        ADD_FAILURE() << "the listing never closed the port " << m_ruta.toStdString();
    return m_recibido;
}
