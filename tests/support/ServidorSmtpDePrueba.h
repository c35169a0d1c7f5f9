#pragma once

#include "RutasDePrueba.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// A real SMTP server on 127.0.0.1 for a test (python3-aiosmtpd, the script
// tests/ui/servidor_smtp.py), started with the script's options on the free port it binds and
// names; every message it receives is kept as one JSON object ("de", "para", "texto").
class ServidorSmtp
{
public:
    explicit ServidorSmtp(const QStringList &opciones)
    {
        m_archivo = m_carpeta.filePath(QStringLiteral("recibidos.jsonl"));
        m_proceso.start(
            QStringLiteral("/usr/bin/python3"),
            QStringList{RutasDePrueba::DelArbol(QStringLiteral("tests/ui/servidor_smtp.py")),
                        QStringLiteral("--archivo"), m_archivo} +
                opciones);
        // Ready when it names its port ("listo 40123"); a server that ended first never will.
        QByteArray dicho;
        const auto puerto = [&] {
            const qsizetype desde = dicho.indexOf("listo ");
            const qsizetype hasta = dicho.indexOf('\n', desde);
            return desde < 0 || hasta < 0 ? 0 : dicho.mid(desde + 6, hasta - desde - 6).toInt();
        };
        if (QTest::qWaitFor(
                [&] {
                    dicho += m_proceso.readAllStandardOutput();
                    return puerto() != 0 || m_proceso.state() == QProcess::NotRunning;
                },
                60000))
            m_puerto = puerto();
        m_listo = m_puerto != 0;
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
