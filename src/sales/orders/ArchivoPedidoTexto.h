#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Installation "DAST"'s order file, a Windows-1252 text another program writes: a line
// "Nro cliente=" with the customer's code, item lines "quantity;equivalence code", and from a
// line "Observaciones=" on, the order's comment. Each line is trimmed before it is examined;
// other lines are ignored. The reader is bounded: a file, a line or a count of item lines
// beyond what an order holds is refused whole, never cut.
namespace ArchivoPedidoTexto {

inline constexpr qsizetype kMaximoBytes = 1024 * 1024;
inline constexpr qsizetype kMaximoLinea = 1000;
inline constexpr int kMaximoItems = 400;
// A quantity at or past it is no order's: a line carrying one is refused.
inline constexpr double kMaximaCantidad = 1e9;

struct Item
{
    double cantidad = 0;  // in units, as written (not rounded); may be zero or negative
    QString equivalencia; // the article's equivalence code, trimmed and never empty
    int linea = 0;        // the line it was read from, from 1
};

struct Pedido
{
    QString cliente; // six characters, zero-filled; empty when the file names none
    QList<Item> items;
    QString comentario; // its lines joined by CR LF
    QString error;      // why the file is refused; empty when it was read
};

// The order the file's bytes hold. An item line's quantity that is no number refuses the file,
// since an order read without one of its items would be taken for the whole order; within the
// comment such a line is text only. A second customer other than the first also refuses it.
Pedido Leo(const QByteArray &bytes);

// The customer code of a customer line's text after "Nro cliente=": its first seven
// characters, trimmed, zero-filled on the left and cut to the last six.
QString CodigoCliente(const QString &resto);

} // namespace ArchivoPedidoTexto
