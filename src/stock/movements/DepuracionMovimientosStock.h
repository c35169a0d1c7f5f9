#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <functional>

// The purge of the goods-voucher history up to a date: every voucher dated up to it, whatever
// its code, goes with its items and serial history, and for every article, deposit, dispatch and
// lot that still holds something at that date one summary item of its entries and one of its
// exits take their place, in two series of vouchers of the codes chosen (500 items at most each,
// letter "X", dated the purge date). The stock balances are not touched: the summaries carry the
// net quantities of what they replace.
//
// The run first takes the company's run mark (CorridaExclusiva); then it is one transaction
// that holds the goods-voucher tables against other workstations' postings, so the sums it
// reads are those of the rows it deletes; the summaries are kept in memory; a failure or a
// confirmed cancel leaves everything as it was, and the notice mail goes only once it is
// committed.
namespace DepuracionMovimientosStock {

inline const QString kTitulo = QStringLiteral("Depuración de Movimientos de Stock");

struct Pedido
{
    QDate hasta;
    QString codigoEntrada, codigoSalida;
};

// What the items up to the date leave of an article, deposit, dispatch and lot: units and each
// size, rounded to the quantity decimals.
struct Saldo
{
    double cantidad = 0;
    std::array<double, 15> talles{};
};
// An article, deposit, dispatch and lot, trimmed and joined by tabs.
QString ClaveSaldo(const QString &articulo, const QString &deposito, const QString &despacho,
                   const QString &partida);

// Whether the combination is left with nothing: no units and nothing in any size (a size
// of +2 and another of -2 is not nothing).
bool SaldoCero(const Saldo &saldo);

struct Avance
{
    std::function<void(const QString &estado)> estado;
    std::function<void(const QString &articulo)> articulo;
    std::function<bool()> cancelacionPedida;
};

enum class Resultado { Terminado, Interrumpido, Ocupado };

// The run, after the window's checks and confirmation; the user is told how it ended.
Resultado Proceso(const Pedido &pedido, const Avance &avance = {});

} // namespace DepuracionMovimientosStock
