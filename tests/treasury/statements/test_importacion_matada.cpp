// A workstation killed at random while it writes the lines of a large bank file into a
// statement, on each engine: after each kill the statement holds none of them, and the import
// run again to its end writes them all.

#include "PruebaExtractos.h"
#include "PuestoMatado.h"
#include "Transaccion.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace PruebaImportacionMatada {

constexpr int kMovimientos = 5000;

class ImportacionMatada : public PruebaExtractos
{
protected:
    void SetUp() override
    {
        PruebaExtractos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        cuenta(QStringLiteral("BCO1"), QStringLiteral("B"));
        tabla(QStringLiteral("SI791017....."), QStringLiteral("Banco 017"));
        tabla(QStringLiteral("SI791017123"), QStringLiteral("CH"));
        codigoExtracto("CH", QStringLiteral("CH D 8"));
        inserto(QStringLiteral("INSERT INTO EXTRACTC (FECHA,CUENTA,SALDOANT,SALDOACT) VALUES "
                               "(?,'BCO1',0,0)"),
                {QDate(2024, 3, 31)});
        QFile f(QDir(m_carpeta.path()).filePath(QStringLiteral("DNCTAS.DAT")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (int i = 1; i <= kMovimientos; ++i) {
            const QByteArray dia = QByteArray::number(1 + i % 28).rightJustified(2, '0');
            const QByteArray importe = QByteArray::number(100 + i).rightJustified(17, '0');
            const QByteArray numero = QByteArray::number(i).rightJustified(8, '0');
            QByteArray r(55, ' ');
            r.replace(0, 14, QByteArray(QByteArray("M01702202403") + dia));
            r.replace(22, 18, QByteArray(QByteArray("D") + importe));
            r.replace(44, 11, QByteArray(numero + QByteArray("123")));
            f.write(QByteArray(r + QByteArray("\r\n")));
        }
        qputenv("TMOX_CARPETA_EXTRACTO", m_carpeta.path().toUtf8());
    }
    void TearDown() override
    {
        qunsetenv("TMOX_CARPETA_EXTRACTO");
        PruebaExtractos::TearDown();
    }
    int renglones() { return filas(QStringLiteral("SELECT COUNT(*) FROM EXTRACTI")); }

    QTemporaryDir m_carpeta;
};

TEST_P(ImportacionMatada, MatadaYVueltaACorrerHastaTerminar)
{
    // Its progress is told once at the start and once per record read, then once per line
    // written: the kill falls among the writes.
    const int leidos = kMovimientos + 1;
    for (int vez = 0; vez < 3; ++vez) {
        const int etapa = leidos + QRandomGenerator::global()->bounded(1, kMovimientos + 1);
        SCOPED_TRACE(etapa);
        ASSERT_NO_FATAL_FAILURE(CorroPuestoHastaLaEtapa(QStringLiteral("importador_de_prueba"),
                                                        GetParam(), base->archivoSqlite(),
                                                        QString::number(etapa), "HECHO"));
        EXPECT_EQ(renglones(), 0);
    }
    ASSERT_NO_FATAL_FAILURE(CorroPuestoHastaLaEtapa(QStringLiteral("importador_de_prueba"),
                                                    GetParam(), base->archivoSqlite(),
                                                    QStringLiteral("0"), "HECHO"));
    EXPECT_EQ(renglones(), kMovimientos);
    EXPECT_EQ(campo(QStringLiteral("SELECT MAX(RNG) FROM EXTRACTI")).toString(),
              QStringLiteral("5000"));
}

TMOX_MOTORES_DE_PRUEBA(ImportacionMatada);

} // namespace PruebaImportacionMatada
