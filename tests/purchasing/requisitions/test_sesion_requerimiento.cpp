// A requisition in the entry panel on SQLite and on PostgreSQL: the rows its items take, the
// number and header of a new one, the price an unpriced item takes, the save of only what the
// window changed against another workstation's changes, a failure at each write of the save,
// and the deletions stored at once.

#include "AvisosDeEventos.h"
#include "ConexionQueFalla.h"
#include "DatosGenerales.h"
#include "EmpresaAuditada.h"
#include "OtroPuesto.h"
#include "PerfilUsuario.h"
#include "RutinasBaseDatos.h"
#include "SesionRequerimiento.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace Requerimientos;
using Dialogos::Respuesta;

class SesionDeRequerimiento : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        PerfilUsuario = QStringLiteral("JEFE");
        DatosGenerales.DecimalPrecios = 2;
        // The handler holds `this`, so TearDown has to take it out before the fixture goes away.
        // It keeps "code|text" in the order the notices arrive.
        AvisosDeEventos::Instalo([this](const QString &codigo, const QString &texto) {
            avisos << codigo + QLatin1Char('|') + texto;
        });
        // The two articles show which price a new item takes: A1 has a last purchase price of zero
        // and falls back to its replacement price, 12.5; A2 has both and takes the last purchase
        // price, 3, not 9.
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,PRECIOREP,PRULTCPAML) VALUES "
                               "('A1','Tornillo',12.5,0)"));
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,PRECIOREP,PRULTCPAML) VALUES "
                               "('A2','Tuerca',9,3)"));
    }
    void TearDown() override
    {
        AvisosDeEventos::Instalo({});
        PerfilUsuario.clear();
        EmpresaAuditada::TearDown();
    }
    // Fills a row as if it had been typed: the item number comes from the row, and packages and
    // quantity get the same figure. It marks the items as changed, which tests that write cells
    // directly do themselves, and does not move ultimaFila.
    void pongoItem(SesionRequerimiento &s, int fila, const QString &articulo, double cantidad)
    {
        s.items(fila, kItem) = ItemDeFila(fila);
        s.items(fila, kArticulo) = articulo;
        s.items(fila, kBultos) = QString::number(cantidad);
        s.items(fila, kCantidad) = QString::number(cantidad);
        s.itemsCambiados = true;
    }
    // A stored requisition with items "01" and "03", priced.
    void guardado()
    {
        ejecuto(QStringLiteral("INSERT INTO REQCABEZA (DEPARTAMENTO,NUMERO,REQAPROB2) VALUES "
                               "('D01','00000007','S')"));
        // The gap at item 02 leaves row 1 empty. The price of 4 differs from A2's own 3, so a save
        // that priced these items again would show 30 instead of 40 in items().
        for (const char *item : {"01", "03"})
            ejecuto(QStringLiteral("INSERT INTO REQITEMS (DEPARTAMENTO,NUMERO,ITEM,ARTICULO,"
                                   "CANTIDAD,BULTOS,PRECIO) VALUES ('D01','00000007','%1','A2',"
                                   "1,1,4)")
                        .arg(QLatin1String(item)));
    }
    // MuestroItems shows the items of the header the session holds, so the header has to be read
    // first.
    void abro(SesionRequerimiento &s)
    {
        ASSERT_TRUE(s.cabeza.Leer(QStringLiteral("D01"), QStringLiteral("00000007")));
        s.MuestroItems();
    }
    // The stored items in one string, such as "01:A1:2:125": item, article, quantity and price
    // times ten. Scaled, 12.5 is a whole number, so the way an engine writes decimals does not
    // matter.
    QString items()
    {
        return columna(QStringLiteral("SELECT ITEM||':'||ARTICULO||':'||CAST(CANTIDAD AS "
                                      "INTEGER)||':'||CAST(PRECIO*10 AS INTEGER) FROM REQITEMS "
                                      "ORDER BY ITEM"))
            .join(QLatin1Char(' '));
    }
    QStringList avisos;
};

TEST_P(SesionDeRequerimiento, ItemsTakeTheRowOfTheirNumberAndTheHundredthIsItemZeroZero)
{
    // Rows count from 0 and items from 01, in two digits: row 98 is "99", and row 99, which would
    // be 100, becomes "00".
    const struct
    {
        int fila;
        const char *item;
    } casos[] = {{0, "01"}, {2, "03"}, {98, "99"}, {99, "00"}};
    for (const auto &c : casos) {
        EXPECT_EQ(ItemDeFila(c.fila), QLatin1String(c.item));
        EXPECT_EQ(FilaDeItem(QLatin1String(c.item)), c.fila);
    }
    // A text that is not an item number has no row, told as -1, so a caller must test the result
    // before using it as an index.
    EXPECT_EQ(FilaDeItem(QStringLiteral("xx")), -1);

    guardado();
    SesionRequerimiento s;
    abro(s);
    EXPECT_EQ(s.items(0, kItem), QStringLiteral("01"));
    EXPECT_TRUE(s.items(1, kItem).isEmpty());
    EXPECT_EQ(s.items(2, kItem), QStringLiteral("03"));
    EXPECT_EQ(s.items(2, kDescripcion), QStringLiteral("Tuerca"));
    EXPECT_EQ(s.ultimaFila, 2);
    EXPECT_TRUE(s.PuedoAgregar()) << "Insert adds item 04";
    s.ultimaFila = kFilas - 1;
    EXPECT_FALSE(s.PuedoAgregar()) << "no row after item 00";
    // Puts the last row back so that the refusal below can come from the approval alone, which is
    // set in the session's header and not stored.
    s.ultimaFila = 2;
    s.cabeza.setUSRAPROB1(QStringLiteral("JEFE"));
    EXPECT_FALSE(s.PuedoAgregar()) << "an approved requisition takes no new item";
}

TEST_P(SesionDeRequerimiento, ANewRequisitionSkipsUsedNumbersAndPricesItsItemsFromTheArticle)
{
    // Inserted without going through TomoNumero, so the numbering does not know that 00000001 is
    // taken; the used row itself has to make it go on to the next.
    ejecuto(QStringLiteral("INSERT INTO REQCABEZA (DEPARTAMENTO,NUMERO,REQAPROB2) VALUES "
                           "('D01','00000001','S')"));
    SesionRequerimiento s;
    s.Limpio();
    ASSERT_TRUE(s.TomoNumero(QStringLiteral("D01")));
    EXPECT_EQ(s.cabeza.NUMERO(), QStringLiteral("00000002")) << "the used number is passed over";
    // The header is in the table before the save: TomoNumero stores it, together with an audit row
    // of "N" followed by the department and the number.
    EXPECT_EQ(columna(QStringLiteral("SELECT USUARIO||REQAPROB2 FROM REQCABEZA WHERE "
                                     "NUMERO='00000002'")),
              QStringList{ConexionGestion->AppUserLoggin + QStringLiteral("S")});
    EXPECT_EQ(columna(QStringLiteral("SELECT OPERACION||CLAVE FROM AUDITA WHERE MENU='RQ'")),
              QStringList{QStringLiteral("ND0100000002")});
    pongoItem(s, 0, QStringLiteral("A1"), 2);
    pongoItem(s, 2, QStringLiteral("A2"), 5);
    EXPECT_TRUE(avisos.isEmpty());
    ASSERT_TRUE(s.Grabo(true));
    EXPECT_EQ(items(), QStringLiteral("01:A1:2:125 03:A2:5:30"))
        << "the replacement price when the last purchase price is zero";
    EXPECT_EQ(avisos, QStringList{QStringLiteral("2070301|Sector: D01\nNúmero: 00000002")});
}

// The print names who raised the requisition: the logged-in user (the profile's first eight
// characters) for a new one, while the row is stamped with the connection's user; the header's
// user for one loaded; nobody once the entry is cleared.
TEST_P(SesionDeRequerimiento, TheCreatorIsTheLoggedInUserForANewOneAndTheHeadersForOneLoaded)
{
    // "ANA" and five blanks fill the first eight characters; what follows them must not reach the
    // creator's name.
    PerfilUsuario = QStringLiteral("ANA     3resto del perfil");
    // If both users had the same name, the checks below could not tell which of them was taken.
    ASSERT_NE(ConexionGestion->AppUserLoggin.trimmed(), QStringLiteral("ANA"));
    SesionRequerimiento s;
    s.Limpio();
    ASSERT_TRUE(s.TomoNumero(QStringLiteral("D01")));
    EXPECT_EQ(s.creador, QStringLiteral("ANA"));
    EXPECT_EQ(columna(QStringLiteral("SELECT USUARIO FROM REQCABEZA")),
              QStringList{ConexionGestion->AppUserLoggin.trimmed()});

    // The profile is still ANA's here, so the name expected below can come from the header's
    // USUARIO and not from who is logged in.
    SesionRequerimiento leida;
    leida.Limpio();
    ASSERT_TRUE(leida.cabeza.Leer(QStringLiteral("D01"), s.cabeza.NUMERO(), true));
    leida.MuestroItems();
    EXPECT_EQ(leida.creador, ConexionGestion->AppUserLoggin.trimmed());
    leida.Limpio();
    EXPECT_TRUE(leida.creador.isEmpty());
}

// The installations' own item columns are saved and read back with the other ones: GISP's
// capital good and AFE, ZAPU's internal order note; elsewhere neither is written.
TEST_P(SesionDeRequerimiento, EachInstallationKeepsItsOwnItemColumns)
{
    // The same two cells go to different columns: under GISP to BIENUSO and AFE; under ZAPU the
    // first goes to NPI and the second is dropped; with no installation set both are dropped.
    const struct
    {
        const char *instalacion;
        const char *guardado; // BIENUSO|AFE|NPI as stored
        const char *leido1, *leido2;
    } casos[] = {
        {"GISP", "BU1|AFE9|", "BU1", "AFE9"},
        {"ZAPU", "||BU1", "BU1", ""},
        {"", "||", "", ""},
    };
    const QString antes = DatosGenerales.NMOD;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.instalacion);
        ejecuto(QStringLiteral("DELETE FROM REQITEMS"));
        ejecuto(QStringLiteral("DELETE FROM REQCABEZA"));
        guardado();
        // Set before the session opens, because the installation decides which columns are read as
        // well as which are written.
        DatosGenerales.NMOD = QLatin1String(c.instalacion);
        {
            SesionRequerimiento s;
            abro(s);
            s.items(0, kPropia1) = QStringLiteral("BU1");
            s.items(0, kPropia2) = QStringLiteral("AFE9");
            s.itemsCambiados = true;
            ASSERT_TRUE(s.Grabo(false));
        }
        // Joining text with a NULL gives NULL, so without COALESCE one empty column would hide the
        // others.
        EXPECT_EQ(columna(QStringLiteral("SELECT COALESCE(BIENUSO,'')||'|'||COALESCE(AFE,'')||'|'"
                                         "||COALESCE(NPI,'') FROM REQITEMS WHERE ITEM='01'")),
                  QStringList{QLatin1String(c.guardado)});
        SesionRequerimiento leida;
        abro(leida);
        EXPECT_EQ(leida.items(0, kPropia1), QLatin1String(c.leido1));
        EXPECT_EQ(leida.items(0, kPropia2), QLatin1String(c.leido2));
    }
    DatosGenerales.NMOD = antes;
}

// Installation GISP keeps inventory and non-inventory articles apart: the first other row whose
// article exists gives the mark, an empty one or none lets any article in.
TEST_P(SesionDeRequerimiento, InventoryAndNonInventoryArticlesAreNotMixed)
{
    ejecuto(QStringLiteral("UPDATE ARTICULO SET INVENTARIO='S' WHERE NUMERO='A1'"));
    ejecuto(QStringLiteral("UPDATE ARTICULO SET INVENTARIO='N' WHERE NUMERO='A2'"));
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('A3','Arandela')"));
    // "ZZ" is no article and is passed over, so A1 decides and A2 is refused. A3 exists without a
    // mark and ends the search there, so A2 enters even though A1 follows. "NO" is not an article
    // either and is let in.
    const struct
    {
        const char *otras; // the articles of rows 0 and 1; "" none
        const char *nuevo;
        bool admitido;
    } casos[] = {
        {"A1", "A2", false},   {"A1", "A1", true}, {"ZZ,A1", "A2", false},
        {"A3,A1", "A2", true}, {"", "A2", true},   {"A1", "NO", true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.otras) + " + " + c.nuevo);
        SesionRequerimiento s;
        const QStringList otras = QString::fromLatin1(c.otras).split(u',', Qt::SkipEmptyParts);
        for (int i = 0; i < otras.size(); ++i)
            pongoItem(s, i, otras[i], 1);
        EXPECT_EQ(s.InventarioCompatible(5, QLatin1String(c.nuevo)), c.admitido);
    }
    // The row being edited is not its own reference.
    SesionRequerimiento s;
    pongoItem(s, 0, QStringLiteral("A1"), 1);
    EXPECT_TRUE(s.InventarioCompatible(0, QStringLiteral("A2")));
}

// EliminoNuevo deletes the header but does not give its number back: with the table empty the next
// session still gets 00000002, so the numbering does not come from the highest stored row.
TEST_P(SesionDeRequerimiento, CancellingANewRequisitionRemovesItsHeaderAndUsesItsNumber)
{
    SesionRequerimiento s;
    ASSERT_TRUE(s.TomoNumero(QStringLiteral("D01")));
    ASSERT_TRUE(s.EliminoNuevo());
    EXPECT_TRUE(columna(QStringLiteral("SELECT NUMERO FROM REQCABEZA")).isEmpty());
    SesionRequerimiento otra;
    ASSERT_TRUE(otra.TomoNumero(QStringLiteral("D01")));
    EXPECT_EQ(otra.cabeza.NUMERO(), QStringLiteral("00000002"));
}

TEST_P(SesionDeRequerimiento, AnItemStoredWithAPriceKeepsItAndADeletedOneLeavesWithItsLines)
{
    guardado();
    ejecuto(QStringLiteral("INSERT INTO REQPROV (DEPARTAMENTO,NUMERO,ITEM,PROVEEDOR,ESTADO) "
                           "VALUES ('D01','00000007','01','0000001','N')"));
    SesionRequerimiento s;
    abro(s);
    // Item 03 keeps its stored price of 4 although A2's last purchase price is 3, hence "8:40"
    // below. The new row 3 has no price yet and takes A1's 12.5.
    s.items(2, kCantidad) = QStringLiteral("8");
    pongoItem(s, 3, QStringLiteral("A1"), 1);
    // Takes effect in the tables at once, along with the item's REQPROV line: the check that it is
    // gone comes before Grabo.
    ASSERT_TRUE(s.EliminoItem(0));
    EXPECT_TRUE(s.items(0, kItem).isEmpty());
    EXPECT_TRUE(columna(QStringLiteral("SELECT ITEM FROM REQPROV")).isEmpty());
    ASSERT_TRUE(s.Grabo(false));
    EXPECT_EQ(items(), QStringLiteral("03:A2:8:40 04:A1:1:125"));
}

// Another workstation changes item "01" after this window read the requisition: a save that
// changed only item "03" keeps both changes; one that changed "01" too is refused whole, with
// the window's rows as typed.
TEST_P(SesionDeRequerimiento, AnotherWorkstationsChangeToAnItemIsKeptOrRefusesTheSave)
{
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    for (const bool mismoItem : {false, true}) {
        SCOPED_TRACE(mismoItem ? "the same item" : "another item");
        ejecuto(QStringLiteral("DELETE FROM REQITEMS"));
        ejecuto(QStringLiteral("DELETE FROM REQCABEZA"));
        guardado();
        SesionRequerimiento s;
        abro(s);
        // This write falls between the reading and the save, so the window still holds quantity 1
        // for item 01 while the table has 6.
        otro.actuo([] {
            ASSERT_TRUE(RutinasBaseDatos::EjecutoSentencia(
                QStringLiteral("UPDATE REQITEMS SET CANTIDAD=6 WHERE ITEM='01'"), *ConexionGestion,
                QStringLiteral("prueba")));
        });
        s.items(2, kCantidad) = QStringLiteral("9");
        if (mismoItem)
            s.items(0, kCantidad) = QStringLiteral("2");
        s.itemsCambiados = true;
        if (mismoItem)
            dialogos.respondo(Respuesta::No);
        const auto r = s.Grabo(false);
        dialogos.sinRespuestas();
        if (mismoItem) {
            EXPECT_TRUE(r.porOtroPuesto());
            // Item 03 is still 1: its own change did not clash with anything, but a refused save
            // leaves it out too.
            EXPECT_EQ(items(), QStringLiteral("01:A2:6:40 03:A2:1:40"));
            EXPECT_EQ(s.items(0, kCantidad), QStringLiteral("2")) << "the entry is kept";
            EXPECT_TRUE(dialogos.textos()
                            .join(QLatin1Char(' '))
                            .contains(QStringLiteral("Otro puesto modificó")));
        } else {
            EXPECT_TRUE(r);
            EXPECT_EQ(items(), QStringLiteral("01:A2:6:40 03:A2:9:40"));
        }
        dialogos.olvido();
    }
}

TEST_P(SesionDeRequerimiento, AFailureAtAnyWriteOfTheSaveLeavesNoneOfIt)
{
    guardado();
    const QString antes = items();
    // One save with three kinds of write: the header's observation, the quantity of stored item
    // 01, and a new item 06 in row 5.
    const auto cambio = [this](SesionRequerimiento &s) {
        abro(s);
        s.cabeza.setOBSER(QStringLiteral("urgente"));
        s.items(0, kCantidad) = QStringLiteral("3");
        pongoItem(s, 5, QStringLiteral("A1"), 1);
    };
    QStringList sentencias;
    {
        SesionRequerimiento s;
        cambio(s);
        // With INT_MAX as the limit no statement of this run fails, and the connection notes those
        // the save sends. The session is opened before it, so the reads of abro are not in the
        // list.
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        // Encloses the save, so the rollback below undoes one that succeeded and the rounds that
        // follow start from the data guardado stored.
        Transaccion exterior(*ConexionGestion);
        ASSERT_TRUE(s.Grabo(false));
        sentencias = cuenta.sentencias();
        exterior.rollback();
    }
    int escrituras = 0;
    // Round n makes the n-th statement fail, counted from 1, which is the list's entry n - 1. The
    // two match because a round repeats the same changes on the same data and so sends the same
    // statements in the same order.
    for (int n = 1; n <= sentencias.size(); ++n) {
        // A failed read of the article ends the program, as every read of the records does.
        // An audit row refused stops nothing (its rule is the audit routine's).
        if (sentencias[n - 1].trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) ||
            sentencias[n - 1].contains(QLatin1String("INTO AUDITA")))
            continue;
        ++escrituras;
        SCOPED_TRACE(sentencias[n - 1].toStdString());
        SesionRequerimiento s;
        cambio(s);
        {
            // Kept in its own block so that the connection answers normally again when the tables
            // are read below.
            ConexionQueFalla falla(*ConexionGestion, n);
            EXPECT_FALSE(s.Grabo(false));
        }
        dialogos.olvido();
        EXPECT_EQ(items(), antes);
        // guardado leaves OBSER as NULL, so a value here would mean that the header's update
        // outlived the failed save.
        EXPECT_TRUE(columna(QStringLiteral("SELECT OBSER FROM REQCABEZA WHERE OBSER IS NOT NULL"))
                        .isEmpty());
    }
    EXPECT_GE(escrituras, 3) << "the header's update, an item's update and an insert";
}

TMOX_MOTORES_DE_PRUEBA(SesionDeRequerimiento);

} // namespace
