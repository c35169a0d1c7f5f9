#pragma once

#include "FilasItems.h"

#include <QDate>
#include <QString>

#include <array>

// The item rows of an order document behind its grid, apart from the window: 400 rows, a row
// in use while it has an item number, the numbers given, and what a row shows and is worth.
// Deleted rows stay as gaps.
namespace SesionPedidos {

inline constexpr int kFilasPedido = 400;
inline constexpr int kTallesPedido = 15;

// The five quantities of an item, in units, packages and per size.
enum Cantidad : int { kPedida = 0, kAFacturar, kFacturada, kARemitir, kRemitida };
inline constexpr int kCantidades = 5;

struct FilaPedido
{
    QString item; // "001"; empty: the row is not in use
    QString articulo, descripcion, presentacion, deposito, lista;
    float descuento = 0;
    QDate entrega;
    double precio = 0;
    std::array<double, kCantidades> unidades{};
    std::array<double, kCantidades> bultos{};
    std::array<std::array<double, kTallesPedido>, kCantidades> talles{};
    QString despacho, partida;
    QString cumplido = QStringLiteral("N");
    double importe = 0; // the line amount; 0 and shown empty for a fulfilled row
    bool importeVacio = false;
    // What the row keeps of its article.
    QString modificaDescripcion = QStringLiteral("N");
    QString impuestos, internoFijo = QStringLiteral("N"), inventario = QStringLiteral("S");
    double internoValor = 0;
};

// A quantity rounded to the company's quantity decimals.
double RedondeoCantidad(double valor);

// The line's quantity basis: what is still to invoice (units or packages), or, for an order
// opened again under "Cant. A Facturar/Remitir", what is to invoice; rounded to quantities.
double BaseCantidad(const FilaPedido &fila, bool porFacturar, bool bultos);

class ItemsPedido : public FilasItems<FilaPedido, kFilasPedido>
{
public:
    // The rows counted against the document's item limit: with an article and units ordered,
    // or of an article kept out of the inventory.
    int Contados() const;
    // The pending quantities a row shows, never below 0 apart from rounding.
    static double PendienteFacturar(const FilaPedido &fila);
    static double PendienteRemitir(const FilaPedido &fila);
};

// The line amount: the basis times the price, less the header's and the item's discounts;
// empty for a fulfilled row or a negative basis.
void CalculoTotal(FilaPedido &fila, bool porFacturar, double tasaBonificacion,
                  qint16 decimalesImporte);

} // namespace SesionPedidos
