/*
 * Works out the money side of a voucher item by item: what a line costs, its taxes, perceptions,
 * discounts and commission, and the running totals it moves. CalculoTotales adds a line or takes
 * it out, changing the current item, the perception rows and the totals together, so a line has to
 * leave with the values it entered with. CargoItemActual and GuardoItemActual move a line between
 * its stored row and that current item. CalculoItemMonedas then gives the amounts in both
 * currencies and accumulates them, and ImportesEnItem writes them to the record.
 * AplicoUmbralesPercepcion revises totals and rows once the voucher's sums are known. Country,
 * installation and voucher variant change the arithmetic at many points, read from the global
 * company data or the rules passed in.
 */
#include "TotalesComprobante.h"

#include "ClsArticulo.h"
#include "ClsItitems.h"
#include "ClsVendedor.h"
#include "DatosGenerales.h"
#include "NumerosYParametros.h"
#include "RecorridoImpuestos.h"
#include "RutinasDorselDescuentos.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelIvaIncluido.h"
#include "TablasBusquedas.h"

namespace SesionFacturacion {

namespace {

using RutinasGenerales::RedondeoDecimales;

bool esPais(const char *pais)
{
    return DatosGenerales.PAIS == QLatin1String(pais);
}

bool esInstalacion(const char *codigo)
{
    return DatosGenerales.NMOD == QLatin1String(codigo);
}

double redondeoCantidades(double valor)
{
    return RutinasDorsel::RedondeoCantidades(valor, RutinasGenerales::DecimalesDeLaEmpresa());
}

// The seller's commission percentage of one of the article's nine commission groups.
double comisionDelGrupo(const ClsVendedor &vendedor, int grupo)
{
    // The value is a percentage, which the caller divides by 100. A group outside 1 to 9 earns
    // nothing.
    switch (grupo) {
    case 1:
        return vendedor.GRUPO1();
    case 2:
        return vendedor.GRUPO2();
    case 3:
        return vendedor.GRUPO3();
    case 4:
        return vendedor.GRUPO4();
    case 5:
        return vendedor.GRUPO5();
    case 6:
        return vendedor.GRUPO6();
    case 7:
        return vendedor.GRUPO7();
    case 8:
        return vendedor.GRUPO8();
    case 9:
        return vendedor.GRUPO9();
    default:
        return 0;
    }
}

// How a tax line stands for the item, read across the three slots in order: "A" shows the tax
// apart and "B" includes it in the price until a "C" (untaxed) or "D" (taxed at the rate of the
// slot that holds it) decides; a blank or any other letter leaves the line out on a sale, and
// passes to the next slot on a purchase.
struct Linea
{
    // Fuera is the default, so a line whose slots never reach a "C" or "D" is skipped by the
    // caller.
    enum class Tipo { Fuera, NoGravada, Gravada } tipo = Tipo::Fuera;
    int slot = 0;
    bool acumula = true; // the tax is summed into the line total rather than into the price
};

// otraLetraSigue is true for purchases. A later "A" or "B" overrides an earlier one: the letters
// "B", "A", "D" give a tax shown apart at the rate of the third slot, while "B", "D" give an
// included tax at the rate of the second, and the third is not read.
Linea leoLinea(const ImpuestosComprobante &impuestos, int linea, bool otraLetraSigue)
{
    Linea l;
    for (int slot = kSlotInterno; slot <= kSlotArticulo; ++slot) {
        const QString &letra = impuestos.letras[slot][linea];
        if (letra == QLatin1String("A")) {
            l.acumula = true;
        } else if (letra == QLatin1String("B")) {
            l.acumula = false;
        } else if (otraLetraSigue && letra != QLatin1String("C") && letra != QLatin1String("D")) {
            continue;
        } else {
            if (letra == QLatin1String("C"))
                l.tipo = Linea::Tipo::NoGravada;
            else if (letra == QLatin1String("D"))
                l.tipo = Linea::Tipo::Gravada;
            // The slot is kept because the caller takes the rate from the slot that decided, not
            // from a fixed one.
            l.slot = slot;
            return l;
        }
    }
    return l;
}

// The rounding of the window: amounts and prices to the decimals of the voucher's currency.
struct Redondeo
{
    // Amounts and prices have separate decimals, so a unit price can keep more digits than the
    // total it produces.
    qint16 importe;
    qint16 precio;
    double operator()(double valor) const { return RedondeoDecimales(valor, importe); }
    double Precio(double valor) const { return RedondeoDecimales(valor, precio); }
};

} // namespace

// The two discounts compound instead of adding up: 10 and 5 give 100 - 90 * 95 / 100 = 14.5, not
// 15. The surcharge is a percentage per 30 days, hence the 3000: 3 over 60 days gives 3 * 60 /
// 3000 = 0.06. If either date is invalid the days count as 0 and there is no surcharge.
TasasComprobante CalculoTasasComprobante(double bonificacion1, double bonificacion2, double recargo,
                                         const QDate &emision, const QDate &vencimiento)
{
    TasasComprobante t;
    t.Bonificacion =
        RedondeoDecimales(100 - (100 - bonificacion1) * (100 - bonificacion2) / 100, 2);
    t.TasaBonificacion = t.Bonificacion / 100;
    const qint64 dias =
        emision.isValid() && vencimiento.isValid() ? emision.daysTo(vencimiento) : 0;
    t.TasaRecargo = recargo * double(dias) / 3000;
    return t;
}

void CalculoTotales(Operacion operacion, ItemActual &item, const ClsArticulo &articulo,
                    const ClsVendedor &vendedor, const ImpuestosComprobante &impuestos,
                    ArregloLineas &percepciones, const ReglasComprobante &reglas,
                    TotalesComprobante &totales)
{
    const Redondeo R{reglas.decimalesImporte, reglas.decimalesPrecio};
    const double d = item.TasaDescuento;
    const qint16 dp = reglas.decimalesPrecio;
    // Discounts are rounded to the price decimals, as they apply to a unit price and are
    // multiplied by the units afterwards.
    const auto AD = [&](double x) { return RutinasDorsel::AplicoDescuento(x, d, dp); };
    const auto CD = [&](double x) { return RutinasDorsel::CalculoDescuento(x, d, dp); };
    const auto tasa = [&](int slot, int linea) { return impuestos.tasas[slot][linea]; };
    const bool baja = operacion == Operacion::Baja;
    const bool mayorista =
        reglas.variante == Variante::Mayorista && reglas.lado == QLatin1String("C");
    const bool zobe = mayorista && esInstalacion("ZOBE");
    const bool servicios = reglas.variante == Variante::Servicios;
    const bool recepcion = reglas.variante == Variante::Recepcion;
    // A service's concept carries its taxes in its own lines in Brazil too: only the
    // commission's base keeps the country's rule.
    const bool brasilComision = esPais("Z");
    const bool brasil = brasilComision && !servicios;
    const bool bolivia = esPais("B");
    const bool paraguay = esPais("P");

    // With the extra quantity in play, U is the product of both quantities, and everything below
    // that multiplies by U uses that product, the unit counter included.
    double U = item.Unidades;
    if (zobe)
        U = redondeoCantidades(U * item.CantidadExtra);
    // This total is rebuilt on each call from the accumulated ones, so it starts from zero while
    // the others carry on.
    totales.TotalRecalculado = 0;

    // A group that is blank or not a number converts to 0 and leaves the rate at 0. The two cases
    // below replace the group's rate altogether.
    const int grupo = articulo.GRCOMISION().trimmed().toInt();
    totales.TasaComision = grupo >= 1 && grupo <= 9 ? comisionDelGrupo(vendedor, grupo) / 100 : 0;
    if (servicios)
        totales.TasaComision = vendedor.COMISVTA() / 100;
    if (mayorista && esInstalacion("QOTU"))
        totales.TasaComision = reglas.comisionTecleada / 100;

    // The sign goes on the price and on the fixed tax, never on U, so a product by U carries it
    // once. Negating the units as well would cancel it and add the line again.
    const double g = baja ? -1 : 1;
    // A line taken out gives back the commission it was stored with, which is not worked out again
    // below. An added line starts at 0 because it may earn none.
    item.Comision = baja ? -item.Comision : 0;

    // The internal tax may be a fixed amount per unit instead of a rate. It is divided by the
    // exchange rate when the voucher is in foreign currency, so that it can be added to the price.
    const bool internoFijo = articulo.INTERNOFIJO() == QLatin1String("S");
    double f = 0;
    if (internoFijo) {
        f = articulo.INTERNOVALOR();
        if (reglas.monedaExtranjera)
            f = R.Precio(f / reglas.cotizacion);
    }

    double P = item.Precio;
    // A price typed on a tax-inclusive list is brought to its net; a line taken out carries
    // its stored net price already.
    if (!baja && item.ListaConImpuestos == QLatin1String("S"))
        P = RutinasDorsel::ConviertoPrecioImpuestos(
            DatosGenerales.PAIS, QStringLiteral("S"), P, articulo.INTERNOFIJO(), f,
            tasa(kSlotArticulo, 1), tasa(kSlotArticulo, 2), tasa(kSlotArticulo, 3));
    if (impuestos.letras[kSlotCliente][1] == QLatin1String("A"))
        P = R.Precio(P);

    P *= g;
    f *= g;
    const double factorBonificacion = 1 - reglas.tasas.TasaBonificacion;
    const double factorRecargo = 1 + reglas.tasas.TasaRecargo;
    item.PrecioIm = P;
    item.Total = 0;
    // Holds the fixed internal tax when it is included in the price, so that it can be set aside
    // before discounts and added back whole.
    double m = 0;
    double incluidoEnElPrecio = 0; // Bolivia: the line-1 tax the price carried
    // A service's commission on its amount: the net with every tax (none in Bolivia).
    double montoComision = P * U;

    for (int i = 1; i <= kLineasImpuesto; ++i) {
        item.ImpuestoUnitario[i] = 0;
        item.NoGravadoLinea[i] = 0;
        item.GravadoLinea[i] = 0;
        // On the purchase side ("P") an unknown letter passes to the next slot; elsewhere it
        // leaves the line out.
        const Linea linea = leoLinea(impuestos, i, reglas.lado == QLatin1String("P"));
        if (linea.tipo == Linea::Tipo::Fuera)
            continue;
        if (linea.tipo == Linea::Tipo::NoGravada) {
            // An untaxed line has a base but no tax, and it follows the same chain as a taxed one:
            // item discount, units, voucher discount, surcharge.
            item.NoGravadoLinea[i] = R(AD(P) * U * factorBonificacion * factorRecargo);
            continue;
        }
        const double r = tasa(linea.slot, i);
        const bool fijoEnLinea3 = i == kLineaInterno && internoFijo;
        double b = P;
        if (paraguay)
            b = P * (1 - tasa(kSlotArticulo, 2));
        else if (esPais("U") && i == 1 &&
                 (servicios || (impuestos.letras[kSlotInterno][2] == QLatin1String("A") &&
                                impuestos.letras[kSlotCliente][2] == QLatin1String("A"))))
            b *= 1 + tasa(linea.slot, 2);
        if (i == kLineaPercepcionIva && reglas.condicionIvaAfip == QLatin1String("07"))
            b *= 1 + tasa(linea.slot, 1);

        // A fixed tax ignores the rate and escapes the discounts and surcharge applied further
        // down.
        if (fijoEnLinea3) {
            b = f;
            item.ImpuestoUnitario[3] = f;
        } else {
            if (bolivia && i == kLineaInterno)
                b += item.ImpuestoUnitario[1];
            // This first figure is before discounts, because PrecioIm is a price before discounts.
            // It is replaced below by the discounted tax that goes into the totals.
            item.ImpuestoUnitario[i] = b * r;
            if (bolivia && i == 1) {
                // The price included the tax of line 1.
                item.ImpuestoUnitario[1] = R.Precio(item.ImpuestoUnitario[1]);
                // With a price of 113 and a rate of 0.13 the tax is 14.69, so P goes on as 98.31.
                // b still holds 113, which is why the discounted tax below is also worked out on
                // the full price. The amount is remembered to rebuild the stored price at the end.
                incluidoEnElPrecio = item.ImpuestoUnitario[1];
                P = R.Precio(P - item.ImpuestoUnitario[1]);
                item.PrecioIm = R.Precio(item.PrecioIm - item.ImpuestoUnitario[1]);
            }
        }
        // A tax marked "B" becomes part of the price shown and reaches the voucher through the net
        // subtotal. One marked "A" goes to its line total instead, so neither counts twice.
        if (!linea.acumula) {
            item.PrecioIm = R.Precio(item.PrecioIm + item.ImpuestoUnitario[i]);
            if (fijoEnLinea3)
                m = f;
        }
        if (!fijoEnLinea3) {
            // The tax follows the discounts and the surcharge so that it matches the taxed base
            // worked out at the end of the loop.
            item.ImpuestoUnitario[i] = AD(b) * r * factorBonificacion * factorRecargo;
            if (bolivia && i == 1)
                item.ImpuestoUnitario[1] = R.Precio(item.ImpuestoUnitario[1]);
        }
        // Outside Brazil the line's total takes in its taxes whether shown apart or included,
        // because the base added after the loop is net of both.
        if (!brasil) {
            item.Total = R(item.Total + R(item.ImpuestoUnitario[i] * U));
        } else if (i == kLineaPercepcionIva && !recepcion) {
            totales.BaseLineaCuatro = R(totales.BaseLineaCuatro + item.GravadoLinea[1] * 1.7);
            // A line of no units has no base of its own to carry a line-4 tax.
            item.ImpuestoUnitario[4] =
                U == 0 ? 0 : item.GravadoLinea[1] / U * 1.7 * r - item.ImpuestoUnitario[1];
            item.Total = R(item.Total + item.ImpuestoUnitario[4] * U);
        }
        if (linea.acumula)
            totales.TotalLinea[i] = R(totales.TotalLinea[i] + R(item.ImpuestoUnitario[i] * U));
        if (!bolivia)
            montoComision += item.ImpuestoUnitario[i] * U;
        item.GravadoLinea[i] = R(AD(P) * U * factorBonificacion * factorRecargo);
    }

    // Splits the base in two without changing its sum: 1000 with an exempt share of 0.5 becomes
    // 500 untaxed and 500 taxed. The untaxed part is rounded first and the taxed one takes the
    // remainder.
    if (paraguay && item.GravadoLinea[1] != 0) {
        // The exempt share of the article.
        item.NoGravadoLinea[1] = R(item.GravadoLinea[1] * tasa(kSlotArticulo, 2));
        item.GravadoLinea[1] = R(item.GravadoLinea[1] - item.NoGravadoLinea[1]);
    }
    item.Total = R(item.Total + item.GravadoLinea[1] + item.NoGravadoLinea[1]);

    // Unlike the other lines, this one ends up holding the amount for the whole line, not per
    // unit, since its base already includes the units. GuardoItemActual relies on that.
    item.ImpuestoUnitario[5] = 0;
    if (impuestos.letras[kSlotArticulo][5] == QLatin1String("D") &&
        impuestos.letras[kSlotInterno][5] == QLatin1String("A")) {
        const double base = item.NoGravadoLinea[1] + item.GravadoLinea[1];
        for (int k = 0; k < percepciones.Filas(); ++k) {
            // This jurisdiction is charged on the quantity times a value of the article. U is
            // unsigned, so g is needed here for a line taken out; the usual base already carries
            // the sign.
            const bool santaFe =
                esInstalacion("GIPT") &&
                percepciones(k, RutinasDorsel::kPercJurisdiccion).trimmed() == QLatin1String("SF");
            const double a = RutinasDorsel::CalculoPercepcion(
                reglas.lado, k,
                santaFe ? U * g * RutinasGenerales::ConviertoNumero(articulo.AUXILIAR1()) : base,
                percepciones, reglas.decimalesImporte, reglas.impuestoCliente,
                articulo.IMPUESTOS());
            // The rows keep their amounts as text and accumulate over the items, so each one is
            // converted, increased, rounded and written back.
            QString &columna = percepciones(k, RutinasDorsel::kPercImporte);
            columna =
                RutinasGenerales::TextoNumero(R(RutinasGenerales::ConviertoNumero(columna) + a));
            item.ImpuestoUnitario[5] = R(item.ImpuestoUnitario[5] + a);
        }
        totales.TotalLinea[5] = R(totales.TotalLinea[5] + item.ImpuestoUnitario[5]);
        item.Total = R(item.Total + item.ImpuestoUnitario[5]);
    }

    item.DescArt = R(CD(P) * U);
    // The included fixed tax is not discounted: a price of 110 with 10 of fixed tax and a 10%
    // discount gives 90 + 10 = 100 per unit.
    item.Neto = R((AD(item.PrecioIm - m) + m) * U);
    totales.SubtotalNeto = R(totales.SubtotalNeto + item.Neto);
    // The surcharge comes first and the voucher discount applies to the amount already surcharged:
    // 1000 at 0.06 gives 60, and 0.10 of 1060 gives 106. These item figures start from the net
    // price P, while the voucher totals below start from the price with its included taxes.
    item.RecFin = R((P * U - item.DescArt) * reglas.tasas.TasaRecargo);
    item.Bonific = R((P * U - item.DescArt + item.RecFin) * reglas.tasas.TasaBonificacion);
    const double netoPrecioIm = AD(item.PrecioIm - m);
    totales.TotalDescArt = R(totales.TotalDescArt + R(CD(item.PrecioIm - m) * U));
    totales.TotalRecFin = R(totales.TotalRecFin + R(netoPrecioIm * U * reglas.tasas.TasaRecargo));
    totales.TotalBonific = R(totales.TotalBonific +
                             R(netoPrecioIm * U * factorRecargo * reglas.tasas.TasaBonificacion));
    // Every tax line of the voucher counts once, whichever lines this item taxes (in Brazil the
    // taxes but line 4's are inside the prices): a line of another item stays in the total
    // when this one leaves it blank.
    for (int i = 1; i <= kLineasImpuesto; ++i)
        if (!brasil || i >= (recepcion ? kLineaPercepcionIibb : kLineaPercepcionIva))
            totales.TotalRecalculado = R(totales.TotalRecalculado + totales.TotalLinea[i]);
    // For a net of 1000, a discount of 106, a surcharge of 60 and taxes of 200, the total is 1154
    // before the customs perception.
    totales.TotalRecalculado =
        R(totales.TotalRecalculado + totales.SubtotalNeto - totales.TotalBonific +
          totales.TotalRecFin + reglas.percepcionAduana);
    item.PrecioNeto = R.Precio(netoPrecioIm + m);
    // Brings the price back to its positive value, as the item stores it without the sign of the
    // operation.
    P *= g;
    // Kept apart from the line's own total because the minimum is checked against this sum.
    totales.TotalPercIva = R(totales.TotalPercIva + item.ImpuestoUnitario[4] * U);

    if (!reglas.comisionVentas.trimmed().isEmpty() && !baja) {
        const double base = item.GravadoLinea[1] + item.NoGravadoLinea[1];
        if (vendedor.CALCVTAS() == QLatin1String("C"))
            item.Comision = R((servicios ? montoComision : item.Total) * totales.TasaComision);
        else if (vendedor.CALCVTAS() == QLatin1String("S"))
            item.Comision = R((brasilComision ? base - item.ImpuestoUnitario[1] * U : base) *
                              totales.TasaComision);
    }
    totales.TotalComision = R(totales.TotalComision + item.Comision);

    // The boxes mirror the totals by position: 0 the net before item discounts, 1 to 3 the
    // discounts and surcharge, 4 onwards the tax lines, 9 the total, 10 and 11 packages and units,
    // 12 the total in the other currency. Those taken from the totals are overwritten on each
    // call; 10 and 11 accumulate.
    auto &cajas = totales.Cajas;
    cajas[0] = R(totales.SubtotalNeto + totales.TotalDescArt);
    cajas[1] = totales.TotalDescArt;
    cajas[2] = totales.TotalRecFin;
    cajas[3] = totales.TotalBonific;
    for (int i = 1; i <= kLineasImpuesto; ++i)
        cajas[std::size_t(3 + i)] = totales.TotalLinea[i];
    cajas[9] = totales.TotalRecalculado;

    // A VAT perception that does not pass its minimum in local currency is not charged; nor
    // either perception on a note whose applied voucher already carried it.
    if (!(reglas.notaAplicada && reglas.percepcionIvaAplicada != 0)) {
        // The minimum is in local currency, so a foreign amount is converted before the check.
        double local = totales.TotalPercIva;
        if (reglas.monedaExtranjera)
            local = R(local * reglas.cotizacion);
        if (!RecorridoImpuestos::PercepcionIvaSobreMinimo(local, reglas.condicionIvaAfip ==
                                                                     QLatin1String("07"))) {
            // Only the box and the total drop the perception. TotalLinea[4] and TotalPercIva keep
            // their sums, so a later item can still bring it over the minimum.
            totales.TotalRecalculado = R(totales.TotalRecalculado - cajas[7]);
            cajas[7] = 0;
            cajas[9] = totales.TotalRecalculado;
        }
    }
    if (!(reglas.notaAplicada && reglas.percepcionIibbAplicada != 0)) {
        double base = R(totales.SubtotalNeto + totales.TotalRecFin - totales.TotalBonific);
        if (reglas.monedaExtranjera)
            base = RecorridoImpuestos::AOtraMoneda(RecorridoImpuestos::Moneda::Local, base,
                                                   reglas.cotizacion);
        // The amount summed item by item is taken out before the one for the whole voucher goes
        // in; in the other order it would count twice. The new figure depends on the voucher's net
        // base in local currency, which is known only once this item has been added.
        totales.TotalRecalculado = R(totales.TotalRecalculado - cajas[8]);
        cajas[8] = 0;
        totales.TotalLinea[5] =
            RutinasDorsel::SumoPercepciones(base, percepciones, reglas.decimalesImporte);
        totales.TotalRecalculado = R(totales.TotalRecalculado + totales.TotalLinea[5]);
        cajas[8] = totales.TotalLinea[5];
        cajas[9] = totales.TotalRecalculado;
    }
    totales.TotalComprobante = totales.TotalRecalculado;

    double totalLocal = 0;
    double totalExtranjero = 0;
    // Box 9 is in the voucher's currency and box 12 in the other one, so which of them is local
    // depends on the voucher.
    if (reglas.monedaExtranjera) {
        cajas[12] = RecorridoImpuestos::AOtraMoneda(RecorridoImpuestos::Moneda::Local, cajas[9],
                                                    reglas.cotizacion);
        totalLocal = cajas[12];
        totalExtranjero = cajas[9];
    } else {
        cajas[12] = RecorridoImpuestos::AOtraMoneda(RecorridoImpuestos::Moneda::Extranjera,
                                                    cajas[9], reglas.cotizacion);
        totalLocal = cajas[9];
        totalExtranjero = cajas[12];
    }
    totales.TotalAmbasMonedas =
        QStringLiteral("TOTAL ") + reglas.nombreMonedaLocal.trimmed() + QStringLiteral(": ") +
        RutinasGenerales::FormateoPatron(totalLocal, DatosGenerales.FormatoImportes).trimmed() +
        QStringLiteral("  ") + reglas.nombreMonedaExtranjera.trimmed() + QStringLiteral(": ") +
        RutinasGenerales::FormateoPatron(totalExtranjero, QStringLiteral("##########,##0.00"))
            .trimmed();

    // U and the packages are unsigned, so the sign is applied here for a line taken out to
    // subtract.
    cajas[10] = RedondeoDecimales(cajas[10] + item.Bultos * g, 4);
    cajas[11] = RedondeoDecimales(cajas[11] + U * g, 4);

    // The stored price is the one typed again: it gets back the very tax taken out of it, not
    // the line's tax after discounts, so that taking the line out meets the price it came in at.
    if (bolivia)
        P = R.Precio(P + incluidoEnElPrecio * g);
    item.Precio = P;
}

// Prepares a stored line to be worked on again. The discount goes from percentage to fraction, 15
// to 0.15, as CalculoTotales expects, and the net is worked out again from the net price and the
// units. sinExtra leaves the extra quantity out even where the installation uses it.
void CargoItemActual(const FilaItem &fila, const QString &presentacion, const QString &deposito,
                     qint16 decimalesImporte, ItemActual &item, bool sinExtra)
{
    static_cast<ValoresItem &>(item) = fila;
    item.Presentacion = presentacion;
    item.Deposito = deposito;
    item.TasaDescuento = double(fila.DescuentoItem) / 100;
    double neto = fila.PrecioNeto * fila.Unidades;
    if (!sinExtra && esInstalacion("ZOBE"))
        neto *= fila.CantidadExtra;
    item.Neto = RedondeoDecimales(neto, decimalesImporte);
}

// The reverse step, from the current item to its row. The tax amounts are set after the common
// values are copied, so that those worked out here are the ones that stay.
void GuardoItemActual(const ItemActual &item, qint16 decimalesImporte, FilaItem &fila,
                      bool sinExtra)
{
    static_cast<ValoresItem &>(fila) = item;
    const double unidades =
        !sinExtra && esInstalacion("ZOBE") ? item.Unidades * item.CantidadExtra : item.Unidades;
    const auto impuesto = [&](int linea) {
        return RedondeoDecimales(item.ImpuestoUnitario[std::size_t(linea)] * unidades,
                                 decimalesImporte);
    };
    fila.GravT1 = item.GravadoLinea[1];
    fila.NoGravT1 = item.NoGravadoLinea[1];
    fila.IvaT1 = impuesto(kLineaIva);
    fila.IvaNoIT1 = impuesto(kLineaIvaNoInscripto);
    fila.ImpInt = impuesto(kLineaInterno);
    fila.PercIva = impuesto(kLineaPercepcionIva);
    // Already the amount of the whole line; multiplying it by the units would inflate it.
    fila.PercIb = item.ImpuestoUnitario[kLineaPercepcionIibb];
}

// Expects the item's amounts in the voucher's currency and leaves the local ones in the plain
// fields and the foreign ones in those ending in ME. It adds to the accumulators and has no way to
// subtract, so calling it twice for one item counts the item twice.
void CalculoItemMonedas(ItemActual &item, const ReglasComprobante &reglas,
                        AcumuladosComprobante &acumulados, ArregloLineas &tasasML,
                        ArregloLineas &tasasME)
{
    using Moneda = RecorridoImpuestos::Moneda;
    const auto aOtraMoneda = [&](Moneda destino, double valor) {
        return RecorridoImpuestos::AOtraMoneda(destino, valor, reglas.cotizacion);
    };
    // Each amount with its twin in the other currency, in one order for both directions.
    double *const propios[] = {&item.Total,    &item.GravT1,  &item.NoGravT1, &item.IvaT1,
                               &item.IvaNoIT1, &item.Bonific, &item.Comision, &item.PercIb,
                               &item.PercIva,  &item.ImpInt,  &item.DescArt,  &item.RecFin};
    // Paired with the list above by position: an amount added to one needs its twin at the same
    // place in the other, or values end up in the wrong field.
    double *const gemelos[] = {&item.TotalME,    &item.GravT1ME,  &item.NoGravT1ME, &item.IvaT1ME,
                               &item.IvaNoIT1ME, &item.BonificME, &item.ComisionME, &item.PercIbME,
                               &item.PercIvaME,  &item.ImpIntME,  &item.DescArtME,  &item.RecFinME};
    const double alicuota = RutinasDorsel::BuscoAlicuotaTasa(QString::number(item.Tasa), tasasML);
    // Splits a converted total again, since converting and rounding each part alone may leave them
    // a cent away from it. Only the taxed amount and its tax are passed by reference, so the total
    // and the other parts stay as converted.
    const auto desgloso = [&](double total, double &gravado, double noGravado, double &iva,
                              double noInscripto, double interno, double percIva, double percIb,
                              qint16 decimales) {
        RutinasSarvel::DesglosoIvaIncluido(DatosGenerales.PAIS, alicuota, decimales, total, gravado,
                                           noGravado, iva, noInscripto, interno, percIva, percIb);
    };
    const RutinasGenerales::DecimalesEmpresa decimales = RutinasGenerales::DecimalesDeLaEmpresa();
    if (!reglas.monedaExtranjera) {
        // Without a rate there is no foreign price, never a division by zero.
        const auto precioME = [&](double precio) {
            return reglas.cotizacion == 0
                       ? 0.0
                       : RutinasDorsel::RedondeoPreciosME(precio / reglas.cotizacion, decimales);
        };
        item.PrecioME = precioME(item.Precio);
        item.PrecioImME = precioME(item.PrecioIm);
        for (std::size_t i = 0; i < std::size(propios); ++i)
            *gemelos[i] = aOtraMoneda(Moneda::Extranjera, *propios[i]);
        desgloso(item.TotalME, item.GravT1ME, item.NoGravT1ME, item.IvaT1ME, item.IvaNoIT1ME,
                 item.ImpIntME, item.PercIvaME, item.PercIbME, 2);
    } else {
        // The foreign values are copied to their twins before the plain fields are overwritten
        // with the local ones; the other way round they would be lost. A price of 12.50 at a rate
        // of 40 stays as 12.50 in PrecioME and becomes 500 in Precio.
        item.PrecioME = item.Precio;
        item.PrecioImME = item.PrecioIm;
        item.Precio = RedondeoDecimales(item.Precio * reglas.cotizacion, reglas.decimalesPrecio);
        item.PrecioIm =
            RedondeoDecimales(item.PrecioIm * reglas.cotizacion, reglas.decimalesPrecio);
        for (std::size_t i = 0; i < std::size(propios); ++i) {
            *gemelos[i] = *propios[i];
            *propios[i] = aOtraMoneda(Moneda::Local, *gemelos[i]);
        }
        desgloso(item.Total, item.GravT1, item.NoGravT1, item.IvaT1, item.IvaNoIT1, item.ImpInt,
                 item.PercIva, item.PercIb, DatosGenerales.DecimalImporte);
    }

    // Runs after the conversion and the split so that the sums by rate use the final amounts. The
    // rate is turned into text as in the lookup above, so both use the same key.
    RutinasDorsel::AcumuloTasa(QString::number(item.Tasa), tasasML, tasasME,
                               {item.GravT1, item.NoGravT1, item.IvaT1, item.IvaNoIT1},
                               {item.GravT1ME, item.NoGravT1ME, item.IvaT1ME, item.IvaNoIT1ME});

    // Rounds the sum after each addition, by the rule of its currency, so that no fraction builds
    // up from item to item.
    const auto suma = [](double &acumulado, double valor, bool local) {
        acumulado = RecorridoImpuestos::Redondeo(local ? Moneda::Local : Moneda::Extranjera,
                                                 acumulado + valor);
    };
    AcumuladosComprobante &a = acumulados;
    suma(a.GravadoML, item.GravT1, true);
    suma(a.NoGravadoML, item.NoGravT1, true);
    suma(a.IvaML, item.IvaT1, true);
    suma(a.IvaNoInscriptoML, item.IvaNoIT1, true);
    suma(a.GravadoME, item.GravT1ME, false);
    suma(a.NoGravadoME, item.NoGravT1ME, false);
    suma(a.IvaME, item.IvaT1ME, false);
    suma(a.IvaNoInscriptoME, item.IvaNoIT1ME, false);
    suma(a.BonificacionML, item.Bonific, true);
    suma(a.PercepcionIibbML, item.PercIb, true);
    suma(a.PercepcionIvaML, item.PercIva, true);
    suma(a.ImpuestoInternoML, item.ImpInt, true);
    suma(a.DescuentoArticuloML, item.DescArt, true);
    suma(a.RecargoFinancieroML, item.RecFin, true);
    suma(a.BonificacionME, item.BonificME, false);
    suma(a.PercepcionIibbME, item.PercIbME, false);
    suma(a.PercepcionIvaME, item.PercIvaME, false);
    suma(a.ImpuestoInternoME, item.ImpIntME, false);
    suma(a.DescuentoArticuloME, item.DescArtME, false);
    suma(a.RecargoFinancieroME, item.RecFinME, false);
}

void ImportesEnItem(const ItemActual &item, ClsItitems &it)
{
    // Pairs each column with the item's field, ML for local currency and ME for foreign, so it has
    // to run after CalculoItemMonedas has filled both sides. The names must stay literals:
    // fromRawData does not copy the text, and a literal lasts as long as the program.
    const std::pair<QStringView, double> importes[] = {
        {u"PRECIOML", item.Precio},       {u"PRECIOIMML", item.PrecioIm},
        {u"TOTALML", item.Total},         {u"GRAVT1ML", item.GravT1},
        {u"NOGRAVT1ML", item.NoGravT1},   {u"IVAT1ML", item.IvaT1},
        {u"IVANOIT1ML", item.IvaNoIT1},   {u"BONIFICML", item.Bonific},
        {u"COMISIONML", item.Comision},   {u"PERCIBML", item.PercIb},
        {u"PERCIVAML", item.PercIva},     {u"IMPINTML", item.ImpInt},
        {u"DESCARTML", item.DescArt},     {u"RECFINML", item.RecFin},
        {u"PRECIOME", item.PrecioME},     {u"PRECIOIMME", item.PrecioImME},
        {u"TOTALME", item.TotalME},       {u"GRAVT1ME", item.GravT1ME},
        {u"NOGRAVT1ME", item.NoGravT1ME}, {u"IVAT1ME", item.IvaT1ME},
        {u"IVANOIT1ME", item.IvaNoIT1ME}, {u"BONIFICME", item.BonificME},
        {u"COMISIONME", item.ComisionME}, {u"PERCIBME", item.PercIbME},
        {u"PERCIVAME", item.PercIvaME},   {u"IMPINTME", item.ImpIntME},
        {u"DESCARTME", item.DescArtME},   {u"RECFINME", item.RecFinME}};
    // The names are literals: looked up as they stand, no text is made for each.
    for (const auto &[columna, importe] : importes)
        it.setImporte(QString::fromRawData(columna.data(), columna.size()), importe);
}

// Loads the article's taxes by a key made of "A", the tax code and the province or country. The
// read works on copies, so when nothing is found it returns false and the caller's letters and
// rates stay as they were.
bool LeeImpArt(const QString &codigoImpuesto, const QString &provinciaPais,
               ImpuestosComprobante &impuestos, const QString &lado)
{
    RutinasSarvel::NombresImpuesto nombres = impuestos.letras;
    RutinasSarvel::FactoresImpuesto factores = impuestos.tasas;
    QString caracter18;
    QString funcion;
    RutinasSarvel::LeoImpuesto(QStringLiteral("A") + codigoImpuesto + provinciaPais, caracter18,
                               nombres, factores, false, funcion);
    // A global flag, so it is checked right after the read, before another search can change it.
    if (!Encontrado)
        return false;
    impuestos.letras = nombres;
    impuestos.tasas = factores;
    // The adjustment by country and side works on the values just stored, so it must follow both
    // assignments.
    RutinasDorsel::AjustoImpuestosArticulo(DatosGenerales.PAIS, lado, impuestos.letras,
                                           impuestos.tasas);
    return true;
}

// Applies the perception minimums to the finished voucher and passes the result on to its rows.
// The row pointers must not be null, and articulos follows the same order as filas. For a note
// whose applied voucher already had a perception, that perception is left as it is.
void AplicoUmbralesPercepcion(const UmbralesPercepcion &u, TotalesComprobante &t,
                              ArregloLineas &percepciones, const std::vector<FilaItem *> &filas,
                              const QStringList &articulos)
{
    using RutinasGenerales::RedondeoDecimales;
    double percepcion = t.TotalPercIva;
    if (u.extranjera)
        percepcion = RedondeoDecimales(percepcion * u.cotizacion, DatosGenerales.DecimalImporte);
    // A perception equal to the minimum is also removed, as it has to exceed it.
    if ((!u.aplicada || u.ivaAplicada == 0) && percepcion <= u.minimoIva) {
        for (FilaItem *f : filas) {
            // The total gives up the perception before the field is cleared; in the other order
            // there would be nothing left to subtract.
            f->Total = RedondeoDecimales(f->Total - f->PercIva, u.decimales);
            f->PercIva = 0;
        }
        t.TotalPercIva = 0;
        t.TotalLinea[kLineaPercepcionIva] = 0;
    }
    if (u.aplicada && u.iibbAplicada != 0)
        return;
    // The same net base as in CalculoTotales: discounted items plus surcharge less the voucher
    // discount, in local currency.
    double base = RedondeoDecimales(t.SubtotalNeto + t.TotalRecFin - t.TotalBonific, u.decimales);
    if (u.extranjera)
        base = RedondeoDecimales(base * u.cotizacion, DatosGenerales.DecimalImporte);
    const std::size_t n = filas.size();
    // The recalculation works on parallel arrays, so the rows are copied out and index i is the
    // same row in all of them.
    std::vector<double> totales(n), perc(n), gravados(n), noGravados(n);
    ArregloLineas items(int(n), 2);
    for (std::size_t i = 0; i < n; ++i) {
        const FilaItem &f = *filas[i];
        totales[i] = f.Total;
        perc[i] = f.PercIb;
        gravados[i] = f.GravT1;
        noGravados[i] = f.NoGravT1;
        // A row with no matching article code gets an empty one instead of reading past the end of
        // the list.
        items(int(i), 1) =
            i < std::size_t(articulos.size()) ? articulos.at(qsizetype(i)) : QString();
    }
    RutinasDorsel::RecalculoPercepciones(u.lado, base, percepciones, u.decimales, totales, perc,
                                         gravados, noGravados, items, u.impuestoTercero);
    // Just the total and the perception return to the rows; the bases went out as input.
    for (std::size_t i = 0; i < n; ++i) {
        filas[i]->Total = totales[i];
        filas[i]->PercIb = perc[i];
    }
}

} // namespace SesionFacturacion
