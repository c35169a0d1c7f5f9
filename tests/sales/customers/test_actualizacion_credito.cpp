// The credit-limit update on each engine: the new amount by each kind, barred customers left
// out, the ranges of codes and groups, and the run as one transaction that a failure or a
// confirmed cancel undoes whole.

#include "ActualizacionCredito.h"
#include "Auditoria.h"
#include "AvisosDePrueba.h"
#include "Bloqueador.h"
#include "BorradasSinConfirmar.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaAuditada.h"
#include "Recordset.h"
#include "SentenciaQueFalla.h"

#include <QDate>
#include <QJsonArray>

#include <memory>

#include <gtest/gtest.h>

namespace {

using ActualizacionCredito::Pedido;
using Dialogos::Respuesta;

// Five customers cover the cases of a run: 0000001 and 0000002 are plain ones of group G1, 0000003
// has a null limit, 0000004 is barred by its FECINHAB, and 0000005 is in G2 with an old credit
// date. The tests compare the whole list of limits before and after, so a customer touched by
// mistake shows up as well as one left out.
class ActualizacionesCredito : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        // A skip or a fatal failure in the base only leaves the base's own SetUp, so it is checked
        // again here before the connection is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const char *s :
             {"INSERT INTO CLIENTES (NUMERO,IMPCREDITO,AGRUPA) VALUES ('0000001',1000,'G1')",
              "INSERT INTO CLIENTES (NUMERO,IMPCREDITO,AGRUPA) VALUES ('0000002',1000,'G1')",
              "INSERT INTO CLIENTES (NUMERO,IMPCREDITO,AGRUPA) VALUES ('0000003',NULL,'G1')",
              "INSERT INTO CLIENTES (NUMERO,IMPCREDITO,FECINHAB) VALUES "
              "('0000004',1000,'2025-01-01')",
              "INSERT INTO CLIENTES (NUMERO,IMPCREDITO,AGRUPA,FECCREDITO) VALUES "
              "('0000005',1000,'G2','2020-05-05')"})
            ejecuto(QString::fromLatin1(s));
    }
    // Code, amount and whether the credit date is today, of every customer.
    QStringList limites()
    {
        QStringList v;
        Recordset rst = LecturaDe(
            *ConexionGestion,
            QStringLiteral("SELECT NUMERO,IMPCREDITO,FECCREDITO FROM CLIENTES ORDER BY NUMERO"));
        // A null amount converts to 0, so customer 0000003 reads "0000003=0" before a run and
        // "0000003=0 hoy" after one. An old date such as 2020-05-05 adds nothing to the text, just
        // like a null one.
        for (; !rst.Eof(); rst.MoveNext())
            v << rst.Texto(QStringLiteral("NUMERO")) + QLatin1Char('=') +
                     QString::number(rst.Fields(QStringLiteral("IMPCREDITO")).toDouble()) +
                     (rst.Fields(QStringLiteral("FECCREDITO")).toDate() == QDate::currentDate()
                          ? QStringLiteral(" hoy")
                          : QString());
        return v;
    }
    // Counts the rows of AUDITA: a finished run adds one, an undone run none.
    int auditorias() { return FilasDe(*ConexionGestion, QStringLiteral("AUDITA")); }
};

TEST(NuevoImporteCredito, EachKindGivesTheAmountRounded)
{
    struct Caso
    {
        double actual;
        const char *tipo;
        double valor;
        double esperado;
    };
    DatosGenerales.DecimalImporte = 2;
    for (const Caso &c :
         {Caso{1000, "P", 10, 1100}, Caso{1000, "I", -50, 950}, Caso{1000, "P", -100, 0},
          Caso{1000, "F", 0, 0}, Caso{0, "I", 0.125, 0.13}, Caso{333.33, "P", 3, 343.33},
          Caso{0.1, "I", 0.2, 0.3}}) {
        // Names the kind and value in a failure's message, since all the cases share one
        // expectation.
        SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.valor));
        EXPECT_DOUBLE_EQ(
            ActualizacionCredito::NuevoImporte(c.actual, QString::fromLatin1(c.tipo), c.valor),
            c.esperado);
    }
    // Without decimals the amounts are whole.
    DatosGenerales.DecimalImporte = 0;
    // The same 343.3299 as above now rounds to 343.
    EXPECT_DOUBLE_EQ(ActualizacionCredito::NuevoImporte(333.33, QStringLiteral("P"), 3), 343);
}

TEST_P(ActualizacionesCredito, EveryCustomerNotBarredIsUpdatedAndDatedToday)
{
    ASSERT_TRUE(ActualizacionCredito::Proceso(Pedido{.tipo = QStringLiteral("P"), .valor = 10}));
    // Ten per cent over the null limit is 0, yet the customer is dated. The barred 0000004 keeps
    // both its amount and its missing date.
    EXPECT_EQ(limites(), (QStringList{"0000001=1100 hoy", "0000002=1100 hoy", "0000003=0 hoy",
                                      "0000004=1000", "0000005=1100 hoy"}));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado"));
    // One audit row for the run, not one for each customer.
    EXPECT_EQ(auditorias(), 1);

    // A fixed amount that changes nothing still dates the customer.
    ejecuto(QStringLiteral("UPDATE CLIENTES SET FECCREDITO=NULL"));
    ASSERT_TRUE(ActualizacionCredito::Proceso(Pedido{.clienteDesde = QStringLiteral("0000002"),
                                                     .clienteHasta = QStringLiteral("0000003"),
                                                     .tipo = QStringLiteral("F"),
                                                     .valor = 0}));
    // Both ends of the range are included. The dates were blanked first, so "hoy" can only come
    // from this second run; 0000001 and 0000005 keep the 1100 of the first run without a date.
    EXPECT_EQ(limites(), (QStringList{"0000001=1100", "0000002=0 hoy", "0000003=0 hoy",
                                      "0000004=1000", "0000005=1100"}));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(ActualizacionesCredito, ALimitAnotherWorkstationChangesDuringTheRunIsUpdatedFromItsNewAmount)
{
    // The other workstation's change is held until the run is seen waiting for it, then
    // committed: the run must read the limit as changed, not write back 10% over what it was.
    Bloqueador otro(*base, *ConexionGestion, [](clsConexion &otra) {
        return otra.Execute(
            QStringLiteral("UPDATE CLIENTES SET IMPCREDITO = 5000 WHERE NUMERO = '0000002'"));
    });
    ASSERT_TRUE(otro.bloquea());
    ASSERT_TRUE(ActualizacionCredito::Proceso(Pedido{.tipo = QStringLiteral("P"), .valor = 10}));
    ASSERT_TRUE(otro.confirmo());
    // 5000 plus 10% is 5500. A run working from the amount it had before the wait would have
    // written 1100 over the other workstation's change.
    EXPECT_EQ(limites(), (QStringList{"0000001=1100 hoy", "0000002=5500 hoy", "0000003=0 hoy",
                                      "0000004=1000", "0000005=1100 hoy"}));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(ActualizacionesCredito, TheGroupRangeAndAnOpenUpperBoundNarrowTheRun)
{
    // Only the lower group is given; a bound left empty does not limit the run. G2 upwards leaves
    // just 0000005, which goes from 1000 to 950.
    ASSERT_TRUE(ActualizacionCredito::Proceso(
        Pedido{.grupoDesde = QStringLiteral("G2"), .tipo = QStringLiteral("I"), .valor = -50}));
    EXPECT_EQ(limites(), (QStringList{"0000001=1000", "0000002=1000", "0000003=0", "0000004=1000",
                                      "0000005=950 hoy"}));
    // A bound holding an apostrophe is a value, never part of the statement.
    ASSERT_TRUE(ActualizacionCredito::Proceso(Pedido{
        .clienteDesde = QStringLiteral("0' OR '1'='1"), .tipo = QStringLiteral("F"), .valor = 7}));
    // Taken as plain text the bound sorts before 0000001, so that customer is in the range and
    // receives the fixed 7.
    EXPECT_EQ(limites().first(), QStringLiteral("0000001=7 hoy"));
    EXPECT_TRUE(finales.isEmpty());
}

// A long run is one transaction that fails whole: on PostgreSQL a savepoint per statement
// would give each update a transaction id of its own, which past 64 of them makes every other
// session of the server look recent transactions up in the subtransactions' log.
TEST_P(ActualizacionesCredito, ALongRunUpdatesUnderOneTransactionId)
{
    // With the four customers of the fixture that are not barred, the run covers 44. The codes go
    // from 0001001 to 0001040, so the new ones come last in order.
    constexpr int kClientes = 40;
    for (int i = 1; i <= kClientes; ++i)
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,IMPCREDITO) VALUES ('%1',100)")
                    .arg(QString::number(1000 + i).rightJustified(7, u'0')));
    const bool postgres = GetParam() == MotorDePrueba::Postgres;
    // Filled from inside the run and checked after it, because the uncommitted changes can only be
    // observed while the transaction is open. It is used on PostgreSQL alone.
    BorradasSinConfirmar cambiadas;
    int vistos = 0;
    ActualizacionCredito::Avance avance;
    // Each customer is shown before its update: by the last one, every other is updated (and
    // all of them locked by the read).
    avance.cliente = [&](const QString &, const QString &) {
        // 40 + 4 is the last customer, the latest moment at which the callback is called with the
        // transaction still open.
        if (++vistos == kClientes + 4 && postgres)
            cambiadas = BorradasSinConfirmar::De(QStringLiteral("CLIENTES"));
    };
    ASSERT_TRUE(
        ActualizacionCredito::Proceso(Pedido{.tipo = QStringLiteral("P"), .valor = 10}, avance));
    EXPECT_EQ(vistos, kClientes + 4);
    // 100 plus 10%, on the last code: the run reached its end.
    EXPECT_EQ(limites().last(), QStringLiteral("0001040=110 hoy"));
    if (postgres) {
        ASSERT_TRUE(cambiadas.error.isEmpty()) << cambiadas.error.toStdString();
        EXPECT_EQ(cambiadas.filas, kClientes + 4);
        // A single id across the 44 rows shows that no statement ran under a savepoint of its own.
        EXPECT_EQ(cambiadas.ids, 1);
    }
}

TEST_P(ActualizacionesCredito, AFailureAtTheThirdCustomerLeavesEveryLimit)
{
    const QStringList antes = limites();
    const Pedido pedido{.tipo = QStringLiteral("P"), .valor = 10};
    // Executes the run once to learn the position of its third UPDATE CLIENTES among the
    // statements, which is then the one made to fail. The position only holds if the second run
    // issues the same statements in the same order.
    const int lugar = LugarDeSentencia(
        *ConexionGestion, [&] { ActualizacionCredito::Proceso(pedido); },
        QStringLiteral("UPDATE CLIENTES"), 3);
    ASSERT_GT(lugar, 0);
    // The trial run must leave no trace, or the failing run would start from other amounts and the
    // comparison with antes would prove nothing.
    ASSERT_EQ(limites(), antes);
    ASSERT_EQ(auditorias(), 0);
    // Drops the trial's messages, so that the last one read below belongs to the failing run.
    dialogos.olvido();
    {
        // The block ends the forced failure before the limits are read again through the same
        // connection.
        ConexionQueFalla falla(*ConexionGestion, lugar);
        EXPECT_FALSE(ActualizacionCredito::Proceso(pedido));
        // Shows that the failure was really reached; a run refused earlier for another reason
        // would also return false and change nothing.
        EXPECT_TRUE(falla.fallo());
    }
    EXPECT_EQ(limites(), antes);
    EXPECT_EQ(auditorias(), 0);
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Interrumpido"));
}

TEST_P(ActualizacionesCredito, ACancelAnsweredNoGoesOnAndYesDiscardsTheRun)
{
    QStringList vistos;
    int pedidos = 0;
    // The first function is told each customer and the second is asked whether to cancel. It says
    // yes only on its second asking, so a No lets the run go on to the end without being asked to
    // confirm again.
    const ActualizacionCredito::Avance avance{
        [&](const QString &codigo, const QString &) { vistos << codigo; },
        [&] { return ++pedidos == 2; }};
    // The answer is queued before the run, because the question is raised and answered inside it.
    dialogos.respondo(Respuesta::No);
    ASSERT_TRUE(
        ActualizacionCredito::Proceso(Pedido{.tipo = QStringLiteral("F"), .valor = 5}, avance));
    EXPECT_EQ(vistos, (QStringList{"0000001", "0000002", "0000003", "0000005"}));
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(
        QStringLiteral("Si cancela el proceso todas las actualizaciones se descartarán.")));
    EXPECT_EQ(limites()[1], QStringLiteral("0000002=5 hoy"));

    // Blanks the dates of the first run; otherwise a date left behind by the discarded run could
    // not be told from an earlier one.
    ejecuto(QStringLiteral("UPDATE CLIENTES SET FECCREDITO=NULL"));
    const QStringList antes = limites();
    // Back to 0 so that the cancel comes at the second asking again, when one customer has already
    // been handled.
    pedidos = 0;
    vistos.clear();
    dialogos.olvido();
    dialogos.respondo(Respuesta::Si);
    EXPECT_FALSE(
        ActualizacionCredito::Proceso(Pedido{.tipo = QStringLiteral("F"), .valor = 9}, avance));
    // The confirmed cancel takes effect before 0000002 is shown, with one update done and waiting
    // to be undone.
    EXPECT_EQ(vistos, QStringList{"0000001"});
    EXPECT_EQ(limites(), antes) << "the first customer's update is discarded too";
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Interrumpido"));
    EXPECT_EQ(auditorias(), 1) << "only the first run's";
}

// The event mail of the update, at a real SMTP server on this machine.
class ActualizacionCreditoAvisada : public ActualizacionesCredito
{
protected:
    void SetUp() override
    {
        ActualizacionesCredito::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Built after the base has opened the company, because the function it receives writes
        // rows there through ejecuto.
        m_avisos = std::make_unique<AvisosDePrueba>(
            QStringLiteral("VENTAS"), QStringList{QStringLiteral("3020105")},
            QStringLiteral("creditos@firma.com.ar"), [this](const QString &s) { ejecuto(s); });
        ASSERT_TRUE(m_avisos->listo());
    }
    void TearDown() override
    {
        // Released before the base takes down the company that its function writes to. When SetUp
        // returned early the pointer is null and the reset does nothing.
        m_avisos.reset();
        ActualizacionesCredito::TearDown();
    }
    std::unique_ptr<AvisosDePrueba> m_avisos;
};

TEST_P(ActualizacionCreditoAvisada, TheRunIsMailedWithItsRangeWhateverItsOutcome)
{
    const Pedido pedido{.clienteDesde = QStringLiteral("0000002"),
                        .clienteHasta = QStringLiteral("0000003"),
                        .tipo = QStringLiteral("P"),
                        .valor = 10};
    // Told before anything is read: a run that a failure undoes is mailed too.
    const int primera = LugarDeSentencia(
        *ConexionGestion, [&] { ASSERT_TRUE(ActualizacionCredito::Proceso(pedido)); },
        QStringLiteral("UPDATE CLIENTES"), 1);
    ASSERT_GT(primera, 0);
    {
        ConexionQueFalla falla(*ConexionGestion, primera);
        EXPECT_FALSE(ActualizacionCredito::Proceso(pedido));
        EXPECT_TRUE(falla.fallo());
    }
    // Neither the trial nor the failed run leaves an amount or a date behind.
    EXPECT_EQ(limites(), (QStringList{"0000001=1000", "0000002=1000", "0000003=0", "0000004=1000",
                                      "0000005=1000"}));
    ASSERT_TRUE(ActualizacionCredito::Proceso(pedido));
    EXPECT_EQ(limites(), (QStringList{"0000001=1000", "0000002=1100 hoy", "0000003=0 hoy",
                                      "0000004=1000", "0000005=1000"}));
    const QList<QJsonObject> r = m_avisos->recibidos();
    ASSERT_EQ(r.size(), 3) << "the trial run, the failed one and the last";
    // The three mails must name the same recipient and range, so the outcome of a run cannot be
    // allowed to alter them.
    for (const QJsonObject &m : r) {
        EXPECT_EQ(m[QStringLiteral("para")].toArray(),
                  QJsonArray{QStringLiteral("creditos@firma.com.ar")});
        const QString texto = m[QStringLiteral("texto")].toString();
        EXPECT_TRUE(texto.contains(QStringLiteral("Desde Cliente: 0000002")))
            << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("Hasta Cliente: 0000003")))
            << texto.toStdString();
    }
    EXPECT_TRUE(finales.isEmpty());
}

// A TEST_P body runs only for fixtures that are instantiated, and the derived fixture is not
// covered by the instantiation of its base, so each class needs its line.
TMOX_MOTORES_DE_PRUEBA(ActualizacionesCredito);
TMOX_MOTORES_DE_PRUEBA(ActualizacionCreditoAvisada);

} // namespace
