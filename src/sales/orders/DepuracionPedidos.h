#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

// The purge of old orders, quotations or delivery notes of one mode: within a range of
// customers, of numbers and up to an issue date, the finished items of each document whose
// state allows purging (all of them when its state purges unconditionally, the finished ones of
// an annulled document whatever its state), then the headers of those documents left without
// items, in one real transaction with the tables held, audited inside it and told once
// committed.
namespace DepuracionPedidos {

// What a mode purges and how it speaks of it.
struct Modo
{
    QString letra, titulo, documento, menuAuditoria, textoAuditoria, evento;
};
std::optional<Modo> ModoDe(const QString &letra);

struct Pedido
{
    QString clienteDesde, clienteHasta;
    QString numeroDesde, numeroHasta;
    QDate fecha; // the last issue date purged
};

// The upper bound of the numbers: the number typed padded with "z" to its 12 characters.
QString HastaNumero(const QString &hasta);
// The text of the purge's event notice.
QString TextoAviso(const Modo &modo, const Pedido &p);

// What the run tells its window: the customer and number in process, and whether a cancel was
// asked since it last asked (the run then confirms it with the user).
struct Avance
{
    std::function<void(const QString &cliente, const QString &numero)> muestro;
    std::function<bool()> cancelacionPedida;
};

// The run: "Proceso Terminado." once committed, "Proceso Cancelado." when a statement failed or
// the user confirmed a cancel, with nothing deleted and nothing told. A document still under
// the transitory branch "8888" (being entered) is left alone. True when committed.
bool Depuro(const Modo &modo, const Pedido &p, const Avance &avance = {});

} // namespace DepuracionPedidos
