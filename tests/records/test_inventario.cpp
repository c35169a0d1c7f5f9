// The inventory count record on SQLite and on PostgreSQL: its key, its sizes only with sizes in
// use, the update of what changed and the messages of a count missing or already there.

#include "ClsInventar.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "PruebaRegistros.h"

#include <climits>
#include <functional>

namespace {

// TEST_P cases on this fixture run once for each engine, and the records they build work through
// the connection held in ConexionGestion, so a setting changed on it reaches every record that
// uses it.
class Inventario : public PruebaRegistros
{
protected:
    // Turns the sizes flag off again before the base class tears down. This also runs when an
    // ASSERT ends a test early, so the flag does not stay on.
    void TearDown() override
    {
        ConexionGestion->Talle = false;
        PruebaRegistros::TearDown();
    }
    // Fills a record without saving it. The deposit is the only part of the key that varies, so
    // two calls with the same deposit give the same key.
    static void conteo(ClsInventar &c, const QString &deposito = QStringLiteral("01"))
    {
        c.setConexionActiva(*ConexionGestion);
        c.setArticulo(QStringLiteral("A1"));
        c.setDeposito(deposito);
        c.setDESPACHO(QStringLiteral("000000000000"));
        c.setPartida(QStringLiteral("000000000000"));
        c.setFecha(QDate(2026, 6, 30));
        c.setStock(5.25);
        c.setBULTOS(1);
    }
};

TEST_P(Inventario, UnConteoPorClaveYElSegundoDeLaMismaClaveNoEntra)
{
    ClsInventar c;
    conteo(c);
    ASSERT_TRUE(c.Grabar(QStringLiteral("I")));
    ClsInventar otro;
    conteo(otro, QStringLiteral("02"));
    ASSERT_TRUE(otro.Grabar(QStringLiteral("I"))) << "another deposit is another count";
    ClsInventar repetido;
    conteo(repetido);
    EXPECT_FALSE(repetido.Grabar(QStringLiteral("I"))) << "the key is unique";
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INVENTAR")), 2);

    // Starts with a connection and no values, so what it returns later must have come from the
    // row.
    ClsInventar leido;
    leido.setConexionActiva(*ConexionGestion);
    // The final true asks for the dialog checked below; the Existe call at the end of the test
    // leaves it out.
    EXPECT_TRUE(leido.Existe(QStringLiteral("A1"), QStringLiteral("01"),
                             QStringLiteral("000000000000"), QStringLiteral("000000000000"), true));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Inventario Existente."));
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Leyendo Inventario"));
    ASSERT_TRUE(leido.Leer(QStringLiteral("A1"), QStringLiteral("01"),
                           QStringLiteral("000000000000"), QStringLiteral("000000000000")));
    EXPECT_EQ(leido.Fecha(), QDate(2026, 6, 30));
    EXPECT_DOUBLE_EQ(leido.Stock(), 5.25);
    // Names are matched without regard to case. An unknown one gives an invalid QVariant and sets
    // the record's Error instead of showing a dialog.
    EXPECT_DOUBLE_EQ(leido.Propiedad(QStringLiteral("stock")).toDouble(), 5.25);
    EXPECT_FALSE(leido.Propiedad(QStringLiteral("UNIDADES")).isValid());
    EXPECT_EQ(leido.Error().Number, RegistroBase::kPropiedadInexistente);

    // A missing count says so and leaves what the record held.
    EXPECT_FALSE(leido.Leer(QStringLiteral("A9"), {}, {}, {}, true));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Inventario Inexistente."));
    EXPECT_EQ(leido.Articulo(), QStringLiteral("A1"));
    EXPECT_DOUBLE_EQ(leido.Stock(), 5.25);

    // No key is passed, so the record deletes the one it holds. That is still A1 in deposit 01,
    // because the failed read changed nothing.
    ASSERT_TRUE(leido.Eliminar());
    EXPECT_FALSE(leido.Existe(QStringLiteral("A1"), QStringLiteral("01"),
                              QStringLiteral("000000000000"), QStringLiteral("000000000000")));
}

TEST_P(Inventario, UnCambioDeFechaSoloEscribeLaFechaYLasCantidadesQuedan)
{
    ClsInventar c;
    conteo(c);
    ASSERT_TRUE(c.Grabar(QStringLiteral("I")));
    // The insert leaves the saved values as the base for comparison, so the same object can update
    // at once without a read and only FECHA differs.
    c.setFecha(QDate(2026, 7, 1));
    const QStringList s = sentenciasDe([&] { return c.Grabar(QStringLiteral("U")); });
    ASSERT_EQ(s.size(), 1);
    EXPECT_TRUE(s[0].contains(QStringLiteral("FECHA")));
    EXPECT_FALSE(s[0].contains(QStringLiteral("STOCK"))) << s[0].toStdString();
    // The list survives the save and shows old value, then new, with dates as day/month/year.
    EXPECT_EQ(c.Diferencias(), QStringLiteral("FECHA = 30/06/2026 - 01/07/2026"));
    EXPECT_EQ(campo(QStringLiteral("SELECT STOCK FROM INVENTAR")).toDouble(), 5.25);
    EXPECT_EQ(campo(QStringLiteral("SELECT BULTOS FROM INVENTAR")).toDouble(), 1);
}

TEST_P(Inventario, LosTallesSoloSeEscribenYLeenConTallesEnUso)
{
    ClsInventar sin;
    conteo(sin);
    // Index 3 is column STKTALLE03: the index is padded to two digits.
    sin.setSTKTALLE(3, 2);
    const QStringList sinTalle = sentenciasDe([&] { return sin.Grabar(QStringLiteral("I")); });
    for (const QString &s : sinTalle)
        EXPECT_FALSE(s.contains(QStringLiteral("STKTALLE"))) << s.toStdString();
    EXPECT_DOUBLE_EQ(sin.Propiedad(QStringLiteral("STKTALLE03")).toDouble(), 2)
        << "kept in memory all the same";
    EXPECT_EQ(campo(QStringLiteral("SELECT STKTALLE03 FROM INVENTAR")).toDouble(), 0);

    ConexionGestion->Talle = true;
    ClsInventar con;
    conteo(con, QStringLiteral("02"));
    con.setSTKTALLE(0, 2);
    con.setSTKTALLE(1, 3);
    const QStringList conTalle = sentenciasDe([&] { return con.Grabar(QStringLiteral("I")); });
    ASSERT_EQ(conTalle.size(), 1);
    // Indexes 00 to 14 make 15 columns. Two were set above, so the other thirteen are written as
    // 0.
    EXPECT_EQ(conTalle[0].count(QStringLiteral("STKTALLE")), 15) << "every size, those at 0 too";
    ClsInventar leido;
    leido.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(leido.Leer(QStringLiteral("A1"), QStringLiteral("02"),
                           QStringLiteral("000000000000"), QStringLiteral("000000000000")));
    EXPECT_DOUBLE_EQ(leido.STKTALLE(1), 3);
    // Here the list is read before any save: 3 came from the row and 4 is only in memory.
    leido.setSTKTALLE(1, 4);
    EXPECT_EQ(leido.Diferencias(), QStringLiteral("STKTALLE01 = 3 - 4"));
}

TMOX_MOTORES_DE_PRUEBA(Inventario);

} // namespace
