// The reception's amounts through the voucher's one tax pass and its loaders: the header's
// factors, the VAT perception's minimum, every tax line kept in the total whatever the current
// item taxes, items taken out leaving nothing behind, both currencies with and without a rate,
// and the order's and the returned voucher's rows as the table receives them.

#include "RecepcionDePrueba.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

using namespace PruebasRecepcion;
using Recepcion::Cajas;
using SesionFacturacion::Operacion;

// The tests share the fixture's rows and helpers and add nothing to it; the class gives the suite
// its own name. The usual path is to take a session from sesion(), fill its header, call
// CalculoFactores() so the factors follow that header, add items with AgregoItem() and read the
// boxes of Totales(). The loader tests put LeoItemsOrden() or LeoItemsRecepcion() in place of the
// hand-made items. Country, minimum and surcharge come from the global DatosGenerales, so a test
// sets them before the step that uses them.
class SesionRecepcionPrueba : public RecepcionDePrueba
{
};

// The two discounts apply one after the other and are not added: 10 and 5 leave 0.90 x 0.95 =
// 0.855, so the factor is 14.5 and not 15. Twice 33.333 gives 55.5551, which must come out rounded
// to 55.56. The surcharge is a rate per 30 days: 3 over 60 days is 0.06.
TEST_P(SesionRecepcionPrueba, LosFactoresDeLaCabeceraSalenDeBonificacionesYPlazo)
{
    struct Caso
    {
        double bonificacion1, bonificacion2;
        double recargo;
        int dias;
        double bonificacion, tasaRecargo;
    };
    for (const Caso &k : {Caso{10, 5, 0, 0, 14.5, 0}, Caso{33.333, 33.333, 0, 0, 55.56, 0},
                          Caso{50, 50, 0, 0, 75, 0}, Caso{0, 0, 3, 60, 0, 0.06}}) {
        SesionRecepcion s = sesion();
        DatosGenerales.RecargoFin = k.recargo;
        s.cabecera.bonificacion1 = k.bonificacion1;
        s.cabecera.bonificacion2 = k.bonificacion2;
        // The term is the distance from the issue date to the due date, so only the due date has
        // to move.
        s.cabecera.vencimiento = s.cabecera.emision.addDays(k.dias);
        s.CalculoFactores();
        EXPECT_DOUBLE_EQ(s.reglas.tasas.Bonificacion, k.bonificacion) << k.bonificacion1;
        EXPECT_NEAR(s.reglas.tasas.TasaRecargo, k.tasaRecargo, 1e-12) << k.dias;
    }
}

// A perception equal to the minimum is dropped, one above it stays: 3 against 3 leaves 121, 3
// against 2.99 leaves 124. When the voucher this one is applied to carried a perception, the
// minimum no longer removes it.
TEST_P(SesionRecepcionPrueba, LaPercepcionIvaEnElMinimoSeQuitaSalvoQueLaTrajeraElAplicado)
{
    struct Caso
    {
        double minimo;
        double percepcionAplicada;
        double caja7, total;
    };
    // 100 with VAT 21 and a perception of 3.
    for (const Caso &k : {Caso{3, 0, 0, 121}, Caso{2.99, 0, 3, 124}, Caso{3, 5, 3, 124}}) {
        DatosGenerales.MinimoPerc = k.minimo;
        SesionRecepcion s = sesion();
        if (k.percepcionAplicada != 0) {
            s.cabecera.aplicacionS = QStringLiteral("0001");
            s.cabecera.aplicacion = QStringLiteral("00000100");
            s.cabecera.percepcionIvaAplicada = k.percepcionAplicada;
            // The header has changed since the session was made, so the factors are worked out
            // again before the first item is taxed.
            s.CalculoFactores();
        }
        ASSERT_TRUE(s.AgregoItem(linea("A3", 1, 100)));
        EXPECT_DOUBLE_EQ(s.Totales()[Recepcion::kCajaPercepcionIva], k.caja7) << k.minimo;
        EXPECT_DOUBLE_EQ(s.Totales()[Recepcion::kCajaTotal], k.total) << k.minimo;
    }
}

// The second item has no internal tax, and adding it must not wipe the 10 of the first from its
// box or from the total. The customs perception belongs to the header and counts once however many
// items there are: 300 + 63 + 10 + 7 = 380.
TEST_P(SesionRecepcionPrueba, ElTotalConservaLosImpuestosDeOtrosItemsYLaPercepcionAduanera)
{
    SesionRecepcion s = sesion();
    s.cabecera.percepcionAduana = 7;
    s.CalculoFactores();
    ASSERT_TRUE(s.AgregoItem(linea("A2", 1, 100))); // 100 + 21 + 10 internal
    ASSERT_TRUE(s.AgregoItem(linea("A1", 2, 100))); // 200 + 42
    const Cajas &t = s.Totales();
    EXPECT_DOUBLE_EQ(t[6], 10) << "the internal tax of the first item";
    EXPECT_DOUBLE_EQ(t[4], 63);
    EXPECT_DOUBLE_EQ(t[Recepcion::kCajaAduana], 7);
    EXPECT_DOUBLE_EQ(t[Recepcion::kCajaTotal], 300 + 63 + 10 + 7);
    EXPECT_DOUBLE_EQ(t[Recepcion::kCajaUnidades], 3);
}

// Adding an item and removing it must move the same amounts in each box. The three articles bring
// VAT, an internal tax and a perception, so different boxes are touched, and the discounts make
// the amounts uneven.
TEST_P(SesionRecepcionPrueba, ItemsAgregadosYQuitadosEnCualquierOrdenDejanCadaCajaEnCero)
{
    for (quint32 semilla = 1; semilla <= 20; ++semilla) {
        SCOPED_TRACE(semilla);
        // The seeds are fixed, and the trace prints the one in use, so a failing sequence can be
        // run again.
        QRandomGenerator azar(semilla);
        SesionRecepcion s = sesion();
        s.cabecera.bonificacion1 = 7.5;
        s.CalculoFactores();
        const char *articulos[] = {"A1", "A2", "A3"};
        // Between two and nine items, with 1 to 50 units, prices up to 999.99 and whole discounts
        // from 0 to 29.
        const int n = 2 + int(azar.bounded(8));
        for (int i = 0; i < n; ++i) {
            RegistroItemRecepcion r = linea(articulos[azar.bounded(3)], 1 + azar.bounded(50),
                                            double(azar.bounded(100000)) / 100);
            r.Descuento = float(azar.bounded(30));
            ASSERT_TRUE(s.AgregoItem(r));
        }
        // The list holds the row numbers given when the items were added, and each is drawn once.
        // The test therefore relies on a row keeping its number while others are removed.
        QList<int> filas;
        for (int i = 0; i < n; ++i)
            filas << i;
        while (!filas.isEmpty())
            s.EliminoItem(filas.takeAt(int(azar.bounded(qint64(filas.size())))));
        for (int c = 0; c < Recepcion::kCajas; ++c)
            EXPECT_NEAR(s.Totales()[std::size_t(c)], 0, 1e-9) << "box " << c;
    }
}

// A voucher in foreign currency multiplies by the rate, 100 x 3.5 = 350, and a local one divides,
// 350 / 3.5 = 100. With a rate of 0 the local voucher leaves the other box at 0, while its own
// total stays at 350.
TEST_P(SesionRecepcionPrueba, LaCajaDeLaOtraMonedaConvierteSinDividirPorCero)
{
    struct Caso
    {
        const char *moneda;
        double cotizacion, precio, otra;
    };
    for (const Caso &k :
         {Caso{"E", 3.5, 100, 350}, Caso{"L", 3.5, 350, 100}, Caso{"L", 0, 350, 0}}) {
        SesionRecepcion s = sesion();
        s.cabecera.monedaOrigen = QLatin1String(k.moneda);
        s.cabecera.cotizacion = k.cotizacion;
        s.CalculoFactores();
        // This article brings no tax, so the total equals the price and the other box shows the
        // conversion alone.
        ASSERT_TRUE(s.AgregoItem(linea("A0", 1, k.precio)));
        EXPECT_DOUBLE_EQ(s.Totales()[Recepcion::kCajaTotal], k.precio) << k.moneda;
        EXPECT_DOUBLE_EQ(s.Totales()[Recepcion::kCajaOtraMoneda], k.otra) << k.moneda;
    }
}

// The tax is taken on the full price and lies inside it: 113 x 0.13 = 14.69, which leaves 98.31 as
// the net. Dividing by 1.13 would give 13 and 100 instead. The total stays at 113 because nothing
// is added on top.
TEST_P(SesionRecepcionPrueba, EnBoliviaElPrecioGuardadoConservaSuIva)
{
    DatosGenerales.PAIS = QStringLiteral("B");
    // The tax code keeps its name 21 but is given a rate of 13 here, so the name must not be read
    // as the rate.
    impuesto("21", "DCCCC", {13, 0, 0, 0});
    SesionRecepcion s = sesion();
    ASSERT_TRUE(s.AgregoItem(linea("A1", 1, 113)));
    const Recepcion::FilaRecepcion &f = s.items.filas[0];
    EXPECT_DOUBLE_EQ(f.Precio, 113);
    EXPECT_DOUBLE_EQ(f.IvaT1, 14.69);
    EXPECT_DOUBLE_EQ(f.GravT1, 98.31);
    EXPECT_DOUBLE_EQ(s.Totales()[Recepcion::kCajaTotal], 113);
}

// Installation ZOBE's extra quantity belongs to its sales: a reception's rows carry none, and
// their taxes are those of their units.
TEST_P(SesionRecepcionPrueba, EnZobeLosImpuestosDelItemSonLosDeSusUnidades)
{
    impuesto("21", "DCCCC", {21, 0, 0, 0});
    DatosGenerales.NMOD = QStringLiteral("ZOBE");
    SesionRecepcion s = sesion();
    const bool agregado = s.AgregoItem(linea("A1", 2, 100));
    // Cleared before the assertion, which leaves the test when it fails: the global value would
    // otherwise reach the tests that run afterwards.
    DatosGenerales.NMOD.clear();
    ASSERT_TRUE(agregado);
    // 2 x 100 at 21% is 42.
    EXPECT_DOUBLE_EQ(s.items.filas[0].IvaT1, 42);
    EXPECT_DOUBLE_EQ(s.Totales()[Recepcion::kCajaTotal], 242);
}

// The taxes are calculated and shown in their boxes, 21 and 3, but they do not enter the total,
// which stays at 100 where other countries would reach 124.
TEST_P(SesionRecepcionPrueba, EnBrasilLosImpuestosQuedanEnElPrecioYElTotalEsElNeto)
{
    DatosGenerales.PAIS = QStringLiteral("Z");
    SesionRecepcion s = sesion();
    ASSERT_TRUE(s.AgregoItem(linea("A3", 1, 100)));
    EXPECT_DOUBLE_EQ(s.Totales()[4], 21) << "the line is shown";
    EXPECT_DOUBLE_EQ(s.Totales()[Recepcion::kCajaPercepcionIva], 3);
    EXPECT_DOUBLE_EQ(s.Totales()[Recepcion::kCajaTotal], 100);
}

// The order's rows as the loader offers them: (kind, rows, option 14 barred and manual load)
// → the rows taken as "article units price".
TEST_P(SesionRecepcionPrueba, LaCargaDeLaOrdenOfreceLoPendienteSegunElTipo)
{
    // Each row of filas reads item, article, ordered and received quantity.
    struct Caso
    {
        const char *nombre;
        const char *codigo;
        std::initializer_list<const char *> filas;
        bool manualSinSugerir;
        QStringList esperadas;
    };
    // An invoice takes what is still pending: 10 - 10 leaves nothing and the row is skipped, 5 - 2
    // gives 3. A return takes the fully received row instead. With option 14 and a manual load the
    // row still comes in, but with 0 units and not the pending 7. A row whose tax code does not
    // exist is left out and reported, and the load still succeeds with the others.
    const Caso casos[] = {
        {"recibido del todo: no para una factura",
         "RC",
         {"001,A1,10,10", "002,A2,5,2"},
         false,
         {"A2 3 10.00"}},
        {"recibido del todo: sí para una devolución",
         "DV",
         {"001,A1,10,10"},
         false,
         {"A1 10 10.00"}},
        {"la opción 14 pone cero", "RC", {"001,A1,10,3"}, true, {"A1 0 10.00"}},
        {"un código de impuesto que no existe",
         "RC",
         {"001,SX,4,0", "002,A1,4,0"},
         false,
         {"A1 4 10.00"}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        // Each case writes its order anew, so the rows of the previous one are removed first.
        ejecuto(QStringLiteral("DELETE FROM OCITEMS"));
        ejecuto(QStringLiteral("DELETE FROM OCCABEZA"));
        orden(k.filas);
        SesionRecepcion s = sesion(k.codigo);
        conOrden(s);
        Recepcion::Servicios servicios;
        servicios.PreguntoAutomatica = [&] { return !k.manualSinSugerir; };
        if (k.manualSinSugerir)
            s.cabecera.opciones[14] = u'S';
        // Earlier messages are dropped so that the check with vio() speaks for this load alone.
        dialogos.olvido();
        ASSERT_TRUE(s.LeoItemsOrden(servicios, QStringLiteral("T")));
        QStringList tomadas;
        // ultimaFila is the index of the last row and not a count, hence the inclusive bound.
        for (int f = 0; f <= s.items.ultimaFila; ++f)
            tomadas << s.items.filas[std::size_t(f)].articulo + u' ' +
                           QString::number(s.items.filas[std::size_t(f)].Unidades) + u' ' +
                           QString::number(s.items.filas[std::size_t(f)].Precio, 'f', 2);
        EXPECT_EQ(tomadas, k.esperadas);
        // The message is expected only where the first of two rows is the SX one. The first case
        // also has two rows, but must stay silent.
        EXPECT_EQ(vio(QStringLiteral("No se cargaron los items 001 (SX)")),
                  k.filas.size() == 2 && QString::fromLatin1(*k.filas.begin()).contains("SX"));
    }
}

// The user is asked once whether the order's rows are accepted automatically, and the load
// follows that one answer.
TEST_P(SesionRecepcionPrueba, LaCargaDeLaOrdenPreguntaUnaSolaVezSiAceptaSola)
{
    orden({"001,A1,10,0", "002,A2,5,0"});
    SesionRecepcion s = sesion();
    conOrden(s);
    int preguntas = 0;
    Recepcion::Servicios servicios;
    // It says yes the first time and no afterwards, so asking again for the second row would show
    // both in the counter and in the rows taken.
    servicios.PreguntoAutomatica = [&preguntas] { return ++preguntas == 1; };
    ASSERT_TRUE(s.LeoItemsOrden(servicios, QStringLiteral("T")));
    EXPECT_EQ(preguntas, 1);
    EXPECT_EQ(s.items.ultimaFila, 1) << "both rows accepted as the one answer said";
}

// Without a frozen price the order's own 10 is ignored. In local currency the last purchase price
// of 20 rises by the 10% update to 22, and in foreign currency the separate foreign price of 4 is
// used as it stands, with no conversion. With a frozen price the order's 10 is kept and converted:
// 10 / 3 = 3.33, rounded to two decimals.
TEST_P(SesionRecepcionPrueba, UnPrecioNoCongeladoEsElUltimoDeCompraConLaActualizacion)
{
    ejecuto(
        QStringLiteral("UPDATE ARTICULO SET PRULTCPAML = 20, PRULTCPAME = 4 WHERE NUMERO = 'A1'"));
    orden({"001,A1,5,0"});
    struct Caso
    {
        const char *congela;
        const char *moneda;
        double cotizacion, actualizacion, precio;
    };
    for (const Caso &k :
         {Caso{"N", "L", 1, 10, 22}, Caso{"N", "E", 5, 0, 4}, Caso{"S", "E", 3, 0, 3.33}}) {
        SesionRecepcion s = sesion();
        conOrden(s);
        s.cabecera.congela = QLatin1String(k.congela);
        s.cabecera.monedaOrigen = QLatin1String(k.moneda);
        s.cabecera.cotizacion = k.cotizacion;
        s.cabecera.actualizacion = k.actualizacion;
        s.CalculoFactores();
        ASSERT_TRUE(s.LeoItemsOrden({}, QStringLiteral("T")));
        EXPECT_DOUBLE_EQ(s.items.filas[0].Precio, k.precio) << k.congela << k.moneda;
    }
}

// One row more than the session can hold. The load must return false and give the message, while
// the 400 rows already taken stay in place, the last at index 399.
TEST_P(SesionRecepcionPrueba, LaCargaSeDetieneEnLaFila400YLoDice)
{
    QStringList filas;
    // The item numbers are padded with zeros to three digits, so their order as text is also their
    // numeric order.
    for (int i = 1; i <= 401; ++i)
        filas << QStringLiteral("%1,A1,1,0").arg(i, 3, 10, QLatin1Char('0'));
    ejecuto(QStringLiteral("INSERT INTO OCCABEZA (PROVEEDOR,NUMERO,USRAPROB,CONGELA) VALUES "
                           "('0000010','000100000007','JEFE','S')"));
    for (const QString &f : filas) {
        const QStringList p = f.split(u',');
        ejecuto(QStringLiteral("INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,CANTPED,"
                               "BULTPED,CANTREC,BULTREC,PRECIO,CUMPLIDO) VALUES ('0000010',"
                               "'000100000007','%1','A1',1,1,0,0,1,'N')")
                    .arg(p[0]));
    }
    SesionRecepcion s = sesion();
    conOrden(s);
    EXPECT_FALSE(s.LeoItemsOrden({}, QStringLiteral("T")));
    EXPECT_EQ(s.items.ultimaFila, 399);
    EXPECT_TRUE(vio(QStringLiteral("La cantidad de items ha superado el maximo de 400")));

    // A returned goods voucher of 401 items stops at the same row with the same message.
    dialogos.olvido();
    // The order's message has just been dropped, because the same text is expected again and the
    // old one would satisfy the check by itself. Item numbers take four digits here, against three
    // in the order.
    for (int i = 1; i <= 401; ++i)
        ejecuto(QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,"
                               "UNIDADES,BULTOS,PRECIOML) VALUES ('2026-02-01','FA','000100000009',"
                               "'A','%1','A1',1,1,5)")
                    .arg(i, 4, 10, QLatin1Char('0')));
    // A return finds the goods voucher through its header: these three values match the date, the
    // code and the number of the items inserted above.
    SesionRecepcion d = sesion("DV");
    d.cabecera.contableAplicado = QDate(2026, 2, 1);
    d.cabecera.codigoAplicado = QStringLiteral("FA");
    d.cabecera.itemsAplicados = QStringLiteral("000100000009");
    EXPECT_FALSE(d.LeoItemsRecepcion({}, QStringLiteral("T")));
    EXPECT_EQ(d.items.ultimaFila, 399);
    EXPECT_TRUE(vio(QStringLiteral("La cantidad de items ha superado el maximo de 400")));
}

// The control looks across rows of the same article. A number repeated inside a single item, or
// shared by two different articles, lets the confirmation go on.
TEST_P(SesionRecepcionPrueba, UnaSerieRepetidaEnDosItemsDelArticuloDetieneLaConfirmacion)
{
    struct Caso
    {
        const char *nombre;
        const char *segundo;
        QStringList series1, series2;
        bool repetida;
    };
    const Caso casos[] = {
        {"dos items del artículo", "A1", {"S1", "S2"}, {"S3", "S2"}, true},
        {"en un solo item", "A1", {"S1", "S1"}, {"S3"}, false},
        {"artículos distintos", "A2", {"S1"}, {"S1"}, false},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        SesionRecepcion s = sesion();
        RegistroItemRecepcion a = linea("A1", 2, 1), b = linea(k.segundo, 2, 1);
        for (int i = 0; i < k.series1.size(); ++i)
            a.Series[std::size_t(i)] = k.series1[i];
        for (int i = 0; i < k.series2.size(); ++i)
            b.Series[std::size_t(i)] = k.series2[i];
        ASSERT_TRUE(s.AgregoItem(a));
        ASSERT_TRUE(s.AgregoItem(b));
        dialogos.olvido();
        // The control returns true when the confirmation may go on, so the expectation is the
        // opposite of repetida.
        EXPECT_EQ(s.ControloSerie(QStringLiteral("T")), !k.repetida);
        // The message names the later item first and then the one that already had the number.
        EXPECT_EQ(vio(QStringLiteral("El numero de serie S2 del item 002\nse repite en el "
                                     "item 001")),
                  k.repetida);
    }
}

TEST_P(SesionRecepcionPrueba, LaSesionComoTextoVuelveIgual)
{
    SesionRecepcion s = sesion();
    s.cabecera.despacho = QStringLiteral("D1");
    RegistroItemRecepcion r = linea("A2", 3, 12.5);
    r.Series[0] = QStringLiteral("X1");
    r.VtoSeries[0] = QStringLiteral("01/01/2027");
    ASSERT_TRUE(s.AgregoItem(r));
    // An entry line after an empty one, and the grid's empty lines after it, come back too.
    s.asiento.lineas(0, 0) = QStringLiteral("4.1.01");
    s.asiento.lineas(2, 0) = QStringLiteral("2.1.01");
    s.asiento.lineas(2, 3) = QStringLiteral("H");
    SesionRecepcion leida;
    // The reading session starts with a single entry line, so the text has to bring the number of
    // lines with it and the grid has to grow to match.
    leida.asiento.lineas.Redimensiono(1, s.asiento.lineas.Columnas());
    ASSERT_TRUE(leida.SesionDeTexto(s.SesionEnTexto()));
    // Comparing the two texts covers whatever the text carries. The checks after it look at
    // members directly, since a value missing from both texts would pass unnoticed here.
    EXPECT_EQ(leida.SesionEnTexto(), s.SesionEnTexto());
    EXPECT_EQ(leida.asiento.lineas.Filas(), s.asiento.lineas.Filas());
    EXPECT_EQ(leida.asiento.lineas(2, 3), QStringLiteral("H"));
    EXPECT_TRUE(leida.asiento.lineas(1, 0).isEmpty());
    EXPECT_EQ(leida.percepciones.Filas(), s.percepciones.Filas());
    const Recepcion::FilaRecepcion &fila = leida.items.filas[0];
    EXPECT_EQ(fila.articulo, QStringLiteral("A2"));
    EXPECT_EQ(fila.Unidades, 3);
    EXPECT_EQ(fila.Precio, 12.5);
    // The record keeps the serial numbers in separate slots, the stored row in one string, so the
    // first number is looked for at its beginning.
    EXPECT_TRUE(fila.Series.startsWith(QStringLiteral("X1")));
    EXPECT_EQ(leida.cabecera.despacho, QStringLiteral("D1"));
    // Read over a session holding other values, the blank and zero members come back blank and
    // zero, though the text leaves them out.
    SesionRecepcion otra = sesion();
    // This session is filled with values the text does not carry, such as the lot P9, so anything
    // the reading fails to reset would remain visible.
    RegistroItemRecepcion llena = linea("A2", 5, 7);
    llena.Partida = QStringLiteral("P9");
    ASSERT_TRUE(otra.AgregoItem(llena));
    otra.cabecera.despacho = QStringLiteral("D9");
    otra.cabecera.cotizacion = 3;
    ASSERT_TRUE(otra.SesionDeTexto(s.SesionEnTexto()));
    EXPECT_EQ(otra.SesionEnTexto(), s.SesionEnTexto());
    EXPECT_TRUE(otra.items.filas[0].Partida.isEmpty());
    EXPECT_EQ(otra.cabecera.cotizacion, s.cabecera.cotizacion);
    EXPECT_EQ(leida.Totales(), s.Totales());
    EXPECT_EQ(leida.cabecera.tipo.tipo, QStringLiteral("FP"));
    // An object with no session in it is refused with false and is not read as an empty session.
    EXPECT_FALSE(leida.SesionDeTexto("{}"));
}

// The line handed to the item dialog carries what the dialog reads of the header: the
// accounting date its average-cost check compares with, the currency, the rate and the price
// percentage.
TEST_P(SesionRecepcionPrueba, LaLineaLlevaAlDialogoLoQueEsteLeeDeLaCabecera)
{
    // The header is filled before the item is added, and Registro() then joins the stored row with
    // these header values to make the record.
    SesionRecepcion s = sesion();
    s.cabecera.contable = QDate(2026, 3, 5);
    s.cabecera.monedaOrigen = QStringLiteral("E");
    s.cabecera.cotizacion = 3.5;
    s.cabecera.actualizacion = 10;
    ASSERT_TRUE(s.AgregoItem(linea("A1", 2, 10)));
    const RegistroItemRecepcion r = s.Registro(0);
    EXPECT_EQ(r.DiaContable(), QDate(2026, 3, 5));
    EXPECT_EQ(r.Moneda, QStringLiteral("E"));
    EXPECT_DOUBLE_EQ(r.Cotizacion, 3.5);
    // The percentage is held as a float in the record, so it is compared with float precision.
    EXPECT_FLOAT_EQ(r.PorcentajePrecio, 10.f);
}

// Runs the suite's TEST_P cases on the test engines; without an instantiation they would have no
// parameter to run with.
TMOX_MOTORES_DE_PRUEBA(SesionRecepcionPrueba);

} // namespace
