#pragma once

#include <QByteArray>
#include <QString>

// The files that every workstation of an installation shares (the users file and its
// companion, the company file, the ini files) are changed by reading them, changing what was
// read and writing them back. Two workstations doing that at the same moment would each write
// back what the other had not seen: every such change holds the file's lock for as long as it
// reads and writes, and writes each file beside itself and then puts it in place, so that an
// interrupted write leaves the old file whole.
namespace ArchivoCompartido {

// How long a change waits for another workstation to finish before it gives up.
inline constexpr int kEsperaMs = 10000;

// The lock of a shared file ("<file>.lck" beside it), held while the object lives. Asked for
// again by the same program while held, it is the same lock, so that a routine that takes it
// may call another that takes it too. A lock not taken in time is reported under the title.
// A file in a folder that is not there has no lock: it counts as taken, and the read or write
// that follows reports the missing folder.
class Cerrojo final
{
public:
    Cerrojo(const QString &ruta, const QString &titulo, int esperaMs = kEsperaMs);
    ~Cerrojo();
    Cerrojo(const Cerrojo &) = delete;
    Cerrojo &operator=(const Cerrojo &) = delete;

    bool Tomado() const { return m_tomado; }

private:
    QString m_clave;
    bool m_tomado = false;
};

// Writes the file beside itself and puts it in place of the old one. False when it could not,
// with the old file left as it was.
bool Reemplazo(const QString &ruta, const QByteArray &contenido);

// Copies the file to the destination, replacing a file of that name. False when it could not.
bool Copio(const QString &origen, const QString &destino);

} // namespace ArchivoCompartido
