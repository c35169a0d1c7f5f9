#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Windows are tested offscreen, with or without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The workstation's settings of a test that names no store of its own go to a folder of the
    // run, never to the settings of whoever runs the tests.
    const QTemporaryDir configuracion;
    if (!configuracion.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", configuracion.path().toLocal8Bit());
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    QApplication::setApplicationVersion(QStringLiteral(TMOX_VERSION));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
