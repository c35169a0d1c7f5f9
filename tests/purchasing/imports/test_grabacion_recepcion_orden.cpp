// The posting of an import order's reception on each engine, in the one transaction of the
// posting frame: what it writes table by table (goods voucher, stock, dispatch rows, the
// order's and the purchase orders' received quantities, the articles' import data, the
// order's mark, the audit row), the spread over pending purchase-order lines, the average cost
// against a table worked out by hand, and that a failure anywhere, another workstation's
// reception of the same order or a killed workstation leaves nothing in part.

#include "AuditoriaQueRechaza.h"
#include "ConexionQueFalla.h"
#include "EmpresaRecepcionOrden.h"
#include "IntegridadDePrueba.h"
#include "RutasDePrueba.h"
#include "Transaccion.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

namespace {

using namespace PruebasRecepcionOrden;
using PosteoDocumento::Fin;

class GrabacionRecepcionOrdenPrueba : public EmpresaRecepcionOrden
{
protected:
    // Order kOrden of one item, 3 of inventory article P1, alone in the company's receptions.
    RI::SesionRecepcionOrden deUnPerno()
    {
        for (const char *tabla :
             {"OIITEMS", "OICABEZA", "ITCABEZA", "ITITEMS", "STOCK", "AUDITA", "FACPENDIENTES"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        ejecuto(QStringLiteral("DELETE FROM ARTICULO WHERE NUMERO = 'P1'"));
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,INVENTARIO) VALUES "
                               "('P1','Perno','S')"));
        EXPECT_TRUE(GraboOrdenImportacion(kOrden));
        EXPECT_TRUE(GraboItemOrden(kOrden, "001", "P1", 3, 3, 5, 15));
        return RecepcionDeOrden(kOrden);
    }
};

// One reception of five items: an inventory article left at 0 is neither posted nor numbered,
// a non-inventory one at 0 is; dispatch and lot by the articles' marks, one dispatch row per
// dispatch and lot; the order's items, the articles' import data, the mark and the audit row.
TEST_P(GrabacionRecepcionOrdenPrueba, UnaRecepcionEscribeValeStockDespachosOrdenYMarca)
{
    ASSERT_TRUE(GraboOrdenImportacion(kOrden));
    ASSERT_TRUE(GraboItemOrden(kOrden, "001", "P1", 10, 10, 5, 55, "", "",
                               [](ClsOiitems &i) { i.setPOSICION(QStringLiteral("8471.30")); }));
    ASSERT_TRUE(GraboItemOrden(kOrden, "002", "D1", 2, 2, 10, 30));
    ASSERT_TRUE(GraboItemOrden(kOrden, "003", "D2", 1, 1, 10, 12));
    ASSERT_TRUE(GraboItemOrden(kOrden, "004", "NI", 1, 1, 1, 1));
    ASSERT_TRUE(GraboItemOrden(kOrden, "005", "P1", 3, 3, 5, 15));
    ASSERT_TRUE(GraboItemOrden(kOrden, "006", "S1", 2, 2, 10, 20));
    RI::SesionRecepcionOrden s = RecepcionDeOrden(kOrden);
    ASSERT_EQ(s.filas.size(), 6U);
    s.filas[5].series = QStringLiteral("SER1").leftJustified(15) + QStringLiteral("SER2");
    // CALCULADO 55 at COTIZ1 1 and rate 100 for 10 units: 550 each, 5,500 in all.
    EXPECT_DOUBLE_EQ(s.filas[0].precio, 550);
    EXPECT_DOUBLE_EQ(s.filas[0].total, 5500);
    s.filas[1].partida = QStringLiteral("L7");
    s.filas[3].cantidad = s.filas[3].bultos = 0;
    s.filas[4].cantidad = s.filas[4].bultos = 0;
    ASSERT_EQ(posteo(s), Fin::Registrado) << dialogos.textos().join(u'|').toStdString();
    const QStringList e = escrito();
    EXPECT_EQ(e[0], QStringLiteral("IM000100000001X"));
    EXPECT_EQ(e[1], QStringLiteral("0001 P1;0002 D1;0003 D2;0004 NI;0005 S1"));
    EXPECT_EQ(e[2], QStringLiteral("D1 200;D2 100;P1 1000;S1 200"));
    EXPECT_EQ(e[3], QStringLiteral("D1 L7;D2 000000000000"));
    EXPECT_EQ(e[4], QStringLiteral("001 1000;002 200;003 100;004 0;005 0;006 200"));
    EXPECT_EQ(e[6], QStringLiteral("D1  1000 150000;D2  1000 120000;NI  100 0;P1 8471.30 500 "
                                   "55000;S1  1000 100000"));
    EXPECT_EQ(e[7], QStringLiteral("00000001 000100000001 DSP000000001"));
    EXPECT_EQ(e[8], QStringLiteral("000000010100"));
    EXPECT_EQ(e[9], QStringLiteral("S1 SER1 0000020;S1 SER2 0000020"));
    EXPECT_EQ(pendientes(), 0);
    EXPECT_EQ(filas("SELECT CLIENTE || ' ' || ORDENIMP || ' ' || NROCOMPROV || ' ' || CUENTA || ' "
                    "' || TRANSPORTE || ' ' || CAST(COTIZACION AS INTEGER) FROM ITCABEZA"),
              QStringLiteral("0000020 000000010100 000300000123 1105 T1 100"));
    // Dispatch and lot per the article's marks; local and foreign prices; the order's item.
    EXPECT_EQ(filas("SELECT ITEM || '|' || COALESCE(DESPACHO, '') || '|' || COALESCE(PARTIDA, '') "
                    "|| '|' || CAST(ROUND(PRECIOML * 100) AS INTEGER) || '|' || "
                    "CAST(ROUND(PRECIOME * 10000) AS INTEGER) || '|' || CAST(ROUND(TOTALML * 100) "
                    "AS INTEGER) || '|' || ITEMPED FROM ITITEMS ORDER BY ITEM"),
              QStringLiteral("0001|||55000|55000|550000|001;"
                             "0002|DSP000000001|L7|150000|150000|300000|002;"
                             "0003|DSP000000001|000000000000|120000|120000|120000|003;"
                             "0004|||10000|10000|0|004;"
                             "0005|||100000|100000|200000|006"));
    // The order-currency price: 550 local is 5.5 foreign at 100, 5.5 at COTIZ1 1.
    EXPECT_EQ(filas("SELECT ITEM || ' ' || CAST(ROUND(INGRESADO * 1000) AS INTEGER) || ' ' || "
                    "CAST(ROUND(BULTREC * 100) AS INTEGER) FROM OIITEMS WHERE ITEM = '001'"),
              QStringLiteral("001 5500 1000"));
    EXPECT_EQ(CuentaDe(*ConexionGestion,
                       QStringLiteral("SELECT COUNT(*) FROM OICABEZA WHERE ADUANA = '01' AND "
                                      "EMBARQUE = 'EMB1' AND FECHAREC = ? AND FECHADESP = ?"),
                       {QDate(2026, 3, 2), QDate(2026, 2, 20)}),
              1);

    // An order that already had its dispatch keeps it, its customs office, shipment and date.
    const QString otra = QStringLiteral("00000002");
    ASSERT_TRUE(GraboOrdenImportacion(otra, QStringLiteral("PREVIO000001")));
    ASSERT_TRUE(GraboItemOrden(otra, "001", "P1", 1, 1, 5, 5));
    ASSERT_EQ(posteo(RecepcionDeOrden(otra, 2)), Fin::Registrado);
    EXPECT_EQ(filas("SELECT DESPACHO || ' ' || ADUANA || ' ' || EMBARQUE || ' ' || COMPREC FROM "
                    "OICABEZA WHERE ORDENIMP = '00000002'"),
              QStringLiteral("PREVIO000001 09 PREVIO 000100000002"));
    EXPECT_EQ(CuentaDe(*ConexionGestion,
                       QStringLiteral("SELECT COUNT(*) FROM OICABEZA WHERE ORDENIMP = '00000002' "
                                      "AND FECHADESP = ?"),
                       {QDate(2026, 1, 5)}),
              1);
}

// What a row of supplier 0000030 receives, spread over that supplier's pending lines of the
// article in order and item order: each line takes at most what it lacks, a line completed takes
// its whole pending quantity, the spreading stops when the packages are used up, and a named
// order is spread over its own pending lines alike (never the whole row to each).
TEST_P(GrabacionRecepcionOrdenPrueba, LoRecibidoSeRepartePorLasLineasPendientesDeLasCompras)
{
    struct Caso
    {
        const char *nombre;
        const char *ordenCompra; // the row's purchase order, blank for none
        double bultos, cantidad;
        std::function<void()> lineas;
        const char *recibidos; // "NUMERO ITEM BULTREC CANTREC" per line, x100
    };
    const Caso casos[] = {
        {"10 bultos sobre 6 y 8 pendientes", "", 10, 100,
         [this] {
             lineaCompra("000100000001", "001", 6, 60);
             lineaCompra("000100000002", "001", 8, 80);
         },
         "000100000001 001 600 6000;000100000002 001 400 4000"},
        {"la orden nombrada con dos lineas del articulo", "000100000002", 10, 100,
         [this] {
             lineaCompra("000100000001", "001", 6, 60);
             lineaCompra("000100000002", "001", 6, 66, 0, 6);
             lineaCompra("000100000002", "002", 8, 80);
         },
         "000100000001 001 0 0;000100000002 001 600 6600;000100000002 002 400 4000"},
        {"los bultos se acaban antes que las unidades", "", 5, 100,
         [this] {
             lineaCompra("000100000001", "001", 6, 60);
             lineaCompra("000100000002", "001", 8, 80);
         },
         "000100000001 001 500 6000;000100000002 001 0 0"},
        // The whole row goes to its named order: without packages its units all the same, and
        // past what the order's one line lacks.
        {"la orden nombrada sin bultos", "000100000001", 0, 5,
         [this] { lineaCompra("000100000001", "001", 6, 60); }, "000100000001 001 0 500"},
        {"la orden nombrada recibe de más", "000100000001", 8, 80,
         [this] { lineaCompra("000100000001", "001", 6, 60); }, "000100000001 001 800 8000"},
        {"las lineas cumplidas o recibidas quedan fuera", "000100000001", 3, 3,
         [this] {
             lineaCompra("000100000001", "001", 6, 6, 0, 0, "S");
             lineaCompra("000100000001", "002", 6, 6, 6, 6);
             lineaCompra("000100000001", "003", 6, 6, 1, 1);
         },
         "000100000001 001 0 0;000100000001 002 600 600;000100000001 003 400 400"},
    };
    int numero = 0;
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        for (const char *tabla : {"OCITEMS", "OIITEMS", "OICABEZA"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        k.lineas();
        ASSERT_TRUE(GraboOrdenImportacion(kOrden));
        ASSERT_TRUE(GraboItemOrden(kOrden, "001", "P1", k.bultos, k.cantidad, 1, k.cantidad,
                                   "0000030", k.ordenCompra));
        const RI::SesionRecepcionOrden s = RecepcionDeOrden(kOrden, ++numero);
        ASSERT_EQ(s.filas.size(), 1U);
        EXPECT_EQ(s.filas[0].razonSocial, QStringLiteral("Treinta S.R.L."));
        ASSERT_EQ(posteo(s), Fin::Registrado);
        EXPECT_EQ(filas("SELECT NUMERO || ' ' || ITEM || ' ' || CAST(ROUND(BULTREC * 100) AS "
                        "INTEGER) || ' ' || CAST(ROUND(CANTREC * 100) AS INTEGER) FROM OCITEMS "
                        "ORDER BY NUMERO, ITEM"),
                  QString::fromLatin1(k.recibidos));
    }
    // A row without a supplier of its own moves no purchase order.
    for (const char *tabla : {"OCITEMS", "OIITEMS", "OICABEZA"})
        ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
    lineaCompra("000100000001", "001", 6, 60);
    ASSERT_TRUE(GraboOrdenImportacion(kOrden));
    ASSERT_TRUE(GraboItemOrden(kOrden, "001", "P1", 2, 2, 1, 2));
    ASSERT_EQ(posteo(RecepcionDeOrden(kOrden, ++numero)), Fin::Registrado);
    EXPECT_EQ(filas("SELECT CAST(BULTREC AS INTEGER) FROM OCITEMS"), QStringLiteral("0"));
}

// The average cost after the reception against a table worked out by hand, local and foreign:
// stock before, its average cost, and 10 units received at 6.00 (0.06 foreign at 100).
TEST_P(GrabacionRecepcionOrdenPrueba, ElCostoPromedioSigueLaTablaCalculadaAMano)
{
    struct Caso
    {
        const char *nombre;
        double antes;        // units in stock before
        const char *moneda;  // the grid's origin currency
        double pppML, pppME; // expected after, x100 and x10000
    };
    const Caso casos[] = {
        // (10 x 5.00 + 10 x 6.00) / 20
        {"10 a 5.00 y 10 a 6.00", 10, "L", 550, 550},
        {"lo mismo en moneda extranjera", 10, "E", 550, 550},
        // (-5 x 5.00 + 60) / 5
        {"stock negativo antes", -5, "L", 700, 700},
        // -15 + 10 leaves stock negative: the cost is the reception's
        {"sigue negativo despues", -15, "L", 600, 600},
        // nothing before: the reception's
        {"sin stock", 0, "E", 600, 600},
    };
    int numero = 0;
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        for (const char *tabla : {"OIITEMS", "OICABEZA", "STOCK"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        ejecuto(QStringLiteral("UPDATE ARTICULO SET PPPML = 5, PPPME = 0.05 WHERE NUMERO = 'P1'"));
        if (k.antes != 0)
            ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                                   "BULTOS) VALUES ('P1','01','0','0',%1,%1)")
                        .arg(k.antes));
        ASSERT_TRUE(GraboOrdenImportacion(kOrden));
        // CALCULADO 0.6 at COTIZ1 1 for 10 units: 0.06 foreign, 6.00 local at 100.
        ASSERT_TRUE(GraboItemOrden(kOrden, "001", "P1", 10, 10, 0.06, 0.6));
        RI::SesionRecepcionOrden s = RecepcionDeOrden(kOrden, ++numero);
        if (QLatin1String(k.moneda) == QLatin1String("E")) {
            s.cabecera.monedaOrigen = QStringLiteral("E");
            s.filas.clear();
            RI::CargoItemsRecepcion(s, false, {});
            ASSERT_EQ(s.filas.size(), 1U);
            EXPECT_DOUBLE_EQ(s.filas[0].precio, 0.06);
        } else {
            EXPECT_DOUBLE_EQ(s.filas[0].precio, 6);
        }
        ASSERT_EQ(posteo(s), Fin::Registrado);
        EXPECT_EQ(filas("SELECT CAST(ROUND(PPPML * 100) AS INTEGER) || ' ' || CAST(ROUND(PPPME * "
                        "10000) AS INTEGER) FROM ARTICULO WHERE NUMERO = 'P1'"),
                  QStringLiteral("%1 %2").arg(k.pppML).arg(k.pppME));
        // The item keeps the new average and the last purchase in both currencies.
        EXPECT_EQ(
            columna(QStringLiteral("SELECT CAST(ROUND(PPPML * 100) AS INTEGER) || ' ' || "
                                   "CAST(ROUND(PUCML * 100) AS INTEGER) || ' ' || CAST(ROUND(PUCME "
                                   "* 10000) AS INTEGER) FROM ITITEMS WHERE NROCOMP = '") +
                    s.cabecera.numero + u'\''),
            QStringList{QStringLiteral("%1 600 600").arg(k.pppML)});
        ejecuto(QStringLiteral("DELETE FROM ITITEMS"));
    }
}

// Two rows of one article: the second works from the stock and average cost the first left, as
// two receptions would.
TEST_P(GrabacionRecepcionOrdenPrueba, DosFilasDelArticuloPromedianElCostoUnaTrasOtra)
{
    RI::SesionRecepcionOrden s = deUnPerno();
    ejecuto(QStringLiteral("DELETE FROM OIITEMS"));
    ejecuto(QStringLiteral("UPDATE ARTICULO SET PPPML = 5, PPPME = 0.05 WHERE NUMERO = 'P1'"));
    ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,BULTOS) "
                           "VALUES ('P1','01','0','0',10,10)"));
    // 6.00 and 8.00 local at 100, as in the table above.
    ASSERT_TRUE(GraboItemOrden(kOrden, "001", "P1", 10, 10, 0.06, 0.6));
    ASSERT_TRUE(GraboItemOrden(kOrden, "002", "P1", 10, 10, 0.08, 0.8));
    s = RecepcionDeOrden(kOrden);
    ASSERT_EQ(s.filas.size(), 2U);
    ASSERT_EQ(posteo(s), Fin::Registrado) << dialogos.textos().join(u'|').toStdString();
    // (10 x 5.00 + 10 x 6.00) / 20, then (20 x 5.50 + 10 x 8.00) / 30.
    EXPECT_EQ(filas("SELECT CAST(ROUND(PPPML * 100) AS INTEGER) || ' ' || CAST(ROUND(PRULTCPAML * "
                    "100) AS INTEGER) FROM ARTICULO WHERE NUMERO = 'P1'"),
              QStringLiteral("633 800"));
    EXPECT_EQ(filas("SELECT ITEM || ' ' || CAST(ROUND(PPPML * 100) AS INTEGER) FROM ITITEMS ORDER "
                    "BY ITEM"),
              QStringLiteral("0001 550;0002 633"));
    EXPECT_EQ(escrito()[2], QStringLiteral("P1 3000"));
}

// A failure at any statement of the posting leaves nothing written and the pending row for the
// next attempt, which posts the same number.
TEST_P(GrabacionRecepcionOrdenPrueba, UnaFallaEnCualquierSentenciaNoDejaNadaYElReintentoGraba)
{
    lineaCompra("000100000001", "001", 6, 6);
    ASSERT_TRUE(GraboOrdenImportacion(kOrden));
    ASSERT_TRUE(GraboItemOrden(kOrden, "001", "P1", 4, 4, 5, 20, "0000030", "000100000001"));
    ASSERT_TRUE(GraboItemOrden(kOrden, "002", "D1", 1, 1, 5, 5));
    ASSERT_TRUE(GraboItemOrden(kOrden, "003", "S1", 1, 1, 5, 5));
    RI::SesionRecepcionOrden s = RecepcionDeOrden(kOrden);
    s.filas[2].series = QStringLiteral("N1");
    const QStringList antes = escrito();
    const auto numero = [&](ComprobantePendiente &pendiente) {
        return PosteoDocumento::Numero(
            pendiente, [] { return true; }, [&] { return RI::Pendiente(s, QStringLiteral("I")); },
            QStringLiteral("T"));
    };
    QStringList sentencias;
    {
        Transaccion ensayo(*ConexionGestion);
        ComprobantePendiente pendiente(ComprobantePendiente::RecepcionImportacion);
        ASSERT_TRUE(numero(pendiente));
        ConexionQueFalla registro(*ConexionGestion, 1 << 30);
        ASSERT_EQ(RI::Registro(s, &pendiente, QStringLiteral("T")), Fin::Registrado);
        sentencias = registro.sentencias();
    }
    ASSERT_EQ(escrito(), antes);
    QStringList tablas;
    for (int enesima = 1; enesima <= sentencias.size(); ++enesima) {
        const QString &sentencia = sentencias[enesima - 1];
        // An audit row the database refuses stops nothing (UnaAuditoriaQueLaBaseRechaza...).
        if (sentencia.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) ||
            sentencia.contains(QLatin1String("AUDITA")))
            continue;
        SCOPED_TRACE(sentencia.toStdString());
        tablas << sentencia.trimmed().section(u' ', 0, 2);
        ComprobantePendiente pendiente(ComprobantePendiente::RecepcionImportacion);
        ASSERT_TRUE(numero(pendiente));
        Fin fin = Fin::Registrado;
        {
            ConexionQueFalla falla(*ConexionGestion, enesima);
            fin = RI::Registro(s, &pendiente, QStringLiteral("T"));
        }
        EXPECT_EQ(fin, Fin::Fallido);
        EXPECT_EQ(escrito(), antes);
        EXPECT_EQ(pendientes(), 1);
        ejecuto(QStringLiteral("DELETE FROM FACPENDIENTES"));
    }
    EXPECT_TRUE(finales.isEmpty());
    // The order's mark is the first write after the pending row is taken.
    ASSERT_GE(tablas.size(), 2);
    EXPECT_EQ(tablas[1], QStringLiteral("UPDATE OICABEZA SET"));
    const QString todas = tablas.join(u'|');
    for (const char *tabla : {"OICABEZA", "ITCABEZA", "ITITEMS", "OIITEMS", "OCITEMS", "ARTICULO",
                              "STOCK", "DESPACHO", "NROSERIE"})
        EXPECT_TRUE(todas.contains(QLatin1String(tabla))) << tabla << " " << todas.toStdString();
    // The retry, on the pending row the failed attempt left, posts under the same number.
    ComprobantePendiente pendiente(ComprobantePendiente::RecepcionImportacion);
    ASSERT_TRUE(numero(pendiente));
    const auto items = std::find_if(sentencias.begin(), sentencias.end(), [](const QString &t) {
        return t.contains(QLatin1String("INSERT INTO ITITEMS"));
    });
    ASSERT_NE(items, sentencias.end());
    {
        ConexionQueFalla falla(*ConexionGestion, int(items - sentencias.begin()) + 1);
        ASSERT_EQ(RI::Registro(s, &pendiente, QStringLiteral("T")), Fin::Fallido);
    }
    dialogos.olvido();
    ASSERT_EQ(RI::Registro(s, &pendiente, QStringLiteral("T")), Fin::Registrado)
        << dialogos.textos().join(u'|').toStdString();
    const QStringList e = escrito();
    EXPECT_EQ(e[0], QStringLiteral("IM000100000001X"));
    EXPECT_EQ(e[2], QStringLiteral("D1 100;P1 400;S1 100"));
    EXPECT_EQ(e[5], QStringLiteral("000100000001 400"));
    EXPECT_EQ(pendientes(), 0);
}

// An order with nothing left to receive (its only row an inventory article at 0, or an article
// gone since it was loaded) is received with a voucher without items, and marked: it is closed.
TEST_P(GrabacionRecepcionOrdenPrueba, UnaOrdenSinNadaQueRecibirSeRecibeConUnValeSinItems)
{
    const struct
    {
        const char *nombre;
        std::function<void(RI::SesionRecepcionOrden &)> cambio;
    } casos[] = {
        {"solo un articulo de inventario en cero",
         [](RI::SesionRecepcionOrden &s) { s.filas[0].cantidad = 0; }},
        {"el articulo ya no existe",
         [this](RI::SesionRecepcionOrden &) {
             ejecuto(QStringLiteral("DELETE FROM ARTICULO WHERE NUMERO = 'P1'"));
         }},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.nombre);
        RI::SesionRecepcionOrden s = deUnPerno();
        k.cambio(s);
        dialogos.olvido();
        ASSERT_EQ(posteo(s), Fin::Registrado) << dialogos.textos().join(u'|').toStdString();
        const QStringList e = escrito();
        EXPECT_EQ(e[0], QStringLiteral("IM000100000001X"));
        EXPECT_EQ(e[1], QString());
        EXPECT_EQ(e[2], QString());
        EXPECT_EQ(e[7], QStringLiteral("00000001 000100000001 DSP000000001"));
        EXPECT_EQ(e[8], QStringLiteral("000000010100"));
        EXPECT_EQ(pendientes(), 0);
    }
}

// The audit row refused by the database: the reception is posted whole all the same, the order
// marked, the refusal told.
TEST_P(GrabacionRecepcionOrdenPrueba, UnaAuditoriaQueLaBaseRechazaNoDetieneLaRecepcion)
{
    ASSERT_TRUE(GraboOrdenImportacion(kOrden));
    ASSERT_TRUE(GraboItemOrden(kOrden, "001", "P1", 3, 3, 5, 15));
    dialogos.olvido();
    {
        const AuditoriaQueRechaza rechaza(*ConexionGestion, QStringLiteral("IR"),
                                          QStringLiteral("N"));
        ASSERT_EQ(posteo(RecepcionDeOrden(kOrden)), Fin::Registrado);
    }
    const QStringList e = escrito();
    EXPECT_EQ(e[1], QStringLiteral("0001 P1"));
    EXPECT_EQ(e[2], QStringLiteral("P1 300"));
    EXPECT_EQ(e[7], QStringLiteral("00000001 000100000001 DSP000000001"));
    EXPECT_EQ(e[8], QString());
    EXPECT_FALSE(dialogos.mostrados().isEmpty()) << "the refused audit row is told";
    EXPECT_EQ(pendientes(), 0);
}

// Another workstation's reception of the order, or its approval withdrawn, since the reception
// was loaded: the mark refuses the posting, nothing is written and the reception's pending row
// is given up.
TEST_P(GrabacionRecepcionOrdenPrueba, UnaOrdenYaRecibidaODesaprobadaNoSeRecibe)
{
    const QString cambiado = QStringLiteral(
        "Los datos han sido cambiados por otra terminal. Oprima ACEPTAR para volver a intentar.");
    struct Caso
    {
        const char *nombre;
        std::function<void(RI::SesionRecepcionOrden &)> cambio;
        QString mensaje;
        int pendientes; // the reception's pending row: given up when it can never be posted
    };
    const Caso casos[] = {
        {"recibida en otro puesto",
         [this](RI::SesionRecepcionOrden &) {
             ASSERT_EQ(posteo(RecepcionDeOrden(kOrden, 9)), Fin::Registrado);
         },
         cambiado, 0},
        {"aprobacion retirada",
         [this](RI::SesionRecepcionOrden &) {
             ejecuto(QStringLiteral("UPDATE OICABEZA SET APROBADA = NULL"));
         },
         cambiado, 0},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        RI::SesionRecepcionOrden s = deUnPerno();
        k.cambio(s);
        const QStringList antes = escrito();
        dialogos.olvido();
        EXPECT_EQ(posteo(s), Fin::Fallido);
        EXPECT_TRUE(dialogos.textos().contains(k.mensaje))
            << dialogos.textos().join(u'|').toStdString();
        EXPECT_EQ(escrito(), antes);
        EXPECT_EQ(pendientes(), k.pendientes);
    }
}

// A workstation receiving 200 import orders of two items, killed at random and started again
// until every order is received: after every kill the database is sound, no reception is
// there in part, each order is received once under one number, the stock and the orders'
// received units are what the receptions there add up to, and what a kill left numbered is
// posted by the next run.
TEST_P(GrabacionRecepcionOrdenPrueba, UnPuestoMatadoAlAzarNoDejaRecepcionesAMedias)
{
    constexpr int kOrdenes = 200;
    for (int n = 1; n <= kOrdenes; ++n) {
        const QString orden = QString::number(n).rightJustified(8, u'0');
        ASSERT_TRUE(GraboOrdenImportacion(orden));
        ASSERT_TRUE(GraboItemOrden(orden, "001", "P1", 1, 1, 5, 5));
        ASSERT_TRUE(GraboItemOrden(orden, "002", "D1", 2, 2, 5, 10));
    }
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    int muertes = 0, hechas = 0;
    for (int vuelta = 0; vuelta <= 12 && hechas < kOrdenes; ++vuelta) {
        QProcess p;
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("puesto_recepcion_orden")),
                {sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"),
                 base->archivoSqlite(), QStringLiteral("campania"), QString::number(kOrdenes)});
        ASSERT_TRUE(p.waitForStarted());
        if (!p.waitForFinished(vuelta == 12 ? 900000
                                            : QRandomGenerator::global()->bounded(50, 600))) {
            p.kill();
            ++muertes;
            ASSERT_TRUE(p.waitForFinished(60000));
        } else {
            ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        }
        SCOPED_TRACE(vuelta);
        ASSERT_TRUE(BaseIntegra(GetParam()));
        hechas = cuento(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA"));
        EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(DISTINCT NROCOMP) FROM ITCABEZA")), hechas);
        EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(DISTINCT ORDENIMP) FROM ITCABEZA")), hechas);
        EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM ITITEMS")), 2 * hechas);
        EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM OICABEZA WHERE FECHAREC IS NOT "
                                        "NULL")),
                  hechas);
        EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU = 'IR'")), hechas);
        EXPECT_EQ(cuento(QStringLiteral("SELECT CAST(COALESCE(SUM(UNIDADES), 0) AS INTEGER) FROM "
                                        "STOCK WHERE ARTICULO = 'P1'")),
                  hechas);
        EXPECT_EQ(cuento(QStringLiteral("SELECT CAST(COALESCE(SUM(UNIDADES), 0) AS INTEGER) FROM "
                                        "STOCK WHERE ARTICULO = 'D1'")),
                  2 * hechas);
        EXPECT_EQ(cuento(QStringLiteral("SELECT CAST(COALESCE(SUM(CANTREC), 0) AS INTEGER) FROM "
                                        "OIITEMS")),
                  3 * hechas);
        EXPECT_LE(pendientes(), 1);
    }
    EXPECT_EQ(hechas, kOrdenes);
    EXPECT_EQ(pendientes(), 0);
    EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM DESPACHO")), 1);
    RecordProperty("muertes", muertes);
}

// Two workstations receiving the same order at once, ten orders over: each order is received
// by one of them, the other told that the order changed, and the stock moves once per order.
TEST_P(GrabacionRecepcionOrdenPrueba, DosPuestosQueRecibenLaMismaOrdenLaRecibenUnaVez)
{
    constexpr int kOrdenes = 10;
    for (int n = 1; n <= kOrdenes; ++n) {
        const QString orden = QString::number(n).rightJustified(8, u'0');
        ASSERT_TRUE(GraboOrdenImportacion(orden));
        ASSERT_TRUE(GraboItemOrden(orden, "001", "P1", 3, 3, 5, 15));
        std::array<QProcess, 2> puestos;
        int sucursal = 0;
        for (QProcess &p : puestos)
            p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("puesto_recepcion_orden")),
                    {GetParam() == MotorDePrueba::Sqlite ? QStringLiteral("sqlite")
                                                         : QStringLiteral("postgres"),
                     base->archivoSqlite(), QStringLiteral("una"), orden,
                     QStringLiteral("000%1").arg(++sucursal)});
        ASSERT_TRUE(QTest::qWaitFor(
            [&puestos] {
                return std::all_of(puestos.begin(), puestos.end(), [](const QProcess &p) {
                    return p.state() == QProcess::NotRunning;
                });
            },
            120000));
        QList<int> salidas{puestos[0].exitCode(), puestos[1].exitCode()};
        std::sort(salidas.begin(), salidas.end());
        EXPECT_EQ(salidas, (QList<int>{0, 8})) << puestos[0].readAllStandardError().toStdString()
                                               << puestos[1].readAllStandardError().toStdString();
    }
    EXPECT_EQ(cuento(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA")), kOrdenes);
    EXPECT_EQ(cuento(QStringLiteral("SELECT CAST(SUM(UNIDADES) AS INTEGER) FROM STOCK")),
              3 * kOrdenes);
    EXPECT_EQ(pendientes(), 0);
}

TMOX_MOTORES_DE_PRUEBA(GrabacionRecepcionOrdenPrueba);

} // namespace
