#pragma once

#include <QDate>
#include <QString>

#include <functional>

// The purge of settled vouchers from the customers' or the suppliers' current accounts once
// their period went to accounting: every head of the application ledger with no balance left,
// dated up to the purge date and with nothing dated after it, is deleted with every row applied
// to it, and then the vouchers no ledger row names any longer (issued up to that date) and the
// rate, retention, imputation and perception rows no voucher has. The whole run is one
// transaction that holds the heads it read: a failure or a cancel confirmed leaves everything as
// it was, and the notice mail goes only once it is committed.
namespace DepuracionCtaCte {

inline const QString kTitulo = QStringLiteral("Depuración de Cuentas Corrientes");
inline const QString kFechaMayor = QStringLiteral("Fecha de Depuracion MAYOR al ultimo asiento");

// How a head counts as settled: its balance in its currency of origin, or both balances.
enum class Control { MonedaOrigen, AmbasMonedas };

struct Pedido
{
    bool proveedores = false;
    QDate hasta;
    Control control = Control::MonedaOrigen;
};

// The last day the side's vouchers went to accounting; no date when none went yet.
QDate FechaLimite(bool proveedores);
// Whether a purge date may be used: not after the side's limit date (and never without one).
bool FechaAdmitida(bool proveedores, const QDate &hasta);

// What the window hears and answers while the run goes: the step it is at, each head before it
// is looked at, and whether the user has asked to cancel since the last head.
struct Avance
{
    std::function<void(const QString &estado)> estado;
    std::function<void(const QString &parte, const QString &cabeza)> cabeza;
    std::function<bool()> cancelacionPedida;
};

// The run; "Proceso Terminado" once committed, "Proceso Interrumpido" when a failure or a
// confirmed cancel rolled it back. True when committed.
bool Proceso(const Pedido &pedido, const Avance &avance = {});

} // namespace DepuracionCtaCte
