#pragma once

#include "RutinasGrilla.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// What the account movement picker lists and answers, apart from its window: the open heads of
// one customer's or one supplier's ledger in the four parts of the grid protocol, every value
// of the request bound, and the answer of 14 characters a voucher.
namespace MovimientosCuenta {

// The request, as the callers hand it over (trimmed).
struct Pedido
{
    QString lado;        // "C" customers, "P" suppliers
    QString parte;       // the customer or supplier
    QString nombre;      // shown in the title line
    QString modo;        // "S": only approved supplier vouchers
    QString vendedor;    // customers: the seller the list is narrowed to
    QString clienteReal; // customers: the real customer; empty is the party itself
    int maximo = 1;      // how many vouchers may be handed back, at least 1
    QDate desde, hasta;
    bool clientes() const { return lado != QLatin1String("P"); }
};

// From the shared parameters: texts 0 to 5, integer 0 and the date range.
Pedido PedidoDeParametros();

struct Columna
{
    const char *caption;
    const char *campo;
};
// The columns of the side's grid; a customer list of installation "NANS" shows its user and
// reference columns too.
QList<Columna> Columnas(bool clientes, bool nans);

// "Movimientos Cabezas del Cliente: " + party + " " + name.
QString Titulo(const Pedido &pedido);
// The layout name of the side's grid.
QString NombreGrilla(bool clientes);

// The statement of the heads with a balance in their currency of origin, within the dates, of
// the columns given: the parts and their bound values go into `estado`.
void ArmoConsulta(const Pedido &pedido, const QDate &desde, const QDate &hasta,
                  const QStringList &campos, qint16 decimalesImporte, bool filtroVendedor,
                  EstadoGrilla &estado);

// A head as the answer carries it: its number in 12 characters and its code in 2.
QString Entrada(const QString &cabeza, const QString &codigo);

// The heads chosen, in the order chosen, at most `maximo`: their entries, and whether some
// were left out.
struct Respuesta
{
    QString texto;
    bool recortada = false;
};
Respuesta Respondo(const QList<QPair<QString, QString>> &elegidas, int maximo);

} // namespace MovimientosCuenta
