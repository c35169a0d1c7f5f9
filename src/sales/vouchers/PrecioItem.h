#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class ClsArticulo;

// The price of a line of a wholesale voucher and its two guards, apart from the item dialog: the
// list price with the surcharges, the net price, the seller's discount limit and the article's
// cost floor, each guard switched on per user and each excess approved by a supervisor and
// announced by mail.
namespace PrecioItem {

// What the item dialog knows of the line and its voucher.
struct Linea
{
    QString cliente;
    QString lista;
    QString moneda = QStringLiteral("L"); // of the voucher
    double cotizacion = 1;
    QString condicionVenta;
    double recargoLista = 0;  // the header's update percentage
    double bonificacion1 = 0; // the header's two discounts
    double bonificacion2 = 0;
    QString congelaPrecios = QStringLiteral("N"); // anything else: a frozen line
    QString tipoComprobante;                      // "FC", "FO", "NC"...
    QString origen = QStringLiteral("MA");        // the caller's kind: "MA" or "MO"
    QDate fechaEmision;
    qint16 decimalesPrecio = 2; // of the voucher's currency
    double unidades = 0;
};

// The list price of the line as pricing leaves it: the list (which some installations change
// by the quantity), the discount the list gives or the article's, and the price with the
// currency conversion and the surcharges of the sale condition and of the header.
struct PrecioLista
{
    QString lista;
    double descuento = 0;
    double precio = 0;
};
// Never fails: an article without a price gets 0, a sale condition without a row no surcharge.
// Nothing without an article.
std::optional<PrecioLista> ActualizoPrecio(const ClsArticulo &articulo, const Linea &linea);

// The price after the line's discount and then the header's two, at the price decimals.
double CalcularPrecioNeto(double precio, double descuento, const Linea &linea);

// Where the dialog puts the focus when a guard refuses the line.
enum class Campo { Ninguno, Lista, Descuento, Precio };

// A supervisor's consent for a mode ("D" the discount, "PP" the average cost, "PU" the last
// purchase price) asked by the caller's kind: the approving user's name, or nothing when it was
// refused.
using Aprobacion =
    std::function<std::optional<QString>(const QString &modo, const QString &origen)>;

// The line as typed, with what the dialog holds for it.
struct Tecleado
{
    QString articulo;
    QString descripcion;
    double precio = 0;
    double descuento = 0;
    double precioLista = 0;     // as pricing left it
    double maximoDescuento = 0; // the seller's
    QString opcionesUsuario;    // the user's barred operations of the caller's area
};

// The guards in order: the list in force on the issue date, the discount limit, the cost floor
// of invoices. A question answered No or a consent refused stops with the field to go back to;
// a consent given is announced by its event's mail. `titulo` is the dialog's caption.
Campo ControloPrecio(const ClsArticulo &articulo, const Linea &linea, const Tecleado &tecleado,
                     const QString &titulo, const Aprobacion &aprobar);

} // namespace PrecioItem
