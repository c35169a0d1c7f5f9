#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

// The generation of statistics, without its window: the customer or supplier vouchers and the
// goods-voucher items of a date range added into the ESTADIST rows of the statistics chosen,
// each by the statistics its voucher code's update code feeds. One run is one real transaction,
// whatever the company's transaction switch says, from the purge asked before it to the last
// item: a failure or a confirmed cancel leaves nothing of it. Each sum is one upsert by the
// row's key, so that two workstations generating at once add up without a duplicate row.
namespace GeneracionEstadisticas {

inline const QString kTitulo = QStringLiteral("Generación de Estadísticas");

struct Pedido
{
    QString lado;         // "V" sales, "C" purchases
    QStringList elegidas; // "periodicity + letter" first, as the list shows them
    QDate desde, hasta;
    bool depurar = false; // the chosen statistics' rows of the range deleted first
};

// What a window shows while the run goes, and whether the user has asked to cancel since.
struct Avance
{
    std::function<void(const QString &)> fase;  // "Depurando", "Cuenta Corriente", "Items"
    std::function<void(const QString &)> fecha; // the record's date, DD/MM/YYYY; empty clears
    std::function<bool()> cancelacionPedida;
};

// The decimals the values are stored with: the largest of 2 and the amount, package and
// quantity decimals of the general data.
int DecimalesValores();

// The run; "Proceso Terminado" or "Proceso Interrumpido" is shown. True once committed.
bool GeneroEstadisticas(const Pedido &pedido, const Avance &avance = {});

} // namespace GeneracionEstadisticas
