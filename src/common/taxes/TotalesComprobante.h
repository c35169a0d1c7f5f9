#pragma once

#include "ArregloLineas.h"
#include "RutinasDorselImpuestos.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class ClsArticulo;
class ClsItitems;
class ClsVendedor;

// The lines of a voucher with items and the totals they add up to, apart from the window: the
// values each row keeps, the item being computed, the voucher's rates and accumulators, and the
// one pass that puts an item into the totals or takes it out again. There is no pass over all
// lines: a line is added, changed (out with its old values, in with the new) or deleted with one
// pass each, and a full recomputation zeroes the accumulators and adds every line again.
namespace SesionFacturacion {

// The two windows that issue a sales voucher one at a time: the wholesale one, which may follow
// an order or a delivery note, and the counter one, paid at once or on account; the batch run,
// which invoices pending orders or delivery notes with no window per voucher; the run that
// invoices the service contracts, whose concept lines stand in the place of the articles (one
// unit at the line's amount, the seller's own commission rate, Uruguay's non-registered share
// always in the VAT base, and no Brazilian line rules but the commission's); and the goods
// reception, which in Brazil keeps every line but the gross-income perceptions inside its
// prices.
enum class Variante { Mayorista, Mostrador, Batch, Servicios, Recepcion };

// The five tax lines of a tax row, as the totals panel shows them.
enum LineaImpuesto : int {
    kLineaIva = 1,
    kLineaIvaNoInscripto = 2,
    kLineaInterno = 3,
    kLineaPercepcionIva = 4,
    kLineaPercepcionIibb = 5
};
inline constexpr int kLineasImpuesto = 5;

// The slots of the voucher's tax arrays: the internal-tax row "I08", the customer's row and the
// article's row, read in that order for each line.
inline constexpr int kSlotInterno = 1;
inline constexpr int kSlotCliente = 2;
inline constexpr int kSlotArticulo = 3;

// What a row of the voucher keeps and the item being computed shares with it. Amounts are in
// the voucher's currency of origin; each becomes the goods-voucher item column of its name.
struct ValoresItem
{
    double Unidades = 0;
    double Bultos = 0;
    double Precio = 0;         // net of the taxes shown apart
    double PrecioIm = 0;       // with the taxes that are not shown apart
    double PrecioNeto = 0;     // PrecioIm after the item discount, at the price decimals
    double PrecioOriginal = 0; // as typed or loaded, before any tax conversion
    double Total = 0;
    double GravT1 = 0;
    double NoGravT1 = 0;
    double IvaT1 = 0;
    double IvaNoIT1 = 0;
    double ImpInt = 0;
    double PercIva = 0;
    double PercIb = 0;
    double DescArt = 0;
    double RecFin = 0;
    double Bonific = 0;
    double Comision = 0;
    float DescuentoItem = 0; // percentage
    qint16 Tasa = 0;         // rate number of the article's tax code
    QString ItemPed;         // item of the source document; blank for a free line
    // The source document of the line when the voucher covers several (a batch invoice of
    // accumulated orders); blank: the voucher's own.
    QString Pedido;
    QString Lista;
    QString Despacho;
    QString Partida;
    QString Cumplido = QStringLiteral("N");
    QString Series; // each serial padded to 15 characters, run together
    double CantidadExtra = 0;
    QString TextoItem1;
};

struct FilaItem : ValoresItem
{
    std::array<float, 15> Talles{}; // quantity per size 00 to 14
};

// The line being computed, with what a pass works out for it and its amounts in the other
// currency.
struct ItemActual : ValoresItem
{
    double Neto = 0; // the line net after the item discount
    double TasaDescuento = 0;
    QString Presentacion;
    QString Deposito;
    QString MonedaLista = QStringLiteral("L");       // of the line's price list
    QString ListaConImpuestos = QStringLiteral("N"); // "S": the typed price includes taxes

    // What the last pass found per tax line (element 0 unused): the tax per unit (for line 5
    // the line's perception amount) and the line's untaxed and taxed base.
    std::array<double, kLineasImpuesto + 1> ImpuestoUnitario{};
    std::array<double, kLineasImpuesto + 1> NoGravadoLinea{};
    std::array<double, kLineasImpuesto + 1> GravadoLinea{};

    // The amounts in the other currency (foreign ones for a local voucher, local ones for a
    // foreign voucher, whose own amounts are then these).
    double PrecioME = 0;
    double PrecioImME = 0;
    double TotalME = 0;
    double GravT1ME = 0;
    double NoGravT1ME = 0;
    double IvaT1ME = 0;
    double IvaNoIT1ME = 0;
    double BonificME = 0;
    double ComisionME = 0;
    double PercIbME = 0;
    double PercIvaME = 0;
    double ImpIntME = 0;
    double DescArtME = 0;
    double RecFinME = 0;
};

// The voucher's rates, fixed on entering the items tab: the two header discounts one after the
// other, and the financial surcharge over the days between issue and due date.
struct TasasComprobante
{
    double Bonificacion = 0; // percentage
    double TasaBonificacion = 0;
    double TasaRecargo = 0;
};
// `recargo` is the general data's surcharge rate, a percentage per 30 days.
TasasComprobante CalculoTasasComprobante(double bonificacion1, double bonificacion2, double recargo,
                                         const QDate &emision, const QDate &vencimiento);

// What stays the same for every line of a voucher.
struct ReglasComprobante
{
    // The counter's and the batch run's walk know no installation's extra quantity or typed
    // commission.
    Variante variante = Variante::Mayorista;
    // The party's side: "C" a customer's voucher, "P" a supplier's document, whose perception
    // lines are the supplier's and which knows no installation's extra quantity or commission.
    QString lado = QStringLiteral("C");
    TasasComprobante tasas;
    qint16 decimalesImporte = 0; // the window's: two for a foreign-currency voucher
    qint16 decimalesPrecio = 0;
    bool monedaExtranjera = false; // currency of origin "E"
    double cotizacion = 1;
    QString comisionVentas;    // the voucher code's commission option; blank: no commission
    QString condicionIvaAfip;  // the customer's condition for the tax authority ("07")
    bool notaAplicada = false; // the voucher applies to another
    double percepcionIvaAplicada = 0;
    double percepcionIibbAplicada = 0;
    double comisionTecleada = 0; // the header's commission percentage, where it rules
    QString impuestoCliente;     // the customer's tax class
    QString nombreMonedaLocal;
    QString nombreMonedaExtranjera;
    // The customs VAT perception a goods reception's header carries: part of every total the
    // pass gives, never of a line.
    double percepcionAduana = 0;
};

// The tax rows of the voucher: slot 1 the internal row, slot 2 the customer's, slot 3 the
// article's (loaded before every pass), each with the letter and rate of its five lines.
struct ImpuestosComprobante
{
    LetrasImpuestos letras{};
    TasasImpuestos tasas{};
};

// The voucher's totals, zeroed with the voucher, and the panel they show in.
struct TotalesComprobante
{
    std::array<double, kLineasImpuesto + 1> TotalLinea{}; // element 0 unused
    double SubtotalNeto = 0;
    double TotalDescArt = 0;
    double TotalRecFin = 0;
    double TotalBonific = 0;
    double TotalPercIva = 0;
    double TotalComision = 0;
    double TotalRecalculado = 0; // rebuilt from 0 by every pass
    double TotalComprobante = 0; // what the posting reads
    double BaseLineaCuatro = 0;
    double TasaComision = 0;
    // 0 "Sub-Total", 1 "Descuento Artículo", 2 "Recargo Financiero", 3 "Bonificación", 4 to 8
    // the five tax lines, 9 "TOTAL", 10 packages, 11 units, 12 the total in the other currency.
    std::array<double, 13> Cajas{};
    QString TotalAmbasMonedas; // the label under the panel
};

enum class Operacion { Alta, Baja };

// One pass: puts the item into the totals (Alta) or takes it out again with its stored values
// (Baja), writing back into the item every per-line value it works out and updating the
// perception lines' amounts (column 5) and the panel. The article and the seller are those of
// the line, already read by the caller, which has also loaded the article's tax row.
void CalculoTotales(Operacion operacion, ItemActual &item, const ClsArticulo &articulo,
                    const ClsVendedor &vendedor, const ImpuestosComprobante &impuestos,
                    ArregloLineas &percepciones, const ReglasComprobante &reglas,
                    TotalesComprobante &totales);

// The row into the item being computed, and back: every field but the sizes and the amounts in
// the other currency; the stored row takes its four line taxes from the per-unit taxes of the
// last pass (with installation "ZOBE" times the extra quantity as well, unless `sinExtra`: the
// goods receptions' rows carry no extra quantity).
void CargoItemActual(const FilaItem &fila, const QString &presentacion, const QString &deposito,
                     qint16 decimalesImporte, ItemActual &item, bool sinExtra = false);
void GuardoItemActual(const ItemActual &item, qint16 decimalesImporte, FilaItem &fila,
                      bool sinExtra = false);

// The voucher's amounts by component, in local and foreign currency, as the posting and the
// authorisation request take them from its items.
struct AcumuladosComprobante
{
    double GravadoML = 0;
    double NoGravadoML = 0;
    double IvaML = 0;
    double IvaNoInscriptoML = 0;
    double GravadoME = 0;
    double NoGravadoME = 0;
    double IvaME = 0;
    double IvaNoInscriptoME = 0;
    double BonificacionML = 0;
    double PercepcionIibbML = 0;
    double PercepcionIvaML = 0;
    double ImpuestoInternoML = 0;
    double DescuentoArticuloML = 0;
    double RecargoFinancieroML = 0;
    double BonificacionME = 0;
    double PercepcionIibbME = 0;
    double PercepcionIvaME = 0;
    double ImpuestoInternoME = 0;
    double DescuentoArticuloME = 0;
    double RecargoFinancieroME = 0;
};

// Gives the item its amounts in the other currency, split again so that they add up to its total
// in that currency, and adds it to the accumulators and to the rate tables of both currencies.
void CalculoItemMonedas(ItemActual &item, const ReglasComprobante &reglas,
                        AcumuladosComprobante &acumulados, ArregloLineas &tasasML,
                        ArregloLineas &tasasME);

// The item's amounts in both currencies (prices, total, bases, taxes, discounts, surcharge,
// commission) into the goods-voucher item columns of their names.
void ImportesEnItem(const ItemActual &item, ClsItitems &it);

// What decides the perceptions a voucher keeps when it is confirmed.
struct UmbralesPercepcion
{
    QString lado;            // "C" a sale, "P" a purchase
    QString impuestoTercero; // the party's tax code, for the gross-income rates
    bool aplicada = false;   // applied to another voucher
    double ivaAplicada = 0;  // the VAT perception that voucher carried (local currency)
    double iibbAplicada = 0; // its gross-income perceptions
    double minimoIva = 0;    // the VAT perception's minimum in local currency
    bool extranjera = false;
    double cotizacion = 1;
    qint16 decimales = 2; // the voucher's amount decimals
};

// Before a confirmed voucher posts: a VAT perception whose total in local currency does not pass
// its minimum is taken off every line and the totals, unless the voucher is applied to one that
// carried it; the gross-income perceptions whose base does not pass their minimum are dropped and
// each line's recomputed, unless the applied voucher carried them. `filas` are the voucher's
// lines in order (a free one with an empty article), `articulos` their articles.
void AplicoUmbralesPercepcion(const UmbralesPercepcion &u, TotalesComprobante &t,
                              ArregloLineas &percepciones, const std::vector<FilaItem *> &filas,
                              const QStringList &articulos);

// Loads the article's tax row (its tax code, with the party's province in Brazil; no message
// when it has none) into slot 3, adjusted to the side's class ("C" a sale, "P" a purchase).
// False, the slot as it was, when the code has no row.
bool LeeImpArt(const QString &codigoImpuesto, const QString &provinciaPais,
               ImpuestosComprobante &impuestos, const QString &lado = QStringLiteral("C"));

} // namespace SesionFacturacion
