/*
 * Lets the database die under a child process and judges how that process ended. corroYCaigo holds
 * both ways: on SQLite the child runs with a preloaded library and its error output tells whether
 * the cut came; on PostgreSQL its lines are counted, the server is stopped, the child's end is
 * awaited, and the server and the case's connections come back before the verdict.
 * CaigoVariasVeces repeats this at random points, then makes one run to the end with nothing cut.
 */
#include "ServidorQueCae.h"

#include "Conexiones.h"
#include "IntegridadDePrueba.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QTest>

namespace {

// In milliseconds; a whole run is given fifteen times this, 900000 or a quarter of an hour.
constexpr int kEspera = 60000;

// What the layer says as it kills the workstation, so that the cut is told from a crash.
constexpr char kCorte[] = "CORTE DE ESCRITURAS";

bool esPostgres()
{
    // The engine is the running case's parameter, so the class works only in cases parameterised
    // by MotorDePrueba.
    return testing::WithParamInterface<MotorDePrueba>::GetParam() == MotorDePrueba::Postgres;
}

// The layer is built beside the test programs' folders.
QString capaDeCorte()
{
    return QCoreApplication::applicationDirPath() +
           QStringLiteral("/../libtmox_corte_escrituras.so");
}

} // namespace

ServidorQueCae::ServidorQueCae()
{
    if (!esPostgres())
        return;
    m_servidor = std::make_unique<ServidorPostgresPropio>();
    if (!m_servidor->listo())
        ADD_FAILURE() << "no arrancó el servidor PostgreSQL propio de la prueba: "
                      << m_servidor->motivo().toStdString();
    // Reached after a failed start too, as ADD_FAILURE does not return: the variables are then
    // changed with a null server.
    m_en.emplace(Servidor());
}

// Members go in reverse order: m_en puts the variables back first, then m_servidor stops the
// server.
ServidorQueCae::~ServidorQueCae() = default;

ServidorPostgresPropio *ServidorQueCae::Servidor() const
{
    return m_servidor && m_servidor->listo() ? m_servidor.get() : nullptr;
}

QString ServidorQueCae::Motor()
{
    return esPostgres() ? QStringLiteral("postgres") : QStringLiteral("sqlite");
}

bool ServidorQueCae::CaigoBajoElPuesto(const QString &programa, const QStringList &argumentos,
                                       int punto)
{
    bool caida = false;
    // The ASSERT macros need a function that returns void, hence the result by reference; it stays
    // false when an assertion cuts the run short.
    corroYCaigo(programa, argumentos, punto, caida);
    return caida;
}

void ServidorQueCae::corroYCaigo(const QString &programa, const QStringList &argumentos, int punto,
                                 bool &caida)
{
    QProcess p;
    if (!esPostgres()) {
        // The loader only warns of a preload library it cannot find and runs the program without
        // it, so the run would go on with no cut at all.
        ASSERT_TRUE(QFile::exists(capaDeCorte())) << capaDeCorte().toStdString();
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("LD_PRELOAD"), capaDeCorte());
        entorno.insert(QStringLiteral("TMOX_CORTE_TRAS_SINCRONIZACIONES"), QString::number(punto));
        p.setProcessEnvironment(entorno);
    } else {
        ASSERT_NE(Servidor(), nullptr);
    }
    p.start(programa, argumentos);
    ASSERT_TRUE(p.waitForStarted(kEspera)) << programa.toStdString();
    if (!esPostgres()) {
        // waitForFinished is false for a process that has already ended, so the state is looked at
        // first.
        if (p.state() != QProcess::NotRunning && !p.waitForFinished(15 * kEspera)) {
            p.kill();
            p.waitForFinished(kEspera);
            FAIL() << "el puesto no terminó";
        }
        const QByteArray dicho = p.readAllStandardError();
        caida = dicho.contains(kCorte);
        if (!caida) {
            EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << dicho.toStdString();
            EXPECT_EQ(p.exitCode(), 0) << dicho.toStdString();
        }
        return;
    }
    int vistas = 0;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            // Each read empties the buffer, so the lines are added up across calls.
            vistas += int(p.readAllStandardOutput().count('\n'));
            return vistas >= punto || p.state() == QProcess::NotRunning;
        },
        15 * kEspera));
    if (p.state() == QProcess::NotRunning) {
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return;
    }
    // Also reached when the wait above ran out with the program still at work: the server is
    // stopped all the same.
    ASSERT_TRUE(Servidor()->Caigo()) << Servidor()->motivo().toStdString();
    const bool termino = p.state() == QProcess::NotRunning || p.waitForFinished(kEspera);
    if (!termino) {
        p.kill();
        p.waitForFinished(kEspera);
    }
    const QString dicho = QString::fromLocal8Bit(p.readAllStandardError());
    // Started before the workstation is judged, so that a failed expectation below still leaves
    // the case a database to look at.
    ASSERT_TRUE(Servidor()->Arranco()) << Servidor()->motivo().toStdString();
    for (clsConexion *cn : {ConexionGestion.get(), ConexionGestionData.get(),
                            ConexionContabilidad.get(), ConexionContabilidadData.get()})
        if (cn != nullptr && !cn->ConnectionStringADO().isEmpty()) {
            // The stop cut the case's own sessions as well, so each is closed and opened again.
            cn->CloseDB();
            ASSERT_TRUE(cn->OpenDB(QStringLiteral("Prueba"))) << cn->ErrDescription().toStdString();
        }
    // A workstation that ended its work well while the server was being stopped met nothing.
    if (termino && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 &&
        !dicho.contains(QStringLiteral("Se perd")))
        return;
    caida = true;
    EXPECT_TRUE(termino) << "el puesto siguió sin servidor: " << dicho.toStdString();
    // A workstation killed above for not ending counts as a crash, and fails here too.
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << dicho.toStdString();
    EXPECT_EQ(p.exitCode(), 1) << dicho.toStdString();
    EXPECT_TRUE(dicho.contains(QStringLiteral("Se perdió la conexión con la base de datos.")))
        << dicho.toStdString();
    // Every connection closed before the program ended: the database library has nothing to
    // say of one still in use, nor of a statement sent on one closed.
    EXPECT_FALSE(dicho.contains(QStringLiteral("QSqlDatabase"))) << dicho.toStdString();
    EXPECT_FALSE(dicho.contains(QStringLiteral("QSqlQuery"))) << dicho.toStdString();
}

void ServidorQueCae::CaigoVariasVeces(const QString &programa, const QStringList &argumentos,
                                      const std::function<int()> &faltan, int sincronizaciones,
                                      int caidas)
{
    int muertes = 0, vueltas = 0;
    for (int vuelta = 0; vuelta < caidas; ++vuelta, ++vueltas) {
        SCOPED_TRACE(vuelta);
        const int quedan = faltan();
        // The upper bound of the draw is excluded: 4 left on PostgreSQL gives bounded(1, 2),
        // always 1, while 3 would give bounded(1, 1), an empty range.
        if (quedan < 4)
            break;
        // With 10 left, PostgreSQL draws from 1 to 4; SQLite, at 3 syncs a document, from 1 to 29.
        const int punto = QRandomGenerator::global()->bounded(
            1, esPostgres() ? quedan / 2 : sincronizaciones * quedan);
        bool caida = false;
        ASSERT_NO_FATAL_FAILURE(caida = CaigoBajoElPuesto(programa, argumentos, punto));
        muertes += caida ? 1 : 0;
        ASSERT_TRUE(BaseIntegra(testing::WithParamInterface<MotorDePrueba>::GetParam()));
        // Failed EXPECTs pass through ASSERT_NO_FATAL_FAILURE; this ends the rounds on them as
        // well.
        ASSERT_FALSE(testing::Test::HasFailure());
    }
    // The rounds run and how many of them the database died under, in the case's report.
    testing::Test::RecordProperty("vueltas", vueltas);
    testing::Test::RecordProperty("caidas", muertes);
    // A round may end before its point is reached, and a case where all did would have tested no
    // death.
    EXPECT_GT(muertes, 0);
    // Nothing is added to this run's environment, so its writes are not cut, and it must end with
    // 0.
    QProcess p;
    p.start(programa, argumentos);
    ASSERT_TRUE(p.waitForStarted(kEspera));
    ASSERT_TRUE(p.waitForFinished(15 * kEspera));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}
