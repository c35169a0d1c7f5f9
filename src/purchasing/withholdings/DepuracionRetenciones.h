#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

// The purge of the withholdings register without its window: the rows dated up to a date, of one
// kind or of every kind, deposited, not deposited or both, deleted by one statement in one
// transaction with its audit row.
namespace DepuracionRetenciones {

struct Pedido
{
    QString tipo;                          // blank every kind
    QString control = QStringLiteral("A"); // "C" deposited, "S" not deposited, "A" both
    QDate hasta;
};

// The rows of the purge that keep a voucher from being withheld twice (kinds "I", "N", "T",
// "Z") while the voucher still has a balance: purging them lets the next payment withhold it
// again. One description per row.
QStringList RetencionesDeComprobantesAbiertos(const Pedido &p);

// Deletes the rows, those of open vouchers only when `incluyoAbiertos`. `cancelado` is asked
// after the statement whether the user stopped the purge. True when committed.
bool Depuro(const Pedido &p, bool incluyoAbiertos, const std::function<bool()> &cancelado);

} // namespace DepuracionRetenciones
