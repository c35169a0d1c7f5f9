// The production records on SQLite and on PostgreSQL: the order's insert, update and changes in
// their column orders, the update that has nothing to write, the sizes by index and by name,
// NPI only at its installation, the deletion of a whole order, a read on a table without the
// size columns; the composition's row written once, its empty substitute and its one table.

#include "ClsComposic.h"
#include "ClsOrdprod.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "EmpresaDePrueba.h"
#include "Esquema.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

// Exercises the production order and composition records through a real database, once per test
// engine. The usual path is to fill a record, store it with Grabar("I") or Grabar("U"), then read
// it back into a second object or query the table directly, so a value left in memory cannot pass
// for a stored one. The tests share the ConexionGestion connection and its NMOD setting, which
// decides whether the NPI column is written and read; a test that needs NPI sets NMOD before its
// first write or read, and the fixture clears it afterwards.
class RegistrosProduccion : public EmpresaDePrueba
{
protected:
    void TearDown() override
    {
        // Two tests set NMOD to ZAPU. Clearing it here, before the base teardown, keeps that value
        // away from tests that expect no NPI column.
        ConexionGestion->NMOD.clear();
        EmpresaDePrueba::TearDown();
    }
    // Runs one write and returns the SQL statements the connection saw meanwhile. The write must
    // also report success, so an empty list means "nothing to write", not "failed".
    QStringList sentenciasDe(const std::function<bool()> &escritura)
    {
        // The failure point is INT_MAX statements away, so this object only records. It has to
        // exist before the write starts.
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        EXPECT_TRUE(escritura());
        return cuenta.sentencias();
    }
    // Fills an order whose number is fixed at 00000001; a test that needs another number overrides
    // it afterwards. Size indexes start at 0 while column names start at 1: AUTILT(0) is AUTILT1
    // and UTILIT(14) is UTILIT15, the first and last sizes. NPI is given a value here so that its
    // absence from the SQL proves something.
    static void orden(ClsOrdprod &o, const QString &item)
    {
        o.setNUMERO(QStringLiteral("00000001"));
        o.setITEM(item);
        o.setArticulo(QStringLiteral("P1"));
        o.setDeposito(QStringLiteral("01"));
        o.setFECEMISION(QDate(2026, 3, 2));
        o.setAPRODUCIR(10);
        o.setAUTILT(0, 4);
        o.setUTILIT(14, 1.5);
        o.setNPI(QStringLiteral("N-1"));
    }
    // Counts rows by fetching one ITEM per row, so the header row 0000 is included.
    int filasOrden(const QString &numero)
    {
        return columna(QStringLiteral("SELECT ITEM FROM ORDPROD WHERE NUMERO = '") + numero +
                       QLatin1Char('\''))
            .size();
    }
};

TEST_P(RegistrosProduccion, LaOrdenSeInsertaEnSuOrdenDeColumnasYSoloCambiaLoCambiado)
{
    ClsOrdprod o;
    orden(o, ClsOrdprod::Cabecera);
    const QStringList alta = sentenciasDe([&] { return o.Grabar(QStringLiteral("I")); });
    ASSERT_EQ(alta.size(), 1);
    EXPECT_TRUE(alta[0].contains(
        QStringLiteral("(NUMERO,ITEM,ARTICULO,AUTILIZAR,UTILIZADO,DEPOSITO,FECEMISION,FECTERMIN,"
                       "UTILIZADOP,FECCIERRE,OBSERVACIONES,REFERENCIA,FECAPROBADA,FECCOMIENZO,"
                       "APRODUCIR,AUTILT1,UTILIT1,AUTILT2,UTILIT2")))
        << alta[0].toStdString();
    // The parenthesis right after UTILIT15 is part of the check: it shows that no column follows
    // the last size.
    EXPECT_TRUE(alta[0].contains(QStringLiteral("AUTILT15,UTILIT15)"))) << "no NPI elsewhere";

    ClsOrdprod leida;
    ASSERT_TRUE(leida.Leer(QStringLiteral("00000001"), ClsOrdprod::Cabecera));
    EXPECT_DOUBLE_EQ(leida.AUTILT(0), 4);
    EXPECT_DOUBLE_EQ(leida.UTILIT(14), 1.5);
    EXPECT_TRUE(leida.NPI().isEmpty()) << "NPI is only the installation's";
    // A record just read has no changes, so the update succeeds without sending a statement.
    EXPECT_TRUE(sentenciasDe([&] { return leida.Grabar(QStringLiteral("U")); }).isEmpty());

    // The changes list the planned sizes before the used ones; a date set to 0 is no date.
    leida.setPropiedad(QStringLiteral("utilit12"), 7);
    leida.setAUTILT(2, 3);
    leida.setPropiedad(QStringLiteral("FECEMISION"), 0);
    leida.setREFERENCIA(QStringLiteral("R-9"));
    // The order in which values were set does not matter: utilit12 was set first and is listed
    // last. Index 2 shows up as AUTILT3.
    EXPECT_EQ(leida.Diferencias(),
              QStringLiteral("FECEMISION = 02/03/2026 -  ; REFERENCIA =  - R-9 ; AUTILT3 = 0 - "
                             "3 ; UTILIT12 = 0 - 7"));
    const QStringList cambio = sentenciasDe([&] { return leida.Grabar(QStringLiteral("U")); });
    ASSERT_EQ(cambio.size(), 1);
    // ARTICULO was not changed, so its absence shows that the update names only changed columns.
    EXPECT_FALSE(cambio[0].contains(QStringLiteral("ARTICULO"))) << cambio[0].toStdString();
    ClsOrdprod otra;
    ASSERT_TRUE(otra.Leer(QStringLiteral("00000001"), ClsOrdprod::Cabecera));
    // Index 11 reads what was set by name as utilit12; the next check goes the other way, from
    // index 2 to autilt3. Names match in either case.
    EXPECT_DOUBLE_EQ(otra.UTILIT(11), 7);
    EXPECT_DOUBLE_EQ(otra.Propiedad(QStringLiteral("autilt3")).toDouble(), 3);
    EXPECT_FALSE(otra.FECEMISION().isValid());
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ORDPROD WHERE FECEMISION IS NULL")),
              QStringList{QStringLiteral("1")});
    // AUTILT16 is one past the fifteen sizes, and npi is not reachable by name with NMOD unset.
    // Each gives an invalid value and sets the error number.
    for (const char *nombre : {"AUTILT16", "npi"}) {
        SCOPED_TRACE(nombre);
        EXPECT_FALSE(otra.Propiedad(QLatin1String(nombre)).isValid());
        EXPECT_EQ(otra.Error().Number, RegistroBase::kPropiedadInexistente);
    }
}

TEST_P(RegistrosProduccion, EnLaInstalacionQueLoLlevaNpiSeEscribeSiempre)
{
    ConexionGestion->NMOD = QStringLiteral("ZAPU");
    ClsOrdprod o;
    orden(o, QStringLiteral("0001"));
    ASSERT_TRUE(o.Grabar(QStringLiteral("I")));
    ClsOrdprod leida;
    ASSERT_TRUE(leida.Leer(QStringLiteral("00000001"), QStringLiteral("0001")));
    EXPECT_EQ(leida.NPI(), QStringLiteral("N-1"));
    const QStringList s = sentenciasDe([&] { return leida.Grabar(QStringLiteral("U")); });
    // Nothing changed since the read, yet one statement goes out, unlike the same update without
    // NMOD, which sends none.
    ASSERT_EQ(s.size(), 1);
    EXPECT_TRUE(s[0].startsWith(QStringLiteral("UPDATE ORDPROD SET NPI"))) << s[0].toStdString();
    // The forced NPI write is not reported as a difference.
    EXPECT_TRUE(leida.Diferencias().isEmpty());
}

TEST_P(RegistrosProduccion, UnItemEnBlancoEliminaLaOrdenEnteraYUnoDadoSoloSuFila)
{
    for (const char *item : {"0000", "0001", "0002"}) {
        ClsOrdprod o;
        orden(o, QLatin1String(item));
        ASSERT_TRUE(o.Grabar(QStringLiteral("I")));
    }
    ClsOrdprod otraOrden;
    orden(otraOrden, ClsOrdprod::Cabecera);
    // Must follow orden(), which sets 00000001. This second order is the witness that deleting the
    // first one stays within its number.
    otraOrden.setNUMERO(QStringLiteral("00000002"));
    ASSERT_TRUE(otraOrden.Grabar(QStringLiteral("I")));

    ClsOrdprod o;
    ASSERT_TRUE(o.Eliminar(QStringLiteral("00000001"), QStringLiteral("0002")));
    // Three rows were inserted and only 0002 was deleted, so 0000 and 0001 remain.
    EXPECT_EQ(filasOrden(QStringLiteral("00000001")), 2);
    EXPECT_TRUE(o.Existe(QStringLiteral("00000001"), QStringLiteral("0001"), true));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Orden de Producción 00000001 Existente."));
    // With no item given, the remaining rows go together, header included.
    ASSERT_TRUE(o.Eliminar(QStringLiteral("00000001")));
    EXPECT_EQ(filasOrden(QStringLiteral("00000001")), 0);
    EXPECT_EQ(filasOrden(QStringLiteral("00000002")), 1);
    EXPECT_FALSE(o.Leer(QStringLiteral("00000001"), ClsOrdprod::Cabecera, true));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Orden de Producción 00000001 Inexistente."));
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Leyendo Orden de Producción"));
}

TEST_P(RegistrosProduccion, UnaTablaDeOrdenesSinTallesNiNpiSeLeeIgual)
{
    ejecuto(QStringLiteral("DROP TABLE ORDPROD"));
    ejecuto(QStringLiteral("CREATE TABLE ORDPROD (NUMERO VARCHAR(12), ITEM VARCHAR(4), "
                           "ARTICULO VARCHAR(20), APRODUCIR DOUBLE PRECISION, FECCIERRE DATE)"));
    ejecuto(QStringLiteral("INSERT INTO ORDPROD (NUMERO,ITEM,ARTICULO,APRODUCIR) VALUES "
                           "('00000005','0000',' P2 ',12)"));
    // With NMOD set the record expects NPI, so the read has to cope with that column missing as
    // well as the sizes.
    ConexionGestion->NMOD = QStringLiteral("ZAPU");
    ClsOrdprod o;
    // A stale value planted before the read: the table has no UTILIT4 column to overwrite it, so
    // only clearing the record can bring it back to 0.
    o.setUTILIT(3, 9);
    ASSERT_TRUE(o.Leer(QStringLiteral("00000005"), ClsOrdprod::Cabecera));
    // The row holds the article with a space on either side; the read trims it.
    EXPECT_EQ(o.Articulo(), QStringLiteral("P2"));
    EXPECT_DOUBLE_EQ(o.APRODUCIR(), 12);
    EXPECT_DOUBLE_EQ(o.UTILIT(3), 0) << "the properties are cleared before the read";
    EXPECT_FALSE(o.FECCIERRE().isValid());
    EXPECT_TRUE(o.NPI().isEmpty());
}

TEST_P(RegistrosProduccion, LaComposicionSeInsertaUnaVezConSuSustitutoVacioNulo)
{
    ClsComposic c;
    c.setConexionActiva(Gestion());
    c.setProducto(QStringLiteral("P1"));
    c.setSECUENCIA(QStringLiteral("001"));
    c.setUNIDADES(10);
    c.setMATPRIMA(QStringLiteral("M1"));
    c.setCantidad(2.5);
    const QStringList alta = sentenciasDe([&] { return c.Grabar(QStringLiteral("I")); });
    ASSERT_EQ(alta.size(), 1);
    EXPECT_TRUE(alta[0].contains(
        QStringLiteral("(PRODUCTO,SECUENCIA,UNIDADES,MATPRIMA,CANTIDAD,SUSTITUTO)")));
    // The insert leaves the record in step with its row, so an update straight after it has
    // nothing to send.
    EXPECT_TRUE(sentenciasDe([&] { return c.Grabar(QStringLiteral("U")); }).isEmpty());
    // SUSTITUTO was never set, and it is stored as NULL rather than as an empty string.
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM COMPOSIC WHERE SUSTITUTO IS NULL")),
              QStringList{QStringLiteral("1")});
    EXPECT_EQ(columna(QStringLiteral("SELECT COALESCE(SUSTITUTO,'') FROM COMPOSIC")),
              QStringList{QString()});

    // A raw material may come twice in one product (one installation keeps them so).
    c.setSECUENCIA(QStringLiteral("002"));
    c.setSUSTITUTO(QStringLiteral("M2"));
    // Differences are measured against the last write, so sequence 001 is the old value although
    // the record was never read.
    EXPECT_EQ(c.Diferencias(), QStringLiteral("SECUENCIA = 001 - 002 ; SUSTITUTO =  - M2"));
    // Inserting from the same object adds a second row with raw material M1, kept apart from the
    // first by its sequence.
    ASSERT_TRUE(c.Grabar(QStringLiteral("I")));
    EXPECT_TRUE(c.Existe(QStringLiteral("P1")));
    EXPECT_DOUBLE_EQ(c.Propiedad(QStringLiteral("cantidad")).toDouble(), 2.5);
    EXPECT_FALSE(c.Propiedad(QStringLiteral("COMPONENTE")).isValid());
    ASSERT_TRUE(c.Eliminar());
    EXPECT_FALSE(c.Existe());

    // One description of the table: its key is the product and the sequence.
    const Esquema::Tabla *t = Esquema::Busco(QStringLiteral("COMPOSIC"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->clave, (QStringList{QStringLiteral("PRODUCTO"), QStringLiteral("SECUENCIA")}));
    QStringList nombres;
    for (const auto &col : t->columnas)
        nombres << col.nombre;
    // The order matters too: it is the column order the insert above was checked for.
    EXPECT_EQ(nombres, (QStringList{QStringLiteral("PRODUCTO"), QStringLiteral("SECUENCIA"),
                                    QStringLiteral("UNIDADES"), QStringLiteral("MATPRIMA"),
                                    QStringLiteral("CANTIDAD"), QStringLiteral("SUSTITUTO")}));
}

TMOX_MOTORES_DE_PRUEBA(RegistrosProduccion);

} // namespace
