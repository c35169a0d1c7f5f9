// The readers of files that come from outside the program take the memory of a line, not of
// the file: a child reading a generated file of 40 MB (and, on demand, of 200 MB) peaks within
// a few megabytes of one reading the same kind of file of 10 MB, for each reader, and takes
// every line of both.

#include "RutasDePrueba.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <functional>

extern char **environ;

namespace {

struct Medida
{
    int estado = -1;
    // The child's own high-water mark, as it told it, and its rusage: on Linux a spawned
    // child's ru_maxrss starts at its parent's, whose memory it shared until its exec, so the
    // first is the one compared.
    long picoKiB = 0;
    long maxrssKiB = 0;
    qint64 leidas = -1;
};

// The child's exit status, its peak resident memory and the lines it took.
Medida mido(const QString &clase, const QString &ruta, const QString &salida)
{
    const QByteArray programa =
        QFile::encodeName(RutasDePrueba::ProgramaVecino(QStringLiteral("lector_de_archivos")));
    const QByteArray c = clase.toLatin1();
    const QByteArray r = QFile::encodeName(ruta);
    const QByteArray s = QFile::encodeName(salida);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 1, s.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    char *argumentos[] = {const_cast<char *>(programa.constData()),
                          const_cast<char *>(c.constData()), const_cast<char *>(r.constData()),
                          nullptr};
    pid_t hijo = 0;
    Medida m;
    const int lanzado =
        posix_spawn(&hijo, programa.constData(), &acciones, nullptr, argumentos, environ);
    posix_spawn_file_actions_destroy(&acciones);
    if (lanzado != 0)
        return m;
    int estado = 0;
    rusage uso{};
    if (wait4(hijo, &estado, 0, &uso) != hijo)
        return m;
    m.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    m.maxrssKiB = uso.ru_maxrss;
    QFile f(salida);
    if (f.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> dicho = f.readAll().trimmed().split(' ');
        m.leidas = dicho.value(0).toLongLong();
        m.picoKiB = dicho.value(1).toLong();
    }
    return m;
}

// A file of about `bytes`, its lines made by `linea` from their number; the lines written.
qint64 genero(const QString &ruta, qint64 bytes, const QByteArray &encabezado,
              const std::function<QByteArray(qint64)> &linea)
{
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    f.write(encabezado);
    qint64 n = 0;
    qint64 escritos = encabezado.size();
    QByteArray bloque;
    bloque.reserve(1 << 21);
    while (escritos + bloque.size() < bytes) {
        bloque += linea(n++);
        if (bloque.size() >= (1 << 20)) {
            escritos += f.write(bloque);
            bloque.clear();
        }
    }
    f.write(bloque);
    return n;
}

// Each reader on a file of the first size and on one of the second, generated here.
void mismaMemoria(qint64 chico, qint64 grande)
{
    const auto cuit = [](qint64 n) -> QByteArray { return QByteArray::number(20000000000LL + n); };
    const struct
    {
        const char *clase;
        QByteArray encabezado;
        std::function<QByteArray(qint64)> linea;
        // What the reader takes of a file of so many lines.
        std::function<qint64(qint64)> tomadas;
    } lectores[] = {
        {"ganancias",
         {},
         [&](qint64 n) -> QByteArray {
             return "RS;" + cuit(n) + ";NOMBRE " + QByteArray::number(n) +
                    ";10,00;R;830;X;Y;01/01/2024;31/12/2030\r\n";
         },
         // The child keeps one CUIT in a thousand, as a run keeps its suppliers'.
         [](qint64 lineas) { return (lineas + 999) / 1000; }},
        {"regimenes",
         {},
         [&](qint64 n) -> QByteArray {
             return "\"RG18\",\"" + cuit(n) + "\",\"X\",\"02/2024\",\"ZZ\",\"1\"\n";
         },
         [](qint64 lineas) { return lineas; }},
        {"agentes", "CUIT;AGENTE DE RETENCION;FECHA ALTA;FECHA BAJA;INCISO\r\n",
         [&](qint64 n) -> QByteArray { return cuit(n) + ";AGENTE;01/01/2024;;A\r\n"; },
         [](qint64 lineas) { return lineas; }},
        {"conteos",
         {},
         [](qint64 n) -> QByteArray {
             return "A" + QByteArray::number(n).rightJustified(7, '0') +
                    ",01,,,30/06/2026,5,\"0\"\r\n";
         },
         [](qint64 lineas) { return lineas; }},
    };
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString salida = carpeta.filePath(QStringLiteral("salida.txt"));
    for (const auto &l : lectores) {
        SCOPED_TRACE(l.clase);
        long picos[2] = {};
        const qint64 tamanos[2] = {chico, grande};
        for (int i = 0; i < 2; ++i) {
            const QString ruta = carpeta.filePath(QStringLiteral("lista.txt"));
            const qint64 lineas = genero(ruta, tamanos[i], l.encabezado, l.linea);
            ASSERT_GT(lineas, 0);
            const Medida m = mido(QString::fromLatin1(l.clase), ruta, salida);
            QFile::remove(ruta);
            ASSERT_EQ(m.estado, 0);
            EXPECT_EQ(m.leidas, l.tomadas(lineas));
            ASSERT_GT(m.picoKiB, 0);
            picos[i] = m.picoKiB;
            std::printf("%s, %lld MB: %ld KiB (ru_maxrss %ld KiB)\n", l.clase,
                        static_cast<long long>(tamanos[i] >> 20), m.picoKiB, m.maxrssKiB);
        }
        // Many times the file, the same memory within a few megabytes: nothing of it is
        // gathered as it is read.
        EXPECT_LT(picos[1] - picos[0], 4 * 1024) << picos[0] << " KiB, then " << picos[1];
        EXPECT_LT(picos[1], 64 * 1024) << picos[1] << " KiB";
    }
}

TEST(LectoresDeArchivos, LaMemoriaNoCreceConElArchivo)
{
    mismaMemoria(10LL << 20, 40LL << 20);
}

// The same at 200 MB: half a minute of reading, left out of the default run and run by
// "ctest -L memoria" (tests/stock/CMakeLists.txt).
TEST(LectoresDeArchivos, DISABLED_LaMemoriaNoCreceHasta200MB)
{
    mismaMemoria(10LL << 20, 200LL << 20);
}

} // namespace
