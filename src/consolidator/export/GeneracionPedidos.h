#pragma once

#include "PasoExportacion.h"
#include "TipoPedido.h"

#include <QDate>

namespace Consolidador {

// The export of the orders or delivery notes of a customer range issued between two dates that
// still have items to invoice, with those items alone; each document of the branch chosen is
// stamped, also one with nothing left to invoice, which stays out of the file.
struct GeneracionPedidos
{
    explicit GeneracionPedidos(const TipoPedido &t) : tipo(t) {}

    const TipoPedido &tipo;
    QString desde;
    QString hasta;
    QDate desdeFecha;
    QDate hastaFecha;
    QString condicion = QStringLiteral("S");
    QString sucursal;

    static QStringList Tablas();
    QList<TablaExportada> Copias() const;
};

} // namespace Consolidador
