// An import order version in the entry window on SQLite and on PostgreSQL: what a new order and
// a modification write, a failure at each statement of the save, another workstation's approval
// or reception during the edit, the proposals of the next sequence and version, and what the
// item, container and expense grids do to the working tables.

#include "ConexionQueFalla.h"
#include "DatosGenerales.h"
#include "EmpresaAuditada.h"
#include "IntegridadDePrueba.h"
#include "OtroPuesto.h"
#include "RutasDePrueba.h"
#include "RutinasBaseDatos.h"
#include "SesionOrdenImportacion.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>

#include <climits>

namespace {

using namespace OrdenesImportacion;
using namespace RutinasImportacion;
using Dialogos::Respuesta;

// Drives an import order session directly, without its window, on the engine given as the test's
// parameter, and reads the tables back with SQL to see what a save left. A new order gets its key
// from clave and is saved with Grabo(true); a modification needs an order stored by guardada,
// loaded by abro, and is saved with Grabo(false). Between the two, rows enter through the Tomo
// methods, which fill the session's working tables. Tests of failures wrap the shared connection
// ConexionGestion, and tests of concurrency act through a second workstation or a separate
// process.
class SesionDeOrdenImportacion : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        // A skip or fatal failure inside the base SetUp returns only from that call, so it is
        // checked here before the database is used.
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.DecimalBultos = 0;
        DatosGenerales.DecimalImporteImp = 2;
        DatosGenerales.DecimalPreciosImp = 3;
        DatosGenerales.DecimalCantidadesImp = 2;
        // The equivalence and manufacturer code are stored only here: item() leaves them empty, so
        // a row that shows EQ1 or FAB-9 took them from this article.
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,EQUIVALENC,FABRICANTE) VALUES "
                               "('A1','Tornillo','EQ1','FAB-9')"));
    }

    // Sets the three key fields in memory and reads nothing, which is what a new order needs. A
    // stored one goes through abro instead.
    static void clave(SesionOrdenImportacion &s, const char *orden, const char *secuencia = "01",
                      const char *historico = "00")
    {
        s.cabeza.setORDENIMP(QString::fromLatin1(orden));
        s.cabeza.setSECUENCIA(QString::fromLatin1(secuencia));
        s.cabeza.setHISTORICO(QString::fromLatin1(historico));
    }
    // The one quantity serves as ordered, to be received and first size, so a sum over rows can be
    // checked on any of them. For example item("A1", 2, 20) has a price of 20 / 2 = 10.
    static ArticuloImportacion item(const char *articulo, double cantidad, double total,
                                    const char *ordenCompra = "")
    {
        ArticuloImportacion a;
        // A filler that is not what gets stored: the saved number follows the row's position, so
        // index 6 is expected as 007.
        a.item = QStringLiteral("x");
        a.articulo = QString::fromLatin1(articulo);
        a.presentacion = QStringLiteral("UN");
        a.cantidadARecibir = cantidad;
        a.cantidadPedida = cantidad;
        a.total = total;
        // A zero quantity gives a price of 0 instead of a division by zero.
        a.precio = cantidad != 0 ? total / cantidad : 0;
        a.ordenCompra = QString::fromLatin1(ordenCompra);
        a.tallesARecibir[0] = cantidad;
        return a;
    }
    // A stored new order 00000010-01-00 with items 001 and 002, one container and the 40
    // concepts, saved through the session.
    void guardada()
    {
        // The session is local, so callers find the order only in the database and have to load it
        // again. The helper returns void because the ASSERT macros need that.
        SesionOrdenImportacion s;
        clave(s, "00000010");
        s.TomoArticulo(0, item("A1", 2, 20));
        s.TomoArticulo(1, item("A1", 3, 30));
        s.TomoContenedor(0, {{}, QStringLiteral("Caja"), QStringLiteral("C"), {}});
        ASSERT_TRUE(s.Grabo(true));
    }
    // The header is read first because it carries the key of the order to show; MuestroOrden then
    // fills the detail tables. A modification starts from this loaded state.
    void abro(SesionOrdenImportacion &s)
    {
        ASSERT_TRUE(
            s.cabeza.Leer(QStringLiteral("00000010"), QStringLiteral("01"), QStringLiteral("00")));
        s.MuestroOrden();
    }
    // A query that returns no row gives an empty text here and therefore 0, the same as a count of
    // zero.
    int cuenta(const char *consulta)
    {
        return columna(QString::fromLatin1(consulta)).value(0).toInt();
    }
    // One word per stored item, as number:quantity:purchase order, so two items without purchase
    // order read "001:2: 002:3:". The cast drops decimals that the engines could print
    // differently, and COALESCE is needed because joining a NULL would make the whole word NULL.
    QString items()
    {
        return columna(QStringLiteral("SELECT ITEM||':'||CAST(CANTAREC AS INTEGER)||':'||"
                                      "COALESCE(ORDENCPRA,'') FROM OIITEMS ORDER BY ITEM"))
            .join(QLatin1Char(' '));
    }
};

TEST_P(SesionDeOrdenImportacion, ANewOrderWritesEveryTableTheFortyConceptsAndItsAuditRow)
{
    SesionOrdenImportacion s;
    clave(s, "00000007");
    s.cabeza.setAGRUPACION(QStringLiteral("S"));
    // Index 6 is the seventh row, hence item 007, with six empty rows before it.
    s.TomoArticulo(6, item("A1", 4, 40));
    // A container with only a type is saved; one whose fields are all blank is not.
    s.TomoContenedor(0, {{}, {}, QStringLiteral("T"), {}});
    s.TomoContenedor(1, {{}, {}, {}, {}});
    ASSERT_TRUE(s.Grabo(true)) << dialogos.textos().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(items(), QStringLiteral("007:4:")) << "the rows above stay empty and unsaved";
    // The stored article and the row in memory have to agree, although the row was entered without
    // an equivalence.
    EXPECT_EQ(columna(QStringLiteral("SELECT EQUIVALENC FROM ARTICULO")).value(0),
              s.articulos[6].equivalencia);
    EXPECT_EQ(s.articulos[6].articuloProveedor, QStringLiteral("FAB-9"));
    EXPECT_EQ(columna(QStringLiteral("SELECT ITEM||TIPO FROM OICONT")),
              QStringList{QStringLiteral("01T")});
    // No concept was touched in this test, so the forty rows come from what the session holds from
    // its start.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM OIGASTOS"), 40);
    EXPECT_EQ(columna(QStringLiteral("SELECT AGRUPACION FROM OICABEZA")).value(0).trimmed(),
              QStringLiteral("S"))
        << "the grouping is kept as it came";
    // The expected text is N for a new order, then the key 00000007, 01 and 00 run together, then
    // the table name.
    EXPECT_EQ(columna(QStringLiteral("SELECT OPERACION||CLAVE||TABLA FROM AUDITA WHERE "
                                     "MENU = 'OI'")),
              QStringList{QStringLiteral("N000000070100OICABEZA")});
}

TEST_P(SesionDeOrdenImportacion, AHeaderOnlyChangeRewritesNoDetailRowAndMarkedTablesAreRewritten)
{
    guardada();
    {
        SesionOrdenImportacion s;
        abro(s);
        s.cabeza.setOBSERVACION(QStringLiteral("sólo la cabecera"));
        // With INT_MAX as the statement to fail, none is reached, and the wrapper serves to list
        // what the save sends. Its name hides the fixture's cuenta inside this block.
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        ASSERT_TRUE(s.Grabo(false));
        for (const QString &sentencia : cuenta.sentencias()) {
            // Reading the detail tables is allowed; what must not appear is a write that names one
            // of them.
            if (sentencia.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
                continue;
            for (const char *tabla : {"OIITEMS", "OIGASTOS", "OICONT"})
                EXPECT_FALSE(sentencia.contains(QLatin1String(tabla))) << sentencia.toStdString();
        }
    }
    // The first row comes from guardada and the second from the header change, so a save that
    // touches only the header still leaves its audit row.
    EXPECT_EQ(columna(QStringLiteral("SELECT OPERACION FROM AUDITA WHERE MENU = 'OI' ORDER BY "
                                     "SECUENCIA")),
              (QStringList{QStringLiteral("N"), QStringLiteral("M")}));
    // Blanking the purchase orders raises the items' mark: the blanked references are saved.
    ejecuto(QStringLiteral("UPDATE OIITEMS SET ORDENCPRA = '000100000009'"));
    SesionOrdenImportacion s;
    abro(s);
    // No item is entered again after loading, so the blanked references reach the table only if
    // this call itself marks the items as changed.
    s.BlanquearOC();
    ASSERT_TRUE(s.Grabo(false));
    EXPECT_EQ(items(), QStringLiteral("001:2: 002:3:"));
}

// The concept 04 deleted is put back to its defaults: the order still saves its 40 concepts.
TEST_P(SesionDeOrdenImportacion, ADeletedConceptKeepsItsCodeAndNameAndTheOrderItsFortyRows)
{
    SesionOrdenImportacion s;
    clave(s, "00000008");
    // A copy is edited and handed back through TomoGasto, which also brings the totals up to date:
    // 500 here, as the other concepts add nothing. Index 3 is the concept with code 04.
    GastoImportacion g = s.gastos[3];
    g.adicionalML = 500;
    g.totalML = 500;
    g.observaciones = QStringLiteral("aduana");
    s.TomoGasto(3, g);
    EXPECT_DOUBLE_EQ(s.totalesGastos.totalML, 500);
    const QString nombre = s.gastos[3].descripcion;
    s.EliminoGastos({3});
    EXPECT_EQ(s.gastos[3].item, QStringLiteral("04"));
    EXPECT_EQ(s.gastos[3].descripcion, nombre);
    EXPECT_DOUBLE_EQ(s.gastos[3].totalML, 0);
    EXPECT_TRUE(s.gastos[3].observaciones.isEmpty());
    // Deleting has to raise these marks, since a later modification rewrites the tables that are
    // marked.
    EXPECT_TRUE(s.marcas.gastos && s.marcas.gastosSinCalculo);
    ASSERT_TRUE(s.Grabo(true));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM OIGASTOS"), 40);
    // The total of forty alone would not show a code stored twice in place of another, so 04 is
    // counted by itself.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM OIGASTOS WHERE ITEM = '04'"), 1);
}

// A failed statement anywhere in the save writes nothing, keeps what was typed, and the next
// attempt saves it.
TEST_P(SesionDeOrdenImportacion, AFailureAtAnyStatementLeavesNothingAndTheRetrySaves)
{
    guardada();
    const QString antes = items();
    // Touches the header, the items and the containers, so that the save has statements for each
    // of them that can fail. The dry run and every later attempt use this same change, which keeps
    // the numbering of the statements comparable.
    const auto cambio = [](SesionOrdenImportacion &s) {
        s.cabeza.setOBSERVACION(QStringLiteral("cambiada"));
        s.TomoArticulo(2, item("A1", 5, 50));
        s.TomoContenedor(1, {{}, QStringLiteral("Bolsa"), {}, {}});
    };
    QStringList sentencias;
    {
        SesionOrdenImportacion s;
        abro(s);
        cambio(s);
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        // The save runs once inside an outer transaction that is rolled back, which yields the
        // list of its statements while the stored order stays as guardada left it.
        Transaccion exterior(*ConexionGestion);
        ASSERT_TRUE(s.Grabo(false));
        sentencias = cuenta.sentencias();
        exterior.rollback();
    }
    int escrituras = 0;
    // The number given to ConexionQueFalla counts from 1, while the list counts from 0, hence the
    // n - 1 in the lookups.
    for (int n = 1; n <= sentencias.size(); ++n) {
        // A failed read ends the program, as every read of the records does.
        // An audit row refused stops nothing (its rule is the audit routine's).
        if (sentencias[n - 1].trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) ||
            sentencias[n - 1].contains(QLatin1String("INTO AUDITA")))
            continue;
        ++escrituras;
        SCOPED_TRACE(sentencias[n - 1].toStdString());
        SesionOrdenImportacion s;
        abro(s);
        cambio(s);
        {
            // The failing connection lives only in this block, so the retry further down runs on
            // the normal one with the same session.
            ConexionQueFalla falla(*ConexionGestion, n);
            EXPECT_FALSE(s.Grabo(false));
        }
        // Forgets the messages of the expected failure, so they don't mix with those of the retry.
        dialogos.olvido();
        EXPECT_EQ(items(), antes);
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM OICONT"), 1);
        // The audit row of the modification must vanish with the rest; a row for a change that was
        // not stored would be false.
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM AUDITA WHERE MENU = 'OI' AND OPERACION = 'M'"), 0);
        EXPECT_EQ(s.articulos[2].cantidadARecibir, 5) << "the entry is kept";
        ASSERT_TRUE(s.Grabo(false)) << "the retry saves";
        EXPECT_EQ(items(), QStringLiteral("001:2: 002:3: 003:5:"));
        // Undoes the retry by hand, so the next turn starts from the same rows and its statement n
        // is the one listed in the dry run. Without this the audit count above would also find the
        // earlier M row.
        ejecuto(QStringLiteral("DELETE FROM OIITEMS WHERE ITEM = '003'"));
        ejecuto(QStringLiteral("DELETE FROM OICONT WHERE ITEM = '02'"));
        ejecuto(QStringLiteral("UPDATE OICABEZA SET OBSERVACION = NULL"));
        ejecuto(QStringLiteral("DELETE FROM AUDITA WHERE OPERACION = 'M'"));
    }
    // Keeps the test from passing with nothing tried: if the filter skipped every statement, the
    // loop would have checked nothing.
    EXPECT_GE(escrituras, 7) << "the header, three deletes, inserts of each table";
}

// Another workstation approves the order, or receives part of it, while this one edits it: the
// save is refused whole, the other's rows stay, and the user is told.
TEST_P(SesionDeOrdenImportacion, AnotherWorkstationsApprovalOrReceptionRefusesTheSave)
{
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    const std::pair<const char *, const char *> casos[] = {
        {"approval", "UPDATE OICABEZA SET APROBADA = 'OTRO'"},
        {"reception", "UPDATE OIITEMS SET CANTREC = 1 WHERE ITEM = '001'"},
    };
    for (const auto &[caso, sentencia] : casos) {
        SCOPED_TRACE(caso);
        // Both cases use the order 00000010-01-00, so the rows of the earlier case have to go
        // before guardada stores it anew.
        ejecuto(QStringLiteral("DELETE FROM OIITEMS"));
        ejecuto(QStringLiteral("DELETE FROM OIGASTOS"));
        ejecuto(QStringLiteral("DELETE FROM OICONT"));
        ejecuto(QStringLiteral("DELETE FROM OICABEZA"));
        guardada();
        SesionOrdenImportacion s;
        abro(s);
        const QString cambioAjeno = QString::fromLatin1(sentencia);
        // Acts after abro has loaded the version and before the save, which is the moment in which
        // the session's picture of the order becomes outdated.
        otro.actuo([&cambioAjeno] {
            ASSERT_TRUE(RutinasBaseDatos::EjecutoSentencia(cambioAjeno, *ConexionGestion,
                                                           QStringLiteral("prueba")));
        });
        s.TomoArticulo(0, item("A1", 9, 90));
        // The answer is set beforehand because the dialog appears while Grabo is still running.
        dialogos.respondo(Respuesta::No);
        const auto r = s.Grabo(false);
        dialogos.sinRespuestas();
        // Tells a refusal caused by another workstation from a plain failure; checking only that
        // the save did not succeed would accept either.
        EXPECT_TRUE(r.porOtroPuesto());
        EXPECT_EQ(items(), QStringLiteral("001:2: 002:3:"));
        // In the approval case nobody received anything, so the count is 0; in the reception case
        // the other workstation's single row must survive.
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM OIITEMS WHERE CANTREC = 1"),
                  QLatin1String(caso) == QLatin1String("reception") ? 1 : 0)
            << "received quantities are never overwritten";
        EXPECT_TRUE(dialogos.textos()
                        .join(QLatin1Char(' '))
                        .contains(QStringLiteral("Otro puesto modificó")));
        EXPECT_EQ(s.articulos[0].cantidadARecibir, 9) << "the entry is kept";
        dialogos.olvido();
    }
}

// What a save leaves is what the next save of the same window checks the version against: its
// own rows read back let it save again, and another workstation's reception after it refuses it.
TEST_P(SesionDeOrdenImportacion, AVersionJustSavedIsCheckedAsSavedByTheWindowsNextSave)
{
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    SesionOrdenImportacion s;
    clave(s, "00000010");
    s.TomoArticulo(0, item("A1", 2, 20));
    s.TomoContenedor(0, {{}, QStringLiteral("Caja"), QStringLiteral("C"), {}});
    ASSERT_TRUE(s.Grabo(true));
    // The same session goes on without abro, so the check of this save rests on what the first one
    // left in memory.
    s.TomoArticulo(1, item("A1", 3, 30));
    ASSERT_TRUE(s.Grabo(false)) << dialogos.textos().join(QLatin1Char(' ')).toStdString();
    // Receives item 002, which exists only since the second save. The refusal therefore shows that
    // the check follows the latest save and not the first.
    otro.actuo([] {
        ASSERT_TRUE(RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("UPDATE OIITEMS SET CANTREC = 1 WHERE ITEM = '002'"), *ConexionGestion,
            QStringLiteral("prueba")));
    });
    s.TomoArticulo(2, item("A1", 4, 40));
    dialogos.respondo(Respuesta::No);
    const auto r = s.Grabo(false);
    dialogos.sinRespuestas();
    EXPECT_TRUE(r.porOtroPuesto());
    EXPECT_EQ(items(), QStringLiteral("001:2: 002:3:"));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM OIITEMS WHERE CANTREC = 1"), 1);
}

TEST_P(SesionDeOrdenImportacion, TheNextSequenceAndVersionAreOneAboveTheHighestStored)
{
    // The gap at 02 is intended: the next sequence is 04, one above the highest, and not the free
    // number between.
    for (const char *secuencia : {"01", "03"})
        ejecuto(QStringLiteral("INSERT INTO OICABEZA (ORDENIMP,SECUENCIA,HISTORICO) VALUES "
                               "('00000005','%1','00')")
                    .arg(QLatin1String(secuencia)));
    ejecuto(QStringLiteral("INSERT INTO OICABEZA (ORDENIMP,SECUENCIA,HISTORICO) VALUES "
                           "('00000005','03','02')"));
    EXPECT_EQ(ProximaSecuencia(QStringLiteral("00000005")), QStringLiteral("04"));
    // An order with nothing stored starts at sequence 01.
    EXPECT_EQ(ProximaSecuencia(QStringLiteral("00000006")), QStringLiteral("01"));
    // Sequence 03 holds versions 00 and 02, so 03 follows. Sequence 02 has no rows at all, and its
    // proposal is 01 rather than 00.
    EXPECT_EQ(ProximoHistorico(QStringLiteral("00000005"), QStringLiteral("03")),
              QStringLiteral("03"));
    EXPECT_EQ(ProximoHistorico(QStringLiteral("00000005"), QStringLiteral("02")),
              QStringLiteral("01"));
    // Blanks are trimmed, short texts are filled with zeros on the left and long ones keep their
    // last two characters: 123 gives 23, and an empty text gives 00.
    const std::pair<const char *, const char *> textos[] = {
        {"7", "07"}, {"123", "23"}, {" 4 ", "04"}, {"", "00"}};
    for (const auto &[texto, esperado] : textos)
        EXPECT_EQ(DosDigitos(QString::fromLatin1(texto)), QLatin1String(esperado)) << texto;
}

// Rows of the same article, presentation, supplier and purchase order become one; another
// purchase order stays apart; the groups are numbered from 001, and the merge is saved by a
// modification.
TEST_P(SesionDeOrdenImportacion, MergingAddsRowsOfOneKeyRenumbersAndIsSaved)
{
    guardada();
    SesionOrdenImportacion s;
    abro(s);
    // Clears the loaded rows so that the merge meets gaps: rows 3, 4, 5 and 8 are filled and the
    // others are empty.
    s.EliminoArticulos({0, 1});
    s.TomoArticulo(3, item("A1", 2, 20));
    s.TomoArticulo(4, item("A1", 7, 70, "000100000001"));
    s.TomoArticulo(5, item("A1", 3, 30));
    s.TomoArticulo(8, item("A1", 5, 50));
    // Lowers the marks raised by the entries above, so the one checked next can come only from the
    // merge.
    s.marcas = {};
    s.AgruparArticulos();
    EXPECT_TRUE(s.marcas.articulos);
    const ArticuloImportacion &g = s.articulos[0];
    EXPECT_EQ(g.item, QStringLiteral("001"));
    // Rows 3, 5 and 8 share a key: 2 + 3 + 5 = 10 units and 20 + 30 + 50 = 100 in total, which
    // gives a price of 10.
    EXPECT_DOUBLE_EQ(g.cantidadARecibir, 10);
    EXPECT_DOUBLE_EQ(g.cantidadPedida, 10);
    EXPECT_DOUBLE_EQ(g.total, 100);
    EXPECT_DOUBLE_EQ(g.precio, 10);
    EXPECT_DOUBLE_EQ(g.tallesARecibir[0], 10);
    EXPECT_EQ(s.articulos[1].item, QStringLiteral("002"));
    EXPECT_EQ(s.articulos[1].ordenCompra, QStringLiteral("000100000001"));
    EXPECT_TRUE(s.articulos[2].Vacio());
    // The merge empties the rows it frees but keeps the table at its fixed number of rows.
    EXPECT_EQ(s.articulos.size(), std::size_t(kFilasArticulos));
    // The totals cover both groups, 10 + 7 = 17.
    EXPECT_DOUBLE_EQ(s.totalesItems.cantidadARecibir, 17);
    ASSERT_TRUE(s.Grabo(false));
    EXPECT_EQ(items(), QStringLiteral("001:10: 002:7:000100000001"));
}

TEST_P(SesionDeOrdenImportacion, FreeRowsAndDeletionsOfItemsAndContainers)
{
    SesionOrdenImportacion s;
    EXPECT_EQ(SesionOrdenImportacion::BuscarLibre(s.articulos), 0);
    s.TomoArticulo(0, item("A1", 1, 1));
    EXPECT_EQ(SesionOrdenImportacion::BuscarLibre(s.articulos), 1);
    s.EliminoArticulos({});
    EXPECT_FALSE(s.articulos[0].Vacio()) << "nothing selected deletes nothing";
    // With no empty row the search answers -1, which a caller has to test before using it as an
    // index.
    VectorArticulos lleno(3, item("A1", 1, 1));
    EXPECT_EQ(SesionOrdenImportacion::BuscarLibre(lleno), -1);
    // A deleted container keeps its number: the next free row is after it.
    s.TomoContenedor(0, {{}, QStringLiteral("Caja"), {}, {}});
    s.EliminoContenedores({0});
    EXPECT_EQ(s.contenedores[0].item, QStringLiteral("01"));
    EXPECT_EQ(SesionOrdenImportacion::BuscarLibre(s.contenedores), 1);
}

// A workstation killed while it saves orders of 500 items: each order is whole (its 500 items,
// container and 40 concepts) or absent, and the database is sound.
TEST_P(SesionDeOrdenImportacion, AWorkstationKilledWhileSavingLeavesEachOrderWholeOrAbsent)
{
    const bool postgres = GetParam() == MotorDePrueba::Postgres;
    QProcess puesto;
    // A separate process is needed because killing it ends the work at any point, with no
    // destructor or rollback of its own. The last argument is the number of orders it would save
    // if left alone.
    puesto.start(RutasDePrueba::ProgramaVecino(QStringLiteral("puesto_grabacion_importacion")),
                 {postgres ? QStringLiteral("postgres") : QStringLiteral("sqlite"),
                  base->archivoSqlite(), QStringLiteral("50")});
    // Killed once the first order is committed, while it saves the next ones.
    ASSERT_TRUE(QTest::qWaitFor(
        [&puesto] { return puesto.canReadLine() || puesto.state() == QProcess::NotRunning; },
        120000));
    const QByteArray linea = puesto.readLine().trimmed();
    ASSERT_EQ(linea, QByteArray("GRABADA 1")) << puesto.readAllStandardError().toStdString();
    puesto.kill();
    // The database is read only after the process has ended, so its writes can't change the tables
    // between one query and the next.
    ASSERT_TRUE(puesto.waitForFinished(60000));
    const QStringList ordenes = columna(QStringLiteral("SELECT ORDENIMP FROM OICABEZA ORDER BY "
                                                       "ORDENIMP"));
    ASSERT_GE(ordenes.size(), 1);
    EXPECT_LT(ordenes.size(), 50) << "killed before the end";
    for (const QString &o : ordenes) {
        SCOPED_TRACE(o.toStdString());
        const auto de = [this, &o](const char *tabla) {
            return columna(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ORDENIMP = '%2'")
                               .arg(QLatin1String(tabla), o))
                .value(0)
                .toInt();
        };
        EXPECT_EQ(de("OIITEMS"), kFilasArticulos);
        EXPECT_EQ(de("OIGASTOS"), 40);
        EXPECT_EQ(de("OICONT"), 1);
    }
    // The loop sees only orders that have a header. This total finds items left without one: with
    // 3 orders it must be exactly 3 times the rows of one order.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM OIITEMS"), int(ordenes.size()) * kFilasArticulos)
        << "no items of an order that is not there";
    EXPECT_TRUE(BaseIntegra(GetParam()));
}

// TEST_P only defines the tests; this line makes them run, once for each engine.
TMOX_MOTORES_DE_PRUEBA(SesionDeOrdenImportacion);

} // namespace
