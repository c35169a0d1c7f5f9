#include "ServicioWebZuv.h"

#include "CodePage.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "Instalacion.h"
#include "PosteoSoap.h"

#include <QFile>
#include <QTimeZone>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

namespace ServicioWebZuv {

namespace {

const QString kSobre = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kTitulo = QStringLiteral("Interface Brenfold-ZUV");
const QString kTituloServicio = QStringLiteral("Web Service ZUV");

Avance &avance()
{
    static Avance a;
    return a;
}

void muestro(const QString &estado)
{
    if (avance())
        avance()(estado);
}

QString espacio()
{
    QString ns = Instalacion::valor(QStringLiteral("ServicioWebZUV/EspacioNombres"),
                                    QStringLiteral("http://ZUV/"));
    if (!ns.endsWith(QLatin1Char('/')))
        ns += QLatin1Char('/');
    return ns;
}

QString booleano(bool v)
{
    return v ? QStringLiteral("true") : QStringLiteral("false");
}

// What came back: the result element's text, or why nothing readable came.
struct Resultado
{
    bool respondio = false;
    QString texto;
    int numero = 0;
    QString falla;
};

const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString kXsd = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString kMsdata = QStringLiteral("urn:schemas-microsoft-com:xml-msdata");
const QString kDiffgr = QStringLiteral("urn:schemas-microsoft-com:xml-diffgram-v1");

// The body of a request, its operation element in the service's namespace: one element a line
// (CR LF between lines) or, `enLinea`, all of it on one line.
QByteArray sobre(const QString &operacion, const std::function<void(QXmlStreamWriter &)> &contenido,
                 bool enLinea = false)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(!enLinea);
    w.setAutoFormattingIndent(0);
    w.writeStartDocument();
    w.writeNamespace(kSobre, QStringLiteral("soap"));
    w.writeNamespace(kXsi, QStringLiteral("xsi"));
    w.writeNamespace(kXsd, QStringLiteral("xsd"));
    w.writeStartElement(kSobre, QStringLiteral("Envelope"));
    w.writeStartElement(kSobre, QStringLiteral("Body"));
    // The writer declares a namespace on the element whose start tag is still open: the
    // operation's, so that it alone carries the service's namespace.
    w.writeStartElement(operacion);
    w.writeDefaultNamespace(espacio());
    contenido(w);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    // The writer declares "UTF-8" and ends its lines with LF alone.
    xml.replace("encoding=\"UTF-8\"", "encoding=\"utf-8\"");
    if (xml.endsWith('\n'))
        xml.chop(1);
    if (!enLinea)
        xml.replace("\n", "\r\n");
    return xml;
}

Resultado envio(const QString &direccion, const QString &operacion, const QByteArray &cuerpo)
{
    PedidoSoap pedido;
    pedido.direccion = direccion;
    pedido.accion = (espacio() + operacion).toUtf8();
    pedido.cuerpo = cuerpo;
    pedido.esperaMs =
        1000 * Instalacion::valorEntero(QStringLiteral("ServicioWebZUV/EsperaSegundos"), 60);
    pedido.enviado = [] { muestro(QStringLiteral("Recibiendo respuesta del Web-Service ....")); };
    muestro(QStringLiteral("Enviando información al Web-Service ...."));
    Resultado r;
    QString sinModulo;
    const std::optional<RespuestaSoap> respuesta = PosteoSoap::Posteo(pedido, sinModulo);
    if (!respuesta) {
        r.numero = -1;
        r.falla = sinModulo;
    } else if (respuesta->error != 0 && !respuesta->deContenido) {
        // No answer at all (refused, unreachable, timed out, an untrusted certificate).
        r.numero = respuesta->error;
        r.falla = respuesta->descripcion;
    } else {
        QXmlStreamReader x(ReparoRespuesta(QString::fromUtf8(respuesta->datos)));
        const QString elemento = operacion + QStringLiteral("Result");
        while (!x.atEnd()) {
            if (x.readNext() == QXmlStreamReader::StartElement && x.name() == elemento) {
                r.texto = x.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                r.respondio = true;
                break;
            }
        }
        if (!r.respondio) {
            r.numero = respuesta->error != 0 ? respuesta->error : -1;
            r.falla = x.hasError() ? x.errorString()
                                   : QStringLiteral("La respuesta del servicio no trae el "
                                                    "resultado ") +
                                         elemento + QLatin1Char('.');
        }
    }
    muestro({});
    return r;
}

void falla(const Resultado &r, const QString &titulo)
{
    Dialogos::MsgBox(QStringLiteral("Error Nº: ") + QString::number(r.numero) +
                         QStringLiteral("\n\n") + r.falla,
                     Dialogos::Icono::Critico, titulo);
}

// A save the service answered: true when its answer is empty; else what it says is shown.
bool guardado(const Resultado &r)
{
    if (!r.respondio) {
        falla(r, kTitulo);
        return false;
    }
    if (r.texto.isEmpty())
        return true;
    Dialogos::MsgBox(r.texto, Dialogos::Icono::Critico, kTituloServicio);
    return false;
}

// The inline schema of the dataset: its two row kinds, every field optional.
void esquema(QXmlStreamWriter &w)
{
    struct Campo
    {
        const char *nombre;
        const char *tipo; // a type of XML Schema, or a string of at most `largo`
        int largo;
    };
    static const Campo encabezado[] = {{"OperationCodeID", "", 10},
                                       {"TransferDate", "xs:dateTime", 0},
                                       {"SupplierID", "", 30},
                                       {"OperationBaseID", "", 30},
                                       {"Remarks", "", 300},
                                       {"DocumentPrefix", "", 6},
                                       {"DocumentNumber", "xs:int", 0},
                                       {"OtherSystemCode", "", 30}};
    static const Campo detalle[] = {
        {"Product", "", 50},        {"Brand", "xs:int", 0},      {"Quantity", "xs:decimal", 0},
        {"Price", "xs:decimal", 0}, {"WarehouseFromID", "", 20}, {"WarehouseToID", "", 20},
        {"SerialNumber", "", 20},   {"LotNumber", "", 20},       {"DeliveryNumber", "", 20}};
    const auto fila = [&w](const char *nombre, const auto &campos) {
        w.writeStartElement(kXsd, QStringLiteral("element"));
        w.writeAttribute(QStringLiteral("name"), QLatin1String(nombre));
        w.writeStartElement(kXsd, QStringLiteral("complexType"));
        w.writeStartElement(kXsd, QStringLiteral("sequence"));
        for (const Campo &c : campos) {
            w.writeStartElement(kXsd, QStringLiteral("element"));
            w.writeAttribute(QStringLiteral("name"), QLatin1String(c.nombre));
            if (c.largo == 0) {
                w.writeAttribute(QStringLiteral("type"), QLatin1String(c.tipo));
                w.writeAttribute(QStringLiteral("minOccurs"), QStringLiteral("0"));
            } else {
                w.writeAttribute(QStringLiteral("minOccurs"), QStringLiteral("0"));
                w.writeStartElement(kXsd, QStringLiteral("simpleType"));
                w.writeStartElement(kXsd, QStringLiteral("restriction"));
                w.writeAttribute(QStringLiteral("base"), QStringLiteral("xs:string"));
                w.writeEmptyElement(kXsd, QStringLiteral("maxLength"));
                w.writeAttribute(QStringLiteral("value"), QString::number(c.largo));
                w.writeEndElement();
                w.writeEndElement();
            }
            w.writeEndElement();
        }
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
    };
    w.writeStartElement(QStringLiteral("xs:schema"));
    w.writeAttribute(QStringLiteral("id"), QStringLiteral("PurchasedProductsDS"));
    w.writeAttribute(QStringLiteral("xmlns"), QString());
    w.writeNamespace(kXsd, QStringLiteral("xs"));
    w.writeNamespace(kMsdata, QStringLiteral("msdata"));
    w.writeStartElement(kXsd, QStringLiteral("element"));
    w.writeAttribute(QStringLiteral("name"), QStringLiteral("PurchasedProductsDS"));
    w.writeAttribute(kMsdata, QStringLiteral("IsDataSet"), QStringLiteral("true"));
    w.writeAttribute(kMsdata, QStringLiteral("Locale"), QStringLiteral("es-AR"));
    w.writeStartElement(kXsd, QStringLiteral("complexType"));
    w.writeStartElement(kXsd, QStringLiteral("choice"));
    w.writeAttribute(QStringLiteral("minOccurs"), QStringLiteral("0"));
    w.writeAttribute(QStringLiteral("maxOccurs"), QStringLiteral("unbounded"));
    fila("Header", encabezado);
    fila("Detail", detalle);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
}

// One row of the diffgram, every field written, an absent value as an empty element.
void filaDiffgram(QXmlStreamWriter &w, const QString &nombre, int orden,
                  const std::vector<std::pair<const char *, QString>> &campos)
{
    w.writeStartElement(nombre);
    w.writeAttribute(kDiffgr, QStringLiteral("id"), nombre + QString::number(orden + 1));
    w.writeAttribute(kMsdata, QStringLiteral("rowOrder"), QString::number(orden));
    w.writeAttribute(kDiffgr, QStringLiteral("hasChanges"), QStringLiteral("inserted"));
    for (const auto &[campo, valor] : campos)
        w.writeTextElement(QLatin1String(campo), valor);
    w.writeEndElement();
}

QByteArray compra(const QString &operacion, const Documento &d)
{
    return sobre(
        operacion,
        [&d](QXmlStreamWriter &w) {
            const QString numero = d.numero.rightJustified(12, QLatin1Char('0'));
            w.writeStartElement(QStringLiteral("purchase"));
            esquema(w);
            w.writeNamespace(kMsdata, QStringLiteral("msdata"));
            w.writeNamespace(kDiffgr, QStringLiteral("diffgr"));
            w.writeStartElement(kDiffgr, QStringLiteral("diffgram"));
            w.writeStartElement(QStringLiteral("PurchasedProductsDS"));
            w.writeAttribute(QStringLiteral("xmlns"), QString());
            filaDiffgram(
                w, QStringLiteral("Header"), 0,
                {{"OperationCodeID", d.operacion},
                 {"TransferDate", FechaTransferencia(d.fecha, QDateTime::currentDateTime())},
                 {"SupplierID", {}},
                 {"OperationBaseID", numero.left(4)},
                 {"Remarks", d.comentario.trimmed()},
                 {"DocumentPrefix", numero.left(4)},
                 {"DocumentNumber", numero.mid(4, 8)},
                 {"OtherSystemCode", d.empresa}});
            int orden = 0;
            for (const Detalle &x : d.detalles)
                filaDiffgram(w, QStringLiteral("Detail"), orden++,
                             {{"Product", x.articulo},
                              {"Brand", x.marca},
                              {"Quantity", ConvierteAString(x.cantidad)},
                              {"Price", ConvierteAString(x.precio)},
                              {"WarehouseFromID", x.depositoDesde},
                              {"WarehouseToID", x.depositoHasta},
                              {"SerialNumber", x.serie},
                              {"LotNumber", x.partida},
                              {"DeliveryNumber", x.despacho}});
            w.writeEndElement();
            w.writeEndElement();
            w.writeEndElement();
        },
        true);
}

// Before a validation is asked, the request is kept in the company folder: "M" (movement) or
// "R" (reception), the date, the operation code, the voucher number.
void copiaDeValidacion(const Documento &d, const QByteArray &cuerpo)
{
    QFile f(DirectorioEmpresaActual + (d.recepcion ? QStringLiteral("R") : QStringLiteral("M")) +
            d.fecha.toString(QStringLiteral("yyyyMMdd")) + d.operacion +
            d.numero.rightJustified(12, QLatin1Char('0')) + QStringLiteral(".xml"));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(cuerpo);
}

bool envioCompra(const QString &direccion, const Documento &d)
{
    return guardado(envio(direccion, QStringLiteral("SavePurchase"),
                          compra(QStringLiteral("SavePurchase"), d)));
}

bool &validando()
{
    static bool v = false;
    return v;
}

int validoCompra(const QString &direccion, const Documento &d)
{
    struct Validacion
    {
        Validacion() { validando() = true; }
        ~Validacion() { validando() = false; }
    } enCurso;
    const QByteArray cuerpo = compra(QStringLiteral("ValidatePurchase"), d);
    copiaDeValidacion(d, cuerpo);
    const Resultado r = envio(direccion, QStringLiteral("ValidatePurchase"), cuerpo);
    if (!r.respondio) {
        falla(r, kTitulo + QStringLiteral(" - Validación"));
        return 1;
    }
    if (r.texto.isEmpty())
        return 0;
    Dialogos::MsgBox(r.texto, Dialogos::Icono::Critico,
                     kTituloServicio + QStringLiteral(" - Validación"));
    const QString t = r.texto.trimmed();
    return t.startsWith(QLatin1String("E0001")) ||
                   t == QStringLiteral("Número de remito duplicado para este proveedor")
               ? 2
               : 1;
}

} // namespace

void InstaloAvance(Avance a)
{
    avance() = std::move(a);
}

QString FechaTransferencia(const QDate &fecha, const QDateTime &ahora)
{
    const int segundos = ahora.offsetFromUtc();
    const int minutos = qAbs(segundos) / 60;
    return fecha.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('T') +
           ahora.time().toString(QStringLiteral("HH:mm:ss")) +
           (segundos < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QStringLiteral("%1:%2")
               .arg(minutos / 60, 2, 10, QLatin1Char('0'))
               .arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

bool QuarlinArticulos(const QString &direccion, const QString &, const Articulo &a)
{
    const QString tipo = a.serie                   ? QStringLiteral("1")
                         : a.despacho || a.partida ? QStringLiteral("2")
                                                   : QStringLiteral("3");
    const QByteArray cuerpo = sobre(QStringLiteral("SaveProduct"), [&](QXmlStreamWriter &w) {
        w.writeStartElement(QStringLiteral("product"));
        w.writeTextElement(QStringLiteral("Product"), a.codigo);
        w.writeTextElement(QStringLiteral("ShortDescription"), a.descripcion);
        w.writeTextElement(QStringLiteral("Description"), a.descripcion);
        w.writeTextElement(QStringLiteral("IsInvoicingEnabled"), booleano(a.facturable));
        w.writeTextElement(QStringLiteral("MeasureUnitID"), a.presentacion);
        w.writeTextElement(QStringLiteral("OriginID"), a.origen);
        w.writeTextElement(QStringLiteral("StockCount"), booleano(a.inventario));
        w.writeTextElement(QStringLiteral("Brand"), a.marca);
        w.writeTextElement(QStringLiteral("TrackingTypeID"), tipo);
        w.writeTextElement(QStringLiteral("AllowDeliveryNumber"), booleano(a.despacho));
        w.writeTextElement(QStringLiteral("AllowLotNumber"), booleano(a.partida));
        w.writeTextElement(QStringLiteral("AllowSerialNumber"), booleano(a.serie));
        w.writeEndElement();
    });
    return guardado(envio(direccion, QStringLiteral("SaveProduct"), cuerpo));
}

bool QuarlinArticulosMovimientos(const QString &direccion, const Documento &documento)
{
    Documento d = documento;
    d.recepcion = false;
    return envioCompra(direccion, d);
}

int QuarlinArticulosMovimientosValidacion(const QString &direccion, const Documento &documento)
{
    Documento d = documento;
    d.recepcion = false;
    return validoCompra(direccion, d);
}

bool QuarlinArticulosRecepcion(const QString &direccion, const Documento &documento)
{
    Documento d = documento;
    d.recepcion = true;
    return envioCompra(direccion, d);
}

int QuarlinArticulosRecepcionValidacion(const QString &direccion, const Documento &documento)
{
    Documento d = documento;
    d.recepcion = true;
    return validoCompra(direccion, d);
}

bool Validando()
{
    return validando();
}

QString ConvierteAString(double numero)
{
    // Fifteen significant digits, "." decimals, no thousands mark and no trailing zeros.
    int enteros = 1;
    for (double v = std::abs(numero); v >= 10 && enteros < 15; v /= 10)
        ++enteros;
    QString t = QString::number(numero, 'f', 15 - enteros);
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

QString ReparoRespuesta(const QString &texto)
{
    // A service that wrote its UTF-8 text as if each byte were a Windows-1252 character sends
    // two characters for each accented one: they are put back.
    static const QString acentuadas = QStringLiteral("áéíóúñÑÁÉÍÓÚÜü°");
    QString t = texto;
    for (const QChar c : acentuadas)
        t.replace(CodePage::desdeWindows1252(QString(c).toUtf8()), QString(c));
    return t;
}

} // namespace ServicioWebZuv
