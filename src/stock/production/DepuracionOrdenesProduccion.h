#pragma once

#include <QDate>
#include <QString>

#include <functional>

// The purge of closed production orders: every row, header and items, of the orders in a
// number range whose closing date is not later than a limit, in one transaction. Open orders
// are never touched: the closing stamps its date on every row of an order, so a purged order
// goes whole.
namespace DepuracionOrdenesProduccion {

inline const QString kTitulo = QStringLiteral("Depuración Ordenes de Producción");

struct Depuracion
{
    QString desde;
    QString hasta;
    QDate hastaFecha;
};

// The bounds as they are compared with the stored numbers: padded on the left with zeros to 8;
// an empty "to" is "zzzzzzzz", after every number.
QString Desde(const QString &desde);
QString Hasta(const QString &hasta);

// The text of the purge's event notice.
QString TextoAviso(const Depuracion &d);

// The run: audited "OR" "D", then the delete. "Proceso Terminado." and the event notice once it
// is committed; "Proceso Cancelado." with nothing deleted when the delete failed or a cancel was
// asked meanwhile (`cancelacionPedida`). True when committed.
bool Depuro(const Depuracion &d, const std::function<bool()> &cancelacionPedida = {});

} // namespace DepuracionOrdenesProduccion
