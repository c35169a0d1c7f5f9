// The about box: its version line, its two links, the system-information program, and the
// greetings that the registry updates open by name.

#include "ConstantesPrograma.h"
#include "Correo.h"
#include "DialogosDePrueba.h"
#include "EnvioMailMAPI.h"
#include "FRMAbout.h"
#include "NavegadorDePrueba.h"
#include "ProgramaFalso.h"
#include "Registro.h"
#include "Sistema.h"
#include "Ventanas.h"
#include "VentanasConfiguracion.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The fixture puts a fake xdg-email and a dialog recorder around the about box, so that a click is
// judged by the arguments the fake received and by the messages shown. SetUp directs the settings
// to a file in the fake's folder before it installs the mail functions, and TearDown undoes both,
// since environment and mail hooks belong to the whole process. Each test builds its own FRMAbout
// and reaches the widgets by object name. The greeting test needs none of this and goes through
// the window registry instead.
class Acerca : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Members are constructed before SetUp runs, so the fake's folder already exists here.
        qputenv("TMOX_REGISTRO",
                (m_correo.carpeta() + QStringLiteral("/registro.ini")).toLocal8Bit());
        CorreoUsuario::InstaloCorreo();
    }
    void TearDown() override
    {
        // Only the refusal case sets this variable; left in place, it would reach the fake mail
        // program of later tests.
        qunsetenv("XDG_SALIDA");
        qunsetenv("TMOX_REGISTRO");
        Correo::instalar(nullptr);
        Correo::instalarTransporte(nullptr);
    }
    // A QLabel has no click() of its own, so a mouse click is sent to it. The name must belong to
    // a label in the window, because the result of findChild is passed on unchecked.
    static void clic(FRMAbout &v, const char *etiqueta)
    {
        QTest::mouseClick(v.findChild<QLabel *>(QLatin1String(etiqueta)), Qt::LeftButton);
    }
    ProgramaFalso m_correo{QStringLiteral("xdg-email")};
    DialogosDePrueba dialogos;
};

TEST_F(Acerca, TheVersionLineGivesTheVersionAndTheProgramFilesDate)
{
    FRMAbout v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Acerca de ") + ConstantesInicio::TituloPrograma());
    const QString linea = v.findChild<QLabel *>(QStringLiteral("lblVersion"))->text();
    // The expected date is read from the running test executable, so the check holds for any
    // build.
    const QString fecha = QFileInfo(QCoreApplication::applicationFilePath())
                              .lastModified()
                              .toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    EXPECT_EQ(linea, QStringLiteral("Nº de Versión: ") + Sistema::aplicacionActual().Version() +
                         QStringLiteral("  del  ") + fecha);
    // The pattern also fixes the shape of the version: a Version() of "7.0" would pass the
    // comparison above and fail here, where three numbers are required.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^Nº de Versión: \\d+\\.\\d+\\.\\d+  del  \\d\\d/\\d\\d/"
                                          "\\d{4} \\d\\d:\\d\\d:\\d\\d$"))
            .match(linea)
            .hasMatch())
        << linea.toStdString();
}

TEST_F(Acerca, TheLinksOpenTheWebPageAndANewMailToSupport)
{
    NavegadorDePrueba navegador;
    FRMAbout v;
    clic(v, "Label9");
    ASSERT_EQ(navegador.abiertas().size(), 1);
    EXPECT_EQ(navegador.abiertas().first(), QUrl(QStringLiteral("http://www.brenfold.example")));

    clic(v, "Label10");
    // The address arrives as one bare argument, with no "mailto:" before it.
    EXPECT_EQ(m_correo.argumentos(), QStringList{QStringLiteral("soporte@brenfold.example")});
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    // A mail program that refuses the message is not passed over in silence.
    qputenv("XDG_SALIDA", "3");
    clic(v, "Label10");
    EXPECT_EQ(dialogos.titulos(), QStringList{QStringLiteral("Enviar mail")});
}

TEST_F(Acerca, TheSystemInformationProgramStartsWithItsArgumentsAndNoShell)
{
    FRMAbout v;
    auto *boton = v.findChild<QPushButton *>(QStringLiteral("CMDSysInfo"));
    // No program has been stored in the settings yet, so this click can only give the message.
    boton->click();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("System Information No esta disponible en este momento"));

    ProgramaFalso informacion(QStringLiteral("informacion-sistema"));
    // The box is already built when the command is stored, so the second click shows that it is
    // read at click time. The quotes keep "a b" together as one argument, and ";touch" arrives as
    // plain text because no shell splits the line there.
    Registry::GraboRegistro(QStringLiteral("Varios"), QStringLiteral("InformacionSistema"),
                            QStringLiteral("informacion-sistema --resumen \"a b\" ;touch x"));
    boton->click();
    // The program runs as a separate process, so its arguments are awaited, for at most 30
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !informacion.argumentos().isEmpty(); }, 30000));
    EXPECT_EQ(informacion.argumentos(),
              QStringList({QStringLiteral("--resumen"), QStringLiteral("a b"),
                           QStringLiteral(";touch"), QStringLiteral("x")}));
    EXPECT_EQ(dialogos.mostrados().size(), 1);
}

TEST(Saludos, TheRegistryUpdatesOpenTheirGreetingByName)
{
    VentanasConfiguracion::Registro();
    for (const char *nombre : {"FRMActualizacionPemrinLoddas", "FRMActualizacionFerrund"}) {
        ASSERT_TRUE(Ventanas::Registrado(QLatin1String(nombre))) << nombre;
        QString titulo;
        // AbroDialogo does not return until the dialog closes. The timer is queued first and fires
        // inside the dialog's own event loop, where it notes the title and accepts; without it the
        // test would hang.
        QTimer::singleShot(0, [&titulo, nombre] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String(nombre) && w->isVisible()) {
                    titulo = w->windowTitle();
                    static_cast<QDialog *>(w)->accept();
                }
        });
        EXPECT_TRUE(Ventanas::AbroDialogo(nullptr, QLatin1String(nombre))) << nombre;
        EXPECT_EQ(titulo, QStringLiteral("Mensaje de un Amigo !!")) << nombre;
    }
}

} // namespace
