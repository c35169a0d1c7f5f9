// The automatic matching of a statement with the bank account's book lines, on SQLite and on
// PostgreSQL: references, signs, groups of one reference, lines that cancel in the books,
// the book date, the stamps of the update (repeated, guarded, audited), the limits and Esc.
#include "AuditoriaQueRechaza.h"
#include "PruebaConciliacion.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Conciliacion::ApareoMovimientos;
using Conciliacion::Corrida;

// Sets up bank accounts with book lines and statement lines through the inherited fixture, runs
// ApareoMovimientos on a Corrida and reads back what stayed unmatched, which stamps were written
// and how many audit rows they left. Option 2 matches for the listing and writes no stamp, while
// option 4 writes FECCONCIL on the matched book lines. The rows go in before corrida builds the
// run, and the results are read from the Corrida, from the lists of lines left over and from the
// tables. By replacing interrumpo a test can act in the middle of a run.
class ApareoDeConciliacion : public PruebaConciliacion
{
};

// One book line at a time is compared with the sum of all the statement lines that have its code
// and number. A deposit of 300 matches 100 + 200 but not 100 + 150, and then neither statement
// line is taken. Two book lines of 100 do not join to meet one bank line of 200.
TEST_P(ApareoDeConciliacion, CadaLineaDeLibrosTomaTodasLasDelExtractoDeSuReferenciaONinguna)
{
    // The two sides are mirrored: what the books credit (H) the bank debits (D), so a match needs
    // opposite letters, and a pair with D on both sides stays open.
    struct Extracto
    {
        const char *codigo, *numero, *dh;
        double importe;
    };
    // A row gives both sides as they are inserted and what must be left on each. An empty list
    // means that nothing is reported open on that side, either because it matched or because it
    // was not compared at all.
    struct Caso
    {
        const char *nombre;
        std::vector<Libro> libros;
        std::vector<Extracto> extracto;
        QStringList librosQuedan;  // numbers
        QStringList extractoQueda; // line numbers
    };
    // One day past the book date is the nearest date that must fall outside the comparison.
    const QDate despues = kContable.addDays(1);
    // Some rows turn on arithmetic. The reversal pair nets 50 - 50 = 0 and needs no bank line, and
    // an amount of 0 closes without one too. In doubles 0.1 + 0.2 is 0.30000000000000004, which
    // equals 0.3 only after rounding. The designated initializers have to name the fields of Libro
    // in their declaration order.
    const std::vector<Caso> casos = {
        {"a cheque issued and the bank's debit of it",
         {{.numero = "00000001",
           .dh = "H",
           .importe = 100,
           .codComp = "CH",
           .nroComp = "00001234"}},
         {{"CH", "00001234", "D", 100}},
         {},
         {}},
        {"a deposit against two credits of its reference",
         {{.numero = "00000002",
           .dh = "D",
           .importe = 300,
           .codComp = "DP",
           .nroComp = "00000077"}},
         {{"DP", "00000077", "H", 100}, {"DP", "00000077", "H", 200}},
         {},
         {}},
        {"a deposit against credits that fall short",
         {{.numero = "00000003",
           .dh = "D",
           .importe = 300,
           .codComp = "DP",
           .nroComp = "00000078"}},
         {{"DP", "00000078", "H", 100}, {"DP", "00000078", "H", 150}},
         {"00000003"},
         {"0001", "0002"}},
        {"the same side on both: a debit of the bank is no deposit",
         {{.numero = "00000004", .dh = "D", .importe = 50, .codComp = "DP", .nroComp = "00000079"}},
         {{"DP", "00000079", "D", 50}},
         {"00000004"},
         {"0001"}},
        {"two book lines of one reference against the one line of both",
         {{.numero = "00000005", .dh = "H", .importe = 100, .codComp = "CH", .nroComp = "00000500"},
          {.numero = "00000006",
           .dh = "H",
           .importe = 100,
           .codComp = "CH",
           .nroComp = "00000500"}},
         {{"CH", "00000500", "D", 200}},
         {"00000005", "00000006"},
         {"0001"}},
        {"a voucher and its reversal in the books, without the bank",
         {{.numero = "00000007", .dh = "D", .importe = 50, .codComp = "DP", .nroComp = "00000700"},
          {.numero = "00000008", .dh = "H", .importe = 50, .codComp = "DP", .nroComp = "00000700"}},
         {},
         {},
         {}},
        {"a line of amount 0 alone",
         {{.numero = "00000009", .dh = "D", .importe = 0, .codComp = "DP", .nroComp = "00000900"}},
         {},
         {},
         {}},
        {"the movement's own code and number when it settles no voucher",
         {{.codigo = "DB", .numero = "00000010", .dh = "H", .importe = 12.5}},
         {{"DB", "00000010", "D", 12.5}},
         {},
         {}},
        {"sums rounded after every addition",
         {{.numero = "00000011",
           .dh = "D",
           .importe = 0.3,
           .codComp = "DP",
           .nroComp = "00001100"}},
         {{"DP", "00001100", "H", 0.1}, {"DP", "00001100", "H", 0.2}},
         {},
         {}},
        {"a line after the book date is not compared",
         {{.fecha = despues,
           .numero = "00000012",
           .dh = "H",
           .importe = 40,
           .codComp = "CH",
           .nroComp = "00001200"}},
         {{"CH", "00001200", "D", 40}},
         {},
         {"0001"}},
        {"a line stamped with another statement is not compared",
         {{.numero = "00000013",
           .dh = "H",
           .importe = 40,
           .codComp = "CH",
           .nroComp = "00001300",
           .conciliada = kExtracto.addMonths(-1)}},
         {{"CH", "00001300", "D", 40}},
         {},
         {"0001"}},
        {"a line stamped with this statement is open again",
         {{.numero = "00000014",
           .dh = "H",
           .importe = 40,
           .codComp = "CH",
           .nroComp = "00001400",
           .conciliada = kExtracto}},
         {{"CH", "00001400", "D", 40}},
         {},
         {}},
    };
    int n = 0;
    for (const Caso &caso : casos) {
        // Names the case in a failure message; otherwise a failed comparison in the loop would not
        // tell which row it came from.
        SCOPED_TRACE(caso.nombre);
        // Each case gets its own account, BCO1 to BCO12, because the rows of earlier cases stay in
        // the tables. In a shared account the lines of one case would turn up among the leftovers
        // of the next.
        const QString cuenta = QStringLiteral("BCO%1").arg(++n);
        banco(cuenta);
        extracto(cuenta, 0, 0);
        for (const Libro &l : caso.libros)
            libro(cuenta, l);
        // Line numbers start again at 0001 in each case, as extractoQueda expects; arg pads the
        // counter with zeros to width 4.
        int rng = 0;
        for (const Extracto &e : caso.extracto)
            lineaExtracto(cuenta, QStringLiteral("%1").arg(++rng, 4, 10, QChar('0')),
                          QString::fromLatin1(e.codigo), QString::fromLatin1(e.numero),
                          QString::fromLatin1(e.dh), e.importe);
        // The run is built once its rows exist. With option 2 the table tests the pairing apart
        // from any stamping.
        Corrida c = corrida(cuenta, QStringLiteral("2"));
        EXPECT_TRUE(ApareoMovimientos(c));
        // Both sides are checked because a partial take would show on one of them: in the deposit
        // that falls short, the book line and both bank lines have to remain.
        EXPECT_EQ(librosQuedan(), caso.librosQuedan);
        EXPECT_EQ(extractoQueda(), caso.extractoQueda);
    }
    // The two stamps are the ones the last two cases inserted themselves, one of an earlier
    // statement and one of this one. More than 2 would mean that the listing wrote stamps, fewer
    // that it cleared one when it took the line as open again.
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECCONCIL IS NOT NULL")), 2)
        << "the listing's matching stamps nothing";
}

// The balance and the list of open lines are cut at the same book date. Counted in full, the books
// would come to 1000 - 150 + 70 - 20 + 5 = 905.
TEST_P(ApareoDeConciliacion, ElSaldoDeLibrosDejaFueraLoPosteriorALaFechaContable)
{
    banco(QStringLiteral("BCO1"));
    extracto(QStringLiteral("BCO1"), 0, 0);
    libro(QStringLiteral("BCO1"), {.numero = "00000001", .dh = "D", .importe = 1000});
    libro(QStringLiteral("BCO1"), {.numero = "00000002", .dh = "H", .importe = 150});
    // Both sides are tried after the cut, since a filter on just one of them would still give a
    // wrong balance: letting in the 20 alone gives 830, the 70 alone 920.
    libro(QStringLiteral("BCO1"),
          {.fecha = kContable.addDays(3), .numero = "00000003", .dh = "D", .importe = 70});
    libro(QStringLiteral("BCO1"),
          {.fecha = kContable.addDays(3), .numero = "00000004", .dh = "H", .importe = 20});
    // Reconciled with an earlier statement, later than the book date all the same.
    libro(QStringLiteral("BCO1"), {.fecha = kContable.addDays(4),
                                   .numero = "00000005",
                                   .dh = "D",
                                   .importe = 5,
                                   .conciliada = kExtracto.addMonths(-1)});
    Corrida c = corrida(QStringLiteral("BCO1"), QStringLiteral("2"));
    ASSERT_TRUE(ApareoMovimientos(c));
    EXPECT_DOUBLE_EQ(c.saldoLibros, 850) << "1000 - 150; the later 70, 20 and 5 outside";
    // The later lines are missing here as well, so the lines listed add up to the same 850 as the
    // balance.
    EXPECT_EQ(librosQuedan(), (QStringList{"00000001", "00000002"}));

    // Where the due date rules, an open line due after the book date is outside as well.
    ConexionGestion->NMOD = QStringLiteral("BOMU");
    // This line sets no later date of its own, so it is the due date that puts it outside.
    // Counting it would bring the balance down to 850 - 300 = 550.
    libro(QStringLiteral("BCO1"),
          {.numero = "00000006", .dh = "H", .importe = 300, .vencimiento = kContable.addDays(10)});
    // A new Corrida replaces the first one, whose balance and results belong to the run made
    // before NMOD changed.
    c = corrida(QStringLiteral("BCO1"), QStringLiteral("2"));
    ASSERT_TRUE(ApareoMovimientos(c));
    EXPECT_DOUBLE_EQ(c.saldoLibros, 850);
    EXPECT_EQ(librosQuedan(), (QStringList{"00000001", "00000002"}));
}

TEST_P(ApareoDeConciliacion, UnaCuentaEnMonedaExtranjeraComparaSuImporteExtranjeroADosDecimales)
{
    // Has to be set before corrida, which returns with the decimals of the run already filled in.
    // If the 0 reached this account, 10.25 would be rounded to 10.
    DatosGenerales.DecimalImporte = 0;
    banco(QStringLiteral("BCOE"), QStringLiteral("E"));
    extracto(QStringLiteral("BCOE"), 0, 0);
    libro(QStringLiteral("BCOE"), {.numero = "00000001",
                                   .dh = "D",
                                   .importe = 8500,
                                   .codComp = "DP",
                                   .nroComp = "00000001",
                                   .extranjero = 10.25});
    lineaExtracto(QStringLiteral("BCOE"), QStringLiteral("0001"), QStringLiteral("DP"),
                  QStringLiteral("00000001"), QStringLiteral("H"), 10.25);
    Corrida c = corrida(QStringLiteral("BCOE"), QStringLiteral("2"));
    EXPECT_EQ(c.moneda, QStringLiteral("E"));
    EXPECT_EQ(c.decimales, 2);
    ASSERT_TRUE(ApareoMovimientos(c));
    EXPECT_TRUE(librosQuedan().isEmpty());
    EXPECT_DOUBLE_EQ(c.saldoLibros, 10.25) << "the foreign balance, not rounded to 0 decimals";
}

TEST_P(ApareoDeConciliacion, LaActualizacionSellaLoApareadoConAuditoriaYSePuedeRepetir)
{
    banco(QStringLiteral("BCO1"));
    extracto(QStringLiteral("BCO1"), 0, 0);
    libro(
        QStringLiteral("BCO1"),
        {.numero = "00000001", .dh = "H", .importe = 100, .codComp = "CH", .nroComp = "00000001"});
    libro(QStringLiteral("BCO1"),
          {.numero = "00000002", .dh = "D", .importe = 50, .codComp = "DP", .nroComp = "00000002"});
    libro(QStringLiteral("BCO1"),
          {.numero = "00000003", .dh = "H", .importe = 50, .codComp = "DP", .nroComp = "00000002"});
    libro(QStringLiteral("BCO1"),
          {.numero = "00000004", .dh = "H", .importe = 70, .codComp = "CH", .nroComp = "00000004"});
    const QDate otra = kExtracto.addMonths(-1);
    libro(QStringLiteral("BCO1"), {.numero = "00000005",
                                   .dh = "H",
                                   .importe = 90,
                                   .codComp = "CH",
                                   .nroComp = "00000005",
                                   .conciliada = otra});
    lineaExtracto(QStringLiteral("BCO1"), QStringLiteral("0001"), QStringLiteral("CH"),
                  QStringLiteral("00000001"), QStringLiteral("D"), 100);
    lineaExtracto(QStringLiteral("BCO1"), QStringLiteral("0002"), QStringLiteral("CH"),
                  QStringLiteral("00000005"), QStringLiteral("D"), 90);

    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        Corrida c = corrida(QStringLiteral("BCO1"), QStringLiteral("4"));
        ASSERT_TRUE(ApareoMovimientos(c));
        const QString fecha = kExtracto.toString(Qt::ISODate);
        EXPECT_EQ(sello(QStringLiteral("00000001")), fecha);
        EXPECT_EQ(sello(QStringLiteral("00000002")), fecha) << "the reversal pair";
        EXPECT_EQ(sello(QStringLiteral("00000003")), fecha);
        // sello gives this text for a line without a stamp. The cheque of 70 has neither a bank
        // line nor a reversal in the books.
        EXPECT_EQ(sello(QStringLiteral("00000004")), QStringLiteral("<vacía>"));
        EXPECT_EQ(sello(QStringLiteral("00000005")), otra.toString(Qt::ISODate));
        // Each pass audits its three stamps again, so the F rows go from 3 to 6 while the dates in
        // the books stay the same.
        EXPECT_EQ(auditadas("F"), 3 * vez);
        EXPECT_EQ(c.sellosRechazados, 0);
    }
    EXPECT_EQ(campo(QStringLiteral("SELECT CLAVE FROM AUDITA WHERE OPERACION='F' ORDER BY CLAVE"))
                  .toString(),
              QStringLiteral("20260331MB000100000001X0001"));
}

// The audit row of a stamp refused by the database: the line stays stamped, as the run's end
// says, and the refusal is told.
TEST_P(ApareoDeConciliacion, UnaAuditoriaQueLaBaseRechazaNoDeshaceElSello)
{
    banco(QStringLiteral("BCO1"));
    extracto(QStringLiteral("BCO1"), 0, 0);
    libro(
        QStringLiteral("BCO1"),
        {.numero = "00000001", .dh = "H", .importe = 100, .codComp = "CH", .nroComp = "00000001"});
    lineaExtracto(QStringLiteral("BCO1"), QStringLiteral("0001"), QStringLiteral("CH"),
                  QStringLiteral("00000001"), QStringLiteral("D"), 100);
    Corrida c = corrida(QStringLiteral("BCO1"), QStringLiteral("4"));
    // Drops the dialogs recorded so far, so that the last check can be met only by one shown from
    // here on.
    dialogos.olvido();
    {
        // The refusal lives in the inner block, which holds nothing but the matching; the checks
        // after it read the tables once it has ended.
        const AuditoriaQueRechaza rechaza(*ConexionGestion, QStringLiteral("CB"),
                                          QStringLiteral("F"));
        ASSERT_TRUE(ApareoMovimientos(c));
    }
    EXPECT_EQ(sello(QStringLiteral("00000001")), kExtracto.toString(Qt::ISODate));
    // A lost audit row does not count as a refused stamp, because the stamp itself was written.
    EXPECT_EQ(c.sellosRechazados, 0);
    EXPECT_FALSE(dialogos.mostrados().isEmpty()) << "the refused audit row is told";
}

// A stamp is written only while the line still holds the value the run read. One refusal does not
// stop the update: ApareoMovimientos returns true and the first line is stamped as usual.
TEST_P(ApareoDeConciliacion, UnSelloQueOtroPuestoCambioEntreTantoNoSePisa)
{
    banco(QStringLiteral("BCO1"));
    extracto(QStringLiteral("BCO1"), 0, 0);
    for (const char *numero : {"00000001", "00000002"}) {
        libro(QStringLiteral("BCO1"),
              {.numero = numero, .dh = "H", .importe = 10, .codComp = "CH", .nroComp = numero});
        lineaExtracto(QStringLiteral("BCO1"),
                      QStringLiteral("000") + QString::fromLatin1(numero).right(1),
                      QStringLiteral("CH"), QString::fromLatin1(numero), QStringLiteral("D"), 10);
    }
    // Differs both from an empty stamp and from kExtracto, so the date found at the end shows
    // whose write survived.
    const QDate otra = kExtracto.addDays(-10);
    Corrida c = corrida(QStringLiteral("BCO1"), QStringLiteral("4"));
    // interrumpo is asked once per statement line and then along the book lines. The two statement
    // lines use up calls 1 and 2, so the fourth falls in the reading of the book lines.
    int filasLeidas = 0;
    // The other workstation reconciles the second line while the first book row is read.
    c.interrumpo = [&] {
        // Comparing with == makes the update run a single time, and the false returned below lets
        // the matching go on.
        if (++filasLeidas == 4)
            EXPECT_TRUE(ConexionGestion->Execute(
                QStringLiteral("UPDATE MOVFDOSI SET FECCONCIL=? WHERE NUMERO='00000002'"), {otra}));
        return false;
    };
    ASSERT_TRUE(ApareoMovimientos(c));
    EXPECT_EQ(sello(QStringLiteral("00000001")), kExtracto.toString(Qt::ISODate));
    EXPECT_EQ(sello(QStringLiteral("00000002")), otra.toString(Qt::ISODate));
    // The refused stamp is counted in the run and leaves no audit row, hence one F for two matched
    // lines.
    EXPECT_EQ(c.sellosRechazados, 1);
    EXPECT_EQ(auditadas("F"), 1);
}

// An interrupted update is not rolled back. What it stamped stays, and a later run can take those
// lines again because they carry the date of the same statement.
TEST_P(ApareoDeConciliacion, EscOUnExtractoDemasiadoLargoInterrumpenYLosSellosHechosQuedan)
{
    banco(QStringLiteral("BCO1"));
    extracto(QStringLiteral("BCO1"), 0, 0);
    for (const char *numero : {"00000001", "00000002", "00000003"}) {
        libro(QStringLiteral("BCO1"),
              {.numero = numero, .dh = "H", .importe = 10, .codComp = "CH", .nroComp = numero});
        lineaExtracto(QStringLiteral("BCO1"),
                      QStringLiteral("000") + QString::fromLatin1(numero).right(1),
                      QStringLiteral("CH"), QString::fromLatin1(numero), QStringLiteral("D"), 10);
    }
    Corrida c = corrida(QStringLiteral("BCO1"), QStringLiteral("4"));
    int leidas = 0;
    // Asked after each of the three statement rows, then before each book row: Esc is
    // answered Yes before the second book row.
    c.interrumpo = [&] { return ++leidas == 5; };
    EXPECT_FALSE(ApareoMovimientos(c));
    EXPECT_TRUE(c.interrumpido);
    EXPECT_EQ(sello(QStringLiteral("00000001")), kExtracto.toString(Qt::ISODate))
        << "matched before Esc, its stamp stays";
    EXPECT_EQ(sello(QStringLiteral("00000002")), QStringLiteral("<vacía>"));

    banco(QStringLiteral("BCO2"));
    extracto(QStringLiteral("BCO2"), 0, 0);
    // One recursive query makes 7001 rows, one more than the statement array holds. The three
    // parameters fill FECHA, CUENTA and FECHARNG, while RNG is the counter cast to text, without
    // leading zeros.
    inserto(QStringLiteral("INSERT INTO EXTRACTI (FECHA,CUENTA,RNG,FECHARNG,DH,IMPORTE) WITH "
                           "RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                           "7001) SELECT ?, ?, CAST(i AS VARCHAR(4)), ?, 'D', 1 FROM n"),
            {kExtracto, QStringLiteral("BCO2"), kExtracto});
    // Assigning a new run drops the lambda that answers true on its fifth call and the
    // interrumpido left by the first half, so what follows is due to the number of lines.
    c = corrida(QStringLiteral("BCO2"), QStringLiteral("2"));
    EXPECT_FALSE(ApareoMovimientos(c)) << "7001 lines";
    EXPECT_TRUE(c.interrumpido);
}

// TEST_P only defines the bodies; they run once an instantiation such as this one supplies the
// engines as parameters.
TMOX_MOTORES_DE_PRUEBA(ApareoDeConciliacion);

} // namespace
