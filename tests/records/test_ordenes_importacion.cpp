// The four tables of an import order version on SQLite and on PostgreSQL: what each class
// stores and reads back, what an update writes, the audit text, the approval and the deletion
// of versions, sequences and whole orders.

#include "ClsOicabeza.h"
#include "ClsOicont.h"
#include "ClsOigastos.h"
#include "ClsOiitems.h"
#include "ConexionQueFalla.h"
#include "MarcasDePrueba.h"
#include "PruebaRegistros.h"
#include "Transaccion.h"

#include <stdexcept>

namespace {

// The value recurs inside the expected warning texts, such as 00000123-01-01, so changing it means
// changing those literals as well.
const QString kOrden = QStringLiteral("00000123");

// Fixture for the import order tests. version() only fills the key of a record in memory,
// versionEntera() writes one row of a version into the four tables, and donde() filters by order
// number alone. A query built with donde() therefore yields a single row only while one version is
// stored; a test that keeps two must add a condition on HISTORICO.
class OrdenesImportacion : public PruebaRegistros
{
protected:
    void SetUp() override
    {
        PruebaRegistros::SetUp();
        // A skip or a fatal failure in the base only returns from the base's SetUp(), so it has to
        // be checked here before ConexionGestion is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The approval test expects this user name in APROBADA.
        ConexionGestion->AppUserLoggin = QStringLiteral("ANA");
    }
    // A template, so that the header and the three detail classes can share it through setters of
    // the same name. It writes nothing, and the detail classes still need their ITEM set by the
    // caller.
    template <class R>
    void version(R &r, const QString &secuencia = QStringLiteral("01"),
                 const QString &historico = QStringLiteral("00"))
    {
        r.setConexionActiva(*ConexionGestion);
        r.setORDENIMP(kOrden);
        r.setSECUENCIA(secuencia);
        r.setHISTORICO(historico);
    }
    // A version with a header and a row of each of the other three tables.
    void versionEntera(const QString &secuencia, const QString &historico)
    {
        ClsOicabeza c;
        version(c, secuencia, historico);
        // A failed ASSERT leaves this helper but not the test that called it; the test goes on
        // with a partly written version and its row counts then fail too.
        ASSERT_TRUE(c.Grabar(QStringLiteral("I")));
        ClsOiitems i;
        version(i, secuencia, historico);
        // The item number has three digits here, while expenses and containers below use two.
        i.setITEM(QStringLiteral("001"));
        ASSERT_TRUE(i.Grabar(QStringLiteral("I")));
        ClsOigastos g;
        version(g, secuencia, historico);
        g.setITEM(QStringLiteral("01"));
        ASSERT_TRUE(g.Grabar(QStringLiteral("I")));
        ClsOicont k;
        version(k, secuencia, historico);
        k.setITEM(QStringLiteral("01"));
        ASSERT_TRUE(k.Grabar(QStringLiteral("I")));
    }
    // How many rows each of the four tables holds, header last.
    QList<int> filasDeLasCuatro()
    {
        // The order matters: the deletion test compares this list position by position with
        // Caso::quedan.
        return {filas(QStringLiteral("OIITEMS")), filas(QStringLiteral("OICONT")),
                filas(QStringLiteral("OIGASTOS")), filas(QStringLiteral("OICABEZA"))};
    }
    // Starts with a blank so that it can be appended directly to a table name, and ends with the
    // closed quote so that an AND can follow.
    QString donde() const
    {
        return QStringLiteral(" WHERE ORDENIMP='") + kOrden + QLatin1Char('\'');
    }
};

// Follows one header through insert, read, unchanged update and partial update. Grabar("U") writes
// the difference between the record's present values and those it read, so the steps depend on the
// Leer() in the middle.
TEST_P(OrdenesImportacion, LaCabezaGuardaBlancosComoNulosYModificaSoloLoCambiado)
{
    // Puts the decimal comma in force for the test; the texts 1,5 and 2,25 in Diferencias() below
    // depend on it, while the stored number must not.
    const MarcasDePrueba comas(QLatin1Char(','));
    ClsOicabeza c;
    version(c);
    c.setFECEMISION(QDate(2026, 3, 2));
    c.setProveedor(QStringLiteral("0000042"));
    c.setCOTIZ1(1.5);
    c.setCOTIZ2(1000);
    ASSERT_TRUE(c.Grabar(QStringLiteral("I")));
    EXPECT_TRUE(c.Diferencias().isEmpty()) << "an insert leaves nothing to list";
    const QString de = QStringLiteral(" FROM OICABEZA") + donde();
    // None of these columns was set above, and they include texts as well as a date, FECHAREC;
    // both kinds must end as NULL.
    for (const char *nula : {"DESPACHO", "OBSERVACION", "FECHAREC", "COMPREC", "APROBADA"})
        EXPECT_TRUE(campo(QStringLiteral("SELECT ") + QLatin1String(nula) + de).isNull()) << nula;
    EXPECT_DOUBLE_EQ(campo(QStringLiteral("SELECT COTIZ1") + de).toDouble(), 1.5)
        << "a rate with decimals is stored as the number under a comma workstation";

    ClsOicabeza l;
    l.setConexionActiva(*ConexionGestion);
    EXPECT_FALSE(l.Leer(kOrden, QStringLiteral("01"), QStringLiteral("01"), true));
    // Checked with ASSERT because the next line indexes the list, which would be out of range if
    // no warning had been shown.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("Orden de Importación 00000123-01-01 Inexistente."));
    EXPECT_EQ(dialogos.titulos().last(), QStringLiteral("Leyendo Orden de Importación"));
    ASSERT_TRUE(l.Leer(kOrden, QStringLiteral("01"), QStringLiteral("00")));
    // With the last argument true, Existe() warns when the row is found, the reverse of Leer(),
    // which warns when it is not.
    EXPECT_TRUE(l.Existe({}, {}, {}, true)) << "blank parts stand for the record's key";
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Orden de Importación 00000123-01-00 Existente."));
    EXPECT_EQ(l.FECEMISION(), QDate(2026, 3, 2));
    EXPECT_TRUE(l.FECHAREC().isNull());
    EXPECT_TRUE(sentenciasDe([&] { return l.Grabar(QStringLiteral("U")); }).isEmpty())
        << "an unchanged record writes nothing";

    l.setCOTIZ1(2.25);
    l.setDESPACHO(QStringLiteral("D-77"));
    // FECHAVTO was never set, so it is already blank; assigning 0 must count as no change and stay
    // out of the update checked below.
    l.setPropiedad(QStringLiteral("fechavto"), 0);
    const QStringList escritas = sentenciasDe([&] { return l.Grabar(QStringLiteral("U")); });
    ASSERT_EQ(escritas.size(), 1);
    EXPECT_TRUE(escritas[0].contains(QLatin1String("COTIZ1=")));
    EXPECT_TRUE(escritas[0].contains(QLatin1String("DESPACHO=")));
    // Only the part before WHERE is searched, because key columns such as ORDENIMP may rightly
    // appear in the condition.
    for (const char *columna : {"FECHAVTO", "COTIZ2", "PROVEEDOR", "APROBADA", "ORDENIMP="})
        EXPECT_FALSE(
            escritas[0].section(QStringLiteral(" WHERE "), 0, 0).contains(QLatin1String(columna)))
            << columna;
    // DESPACHO comes first although COTIZ1 was assigned first, so the list does not follow the
    // order of the assignments. The old DESPACHO was blank and leaves nothing between the equals
    // sign and the dash.
    EXPECT_EQ(l.Diferencias(), QStringLiteral("DESPACHO =  - D-77 ; COTIZ1 = 1,5 - 2,25"))
        << "the update's changes are still listed after it, numbers with the comma";
    EXPECT_DOUBLE_EQ(campo(QStringLiteral("SELECT COTIZ1") + de).toDouble(), 2.25);

    l.setPropiedad(QStringLiteral("FECHAVTO"), QDate(2026, 4, 30));
    EXPECT_EQ(l.FECHAVTO(), QDate(2026, 4, 30));
    l.setPropiedad(QStringLiteral("Fechavto"), 0);
    EXPECT_TRUE(l.FECHAVTO().isNull()) << "a date of 0 is the blank date";
    // An unknown name does not throw: the answer is an invalid QVariant and the reason is left in
    // Error().
    EXPECT_FALSE(l.Propiedad(QStringLiteral("NOEXISTE")).isValid());
    EXPECT_EQ(l.Error().Number, RegistroBase::kPropiedadInexistente);
    EXPECT_EQ(l.Error().Description, QStringLiteral("La propiedad no existe"));
}

// Only AprobarDesaprobar() may change APROBADA: "A" stores the current user and "D" puts NULL
// back. Grabar() leaves the column out in both modes, even when the record holds a value for it.
TEST_P(OrdenesImportacion, LaAprobacionSoloLaSellaAprobarDesaprobar)
{
    ClsOicabeza c;
    version(c);
    ASSERT_TRUE(c.Grabar(QStringLiteral("I")));
    ASSERT_TRUE(c.AprobarDesaprobar(QStringLiteral("A")));
    // Left open at the end so that each use can add its HISTORICO, needed once version 01-01
    // exists beside 01-00.
    const QString aprobada = QStringLiteral("SELECT APROBADA FROM OICABEZA") + donde();
    EXPECT_EQ(campo(aprobada + QStringLiteral(" AND HISTORICO='00'")).toString(),
              QStringLiteral("ANA"));

    // A new version copied from the approved one is not approved, and an update of a read
    // version never writes the approval.
    ClsOicabeza copia;
    version(copia);
    ASSERT_TRUE(copia.Leer());
    // Shows that the copy does hold the approver in memory, so the NULL found in the new version
    // comes from the insert leaving the column out.
    EXPECT_EQ(copia.APROBADA(), QStringLiteral("ANA"));
    copia.setHISTORICO(QStringLiteral("01"));
    const QStringList alta = sentenciasDe([&] { return copia.Grabar(QStringLiteral("I")); });
    ASSERT_EQ(alta.size(), 1);
    EXPECT_FALSE(alta[0].contains(QLatin1String("APROBADA")));
    // The number of values the insert binds; adding or removing a written column changes it.
    EXPECT_EQ(alta[0].count(QLatin1Char('?')), 49);
    EXPECT_TRUE(campo(aprobada + QStringLiteral(" AND HISTORICO='01'")).isNull());
    ClsOicabeza otra;
    version(otra);
    ASSERT_TRUE(otra.Leer());
    otra.setPropiedad(QStringLiteral("aprobada"), QStringLiteral("LUIS"));
    // A real change beside the approval, so that an update is run and its text can be examined.
    otra.setEstado(QStringLiteral("02"));
    const QStringList cambio = sentenciasDe([&] { return otra.Grabar(QStringLiteral("U")); });
    ASSERT_EQ(cambio.size(), 1);
    EXPECT_FALSE(cambio[0].contains(QLatin1String("APROBADA")));
    EXPECT_EQ(otra.Diferencias(), QStringLiteral("ESTADO =  - 02"));

    ASSERT_TRUE(c.AprobarDesaprobar(QStringLiteral("D")));
    // An invalid QVariant also answers true to isNull(), so isValid() is needed to tell a column
    // holding NULL from no value at all.
    const QVariant retirada = campo(aprobada + QStringLiteral(" AND HISTORICO='00'"));
    EXPECT_TRUE(retirada.isValid() && retirada.isNull()) << "withdrawn is NULL, not empty";
}

// The 45 columns are 15 sizes with three columns each: TALLE, CANTRECT and CANTARECT. An insert
// writes them whole, an update only those that changed.
TEST_P(OrdenesImportacion, ElItemEscribeSusCuarentaYCincoTallesYCambiaSoloElTocado)
{
    ClsOiitems i;
    version(i);
    i.setITEM(QStringLiteral("001"));
    i.setArticulo(QStringLiteral("ART1"));
    // 12.5 has an exact binary form, so it comes back from the database unaltered in a float.
    i.setDERECHOS(12.5f);
    const QStringList alta = sentenciasDe([&] { return i.Grabar(QStringLiteral("I")); });
    ASSERT_EQ(alta.size(), 1);
    // 45 of the 72 values belong to the sizes, which leaves 27 for the rest of the row.
    EXPECT_EQ(alta[0].count(QLatin1Char('?')), 72);
    // Columns are grouped by size, the three of size 01 before the first of size 02, and not by
    // kind.
    EXPECT_TRUE(alta[0].contains(QLatin1String("ORDENCPRA,TALLE01,CANTRECT01,CANTARECT01,TALLE02")))
        << alta[0].toStdString();
    const QString de = QStringLiteral(" FROM OIITEMS") + donde();
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*)") + de +
                     QStringLiteral(" AND TALLE15 = 0 AND CANTRECT15 = 0 AND CANTARECT01 = 0")),
              1)
        << "sizes all at zero are written as zeros";
    EXPECT_TRUE(campo(QStringLiteral("SELECT DESCART") + de).isNull());

    ClsOiitems l;
    version(l);
    // The three blank parts are taken from the key set by version(); only the item is given, which
    // yields 00000123-01-00-002 in the warning.
    EXPECT_FALSE(l.Leer({}, {}, {}, QStringLiteral("002"), true));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Item 00000123-01-00-002 Inexistente."));
    EXPECT_EQ(dialogos.titulos().last(), QStringLiteral("Leyendo Items"));
    ASSERT_TRUE(l.Leer({}, {}, {}, QStringLiteral("001")));
    EXPECT_FLOAT_EQ(l.DERECHOS(), 12.5f);
    // The first argument is the size and the second the quantity: size 3 becomes column
    // CANTRECT03, which goes from 0 to 4.
    l.setCANTRECT(3, 4);
    const QStringList cambio = sentenciasDe([&] { return l.Grabar(QStringLiteral("U")); });
    ASSERT_EQ(cambio.size(), 1);
    EXPECT_TRUE(cambio[0].startsWith(QLatin1String("UPDATE OIITEMS SET CANTRECT03=? WHERE")))
        << cambio[0].toStdString();
    EXPECT_EQ(l.Diferencias(), QStringLiteral("CANTRECT03 = 0 - 4"));

    // The size columns by name in any case; past size 15 there is no such column.
    l.setPropiedad(QStringLiteral("talle03"), 7);
    EXPECT_DOUBLE_EQ(l.Talle(3), 7);
    EXPECT_DOUBLE_EQ(l.Propiedad(QStringLiteral("CantaRect03")).toDouble(), 0);
    EXPECT_FALSE(l.Propiedad(QStringLiteral("TALLE16")).isValid());
    EXPECT_EQ(l.Error().Number, RegistroBase::kPropiedadInexistente);
    // Sizes asked for by index throw outside their range, unlike the lookup by name above, which
    // returns an invalid value.
    EXPECT_THROW(l.Talle(16), std::out_of_range);
    // VALORATR has a narrower range than the sizes: index 1 is already outside it.
    EXPECT_THROW(l.VALORATR(1), std::out_of_range);
}

// Covers expenses and containers together, ending with a deletion that must stay within one
// version.
TEST_P(OrdenesImportacion, LosGastosYContenedoresDeUnaVersion)
{
    // The forty concepts of a version, each written.
    for (int n = 1; n <= 40; ++n) {
        ClsOigastos g;
        version(g);
        // Pads to two digits: 1 gives "01" and 40 stays "40".
        g.setITEM(QString::number(n).rightJustified(2, u'0'));
        g.setATRIBUTO(n == 1 ? QStringLiteral("0") : QStringLiteral("1"));
        g.setPORCENTAJE(n == 1 ? 100.0f : 0.0f);
        g.setDISTRIBUIBLE(QStringLiteral("S"));
        ASSERT_TRUE(g.Grabar(QStringLiteral("I")));
    }
    EXPECT_EQ(filas(QStringLiteral("OIGASTOS")), 40);
    // DESCRIPCION was not set in the loop, so the 40 rows must hold NULL there, not an empty text.
    EXPECT_EQ(filas(QStringLiteral("OIGASTOS"), QStringLiteral(" WHERE DESCRIPCION IS NULL")), 40);
    ClsOigastos g;
    version(g);
    ASSERT_TRUE(g.Leer({}, {}, {}, QStringLiteral("07")));
    g.setADICIONALME(12.5);
    const QStringList cambio = sentenciasDe([&] { return g.Grabar(QStringLiteral("U")); });
    ASSERT_EQ(cambio.size(), 1);
    EXPECT_TRUE(cambio[0].startsWith(QLatin1String("UPDATE OIGASTOS SET ADICIONALME=? WHERE")));
    EXPECT_TRUE(g.Existe({}, {}, {}, {}, true));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Gasto 00000123-01-00-07 Existente."));

    // A container with only its type is a row; the warnings name the container.
    ClsOicont k;
    version(k);
    k.setITEM(QStringLiteral("01"));
    k.setTIPO(QStringLiteral("R"));
    ASSERT_TRUE(k.Grabar(QStringLiteral("I")));
    const QString de = QStringLiteral(" FROM OICONT") + donde();
    EXPECT_EQ(campo(QStringLiteral("SELECT TIPO") + de).toString(), QStringLiteral("R"));
    EXPECT_TRUE(campo(QStringLiteral("SELECT DESCRIPCION") + de).isNull());
    EXPECT_FALSE(k.Leer({}, {}, {}, QStringLiteral("02"), true));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Contenedor 00000123-01-00-02 Inexistente."));
    EXPECT_EQ(dialogos.titulos().last(), QStringLiteral("Leyendo Contenedores"));

    // A line's deletion takes every line of the version the record holds, not of the others.
    ClsOigastos otra;
    // Same order and sequence but another HISTORICO, so the row differs from those of g in the
    // version alone.
    version(otra, QStringLiteral("01"), QStringLiteral("01"));
    otra.setITEM(QStringLiteral("01"));
    ASSERT_TRUE(otra.Grabar(QStringLiteral("I")));
    // g was read as expense 07, yet its 40 sister rows go with it: the item of the record does not
    // narrow the deletion. The one row left is that of version 01-01.
    ASSERT_TRUE(g.Eliminar({}, {}, {}));
    EXPECT_EQ(filas(QStringLiteral("OIGASTOS")), 1);
    EXPECT_EQ(campo(QStringLiteral("SELECT HISTORICO FROM OIGASTOS")).toString(),
              QStringLiteral("01"));
}

// Eliminar() on a header covers the four tables. The first part checks how far the blank arguments
// widen the deletion, the second that a failure halfway leaves the rows as they were.
TEST_P(OrdenesImportacion, LaEliminacionTomaLasCuatroTablasDeLoNombradoONinguna)
{
    struct Caso
    {
        const char *nombre;
        const char *secuencia;
        const char *historico;
        QList<int> quedan; // rows of items, containers, expenses and headers left
    };
    // Three versions: 01-00, 01-01 and 02-00.
    const Caso casos[] = {
        {"una version", "01", "01", {2, 2, 2, 2}},
        {"una secuencia", "01", "", {1, 1, 1, 1}},
        {"la orden entera", "", "", {0, 0, 0, 0}},
    };
    for (const Caso &k : casos) {
        // Clears what the previous case left, since versionEntera() would insert the same keys
        // again. The last case empties the tables itself, and the failure loop below relies on
        // that.
        for (const QString &tabla : {QStringLiteral("OIITEMS"), QStringLiteral("OICONT"),
                                     QStringLiteral("OIGASTOS"), QStringLiteral("OICABEZA")})
            ejecuto(QStringLiteral("DELETE FROM ") + tabla);
        versionEntera(QStringLiteral("01"), QStringLiteral("00"));
        versionEntera(QStringLiteral("01"), QStringLiteral("01"));
        versionEntera(QStringLiteral("02"), QStringLiteral("00"));
        ClsOicabeza c;
        // Version 03-09 is not stored. An empty sequence or history must mean all of them; if it
        // fell back on the record's 03 and 09, nothing would be deleted. The blank order number
        // does fall back on the record.
        version(c, QStringLiteral("03"), QStringLiteral("09"));
        ASSERT_TRUE(
            c.Eliminar({}, QString::fromLatin1(k.secuencia), QString::fromLatin1(k.historico)))
            << k.nombre;
        EXPECT_EQ(filasDeLasCuatro(), k.quedan) << k.nombre;
    }

    // A statement that fails undoes those before it, alone or inside the caller's transaction.
    for (const bool dentro : {false, true}) {
        versionEntera(QStringLiteral("01"), QStringLiteral("00"));
        ClsOicabeza c;
        version(c);
        {
            Transaccion externa(*ConexionGestion);
            // Makes the third statement fail, when two deletions have already run and the headers
            // are still to come.
            ConexionQueFalla falla(*ConexionGestion, 3);
            EXPECT_FALSE(c.Eliminar({}, {}, {}));
            EXPECT_TRUE(falla.fallo());
            EXPECT_EQ(falla.sentencias().size(), 3) << "the headers' statement does not run";
            // On the first pass the outer transaction is committed, so its closing cannot be what
            // restores the rows; on the second it ends without a commit.
            if (!dentro)
                externa.commit();
        }
        EXPECT_EQ(filasDeLasCuatro(), QList<int>({1, 1, 1, 1})) << dentro;
        // Repeats the deletion without the injected failure, and leaves the tables empty so that
        // the next pass can insert the same version.
        ASSERT_TRUE(c.Eliminar({}, {}, {}));
    }
}

TMOX_MOTORES_DE_PRUEBA(OrdenesImportacion);

} // namespace
