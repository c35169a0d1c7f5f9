#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// While it lives, the runtime folder is one whose pending rows' lock files would have names too
// long to make: no voucher can own a pending row, and the attempt is told. The folder the test
// had is put back when it ends.
class SinCerrojosDePendientes final
{
public:
    SinCerrojosDePendientes()
        : m_habia(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")), m_antes(qgetenv("XDG_RUNTIME_DIR"))
    {
        const QString carpeta = m_dir.path() + QLatin1Char('/') + QString(230, u'r');
        if (QDir().mkpath(carpeta))
            QFile::setPermissions(carpeta,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", carpeta.toLocal8Bit());
    }
    ~SinCerrojosDePendientes()
    {
        if (m_habia)
            qputenv("XDG_RUNTIME_DIR", m_antes);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }
    SinCerrojosDePendientes(const SinCerrojosDePendientes &) = delete;
    SinCerrojosDePendientes &operator=(const SinCerrojosDePendientes &) = delete;

private:
    QTemporaryDir m_dir;
    bool m_habia;
    QByteArray m_antes;
};
