#pragma once

#include <QDate>
#include <QString>

#include <functional>

struct RegistroListado;

// The unpaid balances of supplier vouchers revalued at a closing date and an exchange rate: for
// every head of a range of suppliers still open at that date, in mode "1" (vouchers issued in
// foreign currency) the foreign balance at the rate against the local balance, in mode "2"
// (vouchers issued in local currency) the local balance over the rate against the foreign one.
// The difference becomes a debit note (positive) or credit note (negative) in the other
// currency, applied to the voucher, with its amounts, rates, perceptions and entry scaled from
// the voucher's. Each note is numbered and written in a transaction of its own that first holds
// the head and reads its balances again: a head changed since the selection gets no note. A note
// that fails ends the run, giving its number back; those written before it stay. Without
// writing, the run only lists.
namespace NotasSaldosImpagos {

inline const QString kTitulo = QStringLiteral("N.C. y N.D. por Saldos Impagos");

struct Pedido
{
    QString proveedorDesde, proveedorHasta; // as typed; an empty upper bound sets no limit
    QString modo = QStringLiteral("1");     // "1" foreign-currency vouchers, "2" local ones
    QString codigoNC, codigoND, sucursal;
    QDate fechaCierre;
    double cotizacion = 0;
    bool generoCuentaCorriente = false;
};

// The field a check refused, its message shown (none for the branch).
enum class Campo { Ninguno, Fecha, Cotizacion, CodigoNC, CodigoND, Sucursal };
Campo Controlo(const Pedido &pedido);

// The daily rate on or before the date (its second rate, else the first); 0 when none.
double CotizacionAl(const QDate &fecha);

struct Avance
{
    std::function<void(const QString &proveedor, const QString &comprobante)> comprobante;
    std::function<bool()> cancelacionPedida;
};

// The run; `listado`, when the notes are listed, is the output already opened, and the run ends
// it. "Proceso Terminado", or "Proceso Interrumpido" after a cancel, a failed note or an aborted
// listing. True when none of those happened.
bool Proceso(const Pedido &pedido, RegistroListado *listado, const Avance &avance = {});

} // namespace NotasSaldosImpagos
