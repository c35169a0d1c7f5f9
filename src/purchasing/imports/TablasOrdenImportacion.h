#pragma once

#include "GastosImportacion.h"

#include <QHash>
#include <QString>
#include <QVariantList>

#include <array>
#include <vector>

// The working tables an import order is edited and shown through (its items with their sizes,
// its containers, its expense concepts), loaded from a stored version, and their totals. The
// tables hold values, not texts: a window shows them with the masks of their kinds, and a
// blank cell is a zero. They hold as many rows as the order has.
namespace RutinasImportacion {

// Every rounding here is the program's one rule, half away from zero:
// sign(x) * int(|x| * 10^d + 0.5 + 0.00000025) / 10^d, with d the general data's decimals of
// the value's kind (foreign-currency amounts always 2).
enum class Clase {
    Bultos,        // packages
    Cantidades,    // quantities
    CantidadesImp, // import quantities: the attributable values
    ImportesImp,   // import amounts, in the order's currency
    PreciosImp,    // import prices, in the order's currency
    Importes,      // local-currency amounts
    ImportesME,    // foreign-currency amounts
    Porcentajes,   // the percentages of the concepts and of the costed items, 3 decimals
    Tasas,         // the duty and statistics rates, 2 decimals
};
double Redondeo(double valor, Clase clase);
// Adds to a running total that is rounded after every addition, as the footers and the merged
// items are.
void SumoRedondeado(double &total, double valor, Clase clase);
// The value as the grids show a cell of its kind.
QString Texto(double valor, Clase clase);

inline constexpr int kTalles = 15;

// One item of the order, with its sizes.
struct ArticuloImportacion
{
    QString item; // "001" upwards in the order of the lines; blank for an empty row
    QString articulo;
    QString descripcion;
    QString presentacion;
    double bultosARecibir = 0;
    double cantidadARecibir = 0;
    double precio = 0;                       // unit price, FOB or CIF, in the order's currency
    double total = 0;                        // FOB total: quantity to receive by price
    double calculado = 0;                    // the FOB total with the item's share of the expenses
    double diferencia = 0;                   // percentage of the costed total over the FOB total
    double precioCalculado = 0;              // unit cost
    double precioIngresado = 0;              // unit price of the last reception
    std::array<double, 4> valorAtribuible{}; // attributable values 2 to 5
    QString posicion;                        // tariff position
    double derecho = 0;                      // duty rate, percent
    double estadistica = 0;                  // statistics rate, percent
    QString observaciones;
    QString equivalencia;
    QString articuloProveedor;
    double bultosPedidos = 0;
    double cantidadPedida = 0;
    double bultosRecibidos = 0;
    double cantidadRecibida = 0;
    QString proveedor;
    QString razonSocial;
    QString ordenCompra;
    // The sizes 1 to 15 of the article's size curve: ordered, to receive and received.
    QString curva;
    std::array<double, kTalles> talles{};
    std::array<double, kTalles> tallesARecibir{};
    std::array<double, kTalles> tallesRecibidos{};

    bool Vacio() const { return item.trimmed().isEmpty(); }
};
using VectorArticulos = std::vector<ArticuloImportacion>;

struct ContenedorImportacion
{
    QString item; // "01" upwards in the order of the lines
    QString descripcion;
    QString tipo;
    QString observaciones;
};
using VectorContenedores = std::vector<ContenedorImportacion>;

// The footers of the item grid, each running total rounded after every addition to its
// column's decimals. The grid's columns: 4 packages to receive, 5 quantity to receive, 7 FOB
// total, 8 costed total, 12 to 15 the attributable values, 22 and 23 ordered, 24 and 25
// received.
struct TotalesItems
{
    double bultosARecibir = 0;
    double cantidadARecibir = 0;
    double total = 0;
    double calculado = 0;
    std::array<double, 4> valorAtribuible{};
    double bultosPedidos = 0;
    double cantidadPedida = 0;
    double bultosRecibidos = 0;
    double cantidadRecibida = 0;

    // The footer of each grid column that has one, "Totales" under column 2.
    QHash<int, QString> Pies() const;
};

// The footers of the expense grid: columns 4 to 6 the local-currency amounts, 7 to 9 the
// foreign-currency ones, each running total rounded after every addition; column 10 the sum
// of the concepts' shares of the local total as computed, unrounded.
struct TotalesGastos : ImportesConcepto
{
    double sobreTotal = 0;

    QHash<int, QString> Pies() const;
};

// The key of a stored version as a statement binds it, each part trimmed.
QVariantList ClaveVersion(const QString &orden, const QString &secuencia, const QString &historico);

// The items of the stored version, "001" upwards whatever their stored numbers, each with the
// article's equivalence and supplier code and its supplier's name; the line's own description
// only for an article whose description may change and when there is one. Their totals.
TotalesItems CargoItemsOrden(const QString &orden, const QString &secuencia,
                             const QString &historico, VectorArticulos &articulos);
// The 40 concepts with the stored amounts of the version laid over them (their codes and
// names stay the concepts'; stored codes outside "01" to "40" are ignored). Their totals.
TotalesGastos CargoGastosOrden(const QString &orden, const QString &secuencia,
                               const QString &historico, VectorGastos &gastos);
// The containers of the stored version, "01" upwards.
VectorContenedores CargoContenedoresOrden(const QString &orden, const QString &secuencia,
                                          const QString &historico);

TotalesItems TotalizoItems(const VectorArticulos &articulos);
// Also each concept's share of the local total and of concept 01's.
TotalesGastos TotalizoGastos(VectorGastos &gastos);
// The item's percentage of cost over its FOB total and its unit cost; 0 for a FOB total, a
// costed total or a quantity of 0.
void CalculoCostoItem(ArticuloImportacion &articulo);

} // namespace RutinasImportacion
