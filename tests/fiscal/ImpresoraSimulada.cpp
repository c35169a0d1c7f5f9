/*
 * Runs the printer script as a child process and talks to it in text lines: orders go to its
 * input, and its output is gathered into a list of whole lines that the waits and the packet query
 * search.
 */
#include "ImpresoraSimulada.h"

#include "RutasDePrueba.h"

#include <QTest>

ImpresoraSimulada::ImpresoraSimulada(const QString &familia)
{
    m_proceso.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(&m_proceso, &QProcess::readyReadStandardOutput, [this] { leo(); });
    m_proceso.start(QStringLiteral("python3"),
                    {RutasDePrueba::Fixture(QStringLiteral("impresora_fiscal.py"))});
    // On a timeout the device stays empty and no family is ordered.
    if (!QTest::qWaitFor(
            [this] {
                leo();
                for (const QString &l : m_lineas)
                    if (l.startsWith(QLatin1String("PTY ")))
                        m_dispositivo = l.mid(4);
                return !m_dispositivo.isEmpty();
            },
            30000))
        return;
    if (familia != QLatin1String("epson"))
        ordeno(QStringLiteral("familia ") + familia);
}

ImpresoraSimulada::~ImpresoraSimulada()
{
    // Closing its input comes first; the process is killed only if still running five seconds
    // later.
    m_proceso.closeWriteChannel();
    if (!m_proceso.waitForFinished(5000)) {
        m_proceso.kill();
        m_proceso.waitForFinished();
    }
}

void ImpresoraSimulada::leo()
{
    m_resto += m_proceso.readAllStandardOutput();
    qsizetype fin;
    // Output can arrive cut anywhere: "PKT 02" waits in m_resto until its newline comes.
    while ((fin = m_resto.indexOf('\n')) >= 0) {
        m_lineas << QString::fromUtf8(m_resto.left(fin));
        m_resto.remove(0, fin + 1);
    }
}

bool ImpresoraSimulada::ordeno(const QString &orden)
{
    const QString respuesta = QStringLiteral("OK ") + orden;
    m_proceso.write((orden + QLatin1Char('\n')).toUtf8());
    m_proceso.waitForBytesWritten(5000);
    return QTest::qWaitFor(
        [&] {
            leo();
            return m_lineas.contains(respuesta);
        },
        10000);
}

QList<QByteArray> ImpresoraSimulada::paquetes()
{
    leo();
    QList<QByteArray> p;
    // Lines are never dropped, so each call returns the packets from the start; "PKT 021c" gives
    // bytes 02 and 1C.
    for (const QString &l : m_lineas)
        if (l.startsWith(QLatin1String("PKT ")))
            p << QByteArray::fromHex(l.mid(4).toLatin1());
    return p;
}
