#pragma once

#include <QString>

#include <functional>

// The small open balances of the customers' vouchers settled in one run: for every head of a
// range of customers whose balance lies within a tolerance in both currencies, an internal
// credit note (the customer owes the remainder) or debit note (the remainder is his) for exactly
// the balance, applied to the voucher so that its balance becomes 0. Each note is one
// transaction with its number, which holds the voucher's head and takes it only while its
// balance is still the one selected, so that two runs over one customer issue one note a
// voucher and never one number twice. A note that fails ends the run; those posted before stay.
namespace AjustesSaldos {

inline const QString kTitulo = QStringLiteral("N.C. y N.D. por Ajustes de Saldos");

struct Pedido
{
    QString clienteDesde, clienteHasta; // trimmed; an empty upper bound sets no limit
    double toleranciaML = 0, toleranciaME = 0;
    QString codigoNC, codigoND, sucursal;
};

// The field a check refused, its message shown (none for the branch).
enum class Campo { Ninguno, DifML, DifME, CodigoNC, CodigoND, Sucursal };
Campo Controlo(const Pedido &pedido);

// What the window hears and answers while the run goes: each voucher before it is settled (the
// customer and the letter with the formatted number), and whether a cancel was asked since.
struct Avance
{
    std::function<void(const QString &cliente, const QString &comprobante)> comprobante;
    std::function<bool()> cancelacionPedida;
};

// The run; "Proceso Terminado", or "Proceso Interrumpido" after a confirmed cancel or a failed
// note. True when neither happened.
bool Proceso(const Pedido &pedido, const Avance &avance = {});

} // namespace AjustesSaldos
