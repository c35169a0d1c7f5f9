#pragma once

#include <QByteArray>
#include <QFile>

// The process's own memory figures as Linux keeps them in /proc/self.
namespace MemoriaDelProceso {

// A figure of the process's status ("VmRSS", the resident set now; "VmHWM", its peak), in kB;
// 0 where the system does not give it.
inline long Figura(const char *campo)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray nombre = QByteArray(campo) + ':';
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith(nombre))
            return l.mid(nombre.size()).trimmed().split(' ').first().toLong();
    return 0;
}

// The peak of the resident set set back to what the process holds now, so that "VmHWM" gives
// the peak of what runs from here on; false where the system cannot.
inline bool ReinicioPico()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

} // namespace MemoriaDelProceso
