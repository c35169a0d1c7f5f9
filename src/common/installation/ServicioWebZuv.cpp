#include "ServicioWebZuv.h"

#include "Dialogos.h"
#include "Instalacion.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimeZone>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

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
                                    QStringLiteral("http://tempuri.org/"));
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

// The body of a request, its operation element in the service's namespace.
QByteArray sobre(const QString &operacion, const std::function<void(QXmlStreamWriter &)> &contenido)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument();
    w.writeNamespace(kSobre, QStringLiteral("soap"));
    w.writeStartElement(kSobre, QStringLiteral("Envelope"));
    w.writeStartElement(kSobre, QStringLiteral("Body"));
    w.writeDefaultNamespace(espacio());
    w.writeStartElement(espacio(), operacion);
    contenido(w);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

Resultado envio(const QString &direccion, const QString &operacion, const QByteArray &cuerpo)
{
    QNetworkAccessManager red;
    QNetworkRequest pedido{QUrl(direccion)};
    pedido.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/xml; charset=utf-8"));
    pedido.setRawHeader("SOAPAction", (espacio() + operacion).toUtf8());
    pedido.setTransferTimeout(
        1000 * Instalacion::valorEntero(QStringLiteral("ServicioWebZUV/EsperaSegundos"), 60));
    muestro(QStringLiteral("Enviando información al Web-Service ...."));
    QNetworkReply *respuesta = red.post(pedido, cuerpo);
    QEventLoop espera;
    QObject::connect(respuesta, &QNetworkReply::finished, &espera, &QEventLoop::quit);
    muestro(QStringLiteral("Recibiendo respuesta del Web-Service ...."));
    espera.exec();
    Resultado r;
    const QByteArray datos = respuesta->readAll();
    if (respuesta->error() != QNetworkReply::NoError &&
        respuesta->error() < QNetworkReply::ContentAccessDenied) {
        // No answer at all (refused, unreachable, timed out, an untrusted certificate).
        r.numero = static_cast<int>(respuesta->error());
        r.falla = respuesta->errorString();
    } else {
        QXmlStreamReader x(datos);
        const QString elemento = operacion + QStringLiteral("Result");
        while (!x.atEnd()) {
            if (x.readNext() == QXmlStreamReader::StartElement && x.name() == elemento) {
                r.texto = x.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                r.respondio = true;
                break;
            }
        }
        if (!r.respondio) {
            r.numero = respuesta->error() != QNetworkReply::NoError
                           ? static_cast<int>(respuesta->error())
                           : -1;
            r.falla = x.hasError() ? x.errorString()
                                   : QStringLiteral("La respuesta del servicio no trae el "
                                                    "resultado ") +
                                         elemento + QLatin1Char('.');
        }
    }
    respuesta->deleteLater();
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

void encabezado(QXmlStreamWriter &w, const Documento &d)
{
    const QString numero = d.numero.rightJustified(12, QLatin1Char('0'));
    w.writeTextElement(QStringLiteral("OperationCodeID"), d.operacion);
    w.writeTextElement(QStringLiteral("TransferDate"),
                       FechaTransferencia(d.fecha, QDateTime::currentDateTime()));
    w.writeTextElement(QStringLiteral("SupplierID"), {});
    w.writeTextElement(QStringLiteral("OperationBaseID"), numero.left(4));
    w.writeTextElement(QStringLiteral("DocumentPrefix"), numero.left(4));
    w.writeTextElement(QStringLiteral("Remarks"), d.comentario.trimmed());
    w.writeTextElement(QStringLiteral("DocumentNumber"), numero.mid(4, 8));
    w.writeTextElement(QStringLiteral("OtherSystemCode"), d.empresa);
    w.writeStartElement(QStringLiteral("Details"));
    for (const Detalle &x : d.detalles) {
        w.writeStartElement(QStringLiteral("PurchaseDetail"));
        w.writeTextElement(QStringLiteral("Product"), x.articulo);
        w.writeTextElement(QStringLiteral("Brand"), x.marca);
        w.writeTextElement(QStringLiteral("Quantity"), QString::number(x.cantidad, 'g', 15));
        w.writeTextElement(QStringLiteral("Price"), QString::number(x.precio, 'g', 15));
        w.writeTextElement(QStringLiteral("WarehouseFromID"), x.depositoDesde);
        w.writeTextElement(QStringLiteral("WarehouseToID"), x.depositoHasta);
        w.writeTextElement(QStringLiteral("SerialNumber"), x.serie);
        w.writeTextElement(QStringLiteral("LotNumber"), x.partida);
        w.writeTextElement(QStringLiteral("DeliveryNumber"), x.despacho);
        w.writeEndElement();
    }
    w.writeEndElement();
}

QByteArray compra(const QString &operacion, const Documento &d)
{
    return sobre(operacion, [&d](QXmlStreamWriter &w) {
        w.writeStartElement(QStringLiteral("purchase"));
        encabezado(w, d);
        w.writeEndElement();
    });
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

bool QuarlinArticulos(const QString &direccion, const QString &empresa, const Articulo &a)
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
        w.writeTextElement(QStringLiteral("OtherSystemCode"), empresa);
        w.writeEndElement();
    });
    return guardado(envio(direccion, QStringLiteral("SaveProduct"), cuerpo));
}

bool QuarlinArticulosMovimientos(const QString &direccion, const Documento &documento)
{
    return guardado(envio(direccion, QStringLiteral("SavePurchase"),
                          compra(QStringLiteral("SavePurchase"), documento)));
}

int ValidoMovimientosServicio(const QString &direccion, const Documento &documento)
{
    const Resultado r = envio(direccion, QStringLiteral("ValidatePurchase"),
                              compra(QStringLiteral("ValidatePurchase"), documento));
    if (!r.respondio) {
        falla(r, kTitulo + QStringLiteral(" - Validación"));
        return 1;
    }
    if (r.texto.isEmpty())
        return 0;
    Dialogos::MsgBox(r.texto, Dialogos::Icono::Critico,
                     kTituloServicio + QStringLiteral(" - Validación"));
    return r.texto.startsWith(QLatin1String("E0001")) ||
                   r.texto == QStringLiteral("Número de remito duplicado para este proveedor")
               ? 2
               : 1;
}

} // namespace ServicioWebZuv
