#include "ArchivosDeSalida.h"

#include "Dialogos.h"
#include "RutinasGeneralesArchivos.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>

ArchivosDeSalida::ArchivosDeSalida(const QString &titulo) : m_titulo(titulo)
{
}

ArchivosDeSalida::~ArchivosDeSalida()
{
    Descarto();
}

void ArchivosDeSalida::informo(const QString &ruta, const QString &error) const
{
    Dialogos::MsgBox(QStringLiteral("No se pudo grabar el archivo ") + ruta + QStringLiteral(": ") +
                         error,
                     Dialogos::Icono::Critico, m_titulo);
}

QIODevice *ArchivosDeSalida::Abro(const QString &ruta, Modo modo)
{
    if (ruta.trimmed().isEmpty() || !RutinasGenerales::ControloNombreArchivo(ruta))
        return nullptr;
    QByteArray anteriores;
    if (modo == Modo::Agregado && QFileInfo::exists(ruta)) {
        QFile viejo(ruta);
        if (!viejo.open(QIODevice::ReadOnly)) {
            informo(ruta, viejo.errorString());
            return nullptr;
        }
        anteriores = viejo.readAll();
    }
    auto archivo = std::make_unique<QSaveFile>(ruta);
    if (!archivo->open(QIODevice::WriteOnly) || archivo->write(anteriores) != anteriores.size()) {
        informo(ruta, archivo->errorString());
        archivo->cancelWriting();
        return nullptr;
    }
    m_archivos.push_back(std::move(archivo));
    return m_archivos.back().get();
}

bool ArchivosDeSalida::Confirmo()
{
    // Every file written whole before the first is named: a full disk stops the run here with
    // nothing named.
    for (const auto &archivo : m_archivos)
        if (archivo->error() != QFileDevice::NoError || !archivo->flush()) {
            informo(archivo->fileName(), archivo->errorString());
            Descarto();
            return false;
        }
    // Named one by one, each old file kept aside until all are named, so that a file that
    // cannot be named puts the ones named before it back as they were.
    std::vector<std::pair<QString, QString>> nombrados; // the name and where its old file waits
    for (const auto &archivo : m_archivos) {
        const QString ruta = archivo->fileName();
        QString aparte;
        if (QFileInfo::exists(ruta)) {
            aparte = ruta + QStringLiteral(".") +
                     QUuid::createUuid().toString(QUuid::Id128).left(12) + QStringLiteral("~");
            if (!QFile::rename(ruta, aparte)) {
                informo(ruta, QStringLiteral("no se puede reemplazar."));
                restauro(nombrados);
                Descarto();
                return false;
            }
        }
        if (!archivo->commit()) {
            const QString error = archivo->errorString();
            if (!aparte.isEmpty())
                QFile::rename(aparte, ruta);
            informo(ruta, error);
            restauro(nombrados);
            Descarto();
            return false;
        }
        nombrados.emplace_back(ruta, aparte);
    }
    for (const auto &[ruta, aparte] : nombrados)
        if (!aparte.isEmpty())
            QFile::remove(aparte);
    m_archivos.clear();
    return true;
}

// An old file that cannot be put back keeps the name it waited under: nothing is lost.
void ArchivosDeSalida::restauro(const std::vector<std::pair<QString, QString>> &nombrados)
{
    for (auto it = nombrados.rbegin(); it != nombrados.rend(); ++it) {
        QFile::remove(it->first);
        if (!it->second.isEmpty())
            QFile::rename(it->second, it->first);
    }
}

void ArchivosDeSalida::Descarto()
{
    for (const auto &archivo : m_archivos)
        if (archivo->isOpen())
            archivo->cancelWriting();
    m_archivos.clear();
}

bool GraboRegistroNumerado(QIODevice &archivo, qint64 numero, const QByteArray &registro)
{
    return numero >= 1 && archivo.seek((numero - 1) * registro.size()) &&
           archivo.write(registro) == registro.size();
}
