#pragma once

#include <QString>

#include <functional>

// The purge of finished purchase orders: the items fully received, given as fulfilled or
// cancelled (at installation "TOLN", those received within the order's acceptance percentage),
// then the headers left without items, for a range of suppliers and of order numbers, in one
// transaction.
namespace DepuracionOrdenesCompra {

inline const QString kTitulo = QStringLiteral("Depuración de Ordenes de Compra");

struct Pedido
{
    QString proveedorDesde, proveedorHasta;
    QString ordenDesde, ordenHasta;
};

// The upper bound of the order range: the number typed padded with "z" to its 12 characters.
QString HastaOrden(const QString &hasta);
// The text of the purge's event notice.
QString TextoAviso(const Pedido &p);

// What the run tells its window: the two progress captions, and whether a cancel was asked
// since it last asked (the run then confirms it with the user).
struct Avance
{
    std::function<void(const QString &primero, const QString &segundo)> muestro;
    std::function<bool()> cancelacionPedida;
};

// The run. Both tables are held against other workstations' writes until it ends, so that an
// item written meanwhile waits and then finds its header; an order still under the temporary
// branch "8888" (being confirmed) is left alone. "Proceso Terminado." and the event notice once
// it is committed; "Proceso Cancelado." when a statement failed or the user confirmed a cancel,
// with nothing deleted. True when committed.
bool Depuro(const Pedido &p, const Avance &avance = {});

} // namespace DepuracionOrdenesCompra
