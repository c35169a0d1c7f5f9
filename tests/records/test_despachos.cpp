// The customs dispatch and lot record on SQLite and on PostgreSQL: the "000000000000" of a
// blank dispatch or lot wherever a key is taken, what an update writes and lists, and what
// keeps a dispatch from being deleted.

#include "ClsDespacho.h"
#include "PruebaRegistros.h"

namespace {

// Built from the class's own constant, so the expected keys and the SQL text below follow it if it
// changes. The table of cases in the first test spells the zeros out and would have to be changed
// by hand.
const QString kCeros = QString::fromLatin1(ClsDespacho::kSinDato);

// The tests share one seeded row of article A1, or a blank one made in the test itself, and add
// the related stock and item rows with plain SQL. Results are checked in the table and in the
// dialogs the record raised.
class Despachos : public PruebaRegistros
{
protected:
    // Only the dispatch and the lot vary. The shipment E-1 and the date 31/01/2027 are the old
    // values that the update test later expects to see in Diferencias.
    void alta(const QString &despacho, const QString &partida)
    {
        ClsDespacho d;
        d.setConexionActiva(*ConexionGestion);
        d.setArticulo(QStringLiteral("A1"));
        d.setDESPACHO(despacho);
        d.setPartida(partida);
        d.setOrigen(QStringLiteral("01"));
        d.setEMBARQUE(QStringLiteral("E-1"));
        d.setFECHAVTO(QDate(2027, 1, 31));
        ASSERT_TRUE(d.Grabar(QStringLiteral("I")));
        EXPECT_TRUE(d.Diferencias().isEmpty()) << "the copy is taken with the insert";
    }
};

TEST_P(Despachos, UnDespachoOPartidaEnBlancoEsDeCerosEnCadaClave)
{
    ClsDespacho d;
    d.setConexionActiva(*ConexionGestion);
    d.setArticulo(QStringLiteral("A1"));
    ASSERT_TRUE(d.Grabar(QStringLiteral("I")));
    // The zeros must appear in the record as well as in the row, so that its key matches the row
    // it has just inserted.
    EXPECT_EQ(d.DESPACHO(), kCeros);
    EXPECT_EQ(d.Partida(), kCeros);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM DESPACHO WHERE DESPACHO='") + kCeros +
                     QStringLiteral("' AND PARTIDA='") + kCeros +
                     QStringLiteral("' AND OBSER IS NULL AND FECHAVTO IS NULL")),
              1);

    // One field serves for both the dispatch and the lot that the record holds before the calls.
    struct Caso
    {
        const char *nombre;
        const char *articulo, *despacho, *partida;
        const char *despachoDelRegistro; // what the record holds before the call
    };
    // The zeros are reached in three ways: from blank arguments over a blank record, from the
    // record's own properties when no argument is given, and from explicit arguments. All three
    // must find the one row inserted above.
    const Caso casos[] = {
        {"solo el articulo", "A1", "", "", ""},
        {"las propiedades", "", "", "", "000000000000"},
        {"ceros dados", "A1", "000000000000", "000000000000", ""},
    };
    for (const Caso &k : casos) {
        // A new record for each case keeps a key read in one turn from helping the next. It holds
        // A1 because the second case passes no article and depends on the record for it.
        ClsDespacho l;
        l.setConexionActiva(*ConexionGestion);
        l.setArticulo(QStringLiteral("A1"));
        l.setDESPACHO(QString::fromLatin1(k.despachoDelRegistro));
        l.setPartida(QString::fromLatin1(k.despachoDelRegistro));
        EXPECT_TRUE(l.Existe(QString::fromLatin1(k.articulo), QString::fromLatin1(k.despacho),
                             QString::fromLatin1(k.partida)))
            << k.nombre;
        EXPECT_TRUE(l.Leer(QString::fromLatin1(k.articulo), QString::fromLatin1(k.despacho),
                           QString::fromLatin1(k.partida)))
            << k.nombre;
        EXPECT_TRUE(l.VerificarEliminacion(QString::fromLatin1(k.articulo),
                                           QString::fromLatin1(k.despacho),
                                           QString::fromLatin1(k.partida)))
            << k.nombre;
    }
    // The message shows the key asked for, its parts joined by slashes, and not the zeros the
    // record held.
    EXPECT_FALSE(d.Leer(QStringLiteral("A1"), QStringLiteral("D1"), QStringLiteral("L1"), true));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Despacho A1/D1/L1 Inexistente."));
    EXPECT_EQ(dialogos.titulos().last(), QStringLiteral("Leyendo Despacho"));
    ClsDespacho otro;
    otro.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(otro.Eliminar(QStringLiteral("A1"), {}, {}));
    EXPECT_EQ(filas(QStringLiteral("DESPACHO")), 0) << "a blank dispatch and lot are the zeros";
}

TEST_P(Despachos, LaModificacionEscribeSoloLoCambiadoYLoDescribe)
{
    alta(QStringLiteral("D1"), QStringLiteral("L1"));
    ClsDespacho d;
    d.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(d.Leer(QStringLiteral("A1"), QStringLiteral("D1"), QStringLiteral("L1")));
    EXPECT_TRUE(sentenciasDe([&] { return d.Grabar(QStringLiteral("U")); }).isEmpty());
    EXPECT_TRUE(d.Diferencias().isEmpty());
    d.setEMBARQUE(QStringLiteral("E-2"));
    d.setFECHAVTO(QDate(2027, 6, 30));
    const QStringList escritas = sentenciasDe([&] { return d.Grabar(QStringLiteral("U")); });
    ASSERT_EQ(escritas.size(), 1);
    // The SET list names just the two columns that were changed, with their values bound as
    // parameters.
    EXPECT_TRUE(
        escritas[0].startsWith(QLatin1String("UPDATE DESPACHO SET EMBARQUE=?,FECHAVTO=? WHERE")));
    // The change is still described after the save: the update leaves the old values in place for
    // Diferencias, whereas the insert in alta leaves no differences.
    EXPECT_EQ(d.Diferencias(),
              QStringLiteral("EMBARQUE = E-1 - E-2 ; FECHAVTO = 31/01/2027 - 30/06/2027"));

    // A date of 0 through the column's name is no date, stored as NULL; no such column raises.
    d.setPropiedad(QStringLiteral("fechadesp"), QDate(2026, 5, 1));
    // A real date is stored first so that the 0 has something to clear. The column was NULL from
    // the insert, and without this step the check would pass even if the 0 were ignored.
    ASSERT_TRUE(d.Grabar(QStringLiteral("U")));
    d.setPropiedad(QStringLiteral("fechadesp"), 0);
    ASSERT_TRUE(d.Grabar(QStringLiteral("U")));
    EXPECT_TRUE(campo(QStringLiteral("SELECT FECHADESP FROM DESPACHO")).isNull());
    EXPECT_FALSE(d.Propiedad(QStringLiteral("XYZ")).isValid());
    EXPECT_EQ(d.Error().Number, RegistroBase::kPropiedadInexistente);

    // A key changed since the read moves no row and writes none of another.
    d.setPartida(QStringLiteral("L2"));
    d.setOBSER(QStringLiteral("otra"));
    EXPECT_FALSE(d.Grabar(QStringLiteral("U")));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM DESPACHO WHERE PARTIDA='L1' AND "
                                    "OBSER IS NULL")),
              1);
}

TEST_P(Despachos, SoloLosItemsImpidenEliminarlo)
{
    alta(QStringLiteral("D1"), QStringLiteral("L1"));
    // The stock row matches the article, dispatch and lot exactly and has units, so it would block
    // the deletion if stock counted.
    ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES) "
                           "VALUES ('A1','01','D1','L1',5)"));
    ClsDespacho d;
    d.setConexionActiva(*ConexionGestion);
    EXPECT_TRUE(d.VerificarEliminacion(QStringLiteral("A1"), QStringLiteral("D1"),
                                       QStringLiteral("L1"), true))
        << "stock alone does not keep it";
    // The item carries the same three values. It is the only thing added between the two calls, so
    // the change of result can come from nothing else.
    ejecuto(QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,"
                           "DESPACHO,PARTIDA) VALUES ('2026-05-04','EN','000100000001','X',"
                           "'0001','A1','D1','L1')"));
    EXPECT_FALSE(d.VerificarEliminacion(QStringLiteral("A1"), QStringLiteral("D1"),
                                        QStringLiteral("L1"), true));
    // Stops the test here if no message was shown, because last() must not be called on an empty
    // list.
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Despacho/Partida Con Movimientos en Items. No puede ser Eliminado."));
    EXPECT_EQ(dialogos.titulos().last(), QStringLiteral("Verificando Eliminación"));
}

// Instantiates the suite; without it the tests above would not run.
TMOX_MOTORES_DE_PRUEBA(Despachos);

} // namespace
