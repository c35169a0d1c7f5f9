#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The re-application of one row of a customer's or a supplier's ledger: all or part of its
// amount moved to another head, or the voucher it applies turned back into a head of its own;
// in the multiple mode an amount spread over several heads in the order chosen, each given at
// most its open balance. The checks and their questions come first, with nothing held; then the
// run is one transaction that takes every head it touches in key order and reads the row again
// under those locks, so that what another workstation changed meanwhile stops the run instead of
// being overwritten. The heads' balances follow through the ledger classes.
namespace Reaplicacion {

inline const QString kTitulo = QStringLiteral("Reaplicación de Movimientos");
inline const QString kTituloMultiple = QStringLiteral("Reaplicación Multiple de Movimientos");
inline const QString kSinMovimiento = QStringLiteral("No se pudo leer el movimiento a reaplicar.");
// The row or a destination changed between the checks and the run.
inline const QString kCambiado =
    QStringLiteral("El movimiento fue modificado por otro usuario. Vuelva a intentarlo.");
inline const QString kSinCabeza = QStringLiteral("000000000000");

// The ledger row a run starts from.
struct Movimiento
{
    bool proveedores = false;
    QString parte, cabeza, codCabeza, aplicado, codAplicad;
};

// The row as read: its currency of origin and totals; `existe` false when it is not there.
struct Leido
{
    bool existe = false;
    QString moneda;
    double totalML = 0, totalME = 0;
    // The total in its currency of origin (T).
    double Total() const { return moneda == QLatin1String("E") ? totalME : totalML; }
};
Leido Leo(const Movimiento &movimiento);

struct Pedido
{
    Movimiento movimiento;
    bool multiple = false;
    double importe = 0; // A, in the row's currency of origin
    // Single mode: the destination head (branch and number, padded here) and its code.
    QString sucursalDestino, numeroDestino, codigoDestino;
    // Multiple mode: the heads chosen, number and code, in the order chosen.
    QList<QPair<QString, QString>> seleccion;
};

// How a run ended: done; refused by a check (the message shown, the field to mend); ended at
// the user's No to an accumulation question; or a failed write or a change by another
// workstation rolled back.
enum class Desenlace { Hecho, RechazoImporte, RechazoDestino, RechazoSeleccion, Desistido, Fallo };

// The checks, the questions and the run; every message titled `titulo`.
Desenlace Proceso(const Pedido &pedido, const QString &titulo);

} // namespace Reaplicacion
