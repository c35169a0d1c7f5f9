#pragma once

#include "ArregloLineas.h"
#include "ItemsPedido.h"
#include "RutinasDorselPrecios.h"

#include <QString>

#include <array>
#include <optional>

// What the orders item dialog does apart from its widgets: the item handed in and back, the
// price of an article in a list for the document, the checks of its acceptance, the dispatch
// and batch check, and the size grid's text table with its stock warning.
namespace SesionPedidos {

// The item the orders window hands its dialog, and gets back once accepted.
struct ItemPedidoCarga
{
    QString operacion = QStringLiteral("N"); // the window's: "N" new, "M" modified
    QString modo = QStringLiteral("P");
    QString direccionStock; // the movement code's: "S" takes stock out
    bool depositoLibre = true;
    bool precioEditable = false;
    bool aceptaHabilitado = true;
    double cotizacion = 1;
    FilaPedido fila;
};

// The header fields the dialog reads while it is open.
struct CabeceraItem
{
    QString cliente;
    QString moneda = QStringLiteral("L"); // of the document
    bool congelaPrecio = false;
    QString condicion;
    double actualizacion = 0;
    double bonificacion1 = 0, bonificacion2 = 0;
    QString vendedor;
};

// The price and discount of an article in a list for the document: the customer's, its
// account holder's or the list's general row (RutinasDorsel::BuscoPrecioLista), in the
// document's currency, with the sale condition's surcharge, and the reference price the
// net-price check compares with (the update percentage on top).
struct PrecioDeLista
{
    double precio = 0;
    float descuento = 0;
    double referencia = 0;
};
PrecioDeLista BuscoPrecio(const QString &articulo, float descuentoArticulo, const QString &lista,
                          const CabeceraItem &cabecera, double cotizacion, qint16 decimalesPrecio);
// The same from the list rows of the document's customer already read (a document's items are
// priced from one read).
PrecioDeLista BuscoPrecio(const QString &articulo, float descuentoArticulo, const QString &lista,
                          const CabeceraItem &cabecera, double cotizacion, qint16 decimalesPrecio,
                          RutinasDorsel::PreciosDeListas &precios);

// What the acceptance weighs besides the item.
struct ReglasItem
{
    double maximoDescuento = 0;  // the seller's; 0 when it cannot be read
    double precioReferencia = 0; // 0: no net-price check
    bool dobleMedida = false;
    bool contraPedidos = false; // "Facturar Contra Pedidos"
};

// The item's discount, net-price and quantity rules of the acceptance, skipped for a
// fulfilled item; the first refusal shown under `titulo` and the field to mend.
std::optional<QString> ControloItem(const FilaPedido &fila, const CabeceraItem &cabecera,
                                    const ReglasItem &reglas, const QString &titulo);

// The quantity the stock and the dispatch check weigh: what is to invoice under "Cant. A
// Facturar/Remitir" for an order not new, else ordered less invoiced.
double CantidadControl(const FilaPedido &fila, bool porFacturar, const ItemPedidoCarga &item);

// The dispatch and batch of an order's item: a field the article does not use is filled with
// zeros, the dispatch row must exist, and with the order stock control on, a dispatch short of
// the quantity asks whether to go on. Nothing is checked while both are blank.
bool ControloDespachoPartida(FilaPedido &fila, bool usaDespacho, bool usaPartida, double cantidad,
                             const QString &titulo);

// The fifteen size labels of a curve (coded row "SI191" + curve + "1"), each trimmed; none when
// the curve has no row.
std::optional<std::array<QString, kTallesPedido>> RotulosCurva(const QString &curva);

// The size grid of the dialog: 8 rows (ordered, to invoice, invoiced, to deliver, delivered,
// stock, committed, pending) by 16 columns (the row's caption, then sizes 1 to 15), as texts.
class TallesItem
{
public:
    static constexpr int kFilas = 8;
    static constexpr int kColumnas = kTallesPedido + 1;

    TallesItem();
    ArregloLineas textos;
    std::array<QString, kTallesPedido> rotulos{}; // a blank label: no size there

    // Empty, with the row captions ("Cantidad" first before an article is loaded).
    void Limpio(bool conArticulo);
    // The article's curve and the item's quantities, with the stock, committed and pending
    // quantities of the deposit; false (the labels as they were) when the curve has no row.
    bool Cargo(const QString &articulo, const QString &curva, const QString &deposito,
               const FilaPedido &fila);
    double Suma(int fila) const;
    // The warning before size `talle` (0 to 14) of the ordered or to-invoice row takes `nuevo`:
    // true to take it.
    bool AvisoStock(int talle, double nuevo, const FilaPedido &fila, const QString &titulo) const;
    // Rows 0 to 4 into the item's sizes and their sums into its units and packages.
    void CopioA(FilaPedido &fila) const;
};

} // namespace SesionPedidos
