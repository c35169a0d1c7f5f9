#pragma once

#include "RutasDePrueba.h"

#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

// A real SMTP server on 127.0.0.1 for a test (python3-aiosmtpd, the script
// tests/ui/servidor_smtp.py), started on a free port with the script's options; every message it
// receives is kept as one JSON object ("de", "para", "texto").
inline int puertoLibre()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

class ServidorSmtp
{
public:
    explicit ServidorSmtp(const QStringList &opciones)
    {
        m_puerto = puertoLibre();
        m_archivo = m_carpeta.filePath(QStringLiteral("recibidos.jsonl"));
        m_proceso.start(
            QStringLiteral("/usr/bin/python3"),
            QStringList{RutasDePrueba::DelArbol(QStringLiteral("tests/ui/servidor_smtp.py")),
                        QStringLiteral("--archivo"), m_archivo, QStringLiteral("--puerto"),
                        QString::number(m_puerto)} +
                opciones);
        // Ready when it says so; a server that ended first never will.
        QByteArray dicho;
        m_listo =
            QTest::qWaitFor(
                [&] {
                    dicho += m_proceso.readAllStandardOutput();
                    return dicho.contains("listo") || m_proceso.state() == QProcess::NotRunning;
                },
                60000) &&
            dicho.contains("listo");
    }
    ~ServidorSmtp()
    {
        m_proceso.kill();
        m_proceso.waitForFinished(5000);
    }
    bool listo() const { return m_listo; }
    int puerto() const { return m_puerto; }
    QList<QJsonObject> recibidos() const
    {
        QList<QJsonObject> r;
        QFile f(m_archivo);
        if (!f.open(QIODevice::ReadOnly))
            return r;
        for (const QByteArray &l : f.readAll().split('\n'))
            if (!l.trimmed().isEmpty())
                r << QJsonDocument::fromJson(l).object();
        return r;
    }

private:
    QTemporaryDir m_carpeta;
    QString m_archivo;
    QProcess m_proceso;
    int m_puerto = 0;
    bool m_listo = false;
};
