// Mail sent to a real SMTP server on 127.0.0.1 (aiosmtpd): the message as the server receives
// it, a refused recipient among others, a server that never answers, STARTTLS with AUTH, the
// mail of an audited event (a credit excess among them) and the error mail with its attachments;
// the desktop mail program's arguments and the composer's remembered addresses.

#include "ArchivoIni.h"
#include "ArchivoUsuarios.h"
#include "Correo.h"
#include "CorreoEventos.h"
#include "CorreoSmtp.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "EnvioMailMAPI.h"
#include "FRMMailMain.h"
#include "MarcasDePrueba.h"
#include "MensajeCorreo.h"
#include "ProgramaFalso.h"
#include "Registro.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCredito.h"
#include "RutinasGeneralesNumeros.h"
#include "ServiciosCreditoSeguridad.h"
#include "ServidorSmtpDePrueba.h"
#include "TablaEventos.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// The message the transport tests start from. Its sender is an account with no domain, so
// DatosGenerales.DominioEmails has to be filled for it to become a whole address. The subject
// carries a line break followed by what looks like a header, and the text holds a line made of a
// single dot, accented letters and a pair of dots, so that one message exercises header cleaning,
// the SMTP end mark and the encoding.
Correo::MensajeSmtp mensaje(int puerto, const QString &para)
{
    Correo::MensajeSmtp m;
    m.de = QStringLiteral("ventas@");
    m.para = para;
    m.asunto = QStringLiteral("Login de Usuario\r\nBcc: intruso@x.com");
    m.texto = QStringLiteral("Línea uno\r\n.\r\nÑandú ..fin");
    m.servidor = QStringLiteral("127.0.0.1");
    m.puerto = puerto;
    m.prioridad = QStringLiteral("2");
    return m;
}

// Sends through the transport itself and compares what the server got with the fields of
// mensaje(). The transport answers with an empty optional when the mail went and with the error's
// text when it did not.
TEST(CorreoSmtp, ElServidorRecibeEncabezadosYTextoTalCual)
{
    ServidorSmtp servidor({});
    ASSERT_TRUE(servidor.listo());
    // The sender built by mensaje() stops at the "@"; this domain completes it, as the envelope
    // sender and the From header below both show.
    DatosGenerales.DominioEmails = QStringLiteral("firma.com.ar");
    CorreoSmtp::Transporte transporte(CorreoSmtp::Opciones{});
    const std::optional<QString> error =
        transporte.enviar(mensaje(servidor.puerto(), QStringLiteral("jefe@otra.com")));
    // Cleared right after the send because a failing ASSERT returns from the test at once, and the
    // domain is a global that the following tests would inherit.
    DatosGenerales.DominioEmails.clear();
    ASSERT_FALSE(error) << error->toStdString();
    const QList<QJsonObject> r = servidor.recibidos();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][QStringLiteral("de")].toString(), QStringLiteral("ventas@firma.com.ar"));
    EXPECT_EQ(r[0][QStringLiteral("para")].toArray().first().toString(),
              QStringLiteral("jefe@otra.com"));
    // The "texto" entry is the message as it travelled, with its headers, CRLF line ends and
    // encoded body. The company tests read "cuerpo" instead, where the body is already decoded.
    const QString texto = r[0][QStringLiteral("texto")].toString();
    EXPECT_TRUE(texto.contains(QStringLiteral("X-Priority: 2\r\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("From: <ventas@firma.com.ar>\r\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("To: <jefe@otra.com>\r\n")));
    // The line break of the subject cannot add a header.
    EXPECT_TRUE(
        texto.contains(QStringLiteral("Subject: Login de Usuario  Bcc: intruso@x.com\r\n")));
    // CR and LF each became a blank, which is why the subject above has two spaces before "Bcc:".
    // Those letters may remain inside the subject; at the start of a line they would be a header
    // of their own.
    EXPECT_FALSE(texto.contains(QStringLiteral("\r\nBcc:")));
    EXPECT_TRUE(texto.contains(QStringLiteral("charset=UTF-8")));
    // A body line of one "." is kept (the server does not take it for the end).
    EXPECT_TRUE(texto.contains(QStringLiteral("\r\n.\r\n"))) << texto.toStdString();
    // Quoted-printable writes each byte of a non-ASCII letter as "=" and two hexadecimal digits.
    // The accented i is the two bytes C3 AD in UTF-8, so it arrives as "=C3=AD".
    EXPECT_TRUE(texto.contains(QStringLiteral("L=C3=ADnea uno")));
}

// The moments carry a fixed offset from UTC, so the expected text does not depend on the time zone
// of the machine that runs the test. The header has English day and month names and a day without
// a leading zero.
TEST(CorreoSmtp, FechaConLaZonaReal)
{
    // The offset is given in seconds: -3 * 3600 is -10800, written as "-0300".
    const QDateTime momento(QDate(2024, 3, 3), QTime(9, 5, 7), QTimeZone(-3 * 3600));
    EXPECT_EQ(MensajeCorreo::FechaEncabezado(momento),
              QStringLiteral("Sun, 3 Mar 2024 09:05:07 -0300"));
    // An offset east of UTC must carry its plus sign: 2 * 3600 is 7200 seconds, written as
    // "+0200". The two-digit day is covered here too.
    const QDateTime madrid(QDate(2024, 7, 15), QTime(18, 0, 0), QTimeZone(2 * 3600));
    EXPECT_EQ(MensajeCorreo::FechaEncabezado(madrid),
              QStringLiteral("Mon, 15 Jul 2024 18:00:00 +0200"));
}

// The refused address stands first in the list, so the good one gets its mail only if sending goes
// on after a refusal.
TEST(CorreoSmtp, UnDestinatarioRechazadoNoDetieneAlOtro)
{
    ServidorSmtp servidor({QStringLiteral("--rechazo"), QStringLiteral("malo@x.com")});
    ASSERT_TRUE(servidor.listo());
    DialogosDePrueba dialogos;
    CorreoSmtp::Transporte transporte(CorreoSmtp::Opciones{});
    // Installed as a pointer to a local object, so it has to be withdrawn before transporte goes
    // out of scope. From here SendMailGenerico sends through it.
    Correo::instalarTransporte(&transporte);
    FRMMailWinsock::SendMailGenerico(
        QStringLiteral("yo@firma.com.ar"), QStringLiteral("malo@x.com;bueno@x.com"),
        QStringLiteral("E-Mail de Prueba"), QStringLiteral("E-Mail de Prueba usando Winsock."),
        QStringLiteral("127.0.0.1:") + QString::number(servidor.puerto()), QStringLiteral("3"),
        true);
    // Withdrawn before the checks, because an ASSERT that fails returns and destroys transporte
    // while it would still be installed.
    Correo::instalarTransporte(nullptr);
    const QList<QJsonObject> r = servidor.recibidos();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][QStringLiteral("para")].toArray().first().toString(),
              QStringLiteral("bueno@x.com"));
    // Two dialogs in this order: the refusal, then the success of the mail that did go. The size
    // is asserted first because the lines below index the list.
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(QStringLiteral("SMTP Error: ")))
        << dialogos.mostrados()[0].texto.toStdString();
    EXPECT_EQ(dialogos.mostrados()[1].texto,
              QStringLiteral("El mensaje fue enviado correctamente."));
}

// ControloDireccion returns an empty optional for a valid address and otherwise a message that
// quotes the text it refused. The first loop covers unusual forms that must pass, the table those
// that must not.
TEST(CorreoSmtp, CadaDireccionEsUnaSolaDireccion)
{
    // These pass although they look odd: a plus tag, an apostrophe, an IP address in brackets as
    // the domain, non-ASCII letters and a leading dash. The dash is valid in an address; it is
    // refused elsewhere, when the address would be handed to the desktop program.
    for (const char *buena : {"a@x.com", "juan.perez+ventas@firma.com.ar", "o'neil@x.com",
                              "x@[127.0.0.1]", "ñandú@sur.com.ar", "-x@y.com"})
        EXPECT_FALSE(Correo::ControloDireccion(QString::fromUtf8(buena))) << buena;
    // Each pair is a bad address and the fragment its error must contain. Control characters have
    // to come back escaped, so a CR LF is shown as the four characters \r\n and a NUL as \x00, and
    // the message stays on one line. The entry of 65 letters is one over the 64 that SMTP allows
    // before the "@".
    const QList<std::pair<QString, QString>> malas{
        {QString(), QStringLiteral("\"\"")},
        {QStringLiteral("ventas@"), QStringLiteral("\"ventas@\"")},
        {QStringLiteral("@x.com"), QStringLiteral("\"@x.com\"")},
        {QStringLiteral("a@x.com>\r\nDATA"), QStringLiteral("\"a@x.com>\\r\\nDATA\"")},
        {QStringLiteral("a@x.com\nRCPT TO:b@y.com"), QStringLiteral("a@x.com\\nRCPT")},
        {QStringLiteral("<a@x.com"), QStringLiteral("<a@x.com")},
        {QStringLiteral("a@x.com>"), QStringLiteral("a@x.com>")},
        {QStringLiteral("a b@x.com"), QStringLiteral("a b@x.com")},
        {QStringLiteral("a@x..com"), QStringLiteral("a@x..com")},
        {QStringLiteral(".a@x.com"), QStringLiteral(".a@x.com")},
        {QStringLiteral("a@-x.com"), QStringLiteral("a@-x.com")},
        {QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("@x.com"),
         QStringLiteral("a\\x00@x.com")},
        {QStringLiteral("--attach"), QStringLiteral("--attach")},
        {QStringLiteral("mailto:a@x.com"), QStringLiteral("mailto:a@x.com")},
        {QString(65, QLatin1Char('a')) + QStringLiteral("@x.com"), QStringLiteral("@x.com")},
    };
    for (const auto &[mala, nombrada] : malas) {
        const std::optional<QString> error = Correo::ControloDireccion(mala);
        // ASSERT and not EXPECT, since the next lines dereference the optional.
        ASSERT_TRUE(error) << mala.toStdString();
        EXPECT_TRUE(error->contains(nombrada)) << error->toStdString();
        EXPECT_TRUE(error->contains(QStringLiteral("no es válida"))) << error->toStdString();
    }
}

// What a recipient's text would make of the conversation if it reached the server: a second
// message, written inside the first, to another recipient.
const QString kInyectada =
    QStringLiteral("bueno@x.com>\r\nDATA\r\nSubject: falso\r\n\r\nfalso\r\n.\r\n"
                   "MAIL FROM:<yo@firma.com.ar>\r\nRCPT TO:<intruso@x.com");

// The text in kInyectada closes its first address with ">" and leaves the last one open, so the
// angle brackets put round a recipient would complete both commands. The test tries it in two
// places, on the transport directly and through SendMailGenerico, and then checks that an ordinary
// mail still arrives alone.
TEST(CorreoSmtp, UnaDireccionConSaltosDeLineaNoLlegaAlServidor)
{
    ServidorSmtp servidor({});
    ASSERT_TRUE(servidor.listo());
    CorreoSmtp::Transporte transporte(CorreoSmtp::Opciones{});
    // The transport itself refuses it, as recipient and as sender.
    Correo::MensajeSmtp m = mensaje(servidor.puerto(), kInyectada);
    // A complete sender replaces the one from mensaje(), which lacks its domain, so the recipient
    // is the one thing left to refuse. The check on the error's text confirms that it was.
    m.de = QStringLiteral("yo@firma.com.ar");
    std::optional<QString> error = transporte.enviar(m);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains(QStringLiteral("intruso@x.com"))) << error->toStdString();
    // Now the recipient is good and the sender holds the line break, because both end up in
    // commands of the same conversation.
    m = mensaje(servidor.puerto(), QStringLiteral("bueno@x.com"));
    m.de = QStringLiteral("yo@firma.com.ar>\r\nRCPT TO:<intruso@x.com");
    EXPECT_TRUE(transporte.enviar(m));
    // Covers both attempts above: neither left a message in the server.
    EXPECT_TRUE(servidor.recibidos().isEmpty());

    // The security rules' test mail: nothing goes, not even to the good recipient, and the
    // message names the bad one.
    DialogosDePrueba dialogos;
    // Up to here the transport was called directly; SendMailGenerico needs it installed.
    Correo::instalarTransporte(&transporte);
    const QString destino = QStringLiteral("127.0.0.1:") + QString::number(servidor.puerto());
    // The good recipient comes first on purpose. If the list were checked address by address while
    // sending, that mail would already be in the server when the bad one was found, so an empty
    // server shows that the whole list is checked beforehand.
    FRMMailWinsock::SendMailGenerico(QStringLiteral("yo@firma.com.ar"),
                                     QStringLiteral("otro@x.com;") + kInyectada,
                                     QStringLiteral("E-Mail de Prueba"), QStringLiteral("Texto"),
                                     destino, QStringLiteral("3"), true);
    EXPECT_TRUE(servidor.recibidos().isEmpty());
    // One dialog, with the warning icon and the refused text: no notice of success follows it.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.contains(QStringLiteral("RCPT TO:<intruso@x.com")))
        << dialogos.mostrados()[0].texto.toStdString();
    EXPECT_EQ(dialogos.mostrados()[0].icono, Dialogos::Icono::Exclamacion);

    // A good mail after it is one message to one recipient: nothing was left in the server.
    FRMMailWinsock::SendMailGenerico(QStringLiteral("yo@firma.com.ar"),
                                     QStringLiteral("bueno@x.com"), QStringLiteral("Prueba"),
                                     QStringLiteral("Texto"), destino, QStringLiteral("3"), false);
    Correo::instalarTransporte(nullptr);
    const QList<QJsonObject> r = servidor.recibidos();
    // The server keeps what it received during the whole test, so a size of one also covers the
    // earlier attempts.
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][QStringLiteral("para")].toArray(), QJsonArray{QStringLiteral("bueno@x.com")});
    EXPECT_FALSE(r[0][QStringLiteral("texto")].toString().contains(QStringLiteral("falso")));
}

TEST(CorreoSmtp, UnServidorMudoSeAbandonaAlVencerElTiempo)
{
    ServidorSmtp servidor({QStringLiteral("--silencioso")});
    ASSERT_TRUE(servidor.listo());
    CorreoSmtp::Opciones opciones;
    opciones.segundos = 2;
    CorreoSmtp::Transporte transporte(opciones);
    QElapsedTimer reloj;
    reloj.start();
    const std::optional<QString> error =
        transporte.enviar(mensaje(servidor.puerto(), QStringLiteral("a@x.com")));
    EXPECT_TRUE(error);
    EXPECT_LT(reloj.elapsed(), 10000);
}

// Three sends to one server that demands TLS credentials, each differing in a single condition: a
// certificate that is not known, the same one accepted, and then a password file with wider
// permissions. Just the second may arrive.
TEST(CorreoSmtp, StarttlsConCuentaYCertificado)
{
    QTemporaryDir dir;
    const QString cert = dir.filePath(QStringLiteral("cert.pem"));
    const QString clave = dir.filePath(QStringLiteral("clave.pem"));
    // Makes a self-signed certificate valid for one day, with an unencrypted key so that the
    // server can load it without a prompt. The address goes in subjectAltName as an IP because the
    // client connects by IP and checks the certificate against it. The openssl program must be on
    // PATH; QProcess::execute returns a negative number if it cannot start it, and the test ends
    // here.
    ASSERT_EQ(QProcess::execute(
                  QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                   QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                   QStringLiteral("-keyout"), clave, QStringLiteral("-out"), cert}),
              0);
    ServidorSmtp servidor({QStringLiteral("--certificado"), cert, QStringLiteral("--clave"), clave,
                           QStringLiteral("--usuario"), QStringLiteral("ventas"),
                           QStringLiteral("--contrasena"), QStringLiteral("Secreta99")});
    ASSERT_TRUE(servidor.listo());
    const QString netrc = dir.filePath(QStringLiteral("netrc"));
    {
        // The inner braces destroy the QFile, which writes out and closes it before the transport
        // reads it. The machine and login in the line must match the server and the user given in
        // the options.
        QFile f(netrc);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("machine 127.0.0.1 login ventas password Secreta99\n");
    }
    // Set explicitly because the permissions of a new file depend on the process's umask, and a
    // file that others can read is refused, as the end of this test shows.
    QFile::setPermissions(netrc, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    DatosGenerales.DominioEmails = QStringLiteral("firma.com.ar");
    CorreoSmtp::Opciones opciones;
    opciones.usuario = QStringLiteral("ventas");
    opciones.archivoNetrc = netrc;
    opciones.segundos = 10;
    // The server's certificate is checked: unknown, it is refused.
    CorreoSmtp::Transporte desconfiado(opciones);
    std::optional<QString> error =
        desconfiado.enviar(mensaje(servidor.puerto(), QStringLiteral("a@x.com")));
    ASSERT_TRUE(error);
    // The error text may be shown to the user or logged, so it must not repeat the password.
    EXPECT_FALSE(error->contains(QStringLiteral("Secreta99")));
    EXPECT_TRUE(servidor.recibidos().isEmpty());

    // A self-signed certificate is its own issuer, so naming it as the accepted certificates is
    // enough for the check to pass. A second transport is built with the completed options.
    opciones.certificados = cert;
    CorreoSmtp::Transporte transporte(opciones);
    error = transporte.enviar(mensaje(servidor.puerto(), QStringLiteral("a@x.com")));
    ASSERT_FALSE(error) << error->toStdString();
    const QList<QJsonObject> r = servidor.recibidos();
    ASSERT_EQ(r.size(), 1);
    EXPECT_TRUE(r[0][QStringLiteral("tls")].toBool());

    // A password file that others can read is not used.
    QFile::setPermissions(netrc, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                     QFileDevice::ReadOther);
    // The transport that has just succeeded is used again, with the file now at 0604. Its refusal
    // shows that the permissions are looked at when sending and not just once, when the transport
    // is built.
    error = transporte.enviar(mensaje(servidor.puerto(), QStringLiteral("a@x.com")));
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains(QStringLiteral("0600")));
    // Still the one message of the successful send.
    EXPECT_EQ(servidor.recibidos().size(), 1);
    DatosGenerales.DominioEmails.clear();
}

// A company whose mail rows name the test's server, and a user with an address.
class CorreoDeLaEmpresa : public EmpresaDePrueba
{
protected:
    // Prepares the state that the mail code reads from globals and from the TABLAS table: the
    // company, its mail domain, the user's profile and the row with the server's address.
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, not from
        // this one. Without this check the lines below would use a base that may not have been
        // opened.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Points the registry at a file in the test's own temporary folder, so that what the tests
        // read and write there is apart from the settings of the user running them.
        qputenv("TMOX_REGISTRO", m_dir.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
        ASSERT_TRUE(m_servidor.listo());
        ConstantesInicio::CargoEventos();
        DirectorioEmpresaActual = base->carpeta();
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferretería del Sur");
        DatosGenerales.DominioEmails = QStringLiteral("firma.com.ar");
        ArchivoUsuarios::Usuario u;
        u.Nombre = QStringLiteral("VENTAS");
        u.Email = QStringLiteral("ventas@firma.com.ar");
        // The address in this profile is the one the event and error mails must show as their
        // sender.
        PerfilUsuario = ArchivoUsuarios::ArmoPerfil(u);
        fila(QStringLiteral("SI1710000000"),
             QStringLiteral("127.0.0.1:") + QString::number(m_servidor.puerto()));
    }
    // GoogleTest also runs this when SetUp failed or skipped, so nothing here depends on SetUp
    // having reached its end.
    void TearDown() override
    {
        qunsetenv("TMOX_REGISTRO");
        PerfilUsuario.clear();
        DatosGenerales.NombreEmpresa.clear();
        DatosGenerales.DominioEmails.clear();
        DirectorioEmpresaActual.clear();
        Correo::instalar(nullptr);
        // The transports that the tests install are locals of the test body and are already
        // destroyed at this point. Clearing the pointer keeps the next test from reaching one of
        // them.
        Correo::instalarTransporte(nullptr);
        EmpresaDePrueba::TearDown();
    }
    // Adds a row to TABLAS. The row for an event's recipients has as key "SI171" followed by the
    // event's code: 0010101 is found under SI1710010101 and 4010105 under SI1714010105. The key
    // with zeros after the prefix holds the server as host:port. It inserts and does not replace,
    // so a key already present must be deleted first.
    void fila(const QString &clave, const QString &funcion)
    {
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE, FUNCION) VALUES (") +
                RutinasBaseDatos::ComillasSQL(clave) + QStringLiteral(", ") +
                RutinasBaseDatos::ComillasSQLExactas(funcion) + QLatin1Char(')'));
    }

    QTemporaryDir m_dir;
    // Being a member, the server is created with the fixture, before SetUp runs, and that is why
    // SetUp can already write its port into the table. Each test gets a fresh one with no messages
    // in it.
    ServidorSmtp m_servidor{{}};
};

TEST_P(CorreoDeLaEmpresa, ElMailDeUnEventoLlegaConSusDatos)
{
    // Three recipients in 42 characters, padded to 99 and then with one blank more, so the value
    // is 100 long as in a column filled to its width. The last address has no domain and is
    // followed by the blanks, so it comes out right only if they are removed before the domain is
    // added.
    fila(QStringLiteral("SI1710010101"),
         QStringLiteral("jefe@otra.com;ventas@firma.com.ar;auditor@")
                 .leftJustified(99, QLatin1Char(' ')) +
             QLatin1Char(' '));
    CorreoSmtp::Transporte transporte(CorreoSmtp::Opciones{});
    Correo::instalarTransporte(&transporte);
    FRMMailWinsock::SendMail(QStringLiteral("0010101"), QStringLiteral("Ingresó desde la caja"));
    // Of the three addresses in the row one is the user's own and is dropped, which leaves two
    // messages, in the order of the list.
    const QList<QJsonObject> r = m_servidor.recibidos();
    // The sender's own address gets nothing; one conversation per recipient.
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0][QStringLiteral("para")].toArray(), QJsonArray{QStringLiteral("jefe@otra.com")});
    EXPECT_EQ(r[1][QStringLiteral("para")].toArray(),
              QJsonArray{QStringLiteral("auditor@firma.com.ar")});
    for (const QJsonObject &m : r) {
        EXPECT_EQ(m[QStringLiteral("de")].toString(), QStringLiteral("ventas@firma.com.ar"));
        const QString texto = m[QStringLiteral("texto")].toString();
        EXPECT_TRUE(texto.contains(QStringLiteral("Subject: Login de Usuario\r\n")));
        EXPECT_TRUE(texto.contains(QStringLiteral("X-Priority: 3\r\n")));
        const QStringList cuerpo = m[QStringLiteral("cuerpo")].toString().split(QLatin1Char('\n'));
        // The lines below index up to 8, so at least nine are needed. The date line is compared by
        // its beginning alone because the time changes with every run.
        ASSERT_GE(cuerpo.size(), 9) << m[QStringLiteral("cuerpo")].toString().toStdString();
        EXPECT_TRUE(cuerpo[0].isEmpty());
        EXPECT_TRUE(cuerpo[1].startsWith(QStringLiteral("Fecha y Hora: ")));
        EXPECT_EQ(cuerpo[2], QStringLiteral("Empresa: Ferretería del Sur"));
        EXPECT_EQ(cuerpo[3], QStringLiteral("Usuario: VENTAS"));
        EXPECT_EQ(cuerpo[6], QStringLiteral("Codigo de Accion: 0010101"));
        EXPECT_TRUE(cuerpo[7].isEmpty());
        EXPECT_EQ(cuerpo[8], QStringLiteral("Ingresó desde la caja"));
    }
    // An event's mail goes out without telling the user; a dialog appears when something fails, as
    // the next test checks.
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

// Uses a server of its own that refuses one address, in place of the fixture's. The first event
// has that address in its list, the second a list that is not valid at all.
TEST_P(CorreoDeLaEmpresa, UnEventoMuestraElRechazoYUnaDireccionInvalidaNoEnviaNada)
{
    ServidorSmtp rechaza({QStringLiteral("--rechazo"), QStringLiteral("malo@x.com")});
    ASSERT_TRUE(rechaza.listo());
    // SetUp has already written this key, and fila() would add a second row beside it with the
    // other server's port.
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI1710000000'"));
    fila(QStringLiteral("SI1710000000"),
         QStringLiteral("127.0.0.1:") + QString::number(rechaza.puerto()));
    fila(QStringLiteral("SI1710010101"), QStringLiteral("malo@x.com;bueno@x.com"));
    CorreoSmtp::Transporte transporte(CorreoSmtp::Opciones{});
    Correo::instalarTransporte(&transporte);
    FRMMailWinsock::SendMail(QStringLiteral("0010101"), QString());
    // The refusal is shown; the other recipient still gets the mail, and no success is told.
    QList<QJsonObject> r = rechaza.recibidos();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][QStringLiteral("para")].toArray(), QJsonArray{QStringLiteral("bueno@x.com")});
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(QStringLiteral("SMTP Error: ")))
        << dialogos.mostrados()[0].texto.toStdString();

    // A rule whose list was written with line breaks in it: refused before any conversation.
    dialogos.olvido();
    fila(QStringLiteral("SI1710010102"),
         QStringLiteral("bueno@x.com;otro@x.com>\r\nRCPT TO:<intruso@x.com"));
    FRMMailWinsock::SendMail(QStringLiteral("0010102"), QString());
    r = rechaza.recibidos();
    // The count does not move: the message in it is the good recipient's from the first event, and
    // the second event added none, although its first address is valid.
    EXPECT_EQ(r.size(), 1);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.contains(QStringLiteral("no es válida")));
    EXPECT_TRUE(dialogos.mostrados()[0].texto.contains(QStringLiteral("intruso@x.com")));
}

// Follows attachments from their path to the name, content and type that the server decodes from
// the message.
TEST_P(CorreoDeLaEmpresa, CadaAdjuntoEsElArchivoNombrado)
{
    CorreoUsuario::InstaloCorreo();
    // Names that a joined list, or a quoted header parameter, would take apart.
    const QString programa = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // The first name, cut at its ";", would give a second piece equal to the name of the running
    // test program. The others have a quote, a backslash, and a blank with a non-ASCII letter,
    // which need escaping or encoding in the header that carries the file name.
    const QStringList nombres{QStringLiteral("C1.informe;") + programa,
                              QStringLiteral("comilla\".txt"), QStringLiteral("barra\\.txt"),
                              QStringLiteral("año 2024.txt")};
    QStringList rutas;
    for (const QString &n : nombres) {
        rutas << m_dir.filePath(n);
        QFile f(rutas.last());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The path has already been added, so the contents are numbered from 1: the file at index
        // 0 holds "contenido 1". The check further down uses i + 1 for the same reason, and would
        // notice two attachments that had changed places.
        f.write("contenido " + QByteArray::number(rutas.size()));
    }
    QString texto;
    // With false as the fourth argument the mail goes to the SMTP server. The desktop tests pass
    // true and it goes to the mail program instead. The result is 0 on success, and texto receives
    // the message for the user in both cases.
    ASSERT_EQ(RutinasGenerales::EnvioMailMAPI(QStringLiteral("jefe@otra.com"),
                                              QStringLiteral("Informe"), QStringLiteral("Va."),
                                              false, texto, rutas),
              0)
        << texto.toStdString();
    const QList<QJsonObject> r = m_servidor.recibidos();
    ASSERT_EQ(r.size(), 1);
    const QJsonObject adjuntos = r[0][QStringLiteral("adjuntos")].toObject();
    // The number of attachments is compared as well as their contents, because a name taken apart
    // would show up as an additional entry.
    EXPECT_EQ(adjuntos.keys().size(), nombres.size())
        << QJsonDocument(adjuntos).toJson().toStdString();
    for (qsizetype i = 0; i < nombres.size(); ++i)
        EXPECT_EQ(adjuntos[nombres[i]].toString(), QStringLiteral("contenido %1").arg(i + 1))
            << nombres[i].toStdString();

    // Each part says what it holds, by the file's name: a PDF as a PDF, a name the mail program
    // cannot know as plain data.
    const QJsonObject tipos = r[0][QStringLiteral("tipos")].toObject();
    EXPECT_EQ(tipos[nombres[0]].toString(), QStringLiteral("application/octet-stream"));
    EXPECT_EQ(tipos[nombres[3]].toString(), QStringLiteral("text/plain"));
    // A name without its folder says for sure no file: refused, nothing sent.
    EXPECT_NE(RutinasGenerales::EnvioMailMAPI(QStringLiteral("jefe@otra.com"),
                                              QStringLiteral("Informe"), {}, false, texto,
                                              {programa}),
              0);
    EXPECT_TRUE(texto.contains(QStringLiteral("no indica su carpeta"))) << texto.toStdString();
    // The refused mail left no trace; the count is that of the first one.
    EXPECT_EQ(m_servidor.recibidos().size(), 1);

    // A voucher's PDF goes as a PDF.
    const QString pdf = m_dir.filePath(QStringLiteral("CP0000001-000100000001-OP.pdf"));
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
    }
    ASSERT_EQ(RutinasGenerales::EnvioMailMAPI(QStringLiteral("jefe@otra.com"),
                                              QStringLiteral("Orden"), QStringLiteral("Va."), false,
                                              texto, {pdf}),
              0)
        << texto.toStdString();
    ASSERT_EQ(m_servidor.recibidos().size(), 2);
    EXPECT_EQ(m_servidor.recibidos()[1][QStringLiteral("tipos")]
                  .toObject()[QFileInfo(pdf).fileName()]
                  .toString(),
              QStringLiteral("application/pdf"));
}

// The error mail takes its recipient from the E-MAIL key of the base's ini file and attaches that
// file together with the log. The attached copy has to lose its passwords while the file on disk
// keeps them.
TEST_P(CorreoDeLaEmpresa, ElMailDeErrorLlevaLaBaseIniSinClaves)
{
    const QString baseIni = base->carpeta() + QStringLiteral("Tmo7Base.ini");
    // The literals decay to const char * when the tuples are deduced, so the four have one type
    // and can form the list that the loop runs over. PWD appears in two sections so that removing
    // it from DATABASE alone is not enough.
    for (const auto &[seccion, clave, valor] :
         {std::tuple{"DATABASE", "TIPO", "SQLITE"}, std::tuple{"DATABASE", "PWD", "Secreta99"},
          std::tuple{"DATABASE", "E-MAIL", "asesor@otra.com"},
          std::tuple{"CONTABILIDAD", "PWD", "Contable77"}})
        ASSERT_TRUE(ArchivoIni::grabo(baseIni, QLatin1String(seccion), QLatin1String(clave),
                                      QLatin1String(valor)));
    {
        QFile log(base->carpeta() + QStringLiteral("Tmox7.log"));
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.write("01/03/2024 10:00:00 Error 3021\r\n");
    }
    CorreoUsuario::InstaloCorreo();
    RutinasBaseDatos::EnvioErrorPorMail(QStringLiteral("Facturación"),
                                        QStringLiteral("Error Nº 3021"));
    const QList<QJsonObject> r = m_servidor.recibidos();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][QStringLiteral("para")].toArray(),
              QJsonArray{QStringLiteral("asesor@otra.com")});
    EXPECT_EQ(r[0][QStringLiteral("de")].toString(), QStringLiteral("ventas@firma.com.ar"));
    const QJsonObject adjuntos = r[0][QStringLiteral("adjuntos")].toObject();
    EXPECT_EQ(adjuntos[QStringLiteral("Tmox7.log")].toString(),
              QStringLiteral("01/03/2024 10:00:00 Error 3021\r\n"));
    // The address and the engine must still be there: that shows the copy is the real file without
    // its passwords, and not an empty one that would pass the two negative checks below.
    const QString enviada = adjuntos[QStringLiteral("Tmo7Base.ini")].toString();
    EXPECT_TRUE(enviada.contains(QStringLiteral("asesor@otra.com"))) << enviada.toStdString();
    EXPECT_TRUE(enviada.contains(QStringLiteral("SQLITE")));
    EXPECT_FALSE(enviada.contains(QStringLiteral("Secreta99")));
    EXPECT_FALSE(enviada.contains(QStringLiteral("Contable77")));
    // The company's own file keeps its passwords.
    EXPECT_EQ(ArchivoIni::leo(baseIni, QStringLiteral("DATABASE"), QStringLiteral("PWD"), {}),
              QStringLiteral("Secreta99"));
    EXPECT_EQ(dialogos.titulos(), QStringList({QStringLiteral("Enviar el error por Mail"),
                                               QStringLiteral("Enviar mail")}));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("El Mail fue enviado a la bandeja de salida sin errores."));
}

// A supervisor who approves, as the password prompt answers; the mail goes out as installed.
class AprobadorDePrueba final : public ServiciosCredito::Interfaz
{
public:
    // The returned name is taken as that of the approving supervisor and must appear in the mail's
    // "Aprobo" line.
    std::optional<QString> AprueboExceso(const QString &) override
    {
        return QStringLiteral("JEFE");
    }
    // Installing this object replaces the whole interface, the mail included, so it passes the
    // event on itself. Otherwise the approved excess would not reach the server.
    void EnvioCorreoEvento(const QString &codigo, const QString &texto) override
    {
        FRMMailWinsock::SendMail(codigo, texto);
    }
};

// Three credit checks that exceed the limit, differing in who decides: the user alone, a
// supervisor's prompt that is closed, and a supervisor who approves. The expected result is 6
// where the voucher goes on and 7 where it stops.
TEST_P(CorreoDeLaEmpresa, ElExcesoDeCreditoLlegaAlServidorYUnAvisoCanceladoDetiene)
{
    fila(QStringLiteral("SI1714010105"), QStringLiteral("jefe@otra.com"));
    fila(QStringLiteral("SI1713040111"), QStringLiteral("jefe@otra.com"));
    CorreoSmtp::Transporte transporte(CorreoSmtp::Opciones{});
    Correo::instalarTransporte(&transporte);
    // Fixes the decimal comma, which together with the two decimals set below makes the mail write
    // 12.5 as "12,50".
    MarcasDePrueba marcas(QLatin1Char(','));
    DatosGenerales.DecimalImporte = 2;
    const RutinasDorsel::ExposicionCredito e{1000, 0, 0, 0};

    // The user decides alone: the installed services mail the excess.
    ServiciosCreditoSeguridad::Instalo();
    dialogos.respondo(Dialogos::Respuesta::Si);
    // The limit of 1000 is already taken up by the 1000 in e, so the whole of the new amount is
    // excess: 12.5 here, and 3 in the last call. The "F" at the end leads to event 4010105, the
    // "C" of the last call to 3040111.
    EXPECT_EQ(RutinasDorsel::ControloCredito(QStringLiteral("L"), 1000, e, 1, 12.5,
                                             QStringLiteral("N"), QStringLiteral("C1"),
                                             QStringLiteral("F")),
              6);
    // A supervisor is asked for and the prompt is closed without one: the voucher stops.
    QTimer cierro;
    // The prompt is modal and keeps ControloCredito waiting in an event loop of its own, so the
    // test cannot close it from the next line. The timer fires inside that loop. It repeats every
    // 50 ms, so a tick that comes before the prompt is open finds no modal widget, does nothing,
    // and the next one tries again.
    QObject::connect(&cierro, &QTimer::timeout, [] {
        if (QWidget *w = QApplication::activeModalWidget())
            w->close();
    });
    cierro.start(50);
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_EQ(RutinasDorsel::ControloCredito(QStringLiteral("L"), 1000, e, 1, 1,
                                             QStringLiteral("S"), QStringLiteral("C1"),
                                             QStringLiteral("C")),
              7);
    // Stopped so that it does not close a window opened by the next check.
    cierro.stop();
    // A supervisor approves: the mail names him.
    AprobadorDePrueba aprobador;
    ServiciosCredito::instalar(&aprobador);
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_EQ(RutinasDorsel::ControloCredito(QStringLiteral("L"), 1000, e, 1, 3,
                                             QStringLiteral("S"), QStringLiteral("C1"),
                                             QStringLiteral("C")),
              6);
    // Withdrawn while aprobador still exists, since it was installed by its address.
    ServiciosCredito::instalar(nullptr);

    const QList<QJsonObject> r = m_servidor.recibidos();
    // Three checks but two mails: the one whose prompt was closed must not send any.
    ASSERT_EQ(r.size(), 2);
    const QString primero = r[0][QStringLiteral("cuerpo")].toString();
    EXPECT_TRUE(primero.contains(QStringLiteral("Codigo de Accion: 4010105")));
    EXPECT_TRUE(primero.contains(QStringLiteral("Cliente: C1\nImporte Excedido: 12,50")))
        << primero.toStdString();
    const QString segundo = r[1][QStringLiteral("cuerpo")].toString();
    EXPECT_TRUE(segundo.contains(QStringLiteral("Codigo de Accion: 3040111")));
    EXPECT_TRUE(segundo.contains(QString(QStringLiteral("Cliente: C1\nAprobo: JEFE\nImporte "
                                                        "Excedido: ") +
                                         RutinasGenerales::FormateoNumero(3, 2))))
        << segundo.toStdString();
}

// Supplies the parameters for the TEST_P cases of this fixture; without them GoogleTest has no
// instance of those tests to run.
TMOX_MOTORES_DE_PRUEBA(CorreoDeLaEmpresa);

// A fake desktop mail program on PATH that writes its arguments, one per line.
class CorreoDeEscritorio : public ::testing::Test
{
protected:
    // The fake program has to be on PATH before a mail is sent, and is: m_programa is a member,
    // created before SetUp. The registry file goes in its folder, apart from the user's settings.
    void SetUp() override
    {
        qputenv("TMOX_REGISTRO",
                (m_programa.carpeta() + QStringLiteral("/registro.ini")).toLocal8Bit());
        CorreoUsuario::InstaloCorreo();
        DatosGenerales.DominioEmails = QStringLiteral("firma.com.ar");
    }
    void TearDown() override
    {
        // One of the tests sets this variable to make the fake program fail; left in place it
        // would make the following ones fail too.
        qunsetenv("XDG_SALIDA");
        qunsetenv("TMOX_REGISTRO");
        PerfilUsuario.clear();
        DatosGenerales.DominioEmails.clear();
        Correo::instalar(nullptr);
        Correo::instalarTransporte(nullptr);
    }
    QStringList argumentos() const { return m_programa.argumentos(); }
    ProgramaFalso m_programa{QStringLiteral("xdg-email")};
};

// The recipients arrive as one text and must come out as separate arguments. Entries end at ";",
// blanks and line breaks around them are dropped, and empty entries are skipped. The prefixes
// "cc:" and "CCO:" become --cc and --bcc, whereas a recipient without a prefix goes last, after
// the options.
TEST_F(CorreoDeEscritorio, ConVentanaDelProgramaLosDatosVanComoArgumentos)
{
    const QString adjunto = m_programa.carpeta() + QStringLiteral("/factura.pdf");
    // Creates an empty file, which the temporary QFile closes at the end of the statement. It has
    // to exist, because an attachment that is not there is refused.
    QFile(adjunto).open(QIODevice::WriteOnly);
    QString texto;
    const qint32 r = RutinasGenerales::EnvioMailMAPI(
        QStringLiteral(" ventas@ ;\r\ncc:compras@;;CCO:jefe@otra.com; "), QStringLiteral("Factura"),
        QStringLiteral("Adjunto la factura."), true, texto, {adjunto});
    EXPECT_EQ(r, 0) << texto.toStdString();
    EXPECT_EQ(
        argumentos(),
        QStringList({QStringLiteral("--cc"), QStringLiteral("compras@firma.com.ar"),
                     QStringLiteral("--bcc"), QStringLiteral("jefe@otra.com"),
                     QStringLiteral("--subject"), QStringLiteral("Factura"),
                     QStringLiteral("--body"), QStringLiteral("Adjunto la factura."),
                     QStringLiteral("--attach"), adjunto, QStringLiteral("ventas@firma.com.ar")}));
    EXPECT_EQ(texto, QStringLiteral("El Mail fue enviado a la bandeja de salida sin errores."));
}

TEST_F(CorreoDeEscritorio, FallosDelProgramaYAdjuntosFaltantes)
{
    QString texto;
    // The file named does not exist. It is looked for before the program is started, so the fake
    // one records no arguments.
    EXPECT_NE(RutinasGenerales::EnvioMailMAPI(QStringLiteral("a@x.com"), QStringLiteral("S"), {},
                                              true, texto,
                                              {m_programa.carpeta() + QStringLiteral("/no.pdf")}),
              0);
    EXPECT_TRUE(texto.contains(QStringLiteral("no.pdf")));
    EXPECT_TRUE(argumentos().isEmpty());

    // The fake program ends with this number as its exit code, and EnvioMailMAPI must return it
    // unchanged.
    qputenv("XDG_SALIDA", "3");
    EXPECT_EQ(RutinasGenerales::EnvioMailMAPI(QStringLiteral("a@x.com"), QStringLiteral("S"), {},
                                              true, texto, {}),
              3);
    EXPECT_TRUE(
        texto.startsWith(QStringLiteral("El envio del Mail a la bandeja de salida falló.")));

    // With no folder on PATH that holds the program it cannot even be started. That is a different
    // failure from an exit code, and its text must name the program.
    qputenv("PATH", "/nonexistent");
    EXPECT_NE(RutinasGenerales::EnvioMailMAPI(QStringLiteral("a@x.com"), QStringLiteral("S"), {},
                                              true, texto, {}),
              0);
    EXPECT_TRUE(texto.contains(QStringLiteral("xdg-email")));
}

// The program receives its recipients as plain arguments, so one that starts with a dash would be
// read as an option. Two refusals prevent it: one for entries that are not an address, one for
// addresses that are valid but begin with "-".
TEST_F(CorreoDeEscritorio, UnDestinatarioNuncaEsUnaOpcionDelPrograma)
{
    // A customer's mail account as it could be stored: the line break splits it in two
    // entries that the program would take for an option and its value.
    QString texto;
    for (const QString &lista :
         {QStringLiteral("cliente@sur.com.ar;--attach\n/etc/hostname"),
          QStringLiteral("CC:--attach=/etc/hostname"), QStringLiteral("CCO:a@x.com --utf8")}) {
        EXPECT_NE(
            RutinasGenerales::EnvioMailMAPI(lista, QStringLiteral("Factura"), {}, true, texto, {}),
            0)
            << lista.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("no es válida"))) << texto.toStdString();
        EXPECT_TRUE(argumentos().isEmpty()) << argumentos().join(QLatin1Char(' ')).toStdString();
    }
    // After the loop texto holds the message of the last list, whose entry has a blank in it. It
    // must be quoted whole, not cut at the blank.
    EXPECT_TRUE(texto.contains(QStringLiteral("a@x.com --utf8")));

    // A valid address that begins with "-" would be one of xdg-email's options, which takes no
    // "--" to end them: it is refused wherever it stands, and the program never runs.
    for (const QString &lista : {QStringLiteral("-f@x.com"), QStringLiteral("a@x.com;CC:-f@x.com"),
                                 QStringLiteral("a@x.com;CCO:--utf8@x.com")}) {
        // ControloDireccion accepts a leading dash, so these entries get past the first check and
        // need this one, which has its own text. The three lists put the address as main
        // recipient, as copy and as blind copy.
        EXPECT_NE(
            RutinasGenerales::EnvioMailMAPI(lista, QStringLiteral("Factura"), {}, true, texto, {}),
            0)
            << lista.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("empieza con \"-\""))) << texto.toStdString();
        EXPECT_TRUE(argumentos().isEmpty()) << argumentos().join(QLatin1Char(' ')).toStdString();
    }
}

// The xdg-email that the desktop installs, with a mail program of the test's own standing in for
// the user's: it opens the message with its recipients, subject and attachment.
TEST(CorreoDeEscritorioReal, ElXdgEmailInstaladoAbreElMensajeConSuAdjunto)
{
    ProgramaFalso lector(QStringLiteral("lector-de-correo"));
    // Nothing of the user's desktop: xdg-email finds no desktop and no mail handler of its own,
    // and hands the message to the program that BROWSER names.
    const QByteArray variables[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS",
                                    "XDG_CONFIG_DIRS", "HOME"};
    // Keeps the previous values so that they can be put back. qgetenv gives a null array for a
    // variable that is not defined, which differs from one defined as empty, and the restoring
    // loop relies on that difference.
    QList<QPair<QByteArray, QByteArray>> antes;
    for (const QByteArray &v : variables) {
        antes.append({v, qgetenv(v.constData())});
        qputenv(v.constData(), lector.carpeta().toLocal8Bit());
    }
    const QByteArray sinDefinir[] = {"XDG_CURRENT_DESKTOP",     "DESKTOP_SESSION",
                                     "KDE_FULL_SESSION",        "GNOME_DESKTOP_SESSION_ID",
                                     "MATE_DESKTOP_SESSION_ID", "DISPLAY",
                                     "WAYLAND_DISPLAY",         "DBUS_SESSION_BUS_ADDRESS"};
    for (const QByteArray &v : sinDefinir) {
        antes.append({v, qgetenv(v.constData())});
        qunsetenv(v.constData());
    }
    antes.append({"BROWSER", qgetenv("BROWSER")});
    qputenv("BROWSER", "lector-de-correo");
    // The desktop's own opener beside it, which the test programs otherwise replace with one
    // that opens nothing.
    antes.append({"PATH", qgetenv("PATH")});
    // Puts the folder of the installed xdg-email first, so the other desktop tools beside it are
    // found before their replacements. The folder of the fake reader stays on PATH behind it,
    // which lets BROWSER name the reader without a path.
    qputenv("PATH",
            (QFileInfo(QStandardPaths::findExecutable(QStringLiteral("xdg-email"))).absolutePath() +
             QLatin1Char(':') + qEnvironmentVariable("PATH"))
                .toLocal8Bit());
    CorreoUsuario::InstaloCorreo();
    const QString adjunto = lector.carpeta() + QStringLiteral("/factura.pdf");
    QFile(adjunto).open(QIODevice::WriteOnly);

    QString texto;
    const qint32 r = RutinasGenerales::EnvioMailMAPI(
        QStringLiteral("ventas@sur.com.ar"), QStringLiteral("Factura"), {}, true, texto, {adjunto});
    // The environment is restored before the checks, because an ASSERT that fails would leave the
    // test without reaching code placed after it.
    for (const auto &[v, valor] : antes)
        if (valor.isNull())
            qunsetenv(v.constData());
        else
            qputenv(v.constData(), valor);
    Correo::instalar(nullptr);
    Correo::instalarTransporte(nullptr);

    EXPECT_EQ(r, 0) << texto.toStdString();
    // The address handed over is a mailto URI, its path escaped where it must be.
    const QStringList recibido = lector.argumentos();
    // The reader gets the whole message as a single argument. It is decoded before comparing, so
    // the test does not depend on which characters xdg-email chose to escape.
    ASSERT_EQ(recibido.size(), 1) << recibido.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(QUrl::fromPercentEncoding(recibido.first().toUtf8()),
              QStringLiteral("mailto:ventas@sur.com.ar?subject=Factura&attach=") + adjunto);
}

// The composer keeps its addresses in the user's section of the registry under the keys "00" to
// "20", the newest first. The test fills all 21, sends to one new address and one already known,
// and reads the list back.
TEST_F(CorreoDeEscritorio, ElComponedorRecuerdaLasVeintiunDireccionesMasNuevas)
{
    DialogosDePrueba dialogos;
    PerfilUsuario = QStringLiteral("VENTAS");
    const QString seccion = QStringLiteral("Emails\\VENTAS");
    for (int i = 0; i <= 20; ++i)
        Registry::GraboRegistro(seccion, QString::number(i).rightJustified(2, QLatin1Char('0')),
                                QStringLiteral("viejo%1@x.com").arg(i));
    // Reads 22 keys, one more than may be kept, so that the last has to come back empty. A list
    // that grew past its limit would show up there.
    const auto recordadas = [&seccion] {
        QStringList l;
        for (int i = 0; i <= 21; ++i)
            l << Registry::LeoRegistro(seccion,
                                       QString::number(i).rightJustified(2, QLatin1Char('0')));
        return l;
    };
    // Opens a new window for each send, so the addresses come from the registry again; the count
    // of 21 holds before the first send and also after it. It returns whether the box chkArray0 is
    // ticked after the click.
    const auto envio = [](const QString &para) {
        FRMMailMain ventana;
        ventana.show();
        auto *combo = ventana.findChild<QComboBox *>(QStringLiteral("COMEmail"));
        EXPECT_EQ(combo->count(), 21);
        combo->setEditText(para);
        ventana.findChild<QPushButton *>(QStringLiteral("butArray0"))->click();
        return ventana.findChild<QCheckBox *>(QStringLiteral("chkArray0"))->isChecked();
    };

    EXPECT_FALSE(envio(QStringLiteral("nuevo@x.com; viejo5@x.com")));
    // The typed addresses go first in the order typed, and the older ones follow without the
    // repeated one. Two are taken, so 19 places remain for the 20 others: numbers 0 to 4 and 6 to
    // 19 stay and number 20 drops out. The empty text added at the end stands for the key past the
    // limit.
    QStringList esperadas{QStringLiteral("nuevo@x.com"), QStringLiteral("viejo5@x.com")};
    for (int i = 0; i <= 20; ++i)
        if (i != 5 && esperadas.size() < 21)
            esperadas << QStringLiteral("viejo%1@x.com").arg(i);
    esperadas << QString();
    EXPECT_EQ(recordadas(), esperadas);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("E-Mail"));
    EXPECT_EQ(argumentos().last(), QStringLiteral("viejo5@x.com"));

    // Without recipients the mail program's window shows, and no message: nothing is learnt.
    dialogos.olvido();
    EXPECT_TRUE(envio(QStringLiteral("  ")));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    // The list is the same as after the first send: a text of blanks is not stored as an address.
    EXPECT_EQ(recordadas(), esperadas);
}

} // namespace
