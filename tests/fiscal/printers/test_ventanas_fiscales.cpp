// The closing window and the printers window's fiscal panel offscreen, on each engine, against
// the simulated library printer: boxes answered, what reaches the printer read from its log.

#include "ComboMultiColumna.h"
#include "DefinicionImpresora.h"
#include "EstacionDePrueba.h"
#include "FRMCierreFiscal.h"
#include "FRMImpresoras.h"
#include "FiscalEpson.h"
#include "GrillaArreglo.h"
#include "ImpresoraFiscal.h"
#include "ImpresoraSimulada.h"
#include "PerfilUsuario.h"
#include "Registro.h"
#include "TextosDePrueba.h"
#include "VentanasFiscal.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Fixture for every test below. A test calls impresora() if it needs a printer, builds a window,
// clicks its real buttons, and then compares the dialogs recorded in dialogos and the packets the
// simulator received.
class VentanasFiscales : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        // A skip or fatal failure inside the base SetUp returns only from that function, so it has
        // to be checked again here before going on.
        if (IsSkipped() || HasFatalFailure())
            return;
        VentanasFiscal::Registro();
        // An ordinary profile is the default; a test that needs SUPER changes it before building
        // its window.
        PerfilUsuario = QStringLiteral("VENTAS");
    }
    void TearDown() override
    {
        // The port belongs to a module shared between tests, so it is closed while the simulated
        // device still exists, before the printer is destroyed.
        FiscalEpson::Modulo().CierroPuerto();
        m_impresora.reset();
        PerfilUsuario.clear();
        FISCAL::InstaloBuscador({});
        EstacionDePrueba::TearDown();
    }
    // Returns void because the ASSERT macros need it. Call it before building a window, since the
    // closing window already complains in its constructor when no printer is defined.
    void impresora()
    {
        m_impresora = std::make_unique<ImpresoraSimulada>(QStringLiteral("biblioteca"));
        ASSERT_FALSE(m_impresora->dispositivo().isEmpty());
        // Ties the name COM2 to the simulator's device. The definition below names the same port,
        // and the two must match for packets to reach the simulator.
        Registry::GraboRegistro(QStringLiteral("Puertos"), QStringLiteral("COM2"),
                                m_impresora->dispositivo());
        DefinicionImpresora d;
        d.codigo = QStringLiteral("03");
        d.tipo = QStringLiteral("F");
        d.descripcion = QStringLiteral("Fiscal caja");
        d.marca = QStringLiteral("HASAR");
        d.modelo = QStringLiteral("SMH/P-320F");
        d.puntoVenta = QStringLiteral("0001");
        d.puerto = QStringLiteral("COM2");
        d.comprobante = QStringLiteral("C");
        ASSERT_TRUE(RutinasImpresion::GraboDefinicionImpresora(d, true, true));
    }
    // Finds a child at any depth by its object name. EXPECT is used because ASSERT cannot appear
    // in a function that returns a value, so a missing control is reported and null comes back.
    template <class T> static T *control(QWidget *v, const char *nombre)
    {
        T *c = v->findChild<T *>(QLatin1String(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    static QStringList textosDe(const ComboMultiColumna *c)
    {
        QStringList t;
        for (int i = 0; i < c->ListCount(); ++i)
            t << c->Columna(i, 0);
        return t;
    }
    // Waits up to five seconds, with the event loop running, for at least cuantos packets. It
    // returns everything received since the printer was created, not only what is new, so callers
    // skip earlier entries with mid().
    QList<QByteArray> comandos(qsizetype cuantos)
    {
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return m_impresora->paquetes().size() >= cuantos; }, 5000));
        QList<QByteArray> c;
        // Drops two leading bytes and five trailing ones, seven in all: a packet of 8 bytes leaves
        // a command of one, such as "*".
        for (const QByteArray &p : m_impresora->paquetes())
            c << p.mid(2, p.size() - 7);
        return c;
    }
    std::unique_ptr<ImpresoraSimulada> m_impresora;
};

TEST_P(VentanasFiscales, WithoutAFiscalPrinterTheClosingWindowSaysSo)
{
    FRMCierreFiscal v;
    // Building the window is enough to raise the first message; the click below adds the one read
    // with last().
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Impresoras"));
    QTest::mouseClick(control<QPushButton>(&v, "CMDAceptar"), Qt::LeftButton);
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("No se ha seleccionado Ninguna Impresora"));
}

TEST_P(VentanasFiscales, TheStatusQueryListsTheRemainingCapacityAndNoOneButSuperDeactivates)
{
    impresora();
    FRMCierreFiscal v;
    v.show();
    auto *procesos = control<ComboMultiColumna>(&v, "COMHastaDeposito");
    EXPECT_FALSE(textosDe(procesos).contains(QStringLiteral("Baja de la Memoria Fiscal")));
    EXPECT_EQ(textosDe(procesos).value(0), QStringLiteral("Consulta del Estado"));
    // Nothing is chosen in the combo first, so this runs the process the window starts with.
    QTest::mouseClick(control<QPushButton>(&v, "CMDAceptar"), Qt::LeftButton);
    auto *lista = control<QListWidget>(&v, "List1");
    QStringList lineas;
    for (int i = 0; i < lista->count(); ++i)
        lineas << lista->item(i)->text();
    EXPECT_TRUE(lineas.contains(QStringLiteral("Capacidad Restante: 0010")))
        << lineas.join(" / ").toStdString();
    EXPECT_TRUE(control<QPushButton>(&v, "CMDAceptar")->isEnabled());
}

TEST_P(VentanasFiscales, TheDeactivationWithoutAPasswordSetIsRefusedAndSendsNothing)
{
    impresora();
    PerfilUsuario = QStringLiteral("SUPER");
    TextosDePrueba textos;
    textos.respuestas << QStringLiteral("1234567");
    FRMCierreFiscal v;
    v.show();
    auto *procesos = control<ComboMultiColumna>(&v, "COMHastaDeposito");
    procesos->setValor(QStringLiteral("06"));
    // Read back so that the click cannot run some other process.
    ASSERT_EQ(procesos->Valor(), QStringLiteral("06"));
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Si);
    QTest::mouseClick(control<QPushButton>(&v, "CMDAceptar"), Qt::LeftButton);
    ASSERT_EQ(textos.pedidos.size(), 1);
    EXPECT_EQ(textos.pedidos[0].titulo,
              QStringLiteral("Contraseña de la BAJA DE LA MEMORIA FISCAL"));
    // Two confirmations, answered by the two replies queued above, and then the refusal. The
    // password request is counted apart, in textos.
    ASSERT_EQ(dialogos.mostrados().size(), 3);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.contains(
        QStringLiteral("Confirma la BAJA DE LA MEMORIA FISCAL ?")));
    EXPECT_TRUE(dialogos.mostrados()[2].texto.startsWith(QStringLiteral("No hay una contraseña")));
    EXPECT_TRUE(m_impresora->paquetes().isEmpty());
}

TEST_P(VentanasFiscales, TheSupervisorSetsTheDeactivationPasswordThatTheDeactivationAsks)
{
    impresora();
    // The password goes to a file in the test's own directory, which is read back further down.
    const QString instalacion = m_dir.filePath(QStringLiteral("instalacion.ini"));
    qputenv("TMOX_INSTALACION", instalacion.toLocal8Bit());
    {
        // Anyone else is not offered to set it.
        FRMCierreFiscal otro;
        // This window is never shown, so isVisible() would be false for any child; isVisibleTo()
        // tells whether the button itself is hidden.
        EXPECT_FALSE(control<QPushButton>(&otro, "CMDClaveBaja")->isVisibleTo(&otro));
    }
    PerfilUsuario = QStringLiteral("SUPER");
    FRMCierreFiscal v;
    v.show();
    auto *definir = control<QPushButton>(&v, "CMDClaveBaja");
    ASSERT_TRUE(definir->isVisible());
    // One round of the password button: the two texts typed and the notice expected.
    struct Intento
    {
        const char *clave;
        const char *repetida;
        const char *aviso;
    };
    // In turn: last two digits swapped, eight digits, a letter, and a valid seven. The valid one
    // leaves the password that the deactivation below needs.
    const Intento intentos[] = {
        {"1234567", "1234576", "Las contraseñas no coinciden."},
        {"12345678", "12345678", "La contraseña debe ser un número de hasta siete cifras."},
        {"12a4", "12a4", "La contraseña debe ser un número de hasta siete cifras."},
        {"0012345", "0012345", "Se ha definido la contraseña de la BAJA DE LA MEMORIA FISCAL."},
    };
    for (const Intento &i : intentos) {
        // Forgets earlier dialogs so that the count and index 0 refer to this attempt alone.
        dialogos.olvido();
        TextosDePrueba textos;
        textos.respuestas << QString::fromUtf8(i.clave) << QString::fromUtf8(i.repetida);
        QTest::mouseClick(definir, Qt::LeftButton);
        ASSERT_EQ(dialogos.mostrados().size(), 1) << i.clave;
        EXPECT_EQ(dialogos.mostrados()[0].texto, QString::fromUtf8(i.aviso));
        // Both texts are asked for even when the first is already unacceptable.
        EXPECT_EQ(textos.pedidos.size(), 2);
    }
    // Kept only as its verifier.
    QFile archivo(instalacion);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QByteArray guardado = archivo.readAll();
    EXPECT_TRUE(guardado.contains("pbkdf2-sha256$")) << guardado.toStdString();
    EXPECT_FALSE(guardado.contains("12345"));

    // The deactivation takes the number however it is typed; a wrong one sends nothing.
    auto *procesos = control<ComboMultiColumna>(&v, "COMHastaDeposito");
    // The password was set as 0012345, and 12345 is the same number without its leading zeros.
    for (const char *tecleada : {"7654321", "12345"}) {
        dialogos.olvido();
        TextosDePrueba textos;
        textos.respuestas << QLatin1String(tecleada);
        procesos->setValor(QStringLiteral("06"));
        dialogos.respondo(Dialogos::Respuesta::Si);
        dialogos.respondo(Dialogos::Respuesta::Si);
        QTest::mouseClick(control<QPushButton>(&v, "CMDAceptar"), Qt::LeftButton);
        ASSERT_EQ(textos.pedidos.size(), 1);
        EXPECT_EQ(textos.pedidos[0].titulo,
                  QStringLiteral("Contraseña de la BAJA DE LA MEMORIA FISCAL"));
    }
    // Two attempts but a single command in the whole log, so only the matching password got
    // through.
    EXPECT_EQ(comandos(1), QList<QByteArray>{"_"});
    qunsetenv("TMOX_INSTALACION");
}

TEST_P(VentanasFiscales, ThePanelTestsThePrinterAndAnEmptyLogoSendsOnlyTheOpening)
{
    impresora();
    FRMImpresoras v;
    v.show();
    auto *tabla = control<GrillaArreglo>(&v, "Tabla");
    tabla->setCeldaActual(0, 0);
    QTest::keyClick(tabla->Vista(), Qt::Key_Return); // change it: the panel opens
    ASSERT_EQ(control<ComboMultiColumna>(&v, "COMPort0")->Valor(), QStringLiteral("COM2"));
    QTest::mouseClick(control<QPushButton>(&v, "CMDProbar"), Qt::LeftButton);
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(dialogos.mostrados()[1].texto, QStringLiteral("La prueba ha sido satisfactoria"));
    EXPECT_EQ(comandos(1), QList<QByteArray>{"*"});

    const QString vacio = m_dir.filePath(QStringLiteral("logo.cod"));
    // Opening for writing creates the file with no content, and the temporary closes it at the end
    // of the statement.
    QFile(vacio).open(QIODevice::WriteOnly);
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondoArchivo(vacio);
    QTest::mouseClick(control<QPushButton>(&v, "CMDCargarLogo"), Qt::LeftButton);
    // The log accumulates: the first "*" is from the printer test, the second from this logo.
    EXPECT_EQ(comandos(2), (QList<QByteArray>{"*", "*"}));
    // A logo of two lines goes line by line, each without its first character.
    QFile logo(vacio);
    logo.open(QIODevice::WriteOnly);
    logo.write("XPRIMERA\nXSEGUNDA\n");
    // Closed before the click so that the text is on disk when the window reads it.
    logo.close();
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondoArchivo(vacio);
    QTest::mouseClick(control<QPushButton>(&v, "CMDCargarLogo"), Qt::LeftButton);
    // Two earlier packets plus three new ones make five; mid(2) leaves the new ones.
    EXPECT_EQ(comandos(5).mid(2), (QList<QByteArray>{"*", "\x90PRIMERA", "\x90SEGUNDA"}));
    // A logo that cannot be read says why and sends nothing at all.
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondoArchivo(m_dir.filePath(QStringLiteral("no-existe.cod")));
    QTest::mouseClick(control<QPushButton>(&v, "CMDCargarLogo"), Qt::LeftButton);
    // The confirmation comes first, then the error.
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_TRUE(dialogos.mostrados()[1].texto.startsWith(QStringLiteral("Error Nº: ")));
    EXPECT_EQ(dialogos.mostrados()[1].titulo, QStringLiteral("Cargar Logo"));
    EXPECT_EQ(m_impresora->paquetes().size(), 5);
    // The copies: the number as text.
    dialogos.respondo(Dialogos::Respuesta::Si);
    QTest::mouseClick(control<QPushButton>(&v, "CMDActualizar"), Qt::LeftButton);
    // The literal is split because a hex escape takes every hex digit that follows: "\x1C9" would
    // be read as one escape, not a separator and a 9.
    EXPECT_EQ(comandos(7).mid(5), (QList<QByteArray>{"*", "d\x1C"
                                                          "9\x1C"
                                                          "0"}));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Se ha cambiado la cantidad máxima de copias."));
}

// TEST_P bodies run only when instantiated; this supplies the engines as parameters.
TMOX_MOTORES_DE_PRUEBA(VentanasFiscales);

} // namespace
