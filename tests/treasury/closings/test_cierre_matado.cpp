// A workstation killed inside a purge of 5000 fund movements, or inside the import of 10000
// transfer records, leaves nothing half done on either engine: every movement stays, or none
// comes in, and the database is sound; run through in its own process, the work is done.

#include "PruebaCierres.h"
#include "PuestoMatado.h"
#include "Transaccion.h"
#include "TransferenciaFondos.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

constexpr int kMovimientos = 5000;

class CierreMatado : public PruebaCierres
{
protected:
    void SetUp() override
    {
        PruebaCierres::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Transaccion t(*ConexionGestion);
        for (int i = 1; i <= kMovimientos; ++i) {
            const QString numero = QString::number(i).rightJustified(8, u'0');
            const QDate fecha = QDate(2026, 3, 1).addDays(i % 28);
            cabeza(fecha, QStringLiteral("OP"), numero);
            renglon(fecha, QStringLiteral("OP"), numero, QStringLiteral("0001"),
                    QStringLiteral("CAJA"), 10);
            renglon(fecha, QStringLiteral("OP"), numero, QStringLiteral("0002"),
                    QStringLiteral("CONTRA"), -10);
        }
        ASSERT_TRUE(t.commit());
    }
    void TearDown() override
    {
        qunsetenv("TMOX_CIERRE_FONDOS");
        PruebaCierres::TearDown();
    }
    int movimientos() { return filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSC")); }
    int lineas() { return filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI")); }
};

TEST_P(CierreMatado, UnaDepuracionMatadaNoBorraNada)
{
    qputenv("TMOX_CIERRE_FONDOS", "depura");
    ASSERT_NO_FATAL_FAILURE(CorroPuestoHastaLaEtapa(QStringLiteral("cierre_fondos_de_prueba"),
                                                    GetParam(), base->archivoSqlite(),
                                                    QStringLiteral("7500"), "HECHO"));
    EXPECT_EQ(movimientos(), kMovimientos);
    EXPECT_EQ(lineas(), 2 * kMovimientos);
    ASSERT_NO_FATAL_FAILURE(CorroPuestoHastaLaEtapa(QStringLiteral("cierre_fondos_de_prueba"),
                                                    GetParam(), base->archivoSqlite(),
                                                    QStringLiteral("0"), "HECHO"));
    // The summary movement alone: cash and the counter line.
    EXPECT_EQ(movimientos(), 1);
    EXPECT_EQ(lineas(), 2);
}

TEST_P(CierreMatado, UnaImportacionMatadaNoDejaNadaAMedias)
{
    Cierres::ParametrosTransferencia p;
    p.desde = QDate(2026, 1, 1);
    p.hasta = QDate(2026, 12, 31);
    p.archivo = QStringLiteral("FDSTRA");
    ASSERT_TRUE(Cierres::ExportoMovimientos(p, {}));
    ASSERT_EQ(QFile(base->carpeta() + QStringLiteral("FDSTRA.DAT")).size(), 2 * kMovimientos * 440);
    ejecuto(QStringLiteral("DELETE FROM MOVFDOSI"));
    ejecuto(QStringLiteral("DELETE FROM MOVFDOSC"));
    qputenv("TMOX_CIERRE_FONDOS",
            (QStringLiteral("importa:") + base->carpeta() + QStringLiteral("FDSTRA")).toUtf8());
    // The check pass asks once a record; the import pass once a new movement.
    ASSERT_NO_FATAL_FAILURE(CorroPuestoHastaLaEtapa(
        QStringLiteral("cierre_fondos_de_prueba"), GetParam(), base->archivoSqlite(),
        QString::number(2 * kMovimientos + kMovimientos / 2), "HECHO"));
    EXPECT_EQ(movimientos(), 0);
    EXPECT_EQ(lineas(), 0);
    ASSERT_NO_FATAL_FAILURE(CorroPuestoHastaLaEtapa(QStringLiteral("cierre_fondos_de_prueba"),
                                                    GetParam(), base->archivoSqlite(),
                                                    QStringLiteral("0"), "HECHO"));
    EXPECT_EQ(movimientos(), kMovimientos);
    EXPECT_EQ(lineas(), 2 * kMovimientos);
}

TMOX_MOTORES_DE_PRUEBA(CierreMatado);

} // namespace
