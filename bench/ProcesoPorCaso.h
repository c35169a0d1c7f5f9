#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include <cstdio>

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

// Whether a program whose cases keep one set of connections for both engines was started for
// the cases of one ("motor:0" or "motor:1" in its filter); told on the error output when not: the
// cases of both in one process would run the second engine's on the first's connections, and
// print that engine's name over the other's figures.
inline bool FiltroDeUnMotor(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argumento(argv[i]);
        if (argumento.startsWith("--benchmark_filter") &&
            argumento.contains("motor:0") != argumento.contains("motor:1"))
            return true;
    }
    std::fputs("El filtro debe tomar los casos de un solo motor (con /motor:0/ o /motor:1/): "
               "los de los dos en un proceso comparten sus conexiones.\n",
               stderr);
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
