// The read side of stock: balances by deposit list and at a date, pending order quantities, the
// voucher's other rows, and the availability control with its policies, kits and event notice.
// On SQLite and on PostgreSQL.

#include "AvisosDeEventos.h"
#include "PosteoDePrueba.h"
#include "RutinasBaseDatos.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace RutinasDorsel;

// Fills stock, items and orders with small known amounts and compares the balance, pending and
// availability routines with totals worked out by hand. Where a figure can be obtained in two
// ways, such as per article or for many articles in one query, the tests also require both to
// agree. The availability tests go through a local function that forgets the dialogs shown before,
// so each check sees the messages of its own call. Voucher rows, queued answers and the event
// receiver are shared state that a test sets before the call that uses them.
class SaldosStock : public PosteoDePrueba
{
protected:
    void TearDown() override
    {
        // The receiver installed by a test captures a local list by reference, so it must be
        // removed once the body has ended. TearDown does this even when an ASSERT leaves the test
        // early.
        AvisosDeEventos::Instalo({});
        PosteoDePrueba::TearDown();
    }
    // Writes one item of order 1 of customer or supplier X, in PDITEMS for sales and otherwise
    // with the column names of purchases. The units are also stored as size 00, so a pending total
    // must show the same figure in talles[0]. An empty cumplido and anulacion leave the item open.
    void pedido(const QString &tabla, const QString &item, const QString &deposito, double pedidos,
                double entregados, double bultosPedidos, double bultosEntregados,
                const QString &cumplido = {}, const QString &anulacion = {},
                const QString &articulo = QStringLiteral("A1"))
    {
        const bool esPedido = tabla == QLatin1String("PDITEMS");
        const QString entregado = esPedido ? QStringLiteral("REM") : QStringLiteral("REC");
        // arg fills the lowest-numbered markers left, so the numbering must follow the chain: %1
        // to %8 in the first call, %9 to %12 for the four quantities, %13 to %16 in the last. %9
        // and %10 appear twice, for the units and for size 00. A new marker in the middle means
        // renumbering those after it.
        ejecuto(QStringLiteral("INSERT INTO %1 (%2,%3,ITEM,ARTICULO,%4,CANTPED,CANT%5,BULTPED,"
                               "BULT%5,CANTPEDT00,CANT%5T00,CUMPLIDO,USRANULACION%6) VALUES "
                               "('X','1','%7',%16,'%8',%9,%10,%11,%12,%9,%10,%13,%14%15)")
                    .arg(tabla, esPedido ? QStringLiteral("CLIENTE") : QStringLiteral("PROVEEDOR"),
                         esPedido ? QStringLiteral("NROPED") : QStringLiteral("NUMERO"),
                         esPedido ? QStringLiteral("DEPSALIDA") : QStringLiteral("DEPENTRADA"),
                         entregado, esPedido ? QStringLiteral(",TIPO") : QString(), item, deposito)
                    .arg(pedidos)
                    .arg(entregados)
                    .arg(bultosPedidos)
                    .arg(bultosEntregados)
                    .arg(ConexionGestion->Comillas(cumplido), ConexionGestion->Comillas(anulacion),
                         esPedido ? QStringLiteral(",'P'") : QString(),
                         ConexionGestion->Comillas(articulo)));
    }
};

TEST_P(SaldosStock, ElStockSumaLosDepositosDeLaLista)
{
    articulo(QStringLiteral("A1"));
    stock(QStringLiteral("A1"), QStringLiteral("01"), 4);
    stock(QStringLiteral("A1"), QStringLiteral("02"), 8);
    stock(QStringLiteral("A1"), QStringLiteral("03"), 16);
    stock(QStringLiteral("A1"), QStringLiteral("03"), 0.5, QStringLiteral("D9"));
    // Touches just the row of deposit 01, so size 3 of the article adds up to 2.
    ejecuto(QStringLiteral("UPDATE STOCK SET TALLE03 = 2 WHERE DEPOSITO = '01'"));
    // Dispatch is left empty, which takes rows of every dispatch: deposit 03 gives 16 + 0.5.
    const auto unidadesEn = [](const QString &depositos) {
        return SumoStockArticulo(QStringLiteral("A1"), {}, {}, depositos).unidades;
    };
    // An empty list means every deposit: 4 + 8 + 16 + 0.5 = 28.5.
    EXPECT_DOUBLE_EQ(unidadesEn({}), 28.5);
    EXPECT_DOUBLE_EQ(unidadesEn(QStringLiteral("02")), 8);
    // The list is a run of two-character codes without separators, here 01, a blank pair and 03: 4
    // + 16.5 = 20.5.
    EXPECT_DOUBLE_EQ(unidadesEn(QStringLiteral("01  03")), 20.5) << "the blank pair is skipped";
    EXPECT_DOUBLE_EQ(SumoStockArticulo(QStringLiteral("A1"), QStringLiteral("D9"), {}, {}).unidades,
                     0.5);
    const Cantidades c = SumoStockArticulo(QStringLiteral("A1"), {}, {}, {});
    EXPECT_DOUBLE_EQ(c.talles[3], 2);
    EXPECT_DOUBLE_EQ(c.bultos, 0);
    // An article with no stock rows gives zeros in the units and in the fifteen sizes, not an
    // error.
    const Cantidades nada = SumoStockArticulo(QStringLiteral("SIN"), {}, {}, {});
    EXPECT_DOUBLE_EQ(nada.unidades, 0);
    EXPECT_EQ(nada.talles, (std::array<double, 15>{}));
}

TEST_P(SaldosStock, ElStockAUnaFechaDevuelveLosMovimientosPosteriores)
{
    articulo(QStringLiteral("A1"));
    // These are the balances of today, after the items below: 10 + 1 = 11 in deposit 01 and 5 in
    // 02. The balance at a date is worked back from them by undoing later items.
    stock(QStringLiteral("A1"), QStringLiteral("01"), 10);
    stock(QStringLiteral("A1"), QStringLiteral("02"), 5);
    stock(QStringLiteral("A1"), QStringLiteral("01"), 1, QStringLiteral("D9"));
    ClsItitems delDia, posterior, otroDeposito, despachado;
    // E is an entry, undone by subtracting, and S an exit, undone by adding. The expected figures
    // count on these writes leaving the stock rows above unchanged.
    escriboItem(delDia, {QStringLiteral("A1"), 3, QStringLiteral("E"), 0, QStringLiteral("01"),
                         QDate(2026, 5, 1), QStringLiteral("000100000001")});
    escriboItem(posterior, {QStringLiteral("A1"), 2, QStringLiteral("S"), 0, QStringLiteral("01"),
                            QDate(2026, 5, 2), QStringLiteral("000100000002")});
    escriboItem(otroDeposito,
                {QStringLiteral("A1"), 4, QStringLiteral("E"), 0, QStringLiteral("02"),
                 QDate(2026, 5, 3), QStringLiteral("000100000003")});
    escriboItem(despachado, {QStringLiteral("A1"), 1, QStringLiteral("E"), 0, QStringLiteral("01"),
                             QDate(2026, 5, 4), QStringLiteral("000100000004"),
                             QStringLiteral("0001"), QStringLiteral("D9")});
    struct Caso
    {
        QDate fecha;
        QString depositos;
        QString despacho;
        double unidades;
        const char *por;
    };
    // An item dated on the day asked for still counts; just those after it are undone. For deposit
    // 01 on May 1: 11 + 2 - 1 = 12; on April 30 the entry of 3 goes too, leaving 9.
    const Caso casos[] = {
        {QDate(2026, 5, 1),
         QStringLiteral("01"),
         {},
         12,
         "the exit of the 2nd and the entry of the 4th are taken back, the 1st stays"},
        {QDate(2026, 4, 30), QStringLiteral("01"), {}, 9, "every item of deposit 01 taken back"},
        {QDate(2026, 5, 2),
         QStringLiteral("02"),
         {},
         1,
         "the later entry of deposit 02 taken back"},
        {QDate(2026, 5, 1), {}, {}, 13, "every deposit: 12 in 01, 1 in 02"},
        {QDate(2026, 5, 4), QStringLiteral("0102"), {}, 16, "nothing after the 4th"},
        {QDate(2026, 5, 3), QStringLiteral("01"), QStringLiteral("D9"), 0,
         "the dispatch's own row and its own later entry only"},
    };
    for (const Caso &c : casos) {
        // The units alone, read without the sizes, are the units of the whole sum.
        EXPECT_DOUBLE_EQ(
            SumoStockAFecha(QStringLiteral("A1"), c.despacho, {}, c.depositos, c.fecha).unidades,
            c.unidades)
            << c.por;
        EXPECT_DOUBLE_EQ(
            SumoUnidadesAFecha(QStringLiteral("A1"), c.despacho, {}, c.depositos, c.fecha),
            c.unidades)
            << c.por;
    }
    EXPECT_DOUBLE_EQ(SumoUnidadesAFecha(QStringLiteral("SIN"), {}, {}, {}, QDate(2026, 5, 1)), 0);
}

TEST_P(SaldosStock, LasUnidadesAFechaLeidasConLosArticulosSonLasDeSuSuma)
{
    articulo(QStringLiteral("A1"));
    stock(QStringLiteral("A1"), QStringLiteral("01"), 10);
    stock(QStringLiteral("A1"), QStringLiteral("02"), 5);
    // Codes compare regardless of case: the article's rows name it in capitals.
    articulo(QStringLiteral("a2"));
    stock(QStringLiteral("A2"), QStringLiteral("01"), 7);
    // A code stored with a blank after it names its rows by the trimmed code.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO ARTICULO (NUMERO,INVENTARIO) VALUES ('A3 ','S')")));
    stock(QStringLiteral("A3"), QStringLiteral("01"), 6);
    // Has neither stock nor items, yet the query must still return it, with 0.
    articulo(QStringLiteral("A4"));
    // Undone from today's 15, 7 and 6, these give on April 30: A1 15 - 3 + 2 - 4 = 10, A2 7 - 1 =
    // 6 and A3 6 - 2 = 4.
    const Item items[] = {
        {QStringLiteral("A1"), 3, QStringLiteral("E"), 0, QStringLiteral("01"), QDate(2026, 5, 1),
         QStringLiteral("000100000001")},
        {QStringLiteral("A1"), 2, QStringLiteral("S"), 0, QStringLiteral("01"), QDate(2026, 5, 2),
         QStringLiteral("000100000002")},
        {QStringLiteral("A1"), 4, QStringLiteral("E"), 0, QStringLiteral("02"), QDate(2026, 5, 3),
         QStringLiteral("000100000003")},
        {QStringLiteral("A2"), 1, QStringLiteral("E"), 0, QStringLiteral("01"), QDate(2026, 5, 2),
         QStringLiteral("000100000004")},
        {QStringLiteral("A3"), 2, QStringLiteral("E"), 0, QStringLiteral("01"), QDate(2026, 5, 3),
         QStringLiteral("000100000005")},
    };
    for (const Item &i : items) {
        ClsItitems item;
        escriboItem(item, i);
    }
    const struct
    {
        QDate fecha;
        std::map<QString, double> unidades; // by the code as stored
    } casos[] = {
        {QDate(2026, 4, 30), {{"A1", 10}, {"a2", 6}, {"A3 ", 4}, {"A4", 0}}},
        {QDate(2026, 5, 1), {{"A1", 13}, {"a2", 6}, {"A3 ", 4}, {"A4", 0}}},
        {QDate(2026, 5, 2), {{"A1", 11}, {"a2", 7}, {"A3 ", 4}, {"A4", 0}}},
        {QDate(2026, 5, 3), {{"A1", 15}, {"a2", 7}, {"A3 ", 6}, {"A4", 0}}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.fecha.toString(Qt::ISODate).toStdString());
        // ColumnasUnidadesAFecha adds the values its SQL text needs to this list. It is declared
        // inside the loop so that each date starts with an empty one, and it must travel with the
        // statement it was filled for.
        QVariantList valores;
        const QString sentencia =
            QStringLiteral("SELECT ARTICULO.NUMERO, ") +
            ColumnasUnidadesAFecha(QStringLiteral("ARTICULO.NUMERO"), c.fecha, valores) +
            QStringLiteral(" FROM ARTICULO ORDER BY NUMERO");
        Recordset rst;
        ASSERT_TRUE(
            RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, 3, 0, *ConexionGestion));
        std::map<QString, double> leidas;
        for (; !rst.Eof(); rst.MoveNext()) {
            const QString numero = rst.Texto(QStringLiteral("NUMERO"));
            // Takes its figure from the columns built above, so the row must come from that query
            // and the date must be the one the columns were made for.
            leidas[numero] = UnidadesAFecha(rst, numero, c.fecha);
            // The code goes in exactly as stored, "a2" and "A3 " included, so the single-article
            // sum has to cope with case and trailing blanks as well.
            EXPECT_DOUBLE_EQ(leidas[numero], SumoUnidadesAFecha(numero, {}, {}, {}, c.fecha))
                << numero.toStdString();
        }
        // Comparing whole maps also catches an article that is missing or one too many, which the
        // loop would not notice.
        EXPECT_EQ(leidas, c.unidades);
    }
}

TEST_P(SaldosStock, SoloCuentanLosPedidosAbiertosYNuncaNegativos)
{
    articulo(QStringLiteral("A1"));
    // The one item still open in deposit 01: 10 - 4 = 6 units.
    pedido(QStringLiteral("PDITEMS"), QStringLiteral("001"), QStringLiteral("01"), 10, 4, 10, 4);
    // Packages complete: not pending, whatever the units.
    pedido(QStringLiteral("PDITEMS"), QStringLiteral("002"), QStringLiteral("01"), 10, 4, 5, 5);
    // Marked as fulfilled, so its 10 undelivered units do not count.
    pedido(QStringLiteral("PDITEMS"), QStringLiteral("003"), QStringLiteral("01"), 10, 0, 10, 0,
           QStringLiteral("S"));
    // Not fulfilled, but a filled USRANULACION takes it out as well.
    pedido(QStringLiteral("PDITEMS"), QStringLiteral("004"), QStringLiteral("01"), 10, 0, 10, 0,
           QStringLiteral("N"), QStringLiteral("JUAN"));
    // An explicit N counts as open, just like the empty mark of the first item.
    pedido(QStringLiteral("PDITEMS"), QStringLiteral("005"), QStringLiteral("02"), 7, 0, 7, 0,
           QStringLiteral("N"));
    // 6 from item 001 and 7 from item 005; deposit 01 alone keeps the 6.
    EXPECT_DOUBLE_EQ(SumoPendientePedidos(QStringLiteral("A1"), {}).unidades, 13);
    EXPECT_DOUBLE_EQ(SumoPendientePedidos(QStringLiteral("A1"), QStringLiteral("01")).unidades, 6);
    EXPECT_DOUBLE_EQ(SumoPendientePedidos(QStringLiteral("A1"), {}).talles[0], 13);

    // Packages are still open (3 against 1), so the item does count, and its units come to 2 - 9 =
    // -7 before the total is raised to 0.
    pedido(QStringLiteral("OCITEMS"), QStringLiteral("0001"), QStringLiteral("01"), 2, 9, 3, 1);
    EXPECT_DOUBLE_EQ(SumoPendienteCompras(QStringLiteral("A1"), {}).unidades, 0)
        << "a negative total is 0";
    EXPECT_DOUBLE_EQ(Modificaciones::SumoPendienteOrdenesCompra(QStringLiteral("A1")), 0);
}

TEST_P(SaldosStock, LosPendientesDeTodosLosArticulosEnUnaLecturaSonLosDeCadaUno)
{
    for (const char *a : {"A1", "A2", "A3"})
        articulo(QString::fromLatin1(a));
    pedido(QStringLiteral("PDITEMS"), QStringLiteral("001"), QStringLiteral("01"), 10, 4, 10, 4);
    pedido(QStringLiteral("PDITEMS"), QStringLiteral("002"), QStringLiteral("02"), 7, 0, 7, 0,
           QStringLiteral("N"));
    pedido(QStringLiteral("PDITEMS"), QStringLiteral("003"), QStringLiteral("01"), 10, 0, 10, 0,
           QStringLiteral("N"), QStringLiteral("JUAN"));
    // More delivered than ordered on open packages: the article's total is 0, never negative.
    pedido(QStringLiteral("PDITEMS"), QStringLiteral("001"), QStringLiteral("01"), 2, 9, 3, 1, {},
           {}, QStringLiteral("A2"));
    pedido(QStringLiteral("PDITEMS"), QStringLiteral("001"), QStringLiteral("01"), 5, 1, 5, 1, {},
           {}, QStringLiteral("A3"));
    struct Caso
    {
        QString desde, hasta, depositos;
        std::map<QString, double> unidades;
    };
    // Empty limits leave the range open on that side. An article whose pending total is 0 stays in
    // the map, as A2 does, but one without items in the chosen deposits is absent: for deposit 02
    // just A1 appears, with 7.
    for (const Caso &c :
         {Caso{{}, {}, {}, {{"A1", 13}, {"A2", 0}, {"A3", 4}}},
          Caso{{}, QStringLiteral("ZZZZ"), QStringLiteral("01"), {{"A1", 6}, {"A2", 0}, {"A3", 4}}},
          Caso{QStringLiteral("A2"), QStringLiteral("A2"), {}, {{"A2", 0}}},
          Caso{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("02"), {{"A1", 7}}}}) {
        const std::map<QString, Cantidades> leidos =
            SumoPendientePedidosPorArticulo(c.desde, c.hasta, c.depositos);
        std::map<QString, double> unidades;
        for (const auto &[codigo, cantidades] : leidos) {
            unidades[codigo] = cantidades.unidades;
            // The grouped reading must follow the same rules as the one for a single article; a
            // change to the conditions of one has to be made in the other.
            EXPECT_DOUBLE_EQ(cantidades.unidades,
                             SumoPendientePedidos(codigo, c.depositos).unidades)
                << codigo.toStdString();
            EXPECT_EQ(cantidades.talles, SumoPendientePedidos(codigo, c.depositos).talles)
                << codigo.toStdString();
        }
        EXPECT_EQ(unidades, c.unidades) << c.desde.toStdString() << "-" << c.hasta.toStdString();
    }
}

TEST_P(SaldosStock, LasOtrasFilasDelComprobanteSinLaPropia)
{
    // Stands in for the voucher being entered. The fourth row has no article, and its 100 would
    // show at once in a total that counted blank rows.
    ItemsComprobante = {{QStringLiteral("A1"),
                         QStringLiteral("01"),
                         QStringLiteral("D"),
                         QStringLiteral("L"),
                         {},
                         2},
                        {QStringLiteral("A1"), QStringLiteral("01"), {}, {}, {}, 3},
                        {QStringLiteral("A1"), QStringLiteral("02"), {}, {}, {}, 5},
                        {{}, QStringLiteral("01"), {}, {}, {}, 100},
                        {QStringLiteral("B2"), QStringLiteral("01"), {}, {}, {}, 7}};
    // With D and L given, just the first row matches. Row -1 leaves nothing out.
    EXPECT_DOUBLE_EQ(SumoCantidadOtrosItems(QStringLiteral("P"), QStringLiteral("A1"),
                                            QStringLiteral("01"), QStringLiteral("D"),
                                            QStringLiteral("L"), -1),
                     2);
    // Empty D and L match any row, so the first still counts with 2, while row 1 and its 3 are
    // skipped by position.
    EXPECT_DOUBLE_EQ(SumoCantidadOtrosItems(QStringLiteral("D"), QStringLiteral("A1"),
                                            QStringLiteral("01"), {}, {}, 1),
                     2)
        << "its own row is left out";
    // Without a deposit the sum spans both: 2 + 3 + 5 = 10. Position 9 is past the five rows, so
    // none is left out.
    EXPECT_DOUBLE_EQ(SumoCantidadOtrosItems({}, QStringLiteral("A1"), {}, {}, {}, 9), 10);
}

// Mode "C", stock 5, other rows 2 and a quantity of 4: one unit short.
TEST_P(SaldosStock, ContraCeroConYSinControlEstricto)
{
    articulo(QStringLiteral("A1"));
    stock(QStringLiteral("A1"), QStringLiteral("01"), 5);
    // Row 1 is the one being checked, and its 4 units also arrive as the quantity argument. It
    // must be left out of the other rows or it would count twice: 5 - 2 - 4 = -1.
    ItemsComprobante = {{QStringLiteral("A1"), QStringLiteral("01"), {}, {}, {}, 2},
                        {QStringLiteral("A1"), QStringLiteral("01"), {}, {}, {}, 4}};
    const auto a = leoArticulo(QStringLiteral("A1"));
    // Forgets earlier dialogs before each call, so mostrados()[0] is the first message of that
    // call.
    const auto controlo = [&](const QString &estricto, const QString &opcion) {
        dialogos.olvido();
        return ControloStockDisponible(QStringLiteral("F"), *a, QStringLiteral("01"), {}, {}, 1, 4,
                                       estricto, QStringLiteral("C"), QStringLiteral("N"), opcion);
    };
    // Strict control refuses at the deposit whatever the option says, and the article as a whole
    // is not reached: one dialog. The texts are compared exactly, including the two blanks before
    // the number here and the single one in the messages below.
    EXPECT_FALSE(controlo(QStringLiteral("S"), QStringLiteral("X")));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("Excede Stock debajo de Cero en el Depósito del Artículo A1 en:  1"));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Control de Stock"));

    const QString contraCero =
        QStringLiteral("Excede Stock en Cero en el Depósito del Artículo A1 en: 1");
    // Without strict control, option S refuses at the deposit, so its message is the first one
    // shown.
    EXPECT_FALSE(controlo(QStringLiteral("N"), QStringLiteral("S")));
    EXPECT_EQ(dialogos.mostrados()[0].texto, contraCero);
    // A warning does not stop the control: after the deposit it goes on to the article's total
    // stock and warns again.
    EXPECT_TRUE(controlo(QStringLiteral("N"), QStringLiteral(" ")))
        << "any other option only warns";
    EXPECT_EQ(dialogos.mostrados().size(), 2) << "both passes warn";
    EXPECT_EQ(dialogos.mostrados()[1].texto,
              QStringLiteral("Excede Stock en Cero en el Artículo A1 en: 1"));

    QStringList avisos;
    // Code and text are joined into one string, so a single comparison covers both.
    AvisosDeEventos::Instalo(
        [&avisos](const QString &codigo, const QString &texto) { avisos << codigo + texto; });
    // Option N asks instead of deciding, with No as the default. Refusing sends no event.
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_FALSE(controlo(QStringLiteral("N"), QStringLiteral("N")));
    EXPECT_EQ(dialogos.mostrados()[0].texto, contraCero + QStringLiteral("\n\nDesea Continuar ?"));
    EXPECT_EQ(dialogos.mostrados()[0].porDefecto, Dialogos::Respuesta::No);
    EXPECT_TRUE(avisos.isEmpty());
    // One answer for the deposit and one for the article. They are queued before controlo, which
    // calls olvido first, so olvido must not discard them.
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_TRUE(controlo(QStringLiteral("N"), QStringLiteral("N")));
    // Each accepted excess sends its own event, so two confirmations give two notices.
    ASSERT_EQ(avisos.size(), 2);
    EXPECT_EQ(avisos[0], QStringLiteral("4010109Artículo: A1\r\nCantidad Excedida:  1"));
}

TEST_P(SaldosStock, ContraMinimoSoloPorDepositoYPedidosPendientes)
{
    // The article's minimum of 50 is held against the stock of its deposits together, 10 + 40.
    // Deposit 01 has a minimum of its own, 5, in DEPOSITOS.
    articulo(QStringLiteral("A1"), {{QStringLiteral("STKMINIMO"), 50.0}});
    stock(QStringLiteral("A1"), QStringLiteral("01"), 10);
    stock(QStringLiteral("A1"), QStringLiteral("02"), 40);
    ejecuto(QStringLiteral("INSERT INTO DEPOSITOS (ARTICULO,DEPOSITO,STKMINIMO) VALUES "
                           "('A1','01',5)"));
    const auto a = leoArticulo(QStringLiteral("A1"));
    const auto controlo = [&](const QString &tipo, double cantidadPedida) {
        dialogos.olvido();
        return ControloStockDisponible(tipo, *a, QStringLiteral("01"), {}, {}, -1, cantidadPedida,
                                       QStringLiteral("N"), QStringLiteral("M"),
                                       QStringLiteral("N"), QStringLiteral("S"));
    };
    // Landing exactly on the minimum is allowed, which is why the deposit passes with 5.
    EXPECT_FALSE(controlo(QStringLiteral("M"), 5))
        << "the deposit passes (10 - 5 = 5), the article does not (50 - 5 < 50)";
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("Excede Stock Mínimo en el Artículo A1 en: 5"));
    // This setting drops the check on the article's total and stays on for the rest of the test.
    filaGeneral({{42, QLatin1Char('S')}});
    EXPECT_TRUE(controlo(QStringLiteral("M"), 5)) << "only by deposit";
    // 10 - 6 = 4 is one below the deposit's minimum of 5.
    EXPECT_FALSE(controlo(QStringLiteral("M"), 6));
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("Excede Stock Mínimo en el Depósito del Artículo A1 en: 1"));

    pedido(QStringLiteral("PDITEMS"), QStringLiteral("001"), QStringLiteral("01"), 4, 0, 4, 0);
    // The 4 pending units are taken off as well: 10 - 4 - 2 = 4, below 5. The movement of the next
    // check sees 10 - 2 = 8.
    EXPECT_FALSE(controlo(QStringLiteral("P"), 2)) << "an order counts what is promised";
    EXPECT_TRUE(controlo(QStringLiteral("M"), 2)) << "a movement does not";
}

TEST_P(SaldosStock, UnKitSeControlaPorSusComponentes)
{
    // The kit keeps no stock itself, so for type F the answer can come just from its components.
    articulo(QStringLiteral("KIT"), {{QStringLiteral("KIT"), QStringLiteral("S")},
                                     {QStringLiteral("INVENTARIO"), QStringLiteral("N")}});
    articulo(QStringLiteral("C1"));
    articulo(QStringLiteral("C2"), {{QStringLiteral("INVENTARIO"), QStringLiteral("N")}});
    stock(QStringLiteral("C1"), QStringLiteral("01"), 1);
    // C2 comes first in the sequence, needs 100 per kit and has no stock row. If INVENTARIO N did
    // not exempt it, even one kit would be refused.
    ejecuto(QStringLiteral("INSERT INTO COMPOSIC (PRODUCTO,MATPRIMA,CANTIDAD,SECUENCIA) VALUES "
                           "('KIT','C2',100,1)"));
    ejecuto(QStringLiteral("INSERT INTO COMPOSIC (PRODUCTO,MATPRIMA,CANTIDAD,SECUENCIA) VALUES "
                           "('KIT','C1',0.5,2)"));
    const auto kit = leoArticulo(QStringLiteral("KIT"));
    const auto controlo = [&](double kits) {
        dialogos.olvido();
        return ControloStockDisponible(QStringLiteral("F"), *kit, QStringLiteral("01"), {}, {}, -1,
                                       kits, QStringLiteral("S"), QStringLiteral("N"),
                                       QStringLiteral("N"), QStringLiteral("S"));
    };
    // 2 x 0.5 = 1 uses up C1 exactly, and reaching zero is allowed.
    EXPECT_TRUE(controlo(2)) << "two kits take one unit of C1; C2 keeps no stock";
    // 3 x 0.5 = 1.5 against a stock of 1 is 0.5 short; the message names the component, not the
    // kit.
    EXPECT_FALSE(controlo(3));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(
        dialogos.mostrados()[0].texto,
        QStringLiteral("Excede Stock debajo de Cero en el Depósito del Artículo C1 en:  0.5"));
    // The same three kits that were refused for type F.
    EXPECT_TRUE(ControloStockDisponible(QStringLiteral("M"), *kit, QStringLiteral("01"), {}, {}, -1,
                                        3, QStringLiteral("S"), QStringLiteral("N"),
                                        QStringLiteral("N"), QStringLiteral("S")))
        << "outside invoices a kit that keeps no stock of its own passes";
}

// GoogleTest runs a TEST_P body only for the parameters its suite is instantiated with, so a new
// fixture of this kind needs its own line like this one.
TMOX_MOTORES_DE_PRUEBA(SaldosStock);

} // namespace
