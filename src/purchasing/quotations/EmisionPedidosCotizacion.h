#pragma once

#include "PedidoCotizacion.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>

// The emission of the requests for quotation, apart from any window: the buyer's (and
// "GENERICO"'s) supplier lines assigned in a range and not issued yet, one request per
// supplier (per supplier and sector in installation GISP), at most 1000 printed lines each (a
// longer one goes out as several, each numbered). Each request takes its number and stamps its
// lines in one transaction, only while no other run stamped one of them, and prints and mails
// after the commit.
namespace PedidosCotizacion {

// The most printed lines a request holds.
inline constexpr std::size_t kLineasPorPedido = 1000;

struct Emision
{
    QDate desde;
    QDate hasta;
    bool agrupar = false;
    std::array<QString, 4> comentarios;
    QString usuario;
};

enum class Final { Terminado, Interrumpido };

// The supplier lines of the range gathered into requests, in the order they are issued.
std::vector<PedidoCotizacion> ReunoPedidos(const Emision &emision);

// Takes the request's number and stamps it with today's date on every supplier line it stands
// for, in one transaction; a line another run stamped meanwhile leaves the request unnumbered
// and its lines as they were ("Los datos han sido cambiados por otra terminal..."). Installation
// QELM adds the supplier-article relation of each article the supplier lacks.
bool EstampoPedido(PedidoCotizacion &pedido);

// The relation row of the supplier and article, added (today, currency "P") when missing.
bool ActualizoProvArt(const QString &proveedor, const QString &articulo);

// The whole run: `cancelacionPedida` is asked before each request, and a print the user cut
// short asks too; "Proceso Terminado" or "Proceso Interrumpido" at the end. `imprimo` prints
// and mails a stamped request and answers false when its output was cut short.
Final EmitoPedidos(const Emision &emision, const std::function<bool()> &cancelacionPedida,
                   const std::function<bool(const PedidoCotizacion &)> &imprimo);

} // namespace PedidosCotizacion
