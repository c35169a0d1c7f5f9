// The article record on SQLite and on PostgreSQL: what it stores, reads back, compares, finds
// by its other codes and answers of its limits per deposit.

#include "ClsArticulo.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "MarcasDePrueba.h"
#include "PruebaRegistros.h"
#include "Transaccion.h"

#include <climits>

namespace {

// Runs the article record against a real table and checks both sides of it: what the record
// answers from memory, and what the row holds when read by plain SQL through de. Tests create rows
// with alta, bind a fresh record with enlazo and read it, so that a value seen there has been
// through the table. ConexionQueFalla built with INT_MAX lets the statements run and keeps their
// list, which shows whether a save wrote at all. The tests share the global ConexionGestion, whose
// user name and installation code they set before the calls that depend on them, and the warnings
// a record shows are collected in dialogos.
class Articulos : public PruebaRegistros
{
protected:
    void enlazo(ClsArticulo &a) { a.setConexionActiva(*ConexionGestion); }
    // completo runs after the number and description are set, so it can replace either. The ASSERT
    // in here returns from this helper alone: a failed insert is reported, but the calling test
    // goes on to its next line.
    void alta(const QString &numero, const std::function<void(ClsArticulo &)> &completo = {})
    {
        ClsArticulo a;
        enlazo(a);
        a.setNUMERO(numero);
        a.setDESCRIP(QStringLiteral("ARTICULO ") + numero);
        if (completo)
            completo(a);
        ASSERT_TRUE(a.Grabar(QStringLiteral("I"))) << numero.toStdString();
    }
    // Reads one column past the record, as a QVariant so that NULL can be told from an empty text.
    // Both arguments are pasted into the statement as they come, so numero must hold no
    // apostrophe.
    QVariant de(const QString &columna, const QString &numero)
    {
        return campo(QStringLiteral("SELECT ") + columna +
                     QStringLiteral(" FROM ARTICULO WHERE NUMERO = '") + numero +
                     QLatin1Char('\''));
    }
};

// Follows one insert from the defaults of a new record, through the text of the statement and the
// stored row, to a second record that reads it back.
TEST_P(Articulos, ElAltaNombraLasSetentaYOchoColumnasEnElOrdenDeLaTablaYGuardaNulos)
{
    ClsArticulo a;
    enlazo(a);
    EXPECT_EQ(a.INVENTARIO(), QStringLiteral("S"));
    EXPECT_EQ(a.GRCOMISION(), QStringLiteral("1"));
    EXPECT_EQ(a.TIPO(), QStringLiteral("1"));
    EXPECT_EQ(a.EXPLOSION(), QStringLiteral("1"));
    EXPECT_EQ(a.FACTURABLE(), QStringLiteral("S"));
    EXPECT_EQ(a.CATALOGO(), QStringLiteral("S"));
    EXPECT_EQ(a.KIT(), QStringLiteral("N"));
    a.setNUMERO(QStringLiteral("A-1"));
    a.setDESCRIP(QStringLiteral("  TUERCA D'ACERO"));
    // Blanks alone count as no value: the column is expected to be NULL further down, like
    // EQUIVALENC, which is never set.
    a.setCODBARRAS(QStringLiteral("   "));
    a.setDECBULTOS(3);
    a.setDESCUENTO(2.5f);
    // The modification stamps are filled in on purpose. An insert must drop them, from the row and
    // from the record in memory.
    a.setFECMOD(QDateTime::currentDateTime());
    a.setUSRMOD(QStringLiteral("OTRO"));
    // Has to be set before the save, which takes the row's USUARIO from the connection and not
    // from the record.
    ConexionGestion->AppUserLoggin = QStringLiteral("PEDRO");
    {
        // The block ends the recording before the checks below send queries of their own.
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        ASSERT_TRUE(a.Grabar(QStringLiteral("I")));
        ASSERT_EQ(cuenta.sentencias().size(), 1);
        const QString insercion = cuenta.sentencias().first();
        // Takes what lies between the first pair of parentheses: from "INSERT INTO T (A,B) VALUES
        // (?,?)" the first cut gives "A,B) VALUES " and the second "A,B". The names are then
        // compared exactly, so the list must have no blanks after its commas.
        const QString columnas =
            insercion.section(QLatin1Char('('), 1, 1).section(QLatin1Char(')'), 0, 0);
        const QStringList nombres = columnas.split(QLatin1Char(','));
        ASSERT_EQ(nombres.size(), 78);
        EXPECT_EQ(nombres.first(), QStringLiteral("NUMERO"));
        EXPECT_EQ(nombres.at(2), QStringLiteral("EQUIVALENC"));
        // Positions count from zero: 49 is the fiftieth column and 76 the one before the last of
        // the 78. A column added in the middle of the table moves these numbers.
        EXPECT_EQ(nombres.at(49), QStringLiteral("FACTURABLE"));
        EXPECT_EQ(nombres.at(76), QStringLiteral("CODOTRSIS"));
        EXPECT_EQ(nombres.last(), QStringLiteral("CATALOGO"));
    }
    EXPECT_TRUE(a.Diferencias().isEmpty()) << "after an insert the values are those stored";
    EXPECT_FALSE(a.FECMOD().isValid());
    EXPECT_TRUE(a.USRMOD().isEmpty());
    const QString n = QStringLiteral("A-1");
    for (const char *nula : {"CODBARRAS", "FECMOD", "USRMOD", "FECINHAB", "EQUIVALENC"})
        EXPECT_TRUE(de(QLatin1String(nula), n).isNull()) << nula;
    EXPECT_EQ(de(QStringLiteral("USUARIO"), n).toString(), QStringLiteral("PEDRO"));
    EXPECT_FALSE(de(QStringLiteral("FECALTA"), n).isNull());
    EXPECT_EQ(de(QStringLiteral("DESCRIP"), n).toString(), QStringLiteral("  TUERCA D'ACERO"))
        << "leading blanks and the apostrophe are stored";

    // A second record is needed here: the first would answer from its own memory, with the leading
    // blanks still in place.
    ClsArticulo l;
    enlazo(l);
    ASSERT_TRUE(l.Leer(n));
    EXPECT_EQ(l.DESCRIP(), QStringLiteral("TUERCA D'ACERO")) << "and the blanks dropped on reading";
    EXPECT_EQ(l.DECBULTOS(), 3);
    EXPECT_FLOAT_EQ(l.DESCUENTO(), 2.5f);
    EXPECT_FALSE(l.FECINHAB().isValid()) << "a NULL date reads as the zero date";
    EXPECT_EQ(l.USUARIO(), QStringLiteral("PEDRO"));
}

// The record keeps a copy of the values it read; both the update and the text of the differences
// come from comparing the present values with that copy.
TEST_P(Articulos, LaModificacionSoloEscribeLoCambiadoCadaVezYLoDescribeEnOrdenDeTabla)
{
    // Makes the comma the decimal mark, on which the expected text depends: 1.5 appears in it as
    // "1,5".
    MarcasDePrueba marcas(QLatin1Char(','));
    alta(QStringLiteral("B-1"), [](ClsArticulo &a) { a.setSTKMINIMO(1.5); });
    ClsArticulo a;
    enlazo(a);
    ASSERT_TRUE(a.Leer(QStringLiteral("B-1")));
    {
        // Saving an unchanged record succeeds without touching the row, so the modification stamp
        // must still be NULL after it.
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        EXPECT_TRUE(a.Grabar(QStringLiteral("U")));
        EXPECT_TRUE(cuenta.sentencias().isEmpty()) << "nothing changed: no statement";
    }
    EXPECT_TRUE(de(QStringLiteral("FECMOD"), QStringLiteral("B-1")).isNull());
    // Set in another order than the table's: the text follows the table.
    a.setCATALOGO(QStringLiteral("N"));
    a.setDECUNIDADES(2);
    a.setSTKMINIMO(2.25);
    a.setDESCRIP(QStringLiteral("NUEVA"));
    ConexionGestion->AppUserLoggin = QStringLiteral("ANA");
    // An update does not renew the copy taken by Leer, so the second pass finds the same
    // differences and writes them again. An insert does renew it, as the previous test checks.
    for (int vez = 1; vez <= 2; ++vez) {
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        ASSERT_TRUE(a.Grabar(QStringLiteral("U"))) << vez;
        ASSERT_EQ(cuenta.sentencias().size(), 1) << "the copy is not taken again: " << vez;
        EXPECT_TRUE(cuenta.sentencias().first().contains(QStringLiteral("DESCRIP=?")));
    }
    // Still complete after two saves, since the copy is the one first read. Each entry gives the
    // old value and then the new one: STKMINIMO went from 1.5 to 2.25.
    EXPECT_EQ(a.Diferencias(), QStringLiteral("DESCRIP = ARTICULO B-1 - NUEVA ; STKMINIMO = 1,5 - "
                                              "2,25 ; DECUNIDADES = 0 - 2 ; CATALOGO = S - N"));
    EXPECT_EQ(de(QStringLiteral("USRMOD"), QStringLiteral("B-1")).toString(),
              QStringLiteral("ANA"));
    EXPECT_FALSE(de(QStringLiteral("FECMOD"), QStringLiteral("B-1")).isNull());
    EXPECT_EQ(de(QStringLiteral("DECUNIDADES"), QStringLiteral("B-1")).toInt(), 2);

    // An option that is neither, with no clause: nothing written.
    ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
    // The record still differs from its copy at this point, so it is the unknown option that keeps
    // the statement from being sent, and the call still returns true.
    EXPECT_TRUE(a.Grabar(QStringLiteral("X")));
    EXPECT_TRUE(cuenta.sentencias().isEmpty());
}

// Covers access by column name, where the name comes as text and the value as a variant that has
// to be turned into the column's type.
TEST_P(Articulos, LasFechasCeroSonNulasYLaPropiedadNoDistingueMayusculas)
{
    ClsArticulo a;
    enlazo(a);
    a.setNUMERO(QStringLiteral("C-1"));
    EXPECT_TRUE(a.setPropiedad(QStringLiteral("FecInhab"), QDate(2026, 3, 1)));
    EXPECT_EQ(a.FECINHAB(), QDate(2026, 3, 1));
    // A number given to a date column stands for a date only when positive is not assumed: 0 and
    // -5 both leave the invalid date, which is saved as NULL.
    EXPECT_TRUE(a.setPropiedad(QStringLiteral("fecultvta"), 0));
    EXPECT_FALSE(a.FECULTVTA().isValid());
    EXPECT_TRUE(a.setPropiedad(QStringLiteral("FECULTCPA"), -5));
    EXPECT_FALSE(a.FECULTCPA().isValid());
    EXPECT_EQ(a.Propiedad(QStringLiteral("Descrip")), a.Propiedad(QStringLiteral("DESCRIP")));
    // An unknown name is reported by the result, false on writing and an invalid variant on
    // reading, and leaves its number and description in Error.
    EXPECT_FALSE(a.setPropiedad(QStringLiteral("NOEXISTE"), 1));
    EXPECT_FALSE(a.Propiedad(QStringLiteral("NOEXISTE")).isValid());
    EXPECT_EQ(a.Error().Number, RegistroBase::kPropiedadInexistente);
    EXPECT_EQ(a.Error().Description, QStringLiteral("La propiedad no existe"));
    ASSERT_TRUE(a.Grabar(QStringLiteral("I")));
    EXPECT_TRUE(de(QStringLiteral("FECULTVTA"), QStringLiteral("C-1")).isNull());
    EXPECT_FALSE(de(QStringLiteral("FECINHAB"), QStringLiteral("C-1")).isNull());

    // Cleared to its zero date and saved: the column goes back to NULL.
    ClsArticulo l;
    enlazo(l);
    ASSERT_TRUE(l.Leer(QStringLiteral("C-1")));
    EXPECT_EQ(l.FECINHAB(), QDate(2026, 3, 1));
    // The empty date differs from the copy, 1 March 2026, so the update has a change to write and
    // sends NULL for it.
    l.setFECINHAB(QDate());
    ASSERT_TRUE(l.Grabar(QStringLiteral("U")));
    EXPECT_TRUE(de(QStringLiteral("FECINHAB"), QStringLiteral("C-1")).isNull());
}

TEST_P(Articulos, LaLecturaPorClausulaYLaFallidaDejanLoQueCorresponde)
{
    // Both values differ from the defaults, "S" and 0. A read that leaves these columns out can
    // therefore be told from one that brings them.
    alta(QStringLiteral("D-1"), [](ClsArticulo &a) {
        a.setINVENTARIO(QStringLiteral("N"));
        a.setSTKMAXIMO(9);
    });
    ClsArticulo a;
    enlazo(a);
    // With a clause of its own the read takes no key. It clears the record first and then fills in
    // the selected columns, which is why even NUMERO ends up empty.
    ASSERT_TRUE(
        a.Leer({}, false, QStringLiteral("SELECT DESCRIP FROM ARTICULO WHERE NUMERO='D-1'")));
    EXPECT_EQ(a.DESCRIP(), QStringLiteral("ARTICULO D-1"));
    EXPECT_TRUE(a.NUMERO().isEmpty());
    EXPECT_EQ(a.INVENTARIO(), QStringLiteral("S")) << "unselected columns keep their cleared value";
    EXPECT_EQ(a.STKMAXIMO(), 0.0);
    EXPECT_TRUE(a.Diferencias().isEmpty()) << "the copy is what was read";

    // Loads the whole row again, so that the failed read below has known values to leave in place.
    ASSERT_TRUE(a.Leer(QStringLiteral("D-1")));
    EXPECT_FALSE(a.Leer(QStringLiteral("NO-HAY"), true));
    EXPECT_EQ(a.NUMERO(), QStringLiteral("D-1"));
    EXPECT_EQ(a.STKMAXIMO(), 9.0);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto, QStringLiteral("Artículo NO-HAY Inexistente."));
    EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Leyendo Artículo"));
    // An empty key stands for the record's own number, still D-1 because the failed read did not
    // replace it.
    EXPECT_TRUE(a.Existe({}, true));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Artículo D-1 Existente."));

    ClsArticulo vacio;
    enlazo(vacio);
    EXPECT_FALSE(vacio.Existe()) << "a blank number matches nothing";

    // The stamp of the last change leaves the values alone.
    ConexionGestion->AppUserLoggin = QStringLiteral("LUIS");
    // Changed in memory and never saved: the stamp must neither write this text to the row nor
    // drop it from the record.
    a.setDESCRIP(QStringLiteral("CAMBIADA"));
    ASSERT_TRUE(a.ActualizarFechaUltModificacion());
    EXPECT_EQ(de(QStringLiteral("USRMOD"), QStringLiteral("D-1")).toString(),
              QStringLiteral("LUIS"));
    EXPECT_EQ(de(QStringLiteral("DESCRIP"), QStringLiteral("D-1")).toString(),
              QStringLiteral("ARTICULO D-1"));
    EXPECT_EQ(a.DESCRIP(), QStringLiteral("CAMBIADA"));
    // An article no longer there takes no stamp, and is told as gone.
    dialogos.olvido();
    EXPECT_FALSE(a.ActualizarFechaUltModificacion(QStringLiteral("NO-HAY")));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("El registro ya no existe"));
}

// A sales item reads of its article only what the item and its stock posting use: the same
// values as the whole read, the rest at its defaults, nothing left to write, and the whole
// read's warning when the article is gone.
TEST_P(Articulos, LaLecturaDeVentaTraeLoQueElItemUsaComoLaLecturaEntera)
{
    // INVENTARIO, KIT and GRCOMISION get values other than their defaults, "S", "N" and "1", so a
    // column missing from the sales read would show as a mismatch. STKMAXIMO is set for the
    // opposite reason: that read must not bring it.
    alta(QStringLiteral("V-1"), [](ClsArticulo &a) {
        a.setIMPUESTOS(QStringLiteral("07"));
        a.setGRCOMISION(QStringLiteral("3"));
        a.setMODIFDESCR(QStringLiteral("S"));
        a.setDOBLEMED(QStringLiteral("S"));
        a.setKIT(QStringLiteral("S"));
        a.setNROSERIE(QStringLiteral("S"));
        a.setDESPACHO(QStringLiteral("S"));
        a.setPARTIDA(QStringLiteral("S"));
        a.setINVENTARIO(QStringLiteral("N"));
        a.setINTERNOFIJO(QStringLiteral("S"));
        a.setINTERNOVALOR(1.5);
        a.setORIGEN(QStringLiteral("I"));
        a.setPPPML(10.25);
        a.setPPPME(2.5);
        a.setPRULTCPAML(12);
        a.setPRULTCPAME(3);
        a.setCANTULTCPA(4);
        a.setFECULTCPA(QDate(2026, 5, 4));
        a.setSTKMAXIMO(9);
    });
    ClsArticulo entera, venta;
    enlazo(entera);
    enlazo(venta);
    ASSERT_TRUE(entera.Leer(QStringLiteral("V-1")));
    ASSERT_TRUE(venta.LeerParaVenta(QStringLiteral("V-1"), true));
    // Going through Propiedad lets one loop compare texts, numbers and the date. A column that the
    // sales read gains should be added to this list.
    for (const char *columna :
         {"NUMERO", "IMPUESTOS", "GRCOMISION", "MODIFDESCR", "DOBLEMED", "KIT", "NROSERIE",
          "DESPACHO", "PARTIDA", "INVENTARIO", "INTERNOFIJO", "INTERNOVALOR", "ORIGEN", "PPPML",
          "PPPME", "PRULTCPAML", "PRULTCPAME", "CANTULTCPA", "FECULTCPA"})
        EXPECT_EQ(venta.Propiedad(QLatin1String(columna)), entera.Propiedad(QLatin1String(columna)))
            << columna;
    EXPECT_TRUE(venta.DESCRIP().isEmpty());
    EXPECT_EQ(venta.STKMAXIMO(), 0.0);
    {
        // The columns not read hold defaults that differ from the row: DESCRIP is empty here and
        // "ARTICULO V-1" in the table. They must not count as changes, or this save would blank
        // them.
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        EXPECT_TRUE(venta.Grabar(QStringLiteral("U")));
        EXPECT_TRUE(cuenta.sentencias().isEmpty()) << "what was read is left as it is";
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_FALSE(venta.LeerParaVenta(QStringLiteral("NO-HAY"), true));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Artículo NO-HAY Inexistente."));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Leyendo Artículo"));
}

// A row read by a query of its own order takes each column from the first field of its name,
// whatever order the fields come in.
TEST_P(Articulos, LaLecturaDeUnaConsultaPropiaTomaCadaColumnaDelPrimerCampoDeSuNombre)
{
    alta(QStringLiteral("C-1"), [](ClsArticulo &a) {
        a.setMARCA(QStringLiteral("M1"));
        a.setPPPML(3);
    });
    ClsArticulo a;
    enlazo(a);
    // DESCRIP comes twice, as the literal and again within A.*, and the literal comes first, so it
    // wins. MARCA also comes twice, but there the table's own column precedes 'TARDE', so "M1" is
    // kept.
    ASSERT_TRUE(a.Leer({}, false,
                       QStringLiteral("SELECT 'OTRA' AS DESCRIP, PPPML, A.*, 'TARDE' AS MARCA "
                                      "FROM ARTICULO A WHERE NUMERO='C-1'")));
    EXPECT_EQ(a.DESCRIP(), QStringLiteral("OTRA"));
    EXPECT_EQ(a.NUMERO(), QStringLiteral("C-1"));
    EXPECT_EQ(a.MARCA(), QStringLiteral("M1"));
    EXPECT_EQ(a.PPPML(), 3.0);
    EXPECT_EQ(a.INVENTARIO(), QStringLiteral("S"));
}

// Deals with the copy of the stored values across LeerBloqueando and a rollback, where the
// record's memory and the row can drift apart.
TEST_P(Articulos, LaRelecturaDelPosteoDescartaLoNoGrabadoYLoDeshechoSeGrabaOtraVez)
{
    alta(QStringLiteral("P-1"));
    ClsArticulo a;
    enlazo(a);
    ASSERT_TRUE(a.Leer(QStringLiteral("P-1")));
    // The posting's read of some columns drops changes not written, in those and the others.
    a.setDESCRIP(QStringLiteral("SIN GRABAR"));
    a.setPPPML(7);
    ASSERT_TRUE(a.LeerBloqueando(QStringLiteral("P-1")));
    EXPECT_EQ(a.DESCRIP(), QStringLiteral("ARTICULO P-1"));
    EXPECT_EQ(a.PPPML(), 0.0);
    {
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        EXPECT_TRUE(a.Grabar(QStringLiteral("U")));
        EXPECT_TRUE(cuenta.sentencias().isEmpty()) << "nothing is left to write";
    }
    // A posting rolled back after the article was written and read again: put back as it was
    // known before, the record writes its cost once more.
    const RegistroBase::Conocido antes = a.LoConocido();
    {
        Transaccion t(*ConexionGestion);
        ASSERT_TRUE(a.LeerBloqueando(QStringLiteral("P-1")));
        a.setPPPML(5);
        ASSERT_TRUE(a.Grabar(QStringLiteral("U")));
        // This second read is what creates the situation under test: it leaves 5 in the copy as
        // the stored cost, and the rollback then returns the row to 0.
        ASSERT_TRUE(a.LeerBloqueando(QStringLiteral("P-1")));
        ASSERT_TRUE(t.rollback());
    }
    // Restores what the record knew of the row, 0, and leaves its present value, 5. Without this
    // call copy and value would both be 5, and the save below would find nothing to write.
    a.VuelvoA(antes);
    EXPECT_EQ(de(QStringLiteral("PPPML"), QStringLiteral("P-1")).toDouble(), 0.0);
    EXPECT_EQ(a.PPPML(), 5.0);
    ASSERT_TRUE(a.Grabar(QStringLiteral("U")));
    EXPECT_EQ(de(QStringLiteral("PPPML"), QStringLiteral("P-1")).toDouble(), 5.0);
}

TEST_P(Articulos, ElMinimoYElMaximoPorDepositoSumanLosDepositosNombrados)
{
    // The article's own limits, 7 and 70, are the answer when no deposit is named.
    alta(QStringLiteral("E-1"), [](ClsArticulo &a) {
        a.setSTKMINIMO(7);
        a.setSTKMAXIMO(70);
    });
    // The amounts 1, 2 and 4 give a different sum for each choice of deposits, so a wrong sum
    // tells which row was missed or added. The row of OTRO would add 100 if the article were not
    // part of the condition.
    ejecuto(QStringLiteral("INSERT INTO DEPOSITOS (ARTICULO,DEPOSITO,STKMINIMO,STKMAXIMO) VALUES "
                           "('E-1','01',1,10),('E-1','02',2,20),('E-1','03',4,40),"
                           "('OTRO','01',100,1000)"));
    ClsArticulo a;
    enlazo(a);
    ASSERT_TRUE(a.Leer(QStringLiteral("E-1")));
    struct Caso
    {
        const char *depositos;
        double minimo;
        double maximo;
    };
    // The text is a run of two-character codes in any order. "0102" gives 1+2=3 and 10+20=30; in
    // "01  03" the blank pair is passed over, giving 1+4=5. A named deposit without a row, "09",
    // gives 0 and does not fall back on the article's 7.
    const Caso casos[] = {{"", 7, 70},       {"  ", 7, 70}, {"01", 1, 10},    {"0102", 3, 30},
                          {"01  03", 5, 50}, {"09", 0, 0},  {"020301", 7, 70}};
    for (const Caso &c : casos) {
        const QString d = QString::fromLatin1(c.depositos);
        EXPECT_DOUBLE_EQ(a.STKMINIMODEPOSITO(d), c.minimo) << c.depositos;
        EXPECT_DOUBLE_EQ(a.STKMAXIMODEPOSITO(d), c.maximo) << c.depositos;
    }
}

TEST_P(Articulos, BuscarProbandoCadaCodigoEnSuOrdenYSegunLaInstalacion)
{
    // The same code, 779001, is given to three articles by different routes: bar code, equivalence
    // and a customer's description. The one found therefore reveals which route was tried first.
    alta(QStringLiteral("F-1"), [](ClsArticulo &a) { a.setCODBARRAS(QStringLiteral("779001")); });
    alta(QStringLiteral("F-2"), [](ClsArticulo &a) { a.setEQUIVALENC(QStringLiteral("779001")); });
    alta(QStringLiteral("F-3"), [](ClsArticulo &a) { a.setCODOTRSIS(QStringLiteral("OTRO-9")); });
    alta(QStringLiteral("F-4"));
    ejecuto(QStringLiteral("INSERT INTO DESCRIPCIONES (ARTICULO,TIPO,CLIPROV,NUMERO) VALUES "
                           "('F-4','C','0000001','779001')"));
    ejecuto(QStringLiteral("INSERT INTO RARTPROV (ARTICULO,PROVART) VALUES ('F-3','XK-12')"));

    struct Caso
    {
        const char *instalacion;
        const char *codigo;
        const char *tipo;
        const char *cliprov;
        const char *hallado; // nullptr: not found
    };
    // The customer's code is tried only with both its type and its number; with "C" alone the bar
    // code finds F-1. Under GISP the equivalence wins, giving F-2, and the supplier's code,
    // matched without regard to case, is found under MEGO but not with a blank installation. The
    // article's own number, "F-4", is not among the codes tried.
    const Caso casos[] = {
        {"", "779001", "", "", "F-1"},  {"", "779001", "C", "0000001", "F-4"},
        {"", "779001", "C", "", "F-1"}, {"GISP", "779001", "", "", "F-2"},
        {"", "OTRO-9", "", "", "F-3"},  {"MEGO", "xk-12", "", "", "F-3"},
        {"", "xk-12", "", "", nullptr}, {"", "F-4", "", "", nullptr},
        {"", "", "", "", nullptr},
    };
    for (const Caso &c : casos) {
        // The installation is read from the shared connection, so it is set anew for each case
        // before the search.
        ConexionGestion->NMOD = QString::fromLatin1(c.instalacion);
        ClsArticulo a;
        enlazo(a);
        // Marks the record, so that a search that finds nothing can be shown to have left it
        // untouched.
        a.setDESCRIP(QStringLiteral("PREVIA"));
        const bool hallado = a.Buscar(QString::fromLatin1(c.codigo), QString::fromLatin1(c.tipo),
                                      QString::fromLatin1(c.cliprov));
        EXPECT_EQ(hallado, c.hallado != nullptr) << c.instalacion << " " << c.codigo;
        if (c.hallado)
            EXPECT_EQ(a.NUMERO(), QString::fromLatin1(c.hallado)) << c.codigo;
        else
            EXPECT_EQ(a.DESCRIP(), QStringLiteral("PREVIA")) << "untouched: " << c.codigo;
    }
    // Under this installation Buscar finds F-2 for the same code; Buscar2 must still find F-1.
    ConexionGestion->NMOD = QStringLiteral("GISP");
    ClsArticulo b;
    enlazo(b);
    EXPECT_TRUE(b.Buscar2(QStringLiteral("779001"))) << "the second search has no variants";
    EXPECT_EQ(b.NUMERO(), QStringLiteral("F-1"));
    EXPECT_TRUE(b.Buscar2(QStringLiteral(" F-4 "))) << "and ends with the number itself";
    EXPECT_EQ(b.NUMERO(), QStringLiteral("F-4"));
    // The unsaved text shows that the blank search below really reads the row: it must be gone
    // afterwards.
    b.setDESCRIP(QStringLiteral("SIN GRABAR"));
    EXPECT_TRUE(b.Buscar2({})) << "a blank code reads the current number again";
    EXPECT_EQ(b.DESCRIP(), QStringLiteral("ARTICULO F-4"));
    EXPECT_FALSE(b.Buscar2(QStringLiteral("NADA")));
}

// TEST_P only defines the tests; this supplies the engines they run on, and a fixture without it
// would have its tests left out of the run.
TMOX_MOTORES_DE_PRUEBA(Articulos);

} // namespace
