#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The client of one installation's own web service (SOAP 1.1 over HTTP or HTTPS), without a
// window: each operation writes its request with an XML writer (every value escaped), posts it,
// waits for the answer while window events run, and reads the text of the operation's result
// element; a non-empty text is the service's refusal, shown as plain text. Certificates are
// always checked and a silent service times out. The namespace of the service and the time-out
// are installation settings ("ServicioWebZUV/EspacioNombres", "ServicioWebZUV/EsperaSegundos").
namespace ServicioWebZuv {

// What the progress window shows while a request is under way; an empty text closes it. The
// window of the client web service installs it.
using Avance = std::function<void(const QString &estado)>;
void InstaloAvance(Avance avance);

struct Articulo
{
    QString codigo;
    QString descripcion;
    QString presentacion;
    QString origen;
    bool inventario = false;
    bool facturable = false;
    QString marca;
    bool despacho = false;
    bool partida = false;
    bool serie = false;
};

// One line of a movement or reception as the service receives it.
struct Detalle
{
    QString articulo;
    QString marca;
    double cantidad = 0;
    double precio = 0;
    QString depositoDesde;
    QString depositoHasta;
    QString serie;
    QString partida;
    QString despacho;
};

struct Documento
{
    QDate fecha;
    QString operacion; // the service's operation code
    QString numero;    // 12 digits: branch and number
    QString comentario;
    QString empresa; // the company's number in the service
    QList<Detalle> detalles;
    bool recepcion = false; // a goods reception, else a stock movement
};

// "SaveProduct": true when the service accepted the article.
bool QuarlinArticulos(const QString &direccion, const QString &empresa, const Articulo &articulo);
// "SavePurchase" of a stock movement or of a reception: true when accepted. The purchase goes as
// the dataset "PurchasedProductsDS", its inline schema followed by its diffgram.
bool QuarlinArticulosMovimientos(const QString &direccion, const Documento &documento);
bool QuarlinArticulosRecepcion(const QString &direccion, const Documento &documento);
// "ValidatePurchase": 0 accepted, 1 refused (or not answered), 2 refused as a duplicate number.
// The request is kept first in the company folder ("M" or "R", date, operation, number, ".xml").
int QuarlinArticulosMovimientosValidacion(const QString &direccion, const Documento &documento);
int QuarlinArticulosRecepcionValidacion(const QString &direccion, const Documento &documento);

// Whether the request under way is a validation (the progress window says so in its caption).
bool Validando();

// A number as the messages carry it: "." decimals, no thousands mark, no leading blank.
QString ConvierteAString(double numero);
// The answer's text with the accented characters that a UTF-8 text read as Windows-1252 turns
// into two put back ("Ã³" is "ó").
QString ReparoRespuesta(const QString &texto);

// The date and time of a transfer as the service reads them: the date, the current time of day
// and the local offset ("2026-06-15T10:20:30-03:00").
QString FechaTransferencia(const QDate &fecha, const QDateTime &ahora);

} // namespace ServicioWebZuv
