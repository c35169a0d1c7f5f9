#include "EstadoDeCadaCaso.h"
#include "VentanasDePrueba.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Each case's answers to windows end with it, and the program's shared values are back as the
// case found them.
class RespuestasDeCadaCaso final : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo &) override { EstadoDeCadaCaso::Anoto(); }
    void OnTestEnd(const testing::TestInfo &caso) override
    {
        EstadoDeCadaCaso::Repongo();
        if (const int n = DescartoRespuestasPendientes(); n > 0)
            std::fprintf(stderr, "%s.%s dejó %d respuestas a ventanas que no se abrieron\n",
                         caso.test_suite_name(), caso.name(), n);
    }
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
    // printed for the user to see) goes to a desktop opener that opens nothing.
    const QTemporaryDir configuracion, ejecucion, casa, programas;
    if (!configuracion.isValid() || !ejecucion.isValid() || !casa.isValid() || !programas.isValid())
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
    testing::UnitTest::GetInstance()->listeners().Append(new RespuestasDeCadaCaso);
    return RUN_ALL_TESTS();
}
