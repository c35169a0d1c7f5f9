#pragma once

#include "ArregloLineas.h"
#include "FilasItems.h"
#include "ModificacionesTextos.h"
#include "TotalesDocumento.h"

#include <QDate>
#include <QString>

#include <array>

class ClsOcitems;
class clsConexion;

// The items of the purchase order in hand behind its grid, apart from the window: 400 rows, what
// a row shows and is worth, and the order's totals over what is still to receive.
namespace OrdenesCompra {

inline constexpr int kFilasOrden = 400;
inline constexpr int kTallesOrden = 15;
using SesionFacturacion::kEtiquetasTotales;

struct FilaOrden
{
    QString item; // "001"; empty: the row is not in use
    QString articulo, descripcion, presentacion, deposito;
    float descuento = 0;
    QDate recepcion;
    double precio = 0;
    double pedido = 0, recibido = 0;               // units
    double bultosPedidos = 0, bultosRecibidos = 0; // packages
    std::array<double, kTallesOrden> tallesPedidos{}, tallesRecibidos{};
    QString cumplido = QStringLiteral("N");
    QString planilla; // the purchase sheet it came from
    double importe = 0;
    bool importeVacio = true;
    // What the row keeps of its article.
    QString impuestos, internoFijo = QStringLiteral("N"), modificaDescripcion = QStringLiteral("N");
    double internoValor = 0;
    QString npi; // installation "ZAPU"
    // Installation "YELB": the item's spare column, which its print shows.
    QString filler;
    // Installation "SULD": the thirty texts the item keeps in the installation's own table.
    TextosItem textos;
    // The additional description the item was written with, for the print; never written back.
    QString desadic;
};

// What is still to receive, rounded to the company's quantity decimals.
double Pendiente(const FilaOrden &fila);
double PendienteBultos(const FilaOrden &fila);

class ItemsOrdenCompra : public FilasItems<FilaOrden, kFilasOrden>
{
};

// The row's amount: pending x price, less the header's and the item's discounts, unrounded;
// blank for a fulfilled row or one received over what was ordered.
void CalculoTotal(FilaOrden &fila, double tasaBonificacion);

// A stored item into a row and back (the row's article values are the caller's).
void AFila(const ClsOcitems &item, FilaOrden &fila);
void DeFila(const FilaOrden &fila, ClsOcitems &item);

// The order's items read into the table, at most 400 ("La Orden de Compra tiene más de 400
// Items, sólo se cargarán los primeros 400." when there are more); the article's tax values
// come with each row, and in installation SULD the texts each item keeps. For a `copia`
// nothing is received and no item fulfilled.
void CargoItems(clsConexion &cn, const QString &proveedor, const QString &numero,
                ItemsOrdenCompra &items, bool copia = false);

// The order's rates from its header: the two discounts one after the other, the surcharge of
// the purchase condition's longest term, the exchange rate (frozen, else the day's; 0 is 1).
struct TasasOrden
{
    SesionFacturacion::TasasComprobante tasas;
    double actualizacion = 0; // percentage
    double cotizacion = 1;
};
TasasOrden PreparoDatos(double bonificacion1, double bonificacion2, double tasaMensual,
                        int diasCuotas, double actualizacion, bool congelada,
                        double cotizacionCongelada, const QDate &emision);

// The order's totals: the one pass of every order document, its rules on the supplier's side
// ("P"), slot 2 the supplier's tax row.
using TotalesOrden = SesionFacturacion::TotalesDocumento;
// The pass's line of a row: what is still to receive, at its price and discount.
SesionFacturacion::LineaTotal LineaDe(const FilaOrden &fila);

} // namespace OrdenesCompra
