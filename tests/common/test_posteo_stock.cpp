// Posting goods-voucher items to stock and cost, and reversing them: the balance per deposit,
// dispatch and lot, the weighted average cost, the last purchase, the costs copied onto the
// item, the dispatch rows, the last-sale stamps and the average-cost date control; a failed
// statement anywhere rolls the whole posting back. On SQLite and on PostgreSQL.

#include "ClsDespacho.h"
#include "ConexionQueFalla.h"
#include "PosteoDePrueba.h"
#include "RutasDePrueba.h"
#include "RutinasDorselCostos.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasSarvelStock.h"
#include "Transaccion.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace {

using RutinasSarvel::ActualizoStockCostos;

// Fixture for the tests of a single posting. A test stores an article and at times its stock,
// writes an item for it and calls ActualizoStockCostos, where option "A" posts and "B" reverses;
// results are then read back from the database, so a value left only in memory does not pass for a
// stored one.
class PosteoStock : public PosteoDePrueba
{
protected:
    void TearDown() override
    {
        // DatosGenerales is global and outlives the test, so a country set by one case would
        // change the average and last purchase figures of the tests run after it.
        DatosGenerales.PAIS.clear();
        PosteoDePrueba::TearDown();
    }
    // Posts (or reverses) an item of the article with both switches on.
    bool posteo(const QString &opcion, ClsItitems &item,
                const QString &compra = QStringLiteral("S"),
                const QString &costo = QStringLiteral("S"))
    {
        // The article is read anew on each call, so consecutive postings start from what the one
        // before stored. It must exist already, since the result is dereferenced unchecked. The
        // record is dropped on return: a test that needs the caller's object after the posting
        // calls ActualizoStockCostos itself.
        const auto a = leoArticulo(item.ARTICULO());
        return ActualizoStockCostos(opcion, compra, costo, {}, *a, item);
    }
};

// Entry: 10 units at 100 are worth 1000, plus 1200 gives 2200 over 20 units, or 110. Reversal: 20
// x 110 = 2200, less 1200 leaves 1000 over 10 units, or 100 again.
TEST_P(PosteoStock, UnaEntradaRecalculaElPromedioYSuReversoLoDevuelve)
{
    articulo(QStringLiteral("A1"), {{QStringLiteral("PPPML"), 100.0}});
    stock(QStringLiteral("A1"), QStringLiteral("01"), 10);
    ClsItitems item;
    escriboItem(item, {QStringLiteral("A1"), 10, QStringLiteral("E"), 1200.0});

    // One record serves both the posting and its reversal, so the second call receives the object
    // as the first left it.
    const auto a = leoArticulo(QStringLiteral("A1"));
    ASSERT_TRUE(ActualizoStockCostos(QStringLiteral("A"), QStringLiteral("S"), QStringLiteral("S"),
                                     {}, *a, item));
    EXPECT_DOUBLE_EQ(a->PPPML(), 110.0) << "the caller's object holds what was written";
    EXPECT_DOUBLE_EQ(leoArticulo(QStringLiteral("A1"))->PPPML(), 110.0);
    EXPECT_DOUBLE_EQ(unidades(QStringLiteral("A1")), 20);
    // A separate object reads the item by its whole key, which shows that the average was stored
    // in the item's row and not only set on the object that was posted.
    ClsItitems leido;
    leido.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(
        leido.Leer(item.FECEMISION(), item.CODMOV(), item.NROCOMP(), item.LETRA(), item.ITEM()));
    EXPECT_DOUBLE_EQ(leido.Importe(QStringLiteral("PPPML")), 110.0);

    ASSERT_TRUE(ActualizoStockCostos(QStringLiteral("B"), QStringLiteral("S"), QStringLiteral("S"),
                                     {}, *a, item));
    EXPECT_DOUBLE_EQ(leoArticulo(QStringLiteral("A1"))->PPPML(), 100.0);
    EXPECT_DOUBLE_EQ(unidades(QStringLiteral("A1")), 10);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

// The posting reads again only the columns it works with: the others stay in the caller's
// record as it read them, and what another workstation wrote to them meanwhile stays in the
// database; the columns it works with are the database's, not the caller's stale ones.
TEST_P(PosteoStock, ElPosteoReleeSoloSusColumnasYNoPisaLasDemas)
{
    articulo(QStringLiteral("P1"), {{QStringLiteral("DESCRIP"), QStringLiteral("Tornillo")},
                                    {QStringLiteral("STKMINIMO"), 4.0},
                                    {QStringLiteral("PPPML"), 100.0}});
    stock(QStringLiteral("P1"), QStringLiteral("01"), 10);
    const auto a = leoArticulo(QStringLiteral("P1"));
    // Written behind the back of the record just read. PPPML is a column the posting works with,
    // DESCRIP and STKMINIMO are not. Had the stale 100 been used, the average would come out at
    // 110 instead of 105.
    ejecuto(QStringLiteral("UPDATE ARTICULO SET DESCRIP = 'Tornillo largo', STKMINIMO = 6, "
                           "PPPML = 90 WHERE NUMERO = 'P1'"));
    ClsItitems item;
    escriboItem(item, {QStringLiteral("P1"), 10, QStringLiteral("E"), 1200.0});

    ASSERT_TRUE(ActualizoStockCostos(QStringLiteral("A"), QStringLiteral("S"), QStringLiteral("S"),
                                     {}, *a, item));
    EXPECT_EQ(a->DESCRIP(), QStringLiteral("Tornillo")) << "not read: as the caller read it";
    EXPECT_DOUBLE_EQ(a->STKMINIMO(), 4);
    EXPECT_DOUBLE_EQ(a->PPPML(), 105) << "from the cost as stored now: (10 x 90 + 1200) / 20";
    EXPECT_EQ(a->NUMERO(), QStringLiteral("P1"));
    const auto guardado = leoArticulo(QStringLiteral("P1"));
    EXPECT_EQ(guardado->DESCRIP(), QStringLiteral("Tornillo largo"));
    EXPECT_DOUBLE_EQ(guardado->STKMINIMO(), 6);
    EXPECT_DOUBLE_EQ(guardado->PPPML(), 105);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    // The caller's record still knows the description as it read it: changing it over the
    // other workstation's is refused, not written over it.
    a->setDESCRIP(QStringLiteral("Tornillo corto"));
    // The refusal depends on the posting having left the old description in the record: had it
    // been read again, this update would find nothing changed by others and would go through.
    EXPECT_FALSE(a->Grabar(QStringLiteral("U")));
    EXPECT_FALSE(dialogos.mostrados().isEmpty()) << "the refusal is told";
    EXPECT_EQ(leoArticulo(QStringLiteral("P1"))->DESCRIP(), QStringLiteral("Tornillo largo"));
}

// How the new average cost follows from the stock before, the movement and the country.
TEST_P(PosteoStock, ElPromedioSegunElStockYElPais)
{
    // Each row gives the state before, the movement and the average expected after. With stock
    // below zero before or after, the movement's own cost is taken: 300 / 2 = 150 and 360 / 3 =
    // 120. With no units in the item, or none left in stock, it is 0. Otherwise the values are
    // weighted: country Z gives (1000 + 1200 - 200) / 20 = 100, country B (1000 + 1200) / 20 =
    // 110.
    struct Caso
    {
        const char *nombre;
        // Units stored in deposit 01 before the posting; a negative figure is a valid starting
        // point.
        double stockAntes;
        double pppAntes;
        QString es;
        // "E" is an entry and "S" an exit; the units themselves are given without sign.
        double unidades;
        double neto;
        // Stored in the item's IVAT1ML. It matters to the average only in the country Z row, where
        // it is subtracted from the net amount.
        double iva;
        QString pais;
        double esperado;
    } casos[] = {
        {"stock negativo toma el costo del movimiento",
         -5,
         100,
         QStringLiteral("E"),
         2,
         300,
         0,
         {},
         150},
        {"salida que deja stock negativo", 1, 100, QStringLiteral("S"), 3, 360, 0, {}, 120},
        {"sin unidades en el item y stock negativo",
         -5,
         100,
         QStringLiteral("E"),
         0,
         300,
         0,
         {},
         0},
        {"sin stock despues", -10, 0, QStringLiteral("E"), 10, 500, 0, {}, 0},
        {"el pais Z deja fuera el IVA", 10, 100, QStringLiteral("E"), 10, 1200, 200,
         QStringLiteral("Z"), 100},
        {"el pais B no cambia el promedio", 10, 100, QStringLiteral("E"), 10, 1200, 200,
         QStringLiteral("B"), 110},
    };
    // The cases share one database, so the counter gives each its own article code and voucher
    // number: the first is P1 with 000100000001. A repeated one would mix the stock and cost of
    // two cases.
    int n = 0;
    for (const Caso &c : casos) {
        const QString codigo = QStringLiteral("P%1").arg(++n);
        // Set before the posting, which takes the country from this global and not from an
        // argument.
        DatosGenerales.PAIS = c.pais;
        articulo(codigo, {{QStringLiteral("PPPML"), c.pppAntes}});
        if (c.stockAntes != 0)
            stock(codigo, QStringLiteral("01"), c.stockAntes);
        ClsItitems item;
        escriboItem(item, {codigo,
                           c.unidades,
                           c.es,
                           c.neto,
                           QStringLiteral("01"),
                           QDate(2026, 3, 10),
                           QStringLiteral("0001%1").arg(n, 8, 10, QLatin1Char('0')),
                           QStringLiteral("0001"),
                           {},
                           {},
                           {{QStringLiteral("IVAT1ML"), c.iva}}});
        ASSERT_TRUE(posteo(QStringLiteral("A"), item)) << c.nombre;
        EXPECT_DOUBLE_EQ(leoArticulo(codigo)->PPPML(), c.esperado) << c.nombre;
    }
}

TEST_P(PosteoStock, LaUltimaCompraSegunLaFormaYElPais)
{
    struct Caso
    {
        // The character placed at position 78 of the general row, which selects how the last
        // purchase price is worked out.
        QChar forma;
        QString pais;
        double esperado;
    } casos[] = {{QLatin1Char(' '), {}, 130}, // the gross price
                 {QLatin1Char('C'), {}, 120},
                 {QLatin1Char('I'), {}, 125},
                 {QLatin1Char('C'), QStringLiteral("B"), 141},
                 {QLatin1Char('C'), QStringLiteral("Z"), 99}};
    int n = 0;
    for (const Caso &c : casos) {
        // Both the general row and the country have to be in place before the posting, as neither
        // is passed to it.
        filaGeneral({{78, c.forma}});
        DatosGenerales.PAIS = c.pais;
        const QString codigo = QStringLiteral("U%1").arg(++n);
        articulo(codigo, {{QStringLiteral("INTERNOFIJO"), QStringLiteral("S")}});
        ClsItitems item;
        escriboItem(item, {codigo,
                           10,
                           QStringLiteral("E"),
                           1200,
                           QStringLiteral("01"),
                           QDate(2026, 4, 2),
                           QStringLiteral("0001%1").arg(n, 8, 10, QLatin1Char('0')),
                           QStringLiteral("0001"),
                           {},
                           {},
                           {{QStringLiteral("IVAT1ML"), 210.0},
                            {QStringLiteral("IMPINTML"), 50.0},
                            {QStringLiteral("PRECIOML"), 130.0}}});
        ASSERT_TRUE(posteo(QStringLiteral("A"), item));
        const auto a = leoArticulo(codigo);
        EXPECT_DOUBLE_EQ(a->PRULTCPAML(), c.esperado) << n;
        EXPECT_EQ(a->FECULTCPA(), QDate(2026, 4, 2));
        EXPECT_DOUBLE_EQ(a->CANTULTCPA(), 10);
        // The item's 50 of internal tax spread over its 10 units.
        EXPECT_DOUBLE_EQ(a->INTERNOVALOR(), 5) << "internal tax per unit";
        // Checked on the object given to the posting: the price stored on the article is also
        // copied onto the item in the caller's hands.
        EXPECT_DOUBLE_EQ(item.Importe(QStringLiteral("PUCML")), c.esperado);
    }
}

// The first purchase is reversed after a later one was posted. Its units leave the stock, 5 + 2 -
// 5 = 2, but date, quantity and price of the last purchase still describe the second, 300 / 2 =
// 150.
TEST_P(PosteoStock, UnReversoNoPisaLaUltimaCompraPosterior)
{
    filaGeneral({{78, QLatin1Char('C')}});
    articulo(QStringLiteral("R1"));
    ClsItitems primera, segunda;
    escriboItem(primera, {QStringLiteral("R1"), 5, QStringLiteral("E"), 500, QStringLiteral("01"),
                          QDate(2026, 3, 1), QStringLiteral("000100000001")});
    ASSERT_TRUE(posteo(QStringLiteral("A"), primera));
    escriboItem(segunda, {QStringLiteral("R1"), 2, QStringLiteral("E"), 300, QStringLiteral("01"),
                          QDate(2026, 3, 20), QStringLiteral("000100000002")});
    ASSERT_TRUE(posteo(QStringLiteral("A"), segunda));
    // This item is dated 1 March while the article already carries 20 March, so the reversal has
    // no last purchase of its own to take back.
    ASSERT_TRUE(posteo(QStringLiteral("B"), primera));
    const auto a = leoArticulo(QStringLiteral("R1"));
    EXPECT_EQ(a->FECULTCPA(), QDate(2026, 3, 20));
    EXPECT_DOUBLE_EQ(a->CANTULTCPA(), 2);
    EXPECT_DOUBLE_EQ(a->PRULTCPAML(), 150);
    EXPECT_DOUBLE_EQ(unidades(QStringLiteral("R1")), 2);
}

TEST_P(PosteoStock, SignoCeroSoloCambiaCostosYUnSaldoEnCeroSeBorra)
{
    // The 10 units in stock and the 10 of the first item are equal on purpose: taking the item as
    // already counted leaves 0 units before it, so the old cost of 100 has no weight in the
    // result.
    articulo(QStringLiteral("S0"), {{QStringLiteral("PPPML"), 100.0}});
    stock(QStringLiteral("S0"), QStringLiteral("01"), 10);
    ClsItitems sinStock;
    // Neither an entry nor an exit: the sign a cleared item has stays unless it is set.
    preparoItem(sinStock, {QStringLiteral("S0"), 10, QStringLiteral("X"), 1200});
    EXPECT_EQ(sinStock.SIGNO(), -1);
    // The sign has to be changed before the item is saved, which is why this item is only prepared
    // above and then written by hand.
    sinStock.setSIGNO(0);
    ASSERT_TRUE(sinStock.Grabar(QStringLiteral("I")));
    ASSERT_TRUE(posteo(QStringLiteral("A"), sinStock));
    EXPECT_DOUBLE_EQ(unidades(QStringLiteral("S0")), 10) << "no stock effect";
    EXPECT_DOUBLE_EQ(leoArticulo(QStringLiteral("S0"))->PPPML(), 120)
        << "the stock counts as holding the item already: 0 before, 1200 over 10 after";

    ClsItitems salida;
    escriboItem(salida, {QStringLiteral("S0"), 10, QStringLiteral("S"), 0, QStringLiteral("01"),
                         QDate(2026, 3, 11), QStringLiteral("000100000002")});
    // Both switches are off, so an item with a net amount of 0 moves units without touching the
    // average cost or the last purchase.
    ASSERT_TRUE(posteo(QStringLiteral("A"), salida, QStringLiteral("N"), QStringLiteral("N")));
    EXPECT_EQ(filasStock(QStringLiteral("S0")), 0) << "0 units and 0 packages: the row goes";
    ClsItitems otra;
    escriboItem(otra, {QStringLiteral("S0"), 3, QStringLiteral("E"), 0, QStringLiteral("01"),
                       QDate(2026, 3, 12), QStringLiteral("000100000003")});
    ASSERT_TRUE(posteo(QStringLiteral("A"), otra, QStringLiteral("N"), QStringLiteral("N")));
    // The exit removed the balance row, so this entry has to create it again; an update alone
    // would find no row and lose the 3 units.
    EXPECT_EQ(filasStock(QStringLiteral("S0")), 1);
    EXPECT_DOUBLE_EQ(unidades(QStringLiteral("S0")), 3);
}

// The article is marked INVENTARIO N. Were it averaged like the others, 400 over 4 units would
// give 100; it keeps its 77, and the item gets 0 and not the article's cost.
TEST_P(PosteoStock, UnArticuloSinStockNoCambiaSuPromedio)
{
    articulo(QStringLiteral("NS"), {{QStringLiteral("INVENTARIO"), QStringLiteral("N")},
                                    {QStringLiteral("PPPML"), 77.0}});
    ClsItitems item;
    escriboItem(item, {QStringLiteral("NS"), 4, QStringLiteral("E"), 400});
    ASSERT_TRUE(posteo(QStringLiteral("A"), item));
    EXPECT_DOUBLE_EQ(leoArticulo(QStringLiteral("NS"))->PPPML(), 77);
    EXPECT_DOUBLE_EQ(item.Importe(QStringLiteral("PPPML")), 0);
}

TEST_P(PosteoStock, ElDespachoSeCreaUnaVezBajoCerosCuandoFaltaUnaParte)
{
    // The article asks for both dispatch and lot, but the items below bring only the dispatch. The
    // missing lot is filled with zeros, so that later entries of DES-77 find the same row.
    articulo(QStringLiteral("D1"), {{QStringLiteral("DESPACHO"), QStringLiteral("S")},
                                    {QStringLiteral("PARTIDA"), QStringLiteral("S")},
                                    {QStringLiteral("ORIGEN"), QStringLiteral("CHN")}});
    ClsItitems item;
    escriboItem(item, {QStringLiteral("D1"),
                       3,
                       QStringLiteral("E"),
                       300,
                       QStringLiteral("01"),
                       QDate(2026, 5, 6),
                       QStringLiteral("000100000009"),
                       QStringLiteral("0001"),
                       QStringLiteral("DES-77"),
                       {}});
    const auto a = leoArticulo(QStringLiteral("D1"));
    // The data of the dispatch travel by position, so the empty places must stay. Dates are text
    // as day, month and year: 31122027 is stored as 31 December 2027 and 02052026 as 2 May 2026.
    ASSERT_TRUE(ActualizoStockCostos(QStringLiteral("A"), QStringLiteral("N"), QStringLiteral("N"),
                                     {{},
                                      QStringLiteral("001"),
                                      QStringLiteral("BARCO"),
                                      QStringLiteral("31122027"),
                                      QStringLiteral("02052026"),
                                      {},
                                      QStringLiteral("P01"),
                                      QStringLiteral("Proveedor SA")},
                                     *a, item));
    // Bound to the same connection as the posting and read with an empty lot, which finds the row
    // whose PARTIDA holds twelve zeros.
    ClsDespacho d;
    d.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(d.Leer(QStringLiteral("D1"), QStringLiteral("DES-77"), {}));
    EXPECT_EQ(d.Propiedad(QStringLiteral("PARTIDA")).toString(), QStringLiteral("000000000000"));
    // No origin was given with the posting's dispatch data; CHN is the one the article carries.
    EXPECT_EQ(d.Propiedad(QStringLiteral("ORIGEN")).toString(), QStringLiteral("CHN"));
    EXPECT_EQ(d.Propiedad(QStringLiteral("FECHAVTO")).toDate(), QDate(2027, 12, 31));
    EXPECT_EQ(d.Propiedad(QStringLiteral("FECHADESP")).toDate(), QDate(2026, 5, 2));
    EXPECT_EQ(d.Propiedad(QStringLiteral("ANIODESP")).toString(), QStringLiteral("2026"));
    // The dispatch keeps the number of the voucher that brought it in, which lets the second entry
    // below show whether the row was rewritten.
    EXPECT_EQ(d.Propiedad(QStringLiteral("COMENTRADA")).toString(), QStringLiteral("000100000009"));

    ClsItitems otra;
    escriboItem(otra, {QStringLiteral("D1"),
                       1,
                       QStringLiteral("E"),
                       100,
                       QStringLiteral("01"),
                       QDate(2026, 6, 1),
                       QStringLiteral("000100000010"),
                       QStringLiteral("0001"),
                       QStringLiteral("DES-77"),
                       {}});
    // This helper passes no dispatch data at all, so a posting that wrote the row again would
    // blank what the first entry recorded.
    ASSERT_TRUE(posteo(QStringLiteral("A"), otra, QStringLiteral("N"), QStringLiteral("N")));
    ASSERT_TRUE(d.Leer(QStringLiteral("D1"), QStringLiteral("DES-77"), {}));
    EXPECT_EQ(d.Propiedad(QStringLiteral("COMENTRADA")).toString(), QStringLiteral("000100000009"))
        << "the first entry's data stay";
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM DESPACHO")).toInt(), 1);
    // Both entries add up in one balance, 3 + 1 = 4. In STOCK the missing lot is a single 0,
    // unlike the twelve zeros in DESPACHO.
    EXPECT_DOUBLE_EQ(
        valor(QStringLiteral(
                  "SELECT UNIDADES FROM STOCK WHERE DESPACHO = 'DES-77' AND PARTIDA = '0'"))
            .toDouble(),
        4);
}

// Each write of a posting refused in turn: the posting answers false after telling why, and the
// document's transaction takes back everything it had written.
TEST_P(PosteoStock, UnaEscrituraQueFallaDeshaceTodoElPosteo)
{
    articulo(QStringLiteral("F1"),
             {{QStringLiteral("PPPML"), 100.0}, {QStringLiteral("DESPACHO"), QStringLiteral("S")}});
    stock(QStringLiteral("F1"), QStringLiteral("01"), 10);
    // Takes one figure from each table the posting writes, as text, so that the state before and
    // after can be compared in a single step.
    const auto estado = [this] {
        return QStringList{QString::number(unidades(QStringLiteral("F1"))),
                           QString::number(leoArticulo(QStringLiteral("F1"))->PPPML()),
                           valor(QStringLiteral("SELECT COUNT(*) FROM ITITEMS")).toString(),
                           valor(QStringLiteral("SELECT COUNT(*) FROM DESPACHO")).toString()};
    };
    // The document: its item written, then posted; false on the first refusal.
    const auto documento = [this](int refusada, QStringList &sentencias) {
        // Declared before the failing connection, so it is destroyed after it: the rollback of an
        // uncommitted document comes once that object is gone.
        Transaccion t(*ConexionGestion);
        const bool confirmo = refusada == 0;
        // Position of the statement to refuse, counted from 1 and including reads. With 0 nothing
        // should fail, so the limit is put at 1000, beyond the statements one posting runs.
        ConexionQueFalla falla(*ConexionGestion, confirmo ? 1000 : refusada);
        ClsItitems item;
        preparoItem(item, {QStringLiteral("F1"), 5, QStringLiteral("E"), 700});
        const auto a = leoArticulo(QStringLiteral("F1"));
        // The item is saved first and the posting runs only if that worked, so a refusal of the
        // very first write is also answered with false.
        const bool posteado = item.Grabar(QStringLiteral("I")) &&
                              ActualizoStockCostos(QStringLiteral("A"), QStringLiteral("S"),
                                                   QStringLiteral("S"), {}, *a, item);
        // Taken before the commit, so the list holds only statements that the document itself ran,
        // in order.
        sentencias = falla.sentencias();
        if (posteado && confirmo)
            t.commit();
        return posteado;
    };
    const QStringList antes = estado();
    QStringList todas;
    // This run has two uses: it shows that the document goes through when nothing is refused, and
    // it yields the list of statements that the loop then refuses one at a time.
    ASSERT_TRUE(documento(0, todas)) << "nothing refused: the posting goes through";
    EXPECT_NE(estado(), antes);
    // The run above was committed, so its effects are removed by hand: item and dispatch rows go,
    // units return to 10 and the cost to 100. The loop picks statements by position, which holds
    // only if every attempt starts from the same state and so runs the same sequence.
    ejecuto(QStringLiteral("DELETE FROM ITITEMS"));
    ejecuto(QStringLiteral("DELETE FROM DESPACHO"));
    ejecuto(QStringLiteral("UPDATE STOCK SET UNIDADES = 10"));
    ejecuto(QStringLiteral("UPDATE ARTICULO SET PPPML = 100"));
    ASSERT_EQ(estado(), antes);

    int escrituras = 0;
    for (int n = 1; n <= todas.size(); ++n) {
        // The list counts from 0 and the refusals from 1, hence n - 1. Case and outer blanks are
        // evened out so that reads are recognised however they were written.
        const QString sentencia = todas[n - 1].trimmed().toUpper();
        if (sentencia.startsWith(QLatin1String("SELECT")))
            continue; // a failed read ends the program instead
        ++escrituras;
        // Forgets the messages of earlier rounds; otherwise the check that the failure is told
        // would pass on an old one.
        dialogos.olvido();
        QStringList vistas;
        EXPECT_FALSE(documento(n, vistas)) << "refused: " << todas[n - 1].toStdString();
        EXPECT_FALSE(dialogos.mostrados().isEmpty()) << "the failure is told";
        EXPECT_EQ(estado(), antes) << "after refusing " << todas[n - 1].toStdString();
    }
    // Guards the loop itself: with an empty or short list it would pass having refused little or
    // nothing.
    EXPECT_GE(escrituras, 5) << "item, stock, article, item costs and dispatch";
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(PosteoStock, LasFechasDeUltimaVentaNoRetroceden)
{
    articulo(QStringLiteral("V1"));
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO) VALUES ('C1')"));
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO) VALUES ('C2')"));
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO) VALUES ('P1')"));
    // The table name is joined into the statement, as a name cannot be a bound value, while the
    // number is bound. A row without a date comes back as an invalid QDate, which the check on P1
    // relies on.
    const auto fecha = [this](const QString &tabla, const QString &numero) {
        return valor(QStringLiteral("SELECT FECULTVTA FROM ") + tabla +
                         QStringLiteral(" WHERE NUMERO = ?"),
                     {numero})
            .toDate();
    };
    using namespace RutinasDorsel;
    EXPECT_TRUE(
        ActualizoUltVentaArticulo(QStringLiteral("FC"), QStringLiteral("V1"), QDate(2026, 5, 10)));
    EXPECT_TRUE(
        ActualizoUltVentaArticulo(QStringLiteral("FC"), QStringLiteral("V1"), QDate(2026, 5, 1)))
        << "an earlier voucher matches no row and still succeeds";
    // Later than the stored 10 May, yet NC does not move the date: the call succeeds without
    // stamping the article.
    EXPECT_TRUE(
        ActualizoUltVentaArticulo(QStringLiteral("NC"), QStringLiteral("V1"), QDate(2026, 6, 1)));
    EXPECT_EQ(fecha(QStringLiteral("ARTICULO"), QStringLiteral("V1")), QDate(2026, 5, 10));

    // With TQ both customers named in the call are stamped, C1 and C2 alike.
    EXPECT_TRUE(ActualizoUltVentaCliProv(QStringLiteral("C"), QStringLiteral("TQ"),
                                         QStringLiteral("C1"), QStringLiteral("C2"),
                                         QDate(2026, 7, 1)));
    EXPECT_EQ(fecha(QStringLiteral("CLIENTES"), QStringLiteral("C1")), QDate(2026, 7, 1));
    EXPECT_EQ(fecha(QStringLiteral("CLIENTES"), QStringLiteral("C2")), QDate(2026, 7, 1));
    // For a supplier the voucher code decides: FC succeeds and leaves the date empty, while RF,
    // one day later, stamps it.
    EXPECT_TRUE(ActualizoUltVentaCliProv(QStringLiteral("P"), QStringLiteral("FC"),
                                         QStringLiteral("P1"), {}, QDate(2026, 7, 1)));
    EXPECT_FALSE(fecha(QStringLiteral("PROVEEDO"), QStringLiteral("P1")).isValid());
    EXPECT_TRUE(ActualizoUltVentaCliProv(QStringLiteral("P"), QStringLiteral("RF"),
                                         QStringLiteral("P1"), {}, QDate(2026, 7, 2)));
    EXPECT_EQ(fecha(QStringLiteral("PROVEEDO"), QStringLiteral("P1")), QDate(2026, 7, 2));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(PosteoStock, ElControlDeFechaDelPromedioRechazaDosCasos)
{
    articulo(QStringLiteral("C1"), {{QStringLiteral("FECPPBATCH"), QDate(2026, 3, 31)}});
    const auto a = leoArticulo(QStringLiteral("C1"));
    using RutinasDorsel::ControloFechaPPP;
    EXPECT_FALSE(ControloFechaPPP(*a, QDate(2026, 3, 31))) << "equal to the closing is refused";
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Control Fecha P.P.P."));
    EXPECT_TRUE(ControloFechaPPP(*a, QDate(2026, 4, 1)));

    // Written but not posted: the strict control looks at the dates of stored items, so the row
    // alone is enough.
    ClsItitems posterior;
    escriboItem(posterior, {QStringLiteral("C1"), 1, QStringLiteral("E"), 10, QStringLiteral("01"),
                            QDate(2026, 4, 20)});
    // Runs before position 41 of the general row is set to S. The same date is refused once it is,
    // because the item of 20 April is later than 10 April.
    EXPECT_TRUE(ControloFechaPPP(*a, QDate(2026, 4, 10))) << "without strict control";
    filaGeneral({{41, QLatin1Char('S')}});
    dialogos.olvido();
    EXPECT_FALSE(ControloFechaPPP(*a, QDate(2026, 4, 10)));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Control Estricto P.P.P."));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("El artículo tiene movimientos con fecha posterior a la fecha de "
                             "emisión del comprobante."));
    EXPECT_TRUE(ControloFechaPPP(*a, QDate(2026, 4, 20))) << "the same day is no later movement";
}

// Supplies the engines as parameter values; without an instantiation GoogleTest would run none of
// the TEST_P bodies above.
TMOX_MOTORES_DE_PRUEBA(PosteoStock);

} // namespace

namespace {

// Two workstations post 500 one-unit entries each, at different costs, to one article and
// deposit, each entry in its own document with a durable commit: stock holds every unit and
// the average cost is what the postings give one after another in the order they took.
class CarreraDePosteos : public PosteoDePrueba
{
};

// The two processes run at the same time and print, for each posting, the place it took and its
// cost. The test then replays those postings in that order and expects the stored average to
// match.
TEST_P(CarreraDePosteos, DosTerminalesNoPierdenUnidadesNiCosto)
{
    constexpr int kPorTerminal = 500;
    articulo(QStringLiteral("CARRERA"));
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    std::array<QProcess, 2> terminales;
    int t = 0;
    for (QProcess &p : terminales) {
        // Both are started before either is waited for, or there would be no race. The braces are
        // evaluated left to right, so ++t has already run when t * 100 is read: the last argument
        // is 100 for the first process and 200 for the second.
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("posteador_de_stock")),
                {sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"),
                 base->archivoSqlite(), QStringLiteral("%1000").arg(++t),
                 QString::number(kPorTerminal), QString::number(t * 100)});
    }
    // Being a map, it sorts the postings by place whatever process printed them. Two postings that
    // took the same place would share a key and leave fewer than 1000 entries, which is how a lost
    // update shows.
    std::map<int, double> costos; // by the place each posting took
    for (QProcess &p : terminales) {
        // Up to ten minutes for each process, as every posting makes its own durable commit.
        ASSERT_TRUE(p.waitForFinished(600000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        // A useful line is a place and a cost with a blank between them; the empty piece after the
        // last line break has one part and is passed over.
        for (const QByteArray &linea : p.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> partes = linea.split(' ');
            if (partes.size() == 2)
                costos[qRound(partes[0].toDouble())] = partes[1].toDouble();
        }
    }
    ASSERT_EQ(costos.size(), std::size_t{2 * kPorTerminal}) << "every posting took its own place";
    EXPECT_EQ(costos.begin()->first, 1);
    EXPECT_DOUBLE_EQ(unidades(QStringLiteral("CARRERA")), 2 * kPorTerminal);

    // The same postings one after another, by the rule of the posting itself.
    const RutinasGenerales::DecimalesEmpresa dec = RutinasGenerales::DecimalesDeLaEmpresa();
    double ppp = 0;
    // The place is also the number of units in stock after that posting, as each adds one. With
    // costs 100, 200 and 100 and no rounding loss, the average goes 100 / 1 = 100, then (100 +
    // 200) / 2 = 150, then (300 + 100) / 3.
    for (const auto &[lugar, costo] : costos) {
        // Rounding takes place at every step, first the value of the stock, then the sum, then the
        // price. Rounding only at the end could drift from the stored cost over 1000 postings.
        const double antes = RutinasGenerales::RedondeoImportes((lugar - 1) * ppp, dec);
        ppp = RutinasGenerales::RedondeoDecimales(
            RutinasGenerales::RedondeoImportes(antes + costo, dec) / lugar, dec.DecimalPrecios);
    }
    EXPECT_DOUBLE_EQ(leoArticulo(QStringLiteral("CARRERA"))->PPPML(), ppp);
}

TMOX_MOTORES_DE_PRUEBA(CarreraDePosteos);

} // namespace
