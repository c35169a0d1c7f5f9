#include "EstadoDeCadaCaso.h"
#include "VentanasDePrueba.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>

namespace {

// Each case's answers to windows end with it, and the program's shared values are back as the
// case found them. The program runs in a folder of its own, which every case must leave as
// empty as it found it: a file written there is one a relative path put in whatever folder the
// tests were started from (the checkout's), and fails the case that wrote it.
class RespuestasDeCadaCaso final : public testing::EmptyTestEventListener
{
public:
    explicit RespuestasDeCadaCaso(QString carpeta) : m_carpeta(std::move(carpeta)) {}

private:
    void OnTestStart(const testing::TestInfo &) override { EstadoDeCadaCaso::Anoto(); }
    void OnTestEnd(const testing::TestInfo &caso) override
    {
        EstadoDeCadaCaso::Repongo();
        if (const int n = DescartoRespuestasPendientes(); n > 0)
            std::fprintf(stderr, "%s.%s dejó %d respuestas a ventanas que no se abrieron\n",
                         caso.test_suite_name(), caso.name(), n);
        QDir carpeta(m_carpeta);
        const QStringList dejados = carpeta.entryList(QDir::AllEntries | QDir::Hidden |
                                                      QDir::System | QDir::NoDotAndDotDot);
        if (dejados.isEmpty())
            return;
        // Still the case's: the listener that prints it comes after this one.
        ADD_FAILURE() << "dejó en la carpeta actual: "
                      << dejados.join(QStringLiteral(", ")).toStdString();
        for (const QString &nombre : dejados)
            if (!QDir(carpeta.filePath(nombre)).removeRecursively())
                QFile::remove(carpeta.filePath(nombre));
    }

    QString m_carpeta;
};

} // namespace

int main(int argc, char **argv)
{
    // Windows are tested offscreen, with or without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing of whoever runs the tests is read or taken: the workstation's settings of a test
    // that names no store of its own, the one-instance lock of the main window (in the runtime
    // folder, where a Tmox7 open for the same user holds its own) and the files of the home
    // folder all belong to folders of the run; a file the program hands to the desktop (a PDF
    // printed for the user to see) goes to a desktop opener that opens nothing. The current
    // folder is one of the run's too.
    const QString inicial = QDir::currentPath();
    const QTemporaryDir configuracion, ejecucion, casa, programas, actual;
    if (!configuracion.isValid() || !ejecucion.isValid() || !casa.isValid() ||
        !programas.isValid() || !actual.isValid() || !QDir::setCurrent(actual.path()))
        return 1;
    qputenv("XDG_CONFIG_HOME", configuracion.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", ejecucion.path().toLocal8Bit());
    qputenv("HOME", casa.path().toLocal8Bit());
    {
        QFile abridor(programas.filePath(QStringLiteral("xdg-open")));
        if (!abridor.open(QIODevice::WriteOnly) || abridor.write("#!/bin/sh\nexit 0\n") < 0 ||
            !abridor.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner))
            return 1;
    }
    qputenv("PATH",
            (programas.path() + QLatin1Char(':') + qEnvironmentVariable("PATH")).toLocal8Bit());
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    QApplication::setApplicationVersion(QStringLiteral(TMOX_VERSION));
    testing::InitGoogleTest(&argc, argv);
    // A report asked for under a relative path goes where the run was started from.
    if (const QString salida = QString::fromStdString(GTEST_FLAG_GET(output)); !salida.isEmpty()) {
        const qsizetype dos = salida.indexOf(QLatin1Char(':'));
        const QString ruta = dos < 0 ? QString() : salida.mid(dos + 1);
        if (!ruta.isEmpty() && QDir::isRelativePath(ruta)) {
            const QString absoluta = salida.left(dos + 1) + QDir(inicial).filePath(ruta);
            GTEST_FLAG_SET(output, absoluta.toStdString());
        }
    }
    testing::UnitTest::GetInstance()->listeners().Append(new RespuestasDeCadaCaso(actual.path()));
    return RUN_ALL_TESTS();
}
