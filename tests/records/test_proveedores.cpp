// The supplier and its e-mail records on SQLite and on PostgreSQL: what they store, read,
// compare, search and refuse, and what goes with a supplier that is deleted.

#include "ClsEmailsprov.h"
#include "ClsProveedo.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "PruebaRegistros.h"
#include "Transaccion.h"

#include <climits>
#include <functional>

namespace {

// Fixture for the supplier tests. Suppliers are created through altaProveedor(), that is through
// the class itself, while rows of other tables and odd values go in as plain SQL with ejecuto().
// sentenciasProveedor() captures the SQL a write runs, so a test can check both what reached the
// table and how it was written.
class Proveedores : public PruebaRegistros
{
protected:
    void SetUp() override
    {
        PruebaRegistros::SetUp();
        // The base may have skipped the test or failed to prepare it; returning from its SetUp()
        // does not stop this one.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Later expected as the USUARIO of new suppliers; tests that check the modification stamp
        // switch to LUIS to tell the two apart.
        ConexionGestion->AppUserLoggin = QStringLiteral("ANA");
    }
    // Takes the base class, so it serves supplier and e-mail records alike. A record must be bound
    // to the connection before it reads or writes.
    static void enlazo(RegistroBase &r) { r.setConexionActiva(*ConexionGestion); }
    // Inserts a supplier with number and name; completo, if given, fills further fields.
    void altaProveedor(const QString &numero, const QString &razon,
                       const std::function<void(ClsProveedo &)> &completo = {})
    {
        ClsProveedo p;
        enlazo(p);
        p.setNUMERO(numero);
        p.setRAZONSOC(razon);
        // Calling an empty std::function throws, so the default has to be tested for. The callback
        // runs before Grabar(), which makes its values part of the insert.
        if (completo)
            completo(p);
        ASSERT_TRUE(p.Grabar(QStringLiteral("I"))) << numero.toStdString();
    }
    // Runs a write that is expected to succeed and returns the statements it sent, in order.
    QStringList sentenciasProveedor(const std::function<bool()> &escritura)
    {
        // The failure is set at statement INT_MAX, which is never reached, so the object serves
        // purely as a recorder.
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(escritura());
        return cuenta.sentencias();
    }
};

// Takes a supplier from its cleared values through insert, read and update. It fixes which stamps
// belong to which step: USUARIO and FECALTA to the insert, USRMOD and FECMOD to an update that
// changes something.
TEST_P(Proveedores, ElAltaGuardaBlancosComoNulosSellaYQuedaComoLeida)
{
    ClsProveedo p;
    enlazo(p);
    // What a cleared supplier holds.
    const std::pair<const char *, const char *> defectos[] = {
        {"CALCPIBPR", "N"}, {"CONSTANCIA", "1"}, {"RETIVA", "N"},   {"RETGAN", "N"},
        {"RETSUS", "N"},    {"RETSEGUR", "N"},   {"RETSUSS", "N"},  {"RETCONSTRU", "N"},
        {"GENERAEST", "S"}, {"SERVICIOS", "N"},  {"FISCAL", "N"},   {"RETLIM", "N"},
        {"CUIT", ""},       {"IMPUTACRML", ""},  {"CODOTRSIS", ""}, {"TERCERMONEDA", ""}};
    // Several defaults are not blank, so a new supplier that sets nothing still stores values such
    // as GENERAEST "S".
    for (const auto &[columna, valor] : defectos)
        EXPECT_EQ(p.Propiedad(QLatin1String(columna)).toString(), QLatin1String(valor)) << columna;
    EXPECT_FALSE(p.FECINHAB().isValid());
    EXPECT_FLOAT_EQ(p.RETIIBBBA(), 0);

    p.setNUMERO(QStringLiteral("0000001"));
    p.setRAZONSOC(QStringLiteral("ACME S.A."));
    // A text of blanks alone counts as empty, and CUIT is expected as NULL below.
    p.setCuit(QStringLiteral("   "));
    // Modification date and user are filled on purpose: the insert must ignore them, and both
    // columns are checked as NULL afterwards.
    p.setFECMOD(QDateTime::currentDateTime());
    p.setUSRMOD(QStringLiteral("OTRO"));
    p.setRETIIBBCF(1.75f);
    p.setPropiedad(QStringLiteral("imputacrme"), QStringLiteral("1.1.01"));
    const QStringList s = sentenciasProveedor([&] { return p.Grabar(QStringLiteral("I")); });
    ASSERT_EQ(s.size(), 1);
    // Takes the text between the first and the second opening parenthesis, which is the column
    // list, and counts 89 names by splitting at the commas.
    EXPECT_EQ(s[0].section(QLatin1Char('('), 1, 1).split(QLatin1Char(',')).size(), 89);
    EXPECT_TRUE(p.Diferencias().isEmpty());

    const QString donde = QStringLiteral(" FROM PROVEEDO WHERE NUMERO='0000001'");
    for (const char *nula : {"CUIT", "VTOCAI", "FECINHAB", "FECMOD", "USRMOD", "EMAIL"})
        EXPECT_TRUE(campo(QStringLiteral("SELECT ") + QLatin1String(nula) + donde).isNull())
            << nula;
    // The user comes from the connection, not from the record, where the test never set it.
    EXPECT_EQ(campo(QStringLiteral("SELECT USUARIO") + donde).toString(), QStringLiteral("ANA"));
    EXPECT_FALSE(campo(QStringLiteral("SELECT FECALTA") + donde).isNull());
    EXPECT_EQ(campo(QStringLiteral("SELECT IMPUTACRME") + donde).toString(),
              QStringLiteral("1.1.01"));
    EXPECT_EQ(campo(QStringLiteral("SELECT GENERAEST") + donde).toString(), QStringLiteral("S"));

    ClsProveedo l;
    enlazo(l);
    ASSERT_TRUE(l.Leer(QStringLiteral("0000001")));
    EXPECT_EQ(l.Cuit(), QString()) << "NULL reads as the empty text";
    EXPECT_FLOAT_EQ(l.RETIIBBCF(), 1.75f);
    EXPECT_FALSE(l.FECMOD().isValid());

    // An update with nothing changed runs nothing; one change writes it with the stamps.
    EXPECT_TRUE(sentenciasProveedor([&] { return l.Grabar(QStringLiteral("U")); }).isEmpty());
    // FECMOD still NULL confirms that the unchanged update did not stamp the row.
    EXPECT_TRUE(campo(QStringLiteral("SELECT FECMOD") + donde).isNull());
    // With another user logged in, USRMOD must become LUIS while USUARIO keeps ANA from the
    // insert.
    ConexionGestion->AppUserLoggin = QStringLiteral("LUIS");
    l.setRAZONSOC(QStringLiteral("ACME SRL"));
    const QStringList u = sentenciasProveedor([&] { return l.Grabar(QStringLiteral("U")); });
    ASSERT_EQ(u.size(), 1);
    // The changed column comes first and the two stamps follow; no other column may stand between
    // SET and the stamps.
    EXPECT_TRUE(u[0].startsWith(QStringLiteral("UPDATE PROVEEDO SET RAZONSOC=?,USRMOD=?,FECMOD=?")))
        << u[0].toStdString();
    EXPECT_EQ(l.Diferencias(), QStringLiteral("RAZONSOC = ACME S.A. - ACME SRL"))
        << "the copy read is not retaken by an update";
    EXPECT_EQ(campo(QStringLiteral("SELECT USRMOD") + donde).toString(), QStringLiteral("LUIS"));
    EXPECT_EQ(campo(QStringLiteral("SELECT USUARIO") + donde).toString(), QStringLiteral("ANA"));
}

// Separates three states of a column when reading: not selected, NULL, and holding a value. What
// Leer() does in each decides what a later update may write.
TEST_P(Proveedores, LeerConClausulaSinFilaYPropiedadesPorNombre)
{
    // Inserted as plain SQL because Grabar() would not leave these values: the name is padded with
    // blanks to show that reading trims it, and FISCAL is NULL although its cleared value is "N".
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,RETIVA,LOCALIDAD,FISCAL) "
                           "VALUES ('0000002','  CON BLANCOS  ','20-1','1','Paraná',NULL)"));
    ClsProveedo p;
    enlazo(p);
    // A value that exists only in memory, to reveal whether a failed read clears the record.
    p.setLOCALIDAD(QStringLiteral("antes"));
    EXPECT_FALSE(p.Leer(QStringLiteral("0000099")));
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << "no warning unless asked";
    EXPECT_EQ(p.LOCALIDAD(), QStringLiteral("antes")) << "a missing row touches nothing";
    EXPECT_FALSE(p.Leer(QStringLiteral("0000099"), true));
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proveedor 0000099 Inexistente."));
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Leyendo Proveedor"));

    // A clause that selects four columns leaves the rest at their cleared values.
    ASSERT_TRUE(p.Leer({}, false,
                       QStringLiteral("SELECT NUMERO,RAZONSOC,CUIT,RETIVA FROM PROVEEDO WHERE "
                                      "NUMERO='0000002'")));
    EXPECT_EQ(p.RAZONSOC(), QStringLiteral("CON BLANCOS"));
    EXPECT_EQ(p.RETIVA(), QStringLiteral("1"));
    // The row holds Paraná and memory held "antes", yet the result is empty: the record is cleared
    // before the selected columns are filled in.
    EXPECT_EQ(p.LOCALIDAD(), QString());
    // FISCAL was not selected, so it shows the cleared "N" and not the NULL of the row. Once it is
    // selected, further down, it reads as an empty text.
    EXPECT_EQ(p.FISCAL(), QStringLiteral("N"));
    // The one change since the read, from "1" to "2". LOCALIDAD is blank in memory but was not
    // changed, so it must not reach the UPDATE and wipe the stored town.
    p.setRETIVA(QStringLiteral("2"));
    const QStringList u = sentenciasProveedor([&] { return p.Grabar(QStringLiteral("U")); });
    ASSERT_EQ(u.size(), 1);
    EXPECT_TRUE(u[0].startsWith(QStringLiteral("UPDATE PROVEEDO SET RETIVA=?,USRMOD=?,FECMOD=? ")))
        << u[0].toStdString();
    EXPECT_EQ(
        campo(QStringLiteral("SELECT LOCALIDAD FROM PROVEEDO WHERE NUMERO='0000002'")).toString(),
        QStringLiteral("Paraná"))
        << "columns the clause did not read are not written";

    // A NULL date or number keeps its cleared value; a NULL text is the empty text that was
    // written as NULL, so that an emptied field reads back empty.
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET CONSTANCIA=NULL,FECINHAB=NULL,DESCUENTO=NULL "
                           "WHERE NUMERO='0000002'"));
    // Leaves values in memory that the next read has to replace: the 3 must become 0 and the date
    // must disappear, although both columns are NULL in the row.
    p.setDESCUENTO(3);
    p.setFECINHAB(QDate(2026, 1, 1));
    ASSERT_TRUE(p.Leer(QStringLiteral("0000002")));
    EXPECT_FLOAT_EQ(p.DESCUENTO(), 0);
    EXPECT_FALSE(p.FECINHAB().isValid());
    EXPECT_EQ(p.FISCAL(), QString());
    // The empty number stands for the record's own, as the text of the warning shows.
    EXPECT_TRUE(p.Existe({}, true));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proveedor 0000002 Existente."));

    // Dates through Propiedad: Null and 0 are no date; any name case; unknown names refused.
    p.setFECINHAB(QDate(2026, 1, 2));
    // A null QVariant must clear the date set just before, not be refused as a wrong type.
    p.setPropiedad(QStringLiteral("fecinhab"), QVariant());
    EXPECT_FALSE(p.FECINHAB().isValid());
    p.setPropiedad(QStringLiteral("FecVtoIb3"), QDate(2026, 3, 4));
    EXPECT_EQ(p.FECVTOIB3(), QDate(2026, 3, 4));
    EXPECT_FALSE(p.Propiedad(QStringLiteral("NROORDEN")).isValid());
    EXPECT_EQ(p.Error().Number, -2147221504);
    EXPECT_EQ(p.Error().Description, QStringLiteral("La propiedad no existe"));
    // Setting an unknown name reports it through the return value, while reading one gives an
    // invalid QVariant.
    EXPECT_FALSE(p.setPropiedad(QStringLiteral("XYZ"), 1));
}

// Buscar() tries IGRBRT, then CUIT, then CODOTRSIS, and stops at the first query that finds a
// supplier. The data makes the same text appear in different columns of two suppliers, so a change
// in the order would return the wrong number.
TEST_P(Proveedores, BuscarPorIngresosBrutosLuegoCuitLuegoOtroSistema)
{
    // Collides twice with the next supplier: 901-1 is this one's IGRBRT and the other's CUIT, and
    // 30-2 is this one's CUIT and the other's CODOTRSIS.
    altaProveedor(QStringLiteral("0000001"), QStringLiteral("Uno"), [](ClsProveedo &p) {
        p.setIGRBRT(QStringLiteral("901-1"));
        p.setCuit(QStringLiteral("30-2"));
    });
    altaProveedor(QStringLiteral("0000002"), QStringLiteral("Dos"), [](ClsProveedo &p) {
        p.setCuit(QStringLiteral("901-1"));
        p.setCODOTRSIS(QStringLiteral("30-2"));
    });
    // Has neither of the first two values, so X-9 is reached only by the last query.
    altaProveedor(QStringLiteral("0000003"), QStringLiteral("Tres"),
                  [](ClsProveedo &p) { p.setCODOTRSIS(QStringLiteral("X-9")); });
    struct Caso
    {
        const char *texto;
        const char *numero; // nullptr: none found
    };
    const Caso casos[] = {{"901-1", "0000001"}, // another's CUIT: the first query wins
                          {"30-2", "0000001"},  // another's code in another system
                          {"X-9", "0000003"},
                          {"0000002", nullptr}}; // the number itself is not searched
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        // A new record for each case, so that a NUMERO left by an earlier find cannot pass for a
        // result.
        ClsProveedo p;
        enlazo(p);
        EXPECT_EQ(p.Buscar(QLatin1String(c.texto)), c.numero != nullptr);
        // After a search without result the number is still empty; after a find the record holds
        // the supplier's key.
        EXPECT_EQ(p.NUMERO(), c.numero ? QLatin1String(c.numero) : QLatin1String(""));
    }
}

// One case for each way another table can name the supplier. VerificarEliminacion() must refuse
// with the text that belongs to that table, and accept again once the row is gone.
TEST_P(Proveedores, LaEliminacionSeNiegaPorCadaTablaQueLoNombra)
{
    altaProveedor(QStringLiteral("0000001"), QStringLiteral("Uno"));
    // fila is the SQL that creates the reference and fin the end of the warning, after the
    // supplier's number.
    struct Caso
    {
        const char *fila;
        const char *fin;
    };
    // Two cases share the RETENCIO text because the table can name the supplier in two columns,
    // PROVEEDOR and INTEGRANTE. In the latter, as in the PROVPARSOC case, PROVEEDOR holds 0000077,
    // so a check on that column alone would let the deletion through.
    const Caso casos[] = {
        {"INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD) VALUES "
         "('0000001','000100000001','FC','000000000000','FC')",
         " Con Movimientos en Cuenta Corriente. No puede ser Eliminado."},
        {"INSERT INTO OCCABEZA (PROVEEDOR,NUMERO) VALUES ('0000001','000100000001')",
         " Con Ordenes de Compra. No puede ser Eliminado."},
        {"INSERT INTO OPCABEZA (PROVEEDOR,NUMERO) VALUES ('0000001','000100000001')",
         " Con Ordenes de Pagos Transitorias. No puede ser Eliminado."},
        {"INSERT INTO RETENCIO (TIPO,PROVEEDOR,FECRETEN,NRORETEN) VALUES "
         "('G','0000001','2024-03-01','000100000001')",
         " Con Retenciones. No puede ser Eliminado."},
        // Withheld from a partnership it belongs to: its own number is only the member's.
        {"INSERT INTO RETENCIO (TIPO,PROVEEDOR,FECRETEN,NRORETEN,INTEGRANTE) VALUES "
         "('S','0000077','2024-03-01','000100000001','0000001')",
         " Con Retenciones. No puede ser Eliminado."},
        {"INSERT INTO OIITEMS (ORDENIMP,SECUENCIA,HISTORICO,ITEM,PROVEEDOR) VALUES "
         "('00000001','01','00','001','0000001')",
         " Con Ordenes de Importación. No puede ser Eliminado."},
        // Taking a member out would leave the partnership's shares short of 100 %.
        {"INSERT INTO PROVPARSOC (PROVEEDOR,INTEGRANTE,PARTICIPACION) VALUES "
         "('0000077','0000001',50)",
         " Integrante de Composición Societaria. No puede ser Eliminado."}};
    ClsProveedo p;
    enlazo(p);
    ASSERT_TRUE(p.Leer(QStringLiteral("0000001")));
    // Starting point: with nothing naming the supplier the check passes and stays silent even
    // though warnings are requested.
    EXPECT_TRUE(p.VerificarEliminacion({}, true));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.fila);
        // Never committed, so the row of the case goes away at the end of the iteration. Without
        // that the next case could be refused for this one's reason and show the wrong text.
        Transaccion t(*ConexionGestion);
        ejecuto(QLatin1String(c.fila));
        // Asked first with the number given and no warning, then with the record's own number and
        // the warning; both forms must refuse.
        EXPECT_FALSE(p.VerificarEliminacion(QStringLiteral("0000001"), false));
        EXPECT_FALSE(p.VerificarEliminacion({}, true));
        ASSERT_FALSE(dialogos.mostrados().isEmpty());
        // The endings contain accented letters, as in Importación, so they are read as UTF-8;
        // Latin-1 would garble them.
        EXPECT_EQ(dialogos.mostrados().last().texto,
                  QStringLiteral("Proveedor 0000001") + QString::fromUtf8(c.fin));
        EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Verificando Eliminación"));
        // Rolled back: the next case starts from a supplier nothing names.
    }
    EXPECT_TRUE(p.VerificarEliminacion());
}

// Eliminar() takes six statements to remove a supplier with its dependent rows. The loop makes
// each of them fail in turn, and the last block lets them run and commits.
TEST_P(Proveedores, EliminarLlevaSusFilasYUnaFallaEnCualquierPasoNoDejaNada)
{
    altaProveedor(QStringLiteral("0000001"), QStringLiteral("Sociedad"));
    altaProveedor(QStringLiteral("0000002"), QStringLiteral("Otro"));
    // Rows that must go are mixed with near matches that must stay: an address of supplier
    // 0000002, and a description with the same number 0000001 but TIPO 'C'.
    for (const char *fila :
         {"INSERT INTO EMAILSPROV (PROVEEDOR,TIPO,EMAIL) VALUES ('0000001','OC','a@x')",
          "INSERT INTO EMAILSPROV (PROVEEDOR,TIPO,EMAIL) VALUES ('0000002','OC','b@x')",
          "INSERT INTO DESCRIPCIONES (TIPO,CLIPROV,ARTICULO,DESCRIPCION) VALUES "
          "('P','0000001','A1','propia')",
          "INSERT INTO DESCRIPCIONES (TIPO,CLIPROV,ARTICULO,DESCRIPCION) VALUES "
          "('C','0000001','A1','de un cliente')",
          "INSERT INTO PROVPERCEP (PROVEEDOR,JURISDICCION) VALUES ('0000001','BA')",
          "INSERT INTO PROVPARSOC (PROVEEDOR,INTEGRANTE,PARTICIPACION) VALUES "
          "('0000001','0000002',100)"})
        ejecuto(QLatin1String(fila));
    // Joins the five counts into one text so that a comparison covers all the tables at once. With
    // the rows above it starts as 2,2,2,1,1.
    const auto filas = [&] {
        QStringList n;
        for (const char *consulta :
             {"SELECT COUNT(*) FROM PROVEEDO", "SELECT COUNT(*) FROM EMAILSPROV",
              "SELECT COUNT(*) FROM DESCRIPCIONES", "SELECT COUNT(*) FROM PROVPERCEP",
              "SELECT COUNT(*) FROM PROVPARSOC"})
            n << QString::number(cuenta(QLatin1String(consulta)));
        return n.join(QLatin1Char(','));
    };
    const QString antes = filas();
    ClsProveedo p;
    enlazo(p);
    ASSERT_TRUE(p.Leer(QStringLiteral("0000001")));
    // The limit is the number of statements in a full deletion, checked as 6 further down. If
    // Eliminar() gains a step, both have to change or the last one goes untested.
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        {
            // The transaction belongs to the caller and is left uncommitted, so closing it undoes
            // the statements that ran before the failure. With n = 4, for example, three had
            // already succeeded.
            Transaccion t(*ConexionGestion);
            ConexionQueFalla falla(*ConexionGestion, n);
            EXPECT_FALSE(p.Eliminar());
            EXPECT_TRUE(falla.fallo());
            EXPECT_EQ(falla.sentencias().size(), n) << "it stops at the first failure";
        }
        EXPECT_EQ(filas(), antes) << "the caller's transaction rolls back what went before";
    }
    {
        Transaccion t(*ConexionGestion);
        const QStringList s = sentenciasProveedor([&] { return p.Eliminar(); });
        ASSERT_EQ(s.size(), 6);
        // The fifth statement deletes by INTEGRANTE, the rows where the supplier is a member of
        // another one. None exists here, but the statement runs all the same.
        EXPECT_TRUE(s[4].contains(QStringLiteral("PROVPARSOC WHERE INTEGRANTE = ?")));
        // Without the commit the end of the block would roll the deletion back and the counts
        // below would not change.
        ASSERT_TRUE(t.commit());
    }
    EXPECT_EQ(filas(), QStringLiteral("1,1,1,0,0"))
        << "the other supplier's address and the customer's description stay";
}

// Addresses may be stored one to a line, but the classes hand them out as a single line separated
// by semicolons. The same rule must hold in the supplier, in the e-mail record when reading, and
// in its setter.
TEST_P(Proveedores, DireccionesDeCorreoPorPropositoEnUnaLinea)
{
    altaProveedor(QStringLiteral("0000001"), QStringLiteral("Uno"));
    // A carriage return with a line feed gives one semicolon, not two, and the outer blanks are
    // dropped: the result is a@x;b@y.
    ejecuto(QStringLiteral("INSERT INTO EMAILSPROV (PROVEEDOR,TIPO,EMAIL) VALUES "
                           "('0000001','OC',' a@x\r\nb@y ')"));
    // A lone carriage return and a lone line feed are separators too, so three addresses result.
    ejecuto(QStringLiteral("INSERT INTO EMAILSPROV (PROVEEDOR,TIPO,EMAIL) VALUES "
                           "('0000001','AP','c@z\rd@w\ne@v')"));
    ClsProveedo p;
    enlazo(p);
    ASSERT_TRUE(p.Leer(QStringLiteral("0000001")));
    EXPECT_EQ(p.LeerEmail(QStringLiteral("OC")), QStringLiteral("a@x;b@y"));
    EXPECT_EQ(p.LeerEmail(QStringLiteral("AP")), QStringLiteral("c@z;d@w;e@v"));
    // A purpose without a row gives an empty text and is not an error.
    EXPECT_EQ(p.LeerEmail(QStringLiteral("PC")), QString());

    ClsEmailsprov e;
    enlazo(e);
    EXPECT_EQ(e.LeerEmail(QStringLiteral("0000001"), QStringLiteral("OC")),
              QStringLiteral("a@x;b@y"));
    EXPECT_FALSE(e.Leer(QStringLiteral("0000001"), QStringLiteral("PC"), true));
    // Start and end are checked apart, leaving the form in which the key is shown between them
    // open.
    EXPECT_TRUE(dialogos.mostrados().last().texto.startsWith(QStringLiteral("Emails Proveedor ")));
    EXPECT_TRUE(dialogos.mostrados().last().texto.endsWith(QStringLiteral(" Inexistente.")));
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Leyendo Emails Proveedor"));
    ASSERT_TRUE(e.Leer(QStringLiteral("0000001"), QStringLiteral("OC")));
    EXPECT_EQ(e.EMAIL(), QStringLiteral("a@x;b@y"));
    EXPECT_TRUE(e.Existe({}, {}, true));
    // Existe() names the record differently from Leer(), whose text starts with "Emails
    // Proveedor".
    EXPECT_TRUE(dialogos.mostrados().last().texto.startsWith(QStringLiteral("Emailsprov ")));
    EXPECT_TRUE(dialogos.mostrados().last().texto.endsWith(QStringLiteral(" Existente.")));

    // The key is never written: a changed purpose alone runs nothing.
    e.setTIPO(QStringLiteral("PC"));
    EXPECT_TRUE(sentenciasProveedor([&] { return e.Grabar(QStringLiteral("U")); }).isEmpty());
    // Goes back to the purpose of the stored row, since there is no PC row for the following
    // update to change.
    e.setTIPO(QStringLiteral("OC"));
    e.setEMAIL(QStringLiteral("f@u\r\ng@t"));
    // The setter already converts the line breaks, so the record never shows the raw text, not
    // even before it is saved.
    EXPECT_EQ(e.EMAIL(), QStringLiteral("f@u;g@t"));
    const QStringList u = sentenciasProveedor([&] { return e.Grabar(QStringLiteral("U")); });
    ASSERT_EQ(u.size(), 1);
    EXPECT_TRUE(u[0].startsWith(QStringLiteral("UPDATE EMAILSPROV SET EMAIL=? WHERE")))
        << "no stamps: the table has none";

    // Removes the OC row and leaves the AP one, which the next deletion needs.
    ASSERT_TRUE(e.Eliminar(QStringLiteral("0000001"), QStringLiteral("OC")));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM EMAILSPROV")), 1) << "only that purpose";
    // A new record has no purpose of its own, so the one left out of the call cannot be filled in
    // from it.
    ClsEmailsprov vacio;
    enlazo(vacio);
    ASSERT_TRUE(vacio.Eliminar(QStringLiteral("0000001")));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM EMAILSPROV")), 0)
        << "no purpose: every address of the supplier";
}

// A supplier is visible when the first character of AUXILIAR1, taken as a digit, is not above that
// of the user's level. The rule exists twice, as an SQL condition and as a function on a value
// already read, and the test holds both to the same answers.
TEST_P(Proveedores, ElNivelDeConfidencialidadMiraSoloElPrimerCaracter)
{
    // Chosen for the edges: text after the digit ("5X", "1abc"), no value, blanks, and a letter.
    // The last three count as 0, so they are visible at every level tried.
    const std::pair<const char *, const char *> auxiliares[] = {
        {"0000001", "5X"},   {"0000002", "6"}, {"0000003", nullptr}, {"0000004", "  "},
        {"0000005", "1abc"}, {"0000006", "0"}, {"0000007", "A"}};
    // The init-capture gives the lambda a variable of its own, because structured bindings could
    // not be captured directly before C++20. A null pointer is turned into the empty text before
    // it reaches the setter.
    for (const auto &[numero, auxiliar] : auxiliares)
        altaProveedor(QLatin1String(numero), QStringLiteral("P"),
                      [auxiliar = auxiliar](ClsProveedo &p) {
                          p.setAUXILIAR1(auxiliar ? QLatin1String(auxiliar) : QLatin1String(""));
                      });
    struct Caso
    {
        const char *nivel;
        const char *vistos;
    };
    // A character that is not a digit, in the column or in the level, counts as 0.
    const Caso casos[] = {{"5", "0000001,0000003,0000004,0000005,0000006,0000007"},
                          {"9", "0000001,0000002,0000003,0000004,0000005,0000006,0000007"},
                          {"1", "0000003,0000004,0000005,0000006,0000007"},
                          {"", "0000003,0000004,0000006,0000007"}, // a blank level is level 0
                          {"X", "0000003,0000004,0000006,0000007"},
                          {"5Z", "0000001,0000003,0000004,0000005,0000006,0000007"}};
    // Level "5" hides only the "6" of 0000002; level "1" hides "5X" as well but still shows
    // "1abc", which a blank level, being 0, does not.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nivel);
        QVariantList valores;
        // valores is handed over by reference and goes to OpenRecordset() with the condition, so
        // both must come from the same call. The "P" has to match the alias given to PROVEEDO in
        // the query.
        const QString condicion =
            ClsProveedo::CondicionNivel(QLatin1String(c.nivel), valores, QStringLiteral("P"));
        Recordset rst;
        ASSERT_TRUE(ConexionGestion->OpenRecordset(
            QStringLiteral("SELECT P.NUMERO FROM PROVEEDO P WHERE ") + condicion +
                QStringLiteral(" ORDER BY P.NUMERO"),
            valores, rst, 3, 3, QStringLiteral("Nivel")));
        QStringList vistos;
        // Trims the number in case the column comes back padded; the comparison below is on the
        // whole joined text and also depends on the ORDER BY.
        for (; !rst.Eof(); rst.MoveNext())
            vistos << rst.Texto(QStringLiteral("NUMERO")).trimmed();
        EXPECT_EQ(vistos.join(QLatin1Char(',')), QLatin1String(c.vistos));
        // The check made on a row already read keeps to the same rule.
        for (const auto &[numero, auxiliar] : auxiliares)
            EXPECT_EQ(ClsProveedo::NivelVisible(QLatin1String(auxiliar), QLatin1String(c.nivel)),
                      vistos.contains(QLatin1String(numero)))
                << numero;
    }
}

// ActualizarFechaUltModificacion() stamps USRMOD and FECMOD without going through Grabar(), which
// would write nothing for a supplier whose own fields are unchanged.
TEST_P(Proveedores, LaFechaDeModificacionSigueALasFilasDependientes)
{
    altaProveedor(QStringLiteral("0000001"), QStringLiteral("Uno"));
    // Changed after the insert, so that the stamp can be told from the user who created the
    // supplier.
    ConexionGestion->AppUserLoggin = QStringLiteral("LUIS");
    ClsProveedo p;
    enlazo(p);
    ASSERT_TRUE(p.Leer(QStringLiteral("0000001")));
    // Called without a number it uses that of the record just read.
    ASSERT_TRUE(p.ActualizarFechaUltModificacion());
    EXPECT_EQ(
        campo(QStringLiteral("SELECT USRMOD FROM PROVEEDO WHERE NUMERO='0000001'")).toString(),
        QStringLiteral("LUIS"));
    EXPECT_FALSE(
        campo(QStringLiteral("SELECT FECMOD FROM PROVEEDO WHERE NUMERO='0000001'")).isNull());
    // A supplier no longer there takes no stamp, and is told as gone.
    dialogos.olvido();
    // An update that finds no row is not an SQL error, yet it has to return false and warn the
    // user once.
    EXPECT_FALSE(p.ActualizarFechaUltModificacion(QStringLiteral("0000099")));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("El registro ya no existe"));
    // From here the first statement fails, a different path from the absent row above: it is
    // reported under the title "Actualizando Proveedor".
    ConexionQueFalla falla(*ConexionGestion, 1);
    EXPECT_FALSE(p.ActualizarFechaUltModificacion(QStringLiteral("0000001")));
    EXPECT_TRUE(dialogos.titulos().contains(QStringLiteral("Actualizando Proveedor")));
}

// Fixes the two ways a database error is handled. A failed read ends the program, which the
// fixture records in finales; a failed write shows its message and returns false to the caller.
TEST_P(Proveedores, UnaLecturaFallidaTerminaElProgramaYUnaEscrituraFallidaDevuelveFalso)
{
    altaProveedor(QStringLiteral("0000001"), QStringLiteral("Uno"));
    ClsProveedo p;
    enlazo(p);
    // Read before any failure is injected, because several operations below take the supplier's
    // number from this record.
    ASSERT_TRUE(p.Leer(QStringLiteral("0000001")));
    ClsEmailsprov e;
    enlazo(e);
    // lectura says which of the two outcomes is expected, and titulo is the title that must be
    // among the dialogs shown.
    struct Caso
    {
        const char *operacion;
        std::function<bool()> corro;
        bool lectura;
        const char *titulo;
    };
    // The title expected for Eliminar() is that of the e-mails, since their deletion is the first
    // statement it runs and the one that fails.
    const Caso casos[] = {
        {"Leer", [&] { return p.Leer(QStringLiteral("0000001")); }, true, "Leyendo Proveedor"},
        {"Existe", [&] { return p.Existe(); }, true, "Leyendo Proveedor"},
        {"Buscar", [&] { return p.Buscar(QStringLiteral("X")); }, true, "Leyendo Proveedor"},
        {"VerificarEliminacion", [&] { return p.VerificarEliminacion(); }, true,
         "Verificando Eliminación"},
        {"LeerEmail", [&] { return !p.LeerEmail(QStringLiteral("OC")).isEmpty(); }, true,
         "Leyendo Email"},
        {"Emails Leer", [&] { return e.Leer(QStringLiteral("0000001"), QStringLiteral("OC")); },
         true, "Leyendo Emails Proveedor"},
        {"Grabar",
         [&] {
             // Something has to change first; an unchanged record would run no statement and the
             // injected failure would never be reached.
             p.setWEB(QStringLiteral("x.com"));
             return p.Grabar(QStringLiteral("U"));
         },
         false, "Actualizando Proveedor"},
        {"Eliminar", [&] { return p.Eliminar(); }, false, "Eliminando Emails Proveedor"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.operacion);
        // Forgets the dialogs of earlier cases, as several share the same title and an old one
        // could satisfy the check.
        dialogos.olvido();
        // finales keeps growing over the cases, so the test looks at whether it grew in this one
        // and not at its size.
        const qsizetype antes = finales.size();
        {
            // Lives in an inner block so that the failure is lifted before the connection is
            // opened again below.
            ConexionQueFalla falla(*ConexionGestion, 1);
            const bool hecho = c.corro();
            EXPECT_TRUE(falla.fallo());
            // After a read's fatal end the program is gone: what the call answers then does
            // not matter.
            if (!c.lectura) {
                EXPECT_FALSE(hecho);
            }
        }
        EXPECT_EQ(finales.size() > antes, c.lectura) << "only a failed read ends the program";
        EXPECT_TRUE(dialogos.titulos().contains(QString::fromUtf8(c.titulo)))
            << dialogos.titulos().join(QLatin1Char('|')).toStdString();
        // The end of the program closed the connections: the next case opens them again.
        if (ConexionGestion->State() == 0) {
            // Stops the test if the connection cannot be reopened, since the remaining cases would
            // then fail for that reason and not for their own.
            ASSERT_TRUE(ConexionGestion->OpenDB());
        }
    }
}

TMOX_MOTORES_DE_PRUEBA(Proveedores);

} // namespace
