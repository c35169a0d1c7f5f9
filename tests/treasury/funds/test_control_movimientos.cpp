// The integrity check of the fund movements on each engine: each finding shown by a fixture
// of its own, the limit of missing accounts, what balances or exists printing nothing, and the
// bounds of the window's range.

#include "ContabilidadDePrueba.h"
#include "ControlMovimientos.h"
#include "EditFecha.h"
#include "FRMUtilMov.h"
#include "FocoDePrueba.h"
#include "ParametrosConsulta.h"
#include "PruebaFondos.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The report prints this day as 020326 in a movement's key, so a change here must be carried into
// the expected lines below.
const QDate kDia(2026, 3, 2);

// Every test follows the same path: movements are written through the base fixture's helpers,
// controlo() runs the check into a text file and returns its lines, and con() picks out the lines
// of one finding. Findings are told apart by their text alone.
class ControlDeMovimientos : public PruebaFondos
{
protected:
    void SetUp() override
    {
        PruebaFondos::SetUp();
        // A skip or a fatal failure inside the base SetUp only leaves that function, so this one
        // has to stop by itself before it writes accounts.
        if (IsSkipped() || HasFatalFailure())
            return;
        // These two are the chart the tests rely on: an account under any other number counts as
        // missing.
        cuenta(QStringLiteral("BCO1"), QStringLiteral("B"));
        cuenta(QStringLiteral("CAJA"), QStringLiteral("E"));
    }
    // A balanced movement with its header: what the check must never report.
    void balanceado(const QString &numero)
    {
        cabeza(kDia, QStringLiteral("OP"), numero);
        renglon(kDia, QStringLiteral("OP"), numero, QStringLiteral("0001"), QStringLiteral("BCO1"),
                100);
        // The line says caja while the chart was given CAJA. As the report must stay empty, a
        // difference of case alone is not a missing account.
        renglon(kDia, QStringLiteral("OP"), numero, QStringLiteral("0002"), QStringLiteral("caja"),
                -100);
    }
    // The report as its file holds it, lines without their ends; `final` the outcome.
    QStringList controlo(ControlMovimientos::Final &final, bool ambas = false, QDate desde = {},
                         QDate hasta = {})
    {
        // Null dates leave the range open at both ends. The listing is opened before the check
        // prints into it, and the file is read only after the check has returned.
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = m_dir.filePath(QStringLiteral("control.txt"));
        r.Fecha = QStringLiteral("02/03/2026");
        RutinasImpresion::AbroListado(r);
        final = ControlMovimientos::Imprimo(
            r, {desde, hasta, ambas}, [] { return false; },
            QStringLiteral("Control de Movimientos de Fondos"));
        QFile f(r.Ruta);
        // A report that was discarded leaves no file, which comes back as an empty list. An
        // existing but empty file would give a list of one empty string, so isEmpty() in the tests
        // really means that no report was kept.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lineas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        // Each run uses the same path, so a report left behind would pass for the output of a
        // later run that prints nothing.
        QFile::remove(r.Ruta);
        return lineas;
    }
    // Keeps the lines that contain the text, case included, in the order of the report. That order
    // is why tests may index the result.
    static QStringList con(const QStringList &lineas, const QString &texto)
    {
        return lineas.filter(texto);
    }
};

TEST_P(ControlDeMovimientos, LoQueBalanceaYExisteNoImprimeNada)
{
    balanceado(QStringLiteral("00000001"));
    ControlMovimientos::Final final;
    EXPECT_TRUE(controlo(final).isEmpty()) << "the output is discarded";
    EXPECT_EQ(final, ControlMovimientos::Final::SinHallazgos);
    // Besides the returned outcome, the shared CodigoConsulta must read FIN even when there was
    // nothing to print.
    EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
}

// Seven movements go into one report, each with its own number, so a finding that leaks onto
// another movement breaks a count or an exact line below.
TEST_P(ControlDeMovimientos, CadaHallazgoSaleDeSuPropioMovimiento)
{
    balanceado(QStringLiteral("00000001"));
    // Unbalanced, with a header: 40 left over.
    cabeza(kDia, QStringLiteral("OP"), QStringLiteral("00000002"));
    // 100 - 60 leaves 40 in local currency and nothing in foreign currency, the two amounts
    // expected in the NO BALANCEA line.
    renglon(kDia, QStringLiteral("OP"), QStringLiteral("00000002"), QStringLiteral("0001"),
            QStringLiteral("BCO1"), 100);
    renglon(kDia, QStringLiteral("OP"), QStringLiteral("00000002"), QStringLiteral("0002"),
            QStringLiteral("CAJA"), -60);
    // Unbalanced without a header: said once, as a movement without a header.
    renglon(kDia, QStringLiteral("OP"), QStringLiteral("00000003"), QStringLiteral("0001"),
            QStringLiteral("BCO1"), 25);
    // A sign error, an account missing and a blank one, all balanced.
    balanceado(QStringLiteral("00000004"));
    // Changing IMPLOCAL must not upset the balance: 00000004 may appear below for its sign but not
    // under NO BALANCEA.
    inserto(QStringLiteral("UPDATE MOVFDOSI SET IMPLOCAL = -100 WHERE NUMERO = '00000004' AND "
                           "RNG = '0001'"),
            {});
    balanceado(QStringLiteral("00000005"));
    inserto(QStringLiteral("UPDATE MOVFDOSI SET CUENTA = 'NOESTA' WHERE NUMERO = '00000005' AND "
                           "RNG = '0001'"),
            {});
    balanceado(QStringLiteral("00000006"));
    inserto(QStringLiteral("UPDATE MOVFDOSI SET CUENTA = NULL WHERE NUMERO = '00000006' AND "
                           "RNG = '0002'"),
            {});
    // An account of blanks only is a blank account on both engines, not one left unreported.
    balanceado(QStringLiteral("00000007"));
    inserto(QStringLiteral("UPDATE MOVFDOSI SET CUENTA = '    ' WHERE NUMERO = '00000007' AND "
                           "RNG = '0002'"),
            {});
    // A negative foreign amount whose absolute value matches is no sign error.
    inserto(QStringLiteral("UPDATE MOVFDOSI SET IMPEXTR = -3, IMPSEXTR = 3 WHERE NUMERO = "
                           "'00000001' AND RNG = '0001'"),
            {});
    // Together with the update above, the signed foreign amounts are 3 and -3, which add up to 0,
    // so 00000001 stays balanced when both currencies are checked.
    inserto(QStringLiteral("UPDATE MOVFDOSI SET IMPEXTR = 3, IMPSEXTR = -3 WHERE NUMERO = "
                           "'00000001' AND RNG = '0002'"),
            {});

    ControlMovimientos::Final final;
    const QStringList l = controlo(final, true);
    EXPECT_EQ(final, ControlMovimientos::Final::Terminado);
    // The key is day, code, house, number and letter, 26 characters with its closing blank.
    const QString clave2 = QStringLiteral("020326 OP-0001-00000002-X ");
    // The size is asserted before the element is read: with no match, indexing the list would be
    // out of bounds. The whole report goes into the failure message.
    ASSERT_EQ(con(l, QStringLiteral("NO BALANCEA")).size(), 1) << l.join(u'\n').toStdString();
    EXPECT_EQ(con(l, QStringLiteral("NO BALANCEA"))[0],
              clave2 + QStringLiteral("              40,00             0,00 NO BALANCEA"));
    ASSERT_EQ(con(l, QStringLiteral("TOTAL  ")).size(), 1);
    // TOTAL and its two blanks plus 19 more make the same 26 characters as a key, so the totals
    // stand under the amounts. The sum is 40 and not 65, because the 25 of the movement without a
    // header is left out.
    EXPECT_EQ(con(l, QStringLiteral("TOTAL  "))[0],
              QStringLiteral("TOTAL  ") + QString(19, u' ') +
                  QStringLiteral("              40,00             0,00"));
    // Comparing with a complete list checks the number of findings as well as their text. The
    // finding starts after 63 characters, whatever the length of what precedes it.
    EXPECT_EQ(con(l, QStringLiteral("MAL IMP.CON SIGNO")),
              QStringList{QStringLiteral("020326 OP-0001-00000004-X 0001").leftJustified(63) +
                          QStringLiteral("MAL IMP.CON SIGNO")});
    EXPECT_EQ(con(l, QStringLiteral("CTA INEXISTENTE")),
              QStringList{QStringLiteral("020326 OP-0001-00000005-X NOESTA").leftJustified(63) +
                          QStringLiteral("CTA INEXISTENTE")});
    // The NULL account and the one of blanks give the same finding, in order of movement number.
    ASSERT_EQ(con(l, QStringLiteral("CTA EN BLANCO")).size(), 2) << l.join(u'\n').toStdString();
    EXPECT_TRUE(con(l, QStringLiteral("CTA EN BLANCO"))[0].startsWith(
        QStringLiteral("020326 OP-0001-00000006-X")));
    EXPECT_TRUE(con(l, QStringLiteral("CTA EN BLANCO"))[1].startsWith(
        QStringLiteral("020326 OP-0001-00000007-X")));
    EXPECT_EQ(con(l, QStringLiteral("MOVTO SIN CABEZA")),
              QStringList{QStringLiteral("020326 OP-0001-00000003-X").leftJustified(63) +
                          QStringLiteral("MOVTO SIN CABEZA")});
    // The heading: company, page, range left blank, currency and the centred title.
    EXPECT_TRUE(l[0].endsWith(QStringLiteral("Pag.N.: 000001")));
    // Both dates were null, so the period shows just its dash between blanks.
    EXPECT_EQ(l[1], QStringLiteral("Fecha: 02/03/2026       Periodo:            -"));
    EXPECT_EQ(l[2], QStringLiteral("Ambas"));
    // The report carries its own shorter title. The one handed to Imprimo, with "de Fondos", is
    // the title of the message box, as the test of the limit shows.
    EXPECT_EQ(l[3].trimmed(), QStringLiteral("Control de Movimientos"));
    // One missing and two blank accounts are far below the limit of 100, so no message is due.
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    // With the local currency only, a movement off in foreign currency alone is not reported.
    inserto(QStringLiteral("UPDATE MOVFDOSI SET IMPSEXTR = 5 WHERE NUMERO = '00000001' AND "
                           "RNG = '0002'"),
            {});
    // The foreign amounts of 00000001 now add up to 3 + 5 = 8. In local currency only 00000002 is
    // off, giving one line; with both currencies 00000001 joins it, giving two.
    EXPECT_EQ(con(controlo(final, false), QStringLiteral("NO BALANCEA")).size(), 1);
    EXPECT_EQ(con(controlo(final, true), QStringLiteral("NO BALANCEA")).size(), 2);
}

// Each movement has a single line and so is reported by itself, while the three differences
// together cancel out.
TEST_P(ControlDeMovimientos, DiferenciasQueSeAnulanNoImprimenTotal)
{
    // 0,10 + 0,20 - 0,30 leaves a trace of binary rounding that is no difference at all.
    const struct
    {
        const char *numero;
        double importe;
    } movimientos[] = {{"00000001", 0.1}, {"00000002", 0.2}, {"00000003", -0.3}};
    for (const auto &m : movimientos) {
        cabeza(kDia, QStringLiteral("OP"), QString::fromLatin1(m.numero));
        renglon(kDia, QStringLiteral("OP"), QString::fromLatin1(m.numero), QStringLiteral("0001"),
                QStringLiteral("BCO1"), m.importe);
    }
    ControlMovimientos::Final final;
    const QStringList l = controlo(final);
    EXPECT_EQ(con(l, QStringLiteral("NO BALANCEA")).size(), 3) << l.join(u'\n').toStdString();
    // In doubles 0.1 + 0.2 - 0.3 is about 5.6e-17. A total compared with exactly zero would be
    // printed here as a line of 0,00.
    EXPECT_TRUE(con(l, QStringLiteral("TOTAL  ")).isEmpty()) << l.join(u'\n').toStdString();
}

TEST_P(ControlDeMovimientos, CientoCincuentaCuentasFaltantesDicenElLimiteUnaVezYListanCien)
{
    // The header and the zero amounts keep this movement free of other findings, so what is listed
    // comes from the accounts alone.
    cabeza(kDia, QStringLiteral("OP"), QStringLiteral("00000009"));
    // Line n names account Xn, from 0001 with X001 to 0150 with X150. The padding with zeros makes
    // text order equal to numeric order.
    for (int n = 1; n <= 150; ++n)
        renglon(kDia, QStringLiteral("OP"), QStringLiteral("00000009"),
                QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')),
                QStringLiteral("X%1").arg(n, 3, 10, QLatin1Char('0')), 0);
    ControlMovimientos::Final final;
    const QStringList l = controlo(final);
    const QStringList faltan = con(l, QStringLiteral("CTA INEXISTENTE"));
    ASSERT_EQ(faltan.size(), 100);
    EXPECT_TRUE(faltan.first().contains(QStringLiteral("X001")));
    // The first hundred are kept and X101 to X150 are dropped, so the limit cuts the end of the
    // list and not its start.
    EXPECT_TRUE(faltan.last().contains(QStringLiteral("X100")));
    // Fifty accounts pass the limit, yet the message appears once and not once for each of them.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("La máxima cantidad de Cuentas no encontradas a analizar es de "
                             "100.\nPor favor analice este subconjunto de datos y luego vuelva "
                             "a procesar."));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Control de Movimientos de Fondos"));
    // Pages of the report hold their heading each time.
    EXPECT_GT(con(l, QStringLiteral("Pag.N.: 00000")).size(), 1);
}

TEST_P(ControlDeMovimientos, ElRangoDejaAfueraLoAnteriorYLaVentanaRechazaUnRangoInvertido)
{
    // Ten days before is 20 February. The line has no header, so it is a finding whenever the
    // range takes it in.
    renglon(kDia.addDays(-10), QStringLiteral("OP"), QStringLiteral("00000001"),
            QStringLiteral("0001"), QStringLiteral("BCO1"), 25);
    ControlMovimientos::Final final;
    EXPECT_TRUE(controlo(final, false, kDia, kDia).isEmpty());
    // The same movement is reported when the range starts on its own day: the lower bound is
    // inclusive.
    EXPECT_EQ(
        con(controlo(final, false, kDia.addDays(-10), kDia), QStringLiteral("SIN CABEZA")).size(),
        1);

    // The window refuses 2 March to 1 March. The runs above showed no message, so the single one
    // counted here is the window's.
    FRMUtilMov v;
    v.TXTFechaD()->setValor(kDia);
    v.TXTFechaH()->setValor(kDia.addDays(-1));
    v.Aceptar();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Fecha Desde Mayor a Hasta"));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Control de Movimientos"));
}

// 31022026 is 31 February, a date that cannot exist. Both fields of the range are tried.
TEST_P(ControlDeMovimientos, UnaFechaInvalidaSeRechazaCadaVezQueSeDejaSuCampo)
{
    FRMUtilMov v;
    // Leaving a field is a matter of focus, and Qt gives keyboard focus only within an active
    // window, hence the assertion before the fields are tried.
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    for (EditFecha *campo : {v.TXTFechaD(), v.TXTFechaH()})
        FocoDePrueba::SeRechazaCadaVez(dialogos, *campo, QStringLiteral("31022026"),
                                       QStringLiteral("Fecha Inválida"));
}

// The body of a TEST_P runs only for the parameters of an instantiation, so a new fixture needs a
// line like this one.
TMOX_MOTORES_DE_PRUEBA(ControlDeMovimientos);

// The same check for a company whose cost centres and business areas are the accounting
// program's own, in its database.
class ControlEnContabilidad : public EnContabilidad<ControlDeMovimientos>
{
};

// One line of the movement carries codes that exist and the other codes that do not, so the report
// must tell them apart within a single movement.
TEST_P(ControlEnContabilidad, LosCentrosYAreasQueLaContabilidadNoTieneSeInforman)
{
    // Cost centres are entered in CCOSTOS and business areas in CCOSTO2; 41001 and NORTE are the
    // codes that will be found.
    m_contabilidad->Centro("CCOSTOS", QStringLiteral("41001"), QStringLiteral("Ventas"),
                           QStringLiteral("S"));
    m_contabilidad->Centro("CCOSTO2", QStringLiteral("NORTE"), QStringLiteral("Zona Norte"),
                           QStringLiteral("S"));
    balanceado(QStringLiteral("00000001"));
    inserto(QStringLiteral("UPDATE MOVFDOSI SET CCOSTO = '41001', ANEGOC = 'NORTE' WHERE RNG = "
                           "'0001'"),
            {});
    // The updates select by RNG alone, which is enough because this database holds just one
    // movement.
    inserto(QStringLiteral("UPDATE MOVFDOSI SET CCOSTO = '99999', ANEGOC = 'SUR' WHERE RNG = "
                           "'0002'"),
            {});
    ControlMovimientos::Final final;
    const QStringList l = controlo(final);
    EXPECT_EQ(final, ControlMovimientos::Final::Terminado);
    // The same line gives two findings, the centre before the area. The filter would also catch
    // CTA INEXISTENTE, so the exact list shows that no account was reported as missing either.
    EXPECT_EQ(con(l, QStringLiteral("INEXISTENTE")),
              (QStringList{QStringLiteral("020326 OP-0001-00000001-X 99999        CENTRO "
                                          "INEXISTENTE"),
                           QStringLiteral("020326 OP-0001-00000001-X SUR          A.NEG. "
                                          "INEXISTENTE")}));
    EXPECT_TRUE(con(l, QStringLiteral("41001")).isEmpty());
    EXPECT_TRUE(con(l, QStringLiteral("NORTE")).isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(ControlEnContabilidad);

} // namespace
