// The production order entry's writes on SQLite and on PostgreSQL: the product lookup, the
// number and item numbering, a new header refused when its number exists, items written with
// the header's data and audited, the header's change carried to the items, the approval, the
// deletions, a new order given up, and every write refused when another workstation closed
// the order meanwhile.

#include "ClsOrdprod.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaAuditada.h"
#include "OrdenesProduccion.h"
#include "OtroPuesto.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"

#include <QDate>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

namespace OP = OrdenesProduccion;

// Expected when the order's state no longer allows the write: a second approval, or any write
// after another workstation closed it.
const QString kCambiados = QStringLiteral(
    "Los datos han sido cambiados por otra terminal. Oprima ACEPTAR para volver a intentar.");

// The helpers store orders through the functions under test, so each order made here also leaves
// its audit entries, which the tests count.
class OrdenesProduccionPrueba : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be asked about here before any statement is run.
        if (IsSkipped() || HasFatalFailure())
            return;
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('P','Mesa')"));
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('A','Tabla')"));
        // K exists only as a composition, never as an article, so finding it proves that the
        // lookup goes on to the second table.
        ejecuto(QStringLiteral("INSERT INTO COMPOSIC (PRODUCTO,SECUENCIA,UNIDADES,MATPRIMA,"
                               "CANTIDAD) VALUES ('K','001',1,'A',2)"));
    }

    // A new order's header as the window fills it.
    ClsOrdprod cabeza(const QString &numero)
    {
        // Built in memory only; nothing is stored until AltaCabeza receives it. Its article P is
        // what makes the listing show "Mesa".
        ClsOrdprod c;
        c.setConexionActiva(Gestion());
        c.Limpiar();
        c.setNUMERO(numero);
        c.setITEM(ClsOrdprod::Cabecera);
        c.setArticulo(QStringLiteral("P"));
        c.setDeposito(QStringLiteral("01"));
        c.setAPRODUCIR(10);
        c.setFECEMISION(QDate(2026, 3, 1));
        c.setFECTERMIN(QDate(2026, 3, 20));
        c.setREFERENCIA(QStringLiteral("Ref"));
        return c;
    }
    ClsOrdprod orden(const QString &numero, int items)
    {
        // Returns the header as stored, ready to be passed to GraboItem. The checks are EXPECT
        // because ASSERT needs a function that returns void. With 2 items it writes three rows,
        // 0000 to 0002, and three "N" audit entries.
        ClsOrdprod c = cabeza(numero);
        EXPECT_TRUE(OP::AltaCabeza(c, Gestion()));
        for (int i = 1; i <= items; ++i)
            EXPECT_TRUE(OP::GraboItem(c, item(i), true, Gestion()));
        return c;
    }
    static OP::Item item(int n)
    {
        // The quantities depend on n so that a row can be told from its neighbour: item 2 is
        // "0002" with a formula quantity of 5.
        return {.item = QString::number(n).rightJustified(4, QLatin1Char('0')),
                .materiaPrima = QStringLiteral("A"),
                .formula = 2.5 * n,
                .utilizado = 1,
                .parcial = 0.5};
    }
    QStringList filas(const QString &numero)
    {
        return columna(QStringLiteral("SELECT ITEM FROM ORDPROD WHERE NUMERO = '") + numero +
                       QStringLiteral("' ORDER BY ITEM"));
    }
    QStringList auditadas()
    {
        // The letter is N for a new row, M for a change, A for the approval and E for a deletion.
        // The key is the order number, followed by the item when one is concerned. The order by
        // SECUENCIA lets the tests take the last entries as the most recent.
        return columna(QStringLiteral("SELECT OPERACION || ' ' || CLAVE FROM AUDITA WHERE MENU = "
                                      "'OR' ORDER BY SECUENCIA"));
    }
    // What a refused write must leave as it was: each row's quantities and approval.
    QStringList estado(const QString &numero)
    {
        return columna(QStringLiteral("SELECT ITEM || ' ' || APRODUCIR || ' ' || UTILIZADO || ' ' "
                                      "|| CASE WHEN FECAPROBADA IS NULL THEN '-' ELSE 'A' END "
                                      "FROM ORDPROD WHERE NUMERO = '") +
                       numero + QStringLiteral("' ORDER BY ITEM"));
    }
    // Another workstation closes the order, as the closing does on every row.
    void cierraOtro(const QString &numero)
    {
        OtroPuesto otro(*base);
        ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
        otro.actuo([&] {
            ClsOrdprod c;
            c.setConexionActiva(Gestion());
            ASSERT_TRUE(c.Leer(numero, ClsOrdprod::Cabecera));
            c.setFECCIERRE(QDate::currentDate());
            ASSERT_TRUE(c.Grabar(QStringLiteral("U")));
        });
    }
};

TEST(OrdenesProduccionNumeros, ElNumeroSeRellenaYLosItemsSiguenHastaElUltimo)
{
    // The typed number is trimmed and filled with zeros to eight digits. An empty one stays empty
    // instead of becoming 00000000, and one that is already full is unchanged.
    const std::vector<std::pair<const char *, const char *>> numeros{
        {"12", "00000012"}, {" 7 ", "00000007"}, {"", ""}, {"00000031", "00000031"}};
    for (const auto &[tecleado, guardado] : numeros)
        EXPECT_EQ(OP::NumeroOrden(QLatin1String(tecleado)), QLatin1String(guardado)) << tecleado;
    // The argument is the highest number in use, not the one wanted, so 0 gives the first item and
    // 9998 gives the last one possible.
    EXPECT_EQ(OP::ProximoItem(0), QStringLiteral("0001"));
    EXPECT_EQ(OP::ProximoItem(4), QStringLiteral("0005"));
    EXPECT_EQ(OP::ProximoItem(9998), QStringLiteral("9999"));
}

TEST_P(OrdenesProduccionPrueba, PasadoElItem9999NoSeNumeraYSeAvisa)
{
    // An empty string means that no number is left. The user is told by ProximoItem itself, so its
    // callers need no message of their own.
    EXPECT_TRUE(OP::ProximoItem(OP::kUltimoItem).isEmpty());
    EXPECT_EQ(dialogos.textos(),
              QStringList{"Se excedio la cantidad de items de la Orden de Producción."});
}

TEST_P(OrdenesProduccionPrueba, ElProductoEsUnArticuloOUnaComposicionConSusValoresEnlazados)
{
    // The code is trimmed before the search, an empty one finds nothing, and the one with quotes
    // is compared as a plain value, so its OR has no effect. A composition has no description of
    // its own here and gets the fixed word.
    const struct
    {
        const char *codigo;
        bool hallado;
        const char *descripcion;
    } casos[] = {{"P", true, "Mesa"}, {" A ", true, "Tabla"}, {"K", true, "Composición"},
                 {"X", false, ""},    {"", false, ""},        {"P' OR '1'='1", false, ""}};
    for (const auto &c : casos) {
        // Declared inside the loop so that a description from an earlier case can't pass for this
        // one: when nothing is found it must still be empty.
        QString descripcion;
        EXPECT_EQ(OP::BuscoProducto(QString::fromUtf8(c.codigo), Gestion(), &descripcion),
                  c.hallado)
            << c.codigo;
        EXPECT_EQ(descripcion, c.hallado ? QString::fromUtf8(c.descripcion) : QString())
            << c.codigo;
    }
}

TEST_P(OrdenesProduccionPrueba, ElFiltroRellenaLosNumerosYAcotaPorEmisionSoloCabezas)
{
    const std::pair<const char *, QDate> ordenes[] = {{"00000012", QDate(2026, 3, 1)},
                                                      {"00000013", QDate(2026, 4, 1)},
                                                      {"00000100", QDate(2026, 5, 1)}};
    for (const auto &[numero, emision] : ordenes) {
        ClsOrdprod c = cabeza(QLatin1String(numero));
        c.setFECEMISION(emision);
        ASSERT_TRUE(OP::AltaCabeza(c, Gestion()));
        // The item shares its header's number, so a listing that did not keep to headers would
        // return each number twice.
        ASSERT_TRUE(OP::GraboItem(c, item(1), true, Gestion()));
    }
    // The limits are filled with zeros before they are compared, since the stored numbers are
    // text. As "00000099" the upper limit leaves out 00000100; as plain "99" it would let it in,
    // because "0" sorts before "9". Both ends of a range are included, as 12 to 12 shows, and an
    // empty filter lists every order.
    const struct
    {
        OP::Filtro filtro;
        QStringList numeros;
    } casos[] = {
        {{}, {"00000012", "00000013", "00000100"}},
        {{.desde = QStringLiteral("12")}, {"00000012", "00000013", "00000100"}},
        {{.desde = QStringLiteral("13")}, {"00000013", "00000100"}},
        {{.desde = QStringLiteral("12"), .hasta = QStringLiteral("12")}, {"00000012"}},
        {{.hasta = QStringLiteral("99")}, {"00000012", "00000013"}},
        {{.emitidaDesde = QDate(2026, 4, 1)}, {"00000013", "00000100"}},
        {{.emitidaDesde = QDate(2026, 3, 2), .emitidaHasta = QDate(2026, 4, 30)}, {"00000013"}},
        {{.desde = QStringLiteral("1' OR '1'='1")}, {}},
    };
    for (const auto &c : casos) {
        // DondeOrdenes puts here the values that go with the clause it returns, so the list must
        // start empty for each case.
        QVariantList valores;
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(rst, OP::kSelectOrdenes + OP::DondeOrdenes(c.filtro, valores) + OP::kOrdenOrdenes, valores,
                                        Gestion().TipoDeCursor, Gestion().UbicacionCursor,
                                        Gestion());
        QStringList numeros;
        for (; !rst.Eof(); rst.MoveNext()) {
            numeros << rst.Texto(QStringLiteral("NUMERO")).trimmed();
            EXPECT_EQ(rst.Texto(QStringLiteral("DESCRIP")).trimmed(), QStringLiteral("Mesa"));
        }
        EXPECT_EQ(numeros, c.numeros)
            << c.filtro.desde.toStdString() << "-" << c.filtro.hasta.toStdString();
    }
    EXPECT_TRUE(finales.isEmpty()) << "every statement ran";
}

TEST_P(OrdenesProduccionPrueba, UnaCabezaConNumeroRepetidoSeRechazaSinEscribir)
{
    orden(QStringLiteral("00000001"), 0);
    // Forgets the messages shown so far, so that the list compared below holds only the refusal's.
    dialogos.olvido();
    ClsOrdprod otra = cabeza(QStringLiteral("00000001"));
    // A different article makes an overwrite visible: the stored row would then read A instead of
    // P.
    otra.setArticulo(QStringLiteral("A"));
    EXPECT_FALSE(OP::AltaCabeza(otra, Gestion()));
    EXPECT_EQ(dialogos.textos(), QStringList{"Ya existe la Orden de Producción 00000001"});
    EXPECT_EQ(columna(QStringLiteral("SELECT ARTICULO FROM ORDPROD")), QStringList{"P"});
    // The single entry belongs to the first order; the refused one leaves none.
    EXPECT_EQ(auditadas(), QStringList{"N 00000001"});
}

TEST_P(OrdenesProduccionPrueba, LosItemsLlevanLosDatosDeLaCabezaYSeAuditan)
{
    ClsOrdprod c = orden(QStringLiteral("00000002"), 2);
    EXPECT_EQ(filas(QStringLiteral("00000002")), (QStringList{"0000", "0001", "0002"}));
    ClsOrdprod leido;
    ASSERT_TRUE(leido.Leer(QStringLiteral("00000002"), QStringLiteral("0002")));
    EXPECT_EQ(leido.Articulo().trimmed(), QStringLiteral("A"));
    EXPECT_EQ(leido.Deposito().trimmed(), QStringLiteral("01"));
    // The item's own quantity, 2.5 times 2, and not the 10 of the header. The deposit, the end
    // date and the reference do come from the header.
    EXPECT_DOUBLE_EQ(leido.APRODUCIR(), 5);
    // Nothing has been produced yet, so there is nothing to use, whatever the formula says.
    EXPECT_DOUBLE_EQ(leido.Autilizar(), 0);
    EXPECT_DOUBLE_EQ(leido.UTILIZADO(), 1);
    EXPECT_DOUBLE_EQ(leido.UTILIZADOP(), 0.5);
    EXPECT_EQ(leido.FECTERMIN(), QDate(2026, 3, 20));
    EXPECT_EQ(leido.REFERENCIA().trimmed(), QStringLiteral("Ref"));

    OP::Item cambiado = item(2);
    cambiado.utilizado = 4;
    // With false the existing row is rewritten instead of a new one added, and the audit letter
    // becomes M.
    ASSERT_TRUE(OP::GraboItem(c, cambiado, false, Gestion()));
    ASSERT_TRUE(leido.Leer(QStringLiteral("00000002"), QStringLiteral("0002")));
    EXPECT_DOUBLE_EQ(leido.UTILIZADO(), 4);
    EXPECT_EQ(auditadas(),
              (QStringList{"N 00000002", "N 000000020001", "N 000000020002", "M 000000020002"}));
}

TEST_P(OrdenesProduccionPrueba, ElCambioDeLaCabezaPasaALosItems)
{
    orden(QStringLiteral("00000003"), 2);
    // Read back from the database, so the change starts from the stored header as it would when an
    // order is opened.
    ClsOrdprod c;
    ASSERT_TRUE(c.Leer(QStringLiteral("00000003"), ClsOrdprod::Cabecera));
    c.setAPRODUCIR(20);
    c.setFECTERMIN(QDate(2026, 4, 30));
    c.setOBSERVACIONES(QStringLiteral("Urgente"));
    ASSERT_TRUE(OP::ModificoCabeza(c, Gestion()));
    // The observations were empty when the items were written, so they can only have reached them
    // through the header's change.
    EXPECT_EQ(columna(QStringLiteral("SELECT ITEM || ' ' || OBSERVACIONES FROM ORDPROD WHERE "
                                     "NUMERO = '00000003' ORDER BY ITEM")),
              (QStringList{"0000 Urgente", "0001 Urgente", "0002 Urgente"}));
    ClsOrdprod leido;
    ASSERT_TRUE(leido.Leer(QStringLiteral("00000003"), QStringLiteral("0001")));
    EXPECT_EQ(leido.FECTERMIN(), QDate(2026, 4, 30));
    EXPECT_DOUBLE_EQ(leido.APRODUCIR(), 2.5) << "the item keeps its own formula quantity";
    // The rows changed along with the header add no entry after its own.
    EXPECT_EQ(auditadas().last(), QStringLiteral("M 00000003"));
}

TEST_P(OrdenesProduccionPrueba, LaAprobacionSellaTodasLasFilasUnaVez)
{
    orden(QStringLiteral("00000004"), 2);
    ASSERT_TRUE(OP::Apruebo(QStringLiteral("00000004"), Gestion()));
    ClsOrdprod leido;
    // filas() includes 0000, so the header's approval date is checked together with the items'.
    for (const QString &i : filas(QStringLiteral("00000004"))) {
        ASSERT_TRUE(leido.Leer(QStringLiteral("00000004"), i));
        EXPECT_EQ(leido.FECAPROBADA(), QDate::currentDate()) << i.toStdString();
    }
    EXPECT_EQ(auditadas().last(), QStringLiteral("A 00000004"));
    dialogos.olvido();
    // The second approval finds the date already set and gets the same answer as a change made by
    // another workstation.
    EXPECT_FALSE(OP::Apruebo(QStringLiteral("00000004"), Gestion())) << "an order is approved once";
    EXPECT_EQ(dialogos.textos(), QStringList{kCambiados});
}

TEST_P(OrdenesProduccionPrueba, SeEliminaUnItemOLaOrdenEnteraYLaNuevaSeDescartaSinAuditar)
{
    orden(QStringLiteral("00000005"), 4);
    // The items left keep their numbers: 0004 is not moved down to fill the gap.
    ASSERT_TRUE(OP::Elimino(QStringLiteral("00000005"), QStringLiteral("0003"), Gestion()));
    EXPECT_EQ(filas(QStringLiteral("00000005")), (QStringList{"0000", "0001", "0002", "0004"}));
    // An empty item stands for the whole order, header included. It is audited once, under the
    // header's key 0000, and not once per row.
    ASSERT_TRUE(OP::Elimino(QStringLiteral("00000005"), {}, Gestion()));
    EXPECT_TRUE(filas(QStringLiteral("00000005")).isEmpty());
    EXPECT_EQ(auditadas().mid(auditadas().size() - 2),
              (QStringList{"E 000000050003", "E 000000050000"}));

    orden(QStringLiteral("00000006"), 2);
    // Counted after the order was stored, so its three "N" entries are already in. Descarto must
    // neither add an entry nor remove those.
    const int antes = static_cast<int>(auditadas().size());
    ASSERT_TRUE(OP::Descarto(QStringLiteral("00000006"), Gestion()));
    EXPECT_TRUE(filas(QStringLiteral("00000006")).isEmpty());
    EXPECT_EQ(auditadas().size(), antes);
}

TEST_P(OrdenesProduccionPrueba, CerradaPorOtroPuestoNadaSeEscribe)
{
    // Each entry is one way of writing to an order, run against a fresh order with two items: 0003
    // is therefore a new item and 0001 an existing one.
    const std::vector<std::pair<const char *, std::function<bool(ClsOrdprod &)>>> escrituras{
        {"aprobar", [](ClsOrdprod &c) { return OP::Apruebo(c.NUMERO(), Gestion()); }},
        {"eliminar la orden", [](ClsOrdprod &c) { return OP::Elimino(c.NUMERO(), {}, Gestion()); }},
        {"eliminar un item",
         [](ClsOrdprod &c) { return OP::Elimino(c.NUMERO(), QStringLiteral("0001"), Gestion()); }},
        {"agregar un item",
         [](ClsOrdprod &c) { return OP::GraboItem(c, item(3), true, Gestion()); }},
        {"cambiar un item",
         [](ClsOrdprod &c) { return OP::GraboItem(c, item(1), false, Gestion()); }},
        {"cambiar la cabeza",
         [](ClsOrdprod &c) {
             // Changed only in memory; if the write went through, estado() would show 99 in the
             // header.
             c.setAPRODUCIR(99);
             return bool(OP::ModificoCabeza(c, Gestion()));
         }},
    };
    int n = 10;
    for (const auto &[nombre, escribo] : escrituras) {
        SCOPED_TRACE(nombre);
        // A separate order for each case, 00000011 to 00000016, because the closing can't be
        // shared between them.
        const QString numero = OP::NumeroOrden(QString::number(++n));
        orden(numero, 2);
        ClsOrdprod c;
        // Read before the other workstation closes the order, so this copy still shows it open.
        // The write has to look at the stored row to find out; reading after cierraOtro would test
        // something else.
        ASSERT_TRUE(c.Leer(numero, ClsOrdprod::Cabecera));
        cierraOtro(numero);
        // Taken after the closing, so a difference later can only come from the refused write.
        const QStringList antes = estado(numero);
        const int auditadasAntes = static_cast<int>(auditadas().size());
        dialogos.olvido();
        EXPECT_FALSE(escribo(c));
        // Other messages may be shown as well; what matters is that this one is among them.
        EXPECT_TRUE(dialogos.textos().contains(kCambiados))
            << dialogos.textos().join('|').toStdString();
        EXPECT_EQ(estado(numero), antes);
        EXPECT_EQ(auditadas().size(), auditadasAntes);
    }
}

TEST(OrdenesProduccionAUtilizar, LaFormulaSeEscalaPorLoProducidoYSinCantidadEsCero)
{
    // The formula is multiplied by the quantity produced and divided by the quantity to produce: 4
    // * 5 / 10 = 2. With 0 to produce the result is 0 and no division is made.
    const struct
    {
        double formula, producida, aProducir, aUtilizar;
    } casos[] = {{4, 5, 10, 2}, {3, 0, 10, 0}, {4, 5, 0, 0}, {2.5, 10, 10, 2.5}};
    for (const auto &c : casos)
        EXPECT_DOUBLE_EQ(OP::AUtilizar(c.formula, c.producida, c.aProducir), c.aUtilizar)
            << c.formula << " " << c.producida << " " << c.aProducir;
}

TEST_P(OrdenesProduccionPrueba, LoEntregadoPorLaExplosionSigueAlItemMasAltoEnLaPrimeraFilaLibre)
{
    ClsOrdprod c = orden(QStringLiteral("00000007"), 4);
    // Leaves 0002 and 0004, so the highest number and the count of rows differ.
    ASSERT_TRUE(OP::Elimino(QStringLiteral("00000007"), QStringLiteral("0001"), Gestion()));
    ASSERT_TRUE(OP::Elimino(QStringLiteral("00000007"), QStringLiteral("0003"), Gestion()));
    OP::EntradaItems entrada;
    entrada.Cargo(QStringLiteral("00000007"), Gestion());
    // Contador is the highest item number stored, EnUso the rows filled. Numbering by the count
    // would give 0003 and then 0004, which already exists.
    EXPECT_EQ(entrada.Contador(), 4);
    EXPECT_EQ(entrada.EnUso(), 2);
    // Loading fills the table from row 0 without gaps, so item 0002 sits in row 0 and the first
    // free row is 2.
    EXPECT_EQ(entrada.Filas()[0].item, QStringLiteral("0002"));
    EXPECT_EQ(entrada.Filas()[1].descripcion, QStringLiteral("Tabla"));
    EXPECT_EQ(entrada.BuscoLibre(), 2);

    // The entry with no code is skipped without using up a row or a number: K becomes 0005 and A
    // 0006, in rows 2 and 3. The result counts the items added, not those received.
    EXPECT_EQ(entrada.AgregoDeExplosion(c,
                                        {{QStringLiteral("K"), QStringLiteral("Composición"), 3},
                                         {QString(), QStringLiteral("sin código"), 1},
                                         {QStringLiteral("A"), QStringLiteral("Tabla"), 1.5}},
                                        QStringLiteral("NPI"), Gestion()),
              2);
    EXPECT_EQ(filas(QStringLiteral("00000007")),
              (QStringList{"0000", "0002", "0004", "0005", "0006"}));
    EXPECT_EQ(entrada.Filas()[3].item, QStringLiteral("0006"));
    EXPECT_EQ(entrada.EnUso(), 4);
    ClsOrdprod leido;
    ASSERT_TRUE(leido.Leer(QStringLiteral("00000007"), QStringLiteral("0005")));
    EXPECT_EQ(leido.Articulo().trimmed(), QStringLiteral("K"));
    // The quantity handed over becomes the item's APRODUCIR, and nothing counts as used yet.
    EXPECT_DOUBLE_EQ(leido.APRODUCIR(), 3);
    EXPECT_DOUBLE_EQ(leido.UTILIZADO(), 0);
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_P(OrdenesProduccionPrueba, LosItemsAplicadosSiguenAlMasAltoAunDeBorrarUno)
{
    ClsOrdprod c = orden(QStringLiteral("00000008"), 0);
    OP::EntradaItems entrada;
    // Rows 0 to 3 are empty, so each one adds an item: 0001 to 0004.
    for (int fila = 0; fila < 4; ++fila)
        ASSERT_TRUE(entrada.Aplico(c, fila, {.materiaPrima = QStringLiteral("A"), .formula = 4},
                                   Gestion()));
    // Deletes item 0003 and empties its row in place; the rows after it don't move up.
    ASSERT_TRUE(entrada.Quito(c, 2, Gestion()));
    EXPECT_TRUE(entrada.Filas()[2].vacia());
    ASSERT_TRUE(
        entrada.Aplico(c, 2, {.materiaPrima = QStringLiteral("K"), .formula = 1}, Gestion()));
    // The row is used again but the number is not: 0003 stays free and the new item follows the
    // highest, 0004.
    EXPECT_EQ(entrada.Filas()[2].item, QStringLiteral("0005"));
    ASSERT_TRUE(
        entrada.Aplico(c, 0, {.materiaPrima = QStringLiteral("K"), .formula = 6}, Gestion()));
    EXPECT_EQ(entrada.Filas()[0].item, QStringLiteral("0001")) << "a filled row keeps its number";
    EXPECT_EQ(filas(QStringLiteral("00000008")),
              (QStringList{"0000", "0001", "0002", "0004", "0005"}));
    EXPECT_EQ(entrada.EnUso(), 4);
    EXPECT_DOUBLE_EQ(entrada.Filas()[0].aUtilizar, 0) << "nothing produced yet";
    // kFilas is one past the last row, so it is refused instead of being written outside the
    // table.
    EXPECT_FALSE(entrada.Aplico(c, OP::kFilas, {.materiaPrima = QStringLiteral("A")}, Gestion()));
    // Row 4 was never filled: the four items above went into rows 0 to 3.
    EXPECT_FALSE(entrada.Quito(c, 4, Gestion())) << "an empty row has no item to delete";
}

TEST_P(OrdenesProduccionPrueba, SinFilaONumeroLibreLaExplosionAgregaLoQueCabeYAvisaUnaVez)
{
    // Each case leaves space for exactly one more item. In the first, one row of the table is free
    // while numbers abound; in the second, rows abound but only 9999 is left.
    const struct
    {
        const char *caso;
        int items;      // rows stored before the hand-over
        int primerItem; // the number of the first of them
    } casos[] = {{"la tabla llena", OP::kFilas - 1, 1}, {"el último número", 1, 9998}};
    int n = 20;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const QString numero = OP::NumeroOrden(QString::number(++n));
        ClsOrdprod cabezaOrden = orden(numero, 0);
        QStringList valores;
        for (int i = 0; i < c.items; ++i)
            valores << QStringLiteral("('%1','%2','A','01')")
                           .arg(numero, QString::number(c.primerItem + i)
                                            .rightJustified(4, QLatin1Char('0')));
        // The rows go straight into the table as a single statement, without passing through
        // GraboItem, so they can start at any number.
        ejecuto(QStringLiteral("INSERT INTO ORDPROD (NUMERO,ITEM,ARTICULO,DEPOSITO) VALUES ") +
                valores.join(QLatin1Char(',')));
        OP::EntradaItems entrada;
        // Has to follow the insert: the free rows and the highest number are taken from what is
        // stored at this point.
        entrada.Cargo(numero, Gestion());
        dialogos.olvido();
        // The first component is added and the other two are left out, but the message appears
        // only once. What was already added stays stored.
        EXPECT_EQ(entrada.AgregoDeExplosion(cabezaOrden,
                                            {{QStringLiteral("A"), {}, 1},
                                             {QStringLiteral("K"), {}, 2},
                                             {QStringLiteral("A"), {}, 3}},
                                            {}, Gestion()),
                  1);
        EXPECT_EQ(dialogos.textos(),
                  QStringList{"Se excedio la cantidad de items de la Orden de Producción."});
        // The header, the rows stored beforehand and the one added. For the last number that is
        // three: 0000, 9998 and 9999.
        EXPECT_EQ(filas(numero).size(), 1 + c.items + 1);
        EXPECT_NE(filas(numero).last(), QStringLiteral("0000"));
    }
}

// TEST_P only defines the tests; this gives them the engines to run on. The TEST cases above need
// no database and run once.
TMOX_MOTORES_DE_PRUEBA(OrdenesProduccionPrueba);

} // namespace
