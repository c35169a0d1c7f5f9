// The service contracts and their concept lines on SQLite and on PostgreSQL: what they store and
// read back, their messages, the audit text, the deletion of a contract with its lines, and one
// description of both tables.

#include "ClsServicio.h"
#include "ClsServicioit.h"
#include "ConexionQueFalla.h"
#include "Esquema.h"
#include "PruebaRegistros.h"
#include "SentenciaQueFalla.h"

#include <gtest/gtest.h>

namespace {

// Two helpers fill records on the shared ConexionGestion. contrato leaves its record unsaved,
// while lineas writes its rows at once.
class Servicios : public PruebaRegistros
{
protected:
    // Fills the key, the period and the dates but does not save, so a test can still change
    // columns before Grabar("I"). CLIENTE is fixed and ITEM is the other half of the key, so two
    // contracts in one test need different items.
    void contrato(ClsServicio &s, const QString &item = QStringLiteral("01"))
    {
        s.setConexionActiva(*ConexionGestion);
        s.setCLIENTE(QStringLiteral("0000042"));
        s.setITEM(item);
        s.setPERIODICID(QStringLiteral("01"));
        s.setFECINICIO(QDate(2026, 1, 1));
        s.setFECVENC(QDate(2026, 12, 31));
    }
    void lineas(const QString &item, int cuantas)
    {
        for (int n = 1; n <= cuantas; ++n) {
            ClsServicioit l;
            l.setConexionActiva(*ConexionGestion);
            l.setCLIENTE(QStringLiteral("0000042"));
            l.setITEM(item);
            // RENGLON is text of two digits: 1 becomes "01". From 100 on the number would keep its
            // three digits, as the padding does not cut.
            l.setRENGLON(QString::number(n).rightJustified(2, u'0'));
            l.setImporte(100.0 * n);
            ASSERT_TRUE(l.Grabar(QStringLiteral("I")));
        }
    }
};

TEST_P(Servicios, EveryColumnGoesAndComesBackWithItsDefaults)
{
    ClsServicio s;
    // Read before contrato sets anything, so these three values come from the constructor.
    EXPECT_EQ(s.MONEDAORIG(), QStringLiteral("L"));
    EXPECT_EQ(s.MONEDAEMIS(), QStringLiteral("L"));
    EXPECT_EQ(s.FORMALIQ(), QStringLiteral("M"));
    contrato(s);
    const char *const textos[] = {
        "CODMOV",    "CONDVTA",  "MONEDAORIG", "MONEDAEMIS", "VENDEDOR", "IMPUTACION",
        "ANEGOCIO",  "NROCANON", "TIPOSERV",   "REFERENCIA", "MESREF",   "MESULTLIQ",
        "ANOULTLIQ", "FORMALIQ", "CCOSTOS",    "OPERACION",  "FILLER1"};
    // Paired with textos by position, 17 of each, and the loops are bounded by textos alone, so a
    // name added there needs a value here. The values for MONEDAORIG, MONEDAEMIS and FORMALIQ
    // differ from the defaults above; a value lost on the way could not hide behind its default.
    const char *const valores[] = {"FS",   "30", "E",  "E",    "007", "4.1.01", "AN1", "12", "M",
                                   "R-77", "03", "02", "2026", "V",   "CC1",    "OP",  "x"};
    for (std::size_t i = 0; i < std::size(textos); ++i)
        ASSERT_TRUE(s.setPropiedad(QLatin1String(textos[i]), QLatin1String(valores[i])));
    // Each date gets its own day, 1, 2 and 3 November 2025, so two columns exchanged in the SQL
    // would show.
    const char *const fechas[] = {"FECCONTRAT", "FECULTFACT", "FECULTACT"};
    for (std::size_t i = 0; i < std::size(fechas); ++i)
        s.setPropiedad(QLatin1String(fechas[i]), QDate(2025, 11, int(i) + 1));
    ASSERT_TRUE(s.Grabar(QStringLiteral("I")));
    EXPECT_TRUE(s.Diferencias().isEmpty()) << "an insert leaves nothing to list";

    // A second record reads the row, so the values compared come from the table and not from what
    // s still holds in memory.
    ClsServicio l;
    l.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(l.Leer(QStringLiteral("0000042"), QStringLiteral("01")));
    for (std::size_t i = 0; i < std::size(textos); ++i)
        EXPECT_EQ(l.Propiedad(QLatin1String(textos[i])).toString(), QLatin1String(valores[i]))
            << textos[i];
    for (std::size_t i = 0; i < std::size(fechas); ++i)
        EXPECT_EQ(l.Propiedad(QLatin1String(fechas[i])).toDate(), QDate(2025, 11, int(i) + 1));
    EXPECT_EQ(l.Propiedad(QStringLiteral("fecinicio")).toDate(), QDate(2026, 1, 1))
        << "a column is found whatever its letter case";
    // An unknown name gives an invalid QVariant and fills Error(). The caller has to look at
    // isValid(), since converting the value would quietly give an empty one.
    EXPECT_FALSE(l.Propiedad(QStringLiteral("FECHA")).isValid());
    EXPECT_EQ(l.Error().Number, RegistroBase::kPropiedadInexistente);
    EXPECT_EQ(l.Error().Description, QStringLiteral("La propiedad no existe"));

    EXPECT_TRUE(sentenciasDe([&] { return l.Grabar(QStringLiteral("U")); }).isEmpty())
        << "an unchanged contract writes nothing";
    // An option that is neither "I" nor "U" sends no SQL. Only that is checked here, not what
    // Grabar returns for it.
    EXPECT_TRUE(sentenciasDe([&] { return l.Grabar(QStringLiteral("X")); }).isEmpty());
    l.setPERIODICID(QStringLiteral("03"));
    // The audit text sets the value read against the present one, column by column: "01" was read
    // and "03" is held.
    EXPECT_EQ(l.Diferencias(), QStringLiteral("PERIODICID = 01 - 03"));
    const QStringList escritas = sentenciasDe([&] { return l.Grabar(QStringLiteral("U")); });
    // One UPDATE, naming the changed column and leaving out the untouched CODMOV.
    ASSERT_EQ(escritas.size(), 1);
    EXPECT_TRUE(escritas[0].contains(QStringLiteral("PERIODICID")));
    EXPECT_FALSE(escritas[0].contains(QStringLiteral("CODMOV")));
    EXPECT_EQ(l.Diferencias(), QStringLiteral("PERIODICID = 01 - 03"))
        << "the audit written after the save lists what it changed";
    EXPECT_TRUE(l.Grabar(QStringLiteral("U")))
        << "a second save finds the row as the first left it, not as another workstation's";
    EXPECT_EQ(campo(QStringLiteral("SELECT PERIODICID FROM SERVICIO")).toString(),
              QStringLiteral("03"));
}

TEST_P(Servicios, MessagesKeepTheirTwoBlanksAndANullExpiryReadsEmpty)
{
    ClsServicio s;
    contrato(s);
    // An empty QDate is stored as NULL, not as some early date, and comes back as an invalid
    // QDate.
    s.setFECVENC({});
    ASSERT_TRUE(s.Grabar(QStringLiteral("I")));
    EXPECT_TRUE(campo(QStringLiteral("SELECT FECVENC FROM SERVICIO")).isNull());
    ClsServicio l;
    l.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(l.Leer(QStringLiteral("0000042"), QStringLiteral("01")));
    EXPECT_FALSE(l.FECVENC().isValid());
    EXPECT_EQ(l.FECINICIO(), QDate(2026, 1, 1)) << "the other columns are read";

    // Item "02" was not saved, so the read fails, and the last argument asks for the message. The
    // record must keep ITEM "01": the Existe call further down passes blank keys and finds the
    // contract by the fields still held.
    EXPECT_FALSE(l.Leer({}, QStringLiteral("02"), true));
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Servicio  Inexistente."));
    EXPECT_EQ(dialogos.titulos().last(), QStringLiteral("Leyendo Servicio"));
    EXPECT_EQ(l.ITEM(), QStringLiteral("01")) << "a contract not found leaves the record";
    EXPECT_TRUE(l.Existe({}, {}, true));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Servicio  Existente."));

    ClsServicioit i;
    i.setConexionActiva(*ConexionGestion);
    // The contract exists but has no lines, so it is the line's own message that appears, with its
    // own title.
    EXPECT_FALSE(
        i.Leer(QStringLiteral("0000042"), QStringLiteral("01"), QStringLiteral("01"), true));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Servicio Item  Inexistente."));
    EXPECT_EQ(dialogos.titulos().last(), QStringLiteral("Leyendo Servicios Items"));
}

TEST_P(Servicios, ALineKeepsItsAmountAndDefaults)
{
    ClsServicioit i;
    EXPECT_EQ(i.INCIMP(), QStringLiteral("N"));
    EXPECT_EQ(i.MONORIG(), QStringLiteral("L"));
    i.setConexionActiva(*ConexionGestion);
    i.setCLIENTE(QStringLiteral("0000042"));
    i.setITEM(QStringLiteral("01"));
    i.setRENGLON(QStringLiteral("01"));
    // Slashes and an at sign must be stored as plain text and come back unchanged.
    i.setConcepto(QStringLiteral("Abono // @"));
    i.setCODIMP(QStringLiteral("21"));
    i.setImporte(1234.56);
    ASSERT_TRUE(i.Grabar(QStringLiteral("I")));
    ClsServicioit l;
    l.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(l.Leer(QStringLiteral("0000042"), QStringLiteral("01"), QStringLiteral("01")));
    EXPECT_EQ(l.Concepto(), QStringLiteral("Abono // @"));
    EXPECT_DOUBLE_EQ(l.Propiedad(QStringLiteral("IMPORTE")).toDouble(), 1234.56);
    l.setImporte(1300);
    // In the audit text an amount has a decimal comma and no padding zeros: 1234.56 reads
    // "1234,56" and 1300 stays "1300".
    EXPECT_EQ(l.Diferencias(), QStringLiteral("IMPORTE = 1234,56 - 1300"));
}

TEST_P(Servicios, AContractGoesWithItsLinesAndStaysWhenTheirDeleteFails)
{
    // Two contracts with three lines each, 2 and 6 rows in all, so a deletion that reaches beyond
    // its own contract changes the counts.
    for (const char *item : {"01", "02"}) {
        ClsServicio s;
        contrato(s, QLatin1String(item));
        ASSERT_TRUE(s.Grabar(QStringLiteral("I")));
        lineas(QLatin1String(item), 3);
    }
    ClsServicio s;
    s.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(s.Leer(QStringLiteral("0000042"), QStringLiteral("01")));
    // Runs the deletion once to learn the place of the line delete among its statements, which
    // ConexionQueFalla then takes as the one to fail. That first run must not last: the counts
    // below still expect all 2 contracts and 6 lines.
    const int lugar = LugarDeSentencia(
        *ConexionGestion, [&] { ASSERT_TRUE(s.Eliminar()); },
        QStringLiteral("DELETE FROM SERVICIOIT"), 1);
    ASSERT_GT(lugar, 0);
    {
        // The failing connection lives only inside this block, so the same Eliminar succeeds after
        // it.
        ConexionQueFalla falla(*ConexionGestion, lugar);
        EXPECT_FALSE(s.Eliminar());
        EXPECT_TRUE(falla.fallo());
    }
    EXPECT_EQ(filas(QStringLiteral("SERVICIO")), 2) << "a failed line delete leaves the contract";
    EXPECT_EQ(filas(QStringLiteral("SERVICIOIT")), 6);
    ASSERT_TRUE(s.Eliminar());
    EXPECT_EQ(filas(QStringLiteral("SERVICIO")), 1);
    EXPECT_EQ(filas(QStringLiteral("SERVICIOIT")), 3) << "only that contract's lines go";

    // A line given deletes that line; a blank one every line, whatever line the record holds.
    ClsServicioit i;
    // The record holds line "03" of contract "02". Deleting with line "02" given leaves 2 rows,
    // and Eliminar() without arguments then clears both, not just "03". Client and item left blank
    // are taken from the record.
    i.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(i.Leer(QStringLiteral("0000042"), QStringLiteral("02"), QStringLiteral("03")));
    ASSERT_TRUE(i.Eliminar({}, {}, QStringLiteral("02")));
    EXPECT_EQ(filas(QStringLiteral("SERVICIOIT")), 2);
    ASSERT_TRUE(i.Eliminar());
    EXPECT_EQ(filas(QStringLiteral("SERVICIOIT")), 0);
}

TEST_P(Servicios, TheSecondOfTwoSavesOfOneContractIsRefused)
{
    ClsServicio s;
    contrato(s);
    ASSERT_TRUE(s.Grabar(QStringLiteral("I")));
    ClsServicio uno, otro;
    // Both records read the row before either saves. The save of uno then makes the image held by
    // otro out of date, which is why its update must be refused.
    for (ClsServicio *c : {&uno, &otro}) {
        c->setConexionActiva(*ConexionGestion);
        ASSERT_TRUE(c->Leer(QStringLiteral("0000042"), QStringLiteral("01")));
    }
    uno.setTIPOSERV(QStringLiteral("A"));
    ASSERT_TRUE(uno.Grabar(QStringLiteral("U")));
    otro.setTIPOSERV(QStringLiteral("B"));
    EXPECT_FALSE(otro.Grabar(QStringLiteral("U")));
    EXPECT_EQ(campo(QStringLiteral("SELECT TIPOSERV FROM SERVICIO")).toString(),
              QStringLiteral("A"));
    // A key changed since the read addresses no other contract.
    uno.setITEM(QStringLiteral("05"));
    // The last save of uno succeeded and otro wrote nothing, so its image of the row is current.
    // The changed ITEM is the one reason left for the refusal.
    uno.setTIPOSERV(QStringLiteral("C"));
    EXPECT_FALSE(uno.Grabar(QStringLiteral("U")));
    EXPECT_EQ(filas(QStringLiteral("SERVICIO"), QStringLiteral(" WHERE ITEM='05'")), 0);
}

// A plain TEST outside the fixture: it looks only at the description in memory and needs no
// engine.
TEST(EsquemaServicios, EachTableIsDescribedOnceByItsKey)
{
    const Esquema::Tabla *servicio = Esquema::Busco(QStringLiteral("SERVICIO"));
    const Esquema::Tabla *lineas = Esquema::Busco(QStringLiteral("SERVICIOIT"));
    ASSERT_NE(servicio, nullptr);
    ASSERT_NE(lineas, nullptr);
    EXPECT_EQ(servicio->clave, QStringList({QStringLiteral("CLIENTE"), QStringLiteral("ITEM")}));
    EXPECT_EQ(lineas->clave, QStringList({QStringLiteral("CLIENTE"), QStringLiteral("ITEM"),
                                          QStringLiteral("RENGLON")}));
    // The 25 columns are the 17 texts and 3 dates of the first test plus the five fields that
    // contrato fills. A column added to either table has to change these counts.
    EXPECT_EQ(servicio->columnas.size(), 25u);
    EXPECT_EQ(lineas->columnas.size(), 8u);
    for (const Esquema::Columna &c : servicio->columnas)
        EXPECT_NE(c.nombre, QStringLiteral("SERVICIO")) << "no column of that name";
}

// A TEST_P body runs only through an instantiation of its suite. This line gives one to Servicios.
TMOX_MOTORES_DE_PRUEBA(Servicios);

} // namespace
