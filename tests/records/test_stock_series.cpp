// Stock balances and serial numbers on SQLite and on PostgreSQL: what an item moves, when a row
// goes, what another workstation's clean-up leaves, and the serial's record.

#include "Bloqueador.h"
#include "ClsItitems.h"
#include "ClsNroserie.h"
#include "ClsStock.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "PruebaRegistros.h"

#include <climits>
#include <functional>

namespace {

// Most tests here post through aplico and read the row back with fila, both on article A1 and
// deposit 01. Sizes count only while Talle is on in the shared connection, so a test that needs
// them turns it on itself.
class StockYSeries : public PruebaRegistros
{
protected:
    // Talle belongs to the global connection object. Turning it off here, and not at the end of
    // the test that uses it, also covers a test cut short by an ASSERT. It comes before the base
    // class takes down what it set up.
    void TearDown() override
    {
        ConexionGestion->Talle = false;
        PruebaRegistros::TearDown();
    }
    // ARTICULO goes in with blanks around it while the rows are looked for under 'A1', so every
    // posting also checks that the article is trimmed. REGISTRO is "01", the value that fila
    // expects in DEPOSITO.
    static void item(ClsItitems &i, int signo, double unidades, double piezas,
                     const QString &despacho = {}, const QString &partida = {})
    {
        i.setConexionActiva(*ConexionGestion);
        i.setARTICULO(QStringLiteral(" A1 "));
        i.setREGISTRO(QStringLiteral("01"));
        i.setDESPACHO(despacho);
        i.setPARTIDA(partida);
        i.setSIGNO(signo);
        i.setUNIDADES(unidades);
        i.setPIEZAS(piezas);
        i.setBULTOS(99); // packages of the document; stock takes the pieces
    }
    // Posts one item and returns what ActualizarStock answers. completo runs after the common
    // fields are set, so it can add sizes or replace any of them. cn posts through another
    // connection in place of ConexionGestion.
    static bool aplico(const QString &opcion, int signo, double unidades, double piezas,
                       const QString &despacho = {}, const QString &partida = {},
                       const std::function<void(ClsItitems &)> &completo = {},
                       clsConexion *cn = nullptr)
    {
        ClsItitems i;
        item(i, signo, unidades, piezas, despacho, partida);
        if (cn != nullptr)
            i.setConexionActiva(*cn);
        if (completo)
            completo(i);
        ClsStock s;
        // Taken from the item and not from ConexionGestion, so that item and stock work on the
        // same connection when cn is given.
        s.setConexionActiva(*i.ConexionActiva());
        return s.ActualizarStock(opcion, i, 2);
    }
    // "units/packages" of the row, "-" when there is none.
    QString fila(const QString &despacho = QStringLiteral("0"),
                 const QString &partida = QStringLiteral("0"))
    {
        // Looks the row up by its full key: article, deposit, dispatch and lot. The "0" defaults
        // are what an item without dispatch or lot is stored under.
        Recordset rst = LecturaDe(*ConexionGestion,
                                  QStringLiteral("SELECT UNIDADES, BULTOS FROM STOCK WHERE "
                                                 "ARTICULO='A1' AND DEPOSITO='01' AND "
                                                 "DESPACHO=? AND PARTIDA=?"),
                                  {despacho, partida});
        if (rst.Eof())
            return QStringLiteral("-");
        // QString::number keeps six significant digits and drops trailing zeros: 10 and 2 read
        // "10/2", and 1.23456 still shows whole.
        return QString::number(rst.Fields(0).toDouble()) + QLatin1Char('/') +
               QString::number(rst.Fields(1).toDouble());
    }
    // Fills a unit that has come in and has not gone out, without saving it. The exit, customer
    // and remarks stay empty unless the test sets them.
    static void serie(ClsNroserie &s, const QString &numero)
    {
        s.setConexionActiva(*ConexionGestion);
        s.setArticulo(QStringLiteral("A1"));
        s.setNUMERO(numero);
        s.setFECENTRADA(QDate(2026, 3, 1));
        s.setCOMENTRADA(QStringLiteral("000100000001"));
        s.setDeposito(QStringLiteral("01"));
    }
};

TEST_P(StockYSeries, CadaItemMueveSuFilaSegunSuSignoYLaOpcion)
{
    struct Paso
    {
        const char *opcion;
        int signo;
        double unidades;
        double piezas;
        const char *queda; // the row afterwards
    };
    // Each step starts from the row the one before left, so the order matters and a step put in
    // between changes all that follow. For example, "B" with sign 1 and 4/1 takes 10/2 down to
    // 6/1.
    const Paso pasos[] = {
        {"A", 1, 10, 2, "10/2"},     // an entry inserts the row, dispatch and lot "0"
        {"A", 0, 5, 5, "10/2"},      // a sign 0 moves nothing
        {"B", 0, 5, 5, "10/2"},      //   whatever the option
        {"B", 1, 4, 1, "6/1"},       // any option but "A" reverses
        {"a", 1, 1, 0, "5/1"},       //   "a" included
        {"A", -1, 5, 0, "0/1"},      // packages left keep the row
        {"A", 1, 0, -1, "-"},        // nothing left: deleted
        {"A", -1, 2.5, 0, "-2.5/0"}, // an exit without a row leaves it negative
        {"B", -1, 2.5, 0, "-"},      // and its reversal deletes it again
        {"A", 1, 0, 0, "-"},         // inserted empty and cleaned up at once
    };
    for (const Paso &p : pasos) {
        // Names the step in a failure message, as the assertions are the same for all of them.
        SCOPED_TRACE(std::string(p.opcion) + " " + std::to_string(p.signo) + " " +
                     std::to_string(p.unidades));
        ASSERT_TRUE(aplico(QLatin1String(p.opcion), p.signo, p.unidades, p.piezas));
        EXPECT_EQ(fila(), QLatin1String(p.queda));
    }
    // With sign 0 no statement goes out at all, which is more than the row staying as it was.
    EXPECT_TRUE(sentenciasDe([] { return aplico(QStringLiteral("A"), 0, 1, 1); }).isEmpty());

    // Dispatch and lot as the item gives them, "000000000000" included.
    ASSERT_TRUE(aplico(QStringLiteral("A"), 1, 3, 0, QStringLiteral(" D1 "),
                       QStringLiteral("000000000000")));
    // The dispatch " D1 " is found without its blanks, while the lot of twelve zeros is kept as it
    // is and not turned into "0".
    EXPECT_EQ(fila(QStringLiteral("D1"), QStringLiteral("000000000000")), QStringLiteral("3/0"));
}

TEST_P(StockYSeries, UnaAltaNoSeRedondeaYLasSiguientesSi)
{
    // The first posting finds no row and inserts 1.23456 and 0.005 as they come. The second adds 1
    // and 0: the units go from 2.23456 to 2.23, and the packages from 0.005 to 0.01 though nothing
    // was added to them, since the whole balance is rounded.
    ASSERT_TRUE(aplico(QStringLiteral("A"), 1, 1.23456, 0.005));
    EXPECT_EQ(fila(), QStringLiteral("1.23456/0.005")) << "an insert keeps what the item says";
    ASSERT_TRUE(aplico(QStringLiteral("A"), 1, 1, 0));
    EXPECT_EQ(fila(), QStringLiteral("2.23/0.01")) << "an update rounds the new balance";
}

TEST_P(StockYSeries, LosTallesSoloConTalleYUnTalleConSaldoConservaLaFila)
{
    // Sets all 15 sizes, with 2 in size 3 and 0 in the others, so a single column shows what was
    // posted.
    const auto talles = [](ClsItitems &i) {
        for (int n = 0; n < 15; ++n)
            i.setCANTALLE(n, n == 3 ? 2 : 0);
    };
    const QStringList sin =
        sentenciasDe([&] { return aplico(QStringLiteral("A"), 1, 2, 0, {}, {}, talles); });
    // With Talle off no statement may name a size column, even though the item carries sizes.
    for (const QString &s : sin)
        EXPECT_FALSE(s.contains(QStringLiteral("TALLE"))) << s.toStdString();
    ASSERT_TRUE(aplico(QStringLiteral("A"), -1, 2, 0, {}, {}, talles));
    EXPECT_EQ(fila(), QStringLiteral("-")) << "without sizes the sizes are not looked at";

    // From here the item's sizes count. The row was deleted just above, so the next posting is an
    // insert.
    ConexionGestion->Talle = true;
    const QStringList con =
        sentenciasDe([&] { return aplico(QStringLiteral("A"), 1, 2, 0, {}, {}, talles); });
    ASSERT_GE(con.size(), 1);
    // One statement inserts the row or adds to the one there: every size among the columns
    // inserted, and each set from itself twice and its sum once.
    const auto cuentaTalles = [](const QString &s) { return s.count(QStringLiteral("TALLE")); };
    // The 15 are the names in the insert's column list, and the 45 are three mentions for each of
    // 15 sizes in the update part.
    EXPECT_EQ(cuentaTalles(con[0]), 15 + 45) << con[0].toStdString();
    const QStringList cambio =
        sentenciasDe([&] { return aplico(QStringLiteral("A"), 1, 1, 0, {}, {}, talles); });
    EXPECT_EQ(cuentaTalles(cambio[0]), 15 + 45) << "every size, each from itself";
    // Two postings with 2 in size 3 each: 2 + 2 = 4. The units meanwhile are 2 + 1 = 3, which the
    // next posting takes away without touching any size.
    EXPECT_EQ(campo(QStringLiteral("SELECT TALLE03 FROM STOCK")).toDouble(), 4);

    // Units and packages at 0 with a size left: the row holds something and stays.
    ASSERT_TRUE(aplico(QStringLiteral("A"), -1, 3, 0));
    EXPECT_EQ(fila(), QStringLiteral("0/0"));
    ClsStock s;
    s.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(s.Leer(QStringLiteral("A1"), QStringLiteral("01"), QStringLiteral("0"),
                       QStringLiteral("0")));
    EXPECT_DOUBLE_EQ(s.Talle(3), 4);
    EXPECT_DOUBLE_EQ(s.Propiedad(QStringLiteral("talle03")).toDouble(), 4);
    // Sizes run from TALLE00 to TALLE14, so TALLE15 is the first name past the end and gives the
    // error of an unknown property.
    EXPECT_FALSE(s.Propiedad(QStringLiteral("TALLE15")).isValid());
    EXPECT_EQ(s.Error().Number, RegistroBase::kPropiedadInexistente);
    // Takes the 4 left in size 3 back to 0. The posting that uses it moves no units or packages,
    // so the size alone decides that the row goes.
    const auto fuera = [](ClsItitems &i) {
        for (int n = 0; n < 15; ++n)
            i.setCANTALLE(n, n == 3 ? -4 : 0);
    };
    ASSERT_TRUE(aplico(QStringLiteral("A"), 1, 0, 0, {}, {}, fuera));
    EXPECT_EQ(fila(), QStringLiteral("-")) << "nothing left in any size: deleted";

    // A row written while sizes were not kept has them empty: they count from 0.
    ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                           "BULTOS) VALUES ('A1','01','0','0',1,0)"));
    // In SQL, NULL + 2 is NULL, and the column would stay empty. Size 3 must read 2 after this
    // posting.
    ASSERT_TRUE(aplico(QStringLiteral("A"), 1, 1, 0, {}, {}, talles));
    EXPECT_EQ(campo(QStringLiteral("SELECT TALLE03 FROM STOCK")).toDouble(), 2);
    ejecuto(QStringLiteral("DELETE FROM STOCK"));

    // Sizes are read only while the company works with them.
    ConexionGestion->Talle = false;
    ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                           "BULTOS,TALLE00) VALUES ('A1','02','0','0',1,0,7)"));
    ASSERT_TRUE(s.Leer(QStringLiteral("A1"), QStringLiteral("02"), QStringLiteral("0"),
                       QStringLiteral("0")));
    EXPECT_DOUBLE_EQ(s.Talle(0), 0);
    EXPECT_DOUBLE_EQ(s.UNIDADES(), 1);
}

TEST_P(StockYSeries, LeerYExistirDelStock)
{
    ASSERT_TRUE(aplico(QStringLiteral("A"), 1, 3, 1));
    ClsStock s;
    s.setConexionActiva(*ConexionGestion);
    s.setArticulo(QStringLiteral("A1"));
    // Deposit "09" has no row, so the read with all keys blank fails on the record's own fields.
    // The calls with "01" then replace the deposit alone and take the other three keys from the
    // record.
    s.setDeposito(QStringLiteral("09"));
    s.setDESPACHO(QStringLiteral("0"));
    s.setPartida(QStringLiteral("0"));
    // A value no row holds, so a failed read that cleared or overwrote the fields would show.
    s.setUNIDADES(42);
    EXPECT_FALSE(s.Leer({}, {}, {}, {}, true));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Stock Inexistente."));
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Leyendo Stock"));
    EXPECT_DOUBLE_EQ(s.UNIDADES(), 42) << "fields untouched";
    EXPECT_TRUE(s.Existe({}, QStringLiteral("01"), {}, {}, true));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Stock Existente."));
    ASSERT_TRUE(s.Leer({}, QStringLiteral("01"), {}, {}));
    EXPECT_DOUBLE_EQ(s.UNIDADES(), 3);
    EXPECT_DOUBLE_EQ(s.BULTOS(), 1);
}

// Another workstation's posting empties the row and deletes it, and holds its transaction; this
// one's posting to the same row meanwhile must not vanish with the deleted row.
TEST_P(StockYSeries, UnaLimpiezaDeOtroPuestoNoSeLlevaLasUnidadesDeEste)
{
    ASSERT_TRUE(aplico(QStringLiteral("A"), 1, 4, 0));
    // The other workstation takes out all 4 units on its own connection, which deletes the row,
    // and its transaction stays open until confirmo.
    Bloqueador otro(*base, *ConexionGestion, [](clsConexion &cn) {
        return aplico(QStringLiteral("A"), -1, 4, 0, {}, {}, {}, &cn);
    });
    ASSERT_TRUE(otro.bloquea());
    ASSERT_TRUE(aplico(QStringLiteral("A"), 1, 5, 0));
    ASSERT_TRUE(otro.confirmo());
    // Both postings count: 4 - 4 + 5 = 5. A "-" would mean that the 5 units went with the deleted
    // row, and "9/0" that the other workstation's exit was lost.
    EXPECT_EQ(fila(), QStringLiteral("5/0"));
}

TEST_P(StockYSeries, ElNumeroDeSerieSeGrabaLeeYModificaPorSusColumnas)
{
    ClsNroserie s;
    serie(s, QStringLiteral("SN-1"));
    // Remarks made only of blanks are stored as NULL, as the query below checks.
    s.setOBSER(QStringLiteral("   "));
    const QStringList alta = sentenciasDe([&] { return s.Grabar(QStringLiteral("I")); });
    ASSERT_EQ(alta.size(), 1);
    // The insert names all 15 columns, the empty ones included, in contrast with the update
    // further down, which names only what changed.
    EXPECT_TRUE(alta[0].startsWith(QStringLiteral(
        "INSERT INTO NROSERIE (ARTICULO,NUMERO,FECENTRADA,COMENTRADA,PROVEEDOR,RAZSOCPROV,"
        "FECSALIDA,COMSALIDA,CLIENTE,RAZSOCCLI,DEPOSITO,FECHAVTO,DESPACHO,PARTIDA,OBSER)")));
    EXPECT_TRUE(s.Diferencias().isEmpty());
    EXPECT_TRUE(campo(QStringLiteral("SELECT OBSER FROM NROSERIE")).isNull());
    ClsNroserie doble;
    serie(doble, QStringLiteral("SN-1"));
    EXPECT_FALSE(doble.Grabar(QStringLiteral("I"))) << "one number once per article";

    ClsNroserie l;
    l.setConexionActiva(*ConexionGestion);
    // Stays in place after the failed read of SN-9, and is replaced by the empty remarks once SN-1
    // is read.
    l.setOBSER(QStringLiteral("queda"));
    // The message carries the number asked for, here SN-9, though the record itself holds none
    // yet.
    EXPECT_FALSE(l.Leer(QStringLiteral("A1"), QStringLiteral("SN-9"), true));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Nroserie SN-9 Inexistente."));
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Leyendo Numero de Serie"));
    EXPECT_EQ(l.OBSER(), QStringLiteral("queda"));
    EXPECT_TRUE(l.Existe(QStringLiteral("A1"), QStringLiteral("SN-1"), true));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Nroserie SN-1 Existente."));
    ASSERT_TRUE(l.Leer(QStringLiteral("A1"), QStringLiteral("SN-1")));
    EXPECT_EQ(l.OBSER(), QString());
    // The NULL remarks were read as an empty string. That must not count as a change, or opening
    // and saving a serial would write to it.
    EXPECT_TRUE(sentenciasDe([&] { return l.Grabar(QStringLiteral("U")); }).isEmpty());

    l.setOBSER(QStringLiteral("rayado"));
    const QStringList u = sentenciasDe([&] { return l.Grabar(QStringLiteral("U")); });
    ASSERT_EQ(u.size(), 1);
    EXPECT_TRUE(u[0].startsWith(QStringLiteral("UPDATE NROSERIE SET OBSER=? WHERE")));
    // The old value is empty, which leaves two blanks between the equals sign and the dash.
    EXPECT_EQ(l.Diferencias(), QStringLiteral("OBSER =  - rayado")) << "kept for the audit";

    // The unit goes out and comes back: an exit cleared through the property is NULL again.
    l.setFECSALIDA(QDate(2026, 4, 2));
    l.setCOMSALIDA(QStringLiteral("000100000077"));
    ASSERT_TRUE(l.Grabar(QStringLiteral("U")));
    ASSERT_TRUE(l.Leer(QStringLiteral("A1"), QStringLiteral("SN-1")));
    // Through the property, 0 clears a date and an empty string clears a text. The name is found
    // in lower case as well.
    ASSERT_TRUE(l.setPropiedad(QStringLiteral("fecsalida"), 0));
    ASSERT_TRUE(l.setPropiedad(QStringLiteral("COMSALIDA"), QString()));
    ASSERT_TRUE(l.Grabar(QStringLiteral("U")));
    EXPECT_TRUE(campo(QStringLiteral("SELECT FECSALIDA FROM NROSERIE")).isNull());
    EXPECT_EQ(l.Propiedad(QStringLiteral("obser")), l.Propiedad(QStringLiteral("OBSER")));
    EXPECT_FALSE(l.Propiedad(QStringLiteral("OBSERVACION")).isValid());
    EXPECT_EQ(l.Error().Description, QStringLiteral("La propiedad no existe"));

    // A number changed since the read would update another serial or none: refused.
    ASSERT_TRUE(l.Leer(QStringLiteral("A1"), QStringLiteral("SN-1")));
    ClsNroserie otro;
    serie(otro, QStringLiteral("SN-2"));
    ASSERT_TRUE(otro.Grabar(QStringLiteral("I")));
    l.setNUMERO(QStringLiteral("SN-2"));
    l.setOBSER(QStringLiteral("pisaría la SN-2"));
    // Forgets the earlier messages, so the check after the save can only be met by a message of
    // this save.
    dialogos.olvido();
    EXPECT_FALSE(l.Grabar(QStringLiteral("U")));
    EXPECT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM NROSERIE WHERE NUMERO = 'SN-2' AND "
                                    "OBSER IS NOT NULL")),
              0);
}

TEST_P(StockYSeries, UnNumeroConHistoriaNoSePuedeEliminar)
{
    // Only the two columns this test fills. SN-1 gets a movement and SN-2 none.
    ejecuto(QStringLiteral("CREATE TABLE ITSERIE (ARTICULO VARCHAR(20), NROSERIE VARCHAR(15))"));
    ejecuto(QStringLiteral("INSERT INTO ITSERIE (ARTICULO, NROSERIE) VALUES ('A1', 'SN-1')"));
    // Both serials are saved alike, without an exit, so the movement in ITSERIE is all that tells
    // them apart.
    for (const char *n : {"SN-1", "SN-2"}) {
        ClsNroserie s;
        serie(s, QLatin1String(n));
        ASSERT_TRUE(s.Grabar(QStringLiteral("I")));
    }
    ClsNroserie s;
    s.setConexionActiva(*ConexionGestion);
    EXPECT_FALSE(s.VerificarEliminacion(QStringLiteral("A1"), QStringLiteral("SN-1"), true))
        << "a unit in stock that a voucher item carried once";
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Numero de Serie Con Movimientos en Items. No puede ser Eliminado."));
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Verificando Eliminación"));
    // SN-2 has no movements, so it passes the check and is then deleted in a separate call. The
    // one row left at the end is SN-1.
    EXPECT_TRUE(s.VerificarEliminacion(QStringLiteral("A1"), QStringLiteral("SN-2")));
    ASSERT_TRUE(s.Eliminar(QStringLiteral("A1"), QStringLiteral("SN-2")));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM NROSERIE")), 1);
}

// Runs the suite on the engines under test; without it the TEST_P bodies above would not run.
TMOX_MOTORES_DE_PRUEBA(StockYSeries);

} // namespace
