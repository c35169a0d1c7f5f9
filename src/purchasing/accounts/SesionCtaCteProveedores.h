#pragma once

#include "CabeceraProveedor.h"
#include "ClsCuentaCorriente.h"
#include "FilaCuenta.h"
#include "PosteoProveedor.h"

#include <QDate>
#include <QString>
#include <QVariantList>

#include <optional>
#include <vector>

// What the supplier movements browser knows apart from its widgets: the conditions of its two
// lists (the ledger and the voucher list) with their restrictions held as data, the voucher of
// the current row read into the record objects, the checks that turn a modification into a
// consultation, and the approval of the rows selected.
namespace CtaCteProveedores {

// A statement part with the values of its "?" placeholders, in order.
struct CondicionLista
{
    QString texto;
    QVariantList valores;
};

// What the browser's boxes hold.
struct RangoLista
{
    QString desde, hasta; // supplier codes
    QDate fechaDesde, fechaHasta;
    QString columnaFecha = QStringLiteral("FECCONTAB"); // or FECEMISION, FECVENC
};
// The where of a list: the supplier range (the upper code filled with "z" to the code length),
// the date range on the column chosen and, under installation KEMA, only the suppliers the
// user's confidentiality level (`nivel`) lets him see.
CondicionLista WhereLista(const RangoLista &rango, int largoCodigo, bool libro,
                          const QString &nivel);
QString OrdenLibro();
QString OrdenComprobantes(bool conProveedor);
// The ledger's where with the restrictions: only heads, only rows with a balance (rounded as
// the amounts are). Built from the list's where each time, so that switching a restriction on
// and off leaves it as it was.
CondicionLista WhereLibro(const CondicionLista &lista, bool soloCabezas, bool soloConSaldo);

// The key of the current row of either list, its supplier, and what the menu and the actions
// read of it: who approved it, the business name, the accounting date, whether it is annulled.
struct FilaProveedor : FilaCuenta
{
    QString proveedor;
    QString usuarioAprobo;
    QString razonSocial;
    QDate contable; // FECCONTAB
    bool anulado = false;
    bool Vacia() const { return proveedor.trimmed().isEmpty(); }
};

// The voucher of the row read into `k` and its ledger row into `f`; with "A" (a voucher applied
// to it) the voucher's head is read. A voucher with no head row has one written, built from the
// voucher, so that a later change of it finds its row. False, after the records' not-found
// message, when either is gone.
bool LeoMovimiento(const FilaProveedor &fila, const QString &accion, ClsCtaprocomp &k,
                   ClsCtapro &f);

// Why a voucher opened to be changed may only be looked at: the accounting date outside the
// supplier date-control range (unless position 10 of the barred options lets it), petty cash,
// re-applied or partly purged, approved. Empty when it may be changed.
QString SoloConsulta(const ClsCtaprocomp &k, const ClsCtapro &cabeza, const TipoComprobante &tipo,
                     const FilaProveedor &fila, const QString &bloqueos);

// "Mostrar Detalle": what stands behind a voucher, as the browser last found it: its goods
// voucher ("I", with its key) or its fund movement ("F", with the letter it is stored under).
struct DetalleProveedor
{
    QString tipo; // "I", "F" or empty
    ClaveItems items;
    QString letra;
};
// Whether a goods voucher (voucher types that bring goods) or a fund movement stands behind the
// voucher of the row: the goods voucher is found by the supplier's real number it was received
// under, the fund movement by the internal number posting stores it under, on the accounting
// date. A code without its type says so; a read the database refuses says the row may have
// been deleted.
bool HayDetalles(const FilaProveedor &fila, DetalleProveedor &detalle);

// Approves (or disapproves) the vouchers of the rows, all in one transaction: each row only
// while it is still unapproved (or approved by this user), so that what another workstation
// did meanwhile stops the whole run instead of being overwritten. Audit per row; the notice
// mail and the closing message after the commit. True when all were changed.
bool Apruebo(const std::vector<FilaProveedor> &filas, bool aprobar, const QString &titulo);

} // namespace CtaCteProveedores
