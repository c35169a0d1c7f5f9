// The balance adjustment notes on each engine: which heads a run takes (the range and both
// tolerances), the note of exactly the balance in its direction with its number, rate and
// application rows, the voucher settled, the checks of the request, a failed note undone whole
// while those before it stay, a cancel, two runs over one customer, and the window.

#include "AjustesSaldos.h"
#include "ComboMultiColumna.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EditNumero.h"
#include "EmpresaDePrueba.h"
#include "FRMNCNDAjustesSaldosCltes.h"
#include "SentenciaQueFalla.h"
#include "TablaDeCampos.h"
#include "clsConexion.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A coded row of 100 characters with the texts given at their positions (from 1).
QString filaDeAjuste(std::initializer_list<std::pair<int, const char *>> campos)
{
    // Positions that no entry names stay blank, so a flag left out of the list reads as a space.
    QString f(100, QLatin1Char(' '));
    for (const auto &[posicion, texto] : campos) {
        const QString t = QString::fromUtf8(texto);
        // Positions count from 1 and QString from 0, hence the minus 1: {19, "2"} lands at index
        // 18. The replacement covers as many characters as the text has, so the row keeps its 100
        // as long as the text ends inside it. The size is taken after decoding UTF-8, so
        // "Electrónica" counts 11 characters and not its bytes.
        f.replace(posicion - 1, t.size(), t);
    }
    return f;
}

// Fixture of the adjustment runs. SetUp leaves the note codes and branches in TABLAS,
// comprobante() adds the vouchers to settle, and notas(), aplicaciones() and saldos() read the
// outcome back as lines of text to be compared whole.
class AjusteDeSaldos : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so it has
        // to be asked for here before any table is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.PAIS = QStringLiteral("A");
        // Credit notes NC (sign "-"), debit notes DB, numbered in slot 2; a printed credit note
        // code NI that the run may not use.
        filaTablas(QStringLiteral("SI121NC"),
                   filaDeAjuste({{1, "Nota Credito"}, {16, "NC"}, {19, "2"}, {60, "-"}}));
        // The code is DB but the text at position 16 is ND. The numbering row read back in the
        // range test is SI091ND0001A, so numbers are kept under that text and not under the code.
        filaTablas(QStringLiteral("SI121DB"),
                   filaDeAjuste({{1, "Nota Debito"}, {16, "ND"}, {19, "2"}}));
        // Differs from NC by the "A" at position 21 and has no sign at position 60. The window
        // test counts on it being left out of the credit note list.
        filaTablas(QStringLiteral("SI121NI"),
                   filaDeAjuste({{1, "Nota Impresa"}, {16, "NC"}, {19, "2"}, {21, "A"}}));
        filaTablas(QStringLiteral("SI2610001"), filaDeAjuste({{1, "Central"}}));
        // The "S" at position 35 is what sets this branch apart from 0001; the window test expects
        // it missing from the branch list.
        filaTablas(QStringLiteral("SI2610002"), filaDeAjuste({{1, "Electrónica"}, {35, "S"}}));
    }
    void TearDown() override
    {
        // The country is global state that outlives the fixture, so it is emptied for whichever
        // test comes next.
        DatosGenerales.PAIS.clear();
        EmpresaDePrueba::TearDown();
    }

    // A customer's voucher with its head row carrying the balance given, and its rate rows.
    void comprobante(const char *cliente, const char *numero, double saldoML, double saldoME,
                     const char *moneda = "L", QStringList tasas = {})
    {
        const QString c = QString::fromLatin1(cliente), n = QString::fromLatin1(numero);
        // ASSERT_TRUE returns from this helper alone: after a failed insert the remaining rows are
        // not written, while the calling test goes on and fails at its own checks.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,LETRA,NROREAL,"
                           "RAZSOCIAL,FECEMISION,MONEDAORIG,MONEDAIMP,SIGNO,SIGNOSALDO,TOTALML,"
                           "TOTALME,VENDEDOR) VALUES (?,?,'FA','A',?,?,?,?,'L',1,1,?,?,'007')"),
            {c, n, n, QString(QStringLiteral("Cliente ") + c), QDate(2026, 3, 1),
             QString::fromLatin1(moneda), saldoML, saldoME}));
        // A head row points at itself (CABEZA equals NROINTERNO) and has twelve zeros in APLICADO;
        // saldos() and aplicaciones() tell heads from applications by those zeros. Balance and
        // total start equal, so nothing has been applied yet. The sign columns are 1 for any
        // amount: a balance in the customer's favour is given as a negative amount.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROINTERNO,LETRA,TOTALML,TOTALME,SALDOML,SALDOME,SIGNO,SIGNOSALDO,"
                           "MONEDAORIG,FECEMISION) VALUES (?,?,'FA','000000000000','FA',?,'A',?,?,"
                           "?,?,1,1,?,?)"),
            {c, n, n, saldoML, saldoME, saldoML, saldoME, QString::fromLatin1(moneda),
             QDate(2026, 3, 1)}));
        // One rate row per entry, in the order given. With the default empty list the voucher has
        // no rate rows at all.
        for (const QString &tasa : tasas)
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO CTACLITASAS (CLIENTE,NROINTERNO,CODIGO,TASA,ALICUOTA,"
                               "GRAVADOML,IVAML) VALUES (?,?,'FA',?,21,100,21)"),
                {c, n, tasa}));
    }
    // The values go in by position: from customer, to customer, local tolerance, foreign
    // tolerance, credit note code, debit note code, branch. An empty bound leaves that end of the
    // range open.
    static AjustesSaldos::Pedido pedido(double ml, double me, const char *desde = "",
                                        const char *hasta = "")
    {
        return {
            QString::fromLatin1(desde), QString::fromLatin1(hasta), ml, me, QStringLiteral("NC"),
            QStringLiteral("DB"),       QStringLiteral("0001")};
    }
    // The notes issued: customer, number, code, sign, totals in cents and exchange rate.
    QStringList notas()
    {
        // Amounts are rounded to whole cents and the rate to ten-thousandths, so the comparison
        // does not depend on how an engine writes decimals: 0.03 reads "3" and a rate of 5 reads
        // "x50000". Leaving out code FA drops the vouchers that comprobante() wrote.
        return columna(QStringLiteral(
            "SELECT CLIENTE || ' ' || NROINTERNO || ' ' || CODIGO || ' ' || SIGNO || ' ' || "
            "CAST(ROUND(TOTALML*100) AS INTEGER) || ' ' || CAST(ROUND(TOTALME*100) AS INTEGER) "
            "|| ' x' || CAST(ROUND(COTIZACION*10000) AS INTEGER) FROM CTACLICOMP WHERE CODIGO "
            "<> 'FA' ORDER BY CLIENTE,NROINTERNO"));
    }
    // The application rows of the notes: the head they settle and the note.
    QStringList aplicaciones()
    {
        // Any APLICADO other than the twelve zeros marks an application, so the heads themselves
        // stay out of this list.
        return columna(QStringLiteral(
            "SELECT CABEZA || ' ' || APLICADO || ' ' || CODAPLICAD || ' ' || SIGNO || ' ' || "
            "CAST(ROUND(TOTALML*100) AS INTEGER) FROM CTACLI WHERE APLICADO <> "
            "'000000000000' ORDER BY CLIENTE,CABEZA,APLICADO"));
    }
    // The open balances of the heads, in cents of each currency.
    QStringList saldos()
    {
        return columna(QStringLiteral(
            "SELECT CABEZA || ' ' || CAST(ROUND(SALDOML*100) AS INTEGER) || ' ' || "
            "CAST(ROUND(SALDOME*100) AS INTEGER) FROM CTACLI WHERE APLICADO = '000000000000' "
            "ORDER BY CLIENTE,CABEZA"));
    }
    QString ultimo() const
    {
        // With no dialog shown this gives a null string, which Qt holds equal to "". The request
        // checks use that to expect silence.
        return dialogos.mostrados().isEmpty() ? QString() : dialogos.mostrados().last().texto;
    }
};

// The sign of the balance picks the note and its size becomes the total: 0.03 gives NC with sign
// -1 and 3 cents, -0.02 gives DB with sign 1 and 2 cents. Both tolerances must hold at once, and a
// balance equal to its tolerance is still taken.
TEST_P(AjusteDeSaldos, EachHeadWithinBothTolerancesGetsTheNoteOfItsBalanceInItsDirection)
{
    struct Caso
    {
        const char *nombre;
        double saldoML, saldoME;
        const char *moneda;
        double tolML, tolME;
        QStringList notas; // empty: not selected
    };
    // In the foreign case the rate follows from the two balances, 0.05 / 0.01 = 5, shown as
    // x50000. In the fifth case the foreign 0.08 is within 0.10, yet the local 0.01 exceeds a
    // tolerance of 0 and rules the head out. The last case leaves a note of 0 local and 8 foreign
    // cents.
    const Caso casos[] = {
        {"0.03 local owed: a credit note, no rate",
         0.03,
         0,
         "L",
         0.05,
         0,
         {"0000001 000100000001 NC -1 3 0 x0"}},
        {"-0.02 local in his favour: a debit note",
         -0.02,
         0,
         "L",
         0.05,
         0,
         {"0000001 000100000001 DB 1 2 0 x0"}},
        {"foreign voucher: its foreign balance leads, rate 5",
         0.05,
         0.01,
         "E",
         0.05,
         0.01,
         {"0000001 000100000001 NC -1 5 1 x50000"}},
        {"foreign balance over its tolerance: not taken", 0.05, 0.02, "E", 0.05, 0.01, {}},
        {"local tolerance 0: only a local balance of exactly 0", 0.01, 0.08, "L", 0, 0.10, {}},
        {"local tolerance 0, local balance 0: settled by the foreign one",
         0,
         0.08,
         "L",
         0,
         0.10,
         {"0000001 000100000001 NC -1 0 8 x0"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The cases share one database, so the vouchers and notes of the previous case must go
        // before the next is written.
        for (const char *t : {"CTACLI", "CTACLICOMP", "CTACLITASAS"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // Without its numbering rows a code starts again at 1, which is why each selected case can
        // expect 000100000001.
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI091%'"));
        comprobante("0000001", "000100000001", c.saldoML, c.saldoME, c.moneda);
        // Forgets the dialogs of the case before, so that ultimo() speaks of this run.
        dialogos.olvido();
        // A run that finds no head to settle still succeeds and ends with the same message.
        EXPECT_TRUE(AjustesSaldos::Proceso(pedido(c.tolML, c.tolME)));
        EXPECT_EQ(ultimo(), QStringLiteral("Proceso Terminado"));
        EXPECT_EQ(notas(), c.notas);
        if (c.notas.isEmpty())
            continue;
        // The note applied to the voucher, which is settled in both currencies.
        EXPECT_EQ(aplicaciones().size(), 1);
        EXPECT_EQ(saldos(), QStringList{QStringLiteral("000100000001 0 0")});
    }
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(AjusteDeSaldos, TheRangeTheNumberingAndTheRateRowOfTheNotes)
{
    // The rate rows go in as 3 and then 1, so a note that simply took the first row inserted would
    // be caught below.
    comprobante("0000001", "000100000001", 0.03, 0, "L", {"3", "1"});
    comprobante("0000002", "000100000002", -0.04, 0);
    comprobante("0000003", "000100000003", 0.01, 0);
    comprobante("0000004", "000100000004", 0.50, 0); // over the tolerance
    // From customer 2 with no upper bound: customers 2 and 3, numbered one after the other.
    ASSERT_TRUE(AjustesSaldos::Proceso(pedido(0.05, 0, "0000002")));
    // Credit and debit notes are counted apart: customer 2's debit note and customer 3's credit
    // note both get number 1 of branch 0001.
    EXPECT_EQ(notas(), (QStringList{"0000002 000100000001 DB 1 4 0 x0",
                                    "0000003 000100000001 NC -1 1 0 x0"}));
    // The key joins SI091, the type ND, the branch 0001 and the letter A. Characters 9 to 16 of
    // the row hold the last number given, not the next one: one debit note was issued and they
    // read 00000001.
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091ND0001A")).mid(8, 8), QStringLiteral("00000001"));
    // Customer 1 alone: its note takes the credit notes' next number and one rate row, at the
    // voucher's lowest rate, with the whole note untaxed.
    ASSERT_TRUE(AjustesSaldos::Proceso(pedido(0.05, 0, "0000001", "0000001")));
    // notas() sorts by customer, so this note comes first although it was issued last. Its number
    // is 2 because customer 3's credit note already took 1.
    EXPECT_EQ(notas().first(), QStringLiteral("0000001 000100000002 NC -1 3 0 x0"));
    EXPECT_EQ(columna(QStringLiteral(
                  "SELECT TASA || ' ' || CAST(ROUND(NOGRAVADOML*100) AS INTEGER) || ' ' || "
                  "CAST(ROUND(GRAVADOML*100) AS INTEGER) FROM CTACLITASAS WHERE CODIGO='NC'")),
              QStringList{QStringLiteral("1 3 0")});
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTACLITASAS WHERE CODIGO<>'FA' AND "
                                     "CLIENTE<>'0000001'")),
              QStringList{QStringLiteral("0")})
        << "a voucher without rate rows gives a note without them";
    // Customer 4 keeps its 50 cents, being over the tolerance of 0.05; the other three heads are
    // at 0 after the two runs.
    EXPECT_EQ(saldos(), (QStringList{"000100000001 0 0", "000100000002 0 0", "000100000003 0 0",
                                     "000100000004 50 0"}));
    EXPECT_TRUE(finales.isEmpty());
}

// Controlo names the field at fault, and this table pairs that field with the message shown. A
// missing branch is refused without a message, while a good request gives Ninguno and is silent
// too, so the field has to be compared as well as the text.
TEST_P(AjusteDeSaldos, TheRequestsChecksInTheirOrder)
{
    struct Caso
    {
        AjustesSaldos::Pedido pedido;
        AjustesSaldos::Campo campo;
        const char *mensaje;
    };
    // Takes the request by value and empties the one text member pointed at, so each row built
    // with it differs from a valid request in a single field.
    auto sin = [](AjustesSaldos::Pedido p, QString AjustesSaldos::Pedido::*campo) {
        p.*campo = QString();
        return p;
    };
    const Caso casos[] = {
        {pedido(0, 0), AjustesSaldos::Campo::DifML, "Ambos Importes no pueden ser Cero"},
        {pedido(-0.01, 0.01), AjustesSaldos::Campo::DifML,
         "El Hasta Saldo en Moneda Local no puede ser negativo"},
        {pedido(0.01, -0.01), AjustesSaldos::Campo::DifME,
         "El Hasta Saldo en Moneda Extranjera no puede ser negativo"},
        {sin(pedido(0.01, 0), &AjustesSaldos::Pedido::codigoNC), AjustesSaldos::Campo::CodigoNC,
         "Codigo de Nota de Credito Inexistente"},
        {sin(pedido(0.01, 0), &AjustesSaldos::Pedido::codigoND), AjustesSaldos::Campo::CodigoND,
         "Codigo de Nota de Debito Inexistente"},
        {sin(pedido(0.01, 0), &AjustesSaldos::Pedido::sucursal), AjustesSaldos::Campo::Sucursal,
         ""},
        {pedido(0.01, 0), AjustesSaldos::Campo::Ninguno, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensaje);
        // Without this, the two rows that expect no message would still see the one left by the
        // row before.
        dialogos.olvido();
        EXPECT_EQ(AjustesSaldos::Controlo(c.pedido), c.campo);
        EXPECT_EQ(ultimo(), QString::fromUtf8(c.mensaje));
    }
}

TEST_P(AjusteDeSaldos, AFailedNoteIsUndoneWholeAndEndsTheRunTheOnesBeforeStay)
{
    comprobante("0000001", "000100000001", 0.03, 0, "L", {"1"});
    comprobante("0000002", "000100000002", 0.02, 0, "L", {"1"});
    // The same run serves three times: to find the statement that must fail, to fail at it, and to
    // try again afterwards.
    const auto corrida = [] { return AjustesSaldos::Proceso(pedido(0.05, 0)); };
    // The second note's rate row fails.
    const int lugar = LugarDeSentencia(
        *ConexionGestion, [&] { ASSERT_TRUE(corrida()); },
        QStringLiteral("INSERT INTO CTACLITASAS"), 2);
    // Each voucher has one rate row, so the second such insert belongs to customer 2's note, when
    // customer 1's is already complete. The checks below also need the rehearsal to leave nothing
    // behind, since customer 1's note must again be number 1.
    ASSERT_GT(lugar, 0);
    {
        // The failure is tied to this block, so the run after it works on the connection as it
        // was.
        ConexionQueFalla falla(*ConexionGestion, lugar);
        EXPECT_FALSE(corrida());
        // Shows that the run returned false because of the planted failure and not for some other
        // reason.
        EXPECT_TRUE(falla.fallo());
    }
    EXPECT_EQ(ultimo(), QStringLiteral("Proceso Interrumpido"));
    EXPECT_EQ(notas(), QStringList{QStringLiteral("0000001 000100000001 NC -1 3 0 x0")});
    // Customer 2 still owes its 2 cents: the application and the settled balance went back
    // together with the note.
    EXPECT_EQ(saldos(), (QStringList{"000100000001 0 0", "000100000002 2 0"}));
    // Its number was not used: the next run gives it to the second voucher.
    ASSERT_TRUE(corrida());
    // Customer 1 is settled by now and gets no second note, so the last line is customer 2's, with
    // the number the failed note gave back.
    EXPECT_EQ(notas().last(), QStringLiteral("0000002 000100000002 NC -1 2 0 x0"));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(AjusteDeSaldos, ANumberAlreadyUsedIsPassedOverAndNoLaterRunStopsAtIt)
{
    comprobante("0000001", "000100000001", 0.03, 0);
    comprobante("0000002", "000100000002", 0.02, 0);
    // The credit notes' next number was typed by hand for customer 1.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,LETRA,NROREAL,SIGNO,"
                       "SIGNOSALDO,TOTALML,TOTALME,COTIZACION,MONEDAORIG) VALUES ('0000001',"
                       "'000100000001','NC','A','000100000001',-1,1,5,0,0,'L')")));
    ASSERT_TRUE(AjustesSaldos::Proceso(pedido(0.05, 0)));
    EXPECT_EQ(ultimo(), QStringLiteral("Proceso Terminado"));
    const auto &mostrados = dialogos.mostrados();
    // The closing message is the last dialog and the notice about the number is the one before it.
    // Fewer than two would make the index below negative, so the test stops here.
    ASSERT_GE(mostrados.size(), 2);
    EXPECT_TRUE(mostrados.at(mostrados.size() - 2).texto.contains(
        QStringLiteral("ya estaba usado")))
        << mostrados.at(mostrados.size() - 2).texto.toStdString();
    // The 500 cents are the note typed by hand, left as it was. The two vouchers take numbers 2
    // and 3.
    EXPECT_EQ(notas(), (QStringList{"0000001 000100000001 NC -1 500 0 x0",
                                    "0000001 000100000002 NC -1 3 0 x0",
                                    "0000002 000100000003 NC -1 2 0 x0"}));
    // The stored number has moved past the one found in use, so the next run starts from 3 and
    // does not meet it again.
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091NC0001A")).mid(8, 8), QStringLiteral("00000003"));
    EXPECT_EQ(saldos(), (QStringList{"000100000001 0 0", "000100000002 0 0"}));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(AjusteDeSaldos, ACancelConfirmedKeepsTheNotesPostedAndTwoRunsGiveOneNoteAVoucher)
{
    comprobante("0000001", "000100000001", 0.03, 0);
    comprobante("0000001", "000100000002", 0.01, 0);
    comprobante("0000001", "000100000003", 0.02, 0);
    // A cancel heard at the third voucher and confirmed: two notes stay.
    int vistos = 0;
    // Queued before the run, this answers the question that the cancel brings up; the cancel
    // counts only once confirmed.
    dialogos.respondo(Dialogos::Respuesta::Si);
    // The first callback is told of each voucher and the second is asked whether to stop. It says
    // yes once two have been counted, and the run returns false with those two notes posted.
    EXPECT_FALSE(AjustesSaldos::Proceso(pedido(0.05, 0),
                                        {[&vistos](const QString &, const QString &) { ++vistos; },
                                         [&vistos] { return vistos == 2; }}));
    EXPECT_EQ(ultimo(), QStringLiteral("Proceso Interrumpido"));
    EXPECT_EQ(notas().size(), 2);
    // These three statements open the vouchers again by hand: applications out, notes out, balance
    // back to the total. The numbering row is left alone, so the notes that follow carry on from
    // the numbers already given.
    ejecuto(QStringLiteral("DELETE FROM CTACLI WHERE APLICADO<>'000000000000'"));
    ejecuto(QStringLiteral("DELETE FROM CTACLICOMP WHERE CODIGO<>'FA'"));
    ejecuto(QStringLiteral("UPDATE CTACLI SET SALDOML=TOTALML"));

    // Another run over the same customer posts while this one is at its first voucher: that
    // one's selection is stale, and it issues no second note.
    bool otra = false;
    bool otraTerminada = false;
    const auto otraCorrida = [&](const QString &, const QString &) {
        // std::exchange sets the flag and returns its old value, so only the first call starts the
        // inner run; later vouchers of the outer run would otherwise start more. The inner run is
        // given no callbacks and cannot nest further.
        if (!std::exchange(otra, true))
            otraTerminada = AjustesSaldos::Proceso(pedido(0.05, 0));
    };
    // The outer run succeeds although its vouchers were settled under it: a head that is no longer
    // open is passed over and is not an error.
    EXPECT_TRUE(AjustesSaldos::Proceso(pedido(0.05, 0), {otraCorrida, {}}));
    EXPECT_TRUE(otraTerminada);
    const QStringList n = notas();
    // Three vouchers and two runs give three notes; a run that trusted its old selection would
    // issue more.
    EXPECT_EQ(n.size(), 3);
    QStringList numeros;
    // The number is the second word of each line that notas() builds, after the customer.
    for (const QString &nota : n)
        numeros << nota.section(QLatin1Char(' '), 1, 1);
    numeros.removeDuplicates();
    EXPECT_EQ(numeros.size(), 3) << "no number twice";
    EXPECT_EQ(aplicaciones().size(), 3);
    EXPECT_EQ(saldos(), (QStringList{"000100000001 0 0", "000100000002 0 0", "000100000003 0 0"}));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(AjusteDeSaldos, TheWindowChecksRunsAndCloses)
{
    comprobante("0000001", "000100000001", 0.03, 0);
    // The branch and the bar on changing it are set before the window is built. The branch list
    // below then opens at 0001 and disabled.
    DatosGenerales.Sucursal = QStringLiteral("0001");
    DatosGenerales.IngresaSucursal = QStringLiteral("N");
    FRMNCNDAjustesSaldosCltes v;
    EXPECT_EQ(v.windowTitle(), AjustesSaldos::kTitulo);
    auto *nc = v.Campos().Control<ComboMultiColumna>(QStringLiteral("COMCodigo0"));
    auto *nd = v.Campos().Control<ComboMultiColumna>(QStringLiteral("COMCodigo1"));
    auto *sucursal = v.Campos().Control<ComboMultiColumna>(QStringLiteral("COMSucursal"));
    EXPECT_EQ(nc->count(), 1) << "the printed credit note code is left out";
    EXPECT_EQ(nd->count(), 1);
    EXPECT_EQ(sucursal->count(), 1) << "the electronic branch is left out";
    EXPECT_EQ(sucursal->Valor(), QStringLiteral("0001"));
    EXPECT_FALSE(sucursal->isEnabled());
    v.show();
    // Focus can be checked only on a window that is really on screen, so the test waits for it to
    // be exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    // Both tolerances 0: refused, the local one takes the focus.
    v.Acepto();
    EXPECT_EQ(ultimo(), QStringLiteral("Ambos Importes no pueden ser Cero"));
    // The focus may arrive through the event loop, so the check lets events run until the field
    // has it or the wait times out.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return v.Campos().Control(QStringLiteral("TXTDifML"))->hasFocus(); }));
    EXPECT_TRUE(notas().isEmpty());
    // The refusal left the window open and usable, so the same one is filled in and accepted
    // again.
    v.Campos().setValor(QStringLiteral("TXTDifML"), 0.05);
    nc->setValor(QStringLiteral("NC"));
    nd->setValor(QStringLiteral("DB"));
    v.Acepto();
    EXPECT_EQ(ultimo(), QStringLiteral("Proceso Terminado"));
    EXPECT_EQ(notas(), QStringList{QStringLiteral("0000001 000100000001 NC -1 3 0 x0")});
    // The accept button must be usable again once the run is over.
    EXPECT_TRUE(v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled());
    // Idle, Cancel closes it.
    v.findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->click();
    EXPECT_FALSE(v.isVisible());
    EXPECT_TRUE(finales.isEmpty());
}

// TEST_P only declares the bodies above; they run for the engines this line supplies.
TMOX_MOTORES_DE_PRUEBA(AjusteDeSaldos);

} // namespace
