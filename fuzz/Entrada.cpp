/*
 * Sets up a process without windows for the harnesses and gives them files to read. preparo comes
 * first, since it installs the dialogs and checks the temporary folder that carpeta and escribo
 * then share. Each failed check, here or in a harness, ends in exijo, which aborts the process.
 */
#include "Entrada.h"

#include "Dialogos.h"

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace Entrada {

namespace {

// Answers at once and never waits for a user; the four pickers return nullopt, as nothing is
// chosen.
class DialogosCallados final : public Dialogos::Interfaz
{
public:
    std::function<Dialogos::Respuesta(const Dialogos::Mensaje &)> regla;

    Dialogos::Respuesta mostrar(const Dialogos::Mensaje &mensaje) override
    {
        return regla ? regla(mensaje) : mensaje.porDefecto;
    }
    std::optional<QString> elegirCarpeta(const QString &, const QString &) override
    {
        return std::nullopt;
    }
    std::optional<QString> elegirArchivo(const Dialogos::Eleccion &) override
    {
        return std::nullopt;
    }
    std::optional<QColor> elegirColor(const QColor &) override { return std::nullopt; }
    std::optional<QFont> elegirFuente(const QFont &) override { return std::nullopt; }
};

// Created on first use and removed at normal exit; abort() runs no destructors, so after a failed
// check the folder stays.
QTemporaryDir &temporal()
{
    static QTemporaryDir carpeta;
    return carpeta;
}

} // namespace

void preparo(int *argc, char ***argv,
             std::function<Dialogos::Respuesta(const Dialogos::Mensaje &)> regla)
{
    // Static because the application and the dialogs must outlive this call. A second call would
    // only replace the rule.
    static QCoreApplication aplicacion(*argc, *argv);
    static DialogosCallados dialogos;
    dialogos.regla = std::move(regla);
    Dialogos::instalar(&dialogos);
    exijo(temporal().isValid(), "la carpeta temporal");
}

QString carpeta()
{
    return temporal().path() + QLatin1Char('/');
}

QString escribo(const QString &nombre, QByteArrayView datos)
{
    const QString ruta = carpeta() + nombre;
    QFile archivo(ruta);
    // A short write fails the check just as a failed open does.
    exijo(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
              archivo.write(datos.data(), datos.size()) == datos.size(),
          "escribir la entrada");
    return ruta;
}

QByteArrayView bytes(const std::uint8_t *datos, std::size_t largo)
{
    return QByteArrayView(reinterpret_cast<const char *>(datos), static_cast<qsizetype>(largo));
}

// Both parts are views into the input, not copies: "ab\0cd" gives "ab" and "cd". Later zero bytes
// stay in the second part.
std::pair<QByteArrayView, QByteArrayView> partoEnDos(QByteArrayView entrada)
{
    const qsizetype cero = entrada.indexOf('\0');
    if (cero < 0)
        return {entrada, {}};
    return {entrada.first(cero), entrada.sliced(cero + 1)};
}

void exijo(bool cumplido, const char *que)
{
    if (cumplido)
        return;
    std::fprintf(stderr, "No se cumple: %s\n", que);
    std::abort();
}

} // namespace Entrada
