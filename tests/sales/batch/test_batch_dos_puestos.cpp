// The batch run as other workstations meet it, on each engine: a run killed at random and
// started again until it ends (200 orders) leaves the database sound, no invoice in part, no
// document item invoiced twice and no number without its invoice; two runs started at once never
// both run; the database dying under a run, as a power cut leaves it, does no more harm than the
// kill.

#include "BatchDePrueba.h"
#include "FilasDePrueba.h"
#include "PuestoMatado.h"
#include "RutasDePrueba.h"
#include "ServidorQueCae.h"
#include "SesionesDelServidor.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using FacturasDePrueba::BatchDePrueba;

class BatchDosPuestos : public BatchDePrueba
{
protected:
    static constexpr int kDocumentos = 200;

    void SetUp() override
    {
        BatchDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (int n = 1; n <= kDocumentos; ++n)
            documento(n % 2 == 0 ? "0000001" : "0000002",
                      QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0')).toLatin1(),
                      {{"A1", 1}, {"A2", 2}});
    }
    QStringList argumentos() const
    {
        return {GetParam() == MotorDePrueba::Sqlite ? QStringLiteral("sqlite")
                                                    : QStringLiteral("postgres"),
                base->archivoSqlite()};
    }
    static QString programa()
    {
        return RutasDePrueba::ProgramaVecino(QStringLiteral("facturador_batch_de_prueba"));
    }
    // Every invoice whole, every item invoiced once at most, every number taken an invoice or
    // the one row still pending; how many invoices there are.
    int completas()
    {
        const int facturas = FilasDe(*ConexionGestion, QStringLiteral("ITCABEZA"));
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("ITITEMS")), 2 * facturas);
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("CTACLICOMP")), facturas);
        EXPECT_EQ(CuentaDe(*ConexionGestion,
                           QStringLiteral("SELECT COUNT(*) FROM PDITEMS WHERE BULTFAC > BULTPED")),
                  0);
        EXPECT_EQ(CuentaDe(*ConexionGestion,
                           QStringLiteral("SELECT COUNT(*) FROM PDCABEZA WHERE FACTURA IS NOT NULL "
                                          "AND FACTURA <> ''")),
                  facturas);
        EXPECT_EQ(stock("A1"), 10 - facturas);
        const int enEspera = pendientes();
        EXPECT_LE(enEspera, 1);
        EXPECT_EQ(funcionTablas(QStringLiteral("SI091FC0001A")).left(8).toInt(),
                  facturas + enEspera);
        return facturas;
    }
    // Every document invoiced once, every number of the row given once from the first on, and
    // nothing left pending.
    void todasUnaVez()
    {
        EXPECT_EQ(completas(), kDocumentos);
        EXPECT_EQ(pendientes(), 0);
        const QStringList n =
            columna(QStringLiteral("SELECT NROCOMP FROM ITCABEZA ORDER BY NROCOMP"));
        ASSERT_EQ(n.size(), kDocumentos);
        for (int i = 0; i < n.size(); ++i)
            ASSERT_EQ(n[i],
                      QStringLiteral("0001") + QString::number(i + 1).rightJustified(8, u'0'));
    }
    bool sana()
    {
        if (GetParam() != MotorDePrueba::Sqlite)
            return true;
        return ValorDe(*ConexionGestion, QStringLiteral("PRAGMA integrity_check")).toString() ==
               QLatin1String("ok");
    }
};

TEST_P(BatchDosPuestos, UnaCorridaMuertaAlAzarNoFacturaNadaDosVecesNiPierdeNumeros)
{
    constexpr int kVueltasMatadas = 30;
    int muertes = 0;
    const SesionesDelServidor::Anotadas sesiones(GetParam());
    for (int vuelta = 0; vuelta <= kVueltasMatadas; ++vuelta) {
        if (completas() == kDocumentos && pendientes() == 0)
            break;
        SCOPED_TRACE(vuelta);
        QProcess p;
        p.start(programa(), argumentos());
        ASSERT_TRUE(p.waitForStarted());
        // Killed once it has taken up a random number of documents, so that the kill falls
        // inside the run on any machine; the last round runs to its end.
        const int documentos = vuelta == kVueltasMatadas
                                   ? 0
                                   : QRandomGenerator::global()->bounded(1, kDocumentos * 3 / 4);
        if (MatoTrasLineas(p, documentos)) {
            ++muertes;
            // The dead run's session holds the company until the server lets it go.
            ASSERT_TRUE(sesiones.QuedanSolo());
        }
        ASSERT_TRUE(sana());
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_GT(muertes, 0);
    todasUnaVez();
}

TEST_P(BatchDosPuestos, DosCorridasALaVezNuncaCorrenJuntas)
{
    std::array<QProcess, 2> puestos;
    for (QProcess &p : puestos)
        p.start(programa(), argumentos());
    QList<int> salidas;
    for (QProcess &p : puestos) {
        ASSERT_TRUE(p.waitForFinished(900000));
        salidas << p.exitCode();
    }
    std::sort(salidas.begin(), salidas.end());
    // Both ended well: one after the other (the second found nothing left), or the second
    // refused while the first held the company.
    EXPECT_TRUE(salidas == (QList<int>{0, 0}) || salidas == (QList<int>{0, 6}))
        << salidas[0] << salidas[1];
    EXPECT_EQ(completas(), kDocumentos);
    EXPECT_EQ(pendientes(), 0);
}

TMOX_MOTORES_DE_PRUEBA(BatchDosPuestos);

// The database dies under the batch run, again and again: the server stopped in immediate mode,
// or the writes cut before the disk has them. Told that the connection was lost, the run ends;
// after each death the database is sound, no invoice in part, no item invoiced twice and every
// number an invoice or the one row pending, which the next run takes up; at the end every
// document is invoiced once, under every number once.
class BatchConServidorQueCae : public ServidorQueCae, public BatchDosPuestos
{
};

TEST_P(BatchConServidorQueCae, LaBaseQueCaeEnMedioDeLaCorridaNoFacturaNadaDosVecesNiPierdeNumeros)
{
    ASSERT_NO_FATAL_FAILURE(
        CaigoVariasVeces(programa(), argumentos(), [this] { return kDocumentos - completas(); }));
    todasUnaVez();
}

TMOX_MOTORES_DE_PRUEBA(BatchConServidorQueCae);

} // namespace
