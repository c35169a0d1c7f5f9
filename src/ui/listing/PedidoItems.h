#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// What the items listings of both sides are asked alike; each side adds its parties' ranges.
struct PedidoItems
{
    QDate desde, hasta;
    // The ranges as typed; each side's Normalizo gives them their bounds.
    QString desdeArticulo, hastaArticulo;
    QString desdeTransporte, hastaTransporte;
    QString sucursal;    // blank: every branch
    QStringList codigos; // the voucher codes chosen; none lists nothing
    QString usuario = QStringLiteral("Todos");
    QString orden = QStringLiteral("1");
    int nivel = 1; // 1 the most detailed, 9 and above only the summary
    bool valorizado = false;
    int moneda = 1; // 1 local, 2 foreign
    bool resumen = false;
};
