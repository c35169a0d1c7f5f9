#include "CerrojoDeArchivo.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

std::unique_ptr<CerrojoDeArchivo> CerrojoDeArchivo::Tomo(const QString &archivo, bool *deOtro)
{
    if (deOtro)
        *deOtro = false;
    const QByteArray ruta = QFile::encodeName(archivo);
    for (;;) {
        const int fd =
            ::open(ruta.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
        if (fd < 0)
            return nullptr;
        int tomado = 0;
        do
            tomado = ::flock(fd, LOCK_EX | LOCK_NB);
        while (tomado != 0 && errno == EINTR);
        if (tomado != 0) {
            if (deOtro)
                *deOtro = errno == EWOULDBLOCK;
            ::close(fd);
            return nullptr;
        }
        // An owner letting its lock go removes the file before it closes it: a lock taken on
        // the file removed would guard nothing, so it is taken again on the one the name now
        // gives.
        struct stat abierto = {};
        struct stat nombrado = {};
        const int nombre = ::stat(ruta.constData(), &nombrado);
        const int motivo = errno;
        if (::fstat(fd, &abierto) != 0 || !S_ISREG(abierto.st_mode)) {
            ::close(fd);
            return nullptr;
        }
        if (nombre == 0 && abierto.st_dev == nombrado.st_dev && abierto.st_ino == nombrado.st_ino)
            return std::unique_ptr<CerrojoDeArchivo>(new CerrojoDeArchivo(archivo, fd));
        ::close(fd);
        if (nombre != 0 && motivo != ENOENT)
            return nullptr;
    }
}

CerrojoDeArchivo::CerrojoDeArchivo(QString archivo, int fd)
    : m_archivo(std::move(archivo)), m_fd(fd)
{
}

// The name is removed only while it is still this lock's file: one that a cleaner of the
// runtime folder removed and another owner made again is that owner's live lock.
CerrojoDeArchivo::~CerrojoDeArchivo()
{
    const QByteArray ruta = QFile::encodeName(m_archivo);
    struct stat abierto = {};
    struct stat nombrado = {};
    if (::fstat(m_fd, &abierto) == 0 && ::lstat(ruta.constData(), &nombrado) == 0 &&
        abierto.st_dev == nombrado.st_dev && abierto.st_ino == nombrado.st_ino)
        ::unlink(ruta.constData());
    ::close(m_fd);
}
