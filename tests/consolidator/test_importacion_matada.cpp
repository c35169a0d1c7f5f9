// An import of 2,000 articles and 5,000 prices killed at a random row and started again until
// it ends, the company on SQLite and on PostgreSQL: every row arrives whole and once, and the
// database stays sound.

#include "IntegridadDePrueba.h"
#include "RutasDePrueba.h"
#include "TemporariaDePrueba.h"
#include "Transaccion.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

namespace {

constexpr int kArticulos = 2000;
constexpr int kPrecios = 5000;
constexpr int kEsperaImportador = 120000;

class ImportacionConsolidadaMatada : public TemporariaDePrueba
{
protected:
    void SetUp() override
    {
        TemporariaDePrueba::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(abroTemporaria("G"));
        ASSERT_EQ(Consolidador::CreoTablaTemporaria(QStringLiteral("ARTICULO")),
                  QStringLiteral("S"));
        ASSERT_EQ(Consolidador::CreoTablaTemporaria(QStringLiteral("LISTAS")), QStringLiteral("S"));
        clsConexion &cn = *Consolidador::ConexionTemporaria;
        Transaccion carga(cn);
        for (int i = 0; i < kArticulos; ++i)
            ASSERT_TRUE(cn.Execute(
                QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,PPPML) "
                               "VALUES (?,?,?)"),
                QVariantList{numero(i), QString(QStringLiteral("Articulo ") + numero(i)), i}));
        for (int i = 0; i < kPrecios; ++i)
            ASSERT_TRUE(cn.Execute(
                QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,"
                               "PRECIO) VALUES (?,'0',?,?)"),
                QVariantList{numero(i % kArticulos),
                             QStringLiteral("%1").arg(i / kArticulos + 1, 2, 10, QLatin1Char('0')),
                             i + 0.5}));
        ASSERT_TRUE(carga.commit());
        cn.CloseDB();
    }
    static QString numero(int i) { return QStringLiteral("A%1").arg(i, 5, 10, QLatin1Char('0')); }

    // The importer started; killed once it has read `corte` rows, or left to its end. True when
    // it said it ended.
    bool importo(int corte)
    {
        QProcess p;
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("importador_consolidador_de_prueba")),
                {base->motor() == MotorDePrueba::Postgres ? QStringLiteral("postgres")
                                                          : QStringLiteral("sqlite"),
                 base->archivoSqlite(), carpeta.path() + QLatin1Char('/')});
        EXPECT_TRUE(p.waitForStarted());
        bool listo = false;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                while (p.canReadLine()) {
                    const QByteArray linea = p.readLine().trimmed();
                    if (linea == "LISTO")
                        listo = true;
                    else if (corte > 0 && linea.startsWith("FILA ") &&
                             linea.mid(5).toInt() >= corte)
                        return true;
                }
                return listo || p.state() == QProcess::NotRunning;
            },
            kEsperaImportador));
        if (!listo && p.state() != QProcess::NotRunning)
            p.kill();
        if (p.state() != QProcess::NotRunning)
            EXPECT_TRUE(p.waitForFinished(kEsperaImportador));
        while (p.canReadLine())
            listo = listo || p.readLine().trimmed() == "LISTO";
        return listo;
    }
};

TEST_P(ImportacionConsolidadaMatada, CadaFilaLlegaEnteraYUnaSolaVez)
{
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        const int corte = QRandomGenerator::global()->bounded(50, kArticulos + kPrecios);
        SCOPED_TRACE(corte);
        if (importo(corte))
            break;
    }
    ASSERT_TRUE(importo(0));
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ARTICULO")),
              QStringList{QString::number(kArticulos)});
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM LISTAS")),
              QStringList{QString::number(kPrecios)});
    // Whole rows: each with its own description and price, none with another's.
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ARTICULO WHERE DESCRIP = 'Articulo ' "
                                     "|| NUMERO AND PPPML = 0")),
              QStringList{QString::number(kArticulos)});
    EXPECT_EQ(columna(QStringLiteral("SELECT SUM(PRECIO) FROM LISTAS")).value(0).toDouble(),
              double(kPrecios) * (kPrecios - 1) / 2 + 0.5 * kPrecios);
    EXPECT_TRUE(BaseIntegra(base->motor()));
}

TMOX_MOTORES_DE_PRUEBA(ImportacionConsolidadaMatada);

} // namespace
