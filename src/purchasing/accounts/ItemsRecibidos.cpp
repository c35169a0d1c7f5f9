/*
 * Turns the goods received from a supplier into the priced items, taxes and totals of the voucher
 * that invoices them. LeoItemsRecibidos reads the reception lines and, where a line has no price,
 * takes one from its purchase order. CambioItem then keeps a line's selection and total in step,
 * and Calcular runs the selected lines one by one through calculoImpuestos. That step adds to
 * running sums held in the object, so Calcular clears them first and the same object can calculate
 * again. Acepto checks the selection, calculates a last time and leaves the result in the global
 * ParametrosNumero slots.
 */
#include "ItemsRecibidos.h"

#include "ApoyoRutinas.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasBusquedas.h"

namespace CtaCteProveedores {

using RutinasGenerales::RedondeoDecimales;

namespace {

bool esPaisItems(const char *pais)
{
    return DatosGenerales.PAIS == QLatin1String(pais);
}

// Installation QELM invoices received goods by their selection alone: the voucher keeps the
// amounts typed and the items keep the reception's.
bool soloSeleccionItems()
{
    return DatosGenerales.NMOD.trimmed() == QLatin1String("QELM");
}

// The purchase order of a reception line: its currency, price freeze and two discounts.
struct OrdenDeCompra
{
    bool hay = false;
    // "L" or "E"; leoOrden turns every value other than "E" into "L".
    QString moneda = QStringLiteral("L");
    // Lets the order line's own price and discount be read; the two order discounts below do not
    // depend on it.
    bool congela = false;
    double bonifica1 = 0, bonifica2 = 0;
};

// A blank number or a query that does not open returns the defaults: local currency, no freeze and
// zero discounts, so the caller can use the result without testing it.
OrdenDeCompra leoOrden(const QString &proveedor, const QString &numero)
{
    OrdenDeCompra o;
    Recordset rst;
    if (numero.trimmed().isEmpty() ||
        !ApoyoRutinas::Abro(rst,
                            QStringLiteral("SELECT MONEDAINGR, CONGELA, BONIFICA1, BONIFICA2 FROM "
                                           "OCCABEZA WHERE PROVEEDOR=? AND NUMERO=?"),
                            {RutinasBaseDatos::ValorTexto(proveedor),
                             RutinasBaseDatos::ValorTexto(numero.trimmed())}))
        return o;
    o.hay = true;
    o.moneda = rst.Texto(QStringLiteral("MONEDAINGR")).trimmed() == QLatin1String("E")
                   ? QStringLiteral("E")
                   : QStringLiteral("L");
    o.congela = rst.Texto(QStringLiteral("CONGELA")).trimmed() == QLatin1String("S");
    o.bonifica1 = rst.Fields(QStringLiteral("BONIFICA1")).toDouble();
    o.bonifica2 = rst.Fields(QStringLiteral("BONIFICA2")).toDouble();
    return o;
}

} // namespace

// Receptions store the internal tax per line while the calculation works per unit: 50 over 10
// units gives 5. Zero units give 0 instead of a division by zero.
double InternoPorUnidad(double importeLinea, double unidades)
{
    return unidades == 0 ? 0 : importeLinea / unidades;
}

// A number of 8 or 12 zeros counts as no delivery note, just like a blank one. The query and the
// "nothing found" message both rest on this test, so they agree on which search was made.
bool HayRemito(const QString &remito)
{
    const QString r = remito.trimmed();
    return !r.isEmpty() && r != QLatin1String("00000000") && r != QLatin1String("000000000000");
}

QString MensajeSinItems(const QString &remito)
{
    if (HayRemito(remito))
        return QStringLiteral("No se Encontró la Recepción del Remito ") +
               RutinasDorsel::FormateoNumeroComprobante(remito.trimmed(), DatosGenerales.PAIS);
    return QStringLiteral("No se Encontraron Items de Recepción libres para el Proveedor.");
}

// Returns an empty list when the query does not open. The conditions are appended together with
// their values, so the values must stay in the order of the question marks.
std::vector<ItemRecibido> LeoItemsRecibidos(const QString &proveedor, const QString &codigo,
                                            const QString &remito, const QString &monedaOrigen,
                                            double cotizacion)
{
    QString sql = QStringLiteral(
        "SELECT ITCABEZA.NROREMITO AS CABREMITO, ITCABEZA.NROCOMPROV AS CABCOMPROV, "
        "ITCABEZA.NROPEDIDO AS CABPEDIDO, ITCABEZA.BONIFICA AS CABBONIFICA, "
        "ITCABEZA.PEDREM AS CABPEDREM, ITCABEZA.NROREF AS CABNROREF, ITITEMS.*, ARTICULO.DESCRIP "
        "AS ARTDESCRIP, "
        "ARTICULO.IMPUESTOS AS ARTIMPUESTOS, ARTICULO.INTERNOFIJO AS ARTINTERNOFIJO, "
        "ARTICULO.INTERNOVALOR AS ARTINTERNOVALOR FROM ITCABEZA, ITITEMS, ARTICULO WHERE "
        "ITCABEZA.FECEMISION=ITITEMS.FECEMISION AND ITCABEZA.CODMOV=ITITEMS.CODMOV AND "
        "ITCABEZA.NROCOMP=ITITEMS.NROCOMP AND ITCABEZA.LETRA=ITITEMS.LETRA AND "
        "ITITEMS.ARTICULO=ARTICULO.NUMERO AND ITCABEZA.CLIENTE=?");
    QVariantList valores{RutinasBaseDatos::ValorTexto(proveedor)};
    // Installation DAVR reads receptions of any movement code; the others read the given one
    // alone.
    if (DatosGenerales.NMOD.trimmed() != QLatin1String("DAVR")) {
        sql += QStringLiteral(" AND ITCABEZA.CODMOV=?");
        valores << RutinasBaseDatos::ValorTexto(codigo);
    }
    // With a delivery note its lines come back whether or not they already carry an invoice.
    // Without one, the lines still free of an invoice are listed.
    if (HayRemito(remito)) {
        sql += QStringLiteral(" AND ITCABEZA.NROREMITO=?");
        valores << RutinasBaseDatos::ValorTexto(remito.trimmed());
    } else {
        sql += QStringLiteral(" AND (ITITEMS.FACTURA IS NULL OR ITITEMS.FACTURA='')");
    }
    sql += QStringLiteral(" AND (ITCABEZA.VENDEDOR IS NULL OR ITCABEZA.VENDEDOR='') ORDER BY "
                          "ITITEMS.FECEMISION DESC,ITITEMS.CODMOV,ITITEMS.NROCOMP,ITITEMS.LETRA,"
                          "ITITEMS.ITEM");
    std::vector<ItemRecibido> items;
    Recordset rst;
    if (!ApoyoRutinas::Abro(rst, sql, valores))
        return items;
    const bool extranjera = monedaOrigen == QLatin1String("E");
    for (; !rst.Eof(); rst.MoveNext()) {
        ItemRecibido i;
        i.item->LeerDeRecordset(rst);
        i.nroRemito = rst.Texto(QStringLiteral("CABREMITO"));
        i.nroCompProv = rst.Texto(QStringLiteral("CABCOMPROV"));
        i.nroPedido = rst.Texto(QStringLiteral("CABPEDIDO"));
        i.pedRem = rst.Texto(QStringLiteral("CABPEDREM"));
        i.nroRef = rst.Texto(QStringLiteral("CABNROREF"));
        i.bonificaCabeza = rst.Fields(QStringLiteral("CABBONIFICA")).toDouble();
        i.descripcion = i.item->DESCART().trimmed().isEmpty()
                            ? rst.Texto(QStringLiteral("ARTDESCRIP"))
                            : i.item->DESCART();
        i.impuestos = rst.Texto(QStringLiteral("ARTIMPUESTOS")).trimmed();
        i.internoFijo = rst.Texto(QStringLiteral("ARTINTERNOFIJO")).trimmed();
        i.internoValor = rst.Fields(QStringLiteral("ARTINTERNOVALOR")).toDouble();
        // Price and internal tax come from the columns of the voucher's currency; the other
        // currency's columns are not looked at here.
        i.precio = extranjera ? i.item->PRECIOME() : i.item->PRECIOML();
        i.interno = InternoPorUnidad(extranjera ? i.item->IMPINTME() : i.item->IMPINTML(),
                                     i.item->UNIDADES());
        i.bonif1 = i.bonificaCabeza;

        // The order is read again for each line, since one list can mix receptions of several
        // orders.
        const OrdenDeCompra orden = leoOrden(proveedor, i.nroPedido);
        double descuentoOrden = 0;
        // The order line is looked up when the order froze its prices and the reception line names
        // its order item.
        if (orden.congela && !i.item->ITEMPED().trimmed().isEmpty()) {
            Recordset oi;
            if (ApoyoRutinas::Abro(oi,
                                   QStringLiteral("SELECT DESCUENTO, PRECIOML, PRECIOME FROM "
                                                  "OCITEMS WHERE PROVEEDOR=? AND NUMERO=? AND "
                                                  "ITEM=?"),
                                   {RutinasBaseDatos::ValorTexto(proveedor),
                                    RutinasBaseDatos::ValorTexto(i.nroPedido.trimmed()),
                                    RutinasBaseDatos::ValorTexto(i.item->ITEMPED().trimmed())})) {
                descuentoOrden = oi.Fields(QStringLiteral("DESCUENTO")).toDouble();
                const bool ordenExtranjera = orden.moneda == QLatin1String("E");
                double precio = oi.Fields(ordenExtranjera ? QStringLiteral("PRECIOME")
                                                          : QStringLiteral("PRECIOML"))
                                    .toDouble();
                // Brings the order's price to the voucher's currency. At a rate of 900, an order
                // price of 10 in "E" becomes 9000 for a local voucher, and 9000 local becomes 10
                // for an "E" voucher. Dividing by a zero rate is avoided by giving 0. With equal
                // currencies the price passes unchanged.
                if (!extranjera && ordenExtranjera)
                    precio = RedondeoDecimales(precio * cotizacion, DatosGenerales.DecimalPrecios);
                else if (extranjera && !ordenExtranjera)
                    precio = cotizacion == 0 ? 0
                                             : RedondeoDecimales(precio / cotizacion,
                                                                 DatosGenerales.DecimalPreciosME);
                i.precioOC = precio;
            }
        }
        // A line received without a price takes the order's terms as a whole: price, line discount
        // and both order discounts, which replace the reception header's discount set above. A
        // line with its own price keeps its terms, and precioOC remains beside it.
        if (i.precio == 0) {
            i.precio = i.precioOC;
            i.descuento = descuentoOrden;
            i.bonif1 = orden.bonifica1;
            i.bonif2 = orden.bonifica2;
            // The reception's internal tax is dropped along with its missing price; an article
            // with a fixed amount brings its own, per unit.
            i.interno = 0;
            if (i.internoFijo == QLatin1String("S")) {
                i.interno = i.internoValor;
                if (extranjera && cotizacion != 0)
                    i.interno =
                        RedondeoDecimales(i.interno / cotizacion, DatosGenerales.DecimalPreciosME);
            }
        }
        // The item is moved into the list, so i must not be used after this.
        items.push_back(std::move(i));
    }
    return items;
}

// The second discount applies to what the first leaves: 10 and 5 give 100 - 90 * 95 / 100 = 14.5,
// not 15. The result is a percentage rounded to two decimals.
double DescuentoCombinado(double bonif1, double bonif2)
{
    return RedondeoDecimales(100 - (100 - bonif1) * (100 - bonif2) / 100, 2);
}

// Spreads a monthly percentage over 30-day months and returns a fraction: 3 % over 60 days is 3 *
// 60 / 3000 = 0.06. An invalid date gives no surcharge; a due date before the issue date gives a
// negative fraction.
double FraccionRecargo(double tasaMensual, const QDate &emision, const QDate &vencimiento)
{
    if (!emision.isValid() || !vencimiento.isValid())
        return 0;
    return tasaMensual * double(emision.daysTo(vencimiento)) / 3000;
}

// Amounts in "E" are kept to two decimals, while local ones follow the installation's setting. The
// surcharge is fixed here, so a change of dates needs a new object.
CalculoItems::CalculoItems(const DatosItems &datos)
    : m_datos(datos),
      m_decPrecio(datos.moneda == QLatin1String("E") ? DatosGenerales.DecimalPreciosME
                                                     : DatosGenerales.DecimalPrecios),
      m_decImporte(datos.moneda == QLatin1String("E") ? qint16(2) : DatosGenerales.DecimalImporte),
      m_recargo(FraccionRecargo(DatosGenerales.RecargoFin, datos.emision, datos.vencimiento))
{
    QString nombre, funcion;
    RutinasSarvel::LeoProvincia(datos.provincia, nombre, funcion);
    // The province's minimum is cut from its text, 8 characters from position 40 counted from 0,
    // before the tax reads below are handed the same variable.
    m_minimoProvincia = RutinasGenerales::ConviertoNumeroPunto(funcion.mid(40, 8).trimmed());
    QString letra;
    // These rates hold for the whole voucher and are read once. Calcular clears and reads row 3
    // again for each article.
    RutinasSarvel::LeoImpuesto(QStringLiteral("I08"), letra, m_letras, m_tasas, false, funcion);
    RutinasSarvel::LeoImpuesto(QStringLiteral("P") + datos.impuestoProveedor.trimmed(), letra,
                               m_letras, m_tasas, false, funcion);
}

double CalculoItems::rp(double v) const
{
    return RedondeoDecimales(v, m_decPrecio);
}

double CalculoItems::ri(double v) const
{
    return RedondeoDecimales(v, m_decImporte);
}

// The line discount lowers the price but not the internal tax: price 100, discount 10, internal
// tax 5 and 3 units give (90 + 5) * 3 = 285.
double CalculoItems::TotalLinea(const ItemRecibido &i) const
{
    return ri(((1 - i.descuento / 100) * i.precio + i.interno) * i.item->UNIDADES());
}

// When the selection itself changed, it decides the total. When another column changed, the total
// decides the selection, so a line whose total falls to zero is deselected. A zero-priced line can
// still be selected through the selection column, which is the case Acepto asks about.
void CalculoItems::CambioItem(ItemRecibido &i, bool columnaSeleccion) const
{
    if (columnaSeleccion) {
        i.total = i.seleccionado ? TotalLinea(i) : 0;
        return;
    }
    i.total = TotalLinea(i);
    i.seleccionado = i.total != 0;
}

// Adds one item to the voucher. The item's precio, interno and descuento are read but not changed,
// so calculating again starts from the same inputs. The voucher totals are rebuilt from the
// running sums on each call, which makes them right after the last item whatever the number of
// items.
void CalculoItems::calculoImpuestos(ItemRecibido &it, TotalesItems &t)
{
    const bool brasil = esPaisItems("Z");
    const bool bolivia = esPaisItems("B");
    const bool fijo = it.internoFijo == QLatin1String("S");
    double p = it.precio;
    const double iu = it.interno;
    const double u = it.item->UNIDADES();
    const double d = it.descuento / 100;
    const double b = m_bonificacion;
    const double r = m_recargo;
    // q is the unit price with the taxes that are not shown apart; v is the final unit price after
    // both discounts, surcharge and taxes. With p 100, d 0.10, b 0.05 and r 0.06, v starts at 90 *
    // 0.95 * 1.06 = 90.63.
    double q = p;
    double v = rp(p * (1 - d) * (1 - b) * (1 + r));
    std::array<double, 6> ti{}, n{}, g{};
    double impuestosSuma = 0;
    // For each tax position the code rows are walked in order. "A" and "B" pass on to the next
    // row, noting whether the tax is shown apart; "C" makes the amount untaxed and "D" taxes it,
    // and both end the walk. So "A" in row 1 and "D" in row 2 charge row 2's rate, shown apart.
    // Any other letter, or none, ends the position without tax.
    for (std::size_t pos = 1; pos <= 5; ++pos) {
        bool discrimina = true;
        for (std::size_t codigo = 1; codigo <= 3; ++codigo) {
            const QString letra = m_letras[codigo][pos];
            if (letra.isEmpty() || letra.at(0) < QLatin1Char('A'))
                break;
            if (letra == QLatin1String("A")) {
                discrimina = true;
                continue;
            }
            if (letra == QLatin1String("B")) {
                discrimina = false;
                continue;
            }
            if (letra == QLatin1String("C")) {
                n[pos] = ri(u * rp(p * (1 - d)) * (1 - b) * (1 + r));
                // Adds the position's running sum and not this item's tax, because the grand total
                // below is rebuilt for all items so far.
                if (!brasil)
                    impuestosSuma += m_acumulado[pos];
                break;
            }
            if (letra != QLatin1String("D"))
                break;
            const double tasa = m_tasas[codigo][pos];
            double m = p;
            // For country code U the first tax is charged on the price plus the second tax: 100
            // with a second rate of 0.10 gives a base of 110.
            if (esPaisItems("U") && pos == 1 && m_letras[1][2] == QLatin1String("A") &&
                m_letras[2][2] == QLatin1String("A"))
                m = p * (1 + m_tasas[codigo][2]);
            const bool internoFijo = pos == 3 && fijo;
            if (internoFijo) {
                // A fixed internal tax is an amount per unit taken as it is; rate, discounts and
                // surcharge do not touch it.
                ti[3] = iu;
            } else {
                if (bolivia && pos == 3)
                    m += ti[1];
                ti[pos] = m * tasa;
                // For country code B the price already contains the first tax, so it is taken out:
                // 100 at 0.13 leaves 87. m still holds 100, which the discounted tax below needs,
                // and the third position adds the first tax back to its base.
                if (bolivia && pos == 1) {
                    p = rp(p - ti[1]);
                    q = rp(q - ti[1]);
                }
            }
            // Must run before the tax is discounted below: q carries undiscounted taxes because
            // the line discount is applied to q as a whole later. 100 with a tax of 21 becomes
            // 121.
            if (!discrimina)
                q = rp(q + ti[pos]);
            if (!internoFijo)
                ti[pos] = rp(m * (1 - d)) * tasa * (1 - b) * (1 + r);
            // For country code Z the taxes are calculated and stored but do not raise the item's
            // total or the voucher's.
            if (!brasil)
                v += ti[pos];
            // A tax not shown apart is already inside q, and so in the subtotal; adding it here
            // too would count it twice.
            if (discrimina)
                m_acumulado[pos] = ri(m_acumulado[pos] + ri(ti[pos] * u));
            if (!brasil)
                impuestosSuma += m_acumulado[pos];
            g[pos] = ri(u * rp(p * (1 - d)) * (1 - b) * (1 + r));
            break;
        }
    }
    // For country code P a share of the taxed base moves to the untaxed one: 1000 at a share of
    // 0.30 gives 300 untaxed and 700 taxed, with the sum unchanged.
    if (esPaisItems("P") && g[1] != 0) {
        n[1] = ri(g[1] * m_tasas[3][2]);
        g[1] = ri(g[1] - n[1]);
    }
    const double descuento = ri(u * rp(p * d));
    // The internal tax is set aside while the discount is applied and then put back: q 105 with
    // internal tax 5 and discount 0.10 gives 90 + 5 = 95.
    const double neto = ri(rp((q - iu) * (1 - d) + iu) * u);
    m_subtotal = ri(m_subtotal + neto);
    // The surcharge is taken on the discounted amount and the voucher discount on that amount plus
    // the surcharge. Ten units at 100 with 10 % off leave 900; 0.06 adds 54, and 0.05 of 954 takes
    // off 47.70, giving the 906.30 that ten times 90.63 also gives.
    const double recargo = ri(r * (u * p - descuento));
    const double bonificacion = ri(b * (recargo + u * p - descuento));
    const double total = ri(u * v);
    m_percIB = ri(m_percIB + u * ti[5]);
    m_descuentos = ri(m_descuentos + u * rp((q - iu) * d));
    m_recargos = ri(m_recargos + r * u * rp((q - iu) * (1 - d)));
    m_bonificaciones = ri(m_bonificaciones + b * (1 + r) * u * rp((q - iu) * (1 - d)));
    m_percIva = ri(m_percIva + u * ti[4]);

    auto &tot = t.totales;
    tot[10] =
        ri(impuestosSuma + m_subtotal - m_bonificaciones + m_recargos + m_datos.percepcionAduana);
    // The subtotal is net of line discounts; they are added back to show the gross amount, with
    // the discounts apart.
    tot[0] = m_subtotal + m_descuentos;
    tot[1] = m_descuentos;
    tot[2] = m_recargos;
    tot[3] = m_bonificaciones;
    for (std::size_t k = 1; k <= 4; ++k)
        tot[3 + k] = m_acumulado[k];
    tot[8] = m_datos.percepcionAduana;
    tot[9] = m_percIB;
    const bool extranjera = m_datos.moneda == QLatin1String("E");
    const double cot = m_datos.cotizacion;
    // The minimum is not applied when the voucher refers to another one that carried the
    // perception.
    const bool aplicadoConPercepcion =
        m_datos.aplicado != QLatin1String("00000000") && m_datos.percepcionIvaAplicada != 0;
    const double ivaLocal = extranjera ? ri(m_percIva * cot) : m_percIva;
    // Compared in local currency on the sum so far, and a sum equal to the minimum is dropped too.
    // With a minimum of 60, items of 40 and 50 drop it at the first and restore it at the second,
    // since the totals are rebuilt from sums that keep it.
    if (!aplicadoConPercepcion && ivaLocal <= DatosGenerales.MinimoPerc) {
        tot[10] = ri(tot[10] - tot[7]);
        tot[7] = 0;
    }
    double base = ri(m_subtotal + m_recargos - m_bonificaciones);
    if (extranjera)
        base = RedondeoDecimales(base * cot, DatosGenerales.DecimalImporte);
    // The same rule for the province's perception, but measured on the net amount in local
    // currency, not on the perception itself.
    if (base <= m_minimoProvincia) {
        tot[10] = ri(tot[10] - tot[9]);
        tot[9] = 0;
    }
    // Without a rate nothing is derived in the other currency.
    const auto enLaOtra = [&](double valor) {
        if (cot == 0)
            return 0.0;
        return extranjera ? RedondeoDecimales(valor * cot, DatosGenerales.DecimalImporte)
                          : RedondeoDecimales(valor / cot, 2);
    };
    // Converted after both minimums, so that the two currencies describe the same total.
    tot[13] = enLaOtra(tot[10]);
    // Packages and units add up directly in the totals, unlike the rebuilt amounts; they rely on
    // Calcular starting with a fresh result.
    tot[11] += it.item->BULTOS();
    tot[12] += u;
    if (soloSeleccionItems())
        return;

    // The item's own amounts, in both currencies.
    const QString propia = extranjera ? QStringLiteral("ME") : QStringLiteral("ML");
    const QString otra = extranjera ? QStringLiteral("ML") : QStringLiteral("ME");
    const std::pair<const char *, double> montos[] = {{"GRAVT1", g[1]},
                                                      {"NOGRAVT1", n[1]},
                                                      {"IVAT1", ri(u * ti[1])},
                                                      {"IVANOIT1", ri(u * ti[2])},
                                                      {"IMPINT", ri(u * ti[3])},
                                                      {"PERCIVA", ri(u * ti[4])},
                                                      {"PERCIB", ri(u * ti[5])},
                                                      {"BONIFIC", bonificacion},
                                                      {"TOTAL", total},
                                                      {"DESCART", descuento},
                                                      {"RECFIN", recargo},
                                                      {"PRECIO", p},
                                                      {"PRECIOIM", q}};
    // Each amount goes to its column of the voucher's currency and, converted, to the other's;
    // with a zero rate the other is stored as 0.
    for (const auto &[columna, valor] : montos) {
        const QString c = QString::fromLatin1(columna);
        it.item->setImporte(c + propia, valor);
        it.item->setImporte(c + otra, enLaOtra(valor));
    }
    // A blank, non-numeric or out-of-range rate number counts as rate 1, which also keeps the
    // index within the table.
    int tasa = it.item->TASA().trimmed().toInt();
    if (tasa < 1 || tasa > 7)
        tasa = 1;
    auto &linea = t.porTasa[std::size_t(tasa)];
    linea[0] += g[1];
    linea[1] += n[1];
    linea[2] += ri(u * ti[1]);
    linea[3] += ri(u * ti[2]);
    it.recFinan = RedondeoDecimales(r * 100, 2);
    if (bolivia)
        p = rp(p + ti[1]);
}

// Clears the sums of any earlier run before adding, and turns the two voucher discounts into one
// fraction used for all items.
TotalesItems CalculoItems::Calcular(std::vector<ItemRecibido> &items, double bonif1, double bonif2)
{
    TotalesItems t;
    m_acumulado = {};
    m_subtotal = m_percIB = m_descuentos = m_recargos = m_bonificaciones = m_percIva = 0;
    m_bonificacion = DescuentoCombinado(bonif1, bonif2) / 100;
    // Set beforehand so that the customs perception shows even when no item enters the
    // calculation.
    t.totales[8] = m_datos.percepcionAduana;
    for (ItemRecibido &i : items) {
        if (!i.seleccionado || i.precio == 0)
            continue;
        QString letra, funcion;
        // Clears the previous article's letters and rates, so that none of them can be applied to
        // this one.
        m_letras[3] = {};
        m_tasas[3] = {};
        RutinasSarvel::LeoImpuesto(QStringLiteral("A") + i.impuestos, letra, m_letras, m_tasas,
                                   false, funcion);
        calculoImpuestos(i, t);
        if (soloSeleccionItems())
            continue;
        i.bonif1 = bonif1;
        i.bonif2 = bonif2;
    }
    // Rounded once after adding, which removes the binary residue that sums of decimals leave.
    for (auto &linea : t.porTasa)
        for (double &v : linea)
            v = ri(v);
    return t;
}

// Returns false before anything is calculated or stored when no item is selected or the zero-price
// question is not answered Yes; No is its default answer.
bool CalculoItems::Acepto(std::vector<ItemRecibido> &items, double bonif1, double bonif2,
                          const QString &titulo)
{
    bool alguno = false, sinPrecio = false;
    for (const ItemRecibido &i : items) {
        alguno = alguno || i.seleccionado;
        sinPrecio = sinPrecio || (i.seleccionado && i.precio == 0);
    }
    if (!alguno) {
        Dialogos::MsgBox(QStringLiteral("No se ha Seleccionado ningún Item"),
                         Dialogos::Icono::Informacion, titulo);
        return false;
    }
    if (sinPrecio &&
        Dialogos::MsgBox(QStringLiteral("Hay Items Seleccionados con Precio Cero.\n\nDesea "
                                        "Continuar ?."),
                         Dialogos::Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return false;
    const TotalesItems t = Calcular(items, bonif1, bonif2);
    Encontrado = true;
    // A perception under its minimum leaves every item.
    for (const auto &[total, columna] :
         {std::pair{t.totales[7], "PERCIVA"}, std::pair{t.totales[9], "PERCIB"}}) {
        if (total != 0)
            continue;
        const QString c = QString::fromLatin1(columna);
        for (ItemRecibido &i : items) {
            ClsItitems &r = *i.item;
            // The perception is subtracted from the total before its column is set to zero; in the
            // other order nothing would be taken off.
            r.setImporte(QStringLiteral("TOTALML"),
                         RedondeoDecimales(r.Importe(QStringLiteral("TOTALML")) -
                                               r.Importe(c + QStringLiteral("ML")),
                                           DatosGenerales.DecimalImporte));
            r.setImporte(c + QStringLiteral("ML"), 0);
            r.setImporte(QStringLiteral("TOTALME"),
                         RedondeoDecimales(r.Importe(QStringLiteral("TOTALME")) -
                                               r.Importe(c + QStringLiteral("ME")),
                                           2));
            r.setImporte(c + QStringLiteral("ME"), 0);
        }
    }
    // Clearing comes first, so slots not filled below hold nothing from an earlier use.
    RutinasGenerales::LimpioParametros();
    auto &n = RutinasGenerales::ParametrosNumero;
    n[4] = t.totales[6];
    n[5] = t.totales[7];
    n[6] = t.totales[9];
    n[7] = t.totales[8];
    n[12] = t.totales[2];
    n[13] = t.totales[1];
    n[14] = t.totales[3];
    // Each rate takes four consecutive slots: taxed, untaxed and the two tax amounts. Rate 1 fills
    // 21 to 24 and rate 7 fills 45 to 48; the third value of rate 2 lands in 20 + 4 + 2 + 1 = 27.
    for (std::size_t tasa = 1; tasa <= 7; ++tasa)
        for (std::size_t k = 0; k < 4; ++k)
            n[20 + 4 * (tasa - 1) + k + 1] = t.porTasa[tasa][k];
    return true;
}

} // namespace CtaCteProveedores
