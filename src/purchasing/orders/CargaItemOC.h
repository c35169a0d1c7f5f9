#pragma once

#include "CargaMovimiento.h"
#include "ItemsOrdenCompra.h"
#include "TablasBusquedas.h"

#include <QString>

#include <optional>

class ClsArticulo;

// The purchase-order item as the window hands it to the item dialog and takes it back, and
// the dialog's rules apart from its widgets: the item reset from an article, packages into
// units, the user's bars, and the acceptance's checks in order.
namespace OrdenesCompra {

struct ItemOC
{
    QString modo = QStringLiteral("N");   // "N" a new item, "M" one changed
    QString moneda = QStringLiteral("L"); // the order's entry currency
    QString cambiaDeposito = QStringLiteral("S");
    bool aceptaHabilitado = true;
    FilaOrden fila;
};

// What the user's barred operations of "OC" close in the dialog, in every mode: 15 the
// discount, 16 the price, 17 the deposit, 18 the units ordered, 19 those received, 20 the
// fulfilled mark.
struct BloqueosItem
{
    bool descuento = false, precio = false, deposito = false;
    bool pedido = false, recibido = false, cumplido = false;
};
BloqueosItem BloqueosDe(const QString &opciones);

// The row reset from the article just found: its description, discount, purchase presentation,
// quantities at 0 and the price from its FOB, else its last purchase price in the currency.
void ReseteoDesdeArticulo(FilaOrden &fila, const ClsArticulo &articulo, const QString &moneda);

// Packages times the units in each, rounded to the quantity decimals.
double UnidadesDeBultos(double bultos, double porBulto);

// A price typed with the article's taxes, taken to its net: the VAT rate, exempt share and
// additional rate of the article's tax code (its slot of `tasas`) and its fixed internal tax
// when it has one; rounded to the price decimals of the order's entry currency.
double PrecioSinImpuestos(double precio, const ClsArticulo &articulo,
                          const RutinasSarvel::FactoresImpuesto &tasas, const QString &moneda);

// The acceptance's checks in order on the row as typed: the field to mend when one fails
// (after its message where it has one), nothing when it passes. Without sizes, an article
// without double measure takes its units from its packages here; with sizes, units and
// packages are the sizes' sums already.
std::optional<QString> ControloItem(FilaOrden &fila, const ClsArticulo &articulo,
                                    double unidadesPorBulto, bool talles, const QString &titulo);

// The item's sizes grid: the rows "Pedido" and "Recibido" the user types, from the row's sizes,
// then the article's stock, committed and pending in the deposit.
inline constexpr int kFilasTalles = 2;
CargaMovimiento::Talles CargoTalles(const ClsArticulo &articulo, const QString &deposito,
                                    const FilaOrden &fila);
// A typed row of the grid posted (0 ordered, 1 received): its sum is both the units and the
// packages of its side, and the row's sizes follow both typed rows for the sizes the curve
// names (0 for the others).
void TomoTalles(const CargaMovimiento::Talles &talles, int filaTalles, FilaOrden &fila);

} // namespace OrdenesCompra
