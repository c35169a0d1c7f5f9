#include "ArchivoCompartido.h"

#include "Dialogos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QSaveFile>

#include <map>
#include <memory>

namespace ArchivoCompartido {

namespace {

struct Retenido
{
    std::unique_ptr<QLockFile> cerrojo;
    int veces = 0;
};

// The locks this program holds, by file: QLockFile refuses a second lock of the same program.
QMutex g_mutex;
std::map<QString, Retenido> g_tomados;

} // namespace

Cerrojo::Cerrojo(const QString &ruta, const QString &titulo, int esperaMs)
    : m_clave(QFileInfo(ruta).absoluteFilePath())
{
    // A folder that is not there holds no file to share: the read or write that follows fails
    // and says so itself.
    if (!QFileInfo(m_clave).absoluteDir().exists()) {
        m_clave.clear();
        m_tomado = true;
        return;
    }
    QMutexLocker bloqueo(&g_mutex);
    Retenido &t = g_tomados[m_clave];
    if (t.veces > 0) {
        ++t.veces;
        m_tomado = true;
        return;
    }
    t.cerrojo = std::make_unique<QLockFile>(m_clave + QStringLiteral(".lck"));
    // A lock left by a program that ended without freeing it is taken over once it is this
    // old: no change holds it for more than a moment.
    t.cerrojo->setStaleLockTime(30000);
    m_tomado = t.cerrojo->tryLock(esperaMs);
    if (m_tomado) {
        t.veces = 1;
        return;
    }
    const QLockFile::LockError error = t.cerrojo->error();
    g_tomados.erase(m_clave);
    bloqueo.unlock();
    Dialogos::MsgBox(error == QLockFile::LockFailedError
                         ? QStringLiteral("El archivo ") + ruta +
                               QStringLiteral(" está siendo modificado en otra estación de "
                                              "trabajo.\n\nInténtelo de nuevo en unos instantes.")
                         : QStringLiteral("No se ha podido bloquear el archivo ") + ruta +
                               QStringLiteral(" para modificarlo; verifique los permisos de su "
                                              "carpeta."),
                     Dialogos::Icono::Exclamacion, titulo);
}

Cerrojo::~Cerrojo()
{
    if (!m_tomado || m_clave.isEmpty())
        return;
    QMutexLocker bloqueo(&g_mutex);
    const auto it = g_tomados.find(m_clave);
    if (it != g_tomados.end() && --it->second.veces == 0)
        g_tomados.erase(it);
}

bool Reemplazo(const QString &ruta, const QByteArray &contenido)
{
    QSaveFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(contenido) == contenido.size() && f.commit();
}

bool Copio(const QString &origen, const QString &destino)
{
    QFile::remove(destino);
    return QFile::copy(origen, destino);
}

} // namespace ArchivoCompartido
