// The workstation's printer settings, the code texts of direct printers and the port check.

#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "ImpresionWindows.h"
#include "ImpresorasEstacion.h"
#include "RegistroListado.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks how printer settings are stored per company, how code texts and port names are
// translated, and how the port check ends. The fixture points the settings store at an ini file in
// a temporary folder and sets the current company, which the read and write routines use without
// receiving it as an argument. The remaining tests need no store: one compares pure conversions,
// the other feeds the port check a fixed status and queued dialog answers, then counts the
// messages and readings.
class ConfiguracionDeEstacion : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("TMOX_REGISTRO", m_dir.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
        EmpresaActual = QStringLiteral("Ferreteria");
    }
    // The variable and the company belong to the whole process, so they would carry over into
    // later tests.
    void TearDown() override
    {
        qunsetenv("TMOX_REGISTRO");
        EmpresaActual.clear();
    }
    QTemporaryDir m_dir;
};

TEST_F(ConfiguracionDeEstacion, ValoresDeLaEmpresaYDeTodas)
{
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Lineas"),
                                             QStringLiteral("66"));
    // Ferreteria's 60 has to outlive the 66 that Otra writes next; with one value for everybody,
    // the last write would win.
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Lineas"),
                                             QStringLiteral("60"));
    EmpresaActual = QStringLiteral("Otra");
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Lineas"),
                                             QStringLiteral("66"));
    EXPECT_EQ(
        RutinasImpresion::LeoRegistroImpresora(QStringLiteral("01"), QStringLiteral("Lineas")),
        QStringLiteral("66"));
    EmpresaActual = QStringLiteral("Ferreteria");
    EXPECT_EQ(
        RutinasImpresion::LeoRegistroImpresora(QStringLiteral("01"), QStringLiteral("Lineas")),
        QStringLiteral("60"));
    // Tercera has written nothing, so its 66 can only come from a value that companies share.
    EmpresaActual = QStringLiteral("Tercera");
    EXPECT_EQ(
        RutinasImpresion::LeoRegistroImpresora(QStringLiteral("01"), QStringLiteral("Lineas")),
        QStringLiteral("66"));

    // Blank data writes the marker with the value name: the printers window enables so.
    EmpresaActual = QStringLiteral("Ferreteria");
    // An empty value name reads the marker. The earlier writes carried data, so none of them set
    // it.
    EXPECT_TRUE(RutinasImpresion::LeoRegistroImpresora(QStringLiteral("01"), {}).isEmpty());
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Lineas"),
                                             QStringLiteral("  "));
    EXPECT_EQ(RutinasImpresion::LeoRegistroImpresora(QStringLiteral("01"), {}),
              QStringLiteral("Lineas"));
    // The marker Ferreteria wrote is seen from another company too.
    EmpresaActual = QStringLiteral("Tercera");
    EXPECT_EQ(RutinasImpresion::LeoRegistroImpresora(QStringLiteral("01"), {}),
              QStringLiteral("Lineas"));

    // A setting is removed without touching the marker.
    EmpresaActual = QStringLiteral("Ferreteria");
    RutinasImpresion::BorroValorImpresora(QStringLiteral("01"), QStringLiteral("Lineas"));
    // Empty also means that the 66 other companies read does not show through here.
    EXPECT_TRUE(
        RutinasImpresion::LeoRegistroImpresora(QStringLiteral("01"), QStringLiteral("Lineas"))
            .isEmpty());
    EXPECT_EQ(RutinasImpresion::LeoRegistroImpresora(QStringLiteral("01"), {}),
              QStringLiteral("Lineas"));
    RutinasImpresion::BorroRegistroImpresora(QStringLiteral("01"));
    EXPECT_TRUE(RutinasImpresion::LeoRegistroImpresora(QStringLiteral("01"), {}).isEmpty());
}

TEST(CodigosDeImpresora, TextosDeCodigos)
{
    // Each three digits give one character: 027 is ESC (27) and 015 is SI (15).
    EXPECT_EQ(RutinasImpresion::DecodificoCodigos(QStringLiteral("027015")),
              QString(QChar(27)) + QChar(15));
    // Groups are read at fixed positions: 027 gives 27, the blank group and 999 give nothing, and
    // 018 gives 18.
    EXPECT_EQ(RutinasImpresion::DecodificoCodigos(QStringLiteral("027   999018")),
              QString(QChar(27)) + QChar(18));
    // One byte per character, equal to its code: Ñ (U+00D1) goes out as D1, where UTF-8 would send
    // two bytes and spoil the printer codes.
    EXPECT_EQ(
        RutinasImpresion::BytesParaPuerto(QString(QChar(27)) + QChar(0x84) + QStringLiteral("Ñ")),
        QByteArray("\x1B\x84\xD1"));
    // LPT ports count from 1 and the devices from 0; the colon is optional.
    EXPECT_EQ(RutinasImpresion::DispositivoDePuerto(QStringLiteral("LPT1:")),
              QStringLiteral("/dev/lp0"));
    EXPECT_EQ(RutinasImpresion::DispositivoDePuerto(QStringLiteral("LPT2")),
              QStringLiteral("/dev/lp1"));
    EXPECT_EQ(RutinasImpresion::DispositivoDePuerto(QStringLiteral("/tmp/puerto")),
              QStringLiteral("/tmp/puerto"));
    // Neither an LPT name nor a path, so there is no device to open.
    EXPECT_TRUE(RutinasImpresion::DispositivoDePuerto(QStringLiteral("matricial")).isEmpty());
}

TEST(PuertoImpresora, SinPapelYApagadaDecideLaUltimaRespuesta)
{
    DialogosDePrueba dialogos;
    QStringList probados;
    // The fake reader notes each device asked for, so the retries can be counted.
    RutinasImpresion::ReemplazoLectorEstadoPuerto(
        [&probados](const QString &dispositivo) -> std::optional<int> {
            probados << dispositivo;
            return 2048 | 4096;
        });
    RegistroListado r;
    r.Puerto = QStringLiteral("LPT1:");
    r.NombreImpresora = QStringLiteral("Matricial");
    // Each reading raises two messages, off and then out of paper. Ignoring the first does not
    // settle it: Omitir, Reintentar reads the port again, then Omitir, Anular cancels.
    dialogos.respondo(Dialogos::Respuesta::Omitir);
    dialogos.respondo(Dialogos::Respuesta::Reintentar);
    dialogos.respondo(Dialogos::Respuesta::Omitir);
    dialogos.respondo(Dialogos::Respuesta::Anular);
    EXPECT_FALSE(RutinasImpresion::ControloPuertoImpresora(r));
    EXPECT_TRUE(r.Cancelado);
    ASSERT_EQ(dialogos.mostrados().size(), 4);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.contains(QStringLiteral("Impresora Apagada")));
    EXPECT_TRUE(dialogos.mostrados()[1].texto.contains(QStringLiteral("Impresora Sin papel")));
    // The number is the whole status, 2048 + 4096 = 6144, not just the condition named in that
    // message.
    EXPECT_TRUE(dialogos.mostrados()[1].texto.startsWith(QStringLiteral("Error Nº: 6144")));
    EXPECT_EQ(dialogos.mostrados()[1].botones, Dialogos::Botones::AnularReintentarOmitir);
    EXPECT_EQ(probados, QStringList({QStringLiteral("/dev/lp0"), QStringLiteral("/dev/lp0")}));

    // A queue's name is not a port to test; a port that cannot be tested is usable.
    dialogos.olvido();
    // The fake reader is still in place and would report 6144, so a true result without messages
    // shows the port was not read. Cancelado is still true from the abort above, which is why only
    // the return value is checked.
    r.Puerto = QStringLiteral("matricial");
    EXPECT_TRUE(RutinasImpresion::ControloPuertoImpresora(r));
    RutinasImpresion::ReemplazoLectorEstadoPuerto(nullptr);
    QTemporaryDir dir;
    r.Puerto = QStringLiteral("/dev/null");
    EXPECT_TRUE(RutinasImpresion::ControloPuertoImpresora(r));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

} // namespace
