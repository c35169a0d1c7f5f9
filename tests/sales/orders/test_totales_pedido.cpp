// The totals of an order document as its items come and go: the line amount, the labels of one
// taxed item, the other currency, the VAT perception minimum, a slot one item leaves blank, and
// random items taken out again.

#include "ClsArticulo.h"
#include "DatosGenerales.h"
#include "ItemsPedido.h"
#include "TotalesDePrueba.h"
#include "TotalesPedido.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace SesionPedidos;

// A local order.
class Orden : public TotalesDePrueba
{
public:
    // Adds or takes out one line for the article last set by Articulo. A removal must repeat the
    // same units, price and discount, with the same article set, for the totals to come back to
    // what they were.
    void Item(Operacion operacion, double unidades, double precio, float descuento = 0)
    {
        LineaTotal l;
        l.unidades = unidades;
        l.bultos = unidades;
        l.precio = precio;
        l.descuento = descuento;
        totales.TotalizoItem(operacion, l, articulo);
    }
};

TEST(TotalesPedido, UnItemConIvaLlenaLasEtiquetasYQuitadoLasDejaEnCero)
{
    Orden o;
    o.Articulo("DCCCC", {0, 0.21});
    // The row's own amount comes first: 10 * 100 less 10 % is 900, before tax.
    FilaPedido fila;
    fila.unidades[kPedida] = 10;
    fila.precio = 100;
    fila.descuento = 10;
    CalculoTotal(fila, false, 0, 2);
    EXPECT_DOUBLE_EQ(fila.importe, 900);

    // The labels keep the gross amount and the discount apart: 1000 and 100. The tax is taken on
    // the net, 21 % of 900 = 189, and the total is 900 + 189 = 1089.
    o.Item(Operacion::Alta, 10, 100, 10);
    const auto e = o.totales.Etiquetas();
    EXPECT_DOUBLE_EQ(e[0], 1000); // sub total
    EXPECT_DOUBLE_EQ(e[1], 100);  // item discounts
    EXPECT_DOUBLE_EQ(e[4], 189);  // VAT
    EXPECT_DOUBLE_EQ(e[9], 1089);
    o.Item(Operacion::Baja, 10, 100, 10);
    for (double v : o.totales.Etiquetas())
        EXPECT_DOUBLE_EQ(v, 0);
}

TEST(TotalesPedido, ElTotalEnLaOtraMonedaVaPorLaCotizacionEnAmbosSentidos)
{
    struct Caso
    {
        bool extranjera;
        double precio, otra;
    };
    // The rate is 3 in both directions: a foreign document of 100 shows 100 * 3 = 300 in the other
    // currency, a local one of 300 shows 300 / 3 = 100.
    for (const Caso &k : {Caso{true, 100, 300}, Caso{false, 300, 100}}) {
        Orden o;
        o.totales.reglas.monedaExtranjera = k.extranjera;
        o.totales.reglas.cotizacion = 3;
        o.Item(Operacion::Alta, 1, k.precio);
        EXPECT_DOUBLE_EQ(o.totales.Etiquetas()[10], k.otra) << k.extranjera;
    }
}

TEST(TotalesPedido, LaPercepcionDeIvaBajoSuMinimoNoSeCobra)
{
    for (const double minimo : {100.0, 40.0}) {
        Orden o;
        DatosGenerales.MinimoPerc = minimo;
        // The letters go with the rates by position counted from one, and the rate at index 0 is
        // unused: the D in fourth place takes 0.05. On a base of 1000 that is 50, below a minimum
        // of 100 and above one of 40.
        o.Articulo("DCCDC", {0, 0.21, 0, 0, 0.05});
        o.Item(Operacion::Alta, 10, 100); // a perception of 50
        const auto e = o.totales.Etiquetas();
        const double percepcion = minimo < 50 ? 50 : 0;
        EXPECT_DOUBLE_EQ(e[7], percepcion) << minimo;
        EXPECT_DOUBLE_EQ(e[9], 1000 + 210 + percepcion) << minimo;
    }
}

TEST(TotalesPedido, UnItemSinImpuestoInternoNoBorraElDeLosOtros)
{
    Orden o;
    o.Articulo("DCDCC", {0, 0.21, 0, 0.10});
    o.Item(Operacion::Alta, 1, 100); // VAT 21, internal 10
    // The second article has no internal tax and must leave alone the 10 accumulated by the first.
    // The total is 200 of goods, 42 of VAT and those 10.
    o.Articulo("DCCCC", {0, 0.21});
    o.Item(Operacion::Alta, 1, 100); // VAT 21 alone
    const auto e = o.totales.Etiquetas();
    EXPECT_DOUBLE_EQ(e[6], 10);
    EXPECT_DOUBLE_EQ(e[9], 200 + 42 + 10);
}

TEST(TotalesPedido, ItemsAlAzarAgregadosYQuitadosDevuelvenTodoACero)
{
    // A fixed seed, so a failure can be repeated.
    std::mt19937 azar(20260310);
    std::uniform_int_distribution<int> cantidad(1, 50), precio(1, 100000), descuento(0, 30);
    Orden o;
    o.Articulo("DCDCC", {0, 0.21, 0, 0.08});
    // The rates and the update are set before the first item and stay the same until the last is
    // removed.
    o.totales.reglas.tasas = {14.5, 0.145, 0.03};
    o.totales.actualizacion = 7.5;
    struct Linea
    {
        double unidades, precio;
        float descuento;
    };
    std::vector<Linea> lineas;
    for (int i = 0; i < 40; ++i) {
        // Prices run from 0.01 to 1000.00, so the amounts need rounding or not by chance.
        lineas.push_back({double(cantidad(azar)), precio(azar) / 100.0, float(descuento(azar))});
        o.Item(Operacion::Alta, lineas.back().unidades, lineas.back().precio,
               lineas.back().descuento);
    }
    // Totals that stayed at zero throughout would pass the final check; this rules that out.
    EXPECT_GT(o.totales.Total(), 0);
    // Removing in another order keeps the floating-point errors from cancelling step by step,
    // which is why the end is compared with a tolerance.
    std::shuffle(lineas.begin(), lineas.end(), azar);
    for (const Linea &l : lineas)
        o.Item(Operacion::Baja, l.unidades, l.precio, l.descuento);
    for (double v : o.totales.Etiquetas())
        EXPECT_NEAR(v, 0, 1e-9);
}

TEST(ItemsPedido, ElNumeroNuevoSigueAlMayorYTrasEl399TomaElPrimeroLibre)
{
    ItemsPedido items;
    EXPECT_EQ(items.NumeroNuevo(), QStringLiteral("001"));
    items.Tomo(0, QStringLiteral("001"));
    items.Tomo(1, QStringLiteral("002"));
    items.Tomo(2, QStringLiteral("003"));
    // An emptied row does not give its number back while the highest can still grow: after 003
    // comes 004, not 002.
    items.filas[1] = FilaPedido{}; // 002 deleted
    EXPECT_EQ(items.NumeroNuevo(), QStringLiteral("004"));
    items.Tomo(3, QStringLiteral("399"));
    EXPECT_EQ(items.NumeroNuevo(), QStringLiteral("002"));
    // With every row taken, no number is free and the answer is an empty text, not a repeated
    // number.
    for (int f = 0; f < kFilasPedido; ++f)
        items.Tomo(f, QString::number(f + 1).rightJustified(3, QLatin1Char('0')));
    EXPECT_TRUE(items.NumeroNuevo().isEmpty());
}

TEST(ItemsPedido, LaBaseYElImporteSiguenLoPendienteYUnCumplidoNoVale)
{
    struct Caso
    {
        const char *nombre;
        bool porFacturar;
        double pedida, aFacturar, facturada;
        const char *cumplido;
        double importe;
        bool vacio;
    };
    // Amounts at a price of 100: ordered less invoiced is (10 - 3) * 100 = 700, and to invoice is
    // 4 * 100 = 400. Invoicing 5 of 3 leaves a negative quantity, which counts as nothing pending:
    // zero, with the amount marked empty as for a fulfilled item.
    const Caso casos[] = {
        {"pedido menos facturado", false, 10, 4, 3, "N", 700, false},
        {"a facturar", true, 10, 4, 3, "N", 400, false},
        {"cumplido", false, 10, 4, 3, "S", 0, true},
        {"facturado de más", false, 3, 0, 5, "N", 0, true},
    };
    for (const Caso &k : casos) {
        FilaPedido f;
        f.precio = 100;
        f.unidades[kPedida] = k.pedida;
        f.unidades[kAFacturar] = k.aFacturar;
        f.unidades[kFacturada] = k.facturada;
        f.cumplido = QLatin1String(k.cumplido);
        CalculoTotal(f, k.porFacturar, 0, 2);
        EXPECT_DOUBLE_EQ(f.importe, k.importe) << k.nombre;
        EXPECT_EQ(f.importeVacio, k.vacio) << k.nombre;
    }
}

} // namespace
