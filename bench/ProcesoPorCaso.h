#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

// Benchmarks that run each case in a process of their own: the program, started without a
// filter, starts itself once per filter and reports as each run does.

// Whether the program was started for some cases (a "--benchmark_filter" among its arguments).
inline bool CasosFiltrados(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]).startsWith("--benchmark_filter"))
            return true;
    return false;
}

// Runs this program once per filter ("--benchmark_filter=" + filter), with the arguments it
// was given and its output forwarded; 0 when every run ended well, else 1.
inline int CorroUnProcesoPorFiltro(const QStringList &filtros)
{
    int estado = 0;
    const QStringList argumentos = QCoreApplication::arguments().mid(1);
    for (const QString &filtro : filtros) {
        QProcess proceso;
        proceso.setProcessChannelMode(QProcess::ForwardedChannels);
        proceso.start(QCoreApplication::applicationFilePath(),
                      argumentos + QStringList{QStringLiteral("--benchmark_filter=") + filtro});
        if (!proceso.waitForFinished(-1) || proceso.exitCode() != 0)
            estado = 1;
    }
    return estado;
}
