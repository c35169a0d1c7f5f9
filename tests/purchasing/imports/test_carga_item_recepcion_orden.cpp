// The reception item dialog's work on each engine: serials loaded from a start number, the
// serials a quantity needs, and the acceptance's checks (message and control to focus) with
// every serial checked against the grid and the serial master however it was entered.

#include "CargaItemRecepcionOrden.h"
#include "EmpresaRecepcionOrden.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace PruebasRecepcionOrden;

class CargaItemRecepcionOrdenPrueba : public EmpresaRecepcionOrden
{
};

TEST(SeriesAutomaticasRecepcionOrden, CadaNumeroLlevaElAnchoDelPrimero)
{
    struct Caso
    {
        const char *inicio;
        double cantidad;
        QStringList series;
    };
    // The start's width is kept by dropping the carry: "99" is followed by "00", while "0998" has
    // room for "1000". A fractional quantity goes to the nearest whole, halves to the even one:
    // 2.5 gives two serials, 3.5 gives four. Without a start number the list is empty.
    const Caso casos[] = {
        {"0998", 4, {"0998", "0999", "1000", "1001"}},
        {"99", 2, {"99", "00"}},
        {"7", 2.5, {"7", "8"}},
        {"7", 3.5, {"7", "8", "9", "0"}},
        {"", 3, {}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.inicio);
        EXPECT_EQ(RecepcionImportacion::SeriesAutomaticas(QLatin1String(k.inicio), k.cantidad),
                  k.series);
    }
    // Asking for 41 is no error at this level: the list just stops at 40 serials. The acceptance
    // below is what refuses that quantity with a message.
    const QStringList cuarenta = RecepcionImportacion::SeriesAutomaticas(QStringLiteral("001"), 41);
    ASSERT_EQ(cuarenta.size(), 40);
    EXPECT_EQ(cuarenta.last(), QStringLiteral("040"));
    // Three packages of ten, their serials counted by package: three.
    EXPECT_EQ(RecepcionImportacion::SeriesRequeridas(3, 30, true), 3);
    EXPECT_EQ(RecepcionImportacion::SeriesRequeridas(3, 30, false), 30);
}

// Failing input → message and the control to focus; a line that passes, its serials as kept.
TEST_P(CargaItemRecepcionOrdenPrueba, CadaControlDeLaAceptacionTieneSuMensajeYFoco)
{
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,INVENTARIO,DOBLEMED,PARTIDA) "
                           "VALUES ('DM','Chapa','S','S','S')"));
    // YA1 is stored for S1, the article each case starts with, so the check against the master has
    // something to find.
    ejecuto(QStringLiteral("INSERT INTO NROSERIE (ARTICULO,NUMERO) VALUES ('S1','YA1')"));
    struct Caso
    {
        const char *nombre;
        std::function<void(RI::AceptacionItemOrden &)> carga;
        const char *mensaje; // nullptr: none
        const char *foco;    // "": the line passes
    };
    // Loading replaces what the grid held: a case that loads N1 alone is left with one serial, not
    // with N1 beside the N2 loaded before it.
    const auto series = [](RI::AceptacionItemOrden &a, const QStringList &lista) {
        RI::CargoSeriesEnGrilla(a.series, lista, {});
    };
    const Caso casos[] = {
        {"sin articulo", [](RI::AceptacionItemOrden &a) { a.articulo.clear(); },
         "Articulo Inexistente", "TXTArticulo"},
        {"articulo borrado", [](RI::AceptacionItemOrden &a) { a.articulo = QStringLiteral("ZZ"); },
         "Articulo Inexistente", "TXTArticulo"},
        {"doble medida sin bultos",
         [](RI::AceptacionItemOrden &a) {
             a.articulo = QStringLiteral("DM");
             a.bultos = 0;
         },
         nullptr, "TXTBultos"},
        {"41 series", [](RI::AceptacionItemOrden &a) { a.cantidad = a.bultos = 41; },
         "La Cantidad ingresada no puede superar el valor de 40.", "TXTCantidad"},
        {"41 series con la cantidad cerrada",
         [](RI::AceptacionItemOrden &a) {
             // The grid still holds two serials, so this also fixes an order: the limit of 40 is
             // checked before the serials are counted, or the count's message would come out
             // instead. With the quantity closed, the focus goes to the packages.
             a.cantidad = a.bultos = 41;
             a.cantidadHabilitada = false;
         },
         "La Cantidad ingresada no puede superar el valor de 40.", "TXTBultos"},
        {"falta una serie",
         [&series](RI::AceptacionItemOrden &a) { series(a, {QStringLiteral("N1")}); },
         "Números de serie Ingresados No coinciden con la cantidad.", "TBLNumeroSerie"},
        {"una serie pegada dos veces",
         [&series](RI::AceptacionItemOrden &a) {
             // Two serials for a quantity of two: the count agrees, so the repetition is what
             // stops the line.
             series(a, {QStringLiteral("N1"), QStringLiteral("N1")});
         },
         "Número de Serie Duplicado", "TBLNumeroSerie"},
        {"una serie que ya entro",
         [&series](RI::AceptacionItemOrden &a) {
             series(a, {QStringLiteral("N1"), QStringLiteral("YA1")});
         },
         "Número de Serie Existente", "TBLNumeroSerie"},
        {"tres bultos de diez con series por bulto",
         [&series](RI::AceptacionItemOrden &a) {
             // Three serials for thirty units pass only because they are counted by package.
             a.bultos = 3;
             a.cantidad = 30;
             a.seriePorBulto = true;
             series(a, {QStringLiteral("N1"), QStringLiteral("N2"), QStringLiteral("N3")});
         },
         nullptr, ""},
        {"partida abierta y vacia",
         [](RI::AceptacionItemOrden &a) {
             // DM keeps the two packages of the starting line here, so it gets past the check that
             // stopped the earlier DM case and reaches the batch.
             a.articulo = QStringLiteral("DM");
             a.partidaAbierta = true;
         },
         nullptr, "TXTPartida"},
        {"la linea pasa", [](RI::AceptacionItemOrden &) {}, nullptr, ""},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        // Each case gets a fresh line that would pass and then spoils or changes it, so the change
        // has to run after these values are set. The last case changes nothing and proves that the
        // starting line is valid.
        RI::AceptacionItemOrden a;
        a.articulo = QStringLiteral("S1");
        a.fechaContable = QDate(2026, 3, 2);
        a.cantidad = a.bultos = 2;
        a.cantidadHabilitada = a.bultosHabilitados = true;
        a.titulo = QStringLiteral("T");
        series(a, {QStringLiteral("N1"), QStringLiteral("N2")});
        k.carga(a);
        // The whole list of messages is compared below, so those of earlier cases have to go
        // first.
        dialogos.olvido();
        EXPECT_EQ(RI::ControloAceptacionItem(a), QLatin1String(k.foco));
        if (k.mensaje)
            EXPECT_EQ(dialogos.textos(), QStringList{QString::fromUtf8(k.mensaje)});
        else
            EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    }
}

// A serial typed longer than 15 characters keeps its last 15; the record takes the grid's
// slots in order, without line breaks or tabs.
TEST_P(CargaItemRecepcionOrdenPrueba, LasSeriesVuelvenAlRegistroEnSuOrden)
{
    RI::AceptacionItemOrden a;
    a.articulo = QStringLiteral("S1");
    a.fechaContable = QDate(2026, 3, 2);
    a.cantidad = a.bultos = 3;
    a.titulo = QStringLiteral("T");
    // The first serial has 16 characters and loses its leading A, the second loses its tab. The
    // expiry is given once for the whole load and is checked on the third serial.
    RI::CargoSeriesEnGrilla(
        a.series,
        {QStringLiteral("ABCDEFGHIJKLMNOP"), QStringLiteral("B\t2"), QStringLiteral("C3")},
        QStringLiteral("31/12/2027"));
    EXPECT_EQ(RI::ControloAceptacionItem(a), QString());
    RegistroItemRecepcion r;
    r.TomoSeries(a.series);
    EXPECT_EQ(r.Series[0], QStringLiteral("BCDEFGHIJKLMNOP"));
    EXPECT_EQ(r.Series[1], QStringLiteral("B2"));
    EXPECT_EQ(r.Series[2], QStringLiteral("C3"));
    EXPECT_EQ(r.VtoSeries[2], QStringLiteral("31/12/2027"));
    EXPECT_TRUE(r.Series[3].isEmpty());
    // And back into a grid, row by row.
    const ArregloLineas g = r.GrillaSeries();
    // The grid takes two serials to a row, in columns 0 and 2, so the third one opens row 1.
    EXPECT_EQ(g(0, 0), QStringLiteral("BCDEFGHIJKLMNOP"));
    EXPECT_EQ(g(0, 2), QStringLiteral("B2"));
    EXPECT_EQ(g(1, 0), QStringLiteral("C3"));
}

TMOX_MOTORES_DE_PRUEBA(CargaItemRecepcionOrdenPrueba);

} // namespace
