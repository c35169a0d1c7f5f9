// The purge of goods vouchers on SQLite and on PostgreSQL: what is left of each article, deposit,
// dispatch and lot at the date becomes one summary item per direction, the history up to the
// date goes, the stock stays as the remaining items add up, and a failure, a cancel or another
// run of the company leaves everything as it was; the notice mail only after the commit.

#include "AvisosDePrueba.h"
#include "ConexionQueFalla.h"
#include "CorridaExclusiva.h"
#include "DatosGenerales.h"
#include "DepuracionMovimientosStock.h"
#include "DiferenciasInventario.h"
#include "EmpresaAuditada.h"
#include "OtroPuesto.h"
#include "Recordset.h"
#include "RutasDePrueba.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

namespace DM = DepuracionMovimientosStock;

const QDate kHasta(2026, 3, 31);

class DepuracionStock : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos = DatosGenerales;
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.DecimalBultos = 2;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalPreciosME = 2;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.Sucursal = QStringLiteral("0001");
        codigo(QStringLiteral("DE"), 'E');
        codigo(QStringLiteral("DS"), 'S');
    }
    void TearDown() override
    {
        ConexionGestion->Talle = false;
        DatosGenerales = m_datos;
        EmpresaAuditada::TearDown();
    }
    void codigo(const QString &cod, char sentido)
    {
        QString f(100, QLatin1Char(' '));
        f.replace(0, 15, QStringLiteral("DEPURADOS %1").arg(cod).leftJustified(15));
        f.replace(15, 2, QStringLiteral("VM"));
        f[18] = QLatin1Char('1');
        f[21] = QLatin1Char(sentido);
        filaTablas(QStringLiteral("SI121") + cod, f);
    }
    // One item of its own voucher (and its header and a serial of it): sign by the direction,
    // 0 when annulled.
    void item(const QDate &fecha, const QString &articulo, const QString &deposito, char es,
              double unidades, double talle0 = 0, double talle1 = 0, bool anulado = false)
    {
        const QString nro = QStringLiteral("0001%1").arg(++m_numero, 8, 10, QLatin1Char('0'));
        const int signo = anulado ? 0 : es == 'S' ? -1 : 1;
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,"
                           "REGISTRO,DESPACHO,PARTIDA,ES,SIGNO,UNIDADES,BULTOS,PIEZAS,CANTALLE00,"
                           "CANTALLE01,PPPML,PPPME,GRAVT1ML,NOGRAVT1ML,FECANULACION) VALUES "
                           "(?,'MV',?,'X','0001',?,?,'0','0',?,?,?,0,0,?,?,10,1,?,0,?)"),
            {fecha, nro, articulo, deposito, QString(QLatin1Char(es)), signo, unidades, talle0,
             talle1, unidades * 10,
             anulado ? QVariant(fecha) : QVariant(QMetaType(QMetaType::QDate))}));
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA) VALUES "
                           "(?,'MV',?,'X')"),
            {fecha, nro}));
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,NROSERIE,"
                           "ARTICULO) VALUES (?,'MV',?,'X','0001',?,?)"),
            {fecha, nro, nro, articulo}));
    }
    // What every article, deposit, dispatch and lot holds by its items, all dates.
    std::map<QString, double> saldos()
    {
        Recordset rst = LecturaDe(
            *ConexionGestion,
            QStringLiteral("SELECT ARTICULO, REGISTRO, SUM(UNIDADES*SIGNO), SUM(CANTALLE00*SIGNO), "
                           "SUM(CANTALLE01*SIGNO) FROM ITITEMS GROUP BY ARTICULO, REGISTRO"));
        std::map<QString, double> s;
        for (; !rst.Eof(); rst.MoveNext())
            for (int t = 0; t < 3; ++t)
                if (rst.Fields(2 + t).toDouble() != 0)
                    s[rst.Fields(0).toString().trimmed() + QLatin1Char('/') +
                      rst.Fields(1).toString().trimmed() + QLatin1Char('/') + QString::number(t)] =
                        rst.Fields(2 + t).toDouble();
        return s;
    }
    // "code/item/article/deposit/sign/units/size 0/size 1" of the summary items.
    QStringList resumenes()
    {
        Recordset rst =
            LecturaDe(*ConexionGestion,
                      QStringLiteral("SELECT CODMOV, ITEM, ARTICULO, REGISTRO, SIGNO, "
                                     "UNIDADES, CANTALLE00, CANTALLE01 FROM ITITEMS "
                                     "WHERE CODMOV IN ('DE','DS') ORDER BY CODMOV, NROCOMP, "
                                     "ITEM"));
        QStringList filas;
        for (; !rst.Eof(); rst.MoveNext()) {
            QStringList f;
            for (int c = 0; c < 8; ++c)
                f << (c < 4 ? rst.Fields(c).toString().trimmed()
                            : QString::number(rst.Fields(c).toDouble()));
            filas << f.join(QLatin1Char('/'));
        }
        return filas;
    }
    int cuenta(const char *tabla)
    {
        return CuentaDe(*ConexionGestion,
                        QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabla));
    }
    static DM::Pedido pedido() { return {kHasta, QStringLiteral("DE"), QStringLiteral("DS")}; }

    struct DatosGenerales m_datos;
    int m_numero = 0;
};

TEST_P(DepuracionStock, LoQueQuedaDeCadaCombinacionSeResumeYLaHistoriaSeVa)
{
    ConexionGestion->Talle = true;
    const QDate enero(2026, 1, 10), febrero(2026, 2, 1), abril(2026, 4, 1);
    item(enero, QStringLiteral("A"), QStringLiteral("01"), 'E', 5, 5);
    item(febrero, QStringLiteral("A"), QStringLiteral("01"), 'S', 5, 5); // nothing left
    item(enero, QStringLiteral("B"), QStringLiteral("01"), 'E', 2, 2);
    item(febrero, QStringLiteral("B"), QStringLiteral("01"), 'S', 2, 0, 2); // +2/-2: kept
    item(enero, QStringLiteral("C"), QStringLiteral("01"), 'E', 10, 10);
    item(febrero, QStringLiteral("C"), QStringLiteral("01"), 'S', 3, 3);
    item(enero, QStringLiteral("C"), QStringLiteral("02"), 'E', 4, 4);
    item(febrero, QStringLiteral("C"), QStringLiteral("02"), 'S', 4, 4); // nothing left
    item(enero, QStringLiteral("D"), QStringLiteral("01"), 'E', 7, 7);
    item(enero, QStringLiteral("D"), QStringLiteral("01"), 'E', 100, 100, 0, true); // annulled
    item(abril, QStringLiteral("D"), QStringLiteral("01"), 'S', 1, 1);              // after
    ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                           "BULTOS) VALUES ('C','01','0','0',7,0)"));
    const std::map<QString, double> antes = saldos();

    ASSERT_EQ(DM::Proceso(pedido()), DM::Resultado::Terminado);
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado"));
    EXPECT_EQ(resumenes(), (QStringList{QStringLiteral("DE/0001/B/01/1/2/2/0"),
                                        QStringLiteral("DE/0002/C/01/1/10/10/0"),
                                        QStringLiteral("DE/0003/D/01/1/7/7/0"),
                                        QStringLiteral("DS/0001/B/01/-1/2/0/2"),
                                        QStringLiteral("DS/0002/C/01/-1/3/3/0")}));
    EXPECT_EQ(saldos(), antes) << "every combination holds what its items held";
    EXPECT_EQ(columna(QStringLiteral("SELECT CODMOV || '/' || NROCOMP || '/' || LEYENDA FROM "
                                     "ITCABEZA WHERE CODMOV <> 'MV' ORDER BY CODMOV")),
              (QStringList{QStringLiteral("DE/000100000001/Depurados al 31/03/2026"),
                           QStringLiteral("DS/000100000002/Depurados al 31/03/2026")}));
    EXPECT_EQ(CuentaDe(*ConexionGestion,
                       QStringLiteral("SELECT COUNT(*) FROM ITITEMS WHERE CODMOV = 'MV'")),
              1)
        << "only the voucher after the date stays";
    EXPECT_EQ(cuenta("ITSERIE"), 1);
    EXPECT_EQ(CuentaDe(*ConexionGestion,
                       QStringLiteral("SELECT COUNT(*) FROM ITCABEZA WHERE CODMOV = 'MV'")),
              1);
    EXPECT_EQ(ValorDe(*ConexionGestion, QStringLiteral("SELECT UNIDADES FROM STOCK")).toDouble(), 7)
        << "the stock is not touched";
    EXPECT_DOUBLE_EQ(ValorDe(*ConexionGestion, QStringLiteral("SELECT PPPML FROM ITITEMS WHERE "
                                                              "CODMOV = 'DE' AND ARTICULO = 'C'"))
                         .toDouble(),
                     10);
    EXPECT_EQ(columna(QStringLiteral("SELECT MENU || '/' || OPERACION || '/' || CLAVE FROM "
                                     "AUDITA WHERE TABLA = 'ITITEMS'")),
              QStringList{QStringLiteral("ST/D/31/03/2026")});
}

// An annulled item is no movement even where its sign was kept: its key is judged by the live
// items alone, so what they hold is summarised and not lost with the history.
TEST_P(DepuracionStock, UnItemAnuladoConSignoNoVuelveCeroElSaldo)
{
    const QDate enero(2026, 1, 10), febrero(2026, 2, 1);
    item(enero, QStringLiteral("E"), QStringLiteral("01"), 'E', 5);
    item(febrero, QStringLiteral("E"), QStringLiteral("01"), 'S', 5, 0, 0, true);
    ejecuto(QStringLiteral("UPDATE ITITEMS SET SIGNO = -1 WHERE FECANULACION IS NOT NULL"));

    ASSERT_EQ(DM::Proceso(pedido()), DM::Resultado::Terminado);
    EXPECT_EQ(resumenes(), QStringList{QStringLiteral("DE/0001/E/01/1/5/0/0")});
}

TEST_P(DepuracionStock, QuinientosResumenesPorComprobante)
{
    {
        Transaccion t(*ConexionGestion);
        for (int n = 1; n <= 501; ++n)
            item(QDate(2026, 1, 5), QStringLiteral("N%1").arg(n, 4, 10, QLatin1Char('0')),
                 QStringLiteral("01"), 'E', 1);
        ASSERT_TRUE(t.commit());
    }
    ASSERT_EQ(DM::Proceso(pedido()), DM::Resultado::Terminado);
    EXPECT_EQ(
        columna(QStringLiteral("SELECT NROCOMP || '/' || COUNT(*) || '/' || MIN(ITEM) || '/' "
                               "|| MAX(ITEM) FROM ITITEMS GROUP BY NROCOMP ORDER BY NROCOMP")),
        (QStringList{QStringLiteral("000100000001/500/0001/0500"),
                     QStringLiteral("000100000002/1/0001/0001")}));
    EXPECT_EQ(cuenta("ITCABEZA"), 2);
}

// The purge's notice, at a real SMTP server on this machine.
class DepuracionStockAvisada : public DepuracionStock
{
protected:
    void SetUp() override
    {
        DepuracionStock::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_avisos = std::make_unique<AvisosDePrueba>(
            QStringLiteral("DEPOSITO"), QStringList{QStringLiteral("2040113")},
            QStringLiteral("stock@firma.com.ar"), [this](const QString &s) { ejecuto(s); });
        ASSERT_TRUE(m_avisos->listo());
    }
    void TearDown() override
    {
        m_avisos.reset();
        DepuracionStock::TearDown();
    }
    std::unique_ptr<AvisosDePrueba> m_avisos;
};

TEST_P(DepuracionStockAvisada, UnaEscrituraQueFallaDejaTodoComoEstabaYSoloLoConfirmadoSeAvisa)
{
    item(QDate(2026, 1, 10), QStringLiteral("A"), QStringLiteral("01"), 'E', 5);
    item(QDate(2026, 2, 10), QStringLiteral("A"), QStringLiteral("01"), 'S', 2);
    item(QDate(2026, 1, 10), QStringLiteral("B"), QStringLiteral("01"), 'E', 1);
    // The writes of a purge, found on one that is then undone (the second such run: the first
    // also reads what the company keeps read once); the numbering's own row is left out, as
    // the numbering takes its number another way when that write is refused, and so is the
    // audit row, which stops nothing when refused.
    const auto escriturasDeUnaCorrida = [] {
        std::vector<int> escrituras;
        Transaccion t(*ConexionGestion);
        ConexionQueFalla cuenta(*ConexionGestion, 1 << 30);
        EXPECT_EQ(DM::Proceso(pedido()), DM::Resultado::Terminado);
        for (int n = 0; n < cuenta.sentencias().size(); ++n) {
            const QString s = cuenta.sentencias().at(n).trimmed();
            if (!s.startsWith(QLatin1String("SELECT")) && !s.startsWith(QLatin1String("LOCK")) &&
                !s.contains(QLatin1String(" TABLAS ")) && !s.contains(QLatin1String("AUDITA")))
                escrituras.push_back(n + 1);
        }
        return escrituras;
    };
    escriturasDeUnaCorrida();
    const std::vector<int> escrituras = escriturasDeUnaCorrida();
    ASSERT_GE(escrituras.size(), 7u) << "three deletes, two headers, three items";
    const qsizetype avisados = m_avisos->recibidos().size();
    for (int n : escrituras) {
        ConexionQueFalla falla(*ConexionGestion, n);
        EXPECT_EQ(DM::Proceso(pedido()), DM::Resultado::Interrumpido);
        SCOPED_TRACE(falla.sentencias().last().toStdString());
        EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Interrumpido"));
        EXPECT_EQ(cuenta("ITITEMS"), 3);
        EXPECT_EQ(cuenta("ITCABEZA"), 3);
        EXPECT_EQ(cuenta("ITSERIE"), 3);
        EXPECT_EQ(cuenta("AUDITA"), 0);
    }
    EXPECT_EQ(m_avisos->recibidos().size(), avisados) << "nothing purged, nothing told";
    ASSERT_EQ(DM::Proceso(pedido()), DM::Resultado::Terminado);
    const QList<QJsonObject> r = m_avisos->recibidos();
    ASSERT_EQ(r.size(), avisados + 1);
    EXPECT_TRUE(r.last()[QStringLiteral("texto")].toString().contains(
        QStringLiteral("Hasta Fecha: 31/03/2026")));
    EXPECT_EQ(cuenta("ITITEMS"), 3) << "two summaries of A and one of B";
}

TEST_P(DepuracionStock, UnaCancelacionConfirmadaNoDepuraNada)
{
    item(QDate(2026, 1, 10), QStringLiteral("A"), QStringLiteral("01"), 'E', 5);
    dialogos.respondo(Dialogos::Respuesta::Si);
    DM::Avance avance;
    avance.cancelacionPedida = [] { return true; };
    EXPECT_EQ(DM::Proceso(pedido(), avance), DM::Resultado::Interrumpido);
    EXPECT_EQ(cuenta("ITITEMS"), 1);
    EXPECT_EQ(cuenta("AUDITA"), 0);
}

// Another workstation's run holds the company's run mark: a purge or a generation of differences
// here is refused at once and writes nothing, and runs once the mark is gone.
TEST_P(DepuracionStock, OtraCorridaEnCursoRechazaEstaSinEscribir)
{
    item(QDate(2026, 1, 10), QStringLiteral("A"), QStringLiteral("01"), 'E', 5);
    ejecuto(QStringLiteral("INSERT INTO INVENTAR (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,FECHA,"
                           "STOCK,BULTOS) VALUES ('A','01','0','0','2026-01-20',1,0)"));
    DiferenciasInventario::Pedido diferencias;
    diferencias.depositos = {QStringLiteral("01")};
    diferencias.desdeFecha = QDate(2026, 1, 1);
    diferencias.hastaFecha = QDate(2026, 12, 31);
    diferencias.generar = true;
    diferencias.fechaToma = true;
    diferencias.sucursal = QStringLiteral("0001");
    diferencias.codigoEntrada = QStringLiteral("DE");
    diferencias.codigoSalida = QStringLiteral("DS");
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    {
        const CorridaExclusiva::Marca suya(otro.conexion(), DM::kTitulo);
        ASSERT_TRUE(suya.Tomada());
        EXPECT_EQ(DM::Proceso(pedido()), DM::Resultado::Ocupado);
        EXPECT_EQ(dialogos.mostrados().last().texto, CorridaExclusiva::kOcupada);
        EXPECT_EQ(DiferenciasInventario::ProcesoDiferencias(diferencias, nullptr),
                  DiferenciasInventario::Resultado::Ocupado);
        EXPECT_EQ(cuenta("ITITEMS"), 1);
        EXPECT_EQ(cuenta("AUDITA"), 0);
    }
    // The mark goes with its run, and another company's run (its own schema or file) is no
    // hindrance, even when both companies share one database server.
    BaseDePrueba otraEmpresa(GetParam());
    clsConexion ajena;
    otraEmpresa.configuro(ajena);
    ajena.MostrarErrores = ConexionGestion->MostrarErrores;
    ajena.NMOD = ConexionGestion->NMOD;
    ASSERT_TRUE(ajena.OpenDB(QStringLiteral("Prueba"))) << ajena.ErrDescription().toStdString();
    const CorridaExclusiva::Marca deLaOtra(ajena, DM::kTitulo);
    ASSERT_TRUE(deLaOtra.Tomada());
    EXPECT_EQ(DM::Proceso(pedido()), DM::Resultado::Terminado);
}

// A run started from this same workstation's connection while one of its own holds the mark
// (a second window, a run started again from a notice) is refused as another workstation's is;
// once the first ends, the mark is free again.
TEST_P(DepuracionStock, UnaSegundaCorridaDelMismoPuestoSeRechazaMientrasLaPrimeraSigue)
{
    item(QDate(2026, 1, 10), QStringLiteral("A"), QStringLiteral("01"), 'E', 5);
    ejecuto(QStringLiteral("INSERT INTO INVENTAR (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,FECHA,"
                           "STOCK,BULTOS) VALUES ('A','01','0','0','2026-01-20',1,0)"));
    DiferenciasInventario::Pedido diferencias;
    diferencias.depositos = {QStringLiteral("01")};
    diferencias.desdeFecha = QDate(2026, 1, 1);
    diferencias.hastaFecha = QDate(2026, 12, 31);
    diferencias.generar = true;
    diferencias.fechaToma = true;
    diferencias.sucursal = QStringLiteral("0001");
    diferencias.codigoEntrada = QStringLiteral("DE");
    diferencias.codigoSalida = QStringLiteral("DS");
    {
        const CorridaExclusiva::Marca primera(*ConexionGestion, DM::kTitulo);
        ASSERT_TRUE(primera.Tomada());
        {
            const CorridaExclusiva::Marca segunda(*ConexionGestion, DM::kTitulo);
            EXPECT_FALSE(segunda.Tomada());
        }
        EXPECT_EQ(DM::Proceso(pedido()), DM::Resultado::Ocupado);
        EXPECT_EQ(dialogos.mostrados().last().texto, CorridaExclusiva::kOcupada);
        EXPECT_EQ(DiferenciasInventario::ProcesoDiferencias(diferencias, nullptr),
                  DiferenciasInventario::Resultado::Ocupado);
        EXPECT_EQ(cuenta("ITITEMS"), 1);
        EXPECT_EQ(cuenta("AUDITA"), 0);
        // A refused mark gives back nothing it did not take: the first still holds.
        OtroPuesto otro(*base);
        ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
        const CorridaExclusiva::Marca ajena(otro.conexion(), DM::kTitulo);
        EXPECT_FALSE(ajena.Tomada());
    }
    EXPECT_EQ(DM::Proceso(pedido()), DM::Resultado::Terminado);
}

TMOX_MOTORES_DE_PRUEBA(DepuracionStock);
TMOX_MOTORES_DE_PRUEBA(DepuracionStockAvisada);

// The two-workstation runs, on PostgreSQL only: they watch the server's lock table.
class DepuracionStockEnDosPuestos : public DepuracionStock
{
};

// A voucher dated before the purge date that another workstation posts while the purge runs
// waits for the purge's end, then stands whole: the purge read and deleted what was there when
// it held the tables, and the voucher came after.
TEST_P(DepuracionStockEnDosPuestos, UnPosteoDeOtroPuestoEsperaElFinYQuedaEntero)
{
    item(QDate(2026, 1, 10), QStringLiteral("A"), QStringLiteral("01"), 'E', 5);
    item(QDate(2026, 1, 11), QStringLiteral("B"), QStringLiteral("01"), 'E', 2);
    OtroPuesto mirador(*base);
    ASSERT_TRUE(mirador.abierta()) << mirador.error().toStdString();
    const auto esperando = [&mirador] {
        return CuentaDe(mirador.conexion(),
                        QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE NOT granted AND "
                                       "database = (SELECT oid FROM pg_database WHERE datname = "
                                       "current_database())"));
    };
    QProcess otro;
    bool visto = false;
    DM::Avance avance;
    avance.cancelacionPedida = [&] {
        if (!visto) {
            visto = true;
            otro.start(RutasDePrueba::ProgramaVecino(QStringLiteral("posteador_de_prueba")),
                       {QStringLiteral("postgres"), base->archivoSqlite()});
            EXPECT_TRUE(QTest::qWaitFor([&] { return esperando() > 0; }, 60000))
                << "the other posting waits on the purge's tables";
        }
        return false;
    };
    ASSERT_EQ(DM::Proceso(pedido(), avance), DM::Resultado::Terminado);
    ASSERT_TRUE(otro.waitForFinished(120000));
    EXPECT_EQ(otro.exitCode(), 0) << otro.readAllStandardError().toStdString();
    EXPECT_EQ(resumenes(), (QStringList{QStringLiteral("DE/0001/A/01/1/5/0/0"),
                                        QStringLiteral("DE/0002/B/01/1/2/0/0")}));
    EXPECT_EQ(columna(QStringLiteral("SELECT CODMOV || '/' || ARTICULO FROM ITITEMS WHERE "
                                     "CODMOV NOT IN ('DE','DS')")),
              QStringList{QStringLiteral("PX/A")})
        << "the voucher posted meanwhile stands";
    EXPECT_EQ(CuentaDe(*ConexionGestion,
                       QStringLiteral("SELECT COUNT(*) FROM ITCABEZA WHERE CODMOV = 'PX'")),
              1);
}

// On SQLite the mark is a lock file beside the database.
class DepuracionStockEnArchivo : public DepuracionStock
{
};

// A run killed while it was making the mark's file leaves it empty, and holds nothing: the next
// run takes the mark, which then refuses another workstation's.
TEST_P(DepuracionStockEnArchivo, ElArchivoVacioDeUnaCorridaMuertaNoRechazaLaSiguiente)
{
    item(QDate(2026, 1, 10), QStringLiteral("A"), QStringLiteral("01"), 'E', 5);
    QFile dejado(ConexionGestion->ConexionActiva().databaseName() + QStringLiteral("-corrida.lck"));
    ASSERT_TRUE(dejado.open(QIODevice::WriteOnly | QIODevice::Truncate));
    dejado.close();
    {
        const CorridaExclusiva::Marca primera(*ConexionGestion, DM::kTitulo);
        ASSERT_TRUE(primera.Tomada());
        OtroPuesto otro(*base);
        ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
        const CorridaExclusiva::Marca ajena(otro.conexion(), DM::kTitulo);
        EXPECT_FALSE(ajena.Tomada());
    }
    EXPECT_EQ(DM::Proceso(pedido()), DM::Resultado::Terminado);
}

INSTANTIATE_TEST_SUITE_P(, DepuracionStockEnArchivo, testing::Values(MotorDePrueba::Sqlite),
                         NombreDeMotor);

INSTANTIATE_TEST_SUITE_P(, DepuracionStockEnDosPuestos, testing::Values(MotorDePrueba::Postgres),
                         NombreDeMotor);

} // namespace
