// The order and delivery-note steps, the company on SQLite and on PostgreSQL: the export of a
// customer and date range with only the items still to invoice, a document with none stamped
// but left out, the branch; the import with the checks of each kind, the articles it lacks and
// a second run that finds everything there; the listing's line; and the round trip through the
// windows.

#include "ActualizacionPedidos.h"
#include "BaseTemporaria.h"
#include "ConexionesConsolidador.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "FRMActualizacionPedidos.h"
#include "FRMGeneracionPedidos.h"
#include "FRMPathBD.h"
#include "GeneracionPedidos.h"
#include "PasoExportacion.h"
#include "PasoImportacion.h"
#include "Recordset.h"
#include "TemporariaDePrueba.h"
#include "TipoPedido.h"
#include "VentanasDePrueba.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

namespace {

using Consolidador::ActualizacionPedidos;
using Consolidador::ConexionTemporaria;
using Consolidador::GeneracionPedidos;
using Consolidador::PasoExportacion;
using Consolidador::PasoImportacion;
using Consolidador::TipoPedido;

// Both kinds as pointers to the objects that the two functions return by reference. Tests that
// loop over them run orders first, then delivery notes against the same company, so whatever the
// first turn leaves behind is still there in the second unless the test deletes it.
const TipoPedido *const kTipos[] = {&TipoPedido::Pedidos(), &TipoPedido::Remitos()};

// Each test starts with an empty temporary file already open and its tables created. The helpers
// write documents into either database through the connection they are given, and read them back
// as short strings, so an expected result fits on one line.
class PedidosDelConsolidador : public TemporariaDePrueba
{
protected:
    void SetUp() override
    {
        // A fatal assertion inside the base SetUp returns from that function alone. Without the
        // check that follows, this one would go on to create tables over a connection that may not
        // have opened.
        TemporariaDePrueba::SetUp();
        if (HasFatalFailure())
            return;
        // Customers of one level of three characters.
        DatosGenerales.EstructuraClientes = QStringLiteral("13");
        // "G" opens the file for writing and "A", used further down, for reading. The tables must
        // exist before documento can insert into this connection.
        ASSERT_TRUE(abroTemporaria("G"));
        for (const QString &tabla : GeneracionPedidos::Tablas())
            ASSERT_EQ(Consolidador::CreoTablaTemporaria(tabla), QStringLiteral("S"));
    }
    void TearDown() override
    {
        // DatosGenerales is global and outlives the test, so the customer structure set in SetUp
        // is cleared here and does not reach the tests of other fixtures.
        DatosGenerales.EstructuraClientes.clear();
        TemporariaDePrueba::TearDown();
    }

    // A document of the kind with its items as "article ordered invoiced".
    static void documento(clsConexion &cn, const QString &tipo, const char *cliente,
                          const char *numero, const char *fecha, const char *codigo,
                          const char *condicion,
                          const QList<std::tuple<const char *, int, int>> &items)
    {
        // FECTRANS is not among the columns, so a document starts without the stamp that
        // estampados looks for. The date must be in ISO form, since anything else parses to an
        // invalid QDate. A failed insert ends this function but not its caller, unless the call is
        // wrapped in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(
            cn.Execute(QStringLiteral("INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,FECEMISION,"
                                      "CODIGO,CONDVENTA) VALUES (?,?,?,?,?,?)"),
                       {tipo, QString::fromLatin1(cliente), QString::fromLatin1(numero),
                        QDate::fromString(QString::fromLatin1(fecha), Qt::ISODate),
                        QString::fromLatin1(codigo), QString::fromLatin1(condicion)}))
            << cn.ErrDescription().toStdString();
        // Raised before use, so items are numbered 001, 002 and so on. The zeros on the left keep
        // the text order of ITEM equal to the order of the list.
        int renglon = 0;
        for (const auto &[articulo, pedido, facturado] : items)
            ASSERT_TRUE(cn.Execute(QStringLiteral("INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,"
                                                  "ARTICULO,CANTPED,CANTFAC) VALUES "
                                                  "(?,?,?,?,?,?,?)"),
                                   {tipo, QString::fromLatin1(cliente), QString::fromLatin1(numero),
                                    QString::number(++renglon).rightJustified(3, u'0'),
                                    QString::fromLatin1(articulo), pedido, facturado}))
                << cn.ErrDescription().toStdString();
    }

    static QStringList documentos(clsConexion &cn, const QString &tipo)
    {
        // Each document of the kind reads as "number/items". The count comes from a subquery
        // rather than a join, so a header without items still shows, as in "000100000002/0".
        QStringList filas;
        Recordset rst = LecturaDe(
            cn,
            QStringLiteral("SELECT NROPED, (SELECT COUNT(*) FROM PDITEMS I WHERE I.TIPO=C.TIPO AND "
                           "I.CLIENTE=C.CLIENTE AND I.NROPED=C.NROPED) FROM PDCABEZA C WHERE "
                           "TIPO=? ORDER BY NROPED"),
            {tipo});
        for (; !rst.Eof(); rst.MoveNext())
            filas << rst.Fields(0).toString() + QLatin1Char('/') + rst.Fields(1).toString();
        return filas;
    }
    // The company the imports find: the delivery-note code, the sale condition, customer C1 and
    // article A1.
    void empresaDeLasImportaciones()
    {
        // FUNCION is laid out by position: the name is padded with spaces to 15 characters and the
        // code RE follows as characters 16 and 17. The key ends in the same code that the
        // documents carry in CODIGO; there is no such row for ZZ.
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121RE','%1RE')")
                    .arg(QStringLiteral("Remito").leftJustified(15)));
        // Here the name takes 30 characters and the N comes after it. The key ends in 01, the
        // condition of the documents meant to pass, while 77 has no row.
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI08101','%1N')")
                    .arg(QStringLiteral("Contado").leftJustified(30)));
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('C1','Uno')"));
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('A1','Uno')"));
    }
    // A file of six documents of the kind `t`, opened to read, one of them already in the
    // company: a new article, a duplicate, a customer and a condition the company lacks, and a
    // code it lacks without and with items.
    void archivoDeLasImportaciones(const QString &t)
    {
        // SetUp left the file open and written. It is closed and opened again for writing, and the
        // answer to the question about the existing file has to be queued before the call that
        // asks it.
        ConexionTemporaria->CloseDB();
        dialogos.respondo(Dialogos::Respuesta::Si); // the file exists: emptied
        ASSERT_TRUE(abroTemporaria("G"));
        for (const QString &tabla : GeneracionPedidos::Tablas())
            ASSERT_EQ(Consolidador::CreoTablaTemporaria(tabla), QStringLiteral("S"));
        clsConexion &archivo = *ConexionTemporaria;
        // The first document mixes an article the company has with A9, which it lacks, so one
        // import shows both an item that needs nothing and one that brings a new article.
        documento(archivo, t, "C1", "000100000001", "2026-12-01", "RE", "01",
                  {{"A1", 5, 2}, {"A9", 1, 0}});
        documento(archivo, t, "C1", "000100000002", "2026-12-01", "RE", "01", {{"A1", 5, 2}});
        // The company's copy has no items while the file's has one. If the import touched the
        // duplicate, documentos would give "000100000002/1" instead of "/0".
        documento(*ConexionGestion, t, "C1", "000100000002", "2026-12-01", "RE", "01", {});
        documento(archivo, t, "C7", "000100000003", "2026-12-01", "RE", "01", {{"A1", 1, 0}});
        documento(archivo, t, "C1", "000100000004", "2026-12-01", "RE", "77", {{"A1", 1, 0}});
        // A code the company lacks is said only with no items, whose news replaces it.
        documento(archivo, t, "C1", "000100000005", "2026-12-01", "ZZ", "01", {});
        documento(archivo, t, "C1", "000100000006", "2026-12-01", "ZZ", "01", {{"A1", 1, 0}});
        // Closed after writing and opened for reading, the state in which the import tests expect
        // to find the file.
        ConexionTemporaria->CloseDB();
        ASSERT_TRUE(abroTemporaria("A"));
    }
    QStringList estampados(const QString &tipo)
    {
        // Reads the company, not the file: the numbers of the kind whose FECTRANS has a value, in
        // order of number.
        QStringList filas;
        Recordset rst = LecturaDe(*ConexionGestion,
                                  QStringLiteral("SELECT NROPED FROM PDCABEZA WHERE TIPO=? AND "
                                                 "FECTRANS IS NOT NULL ORDER BY NROPED"),
                                  {tipo});
        for (; !rst.Eof(); rst.MoveNext())
            filas << rst.Fields(0).toString();
        return filas;
    }
};

TEST_P(PedidosDelConsolidador, ExportaLoPendienteDelRangoYEstampaTambienLoYaFacturado)
{
    // Expected result for one branch filter: what reaches the file, with item counts, and what
    // ends up stamped in the company. The two lists differ when a document is stamped but has
    // nothing left to invoice.
    struct Caso
    {
        const char *sucursal;
        QStringList archivo;
        QStringList estampados;
    };
    const Caso casos[] = {
        // The second is all invoiced: stamped, left out; C3 is past the range.
        {"",
         {"000100000001/1", "000300000003/1"},
         {"000100000001", "000100000002", "000300000003"}},
        // Branch "3" is branch 0003: the others neither go nor are stamped.
        {"3", {"000300000003/1"}, {"000300000003"}},
    };
    for (const TipoPedido *t : kTipos) {
        for (const Caso &caso : casos) {
            SCOPED_TRACE(t->nombre.toStdString() + " sucursal '" + caso.sucursal + "'");
            // Both cases and both kinds reuse the same document numbers, so the company and the
            // file are emptied before each turn. A stamp or a copied row from the previous one
            // would otherwise count as a result of this one.
            for (const QString &tabla : GeneracionPedidos::Tablas()) {
                ejecuto(QStringLiteral("DELETE FROM ") + tabla);
                enTemporaria(QStringLiteral("DELETE FROM ") + tabla);
            }
            // The other kind gets a document that fits the customers and the dates, so its type
            // alone must keep it out of the file.
            const QString otro =
                t->tipo == QLatin1String("P") ? QStringLiteral("R") : QStringLiteral("P");
            // A1 has 5 ordered and 2 invoiced, so it still goes; A2 has 3 and 3 and stays behind.
            // That is why the file is expected to hold this document as "/1" although it has two
            // items here.
            documento(*ConexionGestion, t->tipo, "C1", "000100000001", "2026-12-01", "RE", "01",
                      {{"A1", 5, 2}, {"A2", 3, 3}});
            documento(*ConexionGestion, t->tipo, "C1", "000100000002", "2026-12-02", "RE", "01",
                      {{"A1", 4, 4}});
            // The number begins with 0003, which is what the filter "3" has to match. The other
            // documents begin with 0001.
            documento(*ConexionGestion, t->tipo, "C2", "000300000003", "2026-12-03", "RE", "01",
                      {{"A1", 1, 0}});
            documento(*ConexionGestion, t->tipo, "C3", "000100000004", "2026-12-03", "RE", "01",
                      {{"A1", 1, 0}});
            documento(*ConexionGestion, otro, "C1", "000100000005", "2026-12-03", "RE", "01",
                      {{"A1", 1, 0}});
            // The filters are set before Copias is called, as that call is what hands the export
            // its work.
            GeneracionPedidos pedidos(*t);
            pedidos.desde = QStringLiteral("C1");
            pedidos.hasta = QStringLiteral("C2");
            pedidos.desdeFecha = QDate(2026, 12, 1);
            pedidos.hastaFecha = QDate(2026, 12, 31);
            pedidos.sucursal = QString::fromLatin1(caso.sucursal);
            // Queued before the run, since the dialog it answers comes up while Corro is working.
            dialogos.respondo(Dialogos::Respuesta::Aceptar);
            PasoExportacion paso(QStringLiteral("Generación de ") + t->nombre);
            // If the export does not finish, the failure message carries the texts of the dialogs
            // shown, which tell where it stopped.
            ASSERT_EQ(paso.Corro(GeneracionPedidos::Tablas(), QStringLiteral("PDCABEZA"),
                                 pedidos.Copias()),
                      PasoExportacion::Fin::Terminado)
                << dialogos.textos().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(documentos(*ConexionTemporaria, t->tipo), caso.archivo);
            EXPECT_EQ(estampados(t->tipo), caso.estampados);
            EXPECT_EQ(documentos(*ConexionTemporaria, otro), QStringList());
        }
    }
}

TEST_P(PedidosDelConsolidador, ImportaConLosChequeosDeCadaTipoYUnaSegundaVezNadaNuevo)
{
    empresaDeLasImportaciones();
    // Expected result per kind: the news in the order they are reported, the company's documents
    // with item counts, and how many documents were added. New articles are not part of that last
    // number.
    struct Caso
    {
        const TipoPedido *tipo;
        QStringList notas;
        QStringList empresa;
        int altas;
    };
    // Of the six documents, orders add five, all but the duplicate, even with customer C7,
    // condition 77 or code ZZ missing. Delivery notes add three: 0001, 0005 and 0006. Number 0005
    // is reported for its code and still goes in, while 0003 and 0004 are reported and left out.
    // Orders have to come first, because the delivery notes expect no news about A9.
    const Caso casos[] = {
        // An order is checked for duplicates alone.
        {&TipoPedido::Pedidos(),
         {"000100000001 Alta de Articulo [A9]", "000100000002 Alta Duplicada"},
         {"000100000001/2", "000100000002/0", "000100000003/1", "000100000004/1", "000100000005/0",
          "000100000006/1"},
         5},
        // In the file's order, by customer; the article the orders added is there now.
        {&TipoPedido::Remitos(),
         {"000100000002 Alta Duplicada", "000100000004 Condicion de Venta Inexistente [77]",
          "000100000005 Codigo Movimiento Inexistente [ZZ]",
          "000100000003 Cliente Inexistente [C7]"},
         {"000100000001/2", "000100000002/0", "000100000005/0", "000100000006/1"},
         3},
    };
    for (const Caso &caso : casos) {
        const QString t = caso.tipo->tipo;
        SCOPED_TRACE(t.toStdString());
        // The macro stops the test if anything inside the helper fails fatally. A plain call would
        // carry on and import a half-prepared file.
        ASSERT_NO_FATAL_FAILURE(archivoDeLasImportaciones(t));

        ActualizacionPedidos pedidos(*caso.tipo);
        PasoImportacion paso(QStringLiteral("Actualización de ") + caso.tipo->nombre);
        QStringList notas;
        // Set before Corro so that it catches the news from the first document on. The number is
        // trimmed because the column may come padded with spaces.
        paso.AlNovedad([&notas](const Recordset &fila, const QString &nota) {
            notas << fila.Texto(QStringLiteral("NROPED")).trimmed() + QLatin1Char(' ') + nota;
        });
        // The answers are taken in the order they are queued: first the yes to the question about
        // the file, then the acceptance of the closing message.
        dialogos.respondo(Dialogos::Respuesta::Si);
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        ASSERT_EQ(paso.Corro(pedidos.Paso()), PasoImportacion::Fin::Terminado);
        EXPECT_EQ(notas, caso.notas);
        // Documents read include those rejected, so this is 6 for both kinds while the additions
        // differ.
        EXPECT_EQ(pedidos.Leidos(), 6);
        EXPECT_EQ(pedidos.Altas(), caso.altas);
        // Kept in a variable because the second run is compared with it as well.
        QStringList empresa = documentos(*ConexionGestion, t);
        EXPECT_EQ(empresa, caso.empresa);
        // The quantities arrive as they left; the article lacking is added.
        EXPECT_EQ(columna(QStringLiteral("SELECT CAST(CANTPED AS INTEGER) || '/' || CAST(CANTFAC "
                                         "AS INTEGER) FROM PDITEMS WHERE TIPO='%1' AND "
                                         "NROPED='000100000001' ORDER BY ITEM")
                              .arg(t)),
                  (QStringList{"5/2", "1/0"}));
        EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ARTICULO WHERE NUMERO='A9'")),
                  QStringList{"1"});

        // A new object, so its count starts at zero, over the same open file. The documents added
        // before are now duplicates and those rejected are rejected again, which leaves nothing to
        // add and the company's list unchanged.
        ActualizacionPedidos otra(*caso.tipo);
        PasoImportacion segunda(QStringLiteral("Actualización de ") + caso.tipo->nombre);
        dialogos.respondo(Dialogos::Respuesta::Si);
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        ASSERT_EQ(segunda.Corro(otra.Paso()), PasoImportacion::Fin::Terminado);
        EXPECT_EQ(otra.Altas(), 0);
        EXPECT_EQ(documentos(*ConexionGestion, t), empresa);
    }
}

TEST_P(PedidosDelConsolidador, CadaSentenciaQueFallaDejaElDocumentoEnteroONadaYLaSiguienteLoTrae)
{
    empresaDeLasImportaciones();
    // What the company holds of documents, items and articles.
    const auto estado = [this] {
        // Three ordered lists joined into one, so two states compare equal only with the same
        // headers, items and articles. The item number is part of the line, which makes a document
        // with one of its two items differ from a complete one.
        return columna(QStringLiteral("SELECT TIPO || ' ' || NROPED FROM PDCABEZA ORDER BY TIPO, "
                                      "NROPED")) +
               columna(QStringLiteral("SELECT TIPO || ' ' || NROPED || ' ' || ITEM FROM PDITEMS "
                                      "ORDER BY TIPO, NROPED, ITEM")) +
               columna(QStringLiteral("SELECT NUMERO FROM ARTICULO ORDER BY NUMERO"));
    };
    for (const TipoPedido *t : kTipos) {
        SCOPED_TRACE(t->nombre.toStdString());
        // The orders' turn leaves A9 in the company. Without this the delivery notes would find
        // the article and run one insertion less.
        ejecuto(QStringLiteral("DELETE FROM ARTICULO WHERE NUMERO='A9'"));
        // One document alone in the file: two items, one of an article the company lacks.
        ConexionTemporaria->CloseDB();
        dialogos.respondo(Dialogos::Respuesta::Si); // the file exists: emptied
        ASSERT_TRUE(abroTemporaria("G"));
        for (const QString &tabla : GeneracionPedidos::Tablas())
            ASSERT_EQ(Consolidador::CreoTablaTemporaria(tabla), QStringLiteral("S"));
        // With a single document there are two acceptable states, the one before the import and
        // the complete one, so anything in between stands out.
        documento(*ConexionTemporaria, t->tipo, "C1", "000100000001", "2026-12-01", "RE", "01",
                  {{"A1", 5, 2}, {"A9", 1, 0}});
        ConexionTemporaria->CloseDB();
        ASSERT_TRUE(abroTemporaria("A"));
        // Three functions are handed over: one runs an import on the given step and returns the
        // documents it added, one reads the company's state, and one takes away what this document
        // brings. The result is the number of statements made to fail.
        const int fallidas = fallaCadaSentencia(
            [t](PasoImportacion &paso) {
                // Created anew on each call, so Altas counts that run alone and not the sum of the
                // attempts.
                ActualizacionPedidos pedidos(*t);
                paso.Corro(pedidos.Paso());
                return pedidos.Altas();
            },
            estado,
            [&] {
                // Limited to the kind under test; the orders imported in the first turn stay in
                // place during the second, and also appear in the state being compared.
                ejecuto(QStringLiteral("DELETE FROM PDITEMS WHERE TIPO='%1'").arg(t->tipo));
                ejecuto(QStringLiteral("DELETE FROM PDCABEZA WHERE TIPO='%1'").arg(t->tipo));
                ejecuto(QStringLiteral("DELETE FROM ARTICULO WHERE NUMERO='A9'"));
            });
        // The duplicate check, the header, the new article and both items at least.
        EXPECT_GE(fallidas, 5);
        // Once the failures are over the document is there in full and once: two items, and below,
        // a single A9 despite the repeated attempts.
        EXPECT_EQ(
            columna(QStringLiteral("SELECT COUNT(*) FROM PDITEMS WHERE TIPO='%1'").arg(t->tipo)),
            QStringList{QStringLiteral("2")});
        EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ARTICULO WHERE NUMERO='A9'")),
                  QStringList{QStringLiteral("1")});
    }
}

TEST_P(PedidosDelConsolidador, ElListadoDeCadaTipoEsElEsperado)
{
    empresaDeLasImportaciones();
    for (const TipoPedido *t : kTipos) {
        SCOPED_TRACE(t->nombre.toStdString());
        // Each kind finds the article A9 missing.
        ejecuto(QStringLiteral("DELETE FROM ARTICULO WHERE NUMERO='A9'"));
        ASSERT_NO_FATAL_FAILURE(archivoDeLasImportaciones(t->tipo));
        ActualizacionPedidos pedidos(*t);
        // The expected text is looked up by the kind's name in lower case, so each kind is
        // compared with a listing of its own.
        listoComoElEsperado(
            pedidos,
            {t->nombre,
             pedidos.Cabecera(),
             {QStringLiteral("Cliente"), QStringLiteral("Comprobante"),
              QStringLiteral("Observaciones")}},
            3, QStringLiteral("novedades_") + t->nombre.toLower() + QStringLiteral(".txt"));
    }
}

TEST_P(PedidosDelConsolidador, LaLineaDelListadoSegunElTipo)
{
    // Written straight into the file that SetUp left open. No import runs here, as the line is
    // built from the row alone.
    documento(*ConexionTemporaria, QStringLiteral("P"), "C123456", "000100000001", "2026-12-01",
              "RE", "01", {});
    Recordset fila = LecturaDe(*ConexionTemporaria, QStringLiteral("SELECT * FROM PDCABEZA"));
    QStringList celdas;
    // The customer has 7 characters and the number 12. An order's line puts three spaces after
    // each, a delivery note's puts one.
    EXPECT_EQ(ActualizacionPedidos(TipoPedido::Pedidos()).LineaNovedad(fila, "Nota", celdas),
              QStringLiteral("C123456   000100000001   Nota"));
    EXPECT_EQ(ActualizacionPedidos(TipoPedido::Remitos()).LineaNovedad(fila, "Nota", celdas),
              QStringLiteral("C123456 000100000001 Nota"));
    // The same list went through both calls and ends with three cells, not six, so a call does not
    // add to what the list already held.
    EXPECT_EQ(celdas, (QStringList{"C123456", "000100000001", "Nota"}));
}

TEST_P(PedidosDelConsolidador, IdaYVueltaPorLasVentanas)
{
    for (const TipoPedido *t : kTipos) {
        SCOPED_TRACE(t->nombre.toStdString());
        for (const QString &tabla : GeneracionPedidos::Tablas())
            ejecuto(QStringLiteral("DELETE FROM ") + tabla);
        // The test leaves the window's dates as they come, so the document is dated today to fall
        // within them. The temporary byte array behind constData lives until the end of the whole
        // call, which is as long as documento needs the pointer.
        documento(*ConexionGestion, t->tipo, "C1", "000100000001",
                  QDate::currentDate().toString(Qt::ISODate).toLatin1().constData(), "RE", "01",
                  {{"A1", 5, 2}});
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('C1','Uno')"));
        // The window opens the file by itself, so the connection SetUp or the previous turn left
        // open is closed first.
        ConexionTemporaria->CloseDB();
        // Set up before the window is used, because the folder window appears in the middle of the
        // click and has to be accepted from there.
        alMostrarse<Consolidador::FRMPathBD>(
            [](Consolidador::FRMPathBD *carpetas) { carpetas->BotonAceptar()->click(); });
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Si); // the file exists: emptied
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        {
            // The block ends the export window's life before the company is emptied and the import
            // window is created.
            Consolidador::FRMGeneracionPedidos generacion(*t);
            generacion.show();
            EXPECT_EQ(generacion.objectName(), QStringLiteral("FRMGeneracion") + t->nombre);
            generacion.BotonAceptar()->click();
            ASSERT_EQ(generacion.Final(), PasoExportacion::Fin::Terminado)
                << dialogos.textos().join(QLatin1Char('|')).toStdString();
        }
        // With the company's documents gone, whatever is found at the end must have come from the
        // file.
        for (const QString &tabla : GeneracionPedidos::Tablas())
            ejecuto(QStringLiteral("DELETE FROM ") + tabla);
        // Leaves C1 missing for the import, which is what sets the two kinds apart below, and lets
        // the next turn insert the same customer again.
        ejecuto(QStringLiteral("DELETE FROM CLIENTES"));
        // Forgets the export's dialogs, so the first text checked after the import is the import's
        // own.
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Si); // the file's origin
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        Consolidador::FRMActualizacionPedidos actualizacion(*t);
        actualizacion.show();
        actualizacion.BotonAceptar()->click();
        EXPECT_EQ(actualizacion.Final(), PasoImportacion::Fin::Terminado)
            << dialogos.textos().join(QLatin1Char('|')).toStdString();
        // The first dialog speaks of where the file came from, and either of its two wordings will
        // do.
        EXPECT_TRUE(dialogos.textos().constFirst().startsWith(QStringLiteral("El archivo no")) ||
                    dialogos.textos().constFirst().startsWith(QStringLiteral("Generado por")));
        // A delivery note needs its customer; an order does not.
        EXPECT_EQ(documentos(*ConexionGestion, t->tipo),
                  t->remito ? QStringList() : QStringList{"000100000001/1"});
    }
}

// The TEST_P bodies above run only through an instantiation of the fixture; this macro provides it
// for the engines under test.
TMOX_MOTORES_DE_PRUEBA(PedidosDelConsolidador);

} // namespace
