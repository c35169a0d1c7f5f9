// The authorisations against the double of the invoice and export services, on both engines:
// what is sent, what each answer leaves in the record, in the log row and in the exchange
// files, and that an authorisation is never lost nor asked for twice, whether the answer is
// lost on the way, the token expires or the workstation dies before writing the row.

#include "AFIPWSAutorizacion.h"
#include "AFIPWSTransporte.h"
#include "ClsCtacliWSFE.h"
#include "EmpresaAfip.h"
#include "OtroPuesto.h"
#include "RutasDePrueba.h"
#include "Transaccion.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using AFIPWS::Texto;

// Runs its tests on each engine given by GetParam(). SetUp leaves a valid voucher in `r`, the
// tests order the double how to answer through `servidor`, and then they compare four places: the
// record, the log row, the exchange files and the requests the double received.
class Autorizacion : public EmpresaAfip
{
protected:
    // Fills the voucher most tests authorise: code FC, type 01, dated today, 1000 net plus 210 of
    // tax, 1210 in total. Tests that need another number, letter or type overwrite the field
    // afterwards.
    void SetUp() override
    {
        EmpresaAfip::SetUp();
        // A fatal failure or a skip inside the base SetUp returns only from that function, so it
        // has to be asked for here before going on.
        if (IsSkipped() || HasFatalFailure())
            return;
        r.CODIGO = QStringLiteral("FC");
        r.CodigoAFIP = QStringLiteral("01");
        // The first four digits are the point of sale and the other eight the number: 0002 and
        // 00000125. The requests and the log keep this split, so numbers built in the loops below
        // must be twelve digits long too.
        r.NroReal = QStringLiteral("000200000125");
        r.Cuit = QStringLiteral("20-12345678-6");
        r.FECEMISION = QDate::currentDate();
        r.FECVENC = QDate::currentDate();
        r.GRAVT1ML = 1000;
        r.IVAT1ML = 210;
        r.TOTALML = 1210;
    }
    // The log's next row is number `siguiente`.
    void numeroDeFila(int siguiente)
    {
        // SQLite is moved by inserting a row with the number before the wanted one and deleting
        // it: for 315, row 314 comes and goes. This holds only while the column remembers the
        // highest number ever used (AUTOINCREMENT), and it also empties the log, which the
        // PostgreSQL branch does not.
        if (GetParam() == MotorDePrueba::Sqlite) {
            ejecuto(QStringLiteral("INSERT INTO AFIPWSFE (ID,IDWSAA,MODO,LETRA,COMPROBANTE,CODIGO,"
                                   "CODIGOAFIP,FECHAALTA) VALUES (%1,0,'X','X','X','X','X',"
                                   "'2000-01-01 00:00:00')")
                        .arg(siguiente - 1));
            ejecuto(QStringLiteral("DELETE FROM AFIPWSFE"));
        } else {
            // SETVAL with two arguments marks the value as already used, so the next row takes the
            // one after it: 314 here gives 315.
            ejecuto(QStringLiteral("SELECT SETVAL(PG_GET_SERIAL_SEQUENCE('afipwsfe','id'),%1)")
                        .arg(siguiente - 1));
        }
    }
    Recordset filas()
    {
        return LecturaDe(*ConexionGestion, QStringLiteral("SELECT * FROM AFIPWSFE ORDER BY ID"));
    }
    // A file that cannot be opened gives a marker instead of failing. A check that something is
    // contained then fails as it should, but a check that something is absent passes, so the
    // latter needs a positive check on the same file beside it.
    QString archivo(const QString &nombre)
    {
        QFile f(base->carpeta() + nombre);
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("<no existe>");
        return QString::fromUtf8(f.readAll());
    }
    // The authorisation requests the double got, with their detail or without it.
    QStringList pedidosWsfe() { return servidor->pedidosA(QStringLiteral("/wsfe/")); }
    // Returns the messages shown since the last call and forgets them, so each call stands for one
    // step of a test. Streamed after an assertion, it is evaluated only when that assertion fails,
    // and so takes nothing from the checks that follow.
    QStringList textos()
    {
        QStringList t;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            t << m.titulo + QStringLiteral(": ") + m.texto;
        dialogos.olvido();
        return t;
    }

    // Both the input and the output of an authorisation: the routines write the code, its expiry,
    // the result and the reasons back into it. A test that calls twice clears Cai first, so that a
    // leftover code cannot pass for a new one.
    ClsCtacliWSFE r;
};

TEST_P(Autorizacion, UnComprobanteAutorizadoTomaSuCodigoYNoSePideDosVeces)
{
    // The row number is part of the identifier sent, so it is fixed before the request. Point of
    // sale 2 and row 315 give 2 x 10^10 + 315 = 20000000315, checked below.
    numeroDeFila(315);
    ASSERT_TRUE(AFIPWS::SolicitoCAE(r)) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(r.Cai.size(), 14);
    EXPECT_EQ(r.VTOCAI, QDate::currentDate().addDays(10));
    EXPECT_EQ(r.Resultado, QStringLiteral("A"));
    EXPECT_EQ(r.Reproceso, QStringLiteral("N"));
    EXPECT_TRUE(textos().isEmpty());

    const QStringList pedidos = pedidosWsfe();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_TRUE(pedidos[0].contains(QStringLiteral("<id>20000000315</id>")));
    EXPECT_TRUE(servidor->pedidos().last().contains(
        QStringLiteral("SOAPAction: http://wsfe.prueba/FEAutRequest")));
    EXPECT_TRUE(servidor->pedidos().last().contains(
        QStringLiteral("Content-Type: text/xml; charset=utf-8")));

    Recordset f = filas();
    ASSERT_EQ(f.RecordCount(), 1);
    EXPECT_EQ(f.Fields(QStringLiteral("ID")).toInt(), 315);
    EXPECT_EQ(f.Texto(QStringLiteral("RESULTADO")), QStringLiteral("A"));
    EXPECT_EQ(f.Texto(QStringLiteral("COMPROBANTE")), QStringLiteral("000200000125"));
    // The row points to the access ticket it was requested with, by the ticket's unique number.
    EXPECT_EQ(f.Fields(QStringLiteral("IDWSAA")).toInt(), AFIPWS::TicketEnMemoria().uniqueId);
    const QString enviado = f.Texto(QStringLiteral("XMLENVIADO"));
    // The stored request is a masked copy. The mask is looked for as well as the missing token and
    // sign, since an empty column would also lack them.
    EXPECT_TRUE(enviado.contains(QStringLiteral("<Token>********</Token>")));
    EXPECT_FALSE(enviado.contains(AFIPWS::TicketEnMemoria().token));
    EXPECT_FALSE(enviado.contains(AFIPWS::TicketEnMemoria().sign));
    // The answer as the transport keeps it: without the line break it ended in, one element a
    // line.
    const QString devuelto = f.Texto(QStringLiteral("XMLDEVUELTO"));
    EXPECT_TRUE(devuelto.contains(r.Cai));
    EXPECT_TRUE(devuelto.endsWith(QStringLiteral("</soap:Envelope>"))) << devuelto.toStdString();
    EXPECT_TRUE(devuelto.contains(QStringLiteral("</cae>\r\n<fecha_vto>")));
    EXPECT_FALSE(devuelto.contains(QStringLiteral("><")));
    // The authorised answer is kept beside the company, without any credential.
    EXPECT_TRUE(archivo(QStringLiteral("WSFEResp315.xml")).contains(r.Cai));
    EXPECT_FALSE(
        archivo(QStringLiteral("WSFEResp315.xml")).contains(AFIPWS::TicketEnMemoria().token));

    // Asked again (a window confirming once more): the row answers, the service is not asked.
    const QString cae = r.Cai;
    // With the code cleared, the one compared below can only have been put back by the second
    // call. The counts after it still stand at one request and one authorisation.
    r.Cai.clear();
    ASSERT_TRUE(AFIPWS::SolicitoCAE(r));
    EXPECT_EQ(r.Cai, cae);
    EXPECT_EQ(pedidosWsfe().size(), 1);
    EXPECT_EQ(servidor->cuenta(QStringLiteral("autorizaciones")), 1);
}

// One order to the double per case. Any refusal, a partial authorisation included, leaves R in the
// row; an answer that gives no usable decision leaves E. The reasons "01;05" are split and shown
// as two messages, in that order.
TEST_P(Autorizacion, CadaRespuestaDejaSuResultadoEnLaFilaYSusArchivos)
{
    const struct
    {
        const char *nombre;
        QJsonObject orden;
        const char *resultado; // of the row
        // Only the start is compared, because the text after it comes from the parser or from the
        // service's own table of reasons.
        QStringList mensajes;  // start of each message, "title: text"
    } casos[] = {
        {"rechazo con dos motivos",
         {{"wsfe", "R"}, {"motivo", "01;05"}},
         "R",
         {"Error al Solicitar el CAE: Codigo de Error = 01\n\nDescripción del Error = LA CUIT "
          "INFORMADA NO CORRESPONDE",
          "Error al Solicitar el CAE: Codigo de Error = 05\n\nDescripción del Error = LA FECHA"}},
        {"autorización parcial",
         {{"wsfe", "P"}, {"motivo", "03"}},
         "R",
         {"Error al Solicitar el CAE: Codigo de Error = 03"}},
        {"código de error",
         {{"wsfe", "error"}, {"codigo", 501}, {"mensaje", "Error interno de aplicación"}},
         "E",
         {"Error al Solicitar el CAE: Codigo de Error = 501\n\nDescripción del Error = Error "
          "interno de aplicación"}},
        {"página de error",
         {{"wsfe", "pagina"}, {"mensaje", "Servicio en mantenimiento"}},
         "E",
         {"Error al Solicitar el CAE: Error en el xml Enviado = Servicio en mantenimiento"}},
        {"falla SOAP",
         {{"wsfe", "falla"}, {"mensaje", "Server was unable to read request"}},
         "E",
         {"Error al Solicitar el CAE: Error en el xml Enviado = Server was unable to read "
          "request"}},
        {"respuesta que no es XML",
         {{"wsfe", "noxml"}},
         "E",
         {"Error al Solicitar el CAE: Error Nº: -1"}},
        {"respuesta vacía",
         {{"wsfe", "vacia"}},
         "E",
         {"Error al Solicitar el CAE: Error Nº: -1\n\nDescripcion: El servicio no respondió."}},
        {"autorizado sin código",
         {{"wsfe", "sin_cae"}},
         "E",
         {"Error al Solicitar el CAE: Error Nº: -1"}},
    };
    int numero = 100;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        servidor->ordeno(c.orden);
        // Each case takes a number of its own, from 000200000101 on. With a repeated number, the
        // row left by the previous case would take part in this one and the row count below would
        // not be 1.
        r.NroReal = QStringLiteral("0002") + QString::number(++numero).rightJustified(8, u'0');
        // A code planted beforehand shows whether a refusal clears the field or just leaves it
        // alone.
        r.Cai = QStringLiteral("previo");
        EXPECT_FALSE(AFIPWS::SolicitoCAE(r));
        const QStringList vistos = textos();
        // Fatal, because the loop below indexes the expected messages by the position of those
        // seen.
        ASSERT_EQ(vistos.size(), c.mensajes.size()) << vistos.join(QLatin1Char('|')).toStdString();
        for (int i = 0; i < vistos.size(); ++i)
            EXPECT_TRUE(vistos[i].startsWith(c.mensajes[i])) << vistos[i].toStdString();
        Recordset f =
            LecturaDe(*ConexionGestion,
                      QStringLiteral("SELECT * FROM AFIPWSFE WHERE COMPROBANTE=?"), {r.NroReal});
        ASSERT_EQ(f.RecordCount(), 1);
        EXPECT_EQ(f.Texto(QStringLiteral("RESULTADO")), QLatin1String(c.resultado));
        const QString id = f.Texto(QStringLiteral("ID"));
        // The exchange files of every answer that came, never with a credential.
        const QString enviado = archivo(QStringLiteral("WSFEEnv") + id + QStringLiteral(".xml"));
        // With an empty answer no request is found on disk either: archivo() returns its marker
        // and the check expects no FEAutRequest. In every other case the request file must be
        // there, even when the answer was not XML.
        const bool vacia = c.orden.value(QStringLiteral("wsfe")) == QStringLiteral("vacia");
        EXPECT_EQ(enviado.contains(QStringLiteral("FEAutRequest")), !vacia)
            << enviado.toStdString();
        EXPECT_FALSE(enviado.contains(AFIPWS::TicketEnMemoria().token));
        if (QLatin1String(c.resultado) == QLatin1String("R")) {
            EXPECT_TRUE(r.Cai.isEmpty());
        }
    }
    // A rejection's reasons stay in the record and the row.
    EXPECT_EQ(CuentaDe(*ConexionGestion,
                       QStringLiteral("SELECT COUNT(*) FROM AFIPWSFE WHERE MOTIVO='01;05'")),
              1);
}

// Four reasons take eleven characters, "01;02;03;05", and the row keeps the first ten,
// "01;02;03;0". The cut is made for the row alone: the record has the whole text and four messages
// are shown.
TEST_P(Autorizacion, LosMotivosMasLargosQueLaColumnaQuedanEnterosEnElPedido)
{
    servidor->ordeno({{"wsfe", "R"}, {"motivo", "01;02;03;05"}});
    EXPECT_FALSE(AFIPWS::SolicitoCAE(r));
    EXPECT_EQ(textos().size(), 4);
    EXPECT_EQ(r.Motivo, QStringLiteral("01;02;03;05"));
    EXPECT_EQ(ValorDe(*ConexionGestion, QStringLiteral("SELECT MOTIVO FROM AFIPWSFE")),
              QStringLiteral("01;02;03;0"));
}

// The double marks its answer as a repeat and gives number 126 for voucher 125. For a repeat, the
// mismatch is reported under the title of the repeat check, not as an error in requesting the
// code, which is the title the same mismatch gets in an ordinary answer.
TEST_P(Autorizacion, UnaRepeticionConOtroNumeroFallaElControlDeReproceso)
{
    servidor->ordeno({{"reproceso", "S"}, {"responde_numero", "00000126"}});
    EXPECT_FALSE(AFIPWS::SolicitoCAE(r));
    const QStringList vistos = textos();
    ASSERT_EQ(vistos.size(), 1) << vistos.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(vistos[0], QStringLiteral("Control de Datos de Reproceso: El número de comprobante "
                                        "informado no coincide con el registrado en la AFIP."));
}

// Follows a rejected repeat through later calls. The danger is that the answer, which does carry a
// code, is picked up afterwards from the row or from its file as if it had been accepted.
TEST_P(Autorizacion, UnaAutorizacionQueElControlDeReprocesoRechazoNoSeTomaDespues)
{
    // The service kept, under this voucher's identifier, an authorisation of another date.
    servidor->ordeno({{"reproceso", "S"}, {"responde_fecha", "20000101"}});
    EXPECT_FALSE(AFIPWS::SolicitoCAE(r));
    EXPECT_EQ(textos(), QStringList{QStringLiteral(
                            "Control de Datos de Reproceso: La fecha de emisión del comprobante "
                            "informado no coincide con el registrado en la AFIP.")});
    // Asked again, neither the row nor the answer file stands for an authorisation of this
    // voucher: the voucher is still pending, the service is asked for the answer it kept and
    // then sent the request, and its answer is checked again.
    EXPECT_EQ(ValorDe(*ConexionGestion, QStringLiteral("SELECT RESULTADO FROM AFIPWSFE")),
              QStringLiteral("E"));
    // Clears the orders, but the double goes on holding the authorisation dated 2000-01-01 under
    // this identifier, so the date check fails again with one message.
    servidor->ordeno({});
    r.Cai.clear();
    EXPECT_FALSE(AFIPWS::SolicitoCAE(r));
    EXPECT_EQ(textos().size(), 1);
    // One request from the first call and two from the second: the query for the kept answer, then
    // the full request.
    EXPECT_EQ(pedidosWsfe().size(), 3);
    // The recovery pass runs in between to prove that it does not turn the rejected answer into an
    // authorisation either. The third call must still fail.
    AFIPWS::RecuperoPendientes();
    r.Cai.clear();
    EXPECT_FALSE(AFIPWS::SolicitoCAE(r));
}

// The answer here is not marked as a repeat, yet its point of sale, number, range, date, type and
// document are still compared with what was sent. A mismatch gives one message, no code and a row
// in E, even when the foreign answer is itself a refusal.
TEST_P(Autorizacion, UnaRespuestaDeOtroComprobanteEsUnRechazoYElComprobanteSigueEnEspera)
{
    const QString numero =
        QStringLiteral("El número de comprobante informado no coincide con el registrado en la "
                       "AFIP.");
    const struct
    {
        const char *caso;
        QJsonObject orden;
        // Chooses the service: true sends letter E and type 19 through the export routine, false
        // letter A and type 01 through the ordinary one.
        bool exportacion;
        QString mensaje;
    } casos[] = {
        {"number + 7", {{"responde_numero", "00000132"}}, false, numero},
        {"range to another number", {{"responde_hasta", "00000126"}}, false, numero},
        {"another point of sale", {{"responde_punto", "0003"}}, false, numero},
        {"another date",
         {{"responde_fecha", "20000101"}},
         false,
         QStringLiteral("La fecha de emisión del comprobante informado no coincide con el "
                        "registrado en la AFIP.")},
        {"another type",
         {{"responde_tipo", "06"}},
         false,
         QStringLiteral("El Tipo de Comprobante de la AFIP informado no coincide con el "
                        "registrado en la AFIP.")},
        {"another document",
         {{"responde_documento", "20999999990"}},
         false,
         QStringLiteral("El número de documento o C.U.I.T. informado no coincide con el "
                        "registrado en la AFIP.")},
        {"a refusal of another number",
         {{"wsfe", "R"}, {"responde_numero", "00000132"}},
         false,
         numero},
        {"export, number + 7", {{"responde_numero", "00000132"}}, true, numero},
        {"export, another date",
         {{"responde_fecha", "20000101"}},
         true,
         QStringLiteral("La fecha de emisión del comprobante informado no coincide con el "
                        "registrado en la AFIP.")},
    };
    int n = 200;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        servidor->ordeno(c.orden);
        // Numbers run from 201 on, so the 126 and 132 given in the answers never match the number
        // sent, and each case has a row of its own.
        r.NroReal = QStringLiteral("0002") + QString::number(++n).rightJustified(8, u'0');
        r.Letra = c.exportacion ? QStringLiteral("E") : QStringLiteral("A");
        r.CodigoAFIP = c.exportacion ? QStringLiteral("19") : QStringLiteral("01");
        r.Cai = QStringLiteral("previo");
        EXPECT_FALSE(c.exportacion ? AFIPWS::SolicitoCAEExportacion(r) : AFIPWS::SolicitoCAE(r));
        // The planted code must be gone: a record that kept it would look authorised.
        EXPECT_TRUE(r.Cai.isEmpty()) << r.Cai.toStdString();
        const QStringList vistos = textos();
        ASSERT_EQ(vistos.size(), 1) << vistos.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(vistos[0], QStringLiteral("Error al Solicitar el CAE: ") + c.mensaje);
        // Pending: its row neither authorised nor refused, so that its number is kept, and no
        // answer to be taken later for it.
        Recordset f =
            LecturaDe(*ConexionGestion,
                      QStringLiteral("SELECT * FROM AFIPWSFE WHERE COMPROBANTE=?"), {r.NroReal});
        ASSERT_EQ(f.RecordCount(), 1);
        EXPECT_EQ(f.Texto(QStringLiteral("RESULTADO")), QStringLiteral("E"));
        EXPECT_EQ(f.Texto(QStringLiteral("DESCRIPCIONERROR")),
                  QStringLiteral("La respuesta del servicio es de otro comprobante."));
    }
    // Run once all the cases have left their rows: the recovery pass finds none to complete, and
    // no row has moved away from E.
    EXPECT_EQ(AFIPWS::RecuperoPendientes(), 0);
    EXPECT_EQ(CuentaDe(*ConexionGestion,
                       QStringLiteral("SELECT COUNT(*) FROM AFIPWSFE WHERE RESULTADO<>'E'")),
              0);
}

// Covers two limits: an answer too long for the log column, which is still valid, and one beyond
// the 4 MB accepted, which is not read as an answer at all.
TEST_P(Autorizacion, UnaRespuestaMasLargaQueLaColumnaQuedaEnLaFilaComoEnElComprobante)
{
    // Past the log's column and within the answers taken: authorised, and its row says so.
    servidor->ordeno({{"relleno", 100000}});
    ASSERT_TRUE(AFIPWS::SolicitoCAE(r)) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(r.Cai.size(), 14);
    EXPECT_TRUE(textos().isEmpty());
    Recordset f = filas();
    ASSERT_EQ(f.RecordCount(), 1);
    EXPECT_EQ(f.Texto(QStringLiteral("RESULTADO")), QStringLiteral("A"));
    // The row number is not fixed in this test, so the name of the file is built from the row
    // itself.
    const QString id = f.Texto(QStringLiteral("ID"));
    EXPECT_TRUE(archivo(QStringLiteral("WSFEResp") + id + QStringLiteral(".xml")).contains(r.Cai));
    // Asked again, the authorisation is taken from its file, not from the service.
    const QString cae = r.Cai;
    r.Cai.clear();
    ASSERT_TRUE(AFIPWS::SolicitoCAE(r));
    EXPECT_EQ(r.Cai, cae);
    EXPECT_EQ(pedidosWsfe().size(), 1);

    // Past the bound: refused with its message, and the voucher not authorised.
    servidor->ordeno({{"relleno", 5 * 1024 * 1024}});
    // Another number is needed: with the first one, the authorisation already on file would answer
    // and the oversized reply would never be asked for.
    r.NroReal = QStringLiteral("000200000126");
    r.Cai.clear();
    EXPECT_FALSE(AFIPWS::SolicitoCAE(r));
    EXPECT_TRUE(r.Cai.isEmpty());
    const QStringList vistos = textos();
    ASSERT_EQ(vistos.size(), 1);
    // The start and the end are compared separately because the error number between them is not
    // part of what is promised.
    EXPECT_TRUE(vistos[0].startsWith(QStringLiteral("Consumiendo Web Service: Error Nº: ")));
    EXPECT_TRUE(vistos[0].endsWith(
        QStringLiteral("La respuesta del servicio supera los 4 MB que se aceptan.")))
        << vistos[0].toStdString();
    EXPECT_EQ(ValorDe(*ConexionGestion,
                      QStringLiteral("SELECT RESULTADO FROM AFIPWSFE WHERE COMPROBANTE=?"),
                      {r.NroReal}),
              QStringLiteral("E"));
}

// The double refuses the first request for an expired ticket and authorises the next. Hence two
// logins, two requests and one authorisation, with no message to the user.
TEST_P(Autorizacion, UnTicketVencidoSeRenuevaYElPedidoSeReenviaUnaVez)
{
    servidor->ordeno({{"wsfe", "vencido"}, {"despues", "A"}});
    ASSERT_TRUE(AFIPWS::SolicitoCAE(r)) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(servidor->cuenta(QStringLiteral("login")), 2);
    EXPECT_EQ(servidor->cuenta(QStringLiteral("autorizaciones")), 1);
    EXPECT_EQ(pedidosWsfe().size(), 2);
    EXPECT_FALSE(r.Cai.isEmpty());
}

TEST_P(Autorizacion, SinRespuestaTrasProcesarSeRecuperaLaAutorizacionGuardada)
{
    // The argument is the time-out in seconds. Two keeps the test short, since the first call has
    // to wait all of it for an answer that never comes.
    servidor->apunto(2);
    servidor->ordeno({{"wsfe", "silencio_tras_proceso"}});
    EXPECT_FALSE(AFIPWS::SolicitoCAE(r));
    QStringList vistos = textos();
    ASSERT_EQ(vistos.size(), 1);
    EXPECT_TRUE(vistos[0].startsWith(QStringLiteral("Consumiendo Web Service: Error Nº: ")))
        << vistos[0].toStdString();
    // A lost answer is not a refusal: the row stays in E, so the next call knows it must ask what
    // happened before requesting again.
    EXPECT_EQ(ValorDe(*ConexionGestion, QStringLiteral("SELECT RESULTADO FROM AFIPWSFE")),
              QStringLiteral("E"));

    servidor->ordeno({});
    ASSERT_TRUE(AFIPWS::SolicitoCAE(r)) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(servidor->cuenta(QStringLiteral("autorizaciones")), 1);
    // The second request asked for the kept answer: no detail of a voucher in it.
    const QStringList pedidos = pedidosWsfe();
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_FALSE(pedidos[1].contains(QStringLiteral("FEDetalleRequest")));
    // S tells that the code comes from an authorisation the service already had. Together with the
    // count of one above, it proves that the voucher was not authorised twice.
    EXPECT_EQ(r.Reproceso, QStringLiteral("S"));
    EXPECT_EQ(ValorDe(*ConexionGestion, QStringLiteral("SELECT RESULTADO FROM AFIPWSFE")),
              QStringLiteral("A"));
}

// The same voucher is authorised in the initial mode and then in mode P. The row of one mode must
// not answer for the other, so there are two rows and two different codes.
TEST_P(Autorizacion, UnaFilaDeOtroModoNoSeMezcla)
{
    ASSERT_TRUE(AFIPWS::SolicitoCAE(r));
    DatosGenerales.WSModo = QStringLiteral("P");
    // The copy carries the results of the first authorisation as well, so its code is cleared
    // before asking.
    ClsCtacliWSFE otro = r;
    otro.Cai.clear();
    ASSERT_TRUE(AFIPWS::SolicitoCAE(otro));
    EXPECT_NE(otro.Cai, r.Cai);
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("AFIPWSFE")), 2);
}

// Point of sale 0013 with log row 15 and point of sale 0001 with row 315: each request is its
// own, and the second is not answered from the first one's kept answer (which, for another
// number, failed the repeat check on every retry).
TEST_P(Autorizacion, DosPuntosDeVentaNuncaMandanElMismoIdentificador)
{
    // Written one after the other without padding, point of sale 13 with row 15 and point of sale
    // 1 with row 315 both read 1315. With ten digits for the row they become 130000000015 and
    // 10000000315, which cannot meet.
    numeroDeFila(15);
    r.NroReal = QStringLiteral("001300000125");
    ASSERT_TRUE(AFIPWS::SolicitoCAE(r)) << textos().join(QLatin1Char('|')).toStdString();
    numeroDeFila(315);
    ClsCtacliWSFE otro = r;
    otro.Cai.clear();
    otro.NroReal = QStringLiteral("000100000125");
    EXPECT_TRUE(AFIPWS::SolicitoCAE(otro)) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(otro.Reproceso, QStringLiteral("N"));
    EXPECT_NE(otro.Cai, r.Cai);
    const QStringList pedidos = pedidosWsfe();
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_TRUE(pedidos[0].contains(QStringLiteral("<id>130000000015</id>")));
    EXPECT_TRUE(pedidos[1].contains(QStringLiteral("<id>10000000315</id>")));
}

TEST_P(Autorizacion, ElTipoSeDerivaDelCodigoYUnaReservaSeRegistraUnaVez)
{
    filaTablas(QStringLiteral("SI121FC"), QString(15, u' ') + QStringLiteral("FC"));
    // With the type empty it has to be derived: code FC with letter B gives 06 here, and with
    // letter A gives 01 in the reservation below. The derived type goes to the record and into the
    // request.
    r.CodigoAFIP.clear();
    r.Letra = QStringLiteral("B");
    ASSERT_TRUE(AFIPWS::SolicitoCAE(r));
    EXPECT_EQ(r.CodigoAFIP, QStringLiteral("06"));
    EXPECT_TRUE(pedidosWsfe().last().contains(QStringLiteral("<tipo_cbte>06</tipo_cbte>")));

    ClsCtacliWSFE reserva;
    reserva.CODIGO = QStringLiteral("FC");
    reserva.Letra = QStringLiteral("A");
    reserva.NroReal = QStringLiteral("000200000300");
    AFIPWS::ReservoComprobanteWSFE(reserva);
    // The second call must find the first one's row and add nothing. The query returns a list, so
    // a duplicate would show as a second G.
    AFIPWS::ReservoComprobanteWSFE(reserva);
    EXPECT_EQ(reserva.CodigoAFIP, QStringLiteral("01"));
    // A reservation uses no access ticket, so its IDWSAA is 0, which keeps the authorised letter B
    // row out of this query.
    EXPECT_EQ(columna(QStringLiteral("SELECT RESULTADO FROM AFIPWSFE WHERE IDWSAA=0")),
              QStringList{QStringLiteral("G")});
}

// An event sent along with an authorisation is shown to the user but does not make the call fail.
// The second half checks that a refusal by the export service gives the same message as one by the
// ordinary service.
TEST_P(Autorizacion, LaExportacionVaAlServicioDeExportacionConSuEvento)
{
    servidor->ordeno({{"wsfex", "evento"}, {"evento", 7}, {"mensaje_evento", "Aviso de prueba"}});
    r.Letra = QStringLiteral("Z");
    r.CodigoAFIP = QStringLiteral("19");
    r.MONEDAEXPORTACION = QStringLiteral("PES");
    // With currency PES the quotation given is replaced: 5.2 becomes 1, both in the record and in
    // the request.
    r.Cotizacion = 5.2;
    // Quote, ampersand and angle brackets would break the request if they were not escaped. The
    // test parses what was sent and compares the decoded text, so the form of escaping does not
    // matter.
    r.setRazonSocial(QStringLiteral("O'Brien & Hijos <Ltd>"));
    r.setITCODIGO(0, QStringLiteral("ART&1"));
    r.setITIMPORTE(0, 1210);
    ASSERT_TRUE(AFIPWS::SolicitoCAEExportacion(r)) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(r.Cai.isEmpty());
    EXPECT_EQ(r.Cotizacion, 1);
    EXPECT_EQ(textos(),
              QStringList{QStringLiteral(
                  "Mensaje de la AFIP: Código de Evento: 7\n\nMensaje: Aviso de prueba")});
    const QStringList pedidos = servidor->pedidosA(QStringLiteral("/wsfex/"));
    ASSERT_EQ(pedidos.size(), 1);
    QDomDocument d;
    QString error;
    ASSERT_TRUE(AFIPWS::Leo(pedidos[0], d, error));
    const QDomElement cmp =
        AFIPWS::Elemento(d,
                         {QStringLiteral("Envelope"), QStringLiteral("Body"),
                          QStringLiteral("FEXAuthorize"), QStringLiteral("Cmp")},
                         QLatin1String(ServidorAfip::kEspacioWsfex));
    EXPECT_EQ(Texto(cmp, {"Moneda_ctz"}), QStringLiteral("1"));
    EXPECT_EQ(Texto(cmp, {"Cliente"}), QStringLiteral("O'Brien & Hijos <Ltd>"));
    EXPECT_EQ(Texto(cmp, {"Items", "Item", "Pro_codigo"}), QStringLiteral("ART&1"));
    EXPECT_TRUE(
        archivo(QStringLiteral("WSFEXResp") +
                ValorDe(*ConexionGestion, QStringLiteral("SELECT ID FROM AFIPWSFE")).toString() +
                QStringLiteral(".xml"))
            .contains(r.Cai));

    servidor->ordeno({{"wsfex", "R"}, {"motivo", "05"}});
    r.NroReal = QStringLiteral("000200000126");
    EXPECT_FALSE(AFIPWS::SolicitoCAEExportacion(r));
    const QStringList vistos = textos();
    ASSERT_EQ(vistos.size(), 1);
    EXPECT_TRUE(vistos[0].startsWith(
        QStringLiteral("Error al Solicitar el CAE: Codigo de Error = 05\n\nDescripción del "
                       "Error = LA FECHA")))
        << vistos[0].toStdString();
}

// Recreates by hand a row left in S while its answer file already exists, and lets the recovery
// pass see it three ways: with another type, with another date, and as it was. Only the last may
// be completed, and just once.
TEST_P(Autorizacion, UnaRespuestaGuardadaSinSuFilaSeCompletaAlAbrir)
{
    ASSERT_TRUE(AFIPWS::SolicitoCAE(r));
    // A kept answer stands only for the voucher the row and its request describe: not for
    // one of another type, nor of another date.
    ejecuto(QStringLiteral("UPDATE AFIPWSFE SET RESULTADO='S', XMLDEVUELTO=NULL, CODIGOAFIP='06'"));
    EXPECT_EQ(AFIPWS::RecuperoPendientes(), 0);
    const QString enviado =
        ValorDe(*ConexionGestion, QStringLiteral("SELECT XMLENVIADO FROM AFIPWSFE")).toString();
    ASSERT_TRUE(enviado.contains(QStringLiteral("<fecha_cbte>")));
    // The same request, dated a year before the voucher's date.
    const auto fechaCbte = [](const QDate &d) -> QString {
        return QStringLiteral("<fecha_cbte>") + d.toString(QStringLiteral("yyyyMMdd"));
    };
    const QString otraFecha =
        QString(enviado).replace(fechaCbte(r.FECEMISION), fechaCbte(r.FECEMISION.addYears(-1)));
    // If the replacement found nothing, the request would still match the voucher and the next
    // check would not be testing the date.
    ASSERT_NE(otraFecha, enviado);
    // The type goes back to 01, so that the date is the only difference left. The request is
    // passed as a parameter because it is XML text with quotes of its own.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("UPDATE AFIPWSFE SET CODIGOAFIP='01', XMLENVIADO=?"),
        QVariantList{otraFecha}));
    EXPECT_EQ(AFIPWS::RecuperoPendientes(), 0);
    // As a crash between the file and the row leaves them.
    ASSERT_TRUE(ConexionGestion->Execute(QStringLiteral("UPDATE AFIPWSFE SET XMLENVIADO=?"),
                                         QVariantList{enviado}));
    EXPECT_EQ(AFIPWS::RecuperoPendientes(), 1);
    EXPECT_EQ(ValorDe(*ConexionGestion, QStringLiteral("SELECT RESULTADO FROM AFIPWSFE")),
              QStringLiteral("A"));
    // Once completed, the row is no longer pending, so a second pass finds nothing to do.
    EXPECT_EQ(AFIPWS::RecuperoPendientes(), 0);
}

// Another workstation's process: the program's own routines, on the same database and double.
class PuestoAfip : public Autorizacion
{
protected:
    // `zona`, when given, is the TZ the process runs in.
    QProcess *inicio(const QString &que, const QString &zona = {})
    {
        auto p = std::make_unique<QProcess>();
        // Results come on standard output, as lines starting with CAE, PID or PICO, and the tests
        // look for the error messages on the other channel.
        p->setProcessChannelMode(QProcess::SeparateChannels);
        if (!zona.isEmpty()) {
            // Starts from the current environment and changes TZ alone, so the process still finds
            // its libraries and settings and the test's own time zone is not touched.
            QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
            entorno.insert(QStringLiteral("TZ"), zona);
            p->setProcessEnvironment(entorno);
        }
        p->start(RutasDePrueba::ProgramaVecino(QStringLiteral("puesto_afip")),
                 {GetParam() == MotorDePrueba::Sqlite ? QStringLiteral("sqlite")
                                                      : QStringLiteral("postgres"),
                  base->archivoSqlite(), base->carpeta(), ServidorAfip::certificados().firmaP12,
                  que});
        // The vector owns the process and the caller gets a plain pointer, valid until the fixture
        // is destroyed. Growing the vector moves the owners, not the processes. Destroying a
        // QProcess that is still running kills it, so a failed test leaves none behind.
        m_procesos.push_back(std::move(p));
        return m_procesos.back().get();
    }
    // The code the process printed; empty when it failed.
    QString cae(QProcess *p)
    {
        // A process that does not end in two minutes or ends with an error gives an empty code,
        // which the caller's check on 14 characters catches.
        if (!p->waitForFinished(120000) || p->exitCode() != 0)
            return {};
        for (const QByteArray &l : p->readAllStandardOutput().split('\n'))
            if (l.startsWith("CAE "))
                return QString::fromLatin1(l.mid(4));
        return {};
    }
    std::vector<std::unique_ptr<QProcess>> m_procesos;
};

// The processes run one after the other, not at once: the second must find the ticket the first
// one stored, so the double sees a single login.
TEST_P(PuestoAfip, DosProcesosDeLaEmpresaCompartenUnAcceso)
{
    for (int i = 0; i < 2; ++i) {
        QProcess *p = inicio(QStringLiteral("ticket"));
        ASSERT_TRUE(p->waitForFinished(120000));
        ASSERT_EQ(p->exitCode(), 0)
            << p->readAllStandardError().toStdString() << p->readAllStandardOutput().toStdString();
    }
    EXPECT_EQ(servidor->cuenta(QStringLiteral("login")), 1);
}

// The steps depend on their order: hold the row, let the process get its answer, kill it, drop its
// database session, release the row. A second process must then finish the voucher with the code
// already on disk.
TEST_P(PuestoAfip, MuertoEntreLaRespuestaYLaFilaAlVolverTomaElMismoCodigo)
{
    // The ticket and the voucher's row exist; another connection holds the row, so that the
    // workstation's process, once answered, waits to write it.
    ASSERT_TRUE(AFIPWS::ObtengoTicketAcceso(QStringLiteral("wsfe")));
    const qint32 fila = AFIPWS::AltaRegistroWSFE(r);
    ASSERT_GT(fila, 0);
    OtroPuesto bloqueo(*base);
    ASSERT_TRUE(bloqueo.abierta());
    clsConexion &cb = bloqueo.conexion();
    ASSERT_TRUE(cb.Transaction(0, true));
    // SQLite has no row locks, so an update that changes no value takes the write lock of the
    // whole database. PostgreSQL locks just the row with FOR UPDATE.
    ASSERT_TRUE(cb.Execute(
        GetParam() == MotorDePrueba::Sqlite
            ? QStringLiteral("UPDATE AFIPWSFE SET USUARIO=USUARIO WHERE ID=%1").arg(fila)
            : QStringLiteral("SELECT ID FROM AFIPWSFE WHERE ID=%1 FOR UPDATE").arg(fila)));
    QProcess *p = inicio(QStringLiteral("cae"));
    const QString respuesta = base->carpeta() + QStringLiteral("WSFEResp%1.xml").arg(fila);
    // The appearance of the file is the signal that the answer has arrived and been saved, with
    // the row still to be written.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(respuesta); }, 60000))
        << p->readAllStandardError().toStdString();
    p->kill(); // SIGKILL: no handler runs, nothing more is written
    ASSERT_TRUE(p->waitForFinished(30000));
    if (GetParam() == MotorDePrueba::Postgres) {
        // The server would still run an update the process had sent, waiting for the row: it
        // goes with its workstation, as when the update never left it. The blocking
        // connection is inside a transaction, which sees the server's activity as it stood at
        // its first look; the test's own connection sees it as it is now.
        QString pid;
        for (const QByteArray &l : p->readAllStandardOutput().split('\n'))
            if (l.startsWith("PID "))
                pid = QString::fromLatin1(l.mid(4));
        ASSERT_FALSE(pid.isEmpty());
        // Ending a session is asynchronous, so the request is repeated until the server no longer
        // lists that process.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                ConexionGestion->Execute(
                    QStringLiteral("SELECT PG_TERMINATE_BACKEND(%1)").arg(pid));
                return CuentaDe(*ConexionGestion,
                                QStringLiteral("SELECT COUNT(*) FROM PG_STAT_ACTIVITY WHERE PID=") +
                                    pid) == 0;
            },
            30000));
    }
    // Only now may the row be released. Any earlier, an update still waiting for it could go
    // through, and the row would show A instead of the state a dead workstation leaves.
    ASSERT_TRUE(cb.Transaction(2, true));
    EXPECT_EQ(ValorDe(*ConexionGestion, QStringLiteral("SELECT RESULTADO FROM AFIPWSFE WHERE ID=?"),
                      {fila}),
              QStringLiteral("S"));
    EXPECT_EQ(servidor->cuenta(QStringLiteral("autorizaciones")), 1);

    const QString codigo = cae(inicio(QStringLiteral("cae")));
    ASSERT_EQ(codigo.size(), 14);
    EXPECT_TRUE(archivo(QStringLiteral("WSFEResp%1.xml").arg(fila)).contains(codigo));
    EXPECT_EQ(servidor->cuenta(QStringLiteral("autorizaciones")), 1);
    // Asking for the kept answer would do no harm, so what is counted is the requests that carry
    // the voucher's detail: one in all, sent by the process that died.
    int conDetalle = 0;
    for (const QString &x : pedidosWsfe())
        conDetalle += x.contains(QStringLiteral("FEDetalleRequest")) ? 1 : 0;
    EXPECT_EQ(conDetalle, 1);
    EXPECT_EQ(ValorDe(*ConexionGestion, QStringLiteral("SELECT RESULTADO FROM AFIPWSFE WHERE ID=?"),
                      {fila}),
              QStringLiteral("A"));
}

TEST_P(PuestoAfip, UnPuestoDeCualquierZonaHorariaObtieneSuTicket)
{
    // The double, as the service, refuses a generation time in the future or an expiry past.
    const char *zonas[] = {"UTC", "Asia/Tokyo", "America/Argentina/Buenos_Aires",
                           "America/Los_Angeles"};
    for (const char *zona : zonas) {
        SCOPED_TRACE(zona);
        // Without this, the ticket stored by the previous zone would be reused and no login would
        // be made. Four zones therefore give four logins.
        ejecuto(QStringLiteral("DELETE FROM AFIPWSAA"));
        QProcess *p = inicio(QStringLiteral("ticket"), QLatin1String(zona));
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    EXPECT_EQ(servidor->cuenta(QStringLiteral("login")), 4);
}

// The peak of resident memory the process printed, in kilobytes; -1 when it printed none.
qint64 picoDe(const QByteArray &salida)
{
    // Text that is not a number converts to 0 and a missing line gives -1, which is why callers
    // require a value above zero.
    for (const QByteArray &l : salida.split('\n'))
        if (l.startsWith("PICO "))
            return l.mid(5).toLongLong();
    return -1;
}

// Each hostile answer must end in an orderly error exit with its own message, within a bounded
// time and within 64 MB over the memory of an ordinary run.
TEST_P(PuestoAfip, UnServicioHostilSeCortaConSuMensajeEnTiempoYMemoriaAcotados)
{
    // The expected text "en 3 segundos" below repeats this value and has to change with it.
    constexpr int kEspera = 3;
    servidor->apunto(kEspera);
    // What a workstation takes asking for an ordinary answer, the measure of the rest.
    QProcess *normal = inicio(QStringLiteral("ticket"));
    ASSERT_TRUE(normal->waitForFinished(120000));
    ASSERT_EQ(normal->exitCode(), 0) << normal->readAllStandardError().toStdString();
    // Inside this test the name is a number of kilobytes and hides the fixture's `base`; inicio()
    // still uses the member.
    const qint64 base = picoDe(normal->readAllStandardOutput());
    ASSERT_GT(base, 0);
    const QString grande =
        QStringLiteral("La respuesta del servicio supera los 4 MB que se aceptan.");
    const QString dtd = QStringLiteral("declara un tipo de documento (DTD)");
    const struct
    {
        const char *caso;
        QJsonObject orden;
        QString mensaje;
    } casos[] = {
        {"a byte a second",
         {{"hostil", "goteo"}},
         QStringLiteral("El servicio no completó su respuesta en 3 segundos.")},
        {"a body of 256 MB", {{"hostil", "enorme"}}, grande},
        {"a body that says it has 1.5 GB",
         {{"hostil", "enorme"}, {"declarado", 1500000000LL}},
         grande},
        {"entities that expand", {{"hostil", "entidades"}}, dtd},
        {"an outside entity", {{"hostil", "externa"}}, dtd},
    };
    // Both the request for a code and the query are tried, so that each of the two routes has the
    // same limits.
    for (const char *que : {"cae", "consulta"}) {
        for (const auto &c : casos) {
            SCOPED_TRACE(std::string(que) + ", " + c.caso);
            servidor->ordeno(c.orden);
            QElapsedTimer reloj;
            reloj.start();
            QProcess *p = inicio(QLatin1String(que));
            // The start, the login and one exchange cut at its time-out at most.
            if (!p->waitForFinished(1000 * (kEspera + 30))) {
                ADD_FAILURE() << "still waiting after " << reloj.elapsed() << " ms";
                p->kill();
                p->waitForFinished();
                continue;
            }
            const QString error = QString::fromUtf8(p->readAllStandardError());
            EXPECT_EQ(p->exitStatus(), QProcess::NormalExit) << error.toStdString();
            // Code 1 with a normal exit means that the program noticed the problem and reported
            // it. A crash, or a kill for lack of memory, fails one of these two checks.
            EXPECT_EQ(p->exitCode(), 1) << error.toStdString();
            EXPECT_TRUE(error.contains(c.mensaje)) << error.toStdString();
            const qint64 pico = picoDe(p->readAllStandardOutput());
            ASSERT_GT(pico, 0);
            // The answer taken at most: its bytes, its text twice over and the document read.
            EXPECT_LT(pico - base, 64 * 1024) << pico << " kB against " << base << " kB";
        }
    }
}

TMOX_MOTORES_DE_PRUEBA(Autorizacion);
// The derived fixture needs its own line: its tests form a separate suite, and the tests of
// Autorizacion are not run again under it.
TMOX_MOTORES_DE_PRUEBA(PuestoAfip);

} // namespace
