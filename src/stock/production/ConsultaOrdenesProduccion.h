#pragma once

#include "MovimientosStock.h"

#include <QString>

// What the production order lookup lists: the order headers with their product's description,
// filtered by approval and closing as the user's three view options say, and the raw materials
// of the current order. Widget-free, so that the rule of the options is tested without a window.
namespace ConsultaOrdenesProduccion {

// The section of the user's options; the lookup's menu entries 1 to 3, in order.
inline const QString kSeccion = QStringLiteral("Consulta Orden Produccion");

struct Vista
{
    bool aprobadas = true;           // "Ver Aprobadas"
    bool aprobadasNoCerradas = true; // "Ver Aprobadas No Cerradas"
    bool cerradas = true;            // "Ver Cerradas"

    // As the user left them; an option never kept is on.
    static Vista DelUsuario();
    // Kept for the user, "S" or "N" each.
    void Grabo() const;
    // Entry 1 or 3 turns its option; entry 2 turns its own and, turned on, the other two off.
    void Alterno(int entrada);
    // The condition the options add after the headers' own: "only approved" and "only closed"
    // each turn "approved and open" off, which adds its condition only when it is still on.
    QString Condicion();
};

// The headers of the orders the options show, by number.
MovimientosStock::ConsultaLista Ordenes(Vista &vista);
// The raw-material rows of the order, by item.
MovimientosStock::ConsultaLista Items(const QString &numero);

} // namespace ConsultaOrdenesProduccion
