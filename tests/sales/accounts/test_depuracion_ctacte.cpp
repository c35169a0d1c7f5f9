// The current-account purge on each engine, both sides: which heads go (settled by the chosen
// currencies, dated up to the purge date, nothing applied later), the vouchers and their detail
// rows left without a ledger row, the run as one transaction that a failure undoes whole, the
// mail only after the commit, and the window's checks.

#include "AvisosDePrueba.h"
#include "BorradasSinConfirmar.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DepuracionCtaCte.h"
#include "EditFecha.h"
#include "EmpresaAuditada.h"
#include "FRMDepuracionCtaCte.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutasDePrueba.h"
#include "SentenciaQueFalla.h"

#include <QDate>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

#include <gtest/gtest.h>

namespace {

const QDate kHastaDepuracion(2026, 2, 28);

class Depuracion : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.PeriodoClientes.AsientoHasta = kHastaDepuracion;
        DatosGenerales.PeriodoProveedores.AsientoHasta = kHastaDepuracion;
    }

    // A ledger row of the side: the head it stands under, the voucher it stands for, its date,
    // currency and balances.
    void fila(bool proveedores, const char *parte, const char *cabeza, const char *aplicado,
              const char *codigo, const char *fecha, const char *moneda = "L", double saldoML = 0,
              double saldoME = 0)
    {
        const bool esCabeza = QLatin1String(aplicado) == QLatin1String("000000000000");
        ejecuto(QStringLiteral("INSERT INTO %1 (%2,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO,"
                               "%3,MONEDAORIG,SALDOML,SALDOME) VALUES ('%4','%5','FC','%6','%7',"
                               "'%8','%9','%10',%11,%12)")
                    .arg(proveedores ? "CTAPRO" : "CTACLI", proveedores ? "PROVEEDOR" : "CLIENTE",
                         proveedores ? "FECCONTAB" : "FECEMISION", parte, cabeza, aplicado,
                         esCabeza ? "FC" : codigo, esCabeza ? cabeza : aplicado, fecha, moneda)
                    .arg(saldoML)
                    .arg(saldoME));
    }
    // A voucher of the side with one row in each of its detail tables.
    void comprobante(bool proveedores, const char *parte, const char *numero, const char *codigo,
                     const char *fecha)
    {
        const QString lado = proveedores ? QStringLiteral("PROVEEDOR") : QStringLiteral("CLIENTE");
        const QString clave = QStringLiteral("('%1','%2','%3'").arg(parte, numero, codigo);
        ejecuto(QStringLiteral("INSERT INTO %1 (%2,NROINTERNO,CODIGO,%3) VALUES %4,'%5')")
                    .arg(proveedores ? "CTAPROCOMP" : "CTACLICOMP", lado,
                         proveedores ? "FECCONTAB" : "FECEMISION", clave, fecha));
        // Each with the rest of its key.
        const QStringList restoDeClave =
            proveedores ? QStringList{"TASA", "RENGLON", "JURISDICCION"}
                        : QStringList{"TASA", "TIPO,JURISDICCION", "JURISDICCION"};
        const QStringList valores = proveedores ? QStringList{"'1'", "'001'", "'01'"}
                                                : QStringList{"'1'", "'G','01'", "'01'"};
        for (int i = 0; i < 3; ++i)
            ejecuto(QStringLiteral("INSERT INTO %1 (%2,NROINTERNO,CODIGO,%3) VALUES %4,%5)")
                        .arg(detalles(proveedores)[i], lado, restoDeClave[i], clave, valores[i]));
    }
    static QStringList detalles(bool proveedores)
    {
        return proveedores ? QStringList{"CTAPROTASAS", "IMPUTAC", "CTAPROPERCEP"}
                           : QStringList{"CTACLITASAS", "CTACLIRETEN", "CTACLIPERCEP"};
    }
    // The side's heads and vouchers left, and the numbers of the detail rows left, each table
    // in turn.
    QStringList cabezas(bool proveedores)
    {
        return columna(QStringLiteral("SELECT DISTINCT CABEZA FROM %1 ORDER BY CABEZA")
                           .arg(proveedores ? "CTAPRO" : "CTACLI"));
    }
    QStringList comprobantes(bool proveedores)
    {
        return columna(QStringLiteral("SELECT NROINTERNO FROM %1 ORDER BY NROINTERNO")
                           .arg(proveedores ? "CTAPROCOMP" : "CTACLICOMP"));
    }
    QList<QStringList> restoDeDetalles(bool proveedores)
    {
        QList<QStringList> r;
        for (const QString &t : detalles(proveedores))
            r << columna(QStringLiteral("SELECT NROINTERNO FROM %1 ORDER BY NROINTERNO").arg(t));
        return r;
    }

    // One side's accounts: settled invoice 1 with a receipt 9 dated before the purge date,
    // which also pays part of the open invoice 2; settled invoice 3 paid by receipt 8 after the
    // date; invoice 4 of local currency settled in it but not in foreign currency; voucher 5
    // without head row issued before the date, 6 after it.
    void cuentas(bool proveedores)
    {
        fila(proveedores, "0000001", "000100000001", "000000000000", "FC", "2026-01-10");
        fila(proveedores, "0000001", "000100000001", "000100000009", "RC", "2026-01-20");
        fila(proveedores, "0000001", "000100000002", "000000000000", "FC", "2026-01-11", "L", 50);
        fila(proveedores, "0000001", "000100000002", "000100000009", "RC", "2026-01-20");
        fila(proveedores, "0000002", "000100000003", "000000000000", "FC", "2026-01-12");
        fila(proveedores, "0000002", "000100000003", "000100000008", "RC", "2026-03-05");
        fila(proveedores, "0000003", "000100000004", "000000000000", "FC", "2026-01-13", "L", 0, 5);
        for (const auto &[parte, numero, codigo, fecha] :
             {std::tuple{"0000001", "000100000001", "FC", "2026-01-10"},
              std::tuple{"0000001", "000100000002", "FC", "2026-01-11"},
              std::tuple{"0000001", "000100000009", "RC", "2026-01-20"},
              std::tuple{"0000002", "000100000003", "FC", "2026-01-12"},
              std::tuple{"0000002", "000100000008", "RC", "2026-03-05"},
              std::tuple{"0000003", "000100000004", "FC", "2026-01-13"},
              std::tuple{"0000003", "000100000005", "ND", "2026-01-14"},
              std::tuple{"0000003", "000100000006", "ND", "2026-03-06"}})
            comprobante(proveedores, parte, numero, codigo, fecha);
    }
};

TEST_P(Depuracion, SettledHeadsWithNothingLaterGoWithTheVouchersNoRowNames)
{
    for (const bool proveedores : {false, true})
        cuentas(proveedores);
    for (const bool proveedores : {false, true}) {
        SCOPED_TRACE(proveedores ? "suppliers" : "customers");
        const QStringList otroLado = comprobantes(!proveedores);
        // Both currencies settled: invoice 4 keeps a foreign balance and stays.
        ASSERT_TRUE(DepuracionCtaCte::Proceso(
            {proveedores, kHastaDepuracion, DepuracionCtaCte::Control::AmbasMonedas}));
        EXPECT_EQ(cabezas(proveedores),
                  (QStringList{"000100000002", "000100000003", "000100000004"}));
        // The receipt keeps its voucher through its row under the open invoice; the voucher
        // without head row issued after the date is kept, the one before goes.
        const QStringList quedan{"000100000002", "000100000003", "000100000004",
                                 "000100000006", "000100000008", "000100000009"};
        EXPECT_EQ(comprobantes(proveedores), quedan);
        for (const QStringList &detalle : restoDeDetalles(proveedores))
            EXPECT_EQ(detalle, quedan);

        // Its currency of origin settled: invoice 4 goes now.
        ASSERT_TRUE(DepuracionCtaCte::Proceso(
            {proveedores, kHastaDepuracion, DepuracionCtaCte::Control::MonedaOrigen}));
        EXPECT_EQ(cabezas(proveedores), (QStringList{"000100000002", "000100000003"}));
        EXPECT_EQ(comprobantes(proveedores),
                  (QStringList{"000100000002", "000100000003", "000100000006", "000100000008",
                               "000100000009"}));
        EXPECT_EQ(comprobantes(!proveedores), otroLado) << "the other side is untouched";
    }
    EXPECT_EQ(columna(QStringLiteral("SELECT MENU FROM AUDITA ORDER BY MENU")),
              (QStringList{"CC", "CC", "CP", "CP"}));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(Depuracion, ThePurgeDateMayNotPassTheLastAccountingExport)
{
    struct Caso
    {
        QDate limite, hasta;
        bool admitida;
    };
    const Caso casos[] = {{kHastaDepuracion, kHastaDepuracion, true},
                          {kHastaDepuracion, kHastaDepuracion.addDays(1), false},
                          {kHastaDepuracion, kHastaDepuracion.addDays(-40), true},
                          {QDate(), kHastaDepuracion, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.hasta.toString(Qt::ISODate).toStdString());
        DatosGenerales.PeriodoProveedores.AsientoHasta = c.limite;
        EXPECT_EQ(DepuracionCtaCte::FechaAdmitida(true, c.hasta), c.admitida);
    }

    // The window refuses it before asking anything; opened with "P" it is the suppliers'.
    DatosGenerales.PeriodoProveedores.AsientoHasta = kHastaDepuracion;
    ParametroFormulario = QStringLiteral("P");
    FRMDepuracionCtaCte v;
    EXPECT_TRUE(v.Proveedores());
    EXPECT_TRUE(ParametroFormulario.isEmpty());
    auto *fecha = v.findChild<EditFecha *>(QStringLiteral("TXTHastaFecha"));
    ASSERT_NE(fecha, nullptr);
    EXPECT_EQ(fecha->Valor(), kHastaDepuracion);
    fecha->setValor(kHastaDepuracion.addDays(1));
    dialogos.olvido();
    v.Acepto();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto, DepuracionCtaCte::kFechaMayor);
    // The date given up to the confirmation, which "No" answers: nothing runs.
    fecha->setValor(kHastaDepuracion);
    cuentas(true);
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::No);
    v.Acepto();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(cabezas(true).size(), 4);
    EXPECT_TRUE(v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled());
    // "Si" runs the suppliers' purge and leaves the window ready for another.
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Acepto();
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado"));
    EXPECT_EQ(cabezas(true), (QStringList{"000100000002", "000100000003"}));
    EXPECT_FALSE(v.EnProceso());
    EXPECT_TRUE(v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled());
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(Depuracion, ACancelConfirmedLeavesEveryRowAsItWas)
{
    cuentas(false);
    const QStringList antes = comprobantes(false);
    int vistas = 0;
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_FALSE(DepuracionCtaCte::Proceso(
        {false, kHastaDepuracion, DepuracionCtaCte::Control::MonedaOrigen},
        {{},
         [&vistas](const QString &, const QString &) { ++vistas; },
         [&vistas] { return vistas == 1; }}));
    EXPECT_EQ(vistas, 1);
    EXPECT_EQ(cabezas(false).size(), 4) << "the first head's delete is discarded too";
    EXPECT_EQ(comprobantes(false), antes);
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Interrumpido"));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("AUDITA")), 0);
}

TEST_P(Depuracion, CancelDuringTheWindowsRunAsksAndDiscardsWhatItDid)
{
    cuentas(false);
    const QStringList antes = comprobantes(false);
    ParametroFormulario = QStringLiteral("C");
    FRMDepuracionCtaCte v;
    ASSERT_FALSE(v.Proveedores());
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    auto *cancelar = v.findChild<QPushButton *>(QStringLiteral("CMDCancelar"));
    // Pressed while the run reads its first head: heard there, the cancel is confirmed.
    QTimer durante;
    QObject::connect(&durante, &QTimer::timeout, cancelar, [&] {
        if (v.EnProceso()) {
            durante.stop();
            cancelar->click();
        }
    });
    durante.start(0);
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Acepto();
    EXPECT_TRUE(v.isVisible()) << "a cancel during the run does not close the window";
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Interrumpido"));
    EXPECT_EQ(cabezas(false).size(), 4);
    EXPECT_EQ(comprobantes(false), antes);
    // Idle again, Cancel closes it.
    EXPECT_FALSE(v.EnProceso());
    cancelar->click();
    EXPECT_FALSE(v.isVisible());
    EXPECT_TRUE(finales.isEmpty());
}

// The purge's notice, at a real SMTP server on this machine.
class DepuracionAvisada : public Depuracion
{
protected:
    void SetUp() override
    {
        Depuracion::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_avisos = std::make_unique<AvisosDePrueba>(
            QStringLiteral("VENTAS"), QStringList{QStringLiteral("3040205")},
            QStringLiteral("cuentas@firma.com.ar"), [this](const QString &s) { ejecuto(s); });
        ASSERT_TRUE(m_avisos->listo());
    }
    void TearDown() override
    {
        m_avisos.reset();
        Depuracion::TearDown();
    }
    std::unique_ptr<AvisosDePrueba> m_avisos;
};

TEST_P(DepuracionAvisada, AFailedDeleteUndoesThePurgeAndOnlyACommittedOneIsMailed)
{
    cuentas(false);
    const QStringList antes = comprobantes(false);
    const QList<QStringList> detallesAntes = restoDeDetalles(false);
    const DepuracionCtaCte::Pedido pedido{false, kHastaDepuracion,
                                          DepuracionCtaCte::Control::MonedaOrigen};
    // Each delete fails in turn: nothing of the purge stays and nothing is mailed (the trial
    // run that finds the statement is rolled back, but its own commit was mailed).
    for (const char *inicio :
         {"DELETE FROM CTACLI ", "DELETE FROM CTACLICOMP", "DELETE FROM CTACLIPERCEP"}) {
        SCOPED_TRACE(inicio);
        const int lugar = LugarDeSentencia(
            *ConexionGestion, [&] { ASSERT_TRUE(DepuracionCtaCte::Proceso(pedido)); },
            QString::fromLatin1(inicio), 1);
        ASSERT_GT(lugar, 0);
        const qsizetype avisados = m_avisos->recibidos().size();
        {
            ConexionQueFalla falla(*ConexionGestion, lugar);
            EXPECT_FALSE(DepuracionCtaCte::Proceso(pedido));
            EXPECT_TRUE(falla.fallo());
        }
        EXPECT_EQ(m_avisos->recibidos().size(), avisados);
        EXPECT_EQ(cabezas(false).size(), 4);
        EXPECT_EQ(comprobantes(false), antes);
        EXPECT_EQ(restoDeDetalles(false), detallesAntes);
    }
    const qsizetype avisados = m_avisos->recibidos().size();
    ASSERT_TRUE(DepuracionCtaCte::Proceso(pedido));
    EXPECT_EQ(cabezas(false), (QStringList{"000100000002", "000100000003"}));
    const QList<QJsonObject> r = m_avisos->recibidos();
    ASSERT_EQ(r.size(), avisados + 1);
    EXPECT_TRUE(r.last()[QStringLiteral("texto")].toString().contains(
        QStringLiteral("Hasta Fecha: 28/02/2026")));
    EXPECT_TRUE(finales.isEmpty());
}

// Another workstation posts to customer 0000001 while the purge holds its heads: the receipt it
// applies to the settled invoice being purged waits, and once the purge went through it is
// refused whole instead of leaving an application row with no head; the new invoice it issues
// before the purge date goes in whole and the purge's voucher delete leaves it.
TEST_P(Depuracion, AnotherWorkstationsRowsUnderAPurgedHeadAreRefusedWholeAndItsNewVoucherStays)
{
    cuentas(false);
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    QProcess puesto;
    bool arrancado = false;
    DepuracionCtaCte::Avance avance;
    avance.cabeza = [&](const QString &, const QString &) {
        if (arrancado)
            return;
        arrancado = true;
        puesto.start(RutasDePrueba::ProgramaVecino(QStringLiteral("posteador_ctacte_de_prueba")),
                     {sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"),
                      base->archivoSqlite()});
        ASSERT_TRUE(QTest::qWaitFor([&] { return puesto.canReadLine(); }, 60000));
        EXPECT_EQ(puesto.readLine().trimmed(), QByteArray("listo"));
        // On PostgreSQL the other workstation is seen waiting for the purge's locks before the
        // purge goes on; SQLite holds the other workstation at its transaction's start.
        if (!sqlite) {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    // Read afresh: the purge's transaction would keep its first look.
                    ejecuto(QStringLiteral("SELECT pg_stat_clear_snapshot()"));
                    return CuentaDe(*ConexionGestion,
                                    QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE "
                                                   "pg_backend_pid() = "
                                                   "ANY(pg_blocking_pids(pid))")) > 0;
                },
                60000));
        }
    };
    ASSERT_TRUE(DepuracionCtaCte::Proceso(
        {false, kHastaDepuracion, DepuracionCtaCte::Control::MonedaOrigen}, avance));
    ASSERT_TRUE(arrancado);
    ASSERT_TRUE(puesto.waitForFinished(120000));
    const QString salida = QString::fromUtf8(puesto.readAllStandardOutput());
    ASSERT_EQ(puesto.exitCode(), 0) << puesto.readAllStandardError().toStdString();
    EXPECT_EQ(salida, QStringLiteral("recibo rechazado\nfactura grabada\n"));

    EXPECT_EQ(cabezas(false), (QStringList{"000100000002", "000100000003", "000100000070"}));
    EXPECT_EQ(
        columna(QStringLiteral("SELECT CLIENTE FROM CTACLI WHERE APLICADO<>'000000000000' "
                               "AND NOT EXISTS (SELECT 1 FROM CTACLI h WHERE "
                               "h.CLIENTE=CTACLI.CLIENTE AND h.CABEZA=CTACLI.CABEZA AND "
                               "h.CODCABEZA=CTACLI.CODCABEZA AND h.APLICADO='000000000000')")),
        QStringList{})
        << "no application row is left without its head";
    EXPECT_EQ(comprobantes(false), (QStringList{"000100000002", "000100000003", "000100000006",
                                                "000100000008", "000100000009", "000100000070"}));
    EXPECT_EQ(columna(QStringLiteral("SELECT SALDOML FROM CTACLI WHERE CABEZA='000100000070'")),
              QStringList{"100"});
}

// A long purge is one transaction that fails whole: on PostgreSQL a savepoint per statement
// would give each delete a transaction id of its own, and a transaction of more than 64 of them
// makes every other session of the server look each recent transaction up in the
// subtransactions' log while the purge goes. Another session sees, on each row the purge has
// deleted and not committed yet, the id of the transaction that deleted it.
TEST_P(Depuracion, ALongPurgeDeletesUnderOneTransactionId)
{
    constexpr int kCabezas = 80;
    for (int i = 1; i <= kCabezas; ++i) {
        const QByteArray numero = QByteArray("0001") + QByteArray::number(i).rightJustified(8, '0');
        fila(false, "0000001", numero.constData(), "000000000000", "FC", "2026-01-10");
        comprobante(false, "0000001", numero.constData(), "FC", "2026-01-10");
    }
    const bool postgres = GetParam() == MotorDePrueba::Postgres;
    int cabezasVistas = 0;
    BorradasSinConfirmar borradas;
    DepuracionCtaCte::Avance avance;
    avance.cabeza = [&](const QString &, const QString &) {
        // At the last head the deletes of all but the last two heads are on the server.
        if (++cabezasVistas == kCabezas && postgres)
            borradas = BorradasSinConfirmar::De(QStringLiteral("CTACLI"));
    };
    ASSERT_TRUE(DepuracionCtaCte::Proceso(
        {false, kHastaDepuracion, DepuracionCtaCte::Control::MonedaOrigen}, avance));
    EXPECT_EQ(cabezasVistas, kCabezas);
    EXPECT_EQ(cabezas(false), QStringList{});
    EXPECT_EQ(comprobantes(false), QStringList{});
    if (postgres) {
        ASSERT_TRUE(borradas.error.isEmpty()) << borradas.error.toStdString();
        EXPECT_GE(borradas.filas, kCabezas - 2);
        EXPECT_EQ(borradas.ids, 1);
        // The plans the run keeps its vouchers' look-up to end with it: the session's other
        // statements keep every plan.
        EXPECT_EQ(columna(QStringLiteral("SHOW enable_nestloop")), QStringList{"on"});
    }
}

TMOX_MOTORES_DE_PRUEBA(Depuracion);
TMOX_MOTORES_DE_PRUEBA(DepuracionAvisada);

} // namespace
