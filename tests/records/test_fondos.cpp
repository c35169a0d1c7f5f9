// Funds accounts, fund movements and values on SQLite and on PostgreSQL: the value lifecycle
// that movement lines drive, the whole-movement operations and the account renumbering.

#include "ClsMovfdosc.h"
#include "ClsMovfdosi.h"
#include "ClsPlanctas.h"
#include "ClsValor.h"
#include "ConexionQueFalla.h"
#include "DescripcionTabla.h"
#include "MarcasDePrueba.h"
#include "NumerosYParametros.h"
#include "PruebaRegistros.h"
#include "RutinasPemrinFondos.h"
#include "TablasBusquedas.h"
#include "Transaccion.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <climits>
#include <vector>

namespace {

// Exercises funds movements, the cheques and other values their lines bring in and take out, and
// the accounts they post to. The fixture loads accounts and codes; its helpers build a line,
// insert it, apply it to VALOR and read one column back with SQL, and a derived fixture adds whole
// movements. The helpers date a movement this day plus its number, so number 00000007 falls on
// 2026-11-09 and is found again only with kDia.addDays(7). ConexionQueFalla lists the statements
// sent or refuses a chosen one, which shows how much an operation writes and that a failed one
// leaves nothing behind.
const QDate kDia(2026, 11, 2);

class Fondos : public PruebaRegistros
{
protected:
    void SetUp() override
    {
        PruebaRegistros::SetUp();
        // A skip or a fatal failure only leaves the function where it happens, so the base set-up
        // can stop short and control still comes back here. Without this check the inserts below
        // would run all the same.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The type letter decides whether a line gives its value a direction. The tests below get
        // one for types V and T and none for B, and deleting lines on BCO or CAJA leaves VALOR
        // alone.
        altaCuenta(QStringLiteral("VAL"), QStringLiteral("V"));
        altaCuenta(QStringLiteral("TAR"), QStringLiteral("T"));
        altaCuenta(QStringLiteral("BCO"), QStringLiteral("B"));
        altaCuenta(QStringLiteral("CAJA"), QStringLiteral("E"));
        // Value codes: side at 16, kind at 18. Movement codes: kind at 16-17.
        tabla(QStringLiteral("SI341CH"), QString(15, QLatin1Char(' ')) + QStringLiteral("C C"));
        // Fifteen blanks put the next character at position 16, counted from 1: here P falls at
        // 16, a blank at 17 and C at 18. CH has side C, PR side P and DN side N, and the side
        // decides whether a debit brings the value in or takes it out.
        tabla(QStringLiteral("SI341PR"), QString(15, QLatin1Char(' ')) + QStringLiteral("P C"));
        tabla(QStringLiteral("SI341DN"), QString(15, QLatin1Char(' ')) + QStringLiteral("N D"));
        // The kind decides the state an exit leaves: a credit line of kind BD makes the value D,
        // deposited, and one of kind OP makes it E, delivered.
        tabla(QStringLiteral("SI121BD"), QString(15, QLatin1Char(' ')) + QStringLiteral("BD"));
        tabla(QStringLiteral("SI121OP"), QString(15, QLatin1Char(' ')) + QStringLiteral("OP"));
        tabla(QStringLiteral("SI121RC"), QString(15, QLatin1Char(' ')) + QStringLiteral("RC"));
    }
    // ASSERT_TRUE needs a function returning void, and when it fails it leaves only this helper.
    // The test is marked as failed, but the caller goes on with its next line.
    void altaCuenta(const QString &numero, const QString &tipo)
    {
        ClsPlanctas c;
        c.setConexionActiva(*ConexionGestion);
        c.setNroCuenta(numero);
        c.setTIPOCUENTA(tipo);
        c.setCODMONEDA(QStringLiteral("L"));
        ASSERT_TRUE(c.Grabar(QStringLiteral("I")));
    }
    void tabla(const QString &clave, const QString &funcion)
    {
        // The text goes in with its leading blanks untouched, since FUNCION is read by position
        // and one blank less would move every code in it.
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (") +
                ConexionGestion->Comillas(clave) + QLatin1Char(',') +
                ConexionGestion->Comillas(funcion) + QLatin1Char(')'));
    }
    // A line of the movement code, branch and number given, on the values account.
    void linea(ClsMovfdosi &l, const QString &codigo, const QString &casa, const QString &numero,
               const QString &rng, const QString &dh,
               const QString &codValor = QStringLiteral("CH"),
               const QString &cuenta = QStringLiteral("VAL"))
    {
        l.setConexionActiva(*ConexionGestion);
        // The date is part of the movement's key and comes from the number, so a test that reads,
        // deletes or renumbers has to give the same sum: number 00000003 is kDia.addDays(3),
        // 2026-11-05.
        l.setFecha(kDia.addDays(numero.toInt()));
        l.setCODIGO(codigo);
        l.setCASA(casa);
        l.setNUMERO(numero);
        l.setLetra(QStringLiteral("X"));
        l.setRNG(rng);
        l.setCuenta(cuenta);
        l.setDH(dh);
        l.setIMPLOCAL(1234.5);
        // IMPLOCAL has no sign and IMPSLOCAL carries it, positive for a debit and negative for a
        // credit. The balance test relies on this: a debit and a credit of 1234.5 add up to 0.
        l.setIMPSLOCAL(dh == QLatin1String("D") ? 1234.5 : -1234.5);
        l.setCodComp(codValor);
        // The number is the same for every line built here, so an entry and an exit with the same
        // value code meet on one VALOR row; a test that needs several cheques sets another number
        // afterwards. SUCCOMP is left blank, and the value then takes the movement's branch, 0001
        // in most tests.
        l.setNROCOMP(QStringLiteral("00000123"));
        l.setCOPASOC(QStringLiteral("C"));
        l.setCTAASOC(QStringLiteral("0000001"));
        l.setTALON(QStringLiteral("000000004567"));
        l.setBANCO(QStringLiteral("011"));
    }
    void cabeza(const QString &codigo, const QString &casa, const QString &numero)
    {
        // The date rule and the letter X are those of linea(), so a header and its lines share one
        // key when they are given the same code, branch and number.
        ClsMovfdosc c;
        c.setConexionActiva(*ConexionGestion);
        c.setFecha(kDia.addDays(numero.toInt()));
        c.setCODIGO(codigo);
        c.setCASA(casa);
        c.setNUMERO(numero);
        c.setLetra(QStringLiteral("X"));
        c.setTexto(QStringLiteral("MOVIMIENTO"));
        c.setORIGMOV(QStringLiteral("MF"));
        ASSERT_TRUE(c.Grabar(QStringLiteral("I")));
    }
    // Writes a line and applies it to its value, as the entry window does.
    bool escribo(ClsMovfdosi &l, const QString &lado)
    {
        // The line is inserted first, and if that fails the value is not touched. The sense comes
        // from the side and the debit or credit: side C enters on D and leaves on H, side P the
        // other way round, and side N enters on both.
        return l.Grabar(QStringLiteral("I")) &&
               l.ActualizarValores(QStringLiteral("A"), QStringLiteral("C"),
                                   RutinasPemrin::SentidoDeValor(lado, l.DH()), lado,
                                   QStringLiteral("L"));
    }
    QVariant deValor(const char *columna, const QString &codigo = QStringLiteral("CH"))
    {
        // The number is the one linea() sets, so only that cheque can be looked up here. A missing
        // row gives an invalid QVariant, while a row with an empty column gives a null one; the
        // tests use isValid() for the first and isNull() for the second.
        return campo(QStringLiteral("SELECT ") + QLatin1String(columna) +
                     QStringLiteral(" FROM VALOR WHERE CODVALOR='") + codigo +
                     QStringLiteral("' AND NROVALOR='00000123'"));
    }
};

// Each step starts from the state the one before it left in VALOR, so steps cannot be moved or
// taken out alone. A refused step has to return false, show its message and leave state and
// destination as they were.
TEST_P(Fondos, ElCicloDeUnValorSigueLaTablaDeTransicionesYRechazaLoQueNoCorresponde)
{
    MarcasDePrueba marcas(QLatin1Char(','));
    // One value through every move, in order; each step is a line applied ("A") or undone.
    struct Paso
    {
        const char *que;
        // The first four make the line's key and its debit or credit. In ab, A applies the line to
        // the value and B undoes it, and lado is the side that turns D or H into an entry or an
        // exit.
        const char *codigo, *casa, *numero, *dh, *ab, *origdest, *lado;
        bool resultado;
        const char *cde; // nullptr: no row
        // nullptr becomes an empty QString, which compares equal to the text of a null column, so
        // it stands for a value without destination.
        const char *destino;
        const char *aviso;
    };
    // In order: RC on D brings the cheque in (C), BD on H deposits it (D), B on that same BD line
    // returns it to C, OP on H delivers it (E), its undoing returns it to C, and undoing the entry
    // deletes the row. The refused steps in between try a second exit, an undo from a line that
    // did not make the exit, and an undo of the entry while the cheque is out.
    const Paso pasos[] = {
        {"a customer's cheque debited comes in", "RC", "0001", "00000001", "D", "A", "CLIENTE UNO",
         "C", true, "C", nullptr, nullptr},
        {"credited on a bank deposit", "BD", "0001", "00000002", "H", "A", "", "C", true, "D",
         "DEPOSITADO", nullptr},
        {"no second exit while deposited", "OP", "0001", "00000003", "H", "A", "PROV", "C", false,
         "D", "DEPOSITADO", "Valor Depositado o Entregado."},
        {"another line cannot undo the deposit", "OP", "0001", "00000003", "H", "B", "", "C", false,
         "D", "DEPOSITADO", "La salida del Valor no corresponde a este renglón."},
        {"no undoing the entry of a deposited cheque", "RC", "0001", "00000001", "D", "B", "", "C",
         false, "D", "DEPOSITADO", "Valor Depositado o Entregado."},
        {"the deposit undone: back in portfolio", "BD", "0001", "00000002", "H", "B", "", "C", true,
         "C", nullptr, nullptr},
        {"delivered on another kind, to the line's party", "OP", "0001", "00000003", "H", "A",
         "PROVEEDOR X", "C", true, "E", "PROVEEDOR X", nullptr},
        {"delivery undone", "OP", "0001", "00000003", "H", "B", "", "C", true, "C", nullptr,
         nullptr},
        {"entry undone: the value goes", "RC", "0001", "00000001", "D", "B", "", "C", true, nullptr,
         nullptr, nullptr},
        {"undoing a value already gone is no error", "RC", "0001", "00000001", "D", "B", "", "C",
         true, nullptr, nullptr, nullptr},
        {"no exit of a value that does not exist", "BD", "0001", "00000002", "H", "A", "", "C",
         false, nullptr, nullptr, "El Valor No Existe."},
    };
    for (const Paso &p : pasos) {
        SCOPED_TRACE(p.que);
        dialogos.olvido();
        // The line is never inserted in this test. ActualizarValores works from the fields of the
        // object alone, so a new one built from the step is enough, also to undo what an earlier
        // object did.
        ClsMovfdosi l;
        const QString dh = QString::fromLatin1(p.dh);
        linea(l, QString::fromLatin1(p.codigo), QString::fromLatin1(p.casa),
              QString::fromLatin1(p.numero), QStringLiteral("0001"), dh);
        l.setORIGDEST(QString::fromUtf8(p.origdest));
        const QString lado = QString::fromLatin1(p.lado);
        EXPECT_EQ(l.ActualizarValores(QString::fromLatin1(p.ab), QStringLiteral("C"),
                                      RutinasPemrin::SentidoDeValor(lado, dh), lado,
                                      QStringLiteral("L")),
                  p.resultado);
        // With no state expected, the row itself has to be gone, not just blanked.
        if (!p.cde) {
            EXPECT_FALSE(deValor("CDE").isValid());
        } else {
            EXPECT_EQ(deValor("CDE").toString(), QString::fromLatin1(p.cde));
            EXPECT_EQ(deValor("DESTINO").toString(), QString::fromLatin1(p.destino));
        }
        if (p.aviso) {
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            // The message may carry an accent, as in renglón, so it is read as UTF-8; fromLatin1
            // would turn that letter into two characters and the comparison would fail.
            EXPECT_EQ(dialogos.mostrados().first().texto, QString::fromUtf8(p.aviso));
            EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Actualizando Valor"));
        } else {
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
        }
        // What each state holds besides its state letter.
        if (p.cde && QString::fromLatin1(p.cde) == QLatin1String("C")) {
            // This runs after the entry and again after each undone exit, so an undo that forgot
            // one of these nine columns shows here. The checks that follow make sure that the undo
            // did not wipe what the entry had written, such as its origin and its amount.
            for (const char *vacia : {"FECHASAL", "CODIGOSAL", "CASASAL", "NUMEROSAL", "LETRASAL",
                                      "RNGSAL", "FECDEN", "COPDESTINO", "CTADESTINO"})
                EXPECT_TRUE(deValor(vacia).isNull()) << vacia;
            EXPECT_EQ(deValor("COPORIGEN").toString(), QStringLiteral("C"));
            EXPECT_EQ(deValor("CTAORIGEN").toString(), QStringLiteral("0000001"));
            EXPECT_EQ(deValor("ORIGEN").toString(), QStringLiteral("CLIENTE UNO"));
            EXPECT_EQ(deValor("MONEDA").toString(), QStringLiteral("L"));
            EXPECT_EQ(deValor("CDT").toString(), QStringLiteral("C"));
            EXPECT_EQ(deValor("SUCVALOR").toString(), QStringLiteral("0001"))
                << "a blank value branch is the movement's";
            EXPECT_DOUBLE_EQ(deValor("IMPLOCAL").toDouble(), 1234.5);
            EXPECT_EQ(deValor("RNG").toString(), QStringLiteral("0001"));
        } else if (p.cde && p.resultado) {
            // Only steps that succeeded get here. After a refused one the exit columns still
            // belong to the earlier deposit: the row says BD while the step says OP, and comparing
            // them would be wrong.
            EXPECT_EQ(deValor("CODIGOSAL").toString(), QString::fromLatin1(p.codigo));
            // The date is cut to its first ten characters, so a time part after it does not
            // matter. For the deposit, number 00000002, it is 2026-11-04.
            EXPECT_EQ(deValor("FECDEN").toString().left(10),
                      kDia.addDays(QString::fromLatin1(p.numero).toInt()).toString(Qt::ISODate));
            EXPECT_EQ(deValor("FECHASAL").toString().left(10),
                      deValor("FECDEN").toString().left(10));
        }
    }
}

TEST_P(Fondos, ElValorPropioYElDeNadieSiguenSuLadoYElDestinoEnBlancoSeConserva)
{
    // A customer's cheque delivered with no destination name keeps the one it had.
    ClsMovfdosi entra;
    linea(entra, QStringLiteral("RC"), QStringLiteral("0001"), QStringLiteral("00000001"),
          QStringLiteral("0001"), QStringLiteral("D"));
    ASSERT_TRUE(escribo(entra, QStringLiteral("C")));
    // Puts a destination by hand on a cheque that is still in portfolio, to see whether the
    // delivery overwrites it.
    ejecuto(QStringLiteral("UPDATE VALOR SET DESTINO='A MANO'"));
    ClsMovfdosi sale;
    linea(sale, QStringLiteral("OP"), QStringLiteral("0001"), QStringLiteral("00000002"),
          QStringLiteral("0001"), QStringLiteral("H"));
    // Three blanks count as no name. The delivery still changes the state to E, but the
    // destination stays A MANO, where a real name would have replaced it, as PROVEEDOR X does in
    // the test above.
    sale.setORIGDEST(QStringLiteral("   "));
    ASSERT_TRUE(escribo(sale, QStringLiteral("C")));
    EXPECT_EQ(deValor("CDE").toString(), QStringLiteral("E"));
    EXPECT_EQ(deValor("DESTINO").toString(), QStringLiteral("A MANO"));

    // An own value comes in on a credit and leaves on a debit; its destination is never written
    // nor cleared.
    ClsMovfdosi propio;
    // This value has the same number as the cheque above and differs only by its code, so the
    // lookups from here on have to pass PR.
    linea(propio, QStringLiteral("RC"), QStringLiteral("0001"), QStringLiteral("00000003"),
          QStringLiteral("0001"), QStringLiteral("H"), QStringLiteral("PR"));
    ASSERT_TRUE(escribo(propio, QStringLiteral("P")));
    EXPECT_EQ(deValor("CDE", QStringLiteral("PR")).toString(), QStringLiteral("C"));
    ejecuto(QStringLiteral("UPDATE VALOR SET DESTINO='PREVIO' WHERE CODVALOR='PR'"));
    ClsMovfdosi pago;
    linea(pago, QStringLiteral("OP"), QStringLiteral("0001"), QStringLiteral("00000004"),
          QStringLiteral("0001"), QStringLiteral("D"), QStringLiteral("PR"));
    // A name is given on purpose: on side P the exit must ignore it, and PREVIO has to survive
    // both the exit and its undoing.
    pago.setORIGDEST(QStringLiteral("PROVEEDOR"));
    ASSERT_TRUE(escribo(pago, QStringLiteral("P")));
    EXPECT_EQ(deValor("CDE", QStringLiteral("PR")).toString(), QStringLiteral("E"));
    EXPECT_EQ(deValor("DESTINO", QStringLiteral("PR")).toString(), QStringLiteral("PREVIO"));
    // An undo is asked for with the line's own sense, S for this exit, and with B in place of A.
    // The caller does not turn the sense round.
    ASSERT_TRUE(pago.ActualizarValores(QStringLiteral("B"), QStringLiteral("C"),
                                       QStringLiteral("S"), QStringLiteral("P"),
                                       QStringLiteral("L")));
    EXPECT_EQ(deValor("CDE", QStringLiteral("PR")).toString(), QStringLiteral("C"));
    EXPECT_EQ(deValor("DESTINO", QStringLiteral("PR")).toString(), QStringLiteral("PREVIO"));

    // Side "N": both a debit and a credit bring the value in.
    EXPECT_EQ(RutinasPemrin::SentidoDeValor(QStringLiteral("N"), QStringLiteral("D")),
              QStringLiteral("E"));
    EXPECT_EQ(RutinasPemrin::SentidoDeValor(QStringLiteral("N"), QStringLiteral("H")),
              QStringLiteral("E"));
    ClsMovfdosi nadie;
    linea(nadie, QStringLiteral("RC"), QStringLiteral("0001"), QStringLiteral("00000005"),
          QStringLiteral("0001"), QStringLiteral("H"), QStringLiteral("DN"));
    ASSERT_TRUE(escribo(nadie, QStringLiteral("N")));
    EXPECT_EQ(deValor("CDE", QStringLiteral("DN")).toString(), QStringLiteral("C"));
    // The line entered the value, so undoing it passes E, and the row is deleted as it is for a
    // customer's cheque.
    ASSERT_TRUE(nadie.ActualizarValores(QStringLiteral("B"), QStringLiteral("D"),
                                        QStringLiteral("E"), QStringLiteral("N"),
                                        QStringLiteral("L")));
    EXPECT_FALSE(deValor("CDE", QStringLiteral("DN")).isValid());

    // A line without direction (a bank line) reads and writes nothing.
    ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
    // INT_MAX is a count that is not reached, so the object above refuses nothing and only keeps
    // the list of statements. The empty sense has to give true with that list still empty.
    EXPECT_TRUE(nadie.ActualizarValores(QStringLiteral("A"), QStringLiteral("C"), QString(),
                                        QStringLiteral("C"), QStringLiteral("L")));
    EXPECT_TRUE(cuenta.sentencias().isEmpty());
    // An entry whose key exists fails at the insert.
    EXPECT_FALSE(propio.ActualizarValores(QStringLiteral("A"), QStringLiteral("C"),
                                          QStringLiteral("E"), QStringLiteral("P"),
                                          QStringLiteral("L")));
}

TEST_P(Fondos, LaLineaGrabaEnSuOrdenCortaElOrigenYSellaLaModificacion)
{
    MarcasDePrueba marcas(QLatin1Char(','));
    cabeza(QStringLiteral("OP"), QStringLiteral("0001"), QStringLiteral("00000007"));
    ClsMovfdosi l;
    // A bank line: it has no value code and its account is BCO, so Grabar alone is enough and
    // nothing has to be applied to VALOR.
    linea(l, QStringLiteral("OP"), QStringLiteral("0001"), QStringLiteral("00000007"),
          QStringLiteral("0001"), QStringLiteral("H"), QString(), QStringLiteral("BCO"));
    // Twenty-five letters for a column that keeps 20: what is stored ends in T.
    const QString largo = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");
    l.setORIGDEST(largo);
    // A modification date given before an insert must not reach the row; it is read back as null
    // below.
    l.setFECMODI(QDateTime::currentDateTime());
    {
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        ASSERT_TRUE(l.Grabar(QStringLiteral("I")));
        ASSERT_EQ(cuenta.sentencias().size(), 1);
        // The start and the end of the column list are fixed here, so a reordered description
        // fails the test. In the tail FECALTA is followed directly by USRMODI, with no FECMODI
        // between them.
        EXPECT_TRUE(cuenta.sentencias().first().startsWith(QStringLiteral(
            "INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CUENTA,CCOSTO,DH,")));
        EXPECT_TRUE(cuenta.sentencias().first().contains(
            QStringLiteral("ORDENCHEQ,FECALTA,USRMODI,ANEGOC,FECBANCO,CUITFIRM,CODEFE,FILLER)")));
    }
    const QString donde = QStringLiteral(" FROM MOVFDOSI WHERE NUMERO='00000007'");
    EXPECT_EQ(campo(QStringLiteral("SELECT ORIGDEST") + donde).toString(), largo.left(20));
    EXPECT_DOUBLE_EQ(campo(QStringLiteral("SELECT IMPSLOCAL") + donde).toDouble(), -1234.5);
    EXPECT_TRUE(campo(QStringLiteral("SELECT FECMODI") + donde).isNull());
    EXPECT_TRUE(campo(QStringLiteral("SELECT USRMODI") + donde).isNull());

    // Compared whole: the same first 20 characters with others after them still write.
    ClsMovfdosi r;
    r.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(r.Leer(kDia.addDays(7), QStringLiteral("OP"), QStringLiteral("0001"),
                       QStringLiteral("00000007"), QStringLiteral("X"), QStringLiteral("0001")));
    EXPECT_EQ(r.ORIGDEST(), largo.left(20));
    // The record now holds 26 characters, and their first 20 are exactly what the row has.
    // Comparing only the part that fits would find no change and send nothing, so one statement
    // proves that the whole text is compared.
    r.setORIGDEST(largo + QStringLiteral("Z"));
    {
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        ASSERT_TRUE(r.Grabar(QStringLiteral("U")));
        EXPECT_EQ(cuenta.sentencias().size(), 1);
    }
    // After the first save the record holds 26 characters and the row 20. The check for changes
    // made elsewhere has to allow for that cut, or the second save would take its own write for
    // another workstation's and refuse.
    ASSERT_TRUE(r.Grabar(QStringLiteral("U"))) << "its own cut value is no other's change";
    EXPECT_FALSE(campo(QStringLiteral("SELECT FECMODI") + donde).isNull());
    // The old value is the one read and the new one is the text as set, not as stored, even after
    // two saves.
    EXPECT_EQ(r.Diferencias(), QStringLiteral("ORIGDEST = ") + largo.left(20) +
                                   QStringLiteral(" - ") + largo + QStringLiteral("Z"));

    // The conciliation date has its own update, called without Grabar. A valid date is written,
    // and an empty QDate puts the column back to null instead of storing some zero date.
    r.setFECCONCIL(QDate(2026, 11, 30));
    ASSERT_TRUE(r.ActualizarConciliacion());
    EXPECT_EQ(campo(QStringLiteral("SELECT FECCONCIL") + donde).toString().left(10),
              QStringLiteral("2026-11-30"));
    r.setFECCONCIL(QDate());
    ASSERT_TRUE(r.ActualizarConciliacion());
    EXPECT_TRUE(campo(QStringLiteral("SELECT FECCONCIL") + donde).isNull());
    // Both numbers are set before the call, since ActualizarNroComp takes them from the record;
    // the check is made on TALON.
    r.setNROCOMP(QStringLiteral("00000099"));
    r.setTALON(QStringLiteral("00000099"));
    ASSERT_TRUE(r.ActualizarNroComp());
    EXPECT_EQ(campo(QStringLiteral("SELECT TALON") + donde).toString(), QStringLiteral("00000099"));

    EXPECT_FALSE(r.Leer(kDia, QStringLiteral("OP"), QStringLiteral("0001"),
                        QStringLiteral("00000007"), QStringLiteral("X"), QStringLiteral("0009"),
                        true));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Renglón Inexistente."));
}

TEST_P(Fondos, ElTextoDeUnMovimientoSeLeePorSuClaveEntera)
{
    cabeza(QStringLiteral("OP"), QStringLiteral("0001"), QStringLiteral("00000008"));
    const QDate dia = kDia.addDays(8);
    // Encontrado is shared by the reading routines, and LeoCuentaFondos does set it. It is put to
    // false first, so if this reader touched it on finding the text, the check below would show
    // it.
    Encontrado = false;
    EXPECT_EQ(RutinasPemrin::LeoTextoMovimiento(dia, QStringLiteral("OP"), QStringLiteral("0001"),
                                                QStringLiteral("00000008"), QStringLiteral("X")),
              QStringLiteral("MOVIMIENTO"));
    EXPECT_FALSE(Encontrado) << "the found flag is not the reader's";
    // Each case changes one part of the key: the day, the code or the letter. The last letter
    // holds quotes: taken as plain text it matches no row, but pasted into the statement it would
    // make the condition true and bring back MOVIMIENTO.
    const struct
    {
        QDate fecha;
        const char *codigo;
        const char *letra;
    } otras[] = {{dia.addDays(1), "OP", "X"}, {dia, "RC", "X"}, {dia, "OP", "' OR 'a'='a"}};
    for (const auto &o : otras)
        EXPECT_EQ(RutinasPemrin::LeoTextoMovimiento(
                      o.fecha, QString::fromLatin1(o.codigo), QStringLiteral("0001"),
                      QStringLiteral("00000008"), QString::fromLatin1(o.letra)),
                  QString())
            << o.codigo << ' ' << o.letra;
}

TEST_P(Fondos, LaCabezaSinModificacionReescribeSoloSusTextos)
{
    cabeza(QStringLiteral("OP"), QStringLiteral("0001"), QStringLiteral("00000008"));
    const QString donde = QStringLiteral(" FROM MOVFDOSC WHERE NUMERO='00000008'");
    ClsMovfdosc c;
    c.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(c.Leer(kDia.addDays(8), QStringLiteral("OP"), QStringLiteral("0001"),
                       QStringLiteral("00000008"), QStringLiteral("X")));
    // NOMOD in FILLER is an order to the save and not data. While it is there only the text may be
    // written, with no modification stamp, and the word itself never reaches the row.
    c.setFILLER(QStringLiteral("NOMOD"));
    c.setGENERADO(QStringLiteral("S"));
    {
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        // Only GENERADO differs so far, and the marker holds it back: the save returns true
        // without sending a statement.
        EXPECT_TRUE(c.Grabar(QStringLiteral("U")));
        EXPECT_TRUE(cuenta.sentencias().isEmpty()) << "the generated mark alone is not written";
        c.setTexto(QStringLiteral("FINAL"));
        ASSERT_TRUE(c.Grabar(QStringLiteral("U")));
        ASSERT_EQ(cuenta.sentencias().size(), 1);
        // The SET part has TEXTO alone, so neither GENERADO nor FECMODI can slip in with it.
        EXPECT_TRUE(cuenta.sentencias().first().startsWith(
            QStringLiteral("UPDATE MOVFDOSC SET TEXTO=? WHERE")));
    }
    EXPECT_EQ(campo(QStringLiteral("SELECT TEXTO") + donde).toString(), QStringLiteral("FINAL"));
    EXPECT_TRUE(campo(QStringLiteral("SELECT GENERADO") + donde).isNull());
    EXPECT_TRUE(campo(QStringLiteral("SELECT FILLER") + donde).isNull());
    EXPECT_TRUE(campo(QStringLiteral("SELECT FECMODI") + donde).isNull());

    // With the marker gone the save is an ordinary one. GENERADO still differs from the row, so
    // the change held back before is written now, and FECMODI is stamped.
    c.setFILLER(QString());
    ASSERT_TRUE(c.Grabar(QStringLiteral("U")));
    EXPECT_EQ(campo(QStringLiteral("SELECT GENERADO") + donde).toString(), QStringLiteral("S"));
    EXPECT_FALSE(campo(QStringLiteral("SELECT FECMODI") + donde).isNull());
    EXPECT_FALSE(c.Leer(kDia, QStringLiteral("OP"), QStringLiteral("0001"),
                        QStringLiteral("00000099"), QStringLiteral("X"), true));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Movimiento Inexistente."));
}

// Adds whole movements to the accounts and codes of the base fixture, for operations that go
// through header, lines and values together. The counts are of entire tables, so a test has to
// allow for all it has put in them.
class Borrado : public Fondos
{
protected:
    // A movement of five value lines, each bringing in its own cheque, and a bank line.
    void movimiento(const QString &codigo, const QString &casa, const QString &numero)
    {
        cabeza(codigo, casa, numero);
        for (int i = 1; i <= 5; ++i) {
            ClsMovfdosi l;
            linea(l, codigo, casa, numero, QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')),
                  QStringLiteral("D"));
            l.setNROCOMP(QStringLiteral("%1").arg(100 + i, 8, 10, QLatin1Char('0')));
            ASSERT_TRUE(escribo(l, QStringLiteral("C")));
        }
        ClsMovfdosi banco;
        linea(banco, codigo, casa, numero, QStringLiteral("0006"), QStringLiteral("H"), QString(),
              QStringLiteral("BCO"));
        // The bank line goes in without escribo(), as it has no value to move. A movement is thus
        // one header, six lines and five values, the figures the tests below expect.
        ASSERT_TRUE(banco.Grabar(QStringLiteral("I")));
    }
    int valores() { return cuenta(QStringLiteral("SELECT COUNT(*) FROM VALOR")); }
    int lineas() { return cuenta(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI")); }
    int cabezas() { return cuenta(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSC")); }
};

// The deletion runs once in full to learn how many statements it sends, and is rolled back. It
// then runs once more for each of them with that one refused, and after each rollback all the rows
// must be there again.
TEST_P(Borrado, UnaFallaEnCualquierPasoDejaTodoComoEstabaDentroDeLaTransaccion)
{
    movimiento(QStringLiteral("RC"), QStringLiteral("0001"), QStringLiteral("00000001"));
    ClsMovfdosc c;
    c.setConexionActiva(*ConexionGestion);
    int pasos = 0;
    {
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        Transaccion t(*ConexionGestion);
        // In this block cuenta is the statement counter and hides the fixture's function of that
        // name, so rows are counted through valores() and cabezas(). There is no commit, so the
        // transaction is undone when the block ends and the loop finds the movement whole.
        ASSERT_TRUE(c.Borrar(kDia.addDays(1), QStringLiteral("RC"), QStringLiteral("0001"),
                             QStringLiteral("00000001"), QStringLiteral("X"), true));
        // Taken before the block ends, while the list holds the statements of the deletion and of
        // nothing after it.
        pasos = static_cast<int>(cuenta.sentencias().size());
        EXPECT_EQ(valores(), 0);
        EXPECT_EQ(cabezas(), 0);
        // rolled back when it goes
    }
    // If no statements had been listed, the loop would not run and the test would prove nothing.
    // The lower bound makes sure that a deletion of real size was counted.
    ASSERT_GT(pasos, 12);
    for (int n = 1; n <= pasos; ++n) {
        SCOPED_TRACE(n);
        {
            ConexionQueFalla falla(*ConexionGestion, n);
            Transaccion t(*ConexionGestion);
            EXPECT_FALSE(c.Borrar(kDia.addDays(1), QStringLiteral("RC"), QStringLiteral("0001"),
                                  QStringLiteral("00000001"), QStringLiteral("X"), true));
            // Shows that the false came from the refused statement and not from some other reason,
            // such as a movement that was not found.
            EXPECT_TRUE(falla.fallo());
        }
        // Counted after the inner block, when the transaction has gone and the connection works
        // again. All five cheques must be back in state C, not merely present.
        EXPECT_EQ(valores(), 5);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM VALOR WHERE CDE='C'")), 5);
        EXPECT_EQ(lineas(), 6);
        EXPECT_EQ(cabezas(), 1);
    }
    EXPECT_TRUE(finales.isEmpty()) << "no failure inside the deletion ends the program";
}

TEST_P(Borrado, BancoYCajaNoTocanValoresYLaAnulacionConservaLaCabeza)
{
    cabeza(QStringLiteral("OP"), QStringLiteral("0001"), QStringLiteral("00000002"));
    // Both lines carry the value code CH although their accounts hold no values, so only the
    // account can tell the deletion to leave VALOR alone.
    for (const char *c : {"BCO", "CAJA"}) {
        ClsMovfdosi l;
        linea(l, QStringLiteral("OP"), QStringLiteral("0001"), QStringLiteral("00000002"),
              QLatin1String(c) == QLatin1String("BCO") ? QStringLiteral("0001")
                                                       : QStringLiteral("0002"),
              QStringLiteral("H"), QStringLiteral("CH"), QString::fromLatin1(c));
        ASSERT_TRUE(l.Grabar(QStringLiteral("I")));
    }
    // This cheque has the very code, branch and number of the two lines above. A deletion that
    // went by the value code instead of the account would take it along.
    ejecuto(QStringLiteral("INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,CDE) VALUES "
                           "('CH','0001','00000123','C')"));
    ClsMovfdosc c;
    c.setConexionActiva(*ConexionGestion);
    // This marker turns the deletion into an annulment: the lines go, and the header stays with
    // the text given here. Both have to be set before Borrar, which takes them from the record.
    c.setFILLER(QStringLiteral("**ANULAR**"));
    c.setTexto(QStringLiteral("Orden de Pago Anulada el 02/11/2026"));
    {
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        ASSERT_TRUE(c.Borrar(kDia.addDays(2), QStringLiteral("OP"), QStringLiteral("0001"),
                             QStringLiteral("00000002"), QStringLiteral("X"), true));
        // Not even a read of VALOR is accepted, only statements on other tables.
        for (const QString &s : cuenta.sentencias())
            EXPECT_FALSE(s.contains(QStringLiteral("VALOR"))) << s.toStdString();
    }
    EXPECT_EQ(valores(), 1);
    EXPECT_EQ(lineas(), 0);
    EXPECT_EQ(cabezas(), 1) << "annulled whatever BajaCabeza says";
    EXPECT_EQ(campo(QStringLiteral("SELECT TEXTO FROM MOVFDOSC")).toString(),
              QStringLiteral("Orden de Pago Anulada el 02/11/2026"));
    // The marker is not stored, but it stays in the record, so another Borrar on c would annul
    // again. That is why a new record is used further on.
    EXPECT_TRUE(campo(QStringLiteral("SELECT FILLER FROM MOVFDOSC")).isNull());
    EXPECT_FALSE(campo(QStringLiteral("SELECT FECMODI FROM MOVFDOSC")).isNull());
    EXPECT_EQ(c.FILLER(), QStringLiteral("**ANULAR**"));

    // Without marker nor BajaCabeza the header stays too; with BajaCabeza it goes.
    ClsMovfdosc d;
    d.setConexionActiva(*ConexionGestion);
    // The lines went with the annulment, so these two calls find a header alone; a movement
    // without lines is no error.
    ASSERT_TRUE(d.Borrar(kDia.addDays(2), QStringLiteral("OP"), QStringLiteral("0001"),
                         QStringLiteral("00000002"), QStringLiteral("X"), false));
    EXPECT_EQ(cabezas(), 1);
    ASSERT_TRUE(d.Borrar(kDia.addDays(2), QStringLiteral("OP"), QStringLiteral("0001"),
                         QStringLiteral("00000002"), QStringLiteral("X"), true));
    EXPECT_EQ(cabezas(), 0);
}

TEST_P(Borrado, DepurarConservaLosValoresYRenumerarLlevaConsigoSusValores)
{
    movimiento(QStringLiteral("RC"), QStringLiteral("0001"), QStringLiteral("00000003"));
    ClsMovfdosc c;
    c.setConexionActiva(*ConexionGestion);
    // Purging drops the header and the lines without undoing anything: the five cheques stay,
    // although the movement that brought them in is gone.
    ASSERT_TRUE(c.Depurar(kDia.addDays(3), QStringLiteral("RC"), QStringLiteral("0001"),
                          QStringLiteral("00000003"), QStringLiteral("X")));
    EXPECT_EQ(lineas(), 0);
    EXPECT_EQ(cabezas(), 0);
    EXPECT_EQ(valores(), 5);
    // The next movement brings in cheques 00000101 to 00000105 again. With the old rows still
    // there, each entry would fail on its key.
    ejecuto(QStringLiteral("DELETE FROM VALOR"));

    // A cheque comes in on a line without branch of its own, and leaves on a deposit; both
    // movements are renumbered, the entering one to another branch.
    movimiento(QStringLiteral("RC"), QStringLiteral("0001"), QStringLiteral("00000004"));
    cabeza(QStringLiteral("BD"), QStringLiteral("0001"), QStringLiteral("00000005"));
    ClsMovfdosi deposito;
    linea(deposito, QStringLiteral("BD"), QStringLiteral("0001"), QStringLiteral("00000005"),
          QStringLiteral("0001"), QStringLiteral("H"));
    // Takes out the first of the five cheques. Its branch is written out, unlike in the lines that
    // brought the cheques in.
    deposito.setNROCOMP(QStringLiteral("00000101"));
    deposito.setSUCCOMP(QStringLiteral("0001"));
    ASSERT_TRUE(escribo(deposito, QStringLiteral("C")));
    // The old key comes first and the new one after it, five parts each. The deposit goes from
    // branch 0001 to 0003 and from number 00000005 to 00000050, and the exit number kept in the
    // cheque has to follow it.
    ASSERT_TRUE(c.Renumerar(kDia.addDays(5), QStringLiteral("BD"), QStringLiteral("0001"),
                            QStringLiteral("00000005"), QStringLiteral("X"), kDia.addDays(6),
                            QStringLiteral("BD"), QStringLiteral("0003"),
                            QStringLiteral("00000050"), QStringLiteral("X")));
    // The entry moves to branch 0002, but the cheques keep branch 0001, which is part of their own
    // key. A blank branch on a line means the movement's, and would now point to 0002, so the
    // renumbering has to write 0001 on the value lines.
    ASSERT_TRUE(c.Renumerar(kDia.addDays(4), QStringLiteral("RC"), QStringLiteral("0001"),
                            QStringLiteral("00000004"), QStringLiteral("X"), kDia.addDays(4),
                            QStringLiteral("RC"), QStringLiteral("0002"),
                            QStringLiteral("00000040"), QStringLiteral("X")));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM VALOR WHERE CASA='0002' AND "
                                    "NUMERO='00000040' AND SUCVALOR='0001'")),
              5);
    // Its old number is gone: renumbered again from it, nothing is, and it says so.
    dialogos.olvido();
    EXPECT_FALSE(c.Renumerar(kDia.addDays(4), QStringLiteral("RC"), QStringLiteral("0001"),
                             QStringLiteral("00000004"), QStringLiteral("X"), kDia.addDays(4),
                             QStringLiteral("RC"), QStringLiteral("0002"),
                             QStringLiteral("00000041"), QStringLiteral("X")));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("El registro ya no existe"));
    dialogos.olvido();
    EXPECT_EQ(
        campo(QStringLiteral("SELECT NUMEROSAL FROM VALOR WHERE NROVALOR='00000101'")).toString(),
        QStringLiteral("00000050"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE CASA='0002' AND "
                                    "SUCCOMP='0001' AND CUENTA='VAL'")),
              5);
    // The bank line names no value, so there is no branch to fix on it.
    EXPECT_TRUE(campo(QStringLiteral("SELECT SUCCOMP FROM MOVFDOSI WHERE CUENTA='BCO' AND "
                                     "CASA='0002'"))
                    .isNull())
        << "a bank line keeps its blank branch";

    // Undoing the renumbered deposit puts the cheque back; deleting the renumbered entry
    // finds every value.
    ASSERT_TRUE(c.Borrar(kDia.addDays(6), QStringLiteral("BD"), QStringLiteral("0003"),
                         QStringLiteral("00000050"), QStringLiteral("X"), true));
    // The cheque that was out is back with the other four. This works only if the renumbered
    // deposit and the exit data in the value still agree.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM VALOR WHERE CDE='C'")), 5);
    ASSERT_TRUE(c.Borrar(kDia.addDays(4), QStringLiteral("RC"), QStringLiteral("0002"),
                         QStringLiteral("00000040"), QStringLiteral("X"), true));
    // The five values are found from branch 0002 only through the 0001 written on the lines; any
    // left over would show in this count.
    EXPECT_EQ(valores(), 0);
    EXPECT_EQ(lineas(), 0);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(Fondos, ElValorSeDepuraSoloFueraDeCarteraYDescribeSusCambios)
{
    MarcasDePrueba marcas(QLatin1Char(','));
    const auto valor = [&](const char *numero, const char *cde, const QDate &fecden) {
        ClsValor v;
        v.setConexionActiva(*ConexionGestion);
        v.setCodValor(QStringLiteral("CH"));
        v.setSucValor(QStringLiteral("0001"));
        v.setNroValor(QString::fromLatin1(numero));
        v.setCDE(QString::fromLatin1(cde));
        v.setFECDEN(fecden);
        v.setIMPLOCAL(100);
        ASSERT_TRUE(v.Grabar(QStringLiteral("I")));
    };
    // For a purge from January to the end of April only the first one qualifies. The second is
    // still in portfolio (C), the third has no date and the fourth, of 1 May, is past the limit,
    // so three rows remain.
    valor("00000001", "D", QDate(2026, 3, 1));
    valor("00000002", "C", QDate(2026, 3, 1));
    valor("00000003", "E", QDate());
    valor("00000004", "E", QDate(2026, 5, 1));
    ClsValor v;
    v.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(v.Depurar(QDate(2026, 1, 1), QDate(2026, 4, 30)));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM VALOR")), 3);
    EXPECT_FALSE(
        v.Leer(QStringLiteral("CH"), QStringLiteral("0001"), QStringLiteral("00000001"), true));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Valor CH-0001-00000001 Inexistente."));
    v.setCodValor(QStringLiteral("CH"));
    v.setSucValor(QStringLiteral("0001"));
    // Blank parts of the key are taken from the record: code and branch come from the two setters
    // above, and only the number is passed.
    ASSERT_TRUE(v.Leer({}, {}, QStringLiteral("00000002")));
    EXPECT_TRUE(v.CLEARING().isEmpty());
    EXPECT_FALSE(v.FECHASAL().isValid());
    v.setIMPLOCAL(150.25);
    // The amount is written with the comma given to marcas at the top of the test; with another
    // mark this text would differ.
    EXPECT_EQ(v.Diferencias(), QStringLiteral("IMPLOCAL = 100 - 150,25"));
    ASSERT_TRUE(v.Grabar(QStringLiteral("U")));
    EXPECT_DOUBLE_EQ(
        campo(QStringLiteral("SELECT IMPLOCAL FROM VALOR WHERE NROVALOR='00000002'")).toDouble(),
        150.25);
    // A property name is accepted in lower case, and a date that was never set reads as an empty
    // QDate. A name the record does not have gives an invalid QVariant.
    EXPECT_EQ(v.Propiedad(QStringLiteral("fvto")).toDate(), QDate());
    EXPECT_FALSE(v.Propiedad(QStringLiteral("XYZ")).isValid());
}

TEST_P(Fondos, LaCuentaSeLeePorNumeroOEquivalenciaYSuSaldoPorFecha)
{
    ClsPlanctas c;
    c.setConexionActiva(*ConexionGestion);
    // An account whose number is the equals sign itself, the same sign that starts a search by
    // equivalence. Both uses have to work side by side.
    c.setNroCuenta(QStringLiteral("="));
    c.setNOMCUENTA(QStringLiteral("IGUAL"));
    ASSERT_TRUE(c.Grabar(QStringLiteral("I")));
    ejecuto(QStringLiteral("UPDATE PLANCTAS SET EQUIVALENC='E1', NOMCUENTA='VALORES' WHERE "
                           "NROCUENTA='VAL'"));
    struct Caso
    {
        const char *texto;
        const char *cuenta;
    };
    // With something after the sign the text is looked up as an equivalence, so =E1 gives VAL and
    // =E9 gives nothing. The sign alone, or followed by blanks, is an ordinary number and finds
    // the account added above.
    const Caso casos[] = {{"=E1", "VAL"}, {"=", "="},  {"=   ", "="},
                          {"BCO", "BCO"}, {"=E9", ""}, {"XX", ""}};
    for (const Caso &k : casos) {
        ClsPlanctas p;
        p.setConexionActiva(*ConexionGestion);
        EXPECT_EQ(RutinasPemrin::LeoCuentaFondos(p, QString::fromLatin1(k.texto)),
                  QString::fromLatin1(k.cuenta))
            << k.texto;
        // Here the shared flag does belong to the reader: it must be true exactly when an account
        // number is expected.
        EXPECT_EQ(Encontrado, *k.cuenta != '\0') << k.texto;
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    // The accounts of a typed text: all, one, or the range of its two 12-character halves.
    struct Rango
    {
        QString texto;
        QStringList cuentas;
    };
    // A text of up to 12 characters is one account, taken without its outer blanks. In the third
    // case BCO is padded to 12 and CAJA starts the second half, so the range runs from BCO to
    // CAJA, both included. The last text holds quotes and must match nothing, not everything.
    const Rango rangos[] = {
        {QString(),
         {QStringLiteral("="), QStringLiteral("BCO"), QStringLiteral("CAJA"), QStringLiteral("TAR"),
          QStringLiteral("VAL")}},
        {QStringLiteral(" CAJA "), {QStringLiteral("CAJA")}},
        {QStringLiteral("BCO").leftJustified(12) + QStringLiteral("CAJA"),
         {QStringLiteral("BCO"), QStringLiteral("CAJA")}},
        {QStringLiteral("X' OR '1'='1"), {}},
    };
    for (const Rango &r : rangos) {
        Recordset rst;
        EXPECT_EQ(
            RutinasPemrin::AbroPlanCuentas(rst, r.texto, QStringLiteral("ORDER BY NROCUENTA")) > 0,
            !r.cuentas.isEmpty())
            << r.texto.toStdString();
        QStringList leidas;
        // Abierto() is asked first, so Eof() is not called on a recordset that never opened. The
        // numbers are trimmed to compare them without padding.
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
            leidas << rst.Fields(QStringLiteral("NROCUENTA")).toString().trimmed();
        EXPECT_EQ(leidas, r.cuentas) << r.texto.toStdString();
        // The recordset has already been read to its end here, so the count has to be the total
        // and not the rows still ahead.
        EXPECT_EQ(RutinasPemrin::CuentoRegistros(rst), r.cuentas.size()) << r.texto.toStdString();
    }

    EXPECT_FALSE(c.Leer(QStringLiteral("=E9"), true));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Cuenta =E9 Inexistente."));
    EXPECT_EQ(c.Propiedad(QStringLiteral("chkccosto")).toString(), QString());

    // Three bank lines on 3, 4 and 5 November: debit, credit, debit. The local amounts are
    // +1234.5, -1234.5 and +1234.5, and the foreign ones 1, 2 and 3, positive also on the credit.
    for (int i = 1; i <= 3; ++i) {
        ClsMovfdosi l;
        linea(l, QStringLiteral("OP"), QStringLiteral("0001"),
              QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0')), QStringLiteral("0001"),
              i == 2 ? QStringLiteral("H") : QStringLiteral("D"), QString(), QStringLiteral("BCO"));
        l.setIMPSEXTR(i);
        ASSERT_TRUE(l.Grabar(QStringLiteral("I")));
    }
    // Both start at -1, a value no sum here can give, so a routine that did not fill them would be
    // noticed. With no real limit of date the results are 1234.5 and 6.
    double local = -1, extranjero = -1;
    ASSERT_TRUE(RutinasPemrin::CalculoSaldoCuentaFondos(QDate(3099, 12, 31), QStringLiteral("BCO"),
                                                        local, extranjero, QStringLiteral("B")));
    EXPECT_DOUBLE_EQ(local, 1234.5);
    EXPECT_DOUBLE_EQ(extranjero, 6);
    // Up to 4 November, that day included: the first debit and the credit cancel out. If the limit
    // day were left out, this would be 1234.5.
    ASSERT_TRUE(RutinasPemrin::CalculoSaldoCuentaFondos(kDia.addDays(2), QStringLiteral("BCO"),
                                                        local, extranjero, QStringLiteral("B")));
    EXPECT_DOUBLE_EQ(local, 0);
    EXPECT_FALSE(RutinasPemrin::CalculoSaldoCuentaFondos(QDate(3099, 12, 31), QStringLiteral("BCO"),
                                                         local, extranjero, QStringLiteral("Y")));
    EXPECT_EQ(local, 0.0);

    // BCO has the three lines just written, so it cannot go. CAJA has none in this test, and so it
    // passes the check and is deleted.
    EXPECT_FALSE(c.VerificarEliminacion(QStringLiteral("BCO"), true));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Cuenta BCO con Movimientos. No puede ser Eliminada."));
    EXPECT_TRUE(c.VerificarEliminacion(QStringLiteral("CAJA")));
    EXPECT_TRUE(c.Eliminar(QStringLiteral("CAJA")));
    EXPECT_FALSE(c.Existe(QStringLiteral("CAJA")));
}

// Reads each text with the full read and with the short one that a line uses. Both must agree on
// whether the account exists and on the four fields compared, for accounts not found as well.
TEST_P(Fondos, LaCuentaDelRenglonEsLaDeLaLecturaEnteraConSoloLoQueElRenglonUsa)
{
    ClsPlanctas igual;
    igual.setConexionActiva(*ConexionGestion);
    igual.setNroCuenta(QStringLiteral("="));
    ASSERT_TRUE(igual.Grabar(QStringLiteral("I")));
    // Gives VAL a currency and a CTAEFE unlike those the set-up leaves, so a field the short read
    // forgot would not match by chance.
    ejecuto(QStringLiteral("UPDATE PLANCTAS SET EQUIVALENC='E1', NOMCUENTA='VALORES', "
                           "CODMONEDA='D', CTAEFE='S' WHERE NROCUENTA='VAL'"));
    for (const char *texto : {"=E1", "=", "=   ", "VAL", "BCO", "=E9", "XX"}) {
        const QString t = QString::fromLatin1(texto);
        ClsPlanctas entera, renglon;
        for (ClsPlanctas *c : {&entera, &renglon})
            c->setConexionActiva(*ConexionGestion);
        const bool existe = entera.Leer(t);
        EXPECT_EQ(renglon.LeerParaRenglon(t), existe) << texto;
        EXPECT_EQ(renglon.NroCuenta(), entera.NroCuenta()) << texto;
        EXPECT_EQ(renglon.TIPOCUENTA(), entera.TIPOCUENTA()) << texto;
        EXPECT_EQ(renglon.CODMONEDA(), entera.CODMONEDA()) << texto;
        EXPECT_EQ(renglon.CTAEFE(), entera.CTAEFE()) << texto;
        // The name is the sign that the short read is short: VAL has one in the table, and it
        // still comes back empty.
        EXPECT_TRUE(renglon.NOMCUENTA().isEmpty()) << texto;
    }
    ClsPlanctas val;
    val.setConexionActiva(*ConexionGestion);
    // Compares with fixed values as well, since two reads that were wrong in the same way would
    // agree with each other in the loop above.
    ASSERT_TRUE(val.LeerParaRenglon(QStringLiteral("=E1")));
    EXPECT_EQ(val.NroCuenta(), QStringLiteral("VAL"));
    EXPECT_EQ(val.CODMONEDA(), QStringLiteral("D"));
    EXPECT_EQ(val.CTAEFE(), QStringLiteral("S"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << "an account not found is no message here";
}

// What a window changed is carried onto the row read again at the save, and the columns carried
// are those the update then writes and compares: the change is saved beside another
// workstation's change of another column, and refused over one of the same column made after
// the carry.
TEST_P(Fondos, LosCambiosTomadosSeEscribenYSeComparanConLaFilaAlGrabar)
{
    const auto leo = [&](ClsPlanctas &c) {
        c.setConexionActiva(*ConexionGestion);
        return c.Leer(QStringLiteral("VAL"));
    };
    const auto nombre = [&] {
        return campo(QStringLiteral("SELECT NOMCUENTA FROM PLANCTAS WHERE NROCUENTA='VAL'"))
            .toString();
    };
    {
        // Three copies of one row: as the window showed it, as the user left it, and as read again
        // just before the save.
        ClsPlanctas mostrada, tipeada, cuenta;
        ASSERT_TRUE(leo(mostrada) && leo(tipeada));
        tipeada.setNOMCUENTA(QStringLiteral("VALORES EN CARTERA"));
        // The other workstation's change falls between the first reads and the last one, so
        // mostrada and tipeada still have L while cuenta gets D.
        ejecuto(QStringLiteral("UPDATE PLANCTAS SET CODMONEDA='D' WHERE NROCUENTA='VAL'"));
        ASSERT_TRUE(leo(cuenta));
        // Only what differs between shown and typed is carried over, here the name. Carrying the
        // whole typed record would put the currency back to L.
        ASSERT_TRUE(cuenta.TomoCambios(mostrada, tipeada));
        EXPECT_TRUE(cuenta.Grabar(QStringLiteral("U")));
    }
    EXPECT_EQ(nombre(), QStringLiteral("VALORES EN CARTERA"));
    EXPECT_EQ(
        campo(QStringLiteral("SELECT CODMONEDA FROM PLANCTAS WHERE NROCUENTA='VAL'")).toString(),
        QStringLiteral("D"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    ClsPlanctas mostrada, tipeada, cuenta;
    // Now the three copies are read before the other change, so cuenta still knows the name as
    // VALORES EN CARTERA.
    ASSERT_TRUE(leo(mostrada) && leo(tipeada) && leo(cuenta));
    tipeada.setNOMCUENTA(QStringLiteral("CARTERA"));
    ASSERT_TRUE(cuenta.TomoCambios(mostrada, tipeada));
    ejecuto(QStringLiteral("UPDATE PLANCTAS SET NOMCUENTA='OTRA' WHERE NROCUENTA='VAL'"));
    // The row says OTRA where the record expects the name it read, so the update is refused, the
    // other workstation's name stays and the user is told.
    EXPECT_FALSE(cuenta.Grabar(QStringLiteral("U")));
    EXPECT_EQ(nombre(), QStringLiteral("OTRA"));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("Los datos han sido cambiados por otra terminal. Oprima ACEPTAR "
                             "para volver a intentar."));
}

// A class that asks for a column it does not have gets the others in the order asked, never an
// index outside its columns, and the fault is written once to the error log.
TEST_P(Fondos, UnNombreQueLaClaseNoTieneSeDejaFueraYQuedaEnElLogDeErrores)
{
    using DescripcionTabla::Campo;
    const std::vector<RegistroBase::Columna> columnas = DescripcionTabla::Columnas(
        {Campo{QStringLiteral("NROCUENTA"), RegistroBase::Tipo::Texto, 10, true},
         Campo{QStringLiteral("TIPOCUENTA"), RegistroBase::Tipo::Texto, 1},
         Campo{QStringLiteral("CTAEFE"), RegistroBase::Tipo::Texto, 1}});
    // The columns are numbered from 0: CTAEFE is 2, found although asked for in lower case, and
    // NROCUENTA is 0. The unknown name leaves no gap and no -1 between them, so the result is 2,
    // 0.
    const std::vector<int> indices =
        DescripcionTabla::Indices(columnas, {QStringLiteral("ctaefe"), QStringLiteral("NOHAYTAL"),
                                             QStringLiteral("NROCUENTA")});
    // The extra parentheses are needed: the comma inside the braces would otherwise be taken by
    // the macro as one more argument.
    EXPECT_EQ(indices, (std::vector<int>{2, 0}));
    EXPECT_EQ(DescripcionTabla::Nombres(columnas, indices),
              (QStringList{QStringLiteral("CTAEFE"), QStringLiteral("NROCUENTA")}));
    QFile log(ConexionGestion->ArchivoDeLog);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << ConexionGestion->ArchivoDeLog.toStdString();
    const QString escrito = QString::fromLatin1(log.readAll());
    // The whole file is searched, so the same entry written earlier to this log would break the
    // count of one.
    EXPECT_EQ(escrito.count(QStringLiteral("La propiedad no existe: NOHAYTAL")), 1)
        << escrito.toStdString();
    EXPECT_EQ(escrito.count(QStringLiteral("Describiendo Columnas")), 1) << escrito.toStdString();
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(Fondos, ElCodigoDeValorDaElSentidoSegunLadoDebeHaberYCuenta)
{
    struct Caso
    {
        const char *codigo, *dh, *tipo;
        bool existe;
        const char *sentido;
    };
    // CH enters on a debit and leaves on a credit, PR does the opposite, and DN enters on a
    // credit. On the bank type B the code still exists, but the sense is empty, so the line moves
    // no value.
    const Caso casos[] = {{"CH", "D", "V", true, "E"},      {"CH", "H", "V", true, "S"},
                          {"PR", "D", "T", true, "S"},      {"PR", "H", "V", true, "E"},
                          {"DN", "H", "V", true, "E"},      {"CH", "H", "B", true, ""},
                          {"ZZ", "H", "V", false, "previo"}};
    for (const Caso &k : casos) {
        // The sense comes back in a shared variable. Filling it first shows the difference between
        // a sense set to empty, as for type B, and one left alone, as for the unknown code ZZ.
        ValorSentido = QStringLiteral("previo");
        EXPECT_EQ(RutinasPemrin::ValidoCodigoValor(QString::fromLatin1(k.codigo),
                                                   QString::fromLatin1(k.dh),
                                                   QString::fromLatin1(k.tipo)),
                  k.existe)
            << k.codigo << k.dh << k.tipo;
        EXPECT_EQ(ValorSentido, QString::fromLatin1(k.sentido)) << k.codigo << k.dh << k.tipo;
    }
}

TEST_P(Fondos, RenumerarLaCuentaLaReescribeEnTodaLaEmpresaDentroDeLaTransaccion)
{
    ClsMovfdosi l;
    linea(l, QStringLiteral("OP"), QStringLiteral("0001"), QStringLiteral("00000001"),
          QStringLiteral("0001"), QStringLiteral("D"), QString(), QStringLiteral("BCO"));
    ASSERT_TRUE(l.Grabar(QStringLiteral("I")));
    ejecuto(QStringLiteral("INSERT INTO EXTRACTC (FECHA,CUENTA) VALUES ('2026-11-01','BCO')"));
    ejecuto(QStringLiteral("INSERT INTO EXTRACTI (FECHA,CUENTA,RNG) VALUES ('2026-11-01','BCO',"
                           "'0001')"));
    // In TABLAS an account takes 12 characters, padded with blanks. BCOX starts with the same
    // letters as BCO, so a replacement that did not compare the full 12 would damage it.
    const QString bco = QStringLiteral("BCO").leftJustified(12);
    const QString otra = QStringLiteral("BCOX").leftJustified(12);
    tabla(QStringLiteral("SI381") + bco + QStringLiteral("001"), QStringLiteral("00000001"));
    tabla(QStringLiteral("SI381") + otra + QStringLiteral("001"), QStringLiteral("00000001"));
    tabla(QStringLiteral("SI711") + bco + QStringLiteral("01"), QStringLiteral("OP D"));
    // Fifteen blanks, the two-letter kind and 68 blanks make 85 characters, so the account starts
    // at offset 85 and the value code comes after it. The check at the end reads from that same
    // offset.
    tabla(QStringLiteral("SI121DP"), QString(15, QLatin1Char(' ')) + QStringLiteral("DP") +
                                         QString(68, QLatin1Char(' ')) + bco +
                                         QStringLiteral(" CH"));
    // Two accounts in one text: BCO at offset 31 and BCOX at 49, that is 31 + 12 + 6. Only the
    // first may change.
    tabla(QStringLiteral("SI351011"), QStringLiteral("BANCO UNO").leftJustified(31) + bco +
                                          QString(6, QLatin1Char(' ')) + otra);
    tabla(QStringLiteral("SI581DP00"), QStringLiteral("CAJA").leftJustified(12) + bco);
    tabla(QStringLiteral("SI72101"), bco + QStringLiteral(" L"));

    const auto renumero = [&](int falla) {
        // Refuses the statement of the number given; with INT_MAX none is refused. The commit
        // comes only when Renumerar succeeds, otherwise the transaction is undone as the lambda
        // ends.
        ConexionQueFalla f(*ConexionGestion, falla);
        Transaccion t(*ConexionGestion);
        ClsPlanctas c;
        c.setConexionActiva(*ConexionGestion);
        const bool bien = c.Renumerar(QStringLiteral("BCO"), QStringLiteral("BNK"));
        if (bien)
            t.commit();
        return bien;
    };
    const auto funcion = [&](const QString &clave) {
        return campo(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE='") + clave +
                     QLatin1Char('\''))
            .toString();
    };
    // The account's own row is the last statement: refused there, nothing else changed either.
    int total = 0;
    {
        // A trial run without commit: it counts the statements, checks which one is last and
        // leaves the account as BCO for the runs below.
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        Transaccion t(*ConexionGestion);
        ClsPlanctas c;
        c.setConexionActiva(*ConexionGestion);
        ASSERT_TRUE(c.Renumerar(QStringLiteral("BCO"), QStringLiteral("BNK")));
        total = static_cast<int>(cuenta.sentencias().size());
        EXPECT_TRUE(cuenta.sentencias().last().startsWith(QStringLiteral("UPDATE PLANCTAS")));
    }
    // With the last statement refused, all the earlier ones have already run, so this is the case
    // with the most to undo. The checks that follow look at a movement, a code text and the
    // account row.
    EXPECT_FALSE(renumero(total));
    EXPECT_TRUE(finales.isEmpty());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE CUENTA='BCO'")), 1);
    EXPECT_EQ(funcion(QStringLiteral("SI72101")), bco + QStringLiteral(" L"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PLANCTAS WHERE NROCUENTA='BCO'")), 1);

    // This run is committed, and the checks from here on read its result.
    ASSERT_TRUE(renumero(INT_MAX));
    const QString bnk = QStringLiteral("BNK").leftJustified(12);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PLANCTAS WHERE NROCUENTA='BNK'")), 1);
    for (const char *t : {"MOVFDOSI", "EXTRACTC", "EXTRACTI"})
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t) +
                         QStringLiteral(" WHERE CUENTA='BNK'")),
                  1)
            << t;
    EXPECT_EQ(funcion(QStringLiteral("SI381") + bnk + QStringLiteral("001")),
              QStringLiteral("00000001"));
    // The key of the account that only starts with BCO is still found under its old name.
    EXPECT_EQ(funcion(QStringLiteral("SI381") + otra + QStringLiteral("001")),
              QStringLiteral("00000001"));
    EXPECT_EQ(funcion(QStringLiteral("SI711") + bnk + QStringLiteral("01")),
              QStringLiteral("OP D"));
    EXPECT_EQ(funcion(QStringLiteral("SI121DP")).mid(85, 15), bnk + QStringLiteral(" CH"));
    // The second account comes back without its padding, as blanks at the end of the text are not
    // returned, while the blanks in the middle still hold its position.
    EXPECT_EQ(funcion(QStringLiteral("SI351011")).mid(31),
              bnk + QString(6, QLatin1Char(' ')) + otra.trimmed());
    EXPECT_EQ(funcion(QStringLiteral("SI581DP00")),
              QStringLiteral("CAJA").leftJustified(12) + QStringLiteral("BNK"));
    EXPECT_EQ(funcion(QStringLiteral("SI72101")), bnk + QStringLiteral(" L"));
}

// Each suite needs its own line. Borrado derives from Fondos, but it runs only the tests written
// for Borrado, not those of its base again.
TMOX_MOTORES_DE_PRUEBA(Fondos);
TMOX_MOTORES_DE_PRUEBA(Borrado);

} // namespace
