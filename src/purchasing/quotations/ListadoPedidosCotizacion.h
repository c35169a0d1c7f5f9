#pragma once

#include <QDate>
#include <QString>

#include <functional>

struct RegistroListado;

// The listing of the requests for quotation issued: for each requisition item, the suppliers
// asked, with the request's number and date, the purchase condition, the price and amount
// quoted, and the last purchase of the supplier's relation with the article; for ranges of
// suppliers, request numbers, request dates and articles.
namespace ListadoPedidosCotizacion {

inline const QString kTitulo = QStringLiteral("Listado Pedidos de Cotización");

struct Pedido
{
    QString desdeProveedor, hastaProveedor;
    QString desdeNumero, hastaNumero; // as typed
    QDate desde, hasta;
    QString desdeFechaTexto, hastaFechaTexto; // as the window shows them
    QString desdeArticulo, hastaArticulo;
};

// The listing on the opened output, asking `cancelo` before each row; the listing is closed
// (given up when nothing was listed or it was cut short). True when what it printed stands.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo);

} // namespace ListadoPedidosCotizacion
