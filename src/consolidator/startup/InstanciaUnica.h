#pragma once

#include <QObject>
#include <QString>

#include <memory>

class CerrojoDeArchivo;
class QLocalServer;

namespace Consolidador {

// One running copy of the program per user. The first copy holds a lock in the user's runtime
// folder and listens beside it on a local socket that only the user can reach; a later copy
// finds the lock taken, asks the first through the socket to come forward, and ends.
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

    std::unique_ptr<CerrojoDeArchivo> m_cerrojo;
    QLocalServer *m_servidor = nullptr;
};

} // namespace Consolidador
