#pragma once

// The memory a stretch of a case takes at its peak, above what the process held as the stretch
// began. The process's peak is reset to its present resident size first (the memory freed
// before given back), so that what earlier cases of the program took, run in any order, counts
// for nothing: the process's own peak (getrusage) is the highest of the whole run so far.

#include <QByteArray>
#include <QFile>

#include <malloc.h>

class PicoDeMemoria
{
public:
    PicoDeMemoria()
    {
        malloc_trim(0);
        // "5" resets the peak (VmHWM) to the present resident size.
        QFile picos(QStringLiteral("/proc/self/clear_refs"));
        m_reseteado = picos.open(QIODevice::WriteOnly) && picos.write("5") == 1;
        picos.close();
        m_antes = enKB("VmRSS:");
    }

    // The kilobytes above the start at the peak since; -1 when the peak could not be reset or
    // read.
    long kB() const
    {
        const long pico = enKB("VmHWM:");
        return m_reseteado && m_antes >= 0 && pico >= 0 ? pico - m_antes : -1;
    }
    long MB() const { return kB() < 0 ? -1 : kB() / 1024; }

private:
    static long enKB(const char *campo)
    {
        QFile estado(QStringLiteral("/proc/self/status"));
        if (!estado.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &linea : estado.readAll().split('\n'))
            if (linea.startsWith(campo))
                return linea.mid(qsizetype(qstrlen(campo))).trimmed().split(' ').front().toLong();
        return -1;
    }

    bool m_reseteado = false;
    long m_antes = -1;
};
