// The notification mails of audited events and the plain mail of the security rules, sent to a
// fake SMTP transport: who gets them, what they say, through which server and port, and when
// nothing goes out.

#include "ArchivoUsuarios.h"
#include "Conexiones.h"
#include "Correo.h"
#include "CorreoEventos.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "RutinasBaseDatos.h"
#include "TablaEventos.h"

#include <QDate>
#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>

namespace {

using Dialogos::Icono;

// Keeps every message in memory instead of delivering it. Construction installs the object in
// Correo and destruction takes it out, so a fixture member is enough to cover a whole test. Correo
// is handed a bare pointer to this object, so it must live as long as mails can be sent. Use one
// at a time: the destructor leaves no transport at all, not the one before.
class TransporteDePrueba final : public Correo::TransporteSmtp
{
public:
    TransporteDePrueba() { Correo::instalarTransporte(this); }
    ~TransporteDePrueba() override { Correo::instalarTransporte(nullptr); }
    // The message is recorded before the refusal is looked at, so enviados counts attempts, not
    // deliveries. An empty optional means the mail was accepted; a text is the error the sending
    // code has to show.
    std::optional<QString> enviar(const Correo::MensajeSmtp &mensaje) override
    {
        enviados.append(mensaje);
        if (rechazo.contains(mensaje.para))
            return QStringLiteral("SMTP Error: 550 buzón inexistente");
        return std::nullopt;
    }
    // Recipients in the order they were tried, repeats included, so comparing the list checks
    // order and number as well as addresses.
    QStringList destinatarios() const
    {
        QStringList d;
        for (const Correo::MensajeSmtp &m : enviados)
            d << m.para;
        return d;
    }
    QList<Correo::MensajeSmtp> enviados;
    QStringList rechazo; // recipients the server refuses
};

// Day number counted from 30 December 1899, the zero day of OLE Automation dates: 31 December 1899
// gives 1 and 1 January 1900 gives 2. The result has no fraction, that is, no time of day.
double serial(const QDate &fecha)
{
    return static_cast<double>(QDate(1899, 12, 30).daysTo(fecha));
}

ArchivoUsuarios::Usuario usuarioConCorreo(const char *nombre, const char *email)
{
    ArchivoUsuarios::Usuario u;
    u.Nombre = QString::fromLatin1(nombre);
    u.Email = QString::fromLatin1(email);
    return u;
}

// A company folder with users: JUAN and ANA active, PEDRO disabled, LUIS whose account expired
// yesterday, SOFIA whose account expires tomorrow, and VENTAS, who sends.
void grabo(const QString &carpeta)
{
    // Read once, so that yesterday and tomorrow are taken from the same day even if midnight
    // passes while the list is built. Being relative to today, the expiry cases do not go stale.
    const QDate hoy = QDate::currentDate();
    QList<ArchivoUsuarios::Usuario> usuarios{usuarioConCorreo("VENTAS", "ventas@firma.com.ar"),
                                             usuarioConCorreo("JUAN", "juan@firma.com.ar"),
                                             usuarioConCorreo("ANA", "ana@firma.com.ar"),
                                             usuarioConCorreo("PEDRO", "pedro@firma.com.ar"),
                                             usuarioConCorreo("LUIS", "luis@firma.com.ar"),
                                             usuarioConCorreo("SOFIA", "sofia@firma.com.ar")};
    // The indexes follow the order of the list above: 3 is PEDRO, 4 is LUIS, 5 is SOFIA. A user
    // put in before them shifts the three, so new ones belong at the end.
    usuarios[3].Inhabilitado = true;
    usuarios[4].VencimientoCuenta = serial(hoy.addDays(-1));
    usuarios[5].VencimientoCuenta = serial(hoy.addDays(1));
    // An ASSERT returns from the function it stands in, which must therefore return void; it ends
    // this helper, not the test that called it.
    ASSERT_TRUE(ArchivoUsuarios::GraboArchivo(carpeta, {}, usuarios, QStringLiteral("Prueba")));
}

// --- The users' addresses --------------------------------------------------------------------

TEST(EmailUsuario, SoloDeUsuariosHabilitadosYVigentes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    DialogosDePrueba dialogos;
    // EmailUsuario takes only a name and finds the folder through this global. It is cleared
    // before the last check below, which also keeps later tests from pointing at a temporary
    // folder that is deleted when this test ends.
    DirectorioEmpresaActual = dir.path() + QLatin1Char('/');
    grabo(DirectorioEmpresaActual);
    // Blanks around the name are ignored, as " JUAN " shows. Disabled, expired, unknown and empty
    // names all give an empty address, so a caller cannot tell one reason from another.
    const QList<std::pair<const char *, const char *>> casos{
        {"JUAN", "juan@firma.com.ar"},
        {" JUAN ", "juan@firma.com.ar"},
        {"SOFIA", "sofia@firma.com.ar"},
        {"PEDRO", ""},
        {"LUIS", ""},
        {"NADIE", ""},
        {"", ""},
    };
    for (const auto &[nombre, email] : casos)
        EXPECT_EQ(FRMMailWinsock::EmailUsuario(QString::fromLatin1(nombre)),
                  QString::fromLatin1(email))
            << nombre;
    // The lookups that found nothing are silent too.
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    // With no company folder nothing is read, and no users file is made where the program runs.
    DirectorioEmpresaActual.clear();
    EXPECT_EQ(FRMMailWinsock::EmailUsuario(QStringLiteral("JUAN")), QString());
}

// --- The plain mail ----------------------------------------------------------------------------

class EnvioGenerico : public ::testing::Test
{
protected:
    // Sender, subject and text are fixed here, so a test varies only recipients, server, result
    // message and priority. A test that needs another sender has to call SendMailGenerico itself.
    // The empty default priority goes out as "3".
    void envio(const QString &para, const QString &servidor, bool muestro = true,
               const QString &prioridad = {})
    {
        FRMMailWinsock::SendMailGenerico(
            QStringLiteral("yo@firma.com.ar"), para, QStringLiteral("E-Mail de Prueba"),
            QStringLiteral("E-Mail de Prueba usando Winsock."), servidor, prioridad, muestro);
    }
    // GoogleTest builds a new fixture for each test, so the messages shown, the mails recorded and
    // the list of refused recipients start empty every time.
    DialogosDePrueba dialogos;
    TransporteDePrueba transporte;
};

TEST_F(EnvioGenerico, UnMailPorDestinatarioConElTextoTalCual)
{
    envio(QStringLiteral(" a@x.com ;;  ; yo@firma.com.ar;b@y.com"), QStringLiteral("smtp.x.com"));
    // The sender's own address is not left out of a plain mail.
    EXPECT_EQ(transporte.destinatarios(),
              QStringList({QStringLiteral("a@x.com"), QStringLiteral("yo@firma.com.ar"),
                           QStringLiteral("b@y.com")}));
    // The const view keeps the loop from detaching the list, which a range-for over a non-const Qt
    // container may do.
    for (const Correo::MensajeSmtp &m : std::as_const(transporte.enviados)) {
        EXPECT_EQ(m.de, QStringLiteral("yo@firma.com.ar"));
        EXPECT_EQ(m.asunto, QStringLiteral("E-Mail de Prueba"));
        EXPECT_EQ(m.texto, QStringLiteral("E-Mail de Prueba usando Winsock."));
        EXPECT_EQ(m.prioridad, QStringLiteral("3"));
    }
    // With muestro on there is one result message per recipient, not one per call. The size is
    // asserted first because the lines below index the list.
    ASSERT_EQ(dialogos.mostrados().size(), 3);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("El mensaje fue enviado correctamente."));
    EXPECT_EQ(dialogos.mostrados()[0].icono, Icono::Informacion);

    // Both records are emptied so that the second half counts only its own mail and messages.
    transporte.enviados.clear();
    dialogos.olvido();
    // With muestro off a successful mail shows nothing. The priority " 2 " is trimmed before it
    // reaches the transport.
    envio(QStringLiteral("a@x.com"), QStringLiteral("smtp.x.com"), false, QStringLiteral(" 2 "));
    ASSERT_EQ(transporte.enviados.size(), 1);
    EXPECT_EQ(transporte.enviados[0].prioridad, QStringLiteral("2"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_F(EnvioGenerico, ServidorYPuerto)
{
    // In a row with a null host the port is a filler: the loop moves on before comparing it.
    struct Caso
    {
        const char *servidor;
        const char *host; // nullptr: refused, nothing sent
        int puerto;
    };
    // The part after the colon is the port. None, or an empty one as in "smtp.x.com:", means 25,
    // and blanks around host and port are dropped. Text that is not a number, 0, a negative number
    // and 70000, which is above the highest TCP port 65535, are refused, and so is ":25", which
    // has no host.
    const Caso casos[] = {
        {"smtp.x.com", "smtp.x.com", 25},  {"smtp.x.com:587", "smtp.x.com", 587},
        {"smtp.x.com:", "smtp.x.com", 25}, {" smtp.x.com : 2525 ", "smtp.x.com", 2525},
        {"10.0.0.5:465", "10.0.0.5", 465}, {"smtp.x.com:abc", nullptr, 0},
        {"smtp.x.com:0", nullptr, 0},      {"smtp.x.com:70000", nullptr, 0},
        {"smtp.x.com:-25", nullptr, 0},    {":25", nullptr, 0},
    };
    for (const Caso &c : casos) {
        // Emptied for every row, since the checks below expect exactly one mail or one message per
        // server text.
        transporte.enviados.clear();
        dialogos.olvido();
        envio(QStringLiteral("a@x.com"), QString::fromLatin1(c.servidor));
        if (c.host == nullptr) {
            EXPECT_TRUE(transporte.enviados.isEmpty()) << c.servidor;
            // The refusal is reported once and with the exclamation icon, unlike a blank server,
            // which is passed over in silence.
            ASSERT_EQ(dialogos.mostrados().size(), 1) << c.servidor;
            EXPECT_EQ(dialogos.mostrados()[0].icono, Icono::Exclamacion);
            continue;
        }
        ASSERT_EQ(transporte.enviados.size(), 1) << c.servidor;
        EXPECT_EQ(transporte.enviados[0].servidor, QString::fromLatin1(c.host)) << c.servidor;
        EXPECT_EQ(transporte.enviados[0].puerto, c.puerto) << c.servidor;
    }
}

TEST_F(EnvioGenerico, ElTextoDelServidorNoSeMuestra)
{
    // An installation that wrote its account into the server text must not see it on screen.
    envio(QStringLiteral("a@x.com"), QStringLiteral("cuenta:Secreta99@smtp.x.com:587"));
    EXPECT_TRUE(transporte.enviados.isEmpty());
    // The refusal still has to be shown. It just may not quote the server text, neither the part
    // before the at sign nor the host after it.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_FALSE(dialogos.mostrados()[0].texto.contains(QStringLiteral("Secreta99")));
    EXPECT_FALSE(dialogos.mostrados()[0].texto.contains(QStringLiteral("smtp.x.com")));
}

TEST_F(EnvioGenerico, SinRemitenteServidorODestinatariosNoSeEnviaNada)
{
    // Each pair of rows leaves out one piece, first empty and then blank: the sender, the
    // recipients, the server. The recipients " ; ;" hold only separators and blanks and count as
    // none.
    const QList<std::array<const char *, 3>> casos{
        {"", "a@x.com", "smtp.x.com"},         {"  ", "a@x.com", "smtp.x.com"},
        {"yo@firma.com.ar", "", "smtp.x.com"}, {"yo@firma.com.ar", " ; ;", "smtp.x.com"},
        {"yo@firma.com.ar", "a@x.com", ""},    {"yo@firma.com.ar", "a@x.com", "   "},
    };
    // Calls the function directly because envio fixes the sender. Result messages are asked for,
    // so the empty list checked after the loop shows that a missing piece is passed over silently
    // and not reported as a failure.
    for (const auto &[de, para, servidor] : casos)
        FRMMailWinsock::SendMailGenerico(QString::fromLatin1(de), QString::fromLatin1(para),
                                         QStringLiteral("Asunto"), QStringLiteral("Texto"),
                                         QString::fromLatin1(servidor), QStringLiteral("3"), true);
    EXPECT_TRUE(transporte.enviados.isEmpty());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

// One refused recipient does not stop the list. The messages come in the order of the recipients:
// the refusal first, then the success of the second one.
TEST_F(EnvioGenerico, UnRechazoSeMuestraYLosDemasSeIntentan)
{
    transporte.rechazo << QStringLiteral("malo@x.com");
    envio(QStringLiteral("malo@x.com;bueno@x.com"), QStringLiteral("smtp.x.com"));
    EXPECT_EQ(transporte.destinatarios(),
              QStringList({QStringLiteral("malo@x.com"), QStringLiteral("bueno@x.com")}));
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    // The text is the one the transport returned, shown unchanged.
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("SMTP Error: 550 buzón inexistente"));
    EXPECT_EQ(dialogos.mostrados()[0].icono, Icono::Exclamacion);
    EXPECT_EQ(dialogos.mostrados()[1].icono, Icono::Informacion);
}

// A plain TEST without the fixture, so no transport is installed: the earlier fixtures took theirs
// out when they were destroyed. Together with the silent success above it shows that muestro hides
// good results only; a failure appears with either value.
TEST(EnvioSinTransporte, ElFalloSeMuestraAunSinPedirElResultado)
{
    for (const bool muestro : {false, true}) {
        // Declared inside the loop so that each pass starts with no messages and can expect
        // exactly one.
        DialogosDePrueba dialogos;
        FRMMailWinsock::SendMailGenerico(
            QStringLiteral("yo@firma.com.ar"), QStringLiteral("a@x.com"),
            QStringLiteral("E-Mail de Prueba"), QStringLiteral("Texto"),
            QStringLiteral("smtp.x.com"), QStringLiteral("3"), muestro);
        ASSERT_EQ(dialogos.mostrados().size(), 1) << muestro;
        const Dialogos::Mensaje &m = dialogos.mostrados()[0];
        EXPECT_EQ(m.icono, Icono::Exclamacion);
        EXPECT_TRUE(m.texto.contains(QStringLiteral("no fue enviado"))) << m.texto.toStdString();
    }
}

// --- The mail of an audited event --------------------------------------------------------------

class CorreoDeEventos : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure in the base only returns from the base's SetUp. Without this
        // check the lines below would run on and use a company that was not set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        ConstantesInicio::CargoEventos();
        DirectorioEmpresaActual = base->carpeta();
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferretería del Sur");
        grabo(DirectorioEmpresaActual);
        // The logged-in user is the sender: the mails below leave from the address in this
        // profile. The tests that need nobody logged in, or a user without an address, overwrite
        // it.
        PerfilUsuario =
            ArchivoUsuarios::ArmoPerfil(usuarioConCorreo("VENTAS", "ventas@firma.com.ar"));
        // The server text lives in the same table as the rules, under the SI171 prefix followed by
        // seven zeros where a rule has its event code.
        fila(QStringLiteral("SI1710000000"), QStringLiteral("smtp.firma.com.ar:587"));
    }
    // These globals outlive the fixture, so they are emptied for the next test. GoogleTest calls
    // TearDown after a skipped or failed SetUp as well, so the clearing does not depend on how far
    // the set-up got.
    void TearDown() override
    {
        PerfilUsuario.clear();
        DatosGenerales.NombreEmpresa.clear();
        DirectorioEmpresaActual.clear();
        EmpresaDePrueba::TearDown();
    }
    // The row as the rules window saves it: FUNCION exactly as given.
    void fila(const QString &clave, const QString &funcion)
    {
        // The old row goes first, so calling this again with the same key replaces the row. The
        // priority test relies on that, as it saves one rule three times.
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = ") +
                RutinasBaseDatos::ComillasSQL(clave));
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE, FUNCION) VALUES (") +
                RutinasBaseDatos::ComillasSQL(clave) + QStringLiteral(", ") +
                RutinasBaseDatos::ComillasSQLExactas(funcion) + QLatin1Char(')'));
    }
    void regla(const QString &codigo, const QString &destinatarios, const QString &prioridad)
    {
        fila(QStringLiteral("SI171") + codigo,
             destinatarios.leftJustified(99, QLatin1Char(' '), true) + prioridad);
    }
    TransporteDePrueba transporte;
};

TEST_P(CorreoDeEventos, ElMailDelLoginLlegaALosDestinatariosDeLaRegla)
{
    regla(QStringLiteral("0010101"),
          QStringLiteral("JUAN;jefe@otra.com;ventas@firma.com.ar;PEDRO; LUIS ;NADIE;; ANA ;SOFIA"),
          QStringLiteral("2"));
    // A second of slack on either side of the call, because the mail gives its time in whole
    // seconds.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    FRMMailWinsock::SendMail(QStringLiteral("0010101"), QString());
    const QDateTime despues = QDateTime::currentDateTime().addSecs(1);

    // User codes become their addresses; the sender's own, the disabled, the expired and the
    // unknown users get nothing.
    EXPECT_EQ(
        transporte.destinatarios(),
        QStringList({QStringLiteral("juan@firma.com.ar"), QStringLiteral("jefe@otra.com"),
                     QStringLiteral("ana@firma.com.ar"), QStringLiteral("sofia@firma.com.ar")}));
    ASSERT_FALSE(transporte.enviados.isEmpty());
    const Correo::MensajeSmtp &m = transporte.enviados[0];
    EXPECT_EQ(m.de, QStringLiteral("ventas@firma.com.ar"));
    EXPECT_EQ(m.asunto, QStringLiteral("Login de Usuario"));
    EXPECT_EQ(m.servidor, QStringLiteral("smtp.firma.com.ar"));
    EXPECT_EQ(m.puerto, 587);
    EXPECT_EQ(m.prioridad, QStringLiteral("2"));

    // Nine pieces: an empty first line, six lines of data, an empty line and the caller's own
    // text, which is empty in this call.
    const QStringList lineas = m.texto.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lineas.size(), 9) << m.texto.toStdString();
    EXPECT_EQ(lineas[0], QString());
    ASSERT_TRUE(lineas[1].startsWith(QStringLiteral("Fecha y Hora: ")));
    // "Fecha y Hora: " is 14 characters long, so the date starts at index 14.
    const QDateTime fecha =
        QDateTime::fromString(lineas[1].mid(14), QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    ASSERT_TRUE(fecha.isValid()) << lineas[1].toStdString();
    // The lower limit is cut to the whole second as well. If the call starts at 10:15:30.700,
    // antes is 10:15:29.700 and the limit 10:15:29.000, and a mail that says 10:15:30 passes.
    EXPECT_GE(fecha, antes.addMSecs(-antes.time().msec()));
    EXPECT_LE(fecha, despues);
    EXPECT_EQ(lineas[2], QStringLiteral("Empresa: Ferretería del Sur"));
    EXPECT_EQ(lineas[3], QStringLiteral("Usuario: VENTAS"));
    EXPECT_EQ(lineas[4],
              QStringLiteral("Usuario Windows: ") + RutinasBaseDatos::NombreUsuarioRed());
    EXPECT_EQ(lineas[5], QStringLiteral("Nombre PC: ") + RutinasBaseDatos::NombreComputadora());
    EXPECT_EQ(lineas[6], QStringLiteral("Codigo de Accion: 0010101"));
    EXPECT_EQ(lineas[7], QString());
    EXPECT_EQ(lineas[8], QString());
    // Whatever happens to the mail, the caller is not told.
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(CorreoDeEventos, SoloSeSaltaLaEntradaIgualAlRemitenteLetraPorLetra)
{
    // Four entries, one mail: each is turned into an address and trimmed before it is compared
    // with the sender, and the comparison is case-sensitive.
    regla(QStringLiteral("0010101"),
          QStringLiteral("ventas@firma.com.ar;Ventas@Firma.com.ar;VENTAS;ventas@firma.com.ar "),
          QStringLiteral("3"));
    FRMMailWinsock::SendMail(QStringLiteral("0010101"), QString());
    // The user's own code and the same address trimmed are the sender; another spelling is not.
    EXPECT_EQ(transporte.destinatarios(), QStringList{QStringLiteral("Ventas@Firma.com.ar")});
}

TEST_P(CorreoDeEventos, LaPrioridadEsElUltimoCaracterDeLaRegla)
{
    // The second case stores a blank as character 100, the third stores only 99 characters; both
    // go out with the normal priority "3".
    const QList<std::pair<QString, QString>> casos{
        {QStringLiteral("4"), QStringLiteral("4")},
        {QStringLiteral(" "), QStringLiteral("3")},
        {QString(), QStringLiteral("3")},
    };
    for (const auto &[guardada, enviada] : casos) {
        transporte.enviados.clear();
        regla(QStringLiteral("2050110"), QStringLiteral("compras@firma.com.ar"), guardada);
        FRMMailWinsock::SendMail(QStringLiteral("2050110"), QStringLiteral("OC 0001-00000042"));
        ASSERT_EQ(transporte.enviados.size(), 1) << guardada.toStdString();
        EXPECT_EQ(transporte.enviados[0].prioridad, enviada) << guardada.toStdString();
        EXPECT_EQ(transporte.enviados[0].asunto, QStringLiteral("Aprobar Orden de Compra"));
        // The caller's text follows the event code after one empty line, with nothing added behind
        // it.
        EXPECT_TRUE(transporte.enviados[0].texto.endsWith(
            QStringLiteral("Codigo de Accion: 2050110\r\n\r\nOC 0001-00000042")));
    }
    // A server row without a port goes to port 25.
    transporte.enviados.clear();
    // Blanks around the text and a colon with no port after it are accepted here just as in the
    // plain mail.
    fila(QStringLiteral("SI1710000000"), QStringLiteral("  smtp.firma.com.ar:  "));
    FRMMailWinsock::SendMail(QStringLiteral("2050110"), QString());
    ASSERT_EQ(transporte.enviados.size(), 1);
    EXPECT_EQ(transporte.enviados[0].servidor, QStringLiteral("smtp.firma.com.ar"));
    EXPECT_EQ(transporte.enviados[0].puerto, 25);
}

TEST_P(CorreoDeEventos, CuandoNoSeEnviaNada)
{
    // A complete rule with a valid recipient. The cases about the user and the server use it, so
    // that the missing address or server is the only reason for sending nothing.
    regla(QStringLiteral("0010102"), QStringLiteral("jefe@otra.com"), QStringLiteral("3"));
    regla(QStringLiteral("0010104"), QString(), QStringLiteral("2"));
    regla(QStringLiteral("0010103"), QStringLiteral("ventas@firma.com.ar;PEDRO;LUIS"),
          QStringLiteral("3"));
    regla(QStringLiteral("9999999"), QStringLiteral("jefe@otra.com"), QStringLiteral("3"));
    // A stray row keyed by the prefix alone must not give the unused entries of the event
    // table a rule.
    regla(QString(), QStringLiteral("jefe@otra.com"), QStringLiteral("3"));
    // Kept because the first two cases overwrite the global; the loop puts it back before each
    // case is prepared.
    const QString perfil = PerfilUsuario;
    struct Caso
    {
        const char *motivo;
        std::function<void()> preparo;
        QString codigo;
    };
    // The order matters. The last two cases blank and then delete the server row, and nothing
    // restores it, so a case added after them would send nothing for that reason and prove nothing
    // of its own. New cases belong before them.
    const QList<Caso> casos{
        {"the user has no address",
         [] { PerfilUsuario = ArchivoUsuarios::ArmoPerfil(usuarioConCorreo("VENTAS", "")); },
         QStringLiteral("0010102")},
        {"nobody is logged in", [] { PerfilUsuario.clear(); }, QStringLiteral("0010102")},
        {"the code is not an audited event", [] {}, QStringLiteral("9999999")},
        {"an empty code", [] {}, QString()},
        {"the event has no rule", [] {}, QStringLiteral("0010105")},
        {"the rule's recipients are blank", [] {}, QStringLiteral("0010104")},
        {"only the sender, a disabled and an expired user", [] {}, QStringLiteral("0010103")},
        {"the server row is blank",
         [this] { fila(QStringLiteral("SI1710000000"), QStringLiteral("   ")); },
         QStringLiteral("0010102")},
        {"the server row is missing",
         [this] { ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI1710000000'")); },
         QStringLiteral("0010102")},
    };
    for (const Caso &c : casos) {
        PerfilUsuario = perfil;
        c.preparo();
        FRMMailWinsock::SendMail(c.codigo, QString());
        // The list is not emptied between cases, so one mail sent by mistake also fails the cases
        // after it; the first motive printed is the one to look at.
        EXPECT_TRUE(transporte.enviados.isEmpty()) << c.motivo;
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(finales.isEmpty());
}

// A TEST_P body runs only when its suite is instantiated, which is done here; the TEST and TEST_F
// cases above need no such line.
TMOX_MOTORES_DE_PRUEBA(CorreoDeEventos);

} // namespace
