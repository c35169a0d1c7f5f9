#pragma once

#include <QDate>
#include <QString>

// The checks a document form runs right after it takes a number, and before a voucher or a code
// changes: a number already used in any table a voucher can live in, a printed number repeated
// among the vouchers of the same kind, an issue date outside the area's range, a code in use.
namespace RutinasDorsel {

// True when the internal number is already used (shown with the flag): side "C" or "P" looks
// in the party's ledger and vouchers, "CU" or "PU" in its vouchers only, "S" skips the items;
// then the goods vouchers (with an issue date), delivery notes and the control table.
bool ControloNumeroDuplicado(const QString &lado, const QString &parte, const QString &numero,
                             const QString &codigo, const QString &cabeza,
                             const QString &codigoCabeza, const QString &clienteRemito,
                             const QDate &fechaEmision, const QString &letra, const QString &tipo,
                             bool mostrar, const QString &pais);

// The next number (eight digits) of a numbering slot whose internal number, the branch followed
// by it, the party's ledger and vouchers do not hold yet (side "C" or "P"), taken inside the
// caller's transaction, which keeps the numbering row locked. A number already used (typed by
// hand, imported) is passed over, so the counter ends past it and no later run stops at it
// again; with a title the user is told of each one under it. The head is that of the voucher the
// number is for, when it is applied to one. Empty when no number can be taken.
QString ProximoNumeroLibre(const QString &lado, QString &clave, int &casilla, const QString &parte,
                           const QString &sucursal, const QString &codigo, const QString &cabeza,
                           const QString &codigoCabeza, const QString &letra, const QString &tipo,
                           const QString &titulo);

// True when the printed number is already used by a voucher of the same kind (shown with the
// flag), also by one that names no party. Supplier invoices and notes are always checked; customer
// vouchers, delivery notes and payment orders only under "Controlar Duplicación".
bool ControloNumeroRealDuplicado(const QString &proveedor, const QString &numeroReal,
                                 const QString &tipo, const QString &letra, bool mostrar);

// True when the issue date is inside the range of every area asked for. With the exemptions on,
// an area is not checked when the logged-in profile's options (those of its profile user when it
// names one) exempt it; a position the stored options lack exempts nothing; funds have no
// exemption.
bool ControloFechaEmision(const QDate &fecha, bool clientes, bool proveedores, bool fondos,
                          bool stock, bool conExenciones);

// The printed number of an application's head voucher; empty for a head row or none found.
QString LeoNroRealCabeza(const QString &cliente, const QString &cabeza, const QString &codigoCabeza,
                         const QString &aplicado);

// True when a tax code ("SI02") or voucher code ("SI12") may be deleted: no master or voucher
// uses it (else shown).
bool ControloCodigoEnUso(const QString &familia, const QString &codigo);

} // namespace RutinasDorsel
