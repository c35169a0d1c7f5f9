#pragma once

#include <QDate>
#include <QString>

#include <functional>

// The purge of customs dispatches and lots, without its window: the dispatch rows of ranges of
// articles, dispatches and lots whose goods-voucher units up to a date add up to nothing, that
// no item after the date names and that hold no stock now, deleted row by row in one real
// transaction. The rows are chosen inside it once their articles are taken as every stock
// posting takes them, so that a posting of one of them meanwhile either waits and then finds
// its dispatch, or came first and keeps it. Items, stock and serial numbers stay; the notice
// mail goes only once committed.
namespace DepuracionDespachos {

inline const QString kTitulo = QStringLiteral("Depuración de Despachos");

struct Pedido
{
    QString desdeArticulo, hastaArticulo;
    QString desdeDespacho, hastaDespacho;
    QString desdePartida, hastaPartida;
    QDate fecha; // the units are added up to it
};

// The bounds as the run compares them: an article "to" filled with "z" to the article code's
// length, a dispatch or lot "from" of "000000000000" when blank and its "to" filled with "z" to
// its 12 characters.
struct Limites
{
    QString desdeArticulo, hastaArticulo;
    QString desdeDespacho, hastaDespacho;
    QString desdePartida, hastaPartida;
};
Limites LimitesDe(const Pedido &p);
// The text of the purge's notice.
QString TextoAviso(const Pedido &p);

struct Avance
{
    std::function<void(const QString &articulo, const QString &despacho, const QString &partida)>
        muestro;
    std::function<bool()> cancelacionPedida;
};

// The run, ending with "Proceso Terminado" or "Proceso Interrumpido"; true once committed.
// `depurados` counts the rows deleted.
bool DepuroDespachos(const Pedido &p, const Avance &avance = {}, int *depurados = nullptr);

} // namespace DepuracionDespachos
