// The assignment of a dispatch or lot to an article's history, on SQLite and on PostgreSQL,
// against a history built by hand: which items and serials take it, the stock rebuilt per
// deposit, dispatch and lot, the article's flags and the dispatch's row, and a failure at any
// step leaving everything as it was.

#include "AsignacionDespacho.h"
#include "ClsDespacho.h"
#include "ConexionQueFalla.h"
#include "EmpresaDePrueba.h"
#include "OtroPuesto.h"
#include "Recordset.h"
#include "RutasDePrueba.h"
#include "Transaccion.h"

#include <QProcess>
#include <QTest>

#include <climits>

namespace {

const QString kCeros = QString::fromLatin1(ClsDespacho::kSinDato);

class AsignacionDeDespacho : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,DESPACHO,PARTIDA) VALUES "
                               "('A1','Articulo','N','N')"));
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('B1','Otro')"));
        // Deposit 01: an entry and an exit with neither dispatch nor lot, NULL and empty.
        // Deposit 02: dispatch D9 with a NULL and an empty lot, which the stock keys alike.
        // Deposit 03: in and out again, nothing left.
        const char *items[] = {
            "'0001','A1','01',NULL,NULL,'E',1,10,2", "'0002','A1','01','','','S',-1,3,1",
            "'0003','A1','02','D9',NULL,'E',1,5,0",  "'0004','A1','02','D9','','E',1,2,0",
            "'0005','A1','03',NULL,NULL,'E',1,4,0",  "'0006','A1','03',NULL,NULL,'S',-1,4,0",
            "'0007','B1','01',NULL,NULL,'E',1,8,0"};
        for (const char *item : items)
            ejecuto(QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                                   "ARTICULO,REGISTRO,DESPACHO,PARTIDA,ES,SIGNO,UNIDADES,PIEZAS) "
                                   "VALUES ('2026-05-04','EN','000100000001','X',") +
                    QLatin1String(item) + QLatin1Char(')'));
        // The stock as the postings left it, stale for the article.
        ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                               "BULTOS) VALUES ('A1','01','0','0',99,9)"));
        ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                               "BULTOS) VALUES ('B1','01','0','0',8,0)"));
        for (const char *serie : {"'S1',NULL,NULL", "'S2','D9',NULL"})
            ejecuto(QStringLiteral("INSERT INTO NROSERIE (ARTICULO,NUMERO,DESPACHO,PARTIDA) "
                                   "VALUES ('A1',") +
                    QLatin1String(serie) + QLatin1Char(')'));
    }
    AsignacionDespacho::Asignacion asignacion(const char *despacho, const char *partida) const
    {
        return {QStringLiteral("A1"),  QString::fromLatin1(despacho), QString::fromLatin1(partida),
                QStringLiteral("05"),  QStringLiteral("01"),          QDate(2026, 4, 20),
                QStringLiteral("2026")};
    }
    // Every row of the article's stock, "deposit/dispatch/lot=units:packages".
    QStringList stock()
    {
        return columna(QStringLiteral(
            "SELECT DEPOSITO || '/' || DESPACHO || '/' || PARTIDA || '=' || "
            "CAST(UNIDADES AS INTEGER) || ':' || CAST(BULTOS AS INTEGER) FROM STOCK ORDER BY "
            "ARTICULO, DEPOSITO, DESPACHO, PARTIDA"));
    }
    QStringList items()
    {
        return columna(QStringLiteral("SELECT ITEM || ':' || COALESCE(DESPACHO,'-') || ':' || "
                                      "COALESCE(PARTIDA,'-') FROM ITITEMS ORDER BY ITEM"));
    }
};

TEST_P(AsignacionDeDespacho, LosMovimientosSinNingunoLoTomanYElStockSeRehaceDeEllos)
{
    QStringList pasos;
    ASSERT_TRUE(AsignacionDespacho::Asigno(*ConexionGestion, asignacion("", "L1"),
                                           [&pasos](const QString &p) { pasos << p; }));
    EXPECT_EQ(pasos,
              QStringList({QStringLiteral("Actualizando Despacho/Partida en Items de Stock"),
                           QStringLiteral("Recalculando Saldos de Stock"),
                           QStringLiteral("Actualizando Despacho/Partida en Números de Serie"),
                           QStringLiteral("Actualizando Partida en Artículo"),
                           QStringLiteral("Insertando Despacho/Partida")}));
    EXPECT_EQ(items(), QStringList({"0001:" + kCeros + ":L1", "0002:" + kCeros + ":L1", "0003:D9:-",
                                    "0004:D9:", "0005:" + kCeros + ":L1", "0006:" + kCeros + ":L1",
                                    "0007:-:-"}));
    // Units and packages as the items' signed sums; deposit 03 nets to nothing.
    EXPECT_EQ(stock(), QStringList({"01/" + kCeros + "/L1=7:1", "02/D9/0=7:0", "01/0/0=8:0"}));
    EXPECT_EQ(columna(QStringLiteral("SELECT NUMERO || ':' || COALESCE(PARTIDA,'-') FROM NROSERIE "
                                     "ORDER BY NUMERO")),
              QStringList({QStringLiteral("S1:L1"), QStringLiteral("S2:-")}));
    EXPECT_EQ(columna(QStringLiteral("SELECT DESPACHO || PARTIDA FROM ARTICULO WHERE NUMERO='A1'")),
              QStringList{QStringLiteral("NS")});
    ClsDespacho d;
    d.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(d.Leer(QStringLiteral("A1"), {}, QStringLiteral("L1")));
    EXPECT_EQ(d.Origen(), QStringLiteral("05"));
    EXPECT_EQ(d.ADUANA(), QStringLiteral("01"));
    EXPECT_EQ(d.FECHADESP(), QDate(2026, 4, 20));
    EXPECT_EQ(d.ANIODESP(), QStringLiteral("2026"));
    EXPECT_EQ(d.FECENTRADA(), QDate::currentDate());
    EXPECT_EQ(d.OBSER(), QStringLiteral("Asignación Despacho/Partida"));
}

// A posting of the article meanwhile must wait for the stock rebuilt: the article is held
// before the first write, as every posting of several articles holds its own (SQLite's
// transaction holds the whole database from its begin).
TEST_P(AsignacionDeDespacho, ElArticuloSeTomaAntesDeLaPrimeraEscritura)
{
    ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
    ASSERT_TRUE(AsignacionDespacho::Asigno(*ConexionGestion, asignacion("", "L1")));
    ASSERT_FALSE(cuenta.sentencias().isEmpty());
    const QString primera = cuenta.sentencias().first();
    if (GetParam() == MotorDePrueba::Postgres) {
        EXPECT_TRUE(primera.contains(QLatin1String("FROM ARTICULO")) &&
                    primera.contains(QLatin1String("FOR UPDATE")))
            << primera.toStdString();
    } else {
        EXPECT_TRUE(primera.startsWith(QLatin1String("UPDATE ITITEMS"))) << primera.toStdString();
    }
}

TEST_P(AsignacionDeDespacho, UnaPartidaDeCerosNoEsPartida)
{
    EXPECT_EQ(AsignacionDespacho::Normalizado(QStringLiteral(" 0000 ")), kCeros);
    EXPECT_EQ(AsignacionDespacho::Normalizado(QString()), kCeros);
    EXPECT_EQ(AsignacionDespacho::Normalizado(QStringLiteral("0010")), QStringLiteral("0010"));
    ASSERT_TRUE(AsignacionDespacho::Asigno(*ConexionGestion, asignacion("D5", "0000")));
    EXPECT_EQ(columna(QStringLiteral("SELECT DESPACHO || PARTIDA FROM ARTICULO WHERE NUMERO='A1'")),
              QStringList{QStringLiteral("SN")});
    EXPECT_EQ(items().first(), "0001:D5:" + kCeros);
}

TEST_P(AsignacionDeDespacho, UnaFallaEnCualquierPasoDejaTodoComoEstaba)
{
    const QStringList stockAntes = stock();
    const QStringList itemsAntes = items();
    QStringList corrida;
    {
        Transaccion prueba(*ConexionGestion);
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        ASSERT_TRUE(AsignacionDespacho::Asigno(*ConexionGestion, asignacion("", "L1")));
        corrida = cuenta.sentencias();
        prueba.rollback();
    }
    ASSERT_EQ(stock(), stockAntes);
    int escrituras = 0;
    for (int n = 1; n <= corrida.size(); ++n) {
        // A read that fails ends the program; each write that fails is tried.
        if (corrida[n - 1].trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
            continue;
        ++escrituras;
        {
            ConexionQueFalla falla(*ConexionGestion, n);
            EXPECT_FALSE(AsignacionDespacho::Asigno(*ConexionGestion, asignacion("", "L1")))
                << corrida[n - 1].toStdString();
            EXPECT_TRUE(falla.fallo());
        }
        EXPECT_EQ(stock(), stockAntes) << corrida[n - 1].toStdString();
        EXPECT_EQ(items(), itemsAntes) << corrida[n - 1].toStdString();
        EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM DESPACHO")), 0);
    }
    EXPECT_GE(escrituras, 6) << "items, stock, serials, article and the dispatch's row";
    EXPECT_TRUE(finales.isEmpty());
}

// An assignment killed once its stock is rebuilt, before its commit, leaves the old stock and
// the items as they were: nothing of a rebuild half done.
TEST_P(AsignacionDeDespacho, UnaAsignacionMuertaAntesDeConfirmarDejaElStockViejo)
{
    const QStringList stockAntes = stock();
    const QStringList itemsAntes = items();
    QProcess vecino;
    vecino.start(RutasDePrueba::ProgramaVecino(QStringLiteral("vecino_asignacion")),
                 {GetParam() == MotorDePrueba::Sqlite ? QStringLiteral("sqlite")
                                                      : QStringLiteral("postgres"),
                  base->archivoSqlite(), QStringLiteral("asignar")});
    ASSERT_TRUE(QTest::qWaitFor(
        [&vecino] { return vecino.canReadLine() || vecino.state() == QProcess::NotRunning; },
        60000));
    ASSERT_EQ(vecino.readLine().trimmed(), QByteArray("rehecho"))
        << vecino.exitCode() << " " << vecino.readAllStandardError().toStdString()
        << vecino.readAllStandardOutput().toStdString();
    vecino.kill();
    ASSERT_TRUE(vecino.waitForFinished(60000));
    EXPECT_EQ(vecino.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(stock(), stockAntes);
    EXPECT_EQ(items(), itemsAntes);
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM DESPACHO")), 0);
}

TMOX_MOTORES_DE_PRUEBA(AsignacionDeDespacho);

// The two-workstation run, on PostgreSQL only: it watches the server's sessions.
class AsignacionEnDosPuestos : public AsignacionDeDespacho
{
};

// Another workstation posting the article while its stock is rebuilt waits for the
// assignment's end, and its units are then in the stock with the rebuilt rows.
TEST_P(AsignacionEnDosPuestos, UnPosteoDelArticuloEsperaYSusUnidadesQuedanEnElStock)
{
    OtroPuesto mirador(*base);
    ASSERT_TRUE(mirador.abierta()) << mirador.error().toStdString();
    const auto esperando = [&mirador] {
        return CuentaDe(mirador.conexion(),
                        QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE "
                                       "wait_event_type = 'Lock' AND datname = "
                                       "current_database()"));
    };
    QProcess vecino;
    ASSERT_TRUE(AsignacionDespacho::Asigno(
        *ConexionGestion, asignacion("", "L1"), [&](const QString &paso) {
            if (paso != QLatin1String("Recalculando Saldos de Stock"))
                return;
            vecino.start(
                RutasDePrueba::ProgramaVecino(QStringLiteral("vecino_asignacion")),
                {QStringLiteral("postgres"), base->archivoSqlite(), QStringLiteral("postear")});
            EXPECT_TRUE(QTest::qWaitFor([&] { return esperando() > 0; }, 60000))
                << "the posting waits on the article";
            EXPECT_EQ(vecino.state(), QProcess::Running);
        }));
    ASSERT_TRUE(vecino.waitForFinished(120000));
    EXPECT_EQ(vecino.exitCode(), 0) << vecino.readAllStandardError().toStdString();
    EXPECT_EQ(stock(),
              QStringList({"01/0/0=5:0", "01/" + kCeros + "/L1=7:1", "02/D9/0=7:0", "01/0/0=8:0"}));
    EXPECT_TRUE(items().contains(QStringLiteral("0099:-:-")));
}

INSTANTIATE_TEST_SUITE_P(, AsignacionEnDosPuestos, testing::Values(MotorDePrueba::Postgres),
                         NombreDeMotor);

} // namespace
