// The batch run on each engine: which documents it selects, how it groups them into invoices
// and in what order it numbers them, the rows each invoice leaves, the run's refusals and its
// ends, and an invoice left pending by a failed posting taken up first by the next run.

#include "BatchDePrueba.h"
#include "ClsArticulo.h"
#include "ConexionQueFalla.h"
#include "DatosGenerales.h"
#include "DialogosEnTransaccion.h"
#include "FilasDePrueba.h"
#include "NumeracionGuardada.h"
#include "PreciosDePrueba.h"
#include "ProcesoBatch.h"
#include "SentenciaQueFalla.h"

#include <QScopeGuard>

#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace FacturacionBatch;
using FacturasDePrueba::BatchDePrueba;

// The same four documents go through every case, and only the options, or one statement, change.
// Customer 0000001 owns documents 1 to 3 and customer 0000002 document 4, so the rows expected
// show what was chosen, how it was grouped and in what order it was numbered.
TEST_P(BatchDePrueba, LasOpcionesEligenAgrupanYOrdenanLasFacturas)
{
    struct Caso
    {
        const char *nombre;
        // Changes in place the options that opciones() gives, so a case states just what differs
        // from the usual run. The first case changes nothing and serves as the baseline.
        std::function<void(Opciones &)> preparo;
        QStringList facturas;         // NROCOMP|CLIENTE|NROPEDIDO|items
        const char *cambio = nullptr; // a statement of the case's own
    };
    // An empty third field in an expected row means the invoice names no order, which is how a
    // gathered one is stored. Accumulating gives three invoices for four documents: 1 and 2 join
    // with 2 + 1 = 3 items, 3 stands apart for its frozen rate, and 4 belongs to another customer.
    const Caso casos[] = {
        {"una por documento, por cliente y número",
         [](Opciones &) {},
         {"000100000001|0000001|000000000001|2", "000100000002|0000001|000000000002|1",
          "000100000003|0000001|000000000003|1", "000100000004|0000002|000000000004|1"}},
        {"acumulados por cliente, separados por cotización congelada",
         [](Opciones &o) { o.acumular = true; },
         {"000100000001|0000001||3", "000100000002|0000001||1", "000100000003|0000002||1"}},
        {"solo los de la selección",
         [](Opciones &o) {
             // The selection is a run of customer$number pairs, each closed by '#', with the
             // number at its full 12 digits. The two pairs here pick document 2 of one customer
             // and document 4 of the other.
             o.seleccion = QStringLiteral("0000001$000000000002#0000002$000000000004#");
         },
         {"000100000001|0000001|000000000002|1", "000100000002|0000002|000000000004|1"}},
        {"todos menos los de la selección",
         [](Opciones &o) {
             // The same string as the case before; the flag on the next line turns it into a list
             // of exclusions, so documents 1 and 3 are what is left.
             o.seleccion = QStringLiteral("0000001$000000000002#0000002$000000000004#");
             o.incluye = QStringLiteral("N");
         },
         {"000100000001|0000001|000000000001|2", "000100000002|0000001|000000000003|1"}},
        {"solo la letra B",
         [](Opciones &o) { o.letras = QStringLiteral("B"); },
         {"000100000001|0000002|000000000004|1"},
         "UPDATE CLIENTES SET IMPUESTO = '02' WHERE NUMERO = '0000002'"},
        {"por razón social: Alfa primero",
         [](Opciones &o) { o.orden = QStringLiteral("R"); },
         {"000100000001|0000002|000000000004|1", "000100000002|0000001|000000000001|2",
          "000100000003|0000001|000000000002|1", "000100000004|0000001|000000000003|1"}},
        {"hasta un comienzo de código: todos los que empiezan así",
         [](Opciones &o) { o.clienteHasta = QStringLiteral("000000"); },
         {"000100000001|0000001|000000000001|2", "000100000002|0000001|000000000002|1",
          "000100000003|0000001|000000000003|1", "000100000004|0000002|000000000004|1"}},
        {"rango de clientes y de números",
         [](Opciones &o) {
             // Given whole, the code is an inclusive upper limit: customer 0000001 stays in and
             // 0000002 drops out. The case above gives a shorter beginning, "000000", and keeps
             // both.
             o.clienteHasta = QStringLiteral("0000001");
             // The number is given without its leading zeros and still compares as 000000000002:
             // document 1 is left out, 2 and 3 stay.
             o.numeroDesde = QStringLiteral("2");
         },
         {"000100000001|0000001|000000000002|1", "000100000002|0000001|000000000003|1"}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Each case expects its first invoice to be 000100000001, so the invoices and the
        // numbering of the case before must be gone by here.
        empiezoDeNuevo();
        // Set for each case because the letter B case moves customer 0000002 to '02'. It has to
        // come before the case's own statement, which it would otherwise undo.
        ejecuto(QStringLiteral("UPDATE CLIENTES SET IMPUESTO = '01'"));
        if (caso.cambio != nullptr)
            ejecuto(QLatin1String(caso.cambio));
        // The one document with two items; it is what makes the last field of an expected row 2
        // rather than 1.
        documento("0000001", "000000000001", {{"A1", 1}, {"A2", 1}});
        documento("0000001", "000000000002", {{"A1", 1}});
        // The "S" freezes this document's rate, which matters only when accumulating: it cannot
        // share an invoice with documents 1 and 2 though the customer is the same.
        documento("0000001", "000000000003", {{"A2", 1}}, "S");
        documento("0000002", "000000000004", {{"A1", 1}});
        Opciones o = opciones();
        caso.preparo(o);
        // The services are left at their defaults: what is judged here is the rows the run leaves,
        // not paper or questions.
        const FacturacionBatch::Resultado r = ProcesoBatch(o, {});
        EXPECT_EQ(r.fin, Fin::Terminado) << mensajes();
        EXPECT_EQ(facturas(), caso.facturas) << mensajes();
        // The result has to list as many invoices as the database holds, so a number reported
        // without its rows, or the reverse, shows up.
        EXPECT_EQ(r.facturas.size(), caso.facturas.size());
        EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Proceso Terminado"));
        // An invoice that was posted must leave nothing behind for a later run to take up.
        EXPECT_EQ(pendientes(), 0);
    }
}

// An invoice takes its reference and comment from its first document, its update percentage
// from its last; one gathering several names its first's reference in the goods voucher, and
// neither in the account.
TEST_P(BatchDePrueba, LaReferenciaYElComentarioSonLosDelPrimerDocumento)
{
    for (const bool acumula : {false, true}) {
        SCOPED_TRACE(acumula);
        empiezoDeNuevo();
        documento("0000001", "000000000001", {{"A1", 1}});
        documento("0000001", "000000000002", {{"A2", 1}});
        // The twelfth character of the order's number is its last digit, so order 1 gets R1, C1
        // and 5 per cent, and order 2 gets R2, C2 and 10. Each value tells which document it came
        // from.
        ejecuto(QStringLiteral("UPDATE PDCABEZA SET REFERENCIA = 'R' || SUBSTR(NROPED, 12, 1), "
                               "COMENTARIO = 'C' || SUBSTR(NROPED, 12, 1), ACTUALIZA = 5 * "
                               "CAST(SUBSTR(NROPED, 12, 1) AS INTEGER)"));
        Opciones o = opciones();
        o.acumular = acumula;
        ASSERT_EQ(ProcesoBatch(o, {}).fin, Fin::Terminado) << mensajes();
        // Gathered, the one invoice keeps R1 but stores an empty comment; apart, each invoice has
        // the pair of its own order.
        EXPECT_EQ(filas(QStringLiteral("SELECT NROCOMP, NROREF, COMENTARIO FROM ITCABEZA ORDER "
                                       "BY NROCOMP")),
                  acumula ? QStringList{"000100000001|R1|"}
                          : (QStringList{"000100000001|R1|C1", "000100000002|R2|C2"}));
        // The update percentage is the last document's.
        EXPECT_EQ(filas(QStringLiteral("SELECT ACTUALIZA FROM ITCABEZA ORDER BY NROCOMP")),
                  acumula ? QStringList{"10"} : (QStringList{"5", "10"}));
        // The account header and its movement are joined by the invoice's number, so one row
        // checks the reference in both tables. For the gathered invoice the three fields are
        // empty.
        EXPECT_EQ(filas(QStringLiteral("SELECT CTACLICOMP.NROINTERNO, CTACLICOMP.REFERENCIA, "
                                       "CTACLICOMP.COMENTARIO, CTACLI.REFERENCIA FROM "
                                       "CTACLICOMP, CTACLI WHERE CTACLI.CABEZA = "
                                       "CTACLICOMP.NROINTERNO ORDER BY CTACLICOMP.NROINTERNO")),
                  acumula ? QStringList{"000100000001|||"}
                          : (QStringList{"000100000001|R1|C1|R1", "000100000002|R2|C2|R2"}));
    }
}

// Installation KURV: an invoice of one order keeps that order's own comment in the account;
// one gathering several keeps none.
TEST_P(BatchDePrueba, EnKurvLaFacturaDeUnPedidoGuardaSuComentarioPropio)
{
    // Copied by value into the guard below, since the connection's own field is overwritten a few
    // lines on.
    const QString nmod = ConexionGestion->NMOD;
    // A failed ASSERT leaves the test at once; the guard puts the installation back on that path
    // too, so the tests that follow do not run as KURV.
    const auto vuelta = qScopeGuard([nmod] {
        DatosGenerales.NMOD.clear();
        ConexionGestion->NMOD = nmod;
    });
    // The installation is held in two places, the general data and the connection, and the test
    // sets both to the same value.
    DatosGenerales.NMOD = ConexionGestion->NMOD = QStringLiteral("KURV");
    for (const bool acumula : {false, true}) {
        SCOPED_TRACE(acumula);
        empiezoDeNuevo();
        // A single order in both rounds, so that nothing but the option differs between them.
        documento("0000001", "000000000001", {{"A1", 1}});
        ejecuto(QStringLiteral("UPDATE PDCABEZA SET KURVELCOMEN = 'Para Kurvel'"));
        Opciones o = opciones();
        o.acumular = acumula;
        ASSERT_EQ(ProcesoBatch(o, {}).fin, Fin::Terminado) << mensajes();
        // Since the invoice covers one order either way, the empty pair shows that it is the
        // accumulating option, not the number of orders gathered, that drops the comment.
        const QStringList esperado{acumula ? QStringLiteral("|")
                                           : QStringLiteral("Para Kurvel|Para Kurvel")};
        EXPECT_EQ(filas(QStringLiteral("SELECT CTACLICOMP.KURVELCOMEN, CTACLI.KURVELCOMEN FROM "
                                       "CTACLICOMP, CTACLI WHERE CTACLI.CABEZA = "
                                       "CTACLICOMP.NROINTERNO")),
                  esperado);
    }
}

// One document of 2 A1 and 1 A2 is invoiced under four settings. What is compared is the trace
// left in the order's items and header, in the stock, in the customer's account and in the audit.
TEST_P(BatchDePrueba, CadaFacturaDejaSusFilasEnLosDocumentosQueCubre)
{
    struct Caso
    {
        const char *nombre;
        const char *contraPedidos; // "Facturar Contra Pedidos"
        const char *depura;        // the state's "Depurar al Facturar"
        const char *tipo;          // orders or delivery notes
        // Invoiced and delivered quantities are separate columns: an invoice may raise the first
        // and leave the second at 0, which is how the cases tell a billed order from a delivered
        // one.
        QStringList items;         // ITEM|BULTFAC|BULTREM of PDITEMS after the run
        QStringList cabezas;       // NROPED|FACTURA|ESTADO of PDCABEZA after the run
        // A1 starts with 10 in stock, so 8 means that the invoice took its 2 units and 10 that it
        // moved none.
        double stockA1;
    };
    // The last case expects no items and no header: with the state set to purge, the fulfilled
    // order is deleted instead of marked. Its stock still falls to 8, since the deletion does not
    // replace the delivery.
    const Caso casos[] = {
        {"pedido: facturado y entregado",
         "N",
         "N",
         "P",
         {"001|2|2", "002|1|1"},
         {"000000000001|000100000001|FA"},
         8},
        {"pedido contra pedidos: solo facturado, sin stock",
         "S",
         "N",
         "P",
         {"001|2|0", "002|1|0"},
         {"000000000001|000100000001|FA"},
         10},
        {"remito: nunca lo entregado, y el stock lo movió el remito",
         "N",
         "N",
         "R",
         {"001|2|0", "002|1|0"},
         {"000000000001|000100000001|FA"},
         10},
        {"depurar al facturar borra lo cumplido", "N", "S", "P", {}, {}, 8},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        empiezoDeNuevo();
        DatosGenerales.FacSoloPedidos = QLatin1String(caso.contraPedidos);
        // The purge switch is read from the row of the order's state, here "PE", at position 35;
        // the row is written again per case so that the "S" of one does not reach another.
        cambioFila(QStringLiteral("SI041PE"),
                   FacturasDePrueba::filaCodificada({{1, "Pendiente"}, {35, caso.depura}}));
        ejecuto(QStringLiteral("UPDATE TABLAS SET ALFA02 = 'F' WHERE CLAVE = 'SI041PE'"));
        documento("0000001", "000000000001", {{"A1", 2}, {"A2", 1}}, "N", caso.tipo);
        Opciones o = opciones();
        // Must match the type the document was created with, since the run works on either orders
        // or delivery notes.
        o.tipo = QLatin1String(caso.tipo);
        ASSERT_EQ(ProcesoBatch(o, {}).fin, Fin::Terminado) << mensajes();
        EXPECT_EQ(filas(QStringLiteral("SELECT ITEM, BULTFAC, BULTREM FROM PDITEMS ORDER BY ITEM")),
                  caso.items);
        EXPECT_EQ(filas(QStringLiteral("SELECT NROPED, FACTURA, ESTADO FROM PDCABEZA")),
                  caso.cabezas);
        EXPECT_EQ(stock("A1"), caso.stockA1);
        // Whatever the setting, the customer owes the same: 3 units at 100 make 300, and 21 per
        // cent of VAT brings it to 363.
        EXPECT_EQ(filas(QStringLiteral("SELECT CODIGO, NROINTERNO, TOTALML FROM CTACLICOMP")),
                  QStringList{"FA|000100000001|363"});
        // Exactly one audit row for the account per run, so an invoice recorded twice would be
        // seen here.
        EXPECT_EQ(filas(QStringLiteral("SELECT MENU, OPERACION FROM AUDITA WHERE TABLA = "
                                       "'CTACLI'")),
                  QStringList{"FC|B"});
    }
    // The general data outlive the test, so the last case's value is cleared for the tests that
    // follow.
    DatosGenerales.FacSoloPedidos.clear();
}

// An article whose internal tax is a fixed amount a unit: its line carries that amount for each
// unit invoiced, and the invoice's total with it, as a counter invoice totals it (the run reads
// its articles' internal-tax figures with the rest it takes of them).
TEST_P(BatchDePrueba, UnArticuloDeInternoFijoSumaSuInternoPorUnidad)
{
    // Tax line 3 is the internal tax: shown apart on the voucher and for the customer, taxed on
    // the article.
    cambioFila(QStringLiteral("SI021I08"),
               FacturasDePrueba::filaCodificada({{1, "Interno"}, {19, "A A"}}));
    // The customer's tax row has to show the internal tax as well as the row above; the two are
    // changed together before any document exists.
    cambioFila(
        QStringLiteral("SI021C01"),
        FacturasDePrueba::filaCodificada({{1, "Inscripto"}, {16, "01"}, {18, "A"}, {19, "A A"}}));
    // Tax code "07" is new and is given to A1 alone below, so A2 stays on its earlier code and
    // acts as the control.
    filaTablas(QStringLiteral("SI021A07"),
               FacturasDePrueba::filaCodificada(
                   {{1, "IVA 21 e internos"}, {19, "DAD D"}, {26, "  21.00"}, {61, "1"}}));
    // INTERNOFIJO marks INTERNOVALOR as an amount per unit: 5 for each A1 invoiced, whatever its
    // price.
    ejecuto(QStringLiteral("UPDATE ARTICULO SET IMPUESTOS = '07', INTERNOFIJO = 'S', "
                           "INTERNOVALOR = 5 WHERE NUMERO = 'A1'"));
    documento("0000001", "000000000001", {{"A1", 2}, {"A2", 1}});
    ASSERT_EQ(ProcesoBatch(opciones(), {}).fin, Fin::Terminado) << mensajes();
    // A1's line carries 2 x 5 = 10, the amount for the line and not for one unit; A2, with no
    // internal tax, carries 0.
    EXPECT_EQ(filas(QStringLiteral("SELECT ARTICULO, IMPINTML FROM ITITEMS ORDER BY ARTICULO")),
              (QStringList{"A1|10", "A2|0"}));
    // 300 net, 63 of VAT and 2 x 5 of internal tax.
    EXPECT_EQ(filas(QStringLiteral("SELECT CODIGO, NROINTERNO, TOTALML FROM CTACLICOMP")),
              QStringList{"FA|000100000001|373"});
}

// Five articles with price rows of their own go into one order. The test checks both the price
// each line ends up with and how many times the price lists were read to get there.
TEST_P(BatchDePrueba, LosPreciosDeCadaDocumentoSeLeenJuntosYGanaLaFilaDeCadaItem)
{
    // The articles must exist before the run, which reports an item whose article it cannot find
    // and leaves it out.
    for (const QString &a : PreciosDePrueba::Articulos())
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO,"
                               "MODIFDESCR) VALUES ('%1','Articulo %1','01','N','N')")
                    .arg(a));
    filaTablas(QStringLiteral("SI20101"),
               FacturasDePrueba::filaCodificada({{1, "Lista"}, {17, "L"}, {19, "N"}}));
    std::vector<PreciosDePrueba::Esperado> esperados;
    // Writes the price rows and fills in, for each article, the price that should win; the
    // expectations below are built from that list and not repeated here.
    ASSERT_TRUE(PreciosDePrueba::Escribo(*ConexionGestion, QStringLiteral("01"),
                                         QStringLiteral("0000001"), QStringLiteral("0000077"),
                                         esperados));
    documento("0000001", "000000000001", {{"P1", 1}, {"P2", 1}, {"P3", 1}, {"P4", 1}, {"P5", 1}});
    // The prices expected are those of the lists just written, so the order is marked as not
    // frozen before the run.
    ejecuto(QStringLiteral("UPDATE PDCABEZA SET CONGELA = 'N'"));
    // Counts the reads of the price lists from here on. It is created after the rows are written,
    // so what it reports is the run's own work.
    const PreciosDePrueba::LecturasDeListas lecturas(*ConexionGestion);
    ASSERT_EQ(ProcesoBatch(opciones(), {}).fin, Fin::Terminado) << mensajes();
    QStringList precios;
    for (const PreciosDePrueba::Esperado &e : esperados)
        precios << e.articulo + QLatin1Char('|') + QString::number(e.precio);
    // Sorted by article, so the comparison does not depend on the order in which the items were
    // invoiced.
    EXPECT_EQ(filas(QStringLiteral("SELECT ARTICULO, PRECIOML FROM ITITEMS ORDER BY ARTICULO")),
              precios);
    // The customer's account holder is known from its row: one read for the document's items,
    // and one of the invoice's posting.
    EXPECT_EQ(lecturas.Cuantas(), 2);
}

// The print callback stands in for the other workstation: it runs after the invoice's lines are
// settled and before they are posted, which is the moment when an order can change unseen. The
// posting has to notice this and undo itself.
TEST_P(BatchDePrueba, LoFacturadoPorOtroPuestoMientrasTantoNoSeFacturaDosVeces)
{
    documento("0000001", "000000000001", {{"A1", 2}});
    // Another workstation invoices the item while the run prints its invoice.
    FacturacionBatch::Servicios s;
    s.impresion.Imprimo = [this](DatosPosteo &) {
        // The full 2 units become invoiced elsewhere, so nothing is left pending for this invoice
        // to take.
        ejecuto(QStringLiteral("UPDATE PDITEMS SET BULTFAC = 2, CANTFAC = 2"));
        // The print is reported as done. That is what makes the number count as used, and why the
        // invoice stays pending below instead of giving it back.
        return ResultadoImpresion{true, {}, {}, {}};
    };
    const FacturacionBatch::Resultado r = ProcesoBatch(opciones(), s);
    EXPECT_EQ(r.fin, Fin::Interrumpido);
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("ITCABEZA")), 0);
    // Still 2, the other workstation's figure: had the posting added its own, it would read 4.
    EXPECT_EQ(filas(QStringLiteral("SELECT BULTFAC FROM PDITEMS")), QStringList{"2"});
    EXPECT_TRUE(mostrado(QStringLiteral("El item 001 del Pedido/Remito 000000000001 ya no tiene "
                                        "pendiente lo que se factura")))
        << mensajes();
    // Printed under its number, it stays pending: never numbered or printed again.
    EXPECT_EQ(pendientes(), 1);
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Proceso Interrumpido"));
}

// The first run prints two invoices and posts one; the second must post the other from what was
// kept, with neither a new number nor another print. The counter of prints and the numbering row
// are the two witnesses.
TEST_P(BatchDePrueba, UnaFacturaQueNoSeRegistroSeRegistraPrimeroEnLaCorridaSiguiente)
{
    documento("0000001", "000000000001", {{"A1", 1}});
    documento("0000001", "000000000002", {{"A2", 1}});
    int impresiones = 0;
    FacturacionBatch::Servicios s;
    s.impresion.Imprimo = [&impresiones](DatosPosteo &) {
        ++impresiones;
        return ResultadoImpresion{true, {}, {}, {}};
    };
    {
        // The first invoice posts; the second's goods header is refused.
        const int lugar = LugarDeSentencia(
            *ConexionGestion, [&] { ProcesoBatch(opciones(), s); },
            QStringLiteral("INSERT INTO ITCABEZA"), 2);
        // Zero would mean that the statement was never reached, and the failure below would have
        // no place to happen.
        ASSERT_GT(lugar, 0);
        // Finding the statement's place ran the process once with these same services, so the
        // prints it counted are dropped here and its messages on the next line.
        impresiones = 0;
        dialogos.olvido();
        // The connection fails at that statement while this object lives. The closing brace ends
        // it, so the next run works on a healthy connection.
        ConexionQueFalla falla(*ConexionGestion, lugar);
        EXPECT_EQ(ProcesoBatch(opciones(), s).fin, Fin::Interrumpido);
        // Makes sure that the interruption came from the statement refused on purpose and not from
        // something else.
        EXPECT_TRUE(falla.fallo());
    }
    EXPECT_EQ(columna(QStringLiteral("SELECT NROCOMP FROM ITCABEZA")), QStringList{"000100000001"});
    EXPECT_EQ(pendientes(), 1);
    // Both invoices were printed, although only the first has its rows.
    EXPECT_EQ(impresiones, 2);
    // The numbering row already stands at 2: the number printed on the second invoice is spent
    // even though it was not posted.
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091FC0001A")).left(8), QStringLiteral("00000002"));

    const FacturacionBatch::Resultado r = ProcesoBatch(opciones(), s);
    EXPECT_EQ(r.fin, Fin::Terminado) << mensajes();
    // Counted apart from the invoices a run makes anew: this one came from the pending ones.
    EXPECT_EQ(r.reanudadas, 1);
    EXPECT_EQ(columna(QStringLiteral("SELECT NROCOMP FROM ITCABEZA ORDER BY NROCOMP")),
              (QStringList{"000100000001", "000100000002"}));
    EXPECT_EQ(impresiones, 2) << "taken up as printed";
    // Unchanged since the failed run; a 3 here would mean that the resumed invoice had been
    // numbered again.
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091FC0001A")).left(8), QStringLiteral("00000002"));
    EXPECT_EQ(pendientes(), 0);
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("PDITEMS")), 2);
    // Two items of one unit each add up to 2. A second posting of either invoice would raise the
    // sum.
    EXPECT_EQ(filas(QStringLiteral("SELECT SUM(BULTFAC) FROM PDITEMS")), QStringList{"2"});
}

// The run works under another branch and other switches while it lasts. The test looks at them
// from inside the print and again after two different early ends, to see that the operator's own
// values come back.
TEST_P(BatchDePrueba, LaSucursalYLaNumeracionVuelvenComoEstabanComoQuieraQueTermine)
{
    // Branch 0005 is electronic for letters A and B.
    filaTablas(QStringLiteral("SI2610005"),
               FacturasDePrueba::filaCodificada({{1, "Electronica"}, {35, "S"}}));
    // Names 0005 as the electronic branch; the run's options ask for that same branch, while the
    // workstation itself sits at 0001.
    DatosGenerales.SucursalFE = QStringLiteral("0005");
    ejecuto(QStringLiteral("INSERT INTO EMAILSCLTE (CLIENTE,TIPO,EMAIL) VALUES "
                           "('0000001','FE','uno@ejemplo.com')"));
    struct Caso
    {
        const char *nombre;
        bool cancela; // between documents, else a write that fails
    };
    const Caso casos[] = {{"cancelada entre documentos", true}, {"una escritura que falla", false}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        empiezoDeNuevo();
        documento("0000001", "000000000001", {{"A1", 1}});
        // These four values differ from the ones the run sets for branch 0005, so a value that was
        // not put back cannot pass for one that was.
        DatosGenerales.Sucursal = QStringLiteral("0001");
        DatosGenerales.VariosPre = QStringLiteral("N");
        DatosGenerales.VariosUnica = QStringLiteral("S");
        DatosGenerales.Autoimpresor = QStringLiteral("S");
        Opciones o = opciones();
        o.sucursal = QStringLiteral("0005");
        FacturacionBatch::Servicios s;
        QStringList durante; // branch and switches while the invoice printed
        if (caso.cancela) {
            // Answers the question that follows a request to cancel; with Yes the run stops.
            dialogos.respondo(Dialogos::Respuesta::Si);
            // The request is there from the first time it is asked, so the run ends before any
            // invoice reaches the printer and the list of what was seen stays empty.
            s.cancelacionPedida = [] { return true; };
        }
        s.impresion.Imprimo = [&](DatosPosteo &d) {
            // Taken inside the callback because it is the one point where the run's temporary
            // values can be seen from outside.
            durante << d.confirmacion.numeroComprobante << DatosGenerales.Sucursal
                    << DatosGenerales.VariosPre << DatosGenerales.VariosUnica
                    << DatosGenerales.Autoimpresor;
            // Leaves the item with nothing pending, so the posting of the invoice just printed is
            // refused and the run ends by failure.
            ejecuto(QStringLiteral("UPDATE PDITEMS SET BULTFAC = 1"));
            return ResultadoImpresion{true, {}, {}, {}};
        };
        EXPECT_EQ(ProcesoBatch(o, s).fin, Fin::Interrumpido) << mensajes();
        // During the print the branch is 0005, as are the first four digits of the number, and
        // each of the three switches has the opposite of the value set above.
        EXPECT_EQ(durante, caso.cancela ? QStringList{}
                                        : (QStringList{"000500000001", "0005", "S", "N", "N"}));
        // Checked in both cases, since cancelling and failing leave the run by different paths.
        EXPECT_EQ(DatosGenerales.Sucursal, QStringLiteral("0001"));
        EXPECT_EQ(DatosGenerales.VariosPre, QStringLiteral("N"));
        EXPECT_EQ(DatosGenerales.VariosUnica, QStringLiteral("S"));
        EXPECT_EQ(DatosGenerales.Autoimpresor, QStringLiteral("S"));
    }
    DatosGenerales.SucursalFE.clear();
    DatosGenerales.Sucursal.clear();
}

// Five ways to spoil the first customer's document, each tried with both answers, which makes ten
// runs. OK passes over what is wrong and goes on; Cancel ends the run with nothing invoiced.
TEST_P(BatchDePrueba, LasComprobacionesDeCadaDocumentoSeSaltanConAceptarYTerminanConCancelar)
{
    struct Caso
    {
        const char *nombre;
        const char *cambio; // the statement that spoils customer 0000001's document
        const char *mensaje;
        QStringList facturas; // with OK: the other customer's only
    };
    // The first four cases lose the whole document, so customer 0000002 gets number 1. In the last
    // only the item is dropped: document 1 keeps one of its two items and number 1, and the other
    // customer gets number 2.
    const Caso casos[] = {
        {"código inexistente",
         "UPDATE PDCABEZA SET CODIGO = 'ZZ' WHERE CLIENTE = "
         "'0000001'",
         "Código de factura ZZ Inexistente.",
         {"000100000001|0000002|000000000004|1"}},
        {"cliente no facturable",
         "UPDATE CLIENTES SET FACTURABLE = 'N' WHERE NUMERO = "
         "'0000001'",
         "Cliente No Facturable.",
         {"000100000001|0000002|000000000004|1"}},
        {"condición inexistente",
         "UPDATE PDCABEZA SET CONDVENTA = '77' WHERE CLIENTE = "
         "'0000001'",
         "Condición de Venta 77 Inexistente.",
         {"000100000001|0000002|000000000004|1"}},
        {"vendedor inexistente",
         "UPDATE PDCABEZA SET VENDEDOR = 'V9' WHERE CLIENTE = "
         "'0000001'",
         "Vendedor V9 Inexistente.",
         {"000100000001|0000002|000000000004|1"}},
        {"artículo inexistente: el resto del documento se factura",
         "UPDATE PDITEMS SET ARTICULO = 'A9' WHERE ITEM = '002' AND "
         "CLIENTE = '0000001'",
         "Artículo A9 Inexistente.",
         {"000100000001|0000001|000000000001|1", "000100000002|0000002|000000000004|1"}},
    };
    for (const bool sigue : {true, false}) {
        for (const Caso &caso : casos) {
            SCOPED_TRACE(std::string(caso.nombre) + (sigue ? " / Aceptar" : " / Cancelar"));
            empiezoDeNuevo();
            // Undoes the case that makes customer 0000001 not invoiceable, which would otherwise
            // stop the cases after it with the wrong message.
            ejecuto(QStringLiteral("UPDATE CLIENTES SET FACTURABLE = 'S'"));
            documento("0000001", "000000000001", {{"A1", 1}, {"A2", 1}});
            documento("0000002", "000000000004", {{"A1", 1}});
            // Runs after the documents are created, because most of these statements change the
            // rows just written.
            ejecuto(QLatin1String(caso.cambio));
            // Only the first message is examined, so whatever the preparation may have shown is
            // cleared before the answer is set.
            dialogos.olvido();
            dialogos.respondo(sigue ? Dialogos::Respuesta::Aceptar : Dialogos::Respuesta::Cancelar);
            const FacturacionBatch::Resultado r = ProcesoBatch(opciones(), {});
            ASSERT_FALSE(dialogos.mostrados().isEmpty());
            const QString &texto = dialogos.mostrados().first().texto;
            EXPECT_TRUE(texto.startsWith(QString::fromUtf8(caso.mensaje))) << texto.toStdString();
            // The message closes by naming the customer and the document, whose 12 digits
            // 000000000001 are shown as 0000-00000001.
            EXPECT_TRUE(texto.endsWith(QStringLiteral("\n\nCliente: 0000001\nRemito o Pedido: "
                                                      "0000-00000001")))
                << texto.toStdString();
            EXPECT_EQ(r.fin, sigue ? Fin::Terminado : Fin::Interrumpido);
            // After Cancel there is no invoice even for customer 0000002, whose document had
            // nothing wrong: the run ends at the first refusal.
            EXPECT_EQ(facturas(), sigue ? caso.facturas : QStringList{}) << mensajes();
        }
    }
}

// The invoice is of the document's own customer, read by its code (another customer whose tax
// id is that code is none of it), with the delivery address its own switch asks for, and goes
// to its account holder's account; a holder that does not exist skips the document.
TEST_P(BatchDePrueba, LaFacturaEsDelClienteDelDocumentoYVaALaCuentaDeSuTitular)
{
    const QString domEntrega = DatosGenerales.DomEntrega;
    // Restores the delivery address switch whichever way the test ends, a failed ASSERT included.
    const auto guarda = qScopeGuard([&] { DatosGenerales.DomEntrega = domEntrega; });
    DatosGenerales.DomEntrega = QStringLiteral("C");
    // Customer 0000002 is the decoy: its tax id equals the other's code, so a search that also
    // matched tax ids could bring back the wrong name and address. Its CONFENT is the opposite of
    // the other's for the same reason.
    ejecuto(QStringLiteral("UPDATE CLIENTES SET CUIT = '0000001', DIRECCION = 'Calle Alfa', "
                           "CONFENT = 'N' WHERE NUMERO = '0000002'"));
    // Customer 0000001 asks for the delivery address and has its account under 0000002, so the
    // invoice and the debt must end up under different codes.
    ejecuto(QStringLiteral("UPDATE CLIENTES SET DIRECCION = 'Calle Uno', CONFENT = 'S', "
                           "NUMCTACTE = '0000002' WHERE NUMERO = '0000001'"));
    documento("0000001", "000000000001", {{"A1", 1}});
    ejecuto(QStringLiteral("UPDATE PDCABEZA SET DIREENT = 'Entrega Uno'"));
    ASSERT_EQ(ProcesoBatch(opciones(), {}).fin, Fin::Terminado) << mensajes();
    // The address is the order's delivery one and not "Calle Uno" of the customer's own row, nor
    // "Calle Alfa" of the decoy.
    EXPECT_EQ(filas(QStringLiteral("SELECT CLIENTE, RAZONSOC, DIRECCION FROM ITCABEZA")),
              QStringList{"0000001|Cliente Uno|Entrega Uno"});
    // The account belongs to the holder, and the second column keeps the customer who was actually
    // invoiced.
    EXPECT_EQ(filas(QStringLiteral("SELECT CLIENTE, NROREALCLI FROM CTACLI")),
              QStringList{"0000002|0000001"});

    empiezoDeNuevo();
    // No customer has this code, so the document has no account to go to.
    ejecuto(QStringLiteral("UPDATE CLIENTES SET NUMCTACTE = '0000009' WHERE NUMERO = '0000001'"));
    documento("0000001", "000000000001", {{"A1", 1}});
    documento("0000002", "000000000002", {{"A1", 1}});
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ASSERT_EQ(ProcesoBatch(opciones(), {}).fin, Fin::Terminado) << mensajes();
    EXPECT_TRUE(mostrado(QStringLiteral("Cliente de Cuenta Corriente Inexistente"))) << mensajes();
    // The skipped document used no number: the invoice of the other customer is the first.
    EXPECT_EQ(facturas(), QStringList{"000100000001|0000002|000000000002|1"});
}

// With the document numbers printed, an invoice gathers eleven documents at most. Twelve small
// orders of one customer therefore end in two invoices, although their items would fit in one.
TEST_P(BatchDePrueba, ElDuodecimoDocumentoAcumuladoEmpiezaOtraFacturaConLosNumerosImpresos)
{
    // Half a unit each makes 6 in all, within the 10 that A1 has in stock.
    for (int n = 1; n <= 12; ++n)
        documento("0000001", QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0')).toLatin1(),
                  {{"A1", 0.5}});
    Opciones o = opciones();
    o.acumular = true;
    o.imprimirNumeros = true;
    ASSERT_EQ(ProcesoBatch(o, {}).fin, Fin::Terminado) << mensajes();
    // The item counts match the documents, one item each: eleven in the first invoice and the
    // twelfth alone in the second.
    EXPECT_EQ(facturas(), (QStringList{"000100000001|0000001||11", "000100000002|0000001||1"}));
    // Each order must point to the invoice that covers it, so the split shows in the orders as
    // well.
    EXPECT_EQ(filas(QStringLiteral("SELECT FACTURA, COUNT(*) FROM PDCABEZA GROUP BY FACTURA "
                                   "ORDER BY FACTURA")),
              (QStringList{"000100000001|11", "000100000002|1"}));
}

// An invoice holds 3999 items, and the one after that opens another invoice with the same header
// data instead of being lost or stopping the run.
TEST_P(BatchDePrueba, LosItems4000SiguenEnOtraFacturaDeLaMismaCabecera)
{
    // An order holds at most 999 items (three digits): ten orders of 400 gathered for one
    // customer give the 4000 items, one more than an invoice holds.
    constexpr int documentos = 10, porDocumento = 400;
    for (int d = 1; d <= documentos; ++d)
        documentoDeItems(d, porDocumento);
    Opciones o = opciones();
    o.acumular = true;
    ASSERT_EQ(ProcesoBatch(o, {}).fin, Fin::Terminado) << mensajes();
    // 10 x 400 = 4000, that is 3999 and 1: the cut falls inside the tenth order, between its last
    // two items.
    EXPECT_EQ(facturas(), (QStringList{"000100000001|0000001||3999", "000100000002|0000001||1"}));
    // The second invoice repeats customer, sale condition and seller, although it holds nothing
    // but the item left over.
    EXPECT_EQ(filas(QStringLiteral("SELECT NROCOMP, CLIENTE, CONDVENTA, VENDEDOR FROM ITCABEZA "
                                   "ORDER BY NROCOMP")),
              (QStringList{"000100000001|0000001|01|V1", "000100000002|0000001|01|V1"}));
    EXPECT_EQ(CuentaDe(*ConexionGestion,
                       QStringLiteral("SELECT COUNT(*) FROM PDITEMS WHERE BULTFAC = 1")),
              documentos * porDocumento);
    // Order 10 is spread over both invoices, 399 items and 1, and its header names the later one;
    // order 9 lies wholly in the first.
    EXPECT_EQ(filas(QStringLiteral("SELECT NROPED, FACTURA FROM PDCABEZA WHERE NROPED >= "
                                   "'000000000009' ORDER BY NROPED")),
              (QStringList{"000000000009|000100000001", "000000000010|000100000002"}));
    EXPECT_EQ(pendientes(), 0);
}

// Installation HOLV's invoice makes a delivery note whose items have three digits: it holds 999.
TEST_P(BatchDePrueba, EnHolvUnaFacturaTieneLos999ItemsDeSuRemito)
{
    // Three orders of 400 make 1200 items, well under the usual limit, so the split seen below is
    // this installation's own.
    for (int d = 1; d <= 3; ++d)
        documentoDeItems(d, 400);
    DatosGenerales.NMOD = QStringLiteral("HOLV");
    Opciones o = opciones();
    o.acumular = true;
    // The outcome is kept aside so that the installation can be cleared before the ASSERT, which
    // would leave the test with HOLV still set.
    const Fin fin = ProcesoBatch(o, {}).fin;
    DatosGenerales.NMOD.clear();
    ASSERT_EQ(fin, Fin::Terminado) << mensajes();
    // 999 and 201: two whole orders and 199 items of the third, then the rest of it.
    EXPECT_EQ(facturas(), (QStringList{"000100000001|0000001||999", "000100000002|0000001||201"}));
}

// An item served from several lots takes one invoice row per lot. When the rows left are too few,
// the item moves whole to the next invoice and is not cut between two.
TEST_P(BatchDePrueba, UnItemDeVariosLotesQueNoCabeVaEnteroALaFacturaSiguiente)
{
    // 3998 items leave one row; the last order's item of A2 takes three lots.
    for (int d = 1; d <= 9; ++d)
        documentoDeItems(d, 400);
    // 9 x 400 + 398 = 3998, one row short of the 3999 an invoice holds.
    documentoDeItems(10, 398);
    ejecuto(QStringLiteral("UPDATE ARTICULO SET DESPACHO = 'S' WHERE NUMERO = 'A2'"));
    // The undivided stock of A2 is replaced by the three lots below, so its units can come from
    // nowhere else.
    ejecuto(QStringLiteral("DELETE FROM STOCK WHERE ARTICULO = 'A2'"));
    for (const auto &[despacho, vence] :
         {std::pair{"D1", "2026-06-01"}, {"D2", "2026-05-01"}, {"D3", "2026-07-01"}}) {
        // Two units in each lot: the 5 ordered need all three, which is where the three rows come
        // from.
        ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                               "BULTOS) VALUES ('A2','01','%1','0',2,2)")
                    .arg(QLatin1String(despacho)));
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO DESPACHO (ARTICULO,DESPACHO,PARTIDA,FECHAVTO) VALUES "
                           "('A2',?,'0',?)"),
            {QLatin1String(despacho), QDate::fromString(QLatin1String(vence), Qt::ISODate)},
            QStringLiteral("Despacho")));
    }
    // Item 399 follows the 398 already in order 10, so it is the last to be invoiced and meets the
    // nearly full invoice.
    ejecuto(QStringLiteral("INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,PRESENTA,LISTA,"
                           "DESCUENTO,PRECIO,CANTPED,BULTPED,CANTFAC,BULTFAC,CANTFRE,BULTFRE,"
                           "CANTREM,BULTREM,CANTARE,BULTARE,DEPSALIDA,CUMPLIDO) VALUES ('P',"
                           "'0000001','000000000010','399','A2','01','01',0,1,5,5,0,0,0,0,0,0,0,"
                           "0,'01','N')"));
    Opciones o = opciones();
    o.acumular = true;
    ASSERT_EQ(ProcesoBatch(o, {}).fin, Fin::Terminado) << mensajes();
    // The first invoice stays at 3998 with its last row unused, because the item needs three.
    EXPECT_EQ(facturas(), (QStringList{"000100000001|0000001||3998", "000100000002|0000001||3"}));
    // The lots go by expiry and not by name: D2 in May gives 2, D1 in June 2, and D3 in July the 1
    // still missing.
    EXPECT_EQ(filas(QStringLiteral("SELECT DESPACHO, UNIDADES FROM ITITEMS WHERE NROCOMP = "
                                   "'000100000002' ORDER BY ITEM")),
              (QStringList{"D2|2", "D1|2", "D3|1"}));
    EXPECT_EQ(pendientes(), 0);
}

// The option orders the rows stored but does not merge them: the three items remain three, with
// their own quantities.
TEST_P(BatchDePrueba, AcumularArticulosOrdenaLosItemsPorArticuloDespachoYPartida)
{
    for (const bool acumula : {false, true}) {
        SCOPED_TRACE(acumula ? "acumulando" : "en el orden leído");
        empiezoDeNuevo();
        // The article A2 comes twice, around A1, so its two lines are apart as read and come
        // together once sorted.
        documento("0000001", "000000000001", {{"A2", 1}, {"A1", 1}, {"A2", 2}});
        Opciones o = opciones();
        o.acumularArticulos = acumula;
        ASSERT_EQ(ProcesoBatch(o, {}).fin, Fin::Terminado) << mensajes();
        // The two A2 lines keep the order they had between them, 1 unit and then 2, and the item
        // numbers follow the sorted order.
        EXPECT_EQ(filas(QStringLiteral("SELECT ITEM, ARTICULO, UNIDADES FROM ITITEMS ORDER BY "
                                       "ITEM")),
                  acumula ? (QStringList{"0001|A1|1", "0002|A2|1", "0003|A2|2"})
                          : (QStringList{"0001|A2|1", "0002|A1|1", "0003|A2|2"}));
    }
}

// The article vanishes between the reading of the document and its posting. The invoice must be
// undone as a whole and the message must name the article, so that the user knows which one to
// look for.
TEST_P(BatchDePrueba, UnArticuloBorradoDespuesDeLeidoDeshaceLaFacturaNombrandolo)
{
    documento("0000001", "000000000001", {{"A1", 1}, {"A2", 1}});
    // Deleted by another workstation once the run read it, while the invoice printed.
    FacturacionBatch::Servicios s;
    s.impresion.Imprimo = [this](DatosPosteo &) {
        ejecuto(QStringLiteral("DELETE FROM ARTICULO WHERE NUMERO = 'A2'"));
        return ResultadoImpresion{true, {}, {}, {}};
    };
    EXPECT_EQ(ProcesoBatch(opciones(), s).fin, Fin::Interrumpido);
    EXPECT_TRUE(mostrado(QStringLiteral("A2"))) << mensajes();
    // Goods and account tables alike must be empty: a row in any of them would be a half-posted
    // invoice.
    for (const char *tabla : {"ITCABEZA", "ITITEMS", "CTACLICOMP", "CTACLI"})
        EXPECT_EQ(FilasDe(*ConexionGestion, QLatin1String(tabla)), 0) << tabla;
    // A1, which still exists, must not be left as invoiced either, since it belonged to the same
    // invoice.
    EXPECT_EQ(filas(QStringLiteral("SELECT SUM(BULTFAC) FROM PDITEMS")), QStringList{"0"});
    EXPECT_EQ(stock("A1"), 10);
    EXPECT_EQ(pendientes(), 1) << "printed under its number";
}

// A cash sale needs an account for each kind of payment. The first run lacks the one for local
// cash and must stop before it takes a number; the second, with the account defined, posts the
// same document.
TEST_P(BatchDePrueba, UnaCuentaDeFondosQueFaltaSeRechazaAntesDelNumero)
{
    documento("0000001", "000000000001", {{"A1", 1}});
    // Turns sale condition 01, the one the document uses, into a cash one, so that the run asks
    // for the payment.
    ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION = '") +
            FacturasDePrueba::filaCodificada({{1, "Contado"}, {32, "S"}}) +
            QStringLiteral("' WHERE CLAVE = 'SI08101'"));
    // The receipt code's slots lack the local cash.
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI581VRC%'"));
    // Two accounts are given and the one at position 25 is left out; that is the slot filled in
    // further down.
    filaTablas(QStringLiteral("SI581VRC00"),
               FacturasDePrueba::filaCodificada({{1, "1.3.01"}, {13, "1.3.02"}}));
    FacturacionBatch::Servicios s;
    // Takes the place of the payment dialog: the whole total, 121 here, is collected in local cash
    // under code RC, with no other means of payment.
    s.dialogos.PidoCobro = [](DatosPosteo &d) {
        d.cobro.codigoCobranza = QStringLiteral("RC");
        d.cobro.importeCobrado = d.cobro.efectivoML = d.totales.TotalComprobante;
        return true;
    };
    EXPECT_EQ(ProcesoBatch(opciones(), s).fin, Fin::Interrumpido);
    EXPECT_TRUE(mostrado(QStringLiteral("Faltan definir las cuentas de fondos"))) << mensajes();
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("ITCABEZA")), 0);
    // A row a number was taken from begins with that number, as the other tests read it; this one
    // still has its first "<", so the numbering was not touched.
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091FC0001A")).left(1), QStringLiteral("<"))
        << "no number taken";

    // With the slot defined the cash sale posts its fund movement of origin "FB".
    cambioFila(QStringLiteral("SI581VRC00"),
               FacturasDePrueba::filaCodificada({{1, "1.3.01"}, {13, "1.3.02"}, {25, "1.1.01"}}));
    ASSERT_EQ(ProcesoBatch(opciones(), s).fin, Fin::Terminado) << mensajes();
    EXPECT_EQ(filas(QStringLiteral("SELECT TEXTO, ORIGMOV FROM MOVFDOSC")),
              QStringList{"COBRANZA FACTURACION BATCH|FB"});
    // The cash account is debited 121 and the other account credited the same with a minus sign,
    // so the two lines add up to 0.
    EXPECT_EQ(filas(QStringLiteral("SELECT RNG, CUENTA, DH, IMPSLOCAL FROM MOVFDOSI ORDER BY "
                                   "RNG")),
              (QStringList{"0001|1.1.01|D|121", "0002|1.3.01|H|-121"}));
    // Everything was paid in cash, so no VALOR row is expected.
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("VALOR")), 0);
}

// Calls the sharing out of lots directly, without a run: first with an empty invoice and five
// requests, then with an invoice that already holds part of a lot.
TEST_P(BatchDePrueba, LosDespachosSeReparten)
{
    ejecuto(QStringLiteral("UPDATE ARTICULO SET DESPACHO = 'S' WHERE NUMERO = 'A1'"));
    ejecuto(QStringLiteral("DELETE FROM STOCK WHERE ARTICULO = 'A1'"));
    // Three lots: D2 expires first, then D1, then D3.
    for (const auto &[despacho, vence, unidades] :
         {std::tuple{"D1", "2026-06-01", 4}, std::tuple{"D2", "2026-05-01", 3},
          std::tuple{"D3", "2026-07-01", 5}}) {
        // The stock is 4 + 3 + 5 = 12 units, with packages equal to units, so both columns of a
        // result must agree.
        ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                               "BULTOS) VALUES ('A1','01','%1','0',%2,%2)")
                    .arg(QLatin1String(despacho))
                    .arg(unidades));
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO DESPACHO (ARTICULO,DESPACHO,PARTIDA,FECHAVTO) VALUES "
                           "('A1',?,'0',?)"),
            {QLatin1String(despacho), QDate::fromString(QLatin1String(vence), Qt::ISODate)},
            QStringLiteral("Despacho")));
    }
    ClsArticulo articulo;
    articulo.setConexionActiva(*ConexionGestion);
    // Read after the update above, so the object knows that the article goes by lots.
    ASSERT_TRUE(articulo.Leer(QStringLiteral("A1"), false));
    struct Caso
    {
        const char *nombre;
        double unidades;
        const char *despachoPropio;
        QStringList lineas; // despacho|unidades|bultos; empty: not covered
        bool cubierto;
    };
    // Requests of 3 and 2 are met by D2 alone; 10 takes 3 + 4 and then 3 of D3's 5; 13 is over the
    // 12 in stock and gives no result, not a partial one. With a lot of its own, the item takes 13
    // from D9 although no stock row has it.
    const Caso casos[] = {
        {"el lote justo", 3, "", {"D2|3|3"}, true},
        {"un lote con más de lo necesario", 2, "", {"D2|2|2"}, true},
        {"tres lotes por vencimiento", 10, "", {"D2|3|3", "D1|4|4", "D3|3|3"}, true},
        {"falta stock", 13, "", {}, false},
        {"el despacho del item manda", 13, "D9", {"D9|13|13"}, true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // New for each case, so that no lines of an earlier one count as already taken.
        SesionFacturacion::LineasComprobante lineas;
        lineas.Limpio();
        const auto r = AsignoDespacho(articulo, QStringLiteral("P"), QStringLiteral("01"),
                                      QLatin1String(caso.despachoPropio), QString(), caso.unidades,
                                      caso.unidades, lineas);
        // A request that cannot be covered comes back without a value, so this has to be settled
        // before the result is read.
        ASSERT_EQ(r.has_value(), caso.cubierto);
        if (!r)
            continue;
        QStringList vistas;
        for (const LineaDespacho &l : *r)
            vistas << l.despacho + QLatin1Char('|') + QString::number(l.unidades) +
                          QLatin1Char('|') + QString::number(l.bultos);
        EXPECT_EQ(vistas, caso.lineas);
    }
    // What the invoice's earlier lines took of a lot is not given again.
    SesionFacturacion::LineasComprobante lineas;
    lineas.Limpio();
    // Article and warehouse sit in the matrix while lot, batch and units sit in the row's own
    // record; both must be filled for the line to count against the lot.
    lineas.MatrizItems(0, SesionFacturacion::kItemArticulo) = QStringLiteral("A1");
    lineas.MatrizItems(0, SesionFacturacion::kItemDeposito) = QStringLiteral("01");
    lineas.FilasItems[0].Despacho = QStringLiteral("D2");
    lineas.FilasItems[0].Partida = QStringLiteral("0");
    lineas.FilasItems[0].Unidades = 2;
    // An index and not a count: 0 means that the invoice holds one line.
    lineas.UltimoItem = 0;
    // Asks for 2 units when D2 has 3 and the invoice already uses 2 of them: 1 is left there, and
    // the other must come from D1, the next to expire.
    const auto r =
        AsignoDespacho(articulo, QStringLiteral("P"), QStringLiteral("01"), {}, {}, 2, 2, lineas);
    ASSERT_TRUE(r.has_value());
    ASSERT_EQ(r->size(), 2u);
    EXPECT_EQ((*r)[0].despacho, QStringLiteral("D2"));
    EXPECT_EQ((*r)[0].unidades, 1);
    EXPECT_EQ((*r)[1].despacho, QStringLiteral("D1"));
}

TEST_P(BatchDePrueba, UnaFaltaDeDespachoCancelaLaCorridaYUnCreditoExcedidoDejaElRestoPendiente)
{
    // Credit control on the balance: the customer may owe 150.
    DatosGenerales.Credito = QStringLiteral("C");
    DatosGenerales.MontoCred = 1;
    // Each item comes to 121 with tax. One fits within 150, while two make 242, so the limit falls
    // between the first and the second item.
    ejecuto(QStringLiteral("UPDATE CLIENTES SET IMPCREDITO = 150 WHERE NUMERO = '0000001'"));
    documento("0000001", "000000000001", {{"A1", 1}, {"A2", 1}});
    documento("0000001", "000000000002", {{"A2", 1}});
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    EXPECT_EQ(ProcesoBatch(opciones(), {}).fin, Fin::Terminado) << mensajes();
    // The credit warning is the first thing shown; after it the run goes on and ends normally,
    // unlike the lack of a lot further down.
    EXPECT_TRUE(dialogos.textos().first().startsWith(QStringLiteral("Excede Credito en: ")))
        << mensajes();
    // The first item went out alone; the second stays pending, and so does the next order,
    // refused in turn.
    EXPECT_EQ(facturas(), QStringList{"000100000001|0000001|000000000001|1"});
    // What was refused keeps 0 invoiced, so it is still pending for the second run below.
    EXPECT_EQ(filas(QStringLiteral("SELECT NROPED, ITEM, BULTFAC FROM PDITEMS ORDER BY NROPED, "
                                   "ITEM")),
              (QStringList{"000000000001|001|1", "000000000001|002|0", "000000000002|001|0"}));
    // The credit control is lifted so that the next run gets past it and reaches the lots.
    DatosGenerales.Credito.clear();
    DatosGenerales.MontoCred = 0;

    // A2 now has to come from a lot and none was set up for it, so the item still pending cannot
    // be served.
    ejecuto(QStringLiteral("UPDATE ARTICULO SET DESPACHO = 'S' WHERE NUMERO = 'A2'"));
    dialogos.olvido();
    // The lack of a lot ends the whole run; it does not skip the document as the earlier checks do
    // after OK.
    EXPECT_EQ(ProcesoBatch(opciones(), {}).fin, Fin::Interrumpido);
    // The first order, invoiced, took the code's state, which is not invoiced again.
    EXPECT_TRUE(mostrado(QStringLiteral("Despacho/Partida sin Stock\n\nCliente: 0000001\nPedido: "
                                        "0000-00000002\nArtículo: A2\n\nSe Cancelara el "
                                        "Proceso.")))
        << mensajes();
}

// Two orders are gathered but credit admits only the first one's item. The second was visited
// without giving a line, and must not be marked with an invoice that does not contain it.
TEST_P(BatchDePrueba, UnDocumentoQueNoDejoItemsEnLaFacturaQuedaPendienteConSuEstado)
{
    // Credit control on the balance: the customer may owe 150, one item of 121.
    DatosGenerales.Credito = QStringLiteral("C");
    DatosGenerales.MontoCred = 1;
    ejecuto(QStringLiteral("UPDATE CLIENTES SET IMPCREDITO = 150 WHERE NUMERO = '0000001'"));
    documento("0000001", "000000000001", {{"A1", 1}});
    documento("0000001", "000000000002", {{"A2", 1}});
    Opciones o = opciones();
    // Gathering puts both orders up for the same invoice, which is what makes it possible to mark
    // the wrong one.
    o.acumular = true;
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    EXPECT_EQ(ProcesoBatch(o, {}).fin, Fin::Terminado) << mensajes();
    EXPECT_EQ(facturas(), QStringList{"000100000001|0000001||1"});
    // Order 2 has no invoice and keeps state PE, while order 1 has both its invoice and the new
    // state.
    EXPECT_EQ(filas(QStringLiteral("SELECT NROPED, FACTURA, ESTADO FROM PDCABEZA ORDER BY "
                                   "NROPED")),
              (QStringList{"000000000001|000100000001|FA", "000000000002||PE"}));
    DatosGenerales.Credito.clear();
    DatosGenerales.MontoCred = 0;
    // Still invoiceable, a later run takes it.
    ASSERT_EQ(ProcesoBatch(o, {}).fin, Fin::Terminado) << mensajes();
    // The second run makes one invoice with the item left over, and order 1 is not invoiced again.
    EXPECT_EQ(facturas(), (QStringList{"000100000001|0000001||1", "000100000002|0000001||1"}));
}

// An invoice of one document names each order item its lines come from; one of several
// documents names none, though each document's items are still updated.
TEST_P(BatchDePrueba, ElItemDelPedidoSeGrabaSoloSinAcumular)
{
    for (const bool acumula : {false, true}) {
        SCOPED_TRACE(acumula);
        empiezoDeNuevo();
        documento("0000001", "000000000001", {{"A1", 1}, {"A2", 1}});
        documento("0000001", "000000000002", {{"A1", 1}});
        Opciones o = opciones();
        o.acumular = acumula;
        EXPECT_EQ(ProcesoBatch(o, {}).fin, Fin::Terminado) << mensajes();
        // COALESCE makes a null and an empty text read alike. By invoice and item, the first order
        // gives 001 and 002, and the second starts again at 001.
        EXPECT_EQ(columna(QStringLiteral(
                      "SELECT COALESCE(ITEMPED,'') FROM ITITEMS ORDER BY NROCOMP,ITEM")),
                  acumula ? (QStringList{"", "", ""}) : (QStringList{"001", "002", "001"}));
        // The three units are marked as invoiced in both rounds, so leaving the item's number out
        // of the invoice does not cut the link used to update the order.
        EXPECT_EQ(filas(QStringLiteral("SELECT SUM(BULTFAC) FROM PDITEMS")), QStringList{"3"});
    }
}

// Installation "GISP": the orders an invoice covers shown before it is issued; each line keeps
// its own order item's material movement, and each order the invoice's number.
TEST_P(BatchDePrueba, GispMuestraLosPedidosYCadaLineaTomaElMovimientoDeSuPedido)
{
    DatosGenerales.NMOD = ConexionGestion->NMOD = QStringLiteral("GISP");
    // This switch goes with the material movement numbers, which the invoice lines are expected to
    // carry below.
    DatosGenerales.NroMovMatPedidos = QStringLiteral("S");
    documento("0000001", "000000000001", {{"A1", 1}});
    documento("0000001", "000000000002", {{"A2", 1}});
    // A different movement for each order, so that a line that took its neighbour's would be
    // noticed.
    ejecuto(QStringLiteral("UPDATE PDITEMS SET NROMOVMAT = CASE NROPED WHEN '000000000001' "
                           "THEN 'M-1' ELSE 'M-2' END"));
    Opciones o = opciones();
    o.acumular = true;
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    EXPECT_EQ(ProcesoBatch(o, {}).fin, Fin::Terminado) << mensajes();
    // Both orders appear in one message with their full 12 digits, one to a line.
    EXPECT_TRUE(mostrado(QStringLiteral("PEDIDOS FACTURADOS:\n\n000000000001\n000000000002")))
        << mensajes();
    // Although the two orders share an invoice, each line has its own order's movement and not
    // that of the first.
    EXPECT_EQ(columna(QStringLiteral("SELECT NROMOVMAT FROM ITITEMS ORDER BY ITEM")),
              (QStringList{"M-1", "M-2"}));
    // Both orders hold the number of the one invoice that covers them.
    EXPECT_EQ(columna(QStringLiteral("SELECT FILLER FROM PDCABEZA ORDER BY NROPED")),
              (QStringList{"000100000001", "000100000001"}));
    DatosGenerales.NMOD.clear();
    ConexionGestion->NMOD.clear();
    DatosGenerales.NroMovMatPedidos.clear();
}

// A TEST_P body runs through an instantiation of its fixture, which this line supplies; it stays
// after the tests, as in the other test file.
TMOX_MOTORES_DE_PRUEBA(BatchDePrueba);

} // namespace
