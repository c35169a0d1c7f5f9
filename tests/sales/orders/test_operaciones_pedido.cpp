// The operations of the documents' menus on each engine: a delivery note deleted or annulled
// gives its order's quantities back (each line once, never below 0), releases its serials, puts
// its stock back and deletes or annuls its goods voucher, keeping the serial history on an
// annulment and deleting the production vouchers either way; a note invoiced meanwhile is not
// annulled; an annulment is undone only by its user; notices go once committed.

#include "AvisosDePrueba.h"
#include "Bloqueador.h"
#include "ClsItitems.h"
#include "ConexionQueFalla.h"
#include "OperacionesPedido.h"
#include "OtroPuesto.h"
#include "PedidoDePrueba.h"
#include "RutinasBaseDatos.h"
#include "RutinasSarvelStock.h"
#include "SentenciaQueFalla.h"

#include <QSqlQuery>
#include <QTest>

namespace {

using namespace PruebasPedidos;

// The seeded rows, the operations' arguments and the expected audit keys below all spell out these
// numbers, in part as plain SQL text, so a changed constant needs the literals changed with it.
const QString kRemito = QStringLiteral("000100000009");
const QString kPedido = QStringLiteral("000100000005");

// Fixture shared by the cases below. SetUp seeds one order with its note, vouchers, serials and
// stock; pedido() and stock() then read the tables back as text rows, columns joined by "|", so
// that a case can compare whole states at once.
class OperacionesPedidos : public PedidoDePrueba
{
protected:
    void SetUp() override
    {
        PedidoDePrueba::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so without
        // this check the seeding would go on against an engine that is not ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        preparo();
    }
    // The order, its delivery note and the note's goods, every case from the same start.
    void preparo()
    {
        // Each entry is pasted after DELETE FROM, so the last one brings its own WHERE and removes
        // a single row of TABLAS while the other tables are emptied. Clearing first is what lets
        // preparo() run again inside one test without duplicate rows.
        for (const char *tabla : {"PDCABEZA", "PDITEMS", "ITCABEZA", "ITITEMS", "NROSERIE",
                                  "ITSERIE", "STOCK", "AUDITA", "TABLAS WHERE CLAVE = 'SI121RM'"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        // The production voucher seeded below carries the code PS set here. The two must agree for
        // the reversal to take that voucher as one generated by the note.
        DatosGenerales.SalidaKit = QStringLiteral("PS");
        DatosGenerales.EntradaKit = QStringLiteral("PE");
        filaTablas(QStringLiteral("SI121RM"), funcionTablas({{1, "Remito"}, {16, "RP"}}));
        // The order: A1 delivered 4 on item 001, A2 delivered 3 and 2 on items 002 and 003.
        ejecuto(QStringLiteral("INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,CODIGO) VALUES "
                               "('P','0000001','000100000005','PE')"));
        // mid(1) drops the opening parenthesis, because the statement has already opened it with
        // the key columns, and the closing one stays. The first row becomes
        // ('P','0000001','000100000005','001','A1',10,4,4,4,4): 10 ordered, with 4 in each of the
        // four delivered and invoiced columns.
        for (const char *f :
             {"('001','A1',10,4,4,4,4)", "('002','A2',5,3,3,3,3)", "('003','A2',5,2,2,2,2)"})
            ejecuto(QStringLiteral("INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,CANTPED,"
                                   "CANTREM,CANTFAC,BULTREM,BULTFAC) VALUES "
                                   "('P','0000001','000100000005',") +
                    QLatin1String(f).mid(1));
        // PEDREM is what links the note to its order; the quantities to give back are looked for
        // there.
        ejecuto(QStringLiteral("INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,CODIGO,PEDREM,"
                               "FECEMISION) VALUES ('R','0000001','000100000009','RM',"
                               "'000100000005','2026-03-10')"));
        // The note itself lists only A1. A2 leaves through the goods voucher alone, which is how
        // the cases show that the reversal follows the voucher's lines and not just the note's.
        ejecuto(QStringLiteral("INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,CANTPED) "
                               "VALUES ('R','0000001','000100000009','001','A1',4)"));
        // Its goods voucher: A1 from order item 001, A2 without an order item; and the
        // production voucher it generated, with their stock posted.
        voucher("RM", kRemito, "R", {"('001','A1',4,'001')", "('002','A2',4,'')"});
        voucher("PS", QStringLiteral("000000000077"), "X", {"('001','A2',1,'')"});
        // The reference holds the last eight digits of the note's number, 000100000009, and ties
        // the production voucher to it.
        ejecuto(QStringLiteral("UPDATE ITCABEZA SET NROREF = '00000009' WHERE CODMOV = 'PS'"));
        // S1 went out with this note and S2 with number 000100000010. S2 is there to catch a
        // reversal that frees serials by article or client instead of by the note that took them.
        ejecuto(QStringLiteral("INSERT INTO NROSERIE (ARTICULO,NUMERO,FECSALIDA,COMSALIDA,"
                               "CLIENTE) VALUES ('A1','S1','2026-03-10','000100000009',"
                               "'0000001'),('A1','S2','2026-03-10','000100000010','0000001')"));
        ejecuto(QStringLiteral("INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                               "NROSERIE,ARTICULO) VALUES ('2026-03-10','RM','000100000009','R',"
                               "'001','S1','A1')"));
        // The database builds the key as CODMOV|NROCOMP|LETRA|ITEM, the order in which posteo()
        // splits it. All three voucher lines are posted, those of RM and that of PS.
        for (const QString &item : filas(QStringLiteral(
                 "SELECT CODMOV || '|' || NROCOMP || '|' || LETRA || '|' || ITEM FROM ITITEMS")))
            posteo(item);
    }
    // Inserts a voucher's header and its items under one key. Every item gets SIGNO -1, so its
    // units leave stock: 4 units of A1 count as -4.
    void voucher(const char *codigo, const QString &numero, const char *letra,
                 std::initializer_list<const char *> items)
    {
        // A ready SQL fragment such as '2026-03-10','RM','000100000009','R', used by both inserts
        // so that header and items cannot differ in their key. The date must stay equal to the one
        // posteo() reads with.
        const QString clave = QStringLiteral("'2026-03-10','") + QLatin1String(codigo) +
                              QStringLiteral("','") + numero + QStringLiteral("','") +
                              QLatin1String(letra) + QLatin1Char('\'');
        ejecuto(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA) VALUES (") +
                clave + QLatin1Char(')'));
        // Both parentheses are stripped here, unlike in the order's rows, since columns are added
        // on each side: the key before, the sign and REGISTRO after.
        for (const char *i : items)
            ejecuto(QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                                   "ARTICULO,UNIDADES,ITEMPED,SIGNO,REGISTRO) VALUES (") +
                    clave + QLatin1Char(',') + QLatin1String(i).mid(1).chopped(1) +
                    QStringLiteral(",-1,'01')"));
    }
    // Posts one voucher line through the application's own stock routine instead of writing STOCK
    // by hand, so the reversal undoes a posting made the way the program makes it. A failed ASSERT
    // here leaves only this helper; the caller's loop goes on, with the test already marked as
    // failed.
    void posteo(const QString &clave)
    {
        const QStringList k = clave.split(QLatin1Char('|'));
        ClsItitems item;
        item.setConexionActiva(Gestion());
        ASSERT_TRUE(item.Leer(QDate(2026, 3, 10), k[0], k[1], k[2], k[3]));
        ASSERT_TRUE(RutinasSarvel::ActualizoStockItem(QStringLiteral("A"), item));
    }
    // One "ITEM|CANTREM|CANTFAC" row per order line, as in "001|4|4". The filter on TIPO keeps to
    // the order's own lines.
    QStringList pedido()
    {
        return filas(QStringLiteral("SELECT ITEM, CANTREM, CANTFAC FROM PDITEMS WHERE TIPO = 'P' "
                                    "AND NROPED = '000100000005' ORDER BY ITEM"));
    }
    // Net units per article. Articles whose movements cancel out are dropped by the HAVING, so a
    // full reversal reads as an empty list whether the rows were deleted or brought to zero.
    QStringList stock()
    {
        return filas(QStringLiteral("SELECT ARTICULO, SUM(UNIDADES) FROM STOCK GROUP BY ARTICULO "
                                    "HAVING SUM(UNIDADES) <> 0 ORDER BY ARTICULO"));
    }
    const Modo remitos = *ModoDe(QStringLiteral("R"));
};

// Runs the same note through a deletion, an annulment and an annulment with FacSoloPedidos set,
// and compares the tables the operation touches after each one.
TEST_P(OperacionesPedidos, ElRemitoBorradoOAnuladoDevuelveLoQueMovio)
{
    // A1 is down by the voucher's 4. A2 is down by 5: 4 from the goods voucher and 1 from the
    // production voucher. This proves the postings worked before their reversal is judged.
    ASSERT_EQ(stock(), (QStringList{QStringLiteral("A1|-4"), QStringLiteral("A2|-5")}));
    const struct
    {
        const char *nombre;
        bool anulo, contraPedidos;
        // What must remain after the operation: order lines, voucher headers, voucher items,
        // serial history and the note's own header. An empty list means that no row is left.
        QStringList pedido, cabezas, items, historial, remito;
    } casos[] = {
        // The line without an order item gives 3 back to item 002 and the last 1 to 003.
        {"borrado", false, false, {"001|0|0", "002|0|0", "003|1|1"}, {}, {}, {}, {}},
        {"anulado",
         true,
         false,
         {"001|0|0", "002|0|0", "003|1|1"},
         {"RM|1"},
         {"001|0", "002|0"},
         {"S1"},
         {"R|000100000009|X"}},
        {"anulado contra pedidos",
         true,
         true,
         {"001|0|4", "002|0|3", "003|1|2"},
         {"RM|1"},
         {"001|0", "002|0"},
         {"S1"},
         {"R|000100000009|X"}},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.nombre);
        // With "S" only the delivered quantity goes back and the invoiced one stays: item 001 ends
        // as 001|0|4, against 001|0|0 with "N". The setting is global, so each case sets it
        // explicitly.
        DatosGenerales.FacSoloPedidos = k.contraPedidos ? QStringLiteral("S") : QStringLiteral("N");
        // The previous case has consumed the note, so the whole start is built again, including an
        // empty AUDITA.
        preparo();
        const bool hecho = k.anulo ? AnuloDocumento(remitos, kCliente, kRemito)
                                   : EliminoDocumento(remitos, kCliente, kRemito);
        EXPECT_TRUE(hecho);
        EXPECT_EQ(pedido(), k.pedido);
        // Holds for all three cases. The production voucher's unit of A2 must come back too,
        // otherwise A2 would be left at -1.
        EXPECT_TRUE(stock().isEmpty()) << stock().join(QLatin1Char(' ')).toStdString();
        // The second column is 1 when the header carries an annulment date. "RM|1" alone on an
        // annulment says that the goods voucher is kept and marked while the PS voucher is gone.
        EXPECT_EQ(filas(QStringLiteral("SELECT CODMOV, CASE WHEN FECANULACION IS NULL THEN 0 "
                                       "ELSE 1 END FROM ITCABEZA")),
                  k.cabezas);
        // An annulled voucher keeps its items but with SIGNO 0, so they stay readable and no
        // longer count as a movement.
        EXPECT_EQ(filas(QStringLiteral("SELECT ITEM, SIGNO FROM ITITEMS ORDER BY ITEM")), k.items);
        EXPECT_EQ(filas(QStringLiteral("SELECT NROSERIE FROM ITSERIE")), k.historial);
        // Exactly S1 is free again; S2 in this list would mean that another note's serial had been
        // released.
        EXPECT_EQ(filas(QStringLiteral("SELECT NUMERO FROM NROSERIE WHERE COMSALIDA IS NULL")),
                  QStringList{QStringLiteral("S1")});
        EXPECT_EQ(filas(QStringLiteral("SELECT TIPO, NROPED, CASE WHEN FECANULACION IS NULL THEN "
                                       "'' ELSE 'X' END FROM PDCABEZA WHERE TIPO = 'R'")),
                  k.remito);
        // One audit row per operation, A for an annulment and E for a deletion, keyed by client
        // and number run together: A|0000001000100000009.
        EXPECT_EQ(filas(QStringLiteral("SELECT OPERACION, CLAVE FROM AUDITA")),
                  QStringList{(k.anulo ? QStringLiteral("A|") : QStringLiteral("E|")) + kCliente +
                              kRemito});
    }
}

// AnuloDocumento receives only the mode, the client and the number, so it has to learn of the
// invoice from the database at the moment it acts, not from what a list showed earlier.
TEST_P(OperacionesPedidos, UnRemitoFacturadoEntretantoPorOtroPuestoNoSeAnula)
{
    // The browse showed it uninvoiced; another workstation invoices it before the annulment.
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // The invoice number is written from the second workstation and is in place before the
    // annulment is tried.
    otro.actuo([&] {
        EXPECT_TRUE(RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("UPDATE PDCABEZA SET FACTURA = '000200000001' WHERE TIPO = 'R'"),
            Gestion(), QStringLiteral("Facturando")));
    });
    // Forgets earlier dialogs, so the message checked below can only come from this refusal. The
    // ASSERT that follows also protects last(), which needs a non-empty list.
    dialogos.olvido();
    EXPECT_FALSE(AnuloDocumento(remitos, kCliente, kRemito));
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("El Remito 000100000009 ya fue facturado, No se puede anular."));
    // A refusal must leave no partial work: quantities, stock and audit are compared with the
    // seeded state.
    EXPECT_EQ(pedido(), (QStringList{QStringLiteral("001|4|4"), QStringLiteral("002|3|3"),
                                     QStringLiteral("003|2|2")}));
    EXPECT_EQ(stock(), (QStringList{QStringLiteral("A1|-4"), QStringLiteral("A2|-5")}));
    EXPECT_TRUE(filas(QStringLiteral("SELECT CLAVE FROM AUDITA")).isEmpty());
}

// A sale on another workstation takes A1, waits until the reversal waits for it, then takes A2
// and writes both: the reversal locks its articles in key order before it writes, so the two
// queue and both commit. The other connection looks for a cycle at once, so that a deadlock
// would refuse it.
TEST_P(OperacionesPedidos, UnaReversionYUnaVentaDeLosMismosArticulosSeEsperanSinInterbloqueo)
{
    // The update takes the article's row lock, held until the transaction ends, and also leaves a
    // trace: the counter shows at the end whether the sale was kept. COALESCE is needed because
    // NULL + 1 would stay NULL.
    const QString tomo = QStringLiteral(
        "UPDATE ARTICULO SET STKMINIMO = COALESCE(STKMINIMO, 0) + 1 WHERE NUMERO = ?");
    // SET LOCAL deadlock_timeout is PostgreSQL syntax, so the other engines skip it. It lasts only
    // for the sale's transaction.
    const bool postgres = GetParam() == MotorDePrueba::Postgres;
    // The first step runs before the reversal starts and the second once the reversal is waiting.
    // If the reversal already held A2 while waiting for A1, the sale's request for A2 would close
    // the cycle; with A1 asked for first, A2 is still free.
    Bloqueador venta(
        *base, *ConexionGestion,
        [&](clsConexion &otra) -> bool {
            return (!postgres ||
                    QSqlQuery(otra.ConexionActiva())
                        .exec(QStringLiteral("SET LOCAL deadlock_timeout = '10ms'"))) &&
                   otra.Execute(tomo, {QStringLiteral("A1")});
        },
        [&](clsConexion &otra) -> bool {
            return otra.Execute(tomo, {QStringLiteral("A2")}) &&
                   otra.Execute(QStringLiteral("UPDATE STOCK SET UNIDADES = UNIDADES - 1 WHERE "
                                               "ARTICULO IN ('A1','A2') AND DEPOSITO = '01'"));
        });
    // A1 must be locked before the reversal begins, or the two would not meet and the case would
    // prove nothing.
    ASSERT_TRUE(venta.bloquea());
    // This call waits on A1 until the sale commits, then has to finish with its full result, as
    // the order's quantities below confirm.
    EXPECT_TRUE(EliminoDocumento(remitos, kCliente, kRemito));
    EXPECT_TRUE(venta.confirmo()) << "the sale was refused";
    EXPECT_EQ(pedido(), (QStringList{QStringLiteral("001|0|0"), QStringLiteral("002|0|0"),
                                     QStringLiteral("003|1|1")}));
    // The note's goods came back and the sale's unit of each went.
    EXPECT_EQ(stock(), (QStringList{QStringLiteral("A1|-1"), QStringLiteral("A2|-1")}));
    // One increment per article shows that the sale's update was committed and that the reversal
    // did not write an older value over it. The cast makes the number read as a plain 1.
    EXPECT_EQ(filas(QStringLiteral(
                  "SELECT NUMERO, CAST(STKMINIMO AS INTEGER) FROM ARTICULO WHERE NUMERO IN "
                  "('A1','A2') ORDER BY NUMERO")),
              (QStringList{QStringLiteral("A1|1"), QStringLiteral("A2|1")}));
}

// Takes an order through an annulment, a refused undo by another user and an accepted undo, then
// checks the mark, the audit and the notices left behind.
TEST_P(OperacionesPedidos, UnPedidoSeAnulaSeDesanulaSoloPorQuienLoAnuloYSeAvisaTrasGrabar)
{
    AvisosDePrueba avisos(
        QStringLiteral("VENTAS"), {QStringLiteral("4050105"), QStringLiteral("4050109")},
        QStringLiteral("gerencia@firma.com.ar"), [this](const QString &s) { ejecuto(s); });
    ASSERT_TRUE(avisos.listo());
    const Modo pedidos = *ModoDe(QStringLiteral("P"));
    // AnuloDocumento takes the user from the connection, while DesAnuloDocumento gets it as an
    // argument. The previous login is kept here and put back after the undo.
    const QString antes = std::exchange(ConexionGestion->AppUserLoggin, QStringLiteral("ANA"));
    ASSERT_TRUE(AnuloDocumento(pedidos, kCliente, kPedido));
    EXPECT_FALSE(DesAnuloDocumento(pedidos, kCliente, kPedido, QStringLiteral("PEDRO")));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Sólo el usuario que lo anuló puede desanularlo."));
    // The refused attempt must not clear or replace the name of whoever annulled.
    EXPECT_EQ(filas(QStringLiteral("SELECT USRANULACION FROM PDCABEZA WHERE TIPO = 'P'")),
              QStringList{QStringLiteral("ANA")});
    ASSERT_TRUE(DesAnuloDocumento(pedidos, kCliente, kPedido, QStringLiteral("ANA")));
    ConexionGestion->AppUserLoggin = antes;
    // COALESCE lets a cleared user pass whether it is stored as NULL or as an empty string.
    EXPECT_EQ(filas(QStringLiteral("SELECT COALESCE(USRANULACION, '') FROM PDCABEZA WHERE TIPO = "
                                   "'P'")),
              QStringList{QString()});
    // Two rows for three calls: A for the annulment, S for its undo, and nothing for PEDRO's
    // refused attempt.
    EXPECT_EQ(filas(QStringLiteral("SELECT OPERACION FROM AUDITA ORDER BY OPERACION")),
              (QStringList{QStringLiteral("A"), QStringLiteral("S")}));
    // Notices arrive after the operations return, so the test keeps the event loop running until
    // two have come, for up to ten seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return avisos.recibidos().size() == 2; }, 10000));
}

TEST_P(OperacionesPedidos, LaCopiaGuardaLoPedidoYEmpiezaSinFacturarBajoUnNumeroTransitorio)
{
    // The source gets a price, a fulfilled mark, an invoice and an old date, so the copy shows
    // which values it carries over and which it starts afresh. With untouched rows both would look
    // alike.
    ejecuto(QStringLiteral("UPDATE PDITEMS SET PRECIO = 12.5, CUMPLIDO = 'S' WHERE TIPO = 'P'"));
    ejecuto(QStringLiteral("UPDATE PDCABEZA SET FACTURA = '000200000001', FECEMISION = "
                           "'2026-01-05' WHERE TIPO = 'P'"));
    const std::optional<QString> copia =
        CopioDocumento(*ModoDe(QStringLiteral("P")), kCliente, kPedido);
    ASSERT_TRUE(copia);
    // The number comes out as 888800000001 because the seeded tables hold no other document in
    // that range.
    EXPECT_EQ(*copia, QStringLiteral("888800000001"));
    const QString hoy = QDate::currentDate().toString(Qt::ISODate);
    // The code PE is carried over, the invoice is empty and the issue date is today's, not
    // 2026-01-05.
    EXPECT_EQ(filas(QStringLiteral("SELECT CODIGO, COALESCE(FACTURA, ''), FECEMISION FROM "
                                   "PDCABEZA WHERE NROPED = '888800000001'")),
              QStringList{QStringLiteral("PE||") + hoy});
    // Ordered quantity and price are kept: 10, 5 and 5 at 12.5. Delivered, invoiced and package
    // counts are 0 where the source had 4, 3 and 2, and CUMPLIDO goes from S back to N.
    EXPECT_EQ(filas(QStringLiteral("SELECT ITEM, ARTICULO, CANTPED, PRECIO, CANTREM, CANTFAC, "
                                   "BULTREM, CUMPLIDO FROM PDITEMS WHERE NROPED = '888800000001' "
                                   "ORDER BY ITEM")),
              (QStringList{QStringLiteral("001|A1|10|12.5|0|0|0|N"),
                           QStringLiteral("002|A2|5|12.5|0|0|0|N"),
                           QStringLiteral("003|A2|5|12.5|0|0|0|N")}));
    // The source stays as it was.
    EXPECT_EQ(pedido(), (QStringList{QStringLiteral("001|4|4"), QStringLiteral("002|3|3"),
                                     QStringLiteral("003|2|2")}));
}

TEST_P(OperacionesPedidos, ElMenuDeLaCabeceraSegunModoFilaYUsuario)
{
    // One menu situation: mode letter, row under the cursor, which set of locks applies, the
    // current user and the menu as text.
    struct Caso
    {
        const char *nombre, *modo;
        FilaMenu fila;
        const char *bloqueos, *usuario;
        // The items shown, each "+" when enabled and "-" when not, in their places.
        const char *esperado;
    };
    // One character per permission, S meaning locked. The positions are counted from 1, hence the
    // -1 when indexing. Together these four turn Modificar into Consultar and disable Copiar,
    // Reimprimir and Anular.
    QString bloqueos(100, QLatin1Char('N'));
    QString barrado = bloqueos;
    for (int posicion : {1, 3, 29, 32})
        barrado[posicion - 1] = QLatin1Char('S');
    // The fields say whether there is a row, who annulled it and which invoice it has. A default
    // FilaMenu stands for an empty list, where only the options that need no row stay enabled.
    const FilaMenu vigente{true, {}, {}};
    const FilaMenu anulado{true, QStringLiteral("ANA"), {}};
    const FilaMenu facturado{true, {}, QStringLiteral("000200000001")};
    // Neighbouring cases differ in one thing, so each shows one rule: the two annulled rows differ
    // only in the user, and just ANA gets Desanular; the invoiced note differs from the open one
    // only in Anular.
    const Caso casos[] = {
        {"pedido", "P", vigente, "", "ANA",
         "Nuevo+ Eliminar+ Modificar+ Copiar+ Reimprimir+ Anular+ Desanular- Dar por Cumplido+ "
         "Mostrar Items+ No Mostrar Items Cumplidos+ Imagenes o Adjuntos+"},
        {"sin fila", "P", FilaMenu{}, "", "ANA",
         "Nuevo+ Eliminar- Modificar- Copiar- Reimprimir- Anular- Desanular- Dar por Cumplido- "
         "Mostrar Items+ No Mostrar Items Cumplidos+ Imagenes o Adjuntos-"},
        {"anulado por otro", "P", anulado, "", "PEDRO",
         "Nuevo+ Eliminar- Modificar+ Copiar- Reimprimir- Anular- Desanular- Dar por Cumplido- "
         "Mostrar Items+ No Mostrar Items Cumplidos+ Imagenes o Adjuntos+"},
        {"anulado por mí", "P", anulado, "", "ANA",
         "Nuevo+ Eliminar- Modificar+ Copiar- Reimprimir- Anular- Desanular+ Dar por Cumplido- "
         "Mostrar Items+ No Mostrar Items Cumplidos+ Imagenes o Adjuntos+"},
        {"barrado", "P", vigente, "B", "ANA",
         "Nuevo+ Eliminar+ Consultar+ Copiar- Reimprimir- Anular- Desanular- Dar por Cumplido+ "
         "Mostrar Items+ No Mostrar Items Cumplidos+ Imagenes o Adjuntos+"},
        {"presupuesto", "E", vigente, "", "ANA",
         "Nuevo+ Eliminar+ Modificar+ Copiar+ Convertir en Pedido+ Reimprimir+ Anular+ "
         "Desanular- Dar por Cumplido+ Mostrar Items+ No Mostrar Items Cumplidos+ Imagenes o "
         "Adjuntos+"},
        {"remito", "R", vigente, "", "ANA",
         "Nuevo- Eliminar+ Modificar+ Anular+ Mostrar Items+ No Mostrar Items Cumplidos+ "
         "Imagenes o Adjuntos+"},
        {"remito facturado", "R", facturado, "", "ANA",
         "Nuevo- Eliminar+ Modificar+ Anular- Mostrar Items+ No Mostrar Items Cumplidos+ "
         "Imagenes o Adjuntos+"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        ContextoMenu c;
        c.bloqueos = *k.bloqueos == 'B' ? barrado : bloqueos;
        c.usuario = QLatin1String(k.usuario);
        const auto menu = MenuCabecera(*ModoDe(QLatin1String(k.modo)), k.fila, c);
        // The menu has 16 entries in every mode, with unsuitable ones hidden rather than left out,
        // so an entry's position can be relied on. The ASSERT also covers the access to index 11
        // below.
        ASSERT_EQ(menu.size(), 16u);
        QStringList vistos;
        // Hidden entries and separators are left out of the text, so the comparison covers title,
        // order and enabled state of what the user sees.
        for (const MenuABM::Opcion &o : menu)
            if (o.visible && !o.separador)
                vistos << o.titulo + (o.habilitado ? QLatin1Char('+') : QLatin1Char('-'));
        EXPECT_EQ(vistos.join(QLatin1Char(' ')), QString::fromUtf8(k.esperado));
        EXPECT_EQ(menu[11].marcado, std::optional<bool>(true));
    }
}

// Renumbering sorts by article and, within an article, by FECRECEP; an order with delivered or
// invoiced items is not touched.
TEST_P(OperacionesPedidos, OrdenarRenumeraPorArticuloSalvoConItemsFacturados)
{
    const Modo pedidos = *ModoDe(QStringLiteral("P"));
    const QString nuevo = QStringLiteral("888800000001");
    // The rows are inserted out of order on purpose, and with CANTREM and CANTFAC at 0 so that
    // sorting is allowed.
    for (const char *f : {"('001','A2','2026-03-02')", "('002','A1','2026-03-05')",
                          "('003','A2','2026-03-01')", "('004','A1','2026-03-01')"})
        ejecuto(QStringLiteral("INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,FECRECEP,"
                               "CANTREM,CANTFAC) VALUES ('P','0000001','888800000001',") +
                QLatin1String(f).mid(1).chopped(1) + QStringLiteral(",0,0)"));
    const QString orden = QStringLiteral(
        "SELECT ITEM, ARTICULO FROM PDITEMS WHERE NROPED = '888800000001' ORDER BY ITEM");
    ASSERT_TRUE(OrdenoItems(pedidos, kCliente, nuevo));
    EXPECT_EQ(filas(orden), (QStringList{QStringLiteral("001|A1"), QStringLiteral("002|A1"),
                                         QStringLiteral("003|A2"), QStringLiteral("004|A2")}));
    // Tells the two A1 lines apart. Old item 004, dated 2026-03-01, must become 001 ahead of old
    // item 002, dated 2026-03-05; a sort by article and old item number would leave 2026-03-05
    // here.
    EXPECT_EQ(filas(QStringLiteral("SELECT FECRECEP FROM PDITEMS WHERE NROPED = '888800000001' "
                                   "AND ITEM = '001'")),
              QStringList{QStringLiteral("2026-03-01")});
    // The order with delivered items is refused whole.
    dialogos.olvido();
    EXPECT_FALSE(OrdenoItems(pedidos, kCliente, kPedido));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("No se puede Ordenar porque existen Items Facturados o Remitidos."));
    EXPECT_EQ(pedido(), (QStringList{QStringLiteral("001|4|4"), QStringLiteral("002|3|3"),
                                     QStringLiteral("003|2|2")}));
}

// The three calls build on each other: 002 is marked as fulfilled, 001 and 003 are deleted, and
// the last call removes what is left.
TEST_P(OperacionesPedidos, LosItemsElegidosSeDanPorCumplidosOSeBorranConSuAuditoria)
{
    const Modo pedidos = *ModoDe(QStringLiteral("P"));
    ASSERT_TRUE(DoyCumplidoItems(pedidos, kCliente, kPedido, {QStringLiteral("002")}));
    EXPECT_EQ(filas(QStringLiteral("SELECT ITEM, CUMPLIDO FROM PDITEMS WHERE NROPED = "
                                   "'000100000005' AND CUMPLIDO = 'S'")),
              QStringList{QStringLiteral("002|S")});
    ASSERT_TRUE(EliminoItemsDocumento(pedidos, kCliente, kPedido,
                                      {QStringLiteral("001"), QStringLiteral("003")}));
    EXPECT_EQ(filas(QStringLiteral("SELECT ITEM FROM PDITEMS WHERE NROPED = '000100000005'")),
              QStringList{QStringLiteral("002")});
    // An empty list of items means all of them, so a caller with nothing selected must not reach
    // this call unless it wants the whole document emptied.
    ASSERT_TRUE(EliminoItemsDocumento(pedidos, kCliente, kPedido, {}));
    EXPECT_TRUE(
        filas(QStringLiteral("SELECT ITEM FROM PDITEMS WHERE NROPED = '000100000005'")).isEmpty());
    // The item is appended to client and number in the key, and the change is described in
    // DETALLES. Each deletion call leaves one row: the pair is recorded under 001, its first item,
    // and the full deletion under **.
    EXPECT_EQ(filas(QStringLiteral("SELECT OPERACION, CLAVE, DETALLES FROM AUDITA ORDER BY "
                                   "OPERACION, CLAVE")),
              (QStringList{QStringLiteral("C|0000001000100000005002|Cumplido=S"),
                           QStringLiteral("E|0000001000100000005**|"),
                           QStringLiteral("E|0000001000100000005001|")}));
}

TEST_P(OperacionesPedidos, LosMenusDeItemsSegunModoYFila)
{
    // Same notation as in the header menu's case: visible titles with + or -, without separators.
    const auto vistos = [](const std::vector<MenuABM::Opcion> &menu) {
        QStringList v;
        for (const MenuABM::Opcion &o : menu)
            if (o.visible && !o.separador)
                v << o.titulo + (o.habilitado ? QLatin1Char('+') : QLatin1Char('-'));
        return v.join(QLatin1Char(' '));
    };
    const Modo pedidos = *ModoDe(QStringLiteral("P"));
    // For delivery notes this menu has no entries at all, which is different from having them all
    // disabled.
    EXPECT_TRUE(MenuItemsConsulta(remitos, true, false, false, {}).empty());
    EXPECT_EQ(vistos(MenuItemsConsulta(pedidos, true, false, false, {})),
              QStringLiteral("Eliminar+ Eliminar Todo+ Dar por Cumplido+"));
    // Only the third argument changes from the previous check, and only Dar por Cumplido reacts to
    // it.
    EXPECT_EQ(vistos(MenuItemsConsulta(pedidos, true, true, false, {})),
              QStringLiteral("Eliminar+ Eliminar Todo+ Dar por Cumplido-"));
    EXPECT_EQ(vistos(MenuItems(pedidos, true, true)),
              QStringLiteral("Nuevo- Eliminar+ Modificar+ Eliminar Todo+ Ordenar Por Artículo+ "
                             "Nuevo Según Archivo Excel- Nuevo Según Archivo de Texto-"));
    // With the same arguments as the order above, a note leaves just Modificar enabled: its lines
    // can be edited but not added, deleted or sorted.
    EXPECT_EQ(vistos(MenuItems(remitos, true, true)),
              QStringLiteral("Nuevo- Eliminar- Modificar+ Eliminar Todo- Ordenar Por Artículo- "
                             "Nuevo Según Archivo Excel- Nuevo Según Archivo de Texto-"));
    // With both flags off the picture is reversed: Nuevo is the one option enabled, and those that
    // act on existing lines are not.
    EXPECT_EQ(vistos(MenuItems(pedidos, false, false)),
              QStringLiteral("Nuevo+ Eliminar- Modificar- Eliminar Todo- Ordenar Por Artículo- "
                             "Nuevo Según Archivo Excel- Nuevo Según Archivo de Texto-"));
}

// TEST_P bodies run only for the parameters instantiated here, one pass per engine; GetParam() in
// the locking case returns the engine of the current pass.
TMOX_MOTORES_DE_PRUEBA(OperacionesPedidos);

} // namespace
