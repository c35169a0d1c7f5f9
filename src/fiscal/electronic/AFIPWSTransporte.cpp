/*
 * Builds SOAP requests, posts them and reads the answers. Endpoints and namespaces come from the
 * installation's settings over built-in defaults; Sobre wraps an operation in its envelope, and
 * ConsumoWebService picks the endpoint for the mode held in DatosGenerales and hands the text to
 * Envio. An answer must go through Leo first, since Elemento and Texto find elements by the
 * namespaces that its parse resolves. Nothing is remembered here between calls, so each one
 * follows the settings and mode in force at that moment.
 */
#include "AFIPWSTransporte.h"

#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "Instalacion.h"
#include "PosteoSoap.h"
#include "Sistema.h"

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>

namespace AFIPWS {

namespace {

const QString kSoap = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString kXsd = QStringLiteral("http://www.w3.org/2001/XMLSchema");

// A DOM element has no local name when it was made without namespace processing; the tag name
// after its last colon then serves, so "soap:Body" gives "Body" either way.
QString local(const QDomElement &e)
{
    return e.localName().isEmpty() ? e.tagName().section(QLatin1Char(':'), -1) : e.localName();
}

QString ajuste(const QString &clave, const QString &porDefecto)
{
    return Instalacion::valor(QStringLiteral("ServiciosAFIP/") + clave, porDefecto).trimmed();
}

} // namespace

// The setting, such as "ServiciosAFIP/WsfeHomologacion", replaces only the scheme and host. The
// path is appended as it stands and begins with a slash, so the setting must not end in one. Only
// "T", after trimming, selects the testing hosts: an empty mode goes to production.
QString Direccion(Servicio servicio, const QString &modo)
{
    const bool homologacion = modo.trimmed() == QLatin1String("T");
    const QString sufijo =
        homologacion ? QStringLiteral("Homologacion") : QStringLiteral("Produccion");
    switch (servicio) {
    case Servicio::LoginCms:
        return ajuste(QStringLiteral("LoginCms") + sufijo,
                      homologacion ? QStringLiteral("https://wsaahomo.afip.gov.ar")
                                   : QStringLiteral("https://wsaa.afip.gov.ar")) +
               QStringLiteral("/ws/services/LoginCms?wsdl");
    case Servicio::Wsfe:
        return ajuste(QStringLiteral("Wsfe") + sufijo,
                      homologacion ? QStringLiteral("https://wswhomo.afip.gov.ar")
                                   : QStringLiteral("https://servicios1.afip.gov.ar")) +
               QStringLiteral("/wsfe/service.asmx?wsdl");
    case Servicio::Wsfex:
        return ajuste(QStringLiteral("Wsfex") + sufijo,
                      homologacion ? QStringLiteral("https://wswhomo.afip.gov.ar")
                                   : QStringLiteral("https://servicios1.afip.gov.ar")) +
               QStringLiteral("/wsfex/service.asmx?wsdl");
    }
    return {};
}

QString EspacioNombres(Servicio servicio)
{
    QString ns;
    switch (servicio) {
    case Servicio::LoginCms:
        // This namespace returns at once, so no slash is ever added to it; the other two leave the
        // switch and get one if the setting lacks it. The distinction matters because Elemento
        // compares namespaces as exact text.
        ns = ajuste(QStringLiteral("EspacioLoginCms"),
                    QStringLiteral("http://wsaa.view.sua.dvadac.desein.afip.gov"));
        return ns;
    case Servicio::Wsfe:
        ns = ajuste(QStringLiteral("EspacioWsfe"),
                    QStringLiteral("http://ar.gov.afip.dif.facturaelectronica/"));
        break;
    case Servicio::Wsfex:
        ns = ajuste(QStringLiteral("EspacioWsfex"), QStringLiteral("http://ar.gov.afip.dif.fex/"));
        break;
    }
    if (!ns.endsWith(QLatin1Char('/')))
        ns += QLatin1Char('/');
    return ns;
}

QString Sobre(Servicio servicio, const QString &operacion,
              const std::function<void(QXmlStreamWriter &)> &contenido)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartDocument();
    // Namespaces written while no start tag is open are declared on the next element, here
    // Envelope. They must therefore come before it, and they fix the prefixes the writer uses for
    // it and for Body.
    w.writeNamespace(kXsi, QStringLiteral("xsi"));
    w.writeNamespace(kXsd, QStringLiteral("xsd"));
    w.writeNamespace(kSoap, QStringLiteral("soap"));
    w.writeStartElement(kSoap, QStringLiteral("Envelope"));
    w.writeStartElement(kSoap, QStringLiteral("Body"));
    const QString ns = EspacioNombres(servicio);
    // The writer declares a namespace on the element whose start tag is still open: the
    // operation's, so that it alone carries the service's namespace.
    w.writeStartElement(operacion);
    w.writeDefaultNamespace(ns);
    // An empty function is allowed and leaves the operation element without children. What it
    // writes without a namespace of its own falls under the default one just declared.
    if (contenido)
        contenido(w);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    QString texto = QString::fromUtf8(xml);
    // The writer declares "UTF-8" and ends lines with LF alone.
    texto.replace(QStringLiteral("encoding=\"UTF-8\""), QStringLiteral("encoding=\"utf-8\""));
    if (texto.endsWith(QLatin1Char('\n')))
        texto.chop(1);
    // Only a line feed without its carriage return gets one: a value's own CR LF, which the
    // writer leaves as it is, goes out once.
    static const QRegularExpression sinRetorno(QStringLiteral("(?<!\r)\n"));
    // For example, "a\r\nb\nc" becomes "a\r\nb\r\nc": the first break already has its carriage
    // return and is skipped by the lookbehind.
    texto.replace(sinRetorno, QStringLiteral("\r\n"));
    return texto;
}

// Sorts the outcome three ways: no result at all gives error -1 with the text left in sinModulo, a
// transport error without a usable body gives its own number, and everything else counts as sent.
// The caller tells them apart by `enviado` and shows any message itself.
Intercambio Envio(const QString &direccion, const QString &accion, const QString &cuerpo)
{
    PedidoSoap pedido;
    pedido.direccion = direccion;
    pedido.accion = accion.toUtf8();
    pedido.cuerpo = cuerpo.toUtf8();
    // The setting is in seconds and the request takes milliseconds: the default 60 becomes 60000.
    pedido.esperaMs =
        1000 * Instalacion::valorEntero(QStringLiteral("ServiciosAFIP/EsperaSegundos"), 60);
    pedido.autoridades = ajuste(QStringLiteral("ArchivoCA"), {});
    pedido.sinEntradaDelUsuario = true;
    Intercambio r;
    QString sinModulo;
    const std::optional<RespuestaSoap> respuesta = PosteoSoap::Posteo(pedido, sinModulo);
    if (!respuesta) {
        r.numeroError = -1;
        r.descripcionError = sinModulo;
    } else if (respuesta->error != 0 && (!respuesta->deContenido || respuesta->datos.isEmpty())) {
        r.numeroError = respuesta->error;
        r.descripcionError = respuesta->descripcion;
    } else {
        r.enviado = true;
        r.respuesta = QString::fromUtf8(respuesta->datos);
    }
    return r;
}

// The output arguments are cleared first, so after a failure `respuesta` is empty and after a
// success the error number is 0, whatever the caller passed in. ServicioDe yields only the two
// invoice services, so the login service is not reached through here.
bool ConsumoWebService(const QString &selector, const QString &accion, const QString &sobre,
                       QString &respuesta, int &numeroError, QString &descripcionError)
{
    respuesta.clear();
    numeroError = 0;
    descripcionError.clear();
    // The hourglass goes before a message is shown.
    auto reloj = std::make_unique<Sistema::RelojDeArena>();
    const Intercambio r =
        Envio(Direccion(ServicioDe(selector), DatosGenerales.WSModo), accion, sobre);
    reloj.reset();
    if (!r.enviado) {
        numeroError = r.numeroError;
        descripcionError = r.descripcionError;
        MuestroError(numeroError, descripcionError, QStringLiteral("Consumiendo Web Service"));
        return false;
    }
    QString t = r.respuesta;
    if (t.endsWith(QLatin1String("\r\n")))
        t.chop(2);
    if (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('\r')))
        t.chop(1);
    // "<a><b>1</b></a>" becomes three lines: "<a>", "<b>1</b>" and "</a>". An empty pair "<a></a>"
    // is split as well, but Texto trims what it reads and still gives an empty text. The result is
    // no longer byte for byte what the service sent.
    t.replace(QStringLiteral("><"), QStringLiteral(">\r\n<"));
    respuesta = t;
    return true;
}

// Walks down one name at a time and takes the first matching child at each step, without going
// back to try a later sibling if the rest of the path fails under it. An empty path returns the
// starting element itself. Once the walk enters an element of no namespace, those below it must
// have none either, as the comparison is with the element just reached.
QDomElement Elemento(const QDomElement &desde, const QStringList &camino)
{
    QDomElement e = desde;
    for (const QString &nombre : camino) {
        QDomElement hallado;
        for (QDomElement h = e.firstChildElement(); !h.isNull(); h = h.nextSiblingElement()) {
            // An element of its parent's namespace, or of none (unqualified): one of another
            // namespace with the same local name is not this one.
            if (local(h) == nombre &&
                (h.namespaceURI().isEmpty() || h.namespaceURI() == e.namespaceURI())) {
                hallado = h;
                break;
            }
        }
        if (hallado.isNull())
            return {};
        e = hallado;
    }
    return e;
}

QDomElement Elemento(const QDomDocument &documento, const QStringList &camino,
                     const QString &espacio)
{
    const QDomElement raiz = documento.documentElement();
    if (camino.isEmpty())
        return raiz;
    if (local(raiz) != camino.first())
        return {};
    // A root other than Envelope, such as the "html" of an error page, is matched by name alone,
    // and the rest of the path follows the looser rule of the other overload.
    if (local(raiz) != QLatin1String("Envelope"))
        return Elemento(raiz, camino.mid(1));
    if (raiz.namespaceURI() != kSoap)
        return {};
    QDomElement e = raiz;
    for (int i = 1; i < camino.size(); ++i) {
        // The body in the envelope's namespace, the element in it in the service's.
        const QString esperado = i == 1 ? kSoap : espacio;
        QDomElement hallado;
        for (QDomElement h = e.firstChildElement(); !h.isNull(); h = h.nextSiblingElement())
            if (local(h) == camino[i] && h.namespaceURI() == esperado) {
                hallado = h;
                break;
            }
        if (hallado.isNull())
            return {};
        e = hallado;
        // From the third name on, the path continues relative to the element found in the body.
        // The return after the loop thus serves only paths that stop at Envelope or Body.
        if (i == 2)
            return Elemento(e, camino.mid(3));
    }
    return e;
}

// A missing element and an empty one both give an empty text; a caller that must tell them apart
// has to use Elemento.
QString Texto(const QDomElement &desde, const QStringList &camino)
{
    const QDomElement e = Elemento(desde, camino);
    return e.isNull() ? QString() : e.text().trimmed();
}

bool Leo(const QString &texto, QDomDocument &documento, QString &error)
{
    // A SOAP message carries no document type declaration: an answer with one is refused
    // before it is parsed, so that no entity it declares is expanded and no outside one read.
    QXmlStreamReader previo(texto);
    while (!previo.atEnd()) {
        const QXmlStreamReader::TokenType t = previo.readNext();
        if (t == QXmlStreamReader::DTD) {
            error = QStringLiteral("La respuesta declara un tipo de documento (DTD), que un "
                                   "mensaje del servicio no lleva: no se lee.");
            return false;
        }
        // A document type can only stand before the root element, so the scan ends at the first
        // start tag. It also ends at malformed text, leaving setContent to report the error with
        // its line and column.
        if (t == QXmlStreamReader::StartElement || t == QXmlStreamReader::Invalid)
            break;
    }
    QString mensaje;
    int linea = 0;
    int columna = 0;
    // The `true` turns on namespace processing; without it namespaceURI() would be empty and
    // Elemento would find nothing through an envelope.
    if (!documento.setContent(texto, true, &mensaje, &linea, &columna)) {
        error = mensaje + QStringLiteral("\nLinea: ") + QString::number(linea) +
                QStringLiteral("\nLinea Posicion: ") + QString::number(columna);
        return false;
    }
    return true;
}

QString LeoMensajeFalla(const QString &respuesta)
{
    QDomDocument d;
    QString error;
    if (!Leo(respuesta, d, error))
        return {};
    // The first path that exists decides, even if its text is empty. The Fault element belongs to
    // the envelope's namespace, hence kSoap in the call, while an unqualified faultstring under it
    // is accepted by the relative search.
    for (const QStringList &camino :
         {QStringList{QStringLiteral("h1")},
          QStringList{QStringLiteral("html"), QStringLiteral("body"), QStringLiteral("h1")},
          QStringList{QStringLiteral("Envelope"), QStringLiteral("Body"), QStringLiteral("Fault"),
                      QStringLiteral("faultstring")}}) {
        const QDomElement e = Elemento(d, camino, kSoap);
        if (!e.isNull())
            return e.text().trimmed();
    }
    return {};
}

void MuestroEventoAFIP(int codigo, const QString &mensaje)
{
    if (codigo == 0)
        return;
    Dialogos::MsgBox(QStringLiteral("Código de Evento: ") + QString::number(codigo) +
                         QStringLiteral("\n\nMensaje: ") + mensaje,
                     Dialogos::Icono::Informacion, QStringLiteral("Mensaje de la AFIP"));
}

void GraboArchivoXML(const QString &texto, const QString &nombre)
{
    // Written aside and renamed, flushed to disk, so that an answer kept here survives a
    // crash right after it.
    QSaveFile f(DirectorioEmpresaActual + nombre + QStringLiteral(".xml"));
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.write(texto.toUtf8());
    f.write("\r\n");
    static_cast<void>(f.commit());
}

QString SinCredenciales(const QString &sobre)
{
    // "<Token>abc</Token>" becomes "<Token>********</Token>". The fixed run of asterisks does not
    // show the length of the value, and [^<]* keeps a match from running past the element's own
    // closing tag.
    static const QRegularExpression credencial(
        QStringLiteral("<(Token|Sign)>[^<]*</(Token|Sign)>"));
    QString t = sobre;
    t.replace(credencial, QStringLiteral("<\\1>********</\\2>"));
    return t;
}

void MuestroError(int numero, const QString &descripcion, const QString &titulo)
{
    Dialogos::MsgBox(QStringLiteral("Error Nº: ") + QString::number(numero) +
                         QStringLiteral("\n\nDescripcion: ") + descripcion,
                     Dialogos::Icono::Critico, titulo);
}

} // namespace AFIPWS
