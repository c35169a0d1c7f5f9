// The customer current account on SQLite and on PostgreSQL: the voucher row with its rate,
// retention and perception rows, and the application ledger with the balance of every head.

#include "Bloqueador.h"
#include "ClsCuentaCorriente.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "Dialecto.h"
#include "NumerosYParametros.h"
#include "PruebaRegistros.h"
#include "RutasDePrueba.h"
#include "Transaccion.h"

#include <QProcess>

#include <array>
#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// The one party under which the tests here file vouchers and ledger rows, also used as the
// supplier in the CTAPRO cases. Two raw INSERT statements below spell 'C1' out, so a change of
// this constant has to reach them too.
const QString kTitular = QStringLiteral("C1");
// Twelve zeros in APLICADO mark the head row of a ledger group, the one that carries the balance.
// Several queries below, saldo() among them, repeat the zeros as a literal instead of using this
// constant.
const QString kFilaCabeza = QStringLiteral("000000000000");
const QDate kEmisionCuenta(2026, 5, 4);

// Each test runs on a database prepared by PruebaRegistros. The static helpers write through the
// record classes on ConexionGestion, and the others read the result back with plain SQL, so a test
// compares what a class claims with what the tables hold.
class CuentaCorriente : public PruebaRegistros
{
protected:
    // The base SetUp may skip the test or fail fatally, and in gtest neither of them stops the
    // override that called it. Hence the check before the connection is used. The user set
    // afterwards is the one the tests expect in USUARIO and USRMOD.
    void SetUp() override
    {
        PruebaRegistros::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ConexionGestion->AppUserLoggin = QStringLiteral("ANA");
    }
    // Tests change the country and the installation on a connection that the static helpers also
    // reach, so it is not tied to one fixture object. Both are blanked before the base closes
    // down, because they decide which columns an INSERT names.
    void TearDown() override
    {
        ConexionGestion->PAIS.clear();
        ConexionGestion->NMOD.clear();
        PruebaRegistros::TearDown();
    }
    // Fills the three key fields, the issue date and a total of 121, but does not save. The caller
    // can still change fields, or use the object only as the holder of a key for Leer, Eliminar or
    // Anular.
    static void comprobante(ClsCtaclicomp &c, const QString &numero,
                            const QString &codigo = QStringLiteral("FC"))
    {
        c.setConexionActiva(*ConexionGestion);
        c.setCLIENTE(kTitular);
        c.setNROINTERNO(numero);
        c.setCODIGO(codigo);
        c.setFECEMISION(kEmisionCuenta);
        c.setTOTALML(121);
    }
    // A ledger row: its own head when `cabeza` is empty, else applied to that head.
    static bool fila(const QString &propio, const QString &codigo, double total, int signo,
                     const QString &cabeza = {}, const QString &codCabeza = QStringLiteral("FC"),
                     int signoSaldo = 1, double totalME = 0)
    {
        ClsCtacli f;
        f.setConexionActiva(*ConexionGestion);
        f.setCLIENTE(kTitular);
        // An empty `cabeza` makes the row a head: CABEZA is its own number and APLICADO the twelve
        // zeros. Otherwise the row hangs from another voucher: propio 000100000002, RC, with
        // cabeza 000100000001 gives CABEZA 000100000001, CODCABEZA FC, APLICADO 000100000002,
        // CODAPLICAD RC. `codCabeza` is ignored for a head.
        f.setCabeza(cabeza.isEmpty() ? propio : cabeza);
        f.setCODCABEZA(cabeza.isEmpty() ? codigo : codCabeza);
        f.setAPLICADO(cabeza.isEmpty() ? kFilaCabeza : propio);
        f.setCODAPLICAD(codigo);
        f.setFECEMISION(kEmisionCuenta);
        f.setTOTALML(total);
        f.setTOTALME(totalME);
        f.setSigno(signo);
        f.setSIGNOSALDO(signoSaldo);
        // The result is returned and not asserted, since several tests expect the row to be
        // refused.
        return f.Grabar(QStringLiteral("I"));
    }
    // Reads a balance column from the head row alone, picked by the zeros in APLICADO; the rows
    // applied under it share CABEZA and CODCABEZA. There is no filter by customer because the
    // tests file everything under one. `columna` goes into the SQL as text, so it must be a column
    // name.
    double saldo(const QString &cabeza, const QString &codigo = QStringLiteral("FC"),
                 const char *columna = "SALDOML")
    {
        return campo(QStringLiteral("SELECT %1 FROM CTACLI WHERE CABEZA='%2' AND CODCABEZA='%3' "
                                    "AND APLICADO='000000000000'")
                         .arg(QLatin1String(columna), cabeza, codigo))
            .toDouble();
    }
    // Counts the columns named by the first INSERT into `tabla` among the captured statements. The
    // blank and bracket after the table name are part of the match; without them CTACLI would also
    // match CTACLICOMP, CTACLITASAS and the rest.
    static int columnasDelInsert(const QStringList &sentencias, const QString &tabla)
    {
        for (const QString &s : sentencias)
            if (s.startsWith(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" ("))) {
                // Takes the text between the first opening bracket and the closing one after it.
                // For "INSERT INTO CTACLI (A,B) VALUES (?,?)" the first cut gives "A,B) VALUES ",
                // the second "A,B", and the split counts 2.
                const QString lista =
                    s.section(QLatin1Char('('), 1, 1).section(QLatin1Char(')'), 0, 0);
                return static_cast<int>(lista.split(QLatin1Char(',')).size());
            }
        // No expected count is negative, so a missing INSERT fails the comparison instead of
        // passing for an empty list.
        return -1;
    }
    // Every row of the voucher's four tables and of the ledger, as text, to compare a database
    // before and after a failed write.
    QStringList todo()
    {
        QStringList filas;
        for (const char *tabla :
             {"CTACLICOMP", "CTACLITASAS", "CTACLIRETEN", "CTACLIPERCEP", "CTACLI"}) {
            Recordset rst = LecturaDe(*ConexionGestion,
                                      QStringLiteral("SELECT * FROM ") + QLatin1String(tabla));
            for (; !rst.Eof(); rst.MoveNext()) {
                // The table name goes first in each line, so that equal values in two tables stay
                // different entries.
                QStringList valores{QLatin1String(tabla)};
                for (int i = 0; i < rst.FieldCount(); ++i)
                    valores << rst.Fields(i).toString();
                filas << valores.join(QLatin1Char('|'));
            }
        }
        // The SELECT has no ORDER BY and an engine may return the same rows in another order after
        // a write that was undone. Sorting leaves only the contents to compare. A NULL and an
        // empty text look alike here, as both become an empty string.
        filas.sort();
        return filas;
    }
    // An invoice with one rate, one retention and one perception row, a receipt applied to it
    // and the invoice applied to another head.
    void facturaCompleta(const QString &numero)
    {
        // An ASSERT in this helper leaves the helper only, not the test that called it, and gtest
        // requires such a function to return void. The voucher is saved first and its dependent
        // rows after it, all under the same customer, number and code.
        ClsCtaclicomp c;
        comprobante(c, numero);
        ASSERT_TRUE(c.Grabar(QStringLiteral("I")));
        ClsCtaclitasas t;
        t.setConexionActiva(*ConexionGestion);
        t.setCLIENTE(kTitular);
        t.setNROINTERNO(numero);
        t.setCODIGO(QStringLiteral("FC"));
        t.setTASA(QStringLiteral("1"));
        t.setGRAVADOML(100);
        ASSERT_TRUE(t.Grabar(QStringLiteral("I")));
        ClsCtaclireten r;
        r.setConexionActiva(*ConexionGestion);
        r.setCLIENTE(kTitular);
        r.setNROINTERNO(numero);
        r.setCODIGO(QStringLiteral("FC"));
        r.setTIPO(QStringLiteral("G"));
        r.setJurisdiccion(QStringLiteral("00"));
        r.setIMPRETEN(3);
        ASSERT_TRUE(r.Grabar(QStringLiteral("I")));
        ejecuto(QStringLiteral("INSERT INTO CTACLIPERCEP (CLIENTE,NROINTERNO,CODIGO,JURISDICCION) "
                               "VALUES ('C1','%1','FC','BA')")
                    .arg(numero));
        ASSERT_TRUE(fila(numero, QStringLiteral("FC"), 121, 1));
        // The receipt's number keeps the last eight digits of the invoice: 000100000007 gives
        // 000500000007. Two invoices built by this helper therefore do not collide as long as
        // those eight digits differ.
        ASSERT_TRUE(
            fila(QStringLiteral("0005") + numero.right(8), QStringLiteral("RC"), 21, -1, numero));
        // The second head, 000900000007 in the same example, is a debit note of 10 that takes the
        // invoice as an applied row of 5. The ledger ends with four rows, two under each head, and
        // the invoice number appears both as a CABEZA and as an APLICADO. The renumbering test
        // depends on having both.
        const QString otra = QStringLiteral("0009") + numero.right(8);
        ASSERT_TRUE(fila(otra, QStringLiteral("ND"), 10, 1));
        ASSERT_TRUE(fila(numero, QStringLiteral("FC"), 5, 1, otra, QStringLiteral("ND")));
    }
};

// The columns of a voucher index as the engine's own catalogue holds them, in index order.
QString columnasDelIndiceCtaCte(clsConexion &cn, const QString &indice)
{
    const bool sqlite = cn.TipoDeBase.toUpper().startsWith(QLatin1String("SQLITE"));
    Recordset rst = LecturaDe(
        cn, sqlite
                ? QStringLiteral("SELECT name AS COLUMNA FROM pragma_index_info('%1') "
                                 "ORDER BY seqno")
                      .arg(indice)
                : QStringLiteral("SELECT a.attname AS COLUMNA FROM pg_index i JOIN pg_attribute a "
                                 "ON a.attrelid=i.indrelid AND a.attnum=ANY(i.indkey) WHERE "
                                 "i.indexrelid=to_regclass('%1') ORDER BY "
                                 "array_position(i.indkey, a.attnum)")
                      .arg(indice.toLower()));
    QStringList columnas;
    // Trimmed and put in upper case because PostgreSQL folds unquoted names to lower case, so one
    // expected text serves both engines.
    for (; !rst.Eof(); rst.MoveNext())
        columnas << rst.Texto(QStringLiteral("COLUMNA")).trimmed().toUpper();
    return columnas.join(QLatin1Char(','));
}

// The order inside the second index matters as much as its columns: with NROREAL first it also
// serves a search by printed number alone, which the reverse order would not.
TEST_P(CuentaCorriente, LosComprobantesSeBuscanPorVendedorYPorNumeroImpresoYFecha)
{
    EXPECT_EQ(columnasDelIndiceCtaCte(*ConexionGestion, QStringLiteral("CTACLICOMP_I1")),
              QStringLiteral("VENDEDOR"));
    EXPECT_EQ(columnasDelIndiceCtaCte(*ConexionGestion, QStringLiteral("CTACLICOMP_I2")),
              QStringLiteral("NROREAL,FECEMISION"));
}

// The column list of the voucher INSERT depends on PAIS and NMOD at the moment of saving. Each
// case saves under one pair, counts the columns named, then reads the row back as the same
// installation and as another one.
TEST_P(CuentaCorriente, ElInsertDelComprobanteNombraLasColumnasDeSuPaisEInstalacion)
{
    struct Caso
    {
        const char *pais;
        const char *nmod;
        int columnas;
        const char *propia; // a column only that installation writes and reads
    };
    // The counts add up: 78 is the common list, country B adds 1, KURV adds 1 and QUIB adds 4, so
    // B with QUIB gives 78 + 1 + 4 = 83. A new common column of the voucher moves all five counts.
    const Caso casos[] = {{"A", "", 78, nullptr},
                          {"B", "", 79, "CONTROL"},
                          {"A", "KURV", 79, "KURVELCOMEN"},
                          {"A", "QUIB", 82, "TINGBRUTOSME"},
                          {"B", "QUIB", 83, "INGBRUTOSML"}};
    int n = 0;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.pais) + "/" + caso.nmod);
        ConexionGestion->PAIS = QLatin1String(caso.pais);
        ConexionGestion->NMOD = QLatin1String(caso.nmod);
        // Eleven fixed digits plus the counter make the twelve of a voucher number, which holds
        // while there are at most nine cases.
        const QString numero = QStringLiteral("00010000000") + QString::number(++n);
        ClsCtaclicomp c;
        comprobante(c, numero);
        // The special fields are filled in every case, including those whose installation does not
        // keep them. A value that comes back empty was therefore left out by the country or the
        // installation, not by the test.
        c.setControl(QStringLiteral("K9"));
        c.setKURVELCOMEN(QStringLiteral("nota"));
        c.setINGBRUTOSML(1.5);
        c.setTINGBRUTOSME(2.5);
        const QStringList s = sentenciasDe([&] { return c.Grabar(QStringLiteral("I")); });
        EXPECT_EQ(columnasDelInsert(s, QStringLiteral("CTACLICOMP")), caso.columnas);

        ClsCtaclicomp leido;
        leido.setConexionActiva(*ConexionGestion);
        ASSERT_TRUE(leido.Leer(kTitular, numero, QStringLiteral("FC")));
        // The std::string on one side makes this a comparison of text; two const char pointers
        // would be compared by address.
        EXPECT_EQ(leido.Control(),
                  caso.pais == std::string("B") ? QStringLiteral("K9") : QString());
        EXPECT_EQ(leido.KURVELCOMEN(),
                  caso.nmod == std::string("KURV") ? QStringLiteral("nota") : QString());
        EXPECT_DOUBLE_EQ(leido.TINGBRUTOSME(), caso.nmod == std::string("QUIB") ? 2.5 : 0);
        // Another installation reading the same row does not see the column.
        ConexionGestion->NMOD = QStringLiteral("OTRA");
        ASSERT_TRUE(leido.Leer(kTitular, numero, QStringLiteral("FC")));
        // The same object is read again and, in the KURV case, still held the note from the first
        // read. An empty value here shows that a successful read also clears the fields it does
        // not load.
        EXPECT_EQ(leido.KURVELCOMEN(), QString());
        EXPECT_DOUBLE_EQ(leido.TINGBRUTOSME(), 0);
        // Asks the table itself, while NMOD is still OTRA: the value is stored although the object
        // just read did not show it. Country B is left out here, and its CONTROL is checked
        // through the object above.
        if (caso.propia != nullptr && caso.pais != std::string("B")) {
            EXPECT_FALSE(campo(QStringLiteral("SELECT ") + QLatin1String(caso.propia) +
                               QStringLiteral(" FROM CTACLICOMP WHERE NROINTERNO='") + numero +
                               QLatin1Char('\''))
                             .isNull());
        }
    }
}

// Follows one voucher from a fresh object through the insert to an update, watching three things:
// the defaults set by the object, the blanks stored as NULL, and the stamps of user and date.
TEST_P(CuentaCorriente, ElAltaDelComprobantePoneSusDefectosNulosYSellos)
{
    ClsCtaclicomp c;
    comprobante(c, QStringLiteral("000100000123"));
    EXPECT_EQ(c.Letra(), QStringLiteral("A"));
    EXPECT_EQ(c.MONEDAIMP(), QStringLiteral("L"));
    EXPECT_EQ(c.ESTADOFC(), QStringLiteral("N"));
    EXPECT_EQ(c.FISCAL(), QStringLiteral("N"));
    EXPECT_EQ(c.Signo(), 1);
    c.setREFERENCIA(QStringLiteral("   "));
    c.setComentario(QStringLiteral("  sangría y blancos   "));
    // A change stamp supplied by the caller must not reach an INSERT: FECMOD and USRMOD are
    // expected to be NULL below, and USUARIO holds the connected user instead of OTRO.
    c.setFECMOD(QDateTime::currentDateTime());
    c.setUSRMOD(QStringLiteral("OTRO"));
    ASSERT_TRUE(c.Grabar(QStringLiteral("I")));
    // The save completes the numbers left blank and puts them in the object too: the printed
    // number repeats the internal one, HASTAFAC takes its last eight digits (000100000123 gives
    // 00000123), and the customer's own code fills NROREALCLI. Diferencias is empty afterwards, so
    // an insert also renews the copy that changes are measured against.
    EXPECT_EQ(c.NroReal(), QStringLiteral("000100000123"));
    EXPECT_EQ(c.HASTAFAC(), QStringLiteral("00000123"));
    EXPECT_EQ(c.NROREALCLI(), kTitular);
    EXPECT_TRUE(c.Diferencias().isEmpty());

    const QString donde = QStringLiteral(" FROM CTACLICOMP WHERE NROINTERNO='000100000123'");
    for (const char *nula : {"REFERENCIA", "FECVENC", "FECMOD", "USRMOD", "CAI", "VTOCAI"})
        EXPECT_TRUE(campo(QStringLiteral("SELECT ") + QLatin1String(nula) + donde).isNull())
            << nula;
    EXPECT_EQ(campo(QStringLiteral("SELECT USUARIO") + donde).toString(), QStringLiteral("ANA"));
    EXPECT_FALSE(campo(QStringLiteral("SELECT FECALTA") + donde).isNull());
    EXPECT_EQ(campo(QStringLiteral("SELECT HASTAFAC") + donde).toString(),
              QStringLiteral("00000123"));

    ClsCtaclicomp leido;
    leido.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(leido.Leer(kTitular, QStringLiteral("000100000123"), QStringLiteral("FC")));
    EXPECT_EQ(leido.REFERENCIA(), QString());
    EXPECT_FALSE(leido.FECVENC().isValid());
    // Only the trailing blanks are lost, while REFERENCIA, made of nothing but blanks, was stored
    // as NULL.
    EXPECT_EQ(leido.Comentario(), QStringLiteral("  sangría y blancos"))
        << "the comment keeps its leading blanks";
    EXPECT_DOUBLE_EQ(leido.TOTALML(), 121);

    // An update stamps the change and leaves the creation alone.
    const QVariant alta = campo(QStringLiteral("SELECT FECALTA") + donde);
    // The user changes between the insert and the update so that the two stamps can be told apart:
    // USRMOD must become LUIS while USUARIO stays ANA.
    ConexionGestion->AppUserLoggin = QStringLiteral("LUIS");
    leido.setCai(QStringLiteral("70123456789012"));
    leido.setVTOCAI(QDate(2026, 5, 14));
    const QStringList s = sentenciasDe([&] { return leido.Grabar(QStringLiteral("U")); });
    ASSERT_EQ(s.size(), 1);
    // The changed columns open the SET list, with their values bound as parameters. Only the
    // beginning is compared, so what follows in the statement is not fixed here.
    EXPECT_TRUE(s[0].startsWith(QStringLiteral("UPDATE CTACLICOMP SET CAI=?,VTOCAI=?")));
    EXPECT_EQ(campo(QStringLiteral("SELECT USRMOD") + donde).toString(), QStringLiteral("LUIS"));
    EXPECT_EQ(campo(QStringLiteral("SELECT USUARIO") + donde).toString(), QStringLiteral("ANA"));
    EXPECT_EQ(campo(QStringLiteral("SELECT FECALTA") + donde), alta);
    // Each change reads as column, value read and value now, joined by " ; ", with dates as
    // day/month/year. The insert emptied this text, but an update leaves it in place, so the
    // caller can still ask what was changed after saving.
    EXPECT_EQ(leido.Diferencias(),
              QStringLiteral("CAI =  - 70123456789012 ; VTOCAI =  - 14/05/2026"))
        << "the copy read is not refreshed by an update";
}

// Covers how the voucher object answers when something is missing or refused: absent rows, unknown
// property names, NULL columns, a changed key and a failing database. The steps build on each
// other, since `r` keeps the changes made to it along the way.
TEST_P(CuentaCorriente, LecturasPropiedadesYUnaModificacionDeClaveRechazada)
{
    ClsCtaclicomp c;
    comprobante(c, QStringLiteral("000100000001"));
    ASSERT_TRUE(c.Grabar(QStringLiteral("I")));

    ClsCtaclicomp r;
    comprobante(r, QStringLiteral("000100000009"));
    r.setREFERENCIA(QStringLiteral("sin tocar"));
    // The keys come from comprobante(), and 000100000009 was never saved. The final `true` asks
    // for the message box, and a read that finds nothing must leave the other fields as they were.
    EXPECT_FALSE(r.Leer({}, {}, {}, true)) << "blank keys take the object's own";
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Comprobante  Inexistente."));
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Leyendo Comprobante"));
    EXPECT_EQ(r.REFERENCIA(), QStringLiteral("sin tocar"));
    // Existe warns in the opposite case to Leer: its message appears when the voucher is there.
    EXPECT_TRUE(r.Existe(kTitular, QStringLiteral("000100000001"), QStringLiteral("FC"), true));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Comprobante  Existente."));

    ASSERT_TRUE(r.Leer(kTitular, QStringLiteral("000100000001"), QStringLiteral("FC")));
    // With no field changed since the read, an update runs no statement at all, not even one to
    // stamp the user.
    EXPECT_TRUE(sentenciasDe([&] { return r.Grabar(QStringLiteral("U")); }).isEmpty());
    EXPECT_FALSE(r.Propiedad(QStringLiteral("NOEXISTE")).isValid());
    EXPECT_EQ(r.Error().Number, RegistroBase::kPropiedadInexistente);
    EXPECT_EQ(r.Error().Description, QStringLiteral("La propiedad no existe"));
    // Fixes the number behind the constant; the comparison through Error() above would follow it
    // to any other value.
    EXPECT_EQ(RegistroBase::kPropiedadInexistente, -2147221504);
    r.setFECVENC(kEmisionCuenta);
    // Property names are matched without regard to case, and a 0 given to a date property clears
    // the date. The -1 put in Signo next stays pending, and it reappears in the differences and in
    // the final count of this test.
    ASSERT_TRUE(r.setPropiedad(QStringLiteral("fecvenc"), 0));
    EXPECT_FALSE(r.FECVENC().isValid());
    ASSERT_TRUE(r.setPropiedad(QStringLiteral("Signo"), -1));
    EXPECT_EQ(r.Propiedad(QStringLiteral("SIGNO")).toInt(), -1);

    // A row written by another program with only its key: a NULL number keeps its reset value,
    // a NULL text reads empty.
    ejecuto(QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO) VALUES "
                           "('C1','000100000002','ND')"));
    ClsCtaclicomp nulos;
    nulos.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(nulos.Leer(kTitular, QStringLiteral("000100000002"), QStringLiteral("ND")));
    // A NULL text replaces the default of the object (the letter A, the status N) with an empty
    // one, while a NULL number leaves the reset value alone, so both signs stay 1. A row without
    // signs is thus read as one that counts with its amount.
    EXPECT_EQ(nulos.Letra(), QString());
    EXPECT_EQ(nulos.Signo(), 1);
    EXPECT_EQ(nulos.SIGNOSALDO(), 1);
    EXPECT_EQ(nulos.ESTADOFC(), QString());
    EXPECT_FALSE(nulos.FECEMISION().isValid());
    EXPECT_DOUBLE_EQ(nulos.TOTALML(), 0);
    EXPECT_TRUE(finales.isEmpty());

    // A key changed since the read would update another voucher or none: refused.
    r.setCODIGO(QStringLiteral("ND"));
    // The pending sign is listed next to the changed code. Both belong to the same save, which is
    // refused as a whole: the count after it finds no row with SIGNO -1.
    EXPECT_EQ(r.Diferencias(), QStringLiteral("CODIGO = FC - ND ; SIGNO = 1 - -1"));
    // Earlier steps already left messages, so they are dropped first; what is found afterwards was
    // shown by this refusal.
    dialogos.olvido();
    EXPECT_FALSE(r.Grabar(QStringLiteral("U")));
    EXPECT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE SIGNO = -1")), 0);

    // A read the database refuses ends the program; a refused write answers false.
    {
        // The wrapper makes the numbered statement fail, here the first, for as long as it lives.
        // The braces end its life before the connection is used again. `finales` collects the exit
        // codes with which the program would have ended, so it must still be empty after the
        // refused write.
        ConexionQueFalla falla(*ConexionGestion, 1);
        EXPECT_FALSE(r.Anular());
    }
    EXPECT_TRUE(finales.isEmpty());
    {
        ConexionQueFalla falla(*ConexionGestion, 1);
        EXPECT_FALSE(nulos.Leer({}, {}, {}));
    }
    EXPECT_EQ(finales, QList<int>{1}) << "a failed read is fatal";
}

// LeerColumnas fills only the named columns plus the key. The danger is in the save that follows:
// a field that was never read is empty in the object and must not be taken for a change that
// blanks the column.
TEST_P(CuentaCorriente, UnaLecturaDeAlgunasColumnasGrabaSoloLasQueCambian)
{
    ClsCtaclicomp c;
    comprobante(c, QStringLiteral("000100000001"));
    c.setREFERENCIA(QStringLiteral("la de la base"));
    c.setLetra(QStringLiteral("B"));
    ASSERT_TRUE(c.Grabar(QStringLiteral("I")));

    ClsCtaclicomp r;
    r.setConexionActiva(*ConexionGestion);
    const QStringList columnas{QStringLiteral("LETRA"), QStringLiteral("CAI"),
                               QStringLiteral("VTOCAI")};
    EXPECT_FALSE(
        r.LeerColumnas(kTitular, QStringLiteral("000100000009"), QStringLiteral("FC"), columnas));
    ASSERT_TRUE(
        r.LeerColumnas(kTitular, QStringLiteral("000100000001"), QStringLiteral("FC"), columnas));
    EXPECT_EQ(r.Letra(), QStringLiteral("B"));
    EXPECT_EQ(r.NROINTERNO(), QStringLiteral("000100000001")) << "the key is read with them";
    EXPECT_EQ(r.REFERENCIA(), QString()) << "a column not named is not read";
    r.setCai(QStringLiteral("74123456789012"));
    r.setVTOCAI(QDate(2026, 5, 14));
    const QStringList escritas = sentenciasDe([&] { return r.Grabar(QStringLiteral("U")); });
    ASSERT_EQ(escritas.size(), 1);
    EXPECT_TRUE(escritas.front().startsWith(QStringLiteral("UPDATE CTACLICOMP SET CAI=?,VTOCAI=?")))
        << escritas.front().toStdString();
    // REFERENCIA and TOTALML are empty or zero in the object but hold data in the row. Had the
    // update named them, the text and the 121 checked next would be gone.
    EXPECT_FALSE(escritas.front().contains(QStringLiteral("REFERENCIA")));
    EXPECT_FALSE(escritas.front().contains(QStringLiteral("TOTALML")));
    EXPECT_EQ(campo(QStringLiteral("SELECT REFERENCIA FROM CTACLICOMP")).toString(),
              QStringLiteral("la de la base"));
    EXPECT_DOUBLE_EQ(campo(QStringLiteral("SELECT TOTALML FROM CTACLICOMP")).toDouble(), 121);
    EXPECT_EQ(campo(QStringLiteral("SELECT CAI FROM CTACLICOMP")).toString(),
              QStringLiteral("74123456789012"));

    // Another workstation's code written after the read: the save that read none is refused.
    ClsCtaclicomp otra;
    otra.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(otra.LeerColumnas(kTitular, QStringLiteral("000100000001"), QStringLiteral("FC"),
                                  columnas));
    // `otra` read the code 74123456789012 and the row now holds 11111111111111. An update is
    // accepted only while the column still has the value that was read, so 22222222222222 is
    // refused and the other workstation's code survives.
    ejecuto(QStringLiteral("UPDATE CTACLICOMP SET CAI='11111111111111'"));
    otra.setCai(QStringLiteral("22222222222222"));
    dialogos.olvido();
    EXPECT_FALSE(otra.Grabar(QStringLiteral("U")));
    EXPECT_EQ(campo(QStringLiteral("SELECT CAI FROM CTACLICOMP")).toString(),
              QStringLiteral("11111111111111"));
}

// Annulling a voucher keeps the row and its amounts and sets both signs to 0, so that in any sum
// of amount by sign it counts for nothing. The ledger's own Anular behaves otherwise: it zeroes
// the total as well.
TEST_P(CuentaCorriente, AnularYControlDelComprobante)
{
    ClsCtaclicomp c;
    comprobante(c, QStringLiteral("000100000001"));
    ASSERT_TRUE(c.Grabar(QStringLiteral("I")));
    ASSERT_TRUE(c.Anular());
    const QString donde = QStringLiteral(" FROM CTACLICOMP WHERE NROINTERNO='000100000001'");
    EXPECT_EQ(campo(QStringLiteral("SELECT SIGNO") + donde).toInt(), 0);
    EXPECT_EQ(campo(QStringLiteral("SELECT SIGNOSALDO") + donde).toInt(), 0);
    EXPECT_DOUBLE_EQ(campo(QStringLiteral("SELECT TOTALML") + donde).toDouble(), 121);
    EXPECT_EQ(campo(QStringLiteral("SELECT FECANULACION") + donde).toDate(), QDate::currentDate());
    EXPECT_EQ(campo(QStringLiteral("SELECT USRMOD") + donde).toString(), QStringLiteral("ANA"));
    // Anular writes to the table only. An object annulled this way still shows a sign of 1 until
    // it is read again.
    EXPECT_EQ(c.Signo(), 1) << "the object's fields stay";
    EXPECT_FALSE(c.Anular(kTitular, QStringLiteral("000199999999"), QStringLiteral("FC")))
        << "nothing to annul is no annulment";

    // The call is run inside sentenciasDe to prove that no SQL is issued. PAIS is blank at this
    // point, and the same call writes once the country is B.
    EXPECT_TRUE(sentenciasDe([&] {
                    return c.ActualizaControl(kTitular, QStringLiteral("000100000001"),
                                              QStringLiteral("FC"), QStringLiteral("X1"));
                }).isEmpty())
        << "outside country B nothing is written";
    ConexionGestion->PAIS = QStringLiteral("B");
    ASSERT_TRUE(c.ActualizaControl(kTitular, QStringLiteral("000100000001"), QStringLiteral("FC"),
                                   QStringLiteral("X1")));
    EXPECT_EQ(campo(QStringLiteral("SELECT CONTROL") + donde).toString(), QStringLiteral("X1"));
}

// Two full invoices are stored and only one is deleted. The other shows that each DELETE is
// limited to the voucher's number and is not emptying the table.
TEST_P(CuentaCorriente, EliminarBorraTasasRetencionesPercepcionesYComprobante)
{
    facturaCompleta(QStringLiteral("000100000007"));
    facturaCompleta(QStringLiteral("000100000008"));
    const QStringList antes = todo();
    ClsCtaclicomp c;
    comprobante(c, QStringLiteral("000100000007"));
    // A failure at any of its statements leaves none of them.
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        ConexionQueFalla falla(*ConexionGestion, n);
        EXPECT_FALSE(c.Eliminar());
        // Confirms that the planned failure did take place. Without it, a deletion that gave up
        // before reaching statement n would pass for a correct rollback.
        EXPECT_TRUE(falla.fallo());
        EXPECT_EQ(todo(), antes);
    }
    EXPECT_TRUE(dialogos.titulos().contains(QStringLiteral("Eliminando Comprobante")));
    ASSERT_TRUE(c.Eliminar());
    for (const char *tabla : {"CTACLICOMP", "CTACLITASAS", "CTACLIRETEN", "CTACLIPERCEP"}) {
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabla) +
                         QStringLiteral(" WHERE NROINTERNO='000100000007'")),
                  0)
            << tabla;
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabla) +
                         QStringLiteral(" WHERE NROINTERNO='000100000008'")),
                  1)
            << tabla;
    }
    // The two rows left are the invoice's head and the receipt applied to it. Eliminar of a
    // voucher does not touch CTACLI, so whoever deletes a voucher has to delete its ledger rows
    // separately.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLI WHERE CABEZA='000100000007'")), 2)
        << "the ledger is the caller's";
}

// Changing a number touches the voucher, its three dependent tables and the ledger, where the
// number can stand as head, as applied voucher and as own number. Each step is made to fail in
// turn before the real change is checked.
TEST_P(CuentaCorriente, RenumerarUnaFacturaConservaElNumeroDelReciboAplicado)
{
    facturaCompleta(QStringLiteral("000100000007"));
    const QString nuevo = QStringLiteral("000300000042");
    ClsCtaclicomp c;
    c.setConexionActiva(*ConexionGestion);
    const QStringList antes = todo();
    // Seven rounds for the statements of a full renumbering with a concept. If a statement is
    // added to or removed from ActualizaNroreal this limit must follow, because fallo() is false
    // in a round whose statement is never reached.
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        ConexionQueFalla falla(*ConexionGestion, n);
        // The caller already has a transaction open, so the method must undo its own steps and no
        // more. In PostgreSQL a failed statement blocks the whole transaction until it is rolled
        // back to a savepoint, so the commit below also shows that the method left the transaction
        // usable. It is declared after `falla` and is therefore destroyed before it.
        Transaccion t(*ConexionGestion);
        EXPECT_FALSE(c.ActualizaNroreal(kTitular, QStringLiteral("000100000007"),
                                        QStringLiteral("FC"), nuevo, QStringLiteral("Concepto")));
        EXPECT_TRUE(falla.fallo());
        ASSERT_TRUE(t.commit()) << "the caller's transaction goes on";
        EXPECT_EQ(todo(), antes) << "none of the steps stays done";
    }
    ASSERT_TRUE(c.ActualizaNroreal(kTitular, QStringLiteral("000100000007"), QStringLiteral("FC"),
                                   nuevo, QStringLiteral("Concepto")));
    const QString voucher = QStringLiteral(" FROM CTACLICOMP WHERE NROINTERNO='000300000042'");
    EXPECT_EQ(campo(QStringLiteral("SELECT NROREAL") + voucher).toString(), nuevo);
    EXPECT_EQ(campo(QStringLiteral("SELECT HASTAFAC") + voucher).toString(),
              QStringLiteral("00000042"));
    EXPECT_EQ(campo(QStringLiteral("SELECT CONCEPTO") + voucher).toString(),
              QStringLiteral("Concepto"));
    for (const char *tabla : {"CTACLITASAS", "CTACLIRETEN", "CTACLIPERCEP"})
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabla) +
                         QStringLiteral(" WHERE NROINTERNO='000300000042'")),
                  1)
            << tabla;

    // The invoice's own rows take the new number; the receipt under its head keeps its own.
    const QStringList cuenta = columna(
        QStringLiteral("SELECT CABEZA || '/' || APLICADO || '/' || NROINTERNO || '/' || NROREAL "
                       "FROM CTACLI ORDER BY CABEZA, APLICADO"));
    // Under the new head the invoice's own row changes in all three numbers, while the receipt
    // changes only its CABEZA and keeps 000500000007 as its own. Under the debit note it is the
    // reverse: the head stays and the applied invoice takes the new number. From here on the local
    // list hides the fixture's cuenta() helper.
    EXPECT_EQ(cuenta, (QStringList{QStringLiteral("000300000042/000000000000/000300000042/"
                                                  "000300000042"),
                                   QStringLiteral("000300000042/000500000007/000500000007/"
                                                  "000500000007"),
                                   QStringLiteral("000900000007/000000000000/000900000007/"
                                                  "000900000007"),
                                   QStringLiteral("000900000007/000300000042/000300000042/"
                                                  "000300000042")}));

    // Equal numbers: nothing without a concept, the concept alone with one.
    EXPECT_TRUE(sentenciasDe([&] {
                    return c.ActualizaNroreal(kTitular, nuevo, QStringLiteral("FC"), nuevo, {});
                }).isEmpty());
    const QStringList s = sentenciasDe([&] {
        return c.ActualizaNroreal(kTitular, nuevo, QStringLiteral("FC"), nuevo,
                                  QStringLiteral("Otro"));
    });
    // A single statement is expected because the numbers are equal: the dependent tables and the
    // ledger have nothing to change.
    ASSERT_EQ(s.size(), 1);
    EXPECT_TRUE(s[0].startsWith(QStringLiteral("UPDATE CTACLICOMP SET CONCEPTO=? WHERE")));
}

// Each save of an applied row recomputes the balance stored in its head. The balance is the sum of
// total by SIGNO by SIGNOSALDO over all the rows that share CABEZA and CODCABEZA, kept with two
// decimals.
TEST_P(CuentaCorriente, ElSaldoDeCadaCabezaEsLaSumaRedondeadaDeSusFilas)
{
    // A head row alone carries its own amount; each application moves it.
    ASSERT_TRUE(fila(QStringLiteral("000100000001"), QStringLiteral("FC"), 121.5, 1));
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("000100000001")), 121.5);
    ASSERT_TRUE(fila(QStringLiteral("000100000002"), QStringLiteral("NC"), 21.5, -1,
                     QStringLiteral("000100000001")));
    // 121.5 less the credit note of 21.5. The credit note's own row keeps a balance of 0, as the
    // next check shows.
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("000100000001")), 100);
    EXPECT_DOUBLE_EQ(campo(QStringLiteral("SELECT SALDOML FROM CTACLI WHERE "
                                          "APLICADO='000100000002'"))
                         .toDouble(),
                     0);

    struct Caso
    {
        const char *cabeza;
        double total;
        double totalME;
        int signoSaldo;
        std::vector<std::pair<double, int>> aplicados; // amount and sign of each
        double ml;
        double me;
    };
    // 0.0625 is exact in binary, so two of them make exactly 0.125, and half away from zero gives
    // 0.13, or -0.13 on the negative side. In the last case the head has SIGNOSALDO 0: its 80
    // counts for nothing and only the receipt of 30 remains, so the balance is -30.
    const Caso casos[] = {
        {"000200000001", 100, 0, 1, {{60, -1}, {40, -1}}, 0, 0},
        {"000200000002", 0.0625, 0.0625, 1, {{0.0625, 1}}, 0.13, 0.13},
        {"000200000003", -0.0625, -0.0625, 1, {{0.0625, -1}}, -0.13, -0.13},
        {"000200000004", 80, 0, 0, {{30, -1}}, -30, 0},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.cabeza);
        const QString cabeza = QLatin1String(caso.cabeza);
        ASSERT_TRUE(fila(cabeza, QStringLiteral("FC"), caso.total, 1, {}, {}, caso.signoSaldo,
                         caso.totalME));
        int n = 0;
        // The applied number is the head's first four digits, a fixed middle and a counter:
        // 000299990001 for the first. The same numbers come back under other heads without a
        // clash, because the head is part of the row's key. The foreign amount repeats the local
        // one only where the case has a foreign total.
        for (const auto &[importe, signo] : caso.aplicados)
            ASSERT_TRUE(fila(cabeza.left(4) + QStringLiteral("9999000") + QString::number(++n),
                             signo < 0 ? QStringLiteral("RC") : QStringLiteral("ND"), importe,
                             signo, cabeza, QStringLiteral("FC"), 1,
                             caso.totalME != 0 ? importe : 0));
        EXPECT_DOUBLE_EQ(saldo(cabeza), caso.ml);
        EXPECT_DOUBLE_EQ(saldo(cabeza, QStringLiteral("FC"), "SALDOME"), caso.me);
    }
    // A receipt on account is a head of its own.
    ASSERT_TRUE(fila(QStringLiteral("000100000050"), QStringLiteral("RC"), 50, -1));
    // A receipt that is not applied to anything has sign -1 on its own head row, so its balance is
    // in the customer's favour.
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("000100000050"), QStringLiteral("RC")), -50);

    // An application to a head without a head row is refused: it would stand under nothing.
    EXPECT_FALSE(fila(QStringLiteral("000100000060"), QStringLiteral("RC"), 5, -1,
                      QStringLiteral("000999999999")));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Aplicación Inexistente."));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLI WHERE CABEZA='000999999999'")), 0);
}

// The stored balance is the sum the database adds up, rounded the way the program rounds
// (half away from zero on the double it holds), not by the engine's own ROUND: amounts that end
// in 5 at the third decimal are rarely exact doubles, and the two roundings part there
// (0.285 is 0.28499999999999998, which the program rounds to 0.28 and both engines to 0.29).
// Each case is one head with the rows under it; the supplier's ledger keeps a third currency,
// here the foreign column's amounts again.
TEST_P(CuentaCorriente, ElSaldoGuardadoEsLaSumaDeLaBaseRedondeadaComoElPrograma)
{
    // One ledger row of a case. `me` supplies the foreign amount and, in the supplier's ledger,
    // the third currency too.
    struct Fila
    {
        double ml;
        double me;
        int signo;
        int signoSaldo;
    };
    struct Caso
    {
        const char *que;
        std::vector<Fila> filas; // the head row first
        double ml;
        double me;
    };
    // Returns the list with `veces` copies of a row added at the end. It receives the list by
    // value, so calls can be nested: the case of many small lines starts from its head, adds six
    // rows and then four more.
    const auto repetida = [](std::vector<Fila> filas, const Fila &f, int veces) {
        filas.insert(filas.end(), std::size_t(veces), f);
        return filas;
    };
    // Some sums: 100 less three times 33.335 leaves -0.005, stored as -0.01. The small lines add
    // 0.005 + 0.6 + 0.4 = 1.005, whose nearest double lies below the half, so it gives 1. In the
    // last case the head has SIGNOSALDO 0, so only -30.125 and -0.125 count, giving -30.13 and
    // -0.13.
    const Caso casos[] = {
        {"halves that are not exact doubles", {{0.285, 10.075, 1, 1}}, 0.28, 10.07},
        {"halves that are exact doubles", {{1234567.125, 2.675, 1, 1}}, 1234567.13, 2.68},
        {"a negative head", {{1.005, 8.345, -1, 1}}, -1, -8.35},
        {"applications that leave less than half a cent",
         repetida({{100, 25, 1, 1}}, {33.335, 8.335, -1, 1}, 3), -0.01, -0.01},
        {"many small lines",
         repetida(repetida({{0.005, 0.145, 1, 1}}, {0.1, 0.145, 1, 1}, 6), {0.1, 0, 1, 1}, 4), 1,
         1.01},
        {"a head that leaves no balance",
         {{80.005, 3.5, 1, 0}, {30.125, 0.125, -1, 1}},
         -30.13,
         -0.13},
    };
    // What differs between the two ledgers: the table, the column that names the party, the
    // currency suffixes and the class that recomputes. The std::function lets one loop drive
    // ClsCtacli and ClsCtapro without their sharing a type here.
    struct Libro
    {
        const char *tabla;
        const char *parte;
        QStringList monedas;
        std::function<bool(const QString &cabeza)> recalculo;
    };
    ClsCtacli cliente;
    cliente.setConexionActiva(*ConexionGestion);
    ClsCtapro proveedor;
    proveedor.setConexionActiva(*ConexionGestion);
    // The lambdas hold `cliente` and `proveedor` by reference, so both objects are declared before
    // this array and must outlive it.
    const Libro libros[] = {
        {"CTACLI",
         "CLIENTE",
         {QStringLiteral("ML"), QStringLiteral("ME")},
         [&](const QString &cabeza) {
             return cliente.ActualizarSaldo(kTitular, cabeza, QStringLiteral("FC"));
         }},
        {"CTAPRO",
         "PROVEEDOR",
         {QStringLiteral("ML"), QStringLiteral("ME"), QStringLiteral("MT")},
         [&](const QString &cabeza) {
             return proveedor.ActualizarSaldo(kTitular, cabeza, QStringLiteral("FC"));
         }},
    };
    // Seventeen significant digits are enough to bring any double back unchanged. With fewer, the
    // row could hold a neighbouring number, and the cases that turn on the last bit would no
    // longer test what they say.
    const auto numero = [](double v) { return QString::number(v, 'g', 17); };
    for (const Libro &libro : libros) {
        int n = 0;
        for (const Caso &caso : casos) {
            SCOPED_TRACE(std::string(libro.tabla) + ": " + caso.que);
            // Pads the case number to eight digits: the first head is 000700000001. The applied
            // rows below start with 0008 in the same way.
            const QString cabeza = QStringLiteral("0007%1").arg(++n, 8, 10, QLatin1Char('0'));
            int aplicada = 0;
            for (const Fila &f : caso.filas) {
                const QString aplicado =
                    aplicada == 0 ? kFilaCabeza
                                  : QStringLiteral("0008%1").arg(aplicada, 8, 10, QLatin1Char('0'));
                // The counter moves on here, after `aplicado` was chosen from its old value. If
                // the two declarations changed places, the first row would take the code of a head
                // but the number of an applied row.
                const QString codigo =
                    aplicada++ == 0 ? QStringLiteral("FC") : QStringLiteral("RC");
                QStringList columnas{QLatin1String(libro.parte),   QStringLiteral("CABEZA"),
                                     QStringLiteral("CODCABEZA"),  QStringLiteral("APLICADO"),
                                     QStringLiteral("CODAPLICAD"), QStringLiteral("SIGNO"),
                                     QStringLiteral("SIGNOSALDO")};
                // The row is written without Grabar, because Grabar recomputes the head and would
                // replace the stale 999 before the call under test.
                QStringList valores{QLatin1Char('\'') + kTitular + QLatin1Char('\''),
                                    QLatin1Char('\'') + cabeza + QLatin1Char('\''),
                                    QStringLiteral("'FC'"),
                                    QLatin1Char('\'') + aplicado + QLatin1Char('\''),
                                    QLatin1Char('\'') + codigo + QLatin1Char('\''),
                                    QString::number(f.signo),
                                    QString::number(f.signoSaldo)};
                for (const QString &m : libro.monedas) {
                    // A stale balance on every row, which only the head's recomputation mends.
                    columnas << QStringLiteral("TOTAL") + m << QStringLiteral("SALDO") + m;
                    valores << numero(m == QLatin1String("ML") ? f.ml : f.me)
                            << QStringLiteral("999");
                }
                ejecuto(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(QLatin1String(libro.tabla), columnas.join(QLatin1Char(',')),
                                 valores.join(QLatin1Char(','))));
            }
            ASSERT_TRUE(libro.recalculo(cabeza));
            // The sum as the head's own statement reads it: the engine adds the rows in the
            // order its plan meets them, and another order may give another last bit.
            const QString donde =
                QStringLiteral(" FROM %1 WHERE %2 = ? AND CABEZA = ? AND CODCABEZA = ?")
                    .arg(QLatin1String(libro.tabla), QLatin1String(libro.parte));
            // The three values follow the order of the question marks in `donde`, and the three
            // queries below share them: the sum, the stored balance and the count of untouched
            // rows.
            const QVariantList deLaCabeza{kTitular, cabeza, QStringLiteral("FC")};
            for (const QString &m : libro.monedas) {
                SCOPED_TRACE(m.toStdString());
                const double suma =
                    ValorDe(
                        *ConexionGestion,
                        QStringLiteral("SELECT SUM(TOTAL%1 * SIGNO * SIGNOSALDO) AS SAL%1").arg(m) +
                            donde,
                        deLaCabeza)
                        .toDouble();
                const double guardado =
                    ValorDe(*ConexionGestion,
                            QStringLiteral("SELECT SALDO%1").arg(m) + donde +
                                QStringLiteral(" AND APLICADO = '000000000000'"),
                            deLaCabeza)
                        .toDouble();
                // Exact equality on purpose: both sides should be the same double, produced by the
                // same rounding of the same sum. A tolerance is not needed, and the unrounded sum
                // is shown if they differ.
                EXPECT_EQ(guardado, Dialecto::Redondear(suma, 2)) << numero(suma).toStdString();
                EXPECT_EQ(guardado, m == QLatin1String("ML") ? caso.ml : caso.me);
                // Every row was inserted with 999, and those applied under the head must still
                // have it. A case with a single row expects 0 of them.
                EXPECT_EQ(CuentaDe(*ConexionGestion,
                                   QStringLiteral("SELECT COUNT(*)") + donde +
                                       QStringLiteral(" AND APLICADO <> '000000000000' AND "
                                                      "SALDO%1 = 999")
                                           .arg(m),
                                   deLaCabeza),
                          int(caso.filas.size()) - 1)
                    << "only the head row takes the balance";
            }
        }
    }
}

// Traces one head through its changes: 100 less 60 and 40 gives 0, annulling the receipt of 60
// brings it to 60, and deleting the credit note of 40 brings it back to 100.
TEST_P(CuentaCorriente, AnularYEliminarFilasDevuelvenOQuitanSuImporteDeLaCabeza)
{
    ASSERT_TRUE(fila(QStringLiteral("000100000001"), QStringLiteral("FC"), 100, 1));
    ASSERT_TRUE(fila(QStringLiteral("000100000002"), QStringLiteral("RC"), 60, -1,
                     QStringLiteral("000100000001")));
    ASSERT_TRUE(fila(QStringLiteral("000100000003"), QStringLiteral("NC"), 40, -1,
                     QStringLiteral("000100000001")));
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("000100000001")), 0);

    ClsCtacli f;
    f.setConexionActiva(*ConexionGestion);
    // The five keys are customer, head number and code, then applied number and code. Unlike the
    // voucher, an annulled ledger row loses its total as well as its sign, and its head is
    // recomputed in the same call.
    ASSERT_TRUE(f.Anular(kTitular, QStringLiteral("000100000001"), QStringLiteral("FC"),
                         QStringLiteral("000100000002"), QStringLiteral("RC")));
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("000100000001")), 60) << "the receipt gave it back";
    const QString recibo = QStringLiteral(" FROM CTACLI WHERE APLICADO='000100000002'");
    EXPECT_DOUBLE_EQ(campo(QStringLiteral("SELECT TOTALML") + recibo).toDouble(), 0);
    EXPECT_EQ(campo(QStringLiteral("SELECT SIGNO") + recibo).toInt(), 0);
    EXPECT_EQ(campo(QStringLiteral("SELECT FECANULACION") + recibo).toDate(), QDate::currentDate());

    ASSERT_TRUE(f.Eliminar(kTitular, QStringLiteral("000100000001"), QStringLiteral("FC"),
                           QStringLiteral("000100000003"), QStringLiteral("NC")));
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("000100000001")), 100);

    ASSERT_TRUE(fila(QStringLiteral("000100000004"), QStringLiteral("RC"), 30, -1,
                     QStringLiteral("000100000001")));
    ASSERT_TRUE(f.Anular(kTitular, QStringLiteral("000100000001"), QStringLiteral("FC"),
                         kFilaCabeza, QStringLiteral("FC")));
    // Before this the balance was 70, from 100 less the new receipt of 30. Annulling the head
    // leaves it at 0 and not at -30: the receipt under it keeps its total but no longer shows in
    // the balance.
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("000100000001")), 0)
        << "a head annulled zeroes its own balance";
    EXPECT_DOUBLE_EQ(campo(QStringLiteral("SELECT TOTALML FROM CTACLI WHERE "
                                          "APLICADO='000100000004'"))
                         .toDouble(),
                     30)
        << "the rows under it stay";
    ASSERT_TRUE(f.Eliminar(kTitular, QStringLiteral("000100000001"), QStringLiteral("FC"),
                           kFilaCabeza, QStringLiteral("FC")));
    // The two rows left are the annulled receipt of 60 and the live one of 30. Deleting the head
    // row does not take the rows applied to it.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLI WHERE CABEZA='000100000001'")), 2);
    EXPECT_FALSE(f.Anular(kTitular, QStringLiteral("000100000001"), QStringLiteral("FC"),
                          kFilaCabeza, QStringLiteral("FC")))
        << "no row, no annulment";
}

// Looks at what a ledger row takes from its voucher, which fields each kind of read fills, and
// which extra columns depend on the installation.
TEST_P(CuentaCorriente, LaFilaDelLibroSeGrabaYLeeComoSuComprobante)
{
    ASSERT_TRUE(fila(QStringLiteral("000100000001"), QStringLiteral("FC"), 100, 1));
    ClsCtacli f;
    f.setConexionActiva(*ConexionGestion);
    f.setCLIENTE(kTitular);
    f.setCabeza(QStringLiteral("000100000001"));
    f.setCODCABEZA(QStringLiteral("FC"));
    f.setAPLICADO(QStringLiteral("000100000050"));
    f.setCODAPLICAD(QStringLiteral("RC"));
    f.setREFERENCIA(QStringLiteral("ref"));
    f.setTOTALML(10);
    f.setSigno(-1);
    // This balance must not be stored. Only head rows carry one, so the save puts 0 back in the
    // object, as checked below.
    f.setSALDOML(99);
    f.setCOMISIONML(3);
    const QStringList s = sentenciasDe([&] { return f.Grabar(QStringLiteral("I")); });
    EXPECT_EQ(columnasDelInsert(s, QStringLiteral("CTACLI")), 31);
    // For an applied row the missing internal number is taken from APLICADO. A head has only zeros
    // there and takes the number from CABEZA instead, as the last check of this test shows.
    EXPECT_EQ(f.NROINTERNO(), QStringLiteral("000100000050")) << "the applied voucher's number";
    EXPECT_EQ(f.NroReal(), QStringLiteral("000100000050"));
    EXPECT_EQ(f.NROREALCLI(), kTitular);
    EXPECT_DOUBLE_EQ(f.SALDOML(), 0) << "an application carries no balance";
    EXPECT_TRUE(f.Diferencias().isEmpty());

    // Its own head under a higher number: the lowest head comes first.
    ASSERT_TRUE(fila(QStringLiteral("000100000050"), QStringLiteral("RC"), 5, -1));
    ClsCtacli r;
    r.setConexionActiva(*ConexionGestion);
    r.setNROREALCLI(QStringLiteral("queda"));
    EXPECT_FALSE(
        r.LeerPorInterno(kTitular, QStringLiteral("000100000077"), QStringLiteral("RC"), true));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Cuenta Corriente  Inexistente."));
    EXPECT_EQ(r.NROREALCLI(), QStringLiteral("queda"));
    ASSERT_TRUE(r.LeerPorInterno(kTitular, QStringLiteral("000100000050"), QStringLiteral("RC")));
    // Voucher 000100000050 now stands in two rows, one under head 000100000001 and one as its own
    // head. LeerPorInterno searches by the voucher's own number, so both match, and the lowest
    // head decides.
    EXPECT_EQ(r.Cabeza(), QStringLiteral("000100000001"));
    // LeerPorInterno does not fill these two fields: the row does hold "ref", which the read by
    // full key brings back just below. The old "queda" is cleared because this time the read found
    // a row.
    EXPECT_EQ(r.REFERENCIA(), QString());
    EXPECT_EQ(r.NROREALCLI(), QString());
    EXPECT_DOUBLE_EQ(r.COMISIONML(), 0) << "the commission is read only where it is kept";
    ASSERT_TRUE(r.Leer(kTitular, QStringLiteral("000100000001"), QStringLiteral("FC"),
                       QStringLiteral("000100000050"), QStringLiteral("RC")));
    EXPECT_EQ(r.REFERENCIA(), QStringLiteral("ref"));

    // With commissions: the installations that keep them insert and read them.
    for (const char *nmod : {"KOFN", "MOBO"}) {
        SCOPED_TRACE(nmod);
        ConexionGestion->NMOD = QLatin1String(nmod);
        ClsCtacli c;
        c.setConexionActiva(*ConexionGestion);
        c.setCLIENTE(kTitular);
        c.setCabeza(QStringLiteral("000100000001"));
        c.setCODCABEZA(QStringLiteral("FC"));
        // Eleven digits and the first letter of the installation make a number of twelve
        // characters, different in each round, so the second insert does not meet the key of the
        // first.
        c.setAPLICADO(QStringLiteral("00010000006") + QLatin1String(nmod).left(1));
        c.setCODAPLICAD(QStringLiteral("RC"));
        c.setCOMISIONME(4.5);
        const QStringList i = sentenciasDe([&] { return c.Grabar(QStringLiteral("I")); });
        // The 31 common columns and two commissions. KURV, further down, has 32.
        EXPECT_EQ(columnasDelInsert(i, QStringLiteral("CTACLI")), 33);
        ClsCtacli l;
        l.setConexionActiva(*ConexionGestion);
        ASSERT_TRUE(l.LeerPorInterno(kTitular, c.APLICADO(), QStringLiteral("RC")));
        EXPECT_DOUBLE_EQ(l.COMISIONME(), 4.5);
        l.setCOMISIONME(5);
        l.setXFILLER(QStringLiteral("x"));
        // COMISIONME went from 4.5 to 5 just above and still does not appear among the
        // differences; only the other changed field does.
        EXPECT_EQ(l.Diferencias(), QStringLiteral("XFILLER =  - x"))
            << "the commissions are not audited";
    }
    ConexionGestion->NMOD = QStringLiteral("KURV");
    ClsCtacli k;
    k.setConexionActiva(*ConexionGestion);
    k.setCLIENTE(kTitular);
    k.setCabeza(QStringLiteral("000100000070"));
    k.setCODCABEZA(QStringLiteral("FC"));
    k.setAPLICADO(kFilaCabeza);
    k.setCODAPLICAD(QStringLiteral("FC"));
    EXPECT_EQ(columnasDelInsert(sentenciasDe([&] { return k.Grabar(QStringLiteral("I")); }),
                                QStringLiteral("CTACLI")),
              32);
    EXPECT_EQ(k.NROINTERNO(), QStringLiteral("000100000070")) << "a head's own number";
}

// Here the write of a row and the recomputation of its head must stand or fall together. The test
// covers an unchanged row, a changed one, a failure at each statement and a changed key.
TEST_P(CuentaCorriente, UnaModificacionRecalculaLaCabezaYUnaFallaNoDejaNada)
{
    ASSERT_TRUE(fila(QStringLiteral("000100000001"), QStringLiteral("FC"), 100, 1));
    ASSERT_TRUE(fila(QStringLiteral("000100000002"), QStringLiteral("RC"), 60, -1,
                     QStringLiteral("000100000001")));
    // Spoils the stored balance on purpose: if the save did not recompute it, the 7 would still be
    // there instead of the 40 that the rows add up to.
    ejecuto(QStringLiteral("UPDATE CTACLI SET SALDOML = 7 WHERE APLICADO = '000000000000'"));
    ClsCtacli f;
    f.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(f.Leer(kTitular, QStringLiteral("000100000001"), QStringLiteral("FC"),
                       QStringLiteral("000100000002"), QStringLiteral("RC")));
    for (const QString &s : sentenciasDe([&] { return f.Grabar(QStringLiteral("U")); })) {
        // The row has no changes, so the one kind of UPDATE allowed is that of the balance. Other
        // statements of the save are let through without a check.
        if (s.startsWith(QStringLiteral("UPDATE"))) {
            EXPECT_TRUE(s.startsWith(QStringLiteral("UPDATE CTACLI SET SALDOML")))
                << s.toStdString();
        }
    }
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("000100000001")), 40)
        << "an unchanged row still recomputes its head";

    f.setTOTALML(70);
    ASSERT_TRUE(f.Grabar(QStringLiteral("U")));
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("000100000001")), 30);

    // A row whose head cannot be recomputed is not written either: each statement of the
    // write, counted on a run rolled back, refused in turn.
    const QStringList antes = todo();
    // The same insert is needed several times, once to count its statements and then once for each
    // failure, so a new object is built on every call and nothing carries over from a failed
    // attempt.
    const auto aplicacion = [] {
        ClsCtacli g;
        g.setConexionActiva(*ConexionGestion);
        g.setCLIENTE(kTitular);
        g.setCabeza(QStringLiteral("000100000001"));
        g.setCODCABEZA(QStringLiteral("FC"));
        g.setAPLICADO(QStringLiteral("000100000003"));
        g.setCODAPLICAD(QStringLiteral("NC"));
        g.setTOTALML(30);
        g.setSigno(-1);
        return g.Grabar(QStringLiteral("I"));
    };
    qsizetype pasos = 0;
    {
        // The transaction is never committed, so leaving the block rolls the insert back. The
        // comparison after it proves that the counting run left no row, which would make the later
        // rounds fail on a duplicate key instead of on the planned error.
        Transaccion deshecha(*ConexionGestion);
        pasos = sentenciasDe(aplicacion).size();
    }
    ASSERT_EQ(todo(), antes);
    // More than one statement means that the recomputation was counted along with the insert. With
    // a single one the loop would not reach a failure after the row was written.
    ASSERT_GT(pasos, 1);
    for (int n = 1; n <= pasos; ++n) {
        SCOPED_TRACE(n);
        ConexionQueFalla falla(*ConexionGestion, n);
        EXPECT_FALSE(aplicacion());
        EXPECT_TRUE(falla.fallo());
        EXPECT_EQ(todo(), antes);
    }

    // The key changed since the read: refused, the head as it was.
    f.setAPLICADO(QStringLiteral("000100000009"));
    f.setTOTALML(1);
    EXPECT_FALSE(f.Grabar(QStringLiteral("U")));
    EXPECT_EQ(todo(), antes);
}

// Another workstation applies to the head and holds its transaction; this one applies too and
// must wait for it, so that its sum counts the other's row.
TEST_P(CuentaCorriente, UnaAplicacionEsperaALaDeOtroPuestoSobreLaMismaCabeza)
{
    ASSERT_TRUE(fila(QStringLiteral("000100000001"), QStringLiteral("FC"), 100, 1));
    // The function given to the blocker runs on the other workstation's connection, `cn`, so it
    // must not use fila(), which writes through ConexionGestion.
    Bloqueador otro(*base, *ConexionGestion, [](clsConexion &cn) {
        ClsCtacli f;
        f.setConexionActiva(cn);
        f.setCLIENTE(kTitular);
        f.setCabeza(QStringLiteral("000100000001"));
        f.setCODCABEZA(QStringLiteral("FC"));
        f.setAPLICADO(QStringLiteral("000100000002"));
        f.setCODAPLICAD(QStringLiteral("RC"));
        f.setTOTALML(30);
        f.setSigno(-1);
        return f.Grabar(QStringLiteral("I"));
    });
    ASSERT_TRUE(otro.bloquea());
    ASSERT_TRUE(fila(QStringLiteral("000100000003"), QStringLiteral("NC"), 20, -1,
                     QStringLiteral("000100000001")));
    ASSERT_TRUE(otro.confirmo());
    // 100 less the other's 30 and this one's 20. Had this sum been made without waiting, it would
    // have missed the uncommitted row and left 80 in the head.
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("000100000001")), 50);
}

// Two workstations post the same voucher's head row: the second waits for the first, then is
// refused by the row's key; the head keeps the first one's amount and balance.
TEST_P(CuentaCorriente, UnaCabezaQueOtroPuestoGraboSeRechazaYQuedaLaSuya)
{
    Bloqueador otro(*base, *ConexionGestion, [](clsConexion &cn) {
        ClsCtacli f;
        f.setConexionActiva(cn);
        f.setCLIENTE(kTitular);
        f.setCabeza(QStringLiteral("000100000001"));
        f.setCODCABEZA(QStringLiteral("FC"));
        f.setAPLICADO(kFilaCabeza);
        f.setCODAPLICAD(QStringLiteral("FC"));
        f.setTOTALML(100);
        return f.Grabar(QStringLiteral("I"));
    });
    ASSERT_TRUE(otro.bloquea());
    // The amount of 500 differs from the other's 100, so the checks below can tell whose row
    // stayed.
    EXPECT_FALSE(fila(QStringLiteral("000100000001"), QStringLiteral("FC"), 500, 1));
    ASSERT_TRUE(otro.confirmo());
    EXPECT_TRUE(dialogos.titulos().contains(QStringLiteral("Insertando Cuenta Corriente")));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLI")), 1);
    EXPECT_DOUBLE_EQ(campo(QStringLiteral("SELECT TOTALML FROM CTACLI")).toDouble(), 100);
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("000100000001")), 100);

    // Once there, another insert of it is refused all the same, and an application under it
    // still moves its balance.
    EXPECT_FALSE(fila(QStringLiteral("000100000001"), QStringLiteral("FC"), 500, 1));
    ASSERT_TRUE(fila(QStringLiteral("000100000002"), QStringLiteral("RC"), 40, -1,
                     QStringLiteral("000100000001")));
    // 100 less 40. The refused inserts left nothing behind, neither in the total nor in the
    // balance.
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("000100000001")), 60);
}

// The rates and the retentions hang from the voucher by customer, number and code; a rate adds
// TASA to that key, a retention adds TIPO and JURISDICCION.
TEST_P(CuentaCorriente, TasasYRetencionesDelComprobante)
{
    ClsCtaclitasas t;
    t.setConexionActiva(*ConexionGestion);
    t.setCLIENTE(kTitular);
    t.setNROINTERNO(QStringLiteral("000100000001"));
    t.setCODIGO(QStringLiteral("FC"));
    t.setTASA(QStringLiteral("1"));
    t.setAlicuota(10.5f);
    t.setGRAVADOML(100);
    t.setIVAML(10.5);
    ASSERT_TRUE(t.Grabar(QStringLiteral("I")));
    ClsCtaclitasas l;
    l.setConexionActiva(*ConexionGestion);
    l.setIVAME(9);
    EXPECT_FALSE(l.Leer(kTitular, QStringLiteral("000100000001"), QStringLiteral("FC"),
                        QStringLiteral("2")));
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << "no warning unless asked";
    // The value set before the read is still there: a key that is not found leaves the object as
    // it was.
    EXPECT_DOUBLE_EQ(l.IVAME(), 9);
    EXPECT_FALSE(l.Leer(kTitular, QStringLiteral("000100000001"), QStringLiteral("FC"),
                        QStringLiteral("2"), true));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Tasa Inexistente."));
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Leyendo Tasas"));
    ASSERT_TRUE(l.Leer(kTitular, QStringLiteral("000100000001"), QStringLiteral("FC"),
                       QStringLiteral("1")));
    EXPECT_FLOAT_EQ(l.Alicuota(), 10.5f);
    EXPECT_DOUBLE_EQ(l.Propiedad(QStringLiteral("ivaml")).toDouble(), 10.5);
    EXPECT_FALSE(l.Propiedad(QStringLiteral("XYZ")).isValid());
    EXPECT_EQ(l.Error().Number, RegistroBase::kPropiedadInexistente);
    // A key changed alone is never written by an update: nothing to run.
    l.setTASA(QStringLiteral("3"));
    // This differs from the voucher and the ledger, where a changed key is refused with false.
    // Here the key is put back right after, so that the next update is aimed at the row that was
    // read.
    EXPECT_TRUE(sentenciasDe([&] { return l.Grabar(QStringLiteral("U")); }).isEmpty());
    l.setTASA(QStringLiteral("1"));
    l.setIVAML(11);
    const QStringList u = sentenciasDe([&] { return l.Grabar(QStringLiteral("U")); });
    ASSERT_EQ(u.size(), 1);
    EXPECT_TRUE(u[0].startsWith(QStringLiteral("UPDATE CTACLITASAS SET IVAML=? WHERE")));
    // The decimal mark comes from the regional settings, so the expected text is built with the
    // mark in force instead of a fixed comma or point.
    EXPECT_EQ(l.Diferencias(), QStringLiteral("IVAML = 10") +
                                   RutinasGenerales::MarcasRegionales().decimal +
                                   QStringLiteral("5 - 11"));

    ClsCtaclireten r;
    r.setConexionActiva(*ConexionGestion);
    const auto retencion = [&](const char *tipo, const char *jurisdiccion, double importe) {
        // The object is reused for the three retentions and cleared before each. The connection
        // was set only once, outside the lambda, so Limpiar has to leave it in place.
        r.Limpiar();
        r.setCLIENTE(kTitular);
        r.setNROINTERNO(QStringLiteral("000200000001"));
        r.setCODIGO(QStringLiteral("RC"));
        r.setTIPO(QLatin1String(tipo));
        r.setJurisdiccion(QLatin1String(jurisdiccion));
        r.setCARTA(QStringLiteral("C-1"));
        r.setIMPRETEN(importe);
        // A 0 given to the date property means no date, and it reaches the table as NULL, as
        // checked below.
        r.setPropiedad(QStringLiteral("FECRETEN"), 0);
        return r.Grabar(QStringLiteral("I"));
    };
    const QStringList alta = sentenciasDe([&] { return retencion("B", "BA", 10); });
    ASSERT_EQ(alta.size(), 1);
    EXPECT_TRUE(alta[0].startsWith(
        QStringLiteral("INSERT INTO CTACLIRETEN (CLIENTE,NROINTERNO,CODIGO,TIPO,JURISDICCION,"
                       "FECRETEN,NROOP,IMPRETEN,CARTA,REGIMEN)")));
    ASSERT_TRUE(retencion("B", "CF", 5));
    ASSERT_TRUE(retencion("G", "00", 7));
    EXPECT_TRUE(campo(QStringLiteral("SELECT FECRETEN FROM CTACLIRETEN WHERE TIPO='G'")).isNull());
    // Blank keys fall back on the object's own, which are those of the last retention saved: type
    // G and jurisdiction 00.
    EXPECT_TRUE(r.Existe({}, {}, {}, {}, {}, true));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Retención  Existente."));
    ClsCtaclireten otra;
    otra.setConexionActiva(*ConexionGestion);
    EXPECT_FALSE(otra.Leer(kTitular, QStringLiteral("000200000001"), QStringLiteral("RC"),
                           QStringLiteral("I"), QStringLiteral("00"), true));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral(" Retención  Inexistente."));
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Leyendo Retenciones Clientes"));
    ASSERT_TRUE(otra.Leer(kTitular, QStringLiteral("000200000001"), QStringLiteral("RC"),
                          QStringLiteral("B"), QStringLiteral("CF")));
    otra.setJurisdiccion(QStringLiteral("SF"));
    otra.setNROOP(QStringLiteral("000100000009"));
    // The jurisdiction was changed first and is still listed last, so the text follows an order
    // fixed by the class and not the order of the calls.
    EXPECT_EQ(otra.Diferencias(),
              QStringLiteral("NROOP =  - 000100000009 ; JURISDICCION = CF - SF"))
        << "the jurisdiction comes last";

    // Only three of the five keys are given, and all three retentions go: B/BA, B/CF and G/00.
    ASSERT_TRUE(r.Eliminar(kTitular, QStringLiteral("000200000001"), QStringLiteral("RC")));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLIRETEN")), 0)
        << "every kind and jurisdiction of the voucher";
}

TMOX_MOTORES_DE_PRUEBA(CuentaCorriente);

// Two processes apply 500 random amounts each to one head, each in a transaction of its own:
// after every amount each process sees the head's balance equal to its rows (or it fails), and
// the head ends with its total less every amount, rounded, as if they had run one after the
// other.
class CarreraDeAplicaciones : public CuentaCorriente
{
};

TEST_P(CarreraDeAplicaciones, DosProcesosSobreUnaCabezaDejanLaSumaRedondeada)
{
    constexpr int kPorProceso = 500;
    ASSERT_TRUE(fila(QStringLiteral("000100000001"), QStringLiteral("FC"), 1000000, 1));
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    std::array<QProcess, 2> procesos;
    int p = 0;
    // start() returns without waiting, so both processes are running before the loop below waits
    // for the first. The arguments are the engine, the SQLite file, the number of the process (1
    // or 2), how many amounts to apply and the ledger to use.
    for (QProcess &proceso : procesos)
        proceso.start(RutasDePrueba::ProgramaVecino(QStringLiteral("aplicador_de_cuenta")),
                      {sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"),
                       base->archivoSqlite(), QString::number(++p), QString::number(kPorProceso),
                       QStringLiteral("clientes")});
    // Each process prints one amount for each line, in whole cents. Adding them as integers keeps
    // the expected total exact, which a running sum of 1000 doubles would not.
    qint64 centavos = 0;
    int aplicaciones = 0;
    for (QProcess &proceso : procesos) {
        // Up to ten minutes for each process, since they wait for one another on the same head.
        ASSERT_TRUE(proceso.waitForFinished(600000));
        ASSERT_EQ(proceso.exitCode(), 0) << proceso.readAllStandardError().toStdString();
        for (const QByteArray &linea : proceso.readAllStandardOutput().split('\n'))
            if (!linea.isEmpty()) {
                centavos += linea.toLongLong();
                ++aplicaciones;
            }
    }
    ASSERT_EQ(aplicaciones, 2 * kPorProceso);
    // The 1000 applications and the head row.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CTACLI")), 2 * kPorProceso + 1);
    // The head's 1000000 is 100000000 cents. If the lines added up to 12345, the balance should be
    // (100000000 - 12345) / 100 = 999876.55.
    const double esperado = static_cast<double>(100000000 - centavos) / 100;
    // The margin of a millionth absorbs the last bits of the division and is far smaller than a
    // cent, so one lost application would still be noticed.
    EXPECT_NEAR(campo(QStringLiteral("SELECT SALDOML FROM CTACLI WHERE APLICADO='000000000000'"))
                    .toDouble(),
                esperado, 1e-6);
}

TMOX_MOTORES_DE_PRUEBA(CarreraDeAplicaciones);

} // namespace
