// The runs over many service contracts on each engine: the update of their amounts by
// percentage or by index, the purge of the expired ones and the master listing; each run in one
// transaction that a failure or a cancel undoes whole, the notices only after a commit.

#include "ActualizacionImportes.h"
#include "AvisosDePrueba.h"
#include "BorradasSinConfirmar.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DepuracionServicios.h"
#include "EditFecha.h"
#include "EmpresaAuditada.h"
#include "FRMActualizacionImportes.h"
#include "FRMDepuracionServicios.h"
#include "ListaOpciones.h"
#include "SentenciaQueFalla.h"
#include "TablaDeCampos.h"
#include "Transaccion.h"

#include <QGroupBox>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>

#include <memory>

#include <gtest/gtest.h>

namespace {

// Seeds service contracts with plain SQL, runs the amount update and the purge over them, directly
// or through their windows, and reads the tables back. The fixture opens the audited company and
// then a receiver of notices, so a test can compare what a run wrote with what it mailed. Failure
// tests find a statement's position with a trial run, then repeat the run on a connection that
// breaks there. The date below is the day the updates are made as of: a contract expiring before
// it is not taken, and one last updated on it or later is not raised again.
const QDate kActualizacion(2026, 3, 15);

// The writers (contrato, indice) go straight to the tables, so a test's starting rows do not
// depend on the program's own windows. The readers of lists sort by key, so expected values can be
// written in the order customer, item, line.
class CorridasServicios : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        // A skip or a fatal failure in the base setup returns only from that method, so both are
        // asked about here before the connection or the receiver is touched.
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.DecimalImporte = 2;
        // The lambda captures this fixture and lends the receiver its ejecuto, so the receiver
        // must not live longer than the company it writes to.
        m_avisos = std::make_unique<AvisosDePrueba>(
            QStringLiteral("VENTAS"),
            QStringList{QStringLiteral("3030105"), QStringLiteral("3030109")},
            QStringLiteral("servicios@firma.com.ar"), [this](const QString &s) { ejecuto(s); });
        ASSERT_TRUE(m_avisos->listo());
    }
    void TearDown() override
    {
        // Dropped before the base teardown, while the callback it holds can still run SQL on the
        // company.
        m_avisos.reset();
        EmpresaAuditada::TearDown();
    }
    // A contract in force from January 2026 to the expiry given, with lines of the amounts and
    // currencies given ("L1000" a local line of 1000).
    void contrato(const char *cliente, const char *item, const QDate &vence,
                  const QStringList &lineas, const char *periodicidad = "01",
                  const char *tipo = "M", const QDate &ultimaActualizacion = {},
                  const QDate &fechaContrato = QDate(2025, 12, 10))
    {
        // A date not given is bound as a null variant that keeps its date type, so FECULTACT stays
        // empty for a contract never updated. The contract's own currency is fixed at L; the lines
        // carry theirs.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral(
                "INSERT INTO SERVICIO (CLIENTE,ITEM,FECCONTRAT,FECINICIO,FECVENC,"
                "PERIODICID,TIPOSERV,FECULTACT,MONEDAORIG) VALUES (?,?,?,?,?,?,?,?,'L')"),
            {QLatin1String(cliente), QLatin1String(item),
             fechaContrato.isValid() ? QVariant(fechaContrato)
                                     : QVariant(QMetaType(QMetaType::QDate)),
             QDate(2026, 1, 1), vence, QLatin1String(periodicidad), QLatin1String(tipo),
             ultimaActualizacion.isValid() ? QVariant(ultimaActualizacion)
                                           : QVariant(QMetaType(QMetaType::QDate))}))
            << ConexionGestion->ErrDescription().toStdString();
        // Lines are numbered from 01 in the order given. "E10.5" splits into currency E and amount
        // 10.5.
        int n = 0;
        for (const QString &l : lineas)
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO SERVICIOIT (CLIENTE,ITEM,RENGLON,MONORIG,IMPORTE) "
                               "VALUES (?,?,?,?,?)"),
                {QLatin1String(cliente), QLatin1String(item),
                 QString::number(++n).rightJustified(2, u'0'), l.left(1), l.mid(1).toDouble()}));
    }
    void indice(const char *mes, const char *valor)
    {
        // The key is SI551 followed by year and month, as in SI551202603. The value is
        // right-aligned in 15 places after 16 blanks, so "150" ends at position 31 of FUNCION.
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI551%1','%2')")
                    .arg(QLatin1String(mes),
                         QString(16, u' ') + QString::fromLatin1(valor).rightJustified(15)));
    }
    // The amounts of every line, as "customer-item-line=amount", in key order.
    QStringList importes()
    {
        // Amounts as text serve to compare a before with an after on one engine; expected numbers
        // go through montos, as the text a decimal casts to can differ between engines.
        return columna(QStringLiteral("SELECT CLIENTE || '-' || ITEM || '-' || RENGLON || '=' || "
                                      "CAST(IMPORTE AS VARCHAR(20)) FROM SERVICIOIT ORDER BY "
                                      "CLIENTE,ITEM,RENGLON"));
    }
    QList<double> montos()
    {
        QList<double> m;
        for (const QString &f : columna(
                 QStringLiteral("SELECT IMPORTE FROM SERVICIOIT ORDER BY CLIENTE,ITEM,RENGLON")))
            m << f.toDouble();
        return m;
    }
    QStringList contratos()
    {
        return columna(
            QStringLiteral("SELECT CLIENTE || '-' || ITEM FROM SERVICIO ORDER BY CLIENTE,ITEM"));
    }
    QDate ultimaActualizacion(const char *cliente, const char *item)
    {
        // An invalid date comes back both for a contract never updated and for one that is not
        // there, so it does not prove that the contract exists.
        Recordset r;
        ConexionGestion->OpenRecordset(
            QStringLiteral("SELECT FECULTACT FROM SERVICIO WHERE CLIENTE=? AND ITEM=?"),
            {QLatin1String(cliente), QLatin1String(item)}, r, 3, 3, QStringLiteral("prueba"));
        return r.Eof() ? QDate() : r.Fields(QStringLiteral("FECULTACT")).toDate();
    }
    ActualizacionImportes::Pedido porcentaje(double p, const char *moneda = "A")
    {
        // Customer range, type and periodicity are left as the request starts them, which sets no
        // filter; "A" takes the lines of both currencies.
        ActualizacionImportes::Pedido pedido;
        pedido.fecha = kActualizacion;
        pedido.porcentaje = p;
        pedido.moneda = QLatin1String(moneda);
        return pedido;
    }
    std::unique_ptr<AvisosDePrueba> m_avisos;
};

// The factor is the index of the update's month over that of the contract's base month: the month
// of its last update or, if never updated, of its contract date. Here 150 / 120 = 1.25 takes L1000
// to 1250, and E10 stays because the run asks for L. The third contract shows that the last update
// wins: its contract date falls in December 2025, which has an index, yet it is told as having
// none because June 2025 has no row.
TEST_P(CorridasServicios, AnIndexUpdateRaisesByTheRatioOfTheMonthsAndSkipsWhatItCannotTell)
{
    indice("202603", "150");
    indice("202512", "120");
    indice("202601", "0");
    contrato("0000001", "01", QDate(2026, 12, 31), {"L1000", "E10"}, "01", "M",
             QDate(2025, 12, 20));
    // Never updated: its contract month's index is 0, so it cannot tell its base.
    contrato("0000002", "01", QDate(2026, 12, 31), {"L500"}, "01", "M", {}, QDate(2026, 1, 5));
    // No index at all for its base month.
    contrato("0000003", "01", QDate(2026, 12, 31), {"L700"}, "01", "M", QDate(2025, 6, 1));
    // Expired before the date: not taken.
    contrato("0000004", "01", QDate(2026, 3, 14), {"L800"});
    ActualizacionImportes::Pedido p;
    p.porIndice = true;
    p.fecha = kActualizacion;
    p.moneda = QStringLiteral("L");
    const ActualizacionImportes::Resultado r = ActualizacionImportes::Proceso(p);
    ASSERT_TRUE(r.terminado);
    // The expired contract has a base index of 120 by its contract date, so its 800 would read
    // 1000 had the run taken it.
    EXPECT_EQ(montos(), (QList<double>{1250, 10, 500, 700, 800}))
        << "only the local line of the first contract rises, by 150 / 120";
    EXPECT_EQ(r.actualizados, 1);
    EXPECT_EQ(r.sinIndiceBase, (QStringList{"0000002-01", "0000003-01"}));
    EXPECT_EQ(ultimaActualizacion("0000001", "01"), kActualizacion);
    EXPECT_FALSE(ultimaActualizacion("0000002", "01").isValid())
        << "a contract without its base index keeps its date for the next update";
    EXPECT_EQ(ultimaActualizacion("0000003", "01"), QDate(2025, 6, 1));
    EXPECT_TRUE(
        dialogos.mostrados().last().texto.contains(QStringLiteral("0000002-01, 0000003-01")));

    // A month without index is refused before anything.
    dialogos.olvido();
    // April 2026 has no index row. The dialogs were emptied first, so the single message counted
    // below is the refusal and nothing else.
    p.fecha = QDate(2026, 4, 1);
    const ActualizacionImportes::Resultado sin = ActualizacionImportes::Proceso(p);
    EXPECT_TRUE(sin.sinIndice);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto, QStringLiteral("Indice Inexistente"));
    EXPECT_EQ(montos(), (QList<double>{1250, 10, 500, 700, 800}));
}

TEST_P(CorridasServicios, APercentageUpdateTakesTheCurrencyAskedOnceADay)
{
    contrato("0000001", "01", QDate(2026, 12, 31), {"L1000", "E10.5"});
    contrato("0000001", "02", QDate(2026, 12, 31), {"E100"}, "03", "X");
    contrato("0000002", "01", QDate(2026, 12, 31), {"L333.33"}, "01", "M", QDate(2026, 3, 20));
    // The currency picks lines, not contracts: "L" takes the first contract's local line to 1100
    // and leaves its E10.5, "E" does the reverse and gives 11.55. The third contract was last
    // updated on 20 March, after the run's date, so 333.33 stands in every row.
    const struct
    {
        const char *moneda;
        QList<double> montos;
    } casos[] = {
        {"L", {1100, 10.5, 100, 333.33}},
        {"E", {1000, 11.55, 110, 333.33}},
        {"A", {1100, 11.55, 110, 333.33}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.moneda);
        const QStringList antes = importes();
        // Tried inside a transaction rolled back, so that each currency starts from the same
        // amounts.
        Transaccion prueba(*ConexionGestion);
        // The run's own transaction nests in the one above: terminado says that it ended well, yet
        // its changes still go when the outer one is rolled back.
        ASSERT_TRUE(ActualizacionImportes::Proceso(porcentaje(10, c.moneda)).terminado);
        EXPECT_EQ(montos(), c.montos) << "a contract updated after the date is left";
        prueba.rollback();
        EXPECT_EQ(importes(), antes);
    }
    // The same update again the same day raises nothing twice.
    ASSERT_TRUE(ActualizacionImportes::Proceso(porcentaje(10)).terminado);
    const ActualizacionImportes::Resultado otra = ActualizacionImportes::Proceso(porcentaje(10));
    ASSERT_TRUE(otra.terminado);
    EXPECT_EQ(otra.actualizados, 0);
    // Contracts dated on the run's own day are told here; the one dated later is left out of this
    // list as well as of the raise.
    EXPECT_EQ(otra.yaActualizados, (QStringList{"0000001-01", "0000001-02"}));
    EXPECT_EQ(montos(), (QList<double>{1100, 11.55, 110, 333.33}));
    // The type and periodicity filters: only quarterly contracts of type "X", "3" as "03".
    ActualizacionImportes::Pedido p = porcentaje(50);
    // A day later the first two contracts are due again, so the filters decide between them: the
    // monthly M contract stays and the quarterly X one goes from 110 to 165.
    p.fecha = QDate(2026, 3, 16);
    p.tipos = QStringLiteral("X");
    p.periodicidad = QStringLiteral("3");
    ASSERT_EQ(ActualizacionImportes::Proceso(p).actualizados, 1);
    EXPECT_EQ(montos(), (QList<double>{1100, 11.55, 165, 333.33}));
}

TEST_P(CorridasServicios, ACancelOrAFailureLeavesEveryAmountAndMailsNothing)
{
    contrato("0000001", "01", QDate(2026, 12, 31), {"L1000"});
    contrato("0000002", "01", QDate(2026, 12, 31), {"L2000"});
    const QStringList antes = importes();
    int vistos = 0;
    dialogos.respondo(Dialogos::Respuesta::Si);
    // The cancel callback says yes while exactly one contract has been announced, so the run stops
    // with the first contract's work to undo. The Yes was set beforehand for the dialogs it shows.
    const ActualizacionImportes::Resultado r = ActualizacionImportes::Proceso(
        porcentaje(10), {[&vistos](const QString &, const QString &) { ++vistos; },
                         [&vistos] { return vistos == 1; }});
    EXPECT_FALSE(r.terminado);
    EXPECT_EQ(importes(), antes) << "the first contract's update is discarded too";
    EXPECT_FALSE(ultimaActualizacion("0000001", "01").isValid());
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Interrumpido"));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("AUDITA")), 0);

    // With one line a contract, the second UPDATE SERVICIOIT belongs to the second contract, so
    // the failure comes when the first one's line is already updated. A position of 0 would mean
    // that the statement was not met.
    const int lugar = LugarDeSentencia(
        *ConexionGestion,
        [&] { ASSERT_TRUE(ActualizacionImportes::Proceso(porcentaje(10)).terminado); },
        QStringLiteral("UPDATE SERVICIOIT"), 2);
    ASSERT_GT(lugar, 0);
    // Counted after the trial run, so that only the notices of the runs that follow make a
    // difference.
    const qsizetype avisados = m_avisos->recibidos().size();
    {
        // The failing connection lives in this block alone, so the reads and the repeated run
        // below work on the normal one. fallo() proves that the chosen statement was really
        // reached.
        ConexionQueFalla falla(*ConexionGestion, lugar);
        EXPECT_FALSE(ActualizacionImportes::Proceso(porcentaje(10)).terminado);
        EXPECT_TRUE(falla.fallo());
    }
    EXPECT_EQ(importes(), antes);
    EXPECT_EQ(m_avisos->recibidos().size(), avisados) << "no notice of an update undone";
    // The same request now ends well and mails one notice, in which a range left open at the top
    // is written as zzzzzzz.
    ASSERT_TRUE(ActualizacionImportes::Proceso(porcentaje(10)).terminado);
    const QList<QJsonObject> recibidos = m_avisos->recibidos();
    ASSERT_EQ(recibidos.size(), avisados + 1);
    EXPECT_TRUE(recibidos.last()[QStringLiteral("texto")].toString().contains(
        QStringLiteral("Hasta Cliente: zzzzzzz")));
}

TEST_P(CorridasServicios, ALineChangedMeanwhileStopsItsContractAlone)
{
    contrato("0000001", "01", QDate(2026, 12, 31), {"L1000", "L50"});
    contrato("0000002", "01", QDate(2026, 12, 31), {"L2000"});
    // The editor saves the first contract's second line after the run read it.
    const ActualizacionImportes::Resultado r = ActualizacionImportes::Proceso(
        porcentaje(10), {[this](const QString &cliente, const QString &) {
                             if (cliente == QLatin1String("0000001"))
                                 ejecuto(QStringLiteral("UPDATE SERVICIOIT SET IMPORTE=60 WHERE "
                                                        "CLIENTE='0000001' AND RENGLON='02'"));
                         },
                         {}});
    ASSERT_TRUE(r.terminado);
    EXPECT_EQ(r.cambiados, QStringList{QStringLiteral("0000001-01")});
    EXPECT_EQ(montos(), (QList<double>{1000, 60, 2200}))
        << "the changed contract keeps every line as the editor left it, the other rises";
    EXPECT_FALSE(ultimaActualizacion("0000001", "01").isValid());
    EXPECT_TRUE(dialogos.mostrados().last().texto.contains(QStringLiteral("otro puesto")));
}

TEST_P(CorridasServicios, ThePurgeTakesWhatExpiredByTheDateTypeAndPeriodicity)
{
    // The limit is inclusive: the contract ending on this date can be purged, the one ending a day
    // later is left in every case.
    const QDate hasta(2026, 3, 31);
    contrato("0000001", "01", hasta, {"L1"});            // expires on the date
    contrato("0000001", "02", hasta.addDays(1), {"L1"}); // the day after
    contrato("0000002", "01", QDate(2026, 1, 31), {"L1"}, "03", "AB");
    contrato("0000002", "02", QDate(2026, 1, 31), {"L1"}, "12", "");
    contrato("0000003", "01", QDate(2026, 2, 28), {"L1", "L2"}, "03", "BA");
    // Each row gives the filters and what must be left. With "A" the contract of type AB goes and
    // BA stays, since its first letter is B. In "X " the blank is what admits the contract without
    // a type, and periodicity "0" filters nothing, as the one purged has periodicity 12.
    const struct
    {
        const char *caso, *tipos, *periodicidad;
        QStringList quedan;
    } casos[] = {
        {"everything expired", "", "", {"0000001-02"}},
        {"periodicity 3 as 03", "", "3", {"0000001-01", "0000001-02", "0000002-02"}},
        {"type by its first letter",
         "A",
         "",
         {"0000001-01", "0000001-02", "0000002-02", "0000003-01"}},
        {"no type passes only a blank",
         "X ",
         "0",
         {"0000001-01", "0000001-02", "0000002-01", "0000003-01"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Transaccion prueba(*ConexionGestion);
        ASSERT_TRUE(DepuracionServicios::DepuroServicios(
            {{}, {}, hasta, QLatin1String(c.periodicidad), QLatin1String(c.tipos)}));
        EXPECT_EQ(contratos(), c.quedan);
        prueba.rollback();
    }
    // The customer range includes both ends: 0000002 has two contracts and 0000003 one, three in
    // all. 0000001-01 has expired too but lies below the range, and the two lines left belong to
    // customer 0000001.
    int depurados = 0;
    ASSERT_TRUE(DepuracionServicios::DepuroServicios(
        {QStringLiteral("0000002"), QStringLiteral("0000003"), hasta, {}, {}}, {}, &depurados));
    EXPECT_EQ(depurados, 3);
    EXPECT_EQ(contratos(), (QStringList{"0000001-01", "0000001-02"}));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("SERVICIOIT")), 2) << "lines go too";
}

// The purge is one transaction that fails whole: on PostgreSQL its deletes go under the
// run's one transaction id, none under a savepoint's of its own (see BorradasSinConfirmar).
TEST_P(CorridasServicios, ALongPurgeDeletesUnderOneTransactionId)
{
    constexpr int kContratos = 70;
    const QDate hasta(2026, 3, 31);
    for (int i = 1; i <= kContratos; ++i)
        contrato("0000001", QByteArray::number(i).rightJustified(2, '0').constData(), hasta,
                 {"L1"});
    const bool postgres = GetParam() == MotorDePrueba::Postgres;
    int vistos = 0;
    BorradasSinConfirmar borradas;
    // Looks while the run is still open, at the announcement of the last contract, as after the
    // commit there would be no uncommitted deletes to see. SQLite has no such transaction ids, so
    // there only the result is checked.
    const auto ultimo = [&](const QString &, const QString &) {
        if (++vistos == kContratos && postgres)
            borradas = BorradasSinConfirmar::De(QStringLiteral("SERVICIO"));
    };
    int depurados = 0;
    ASSERT_TRUE(
        DepuracionServicios::DepuroServicios({{}, {}, hasta, {}, {}}, {ultimo, {}}, &depurados));
    EXPECT_EQ(depurados, kContratos);
    EXPECT_TRUE(contratos().isEmpty());
    if (postgres) {
        ASSERT_TRUE(borradas.error.isEmpty()) << borradas.error.toStdString();
        // At the last announcement that contract's own delete may still be to come, hence a margin
        // of two below 70 and not an exact count.
        EXPECT_GE(borradas.filas, kContratos - 2);
        EXPECT_EQ(borradas.ids, 1);
    }
}

TEST_P(CorridasServicios, APurgeCancelledOrFailedLeavesEveryContractAndIsNotMailed)
{
    const QDate hasta(2026, 3, 31);
    contrato("0000001", "01", hasta, {"L1"});
    contrato("0000002", "01", hasta, {"L1"});
    const DepuracionServicios::Pedido pedido{{}, {}, hasta, {}, {}};
    int vistos = 0;
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_FALSE(DepuracionServicios::DepuroServicios(
        pedido, {[&vistos](const QString &, const QString &) { ++vistos; },
                 [&vistos] { return vistos == 1; }}));
    EXPECT_EQ(contratos(), (QStringList{"0000001-01", "0000002-01"}));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Interrumpido"));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("AUDITA")), 0)
        << "the audit record goes with the run it tells of";

    // Each contract has one line, so the second delete of lines belongs to the second contract,
    // and the first contract's is already done but uncommitted when the failure comes.
    const int lugar = LugarDeSentencia(
        *ConexionGestion, [&] { ASSERT_TRUE(DepuracionServicios::DepuroServicios(pedido)); },
        QStringLiteral("DELETE FROM SERVICIOIT"), 2);
    ASSERT_GT(lugar, 0);
    // The trial run that found the statement was rolled back, but its own commit was mailed.
    const qsizetype avisados = m_avisos->recibidos().size();
    {
        ConexionQueFalla falla(*ConexionGestion, lugar);
        EXPECT_FALSE(DepuracionServicios::DepuroServicios(pedido));
        EXPECT_TRUE(falla.fallo());
    }
    EXPECT_EQ(contratos(), (QStringList{"0000001-01", "0000002-01"}));
    EXPECT_EQ(m_avisos->recibidos().size(), avisados);
    // The failed run leaves nothing that hinders the next: the same request deletes both contracts
    // and mails its one notice.
    ASSERT_TRUE(DepuracionServicios::DepuroServicios(pedido));
    EXPECT_TRUE(contratos().isEmpty());
    const QList<QJsonObject> recibidos = m_avisos->recibidos();
    ASSERT_EQ(recibidos.size(), avisados + 1);
    EXPECT_TRUE(recibidos.last()[QStringLiteral("texto")].toString().contains(
        QStringLiteral("Hasta Fecha: 31/03/2026")));
}

TEST_P(CorridasServicios, TheUpdateWindowRefusesAMonthWithoutIndexAndRunsWhatItShows)
{
    contrato("0000001", "01", QDate(2026, 12, 31), {"L1000", "E10"});
    FRMActualizacionImportes v;
    Campos::Tabla &c = v.Campos();
    EXPECT_EQ(c.Valor(QStringLiteral("TXTHFI")).toDate(), QDate::currentDate());
    auto *forma = c.Control<ListaOpciones>(QStringLiteral("OPTFormaAct"));
    // No index rows are written in this test, so the run by index can only be refused. The same
    // window is then turned to percentage and run, which shows that a refusal leaves it usable.
    forma->setListIndex(1);
    EXPECT_FALSE(c.Marco(QStringLiteral("&Porcentaje"))->isEnabled()) << "no percentage by index";
    c.setValor(QStringLiteral("TXTHFI"), kActualizacion);
    dialogos.olvido();
    v.Acepto();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto, QStringLiteral("Indice Inexistente"));
    EXPECT_EQ(montos(), (QList<double>{1000, 10}));

    forma->setListIndex(0);
    EXPECT_TRUE(c.Marco(QStringLiteral("&Porcentaje"))->isEnabled());
    c.setValor(QStringLiteral("TXTPorcentaje"), 20.5);
    // Index 1 is the foreign currency: 20.5 per cent takes E10 to 12.05.
    c.Control<ListaOpciones>(QStringLiteral("OPTMoneda"))->setListIndex(1);
    v.Acepto();
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado"));
    EXPECT_EQ(montos(), (QList<double>{1000, 12.05})) << "only the foreign line";
    // The label is left showing the last customer the run went through, and the button is enabled
    // again once it ends.
    EXPECT_EQ(v.findChild<QLabel *>(QStringLiteral("LABEL3"))->text(), QStringLiteral("0000001"));
    EXPECT_TRUE(v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled());
}

TEST_P(CorridasServicios, ThePurgeWindowAsksFirstAndPurgesUpToItsDate)
{
    contrato("0000001", "01", QDate(2026, 3, 31), {"L1"});
    contrato("0000001", "02", QDate(2026, 4, 1), {"L1"});
    FRMDepuracionServicios v;
    Campos::Tabla &c = v.Campos();
    EXPECT_EQ(c.Valor(QStringLiteral("TXTHFI")).toDate(), QDate::currentDate());
    c.setValor(QStringLiteral("TXTHFI"), QDate(2026, 3, 31));
    // The same window is accepted twice with the same date, first answered No and then Yes, so the
    // confirmation is all that differs. 0000001-02 expires on 1 April, a day past the date typed,
    // and stays.
    dialogos.respondo(Dialogos::Respuesta::No);
    v.Acepto();
    EXPECT_EQ(contratos().size(), 2) << "not confirmed, nothing runs";
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Acepto();
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado"));
    EXPECT_EQ(contratos(), QStringList{QStringLiteral("0000001-02")});
    EXPECT_EQ(v.findChild<QLabel *>(QStringLiteral("LABEL2"))->text(), QStringLiteral("01"));
}

TMOX_MOTORES_DE_PRUEBA(CorridasServicios);

} // namespace
