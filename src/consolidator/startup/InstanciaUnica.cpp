#include "InstanciaUnica.h"

#include "CerrojoDeArchivo.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace Consolidador {

namespace {

// What the later copy writes, and what the first answers once it has come forward.
constexpr char kPedido[] = "ADELANTE\n";
constexpr char kRespuesta[] = "LISTO\n";

QString enCarpetaDeEjecucion(const QString &archivo)
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QLatin1Char('/') +
           archivo;
}

// The socket's address; false when the path does not fit in one.
bool direccion(const QString &ruta, sockaddr_un *d)
{
    const QByteArray nativa = QFile::encodeName(ruta);
    std::memset(d, 0, sizeof(*d));
    d->sun_family = AF_UNIX;
    if (nativa.isEmpty() || std::size_t(nativa.size()) >= sizeof(d->sun_path))
        return false;
    std::memcpy(d->sun_path, nativa.constData(), std::size_t(nativa.size()));
    return true;
}

// A local stream socket that is not inherited by the programs this one starts.
int nuevoSocket(int banderas = 0)
{
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | banderas, 0);
}

int restante(const QDeadlineTimer &plazo)
{
    return int(std::clamp<qint64>(plazo.remainingTime(), 0, std::numeric_limits<int>::max()));
}

// Waits up to `plazo` for `fd` to be ready for `eventos`; false when the time ran out first.
bool aguardo(int fd, short eventos, const QDeadlineTimer &plazo)
{
    for (;;) {
        pollfd espera{fd, eventos, 0};
        const int listo = ::poll(&espera, 1, restante(plazo));
        if (listo < 0 && errno == EINTR)
            continue;
        return listo > 0;
    }
}

// Writes on a socket that never blocks, waiting for room no longer than `plazo` (an expired
// one, as in the event loop, does not wait at all).
bool escribo(int fd, const char *texto, const QDeadlineTimer &plazo = QDeadlineTimer())
{
    const std::size_t largo = std::strlen(texto);
    std::size_t hecho = 0;
    while (hecho < largo) {
        const ssize_t n = ::send(fd, texto + hecho, largo - hecho, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && aguardo(fd, POLLOUT, plazo))
            continue;
        if (n <= 0)
            return false;
        hecho += std::size_t(n);
    }
    return true;
}

// Connects `fd` (which does not block) to `d` within `plazo`. A first copy that does not
// accept, with its queue full, turns the call away at once instead of holding it.
bool conecto(int fd, const sockaddr_un &d, const QDeadlineTimer &plazo)
{
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&d), sizeof(d)) == 0)
        return true;
    // Interrupted, the call goes on as one in progress.
    if ((errno != EINPROGRESS && errno != EINTR) || !aguardo(fd, POLLOUT, plazo))
        return false;
    int error = 0;
    socklen_t largo = sizeof(error);
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &largo) == 0 && error == 0;
}

// The request or answer is one short line: longer is not one of ours.
constexpr qsizetype kLineaMaxima = 64;

} // namespace

InstanciaUnica::~InstanciaUnica()
{
    // The socket goes before the lock, so that a copy that takes the lock next finds no
    // listener of ours to replace.
    // The event loop stops watching the sockets before they close.
    qDeleteAll(findChildren<QSocketNotifier *>(Qt::FindDirectChildrenOnly));
    // A copy still on the line learns the first is gone instead of waiting for an answer.
    for (const int otra : std::as_const(m_llamadas))
        ::close(otra);
    if (m_servidor >= 0) {
        ::close(m_servidor);
        QFile::remove(m_socket);
    }
}

QString InstanciaUnica::ArchivoCerrojo(const QString &nombre)
{
    return enCarpetaDeEjecucion(nombre + QStringLiteral(".lock"));
}

QString InstanciaUnica::ArchivoSocket(const QString &nombre)
{
    return enCarpetaDeEjecucion(nombre + QStringLiteral(".sock"));
}

std::unique_ptr<InstanciaUnica> InstanciaUnica::Reservo(const QString &nombre)
{
    bool deOtro = false;
    std::unique_ptr<CerrojoDeArchivo> cerrojo =
        CerrojoDeArchivo::Tomo(ArchivoCerrojo(nombre), &deOtro);
    if (!cerrojo && deOtro)
        return nullptr;
    std::unique_ptr<InstanciaUnica> instancia(new InstanciaUnica);
    instancia->m_cerrojo = std::move(cerrojo);
    // Holding the lock, any socket of that name is a dead copy's.
    const QString socket = ArchivoSocket(nombre);
    QFile::remove(socket);
    // Without its socket (a runtime folder that cannot be written) the copy still runs alone;
    // a later copy then finds nobody to ask and ends as well.
    sockaddr_un d;
    const int fd = direccion(socket, &d) ? nuevoSocket() : -1;
    if (fd < 0)
        return instancia;
    // Only the user reaches the socket: its rights are narrowed before it listens, when
    // nobody can connect to it yet. (The process's creation mask is left alone: other threads
    // make files meanwhile.)
    const QByteArray nativa = QFile::encodeName(socket);
    const bool atado = ::bind(fd, reinterpret_cast<const sockaddr *>(&d), sizeof(d)) == 0;
    if (!atado || ::chmod(nativa.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 8) != 0 ||
        ::fcntl(fd, F_SETFL, O_NONBLOCK) != 0) {
        ::close(fd);
        if (atado)
            QFile::remove(socket);
        return instancia;
    }
    instancia->m_servidor = fd;
    instancia->m_socket = socket;
    auto *aviso = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, instancia.get());
    connect(aviso, &QSocketNotifier::activated, instancia.get(), &InstanciaUnica::Atiendo);
    return instancia;
}

void InstanciaUnica::Atiendo()
{
    for (;;) {
        const int otra = ::accept4(m_servidor, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (otra < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        m_llamadas.insert(otra);
        auto *aviso = new QSocketNotifier(qintptr(otra), QSocketNotifier::Read, this);
        auto leido = std::make_shared<QByteArray>();
        connect(aviso, &QSocketNotifier::activated, this,
                [this, otra, aviso, leido] { Leo(otra, aviso, *leido); });
    }
}

void InstanciaUnica::Leo(int otra, QSocketNotifier *aviso, QByteArray &leido)
{
    char bloque[kLineaMaxima];
    bool cerrada = false;
    for (;;) {
        const ssize_t n = ::recv(otra, bloque, sizeof(bloque), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK))
            cerrada = true;
        if (n <= 0)
            break;
        leido.append(bloque, n);
    }
    const qsizetype fin = leido.indexOf('\n');
    if (fin < 0 && !cerrada && leido.size() <= kLineaMaxima)
        return;
    // Only the one request is known; anything else is dropped with its sender.
    if (fin >= 0 && leido.left(fin + 1) == kPedido) {
        Q_EMIT Pedida();
        escribo(otra, kRespuesta);
    }
    aviso->setEnabled(false);
    aviso->deleteLater();
    m_llamadas.remove(otra);
    ::close(otra);
}

bool InstanciaUnica::AvisoALaPrimera(const QString &nombre, int esperaMs)
{
    const QDeadlineTimer plazo(esperaMs);
    sockaddr_un d;
    if (!direccion(ArchivoSocket(nombre), &d))
        return false;
    int fd = -1;
    // The first copy may hold its lock and not be listening yet, or be too busy to take the
    // call: either is asked again until the time is up, and no wait outlasts it.
    for (;;) {
        fd = nuevoSocket(SOCK_NONBLOCK);
        if (fd < 0)
            return false;
        if (conecto(fd, d, plazo))
            break;
        ::close(fd);
        if (plazo.hasExpired())
            return false;
        QThread::msleep(std::min(50, std::max(restante(plazo), 1)));
    }
    QByteArray leido;
    bool respondio = false;
    if (escribo(fd, kPedido, plazo)) {
        while (!leido.contains('\n') && leido.size() <= kLineaMaxima) {
            if (!aguardo(fd, POLLIN, plazo))
                break;
            char bloque[kLineaMaxima];
            const ssize_t n = ::recv(fd, bloque, sizeof(bloque), 0);
            if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
                continue;
            if (n <= 0)
                break;
            leido.append(bloque, n);
        }
        const qsizetype fin = leido.indexOf('\n');
        respondio = fin >= 0 && leido.left(fin + 1) == kRespuesta;
    }
    ::close(fd);
    return respondio;
}

} // namespace Consolidador
