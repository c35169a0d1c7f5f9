// A workstation killed at random while it writes Banco Galicia's files, and run again until it
// is done, on each engine: after each kill no bank file exists and nothing is marked, and no
// work file is left in the folder; the run that ends names the four files, whose lines are
// exactly the lines marked. And two workstation processes running the same tab of each bank
// at once: one set of files, each line marked once.

#include "PruebaFondos.h"
#include "PuestoMatado.h"
#include "RutasDePrueba.h"
#include "SoporteGalicia.h"
#include "Transaccion.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The code repeats every 4 lines and the supplier every 3, so each of their 12 combinations used
// here appears: 20 times for each supplier with "CD" and 60 with "CP". It is also the highest
// stage at which a run can be killed.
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
        // The two arrays run in step: supplier 0000001 gets "SB" with "12", 0000002 "AC" and
        // 0000003 "AB" with their own accounts.
        const char *formas[] = {"SB", "AC", "AB"};
        const char *cuentas[] = {"12", "CA1234567", "0070999030004012345678"};
        for (int s = 0; s < 3; ++s)
            inserto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,FORMAPAGO,CUENTA) "
                                   "VALUES (?,?,'30712345670',?,?)"),
                    {QString::number(s + 1).rightJustified(7, u'0'),
                     QString(QStringLiteral("Proveedor ") + QString::number(s + 1)),
                     QString::fromLatin1(formas[s]), QString::fromLatin1(cuentas[s])});
        // The lines have to be committed before a test starts another process, which would not see
        // them otherwise.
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
        // Hidden files are listed too, so that a leftover work file would show. The listing is
        // left out because the program writes it to the same folder without its being a bank file.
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
        // The upper bound is exclusive, so the stage goes from 1 to 240. Zero must stay out, as it
        // means running through without stopping; at 240 every line is written but the files are
        // not yet named.
        const int etapa = QRandomGenerator::global()->bounded(1, kLineas + 1);
        SCOPED_TRACE(etapa);
        ASSERT_NO_FATAL_FAILURE(CorroPuestoHastaLaEtapa(QStringLiteral("soporte_bancos_de_prueba"),
                                                        GetParam(), base->archivoSqlite(),
                                                        QString::number(etapa), "HECHO"));
        // Nothing is reset between rounds, so anything a killed run left behind would also reach
        // the following ones and the final run.
        EXPECT_TRUE(archivos().isEmpty()) << archivos().join(u' ').toStdString();
        EXPECT_EQ(marcadas(), 0);
        EXPECT_EQ(SoporteGalicia::UltimoArchivo(), 0);
    }
    ASSERT_NO_FATAL_FAILURE(CorroPuestoHastaLaEtapa(QStringLiteral("soporte_bancos_de_prueba"),
                                                    GetParam(), base->archivoSqlite(),
                                                    QStringLiteral("0"), "HECHO"));
    using SoporteGalicia::Clase;
    QStringList esperados;
    // With 240 lines the four files hold 245 line ends, from which four headers and one trailer
    // are taken off. They are opened without text mode so that each "\r\n" is counted as written.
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
    // The number goes from 0 to 3 while four files come out, so it does not advance once per file.
    EXPECT_EQ(SoporteGalicia::UltimoArchivo(), 3);
}

// Two workstations, two processes, on the same tab of each bank: the first holds after its
// fifth line while the second runs through; released, the first is refused. One set of files,
// the second's, and every line the bank takes marked once, by it: a third run finds nothing to
// send. Galicia's file numbers are the second's alone.
TEST_P(GaliciaMatado, DosProcesosEnLaMismaPestanaEnvianUnaSolaVez)
{
    // Starts the program with its own folder and bank, and returns at its first output line or its
    // end. Waiting for the end matters too: a run with nothing to send prints no line and would
    // otherwise use up the minute.
    const auto puesto = [this](QProcess &p, const char *banco, const QString &carpeta,
                               const char *etapa) {
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("TMOX_CARPETA_BANCOS"), carpeta);
        entorno.insert(QStringLiteral("TMOX_BANCO"), QLatin1String(banco));
        p.setProcessEnvironment(entorno);
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("soporte_bancos_de_prueba")),
                {GetParam() == MotorDePrueba::Postgres ? QStringLiteral("postgres")
                                                       : QStringLiteral("sqlite"),
                 base->archivoSqlite(), QLatin1String(etapa)});
        ASSERT_TRUE(p.waitForStarted());
        ASSERT_TRUE(QTest::qWaitFor(
            [&p] { return p.canReadLine() || p.state() == QProcess::NotRunning; }, 60000));
    };
    const auto termino = [](QProcess &p) {
        // waitForFinished returns false for a process that has already ended, so the state is
        // asked first.
        ASSERT_TRUE(p.state() == QProcess::NotRunning || p.waitForFinished(60000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    };
    // These are the names the program compares, except "galicia", which it reaches as its default;
    // a misspelt name would therefore run Galicia again.
    for (const char *banco :
         {"galicia", "citibank", "patagonia", "abnamro", "siete", "sieteplus", "cash", "hsbc"}) {
        SCOPED_TRACE(banco);
        // The previous bank's run left its marks, and with them this one would not start from the
        // full set of lines.
        ejecuto(QStringLiteral("UPDATE MOVFDOSI SET FECBANCO = NULL"));
        ejecuto(QStringLiteral("UPDATE PROVEEDO SET FECINFBCO = NULL"));
        // Separate folders show which run wrote what. The processes are declared last and so
        // destroyed first, which kills a held one before its folder is removed if an assertion
        // leaves early.
        QTemporaryDir carpetaPrimero, carpetaSegundo, carpetaTercero;
        QProcess primero, segundo, tercero;
        ASSERT_NO_FATAL_FAILURE(puesto(primero, banco, carpetaPrimero.path(), "5"));
        ASSERT_EQ(primero.readLine().trimmed(), QByteArray("RETENIDA"))
            << primero.readAllStandardError().toStdString();
        ASSERT_NO_FATAL_FAILURE(puesto(segundo, banco, carpetaSegundo.path(), "0"));
        ASSERT_NO_FATAL_FAILURE(termino(segundo));
        EXPECT_EQ(segundo.readLine().trimmed(), QByteArray("HECHO"))
            << segundo.readAllStandardError().toStdString();
        EXPECT_EQ(segundo.exitCode(), 0);
        // The line ends the wait of the held program, whose callback still answers false: the
        // refusal that follows is not a cancellation asked for by the test.
        primero.write("\n");
        ASSERT_NO_FATAL_FAILURE(termino(primero));
        EXPECT_EQ(primero.exitCode(), 4) << "the held run was not refused";
        EXPECT_TRUE(QString::fromUtf8(primero.readAllStandardOutput())
                        .contains(SoporteBancos::kOtroPuesto));

        const auto archivosEn = [](const QTemporaryDir &d) {
            QStringList l = QDir(d.path()).entryList(QDir::Files | QDir::Hidden);
            l.removeAll(QStringLiteral("listado.txt"));
            return l;
        };
        EXPECT_TRUE(archivosEn(carpetaPrimero).isEmpty())
            << archivosEn(carpetaPrimero).join(u' ').toStdString();
        EXPECT_FALSE(archivosEn(carpetaSegundo).isEmpty());
        // Not every bank need take all 240 lines, so the exact count is asked only of Galicia
        // below.
        EXPECT_GT(marcadas(), 0);
        ASSERT_NO_FATAL_FAILURE(puesto(tercero, banco, carpetaTercero.path(), "0"));
        ASSERT_NO_FATAL_FAILURE(termino(tercero));
        // Exit 5 means nothing to send; 0 would mean that lines were sent twice, and 4 a refusal.
        EXPECT_EQ(tercero.exitCode(), 5) << tercero.readAllStandardError().toStdString();
        if (qstrcmp(banco, "galicia") == 0) {
            EXPECT_EQ(archivosEn(carpetaSegundo).size(), 4);
            EXPECT_EQ(marcadas(), kLineas);
            EXPECT_EQ(SoporteGalicia::UltimoArchivo(), 3);
        }
    }
}

TMOX_MOTORES_DE_PRUEBA(GaliciaMatado);

} // namespace
