#pragma once

#include <QByteArray>
#include <QDomElement>
#include <QString>
#include <QStringList>

#include <functional>

class QXmlStreamWriter;

// The tax authority's services and the one way their messages travel: the endpoints by service
// and mode (installation settings, the paths fixed), the envelope every request is written in,
// the transport (HTTPS POST, chain and host always checked against the system's authorities
// and the installation's authority file, with a time-out), the reading of answers by their
// elements' names and namespaces, and the fault text of an answer that is no answer.
namespace AFIPWS {

enum class Servicio { LoginCms, Wsfe, Wsfex };

// The installation's address of the service in the mode ("T" homologation, any other value
// production), with its path and query.
QString Direccion(Servicio servicio, const QString &modo);
// The namespace the service publishes, ending in "/".
QString EspacioNombres(Servicio servicio);
// The service that a selector names: "E" the export service, anything else the invoices'.
inline Servicio ServicioDe(const QString &selector)
{
    return selector == QLatin1String("E") ? Servicio::Wsfex : Servicio::Wsfe;
}

// The envelope of one operation: the declaration, soap:Envelope with xsi, xsd and soap, the
// body and the operation element in the service's namespace; `contenido` writes the elements
// inside it. Every value is escaped once, by the writer; lines end in CR LF.
QString Sobre(Servicio servicio, const QString &operacion,
              const std::function<void(QXmlStreamWriter &)> &contenido);

// The outcome of one exchange: the answer as text (empty when nothing came), or the error
// number and description of the transport.
struct Intercambio
{
    bool enviado = false;
    QString respuesta;
    int numeroError = 0;
    QString descripcionError;
};

// Posts the text with its SOAP action and takes back the body whatever the HTTP status; no
// body at all (refused, unreachable, certificate not trusted, host not the certificate's, time
// out) is a transport error.
Intercambio Envio(const QString &direccion, const QString &accion, const QString &cuerpo);

// The transport of the invoice services (selector "E" the export service): posts the envelope
// to the endpoint of the mode in force, removes one trailing line break, splits adjacent
// elements onto lines. A transport failure shows "Consumiendo Web Service" and answers false.
bool ConsumoWebService(const QString &selector, const QString &accion, const QString &sobre,
                       QString &respuesta, int &numeroError, QString &descripcionError);

// The element reached by the local names given, from the document element down, each of its
// parent's namespace or of none; a null element when there is none. Through a SOAP envelope,
// Envelope and Body are of the envelope's namespace and the element in the body of `espacio`
// (the service's, or the envelope's for a fault).
QDomElement Elemento(const QDomDocument &documento, const QStringList &camino,
                     const QString &espacio);
QDomElement Elemento(const QDomElement &desde, const QStringList &camino);
// Its text, trimmed; empty when there is none.
QString Texto(const QDomElement &desde, const QStringList &camino);
// Parses the answer with namespaces; false with the parser's message when it is not XML or
// declares a document type.
bool Leo(const QString &texto, QDomDocument &documento, QString &error);

// The text of an error page's h1 or a SOAP fault's faultstring; empty for any other answer.
QString LeoMensajeFalla(const QString &respuesta);

// "Mensaje de la AFIP" with the code and message, when the code is not 0.
void MuestroEventoAFIP(int codigo, const QString &mensaje);

// Replaces the exchange file of the company folder; any error is ignored.
void GraboArchivoXML(const QString &texto, const QString &nombre);

// The message with the ticket's token and sign blanked, as every stored or written copy of a
// request keeps it.
QString SinCredenciales(const QString &sobre);

// "Error Nº: " number, two line breaks, "Descripcion: " description, with the error icon.
void MuestroError(int numero, const QString &descripcion, const QString &titulo);

} // namespace AFIPWS
