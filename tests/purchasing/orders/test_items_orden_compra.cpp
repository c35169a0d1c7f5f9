// The purchase order's items and totals: the header's rates, a row's amount over what is still
// to receive, a tax the movement includes in the price, the totals adding up over random
// orders and back to zero, and an order of more items than the table holds.

#include "ClsArticulo.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDePrueba.h"
#include "ItemsOrdenCompra.h"
#include "TotalesDePrueba.h"
#include "clsConexion.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace OrdenesCompra;
using SesionFacturacion::Operacion;

// A local purchase order.
class Orden : public TotalesDePrueba
{
public:
    Orden() : TotalesDePrueba("P") {}

    // Packages take the same figures as units, so a row built here is never pending in one and
    // complete in the other. Left to its defaults, a row has no discount and is not fulfilled.
    static FilaOrden Fila(double pedido, double recibido, double precio, float descuento = 0,
                          const char *cumplido = "N")
    {
        FilaOrden f;
        f.pedido = f.bultosPedidos = pedido;
        f.recibido = f.bultosRecibidos = recibido;
        f.precio = precio;
        f.descuento = descuento;
        f.cumplido = QLatin1String(cumplido);
        return f;
    }
};

TEST(TotalesOrdenCompra, ElImporteDeUnaFilaEsLoPendienteYUnCumplidoSigueContando)
{
    // The first case traced: 10 ordered less 4 received leaves 6; 100 less its own 10 % is 90, and
    // the rate of 0.2 takes that to 72, so the amount is 432. Fulfilled, the same row shows an
    // empty amount yet still gives 6 units to the totals. With 5 received of 3, the pending
    // quantity stops at 0 instead of going to -2.
    const struct
    {
        const char *nombre;
        FilaOrden fila;
        double importe;
        bool vacio;
        double unidadesEnTotales;
    } casos[] = {
        {"pendiente", Orden::Fila(10, 4, 100, 10), 6 * 100 * 0.9 * 0.8, false, 6},
        {"cumplido", Orden::Fila(10, 4, 100, 10, "S"), 0, true, 6},
        {"recibido de más", Orden::Fila(3, 5, 100), 0, true, 0},
    };
    for (const auto &c : casos) {
        // CalculoTotal writes the amount into the row it is given, so it works on a copy and
        // LineaDe below reads the case as it was declared.
        FilaOrden f = c.fila;
        CalculoTotal(f, 0.2);
        EXPECT_DOUBLE_EQ(f.importe, c.importe) << c.nombre;
        EXPECT_EQ(f.importeVacio, c.vacio) << c.nombre;
        EXPECT_DOUBLE_EQ(LineaDe(c.fila).unidades, c.unidadesEnTotales) << c.nombre;
    }
}

// Both orders must come to 242 by different routes: 200 plus 42 of tax apart, or 2 units at 121
// with the tax already in the price.
TEST(TotalesOrdenCompra, UnIvaQueElMovimientoIncluyeVaEnElPrecio)
{
    Orden o;
    o.Articulo("DCCCC", {0, 0.21});
    o.totales.TotalizoItem(Operacion::Alta, LineaDe(o.Fila(2, 0, 100)), o.articulo);
    EXPECT_DOUBLE_EQ(o.totales.Etiquetas()[4], 42) << "shown apart";
    EXPECT_DOUBLE_EQ(o.totales.Total(), 242);

    Orden incluido;
    incluido.Articulo("DCCCC", {0, 0.21});
    // The supplier's row says nothing of line 1, so the movement's "B" stands.
    incluido.totales.impuestos.letras[1][1] = QStringLiteral("B");
    incluido.totales.impuestos.letras[2][1].clear();
    incluido.totales.TotalizoItem(Operacion::Alta, LineaDe(incluido.Fila(2, 0, 100)),
                                  incluido.articulo);
    EXPECT_DOUBLE_EQ(incluido.totales.Ultimo().PrecioIm, 121);
    EXPECT_DOUBLE_EQ(incluido.totales.Etiquetas()[4], 0) << "not added apart";
    EXPECT_DOUBLE_EQ(incluido.totales.Total(), 242);
}

TEST(TotalesOrdenCompra, OrdenesAlAzarSumanSusEtiquetasYQuitadasVuelvenACero)
{
    for (unsigned semilla = 1; semilla <= 30; ++semilla) {
        // A failure names its seed. The seed repeats the run on the same build only: the
        // distributions, the shuffle and the order in which a call's arguments are drawn vary
        // between toolchains.
        SCOPED_TRACE(semilla);
        std::mt19937 azar(semilla);
        std::uniform_int_distribution<int> cantidad(0, 50), precio(1, 100000), descuento(0, 30);
        Orden o;
        o.Articulo("DCDCC", {0, 0.21, 0, 0.08});
        // The rate is frozen at 1, so no rate of the day enters; only the percentages vary from
        // seed to seed.
        o.totales.reglas.tasas = PreparoDatos(descuento(azar), descuento(azar), 3, cantidad(azar),
                                              0, true, 1, QDate(2026, 1, 5))
                                     .tasas;
        o.totales.actualizacion = descuento(azar) / 4.0;
        std::vector<FilaOrden> filas;
        for (int i = 0; i < 25; ++i) {
            const double pedido = cantidad(azar);
            // Received is capped at the ordered quantity, which keeps the pending one between 0
            // and 50. Prices run from 0.01 to 1000.00.
            filas.push_back(Orden::Fila(pedido, std::min(pedido, double(cantidad(azar))),
                                        precio(azar) / 100.0, float(descuento(azar))));
            o.totales.TotalizoItem(Operacion::Alta, LineaDe(filas.back()), o.articulo);
        }
        const auto e = o.totales.Etiquetas();
        // Labels 1 and 3 count against the total in label 9, the others in its favour.
        EXPECT_NEAR(e[9], e[0] - e[1] + e[2] - e[3] + e[4] + e[5] + e[6] + e[7] + e[8], 0.02);
        // Rows leave in another order than they came in, so returning to zero cannot depend on
        // undoing the last one first. What floating point leaves behind must stay within 1e-9.
        std::shuffle(filas.begin(), filas.end(), azar);
        for (const FilaOrden &f : filas)
            o.totales.TotalizoItem(Operacion::Baja, LineaDe(f), o.articulo);
        for (double v : o.totales.Etiquetas())
            EXPECT_NEAR(v, 0, 1e-9);
    }
}

class OrdenCompraEnBase : public EmpresaDePrueba
{
};

TEST_P(OrdenCompraEnBase, LasTasasDeLaCabeceraConYSinCotizacionDelDia)
{
    // Bonifications chain instead of adding up: 10 and 10 leave 0.9 * 0.9 = 0.81, hence 19; 12.5
    // twice gives 23.4375, rounded to 23.44. The surcharge is a fraction, not a percentage: 3 % a
    // month over 60 days is 0.06.
    const struct
    {
        double b1, b2, tasaMensual;
        int dias;
        bool congelada;
        double cotizacion;
        double bonificacion, recargo, cotizacionOrden;
    } casos[] = {
        {10, 10, 0, 0, false, 0, 19, 0, 1},       // no rate of the day: 1
        {0, 0, 0, 0, false, 0, 0, 0, 1180},       // the day's second rate
        {12.5, 12.5, 0, 0, true, 0, 23.44, 0, 1}, // a frozen 0 is 1 as well
        {0, 0, 3, 60, true, 1250.5, 0, 0.06, 1250.5}, {100, 0, 0, 0, true, 2, 100, 0, 2},
    };
    // By reference, since the address comparison below would never match a copy.
    for (const auto &c : casos) {
        // The day's rates come after the first case, which finds none.
        if (&c == &casos[1])
            ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI37120260102',"
                                   "'1150.00000 1180.00000')"));
        // The rate's row is dated 2 January and the order 5 January, so the second case also
        // proves that an earlier day's rate serves.
        const TasasOrden t = PreparoDatos(c.b1, c.b2, c.tasaMensual, c.dias, 0, c.congelada,
                                          c.cotizacion, QDate(2026, 1, 5));
        EXPECT_DOUBLE_EQ(t.tasas.Bonificacion, c.bonificacion) << c.b1 << " " << c.b2;
        EXPECT_DOUBLE_EQ(t.tasas.TasaRecargo, c.recargo) << c.dias;
        EXPECT_DOUBLE_EQ(t.cotizacion, c.cotizacionOrden);
    }
}

TEST_P(OrdenCompraEnBase, UnaOrdenDeMasDe400ItemsCargaLosPrimeros400ConSuAviso)
{
    DialogosDePrueba dialogos;
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,MODIFDESCR) VALUES "
                           "('A1','Tornillo','01','N')"));
    // One row more than the table holds. Three-digit padding makes the items' text order their
    // numeric order.
    for (int n = 1; n <= 401; ++n)
        ejecuto(QStringLiteral("INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,DESCART,"
                               "CANTPED,CANTREC) VALUES ('0000042','888800000001','%1','A1',"
                               "'Otra cosa',5,2)")
                    .arg(n, 3, 10, QLatin1Char('0')));
    ItemsOrdenCompra items;
    CargoItems(Gestion(), QStringLiteral("0000042"), QStringLiteral("888800000001"), items);
    EXPECT_EQ(items.ultimaFila, 399);
    EXPECT_EQ(items.filas[399].item, QStringLiteral("400"));
    // Fatal on purpose: first() below needs a list that is not empty.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados().first().texto.startsWith(
        QStringLiteral("La Orden de Compra tiene más de 400")));
    // The article's description, since it allows no other; its tax code with it.
    EXPECT_EQ(items.filas[0].descripcion, QStringLiteral("Tornillo"));
    EXPECT_EQ(items.filas[0].impuestos, QStringLiteral("01"));
    EXPECT_DOUBLE_EQ(Pendiente(items.filas[0]), 3);
    EXPECT_TRUE(items.NumeroNuevo().isEmpty()) << "the table is full";
}

TMOX_MOTORES_DE_PRUEBA(OrdenCompraEnBase);

} // namespace
