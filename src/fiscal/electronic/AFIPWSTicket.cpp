/*
 * Finds or requests the token and sign that the authority's services ask for, in steps of rising
 * cost. ObtengoTicketAcceso looks first at the ticket in memory, then at AFIPWSAA rows that the
 * certificate's key can decrypt, and last calls SolicitoTicketAcceso. That one inserts a row,
 * signs a request carrying the row's number, sends it to the login service, and updates the row
 * with the encrypted answer or an error code. The ticket, the clock and the password-asked flag
 * are shared through function statics, while mode, hour offset and certificate are read from
 * DatosGenerales at each use.
 */
#include "AFIPWSTicket.h"

#include "AFIPWSTransporte.h"
#include "AlmacenSecretos.h"
#include "CajaDeTexto.h"
#include "CargaDatosGenerales.h"
#include "CertificadoFirma.h"
#include "ClaveGenerada.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "EmpresaActual.h"
#include "RutinasBaseDatos.h"
#include "Secretos.h"
#include "Sistema.h"
#include "TablasAfipWs.h"

#include <QDomDocument>
#include <QXmlStreamWriter>

namespace AFIPWS {

namespace {

const QString kTituloObtener = QStringLiteral("Obtener Token y Sign");
const QString kTituloLogin = QStringLiteral("Error LogInCMS");

// Empty until InstaloReloj fills it; Ahora tests for that and falls back to the system clock.
std::function<QDateTime()> &reloj()
{
    static std::function<QDateTime()> r;
    return r;
}

// One slot for the whole program: a ticket for a second service replaces the first one's, which
// must then come from the table again.
Ticket &enMemoria()
{
    static Ticket t;
    return t;
}

QString modoDelTicket()
{
    return DatosGenerales.WSModo.trimmed();
}

// The request window, the expiry read from the answer and the "now" compared with it all carry
// this offset, so it cannot be dropped from one of them alone. With an offset of -1, 10:00 becomes
// 09:00.
QDateTime conCambio(const QDateTime &t)
{
    return t.addSecs(3600LL * DatosGenerales.WSCambioHorario);
}

// The instant written as the service's clock reads it, at -03:00, whatever the workstation's
// zone: a local time labelled so would lie by the difference of the two zones.
QString horaDelPedido(const QDateTime &t)
{
    constexpr int kZonaDelServicio = -3 * 3600;
    // The conversion keeps the instant and changes only how it reads: 15:00:00 UTC comes out as
    // 12:00:00-03:00. The suffix is a literal, so it must change together with the constant.
    return t.toOffsetFromUtc(kZonaDelServicio).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
           QStringLiteral("-03:00");
}

QString clave()
{
    const QString c = DatosGenerales.WSCertificadoPassword;
    // Registered before the password is handed out, as token and sign are in guardoEnMemoria;
    // error descriptions go through Secretos::Oculto before they are stored.
    Secretos::Conozco(c);
    return c;
}

bool &claveYaPedida()
{
    static bool pedida = false;
    return pedida;
}

// The firm's certificate as the settings name it; nothing after `error` says why. A password
// that does not open it (none kept, or the store's is not this certificate's) is asked for
// once a session, and kept in the secret store, or in memory where there is none.
std::unique_ptr<CertificadoFirma> certificado(QString &error)
{
    bool claveErronea = false;
    auto c = CertificadoFirma::Abro(DatosGenerales.WSCertificado.trimmed(), clave(), error,
                                    &claveErronea);
    // Only a wrong password leads to the question. For another failure the caller gets null and
    // the reason already in `error`.
    if (c || !claveErronea || claveYaPedida())
        return c;
    // Set before the dialog opens, so a cancelled question also uses up the session's only one.
    claveYaPedida() = true;
    const auto tecleada =
        Dialogos::PidoClave(QStringLiteral("Contraseña del certificado digital \"%1\":")
                                .arg(DatosGenerales.WSCertificado.trimmed()),
                            kTituloObtener);
    if (!tecleada)
        return c;
    c = CertificadoFirma::Abro(DatosGenerales.WSCertificado.trimmed(), *tecleada, error);
    // Kept only once it has opened the certificate. Later calls then find it through clave() and
    // do not ask; a second wrong password returns null with the new reason.
    if (c) {
        DatosGenerales.WSCertificadoPassword = *tecleada;
        AlmacenSecretos::Guardo(RutinasSarvel::NombreClaveCertificado(), *tecleada);
    }
    return c;
}

void guardoEnMemoria(const QString &token, const QString &sign, const QDateTime &expiracion,
                     qint32 uniqueId, const QString &servicio)
{
    Secretos::Conozco(token);
    Secretos::Conozco(sign);
    // The values follow the field order of Ticket, and several neighbours are strings, so a swap
    // would still compile. Mode and company are stamped here so that a later change of either
    // makes the ticket fail the test in ObtengoTicketAcceso.
    enMemoria() = Ticket{
        token, sign, expiracion, uniqueId, servicio, modoDelTicket(), DirectorioEmpresaActual};
}

QString texto(const QDomDocument &d, const QString &a, const QString &b)
{
    return Texto(d.documentElement(), {a, b});
}

// The answer as it is stored: token and sign encrypted with the firm's key.
QString respuestaCifrada(QString respuesta, const QString &token, const QString &sign,
                         const QByteArray &claveCifrado)
{
    // Works by plain text replacement, so token and sign must not be empty: QString::replace with
    // an empty search text would insert the cipher text throughout the answer.
    // SolicitoTicketAcceso checks this first.
    respuesta.replace(token, CertificadoFirma::Cifro(claveCifrado, token));
    respuesta.replace(sign, CertificadoFirma::Cifro(claveCifrado, sign));
    return respuesta;
}

// The login's SOAP call with the signed request; the ticket document it answers, or empty
// with the reason.
QString pidoAlLogin(const QByteArray &firmado, int &numero, QString &descripcion)
{
    // Lives until the function returns, so it spans the whole call. Its name hides the function
    // reloj() in this body.
    const Sistema::RelojDeArena reloj;
    const QString sobre =
        Sobre(Servicio::LoginCms, QStringLiteral("loginCms"), [&firmado](QXmlStreamWriter &w) {
            w.writeTextElement(QStringLiteral("in0"), QString::fromLatin1(firmado.toBase64()));
        });
    const Intercambio r = Envio(Direccion(Servicio::LoginCms, modoDelTicket()), QString(), sobre);
    // `numero` and `descripcion` are written only on failure. A transport failure passes on its
    // own number, while those detected below use -1.
    if (!r.enviado) {
        numero = r.numeroError;
        descripcion = r.descripcionError;
        return {};
    }
    const QString falla = LeoMensajeFalla(r.respuesta);
    if (!falla.isEmpty()) {
        numero = -1;
        descripcion = falla;
        return {};
    }
    QDomDocument d;
    QString error;
    if (!Leo(r.respuesta, d, error)) {
        numero = -1;
        descripcion =
            QStringLiteral("La respuesta del servicio de autenticación no es XML: ") + error;
        return {};
    }
    const QDomElement ticket =
        Elemento(d,
                 {QStringLiteral("Envelope"), QStringLiteral("Body"),
                  QStringLiteral("loginCmsResponse"), QStringLiteral("loginCmsReturn")},
                 EspacioNombres(Servicio::LoginCms));
    // The ticket travels as escaped XML inside this element. text() undoes the escaping, and the
    // caller parses the result as a second document.
    const QString texto = ticket.isNull() ? QString() : ticket.text().trimmed();
    if (texto.isEmpty()) {
        numero = -1;
        descripcion = QStringLiteral("La respuesta del servicio de autenticación no trae el "
                                     "ticket de acceso.");
    }
    return texto;
}

} // namespace

void InstaloReloj(std::function<QDateTime()> r)
{
    reloj() = std::move(r);
}

QDateTime Ahora()
{
    // The first pair of parentheses fetches the stored function and the second calls it.
    return reloj() ? reloj()() : QDateTime::currentDateTime();
}

void OlvidoClavePedida()
{
    claveYaPedida() = false;
}

const Ticket &TicketEnMemoria()
{
    return enMemoria();
}

void DescartoTicket()
{
    // Only the copy in memory is emptied; the rows of AFIPWSAA stay as they are. References
    // obtained from TicketEnMemoria show the empty ticket from here on.
    enMemoria() = Ticket{};
}

QString TextoPedidoTicket(qint32 uniqueId, const QDateTime &generacion, const QDateTime &expiracion,
                          const QString &servicio)
{
    return QStringList{
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
        QStringLiteral("<loginTicketRequest version=\"1.0\">"),
        QStringLiteral("   <header>"),
        QStringLiteral("       <uniqueId>%1</uniqueId>").arg(uniqueId),
        QStringLiteral("       <generationTime>%1</generationTime>").arg(horaDelPedido(generacion)),
        QStringLiteral("       <expirationTime>%1</expirationTime>").arg(horaDelPedido(expiracion)),
        QStringLiteral("   </header>"),
        QStringLiteral("   <service>%1</service>").arg(servicio.trimmed()),
        QStringLiteral("</loginTicketRequest>")}
        .join(QStringLiteral("\r\n"));
}

QDateTime LeoHoraTicket(const QString &texto, int cambioHorario)
{
    // Fields are taken by position: "2030-01-02T10:20:30.000-03:00" gives 10:20:30, or 11:20:30
    // with an offset of 1. Text that is too short yields zeros or an empty time, hence an invalid
    // result.
    const QDate fecha(texto.mid(0, 4).toInt(), texto.mid(5, 2).toInt(), texto.mid(8, 2).toInt());
    const QTime hora = QTime::fromString(texto.mid(11, 8), QStringLiteral("HH:mm:ss"));
    if (!fecha.isValid() || !hora.isValid())
        return {};
    return QDateTime(fecha, hora).addSecs(3600LL * cambioHorario);
}

// Returns the new row's UNIQUEID, or 0 when the insert or the reading of the key fails. FECHAALTA
// comes straight from the system clock, without an installed clock or the hour offset.
qint32 AltaTicketAcceso(const QString &servicio)
{
    clsConexion &cn = *ConexionGestion;
    const QString sentencia =
        QStringLiteral("INSERT INTO AFIPWSAA (SERVICIO,MODO,CODIGOERROR,USUARIO,COMPUTADORA,"
                       "FECHAALTA) VALUES (?,?,0,?,?,?)");
    if (!RutinasBaseDatos::EjecutoSentencia(
            sentencia,
            {RutinasBaseDatos::ValorTexto(servicio.trimmed()),
             RutinasBaseDatos::ValorTexto(modoDelTicket()),
             RutinasBaseDatos::ValorTexto(cn.AppUserLoggin.left(8)),
             RutinasBaseDatos::ValorTexto(RutinasBaseDatos::NombreComputadora().left(15)),
             QDateTime::currentDateTime()},
            cn, kTituloObtener))
        return 0;
    // The key this insert generated, not a row found by time and user: two workstations of one
    // user within the same second would take each other's.
    Recordset rst;
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            ClaveGenerada::Consulta(Dialecto::Motor(RutinasBaseDatos::Base().BASE),
                                    QStringLiteral("AFIPWSAA"), QStringLiteral("UNIQUEID")),
            cn.TipoDeCursor, cn.UbicacionCursor, cn) == 0)
        return 0;
    return static_cast<qint32>(rst.Fields(QStringLiteral("UNIQUEID")).toLongLong());
}

bool ActualizoTicketAcceso(qint32 uniqueId, const QDateTime &generacion,
                           const QDateTime &expiracion, const QString &pedido,
                           const QString &respuesta, int numeroError,
                           const QString &descripcionError)
{
    // An invalid time is stored as a database null, which the search for reusable tickets cannot
    // match.
    const auto nula = [](const QDateTime &t) { return t.isValid() ? QVariant(t) : QVariant(); };
    // The texts cut to their columns, so that the row is written whatever the answer's size: a
    // cut answer is no ticket to take later.
    return RutinasBaseDatos::EjecutoSentencia(
        QStringLiteral("UPDATE AFIPWSAA SET GENERATIONTIME=?,EXPIRATIONTIME=?,XMLENVIADO=?,"
                       "XMLDEVUELTO=?,CODIGOERROR=?,DESCRIPCIONERROR=? WHERE UNIQUEID=?"),
        {nula(generacion), nula(expiracion), RutinasBaseDatos::ValorTexto(pedido),
         RutinasBaseDatos::ValorTexto(respuesta.left(TablasAfipWs::kLargoTexto)), numeroError,
         RutinasBaseDatos::ValorTexto(
             Secretos::Oculto(descripcionError).left(TablasAfipWs::kLargoTexto)),
         uniqueId},
        *ConexionGestion, kTituloLogin);
}

bool SolicitoTicketAcceso(const QString &servicio)
{
    // The row comes first because its number goes into the signed request as uniqueId.
    const qint32 id = AltaTicketAcceso(servicio);
    if (id == 0)
        return false;
    // The request is valid five minutes either side of now: at 10:00:00 with no offset, from
    // 09:55:00 to 10:05:00.
    const QDateTime b = conCambio(Ahora());
    const QDateTime generacion = b.addSecs(-300);
    const QDateTime expiracion = b.addSecs(300);
    const QString pedido = TextoPedidoTicket(id, generacion, expiracion, servicio);
    QString error;
    int numero = 0;
    QString respuesta;
    // Captures `respuesta` by reference, so the row receives whatever it holds at the moment of
    // failure. The nonzero code keeps the row out of later searches.
    const auto fallo = [&](int n, const QString &descripcion) {
        ActualizoTicketAcceso(id, generacion, expiracion, pedido, respuesta, n, descripcion);
        MuestroError(n, descripcion, kTituloLogin);
        return false;
    };
    const auto firma = certificado(error);
    if (!firma)
        return fallo(-1, error);
    const QByteArray firmado = firma->Firmo(pedido.toUtf8(), error);
    if (firmado.isEmpty())
        return fallo(-1, error);
    respuesta = pidoAlLogin(firmado, numero, error);
    if (respuesta.isEmpty()) {
        // Number 0 here means the sending failed without an error number; nothing is shown, and
        // the row keeps the state the insert gave it.
        if (numero == 0)
            return false;
        return fallo(numero, error);
    }
    QDomDocument d;
    if (!Leo(respuesta, d, error))
        return fallo(-1, error);
    const QString token = texto(d, QStringLiteral("credentials"), QStringLiteral("token"));
    const QString sign = texto(d, QStringLiteral("credentials"), QStringLiteral("sign"));
    const QDateTime generado =
        LeoHoraTicket(texto(d, QStringLiteral("header"), QStringLiteral("generationTime")),
                      DatosGenerales.WSCambioHorario);
    const QDateTime vence =
        LeoHoraTicket(texto(d, QStringLiteral("header"), QStringLiteral("expirationTime")),
                      DatosGenerales.WSCambioHorario);
    if (token.isEmpty() || sign.isEmpty() || !generado.isValid() || !vence.isValid()) {
        // Replaced before fallo stores it, since an incomplete answer may still carry a token or a
        // sign in plain text.
        respuesta = QStringLiteral("<respuesta-incompleta/>");
        return fallo(-1, QStringLiteral("La respuesta del servicio de autenticación está "
                                        "incompleta."));
    }
    const QByteArray claveCifrado = firma->ClaveDeCifrado();
    // From here on the times are those the service granted, not those requested. Memory is filled
    // only if this update succeeds.
    if (!ActualizoTicketAcceso(id, generado, vence, pedido,
                               respuestaCifrada(respuesta, token, sign, claveCifrado), 0, {}))
        return false;
    guardoEnMemoria(token, sign, vence, id, servicio.trimmed());
    return true;
}

bool ObtengoTicketAcceso(const QString &servicio)
{
    // The 30 seconds are a margin for using the ticket: at 10:00:00 one that expires at 10:00:20
    // is not reused.
    const QDateTime t = conCambio(Ahora()).addSecs(30);
    const Ticket &m = enMemoria();
    if (!m.token.isEmpty() && m.expiracion > t && m.servicio == servicio.trimmed() &&
        m.modo == modoDelTicket() && m.empresa == DirectorioEmpresaActual)
        return true;
    clsConexion &cn = *ConexionGestion;
    Recordset rst;
    // Code 0 alone does not mark a usable row, because the insert already writes it; the answer
    // must be present too. Newest rows come first.
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT UNIQUEID,EXPIRATIONTIME,XMLDEVUELTO FROM AFIPWSAA WHERE "
                           "EXPIRATIONTIME>? AND GENERATIONTIME<? AND MODO=? AND SERVICIO=? AND "
                           "XMLDEVUELTO IS NOT NULL AND CODIGOERROR=0 ORDER BY UNIQUEID DESC"),
            {t, t, RutinasBaseDatos::ValorTexto(modoDelTicket()),
             RutinasBaseDatos::ValorTexto(servicio.trimmed())},
            cn.TipoDeCursor, cn.UbicacionCursor, cn) != 0) {
        QString error;
        // Opened once for the whole loop, and only when the query found something. A failure is
        // not shown here; SolicitoTicketAcceso opens the certificate again and reports it.
        const auto firma = certificado(error);
        const QByteArray claveCifrado = firma ? firma->ClaveDeCifrado() : QByteArray();
        for (; !rst.Eof(); rst.MoveNext()) {
            QDomDocument d;
            if (!Leo(rst.Texto(QStringLiteral("XMLDEVUELTO")), d, error))
                continue;
            // Only a ticket this firm's key opens: one stored by another certificate, or
            // altered, is asked for again instead.
            const auto token = CertificadoFirma::Descifro(
                claveCifrado, texto(d, QStringLiteral("credentials"), QStringLiteral("token")));
            const auto sign = CertificadoFirma::Descifro(
                claveCifrado, texto(d, QStringLiteral("credentials"), QStringLiteral("sign")));
            if (!token || !sign || token->isEmpty() || sign->isEmpty())
                continue;
            guardoEnMemoria(
                *token, *sign, rst.Fields(QStringLiteral("EXPIRATIONTIME")).toDateTime(),
                static_cast<qint32>(rst.Fields(QStringLiteral("UNIQUEID")).toLongLong()),
                servicio.trimmed());
            return true;
        }
    }
    return SolicitoTicketAcceso(servicio);
}

} // namespace AFIPWS
