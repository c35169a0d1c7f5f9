/*
 * Turns a supplier request into the title and first-page lines of its listing and leaves the
 * printing to ControlSoporte.
 */
#include "ControlSoporteProveedores.h"

#include "PedidoSoporteProveedores.h"
#include "SoporteProveedores.h"

namespace {

// The range, and what the kind was asked for with.
QStringList primeraHoja(const PedidoSoporteProveedores &pedido)
{
    const auto fecha = [](const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); };
    QStringList lineas{QStringLiteral("Desde-Hasta Fecha: ") + fecha(pedido.desde) +
                       QStringLiteral(" - ") + fecha(pedido.hasta)};
    const QString tipo = pedido.tipo.trimmed();
    // The tests run in page order: kind H gets the branch and then the regime, kind A the branch
    // alone.
    if (tipo == QLatin1String("A") || tipo == QLatin1String("H"))
        lineas << QStringLiteral("Sucursal         : ") + pedido.sucursal;
    if (tipo == QLatin1String("H"))
        lineas << QStringLiteral("Regimen          : ") + pedido.codigo;
    // B and P are tested apart because B's label goes without the padding.
    if (tipo == QLatin1String("B"))
        lineas << QStringLiteral("Jurisdiccion: ") + pedido.jurisdiccion;
    if (tipo == QLatin1String("P"))
        lineas << QStringLiteral("Jurisdiccion     : ") + pedido.jurisdiccion;
    return lineas;
}

} // namespace

// The lines come from a free function because they are needed before the base object exists.
ControlSoporteProveedores::ControlSoporteProveedores(const PedidoSoporteProveedores &pedido,
                                                     const QString &columnas)
    : ControlSoporte(pedido.listado,
                     TextoDelTipo(SoporteProveedores::TiposDeArchivo(), pedido.tipo.trimmed()),
                     primeraHoja(pedido), columnas)
{
}
