// The access ticket against the double of the login service, on both engines: the request
// signed by the firm's certificate and verified by the double, the ticket kept in memory and in
// AFIPWSAA with its token and sign encrypted, reused by another workstation, asked for again
// near its expiry, after a mode switch, and every refusal reported with the row saying why.

#include "AFIPWSTicket.h"
#include "EmpresaAfip.h"
#include "Secretos.h"

#include <QDomDocument>
#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

// Parameterised fixture for the cases below. ObtengoTicketAcceso returns true both for a ticket
// reused and for one newly obtained, so the cases tell them apart by counting the "login" requests
// that reached the double.
class TicketAcceso : public EmpresaAfip
{
protected:
    // The tokens the double issued.
    QStringList tokensEmitidos()
    {
        // Reads the double's JSON array in the company's folder. If the file cannot be opened,
        // readAll gives nothing, the parsed document holds no array and the list comes back empty,
        // so a comparison with an expected token fails instead of crashing.
        QFile f(base->carpeta() + QStringLiteral("afip/tickets.json"));
        f.open(QIODevice::ReadOnly);
        QStringList t;
        for (const QJsonValue &v : QJsonDocument::fromJson(f.readAll()).array())
            t << v.toString();
        return t;
    }
    QString horaDelDoble(const QDateTime &t)
    {
        // Writes the wall clock of t as it stands, with a constant fraction and offset and no zone
        // conversion: 10:15:00 becomes "T10:15:00.482-03:00" whatever the zone of the machine
        // running the test.
        return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QStringLiteral(".482-03:00");
    }
};

TEST_P(TicketAcceso, LaFirmaDeLaEmpresaObtieneUnTicketQueSeGuardaCifrado)
{
    // An ASSERT, because everything after it reads the ticket obtained; on failure the titles of
    // the dialogs shown are printed, which tell the refusal.
    ASSERT_TRUE(AFIPWS::ObtengoTicketAcceso(QStringLiteral("wsfe")))
        << titulosVistos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(servidor->cuenta(QStringLiteral("login")), 1);
    // Held by value, since the comparisons further down need the first ticket after DescartoTicket
    // has emptied the memory.
    const AFIPWS::Ticket t = AFIPWS::TicketEnMemoria();
    // Comparing the whole list proves two things at once: the double issued exactly one token, and
    // it is the one in memory.
    ASSERT_EQ(tokensEmitidos(), QStringList{t.token});
    EXPECT_EQ(t.servicio, QStringLiteral("wsfe"));

    Recordset fila = LecturaDe(
        *ConexionGestion, QStringLiteral("SELECT * FROM AFIPWSAA WHERE UNIQUEID=?"), {t.uniqueId});
    ASSERT_FALSE(fila.Eof());
    // Zero marks a row that holds a ticket. A refused request leaves another value here, which the
    // last test of the suite relies on when it counts rows.
    EXPECT_EQ(fila.Fields(QStringLiteral("CODIGOERROR")).toInt(), 0);
    EXPECT_EQ(fila.Texto(QStringLiteral("MODO")), QStringLiteral("T"));
    EXPECT_EQ(fila.Texto(QStringLiteral("SERVICIO")), QStringLiteral("wsfe"));
    EXPECT_EQ(fila.Texto(QStringLiteral("USUARIO")), QStringLiteral("CAJERO"));
    // An exact comparison: the expiry in memory and the one read back from the column must agree
    // to the last unit, on whichever engine is running.
    EXPECT_EQ(fila.Fields(QStringLiteral("EXPIRATIONTIME")).toDateTime(), t.expiracion);
    // What the double verified is the request stored, byte for byte, with the row's number.
    const QString pedido = fila.Texto(QStringLiteral("XMLENVIADO"));
    EXPECT_EQ(QString::fromUtf8(servidor->ultimoPedidoTicket()), pedido);
    EXPECT_TRUE(pedido.contains(QStringLiteral("<uniqueId>%1</uniqueId>").arg(t.uniqueId)));
    const QString guardada = fila.Texto(QStringLiteral("XMLDEVUELTO"));
    EXPECT_FALSE(guardada.contains(t.token));
    EXPECT_FALSE(guardada.contains(t.sign));
    // The two checks before would also pass on an empty answer. The prefix shows that the token
    // element was kept and that its content was replaced by the encrypted form.
    EXPECT_TRUE(guardada.contains(QStringLiteral("<token>gcm:")));
    // The secrets never reach a log.
    EXPECT_FALSE(Secretos::Oculto(QStringLiteral("x ") + t.token).contains(t.token));

    // Held in memory, then (another workstation, nothing in memory) from the table.
    ASSERT_TRUE(AFIPWS::ObtengoTicketAcceso(QStringLiteral("wsfe")));
    AFIPWS::DescartoTicket();
    ASSERT_TRUE(AFIPWS::ObtengoTicketAcceso(QStringLiteral("wsfe")));
    // Still one login after three successful calls: the first went to the double, the second was
    // answered from memory and the third from the row.
    EXPECT_EQ(servidor->cuenta(QStringLiteral("login")), 1);
    // Equal to the values issued, so the encrypted token and sign of the row were decrypted on the
    // way back to memory.
    EXPECT_EQ(AFIPWS::TicketEnMemoria().token, t.token);
    EXPECT_EQ(AFIPWS::TicketEnMemoria().sign, t.sign);
    EXPECT_EQ(AFIPWS::TicketEnMemoria().uniqueId, t.uniqueId);

    // Another service, and the first again from its row.
    ASSERT_TRUE(AFIPWS::ObtengoTicketAcceso(QStringLiteral("wsfex")));
    EXPECT_EQ(servidor->cuenta(QStringLiteral("login")), 2);
    ASSERT_TRUE(AFIPWS::ObtengoTicketAcceso(QStringLiteral("wsfe")));
    EXPECT_EQ(servidor->cuenta(QStringLiteral("login")), 2);
    // The ticket for "wsfex" had taken the place in memory, so finding the first token here shows
    // that the row of "wsfe" was loaded again.
    EXPECT_EQ(AFIPWS::TicketEnMemoria().token, t.token);
    EXPECT_TRUE(titulosVistos().isEmpty());
}

TEST_P(TicketAcceso, UnTicketCercaDeVencerOTraUnCambioDeModoSePideOtraVez)
{
    const QDateTime ahora = QDateTime::currentDateTime();
    // A ticket issued a minute ago with twenty seconds left: not yet expired by the clock, but too
    // near its end to be handed out.
    servidor->ordeno({{"generado", horaDelDoble(ahora.addSecs(-60))},
                      {"vence", horaDelDoble(ahora.addSecs(20))}});
    ASSERT_TRUE(AFIPWS::ObtengoTicketAcceso(QStringLiteral("wsfe")));
    // Drops the ordered times. Otherwise the next ticket would also have twenty seconds left and
    // the third call could not reuse it.
    servidor->ordeno({});
    // Twenty seconds from expiry: neither the one in memory nor its row serves.
    ASSERT_TRUE(AFIPWS::ObtengoTicketAcceso(QStringLiteral("wsfe")));
    EXPECT_EQ(servidor->cuenta(QStringLiteral("login")), 2);
    AFIPWS::DescartoTicket();
    ASSERT_TRUE(AFIPWS::ObtengoTicketAcceso(QStringLiteral("wsfe")));
    // With the memory emptied, the answer must come from the second ticket's row; picking the
    // first row, which is about to expire, would raise the count to 3.
    EXPECT_EQ(servidor->cuenta(QStringLiteral("login")), 2);

    DatosGenerales.WSModo = QStringLiteral("P");
    ASSERT_TRUE(AFIPWS::ObtengoTicketAcceso(QStringLiteral("wsfe")));
    // Neither the ticket in memory nor the rows stored under the earlier mode serve once WSModo is
    // "P", though they are for the same service and have not expired.
    EXPECT_EQ(servidor->cuenta(QStringLiteral("login")), 3);
    EXPECT_EQ(AFIPWS::TicketEnMemoria().modo, QStringLiteral("P"));
}

TEST_P(TicketAcceso, ConUnCambioDeHorarioLasHorasSeCorren)
{
    DatosGenerales.WSCambioHorario = 1;
    // The lambda is evaluated at each reading, so this clock keeps running, one hour behind the
    // machine's.
    AFIPWS::InstaloReloj(
        [] { return QDateTime(QDate::currentDate(), QTime::currentTime()).addSecs(-3600); });
    const QDateTime ahora = QDateTime::currentDateTime();
    // Example: at 15:00 on the machine the double answers 13:59 to 14:10. One hour of
    // WSCambioHorario turns that into 14:59 to 15:10, ten minutes after the machine's time.
    servidor->ordeno({{"generado", horaDelDoble(ahora.addSecs(-3600 - 60))},
                      {"vence", horaDelDoble(ahora.addSecs(-3600 + 600))}});
    ASSERT_TRUE(AFIPWS::ObtengoTicketAcceso(QStringLiteral("wsfe")));
    // The answer's times plus the hour: the ticket is valid for ten minutes of the shifted
    // clock, and so reused from its row.
    const QDateTime vence = AFIPWS::TicketEnMemoria().expiracion;
    // The two seconds of tolerance absorb the fraction that horaDelDoble replaces.
    EXPECT_LE(qAbs(vence.secsTo(ahora.addSecs(600))), 2);
    AFIPWS::DescartoTicket();
    ASSERT_TRUE(AFIPWS::ObtengoTicketAcceso(QStringLiteral("wsfe")));
    EXPECT_EQ(servidor->cuenta(QStringLiteral("login")), 1);
}

TEST_P(TicketAcceso, UnaClaveQueNoAbreElCertificadoSePideUnaVezPorSesion)
{
    DatosGenerales.WSCertificadoPassword = QStringLiteral("vieja");
    // Cancelled: the login fails as with a wrong password, and is not asked again.
    EXPECT_FALSE(AFIPWS::ObtengoTicketAcceso(QStringLiteral("wsfe")));
    EXPECT_FALSE(AFIPWS::ObtengoTicketAcceso(QStringLiteral("wsfe")));
    // Two failed calls but a single prompt: the cancelled one is remembered until
    // OlvidoClavePedida.
    ASSERT_EQ(textos.pedidos.size(), 1);
    EXPECT_EQ(textos.pedidos[0].titulo, QStringLiteral("Obtener Token y Sign"));
    EXPECT_TRUE(textos.pedidos[0].propuesto.isEmpty()) << "the old password is never shown";
    // In a new session the one typed opens it and stays for the rest of it.
    AFIPWS::OlvidoClavePedida();
    textos.respuestas << QString::fromLatin1(ServidorAfip::kClaveFirma);
    ASSERT_TRUE(AFIPWS::ObtengoTicketAcceso(QStringLiteral("wsfe")));
    // The password typed is written over the old one in the settings, which is how later calls of
    // the session find it without asking.
    EXPECT_EQ(DatosGenerales.WSCertificadoPassword, QLatin1String(ServidorAfip::kClaveFirma));
    EXPECT_EQ(textos.pedidos.size(), 2);
    EXPECT_FALSE(CuentaDe(*ConexionGestion,
                          QStringLiteral("SELECT COUNT(*) FROM AFIPWSAA WHERE DESCRIPCIONERROR "
                                         "LIKE '%clave-de-la-firma%'")) > 0);
}

TEST_P(TicketAcceso, OtraFirmaNoLeeElTicketGuardado)
{
    DatosGenerales.WSCertificado = ServidorAfip::certificados().otraFirmaP12;
    // Leaves a row for the same service and mode, far from expiry, so that the certificate is the
    // one thing that differs in the second call.
    ASSERT_TRUE(AFIPWS::ObtengoTicketAcceso(QStringLiteral("wsfe")));
    AFIPWS::DescartoTicket();
    DatosGenerales.WSCertificado = ServidorAfip::certificados().firmaPem;
    // The PEM certificate is used with no password, so the one set for the other certificate is
    // cleared.
    DatosGenerales.WSCertificadoPassword.clear();
    ASSERT_TRUE(AFIPWS::ObtengoTicketAcceso(QStringLiteral("wsfe")));
    // A row that cannot be decrypted is no error to the caller: the call still succeeds, with a
    // second login.
    EXPECT_EQ(servidor->cuenta(QStringLiteral("login")), 2);
}

TEST_P(TicketAcceso, CadaRechazoDiceElMotivoYQuedaEnSuFila)
{
    const ServidorAfip::Certificados &c = ServidorAfip::certificados();
    const struct
    {
        const char *nombre;
        // Changes one condition of the good state that the loop restores before calling it.
        std::function<void()> preparo;
        const char *motivo; // a part of the description stored and shown
    } casos[] = {
        {"contraseña equivocada",
         [] { DatosGenerales.WSCertificadoPassword = QStringLiteral("otra-clave"); },
         "contraseña del certificado"},
        {"certificado que no existe",
         [this] { DatosGenerales.WSCertificado = base->carpeta() + QStringLiteral("no.p12"); },
         "No se puede leer el certificado"},
        {"archivo que no es un certificado",
         [&c] { DatosGenerales.WSCertificado = c.autoridad + QStringLiteral(".no"); },
         "No se puede leer"},
        {"certificado vencido", [&c] { DatosGenerales.WSCertificado = c.vencidaP12; }, "vencido"},
        {"certificado de otra autoridad", [&c] { DatosGenerales.WSCertificado = c.ajenaP12; },
         "cms.bad"},
        {"acceso rechazado con un ticket vigente",
         [this] {
             servidor->ordeno({{"login", "rechazo"}});
         },
         "ya posee un TA valido"},
        {"página de error",
         [this] {
             servidor->ordeno({{"login", "falla"}});
         },
         "Servicio no disponible"},
        {"autoridad desconocida",
         [this] {
             ArchivoIni::grabo(base->carpeta() + QStringLiteral("instalacion.ini"),
                               QStringLiteral("ServiciosAFIP"), QStringLiteral("ArchivoCA"), {});
         },
         "certificate"},
        {"otro nombre de servidor",
         [this] {
             // The same machine under another name: the connection is made, and it is the check of
             // the server's name that fails.
             QString d = servidor->direccion();
             d.replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost"));
             ArchivoIni::grabo(base->carpeta() + QStringLiteral("instalacion.ini"),
                               QStringLiteral("ServiciosAFIP"),
                               QStringLiteral("LoginCmsHomologacion"), d);
         },
         "host name"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Restores the certificate, password and orders, and forgets the ticket and the prompt. It
        // must come before preparo, which would otherwise have its change undone.
        DatosGenerales.WSCertificado = c.firmaP12;
        DatosGenerales.WSCertificadoPassword = QLatin1String(ServidorAfip::kClaveFirma);
        servidor->ordeno({});
        servidor->apunto();
        AFIPWS::DescartoTicket();
        AFIPWS::OlvidoClavePedida();
        caso.preparo();
        EXPECT_FALSE(AFIPWS::ObtengoTicketAcceso(QStringLiteral("wsfex")));
        EXPECT_TRUE(AFIPWS::TicketEnMemoria().token.isEmpty());
        // Exactly one dialog per refusal. An ASSERT, because first() needs a list that is not
        // empty.
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        const Dialogos::Mensaje m = dialogos.mostrados().first();
        // Clears the list so that the next case can again expect a single message; the one of this
        // case was copied beforehand.
        dialogos.olvido();
        EXPECT_EQ(m.titulo, QStringLiteral("Error LogInCMS"));
        EXPECT_TRUE(m.texto.startsWith(QStringLiteral("Error Nº: "))) << m.texto.toStdString();
        EXPECT_TRUE(m.texto.contains(QString::fromUtf8(caso.motivo))) << m.texto.toStdString();
        EXPECT_FALSE(m.texto.contains(QStringLiteral("otra-clave")));
        // Highest number first, so the row read is the one this attempt has just added.
        Recordset fila = LecturaDe(*ConexionGestion,
                                   QStringLiteral("SELECT * FROM AFIPWSAA ORDER BY UNIQUEID DESC"));
        ASSERT_FALSE(fila.Eof());
        EXPECT_NE(fila.Fields(QStringLiteral("CODIGOERROR")).toInt(), 0);
        EXPECT_FALSE(fila.Texto(QStringLiteral("DESCRIPCIONERROR")).isEmpty());
        EXPECT_FALSE(
            fila.Texto(QStringLiteral("DESCRIPCIONERROR")).contains(QStringLiteral("otra-clave")));
        // The request is kept even where the certificate could not be opened and nothing could be
        // signed or sent.
        EXPECT_TRUE(fila.Texto(QStringLiteral("XMLENVIADO")).startsWith(QStringLiteral("<?xml")));
    }
    // None of them was ever taken for a ticket.
    EXPECT_EQ(CuentaDe(*ConexionGestion,
                       QStringLiteral("SELECT COUNT(*) FROM AFIPWSAA WHERE CODIGOERROR=0")),
              0);
}

// Instantiates the suite; without it googletest has no parameters with which to run the TEST_P
// cases.
TMOX_MOTORES_DE_PRUEBA(TicketAcceso);

} // namespace
