// The stock movement import, the company on SQLite and on PostgreSQL: the checks and their
// notes, stock and average cost posted per deposit, the one purchase-order line each item
// receives, the dispatch and lot rule, serial numbers, a voucher refused whole, a second run
// that finds every voucher there, each statement of a voucher failing in turn, and the listing.

#include "ActualizacionMovStock.h"
#include "BaseTemporaria.h"
#include "ComprobantesStock.h"
#include "ConexionQueFalla.h"
#include "ConexionesConsolidador.h"
#include "DatosGenerales.h"
#include "ListadoDePrueba.h"
#include "ListadoNovedades.h"
#include "OtroPuesto.h"
#include "PasoImportacion.h"
#include "Recordset.h"
#include "TemporariaDePrueba.h"

#include <gtest/gtest.h>

namespace {

using Consolidador::ActualizacionMovStock;
using Consolidador::ConexionTemporaria;
using Consolidador::PasoImportacion;

// A movement code's row: the name in 15 characters, the kind, four unused positions, then the
// stock effect and the average-cost and last-purchase switches.
QString codigo(const char *tipo, const char *efecto, const char *promedio, const char *ultima)
{
    // The fields are found by position, so the padding matters: name in 1 to 15, kind in 16 and
    // 17, four blanks, then the effect at 22 and the two switches at 23 and 24. For the purchase
    // receipt the text after the name is "CP    ESS".
    return QStringLiteral("Movimiento").leftJustified(15) + QString::fromLatin1(tipo) +
           QStringLiteral("    ") + QString::fromLatin1(efecto) + QString::fromLatin1(promedio) +
           QString::fromLatin1(ultima);
}

// One item of the file: its voucher's code and number, the item, deposit, article, direction,
// sign, units (as packages too), net amount, order line, dispatch and lot.
struct Item
{
    // The first three fields must repeat a header written with cabeza, or the item belongs to no
    // voucher.
    const char *codmov;
    const char *nrocomp;
    const char *item;
    const char *deposito;
    const char *articulo;
    // The direction and the sign go together in these tests: E with 1 for what comes in, S with -1
    // for what goes out.
    const char *es;
    int signo;
    double unidades;
    // The amount of the whole item, not of a unit; the unit price is worked out from it when the
    // row is written.
    double neto;
    // Empty means that the item names no order line and the import has to look for one.
    const char *itemped = "";
    const char *despacho = "";
    const char *partida = "";
};

// Gives every test a company with three articles, one of them stocked, and a supplier's order of
// three lines, plus a file whose tables are still empty. Each test fills the file with cabeza and
// item, or takes the whole set from archivo.
class ActualizacionDeMovimientos : public TemporariaDePrueba
{
protected:
    void SetUp() override
    {
        TemporariaDePrueba::SetUp();
        // A failed ASSERT in the base returns from that function alone, so it is asked for here
        // before using the databases.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(abroTemporaria("G"));
        // The list of tables is the import's own, so the file has what ComprobantesStock names
        // without a second list to keep in step.
        for (const QString &tabla : Consolidador::ComprobantesStock::Tablas())
            ASSERT_EQ(Consolidador::CreoTablaTemporaria(tabla), QStringLiteral("S"));
        // The kind alone does not tell the direction: CP and DV share the kind CP and move stock
        // opposite ways. CP alone has its two cost switches on, so the return and the transfers
        // leave the average and the last purchase cost as the receipt set them.
        const std::pair<const char *, QString> codigos[] = {
            {"CP", codigo("CP", "E", "S", "S")}, // a purchase receipt
            {"DV", codigo("CP", "S", "N", "N")}, // a return to the supplier
            {"TR", codigo("VM", "T", "N", "N")}, // a transfer between deposits
            {"RE", codigo("RE", "S", "N", "N")}, // a delivery note
            {"FC", codigo("FC", "S", "N", "N")}, // an invoice: no stock kind
        };
        for (const auto &[clave, funcion] : codigos)
            ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121%1','%2')")
                        .arg(QString::fromLatin1(clave), funcion));
        // A1 with 10 units at 10 in deposit 01; S1 tracks serial numbers, L1 lots.
        articulo("A1", "N", "N", "N", 10);
        // S1 and L1 start without cost or stock rows, so whatever the tests find of them came from
        // the import. The flags go in the order dispatch, lot, serial.
        articulo("S1", "N", "N", "S", 0);
        articulo("L1", "N", "S", "N", 0);
        ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                               "BULTOS) VALUES ('A1','01','0','0',10,10)"));
        // The order of supplier P01: line 1 received whole, lines 2 and 3 of the same article
        // pending.
        lineaOrden("0001", "A1", 5, 5);
        lineaOrden("0002", "A1", 10, 0);
        lineaOrden("0003", "A1", 10, 0);
    }

    // Creates an article whose average and last purchase cost both start at ppp, so any difference
    // between them later comes from a posting.
    void articulo(const char *numero, const char *despacho, const char *partida, const char *serie,
                  double ppp)
    {
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,INVENTARIO,DESPACHO,PARTIDA,"
                               "NROSERIE,PPPML,PPPME,PRULTCPAML,PRULTCPAME) VALUES "
                               "('%1','Articulo %1','S','%2','%3','%4',%5,0,%5,0)")
                    .arg(QString::fromLatin1(numero), QString::fromLatin1(despacho),
                         QString::fromLatin1(partida), QString::fromLatin1(serie))
                    .arg(ppp));
    }
    // Fills packages and units with the same number, %3 for what was ordered and %4 for what was
    // received, size 00 included. That is why the expected lines repeat one figure three times, as
    // in "0002 5 5 5".
    void lineaOrden(const char *item, const char *articulo, double pedidos, double recibidos)
    {
        ejecuto(QStringLiteral("INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,BULTPED,"
                               "CANTPED,BULTREC,CANTREC,CANTRECT00) VALUES ('P01','000000000001',"
                               "'%1','%2',%3,%3,%4,%4,%4)")
                    .arg(QString::fromLatin1(item), QString::fromLatin1(articulo))
                    .arg(pedidos)
                    .arg(recibidos));
    }

    // Writes one header to the file, with letter R. On a purchase the CLIENTE column carries the
    // supplier, and the order is found by supplier and number together; the transfers leave both
    // empty.
    void cabeza(const char *codmov, const char *nrocomp, const char *cliente, const char *pedido)
    {
        enTemporaria(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,"
                                    "CLIENTE,NROPEDIDO) VALUES ('2026-12-01','%1','%2','R','%3',"
                                    "'%4')")
                         .arg(QString::fromLatin1(codmov), QString::fromLatin1(nrocomp),
                              QString::fromLatin1(cliente), QString::fromLatin1(pedido)));
    }
    // Writes one item to the file, its units also as packages and as size 00 through the three
    // places of %8. The price is the net amount over the units, 80 / 5 = 16 for the first item of
    // archivo, and 0 when there are no units, to avoid the division. The arg calls fill the places
    // in ascending order, so they cannot be moved about.
    void item(const Item &i)
    {
        enTemporaria(
            QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,REGISTRO,"
                           "ARTICULO,ES,SIGNO,BULTOS,UNIDADES,CANTALLE00,PRECIOML,GRAVT1ML,"
                           "NOGRAVT1ML,ITEMPED,DESPACHO,PARTIDA) VALUES ('2026-12-01','%1','%2',"
                           "'R','%3','%4','%5','%6',%7,%8,%8,%8,%9,%10,0,'%11','%12','%13')")
                .arg(QString::fromLatin1(i.codmov), QString::fromLatin1(i.nrocomp),
                     QString::fromLatin1(i.item), QString::fromLatin1(i.deposito),
                     QString::fromLatin1(i.articulo), QString::fromLatin1(i.es))
                .arg(i.signo)
                .arg(i.unidades)
                .arg(i.unidades == 0 ? 0 : i.neto / i.unidades)
                .arg(i.neto)
                .arg(QString::fromLatin1(i.itemped), QString::fromLatin1(i.despacho),
                     QString::fromLatin1(i.partida)));
    }

    // The file of the main road: a receipt of the order (an item without its line, one naming
    // line 3, a serial-numbered one and a lot one), a return, a transfer, and vouchers the
    // checks leave out.
    void archivo()
    {
        // Seven vouchers in all: 1 to 4 are taken and 5 to 7 left out.
        cabeza("CP", "000100000001", "P01", "000000000001");
        item({"CP", "000100000001", "0001", "01", "A1", "E", 1, 5, 80});
        item({"CP", "000100000001", "0002", "01", "A1", "E", 1, 5, 120, "0003"});
        item({"CP", "000100000001", "0003", "01", "S1", "E", 1, 1, 50});
        // L1 keeps lots and not dispatches: P1 is kept and D9 becomes zeros in the company.
        item({"CP", "000100000001", "0004", "01", "L1", "E", 1, 4, 40, "", "D9", "P1"});
        // The serial hangs from item 0003 of the receipt, the one of S1, and its master goes in
        // separately below.
        enTemporaria(QStringLiteral(
            "INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,NROSERIE,ARTICULO) "
            "VALUES ('2026-12-01','CP','000100000001','R','0003','X-1','S1')"));
        enTemporaria(QStringLiteral("INSERT INTO NROSERIE (ARTICULO,NUMERO,DEPOSITO) VALUES "
                                    "('S1','X-1','01')"));
        cabeza("DV", "000100000002", "P01", "000000000001");
        item({"DV", "000100000002", "0001", "01", "A1", "S", -1, 3, 30});
        // A transfer is two items of one voucher, out of deposit 01 and into 02. The code's effect
        // is T, so the direction of each has to come from the item.
        cabeza("TR", "000100000003", "", "");
        item({"TR", "000100000003", "0001", "01", "A1", "S", -1, 4, 0});
        item({"TR", "000100000003", "0002", "02", "A1", "E", 1, 4, 0});
        // An article the company lacks is created.
        cabeza("TR", "000100000004", "", "");
        item({"TR", "000100000004", "0001", "02", "NUEVO", "E", 1, 1, 0});
        // No row of the coded table answers to ZZ, so it is left out with a note. The FC and RE
        // vouchers after it are left out too, but without one.
        cabeza("ZZ", "000100000005", "", "");
        cabeza("FC", "000100000006", "", "");
        item({"FC", "000100000006", "0001", "01", "A1", "S", -1, 1, 0});
        cabeza("RE", "000100000007", "C01", "");
        item({"RE", "000100000007", "0001", "01", "A1", "S", -1, 1, 0});
        // The rows are written; the file is closed and opened again with "A", as the import is to
        // find it.
        ConexionTemporaria->CloseDB();
        ASSERT_TRUE(abroTemporaria("A"));
    }

    // The import; its notes as "number note".
    QStringList importo(ActualizacionMovStock &movimientos)
    {
        // NROCOMP is the column put before each note, which is how the tests tell whose note it
        // is.
        return notasDeImportacion(QStringLiteral("Actualización de Movimientos de Stock"),
                                  movimientos.Paso(), QStringLiteral("NROCOMP"));
    }

    // The import run and listed as its window lists it.
    ListadoDePrueba::Imprimo listo(ActualizacionMovStock &movimientos)
    {
        // The function returned keeps a reference to movimientos, which must live until the
        // listing has been made. It queues no answers, so the caller has to do that first.
        return [&movimientos](RegistroListado &r) {
            Consolidador::ListadoNovedades listado(
                r, Consolidador::ListadoNovedades::Titulo(QStringLiteral("Movimientos de Stock")),
                ActualizacionMovStock::Cabecera(),
                {QStringLiteral("Fecha"), QStringLiteral("CM"), QStringLiteral("Letra"),
                 QStringLiteral("Comprobante"), QStringLiteral("Observaciones")});
            PasoImportacion paso(QStringLiteral("Actualización de Movimientos de Stock"));
            // Notes are written while the import runs, so the listing must exist before Corro, and
            // the totals come after it, once the counts are final.
            paso.AlNovedad([&listado](const Recordset &fila, const QString &nota) {
                QStringList celdas;
                listado.Linea(ActualizacionMovStock::LineaNovedad(fila, nota, celdas), celdas);
            });
            const PasoImportacion::Fin fin = paso.Corro(movimientos.Paso());
            listado.Totales(movimientos.Totales(), 5);
            return listado.Termino(fin == PasoImportacion::Fin::Terminado);
        };
    }

    // "article deposit units" of every stock row.
    QStringList existencias()
    {
        // ROUND goes before the cast because the two engines convert a decimal to an integer
        // differently: SQLite cuts it, PostgreSQL rounds it. Rows at zero are left out, so an
        // empty stock row and a missing one look the same.
        return columna(QStringLiteral(
            "SELECT ARTICULO || ' ' || DEPOSITO || ' ' || CAST(ROUND(UNIDADES) AS INTEGER) FROM "
            "STOCK WHERE UNIDADES<>0 ORDER BY ARTICULO, DEPOSITO"));
    }
    // "line packages-received units-received size-00" of the order.
    QStringList recibidos()
    {
        // COALESCE matters for size 00: a NULL joined to text would make the whole line NULL.
        return columna(QStringLiteral(
            "SELECT ITEM || ' ' || CAST(ROUND(BULTREC) AS INTEGER) || ' ' || "
            "CAST(ROUND(CANTREC) AS INTEGER) || ' ' || CAST(ROUND(COALESCE(CANTRECT00,0)) AS "
            "INTEGER) FROM OCITEMS ORDER BY ITEM"));
    }
    QStringList comprobantes()
    {
        // Shows whether the voucher got its FECTRANS ("con") as well as whether it is there, the
        // code in front of the number.
        return columna(QStringLiteral(
            "SELECT CODMOV || NROCOMP || ' ' || CASE WHEN FECTRANS IS NULL THEN 'sin' ELSE 'con' "
            "END FROM ITCABEZA ORDER BY NROCOMP"));
    }
};

// The whole file of archivo imported once and checked table by table, then imported again to show
// that nothing is posted twice.
TEST_P(ActualizacionDeMovimientos, AgregaCadaComprobanteConSuStockCostosOrdenYSeries)
{
    archivo();
    ActualizacionMovStock movimientos;
    // Two notes for three vouchers left out: the one about NUEVO belongs to a voucher that did go
    // in, and FC and RE give none.
    EXPECT_EQ(importo(movimientos),
              (QStringList{"000100000004 Alta de Articulo [NUEVO]",
                           "000100000005 Codigo Movimiento Inexistente [ZZ]"}));
    EXPECT_EQ(movimientos.Leidos(), 7);
    EXPECT_EQ(movimientos.Altas(), 4);
    EXPECT_EQ(movimientos.Totales(),
              QStringLiteral("** Registros Ignorados= 3   Dados de Alta= 4"));
    EXPECT_EQ(comprobantes(), (QStringList{"CP000100000001 con", "DV000100000002 con",
                                           "TR000100000003 con", "TR000100000004 con"}));
    // A1: 10 + 5 + 5 - 3 in deposit 01, then 4 moved to 02.
    EXPECT_EQ(existencias(),
              (QStringList{"A1 01 13", "A1 02 4", "L1 01 4", "NUEVO 02 1", "S1 01 1"}));
    // The receipt's costs: (10 x 10 + 80 + 120) / 20; its last purchase 120 / 5.
    EXPECT_EQ(columna(QStringLiteral("SELECT CAST(ROUND(PPPML * 1000) AS INTEGER) || ' ' || "
                                     "CAST(ROUND(PRULTCPAML * 1000) AS INTEGER) FROM ARTICULO "
                                     "WHERE NUMERO='A1'")),
              QStringList{QStringLiteral("15000 24000")});
    // The item without its line fills the first pending one alone; the named line takes its
    // own; the return gives back from the first line that received units.
    EXPECT_EQ(recibidos(), (QStringList{"0001 2 2 2", "0002 5 5 5", "0003 5 5 5"}));
    // The lot article's item: its lot kept, its untracked dispatch filled; the others neither.
    EXPECT_EQ(columna(QStringLiteral(
                  "SELECT ARTICULO || ' ' || COALESCE(DESPACHO,'-') || ' ' || "
                  "COALESCE(PARTIDA,'-') || ' ' || ES FROM ITITEMS WHERE NROCOMP='000100000001' "
                  "ORDER BY ITEM")),
              (QStringList{"A1 - - E", "A1 - - E", "S1 - - E", "L1 000000000000 P1 E"}));
    // A transfer keeps each item's direction.
    EXPECT_EQ(columna(QStringLiteral("SELECT ES FROM ITITEMS WHERE NROCOMP='000100000003' ORDER "
                                     "BY ITEM")),
              (QStringList{"S", "E"}));
    // Both halves of the serial arrived, the row under the item here and its master, with its
    // deposit, below.
    EXPECT_EQ(columna(QStringLiteral("SELECT NROSERIE || ' ' || ARTICULO FROM ITSERIE")),
              QStringList{QStringLiteral("X-1 S1")});
    EXPECT_EQ(columna(QStringLiteral("SELECT NUMERO || ' ' || DEPOSITO FROM NROSERIE")),
              QStringList{QStringLiteral("X-1 01")});

    // A second run finds every voucher there and changes nothing.
    const QStringList stock = existencias();
    const QStringList orden = recibidos();
    ActualizacionMovStock otra;
    QStringList notas = importo(otra);
    EXPECT_EQ(otra.Altas(), 0);
    // One duplicate note for each voucher added in the first run. The list is filtered because ZZ
    // gives its own note again.
    EXPECT_EQ(notas.filter(QStringLiteral("Alta Duplicada en Items")).size(), 4)
        << notas.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(existencias(), stock);
    EXPECT_EQ(recibidos(), orden);
    // The items of the four vouchers: 4 of the receipt, 1 of the return, 2 of the transfer and 1
    // of NUEVO.
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ITITEMS")),
              QStringList{QStringLiteral("8")});
}

// Which line of the order one received item moves, and by how much.
struct CasoOrden
{
    // Shown when a case fails, since the loop runs them all in one test.
    const char *nombre;
    const char *cliente;
    const char *pedido;
    const char *codmov;
    // The sign also gives the direction, E when it is positive and S otherwise, so it has to agree
    // with the code in codmov.
    int signo;
    double unidades;
    const char *itemped;
    // The three lines of the order after the import, in the form recibidos gives them.
    QStringList recibidos;
};

// Imports one voucher with one item for each case and looks at the three order lines, so a
// quantity spread over two lines, or put on the wrong one, shows.
TEST_P(ActualizacionDeMovimientos, CadaItemMueveUnaSolaLineaDeLaOrden)
{
    const CasoOrden casos[] = {
        {"la línea nombrada",
         "P01",
         "000000000001",
         "CP",
         1,
         3,
         "0002",
         {"0001 5 5 5", "0002 3 3 3", "0003 0 0 0"}},
        {"sin línea, la primera pendiente",
         "P01",
         "000000000001",
         "CP",
         1,
         3,
         "",
         {"0001 5 5 5", "0002 3 3 3", "0003 0 0 0"}},
        {"una devolución, la primera con unidades",
         "P01",
         "000000000001",
         "DV",
         -1,
         2,
         "",
         {"0001 3 3 3", "0002 0 0 0", "0003 0 0 0"}},
        {"sin proveedor",
         "",
         "000000000001",
         "CP",
         1,
         3,
         "",
         {"0001 5 5 5", "0002 0 0 0", "0003 0 0 0"}},
        {"otro proveedor",
         "P02",
         "000000000001",
         "CP",
         1,
         3,
         "",
         {"0001 5 5 5", "0002 0 0 0", "0003 0 0 0"}},
    };
    int numero = 0;
    for (const CasoOrden &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // The cases share one order, so what the last one received is undone first.
        ejecuto(QStringLiteral("UPDATE OCITEMS SET BULTREC=0, CANTREC=0, CANTRECT00=0 WHERE "
                               "ITEM<>'0001'"));
        ejecuto(QStringLiteral("UPDATE OCITEMS SET BULTREC=5, CANTREC=5, CANTRECT00=5 WHERE "
                               "ITEM='0001'"));
        // The file must hold the voucher of this case alone, or the count of one added below would
        // not hold.
        enTemporaria(QStringLiteral("DELETE FROM ITCABEZA"));
        enTemporaria(QStringLiteral("DELETE FROM ITITEMS"));
        // The vouchers of earlier cases stay in the company, so each case needs a new number or it
        // would be refused as a duplicate. The array has a name because cabeza and item take a
        // pointer into it.
        const QByteArray nro = QByteArray::number(++numero).rightJustified(12, '0');
        cabeza(caso.codmov, nro.constData(), caso.cliente, caso.pedido);
        item({caso.codmov, nro.constData(), "0001", "01", "A1", caso.signo > 0 ? "E" : "S",
              caso.signo, caso.unidades, 10 * caso.unidades, caso.itemped});
        ActualizacionMovStock movimientos;
        importo(movimientos);
        EXPECT_EQ(movimientos.Altas(), 1);
        EXPECT_EQ(recibidos(), caso.recibidos);
    }
}

// Checks that the import adds its units to what the order line holds at that moment. Had it read
// the line once at the start and written back its own total, the receptions of the other
// workstation would be lost.
TEST_P(ActualizacionDeMovimientos, OtroPuestoQueRecibeLaMismaLineaEntreComprobantesSumaLoSuyo)
{
    // Three vouchers on the same order line, one unit each, so that there is room for another
    // reception between them.
    for (const char *numero : {"000100000001", "000100000002", "000100000003"}) {
        cabeza("CP", numero, "P01", "000000000001");
        item({"CP", numero, "0001", "01", "A1", "E", 1, 1, 10, "0002"});
    }
    ConexionTemporaria->CloseDB();
    ASSERT_TRUE(abroTemporaria("A"));
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    ActualizacionMovStock movimientos;
    PasoImportacion paso(QStringLiteral("Actualización de Movimientos de Stock"));
    // Before each voucher the other workstation posts a reception of 10 on the same line.
    int recepciones = 0;
    // Label 0 with a text comes up once for each voucher, which the count of 3 below confirms; an
    // empty text is passed over so as not to count it.
    paso.AlMostrar([&](int etiqueta, const QString &texto) {
        if (etiqueta != 0 || texto.isEmpty())
            return;
        otro.actuo([&] {
            EXPECT_TRUE(ConexionGestion->Execute(
                QStringLiteral("UPDATE OCITEMS SET BULTREC=BULTREC+10, CANTREC=CANTREC+10, "
                               "CANTRECT00=CANTRECT00+10 WHERE ITEM='0002'")));
        });
        ++recepciones;
    });
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    EXPECT_EQ(paso.Corro(movimientos.Paso()), PasoImportacion::Fin::Terminado);
    EXPECT_EQ(recepciones, 3);
    EXPECT_EQ(movimientos.Altas(), 3);
    // Three receptions of 10 and three units of the import: 30 + 3 = 33. The line was ordered for
    // 10, so a line named by its item takes units beyond the quantity ordered. value returns an
    // empty text if the row is missing, so the check fails without stopping the program.
    EXPECT_EQ(recibidos().value(1), QStringLiteral("0002 33 33 33"));
}

// One bad item has to keep out the good one before it, its stock and its order line, and yet not
// stop the vouchers that follow.
TEST_P(ActualizacionDeMovimientos, UnaFilaRechazadaDejaFueraElComprobanteEntero)
{
    // A file made elsewhere, whose items table does not hold its texts to the company's widths.
    enTemporaria(QStringLiteral("DROP TABLE ITITEMS"));
    // The table needs every column that item writes, since the same helper fills it; here they are
    // plain TEXT, which lets a longer deposit through.
    enTemporaria(QStringLiteral(
        "CREATE TABLE ITITEMS (FECEMISION TEXT, CODMOV TEXT, NROCOMP TEXT, LETRA TEXT, ITEM TEXT, "
        "REGISTRO TEXT, ARTICULO TEXT, ES TEXT, SIGNO INTEGER, BULTOS REAL, UNIDADES REAL, "
        "CANTALLE00 REAL, PRECIOML REAL, GRAVT1ML REAL, NOGRAVT1ML REAL, ITEMPED TEXT, DESPACHO "
        "TEXT, PARTIDA TEXT)"));
    cabeza("CP", "000100000001", "P01", "000000000001");
    item({"CP", "000100000001", "0001", "01", "A1", "E", 1, 5, 80});
    // Its deposit wider than the company's column.
    item({"CP", "000100000001", "0002", "0123", "A1", "E", 1, 1, 10});
    // A good voucher after the refused one, which shows that the import goes on.
    cabeza("TR", "000100000002", "", "");
    item({"TR", "000100000002", "0001", "02", "A1", "E", 1, 1, 0});
    ConexionTemporaria->CloseDB();
    ASSERT_TRUE(abroTemporaria("A"));
    ActualizacionMovStock movimientos;
    const QStringList notas = importo(movimientos);
    // The note names the column and its width: "0123" has four characters and REGISTRO holds two.
    EXPECT_EQ(notas, QStringList{QStringLiteral("000100000001 No grabado: REGISTRO excede 2 "
                                                "caracteres")});
    EXPECT_EQ(movimientos.Altas(), 1);
    EXPECT_EQ(comprobantes(), QStringList{QStringLiteral("TR000100000002 con")});
    // Deposit 01 still has its 10 units, so the 5 of the good item were not posted; the unit in 02
    // is the transfer's.
    EXPECT_EQ(existencias(), (QStringList{"A1 01 10", "A1 02 1"}));
    EXPECT_EQ(recibidos(), (QStringList{"0001 5 5 5", "0002 0 0 0", "0003 0 0 0"}));
}

// Makes a later statement of the import fail on each run, until one run meets no failure. Since a
// failed run must leave nothing behind, the same file can be imported again without preparing the
// company anew.
TEST_P(ActualizacionDeMovimientos, CadaSentenciaQueFallaDejaElComprobanteEnteroONada)
{
    cabeza("CP", "000100000001", "P01", "000000000001");
    item({"CP", "000100000001", "0001", "01", "A1", "E", 1, 5, 80});
    item({"CP", "000100000001", "0002", "01", "S1", "E", 1, 1, 50, "0003"});
    enTemporaria(QStringLiteral(
        "INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,NROSERIE,ARTICULO) "
        "VALUES ('2026-12-01','CP','000100000001','R','0002','X-1','S1')"));
    enTemporaria(QStringLiteral("INSERT INTO NROSERIE (ARTICULO,NUMERO,DEPOSITO) VALUES "
                                "('S1','X-1','01')"));
    ConexionTemporaria->CloseDB();
    ASSERT_TRUE(abroTemporaria("A"));
    // Stock, order and costs as they were before the first run, to compare with after every
    // failure.
    const QStringList stock = existencias();
    const QStringList orden = recibidos();
    const QStringList costos =
        columna(QStringLiteral("SELECT PPPML FROM ARTICULO ORDER BY NUMERO"));
    // The dialogs depend on which statement fails, so a rule answers them instead of a queue of
    // known length.
    dialogos.respondoPor(&RechazoLosFallos);
    int fallidas = 0;
    // The first statement reads the movement code from the coded table, before the voucher's
    // transaction: a coded table that cannot be read is the program's fatal end.
    for (int enesima = 2;; ++enesima) {
        SCOPED_TRACE(enesima);
        ActualizacionMovStock movimientos;
        PasoImportacion paso(QStringLiteral("Actualización de Movimientos de Stock"));
        bool fallo = false;
        {
            // Lives in a block of its own so that it is gone before the checks below query the
            // company. Whether it fired is read while it still exists.
            ConexionQueFalla falla(*ConexionGestion, enesima);
            paso.Corro(movimientos.Paso());
            fallo = falla.fallo();
        }
        // No failure met: the voucher has fewer statements than enesima, so it must be in whole.
        // A1 goes from 10 to 15 and S1 from nothing to 1.
        if (!fallo) {
            EXPECT_EQ(movimientos.Altas(), 1);
            EXPECT_EQ(existencias(), (QStringList{"A1 01 15", "S1 01 1"}));
            EXPECT_EQ(recibidos(), (QStringList{"0001 5 5 5", "0002 5 5 5", "0003 1 1 1"}));
            break;
        }
        ++fallidas;
        EXPECT_EQ(movimientos.Altas(), 0);
        // Neither header nor items: an item left without its header would be as wrong as the
        // reverse.
        EXPECT_TRUE(comprobantes().isEmpty());
        EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ITITEMS")),
                  QStringList{QStringLiteral("0")});
        EXPECT_EQ(existencias(), stock);
        EXPECT_EQ(recibidos(), orden);
        EXPECT_EQ(columna(QStringLiteral("SELECT PPPML FROM ARTICULO ORDER BY NUMERO")), costos);
        // The master of the serial is written under the same rule as the rest, so it must be
        // missing too.
        EXPECT_TRUE(columna(QStringLiteral("SELECT NUMERO FROM NROSERIE")).isEmpty());
        // Ends the test if the failures never stop, where the loop has no other limit.
        ASSERT_LT(enesima, 80);
    }
    // Locks, the check, the header, two items with their order lines and postings, the serial.
    EXPECT_GE(fallidas, 12);
    dialogos.respondoPor({});
}

// Compares the whole listing, byte by byte, with the stored one, so a change of title, spacing or
// totals shows here.
TEST_P(ActualizacionDeMovimientos, ElListadoEsElEsperado)
{
    archivo();
    DatosGenerales.NombreEmpresa = QStringLiteral("Empresa Destino S.A.");
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ActualizacionMovStock movimientos;
    bool impreso = false;
    const std::optional<QByteArray> texto = ListadoDePrueba::EnTexto(
        carpeta.filePath(QStringLiteral("movimientos.txt")), listo(movimientos), impreso);
    // Cleared before the ASSERT, which could end the test and leave the name set for the next one.
    DatosGenerales.NombreEmpresa.clear();
    ASSERT_TRUE(texto && impreso);
    EXPECT_EQ(*texto, ListadoEsperado(QStringLiteral("novedades_movimientos_stock.txt")));
}

// Looks for single lines of the same listing, so a failure here says which one is missing.
TEST_P(ActualizacionDeMovimientos, ElListadoLlevaCadaNotaEnSuLineaYLosTotales)
{
    archivo();
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ActualizacionMovStock movimientos;
    bool impreso = false;
    const std::optional<QByteArray> texto = ListadoDePrueba::EnTexto(
        carpeta.filePath(QStringLiteral("movimientos.txt")), listo(movimientos), impreso);
    ASSERT_TRUE(texto && impreso);
    // The lines end in a carriage return and a line feed; splitting on both leaves none behind to
    // spoil the whole-line comparisons below.
    const QStringList lineas = QString::fromLatin1(*texto).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lineas.contains(QStringLiteral("Fecha    CM Comprobante    Observaciones")))
        << lineas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(
        lineas.contains(QStringLiteral("01/12/26 TR R 000100000004 Alta de Articulo [NUEVO]")));
    EXPECT_TRUE(lineas.contains(
        QStringLiteral("01/12/26 ZZ R 000100000005 Codigo Movimiento Inexistente [ZZ]")));
    // Seven vouchers read, 3 ignored and 4 added, the same figures the import gives without a
    // listing.
    EXPECT_TRUE(lineas.contains(QStringLiteral("** Registros Ignorados= 3   Dados de Alta= 4")));
    // The listing carries notes and not vouchers, so the receipt, added without any, must not
    // appear.
    EXPECT_EQ(lineas.filter(QStringLiteral("000100000001")).size(), 0);
}

// Gives the suite its engines; without it the TEST_P bodies above would not run.
TMOX_MOTORES_DE_PRUEBA(ActualizacionDeMovimientos);

} // namespace
