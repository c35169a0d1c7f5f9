/*
 * Puts queries to the authority's domestic and export voucher services and shows or hands back
 * what they answer. Each public function describes its query in a `Pregunta`, and `resultadoDe`
 * takes it through the ticket, the envelope, the call and the checks of the answer, in that order.
 * What comes back is the operation's result element, from which the function reads its values; a
 * null element ends it with false. Nothing is kept here between calls: the access ticket is held
 * elsewhere and read while the envelope is written.
 */
#include "AFIPWSConsultas.h"

#include "AFIPWSAutorizacion.h"
#include "AFIPWSTicket.h"
#include "AFIPWSTransporte.h"
#include "ClsCtacliWSFE.h"
#include "Dialogos.h"

#include <QDomDocument>
#include <QXmlStreamWriter>

namespace AFIPWS {

namespace {

// One query as data. The defaults describe an authenticated query to the domestic service with no
// elements of its own. The two callbacks run inside `resultadoDe`, before it returns, which is why
// the callers' lambdas may capture their arguments by reference.
struct Pregunta
{
    Servicio servicio = Servicio::Wsfe;
    // The service's own name for the method, letter for letter. The request's action and the
    // elements looked for in the answer are built from it: `FEXGetCMP` must come back as
    // `FEXGetCMPResponse` holding `FEXGetCMPResult`, or the answer counts as failed.
    QString operacion;
    // When false, no ticket is asked for and no authentication group is written, as the state
    // queries need.
    bool autenticada = true;
    // The elements of the query, after the authentication group or, `enAuth`, inside it after
    // the firm's tax number (the export service's last voucher number alone asks so).
    std::function<void(QXmlStreamWriter &)> elementos;
    bool enAuth = false;
    QString tituloError; // of the service's error code; the operation by default
    QString tituloFalla; // of any other error; "Error " and the operation by default
    // The whole envelope, written elsewhere, in place of the one built from the above.
    std::function<QString()> sobre;
};

// The service name under which the access ticket is requested.
QString nombreServicio(Servicio s)
{
    return s == Servicio::Wsfex ? QStringLiteral("wsfex") : QStringLiteral("wsfe");
}

// What a query brings back: the service's text, the document read from it, and its result
// element, null when the query failed (after the message that says why).
struct Contestacion
{
    QString texto;
    // Kept beside the element because a `QDomElement` is a handle on the document's nodes, not a
    // copy of them.
    QDomDocument documento;
    QDomElement resultado;
};

// Sends the query, its answer into `respuesta` and `documento`; its result element, or a null one
// after the message that says why.
QDomElement resultadoDe(const Pregunta &p, QString &respuesta, QDomDocument &documento)
{
    // Emptied first, so no earlier answer survives a failure. A query refused after the call, by a
    // fault or an error code, still leaves the service's text here although the element returned
    // is null.
    respuesta.clear();
    const QString tituloError = p.tituloError.isEmpty() ? p.operacion : p.tituloError;
    const QString tituloFalla =
        p.tituloFalla.isEmpty() ? QStringLiteral("Error ") + p.operacion : p.tituloFalla;
    // Must come before the envelope is built, since the authentication group below takes its token
    // and sign from the ticket in memory.
    if (p.autenticada && !ObtengoTicketAcceso(nombreServicio(p.servicio)))
        return {};
    // A ready envelope replaces the built one entirely: `elementos` and `enAuth` then have no
    // effect, while `autenticada` still decides whether a ticket is obtained.
    const QString sobre =
        p.sobre ? p.sobre() : Sobre(p.servicio, p.operacion, [&](QXmlStreamWriter &w) {
            if (p.autenticada) {
                const Ticket &t = TicketEnMemoria();
                const bool fe = p.servicio == Servicio::Wsfe;
                // The two services spell the group and the tax number differently (`argAuth` and
                // `cuit`, `Auth` and `Cuit`), and XML names are case-sensitive.
                w.writeStartElement(fe ? QStringLiteral("argAuth") : QStringLiteral("Auth"));
                w.writeTextElement(QStringLiteral("Token"), t.token.trimmed());
                w.writeTextElement(QStringLiteral("Sign"), t.sign.trimmed());
                w.writeTextElement(fe ? QStringLiteral("cuit") : QStringLiteral("Cuit"),
                                   CuitEmpresa());
                // Written before the group closes, the elements become siblings of `Cuit`; in the
                // other case they follow the closed group.
                if (p.enAuth && p.elementos)
                    p.elementos(w);
                w.writeEndElement();
                if (!p.enAuth && p.elementos)
                    p.elementos(w);
            } else if (p.elementos) {
                p.elementos(w);
            }
        });
    int numero = 0;
    QString descripcion;
    // The export service goes with "E" and the domestic one with "F". The action is the service's
    // namespace directly followed by the operation.
    if (!ConsumoWebService(
            p.servicio == Servicio::Wsfex ? QStringLiteral("E") : QStringLiteral("F"),
            EspacioNombres(p.servicio) + p.operacion, sobre, respuesta, numero, descripcion))
        return {};
    QString error;
    if (respuesta.isEmpty()) {
        MuestroError(-1, QStringLiteral("El servicio no respondió."), tituloFalla);
        return {};
    }
    // Looked for before the result element, because a fault carries no operation response: without
    // this step the user would read that the result is missing instead of the service's own
    // reason.
    const QString falla = LeoMensajeFalla(respuesta);
    if (!falla.isEmpty()) {
        MuestroError(-1, falla, tituloFalla);
        return {};
    }
    if (!Leo(respuesta, documento, error)) {
        MuestroError(-1, error, tituloFalla);
        return {};
    }
    const QDomElement resultado =
        Elemento(documento,
                 {QStringLiteral("Envelope"), QStringLiteral("Body"),
                  p.operacion + QStringLiteral("Response"), p.operacion + QStringLiteral("Result")},
                 EspacioNombres(p.servicio));
    if (resultado.isNull()) {
        MuestroError(
            -1, QStringLiteral("La respuesta no trae ") + p.operacion + QStringLiteral("Result."),
            tituloFalla);
        return {};
    }
    const bool fe = p.servicio == Servicio::Wsfe;
    const QString codigo =
        Texto(resultado, {fe ? QStringLiteral("RError") : QStringLiteral("FEXErr"),
                          fe ? QStringLiteral("percode") : QStringLiteral("ErrCode")});
    // An absent code and "0" both mean that the service reports no error. Another number is shown
    // with its message under `tituloError`, and the null element makes the caller fail.
    if (!codigo.isEmpty() && codigo.toInt() != 0) {
        Dialogos::MsgBox(
            QStringLiteral("Codigo de Error = ") + codigo +
                QStringLiteral("\n\nDescripción del Error = ") +
                Texto(resultado, {fe ? QStringLiteral("RError") : QStringLiteral("FEXErr"),
                                  fe ? QStringLiteral("perrmsg") : QStringLiteral("ErrMsg")}),
            Dialogos::Icono::Critico, tituloError);
        return {};
    }
    return resultado;
}

// Sends the query, its answer kept whole.
Contestacion pregunto(const Pregunta &p)
{
    // For callers that need the result element but do not hand the text on.
    Contestacion r;
    r.resultado = resultadoDe(p, r.texto, r.documento);
    return r;
}

// Silences good news alone: the errors shown by `resultadoDe` do not depend on `muestro`.
void informo(bool muestro, const QString &texto, const QString &titulo)
{
    if (muestro)
        Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, titulo);
}

// Passes on the notice the export service may attach to a good answer. With no event the code
// reads as 0 and nothing is shown.
void eventoDe(const QDomElement &resultado)
{
    const int codigo =
        Texto(resultado, {QStringLiteral("FEXEvents"), QStringLiteral("EventCode")}).toInt();
    if (codigo != 0)
        MuestroEventoAFIP(
            codigo, Texto(resultado, {QStringLiteral("FEXEvents"), QStringLiteral("EventMsg")}));
}

// False both when a server is not well and when the query itself failed, so a caller cannot tell
// the two apart by the result.
bool estado(Servicio servicio, bool muestro)
{
    const bool fe = servicio == Servicio::Wsfe;
    Pregunta p;
    p.servicio = servicio;
    p.operacion = fe ? QStringLiteral("FEDummy") : QStringLiteral("FEXDummy");
    p.autenticada = false;
    const Contestacion respuesta = pregunto(p);
    const QDomElement &r = respuesta.resultado;
    if (r.isNull())
        return false;
    const QString app = Texto(r, {fe ? QStringLiteral("appserver") : QStringLiteral("AppServer")});
    const QString db = Texto(r, {fe ? QStringLiteral("dbserver") : QStringLiteral("DbServer")});
    const QString auth =
        Texto(r, {fe ? QStringLiteral("authserver") : QStringLiteral("AuthServer")});
    informo(muestro,
            QStringLiteral("Respuesta del Web Service:\n\nApp Server = ") + app +
                QStringLiteral("\nDB Server = ") + db + QStringLiteral("\nAuth Server = ") + auth,
            p.operacion);
    // All three servers must answer OK, in either case of letters. "OK", "Ok" and "ok" join into
    // OKOKOK; if one is missing the text is OKOK and the state is false.
    return QString(app + db + auth).toUpper() == QLatin1String("OKOKOK");
}

// Turns "20240315" into "15/03/2024". Text that is not such a date, the empty one included, comes
// back as it was.
QString fechaMostrada(const QString &aaaammdd)
{
    const QDate f = QDate::fromString(aaaammdd, QStringLiteral("yyyyMMdd"));
    return f.isValid() ? f.toString(QStringLiteral("dd/MM/yyyy")) : aaaammdd;
}

} // namespace

bool ConsultoEstadoServicio(bool muestro)
{
    return estado(Servicio::Wsfe, muestro);
}

bool ConsultoEstadoServicioExportacion(bool muestro)
{
    return estado(Servicio::Wsfex, muestro);
}

// On failure `id` stays 0, but an answer without the value also gives 0 with true. It is 64 bits
// wide because identifiers such as 20000000315 do not fit in 32.
bool UltimoIdLote(bool muestro, qint64 &id)
{
    id = 0;
    Pregunta p;
    p.operacion = QStringLiteral("FEUltNroRequest");
    const Contestacion respuesta = pregunto(p);
    const QDomElement &r = respuesta.resultado;
    if (r.isNull())
        return false;
    id = Texto(r, {QStringLiteral("nro"), QStringLiteral("value")}).toLongLong();
    informo(muestro, QStringLiteral("Ultimo Numero ID de Lote = ") + QString::number(id),
            p.operacion);
    return true;
}

bool UltimoIdLoteExportacion(bool muestro, qint64 &id)
{
    id = 0;
    Pregunta p;
    p.servicio = Servicio::Wsfex;
    p.operacion = QStringLiteral("FEXGetLast_ID");
    const Contestacion respuesta = pregunto(p);
    const QDomElement &r = respuesta.resultado;
    if (r.isNull())
        return false;
    id = Texto(r, {QStringLiteral("FEXResultGet"), QStringLiteral("Id")}).toLongLong();
    informo(muestro, QStringLiteral("Ultimo Número ID de Lote = ") + QString::number(id),
            p.operacion);
    // Passed on even when `muestro` is false, since the event is a message from the service and
    // not the result asked for.
    eventoDe(r);
    return true;
}

// The number is padded to eight digits: "315" becomes "00000315", and an answer without one gives
// "00000000". On failure it is left empty.
bool UltimoComprobante(const QString &puntoVenta, const QString &tipo, bool muestro,
                       QString &numero)
{
    numero.clear();
    Pregunta p;
    p.operacion = QStringLiteral("FERecuperaLastCMPRequest");
    p.elementos = [&](QXmlStreamWriter &w) {
        w.writeStartElement(QStringLiteral("argTCMP"));
        w.writeTextElement(QStringLiteral("PtoVta"), puntoVenta);
        w.writeTextElement(QStringLiteral("TipoCbte"), tipo);
        w.writeEndElement();
    };
    const Contestacion respuesta = pregunto(p);
    const QDomElement &r = respuesta.resultado;
    if (r.isNull())
        return false;
    numero = Texto(r, {QStringLiteral("cbte_nro")}).rightJustified(8, QLatin1Char('0'));
    informo(muestro, QStringLiteral("Ultimo Numero de Comprobante = ") + numero, p.operacion);
    return true;
}

bool UltimoComprobanteExportacion(const QString &puntoVenta, const QString &tipo, bool muestro,
                                  QString &numero, QString &fecha)
{
    numero.clear();
    fecha.clear();
    Pregunta p;
    p.servicio = Servicio::Wsfex;
    p.operacion = QStringLiteral("FEXGetLast_CMP");
    p.enAuth = true;
    p.elementos = [&](QXmlStreamWriter &w) {
        w.writeTextElement(QStringLiteral("Pto_venta"), puntoVenta);
        w.writeTextElement(QStringLiteral("Tipo_cbte"), tipo);
    };
    const Contestacion respuesta = pregunto(p);
    const QDomElement &r = respuesta.resultado;
    if (r.isNull())
        return false;
    numero = Texto(r, {QStringLiteral("FEXResult_LastCMP"), QStringLiteral("Cbte_nro")})
                 .rightJustified(8, QLatin1Char('0'));
    fecha = Texto(r, {QStringLiteral("FEXResult_LastCMP"), QStringLiteral("Cbte_fecha")});
    // All zeros stands for no voucher yet, so the date is then left exactly as the service sent
    // it.
    if (numero != QLatin1String("00000000"))
        fecha = fechaMostrada(fecha);
    informo(muestro,
            QStringLiteral("Número de Comprobante = ") + numero +
                QStringLiteral("\nFecha del Comprobante   = ") + fecha,
            p.operacion);
    eventoDe(r);
    return true;
}

// True means that the service answered, not that the permit is registered; that is told by the
// text left in `estadoPermiso`.
bool VerificoPermisoEmbarque(const QString &permiso, const QString &pais, bool muestro,
                             QString &estadoPermiso)
{
    estadoPermiso.clear();
    Pregunta p;
    p.servicio = Servicio::Wsfex;
    p.operacion = QStringLiteral("FEXCheck_Permiso");
    p.elementos = [&](QXmlStreamWriter &w) {
        w.writeTextElement(QStringLiteral("ID_Permiso"), permiso.trimmed());
        w.writeTextElement(QStringLiteral("Dst_merc"), pais.trimmed());
    };
    const Contestacion respuesta = pregunto(p);
    const QDomElement &r = respuesta.resultado;
    if (r.isNull())
        return false;
    estadoPermiso = Texto(r, {QStringLiteral("FEXResultGet"), QStringLiteral("Status")});
    informo(muestro,
            QStringLiteral("Permiso de Embarque Registrado en la Aduana = ") + estadoPermiso,
            p.operacion);
    eventoDe(r);
    return true;
}

// Works from the whole answer, so it can be applied to the text `ConsultoCotizacion` hands back.
// It shows no message: an unreadable answer, or one without a numeric rate, gives 0.
double CotizacionDe(const QString &respuesta)
{
    QDomDocument d;
    QString error;
    if (!Leo(respuesta, d, error))
        return 0;
    const QDomElement r = Elemento(d,
                                   {QStringLiteral("Envelope"), QStringLiteral("Body"),
                                    QStringLiteral("FEXGetPARAM_CtzResponse"),
                                    QStringLiteral("FEXGetPARAM_CtzResult")},
                                   EspacioNombres(Servicio::Wsfex));
    // QString reads numbers in the C form, whatever the workstation's marks.
    return Texto(r, {QStringLiteral("FEXResultGet"), QStringLiteral("Mon_ctz")}).toDouble();
}

// Hands back the answer's text rather than the rate, which the caller gets through `CotizacionDe`.
bool ConsultoCotizacion(const QString &moneda, bool muestro, QString &respuesta)
{
    Pregunta p;
    p.servicio = Servicio::Wsfex;
    p.operacion = QStringLiteral("FEXGetPARAM_Ctz");
    p.elementos = [&](QXmlStreamWriter &w) {
        w.writeTextElement(QStringLiteral("Mon_id"), moneda.trimmed());
    };
    QDomDocument d;
    const QDomElement r = resultadoDe(p, respuesta, d);
    if (r.isNull())
        return false;
    const double cotizacion = CotizacionDe(respuesta);
    // Fifteen digits, because the default of six would show 1234.5678 as 1234.57.
    informo(
        muestro,
        QStringLiteral("Cotización = ") + QString::number(cotizacion, 'g', 15) +
            QStringLiteral("\nFecha = ") +
            fechaMostrada(Texto(r, {QStringLiteral("FEXResultGet"), QStringLiteral("Mon_fecha")})),
        p.operacion);
    return true;
}

// The first four characters of `nroReal` are the point of sale and the rest the number:
// "000200000315" asks for 0002 and 00000315. After false, `respuesta` may still hold the service's
// refusal.
bool ConsultoComprobanteExportacion(const QString &tipo, const QString &nroReal, QString &respuesta)
{
    Pregunta p;
    p.servicio = Servicio::Wsfex;
    p.operacion = QStringLiteral("FEXGetCMP");
    p.elementos = [&](QXmlStreamWriter &w) {
        w.writeStartElement(QStringLiteral("Cmp"));
        w.writeTextElement(QStringLiteral("Tipo_cbte"), tipo);
        w.writeTextElement(QStringLiteral("Punto_vta"), nroReal.left(4));
        w.writeTextElement(QStringLiteral("Cbte_nro"), nroReal.mid(4));
        w.writeEndElement();
    };
    QDomDocument d;
    return !resultadoDe(p, respuesta, d).isNull();
}

bool ConsultoComprobanteEmitido(const ClsCtacliWSFE &registro, qint32 fila, QString &respuesta)
{
    respuesta.clear();
    const auto id = IdentificadorPedido(registro.NroReal, fila);
    const QString titulo = QStringLiteral("Consultar Comprobante en la AFIP");
    // Stops before any ticket or call, as the query finds the voucher by this identifier alone.
    if (!id) {
        MuestroError(-1,
                     QStringLiteral("El identificador del pedido no se puede armar: el punto de "
                                    "venta no es un número."),
                     titulo);
        return false;
    }
    // The invoice service answers the repetition of any request, whatever the letter; an
    // error code of its answer is shown as every query's, the answer still handed back.
    Pregunta p;
    p.operacion = QStringLiteral("FEAutRequest");
    p.tituloError = titulo;
    p.tituloFalla = titulo;
    p.sobre = [identificador = *id] { return SobreConsultaPedido(identificador); };
    QDomDocument d;
    return !resultadoDe(p, respuesta, d).isNull();
}

// True means that the service gave a verdict, whichever it was; the verdict itself is told just in
// the message. The record may come back with its `CodigoAFIP` filled in.
bool ValidoComprobante(ClsCtacliWSFE &registro)
{
    const QString titulo = QStringLiteral("Error al Consultar el Comprobante");
    // Asked for ahead of the query so that a failure here leaves the record untouched.
    if (!ObtengoTicketAcceso(QStringLiteral("wsfe")))
        return false;
    // A type already in the record is kept; it is worked out from the voucher's code and letter
    // when empty.
    if (registro.CodigoAFIP.isEmpty())
        registro.CodigoAFIP = TipoAfipDe(registro.CODIGO, registro.Letra, registro.FISCAL);
    Pregunta p;
    p.operacion = QStringLiteral("FEConsultaCAERequest");
    p.tituloError = titulo;
    p.tituloFalla = titulo;
    p.elementos = [&](QXmlStreamWriter &w) {
        w.writeStartElement(QStringLiteral("argCAERequest"));
        w.writeTextElement(QStringLiteral("cuit_emisor"), Documento11(registro.Cuit));
        w.writeTextElement(QStringLiteral("tipo_cbte"), registro.CodigoAFIP);
        w.writeTextElement(QStringLiteral("punto_vta"), registro.NroReal.left(4));
        w.writeTextElement(QStringLiteral("cbt_nro"), registro.NroReal.mid(4));
        w.writeTextElement(QStringLiteral("imp_total"), Importe(registro.TOTALML));
        w.writeTextElement(QStringLiteral("cae"), registro.Cai);
        w.writeTextElement(QStringLiteral("fecha_cbte"),
                           registro.FECEMISION.toString(QStringLiteral("yyyyMMdd")));
        w.writeEndElement();
    };
    const Contestacion respuesta = pregunto(p);
    const QDomElement &r = respuesta.resultado;
    if (r.isNull())
        return false;
    const QString tituloInfo = QStringLiteral("Consultar/Validar el Comprobante");
    // Exactly "1" is valid. Another value, or no value, falls to the second message.
    if (Texto(r, {QStringLiteral("Resultado")}) == QLatin1String("1"))
        Dialogos::MsgBox(QStringLiteral("!!! Comprobante Válido !!!"), Dialogos::Icono::Informacion,
                         tituloInfo);
    else
        Dialogos::MsgBox(QStringLiteral("                      !!! Comprobante NO Válido !!!\n\n"
                                        "Verifique los datos ingresados. Si los mismos son "
                                        "correctos puede ser que no se pueda Verificar la Validez "
                                        "de este tipo de Comprobante por esta opción."),
                         Dialogos::Icono::Critico, tituloInfo);
    return true;
}

// For export operations that take no elements beyond the authentication group. The caller names
// the operation and reads the table from the text handed back.
bool ConsultoParametroExportacion(const QString &operacion, QString &respuesta)
{
    Pregunta p;
    p.servicio = Servicio::Wsfex;
    p.operacion = operacion;
    QDomDocument d;
    const QDomElement r = resultadoDe(p, respuesta, d);
    if (r.isNull())
        return false;
    // Of the operations passed here, the points of sale query is the one whose event is shown.
    if (operacion == QLatin1String("FEXGetPARAM_PtoVenta"))
        eventoDe(r);
    return true;
}

} // namespace AFIPWS
