// The serial line's module that cannot be loaded: opening a line says so to the user in
// Spanish, without the loader's own (English) words. The module is loaded once a run, so the
// case runs in a copy of this program that finds beside itself a file that is not the module.

#include "DialogosDePrueba.h"
#include "PuertoFiscal.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

// Where the build wrote the serial port's module (generated with the build).
extern const char kSerieConstruida[];

namespace {

constexpr char kEnLaCopia[] = "TMOX_PRUEBA_MODULO_SERIE_AJENO";

QString nombreDelModulo()
{
    return QFileInfo(QString::fromUtf8(kSerieConstruida)).fileName();
}

TEST(ModuloDelPuertoSerie, QueNoCargaLoDiceEnCastellanoAlAbrirUnaLinea)
{
    if (qEnvironmentVariableIsSet(kEnLaCopia)) {
        DialogosDePrueba dialogos;
        const std::unique_ptr<PuertoFiscal> linea = FISCAL::CreoPuertoSerie();
        EXPECT_FALSE(linea->abro(QStringLiteral("COM1")));
        EXPECT_FALSE(linea->abierto());
        ASSERT_EQ(dialogos.textos().size(), 1);
        const QString texto = dialogos.textos().constFirst();
        EXPECT_TRUE(
            texto.startsWith(QStringLiteral("No se pudo cargar el módulo del puerto serie")))
            << texto.toStdString();
        QLibrary ajeno(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                       nombreDelModulo());
        ASSERT_FALSE(ajeno.load());
        EXPECT_FALSE(texto.contains(ajeno.errorString())) << texto.toStdString();
        return;
    }

    QTemporaryDir copia;
    ASSERT_TRUE(copia.isValid());
    const QString original = QCoreApplication::applicationFilePath();
    const QString programa = copia.filePath(QFileInfo(original).fileName());
    // A link of the program is enough where the folders share a file system.
    if (::link(QFile::encodeName(original).constData(), QFile::encodeName(programa).constData()) !=
        0)
        ASSERT_TRUE(QFile::copy(original, programa));
    QFile ajeno(copia.filePath(nombreDelModulo()));
    ASSERT_TRUE(ajeno.open(QIODevice::WriteOnly));
    ASSERT_GT(ajeno.write("no es un módulo\n"), 0);
    ajeno.close();

    QProcess enLaCopia;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QString::fromLatin1(kEnLaCopia), QStringLiteral("1"));
    entorno.insert(QStringLiteral("TMOX_REGISTRO"), copia.filePath(QStringLiteral("registro.ini")));
    enLaCopia.setProcessEnvironment(entorno);
    enLaCopia.setProcessChannelMode(QProcess::MergedChannels);
    const ::testing::TestInfo *caso = ::testing::UnitTest::GetInstance()->current_test_info();
    enLaCopia.start(programa, {QStringLiteral("--gtest_filter=%1.%2")
                                   .arg(QString::fromUtf8(caso->test_suite_name()),
                                        QString::fromUtf8(caso->name()))});
    ASSERT_TRUE(enLaCopia.waitForFinished(120000));
    const QString salida = QString::fromLocal8Bit(enLaCopia.readAll());
    EXPECT_EQ(enLaCopia.exitStatus(), QProcess::NormalExit) << salida.toStdString();
    EXPECT_EQ(enLaCopia.exitCode(), 0) << salida.toStdString();
    // The copy did run the case.
    EXPECT_TRUE(salida.contains(QStringLiteral("[  PASSED  ] 1 test."))) << salida.toStdString();
}

} // namespace
