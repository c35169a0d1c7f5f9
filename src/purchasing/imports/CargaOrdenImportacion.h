#pragma once

#include "TablasOrdenImportacion.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class ClsOicabeza;

// How an import order is filled without typing: from the items still pending on a purchase
// order (a new order, or items added to the one being edited) and, for the next version of an
// order, from what its shown version still leaves to receive. These routines fill the working
// tables and the header record the window shows; the window saves them.
namespace OrdenesImportacion {

using RutinasImportacion::ArticuloImportacion;
using RutinasImportacion::VectorArticulos;

// What a purchase order's prices depend on besides the line: the currency they were entered in
// ("L" local) and the order's two discounts, in percent.
struct CondicionesCompra
{
    QString monedaIngreso;
    double bonifica1 = 0;
    double bonifica2 = 0;
};

// A purchase-order line's unit price in the import order's currency: a local price divided by
// rate 2, then by rate 1, less the line's and the order's discounts, rounded to the import
// prices' decimals.
double PrecioDeCompra(double precio, double descuento, const CondicionesCompra &condiciones,
                      double cotizacion1, double cotizacion2);

// Whether the rates allow loading from a purchase order in that currency: rate 1 always
// divides, rate 2 only a local-currency order. A rate of 0 is told ("La Cotización 1 No puede
// ser Cero.") and answers its number (1 or 2), for the window to show and focus it; 0 when
// both serve.
int CotizacionEnCero(double cotizacion1, double cotizacion2, const QString &monedaIngreso);

// A purchase order's header as the new import order takes it.
struct CabeceraCompra
{
    bool encontrada = false;
    QString proveedor, numero;
    QString condicionCompra, transporte;
    QDate recepcion;
    CondicionesCompra condiciones;
};
// The purchase order's header; not found, the defaults: no supplier or number, currency "L",
// no discounts.
CabeceraCompra LeoCabeceraCompra(const QString &proveedor, const QString &numero);
// Only the currency and discounts, as the items added to an open order need them; nothing when
// the order is gone.
std::optional<CondicionesCompra> LeoCondicionesCompra(const QString &proveedor,
                                                      const QString &numero);

// Row `fila` (from 0) of the item table filled from the purchase-order line: what it still has
// pending becomes ordered and to receive, at its price in the order's currency, with the
// article's description, size curve and tariff rates and the supplier's name. False, the row
// left empty, when the line or the article is missing or the article is outside the dispatch
// rule.
bool LlenoDeCompra(ArticuloImportacion &fila, std::size_t numeroFila, const QString &proveedor,
                   const QString &numero, const QString &item, const CondicionesCompra &condiciones,
                   double cotizacion1, double cotizacion2);

// The i-th chosen line into row i of new tables; a missing line leaves its row empty.
VectorArticulos ItemsDeCompra(const QString &proveedor, const QString &numero,
                              const QStringList &items, const CondicionesCompra &condiciones,
                              double cotizacion1, double cotizacion2);
// The first free row of the table (grown by one when every row is in use).
std::size_t BuscarLibre(VectorArticulos &articulos);
// Each chosen line into a free row of the order being edited; how many were added.
int AgregoItemsDeCompra(VectorArticulos &articulos, const QString &proveedor, const QString &numero,
                        const QStringList &items, const CondicionesCompra &condiciones,
                        double cotizacion1, double cotizacion2);

// The items of the next version: every item of the stored version with more ordered than to
// receive, its balance as both ordered and to receive at the stored price, nothing received.
VectorArticulos ItemsPorSaldo(const QString &orden, const QString &secuencia,
                              const QString &historico);
// The version after the one given, as two digits.
QString HistoricoSiguiente(const QString &historico);

// The header of a new order from a purchase order: its terms taken, the dates today, the
// first state, everything of the shipment, the customs and the reception blanked.
void CabeceraDeCompra(ClsOicabeza &cabeza, const CabeceraCompra &compra, const QDate &hoy,
                      const QString &primerEstado);
// The header of the next version: the same order with its dates today, the first state and
// the shipment, customs and reception data blanked.
void CabeceraPorSaldo(ClsOicabeza &cabeza, const QDate &hoy, const QString &primerEstado);
// The header of a copy ("C", a new order) or of a new sequence or version ("7"): a copy loses
// its number, parties and shipment and starts at "01"/"00"; both lose the reception date and
// voucher, and their items what was received, so that the copy is received on its own.
void CabeceraCopia(ClsOicabeza &cabeza, bool nuevaOrden);
void SinRecibido(VectorArticulos &articulos);

} // namespace OrdenesImportacion
