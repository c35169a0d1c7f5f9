#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

// The purge of inventory counts once their inventory is closed: the counts of an article range,
// a set of deposits and a range of count dates are deleted, whether or not their differences
// were generated; stock, movements and serial numbers are not looked at. One transaction with
// its audit row; the notice mail goes only once it is committed.
namespace DepuracionInventario {

inline const QString kTitulo = QStringLiteral("Depuración de Toma de Inventario");

struct Pedido
{
    // As typed; a blank "to" has no upper bound.
    QString desdeArticulo, hastaArticulo;
    QStringList depositos;
    // Both inclusive.
    QDate desdeFecha, hastaFecha;
};

// The run; `cancelacionPedida`, asked once the counts are deleted, rolls them back when true.
// The user is told how it ended; true when committed.
bool Proceso(const Pedido &pedido, const std::function<bool()> &cancelacionPedida = {});

} // namespace DepuracionInventario
