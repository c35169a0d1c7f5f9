#pragma once

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>

class CerrojoDeArchivo;
class QSocketNotifier;

namespace Consolidador {

// One running copy of the program per user. The first copy holds a lock in the user's runtime
// folder and listens beside it on a local socket that only the user can reach; a later copy
// finds the lock taken, asks the first through the socket to come forward, and ends. The
// socket is the system's own, watched by the event loop: Qt's local sockets would make every
// start load Qt Network and the libraries under it, a tenth of the time to the main window.
class InstanciaUnica final : public QObject
{
    Q_OBJECT

public:
    ~InstanciaUnica() override;

    // This copy's hold on the program under `nombre`; nullptr when another live copy holds it.
    // A copy that died leaves its lock free and its socket behind: the socket is replaced.
    static std::unique_ptr<InstanciaUnica> Reservo(const QString &nombre);

    // Asks the copy holding `nombre` to come forward and waits for it to say it did; false
    // when no copy answered within `esperaMs`.
    static bool AvisoALaPrimera(const QString &nombre, int esperaMs = 5000);

    // The lock file and the socket, in the user's runtime folder.
    static QString ArchivoCerrojo(const QString &nombre);
    static QString ArchivoSocket(const QString &nombre);

Q_SIGNALS:
    // Another copy asked this one to come forward.
    void Pedida();

private:
    InstanciaUnica() = default;
    void Atiendo();
    // Reads what the other copy sent on `otra` into `leido`; answers and closes once a line came.
    void Leo(int otra, QSocketNotifier *aviso, QByteArray &leido);

    std::unique_ptr<CerrojoDeArchivo> m_cerrojo;
    int m_servidor = -1;
    QString m_socket;
    // The calls taken and not answered yet.
    QSet<int> m_llamadas;
};

} // namespace Consolidador
