// The purge of dispatches on each engine: the rows whose units up to the date add up to nothing,
// with no later item and no stock left, go whatever their packages; the ranges with their zero
// and "z" bounds; the audit row and the notice only for a run that committed; a failure, a
// cancel or a kill leaving every row; and a posting of the article meanwhile that waits and
// keeps its units.

#include "AvisosDeEventos.h"
#include "AvisosDePrueba.h"
#include "BaseDePrueba.h"
#include "BorradasSinConfirmar.h"
#include "ConexionQueFalla.h"
#include "CorreoEventos.h"
#include "DepuracionDespachos.h"
#include "EditFecha.h"
#include "EmpresaAuditada.h"
#include "FRMDepuracionDespachos.h"
#include "OtroPuesto.h"
#include "PuestoMatado.h"
#include "RutasDePrueba.h"
#include "clsConexion.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using DepuracionDespachos::DepuroDespachos;
using DepuracionDespachos::Pedido;

const QDate kFechaDepuracion(2026, 5, 31);
const QString kSinNumero = QStringLiteral("000000000000");

class DepuracionDeDespachos : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        AvisosDeEventos::Instalo([this](const QString &codigo, const QString &texto) {
            avisos << codigo + QLatin1Char('|') + texto;
            if (alAvisar)
                alAvisar();
        });
        cargo();
    }
    void TearDown() override
    {
        AvisosDeEventos::Instalo({});
        EmpresaAuditada::TearDown();
    }
    // article, dispatch, lot, then the items as "date units packages sign" (units signed by
    // their sign) and the stock units left on the row.
    void despacho(const char *articulo, const char *numero, const char *partida,
                  std::initializer_list<std::tuple<const char *, int, int>> items, int stock = -1)
    {
        ejecuto(QStringLiteral("INSERT INTO DESPACHO (ARTICULO,DESPACHO,PARTIDA) VALUES "
                               "('%1','%2','%3')")
                    .arg(QLatin1String(articulo), QLatin1String(numero), QLatin1String(partida)));
        // The rows "no dispatch" and "no lot" are written by the items as NULL.
        const auto numeroItem = [](const char *n) {
            return QLatin1String(n) == kSinNumero ? QStringLiteral("NULL")
                                                  : u'\'' + QLatin1String(n) + u'\'';
        };
        for (const auto &[fecha, unidades, bultos] : items)
            ejecuto(QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                                   "ARTICULO,REGISTRO,DESPACHO,PARTIDA,ES,SIGNO,UNIDADES,BULTOS,"
                                   "CANTALLE00) VALUES ('%1','EN','000100000001','X','%2','%3',"
                                   "'01',%4,%5,'%6',%7,%8,%9,%8)")
                        .arg(QLatin1String(fecha),
                             QString::number(++m_item).rightJustified(4, u'0'),
                             QLatin1String(articulo), numeroItem(numero), numeroItem(partida),
                             unidades < 0 ? QStringLiteral("S") : QStringLiteral("E"),
                             unidades < 0 ? QStringLiteral("-1") : QStringLiteral("1"))
                        .arg(std::abs(unidades))
                        .arg(bultos));
        if (stock >= 0)
            ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,"
                                   "UNIDADES,BULTOS) VALUES ('%1','01','%2','%3',%4,0)")
                        .arg(QLatin1String(articulo), QLatin1String(numero), QLatin1String(partida))
                        .arg(stock));
    }
    void cargo()
    {
        for (const char *t : {"DESPACHO", "ITITEMS", "STOCK", "AUDITA", "ARTICULO"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        for (const char *a : {"A1", "A2"})
            ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,DESPACHO,PARTIDA) VALUES "
                                   "('%1','Articulo','S','S')")
                        .arg(QLatin1String(a)));
        m_item = 0;
        despacho("A1", "000000000000", "000000000000",
                 {{"2026-05-02", 5, 0}, {"2026-05-03", -5, 0}});
        despacho("A1", "D1", "L1", {{"2026-05-01", 10, 0}, {"2026-05-10", -10, 0}});
        // Out to nothing by the date, but in again after it.
        despacho("A1", "D2", "L1",
                 {{"2026-05-01", 10, 0}, {"2026-05-10", -10, 0}, {"2026-06-05", 4, 0}});
        despacho("A1", "D3", "L1", {});
        despacho("A1", "D4", "L1", {{"2026-05-01", 10, 0}});
        // Out to nothing, but the stock still holds units.
        despacho("A2", "D1", "L1", {{"2026-05-01", 3, 0}, {"2026-05-10", -3, 0}}, 3);
        // The units out to nothing, the packages and the sizes not.
        despacho("A2", "D5", "L2", {{"2026-05-01", 6, 2}, {"2026-05-31", -6, 1}}, 0);
    }
    QString quedan()
    {
        return columna(QStringLiteral("SELECT ARTICULO || '/' || DESPACHO || '/' || PARTIDA "
                                      "FROM DESPACHO ORDER BY ARTICULO, DESPACHO, PARTIDA"))
            .join(u' ');
    }
    QStringList auditorias()
    {
        return columna(QStringLiteral("SELECT MENU || ' ' || OPERACION || ' ' || CLAVE || ' ' || "
                                      "TABLA FROM AUDITA ORDER BY CLAVE"));
    }
    QString ultimo() const { return dialogos.mostrados().last().texto; }

    QStringList avisos;
    std::function<void()> alAvisar;
    const QString kTodo = QStringLiteral("A1/000000000000/000000000000 A1/D1/L1 A1/D2/L1 "
                                         "A1/D3/L1 A1/D4/L1 A2/D1/L1 A2/D5/L2");
    const QString kQuedanSinRangos = QStringLiteral("A1/D2/L1 A1/D4/L1 A2/D1/L1");

private:
    int m_item = 0;
};

TEST_P(DepuracionDeDespachos, SeVanLosQueNoTienenUnidadesNiMovimientosPosterioresNiStock)
{
    const struct
    {
        const char *caso;
        Pedido pedido;
        QString quedan;
        int depurados;
    } casos[] = {
        {"sin rangos", {{}, {}, {}, {}, {}, {}, kFechaDepuracion}, kQuedanSinRangos, 4},
        {"un articulo",
         {QStringLiteral("A2"), QStringLiteral("A2"), {}, {}, {}, {}, kFechaDepuracion},
         QStringLiteral("A1/000000000000/000000000000 A1/D1/L1 A1/D2/L1 A1/D3/L1 A1/D4/L1 "
                        "A2/D1/L1"),
         1},
        {"un despacho",
         {{}, {}, QStringLiteral("D1"), QStringLiteral("D1"), {}, {}, kFechaDepuracion},
         QStringLiteral("A1/000000000000/000000000000 A1/D2/L1 A1/D3/L1 A1/D4/L1 A2/D1/L1 "
                        "A2/D5/L2"),
         1},
        {"una partida que empieza",
         {{}, {}, {}, {}, QStringLiteral("L2"), QStringLiteral("L"), kFechaDepuracion},
         QStringLiteral("A1/000000000000/000000000000 A1/D1/L1 A1/D2/L1 A1/D3/L1 A1/D4/L1 "
                        "A2/D1/L1"),
         1},
        {"el dia antes de la salida",
         {{}, {}, {}, {}, {}, {}, QDate(2026, 5, 30)},
         QStringLiteral("A1/D2/L1 A1/D4/L1 A2/D1/L1 A2/D5/L2"),
         3},
        {"un texto con comilla",
         {QStringLiteral("O'B"), QStringLiteral("O'B"), {}, {}, {}, {}, kFechaDepuracion},
         kTodo,
         0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        cargo();
        avisos.clear();
        int depurados = -1;
        EXPECT_TRUE(DepuroDespachos(c.pedido, {}, &depurados));
        EXPECT_EQ(ultimo(), QStringLiteral("Proceso Terminado"));
        EXPECT_EQ(quedan(), c.quedan);
        EXPECT_EQ(depurados, c.depurados);
        EXPECT_EQ(auditorias().size(), c.depurados > 0 ? 1 : 0) << "only when rows were chosen";
        EXPECT_EQ(avisos.size(), 1);
        EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ITITEMS")), QStringList{"12"})
            << "the items stay";
        EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM STOCK")), QStringList{"2"});
    }
}

TEST_P(DepuracionDeDespachos, ElAvisoYLaAuditoriaLlevanLosLimitesConCerosYZetas)
{
    const QString articulo = DepuracionDespachos::LimitesDe({}).hastaArticulo;
    ASSERT_FALSE(articulo.isEmpty());
    EXPECT_EQ(articulo, QString(articulo.size(), u'z'));
    // Seen by another workstation when told: the deletions are committed by then.
    QString vistos;
    alAvisar = [&] {
        clsConexion otra;
        base->configuro(otra);
        vistos =
            otra.OpenDB()
                ? QString::number(CuentaDe(otra, QStringLiteral("SELECT COUNT(*) FROM DESPACHO")))
                : QStringLiteral("sin conexión");
    };
    EXPECT_TRUE(DepuroDespachos({{}, {}, {}, {}, {}, {}, kFechaDepuracion}));
    alAvisar = {};
    EXPECT_EQ(vistos, QStringLiteral("3"));
    EXPECT_EQ(avisos, QStringList{QStringLiteral("2020105|Desde Artículo: \r\nHasta Artículo: ") +
                                  articulo +
                                  QStringLiteral("\r\nDesde Despacho: 000000000000\r\nHasta "
                                                 "Despacho: zzzzzzzzzzzz\r\nDesde Partida: "
                                                 "000000000000\r\nHasta Partida: zzzzzzzzzzzz\r\n"
                                                 "A Fecha: 31/05/2026")});
    EXPECT_EQ(auditorias(),
              QStringList{QStringLiteral("DS D  - ") + articulo + QStringLiteral(" DESPACHO")});
}

// A long purge is one transaction that fails whole: on PostgreSQL a savepoint per statement
// would give each delete a transaction id of its own, which past 64 of them makes every other
// session of the server look recent transactions up in the subtransactions' log.
TEST_P(DepuracionDeDespachos, UnaDepuracionLargaBorraBajoUnSoloIdDeTransaccion)
{
    constexpr int kVacios = 40;
    for (int i = 1; i <= kVacios; ++i)
        despacho("A1", QByteArray("E" + QByteArray::number(i).rightJustified(3, '0')).constData(),
                 "L1", {});
    const bool postgres = GetParam() == MotorDePrueba::Postgres;
    BorradasSinConfirmar borradas;
    DepuracionDespachos::Avance avance;
    // Each row is shown before its deletion: by the last one, every other chosen row is gone.
    avance.muestro = [&](const QString &articulo, const QString &, const QString &) {
        if (!articulo.isEmpty() && postgres)
            borradas = BorradasSinConfirmar::De(QStringLiteral("DESPACHO"));
    };
    int depurados = -1;
    ASSERT_TRUE(DepuroDespachos({{}, {}, {}, {}, {}, {}, kFechaDepuracion}, avance, &depurados));
    EXPECT_EQ(quedan(), kQuedanSinRangos);
    EXPECT_EQ(depurados, kVacios + 4);
    if (postgres) {
        ASSERT_TRUE(borradas.error.isEmpty()) << borradas.error.toStdString();
        EXPECT_EQ(borradas.filas, kVacios + 3);
        EXPECT_EQ(borradas.ids, 1);
    }
}

TEST_P(DepuracionDeDespachos, UnaFallaOUnaCancelacionNoBorraNadaNiAvisa)
{
    int n = 1;
    for (;; ++n) {
        SCOPED_TRACE(n);
        cargo();
        avisos.clear();
        bool hecho = false;
        bool fallo = false;
        bool auditoria = false;
        {
            ConexionQueFalla falla(*ConexionGestion, n);
            hecho = DepuroDespachos({{}, {}, {}, {}, {}, {}, kFechaDepuracion});
            fallo = falla.fallo();
            auditoria = fallo && falla.sentencias().at(n - 1).contains(QLatin1String("AUDITA"));
        }
        if (!fallo) {
            EXPECT_TRUE(hecho);
            break;
        }
        // The audit row refused holds the purge back no more than it tells.
        if (auditoria) {
            EXPECT_TRUE(hecho);
            continue;
        }
        EXPECT_FALSE(hecho);
        EXPECT_EQ(ultimo(), QStringLiteral("Proceso Interrumpido"));
        EXPECT_EQ(quedan(), kTodo);
        EXPECT_TRUE(auditorias().isEmpty());
        EXPECT_TRUE(avisos.isEmpty()) << "a purge rolled back is announced to no one";
    }
    EXPECT_GE(n, 7) << "the reads, the audit row and the four deletions each failed once";

    // A cancel noticed before the third row stops there, without asking, and takes back the
    // two rows already deleted.
    cargo();
    avisos.clear();
    int pedidos = 0;
    const qsizetype antes = dialogos.mostrados().size();
    EXPECT_FALSE(DepuroDespachos({{}, {}, {}, {}, {}, {}, kFechaDepuracion},
                                 {{}, [&pedidos] { return ++pedidos == 3; }}));
    EXPECT_EQ(dialogos.mostrados().size(), antes + 1) << "only the final message";
    EXPECT_EQ(ultimo(), QStringLiteral("Proceso Interrumpido"));
    EXPECT_EQ(quedan(), kTodo);
    EXPECT_TRUE(auditorias().isEmpty());
    EXPECT_TRUE(avisos.isEmpty());
}

// A workstation killed inside the purge, before its second and its fourth row: nothing of it
// stays; run through in its own process, it purges.
TEST_P(DepuracionDeDespachos, UnPuestoMatadoDentroDeLaDepuracionNoDejaNadaAMedias)
{
    for (const int etapa : {2, 4, 0}) {
        SCOPED_TRACE(etapa);
        ASSERT_NO_FATAL_FAILURE(
            CorroPuestoHastaLaEtapa(QStringLiteral("depurador_despachos_de_prueba"), GetParam(),
                                    base->archivoSqlite(), QString::number(etapa), "DEPURADA"));
        if (etapa == 0)
            break;
        EXPECT_EQ(quedan(), kTodo);
        EXPECT_TRUE(auditorias().isEmpty());
    }
    EXPECT_EQ(quedan(), kQuedanSinRangos);
}

TEST_P(DepuracionDeDespachos, LaVentanaProponeLaFechaDelStockYDepuraSoloConfirmada)
{
    const QDate antes = DatosGenerales.PeriodoStock.AsientoHasta;
    DatosGenerales.PeriodoStock.AsientoHasta = QDate(2026, 5, 30);
    FRMDepuracionDespachos v;
    DatosGenerales.PeriodoStock.AsientoHasta = antes;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    auto *fecha = v.findChild<EditFecha *>(QStringLiteral("TXTFecha"));
    ASSERT_TRUE(fecha);
    EXPECT_EQ(fecha->Valor(), QDate(2026, 5, 30));
    fecha->setValor(QDate());
    v.Acepto();
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Fecha inválida"));
    fecha->setValor(kFechaDepuracion);
    dialogos.respondo(Dialogos::Respuesta::No);
    v.Acepto();
    EXPECT_EQ(quedan(), kTodo) << "not confirmed, nothing runs";
    EXPECT_TRUE(avisos.isEmpty()) << "nor is anyone told";
    v.findChild<QLineEdit *>(QStringLiteral("TXTCampo_2"))->setText(QStringLiteral("D1"));
    v.findChild<QLineEdit *>(QStringLiteral("TXTCampo_3"))->setText(QStringLiteral("D1"));
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Acepto();
    EXPECT_EQ(ultimo(), QStringLiteral("Proceso Terminado"));
    EXPECT_EQ(quedan(), QStringLiteral("A1/000000000000/000000000000 A1/D2/L1 A1/D3/L1 A1/D4/L1 "
                                       "A2/D1/L1 A2/D5/L2"));
    EXPECT_EQ(avisos.size(), 1);
    EXPECT_FALSE(v.EnProceso());
    EXPECT_TRUE(v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled());
}

// The notice through the real mail path: a server that takes it gets it; one that never answers
// is told of, and the purge stands.
TEST_P(DepuracionDeDespachos, UnServidorDeCorreoQueNoRespondeNoDeshaceLaDepuracion)
{
    // The program's own sender, as it installs it when it starts.
    AvisosDeEventos::Instalo([](const QString &codigo, const QString &texto) {
        FRMMailWinsock::SendMail(codigo, texto);
    });
    {
        AvisosDePrueba correo(QStringLiteral("ANA"), {QStringLiteral("2020105")},
                              QStringLiteral("deposito@firma.com.ar"),
                              [this](const QString &s) { ejecuto(s); });
        ASSERT_TRUE(correo.listo());
        EXPECT_TRUE(DepuroDespachos({{}, {}, {}, {}, {}, {}, kFechaDepuracion}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return correo.recibidos().size() == 1; }, 10000));
        EXPECT_TRUE(correo.recibidos()
                        .first()
                        .value(QStringLiteral("texto"))
                        .toString()
                        .contains(QStringLiteral("Hasta Despacho: zzzzzzzzzzzz")));
    }
    cargo();
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI171%'"));
    CorreoSmtp::Opciones breve;
    breve.segundos = 2;
    CorreoSmtp::Transporte transporte{breve};
    Correo::instalarTransporte(&transporte);
    ConstantesInicio::CargoEventos();
    DatosGenerales.DominioEmails = QStringLiteral("firma.com.ar");
    ArchivoUsuarios::Usuario u;
    u.Nombre = QStringLiteral("ANA");
    u.Email = QStringLiteral("ana@firma.com.ar");
    PerfilUsuario = ArchivoUsuarios::ArmoPerfil(u);
    const ServidorSmtp servidor({QStringLiteral("--silencioso")});
    ASSERT_TRUE(servidor.listo());
    filaTablas(QStringLiteral("SI1710000000"),
               QStringLiteral("127.0.0.1:") + QString::number(servidor.puerto()));
    filaTablas(QStringLiteral("SI1712020105"), QStringLiteral("deposito@firma.com.ar"));
    dialogos.olvido();
    EXPECT_TRUE(DepuroDespachos({{}, {}, {}, {}, {}, {}, kFechaDepuracion}));
    EXPECT_EQ(quedan(), kQuedanSinRangos);
    EXPECT_GE(dialogos.textos().size(), 2) << "the failure is told beside the end";
    EXPECT_TRUE(servidor.recibidos().isEmpty());
    Correo::instalarTransporte(nullptr);
    PerfilUsuario.clear();
    DatosGenerales.DominioEmails.clear();
}

TMOX_MOTORES_DE_PRUEBA(DepuracionDeDespachos);

// On PostgreSQL only: it watches the server's sessions.
class DepuracionDeDespachosEnDosPuestos : public DepuracionDeDespachos
{
};

// Another workstation posting an article of the range while the purge runs waits for the purge's
// end, and its item and units are then there.
TEST_P(DepuracionDeDespachosEnDosPuestos, UnPosteoDelArticuloEsperaYNoSePierde)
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
    bool primero = true;
    ASSERT_TRUE(DepuroDespachos(
        {{}, {}, {}, {}, {}, {}, kFechaDepuracion},
        {[&](const QString &articulo, const QString &, const QString &) {
             // The labels are cleared before the run and after it; the first row is what
             // counts.
             if (articulo.isEmpty() || !std::exchange(primero, false))
                 return;
             vecino.start(
                 RutasDePrueba::ProgramaVecino(QStringLiteral("vecino_asignacion")),
                 {QStringLiteral("postgres"), base->archivoSqlite(), QStringLiteral("postear")});
             EXPECT_TRUE(QTest::qWaitFor([&] { return esperando() > 0; }, 60000))
                 << "the posting waits on the article";
             EXPECT_EQ(vecino.state(), QProcess::Running);
         },
         {}}));
    ASSERT_TRUE(vecino.state() == QProcess::NotRunning || vecino.waitForFinished(120000));
    EXPECT_EQ(vecino.exitCode(), 0) << vecino.readAllStandardError().toStdString()
                                    << vecino.readAllStandardOutput().toStdString();
    EXPECT_EQ(columna(QStringLiteral("SELECT CAST(SUM(UNIDADES) AS INTEGER) FROM STOCK WHERE "
                                     "ARTICULO = 'A1'")),
              QStringList{"5"});
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ITITEMS WHERE ITEM = '0099'")),
              QStringList{"1"});
    EXPECT_EQ(quedan(), kQuedanSinRangos);
}

INSTANTIATE_TEST_SUITE_P(, DepuracionDeDespachosEnDosPuestos,
                         testing::Values(MotorDePrueba::Postgres), NombreDeMotor);

} // namespace
