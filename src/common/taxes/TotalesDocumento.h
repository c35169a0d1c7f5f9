#pragma once

#include "ArregloLineas.h"
#include "TotalesComprobante.h"

#include <array>

class ClsArticulo;

// The totals of an order document, a customer's (order, quotation, delivery note) or a
// supplier's (purchase order): the voucher's one pass over its lines (CalculoTotales), given
// the order's own rules. An order prices a line with the header's update percentage on top,
// takes its quantity basis from the item (what is still to invoice or to receive), charges no
// commission, and shows eleven totals, the last in the other currency. Every call works from
// the row as it stands, so that taking an item out with the values it came in with gives back
// exactly what it added.
namespace SesionFacturacion {

// The eleven totals: 0 "Sub Total", 1 "Descuento Artículo", 2 "Recargo Financiero",
// 3 "Bonificación", 4 to 8 the five tax slots, 9 the total, 10 the total in the other currency.
inline constexpr int kEtiquetasTotales = 11;

// The item as the pass takes it.
struct LineaTotal
{
    double unidades = 0; // the quantity basis; below 0 (or fulfilled) the item adds nothing
    double bultos = 0;
    double precio = 0;   // as the row holds it
    float descuento = 0; // percentage
    bool cumplido = false;
    bool listaConImpuestos = false; // the row's list includes the taxes in its prices
};

class TotalesDocumento
{
public:
    TotalesDocumento();

    // The rules of the document, fixed while its header stands.
    ReglasComprobante reglas;
    double actualizacion = 0; // the header's update percentage
    // Slot 1 the "I08" row, slot 2 the party's; slot 3 is loaded per item.
    ImpuestosComprobante impuestos;

    // Zeroes every total and starts the party's perception lines again at 0.
    void LimpioTotales(const ArregloLineas &percepcionesTercero);
    // Puts the item in (Alta) or takes it out (Baja), the article's tax row already in slot 3.
    // What the pass worked out for the item stays in Ultimo(), for printing.
    void TotalizoItem(Operacion operacion, const LineaTotal &linea, const ClsArticulo &articulo);

    std::array<double, kEtiquetasTotales> Etiquetas() const;
    double Total() const { return m_totales.TotalComprobante; }
    const ItemActual &Ultimo() const { return m_ultimo; }
    const ArregloLineas &Percepciones() const { return m_percepciones; }

private:
    TotalesComprobante m_totales;
    ItemActual m_ultimo;
    ArregloLineas m_percepciones;
};

} // namespace SesionFacturacion
