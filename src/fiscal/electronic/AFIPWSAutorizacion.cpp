/*
 * Obtains the C.A.E. of a voucher from AFIP's services wsfe and wsfex, with a row in AFIPWSFE that
 * records how far each request got. The two SolicitoCAE entry points describe their service in an
 * Operacion; solicito then gets the ticket, finds or adds the row, derives the request identifier
 * from it and lets a Solicitud look for an earlier authorisation before it sends. RESULTADO holds
 * the state: "G" reserved, "S" added for sending, "E" failed or unclear, "A" authorised, "R" or
 * "P" refused. RecuperoPendientes later completes "S" and "E" rows from the answer files on disk.
 */
#include "AFIPWSAutorizacion.h"

#include "AFIPWSTicket.h"
#include "AFIPWSTransporte.h"
#include "ClaveGenerada.h"
#include "ClsCtacliWSFE.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "Instalacion.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCodigosAfip.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "ServicioWebZuv.h"
#include "TablasAfipWs.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QDomDocument>
#include <QFile>
#include <QXmlStreamWriter>

#include <utility>

namespace AFIPWS {

namespace {

using RutinasBaseDatos::ValorTexto;

const QString kTitulo = QStringLiteral("Error al Solicitar el CAE");
const QString kTituloReserva = QStringLiteral("Registro del Comprobante");

// An invalid date gives an empty text, so an unset date goes out as an empty element.
QString fecha8(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString();
}

// "20240305" gives 5 March 2024. Missing or non-numeric parts convert to 0, and a month or day of
// 0 makes the date invalid.
QDate deFecha8(const QString &t)
{
    return QDate(t.mid(0, 4).toInt(), t.mid(4, 2).toInt(), t.mid(6, 2).toInt());
}

// Cuts to the size that TablasAfipWs gives its text columns; a shorter text passes unchanged.
QString alLargo(const QString &texto)
{
    return texto.left(TablasAfipWs::kLargoTexto);
}

// The mode is part of the key by which rows are searched as well as of the rows written, so both
// must take it from here, trimmed alike; a row of one mode is not found from another.
QString modoDelRegistro()
{
    return DatosGenerales.WSModo.trimmed();
}

// The error codes with which a service says that the ticket it was given is no longer valid;
// the request is then sent once more with a new ticket.
bool ticketRechazado(int codigo, const QString &servicio)
{
    const QString lista = Instalacion::valor(
        QStringLiteral("ServiciosAFIP/ErroresTicket") + servicio, QStringLiteral("1000"));
    // With the setting "1000, 1001" either code matches, since the blanks are trimmed. An entry
    // that is no number converts to 0, which envio never asks about because it tests for a
    // non-zero code first.
    for (const QString &c : lista.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (c.trimmed().toInt() == codigo)
            return true;
    return false;
}

// What an authorisation answer says, the same for both services.
struct Respuesta
{
    // Means that the result element was found, not that the service agreed: an answer with an
    // error code is read too. While it is false, errorXml holds the reason.
    bool leida = false;
    QString errorXml;
    int codigoError = 0;
    QString mensajeError;
    // Filled by the export answers alone; 0 stands for no event.
    int evento = 0;
    QString mensajeEvento;
    QString resultado;
    QString motivo;
    // The wsfe answer gives a reason for the whole request and one for the voucher. The export
    // reader leaves this one empty, which is why the code that picks a reason falls back on
    // motivo.
    QString motivoDetalle;
    QString resultadoDetalle;
    QString reproceso;
    QString cae;
    QString vencimiento;
    QString puntoVenta;
    QString tipo;
    // Empty for an export answer, so the checks have to do without it there.
    QString documento;
    QString numero;
    QString numeroHasta;
    QString fecha;
};

// The result element of a service's answer (Envelope, Body, `respuesta`, `resultado`), the
// answer marked read; a null one, with the reason in `errorXml`, when the text is no XML or
// lacks it.
QDomElement resultadoDe(const QString &texto, QDomDocument &d, Servicio servicio,
                        const QString &respuesta, const QString &resultado, Respuesta &r)
{
    if (!Leo(texto, d, r.errorXml))
        return {};
    // The whole path is looked up in the service's own namespace, so an answer of the other
    // service gives a null element and is reported as lacking the result.
    const QDomElement raiz =
        Elemento(d, {QStringLiteral("Envelope"), QStringLiteral("Body"), respuesta, resultado},
                 EspacioNombres(servicio));
    if (raiz.isNull())
        r.errorXml = QStringLiteral("La respuesta no trae %1.").arg(resultado);
    else
        r.leida = true;
    return raiz;
}

// Reads the request's header (FecResp) and the one voucher's detail (FedResp) into separate
// fields, because the two can carry different results and reasons. The code and number of the
// authorisation come from the detail.
Respuesta leoWsfe(const QString &texto)
{
    Respuesta r;
    QDomDocument d;
    const QDomElement raiz =
        resultadoDe(texto, d, Servicio::Wsfe, QStringLiteral("FEAutRequestResponse"),
                    QStringLiteral("FEAutRequestResult"), r);
    if (raiz.isNull())
        return r;
    // An empty or non-numeric code converts to 0, which the callers take as no error.
    r.codigoError = Texto(raiz, {QStringLiteral("RError"), QStringLiteral("percode")}).toInt();
    r.mensajeError = Texto(raiz, {QStringLiteral("RError"), QStringLiteral("perrmsg")});
    r.resultado = Texto(raiz, {QStringLiteral("FecResp"), QStringLiteral("resultado")});
    r.motivo = Texto(raiz, {QStringLiteral("FecResp"), QStringLiteral("motivo")});
    r.reproceso = Texto(raiz, {QStringLiteral("FecResp"), QStringLiteral("reproceso")});
    // One detail is enough, as SobreSolicitudCAE sends one voucher in each request.
    const QDomElement det =
        Elemento(raiz, {QStringLiteral("FedResp"), QStringLiteral("FEDetalleResponse")});
    r.cae = Texto(det, {QStringLiteral("cae")});
    r.vencimiento = Texto(det, {QStringLiteral("fecha_vto")});
    r.motivoDetalle = Texto(det, {QStringLiteral("motivo")});
    r.resultadoDetalle = Texto(det, {QStringLiteral("resultado")});
    r.puntoVenta = Texto(det, {QStringLiteral("punto_vta")});
    r.tipo = Texto(det, {QStringLiteral("tipo_cbte")});
    r.documento = Texto(det, {QStringLiteral("nro_doc")});
    r.numero = Texto(det, {QStringLiteral("cbt_desde")});
    r.numeroHasta = Texto(det, {QStringLiteral("cbt_hasta")});
    r.fecha = Texto(det, {QStringLiteral("fecha_cbte")});
    return r;
}

// Fills the same Respuesta as leoWsfe from the flat export answer, leaving documento,
// motivoDetalle and resultadoDetalle empty.
Respuesta leoWsfex(const QString &texto)
{
    Respuesta r;
    QDomDocument d;
    const QDomElement raiz =
        resultadoDe(texto, d, Servicio::Wsfex, QStringLiteral("FEXAuthorizeResponse"),
                    QStringLiteral("FEXAuthorizeResult"), r);
    if (raiz.isNull())
        return r;
    r.codigoError = Texto(raiz, {QStringLiteral("FEXErr"), QStringLiteral("ErrCode")}).toInt();
    r.mensajeError = Texto(raiz, {QStringLiteral("FEXErr"), QStringLiteral("ErrMsg")});
    r.evento = Texto(raiz, {QStringLiteral("FEXEvents"), QStringLiteral("EventCode")}).toInt();
    // The message is read for a non-zero event code alone, so mensajeEvento stays empty otherwise.
    if (r.evento != 0)
        r.mensajeEvento = Texto(raiz, {QStringLiteral("FEXEvents"), QStringLiteral("EventMsg")});
    const QDomElement a = Elemento(raiz, {QStringLiteral("FEXResultAuth")});
    r.resultado = Texto(a, {QStringLiteral("Resultado")});
    r.motivo = Texto(a, {QStringLiteral("Motivos_Obs")});
    r.reproceso = Texto(a, {QStringLiteral("Reproceso")});
    r.cae = Texto(a, {QStringLiteral("Cae")});
    r.vencimiento = Texto(a, {QStringLiteral("Fch_venc_Cae")});
    r.puntoVenta = Texto(a, {QStringLiteral("Punto_vta")});
    r.tipo = Texto(a, {QStringLiteral("Cbte_tipo")});
    r.numero = Texto(a, {QStringLiteral("Cbte_nro")});
    r.numeroHasta = r.numero; // one voucher, one number
    r.fecha = Texto(a, {QStringLiteral("Fch_cbte")});
    return r;
}

// An answer that authorises this voucher, with its code: what a stored answer must be to be
// taken without asking the service again. Its number (a range of that one alone), type and
// date, and the document where the answer gives one, as the check of every answer compares
// them, so that an authorisation that check refused is never taken later from the row or the
// file.
bool autorizaEste(const Respuesta &r, const ClsCtacliWSFE &registro)
{
    // A missing code rules the answer out even with result "A", since nothing could then be put in
    // the record.
    if (!r.leida || r.codigoError != 0 || r.resultado != QLatin1String("A") || r.cae.isEmpty())
        return false;
    // The service may give its numbers without leading zeros: "1" and "315" become "0001" and
    // "00000315", which together must equal the twelve characters "000100000315" of NroReal.
    if (r.puntoVenta.rightJustified(4, QLatin1Char('0')) +
                r.numero.rightJustified(8, QLatin1Char('0')) !=
            registro.NroReal ||
        r.numeroHasta != r.numero)
        return false;
    // The date is compared as yyyyMMdd text and the document as eleven digits. An empty documento
    // is passed over, as an export answer does not carry one.
    return r.tipo.rightJustified(2, QLatin1Char('0')) == registro.CodigoAFIP &&
           r.fecha == fecha8(registro.FECEMISION) &&
           (r.documento.isEmpty() ||
            r.documento.rightJustified(11, QLatin1Char('0')) == Documento11(registro.Cuit));
}

// The text of the first element of that local name below `desde`, in document order: how a
// request as it was sent is read back.
QString enPedido(const QDomElement &desde, const QString &nombre)
{
    for (QDomElement h = desde.firstChildElement(); !h.isNull(); h = h.nextSiblingElement()) {
        // Without namespace processing localName is empty and the prefix has to be cut from the
        // tag, so "ar:Fer" is compared as "Fer".
        const QString local =
            h.localName().isEmpty() ? h.tagName().section(QLatin1Char(':'), -1) : h.localName();
        if (local == nombre)
            return h.text().trimmed();
        // An empty result from the children counts as not found, and the search goes on with the
        // next sibling.
        if (const QString hallado = enPedido(h, nombre); !hallado.isEmpty())
            return hallado;
    }
    return {};
}

// Copies the outcome into the voucher's record. The reason comes separately because the caller has
// already chosen between the request's and the voucher's.
void aplico(ClsCtacliWSFE &registro, const Respuesta &r, const QString &motivo)
{
    // Any result but "A" empties the code, so a refusal cannot leave an older one in the record.
    registro.Cai = r.resultado == QLatin1String("A") ? r.cae : QString();
    // Without a date in the answer the record keeps the expiry it had.
    if (!r.vencimiento.isEmpty())
        registro.VTOCAI = deFecha8(r.vencimiento);
    registro.Reproceso = r.reproceso;
    registro.Resultado = r.resultado;
    registro.Motivo = motivo;
}

// Shows one message for each code in a list such as "01;07". The number is the index into the
// table of texts, and one beyond its end is still shown, with an empty description.
void muestroRechazos(const QString &motivos)
{
    RutinasDorsel::MensajesRechazo textos;
    RutinasDorsel::CargoMensajesRechazoAfip(textos);
    for (const QString &parte : motivos.split(QLatin1Char(';'))) {
        const int n = parte.trimmed().toInt();
        const QString texto = n >= 0 && n < static_cast<int>(textos.size())
                                  ? textos[static_cast<size_t>(n)]
                                  : QString();
        Dialogos::MsgBox(QStringLiteral("Codigo de Error = ") + parte +
                             QStringLiteral("\n\nDescripción del Error = ") + texto,
                         Dialogos::Icono::Critico, kTitulo);
    }
}

// The state and the stored answer of a log row, as yaAutorizado needs them.
struct Fila
{
    QString resultado;
    QString respuesta;
};

// When the query finds no row both texts stay empty, which the caller takes as a voucher not yet
// authorised.
Fila leoFila(qint32 id)
{
    clsConexion &cn = *ConexionGestion;
    Recordset rst;
    Fila f;
    if (RutinasBaseDatos::AbroRecordset(
            rst, QStringLiteral("SELECT RESULTADO,XMLDEVUELTO FROM AFIPWSFE WHERE ID=?"), {id},
            cn.TipoDeCursor, cn.UbicacionCursor, cn) != 0) {
        f.resultado = rst.Texto(QStringLiteral("RESULTADO")).trimmed();
        f.respuesta = rst.Texto(QStringLiteral("XMLDEVUELTO"));
    }
    return f;
}

// Reads an exchange file of the current company's directory by its name without extension. A file
// that is absent or cannot be opened gives an empty text, the same as an empty file.
QString leoArchivo(const QString &nombre)
{
    QFile f(DirectorioEmpresaActual + nombre + QStringLiteral(".xml"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).trimmed();
}

// One authorisation, for either service: what differs between them.
struct Operacion
{
    QString servicio; // "wsfe", "wsfex"
    QString selector; // of the transport
    QString accion;
    QString envio;     // exchange file of the envelope
    QString respuesta; // exchange file of the answer
    // The reader of this service's answers, leoWsfe or leoWsfex, which lets Solicitud work on a
    // Respuesta without knowing the XML.
    Respuesta (*leo)(const QString &) = nullptr;
    // The envelope of the request with the identifier and the ticket in memory.
    std::function<QString(qint64)> sobreCon;
    // The question for the answer the service kept for the identifier, asked before the
    // request is sent again; none where the service has no such question.
    std::function<QString(qint64)> consultaCon;
    // Bound to the identifier once it is known.
    std::function<QString()> sobre;
    std::function<QString()> consultaGuardada;
};

// One voucher's request, tied to its log row. For a row that already existed, yaAutorizado has to
// run first, since it records the earlier state that respuestaGuardada decides on; envio comes
// last. The record is held by reference and must outlive the object, while the Operacion is a
// copy.
class Solicitud
{
public:
    Solicitud(ClsCtacliWSFE &registro, Operacion op, qint32 fila)
        : m_r(registro), m_op(std::move(op)), m_fila(fila)
    {
    }

    // The authorisation already obtained for this voucher: in its row, or in the answer file
    // written before a crash kept the row from being updated.
    bool yaAutorizado()
    {
        // The row comes first because it needs no further writing. Its "A" is not enough by
        // itself: the stored answer is read again and compared with the voucher, and if it fails,
        // for instance because the column cut it short, the file is tried.
        const Fila f = leoFila(m_fila);
        if (f.resultado == QLatin1String("A")) {
            const Respuesta r = m_op.leo(f.respuesta);
            if (autorizaEste(r, m_r)) {
                aplico(m_r, r, r.motivoDetalle.isEmpty() ? r.motivo : r.motivoDetalle);
                return true;
            }
        }
        // The row number ends the file name, so row 315 of the national service looks for
        // WSFEResp315.
        const QString guardada = leoArchivo(m_op.respuesta + QString::number(m_fila));
        const Respuesta r = m_op.leo(guardada);
        if (autorizaEste(r, m_r)) {
            const QString motivo = r.motivoDetalle.isEmpty() ? r.motivo : r.motivoDetalle;
            // The empty envelope leaves the one already stored in place, and the row catches up
            // with the file before the record is filled.
            ActualizoRegistroWSFE(m_fila, {}, guardada, QStringLiteral("A"), motivo, r.reproceso, 0,
                                  {});
            aplico(m_r, r, motivo);
            return true;
        }
        // Kept from before anything is sent: an "S" or "E" here means that an earlier request may
        // have reached the service.
        m_resultadoPrevio = f.resultado;
        return false;
    }

    // After a request that may have reached the service without its answer reaching us, the
    // answer it kept: taken when it authorises this voucher.
    std::optional<bool> respuestaGuardada()
    {
        // No value means that there is nothing to ask or nothing usable came back, and solicito
        // goes on to send. A value ends the attempt with that outcome. A reserved "G" row leaves
        // by this way, as nothing was sent for it.
        if (!m_op.consultaGuardada ||
            (m_resultadoPrevio != QLatin1String("S") && m_resultadoPrevio != QLatin1String("E")))
            return std::nullopt;
        QString respuesta;
        int numero = 0;
        QString descripcion;
        const QString sobre = m_op.consultaGuardada();
        // When even the question fails, false stops the attempt: the earlier request may have been
        // authorised, and the row keeps its state for the next try.
        if (!ConsumoWebService(m_op.selector, m_op.accion, sobre, respuesta, numero, descripcion))
            return false;
        const Respuesta r = m_op.leo(respuesta);
        if (!autorizaEste(r, m_r))
            return std::nullopt;
        // The kept answer goes through the same checks, files and row update as a fresh one.
        return proceso(sobre, respuesta, r);
    }

    // Sends the request and hands the answer to proceso. A transport failure marks the row "E"
    // with the error's number and text, so the next attempt for this voucher begins by looking for
    // an answer instead of sending blindly.
    bool envio()
    {
        QString sobre = m_op.sobre();
        QString respuesta;
        int numero = 0;
        QString descripcion;
        if (!ConsumoWebService(m_op.selector, m_op.accion, sobre, respuesta, numero, descripcion)) {
            ActualizoRegistroWSFE(m_fila, sobre, {}, QStringLiteral("E"), {}, {}, numero,
                                  descripcion);
            return false;
        }
        Respuesta r = m_op.leo(respuesta);
        // This test is made once, not in a loop: if the new ticket is refused as well, proceso
        // reports the error code like any other.
        if (r.leida && r.codigoError != 0 && ticketRechazado(r.codigoError, m_op.servicio)) {
            // A ticket the service no longer takes: a new one, and the request once more.
            DescartoTicket();
            // Without a new ticket the row is left in the state it had, as the service took
            // nothing from the refused request.
            if (!SolicitoTicketAcceso(m_op.servicio))
                return false;
            // The envelope carries the ticket's token and sign, so it must be built again. The
            // identifier bound into it stays the same, which keeps both sendings one request for
            // the service.
            sobre = m_op.sobre();
            if (!ConsumoWebService(m_op.selector, m_op.accion, sobre, respuesta, numero,
                                   descripcion)) {
                ActualizoRegistroWSFE(m_fila, sobre, {}, QStringLiteral("E"), {}, {}, numero,
                                      descripcion);
                return false;
            }
            r = m_op.leo(respuesta);
        }
        return proceso(sobre, respuesta, r);
    }

private:
    // Writes both sides of the exchange under the row's number, the envelope without its
    // credentials. A later exchange for the same row uses the same two names.
    void archivos(const QString &sobre, const QString &respuesta)
    {
        GraboArchivoXML(SinCredenciales(sobre), m_op.envio + QString::number(m_fila));
        GraboArchivoXML(respuesta, m_op.respuesta + QString::number(m_fila));
    }

    // The common ending for a fault or an error code reported by the service: files, row "E",
    // message, false. The voucher's record is not touched, so it does not count as refused and its
    // number stays with the row.
    bool falla(const QString &sobre, const QString &respuesta, const QString &mensaje,
               const QString &descripcion)
    {
        archivos(sobre, respuesta);
        ActualizoRegistroWSFE(m_fila, sobre, respuesta, QStringLiteral("E"), {}, {}, -1,
                              descripcion);
        Dialogos::MsgBox(mensaje, Dialogos::Icono::Critico, kTitulo);
        return false;
    }

    // Decides what an answer means, from the least usable to the most: empty, a fault, unreadable,
    // an error code, another voucher's, and only then its result. Each early exit marks the row
    // "E", which keeps the request pending. The order matters, because the fields of r mean
    // something only after the earlier tests have passed.
    bool proceso(const QString &sobre, const QString &respuesta, const Respuesta &r)
    {
        if (respuesta.isEmpty()) {
            const QString d = QStringLiteral("El servicio no respondió.");
            ActualizoRegistroWSFE(m_fila, sobre, {}, QStringLiteral("E"), {}, {}, -1, d);
            MuestroError(-1, d, kTitulo);
            return false;
        }
        // A fault is looked for before r.leida, since a fault message has no result element and
        // would otherwise be reported as an answer that lacks it.
        const QString textoFalla = LeoMensajeFalla(respuesta);
        if (!textoFalla.isEmpty())
            return falla(sobre, respuesta,
                         QStringLiteral("Error en el xml Enviado = ") + textoFalla, textoFalla);
        if (!r.leida) {
            archivos(sobre, respuesta);
            ActualizoRegistroWSFE(m_fila, sobre, respuesta, QStringLiteral("E"), {}, {}, -1,
                                  r.errorXml);
            MuestroError(-1, r.errorXml, kTitulo);
            return false;
        }
        // An error code means that the request was not processed, so the result and reason fields
        // are not consulted.
        if (r.codigoError != 0)
            return falla(sobre, respuesta,
                         QStringLiteral("Codigo de Error = ") + QString::number(r.codigoError) +
                             QStringLiteral("\n\nDescripción del Error = ") + r.mensajeError,
                         r.mensajeError);
        const bool exportacion = m_op.servicio == QLatin1String("wsfex");
        if (!deEsteComprobante(r, exportacion)) {
            // An answer for another voucher neither authorises nor refuses this one: it stays
            // pending, its number kept, until the service answers for it.
            archivos(sobre, respuesta);
            ActualizoRegistroWSFE(m_fila, sobre, respuesta, QStringLiteral("E"), {}, r.reproceso,
                                  -1,
                                  QStringLiteral("La respuesta del servicio es de otro "
                                                 "comprobante."));
            // The record must not keep a code from before when the answer belongs to another
            // voucher.
            m_r.Cai.clear();
            return false;
        }
        // Copies, because a partial result is replaced below by the one given for the voucher
        // itself.
        QString resultado = r.resultado;
        QString motivo = r.motivo;
        bool exito = true;
        if (resultado == QLatin1String("A")) {
            // The national service explains an authorised voucher in its detail; the export
            // service has a single reason, already in motivo.
            if (!exportacion)
                motivo = r.motivoDetalle;
            if (r.cae.isEmpty()) {
                // An authorisation without its code is none: the voucher cannot be printed.
                archivos(sobre, respuesta);
                ActualizoRegistroWSFE(m_fila, sobre, respuesta, QStringLiteral("E"), motivo,
                                      r.reproceso, -1,
                                      QStringLiteral("El servicio no informó el C.A.E."));
                MuestroError(-1,
                             QStringLiteral("El servicio respondió el comprobante autorizado sin "
                                            "informar el C.A.E."),
                             kTitulo);
                return false;
            }
            // The authorisation is on disk before the log row says so: a crash between the
            // two leaves it to be taken from the file, never asked for again.
            GraboArchivoXML(respuesta, m_op.respuesta + QString::number(m_fila));
        } else if (resultado == QLatin1String("R")) {
            // The export reason is one text whose first two characters are the index into the
            // table, so "07 ..." looks up entry 7 while the message shows the reason whole.
            if (exportacion) {
                archivos(sobre, respuesta);
                RutinasDorsel::MensajesRechazo textos;
                RutinasDorsel::CargoMensajesRechazoAfip(textos);
                const int n = motivo.left(2).toInt();
                Dialogos::MsgBox(QStringLiteral("Codigo de Error = ") + motivo +
                                     QStringLiteral("\n\nDescripción del Error = ") +
                                     (n >= 0 && n < static_cast<int>(textos.size())
                                          ? textos[static_cast<size_t>(n)]
                                          : QString()),
                                 Dialogos::Icono::Critico, kTitulo);
            } else {
                // An empty or "00" detail says nothing about the voucher, and the reason given for
                // the request is kept in its place.
                if (!r.motivoDetalle.isEmpty() && r.motivoDetalle != QLatin1String("00"))
                    motivo = r.motivoDetalle;
                archivos(sobre, respuesta);
                muestroRechazos(motivo);
            }
            exito = false;
        } else if (resultado == QLatin1String("P") && !exportacion) {
            // With one voucher per request, "P" leaves the verdict to the detail: header "P" with
            // detail "R" is stored in the row and in the record as "R", and Rechazado then reports
            // a refusal.
            resultado = r.resultadoDetalle;
            motivo = r.motivoDetalle;
            archivos(sobre, respuesta);
            muestroRechazos(motivo);
            exito = false;
        } else {
            // Neither authorised nor refused: no code to print the voucher with.
            archivos(sobre, respuesta);
            exito = false;
            MuestroError(
                -1, QStringLiteral("El servicio respondió el resultado \"%1\".").arg(resultado),
                kTitulo);
        }
        // The service's event is independent of the voucher's result and is passed on for
        // authorised and refused ones alike.
        if (exportacion)
            MuestroEventoAFIP(r.evento, r.mensajeEvento);
        // aplico decides on the result in the Respuesta, so it is given a copy with the one
        // settled above; r itself is const.
        Respuesta conResultado = r;
        conResultado.resultado = resultado;
        aplico(m_r, conResultado, motivo);
        // The voucher is taken for authorised only when its row says so.
        if (!ActualizoRegistroWSFE(m_fila, sobre, respuesta, resultado.left(1), motivo, r.reproceso,
                                   0, {}))
            exito = false;
        return exito;
    }

    // The answered voucher against the one sent, for every answer that names one (an
    // authorisation always does): type, point of sale, number range, date and document.
    bool deEsteComprobante(const Respuesta &r, bool exportacion) const
    {
        // A refusal that names neither number nor type has nothing to compare, and it passes as
        // this voucher's so that its reason can be shown.
        if (r.resultado != QLatin1String("A") && r.numero.isEmpty() && r.tipo.isEmpty())
            return true;
        // An empty field stays empty instead of becoming zeros, so a field the answer lacks does
        // not look like one that was sent as 0.
        const auto ceros = [](const QString &t, int largo) {
            return t.isEmpty() ? QString() : t.rightJustified(largo, QLatin1Char('0'));
        };
        // An export answer has no document, so the voucher's own is passed and that comparison
        // holds by itself. The title tells the user whether the service repeated an earlier answer
        // ("S") or gave a new one.
        return ControloReproceso(
            m_r, exportacion ? Documento11(m_r.Cuit) : ceros(r.documento, 11), ceros(r.tipo, 2),
            ceros(r.puntoVenta, 4), ceros(r.numero, 8), ceros(r.numeroHasta, 8), r.fecha,
            r.reproceso == QLatin1String("S") ? QStringLiteral("Control de Datos de Reproceso")
                                              : kTitulo);
    }

    ClsCtacliWSFE &m_r;
    Operacion m_op;
    qint32 m_fila;
    // RESULTADO as the row had it before this attempt; empty until yaAutorizado has looked.
    QString m_resultadoPrevio;
};

// The steps both authorisations share once their envelope is known.
bool solicito(ClsCtacliWSFE &registro, Operacion op)
{
    // The ticket comes before the row, because AltaRegistroWSFE writes the ticket's uniqueId into
    // it. Without a ticket no row is added.
    if (!ObtengoTicketAcceso(op.servicio))
        return false;
    // The type is part of the key of the log row and of the check of the answer, so it has to be
    // known before either.
    if (registro.CodigoAFIP.isEmpty())
        registro.CodigoAFIP = TipoAfipDe(registro.CODIGO, registro.Letra, QStringLiteral("N"));
    // The sign carries the origin of the row: 316 is a row just added, -315 is row 315 found from
    // before, and 0 is a failure to add one.
    const qint32 alta = AltaRegistroWSFE(registro);
    if (alta == 0)
        return false;
    const qint32 fila = qAbs(alta);
    // The identifier depends on the row and point of sale alone, so every retry on the same row
    // repeats it and the service can recognise the request.
    const std::optional<qint64> id = IdentificadorPedido(registro.NroReal, fila);
    if (!id) {
        const QString d = QStringLiteral("El identificador del pedido no se puede armar: el punto "
                                         "de venta %1 no es un número.")
                              .arg(registro.NroReal.left(4));
        ActualizoRegistroWSFE(fila, {}, {}, QStringLiteral("E"), {}, {}, -1, d);
        MuestroError(-1, d, kTitulo);
        return false;
    }
    const qint64 identificador = *id;
    // The function and the identifier are captured by value, so the closure does not depend on op
    // or on this call's locals.
    op.sobre = [f = op.sobreCon, identificador] { return f(identificador); };
    if (op.consultaCon)
        op.consultaGuardada = [f = op.consultaCon, identificador] { return f(identificador); };
    // Built after the closures are set, as the constructor takes a copy of op and would miss later
    // changes.
    Solicitud s(registro, op, fila);
    // A row that already existed may have an authorisation in the row, in a file or at the
    // service, tried in that order, the cheapest first. A new row has none of them and goes
    // straight to sending.
    if (alta < 0) {
        if (s.yaAutorizado())
            return true;
        if (const auto guardada = s.respuestaGuardada())
            return *guardada;
    }
    return s.envio();
}

// The parameter cuit is the element's name, not its value: the services write it "cuit" and
// "Cuit". The value is the company's own number.
void escriboAuth(QXmlStreamWriter &w, const QString &grupo, const QString &cuit,
                 const QString &token, const QString &sign)
{
    w.writeStartElement(grupo);
    w.writeTextElement(QStringLiteral("Token"), token.trimmed());
    w.writeTextElement(QStringLiteral("Sign"), sign.trimmed());
    w.writeTextElement(cuit, CuitEmpresa());
    w.writeEndElement();
}

} // namespace

// Rounds before converting, so the text carries no digits beyond the decimals asked for.
// Quantities, prices and the exchange rate pass kDecimalesCantidadPrecio; the amounts use the
// default.
QString Importe(double valor, qint16 decimales)
{
    // The number form every message of the program's web services carries.
    return ServicioWebZuv::ConvierteAString(RutinasGenerales::RedondeoDecimales(valor, decimales));
}

// Keeps the digits and gives exactly eleven: "12.345.678" becomes "00012345678", a longer number
// keeps its last eleven digits, and a text without digits gives eleven zeros. Both sides of a
// comparison must pass through here or be padded alike.
QString Documento11(const QString &cuit)
{
    QString d;
    for (const QChar c : cuit)
        if (c.isDigit())
            d += c;
    return d.rightJustified(11, QLatin1Char('0')).right(11);
}

QString CuitEmpresa()
{
    return Documento11(DatosGenerales.Cuit);
}

// The AFIP type is not stored with the voucher's code: it is translated from two pieces of the
// FUNCION text of table entry SI121 plus the code, together with the letter. A code without that
// text gives an empty type.
QString TipoAfipDe(const QString &codigo, const QString &letra, const QString &modoFiscal)
{
    const QString funcion =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo.trimmed());
    if (funcion.isEmpty())
        return {};
    return RutinasDorsel::TraduzcoComprobanteAfip(funcion.mid(28, 2).trimmed(),
                                                  funcion.mid(15, 2).trimmed(), letra, modoFiscal);
}

// Joins point of sale and row into one number: "0013" and row 15 give 13 * kAnchoFilaPedido + 15.
// No value comes back when the first four characters are no number or the row is negative, so
// callers pass the row without the sign that AltaRegistroWSFE gives it.
std::optional<qint64> IdentificadorPedido(const QString &nroReal, qint32 fila)
{
    // The row's number at the widest a row number reaches, after the point of sale: written
    // one after the other as they stand, point of sale 0001 with row 315 and 0013 with row 15
    // both gave 1315, and the second voucher met the first one's answer on every retry. At a
    // fixed width no two points of sale and rows give one identifier, and each is above every
    // identifier the narrower form could give, so none repeats one sent before.
    bool bien = false;
    const qint64 puntoDeVenta = nroReal.left(4).toLongLong(&bien);
    if (!bien || puntoDeVenta < 0 || fila < 0)
        return std::nullopt;
    return puntoDeVenta * kAnchoFilaPedido + fila;
}

// Finds or adds the log row of the request and returns its ID, negative for a row that was there
// and 0 on failure. The key is type, number and mode, and the newest row decides because the query
// sorts by ID downwards.
qint32 AltaRegistroWSFE(const ClsCtacliWSFE &registro)
{
    clsConexion &cn = *ConexionGestion;
    const QString titulo = QStringLiteral("Registro del Pedido de C.A.E.");
    Recordset rst;
    // A number refused ("R", "P") went back to its counter, and the voucher that takes it next
    // is another request: a row of its own, so that its identifier is not answered from the
    // refusal the service kept.
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT ID, RESULTADO FROM AFIPWSFE WHERE CODIGOAFIP=? AND "
                           "COMPROBANTE=? AND MODO=? ORDER BY ID DESC"),
            {ValorTexto(registro.CodigoAFIP), ValorTexto(registro.NroReal),
             ValorTexto(modoDelRegistro())},
            cn.TipoDeCursor, cn.UbicacionCursor, cn) != 0) {
        const QString resultado = rst.Texto(QStringLiteral("RESULTADO")).trimmed();
        // Any other state, a reserved "G" included, is the same request still open or already
        // granted, so its row and its identifier are used again.
        if (resultado != QLatin1String("R") && resultado != QLatin1String("P"))
            return -static_cast<qint32>(rst.Fields(QStringLiteral("ID")).toLongLong());
    }
    // The row goes in as "S" before anything is sent, so a crash during the exchange leaves a
    // trace that the next attempt can follow.
    if (!RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("INSERT INTO AFIPWSFE (IDWSAA,MODO,LETRA,COMPROBANTE,CODIGO,CODIGOAFIP,"
                           "RESULTADO,CODIGOERROR,USUARIO,COMPUTADORA,FECHAALTA) VALUES "
                           "(?,?,?,?,?,?,'S',0,?,?,?)"),
            {TicketEnMemoria().uniqueId, ValorTexto(modoDelRegistro()), ValorTexto(registro.Letra),
             ValorTexto(registro.NroReal), ValorTexto(registro.CODIGO),
             ValorTexto(registro.CodigoAFIP), ValorTexto(cn.AppUserLoggin.left(8)),
             ValorTexto(RutinasBaseDatos::NombreComputadora().left(15)),
             QDateTime::currentDateTime()},
            cn, titulo))
        return 0;
    // The ID that the database generated is asked for over the same connection, straight after the
    // insert; the statement for it depends on the engine in use.
    Recordset clave;
    if (RutinasBaseDatos::AbroRecordset(
            clave,
            ClaveGenerada::Consulta(Dialecto::Motor(RutinasBaseDatos::Base().BASE),
                                    QStringLiteral("AFIPWSFE"), QStringLiteral("ID")),
            cn.TipoDeCursor, cn.UbicacionCursor, cn) == 0)
        return 0;
    return static_cast<qint32>(clave.Fields(QStringLiteral("ID")).toLongLong());
}

// Overwrites the outcome of a row: every column but XMLENVIADO is replaced on each call, so an
// empty argument clears what an earlier attempt left there. Returns false when the update fails,
// which proceso treats as a voucher not authorised.
bool ActualizoRegistroWSFE(qint32 fila, const QString &sobre, const QString &respuesta,
                           const QString &resultado, const QString &motivo,
                           const QString &reproceso, int numeroError,
                           const QString &descripcionError)
{
    // An envelope left out keeps the one stored; the credentials never reach the row. The
    // reasons are cut to the column, the record keeps them whole; so are the texts, whose
    // exchange files keep them whole, so that the row is written whatever an answer's size.
    const bool conSobre = !sobre.isEmpty();
    const QString sentencia =
        QStringLiteral("UPDATE AFIPWSFE SET ") +
        (conSobre ? QStringLiteral("XMLENVIADO=?,") : QString()) +
        QStringLiteral("XMLDEVUELTO=?,RESULTADO=?,MOTIVO=?,REPROCESO=?,CODIGOERROR=?,"
                       "DESCRIPCIONERROR=? WHERE ID=?");
    // The values have to follow the order of the question marks above, and the envelope is added
    // under the same condition that puts its column in the statement.
    QVariantList valores;
    if (conSobre)
        valores << ValorTexto(alLargo(SinCredenciales(sobre)));
    valores << ValorTexto(alLargo(respuesta)) << ValorTexto(resultado.left(1))
            << ValorTexto(motivo.left(10)) << ValorTexto(reproceso.left(1)) << numeroError
            << ValorTexto(alLargo(descripcionError)) << fila;
    return RutinasBaseDatos::EjecutoSentencia(sentencia, valores, *ConexionGestion, kTitulo);
}

// Records that a number has been taken before any request for it, as a row in state "G". A number
// already reserved counts as success and adds nothing, so the call can be repeated.
// AltaRegistroWSFE later finds this row and uses it for the request.
bool ReservoComprobanteWSFE(ClsCtacliWSFE &registro, QString *falla)
{
    if (registro.CodigoAFIP.isEmpty())
        registro.CodigoAFIP = TipoAfipDe(registro.CODIGO, registro.Letra, QStringLiteral("N"));
    clsConexion &cn = *ConexionGestion;
    Recordset rst;
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT ID FROM AFIPWSFE WHERE CODIGOAFIP=? AND COMPROBANTE=? AND "
                           "RESULTADO='G' AND MODO=?"),
            {ValorTexto(registro.CodigoAFIP), ValorTexto(registro.NroReal),
             ValorTexto(modoDelRegistro())},
            cn.TipoDeCursor, cn.UbicacionCursor, cn) != 0)
        return true;
    // IDWSAA is 0 because a reservation needs no ticket.
    const QString sentencia =
        QStringLiteral("INSERT INTO AFIPWSFE (IDWSAA,MODO,LETRA,COMPROBANTE,CODIGO,CODIGOAFIP,"
                       "RESULTADO,CODIGOERROR,USUARIO,COMPUTADORA,FECHAALTA) VALUES "
                       "(0,?,?,?,?,?,'G',0,?,?,?)");
    const QVariantList valores{ValorTexto(modoDelRegistro()),
                               ValorTexto(registro.Letra),
                               ValorTexto(registro.NroReal),
                               ValorTexto(registro.CODIGO),
                               ValorTexto(registro.CodigoAFIP),
                               ValorTexto(cn.AppUserLoggin.left(8)),
                               ValorTexto(RutinasBaseDatos::NombreComputadora().left(15)),
                               QDateTime::currentDateTime()};
    // Without a place for the error text the statement runs in the usual way. With one, the text
    // is handed back and the caller can show it later through InformoFallaDeReserva.
    if (falla == nullptr)
        return RutinasBaseDatos::EjecutoSentencia(sentencia, valores, cn, kTituloReserva);
    // The connection is shared, so its setting is changed for this one statement and put back
    // before the error is looked at.
    const bool mostrar = std::exchange(cn.MostrarErrores, false);
    const bool escrito = cn.Execute(sentencia, valores, kTituloReserva);
    cn.MostrarErrores = mostrar;
    if (!escrito)
        *falla = RutinasBaseDatos::MensajeError(cn.Error());
    return escrito;
}

// The second half of a reservation made with falla: shows the text that ReservoComprobanteWSFE
// returned, and offers it by mail unless the connection is marked ClaseServidora.
void InformoFallaDeReserva(const QString &falla)
{
    Dialogos::MsgBox(falla, Dialogos::Icono::Critico, kTituloReserva);
    // Offered as the error of any failed statement is, under the same subject.
    if (!ConexionGestion->ClaseServidora)
        RutinasBaseDatos::EnvioErrorPorMail(QStringLiteral("Execute"), falla);
}

// Builds the national request from the voucher's amounts in the ML fields. It changes nothing in
// the record, and the ticket comes as arguments, so equal arguments and settings give the same
// envelope.
QString SobreSolicitudCAE(const ClsCtacliWSFE &r, qint64 identificador, const QString &token,
                          const QString &sign)
{
    const bool servicios = DatosGenerales.PrestacionServiciosFE == QLatin1String("S");
    // The perception joins this amount for IMPUESTOAFIP "07" alone; for the others it remains
    // inside the total and so falls into the remainder below.
    double rni = r.IVANOIT1ML;
    if (r.IMPUESTOAFIP == QLatin1String("07"))
        rni += r.PERCIVAML;
    rni = RutinasGenerales::RedondeoImportes(rni);
    // Whatever the named amounts do not explain: a total of 1260 with 1000 taxed, 210 of tax and
    // nothing else leaves 50. The rounding removes the tiny residue that subtracting doubles
    // leaves where the result should be 0.
    const double noGravado =
        RutinasGenerales::RedondeoImportes(r.TOTALML - r.GRAVT1ML - r.NOGRAVT1ML - r.IVAT1ML - rni);
    // The service period is the day of issue unless something below widens it.
    QDate desde = r.FECEMISION;
    QDate hasta = r.FECEMISION;
    const QDate primero(r.FECEMISION.year(), r.FECEMISION.month(), 1);
    // For an issue on 15 March 2024 the period becomes 1 to 31 March; going to the next month's
    // first day and back one gives the right last day for any month.
    if (servicios) {
        desde = primero;
        hasta = primero.addMonths(1).addDays(-1);
    }
    // FORMALIQ comes second and so prevails over the company's setting: "M" is the month of issue
    // and "V" the month before, 1 to 29 February 2024 for that same voucher.
    if (r.FORMALIQ == QLatin1String("M")) {
        desde = primero;
        hasta = primero.addMonths(1).addDays(-1);
    } else if (r.FORMALIQ == QLatin1String("V")) {
        desde = primero.addMonths(-1);
        hasta = primero.addDays(-1);
    }
    return Sobre(Servicio::Wsfe, QStringLiteral("FEAutRequest"), [&](QXmlStreamWriter &w) {
        escriboAuth(w, QStringLiteral("argAuth"), QStringLiteral("cuit"), token, sign);
        w.writeStartElement(QStringLiteral("Fer"));
        w.writeStartElement(QStringLiteral("Fecr"));
        // The identifier that respuestaGuardada repeats when it asks for the kept answer.
        w.writeTextElement(QStringLiteral("id"), QString::number(identificador));
        w.writeTextElement(QStringLiteral("cantidadreg"), QStringLiteral("1"));
        w.writeTextElement(QStringLiteral("presta_serv"),
                           servicios ? QStringLiteral("1") : QStringLiteral("0"));
        w.writeEndElement();
        w.writeStartElement(QStringLiteral("Fedr"));
        w.writeStartElement(QStringLiteral("FEDetalleRequest"));
        w.writeTextElement(QStringLiteral("tipo_doc"), r.CodigoCUIT);
        w.writeTextElement(QStringLiteral("nro_doc"), Documento11(r.Cuit));
        w.writeTextElement(QStringLiteral("tipo_cbte"), r.CodigoAFIP);
        // NroReal is split by position: "000100000315" gives point of sale "0001" and number
        // "00000315". From and to are equal because the request covers one voucher.
        w.writeTextElement(QStringLiteral("punto_vta"), r.NroReal.left(4));
        w.writeTextElement(QStringLiteral("cbt_desde"), r.NroReal.mid(4));
        w.writeTextElement(QStringLiteral("cbt_hasta"), r.NroReal.mid(4));
        w.writeTextElement(QStringLiteral("imp_total"), Importe(r.TOTALML));
        w.writeTextElement(QStringLiteral("imp_tot_conc"), Importe(noGravado));
        w.writeTextElement(QStringLiteral("imp_neto"), Importe(r.GRAVT1ML));
        w.writeTextElement(QStringLiteral("impto_liq"), Importe(r.IVAT1ML));
        w.writeTextElement(QStringLiteral("impto_liq_rni"), Importe(rni));
        w.writeTextElement(QStringLiteral("imp_op_ex"), Importe(r.NOGRAVT1ML));
        w.writeTextElement(QStringLiteral("fecha_cbte"), fecha8(r.FECEMISION));
        w.writeTextElement(QStringLiteral("fecha_serv_desde"), fecha8(desde));
        w.writeTextElement(QStringLiteral("fecha_serv_hasta"), fecha8(hasta));
        w.writeTextElement(QStringLiteral("fecha_venc_pago"), fecha8(r.FECVENC));
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
    });
}

// Builds the export request from the voucher, its texts and its items. The type of the associated
// voucher comes as an argument because finding it needs a table lookup, which the caller does once
// for all sendings.
QString SobreSolicitudCAEExportacion(const ClsCtacliWSFE &r, qint64 identificador,
                                     const QString &token, const QString &sign,
                                     const QString &tipoAplicado)
{
    // These two types are the ones that may name an associated voucher, and they send no answer
    // about a shipping permit.
    const bool nota = r.CodigoAFIP == QLatin1String("20") || r.CodigoAFIP == QLatin1String("21");
    const bool sinPermiso =
        r.TIPOEXPORTACION == QLatin1String("2") || r.TIPOEXPORTACION == QLatin1String("4");
    // Permiso_existente has three forms: empty for notes and for TIPOEXPORTACION "2" or "4", "S"
    // when DESPACHO has text and "N" when it is blank. The Permisos group is written with "S"
    // alone, so the flag and the group agree.
    const bool conPermiso = !nota && !sinPermiso && !r.DESPACHO.trimmed().isEmpty();
    QString permiso;
    if (!nota && !sinPermiso)
        permiso = conPermiso ? QStringLiteral("S") : QStringLiteral("N");
    // "1" is the default for any other IDIOMACOMP, a blank one included.
    QString idioma = QStringLiteral("1");
    if (r.IDIOMACOMP == QLatin1String("I"))
        idioma = QStringLiteral("2");
    else if (r.IDIOMACOMP == QLatin1String("P"))
        idioma = QStringLiteral("3");
    return Sobre(Servicio::Wsfex, QStringLiteral("FEXAuthorize"), [&](QXmlStreamWriter &w) {
        escriboAuth(w, QStringLiteral("Auth"), QStringLiteral("Cuit"), token, sign);
        w.writeStartElement(QStringLiteral("Cmp"));
        w.writeTextElement(QStringLiteral("Id"), QString::number(identificador));
        w.writeTextElement(QStringLiteral("Fecha_cbte"), fecha8(r.FECEMISION));
        w.writeTextElement(QStringLiteral("Tipo_cbte"), r.CodigoAFIP);
        w.writeTextElement(QStringLiteral("Punto_vta"), r.NroReal.left(4));
        w.writeTextElement(QStringLiteral("Cbte_nro"), r.NroReal.mid(4));
        w.writeTextElement(QStringLiteral("Tipo_expo"), r.TIPOEXPORTACION);
        w.writeTextElement(QStringLiteral("Permiso_existente"), permiso);
        if (conPermiso) {
            w.writeStartElement(QStringLiteral("Permisos"));
            w.writeStartElement(QStringLiteral("Permiso"));
            w.writeTextElement(QStringLiteral("Id_permiso"), r.DESPACHO);
            w.writeTextElement(QStringLiteral("Dst_merc"), r.PAISENT);
            w.writeEndElement();
            w.writeEndElement();
        }
        w.writeTextElement(QStringLiteral("Dst_cmp"), r.CODPAIS);
        w.writeTextElement(QStringLiteral("Cliente"), r.RazonSocialTexto());
        w.writeTextElement(QStringLiteral("Cuit_pais_cliente"), Documento11(r.Cuit));
        w.writeTextElement(QStringLiteral("Domicilio_cliente"), r.DomicilioTexto().trimmed());
        w.writeTextElement(QStringLiteral("Id_impositivo"),
                           QString(r.IDTRIBUTARIA1 + QLatin1Char(' ') + r.IDTRIBUTARIA2).trimmed());
        w.writeTextElement(QStringLiteral("Moneda_Id"), r.MONEDAEXPORTACION);
        // The rate goes out with the decimals of prices, since the amounts' rounding would lose
        // part of it.
        w.writeTextElement(QStringLiteral("Moneda_ctz"),
                           Importe(r.Cotizacion, kDecimalesCantidadPrecio));
        w.writeTextElement(QStringLiteral("Obs_comerciales"), {});
        w.writeTextElement(QStringLiteral("Imp_total"), Importe(r.TOTALML));
        w.writeTextElement(QStringLiteral("Obs"), r.ComentarioTexto());
        // Both the number and the code are needed: the number gives point of sale and number, and
        // the code gave tipoAplicado.
        if (nota && !r.APLICADO.isEmpty() && !r.CODAPLICADO.isEmpty()) {
            w.writeStartElement(QStringLiteral("Cmps_asoc"));
            w.writeStartElement(QStringLiteral("Cmp_asoc"));
            w.writeTextElement(QStringLiteral("CBte_tipo"), tipoAplicado);
            w.writeTextElement(QStringLiteral("Cbte_punto_vta"), r.APLICADO.left(4));
            w.writeTextElement(QStringLiteral("Cbte_nro"), r.APLICADO.mid(4));
            w.writeEndElement();
            w.writeEndElement();
        }
        w.writeTextElement(QStringLiteral("Forma_pago"), r.CondVentaTexto());
        w.writeTextElement(QStringLiteral("Incoterms"), r.INCOTERMS);
        w.writeTextElement(QStringLiteral("Incoterms_Ds"), {});
        w.writeTextElement(QStringLiteral("Idioma_cbte"), idioma);
        w.writeStartElement(QStringLiteral("Items"));
        // The upper bound is included, and entries not in use are skipped, so gaps in the list do
        // not produce empty items.
        for (int i = 0; i <= r.ITCount(); ++i) {
            const ClsCtacliWSFE::Item &it = r.ItemTexto(i);
            if (!it.usado())
                continue;
            w.writeStartElement(QStringLiteral("Item"));
            w.writeTextElement(QStringLiteral("Pro_codigo"), it.codigo);
            w.writeTextElement(QStringLiteral("Pro_ds"), it.descripcion);
            w.writeTextElement(QStringLiteral("Pro_qty"),
                               Importe(it.cantidad, kDecimalesCantidadPrecio));
            w.writeTextElement(QStringLiteral("Pro_umed"), it.presentacion);
            w.writeTextElement(QStringLiteral("Pro_precio_uni"),
                               Importe(it.precio, kDecimalesCantidadPrecio));
            // The item's stored amount is sent, not quantity times price, which could differ by
            // rounding.
            w.writeTextElement(QStringLiteral("Pro_total_item"), Importe(it.importe));
            w.writeEndElement();
        }
        w.writeEndElement();
        w.writeEndElement();
    });
}

// Sets up the wsfe service and leaves the work to solicito. True means that the voucher is
// authorised and its row says so; after false, Rechazado tells a refusal from a request still
// pending.
bool SolicitoCAE(ClsCtacliWSFE &registro)
{
    Operacion op;
    op.servicio = QStringLiteral("wsfe");
    op.selector = QStringLiteral("F");
    op.accion = EspacioNombres(Servicio::Wsfe) + QStringLiteral("FEAutRequest");
    op.envio = QStringLiteral("WSFEEnv");
    op.respuesta = QStringLiteral("WSFEResp");
    op.leo = leoWsfe;
    // The ticket is read from memory at each call, not captured, so the envelope rebuilt after a
    // ticket renewal carries the new one. The reference to the record holds because solicito
    // finishes before this method returns.
    op.sobreCon = [&registro](qint64 id) {
        const Ticket &t = TicketEnMemoria();
        return SobreSolicitudCAE(registro, id, t.token, t.sign);
    };
    // Supplying this question is what makes solicito ask for a kept answer before it sends again.
    op.consultaCon = [](qint64 id) { return SobreConsultaPedido(id); };
    return solicito(registro, op);
}

// Loads the amounts into the record and then follows the ordinary path.
bool SolicitoCAE(ClsCtacliWSFE &registro, const ImportesCAE &importes)
{
    // A request that fails before any result arrives does not write Resultado, so a refusal left
    // from an earlier attempt would make Rechazado answer true for it.
    registro.Resultado.clear();
    registro.TOTALML = importes.total;
    registro.GRAVT1ML = importes.gravado;
    registro.NOGRAVT1ML = importes.noGravado;
    registro.IVAT1ML = importes.iva;
    registro.IVANOIT1ML = importes.noInscripto;
    registro.PERCIVAML = importes.percepcionIva;
    return SolicitoCAE(registro);
}

// True for a verdict against the voucher, whose number may then be used by another request with a
// row of its own. A failed or unclear request gives false, and its number must stay with it.
bool Rechazado(const ClsCtacliWSFE &registro)
{
    return registro.Resultado == QLatin1String("R") || registro.Resultado == QLatin1String("P");
}

// Sets up the wsfex service in the way SolicitoCAE does for wsfe, with the exchange rate and the
// associated voucher's type settled before the first envelope.
bool SolicitoCAEExportacion(ClsCtacliWSFE &registro)
{
    Operacion op;
    op.servicio = QStringLiteral("wsfex");
    op.selector = QStringLiteral("E");
    op.accion = EspacioNombres(Servicio::Wsfex) + QStringLiteral("FEXAuthorize");
    op.envio = QStringLiteral("WSFEXEnv");
    op.respuesta = QStringLiteral("WSFEXResp");
    op.leo = leoWsfex;
    // The change is made in the record itself, so the caller sees the rate of 1 afterwards. A rate
    // of 0 counts as not given.
    if (registro.MONEDAEXPORTACION == QLatin1String("PES") || registro.Cotizacion == 0)
        registro.Cotizacion = 1;
    // Stays empty unless both APLICADO and CODAPLICADO are there, the same condition under which
    // the envelope writes the associated voucher. The lookup uses the letter of the voucher being
    // sent.
    QString tipoAplicado;
    if (!registro.APLICADO.isEmpty() && !registro.CODAPLICADO.isEmpty())
        tipoAplicado = TipoAfipDe(registro.CODAPLICADO, registro.Letra, QStringLiteral("N"));
    // The export service answers a repeated identifier from its first answer: the request
    // itself asks for what it kept.
    op.sobreCon = [&registro, tipoAplicado](qint64 id) {
        const Ticket &t = TicketEnMemoria();
        return SobreSolicitudCAEExportacion(registro, id, t.token, t.sign, tipoAplicado);
    };
    return solicito(registro, op);
}

// The request's header with the same identifier and no voucher detail (no Fedr), sent through the
// same method as a full request. The answer is therefore read by leoWsfe too, and it counts only
// if autorizaEste accepts it.
QString SobreConsultaPedido(qint64 identificador)
{
    const Ticket &t = TicketEnMemoria();
    return Sobre(Servicio::Wsfe, QStringLiteral("FEAutRequest"), [&](QXmlStreamWriter &w) {
        escriboAuth(w, QStringLiteral("argAuth"), QStringLiteral("cuit"), t.token, t.sign);
        w.writeStartElement(QStringLiteral("Fer"));
        w.writeStartElement(QStringLiteral("Fecr"));
        w.writeTextElement(QStringLiteral("id"), QString::number(identificador));
        w.writeTextElement(QStringLiteral("cantidadreg"), QStringLiteral("1"));
        w.writeTextElement(QStringLiteral("presta_serv"), QStringLiteral("0"));
        w.writeEndElement();
        w.writeEndElement();
    });
}

// Compares plain texts, so the caller must already have padded them: 4 digits for the point of
// sale, 8 for the number, 2 for the type, 11 for the document, and the date as yyyyMMdd. Returns
// true when all four comparisons hold.
bool ControloReproceso(const ClsCtacliWSFE &r, const QString &documento, const QString &tipo,
                       const QString &puntoVenta, const QString &numero, const QString &hasta,
                       const QString &fecha, const QString &titulo)
{
    // A mismatch does not end the check, so the user gets one message for each thing that differs.
    bool bien = true;
    const auto compara = [&](bool igual, const char *mensaje) {
        if (igual)
            return;
        bien = false;
        Dialogos::MsgBox(QString::fromUtf8(mensaje), Dialogos::Icono::Critico, titulo);
    };
    // "0001" and "00000315" must join into NroReal, and the range must begin and end at that
    // number.
    compara(puntoVenta + numero == r.NroReal && numero == hasta,
            "El número de comprobante informado no coincide con el registrado en la AFIP.");
    compara(documento == Documento11(r.Cuit), "El número de documento o C.U.I.T. informado no "
                                              "coincide con el registrado en la AFIP.");
    compara(tipo == r.CodigoAFIP, "El Tipo de Comprobante de la AFIP informado no coincide con "
                                  "el registrado en la AFIP.");
    compara(fecha == fecha8(r.FECEMISION), "La fecha de emisión del comprobante informado no "
                                           "coincide con el registrado en la AFIP.");
    return bien;
}

// Completes rows whose authorisation reached the disk but not the table. It sends nothing to the
// service and updates the log row alone, not the voucher, which picks the result up through
// yaAutorizado when it is next asked for. Returns how many rows it completed.
int RecuperoPendientes()
{
    clsConexion &cn = *ConexionGestion;
    Recordset rst;
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT ID,LETRA,COMPROBANTE,CODIGOAFIP,XMLENVIADO FROM AFIPWSFE "
                           "WHERE RESULTADO IN ('S','E') ORDER BY ID"),
            cn.TipoDeCursor, cn.UbicacionCursor, cn) == 0)
        return 0;
    int completadas = 0;
    for (; !rst.Eof(); rst.MoveNext()) {
        const qint32 id = static_cast<qint32>(rst.Fields(QStringLiteral("ID")).toLongLong());
        const QString letra = rst.Texto(QStringLiteral("LETRA")).trimmed();
        // The row does not name its service, so the letter chooses it, and with it the file name,
        // the element names and the reader of the answer.
        const bool exportacion = letra == QLatin1String("E") || letra == QLatin1String("Z");
        const QString guardada =
            leoArchivo((exportacion ? QStringLiteral("WSFEXResp") : QStringLiteral("WSFEResp")) +
                       QString::number(id));
        // No file means that no answer was saved, and the row stays pending for the voucher's next
        // request.
        if (guardada.isEmpty())
            continue;
        // The voucher as the row and the request sent describe it, compared whole: an answer
        // the reprocess check refused, or one of a request that cannot be read, is left for
        // the voucher to be asked for again.
        ClsCtacliWSFE registro;
        registro.NroReal = rst.Texto(QStringLiteral("COMPROBANTE")).trimmed();
        registro.CodigoAFIP = rst.Texto(QStringLiteral("CODIGOAFIP")).trimmed();
        QDomDocument pedido;
        QString error;
        if (Leo(rst.Texto(QStringLiteral("XMLENVIADO")), pedido, error)) {
            const QDomElement raiz = pedido.documentElement();
            // The log row has no column read here for the date or the document, so both come from
            // the envelope that was sent, under the names that each service gives them.
            registro.FECEMISION = deFecha8(enPedido(
                raiz, exportacion ? QStringLiteral("Fecha_cbte") : QStringLiteral("fecha_cbte")));
            registro.Cuit = enPedido(raiz, exportacion ? QStringLiteral("Cuit_pais_cliente")
                                                       : QStringLiteral("nro_doc"));
        }
        // The reader has to match the service that wrote the file; the other one would not find
        // its result element.
        const Respuesta r = exportacion ? leoWsfex(guardada) : leoWsfe(guardada);
        if (!autorizaEste(r, registro))
            continue;
        // The empty envelope keeps the stored one. The reason follows the same choice as in
        // yaAutorizado, and a row that cannot be written is not counted and remains pending.
        if (ActualizoRegistroWSFE(id, {}, guardada, QStringLiteral("A"),
                                  exportacion || r.motivoDetalle.isEmpty() ? r.motivo
                                                                           : r.motivoDetalle,
                                  r.reproceso, 0, {}))
            ++completadas;
    }
    return completadas;
}

} // namespace AFIPWS
