// The totals of a wholesale voucher as its lines come and go: the voucher rates, a line's taxes,
// discounts and perceptions in the panel, a line taken out again with its stored values, the
// amounts in the other currency, and the article's tax row read from the coded table.

#include "ClsArticulo.h"
#include "ClsVendedor.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "NumerosYParametros.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesNumeros.h"
#include "TotalesComprobante.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

using namespace SesionFacturacion;
using RutinasDorsel::kColumnasPercepciones;

// A voucher in hand: its tax rows, rules and totals, and the rows its lines were stored in. The
// general data it changes are put back when it ends.
class Voucher
{
public:
    // The member initialiser copies the global settings before the body changes them, so the
    // destructor can put back exactly what was there.
    Voucher() : m_guardados(DatosGenerales)
    {
        // An empty country and installation code give each test the plain rules. A test that needs
        // a country, an installation or a minimum must set it after building its Voucher, because
        // this constructor would wipe an earlier value.
        DatosGenerales.PAIS.clear();
        DatosGenerales.NMOD.clear();
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalPreciosME = 2;
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
        DatosGenerales.MinimoPerc = 0;
        DatosGenerales.MinimoIVARG212 = 0;
        reglas.decimalesImporte = 2;
        reglas.decimalesPrecio = 2;
        reglas.nombreMonedaLocal = QStringLiteral("Pesos ");
        reglas.nombreMonedaExtranjera = QStringLiteral(" Dólares");
        // Three perception rows, indexed 0 to 2. Their cells hold text, so amounts go in as
        // strings and come out through ConviertoNumero.
        percepciones.Redimensiono(3, kColumnasPercepciones);
    }
    // Two vouchers may be alive in one test. They are destroyed in reverse order, so the later one
    // restores the settings it found and the earlier one then restores the original settings.
    ~Voucher() { DatosGenerales = m_guardados; }
    // A copy would carry the same saved settings and write them back a second time when it ended,
    // perhaps over another voucher's values.
    Voucher(const Voucher &) = delete;
    Voucher &operator=(const Voucher &) = delete;

    // The letters of one tax line in the three slots ("AAD": shown apart, taxed by the article).
    void Linea(int linea, const char *letras, double tasaArticulo)
    {
        // The string is read by position, so it must have at least three characters. A blank in a
        // slot is a space, as in "A D", never a missing character.
        for (int slot = 1; slot <= 3; ++slot)
            impuestos.letras[slot][linea] = QString(QLatin1Char(letras[slot - 1]));
        // Just the article's slot gets a rate here. The internal and customer rates of the line
        // keep what they had, and a test that needs them sets them directly.
        impuestos.tasas[kSlotArticulo][linea] = tasaArticulo;
    }

    // A line entered through the item dialog: priced, put into the totals and stored.
    int Agrego(double unidades, double precio, float descuento = 0, bool conImpuestos = false)
    {
        ItemActual item;
        item.Unidades = unidades;
        item.Bultos = unidades;
        item.Precio = precio;
        item.PrecioOriginal = precio;
        item.DescuentoItem = descuento;
        // The discount travels twice, as a percentage and as a fraction: 10 gives 0.10. It is
        // widened to double before the division so that the quotient is not rounded to float.
        item.TasaDescuento = double(descuento) / 100;
        item.ListaConImpuestos = conImpuestos ? QStringLiteral("S") : QStringLiteral("N");
        // The call changes the item as well as the totals: a price of 121 typed with 21 % tax
        // comes back as 100. The copy and the stored row below must therefore be made after it.
        CalculoTotales(Operacion::Alta, item, articulo, vendedor, impuestos, percepciones, reglas,
                       totales);
        ultimo = item;
        FilaItem fila;
        GuardoItemActual(item, reglas.decimalesImporte, fila);
        filas.push_back(fila);
        // The article's slot is overwritten when the next article comes, so its letters and rates
        // are kept beside the row. Without them a removal would compute the taxes of whichever
        // article was set last.
        slotsArticulo.push_back({impuestos.letras[kSlotArticulo], impuestos.tasas[kSlotArticulo]});
        // The index stays valid for the life of the voucher, because Quito subtracts a row's
        // amounts but does not erase the row.
        return int(filas.size()) - 1;
    }

    // A line deleted: taken out with what its row stored, under its own article's tax row.
    void Quito(int fila)
    {
        // The article slot is left holding this row's taxes after the removal, so a test that adds
        // another line afterwards must set its letters again. Each row may be removed once, since
        // nothing here marks it as gone.
        impuestos.letras[kSlotArticulo] = slotsArticulo[std::size_t(fila)].first;
        impuestos.tasas[kSlotArticulo] = slotsArticulo[std::size_t(fila)].second;
        ItemActual item;
        // The item is rebuilt from the stored row and not from the values in memory, so a removal
        // also proves that the row keeps enough to undo the line.
        CargoItemActual(filas[std::size_t(fila)], {}, {}, reglas.decimalesImporte, item);
        CalculoTotales(Operacion::Baja, item, articulo, vendedor, impuestos, percepciones, reglas,
                       totales);
    }

    // Reads the amount accumulated in one perception row, whether or not that row is over its
    // minimum and counts in box 8.
    double Percepcion(int fila) const
    {
        return RutinasGenerales::ConviertoNumero(percepciones(fila, RutinasDorsel::kPercImporte));
    }

    ImpuestosComprobante impuestos;
    ReglasComprobante reglas;
    TotalesComprobante totales;
    ArregloLineas percepciones;
    ClsArticulo articulo;
    ClsVendedor vendedor;
    ItemActual ultimo;
    std::vector<FilaItem> filas;
    // Grows in step with filas: entry n belongs to row n. The arrays have six places because the
    // tax lines are numbered from 1 to 5.
    std::vector<std::pair<std::array<QString, 6>, std::array<double, 6>>> slotsArticulo;

private:
    // The word struct is needed because a global variable has the same name as its type and hides
    // it. The member is const so that no test can alter what will be restored.
    const struct DatosGenerales m_guardados;
};

TEST(TotalesComprobante, LasTasasDelComprobanteEncadenanDescuentosYCuentanLosDiasDeRecargo)
{
    struct Caso
    {
        double bonif1, bonif2, recargo;
        int dias;
        double bonificacion, tasaRecargo;
    };
    // The second discount applies to what the first one left: 10 and 5 leave 0.90 x 0.95 = 0.855,
    // which is 14.50 % and not 15. After 100 % the second changes nothing. The surcharge is a rate
    // per 30 days: 3 % over 45 days is 0.045, over 30 days with 2 % it is 0.02, and on the same
    // day it is zero.
    const Caso casos[] = {
        {10, 5, 0, 0, 14.50, 0}, {100, 37, 0, 0, 100.00, 0},   {0, 0, 3, 45, 0, 0.045},
        {0, 0, 3, 0, 0, 0},      {12.5, 0, 2, 30, 12.5, 0.02},
    };
    const QDate emision(2026, 3, 1);
    for (const Caso &k : casos) {
        const TasasComprobante t = CalculoTasasComprobante(k.bonif1, k.bonif2, k.recargo, emision,
                                                           emision.addDays(k.dias));
        EXPECT_DOUBLE_EQ(t.Bonificacion, k.bonificacion) << k.bonif1 << "+" << k.bonif2;
        EXPECT_DOUBLE_EQ(t.TasaBonificacion, k.bonificacion / 100);
        EXPECT_NEAR(t.TasaRecargo, k.tasaRecargo, 1e-12) << k.recargo << " " << k.dias;
    }
}

TEST(TotalesComprobante, UnaLineaConIvaLlegaAlPanelComoLaDiscriminanSusLetras)
{
    struct Caso
    {
        const char *nombre;
        const char *letras; // line 1 in the internal, customer and article slots
        bool conImpuestos;
        double precio;
        float descuento;
        double gravado, totalLinea1, total, subtotal, descuentoArticulo, precioIm;
        double ivaDeLaFila; // what the stored row keeps as the line's VAT
    };
    // Two units at a net 100 give a base of 200 and 42 of VAT. A typed 121 is first divided by
    // 1.21 to reach the same base. With B in the customer slot the tax joins the price, so the
    // subtotal is 242 and the panel line is zero. A 10 % discount takes 20 off the base: 180 x
    // 0.21 = 37.80.
    const Caso casos[] = {
        {"shown apart", "AAD", false, 100, 0, 200, 42, 242, 200, 0, 100, 42},
        {"typed with its taxes", "AAD", true, 121, 0, 200, 42, 242, 200, 0, 100, 42},
        {"included in the price", "ABD", false, 100, 0, 200, 0, 242, 242, 0, 121, 42},
        {"item discount", "AAD", false, 100, 10, 180, 37.80, 217.80, 200, 20, 100, 37.80},
        {"untaxed", "AAC", false, 100, 0, 0, 0, 200, 200, 0, 100, 0},
    };
    for (const Caso &k : casos) {
        Voucher v;
        v.Linea(1, k.letras, 0.21);
        v.Agrego(2, k.precio, k.descuento, k.conImpuestos);
        const ItemActual &i = v.ultimo;
        EXPECT_DOUBLE_EQ(i.GravadoLinea[1], k.gravado) << k.nombre;
        EXPECT_DOUBLE_EQ(v.totales.TotalLinea[1], k.totalLinea1) << k.nombre;
        EXPECT_DOUBLE_EQ(i.Total, k.total) << k.nombre;
        EXPECT_DOUBLE_EQ(i.PrecioIm, k.precioIm) << k.nombre;
        EXPECT_DOUBLE_EQ(i.Precio, 100) << k.nombre << ": the row keeps the net price";
        // Box 0 is the subtotal before the item discount, which box 1 shows apart: 200 and 20 in
        // the discount case, whose taxed base is 180.
        EXPECT_DOUBLE_EQ(v.totales.Cajas[0], k.subtotal) << k.nombre;
        EXPECT_DOUBLE_EQ(v.totales.Cajas[1], k.descuentoArticulo) << k.nombre;
        EXPECT_DOUBLE_EQ(v.totales.Cajas[9], k.total) << k.nombre;
        EXPECT_DOUBLE_EQ(v.totales.TotalComprobante, k.total) << k.nombre;
        EXPECT_DOUBLE_EQ(v.totales.Cajas[11], 2) << k.nombre << ": units";
        // The stored row keeps the VAT even when the panel does not show it: 42 in the included
        // case, where TotalLinea[1] is zero. A later removal has only the row to work from.
        EXPECT_DOUBLE_EQ(v.filas[0].IvaT1, k.ivaDeLaFila) << k.nombre;
        EXPECT_DOUBLE_EQ(v.filas[0].GravT1, k.gravado) << k.nombre;
    }
}

TEST(TotalesComprobante, UnaLineaQueNoGravaElIvaNoSacaDelTotalElIvaDeLasOtras)
{
    Voucher v;
    v.Linea(1, "AAD", 0.21);
    v.Agrego(2, 100);
    ASSERT_DOUBLE_EQ(v.totales.Cajas[9], 242);
    // An article whose tax row leaves line 1 blank.
    v.Linea(1, "AA ", 0);
    // The second line adds 50 and no tax, so the total must go from 242 to 292. If the box were
    // rebuilt from the current line alone, the 42 would vanish and the total would be 250.
    v.Agrego(1, 50);
    EXPECT_DOUBLE_EQ(v.totales.Cajas[4], 42) << "box 4 keeps the VAT of the first line";
    EXPECT_DOUBLE_EQ(v.totales.Cajas[9], 292) << "and so does the total";
    EXPECT_DOUBLE_EQ(v.totales.TotalComprobante, 292);
}

TEST(TotalesComprobante, LaPercepcionDeIvaSeCobraSoloPorEncimaDeSuMinimo)
{
    struct Caso
    {
        double minimo;
        double caja7, total;
    };
    // 3 % of a line of 100.00: 3.00 of perception.
    const Caso casos[] = {{3.00, 0, 100}, {2.99, 3, 103}, {0, 3, 103}};
    for (const Caso &k : casos) {
        Voucher v;
        DatosGenerales.MinimoPerc = k.minimo;
        v.Linea(4, "AAD", 0.03);
        v.Agrego(1, 100);
        // The accumulator holds the 3.00 whether or not it is charged; the minimum decides only
        // what reaches box 7 and the total. That lets a later line bring the sum over the minimum
        // without losing the earlier amounts.
        EXPECT_DOUBLE_EQ(v.totales.TotalPercIva, 3) << k.minimo;
        EXPECT_DOUBLE_EQ(v.totales.Cajas[7], k.caja7) << k.minimo;
        EXPECT_DOUBLE_EQ(v.totales.Cajas[9], k.total) << k.minimo;
        EXPECT_DOUBLE_EQ(v.totales.TotalLinea[4], 3) << "the line keeps its amount " << k.minimo;
    }
    // A note applied to a voucher that already carried the perception keeps it whatever the
    // minimum.
    Voucher v;
    // A minimum of 50 would suppress the 3.00 on an ordinary voucher, so the 3 in box 7 can come
    // only from the applied note.
    DatosGenerales.MinimoPerc = 50;
    v.reglas.notaAplicada = true;
    v.reglas.percepcionIvaAplicada = 1;
    v.Linea(4, "AAD", 0.03);
    v.Agrego(1, 100);
    EXPECT_DOUBLE_EQ(v.totales.Cajas[7], 3);
    // The condition "07" has a minimum of its own.
    Voucher siete;
    // With the general minimum at zero the 3.00 would be charged, so the expected zero shows that
    // the 10 of this condition is the one compared.
    DatosGenerales.MinimoPerc = 0;
    DatosGenerales.MinimoIVARG212 = 10;
    siete.reglas.condicionIvaAfip = QStringLiteral("07");
    siete.Linea(4, "AAD", 0.03);
    siete.Agrego(1, 100);
    EXPECT_DOUBLE_EQ(siete.totales.Cajas[7], 0);
}

TEST(TotalesComprobante, LasPercepcionesDeIngresosBrutosCuentanSoloSobreElMinimoDeSuLinea)
{
    Voucher v;
    const auto jurisdiccion = [&](int fila, const char *codigo, const char *minimo) {
        // The table takes text in these columns. Row 2 is left blank, and it must add nothing to
        // the amounts checked below.
        v.percepciones(fila, RutinasDorsel::kPercJurisdiccion) = QLatin1String(codigo);
        v.percepciones(fila, RutinasDorsel::kPercMinimo) = QLatin1String(minimo);
        v.percepciones(fila, RutinasDorsel::kPercAlicuota) = QStringLiteral("2");
        v.percepciones(fila, RutinasDorsel::kPercCoeficiente) = QStringLiteral("50");
    };
    jurisdiccion(0, "BA", "0");
    jurisdiccion(1, "CB", "100"); // base 200 x 50 % = 100: not over its minimum
    v.Linea(1, "AAC", 0);
    v.Linea(5, "A D", 0);
    v.Agrego(2, 100);
    EXPECT_DOUBLE_EQ(v.Percepcion(0), 2) << "200 x 2 % x 50 %";
    EXPECT_DOUBLE_EQ(v.Percepcion(1), 2) << "the line accumulates its amount all the same";
    // The item's own figure adds both rows, 2 + 2, although one of them is still below its minimum
    // and is left out of box 8.
    EXPECT_DOUBLE_EQ(v.ultimo.ImpuestoUnitario[5], 4);
    EXPECT_DOUBLE_EQ(v.totales.Cajas[8], 2) << "only the line over its minimum counts";
    EXPECT_DOUBLE_EQ(v.totales.Cajas[9], 202);
    // The base is now 300, and 300 x 50 % = 150 passes the minimum of 100. Each row has gathered
    // 3.00, so box 8 goes from 2 to 6: the amount held back earlier enters together with the new
    // one.
    v.Agrego(1, 100);
    EXPECT_DOUBLE_EQ(v.totales.Cajas[8], 6) << "base 300: both lines count now";
    EXPECT_DOUBLE_EQ(v.totales.Cajas[9], 306);
}

TEST(TotalesComprobante, UnComprobanteEnDolaresMuestraPrimeroElTotalEnPesos)
{
    Voucher v;
    v.reglas.monedaExtranjera = true;
    v.reglas.cotizacion = 4;
    v.Agrego(1, 100);
    EXPECT_DOUBLE_EQ(v.totales.Cajas[9], 100);
    // Box 12 holds the total in the other currency: pesos for a dollar voucher, 100 x 4, and
    // dollars for a peso voucher, 100 / 3 rounded to 33.33.
    EXPECT_DOUBLE_EQ(v.totales.Cajas[12], 400);
    EXPECT_EQ(v.totales.TotalAmbasMonedas, QStringLiteral("TOTAL Pesos: 400,00  Dólares: 100,00"));

    Voucher pesos;
    pesos.reglas.cotizacion = 3;
    pesos.Agrego(1, 100);
    EXPECT_DOUBLE_EQ(pesos.totales.Cajas[12], 33.33);
    EXPECT_EQ(pesos.totales.TotalAmbasMonedas,
              QStringLiteral("TOTAL Pesos: 100,00  Dólares: 33,33"));
}

TEST(TotalesComprobante, LaComisionSaleDelGrupoDelArticuloSobreElTotalOSobreLaBase)
{
    struct Caso
    {
        const char *grupo;
        const char *calculo;
        const char *opcion; // the voucher code's commission option
        double comision;
    };
    const Caso casos[] = {
        {"3", "C", "S", 12.10}, // 10 % of 121.00
        {"3", "S", "S", 10.00}, // 10 % of the base 100.00
        {"3", "C", " ", 0},     // a code that pays no commission
        {"0", "C", "S", 0},     // an article in no group
        {"12", "C", "S", 0},
    };
    for (const Caso &k : casos) {
        Voucher v;
        // The article's group number picks which of the seller's group rates applies. Group 3
        // reads GRUPO3; "0" and "12" match no rate, and the commission is zero.
        v.articulo.setGRCOMISION(QLatin1String(k.grupo));
        v.vendedor.setGRUPO3(10);
        v.vendedor.setCALCVTAS(QLatin1String(k.calculo));
        v.reglas.comisionVentas = QLatin1String(k.opcion);
        v.Linea(1, "AAD", 0.21);
        v.Agrego(1, 100);
        EXPECT_DOUBLE_EQ(v.ultimo.Comision, k.comision) << k.grupo << k.calculo << k.opcion;
        EXPECT_DOUBLE_EQ(v.totales.TotalComision, k.comision) << k.grupo << k.calculo;
        v.Quito(0);
        EXPECT_DOUBLE_EQ(v.totales.TotalComision, 0) << "the stored commission leaves with it";
    }
}

// The counter's walk knows neither the typed commission nor the extra quantity that two
// installations give the wholesale lines; the batch run's walk is the counter's.
TEST(TotalesComprobante, ElMostradorNoTomaLaComisionTecleadaNiLaCantidadExtra)
{
    struct Caso
    {
        const char *instalacion;
        Variante variante;
        double comision, total;
    };
    // In the QOTU wholesale case the typed 5 % replaces the seller's 10 %. In the ZOBE one the
    // totals are those of two units, 2 x 121 = 242, and the commission is 10 % of the base of 200;
    // the typed rate is ignored there.
    const Caso casos[] = {
        {"QOTU", Variante::Mayorista, 5.00, 121.00},  // 5 % typed of the line's 100.00 base
        {"QOTU", Variante::Mostrador, 10.00, 121.00}, // the seller's group 3
        {"ZOBE", Variante::Mayorista, 20.00, 242.00}, // two extra units
        {"ZOBE", Variante::Mostrador, 10.00, 121.00},
        {"QOTU", Variante::Batch, 10.00, 121.00}, // the batch run's walk, as the counter's
        {"ZOBE", Variante::Batch, 10.00, 121.00},
    };
    for (const Caso &k : casos) {
        Voucher v;
        DatosGenerales.NMOD = QLatin1String(k.instalacion);
        v.reglas.variante = k.variante;
        v.reglas.comisionVentas = QStringLiteral("S");
        v.reglas.comisionTecleada = 5;
        v.articulo.setGRCOMISION(QStringLiteral("3"));
        v.vendedor.setGRUPO3(10);
        v.vendedor.setCALCVTAS(QStringLiteral("S"));
        v.Linea(1, "AAD", 0.21);
        // The item is filled by hand because Agrego has no way to pass the extra quantity. Every
        // case carries both the extra quantity and the typed commission, so the installation and
        // the variant alone decide which is used.
        ItemActual item;
        item.Unidades = 1;
        item.CantidadExtra = 2;
        item.Precio = 100;
        CalculoTotales(Operacion::Alta, item, v.articulo, v.vendedor, v.impuestos, v.percepciones,
                       v.reglas, v.totales);
        EXPECT_DOUBLE_EQ(item.Comision, k.comision) << k.instalacion;
        EXPECT_DOUBLE_EQ(v.totales.Cajas[9], k.total) << k.instalacion;
    }
}

// The countries' own bases of tax line 1, two units at 100: Uruguay taxes the price with line 2's
// rate added when both the company and the customer discriminate line 2; Paraguay taxes only
// the article's taxed share and moves the rest of the base to the untaxed column.
TEST(TotalesComprobante, UruguayYParaguayTienenSuPropiaBaseDelImpuestoUno)
{
    struct Caso
    {
        const char *pais, *letrasLinea2;
        double tasa1, tasa2;
        double impuesto, gravado, noGravado, total;
    };
    const Caso casos[] = {
        {"U", "AA ", 0.22, 0.10, 48.40, 200, 0, 248.40},
        {"U", "AB ", 0.22, 0.10, 44, 200, 0, 244},
        {"", "AA ", 0.22, 0.10, 44, 200, 0, 244},
        {"P", "AA ", 0.10, 0.30, 14, 140, 60, 214},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.pais) + "/" + c.letrasLinea2);
        Voucher v;
        DatosGenerales.PAIS = QLatin1String(c.pais);
        v.Linea(1, "AAD", c.tasa1);
        v.Linea(2, c.letrasLinea2, c.tasa2);
        v.Agrego(2, 100);
        EXPECT_DOUBLE_EQ(v.totales.TotalLinea[1], c.impuesto);
        EXPECT_DOUBLE_EQ(v.ultimo.GravadoLinea[1], c.gravado);
        EXPECT_DOUBLE_EQ(v.ultimo.NoGravadoLinea[1], c.noGravado);
        EXPECT_DOUBLE_EQ(v.ultimo.Total, c.total);
    }
}

TEST(TotalesComprobante, EnBoliviaElPrecioGuardadoEsElTecleadoAunConDescuento)
{
    Voucher v;
    DatosGenerales.PAIS = QStringLiteral("B");
    v.Linea(1, "AAD", 0.21);
    v.Agrego(1, 121, 10);
    EXPECT_DOUBLE_EQ(v.ultimo.Precio, 121)
        << "the tax the price carried goes back into it, not the tax after the discount";
    // The tax is 21 % of the discounted price: 121 x 0.90 = 108.90, and 108.90 x 0.21 = 22.869,
    // rounded to 22.87.
    EXPECT_DOUBLE_EQ(v.totales.TotalLinea[1], 22.87);
    v.Quito(0);
    // Removal must take out the same rounded 22.87 although the stored price is the typed 121. The
    // tolerance covers just the residue of adding and subtracting doubles.
    EXPECT_NEAR(v.totales.TotalLinea[1], 0, 1e-9);
    EXPECT_NEAR(v.totales.Cajas[9], 0, 1e-9);
}

// Every line added with random taxes, discounts and perceptions, then taken out in random
// order, leaves every accumulator, box and perception amount at zero.
TEST(TotalesComprobante, LineasAlAzarAgregadasYQuitadasDejanTodoEnCero)
{
    const char *const paises[] = {"", "P", "U", "B"};
    // Sixty seeds cover each country with both walks: the country repeats every 4 seeds and the
    // batch run every 3, so the pairs repeat every 12.
    for (quint32 semilla = 1; semilla <= 60; ++semilla) {
        // The generator is seeded with the loop number, which the messages print, so a failing
        // voucher can be run again by itself.
        QRandomGenerator azar(semilla);
        Voucher v;
        DatosGenerales.PAIS = QLatin1String(paises[semilla % std::size(paises)]);
        // The batch run's walk too.
        v.reglas.variante = semilla % 3 == 0 ? Variante::Batch : Variante::Mayorista;
        // Draws a value in the range and rounds it to the given decimals, because amounts typed by
        // a user have no more than that: with 2 decimals, 12.3456 becomes 12.35.
        const auto elijo = [&](double desde, double hasta, int decimales) {
            const double escala = std::pow(10, decimales);
            return std::round((desde + azar.generateDouble() * (hasta - desde)) * escala) / escala;
        };
        v.reglas.tasas =
            CalculoTasasComprobante(elijo(0, 20, 2), elijo(0, 10, 2), elijo(0, 5, 2),
                                    QDate(2026, 1, 1), QDate(2026, 1, 1).addDays(azar.bounded(90)));
        // Without this option no commission would be computed, and the check that it returns to
        // zero would pass without testing anything.
        v.reglas.comisionVentas = QStringLiteral("S");
        v.vendedor.setCALCVTAS(azar.bounded(2) ? QStringLiteral("C") : QStringLiteral("S"));
        v.vendedor.setGRUPO2(float(elijo(0, 15, 2)));
        v.articulo.setGRCOMISION(QStringLiteral("2"));
        for (int f = 0; f < v.percepciones.Filas(); ++f) {
            v.percepciones(f, RutinasDorsel::kPercJurisdiccion) = QStringLiteral("J%1").arg(f);
            v.percepciones(f, RutinasDorsel::kPercAlicuota) =
                RutinasGenerales::TextoNumero(elijo(0, 4, 2));
            v.percepciones(f, RutinasDorsel::kPercCoeficiente) =
                RutinasGenerales::TextoNumero(elijo(10, 100, 0));
            // Minimums of up to 500 lie within reach of the random lines, so rows can cross their
            // minimum as lines are added and fall back under it as they are removed.
            v.percepciones(f, RutinasDorsel::kPercMinimo) =
                RutinasGenerales::TextoNumero(elijo(0, 500, 2));
        }
        // The internal and the customer's rows are the voucher's; each article brings its own.
        static const char kLetras[] = {'A', 'B', 'C', 'D', ' '};
        const auto letra = [&] { return QString(QLatin1Char(kLetras[azar.bounded(5)])); };
        // These two slots are drawn once, before the first line, and must not change afterwards:
        // Quito restores the article's slot alone, so a line would be removed under other letters
        // than those it was added with.
        for (int slot : {kSlotInterno, kSlotCliente})
            for (int linea = 1; linea <= kLineasImpuesto; ++linea) {
                v.impuestos.letras[slot][linea] = letra();
                v.impuestos.tasas[slot][linea] = elijo(0, 0.1, 4);
            }
        const int lineas = 1 + azar.bounded(12);
        for (int n = 0; n < lineas; ++n) {
            for (int linea = 1; linea <= kLineasImpuesto; ++linea) {
                v.impuestos.letras[kSlotArticulo][linea] = letra();
                v.impuestos.tasas[kSlotArticulo][linea] = elijo(0, 0.3, 4);
            }
            // The units may come out as zero, a line that adds no amount, but the price is at
            // least 0.01. About half the lines are typed with their taxes included.
            v.Agrego(elijo(0, 50, 2), elijo(0.01, 999, 2), float(elijo(0, 30, 2)),
                     azar.bounded(2) == 0);
        }
        std::vector<int> orden(static_cast<std::size_t>(lineas));
        std::iota(orden.begin(), orden.end(), 0);
        // The order of removal is shuffled so that the totals cannot depend on taking out the last
        // line first. Each index appears once, so each row is subtracted once.
        std::shuffle(orden.begin(), orden.end(), std::mt19937(semilla));
        for (int fila : orden)
            v.Quito(fila);

        const TotalesComprobante &t = v.totales;
        for (int i = 1; i <= kLineasImpuesto; ++i)
            EXPECT_NEAR(t.TotalLinea[i], 0, 1e-9) << "seed " << semilla << " line " << i;
        for (double valor :
             {t.SubtotalNeto, t.TotalDescArt, t.TotalRecFin, t.TotalBonific, t.TotalPercIva,
              t.TotalComision, t.TotalRecalculado, t.TotalComprobante})
            EXPECT_NEAR(valor, 0, 1e-9) << "seed " << semilla;
        // The boxes are checked apart from the accumulators because they can differ, as when a
        // perception under its minimum is accumulated but not shown.
        for (std::size_t c = 0; c < t.Cajas.size(); ++c)
            EXPECT_NEAR(t.Cajas[c], 0, 1e-9) << "seed " << semilla << " box " << c;
        for (int f = 0; f < v.percepciones.Filas(); ++f)
            EXPECT_NEAR(v.Percepcion(f), 0, 1e-9) << "seed " << semilla << " perception " << f;
    }
}

TEST(TotalesComprobante, ElItemEnLaOtraMonedaSeDesglosaDeNuevoParaSumarSuTotal)
{
    struct Caso
    {
        const char *nombre;
        bool extranjera;
        const char *tasa; // the item's rate number; "9" has no row
        double total, gravado, iva;
        double totalOtra, gravadoOtra, ivaOtra;
    };
    // The total is converted first and then split again by the rate: 121 / 3 = 40.33, and 40.33 /
    // 1.21 = 33.33 with 7.00 of VAT, so the parts add up to the rounded total. With no row for the
    // rate the whole 40.33 is base. From dollars, 40.33 x 3 = 120.99 splits into 99.99 and 21.00.
    const Caso casos[] = {
        {"pesos at 3", false, "1", 121, 100, 21, 40.33, 33.33, 7.00},
        {"rate not in the table", false, "9", 121, 100, 21, 40.33, 40.33, 0},
        {"dollars at 3", true, "1", 40.33, 33.33, 7.00, 120.99, 99.99, 21.00},
    };
    for (const Caso &k : casos) {
        Voucher v;
        v.reglas.monedaExtranjera = k.extranjera;
        v.reglas.cotizacion = 3;
        ArregloLineas tasasML = RutinasDorsel::TablaTasasVacia();
        ArregloLineas tasasME = RutinasDorsel::TablaTasasVacia();
        tasasML(0, RutinasDorsel::kTasaNumero) = QStringLiteral("1");
        // Only the local table is given the rate of 21; the foreign one gets just the number that
        // identifies its row.
        tasasML(0, RutinasDorsel::kTasaAlicuota) = QStringLiteral("21");
        tasasME(0, RutinasDorsel::kTasaNumero) = QStringLiteral("1");
        ItemActual item;
        item.Tasa = qint16(QString::fromLatin1(k.tasa).toInt());
        item.Total = k.total;
        item.GravT1 = k.gravado;
        item.IvaT1 = k.iva;
        AcumuladosComprobante acumulados;
        CalculoItemMonedas(item, v.reglas, acumulados, tasasML, tasasME);
        // In a foreign voucher the item arrives with dollars in Total and leaves with pesos there,
        // the dollars being in the ME fields. The converted amount is therefore read from a
        // different field in each case.
        const double total = k.extranjera ? item.Total : item.TotalME;
        const double gravado = k.extranjera ? item.GravT1 : item.GravT1ME;
        const double iva = k.extranjera ? item.IvaT1 : item.IvaT1ME;
        EXPECT_DOUBLE_EQ(total, k.totalOtra) << k.nombre;
        EXPECT_DOUBLE_EQ(gravado, k.gravadoOtra) << k.nombre;
        EXPECT_DOUBLE_EQ(iva, k.ivaOtra) << k.nombre;
        // The accumulators must agree with the item in both currencies, even when the rate has no
        // row and the VAT part is zero.
        EXPECT_DOUBLE_EQ(acumulados.GravadoML + acumulados.IvaML, item.Total) << k.nombre;
        EXPECT_DOUBLE_EQ(acumulados.GravadoME + acumulados.IvaME, item.TotalME) << k.nombre;
        // An item whose rate is not in the table still counts in the accumulators, but it must not
        // be added to another rate's row, so row 0 stays at zero.
        const bool conFila = QLatin1String(k.tasa) == QLatin1String("1");
        EXPECT_DOUBLE_EQ(RutinasGenerales::ConviertoNumero(tasasML(0, RutinasDorsel::kTasaGravado)),
                         conFila ? item.GravT1 : 0)
            << k.nombre;
        EXPECT_DOUBLE_EQ(RutinasGenerales::ConviertoNumero(tasasME(0, RutinasDorsel::kTasaIva)),
                         conFila ? item.IvaT1ME : 0)
            << k.nombre;
    }
}

// A suite of its own because this test needs a database to read the coded table from, while the
// others work in memory. Being a TEST_P suite, it runs only through the instantiation at the end.
class ImpuestosDelArticulo : public EmpresaDePrueba
{
};

TEST_P(ImpuestosDelArticulo, LaFilaDelCodigoVaAlTercerLugarAjustadaAlCliente)
{
    QString f(100, QLatin1Char(' '));
    // The name goes in first: its six characters replace seven and shorten the text by one. The
    // later fields are the same length as what they replace and are placed from the start, so
    // their positions hold; writing the name last would shift them all.
    f.replace(0, 7, QStringLiteral("IVA 21"));
    f.replace(18, 5, QStringLiteral("DAA D"));   // lines 1 to 5 from position 19
    f.replace(25, 7, QStringLiteral("  21.00")); // line 1's rate at 26
    f.replace(32, 7, QStringLiteral("  10.50")); // line 2's at 33
    f.replace(60, 1, QStringLiteral("1"));       // the rate number
    // The key ends in the article's tax code, "01", which is what LeeImpArt is asked for below.
    ASSERT_TRUE(
        ConexionGestion->Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                                 {QStringLiteral("SI021A01"), f}));
    ImpuestosComprobante impuestos;
    impuestos.tasas[kSlotCliente][2] = 0.27; // the customer's class sets the rate of line 2
    ASSERT_TRUE(LeeImpArt(QStringLiteral("01"), {}, impuestos));
    EXPECT_EQ(impuestos.letras[kSlotArticulo][1], QStringLiteral("D"));
    EXPECT_EQ(impuestos.letras[kSlotArticulo][5], QStringLiteral("D"));
    EXPECT_DOUBLE_EQ(impuestos.tasas[kSlotArticulo][1], 0.21);
    EXPECT_DOUBLE_EQ(impuestos.tasas[kSlotArticulo][2], 0.27);
    // Place 0 of the rates is not a tax line: it carries the rate number, the "1" written at
    // offset 60.
    EXPECT_DOUBLE_EQ(impuestos.tasas[kSlotArticulo][0], 1);

    // Copied after a successful read, so the comparison below would notice a failed read that
    // cleared or half filled the slot.
    const ImpuestosComprobante antes = impuestos;
    EXPECT_FALSE(LeeImpArt(QStringLiteral("77"), {}, impuestos));
    EXPECT_EQ(impuestos.letras, antes.letras) << "a code without a row leaves the slot";
    EXPECT_EQ(impuestos.tasas, antes.tasas);
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << "and says nothing";
}

TMOX_MOTORES_DE_PRUEBA(ImpuestosDelArticulo);

} // namespace
