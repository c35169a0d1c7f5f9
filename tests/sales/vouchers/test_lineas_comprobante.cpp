// The item rows of a wholesale voucher behind its grid: where a new item goes, the item limit, a
// row stored with its stock-check entry and a row deleted in place.

#include "DialogosDePrueba.h"
#include "LineasComprobante.h"
#include "RutinasDorselStock.h"

#include <gtest/gtest.h>

namespace {

using namespace SesionFacturacion;

// Goes in as the title and is compared again with the titulo the dialog recorded, so a message
// shown under another title fails the test.
const QString kTitulo = QStringLiteral("Facturación Mayorista");

// A voucher of `usadas` rows in use, articles "A1", "A2"... of `unidades` units each.
LineasComprobante ConFilas(int usadas, double unidades = 1)
{
    LineasComprobante l;
    // Comes before any cell is written: Limpio is what leaves the matrix at kFilasItems rows,
    // whatever size it had before.
    l.Limpio();
    for (int f = 0; f < usadas; ++f) {
        l.MatrizItems(f, kItemNumero) = QString::number(f + 1).rightJustified(3, QLatin1Char('0'));
        l.MatrizItems(f, kItemArticulo) = QStringLiteral("A%1").arg(f + 1);
        l.DatosItems(f, kDatoModificaDescripcion) = QStringLiteral("N");
        l.FilasItems[std::size_t(f)].Unidades = unidades;
    }
    // UltimoItem is the zero-based index of the last row in use, one less than the count: 5 rows
    // give 4, and FilaNueva is then expected to answer 5. With no rows it is -1.
    l.UltimoItem = usadas - 1;
    return l;
}

TEST(LineasComprobante, UnItemNuevoVaDespuesDelUltimoEnUsoYNoPasaDeLaFila399)
{
    DialogosDePrueba dialogos;
    LineasComprobante l = ConFilas(5);
    l.BlanqueoFila(1);
    EXPECT_FALSE(l.EnUso(1));
    EXPECT_EQ(l.FilaNueva(kTitulo), 5) << "a blank row left by a deletion is not reused";
    EXPECT_TRUE(l.MatrizItems(1, kItemNumero).isEmpty()) << "the deleted row shows blank";

    // Rows 0 to 399 are taken, so the next index would be 400. FilaNueva must answer with an empty
    // optional and one message, not with a row.
    LineasComprobante llena = ConFilas(kFilasItems);
    EXPECT_EQ(llena.FilaNueva(kTitulo), std::nullopt);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("La cantidad de items ha superado el màximo de 400"));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, kTitulo);

    LineasComprobante vacia;
    vacia.Limpio();
    EXPECT_EQ(vacia.FilaNueva(kTitulo), 0);
}

// A batch invoice starts with a window's 400 rows and gains a row for each item past them, up
// to its capacity; each new row is in the stock-check list too.
TEST(LineasComprobante, UnaCapacidadMayorQue400SumaFilasHastaElLimite)
{
    DialogosDePrueba dialogos;
    LineasComprobante l;
    // Raises only the limit. Limpio still lays out 400 rows, as the next check shows, and the
    // others are added by FilaNueva.
    l.Capacidad = kFilasItemsMaximas;
    l.Limpio();
    EXPECT_EQ(l.MatrizItems.Filas(), kFilasItems);
    ItemActual item;
    item.Unidades = 1;
    for (int n = 0; n < kFilasItemsMaximas; ++n) {
        const std::optional<int> fila = l.FilaNueva(kTitulo);
        // An empty optional also fails this comparison. It has to stop the test, because the next
        // line writes cell n, which past row 399 exists only if FilaNueva has just added it.
        ASSERT_EQ(fila, n);
        l.MatrizItems(n, kItemArticulo) = QStringLiteral("A%1").arg(n);
        // The caller advances UltimoItem itself; FilaNueva must then answer n + 1 on the next
        // turn.
        l.UltimoItem = n;
        l.GuardoFila(n, item, 2, QString());
    }
    EXPECT_TRUE(l.EnUso(kFilasItemsMaximas - 1));
    EXPECT_EQ(ItemsComprobante.at(kFilasItemsMaximas - 1).articulo,
              QStringLiteral("A%1").arg(kFilasItemsMaximas - 1));
    EXPECT_EQ(l.FilaNueva(kTitulo), std::nullopt);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("La cantidad de items ha superado el màximo de 3999"));

    l.Limpio();
    EXPECT_EQ(l.MatrizItems.Filas(), kFilasItems) << "the next invoice starts small again";
    // Index 400 is one past the last row left, 399, and has to answer false although that row was
    // in use before Limpio.
    EXPECT_FALSE(l.EnUso(kFilasItems));
}

TEST(LineasComprobante, ElLimiteDeItemsCuentaSoloLasFilasQueValen)
{
    struct Caso
    {
        const char *nombre;
        int usadas;
        double unidades;
        const char *modificaDescripcion; // of every row
        // "A" is adding an item and "M" changing one. With a limit of 3, adding passes while fewer
        // than 3 rows count, and changing passes with 3 but not with 4.
        const char *modo;
        int maximo;
        bool pasa;
    };
    const Caso casos[] = {
        {"a fourth over three", 3, 1, "N", "A", 3, false},
        {"a third under three", 2, 1, "N", "A", 3, true},
        {"a new one past a limit already passed", 4, 1, "N", "A", 3, false},
        {"a change at the limit", 3, 1, "N", "M", 3, true},
        {"a change over it", 4, 1, "N", "M", 3, false},
        {"rows without units of a fixed description", 3, 0, "N", "A", 3, true},
        {"a description that can change counts", 3, 0, "S", "A", 3, false},
        {"no limit above 998", kFilasItems, 1, "N", "A", 999, true},
    };
    for (const Caso &k : casos) {
        DialogosDePrueba dialogos;
        // ConFilas marks each row "N", and the loop below replaces that with the case's mark. A
        // row counts if it has units or if its mark is "S": three rows without units count 0 with
        // "N" and 3 with "S".
        LineasComprobante l = ConFilas(k.usadas, k.unidades);
        for (int f = 0; f < k.usadas; ++f)
            l.DatosItems(f, kDatoModificaDescripcion) = QLatin1String(k.modificaDescripcion);
        EXPECT_EQ(l.ControloItems(QLatin1String(k.modo), k.maximo, kTitulo), k.pasa) << k.nombre;
        if (k.pasa) {
            EXPECT_TRUE(dialogos.mostrados().isEmpty()) << k.nombre;
        } else {
            ASSERT_EQ(dialogos.mostrados().size(), 1) << k.nombre;
            EXPECT_EQ(dialogos.mostrados()[0].texto,
                      QStringLiteral("No se pueden ingresar mas de %1 Items.").arg(k.maximo))
                << k.nombre;
        }
    }
}

TEST(LineasComprobante, UnaFilaGuardadaEntraEnLaListaDeStockSalvoLaDeUnRemitoFacturado)
{
    LineasComprobante l = ConFilas(2);
    l.MatrizItems(1, kItemDeposito) = QStringLiteral("02");
    ItemActual item;
    item.Unidades = 7;
    item.Despacho = QStringLiteral("D1");
    item.Partida = QStringLiteral("P9");
    item.ImpuestoUnitario[kLineaIva] = 2.1;
    l.GuardoFila(1, item, 2, QStringLiteral("PE"));
    // The tax of the row is the unit tax times the units, 2.1 x 7 = 14.7.
    EXPECT_DOUBLE_EQ(l.FilasItems[1].IvaT1, 14.7);
    // The stock-check entry has the same index as its row, and the list is reached without going
    // through the voucher object.
    const ItemComprobante &entrada = ItemsComprobante[1];
    EXPECT_EQ(entrada.articulo, QStringLiteral("A2"));
    EXPECT_EQ(entrada.deposito, QStringLiteral("02"));
    EXPECT_EQ(entrada.despacho, QStringLiteral("D1"));
    EXPECT_EQ(entrada.partida, QStringLiteral("P9"));
    EXPECT_DOUBLE_EQ(entrada.cantidad, 7);

    // A delivery note's line invoiced: its goods moved with the note.
    item.ItemPed = QStringLiteral("001");
    l.GuardoFila(0, item, 2, QStringLiteral("FR"));
    EXPECT_TRUE(ItemsComprobante[0].articulo.isEmpty());
    // Only the stock-check entry stays empty; the row itself is stored with its 7 units.
    EXPECT_DOUBLE_EQ(l.FilasItems[0].Unidades, 7);

    l.FilasItems[1].TextoItem1 = QStringLiteral("texto");
    l.FilasItems[1].Talles[3] = 2;
    // Proves the row has units before it is blanked, so that the zero checked afterwards comes
    // from BlanqueoFila.
    ASSERT_DOUBLE_EQ(l.FilasItems[1].Unidades, 7);
    l.BlanqueoFila(1);
    EXPECT_TRUE(ItemsComprobante[1].articulo.isEmpty());
    EXPECT_DOUBLE_EQ(ItemsComprobante[1].cantidad, 0);
    EXPECT_TRUE(l.FilasItems[1].TextoItem1.isEmpty());
    EXPECT_DOUBLE_EQ(l.FilasItems[1].Unidades, 0) << "a blank row keeps no units";
    EXPECT_EQ(l.FilasItems[1].Talles, decltype(FilaItem::Talles){}) << "nor sizes";
    l.Limpio();
}

TEST(LineasComprobante, ElImporteDeLaFilaLlevaLosDosDescuentos)
{
    // The first discount is a fraction and the second a percentage: 0.145 takes off 14.5 %, and 10
    // takes 10 % off what is left.
    EXPECT_DOUBLE_EQ(ImporteFila(100, 2, 0, 0, 2), 200);
    EXPECT_DOUBLE_EQ(ImporteFila(100, 2, 0.145, 10, 2), 153.9); // 200 x 0.855 x 0.9
    // 33.333 x 3 is 99.999, which rounds to 100 at the two decimals asked for.
    EXPECT_DOUBLE_EQ(ImporteFila(33.333, 3, 0, 0, 2), 100);
}

} // namespace
