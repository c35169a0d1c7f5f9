/*
 * Feeds an order's lines one at a time into CalculoTotales and keeps the running totals and
 * perception lines between calls. LimpioTotales starts a document; TotalizoItem then adds or
 * removes single lines. No earlier line is stored, so a Baja must receive the same line values,
 * rates, rules and update percentage as its Alta.
 */
#include "TotalesDocumento.h"

#include "ClsArticulo.h"
#include "ClsVendedor.h"
#include "DatosGenerales.h"
#include "RutinasDorselImpuestos.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasGeneralesRedondeo.h"

namespace SesionFacturacion {

TotalesDocumento::TotalesDocumento() : m_percepciones(0, RutinasDorsel::kColumnasPercepciones)
{
}

void TotalesDocumento::LimpioTotales(const ArregloLineas &percepcionesTercero)
{
    m_totales = TotalesComprobante{};
    m_ultimo = ItemActual{};
    m_percepciones = percepcionesTercero;
    // The copied perception rows stay; only their amount column is blanked, so that passes
    // accumulate from nothing.
    for (int k = 0; k < m_percepciones.Filas(); ++k)
        m_percepciones(k, RutinasDorsel::kPercImporte).clear();
}

void TotalesDocumento::TotalizoItem(Operacion operacion, const LineaTotal &linea,
                                    const ClsArticulo &articulo)
{
    m_ultimo = ItemActual{};
    // Leaves Ultimo() zeroed for a skipped line. Zero units still go through the pass.
    if (linea.cumplido || linea.unidades < 0)
        return;
    ItemActual &item = m_ultimo;
    item.Unidades = linea.unidades;
    item.Bultos = linea.bultos;
    item.DescuentoItem = linea.descuento;
    item.TasaDescuento = double(linea.descuento) / 100;
    double precio = linea.precio;
    // The taxes come out of a tax-inclusive price before the update applies to it.
    if (linea.listaConImpuestos) {
        // In a foreign-currency document the fixed tax is divided by the exchange rate: 50 at a
        // rate of 20 becomes 2.5.
        double fijo = articulo.INTERNOFIJO() == QLatin1String("S") ? articulo.INTERNOVALOR() : 0;
        if (reglas.monedaExtranjera)
            fijo = RutinasGenerales::RedondeoDecimales(fijo / reglas.cotizacion,
                                                       reglas.decimalesPrecio);
        const auto tasa = [&](int l) { return impuestos.tasas[kSlotArticulo][std::size_t(l)]; };
        precio = RutinasDorsel::ConviertoPrecioImpuestos(DatosGenerales.PAIS, QStringLiteral("S"),
                                                         precio, articulo.INTERNOFIJO(), fijo,
                                                         tasa(1), tasa(2), tasa(3));
    }
    // With an update of 10, a price of 200 becomes 220, not rounded here.
    item.Precio = precio * (1 + actualizacion / 100);
    item.PrecioOriginal = item.Precio;
    // An order carries no commission: no seller's groups count.
    static const ClsVendedor sinComision;
    CalculoTotales(operacion, item, articulo, sinComision, impuestos, m_percepciones, reglas,
                   m_totales);
}

std::array<double, kEtiquetasTotales> TotalesDocumento::Etiquetas() const
{
    std::array<double, kEtiquetasTotales> e{};
    for (std::size_t i = 0; i < 10; ++i)
        e[i] = m_totales.Cajas[i];
    // Boxes 10 and 11, packages and units, are left out.
    e[10] = m_totales.Cajas[12];
    return e;
}

} // namespace SesionFacturacion
