#include "InstanciaUnica.h"

#include "CerrojoDeArchivo.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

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

} // namespace

InstanciaUnica::~InstanciaUnica()
{
    // The socket goes before the lock, so that a copy that takes the lock next finds no
    // listener of ours to replace.
    if (m_servidor != nullptr)
        m_servidor->close();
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
    QLocalServer::removeServer(socket);
    instancia->m_servidor = new QLocalServer(instancia.get());
    instancia->m_servidor->setSocketOptions(QLocalServer::UserAccessOption);
    // Without its socket (a runtime folder that cannot be written) the copy still runs alone;
    // a later copy then finds nobody to ask and ends as well.
    if (instancia->m_servidor->listen(socket))
        connect(instancia->m_servidor, &QLocalServer::newConnection, instancia.get(),
                &InstanciaUnica::Atiendo);
    return instancia;
}

void InstanciaUnica::Atiendo()
{
    while (QLocalSocket *otra = m_servidor->nextPendingConnection()) {
        connect(otra, &QLocalSocket::disconnected, otra, &QObject::deleteLater);
        connect(otra, &QLocalSocket::readyRead, this, [this, otra] {
            if (!otra->canReadLine())
                return;
            // Only the one request is known; anything else is dropped with its sender.
            if (otra->readLine() == kPedido) {
                Q_EMIT Pedida();
                otra->write(kRespuesta);
                otra->flush();
            }
            otra->disconnectFromServer();
        });
    }
}

bool InstanciaUnica::AvisoALaPrimera(const QString &nombre, int esperaMs)
{
    const QDeadlineTimer plazo(esperaMs);
    const auto resta = [&plazo] { return int(std::max<qint64>(plazo.remainingTime(), 0)); };
    QLocalSocket socket;
    // The first copy may hold its lock and not be listening yet.
    for (;;) {
        socket.connectToServer(ArchivoSocket(nombre));
        if (socket.waitForConnected(resta()))
            break;
        if (plazo.hasExpired())
            return false;
        QThread::msleep(50);
    }
    socket.write(kPedido);
    if (!socket.waitForBytesWritten(resta()))
        return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(resta()))
            return false;
    return socket.readLine() == kRespuesta;
}

} // namespace Consolidador
