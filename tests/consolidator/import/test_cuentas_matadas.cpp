// The customer current-account import of 300 vouchers (invoices, and receipts applied to them)
// on a workstation killed after some vouchers and started again until it ends, and on two
// workstations importing one file at once, the company on SQLite and on PostgreSQL: each
// voucher arrives once with its rates, retentions and ledger rows, every head's balance is the
// sum of its rows, and the database stays sound.

#include "IntegridadDePrueba.h"
#include "PuestoMatado.h"
#include "RutasDePrueba.h"
#include "TemporariaDePrueba.h"
#include "Transaccion.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>

namespace {

constexpr int kComprobantesDeCuenta = 300;
constexpr int kEsperaCuentas = 120000;

// Voucher i (from 1) of customer 0001: an invoice of 100 when odd, else a receipt of 60 applied
// to the invoice before it.
class CuentasConsolidadasMatadas : public TemporariaDePrueba
{
protected:
    void SetUp() override
    {
        TemporariaDePrueba::SetUp();
        if (HasFatalFailure())
            return;
        codigosDeComprobante({QStringLiteral("FC"), QStringLiteral("RC")});
        condicionDeVenta(QStringLiteral("1001"), QStringLiteral("Contado"), QStringLiteral("N"));
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('0001','Uno')"));
        ASSERT_TRUE(abroTemporaria("G"));
        for (const char *tabla :
             {"CTACLI", "CTACLICOMP", "CTACLIPERCEP", "CTACLITASAS", "CTACLIRETEN"})
            ASSERT_EQ(Consolidador::CreoTablaTemporaria(QString::fromLatin1(tabla)),
                      QStringLiteral("S"));
        clsConexion &cn = *Consolidador::ConexionTemporaria;
        Transaccion carga(cn);
        for (int i = 1; i <= kComprobantesDeCuenta; ++i) {
            const bool factura = i % 2 == 1;
            const QString codigo = factura ? QStringLiteral("FC") : QStringLiteral("RC");
            const QVariantList clave = {numero(i), codigo};
            ASSERT_TRUE(cn.Execute(
                QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,FECEMISION,"
                               "LETRA,NROREAL,CONDCOMPRA,SIGNOSALDO) VALUES "
                               "('0001',?,?,'2026-12-01','A',?,?,1)"),
                clave + QVariantList{numero(i), factura ? QStringLiteral("001") : QString()}));
            ASSERT_TRUE(cn.Execute(QStringLiteral("INSERT INTO CTACLITASAS (CLIENTE,NROINTERNO,"
                                                  "CODIGO,TASA) VALUES ('0001',?,?,'1')"),
                                   clave));
            ASSERT_TRUE(cn.Execute(
                QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                               "NROINTERNO,FECEMISION,SIGNO,SIGNOSALDO,TOTALML,TOTALME) VALUES "
                               "('0001',?,?,'000000000000',?,?,'2026-12-01',?,1,?,0)"),
                {numero(i), codigo, codigo, numero(i), factura ? 1 : -1, factura ? 100 : 60}));
            if (factura)
                continue;
            ASSERT_TRUE(cn.Execute(QStringLiteral("INSERT INTO CTACLIRETEN (CLIENTE,NROINTERNO,"
                                                  "CODIGO,TIPO,JURISDICCION) VALUES "
                                                  "('0001',?,'RC','I','01')"),
                                   {numero(i)}));
            ASSERT_TRUE(cn.Execute(
                QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                               "NROINTERNO,FECEMISION,SIGNO,SIGNOSALDO,TOTALML,TOTALME) VALUES "
                               "('0001',?,'FC',?,'RC',?,'2026-12-01',-1,1,60,0)"),
                {numero(i - 1), numero(i), numero(i)}));
        }
        ASSERT_TRUE(carga.commit());
        cn.CloseDB();
    }
    static QString numero(int i) { return QString::number(i).rightJustified(12, u'0'); }

    // The importer of the accounts started on the test's company and file; it says a line
    // every fifty vouchers read.
    void empiezo(QProcess &p)
    {
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("importador_consolidador_de_prueba")),
                {base->motor() == MotorDePrueba::Postgres ? QStringLiteral("postgres")
                                                          : QStringLiteral("sqlite"),
                 base->archivoSqlite(), carpeta.path() + QLatin1Char('/'),
                 QStringLiteral("cuentas")});
    }

    // Each voucher once with its rates, the receipts' retentions and every ledger row; every
    // invoice's balance 100 - 60, every receipt's -60; the database sound.
    void llegaronEnteros()
    {
        const QString cuantos = QString::number(kComprobantesDeCuenta);
        const QString mitad = QString::number(kComprobantesDeCuenta / 2);
        EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(DISTINCT NROINTERNO) || ' ' || COUNT(*) "
                                         "FROM CTACLICOMP")),
                  QStringList{cuantos + QLatin1Char(' ') + cuantos});
        EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTACLITASAS")),
                  QStringList{cuantos});
        EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTACLIRETEN")), QStringList{mitad});
        EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTACLI")),
                  QStringList{QString::number(kComprobantesDeCuenta + kComprobantesDeCuenta / 2)});
        EXPECT_EQ(
            columna(QStringLiteral("SELECT CODCABEZA || ' ' || CAST(ROUND(SALDOML) AS "
                                   "INTEGER) || ' ' || COUNT(*) FROM CTACLI WHERE "
                                   "APLICADO='000000000000' GROUP BY CODCABEZA, "
                                   "CAST(ROUND(SALDOML) AS INTEGER) ORDER BY CODCABEZA")),
            (QStringList{QStringLiteral("FC 40 ") + mitad, QStringLiteral("RC -60 ") + mitad}));
        EXPECT_TRUE(BaseIntegra(base->motor()));
    }
};

TEST_P(CuentasConsolidadasMatadas, MatadaYVueltaAEmpezarCadaComprobanteLlegaUnaVezConSuSaldo)
{
    // Killed after 50, 150 and 250 vouchers read, in turn; then left to its end.
    int matados = 0;
    for (const int lineas : {1, 3, 5}) {
        SCOPED_TRACE(lineas);
        QProcess p;
        empiezo(p);
        ASSERT_TRUE(p.waitForStarted());
        if (!MatoTrasLineas(p, lineas, kEsperaCuentas))
            break;
        ++matados;
        EXPECT_TRUE(BaseIntegra(base->motor()));
    }
    // The first kill at least fell inside a run.
    EXPECT_GT(matados, 0);
    QProcess ultimo;
    empiezo(ultimo);
    ASSERT_TRUE(ultimo.waitForStarted());
    EXPECT_FALSE(MatoTrasLineas(ultimo, 0));
    llegaronEnteros();
}

TEST_P(CuentasConsolidadasMatadas, DosPuestosImportandoElMismoArchivoAgreganCadaComprobanteUnaVez)
{
    QProcess uno;
    QProcess otro;
    empiezo(uno);
    empiezo(otro);
    ASSERT_TRUE(uno.waitForStarted() && otro.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return uno.state() == QProcess::NotRunning && otro.state() == QProcess::NotRunning; },
        kEsperaCuentas));
    for (QProcess *p : {&uno, &otro}) {
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        EXPECT_TRUE(p->readAllStandardOutput().contains("LISTO"));
    }
    llegaronEnteros();
}

TMOX_MOTORES_DE_PRUEBA(CuentasConsolidadasMatadas);

} // namespace
