// A workstation killed at random while it writes Banco Galicia's files, and run again until it
// is done, on each engine: after each kill no bank file exists and nothing is marked, and no
// work file is left in the folder; the run that ends names the four files, whose lines are
// exactly the lines marked.

#include "PruebaFondos.h"
#include "PuestoMatado.h"
#include "SoporteGalicia.h"
#include "Transaccion.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr int kLineas = 240;

class GaliciaMatado : public PruebaFondos
{
protected:
    void SetUp() override
    {
        PruebaFondos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        cuenta(QStringLiteral("BCO1"), QStringLiteral("B"));
        const char *formas[] = {"SB", "AC", "AB"};
        const char *cuentas[] = {"12", "CA1234567", "0070999030004012345678"};
        for (int s = 0; s < 3; ++s)
            inserto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,FORMAPAGO,CUENTA) "
                                   "VALUES (?,?,'30712345670',?,?)"),
                    {QString::number(s + 1).rightJustified(7, u'0'),
                     QString(QStringLiteral("Proveedor ") + QString::number(s + 1)),
                     QString::fromLatin1(formas[s]), QString::fromLatin1(cuentas[s])});
        Transaccion t(*ConexionGestion);
        for (int i = 1; i <= kLineas; ++i)
            inserto(QStringLiteral("INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,"
                                   "CUENTA,DH,IMPLOCAL,IMPSLOCAL,IMPEXTR,IMPSEXTR,CODCOMP,COPASOC,"
                                   "CTAASOC,FVTO) VALUES (?,'OP','0001',?,'X','0001','BCO1','H',?,"
                                   "?,0,0,?,'P',?,?)"),
                    {QDate(2026, 3, 1 + i % 28), QString::number(i).rightJustified(8, u'0'),
                     10.0 + i, -10.0 - i, i % 4 == 0 ? QStringLiteral("CD") : QStringLiteral("CP"),
                     QString::number(1 + i % 3).rightJustified(7, u'0'), QDate(2026, 4, 30)});
        ASSERT_TRUE(t.commit());
        qputenv("TMOX_CARPETA_BANCOS", m_carpeta.path().toUtf8());
    }
    void TearDown() override
    {
        qunsetenv("TMOX_CARPETA_BANCOS");
        PruebaFondos::TearDown();
    }
    QStringList archivos() const
    {
        QStringList l = QDir(m_carpeta.path()).entryList(QDir::Files | QDir::Hidden);
        l.removeAll(QStringLiteral("listado.txt"));
        return l;
    }
    int marcadas()
    {
        return filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECBANCO IS NOT NULL"));
    }

    QTemporaryDir m_carpeta;
};

TEST_P(GaliciaMatado, MatadoYVueltoACorrerHastaTerminar)
{
    for (int vez = 0; vez < 3; ++vez) {
        const int etapa = QRandomGenerator::global()->bounded(1, kLineas + 1);
        SCOPED_TRACE(etapa);
        ASSERT_NO_FATAL_FAILURE(CorroPuestoHastaLaEtapa(QStringLiteral("galicia_de_prueba"),
                                                        GetParam(), base->archivoSqlite(),
                                                        QString::number(etapa), "HECHO"));
        EXPECT_TRUE(archivos().isEmpty()) << archivos().join(u' ').toStdString();
        EXPECT_EQ(marcadas(), 0);
        EXPECT_EQ(SoporteGalicia::UltimoArchivo(), 0);
    }
    ASSERT_NO_FATAL_FAILURE(CorroPuestoHastaLaEtapa(QStringLiteral("galicia_de_prueba"), GetParam(),
                                                    base->archivoSqlite(), QStringLiteral("0"),
                                                    "HECHO"));
    using SoporteGalicia::Clase;
    QStringList esperados;
    int lineas = 0;
    for (Clase c :
         {Clase::Cheque, Clase::ChequeDiferido, Clase::Acreditacion, Clase::Transferencia}) {
        esperados << SoporteGalicia::Archivo(c);
        QFile f(m_carpeta.filePath(SoporteGalicia::Archivo(c)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        // Less the header, and the transfers' trailer.
        lineas += f.readAll().count("\r\n") - (c == Clase::Transferencia ? 2 : 1);
    }
    esperados.sort();
    QStringList hechos = archivos();
    hechos.sort();
    EXPECT_EQ(hechos, esperados);
    EXPECT_EQ(lineas, kLineas);
    EXPECT_EQ(marcadas(), kLineas);
    EXPECT_EQ(SoporteGalicia::UltimoArchivo(), 3);
}

TMOX_MOTORES_DE_PRUEBA(GaliciaMatado);

} // namespace
