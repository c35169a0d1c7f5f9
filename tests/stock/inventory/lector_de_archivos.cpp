// Reads one file from outside the program as its run reads it, and prints how many lines or
// rows it took and its peak resident memory in KiB: lector_de_archivos
// ganancias|regimenes|agentes|conteos <file>. The memory tests measure it at two sizes of one
// generated file.

#include "AltaAutomaticaInventario.h"
#include "PadronesRetencion.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "uso: lector_de_archivos ganancias|regimenes|agentes|conteos "
                             "<archivo>\n");
        return 2;
    }
    namespace PR = PadronesRetencion;
    const QByteArray clase = argv[1];
    const QString ruta = QString::fromLocal8Bit(argv[2]);
    qint64 leidas = 0;
    if (clase == "conteos") {
        AltaAutomaticaInventario::ArchivoDeConteos archivo;
        QString error;
        if (!archivo.Abro(ruta, false, error))
            return 3;
        for (AltaAutomaticaInventario::Linea l; archivo.Siguiente(l, error);)
            ++leidas;
        if (!error.isEmpty())
            return 4;
    } else {
        QFile archivo(ruta);
        if (!archivo.open(QIODevice::ReadOnly))
            return 3;
        PR::Fallo fallo;
        PR::Rechazo rechazo = PR::Rechazo::Ninguno;
        if (clase == "ganancias") {
            // As the run keeps them: the lines of the company's suppliers alone, here one in
            // a thousand.
            PR::ListaGanancias lista;
            rechazo = PR::LeoListaGanancias(archivo, lista, fallo, [](const QString &clave) {
                return clave.endsWith(QLatin1String("000"));
            });
            leidas = lista.size();
        } else if (clase == "regimenes") {
            rechazo = PR::LeoListaRegimenes(
                archivo,
                [&leidas](const PR::LineaRegimen &) {
                    ++leidas;
                    return true;
                },
                fallo);
        } else if (clase == "agentes") {
            rechazo = PR::LeoListaAgentes(
                archivo,
                [&leidas](const QString &) {
                    ++leidas;
                    return true;
                },
                fallo);
        } else {
            return 2;
        }
        if (rechazo != PR::Rechazo::Ninguno) {
            std::fprintf(stderr, "%s\n", qPrintable(fallo.descripcion));
            return 4;
        }
    }
    // The high-water mark of this program's own memory: the rusage a parent reads of a child
    // it spawned also holds the parent's, which the child shared until it started.
    long pico = -1;
    QFile estado(QStringLiteral("/proc/self/status"));
    if (estado.open(QIODevice::ReadOnly))
        for (const QByteArray &l : estado.readAll().split('\n'))
            if (l.startsWith("VmHWM:"))
                pico = l.mid(6).trimmed().split(' ').value(0).toLong();
    std::printf("%lld %ld\n", static_cast<long long>(leidas), pico);
    return 0;
}
