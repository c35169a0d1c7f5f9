#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <malloc.h>

#include <cstring>

// A figure of the process's status file, in KB; -1 when it cannot be read.
inline long EstadoEnKB(const char *campo)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &linea : f.readAll().split('\n'))
        if (linea.startsWith(campo))
            return linea.mid(qsizetype(std::strlen(campo))).trimmed().split(' ').front().toLong();
    return -1;
}

// The memory a run takes above what the process held before it: made before the run (freed
// memory given back first, the peak reset to the present), asked after it.
class MemoriaDeCorrida
{
public:
    MemoriaDeCorrida()
    {
        malloc_trim(0);
        QFile picos(QStringLiteral("/proc/self/clear_refs"));
        m_medida = picos.open(QIODevice::WriteOnly) && picos.write("5") == 1;
        picos.close();
        m_antes = EstadoEnKB("VmRSS:");
    }

    // The peak above the start in KB; -1 when it could not be told.
    long KB() const
    {
        const long pico = EstadoEnKB("VmHWM:");
        return m_medida && m_antes >= 0 && pico >= 0 ? pico - m_antes : -1;
    }

private:
    bool m_medida = false;
    long m_antes = -1;
};
