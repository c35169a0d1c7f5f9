// The daily sales import, the company on SQLite and on PostgreSQL: the checks and their notes in
// order, each voucher added with its items (their direction, costs, dispatch and lot), the
// article it lacked, the stock of every item, the order lines it invoices (one line of an
// article when the item names none) and its serials with their masters; a second run that finds
// every voucher there; each statement of a voucher failing in turn; the order-line update as a
// table of operations; the listing's line; and the window.

#include "ActualizacionFacturacion.h"
#include "BaseTemporaria.h"
#include "ConexionQueFalla.h"
#include "ConexionesConsolidador.h"
#include "DatosGenerales.h"
#include "FRMActualizacionFacturacion.h"
#include "FRMPathBD.h"
#include "ListadoDePrueba.h"
#include "ListadoNovedades.h"
#include "PasoImportacion.h"
#include "Recordset.h"
#include "TemporariaDePrueba.h"
#include "VentanasDePrueba.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include <memory>
#include <optional>

namespace {

using Consolidador::ActualizacionFacturacion;
using Consolidador::ConexionTemporaria;
using Consolidador::PasoImportacion;

// The order number shared by the PDITEMS rows and the invoice's NROPEDIDO; the invoice reaches the
// order lines through it, so the two must stay equal.
const QString kPedido = QStringLiteral("000100000010");

// Gives every test the same start: a company with two stocked articles and an order of three
// lines, and a file of six vouchers reopened as the import finds it. The helpers split in two:
// ejecuto and columna work on the company, cabeza, item and enTemporaria on the file. A change to
// these rows moves the expected counts, notes and stock of the tests below.
class ActualizacionDeFacturacion : public TemporariaDePrueba
{
protected:
    void SetUp() override
    {
        // The base prepares the databases, and a failed ASSERT inside it returns from that
        // function alone, so the failure has to be asked for before going on.
        TemporariaDePrueba::SetUp();
        if (HasFatalFailure())
            return;
        // A program-wide setting, which TearDown clears so that the next test does not inherit it.
        DatosGenerales.HistorialSerie = QStringLiteral("S");
        // Voucher codes: the name in 15 characters, the kind, then the stock direction at 22.
        for (const auto &[codigo, tipo, direccion] :
             {std::tuple{"FC", "FC", "S"}, std::tuple{"NC", "NC", "E"},
              std::tuple{"RE", "RE", "S"}})
            ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121%1','%2')")
                        .arg(QString::fromLatin1(codigo),
                             QStringLiteral("Comprobante").leftJustified(15) +
                                 QString::fromLatin1(tipo) + QStringLiteral("    ") +
                                 QString::fromLatin1(direccion)));
        // Sale condition 001: the key is SI081 plus the condition, and N comes after a name padded
        // to 30 characters. Condition 777 has no such row, which is what voucher 5 is refused for.
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI081001','%1N')")
                    .arg(QStringLiteral("Contado").leftJustified(30)));
        // The one client of the company; voucher 4 names 0009 and is refused for it.
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('0001','Uno')"));
        // A1 keeps serials and dispatches, A2 lots; A3 the company lacks.
        ejecuto(
            QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,INVENTARIO,NROSERIE,DESPACHO,"
                           "PARTIDA,PRULTCPAML,PPPML) VALUES ('A1','Uno','S','S','S','N',7,5)"));
        // The last purchase cost and the average differ, 3 and 2 here and 7 and 5 for A1, so an
        // expected "3/2" in an item also shows that PUCML and PPPML were not swapped.
        ejecuto(
            QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,INVENTARIO,NROSERIE,DESPACHO,"
                           "PARTIDA,PRULTCPAML,PPPML) VALUES ('A2','Dos','S','N','N','S',3,2)"));
        // Ten units of each article to start from. The invoice takes two of A1, leaving 8; it
        // takes one of A2 and the credit note returns one, leaving 10 again.
        for (const char *articulo : {"A1", "A2"})
            ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                                   "BULTOS) VALUES ('%1','01','0','0',10,0)")
                        .arg(QString::fromLatin1(articulo)));
        // The order the invoice comes from: A1 once, A2 on two lines.
        for (const auto &[item, articulo, pedido] :
             {std::tuple{"001", "A1", 5}, std::tuple{"002", "A2", 3}, std::tuple{"003", "A2", 4}})
            ejecuto(QStringLiteral("INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,CANTPED,"
                                   "BULTPED,CANTFAC,BULTFAC,CANTFRE,BULTFRE) VALUES ('P','0001',"
                                   "'%1','%2','%3',%4,0,0,0,2,1)")
                        .arg(kPedido, QString::fromLatin1(item), QString::fromLatin1(articulo))
                        .arg(pedido));

        // The tables must exist before the rows below can go in, so the file is opened with "G"
        // here and handed to the import with "A" once it is filled.
        ASSERT_TRUE(abroTemporaria("G"));
        for (const char *tabla : {"ITCABEZA", "ITITEMS", "ITSERIE", "NROSERIE"})
            ASSERT_EQ(Consolidador::CreoTablaTemporaria(QString::fromLatin1(tabla)),
                      QStringLiteral("S"));
        // An invoice of the order with operation FP: A1 by its order item with two serials, A2
        // without one, A3 new; a credit note returning A2; four vouchers the checks refuse.
        cabeza("2026-12-01", "FC", "000100000001", "0001", "001",
               QStringLiteral(",NROPEDIDO,PEDREM,OPERACION"),
               QStringLiteral(",'%1','P','FP'").arg(kPedido));
        item("2026-12-01", "FC", "000100000001", "0001", "A1", 2, "001", "D-1", "L-1");
        // The mirror case: A2 keeps lots but no dispatches, so L-2 stays and D-2 becomes zeros. It
        // names no order line, and two lines hold A2, so the import must choose one: 002 takes the
        // unit and 003 stays as it was.
        item("2026-12-01", "FC", "000100000001", "0002", "A2", 1, "", "D-2", "L-2");
        // The company has no A3, so the import creates it and leaves a note. With no opening
        // stock, the unit sold takes it to -1.
        item("2026-12-01", "FC", "000100000001", "0003", "A3", 1, "", "", "");
        // A serial needs two rows in the file: ITSERIE ties it to item 0001 of the invoice,
        // NROSERIE is its master. The company must end up with both.
        for (const char *serie : {"S1", "S2"}) {
            enTemporaria(QStringLiteral("INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                                        "NROSERIE,ARTICULO) VALUES ('2026-12-01','FC',"
                                        "'000100000001','A','0001','%1','A1')")
                             .arg(QString::fromLatin1(serie)));
            enTemporaria(QStringLiteral("INSERT INTO NROSERIE (ARTICULO,NUMERO) VALUES ('A1','%1')")
                             .arg(QString::fromLatin1(serie)));
        }
        // The credit note names no order and its code's direction is E, so the unit of A2 comes
        // back to stock while the order lines stay as the invoice left them.
        cabeza("2026-12-02", "NC", "000100000002", "0001", "001");
        item("2026-12-02", "NC", "000100000002", "0001", "A2", 1, "", "", "L-9");
        cabeza("2026-12-03", "ZZ", "000100000003", "0001", "001");
        cabeza("2026-12-03", "FC", "000100000004", "0009", "001");
        cabeza("2026-12-03", "FC", "000100000005", "0001", "777");
        // Refused like the three before it but without a note: four vouchers are ignored, while
        // kNotas holds three refusals and the creation of A3.
        cabeza("2026-12-03", "RE", "000100000006", "", "001");
        ConexionTemporaria->CloseDB();
        ASSERT_TRUE(abroTemporaria("A"));
    }
    void TearDown() override
    {
        // Cleared here and not at the end of a test, so that it also happens when an ASSERT ends
        // the test early.
        DatosGenerales.HistorialSerie.clear();
        TemporariaDePrueba::TearDown();
    }

    // Writes one header to the file, with letter A. Extra columns go in columnas and their values
    // in valores; both start with a comma and must match in number and order, since they are
    // spliced into the statement as they come.
    void cabeza(const char *fecha, const char *codigo, const char *numero, const char *cliente,
                const char *condicion, const QString &columnas = {}, const QString &valores = {})
    {
        enTemporaria(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,"
                                    "CONDVENTA%6) VALUES ('%1','%2','%3','A','%4','%5'%7)")
                         .arg(QString::fromLatin1(fecha), QString::fromLatin1(codigo),
                              QString::fromLatin1(numero), QString::fromLatin1(cliente),
                              QString::fromLatin1(condicion), columnas, valores));
    }
    // Writes one item to the file, in deposit 01 and with one package. Its direction is T, so the
    // S or E expected in the company can come from the voucher's code alone. The arg calls must
    // keep their order: the first fills %1 to %5, unidades fills both places of %6 (the units and
    // size 00), and the last fills %7 to %9.
    void item(const char *fecha, const char *codigo, const char *numero, const char *renglon,
              const char *articulo, int unidades, const char *itemPedido, const char *despacho,
              const char *partida)
    {
        enTemporaria(QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                                    "ARTICULO,REGISTRO,UNIDADES,BULTOS,ES,ITEMPED,DESPACHO,"
                                    "PARTIDA,CANTALLE00) VALUES ('%1','%2','%3','A','%4','%5','01',"
                                    "%6,1,'T','%7','%8','%9',%6)")
                         .arg(QString::fromLatin1(fecha), QString::fromLatin1(codigo),
                              QString::fromLatin1(numero), QString::fromLatin1(renglon),
                              QString::fromLatin1(articulo))
                         .arg(unidades)
                         .arg(QString::fromLatin1(itemPedido), QString::fromLatin1(despacho),
                              QString::fromLatin1(partida)));
    }

    // The import; its notes as "number note".
    QStringList importo(ActualizacionFacturacion &facturacion,
                        PasoImportacion::Fin fin = PasoImportacion::Fin::Terminado)
    {
        // The handler holds notas by reference, so the run has to end before the list is returned.
        // The end is checked with EXPECT because ASSERT cannot be used in a function that returns
        // a value.
        PasoImportacion paso(QStringLiteral("Actualización de Facturacion Diaria"));
        QStringList notas;
        paso.AlNovedad([&notas](const Recordset &fila, const QString &nota) {
            notas << fila.Texto(QStringLiteral("NROCOMP")).trimmed() + QLatin1Char(' ') + nota;
        });
        // Both answers are queued before Corro, since the dialogs come up while it runs.
        dialogos.respondo(Dialogos::Respuesta::Si); // the file names no origin
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        EXPECT_EQ(paso.Corro(facturacion.Paso()), fin);
        return notas;
    }

    // What the company holds of the vouchers: headers, items, stock, order lines and serials.
    QStringList estado()
    {
        // Each row becomes a tagged text, so that two states compare as plain lists and a
        // difference names its table. The ORDER BY clauses fix the order and the casts to integer
        // drop the decimals, which the two engines could print differently. A dash stands for
        // NULL, which keeps it apart from a column filled with zeros. Stock is summed by article,
        // so the dispatch or lot that moved does not show.
        return columna(QStringLiteral("SELECT 'cabeza ' || NROCOMP || ' ' || CASE WHEN FECTRANS IS "
                                      "NULL THEN 'sin' ELSE 'con' END FROM ITCABEZA ORDER BY "
                                      "NROCOMP")) +
               columna(QStringLiteral(
                   "SELECT 'item ' || NROCOMP || '/' || ITEM || ' ' || ARTICULO || ' ' || ES || ' "
                   "' "
                   "|| CAST(PUCML AS INTEGER) || '/' || CAST(PPPML AS INTEGER) || ' ' || "
                   "COALESCE(DESPACHO,'-') || ' ' || COALESCE(PARTIDA,'-') FROM ITITEMS ORDER BY "
                   "NROCOMP, ITEM")) +
               columna(QStringLiteral("SELECT 'stock ' || ARTICULO || ' ' || CAST(SUM(UNIDADES) AS "
                                      "INTEGER) FROM STOCK GROUP BY ARTICULO ORDER BY ARTICULO")) +
               columna(QStringLiteral(
                   "SELECT 'pedido ' || ITEM || ' ' || CAST(CANTFAC AS INTEGER) || '/' || "
                   "CAST(BULTFAC AS INTEGER) || ' ' || CAST(COALESCE(CANTFACT00,0) AS INTEGER) || "
                   "' ' || "
                   "CAST(CANTFRE AS INTEGER) FROM PDITEMS ORDER BY ITEM")) +
               columna(QStringLiteral("SELECT 'serie ' || ITEM || ' ' || NROSERIE FROM ITSERIE "
                                      "ORDER BY NROSERIE")) +
               columna(QStringLiteral("SELECT 'maestro ' || ARTICULO || ' ' || NUMERO FROM "
                                      "NROSERIE ORDER BY NUMERO"));
    }
};

// In the file's order: by date, code and number.
const QStringList kNotas = {"000100000001 Alta de Articulo [A3]",
                            "000100000004 Cliente Inexistente [0009]",
                            "000100000005 Condicion de Venta Inexistente [777]",
                            "000100000003 Codigo Movimiento Inexistente [ZZ]"};

// The main road, then the same file again on the company it left behind.
TEST_P(ActualizacionDeFacturacion, ChequeaYAgregaCadaComprobanteConStockPedidosYSeries)
{
    ActualizacionFacturacion facturacion;
    EXPECT_EQ(importo(facturacion), kNotas);
    // Six headers read: the invoice and the credit note go in, the other four are ignored. The
    // creation of A3 gives a note but ignores nothing.
    EXPECT_EQ(facturacion.Leidos(), 6);
    EXPECT_EQ(facturacion.Altas(), 2);
    EXPECT_EQ(facturacion.Totales(),
              QStringLiteral("** Registros Ignorados= 4   Dados de Alta= 2"));
    const QStringList esperado = {
        "cabeza 000100000001 con", "cabeza 000100000002 con",
        // The code's direction; the article's costs; the number it does not keep all zeros.
        "item 000100000001/0001 A1 S 7/5 D-1 000000000000",
        "item 000100000001/0002 A2 S 3/2 000000000000 L-2", "item 000100000001/0003 A3 S 0/0 - -",
        "item 000100000002/0001 A2 E 3/2 000000000000 L-9", "stock A1 8", "stock A2 10",
        "stock A3 -1",
        // The order item named, and A2's first line pending; the quantities to invoice zeroed
        // on the lines updated.
        "pedido 001 2/1 2 0", "pedido 002 1/1 1 0", "pedido 003 0/0 0 2", "serie 0001 S1",
        "serie 0001 S2", "maestro A1 S1", "maestro A1 S2"};
    EXPECT_EQ(estado(), esperado);
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ARTICULO WHERE NUMERO='A3'")),
              QStringList{"1"});

    // A second run finds every voucher there and changes nothing.
    ActualizacionFacturacion otra;
    // The first note of kNotas is dropped because A3 exists by now, and the two vouchers added
    // before are refused as duplicates.
    QStringList notas = importo(otra);
    QStringList esperadas = kNotas.mid(1);
    esperadas << "000100000001 Alta Duplicada en Items"
              << "000100000002 Alta Duplicada en Items";
    // Both lists are sorted, so this part checks which notes come out and not their order.
    notas.sort();
    esperadas.sort();
    EXPECT_EQ(notas, esperadas);
    EXPECT_EQ(otra.Altas(), 0);
    // The counter alone would not show stock or order quantities posted twice; the whole state
    // compared again does.
    EXPECT_EQ(estado(), esperado);
}

// Makes the first statement of the voucher fail, then the second, and so on, until a run gets
// through without reaching the failure. After every failed run the company must be as it was
// before, so the next run starts from the same place.
TEST_P(ActualizacionDeFacturacion,
       CadaSentenciaQueFallaDejaElComprobanteEnteroONadaYLaSiguienteLoTrae)
{
    const QStringList antes = estado();
    // The invoice alone in the file.
    for (const char *tabla : {"ITCABEZA", "ITITEMS"})
        enTemporaria(QStringLiteral("DELETE FROM %1 WHERE NROCOMP<>'000100000001'")
                         .arg(QString::fromLatin1(tabla)));
    // A rule answers the dialogs here instead of a queue, since what is asked depends on the
    // statement that fails.
    dialogos.respondoPor(RechazoLosFallos);
    for (int enesima = 1;; ++enesima) {
        SCOPED_TRACE(enesima);
        ActualizacionFacturacion facturacion;
        PasoImportacion paso(QStringLiteral("Actualización de Facturacion Diaria"));
        std::unique_ptr<ConexionQueFalla> falla;
        // The failure is set up in the middle of the run, when label 1 is shown, so statements run
        // before that do not count towards enesima.
        paso.AlMostrar([&](int etiqueta, const QString &) {
            if (etiqueta == 1)
                falla = std::make_unique<ConexionQueFalla>(*ConexionGestion, enesima);
        });
        paso.Corro(facturacion.Paso());
        // The result has to be read while the object exists, and the object has to go before
        // estado queries the company, or those queries would pass through it too.
        const bool fallo = falla && falla->fallo();
        falla.reset();
        if (!fallo) {
            // Past the voucher's last statement: it went in whole.
            EXPECT_EQ(facturacion.Altas(), 1);
            break;
        }
        EXPECT_EQ(facturacion.Altas(), 0);
        EXPECT_EQ(estado(), antes);
        // A bound, so that a failure that kept firing would end the test instead of looping for
        // ever.
        ASSERT_LT(enesima, 200);
    }
    // Shows that the last run did write; without it, comparing with a state that never changes
    // would prove nothing.
    EXPECT_NE(estado(), antes);
}

// Calls ActualizoItemsPedidos directly, without the import around it, with the kind and operation
// taken from the table and not from the voucher.
TEST_P(ActualizacionDeFacturacion, LaOperacionDecideQueCantidadesDelPedidoMueve)
{
    struct Caso
    {
        const char *tipo;
        const char *operacion;
        const char *nmod;
        // CANTPED, CANTFAC and CANTFRE of the order's first line after the update.
        const char *linea;
    };
    // Every case starts from 5 0 2 and invoices 2 units. FC with DR lowers the quantity ordered, 5
    // - 2 = 3; DPF takes the units off the invoiced ones, 0 - 2 = -2; FP and FR add them, and so
    // does DR when the kind is RP. With no operation just the quantity to invoice is zeroed, and
    // with NMOD set to DAST the line stays as it was.
    const Caso casos[] = {
        {"FC", "DR", "", "3 0 0"},     {"FC", "DPF", "", "5 -2 0"}, {"FC", "FP", "", "5 2 0"},
        {"FC", "FR", "", "5 2 0"},     {"RP", "DR", "", "5 2 0"},   {"FC", "", "", "5 0 0"},
        {"FC", "FP", "DAST", "5 0 2"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.tipo) + " " + caso.operacion + " " + caso.nmod);
        // Puts back the three quantities the case looks at, since the cases share one order line
        // and would otherwise add up. The other columns of the line keep what earlier cases left.
        ejecuto(QStringLiteral("UPDATE PDITEMS SET CANTPED=5, CANTFAC=0, CANTFRE=2 WHERE "
                               "ITEM='001'"));
        DatosGenerales.NMOD = QString::fromLatin1(caso.nmod);
        Recordset cabeza =
            LecturaDe(*ConexionTemporaria,
                      QStringLiteral("SELECT * FROM ITCABEZA WHERE NROCOMP='000100000001'"));
        Recordset item = LecturaDe(*ConexionTemporaria,
                                   QStringLiteral("SELECT * FROM ITITEMS WHERE "
                                                  "NROCOMP='000100000001' AND ITEM='0001'"));
        EXPECT_TRUE(Consolidador::ActualizoItemsPedidos(QString::fromLatin1(caso.tipo), cabeza,
                                                        QString::fromLatin1(caso.operacion), item));
        EXPECT_EQ(columna(QStringLiteral("SELECT CAST(CANTPED AS INTEGER) || ' ' || CAST(CANTFAC "
                                         "AS INTEGER) || ' ' || CAST(CANTFRE AS INTEGER) FROM "
                                         "PDITEMS WHERE ITEM='001'")),
                  QStringList{QString::fromLatin1(caso.linea)});
    }
    // A program-wide setting, emptied so that later tests run without it.
    DatosGenerales.NMOD.clear();
}

// One call gives the line in two forms: the text it returns and the cells it fills in celdas. The
// date 2026-12-03 turns into 03/12/26 in both.
TEST_P(ActualizacionDeFacturacion, LaLineaDelListadoLlevaFechaCodigoLetraYNumero)
{
    Recordset cabeza = LecturaDe(
        *ConexionTemporaria, QStringLiteral("SELECT * FROM ITCABEZA WHERE NROCOMP='000100000003'"));
    QStringList celdas;
    EXPECT_EQ(ActualizacionFacturacion::LineaNovedad(cabeza, QStringLiteral("Nota"), celdas),
              QStringLiteral("03/12/26 ZZ A 000100000003 Nota"));
    EXPECT_EQ(celdas, (QStringList{"03/12/26", "ZZ", "A", "000100000003", "Nota"}));
}

TEST_P(ActualizacionDeFacturacion, ElListadoEsElEsperado)
{
    DatosGenerales.NombreEmpresa = QStringLiteral("Empresa Destino S.A.");
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ActualizacionFacturacion facturacion;
    // Starts as interrupted, so a listing whose function never ran fails the check on fin below.
    PasoImportacion::Fin fin = PasoImportacion::Fin::Interrumpido;
    bool impreso = false;
    const std::optional<QByteArray> texto = ListadoDePrueba::EnTexto(
        carpeta.filePath(QStringLiteral("novedades.txt")),
        [&](RegistroListado &r) {
            // The listing is built before the run because the handler writes each note to it as it
            // comes. The totals wait until Corro returns, when the counts are final, and Termino
            // closes the listing, told whether the run was completed.
            Consolidador::ListadoNovedades novedades(
                r, Consolidador::ListadoNovedades::Titulo(QStringLiteral("Facturacion")),
                ActualizacionFacturacion::Cabecera(),
                {QStringLiteral("Fecha"), QStringLiteral("CM"), QStringLiteral("Letra"),
                 QStringLiteral("Comprobante"), QStringLiteral("Observaciones")});
            PasoImportacion paso(QStringLiteral("Actualización de Facturacion Diaria"));
            paso.AlNovedad([&novedades](const Recordset &fila, const QString &nota) {
                QStringList celdas;
                novedades.Linea(ActualizacionFacturacion::LineaNovedad(fila, nota, celdas), celdas);
            });
            fin = paso.Corro(facturacion.Paso());
            novedades.Totales(facturacion.Totales(), 5);
            return novedades.Termino(fin == PasoImportacion::Fin::Terminado);
        },
        impreso);
    // Cleared before the ASSERT, which could leave the test and keep the name for the next one.
    DatosGenerales.NombreEmpresa.clear();
    EXPECT_EQ(fin, PasoImportacion::Fin::Terminado);
    ASSERT_TRUE(texto && impreso);
    EXPECT_EQ(*texto, ListadoEsperado(QStringLiteral("novedades_facturacion.txt")));
}

// The same import started from its window, with the folder window and the questions answered as a
// user would.
TEST_P(ActualizacionDeFacturacion, LaVentanaImportaElArchivo)
{
    // The fixture left the file open; it is closed so that the window opens it by itself.
    ConexionTemporaria->CloseDB();
    // Set up before the click, because the folder window appears while the click is still being
    // handled.
    alMostrarse<Consolidador::FRMPathBD>(
        [](Consolidador::FRMPathBD *carpetas) { carpetas->BotonAceptar()->click(); });
    dialogos.respondo(Dialogos::Respuesta::Si); // the file names no origin
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    Consolidador::FRMActualizacionFacturacion ventana;
    ventana.show();
    EXPECT_FALSE(ventana.findChild<QCheckBox *>(QStringLiteral("CHKLista"))->isChecked());
    ventana.BotonAceptar()->click();
    // The click returns when the import is over, so its end can be read at once. If it is not the
    // expected one, the dialog texts are printed to tell why.
    ASSERT_EQ(ventana.Final(), PasoImportacion::Fin::Terminado)
        << dialogos.textos().join(QLatin1Char('|')).toStdString();
    // Just the two vouchers that pass the checks, as when the import runs without the window.
    EXPECT_EQ(columna(QStringLiteral("SELECT NROCOMP FROM ITCABEZA ORDER BY NROCOMP")),
              (QStringList{"000100000001", "000100000002"}));
}

// A TEST_P body does not run until its suite is given parameters; this line gives it the engines,
// so a test added above runs on them too.
TMOX_MOTORES_DE_PRUEBA(ActualizacionDeFacturacion);

} // namespace
